// HomeNavigationController.cpp — the home tab's app bar, its buttons and the unread badge.
#include <Hovera/HomeNavigationController.h>

#include <algorithm>

namespace Hovera {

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
    if (!root->navigationItem().titleView) {
        VizDS::ui::configureAppBarContent(*root, VizDS::ui::AppBarContentType::ofImage(std::string(VizDS::ui::horizontalLogoImage)));
    }
}

void HomeNavigationController::configureNavigationItems(const std::vector<HomeNavigationItem>& items) {
    auto stack = viewControllers();
    if (stack.empty()) return;
    std::weak_ptr<HomeNavigationController> weak = std::static_pointer_cast<HomeNavigationController>(shared_from_this());
    std::vector<std::shared_ptr<sdk::BarButtonItem>> buttons;
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (it->type == HomeItem::notifications) {
            notificationsBarButtonItem_ = std::make_shared<VizDS::ui::IconBarButtonItem>(
                VizDSIcons::getIcon("outlined-alert-notification"), [weak] {
                    if (auto self = weak.lock()) self->notificationsBarButtonItemHandler();
                });
            notificationsBarButtonItem_->accessibilityIdentifier = "notificationsBarButtonItem";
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
    if (notificationsBarButtonItem_) notificationsBarButtonItem_->setBadgeValue(count);
}

std::shared_ptr<HomeNavigationController> homeNavigationController(const sdk::ViewController& screen) {
    return std::dynamic_pointer_cast<HomeNavigationController>(screen.navigationController());
}

}  // namespace Hovera
