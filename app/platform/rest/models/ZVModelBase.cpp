// ZVModelBase.cpp — number objects, the name rule and the mapping's date format.
#include "platform/rest/models/ZVModelBase.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include <sdk/foundation/DateFormatter.h>
#include <sdk/foundation/Locale.h>
#include <sdk/foundation/TimeZone.h>

namespace Zadovov {

// Implements the number conversions, the key-name rule and the date text behind the mapping
// templates. A ZVNumber keeps the integer, decimal or Boolean it was built from and converts only
// when an accessor asks. Both date functions fetch the same per-thread formatter on each call, so
// a changed device zone takes effect at the next conversion.
std::int64_t ZVNumber::int64Value() const {
    if (const auto* i = std::get_if<std::int64_t>(&v_)) return *i;
    if (const auto* b = std::get_if<bool>(&v_)) return *b ? 1 : 0;
    const double d = std::get<double>(v_);
    // Casting a double outside the integer's range is undefined, so NaN, infinities and values
    // such as 1e19 give 0 first. What passes is cut toward zero: 12.9 gives 12, -12.9 gives -12.
    if (!std::isfinite(d) || d >= 9.2233720368547758e18 || d <= -9.2233720368547758e18) return 0;
    return static_cast<std::int64_t>(d);
}

double ZVNumber::doubleValue() const {
    if (const auto* i = std::get_if<std::int64_t>(&v_)) return static_cast<double>(*i);
    if (const auto* b = std::get_if<bool>(&v_)) return *b ? 1.0 : 0.0;
    return std::get<double>(v_);
}

bool ZVNumber::boolValue() const {
    if (const auto* b = std::get_if<bool>(&v_)) return *b;
    // Goes through the double so that 0.5 counts as true, although its int64Value is 0.
    return doubleValue() != 0.0;
}

std::string ZVNumber::description() const {
    if (const auto* i = std::get_if<std::int64_t>(&v_)) return std::to_string(*i);
    if (const auto* b = std::get_if<bool>(&v_)) return *b ? "true" : "false";
    return sdk::json::dump(ZVJson(std::get<double>(v_)));
}

ZVJson ZVNumber::json() const {
    return std::visit([](const auto& v) { return ZVJson(v); }, v_);
}

std::optional<ZVNumber> ZVNumber::fromJson(const ZVJson& value) {
    if (value.is_boolean()) return ZVNumber(value.get<bool>());
    // Must come before the is_number_integer test, which also accepts unsigned values. Beyond
    // INT64_MAX the value becomes a decimal, losing exactness but not wrapping negative.
    if (value.is_number_unsigned()) {
        const auto u = value.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(INT64_MAX)) return ZVNumber(static_cast<double>(u));
        return ZVNumber(static_cast<long long>(u));
    }
    if (value.is_number_integer()) return ZVNumber(static_cast<long long>(value.get<std::int64_t>()));
    if (value.is_number_float()) return ZVNumber(value.get<double>());
    return std::nullopt;
}

// Drops one underscore at most: "_description" gives "description", "__id" gives "_id", and
// "user_id" is unchanged.
std::string zvJsonKey(std::string_view fieldName) {
    if (!fieldName.empty() && fieldName.front() == '_') fieldName.remove_prefix(1);
    return std::string(fieldName);
}

namespace {
// The mapping's formatter, built once per thread and again only when the device's zone changes
// (building one costs far more than reading a date: a stored user holds dozens of dates).
const sdk::DateFormatter& modelFormatter() {
    thread_local std::unique_ptr<sdk::DateFormatter> formatter;
    const auto zone = sdk::TimeZone::current();
    if (!formatter || formatter->timeZone().identifier() != zone.identifier()) {
        auto f = std::make_unique<sdk::DateFormatter>();
        f->setLocale(sdk::Locale(std::string(sdk::Locale::defaultIdentifier)));
        f->setTimeZone(zone);
        f->setDateFormat(std::string(kZVModelDateFormat));
        // Replacing the formatter destroys the old one, so a returned reference must not be kept
        // across calls.
        formatter = std::move(f);
    }
    return *formatter;
}
}  // namespace

// Gives nothing when the text cannot be read as a date; readValue then refuses the value and the
// field stays as it was.
std::optional<sdk::Date> zvDateFromText(const std::string& text) { return modelFormatter().date(text); }

std::string zvTextFromDate(sdk::Date date) { return modelFormatter().string(date); }

}  // namespace Zadovov
