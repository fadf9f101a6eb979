// ZVChangePassword.h — a signed-in consultant changes her password: the live check of the form
// against the password policy, the proof of the current password, the new one set on the
// gateway, and the screen with its three masked fields.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <sdk/ui/Containers.h>
#include <sdk/ui/Constraints.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/TextInput.h>
#include <sdk/ui/ViewController.h>

#include "platform/authentication/session/ZVService.h"
#include "platform/graphql/clients/GraphQLLoginClients.h"
#include "platform/uikit/Buttons.h"
#include "platform/uikit/ContainerViewController.h"
#include "platform/uikit/TextFields.h"

namespace Zadovov {

enum class ZVPasswordError { currentPasswordError, notEqualError, backendError, withoutRequirementsError };
// "change_password.current_password_error", ...
std::string_view messageKey(ZVPasswordError error);

// At least eight characters of A-Z, a-z, digits and $@!%*?&, with one of each kind.
bool meetsPasswordPolicy(const std::string& password);

class ZVChangePasswordViewModel : public std::enable_shared_from_this<ZVChangePasswordViewModel> {
public:
    explicit ZVChangePasswordViewModel(std::shared_ptr<ZVService> service,
                                       std::shared_ptr<GraphQLPasswordClientProtocol> graphQLProtocol = nullptr);

    std::function<void(bool hidden, ZVPasswordError error)> shoudHidePasswordError;
    std::function<void(bool)> shouldEnableSaveButton;
    std::function<void(bool)> shouldHideLoaderButton;
    std::function<void()> userDidChangePassword;

    void validatePasswords(const std::optional<std::string>& current, const std::optional<std::string>& newPassword,
                           const std::optional<std::string>& confirmation);
    void savePassword(const std::optional<std::string>& current, const std::optional<std::string>& newPassword,
                      const std::optional<std::string>& confirmation);
    void verifyCurrentPassword(std::int64_t userCode, const std::string& password, std::function<void()> success,
                               std::function<void()> failure);
    // A mutation answering false is a failure, as an error is: the back end's message shows under
    // the confirmation and the fields keep their texts. Nothing of the new password is kept.
    void changePassword(const std::string& newPassword);

private:
    void hideError(bool hidden, ZVPasswordError error) {
        if (shoudHidePasswordError) shoudHidePasswordError(hidden, error);
    }
    void enableSave(bool enabled) {
        if (shouldEnableSaveButton) shouldEnableSaveButton(enabled);
    }
    void hideLoader(bool hidden) {
        if (shouldHideLoaderButton) shouldHideLoaderButton(hidden);
    }

    std::shared_ptr<ZVService> service_;
    std::shared_ptr<GraphQLPasswordClientProtocol> graphQLProtocol_;
};

class ZVChangePasswordViewController final : public sdk::ViewController, public sdk::TextFieldDelegate {
public:
    static constexpr std::string_view kStoryboardName = "ChangePassword";
    explicit ZVChangePasswordViewController(std::shared_ptr<ZVChangePasswordViewModel> viewModel);

    void viewDidLoad() override;
    // The navigation bar's shadow shows, except where the screen is one page of several.
    void viewWillAppear(bool animated) override;

    // Controls, with their accessibility identifiers.
    std::shared_ptr<sdk::TextField> currentPasswordTextField;   // "currentPasswordTextField"
    std::shared_ptr<sdk::TextField> newPasswordTextField;       // "newPasswordTextField"
    std::shared_ptr<sdk::TextField> checkNewPasswordTextField;  // "checkNewPasswordTextField"
    std::shared_ptr<sdk::Label> currentPasswordError;           // "currentPasswordError"
    std::shared_ptr<sdk::Label> checkNewPasswordError;          // "checkNewPasswordError"
    // The brand's amber button, dimmed while the form is not ready.
    std::shared_ptr<ZVLoaderButton> saveButton;                 // "saveButton"
    std::shared_ptr<sdk::Button> recommendationButton;          // "recommendationButton"
    // The titled boxes holding the three fields, and the scroll view holding the form.
    std::shared_ptr<JXTextField> currentPasswordField, newPasswordField, checkNewPasswordField;
    std::shared_ptr<sdk::ScrollView> scrollView;
    // The heights of the current-password and confirmation boxes (with or without their error).
    std::shared_ptr<sdk::Constraint> currentPasswordHeight, checkNewPasswordHeight;
    // Lifts the form above the keys on the smallest screens; it goes with the screen.
    std::unique_ptr<ZVKeyboardManager> keyboardManager;

    void saveButtonPressed();
    // The password recommendations, in an alert with one action that closes it.
    void recommendationButtonPressed();
    void checkPasswords();
    bool textFieldShouldReturn(sdk::TextField& field) override;

    const std::shared_ptr<ZVChangePasswordViewModel>& viewModel() const { return viewModel_; }

private:
    void setSaveEnabled(bool enabled) { saveButton->setInteractionButton(enabled); }
    std::shared_ptr<ZVChangePasswordViewModel> viewModel_;
};

}  // namespace Zadovov
