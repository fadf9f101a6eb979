// SecureCacheStorage.h — the cache interface over the secure credential store: each key is one
// item, so the retry queue's headers are encrypted at rest.
#pragma once

#include <string>

#include <RovadaCore/CacheStorage.h>

namespace RovadaCore {

class SecureCacheStorage final : public CacheStorageProtocol {
public:
    // The item's service name; the key is its account.
    static constexpr std::string_view serviceName = "RovadaCore.TransactionalData";

    // A write the store refuses leaves nothing written.
    void setEncoded(const sdk::Data& json, std::string_view key) override;
    // An entry left in the standard preferences under "rovada_storage_" + key by an earlier
    // version moves into the secure store on first read.
    std::optional<sdk::Data> encoded(std::string_view key) const override;
};

}  // namespace RovadaCore
