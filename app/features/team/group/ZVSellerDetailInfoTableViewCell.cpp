// ZVSellerDetailInfoTableViewCell.cpp — a seller's detail line and its option buttons.
#include "features/team/group/ZVSellerDetailInfoTableViewCell.h"

namespace Zadovov {

// Shows a title, a subtitle and up to two image buttons at the right edge. setup stores the texts
// and actions but leaves the buttons alone; updateOptions, which setEditing also calls, picks two,
// one or no buttons from the stored optionModel and the editing flag, so one of them has to follow
// setup. The show and hide methods set the container width that layoutSubviews takes away from the
// labels. A press looks its action up in optionModel at that moment, so it follows the latest
// setup.
void ZVSellerDetailInfoTableViewCell::build() {
    // The title label marks the subviews as built, which keeps the button actions from being added
    // a second time.
    if (labelTitle) return;
    auto content = contentView();
    labelTitle = std::make_shared<sdk::Label>();
    labelTitle->font = sdk::Font::boldSystemFont(15);
    content->addSubview(labelTitle);
    labelSubtitle = std::make_shared<sdk::Label>();
    labelSubtitle->font = sdk::Font::systemFont(13);
    content->addSubview(labelSubtitle);
    viewOptionContainer = std::make_shared<sdk::View>();
    content->addSubview(viewOptionContainer);
    viewFirstOption = std::make_shared<sdk::View>();
    viewSecondOption = std::make_shared<sdk::View>();
    viewOptionContainer->addSubview(viewFirstOption);
    viewOptionContainer->addSubview(viewSecondOption);
    buttonFirstOption = sdk::Button::make();
    buttonSecondOption = sdk::Button::make();
    viewFirstOption->addSubview(buttonFirstOption);
    viewSecondOption->addSubview(buttonSecondOption);
    // The cell owns the buttons and they own these closures, so a strong capture would form a
    // cycle. shared_from_this needs a cell held by a shared_ptr, which rules out calling build
    // from the constructor.
    std::weak_ptr<ZVSellerDetailInfoTableViewCell> weak =
        std::static_pointer_cast<ZVSellerDetailInfoTableViewCell>(shared_from_this());
    buttonFirstOption->addAction([weak](sdk::Control&) { if (auto self = weak.lock()) self->buttonFirstOptionPressed(); },
                                 sdk::ControlEvent::touchUpInside);
    buttonSecondOption->addAction([weak](sdk::Control&) { if (auto self = weak.lock()) self->buttonSecondOptionPressed(); },
                                  sdk::ControlEvent::touchUpInside);
}

void ZVSellerDetailInfoTableViewCell::setup(const ZVSellerDetailInfoCellViewModel& model) {
    build();
    labelTitle->setText(model.title);
    labelSubtitle->setText(model.info.value_or(""));
    // Title, info and actions are copied, so the model may go away after this call. The image and
    // the edit action stay empty.
    optionModel = ZVOptionModel{std::nullopt, model.title, model.info, model.actions, std::nullopt};
}

// The second argument is ignored: the buttons appear or vanish at once.
void ZVSellerDetailInfoTableViewCell::setEditing(bool editing, bool) { updateOptions(editing); }

// Does nothing to the buttons before the first setup. With three actions the first two are shown
// and the third is left out; while editing, or with no actions, the container closes.
void ZVSellerDetailInfoTableViewCell::updateOptions(bool editing) {
    build();
    if (!optionModel) return;
    const auto& actions = optionModel->actions;
    if (!editing && actions.size() >= 2) showTwoOptions(actions[0], actions[1]);
    else if (!editing && actions.size() == 1) showOneOption(actions[0]);
    else hideOptions();
}

void ZVSellerDetailInfoTableViewCell::showTwoOptions(const ZVOptionAction& first, const ZVOptionAction& second) {
    // Set before layoutSubviews, which reads it. The direct call applies the frames now instead of
    // at the next layout pass: in a 375 wide row the container starts at 265 and the labels are
    // 233 wide.
    constraintWidthOptionContainer = twoOptionsWidth;
    layoutSubviews();
    viewSecondOption->setHidden(false);
    buttonSecondOption->setImage(second.image);
    buttonSecondOption->setEnabled(second.isEnable);
    viewFirstOption->setHidden(false);
    buttonFirstOption->setImage(first.image);
    buttonFirstOption->setEnabled(first.isEnable);
}

void ZVSellerDetailInfoTableViewCell::showOneOption(const ZVOptionAction& action) {
    // In a 375 wide row the container starts at 315 and the labels get 283. The second slot begins
    // at 55, inside these 60 points, so it has to be hidden as well.
    constraintWidthOptionContainer = oneOptionWidth;
    layoutSubviews();
    viewSecondOption->setHidden(true);
    buttonSecondOption->setImage(std::nullopt);
    viewFirstOption->setHidden(false);
    buttonFirstOption->setImage(action.image);
    buttonFirstOption->setEnabled(action.isEnable);
}

// Gives the container's width back to the labels, 343 in a 375 wide row, and drops both images.
void ZVSellerDetailInfoTableViewCell::hideOptions() {
    constraintWidthOptionContainer = 0;
    layoutSubviews();
    viewSecondOption->setHidden(true);
    buttonSecondOption->setImage(std::nullopt);
    viewFirstOption->setHidden(true);
    buttonFirstOption->setImage(std::nullopt);
}

void ZVSellerDetailInfoTableViewCell::buttonFirstOptionPressed() {
    if (!optionModel || optionModel->actions.empty()) return;
    const auto& action = optionModel->actions[0];
    // The handler may be empty, and then a press has no effect. It receives the action itself, so
    // one function can serve several options.
    if (action.handler) action.handler(action);
}

void ZVSellerDetailInfoTableViewCell::buttonSecondOptionPressed() {
    // The second button maps to index 1, so a single action is not enough here.
    if (!optionModel || optionModel->actions.size() < 2) return;
    const auto& action = optionModel->actions[1];
    if (action.handler) action.handler(action);
}

void ZVSellerDetailInfoTableViewCell::clearTexts() {
    build();
    labelTitle->setText("");
    labelSubtitle->setText("");
}

// Clears the texts only; optionModel stays until the next setup replaces it.
void ZVSellerDetailInfoTableViewCell::prepareForReuse() {
    sdk::TableViewCell::prepareForReuse();
    clearTexts();
}

void ZVSellerDetailInfoTableViewCell::layoutSubviews() {
    sdk::TableViewCell::layoutSubviews();
    build();
    const double width = bounds().width() > 0 ? bounds().width() : 375;
    const double height = bounds().height() > 0 ? bounds().height() : 60;
    // Anchored to the right edge: as the width grows, the container extends to the left and the
    // labels shrink by the same amount.
    viewOptionContainer->setFrame(sdk::Rect(width - constraintWidthOptionContainer, 0, constraintWidthOptionContainer, height));
    viewFirstOption->setFrame(sdk::Rect(0, 0, 55, height));
    viewSecondOption->setFrame(sdk::Rect(55, 0, 55, height));
    // Centred vertically, so a height of 60 puts the 40 point button at 10. Both buttons use the
    // same frame because each is placed within its own slot.
    buttonFirstOption->setFrame(sdk::Rect(8, height / 2 - 20, 40, 40));
    buttonSecondOption->setFrame(sdk::Rect(8, height / 2 - 20, 40, 40));
    labelTitle->setFrame(sdk::Rect(16, 8, width - 32 - constraintWidthOptionContainer, 22));
    labelSubtitle->setFrame(sdk::Rect(16, 32, width - 32 - constraintWidthOptionContainer, 20));
}

}  // namespace Zadovov
