// ZVSubcycleModels.h — the calendar of a cycle with its subcycles, the subcycles request, and
// the token records of the commercial back end.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/rest/models/ZVModelBase.h"

namespace Zadovov {

struct ZVDolmModelSubcycleDetail : ZVModelBase {
    std::optional<ZVNumber> subCycle;
    std::optional<ZVNumber> isSubCycleOnPeriod;  // a JSON Boolean flag
    std::optional<std::string> initialDate, endDate;

    // Two fixed details (on period, then not), for previews.
    static std::vector<ZVDolmModelSubcycleDetail> generateSubcycles();
    static const ZVFieldTable<ZVDolmModelSubcycleDetail>& fieldTable();
};

struct ZVDolmModelSubcycle : ZVModelBase {
    std::optional<ZVNumber> cycleNumber, commercialStructureCode;
    std::optional<std::string> openingDate, closingDate;
    std::optional<ZVNumber> daysToClose, daysToClosingDate;
    std::optional<std::string> closingDateExtendedOrdering;
    std::vector<ZVDolmModelSubcycleDetail> subCycles;
    static const ZVFieldTable<ZVDolmModelSubcycle>& fieldTable();
};

struct ZVDolmModelSubcyclesRequest : ZVModelBase {
    std::optional<std::int64_t> initialCycleNumber, finalCycleNumber, commercialStructureCode;  // code only
    // "includeOptions" ["subcycles"] always, the three numbers when present.
    ZVJson parameters() const;
    static const ZVFieldTable<ZVDolmModelSubcyclesRequest>& fieldTable();
};

// A token answer: access token, its type and lifetime, and the refresh token. "accessToken" or
// "access_token", "tokenType" or "token_type", "expiresIn" or "expires_in" fill the first three
// (a value of another kind leaves the field at its default); the record writes the first forms.
struct ZVModelToken : ZVModelBase {
    std::optional<std::string> accessToken, tokenType;
    std::int64_t expiresIn = 0;
    std::optional<std::string> refreshToken;
    static const ZVFieldTable<ZVModelToken>& fieldTable();
};

// The commercial back end's token as the service client hands it to its callers.
struct ZVDolmModelToken : ZVModelToken {
    std::optional<std::string> refresh_token, user_id, user_name, client_id, refreshToken_expires;
    static const ZVFieldTable<ZVDolmModelToken>& fieldTable();
};

}  // namespace Zadovov
