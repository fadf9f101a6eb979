// AttributeValue.h — the value of one stored attribute: nothing, a Boolean, an integer, a real,
// text, a date or bytes.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include <sdk/foundation/Date.h>
#include <sdk/foundation/PropertyValue.h>

namespace sdk {

class AttributeValue {
public:
    // The order of the alternatives is the kind order (nothing first).
    using Storage = std::variant<std::monostate, bool, std::int64_t, double, std::string, Date, Data>;
    enum class Kind { nil, boolean, integer, real, string, date, data };

    AttributeValue() = default;
    AttributeValue(std::nullopt_t) {}                                              // NOLINT: implicit by design
    AttributeValue(bool b) : v_(b) {}                                              // NOLINT
    AttributeValue(int i) : v_(static_cast<std::int64_t>(i)) {}                    // NOLINT
    AttributeValue(long i) : v_(static_cast<std::int64_t>(i)) {}                   // NOLINT
    AttributeValue(long long i) : v_(static_cast<std::int64_t>(i)) {}              // NOLINT
    AttributeValue(unsigned i) : v_(static_cast<std::int64_t>(i)) {}               // NOLINT
    AttributeValue(short i) : v_(static_cast<std::int64_t>(i)) {}                  // NOLINT
    AttributeValue(double d) : v_(d) {}                                            // NOLINT
    AttributeValue(float f) : v_(static_cast<double>(f)) {}                        // NOLINT
    AttributeValue(std::string s) : v_(std::move(s)) {}                            // NOLINT
    AttributeValue(std::string_view s) : v_(std::string(s)) {}                     // NOLINT
    AttributeValue(const char* s) : v_(std::string(s)) {}                          // NOLINT
    AttributeValue(Date d) : v_(d) {}                                              // NOLINT
    AttributeValue(Data d) : v_(std::move(d)) {}                                   // NOLINT
    template <class T>
    AttributeValue(const std::optional<T>& o) {                                    // NOLINT
        if (o) *this = AttributeValue(*o);
    }

    Kind kind() const { return static_cast<Kind>(v_.index()); }
    bool isNil() const { return kind() == Kind::nil; }
    bool isNumber() const { return kind() == Kind::boolean || kind() == Kind::integer || kind() == Kind::real; }
    const Storage& storage() const { return v_; }

    // Exact reads.
    const std::string* string() const { return std::get_if<std::string>(&v_); }
    const Data* data() const { return std::get_if<Data>(&v_); }
    std::optional<Date> date() const;
    // Numeric reads: Booleans, integers and reals are one kind of number (a Boolean reads as
    // 0 or 1, a real as an integer by truncation); anything else gives nothing.
    std::optional<std::int64_t> integerValue() const;
    std::optional<double> doubleValue() const;
    std::optional<bool> boolValue() const;

    // A short text for messages and section names ("" for nothing).
    std::string description() const;

    bool operator==(const AttributeValue& other) const;

    // Total order used by sorting: nothing < numbers < text < dates < bytes; numbers compare by
    // value, text by its bytes (as the store's default ordering does).
    static std::strong_ordering compare(const AttributeValue& a, const AttributeValue& b);

private:
    Storage v_;
};

}  // namespace sdk
