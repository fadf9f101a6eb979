// GrowthPath.h — what the application opens of the growth path: the tab bar of the home, the
// points statement and the benefits, and the home screen on its own.
#pragma once

#include <functional>
#include <memory>

#include <sdk/ui/ViewController.h>

#include <ZKDevelopment/GrowthServices.h>

namespace ZKDevelopment {

struct GrowthPathHomeFactory {
    // The home over the shared growth-plan client and the configured features.
    static std::shared_ptr<sdk::ViewController> make();
    static std::shared_ptr<sdk::ViewController> make(std::shared_ptr<UserGrowthServiceContract> service,
                                                     std::shared_ptr<LevelPointDetailsServiceContract> pointsService);
};

// The compact growth card for embedding in another screen; `onSeePlanClicked` of the returned
// screen (a GrowthPathComponentViewController) is the host's action for opening the plan.
struct GrowthPathComponentFactory {
    static std::shared_ptr<sdk::ViewController> make();
    static std::shared_ptr<sdk::ViewController> make(std::shared_ptr<UserGrowthServiceContract> service,
                                                     std::shared_ptr<LevelPointDetailsServiceContract> pointsService);
    // Sets the host's see-the-plan action on a screen made by make(); false for any other screen.
    static bool setOnSeePlanClicked(const std::shared_ptr<sdk::ViewController>& component,
                                    std::function<void()> action);
};

// Reads the configured features: call it after configuring the framework.
struct GrowthPathTabFactory {
    static std::shared_ptr<sdk::ViewController> make();
};

}  // namespace ZKDevelopment
