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

TEST(NotebookTab, SelectsItsFirstTab) {
    auto tab = std::make_shared<VizDS::Tab>();
    tab->insertTab("En Curso");
    tab->selectTab(3);
    EXPECT_EQ(tab->selectedIndex(), 0);
    EXPECT_EQ(tab->describedText(), "En Curso");
}

}  // namespace

}  // namespace notebook_views_test
