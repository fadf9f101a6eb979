// StoredSession.h — what the framework adapters read of the signed-in consultant as stored:
// her cycle, its dates, the consultant record the selling frameworks take, the country codes
// and the stored tokens; every missing value gives a fixed default.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <RovadaCore/QVConsultantUser.h>
#include <VizCommon/Country.h>
#include <sdk/foundation/Date.h>

#include "platform/authentication/user/ZVUserBuilders.h"
#include "platform/rest/models/ZVUser.h"
#include "platform/shell/ZVCountryType.h"

namespace Zadovov {

// The whole text as a decimal integer (an optional sign, digits only); nothing otherwise.
std::optional<std::int64_t> decimalInteger(std::string_view text);
// The number of the user's back-end cycle; 0 when the user, the cycle or the number is missing.
std::int64_t storedCycleNumber(const std::optional<ZVUser>& user);
// The start or end text of the user's GraphQL cycle read as "yyyy-MM-dd'T'HH:mm:ss'Z'" (UTC).
std::optional<sdk::Date> storedCycleDate(const std::optional<ZVUser>& user, bool start);
// zkId = the code (0 without a user), no digital space or segmentation, the one-node tree.
RovadaCore::QVConsultantUser storedConsultantUser(const std::optional<ZVUser>& user);
// The stored country's two-letter code ("AR", ...); empty for none or an unknown text.
std::string storedCountryCode();
// A session country's two-letter code ("AR", ...); empty for none.
std::string sessionCountryCode(VizCommon::Country country);
// A secure-store token of the sign-in ("accessToken", "refreshToken", "authorizationToken");
// empty text when absent.
std::string storedToken(std::string_view key);

}  // namespace Zadovov
