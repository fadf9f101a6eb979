// Logger.h — the core module's logging facade: levels, the line format, the network records,
// a replaceable sink and the redaction of secrets before anything is written.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include <sdk/foundation/PropertyValue.h>
#include <sdk/net/URLRequest.h>
#include <sdk/net/URLResponse.h>

#include <VirazEdad/NetworkError.h>

namespace VirazEdad {

enum class LogLevel { info, warning, error };
// "info", "warning", "error".
std::string_view rawValue(LogLevel level);

// A key of an error line's extra values: text, or (from callers that use other keys) a number.
using LogKey = std::variant<std::string, std::int64_t>;
using LogExtras = std::map<LogKey, sdk::PropertyValue>;

// Receives every finished line.
class LogOutput {
public:
    virtual ~LogOutput() = default;
    virtual void log(const std::string& line) = 0;
    virtual void log(NetworkError error, const std::optional<LogExtras>& headers, const std::string& message) = 0;
};

// Prints every line; hands error lines to the crash-reporting service with their extra values
// (secrets redacted) as custom keys.
class DefaultLogOutput final : public LogOutput {
public:
    void log(const std::string& line) override;
    void log(NetworkError error, const std::optional<LogExtras>& headers, const std::string& message) override;
};

class Logger {
public:
    // While on (the initial state) every call returns at once and nothing reaches the sink.
    static bool isMuted();
    static void setMuted(bool muted);
    // The sink of every module's lines; a DefaultLogOutput until replaced.
    static std::shared_ptr<LogOutput> output();
    static void setOutput(std::shared_ptr<LogOutput> output);

    static void info(const std::string& message);
    // The message after "⚠️ ".
    static void warning(const std::string& message);
    // The message after "❌ ". With an error the line goes to the sink's error entry with the map.
    static void error(const std::string& message, std::optional<NetworkError> error = std::nullopt,
                      const std::optional<LogExtras>& headers = std::nullopt);

    // The "📌 REQUEST" record, with credentials, cookies, tokens and passwords redacted.
    static void logRequest(const sdk::URLRequest& request);
    // The "🎉 RESPONSE" record, redacted the same way.
    static void logResponse(const std::shared_ptr<const sdk::URLResponse>& response,
                            const std::optional<sdk::Data>& data);

    // The redaction every record and every error's extra values go through.
    static constexpr std::string_view redacted = "<redacted>";
    static sdk::HTTPHeaderFields redactedHeaders(const sdk::HTTPHeaderFields& headers);
    static std::string redactedURL(std::string_view url);
    static std::string redactedBody(std::string_view body);
    static sdk::PropertyValue redactedValue(std::string_view key, const sdk::PropertyValue& value);
};

// The three level operations for callers that hold error codes rather than NetworkError values.
class LoggerWrapper {
public:
    static void info(const std::string& message);
    static void warning(const std::string& message);
    // A code outside 0 to 9 logs nothing at all.
    static void logError(const std::string& message, long networkError, const std::optional<LogExtras>& headers);
};

}  // namespace VirazEdad
