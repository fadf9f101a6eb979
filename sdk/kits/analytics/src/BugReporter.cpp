// BugReporter.cpp — the bug-reporting recorder.
#include <sdk/analytics/BugReporter.h>

#include <algorithm>

#include <sdk/analytics/AnalyticsLog.h>

namespace sdk::analytics {
namespace {
// Keeps in memory what the app tells the bug-reporting service and writes an entry about most such
// calls to AnalyticsLog. State sits in one shared instance behind mutex_: setters change it in a
// short locked scope, release the lock, then log, and getters return copies. The report form is
// opened by a presenter callback installed from outside, and invoke refuses until start has run.
// Opening and dismissing go through callbacks that are called with the lock released.
constexpr const char* kService = "bugReporter";
}

BugReporter& BugReporter::shared() {
    // Kept for the whole process: screens torn down at exit still report to it.
    static BugReporter* reporter = new BugReporter;
    return *reporter;
}

// Logs a snapshot of all the settings, whichever one changed. It calls settings() and hasToken(),
// which both take mutex_, so callers close their own locked scope first. The token's text stays
// out of the entry: the redaction marker shows that one is set.
void BugReporter::recordSettings(const char* what) {
    Settings s = settings();
    AnalyticsLog::shared().record(kService, what,
                                  {{"started", s.started}, {"invocationEvents", s.invocationEvents}, {"tintColor", s.tintColor},
                                   {"welcomeMessageMode", s.welcomeMessageMode}, {"invocationOptions", s.invocationOptions},
                                   {"reproStepsMode", s.reproStepsMode}, {"enabledAttachmentTypes", s.enabledAttachmentTypes},
                                   {"token", hasToken() ? std::string(AnalyticsLog::redacted) : std::string()}});
}

// A repeated call replaces the token and the invocation events and leaves the other settings as
// they were, so options set before start survive it.
void BugReporter::start(const std::string& token, int invocationEvents) {
    {
        std::lock_guard lock(mutex_);
        token_ = token;
        settings_.started = true;
        settings_.invocationEvents = invocationEvents;
    }
    recordSettings("start");
}

bool BugReporter::isStarted() const {
    std::lock_guard lock(mutex_);
    return settings_.started;
}

bool BugReporter::hasToken() const {
    std::lock_guard lock(mutex_);
    return !token_.empty();
}

std::string BugReporter::applicationToken() const {
    std::lock_guard lock(mutex_);
    return token_;
}

// The member pointer alone decides T: type_identity_t keeps the value out of deduction, so an
// argument that merely converts to the field's type is accepted. With &Settings::invocationEvents
// T is int. A new setting needs its field, a one-line setter here and an entry in recordSettings.
template <class T>
void BugReporter::setSetting(T Settings::*field, std::type_identity_t<T> value) {
    {
        std::lock_guard lock(mutex_);
        settings_.*field = std::move(value);
    }
    recordSettings("settings");
}

void BugReporter::setInvocationEvents(int mask) { setSetting(&Settings::invocationEvents, mask); }
void BugReporter::setTintColor(const std::string& hex) { setSetting(&Settings::tintColor, hex); }
void BugReporter::setWelcomeMessageMode(int mode) { setSetting(&Settings::welcomeMessageMode, mode); }
void BugReporter::setInvocationOptions(int options) { setSetting(&Settings::invocationOptions, options); }
void BugReporter::setReproStepsMode(int mode) { setSetting(&Settings::reproStepsMode, mode); }
void BugReporter::setEnabledAttachmentTypes(int types) { setSetting(&Settings::enabledAttachmentTypes, types); }

void BugReporter::setDismissHandler(std::function<void()> handler) {
    std::lock_guard lock(mutex_);
    dismissHandler_ = std::move(handler);
}

void BugReporter::identifyUser(const std::optional<std::string>& email, const std::optional<std::string>& name) {
    {
        std::lock_guard lock(mutex_);
        // The email wins as the single identity and the name is the fallback: without an email,
        // the name "Ann" makes user_ "Ann"; with both, user_ is the email. With neither, all three
        // fields become empty, but the user attributes stay, unlike after logOut.
        user_ = email ? email : name;
        userName_ = name;
        userEmail_ = email;
    }
    AnalyticsLog::shared().record(kService, "identifyUser",
                                  {{"email", email ? nlohmann::json(*email) : nlohmann::json(nullptr)},
                                   {"name", name ? nlohmann::json(*name) : nlohmann::json(nullptr)}});
}

void BugReporter::logOut() {
    {
        std::lock_guard lock(mutex_);
        user_.reset();
        userName_.reset();
        userEmail_.reset();
        // The attributes describe the user who is leaving, so they go too and are not carried over
        // to the next one. Extra report fields and user events are kept.
        attributes_.clear();
    }
    // An explicit empty object, since a default json value would be null.
    AnalyticsLog::shared().record(kService, "logOut", nlohmann::json::object());
}

void BugReporter::setUserAttribute(const std::string& value, const std::string& key) {
    {
        std::lock_guard lock(mutex_);
        attributes_[key] = value;
    }
    AnalyticsLog::shared().record(kService, "setUserAttribute",
                                  {{"key", key}, {"value", value}});
}

void BugReporter::removeUserAttribute(const std::string& key) {
    {
        std::lock_guard lock(mutex_);
        // Erasing a key that is not there changes nothing, yet the call is still logged.
        attributes_.erase(key);
    }
    AnalyticsLog::shared().record(kService, "removeUserAttribute", {{"key", key}});
}

std::map<std::string, std::string> BugReporter::userAttributes() const {
    std::lock_guard lock(mutex_);
    return attributes_;
}

void BugReporter::addExtraReportField(const std::string& title, bool required) {
    {
        std::lock_guard lock(mutex_);
        // Titles are unique in the list. Adding one again only updates its required flag and keeps
        // its position: "Steps" added as optional and then as required leaves one required field.
        auto it = std::find_if(extraFields_.begin(), extraFields_.end(),
                               [&](const ExtraReportField& f) { return f.title == title; });
        if (it != extraFields_.end()) {
            it->required = required;
        } else {
            extraFields_.push_back({title, required});
        }
    }
    AnalyticsLog::shared().record(kService, "addExtraReportField", {{"title", title}, {"required", required}});
}

std::vector<BugReporter::ExtraReportField> BugReporter::extraReportFields() const {
    std::lock_guard lock(mutex_);
    return extraFields_;
}

void BugReporter::removeExtraReportFields() {
    {
        std::lock_guard lock(mutex_);
        extraFields_.clear();
    }
    AnalyticsLog::shared().record(kService, "removeExtraReportFields", nlohmann::json::object());
}

void BugReporter::logUserEvent(const std::string& name) {
    {
        std::lock_guard lock(mutex_);
        userEvents_.push_back(name);
        // One name is added per call, so dropping one from the front is enough to hold the limit.
        // The oldest name goes first; the log entry below is written either way.
        if (userEvents_.size() > keptUserEvents) userEvents_.pop_front();
    }
    AnalyticsLog::shared().record(kService, "logUserEvent", {{"name", name}});
}

std::optional<std::string> BugReporter::identifiedEmail() const {
    std::lock_guard lock(mutex_);
    return userEmail_;
}

std::optional<std::string> BugReporter::identifiedName() const {
    std::lock_guard lock(mutex_);
    return userName_;
}

std::vector<std::string> BugReporter::userEvents() const {
    std::lock_guard lock(mutex_);
    return {userEvents_.begin(), userEvents_.end()};
}

void BugReporter::reportNonFatal(const std::string& domain, long code, const nlohmann::json& userInfo) {
    // User info is redacted before it is stored, so the kept report and the log entry carry the
    // same cleaned data. Null becomes an empty object, which gives readers of userInfo an object
    // to look keys up in.
    BugReport report{domain, code, AnalyticsLog::redact(userInfo.is_null() ? nlohmann::json::object() : userInfo)};
    {
        std::lock_guard lock(mutex_);
        // Copied rather than moved, because the log entry below still reads the report.
        reports_.push_back(report);
        if (reports_.size() > keptNonFatalReports) reports_.pop_front();
    }
    AnalyticsLog::shared().record(kService, "nonFatalError",
                                  {{"domain", report.domain}, {"code", report.code}, {"userInfo", report.userInfo}});
}

std::vector<BugReport> BugReporter::nonFatalReports() const {
    std::lock_guard lock(mutex_);
    return {reports_.begin(), reports_.end()};
}

BugReporter::Settings BugReporter::settings() const {
    std::lock_guard lock(mutex_);
    return settings_;
}

std::optional<std::string> BugReporter::identifiedUser() const {
    std::lock_guard lock(mutex_);
    return user_;
}

// Any mode other than the feedback one gives a bug form, unknown values included.
BugReporter::ReportKind BugReporter::reportKind(int invocationMode) {
    return invocationMode == invocationModeFeedback ? ReportKind::feedback : ReportKind::bug;
}

bool BugReporter::show() { return invoke(invocationModeBugReport, 0); }

// Opens the form, or returns false before start without changing or logging anything. True means
// the request was accepted, even when no presenter is installed.
bool BugReporter::invoke(int mode, int /*options*/) {
    // The form takes no invocation options of its own: every form opens the same way.
    std::function<void(ReportKind)> presenter;
    const ReportKind kind = reportKind(mode);
    {
        std::lock_guard lock(mutex_);
        if (!settings_.started) return false;
        // Counts openings, not calls: a second invoke while the form is up leaves the count alone.
        // Show, show, dismiss, show gives 2. The kind is still updated and the presenter is still
        // called for the repeated request.
        if (!showing_) ++timesShown_;
        showing_ = true;
        shownKind_ = kind;
        // The presenter is copied under the lock and called after it is released, so it may call
        // back into this object, for example dismiss(), and a concurrent setFormPresenter cannot
        // destroy it during the call.
        presenter = formPresenter_;
    }
    recordSettings("show");
    if (presenter) presenter(kind);
    return true;
}

// Empty until the first accepted invoke. It keeps the last kind after dismissal, so isShowing() is
// the test for a form being up.
std::optional<BugReporter::ReportKind> BugReporter::shownKind() const {
    std::lock_guard lock(mutex_);
    return shownKind_;
}

void BugReporter::setFormPresenter(std::function<void(ReportKind)> presenter) {
    std::lock_guard lock(mutex_);
    formPresenter_ = std::move(presenter);
}

bool BugReporter::isShowing() const {
    std::lock_guard lock(mutex_);
    return showing_;
}

int BugReporter::timesShown() const {
    std::lock_guard lock(mutex_);
    return timesShown_;
}

void BugReporter::dismiss() {
    std::function<void()> handler;
    {
        std::lock_guard lock(mutex_);
        showing_ = false;
        // Copied for the same reason as the presenter in invoke: the handler runs unlocked and may
        // use the reporter. It runs on every dismiss call, whether or not a form was showing.
        handler = dismissHandler_;
    }
    if (handler) handler();
}

void BugReporter::resetForTesting() {
    std::lock_guard lock(mutex_);
    settings_ = Settings{};
    token_.clear();
    user_.reset();
    userName_.reset();
    userEmail_.reset();
    attributes_.clear();
    extraFields_.clear();
    dismissHandler_ = nullptr;
    shownKind_.reset();
    reports_.clear();
    userEvents_.clear();
    showing_ = false;
    timesShown_ = 0;
}

}  // namespace sdk::analytics
