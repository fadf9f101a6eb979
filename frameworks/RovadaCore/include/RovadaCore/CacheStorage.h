// CacheStorage.h — whole records kept as JSON under a key: the interface, and its preference-store
// form under the key prefix "rovada_storage_".
//
// Nothing here reports an error: a record the encoder refuses is not stored (an earlier entry
// stays), and a missing or undecodable entry reads as nothing. There is no expiry; callers that
// need freshness keep the time of their last fetch beside the record.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <sdk/foundation/JSONCoder.h>
#include <sdk/foundation/PropertyValue.h>
#include <sdk/foundation/UserDefaults.h>

namespace RovadaCore {

class CacheStorageProtocol {
public:
    virtual ~CacheStorageProtocol() = default;

    // Encodes the record and stores it under the key, replacing any earlier entry.
    template <class T>
    void set(const T& value, std::string_view key) {
        auto encoded = sdk::JSONEncoder().encode(value);
        if (!encoded) return;
        setEncoded(encoded.value(), key);
    }

    // The record stored under the key, or nothing when there is none or it does not decode.
    template <class T>
    std::optional<T> getData(std::string_view key) const {
        auto bytes = encoded(key);
        if (!bytes) return std::nullopt;
        auto decoded = sdk::JSONDecoder().decode<T>(*bytes);
        if (!decoded) return std::nullopt;
        return std::move(decoded).value();
    }

    // The stored JSON bytes themselves.
    virtual void setEncoded(const sdk::Data& json, std::string_view key) = 0;
    virtual std::optional<sdk::Data> encoded(std::string_view key) const = 0;
};

class CacheStorage final : public CacheStorageProtocol {
public:
    static constexpr std::string_view keyPrefixConstant = "rovada_storage_";

    explicit CacheStorage(std::shared_ptr<sdk::UserDefaults> userDefaults) : userDefaults_(std::move(userDefaults)) {}

    void setEncoded(const sdk::Data& json, std::string_view key) override;
    std::optional<sdk::Data> encoded(std::string_view key) const override;

    const std::shared_ptr<sdk::UserDefaults>& userDefaults() const { return userDefaults_; }
    static std::string storedKey(std::string_view key) { return std::string(keyPrefixConstant) + std::string(key); }

private:
    std::shared_ptr<sdk::UserDefaults> userDefaults_;
};

}  // namespace RovadaCore
