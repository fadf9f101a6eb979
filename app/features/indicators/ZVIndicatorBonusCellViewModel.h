// ZVIndicatorBonusCellViewModel.h — the bonus card of an indicator that runs over several cycles:
// its period, accumulated values, progress over the period and one marker per cycle.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphql/clients/GraphQLIndicatorClient.h"

namespace Zadovov {

// A cycle text without its year and one leading "0" ("202305" → "5", "202311" → "11");
// empty for four characters or fewer.
std::string shortCycleNumber(std::string_view cycle);

struct ZVBonusCycleMarker {
    double x = 0;           // left edge of the marker's triangles from the progress line's left edge
    std::string number;     // the short cycle number, empty for a missing entry
    bool isCurrent = false; // the indicator's own cycle
    bool operator==(const ZVBonusCycleMarker&) const = default;
};

class ZVIndicatorBonusCellViewModel {
public:
    ZVIndicatorBonusCellViewModel(IndicatorQL indicator, std::function<void()> onButtonInIndicatorPressed,
                                  std::string depthName)
        : indicator(std::move(indicator)),
          onButtonInIndicatorPressed(std::move(onButtonInIndicatorPressed)),
          depthName(std::move(depthName)) {}

    IndicatorQL indicator;
    std::function<void()> onButtonInIndicatorPressed;
    std::string depthName;

    std::string validityText() const;
    std::string realAccumulatedText() const;
    std::string challengeAccumulatedText() const;
    // The text of `key` (`withoutCountry` when no country is stored), a format of the current
    // cycle within its year.
    std::string accumulatedText(std::string_view key, std::string_view withoutCountry) const;
    // The caption over each cycle marker.
    static std::string cycleMarkerText();
    std::string paymentCycleText() const;
    std::optional<std::string> goalText() const;
    std::string completionMessage() const;
    // The share of the period reached (times the completion when there is a goal), not held to
    // 0...1; 0 for a period without cycles.
    double progressFraction() const;
    // One marker per entry of the cycle list, spread over a line 68 narrower than the screen.
    std::vector<ZVBonusCycleMarker> cycleMarkers(double screenWidth) const;
};

}  // namespace Zadovov
