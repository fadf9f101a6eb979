// DependencyContainer.cpp — the lazily read scene services, the small providers, the user-action
// receiver configuration and the magazine configuration bridge.
#include <Rovada/DependencyContainer.h>

#include <sdk/foundation/Bundle.h>
#include <sdk/foundation/DateFormatter.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/Locale.h>
#include <sdk/foundation/UserDefaults.h>

#include <Rovada/RovadaAnalytics.h>

#include "Setup/AsciiCase.h"

namespace Rovada {

namespace {
// Gives scenes their services and builds the configurations that the tracking and magazine modules
// start from. The container creates a service on the first request and returns the same one
// afterwards, so a value read while creating it is fixed for that container. The small providers
// hold no values and read RovadaServices at each call, so they keep following its state even when
// the container has cached them. The receiver functions each take one part of the configuration
// from the current state, and configuration() joins them when the tracker is first requested.
std::string bundleVersion(const sdk::Bundle& bundle) {
    if (auto value = bundle.object("CFBundleShortVersionString"); value && value->string()) return *value->string();
    return {};
}
}  // namespace

// An unset brand counts as zodod here. LoadingInteractor asks configuredBrand() directly instead,
// so there an unset brand is not zodod.
RovadaCore::Brand BrandProviding::brand() const {
    return RovadaServices::configuredBrand().value_or(RovadaCore::Brand::zodod);
}

// The three cycle values are read from RovadaServices at each call, so a container that cached
// this object still reports a cycle that was set later.
std::int64_t CycleIntervaling::cycle() const { return RovadaServices::cycle; }
std::optional<sdk::Date> CycleIntervaling::cycleStartDate() const { return RovadaServices::cycleStartDate; }
std::optional<sdk::Date> CycleIntervaling::cycleEndDate() const { return RovadaServices::cycleEndDate; }

// Each call makes a new wrapper, but they all stand for the one main queue, so work sent through
// different wrappers still runs in the order it was queued.
std::shared_ptr<PlatformDispatchQueue> PlatformDispatchQueue::main() {
    return std::make_shared<PlatformDispatchQueue>(sdk::DispatchQueue::main());
}

// Group, quality of service and flags are accepted and ignored: the work is only queued. A caller
// cannot wait on the group for it or count on barrier behaviour.
void PlatformDispatchQueue::async(Group* /*group*/, QoS /*qos*/, Flags /*flags*/, std::function<void()> work) {
    queue_.async(std::move(work));
}

std::string ErrorViewModel::title() const {
    // A failure reason carried by the error itself wins over the general title, whatever the
    // language.
    if (auto reason = error.userInfo.find(std::string(failureReasonKey)); reason != error.userInfo.end()) {
        return reason->second;
    }
    switch (RovadaServices::language) {
        case RovadaCore::Language::brazil: return "Ops, tivemos um problema!";
        case RovadaCore::Language::malaysia: return "Oops, we had a problem!";
        // Every language other than the two above gets the Spanish title, so a newly added
        // language shows Spanish until it has its own case.
        default: return "Ups, tuvimos un problema!";
    }
}

namespace RovadaTransactionalData {

std::optional<sdk::URL> url() {
    const std::string raw(environment::rawValue(RovadaServices::environment));
    // Development has a host of its own shape; the other environments put their raw value into a
    // common pattern. Either one is only the default for the setting read next.
    std::string origin = RovadaServices::environment == RovadaEnvironment::development
                             ? "https://receiver.dev.api.zadovov.com"
                             : "https://receiver-" + raw + ".api.zadovov.com";
    // The main bundle can replace the whole origin through a key made of the prefix and the
    // upper-cased environment name, so each environment has its own setting. A missing, non-text
    // or empty value keeps the default. The path is appended afterwards in both cases, so the
    // setting must hold the origin alone.
    if (auto value = sdk::Bundle::main().object(std::string(originSettingPrefix) + ascii::upper(raw));
        value && value->string() && !value->string()->empty()) {
        origin = *value->string();
    }
    return sdk::URL::fromString(origin + std::string(RovadaCore::TransactionalDataReceiver::path));
}

std::map<std::string, std::string> headers() {
    std::map<std::string, std::string> result;
    // Only production gets the production authorization; the other environments, mock included,
    // share the other one.
    const bool production = RovadaServices::environment == RovadaEnvironment::production;
    result["Authorization"] = RovadaCore::TransactionalDataReceiver::authorizationHeader(production);
    result["Content-Type"] = "application/json";
    result["os"] = "ios";
    result["brand"] = RovadaServices::upperCasedBrand();
    // Two versions travel together: the host app's from the main bundle and this framework's from
    // its module bundle. Either is an empty text when the bundle has no version string.
    result["super-app-version"] = bundleVersion(sdk::Bundle::main());
    result["md-version"] = bundleVersion(sdk::Bundle::forModule("Rovada"));
    return result;
}

std::map<std::string, std::string> defaultParameters() {
    // One instant serves both formatters, so the date and the offset agree even if the clock
    // passes a daylight saving change between the two calls.
    const auto now = sdk::Date::now();
    // Both in en_US_POSIX: in the device's locale the digits (Arabic, Thai) or the calendar could
    // be ones the receiver cannot read.
    sdk::DateFormatter dateFormatter;
    dateFormatter.setLocale(sdk::Locale("en_US_POSIX"));
    dateFormatter.setDateFormat(std::string(dateFormat));
    sdk::DateFormatter offsetFormatter;
    offsetFormatter.setLocale(sdk::Locale("en_US_POSIX"));
    offsetFormatter.setDateFormat(std::string(offsetFormat));
    // Each key is present in every result. Without a stored shop, shopId is sent as an empty text
    // rather than left out, and the cycle number is sent as text.
    return {
        {"sessionId", RovadaServices::sessionId()},
        {"shopId", RovadaServices::properties().shopId().value_or("")},
        {"zkId", RovadaServices::userID},
        {"consultantCycle", std::to_string(RovadaServices::cycle)},
        {"date", dateFormatter.string(now)},
        {"country", RovadaCore::language::countryCode(RovadaServices::language)},
        {"timezoneOffset", offsetFormatter.string(now)},
    };
}

// Reads the URL, headers and parameters at the moment of the call; the result does not follow
// later changes of environment, user or cycle.
RovadaCore::TransactionalDataConfiguration configuration(bool shouldSendTransactionalEvents) {
    return RovadaCore::TransactionalDataConfiguration(url(), headers(), defaultParameters(),
                                                      shouldSendTransactionalEvents);
}

}  // namespace RovadaTransactionalData

template <class T, class Make>
std::shared_ptr<T> DependencyContainer::fill(Slot<T>& slot, Make make) {
    // The makers read the framework's state only, never another service of this container.
    std::lock_guard lock(mutex_);
    // The flag is kept apart from the value because a maker may return null. A null result counts
    // as filled and is returned from then on, without another try. The lock covers the check and
    // the making, so two threads asking at once get the same object from a single make().
    if (!slot.filled) {
        slot.value = make();
        slot.filled = true;
    }
    return slot.value;
}

std::shared_ptr<KeyPathStorage> DependencyContainer::keyPathStorage() {
    return fill(keyPathStorage_, []() -> std::shared_ptr<KeyPathStorage> {
        return std::make_shared<UserDefaultsKeyPathStorage>(RovadaCore::standardUserDefaults());
    });
}

std::shared_ptr<RovadaCore::AnalyticsTracker> DependencyContainer::analyticsTracker() {
    return fill(analyticsTracker_, []() -> std::shared_ptr<RovadaCore::AnalyticsTracker> {
        // The host's tracker is held weakly by RovadaServices. If it is not there at the first
        // request, this container has no analytics tracker for the rest of its life, even when the
        // host sets one later; a new container looks again.
        auto host = RovadaServices::analyticsTracker.get().lock();
        if (!host) return nullptr;
        return std::make_shared<AnalyticsTrackerMiddleware>(std::move(host));
    });
}

std::shared_ptr<RovadaCore::TransactionalDataTrackerProtocol> DependencyContainer::transactionalDataTracker() {
    return fill(transactionalDataTracker_,
                []() -> std::shared_ptr<RovadaCore::TransactionalDataTrackerProtocol> {
                    // Without toggle settings the tracker is still made, but with sending switched
                    // off. The decision is taken once, so flipping the flag later affects only
                    // containers that have not made their tracker yet.
                    const bool send = RovadaSettings::shared().togglesSettings &&
                                      RovadaSettings::shared().togglesSettings->isEnable(
                                          RovadaCore::FeatureToggle::Flag::transactionalData);
                    // The configuration of this moment: every event of this container's tracker
                    // carries its date, offset, consultant, cycle and shop.
                    return RovadaCore::TransactionalDataTrackerFactory::make(RovadaTransactionalData::configuration(send));
                });
}

std::shared_ptr<BrandProvider> DependencyContainer::brandProvider() {
    return fill(brandProvider_,
                []() -> std::shared_ptr<BrandProvider> { return std::make_shared<BrandProviding>(); });
}

std::shared_ptr<UserDataProvider> DependencyContainer::userDataProvider() {
    return fill(userDataProvider_,
                []() -> std::shared_ptr<UserDataProvider> { return std::make_shared<UserDataProviding>(); });
}

std::shared_ptr<URLOpener> DependencyContainer::urlOpener() {
    return fill(urlOpener_,
                []() -> std::shared_ptr<URLOpener> { return std::make_shared<ApplicationURLOpener>(); });
}

// Unlike the providers above, this one is not created here: each container hands out the same
// shared text manager.
std::shared_ptr<TextManager> DependencyContainer::textManager() {
    return fill(textManager_,
                []() -> std::shared_ptr<TextManager> { return RovadaTextManager::shared(); });
}

std::shared_ptr<RovadaCore::KeyValueStorage> DependencyContainer::sharedKeyValueStorage() {
    // Keeps whichever storage RovadaServices held at the first request. A storage set afterwards
    // is not seen by this container.
    return fill(sharedKeyValueStorage_,
                [] { return RovadaServices::sharedKeyValueStorage.get(); });
}

std::shared_ptr<CycleInterval> DependencyContainer::cycleInterval() {
    return fill(cycleInterval_,
                []() -> std::shared_ptr<CycleInterval> { return std::make_shared<CycleIntervaling>(); });
}

std::shared_ptr<RovadaCore::ToggleSettingsProtocol> DependencyContainer::toggleSettings() {
    return fill(toggleSettings_, []() -> std::shared_ptr<RovadaCore::ToggleSettingsProtocol> {
        auto toggles = RovadaSettings::shared().togglesSettings;
        // Guarantees callers a non-null object, which FeatureFlagManagerInteractor::fetchFeatures
        // relies on. The default settings belong to this container only and are not written back
        // to RovadaSettings.
        if (!toggles) toggles = std::make_shared<RovadaCore::ToggleSettings>();
        return toggles;
    });
}

std::shared_ptr<RovadaCore::CacheStorageProtocol> DependencyContainer::cacheStorage() {
    return fill(cacheStorage_, []() -> std::shared_ptr<RovadaCore::CacheStorageProtocol> {
        return std::make_shared<RovadaCore::CacheStorage>(RovadaCore::standardUserDefaults());
    });
}

std::shared_ptr<RovadaCore::PerformanceTracker> DependencyContainer::performanceTracker() {
    return fill(performanceTracker_,
                [] { return RovadaSettings::shared().performanceTracker; });
}

RovadaEnvironment DependencyContainer::environment() {
    std::lock_guard lock(mutex_);
    // Uses its own optional under the same mutex instead of fill(). The first read fixes the
    // environment for this container, while the receiver and magazine functions read
    // RovadaServices::environment each time.
    if (!environment_) environment_ = RovadaSettings::shared().environment;
    return *environment_;
}

Duridi::DuridiEnvironment MagazineConfigurationBridge::environment(RovadaEnvironment environment) {
    switch (environment) {
        case RovadaEnvironment::development: return Duridi::DuridiEnvironment::development;
        case RovadaEnvironment::hml: return Duridi::DuridiEnvironment::homolog;
        // The magazine module is given no separate qa environment, so qa runs against its
        // development one, whereas hml has a counterpart.
        case RovadaEnvironment::qa: return Duridi::DuridiEnvironment::development;
        case RovadaEnvironment::production: return Duridi::DuridiEnvironment::production;
        case RovadaEnvironment::mock: return Duridi::DuridiEnvironment::mock;
    }
    // Reached only by a value outside the enumerators. There is no default case, so a compiler can
    // warn when an enumerator is added without a mapping.
    return Duridi::DuridiEnvironment::production;
}

Duridi::DuridiConfiguration MagazineConfigurationBridge::make(const BrandProvider& brandProvider,
                                                              const UserDataProvider& userDataProvider,
                                                              std::optional<RovadaCore::Brand> target) {
    // An explicit target brand wins over the provider's, though the provider is asked either way
    // because value_or evaluates its argument. Only brand and user id come from the arguments;
    // language, environment, shop and cycle come from the global state at this moment. The
    // arguments are positional, and the cycle's end date goes before its start date.
    return Duridi::DuridiConfiguration(
        RovadaServices::language, target.value_or(brandProvider.brand()), environment(RovadaServices::environment),
        RovadaServices::dimensionsProvider, userDataProvider.userId(),
        RovadaServices::properties().shopId().value_or(""), RovadaServices::cycle, RovadaServices::cycleEndDate,
        RovadaServices::cycleStartDate, std::nullopt, RovadaSettings::shared().consultantUser);
}

}  // namespace Rovada
