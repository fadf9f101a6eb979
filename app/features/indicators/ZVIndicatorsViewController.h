// ZVIndicatorsViewController.h — the indicators screen of the menu: the cycle on show with arrows
// to the cycles before and after, one row per indicator, and the empty and error states with a
// retry.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <sdk/ui/Label.h>

#include "features/indicators/ZVIndicatorsViewModel.h"
#include "platform/uikit/Buttons.h"
#include "platform/uikit/ZVViewController.h"

namespace Zadovov {

class ZVIndicatorsViewController : public ZVViewController {
public:
    static constexpr std::string_view kStoryboardName = "IndicatorsV2";
    static constexpr std::string_view screenIdentifier = "indicators.screen";
    static constexpr std::string_view cycleIdentifier = "indicators.cycle";
    static constexpr std::string_view previousIdentifier = "indicators.previousCycle";
    static constexpr std::string_view nextIdentifier = "indicators.nextCycle";
    static constexpr std::string_view rowPrefix = "indicators.row.";
    static constexpr std::string_view emptyIdentifier = "indicators.empty";
    static constexpr std::string_view loadingIdentifier = "indicators.loading";
    static constexpr std::string_view errorIdentifier = "indicators.error";
    static constexpr std::string_view retryIdentifier = "indicators.retry";

    // A screen over the given view model, first showing `cycle`; without a view model one over
    // the shared clients and the stored user is made when the view loads.
    void configure(std::shared_ptr<ZVIndicatorsViewModel> viewModel, std::int64_t cycle);
    void viewDidLoad() override;

    // Moves one cycle back or forth (the number's last two digits wrap between 1 and 18) and loads it.
    void showCycle(int step);
    void retry();
    bool isLoading() const { return loading_; }

    // The next cycle number from `cycle`, a six-digit year-and-cycle number or a plain one.
    static std::int64_t steppedCycle(std::int64_t cycle, int step);

private:
    void buildViews();
    void bind();
    void render();
    std::shared_ptr<ZVIndicatorsViewModel> viewModel_;
    std::int64_t cycle_ = 0;
    bool loading_ = false;
    std::shared_ptr<sdk::Label> cycleLabel_, stateLabel_;
    std::shared_ptr<JXButton> retryButton_;
    std::vector<std::shared_ptr<sdk::View>> rows_;
};

// The screen the menu opens for its indicators option.
std::shared_ptr<ZVIndicatorsViewController> makeIndicatorsScreen();

}  // namespace Zadovov
