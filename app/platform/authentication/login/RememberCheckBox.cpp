// RememberCheckBox.cpp — the remember switch's box and check mark.
#include "platform/authentication/login/RememberCheckBox.h"

#include <algorithm>

namespace Zadovov {

RememberCheckBox::RememberCheckBox() : sdk::Button(sdk::Button::Type::custom) {
    box_->borderWidth = borderWidth;
    box_->borderColor = sdk::Color::systemGray();
    box_->cornerRadius = cornerRadius;
    layer()->addSublayer(box_);
    // Ticked also while pressed or while the screen waits for the sign-in.
    const auto mark = sdk::Image::named(checkMarkSymbol);
    for (unsigned state : {unsigned{sdk::selected}, sdk::selected | sdk::highlighted, sdk::selected | sdk::disabled})
        setImage(mark, state);
    setFrame(frame());
}

void RememberCheckBox::setFrame(sdk::Rect frame) {
    sdk::Button::setFrame(frame);
    const double side = std::min(boxSide, std::min(frame.width(), frame.height()));
    box_->setFrame({{(frame.width() - side) / 2, (frame.height() - side) / 2}, {side, side}});
}

}  // namespace Zadovov
