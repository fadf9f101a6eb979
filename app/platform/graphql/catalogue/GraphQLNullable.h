// GraphQLNullable.h — a GraphQL input value that is left out, given as null, or given a value.
#pragma once

#include <concepts>
#include <cstddef>
#include <optional>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

namespace Zadovov {

// The three states of a nullable input-object field. A left-out field is not written into the
// input map at all; a null one is written as an explicit JSON null; a value is written as itself.
template <class T>
class GraphQLNullable {
public:
    enum class State { absent, null, value };

    GraphQLNullable() = default;  // left out
    GraphQLNullable(std::nullptr_t) : state_(State::null) {}
    GraphQLNullable(T value) : state_(State::value), value_(std::move(value)) {}
    template <class U>
        requires(!std::same_as<std::remove_cvref_t<U>, T> && !std::same_as<std::remove_cvref_t<U>, std::nullptr_t> &&
                 !std::same_as<std::remove_cvref_t<U>, GraphQLNullable> &&
                 !std::same_as<std::remove_cvref_t<U>, nlohmann::json> && std::convertible_to<U &&, T>)
    GraphQLNullable(U&& value) : state_(State::value), value_(T(std::forward<U>(value))) {}

    static GraphQLNullable absent() { return {}; }
    static GraphQLNullable null() { return GraphQLNullable(nullptr); }

    State state() const { return state_; }
    bool isAbsent() const { return state_ == State::absent; }
    bool isNull() const { return state_ == State::null; }
    bool hasValue() const { return state_ == State::value; }
    // The value when one is given; nothing when the field is left out or null.
    const std::optional<T>& value() const { return value_; }

    bool operator==(const GraphQLNullable&) const = default;

private:
    State state_ = State::absent;
    std::optional<T> value_;
};

}  // namespace Zadovov
