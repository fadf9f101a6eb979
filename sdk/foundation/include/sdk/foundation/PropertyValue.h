// PropertyValue.h — a property-list value: text, integer, real, Boolean, bytes, date, array or dictionary.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <sdk/foundation/Date.h>

namespace sdk {

// Raw bytes, as property lists and the secure store carry them.
using Data = std::vector<std::uint8_t>;

class PropertyValue {
public:
    using Array = std::vector<PropertyValue>;
    using Dictionary = std::map<std::string, PropertyValue>;
    enum class Kind { string, integer, real, boolean, data, date, array, dictionary };

    PropertyValue() : v_(std::string()) {}
    PropertyValue(std::string s) : v_(std::move(s)) {}                 // NOLINT: implicit by design
    PropertyValue(std::string_view s) : v_(std::string(s)) {}          // NOLINT
    PropertyValue(const char* s) : v_(std::string(s)) {}               // NOLINT
    PropertyValue(bool b) : v_(b) {}                                   // NOLINT
    PropertyValue(int i) : v_(static_cast<std::int64_t>(i)) {}         // NOLINT
    PropertyValue(long i) : v_(static_cast<std::int64_t>(i)) {}        // NOLINT
    PropertyValue(long long i) : v_(static_cast<std::int64_t>(i)) {}   // NOLINT
    PropertyValue(unsigned i) : v_(static_cast<std::int64_t>(i)) {}    // NOLINT
    PropertyValue(unsigned long i) : v_(static_cast<std::int64_t>(i)) {}       // NOLINT
    PropertyValue(unsigned long long i) : v_(static_cast<std::int64_t>(i)) {}  // NOLINT
    PropertyValue(double d) : v_(d) {}                                 // NOLINT
    PropertyValue(Data d) : v_(std::move(d)) {}                        // NOLINT
    PropertyValue(Date d) : v_(d) {}                                   // NOLINT
    PropertyValue(Array a) : v_(std::move(a)) {}                       // NOLINT
    PropertyValue(Dictionary d) : v_(std::move(d)) {}                  // NOLINT

    Kind kind() const { return static_cast<Kind>(v_.index()); }
    bool isString() const { return kind() == Kind::string; }
    bool isNumber() const { return kind() == Kind::integer || kind() == Kind::real || kind() == Kind::boolean; }

    // Exact reads: the value when it is of that kind, otherwise nothing.
    const std::string* string() const { return std::get_if<std::string>(&v_); }
    const Data* data() const { return std::get_if<Data>(&v_); }
    const Array* array() const { return std::get_if<Array>(&v_); }
    const Dictionary* dictionary() const { return std::get_if<Dictionary>(&v_); }
    std::optional<Date> date() const;
    std::optional<std::string> stringValue() const;

    // Numeric reads: integers, reals and Booleans are one kind of number, as on the phone;
    // anything else (a number written as text included) gives nothing.
    std::optional<std::int64_t> integerValue() const;
    std::optional<double> doubleValue() const;
    std::optional<bool> boolValue() const;

    bool operator==(const PropertyValue&) const = default;

private:
    std::variant<std::string, std::int64_t, double, bool, Data, Date, Array, Dictionary> v_;
};

using PropertyDictionary = PropertyValue::Dictionary;
using PropertyArray = PropertyValue::Array;

}  // namespace sdk
