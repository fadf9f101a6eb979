// LiveshoppingRulesScene.h — the live-shopping rules: three rules under a title, a close button
// and the way to the invitation screen.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <sdk/ui/Containers.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/ViewController.h>

#include <RovadaCore/CodeView.h>
#include <VizDS/Components.h>

#include "LiveShopping/LiveshoppingScene.h"

namespace Rovada {

struct LiveshoppingRulesToShareModel {
    std::string iconName;
    std::string ruleText;
    bool operator==(const LiveshoppingRulesToShareModel&) const = default;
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

class LiveshoppingRulesToShareViewController final : public sdk::ViewController {
public:
    // `invitationFactory` builds the invitation screen for the model.
    static std::shared_ptr<LiveshoppingRulesToShareViewController> make(
        LiveshoppingModel liveInformation, LiveshoppingDependencies dependencies,
        std::function<std::shared_ptr<sdk::ViewController>(const LiveshoppingModel&)> invitationFactory = nullptr);

    // The three rules in the market's language (Portuguese only; empty texts elsewhere).
    static std::vector<LiveshoppingRulesToShareModel> rules();

    void loadView() override;
    void viewDidLoad() override;
    // Appends one rule view a model under the title, in order.
    void display(const std::vector<LiveshoppingRulesToShareModel>& rules);
    void openLive();
    void close();

    const std::shared_ptr<VizDS::ui::VizIconButton> closeButton =
        std::make_shared<VizDS::ui::VizIconButton>(VizDS::ui::VizIconButton::Style::standardDefault, 0);
    const std::shared_ptr<sdk::View> closeButtonContainer = std::make_shared<sdk::View>();
    const std::shared_ptr<sdk::Label> titleLabel = std::make_shared<sdk::Label>();
    const std::shared_ptr<sdk::StackView> rulesStackView = std::make_shared<sdk::StackView>();
    const std::shared_ptr<VizDS::ui::VizButton> shareInviteButton = std::make_shared<VizDS::ui::VizButton>(
        VizDS::ui::VizButton::contained, VizDS::VizButton::Height::medium, VizDS::AvailableTheme::onPrimary, 0);
    const std::shared_ptr<sdk::StackView> rootStackView = std::make_shared<sdk::StackView>();
    const std::shared_ptr<sdk::ScrollView> scrollView = std::make_shared<sdk::ScrollView>();
    std::vector<LiveshoppingRulesToShareModel> displayed;

private:
    LiveshoppingRulesToShareViewController() = default;
    LiveshoppingModel liveInformation_;
    LiveshoppingDependencies d_;
    std::function<std::shared_ptr<sdk::ViewController>(const LiveshoppingModel&)> invitationFactory_;
};

}  // namespace Rovada
