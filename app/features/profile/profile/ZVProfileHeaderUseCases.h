// ZVProfileHeaderUseCases.h — what the side menu and its profile header are built from: the
// menu's record of the signed-in user, and her growth level loaded once for the header's
// request and its name and level lines.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <VizMenu/VizMenuModels.h>
#include <VizProfile/VizProfileModels.h>

#include "platform/graphql/clients/GraphQLGrowthClients.h"
#include "platform/rest/models/ZVUser.h"

namespace Zadovov::profile {

// What the use cases read of the session (each replaceable in tests).
struct ZVProfileHeaderSources {
    std::function<std::optional<ZVUser>()> storedUser;
    std::function<bool()> isImpersonated;
    std::function<VizCommon::Country()> country;
    std::function<bool()> isEnabledForCurrentCountry;
    std::function<std::string()> appVersion;
    std::function<std::optional<std::string>()> userIdLogged;
    static ZVProfileHeaderSources standard();
};

// The role code of the stored user: her profile text as a role, "ZK" for an unknown one, empty
// without a user.
std::string profileCode(const std::optional<ZVUser>& user);

class GetProfileUseCase {
public:
    explicit GetProfileUseCase(ZVProfileHeaderSources sources = ZVProfileHeaderSources::standard());
    virtual ~GetProfileUseCase() = default;
    virtual VizMenu::VizMenuUserInfo execute();

private:
    ZVProfileHeaderSources sources_;
};

struct ZVProfileHeaderConfiguration {
    VizProfile::VizProfileRequest request;
    VizProfile::ProfileConfiguration configuration;
    bool impersonatedMyself = false;
};

class GetProfileDataUseCase : public std::enable_shared_from_this<GetProfileDataUseCase> {
public:
    explicit GetProfileDataUseCase(std::shared_ptr<GraphQLUserGrowthClientProtocol> growth = nullptr,
                                   ZVProfileHeaderSources sources = ZVProfileHeaderSources::standard());
    virtual ~GetProfileDataUseCase() = default;
    std::optional<UserGrowth> userGrowth;
    // Loads the growth once; without a stored user nothing is asked and the completion never runs.
    virtual void execute(std::function<void()> completion);
    virtual ZVProfileHeaderConfiguration makeProfileConfiguration();

private:
    std::shared_ptr<GraphQLUserGrowthClientProtocol> growth_;
    ZVProfileHeaderSources sources_;
};

}  // namespace Zadovov::profile
