// ZVGateUserConfigurator.h — the loading gate's user configuration after a sign-in: the loaded
// consultant becomes the current user, then her growth level is loaded, which announces the login.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/graphql/clients/GraphQLUserClient.h"
#include "platform/shell/ZQLoadingCondition.h"

namespace Zadovov {

class ZVService;

// The consultant's configuration ends in its finished hook only once her level loading has
// announced the login, so whatever "userDidLogin" sets up is in place before the home shows.
class ZVGateUserConfigurator final : public ZVCurrentUserConfiguring,
                                     public std::enable_shared_from_this<ZVGateUserConfigurator> {
public:
    // Over that session service (the shared one when empty).
    explicit ZVGateUserConfigurator(std::shared_ptr<ZVService> service = nullptr);

    // The gate's user from the login user query's answer: her code and her whole user record.
    static ZVLoadedUser loadedUser(const User& user);

    // Installs the current-user configuration's hooks for this consultant and runs it. A failure
    // ends in the failed hook at once; a success waits for her level loading (`loadGrowth`).
    void configure(const ZVLoadedUser& user) override;
    // The session service's level loading, which posts "userDidLogin" whatever its answer; then
    // a configured consultant's finished hook, once.
    void loadGrowth(const std::string& userCode) override;

private:
    std::shared_ptr<ZVService> service_;
    std::optional<ZVLoadedUser> configured_;  // configured, waiting for her level
};

}  // namespace Zadovov
