// ZVMarketingPushCoordinator.h — the application's one handle on the outside marketing-push
// service: the launch announcement and the contact attributes that address a consultant.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <sdk/push/MarketingPushService.h>

namespace Zadovov {

class ZVMarketingPushCoordinator {
public:
    static constexpr std::string_view applicationCodeKey = "CD_APLICACAO";
    static constexpr std::string_view applicationIdKey = "ID_APLICACAO";
    static constexpr std::string_view countryKey = "CD_PAIS";
    static constexpr std::string_view personKey = "CD_PESSOA";
    static constexpr std::string_view emailKey = "Email";

    // The application code and id are the bundle's values, read once for the process (empty
    // text for a missing key).
    ZVMarketingPushCoordinator();
    ZVMarketingPushCoordinator(std::string cdApplication, std::string idApplication,
                               sdk::push::MarketingPushService& service);

    void start();
    void updateApplicationAttributes();
    void updateUserAttributes(const std::string& country, std::int64_t userCode, const std::optional<std::string>& email);

    const std::string& cdApplication() const { return cdApplication_; }
    const std::string& idApplication() const { return idApplication_; }
    sdk::push::MarketingPushService& marketingSDK() const { return *marketingSDK_; }

private:
    std::string cdApplication_;
    std::string idApplication_;
    sdk::push::MarketingPushService* marketingSDK_;
};

}  // namespace Zadovov
