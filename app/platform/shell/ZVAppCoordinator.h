// ZVAppCoordinator.h — the root coordinator: owns the window's first navigation controller,
// shows the splash, decides after it between login and home (refreshing an expired token
// first), and starts the login flow on request. Also the splash screen itself.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <VizCommon/VizCoordinator.h>
#include <sdk/foundation/NotificationCenter.h>
#include <sdk/ui/ViewController.h>

#include "platform/shell/ZVRouter.h"
#include "platform/shell/ZVServiceProtocol.h"

namespace VizDS::ui {
class VizProgressIndicatorCircular;
}
namespace sdk {
class NavigationController;
class Timer;
class Window;
}  // namespace sdk

namespace Zadovov {

class ZVConfig;

class ZVSplashViewControllerDelegate {
public:
    virtual ~ZVSplashViewControllerDelegate() = default;
    virtual void splashDidFinish() = 0;
};

// The splash: in the light style, the design system's circular progress indicator running in
// the middle of its content; half a second after it loads it fetches the remote configuration
// and, when the fetch completes, tells its delegate.
class ZVSplashViewController final : public sdk::ViewController {
public:
    static constexpr double defaultTimeIntervalToDismiss = 0.5;
    // The indicator's size case and theme number in the design system (no track under it).
    static constexpr int progressSizeCase = 2;
    static constexpr int progressTheme = 16;

    ZVConfig* config = nullptr;  // the shared one unless set
    std::weak_ptr<ZVSplashViewControllerDelegate> delegate;
    double timeIntervalToDismiss = defaultTimeIntervalToDismiss;

    void viewDidLoad() override;
    // The fetch-then-tell at once, without the timer.
    void finishSplashPresentation();
    // The running indicator; nothing before the view loads or without the scene's content.
    const std::shared_ptr<VizDS::ui::VizProgressIndicatorCircular>& progressIndicator() const { return progressIndicator_; }

private:
    void setupSplashView();
    std::shared_ptr<VizDS::ui::VizProgressIndicatorCircular> progressIndicator_;
    ZVConfig& theConfig() const;
    std::shared_ptr<sdk::Timer> timer_;
};

// A running login flow.
class ZVLoginFlow {
public:
    virtual ~ZVLoginFlow() = default;
    virtual void start() = 0;
};

class ZVAppCoordinator final : public VizCommon::VizCoordinator,
                               public ZVSplashViewControllerDelegate,
                               public std::enable_shared_from_this<ZVAppCoordinator> {
public:
    // Makes the login flow (sign-in provides it); without one, login goes through the router.
    using LoginFlowFactory = std::function<std::shared_ptr<ZVLoginFlow>(ZVAppCoordinator&)>;
    // Restores the stored GraphQL session; false without one, for an undecodable one or for an
    // impersonation session.
    using SessionRestorer = std::function<bool()>;

    static std::shared_ptr<ZVAppCoordinator> make(std::shared_ptr<sdk::Window> window, std::shared_ptr<ZVServiceProtocol> service,
                                                  std::shared_ptr<ZVRouter> router, ZVConfig& config,
                                                  sdk::NotificationCenter& notificationCenter, SessionRestorer restoreSession,
                                                  LoginFlowFactory loginFlowFactory = {});
    ~ZVAppCoordinator() override;

    // The splash from the storyboard, shown as the window's new root.
    void start() override;
    void startLogin();
    void splashDidFinish() override;

    std::shared_ptr<sdk::ViewController> currentViewController() const override { return currentViewController_; }
    void setCurrentViewController(std::shared_ptr<sdk::ViewController> controller) override {
        currentViewController_ = std::move(controller);
    }
    std::shared_ptr<sdk::NavigationController> navigationController() const override { return navigationController_; }
    std::shared_ptr<ZVLoginFlow> currentCoordinator() const { return currentCoordinator_; }
    // Design-system theme numbers chosen after a refresh (9 for countries on the new list, else 5),
    // and where the choice goes (the design system, from creation on).
    static constexpr int zizoTheme = 9;
    static constexpr int defaultTheme = 5;
    std::function<void(int theme)> applyTheme;

private:
    ZVAppCoordinator() = default;
    void finishRefresh(std::optional<sdk::Error> error);

    std::weak_ptr<sdk::Window> window_;
    std::shared_ptr<sdk::ViewController> currentViewController_;
    std::shared_ptr<sdk::NavigationController> navigationController_;
    std::shared_ptr<ZVLoginFlow> currentCoordinator_;
    std::shared_ptr<ZVServiceProtocol> service_;
    std::shared_ptr<ZVRouter> router_;
    ZVConfig* config_ = nullptr;
    sdk::NotificationCenter* notificationCenter_ = nullptr;
    sdk::NotificationCenter::ObserverToken wantsToLoginObserver_;
    SessionRestorer restoreSession_;
    LoginFlowFactory loginFlowFactory_;
};

}  // namespace Zadovov
