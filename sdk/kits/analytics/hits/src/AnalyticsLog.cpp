// AnalyticsLog.cpp — in-memory records, JSON-lines file and secret redaction.
#include <sdk/analytics/AnalyticsLog.h>

#include <sdk/foundation/Redaction.h>

#include <sdk/foundation/FileManager.h>
#include <sdk/foundation/JSON.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

namespace sdk::analytics {

// Only the exact value "1" turns file logging on; an unset variable, "0" or "true" leaves it off.
// The null check must come first, since a string_view cannot be built from a null pointer.
AnalyticsLog::AnalyticsLog() {
    const char* env = std::getenv("ZV_ANALYTICS_LOG");
    fileLogging_ = env && std::string_view(env) == "1";
}

AnalyticsLog& AnalyticsLog::shared() {
    // Kept for the whole process: screens torn down at exit still report to it.
    static AnalyticsLog* log = new AnalyticsLog;
    return *log;
}

bool AnalyticsLog::isSecretKey(std::string_view key) { return redaction::isSecretName(key); }
std::string AnalyticsLog::redactText(std::string_view text) { return redaction::redactText(text); }
nlohmann::json AnalyticsLog::redact(const nlohmann::json& value) { return redaction::redact(value); }

void AnalyticsLog::record(std::string service, std::string kind, nlohmann::json fields) {
    // Redaction and the date come before the lock, so other threads do not wait for them. Two
    // threads may therefore store their records in a slightly different order than their dates.
    AnalyticsRecord r{std::move(service), std::move(kind), redact(fields), Date::now()};
    std::lock_guard lock(mutex_);
    if (fileLogging_) {
        nlohmann::json line{{"date", r.date.timeIntervalSince1970}, {"service", r.service}, {"kind", r.kind}, {"fields", r.fields}};
        std::string text = json::dump(line) + "\n";
        // filePath() takes no lock and can be called here. A method that locks mutex_, such as
        // isFileLoggingEnabled(), would deadlock, as std::mutex is not recursive.
        std::string path = filePath();
        // O_APPEND puts each line at the end of the file, and 0600 lets only the owner read a
        // newly created one. If the file cannot be opened, the record is still kept in memory.
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ssize_t ignored = ::write(fd, text.data(), text.size());
            (void)ignored;
            ::close(fd);
        }
    }
    records_.push_back(std::move(r));
    // A long-running process keeps the recent past only.
    constexpr std::size_t kKept = 10000;
    // Trimming waits for a tenth more than the limit: at 11001 records the oldest 1001 go and
    // 10000 stay. The costly erase at the front thus runs once in about a thousand records.
    if (records_.size() > kKept + kKept / 10) records_.erase(records_.begin(), records_.end() - kKept);
}

std::vector<AnalyticsRecord> AnalyticsLog::records(std::string_view service) const {
    std::lock_guard lock(mutex_);
    if (service.empty()) return records_;
    std::vector<AnalyticsRecord> out;
    for (const auto& r : records_) {
        if (r.service == service) out.push_back(r);
    }
    return out;
}

// Empties the memory only; lines already in the file stay.
void AnalyticsLog::clear() {
    std::lock_guard lock(mutex_);
    records_.clear();
}

void AnalyticsLog::setFileLoggingEnabled(bool enabled) {
    std::lock_guard lock(mutex_);
    fileLogging_ = enabled;
}

bool AnalyticsLog::isFileLoggingEnabled() const {
    std::lock_guard lock(mutex_);
    return fileLogging_;
}

std::string AnalyticsLog::filePath() const {
    return (std::filesystem::path(FileManager::applicationSupportDirectory()) / fileName).string();
}

nlohmann::json toJson(const PropertyDictionary& parameters) { return json::fromPropertyValue(PropertyValue(parameters)); }

}  // namespace sdk::analytics
