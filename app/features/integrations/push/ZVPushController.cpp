// ZVPushController.cpp — categories, authorisation, token records, contact attributes and pushes.
#include "features/integrations/push/ZVPushController.h"

#include <Metrivo/MetrivoConstants.h>
#include <sdk/foundation/DispatchQueue.h>

#include "platform/authentication/user/ZVUserBuilders.h"
#include "platform/shell/ZVServiceProtocol.h"

namespace Zadovov {

namespace {

// Routes pushes, the device token and the user's attributes to the push coordinator, the marketing
// services, analytics and the document store. A remote push arrives as JSON and is first
// converted, with propertyValue and payload calling each other for nested objects; the
// notification center's callbacks already carry a dictionary. Each way in hands the dictionary to
// the coordinator with a delivery value telling how the push came, and calls its completion last.
// Token updates need a current token and a stored user.
sdk::PropertyValue propertyValue(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>();
    // Has to come before is_number, which is true for integers as well: 7 stays an integer and 7.5
    // becomes a double.
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (value.is_number()) return value.get<double>();
    if (value.is_array()) {
        sdk::PropertyArray array;
        for (const auto& item : value) array.push_back(propertyValue(item));
        return array;
    }
    if (value.is_object()) return ZVPushController::payload(value);
    // Reached by a null inside an array, which becomes empty text so that later items keep their
    // position: [1, null, 3] still gives three items.
    return std::string();
}

}  // namespace

sdk::PropertyDictionary ZVPushController::payload(const nlohmann::json& userInfo) {
    sdk::PropertyDictionary dictionary;
    if (!userInfo.is_object()) return dictionary;
    for (auto it = userInfo.begin(); it != userInfo.end(); ++it) {
        // A null member is left out, so a lookup finds the key missing; anything but an object at
        // the top gives an empty dictionary.
        if (it.value().is_null()) continue;
        dictionary.emplace(it.key(), propertyValue(it.value()));
    }
    return dictionary;
}

ZVPushController::ZVPushController(std::shared_ptr<ZVDocumentStoreClientProtocol> documentStoreClient)
    : ZVPushController([&] {
          Dependencies dependencies;
          dependencies.documentStoreClient = std::move(documentStoreClient);
          return dependencies;
      }()) {}

ZVPushController::ZVPushController(Dependencies dependencies) : d_(std::move(dependencies)) {
    // Comes first because the marketing coordinator's default is taken from it. Dependencies
    // passed in are kept; the store client has no default, and without one the token calls do
    // nothing.
    if (!d_.pushCoordinator) d_.pushCoordinator = &ZVPushCoordinator::shared();
    if (!d_.marketingPushCoordinator) d_.marketingPushCoordinator = d_.pushCoordinator->marketingPushCoordinator();
    if (!d_.vizPushNotification) d_.vizPushNotification = &VizPushNotification::VizPushNotification::shared();
    if (!d_.analytics) d_.analytics = std::make_shared<MetrivoManager>();
    if (!d_.service) d_.service = sharedService();
}

ZVPushCoordinator& ZVPushController::coordinator() const { return *d_.pushCoordinator; }

std::vector<sdk::NotificationCategory> ZVPushController::notificationCategories() {
    // The first two are options of an action, the last an option of the category, so they are
    // separate sets of bits.
    constexpr unsigned foreground = 4, destructive = 2, customDismissAction = 1;
    return {sdk::NotificationCategory{std::string(categoryIdentifier),
                                      {{std::string(acceptAction), std::string(acceptAction), foreground},
                                       {std::string(rejectAction), std::string(rejectAction), destructive}},
                                      {},
                                      customDismissAction}};
}

void ZVPushController::handleAuthorization(const std::optional<sdk::Error>& error, sdk::Application& application) {
    const bool failed = error.has_value();
    // The error is reduced to a flag, so the queued block does not refer to it. The application is
    // captured by reference and has to outlive the block.
    sdk::DispatchQueue::main().async([failed, &application] {
        if (failed) return;
        application.registerForRemoteNotifications();
    });
}

void ZVPushController::sendDeviceToken() { updateDeviceToken(true); }
void ZVPushController::removeDeviceToken() { updateDeviceToken(false); }

void ZVPushController::updateDeviceToken(bool active) {
    if (!currentToken || !d_.documentStoreClient) return;
    const auto user = loadStoredUser();
    // The user is read from storage at the time of the call, so a token has to be removed while
    // its user is still stored. A code of 0 counts as no user.
    if (!user || user->code == 0) return;
    if (active)
        d_.documentStoreClient->activatePushToken(*currentToken, user->code);
    else
        d_.documentStoreClient->deactivatePushToken(*currentToken, user->code);
}

void ZVPushController::registerUser(const std::optional<std::string>& countryCode,
                                    const std::optional<std::int64_t>& userCode,
                                    const std::optional<std::string>& email) {
    if (!countryCode || !userCode) return;
    d_.marketingPushCoordinator->updateUserAttributes(*countryCode, *userCode, email);
    const std::string code = std::to_string(*userCode);
    // The builder outlives the call and keeps its values, so a missing email is written as empty
    // text to replace the previous user's.
    builder.setUserCode(code).setCountryId(*countryCode).setUserEmail(email.value_or("")).setContactKey(*countryCode, code);
    d_.vizPushNotification->setAttributes(builder);
}

void ZVPushController::logPush(Metrivo::MetrivoEventsConstants event, std::string_view action, const std::string& label) {
    if (!d_.analytics) return;
    using Metrivo::MetrivoParamsKeysConstants;
    namespace keys = Metrivo::metrivoParamsKeysConstants;
    auto key = [](MetrivoParamsKeysConstants k) { return std::string(keys::rawValue(k)); };
    // Without a service the event counts as not impersonated; the flag travels as the text "true"
    // or "false".
    const bool impersonated = d_.service && d_.service->isImpersonated();
    d_.analytics->logEvent(event, {{key(MetrivoParamsKeysConstants::contentType), std::string("push")},
                                             {key(MetrivoParamsKeysConstants::category), std::string("push")},
                                             {key(MetrivoParamsKeysConstants::action), std::string(action)},
                                             {key(MetrivoParamsKeysConstants::label), label},
                                             {key(MetrivoParamsKeysConstants::impersonated),
                                              std::string(impersonated ? "true" : "false")}});
}

void ZVPushController::handleRemoteNotification(sdk::Application* application, const nlohmann::json& userInfo,
                                                std::function<void(int)> completion, bool logView) {
    using Metrivo::MetrivoEventsConstants;
    // No request identifier is at hand here, so the label is the literal text "null". A caller
    // that passes false for logView gets the same handling without the event.
    if (logView) logPush(MetrivoEventsConstants::viewContent, "view", "null");
    const auto dictionary = payload(userInfo);
    coordinator().handle(dictionary, application, ZVPushDelivery::handedOver);
    d_.marketingPushCoordinator->marketingSDK().presentDynamicCategory(dictionary);
    // The dynamic category call above gets every push, this handler only those it recognises as
    // marketing ones.
    if (d_.vizPushNotification->isMarketingPush(dictionary)) d_.vizPushNotification->handleContent(dictionary);
    // Reports new data whatever the handlers made of the push.
    if (completion) completion(newData);
}

void ZVPushController::didReceive(sdk::UserNotificationCenter&, const sdk::NotificationResponse& response,
                                  std::function<void()> completionHandler) {
    using Metrivo::MetrivoEventsConstants;
    const auto& request = response.notification.request;
    logPush(MetrivoEventsConstants::selectContent, "click", request.identifier);
    // No application object comes with a tap, so the coordinator gets null for it, as it does for
    // a foreground push.
    coordinator().handle(request.content.userInfo, nullptr, ZVPushDelivery::tapped);
    if (d_.vizPushNotification->isMarketingPush(request.content.userInfo))
        d_.vizPushNotification->handleNotificationRequest(request);
    if (completionHandler) completionHandler();
}

void ZVPushController::willPresent(sdk::UserNotificationCenter&, const sdk::UserNotification& notification,
                                   std::function<void(sdk::PresentationOptions)> completionHandler) {
    coordinator().handle(notification.request.content.userInfo, nullptr, ZVPushDelivery::foreground);
    // With none the system shows nothing for a push that arrives while the app is open; what
    // appears is left to the coordinator. No event is logged on this path.
    if (completionHandler) completionHandler(sdk::PresentationOptions::none);
}

}  // namespace Zadovov
