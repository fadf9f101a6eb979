// LayoutExtensionsTest.cpp — anchoring, pinning, the equivalent frame, moving with constraints,
// descendant search, nib names, the notification centre behind its interface and the room a
// screen's content has above its tab bar.
#include <gtest/gtest.h>

#include <sdk/ui/Label.h>
#include <sdk/ui/Navigation.h>

#include "platform/uikit/LayoutExtensions.h"
#include "ViewTestSupport.h"

namespace Zadovov::layout_extensions_test {
namespace {

using sdk::LayoutAttribute;

// Builds small view trees, applies the layout helpers and reads back the constraints, frames or
// search results. Most expectations concern the constants and the two items of a constraint, since
// the sign of a constant depends on which item comes first. The later tests cover helpers that
// touch state shared by the process, namely the nib registry and the default notification centre,
// and then real windows, where the layout has to run before anything is measured.
TEST(LayoutExtensions, AnchorFillAndPin) {
    auto parent = std::make_shared<sdk::View>(sdk::Rect{0, 0, 300, 200});
    auto child = std::make_shared<sdk::View>();
    parent->addSubview(child);
    anchor(*child, parent->topAnchor(), std::nullopt, parent->bottomAnchor(), std::nullopt, 10, 0, 12, 0, 0, 0);
    EXPECT_FALSE(child->translatesAutoresizingMaskIntoConstraints);
    EXPECT_EQ(test::constantOf(child, LayoutAttribute::top), 10);
    // The bottom padding is stored negated: the child ends at the parent's bottom minus 12, so at
    // 200 - 12 = 188.
    EXPECT_EQ(test::constantOf(child, LayoutAttribute::bottom), -12);
    // A size of 0 means no size constraint, not a width of zero.
    EXPECT_FALSE(test::constantOf(child, LayoutAttribute::width).has_value());
    auto sized = std::make_shared<sdk::View>();
    // Any size other than 0 makes a constraint, even a negative one: -5 is passed on as it is.
    anchor(*sized, std::nullopt, std::nullopt, std::nullopt, std::nullopt, 0, 0, 0, 0, -5, 0);
    EXPECT_EQ(test::constantOf(sized, LayoutAttribute::width), -5);
    auto lonely = std::make_shared<sdk::View>();
    // Without a superview there is nothing to pin to: the autoresizing flag is still turned off,
    // but no constraint is added.
    fillSuperview(*lonely);
    EXPECT_FALSE(lonely->translatesAutoresizingMaskIntoConstraints);
    EXPECT_TRUE(lonely->constraints().empty());

    auto pinned = std::make_shared<sdk::View>();
    parent->addSubview(pinned);
    viewPositioning::pin(*pinned, *parent, false, {8, 8, 8, 8});
    EXPECT_EQ(test::constantOf(pinned, LayoutAttribute::top, test::item(parent)), 8);
    // Here the parent is the first item, parent bottom = pinned bottom + 8, which keeps the
    // constant positive. With the items swapped it would be -8.
    EXPECT_EQ(test::constantOf(parent, LayoutAttribute::bottom, test::item(pinned)), 8);
}

TEST(LayoutExtensions, FrameInAContainerUsesOnlyItsSize) {
    sdk::View container(sdk::Rect{50, 50, 300, 200});
    // Gives the bounds an origin of their own, so that neither (50, 50) nor (10, 10) may show up
    // in the result.
    container.setBounds({10, 10, 300, 200});
    // The insets run top, left, bottom, right: x = 4, y = 8, width 300 - 4 - 4 = 292, height 200 -
    // 8 - 8 = 184.
    EXPECT_EQ(viewPositioning::frame(container, false, {8, 4, 8, 4}), (sdk::Rect{4, 8, 292, 184}));
}

TEST(LayoutExtensions, MovingKeepsTheConstraintsToTheSuperview) {
    auto oldParent = std::make_shared<sdk::View>(sdk::Rect{0, 0, 100, 100});
    auto newParent = std::make_shared<sdk::View>(sdk::Rect{0, 0, 100, 100});
    auto child = std::make_shared<sdk::View>();
    oldParent->addSubview(child);
    child->topAnchor().constraintEqualTo(oldParent->topAnchor(), 7)->setActive(true);
    moveToSuperview(child, newParent);
    EXPECT_EQ(child->superview(), newParent);
    EXPECT_EQ(test::constantOf(child, LayoutAttribute::top, test::item(newParent)), 7);
    // The old constraint must be gone too, or the child would stay tied to a view outside its new
    // tree.
    EXPECT_FALSE(test::constantOf(child, LayoutAttribute::top, test::item(oldParent)).has_value());
}

TEST(LayoutExtensions, CopiesGiveTheOldItemAndTopOrBottomGuidesWayAndKeepOtherGuides) {
    auto oldParent = std::make_shared<sdk::View>(sdk::Rect{0, 0, 100, 100});
    auto newParent = std::make_shared<sdk::View>(sdk::Rect{0, 0, 100, 100});
    auto child = std::make_shared<sdk::View>();
    oldParent->addSubview(child);
    // The guide counts as belonging to the old parent through its owning view.
    auto topGuide = std::make_shared<sdk::LayoutSupport>("topLayoutGuide");
    topGuide->setOwningView(oldParent);
    auto safeArea = oldParent->safeAreaLayoutGuide();
    // One case for each rule: a top guide as second item, a safe area guide as second item, and
    // the old parent as first item.
    const std::vector<std::shared_ptr<sdk::Constraint>> constraints{
        child->topAnchor().constraintEqualTo(topGuide->bottomAnchor(), 7),
        child->leadingAnchor().constraintEqualTo(safeArea->leadingAnchor(), 3),
        oldParent->trailingAnchor().constraintEqualTo(child->trailingAnchor(), 2)};
    // The copies come back in the order of the input, which the index checks below rely on.
    const auto copies = retarget(*oldParent, constraints, newParent);
    ASSERT_EQ(copies.size(), 3u);
    // The guide is replaced by the new parent itself, not by a guide of the new parent.
    EXPECT_EQ(copies[0]->secondItem(), test::item(newParent));
    EXPECT_EQ(copies[0]->constant, 7);
    // Still the old parent's safe area: this kind of guide is left as it was.
    EXPECT_EQ(copies[1]->secondItem(), std::static_pointer_cast<sdk::LayoutItem>(safeArea));
    EXPECT_EQ(copies[2]->firstItem(), test::item(newParent));
    EXPECT_EQ(copies[2]->secondItem(), test::item(child));
    EXPECT_TRUE(retarget(*oldParent, {}, newParent).empty());
}

TEST(LayoutExtensions, DescendantSearchLevelByLevel) {
    auto root = std::make_shared<sdk::View>();
    auto a = std::make_shared<sdk::Label>();
    auto box = std::make_shared<sdk::View>();
    auto inner = std::make_shared<sdk::Label>();
    auto b = std::make_shared<sdk::Label>();
    root->addSubview(a);
    root->addSubview(box);
    box->addSubview(inner);
    root->addSubview(b);
    auto labels = subviewsMatching(*root, [](const sdk::View& v) { return dynamic_cast<const sdk::Label*>(&v) != nullptr; });
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[0], a);
    EXPECT_EQ(labels[1], b);
    // The nested label comes after both direct children. A depth-first walk would give a, inner, b
    // instead.
    EXPECT_EQ(labels[2], inner);
}

class CardView final : public sdk::View {};

TEST(NibLoadable, NamedAfterTheClassAndTypedOnLoad) {
    EXPECT_EQ(nibName<CardView>(), "CardView");
    // Registers an object of another class under the right name: loading must give null, not a
    // label passed off as a card.
    sdk::Nib::registerFactory("CardView", [] { return std::make_shared<sdk::Label>(); });
    EXPECT_EQ(loadFromNib<CardView>(), nullptr);
    sdk::Nib::registerFactory("CardView", [] { return std::make_shared<CardView>(); });
    EXPECT_NE(loadFromNib<CardView>(), nullptr);
}

TEST(NotificationCenterProtocol, AddedThenRemovedLeavesNoObserver) {
    DefaultNotificationCenter center;
    // The default centre is shared by the whole process, so the count is compared with its earlier
    // value and not with 0.
    const auto before = sdk::NotificationCenter::defaultCenter().observerCount();
    int seen = 0;
    int token = 0;
    // The token's address identifies the observer; its value plays no part. Removal has to pass
    // the same address.
    center.addObserver(&token, [&](const sdk::Notification&) { ++seen; }, std::string(NotificationName::userDidLogin), nullptr);
    // Posted straight to the default centre, which shows that the wrapper registers there and
    // keeps no list of its own.
    sdk::NotificationCenter::defaultCenter().post(std::string(NotificationName::userDidLogin));
    EXPECT_EQ(seen, 1);
    center.removeObserver(&token);
    EXPECT_EQ(sdk::NotificationCenter::defaultCenter().observerCount(), before);
}

TEST(LayoutExtensions, TheContentEndsAtTheSafeAreaOrAboveAShownTabBar) {
    // A screen of its own window: no tab bar, the content spans the safe area.
    auto alone = std::make_shared<sdk::ViewController>();
    auto aloneWindow = test::showInWindow(alone);
    aloneWindow->layoutIfNeeded();
    const auto view = alone->view();
    const double safeBottom = view->bounds().height() - view->safeAreaInsets().bottom;
    EXPECT_FALSE(shownTabBarTop(*alone));
    EXPECT_DOUBLE_EQ(contentBottom(*alone), safeBottom);
    const auto frame = contentFrame(*alone);
    EXPECT_DOUBLE_EQ(frame.x(), 0);
    EXPECT_DOUBLE_EQ(frame.y(), view->safeAreaInsets().top);
    EXPECT_DOUBLE_EQ(frame.width(), view->bounds().width());
    EXPECT_DOUBLE_EQ(frame.maxY(), safeBottom);

    // A tab of a tab bar controller: the content ends where the shown bar begins.
    auto tabs = std::make_shared<sdk::TabBarController>();
    auto tab = std::make_shared<sdk::ViewController>();
    tabs->setViewControllers({tab});
    auto window = test::showInWindow(tabs);
    window->layoutIfNeeded();
    const auto bar = tabs->tabBar();
    ASSERT_TRUE(bar);
    // The bar lives in the controller's view, so its top is converted into the tab's coordinates
    // before it is compared.
    const double barTop = bar->convert(bar->bounds(), tab->view()).minY();
    ASSERT_TRUE(shownTabBarTop(*tab));
    EXPECT_DOUBLE_EQ(*shownTabBarTop(*tab), barTop);
    // At most the bar's top, not equal to it, as the safe area may end higher.
    EXPECT_LE(contentBottom(*tab), barTop);
    EXPECT_LE(contentFrame(*tab).maxY(), barTop);

    // A hidden bar takes no room: the safe area's bottom again.
    bar->setHidden(true);
    EXPECT_FALSE(shownTabBarTop(*tab));
    EXPECT_DOUBLE_EQ(contentBottom(*tab), tab->view()->bounds().height() - tab->view()->safeAreaInsets().bottom);
}

}  // namespace
}  // namespace Zadovov::layout_extensions_test
