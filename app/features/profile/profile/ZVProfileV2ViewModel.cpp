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

// Decides which rows the profile page offers, how each is labelled and what a tap on it triggers.
// loadOptions builds the list from the viewed user, the signed-in user, the country and two
// checks, then writes the same view models to items and to the table's data source before
// announcing the change. didSelectOption maps a row number back through items, so both lists must
// keep the same order. An absent or unknown role text counts as ZK throughout.
ZVProfileType roleOf(const std::optional<std::string>& text) {
    return profileType::fromRawValue(text.value_or("")).value_or(ZVProfileType::ZK);
}

}  // namespace
}  // namespace zv_profile_v2_view_model

// This switch and the two after it have no default label, so a compiler with switch warnings on
// can point out a new option that lacks its entry. The empty string at the end is reached only by
// a value outside the enumeration.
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

// Fixed strings, kept apart from the displayed titles, so finding a row by identifier does not
// depend on wording.
std::string profileOption::identifier(ZVProfileOption option) {
    switch (option) {
        case ZVProfileOption::orders: return "profile.orders";
        case ZVProfileOption::indicators: return "profile.indicators";
        case ZVProfileOption::changePassword: return "profile.changePassword";
        case ZVProfileOption::bills: return "profile.bills";
        case ZVProfileOption::QRGenerator: return "profile.qr";
        case ZVProfileOption::personalInformation: return "profile.personalData";
    }
    return {};
}

// Only the stored user is read at once, so a later change of the signed-in user is not seen by
// this model. The other inputs are functions called when needed. The data source starts with no
// rows and an empty section title until loadOptions fills both.
ZVProfileV2ViewModel::ZVProfileV2ViewModel(ZVUser viewed)
    : user(std::move(viewed)),
      dataSourceBindable(std::make_shared<ZVDataSourceBindable>(std::vector<ZVDataSourceBindable::Item>{},
                                                                [](const ZVDataSourceBindable::Item&) { return std::string(); })),
      currentUser(loadStoredUser()), country([] { return countryType::current(); }),
      showPersonalData([] { return ZVConfig::shared().configWrapper().decodableValue<bool>("show_zorudede_profile_ios", false); }),
      maySeeMetrics([](const ZVUser& u) { return ZVService::shared()->hasPermission(ZVPermissionType::userIndicators, u); }),
      mgmBannerSettings([] { return ZVConfig::shared().mgmBannerSettings(); }) {}

// Judges the viewed user, not the signed-in one. The checks run in turn, so a GN in Peru fails the
// manager check but can still pass as a leader.
bool ZVProfileV2ViewModel::isMGMBannerVisible() const {
    using zv_profile_v2_view_model::roleOf;
    const auto settings = mgmBannerSettings ? mgmBannerSettings() : ZVConfig::MGMBannerSettings{};
    if (!settings.show) return false;
    const auto where = country ? country() : ZVCountryType::none;
    const auto role = roleOf(user.userProfileString);
    const bool managerCountry = where != ZVCountryType::peru && where != ZVCountryType::chile && where != ZVCountryType::colombia;
    if (settings.showToManager && role == ZVProfileType::GN && managerCountry) return true;
    if (settings.showToLeader && (user.isLider() || user.isLNN())) return true;
    // Because roleOf falls back to ZK, a user with no role text also passes here when the
    // consultant setting is on.
    return settings.showToConsultant && role == ZVProfileType::ZK;
}

void ZVProfileV2ViewModel::loadOptions() {
    using zv_profile_v2_view_model::roleOf;
    const auto where = country ? country() : ZVCountryType::none;
    std::vector<ZVProfileOption> list;
    // The order of these calls is the order of the rows on the page, so personal data stands first
    // when it is switched on.
    if (showPersonalData && showPersonalData()) list.push_back(ZVProfileOption::personalInformation);
    list.push_back(ZVProfileOption::orders);
    list.push_back(ZVProfileOption::changePassword);
    if (maySeeMetrics && maySeeMetrics(user)) list.push_back(ZVProfileOption::indicators);
    // Without a signed-in consultant nothing is published: the table keeps its rows.
    if (!currentUser) return;
    // The QR row belongs to one's own profile only: the viewed and signed-in codes must match.
    if (user.code == currentUser->code) list.push_back(ZVProfileOption::QRGenerator);
    const auto signedIn = roleOf(currentUser->userProfileString);
    // The signed-in user's role decides, except in the last test, which looks at the viewed user's
    // text. A signed-in LIDER gets bills in Mexico but not in Chile, unless the viewed user is
    // "GDN".
    const bool bills = signedIn == ZVProfileType::GR || signedIn == ZVProfileType::SV || signedIn == ZVProfileType::GV ||
                       signedIn == ZVProfileType::ZK ||
                       ((signedIn == ZVProfileType::LIDER || signedIn == ZVProfileType::LNN) && where == ZVCountryType::mexico) ||
                       user.userProfileString == std::optional<std::string>("GDN");
    // Ecuador drops the row whatever the role.
    if (bills && where != ZVCountryType::ecuador) list.push_back(ZVProfileOption::bills);
    // The page's rows never show the "new" badge.
    items.clear();
    // For a ZK on her own profile in Chile, with personal data off and no indicators permission,
    // the rows are orders, changePassword, QRGenerator, bills.
    for (const auto option : list) items.push_back(std::make_shared<ZVProfileOptionCellViewModel>(option, true));
    // The same pointers in the same order, so row n of the table is items[n] when it is tapped.
    dataSourceBindable->items.assign(items.begin(), items.end());
    const auto section = profileText("profile.more_information");
    dataSourceBindable->sectionForCell = [section](const ZVDataSourceBindable::Item&) { return section; };
    // Comes last, since a listener may read the items and the section title at once.
    if (onDataSourceChanged) onDataSourceChanged();
}

void ZVProfileV2ViewModel::didSelectOption(const sdk::IndexPath& indexPath) {
    // With 4 rows only 0 to 3 are accepted. A tap can name a row that no longer exists, because
    // the table reloads a moment after the items change.
    if (indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= items.size()) return;
    switch (items[static_cast<std::size_t>(indexPath.row)]->option) {
        case ZVProfileOption::orders:
            if (onOrdersPressed) onOrdersPressed(user);
            break;
        case ZVProfileOption::indicators:
            // Without a signed-in user the flag is false, and the code is not read from an empty
            // optional.
            if (onIndicatorsPressed) onIndicatorsPressed(user, currentUser && currentUser->code == user.code);
            break;
        case ZVProfileOption::changePassword:
            if (onChangePasswordPressed) onChangePasswordPressed();
            break;
        case ZVProfileOption::bills:
            if (onBillsPressed) onBillsPressed(user);
            break;
        case ZVProfileOption::QRGenerator:
            if (onMyQrPressed) onMyQrPressed();
            break;
        case ZVProfileOption::personalInformation:
            if (onPersonalInformationPressed) onPersonalInformationPressed(user);
            break;
    }
}

// Read from items, so the result is empty until loadOptions has published rows.
std::vector<ZVProfileOption> ZVProfileV2ViewModel::options() const {
    std::vector<ZVProfileOption> out;
    for (const auto& item : items) out.push_back(item->option);
    return out;
}

}  // namespace Zadovov::profile
