// ZizoDependencies.h — the scene services the branded home and the post editor take from the
// framework's setup (trackers, toggles, caches, the consultant and her cycle) and their defaults
// over the framework-wide state.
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
#include <Rovada/ContentItem.h>
#include <Rovada/DependencyContainer.h>
#include <Rovada/HomeBanners.h>
#include <Rovada/HomeContent.h>
#include <Rovada/HomeLoading.h>
#include <Rovada/LoadingGate.h>
#include <Rovada/RovadaServices.h>
#include <Rovada/RovadaTaskPerformance.h>
#include <Rovada/ShareableLink.h>
#include <Rovada/UserData.h>

namespace Rovada::zizo {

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
    // The commercial cycle and its dates.
    virtual std::shared_ptr<CycleInterval> cycleInterval() const = 0;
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
    // The cycle values the host configured.
    std::shared_ptr<CycleInterval> cycleInterval() const override;
    void overrideTexts(const std::vector<MyDisclosureText>& texts) override;

private:
    mutable std::shared_ptr<RovadaCore::ToggleSettingsProtocol> toggles_;
    mutable std::shared_ptr<RovadaCore::CacheStorageProtocol> cache_;
    mutable std::shared_ptr<RovadaCore::KeyValueStorage> keyPath_;
};

// A brand's raw value from a host text: upper-cased, `zodod` when nothing matches.
RovadaCore::Brand brandFromHostText(const std::string& text);

}  // namespace Rovada::zizo
