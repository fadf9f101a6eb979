// ZizoDesignSystem.cpp — the standard dialog's views and taps.
#include "ZizoDesignSystem.h"

#include <sdk/ui/Controls.h>

namespace Rovada {

void ZizoDialogController::loadView() {
    auto root = std::make_shared<sdk::View>();
    auto titleLabel = std::make_shared<sdk::Label>();
    titleLabel->setText(title);
    titleLabel->accessibilityIdentifier = "dialogTitle";
    root->addSubview(titleLabel);
    if (bodyView) {
        root->addSubview(bodyView);
    } else {
        auto bodyLabel = std::make_shared<sdk::Label>();
        bodyLabel->setText(body);
        bodyLabel->numberOfLines = 0;
        bodyLabel->accessibilityIdentifier = "dialogBody";
        root->addSubview(bodyLabel);
    }
    std::weak_ptr<ZizoDialogController> weak = std::static_pointer_cast<ZizoDialogController>(shared_from_this());
    for (auto* button : {&primary, &secondary}) {
        if (!*button) continue;
        auto control = sdk::Button::make();
        control->setTitle((*button)->title);
        const bool isPrimary = button == &primary;
        control->accessibilityIdentifier = isPrimary ? "dialogPrimaryButton" : "dialogSecondaryButton";
        control->addAction([weak, isPrimary](sdk::Control&) {
            if (auto self = weak.lock()) isPrimary ? self->tapPrimary() : self->tapSecondary();
        }, sdk::ControlEvent::touchUpInside);
        root->addSubview(control);
    }
    setView(root);
}

bool ZizoDialogController::tapPrimary() {
    if (!primary || !primary->action) return false;
    primary->action();
    return true;
}

bool ZizoDialogController::tapSecondary() {
    if (!secondary || !secondary->action) return false;
    secondary->action();
    return true;
}

bool ZizoDialogController::tapOutside() {
    if (!isDismissable) return false;
    dismiss(true);
    return true;
}

}  // namespace Rovada
