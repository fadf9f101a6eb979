// ZVServiceHttp.cpp — request building and running, error mapping and reporting of answers.
#include "platform/rest/clients/ZVServiceHttp.h"

#include <algorithm>

#include <sdk/foundation/AsciiCase.h>

#include <sdk/foundation/JSON.h>
#include <sdk/foundation/Redaction.h>
#include <sdk/foundation/UTF8.h>

namespace Zadovov {

// Turns a URL text, method, parameters and headers into a request, runs it and folds whatever
// happens into one ZVResponse. execute() calls makeRequest() and then perform(); when the task
// ends, perform() picks the error from transportError() or, without a transport failure, from
// statusError(), which looks into the body through errorFromBody(). The templated handlers of the
// header then go through bodyText(), which decides whether there is a body left to map. The two
// zvRedactedForReport() overloads mask secrets in what goes to an event reporter.
bool ZVResponse::operator==(const ZVResponse& other) const {
    return statusCode == other.statusCode && data == other.data && response == other.response;
}

std::optional<ZVNetworkError> ZVServiceHttp::transportError(const std::optional<sdk::Error>& error) {
    if (!error) return std::nullopt;
    // The platform's "unknown" code is told to the user as a missing connection too, under
    // zvService. The time-out and other failures carry ZVServerError::unknown instead.
    if (error->code == sdk::URLError::notConnectedToInternet || error->code == sdk::URLError::unknown) {
        return ZVNetworkError(ZVServerError::zvService, zvLocalized("error_no_connection"), std::nullopt);
    }
    if (error->code == sdk::URLError::timedOut) {
        return ZVNetworkError(ZVServerError::unknown, zvLocalized("error_timeout"), std::nullopt);
    }
    return ZVNetworkError(ZVServerError::unknown, error->localizedDescription, std::nullopt);
}

std::optional<ZVNetworkError> ZVServiceHttp::statusError(const std::shared_ptr<const sdk::URLResponse>& response,
                                                         const std::optional<sdk::Data>& data) {
    auto http = std::dynamic_pointer_cast<const sdk::HTTPURLResponse>(response);
    // An answer that is not HTTP gives no error here, just like 200 to 299. Both bounds are
    // inside: 299 passes, 300 is an error.
    if (!http || (http->statusCode() >= 200 && http->statusCode() <= 299)) return std::nullopt;
    if (auto fromBody = errorFromBody(data)) return fromBody;
    return ZVNetworkError(ZVServerError::unknown, zvLocalized("error_service_generic"), std::nullopt);
}

// Tries the known shapes in order, and a body that is absent, is no JSON or fits none of them
// gives nothing, so statusError() falls back to its generic text.
std::optional<ZVNetworkError> ZVServiceHttp::errorFromBody(const std::optional<sdk::Data>& data) {
    if (!data) return std::nullopt;
    auto parsed = sdk::json::parse(std::string_view(reinterpret_cast<const char*>(data->data()), data->size()));
    if (!parsed) return std::nullopt;
    const ZVJson& body = parsed.value();
    if (body.is_object()) {
        // A text "message" wins over the "error" pair. A "message" of another type, such as a
        // number, is passed over and the pair is still tried.
        if (auto m = body.find("message"); m != body.end() && m->is_string()) {
            return ZVNetworkError(ZVServerError::unknown, m->get<std::string>(), std::nullopt);
        }
        auto d = body.find("error_description");
        auto e = body.find("error");
        // Both members must be texts: {"error":"invalid_grant","error_description":"Expired"}
        // gives an error with "invalid_grant" and the message "Expired", while "error" alone gives
        // nothing.
        if (d != body.end() && d->is_string() && e != body.end() && e->is_string()) {
            return ZVNetworkError(e->get<std::string>(), d->get<std::string>(), std::nullopt);
        }
        return std::nullopt;
    }
    // The first element with a text "message" decides. std::all_of is true for an empty array, so
    // [] reaches "error_unknown" below, as does [{"a":1}]; ["x"] holds a non-object and gives
    // nothing.
    if (body.is_array() && std::all_of(body.begin(), body.end(), [](const ZVJson& v) { return v.is_object(); })) {
        for (const auto& element : body) {
            if (auto m = element.find("message"); m != element.end() && m->is_string()) {
                return ZVNetworkError(ZVServerError::zvService, m->get<std::string>(), std::nullopt);
            }
        }
        return ZVNetworkError(ZVServerError::zvService, zvLocalized("error_unknown"), std::nullopt);
    }
    return std::nullopt;
}

namespace {
// Matches "hash" anywhere in the name but the other two as whole names, ignoring ASCII case:
// "passwordHash" and "Code" match, "countryCode" does not.
bool isHashName(const std::string& key) {
    const std::string lower = sdk::ascii::lowercased(key);
    return lower.find("hash") != std::string::npos || lower == "code" || lower == "client_secret";
}

ZVJson redactHashes(const ZVJson& value) {
    if (value.is_object()) {
        ZVJson out = ZVJson::object();
        for (auto it = value.begin(); it != value.end(); ++it) {
            // A matching member is replaced whole, even when it holds an object or array; the
            // others are searched at any depth.
            out[it.key()] = isHashName(it.key()) ? ZVJson(std::string(sdk::redaction::redacted)) : redactHashes(*it);
        }
        return out;
    }
    if (value.is_array()) {
        ZVJson out = ZVJson::array();
        for (const auto& e : value) out.push_back(redactHashes(e));
        return out;
    }
    return value;
}
}  // namespace

std::string zvRedactedForReport(const ZVJson& value) {
    // The names of isHashName() are masked first, then the library's own redaction runs over the
    // copy; the value passed in stays unchanged.
    return sdk::json::dump(sdk::redaction::redact(redactHashes(value)));
}

std::string zvRedactedForReport(const std::string& text) {
    auto parsed = sdk::json::parse(text);
    // Parsed text takes the JSON route, where masking goes by member name; text that does not
    // parse is left to the pattern redaction of redactText().
    if (parsed) return zvRedactedForReport(parsed.value());
    return sdk::redaction::redactText(text);
}

// perform() uses session_ without a null check, so a null argument, the header's default, is
// replaced here by a session with time and body limits.
ZVServiceHttp::ZVServiceHttp(std::shared_ptr<ZVSessionStorage> storage, std::optional<ZVModelEnvironment> environment,
                             std::shared_ptr<sdk::URLSession> session)
    : ZVServiceConfig(std::move(storage), std::move(environment)),
      // The REST calls answer JSON: a longer body ends the call with the transport's error.
      session_(session ? std::move(session)
                       : sdk::URLSession::limitedPointer(sdk::URLSession::defaultRequestLimitSeconds, sdk::URLBodyLimit::jsonAnswer)) {}

std::optional<sdk::URLRequest> ZVServiceHttp::makeRequest(const std::string& url, ZVHTTPMethod method,
                                                          const std::optional<ZVParameters>& parameters,
                                                          const ZVParameterEncoding& encoding,
                                                          const std::optional<ZVHeaders>& headers) const {
    // The encoding gets the parameters twice: here to form the address, and in encode() below to
    // complete the request. Either step may refuse, and then there is no request at all.
    auto target = encoding.url(url, method, parameters);
    if (!target) return std::nullopt;
    sdk::URLRequest request(*target, sdk::URLRequestCachePolicy::useProtocolCachePolicy, kRequestTimeout);
    request.httpMethod = std::string(httpMethod::rawValue(method));
    if (headers) {
        // The headers are set before encode() runs, so the encoding receives a request that
        // already carries them.
        for (const auto& [name, value] : *headers) request.addValue(value, name);
    }
    auto encoded = encoding.encode(request, parameters);
    if (!encoded) return std::nullopt;
    return std::move(encoded).value();
}

void ZVServiceHttp::perform(const sdk::URLRequest& request, Completion completion) const {
    // The callback captures the request and completion by value and not this client, so the answer
    // can still be delivered after the client is gone.
    auto task = session_->dataTask(
        request, [request, completion](std::optional<sdk::Data> data, std::shared_ptr<const sdk::URLResponse> response,
                                       std::optional<sdk::Error> error) {
            ZVResponse out;
            auto http = std::dynamic_pointer_cast<const sdk::HTTPURLResponse>(response);
            out.statusCode = http ? http->statusCode() : 500;
            // A transport error takes precedence and the status is then not examined. This must
            // come before data and response are moved into the result below, because statusError()
            // reads both.
            out.error = error ? transportError(error) : statusError(response, data);
            // The mapping functions leave the status open; it is filled in here. A 404 whose body
            // has a "message" gives an error with status 404, a lost connection without an answer
            // one with 500.
            if (out.error) out.error->statusCode = out.statusCode;
            // An empty body is stored as no body, so ZVResponse::data holds at least one byte when
            // it is set here.
            if (data && !data->empty()) out.data = std::move(data);
            out.request = request;
            out.response = std::move(response);
            if (completion) completion(out);
        });
    task->resume();
}

void ZVServiceHttp::execute(const std::string& url, ZVHTTPMethod method, const std::optional<ZVParameters>& parameters,
                            const ZVParameterEncoding& encoding, const std::optional<ZVHeaders>& headers,
                            Completion completion) const {
    auto request = makeRequest(url, method, parameters, encoding, headers);
    if (!request) {
        // A request that cannot be built is answered at once, on the caller's thread and without
        // network traffic, in the same form as a failed call.
        ZVResponse response;
        response.statusCode = 500;
        response.error = ZVNetworkError(ZVServerError::unknown, zvLocalized("error_service_internal"), 500);
        if (completion) completion(response);
        return;
    }
    perform(*request, std::move(completion));
}

std::optional<std::optional<ZVNetworkError>> ZVServiceHttp::bodyText(const ZVResponse& response,
                                                                     const std::shared_ptr<ZVEventReporter>& reporter,
                                                                     std::string& text) {
    if (response.error) {
        if (reporter) reporter->report("Response error: " + response.error->message);
        // The explicit inner type matters: the outer optional says the handler is finished, the
        // inner one carries the error. The empty inner value returned for a missing body thus
        // means "finished, no error", while std::nullopt at the end means "go on and map the
        // text".
        return std::optional<ZVNetworkError>(response.error);
    }
    if (!response.data || response.data->empty()) return std::optional<ZVNetworkError>();
    text.assign(response.data->begin(), response.data->end());
    // Checked before reporting and mapping, so neither of them receives bytes that are not UTF-8.
    if (!sdk::utf8::isValid(text)) {
        if (reporter) reporter->report("Response parse error.");
        return std::optional<ZVNetworkError>(unreadableBodyError());
    }
    // Redacted: the answers carry tokens and personal data, which the log must not keep.
    if (reporter) reporter->report("JSON response: " + zvRedactedForReport(text));
    return std::nullopt;
}

ZVNetworkError ZVServiceHttp::unreadableBodyError() {
    return ZVNetworkError(ZVServerError::zvService, zvLocalized("error_internal_server"), std::nullopt);
}

}  // namespace Zadovov
