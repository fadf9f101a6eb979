// ZVEstimatedProfitCellViewModel.cpp — the earnings ids, the money texts and the two earnings cards' requests.
#include "features/indicators/ZVEstimatedProfitCellViewModel.h"

#include <charconv>
#include <cmath>

#include <cmath>
#include <cstdlib>

#include <sdk/foundation/Date.h>
#include <sdk/foundation/Locale.h>
#include <sdk/foundation/NumberFormatter.h>

#include "platform/graphql/clients/GraphQLCycleClient.h"
#include "platform/shell/ZVCountryType.h"
#include "platform/uikit/TextFormatting.h"

namespace Zadovov {

// Turns a person and a cycle into earnings requests, and the answers into texts that a card can
// show as they are. The free functions at the top derive the ids and convert between numbers and
// text; the two view models below use them. Each view model takes its ids and the remuneration
// check once, in its constructor, then sends requests that answer later through a callback holding
// only a weak reference. An answer first writes its text, or the "--" marker, into the model and
// then calls the card's handler, so handlers must be set before a request is sent.
std::string plainDecimalText(double value) {
    char buffer[64];
    // The result does not depend on the locale, and to_chars picks the scientific form when that
    // is shorter: 1e22 gives "1e+22", which the test for "e" below keeps from getting a ".0".
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    // Reached only if the buffer were too small; std::to_string then gives six fixed decimals.
    if (error != std::errc()) return std::to_string(value);
    std::string text(buffer, end);
    // The shortest text that reads back as the number, with ".0" after a whole one.
    if (std::isfinite(value) && text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}


// Without a user, or without a structure, the defaults stay: user "0" and codes 0. The requests
// for calculated earnings take user "0" to mean that there is nobody to ask for.
ZVEarningsIds makeEarningsIds(const std::optional<ZVUser>& user) {
    ZVEarningsIds ids;
    if (user) ids.userID = std::to_string(user->code);
    const ZVDolmModelCommercialStructure* first = user ? user->commercialStructure() : nullptr;
    // A missing level goes through the same parsing as a real one, as the text "0".
    std::string levelText = "0";
    if (first && first->level && first->level->id) levelText = *first->level->id;
    // The level may end up without a value; the requests that carry it then send 0.
    ids.structureLevelID = parseDecimalInteger(levelText);
    if (first) {
        ids.structureCode = first->code;
        // The sector is the code of the structure's parent and stays 0 when there is no parent or
        // it has no code.
        if (first->parent && first->parent->code) ids.sector = first->parent->code->int64Value();
    }
    return ids;
}

std::string earningsCurrencyText(double amount) {
    sdk::NumberFormatter formatter;
    return currencyString(formatter, static_cast<float>(amount), true);
}

std::string goalCurrencyText(double amount) {
    sdk::NumberFormatter formatter;
    formatter.setLocale(sdk::Locale::current());
    formatter.setNumberStyle(sdk::NumberFormatter::Style::decimal);
    // Minimum and maximum must both be 3, so that the character dropped below is a decimal digit.
    // Where the locale writes 1234.567 as "1,234.567", the result is "1,234.56": the third decimal
    // is cut, not rounded. With no decimals the cut would take a digit of the whole part.
    formatter.setMinimumFractionDigits(3);
    formatter.setMaximumFractionDigits(3);
    auto text = formatter.string(amount).value_or("");
    // pop_back on an empty string is undefined, so a failed formatting skips it and leaves the
    // currency sign alone.
    if (!text.empty()) text.pop_back();
    return (countryType::current() == ZVCountryType::peru ? "S/." : "$") + text;
}

std::optional<double> plainNumber(const std::string& text) {
    if (text.empty()) return std::nullopt;
    // The locale-independent form only: the point is the one decimal mark, whatever the phone's.
    if (text.find_first_not_of("0123456789.-+") != std::string::npos) return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // strtod stops at the first character it cannot use, so the end must be the end of the text:
    // "1.2.3" stops after "1.2" and is refused, as is "-". A number too large for a double reads
    // as infinity and is refused too.
    if (end != text.c_str() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// MARK: Estimated profit

ZVEstimatedProfitCellViewModel::ZVEstimatedProfitCellViewModel(std::string text, const std::optional<ZVUser>& user,
                                                               std::int64_t cycleNumber,
                                                               std::shared_ptr<GraphQLUserEarningsClientProtocol> client)
    : value(std::move(text)), ids(makeEarningsIds(user)), cycle(cycleNumber), graphQLUserEarningsClient(std::move(client)) {
    // Runs in the body because the check reads the ids that the initializer list has just filled.
    // The answer belongs to the moment of construction and is not taken again by the fetch.
    isRemuneratioCalculation = checkRemunerationCalculation();
}

bool ZVEstimatedProfitCellViewModel::checkRemunerationCalculation() const {
    return ZVConfig::shared().isRemunerationCalculationActive(sdk::Date::now(), std::to_string(ids.structureCode),
                                                             std::to_string(ids.sector));
}

void ZVEstimatedProfitCellViewModel::fetchCalculatedEarnings() {
    // Returns without calling either handler, so a caller gets no sign that nothing was sent.
    if (ids.userID == "0" || !graphQLUserEarningsClient) return;
    // The request may outlive the card, so the callback must not keep the model alive. The model
    // has to be owned by a shared_ptr, otherwise this reference is empty and the answer is
    // dropped.
    std::weak_ptr<ZVEstimatedProfitCellViewModel> weak = weak_from_this();
    graphQLUserEarningsClient->fetchUserCalculateEarnings(
        ids.userID, std::vector<Challenge>{}, cycle, ids.structureCode, ids.structureLevelID.value_or(0),
        [weak](Result<UserCalculateEarnings> result) {
            auto self = weak.lock();
            if (!self) return;
            if (!result.isSuccess()) {
                // The marker is stored before the handler runs, because the card reads its text
                // from the model.
                self->value = kZVEarningsErrorMarker;
                if (self->onError) self->onError();
                return;
            }
            const auto& earnings = result.successValue()->earnings;
            // A successful answer without an amount shows the marker too, but is still reported as
            // loaded, not as an error.
            self->value = earnings ? earningsCurrencyText(*earnings) : std::string(kZVEarningsErrorMarker);
            if (self->onDataGoalsDidLoad) self->onDataGoalsDidLoad();
        });
}

// MARK: Calculator

ZVCalculateEstimatedProfitCellViewModel::ZVCalculateEstimatedProfitCellViewModel(
    const std::optional<ZVUser>& user, std::int64_t cycleNumber, std::int64_t changeCycleNumber,
    std::shared_ptr<GraphQLUserEarningsClientProtocol> client)
    : ids(makeEarningsIds(user)), cycle(cycleNumber), changeCycle(changeCycleNumber), service(std::move(client)) {
    isRemuneratioCalculation = ZVConfig::shared().isRemunerationCalculationActive(
        sdk::Date::now(), std::to_string(ids.structureCode), std::to_string(ids.sector));
    // The order of this list is the order of the calculator's columns; the cell matches inputs and
    // goals to it by index.
    remunerationIndicators = ZVConfig::shared().indicatorsRemuneration();
}

void ZVCalculateEstimatedProfitCellViewModel::fetchUserGoals() {
    if (!service) return;
    std::weak_ptr<ZVCalculateEstimatedProfitCellViewModel> weak = weak_from_this();
    service->fetchUserGoals(ids.userID, changeCycle, [weak](Result<UserGoals> result) {
        auto self = weak.lock();
        // A failed answer is dropped silently and the goals gathered so far stay.
        if (!self || !result.isSuccess()) return;
        // Each answer's goals are added after those of earlier displays of the same cycle, whose
        // first two the card shows; each goal is told as it is added.
        for (const auto& goal : result.successValue()->goals) {
            self->valueGoals.push_back(goal.value);
            if (self->onDataGoalsDidLoad) self->onDataGoalsDidLoad();
        }
    });
}

// Serves two callers: the card's own load, with an empty list, and the calculate button, with the
// typed values.
void ZVCalculateEstimatedProfitCellViewModel::fetchCalculatedEarnings(const std::vector<Challenge>& challenges) {
    if (ids.userID == "0" || !service) return;
    // Told before sending, so that even an immediate answer finds the loading state already begun
    // and can end it.
    if (loadingEstimatedProfit) loadingEstimatedProfit();
    std::weak_ptr<ZVCalculateEstimatedProfitCellViewModel> weak = weak_from_this();
    service->fetchUserCalculateEarnings(
        ids.userID, challenges, cycle, ids.structureCode, ids.structureLevelID.value_or(0),
        [weak, asked = !challenges.empty()](Result<UserCalculateEarnings> result) {
            auto self = weak.lock();
            if (!self) return;
            // Marks the indicators known to the model, so their goal cells show "--" instead of
            // staying blank.
            auto markAll = [&] {
                for (const auto& indicator : self->remunerationIndicators) self->challengesGoal[indicator.code] = kZVEarningsErrorMarker;
            };
            if (!result.isSuccess()) {
                self->estimatedProfitValue = kZVEarningsErrorMarker;
                markAll();
                if (self->stopEstimatedProfit) self->stopEstimatedProfit();
            } else {
                const auto& answer = *result.successValue();
                self->estimatedProfitValue =
                    answer.earnings ? earningsCurrencyText(*answer.earnings) : std::string(kZVEarningsErrorMarker);
                // Reported only for a press, since the card answers by turning to its result. The
                // amount is stored first because the handler reads it.
                if (asked && self->loadedEstimatedProfit) self->loadedEstimatedProfit();
                if (answer.challenges) {
                    for (const auto& challenge : *answer.challenges) {
                        // An entry without a code cannot be matched to a column. Codes absent from
                        // the answer keep their earlier text, as the map is not cleared.
                        if (!challenge.code) continue;
                        if (!challenge.value) {
                            self->challengesGoal[*challenge.code] = kZVEarningsErrorMarker;
                            continue;
                        }
                        self->challengesGoal[*challenge.code] = plainDecimalText(*challenge.value);
                    }
                } else {
                    markAll();
                }
            }
            // Runs after failures as well, because this handler is what takes the loader off the
            // card.
            if (self->onDataGoalsDidLoad) self->onDataGoalsDidLoad();
        });
}

bool ZVCalculateEstimatedProfitCellViewModel::calculateEarnings(const std::string& activas, const std::string& facturacion,
                                                                const std::string& saldo) {
    const auto a = plainNumber(activas), f = plainNumber(facturacion), s = plainNumber(saldo);
    // All three inputs must parse before anything is told or sent: "5", "" and "3" return false
    // with no loading state begun.
    if (!a || !f || !s || !service) return false;
    if (loadingEstimatedProfit) loadingEstimatedProfit();
    std::weak_ptr<ZVCalculateEstimatedProfitCellViewModel> weak = weak_from_this();
    // The values are matched by position, so their order must stay activas, facturacion, saldo.
    service->fetchUserEarnings(ids.userID, {*a, *f, *s}, cycle, [weak](Result<UserEarnings> result) {
        auto self = weak.lock();
        if (!self) return;
        if (!result.isSuccess()) {
            self->estimatedProfitValue = kZVEarningsErrorMarker;
            if (self->stopEstimatedProfit) self->stopEstimatedProfit();
            return;
        }
        self->estimatedProfitValue = earningsCurrencyText(result.successValue()->earnings);
        if (self->loadedEstimatedProfit) self->loadedEstimatedProfit();
    });
    // True means that the request was handed over, not that it succeeded; the outcome comes
    // through the handlers.
    return true;
}

}  // namespace Zadovov
