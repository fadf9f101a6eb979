// ZVRouter.cpp — root states, root swaps and the version checks.
#include "platform/shell/ZVRouter.h"

#include <cstdio>
#include <mutex>

#include <VizCommon/VizCoordinator.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/NotificationCenter.h>
#include <sdk/foundation/Signpost.h>
#include <sdk/ui/Application.h>
#include <sdk/ui/Storyboard.h>
#include <sdk/ui/ViewController.h>
#include <sdk/ui/Window.h>

#include "platform/shell/AppEnvironment.h"
#include "platform/shell/ZVConfig.h"

namespace Zadovov {

namespace {
// Decides which root screen the window shows and swaps it in. `handleCurrentState` acts on the
// state already reached, running the session and version checks from the splash, while `setState`
// records a new state and asks for its screen. Screen changes go through `setRootViewController`,
// which queues `swapRoot` on the main queue, so `currentState` runs ahead of what the window
// shows. Answers to the version checks come back through callbacks that hold the router weakly and
// do nothing once it is gone.
std::mutex gRouterMutex;
std::shared_ptr<ZVRouter> gRouter;
std::weak_ptr<sdk::Window> gWindow;
}  // namespace

// The window is held weakly, so once the one that was set is destroyed the key window takes its
// place.
std::shared_ptr<sdk::Window> applicationWindow() {
    if (auto window = gWindow.lock()) return window;
    return sdk::Window::keyWindow();
}

void setApplicationWindow(std::weak_ptr<sdk::Window> window) { gWindow = std::move(window); }

// The router has to be owned by a shared pointer: `weak_from_this` would otherwise be empty, and
// each queued swap or version answer would be dropped silently.
std::shared_ptr<ZVRouter> ZVRouter::sharedPointer() {
    std::lock_guard lock(gRouterMutex);
    if (!gRouter) gRouter = std::make_shared<ZVRouter>();
    return gRouter;
}

// Only the shared slot keeps the returned object alive, so don't hold the reference across a call
// to `setShared`; use `sharedPointer` for that.
ZVRouter& ZVRouter::shared() { return *sharedPointer(); }

void ZVRouter::setShared(std::shared_ptr<ZVRouter> router) {
    std::lock_guard lock(gRouterMutex);
    gRouter = std::move(router);
}

ZVRouter::ZVRouter() : documentStoreClient(std::make_shared<ZVDocumentStoreClient>()) {}

// The shared service is cached at first use. A later `setSharedService` does not reach this router
// unless `service` is assigned as well.
ZVServiceProtocol& ZVRouter::theService() {
    if (!service) service = sharedService();
    return *service;
}

ZVConfig& ZVRouter::theConfig() const { return config ? *config : ZVConfig::shared(); }

bool ZVRouter::loginModuleEnabled() const {
    return theConfig().appSettings().featureToggle().isOn(ZVFeature::loginModule, false);
}

void ZVRouter::handleCurrentState() {
    auto log = [this](const char* name) {
        if (debugConsole) debugConsole(name);
    };
    switch (currentState) {
        case ZVAppState::splashScreen: {
            log("SplashScreen");
            if (theService().isUserLogged()) {
                std::weak_ptr<ZVRouter> weak = weak_from_this();
                // The answer may arrive after the router has been replaced, hence the weak
                // pointer. Until it arrives the state stays `splashScreen`, and
                // `handleVersionDocument` picks the next one.
                checkVersionDocument([weak](bool same) {
                    if (auto self = weak.lock()) self->handleVersionDocument(same);
                });
                return;
            }
            theService().setDidLogin(true);
            // Leftover tokens and session keys are cleared before login is requested, so the login
            // screen starts without the old session.
            theService().clearSession();
            setState(ZVAppState::login);
            return;
        }
        case ZVAppState::walkthrough:
            log("Walkthrough");
            setState(ZVAppState::login);
            return;
        case ZVAppState::login:
            // A login has just finished.
            log("Login");
            // The state moves to home before the swap is queued, so a second call of
            // `handleCurrentState` lands in the home case and does not swap again.
            currentState = ZVAppState::home;
            setRootViewController(std::string(RootScenes::home), std::string(RootScenes::mainStoryboard));
            return;
        case ZVAppState::home:
            log("Home");
            return;
        case ZVAppState::news:
            setState(ZVAppState::news);
            return;
    }
}

// The state is recorded first and the screen follows asynchronously. For `walkthrough` the nested
// call overwrites it, so `currentState` ends as `login`.
void ZVRouter::setState(ZVAppState state) {
    currentState = state;
    switch (state) {
        case ZVAppState::splashScreen:
            setRootViewController(std::string(RootScenes::splash), std::string(RootScenes::mainStoryboard));
            return;
        case ZVAppState::walkthrough:
            // There is no walkthrough screen: it goes on to login.
            setState(ZVAppState::login);
            return;
        case ZVAppState::login:
            // With the login module on, the router only posts the notification and leaves the root
            // as it is; showing the login is up to whoever observes it. The toggle counts as off
            // when it has no value.
            if (loginModuleEnabled()) {
                (notificationCenter ? *notificationCenter : sdk::NotificationCenter::defaultCenter())
                    .post(std::string(Notifications::wantsToLogin));
                return;
            }
            setRootViewController(std::string(RootScenes::login), std::string(RootScenes::mainStoryboard));
            return;
        case ZVAppState::home:
            setRootViewController(std::string(RootScenes::home), std::string(RootScenes::mainStoryboard));
            return;
        case ZVAppState::news:
            setRootViewController(std::string(RootScenes::news), std::string(RootScenes::newsStoryboard));
            return;
    }
}

// Both names are moved into the block because it runs after this call has returned. A router
// destroyed in the meantime swaps nothing.
void ZVRouter::setRootViewController(std::string identifier, std::string storyboardName) {
    std::weak_ptr<ZVRouter> weak = weak_from_this();
    sdk::DispatchQueue::main().async([weak, identifier = std::move(identifier), storyboardName = std::move(storyboardName)] {
        if (auto self = weak.lock()) self->swapRoot(identifier, storyboardName);
    });
}

// Without a window, or when the storyboard cannot make the scene, the current root stays, though
// `currentState` has already changed. The blocks capture the window and controller strongly, so
// both live until the swap, even if the router does not.
void ZVRouter::swapRoot(const std::string& identifier, const std::string& storyboardName) {
    auto window = windowProvider ? windowProvider() : applicationWindow();
    if (!window) return;
    auto controller = sdk::Storyboard(storyboardName).instantiateViewController(identifier);
    if (!controller) return;
    // Making the screens, loading the first screen's views and showing it (appearing, laid out)
    // are each a good deal of work: they run as three blocks of the main queue, each posted by
    // the one before, so the swaps keep their order and whatever was posted in between runs
    // between them. Only what the window would load as it installs the root is loaded early: the
    // root's own view, which holds the selected tab's content and nothing of the other tabs.
    sdk::DispatchQueue::main().async([window, controller, identifier] {
        controller->loadViewIfNeeded();
        sdk::DispatchQueue::main().async([window, controller, identifier] {
            // The signpost is written only when the swap reports success, so the trace holds no
            // root that was not installed.
            if (!VizCommon::swapRootWithSnapshot(*window, controller)) return;
            sdk::signpost::mark("root becomes " + identifier);
        });
    });
}

void ZVRouter::openCompanionAppStorePage() {
    if (companionAppStoreURL.empty()) return;
    auto& app = sdk::Application::shared();
    if (!app.canOpenURL(companionAppStoreURL)) return;
    app.open(companionAppStoreURL);
}

// The versions are compared as exact text: a stored "5.2" against a running "5.2.0" counts as
// different, and so does a missing document. Without a stored user the completion runs before this
// method returns.
void ZVRouter::checkVersionDocument(std::function<void(bool)> completion) {
    auto user = theService().storedUser();
    if (!user) {
        // Signed in without a stored user: nothing to compare with, so not the same version.
        return completion(false);
    }
    const auto version = applicationVersion();
    documentStoreClient->fetchVersionApp(user->code, [version, completion = std::move(completion)](std::optional<std::string> stored) {
        completion(stored && *stored == version);
    });
}

// A matching version goes straight home with the login flag lowered. Any other answer, including a
// failed fetch, leads to the news check, which falls back to home when there is nothing to show.
void ZVRouter::handleVersionDocument(bool sameVersion) {
    if (!sameVersion) {
        std::weak_ptr<ZVRouter> weak = weak_from_this();
        checkVersionNews([weak](bool hasNews) {
            if (auto self = weak.lock()) self->showNewsOrHome(hasNews);
        });
        return;
    }
    theService().setDidLogin(false);
    currentState = ZVAppState::home;
    setRootViewController(std::string(RootScenes::home), std::string(RootScenes::mainStoryboard));
}

// Two requests run in sequence, since the search needs the master reference. A missing or empty
// reference, a failed search or a count of 0 gives false; a count of 3 gives true.
void ZVRouter::checkVersionNews(std::function<void(bool)> completion) {
    const auto version = applicationVersion();
    auto svc = service ? service : sharedService();
    // The callback captures `svc` so the service is still there to start the search. It moves
    // `completion` out when it does, so it must be called no more than once.
    svc->fetchMasterRef([svc, version, completion = std::move(completion)](std::optional<std::string> ref) mutable {
        if (!ref || ref->empty()) return completion(false);
        svc->searchVersionNews(*ref, version, [completion = std::move(completion)](std::optional<int> count) {
            completion(count && *count > 0);
        });
    });
}

void ZVRouter::showNewsOrHome(bool hasNews) {
    if (hasNews) {
        currentState = ZVAppState::news;
        setRootViewController(std::string(RootScenes::news), std::string(RootScenes::newsStoryboard));
        return;
    }
    currentState = ZVAppState::home;
    setRootViewController(std::string(RootScenes::home), std::string(RootScenes::mainStoryboard));
}

}  // namespace Zadovov
