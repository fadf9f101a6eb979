// ZizoDependencies.h — what the branded home and the post editor take from the framework's
// setup: the scene's services (trackers, toggles, caches, the consultant and her cycle), the
// brand-settings loader, the store of the selected brand's configuration, and the framework's
// shared values these screens read.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/foundation/Date.h>
#include <sdk/foundation/Error.h>

#include <RovadaCore/AnalyticEvent.h>
#include <RovadaCore/Brand.h>
#include <RovadaCore/CacheStorage.h>
#include <RovadaCore/KeyValueStorage.h>
#include <RovadaCore/PerformanceTracker.h>
#include <RovadaCore/ToggleSettings.h>
#include <RovadaCore/TransactionalDataTracker.h>

#include <Rovada/BrandSettings.h>
#include <Rovada/ConsultantSettings.h>
#include <Rovada/LoadingGate.h>
#include <Rovada/RovadaServices.h>
#include <Rovada/RovadaTaskPerformance.h>
#include <Rovada/UserData.h>

#include <Rovada/ContentItem.h>
#include <Rovada/HomeBanners.h>
#include <Rovada/HomeContent.h>
#include <Rovada/HomeLoading.h>
#include <Rovada/ShareableLink.h>

namespace Rovada::zizo {

struct CycleInterval {
    std::int64_t cycle = 0;
    std::optional<sdk::Date> startDate;
    std::optional<sdk::Date> endDate;
};

// The cached user environment: the consultant and the language the settings were read for.
struct UserEnvironment {
    std::int64_t zkID = 0;                 // "zkIDKey"
    std::string language;                  // "languageKey", the locale identifier
};
void from_json(const nlohmann::json& json, UserEnvironment& out);
void to_json(nlohmann::json& json, const UserEnvironment& value);

// The scene's services; each scene makes its own. A missing tracker skips its event or trace.
class ZizoDependencies {
public:
    virtual ~ZizoDependencies() = default;
    virtual std::shared_ptr<RovadaCore::AnalyticsTracker> analyticsTracker() const = 0;
    virtual std::shared_ptr<RovadaCore::PerformanceTracker> performanceTracker() const = 0;
    virtual std::shared_ptr<RovadaCore::TransactionalDataTrackerProtocol> transactionalDataTracker() const = 0;
    virtual std::shared_ptr<RovadaCore::ToggleSettingsProtocol> toggleSettings() const = 0;
    virtual std::shared_ptr<RovadaCore::CacheStorageProtocol> cacheStorage() const = 0;
    virtual std::shared_ptr<RovadaCore::KeyValueStorage> keyPathStorage() const = 0;
    virtual std::shared_ptr<RovadaCore::AnalyticsCustomDimensionsProvider> dimensionsProvider() const = 0;
    // The host's brand text.
    virtual std::string brandProvider() const = 0;
    // The consultant's code as decimal text.
    virtual std::string userId() const = 0;
    virtual RovadaEnvironment environment() const = 0;
    virtual CycleInterval cycleInterval() const = 0;
    // Remote texts over the framework's own.
    virtual void overrideTexts(const std::vector<MyDisclosureText>& texts) = 0;
};

// The framework-wide state the default services read; the host and tests set it.
struct ZizoEnvironment {
    static ZizoEnvironment& shared();

    std::shared_ptr<RovadaCore::AnalyticsTracker> analyticsTracker;
    std::shared_ptr<RovadaCore::PerformanceTracker> performanceTracker;
    std::shared_ptr<RovadaCore::TransactionalDataTrackerProtocol> transactionalDataTracker;
    std::shared_ptr<RovadaCore::RovadaRemoteConfig> remoteConfig;
    std::shared_ptr<RovadaCore::AnalyticsCustomDimensionsProvider> dimensionsProvider;
    std::optional<sdk::Date> cycleStartDate;
    std::optional<sdk::Date> cycleEndDate;
    std::map<std::string, std::string> texts;

    void reset() { *this = ZizoEnvironment(); }
};

// The default services: the framework-wide state, the standard preferences.
class DefaultZizoDependencies final : public ZizoDependencies {
public:
    std::shared_ptr<RovadaCore::AnalyticsTracker> analyticsTracker() const override;
    std::shared_ptr<RovadaCore::PerformanceTracker> performanceTracker() const override;
    std::shared_ptr<RovadaCore::TransactionalDataTrackerProtocol> transactionalDataTracker() const override;
    std::shared_ptr<RovadaCore::ToggleSettingsProtocol> toggleSettings() const override;
    std::shared_ptr<RovadaCore::CacheStorageProtocol> cacheStorage() const override;
    std::shared_ptr<RovadaCore::KeyValueStorage> keyPathStorage() const override;
    std::shared_ptr<RovadaCore::AnalyticsCustomDimensionsProvider> dimensionsProvider() const override;
    std::string brandProvider() const override { return RovadaServices::brand; }
    std::string userId() const override { return RovadaServices::userID; }
    RovadaEnvironment environment() const override { return RovadaServices::environment; }
    CycleInterval cycleInterval() const override;
    void overrideTexts(const std::vector<MyDisclosureText>& texts) override;

private:
    mutable std::shared_ptr<RovadaCore::ToggleSettingsProtocol> toggles_;
    mutable std::shared_ptr<RovadaCore::CacheStorageProtocol> cache_;
    mutable std::shared_ptr<RovadaCore::KeyValueStorage> keyPath_;
};

// The brand-settings loader and its cache.
class SettingsInteractorProtocol {
public:
    using LoadCompletion = std::function<void(std::optional<sdk::Error> error)>;
    virtual ~SettingsInteractorProtocol() = default;
    virtual std::shared_ptr<RovadaCore::CacheStorageProtocol> cacheStorage() const = 0;
    virtual std::shared_ptr<RovadaCore::ToggleSettingsProtocol> toggleSettings() const = 0;
    virtual std::string userId() const = 0;
    // Requests the consultant's settings and keeps them; the completion runs once.
    virtual void loadSettings(std::int64_t zkID, LoadCompletion completion) = 0;
    virtual bool cacheIsExpired() const = 0;
    // "md_brand_tabs" as brand tabs; nothing when missing or not of that shape.
    virtual std::optional<std::vector<BrandTheme>> getThemes() const = 0;
};

// Over the scene's services. Without a settings request of its own it keeps what the cache
// holds and completes at once.
class CachedSettingsInteractor final : public SettingsInteractorProtocol {
public:
    explicit CachedSettingsInteractor(std::shared_ptr<ZizoDependencies> dependencies)
        : dependencies_(std::move(dependencies)) {}
    std::shared_ptr<RovadaCore::CacheStorageProtocol> cacheStorage() const override {
        return dependencies_->cacheStorage();
    }
    std::shared_ptr<RovadaCore::ToggleSettingsProtocol> toggleSettings() const override {
        return dependencies_->toggleSettings();
    }
    std::string userId() const override { return dependencies_->userId(); }
    void loadSettings(std::int64_t zkID, LoadCompletion completion) override;
    bool cacheIsExpired() const override;
    std::optional<std::vector<BrandTheme>> getThemes() const override;

private:
    std::shared_ptr<ZizoDependencies> dependencies_;
};

// A brand's raw value from a host text: upper-cased, `zodod` when nothing matches.
RovadaCore::Brand brandFromHostText(const std::string& text);

}  // namespace Rovada::zizo
