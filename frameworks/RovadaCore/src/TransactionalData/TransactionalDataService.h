// TransactionalDataService.h — posts user actions and keeps the retry queue of failed posts.
//
// The retry queue lives under one key of the store, shared by every service of the process, and
// every change to it (and to each service's sending flag) runs on one serial queue, so passes of
// different services never lose or revive an entry. Only posts that failed for lack of
// connectivity are kept; the queue holds at most `maximumStoredRequests` entries (the oldest go
// first). An entry leaves it only when a replay of it goes through. The stored copy carries no
// Authorization header: the replaying service adds its own, and replays only the entries for
// its own receiver.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/Result.h>

#include <RovadaCore/Brand.h>
#include <RovadaCore/CacheStorage.h>
#include <RovadaCore/HttpAdapter.h>
#include <RovadaCore/TransactionalDataConfiguration.h>
#include <RovadaCore/TransactionalDataTracker.h>

#include "TransactionalData/TransactionalDataEventRequest.h"
#include "TransactionalData/TransactionalDataStorageRequest.h"

namespace RovadaCore {

class TransactionalDataServicing : public Service {
public:
    using Completion = std::function<void(sdk::Result<sdk::Unit, TransactionalDataError>)>;
    virtual void send(std::shared_ptr<const DictionaryConvertible> transactionalDataEvent, Brand brand,
                      Completion completion) = 0;
};

class TransactionalDataService final : public TransactionalDataServicing,
                                       public std::enable_shared_from_this<TransactionalDataService> {
public:
    static constexpr std::string_view localStorageKey = "rovada_transaction_data_storage";
    // Where an unreadable retry queue is kept aside instead of being written over.
    static constexpr std::string_view unreadableStorageKey = "rovada_transaction_data_storage.unreadable";
    static constexpr std::size_t defaultMaximumStoredRequests = 100;

    TransactionalDataService(std::shared_ptr<HttpAdapterProtocol> adapter, std::shared_ptr<CacheStorageProtocol> localStorage,
                             TransactionalDataConfiguration configuration,
                             std::size_t maximumStoredRequests = defaultMaximumStoredRequests);

    void send(std::shared_ptr<const DictionaryConvertible> transactionalDataEvent, Brand brand,
              Completion completion) override;

    // The one queue of every change to the retry queue and the sending flags.
    static const std::shared_ptr<sdk::DispatchQueue>& storeQueue();

    // Read on the store queue.
    bool isSending() const;
    std::vector<TransactionalDataStorageRequest> storedRequests() const;
    // The service's configuration as it now stands (the last post's brand header included).
    TransactionalDataConfiguration configuration() const;

    // Whether a failure is worth keeping for a retry: the adapter's no connection, or the
    // platform's own error for no connection, a lost connection or a host out of reach.
    static bool shouldSaveAction(const TransactionalDataError& error);

private:
    // All on the store queue.
    void saveFallback(const TransactionalDataEventRequest& request, const TransactionalDataError& error);
    void trySendTransationalAgain();
    void sendAction(const TransactionalDataStorageRequest& transactionalRequest, std::function<void()> completion);
    void finishReplay(const TransactionalDataStorageRequest& replayed, const sdk::Result<sdk::Unit, HttpAdapterError>& result);
    std::vector<TransactionalDataStorageRequest> readStore() const;
    void writeStore(const std::vector<TransactionalDataStorageRequest>& requests);

    std::shared_ptr<HttpAdapterProtocol> adapter_;
    std::shared_ptr<CacheStorageProtocol> localStorage_;
    mutable std::mutex configurationMutex_;
    TransactionalDataConfiguration configuration_;
    const std::size_t maximumStoredRequests_;
    // Store-queue state.
    bool isSending_ = false;
    std::size_t replaysInFlight_ = 0;
};

class TransactionalDataTracker final : public TransactionalDataTrackerProtocol {
public:
    explicit TransactionalDataTracker(std::shared_ptr<TransactionalDataServicing> service) : service_(std::move(service)) {}
    void track(const TransactionalDataEventConvertible& event, std::optional<Brand> brand, Completion completion) override;

    const std::shared_ptr<TransactionalDataServicing>& service() const { return service_; }

private:
    std::shared_ptr<TransactionalDataServicing> service_;
};

}  // namespace RovadaCore
