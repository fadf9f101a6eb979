// AuthTestSupport.cpp — the sign-in area's test bench.
#include "AuthTestSupport.h"

#include <sdk/analytics/BugReporter.h>
#include <sdk/analytics/EventAnalytics.h>
#include <sdk/data/Keychain.h>
#include <sdk/net/URL.h>
#include <sdk/system/Keyboard.h>
#include <sdk/ui/Window.h>

#include "platform/authentication/login/SignOnServices.h"
#include "platform/authentication/session/LoginPersistenceManager.h"
#include "platform/rest/clients/ZVRestSettings.h"
#include "platform/shell/AppDelegate.h"
#include "platform/shell/ZVRouter.h"

namespace Zadovov::test {

// Gives each sign-in test a clean process and a local server, and offers helpers that read back
// what the test left behind. Set-up empties the process-wide stores, then starts the server, then
// points the shared GraphQL client and the REST settings at its address. Tear-down undoes the
// shared pieces in an order that keeps the server alive until the end. Since the state is
// process-wide, tests on this bench cannot run side by side in one process.
void AuthTest::SetUp() {
    sdk::UserDefaults::resetStandardForTesting();
    for (const auto& [key, value] : sdk::UserDefaults::standard().dictionaryRepresentation()) {
        sdk::UserDefaults::standard().removeObject(key);
    }
    sdk::Keychain::resetForTesting();
    sdk::analytics::EventAnalytics::shared().resetForTesting();
    sdk::analytics::BugReporter::shared().resetForTesting();
    // The keyboard comes and goes with text entry, as on a device.
    sdk::Keyboard::followTextInput(true);
    auto wrapper = VizCommon::VizConfigWrapper::make();
    // The provider goes in before the wrapper is shared, so no reader meets the shared wrapper
    // without it.
    wrapper->setProvider(remote_);
    VizCommon::VizConfigWrapper::setShared(std::move(wrapper));

    backend_ = std::make_unique<LocalBackend::Server>(LocalBackend::LocalBackendConfig::defaults());
    std::string error;
    // A failed start ends set-up here and the test body is skipped, but TearDown still runs, so it
    // must cope with the later steps not having happened.
    ASSERT_TRUE(backend_->start(error)) << error;
    client_ = VizGraphQLClient::VizGraphQLClient::makeForTesting();
    client_->setup(backend_->baseURL() + "/graphql");
    VizGraphQLClient::VizGraphQLClient::setShared(client_);
    // Built only after the start, because two of the values need the server's base address or
    // follow from this bench's constants.
    ZVRestSettings::setOverridesForTesting(std::map<std::string, std::string>{
        {"SSO_LOGIN_URL", backend_->baseURL() + "/"},
        {"SSO_LOGIN_AUTH", kRedirect},
        {"VASK_CLIENT_SECRET", kClientSecret},
        {"COGNITO_SSO_LOGIN_URL", "https://login.example/sso"},
        {"COGNITO_SSO_LOGIN_CLIENTID", "zadovov-app"},
        {"APP_GROUP_IDENTIFIER", "group.com.zadovov.keyboard"},
        {"FLAVOR", "zodod"},
    });
}

void AuthTest::TearDown() {
    sdk::Keyboard::shared().hide();
    sdk::Keyboard::followTextInput(false);
    // Runs the pending main-queue work while the shared client, the configuration and the server
    // still exist; drained later, those blocks would run against the emptied state.
    sdk::test::drainMainQueue();
    VizGraphQLClient::VizGraphQLClient::setShared(nullptr);
    VizCommon::VizConfigWrapper::setShared(VizCommon::VizConfigWrapper::make());
    ZVRestSettings::setOverridesForTesting(std::nullopt);
    LoginService::setPersonLookup(nullptr);
    backend_.reset();
}

void AuthTest::storeCountry(const std::string& raw) {
    // Stored as given, without a check, so a test can also store a code that the app does not
    // know.
    sdk::UserDefaults::standard().set(sdk::PropertyValue(raw), "country");
}

void AuthTest::storeSessionConfiguration() {
    sdk::UserDefaults::standard().set(sdk::PropertyValue(std::string("ZK")), "profile");
    sdk::UserDefaults::standard().set(sdk::PropertyValue(4100LL), "commercialStructureCode");
}

std::vector<std::map<std::string, std::string>> loggedEvents(const std::string& name) {
    std::vector<std::map<std::string, std::string>> out;
    for (const auto& event : sdk::analytics::EventAnalytics::shared().events()) {
        if (event.name != name) continue;
        std::map<std::string, std::string> parameters;
        for (const auto& [key, value] : event.parameters) {
            // A parameter without a text value is left out, so to a test it looks the same as one
            // that was never logged.
            if (auto text = value.stringValue()) parameters[key] = *text;
        }
        out.push_back(std::move(parameters));
    }
    return out;
}

std::vector<ScreenView> loggedScreenViews() {
    std::vector<ScreenView> out;
    // Indexing the map gives empty text for a parameter that the event lacks.
    for (auto& p : loggedEvents("screen_view")) out.push_back({p["screen_name"], p["screen_class"], p["country"]});
    return out;
}

std::optional<std::string> AuthTest::stored(std::string_view key) { return ZVAuthSessionStorage().string(key); }

std::map<std::string, std::string> queryItems(const std::string& url) {
    std::map<std::string, std::string> out;
    const auto components = sdk::URLComponents::fromString(url);
    const auto items = components ? components->queryItems() : std::nullopt;
    // An address that cannot be parsed, or has no query, gives an empty map.
    for (const auto& item : items.value_or(std::vector<sdk::URLQueryItem>{})) {
        // emplace keeps the first of repeated names: "a=1&a=2" gives "1". A name without a value
        // gets empty text.
        out.emplace(item.name, item.value.value_or(""));
    }
    return out;
}

std::string queryItem(const std::string& url, const std::string& name) {
    const auto items = queryItems(url);
    const auto it = items.find(name);
    // An absent item and an empty one both give empty text; use queryItems to tell them apart.
    return it == items.end() ? std::string() : it->second;
}

LoginWindow showLoginWindow() {
    registerRootScenes();
    LoginWindow shown{std::make_shared<sdk::Window>(), ZVRouter::sharedPointer()};
    shown.window->makeKeyAndVisible();
    // The lambda holds its own reference, so the window lives as long as the router keeps this
    // provider, even after the returned LoginWindow is gone. It is set before the state changes,
    // so the window is already available by then.
    shown.router->windowProvider = [w = shown.window] { return w; };
    shown.router->currentState = ZVAppState::login;
    return shown;
}

}  // namespace Zadovov::test
