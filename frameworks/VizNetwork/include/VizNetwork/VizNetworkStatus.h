// VizNetworkStatus.h — the class of an HTTP status code, its reason phrase and its description.
#pragma once

#include <optional>
#include <string>

namespace VizNetwork {

// Reason phrases of status codes.
namespace HttpStatus {
// The phrase of a code: its own for the common codes, its range's otherwise, empty outside 100-599.
std::string nameFromCode(int code);
}  // namespace HttpStatus

// A status code sorted into its class, with an optional message.
class VizNetworkStatus {
public:
    enum class Case { informational, success, redirection, clientError, serverError, unknown };

    VizNetworkStatus(Case kind, int statusCode, std::optional<std::string> message = std::nullopt)
        : kind_(kind), statusCode_(statusCode), message_(std::move(message)) {}

    static VizNetworkStatus informational(int statusCode, std::optional<std::string> message = std::nullopt) {
        return {Case::informational, statusCode, std::move(message)};
    }
    static VizNetworkStatus success(int statusCode, std::optional<std::string> message = std::nullopt) {
        return {Case::success, statusCode, std::move(message)};
    }
    static VizNetworkStatus redirection(int statusCode, std::optional<std::string> message = std::nullopt) {
        return {Case::redirection, statusCode, std::move(message)};
    }
    static VizNetworkStatus clientError(int statusCode, std::optional<std::string> message = std::nullopt) {
        return {Case::clientError, statusCode, std::move(message)};
    }
    static VizNetworkStatus serverError(int statusCode, std::optional<std::string> message = std::nullopt) {
        return {Case::serverError, statusCode, std::move(message)};
    }
    static VizNetworkStatus unknown(int statusCode, std::optional<std::string> message = std::nullopt) {
        return {Case::unknown, statusCode, std::move(message)};
    }

    // Classifies a code; without a message the code's reason phrase becomes the message.
    static VizNetworkStatus from(int statusCode, std::optional<std::string> message = std::nullopt);

    Case kind() const { return kind_; }
    int code() const { return statusCode_; }
    const std::optional<std::string>& message() const { return message_; }
    // Client and server errors only.
    bool isError() const { return kind_ == Case::clientError || kind_ == Case::serverError; }
    // "type: Client Error; statusCode: 404;  message: Client Error".
    std::string description() const;

    bool operator==(const VizNetworkStatus&) const = default;

private:
    Case kind_;
    int statusCode_;
    std::optional<std::string> message_;
};

}  // namespace VizNetwork
