// LiveshoppingRulesScene.h — the live-shopping rules: three rules under a title, a close button
// and the way to the invitation screen.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/ViewController.h>

#include "LiveShopping/LiveshoppingScene.h"

namespace Rovada {

struct LiveshoppingRulesToShareModel {
    std::string iconName;
    std::string ruleText;
    bool operator==(const LiveshoppingRulesToShareModel&) const = default;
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
    void openLive();
    void close();

    std::shared_ptr<sdk::Button> closeButton = std::make_shared<sdk::Button>();
    std::shared_ptr<sdk::Label> titleLabel = std::make_shared<sdk::Label>();
    std::shared_ptr<sdk::View> rulesStackView = std::make_shared<sdk::View>();
    std::shared_ptr<sdk::Button> shareInviteButton = std::make_shared<sdk::Button>();
    std::vector<LiveshoppingRulesToShareModel> displayed;

private:
    LiveshoppingRulesToShareViewController() = default;
    LiveshoppingModel liveInformation_;
    LiveshoppingDependencies d_;
    std::function<std::shared_ptr<sdk::ViewController>(const LiveshoppingModel&)> invitationFactory_;
};

}  // namespace Rovada
