// ZVDigitalFirmClient.h — the outside e-signature service's contract request: whether the
// consultant has a contract waiting for her signature, and the records its reply decodes into.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

#include <sdk/net/URLSession.h>

namespace Zadovov::profile {

struct DigitalFirmData {
    std::optional<std::string> nroSolicitud;  // "NroSolicitud"
    std::optional<std::string> state;         // "Estado"
    std::optional<std::string> link;          // "link"
    bool operator==(const DigitalFirmData&) const = default;
};

struct ZVDigitalFirmModel {
    std::int64_t code = 0;               // "Code"
    std::optional<DigitalFirmData> data; // "Data"
    std::string message;                 // "Message"
    bool operator==(const ZVDigitalFirmModel&) const = default;

    // The contract link: code 2 with data holding a link.
    std::optional<std::string> contractLink() const;
    // Nothing when "Code" is not an integer or "Message" not a text.
    static std::optional<ZVDigitalFirmModel> decode(const nlohmann::json& json);
    nlohmann::json encode() const;
};

struct ZVDigitalFirmEndpoint {
    std::string code;  // sent as "Codigo"
};

// The decoded reply or a failure text.
using ZVDigitalFirmResult = std::variant<ZVDigitalFirmModel, std::string>;

class ZVDigitalFirmClientProtocol {
public:
    virtual ~ZVDigitalFirmClientProtocol() = default;
    virtual void requestContract(const ZVDigitalFirmEndpoint& endpoint, std::function<void(ZVDigitalFirmResult)> completion) = 0;
};

class ZVDigitalFirmClient final : public ZVDigitalFirmClientProtocol {
public:
    static constexpr std::string_view contractPath = "/APIZododProd/api/SolicitudContrato";
    static constexpr std::string_view tokenHeader = "Token";
    // Run-time settings: the service's address and its token (a secret, never logged).
    static constexpr std::string_view urlKey = "DIGITAL_FIRM_URL";
    static constexpr std::string_view tokenKey = "DIGITAL_FIRM_API_KEY";
    static constexpr double kTimeout = 10.0;

    explicit ZVDigitalFirmClient(std::shared_ptr<sdk::URLSession> session = nullptr);
    // Completes on the URL session's queue.
    void requestContract(const ZVDigitalFirmEndpoint& endpoint, std::function<void(ZVDigitalFirmResult)> completion) override;

private:
    std::shared_ptr<sdk::URLSession> session_;
};

}  // namespace Zadovov::profile
