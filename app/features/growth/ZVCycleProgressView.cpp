// ZVCycleProgressView.cpp — the cycle picker's rows and its done and cancel.
#include "features/growth/ZVCycleProgressView.h"

namespace Zadovov {

// Feeds a picker from the cycles of a weakly held view model and keeps the picked row aside in
// cycleSelected until done commits it. Cancel only clears that pick. The view is its own data
// source and delegate, which needs shared_from_this, so it must be created through make and not
// wired in a constructor.
std::shared_ptr<ZVCycleProgressView> ZVCycleProgressView::make() {
    auto view = std::make_shared<ZVCycleProgressView>();
    view->picker->dataSource = std::static_pointer_cast<ZVCycleProgressView>(view->shared_from_this());
    view->picker->delegate = std::static_pointer_cast<ZVCycleProgressView>(view->shared_from_this());
    view->addSubview(view->picker);
    return view;
}

// Null covers both a view model that is gone and cycles not yet set. The pointer leads into the
// view model's own vector, so use it at once and don't store it.
const std::vector<std::shared_ptr<ZVCycle>>* ZVCycleProgressView::cycles() const {
    auto model = viewModel.lock();
    return model && model->cycles ? &*model->cycles : nullptr;
}

int ZVCycleProgressView::numberOfRowsInComponent(sdk::PickerView&, int) {
    const auto* list = cycles();
    return list ? static_cast<int>(list->size()) : 0;
}

std::optional<std::string> ZVCycleProgressView::titleForRow(sdk::PickerView&, int row, int) {
    const auto* list = cycles();
    if (!list || row < 0 || row >= static_cast<int>(list->size())) return std::nullopt;
    return (*list)[static_cast<std::size_t>(row)]->formatted();
}

void ZVCycleProgressView::didSelectRow(sdk::PickerView&, int row, int) {
    const auto* list = cycles();
    // An out-of-range row clears the earlier pick, so done then does nothing.
    cycleSelected = list && row >= 0 && row < static_cast<int>(list->size()) ? (*list)[static_cast<std::size_t>(row)] : nullptr;
}

void ZVCycleProgressView::applySelection() {
    auto model = viewModel.lock();
    if (!cycleSelected || !model) return;
    model->currentCycle = cycleSelected;
    // currentCycle is already assigned here, so a callback that reads the view model sees the new
    // cycle.
    if (model->onCycleChanged) model->onCycleChanged(cycleSelected);
    model->setCurrentCycle(cycleSelected);
}

}  // namespace Zadovov
