// ZVLoginHandler.cpp — the handlers installed for one sign-in.
#include "platform/graphql/clients/ZVLoginHandler.h"

#include <sdk/foundation/NotificationCenter.h>
#include <sdk/foundation/UserDefaults.h>

namespace Zadovov {

void ZVLoginHandler::handleLogin(int64_t userCode, const std::shared_ptr<CurrentUserConfiguratorType>& configurator,
                                 std::function<void(const std::optional<std::string>&)> completion) {
    if (!configurator) {
        if (completion) completion(std::string("No user configurator"));
        return;
    }
    configurator->setHandlers(
        [completion](const std::string& failure) {
            if (completion) completion(failure);
        },
        [completion, userCode] {
            {
                // Only on success: a failed sign-in is neither stored nor announced. The user's code
                // and what the sign-in's observers store: one write per file.
                sdk::UserDefaults::Batch preferences;
                sdk::UserDefaults::standard().set(sdk::PropertyValue(userCode), userIdLoggedKey);
                sdk::NotificationCenter::defaultCenter().post(std::string(userDidLoginNotification));
            }
            if (completion) completion(std::nullopt);
        });
    configurator->configure(userCode);
}

}  // namespace Zadovov
