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

class HomeCoordinator final : public HomeCoordinating {
public:
    using ContentSectionMaker =
        std::function<std::shared_ptr<sdk::ViewController>(const ContentSection&, std::optional<RovadaCore::Brand>)>;
    using ScreenMaker = std::function<std::shared_ptr<sdk::ViewController>()>;
    using LiveshoppingMaker = std::function<std::shared_ptr<sdk::ViewController>(const HomeLiveshoppingModel&)>;

    // Builders that replace the framework's own screens of these destinations (the see-all page,
    // the search, the stories camera and the live-shopping screens); without one the framework's
    // own screen opens.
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
