// ZVIndicatorBonusCellViewModel.cpp — texts, progress and cycle markers of the bonus card.
#include "features/indicators/ZVIndicatorBonusCellViewModel.h"

#include <sdk/foundation/StringFormat.h>

#include "features/indicators/ZVIndicatorCardRules.h"
#include "platform/uikit/Localization.h"

namespace Zadovov {

// Turns one indicator's cycle list, current cycle, goal and completion into the texts and geometry
// of its card. Cycles are texts with a four-character prefix before the number, and the helper
// here strips that prefix for display. The fixed sentences go through a lookup that falls back to
// Spanish when no country is stored. Progress and markers both find the current cycle by comparing
// its full decimal text with the list entries, so the two forms must match exactly.
std::string shortCycleNumber(std::string_view cycle) {
    if (cycle.size() <= 4) return {};
    std::string rest(cycle.substr(4));
    if (!rest.empty() && rest.front() == '0') rest.erase(0, 1);
    return rest;
}

namespace {
std::string entryText(const std::optional<std::string>& entry) { return entry.value_or(""); }

// The card's text of `key` in the stored country's texts; with no country stored, the card's own
// Spanish text rather than one of the device's language.
std::string cardText(std::string_view key, std::string_view withoutCountry) {
    return currentCountry() == ZVCountry::none ? std::string(withoutCountry) : localized(key);
}
}  // namespace

std::string ZVIndicatorBonusCellViewModel::validityText() const {
    std::string first, last;
    // The period runs from the first to the last entry as stored, without sorting. A missing or
    // empty list leaves both numbers blank, but the sentence is still produced.
    if (indicator.cycleList && !indicator.cycleList->empty()) {
        first = shortCycleNumber(entryText(indicator.cycleList->front()));
        last = shortCycleNumber(entryText(indicator.cycleList->back()));
    }
    return sdk::formatString(cardText("indicators.bonus.validity", "Válido del ciclo %1$@ al ciclo %2$@"),
                             {sdk::FormatArgument(first), sdk::FormatArgument(last)});
}

std::string ZVIndicatorBonusCellViewModel::accumulatedText(std::string_view key, std::string_view withoutCountry) const {
    // The numeric cycle becomes text first so that the same prefix rule applies: 202305 gives
    // "202305", then "5". The text of the key must therefore hold one object placeholder.
    return sdk::formatString(cardText(key, withoutCountry), {sdk::FormatArgument(shortCycleNumber(std::to_string(indicator.cycle)))});
}

std::string ZVIndicatorBonusCellViewModel::realAccumulatedText() const {
    return accumulatedText("indicators.bonus.real_accumulated", "REAL ACUMULADO\n HASTA EL CICLO %@");
}

std::string ZVIndicatorBonusCellViewModel::challengeAccumulatedText() const {
    return accumulatedText("indicators.bonus.challenge_accumulated", "DESAFIO ACUMULADO\n HASTA EL CICLO %@");
}

std::string ZVIndicatorBonusCellViewModel::cycleMarkerText() { return cardText("indicators.bonus.cycle_marker", "ciclo"); }

std::string ZVIndicatorBonusCellViewModel::paymentCycleText() const {
    std::string cycle;
    if (indicator.cycleList && !indicator.cycleList->empty()) {
        const std::string last = entryText(indicator.cycleList->back());
        // Unlike the validity text, this keeps a leading zero: "202305" gives "05" here and "5"
        // there.
        if (last.size() > 4) cycle = last.substr(4);
    }
    return sdk::formatString(cardText("indicators.bonus.payment_cycle", "Pago final en ciclo %@"), {sdk::FormatArgument(cycle)});
}

std::optional<std::string> ZVIndicatorBonusCellViewModel::goalText() const {
    if (!indicator.goalValue) return std::nullopt;
    return indicatorValueText(*indicator.goalValue, indicator.valueType);
}

std::string ZVIndicatorBonusCellViewModel::completionMessage() const {
    // The qualification is needed: unqualified, the name would find this member, which hides the
    // free function.
    return Zadovov::completionMessage(indicator.completion);
}

double ZVIndicatorBonusCellViewModel::progressFraction() const {
    const std::size_t n = indicator.cycleList ? indicator.cycleList->size() : 0;
    if (n == 0) return 0;
    const std::string current = std::to_string(indicator.cycle);
    // A current cycle that is not in the list counts as one position past its end, so with four
    // entries the fraction starts at 5/4 = 1.25. With duplicates the first match wins.
    std::size_t p = n + 1;
    for (std::size_t i = 0; i < n; ++i) {
        const auto& entry = (*indicator.cycleList)[i];
        if (entry && *entry == current) {
            p = i + 1;
            break;
        }
    }
    float fraction = static_cast<float>(p) / static_cast<float>(n);
    // Completion is a percentage. In the second of four cycles at 50 percent, 0.5 becomes 0.25;
    // without a goal it stays 0.5.
    if (indicator.goalValue) fraction *= static_cast<float>(indicator.completion / 100.0);
    // Not held to the line: past the period's end (or a completion above 100) the fill runs on.
    return fraction;
}

std::vector<ZVBonusCycleMarker> ZVIndicatorBonusCellViewModel::cycleMarkers(double screenWidth) const {
    std::vector<ZVBonusCycleMarker> markers;
    if (!indicator.cycleList) return markers;
    const std::size_t n = indicator.cycleList->size();
    const std::string current = std::to_string(indicator.cycle);
    for (std::size_t i = 1; i <= n; ++i) {
        const auto& entry = (*indicator.cycleList)[i - 1];
        ZVBonusCycleMarker marker;
        // Marker i sits at the end of its i-th share of the line, moved 5 to the left. For a
        // screen 368 wide and three cycles the line is 300 and the markers start at 95, 195 and
        // 295.
        marker.x = (screenWidth - 68) * static_cast<double>(i) / static_cast<double>(n) - 5;
        marker.number = entry ? shortCycleNumber(*entry) : std::string();
        // Missing entries keep their place on the line but are never current. A cycle listed twice
        // marks both entries.
        marker.isCurrent = entry && *entry == current;
        markers.push_back(std::move(marker));
    }
    return markers;
}

}  // namespace Zadovov
