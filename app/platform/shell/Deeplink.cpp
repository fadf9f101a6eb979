// Deeplink.cpp — known paths, pending links and the sign-on callback check.
#include "platform/shell/Deeplink.h"

#include <sdk/ui/Alerts.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/ViewController.h>

#include "platform/shell/AppEnvironment.h"
#include "platform/shell/ZVAppCoordinator.h"
#include "platform/shell/ZVLocalization.h"

namespace Zadovov {

// Decides what becomes of a link to one of the application's own screens, and recognises the
// sign-on callback. handle() looks at the root controller at the time of the call: before the user
// is inside, the link is stored under pendingKey, and with a tab bar it is opened.
// showPendingAlert() later offers the stored link and, on confirmation, sends it through handle()
// again, so rootViewController has to be the tab bar by then for it to open.
Deeplink::Deeplink(std::shared_ptr<NavigatorFactory> factory, std::shared_ptr<sdk::ViewController> rootViewController,
                   std::shared_ptr<VizCommon::VizPersistenceManagerType> persistenceManager)
    : factory(std::move(factory)), rootViewController(std::move(rootViewController)), persistenceManager(std::move(persistenceManager)) {}

void Deeplink::handle(const std::string& url) {
    auto components = sdk::URLComponents::fromString(url);
    if (!components) return;
    const auto path = components->path();
    std::optional<std::size_t> index;
    for (std::size_t i = 0; i < knownPaths.size(); ++i) {
        // The whole path must match: "/mod/notebook/" with a trailing slash is not known.
        if (knownPaths[i] == path) index = i;
    }
    if (!index || !factory) return;
    // Position 1 is "/mod/my_disclosure", the modal one, so the order of knownPaths matters.
    auto navigator = factory->make(*index == 1);
    if (!navigator) return;
    if (auto navigation = std::dynamic_pointer_cast<sdk::NavigationController>(rootViewController)) {
        // Only the country selection on top stores the link; under another top screen it is
        // neither stored nor opened.
        if (std::dynamic_pointer_cast<ZVCountrySelectionScreen>(navigation->topViewController())) {
            persistenceManager->setValue(sdk::PropertyValue(url), std::string(pendingKey));
            return;
        }
    }
    if (std::dynamic_pointer_cast<ZVSplashViewController>(rootViewController)) {
        persistenceManager->setValue(sdk::PropertyValue(url), std::string(pendingKey));
        return;
    }
    if (auto tabBar = std::dynamic_pointer_cast<sdk::TabBarController>(rootViewController)) {
        // Cleared before navigating, so the home screen does not offer a link that has been
        // opened. This also drops an older pending link.
        persistenceManager->setValue(std::nullopt, std::string(pendingKey));
        navigator->navigate(*tabBar, components->queryItems().value_or(std::vector<sdk::URLQueryItem>{}));
    }
}

// Showing the alert leaves the link stored. Discard removes it, and confirm leaves the removal to
// handle().
std::shared_ptr<sdk::AlertController> Deeplink::showPendingAlert() {
    auto pending = persistenceManager->string(std::string(pendingKey));
    if (!pending) return nullptr;
    auto alert = sdk::AlertController::make(localizedForStoredCountry("deeplink.pending"),
                                            localizedForStoredCountry("deeplink.pending_message"));
    std::weak_ptr<Deeplink> weak = weak_from_this();
    alert->addAction(sdk::AlertAction::make(localizedForStoredCountry("deeplink.discard"), sdk::AlertAction::Style::destructive,
                                            [weak](sdk::AlertAction&) {
                                                if (auto self = weak.lock())
                                                    self->persistenceManager->setValue(std::nullopt, std::string(pendingKey));
                                            }));
    const std::string url = *pending;
    alert->addAction(sdk::AlertAction::make(localizedForStoredCountry("deeplink.confirm"), sdk::AlertAction::Style::defaultStyle,
                                            [weak, url](sdk::AlertAction&) {
                                                if (auto self = weak.lock()) self->handle(url);
                                            }));
    return alert;
}

bool DeepLinkValidator::isSSOCallbackURL(const std::optional<std::string>& url) {
    // Read once, on the first call, and kept for the life of the process.
    static const std::string configured = infoString(InfoKeys::ssoLoginAuth).value_or("");
    return isSSOCallbackURL(url, configured);
}

bool DeepLinkValidator::isSSOCallbackURL(const std::optional<std::string>& url, const std::string& configuredCallback) {
    // Scheme, host and path must all be the configured callback's: a bare prefix test would take
    // any address that is not https (or any at all without a configured callback) for the callback.
    if (!url || configuredCallback.empty()) return false;
    if (url->rfind("https://", 0) == 0) return false;
    auto candidate = sdk::URLComponents::fromString(*url);
    auto expected = sdk::URLComponents::fromString(configuredCallback);
    if (!candidate || !expected || !candidate->scheme) return false;
    return candidate->scheme == expected->scheme && candidate->host() == expected->host() &&
           candidate->path() == expected->path();
}

}  // namespace Zadovov
