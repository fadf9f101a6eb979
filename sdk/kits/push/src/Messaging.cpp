// Messaging.cpp — the push-token messaging client: registration tokens issued for the platform
// token, and topic subscriptions.
#include <sdk/push/Messaging.h>

#include <random>

#include <sdk/foundation/DispatchQueue.h>

namespace sdk::push {
namespace {

// Topic names as the service accepts them: letters, digits and -_.~%.
bool validTopic(const std::string& topic) {
    // The length is counted in bytes: 900 pass, 901 do not.
    if (topic.empty() || topic.size() > 900) return false;
    for (char c : topic) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
                  c == '.' || c == '~' || c == '%';
        if (!ok) return false;
    }
    return true;
}

void complete(std::function<void(std::optional<Error>)> completion, std::optional<Error> error) {
    // Callers may leave the completion out; nothing is queued then.
    if (!completion) return;
    // The completion is queued even for a refused name, so subscribe and unsubscribe return before
    // it runs and it is called without mutex_ held.
    DispatchQueue::main().async([completion = std::move(completion), error = std::move(error)] { completion(error); });
}

Error invalidTopic(const std::string& topic) {
    return Error{std::string(Messaging::errorDomain), Messaging::invalidTopicError, "Invalid topic name: " + topic, {}};
}

// A new registration token in the service's shape: an installation part, ":APA91b", a long part,
// both of URL-safe letters.
std::string newRegistrationToken() {
    static constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::random_device device;
    std::mt19937_64 generator(device());
    // The bounds are inclusive, hence the minus one: 64 letters give indexes 0 to 63.
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    auto part = [&](std::size_t length) {
        std::string text;
        for (std::size_t i = 0; i < length; ++i) text.push_back(alphabet[pick(generator)]);
        return text;
    };
    // The length is fixed at 22 + 7 + 134 = 163 characters.
    return part(22) + ":APA91b" + part(134);
}

}  // namespace

Messaging& Messaging::shared() {
    // Not deleted, which keeps the plain `this` captured by tellDelegate's queued block valid.
    static auto* messaging = new Messaging();
    return *messaging;
}

void Messaging::tellDelegate(std::weak_ptr<MessagingDelegate> delegate, std::optional<std::string> token) {
    // The weak pointer is locked when the block runs, not when it is queued, so a delegate
    // released in between is skipped.
    DispatchQueue::main().async([this, delegate = std::move(delegate), token = std::move(token)] {
        if (auto d = delegate.lock()) d->messagingDidReceiveRegistrationToken(*this, token);
    });
}

void Messaging::setDelegate(std::weak_ptr<MessagingDelegate> delegate) {
    std::optional<std::string> current;
    {
        std::lock_guard lock(mutex_);
        // Copied rather than moved, because the parameter is still needed for the call after the
        // lock.
        delegate_ = delegate;
        current = token_;
    }
    // Without a token nothing is queued; the delegate then hears the first one from setAPNSToken
    // or deliverRegistrationToken.
    if (current) tellDelegate(std::move(delegate), std::move(current));
}

void Messaging::setAPNSToken(const Data& token) {
    std::optional<std::string> issued;
    std::weak_ptr<MessagingDelegate> delegate;
    {
        std::lock_guard lock(mutex_);
        apnsToken_ = token;
        // Just the first platform token issues a registration token. A later one replaces
        // apnsToken_ and leaves `issued` empty, so the delegate is not told again.
        if (!token_) {
            token_ = newRegistrationToken();
            issued = token_;
            delegate = delegate_;
        }
    }
    if (issued) tellDelegate(std::move(delegate), std::move(issued));
}

void Messaging::token(std::function<void(std::optional<std::string>, std::optional<Error>)> completion) {
    if (!completion) return;
    std::optional<std::string> token;
    std::optional<Error> error;
    {
        std::lock_guard lock(mutex_);
        // The platform token is required here even if deliverRegistrationToken has already stored
        // a registration token.
        if (!apnsToken_) {
            error = Error{std::string(errorDomain), missingAPNSTokenError,
                          "No APNS token specified before fetching the registration token", {}};
        } else {
            // Can be empty although the platform token is set, after
            // deliverRegistrationToken(nullopt) dropped it.
            if (!token_) token_ = newRegistrationToken();
            token = token_;
        }
    }
    // The completion gets the values read under the lock above, even if the token changes before
    // the block runs.
    DispatchQueue::main().async([completion = std::move(completion), token = std::move(token), error = std::move(error)] {
        completion(token, error);
    });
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
        // A set, so subscribing twice keeps one entry and still completes without an error.
        topics_.insert(toTopic);
    }
    complete(std::move(completion), std::nullopt);
}

void Messaging::unsubscribe(const std::string& fromTopic, std::function<void(std::optional<Error>)> completion) {
    if (!validTopic(fromTopic)) return complete(std::move(completion), invalidTopic(fromTopic));
    {
        std::lock_guard lock(mutex_);
        // Erasing a topic that was not subscribed changes nothing and also completes without an
        // error.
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
        // An empty value is stored as well and clears the token. Unlike setAPNSToken, this tells
        // the delegate on every call, whether or not the token changed.
        token_ = token;
        delegate = delegate_;
    }
    tellDelegate(std::move(delegate), token);
}

void Messaging::resetForTesting() {
    // Blocks already on the main queue are not withdrawn; they still run with the values they
    // captured.
    std::lock_guard lock(mutex_);
    delegate_.reset();
    apnsToken_.reset();
    token_.reset();
    topics_.clear();
}

}  // namespace sdk::push
