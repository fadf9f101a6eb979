// ZVClassicLogin.cpp — the classic sign-in screen, its view model and the classic navigation.
#include "platform/authentication/classic/ZVClassicLogin.h"

#include <VizDS/Components.h>
#include <VizDS/VizDS.h>

#include <algorithm>

#include <VizCommon/VizAnalyticsManager.h>
#include <VizCommon/VizConfigWrapper.h>
#include <sdk/analytics/BugReporter.h>
#include <sdk/ui/Gestures.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Storyboard.h>

#include "platform/authentication/classic/ZVClassicSelectCountry.h"
#include "platform/authentication/login/LoginAnalytics.h"
#include "platform/authentication/login/RememberCheckBox.h"
#include "platform/authentication/session/LoginPersistenceManager.h"
#include "platform/rest/clients/ZVRestSettings.h"
#include "platform/shell/ZVCountryType.h"
#include "platform/shell/ZVFeature.h"
#include "platform/shell/ZVHitEvents.h"
#include "platform/shell/ZVModelEnvironment.h"
#include "platform/shell/ZVPersistencyCoordinator.h"
#include "platform/uikit/AlertExtensions.h"
#include "platform/uikit/ZVSessionActions.h"

#include <sdk/system/Keyboard.h>
#include <sdk/system/URLOpener.h>
#include <sdk/ui/Screen.h>
#include <sdk/ui/SystemTexts.h>

namespace Zadovov {

namespace {

// Falls back to "0" so callers get a non-empty version to compare and to search news with, even
// when the bundle information has no version string.
std::string shortVersion() {
    auto version = ZVRestSettings::infoString("CFBundleShortVersionString");
    return version.empty() ? std::string("0") : version;
}

// Null both when there is no shared environment and when it has no current country, so one null
// check at the call covers both cases.
const ZVModelCountry* storedCountryEntry() {
    const auto& environment = ZVModelEnvironment::shared();
    return environment ? environment->currentCountry() : nullptr;
}

}  // namespace

ZVLoginViewModel::ZVLoginViewModel() : ZVLoginViewModel(Dependencies{}) {}

// Fills in what the caller left empty and keeps what was passed, so a test or another screen can
// replace a single dependency. The order matters: the notification center must be set before the
// observers are added, and the service before its storage is read.
ZVLoginViewModel::ZVLoginViewModel(Dependencies dependencies) : dependencies_(std::move(dependencies)) {
    if (!dependencies_.service) dependencies_.service = ZVService::shared();
    if (!dependencies_.documents) dependencies_.documents = std::make_shared<ZVDocumentStoreClient>();
    if (!dependencies_.router) dependencies_.router = ZVRouter::sharedPointer();
    // Copies the loader registered at this moment. A later setClassicLoginMenuLoader call does not
    // reach a view model that already exists, and the copy may be empty if none was registered,
    // which is why login checks it again.
    if (!dependencies_.loadMenu) dependencies_.loadMenu = classicLoginMenuLoader();
    if (!dependencies_.metrivoManager) dependencies_.metrivoManager = std::make_shared<LoginMetrivoManager>();
    if (!dependencies_.notificationCenter) dependencies_.notificationCenter = &sdk::NotificationCenter::defaultCenter();
    // The observations end with the view model; they run on the posting (main) thread.
    keyboardWillShow_ = dependencies_.notificationCenter->addObserver(
        std::string(sdk::Keyboard::willShowNotification), nullptr, nullptr,
        [this](const sdk::Notification& notification) { handleKeyboardWillShow(notification); });
    keyboardWillHide_ = dependencies_.notificationCenter->addObserver(
        std::string(sdk::Keyboard::willHideNotification), nullptr, nullptr,
        [this](const sdk::Notification& notification) { handleKeyboardWillHide(notification); });
    auto& storage = dependencies_.service->storage();
    // Read once, at construction: the screen uses these values to prefill its fields, and a later
    // change in storage does not show up here. The same goes for the two links below, which stay
    // unset when no country is stored.
    userNameInformation = storage.string(ZVSessionKey::userName);
    passwordInformation = storage.string(ZVSessionKey::password);
    if (const auto* entry = storedCountryEntry()) {
        forgotPasswordLink = entry->urlForgotPassword;
        signUpLink = entry->urlSignUp;
    }
}

// The observer callbacks hold a raw this, so both must be removed before the object goes; a
// keyboard notification arriving afterwards would otherwise call into freed memory. The center is
// held as a plain pointer and has to outlive the view model.
ZVLoginViewModel::~ZVLoginViewModel() {
    dependencies_.notificationCenter->removeObserver(keyboardWillShow_);
    dependencies_.notificationCenter->removeObserver(keyboardWillHide_);
}

// Forwards the keyboard's end frame and animation duration to the screen. A notification that
// lacks either one is dropped, since the layout needs both to move along with the keyboard.
void ZVLoginViewModel::handleKeyboardWillShow(const sdk::Notification& notification) {
    const auto frame = sdk::Keyboard::endFrame(notification);
    const auto duration = sdk::Keyboard::animationDuration(notification);
    if (!frame || !duration) return;
    if (onKeyboardWillShow) onKeyboardWillShow(*frame, *duration);
}

void ZVLoginViewModel::handleKeyboardWillHide(const sdk::Notification& notification) {
    const auto duration = sdk::Keyboard::animationDuration(notification);
    if (!duration) return;
    if (onKeyboardWillHide) onKeyboardWillHide(*duration);
}

// Leaves the analytics user properties alone while the session is impersonated. It runs at several
// points of one sign-in: after the menu has loaded, after the terms were saved, and when the
// sign-in finishes.
void ZVLoginViewModel::setUserProperties() {
    if (dependencies_.service->isImpersonated()) return;
    dependencies_.metrivoManager->setUserProperties();
}

// Starts the asynchronous chain: sign in, load the menu, then continueLogin. Failures at either
// step end in onLoginFailed. The view model must be owned by a shared_ptr; otherwise
// weak_from_this is empty and each callback returns without doing anything.
void ZVLoginViewModel::login(const std::string& user, const std::string& password) {
    ZVModelTokenRequest request;
    request.username = user;
    request.password = password;
    request.authType = AuthType::password;
    // The callbacks hold the view model weakly, so a request still running does not keep it alive,
    // and an answer that comes after the screen has gone is dropped.
    std::weak_ptr<ZVLoginViewModel> weak = weak_from_this();
    dependencies_.service->signIn(
        request,
        [weak](std::optional<ZVUser> signedIn) {
            auto self = weak.lock();
            if (!self) return;
            // With no menu loader registered, the menu step is skipped and the sign-in goes
            // straight on.
            if (!self->dependencies_.loadMenu) return self->continueLogin(signedIn);
            self->dependencies_.loadMenu([weak, signedIn](std::optional<std::string> failure) {
                auto again = weak.lock();
                if (!again) return;
                // Here a value means failure and an empty optional means the menu loaded, so the
                // sign-in goes on when there is nothing in it.
                if (failure) {
                    if (again->onLoginFailed) again->onLoginFailed(failure);
                    return;
                }
                again->continueLogin(signedIn);
            });
        },
        [weak](std::optional<ZVNetworkError> error) {
            auto self = weak.lock();
            if (!self || !self->onLoginFailed) return;
            if (!error) return self->onLoginFailed(std::nullopt);
            // Passes on the error type's raw code, not a text to display. showLoginFailure
            // compares it with "invalid_grant" to choose its message.
            self->onLoginFailed(std::string(serverError::rawValue(error->errorType)));
        });
}

// Common continuation for sign-ins with and without a menu loader. A success callback that carries
// no user still counts as a failed sign-in; otherwise the user's code is stored and the terms
// decide what comes next.
void ZVLoginViewModel::continueLogin(const std::optional<ZVUser>& user) {
    if (!user) {
        if (onLoginFailed) onLoginFailed(authText("error_unknown"));
        return;
    }
    setUserProperties();
    storeKeyboardConsultantCode(user->code);
    checkTerms(*user);
}

// Decides between going on and showing the terms. An empty answer counts as not accepted, so a
// lookup without a result leads to the terms screen and not past it.
void ZVLoginViewModel::checkTerms(const ZVUser& user) {
    std::weak_ptr<ZVLoginViewModel> weak = weak_from_this();
    dependencies_.documents->fetchTermsAccepted(user.code, [weak, user](std::optional<bool> accepted) {
        auto self = weak.lock();
        if (!self) return;
        if (accepted.value_or(false)) {
            // The chain leaves the view model here. It comes back through the
            // CurrentUserConfigurator hooks set in bindViewModel, which call onLoginFinished, and
            // so finishLogin, or onLoginFailed.
            CurrentUserConfigurator::configure(user);
            self->dependencies_.service->loadUserLevel(user.code);
            return;
        }
        if (self->showTermsAndConditions) self->showTermsAndConditions(user);
    });
}

// Saves the acceptance and then asks for it again instead of going straight on. The save's error
// is not looked at because the second lookup decides: if the acceptance is not on record,
// checkTerms shows the terms again.
void ZVLoginViewModel::termsAccepted(const ZVUser& user) {
    std::weak_ptr<ZVLoginViewModel> weak = weak_from_this();
    dependencies_.documents->saveTermsAcceptanceWithCompletion(user.code, [weak, user](std::optional<sdk::Error>) {
        auto self = weak.lock();
        if (!self) return;
        self->setUserProperties();
        self->checkTerms(user);
    });
}

void ZVLoginViewModel::termsUnavailable() {
    // The tokens the sign-in kept would take her home at the next launch, past terms she never
    // accepted: without an acceptance she is not signed in.
    if (dependencies_.service) dependencies_.service->abandonSignIn();
}

// Last step of the sign-in, reached through onLoginFinished. It reports the country, keeps the
// remember choice, and then picks the next screen: the news when this version has some and was not
// yet recorded for the user, otherwise whatever the router's current state calls for.
void ZVLoginViewModel::finishLogin(const ZVUser& user, bool saveInformation) {
    // Set once more now that the signed-in user is the stored one: the earlier settings read
    // whoever was stored before her.
    setUserProperties();
    const auto* entry = storedCountryEntry();
    sendHitEvent("Country", "Select", entry ? entry->countryCodeISO.value_or("") : std::string());
    ZVPersistencyCoordinator::save(sdk::PropertyValue(saveInformation), ZVPersistencyKey::saveInformation);
    std::weak_ptr<ZVLoginViewModel> weak = weak_from_this();
    dependencies_.documents->fetchVersionApp(user.code, [weak](std::optional<std::string> versionApp) {
        auto self = weak.lock();
        if (!self) return;
        auto router = self->dependencies_.router;
        // Compares an optional with a string, so an empty answer is unequal and leads to the news
        // check. For example, a recorded "2.1" while running "2.1" skips the news; a recorded
        // "2.0", or nothing, goes on to look for them.
        if (versionApp == shortVersion()) {
            if (router) router->handleCurrentState();
            return;
        }
        // Captures the router itself and not the view model, so the change of screen still happens
        // if the view model has gone by the time the news search answers.
        self->checkVersionNews([router](bool hasNews) {
            if (!router) return;
            if (!hasNews) return router->handleCurrentState();
            router->currentState = ZVAppState::news;
            router->setRootViewController(std::string(RootScenes::news), std::string(RootScenes::newsStoryboard));
        });
    });
}

// Two requests in a row: the master reference first, then a search for this version's news under
// it. A missing reference, a missing count and a count of zero all report false, so trouble with
// the news does not hold up the sign-in.
void ZVLoginViewModel::checkVersionNews(std::function<void(bool)> completion) {
    // A local shared_ptr captured by the callback: the service stays alive for the second request
    // even if the view model is destroyed in between.
    auto service = dependencies_.service;
    const std::string version = shortVersion();
    service->fetchMasterRef([service, version, completion](std::optional<std::string> masterRef) {
        if (!masterRef) return completion(false);
        service->searchVersionNews(*masterRef, version,
                                   [completion](std::optional<int> results) { completion(results.value_or(0) > 0); });
    });
}

namespace {

// The logo's layout without and with the keyboard, and the space kept above the keyboard.
constexpr LoginLogoLayout::Metrics kLogoLayout{120, 90, 80, 31};
constexpr LoginLogoLayout::Metrics kLogoLayoutWithKeyboard{60, 45, 60, 10};
constexpr double kKeyboardSpacing = 10;

// The form below the logo: each control's offset from the form's top and its height.
constexpr double kFieldHeight = 80;
// The offsets assume both fields are kFieldHeight tall. The password ends at 90 + 80 = 170,
// leaving 10 before the remember row at 180; that row is 32 high and ends at 212, before the
// button at 230. Changing one value means checking those after it.
constexpr double kPasswordOffset = 90;
constexpr double kRememberOffset = 180;
constexpr double kLoginOffset = 230;
constexpr double kHelpOffset = 300;
constexpr double kVersionHeight = 20;

}  // namespace

// A null view model is replaced by one with default dependencies, so viewModel_ is set from
// construction on and the methods use it without a check.
ZVLoginViewController::ZVLoginViewController(std::shared_ptr<ZVLoginViewModel> viewModel)
    : logoLayout(kLogoLayout, kLogoLayoutWithKeyboard, kKeyboardSpacing),
      viewModel_(viewModel ? std::move(viewModel) : std::make_shared<ZVLoginViewModel>()) {}

// Builds the controls in code, then prefills them, and wires the actions and the view model last.
// The controller must already be owned by a shared_ptr, because shared_from_this is called on the
// way.
void ZVLoginViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    auto root = view();
    root->accessibilityIdentifier = "classicLoginScreen";

    contentView = std::make_shared<sdk::View>();
    contentView->accessibilityIdentifier = "loginContent";
    imgLogo = std::make_shared<sdk::ImageView>(sdk::Image::named(std::string(VizDS::ui::verticalLogoImage)));
    imgLogo->accessibilityIdentifier = "imgLogo";
    codeJXTextField = JXTextField::make();
    codeJXTextField->accessibilityIdentifier = "codeJXTextField";
    codeJXTextField->textField->accessibilityIdentifier = "codeTextField";
    codeJXTextField->setTitle(authText("hint_login_code"));
    codeJXTextField->textField->placeholder = authText("hint_login_code");
    codeJXTextField->setKeyboardType(sdk::KeyboardType::numberPad);
    passwordJXTextField = JXTextField::make();
    passwordJXTextField->accessibilityIdentifier = "passwordJXTextField";
    passwordJXTextField->textField->accessibilityIdentifier = "passwordTextField";
    passwordJXTextField->setTitle(authText("hint_login_password"));
    passwordJXTextField->textField->placeholder = authText("hint_login_password");
    passwordJXTextField->setObservePassword(true);
    passwordJXTextField->setSecureEntry();
    savePasswordLabel = std::make_shared<sdk::Label>();
    savePasswordLabel->accessibilityIdentifier = "savePasswordLabel";
    savePasswordLabel->setText(authText("hint_save_password"));
    buttonSavePassword = RememberCheckBox::make();
    buttonSavePassword->accessibilityIdentifier = "buttonSavePassword";
    buttonHelp = std::make_shared<sdk::Button>();
    buttonHelp->accessibilityIdentifier = "buttonHelp";
    buttonHelp->setTitle(authText("hint_login_help"));
    buttonBack = std::make_shared<sdk::Button>();
    buttonBack->accessibilityIdentifier = "buttonBack";
    buttonBack->accessibilityLabel = std::string(sdk::SystemTexts::current().back);
    // The platform's back chevron.
    buttonBack->setImage(sdk::Image::named("chevron.backward"), sdk::normal);
    buttonBack->setFrame({{8, 40}, {44, 44}});
    buttonLogin = ZVLoaderButton::make();
    buttonLogin->accessibilityIdentifier = "buttonLogin";
    buttonLogin->typeButton = TypeButton::zodod;
    buttonLogin->setTitle(authText("hint_login_button"));
    appVersionLabel = std::make_shared<sdk::Label>();
    appVersionLabel->accessibilityIdentifier = "appVersionLabel";
    const auto version = ZVRestSettings::infoString("CFBundleShortVersionString");
    const auto build = ZVRestSettings::infoString("CFBundleVersion");
    // The label stays empty unless both values are known. With version "3.4" and build "120" it
    // reads the translated prefix followed by "3.4 (120)".
    if (!version.empty() && !build.empty()) {
        appVersionLabel->setText(authText("app_version") + " " + version + " (" + build + ")");
        appVersionLabel->textColor = VizDS::VizColors::highEmphasis();
        appVersionLabel->font = sdk::Font::systemFont(12);
    }
    root->addSubview(contentView);
    for (const auto& v : std::vector<std::shared_ptr<sdk::View>>{imgLogo, codeJXTextField, passwordJXTextField,
                                                                 savePasswordLabel, buttonSavePassword, buttonLogin,
                                                                 buttonHelp, appVersionLabel}) {
        contentView->addSubview(v);
    }
    // Added to the root and after contentView, so it lies above the content and keeps its fixed
    // place when contentView shrinks for the keyboard.
    root->addSubview(buttonBack);
    setupConstraints();

    // Prefilled from the remembered code and password, the switch from the stored preference;
    // the fields take the height of their content.
    codeJXTextField->textField->setText(viewModel_->userNameInformation.value_or(""));
    passwordJXTextField->textField->setText(viewModel_->passwordInformation.value_or(""));
    // setupConstraints has just created and activated these fixed heights, so it must run first.
    // From here on viewDidLayoutSubviews sets the field heights, which lets a field grow when it
    // shows an error.
    sdk::Constraint::deactivate({codeHeightConstaint, passwordHeightConstraint});
    buttonSavePassword->setSelected(ZVPersistencyCoordinator::boolean(ZVPersistencyKey::saveInformation));

    auto self = std::static_pointer_cast<ZVLoginViewController>(shared_from_this());
    codeJXTextField->setDelegate(self);
    passwordJXTextField->setDelegate(self);
    std::weak_ptr<ZVLoginViewController> weak = self;
    // Turns a member function into a control action that holds the controller weakly. The
    // controller owns the buttons and the buttons own their actions, so a strong pointer here
    // would form a cycle and the screen would not be freed.
    auto on = [weak](void (ZVLoginViewController::*action)()) {
        return [weak, action](sdk::Control&) {
            if (auto s = weak.lock()) ((*s).*action)();
        };
    };
    buttonLogin->addAction(on(&ZVLoginViewController::buttonLoginPressed), sdk::ControlEvent::touchUpInside);
    buttonHelp->addAction(on(&ZVLoginViewController::helpButtonPressed), sdk::ControlEvent::touchUpInside);
    buttonBack->addAction(on(&ZVLoginViewController::buttonBackPressed), sdk::ControlEvent::touchUpInside);
    buttonSavePassword->addAction(on(&ZVLoginViewController::buttonSavePasswordPressed), sdk::ControlEvent::touchUpInside);
    // A tap on the background closes the keyboard.
    root->addGestureRecognizer(std::make_shared<sdk::TapGestureRecognizer>([weak](sdk::GestureRecognizer&) {
        if (auto s = weak.lock()) s->viewLoginDidTap();
    }));
    setBugReportingAttribute();
    bindViewModel();
    root->setNeedsLayout();
    root->layoutIfNeeded();
}

// Installs the logo layout, whose bottom constraint and form position viewDidLayoutSubviews reads,
// and creates the two field height constraints that viewDidLoad switches off afterwards.
void ZVLoginViewController::setupConstraints() {
    auto root = view();
    logoLayout.install(*root, *imgLogo, *contentView, *codeJXTextField, *contentView);
    codeHeightConstaint = codeJXTextField->heightAnchor().constraintEqualToConstant(kFieldHeight);
    passwordHeightConstraint = passwordJXTextField->heightAnchor().constraintEqualToConstant(kFieldHeight);
    sdk::Constraint::activate({codeHeightConstaint, passwordHeightConstraint});
}

// Places the controls by frame on each layout pass. Whatever changes a field's error or the
// keyboard inset has to lead to a new pass, or the controls keep their old positions.
void ZVLoginViewController::viewDidLayoutSubviews() {
    ZVViewController::viewDidLayoutSubviews();
    // A layout pass can come before viewDidLoad has built the controls; there is nothing to place
    // then.
    if (!contentView) return;
    const auto bounds = view()->bounds();
    // Before the view has a size, the screen's size stands in, so the widths computed below do not
    // turn negative.
    const double w = bounds.size.width > 0 ? bounds.size.width : sdk::Screen::main().bounds().size.width;
    const double h = bounds.size.height > 0 ? bounds.size.height : sdk::Screen::main().bounds().size.height;
    // The content ends where the bottom constraint says: the view's bottom, or above the keyboard.
    const double contentHeight = std::max(0.0, h - logoLayout.bottomConstraint->constant);
    contentView->setFrame({{0, 0}, {w, contentHeight}});
    imgLogo->setFrame(logoLayout.logoFrame(w));
    const double form = logoLayout.formTop();
    // A field showing an error takes its taller height, and what follows moves down with it.
    // A message on the error line's two lines is read whole: the field grows by the second.
    auto heightOf = [](const JXTextField& field) {
        return field.error && !field.error->empty() ? field.idealHeightWhenError + errorSecondLineExtra(field)
                                                    : field.idealHeightWithoutError;
    };
    // Growth beyond the standard height, never negative, so a shorter field does not pull the rest
    // up. If each field needs 100, codeExtra is 20 and extra is 40: the password starts at form +
    // 110 and the login button at form + 270.
    const double codeExtra = std::max(0.0, heightOf(*codeJXTextField) - kFieldHeight);
    const double extra = codeExtra + std::max(0.0, heightOf(*passwordJXTextField) - kFieldHeight);
    codeJXTextField->setFrame({{24, form}, {w - 48, heightOf(*codeJXTextField)}});
    passwordJXTextField->setFrame({{24, form + kPasswordOffset + codeExtra}, {w - 48, heightOf(*passwordJXTextField)}});
    buttonSavePassword->setFrame({{24, form + kRememberOffset + extra}, {32, 32}});
    // Starts at 64, which is the box's left edge of 24, its width of 32 and a gap of 8. Taking 88
    // off the width leaves the same margin of 24 on the right.
    savePasswordLabel->setFrame({{64, form + kRememberOffset + extra}, {w - 88, 32}});
    buttonLogin->setFrame({{24, form + kLoginOffset + extra}, {w - 48, 48}});
    buttonHelp->setFrame({{24, form + kHelpOffset + extra}, {w - 48, 32}});
    // Measured from the bottom of the content and not from the form, so it rises with the
    // content's lower edge when the keyboard opens.
    appVersionLabel->setFrame({{24, contentHeight - kVersionHeight - 8}, {w - 48, kVersionHeight}});
}

void ZVLoginViewController::viewDidAppear(bool animated) {
    ZVViewController::viewDidAppear(animated);
    viewModel_->dependencies().metrivoManager->logScreenView("Login", "ZVLoginViewController");
}

void ZVLoginViewController::setBugReportingAttribute() {
    // Reports filed from here say which country the consultant signs in to.
    auto& reporter = sdk::analytics::BugReporter::shared();
    if (VizCommon::VizConfigWrapper::shared().isOn(ZVFeature::bugReporter, true)) {
        reporter.setUserAttribute(countryType::title(countryType::current()), "Country");
    } else {
        // Clears a country set while the feature was on, so it does not stay attached to later
        // reports.
        reporter.removeUserAttribute("Country");
    }
}

// Connects the view model's callbacks to this screen. The view model is owned by the controller
// and stores these closures, so they hold the controller weakly to avoid a cycle.
void ZVLoginViewController::bindViewModel() {
    std::weak_ptr<ZVLoginViewController> weak = std::static_pointer_cast<ZVLoginViewController>(shared_from_this());
    viewModel_->onKeyboardWillShow = [weak](const sdk::Rect& frame, double duration) {
        if (auto s = weak.lock()) s->logoLayout.keyboardWillShow(frame.size.height, duration, s->view());
    };
    viewModel_->onKeyboardWillHide = [weak](double duration) {
        if (auto s = weak.lock()) s->logoLayout.keyboardWillHide(duration, s->view());
    };
    viewModel_->onLoginFailed = [weak](const std::optional<std::string>& text) {
        if (auto s = weak.lock()) s->showLoginFailure(text);
    };
    viewModel_->onLoginFinished = [weak](const ZVUser& user) {
        auto s = weak.lock();
        if (!s) return;
        // Reads the box when the sign-in finishes. It has been disabled since the login button was
        // pressed, so this is still the choice made before signing in.
        s->viewModel_->finishLogin(user, s->buttonSavePassword->isSelected());
    };
    viewModel_->showTermsAndConditions = [weak](const ZVUser& user) {
        auto s = weak.lock();
        if (!s) return;
        // The accept action keeps a weak view model, so a terms screen that stays open does not
        // keep the sign-in alive; accepting after it has gone does nothing.
        std::weak_ptr<ZVLoginViewModel> model = s->viewModel_;
        auto accepted = [model, user] {
            if (auto m = model.lock()) m->termsAccepted(user);
        };
        // She goes on only once she has accepted them: with no terms screen to show, the sign-in
        // ends as a failure and the form is hers again.
        if (!s->presentTermsAndConditions) return s->showLoginFailure(std::nullopt);
        s->presentTermsAndConditions(user, accepted);
    };
    // The current-user configuration ends this sign-in.
    std::weak_ptr<ZVLoginViewModel> model = viewModel_;
    // These hooks belong to CurrentUserConfigurator and not to one screen: binding another view
    // model replaces them, and the result then goes to the one bound last. They hold the model
    // weakly because they can outlast this screen.
    CurrentUserConfigurator::onConfigured() = [model](const ZVUser& user) {
        if (auto m = model.lock(); m && m->onLoginFinished) m->onLoginFinished(user);
    };
    CurrentUserConfigurator::onConfigurationFailed() = [model](const std::string& text) {
        if (auto m = model.lock(); m && m->onLoginFailed) m->onLoginFailed(text);
    };
}

void ZVLoginViewController::buttonLoginPressed() {
    clearErrors();
    login();
}

// An empty error counts as none when viewDidLayoutSubviews picks the heights, so the fields go
// back to their normal size. login runs after this and sets errors afresh for what is still
// missing.
void ZVLoginViewController::clearErrors() {
    for (const auto& field : {codeJXTextField, passwordJXTextField}) {
        field->setError(std::string());
        field->setApplyBorderError(false);
    }
    view()->layoutIfNeeded();
}

// Checks the fields first and sends nothing while one is empty. With both empty, the message
// appears once, under the password, while both borders are marked; with one empty, that field gets
// both the message and the border.
void ZVLoginViewController::login() {
    // A field showing an error takes its taller height: the screen lays the form out again.
    view()->setNeedsLayout();
    const std::string code = codeJXTextField->textField->text();
    const std::string password = passwordJXTextField->textField->text();
    const std::string missing = authText("login_missing_fields");
    if (code.empty() && password.empty()) {
        passwordJXTextField->setError(missing);
        passwordJXTextField->setApplyBorderError(true);
        codeJXTextField->setApplyBorderError(true);
        return;
    }
    if (code.empty()) {
        codeJXTextField->setError(missing);
        codeJXTextField->setApplyBorderError(true);
        return;
    }
    if (password.empty()) {
        passwordJXTextField->setError(missing);
        passwordJXTextField->setApplyBorderError(true);
        return;
    }
    // Locks the form so a second tap cannot start another sign-in. showLoginFailure and
    // termsUnavailable unlock it again; on success the router moves on to another screen.
    setControlsEnabled(false);
    viewModel_->login(code, password);
    buttonLogin->startLoading();
}

// Covers the controls that could change or repeat a running sign-in. The back button is not among
// them, so the consultant can still leave the screen.
void ZVLoginViewController::setControlsEnabled(bool enabled) {
    buttonSavePassword->setEnabled(enabled);
    buttonLogin->setEnabled(enabled);
    buttonHelp->setEnabled(enabled);
    codeJXTextField->textField->setEnabled(enabled);
    passwordJXTextField->textField->setEnabled(enabled);
}

// Ends a failed sign-in: the loader stops, the form is unlocked and the message goes under the
// password field. The text passed in is not shown itself. "invalid_grant" gives the wrong-user
// message; any other value, or none, gives the connection message.
void ZVLoginViewController::showLoginFailure(const std::optional<std::string>& text) {
    buttonLogin->stopLoading();
    setControlsEnabled(true);
    passwordJXTextField->setError(authText(text == std::optional<std::string>("invalid_grant")
                                               ? "login_invalid_user"
                                               : "login_conection_error.description"));
    // The new error can make the password field taller, so the controls below it have to be placed
    // again.
    view()->setNeedsLayout();
}

// Opens the help alert with the links read from the stored country. The hooks capture nothing of
// this controller, so they stay valid after it has gone; tracking is looked up when a hook runs
// and is skipped if there is none.
void ZVLoginViewController::helpButtonPressed() {
    LoginHelpHooks hooks;
    // The forgotten-password and sign-up pages are screen views of their tags.
    hooks.trackScreen = [](const std::string& tag) {
        if (auto tracking = ZVScreenTracking::shared()) tracking->trackScreen(tag);
    };
    // Its event goes to the analytics coordinator, with its empty label, as the screen views do.
    hooks.sendEvent = [](const std::string& category, const std::string& action, const std::string& label) {
        if (auto tracking = ZVScreenTracking::shared()) tracking->sendEvent(category, action, label);
    };
    hooks.open = [](const std::string& url) { sdk::URLOpener::shared().open(url); };
    // The bug-reporting service's report form, with the attachments a report from here may carry.
    hooks.reportBug = [] {
        auto& reporter = sdk::analytics::BugReporter::shared();
        reporter.setEnabledAttachmentTypes(84);
        reporter.invoke(sdk::analytics::BugReporter::invocationModeBugReport, 0);
    };
    present(loginHelpAlert(viewModel_->forgotPasswordLink, viewModel_->signUpLink, weak_from_this(), std::move(hooks)), true);
}

void ZVLoginViewController::viewLoginDidTap() { view()->endEditing(true); }

// Closes the keyboard before leaving. Without a navigation controller there is nothing to pop and
// the screen stays.
void ZVLoginViewController::buttonBackPressed() {
    view()->endEditing(true);
    if (auto nav = navigationController()) nav->popViewController(true);
}

void ZVLoginViewController::buttonSavePasswordPressed() { buttonSavePassword->setSelected(!buttonSavePassword->isSelected()); }

// Tells the fields apart by address: return in the code field moves on to the password, and in the
// other field it closes the keyboard.
bool ZVLoginViewController::textFieldShouldReturn(sdk::TextField& field) {
    if (&field == codeJXTextField->textField.get()) {
        passwordJXTextField->textField->becomeFirstResponder();
    } else {
        field.resignFirstResponder();
    }
    return true;
}

namespace {
// A static inside a function is created on first use, so registering a loader works even while
// other globals are still being initialized. Until then it is empty.
ZVLoginMenuLoader& menuLoader() {
    static ZVLoginMenuLoader loader;
    return loader;
}
}  // namespace

void setClassicLoginMenuLoader(ZVLoginMenuLoader loader) { menuLoader() = std::move(loader); }

namespace zv_classic_login {
namespace {
ZVClassicTermsPresenter& termsPresenter() {
    static ZVClassicTermsPresenter presenter;
    return presenter;
}
}  // namespace
}  // namespace zv_classic_login

// Read each time a login screen is created, so set it before the sign-in screen opens: a screen
// built earlier keeps the presenter it got, or none.
void setClassicLoginTermsPresenter(ZVClassicTermsPresenter presenter) { zv_classic_login::termsPresenter() = std::move(presenter); }

// Called by the presenter when the terms cannot be shown. The sign-in is abandoned first, even if
// the view was never loaded; the check on buttonLogin then skips the controls that do not exist
// yet.
void ZVLoginViewController::termsUnavailable() {
    // Nothing was accepted, so she is not signed in: the form is hers again, without a message (a
    // locked form with a turning loader would leave her no way on).
    viewModel_->termsUnavailable();
    if (!buttonLogin) return;
    buttonLogin->stopLoading();
    setControlsEnabled(true);
}
const ZVLoginMenuLoader& classicLoginMenuLoader() { return menuLoader(); }

// Registers how the login scene is built: a navigation controller with the country selection at
// its root, which creates login screens through its factory. Nothing is built until the storyboard
// asks for the scene.
void registerClassicLoginScenes() {
    sdk::Storyboard::registerFactory(std::string(RootScenes::mainStoryboard), std::string(RootScenes::login), [] {
        auto countries = std::make_shared<ZVSelectCountryViewController>();
        // Makes a new screen and view model on each call, so remembered credentials and country
        // links are read after the country has been chosen and not when the scenes are registered.
        countries->loginScreenFactory = [] {
            auto login = std::make_shared<ZVLoginViewController>();
            // With no presenter registered, presentTermsAndConditions stays empty, and a user who
            // has not accepted the terms gets a failed sign-in instead of going on.
            if (const auto& present = zv_classic_login::termsPresenter()) {
                // The login screen stores this closure, so a strong pointer to the screen inside
                // it would keep the screen alive for good. The presenter is captured by copy and
                // does not depend on the registered one afterwards.
                std::weak_ptr<ZVLoginViewController> weak = login;
                login->presentTermsAndConditions = [weak, present](const ZVUser& user, std::function<void()> accepted) {
                    present(user, std::move(accepted), [weak] {
                        if (auto screen = weak.lock()) screen->termsUnavailable();
                    });
                };
            }
            return login;
        };
        auto navigation = std::make_shared<sdk::NavigationController>(countries);
        // With the bar hidden there is no built-in back button, which is why the login screen
        // brings its own.
        navigation->setNavigationBarHidden(true);
        return navigation;
    });
}

}  // namespace Zadovov
