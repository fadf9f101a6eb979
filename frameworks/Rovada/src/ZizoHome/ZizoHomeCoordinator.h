// ZizoHomeCoordinator.h — where the branded home leads: the screens of each destination and how
// they are shown, and the factory that assembles the scene.
#pragma once

#include <memory>
#include <string>

#include <sdk/ui/ViewController.h>

#include <Rovada/DependencyContainer.h>

#include "ZizoHomeContracts.h"

namespace Rovada {

// The screens of the destinations, built with the coordinator's dependencies (the magazine
// screens take its trackers and storage, the share screen's options its switches).
class ZizoHomeScreens {
public:
    virtual ~ZizoHomeScreens() = default;
    virtual std::shared_ptr<sdk::ViewController> make(const ZizoHomeGate& gate,
                                                      const std::shared_ptr<DependencyContainer>& dependencies);
};

class ZizoHomeCoordinator final : public ZizoHomeCoordinating {
public:
    ZizoHomeCoordinator(std::shared_ptr<DependencyContainer> dependencies,
                        std::shared_ptr<ZizoHomeScreens> screens = nullptr)
        : dependencies_(std::move(dependencies)),
          screens_(screens ? std::move(screens) : std::make_shared<ZizoHomeScreens>()) {}

    std::shared_ptr<sdk::ViewController> viewController() const override { return viewController_.lock(); }
    void setViewController(const std::shared_ptr<sdk::ViewController>& controller) override { viewController_ = controller; }
    void navigate(const ZizoHomeGate& gate) override;

    // Only web addresses leave the application.
    static bool isOpenableOutside(const std::string& url);

private:
    std::weak_ptr<sdk::ViewController> viewController_;
    std::shared_ptr<DependencyContainer> dependencies_;
    std::shared_ptr<ZizoHomeScreens> screens_;
};

struct ZizoHomeFactory {
    static std::shared_ptr<sdk::ViewController> make(std::int64_t userId,
                                                     std::shared_ptr<DependencyContainer> dependencies = nullptr,
                                                     std::shared_ptr<ZizoHomeWorking> worker = nullptr,
                                                     std::shared_ptr<ZizoHomeScreens> screens = nullptr,
                                                     std::shared_ptr<SettingsInteractorProtocol> settings = nullptr);
    // Makes this home the one the entry point builds when the branded home is on (done once when
    // the framework is loaded; tests that replace it call it again).
    static void registerAsHome();
};

}  // namespace Rovada
