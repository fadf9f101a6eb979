// ZVGateUserConfigurator.cpp — the loaded consultant configured as the current user and her
// growth level loaded, for the loading gate.
#include "platform/authentication/login/ZVGateUserConfigurator.h"

#include <nlohmann/json.hpp>

#include "platform/authentication/login/LoginAnalytics.h"
#include "platform/authentication/session/ZVService.h"
#include "platform/authentication/user/ZVUserBuilders.h"
#include <sdk/foundation/JSON.h>

namespace Zadovov {

ZVGateUserConfigurator::ZVGateUserConfigurator(std::shared_ptr<ZVService> service) : service_(std::move(service)) {}

ZVLoadedUser ZVGateUserConfigurator::loadedUser(const User& user) {
    const ZVUser record = makeUser(user);
    auto json = sdk::json::parseOrDiscarded(record.storedText());
    if (json.is_discarded() || !json.is_object()) json = nlohmann::json::object();
    return ZVLoadedUser{record.code, std::move(json)};
}

void ZVGateUserConfigurator::configure(const ZVLoadedUser& loaded) {
    // The record as the login user query brought it; a bare code when it cannot be read back.
    ZVUser user = ZVUser::fromStoredText(loaded.record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)).value_or(ZVUser(loaded.code));
    user.code = loaded.code;
    // This configuration's hooks replace any earlier sign-in's, so each ends here once.
    configured_.reset();
    auto failed = onConfigurationFailed;
    std::weak_ptr<ZVGateUserConfigurator> weak = weak_from_this();
    CurrentUserConfigurator::onConfigured() = [weak, loaded](const ZVUser&) {
        if (auto self = weak.lock()) self->configured_ = loaded;
    };
    CurrentUserConfigurator::onConfigurationFailed() = [failed](const std::string& message) {
        if (failed) failed(message);
    };
    CurrentUserConfigurator::configure(user);
}

void ZVGateUserConfigurator::loadGrowth(const std::string& userCode) {
    auto service = service_ ? service_ : ZVService::shared();
    std::weak_ptr<ZVGateUserConfigurator> weak = weak_from_this();
    service->loadUserLevel(zvCodeFromText(userCode), [weak](std::optional<std::string>) {
        auto self = weak.lock();
        if (!self || !self->configured_) return;
        const auto user = *self->configured_;
        self->configured_.reset();
        if (self->onConfigurationFinished) self->onConfigurationFinished(user);
    });
}

}  // namespace Zadovov
