// PointsBoxesTest.cpp — the points boxes row, the cycle cards, the empty statement and the
// keep-your-level box, in the stored country's language.
#include <gtest/gtest.h>

#include <VizDS/VizDS.h>
#include <sdk/ui/Constraints.h>
#include <sdk/ui/TextMeasurement.h>

#include "PointsBoxes.h"
#include "ZKTestSupport.h"

namespace ZKDevelopment::points_boxes_test {
namespace {

namespace C = VizDS::VizColors;
namespace S = VizDS::VizSpacing;

// Starts each test in Spanish by configuring Peru, so the expected texts below are Spanish unless
// a test configures another country.
class PointsBoxesTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::prepare("https://gateway.example");
        ZKDevelopmentConfig::shared().configure(test::session(), VizCommon::Country::peru);
    }
    // Reads a card's name and points pairs from top to bottom, as the user sees them.
    static std::vector<std::pair<std::string, std::string>> rows(const CyclePointsCardView& card) {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& v : card.pointsStackView->arrangedSubviews()) {
            // The stack also holds dividers. The cast yields null for them, so they are left out
            // of the result.
            if (auto row = std::dynamic_pointer_cast<NameAndPointsLabel>(v)) {
                out.emplace_back(row->nameLabel->text(), row->pointsLabel->text());
            }
        }
        return out;
    }
};

TEST_F(PointsBoxesTest, PointsWordsFollowTheNumberAndTheLanguage) {
    // Just 1 takes the singular; 0 takes the plural like the larger numbers.
    struct Case { VizCommon::Country country; long long points; std::string_view text; };
    const Case kCases[] = {
        {VizCommon::Country::peru, 1, "1 punto"},   {VizCommon::Country::peru, 0, "0 puntos"},
        {VizCommon::Country::peru, 25, "25 puntos"}, {VizCommon::Country::brazil, 1, "1 ponto"},
        {VizCommon::Country::brazil, 2, "2 pontos"}, {VizCommon::Country::malaysia, 1, "1 point"},
        {VizCommon::Country::malaysia, 3, "3 points"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.text));
        // Texts without placeholders are looked up once and kept. Without this call the later
        // countries would still show the words of the first one.
        forgetLocalizedTextsForTesting();  // each country as a fresh start would read it
        ZKDevelopmentConfig::shared().configure(test::session(), c.country);
        auto row = PointsBoxesScrollView::make();
        // The row's configure also accepts a statement or a level; the cast selects the overload
        // for points.
        row->configure(static_cast<std::int64_t>(c.points));
        ASSERT_EQ(row->cards.size(), 1u);
        EXPECT_EQ(row->cards[0]->pointsLabel->text(), c.text);
    }
}

TEST_F(PointsBoxesTest, TheStatementGivesTheCurrentAndBestCycleBoxes) {
    auto row = PointsBoxesScrollView::make();
    // An empty statement has no current-cycle points and so gets no box for them. The best-cycle
    // box appears regardless, with a dash in place of the cycle number.
    row->configure(PointsExtract{});
    ASSERT_EQ(row->cards.size(), 1u);
    EXPECT_EQ(row->cards[0]->pointsLabel->text(), "Ciclo -");
    EXPECT_EQ(row->cards[0]->descriptionLabel->text(), "Ciclo con mayor puntuación");
    EXPECT_EQ(row->cards[0]->circleIconView->dsIconView->icon, ds::icon(257));
    // The two-line description is in the card's high-emphasis text colour, like its points.
    EXPECT_EQ(row->cards[0]->descriptionLabel->textColor, C::highEmphasis());
    EXPECT_EQ(row->cards[0]->descriptionLabel->numberOfLines, 2);

    auto full = PointsBoxesScrollView::make();
    PointsExtract e;
    // One point in cycle 3 of 2023. The box writes this cycle with two digits, "03", while the
    // best-cycle box writes its number plainly as "Ciclo 3".
    e.currentCyclePoints = CyclePoints{1, Cycle{202303, 2023, 3}, 0, {}, {}, std::nullopt};
    e.bestCycle = Cycle{202203, 2022, 3};
    full->configure(e);
    full->configure(std::int64_t{1200});  // the current-rank answer goes in front
    // The order is read from the stack because that is what the screen shows: accumulated points,
    // current cycle, best cycle, although the points were configured last.
    const auto& arranged = full->horizontalStack->arrangedSubviews();
    ASSERT_EQ(arranged.size(), 3u);
    std::vector<std::string> texts;
    for (const auto& v : arranged) {
        // The static cast relies on the row holding nothing but point cards; unlike the cycle
        // card, it has no dividers.
        auto card = std::static_pointer_cast<PointsCardView>(v);
        texts.push_back(card->pointsLabel->text() + " / " + card->descriptionLabel->text());
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"1200 puntos / Acumulado en el Período",
                                               "1 punto / Ciclo actual - 03", "Ciclo 3 / Ciclo con mayor puntuación"}));
    EXPECT_EQ(std::static_pointer_cast<PointsCardView>(arranged[1])->circleIconView->dsIconView->icon,
              ds::icon(91));
}

// A level colours the boxes present at that moment and is not remembered for later ones. To colour
// the full row, the level has to be configured after the last box was added.
TEST_F(PointsBoxesTest, LevelColoursReachOnlyTheBoxesThatExist) {
    auto row = PointsBoxesScrollView::make();
    row->configure(std::int64_t{10});
    row->configure(ConsultantLevel::diamond);
    row->configure(PointsExtract{});
    const auto diamond = consultantLevel::darkColor(ConsultantLevel::diamond);
    ASSERT_EQ(row->cards.size(), 2u);
    EXPECT_EQ(row->cards[0]->layer()->borderColor, diamond);
    EXPECT_EQ(row->cards[0]->circleIconView->backgroundColor(), diamond);
    // The best-cycle box was added after the level, so it keeps the neutral colour.
    EXPECT_EQ(row->cards[1]->layer()->borderColor, C::mediumEmphasis());
    EXPECT_EQ(row->cards[1]->circleIconView->backgroundColor(), C::mediumEmphasis());

    // Both the list of cards and the stack have to be emptied; a view left in the stack would stay
    // on screen.
    row->reset();
    EXPECT_TRUE(row->cards.empty());
    EXPECT_TRUE(row->horizontalStack->arrangedSubviews().empty());
}

TEST_F(PointsBoxesTest, CycleCardsShowTheBrandRowsAndTheBadgeOfTheLevel) {
    // Of these numbers, 500 and 100 are the in-person points of Zodod and Vivozi, and 40 is the
    // bonus. Zodod's missing digital value is shown as 0, and Vivozi's 12 digital points get no
    // row.
    CyclePoints p{900, Cycle{202305, 2023, 5}, 40, PointDetails{12, 100}, PointDetails{std::nullopt, 500},
                  ConsultantLevel::gold};
    auto card = CyclePointsCardView::make();
    // With false the bonus row is left out, so the 40 points do not appear among the rows.
    card->configure(p, false);
    EXPECT_EQ(card->cycleTitleLabel->text(), "Ciclo 5");
    EXPECT_EQ(rows(*card), (std::vector<std::pair<std::string, std::string>>{
                               {"Zodod Presencial", "500 puntos"},
                               {"Zodod Digital", "0 puntos"},
                               {"Vivozi Presencial", "100 puntos"}}));
    // Dividers sit between the rows.
    EXPECT_EQ(card->pointsStackView->arrangedSubviews().size(), 5u);
    // Three rows and two dividers make the five views, so index 1 is the first divider.
    EXPECT_TRUE(std::dynamic_pointer_cast<DividerView>(card->pointsStackView->arrangedSubviews()[1]));
    EXPECT_FALSE(card->nextLevelIcon->isHidden());
    EXPECT_EQ(card->nextLevelIcon->iconView->image()->assetName, consultantLevel::getLevelIcon(ConsultantLevel::gold));
    EXPECT_EQ(card->nextLevelIcon->backgroundColor(), consultantLevel::darkColor(ConsultantLevel::gold));

    auto bonus = CyclePointsCardView::make();
    // An undetermined level counts as no badge, just like the unset level tried further down.
    p.achievedLevel = ConsultantLevel::undetermined;
    bonus->configure(p, true);
    // The flag adds the bonus row at the end, after the brand rows.
    EXPECT_EQ(rows(*bonus).back(), (std::pair<std::string, std::string>{"Bônus Conquistados", "40 puntos"}));
    EXPECT_TRUE(bonus->nextLevelIcon->isHidden());

    auto none = CyclePointsCardView::make();
    p.achievedLevel.reset();
    none->configure(p, false);
    EXPECT_TRUE(none->nextLevelIcon->isHidden());
}

TEST_F(PointsBoxesTest, ThePerCycleCardStartsWithItsHiddenEmptyState) {
    auto card = ExtractPointsPerCycleCardView::make();
    EXPECT_EQ(card->titleLabel->text(), "Extracto de puntos");
    // The empty state is built with its texts and image while still hidden, so it is complete
    // before it is ever shown.
    EXPECT_TRUE(card->pointsListEmptyView->isHidden());
    EXPECT_EQ(card->contentStackView->arrangedSubviews().size(), 1u);
    EXPECT_EQ(card->pointsListEmptyView->titleLabel->text(), "¡Aún no tienes una declaración de puntos!");
    EXPECT_EQ(card->pointsListEmptyView->descriptionLabel->text(),
              "¡Haga su pedido de ventas para ver su resumen de puntos!");
    EXPECT_EQ(card->pointsListEmptyView->headerImageView->image()->assetName, "without-sales-details");
}

TEST_F(PointsBoxesTest, TheKeepYourLevelBoxShowsTheThermometerNumbers) {
    CurrentLevelInfoPresentation p;
    p.currentLevel = ConsultantLevel::silver;
    // The last cycle is passed as ready text and turns up unchanged in "ciclo 06" below.
    p.lastPeriodCycle = "06";
    auto box = PointsBoxView::make();
    box->configure(p);
    EXPECT_EQ(box->maintainLevelTitleLabel->text(), "¿Qué necesitas para mantener tu nivel actual?");
    const auto& title = *box->maintainLevelTitleLabel->attributedText();
    // "mantener" is drawn in the level's colour.
    EXPECT_EQ(title.attributes(21).foregroundColor, consultantLevel::textColor(ConsultantLevel::silver));
    EXPECT_FALSE(title.attributes(0).foregroundColor);  // the label's own colour
    // Each of its lines stands at least 24 points high, the coloured word's too.
    EXPECT_EQ(title.attributes(0).minimumLineHeight, 24);
    EXPECT_EQ(title.attributes(21).minimumLineHeight, 24);
    EXPECT_TRUE(box->firstPointsLabel->text().empty());  // no thermometer: the points part stays

    ThermometerPresentation t;
    t.maintenanceValue = 300;
    // A value of 1 checks that the singular is used here too, next to the plural for 300.
    t.averagePointsToKeepLevel = 1;
    p.thermometerPresentation = t;
    // Configuring the same box again fills the points part that was empty before; no new view is
    // needed.
    box->configure(p);
    EXPECT_EQ(box->firstPointsLabel->text(), "300  puntos");
    EXPECT_EQ(box->firstPointsDescriptionLabel->text(), "Hasta el final del periodo (ciclo 06)");
    EXPECT_EQ(box->secondPointsLabel->text(), "1  punto");
    EXPECT_EQ(box->secondPointsDescriptionLabel->text(), "Por ciclo, para mantener");
    EXPECT_EQ(box->headerView->backgroundColor(),
              consultantLevel::textColor(ConsultantLevel::silver).withAlphaComponent(0.1));
}

// The question of the keep-your-level box fits its two lines at the width its header leaves it
// on a phone: the label sets it smaller instead of cutting it.
TEST_F(PointsBoxesTest, TheKeepYourLevelQuestionFitsItsTwoLines) {
    CurrentLevelInfoPresentation p;
    p.currentLevel = ConsultantLevel::gold;
    auto box = PointsBoxView::make();
    box->configure(p);
    auto holder = sdk::View::make<sdk::View>();
    holder->setFrame(sdk::Rect{0, 0, 342, 300});
    holder->addSubview(box);
    // Width and top are fixed but the bottom is left free, so the box takes the height its content
    // needs.
    sdk::Constraint::activate({box->leadingAnchor().constraintEqualTo(holder->leadingAnchor()),
                               box->trailingAnchor().constraintEqualTo(holder->trailingAnchor()),
                               box->topAnchor().constraintEqualTo(holder->topAnchor())});
    // The frames are set by the layout pass, so it must run before the title's width is read.
    holder->layoutIfNeeded();
    const auto& title = *box->maintainLevelTitleLabel;
    EXPECT_EQ(title.numberOfLines, 2);
    ASSERT_TRUE(title.adjustsFontSizeToFitWidth);
    // The factor scales the font below. At 0 the measured text would have no size and the height
    // check would prove nothing.
    ASSERT_GT(title.minimumScaleFactor, 0);
    const double width = title.frame().width();
    // What remains of the 342 points after the header's spacings and the 80 points beside the
    // text. Half a point of tolerance absorbs rounding.
    EXPECT_NEAR(width, 342 - S::standard - VizDS::VizSizes::semi - S::small - 80, 0.5);
    // The smallest font the label may shrink to. If the question fits at this size, the label can
    // show it without cutting it.
    const auto font = title.font.withSize(title.font.pointSize * title.minimumScaleFactor);
    const auto set = sdk::TextMeasurement::measure(title.text(), font, width, 0);
    const auto line = sdk::TextMeasurement::measure("Q", font, 0, 1);
    // The whole text at the label's width may be no taller than two single lines in the same font,
    // again with half a point for rounding.
    EXPECT_LE(set.height, 2 * line.height + 0.5) << title.text() << " in " << width << " points";
}

}  // namespace
}  // namespace ZKDevelopment::points_boxes_test
