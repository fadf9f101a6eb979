// ZVAppCoordinator.cpp — the splash and the post-splash decision.
#include "platform/shell/ZVAppCoordinator.h"

#include <VizDS/VizDS.h>

#include <sdk/foundation/Clock.h>
#include <sdk/foundation/Signpost.h>
#include <sdk/foundation/Timer.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Storyboard.h>
#include <sdk/ui/Window.h>
#include <VizDS/Feedback.h>

#include "platform/shell/ZVConfig.h"
#include "platform/shell/ZVLocalization.h"
#include "platform/shell/ZVPersistencyCoordinator.h"

namespace Zadovov {

// --- Splash ---

ZVConfig& ZVSplashViewController::theConfig() const { return config ? *config : ZVConfig::shared(); }

void ZVSplashViewController::viewDidLoad() {
    // The splash reads the same whatever the phone's appearance.
    overrideUserInterfaceStyle = sdk::UserInterfaceStyle::light;
    view()->overrideUserInterfaceStyle = sdk::UserInterfaceStyle::light;
    // The scene's content: the ground the indicator stands on.
    auto content = std::make_shared<sdk::View>();
    content->accessibilityIdentifier = "splashContent";
    content->translatesAutoresizingMaskIntoConstraints = false;
    view()->addSubview(content);
    sdk::Constraint::activate({content->topAnchor().constraintEqualTo(view()->topAnchor()),
                               content->bottomAnchor().constraintEqualTo(view()->bottomAnchor()),
                               content->leadingAnchor().constraintEqualTo(view()->leadingAnchor()),
                               content->trailingAnchor().constraintEqualTo(view()->trailingAnchor())});
    setupSplashView();
    std::weak_ptr<ZVSplashViewController> weak = std::static_pointer_cast<ZVSplashViewController>(shared_from_this());
    // The hold's two ends are marked, so a launch's timing can tell the hold from the work.
    sdk::signpost::mark("splash hold begins");
    timer_ = sdk::Timer::scheduledTimer(timeIntervalToDismiss, false, [weak](sdk::Timer&) {
        sdk::signpost::mark("splash hold ends");
        if (auto self = weak.lock()) self->finishSplashPresentation();
    });
}

void ZVSplashViewController::setupSplashView() {
    const auto& subviews = view()->subviews();
    if (subviews.empty()) return;
    const auto content = subviews.front();
    progressIndicator_ = std::make_shared<VizDS::ui::VizProgressIndicatorCircular>(progressSizeCase, false, progressTheme);
    progressIndicator_->accessibilityIdentifier = "splashProgress";
    progressIndicator_->translatesAutoresizingMaskIntoConstraints = false;
    content->addSubview(progressIndicator_);
    sdk::Constraint::activate({progressIndicator_->centerXAnchor().constraintEqualTo(content->centerXAnchor()),
                               progressIndicator_->centerYAnchor().constraintEqualTo(content->centerYAnchor())});
    progressIndicator_->startAnimating();
}

void ZVSplashViewController::finishSplashPresentation() {
    auto delegateRef = delegate;
    theConfig().fetchRemoteConfig([delegateRef](const std::optional<VizCommon::VizConfigFetchError>&) {
        if (auto d = delegateRef.lock()) d->splashDidFinish();
    });
}

// --- Coordinator ---

std::shared_ptr<ZVAppCoordinator> ZVAppCoordinator::make(std::shared_ptr<sdk::Window> window,
                                                         std::shared_ptr<ZVServiceProtocol> service,
                                                         std::shared_ptr<ZVRouter> router, ZVConfig& config,
                                                         sdk::NotificationCenter& notificationCenter,
                                                         SessionRestorer restoreSession, LoginFlowFactory loginFlowFactory) {
    std::shared_ptr<ZVAppCoordinator> coordinator(new ZVAppCoordinator());
    coordinator->window_ = window;
    coordinator->service_ = std::move(service);
    coordinator->router_ = std::move(router);
    coordinator->config_ = &config;
    coordinator->notificationCenter_ = &notificationCenter;
    coordinator->restoreSession_ = std::move(restoreSession);
    coordinator->loginFlowFactory_ = std::move(loginFlowFactory);
    // The theme chosen when the home is shown goes to the design system.
    coordinator->applyTheme = [](int theme) { VizDS::DesignSystem().configure(theme); };
    coordinator->navigationController_ = std::make_shared<sdk::NavigationController>();
    if (window) {
        window->setRootViewController(coordinator->navigationController_);
        window->makeKeyAndVisible();
    }
    std::weak_ptr<ZVAppCoordinator> weak = coordinator;
    coordinator->wantsToLoginObserver_ = notificationCenter.addObserver(
        std::string(Notifications::wantsToLogin), nullptr, nullptr, [weak](const sdk::Notification&) {
            if (auto self = weak.lock()) self->startLogin();
        });
    return coordinator;
}

ZVAppCoordinator::~ZVAppCoordinator() {
    if (notificationCenter_ && wantsToLoginObserver_) notificationCenter_->removeObserver(wantsToLoginObserver_);
}

void ZVAppCoordinator::start() {
    auto controller = sdk::Storyboard(std::string(RootScenes::mainStoryboard)).instantiateViewController(std::string(RootScenes::splash));
    if (!controller) return;
    if (auto splash = std::dynamic_pointer_cast<ZVSplashViewController>(controller)) splash->delegate = weak_from_this();
    if (auto window = window_.lock()) show(controller, VizCommon::VizNavigationType::root(window), true);
}

void ZVAppCoordinator::startLogin() {
    if (!loginFlowFactory_) {
        // No login flow yet: the router shows its login screen.
        router_->currentState = ZVAppState::login;
        router_->setRootViewController(std::string(RootScenes::login), std::string(RootScenes::mainStoryboard));
        return;
    }
    currentCoordinator_ = loginFlowFactory_(*this);
    if (currentCoordinator_) currentCoordinator_->start();
}

void ZVAppCoordinator::splashDidFinish() {
    if (!config_->appSettings().featureToggle().isOn(ZVFeature::loginModule, false)) {
        // The classic screens' road: the router decides between her home and the sign-in. A
        // consultant who signed in before goes home with her stored session taken up again (the
        // gateway's headers, her stored user), so that what the home asks (her menu first) is
        // asked in her session, not anonymously.
        if (restoreSession_) restoreSession_();
        router_->handleCurrentState();
        return;
    }
    if (!restoreSession_ || !restoreSession_()) {
        service_->setDidLogin(true);
        service_->clearSession();
        startLogin();
        return;
    }
    // The stored expiry is the token's lifetime counted from its issue: read as a moment it would
    // always have passed, and a launch without network would sign out a still valid session.
    const auto expiry = ZVPersistencyCoordinator::accessExpiryDate();
    const auto now = static_cast<std::int64_t>(sdk::Date::now().timeIntervalSince1970);
    if (expiry && now < static_cast<std::int64_t>(expiry->timeIntervalSince1970)) {
        finishRefresh(std::nullopt);
        return;
    }
    service_->setCurrentlyAskingForToken(true);
    std::weak_ptr<ZVAppCoordinator> weak = weak_from_this();
    auto done = [weak](std::optional<sdk::Error> error) {
        if (auto self = weak.lock()) self->finishRefresh(std::move(error));
    };
    auto user = service_->storedUser();
    if (user && user->isVaskCountryApiBackend) {
        service_->refreshToken(done);
    } else {
        service_->renewToken(done);
    }
}

void ZVAppCoordinator::finishRefresh(std::optional<sdk::Error> error) {
    if (error) {
        service_->logout({});
        return;
    }
    if (applyTheme) applyTheme(config_->isEnabledForCurrentCountry() ? zizoTheme : defaultTheme);
    router_->currentState = ZVAppState::home;
    router_->setRootViewController(std::string(RootScenes::home), std::string(RootScenes::mainStoryboard));
}

}  // namespace Zadovov
