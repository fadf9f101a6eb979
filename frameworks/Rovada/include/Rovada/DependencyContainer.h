// DependencyContainer.h — the services every scene of the selling framework receives, each taken
// from the framework's process-wide state on its first read (from any thread) and then kept; the one-service
// interfaces scenes name; and the small shared providers and utilities.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <sdk/foundation/Date.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/Error.h>

#include <RovadaCore/AnalyticEvent.h>
#include <RovadaCore/Brand.h>
#include <RovadaCore/CacheStorage.h>
#include <RovadaCore/KeyValueStorage.h>
#include <RovadaCore/PerformanceTracker.h>
#include <RovadaCore/ToggleSettings.h>
#include <RovadaCore/TransactionalDataConfiguration.h>
#include <RovadaCore/TransactionalDataTracker.h>

#include <Duridi/DuridiConfiguration.h>

#include <Rovada/RovadaServices.h>
#include <Rovada/TextManager.h>
#include <Rovada/URLOpener.h>
#include <Rovada/UserData.h>

namespace Rovada {

class BrandProvider {
public:
    virtual ~BrandProvider() = default;
    virtual RovadaCore::Brand brand() const = 0;
};

// The brand whose raw value is RovadaServices::brand upper-cased; zodod for any other text.
// Read afresh every time.
class BrandProviding final : public BrandProvider {
public:
    RovadaCore::Brand brand() const override;
};

class CycleInterval {
public:
    virtual ~CycleInterval() = default;
    virtual std::int64_t cycle() const = 0;
    virtual std::optional<sdk::Date> cycleStartDate() const = 0;
    virtual std::optional<sdk::Date> cycleEndDate() const = 0;
};

// The cycle values of RovadaServices, read afresh every time.
class CycleIntervaling final : public CycleInterval {
public:
    std::int64_t cycle() const override;
    std::optional<sdk::Date> cycleStartDate() const override;
    std::optional<sdk::Date> cycleEndDate() const override;
};

// A queue interactors hop to; the platform's queues conform through PlatformDispatchQueue.
class DispatchQueueProtocol {
public:
    enum class QoS { unspecified, background, utility, defaultQoS, userInitiated, userInteractive };
    struct Flags {
        bool barrier = false;
        bool operator==(const Flags&) const = default;
    };
    struct Group;  // the platform's dispatch group (none is ever passed here)

    virtual ~DispatchQueueProtocol() = default;
    virtual void async(Group* group, QoS qos, Flags flags, std::function<void()> work) = 0;
    // No group, the unspecified quality of service and no flags.
    void async(std::function<void()> work) { async(nullptr, QoS::unspecified, Flags{}, std::move(work)); }
};

class PlatformDispatchQueue final : public DispatchQueueProtocol {
public:
    explicit PlatformDispatchQueue(sdk::DispatchQueue& queue) : queue_(queue) {}
    static std::shared_ptr<PlatformDispatchQueue> main();
    using DispatchQueueProtocol::async;
    void async(Group* group, QoS qos, Flags flags, std::function<void()> work) override;

private:
    sdk::DispatchQueue& queue_;
};

// The heading of the framework's error dialogs: the error's failure reason when it offers one,
// else the market's text.
struct ErrorViewModel {
    // The user-info key of an error's localized failure reason.
    static constexpr std::string_view failureReasonKey = "NSLocalizedFailureReason";

    sdk::Error error;
    std::string title() const;
};

// The framework's user-action receiver: address, headers and default parameters of the moment
// they are read.
namespace RovadaTransactionalData {
// Settings (main bundle, ZV_INFO_<KEY> at run time) replacing the receiver's origin of one
// environment: ROVADA_RECEIVER_ORIGIN_DEV, _HML, _QA, _PRD, _MOCK.
inline constexpr std::string_view originSettingPrefix = "ROVADA_RECEIVER_ORIGIN_";
inline constexpr std::string_view dateFormat = "yyyy-MM-dd'T'HH:mm:ssZ";
inline constexpr std::string_view offsetFormat = "xxx";
std::optional<sdk::URL> url();
// Authorization, always: "Bearer " and the receiver's token of the environment (the main bundle's
// setting, else the one RovadaCore ships; "Bearer " alone when neither is set), then Content-Type,
// os, brand, super-app-version, md-version.
std::map<std::string, std::string> headers();
// sessionId, shopId, zkId, consultantCycle, date, country, timezoneOffset — as of now; the date
// is written with fixed (POSIX) digits in the device's zone.
std::map<std::string, std::string> defaultParameters();
// The three values and the switch given.
RovadaCore::TransactionalDataConfiguration configuration(bool shouldSendTransactionalEvents);
}  // namespace RovadaTransactionalData

struct HasKeyPathStorage { virtual ~HasKeyPathStorage() = default; virtual std::shared_ptr<KeyPathStorage> keyPathStorage() = 0; };
struct HasAnalyticsTracker { virtual ~HasAnalyticsTracker() = default; virtual std::shared_ptr<RovadaCore::AnalyticsTracker> analyticsTracker() = 0; };
struct HasTransactionalDataTracker { virtual ~HasTransactionalDataTracker() = default; virtual std::shared_ptr<RovadaCore::TransactionalDataTrackerProtocol> transactionalDataTracker() = 0; };
struct HasBrandProvider { virtual ~HasBrandProvider() = default; virtual std::shared_ptr<BrandProvider> brandProvider() = 0; };
struct HasUserDataProvider { virtual ~HasUserDataProvider() = default; virtual std::shared_ptr<UserDataProvider> userDataProvider() = 0; };
struct HasURLOpener { virtual ~HasURLOpener() = default; virtual std::shared_ptr<URLOpener> urlOpener() = 0; };
struct HasTextManager { virtual ~HasTextManager() = default; virtual std::shared_ptr<TextManager> textManager() = 0; };
struct HasSharedKeyValueStorage { virtual ~HasSharedKeyValueStorage() = default; virtual std::shared_ptr<RovadaCore::KeyValueStorage> sharedKeyValueStorage() = 0; };
struct HasCycleInterval { virtual ~HasCycleInterval() = default; virtual std::shared_ptr<CycleInterval> cycleInterval() = 0; };
struct HasToggleSettings { virtual ~HasToggleSettings() = default; virtual std::shared_ptr<RovadaCore::ToggleSettingsProtocol> toggleSettings() = 0; };
struct HasCacheStorage { virtual ~HasCacheStorage() = default; virtual std::shared_ptr<RovadaCore::CacheStorageProtocol> cacheStorage() = 0; };
struct HasPerformanceTracker { virtual ~HasPerformanceTracker() = default; virtual std::shared_ptr<RovadaCore::PerformanceTracker> performanceTracker() = 0; };
struct HasRovadaEnvironment { virtual ~HasRovadaEnvironment() = default; virtual RovadaEnvironment environment() = 0; };

// Each service is filled once, on its first read, under the container's lock: scenes read it on
// the main thread and their loads on workers.
class DependencyContainer final : public HasKeyPathStorage,
                                  public HasAnalyticsTracker,
                                  public HasTransactionalDataTracker,
                                  public HasBrandProvider,
                                  public HasUserDataProvider,
                                  public HasURLOpener,
                                  public HasTextManager,
                                  public HasSharedKeyValueStorage,
                                  public HasCycleInterval,
                                  public HasToggleSettings,
                                  public HasCacheStorage,
                                  public HasPerformanceTracker,
                                  public HasRovadaEnvironment {
public:
    // The standard preferences as the flag store.
    std::shared_ptr<KeyPathStorage> keyPathStorage() override;
    // A middleware over the host's tracker when one is set at the first read; else nothing.
    std::shared_ptr<RovadaCore::AnalyticsTracker> analyticsTracker() override;
    // Sends with the switch "md_transactional_data" as asked at the first read.
    std::shared_ptr<RovadaCore::TransactionalDataTrackerProtocol> transactionalDataTracker() override;
    std::shared_ptr<BrandProvider> brandProvider() override;
    std::shared_ptr<UserDataProvider> userDataProvider() override;
    // The platform's URL opener.
    std::shared_ptr<URLOpener> urlOpener() override;
    std::shared_ptr<TextManager> textManager() override;
    std::shared_ptr<RovadaCore::KeyValueStorage> sharedKeyValueStorage() override;
    std::shared_ptr<CycleInterval> cycleInterval() override;
    std::shared_ptr<RovadaCore::ToggleSettingsProtocol> toggleSettings() override;
    // Over the standard preferences (keys prefixed "rovada_storage_").
    std::shared_ptr<RovadaCore::CacheStorageProtocol> cacheStorage() override;
    std::shared_ptr<RovadaCore::PerformanceTracker> performanceTracker() override;
    RovadaEnvironment environment() override;

private:
    template <class T>
    struct Slot {
        bool filled = false;
        std::shared_ptr<T> value;
    };
    template <class T, class Make>
    std::shared_ptr<T> fill(Slot<T>& slot, Make make);

    std::mutex mutex_;
    Slot<KeyPathStorage> keyPathStorage_;
    Slot<RovadaCore::AnalyticsTracker> analyticsTracker_;
    Slot<RovadaCore::TransactionalDataTrackerProtocol> transactionalDataTracker_;
    Slot<BrandProvider> brandProvider_;
    Slot<UserDataProvider> userDataProvider_;
    Slot<URLOpener> urlOpener_;
    Slot<TextManager> textManager_;
    Slot<RovadaCore::KeyValueStorage> sharedKeyValueStorage_;
    Slot<CycleInterval> cycleInterval_;
    Slot<RovadaCore::ToggleSettingsProtocol> toggleSettings_;
    Slot<RovadaCore::CacheStorageProtocol> cacheStorage_;
    Slot<RovadaCore::PerformanceTracker> performanceTracker_;
    std::optional<RovadaEnvironment> environment_;
};

// The magazine framework's configuration of the consultant, from the framework's state. Without
// the host's dimensions provider the configuration carries none (the magazine screens then send
// their events without custom dimensions).
struct MagazineConfigurationBridge {
    template <class Dependencies>
    static Duridi::DuridiConfiguration configuration(Dependencies& dependencies,
                                                     std::optional<RovadaCore::Brand> target) {
        return make(*dependencies.brandProvider(), *dependencies.userDataProvider(), target);
    }
    static Duridi::DuridiConfiguration make(const BrandProvider& brandProvider, const UserDataProvider& userDataProvider,
                                            std::optional<RovadaCore::Brand> target);
    static Duridi::DuridiEnvironment environment(RovadaEnvironment environment);
};

}  // namespace Rovada
