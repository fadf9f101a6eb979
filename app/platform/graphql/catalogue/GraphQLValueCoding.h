// GraphQLValueCoding.h — how catalogue values are read from and written into result and input
// maps, and the shorthands the generated field-selection lists are written with. Included only by
// the catalogue's sources.
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/graphql/catalogue/GraphQLCatalogueSupport.h"

namespace Zadovov::graphql_detail {

using Json = nlohmann::json;

template <class T>
concept EnumerationValue = requires(const T& value, std::string_view raw) {
    { T::fromRawValue(raw) } -> std::same_as<T>;
    { value.rawValue() } -> std::convertible_to<std::string>;
};

template <class T>
concept ResultValue = requires(const T& value) {
    { value.resultMap() } -> std::same_as<const sdk::graphql::ResultMap&>;
};

template <class T>
concept InputObjectValue = requires(const T& value) {
    { value.inputMap() } -> std::same_as<const sdk::graphql::InputMap&>;
};

// Coding<T>: decode (nothing when the JSON value is not of T's kind; never converts between
// kinds), encode, and the value a non-null getter falls back on when a hand-built map lacks it.
template <class T>
struct Coding;

template <>
struct Coding<std::string> {
    static std::optional<std::string> decode(const Json& j) {
        if (!j.is_string()) return std::nullopt;
        return j.get_ref<const std::string&>();
    }
    static Json encode(const std::string& v) { return v; }
    static std::string fallback() { return {}; }
};

template <>
struct Coding<int64_t> {
    static std::optional<int64_t> decode(const Json& j) {
        if (j.is_number_unsigned()) {
            const auto u = j.get<uint64_t>();
            if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return std::nullopt;
            return static_cast<int64_t>(u);
        }
        if (!j.is_number_integer()) return std::nullopt;
        return j.get<int64_t>();
    }
    static Json encode(int64_t v) { return v; }
    static int64_t fallback() { return 0; }
};

template <>
struct Coding<double> {
    static std::optional<double> decode(const Json& j) {
        if (!j.is_number_float()) return std::nullopt;
        return j.get<double>();
    }
    static Json encode(double v) { return v; }
    static double fallback() { return 0.0; }
};

template <>
struct Coding<bool> {
    static std::optional<bool> decode(const Json& j) {
        if (!j.is_boolean()) return std::nullopt;
        return j.get<bool>();
    }
    static Json encode(bool v) { return v; }
    static bool fallback() { return false; }
};

template <EnumerationValue E>
struct Coding<E> {
    static std::optional<E> decode(const Json& j) {
        if (!j.is_string()) return std::nullopt;
        return E::fromRawValue(j.get_ref<const std::string&>());
    }
    static Json encode(const E& v) { return v.rawValue(); }
    static E fallback() { return E::fromRawValue(""); }
};

template <ResultValue R>
struct Coding<R> {
    static std::optional<R> decode(const Json& j) {
        if (!j.is_object()) return std::nullopt;
        return R(j);
    }
    static Json encode(const R& v) { return v.resultMap(); }
    static R fallback() { return R(sdk::graphql::ResultMap::object()); }
};

template <InputObjectValue I>
struct Coding<I> {
    static std::optional<I> decode(const Json& j) {
        if (!j.is_object()) return std::nullopt;
        return I(j);
    }
    static Json encode(const I& v) { return v.inputMap(); }
    static I fallback() { return I(sdk::graphql::InputMap::object()); }
};

// A nullable value (a list element): null reads as an empty slot, a value of another kind fails.
template <class U>
struct Coding<std::optional<U>> {
    static std::optional<std::optional<U>> decode(const Json& j) {
        if (j.is_null()) return std::optional<U>();
        auto value = Coding<U>::decode(j);
        if (!value) return std::nullopt;
        return std::optional<U>(std::move(*value));
    }
    static Json encode(const std::optional<U>& v) { return v ? Coding<U>::encode(*v) : Json(nullptr); }
    static std::optional<U> fallback() { return std::nullopt; }
};

// A list decodes element by element; an element of another kind fails the whole list, so a
// nullable list field then reads as absent.
template <class E>
struct Coding<std::vector<E>> {
    static std::optional<std::vector<E>> decode(const Json& j) {
        if (!j.is_array()) return std::nullopt;
        std::vector<E> out;
        out.reserve(j.size());
        for (const auto& element : j) {
            auto decoded = Coding<E>::decode(element);
            if (!decoded) return std::nullopt;
            out.push_back(std::move(*decoded));
        }
        return out;
    }
    static Json encode(const std::vector<E>& v) {
        Json out = Json::array();
        for (const auto& element : v) out.push_back(Coding<E>::encode(element));
        return out;
    }
    static std::vector<E> fallback() { return {}; }
};

template <class T>
Json encode(const T& value) {
    return Coding<T>::encode(value);
}

// A nullable field: nothing when the key is missing, null, or holds a value of another kind.
template <class T>
std::optional<T> readOptional(const Json& map, std::string_view key) {
    if (!map.is_object()) return std::nullopt;
    const auto it = map.find(key);
    if (it == map.end()) return std::nullopt;
    return Coding<T>::decode(*it);
}

// A non-null field. A map that the GraphQL client accepted always holds it; a map built by hand
// that lacks it (or holds another kind) gives the type's empty value instead of failing.
template <class T>
T readRequired(const Json& map, std::string_view key) {
    if (auto value = readOptional<T>(map, key)) return std::move(*value);
    return Coding<T>::fallback();
}

// Stores a value under its key, replacing any earlier entry; an absent optional stays as null.
template <class T>
void write(Json& map, std::string_view key, const T& value) {
    if (!map.is_object()) map = Json::object();
    map[std::string(key)] = Coding<T>::encode(value);
}

// Stores a nullable input field: a left-out field leaves the map, null is kept as null.
template <class T>
void writeNullable(Json& map, std::string_view key, const GraphQLNullable<T>& value) {
    if (!map.is_object()) map = Json::object();
    switch (value.state()) {
        case GraphQLNullable<T>::State::absent: map.erase(std::string(key)); break;
        case GraphQLNullable<T>::State::null: map[std::string(key)] = nullptr; break;
        case GraphQLNullable<T>::State::value: map[std::string(key)] = Coding<T>::encode(*value.value()); break;
    }
}

// A new result map holding only the schema type name of its selection set.
inline Json newResultMap(std::string_view typeName) {
    Json map = Json::object();
    map["__typename"] = std::string(typeName);
    return map;
}

// Shorthands of the field-selection lists.
namespace selection {
using sdk::graphql::ArgumentValue;
using sdk::graphql::Field;
using sdk::graphql::OutputType;
using sdk::graphql::ScalarType;
inline OutputType text() { return OutputType::scalar(ScalarType::string); }
inline OutputType integer() { return OutputType::scalar(ScalarType::int64); }
inline OutputType floating() { return OutputType::scalar(ScalarType::double_); }
inline OutputType boolean() { return OutputType::scalar(ScalarType::boolean); }
inline OutputType enumeration() { return OutputType::scalar(ScalarType::enumeration); }
inline OutputType object(sdk::graphql::SelectionSetFn selections) { return OutputType::object(selections); }
inline OutputType nonNull(OutputType of) { return OutputType::nonNull(std::move(of)); }
inline OutputType list(OutputType of) { return OutputType::list(std::move(of)); }
inline ArgumentValue variable(std::string name) { return ArgumentValue::variable(std::move(name)); }
inline ArgumentValue literal(std::string text) { return ArgumentValue::literal(std::move(text)); }
inline Field typeNameField() { return Field("__typename", nonNull(text())); }
}  // namespace selection

}  // namespace Zadovov::graphql_detail
