// ZQLoadingCondition.cpp — the gate's steps in order: menu, user, terms, configuration,
// version check, hand-over to the root router.
#include "platform/shell/ZQLoadingCondition.h"

#include <cstdlib>
#include <mutex>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/ui/Alerts.h>
#include <sdk/ui/Color.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Storyboard.h>

#include "platform/shell/AppEnvironment.h"
#include "platform/shell/ZVConfig.h"
#include "platform/shell/ZVHitEvents.h"
#include "platform/shell/ZVLocalization.h"
#include "platform/shell/ZVModelEnvironment.h"
#include "platform/shell/ZVPersistencyCoordinator.h"
#include "platform/shell/ZVRouter.h"

namespace Zadovov {

namespace {
// Both accessors take this lock, so a read never sees the struct half replaced.
std::mutex gDependenciesMutex;
ZQLoadingConditionDependencies gDependencies;
}  // namespace

// Replaces the whole set at once: a member left empty in the argument clears the one held before.
void setLoadingGateDependencies(ZQLoadingConditionDependencies dependencies) {
    std::lock_guard lock(gDependenciesMutex);
    gDependencies = std::move(dependencies);
}

// Returns a copy, so a later set does not reach a gate already built. The fallback client goes
// into the copy only, so while none is set each call makes a new one.
ZQLoadingConditionDependencies loadingGateDependencies() {
    std::lock_guard lock(gDependenciesMutex);
    auto out = gDependencies;
    if (!out.documentStoreClient) out.documentStoreClient = std::make_shared<ZVDocumentStoreClient>();
    return out;
}

// MARK: - View model

ZQLoadingConditionViewModel::ZQLoadingConditionViewModel(ZQLoadingConditionDependencies dependencies)
    : deps_(std::move(dependencies)) {
    // The methods below use this client without a null check, so a model built directly, past
    // loadingGateDependencies, needs the fallback too.
    if (!deps_.documentStoreClient) deps_.documentStoreClient = std::make_shared<ZVDocumentStoreClient>();
}

// The pointer is not owned: a configuration handed in must outlive the model.
ZVConfig& ZQLoadingConditionViewModel::config() const { return deps_.config ? *deps_.config : ZVConfig::shared(); }

ZVRouter& ZQLoadingConditionViewModel::router() const { return deps_.router ? *deps_.router : ZVRouter::shared(); }

// Without a bound onLoginFailed the failure passes silently; the screen binds it before it calls
// start.
void ZQLoadingConditionViewModel::failGeneric() {
    if (onLoginFailed) onLoginFailed(localizedForStoredCountry(errorLoadGeneric));
}

// Each step starts the next from its own completion, so the order is menu, user, terms,
// agreements, configuration. Without a menu repository the chain begins at the user.
void ZQLoadingConditionViewModel::start() {
    if (!deps_.menuRepository) return loadUser();
    // The pending request holds the model weakly, so a gate that has gone away is not kept alive
    // and its late answer is dropped. This needs the model to be owned by a shared_ptr.
    std::weak_ptr<ZQLoadingConditionViewModel> weak = weak_from_this();
    deps_.menuRepository->getMenu([weak](std::optional<std::string> error) {
        auto self = weak.lock();
        if (!self) return;
        // A menu error ends the chain here: the user is not asked for.
        if (error) {
            if (self->onMenuFailed) self->onMenuFailed(*error);
            return;
        }
        self->loadUser();
    });
}

void ZQLoadingConditionViewModel::loadUser() {
    if (!deps_.graphQLProtocol) return failGeneric();
    // With no stored name the query still goes out, with an empty id, and its answer decides.
    const auto userName = ZVPersistencyCoordinator::string(ZVPersistencyKey::userName).value_or("");
    std::weak_ptr<ZQLoadingConditionViewModel> weak = weak_from_this();
    deps_.graphQLProtocol->loadLoginUser(userName, [weak](bool failed, std::optional<ZVLoadedUser> user) {
        auto self = weak.lock();
        if (!self) return;
        // A failed query and an answer without a user end in the same generic failure, the second
        // one through the check in handleLoadedUser.
        if (failed) return self->failGeneric();
        self->handleLoadedUser(user);
    });
}

void ZQLoadingConditionViewModel::handleLoadedUser(const std::optional<ZVLoadedUser>& user) {
    if (!user) return failGeneric();
    // Kept before the terms are read, because showTerms, agreementsAccepted and the
    // pending-agreements answer all take the user from here.
    loggedUser = user;
    std::weak_ptr<ZQLoadingConditionViewModel> weak = weak_from_this();
    // The callback may run after the caller's reference has ended, so it carries its own copy.
    const auto current = *user;
    deps_.documentStoreClient->fetchTermsAccepted(current.code, [weak, current](std::optional<bool> accepted) {
        if (auto self = weak.lock()) self->decideAfterTerms(current, accepted);
    });
}

void ZQLoadingConditionViewModel::decideAfterTerms(const ZVLoadedUser& user, std::optional<bool> accepted) {
    // Only a flag read as true passes. False and a flag that could not be read both bring up the
    // terms, so an unknown answer never counts as an acceptance.
    if (!accepted.value_or(false)) {
        if (showPrismicTermsAndConditions) showPrismicTermsAndConditions(user);
        return;
    }
    // The agreements are asked about only when the switch is on for the country and a source for
    // them was given; otherwise the gate goes straight to the configuration.
    if (config().isNewTermsEnabledForCurrentCountry() && deps_.termsViewModel) {
        std::weak_ptr<ZQLoadingConditionViewModel> weak = weak_from_this();
        deps_.termsViewModel->hasPendingAgreements(user, [weak](std::optional<bool> pending) {
            auto self = weak.lock();
            if (!self) return;
            // Here an unreadable answer counts as nothing pending and lets her through, the
            // reverse of the terms flag above.
            if (pending.value_or(false)) {
                if (self->showTerms) self->showTerms();
                return;
            }
            if (self->loggedUser) self->saveLoggedUserAndLoadGrowth(*self->loggedUser);
        });
        // From here the callback alone carries the gate on; falling through would configure the
        // services before the answer came.
        return;
    }
    saveLoggedUserAndLoadGrowth(user);
}

void ZQLoadingConditionViewModel::termsAccepted(const ZVLoadedUser& user) {
    std::weak_ptr<ZQLoadingConditionViewModel> weak = weak_from_this();
    // The flag is read again once the write has ended, so the read sees it.
    deps_.documentStoreClient->saveTermsAcceptanceWithCompletion(user.code, [weak, user](std::optional<sdk::Error>) {
        if (auto self = weak.lock()) self->handleLoadedUser(user);
    });
}

void ZQLoadingConditionViewModel::termsUnavailable() { failGeneric(); }

void ZQLoadingConditionViewModel::agreementsAccepted() {
    if (loggedUser) saveLoggedUserAndLoadGrowth(*loggedUser);
}

// Every accepted path meets here. The code is stored first, so it is saved whether or not there is
// a configurator.
void ZQLoadingConditionViewModel::saveLoggedUserAndLoadGrowth(const ZVLoadedUser& user) {
    ZVPersistencyCoordinator::save(sdk::PropertyValue(static_cast<std::int64_t>(user.code)), ZVPersistencyKey::userIdLogged);
    if (!deps_.configurator) {
        // Nothing to configure: the session goes straight on.
        if (onLoginFinished) onLoginFinished(user);
        return;
    }
    // The outcome comes back through the configurator's hooks, which bindViewModel ties to
    // onLoginFinished and onLoginFailed. The growth request follows as soon as configure returns,
    // without waiting for them; a code of 42 is passed as "42".
    deps_.configurator->configure(user);
    deps_.configurator->loadGrowth(std::to_string(user.code));
}

void ZQLoadingConditionViewModel::loadNewsReference(std::function<void(std::optional<std::string>)> completion) {
    auto service = router().service ? router().service : sharedService();
    service->fetchMasterRef(std::move(completion));
}

void ZQLoadingConditionViewModel::checkVersionNews(std::function<void(bool)> completion) {
    const auto version = applicationVersion();
    // Captured by the callback below, so the service stays alive until the search has been sent.
    auto service = router().service ? router().service : sharedService();
    // The lambda is mutable so that the completion can be moved on into the search; a const
    // capture would be copied instead.
    loadNewsReference([service, version, completion = std::move(completion)](std::optional<std::string> ref) mutable {
        // Without a reference there is nothing to search by, and the answer is no news.
        if (!ref || ref->empty()) return completion(false);
        service->searchVersionNews(*ref, version, [completion = std::move(completion)](std::optional<int> pages) {
            // Three pages give true; zero pages or a failed search give false, so a failure here
            // does not hold up the hand-over.
            completion(pages && *pages > 0);
        });
    });
}

void ZQLoadingConditionViewModel::finishLogin(const ZVLoadedUser& user) {
    std::string iso;
    if (const auto& file = ZVModelEnvironment::shared()) {
        if (const auto* country = file->currentCountry(); country && country->countryCodeISO) iso = *country->countryCodeISO;
    }
    // Sent even when no country is known, with an empty label.
    sendHitEvent("Country", "Select", iso);
    std::weak_ptr<ZQLoadingConditionViewModel> weak = weak_from_this();
    const auto version = applicationVersion();
    deps_.documentStoreClient->fetchVersionApp(user.code, [weak, version](std::optional<std::string> stored) {
        auto self = weak.lock();
        if (!self) return;
        // Equal versions go straight to the router. A missing or different one, say "1.0" stored
        // while "1.1" runs, first asks whether there is news for the running version.
        if (stored && *stored == version) return self->router().handleCurrentState();
        self->checkVersionNews([weak](bool hasNews) {
            auto me = weak.lock();
            if (!me) return;
            auto& router = me->router();
            if (!hasNews) return router.handleCurrentState();
            // The router's state is set before the root changes, so the two agree once the news
            // scene is up.
            router.currentState = ZVAppState::news;
            router.setRootViewController(std::string(RootScenes::news), std::string(RootScenes::newsStoryboard));
        });
    });
}

// MARK: - Screen

ZQLoadingConditionViewController::ZQLoadingConditionViewController()
    : ZQLoadingConditionViewController(loadingGateDependencies()) {}

ZQLoadingConditionViewController::ZQLoadingConditionViewController(ZQLoadingConditionDependencies dependencies)
    : viewModel_(std::make_shared<ZQLoadingConditionViewModel>(std::move(dependencies))) {
    exitProcess = [](int status) { std::exit(status); };
}

void ZQLoadingConditionViewController::viewDidLoad() {
    view()->setBackgroundColor(sdk::Color::white(1));
    view()->accessibilityIdentifier = "loadingConditionScreen";
    errorView_->accessibilityIdentifier = "doubleButtonErrorView";
    errorView_->primaryButton->accessibilityIdentifier = "errorViewFirstButton";
    errorView_->secondaryButton->accessibilityIdentifier = "errorViewSecondButton";
    // Set here and not in the constructor, where shared_from_this has no owner yet and would
    // throw. The delegate is another base of this class, hence the dynamic cast.
    errorView_->delegate = std::dynamic_pointer_cast<DoubleButtonErrorViewDelegate>(shared_from_this());
    bindViewModel();
}

// All hooks are bound before start, since a collaborator may answer at once and an output still
// unbound would be lost.
void ZQLoadingConditionViewController::bindViewModel() {
    // 1. The loading view, over the whole screen.
    loadingView_->accessibilityIdentifier = "loadingView";
    startLoading();
    std::weak_ptr<ZQLoadingConditionViewController> weak =
        std::static_pointer_cast<ZQLoadingConditionViewController>(shared_from_this());
    std::weak_ptr<ZQLoadingConditionViewModel> weakModel = viewModel_;
    // 2. The configurator's hooks reach the view model.
    if (const auto& configurator = viewModel_->dependencies().configurator) {
        // The model owns the configurator through its dependencies, so a strong capture in this
        // hook would form a cycle and neither would be freed.
        configurator->onConfigurationFailed = [weakModel](const std::optional<std::string>& message) {
            if (auto model = weakModel.lock(); model && model->onLoginFailed) model->onLoginFailed(message);
        };
        configurator->onConfigurationFinished = [weakModel](const ZVLoadedUser& user) {
            if (auto model = weakModel.lock(); model && model->onLoginFinished) model->onLoginFinished(user);
        };
    }
    // 3. The view model's outputs.
    viewModel_->showPrismicTermsAndConditions = [weak](const ZVLoadedUser& user) {
        // The controller owns the model that stores this closure, so it too is held weakly.
        auto self = weak.lock();
        if (!self) return;
        const auto& screens = self->viewModel_->dependencies().screens;
        if (!screens) return;
        std::weak_ptr<ZQLoadingConditionViewController> inner = self;
        auto terms = screens->makeTermsAndConditions(
            user,
            [inner, user] {
                auto me = inner.lock();
                if (!me) return;
                std::weak_ptr<ZQLoadingConditionViewController> again = me;
                // The acceptance is handed on from the dismissal's completion, because what
                // follows may present another screen from this same controller: the agreements, or
                // the terms again.
                me->dismiss(true, [again, user] {
                    if (auto gate = again.lock()) gate->viewModel_->termsAccepted(user);
                });
            },
            [inner] {
                // The terms could not be loaded, so nothing was accepted: the gate cannot go on
                // and says so, as for its other failures.
                if (auto me = inner.lock()) me->viewModel_->termsUnavailable();
            });
        if (terms) self->present(terms, true);
    };
    viewModel_->showTerms = [weak] {
        auto self = weak.lock();
        if (!self || !self->viewModel_->loggedUser) return;
        const auto& screens = self->viewModel_->dependencies().screens;
        if (!screens) return;
        std::weak_ptr<ZQLoadingConditionViewModel> model = self->viewModel_;
        auto agreements = screens->makeAgreements(*self->viewModel_->loggedUser, [model] {
            if (auto m = model.lock()) m->agreementsAccepted();
        });
        if (!agreements) return;
        agreements->modalPresentationStyle = sdk::ModalPresentationStyle::fullScreen;
        self->present(agreements, true);
    };
    // Reached from the configurator's hook, or directly from the model when there is no
    // configurator.
    viewModel_->onLoginFinished = [weakModel](const ZVLoadedUser& user) {
        if (auto model = weakModel.lock()) model->finishLogin(user);
    };
    viewModel_->onLoginFailed = [weak](const std::optional<std::string>& message) {
        if (auto self = weak.lock()) self->showAlert(message);
    };
    viewModel_->onMenuFailed = [weak](const std::string& message) {
        if (auto self = weak.lock()) self->showAlert(message);
    };
    // 4. The menu, then the user.
    viewModel_->start();
}

void ZQLoadingConditionViewController::showAlert(const std::optional<std::string>& message) {
    auto alert = sdk::AlertController::make("", message.value_or(""));
    std::weak_ptr<ZQLoadingConditionViewController> weak =
        std::static_pointer_cast<ZQLoadingConditionViewController>(shared_from_this());
    // The action runs long after this call has returned, so it keeps its own copy of the text; a
    // missing message becomes an empty one.
    const std::string text = message.value_or("");
    // The gate cannot go on: once she accepted the alert, the error view offers its two ways out
    // instead of leaving her before a spinner that never ends.
    alert->addAction(sdk::AlertAction::make(localizedForStoredCountry("accept"), sdk::AlertAction::Style::defaultStyle,
                                            [weak, text](sdk::AlertAction&) {
                                                if (auto self = weak.lock()) self->showErrorView(text);
                                            }));
    present(alert, true);
}

void ZQLoadingConditionViewController::showErrorView(const std::string& message) {
    // Laid out on the first failure only. Later calls find the view in place and do not add its
    // constraints twice.
    if (!errorView_->superview()) {
        errorView_->translatesAutoresizingMaskIntoConstraints = false;
        errorView_->setAlpha(0);
        errorView_->setBackgroundColor(sdk::Color::whiteColor());
        auto root = view();
        root->addSubview(errorView_);
        auto safe = root->safeAreaLayoutGuide();
        // The top is tied to the root and the other edges to the safe area, so the view also
        // covers the strip above the safe area.
        sdk::Constraint::activate({errorView_->topAnchor().constraintEqualTo(root->topAnchor()),
                                   errorView_->bottomAnchor().constraintEqualTo(safe->bottomAnchor()),
                                   errorView_->leftAnchor().constraintEqualTo(safe->leftAnchor()),
                                   errorView_->rightAnchor().constraintEqualTo(safe->rightAnchor())});
    }
    // Outside the block above, so each failure shows its own message and captions in the language
    // of the country stored by then.
    errorView_->errorLabel->setText(message);
    errorView_->primaryButton->setTitle(localizedForStoredCountry(errorCloseKey), sdk::normal);
    errorView_->secondaryButton->setTitle(localizedForStoredCountry(errorExitKey), sdk::normal);
    auto shown = errorView_;
    sdk::View::animate(errorFadeDuration, [shown] { shown->setAlpha(1); });
}

void ZQLoadingConditionViewController::didPressPrimaryErrorButton() {
    auto errorView = errorView_;
    // The view is only made transparent and stays in the hierarchy, so the next failure skips the
    // layout and fades it in again.
    sdk::View::animate(errorFadeDuration, [errorView] { errorView->setAlpha(0); });
}

void ZQLoadingConditionViewController::didPressSecondaryErrorButton() {
    if (suspendApplication) suspendApplication();
    // Copied so that the delayed exit still happens if the controller is gone by then. The
    // suspension comes first, and the process ends exitDelay (2 seconds) later with status 0.
    auto exit = exitProcess;
    sdk::DispatchQueue::main().asyncAfter(exitDelay, [exit] {
        if (exit) exit(0);
    });
}

void registerLoadingGateScene() {
    const std::string storyboard(ZQLoadingConditionViewController::storyboardName);
    const std::string scene(ZQLoadingConditionViewController::identifier);
    // Makes a repeated call harmless: the first registration stays.
    if (sdk::Storyboard::hasScene(storyboard, scene)) return;
    // The factory reads the process-wide collaborators when the scene is instantiated, so they
    // must be set before that, not before this registration.
    sdk::Storyboard::registerFactory(storyboard, scene, [] { return std::make_shared<ZQLoadingConditionViewController>(); });
}

}  // namespace Zadovov
