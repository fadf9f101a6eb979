// ZVProfileType.cpp — raw texts of the profile and permission kinds.
#include "platform/shell/ZVProfileType.h"

#include "platform/shell/ZVCountryType.h"
#include "platform/shell/ZVPersistencyCoordinator.h"

namespace Zadovov {

namespace profileType {
namespace {
// Maps profile and permission values to their raw texts and back through position-matched tables,
// and reads the signed-in user's profile from the stored preference.
constexpr std::array<std::string_view, 13> kRaw{"none", "ZK", "ZKO", "LNN", "LIDER", "SV", "GR",
                                                "GV",   "DV", "FR",  "GN",  "GDN",   "BM"};
}
std::string_view rawValue(ZVProfileType profile) { return kRaw[static_cast<std::size_t>(profile)]; }
// The index found in `kRaw` is used in `allCases`, so both tables and the enum must keep one
// order: "LIDER" sits at 4 in all three.
std::optional<ZVProfileType> fromRawValue(std::string_view raw) {
    for (std::size_t i = 0; i < kRaw.size(); ++i) {
        if (kRaw[i] == raw) return allCases[i];
    }
    return std::nullopt;
}
// Matching ignores the stored text's case: "gdn" becomes "GDN" and is found. A missing or unknown
// value gives `none`, as does a stored "none", which no longer matches once upper-cased.
ZVProfileType current() {
    auto stored = ZVPersistencyCoordinator::string(ZVPersistencyKey::profile);
    if (!stored) return ZVProfileType::none;
    return fromRawValue(zvUppercased(*stored)).value_or(ZVProfileType::none);
}
}  // namespace profileType

namespace permissionType {
namespace {
constexpr std::array<std::string_view, 6> kRaw{"updateUser",     "filterUser",      "userDetail",
                                               "userIndicators", "userLevelDetail", "requestCommercialStructure"};
}
std::string_view rawValue(ZVPermissionType permission) { return kRaw[static_cast<std::size_t>(permission)]; }
std::optional<ZVPermissionType> fromRawValue(std::string_view raw) {
    for (std::size_t i = 0; i < kRaw.size(); ++i) {
        if (kRaw[i] == raw) return allCases[i];
    }
    return std::nullopt;
}
}  // namespace permissionType

}  // namespace Zadovov
