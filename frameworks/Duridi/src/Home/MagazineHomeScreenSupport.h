// MagazineHomeScreenSupport.h — how both magazine homes wire their scene: the parts a test left
// empty become the framework's own, and the presenter, coordinator and screen are joined.
#pragma once

#include <memory>
#include <utility>

#include <RovadaCore/HttpAdapter.h>

#include <Duridi/HomeViewController.h>
#include <Duridi/Settings.h>

namespace Duridi::detail {

// `makeScreen(presenter, service, settings, dependencies)` builds the home's interactor and
// screen; the rest of the scene is the same for both homes.
template <class MakeScreen>
std::shared_ptr<sdk::ViewController> assembleMagazineHome(HomeSceneParts parts, MakeScreen makeScreen) {
    auto dependencies = std::make_shared<DependencyContainer>();
    auto service = parts.service ? parts.service
                                 : std::make_shared<HomeService>(std::make_shared<RovadaCore::HttpAdapter>(
                                       RovadaCore::HttpAdapter::makeDefault()));
    auto shareManager = parts.shareManager ? parts.shareManager : makeMagazineShareManager();
    auto downloadManager = parts.downloadManager ? parts.downloadManager : makeMagazineDownloadManager();
    auto coordinator = std::make_shared<HomeCoordinator>(shareManager, downloadManager, parts.destinations);
    auto presenter = std::make_shared<HomePresenter>(coordinator);
    auto settings = parts.settingsInteractor
                        ? parts.settingsInteractor
                        : SettingsInteractor::make(std::make_shared<SettingsWorker>(
                              std::make_shared<RovadaCore::HttpAdapter>(RovadaCore::HttpAdapter::makeDefault())));
    std::shared_ptr<MagazineHomeScreen> screen = makeScreen(presenter, service, settings, dependencies);
    presenter->view = screen;
    coordinator->setViewController(screen);
    return screen;
}

}  // namespace Duridi::detail
