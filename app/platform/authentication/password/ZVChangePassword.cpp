// ZVChangePassword.cpp — the password change.
#include "platform/authentication/password/ZVChangePassword.h"

#include <regex>

#include <sdk/ui/Alerts.h>

#include "platform/authentication/login/LoginAnalytics.h"
#include "platform/authentication/session/ZVTokenRecords.h"
#include "platform/authentication/user/ZVUserBuilders.h"

namespace Zadovov {

std::string_view messageKey(ZVPasswordError error) {
    switch (error) {
        case ZVPasswordError::currentPasswordError: return "change_password.current_password_error";
        case ZVPasswordError::notEqualError: return "change_password.equal_password_error";
        case ZVPasswordError::backendError: return "change_password.backend_error";
        case ZVPasswordError::withoutRequirementsError: return "change_password.without_requirements";
    }
    return "";
}

bool meetsPasswordPolicy(const std::string& password) {
    static const std::regex policy("^(?=.*[a-z])(?=.*[A-Z])(?=.*\\d)(?=.*[$@$!%*?&])[A-Za-z\\d$@$!%*?&]{8,}$");
    return std::regex_match(password, policy);
}

namespace {
bool filled(const std::optional<std::string>& text) { return text && !text->empty(); }
}  // namespace

ZVChangePasswordViewModel::ZVChangePasswordViewModel(std::shared_ptr<ZVService> service,
                                                     std::shared_ptr<GraphQLPasswordClientProtocol> graphQLProtocol)
    : service_(std::move(service)),
      graphQLProtocol_(graphQLProtocol ? std::move(graphQLProtocol)
                                       : std::make_shared<GraphQLPasswordClient>(service_->client())) {}

void ZVChangePasswordViewModel::validatePasswords(const std::optional<std::string>& current,
                                                  const std::optional<std::string>& newPassword,
                                                  const std::optional<std::string>& confirmation) {
    if (filled(newPassword) && filled(confirmation)) {
        if (*newPassword != *confirmation) {
            hideError(false, ZVPasswordError::notEqualError);
            enableSave(false);
            return;
        }
        hideError(true, ZVPasswordError::notEqualError);
        if (!meetsPasswordPolicy(*newPassword)) {
            hideError(false, ZVPasswordError::withoutRequirementsError);
            enableSave(false);
            return;
        }
        hideError(true, ZVPasswordError::withoutRequirementsError);
        if (filled(current)) {
            enableSave(true);
            return;
        }
    }
    enableSave(false);
}

void ZVChangePasswordViewModel::savePassword(const std::optional<std::string>& current,
                                             const std::optional<std::string>& newPassword,
                                             const std::optional<std::string>& confirmation) {
    hideLoader(false);
    const auto user = loadStoredUser();
    if (!filled(current) || !filled(newPassword) || !filled(confirmation) || !user) {
        hideLoader(true);
        return;
    }
    std::weak_ptr<ZVChangePasswordViewModel> weak = weak_from_this();
    const std::string chosen = *newPassword;
    verifyCurrentPassword(
        user->code, *current,
        [weak, chosen] {
            auto self = weak.lock();
            if (!self) return;
            self->hideLoader(true);
            self->hideError(true, ZVPasswordError::currentPasswordError);
            self->changePassword(chosen);
        },
        [weak] {
            auto self = weak.lock();
            if (!self) return;
            self->hideLoader(true);
            self->hideError(false, ZVPasswordError::currentPasswordError);
        });
}

void ZVChangePasswordViewModel::verifyCurrentPassword(std::int64_t userCode, const std::string& password,
                                                      std::function<void()> success, std::function<void()> failure) {
    ZVModelTokenRequest request;
    request.username = std::to_string(userCode);
    request.password = password;
    request.authType = AuthType::password;
    request.isValidationForNewPassword = true;
    service_->signIn(
        request, [success](std::optional<ZVUser>) { success(); },
        [failure](std::optional<ZVNetworkError>) { failure(); });
}

void ZVChangePasswordViewModel::changePassword(const std::string& newPassword) {
    std::weak_ptr<ZVChangePasswordViewModel> weak = weak_from_this();
    auto client = graphQLProtocol_;
    client->changePassword(ZVUpdatePasswordRequest{newPassword}, [weak, client, newPassword](Result<bool> result) {
        auto self = weak.lock();
        if (!self) return;
        self->hideLoader(true);
        const bool* changed = result.successValue();
        if (!changed || !*changed) {
            self->hideError(false, ZVPasswordError::backendError);
            return;
        }
        // The remembered password follows the change, so a later sign-in with it still works.
        if (self->service_->storage().string(ZVSessionKey::password)) {
            self->service_->storage().save(sdk::PropertyValue(newPassword), ZVSessionKey::password);
        }
        self->hideError(true, ZVPasswordError::backendError);
        self->hideError(true, ZVPasswordError::currentPasswordError);
        if (self->userDidChangePassword) self->userDidChangePassword();
    });
}

// --- The screen ---------------------------------------------------------------------------

ZVChangePasswordViewController::ZVChangePasswordViewController(std::shared_ptr<ZVChangePasswordViewModel> viewModel)
    : viewModel_(std::move(viewModel)) {}

namespace {
std::shared_ptr<sdk::TextField> maskedField(const std::string& identifier, const std::string& placeholder, double y, double w) {
    auto f = std::make_shared<sdk::TextField>();
    f->setFrame({{24, y}, {w - 48, 44}});
    f->accessibilityIdentifier = identifier;
    f->placeholder = placeholder;
    f->isSecureTextEntry = true;
    return f;
}
std::shared_ptr<sdk::Label> errorLabel(const std::string& identifier, double y, double w) {
    auto l = std::make_shared<sdk::Label>(sdk::Rect{{24, y}, {w - 48, 20}});
    l->accessibilityIdentifier = identifier;
    l->setHidden(true);
    return l;
}
}  // namespace

void ZVChangePasswordViewController::viewDidLoad() {
    sdk::ViewController::viewDidLoad();
    setTitle(authText("profile.change_password"));
    auto root = view();
    const double w = root->bounds().size.width > 0 ? root->bounds().size.width : 375;
    currentPasswordTextField = maskedField("currentPasswordTextField", authText("change_password.current_password"), 100, w);
    currentPasswordError = errorLabel("currentPasswordError", 146, w);
    newPasswordTextField = maskedField("newPasswordTextField", authText("change_password.new_password"), 180, w);
    checkNewPasswordTextField = maskedField("checkNewPasswordTextField", authText("change_password.check_new_password"), 240, w);
    checkNewPasswordError = errorLabel("checkNewPasswordError", 286, w);
    saveButton = LoaderButton::make();
    saveButton->accessibilityIdentifier = "saveButton";
    saveButton->setTitle(authText("change_password.save"));
    saveButton->setFrame({{24, 330}, {w - 48, 48}});
    for (const auto& v : std::vector<std::shared_ptr<sdk::View>>{currentPasswordTextField, currentPasswordError,
                                                                 newPasswordTextField, checkNewPasswordTextField,
                                                                 checkNewPasswordError, saveButton}) {
        root->addSubview(v);
    }
    setSaveEnabled(false);

    auto self = std::static_pointer_cast<ZVChangePasswordViewController>(shared_from_this());
    std::weak_ptr<ZVChangePasswordViewController> weak = self;
    for (const auto& field : {currentPasswordTextField, newPasswordTextField, checkNewPasswordTextField}) {
        field->delegate = self;
        field->addAction([weak](sdk::Control&) {
            if (auto s = weak.lock()) s->checkPasswords();
        }, sdk::ControlEvent::editingChanged);
    }
    saveButton->addAction([weak](sdk::Control&) {
        if (auto s = weak.lock()) s->saveButtonPressed();
    }, sdk::ControlEvent::touchUpInside);

    viewModel_->shouldEnableSaveButton = [weak](bool enabled) {
        if (auto s = weak.lock()) s->setSaveEnabled(enabled);
    };
    viewModel_->shouldHideLoaderButton = [weak](bool hidden) {
        auto s = weak.lock();
        if (!s) return;
        if (hidden) {
            s->saveButton->stopLoading();
        } else {
            s->saveButton->startLoading();
        }
    };
    viewModel_->shoudHidePasswordError = [weak](bool hidden, ZVPasswordError error) {
        auto s = weak.lock();
        if (!s) return;
        auto& label = error == ZVPasswordError::currentPasswordError ? s->currentPasswordError : s->checkNewPasswordError;
        label->setText(hidden ? std::string() : authText(messageKey(error)));
        label->setHidden(hidden);
    };
    viewModel_->userDidChangePassword = [weak] {
        auto s = weak.lock();
        if (!s) return;
        s->setSaveEnabled(false);
        for (const auto& field : {s->currentPasswordTextField, s->newPasswordTextField, s->checkNewPasswordTextField}) {
            field->setText("");
            field->isSecureTextEntry = true;
        }
        auto alert = sdk::AlertController::make("Zodod", authText("change_password.success"));
        alert->addAction(sdk::AlertAction::make("Ok"));
        s->present(alert, true);
    };
}

void ZVChangePasswordViewController::setSaveEnabled(bool enabled) {
    saveButton->interactionButton = enabled;
    saveButton->isUserInteractionEnabled = enabled;
    saveButton->setAlpha(enabled ? 1.0 : 0.5);
}

void ZVChangePasswordViewController::saveButtonPressed() {
    viewModel_->savePassword(currentPasswordTextField->text(), newPasswordTextField->text(), checkNewPasswordTextField->text());
}

void ZVChangePasswordViewController::checkPasswords() {
    viewModel_->validatePasswords(currentPasswordTextField->text(), newPasswordTextField->text(),
                                  checkNewPasswordTextField->text());
}

bool ZVChangePasswordViewController::textFieldShouldReturn(sdk::TextField& field) {
    if (&field == currentPasswordTextField.get()) {
        newPasswordTextField->becomeFirstResponder();
    } else if (&field == newPasswordTextField.get()) {
        checkNewPasswordTextField->becomeFirstResponder();
    } else {
        field.resignFirstResponder();
    }
    return true;
}

}  // namespace Zadovov
