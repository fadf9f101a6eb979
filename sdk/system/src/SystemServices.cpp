// SystemServices.cpp — the connections between the application object and the system services.
#include <sdk/system/SystemServices.h>

#include <algorithm>

#include <sdk/foundation/JSON.h>
#include <sdk/system/RemoteNotifications.h>
#include <sdk/system/URLOpener.h>
#include <sdk/ui/Application.h>

namespace sdk::SystemServices {

// Joins the application object to the URL opener and the remote notifications by installing
// callbacks in both directions. The application's open and registration calls go out to the
// services, and tokens, failures and notifications come back to it.
void connect(Application& application) {
    application.setCanOpenURLHandler([](const std::string& url) { return URLOpener::shared().canOpenURL(url); });
    application.setURLOpener([](const std::string& url) { return URLOpener::shared().openSynchronously(url); });
    auto* app = &application;  // the application object lives for the whole process
    // These handlers are stored in the state of the data root current now, so a new data root
    // needs another connect(). Setting them also delivers answers that were waiting.
    RemoteNotifications::shared().setTokenHandler([app](const Data& token) { app->deliverDeviceToken(token); },
                                                  [app](const Error& error) { app->deliverRegistrationFailure(error); });
    application.setRemoteNotificationRegistrar([] { RemoteNotifications::shared().registerForRemoteNotifications(); },
                                               [] { RemoteNotifications::shared().unregisterForRemoteNotifications(); });
    RemoteNotifications::shared().setNotificationHandler(
        [app](const PropertyDictionary& userInfo, RemoteNotifications::FetchCompletion completion) {
            app->deliverRemoteNotification(json::fromPropertyValue(PropertyValue(userInfo)), [completion](int result) {
                // The result is clamped before the cast, so 7 becomes 2 and -1 becomes 0.
                if (completion) completion(static_cast<BackgroundFetchResult>(std::clamp(result, 0, 2)));
            });
        });
}

}  // namespace sdk::SystemServices
