// HomeCoordinator.h — where the classic content home leads: one coordinator turns each home
// destination into its screen (presented or pushed from the home) or hands a web address to the
// system, and the builder hooks through which the screens of other areas are wired in.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <sdk/ui/ViewController.h>

#include <RovadaCore/Brand.h>

#include <Rovada/ContentSection.h>
#include <Rovada/DependencyContainer.h>
#include <Rovada/HomeLoading.h>

namespace Rovada {

class HomeCoordinating {
public:
    virtual ~HomeCoordinating() = default;
    virtual std::shared_ptr<sdk::ViewController> viewController() const = 0;
    virtual void setViewController(const std::shared_ptr<sdk::ViewController>& controller) = 0;
    virtual void navigate(const HomeGate& gate) = 0;
};

// Stands for a destination whose screen is not wired in: it names the route and keeps the gate
// that led to it.
class HomeRouteScreen final : public sdk::ViewController {
public:
    HomeRouteScreen(std::string route, HomeGate gate) : route(std::move(route)), gate(std::move(gate)) {
        setTitle(this->route);
    }
    const std::string route;
    const HomeGate gate;
};

class HomeCoordinator final : public HomeCoordinating {
public:
    using ContentSectionMaker =
        std::function<std::shared_ptr<sdk::ViewController>(const ContentSection&, std::optional<RovadaCore::Brand>)>;
    using ScreenMaker = std::function<std::shared_ptr<sdk::ViewController>()>;
    using LiveshoppingMaker = std::function<std::shared_ptr<sdk::ViewController>(const HomeLiveshoppingModel&)>;

    // The screens of other areas register their builders here; without one the see-all page and
    // the search open a HomeRouteScreen naming them ("contentSection", "search"), and the
    // stories and live-shopping destinations open the framework's own screens.
    static void setContentSectionFactory(ContentSectionMaker make);
    static void setContentSearchFactory(ScreenMaker make);
    static void setStoriesFactory(ScreenMaker make);
    static void setLiveshoppingFactory(LiveshoppingMaker make);
    static void setLiveshoppingRulesToShareFactory(LiveshoppingMaker make);

    explicit HomeCoordinator(std::shared_ptr<DependencyContainer> dependencies)
        : dependencies(std::move(dependencies)) {}

    std::shared_ptr<sdk::ViewController> viewController() const override { return viewController_.lock(); }
    void setViewController(const std::shared_ptr<sdk::ViewController>& controller) override { viewController_ = controller; }

    // Builds the destination's screen and shows it from the home; when the home has gone the
    // screen is dropped. A web address leaves the application only over http or https. Images,
    // GIFs and videos open the sharing screens registered with the content-item coordinator.
    void navigate(const HomeGate& gate) override;

    const std::shared_ptr<DependencyContainer> dependencies;

private:
    std::shared_ptr<sdk::ViewController> build(const HomeGate& gate);
    std::weak_ptr<sdk::ViewController> viewController_;
};

}  // namespace Rovada
