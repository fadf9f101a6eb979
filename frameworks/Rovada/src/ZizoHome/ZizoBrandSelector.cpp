// ZizoBrandSelector.cpp — the brand tabs.
#include "ZizoBrandSelector.h"

#include <cctype>

namespace Rovada {
namespace {
// Builds the brand tabs and keeps one of them selected. Each label turns a tap into a flipped
// isSelected flag and a callback; the selector's callback either undoes the flip or tells its own
// listener and then repaints the row through setSelectedBrand. Labels and selectors come from
// their make functions, which create the child views the other methods dereference. The row itself
// is laid out by setTabs.
std::string upper(std::string text) {
    // The cast to unsigned char matters: std::toupper is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    for (auto& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}
}  // namespace

std::shared_ptr<ZizoBrandLabel> ZizoBrandLabel::make(const SelectorModel& model) {
    auto label = std::make_shared<ZizoBrandLabel>();
    // The starting selection depends on the name alone, in whatever letter case: "Zodod" and
    // "ZODOD" both start selected.
    label->isSelected = upper(model.name) == "ZODOD";
    label->brand = RovadaCore::brand::fromRawValue(model.name).value_or(RovadaCore::Brand::zodod);
    label->translatesAutoresizingMaskIntoConstraints = false;
    label->textAlignment = sdk::TextAlignment::center;
    label->isUserInteractionEnabled = true;
    if (auto font = ZizoFonts::selectorText()) label->font = *font;
    label->setText(model.header);
    label->color = sdk::Color::hex(model.color);
    // Both child views must exist before updateUI and setupBottomBorder run below, since those use
    // them without a null check.
    label->bottomBorderView = std::make_shared<sdk::View>();
    label->bottomBorderView->accessibilityIdentifier = "brandTabUnderline";
    label->tapView = std::make_shared<sdk::View>();
    label->tapView->accessibilityIdentifier = "brandTab." + model.name;
    // The label owns tapView, which holds the recognizer and its closure; a strong pointer here
    // would close that loop and keep the label alive for good.
    std::weak_ptr<ZizoBrandLabel> weak = label;
    label->tapView->addGestureRecognizer(std::make_shared<sdk::TapGestureRecognizer>([weak](sdk::GestureRecognizer&) {
        if (auto self = weak.lock()) self->didTap();
    }));
    label->updateUI();
    label->setupBottomBorder();
    return label;
}

void ZizoBrandLabel::setupBottomBorder() {
    addSubview(bottomBorderView);
    addSubview(tapView);
    bottomBorderView->translatesAutoresizingMaskIntoConstraints = false;
    tapView->translatesAutoresizingMaskIntoConstraints = false;
    // The underline's bottom sits 16 below the label and it is 2 thick, so the touch area ends 14
    // below the label. A label 20 high whose safe area starts at its top gets 15 + 20 + 14 = 49
    // points of touch height. The thickness is read once, here.
    sdk::Constraint::activate({
        bottomBorderView->bottomAnchor().constraintEqualTo(bottomAnchor(), 16),
        bottomBorderView->widthAnchor().constraintEqualTo(widthAnchor()),
        bottomBorderView->centerXAnchor().constraintEqualTo(centerXAnchor()),
        bottomBorderView->heightAnchor().constraintEqualToConstant(bottomBorderThickness),
        tapView->topAnchor().constraintEqualTo(safeAreaLayoutGuide()->topAnchor(), -15),
        tapView->bottomAnchor().constraintEqualTo(bottomBorderView->topAnchor()),
        tapView->widthAnchor().constraintEqualTo(bottomBorderView->widthAnchor()),
        tapView->leadingAnchor().constraintEqualTo(leadingAnchor()),
    });
}

// Paints whatever isSelected says; setting the flag alone changes nothing on screen. It also
// switches tapView off for the selected tab, so a second tap on it is ignored.
void ZizoBrandLabel::updateUI() {
    textColor = isSelected ? ZizoColors::darkGray() : ZizoColors::gray();
    bottomBorderView->setBackgroundColor(isSelected ? color : ZizoColors::white());
    tapView->isUserInteractionEnabled = !isSelected;
}

void ZizoBrandLabel::didTap() {
    if (!tapView->isUserInteractionEnabled) return;
    // The flag flips before the callback, so the listener sees the new state. Repainting is left
    // to the listener.
    isSelected = !isSelected;
    if (onSelectionDidChange) onSelectionDidChange(*this);
}

std::shared_ptr<ZizoBrandSelector> ZizoBrandSelector::make() {
    auto selector = std::make_shared<ZizoBrandSelector>();
    selector->stackView_ = std::make_shared<sdk::StackView>();
    selector->stackView_->accessibilityIdentifier = "brandSelectorStack";
    selector->separatorView_ = std::make_shared<sdk::View>();
    selector->separatorView_->setBackgroundColor(ZizoColors::lightGray());
    selector->separatorView_->accessibilityIdentifier = "brandSelectorSeparator";
    return selector;
}

// The list is stored even when it is too short for labels: with one tab, tabs_ holds it, labels_
// gains nothing and the empty row is still laid out.
void ZizoBrandSelector::setTabs(std::vector<SelectorModel> tabs) {
    tabs_ = std::move(tabs);
    if (tabs_->size() >= 2) {
        // shared_from_this needs a selector already owned by a shared_ptr, as make provides. The
        // labels keep only a weak pointer because the selector owns them.
        std::weak_ptr<ZizoBrandSelector> weak = std::static_pointer_cast<ZizoBrandSelector>(shared_from_this());
        for (const auto& tab : *tabs_) {
            auto label = ZizoBrandLabel::make(tab);
            label->onSelectionDidChange = [weak](ZizoBrandLabel& picked) {
                auto self = weak.lock();
                if (!self || !self->isEnabled) {
                    // Undoes the flip made in didTap, for example false to true and back to false.
                    // No colours need restoring, as nothing was repainted yet.
                    picked.isSelected = !picked.isSelected;
                    return;
                }
                // The outside listener runs first, while the tabs still show the old selection;
                // the repaint follows.
                if (self->onSelectionDidChange) self->onSelectionDidChange(picked.brand);
                self->setSelectedBrand(picked.brand);
            };
            labels_.push_back(label);
        }
    }
    setupUI();
}

void ZizoBrandSelector::setupUI() {
    setBackgroundColor(ZizoColors::white());
    // Laid out once: the tabs are given once, after the brand themes are known.
    if (stackView_->superview()) return;
    for (const auto& label : labels_) stackView_->addArrangedSubview(label);
    stackView_->axis = sdk::StackView::Axis::horizontal;
    // Tabs share the width equally, whatever their text: three tabs over 360 points get 120 each.
    stackView_->distribution = sdk::StackView::Distribution::fillEqually;
    stackView_->alignment = sdk::StackView::Alignment::center;
    stackView_->translatesAutoresizingMaskIntoConstraints = false;
    addSubview(stackView_);
    separatorView_->translatesAutoresizingMaskIntoConstraints = false;
    addSubview(separatorView_);
    stackView_->leadingAnchor().constraintEqualTo(leadingAnchor())->setActive(true);
    stackView_->trailingAnchor().constraintEqualTo(trailingAnchor())->setActive(true);
    stackView_->topAnchor().constraintEqualTo(topAnchor())->setActive(true);
    stackView_->heightAnchor().constraintEqualToConstant(48)->setActive(true);
    separatorView_->topAnchor().constraintEqualTo(stackView_->bottomAnchor())->setActive(true);
    separatorView_->leadingAnchor().constraintEqualTo(stackView_->leadingAnchor())->setActive(true);
    separatorView_->trailingAnchor().constraintEqualTo(stackView_->trailingAnchor())->setActive(true);
    separatorView_->heightAnchor().constraintEqualToConstant(1)->setActive(true);
}

// Repaints every label and does not call onSelectionDidChange, so the owner can set the brand from
// code without hearing its own change back.
void ZizoBrandSelector::setSelectedBrand(RovadaCore::Brand brand) {
    const auto wanted = std::string(RovadaCore::brand::rawValue(brand));
    for (const auto& label : labels_) {
        label->isSelected = upper(std::string(RovadaCore::brand::rawValue(label->brand))) == wanted;
        label->updateUI();
    }
}

}  // namespace Rovada
