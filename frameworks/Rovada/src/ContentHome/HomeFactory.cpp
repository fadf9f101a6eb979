// HomeFactory.cpp — the classic home's scene assembly, registered as the entry point's classic
// home when the framework is loaded.
#include <Rovada/HomeScreen.h>

#include <Rovada/RovadaInterface.h>

namespace Rovada {

std::shared_ptr<sdk::ViewController> HomeFactory::make(std::int64_t userId, std::shared_ptr<HomeServicing> service,
                                                       std::shared_ptr<SettingsInteractorProtocol> settings,
                                                       std::shared_ptr<DependencyContainer> dependencies) {
    if (!dependencies) dependencies = std::make_shared<DependencyContainer>();
    if (!service) service = std::make_shared<HomeService>();
    auto coordinator = std::make_shared<HomeCoordinator>(dependencies);
    auto presenter = std::make_shared<HomePresenter>(coordinator);
    auto interactor = std::make_shared<HomeInteractor>(presenter, std::move(service),
                                                       std::make_shared<RovadaHomeConfigurationRepository>(),
                                                       std::move(dependencies), userId, std::move(settings));
    auto screen = std::make_shared<HomeViewController>(interactor);
    presenter->view = std::static_pointer_cast<HomeViewing>(screen);
    coordinator->setViewController(screen);
    return screen;
}

void HomeFactory::registerAsHome() {
    RovadaInterface::setHomeFactory([](std::int64_t userId) { return HomeFactory::make(userId); });
}

namespace {
// The framework's own classic home, in place once the library is loaded.
[[maybe_unused]] const bool registered = [] {
    HomeFactory::registerAsHome();
    return true;
}();
}  // namespace

}  // namespace Rovada
