// ZVPushController.h — the notification centre's delegate and the meeting point of push tokens,
// contact attributes and received pushes: categories, authorisation, the token's record per
// consultant, the two marketing-push services and every push that arrives or is tapped.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <VizPushNotification/VizPushNotification.h>
#include <VizPushNotification/VizPushNotificationParametersBuilder.h>
#include <nlohmann/json.hpp>
#include <sdk/foundation/Error.h>
#include <sdk/system/UserNotificationCenter.h>
#include <sdk/ui/Application.h>

#include "features/integrations/analytics/MetrivoManager.h"
#include "features/integrations/push/ZVPushCoordinator.h"
#include "platform/shell/ZVDocumentStoreClient.h"

namespace Zadovov {

class ZVServiceProtocol;

class ZVPushController final : public sdk::UserNotificationCenterDelegate {
public:
    static constexpr std::string_view categoryIdentifier = "example";
    static constexpr std::string_view acceptAction = "Accept";
    static constexpr std::string_view rejectAction = "Reject";
    // The background-fetch result "new data".
    static constexpr int newData = 0;

    struct Dependencies {
        std::shared_ptr<ZVDocumentStoreClientProtocol> documentStoreClient;
        // Defaults: the shared push coordinator's, the shared second service, the configured
        // event-analytics tracker and the shared session service.
        std::shared_ptr<ZVMarketingPushCoordinator> marketingPushCoordinator;
        VizPushNotification::VizPushNotificationProtocol* vizPushNotification = nullptr;
        std::shared_ptr<MetrivoProtocol> analytics;
        std::shared_ptr<ZVServiceProtocol> service;
        // The shared push coordinator unless given.
        ZVPushCoordinator* pushCoordinator = nullptr;
    };

    explicit ZVPushController(std::shared_ptr<ZVDocumentStoreClientProtocol> documentStoreClient);
    explicit ZVPushController(Dependencies dependencies);

    static std::vector<sdk::NotificationCategory> notificationCategories();
    // Continues on the main queue: without an error the application registers for remote
    // notifications (whether permission was granted is not looked at).
    void handleAuthorization(const std::optional<sdk::Error>& error, sdk::Application& application);
    void sendDeviceToken();
    void removeDeviceToken();
    void registerUser(const std::optional<std::string>& countryCode, const std::optional<std::int64_t>& userCode,
                      const std::optional<std::string>& email);
    // A push the application delegate handed over; `logView` false when the delegate has
    // already logged its view.
    void handleRemoteNotification(sdk::Application* application, const nlohmann::json& userInfo,
                                  std::function<void(int)> completion, bool logView = true);

    void willPresent(sdk::UserNotificationCenter& center, const sdk::UserNotification& notification,
                     std::function<void(sdk::PresentationOptions)> completionHandler) override;
    void didReceive(sdk::UserNotificationCenter& center, const sdk::NotificationResponse& response,
                    std::function<void()> completionHandler) override;

    std::optional<std::string> currentToken;
    VizPushNotification::VizPushNotificationParametersBuilder builder;
    const std::shared_ptr<ZVMarketingPushCoordinator>& marketingPushCoordinator() const { return d_.marketingPushCoordinator; }

    // A push payload as the notification centre carries it.
    static sdk::PropertyDictionary payload(const nlohmann::json& userInfo);

private:
    void updateDeviceToken(bool active);
    void logPush(Metrivo::MetrivoEventsConstants event, std::string_view action, const std::string& label);
    ZVPushCoordinator& coordinator() const;

    Dependencies d_;
};

}  // namespace Zadovov
