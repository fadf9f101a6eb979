// ZVSessionActions.h — what the UI kit's screens ask of the signed-in session (impersonation,
// logout, the session-expired path); the authentication area supplies the implementation.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Zadovov {

// The buttons of the logout confirmation, told apart from a menu entry of the same text beneath
// the sheet.
namespace LogoutIdentifiers {
inline constexpr std::string_view confirm = "logout.confirm";
inline constexpr std::string_view cancel = "logout.cancel";
}  // namespace LogoutIdentifiers

class ZVSessionActions {
public:
    virtual ~ZVSessionActions() = default;
    // Whether the signed-in user is a leader allowed to act as one of her consultants.
    virtual bool canImpersonate() const = 0;
    // Looks the consultant up and, only when she is found, switches the stored credentials to her
    // and shows the home screen; `completion` (main queue) tells whether it succeeded. Nothing
    // stored changes on failure.
    virtual void impersonate(std::int64_t code, std::function<void(bool succeeded)> completion) = 0;
    // Ends the session: clears the impersonation flag, logs out and returns to the login state.
    virtual void logout() = 0;

    // The process-wide implementation (none until the authentication area installs one).
    static std::shared_ptr<ZVSessionActions> shared();
    static void setShared(std::shared_ptr<ZVSessionActions> actions);
};

// Where the screens report what is shown: a tagged screen view, or the class of an untagged one;
// and what is done there: an event of the analytics coordinator.
class ZVScreenTracking {
public:
    virtual ~ZVScreenTracking() = default;
    virtual void trackScreen(const std::string& tag) = 0;
    virtual void pushScreen(const std::string& screenClass) = 0;
    // An event with its category, action and label (an empty label is sent as such), without a
    // value or custom dimensions of its own.
    virtual void sendEvent(const std::string& /*category*/, const std::string& /*action*/, const std::string& /*label*/) {}

    static std::shared_ptr<ZVScreenTracking> shared();
    static void setShared(std::shared_ptr<ZVScreenTracking> tracking);
};

}  // namespace Zadovov
