// CrashReporter.cpp — the crash-reporting recorder.
#include <sdk/analytics/CrashReporter.h>

#include <sdk/analytics/AnalyticsLog.h>
#include <sdk/foundation/JSON.h>

namespace sdk::analytics {
namespace {
// Records non-fatal errors together with the context they happened in. Log lines, the user id and
// custom keys build up as current state, and recordError copies all of it into a report, so later
// changes do not alter reports already made. Text is redacted before it is stored, and each
// recorded item is also written to AnalyticsLog outside the lock. The collection switch gates new
// errors and log lines.
constexpr const char* kService = "crashReporter";
constexpr std::size_t kKeptLogLines = 64;  // the recent lines that go with a report
}  // namespace

CrashReporter& CrashReporter::shared() {
    // Kept for the whole process: screens torn down at exit still report to it.
    static CrashReporter* reporter = new CrashReporter;
    return *reporter;
}

void CrashReporter::recordError(const Error& error) {
    Error kept = error;
    kept.localizedDescription = AnalyticsLog::redactText(error.localizedDescription);
    // A secret key loses its whole value; under other keys redactText goes through the value's
    // text.
    for (auto& [k, v] : kept.userInfo) v = AnalyticsLog::isSecretKey(k) ? std::string(AnalyticsLog::redacted) : AnalyticsLog::redactText(v);
    CrashReport report;
    {
        std::lock_guard lock(mutex_);
        if (!enabled_) return;
        // The context is copied in one locked step, so its parts belong to the same moment. The
        // lines are not cleared afterwards: two errors in a row both carry the lines they share.
        report = CrashReport{kept, logs_, userID_, customKeys_};
    }
    AnalyticsLog::shared().record(kService, "nonFatal",
                                  {{"domain", kept.domain}, {"code", kept.code}, {"description", kept.localizedDescription},
                                   {"userInfo", kept.userInfo}, {"userID", report.userID ? nlohmann::json(*report.userID) : nlohmann::json(nullptr)},
                                   {"customKeys", toJson(report.customKeys)}});
    std::lock_guard lock(mutex_);
    reports_.push_back(std::move(report));
    // One report is added per call, so removing one holds the limit: the 201st pushes out the
    // first.
    if (reports_.size() > keptReports) reports_.pop_front();
}

void CrashReporter::log(const std::string& line) {
    std::string kept = AnalyticsLog::redactText(line);
    {
        std::lock_guard lock(mutex_);
        if (!enabled_) return;
        logs_.push_back(kept);
        // The 65th line pushes out the oldest. A report therefore carries at most 64 lines, oldest
        // first.
        if (logs_.size() > kKeptLogLines) logs_.erase(logs_.begin());
    }
    AnalyticsLog::shared().record(kService, "log", {{"line", kept}});
}

void CrashReporter::setUserID(const std::optional<std::string>& userID) {
    {
        std::lock_guard lock(mutex_);
        userID_ = userID;
    }
    AnalyticsLog::shared().record(kService, "userID", {{"userID", userID ? nlohmann::json(*userID) : nlohmann::json(nullptr)}});
}

void CrashReporter::setCustomValue(const PropertyValue& value, const std::string& forKey) {
    // The value is wrapped in a one-entry object so that redaction sees the key as well as the
    // value. The result is then unwrapped from under the same key.
    auto redacted = json::toPropertyValue(AnalyticsLog::redact(nlohmann::json{{forKey, json::fromPropertyValue(value)}}));
    PropertyValue kept = value;
    if (redacted && redacted->dictionary() && redacted->dictionary()->count(forKey)) kept = redacted->dictionary()->at(forKey);
    {
        std::lock_guard lock(mutex_);
        customKeys_[forKey] = kept;
    }
    AnalyticsLog::shared().record(kService, "customKey", {{"key", forKey}, {"value", json::fromPropertyValue(kept)}});
}

void CrashReporter::setCollectionEnabled(bool enabled) {
    std::lock_guard lock(mutex_);
    // Only later recordError and log calls are affected. Reports and lines already kept stay, and
    // those skipped while off are not made up afterwards.
    enabled_ = enabled;
}

bool CrashReporter::isCollectionEnabled() const {
    std::lock_guard lock(mutex_);
    return enabled_;
}

std::vector<CrashReport> CrashReporter::reports() const {
    std::lock_guard lock(mutex_);
    return {reports_.begin(), reports_.end()};
}
std::vector<std::string> CrashReporter::logs() const {
    std::lock_guard lock(mutex_);
    return logs_;
}
PropertyDictionary CrashReporter::customKeys() const {
    std::lock_guard lock(mutex_);
    return customKeys_;
}
std::optional<std::string> CrashReporter::userID() const {
    std::lock_guard lock(mutex_);
    return userID_;
}

void CrashReporter::resetForTesting() {
    std::lock_guard lock(mutex_);
    enabled_ = true;
    reports_.clear();
    logs_.clear();
    customKeys_.clear();
    userID_.reset();
}

}  // namespace sdk::analytics
