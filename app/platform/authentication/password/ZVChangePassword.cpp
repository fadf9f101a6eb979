// ZVChangePassword.cpp — the password change.
#include "platform/authentication/password/ZVChangePassword.h"

#include <regex>

#include <sdk/ui/Alerts.h>
#include <sdk/ui/Gestures.h>

#include "platform/authentication/login/LoginAnalytics.h"
#include "platform/authentication/session/ZVTokenRecords.h"
#include "platform/authentication/user/ZVUserBuilders.h"
#include "platform/uikit/AlertExtensions.h"
#include "platform/uikit/PagedContainer.h"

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
        // An answer of false says the password was not changed: it is not reported as a change.
        if (!changed || !*changed) {
            self->hideError(false, ZVPasswordError::backendError);
            return;
        }
        // The password remembered in the secure store at sign-in follows the change: the portal's
        // background sign-in and the silent re-sign-in read it, and the old one no longer works.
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

namespace zv_change_password {
namespace {
// A titled field of the form: grey title in bold over a box with a grey border, the entry
// masked with its show/hide button, and the field's error line under the box.
std::shared_ptr<JXTextField> passwordField(const std::string& identifier, const std::string& title) {
    auto field = JXTextField::make();
    field->accessibilityIdentifier = identifier + "Box";
    field->translatesAutoresizingMaskIntoConstraints = false;
    field->setTitle(title);
    field->titleLabel->textColor = sdk::Color::systemGray();
    field->textFieldContainerBorderColor = sdk::Color::systemGray();
    field->updateBorderColor();
    field->titleLabel->font = sdk::Font::boldSystemFont(15);
    field->setSecureEntry();
    field->textField->accessibilityIdentifier = identifier;
    field->messageErrorLabel->accessibilityIdentifier = identifier.substr(0, identifier.size() - std::string_view("TextField").size()) + "Error";
    return field;
}
}  // namespace
}  // namespace zv_change_password

void ZVChangePasswordViewController::viewDidLoad() {
    sdk::ViewController::viewDidLoad();
    setTitle(authText("profile.change_password"));
    auto root = view();
    root->setBackgroundColor(sdk::Color::systemBackground());
    currentPasswordField = zv_change_password::passwordField("currentPasswordTextField", authText("change_password.current_password"));
    newPasswordField = zv_change_password::passwordField("newPasswordTextField", authText("change_password.new_password"));
    checkNewPasswordField = zv_change_password::passwordField("checkNewPasswordTextField", authText("change_password.check_new_password"));
    currentPasswordTextField = currentPasswordField->textField;
    newPasswordTextField = newPasswordField->textField;
    checkNewPasswordTextField = checkNewPasswordField->textField;
    currentPasswordError = currentPasswordField->messageErrorLabel;
    checkNewPasswordError = checkNewPasswordField->messageErrorLabel;
    saveButton = ZVLoaderButton::make();
    saveButton->accessibilityIdentifier = "saveButton";
    saveButton->setTitle(authText("change_password.save"), sdk::normal);
    saveButton->typeButton = TypeButton::zodod;
    saveButton->applyTypeStyle();
    saveButton->translatesAutoresizingMaskIntoConstraints = false;

    // A scroll view holds the form: the three fields, then the save button.
    scrollView = std::make_shared<sdk::ScrollView>();
    scrollView->translatesAutoresizingMaskIntoConstraints = false;
    root->addSubview(scrollView);
    auto form = std::make_shared<sdk::StackView>();
    form->axis = sdk::StackView::Axis::vertical;
    form->spacing = 12;
    form->translatesAutoresizingMaskIntoConstraints = false;
    scrollView->addSubview(form);
    const auto safe = root->safeAreaLayoutGuide();
    sdk::Constraint::activate({scrollView->topAnchor().constraintEqualTo(safe->topAnchor()),
                               scrollView->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
                               scrollView->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
                               scrollView->bottomAnchor().constraintEqualTo(root->bottomAnchor()),
                               form->topAnchor().constraintEqualTo(scrollView->topAnchor(), 24),
                               form->leadingAnchor().constraintEqualTo(scrollView->leadingAnchor(), 24),
                               form->trailingAnchor().constraintEqualTo(scrollView->trailingAnchor(), -24),
                               form->bottomAnchor().constraintEqualTo(scrollView->bottomAnchor(), -24),
                               form->widthAnchor().constraintEqualTo(scrollView->widthAnchor(), 1, -48)});
    keyboardManager =
        std::make_unique<ZVKeyboardManager>(scrollView, std::vector<ScreenType>{ScreenType::iPhone4, ScreenType::iPhone5});
    currentPasswordHeight = currentPasswordField->heightAnchor().constraintEqualToConstant(currentPasswordField->idealHeightWithoutError);
    checkNewPasswordHeight = checkNewPasswordField->heightAnchor().constraintEqualToConstant(checkNewPasswordField->idealHeightWithoutError);
    sdk::Constraint::activate({currentPasswordHeight, checkNewPasswordHeight,
                               newPasswordField->heightAnchor().constraintEqualToConstant(newPasswordField->idealHeightWithoutError),
                               saveButton->heightAnchor().constraintEqualToConstant(48)});
    for (const auto& v : std::vector<std::shared_ptr<sdk::View>>{currentPasswordField, newPasswordField, checkNewPasswordField}) {
        form->addArrangedSubview(v);
    }
    // Under the fields the recommendations, in the brand's amber, then the save button.
    recommendationButton = sdk::Button::make();
    recommendationButton->accessibilityIdentifier = "recommendationButton";
    recommendationButton->setTitle(authText("change_password.recommendations"), sdk::normal);
    recommendationButton->titleLabel()->textAlignment = sdk::TextAlignment::center;
    recommendationButton->setTintColor(sdk::Color::hex("#F5A828"));
    recommendationButton->translatesAutoresizingMaskIntoConstraints = false;
    recommendationButton->heightAnchor().constraintEqualToConstant(32)->setActive(true);
    form->addArrangedSubview(recommendationButton);
    form->setCustomSpacing(24, recommendationButton);
    form->addArrangedSubview(saveButton);
    setSaveEnabled(false);

    auto self = std::static_pointer_cast<ZVChangePasswordViewController>(shared_from_this());
    std::weak_ptr<ZVChangePasswordViewController> weak = self;
    // A tap anywhere on the screen puts the keys away; the fields and buttons keep their touches.
    auto tap = std::make_shared<sdk::TapGestureRecognizer>([weak](sdk::GestureRecognizer&) {
        if (auto s = weak.lock()) dismissKeyboard(*s);
    });
    tap->cancelsTouchesInView = false;
    root->addGestureRecognizer(tap);
    for (const auto& field : {currentPasswordTextField, newPasswordTextField, checkNewPasswordTextField}) {
        field->delegate = self;
        field->addAction([weak](sdk::Control&) {
            if (auto s = weak.lock()) s->checkPasswords();
        }, sdk::ControlEvent::editingChanged);
    }
    saveButton->addAction([weak](sdk::Control&) {
        if (auto s = weak.lock()) s->saveButtonPressed();
    }, sdk::ControlEvent::touchUpInside);
    recommendationButton->addAction([weak](sdk::Control&) {
        if (auto s = weak.lock()) s->recommendationButtonPressed();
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
        const bool current = error == ZVPasswordError::currentPasswordError;
        const auto& field = current ? s->currentPasswordField : s->checkNewPasswordField;
        // The message fades in or out under the field.
        field->setError(hidden ? std::nullopt : std::optional<std::string>(authText(messageKey(error))));
        // The field grows to show its error line and shrinks back without it.
        const auto& height = current ? s->currentPasswordHeight : s->checkNewPasswordHeight;
        height->constant = hidden ? field->idealHeightWithoutError : field->idealHeightWhenError;
        std::weak_ptr<sdk::View> root = s->view();
        sdk::View::animate(0.3, [root] {
            if (auto v = root.lock()) v->layoutIfNeeded();
        });
    };
    viewModel_->userDidChangePassword = [weak] {
        auto s = weak.lock();
        if (!s) return;
        s->setSaveEnabled(false);
        for (const auto& field : {s->currentPasswordField, s->newPasswordField, s->checkNewPasswordField}) {
            field->textField->setText("");
            field->setSecureEntry();
        }
        auto alert = sdk::AlertController::make("Zodod", authText("change_password.success"));
        alert->addAction(sdk::AlertAction::make("Ok"));
        s->present(alert, true);
    };
}

void ZVChangePasswordViewController::viewWillAppear(bool animated) {
    sdk::ViewController::viewWillAppear(animated);
    setNavigationBarShadowUnlessPaged(*this);
}

void ZVChangePasswordViewController::recommendationButtonPressed() {
    const auto amber = sdk::Color::hex("#F5A828");
    const auto grey = sdk::Color::hex("#333333");
    auto part = [](std::string_view key, sdk::Font font, sdk::Color color) {
        sdk::TextAttributes attributes;
        attributes.font = font;
        attributes.foregroundColor = color;
        return sdk::AttributedString(authText(key), attributes);
    };
    // The two sections, each a bold title then its detail, follow each other without a
    // separator of their own: the policy in grey, the advice in amber.
    sdk::AttributedString message = part("change_password.recommendations_section1_title", sdk::Font::boldSystemFont(14), grey);
    message.append(part("change_password.recommendations_section1_detail", sdk::Font::systemFont(14), grey));
    message.append(part("change_password.recommendations_section2_title", sdk::Font::boldSystemFont(14), amber));
    message.append(part("change_password.recommendations_section2_detail", sdk::Font::systemFont(14), amber));
    auto alert = sdk::AlertController::make("", "");
    alert->setAttributedTitle(part("change_password.recommendations", sdk::Font::boldSystemFont(18), sdk::Color::black()));
    alert->setAttributedMessage(std::move(message));
    alert->view()->setTintColor(amber);
    alert->addAction(sdk::AlertAction::make(authText("change_password.alert_button")));
    present(alert, true);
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
