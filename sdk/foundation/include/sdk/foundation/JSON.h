// JSON.h — decoding records from JSON with errors that name the key, non-throwing parsing,
// snake-case key conversion, base64 and property-value conversion (over nlohmann::json).
//
// A record's decoder is a nlohmann `from_json(const nlohmann::json&, T&)` that reads its fields
// with `sdk::json::require` / `sdk::json::optional`; `sdk::json::decode<T>` runs it and turns any
// failure into an `sdk::DecodingError` with the coding path of the offending key. Nothing throws
// out of `decode`, `decodeText`, `parse` or the conversions.
#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include <sdk/foundation/PropertyValue.h>
#include <sdk/foundation/Result.h>

namespace sdk {

struct DecodingError {
    enum class Kind { keyNotFound, typeMismatch, valueNotFound, dataCorrupted };
    Kind kind = Kind::dataCorrupted;
    std::vector<std::string> codingPath;  // keys and "Index N" from the root to the failing (or missing) value
    std::string debugDescription;

    // "keyNotFound at user.address: No value associated with key \"street\"." and the like.
    std::string description() const;
    std::string pathText() const;  // the coding path joined with "."
    bool operator==(const DecodingError&) const = default;
};

std::string_view rawValue(DecodingError::Kind kind);

namespace json {

using Json = nlohmann::json;

// The deepest nesting of arrays and objects a parsed text may have. Every JSON read from a
// network body, a stored file or a preferences file goes through `parse`, so code walking a
// parsed value recursively never runs out of stack.
inline constexpr std::size_t maxNestingDepth = 256;

// Parses text; malformed text, or text nested deeper than `maxNestingDepth`, gives a
// dataCorrupted error, never an exception.
Result<Json, DecodingError> parse(std::string_view text);
// The same limits for code written against nlohmann's own form: a discarded value (check
// `is_discarded()`) when `parse` would fail.
Json parseOrDiscarded(std::string_view text);
Json parseOrDiscarded(const Data& bytes);
// Whether the brackets of `text` outside its strings nest more than `limit` deep, read in one pass
// without building anything: a body can be turned away before it is parsed. Malformed text is
// left to the parser.
bool textNestedDeeperThan(std::string_view text, std::size_t limit = maxNestingDepth);

// Whether `value` nests arrays and objects more than `limit` levels deep (a scalar is at level
// 0, `[]` at level 1). Walks the value without recursion.
bool nestedDeeperThan(const Json& value, std::size_t limit = maxNestingDepth);

// Raised by `require` and `optional` inside a record decoder and caught by `decode`; it never
// leaves `decode`.
struct DecodingFailure : std::exception {
    DecodingError error;
    explicit DecodingFailure(DecodingError e) : error(std::move(e)) {}
    const char* what() const noexcept override { return error.debugDescription.c_str(); }
};

namespace detail {
[[noreturn]] void fail(DecodingError::Kind kind, std::vector<std::string> path, std::string description);
// Throws a typeMismatch when `value` cannot be read as the kind named; checks are strict:
// no text for a number, no number for a Boolean, no fraction for an integer.
void checkString(const Json& value);
void checkBool(const Json& value);
void checkInteger(const Json& value, bool isUnsigned, int bits);
void checkNumber(const Json& value);
void checkObject(const Json& value);
void checkArray(const Json& value);
// Prepends `component` to the path of a failure raised while reading below it.
[[noreturn]] void rethrowBelow(const std::string& component);

template <class T> struct IsVector : std::false_type {};
template <class U, class A> struct IsVector<std::vector<U, A>> : std::true_type {};
template <class T> struct IsOptional : std::false_type {};
template <class U> struct IsOptional<std::optional<U>> : std::true_type {};

template <class T>
void read(const Json& value, T& out) {
    if constexpr (IsOptional<T>::value) {
        if (value.is_null()) {
            out.reset();
        } else {
            typename T::value_type v{};
            read(value, v);
            out = std::move(v);
        }
        return;
    } else {
        if (value.is_null()) fail(DecodingError::Kind::valueNotFound, {}, "Expected a value but found null instead.");
        if constexpr (std::is_same_v<T, bool>) {
            checkBool(value);
            out = value.get<bool>();
        } else if constexpr (std::is_integral_v<T>) {
            checkInteger(value, std::is_unsigned_v<T>, static_cast<int>(sizeof(T) * 8));
            if (value.is_number_float()) {
                out = static_cast<T>(value.get<double>());
            } else {
                out = value.get<T>();
            }
        } else if constexpr (std::is_floating_point_v<T>) {
            checkNumber(value);
            out = value.get<T>();
        } else if constexpr (std::is_same_v<T, std::string>) {
            checkString(value);
            out = value.get<std::string>();
        } else if constexpr (std::is_same_v<T, Json>) {
            out = value;
        } else if constexpr (IsVector<T>::value) {
            checkArray(value);
            out.clear();
            std::size_t index = 0;
            for (const auto& element : value) {
                try {
                    typename T::value_type v{};
                    read(element, v);
                    out.push_back(std::move(v));
                } catch (...) {
                    rethrowBelow("Index " + std::to_string(index));
                }
                ++index;
            }
        } else {
            // A record: its own from_json, which reads its fields with require/optional.
            value.get_to(out);
        }
    }
}
}  // namespace detail

// Reads the field `key` of `object` into `out`: keyNotFound when missing, valueNotFound when
// null (unless `T` is an optional), typeMismatch when of another type.
template <class T>
void require(const Json& object, std::string_view key, T& out) {
    detail::checkObject(object);
    auto it = object.find(key);
    if (it == object.end()) {
        detail::fail(DecodingError::Kind::keyNotFound, {std::string(key)},
                     "No value associated with key \"" + std::string(key) + "\".");
    }
    try {
        detail::read(*it, out);
    } catch (...) {
        detail::rethrowBelow(std::string(key));
    }
}

// Reads an optional field: missing or null leaves nothing; a value of another type is a
// typeMismatch (as the platform's decodeIfPresent does).
template <class T>
void optional(const Json& object, std::string_view key, std::optional<T>& out) {
    detail::checkObject(object);
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) {
        out.reset();
        return;
    }
    try {
        T v{};
        detail::read(*it, v);
        out = std::move(v);
    } catch (...) {
        detail::rethrowBelow(std::string(key));
    }
}

// Reads a field that has a default: missing or null keeps `out` as it is.
template <class T>
void optionalOr(const Json& object, std::string_view key, T& out) {
    std::optional<T> v;
    optional(object, key, v);
    if (v) out = std::move(*v);
}

// Decodes a value (a record with a from_json, a string, a number, a vector of those...).
template <class T>
Result<T, DecodingError> decode(const Json& value);
// Text is decoded with decodeText; this keeps a literal from becoming a JSON string.
template <class T>
Result<T, DecodingError> decode(const char* text) = delete;

template <class T>
Result<T, DecodingError> decode(const Json& value) {
    try {
        T out{};
        detail::read(value, out);
        return out;
    } catch (const DecodingFailure& f) {
        return failure(f.error);
    } catch (const std::exception& e) {
        return failure(DecodingError{DecodingError::Kind::dataCorrupted, {}, e.what()});
    }
}

// Parses text, then decodes it.
template <class T>
Result<T, DecodingError> decodeText(std::string_view text) {
    auto parsed = parse(text);
    if (!parsed) return failure(parsed.error());
    return decode<T>(parsed.value());
}

// Serialises without throwing (invalid UTF-8 is replaced).
std::string dump(const Json& value, int indent = -1);

// Key conversion of the platform's decoder: "user_name" -> "userName"; leading and trailing
// underscores are kept ("_id_" stays "_id_"), a key without inner underscores is unchanged.
std::string convertFromSnakeCase(std::string_view key);
// The encoder's reverse: "userName" -> "user_name".
std::string convertToSnakeCase(std::string_view key);
// Converts the keys of every object in the tree (without recursion, at any depth).
Json convertKeysFromSnakeCase(const Json& value);

std::string base64Encode(const Data& bytes);
std::string base64Encode(std::string_view bytes);
// Standard alphabet with padding; whitespace is not accepted; nothing on malformed input.
std::optional<Data> base64Decode(std::string_view text);

// Plain JSON <-> property values: objects become dictionaries, arrays arrays, integers integers,
// other numbers reals; null gives nothing (and is left out of arrays and dictionaries).
// Data becomes base64 text and dates seconds since 1970. A value nested deeper than
// `maxNestingDepth` gives nothing.
std::optional<PropertyValue> toPropertyValue(const Json& value);
Json fromPropertyValue(const PropertyValue& value);

}  // namespace json
}  // namespace sdk
