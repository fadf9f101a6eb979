// CrashReporter.h — the outside crash-reporting service: non-fatal errors, log lines, the user
// id and custom keys that go with every report.
#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <sdk/foundation/Error.h>
#include <sdk/foundation/PropertyValue.h>

namespace sdk::analytics {

struct CrashReport {
    Error error;  // user info with secrets redacted
    std::vector<std::string> logs;  // the log lines recorded before it
    std::optional<std::string> userID;
    PropertyDictionary customKeys;
    bool operator==(const CrashReport&) const = default;
};

class CrashReporter {
public:
    // The most recent reports kept (older ones go first): a bounded window, as the analytics
    // log keeps.
    static constexpr std::size_t keptReports = 200;

    static CrashReporter& shared();

    void recordError(const Error& error);
    void log(const std::string& line);
    void setUserID(const std::optional<std::string>& userID);
    void setCustomValue(const PropertyValue& value, const std::string& forKey);
    void setCollectionEnabled(bool enabled);  // off: nothing is recorded
    bool isCollectionEnabled() const;

    // The latest reports (keptReports at most), oldest first.
    std::vector<CrashReport> reports() const;
    std::vector<std::string> logs() const;
    PropertyDictionary customKeys() const;
    std::optional<std::string> userID() const;
    void resetForTesting();

private:
    mutable std::mutex mutex_;
    bool enabled_ = true;
    std::deque<CrashReport> reports_;
    std::vector<std::string> logs_;
    PropertyDictionary customKeys_;
    std::optional<std::string> userID_;
};

}  // namespace sdk::analytics
