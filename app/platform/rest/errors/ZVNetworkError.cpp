// ZVNetworkError.cpp — categories, the mapping of failure descriptions and the localised texts.
#include "platform/rest/errors/ZVNetworkError.h"

#include <algorithm>

#include <sdk/foundation/Bundle.h>
#include <sdk/foundation/UserDefaults.h>

#include <VizCommon/Country.h>

namespace Zadovov {

namespace serverError {
namespace {
// Turns failure descriptions and code texts into one error object with a category, an optional
// status and a finished message. The constructor taking a ZVError visits its cases and picks
// category and string key; the other two take the category, or its code, directly. Message lookups
// go through zvLocalized, which reads the stored country on each call, so a message keeps the
// language that was current when the error was built. The names below are indexed by the enum's
// numeric value, so both must keep the same order: zvService is 2 and reads kRaw[2].
constexpr std::string_view kRaw[] = {"invalid_grant", "chat", "zvService", "zadovov", "unknown"};
}
std::string_view rawValue(ZVServerError e) { return kRaw[static_cast<int>(e)]; }
// The bound 5 must grow with the enum and the name table, or a new category would never be found.
std::optional<ZVServerError> fromRawValue(std::string_view raw) {
    for (int i = 0; i < 5; ++i) {
        if (kRaw[i] == raw) return static_cast<ZVServerError>(i);
    }
    return std::nullopt;
}
}  // namespace serverError

std::string zvLocalized(std::string_view key) {
    std::string stored = sdk::UserDefaults::standard().string("country").value_or("");
    // std::toupper is undefined for negative values, so each byte is passed as unsigned char.
    std::transform(stored.begin(), stored.end(), stored.begin(), [](unsigned char c) { return std::toupper(c); });
    const auto country = VizCommon::country::fromRawValue(stored).value_or(VizCommon::Country::none);
    const auto main = sdk::Bundle::main();
    std::optional<sdk::Bundle> languageBundle;
    // A country without a language, or a language without an lproj folder, leaves languageBundle
    // empty, and the main bundle is used.
    if (auto language = VizCommon::country::language(country)) {
        if (auto dir = main.path(std::string(*language), "lproj")) languageBundle = sdk::Bundle::atPath(*dir);
    }
    const sdk::Bundle& bundle = languageBundle ? *languageBundle : main;
    // The application's own strings first, then the REST stack's table.
    for (std::string_view table : {std::string_view(), std::string_view("RestErrors")}) {
        // A result equal to the key is taken as a miss, so the next table is tried. If both miss,
        // the caller gets the key itself rather than an empty text.
        auto text = bundle.localizedString(key, "", table);
        if (text != key) return text;
    }
    return std::string(key);
}

namespace {
std::string chatConnectionText() { return zvLocalized("error_chat_connection"); }
std::string chatSignOutText() { return zvLocalized("error_chat_sign_out"); }
}  // namespace

// The status comes only from the argument; a code inside an UnacceptableStatusCode reason isn't
// copied. The visitor writes through a reference to this object, whose members are already
// initialised by then.
ZVNetworkError::ZVNetworkError(const ZVError& error, std::optional<std::int64_t> status) : statusCode(status) {
    struct Visitor {
        ZVNetworkError& e;
        void operator()(const ZVError::InvalidURL& u) {
            e.errorType = ZVServerError::zvService;
            e.message = "Invalid URL: " + u.url;
        }
        void operator()(const ZVError::RequestServiceFailed& f) {
            e.errorType = ZVServerError::zvService;
            e.message = zvLocalized(f.reason == ZVError::RequestServiceFailureReason::missingInformation
                                        ? "error_missing"
                                        : "error_not_authorized");
        }
        void operator()(const ZVError::ResponseFailed& f) {
            using R = ZVError::ResponseFailureReason;
            if (std::holds_alternative<R::UnacceptableStatusCode>(f.reason.value)) {
                e.errorType = ZVServerError::zvService;
                e.message = zvLocalized("error_service_generic");
            } else if (const auto* s = std::get_if<R::ServerError>(&f.reason.value)) {
                // This is the one case whose category comes from the failure itself; the others
                // have a fixed one.
                e.errorType = s->serverError;
                e.message = zvLocalized("error_generic");
            } else {
                // Covers the remaining reasons together: missing token, authorisation or expiry.
                e.errorType = ZVServerError::zvService;
                e.message = zvLocalized("error_not_authorized");
            }
        }
        void operator()(const ZVError::ComposeMessageFailed& f) {
            using R = ZVError::ComposeMessageReason;
            e.errorType = ZVServerError::zadovov;
            switch (f.reason) {
                case R::cancelledByUser:
                case R::cancelledBySystem: e.message = zvLocalized("error_message_cancelled"); break;
                case R::failed: e.message = zvLocalized("error_message_failed"); break;
                case R::missingInformation: e.message = zvLocalized("error_missing"); break;
            }
        }
        void operator()(const ZVError::MessageChatFailed& f) {
            e.errorType = ZVServerError::chat;
            // Only a failed sign-out has its own text; unauthorized and failedToConnect share the
            // connection one.
            e.message = f.reason == ZVError::MessageChatReason::failedToDeauthenticate ? chatSignOutText()
                                                                                      : chatConnectionText();
        }
        void operator()(const ZVError::GenericError&) {
            e.errorType = ZVServerError::zadovov;
            e.message = zvLocalized("error_unknown");
        }
    };
    std::visit(Visitor{*this}, error.value);
}

// A code matching no category becomes unknown instead of failing. A given text is kept even when
// empty; only an absent one is replaced by the localised fallback.
ZVNetworkError::ZVNetworkError(std::string_view code, std::optional<std::string> text, std::optional<std::int64_t> status)
    : errorType(serverError::fromRawValue(code).value_or(ZVServerError::unknown)),
      statusCode(status),
      message(text ? std::move(*text) : zvLocalized("error_unknown")) {}

// Same message rule as above, for callers that already hold a category.
ZVNetworkError::ZVNetworkError(ZVServerError type, std::optional<std::string> text, std::optional<std::int64_t> status)
    : errorType(type), statusCode(status), message(text ? std::move(*text) : zvLocalized("error_unknown")) {}

}  // namespace Zadovov
