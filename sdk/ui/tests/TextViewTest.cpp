// TextViewTest.cpp — a text view's fitting size: its text measured as it is drawn, inside its
// container's inset and its lines' padding; and its scrolling, as the scroll view it is.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <sdk/ui/Text.h>
#include <sdk/ui/TextInput.h>
#include <sdk/ui/TextMeasurement.h>

namespace text_view_test {

namespace {

// A measurer that records what it was asked for: 10 points a byte, 20 a line, wrapping at the
// width it is given.
struct Recording {
    struct Asked {
        std::string text;
        double maxWidth;
        double pointSize;
        double lineSpacing;
    };
    std::vector<Asked> asked;
    Recording() {
        sdk::TextMeasurement::setMeasurer(
            [this](const std::string& text, const sdk::Font& font, double maxWidth, int, double lineSpacing) {
                asked.push_back({text, maxWidth, font.pointSize, lineSpacing});
                const double natural = 10.0 * static_cast<double>(text.size());
                const int lines = maxWidth > 0 && natural > maxWidth ? static_cast<int>((natural + maxWidth - 1) / maxWidth) : 1;
                return sdk::Size{maxWidth > 0 ? std::min(natural, maxWidth) : natural, 20.0 * lines + lineSpacing * (lines - 1)};
            });
    }
    ~Recording() { sdk::TextMeasurement::setMeasurer(nullptr); }
};

TEST(TextViewFitting, MeasuresItsTextInsideItsInsetAndPadding) {
    struct Case {
        std::string name;
        std::string text;
        sdk::EdgeInsets inset;
        double width;
        double expectedWrap;  // the width the text was wrapped at (0: not wrapped)
        sdk::Size expected;
    };
    const std::vector<Case> cases{
        // 4 bytes: 40 wide, one line; the default inset (8 above and below) and 5 either side.
        {"short", "Hola", {8, 0, 8, 0}, 200, 190, {50, 36}},
        // 30 bytes at 10 a byte wraps in 190 points: two lines.
        {"wrapping", std::string(30, 'a'), {8, 0, 8, 0}, 200, 190, {200, 56}},
        {"its own inset", std::string(30, 'a'), {20, 15, 4, 15}, 200, 160, {200, 64}},
        {"no width: one line", std::string(30, 'a'), {8, 0, 8, 0}, 0, 0, {310, 36}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Recording measurer;
        auto view = std::make_shared<sdk::TextView>();
        view->font = sdk::Font::systemFont(16);
        view->textContainerInset = c.inset;
        view->setText(c.text);
        EXPECT_EQ(view->sizeThatFits(sdk::Size{c.width, 10000}), c.expected);
        ASSERT_EQ(measurer.asked.size(), 1u);
        EXPECT_EQ(measurer.asked[0].maxWidth, c.expectedWrap);
        EXPECT_EQ(measurer.asked[0].pointSize, 16);
    }
}

TEST(TextViewFitting, AnEmptyTextKeepsOneLineOfItsFont) {
    Recording measurer;
    auto view = std::make_shared<sdk::TextView>();
    view->font = sdk::Font::systemFont(14);
    EXPECT_EQ(view->sizeThatFits(sdk::Size{200, 10000}), (sdk::Size{10, 36}));
    ASSERT_EQ(measurer.asked.size(), 1u);
    EXPECT_EQ(measurer.asked[0].pointSize, 14);
}

TEST(TextViewFitting, AnAttributedTextIsMeasuredWithItsParagraphsLineSpacing) {
    Recording measurer;
    auto view = std::make_shared<sdk::TextView>();
    sdk::TextAttributes spaced;
    spaced.lineSpacing = 6;
    view->setAttributedText(sdk::AttributedString(std::string(30, 'a'), spaced));
    EXPECT_EQ(view->sizeThatFits(sdk::Size{200, 10000}), (sdk::Size{200, 62}));
    ASSERT_EQ(measurer.asked.size(), 1u);
    EXPECT_EQ(measurer.asked[0].lineSpacing, 6);
}

// With no measurer installed the estimate stands in, and a longer text is never shorter.
TEST(TextViewFitting, TheEstimateGrowsWithTheText) {
    sdk::TextMeasurement::setMeasurer(nullptr);
    auto view = std::make_shared<sdk::TextView>();
    view->font = sdk::Font::systemFont(16);
    view->setText("Hola");
    const auto shortSize = view->sizeThatFits(sdk::Size{200, 10000});
    view->setText(std::string(200, 'a'));
    const auto longSize = view->sizeThatFits(sdk::Size{200, 10000});
    EXPECT_GT(longSize.height, shortSize.height);
    EXPECT_LE(longSize.width, 200);
}

// What a text view's delegate hears, text and scrolling alike.
struct Listening final : sdk::TextViewDelegate {
    std::vector<std::string> heard;
    std::vector<double> offsets;
    void scrollViewWillBeginDragging(sdk::ScrollView&) override { heard.push_back("begin"); }
    void scrollViewDidScroll(sdk::ScrollView& s) override {
        heard.push_back("scroll");
        offsets.push_back(s.contentOffset().y);
    }
    void scrollViewDidEndDragging(sdk::ScrollView&, bool) override { heard.push_back("end dragging"); }
    void scrollViewDidEndDecelerating(sdk::ScrollView&) override { heard.push_back("end decelerating"); }
    void textViewDidChange(sdk::TextView&) override { heard.push_back("change"); }
};

TEST(TextViewScrolling, ItsContentIsItsTextLaidOutInItsWidth) {
    Recording measurer;
    auto view = std::make_shared<sdk::TextView>();
    view->setFrame(sdk::Rect{0, 0, 200, 100});
    // 1,000 points of text wrapped at 190 (200 less twice the padding): six lines of 20, and the
    // inset of 8 above and below.
    view->setText(std::string(100, 'a'));
    EXPECT_EQ(view->contentSize(), (sdk::Size{200, 136}));
    // Narrower, the text takes more lines once the view is laid out again.
    view->setFrame(sdk::Rect{0, 0, 110, 100});
    view->layoutIfNeeded();
    EXPECT_EQ(view->contentSize(), (sdk::Size{110, 216}));
    // Typed text grows it as well.
    view->isEditable = true;
    view->setText("");
    EXPECT_EQ(view->contentSize(), (sdk::Size{110, 36}));
}

TEST(TextViewScrolling, AFingersDragMovesTheTextAndTellsItsDelegate) {
    Recording measurer;
    auto view = std::make_shared<sdk::TextView>();
    auto listening = std::make_shared<Listening>();
    view->delegate = listening;
    view->setFrame(sdk::Rect{0, 0, 200, 100});
    view->setText(std::string(100, 'a'));
    view->layoutIfNeeded();
    EXPECT_EQ(view->contentOffset(), (sdk::Point{0, 0}));
    const double end = view->contentSize().height - view->bounds().height();
    view->simulateDrag(sdk::Point{0, end});
    EXPECT_EQ(view->contentOffset(), (sdk::Point{0, end}));
    EXPECT_EQ(listening->heard, (std::vector<std::string>{"begin", "scroll", "end dragging", "end decelerating"}));
    EXPECT_EQ(listening->offsets, std::vector<double>{36});
    // A view whose scrolling is off does not move.
    view->isScrollEnabled = false;
    view->simulateDrag(sdk::Point{0, 0});
    EXPECT_EQ(view->contentOffset(), (sdk::Point{0, end}));
}

}  // namespace

}  // namespace text_view_test
