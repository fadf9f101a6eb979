// StoredSession.cpp — the stored consultant as the framework adapters read her.
#include "features/integrations/adapters/StoredSession.h"

#include <charconv>

#include "features/integrations/adapters/RovadaAdapter.h"
#include "platform/shell/ZVPersistencyCoordinator.h"
#include "platform/uikit/DateHelper.h"
#include <VirazEdad/Logger.h>

namespace Zadovov {

std::optional<std::int64_t> decimalInteger(std::string_view text) {
    if (text.empty()) return std::nullopt;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    if (*begin == '+') ++begin;
    std::int64_t value = 0;
    auto [last, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || last != end || begin == end) return std::nullopt;
    return value;
}

std::int64_t storedCycleNumber(const std::optional<ZVUser>& user) {
    if (!user || !user->currentCycle || !user->currentCycle->dolmCycle || !user->currentCycle->dolmCycle->number) return 0;
    return user->currentCycle->dolmCycle->number->int64Value();
}

std::optional<sdk::Date> storedCycleDate(const std::optional<ZVUser>& user, bool start) {
    if (!user || !user->currentCycleGQL) return std::nullopt;
    const std::string& text = start ? user->currentCycleGQL->dateStart : user->currentCycleGQL->dateEnd;
    auto date = toDateGMT(text);
    // The gateway writes its dates in the application's date format: in UTC with a "Z", or with
    // the offset of the country's zone ("-05:00"), which stands for the same instant.
    if (!date && !text.empty()) date = DateHelper::shared().zvLongDateFormatter().date(text);
    // A cycle that carries something else than a date leaves the frameworks without their cycle
    // card: say so instead of dropping it unnoticed.
    if (!date && !text.empty())
        VirazEdad::Logger::warning(std::string("The cycle's ") + (start ? "dateStart" : "dateEnd") + " \"" + text +
                                   "\" is no date of the form yyyy-MM-dd'T'HH:mm:ssZZZZZ");
    return date;
}

RovadaCore::QVConsultantUser storedConsultantUser(const std::optional<ZVUser>& user) {
    RovadaCore::QVConsultantUser consultant;
    consultant.zkId = user ? user->code : 0;
    consultant.commercialStructureTree = RovadaAdapter::commercialStructureTree(user);
    return consultant;
}

std::string storedCountryCode() { return std::string(countryType::code(countryType::current())); }

std::string sessionCountryCode(VizCommon::Country country) { return std::string(VizCommon::country::abbreviation(country)); }

std::string storedToken(std::string_view key) { return ZVPersistencyCoordinator::string(key).value_or(""); }

}  // namespace Zadovov
