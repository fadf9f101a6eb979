// HttpTask.h — how an endpoint's parameters or body travel: plain, a parameter map, or a value.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include <VizNetwork/AnyEncodable.h>
#include <VizNetwork/ParameterEncoding.h>
#include <VizNetwork/Parameters.h>

namespace VizNetwork {

// Describes what an endpoint sends as one of three cases, built through the static factories
// because the constructor is private. Each factory fills only the fields of its case, so a reader
// checks the kind before using the rest. Copies share the encoder and the encodable value, both
// held as const, but each has its own parameter map.
class HttpTask {
public:
    enum class Case { requestEncodable, requestParameters, requestPlain };

    // The value becomes the JSON body.
    static HttpTask requestEncodable(AnyEncodable value) {
        HttpTask t(Case::requestEncodable);
        t.encodable_ = std::make_shared<const AnyEncodable>(std::move(value));
        return t;
    }
    // Wraps a raw value; one already wrapped goes to the overload above.
    template <class T>
        requires(!std::is_same_v<std::decay_t<T>, AnyEncodable>)
    static HttpTask requestEncodable(T value) {
        return requestEncodable(AnyEncodable(std::move(value)));
    }
    // The encoder places the map (query or JSON body).
    static HttpTask requestParameters(Parameters params, std::shared_ptr<const ParameterEncoding> encoding) {
        HttpTask t(Case::requestParameters);
        t.params_ = std::move(params);
        t.encoding_ = std::move(encoding);
        return t;
    }
    // Moves an encoder given by value into shared ownership. EncodableParameterEncoder does not
    // derive from ParameterEncoding and is refused here.
    template <class Encoder>
        requires std::is_base_of_v<ParameterEncoding, Encoder>
    static HttpTask requestParameters(Parameters params, Encoder encoding) {
        return requestParameters(std::move(params), std::make_shared<const Encoder>(std::move(encoding)));
    }
    static HttpTask requestPlain() { return HttpTask(Case::requestPlain); }

    Case kind() const { return kind_; }
    const Parameters& params() const { return params_; }
    // Null unless the case is requestParameters.
    const std::shared_ptr<const ParameterEncoding>& encoding() const { return encoding_; }
    // Null unless the case is requestEncodable.
    const std::shared_ptr<const AnyEncodable>& encodable() const { return encodable_; }

private:
    explicit HttpTask(Case kind) : kind_(kind) {}

    Case kind_;
    Parameters params_;
    std::shared_ptr<const ParameterEncoding> encoding_;
    std::shared_ptr<const AnyEncodable> encodable_;
};

}  // namespace VizNetwork
