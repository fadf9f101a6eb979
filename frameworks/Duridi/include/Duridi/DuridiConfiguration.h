// DuridiConfiguration.h — what a host tells the magazine framework about the consultant, and the
// process-wide settings (configuration, trackers, storage, toggles) every scene reads.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <sdk/foundation/Date.h>

#include <RovadaCore/AnalyticEvent.h>
#include <RovadaCore/Brand.h>
#include <RovadaCore/KeyValueStorage.h>
#include <RovadaCore/Language.h>
#include <RovadaCore/PerformanceTracker.h>
#include <RovadaCore/QVConsultantUser.h>
#include <RovadaCore/ToggleSettings.h>

namespace Duridi {

// The back-end environment: "dev", "hml", "prd", "mock".
enum class DuridiEnvironment { development, homolog, production, mock };

namespace environment {
std::string_view rawValue(DuridiEnvironment environment);
// Exact, case-sensitive match of a raw text.
std::optional<DuridiEnvironment> fromRawValue(std::string_view text);
}  // namespace environment

struct DuridiConfiguration {
    DuridiConfiguration(RovadaCore::Language language, RovadaCore::Brand target, DuridiEnvironment environment,
                        std::shared_ptr<const RovadaCore::AnalyticsCustomDimensionsProvider> dimensionsProvider,
                        std::int64_t userId, std::optional<std::string> shopId, std::int64_t cycle,
                        std::optional<sdk::Date> cycleEndDate, std::optional<sdk::Date> cycleStartDate,
                        std::optional<std::int64_t> segmentationLevel,
                        std::optional<RovadaCore::QVConsultantUser> consultantUser)
        : language(language), target(target), environment(environment),
          dimensionsProvider(std::move(dimensionsProvider)), userId(userId), shopId(std::move(shopId)), cycle(cycle),
          cycleEndDate(cycleEndDate), cycleStartDate(cycleStartDate), segmentationLevel(segmentationLevel),
          consultantUser(std::move(consultantUser)) {}

    RovadaCore::Language language;
    RovadaCore::Brand target;
    DuridiEnvironment environment;
    std::shared_ptr<const RovadaCore::AnalyticsCustomDimensionsProvider> dimensionsProvider;
    std::int64_t userId;
    // The one field that changes after creation (filled by the settings fetch).
    std::optional<std::string> shopId;
    std::int64_t cycle;
    std::optional<sdk::Date> cycleEndDate;
    std::optional<sdk::Date> cycleStartDate;
    std::optional<std::int64_t> segmentationLevel;
    std::optional<RovadaCore::QVConsultantUser> consultantUser;

    // The custom dimensions of the provider; empty without one.
    std::map<std::string, std::string> customDimensions() const;

    // Language, brand, environment, the providers' dimensions, cycle, cycle end and consultant.
    // The user, the shop, the segmentation level and the cycle start take no part.
    bool operator==(const DuridiConfiguration& other) const;
};

// The framework's process-wide state. Hosts change it only through the public entry points;
// the screens of the framework read it.
class DuridiSettings {
public:
    // Made once, on first use, whatever thread asks first; never released.
    static DuridiSettings& shared();

    // An upper-case random UUID text, made once per run.
    std::string sessionIdentifier;
    std::optional<DuridiConfiguration> configuration;
    std::shared_ptr<RovadaCore::AnalyticsTracker> analyticsTracker;
    std::shared_ptr<RovadaCore::PerformanceTracker> performanceTracker;
    std::shared_ptr<RovadaCore::KeyValueStorage> sharedKeyValueStorage;
    std::shared_ptr<RovadaCore::ToggleSettingsProtocol> toggleSettings;

    // Replaces the configuration, both trackers, the shared storage and the toggles (an absent
    // value clears its field); the session identifier stays.
    void setup(DuridiConfiguration configuration, std::shared_ptr<RovadaCore::AnalyticsTracker> analyticsTracker,
               std::shared_ptr<RovadaCore::PerformanceTracker> performanceTracker,
               std::shared_ptr<RovadaCore::KeyValueStorage> sharedKeyValueStorage,
               std::shared_ptr<RovadaCore::ToggleSettingsProtocol> toggleSettings);

    // Puts the fields back as at creation, keeping the session identifier (tests).
    void resetForTesting();

private:
    DuridiSettings();
};

}  // namespace Duridi
