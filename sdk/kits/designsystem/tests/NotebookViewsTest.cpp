// NotebookViewsTest.cpp — the design system's views: the panel's tap, events and content, the tag's
// cases and the tab strip's selection.
#include <gtest/gtest.h>

#include <sdk/ui/Describe.h>

#include <VizDS/NotebookViews.h>

namespace notebook_views_test {

namespace {

TEST(NotebookExpansionPanel, ATapOnTheHeaderTogglesTheContentAndReportsIt) {
    auto panel = std::make_shared<VizDS::ExpansionPanel>(16);
    auto content = std::make_shared<sdk::View>();
    panel->setTitle("Products");
    panel->setContentView(content);
    std::vector<std::string> events;
    panel->setHandler(VizDS::ExpansionPanel::Event::expand, [&] { events.push_back("expand"); });
    panel->setHandler(VizDS::ExpansionPanel::Event::collapse, [&] { events.push_back("collapse"); });
    EXPECT_TRUE(content->isHidden());
    ASSERT_TRUE(sdk::finder::tap(sdk::finder::findByText(panel, "Products")));
    EXPECT_FALSE(content->isHidden());
    panel->toggle();
    EXPECT_EQ(events, (std::vector<std::string>{"expand", "collapse"}));
    EXPECT_EQ(panel->themeCase(), 16);
}

TEST(NotebookVizTag, KeepsItsCasesAndText) {
    auto tag = std::make_shared<VizDS::VizTag>(VizDS::VizTag::Style::defaultAlert);
    tag->setText("3");
    tag->setColorCase(2);
    tag->setSizeCase(1);
    EXPECT_EQ(tag->describedText(), "3");
    EXPECT_EQ(tag->backgroundColor(), VizDS::VizColors::success());
    EXPECT_EQ(tag->sizeCase(), 1);
}

TEST(NotebookVizTag, DrawsItsTextInsideItsPillOnceItStandsInAView) {
    auto holder = std::make_shared<sdk::View>(sdk::Rect{0, 0, 300, 100});
    auto tag = std::make_shared<VizDS::VizTag>(VizDS::VizTag::Style::defaultAlert, std::nullopt, "En Curso");
    EXPECT_EQ(tag->intrinsicContentSize().width > 0, true);
    holder->addSubview(tag);
    ASSERT_EQ(tag->subviews().size(), 1u);
    auto text = std::dynamic_pointer_cast<sdk::Label>(tag->subviews().front());
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "En Curso");
    const sdk::Size size = tag->intrinsicContentSize();
    const sdk::Size textSize = text->intrinsicContentSize();
    tag->setFrame({10, 10, size.width, size.height});
    tag->layoutIfNeeded();
    EXPECT_EQ(text->frame().size, textSize);
    EXPECT_EQ(tag->layer()->cornerRadius, size.height / 2);
    // Moving it again does not take the text in twice; a larger size case pads it more.
    holder->addSubview(tag);
    EXPECT_EQ(tag->subviews().size(), 1u);
    tag->setSizeCase(2);
    EXPECT_GT(tag->intrinsicContentSize().height, size.height);
    // No text, no pill.
    tag->setText("");
    EXPECT_EQ(tag->intrinsicContentSize(), (sdk::Size{0, 0}));
}

TEST(NotebookIconView, AGlyphTakesASquareAsLargeAsItsFont) {
    VizDS::IconView calendar(24, VizDSIcons::getIcon("outlined-action-calendar"));
    EXPECT_EQ(calendar.intrinsicContentSize(), (sdk::Size{24, 24}));
    VizDS::IconView none(24, "");
    EXPECT_EQ(none.intrinsicContentSize().width, sdk::View::noIntrinsicMetric);
}

TEST(NotebookTab, SelectsItsFirstTab) {
    auto tab = std::make_shared<VizDS::Tab>();
    tab->insertTab("En Curso");
    tab->selectTab(3);
    EXPECT_EQ(tab->selectedIndex(), 0);
    EXPECT_EQ(tab->describedText(), "En Curso");
}

}  // namespace

}  // namespace notebook_views_test
