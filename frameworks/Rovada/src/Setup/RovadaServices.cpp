// RovadaServices.cpp — environments' raw values, the static state and the shared settings object.
#include <Rovada/RovadaServices.h>

#include <array>
#include <cstdio>
#include <random>
#include <utility>

#include <Rovada/BrandSettings.h>
#include <Rovada/DependencyContainer.h>

#include "Setup/AsciiCase.h"

namespace Rovada {
namespace {
// Keeps the framework's process-wide state and puts it back to its starting values on sign-out.
// The state object is created on first use and is copied or swapped whole under one mutex, while
// the saved and the sharing properties live in separate slots beside it. Changing the user ID
// rebuilds both slots; reset() clears the state, the slots and the video credentials.
// RovadaSettings is a separate shared object with its own reset(), which RovadaServices::reset()
// does not call.
constexpr std::array<std::pair<RovadaEnvironment, std::string_view>, 5> kEnvironments = {{
    {RovadaEnvironment::development, "dev"},
    {RovadaEnvironment::hml, "hml"},
    {RovadaEnvironment::qa, "qa"},
    {RovadaEnvironment::production, "prd"},
    {RovadaEnvironment::mock, "mock"},
}};

std::string randomUUIDText() {
    std::random_device device;
    std::mt19937_64 generator((static_cast<std::uint64_t>(device()) << 32) ^ device());
    std::array<unsigned char, 16> bytes{};
    for (auto& byte : bytes) byte = static_cast<unsigned char>(generator() & 0xFF);
    // These two lines set the version 4 and variant bits of a random UUID: 0xAB at index 6 becomes
    // 0x4B, and 0xFF at index 8 becomes 0xBF.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    std::string text;
    char hex[3];
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Hyphens before bytes 4, 6, 8 and 10 give the 8-4-4-4-12 grouping, 36 characters in all.
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        std::snprintf(hex, sizeof hex, "%02X", bytes[i]);
        text += hex;
    }
    return text;
}

PropertiesMapper freshProperties() {
    DependencyContainer container;
    return PropertiesMapper(nlohmann::json::object(), container.toggleSettings(), container.cacheStorage());
}

std::optional<PropertiesMapper>& propertiesSlot() {
    static std::optional<PropertiesMapper> slot;
    return slot;
}

SharePropertiesMapper& sharingSlot() {
    static SharePropertiesMapper slot;
    return slot;
}
}  // namespace

std::string_view environment::rawValue(RovadaEnvironment environment) {
    for (const auto& [value, raw] : kEnvironments) {
        if (value == environment) return raw;
    }
    return "prd";
}

std::optional<RovadaEnvironment> environment::fromRawValue(std::string_view text) {
    for (const auto& [value, raw] : kEnvironments) {
        if (raw == text) return value;
    }
    return std::nullopt;
}

std::mutex& detail::rovadaStateMutex() {
    static std::mutex mutex;
    return mutex;
}

RovadaState& detail::rovadaState() {
    static RovadaState state;
    return state;
}

RovadaState RovadaServices::state() {
    std::lock_guard lock(detail::rovadaStateMutex());
    return detail::rovadaState();
}

std::map<std::string, std::string> RovadaServices::customDimensions() {
    // The provider is held in a local, so the test and the call see the same one; without a
    // provider the result is an empty map.
    const auto provider = dimensionsProvider.get();
    return provider ? provider->customDimensions() : std::map<std::string, std::string>{};
}

std::string RovadaServices::upperCasedBrand() { return ascii::upper(brand.get()); }

// The brand is upper-cased before matching, so the host may write it in any letter case; unknown
// text gives nullopt.
std::optional<RovadaCore::Brand> RovadaServices::configuredBrand() { return RovadaCore::brand::fromRawValue(upperCasedBrand()); }

// Made once and kept for the life of the process; neither setUserID() nor reset() changes it.
const std::string& RovadaServices::sessionId() {
    static const std::string identifier = randomUUIDText();
    return identifier;
}

SharePropertiesMapper& RovadaServices::sharingProperties() { return sharingSlot(); }

// The reference points into the slot, so it must not be kept across reset(), which destroys the
// value; the next call here builds a new one.
PropertiesMapper& RovadaServices::properties() {
    auto& slot = propertiesSlot();
    if (!slot) slot = freshProperties();
    return *slot;
}

void RovadaServices::setProperties(PropertiesMapper properties) { propertiesSlot() = std::move(properties); }

void RovadaServices::setInitialProperties(const std::shared_ptr<RovadaAppDelegate>& delegate,
                                          const std::shared_ptr<RovadaAnalyticsTracker>& tracker, std::string brand) {
    appDelegate = delegate;
    analyticsTracker = tracker;
    initialNavigationRequired = false;
    RovadaServices::brand = std::move(brand);
}

void RovadaServices::setUserID(std::string userID) {
    RovadaServices::userID = std::move(userID);
    resetSavedProperties();
}

void RovadaServices::resetSavedProperties() {
    sharingSlot() = SharePropertiesMapper();
    propertiesSlot() = freshProperties();
}

void RovadaServices::reset() {
    // Starts with default values and leaves the swap holding the old state. A destructor that came
    // back into RovadaServices under the lock would wait on the mutex its own thread holds.
    RovadaState initial;
    {
        std::lock_guard lock(detail::rovadaStateMutex());
        std::swap(detail::rovadaState(), initial);
    }  // the values replaced are released outside the lock
    sharingSlot() = SharePropertiesMapper();
    propertiesSlot().reset();
    // Signed out: the video host's credentials go too.
    VideoCredentials::shared().clear();
}

RovadaSettings& RovadaSettings::shared() {
    static RovadaSettings settings;
    return settings;
}

void RovadaSettings::reset() {
    // A fresh object rather than null, so toggles can still be asked after a reset.
    togglesSettings = std::make_shared<RovadaCore::ToggleSettings>();
    environment = RovadaEnvironment::production;
    performanceTracker.reset();
    consultantUser.reset();
}

}  // namespace Rovada
