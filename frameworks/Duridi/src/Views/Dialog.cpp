// Dialog.cpp — the dialog's views and buttons.
#include <Duridi/Dialog.h>

#include <sdk/ui/Label.h>

#include <VizDS/Components.h>

namespace Duridi {

DialogController::DialogController(std::string title, std::string body, Button primary, std::optional<Button> secondary)
    : title_(std::move(title)), body_(std::move(body)), primary_(std::move(primary)), secondary_(std::move(secondary)) {
    modalPresentationStyle = sdk::ModalPresentationStyle::overFullScreen;
}

void DialogController::tapPrimary() {
    if (primary_.action) primary_.action(*this);
}

void DialogController::tapSecondary() {
    if (secondary_ && secondary_->action) secondary_->action(*this);
}

void DialogController::loadView() {
    auto root = std::make_shared<sdk::View>();
    auto title = std::make_shared<sdk::Label>();
    title->setText(title_);
    title->accessibilityIdentifier = "dialog_title";
    root->addSubview(title);
    auto body = std::make_shared<sdk::Label>();
    body->setText(body_);
    body->numberOfLines = 0;
    body->accessibilityIdentifier = "dialog_body";
    root->addSubview(body);
    std::weak_ptr<DialogController> weak = std::static_pointer_cast<DialogController>(shared_from_this());
    auto addButton = [&](const Button& spec, const char* identifier, bool primary) {
        auto button = std::make_shared<VizDS::ui::VizButton>(
            primary ? VizDS::ui::VizButton::contained : VizDS::ui::VizButton::Style::outlined, VizDS::ui::VizButton::Height::medium);
        button->configure(spec.title);
        button->accessibilityIdentifier = identifier;
        button->addAction(
            [weak, primary](sdk::Control&) {
                auto self = weak.lock();
                if (!self) return;
                primary ? self->tapPrimary() : self->tapSecondary();
            },
            sdk::ControlEvent::touchUpInside);
        root->addSubview(button);
    };
    addButton(primary_, "dialog_primary_button", true);
    if (secondary_) addButton(*secondary_, "dialog_secondary_button", false);
    setView(root);
}

}  // namespace Duridi
