// TransactionalDataService.cpp — posting user actions, keeping failed posts and replaying them.
#include "TransactionalData/TransactionalDataService.h"

#include <algorithm>

#include <sdk/foundation/Error.h>
#include <sdk/foundation/JSONCoder.h>

namespace RovadaCore {
namespace {

constexpr std::string_view kAuthorizationHeader = "Authorization";
constexpr std::string_view kBrandHeader = "brand";

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return sdk::CaseInsensitiveLess{}(a, b) == false && sdk::CaseInsensitiveLess{}(b, a) == false;
}

std::string upper(std::string_view text) {
    std::string out(text);
    for (auto& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

// The replay of a stored post, with the replaying service's authorisation.
class ReplayRequest final : public URLRequestConvertible {
public:
    ReplayRequest(const TransactionalDataStorageRequest& stored, std::optional<std::string> authorization)
        : stored_(stored), authorization_(std::move(authorization)) {}
    std::optional<sdk::URLRequest> asURLRequest() const override {
        auto request = stored_.asURLRequest();
        if (request && authorization_) request->setValue(*authorization_, kAuthorizationHeader);
        return request;
    }

private:
    const TransactionalDataStorageRequest& stored_;
    std::optional<std::string> authorization_;
};

bool sameOrigin(const sdk::URL& a, const sdk::URL& b) {
    auto port = [](const sdk::URL& url) {
        if (url.port()) return *url.port();
        return url.scheme() == std::optional<std::string>("https") ? 443 : 80;
    };
    return a.scheme() == b.scheme() && a.host() == b.host() && port(a) == port(b);
}

}  // namespace

std::string describe(const TransactionalDataError& error) {
    if (const auto* adapter = std::get_if<HttpAdapterError>(&error)) {
        return adapter->errorDescription().value_or(std::string(caseName(adapter->kind())));
    }
    return "The user action could not be encoded: " + std::get<TransactionalDataEncodingError>(error).reason;
}

sdk::Error asError(const TransactionalDataError& error) {
    if (const auto* adapter = std::get_if<HttpAdapterError>(&error)) return adapter->asError();
    sdk::Error out;
    out.domain = "RovadaCore.TransactionalDataEncodingError";
    out.code = 0;
    out.localizedDescription = describe(error);
    return out;
}

TransactionalDataService::TransactionalDataService(std::shared_ptr<HttpAdapterProtocol> adapter,
                                                   std::shared_ptr<CacheStorageProtocol> localStorage,
                                                   TransactionalDataConfiguration configuration,
                                                   std::size_t maximumStoredRequests)
    : adapter_(std::move(adapter)),
      localStorage_(std::move(localStorage)),
      configuration_(std::move(configuration)),
      maximumStoredRequests_(std::max<std::size_t>(1, maximumStoredRequests)) {}

const std::shared_ptr<sdk::DispatchQueue>& TransactionalDataService::storeQueue() {
    // Never destroyed: a replay's answer may reach it from a transfer thread while the process exits.
    static const auto* queue =
        new std::shared_ptr<sdk::DispatchQueue>(sdk::DispatchQueue::make("RovadaCore.TransactionalDataStore"));
    return *queue;
}

namespace {
// A connection that was not there, was lost or could not be made.
bool isConnectivityError(const sdk::Error& error) {
    return error.domain == sdk::URLError::domain &&
           (error.code == sdk::URLError::notConnectedToInternet || error.code == sdk::URLError::networkConnectionLost ||
            error.code == sdk::URLError::cannotConnectToHost);
}
}  // namespace

bool TransactionalDataService::shouldSaveAction(const TransactionalDataError& error) {
    const auto* adapter = std::get_if<HttpAdapterError>(&error);
    if (!adapter) return false;
    // The platform's own error, handed on by the adapter: by its domain and code.
    if (adapter->kind() == HttpAdapterError::Case::transport) return adapter->transportError() && isConnectivityError(*adapter->transportError());
    // Of the adapter's own failures only a missing connection is worth a retry.
    return adapter->kind() == HttpAdapterError::Case::noInternet;
}

TransactionalDataConfiguration TransactionalDataService::configuration() const {
    std::lock_guard lock(configurationMutex_);
    return configuration_;
}

void TransactionalDataService::send(std::shared_ptr<const DictionaryConvertible> transactionalDataEvent, Brand brand,
                                    Completion completion) {
    TransactionalDataConfiguration snapshot;
    {
        std::lock_guard lock(configurationMutex_);
        if (!configuration_.shouldSendTransactionalEvents()) {
            // The caller's switch is off: nothing is posted and nothing kept.
            if (completion) completion(sdk::Unit{});
            return;
        }
        configuration_.headers[std::string(kBrandHeader)] = upper(brand::rawValue(brand));
        snapshot = configuration_;
    }
    // An event without a body is posted all the same; only its keeping for a retry needs one.
    TransactionalDataEventRequest request(std::move(transactionalDataEvent), std::move(snapshot));

    std::weak_ptr<TransactionalDataService> weakSelf = weak_from_this();
    adapter_->request(request, [weakSelf, request, completion](sdk::Result<sdk::Unit, HttpAdapterError> result) {
        auto self = weakSelf.lock();
        if (result) {
            if (!self) {
                if (completion) completion(sdk::Unit{});
                return;
            }
            storeQueue()->async([self, completion] {
                self->trySendTransationalAgain();
                if (completion) completion(sdk::Unit{});
            });
            return;
        }
        TransactionalDataError error(std::move(result).error());
        if (!self || !shouldSaveAction(error)) {
            if (completion) completion(sdk::failure(std::move(error)));
            return;
        }
        storeQueue()->async([self, request, error, completion] {
            self->saveFallback(request, error);
            if (completion) completion(sdk::failure(error));
        });
    });
}

std::vector<TransactionalDataStorageRequest> TransactionalDataService::readStore() const {
    auto bytes = localStorage_->encoded(localStorageKey);
    if (!bytes) return {};
    auto decoded = sdk::JSONDecoder().decode<std::vector<TransactionalDataStorageRequest>>(*bytes);
    if (decoded) return std::move(decoded).value();
    // Keep what cannot be read aside, once, before a new queue takes its place.
    if (localStorage_->encoded(unreadableStorageKey) != bytes) localStorage_->setEncoded(*bytes, unreadableStorageKey);
    return {};
}

void TransactionalDataService::writeStore(const std::vector<TransactionalDataStorageRequest>& requests) {
    auto encoded = sdk::JSONEncoder().encode(requests);
    if (!encoded) return;
    localStorage_->setEncoded(encoded.value(), localStorageKey);
}

void TransactionalDataService::saveFallback(const TransactionalDataEventRequest& request,
                                            const TransactionalDataError& error) {
    if (!shouldSaveAction(error)) return;
    const auto& url = request.configuration().url();
    if (!url) return;
    auto body = request.body();
    if (!body) return;

    TransactionalDataStorageRequest stored;
    stored.url = url->absoluteString();
    // The authorisation is not stored (a secret at rest): the replaying service adds its own.
    for (const auto& [field, value] : request.configuration().headers) {
        if (!equalsIgnoringCase(field, kAuthorizationHeader)) stored.headers.emplace(field, value);
    }
    stored.body = std::move(*body);

    auto requests = readStore();
    requests.push_back(std::move(stored));
    // The queue is capped, the oldest going first: a long time offline would grow it without end.
    if (requests.size() > maximumStoredRequests_) {
        requests.erase(requests.begin(), requests.begin() + static_cast<std::ptrdiff_t>(requests.size() - maximumStoredRequests_));
    }
    writeStore(requests);
}

namespace {
// Stored events being replayed right now, by any service of the process (read and written on
// the store queue only): two services over one store never send the same stored event twice.
// Never destroyed, like the store queue: a replay may end while the process exits.
std::vector<TransactionalDataStorageRequest>& replaysInFlight() {
    static auto* inFlight = new std::vector<TransactionalDataStorageRequest>();
    return *inFlight;
}
}  // namespace

void TransactionalDataService::trySendTransationalAgain() {
    if (isSending_) return;
    auto requests = readStore();
    if (requests.empty()) return;
    const auto ownReceiver = configuration().url();
    if (!ownReceiver) return;

    std::vector<TransactionalDataStorageRequest> pass;
    for (const auto& stored : requests) {
        auto address = sdk::URL::fromString(stored.url);
        // An entry that is no URL at all fails at once and stays; entries for another receiver
        // wait for a service of that receiver, so no token is replayed to another host.
        if (!address || sameOrigin(*address, *ownReceiver)) pass.push_back(stored);
    }
    auto& inFlight = replaysInFlight();
    std::erase_if(pass, [&](const TransactionalDataStorageRequest& stored) {
        return std::find(inFlight.begin(), inFlight.end(), stored) != inFlight.end();
    });
    if (pass.empty()) return;
    inFlight.insert(inFlight.end(), pass.begin(), pass.end());

    isSending_ = true;
    replaysInFlight_ = pass.size();
    auto self = shared_from_this();  // a running pass keeps the service alive
    for (const auto& stored : pass) {
        sendAction(stored, [self] {
            if (--self->replaysInFlight_ == 0) self->isSending_ = false;
        });
    }
}

void TransactionalDataService::sendAction(const TransactionalDataStorageRequest& transactionalRequest,
                                          std::function<void()> completion) {
    std::optional<std::string> authorization;
    {
        std::lock_guard lock(configurationMutex_);
        for (const auto& [field, value] : configuration_.headers) {
            if (equalsIgnoringCase(field, kAuthorizationHeader)) authorization = value;
        }
    }
    auto self = shared_from_this();
    ReplayRequest replay(transactionalRequest, std::move(authorization));
    adapter_->request(replay, [self, transactionalRequest, completion](sdk::Result<sdk::Unit, HttpAdapterError> result) {
        storeQueue()->async([self, transactionalRequest, result = std::move(result), completion] {
            self->finishReplay(transactionalRequest, result);
            completion();
        });
    });
}

void TransactionalDataService::finishReplay(const TransactionalDataStorageRequest& replayed,
                                            const sdk::Result<sdk::Unit, HttpAdapterError>& result) {
    auto& inFlight = replaysInFlight();
    if (auto it = std::find(inFlight.begin(), inFlight.end(), replayed); it != inFlight.end()) inFlight.erase(it);
    // A failed replay leaves its entry as it is, for the pass after the next successful post.
    if (!result.isSuccess()) return;
    auto requests = readStore();
    std::erase(requests, replayed);
    writeStore(requests);
}

bool TransactionalDataService::isSending() const {
    bool sending = false;
    storeQueue()->sync([&] { sending = isSending_; });
    return sending;
}

std::vector<TransactionalDataStorageRequest> TransactionalDataService::storedRequests() const {
    std::vector<TransactionalDataStorageRequest> requests;
    storeQueue()->sync([&] { requests = readStore(); });
    return requests;
}

void TransactionalDataTracker::track(const TransactionalDataEventConvertible& event, std::optional<Brand> brand,
                                     Completion completion) {
    service_->send(event.asTransactionalDataEvent(), brand.value_or(Brand::zodod),
                   [completion = std::move(completion)](sdk::Result<sdk::Unit, TransactionalDataError> result) {
                       if (!completion) return;
                       if (result) {
                           completion(std::nullopt);
                       } else {
                           completion(std::move(result).error());
                       }
                   });
}

}  // namespace RovadaCore
