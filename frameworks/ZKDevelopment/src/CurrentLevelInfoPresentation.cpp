// CurrentLevelInfoPresentation.cpp — the flat records the growth views read, built from a
// growth record and its first requirement.
#include <cmath>
#include <string>

#include <ZKDevelopment/GrowthServices.h>

#include "Localized.h"

namespace ZKDevelopment {
namespace {

// Gives the count with its unit, cutting off decimals. With the fallback words, 1 becomes "1
// punto", 0 becomes "0 puntos" and 250.9 becomes "250 puntos". The singular is chosen only for
// exactly 1.
std::string pointsText(double value) {
    if (value == 1) return "1 " + localized("growthPath.points.singular", "punto");
    // NaN and infinity become 0, because converting them to an integer is undefined.
    const double whole = std::isfinite(value) ? std::trunc(value) : 0;
    return std::to_string(static_cast<long long>(whole)) + " " + localized("growthPath.points.plural", "puntos");
}

// Fills the "%@" placeholders in order.
std::string fill(std::string format, const std::string& first, const std::string& second) {
    // Pointers avoid copying the two strings; both outlive the loop.
    const std::string* values[] = {&first, &second};
    std::size_t pos = 0;
    for (const auto* v : values) {
        pos = format.find("%@", pos);
        // A format with fewer placeholders ignores the remaining values.
        if (pos == std::string::npos) break;
        format.replace(pos, 2, *v);
        // Moves past the inserted text, so a "%@" inside a value isn't filled in turn. For "%@ al
        // %@" and a first value of 5 characters, the second search starts at position 5.
        pos += v->size();
    }
    return format;
}

}  // namespace

// Copies the record into a flat form; only the first requirement supplies the points and
// thermometer values.
std::optional<CurrentLevelInfoPresentation> UserGrowth::toCurrentLevelInfoPresensation() const {
    // Without a requirement there are no points to show, so callers must handle an empty result.
    if (requirements.empty()) return std::nullopt;
    const auto& r = requirements.front();
    CurrentLevelInfoPresentation p;
    p.currentLevel = currentRank;
    p.nextLevel = nextRank;
    p.currentPoints = pointsText(r.currentValue);
    // Uses the same test for 1 as pointsText, so number, unit and description agree.
    p.currentPointsDescription =
        r.currentValue == 1
            ? localized("growthPath.headingCard.points.description.singular", "acumulado en el periodo")
            : localized("growthPath.headingCard.points.description.plural", "acumulados en el periodo");
    // A missing flag counts as not being the last level.
    p.isCurrentLastLevel = isZkLastLevel.value_or(false);
    p.period = period.name;
    p.actualCycle = period.actualCycle;
    // With a final-days text present, only the end date is given; otherwise the text is the range
    // from start to end.
    p.cyclePeriod = !period.daysFinalDateString.empty()
                        ? period.actualCycleDateEnd
                        : fill(lookUpLocalized("growthPath.headingCard.cycleDate", "%@ al %@"), period.actualCycleDateStart,
                               period.actualCycleDateEnd);
    p.nextCycleDateStart = period.nextCycleDateStart;
    p.lastPeriodCycle = period.lastPeriodCycle;
    p.cycleRemainingDays = period.daysFinalDateString;
    p.levelPointsDetails = levelPointDetails;
    ThermometerPresentation t;
    t.currentLevel = currentRank;
    t.nextLevel = nextRank;
    t.pointsToMaintainLevel = static_cast<double>(r.currentLevelMaintanceValue);
    t.percentProgressMaintenanceValue = r.percentProgressMaintenanceValue;
    t.currentPoints = r.currentValue;
    t.currentOfflineValue = r.currentOfflineValue;
    t.currentOnlineValue = r.currentOnlineValue;
    t.goalValue = r.goalValue;
    t.completion = r.completion;
    t.maintenanceValue = r.maintenanceValue;
    t.averagePointsToKeepLevel = r.averagePointsToKeepLevel;
    t.averagePointsToLevelUp = r.averagePointsToLevelUp;
    t.levelGrowthValue = r.levelGrowthValue;
    p.thermometerPresentation = t;
    return p;
}

}  // namespace ZKDevelopment
