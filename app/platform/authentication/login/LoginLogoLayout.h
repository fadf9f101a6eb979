// LoginLogoLayout.h — the logo and form constraints the sign-in screens share, and the two
// moves that make room for the keyboard and give the room back; and the room of a field's error.
#pragma once

#include <memory>

#include <sdk/ui/Constraints.h>
#include <sdk/ui/Geometry.h>
#include <sdk/ui/View.h>

#include "platform/uikit/TextFields.h"

namespace Zadovov {

class LoginLogoLayout {
public:
    // The logo's size, its distance from the top and the space between it and the form.
    struct Metrics {
        double width = 0, height = 0, top = 0, bottom = 0;
        bool operator==(const Metrics&) const = default;
    };

    // `resting` without the keyboard, `withKeyboard` while it is shown; the form's bottom then
    // stays `keyboardSpacing` above it.
    LoginLogoLayout(Metrics resting, Metrics withKeyboard, double keyboardSpacing);

    // Makes and activates the five constraints: `root`'s bottom to `formBottom`'s (inset 0), the
    // logo's width and height, its top to `top`'s top, and `formTop`'s top to the logo's bottom.
    void install(sdk::View& root, sdk::View& logo, sdk::View& top, sdk::View& formTop, sdk::View& formBottom);

    std::shared_ptr<sdk::Constraint> bottomConstraint;
    std::shared_ptr<sdk::Constraint> imageWidthConstraint;
    std::shared_ptr<sdk::Constraint> imageHeightConstraint;
    std::shared_ptr<sdk::Constraint> imageTopConstraint;
    std::shared_ptr<sdk::Constraint> imageBottomConstraint;

    bool isKeyboardOnScreen() const { return isKeyboardOnScreen_; }

    // The keyboard comes up: once, until it goes, the form rises above it and the logo takes its
    // smaller size, animated over `duration`, and `view` is laid out again.
    void keyboardWillShow(double keyboardHeight, double duration, const std::weak_ptr<sdk::View>& view);
    // The keyboard goes: everything returns to rest.
    void keyboardWillHide(double duration, const std::weak_ptr<sdk::View>& view);

    // Where the constraints put the logo in a container `width` wide, and the form's top below it.
    sdk::Rect logoFrame(double width) const;
    double formTop() const;

private:
    void apply(const Metrics& metrics, double inset, double duration, const std::weak_ptr<sdk::View>& view);

    Metrics resting_;
    Metrics withKeyboard_;
    double keyboardSpacing_;
    bool isKeyboardOnScreen_ = false;
};

// The room a field's error needs beyond the one line its height holds: a message on the error
// line's two lines is read whole. Nothing without an error.
double errorSecondLineExtra(const TitledTextField& field);

}  // namespace Zadovov
