// ZVIndicatorsMultiplierCellViewModel.h — the earnings multiplier gauge of the current cycle:
// the realised percentage against the role's maximum, the needle, the ring and the scale marks.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/rest/models/ZVIndicatorModels.h"
#include "platform/rest/models/ZVUser.h"

namespace Zadovov {

// The maximum multiplier percentage of the role named by the text (0 for no role code).
float multiplierRoleMaximum(const std::optional<std::string>& roleName);

struct ZVScaleMark {
    double angle = 0;  // radians, screen angles (clockwise from the positive x axis)
    long long value = 0;
    bool operator==(const ZVScaleMark&) const = default;
};

class ZVIndicatorsMultiplierCellViewModel {
public:
    ZVIndicatorsMultiplierCellViewModel() = default;
    // From the first commercial seller indicator; with no seller indicator every value stays absent.
    ZVIndicatorsMultiplierCellViewModel(const ZVDolmModelSellerIndicator* indicator, std::optional<ZVUser> user,
                                        std::function<void()> onMultipliersPressed);

    std::optional<float> completed, total, minValue, maxValue;
    std::function<void()> onMultipliersPressed;
    std::optional<ZVUser> user;

    // FN1 and ZKE2 see only the map button; false without a user.
    bool showsOnlyMapButton() const;
    // The needle's turn in radians: -120° at the minimum to +120° at the maximum, the position
    // held to the gauge; absent without all four values or with a maximum not above the minimum.
    std::optional<double> needleAngle() const;
    // The fraction of the ring shown, held to 0...1; the whole ring without the values.
    double ringFraction() const;
    // Marks every 10 from the minimum to the maximum over the 240° arc, a half step at the end
    // when the span is not a multiple of 10; none when the maximum is not above the minimum.
    std::optional<std::vector<ZVScaleMark>> scaleMarks() const;
    // "125%": the percentage rounded to a whole number; empty when absent.
    static std::string percentText(const std::optional<float>& value);
};

}  // namespace Zadovov
