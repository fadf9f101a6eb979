// ErrorView.h — why the keyboard shows no content (the home's four known failures, with their
// texts in Spanish, Portuguese and English), the actions of the error's one button, and the view
// that shows an optional picture, the text and the button.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <sdk/foundation/Error.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Containers.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/Label.h>

#include <RovadaCore/CodeView.h>
#include <RovadaCore/Language.h>

namespace RovadaKeyboard {

enum class ErrorAction { update, tryAgain, settings };
// The button's title in the keyboard's language.
std::string title(ErrorAction action);
std::string title(ErrorAction action, RovadaCore::Language language);

// What an error view shows for a known error.
class ErrorViewModel {
public:
    virtual ~ErrorViewModel() = default;
    virtual std::string errorDescription() const = 0;
    virtual ErrorAction action() const = 0;
    virtual std::optional<std::string> imageName() const = 0;
};

class HomeError final : public ErrorViewModel {
public:
    enum class Case { missingUserInformation, keyboardDisabled, noInternet, keyboardFullAccessNotProvided };
    HomeError(Case value) : case_(value) {}  // NOLINT: implicit by design
    static constexpr Case missingUserInformation = Case::missingUserInformation;
    static constexpr Case keyboardDisabled = Case::keyboardDisabled;
    static constexpr Case noInternet = Case::noInternet;
    static constexpr Case keyboardFullAccessNotProvided = Case::keyboardFullAccessNotProvided;

    Case value() const { return case_; }
    // In the keyboard's language.
    std::string errorDescription() const override;
    std::string errorDescription(RovadaCore::Language language) const;
    ErrorAction action() const override;
    std::optional<std::string> imageName() const override;
    bool operator==(const HomeError&) const = default;

private:
    Case case_;
};

class ErrorViewDelegate {
public:
    virtual ~ErrorViewDelegate() = default;
    virtual void errorViewActionPressed(ErrorAction action) = 0;
};

class ErrorView final : public sdk::View, public RovadaCore::CodeView {
public:
    static constexpr std::string_view actionButtonIdentifier = "keyboard.error.action";
    static constexpr std::string_view textLabelIdentifier = "keyboard.error.text";

    static std::shared_ptr<ErrorView> make();
    ErrorView() = default;

    // A known error: its text, its action, its picture when the bundle has it (else the picture
    // hides and keeps what it showed).
    void setup(const ErrorViewModel& model);
    // Any other error: its localised description and the update action; no picture.
    void setup(const sdk::Error& error);
    // Tells the delegate, while there is one, the current action.
    void actionButtonPressed();

    ErrorAction action() const { return action_; }
    std::weak_ptr<ErrorViewDelegate> delegate;

    const std::shared_ptr<sdk::Label>& textLabel();
    const std::shared_ptr<sdk::Button>& actionButton();
    const std::shared_ptr<sdk::StackView>& stackView();
    const std::shared_ptr<sdk::ImageView>& imageView();

    void buildViewHierarchy() override;
    void setupConstraints() override;
    void setupAdditionalConfiguration() override;

private:
    void setAction(ErrorAction action);
    std::shared_ptr<sdk::Label> textLabel_;
    std::shared_ptr<sdk::Button> actionButton_;
    std::shared_ptr<sdk::StackView> stackView_;
    std::shared_ptr<sdk::ImageView> imageView_;
    ErrorAction action_ = ErrorAction::update;
};

}  // namespace RovadaKeyboard
