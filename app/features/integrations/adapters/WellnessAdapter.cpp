// WellnessAdapter.cpp — configuring and opening the wellness kit.
#include "features/integrations/adapters/WellnessAdapter.h"

#include <VizCommon/VizCommon.h>

#include "features/integrations/adapters/StoredSession.h"
#include "platform/shell/AppEnvironment.h"
#include "platform/shell/ZVPersistencyCoordinator.h"

namespace Zadovov {

// Opens the wellness kit in two steps: the shared kit configuration is filled from the stored
// user, token, country and build environment, and only then is a screen made. The remote switch
// picks which factory makes it. The menu action does not read that switch again but tells the two
// screens apart by their type.
int wellnessEnvironmentPosition(const std::optional<std::string>& property) {
    if (property == "MOCKS") return 0;
    if (property == "HML") return 1;
    if (property == "QA") return 2;
    return 3;
}

std::optional<Wellness::UserData> WellnessAdapter::makeUserData() {
    const auto user = loadStoredUser();
    // It is all or nothing: a user with a name but no main e-mail gives no user data, and the kit
    // is then configured without any.
    if (!user || !user->name || !user->mainEmail) return std::nullopt;
    return Wellness::UserData{*user->name, *user->mainEmail, std::to_string(user->code)};
}

std::shared_ptr<sdk::ViewController> WellnessAdapter::makeViewController() const {
    const auto userData = makeUserData();
    const auto token = storedToken(persistencyKey::rawValue(ZVPersistencyKey::authorizationToken));
    const auto environment = Wellness::environmentAt(wellnessEnvironmentPosition(infoString(InfoKeys::environment)));
    const auto country = VizCommon::VizCommon(std::make_shared<VizCommon::VizPersistenceManager>(
                                                  VizCommon::UserDefaultsPersistenceProvider::standard()))
                             .country();
    Wellness::WellnessConfig::shared().configure(environment, sessionCountryCode(country), token, std::nullopt,
                                                 Wellness::GraphQLClient::shared(), userData);
    const bool newLayout = zvConfig_->configWrapper().decodableValue<bool>(std::string(newLayoutKey), false);
    // Either factory gets this new navigation controller; for the home, the menu action later puts
    // its own in its place.
    auto navigation = std::make_shared<sdk::NavigationController>();
    if (newLayout) return Wellness::OffersHomeFactory::make(navigation, std::nullopt);
    return Wellness::OffersFactory::make(navigation);
}

void WellnessMenuItemAction::execute(const WellnessAdapter& adapter,
                                     const std::shared_ptr<sdk::NavigationController>& navigationController,
                                     const std::string& title) {
    auto screen = adapter.makeViewController();
    if (!screen) return;
    screen->setTitle(title);
    if (auto home = std::dynamic_pointer_cast<Wellness::OffersHomeViewController>(screen)) {
        if (!navigationController) return;
        // The controller has to be replaced before the coordinator starts, or the home would start
        // on the one made in makeViewController.
        home->setNavigationController(navigationController);
        home->cordinatorStart();
        // Returning here keeps the home from also being pushed below.
        return;
    }
    if (navigationController) navigationController->pushViewController(screen, true);
}

}  // namespace Zadovov
