// AnalyticsKitTest.cpp — what the analytics, monitoring, crash and bug-reporting recorders keep,
// the JSON-lines file, and that no secret is ever recorded.
#include <sdk/analytics/AnalyticsLog.h>
#include <sdk/analytics/BugReporter.h>
#include <sdk/analytics/CrashReporter.h>
#include <sdk/analytics/EventAnalytics.h>
#include <sdk/analytics/HitTracker.h>
#include <sdk/analytics/Monitoring.h>
#include <sdk/foundation/FileManager.h>
#include <sdk/foundation/JSON.h>
#include <sdk/testing/Testing.h>

#include <gtest/gtest.h>

#include <sstream>

namespace analytics_kit_test {

using namespace sdk;
using namespace sdk::analytics;

namespace {

// Drives the shared recorders of events, hits, traces, user actions, crashes and bug reports, and
// compares what they kept with literal expected values. Those instances outlive a single test, so
// the fixture resets them on both sides of each one. What they log also lands in the one
// AnalyticsLog, which the tests on secrets and on the file read back from memory, from disk or
// both. The order of calls is often the very thing tested: start before show, configure before
// startTrace, file logging switched on before the event that should reach the file.
class AnalyticsKit : public ::testing::Test {
protected:
    // Resetting beforehand covers state left by code outside this fixture; resetting afterwards
    // keeps these records from reaching other suites in the same process.
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset() {
        AnalyticsLog::shared().clear();
        // A test that reads the log file has to switch file logging on itself, since each one
        // starts with it off.
        AnalyticsLog::shared().setFileLoggingEnabled(false);
        EventAnalytics::shared().resetForTesting();
        HitAnalytics::shared().resetForTesting();
        PerformanceMonitor::shared().resetForTesting();
        UserActionMonitor::shared().resetForTesting();
        CrashReporter::shared().resetForTesting();
        BugReporter::shared().resetForTesting();
        ServicesPlatform::resetForTesting();
    }
    // Joins service, kind and dumped fields of the in-memory records into one text, so that a
    // plain substring search covers them together.
    static std::string everything() {
        std::ostringstream out;
        for (const auto& r : AnalyticsLog::shared().records()) out << r.service << r.kind << r.fields.dump() << "\n";
        return out.str();
    }
};

}  // namespace

TEST_F(AnalyticsKit, EventAnalyticsKeepsEventsUserPropertiesAndTheUserId) {
    auto& a = EventAnalytics::shared();
    a.logEvent("view_content", {{"content_type", "push"}, {"impersonated", "false"}});
    a.logScreenView("Home", "ZVHomeViewController");
    // The value comes first and the name second: this call ends up as country -> CHILE.
    a.setUserProperty("CHILE", "country");
    // Setting no value keeps the name with an empty optional instead of erasing the entry, as the
    // expected map below shows.
    a.setUserProperty(std::nullopt, "profile");
    a.setUserID("12345");

    // ASSERT ends the test on a wrong count, before the indexing below could read past the end.
    ASSERT_EQ(a.events().size(), 2u);
    EXPECT_EQ(a.events()[0], (LoggedEvent{"view_content", {{"content_type", "push"}, {"impersonated", "false"}}}));
    // A screen view is kept as an ordinary event with a fixed name and two parameters, in the same
    // list as the others.
    EXPECT_EQ(a.events()[1], (LoggedEvent{"screen_view", {{"screen_name", "Home"}, {"screen_class", "ZVHomeViewController"}}}));
    EXPECT_EQ(a.userProperties(), (std::map<std::string, std::optional<std::string>>{{"country", "CHILE"}, {"profile", std::nullopt}}));
    EXPECT_EQ(a.userID(), "12345");
    // Each call above leaves one log record: two events, two user properties and one user id make
    // five.
    EXPECT_EQ(AnalyticsLog::shared().records("eventAnalytics").size(), 5u);
}

TEST_F(AnalyticsKit, HitsCarryTheTrackersIdDimensionsAndScreen) {
    auto tracker = HitAnalytics::shared().tracker("TRV-1");
    // Asking again with the same id gives the same object, so dimensions set through one handle
    // show up through the other.
    EXPECT_EQ(HitAnalytics::shared().tracker("TRV-1"), tracker);
    EXPECT_EQ(HitAnalytics::shared().defaultTracker(), tracker);
    HitAnalytics::shared().setDispatchInterval(2);
    HitAnalytics::shared().setTrackUncaughtExceptions(true);
    HitAnalytics::shared().setLogLevel(4);
    EXPECT_DOUBLE_EQ(HitAnalytics::shared().dispatchInterval(), 2);

    tracker->setCustomDimension(1, "CHILE");
    tracker->setCustomDimension(3, "ZK");
    tracker->sendScreenView("Home");
    // An empty value takes the dimension away for later hits. The first hit was sent before this
    // and still holds {1, 3}; the second holds only {1}, so a hit keeps the dimensions as they
    // stood when it was sent.
    tracker->setCustomDimension(3, "");
    tracker->sendEvent("bottom_bar", "click", "Pedidos", 1);
    tracker->sendEvent("menu", "select");

    auto hits = tracker->hits();
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].type, Hit::Type::screenView);
    EXPECT_EQ(hits[0].customDimensions, (std::map<int, std::string>{{1, "CHILE"}, {3, "ZK"}}));
    // The event was sent without a screen; it takes the name from the sendScreenView call before
    // it.
    EXPECT_EQ(hits[1].screenName, "Home");
    EXPECT_EQ(hits[1].category, "bottom_bar");
    EXPECT_EQ(hits[1].label, "Pedidos");
    EXPECT_EQ(hits[1].value, 1);
    EXPECT_EQ(hits[1].customDimensions, (std::map<int, std::string>{{1, "CHILE"}}));
    // A label left out stays absent, which is not the same as an empty string.
    EXPECT_EQ(hits[2].label, std::nullopt);
    EXPECT_EQ(hits[2].trackingId, "TRV-1");
}

TEST_F(AnalyticsKit, EventHitsCarryTheirProductsActionAndImpressions) {
    auto tracker = HitAnalytics::shared().tracker("TRV-2");
    HitProduct product{"card-1", "Oferta", 1, {{9, "track"}, {13, "Card"}}};
    tracker->setCustomDimension(1, "AR");
    // The value is passed as nullopt only to reach the commerce argument behind it.
    tracker->sendEvent("Card", "View", "Aplicativo", std::nullopt, HitCommerce{"pi", {product}, {HitImpression{"", "", product}}});
    tracker->sendEvent("Card", "Click", "Aplicativo");
    auto hits = tracker->hits();
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].commerce.productAction, std::optional<std::string>("pi"));
    ASSERT_EQ(hits[0].commerce.products.size(), 1u);
    EXPECT_EQ(hits[0].commerce.products[0], product);
    ASSERT_EQ(hits[0].commerce.impressions.size(), 1u);
    EXPECT_EQ(hits[0].commerce.impressions[0].product, product);
    // The product's dimensions stay on the product; the hit keeps the tracker's own.
    EXPECT_EQ(hits[0].customDimensions, (std::map<int, std::string>{{1, "AR"}}));
    // Commerce data belongs to the one hit it was sent with; unlike the dimensions, it does not
    // carry over to the next.
    EXPECT_EQ(hits[1].commerce, HitCommerce{});
}

TEST_F(AnalyticsKit, TracesRunOnlyWhenTheServiceIsSetUpAndMeasureTheSdkClock) {
    // Installed before the trace starts, so that the duration is exactly what advance() adds and
    // can be compared for equality without sleeping.
    test::ScopedManualClock clock;
    // Until configure() is called there is no trace object at all, so callers must be ready for a
    // null pointer.
    EXPECT_EQ(PerformanceMonitor::shared().startTrace("GetUserQuery"), nullptr);
    PerformanceMonitor::shared().configure();
    auto trace = PerformanceMonitor::shared().startTrace("GetUserQuery");
    ASSERT_TRUE(trace);
    trace->setAttribute("country", "PE");
    trace->incrementMetric("retries");
    trace->incrementMetric("retries", 2);
    clock.advance(1.5);
    trace->stop();
    trace->stop();  // once only
    auto finished = PerformanceMonitor::shared().finishedTraces();
    ASSERT_EQ(finished.size(), 1u);
    // The duration is the 1.5 the clock was advanced, and retries is 1 (the default step) + 2 = 3.
    // The second stop() neither adds a trace nor changes this one.
    EXPECT_EQ(finished[0], (FinishedTrace{"GetUserQuery", 1.5, {{"country", "PE"}}, {{"retries", 3}}}));
}

TEST_F(AnalyticsKit, UserActionsReportEventsUntilLeft) {
    auto action = UserActionMonitor::shared().enterAction("Touch on Pedidos");
    auto child = action->enterChildAction("load");
    action->reportEvent("MenuOption - CHILE");
    action->leaveAction();
    // An action that was left drops further events without an error; the list below still holds
    // just the first.
    action->reportEvent("after leaving");
    EXPECT_EQ(action->reportedEvents(), std::vector<std::string>{"MenuOption - CHILE"});
    // The child was never left by its own call: leaving the parent leaves it too.
    EXPECT_TRUE(child->isLeft());
    UserActionMonitor::shared().identifyUser("12345");
    EXPECT_EQ(UserActionMonitor::shared().identifiedUser(), "12345");
    // Only the top-level action is listed; the child "load" does not appear.
    EXPECT_EQ(UserActionMonitor::shared().enteredActions(), std::vector<std::string>{"Touch on Pedidos"});
}

TEST_F(AnalyticsKit, CrashReportsCarryRecentLogsUserAndCustomKeys) {
    auto& c = CrashReporter::shared();
    c.setUserID("12345");
    c.setCustomValue("CHILE", "country");
    c.setCustomValue(3, "cycle");
    // Logged before the error is recorded, because a report carries the lines that exist at that
    // moment.
    c.log("opened orders");
    c.recordError(Error{"VizNetwork", 4, "Unable to parse", {{"url", "https://x/orders"}}});
    auto reports = c.reports();
    ASSERT_EQ(reports.size(), 1u);
    const auto& r = reports[0];
    EXPECT_EQ(r.error.domain, "VizNetwork");
    EXPECT_EQ(r.error.code, 4);
    EXPECT_EQ(r.logs, std::vector<std::string>{"opened orders"});
    EXPECT_EQ(r.userID, "12345");
    // The number stays a number in the custom keys and is not turned into text.
    EXPECT_EQ(r.customKeys, (PropertyDictionary{{"country", "CHILE"}, {"cycle", 3}}));

    // Switching collection off stops new reports but does not discard the one already held, so the
    // count stays at 1.
    c.setCollectionEnabled(false);
    c.recordError(Error{"x", 1, "y", {}});
    EXPECT_EQ(c.reports().size(), 1u);
}

TEST_F(AnalyticsKit, TheBugReporterKeepsItsSettingsAndRunsTheDismissHandler) {
    auto& b = BugReporter::shared();
    b.start("bug-token-123", BugReporter::invocationEventFloatingButton);
    b.setTintColor("#f4ab34");
    // The handler changes a setting, so finding 86 in the settings below proves that dismiss() ran
    // it, even though no sheet had been opened.
    b.setDismissHandler([&b] { b.setEnabledAttachmentTypes(86); });
    b.setWelcomeMessageMode(2);
    b.setInvocationOptions(4);
    b.setReproStepsMode(0);
    b.dismiss();
    // In order: started, the floating-button event (32), tint, welcome mode 2, options 4, repro
    // mode 0, and the 86 set by the handler.
    EXPECT_EQ(b.settings(), (BugReporter::Settings{true, 32, "#f4ab34", 2, 4, 0, 86}));
    EXPECT_TRUE(b.hasToken());
    b.identifyUser("ana@example.com", "Ana");
    b.logOut();
    EXPECT_FALSE(b.identifiedUser());
}

TEST_F(AnalyticsKit, TheBugReporterOpensItsSheetOnlyOnceStartedUntilDismissed) {
    auto& b = BugReporter::shared();
    EXPECT_FALSE(b.show());  // not started: nothing opens
    EXPECT_FALSE(b.isShowing());
    b.start("bug-token-123", BugReporter::invocationEventShake);
    int dismissed = 0;
    // The counter is a local captured by reference, so this handler is meant to run only within
    // the test body.
    b.setDismissHandler([&] { ++dismissed; });
    EXPECT_TRUE(b.show());
    EXPECT_TRUE(b.show());  // already open: still one sheet
    EXPECT_TRUE(b.isShowing());
    EXPECT_EQ(b.timesShown(), 1);
    b.dismiss();
    EXPECT_FALSE(b.isShowing());
    EXPECT_EQ(dismissed, 1);
    EXPECT_TRUE(b.show());
    // Openings are counted, not calls: of the four show() calls one came before start and one
    // found the sheet open, which leaves 2.
    EXPECT_EQ(b.timesShown(), 2);
}

TEST_F(AnalyticsKit, TheBugReporterKeepsUserAttributesUntilLogOutAndOneExtraFieldPerTitle) {
    auto& b = BugReporter::shared();
    b.setUserAttribute("Chile", "Country");
    b.setUserAttribute("Perú", "Country");
    b.setUserAttribute("ZK", "Profile");
    b.removeUserAttribute("Profile");
    // Removing a name that was never set is allowed and changes nothing.
    b.removeUserAttribute("Nothing");
    EXPECT_EQ(b.userAttributes(), (std::map<std::string, std::string>{{"Country", "Perú"}}));
    b.logOut();
    EXPECT_TRUE(b.userAttributes().empty());

    b.addExtraReportField("Cuenta", false);
    // The same title again replaces the required flag and keeps the field's place, so "Cuenta"
    // still comes first.
    b.addExtraReportField("Cuenta", true);
    b.addExtraReportField("Pedido", false);
    EXPECT_EQ(b.extraReportFields(),
              (std::vector<BugReporter::ExtraReportField>{{"Cuenta", true}, {"Pedido", false}}));
}

// A process that fails on and on (every failed answer files a report) holds only the latest
// window of reports and steps, oldest first, the newest always among them.
TEST_F(AnalyticsKit, TheReportersKeepABoundedWindowOfTheLatestReports) {
    auto& b = BugReporter::shared();
    auto& c = CrashReporter::shared();
    // Overfills the window three times and a bit more. With N kept, codes run from 0 to 3N+6 and
    // those from 2N+7 on remain. The same count must also fill the windows for user events and
    // crash reports, so raising either limit above it makes the size checks below fail.
    const std::size_t filed = 3 * BugReporter::keptNonFatalReports + 7;
    for (std::size_t i = 0; i < filed; ++i) {
        b.reportNonFatal("GraphQL", static_cast<long>(i), {{"operation", "GetOrders"}});
        b.logUserEvent("screen_" + std::to_string(i));
        c.recordError(Error{"VirazEdad.NetworkError", static_cast<long>(i), "Unable to complete", {}});
    }
    const auto reports = b.nonFatalReports();
    ASSERT_EQ(reports.size(), BugReporter::keptNonFatalReports);
    EXPECT_EQ(reports.front().code, static_cast<long>(filed - BugReporter::keptNonFatalReports));
    EXPECT_EQ(reports.back().code, static_cast<long>(filed - 1));
    EXPECT_EQ(reports.back().userInfo, (nlohmann::json{{"operation", "GetOrders"}}));
    const auto steps = b.userEvents();
    ASSERT_EQ(steps.size(), BugReporter::keptUserEvents);
    EXPECT_EQ(steps.back(), "screen_" + std::to_string(filed - 1));
    const auto crashes = c.reports();
    ASSERT_EQ(crashes.size(), CrashReporter::keptReports);
    EXPECT_EQ(crashes.front().error.code, static_cast<long>(filed - CrashReporter::keptReports));
    EXPECT_EQ(crashes.back().error.code, static_cast<long>(filed - 1));
}

TEST_F(AnalyticsKit, NoSecretIsEverRecorded) {
    // Each of these strings is handed to at least one recorder below; a new entry proves something
    // only if a call passes it in as well.
    const std::string secrets[] = {"bug-token-123", "eyJhbGciOiJIUzI1NiJ9.payload", "hunter2", "s3cr3t", "abc.def.ghi"};
    // Comes before the calls, as the file receives only what is logged while this is on.
    AnalyticsLog::shared().setFileLoggingEnabled(true);
    BugReporter::shared().start("bug-token-123", 32);
    // Covers telltale names at the top level and inside a nested dictionary, so redaction has to
    // descend into values.
    EventAnalytics::shared().logEvent("login", {{"accessToken", "eyJhbGciOiJIUzI1NiJ9.payload"}, {"password", "hunter2"},
                                                {"nested", PropertyDictionary{{"client_secret", "s3cr3t"}}}});
    EventAnalytics::shared().setUserProperty("hunter2", "Password");
    CrashReporter::shared().recordError(Error{"REST", 401, "Unauthorized", {{"Authorization", "Bearer abc.def.ghi"}}});
    // Here the credential sits in free text with no key to give it away, as it does in the event
    // label further down.
    CrashReporter::shared().log("header Authorization: Bearer abc.def.ghi");
    CrashReporter::shared().setCustomValue("s3cr3t", "refresh_token");
    auto tracker = HitAnalytics::shared().tracker("TRV-1");
    tracker->set("apiKey", "s3cr3t");
    tracker->sendEvent("login", "submit", "Bearer abc.def.ghi");
    PerformanceMonitor::shared().configure();
    auto trace = PerformanceMonitor::shared().startTrace("Login");
    trace->setAttribute("X-Ags-Token", "s3cr3t");
    // Only a stopped trace appears among the finished ones read below.
    trace->stop();

    std::string file = FileManager::stringContents(AnalyticsLog::shared().filePath()).value_or("");
    // Gathers the log and the recorders' own stores, because redacting one would say nothing about
    // the other.
    std::ostringstream memory;
    memory << everything();
    for (const auto& e : EventAnalytics::shared().events()) memory << json::fromPropertyValue(PropertyValue(e.parameters)).dump();
    for (const auto& [k, v] : EventAnalytics::shared().userProperties()) memory << v.value_or("");
    for (const auto& r : CrashReporter::shared().reports()) for (const auto& [k, v] : r.error.userInfo) memory << v;
    for (const auto& l : CrashReporter::shared().logs()) memory << l;
    for (const auto& [k, v] : CrashReporter::shared().customKeys()) memory << v.stringValue().value_or("");
    // Looking the field up with at() also demands that its name was kept, with only the value
    // replaced.
    for (const auto& h : tracker->hits()) memory << h.label.value_or("") << h.fields.at("apiKey");
    for (const auto& t : PerformanceMonitor::shared().finishedTraces()) memory << t.attributes.at("X-Ags-Token");
    // An empty file would pass each search below without proving anything.
    ASSERT_FALSE(file.empty());
    for (const auto& s : secrets) {
        SCOPED_TRACE(s);
        EXPECT_EQ(file.find(s), std::string::npos);
        EXPECT_EQ(memory.str().find(s), std::string::npos);
    }
    // Shows that values were replaced by the marker in the file, not merely left out of it.
    EXPECT_NE(file.find("<redacted>"), std::string::npos);
}

TEST_F(AnalyticsKit, TheFileHoldsOneJsonObjectPerLineOnlyWhileSwitchedOn) {
    EventAnalytics::shared().logEvent("before");
    // Relies on the fixture's reset leaving no file behind from an earlier test.
    EXPECT_FALSE(FileManager::fileExists(AnalyticsLog::shared().filePath()));
    AnalyticsLog::shared().setFileLoggingEnabled(true);
    EventAnalytics::shared().logEvent("home", {{"category", "top_bar"}});
    ServicesPlatform::configure();
    std::istringstream lines(FileManager::stringContents(AnalyticsLog::shared().filePath()).value_or(""));
    std::vector<json::Json> parsed;
    // Taking value() of a line that does not parse fails the test, so an object spread over
    // several lines would be noticed.
    for (std::string line; std::getline(lines, line);) parsed.push_back(json::parse(line).value());
    // The event logged while the file was off is not written later either: only "home" and the
    // platform's own record are there.
    ASSERT_EQ(parsed.size(), 2u);
    EXPECT_EQ(parsed[0]["service"], "eventAnalytics");
    EXPECT_EQ(parsed[0]["fields"]["name"], "home");
    EXPECT_EQ(parsed[0]["fields"]["parameters"]["category"], "top_bar");
    EXPECT_EQ(parsed[1]["service"], "platform");
    EXPECT_TRUE(ServicesPlatform::isConfigured());
}

}  // namespace analytics_kit_test
