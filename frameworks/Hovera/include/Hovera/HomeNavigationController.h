// HomeNavigationController.h — the home tab's navigation controller: app bar with the logo,
// the calendar and notification buttons and the unread badge.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <sdk/ui/Navigation.h>

#include <VizDS/Components.h>

namespace Hovera {

enum class HomeItem { calendar = 0, notifications = 1 };
std::optional<HomeItem> homeItemFromRawValue(int raw);

class HomeNavigationItem {
public:
    HomeNavigationItem(HomeItem type, std::function<void()> action) : type(type), action(std::move(action)) {}
    HomeItem type;
    std::function<void()> action;
};

class HomeNavigationController : public sdk::NavigationController {
public:
    using sdk::NavigationController::NavigationController;

    virtual void configureNavigationItems(const std::vector<HomeNavigationItem>& items);
    virtual void configureNotificationsBadge(int count);
    void viewWillAppear(bool animated) override;

    void calendarBarButtonItemHandler() {
        if (calendarCompletion_) calendarCompletion_();
    }
    void notificationsBarButtonItemHandler() {
        if (notificationsCompletion_) notificationsCompletion_();
    }
    const std::shared_ptr<VizDS::ui::IconBarButtonItem>& notificationsBarButtonItem() const { return notificationsBarButtonItem_; }

private:
    std::shared_ptr<VizDS::ui::IconBarButtonItem> notificationsBarButtonItem_;
    std::function<void()> calendarCompletion_;
    std::function<void()> notificationsCompletion_;
};

// Screens that live in the home tab reach its navigation controller through it.
class HomeViewControllerType {
public:
    virtual ~HomeViewControllerType() = default;
};
// The screen's navigation controller when it is a HomeNavigationController.
std::shared_ptr<HomeNavigationController> homeNavigationController(const sdk::ViewController& screen);

}  // namespace Hovera
