// Logger.cpp — line composition, the default sink and the redaction of secrets.
#include <VirazEdad/Logger.h>

#include <atomic>
#include <iostream>
#include <mutex>

#include <nlohmann/json.hpp>

#include <sdk/analytics/AnalyticsLog.h>
#include <sdk/analytics/CrashReporter.h>
#include <sdk/foundation/JSON.h>
#include <sdk/net/URL.h>

#include <sdk/foundation/UTF8.h>

namespace VirazEdad {
namespace {

using sdk::analytics::AnalyticsLog;

// Composes log lines, hands them to a replaceable sink and masks secrets in what it records of
// requests, responses and error extras. The entry points meet in write, which drops the line while
// logging is muted, adds the prefix and chooses the sink call. logRequest and logResponse first
// build one multi-line record through the redaction functions, then go out through info. The mute
// flag and the sink are process-wide, and the flag starts as true, so nothing is logged until
// setMuted(false) is called. The default sink prints each line and passes coded errors on to the
// CrashReporter.
std::atomic<bool>& mutedFlag() {
    static std::atomic<bool> muted{true};
    return muted;
}

// The mutex guards only the pointer, not the calls made on the sink. The slot is born with a
// DefaultLogOutput, so logging works without a prior setOutput.
struct OutputSlot {
    std::mutex mutex;
    std::shared_ptr<LogOutput> output = std::make_shared<DefaultLogOutput>();
};

OutputSlot& outputSlot() {
    static OutputSlot slot;
    return slot;
}

// Only ASCII letters change, whatever the locale; the bytes of multi-byte characters stay as they
// are.
std::string upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

// "core/src/Logger.cpp" gives "Logger.cpp"; a path without a slash comes back whole.
std::string lastPathComponent(std::string_view path) {
    auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// One finished line to the sink (the common step of every entry point).
void write(const std::string& message, LogLevel level, std::optional<NetworkError> error,
           const std::optional<LogExtras>& headers, std::string_view file, std::string_view function, int line) {
    // Leaving here also keeps a muted error from the sink, so the default sink records no crash
    // report for it.
    if (Logger::isMuted()) return;
    // A warning "low" becomes "[WARNING] [Logger.cpp:warning(_:):N] - ⚠️ low". File, function and
    // N name the entry point in Logger, not its caller, because the macros expand there.
    std::string text = "[" + upper(rawValue(level)) + "] [" + lastPathComponent(file) + ":" + std::string(function) +
                       ":" + std::to_string(line) + "] - " + message;
    // The copied pointer keeps the sink alive if another thread replaces it during the call. The
    // lock is already released, so a sink may itself call setOutput without deadlock.
    auto sink = Logger::output();
    // setOutput(nullptr) is therefore a second way to silence the log.
    if (!sink) return;
    // Only a line with an error code takes the call that carries the extras; without a code the
    // extras are dropped.
    if (error) {
        sink->log(*error, headers, text);
    } else {
        sink->log(text);
    }
}

// Bodies can hold arbitrary bytes, so invalid sequences are replaced before the text is parsed or
// printed.
std::string utf8Text(const sdk::Data& data) {
    return sdk::utf8::replacingInvalid(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
}

std::string headersText(const sdk::HTTPHeaderFields& headers) {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [name, value] : Logger::redactedHeaders(headers)) object[name] = value;
    return sdk::json::dump(object);
}

// Headers, query items, form fields and keyed values share this one test, so they agree on which
// names are secret.
bool isSecretName(std::string_view name) { return AnalyticsLog::isSecretKey(name); }

}  // namespace

std::string_view rawValue(LogLevel level) {
    switch (level) {
        case LogLevel::info: return "info";
        case LogLevel::warning: return "warning";
        case LogLevel::error: return "error";
    }
    // Reached only by a number cast to LogLevel that matches no enumerator.
    return "info";
}

bool Logger::isMuted() { return mutedFlag().load(); }
void Logger::setMuted(bool muted) { mutedFlag().store(muted); }

std::shared_ptr<LogOutput> Logger::output() {
    auto& slot = outputSlot();
    std::lock_guard lock(slot.mutex);
    return slot.output;
}

// The old sink may be destroyed while the lock is held, so a sink's destructor must not log or
// call back into output or setOutput.
void Logger::setOutput(std::shared_ptr<LogOutput> output) {
    auto& slot = outputSlot();
    std::lock_guard lock(slot.mutex);
    slot.output = std::move(output);
}

void Logger::info(const std::string& message) {
    write(message, LogLevel::info, std::nullopt, std::nullopt, __FILE__, "info(_:)", __LINE__);
}

void Logger::warning(const std::string& message) {
    write("⚠️ " + message, LogLevel::warning, std::nullopt, std::nullopt, __FILE__, "warning(_:)", __LINE__);
}

void Logger::error(const std::string& message, std::optional<NetworkError> error, const std::optional<LogExtras>& headers) {
    write("❌ " + message, LogLevel::error, error, headers, __FILE__, "error(_:_:headers:)", __LINE__);
}

void Logger::logRequest(const sdk::URLRequest& request) {
    // write tests the flag too; testing it here saves parsing and redacting a body that nobody
    // would see.
    if (isMuted()) return;
    std::string body = request.httpBody ? redactedBody(utf8Text(*request.httpBody)) : std::string();
    info("📌 REQUEST\n⬆️ URL: " + redactedURL(request.description()) + "\n⬆️ Method: " + request.httpMethod +
         "\n⬆️ Headers: " + headersText(request.allHTTPHeaderFields) + "\n⬆️ Body: " + body);
}

void Logger::logResponse(const std::shared_ptr<const sdk::URLResponse>& response, const std::optional<sdk::Data>& data) {
    if (isMuted()) return;
    std::string url = response && response->url() ? redactedURL(response->url()->absoluteString()) : std::string("none");
    std::string record = "🎉 RESPONSE\n⬇️ URL: " + url;
    // The cast of a null response is null as well, so a missing response takes the else branch and
    // prints "none".
    if (auto http = std::dynamic_pointer_cast<const sdk::HTTPURLResponse>(response)) {
        record += "\n⬇️ Status Code: " + std::to_string(http->statusCode());
        record += "\n⬇️ Header: " + headersText(http->allHeaderFields());
    } else {
        record += "\n⬇️ Response: " + (response ? redactedURL(response->description()) : std::string("none"));
    }
    // Absent data leaves the line out, while present but empty data prints it with nothing after
    // the colon.
    if (data) record += "\n⬇️ Data: " + redactedBody(utf8Text(*data));
    info(record);
}

// A secret name loses its whole value; the other values still pass through redactText, and every
// name is kept.
sdk::HTTPHeaderFields Logger::redactedHeaders(const sdk::HTTPHeaderFields& headers) {
    sdk::HTTPHeaderFields out;
    for (const auto& [name, value] : headers) {
        out[name] = isSecretName(name) ? std::string(redacted) : AnalyticsLog::redactText(value);
    }
    return out;
}

// Edits the percent-encoded parts directly, so the untouched ones are not decoded and encoded
// again. If "token" is a secret name, "?token=abc&page=2" loses "abc" and keeps "page=2".
std::string Logger::redactedURL(std::string_view url) {
    auto components = sdk::URLComponents::fromString(url);
    if (!components) return std::string(url);
    bool changed = false;
    if (components->percentEncodedPassword) {
        components->percentEncodedPassword = std::string(redacted);
        changed = true;
    }
    if (auto items = components->percentEncodedQueryItems()) {
        for (auto& item : *items) {
            // The name is decoded for the test only, so "pass%77ord" is judged as "password". A
            // name that can't be decoded is judged as it stands.
            auto name = sdk::removingPercentEncoding(item.name).value_or(item.name);
            if (item.value && isSecretName(name)) {
                item.value = std::string(redacted);
                changed = true;
            }
        }
        if (changed) components->setPercentEncodedQueryItems(items);
    }
    // With nothing masked the caller gets its own text back, not one rebuilt from the components.
    return changed ? components->string() : std::string(url);
}

// Tries JSON first, then a form body, then plain text. A JSON scalar such as 42 is not taken as
// JSON here and falls through to the text rules.
std::string Logger::redactedBody(std::string_view body) {
    if (body.empty()) return std::string();
    if (auto parsed = sdk::json::parse(body); parsed && (parsed.value().is_object() || parsed.value().is_array())) {
        return sdk::json::dump(AnalyticsLog::redact(parsed.value()));
    }
    // A form body ("user=ana&password=x"): the values of secret names go.
    if (body.find('=') != std::string_view::npos && body.find_first_of(" \n\r\t") == std::string_view::npos) {
        std::string out;
        std::size_t start = 0;
        // The <= gives a trailing "&" its last, empty pair: "a=1&" has size 4, the second round
        // starts at 4, and the "&" is kept.
        while (start <= body.size()) {
            auto end = body.find('&', start);
            if (end == std::string_view::npos) end = body.size();
            std::string_view pair = body.substr(start, end - start);
            auto equals = pair.find('=');
            std::string_view name = pair.substr(0, equals);
            // start > 0 covers a leading "&": in "&a=1" the output is still empty when the second
            // pair begins, yet the separator is needed.
            if (!out.empty() || start > 0) out += '&';
            if (equals != std::string_view::npos &&
                isSecretName(sdk::removingPercentEncoding(name).value_or(std::string(name)))) {
                out += std::string(name) + "=" + std::string(redacted);
            } else {
                out += std::string(pair);
            }
            start = end + 1;
        }
        return AnalyticsLog::redactText(out);
    }
    return AnalyticsLog::redactText(body);
}

// The name is tested before the content, so a whole dictionary under a secret key is replaced at
// once. Otherwise dictionaries and arrays are walked recursively, and kinds other than text,
// dictionary and array come back unchanged.
sdk::PropertyValue Logger::redactedValue(std::string_view key, const sdk::PropertyValue& value) {
    if (!key.empty() && isSecretName(key)) return sdk::PropertyValue(std::string(redacted));
    if (const auto* text = value.string()) {
        std::string cleaned = AnalyticsLog::redactText(*text);
        return sdk::PropertyValue(cleaned.find("://") != std::string::npos ? redactedURL(cleaned) : cleaned);
    }
    if (const auto* dictionary = value.dictionary()) {
        sdk::PropertyDictionary out;
        for (const auto& [k, v] : *dictionary) out[k] = redactedValue(k, v);
        return sdk::PropertyValue(std::move(out));
    }
    if (const auto* array = value.array()) {
        sdk::PropertyArray out;
        // Elements have no name of their own; the empty key skips the name test and leaves them to
        // be judged by content.
        for (const auto& v : *array) out.push_back(redactedValue({}, v));
        return sdk::PropertyValue(std::move(out));
    }
    return value;
}

void DefaultLogOutput::log(const std::string& line) { std::cout << line << '\n' << std::flush; }

void DefaultLogOutput::log(NetworkError error, const std::optional<LogExtras>& headers, const std::string& message) {
    std::cout << message << '\n' << std::flush;
    auto& reporter = sdk::analytics::CrashReporter::shared();
    // The custom values are all or nothing: one key that isn't text holds back every extra and
    // also "error" and "message". The error itself is recorded either way.
    bool allTextKeys = headers.has_value();
    if (headers) {
        for (const auto& entry : *headers) {
            if (!std::holds_alternative<std::string>(entry.first)) allTextKeys = false;
        }
    }
    if (allTextKeys) {
        for (const auto& [key, value] : *headers) {
            const auto& name = std::get<std::string>(key);
            reporter.setCustomValue(Logger::redactedValue(name, value), name);
        }
        // Set before recordError, so the values are in place when the error is recorded.
        reporter.setCustomValue(sdk::PropertyValue(std::string(errorDescription(error))), "error");
        reporter.setCustomValue(sdk::PropertyValue(message), "message");
    }
    reporter.recordError(toError(error));
}

void LoggerWrapper::info(const std::string& message) { Logger::info(message); }
void LoggerWrapper::warning(const std::string& message) { Logger::warning(message); }

void LoggerWrapper::logError(const std::string& message, long networkError, const std::optional<LogExtras>& headers) {
    auto error = networkErrorFromRawValue(networkError);
    // An unknown number drops the message as well: 10, for example, matches no NetworkError.
    if (!error) return;
    Logger::error(message, error, headers);
}

}  // namespace VirazEdad
