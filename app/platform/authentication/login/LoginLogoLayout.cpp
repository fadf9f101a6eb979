// LoginLogoLayout.cpp — the sign-in screens' logo constraints, their keyboard moves and the room of a field's error.
#include "platform/authentication/login/LoginLogoLayout.h"

#include <algorithm>
#include <cmath>

#include <sdk/ui/TextMeasurement.h>

namespace Zadovov {

// Moves the sign-in logo and form between a resting and a keyboard layout by changing the
// constants of five constraints. install builds them once from the resting metrics; the show and
// hide calls hand a set of metrics to apply, which animates all the constants together. logoFrame
// and formTop read those constants back, so a screen that places its controls by frames follows
// the constraints.
LoginLogoLayout::LoginLogoLayout(Metrics resting, Metrics withKeyboard, double keyboardSpacing)
    : resting_(resting), withKeyboard_(withKeyboard), keyboardSpacing_(keyboardSpacing) {}

void LoginLogoLayout::install(sdk::View& root, sdk::View& logo, sdk::View& top, sdk::View& formTop,
                              sdk::View& formBottom) {
    bottomConstraint = root.bottomAnchor().constraintEqualTo(formBottom.bottomAnchor(), 0);
    imageWidthConstraint = logo.widthAnchor().constraintEqualToConstant(resting_.width);
    imageHeightConstraint = logo.heightAnchor().constraintEqualToConstant(resting_.height);
    imageTopConstraint = logo.topAnchor().constraintEqualTo(top.topAnchor(), resting_.top);
    imageBottomConstraint = formTop.topAnchor().constraintEqualTo(logo.bottomAnchor(), resting_.bottom);
    sdk::Constraint::activate({bottomConstraint, imageWidthConstraint, imageHeightConstraint, imageTopConstraint,
                               imageBottomConstraint});
}

void LoginLogoLayout::keyboardWillShow(double keyboardHeight, double duration, const std::weak_ptr<sdk::View>& view) {
    // A repeated show is dropped, so the first inset stays in force until a hide clears the flag.
    if (isKeyboardOnScreen_) return;
    apply(withKeyboard_, keyboardHeight + keyboardSpacing_, duration, view);
    isKeyboardOnScreen_ = true;
}

void LoginLogoLayout::keyboardWillHide(double duration, const std::weak_ptr<sdk::View>& view) {
    apply(resting_, 0, duration, view);
    isKeyboardOnScreen_ = false;
}

void LoginLogoLayout::apply(const Metrics& metrics, double inset, double duration,
                            const std::weak_ptr<sdk::View>& view) {
    if (!bottomConstraint) return;  // not installed yet
    // The block holds the constraints themselves, so it stays sound whoever outlives whom.
    sdk::View::animate(duration, [view, metrics, inset, bottom = bottomConstraint, width = imageWidthConstraint,
                                  height = imageHeightConstraint, top = imageTopConstraint,
                                  spacing = imageBottomConstraint] {
        bottom->constant = inset;
        width->constant = metrics.width;
        height->constant = metrics.height;
        top->constant = metrics.top;
        spacing->constant = metrics.bottom;
        // Layout runs inside the block so that frames worked out from the new constants change
        // within the animation.
        if (auto v = view.lock()) {
            v->setNeedsLayout();
            v->layoutIfNeeded();
        }
    });
}

sdk::Rect LoginLogoLayout::logoFrame(double width) const {
    const double logoWidth = imageWidthConstraint ? imageWidthConstraint->constant : resting_.width;
    const double logoHeight = imageHeightConstraint ? imageHeightConstraint->constant : resting_.height;
    const double top = imageTopConstraint ? imageTopConstraint->constant : resting_.top;
    // In a container 375 wide a logo 120 wide starts at x = (375 - 120) / 2 = 127.5.
    return {{(width - logoWidth) / 2, top}, {logoWidth, logoHeight}};
}

double LoginLogoLayout::formTop() const {
    // The width only affects x, so 0 will do; a top of 80, a height of 90 and a spacing of 31 give
    // 201.
    const auto logo = logoFrame(0);
    const double spacing = imageBottomConstraint ? imageBottomConstraint->constant : resting_.bottom;
    return logo.origin.y + logo.size.height + spacing;
}

double errorSecondLineExtra(const TitledTextField& field) {
    if (!field.error || field.error->empty()) return 0;
    const auto& label = *field.messageErrorLabel;
    // The floor of 1 keeps the measuring width positive for a field that has no size yet.
    const double width = std::max(1.0, field.frame().width() - 16);
    const double lines = sdk::TextMeasurement::measure(*field.error, label.font, width, label.numberOfLines).height;
    const double oneLine = sdk::TextMeasurement::measure("A", label.font).height;
    // Rounded up so no fraction of a point is cut off: 30.4 for two lines less 15.2 for one gives
    // 16, and a single line gives 0.
    return std::max(0.0, std::ceil(lines - oneLine));
}

}  // namespace Zadovov
