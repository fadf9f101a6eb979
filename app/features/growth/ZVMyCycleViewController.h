// ZVMyCycleViewController.h — one commercial cycle at a glance: a field with the cycle that opens
// a picker of recent cycles, the running period's opening and closing dates, the days left, the
// period's length and a progress bar, all from a settable cycle view model.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include <sdk/ui/Containers.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/TextInput.h>

#include "features/growth/ZVSettableCycleViewModel.h"
#include "platform/uikit/ProgressViews.h"
#include "platform/uikit/ZVViewController.h"

namespace Zadovov {

class ZVMyCycleViewController final : public ZVViewController {
public:
    static constexpr std::string_view kStoryboardName = "MyCycle";
    static constexpr std::string_view screenIdentifier = "myCycle.screen";
    static constexpr std::string_view noDateText = "--/--/----";
    static constexpr double preferredHeight = 210;

    ZVMyCycleViewController();

    std::shared_ptr<sdk::TextField> textFieldCycle;
    std::shared_ptr<sdk::Label> labelCycleStartingDate, labelCycleEndingDate, initialTitleLabel, finalTitleLabel,
        labelCycleDaysToClose, labelCycleCountDays;
    std::shared_ptr<PWXProgressView> viewCycleProgress;
    std::shared_ptr<ZVCycle> cycleSelected;
    std::shared_ptr<sdk::ActivityIndicatorView> activity;
    std::shared_ptr<sdk::PickerView> picker;

    std::optional<std::string> tagType() const override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

    virtual void setupViewModel();
    virtual void setupView();
    virtual void updateCycleInfo();
    virtual void setupPicker();
    virtual void confirmSelection();
    void doneToolBar() { confirmSelection(); }
    void cancelToolBar();

private:
    class Picker;
    std::shared_ptr<ZVSettableCycleViewModel> model() const { return viewModel<ZVSettableCycleViewModel>(); }
    std::shared_ptr<Picker> picker_;
};

}  // namespace Zadovov
