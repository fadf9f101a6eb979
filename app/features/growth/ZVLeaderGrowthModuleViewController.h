// ZVLeaderGrowthModuleViewController.h — the leader's growth card: a header in her level's
// colours, her rank, the growth plan's period, the rank that comes next (or the highest-level
// text), and a know-more row that opens the indicators rules.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Text.h>

#include "features/growth/ZVUserGrowthProgressBarViewModel.h"
#include "platform/uikit/Gradients.h"
#include "platform/uikit/ZVViewController.h"

namespace Zadovov {

class ZVLeaderGrowthModuleViewModel final : public ZVUserGrowthProgressBarViewModel {
public:
    using ZVUserGrowthProgressBarViewModel::ZVUserGrowthProgressBarViewModel;
    sdk::AttributedString pointsLeftText() const;
};

class ZVLeaderGrowthModuleView final : public sdk::View {
public:
    static std::shared_ptr<ZVLeaderGrowthModuleView> make();
    std::shared_ptr<sdk::ActivityIndicatorView> activityIndicator;
    std::shared_ptr<PWXGradientView> headerGradientView;
    std::shared_ptr<sdk::View> mainViewContainer, subContainer, knowMoreView;
    std::shared_ptr<sdk::Label> periodLabel, colorLabel, consultantLevel, pointsLeftLabel, knowMoreLabel;
    void applyLevel(ZVUserLevelType level);
    void layoutSubviews() override;

private:
    void build();
};

class ZVLeaderGrowthModuleViewController final : public ZVViewController {
public:
    // `client` replaces the process-wide gateway (tests).
    explicit ZVLeaderGrowthModuleViewController(std::optional<ZVUser> user,
                                                std::shared_ptr<GraphQLUserGrowthClientProtocol> client = nullptr);
    const std::shared_ptr<ZVLeaderGrowthModuleView> moduleView = ZVLeaderGrowthModuleView::make();
    std::shared_ptr<ZVLeaderGrowthModuleViewModel> viewModel;
    std::function<void()> hideModule;
    std::function<void(bool)> isErrorView;

    void loadView() override;
    void viewDidLoad() override;
    void setupInitialState();
    void showGrowthInformation();
    void showError();
    void showIndicatorsRulesViewController();
};

}  // namespace Zadovov
