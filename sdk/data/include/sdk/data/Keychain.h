// Keychain.h — the secure credential store: secrets under a service and an account, encrypted at rest.
//
// All items live in one file, <data root>/Library/Keychains/keychain.db, sealed as a whole with
// AES-256-GCM (item names are not visible either). The key comes from env ZV_KEYCHAIN_KEY
// (64 hex digits) when set, else from the installation's key file
// <data root>/Library/Keychains/keychain.key (32 random bytes, mode 0600, created on first use).
// A store that cannot be opened (wrong key, tampered or truncated file) is reported on stderr and
// reads as empty; the next write keeps the unreadable file aside (keychain.db.unreadable) rather
// than destroying it. Secrets are never logged. Safe for concurrent use; instances over the same
// data root share one store.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <sdk/foundation/PropertyValue.h>

namespace sdk {

// Status codes as the platform's item functions answer them.
enum class KeychainStatus : int {
    success = 0,
    itemNotFound = -25300,
    duplicateItem = -25299,
    param = -50,
    ioError = -36,
    notAvailable = -25291,  // no usable key
};

struct KeychainQuery {
    std::string service;
    std::string account;
    // Empty: the application's own group; reads and deletes without a group match any group.
    std::string accessGroup;
};

class Keychain {
public:
    static constexpr std::string_view keyEnvironmentVariable = "ZV_KEYCHAIN_KEY";
    static constexpr std::string_view storeFileName = "keychain.db";
    static constexpr std::string_view keyFileName = "keychain.key";

    // The store of the current data root.
    static std::shared_ptr<Keychain> shared();
    // A store in `folder` (tests, or another root); `hexKey` empty: the usual key sources.
    static std::shared_ptr<Keychain> open(const std::string& folder, std::string hexKey = {});
    // Forgets every opened store, so the next use reads the file again (a restart).
    static void resetForTesting();

    // Adds or replaces the item.
    KeychainStatus set(const KeychainQuery& query, const Data& secret);
    KeychainStatus set(const KeychainQuery& query, std::string_view secret);
    // Adds the item only when there is none (duplicateItem otherwise).
    KeychainStatus add(const KeychainQuery& query, const Data& secret);
    std::optional<Data> read(const KeychainQuery& query) const;
    std::optional<std::string> readString(const KeychainQuery& query) const;
    // Deletes the matching items; itemNotFound when there were none.
    KeychainStatus remove(const KeychainQuery& query);
    // Deletes every item of the service (every service when empty).
    KeychainStatus removeAll(std::string_view service = {});
    // Reads and opens the stored items now, so that the next call finds them open (a launch
    // calls it off the main queue while its splash shows). Creates nothing: without a stored
    // file, or without its key, it does nothing.
    void preload() const;
    // Makes the installation's key now when nothing is stored yet (a first launch calls it off
    // the main queue), so that the first write does not wait for the key to reach the disk.
    void prepareKey() const;

    class Store;
    class Batch;
    explicit Keychain(std::shared_ptr<Store> store) : store_(std::move(store)) {}

private:
    // Within a batch of the calling thread: this store is written when the batch ends.
    void remember() const;
    std::shared_ptr<Store> store_;
};

// A batch of item changes. While one lives on a thread, that thread's changes to any store are
// kept in memory (every reader of the process sees them at once) and each changed store's file
// is sealed and written once, when the outermost batch of the thread ends; batches nest. A write
// that fails then leaves the file as it was, and the changes stay unsaved until a later change
// writes them. Changes made on other threads are written as usual.
class Keychain::Batch {
public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

    // Whether a batch lives on the calling thread.
    static bool isActive();
};

}  // namespace sdk
