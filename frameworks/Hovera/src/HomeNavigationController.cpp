// HomeNavigationController.cpp — the home tab's app bar, its buttons and the unread badge.
#include <Hovera/HomeNavigationController.h>

#include <algorithm>
#include <string>

#include <VizDS/Feedback.h>

namespace Hovera {

namespace zv_home_navigation_controller {
namespace {

// The bell drawn from its glyph, which taps its bar item; the badge goes over its corner.
std::shared_ptr<VizDS::ui::VizIconButton> bellButton(const std::string& glyph, const std::shared_ptr<sdk::BarButtonItem>& item) {
    auto button = std::make_shared<VizDS::ui::VizIconButton>(VizDS::ui::VizIconButton::Style::standardDefault, 0);
    button->configure(glyph);
    // The bar item owns this button as its customView, so a strong reference back to the item
    // would keep both alive for good.
    std::weak_ptr<sdk::BarButtonItem> weak = item;
    // A tap on the bell is passed to the bar item, so it takes the same path as a tap on the item:
    // its closure, then notificationsBarButtonItemHandler(), then the stored completion.
    button->configure([weak] {
        if (auto i = weak.lock()) i->tap();
    });
    button->accessibilityIdentifier = "notificationsBarButtonItem";
    button->accessibilityLabel = "outlined-alert-notification";
    button->isAccessibilityElement = true;
    const double side = VizDS::VizIconButton::side(0);
    button->setFrame(sdk::Rect(0, 0, side, side));
    return button;
}

}  // namespace
}  // namespace zv_home_navigation_controller

// Numbers other than 0 and 1 give no item; 2, for example, returns std::nullopt.
std::optional<HomeItem> homeItemFromRawValue(int raw) {
    if (raw == 0) return HomeItem::calendar;
    if (raw == 1) return HomeItem::notifications;
    return std::nullopt;
}

void HomeNavigationController::viewWillAppear(bool animated) {
    sdk::NavigationController::viewWillAppear(animated);
    VizDS::ui::configureAppBar(*this, VizDS::AppBarColor::primary, VizDS::ui::AppBarContentType::ofText(""));
    VizDS::ui::configureAppBarElevation(*this, true);
    auto stack = viewControllers();
    if (stack.empty()) return;
    auto root = stack.front();
    // This runs on every appearance, so the logo is set only while the root screen has no title
    // view; a view the screen has set itself is kept.
    if (!root->navigationItem().titleView) {
        VizDS::ui::configureAppBarContent(*root, VizDS::ui::AppBarContentType::ofImage(std::string(VizDS::ui::horizontalLogoImage)));
    }
}

void HomeNavigationController::configureNavigationItems(const std::vector<HomeNavigationItem>& items) {
    auto stack = viewControllers();
    // The buttons belong to the root screen, so without one nothing is set and the actions are not
    // stored either. The root has to be in place before this call.
    if (stack.empty()) return;
    // The closures hold the controller weakly, because it owns the root screen that carries these
    // buttons. shared_from_this() requires the controller to be held by a shared_ptr already.
    std::weak_ptr<HomeNavigationController> weak = std::static_pointer_cast<HomeNavigationController>(shared_from_this());
    std::vector<std::shared_ptr<sdk::BarButtonItem>> buttons;
    // Walks the items backwards: calendar, notifications becomes the button list notifications,
    // calendar. There is one stored action per kind, so if a kind appears twice, the action of the
    // earlier item is the one that stays.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (it->type == HomeItem::notifications) {
            const auto glyph = VizDSIcons::getIcon("outlined-alert-notification");
            // Each call makes a new bar item, so a badge set earlier is not carried over and has
            // to be configured again.
            notificationsBarButtonItem_ = std::make_shared<VizDS::ui::IconBarButtonItem>(glyph, [weak] {
                if (auto self = weak.lock()) self->notificationsBarButtonItemHandler();
            });
            notificationsBarButtonItem_->accessibilityIdentifier = "notificationsBarButtonItem";
            notificationsBarButtonItem_->customView = zv_home_navigation_controller::bellButton(glyph, notificationsBarButtonItem_);
            notificationsCompletion_ = it->action;
            buttons.push_back(notificationsBarButtonItem_);
        } else {
            calendarCompletion_ = it->action;
            auto calendar = std::make_shared<VizDS::ui::IconBarButtonItem>(VizDSIcons::getIcon("outlined-action-calendar"), [weak] {
                if (auto self = weak.lock()) self->calendarBarButtonItemHandler();
            });
            calendar->accessibilityIdentifier = "calendarBarButtonItem";
            buttons.push_back(calendar);
        }
    }
    VizDS::ui::configureButtons(*stack.front(), std::move(buttons));
}

void HomeNavigationController::configureNotificationsBadge(int count) {
    // Without a notifications item the count is dropped, not remembered, so the navigation items
    // must be configured first.
    if (!notificationsBarButtonItem_) return;
    notificationsBarButtonItem_->setBadgeValue(count);
    // The design system's number badge over the bell's corner; it hides itself at zero.
    if (auto bell = std::dynamic_pointer_cast<VizDS::ui::VizIconButton>(notificationsBarButtonItem_->customView)) {
        // A fresh badge is made for each count and handed to the bell.
        auto badge = VizDS::ui::VizBadge::make(VizDS::ui::VizBadge::Style::number, 0, VizDS::AvailableTheme::onPrimary);
        badge->configure(count);
        badge->accessibilityIdentifier = "notificationsBadge";
        bell->configureBadge(badge);
    }
}

std::shared_ptr<HomeNavigationController> homeNavigationController(const sdk::ViewController& screen) {
    // The result is null both for a screen outside any navigation controller and for one inside a
    // controller of another type.
    return std::dynamic_pointer_cast<HomeNavigationController>(screen.navigationController());
}

}  // namespace Hovera
