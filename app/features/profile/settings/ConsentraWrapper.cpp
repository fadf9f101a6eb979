// ConsentraWrapper.cpp — the deletion framework's environment and record.
#include "features/profile/settings/ConsentraWrapper.h"

#include <Consentra/ConsentraFactory.h>

#include "platform/authentication/session/ZVService.h"
#include "platform/authentication/user/ZVUserBuilders.h"
#include "platform/rest/clients/ZVRestSettings.h"
#include "platform/shell/AppEnvironment.h"
#include "platform/shell/ZVCountryType.h"
#include "platform/shell/ZVProfileType.h"

namespace Zadovov::profile {

// The match is exact and case-sensitive, so "qa" gives nothing. The mock address is read from the
// settings only when a mock run is asked for.
std::optional<Consentra::Environment> ConsentraWrapper::consentraEnvironment(const std::string& property) {
    if (property == "HML") return Consentra::Environment::hml();
    if (property == "QA") return Consentra::Environment::dev();
    if (property == "PRD") return Consentra::Environment::prd();
    if (property == "MOCKS") return Consentra::Environment::mock(ZVRestSettings::infoString(mockURLKey), "");
    return std::nullopt;
}

void ConsentraWrapper::configure() {
    const auto property = infoString(InfoKeys::environment);
    if (!property) return;
    // An unrecognised value skips the call, which leaves the framework's shared configuration as
    // it was.
    if (auto environment = consentraEnvironment(*property)) Consentra::ConsentraConfig::shared().configure(*environment);
}

Consentra::LgpdDataModel ConsentraWrapper::dataModel(const ZVUser& user, const std::string& countryCodeISO) {
    Consentra::LgpdDataModel model;
    model.brand = Consentra::LgpdBrand::zodod;
    model.appId = Consentra::AppId::zadovov;
    // Stays at none when no listed country has the given code, and the record then carries none's
    // raw value. A new country has to be added to the list below to be recognised.
    ZVCountryType country = ZVCountryType::none;
    for (const auto c : {ZVCountryType::argentina, ZVCountryType::chile, ZVCountryType::colombia, ZVCountryType::mexico,
                         ZVCountryType::peru, ZVCountryType::malaysia, ZVCountryType::brazil, ZVCountryType::ecuador})
        if (countryType::code(c) == countryCodeISO) country = c;
    model.country = std::string(countryType::rawValue(country));
    model.userId = std::to_string(user.code);
    // A missing name or address is sent as empty text, so the record is still built.
    model.userFullName = user.name.value_or("");
    model.userEmail = user.mainEmail.value_or("");
    const auto profile = profileType::fromRawValue(user.userProfileString.value_or("")).value_or(ZVProfileType::ZK);
    model.profileType = std::string(profileType::rawValue(profile));
    return model;
}

void ConsentraWrapper::open(const std::shared_ptr<sdk::NavigationController>& from,
                                  const std::shared_ptr<sdk::ViewController>& root) {
    if (!from) return;
    // Read at each opening, so the record follows whoever is stored at that moment.
    const auto user = loadStoredUser();
    if (!user) return;
    auto model = dataModel(*user, ZVService::shared()->countryCodeISO());
    // The factory may give no scene, in which case nothing is shown.
    if (auto scene = Consentra::ConsentraFactory(from, root, model).deleteUserDataSceneFactory()) scene->showScene();
}

}  // namespace Zadovov::profile
