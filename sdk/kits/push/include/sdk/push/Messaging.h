// Messaging.h — the outside push-token messaging client: it turns the device's platform token
// into a registration token, hands that to its delegate, and subscribes to topics.
//
// As the service does, the client issues a registration token once it has the platform token,
// keeps it for the installation, and tells its delegate (a delegate set later hears the current
// token at once).
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include <sdk/foundation/Error.h>
#include <sdk/foundation/PropertyValue.h>

namespace sdk::push {

class Messaging;

class MessagingDelegate {
public:
    virtual ~MessagingDelegate() = default;
    // On the main queue; the token may be absent (the client lost it).
    virtual void messagingDidReceiveRegistrationToken(Messaging& messaging, const std::optional<std::string>& token) = 0;
};

class Messaging {
public:
    static constexpr std::string_view errorDomain = "com.zadovov.messaging";
    static constexpr long invalidTopicError = 1;
    static constexpr long missingAPNSTokenError = 2;

    static Messaging& shared();

    // A delegate set while a registration token exists hears it on the main queue.
    void setDelegate(std::weak_ptr<MessagingDelegate> delegate);
    // The device's platform push token. The first one issues the registration token, which the
    // delegate hears on the main queue; a later one keeps it.
    void setAPNSToken(const Data& token);
    std::optional<Data> apnsToken() const;
    std::optional<std::string> registrationToken() const;
    // Completes once, on the main queue, with the registration token, or with an error while the
    // platform token is not set.
    void token(std::function<void(std::optional<std::string>, std::optional<Error>)> completion);

    // Completes once, on the main queue, with nothing or an error (an empty or malformed topic).
    void subscribe(const std::string& toTopic, std::function<void(std::optional<Error>)> completion = {});
    void unsubscribe(const std::string& fromTopic, std::function<void(std::optional<Error>)> completion = {});
    std::set<std::string> subscribedTopics() const;

    // What the service does when it replaces (or drops) the registration token: tests drive it.
    void deliverRegistrationToken(const std::optional<std::string>& token);
    void resetForTesting();

private:
    void tellDelegate(std::weak_ptr<MessagingDelegate> delegate, std::optional<std::string> token);
    mutable std::mutex mutex_;
    std::weak_ptr<MessagingDelegate> delegate_;
    std::optional<Data> apnsToken_;
    std::optional<std::string> token_;
    std::set<std::string> topics_;
};

}  // namespace sdk::push
