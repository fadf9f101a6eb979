// ScriptRuntimeTest.cpp — bundles of our own run in the embedded engine: modules called from
// scripts, components rendered into views, button presses, events, and what is refused.
#include <sdk/scriptruntime/ScriptRuntime.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <sdk/foundation/Bundle.h>
#include <sdk/net/URL.h>
#include <sdk/ui/Color.h>
#include <sdk/ui/Controls.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Label.h>

namespace script_runtime_test {

using namespace sdk::script;

namespace {

// Bundles of JavaScript are run through a Bridge, and what they return, render, emit or refuse is
// checked from the native side. A test writes its source to a temporary file with bundle(), gives
// the resulting delegate to Bridge::make, and then drives the bridge with evaluate() or shows a
// component with RootView::make. Recorder is the native end of the calls: it keeps what it
// receives, sends an event and throws on demand. The kApp script is its counterpart, with a button
// that calls the recorder and a listener that keeps the last event.
struct Recorder final : EventEmitter {
    // One entry per call, holding the whole argument array: record('Ana', 2) is kept as ["Ana",
    // 2].
    std::vector<nlohmann::json> calls;
    std::map<std::string, Method> methods() override {
        return {{"record", [this](const nlohmann::json& args) {
                     // Stored before the count is read, so the first call answers 1, not 0.
                     calls.push_back(args);
                     return nlohmann::json{{"count", calls.size()}};
                 }},
                {"ping", [this](const nlohmann::json&) {
                     // The event goes out before the method returns, and its name has to be in
                     // supportedEvents.
                     sendEvent("pong", {{"n", 1}});
                     return nlohmann::json();
                 }},
                {"fail", [](const nlohmann::json&) -> nlohmann::json {
                     // The body only throws, so the lambda spells out its return type; it would
                     // otherwise be deduced as void. The text is compared word for word in the
                     // test of bad native calls.
                     throw std::runtime_error("the recorder is full and cannot take another call");
                 }}};
    }
    std::vector<std::string> supportedEvents() const override { return {"pong"}; }
};
// Registers the module during static initialization, so the name is known before a test makes its
// first bridge.
const RegisterModule<Recorder> registration("TestRecorder");

// A delegate whose url is left unset stands for an application that names no bundle.
struct FileDelegate final : BridgeDelegate {
    std::optional<std::string> url;
    std::optional<std::string> sourceURL(const Bridge&) override { return url; }
};

std::shared_ptr<FileDelegate> bundle(const std::string& source) {
    const std::string path = sdk::test::makeTempDir("bundle") + "/main.jsbundle";
    // The stream is a temporary, closed at the end of this statement, so the source is fully
    // written before a bridge opens the file.
    std::ofstream(path) << source;
    auto d = std::make_shared<FileDelegate>();
    d->url = sdk::URL::fileURLWithPath(path).absoluteString();
    return d;
}

// `last` is a global of the script so that evaluate("last") can read what the listener received.
// The name property reaches both the greeting and the recorded call, which lets one property check
// both directions.
constexpr const char* kApp = R"JS(
var last = null;
DeviceEventEmitter.addListener('pong', function (body) { last = body; });
AppRegistry.registerComponent('App', function (props) {
  return { type: 'View', props: { testID: 'root' }, children: [
    { type: 'Text', props: { testID: 'greeting', text: 'Hola ' + props.name } },
    { type: 'Button', props: { testID: 'go', title: 'Go', onPress: function () {
        NativeModules.TestRecorder.record(props.name, 2); } } }
  ] };
});
)JS";

}  // namespace

TEST(ScriptRuntime, RendersARegisteredComponentWithItsPropertiesAndRunsPresses) {
    auto bridge = Bridge::make(bundle(kApp));
    ASSERT_TRUE(bridge->isLoaded()) << bridge->loadError().value_or("");
    EXPECT_EQ(bridge->registeredComponents(), std::vector<std::string>{"App"});
    auto root = RootView::make(bridge, "App", {{"name", "Ana"}});
    ASSERT_FALSE(root->renderError()) << *root->renderError();
    auto greeting = std::dynamic_pointer_cast<sdk::Label>(sdk::finder::findByIdentifier(root, "greeting"));
    ASSERT_TRUE(greeting);
    EXPECT_EQ(greeting->text(), "Hola Ana");
    EXPECT_TRUE(sdk::finder::tap(sdk::finder::findByIdentifier(root, "go")));
    // The bridge hands back the instance the script called, so its calls can be read directly.
    auto recorder = std::dynamic_pointer_cast<Recorder>(bridge->module("TestRecorder"));
    ASSERT_TRUE(recorder);
    // An ASSERT, because the next check indexes the first call and must not run on an empty list.
    ASSERT_EQ(recorder->calls.size(), 1u);
    EXPECT_EQ(recorder->calls[0], nlohmann::json::array({"Ana", 2}));
    // New properties render the component again. The label is looked up afresh instead of reusing
    // `greeting`, so the check does not depend on the old view being kept.
    root->setAppProperties({{"name", "Bia"}});
    EXPECT_EQ(std::dynamic_pointer_cast<sdk::Label>(sdk::finder::findByIdentifier(root, "greeting"))->text(), "Hola Bia");
}

TEST(ScriptRuntime, ModulesReturnValuesAndEmitOnlyTheirSupportedEvents) {
    auto bridge = Bridge::make(bundle(kApp));
    ASSERT_TRUE(bridge->isLoaded());
    // A count of 1 also shows that this bridge has a recorder of its own, without calls made
    // through another test's bridge.
    EXPECT_EQ(bridge->evaluate("NativeModules.TestRecorder.record('x').count"), nlohmann::json(1));
    bridge->evaluate("NativeModules.TestRecorder.ping()");
    // `last` starts as null and holds the event's body once ping has run. The extra parentheses
    // keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(bridge->evaluate("last"), (nlohmann::json{{"n", 1}}));
    auto recorder = std::dynamic_pointer_cast<Recorder>(bridge->module("TestRecorder"));
    EXPECT_FALSE(recorder->sendEvent("other"));
    // A script that throws gives no value, and the reason is then found in lastError.
    EXPECT_FALSE(bridge->evaluate("NativeModules.Missing.call()"));
    EXPECT_TRUE(bridge->lastError());
}

TEST(ScriptRuntime, OnlyALocalBundleRunsAndBrokenOnesReportWhy) {
    auto remote = std::make_shared<FileDelegate>();
    remote->url = "https://127.0.0.1/main.jsbundle";
    auto refused = Bridge::make(remote);
    EXPECT_FALSE(refused->isLoaded());
    // The text is checked so that the refusal is known to come from the kind of URL, not from a
    // failed connection.
    EXPECT_NE(refused->loadError()->find("Only a script bundle on this device"), std::string::npos);
    // A bridge that did not load still yields a root view, but one with nothing in it.
    EXPECT_FALSE(RootView::make(refused, "App", {})->subviews().size());

    auto none = Bridge::make(std::make_shared<FileDelegate>());
    EXPECT_FALSE(none->isLoaded());
    auto missing = std::make_shared<FileDelegate>();
    missing->url = sdk::URL::fileURLWithPath("/nonexistent/main.jsbundle").absoluteString();
    EXPECT_FALSE(Bridge::make(missing)->isLoaded());
    auto broken = Bridge::make(bundle("this is not javascript ("));
    EXPECT_FALSE(broken->isLoaded());
    EXPECT_TRUE(broken->loadError());
    // The function throws only when it is rendered, so the bundle loads and the error belongs to
    // the view.
    auto throwing = Bridge::make(bundle("AppRegistry.registerComponent('App', function () { throw new Error('boom'); });"));
    ASSERT_TRUE(throwing->isLoaded());
    auto root = RootView::make(throwing, "App", {});
    ASSERT_TRUE(root->renderError());
    EXPECT_NE(root->renderError()->find("boom"), std::string::npos);
    // A name that was never registered is reported as a render error too.
    EXPECT_TRUE(RootView::make(throwing, "Other", {})->renderError());
}

// Bad calls from the bundle and throwing methods become script errors the bundle can catch; the
// address sanitizer's leak check sees that nothing of the native side is left behind.
TEST(ScriptRuntime, BadNativeCallsAndThrowingMethodsBecomeScriptErrors) {
    auto bridge = Bridge::make(bundle(kApp));
    ASSERT_TRUE(bridge->isLoaded());
    // At 64 characters the text needs heap memory, so a copy whose destructor is skipped when the
    // error is raised shows up as a leak.
    const std::string longName(64, 'M');  // longer than any text kept inside its object
    struct Case { std::string name; std::string script; std::string message; };
    const Case cases[] = {
        {"a method that throws", "NativeModules.TestRecorder.fail()", "Error: the recorder is full and cannot take another call"},
        {"an unknown module", "__nativeCall('" + longName + "', 'record', '[]')", "TypeError: no native module " + longName},
        {"an unknown method", "__nativeCall('TestRecorder', '" + longName + "', '[]')", "TypeError: no method " + longName},
        {"arguments that are not texts", "__nativeCall('" + longName + "', 5, '[]')",
         "TypeError: a native call takes the module, the method and the arguments as texts"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // String(e) gives the error's type and message, as in "TypeError: no method ...". A call
        // that wrongly succeeds returns 'no error', which fails the comparison with a readable
        // value.
        EXPECT_EQ(bridge->evaluate("(function () { try { " + c.script + "; return 'no error'; } catch (e) { return String(e); } })()"),
                  nlohmann::json(c.message));
    }
    // The bridge goes on working after each.
    EXPECT_EQ(bridge->evaluate("NativeModules.TestRecorder.record('x').count"), nlohmann::json(1));
}


TEST(ScriptRuntime, ScriptsReadTheApplicationsLanguagesFromTheSettingsModule) {
    const auto root = sdk::test::makeTempDir("runtime-bundle");
    // The .lproj folders are what makes Spanish and English the application's own languages.
    for (const char* language : {"es", "en"}) std::filesystem::create_directories(root + "/" + language + ".lproj");
    sdk::Bundle::setMainPathForTesting(root);
    sdk::Bundle::setPreferredLanguages({"es-AR", "de-DE"});
    auto bridge = Bridge::make(bundle("AppRegistry.registerComponent('App', function () { return null; });"));
    ASSERT_TRUE(bridge->isLoaded()) << bridge->loadError().value_or("");
    // "es-AR" matches the es folder, so "es" comes first and the user's preferences follow in
    // their order, including German, which has no folder.
    EXPECT_EQ(bridge->evaluate("NativeModules.SettingsManager.settings.AppleLanguages"), (nlohmann::json{"es", "es-AR", "de-DE"}));
    EXPECT_EQ(bridge->evaluate("NativeModules.SettingsManager.settings.AppleLocale"), nlohmann::json("es"));
    // Both settings belong to the whole process, so they are put back for the tests that run
    // later.
    sdk::Bundle::setPreferredLanguages({});
    sdk::Bundle::setMainPathForTesting("");
}

TEST(ScriptRuntime, StylesGiveFontsColoursAndSpacesAndBadOnesAreLeftOut) {
    auto bridge = Bridge::make(bundle(R"JS(
AppRegistry.registerComponent('App', function () {
  return { type: 'View', props: { testID: 'root', style: { gap: 4 } }, children: [
    { type: 'Text', props: { testID: 'title', text: 'Título', style: { fontSize: 24, fontWeight: 'bold', color: '#333333', textAlign: 'center' } } },
    { type: 'Text', props: { testID: 'plain', text: 'Texto', style: { fontSize: -3, color: 'rojo' } } },
    { type: 'View', props: { testID: 'section', style: { marginTop: 20 } }, children: [ { type: 'Text', props: { text: 'A' } } ] },
    { type: 'Button', props: { testID: 'remove', title: 'Eliminar', style: { color: '#D0021B' } } }
  ] };
});
)JS"));
    auto view = RootView::make(bridge, "App", nlohmann::json::object());
    ASSERT_FALSE(view->renderError()) << *view->renderError();
    // Frames are known only after a layout pass, which needs a size to work with.
    view->setFrame({0, 0, 390, 800});
    view->layoutIfNeeded();
    auto title = std::dynamic_pointer_cast<sdk::Label>(sdk::finder::findByIdentifier(view, "title"));
    auto plain = std::dynamic_pointer_cast<sdk::Label>(sdk::finder::findByIdentifier(view, "plain"));
    auto section = sdk::finder::findByIdentifier(view, "section");
    auto remove = std::dynamic_pointer_cast<sdk::Button>(sdk::finder::findByIdentifier(view, "remove"));
    ASSERT_TRUE(title && plain && section && remove);
    EXPECT_EQ(title->font.pointSize, 24);
    EXPECT_EQ(title->font.weight, sdk::Font::Weight::bold);
    EXPECT_EQ(title->textColor, sdk::Color::hex("#333333"));
    EXPECT_EQ(title->textAlignment, sdk::TextAlignment::center);
    EXPECT_EQ(plain->font.pointSize, 17) << "a size out of range is left out";
    // Compared with a fresh label, so the check follows the default colour if that changes.
    EXPECT_EQ(plain->textColor, sdk::Label().textColor) << "a colour that is not one is left out";
    EXPECT_EQ(remove->titleColor(), std::optional<sdk::Color>(sdk::Color::hex("#D0021B")));
    EXPECT_DOUBLE_EQ(plain->frame().minY(), title->frame().maxY() + 4) << "the root's gap";
    // If the plain text ended at 100, the section would start at 124.
    EXPECT_DOUBLE_EQ(section->frame().minY(), plain->frame().maxY() + 20 + 4) << "the section's margin, then the gap";
}

}  // namespace script_runtime_test
