// Application.cpp — the application object, its life cycle and the process entry.
#include <sdk/ui/Application.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <mutex>
#include <thread>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/FileManager.h>
#include <sdk/foundation/UserDefaults.h>
#include <sdk/foundation/NotificationCenter.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/LayoutPasses.h>
#include <sdk/ui/Window.h>

namespace sdk {

namespace {

// Maps a class name to the factory that builds its delegate. The mutex guards the map alone:
// registerDelegateClass and makeDelegate hold it just while they touch factories.
struct DelegateRegistry {
    std::mutex mutex;
    std::map<std::string, Application::DelegateFactory> factories;
};

// Built on the first call, so a delegate class can be registered from a static initializer in
// another source file, whatever order those run in.
DelegateRegistry& registry() {
    static auto* r = new DelegateRegistry();
    return *r;
}

void postNotification(std::string_view name) { NotificationCenter::defaultCenter().post(std::string(name)); }

}  // namespace

// Never destroyed, as the process-wide registries it reaches are not: its windows, and the
// screens, cameras and players they hold, are still alive when the process ends.
Application& Application::shared() {
    static auto* app = new Application();
    return *app;
}

std::vector<std::shared_ptr<Window>> Application::windows() const { return Window::allWindows(); }

std::shared_ptr<Window> Application::keyWindow() const { return Window::keyWindow(); }

// The URL is recorded before the outcome is known, so opened_ also holds refused ones. With no
// opener_ set nothing is launched, and the result is simply what canOpenURL says. The completion
// is queued on the main queue, so it needs that queue to run.
void Application::open(const std::string& url, std::function<void(bool)> completion) {
    opened_.push_back(url);
    bool ok = opener_ ? opener_(url) : canOpenURL(url);
    if (completion) DispatchQueue::main().async([completion, ok] { completion(ok); });
}

bool Application::canOpenURL(const std::string& url) const {
    if (canOpen_) return canOpen_(url);
    auto colon = url.find(':');
    // A scheme needs at least one character before the colon: "tel:5" finds it at 3 and passes,
    // while ":5" (at 0) and "tel" (none) do not.
    return colon != std::string::npos && colon > 0;
}

void Application::registerForRemoteNotifications() {
    // Set before the registrar runs, so one that reports failure at once through
    // deliverRegistrationFailure still leaves the flag false.
    registered_ = true;
    if (registrar_) registrar_();
}

void Application::unregisterForRemoteNotifications() {
    registered_ = false;
    if (unregistrar_) unregistrar_();
}

void Application::deliverDeviceToken(const std::vector<std::uint8_t>& token) {
    registered_ = true;
    // The local copy shares ownership, so the delegate outlives this call even if it replaces
    // itself as the application's delegate meanwhile.
    if (auto d = delegate_) d->didRegisterForRemoteNotifications(*this, token);
}

void Application::deliverRegistrationFailure(const Error& error) {
    registered_ = false;
    if (auto d = delegate_) d->didFailToRegisterForRemoteNotifications(*this, error);
}

void Application::deliverRemoteNotification(const nlohmann::json& userInfo, std::function<void(int)> completion) {
    if (auto d = delegate_) {
        // The completion is handed over with the call, and may be empty; from here calling it is
        // the delegate's job. Without a delegate it is called directly below.
        d->didReceiveRemoteNotification(*this, userInfo, std::move(completion));
    } else if (completion) {
        completion(1);
    }
}

void Application::finishLaunching(const LaunchOptions& options) {
    state_ = State::inactive;
    if (auto d = delegate_) {
        d->willFinishLaunching(*this, options);
        d->didFinishLaunching(*this, options);
    }
    postNotification(didFinishLaunchingNotification);
}

// Does nothing unless active. The delegate and the observers still see the active state, which
// changes only after both have been told.
void Application::resignActive() {
    if (state_ != State::active) return;
    if (auto d = delegate_) d->willResignActive(*this);
    postNotification(willResignActiveNotification);
    state_ = State::inactive;
}

void Application::enterBackground() {
    // An active application passes through inactive first, so willResignActive comes before
    // didEnterBackground. Unlike there, the state here is already background when the delegate
    // hears of it.
    resignActive();
    if (state_ == State::background) return;
    state_ = State::background;
    if (auto d = delegate_) d->didEnterBackground(*this);
    postNotification(didEnterBackgroundNotification);
}

void Application::suspend() {
    // Counts every call, even one that finds the application already in the background and so
    // sends no callbacks.
    ++suspendCount_;
    enterBackground();
}

// Leaves the application inactive, not active; becomeActive does the rest and calls this itself
// when starting from the background.
void Application::enterForeground() {
    if (state_ != State::background) return;
    if (auto d = delegate_) d->willEnterForeground(*this);
    postNotification(willEnterForegroundNotification);
    state_ = State::inactive;
}

void Application::becomeActive() {
    if (state_ == State::background) enterForeground();
    if (state_ == State::active) return;
    state_ = State::active;
    if (auto d = delegate_) d->didBecomeActive(*this);
    postNotification(didBecomeActiveNotification);
}

void Application::receiveMemoryWarning() {
    if (auto d = delegate_) d->didReceiveMemoryWarning(*this);
    postNotification(didReceiveMemoryWarningNotification);
}

// Sets the background state directly, without didEnterBackground. The flushes come last so that
// what the delegate and observers save while handling termination is written too.
void Application::terminate() {
    if (auto d = delegate_) d->willTerminate(*this);
    postNotification(willTerminateNotification);
    state_ = State::background;
    // The process ends with its preferences and what the main queue wrote on the disk.
    UserDefaults::flushPendingWrites();
    FileManager::flushPendingWrites();
}

bool Application::openIncomingURL(const std::string& url) {
    auto d = delegate_;
    return d && d->open(*this, url, {});
}

bool Application::continueUserActivity(const UserActivity& activity) {
    auto d = delegate_;
    return d && d->continueUserActivity(*this, activity);
}

void Application::registerDelegateClass(const std::string& className, DelegateFactory factory) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    // Registering a name again replaces its earlier factory.
    r.factories[className] = std::move(factory);
}

std::shared_ptr<ApplicationDelegate> Application::makeDelegate(const std::string& className) {
    // Copied out under the lock and called after its release: the mutex is not recursive, so a
    // factory that itself registers or makes a delegate would otherwise deadlock. An unknown name
    // gives null.
    DelegateFactory factory;
    {
        auto& r = registry();
        std::lock_guard lock(r.mutex);
        auto it = r.factories.find(className);
        if (it != r.factories.end()) factory = it->second;
    }
    return factory ? factory() : nullptr;
}

// Registered delegate classes stay, so makeDelegate still finds them afterwards.
void Application::resetForTesting() {
    delegate_.reset();
    state_ = State::inactive;
    opener_ = nullptr;
    canOpen_ = nullptr;
    registrar_ = nullptr;
    unregistrar_ = nullptr;
    opened_.clear();
    registered_ = false;
    suspendCount_ = 0;
    applicationIconBadgeNumber = 0;
    // Tests lay out when they ask, as before a run switched the passes on.
    layout_passes::setEnabled(false);
}

ApplicationRunOptions ApplicationRunOptions::fromArguments(int argc, char** argv) {
    ApplicationRunOptions o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i] ? argv[i] : "";
        auto number = [&](double& out) {
            if (i + 1 < argc) {
                char* end = nullptr;
                double v = std::strtod(argv[i + 1], &end);
                // Takes the next argument only if all of it parses and it is not negative.
                // "--settle 0.5" stores 0.5 and skips past it; in "--settle --no-describe" the
                // default stays and the flag is read on the next turn.
                if (end && *end == '\0' && v >= 0) {
                    out = v;
                    ++i;
                }
            }
        };
        if (a == "--settle") number(o.settleSeconds);
        else if (a == "--max-run") number(o.maxRunSeconds);
        else if (a == "--run-forever") o.runForever = true;
        else if (a == "--no-describe") o.describeKeyWindow = false;
    }
    return o;
}

int ApplicationMain(int argc, char** argv, const std::string& delegateClassName) {
    auto options = ApplicationRunOptions::fromArguments(argc, argv);
    auto delegate = Application::makeDelegate(delegateClassName);
    if (!delegate) {
        std::fprintf(stderr, "[sdk.ui] no application delegate class named \"%s\"\n", delegateClassName.c_str());
        return 1;
    }
    // The running application's preferences are written behind its main queue.
    UserDefaults::setWritesBehind(true);
    // Marked screens are laid out once at the end of each turn of the main queue.
    layout_passes::setEnabled(true);
    auto& app = Application::shared();
    app.setDelegate(delegate);
    app.finishLaunching();
    app.becomeActive();
    if (options.runForever) {
        RunLoop::runMain();
    } else {
        // Run until the main queue has been quiet for the settle time (or the cap is reached).
        using clock = std::chrono::steady_clock;
        // start never moves and caps the whole run; quietSince moves whenever the queue had work.
        // With a settle time of 1 and a cap of 10, work arriving every 0.2 seconds keeps the loop
        // going until the cap.
        auto start = clock::now();
        auto quietSince = clock::now();
        while (true) {
            if (RunLoop::runMainUntilIdle() > 0) quietSince = clock::now();
            auto now = clock::now();
            if (std::chrono::duration<double>(now - quietSince).count() >= options.settleSeconds) break;
            if (std::chrono::duration<double>(now - start).count() >= options.maxRunSeconds) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    // Described before terminate, so the output shows the window as the run left it, untouched by
    // termination callbacks.
    if (options.describeKeyWindow) {
        if (auto window = app.keyWindow()) std::cout << describe(*window) << std::flush;
    }
    app.terminate();
    // Runs what the termination callbacks queued on the main queue, such as the completion of an
    // open call.
    RunLoop::runMainUntilIdle();
    return 0;
}

}  // namespace sdk
