// RovadaAdapter.cpp — the selling framework's configuration from the stored session.
#include "features/integrations/adapters/RovadaAdapter.h"

#include <charconv>

#include <RovadaCore/KeyValueStorage.h>

#include "features/integrations/adapters/StoredSession.h"
#include "platform/authentication/session/ZVService.h"
#include "platform/shell/ZVProfileType.h"

namespace Zadovov {

// Builds a fresh configuration for the selling framework from the stored user, the stored country,
// the build environment and the remote configuration, then hands it to the maker that returns the
// screen. Two small providers go along in that configuration, one for remote values and one for
// the session's report dimensions. The user is loaded once per configuration and passed on to the
// cycle, profile and consultant readers, so they agree on one consultant. The structure tree joins
// through storedConsultantUser, which calls commercialStructureTree with that same user.
std::optional<std::string> RovadaRemoteConfigProvider::getValue(std::string_view key) const {
    return configWrapperType->stringValue(std::string(key), "");
}

std::optional<bool> RovadaRemoteConfigProvider::getToogle(std::string_view key) const {
    const auto text = configWrapperType->stringValue(std::string(key), "false");
    if (text == "true") return true;
    if (text == "false") return false;
    // Other spellings, such as "TRUE" or "1", end here, so a caller can tell an unreadable value
    // from a switch that is off.
    return std::nullopt;
}

void RovadaRemoteConfigProvider::fetch(std::function<void()> completion) {
    // The error is dropped and the completion runs after a failed fetch too, so its call does not
    // prove that new values arrived.
    configWrapperType->fetch(std::nullopt, [completion](const std::optional<VizCommon::VizConfigFetchError>&) {
        if (completion) completion();
    });
}

std::map<std::string, std::string> ZVServiceDimensionsProvider::customDimensions() const {
    return ZVService::shared()->userParameters();
}

RovadaCore::Language sellingLanguage(ZVCountryType country) {
    using L = RovadaCore::Language;
    switch (country) {
        case ZVCountryType::argentina: return L::argentina;
        case ZVCountryType::chile: return L::chile;
        case ZVCountryType::colombia: return L::colombia;
        case ZVCountryType::mexico: return L::mexico;
        case ZVCountryType::peru: return L::peru;
        case ZVCountryType::malaysia: return L::malaysia;
        case ZVCountryType::brazil: return L::brazil;
        case ZVCountryType::ecuador: return L::ecuador;
        // There is no default label, so a compiler can warn when a new country lacks a case; none
        // and out-of-range values share the return below.
        case ZVCountryType::none: break;
    }
    return L::peru;
}

RovadaCore::Language storedSellingLanguage() { return sellingLanguage(countryType::current()); }

Rovada::RovadaEnvironment rovadaEnvironment(AppEnvironment environment) {
    switch (environment) {
        case AppEnvironment::mocks:
        case AppEnvironment::dev: return Rovada::RovadaEnvironment::development;
        case AppEnvironment::qa: return Rovada::RovadaEnvironment::qa;
        case AppEnvironment::prd: break;
    }
    return Rovada::RovadaEnvironment::production;
}

std::vector<RovadaCore::QVCommercialStructure> RovadaAdapter::commercialStructureTree() {
    return commercialStructureTree(loadStoredUser());
}

std::vector<RovadaCore::QVCommercialStructure> RovadaAdapter::commercialStructureTree(const std::optional<ZVUser>& user) {
    // These defaults stay when there is no user or structure, so the tree has one node in every
    // case.
    RovadaCore::QVCommercialStructure node{"", 0, 3};
    if (user && user->structures && !user->structures->empty()) {
        const auto& first = user->structures->front();
        node.name = first.name.value_or("");
        node.code = first.code;
        // The id is text: "2" gives 2 and "+4" gives 4, while "2a" or an empty id falls back to 3.
        if (first.level && first.level->id) node.level = decimalInteger(*first.level->id).value_or(3);
    }
    return {node};
}

Rovada::RovadaConfiguration RovadaAdapter::makeConfiguration() {
    Rovada::RovadaConfiguration configuration;
    configuration.language = storedSellingLanguage();
    configuration.environment = rovadaEnvironment(AppEnvironmentConfig::environment());
    configuration.dimensionsProvider = std::make_shared<ZVServiceDimensionsProvider>();
    configuration.sharedKeyValueStorage = RovadaCore::UserDefaultsKeyValueStorage::standard();
    const auto user = loadStoredUser();
    configuration.cycle = storedCycleNumber(user);
    configuration.cycleEndDate = storedCycleDate(user, false);
    configuration.cycleStartDate = storedCycleDate(user, true);
    if (user) {
        const auto profile = profileType::fromRawValue(user->userProfileString.value_or(""));
        // A text that fromRawValue does not know becomes ZK; without a user, perfil keeps the
        // configuration's own default.
        configuration.perfil = std::string(profileType::rawValue(profile.value_or(ZVProfileType::ZK)));
    }
    configuration.level = "";
    configuration.region = "";
    // This is the same first structure that the tree's node is built from, so both carry the same
    // code.
    configuration.commercialStructureCode =
        user && user->structures && !user->structures->empty() ? user->structures->front().code : 0;
    configuration.remoteConfig = std::make_shared<RovadaRemoteConfigProvider>(VizCommon::VizConfigWrapper::shared());
    configuration.performanceTracker = nullptr;
    configuration.consultantUser = storedConsultantUser(user);
    return configuration;
}

std::shared_ptr<sdk::ViewController> RovadaAdapter::makeViewController() const {
    // Calling an empty std::function would throw, so callers get null here and must check for it.
    if (!makeRovada) return nullptr;
    return makeRovada(makeConfiguration());
}

}  // namespace Zadovov
