// AuthTestSupport.h — the sign-in area's test bench: the bundled local back end on 127.0.0.1
// with its sign-in accounts, the shared GraphQL client pointed at it, the property-list values
// of the sign-on, fixed remote switches, and empty preferences and secure store.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <LocalBackend.h>
#include <VizCommon/VizConfigWrapper.h>
#include <VizGraphQLClient/VizGraphQLClient.h>
#include <sdk/analytics/EventAnalytics.h>
#include <sdk/foundation/UserDefaults.h>
#include <sdk/testing/Testing.h>

namespace sdk {
class Window;
}
namespace Zadovov {
class ZVRouter;
}

namespace Zadovov::test {

// The demo accounts of the local back end.
inline constexpr const char* kDemoLogin = "demo";
inline constexpr const char* kDemoPassword = "Demo2024!";
inline constexpr const char* kDemoCode = "1001";
inline constexpr const char* kLeaderLogin = "lider";
inline constexpr const char* kLeaderPassword = "Lider2024!";
inline constexpr const char* kLeaderCode = "2002";
inline constexpr const char* kRedirect = "zadovov://sso/callback";
inline constexpr const char* kClientSecret = "local-identity-secret";

// Remote values by key, read by the shared configuration wrapper.
class FixedRemoteConfig final : public VizCommon::VizConfigProviderType {
public:
    std::map<std::string, std::string> values;
    std::string stringValue(const std::string& key) override {
        auto it = values.find(key);
        return it == values.end() ? std::string() : it->second;
    }
    std::string dataValue(const std::string& key) override { return stringValue(key); }
    void setDefaults(const VizCommon::VizConfigDefaults&) override {}
    void setMinimumFetchInterval(std::optional<double>) override {}
    void fetch(VizCommon::VizConfigCompletion completion) override {
        if (completion) completion(std::nullopt);
    }
};

// The screen views logged so far: name, class and country, in order.
struct ScreenView {
    std::string name, screenClass, country;
    bool operator==(const ScreenView&) const = default;
};
std::vector<ScreenView> loggedScreenViews();
// The text parameters of the logged events of that name, in order.
std::vector<std::map<std::string, std::string>> loggedEvents(const std::string& name);

// The query items of an address by name (the first of each name), and one of them ("" when
// it is missing).
std::map<std::string, std::string> queryItems(const std::string& url);
std::string queryItem(const std::string& url, const std::string& name);

// A key window, and the shared root router in its login state drawing in it, with the root
// scenes registered. The test clears the router's window provider when it ends.
struct LoginWindow {
    std::shared_ptr<sdk::Window> window;
    std::shared_ptr<ZVRouter> router;
};
LoginWindow showLoginWindow();

class AuthTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::shared_ptr<VizGraphQLClient::VizGraphQLClient> client() const { return client_; }
    std::string backendURL() const { return backend_->baseURL(); }
    const LocalBackend::Server& backend() const { return *backend_; }
    void setRemote(const std::string& key, const std::string& value) { remote_->values[key] = value; }
    void storeCountry(const std::string& raw);
    // What the configuration after a sign-in stores with the country: her profile and her
    // commercial structure. Without them a stored token is no signed-in session.
    static void storeSessionConfiguration();
    // Waits on the main queue until `done` holds.
    static bool waitFor(const std::function<bool()>& done) { return sdk::test::runMainQueueUntil(done); }
    // A stored secret or preference as the session store keeps it.
    static std::optional<std::string> stored(std::string_view key);

private:
    std::unique_ptr<LocalBackend::Server> backend_;
    std::shared_ptr<VizGraphQLClient::VizGraphQLClient> client_;
    std::shared_ptr<FixedRemoteConfig> remote_ = std::make_shared<FixedRemoteConfig>();
};

}  // namespace Zadovov::test
