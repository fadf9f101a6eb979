// TextFields.h — the titled text fields with an error line and an optional show/hide-password
// button (the design-system look and the brand look), and the label whose text can be copied
// with a long press.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/TextInput.h>

namespace Zadovov {

// The shared shape of both fields: title, bordered box with the field, error line, eye button.
class TitledTextField : public sdk::Control {
public:
    // Each colour is read when it is applied, so a design-system colour follows the brand theme
    // of that moment.
    using ColorRole = std::function<sdk::Color()>;
    struct Look {
        ColorRole titleColor, errorColor, borderColor, errorBorderColor, hiddenTextColor;
        sdk::Color shownTextColor;
        bool eyeImageFollowsState = true;
        // Whether only a true `observePassword` sets up password mode (else any assignment does).
        bool passwordModeOnlyWhenObserved = false;
        // Whether the error line and the plain border read their roles anew each time they are
        // updated (else the error line keeps its colour and the border the kept container colour).
        bool recoloursOnUpdate = false;
    };

    std::shared_ptr<sdk::View> textFieldContainerView = std::make_shared<sdk::View>();
    std::shared_ptr<sdk::Label> titleLabel = std::make_shared<sdk::Label>();
    std::shared_ptr<sdk::Label> messageErrorLabel = std::make_shared<sdk::Label>();
    std::shared_ptr<sdk::Button> observePassButton = sdk::Button::make(sdk::Button::Type::custom);
    std::shared_ptr<sdk::Constraint> trailingTextFieldContraint;
    std::optional<bool> isSecureEntry;
    double idealHeightWhenError = 100;
    double idealHeightWithoutError = 80;
    std::shared_ptr<sdk::TextField> textField = std::make_shared<sdk::TextField>();
    std::optional<std::string> error;
    sdk::Color textFieldContainerBorderColor;
    bool applyBorderError = false;

    const std::string& title() const { return title_; }
    void setTitle(std::string title);
    void setKeyboardType(sdk::KeyboardType type) { textField->keyboardType = type; }
    void setDelegate(const std::shared_ptr<sdk::TextFieldDelegate>& delegate) { textField->delegate = delegate; }
    bool observePassword() const { return observePassword_; }
    // Puts the field into password mode: the design-system field on true alone, the brand field
    // on any assignment.
    void setObservePassword(bool value);
    void updateErrorText();
    void updateBorderColor();
    void setSecureEntry();
    void didTouchObservePassButton();

protected:
    explicit TitledTextField(Look look);
    // Lays out the title, the box, the field and the error line (needs the shared pointer).
    void layout();
    Look look_;

private:
    std::string title_;
    bool observePassword_ = false;
    bool eyeWired_ = false;
};

class DefaultTextField final : public TitledTextField {
public:
    static std::shared_ptr<DefaultTextField> make();
    DefaultTextField();
};

class JXTextField final : public TitledTextField {
public:
    static std::shared_ptr<JXTextField> make();
    JXTextField();
    // Setting the error or the border flag recolours inside a 0.25-second cross-dissolve.
    void setError(std::optional<std::string> text);
    void setApplyBorderError(bool value);
};

class ZVCopyableLabel final : public sdk::Label {
public:
    // With its long press that shows the copy menu.
    static std::shared_ptr<ZVCopyableLabel> make();
    bool canBecomeFirstResponder() const override { return true; }
    void showMenu();
    void copy();
    bool canPerformCopy() const { return true; }
};

}  // namespace Zadovov
