// NotebookViewsTest.cpp — the design system's views: the panel's tap, events and content, the tag's
// cases and the tab strip's selection.
#include <gtest/gtest.h>

#include <sdk/ui/Describe.h>

#include <VizDS/NotebookViews.h>
#include <VizDS/VizDS.h>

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

// Laid out by constraints alone, the header is a row a finger can tap across the panel's top; the
// panel ends under it while folded and under its content while open.
TEST(NotebookExpansionPanel, ItsHeaderIsARowToTapAndThePanelHoldsItsOpenContent) {
    auto holder = std::make_shared<sdk::View>(sdk::Rect{0, 0, 320, 600});
    auto panel = std::make_shared<VizDS::ExpansionPanel>(16);
    auto content = std::make_shared<sdk::View>();
    content->translatesAutoresizingMaskIntoConstraints = false;
    sdk::Constraint::activate({content->heightAnchor().constraintEqualToConstant(100)});
    panel->setTitle("Productos enviados");
    panel->setContentView(content);
    panel->translatesAutoresizingMaskIntoConstraints = false;
    holder->addSubview(panel);
    sdk::Constraint::activate({panel->topAnchor().constraintEqualTo(holder->topAnchor()),
                               panel->leadingAnchor().constraintEqualTo(holder->leadingAnchor()),
                               panel->trailingAnchor().constraintEqualTo(holder->trailingAnchor())});
    holder->layoutIfNeeded();
    const auto& header = panel->headerButton();
    EXPECT_EQ(header->frame(), (sdk::Rect{0, 0, 320, VizDS::ExpansionPanel::headerHeight}));
    EXPECT_EQ(panel->frame().height(), VizDS::ExpansionPanel::headerHeight);
    ASSERT_TRUE(sdk::finder::tap(sdk::finder::findByText(holder, "Productos enviados")));
    holder->layoutIfNeeded();
    EXPECT_TRUE(panel->isExpanded());
    EXPECT_EQ(content->frame().y(), VizDS::ExpansionPanel::headerHeight);
    EXPECT_EQ(content->frame().height(), 100);
    EXPECT_EQ(panel->frame().height(), VizDS::ExpansionPanel::headerHeight + 100 + 16);
    panel->toggle();
    holder->layoutIfNeeded();
    EXPECT_EQ(panel->frame().height(), VizDS::ExpansionPanel::headerHeight);
}

// The header's trailing end shows an arrow: down while the panel is folded, up once it is open.
TEST(NotebookExpansionPanel, TheHeaderShowsAnArrowThatTurnsWithThePanel) {
    auto panel = std::make_shared<VizDS::ExpansionPanel>(16);
    panel->setTitle("");
    panel->setContentView(std::make_shared<sdk::View>());
    panel->setFrame(sdk::Rect(0, 0, 300, 100));
    panel->headerButton()->setFrame(sdk::Rect(0, 0, 300, 56));
    panel->layoutSubviews();
    const auto& arrow = panel->arrowView();
    ASSERT_TRUE(arrow);
    EXPECT_EQ(arrow->superview(), panel);
    EXPECT_FALSE(arrow->isHidden());
    EXPECT_FALSE(arrow->isUserInteractionEnabled);
    EXPECT_EQ(arrow->icon, VizDSIcons::getIcon("outlined-navigation-arrowbottom"));
    EXPECT_EQ(arrow->frame(), (sdk::Rect{300 - 16 - VizDS::VizSpacing::small, 20, 16, 16}));
    panel->toggle();
    EXPECT_EQ(arrow->icon, VizDSIcons::getIcon("outlined-navigation-arrowtop"));
    panel->toggle();
    EXPECT_EQ(arrow->icon, VizDSIcons::getIcon("outlined-navigation-arrowbottom"));
    // A header with no room yet shows no arrow.
    panel->headerButton()->setFrame(sdk::Rect{});
    panel->layoutSubviews();
    EXPECT_TRUE(arrow->isHidden());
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

// Each colour case writes its text in a colour that stands out on its fill (4.5 to 1 at least,
// as a small text needs), whatever theme the application configured: the theme's own on-primary
// colour once wrote the count of sent products dark on the dark success green.
TEST(NotebookVizTag, EachColourCaseWritesItsTextReadablyOnItsFill) {
    struct Reset {
        ~Reset() { VizDS::DesignSystem::resetForTesting(); }
    } reset;
    const char* cases[] = {"neutral", "info", "success", "alert", "warning"};
    for (int theme = 0; theme < VizDS::availableThemeCount; ++theme) {
        ASSERT_TRUE(VizDS::DesignSystem().configure(theme));
        for (int colorCase = 0; colorCase < 5; ++colorCase) {
            SCOPED_TRACE(std::string(cases[colorCase]) + " under theme " + std::to_string(theme));
            VizDS::VizTag tag(VizDS::VizTag::Style::defaultAlert, std::nullopt, "3", 16, colorCase, 1);
            EXPECT_GE(VizDS::VizColors::contrastRatio(tag.textColor(), tag.backgroundColor().value_or(sdk::Color::clear())), VizDS::VizColors::minimumTextContrast);
            // A case set later reads as well as one given at the start.
            VizDS::VizTag later(VizDS::VizTag::Style::defaultAlert);
            later.setColorCase(colorCase);
            EXPECT_EQ(later.textColor(), tag.textColor());
            EXPECT_EQ(later.backgroundColor(), tag.backgroundColor());
        }
    }
    // The success pill keeps the design system's success green.
    EXPECT_EQ(VizDS::VizTag(VizDS::VizTag::Style::defaultAlert, std::nullopt, "3", 16, 2).backgroundColor(), VizDS::VizColors::success());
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

// A button's title keeps clear of its edges: a contained pill holds it with room on either side,
// at its size case's height.
TEST(NotebookVizButtonView, HoldsItsTitleWithRoomOnEitherSideAtItsSizeCasesHeight) {
    struct Case {
        VizDS::VizButtonView::Style style;
        int sizeCase;
        double side, height;
    };
    const Case cases[] = {{VizDS::VizButtonView::Style::contained, 1, 16, 40},
                          {VizDS::VizButtonView::Style::outlined, 2, 16, 48},
                          {VizDS::VizButtonView::Style::text, 0, 8, 32}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sizeCase);
        auto button = std::make_shared<VizDS::VizButtonView>(c.style, c.sizeCase, 16, 0);
        button->configure_title("SEGUIENDO");
        sdk::Label title;
        title.font = button->titleLabel()->font;
        title.setText("SEGUIENDO");
        const sdk::Size size = button->intrinsicContentSize();
        EXPECT_DOUBLE_EQ(size.width, title.intrinsicContentSize().width + 2 * c.side);
        EXPECT_DOUBLE_EQ(size.height, c.height);
    }
}

TEST(NotebookIconView, AGlyphTakesASquareAsLargeAsItsFont) {
    VizDS::IconView calendar(24, VizDSIcons::getIcon("outlined-action-calendar"));
    EXPECT_EQ(calendar.intrinsicContentSize(), (sdk::Size{24, 24}));
    VizDS::IconView none(24, "");
    EXPECT_EQ(none.intrinsicContentSize().width, sdk::View::noIntrinsicMetric);
}

TEST(NotebookTab, SelectsItsFirstTabAndDrawsItsTitleInAButtonOverTheBar) {
    auto tab = std::make_shared<VizDS::Tab>();
    tab->insertTab("En Curso");
    tab->selectTab(3);
    EXPECT_EQ(tab->selectedIndex(), 0);
    EXPECT_EQ(tab->describedStates(), std::vector<std::string>{"selected En Curso"});
    // The title is told once, by its button, not by the strip as well.
    EXPECT_EQ(tab->describedText(), "");
    ASSERT_EQ(tab->buttons().size(), 1u);
    EXPECT_EQ(tab->buttons()[0]->title(), std::optional<std::string>("En Curso"));
    tab->setFrame(sdk::Rect{0, 0, 390, 40});
    tab->layoutIfNeeded();
    EXPECT_EQ(tab->buttons()[0]->frame(), (sdk::Rect{0, 0, 390, 40 - VizDS::Tab::indicatorHeight}));
    EXPECT_EQ(tab->buttons()[0]->titleColor(), VizDS::VizColors::primary());
    EXPECT_FALSE(tab->indicator()->isHidden());
    EXPECT_EQ(tab->indicator()->frame(), (sdk::Rect{0, 40 - VizDS::Tab::indicatorHeight, 390, VizDS::Tab::indicatorHeight}));
}

namespace {
struct Picks final : VizDS::TabDelegate {
    std::vector<int> picked;
    void didChangeSelectedSegmented(int index) override { picked.push_back(index); }
};
}  // namespace

TEST(NotebookTab, FixedTabsShareTheWidthScrollableOnesTakeTheirTitlesAndATapTellsTheDelegate) {
    auto tab = std::make_shared<VizDS::Tab>();
    auto picks = std::make_shared<Picks>();
    tab->delegate = picks;
    for (const char* title : {"Campañas", "Reconocimientos", "Destacadas"}) tab->insertTab(title);
    tab->setFrame(sdk::Rect{0, 0, 390, 48});
    tab->layoutIfNeeded();
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(tab->buttons()[i]->frame(), (sdk::Rect{130.0 * static_cast<double>(i), 0, 130, 45}));
    }
    EXPECT_TRUE(sdk::finder::tap(tab->buttons()[2]));
    EXPECT_EQ(picks->picked, std::vector<int>{2});
    EXPECT_EQ(tab->selectedIndex(), 2);
    tab->layoutIfNeeded();
    EXPECT_EQ(tab->indicator()->frame().x(), 260);
    EXPECT_EQ(tab->buttons()[2]->titleColor(), VizDS::VizColors::primary());
    EXPECT_EQ(tab->buttons()[0]->titleColor(), VizDS::VizColors::mediumEmphasis());

    tab->configure(VizDS::Tab::Position::scrollable);
    tab->layoutIfNeeded();
    double x = 0;
    for (const auto& button : tab->buttons()) {
        const double width = button->titleLabel()->intrinsicContentSize().width + 2 * VizDS::Tab::scrollableTabPadding;
        EXPECT_EQ(button->frame().x(), x);
        EXPECT_DOUBLE_EQ(button->frame().width(), width);
        x += width;
    }
    tab->choose(7);  // no such tab: nothing changes, nobody is told
    EXPECT_EQ(picks->picked, std::vector<int>{2});
}

}  // namespace

}  // namespace notebook_views_test
