// ZVIndicatorsMultiplierCellViewModel.cpp — role maxima, needle, ring and scale of the gauge.
#include "features/indicators/ZVIndicatorsMultiplierCellViewModel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/authentication/user/UserRoleCode.h"

namespace Zadovov {
namespace {
// Turns a seller indicator and a user's role into the numbers the gauge cell draws. The
// constructor sets the realised percentage, a minimum of 100 and the role's maximum, and the
// needle, ring and scale are computed from these on each call. A role whose maximum is 0 falls
// below the minimum, which gives no needle angle, a whole ring and no marks.
constexpr double kFourPi = 12.566370614359172;
constexpr double kArcStart = 2.6179938779914944;  // 5π/6
constexpr double kNeedleSpan = 4.1887902047863905;  // 4π/3
// Measured from straight up, not from the x axis as kArcStart is: 120° left of upright is the same
// direction as 150° on the arc.
constexpr double kNeedleStart = -2.0943951023931953;  // -2π/3
}  // namespace

float multiplierRoleMaximum(const std::optional<std::string>& roleName) {
    using R = UserRoleCode::RoleCode;
    // A missing name and an unrecognised one both become unknown, and so 0.
    const auto code = UserRoleCode::roleCodeFromRawValue(roleName.value_or("")).value_or(R::unknown);
    switch (code) {
        case R::FN2: return 150;
        case R::FN3: return 155;
        case R::TN1: return 160;
        case R::TN2: return 170;
        case R::TN3: return 180;
        case R::IN: return 190;
        case R::AN: return 200;
        case R::LNN: return 180;
        case R::LIDER: return 180;
        case R::ZK: case R::ZKE1: case R::ZKE2: case R::FN1: case R::unknown: return 0;
    }
    return 0;
}

ZVIndicatorsMultiplierCellViewModel::ZVIndicatorsMultiplierCellViewModel(const ZVDolmModelSellerIndicator* indicator,
                                                                         std::optional<ZVUser> user,
                                                                         std::function<void()> onMultipliersPressed) {
    // The user and the callback stay unset too, so showsOnlyMapButton is then false.
    if (!indicator) return;
    completed = indicator->realizedAmount ? static_cast<float>(indicator->realizedAmount->doubleValue()) : 0.0f;
    minValue = 100;
    const float maximum = multiplierRoleMaximum(user ? user->roleName : std::nullopt);
    maxValue = maximum;
    total = maximum;
    // The move must follow the lookup of the maximum above, which still reads the role name from
    // the parameter.
    this->user = std::move(user);
    this->onMultipliersPressed = std::move(onMultipliersPressed);
}

bool ZVIndicatorsMultiplierCellViewModel::showsOnlyMapButton() const {
    if (!user) return false;
    using R = UserRoleCode::RoleCode;
    const auto code = UserRoleCode::roleCodeFromRawValue(user->roleName.value_or("")).value_or(R::unknown);
    return code == R::FN1 || code == R::ZKE2;
}

std::optional<double> ZVIndicatorsMultiplierCellViewModel::needleAngle() const {
    if (!total || !completed || !minValue || !maxValue) return std::nullopt;
    // The negated form also turns away NaN, for which each comparison is false.
    if (!(*maxValue > *minValue)) return std::nullopt;
    float x = (*completed - *minValue) / (*maxValue - *minValue);
    if (std::isnan(x)) return std::nullopt;
    // Capped at the maximum only: a realised percentage under the minimum turns it past the start.
    x = std::min(x, 1.0f);
    // For 125 between 100 and 150, x is 0.5 and the angle 0, straight up.
    return static_cast<double>(x) * kNeedleSpan + kNeedleStart;
}

double ZVIndicatorsMultiplierCellViewModel::ringFraction() const {
    if (!total || !completed || !minValue || !maxValue) return 1;
    if (!(*maxValue > *minValue)) return 1;
    const double t = (static_cast<double>(*completed) - *minValue) / (static_cast<double>(*maxValue) - *minValue);
    // std::clamp would pass NaN through, so it is caught first.
    if (std::isnan(t)) return 0;
    return std::clamp(t, 0.0, 1.0);
}

std::optional<std::vector<ZVScaleMark>> ZVIndicatorsMultiplierCellViewModel::scaleMarks() const {
    if (!minValue || !maxValue) return std::nullopt;
    // Infinite values have to stop here, as converting them to an integer below is undefined.
    if (!std::isfinite(*minValue) || !std::isfinite(*maxValue) || !(*maxValue > *minValue)) return std::vector<ZVScaleMark>{};
    const float span = *maxValue - *minValue;
    const long long d = static_cast<long long>(std::trunc(span));
    const long long c = d / 10;
    const long long r = d - 10 * c;
    const long long m = static_cast<long long>(std::trunc(*minValue));
    std::vector<ZVScaleMark> marks;
    if (d == 0) {
        // A span under one point: the minimum alone at the start of the arc.
        marks.push_back({kArcStart, m});
        return marks;
    }
    if (r == 0) {
        for (long long i = 0; i <= c; ++i) {
            // From 100 to 150, c is 5 and the marks stand 48° apart. c is at least 1 here, so the
            // division is sound.
            marks.push_back({kArcStart + static_cast<double>(i) * kFourPi / (3.0 * static_cast<double>(c)), m + 10 * i});
        }
    } else {
        // From 100 to 155 there are 11 half steps of about 21.8°: whole tens take two each and 155
        // takes the last one. No other role maximum leaves a remainder.
        const double e = kFourPi / (3.0 * static_cast<double>(2 * c + 1));
        for (long long i = 0; i <= c; ++i) marks.push_back({kArcStart + 2 * e * static_cast<double>(i), m + 10 * i});
        marks.push_back({kArcStart + static_cast<double>(2 * c + 1) * e, m + 10 * c + 5});
    }
    return marks;
}

std::string ZVIndicatorsMultiplierCellViewModel::percentText(const std::optional<float>& value) {
    if (!value) return {};
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.0f", static_cast<double>(*value));
    return std::string(buffer) + "%";
}

}  // namespace Zadovov
