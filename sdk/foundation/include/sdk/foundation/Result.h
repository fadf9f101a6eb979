// Result.h — the success-or-error value every fallible operation returns.
#pragma once

#include <utility>
#include <variant>

namespace sdk {

template <class E>
struct Failure {
    E error;
};

template <class E>
Failure<std::decay_t<E>> failure(E&& e) { return {std::forward<E>(e)}; }

// Result<T, E>: exactly one of a value or an error.
template <class T, class E>
class Result {
public:
    Result(T value) : v_(std::in_place_index<0>, std::move(value)) {}  // NOLINT: implicit by design
    template <class F>
    Result(Failure<F> f) : v_(std::in_place_index<1>, E(std::move(f.error))) {}  // NOLINT

    static Result success(T value) { return Result(std::move(value)); }
    static Result fail(E error) { return Result(Failure<E>{std::move(error)}); }

    bool isSuccess() const { return v_.index() == 0; }
    bool isFailure() const { return v_.index() == 1; }
    explicit operator bool() const { return isSuccess(); }

    const T& value() const& { return std::get<0>(v_); }
    T& value() & { return std::get<0>(v_); }
    T&& value() && { return std::get<0>(std::move(v_)); }
    const E& error() const& { return std::get<1>(v_); }
    E& error() & { return std::get<1>(v_); }
    E&& error() && { return std::get<1>(std::move(v_)); }

    const T* operator->() const { return &value(); }
    const T& operator*() const& { return value(); }

    bool operator==(const Result&) const = default;

private:
    std::variant<T, E> v_;
};

// The empty success value, for results that carry only an outcome.
struct Unit {
    bool operator==(const Unit&) const = default;
};

}  // namespace sdk
