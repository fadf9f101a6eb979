// ZVProfileV2ViewModel.h — the profile page's rows: which actions the viewed consultant's profile
// offers (orders, password, indicators, QR code, bills, personal data) and their titles.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/rest/models/ZVUser.h"
#include "platform/shell/ZVConfig.h"
#include "platform/shell/ZVCountryType.h"

namespace Zadovov::profile {

enum class ZVProfileOption { orders, indicators, changePassword, bills, QRGenerator, personalInformation };
namespace profileOption {
// The row's title ("Datos personales" in every country).
std::string title(ZVProfileOption option);
std::string icon(ZVProfileOption option);
}  // namespace profileOption

class ZVProfileV2ViewModel {
public:
    explicit ZVProfileV2ViewModel(ZVUser user);

    ZVUser user;
    std::optional<ZVUser> currentUser;
    std::vector<ZVProfileOption> items;
    // What the rows depend on (replaceable in tests).
    std::function<ZVCountryType()> country;
    std::function<bool()> showPersonalData;            // "show_zorudede_profile_ios"
    std::function<bool(const ZVUser&)> maySeeMetrics;  // the indicators permission of her profile
    std::function<ZVConfig::MGMBannerSettings()> mgmBannerSettings;  // "show_mgm_banner"

    // Rebuilds `items`; without a signed-in user the rows stay as they were.
    void loadOptions();
    // Whether the page shows the invitation banner for the viewed consultant.
    bool isMGMBannerVisible() const;
};

}  // namespace Zadovov::profile
