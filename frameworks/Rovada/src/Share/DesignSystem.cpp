// DesignSystem.cpp — the standard dialog's builder and view.
#include "Share/DesignSystem.h"

#include <sdk/ui/Label.h>

namespace Rovada::ds {

using Builder = VizDialogController::Builder;

Builder& Builder::configureTitle(std::string title) {
    title_ = std::move(title);
    return *this;
}
Builder& Builder::configureBody(std::string body) {
    body_ = std::move(body);
    return *this;
}
Builder& Builder::configureIsDismissable(bool isDismissable) {
    isDismissable_ = isDismissable;
    return *this;
}
Builder& Builder::configurePrimaryButtonTitle(std::string title, ButtonTheme, std::function<void()> action) {
    primaryTitle_ = std::move(title);
    primary_ = std::move(action);
    return *this;
}
Builder& Builder::configureSecondaryButtonTitle(std::string title, ButtonTheme, std::function<void()> action) {
    secondaryTitle_ = std::move(title);
    secondary_ = std::move(action);
    return *this;
}

std::shared_ptr<VizDialogController> Builder::build() const {
    std::shared_ptr<VizDialogController> dialog(new VizDialogController());
    dialog->title_ = title_;
    dialog->body_ = body_;
    dialog->primaryTitle_ = primaryTitle_;
    dialog->secondaryTitle_ = secondaryTitle_;
    dialog->isDismissable_ = isDismissable_;
    dialog->primary_ = primary_;
    dialog->secondary_ = secondary_;
    dialog->isModalInPresentation = !isDismissable_;
    return dialog;
}

bool VizDialogController::tapPrimary() {
    if (!primary_) return false;
    auto action = primary_;
    action();
    return true;
}

bool VizDialogController::tapSecondary() {
    if (!secondary_) return false;
    auto action = secondary_;
    action();
    return true;
}

void VizDialogController::loadView() {
    auto root = std::make_shared<sdk::View>();
    auto addLabel = [&](const std::string& text, const char* identifier) {
        auto label = std::make_shared<sdk::Label>();
        label->setText(text);
        label->accessibilityIdentifier = identifier;
        root->addSubview(label);
    };
    addLabel(title_, "dialog_title");
    addLabel(body_, "dialog_body");
    std::weak_ptr<VizDialogController> weak = std::static_pointer_cast<VizDialogController>(shared_from_this());
    auto addButton = [&](const std::string& title, const char* identifier, bool primary) {
        if (title.empty()) return;
        auto button = std::make_shared<sdk::Button>();
        button->setTitle(title);
        button->accessibilityIdentifier = identifier;
        button->addAction(
            [weak, primary](sdk::Control&) {
                if (auto self = weak.lock()) primary ? self->tapPrimary() : self->tapSecondary();
            },
            sdk::ControlEvent::touchUpInside);
        root->addSubview(button);
    };
    addButton(primaryTitle_, "dialog_primary_button", true);
    addButton(secondaryTitle_, "dialog_secondary_button", false);
    setView(root);
}

std::string byLanguage(RovadaCore::Language language, std::string portuguese, std::string english, std::string spanish) {
    if (language == RovadaCore::Language::brazil) return portuguese;
    if (language == RovadaCore::Language::malaysia) return english;
    return spanish;
}

}  // namespace Rovada::ds
