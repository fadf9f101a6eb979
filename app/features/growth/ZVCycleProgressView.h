// ZVCycleProgressView.h — a one-column picker over the cycles of a settable cycle view model,
// with done (commit the picked cycle) and cancel (forget it).
#pragma once

#include <memory>

#include <sdk/ui/Containers.h>
#include <sdk/ui/Controls.h>

#include "features/growth/ZVSettableCycleViewModel.h"

namespace Zadovov {

class ZVCycleProgressViewProtocol {
public:
    virtual ~ZVCycleProgressViewProtocol() = default;
    virtual void cycleProgressViewDidOpen() = 0;
    virtual void cycleProgressViewDidClose() = 0;
};

class ZVCycleProgressView final : public sdk::View, public sdk::PickerViewDataSource, public sdk::PickerViewDelegate {
public:
    // The picker's sources are set once the view is owned.
    static std::shared_ptr<ZVCycleProgressView> make();

    std::weak_ptr<sdk::View> viewCycleDateInformation;
    bool isOpen = true;
    std::shared_ptr<ZVCycle> cycleSelected;
    std::weak_ptr<ZVCycleProgressViewProtocol> delegate;
    std::weak_ptr<ZVSettableCycleViewModel> viewModel;
    const std::shared_ptr<sdk::ActivityIndicatorView> activity =
        std::make_shared<sdk::ActivityIndicatorView>(sdk::ActivityIndicatorView::Style::large);
    const std::shared_ptr<sdk::PickerView> picker = std::make_shared<sdk::PickerView>();

    int numberOfComponents(sdk::PickerView&) override { return 1; }
    int numberOfRowsInComponent(sdk::PickerView&, int) override;
    std::optional<std::string> titleForRow(sdk::PickerView&, int row, int component) override;
    void didSelectRow(sdk::PickerView&, int row, int component) override;
    void doneToolBar() { applySelection(); }
    void cancelToolBar() { cycleSelected = nullptr; }
    // The picked cycle becomes the view model's: reported, then set with its calendar asked for.
    void applySelection();

private:
    const std::vector<std::shared_ptr<ZVCycle>>* cycles() const;
};

}  // namespace Zadovov
