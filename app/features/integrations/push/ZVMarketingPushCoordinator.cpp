// ZVMarketingPushCoordinator.cpp — launch announcement and contact attributes of the marketing push.
#include "features/integrations/push/ZVMarketingPushCoordinator.h"

#include "platform/shell/AppDelegate.h"

namespace Zadovov {

namespace {
// Passes the launch announcement and the contact attributes on to the marketing push service. The
// default constructor takes the application code and id from settings read on the first call and
// kept for the process; the other takes them, and the service, from its caller.
const AppDelegate::MarketingPushSettings& bundleSettings() {
    static const AppDelegate::MarketingPushSettings settings = AppDelegate::MarketingPushSettings::fromInfo();
    return settings;
}
}  // namespace

ZVMarketingPushCoordinator::ZVMarketingPushCoordinator()
    : ZVMarketingPushCoordinator(bundleSettings().applicationCode, bundleSettings().applicationId,
                                 sdk::push::MarketingPushService::shared()) {}

// The service is kept as a plain pointer and not owned, so it has to outlive the coordinator.
ZVMarketingPushCoordinator::ZVMarketingPushCoordinator(std::string cdApplication, std::string idApplication,
                                                       sdk::push::MarketingPushService& service)
    : cdApplication_(std::move(cdApplication)), idApplication_(std::move(idApplication)), marketingSDK_(&service) {}

void ZVMarketingPushCoordinator::start() { marketingSDK_->handleApplicationLaunch(); }

void ZVMarketingPushCoordinator::updateApplicationAttributes() {
    marketingSDK_->updateUserAttributes(
        {{std::string(applicationCodeKey), cdApplication_}, {std::string(applicationIdKey), idApplication_}});
}

void ZVMarketingPushCoordinator::updateUserAttributes(const std::string& country, std::int64_t userCode,
                                                      const std::optional<std::string>& email) {
    // Sent again with every contact, so the update does not rely on an earlier call.
    updateApplicationAttributes();
    marketingSDK_->updateUserAttributes(
        {{std::string(countryKey), country}, {std::string(personKey), std::to_string(userCode)}});
    // Without an email the key is left out altogether, not sent as empty text.
    if (email) marketingSDK_->updateUserAttributes({{std::string(emailKey), *email}});
}

}  // namespace Zadovov
