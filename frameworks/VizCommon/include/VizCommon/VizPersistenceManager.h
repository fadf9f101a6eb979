// VizPersistenceManager.h — string reads and untyped writes over any preferences domain.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <sdk/foundation/PropertyValue.h>

namespace sdk {
class UserDefaults;
}

namespace VizCommon {

// A storage back end.
class VizPersistenceProviderType {
public:
    virtual ~VizPersistenceProviderType() = default;
    virtual std::optional<std::string> string(const std::string& key) = 0;
    // Stores the value under the key; an absent value removes the key.
    virtual void setValue(const std::optional<sdk::PropertyValue>& value, const std::string& key) = 0;
    virtual bool synchronize() = 0;
};

// The preferences as a back end: the standard domain or a named suite.
class UserDefaultsPersistenceProvider final : public VizPersistenceProviderType {
public:
    explicit UserDefaultsPersistenceProvider(sdk::UserDefaults& defaults) : defaults_(defaults) {}
    static std::shared_ptr<UserDefaultsPersistenceProvider> standard();

    std::optional<std::string> string(const std::string& key) override;
    void setValue(const std::optional<sdk::PropertyValue>& value, const std::string& key) override;
    bool synchronize() override;

private:
    sdk::UserDefaults& defaults_;
};

class VizPersistenceManagerType {
public:
    virtual ~VizPersistenceManagerType() = default;
    virtual std::optional<std::string> string(const std::string& key) const = 0;
    // Writes, then synchronises; the flag reports the synchronise.
    virtual bool setValue(const std::optional<sdk::PropertyValue>& value, const std::string& key) const = 0;
};

// A value type: copies share the back end.
class VizPersistenceManager final : public VizPersistenceManagerType {
public:
    explicit VizPersistenceManager(std::shared_ptr<VizPersistenceProviderType> provider)
        : provider_(std::move(provider)) {}

    std::optional<std::string> string(const std::string& key) const override { return provider_->string(key); }
    bool setValue(const std::optional<sdk::PropertyValue>& value, const std::string& key) const override {
        provider_->setValue(value, key);
        return provider_->synchronize();
    }
    const std::shared_ptr<VizPersistenceProviderType>& provider() const { return provider_; }

private:
    std::shared_ptr<VizPersistenceProviderType> provider_;
};

}  // namespace VizCommon
