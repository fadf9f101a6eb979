// Deeplink.h — the application's own screens opened by URL ("/mod/notebook",
// "/mod/my_disclosure"): opened at once from the tab bar, or kept as pending until the user is
// inside and offered by the home screen; and the check of the sign-on callback address.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <VizCommon/VizPersistenceManager.h>
#include <sdk/net/URL.h>

namespace sdk {
class AlertController;
class TabBarController;
class ViewController;
}  // namespace sdk

namespace Zadovov {

// A navigator for a known path: navigates from the tab bar with the URL's query items.
class DeeplinkNavigatable {
public:
    virtual ~DeeplinkNavigatable() = default;
    virtual void navigate(sdk::TabBarController& from, const std::vector<sdk::URLQueryItem>& queryItems) = 0;
};

// Makes the navigator of a path: not modal for the notebook, modal for the selling framework.
class NavigatorFactory {
public:
    virtual ~NavigatorFactory() = default;
    virtual std::shared_ptr<DeeplinkNavigatable> make(bool isModal) = 0;
};

// A screen that counts as the country selection before sign-in (sign-in's screen derives from it).
class ZVCountrySelectionScreen {
public:
    virtual ~ZVCountrySelectionScreen() = default;
};

class Deeplink : public std::enable_shared_from_this<Deeplink> {
public:
    static constexpr std::string_view pendingKey = "deeplinkURL";
    static constexpr std::array<std::string_view, 2> knownPaths{"/mod/notebook", "/mod/my_disclosure"};

    Deeplink(std::shared_ptr<NavigatorFactory> factory, std::shared_ptr<sdk::ViewController> rootViewController,
             std::shared_ptr<VizCommon::VizPersistenceManagerType> persistenceManager);

    void handle(const std::string& url);
    // The alert offering the pending link, or nothing when none is pending.
    std::shared_ptr<sdk::AlertController> showPendingAlert();

    std::shared_ptr<NavigatorFactory> factory;
    std::shared_ptr<sdk::ViewController> rootViewController;
    std::shared_ptr<VizCommon::VizPersistenceManagerType> persistenceManager;
};

class DeepLinkValidator {
public:
    // Whether the URL is the sign-on callback: with no callback address configured
    // ("SSO_LOGIN_AUTH"), none is; otherwise scheme, host and path must equal the configured
    // address's exactly (https addresses never are).
    static bool isSSOCallbackURL(const std::optional<std::string>& url);
    static bool isSSOCallbackURL(const std::optional<std::string>& url, const std::string& configuredCallback);
};

}  // namespace Zadovov
