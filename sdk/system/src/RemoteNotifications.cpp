// RemoteNotifications.cpp — registration requests, token answers and remote-notification arrival.
#include <sdk/system/RemoteNotifications.h>

#include <mutex>
#include <variant>

#include <sdk/foundation/DispatchQueue.h>

#include "DataRootScoped.h"

namespace sdk {
namespace {

using Answer = std::variant<Data, Error>;

// Brings registration answers and remote notifications to handlers on the main queue, and keeps
// the token, the request count and the fetch results per data root. An answer comes from
// deliverDeviceToken(), failRegistration() or the automatic answer, and passes through answer()
// and flush(). Answers that arrive before there are handlers wait in the state until
// setTokenHandler() flushes them.
struct RemoteState {
    mutable std::mutex mutex;
    RemoteNotifications::TokenHandler onToken;
    RemoteNotifications::FailureHandler onFailure;
    RemoteNotifications::NotificationHandler onNotification;
    std::vector<Answer> undelivered;  // answers that came before the handlers
    std::optional<Result<Data, Error>> automatic;
    std::optional<Data> token;
    bool registered = false;
    int requests = 0;
    std::vector<BackgroundFetchResult> results;
};

detail::DataRootScoped<RemoteState>& scoped() {
    static auto* s = new detail::DataRootScoped<RemoteState>();
    return *s;
}
std::shared_ptr<RemoteState> state() { return scoped().get(); }

// Hands every kept answer to the handlers, on the main queue. Called with the mutex held.
void flush(const std::shared_ptr<RemoteState>& s) {
    // With neither handler set, the answers stay where they are, in order of arrival.
    if (!s->onToken && !s->onFailure) return;
    auto answers = std::move(s->undelivered);
    // A moved-from vector has no guaranteed content, so it is cleared explicitly before it is used
    // again.
    s->undelivered.clear();
    for (auto& answer : answers) {
        if (auto* token = std::get_if<Data>(&answer)) {
            auto handler = s->onToken;
            // The handler runs later from its own copy, not under the mutex held here, so it may
            // call back into this class.
            if (handler) DispatchQueue::main().async([handler, t = *token] { handler(t); });
        } else {
            auto handler = s->onFailure;
            if (handler) DispatchQueue::main().async([handler, e = std::get<Error>(answer)] { handler(e); });
        }
    }
}

// A token is remembered at once, even if no handler has seen it yet. An error leaves the
// registered flag and an earlier token untouched.
void answer(const std::shared_ptr<RemoteState>& s, Answer a) {
    std::lock_guard<std::mutex> lock(s->mutex);
    if (auto* token = std::get_if<Data>(&a)) {
        s->token = *token;
        s->registered = true;
    }
    // From here on the pointer taken above refers to a moved-from value, so the token has to be
    // copied before this line.
    s->undelivered.push_back(std::move(a));
    flush(s);
}

}  // namespace

RemoteNotifications& RemoteNotifications::shared() {
    static auto* instance = new RemoteNotifications();
    return *instance;
}

// Without an automatic answer the request is only counted, and the answer is left to
// deliverDeviceToken() or failRegistration().
void RemoteNotifications::registerForRemoteNotifications() {
    auto s = state();
    std::optional<Result<Data, Error>> automatic;
    {
        std::lock_guard<std::mutex> lock(s->mutex);
        ++s->requests;
        // Copied so that the lock can end before answer(), which takes the same mutex.
        automatic = s->automatic;
    }
    if (!automatic) return;
    if (automatic->isSuccess()) {
        answer(s, automatic->value());
    } else {
        answer(s, automatic->error());
    }
}

// Forgets the token but keeps the handlers, the request count and any waiting answers.
void RemoteNotifications::unregisterForRemoteNotifications() {
    auto s = state();
    std::lock_guard<std::mutex> lock(s->mutex);
    s->registered = false;
    s->token.reset();
}

bool RemoteNotifications::isRegisteredForRemoteNotifications() const {
    auto s = state();
    std::lock_guard<std::mutex> lock(s->mutex);
    return s->registered;
}

void RemoteNotifications::setTokenHandler(TokenHandler onToken, FailureHandler onFailure) {
    auto s = state();
    std::lock_guard<std::mutex> lock(s->mutex);
    s->onToken = std::move(onToken);
    s->onFailure = std::move(onFailure);
    // Delivers what arrived earlier, so registering before the handlers are set loses no token.
    flush(s);
}

void RemoteNotifications::setNotificationHandler(NotificationHandler handler) {
    auto s = state();
    std::lock_guard<std::mutex> lock(s->mutex);
    s->onNotification = std::move(handler);
}

int RemoteNotifications::registrationRequests() const {
    auto s = state();
    std::lock_guard<std::mutex> lock(s->mutex);
    return s->requests;
}

void RemoteNotifications::deliverDeviceToken(Data token) { answer(state(), std::move(token)); }

void RemoteNotifications::failRegistration(Error error) { answer(state(), std::move(error)); }

// Applies to later registration requests; those already made are not answered by it. Passing
// nothing turns the automatic answer off.
void RemoteNotifications::setAutomaticAnswer(std::optional<Result<Data, Error>> automatic) {
    auto s = state();
    std::lock_guard<std::mutex> lock(s->mutex);
    s->automatic = std::move(automatic);
}

std::optional<Data> RemoteNotifications::deviceToken() const {
    auto s = state();
    std::lock_guard<std::mutex> lock(s->mutex);
    return s->token;
}

// True means that the notification was queued for a handler, not that it has been handled. With no
// handler it returns false and onResult is not called.
bool RemoteNotifications::deliverRemoteNotification(PropertyDictionary userInfo, FetchCompletion onResult) {
    auto s = state();
    NotificationHandler handler;
    {
        std::lock_guard<std::mutex> lock(s->mutex);
        handler = s->onNotification;
    }
    if (!handler) return false;
    // The completion may be kept for long, so it does not keep the state alive. If the state is
    // gone by then, the result is not recorded but onResult still gets it.
    std::weak_ptr<RemoteState> weak = s;
    DispatchQueue::main().async([handler, userInfo = std::move(userInfo), onResult, weak] {
        auto called = std::make_shared<bool>(false);
        handler(userInfo, [called, onResult, weak](BackgroundFetchResult result) {
            // Copies of the completion share this flag, so only the first result counts.
            if (*called) return;
            *called = true;
            if (auto st = weak.lock()) {
                std::lock_guard<std::mutex> lock(st->mutex);
                st->results.push_back(result);
            }
            if (onResult) onResult(result);
        });
    });
    return true;
}

std::vector<BackgroundFetchResult> RemoteNotifications::fetchResults() const {
    auto s = state();
    std::lock_guard<std::mutex> lock(s->mutex);
    return s->results;
}

// Writes two lower-case digits per byte, high half first, and keeps leading zeros: the bytes 0x0a
// and 0xff become "0aff".
std::string RemoteNotifications::hexString(const Data& token) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(token.size() * 2);
    for (auto byte : token) {
        out.push_back(digits[byte >> 4]);
        out.push_back(digits[byte & 0x0f]);
    }
    return out;
}

}  // namespace sdk
