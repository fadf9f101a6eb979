// QueryResult.h — the outcome of a GraphQL operation: success with the result record, or error.
#pragma once

#include <optional>
#include <utility>
#include <variant>

#include <sdk/foundation/Error.h>

namespace VizGraphQLClient {

template <class T>
class QueryResult {
public:
    static QueryResult success(std::optional<T> value) { return QueryResult(Success{std::move(value)}); }
    static QueryResult error(sdk::Error error) { return QueryResult(Failure{std::move(error)}); }

    bool isSuccess() const { return std::holds_alternative<Success>(value_); }
    // The success payload; nullptr for an error.
    const std::optional<T>* successValue() const {
        auto* s = std::get_if<Success>(&value_);
        return s ? &s->value : nullptr;
    }
    // The error; nullptr for a success.
    const sdk::Error* errorValue() const {
        auto* f = std::get_if<Failure>(&value_);
        return f ? &f->error : nullptr;
    }

    bool operator==(const QueryResult&) const = default;

private:
    struct Success {
        std::optional<T> value;
        bool operator==(const Success&) const = default;
    };
    struct Failure {
        sdk::Error error;
        bool operator==(const Failure&) const = default;
    };
    explicit QueryResult(std::variant<Success, Failure> v) : value_(std::move(v)) {}
    std::variant<Success, Failure> value_;
};

}  // namespace VizGraphQLClient
