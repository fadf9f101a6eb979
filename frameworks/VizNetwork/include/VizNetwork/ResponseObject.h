// ResponseObject.h — a decoded body with its status and raw bytes, the empty body, and the
// three-way outcome of the typed requests.
#pragma once

#include <optional>
#include <utility>
#include <variant>

#include <nlohmann/json.hpp>

#include <sdk/foundation/PropertyValue.h>

#include <VizNetwork/VizNetworkStatus.h>

namespace VizNetwork {

// A record with no fields: encodes as {} and decodes from any well-formed JSON.
struct Empty {
    bool operator==(const Empty&) const = default;
};
inline void to_json(nlohmann::json& j, const Empty&) { j = nlohmann::json::object(); }
inline void from_json(const nlohmann::json&, Empty&) {}

template <class T>
struct ResponseObject {
    VizNetworkStatus status;
    std::optional<T> object;
    std::optional<sdk::Data> data;

    bool operator==(const ResponseObject&) const = default;
};

// The outcome of the typed requests: a success body, an error body, or a failure.
template <class T, class U, class V>
class ResponseResult {
public:
    static ResponseResult responseSuccessObject(T value) {
        return ResponseResult(std::in_place_index<0>, std::move(value));
    }
    static ResponseResult responseErrorObject(U value) { return ResponseResult(std::in_place_index<1>, std::move(value)); }
    static ResponseResult failure(V value) { return ResponseResult(std::in_place_index<2>, std::move(value)); }

    bool isResponseSuccessObject() const { return v_.index() == 0; }
    bool isResponseErrorObject() const { return v_.index() == 1; }
    bool isFailure() const { return v_.index() == 2; }

    // Each accessor requires its case.
    const T& successObject() const { return std::get<0>(v_); }
    const U& errorObject() const { return std::get<1>(v_); }
    const V& failureValue() const { return std::get<2>(v_); }

private:
    template <std::size_t I, class X>
    ResponseResult(std::in_place_index_t<I> index, X&& value) : v_(index, std::forward<X>(value)) {}
    std::variant<T, U, V> v_;
};

}  // namespace VizNetwork
