// ZVCurrentCycleViewModel.cpp — the current-cycle card's dates, texts and values.
#include "features/growth/ZVCurrentCycleViewModel.h"

#include <sdk/foundation/DateFormatter.h>
#include <sdk/foundation/Locale.h>
#include <sdk/foundation/StringFormat.h>
#include <sdk/foundation/TimeZone.h>

#include "features/growth/ZVGrowthStyle.h"
#include "platform/authentication/user/ZVUserBuilders.h"
#include "platform/shell/ZVCountryType.h"
#include "platform/uikit/Localization.h"
#include "platform/uikit/TextFormatting.h"

namespace Zadovov {

// Turns one growth record and the signed-in user into the card's texts and numbers. The period
// comes from the signed-in user's cycle, while the amounts come from the first entry of the
// record's cycle requirements. The module type chooses between points and revenue, and both the
// amounts and their formatting follow it. This constructor supplies the stored user as the
// signed-in one.
ZVCurrentCycleViewModel::ZVCurrentCycleViewModel(std::optional<ZVUser> u, UserGrowth growth, UserGrowthType type,
                                                 ZVGrowthModuleType module)
    : ZVCurrentCycleViewModel(std::move(u), std::move(growth), type, module, loadStoredUser()) {}

// The level is read from the member userGrowth, since the growth parameter has already been moved
// from. This relies on userGrowth being declared before userLevelType in the class, as members are
// initialised in declaration order.
ZVCurrentCycleViewModel::ZVCurrentCycleViewModel(std::optional<ZVUser> u, UserGrowth growth, UserGrowthType type,
                                                 ZVGrowthModuleType module, std::optional<ZVUser> signedIn)
    : userGrowthType(type),
      userGrowth(std::move(growth)),
      growthModuleType(module),
      user(std::move(u)),
      currentUser(std::move(signedIn)),
      userLevelType(userLevel::fromLevelId(userGrowth.currentLevel ? std::optional<std::string>(userGrowth.currentLevel->id)
                                                                   : std::nullopt)) {}

// A subcycle, when present, replaces the whole cycle for both dates, so the period never mixes a
// start from one with an end from the other. No signed-in user, no cycle or unparsable text gives
// nothing.
std::optional<sdk::Date> ZVCurrentCycleViewModel::cycleDate(CycleDate which) const {
    if (!currentUser || !currentUser->currentCycleGQL) return std::nullopt;
    const auto& cycle = *currentUser->currentCycleGQL;
    const std::string& text = cycle.subcycle ? (which == CycleDate::start ? cycle.subcycle->dateStart : cycle.subcycle->dateEnd)
                                             : (which == CycleDate::start ? cycle.dateStart : cycle.dateEnd);
    return parseCycleDate(text);
}

std::optional<sdk::Date> ZVCurrentCycleViewModel::parseCycleDate(const std::string& text) {
    sdk::DateFormatter formatter;
    formatter.setDateFormat("yyyy-MM-dd'T'HH:mm:ssZ");
    // The fixed POSIX locale keeps the device's regional settings from changing how this fixed
    // pattern is read.
    formatter.setLocale(sdk::Locale("en_US_POSIX"));
    return formatter.date(text);
}

std::string ZVCurrentCycleViewModel::formatCycleDate(sdk::Date date) {
    sdk::DateFormatter formatter;
    formatter.setDateFormat("dd MMM yy");
    // Formatting at offset zero keeps the day the same on every device: midnight at +0000 would
    // otherwise show as the previous day west of Greenwich.
    formatter.setTimeZone(sdk::TimeZone::fromSecondsFromGMT(0));
    formatter.setLocale(sdk::Locale(countryType::current() == ZVCountryType::malaysia ? "en_US_POSIX" : "es_AR"));
    std::string text = formatter.string(date);
    // Abbreviated month names can carry a full stop in some locales, so each one is removed.
    std::erase(text, '.');
    return text;
}

std::string ZVCurrentCycleViewModel::periodText() const {
    const auto through = growthText("current_cycle.through");
    const auto start = cycleDate(CycleDate::start);
    const auto end = cycleDate(CycleDate::end);
    // One missing date replaces both with dashes, so a half-filled period is never shown.
    if (!start || !end) return "--" + through + "--";
    return uppercased(formatCycleDate(*start) + through + formatCycleDate(*end));
}

std::string ZVCurrentCycleViewModel::pointsInCycleText() const {
    if (userGrowth.cyclesRequirements.empty()) return "--";
    const auto key = growthModuleType == ZVGrowthModuleType::revenue ? "profile.user-growth.sales-amount-title"
                                                                      : "current_cycle.points_in_cycle";
    return sdk::formatString(growthText(key), {userGrowth.cyclesRequirements.front().cycleId});
}

// In the revenue variant a missing revenue record counts as 0, just like a missing value or an
// empty list.
double ZVCurrentCycleViewModel::onlineSales() const {
    if (userGrowth.cyclesRequirements.empty()) return 0;
    const auto& first = userGrowth.cyclesRequirements.front();
    if (growthModuleType == ZVGrowthModuleType::points) return first.onlineValue.value_or(0);
    return first.revenue ? first.revenue->onlineValue.value_or(0) : 0;
}

double ZVCurrentCycleViewModel::offlineSales() const {
    if (userGrowth.cyclesRequirements.empty()) return 0;
    const auto& first = userGrowth.cyclesRequirements.front();
    if (growthModuleType == ZVGrowthModuleType::points) return first.offlineValue.value_or(0);
    return first.revenue ? first.revenue->offlineValue.value_or(0) : 0;
}

std::string ZVCurrentCycleViewModel::valueText(double value) {
    if (growthModuleType == ZVGrowthModuleType::points) return pointsText(static_cast<float>(value));
    return currencyStringDroppingZero(numberFormatter, static_cast<float>(value));
}

std::string ZVCurrentCycleViewModel::onlineSalesText() { return valueText(onlineSales()); }
std::string ZVCurrentCycleViewModel::offlineSalesText() { return valueText(offlineSales()); }
// The sum is made in double and narrowed to float once, inside valueText.
std::string ZVCurrentCycleViewModel::totalText() { return valueText(onlineSales() + offlineSales()); }

// Online 300 and offline 100 give 300 * 100 / 400 = 75. Two zeros return nothing, which avoids
// dividing 0 by 0.
std::optional<double> ZVCurrentCycleViewModel::onlinePercentage() const {
    const double online = onlineSales(), offline = offlineSales();
    if (online == 0 && offline == 0) return std::nullopt;
    return online * 100 / (online + offline);
}

}  // namespace Zadovov
