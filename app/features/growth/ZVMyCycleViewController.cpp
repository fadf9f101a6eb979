// ZVMyCycleViewController.cpp — the my-cycle screen's views, picker and callbacks.
#include "features/growth/ZVMyCycleViewController.h"

#include <sdk/ui/Navigation.h>
#include <sdk/ui/Toolbar.h>

#include "features/growth/ZVGrowthStyle.h"
#include "platform/uikit/PagedContainer.h"
#include "platform/uikit/Borders.h"
#include "platform/uikit/ViewExtensions.h"

namespace Zadovov {

// Shows one cycle and keeps its labels in step with a view model that answers through callbacks.
// viewDidLoad builds the views, setupViewModel installs the callbacks and asks for the calendar
// and the cycle list, and setupView puts the labels in their empty state and attaches the picker
// to the text field. The nested adapter feeds the picker from the view model's list and notes the
// chosen row in cycleSelected. That choice reaches the view model only when the toolbar's OK runs
// confirmSelection; the new calendar then comes back through updateCycleInfo.
class ZVMyCycleViewController::Picker final : public sdk::PickerViewDataSource, public sdk::PickerViewDelegate {
public:
    explicit Picker(std::weak_ptr<ZVMyCycleViewController> owner) : owner_(std::move(owner)) {}
    int numberOfComponents(sdk::PickerView&) override { return 1; }
    int numberOfRowsInComponent(sdk::PickerView&, int) override {
        auto list = cycles();
        return list ? static_cast<int>(list->size()) : 0;
    }
    // Rows outside the list give no title instead of an out-of-range read: with three cycles, rows
    // 0 to 2 have text, while 3 and -1 return nullopt.
    std::optional<std::string> titleForRow(sdk::PickerView&, int row, int) override {
        auto list = cycles();
        if (!list || row < 0 || row >= static_cast<int>(list->size())) return std::nullopt;
        return (*list)[static_cast<std::size_t>(row)]->formatted();
    }
    // Only remembers the row; nothing is requested until OK. A row outside the list stores null,
    // which confirmSelection treats as no choice.
    void didSelectRow(sdk::PickerView&, int row, int) override {
        auto owner = owner_.lock();
        if (!owner) return;
        auto list = cycles();
        owner->cycleSelected = list && row >= 0 && row < static_cast<int>(list->size()) ? (*list)[static_cast<std::size_t>(row)] : nullptr;
    }

private:
    // Null while the controller is gone, has no model, or the list has not arrived. The pointer
    // borrows the view model's own vector, so callers use it within the same call and must not
    // store it across a reload.
    const std::vector<std::shared_ptr<ZVCycle>>* cycles() const {
        auto owner = owner_.lock();
        auto model = owner ? owner->model() : nullptr;
        return model && model->cycles ? &*model->cycles : nullptr;
    }
    // Weak because the controller owns this adapter through picker_; a strong reference back would
    // keep both alive for good.
    std::weak_ptr<ZVMyCycleViewController> owner_;
};

ZVMyCycleViewController::ZVMyCycleViewController()
    : activity(std::make_shared<sdk::ActivityIndicatorView>(sdk::ActivityIndicatorView::Style::large)),
      picker(std::make_shared<sdk::PickerView>()) {}

std::optional<std::string> ZVMyCycleViewController::tagType() const {
    auto vm = model();
    return vm ? std::optional<std::string>(vm->tagType) : std::nullopt;
}

void ZVMyCycleViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    auto v = view();
    v->accessibilityIdentifier = std::string(screenIdentifier);
    v->setBackgroundColor(sdk::Color::whiteColor());
    // Makes a label, styles it and adds it to the screen's view, so the lines below only assign
    // the result and set its text or alignment.
    auto label = [&](double size, bool bold, const char* color, const char* id) {
        auto l = std::make_shared<sdk::Label>();
        l->font = bold ? sdk::Font::boldSystemFont(size) : sdk::Font::systemFont(size);
        l->textColor = sdk::Color::hex(color);
        l->accessibilityIdentifier = id;
        v->addSubview(l);
        return l;
    };
    textFieldCycle = std::make_shared<sdk::TextField>();
    textFieldCycle->accessibilityIdentifier = "myCycle.cycle";
    textFieldCycle->font = sdk::Font::boldSystemFont(18);
    textFieldCycle->textAlignment = sdk::TextAlignment::center;
    setBorder(*textFieldCycle, 1, sdk::Color::hex("#DDDDDD"), 5);
    v->addSubview(textFieldCycle);
    // The dates below are those of the running period: the subcycle on period when the cycle's
    // calendar names one, else the whole cycle, as the period's length beside them.
    initialTitleLabel = label(12, false, "#777777", "myCycle.openingTitle");
    initialTitleLabel->setText("Inicio del período");
    finalTitleLabel = label(12, false, "#777777", "myCycle.closingTitle");
    finalTitleLabel->setText("Cierre del período");
    finalTitleLabel->textAlignment = sdk::TextAlignment::right;
    labelCycleStartingDate = label(15, true, "#333333", "myCycle.opening");
    labelCycleEndingDate = label(15, true, "#333333", "myCycle.closing");
    labelCycleEndingDate->textAlignment = sdk::TextAlignment::right;
    labelCycleDaysToClose = label(15, true, "#F3971F", "myCycle.daysLeft");
    labelCycleCountDays = label(13, false, "#777777", "myCycle.period");
    labelCycleCountDays->textAlignment = sdk::TextAlignment::right;
    viewCycleProgress = std::make_shared<PWXProgressView>();
    viewCycleProgress->accessibilityIdentifier = "myCycle.progress";
    viewCycleProgress->setBackgroundColor(sdk::Color::hex("#EEEEEE"));
    viewCycleProgress->setStrokeColor(sdk::Color::hex("#F3971F"));
    v->addSubview(viewCycleProgress);
    // Has to follow the creation of the views: setCurrentCycle, called inside, fires
    // onCycleChanged at once, and that callback writes to textFieldCycle without a null test.
    setupViewModel();
    setupView();
}

void ZVMyCycleViewController::viewWillAppear(bool animated) {
    ZVViewController::viewWillAppear(animated);
    setNavigationBarShadowUnlessPaged(*this);
}

void ZVMyCycleViewController::viewDidLayoutSubviews() {
    ZVViewController::viewDidLayoutSubviews();
    // A layout pass may come before viewDidLoad has made the views. The text field stands for all
    // of them, since they are created in the same call.
    if (!textFieldCycle) return;
    const double w = view()->bounds().width();
    const double top = view()->safeAreaInsets().top + 16;
    textFieldCycle->setFrame(sdk::Rect(w / 2 - 80, top, 160, 40));
    // Two columns that meet at the middle, with a margin of 24 on the outer sides. For a width of
    // 320 the left one runs from 24 to 160 and the right one from 160 to 296.
    initialTitleLabel->setFrame(sdk::Rect(24, top + 56, w / 2 - 24, 16));
    finalTitleLabel->setFrame(sdk::Rect(w / 2, top + 56, w / 2 - 24, 16));
    labelCycleStartingDate->setFrame(sdk::Rect(24, top + 74, w / 2 - 24, 20));
    labelCycleEndingDate->setFrame(sdk::Rect(w / 2, top + 74, w / 2 - 24, 20));
    viewCycleProgress->setFrame(sdk::Rect(24, top + 106, w - 48, 8));
    // The last row ends 144 below top, which itself lies 16 under the safe area.
    labelCycleDaysToClose->setFrame(sdk::Rect(24, top + 124, w / 2 - 24, 20));
    labelCycleCountDays->setFrame(sdk::Rect(w / 2, top + 124, w / 2 - 24, 20));
}

void ZVMyCycleViewController::setupViewModel() {
    auto vm = model();
    if (!vm) return;
    // shared_from_this needs the controller to be held by a shared_ptr already. The callbacks
    // capture it weakly because the view model stores them and the controller holds the view
    // model.
    std::weak_ptr<ZVMyCycleViewController> weak = std::static_pointer_cast<ZVMyCycleViewController>(shared_from_this());
    vm->onCycleChanged = [weak](const std::shared_ptr<ZVCycle>& cycle) {
        if (auto self = weak.lock()) self->textFieldCycle->setText(cycle ? cycle->formatted() : std::string());
    };
    vm->onCalendarLoaded = [weak] { if (auto self = weak.lock()) self->updateCycleInfo(); };
    // The error text is ignored; the user sees the placeholder dates instead. They must be
    // unhidden here because setupView hides both labels until some answer arrives.
    vm->onCalendarsError = [weak](const std::optional<std::string>&) {
        auto self = weak.lock();
        if (!self) return;
        for (const auto& label : {self->labelCycleStartingDate, self->labelCycleEndingDate}) {
            label->setHidden(false);
            label->setText(std::string(noDateText));
        }
    };
    vm->onCyclesLoaded = [weak](const std::vector<std::shared_ptr<ZVCycle>>&) {
        if (auto self = weak.lock()) self->picker->reloadAllComponents();
    };
    vm->onCyclesFailed = [](const std::optional<std::string>&) {};
    // Passing the current cycle back to its own setter starts the first load: it reports the cycle
    // to the text field and requests its calendar. It therefore comes after the callbacks are in
    // place.
    vm->setCurrentCycle(vm->currentCycle);
    vm->loadCycles();
}

// The state before any calendar is known: dates hidden, counts empty. updateCycleInfo or the
// calendar error callback shows the dates again.
void ZVMyCycleViewController::setupView() {
    auto vm = model();
    if (vm) setTitle(growthText("my_cycle.title"));
    textFieldCycle->setText(vm && vm->currentCycle ? vm->currentCycle->formatted() : std::string());
    for (const auto& label : {labelCycleStartingDate, labelCycleEndingDate}) {
        label->setHidden(true);
        label->setText("");
    }
    labelCycleDaysToClose->setText("");
    labelCycleCountDays->setText("");
    setupPicker();
}

void ZVMyCycleViewController::setupPicker() {
    std::weak_ptr<ZVMyCycleViewController> weak = std::static_pointer_cast<ZVMyCycleViewController>(shared_from_this());
    // The same adapter serves as data source and delegate, and picker_ keeps it owned by the
    // controller for as long as the picker may ask it for rows.
    picker_ = std::make_shared<Picker>(weak);
    picker->delegate = picker_;
    picker->dataSource = picker_;
    picker->accessibilityIdentifier = "myCycle.picker";
    // As the field's input view the picker takes the place of the keyboard, so it appears when the
    // field gains focus and goes away on resignFirstResponder.
    textFieldCycle->inputView = picker;
    PWXUIToolbarBuilder builder;
    builder.title = growthText("my_cycle.cycles");
    builder.doneActionTitle = "OK";
    builder.doneAction = [weak] { if (auto self = weak.lock()) self->doneToolBar(); };
    builder.cancelAction = [weak] { if (auto self = weak.lock()) self->cancelToolBar(); };
    textFieldCycle->inputAccessoryView = builder.build();
    activity->hidesWhenStopped = true;
    picker->addSubview(activity);
}

// Reads everything afresh from the view model, so it can be called again after each calendar.
// Without a model the texts fall back to empty strings and the bar to 0; a date that cannot be
// read also leaves its label empty.
void ZVMyCycleViewController::updateCycleInfo() {
    auto vm = model();
    labelCycleStartingDate->setHidden(false);
    labelCycleEndingDate->setHidden(false);
    labelCycleEndingDate->setText(vm ? vm->closingDateText().value_or("") : "");
    labelCycleStartingDate->setText(vm ? vm->openingDateText().value_or("") : "");
    labelCycleDaysToClose->setText(vm ? vm->remainingDaysText() : "");
    labelCycleCountDays->setText("Período: " + (vm ? vm->periodLengthText() : ""));
    viewCycleProgress->setProgress(vm ? vm->cycleProgress() : 0);
}

void ZVMyCycleViewController::confirmSelection() {
    textFieldCycle->resignFirstResponder();
    auto vm = model();
    // With no row chosen, OK just closes the picker and sends no request. Otherwise
    // setCurrentCycle updates the field and fetches the calendar for the new cycle.
    if (cycleSelected && vm) vm->setCurrentCycle(cycleSelected);
}

void ZVMyCycleViewController::cancelToolBar() {
    textFieldCycle->resignFirstResponder();
    // Forgetting the choice matters: left in place, a later OK without touching the wheel would
    // apply the row that was cancelled.
    cycleSelected = nullptr;
}

}  // namespace Zadovov
