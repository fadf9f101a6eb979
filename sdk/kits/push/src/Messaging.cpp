// Messaging.cpp — the push-token messaging recorder.
#include <sdk/push/Messaging.h>

#include <sdk/foundation/DispatchQueue.h>

namespace sdk::push {
namespace {

// Topic names as the service accepts them: letters, digits and -_.~%.
bool validTopic(const std::string& topic) {
    if (topic.empty() || topic.size() > 900) return false;
    for (char c : topic) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
                  c == '.' || c == '~' || c == '%';
        if (!ok) return false;
    }
    return true;
}

void complete(std::function<void(std::optional<Error>)> completion, std::optional<Error> error) {
    if (!completion) return;
    DispatchQueue::main().async([completion = std::move(completion), error = std::move(error)] { completion(error); });
}

Error invalidTopic(const std::string& topic) {
    return Error{std::string(Messaging::errorDomain), Messaging::invalidTopicError, "Invalid topic name: " + topic, {}};
}

}  // namespace

Messaging& Messaging::shared() {
    static Messaging messaging;
    return messaging;
}

void Messaging::setDelegate(std::weak_ptr<MessagingDelegate> delegate) {
    std::lock_guard lock(mutex_);
    delegate_ = std::move(delegate);
}

void Messaging::setAPNSToken(const Data& token) {
    std::lock_guard lock(mutex_);
    apnsToken_ = token;
}

std::optional<Data> Messaging::apnsToken() const {
    std::lock_guard lock(mutex_);
    return apnsToken_;
}

std::optional<std::string> Messaging::registrationToken() const {
    std::lock_guard lock(mutex_);
    return token_;
}

void Messaging::subscribe(const std::string& toTopic, std::function<void(std::optional<Error>)> completion) {
    if (!validTopic(toTopic)) return complete(std::move(completion), invalidTopic(toTopic));
    {
        std::lock_guard lock(mutex_);
        topics_.insert(toTopic);
    }
    complete(std::move(completion), std::nullopt);
}

void Messaging::unsubscribe(const std::string& fromTopic, std::function<void(std::optional<Error>)> completion) {
    if (!validTopic(fromTopic)) return complete(std::move(completion), invalidTopic(fromTopic));
    {
        std::lock_guard lock(mutex_);
        topics_.erase(fromTopic);
    }
    complete(std::move(completion), std::nullopt);
}

std::set<std::string> Messaging::subscribedTopics() const {
    std::lock_guard lock(mutex_);
    return topics_;
}

void Messaging::deliverRegistrationToken(const std::optional<std::string>& token) {
    std::weak_ptr<MessagingDelegate> delegate;
    {
        std::lock_guard lock(mutex_);
        token_ = token;
        delegate = delegate_;
    }
    DispatchQueue::main().async([this, delegate, token] {
        if (auto d = delegate.lock()) d->messagingDidReceiveRegistrationToken(*this, token);
    });
}

void Messaging::resetForTesting() {
    std::lock_guard lock(mutex_);
    delegate_.reset();
    apnsToken_.reset();
    token_.reset();
    topics_.clear();
}

}  // namespace sdk::push
