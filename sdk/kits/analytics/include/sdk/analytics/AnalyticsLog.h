// AnalyticsLog.h — where the outside analytics, monitoring and crash services put what they are given.
//
// Every record is kept in memory (tests read it back) and, while file logging is on, appended as
// one JSON line to <data root>/Library/Application Support/analytics.jsonl. File logging starts
// on when env ZV_ANALYTICS_LOG is "1"; the process host may switch it. Values under keys that name
// secrets (token, password, authorization, secret, cookie, api key, access key) and bearer or
// basic credentials are replaced by "<redacted>" before anything is kept.
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include <sdk/foundation/Date.h>
#include <sdk/foundation/PropertyValue.h>

namespace sdk::analytics {

struct AnalyticsRecord {
    std::string service;  // "eventAnalytics", "hitTracker", "performance", "userActions", "crashReporter", "bugReporter"
    std::string kind;     // what happened: "event", "screen", "userProperty", "trace", ...
    nlohmann::json fields;
    Date date;
    bool operator==(const AnalyticsRecord&) const = default;
};

class AnalyticsLog {
public:
    static constexpr std::string_view fileName = "analytics.jsonl";
    static constexpr std::string_view redacted = "<redacted>";

    static AnalyticsLog& shared();

    void record(std::string service, std::string kind, nlohmann::json fields);
    // Records of one service (all when empty), oldest first.
    std::vector<AnalyticsRecord> records(std::string_view service = {}) const;
    void clear();

    void setFileLoggingEnabled(bool enabled);
    bool isFileLoggingEnabled() const;
    std::string filePath() const;

    // The redaction applied to every record.
    static bool isSecretKey(std::string_view key);
    static nlohmann::json redact(const nlohmann::json& value);
    static std::string redactText(std::string_view text);

private:
    AnalyticsLog();
    mutable std::mutex mutex_;
    std::vector<AnalyticsRecord> records_;
    bool fileLogging_ = false;
};

// Converts parameters to JSON (data as base64, dates as seconds since 1970).
nlohmann::json toJson(const PropertyDictionary& parameters);

}  // namespace sdk::analytics
