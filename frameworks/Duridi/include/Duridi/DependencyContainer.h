// DependencyContainer.h — the services of one scene. Each is built on its first read from what
// the settings hold then, and kept for the container's life; the configuration alone is read
// afresh on every access. Consumers see the container through the one-service interfaces.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include <RovadaCore/AnalyticEvent.h>
#include <RovadaCore/CacheStorage.h>
#include <RovadaCore/KeyValueStorage.h>
#include <RovadaCore/PerformanceTracker.h>
#include <RovadaCore/SharingPreference.h>
#include <RovadaCore/ToggleSettings.h>
#include <RovadaCore/TransactionalDataConfiguration.h>
#include <RovadaCore/TransactionalDataTracker.h>

#include <Duridi/DuridiConfiguration.h>

namespace Duridi {

// The magazine framework's user-action receiver, headers and default parameters, computed from
// the settings' configuration each time they are read. A container reads them once, when it
// builds its user-action tracker.
namespace MagazineTransactionalData {
// Settings (main bundle, ZV_INFO_<KEY> at run time) replacing the receiver's origin of one
// environment: DURIDI_RECEIVER_ORIGIN_DEV, _HML, _PRD, _MOCK.
inline constexpr std::string_view originSettingPrefix = "DURIDI_RECEIVER_ORIGIN_";
std::optional<sdk::URL> url();
// Authorization, always: "Bearer " and the receiver's token of the environment (the main bundle's
// setting, else the one RovadaCore ships; "Bearer " alone when neither is set), then Content-Type,
// os, brand, super-app-version, md-version.
std::map<std::string, std::string> headers();
// sessionId, shopId, zkId, consultantCycle, date, country, timezoneOffset — as of now.
std::map<std::string, std::string> defaultParameters();
// The four values above with the transactional switch on.
RovadaCore::TransactionalDataConfiguration configuration();
}  // namespace MagazineTransactionalData

class ConfigurationManager {
public:
    virtual ~ConfigurationManager() = default;
    virtual void configure() = 0;
};

class DuridiConfigurationManager final : public ConfigurationManager {
public:
    void configure() override {}
};

// The magazine framework's sharing preference, kept as its raw text under a key.
class DuridiSharingPreferenceProvider final : public RovadaCore::SharingPreferenceProvider {
public:
    DuridiSharingPreferenceProvider(std::shared_ptr<RovadaCore::KeyValueStorage> keyValueStorage,
                                    std::string preferenceKey)
        : keyValueStorage(std::move(keyValueStorage)), preferenceKey(std::move(preferenceKey)) {}

    // Nothing stored, or an unknown text, reads as the customer's choice.
    RovadaCore::SharingPreference sharingPreference() const override;
    void setSharingPreference(RovadaCore::SharingPreference preference) override;

    std::shared_ptr<RovadaCore::KeyValueStorage> keyValueStorage;
    std::string preferenceKey;
};

struct HasConfiguration {
    virtual ~HasConfiguration() = default;
    virtual std::optional<DuridiConfiguration> configuration() const = 0;
};
struct HasConfigurationManager {
    virtual ~HasConfigurationManager() = default;
    virtual std::shared_ptr<ConfigurationManager> configurationManager() = 0;
};
struct HasAnalyticsTracker {
    virtual ~HasAnalyticsTracker() = default;
    virtual std::shared_ptr<RovadaCore::AnalyticsTracker> analyticsTracker() = 0;
};
struct HasTransactionalDataTracker {
    virtual ~HasTransactionalDataTracker() = default;
    virtual std::shared_ptr<RovadaCore::TransactionalDataTrackerProtocol> transactionalDataTracker() = 0;
};
struct HasKeyValueStorage {
    virtual ~HasKeyValueStorage() = default;
    virtual std::shared_ptr<RovadaCore::KeyValueStorage> keyValueStorage() = 0;
};
struct HasSharedKeyValueStorage {
    virtual ~HasSharedKeyValueStorage() = default;
    virtual std::shared_ptr<RovadaCore::KeyValueStorage> sharedKeyValueStorage() = 0;
};
struct HasPerformanceTracker {
    virtual ~HasPerformanceTracker() = default;
    virtual std::shared_ptr<RovadaCore::PerformanceTracker> performanceTracker() = 0;
};
struct HasSharingPreferencesProvider {
    virtual ~HasSharingPreferencesProvider() = default;
    virtual std::shared_ptr<RovadaCore::SharingPreferenceProvider> sharingPreferencesProvider() = 0;
};
struct HasToggleSettingsProvider {
    virtual ~HasToggleSettingsProvider() = default;
    virtual std::shared_ptr<RovadaCore::ToggleSettingsProtocol> toggles() = 0;
};
struct HasCacheStorageProvider {
    virtual ~HasCacheStorageProvider() = default;
    virtual std::shared_ptr<RovadaCore::CacheStorageProtocol> storage() = 0;
};

class DependencyContainer final : public HasConfiguration,
                                  public HasConfigurationManager,
                                  public HasAnalyticsTracker,
                                  public HasTransactionalDataTracker,
                                  public HasKeyValueStorage,
                                  public HasSharedKeyValueStorage,
                                  public HasPerformanceTracker,
                                  public HasSharingPreferencesProvider,
                                  public HasToggleSettingsProvider,
                                  public HasCacheStorageProvider {
public:
    static constexpr std::string_view sharingPreferenceKey = "sharingPreferenceKey";

    std::optional<DuridiConfiguration> configuration() const override;
    std::shared_ptr<ConfigurationManager> configurationManager() override;
    std::shared_ptr<RovadaCore::AnalyticsTracker> analyticsTracker() override;
    // Made on first use over the user-action configuration of that moment: every event of this
    // container carries the date, shop and consultant read then.
    std::shared_ptr<RovadaCore::TransactionalDataTrackerProtocol> transactionalDataTracker() override;
    // The standard preferences.
    std::shared_ptr<RovadaCore::KeyValueStorage> keyValueStorage() override;
    // The settings' shared storage, or nothing.
    std::shared_ptr<RovadaCore::KeyValueStorage> sharedKeyValueStorage() override;
    std::shared_ptr<RovadaCore::PerformanceTracker> performanceTracker() override;
    // Over the settings' shared storage, or the standard preferences without one.
    std::shared_ptr<RovadaCore::SharingPreferenceProvider> sharingPreferencesProvider() override;
    std::shared_ptr<RovadaCore::ToggleSettingsProtocol> toggles() override;
    // Over the standard preferences.
    std::shared_ptr<RovadaCore::CacheStorageProtocol> storage() override;

private:
    template <class T>
    struct Slot {
        bool filled = false;
        std::shared_ptr<T> value;
    };
    Slot<ConfigurationManager> configurationManager_;
    Slot<RovadaCore::AnalyticsTracker> analyticsTracker_;
    Slot<RovadaCore::TransactionalDataTrackerProtocol> transactionalDataTracker_;
    Slot<RovadaCore::KeyValueStorage> keyValueStorage_;
    Slot<RovadaCore::KeyValueStorage> sharedKeyValueStorage_;
    Slot<RovadaCore::PerformanceTracker> performanceTracker_;
    Slot<RovadaCore::SharingPreferenceProvider> sharingPreferencesProvider_;
    Slot<RovadaCore::ToggleSettingsProtocol> toggles_;
    Slot<RovadaCore::CacheStorageProtocol> storage_;
};

}  // namespace Duridi
