// ZVSettableCycleViewModel.cpp — the cycle list, the chosen cycle's calendar and the day counts.
#include "features/growth/ZVSettableCycleViewModel.h"

#include <algorithm>

#include <VizGraphQLClient/VizGraphQLClient.h>
#include <sdk/foundation/DateFormatter.h>
#include <sdk/foundation/Locale.h>

#include "features/growth/ZVCommercialSession.h"
#include "features/growth/ZVGrowthStyle.h"
#include "platform/authentication/user/ZVUserBuilders.h"
#include "platform/rest/clients/ZVServiceClient.h"
#include "platform/rest/clients/ZVServiceConfig.h"
#include "platform/uikit/DateHelper.h"

namespace Zadovov {

namespace zv_settable_cycle_view_model {
namespace {

// Loads the list of cycles and the calendar of the chosen one, and derives the screen's dates, day
// counts and progress from that calendar. setCurrentCycle stores the cycle, announces it and
// fetches its subcycles; the answer goes through selectCurrentCalendar, which picks the matching
// entry and reports success or failure. loadCycles is independent of that and only fills the list.
// The text and progress methods are plain reads of currentCalendar, preferring the subcycle marked
// as on period over the whole cycle, and return empty values while no calendar is set. This helper
// never returns null: without a user or a cycle it gives an empty cycle.
std::shared_ptr<ZVCycle> currentCycleOf(const std::optional<ZVUser>& user) {
    if (user && user->currentCycle) return user->currentCycle;
    return std::make_shared<ZVCycle>();
}

// A null cycle counts as number 0, so callers can build requests and comparisons without testing
// first.
std::int64_t numberOf(const std::shared_ptr<ZVCycle>& cycle) { return cycle ? cycle->number() : 0; }

}  // namespace
}  // namespace zv_settable_cycle_view_model

// Default wiring: the stored user, the shared GraphQL client and a subcycle fetch made through the
// session. The other constructor takes these as arguments, so they can be replaced.
ZVSettableCycleViewModel::ZVSettableCycleViewModel()
    : ZVSettableCycleViewModel(loadStoredUser(), std::make_shared<GraphQLCycleClient>(VizGraphQLClient::VizGraphQLClient::shared()),
                               [](SubcyclesCallback callback) {
                                   callWithSession(ZVServiceClient::sharedClient(), &ZVServiceClient::fetchSubcycles, std::move(callback));
                               },
                               ZVServiceConfig().commercialStructureCode()) {}

ZVSettableCycleViewModel::ZVSettableCycleViewModel(std::optional<ZVUser> storedUser, std::shared_ptr<GraphQLCycleClientProtocol> client,
                                                   SubcyclesFetcher fetchSubcycles, std::optional<std::int64_t> structureCode)
    : user(storedUser),
      graphQLProtocol(std::move(client)),
      currentCycle(zv_settable_cycle_view_model::currentCycleOf(storedUser)),
      currentUser(storedUser),
      fetchSubcycles_(std::move(fetchSubcycles)),
      commercialStructureCode_(structureCode) {}

void ZVSettableCycleViewModel::loadCycles() {
    if (!graphQLProtocol) {
        if (onCyclesFailed) onCyclesFailed(growthText("error_load_cycles"));
        return;
    }
    // A strong reference, so the view model lives until the answer arrives even if the screen has
    // closed. setCurrentCycle captures weakly instead and drops a late answer.
    auto self = shared_from_this();
    graphQLProtocol->fetchCycles(zv_settable_cycle_view_model::numberOf(currentCycle), cyclesOffset, [self](Result<std::vector<ZVCycleNumberRecord>> result) {
        if (!result.isSuccess()) {
            if (self->onCyclesFailed) self->onCyclesFailed(*result.errorMessage());
            return;
        }
        self->dolmCycles = *result.successValue();
        std::vector<std::shared_ptr<ZVCycle>> wrapped;
        // Each record makes one row, including one without a number, which becomes an empty cycle.
        for (const auto& record : *self->dolmCycles)
            wrapped.push_back(std::make_shared<ZVCycle>(record.number ? ZVCycle::withNumber(*record.number) : ZVCycle(ZVDolmModelCycle{})));
        // Highest number first: 5, 7, 6 becomes 7, 6, 5. The stable sort keeps cycles with equal
        // numbers in the order they were received.
        std::stable_sort(wrapped.begin(), wrapped.end(), [](const auto& a, const auto& b) { return a->number() > b->number(); });
        self->cycles = std::move(wrapped);
        self->handleCyclesLoaded();
    });
}

// An empty list still counts as loaded; only a list that was never set is reported as a failure.
void ZVSettableCycleViewModel::handleCyclesLoaded() {
    if (cycles) {
        if (onCyclesLoaded) onCyclesLoaded(*cycles);
    } else if (onCyclesFailed) {
        onCyclesFailed(growthText("error_load_cycles"));
    }
}

void ZVSettableCycleViewModel::setCurrentCycle(const std::shared_ptr<ZVCycle>& cycle) {
    // Null is replaced by an empty cycle, so the callback and the request below always have an
    // object to work with.
    currentCycle = cycle ? cycle : std::make_shared<ZVCycle>();
    // Fires before the request, so the screen shows the new cycle's name while its calendar is
    // still loading.
    if (onCycleChanged) onCycleChanged(currentCycle);
    ZVDolmModelSubcyclesRequest request;
    // The same number at both ends limits the request to this one cycle.
    request.initialCycleNumber = zv_settable_cycle_view_model::numberOf(currentCycle);
    request.finalCycleNumber = zv_settable_cycle_view_model::numberOf(currentCycle);
    request.commercialStructureCode = commercialStructureCode_;
    if (!fetchSubcycles_) {
        if (onCalendarsError) onCalendarsError(growthText("error_load_cycles"));
        return;
    }
    std::weak_ptr<ZVSettableCycleViewModel> weak = weak_from_this();
    SubcyclesCallback callback;
    callback.input = request;
    callback.onSuccess = [weak](const std::vector<ZVDolmModelSubcycle>& list) {
        auto self = weak.lock();
        if (!self) return;
        self->calendars = list;
        self->selectCurrentCalendar();
        // Stays -1 unless an entry marked as on period carries a number. The first marked entry
        // ends the search, even if its number is missing.
        self->subCycle = -1;
        if (!list.empty()) {
            for (const auto& detail : list.front().subCycles) {
                if (detail.isSubCycleOnPeriod && detail.isSubCycleOnPeriod->boolValue()) {
                    if (detail.subCycle) self->subCycle = detail.subCycle->int64Value();
                    break;
                }
            }
        }
    };
    callback.onFailure = [weak](const std::optional<ZVNetworkError>& error) {
        auto self = weak.lock();
        if (!self) return;
        if (self->onCalendarsError) self->onCalendarsError(error ? std::optional<std::string>(error->message) : std::nullopt);
    };
    fetchSubcycles_(std::move(callback));
}

void ZVSettableCycleViewModel::selectCurrentCalendar() {
    // Cleared first, so when no entry matches, the previous cycle's calendar does not linger and
    // reportCalendar takes the error branch.
    currentCalendar.reset();
    if (calendars) {
        const auto number = zv_settable_cycle_view_model::numberOf(currentCycle);
        for (const auto& entry : *calendars) {
            // The number wrapper can also hold a boolean, and true would read as 1 and match cycle
            // 1, so booleans are ruled out before comparing.
            if (entry.cycleNumber && !entry.cycleNumber->isBoolean() && entry.cycleNumber->int64Value() == number) {
                currentCalendar = entry;
                break;
            }
        }
    }
    reportCalendar();
}

void ZVSettableCycleViewModel::reportCalendar() {
    if (currentCalendar) {
        if (onCalendarLoaded) onCalendarLoaded();
    } else if (onCalendarsError) {
        onCalendarsError(growthText("error_load_cycles"));
    }
}

// The first subcycle marked as on period, or null when there is none, which callers take as a cue
// to use the whole cycle. The pointer refers into currentCalendar and ends with it, so do not keep
// it past the next selectCurrentCalendar.
const ZVDolmModelSubcycleDetail* ZVSettableCycleViewModel::runningSubcycle() const {
    if (!currentCalendar) return nullptr;
    for (const auto& detail : currentCalendar->subCycles)
        if (detail.isSubCycleOnPeriod && detail.isSubCycleOnPeriod->boolValue()) return &detail;
    return nullptr;
}

namespace zv_settable_cycle_view_model {
namespace {

std::optional<sdk::Date> parsed(const std::optional<std::string>& text) { return text ? toDate(*text) : std::nullopt; }

}  // namespace
}  // namespace zv_settable_cycle_view_model

std::optional<int> ZVSettableCycleViewModel::daysToClose() const {
    if (!currentCalendar) return std::nullopt;
    if (const auto* running = runningSubcycle()) {
        const auto end = zv_settable_cycle_view_model::parsed(running->endDate);
        // A running subcycle whose end cannot be read gives no count at all; it does not fall back
        // to the calendar's own figure.
        if (!end) return std::nullopt;
        // The extra one counts the closing day itself: a difference of 0 becomes 1, which
        // remainingDaysText words in the singular. The calendar's figure below is returned as
        // received, without this step.
        return days(*end, sdk::Date::now()) + 1;
    }
    if (!currentCalendar->daysToClosingDate) return std::nullopt;
    return static_cast<int>(currentCalendar->daysToClosingDate->int64Value());
}

// No count gives "--", -2 gives the closed text, 1 the singular wording, and both 0 and 5 the
// plural one.
std::string ZVSettableCycleViewModel::remainingDaysText() const {
    const auto d = daysToClose();
    if (!d) return "--";
    if (*d < 0) return growthText("my_cycle.closed");
    if (*d == 1) return growthText("my_cycle.missing_singular") + "1" + growthText("my_cycle.day_singular");
    return growthText("my_cycle.missing_plural") + std::to_string(*d) + growthText("my_cycle.days_plural");
}

std::string ZVSettableCycleViewModel::periodLengthText() const {
    if (!currentCalendar) return "";
    const auto* running = runningSubcycle();
    // A missing or unreadable start falls back to now, so the length is then measured from today.
    // The end has no such fallback and leaves the text empty.
    const auto start = zv_settable_cycle_view_model::parsed(running ? running->initialDate : currentCalendar->openingDate).value_or(sdk::Date::now());
    const auto end = zv_settable_cycle_view_model::parsed(running ? running->endDate : currentCalendar->closingDate);
    if (!end) return "";
    const int n = daysSince(*end, start);
    // An end on or before the start has no length worth showing, so the text stays empty.
    if (n <= 0) return "";
    return std::to_string(n) + growthText(n == 1 ? "my_cycle.day_singular" : "my_cycle.days_plural");
}

std::optional<std::string> ZVSettableCycleViewModel::dateText(bool start) const {
    if (!currentCalendar) return std::nullopt;
    const auto* running = runningSubcycle();
    // Start and end come from the same source, either both from the running subcycle or both from
    // the calendar, so the two labels never mix periods.
    const auto& field = running ? (start ? running->initialDate : running->endDate)
                                : (start ? currentCalendar->openingDate : currentCalendar->closingDate);
    const auto date = zv_settable_cycle_view_model::parsed(field);
    if (!date) return std::nullopt;
    // Day, month and the year's last two digits, in the helper's zone.
    sdk::DateFormatter formatter;
    formatter.setDateFormat("dd/MM/yy");
    // The POSIX locale keeps the pattern and digits fixed, whatever the device's regional
    // settings.
    formatter.setLocale(sdk::Locale("en_US_POSIX"));
    formatter.setTimeZone(DateHelper::shared().currentTimeZone());
    return formatter.string(*date);
}

std::optional<std::string> ZVSettableCycleViewModel::openingDateText() const { return dateText(true); }
std::optional<std::string> ZVSettableCycleViewModel::closingDateText() const { return dateText(false); }

double ZVSettableCycleViewModel::cycleProgress() const {
    if (!currentCalendar) return 0;
    const auto d = daysToClose();
    const auto* running = runningSubcycle();
    if (running && !running->initialDate) return 0;
    const auto start = zv_settable_cycle_view_model::parsed(running ? running->initialDate : currentCalendar->openingDate);
    const auto end = zv_settable_cycle_view_model::parsed(running ? running->endDate : currentCalendar->closingDate);
    if (!start || !end) return 0;
    // Same choice of dates as in dateText and periodLengthText, so bar and labels describe one
    // period. A total below 1 returns 0 before it can become the divisor.
    const int total = daysSince(*end, *start);
    if (total < 1) return 0;
    // The elapsed share of the period: 20 days in total with 5 left gives 15 / 20 = 0.75. An
    // unknown day count is taken as 0 left, which yields a full bar.
    return static_cast<double>(total - d.value_or(0)) / total;
}

}  // namespace Zadovov
