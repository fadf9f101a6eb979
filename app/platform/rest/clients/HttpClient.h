// HttpClient.h — the small stateless client of the single sign-on calls (code exchange and
// introspection at the identity server) and of the e-signature contract request, and the
// generic result of the sign-on services.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include <sdk/foundation/Error.h>
#include <sdk/foundation/PropertyValue.h>
#include <sdk/net/URLSession.h>

#include "platform/rest/errors/NetworkError.h"

namespace Zadovov {

template <class T>
struct APIResult {
    struct Success { T value; };
    struct Failure { sdk::Error error; };
    std::variant<Success, Failure> value;
    bool isSuccess() const { return std::holds_alternative<Success>(value); }
};

// A sign-on call: the code exchange or the introspection, its base address and form body.
struct LoginWebEndpoint {
    enum class Kind { authenticateToken, authenticateIntrospect };
    Kind kind = Kind::authenticateToken;
    std::string baseURL;  // the property-list value "SSO_LOGIN_URL"
    std::optional<sdk::Data> body;

    static constexpr std::string_view tokenPath = "auth/realms/Zodod/protocol/openid-connect/token";
    static constexpr std::string_view introspectPath = "auth/realms/Zodod/protocol/openid-connect/token/introspect";
    std::string urlText() const;
};

// The digital signature's contract request.
struct ZVDigitalFirmEndpoint {
    std::string code;
};

// The contract answer: "code", "message" and "data" with "nroSolicitud", "state", "link".
struct ZVDigitalFirmModel {
    struct Data {
        std::optional<std::string> nroSolicitud, state, link;
        bool operator==(const Data&) const = default;
    };
    std::optional<std::string> code, message;
    std::optional<Data> data;
    bool operator==(const ZVDigitalFirmModel&) const = default;
};

class HttpClientType {
public:
    using Completion = std::function<void(std::optional<sdk::Data>, std::optional<NetworkError>)>;
    virtual ~HttpClientType() = default;
    virtual void request(const LoginWebEndpoint& endpoint, Completion completion) const = 0;
};

class HttpClient final : public HttpClientType {
public:
    static constexpr double kTimeout = 10.0;
    static constexpr std::string_view contractPath = "/APIZododProd/api/SolicitudContrato";
    // Settings that hold the e-signature service's address and API key.
    static constexpr std::string_view contractURLKey = "DIGITAL_FIRM_URL";
    static constexpr std::string_view contractKeyKey = "DIGITAL_FIRM_API_KEY";

    explicit HttpClient(std::shared_ptr<sdk::URLSession> session = nullptr);

    // Completes on the URL session's queue with the bytes (any status) or an error.
    void request(const LoginWebEndpoint& endpoint, Completion completion) const override;
    using ContractCompletion = std::function<void(std::variant<ZVDigitalFirmModel, std::string>)>;
    void requestContract(const ZVDigitalFirmEndpoint& endpoint, ContractCompletion completion) const;

private:
    std::shared_ptr<sdk::URLSession> session_;
};

}  // namespace Zadovov
