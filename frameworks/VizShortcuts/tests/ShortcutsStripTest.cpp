// ShortcutsStripTest.cpp — the strip and the chooser driven like a user: taps, choices, saves.
#include <VizShortcuts/VizShortcuts.h>

#include <gtest/gtest.h>

#include <sdk/foundation/Bundle.h>
#include <sdk/foundation/UserDefaults.h>
#include <VizCommon/Localization.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/TextMeasurement.h>

#include "SelectShortcutsViewController.h"
#include "ShortcutsStrip.h"
#include "ShortcutsTestSupport.h"

namespace shortcuts_strip_test {

using namespace VizShortcuts;
using ShortcutsTest::shortcut;

namespace {

// Drives the strip and its chooser through a navigation controller, with taps on the real views.
// make() builds the strip with ShortcutsFactory, sets it as the navigation root and lays it out;
// after that cell(), shownIds() and chooser() read the state a user would see. Favourites have to
// be stored before make(), because the strip picks them up while loading. The delegate and tracker
// belong to the fixture and keep collecting across several make() calls. Closing a screen or
// dialog is followed by draining the main queue, so that the next step sees the finished result.
class StripTest : public ::testing::Test {
protected:
    // Tests may ignore the returned strip: the fixture's navigation controller keeps the screen
    // alive, and the screen keeps its presenter.
    std::shared_ptr<VizShortcutsProtocol> make(std::vector<ShortcutGroupModel> groups,
                                               ShortcutProfileType type = ShortcutProfileType::regular,
                                               ShortcutsFactory::ShortcutsType kind = ShortcutsFactory::ShortcutsType::appZk) {
        ShortcutsFactory factory(delegate, kind, std::move(groups), type, tracker);
        auto strip = factory.create();
        navigation = std::make_shared<sdk::NavigationController>(strip->viewController());
        navigation->loadViewIfNeeded();
        screen()->loadViewIfNeeded();
        // The width leaves ample room for eight 56-point items, so cell() can reach every one of
        // them. The height of 120 is what gives items their 88 points.
        screen()->view()->setFrame({0, 0, 1200, 120});
        screen()->view()->layoutIfNeeded();
        return strip;
    }
    // Takes the bottom of the navigation stack, not the top, so it still finds the strip while a
    // chooser lies over it. The static cast relies on make() having put the strip there.
    std::shared_ptr<ShortcutsViewController> screen() {
        return std::static_pointer_cast<ShortcutsViewController>(navigation->viewControllers().front());
    }
    std::vector<std::string> shownIds() {
        std::vector<std::string> ids;
        for (const auto& s : screen()->shortcuts()) ids.push_back(s.id);
        return ids;
    }
    // Lays the collection out first, so that cells exist for the newest list. The result is null
    // if there is no cell of this type at that position.
    std::shared_ptr<ShortcutCollectionViewCell> cell(int item) {
        auto c = screen()->collectionView();
        c->layoutIfNeeded();
        return std::dynamic_pointer_cast<ShortcutCollectionViewCell>(c->cellForItem({0, item}));
    }
    // Replaces the whole stored list of that profile type; it does not append.
    void store(std::vector<ShortcutModel> list, ShortcutProfileType type = ShortcutProfileType::regular) {
        UserDefaultsDataSource(sdk::UserDefaults::standard()).updateShortcuts(list, type);
    }
    // Null while the strip itself is on top, which lets a test assert that a tap really opened the
    // chooser.
    std::shared_ptr<SelectShortcutsViewController> chooser() {
        return std::dynamic_pointer_cast<SelectShortcutsViewController>(navigation->topViewController());
    }

    std::shared_ptr<ShortcutsTest::RecordingDelegate> delegate = std::make_shared<ShortcutsTest::RecordingDelegate>();
    std::shared_ptr<ShortcutsTest::RecordingTracker> tracker = std::make_shared<ShortcutsTest::RecordingTracker>();
    std::shared_ptr<sdk::NavigationController> navigation;
};

// The fixed id is enough here, as each list built in these tests holds at most one group.
ShortcutGroupModel group(std::vector<ShortcutModel> shortcuts, std::string title = "Grupo") {
    return ShortcutGroupModel{"g", std::move(title), std::move(shortcuts)};
}

}  // namespace

TEST_F(StripTest, WithNothingStoredShowsOnlyTheEditShortcutWhichOpensAnEmptyChooser) {
    // Both kinds of strip must behave alike, so the same steps run for each.
    for (auto kind : {ShortcutsFactory::ShortcutsType::appZk, ShortcutsFactory::ShortcutsType::zadovov}) {
        make({group({shortcut("a")})}, ShortcutProfileType::regular, kind);
        // The group offers "a", but a shortcut on offer is not a favourite until it has been
        // stored.
        EXPECT_EQ(shownIds(), std::vector<std::string>{"editShortcut"});
        auto edit = cell(0);
        ASSERT_TRUE(edit);
        EXPECT_EQ(edit->shortcutView()->iconView->tintColor(), VizDS::VizColors::onSecondary());
        EXPECT_TRUE(sdk::finder::tap(edit->shortcutView()));
        ASSERT_TRUE(chooser());
        EXPECT_TRUE(chooser()->selectedShortcuts().empty());
    }
    // One tap on the edit shortcut for each kind: two rounds with one shared tracker give two
    // events.
    ASSERT_EQ(tracker->events.size(), 2u);
    EXPECT_EQ(tracker->events[0].params["action"], "click");
    EXPECT_EQ(tracker->events[0].params["content_type"], "menu");
}

// A chooser lists the groups the strip held when its edit shortcut was tapped; groups the menu
// hands over later reach the next chooser.
TEST_F(StripTest, AChooserListsTheGroupsOfItsOpeningAndTheNextOneTheNewerGroups) {
    auto strip = make({});
    EXPECT_TRUE(sdk::finder::tap(cell(0)->shortcutView()));
    auto first = chooser();
    ASSERT_TRUE(first);
    first->loadViewIfNeeded();
    // Arrives while the first chooser is open, which must keep the empty list it was opened with.
    strip->updateSelectionItemsAction()({group({shortcut("a"), shortcut("b")}, "Mi negocio")});
    EXPECT_EQ(first->numberOfSections(*first->shortcutsTableView), 0);
    // The pop has to finish before the strip is tapped again, or chooser() could still return the
    // first screen.
    sdk::finder::tap(sdk::finder::findByIdentifier(first->view(), "backButton"));
    sdk::test::drainMainQueue();
    EXPECT_TRUE(sdk::finder::tap(cell(0)->shortcutView()));
    auto second = chooser();
    ASSERT_TRUE(second);
    // Holding on to the first chooser also keeps its address from being reused, so this comparison
    // is reliable.
    ASSERT_NE(second, first);
    second->loadViewIfNeeded();
    ASSERT_EQ(second->numberOfSections(*second->shortcutsTableView), 1);
    EXPECT_EQ(second->numberOfRowsInSection(*second->shortcutsTableView, 0), 2);
}

TEST_F(StripTest, RefreshesStoredFavouritesFromTheGroupsWithoutRewritingTheStore) {
    store({shortcut("a"), shortcut("b"), shortcut("c")});
    auto strip = make({group({shortcut("a"), shortcut("c", "New C")})});
    // "b" is stored but no group offers it, so it is hidden. "c" stays in its stored place and
    // takes the title from the group.
    EXPECT_EQ(shownIds(), (std::vector<std::string>{"a", "c", "editShortcut"}));
    EXPECT_EQ(screen()->shortcuts()[1].title, "New C");
    // Hiding "b" must not delete it: all three remain stored, which is why it can return further
    // down.
    EXPECT_EQ(UserDefaultsDataSource(sdk::UserDefaults::standard()).getFavoriteShortcuts(ShortcutProfileType::regular)->size(), 3u);
    // Without groups no favourite can be matched, and just the edit shortcut is left.
    strip->updateSelectionItemsAction()({});
    EXPECT_EQ(shownIds(), std::vector<std::string>{"editShortcut"});
    // Now "b" is the one on offer, and it comes back from the stored list.
    strip->updateSelectionItemsAction()({group({shortcut("b")})});
    EXPECT_EQ(shownIds(), (std::vector<std::string>{"b", "editShortcut"}));
}

TEST_F(StripTest, TapsReachTheDelegateWithEventsAndDisabledOnesDoNothing) {
    // Both are stored as enabled and titled by their ids; the group passed to make() supplies the
    // titles and the disabled flag that count.
    store({shortcut("a"), shortcut("d")});
    make({group({shortcut("a", "Alpha"), shortcut("d", "Delta", true)})});
    EXPECT_EQ(cell(1)->shortcutView()->iconView->tintColor(), VizDS::VizColors::onPrimary().withAlphaComponent(0.5));
    // A disabled tile still accepts the tap gesture, but neither the delegate nor the tracker may
    // hear of it.
    sdk::finder::tap(cell(1)->shortcutView());
    EXPECT_TRUE(delegate->selected.empty());
    EXPECT_TRUE(tracker->events.empty());
    sdk::finder::tap(cell(0)->shortcutView());
    EXPECT_EQ(delegate->selected, std::vector<std::string>{"a"});
    ASSERT_EQ(tracker->events.size(), 1u);
    EXPECT_EQ(tracker->events[0].name, "select_content");
    // The whole map is compared, so an additional text parameter would fail too. The label is the
    // group's title "Alpha", not the stored title "a".
    EXPECT_EQ(tracker->events[0].params,
              (std::map<std::string, std::string>{{"content_type", "menu"}, {"category", "shortcut"}, {"action", "select"},
                                                  {"label", "Alpha"}, {"impersonated", "false"}}));
}

TEST_F(StripTest, TheOtherProfileTypeShowsItsOwnListAndReportsImpersonation) {
    store({shortcut("a")});
    store({shortcut("s")}, ShortcutProfileType::selfImpersonated);
    auto strip = make({group({shortcut("a"), shortcut("s")})});
    // The strip was built for the regular type. Reloading has to switch both the list shown and
    // the flag sent with later taps.
    strip->reloadShortcutsAction()(ShortcutProfileType::selfImpersonated);
    EXPECT_EQ(shownIds(), (std::vector<std::string>{"s", "editShortcut"}));
    sdk::finder::tap(cell(0)->shortcutView());
    EXPECT_EQ(tracker->events.back().params["impersonated"], "true");
}

TEST_F(StripTest, CellsCountTheShortcutsForAccessibilityAndTakeTheStripHeight) {
    std::vector<ShortcutModel> seven;
    for (int i = 0; i < 7; ++i) seven.push_back(shortcut("s" + std::to_string(i)));
    store(seven);
    make({group(seven)});
    auto c = screen()->collectionView();
    // Seven favourites plus the edit shortcut.
    ASSERT_EQ(c->numberOfItems(0), 8);
    // Positions are spoken from one, and the total includes the edit shortcut, hence 8 and not 7.
    EXPECT_EQ(cell(0)->accessibilityLabel, "s0. Item 1 de 8.");
    // The strip is 120 points high and loses 16 at the top and 16 at the bottom, which leaves 88.
    EXPECT_EQ(screen()->sizeForItemAt(*c, {0, 0}), (sdk::Size{56, 88}));
}

TEST_F(StripTest, TheChooserLimitsTheChoiceToSevenAndSavesInOrder) {
    std::vector<ShortcutModel> all;
    for (int i = 0; i < 9; ++i) all.push_back(shortcut("s" + std::to_string(i)));
    // Stores s0 to s6, which fills the limit and leaves s7 and s8 free to choose.
    store({all.begin(), all.begin() + 7});
    make({group(all, "")});
    // The favourites take items 0 to 6, so item 7 is the edit shortcut.
    sdk::finder::tap(cell(7)->shortcutView());
    auto chooserScreen = chooser();
    ASSERT_TRUE(chooserScreen);
    chooserScreen->loadViewIfNeeded();
    auto root = chooserScreen->view();
    // Tall enough for all nine rows to have cells, so row(8) can be reached without scrolling.
    root->setFrame({0, 0, 375, 2000});
    auto table = chooserScreen->shortcutsTableView;
    table->setFrame({0, 0, 375, 2000});
    table->layoutIfNeeded();
    // Drops the event sent by opening the chooser, leaving just those of the steps below.
    tracker->events.clear();
    EXPECT_EQ(chooserScreen->counterLabel->text(), "7/7");
    // Nothing has changed yet, so there is nothing to save.
    EXPECT_FALSE(chooserScreen->saveButton->isEnabled());
    // Looks the cell up afresh on each call, since a toggle may make the table replace its cells.
    auto row = [&](int r) { return std::dynamic_pointer_cast<SelectShortcutsViewCell>(table->cellForRow({0, r})); };
    EXPECT_EQ(row(0)->toggleShortcutButton->currentTitle(), VizCommon::localized("selectShortcut.remove", sdk::Bundle::forModule("VizShortcuts")));

    // An eighth: the limit dialog, nothing added, a "remove" toggle event, save enabled.
    EXPECT_TRUE(row(8)->toggleShortcutButton->tap());
    EXPECT_TRUE(std::dynamic_pointer_cast<VizDS::ui::VizDialogController>(navigation->presentedViewController()));
    EXPECT_EQ(chooserScreen->counterLabel->text(), "7/7");
    EXPECT_EQ(tracker->events.back().params["action"], "remove");
    EXPECT_TRUE(chooserScreen->saveButton->isEnabled());
    // The dialog has to be gone before the toggles are used again.
    navigation->presentedViewController()->dismiss(false);
    sdk::test::drainMainQueue();

    // Remove one, add the eighth: it goes to the end.
    row(0)->toggleShortcutButton->tap();
    row(8)->toggleShortcutButton->tap();
    EXPECT_EQ(tracker->events.back().params["action"], "add");
    EXPECT_EQ(chooserScreen->selectedShortcuts().back().id, "s8");
    // Only events sent by saving may be counted below.
    tracker->events.clear();
    EXPECT_TRUE(sdk::finder::tap(chooserScreen->saveButton));
    sdk::test::drainMainQueue();
    // The remaining favourites keep their order, s0 is gone, and s8 stands last before the edit
    // shortcut.
    EXPECT_EQ(shownIds(), (std::vector<std::string>{"s1", "s2", "s3", "s4", "s5", "s6", "s8", "editShortcut"}));
    // Saving sends one event per favourite and none for the edit shortcut: seven, not eight.
    ASSERT_EQ(tracker->events.size(), 7u);
    EXPECT_EQ(tracker->events[0].params["action"], "save - s1");
    // The label is the position counted from zero, so the seventh favourite reports "6".
    EXPECT_EQ(tracker->events[6].params["label"], "6");
    EXPECT_EQ(navigation->topViewController(), screen());
    // Reads the preferences directly, to prove that the choice was stored and not merely shown.
    EXPECT_EQ(UserDefaultsDataSource(sdk::UserDefaults::standard()).getFavoriteShortcuts(ShortcutProfileType::regular)->back().id, "s8");
}

TEST_F(StripTest, TheEmptyStateDialogShowsUntilConfirmedOnceAndBackSavesNothing) {
    make({group({shortcut("a")}, "")});
    // The first opening closes the dialog without confirming it, so the second must show it again.
    // Confirming it there is what silences it for good.
    for (int opening = 0; opening < 2; ++opening) {
        sdk::finder::tap(cell(0)->shortcutView());
        auto chooserScreen = chooser();
        ASSERT_TRUE(chooserScreen);
        chooserScreen->loadViewIfNeeded();
        // Called by hand, because the test has no window that would report the appearance.
        chooserScreen->viewDidAppear(false);
        auto dialog = std::dynamic_pointer_cast<VizDS::ui::VizDialogController>(chooserScreen->presentedViewController());
        ASSERT_TRUE(dialog) << "opening " << opening;
        if (opening == 1) {
            dialog->tapPrimary();
            sdk::test::drainMainQueue();
        } else {
            // Closes the dialog without its primary button, which must not count as a
            // confirmation.
            chooserScreen->dismiss(false);
            sdk::test::drainMainQueue();
        }
        // Clears the opening tap's event, so the check after going back speaks for the back button
        // alone.
        tracker->events.clear();
        sdk::finder::tap(sdk::finder::findByIdentifier(chooserScreen->view(), "backButton"));
        sdk::test::drainMainQueue();
        EXPECT_TRUE(tracker->events.empty());
    }
    EXPECT_TRUE(sdk::UserDefaults::standard().boolean(hideEmptyStateDialogKey));
    // A third opening, after the confirmation, has to stay without a dialog.
    sdk::finder::tap(cell(0)->shortcutView());
    chooser()->loadViewIfNeeded();
    chooser()->viewDidAppear(false);
    EXPECT_FALSE(chooser()->presentedViewController());
    EXPECT_EQ(shownIds(), std::vector<std::string>{"editShortcut"});
}


// Names of any length leave every row's toggle at the same trailing edge, each as wide as its
// own title; the name takes the rest of the row.
TEST_F(StripTest, TheChoosersTogglesStandAtOneEdgeWhateverTheNamesLength) {
    // The three names differ in length, while all three toggles carry the same title because
    // nothing is selected.
    make({group({shortcut("a", "Pedidos"), shortcut("b", "Consulta de stock"), shortcut("c", "Nuevo pedido")}, "")});
    sdk::finder::tap(cell(0)->shortcutView());
    auto chooserScreen = chooser();
    ASSERT_TRUE(chooserScreen);
    chooserScreen->loadViewIfNeeded();
    chooserScreen->view()->setFrame({0, 0, 390, 800});
    auto table = chooserScreen->shortcutsTableView;
    table->setFrame({0, 0, 390, 800});
    table->layoutIfNeeded();
    std::vector<sdk::Rect> toggles, titles;
    for (int r = 0; r < 3; ++r) {
        auto row = std::dynamic_pointer_cast<SelectShortcutsViewCell>(table->cellForRow({0, r}));
        ASSERT_TRUE(row) << r;
        row->layoutIfNeeded();
        toggles.push_back(row->toggleShortcutButton->frame());
        titles.push_back(row->menuItemTitleLabel->frame());
        // The toggle may not be stretched beyond its own title. Half a point is allowed for
        // rounding.
        EXPECT_LE(row->toggleShortcutButton->frame().width(),
                  row->toggleShortcutButton->intrinsicContentSize().width + 0.5) << r;
        // The name needs at least its measured width, or it would be cut short.
        EXPECT_GE(row->menuItemTitleLabel->frame().width(),
                  sdk::TextMeasurement::measure(row->menuItemTitleLabel->text(), row->menuItemTitleLabel->font).width - 0.5) << r;
    }
    // Row 0 is the reference. Equal left and right edges together also mean equal toggle widths.
    for (int r = 1; r < 3; ++r) {
        EXPECT_DOUBLE_EQ(toggles[r].maxX(), toggles[0].maxX()) << r;
        EXPECT_DOUBLE_EQ(toggles[r].x(), toggles[0].x()) << r;
        EXPECT_DOUBLE_EQ(titles[r].x(), titles[0].x()) << r;
    }
}

}  // namespace shortcuts_strip_test

namespace shortcuts_strip_test {
namespace {

// A title wider than the 56-point item ("Indicadores") keeps the strip's font and stays inside
// its item, on at most two lines.
TEST(CustomShortcutView, ATitleWiderThanTheItemKeepsItsFontInsideTheItem) {
    auto view = CustomShortcutView::make();
    view->configureText("Indicadores");
    // The size of one strip item, as the layout yields it for a strip 120 points high.
    view->setFrame({0, 0, 56, 88});
    view->layoutIfNeeded();
    const auto& label = view->label;
    // Guards the premise: if the word fitted into 56 points, the checks below would prove nothing.
    ASSERT_GT(sdk::TextMeasurement::measure("Indicadores", label->font).width, 56);
    EXPECT_EQ(label->font, VizDS::VizFonts::font(11, 0));
    EXPECT_FALSE(label->adjustsFontSizeToFitWidth);
    EXPECT_EQ(label->numberOfLines, 2);
    // The label must stay between 0 and 56 points, with half a point of slack for rounding on
    // either side.
    EXPECT_GE(label->frame().minX(), -0.5);
    EXPECT_LE(label->frame().maxX(), 56.5);
}

}  // namespace
}  // namespace shortcuts_strip_test
