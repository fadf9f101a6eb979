// ZVConsultantGrowthModuleViewController.h — the consultant's growth card: her rank in her
// level's colours, the period, the points she lacks for the next rank, her points counted up on
// a bar toward the goal and, where allowed, their split between presential and online sales (the
// detailed layout embeds the score bar instead).
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <sdk/foundation/Timer.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Text.h>

#include "features/growth/ZVConsultantScoreBarView.h"
#include "features/growth/ZVUserGrowthProgressBarViewModel.h"
#include "platform/uikit/Gradients.h"
#include "platform/uikit/ZVViewController.h"

namespace Zadovov {

class ZVConsultantGrowthModuleViewModel final : public ZVUserGrowthProgressBarViewModel {
public:
    static constexpr std::string_view onlineSellingKey = "PXR_GROWTHPLAN_ONLINE_SELLING_IOS";
    ZVConsultantGrowthModuleViewModel(UserGrowthType type, std::optional<ZVUser> user, ZVCountryType country,
                                      std::shared_ptr<GraphQLUserGrowthClientProtocol> client = nullptr);

    std::optional<ZVUser> currentUser;
    // The remote switches (the shared configuration unless a test replaces them).
    std::function<bool()> onlineSellingSwitch;
    std::function<bool()> vaskGrowthPathSwitch;

    sdk::AttributedString pointsLeftText() const;
    bool showsSalesChannels() const;
    bool hasDetailedPointsLayout();
    // Whether the points requirement's goal is 0 (the top level).
    bool isAtTopLevel() const;

private:
    std::optional<bool> detailed_;
};

class ZVConsultantGrowthModuleView final : public sdk::View {
public:
    static std::shared_ptr<ZVConsultantGrowthModuleView> make();
    // Where the separator line lies in the card: under the points-left text in the simple
    // layout, under the period in the detailed one (the score bar begins below it).
    static constexpr double simpleSeparatorTop = 112, detailedSeparatorTop = 86;
    std::shared_ptr<sdk::View> detailContainer, mainViewContainer, subContainer, presentialSalesDotView, pointsContainer,
        onlineSalesDotView, presentialSalesStackView, onlineSalesStackView, separatorLine;
    std::shared_ptr<sdk::ActivityIndicatorView> activityIndicator;
    double widthMainProgressConstraint = 0, widthSecondaryProgressConstraint = 0, progressBarTopConstraint = 16;
    std::shared_ptr<PWXGradientView> headerGradientView, mainCompletedProgressBar, secondaryCompletedProgressBar, emptyProgressBar;
    std::shared_ptr<sdk::Label> periodLabel, colorLabel, consultantLevel, pointsLeftLabel, pointsLabel, presentialSalesPointsLabel,
        presentialSalesLabel, onlineSalesPointsLabel, onlineSalesLabel;
    std::shared_ptr<ZVConsultantScoreBarView> consultantScoreBarView;
    std::shared_ptr<sdk::Timer> timer;
    double currentCount = 0, points = 0, maxValue = 99999;

    void addScoreBarView();
    void animateProgress(double main, double secondary, double points);
    void updateLabel();
    void applyLevelStyle(ZVUserLevelType level, bool detailed);
    void applyDetailedLevelColors(ZVUserLevelType level);
    void adjustProgressBarTop();
    void configure(ZVUserLevelType level, bool detailed, const sdk::AttributedString& pointsLeftText, const std::string& rankTitle,
                   const std::string& period);
    void setSalesPoints(const std::string& online, const std::string& offline, bool hideOnline);
    void setSalesTitles();
    void setProgressWidths(double main, double secondary);
    void layoutSubviews() override;

private:
    void build();
};

class ZVConsultantGrowthModuleViewController final : public ZVViewController {
public:
    explicit ZVConsultantGrowthModuleViewController(std::optional<ZVUser> user,
                                                    std::shared_ptr<GraphQLUserGrowthClientProtocol> client = nullptr);
    const std::shared_ptr<ZVConsultantGrowthModuleView> moduleView = ZVConsultantGrowthModuleView::make();
    std::shared_ptr<ZVConsultantGrowthModuleViewModel> viewModel;
    std::function<void()> hideModule, hideDetail, expandToDetailedPointsLayout;
    std::function<void(const std::optional<UserGrowth>&)> getUserGrowth;
    std::function<void(bool)> isErrorView;

    void loadView() override;
    void viewDidLoad() override;
    virtual void configureModule();
    virtual void configureDetailedLayout();
    virtual void configureSimpleLayout();
    virtual void configureSalesPoints();
    virtual void hideModuleView();
};

}  // namespace Zadovov
