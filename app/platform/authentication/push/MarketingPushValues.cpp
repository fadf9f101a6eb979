// MarketingPushValues.cpp — the marketing-push property-list values.
#include "platform/authentication/push/MarketingPushValues.h"

#include <sdk/foundation/Bundle.h>

namespace Zadovov {

std::string marketingPushValue(std::string_view key) {
    auto value = sdk::Bundle::main().object(key);
    if (!value || !value->string()) return {};
    return *value->string();
}

// Function-local statics: initialised once, thread-safe, never refreshed.
const std::string& marketingPushApplicationCode() {
    static const std::string value = marketingPushValue(MarketingPushKeys::applicationCode);
    return value;
}
const std::string& marketingPushApplicationId() {
    static const std::string value = marketingPushValue(MarketingPushKeys::applicationId);
    return value;
}
const std::string& engagementPushApplicationId() {
    static const std::string value = marketingPushValue(MarketingPushKeys::engagementApplicationId);
    return value;
}
const std::string& engagementPushAccessToken() {
    static const std::string value = marketingPushValue(MarketingPushKeys::accessToken);
    return value;
}
const std::string& engagementPushApplicationEndpoint() {
    static const std::string value = marketingPushValue(MarketingPushKeys::applicationEndpoint);
    return value;
}
const std::string& engagementPushMemberId() {
    static const std::string value = marketingPushValue(MarketingPushKeys::memberId);
    return value;
}

}  // namespace Zadovov
