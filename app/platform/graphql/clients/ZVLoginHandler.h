// ZVLoginHandler.h — the last step of a sign-in: the consultant becomes the current user, and
// once her services are configured the login is recorded and announced.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Zadovov {

// The current-user configurator of the sign-in area: two process-wide result handlers and the
// configuration of the signed-in consultant, which ends by calling one of them.
class CurrentUserConfiguratorType {
public:
    virtual ~CurrentUserConfiguratorType() = default;
    virtual void setHandlers(std::function<void(const std::string& failure)> onFailure, std::function<void()> onSuccess) = 0;
    virtual void configure(int64_t userCode) = 0;
};

class ZVLoginHandler {
public:
    static constexpr std::string_view userIdLoggedKey = "userIdLogged";
    static constexpr std::string_view userDidLoginNotification = "userDidLogin";

    // Configures the consultant of code `userCode`. Only when the configuration succeeded is her
    // code stored under "userIdLogged" and "userDidLogin" posted; the completion then gets no
    // text, otherwise the configurator's failure text. A later login replaces the handlers.
    static void handleLogin(int64_t userCode, const std::shared_ptr<CurrentUserConfiguratorType>& configurator,
                            std::function<void(const std::optional<std::string>&)> completion);
};

}  // namespace Zadovov
