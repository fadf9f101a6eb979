// ZVIndicatorBonusCellViewModel.cpp — texts, progress and cycle markers of the bonus card.
#include "features/indicators/ZVIndicatorBonusCellViewModel.h"

#include "features/indicators/ZVIndicatorCardRules.h"
#include "platform/uikit/Localization.h"

namespace Zadovov {

std::string shortCycleNumber(std::string_view cycle) {
    if (cycle.size() <= 4) return {};
    std::string rest(cycle.substr(4));
    if (!rest.empty() && rest.front() == '0') rest.erase(0, 1);
    return rest;
}

namespace {
std::string entryText(const std::optional<std::string>& entry) { return entry.value_or(""); }
}  // namespace

// The card's own texts, the same in every country.
std::string ZVIndicatorBonusCellViewModel::validityText() const {
    std::string first, last;
    if (indicator.cycleList && !indicator.cycleList->empty()) {
        first = shortCycleNumber(entryText(indicator.cycleList->front()));
        last = shortCycleNumber(entryText(indicator.cycleList->back()));
    }
    return "Válido del ciclo " + first + " al ciclo " + last;
}

std::string ZVIndicatorBonusCellViewModel::accumulatedText(std::string_view prefix) const {
    return std::string(prefix) + shortCycleNumber(std::to_string(indicator.cycle));
}

std::string ZVIndicatorBonusCellViewModel::realAccumulatedText() const {
    return accumulatedText("REAL ACUMULADO\n HASTA EL CICLO ");
}

std::string ZVIndicatorBonusCellViewModel::challengeAccumulatedText() const {
    return accumulatedText("DESAFIO ACUMULADO\n HASTA EL CICLO ");
}

std::string ZVIndicatorBonusCellViewModel::cycleMarkerText() { return "ciclo"; }

std::string ZVIndicatorBonusCellViewModel::paymentCycleText() const {
    std::string cycle;
    if (indicator.cycleList && !indicator.cycleList->empty()) {
        const std::string last = entryText(indicator.cycleList->back());
        if (last.size() > 4) cycle = last.substr(4);
    }
    return "Pago final en ciclo " + cycle;
}

std::optional<std::string> ZVIndicatorBonusCellViewModel::goalText() const {
    if (!indicator.goalValue) return std::nullopt;
    return indicatorValueText(*indicator.goalValue, indicator.valueType);
}

std::string ZVIndicatorBonusCellViewModel::completionMessage() const {
    return Zadovov::completionMessage(indicator.completion);
}

double ZVIndicatorBonusCellViewModel::progressFraction() const {
    const std::size_t n = indicator.cycleList ? indicator.cycleList->size() : 0;
    if (n == 0) return 0;
    const std::string current = std::to_string(indicator.cycle);
    std::size_t p = n + 1;
    for (std::size_t i = 0; i < n; ++i) {
        const auto& entry = (*indicator.cycleList)[i];
        if (entry && *entry == current) {
            p = i + 1;
            break;
        }
    }
    float fraction = static_cast<float>(p) / static_cast<float>(n);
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
        marker.x = (screenWidth - 68) * static_cast<double>(i) / static_cast<double>(n) - 5;
        marker.number = entry ? shortCycleNumber(*entry) : std::string();
        marker.isCurrent = entry && *entry == current;
        markers.push_back(std::move(marker));
    }
    return markers;
}

}  // namespace Zadovov
