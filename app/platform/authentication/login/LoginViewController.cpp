// LoginViewController.cpp — the sign-in screen of the login module and its view model.
#include "platform/authentication/login/LoginViewController.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <VizCommon/VizAnalyticsManager.h>
#include <VizCommon/VizConfigWrapper.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/ui/Alerts.h>
#include <sdk/ui/Application.h>
#include <sdk/ui/Gestures.h>
#include <sdk/net/URL.h>
#include <sdk/system/Keyboard.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Screen.h>
#include <sdk/ui/TextMeasurement.h>
#include <sdk/ui/SystemTexts.h>
#include <VizDS/Components.h>
#include <VizDS/VizDS.h>

#include "platform/authentication/login/LoginAnalytics.h"
#include "platform/authentication/login/RememberCheckBox.h"
#include "platform/rest/clients/ZVRestSettings.h"

namespace Zadovov {

// Runs a sign-in from the form to the finished session. The controller checks the fields and hands
// them to the view model, which calls the login service and reports back through callbacks bound
// in viewDidLoad. A successful answer passes two optional gates, the terms and then the selling
// guidelines, before handleLogin; its result returns to the view model, which fetches the user's
// level, sends analytics and has the delegate told. The steps share the view model's appStartup
// record, and the form is locked while an attempt runs.
LoginViewModel::LoginViewModel(std::shared_ptr<LoginServiceType> service, std::shared_ptr<ZVSessionStorage> storage)
    : loginService(std::move(service)),
      metrivoManager(std::make_shared<LoginMetrivoManager>()),
      service(ZVService::shared()),
      storage_(storage ? std::move(storage) : ZVAuthSessionStorage::standard()) {
    userNameInformation = storage_->string(ZVSessionKey::userName);
    passwordInformation = storage_->string(ZVSessionKey::password);
}

// The answer may come after the model has gone, so the callback holds it weakly and then does
// nothing. A GraphQL error goes to the full-screen startup error, any other error to the text
// under the password.
void LoginViewModel::login(const std::string& user, const std::string& password) {
    std::weak_ptr<LoginViewModel> weak = weak_from_this();
    loginService->login(user, password, [weak](LoginResult result) {
        auto self = weak.lock();
        if (!self) return;
        if (result.isFailure()) {
            const auto text = result.error().localizedDescription();
            if (result.error().isGraphQLError()) {
                if (self->onAppStartupFailed) self->onAppStartupFailed(text);
            } else if (self->onLoginFailed) {
                self->onLoginFailed(text);
            }
        } else {
            // A success without a record still stores a default one, so the later steps, which
            // stop when appStartup is empty, can go on.
            self->appStartup = result.value().value_or(AppStartup{});
            if (self->showTermsAndConditions) self->showTermsAndConditions(*self->appStartup);
        }
        self->logLoginOutcome(result.isSuccess());
    });
}

// Takes the login handler's outcome once the gates are passed. Without a failure it finishes at
// once when there is no growth service or record; otherwise it finishes after the level request
// answers, whether or not that request succeeded.
void LoginViewModel::handleLoginResult(const std::optional<std::string>& failure) {
    if (failure) {
        if (onLoginFailed) onLoginFailed(failure);
        return;
    }
    const auto& growth = service ? service->graphQLUserGrowth() : nullptr;
    if (!growth || !appStartup) return finishLogin();
    std::weak_ptr<LoginViewModel> weak = weak_from_this();
    growth->fetchUserGrowth(appStartup->user.code, [weak](Result<UserGrowth> result) {
        std::optional<std::string> level;
        if (const auto* answer = result.successValue(); answer && answer->currentLevel) level = answer->currentLevel->id;
        // A failed request or an answer without a current level leaves the kept level as it was.
        sdk::DispatchQueue::main().async([weak, level] {
            auto self = weak.lock();
            if (!self) return;
            // Set before finishLogin, because the level property sent there is read from the
            // shared service.
            if (level && self->service) self->service->userLevel = level;
            self->finishLogin();
        });
    });
}

void LoginViewModel::finishLogin() {
    VizCommon::VizAnalyticsManager::shared().track(
        LoginAnalyticsEvent::countrySelection(std::string(VizCommon::country::abbreviation(storedCountry()))));
    // An impersonated session sends no user properties, so the consultant's analytics profile
    // isn't overwritten by it.
    if (!ZVService::shared()->isImpersonated() && metrivoManager) metrivoManager->setUserProperties();
    storage_->save(sdk::PropertyValue(savePassword), ZVSessionKey::saveInformation);
    if (onLoginFinished) onLoginFinished();
}

void LoginViewModel::logLoginOutcome(bool succeeded) {
    using Answer = Metrivo::MetrivoParamsAnswersConstants;
    if (!metrivoManager) return;
    metrivoManager->logEvent(Metrivo::MetrivoEventsConstants::login,
                             LoginMetrivoManager::parameters(Answer::screen, Answer::login, Answer::view,
                                                             succeeded ? "success" : "unsuccess"));
}

namespace {
// The logo without and with the keyboard, and the space kept above the keyboard.
constexpr LoginLogoLayout::Metrics kLogoLayout{120, 90, 80, 31};
// With these numbers the form's top goes from 80 + 90 + 31 = 201 to 60 + 45 + 10 = 115, so the
// form rises by 86.
constexpr LoginLogoLayout::Metrics kLogoLayoutWithKeyboard{60, 45, 60, 10};
constexpr double kKeyboardSpacing = 10;
// How long the error view takes to come and to go.
constexpr double kErrorViewFade = 0.3;
}  // namespace

LoginViewController::LoginViewController(std::shared_ptr<LoginViewModel> viewModel,
                                         std::shared_ptr<LoginSettingsType> settings, bool hideBackButton)
    : logoLayout(kLogoLayout, kLogoLayoutWithKeyboard, kKeyboardSpacing),
      viewModel_(std::move(viewModel)),
      settings_(std::move(settings)),
      hideBackButton_(hideBackButton) {
    exitApplication = [] { std::exit(0); };
}

namespace {
std::shared_ptr<sdk::Label> label(const std::string& identifier, sdk::Rect frame) {
    auto l = std::make_shared<sdk::Label>(frame);
    l->accessibilityIdentifier = identifier;
    return l;
}
// A titled field of the form: its title, its inner field's identifier and placeholder.
std::shared_ptr<DefaultTextField> titledField(const std::string& identifier, const std::string& fieldIdentifier,
                                              const std::string& errorIdentifier, const std::string& title) {
    auto f = DefaultTextField::make();
    f->accessibilityIdentifier = identifier;
    f->setTitle(title);
    f->textField->accessibilityIdentifier = fieldIdentifier;
    f->textField->placeholder = title;
    f->messageErrorLabel->accessibilityIdentifier = errorIdentifier;
    return f;
}
// The form's rows under the logo: each control's offset from the form's top.
constexpr double kPasswordOffset = 96;
// Measured without a second error line: the password field ends at 96 + 96 = 192, which leaves 4
// before the checkbox. The 32-high checkbox then ends at 228, 12 above the login button.
constexpr double kRememberOffset = 196;
constexpr double kLoginOffset = 240;
constexpr double kHelpOffset = 300;
// Equal to kPasswordOffset, so the two fields touch without overlapping; the two values must
// change together.
constexpr double kFieldHeight = 96;
// An error text or border mark of a field, shown with the field's 0.25-second cross-dissolve.
void showError(const std::shared_ptr<DefaultTextField>& field, std::string text) {
    field->error = std::move(text);
    sdk::View::transition(field->messageErrorLabel, 0.25, sdk::transitionCrossDissolve, [field] { field->updateErrorText(); });
    // The field's height follows its error's lines: the screen lays the form out again.
    for (auto above = field->superview(); above; above = above->superview()) above->setNeedsLayout();
}
// Only the border changes here, so unlike showError no view above is asked for a new layout.
void markBorder(const std::shared_ptr<DefaultTextField>& field, bool error) {
    field->applyBorderError = error;
    sdk::View::transition(field->messageErrorLabel, 0.25, sdk::transitionCrossDissolve, [field] { field->updateBorderColor(); });
}
}  // namespace

// Builds the controls, fills them, wires the actions and then binds the model. The controller must
// already be owned by a shared_ptr, because shared_from_this supplies the delegates and the weak
// handlers.
void LoginViewController::viewDidLoad() {
    auto root = view();
    // The screen's controls take the brand's primary colour.
    root->setTintColor(VizDS::VizColors::primary());
    // Widths and horizontal places are set here from w, which makes a field 327 wide at 375.
    // viewDidLayoutSubviews later changes only the rows' vertical place and the fields' heights,
    // so the y values below are provisional.
    const double w = root->bounds().size.width > 0 ? root->bounds().size.width : 375;
    codeJXTextField = titledField("codeJXTextField", "codeTextField", "codeErrorLabel", authText("hint_login_code"));
    codeJXTextField->setKeyboardType(sdk::KeyboardType::numberPad);
    codeJXTextField->setFrame({{24, 200}, {w - 48, kFieldHeight}});
    passwordJXTextField =
        titledField("passwordJXTextField", "passwordTextField", "passwordErrorLabel", authText("hint_login_password"));
    passwordJXTextField->setObservePassword(true);
    passwordJXTextField->setSecureEntry();
    passwordJXTextField->setFrame({{24, 200 + kPasswordOffset}, {w - 48, kFieldHeight}});
    codeField = codeJXTextField->textField;
    passwordField = passwordJXTextField->textField;
    codeErrorLabel = codeJXTextField->messageErrorLabel;
    passwordErrorLabel = passwordJXTextField->messageErrorLabel;
    savePasswordLabel = std::make_shared<sdk::Label>();
    savePasswordLabel->accessibilityIdentifier = "savePasswordLabel";
    savePasswordLabel->setText(authText("hint_save_password"));
    buttonSavePassword = RememberCheckBox::make();
    buttonSavePassword->accessibilityIdentifier = "buttonSavePassword";
    buttonSavePassword->accessibilityLabel = authText("hint_save_password");
    buttonSavePassword->setFrame({{24, 370}, {32, 32}});
    savePasswordLabel->setFrame({{64, 370}, {w - 88, 32}});
    buttonHelp = std::make_shared<sdk::Button>();
    buttonHelp->accessibilityIdentifier = "buttonHelp";
    buttonHelp->setTitle(authText("hint_login_help"));
    buttonHelp->setFrame({{24, 480}, {w - 48, 32}});
    buttonHelp->setHidden(!settings_->isHelpAvailable());
    buttonLogin = LoaderButton::make();
    buttonLogin->accessibilityIdentifier = "buttonLogin";
    buttonLogin->typeButton = DefaultButtonType::standard;
    buttonLogin->setTitle(authText("hint_login_button"));
    buttonLogin->setFrame({{24, 420}, {w - 48, 48}});
    backButton = std::make_shared<sdk::Button>();
    backButton->accessibilityIdentifier = "buttonBack";
    backButton->accessibilityLabel = std::string(sdk::SystemTexts::current().back);
    // The platform's back chevron, in the screen's tint.
    backButton->setImage(sdk::Image::named("chevron.backward"), sdk::normal);
    backButton->setFrame({{8, 40}, {44, 44}});
    backButton->setHidden(hideBackButton_);
    appVersionLabel = label("appVersionLabel", {{24, 540}, {w - 48, 20}});
    auto version = ZVRestSettings::infoString("CFBundleShortVersionString");
    auto build = ZVRestSettings::infoString("CFBundleVersion");
    // Both parts are needed: version 3.2 and build 45 show as "3.2 (45)" after the text. With
    // either missing the label stays blank but is still added, since it serves as the form's
    // bottom in the logo constraints.
    if (!version.empty() && !build.empty()) {
        appVersionLabel->setText(authText("app_version") + " " + version + " (" + build + ")");
        appVersionLabel->textColor = VizDS::VizColors::highEmphasis();
        appVersionLabel->font = sdk::Font::systemFont(12);
    }
    // The views must be under the root before logoLayout.install, because a constraint can only be
    // activated between views with a common ancestor.
    for (const auto& v : std::vector<std::shared_ptr<sdk::View>>{codeJXTextField, passwordJXTextField,
                                                                 savePasswordLabel, buttonSavePassword, buttonLogin, buttonHelp, backButton,
                                                                 appVersionLabel}) {
        root->addSubview(v);
    }

    codeField->setText(viewModel_->userNameInformation.value_or(""));
    passwordField->setText(viewModel_->passwordInformation.value_or(""));
    buttonSavePassword->setSelected(ZVAuthSessionStorage().boolean(ZVSessionKey::saveInformation));

    auto self = std::static_pointer_cast<LoginViewController>(shared_from_this());
    codeField->delegate = self;
    passwordField->delegate = self;
    std::weak_ptr<LoginViewController> weak = self;
    // Turns a method pointer into a button handler that looks the controller up weakly. The
    // controller owns the buttons, so a strong capture would keep both alive.
    auto on = [weak](void (LoginViewController::*method)()) {
        return [weak, method](sdk::Control&) {
            if (auto s = weak.lock()) ((*s).*method)();
        };
    };
    buttonLogin->addAction(on(&LoginViewController::buttonLoginPressed), sdk::ControlEvent::touchUpInside);
    buttonHelp->addAction(on(&LoginViewController::helpButtonPressed), sdk::ControlEvent::touchUpInside);
    backButton->addAction(on(&LoginViewController::buttonBackPressed), sdk::ControlEvent::touchUpInside);
    buttonSavePassword->addAction(on(&LoginViewController::buttonSavePasswordPressed), sdk::ControlEvent::touchUpInside);
    // A tap on the background closes the keyboard.
    root->accessibilityIdentifier = "loginScreen";
    root->addGestureRecognizer(std::make_shared<sdk::TapGestureRecognizer>([weak](sdk::GestureRecognizer&) {
        if (auto s = weak.lock()) s->viewLoginDidTap();
    }));

    // The logo above the form; the keyboard's notifications move both while the screen lives.
    imgLogo = std::make_shared<sdk::ImageView>(sdk::Image::named(std::string(VizDS::ui::verticalLogoImage)));
    imgLogo->accessibilityIdentifier = "imgLogo";
    root->addSubview(imgLogo);
    // Must run before the next layout pass: once imgLogo is set, viewDidLayoutSubviews reads
    // bottomConstraint without a check. The root is both the container and the top reference, and
    // the version label is the form's bottom.
    logoLayout.install(*root, *imgLogo, *root, *codeJXTextField, *appVersionLabel);
    auto& center = sdk::NotificationCenter::defaultCenter();
    keyboardWillShow_ = center.addObserver(std::string(sdk::Keyboard::willShowNotification), nullptr, nullptr,
                                           [weak](const sdk::Notification& n) {
                                               if (auto s = weak.lock()) s->keyboardWillShow(n);
                                           });
    keyboardWillHide_ = center.addObserver(std::string(sdk::Keyboard::willHideNotification), nullptr, nullptr,
                                           [weak](const sdk::Notification& n) {
                                               if (auto s = weak.lock()) s->keyboardWillHide(n);
                                           });

    // Made now but attached only at the first startup failure; its two buttons report to this
    // controller.
    errorView = DoubleButtonErrorView::make();
    errorView->delegate = self;
    bindViewModel();
    root->setNeedsLayout();
    root->layoutIfNeeded();
}

// The tokens are empty if the view was never loaded, so each is checked first. Removing them keeps
// the centre from holding blocks for a screen that is gone.
LoginViewController::~LoginViewController() {
    auto& center = sdk::NotificationCenter::defaultCenter();
    if (keyboardWillShow_) center.removeObserver(keyboardWillShow_);
    if (keyboardWillHide_) center.removeObserver(keyboardWillHide_);
}

// Places the form from logoLayout's constants, so a keyboard move, which changes them and asks for
// a layout, carries it along. At rest the code field is at 201, the password at 297, the checkbox
// at 397 and the login button at 441.
void LoginViewController::viewDidLayoutSubviews() {
    sdk::ViewController::viewDidLayoutSubviews();
    // A pass that comes before the logo exists has no constraints to read and leaves the frames
    // alone.
    if (!imgLogo) return;
    const auto bounds = view()->bounds();
    const double w = bounds.size.width > 0 ? bounds.size.width : sdk::Screen::main().bounds().size.width;
    const double h = bounds.size.height > 0 ? bounds.size.height : sdk::Screen::main().bounds().size.height;
    imgLogo->setFrame(logoLayout.logoFrame(w));
    // The form follows the logo; each control keeps its place in it.
    const double form = logoLayout.formTop();
    // A field whose error takes two lines grows by the second, and what follows moves down with it.
    const double codeExtra = errorSecondLineExtra(*codeJXTextField);
    // Only the code field's second line moves the password, while either field's moves the rows
    // below. With 16 extra in each, the password goes down by 16 and the login button by 32.
    const double extra = codeExtra + errorSecondLineExtra(*passwordJXTextField);
    const std::pair<std::shared_ptr<sdk::View>, double> offsets[] = {
        {codeJXTextField, 0}, {passwordJXTextField, kPasswordOffset + codeExtra}, {buttonSavePassword, kRememberOffset + extra},
        {savePasswordLabel, kRememberOffset + extra}, {buttonLogin, kLoginOffset + extra}, {buttonHelp, kHelpOffset + extra}};
    for (const auto& [control, offset] : offsets) {
        auto frame = control->frame();
        frame.origin.y = form + offset;
        control->setFrame(frame);
    }
    for (const auto& field : {codeJXTextField, passwordJXTextField}) {
        auto frame = field->frame();
        // Worked out from the fixed height each time, not from the current one, so repeated passes
        // don't add up.
        frame.size.height = kFieldHeight + errorSecondLineExtra(*field);
        field->setFrame(frame);
    }
    auto version = appVersionLabel->frame();
    // The constant is the room kept for the keyboard, 0 at rest. In a view 667 high, a label 20
    // high then starts at 667 - 0 - 20 - 8 = 639.
    version.origin.y = h - logoLayout.bottomConstraint->constant - version.size.height - 8;
    appVersionLabel->setFrame(version);
}

void LoginViewController::keyboardWillShow(const sdk::Notification& notification) {
    const auto frame = sdk::Keyboard::endFrame(notification);
    const auto duration = sdk::Keyboard::animationDuration(notification);
    // A notification without an end frame or a duration leaves the layout and its keyboard flag as
    // they were.
    if (!frame || !duration) return;
    logoLayout.keyboardWillShow(frame->size.height, *duration, view());
}

void LoginViewController::keyboardWillHide(const sdk::Notification& notification) {
    const auto duration = sdk::Keyboard::animationDuration(notification);
    if (!duration) return;
    logoLayout.keyboardWillHide(*duration, view());
}

void LoginViewController::viewWillAppear(bool) {
    VizCommon::VizAnalyticsManager::shared().track(LoginAnalyticsScreen(LoginAnalyticsScreenKind::login));
}

void LoginViewController::viewDidAppear(bool) {
    if (viewModel_->metrivoManager) viewModel_->metrivoManager->logScreenView("Login", "LoginViewController");
}

// The controller owns the view model, so the model's callbacks hold the controller weakly; strong
// ones would make a cycle. A callback that fires after the screen has gone does nothing.
void LoginViewController::bindViewModel() {
    std::weak_ptr<LoginViewController> weak = std::static_pointer_cast<LoginViewController>(shared_from_this());
    viewModel_->showTermsAndConditions = [weak](const AppStartup& startup) {
        if (auto s = weak.lock()) s->runGates(startup);
    };
    viewModel_->onLoginFailed = [weak](const std::optional<std::string>& text) {
        if (auto s = weak.lock()) s->showLoginFailure(text);
    };
    viewModel_->onAppStartupFailed = [weak](const std::optional<std::string>& text) {
        if (auto s = weak.lock()) s->showStartupFailure(text);
    };
    viewModel_->onLoginFinished = [weak] {
        auto s = weak.lock();
        if (!s) return;
        if (auto d = s->delegate.lock()) d->didFinishLogin();
    };
}

// Old messages go before the new check, because validateFields sets at most one text and never
// clears the other.
void LoginViewController::buttonLoginPressed() {
    clearErrors();
    login();
}

// An empty text also takes away the extra height of a two-line error, so the rows below return to
// their places in the layout forced at the end.
void LoginViewController::clearErrors() {
    showError(passwordJXTextField, "");
    showError(codeJXTextField, "");
    codeBorderError = false;
    passwordBorderError = false;
    markBorder(passwordJXTextField, false);
    markBorder(codeJXTextField, false);
    view()->layoutIfNeeded();
}

// Each border is judged on its own, but one message is shown: with both fields empty, both borders
// are marked and the text goes under the password only. Only emptiness is tested, so a single
// space counts as filled in.
bool LoginViewController::validateFields() {
    const std::string code = codeField->text();
    const std::string password = passwordField->text();
    passwordBorderError = password.empty();
    codeBorderError = code.empty();
    markBorder(passwordJXTextField, passwordBorderError);
    markBorder(codeJXTextField, codeBorderError);
    if (!password.empty() && !code.empty()) return true;
    if (password.empty()) {
        showError(passwordJXTextField, authText("login_missing_fields"));
    } else {
        showError(codeJXTextField, authText("login_missing_fields"));
    }
    return false;
}

void LoginViewController::login() {
    if (!validateFields()) return;
    // Stops a second attempt or an edit while this one runs; the failure handlers and the
    // failed-terms callback switch the controls on again.
    setControlsEnabled(false);
    // Copied now because finishLogin saves the model's value and never looks at the checkbox.
    viewModel_->savePassword = buttonSavePassword->isSelected();
    viewModel_->login(codeField->text(), passwordField->text());
    buttonLogin->startLoading();
}

void LoginViewController::setControlsEnabled(bool enabled) {
    buttonSavePassword->setEnabled(enabled);
    buttonLogin->setEnabled(enabled);
    buttonHelp->setEnabled(enabled);
    passwordField->setEnabled(enabled);
    codeField->setEnabled(enabled);
}

// Serves the login service's refusals and the later login handler's failures alike, both through
// onLoginFailed. The border marks stay as the validation left them.
void LoginViewController::showLoginFailure(const std::optional<std::string>& text) {
    buttonLogin->stopLoading();
    setControlsEnabled(true);
    showError(passwordJXTextField, text.value_or(authText("error_unknown")));
}

// This message gets a view over the whole screen, so the text under the password is cleared. The
// form beneath is unlocked already, ready for when the view fades out.
void LoginViewController::showStartupFailure(const std::optional<std::string>& text) {
    buttonLogin->stopLoading();
    setControlsEnabled(true);
    showError(passwordJXTextField, "");
    auto root = view();
    // Attached once: after a reload press the view stays in place at alpha 0, and a later failure
    // only sets its texts and fades it in.
    if (!errorView->superview()) {
        // Over the whole screen: from the top of the view to the bottom of its safe area, between
        // the safe area's sides.
        errorView->setBackgroundColor(sdk::Color::whiteColor());
        errorView->setAlpha(0);
        // Otherwise constraints made from the view's autoresizing mask could conflict with the
        // four activated below.
        errorView->translatesAutoresizingMaskIntoConstraints = false;
        root->addSubview(errorView);
        auto safeArea = root->safeAreaLayoutGuide();
        sdk::Constraint::activate({errorView->topAnchor().constraintEqualTo(root->topAnchor()),
                                   errorView->bottomAnchor().constraintEqualTo(safeArea->bottomAnchor()),
                                   errorView->leftAnchor().constraintEqualTo(safeArea->leftAnchor()),
                                   errorView->rightAnchor().constraintEqualTo(safeArea->rightAnchor())});
    }
    errorView->errorLabel->setText(text.value_or(""));
    errorView->primaryButton->setTitle(authText("error_reload"));
    errorView->secondaryButton->setTitle(authText("error_close"));
    // The layout is settled before the fade, so the view appears in its final place instead of
    // moving into it.
    root->layoutIfNeeded();
    auto shown = errorView;
    sdk::View::animate(kErrorViewFade, [shown] { shown->setAlpha(1); });
}

void LoginViewController::didPressPrimaryErrorButton() {
    // The form is usable again.
    auto shown = errorView;
    // Pressing reload only fades the view out; the login is sent again when the form's button is
    // pressed.
    sdk::View::animate(kErrorViewFade, [shown] { shown->setAlpha(0); });
}

void LoginViewController::didPressSecondaryErrorButton() {
    // The application leaves for the background, and the process ends a moment later.
    sdk::Application::shared().suspend();
    // The function is copied into the block, so it still runs if the controller goes within the
    // two seconds.
    sdk::DispatchQueue::main().asyncAfter(2.0, [exit = exitApplication] {
        if (exit) exit();
    });
}

// The first of the two gates. The terms are skipped when the toggle is on, when the record shows
// them accepted or when no presenter is set; in each case the guidelines check follows at once.
void LoginViewController::runGates(const AppStartup& startup) {
    auto& toggle = settings_->featureToggle();
    if (toggle.isOn(std::string_view("digital_firm_enabled"), false) || startup.isTermsAndConditionsAccepted || !gates) {
        checkSellingGuidelines(startup);
        return;
    }
    std::weak_ptr<LoginViewController> weak = std::static_pointer_cast<LoginViewController>(shared_from_this());
    // The startup reference points into the view model's record, so the callbacks don't capture it
    // but read appStartup again when they run.
    gates->presentTermsAndConditions(
        startup,
        [weak] {
            // The sequence goes on with the record the view model holds; without one, nothing happens.
            auto s = weak.lock();
            if (!s || !s->viewModel_->appStartup) return;
            s->checkSellingGuidelines(*s->viewModel_->appStartup);
        },
        [weak] {
            // The terms could not be loaded, so nothing was accepted: she stays on the sign-in,
            // and the form is hers again (no message; a locked form with a turning loader would
            // leave her no way on).
            auto s = weak.lock();
            if (!s) return;
            // The tokens the answer brought would stand for a finished sign-in: they go.
            if (s->viewModel_->service) s->viewModel_->service->abandonSignIn();
            // Without the record a late acceptance finds nothing to go on with; the next
            // successful login stores a new one.
            s->viewModel_->appStartup.reset();
            s->buttonLogin->stopLoading();
            s->setControlsEnabled(true);
        });
}

// The second gate, shown only if its toggle is on; the default of false skips it when the toggle
// has no value.
void LoginViewController::checkSellingGuidelines(const AppStartup& startup) {
    const bool enabled = settings_->featureToggle().decodableValue<bool>("cb_term_ventas_enabled", false);
    std::weak_ptr<LoginViewModel> weakModel = viewModel_;
    // Both ways out of this gate end in the same handler call. It holds the model and not the
    // controller, weakly, since the outcome goes to handleLoginResult.
    auto finish = [weakModel](const AppStartup& record) {
        handleLogin(record, [weakModel](const std::optional<std::string>& failure) {
            if (auto m = weakModel.lock()) m->handleLoginResult(failure);
        });
    };
    if (!enabled || startup.isSellingGuidelinesTermAccepted || !gates) {
        finish(startup);
        return;
    }
    // Accepted: the login handler takes the view model's record; without one, nothing happens.
    gates->presentSellingGuidelines(startup, [weakModel, finish] {
        auto m = weakModel.lock();
        if (m && m->appStartup) finish(*m->appStartup);
    });
}

// Without an alert presenter the button does nothing. Forgot password is the one choice that acts;
// cancel carries no handler.
void LoginViewController::helpButtonPressed() {
    if (!alert) return;
    std::weak_ptr<LoginViewController> weak = std::static_pointer_cast<LoginViewController>(shared_from_this());
    alert->show(authText("hint_help"), "",
                {AlertAction{authText("hint_forgot_password"), sdk::AlertAction::Style::defaultStyle,
                             [weak] {
                                 if (auto s = weak.lock()) s->openForgotPassword();
                             }},
                 AlertAction{authText("cancel"), sdk::AlertAction::Style::cancel, nullptr}},
                *this);
}

void LoginViewController::openForgotPassword() {
    auto address = settings_->forgotPasswordURL();
    // Checked before anything is tracked, so a missing or malformed address sends no analytics.
    // The delegate is looked up last, so the events go out even when it has gone.
    if (!address || !sdk::URL::fromString(*address)) return;
    VizCommon::VizAnalyticsManager::shared().track(LoginAnalyticsScreen(LoginAnalyticsScreenKind::forgotPassword));
    VizCommon::VizAnalyticsManager::shared().track(LoginAnalyticsEvent::forgotPassword());
    if (auto d = delegate.lock()) d->showBrowser(*address);
}

void LoginViewController::viewLoginDidTap() { view()->endEditing(true); }

void LoginViewController::buttonBackPressed() {
    // The keyboard is closed before the screen is popped; outside a navigation stack that is all
    // the button does.
    view()->endEditing(true);
    if (auto nav = navigationController()) nav->popViewController(true);
}

// Only flips the mark; the choice is read at login and stored when the sign-in finishes.
void LoginViewController::buttonSavePasswordPressed() { buttonSavePassword->setSelected(!buttonSavePassword->isSelected()); }

// Both inner fields share this delegate and are told apart by address: return in the code field
// moves to the password, and return in the password field closes the keyboard without signing in.
bool LoginViewController::textFieldShouldReturn(sdk::TextField& f) {
    if (&f == codeField.get()) passwordField->becomeFirstResponder();
    else f.resignFirstResponder();
    return true;
}

}  // namespace Zadovov
