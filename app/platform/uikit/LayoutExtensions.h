// LayoutExtensions.h — constraint shortcuts (anchor, fill, pin, the equivalent frame), moving a
// view with its constraints, descendant search, the room a screen's content has above its tab bar; nib loading by class name; the log-in and
// log-out notification names and the notification centre behind an interface.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <VizCommon/Reusable.h>
#include <sdk/foundation/NotificationCenter.h>
#include <sdk/ui/Storyboard.h>
#include <sdk/ui/View.h>
#include <sdk/ui/ViewController.h>

namespace Zadovov {

void anchor(sdk::View& view, std::optional<sdk::LayoutAnchor> top, std::optional<sdk::LayoutAnchor> leading,
            std::optional<sdk::LayoutAnchor> bottom, std::optional<sdk::LayoutAnchor> trailing, double paddingTop = 0,
            double paddingLeft = 0, double paddingBottom = 0, double paddingRight = 0, double width = 0,
            double height = 0);
void fillSuperview(sdk::View& view);

enum class ViewPositioning { back, front };
namespace viewPositioning {
void pin(sdk::View& view, sdk::View& in, bool safeArea, sdk::EdgeInsets insets);
sdk::Rect frame(const sdk::View& in, bool safeArea, sdk::EdgeInsets insets);
}  // namespace viewPositioning

// This view's constraints that name `other` as an item (optionally removing them).
std::vector<std::shared_ptr<sdk::Constraint>> constraintsReferencing(const sdk::View& view, const sdk::View& other);
std::vector<std::shared_ptr<sdk::Constraint>> removeConstraintsReferencing(sdk::View& view, const sdk::View& other);
// Copies with `view` (and top or bottom layout guides) replaced by `to`; nothing is added or removed.
std::vector<std::shared_ptr<sdk::Constraint>> retarget(sdk::View& view,
                                                       const std::vector<std::shared_ptr<sdk::Constraint>>& constraints,
                                                       const std::shared_ptr<sdk::View>& to);
// Moves the view under `newSuperview`, carrying the constraints that tied it to the old one.
void moveToSuperview(const std::shared_ptr<sdk::View>& view, const std::shared_ptr<sdk::View>& newSuperview);
// Every descendant the predicate accepts: each level's matches before those inside them.
std::vector<std::shared_ptr<sdk::View>> subviewsMatching(const sdk::View& view,
                                                         const std::function<bool(const sdk::View&)>& matching);

// The top of the screen's tab bar in the screen's own view, when the screen stands in a tab bar
// controller whose bar is shown; nothing otherwise.
std::optional<double> shownTabBarTop(sdk::ViewController& screen);
// Where the screen's content ends: the bottom of its safe area, or the top of a shown tab bar
// that stands higher.
double contentBottom(sdk::ViewController& screen);
// The whole width from the top of the safe area down to `contentBottom` (never a negative height).
sdk::Rect contentFrame(sdk::ViewController& screen);

// Views with an interface file of their own, named after their class.
template <class T>
std::string nibName() {
    return VizCommon::unqualifiedTypeName(typeid(T));
}
template <class T>
std::shared_ptr<T> loadFromNib() {
    return sdk::Nib::instantiate<T>(nibName<T>());
}

namespace NotificationName {
inline constexpr std::string_view userDidLogin = "userDidLogin";
inline constexpr std::string_view userDidLogout = "userDidLogout";
}  // namespace NotificationName

// The notification centre as the coordinators hold it.
class NotificationCenterProtocol {
public:
    virtual ~NotificationCenterProtocol() = default;
    virtual void removeObserver(const void* observer) = 0;
    virtual void addObserver(const void* observer, std::function<void(const sdk::Notification&)> selector,
                             std::optional<std::string> name, const void* object) = 0;
};

// The default centre behind the protocol.
class DefaultNotificationCenter final : public NotificationCenterProtocol {
public:
    void removeObserver(const void* observer) override { sdk::NotificationCenter::defaultCenter().removeObserver(observer); }
    void addObserver(const void* observer, std::function<void(const sdk::Notification&)> selector,
                     std::optional<std::string> name, const void* object) override {
        sdk::NotificationCenter::defaultCenter().addObserver(observer, name.value_or(""), std::move(selector), object);
    }
};

}  // namespace Zadovov
