// DuridiConfiguration.cpp — environments, configuration equality and the settings singleton.
#include <Duridi/DuridiConfiguration.h>

#include <array>
#include <cstdio>
#include <random>

namespace Duridi {

namespace environment {
namespace {
// Maps environments to their short texts and back, compares configurations by value, and holds the
// process-wide settings the homes read. Both environment lookups scan one table, so a new
// environment needs a single row and a larger array size. The settings object starts with a fresh
// session identifier and default toggles; setup then fills in the configuration and services,
// which stay empty until it runs.
constexpr std::array<std::pair<DuridiEnvironment, std::string_view>, 4> kRawValues = {{
    {DuridiEnvironment::development, "dev"},
    {DuridiEnvironment::homolog, "hml"},
    {DuridiEnvironment::production, "prd"},
    {DuridiEnvironment::mock, "mock"},
}};
}  // namespace

// An environment with no row in the table reads as "dev".
std::string_view rawValue(DuridiEnvironment environment) {
    for (const auto& [value, raw] : kRawValues) {
        if (value == environment) return raw;
    }
    return "dev";
}

// The match is exact and case-sensitive: "prd" gives production, while "PRD" or an empty text
// gives none.
std::optional<DuridiEnvironment> fromRawValue(std::string_view text) {
    for (const auto& [value, raw] : kRawValues) {
        if (raw == text) return value;
    }
    return std::nullopt;
}
}  // namespace environment

// The provider is asked again on every call, so two calls can differ; without a provider the map
// is empty.
std::map<std::string, std::string> DuridiConfiguration::customDimensions() const {
    return dimensionsProvider ? dimensionsProvider->customDimensions() : std::map<std::string, std::string>{};
}

bool DuridiConfiguration::operator==(const DuridiConfiguration& other) const {
    const auto sameDate = [](const std::optional<sdk::Date>& a, const std::optional<sdk::Date>& b) {
        // With a date missing on either side, the two are equal only when both are missing; this
        // also guards the dereferences below.
        if (!a || !b) return a.has_value() == b.has_value();
        return a->timeIntervalSince1970 == b->timeIntervalSince1970;
    };
    return language == other.language && target == other.target && environment == other.environment &&
           customDimensions() == other.customDimensions() && cycle == other.cycle &&
           sameDate(cycleEndDate, other.cycleEndDate) && consultantUser == other.consultantUser;
}

namespace {
std::string randomUUIDText() {
    std::random_device device;
    std::mt19937_64 generator((static_cast<std::uint64_t>(device()) << 32) ^ device());
    std::array<unsigned char, 16> bytes{};
    for (auto& byte : bytes) byte = static_cast<unsigned char>(generator() & 0xFF);
    // The high four bits become 4, the UUID version for random values: 0xAB turns into 0x4B.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    // The top two bits become 10, the standard UUID variant: 0xFF turns into 0xBF.
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    std::string text;
    // Two hex digits and the terminating zero that snprintf writes.
    char hex[3];
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Hyphens before these bytes give the 8-4-4-4-12 grouping, 36 characters in all.
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        std::snprintf(hex, sizeof hex, "%02X", bytes[i]);
        text += hex;
    }
    return text;
}
}  // namespace

DuridiSettings::DuridiSettings()
    : sessionIdentifier(randomUUIDText()), toggleSettings(std::make_shared<RovadaCore::ToggleSettings>()) {}

// The instance is never deleted, so references to it stay valid while the process shuts down.
DuridiSettings& DuridiSettings::shared() {
    // A function-local static is made exactly once, also when several threads ask together.
    static DuridiSettings* instance = new DuridiSettings();
    return *instance;
}

// Replaces all five values together; a null argument overwrites what was there, including the
// default toggles.
void DuridiSettings::setup(DuridiConfiguration newConfiguration,
                           std::shared_ptr<RovadaCore::AnalyticsTracker> newAnalyticsTracker,
                           std::shared_ptr<RovadaCore::PerformanceTracker> newPerformanceTracker,
                           std::shared_ptr<RovadaCore::KeyValueStorage> newSharedKeyValueStorage,
                           std::shared_ptr<RovadaCore::ToggleSettingsProtocol> newToggleSettings) {
    configuration = std::move(newConfiguration);
    analyticsTracker = std::move(newAnalyticsTracker);
    performanceTracker = std::move(newPerformanceTracker);
    sharedKeyValueStorage = std::move(newSharedKeyValueStorage);
    toggleSettings = std::move(newToggleSettings);
}

// Brings back the state before setup, except that the session identifier stays the same.
void DuridiSettings::resetForTesting() {
    configuration.reset();
    analyticsTracker.reset();
    performanceTracker.reset();
    sharedKeyValueStorage.reset();
    toggleSettings = std::make_shared<RovadaCore::ToggleSettings>();
}

}  // namespace Duridi
