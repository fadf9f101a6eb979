// ComponentsTest.cpp — the design system's controls and standard dialog driven as a user would.
#include <VizDS/Components.h>
#include <VizDS/IconStandIns.h>
#include <VizDS/Feedback.h>

#include <cmath>

#include <gtest/gtest.h>

#include <sdk/testing/Testing.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/IconGlyphs.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/TextMeasurement.h>
#include <sdk/ui/Toolbar.h>
#include <sdk/ui/Window.h>

namespace components_test {

using namespace VizDS::ui;

// A shortcut tile of `width`, laid out with its title and icon.
std::shared_ptr<VizShortcut> tile(const std::string& title, const std::string& icon, double width = 80) {
    auto shortcut = VizShortcut::make(0, 0);
    shortcut->configureText(title);
    shortcut->configureIcon(icon);
    shortcut->setFrame(sdk::Rect{0, 0, width, VizShortcut::tileHeight});
    shortcut->layoutIfNeeded();
    return shortcut;
}

// A tile given a look by name: contained fills it in the theme's colour (variant 0), outlined
// rings it on the surface in the neutral grey (variant 1); the home's tiles keep their own look.
TEST(VizDSComponents, AShortcutTakesTheContainedOrOutlinedLookItIsGiven) {
    auto plain = tile("Pedidos", "");
    EXPECT_FALSE(plain->style());
    auto chip = VizShortcut::make(1, 1, VizDS::AvailableTheme::onPrimary);
    chip->configureStyle(VizShortcut::Style::outlined);
    EXPECT_EQ(chip->style(), VizShortcut::Style::outlined);
    EXPECT_EQ(chip->backgroundColor(), VizDS::VizColors::surface());
    EXPECT_EQ(chip->layer()->borderColor, VizDS::VizColors::grayBorderColor());
    EXPECT_EQ(chip->titleLabel()->textColor, VizDS::VizColors::highEmphasis());
    chip->configureColor(0);
    chip->configureStyle(VizShortcut::Style::contained);
    const auto theme = VizDS::colors(VizDS::AvailableTheme::onPrimary);
    EXPECT_EQ(chip->backgroundColor(), theme.primary);
    EXPECT_EQ(chip->titleLabel()->textColor, theme.onPrimary);
    EXPECT_DOUBLE_EQ(chip->layer()->cornerRadius, VizShortcut::styledCornerRadius);
    EXPECT_TRUE(chip->isEnabled());
    chip->setEnabled(false);
    EXPECT_FALSE(chip->isEnabled());
}

// A select shows its chosen option in its field, its label in the empty field, and its arrow at
// the trailing end; it keeps the order of what it was told.
TEST(VizDSComponents, ASelectShowsItsFieldWithTheArrowAndKeepsWhatItWasTold) {
    auto field = std::make_shared<VizTextField>(VizDS::AvailableTheme::onPrimary);
    auto select = VizSelect::make(field, VizDS::AvailableTheme::onPrimary);
    EXPECT_EQ(select->textField(), field);
    EXPECT_EQ(field->superview().get(), select.get());
    EXPECT_EQ(select->arrow()->superview().get(), select.get());
    EXPECT_EQ(select->arrow()->icon(), std::string(VizSelect::arrowIcon));
    EXPECT_DOUBLE_EQ(select->intrinsicContentSize().height, VizDS::textFieldAppearance().height);
    select->configureLabel("Ciclo");
    select->configureOptions({"12 | 01/06 a 21/06"});
    field->setText("Ciclo 12 | 01/06 a 21/06");
    EXPECT_EQ(select->label(), "Ciclo");
    EXPECT_EQ(field->placeholder, "Ciclo");
    EXPECT_EQ(select->options(), std::vector<std::string>{"12 | 01/06 a 21/06"});
    EXPECT_EQ(select->settings(), (std::vector<std::string>{"theme 16", "label Ciclo", "options [12 | 01/06 a 21/06]"}));
    EXPECT_FALSE(field->isUserInteractionEnabled);
    select->setFrame({0, 0, 300, 48});
    select->layoutIfNeeded();
    EXPECT_EQ(field->frame(), (sdk::Rect{0, 0, 300, 48}));
    const auto arrow = select->arrow()->frame();
    EXPECT_DOUBLE_EQ(arrow.maxX(), 300 - VizSelect::arrowInset);
    EXPECT_DOUBLE_EQ(arrow.midY(), 24);
}

TEST(VizDSComponents, AShortcutsLongWordShrinksItsTitleWhileShortTitlesKeepTheirSize) {
    const double box = 80 - 2;
    EXPECT_DOUBLE_EQ(tile("Pedidos", "")->titleLabel()->font.pointSize, VizShortcut::titleSize);
    const auto longWord = tile("Mis publicaciones", "");
    const auto font = longWord->titleLabel()->font;
    EXPECT_LE(font.pointSize, VizShortcut::titleSize);
    EXPECT_GE(font.pointSize, VizShortcut::titleSize * VizShortcut::minimumTitleScale);
    if (font.pointSize > VizShortcut::titleSize * VizShortcut::minimumTitleScale) {
        EXPECT_LE(sdk::TextMeasurement::measure("publicaciones", font).width, box);
    }
    EXPECT_EQ(longWord->titleLabel()->numberOfLines, 2);
    // Without an icon the disc shows the title's first letter; with one, the glyph.
    auto letter = std::dynamic_pointer_cast<sdk::Label>(tile("agenda", "")->iconView());
    ASSERT_TRUE(letter);
    EXPECT_EQ(letter->text(), "A");
    const auto withIcon = tile("Pedidos", VizDSIcons::getIcon("outlined-action-request"));
    auto glyph = std::dynamic_pointer_cast<IconView>(withIcon->iconView());
    ASSERT_TRUE(glyph);
    EXPECT_EQ(glyph->icon(), VizDSIcons::getIcon("outlined-action-request"));
    EXPECT_FALSE(glyph->isHidden());
}

// A title a hair wider than its box is drawn on one line (the drawing keeps such a line whole),
// so its box is one line high and it stands level with a short title, not half a line lower.
TEST(VizDSComponents, AShortcutTitleJustOverItsBoxIsOneLineHighLikeAShortOne) {
    const std::string title = "Nuevo pedido";
    const auto font = sdk::Font::systemFont(VizShortcut::titleSize);
    const double natural = sdk::TextMeasurement::measure(title, font).width;
    const double oneLine = std::ceil(sdk::TextMeasurement::measure(title, font).height);
    struct Case {
        double overBox;  // how much wider the title is than the tile's title box
        bool oneLineHigh;
    };
    for (const Case c : {Case{-4, true}, Case{1, true}, Case{1.9, true}, Case{12, false}}) {
        SCOPED_TRACE(c.overBox);
        // The title's box is the tile's width less a hairline each side.
        const auto shortcut = tile(title, "", natural - c.overBox + 2);
        if (shortcut->titleLabel()->font.pointSize != VizShortcut::titleSize) continue;  // shrunk: another rule
        const auto frame = shortcut->titleLabel()->frame();
        if (c.oneLineHigh) {
            EXPECT_DOUBLE_EQ(frame.height(), oneLine);
        } else {
            EXPECT_GT(frame.height(), oneLine);
        }
    }
}

TEST(VizDSComponents, AShortcutStandsItsDiscOverItsTitleAndShowsItsBadgeAndTap) {
    const auto shortcut = tile("Mi Ciclo", VizDSIcons::getIcon("outlined-media-monitor"), 100);
    const auto disc = shortcut->disc()->frame();
    EXPECT_DOUBLE_EQ(disc.width(), VizShortcut::discSide);
    EXPECT_DOUBLE_EQ(disc.midX(), 50);  // centred over the tile
    EXPECT_DOUBLE_EQ(disc.y(), 0);
    const auto title = shortcut->titleLabel()->frame();
    EXPECT_GE(title.y(), disc.maxY());
    EXPECT_LE(title.maxY(), VizShortcut::tileHeight);
    EXPECT_EQ(shortcut->titleLabel()->text(), "Mi Ciclo");
    EXPECT_TRUE(shortcut->badgeLabel()->isHidden());
    shortcut->configureBadgeValue(3);
    shortcut->layoutIfNeeded();
    EXPECT_FALSE(shortcut->badgeLabel()->isHidden());
    EXPECT_EQ(shortcut->badgeLabel()->text(), "3");
    EXPECT_GT(shortcut->badgeLabel()->frame().maxX(), disc.midX());  // over the disc's trailing corner
    int taps = 0;
    shortcut->setAction([&] { ++taps; });
    EXPECT_TRUE(sdk::finder::tap(shortcut));
    EXPECT_EQ(taps, 1);
}

// A shortcut tile draws what it was given: its icon centred in its round disc, its name centred
// under it, within the height it asks for, and says its name.
TEST(VizDSComponents, AShortcutTileShowsItsIconInAWellAndItsNameUnderIt) {
    const auto shortcut = tile("Mi Espacio", VizDSIcons::getIcon(241), 100);
    const auto disc = shortcut->disc()->frame();
    EXPECT_DOUBLE_EQ(disc.height(), VizShortcut::discSide);
    auto glyph = std::dynamic_pointer_cast<IconView>(shortcut->iconView());
    ASSERT_TRUE(glyph);
    EXPECT_EQ(glyph->icon(), VizDSIcons::getIcon(241));
    ASSERT_EQ(glyph->superview(), shortcut->disc());
    EXPECT_EQ(glyph->frame().center(), (sdk::Point{disc.width() / 2, disc.height() / 2}));
    const auto caption = shortcut->titleLabel();
    EXPECT_EQ(caption->text(), "Mi Espacio");
    EXPECT_EQ(caption->textAlignment, sdk::TextAlignment::center);
    EXPECT_GT(caption->frame().height(), 0);
    EXPECT_LE(caption->frame().maxY(), shortcut->intrinsicContentSize().height);
    EXPECT_EQ(shortcut->describedText(), "Mi Espacio");
}

// A tag of its own colours fills its pill in the configured theme's primary colour and writes its
// text in a colour that stands out on it (4.5 to 1 at least), for every theme: white text on the
// brand's orange could hardly be read.
TEST(VizDSComponents, ATagWritesItsTextReadablyOnItsThemesFill) {
    struct Reset {
        ~Reset() { VizDS::DesignSystem::resetForTesting(); }
    } reset;
    for (int theme = 0; theme < VizDS::availableThemeCount; ++theme) {
        SCOPED_TRACE("theme " + std::to_string(theme));
        ASSERT_TRUE(VizDS::DesignSystem().configure(theme));
        auto tag = VizTag::make();
        tag->configureText("-20%");
        EXPECT_EQ(tag->backgroundColor(), VizDS::VizColors::primary());
        EXPECT_GE(VizDS::VizColors::contrastRatio(tag->textColor(), tag->backgroundColor().value_or(sdk::Color::clear())), VizDS::VizColors::minimumTextContrast);
        // Where the theme's on-primary colour reads, the tag keeps it.
        if (VizDS::VizColors::contrastRatio(VizDS::VizColors::onPrimary(), VizDS::VizColors::primary()) >= VizDS::VizColors::minimumTextContrast) {
            EXPECT_EQ(tag->textColor(), VizDS::VizColors::onPrimary());
        }
    }
}

// A button's icon stands against the edge of its position, in the title's colour, and leaves the
// tap to the button: a finger on the glyph presses the button.
TEST(VizDSComponents, AButtonsIconStandsAtItsPositionAndLeavesTheTapToTheButton) {
    struct Case {
        const char* name;
        int position;
        double x;  // in a 120-point button
    };
    const Case cases[] = {{"before the title", 0, VizDS::VizSpacing::tiny}, {"after the title", 1, 120 - VizDS::VizSpacing::tiny - VizButton::iconSize}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto button = std::make_shared<VizButton>(VizButton::Style::text, VizButton::Height::medium);
        const double bare = button->intrinsicContentSize().width;
        int taps = 0;
        button->addAction([&](sdk::Control&) { ++taps; }, sdk::ControlEvent::touchUpInside);
        button->configureIcon(VizDSIcons::getIcon("outlined-action-filter"), c.position);
        ASSERT_TRUE(button->iconView());
        EXPECT_EQ(button->iconView()->icon(), VizDSIcons::getIcon("outlined-action-filter"));
        EXPECT_EQ(button->iconPosition(), c.position);
        EXPECT_FALSE(button->iconView()->isUserInteractionEnabled);
        EXPECT_EQ(button->intrinsicContentSize().width, bare + VizButton::iconSize + VizDS::VizSpacing::tiny);
        button->setFrame({0, 0, 120, 40});
        button->layoutIfNeeded();
        EXPECT_EQ(button->iconView()->frame(), (sdk::Rect{c.x, 11, VizButton::iconSize, VizButton::iconSize}));
        EXPECT_EQ(button->iconView()->tintColor(), *button->currentTitleColor());
        EXPECT_TRUE(sdk::finder::tap(button->iconView()));
        EXPECT_EQ(taps, 1);
        button->configureIcon(std::nullopt);
        EXPECT_FALSE(button->iconView());
        EXPECT_EQ(button->intrinsicContentSize().width, bare);
    }
}

TEST(VizDSComponents, ATagGivenAPairOfColoursFillsItsPillAndWritesItsTextInThem) {
    auto tag = VizTag::make();
    tag->configureText("12 pts");
    const auto fill = sdk::Color::hex("#BBBBBB"), text = sdk::Color::hex("#8C3A00");
    tag->configure(fill, text);
    EXPECT_EQ(tag->backgroundColor(), fill);
    EXPECT_EQ(tag->textColor(), text);
    EXPECT_EQ(tag->text(), "12 pts");
}

TEST(VizDSComponents, ARadioGroupKeepsOneChoiceAndReportsIt) {
    std::vector<std::shared_ptr<VizRadioButton>> group;
    for (int i = 0; i < 3; ++i) group.push_back(std::make_shared<VizRadioButton>());
    for (auto& b : group) b->configureAddToGroup(group);
    std::vector<std::string> chosen;
    for (int i = 0; i < 3; ++i) {
        group[i]->configure("option " + std::to_string(i));
        group[i]->selectionHandler = [&](const std::shared_ptr<VizRadioButton>& b, bool) {
            chosen.push_back(b->radioButton->text);
        };
    }
    EXPECT_TRUE(group[0]->choose());
    EXPECT_TRUE(group[2]->choose());
    EXPECT_FALSE(group[0]->isSelected());
    EXPECT_TRUE(group[2]->isSelected());
    EXPECT_EQ(chosen, (std::vector<std::string>{"option 0", "option 2"}));
}

TEST(VizDSComponents, ACheckboxFlipsAndADisabledOneIgnoresTaps) {
    auto box = std::make_shared<VizCheckbox>();
    std::vector<bool> states;
    box->selectionHandler = [&](bool on) { states.push_back(on); };
    box->toggle();
    box->toggle();
    box->setEnabled(false);
    EXPECT_FALSE(box->toggle());
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
}

namespace {
struct Entries final : NavigationDrawerDelegate {
    std::vector<std::string> titles{"A", "B"};
    std::vector<int> selected;
    int numberOfItems() override { return static_cast<int>(titles.size()); }
    int numberOfSubitems(int item) override { return item == 1 ? 1 : 0; }
    void didSelectItem(int index) override { selected.push_back(index); }
    void didSelectSubitem(DrawerIndex index) override { selected.push_back(100 + index.subitem); }
    void configureItem(NavigationDrawerItemCell& cell, int index) override { cell.title = titles[index]; }
    void configureSubitem(NavigationDrawerItemCell& cell, DrawerIndex) override { cell.title = "B.1"; }
};
}  // namespace

TEST(VizDSComponents, TheDrawerListsEntriesWithTheirSubEntriesAndReportsSelections) {
    auto drawer = NavigationDrawer::make(std::make_shared<sdk::TableView>());
    auto entries = std::make_shared<Entries>();
    drawer->setDelegate(entries);
    drawer->reloadData();
    auto table = drawer->tableView();
    // The table fills the drawer.
    drawer->setFrame({0, 0, 320, 480});
    drawer->layoutIfNeeded();
    EXPECT_EQ(table->frame(), drawer->bounds());
    ASSERT_EQ(table->numberOfRows(0), 3);
    auto cell = std::dynamic_pointer_cast<NavigationDrawerItemCell>(table->cellForRow({0, 2}));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->title, "B.1");
    EXPECT_EQ(cell->textLabel()->text(), "B.1");  // shown in the row
    table->userSelectRow({0, 1});
    table->userSelectRow({0, 2});
    EXPECT_EQ(entries->selected, (std::vector<int>{1, 100}));
}

TEST(VizDSComponents, TheStandardDialogShowsItsPartsAndRunsTheTappedButtonWhileShown) {
    std::vector<std::string> taps;
    auto dialog = VizDialogController::standardStyleBuilder()
                      .configureTitle("Sair")
                      .configureBody("Ao sair você perderá sua foto.\nVocê tem certeza?")
                      .configureIsDismissable(false)
                      .configurePrimaryButtonTitle("FICAR", VizDS::AvailableTheme::onPrimary, [&] { taps.push_back("stay"); })
                      .configureSecondaryButtonTitle("SAIR", VizDS::AvailableTheme::onPrimary, [&] { taps.push_back("exit"); })
                      .build();
    EXPECT_EQ(dialog->title(), "Sair");
    EXPECT_EQ(dialog->primaryButtonTitle(), "FICAR");
    EXPECT_EQ(dialog->secondaryButtonTitle(), "SAIR");
    EXPECT_EQ(dialog->secondaryButtonTheme(), VizDS::AvailableTheme::onPrimary);
    EXPECT_FALSE(dialog->isDismissable());
    EXPECT_TRUE(dialog->isModalInPresentation);

    auto window = std::make_shared<sdk::Window>(sdk::Rect{0, 0, 375, 667});
    auto host = std::make_shared<sdk::ViewController>();
    window->setRootViewController(host);
    window->makeKeyAndVisible();
    host->present(dialog, false);
    sdk::test::drainMainQueue();
    auto root = dialog->view();
    root->setFrame(window->bounds());
    root->layoutIfNeeded();

    // The card sits in the middle, 24 in from each side, its parts stacked top to bottom.
    const auto card = dialog->cardView()->frame();
    EXPECT_EQ(card.minX(), 24);
    EXPECT_EQ(card.width(), 327);
    EXPECT_NEAR(card.midY(), 667.0 / 2, 0.5);
    auto title = sdk::finder::findByIdentifier(root, "dialog_title");
    auto body = sdk::finder::findByIdentifier(root, "dialog_body");
    auto primary = std::dynamic_pointer_cast<VizButton>(sdk::finder::findByIdentifier(root, "dialog_primary_button"));
    auto secondary = sdk::finder::findByIdentifier(root, "dialog_secondary_button");
    ASSERT_TRUE(title && body && primary && secondary);
    EXPECT_LT(title->frame().maxY(), body->frame().minY());
    EXPECT_LT(body->frame().maxY(), primary->frame().minY());
    EXPECT_LT(primary->frame().maxY(), secondary->frame().minY());
    EXPECT_EQ(primary->style(), VizButton::contained);
    EXPECT_EQ(primary->frame().height(), 40);

    ASSERT_TRUE(sdk::finder::tap(secondary));
    ASSERT_TRUE(sdk::finder::tap(primary));
    EXPECT_EQ(taps, (std::vector<std::string>{"exit", "stay"}));
    EXPECT_EQ(host->presentedViewController(), dialog);  // the presenter takes it down
}

TEST(VizDSComponents, AOneButtonDialogHasNoTitleOrSecondButton) {
    int taps = 0;
    auto dialog = VizDialogController::standardStyleBuilder("Salvo!", "OK", [&] { ++taps; });
    EXPECT_TRUE(dialog->title().empty());
    EXPECT_TRUE(dialog->isDismissable());
    EXPECT_EQ(dialog->buttonTitle(), "OK");
    EXPECT_FALSE(dialog->tapSecondary());
    EXPECT_TRUE(dialog->tapPrimary());
    EXPECT_EQ(taps, 1);
    auto root = dialog->view();
    EXPECT_FALSE(sdk::finder::findByIdentifier(root, "dialog_title"));
    EXPECT_FALSE(sdk::finder::findByIdentifier(root, "dialog_secondary_button"));
    EXPECT_TRUE(sdk::finder::findByText(root, "Salvo!"));
}

TEST(VizDSComponents, AnIconButtonRunsItsLatestActionOnATap) {
    auto shared = std::make_shared<VizIconButton>(VizIconButton::Style::standardDefault, 0);
    auto& button = *shared;
    std::vector<int> runs;
    EXPECT_FALSE(button.hasAction());
    button.configure(VizDSIcons::getIcon(241));
    button.configure([&] { runs.push_back(1); });
    button.sendActions(sdk::ControlEvent::touchUpInside);
    button.configure([&] { runs.push_back(2); });
    button.sendActions(sdk::ControlEvent::touchUpInside);
    EXPECT_EQ(runs, (std::vector<int>{1, 2}));
    EXPECT_EQ(button.icon(), VizDSIcons::getIcon(241));
    EXPECT_FALSE(button.icon().empty());
    EXPECT_EQ(button.sizeStep(), 0);
}

TEST(VizDSComponents, AnIconButtonsNumberBadgeTakesTheRoomItsCountNeedsOverTheCorner) {
    auto button = std::make_shared<VizIconButton>(VizIconButton::Style::standardDefault, 0);
    button->setFrame(sdk::Rect{0, 0, 24, 24});
    auto badge = VizBadge::make(VizBadge::Style::number, 0);
    badge->configure(12);
    button->configureBadge(badge);
    const auto size = badge->intrinsicContentSize();
    EXPECT_EQ(badge->frame(), (sdk::Rect{24 - size.width / 2, -size.height / 2, size.width, size.height}));
    EXPECT_GE(badge->frame().width(), badge->frame().height());  // two digits fit
    EXPECT_EQ(badge->superview().get(), button.get());
    auto dot = VizBadge::make(VizBadge::Style::dot, 0);
    button->configureBadge(dot);
    EXPECT_FALSE(badge->superview());  // the new badge replaced the old
    EXPECT_EQ(dot->frame().size, dot->intrinsicContentSize());
}

// Beside a wrapping label in a filling row, an icon button keeps its square at the row's end and
// its badge on that square's corner; the label takes the rest of the row.
TEST(VizDSComponents, AnIconButtonBesideALabelInARowKeepsItsSquareAndItsBadgeOnIt) {
    auto row = std::make_shared<sdk::StackView>();
    row->axis = sdk::StackView::Axis::horizontal;
    row->distribution = sdk::StackView::Distribution::fill;
    row->spacing = 4;
    auto label = std::make_shared<sdk::Label>();
    label->numberOfLines = 0;
    label->setText("Te faltan 225 puntos para el pedido mínimo.");
    auto button = std::make_shared<VizIconButton>(VizIconButton::Style::standardDefault, 0);
    auto dot = VizBadge::make(VizBadge::Style::dot, 0);
    button->configureBadge(dot);
    row->addArrangedSubview(label);
    row->addArrangedSubview(button);
    row->setFrame(sdk::Rect{0, 0, 358, 40});
    row->layoutIfNeeded();
    const auto side = button->intrinsicContentSize().width;
    EXPECT_DOUBLE_EQ(button->frame().width(), side);
    EXPECT_DOUBLE_EQ(button->frame().maxX(), 358);
    EXPECT_DOUBLE_EQ(label->frame().width(), 358 - 4 - side);
    EXPECT_DOUBLE_EQ(dot->frame().midX(), side);
}

// A badge given while the button has no size yet (as a row builds it before its stack lays it
// out) ends on the corner of the laid-out button, not on its top leading corner.
TEST(VizDSComponents, AnIconButtonsBadgeFollowsTheButtonToItsTopTrailingCornerOnceLaidOut) {
    auto button = std::make_shared<VizIconButton>(VizIconButton::Style::standardDefault, 0);
    auto dot = VizBadge::make(VizBadge::Style::dot, 0);
    button->configureBadge(dot);
    button->setFrame(sdk::Rect{100, 40, 24, 24});
    button->layoutIfNeeded();
    const auto size = dot->intrinsicContentSize();
    EXPECT_EQ(dot->frame(), (sdk::Rect{24 - size.width / 2, -size.height / 2, size.width, size.height}));
    button->setFrame(sdk::Rect{100, 40, 32, 32});
    button->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(dot->frame().midX(), 32);
    EXPECT_DOUBLE_EQ(dot->frame().midY(), 0);
}

// A checkbox draws its box, with the check in the theme's colour once chosen, paler disabled.
TEST(VizDSComponents, ACheckboxDrawsItsBoxAndItsCheckOnceChosen) {
    auto box = std::make_shared<VizCheckbox>();
    auto glyph = sdk::IconGlyphs::forView(*box);
    ASSERT_TRUE(glyph);
    EXPECT_EQ(glyph->text, "\u2610");
    EXPECT_EQ(glyph->color, VizDS::VizColors::mediumEmphasis());
    box->toggle();
    glyph = sdk::IconGlyphs::forView(*box);
    ASSERT_TRUE(glyph);
    EXPECT_EQ(glyph->text, "\u2611");
    EXPECT_EQ(glyph->color, VizDS::VizColors::primary());
    box->setEnabled(false);
    glyph = sdk::IconGlyphs::forView(*box);
    ASSERT_TRUE(glyph && glyph->color);
    EXPECT_LT(glyph->color->alpha, VizDS::VizColors::primary().alpha);
}

// A radio button draws its ring, with the dot in the theme's colour once chosen; one that
// carries its own text draws no ring over it.
TEST(VizDSComponents, ARadioButtonDrawsItsRingAndItsDotOnceChosen) {
    auto radio = std::make_shared<VizRadioButton>();
    auto glyph = sdk::IconGlyphs::forView(*radio);
    ASSERT_TRUE(glyph);
    EXPECT_EQ(glyph->text, "\u25CB");
    EXPECT_EQ(glyph->color, VizDS::VizColors::mediumEmphasis());
    radio->setSelected(true);
    glyph = sdk::IconGlyphs::forView(*radio);
    ASSERT_TRUE(glyph);
    EXPECT_EQ(glyph->text, "\u25C9");
    EXPECT_EQ(glyph->color, VizDS::VizColors::primary());
    radio->setEnabled(false);
    glyph = sdk::IconGlyphs::forView(*radio);
    ASSERT_TRUE(glyph && glyph->color);
    EXPECT_LT(glyph->color->alpha, VizDS::VizColors::primary().alpha);
    auto labelled = std::make_shared<VizRadioButton>();
    labelled->configure(std::string("Otro motivo"));
    EXPECT_FALSE(sdk::IconGlyphs::forView(*labelled).has_value());
}

// A radio or checkbox that carries its own text lays its mark at the leading edge and the text
// 12 points after it, grows with a text that wraps, and a touch on the row chooses or ticks it.
TEST(VizDSComponents, ALabelledRadioOrCheckboxPlacesItsMarkAndItsTextAndATouchTakesIt) {
    auto radio = std::make_shared<VizRadioButton>();
    radio->configure(std::string("Ya no vendo productos"));
    auto box = std::make_shared<VizCheckbox>();
    box->configure(std::string("Entiendo que mis datos se eliminan y que esta solicitud no se puede deshacer"));
    auto host = std::make_shared<sdk::View>(sdk::Rect{0, 0, 200, 400});
    struct Case {
        std::shared_ptr<sdk::Control> control;
        std::shared_ptr<sdk::View> mark;
        std::shared_ptr<sdk::Label> label;
    };
    const Case cases[] = {{radio, radio->ring(), radio->label()}, {box, box->box(), box->label()}};
    double y = 0;
    for (const auto& c : cases) {
        host->addSubview(c.control);
        const double height = c.control->intrinsicContentSize().height;
        c.control->setFrame({0, y, 200, height});
        c.control->layoutIfNeeded();
        y += 100;
        EXPECT_GE(height, 24);
        EXPECT_EQ(c.mark->frame().x(), 0);
        EXPECT_EQ(c.mark->frame().size, (sdk::Size{20, 20}));
        EXPECT_EQ(c.mark->layer()->borderWidth, 2);
        EXPECT_EQ(c.label->frame().x(), 32);
        EXPECT_EQ(c.label->frame().width(), 200 - 32);
        EXPECT_GT(c.label->frame().height(), 0);
        EXPECT_LE(c.label->frame().maxY(), height);
        EXPECT_FALSE(sdk::IconGlyphs::forView(*c.control).has_value());
    }
    // The long text wraps at 168 points, so the checkbox's row is taller than one line.
    EXPECT_GT(box->intrinsicContentSize().height, radio->intrinsicContentSize().height);
    EXPECT_TRUE(radio->dot()->isHidden());
    EXPECT_TRUE(sdk::finder::tap(radio));
    EXPECT_TRUE(radio->isSelected());
    EXPECT_FALSE(radio->dot()->isHidden());
    EXPECT_EQ(radio->ring()->layer()->borderColor, VizDS::VizColors::primary());
    EXPECT_TRUE(box->tick()->isHidden());
    EXPECT_TRUE(sdk::finder::tap(box));
    EXPECT_TRUE(box->isSelected());
    EXPECT_FALSE(box->tick()->isHidden());
    EXPECT_EQ(box->box()->backgroundColor(), VizDS::VizColors::primary());
    EXPECT_TRUE(sdk::finder::tap(box));
    EXPECT_FALSE(box->isSelected());
}

TEST(VizDSComponents, AnIconButtonIsASquareOfItsSizeStepAndTheBackIconIsAnArrow) {
    for (int step : {0, 1, 2}) {
        VizIconButton button(VizIconButton::Style::standardDefault, step);
        const double side = VizDS::VizIconButton::side(step);
        EXPECT_EQ(button.intrinsicContentSize(), (sdk::Size{side, side})) << step;
    }
    // The showcase's back button (position 245) shows a back chevron, not the generic dot.
    auto back = VizDSIcons::icon(245);
    ASSERT_TRUE(back);
    EXPECT_EQ(VizDSIcons::standInGlyph(*back), "\u2039");
    // Its chevron is set large enough to fill the button as the icon would (the guillemet's ink is a
    // third of its square); the other icons keep the button's glyph size.
    struct Case { const char* icon; double scale; };
    const Case cases[] = {{"outlined-navigation-back", 2.0}, {"outlined-finance-bag", 1.0},
                          {"outlined-navigation-arrowleft", 1.0}, {"outlined-action-help", 1.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.icon);
        auto icon = VizDSIcons::icon(c.icon);
        ASSERT_TRUE(icon);
        VizIconButton button(VizIconButton::Style::standardDefault, 0);
        button.configure(VizDSIcons::getIcon(*icon));
        const auto glyph = sdk::IconGlyphs::forView(button);
        ASSERT_TRUE(glyph);
        EXPECT_DOUBLE_EQ(glyph->pointSize, VizDS::VizIconButton::appearance(button.style(), 0).glyphSize * c.scale);
    }
}

TEST(VizDSComponents, ADividerIsAHairlineAsWideAsItIsPlaced) {
    auto container = std::make_shared<sdk::View>(sdk::Rect{0, 0, 320, 100});
    auto divider = std::make_shared<Divider>();
    container->addSubview(divider);
    divider->translatesAutoresizingMaskIntoConstraints = false;
    sdk::Constraint::activate({
        divider->topAnchor().constraintEqualTo(container->topAnchor(), 40),
        divider->leadingAnchor().constraintEqualTo(container->leadingAnchor(), 16),
        divider->trailingAnchor().constraintEqualTo(container->trailingAnchor(), -16),
    });
    container->layoutIfNeeded();
    EXPECT_EQ(divider->frame(), (sdk::Rect{16, 40, 288, 1}));
    EXPECT_EQ(divider->backgroundColor(), VizDS::VizColors::lowEmphasis());
}

TEST(VizDSComponents, AnIconButtonsStyleBackgroundAndStateDecideHowItsGlyphIsDrawn) {
    const auto icon = VizDSIcons::getIcon(*VizDSIcons::icon("outlined-action-help"));
    struct Case { const char* name; VizIconButton::Style style; sdk::Color tint; bool circle; };
    const Case cases[] = {
        {"default", VizIconButton::Style::standardDefault, VizDS::VizColors::highEmphasis(), false},
        {"light", VizIconButton::Style::standardLight, VizDS::VizColors::onPrimary(), false},
        {"filled", VizIconButton::Style::filledPrimary, VizDS::VizColors::onPrimary(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VizIconButton button(c.style, 1);
        button.configure(icon);
        auto glyph = sdk::IconGlyphs::forView(button);
        ASSERT_TRUE(glyph && glyph->color);
        EXPECT_EQ(*glyph->color, c.tint);
        EXPECT_EQ(glyph->circle.has_value(), c.circle);
        // A cleared background draws no fill of the style's; a given one draws that fill.
        button.configureBackground(std::nullopt);
        EXPECT_FALSE(sdk::IconGlyphs::forView(button)->circle.has_value());
        button.configureBackground(VizDS::VizColors::surface());
        EXPECT_EQ(sdk::IconGlyphs::forView(button)->circle, VizDS::VizColors::surface());
        // Disabled: faded, and no tap runs its action.
        int taps = 0;
        button.configure([&] { ++taps; });
        button.configureState(VizIconButton::State::disabled);
        EXPECT_EQ(button.state(), VizIconButton::State::disabled);
        EXPECT_LT(sdk::IconGlyphs::forView(button)->color->alpha, c.tint.alpha);
        button.configureState(VizIconButton::State::enabled);
        EXPECT_TRUE(button.isEnabled());
        EXPECT_EQ(sdk::IconGlyphs::forView(button)->color, c.tint);
    }
    // On a background colour of its own the button is round.
    auto round = std::make_shared<VizIconButton>(VizIconButton::Style::standardLight, 2);
    round->setBackgroundColor(VizDS::VizColors::primary());
    round->setFrame({0, 0, 48, 48});
    round->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(round->layer()->cornerRadius, 24);
}

// An app bar of a colour tints its buttons (and a back button's title) with the colour drawn over
// it, so an orange bar's back button is not orange on orange.
TEST(VizDSComponents, AnAppBarTintsItsButtonsWithTheColourDrawnOverIt) {
    for (auto color : {VizDS::AppBarColor::primary, VizDS::AppBarColor::surface, VizDS::AppBarColor::transparent}) {
        auto screen = std::make_shared<sdk::ViewController>();
        auto navigation = std::make_shared<sdk::NavigationController>(screen);
        configureAppBar(*navigation, color, AppBarContentType::ofText("Notificaciones"));
        const auto look = VizDS::appBarAppearance(color, VizDS::AppBarContent::title);
        EXPECT_EQ(navigation->navigationBar()->barTintColor, look.background);
        EXPECT_EQ(navigation->navigationBar()->tintColor(), look.tint);
        auto back = sdk::Button::make(sdk::Button::Type::system);
        navigation->navigationBar()->addSubview(back);
        EXPECT_EQ(back->currentTitleColor(), look.tint);
    }
}

// A screen's own views on an app bar read in the bar's colours, whether the bar was configured
// before or after they were put on it: its icon buttons without a background of their own in the
// bar's tint, its texts in the bar's title colour. A filled icon button and a field keep their
// own look, and a bar the design system did not configure changes nothing.
TEST(VizDSComponents, AScreensViewsOnAnAppBarReadInTheBarsColours) {
    struct Bar {
        std::shared_ptr<VizIconButton> close = std::make_shared<VizIconButton>(VizIconButton::Style::standardDefault, 0);
        std::shared_ptr<VizIconButton> filled = std::make_shared<VizIconButton>(VizIconButton::Style::filledPrimary, 0);
        std::shared_ptr<sdk::Label> title = std::make_shared<sdk::Label>();
        std::shared_ptr<sdk::TextField> field = std::make_shared<sdk::TextField>();
        std::shared_ptr<VizIconButton> help = std::make_shared<VizIconButton>(VizIconButton::Style::standardDefault, 0);
        std::shared_ptr<sdk::StackView> row = std::make_shared<sdk::StackView>();
        Bar() {
            title->textColor = sdk::Color::black();
            field->textColor = sdk::Color::black();
            for (const auto& view : std::vector<std::shared_ptr<sdk::View>>{close, filled, title, field}) row->addArrangedSubview(view);
        }
        void put(sdk::ViewController& screen) {
            configureAppBarActionLeft(screen, row);
            configureAppBarActionRight(screen, help);
        }
    };
    VizDS::DesignSystem().configure(VizDS::AvailableTheme::neutral);
    const auto look = VizDS::appBarAppearance(VizDS::AppBarColor::primary, VizDS::AppBarContent::title);
    for (bool configuredFirst : {true, false}) {
        SCOPED_TRACE(configuredFirst ? "bar configured first" : "views put first");
        auto screen = std::make_shared<sdk::ViewController>();
        auto navigation = std::make_shared<sdk::NavigationController>(screen);
        Bar bar;
        if (configuredFirst) configureAppBar(*navigation, VizDS::AppBarColor::primary, AppBarContentType::ofText(""));
        bar.put(*screen);
        if (!configuredFirst) configureAppBar(*navigation, VizDS::AppBarColor::primary, AppBarContentType::ofText(""));
        EXPECT_EQ(bar.close->contentColor(), look.tint);
        EXPECT_EQ(bar.help->contentColor(), look.tint);
        EXPECT_EQ(bar.title->textColor, look.titleColor);
        EXPECT_FALSE(bar.filled->contentColor());
        EXPECT_EQ(bar.field->textColor, sdk::Color::black());
    }
    // Over the neutral bar the close button and the title read in its colour on primary.
    EXPECT_EQ(look.tint, VizDS::VizColors::onPrimary());
    EXPECT_EQ(look.titleColor, VizDS::VizColors::onPrimary());
    EXPECT_NE(look.tint, look.background);
    {
        SCOPED_TRACE("a bar of its own");
        auto screen = std::make_shared<sdk::ViewController>();
        auto navigation = std::make_shared<sdk::NavigationController>(screen);
        Bar bar;
        bar.put(*screen);
        EXPECT_FALSE(bar.close->contentColor());
        EXPECT_EQ(bar.title->textColor, sdk::Color::black());
    }
    VizDS::DesignSystem::resetForTesting();
}

TEST(VizDSComponents, ADialogsCustomBodyStandsBetweenTheBodyAndTheButtons) {
    auto progress = std::make_shared<sdk::View>();
    progress->accessibilityIdentifier = "progress";
    auto dialog = VizDialogController::standardStyleBuilder()
                      .configureTitle("Baixando")
                      .configureCustomBody(progress)
                      .configurePrimaryButtonTitle("Cancelar", VizDS::AvailableTheme::onPrimary, [] {})
                      .build();
    EXPECT_EQ(dialog->customBody(), progress);
    auto root = dialog->view();
    root->setFrame(sdk::Rect{0, 0, 375, 667});
    root->layoutIfNeeded();
    const auto& parts = dialog->cardView()->subviews();
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_EQ(parts[1]->accessibilityIdentifier, "dialog_body");
    EXPECT_EQ(parts[2], progress);
    EXPECT_EQ(parts[3]->accessibilityIdentifier, "dialog_primary_button");
    EXPECT_LT(parts[1]->frame().maxY(), progress->frame().minY() + 1);
    EXPECT_LT(progress->frame().maxY(), parts[3]->frame().minY() + 1);
}

// The form field: its title over its input and its message under it; the message and its colour
// follow the feedback state, and the "OK" over the keys ends the input's editing.
TEST(DesignSystemTextField, TitleInputAndMessageStandInTheirRowsAndFollowTheState) {
    auto field = TextField::make();
    field->configureSize();
    field->configure(TextField::InputType::numeric);
    field->configureTitle("Teléfono celular");
    field->addDoneButton();
    EXPECT_EQ(field->intrinsicContentSize().height, 18 + 4 + 48 + 4 + 16);
    field->setFrame({16, 16, 300, field->intrinsicContentSize().height});
    field->layoutIfNeeded();
    EXPECT_EQ(field->titleLabel()->frame(), (sdk::Rect{0, 0, 300, 18}));
    EXPECT_EQ(field->textField()->frame(), (sdk::Rect{0, 22, 300, 48}));
    EXPECT_EQ(field->messageLabel()->frame(), (sdk::Rect{0, 74, 300, 16}));
    EXPECT_EQ(field->titleLabel()->text(), "Teléfono celular");
    EXPECT_EQ(field->textField()->keyboardType, sdk::KeyboardType::phonePad);
    struct Case {
        TextField::FeedbackState state;
        const char* message;
        const char* shown;
    } cases[] = {{TextField::FeedbackState::error, "Entre 10 y 20", "Entre 10 y 20"},
                 {TextField::FeedbackState::success, "Entre 10 y 20", "Entre 10 y 20"},
                 {TextField::FeedbackState::neutral, "Entre 10 y 20", ""}};
    for (const auto& c : cases) {
        field->configureState(c.state, c.message);
        EXPECT_EQ(field->state(), c.state);
        EXPECT_EQ(field->messageLabel()->text(), c.shown);
        EXPECT_EQ(field->textField()->layer()->borderWidth, c.state == TextField::FeedbackState::error ? 1 : 0);
    }
    EXPECT_EQ(field->messageLabel()->textColor, VizDS::textFieldAppearance().helperText);
    auto window = std::make_shared<sdk::Window>(sdk::Rect{0, 0, 390, 844});
    auto host = std::make_shared<sdk::ViewController>();
    window->setRootViewController(host);
    window->makeKeyAndVisible();
    host->view()->addSubview(field);
    ASSERT_TRUE(field->becomeFirstResponder());
    EXPECT_TRUE(field->textField()->isFirstResponder());
    auto bar = std::dynamic_pointer_cast<sdk::Toolbar>(field->textField()->inputAccessoryView);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->tapItem("OK"));
    EXPECT_FALSE(field->textField()->isFirstResponder());
}

}  // namespace components_test

namespace components_text_field_test {
namespace {

TEST(VizTextFieldTest, KeepsItsThemeAndShowsItsTrailingButtonAlways) {
    auto owned = std::make_shared<VizDS::ui::VizTextField>(VizDS::AvailableTheme::onPrimary);
    auto& field = *owned;
    auto button = std::make_shared<sdk::Button>();
    field.configureTrailingButton(button);
    EXPECT_EQ(field.theme(), VizDS::AvailableTheme::onPrimary);
    EXPECT_EQ(field.rightView, button);
    EXPECT_EQ(field.rightViewMode, sdk::TextField::ViewMode::always);
    EXPECT_EQ(field.settings(), (std::vector<std::string>{"theme 16", "trailingButton"}));
    // The button stands in the field, at its trailing end, on its middle line.
    EXPECT_EQ(button->superview(), owned);
    field.setFrame({0, 0, 300, 48});
    field.layoutIfNeeded();
    EXPECT_DOUBLE_EQ(button->frame().x() + button->frame().width(), 300 - VizDS::ui::VizTextField::trailingInset);
    EXPECT_DOUBLE_EQ(button->frame().y() + button->frame().height() / 2, 24);
}

}  // namespace
}  // namespace components_text_field_test
