// VizNetworkError.h — every way a VizNetwork request can fail, with its fixed English text.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <sdk/foundation/Error.h>

#include <VizNetwork/VizNetworkStatus.h>

namespace VizNetwork {

class Response;

class VizNetworkError {
public:
    // In the order of their numeric codes, 0 to 9.
    enum class Case {
        decodableMapping,
        encodableMapping,
        errorResponse,
        unexpected,
        urlNotFound,
        noConnection,
        urlComponents,
        parameterEncoding,
        responseNoData,
        timeout,
    };

    static constexpr std::string_view errorDomain = "VizNetwork.VizNetworkError";
    // The user-info key under which the description travels.
    static constexpr std::string_view localizedDescriptionKey = "NSLocalizedDescription";

    static VizNetworkError decodableMapping(sdk::Error underlying);
    static VizNetworkError encodableMapping(sdk::Error underlying);
    static VizNetworkError errorResponse(VizNetworkStatus status, std::shared_ptr<const Response> response);
    static VizNetworkError unexpected(std::optional<std::string> text = std::nullopt);
    static VizNetworkError urlNotFound() { return VizNetworkError(Case::urlNotFound); }
    static VizNetworkError noConnection() { return VizNetworkError(Case::noConnection); }
    static VizNetworkError urlComponents() { return VizNetworkError(Case::urlComponents); }
    static VizNetworkError parameterEncoding() { return VizNetworkError(Case::parameterEncoding); }
    static VizNetworkError responseNoData() { return VizNetworkError(Case::responseNoData); }
    static VizNetworkError timeout() { return VizNetworkError(Case::timeout); }

    Case kind() const { return kind_; }
    // The numeric code of the case (0 to 9).
    int code() const { return static_cast<int>(kind_); }

    // The fixed text of the case ("Request timeout", "Response Error: type: ...", ...).
    std::string errorDescription() const;
    std::string localizedDescription() const { return errorDescription(); }
    // Exactly one entry: the description under localizedDescriptionKey.
    std::map<std::string, std::string> errorUserInfo() const;
    // The error as the platform's error object (domain, code, description, user info).
    sdk::Error asError() const;

    // The response carried by errorResponse (possibly none); none for every other case.
    std::shared_ptr<const Response> response() const;
    // The status carried by errorResponse.
    const std::optional<VizNetworkStatus>& status() const { return status_; }
    // The error carried by decodableMapping and encodableMapping.
    const std::optional<sdk::Error>& underlyingError() const { return underlying_; }
    // The text carried by unexpected.
    const std::optional<std::string>& text() const { return text_; }

private:
    explicit VizNetworkError(Case kind) : kind_(kind) {}

    Case kind_;
    std::optional<sdk::Error> underlying_;
    std::optional<VizNetworkStatus> status_;
    std::shared_ptr<const Response> response_;
    std::optional<std::string> text_;
};

}  // namespace VizNetwork
