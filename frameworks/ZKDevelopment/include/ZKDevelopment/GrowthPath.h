// GrowthPath.h — what the application opens of the growth path: the tab bar of the home, the
// points statement and the benefits, and the home screen on its own.
#pragma once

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

// Reads the configured features: call it after configuring the framework.
struct GrowthPathTabFactory {
    static std::shared_ptr<sdk::ViewController> make();
};

}  // namespace ZKDevelopment
