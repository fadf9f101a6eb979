// LiveshoppingRulesScene.h — the live-shopping rules: three rules under a title, a close button
// and the way to the invitation screen. The factory wires the screen, its interactor, presenter
// and coordinator; the screen alone keeps them alive (presenter and coordinator hold it weakly).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sdk/ui/Containers.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/ViewController.h>

#include <RovadaCore/CodeView.h>
#include <RovadaCore/VIPViewController.h>
#include <VizDS/Components.h>

#include <Rovada/DependencyContainer.h>

#include "LiveShopping/LiveshoppingScene.h"

namespace Rovada {

struct LiveshoppingRulesToShareModel {
    std::string iconName;
    std::string ruleText;
    bool operator==(const LiveshoppingRulesToShareModel&) const = default;
};

// Where the rules screen leads: the invitation of its event, or away.
struct LiveshoppingRulesToShareGate {
    enum class Kind { openLive, exit };
    Kind kind = Kind::exit;
    // The event of openLive; none for exit.
    std::optional<LiveshoppingModel> liveInformation;

    static LiveshoppingRulesToShareGate openLive(LiveshoppingModel model) { return {Kind::openLive, std::move(model)}; }
    static LiveshoppingRulesToShareGate exit() { return {Kind::exit, std::nullopt}; }
    bool operator==(const LiveshoppingRulesToShareGate&) const = default;
};

enum class LiveshoppingRulesToShareTransactionalEvent { viewOnboarding };
std::string_view rawValue(LiveshoppingRulesToShareTransactionalEvent event);

class LiveshoppingRulesToShareViewing {
public:
    virtual ~LiveshoppingRulesToShareViewing() = default;
    // One rule view a model, appended under the title in order.
    virtual void display(const std::vector<LiveshoppingRulesToShareModel>& rules) = 0;
};

class LiveshoppingRulesToShareCoordinating {
public:
    virtual ~LiveshoppingRulesToShareCoordinating() = default;
    virtual std::shared_ptr<sdk::ViewController> viewController() const = 0;
    virtual void setViewController(const std::shared_ptr<sdk::ViewController>& controller) = 0;
    virtual void navigate(const LiveshoppingRulesToShareGate& gate) = 0;
};

class LiveshoppingRulesToSharePresenting {
public:
    virtual ~LiveshoppingRulesToSharePresenting() = default;
    virtual std::shared_ptr<LiveshoppingRulesToShareViewing> view() const = 0;
    virtual void setView(const std::shared_ptr<LiveshoppingRulesToShareViewing>& view) = 0;
    virtual void present(const std::vector<LiveshoppingRulesToShareModel>& rules) = 0;
    virtual void navigate(const LiveshoppingRulesToShareGate& gate) = 0;
};

class LiveshoppingRulesToShareInteracting {
public:
    virtual ~LiveshoppingRulesToShareInteracting() = default;
    // The rules to the screen, then the onboarding event.
    virtual void fetchRules() = 0;
    // To the invitation of the screen's event.
    virtual void openLive() = 0;
    virtual void close() = 0;
};

// Dismisses the rules; for the invitation, back to the one that opened them or, from a home in a
// navigation, a new one pushed there once the rules have gone. Does nothing without its screen.
class LiveshoppingRulesToShareCoordinator final : public LiveshoppingRulesToShareCoordinating {
public:
    std::shared_ptr<sdk::ViewController> viewController() const override { return viewController_.lock(); }
    void setViewController(const std::shared_ptr<sdk::ViewController>& controller) override { viewController_ = controller; }
    void navigate(const LiveshoppingRulesToShareGate& gate) override;

private:
    std::weak_ptr<sdk::ViewController> viewController_;
};

// Hands the rules to the screen while it exists, and every destination to the coordinator.
class LiveshoppingRulesToSharePresenter final : public LiveshoppingRulesToSharePresenting {
public:
    explicit LiveshoppingRulesToSharePresenter(std::shared_ptr<LiveshoppingRulesToShareCoordinating> coordinator)
        : coordinator_(std::move(coordinator)) {}

    std::shared_ptr<LiveshoppingRulesToShareViewing> view() const override { return view_.lock(); }
    void setView(const std::shared_ptr<LiveshoppingRulesToShareViewing>& view) override { view_ = view; }
    const std::shared_ptr<LiveshoppingRulesToShareCoordinating>& coordinator() const { return coordinator_; }

    void present(const std::vector<LiveshoppingRulesToShareModel>& rules) override;
    void navigate(const LiveshoppingRulesToShareGate& gate) override;

private:
    std::weak_ptr<LiveshoppingRulesToShareViewing> view_;
    std::shared_ptr<LiveshoppingRulesToShareCoordinating> coordinator_;
};

class LiveshoppingRulesToShareInteractor final : public LiveshoppingRulesToShareInteracting {
public:
    // `dependencies` gives the user-action and performance trackers of the onboarding event.
    LiveshoppingRulesToShareInteractor(std::shared_ptr<DependencyContainer> dependencies,
                                       std::shared_ptr<LiveshoppingRulesToSharePresenting> presenter,
                                       LiveshoppingModel liveInformation)
        : dependencies_(std::move(dependencies)), presenter_(std::move(presenter)),
          liveInformation_(std::move(liveInformation)) {}

    void fetchRules() override;
    void openLive() override;
    void close() override;

    // The three rules in the market's language (Portuguese only; empty texts elsewhere).
    static std::vector<LiveshoppingRulesToShareModel> rules();
    const std::shared_ptr<LiveshoppingRulesToSharePresenting>& presenter() const { return presenter_; }
    const LiveshoppingModel& liveInformation() const { return liveInformation_; }

private:
    std::shared_ptr<DependencyContainer> dependencies_;
    std::shared_ptr<LiveshoppingRulesToSharePresenting> presenter_;
    LiveshoppingModel liveInformation_;
};

// One rule: its icon over its text, centred. Made by makeView, which lays it out at once.
class LiveshoppingRulesToShareView final : public sdk::View, public RovadaCore::CodeView {
public:
    // The text becomes the rule's; the icon the framework's own picture of the rule's name
    // (none when the framework has no picture of that name).
    void setup(const LiveshoppingRulesToShareModel& model);

    void buildViewHierarchy() override;
    void setupConstraints() override;
    void setupAdditionalConfiguration() override;

    const std::shared_ptr<sdk::Label> textLabel = std::make_shared<sdk::Label>();
    const std::shared_ptr<sdk::ImageView> iconView = std::make_shared<sdk::ImageView>();
    const std::shared_ptr<sdk::StackView> stackView = std::make_shared<sdk::StackView>();
};

class LiveshoppingRulesToShareViewController final
    : public RovadaCore::VIPViewController<LiveshoppingRulesToShareInteracting>,
      public LiveshoppingRulesToShareViewing {
public:
    using VIPViewController::VIPViewController;

    void viewDidLoad() override;
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void setupAdditionalConfiguration() override;

    void display(const std::vector<LiveshoppingRulesToShareModel>& rules) override;
    void openLiveButtonTapped() { interactor()->openLive(); }
    void closeButtonTapped() { interactor()->close(); }

    const std::shared_ptr<VizDS::ui::VizIconButton> closeButton =
        std::make_shared<VizDS::ui::VizIconButton>(VizDS::ui::VizIconButton::Style::standardDefault, 0);
    const std::shared_ptr<sdk::View> closeButtonContainer = std::make_shared<sdk::View>();
    const std::shared_ptr<sdk::Label> titleLabel = std::make_shared<sdk::Label>();
    const std::shared_ptr<sdk::StackView> rulesStackView = std::make_shared<sdk::StackView>();
    const std::shared_ptr<VizDS::ui::VizButton> shareInviteButton = std::make_shared<VizDS::ui::VizButton>(
        VizDS::ui::VizButton::contained, VizDS::VizButton::Height::medium, VizDS::AvailableTheme::onPrimary, 0);
    const std::shared_ptr<sdk::StackView> rootStackView = std::make_shared<sdk::StackView>();
    const std::shared_ptr<sdk::ScrollView> scrollView = std::make_shared<sdk::ScrollView>();
};

struct LiveshoppingRulesToShareFactory {
    // The rules of this event over a new container of the framework's services.
    static std::shared_ptr<sdk::ViewController> make(LiveshoppingModel liveInformation);
};

}  // namespace Rovada
