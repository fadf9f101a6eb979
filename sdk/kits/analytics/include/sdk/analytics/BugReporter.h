// BugReporter.h — the outside bug-reporting service: started with the application's token and
// its invocation settings; knows the signed-in user (by her e-mail) until logged out.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace sdk::analytics {

// One non-fatal error handed to the service: its domain, code and user information.
struct BugReport {
    std::string domain;
    long code = 0;
    nlohmann::json userInfo;  // secrets redacted
    bool operator==(const BugReport&) const = default;
};

class BugReporter {
public:
    // Invocation events (a bit mask).
    static constexpr int invocationEventNone = 0;
    static constexpr int invocationEventShake = 1 << 0;
    static constexpr int invocationEventScreenshot = 1 << 1;
    static constexpr int invocationEventTwoFingersSwipeLeft = 1 << 2;
    static constexpr int invocationEventRightEdgePan = 1 << 3;
    static constexpr int invocationEventFloatingButton = 1 << 5;  // 32

    struct Settings {
        bool started = false;
        int invocationEvents = 0;
        std::string tintColor;        // "#rrggbb"
        int welcomeMessageMode = 0;
        int invocationOptions = 0;
        int reproStepsMode = 0;
        int enabledAttachmentTypes = 0;
        bool operator==(const Settings&) const = default;
    };

    // The most recent non-fatal reports and user steps kept (older ones go first), so that a
    // process that fails on and on holds a bounded window, as the analytics log does.
    static constexpr std::size_t keptNonFatalReports = 200;
    static constexpr std::size_t keptUserEvents = 200;

    static BugReporter& shared();

    // The application's token, issued by the service: its form authenticates every report with it.
    // It is never recorded.
    void start(const std::string& token, int invocationEvents);
    bool isStarted() const;
    bool hasToken() const;
    // The token the service was started with (empty before); for the service's own form only.
    std::string applicationToken() const;
    void setInvocationEvents(int mask);
    void setTintColor(const std::string& hex);
    void setWelcomeMessageMode(int mode);
    void setInvocationOptions(int options);
    void setReproStepsMode(int mode);
    void setEnabledAttachmentTypes(int types);
    // Run when the reporting sheet is dismissed.
    void setDismissHandler(std::function<void()> handler);
    void identifyUser(const std::optional<std::string>& email, const std::optional<std::string>& name);
    // Forgets the user, her attributes with her.
    void logOut();
    // A named attribute sent with every report.
    void setUserAttribute(const std::string& value, const std::string& key);
    void removeUserAttribute(const std::string& key);
    std::map<std::string, std::string> userAttributes() const;
    // A field the reporting form asks for beside its own; a field of the same title is replaced.
    struct ExtraReportField {
        std::string title;
        bool required = false;
        bool operator==(const ExtraReportField&) const = default;
    };
    void addExtraReportField(const std::string& title, bool required);
    std::vector<ExtraReportField> extraReportFields() const;
    // Takes every extra field off the reporting form.
    void removeExtraReportFields();
    // A step of the user's way through the application, sent with the next report.
    void logUserEvent(const std::string& name);
    // The latest steps (keptUserEvents at most), oldest first.
    std::vector<std::string> userEvents() const;
    // Files a non-fatal error; recorded with secret-named values redacted.
    void reportNonFatal(const std::string& domain, long code, const nlohmann::json& userInfo);
    // The latest non-fatal errors filed (keptNonFatalReports at most), oldest first.
    std::vector<BugReport> nonFatalReports() const;

    Settings settings() const;
    std::optional<std::string> identifiedUser() const;
    // The e-mail the user was identified with, if one was given: the reporter her reports name.
    std::optional<std::string> identifiedEmail() const;
    // The name the user was identified with (beside her e-mail).
    std::optional<std::string> identifiedName() const;
    // The kinds of report the service's form takes, by its invocation mode.
    enum class ReportKind { bug, feedback };
    static constexpr int invocationModeBugReport = 3;
    static constexpr int invocationModeFeedback = 4;
    // The kind a mode opens: a feedback form for `invocationModeFeedback`, a bug report otherwise.
    static ReportKind reportKind(int invocationMode);
    // Opens the reporting sheet, as the user's invocation gesture does (a bug report); a service
    // not started opens nothing. True when the sheet is open afterwards.
    bool show();
    // Opens the report form of the kind `mode` names, with the given invocation options.
    bool invoke(int mode, int options);
    // The kind of the form opened last; none before the first.
    std::optional<ReportKind> shownKind() const;
    // Who draws the form when it opens (the service's form kit installs one); without one the
    // sheet is only recorded as open.
    void setFormPresenter(std::function<void(ReportKind)> presenter);
    // Whether the reporting sheet is open, and how many times it was opened.
    bool isShowing() const;
    int timesShown() const;
    // What the service does when the user closes its sheet: closes it and runs the dismiss handler.
    void dismiss();
    void resetForTesting();

private:
    void recordSettings(const char* what);
    // Changes one setting under the lock, then records the settings.
    template <class T>
    void setSetting(T Settings::*field, std::type_identity_t<T> value);
    mutable std::mutex mutex_;
    Settings settings_;
    std::string token_;
    std::optional<std::string> user_;
    std::optional<std::string> userName_;
    std::optional<std::string> userEmail_;
    std::map<std::string, std::string> attributes_;
    std::vector<ExtraReportField> extraFields_;
    std::function<void()> dismissHandler_;
    std::deque<BugReport> reports_;
    std::deque<std::string> userEvents_;
    std::function<void(ReportKind)> formPresenter_;
    std::optional<ReportKind> shownKind_;
    bool showing_ = false;
    int timesShown_ = 0;
};

}  // namespace sdk::analytics
