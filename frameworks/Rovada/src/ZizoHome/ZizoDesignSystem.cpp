// ZizoDesignSystem.cpp — the standard dialog's views and taps.
#include "ZizoDesignSystem.h"

#include <sdk/ui/Constraints.h>
#include <sdk/ui/Containers.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Gestures.h>

#include <VizDS/Components.h>
#include <VizDS/VizDS.h>

namespace Rovada {

// Turns the fields set on the dialog controller into its view tree and routes the taps back to the
// actions stored there. loadView reads the title, body, dismissal flag and buttons once, so they
// have to be set before the view loads; a text changed later does not reach the labels. The button
// and backdrop callbacks end in tapPrimary, tapSecondary and tapOutside, which look up the action
// or the flag at the moment of the tap and return whether anything was done. Of the three, only
// tapOutside dismisses the dialog.
void ZizoDialogController::loadView() {
    // A card centred on a dimmed backdrop: the title, the body, then the buttons, stacked.
    auto root = std::make_shared<sdk::View>();
    root->setBackgroundColor(VizDS::VizColors::highEmphasis().withAlphaComponent(VizDS::VizOpacities::mediumLow));
    // The callbacks below live in views that the controller itself holds, so a strong capture
    // would keep the two alive through each other. shared_from_this also needs the controller to
    // be owned by a shared_ptr already, as the builder's make_shared ensures.
    std::weak_ptr<ZizoDialogController> weak = std::static_pointer_cast<ZizoDialogController>(shared_from_this());
    // The dimmed backdrop around the card: a tap on it closes a dismissable dialog only.
    auto backdrop = std::make_shared<sdk::View>();
    backdrop->accessibilityIdentifier = "dialogBackdrop";
    backdrop->addGestureRecognizer(std::make_shared<sdk::TapGestureRecognizer>([weak](sdk::GestureRecognizer&) {
        if (auto self = weak.lock()) self->tapOutside();
    }));
    // Added before the card and as its sibling, so the card lies on top and a tap on the card does
    // not count as a tap on the backdrop.
    root->addSubview(backdrop);
    isModalInPresentation = !isDismissable;
    auto card = std::make_shared<sdk::View>();
    card->setBackgroundColor(VizDS::VizColors::surface());
    card->setCornerRadius(VizDS::VizBorderRadius::medium);
    card->accessibilityIdentifier = "dialogCard";
    root->addSubview(card);
    auto stack = std::make_shared<sdk::StackView>();
    stack->axis = sdk::StackView::Axis::vertical;
    stack->spacing = VizDS::VizSpacing::small;
    card->addSubview(stack);

    auto titleLabel = std::make_shared<sdk::Label>();
    titleLabel->setText(title);
    titleLabel->font = VizDS::VizFonts::font(VizDS::VizFonts::Size::l, VizDS::VizFonts::Weight::semibold);
    titleLabel->textColor = VizDS::VizColors::highEmphasis();
    titleLabel->numberOfLines = 0;
    titleLabel->accessibilityIdentifier = "dialogTitle";
    stack->addArrangedSubview(titleLabel);
    // A view of its own wins over the text: when both are set, the body text is not shown.
    if (bodyView) {
        stack->addArrangedSubview(bodyView);
    } else {
        auto bodyLabel = std::make_shared<sdk::Label>();
        bodyLabel->setText(body);
        bodyLabel->font = VizDS::VizFonts::font(VizDS::VizFonts::Size::m, VizDS::VizFonts::Weight::regular);
        bodyLabel->textColor = VizDS::VizColors::mediumEmphasis();
        bodyLabel->numberOfLines = 0;
        bodyLabel->accessibilityIdentifier = "dialogBody";
        stack->addArrangedSubview(bodyLabel);
    }
    // The loop takes the addresses of the two optionals, so comparing the pointer tells which
    // button it is on. A button that was not configured adds no row, and the primary comes above
    // the secondary.
    for (auto* button : {&primary, &secondary}) {
        if (!*button) continue;
        const bool isPrimary = button == &primary;
        auto control = std::make_shared<VizDS::ui::VizButton>(isPrimary ? VizDS::ui::VizButton::contained : VizDS::VizButton::Style::text,
                                                              VizDS::VizButton::Height::medium, (*button)->theme);
        control->configure((*button)->title);
        control->accessibilityIdentifier = isPrimary ? "dialogPrimaryButton" : "dialogSecondaryButton";
        // Captures which button this is, not its action, so the tap runs whatever action the
        // controller holds at that time.
        control->addAction([weak, isPrimary](sdk::Control&) {
            if (auto self = weak.lock()) isPrimary ? self->tapPrimary() : self->tapSecondary();
        }, sdk::ControlEvent::touchUpInside);
        stack->addArrangedSubview(control);
        control->heightAnchor().constraintEqualToConstant(VizDS::VizButton::height(VizDS::VizButton::Height::medium))->setActive(true);
    }

    backdrop->translatesAutoresizingMaskIntoConstraints = false;
    card->translatesAutoresizingMaskIntoConstraints = false;
    stack->translatesAutoresizingMaskIntoConstraints = false;
    const double inset = VizDS::VizSpacing::standard;
    // A wish, not a demand: the priority below required lets the width cap win on narrow screens.
    // On a root 300 wide the cap is 300 minus two insets, less than 328, so the card shrinks to
    // the cap.
    auto preferredWidth = card->widthAnchor().constraintEqualToConstant(328);
    preferredWidth->priority = sdk::LayoutPriority::defaultHigh;
    // The card gets no height of its own; the stack is pinned to its four edges, so the rows
    // decide how tall it is.
    sdk::Constraint::activate({
        backdrop->topAnchor().constraintEqualTo(root->topAnchor()),
        backdrop->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
        backdrop->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
        backdrop->bottomAnchor().constraintEqualTo(root->bottomAnchor()),
        card->centerXAnchor().constraintEqualTo(root->centerXAnchor()),
        card->centerYAnchor().constraintEqualTo(root->centerYAnchor()),
        preferredWidth,
        card->widthAnchor().constraintLessThanOrEqualTo(root->widthAnchor(), -2 * inset),
        stack->topAnchor().constraintEqualTo(card->topAnchor(), inset),
        stack->leadingAnchor().constraintEqualTo(card->leadingAnchor(), inset),
        stack->trailingAnchor().constraintEqualTo(card->trailingAnchor(), -inset),
        stack->bottomAnchor().constraintEqualTo(card->bottomAnchor(), -inset),
    });
    setView(root);
}

bool ZizoDialogController::tapPrimary() {
    // An empty std::function throws when called, so a button without an action reports false
    // instead.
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
    // Asks the flag again at tap time, since the backdrop's recognizer is attached to every
    // dialog, dismissable or not.
    if (!isDismissable) return false;
    dismiss(true);
    return true;
}

}  // namespace Rovada
