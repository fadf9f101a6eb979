// ZVIndicatorsBarShadowTest.cpp — the navigation bar's shadow as the indicators screens appear:
// pushed alone, as the only page and as one of several pages of a paged container.
#include <functional>

#include <gtest/gtest.h>

#include "features/indicators/ZVComparisonViewController.h"
#include "features/indicators/ZVIndicatorsRulesViewController.h"
#include "features/indicators/ZVIndicatorsV2ContainerViewController.h"
#include "features/indicators/ZVSimulatorViewController.h"
#include "platform/uikit/testing/PagedShadowProbe.h"

namespace Zadovov::zv_indicators_bar_shadow_test {
namespace {

struct Screen {
    const char* name;
    std::function<std::shared_ptr<sdk::ViewController>()> make;
    // Whether the screen shows the shadow also as one of several pages.
    bool shadowAmongPages;
};

TEST(ZVIndicatorsScreens, SetTheNavigationBarShadowAsTheyAppear) {
    const Screen screens[] = {
        {"comparison", [] { return std::make_shared<ZVComparisonViewController>(); }, false},
        {"indicators container", [] { return std::make_shared<ZVIndicatorsV2ContainerViewController>(); }, false},
        {"simulator", [] { return std::make_shared<ZVSimulatorViewController>(); }, false},
        // The rules screen sets the bar up with its shadow when its view loads, wherever it stands.
        {"rules", [] { return std::make_shared<ZVIndicatorsRulesViewController>(); }, true},
    };
    for (const auto& screen : screens) {
        for (const auto& c : test::kPagedShadowCases) {
            SCOPED_TRACE(std::string(screen.name) + ", " + c.name);
            const bool expected = c.shadow || screen.shadowAmongPages;
            // The bar starts with the other look, so the screen itself has to set it.
            EXPECT_EQ(test::barShadowOnAppear(screen.make(), c.pages, !expected), expected);
        }
    }
}

}  // namespace
}  // namespace Zadovov::zv_indicators_bar_shadow_test
