// RemoteNotifications.h — registration for remote (push) notifications and their arrival.
//
// The application asks to register; the system's answer (a device token, or an error) comes from
// a test or the run command, and reaches the handlers the application object installed (it
// forwards them to its delegate). Remote notifications that arrive while the application runs go
// to the notification handler with a fetch completion that must be called once. Everything the
// handlers see is delivered on the main queue.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sdk/foundation/Error.h>
#include <sdk/foundation/PropertyValue.h>
#include <sdk/foundation/Result.h>

namespace sdk {

// What a background fetch for a remote notification produced.
enum class BackgroundFetchResult { newData = 0, noData = 1, failed = 2 };

class RemoteNotifications {
public:
    using TokenHandler = std::function<void(const Data& deviceToken)>;
    using FailureHandler = std::function<void(const Error& error)>;
    using FetchCompletion = std::function<void(BackgroundFetchResult)>;
    using NotificationHandler = std::function<void(const PropertyDictionary& userInfo, FetchCompletion completion)>;

    static RemoteNotifications& shared();

    // --- The application's side ---

    // Records the request; the answer comes from the system's side (or an automatic answer).
    void registerForRemoteNotifications();
    void unregisterForRemoteNotifications();
    // True once a token was delivered (and not unregistered since).
    bool isRegisteredForRemoteNotifications() const;

    // The application object's hooks. An answer that arrives before a handler is installed is
    // kept and handed over when it is.
    void setTokenHandler(TokenHandler onToken, FailureHandler onFailure);
    void setNotificationHandler(NotificationHandler handler);

    // --- The system's side (tests and the run command) ---

    int registrationRequests() const;
    // Answers the registration: the token, or the failure, reaches the handler on the main queue.
    void deliverDeviceToken(Data token);
    void failRegistration(Error error);
    // Every later registration is answered at once with this (nullopt: wait for the driver).
    void setAutomaticAnswer(std::optional<Result<Data, Error>> answer);
    std::optional<Data> deviceToken() const;

    // A remote notification arrives; the handler's completion is guarded (first call counts) and
    // its result recorded, then passed to `onResult`. Returns false when no handler is installed.
    bool deliverRemoteNotification(PropertyDictionary userInfo, FetchCompletion onResult = nullptr);
    std::vector<BackgroundFetchResult> fetchResults() const;

    // The token as lowercase hexadecimal text (what push services are sent).
    static std::string hexString(const Data& token);

private:
    RemoteNotifications() = default;
};

}  // namespace sdk
