// DeeplinkNavigators.h — the deep links that lead into frameworks: "/mod/my_disclosure" selects
// the selling tab and "/mod/notebook" opens a customer's cart in the notebook framework; the
// notebook's way back (cart, home, magazine) from the selected tab's navigation controller, and
// its environment at launch.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <Tabulo/NotebookConfiguration.h>
#include <Tabulo/NotebookNavigationDelegate.h>
#include <sdk/net/URL.h>
#include <sdk/ui/Navigation.h>

#include "platform/shell/AppEnvironment.h"
#include "platform/shell/Deeplink.h"

namespace Zadovov {

enum class DeeplinkKind { notebook, myDisclosure };
// The kind of an exact path ("/mod/notebook", "/mod/my_disclosure"); nothing for any other.
std::optional<DeeplinkKind> deeplinkKind(std::string_view path);

// What the notebook's way back opens outside this area (the executable wires them).
struct ZVNotebookEnvironment {
    // The magazine container pushed after going back to the root.
    std::function<std::shared_ptr<sdk::ViewController>()> makeMagazineContainer;
    // The new-order page opened from the stack's first screen, then the handler gets its address.
    std::function<void(sdk::ViewController& root, std::function<void(const std::string& url, bool animated)>)> openNewOrder;
    // The in-app browser with the address, presented from the screen.
    std::function<void(sdk::ViewController& from, const std::string& url, bool animated)> presentBrowser;
    // The tab the my-disclosure link selects (default: the third).
    std::function<std::size_t(sdk::TabBarController&)> sellingTabIndex;
    static ZVNotebookEnvironment& shared();
};

class RovadaNavigator final : public DeeplinkNavigatable {
public:
    void navigate(sdk::TabBarController& from, const std::vector<sdk::URLQueryItem>& queryItems) override;
};

class NotebookStarting {
public:
    virtual ~NotebookStarting() = default;
    virtual void start(sdk::TabBarController& from, const std::vector<sdk::URLQueryItem>& queryItems) = 0;
};

// The consultant's credentials copied from the stored session when the navigator was made.
class NotebookStarterWrapper final : public NotebookStarting {
public:
    static constexpr std::string_view authorizationProviderValue = "RHSSO";
    static constexpr std::string_view cartIdItem = "cart_id";

    NotebookStarterWrapper(std::string accessToken, std::string authorizationProvider,
                           std::optional<std::int64_t> consultantId, std::string country)
        : accessToken(std::move(accessToken)), authorizationProvider(std::move(authorizationProvider)),
          consultantId(consultantId), country(std::move(country)) {}
    // Pushes the cart's summary on the selected tab's stack; any missing piece stops silently.
    void start(sdk::TabBarController& from, const std::vector<sdk::URLQueryItem>& queryItems) override;

    const std::string accessToken;
    const std::string authorizationProvider;
    const std::optional<std::int64_t> consultantId;
    const std::string country;
};

class NotebookNavigator final : public DeeplinkNavigatable {
public:
    explicit NotebookNavigator(std::shared_ptr<NotebookStarting> starter) : starter(std::move(starter)) {}
    void navigate(sdk::TabBarController& from, const std::vector<sdk::URLQueryItem>& queryItems) override {
        starter->start(from, queryItems);
    }
    const std::shared_ptr<NotebookStarting> starter;
};

class NotebookNavigatorManufacturer {
public:
    virtual ~NotebookNavigatorManufacturer() = default;
    virtual std::shared_ptr<NotebookNavigator> makeNavigator() = 0;
};

// Over the stored access token, the stored user's code and the stored country.
class NotebookNavigatorFactory final : public NotebookNavigatorManufacturer {
public:
    std::shared_ptr<NotebookNavigator> makeNavigator() override;
};

class NavigatorFactoryType {
public:
    virtual ~NavigatorFactoryType() = default;
    virtual std::shared_ptr<DeeplinkNavigatable> makeNavigator(DeeplinkKind kind) = 0;
};

// The application's navigators; also the shell's factory (its modal road is the selling tab).
class ZVNavigatorFactory final : public NavigatorFactoryType, public NavigatorFactory {
public:
    explicit ZVNavigatorFactory(std::shared_ptr<NotebookNavigatorManufacturer> notebookNavigatorFactory =
                                    std::make_shared<NotebookNavigatorFactory>())
        : notebookNavigatorFactory(std::move(notebookNavigatorFactory)) {}
    std::shared_ptr<DeeplinkNavigatable> makeNavigator(DeeplinkKind kind) override;
    std::shared_ptr<DeeplinkNavigatable> make(bool isModal) override {
        return makeNavigator(isModal ? DeeplinkKind::myDisclosure : DeeplinkKind::notebook);
    }
    const std::shared_ptr<NotebookNavigatorManufacturer> notebookNavigatorFactory;
};

// The notebook's way back, acting on one navigation controller (held weakly).
class ZVNotebookNavigation final : public Tabulo::NotebookNavigationDelegate {
public:
    explicit ZVNotebookNavigation(std::weak_ptr<sdk::NavigationController> navigationController)
        : navigationController_(std::move(navigationController)) {}
    // The one delegate of a navigation controller, kept as long as the controller lives.
    static std::shared_ptr<ZVNotebookNavigation> of(const std::shared_ptr<sdk::NavigationController>& navigationController);

    void goToCart() override;
    void goToHomeScreen() override;
    void goToMagazine() override;

private:
    std::weak_ptr<sdk::NavigationController> navigationController_;
};

// mocks and dev → dev, qa → hml, prd → prd.
Tabulo::Environment notebookEnvironment(AppEnvironment environment);

class NotebookConfigurationWrapper {
public:
    NotebookConfigurationWrapper(std::function<AppEnvironment()> appEnvironmentConfig,
                                 Tabulo::NotebookConfigurable& notebookConfiguration)
        : appEnvironmentConfig(std::move(appEnvironmentConfig)), notebookConfiguration(&notebookConfiguration) {}
    void configure() { notebookConfiguration->configure(notebookEnvironment(appEnvironmentConfig())); }

    std::function<AppEnvironment()> appEnvironmentConfig;
    Tabulo::NotebookConfigurable* notebookConfiguration;
};

// The application's notification names.
namespace AppNotifications {
inline constexpr std::string_view callback = "CallbackNotification";
inline constexpr std::string_view wantsToLogin = "WantsToLoginNotification";
}  // namespace AppNotifications

}  // namespace Zadovov
