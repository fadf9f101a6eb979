// RememberCheckBox.h — the sign-in screens' remember switch: a button whose selected state is the
// switch, drawn as a check box.
#pragma once

#include <memory>

#include <sdk/ui/Controls.h>
#include <sdk/ui/Layer.h>

namespace Zadovov {

class RememberCheckBox : public sdk::Button {
public:
    // The side of the bordered box, centred in the button, and its line.
    static constexpr double boxSide = 22;
    static constexpr double borderWidth = 1.5;
    static constexpr double cornerRadius = 4;
    // The symbol of the check mark, shown in the button's tint while it is selected.
    static constexpr const char* checkMarkSymbol = "checkmark";

    // The box is a layer of the button, so the whole button stays the place to tap.
    RememberCheckBox();
    static std::shared_ptr<RememberCheckBox> make() { return std::make_shared<RememberCheckBox>(); }

    void setFrame(sdk::Rect frame) override;
    const std::shared_ptr<sdk::Layer>& box() const { return box_; }

private:
    std::shared_ptr<sdk::Layer> box_ = sdk::Layer::make();
};

}  // namespace Zadovov
