// ShowcaseMenuItemAction.cpp — starting the showcase from the menu.
#include "features/integrations/showcase/ShowcaseMenuItemAction.h"

#include <VirazEdad/VizSessionManager.h>
#include <VizShowcase/Showcase.h>

#include "features/integrations/showcase/ShowcaseConstants.h"

#include "platform/authentication/session/LoginPersistenceManager.h"
#include "platform/authentication/session/ZVService.h"

namespace Zadovov {

std::string ShowcaseGateway::url(AppEnvironment environment) {
    const char* key = environment == AppEnvironment::qa    ? "SHOWCASE_URL_QA"
                      : environment == AppEnvironment::prd ? "SHOWCASE_URL_PRD"
                                                           : "SHOWCASE_URL_DEV";
    return infoString(key).value_or("") + std::string(path);
}

std::string showcaseLanguageTag(VizCommon::Country country, const std::string& countryCodeISO) {
    using C = VizCommon::Country;
    switch (country) {
        case C::argentina:
        case C::chile:
        case C::colombia:
        case C::mexico:
        case C::peru:
        case C::ecuador: return "es-" + countryCodeISO;
        case C::malaysia: return "en-" + countryCodeISO;
        case C::brazil: return "pt-BR";
        case C::none: break;
    }
    return std::string(ShowcaseConstants::defaultLanguageTag);
}

ShowcaseMenuItemAction::Inputs ShowcaseMenuItemAction::Inputs::live() {
    Inputs inputs;
    inputs.countryCodeISO = [] { return ZVService::shared()->countryCodeISO(); };
    inputs.countryId = [] { return ZVService::shared()->countryId(); };
    inputs.environment = [] { return AppEnvironmentConfig::environment(); };
    inputs.credentialStore = []() -> std::shared_ptr<VizCommon::VizPersistenceManagerType> {
        return std::make_shared<VizCommon::VizPersistenceManager>(
            std::make_shared<ZVSessionStoragePersistenceProvider>(ZVSessionStorage::standard()));
    };
    inputs.sharedStore = []() -> std::shared_ptr<VizCommon::VizPersistenceManagerType> {
        auto group = appGroupPreferences();
        if (!group) return nullptr;
        return std::make_shared<VizCommon::VizPersistenceManager>(std::make_shared<SharedDefaultsPersistenceProvider>(group));
    };
    inputs.networkService = []() -> std::shared_ptr<VirazEdad::NetworkService> {
        return std::make_shared<VirazEdad::RestNetworkService>();
    };
    return inputs;
}

void ShowcaseMenuItemAction::writeSessionValues() {
    const std::string iso = inputs_.countryCodeISO ? inputs_.countryCodeISO() : std::string();
    const auto country = inputs_.countryId ? inputs_.countryId() : VizCommon::Country::none;
    auto& session = VirazEdad::VizSessionManager::shared();
    session.setCountry(iso);
    session.setLanguage(showcaseLanguageTag(country, iso));
    session.setShowcaseBaseURL(ShowcaseGateway::url(inputs_.environment ? inputs_.environment() : AppEnvironment::prd));
}

std::shared_ptr<sdk::ViewController> ShowcaseMenuItemAction::makeShowcaseScreen() {
    writeSessionValues();
    auto credentials = inputs_.credentialStore ? inputs_.credentialStore() : nullptr;
    auto shared = inputs_.sharedStore ? inputs_.sharedStore() : nullptr;
    auto repository = std::make_shared<ShowcaseRepository>(inputs_.networkService ? inputs_.networkService() : nullptr,
                                                           inputs_.credentialStore ? inputs_.credentialStore() : nullptr);
    lastHost_ = ShowcaseHostManager::make(std::move(credentials), std::move(shared), std::move(repository));
    return VizShowcase::Showcase().start(lastHost_);
}

void ShowcaseMenuItemAction::execute(const std::shared_ptr<sdk::NavigationController>& navigationController) {
    if (!navigationController) return writeSessionValues();
    navigationController->pushViewController(makeShowcaseScreen(), true);
}

}  // namespace Zadovov
