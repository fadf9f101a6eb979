// ZVResult.h — the completion value of every feature client: the models, or a failure text.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace Zadovov {

template <class T>
class Result {
public:
    static Result success(T value) { return Result(Success{std::move(value)}); }
    static Result error(std::string message) { return Result(Failure{std::move(message)}); }

    bool isSuccess() const { return std::holds_alternative<Success>(value_); }
    // The models; nullptr for an error.
    const T* successValue() const {
        const auto* s = std::get_if<Success>(&value_);
        return s ? &s->value : nullptr;
    }
    // The failure text; nullptr for a success.
    const std::string* errorMessage() const {
        const auto* f = std::get_if<Failure>(&value_);
        return f ? &f->message : nullptr;
    }

    bool operator==(const Result&) const = default;

private:
    struct Success {
        T value;
        bool operator==(const Success&) const = default;
    };
    struct Failure {
        std::string message;
        bool operator==(const Failure&) const = default;
    };
    explicit Result(std::variant<Success, Failure> v) : value_(std::move(v)) {}
    std::variant<Success, Failure> value_;
};

// The value of operations that carry nothing back.
struct Nothing {
    bool operator==(const Nothing&) const = default;
};

}  // namespace Zadovov
