// ZVProfileV2ViewModel.cpp — the profile page's row rules.
#include "features/profile/profile/ZVProfileV2ViewModel.h"

#include "features/profile/ZVProfileText.h"
#include "platform/authentication/session/ZVService.h"
#include "platform/authentication/user/ZVUserBuilders.h"
#include "platform/shell/ZVConfig.h"
#include "platform/shell/ZVProfileType.h"

namespace Zadovov::profile {
namespace zv_profile_v2_view_model {
namespace {

ZVProfileType roleOf(const std::optional<std::string>& text) {
    return profileType::fromRawValue(text.value_or("")).value_or(ZVProfileType::ZK);
}

}  // namespace
}  // namespace zv_profile_v2_view_model

std::string profileOption::title(ZVProfileOption option) {
    switch (option) {
        case ZVProfileOption::orders: return profileText("profile.my_orders");
        case ZVProfileOption::indicators: return profileText("profile.indicator_panel");
        case ZVProfileOption::changePassword: return profileText("profile.change_password");
        case ZVProfileOption::bills: return profileText("profile.bill_payment");
        case ZVProfileOption::QRGenerator: return profileText("QRGenerator-option.title");
        case ZVProfileOption::personalInformation: return "Datos personales";
    }
    return {};
}

std::string profileOption::icon(ZVProfileOption option) {
    switch (option) {
        case ZVProfileOption::orders: return "VizIcRequest";
        case ZVProfileOption::indicators: return "VizIcIndicator";
        case ZVProfileOption::changePassword: return "VizIcKey";
        case ZVProfileOption::bills: return "VizIcMoneyPaper";
        case ZVProfileOption::QRGenerator: return "VizIcQR";
        case ZVProfileOption::personalInformation: return "ic_personal_information";
    }
    return {};
}

ZVProfileV2ViewModel::ZVProfileV2ViewModel(ZVUser viewed)
    : user(std::move(viewed)), currentUser(loadStoredUser()), country([] { return countryType::current(); }),
      showPersonalData([] { return ZVConfig::shared().configWrapper().decodableValue<bool>("show_zorudede_profile_ios", false); }),
      maySeeMetrics([](const ZVUser& u) { return ZVService::shared()->hasPermission(ZVPermissionType::userIndicators, u); }),
      mgmBannerSettings([] { return ZVConfig::shared().mgmBannerSettings(); }) {}

bool ZVProfileV2ViewModel::isMGMBannerVisible() const {
    using zv_profile_v2_view_model::roleOf;
    const auto settings = mgmBannerSettings ? mgmBannerSettings() : ZVConfig::MGMBannerSettings{};
    if (!settings.show) return false;
    const auto where = country ? country() : ZVCountryType::none;
    const auto role = roleOf(user.userProfileString);
    const bool managerCountry = where != ZVCountryType::peru && where != ZVCountryType::chile && where != ZVCountryType::colombia;
    if (settings.showToManager && role == ZVProfileType::GN && managerCountry) return true;
    if (settings.showToLeader && (user.isLider() || user.isLNN())) return true;
    return settings.showToConsultant && role == ZVProfileType::ZK;
}

void ZVProfileV2ViewModel::loadOptions() {
    using zv_profile_v2_view_model::roleOf;
    const auto where = country ? country() : ZVCountryType::none;
    std::vector<ZVProfileOption> list;
    if (showPersonalData && showPersonalData()) list.push_back(ZVProfileOption::personalInformation);
    list.push_back(ZVProfileOption::orders);
    list.push_back(ZVProfileOption::changePassword);
    if (maySeeMetrics && maySeeMetrics(user)) list.push_back(ZVProfileOption::indicators);
    if (!currentUser) return;
    if (user.code == currentUser->code) list.push_back(ZVProfileOption::QRGenerator);
    const auto signedIn = roleOf(currentUser->userProfileString);
    bool bills = signedIn == ZVProfileType::GR || signedIn == ZVProfileType::SV || signedIn == ZVProfileType::GV ||
                 signedIn == ZVProfileType::ZK;
    if (!bills && (signedIn == ZVProfileType::LIDER || signedIn == ZVProfileType::LNN)) bills = where == ZVCountryType::mexico;
    else if (!bills) bills = user.userProfileString == std::optional<std::string>("GDN");
    if (bills && where != ZVCountryType::ecuador) list.push_back(ZVProfileOption::bills);
    items = std::move(list);
}

}  // namespace Zadovov::profile
