// MarketingPushValues.h — the identifiers of the two marketing-push services, read from the
// application's property list on first use and kept for the whole process. The access token is
// a secret: it is not written into the bundle's file but given at run time through the
// property-list override ("ZV_INFO_MARKETING_PUSH_ACCESS_TOKEN").
#pragma once

#include <string>
#include <string_view>

namespace Zadovov {

namespace MarketingPushKeys {
inline constexpr std::string_view applicationCode = "MARKETING_PUSH_APPLICATION_CODE";
inline constexpr std::string_view applicationId = "MARKETING_PUSH_APPLICATION_ID";
inline constexpr std::string_view engagementApplicationId = "MARKETING_PUSH_ENGAGEMENT_APPLICATION_ID";
inline constexpr std::string_view accessToken = "MARKETING_PUSH_ACCESS_TOKEN";
inline constexpr std::string_view applicationEndpoint = "MARKETING_PUSH_APPLICATION_ENDPOINT";
inline constexpr std::string_view memberId = "MARKETING_PUSH_MEMBER_ID";
}  // namespace MarketingPushKeys

// The value of a property-list key: its text, or the empty text when it is missing or no text.
std::string marketingPushValue(std::string_view key);

// Each read once (also under concurrent first use) and never refreshed.
const std::string& marketingPushApplicationCode();
const std::string& marketingPushApplicationId();
const std::string& engagementPushApplicationId();
const std::string& engagementPushAccessToken();
const std::string& engagementPushApplicationEndpoint();
const std::string& engagementPushMemberId();

}  // namespace Zadovov
