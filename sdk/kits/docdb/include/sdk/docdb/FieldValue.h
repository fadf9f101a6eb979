// FieldValue.h — the typed field values of documents: null, boolean, integer, double,
// timestamp, string, array and map; and their JSON wire form.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include <sdk/foundation/Date.h>
#include <sdk/foundation/Error.h>
#include <sdk/foundation/Result.h>

namespace sdk::docdb {

struct Timestamp {
    std::int64_t seconds = 0;
    std::int32_t nanoseconds = 0;  // 0 ... 999,999,999

    // Years 1 to 9999: a date beyond them (or NaN, as 1970) becomes the nearest one within.
    static Timestamp fromDate(Date date);
    Date dateValue() const;
    auto operator<=>(const Timestamp&) const = default;
    bool operator==(const Timestamp&) const = default;
};

class FieldValue;
using DocumentData = std::map<std::string, FieldValue>;

class FieldValue {
public:
    enum class Kind { null, boolean, integer, double_, timestamp, string, array, map };
    using Array = std::vector<FieldValue>;
    using Map = DocumentData;

    FieldValue() : v_(std::monostate{}) {}
    FieldValue(std::nullptr_t) : v_(std::monostate{}) {}        // NOLINT: implicit by design
    FieldValue(bool b) : v_(b) {}                               // NOLINT
    FieldValue(int i) : v_(static_cast<std::int64_t>(i)) {}     // NOLINT
    FieldValue(long i) : v_(static_cast<std::int64_t>(i)) {}    // NOLINT
    FieldValue(long long i) : v_(static_cast<std::int64_t>(i)) {}  // NOLINT
    FieldValue(double d) : v_(d) {}                             // NOLINT
    FieldValue(Timestamp t) : v_(t) {}                          // NOLINT
    FieldValue(std::string s) : v_(std::move(s)) {}             // NOLINT
    FieldValue(const char* s) : v_(std::string(s)) {}           // NOLINT
    FieldValue(Array a) : v_(std::move(a)) {}                   // NOLINT
    FieldValue(Map m) : v_(std::move(m)) {}                     // NOLINT

    Kind kind() const { return static_cast<Kind>(v_.index()); }
    bool isNull() const { return kind() == Kind::null; }

    // Exact reads: the value when it is of that kind, otherwise nothing.
    std::optional<bool> boolValue() const;
    std::optional<std::int64_t> integerValue() const;
    std::optional<double> doubleValue() const;  // a double only (an integer is not read as one)
    std::optional<Timestamp> timestampValue() const;
    const std::string* stringValue() const { return std::get_if<std::string>(&v_); }
    const Array* arrayValue() const { return std::get_if<Array>(&v_); }
    const Map* mapValue() const { return std::get_if<Map>(&v_); }

    bool operator==(const FieldValue&) const = default;

private:
    std::variant<std::monostate, bool, std::int64_t, double, Timestamp, std::string, Array, Map> v_;
};

// Orders values the way queries sort them: by kind first (null, boolean, number, timestamp,
// string, array, map), integers and doubles compared as numbers.
int compare(const FieldValue& a, const FieldValue& b);

namespace wire {
// A typed value on the wire is a one-key object: {"nullValue": null}, {"booleanValue": true},
// {"integerValue": "42"} (decimal text; a JSON integer is accepted too), {"doubleValue": 1.5}
// ("NaN", "Infinity" and "-Infinity" as texts),
// {"timestampValue": {"seconds": 1, "nanos": 0}}, {"stringValue": "x"},
// {"arrayValue": {"values": [...]}}, {"mapValue": {"fields": {...}}}.
nlohmann::json encode(const FieldValue& value);
nlohmann::json encodeFields(const DocumentData& data);
// Fails with a description naming the offending field.
Result<FieldValue, Error> decode(const nlohmann::json& value);
Result<DocumentData, Error> decodeFields(const nlohmann::json& fields);
}  // namespace wire

}  // namespace sdk::docdb
