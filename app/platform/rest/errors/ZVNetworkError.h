// ZVNetworkError.h — the one error object of the REST stack and the sign-in calls: a category,
// the HTTP status when known and the message shown to the user in her country's language.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Zadovov {

enum class ZVServerError { invalid_grant, chat, zvService, zadovov, unknown };
namespace serverError {
std::string_view rawValue(ZVServerError e);
// Exact and case-sensitive.
std::optional<ZVServerError> fromRawValue(std::string_view raw);
}  // namespace serverError

// The description of a failure.
struct ZVError {
    enum class RequestServiceFailureReason { missingInformation, missingAuthorization };
    struct ResponseFailureReason {
        struct UnacceptableStatusCode { std::int64_t code; };
        struct ServerError { ZVServerError serverError; };
        struct MissingAccessToken {};
        struct MissingAuthorization {};
        struct MissingExpiresIn {};
        std::variant<UnacceptableStatusCode, ServerError, MissingAccessToken, MissingAuthorization, MissingExpiresIn> value;
    };
    enum class ComposeMessageReason { cancelledByUser, cancelledBySystem, failed, missingInformation };
    enum class MessageChatReason { unauthorized, failedToConnect, failedToDeauthenticate };

    struct InvalidURL { std::string url; };  // the URL-like value's text form
    struct RequestServiceFailed { RequestServiceFailureReason reason; };
    struct ResponseFailed { ResponseFailureReason reason; };
    struct ComposeMessageFailed { ComposeMessageReason reason; };
    struct MessageChatFailed { MessageChatReason reason; };
    struct GenericError {};

    std::variant<InvalidURL, RequestServiceFailed, ResponseFailed, ComposeMessageFailed, MessageChatFailed, GenericError> value;

    static ZVError missingInformation() { return {RequestServiceFailed{RequestServiceFailureReason::missingInformation}}; }
    static ZVError missingAuthorization() {
        return {ResponseFailed{ResponseFailureReason{ResponseFailureReason::MissingAuthorization{}}}};
    }
};

struct ZVNetworkError {
    ZVServerError errorType = ZVServerError::unknown;
    std::optional<std::int64_t> statusCode;
    std::string message;

    ZVNetworkError() = default;
    // Category and localised message from the failure description.
    explicit ZVNetworkError(const ZVError& error, std::optional<std::int64_t> statusCode = std::nullopt);
    // Category from a code text (unknown when it is no category); the message, or the
    // localised "error_unknown".
    ZVNetworkError(std::string_view code, std::optional<std::string> message, std::optional<std::int64_t> statusCode);
    ZVNetworkError(ZVServerError errorType, std::optional<std::string> message, std::optional<std::int64_t> statusCode);

    static ZVNetworkError fromCode(std::string_view code) { return ZVNetworkError(code, std::nullopt, std::nullopt); }

    bool operator==(const ZVNetworkError&) const = default;
};

// The text of a key in the stored country's language (preference "country", upper-cased;
// an unknown country counts as none).
std::string zvLocalized(std::string_view key);

}  // namespace Zadovov
