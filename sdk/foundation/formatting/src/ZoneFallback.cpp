// ZoneFallback.cpp — zones without a zone file of the system, answered from ICU's zone database
// for the foundation library, which loads this library the first time it meets one.
#include "ZoneFallback.h"

#include <memory>

#include "ICUFormatting.h"

namespace sdk {
namespace zv_zone_fallback {
namespace {

std::unique_ptr<icu::TimeZone> known(const char* identifier) {
    std::unique_ptr<icu::TimeZone> tz(icu::TimeZone::createTimeZone(icu_support::unicode(identifier)));
    if (!tz || *tz == icu::TimeZone::getUnknown()) return nullptr;
    return tz;
}

bool isKnown(const char* identifier) { return identifier && known(identifier) != nullptr; }

int secondsFromGMT(const char* identifier, double unixSeconds) {
    auto tz = identifier ? known(identifier) : nullptr;
    if (!tz) return 0;
    int32_t raw = 0, dst = 0;
    UErrorCode status = U_ZERO_ERROR;
    tz->getOffset(icu_support::udate(Date{unixSeconds}), false, raw, dst, status);
    return U_SUCCESS(status) ? (raw + dst) / 1000 : 0;
}

constexpr zone_fallback::Table kTable{&isKnown, &secondsFromGMT};

}  // namespace
}  // namespace zv_zone_fallback

namespace icu_support {
std::unique_ptr<icu::TimeZone> timeZone(const TimeZone& zone) {
    std::unique_ptr<icu::TimeZone> tz(icu::TimeZone::createTimeZone(unicode(zone.identifier())));
    if (!tz) tz.reset(icu::TimeZone::getGMT()->clone());
    return tz;
}
}  // namespace icu_support

}  // namespace sdk

extern "C" __attribute__((visibility("default"))) const sdk::zone_fallback::Table* sdk_formatting_zone_fallback() {
    return &sdk::zv_zone_fallback::kTable;
}
