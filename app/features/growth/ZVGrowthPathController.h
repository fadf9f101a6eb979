// ZVGrowthPathController.h — the growth path screen: her current level as a header in the
// level's colours, her points toward the next level (score circle, or score bar with the
// current-cycle card in the newer layout), her online and offline split, and the levels of the
// loyalty programme as a snapping carousel of cards with their benefits.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <sdk/ui/Containers.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Lists.h>

#include "features/growth/ZVConsultantScoreBarView.h"
#include "features/growth/ZVConsultantScoreCircleView.h"
#include "features/growth/ZVCurrentCycleViewController.h"
#include "features/growth/ZVGrowthPathViewModel.h"
#include "platform/uikit/LoadingView.h"
#include "platform/uikit/ZVErrorView.h"
#include "platform/uikit/ZVViewController.h"

namespace Zadovov {

// The item a drag that ended at `offsetX` snaps to: the first visible card, or the next one
// when more than a third of it has scrolled by; never beyond the last card.
int growthCarouselSnapTarget(const std::vector<sdk::Rect>& cardFrames, double offsetX, std::optional<int> firstVisible);

class ZVGrowthPathController final : public ZVViewController, public LoadingState, public ZVCanShowGeneralError {
public:
    static constexpr std::string_view kStoryboardName = "GrowthPath";
    static constexpr std::string_view screenIdentifier = "growth.screen";
    static constexpr double headerHeight = 330;
    static constexpr double newerHeaderHeight = 395;
    static constexpr double pointsHeight = 122;
    static constexpr double currentCycleHeight = 260;
    static constexpr double benefitsHeight = 330;
    static constexpr double carouselInset = 27;
    static constexpr double carouselSpacing = 5;

    ZVGrowthPathController();

    // Made at first use over the process-wide gateway unless given before the view loads.
    std::shared_ptr<ZVGrowthPathViewModel> viewModel;

    std::shared_ptr<sdk::ScrollView> scrollView;
    std::shared_ptr<sdk::View> contentViewShadowConsultant, contentViewConsultant, contentViewShadowBenefits, contentViewBenefits,
        contentViewShadowPoints, contentViewPoints, contentMyPreviousCycle, contentViewConsultantDetails, contentViewImage,
        contentViewGradient, viewProgressOnline, viewProgressPresence, bulletOnline, bulletPresence, contentBenefits, contentPoints,
        consultantDetailContainer;
    std::shared_ptr<sdk::Label> labelConsultantLevel, labelTitleBenefits, labelTitlePoints, labelPointsOnline, labelPointsPresence,
        labelOnline, labelPresence, periodLabel;
    std::shared_ptr<sdk::CollectionView> collectionViewBenefits;
    std::shared_ptr<sdk::Button> buttonMoreBenefits;
    std::shared_ptr<sdk::Button> previousCyclesButton;
    // The row that holds the previous-cycles button (the button itself without the profile's row).
    std::shared_ptr<sdk::View> previousCyclesRow;
    static constexpr int previousCyclesIcon = 89;
    static constexpr double previousCyclesRowHeight = 70;
    double constrainWidthProgressOnline = 0;
    double constrainTopLabelConsultant = 24;
    double headerViewHeight = headerHeight;
    double contentPointsHeight = pointsHeight;
    std::shared_ptr<ZVConsultantScoreCircleView> subViewConsultantProgress;
    std::shared_ptr<ZVConsultantScoreBarView> scoreBar;
    std::shared_ptr<ZVCurrentCycleViewController> currentCycleModule;
    std::vector<GradientColor> mainColors;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

    void updateView();
    void applyLevelStyle(ZVUserLevelType level);
    void updateProgressSplit();
    void updateDetailsVisibility();
    void setupScoreCircle();
    void setupScoreBar();
    void configureScoreBar(ZVConsultantScoreBarView& bar);
    void embedCurrentCycleModule();
    void addPreviousCyclesButton();
    void openPreviousCyclesDetailViewController();
    void didPressButtonKnowMore();
    void showLoadError();
    // The error's button leaves the screen for the home: the error fades, the first tab is
    // selected and this screen is popped.
    void goHome();
    // Where a drag of the carousel ended: snaps to a card.
    void snapCarousel();
    bool isLoading() const { return loadingView_->superview() != nullptr; }

    std::shared_ptr<LoadingView> loadingView() const override { return loadingView_; }
    std::shared_ptr<sdk::View> loadingHostView() override { return view(); }
    std::shared_ptr<ZVErrorView> errorView() const override { return errorView_; }
    void setErrorView(std::shared_ptr<ZVErrorView> view) override { errorView_ = std::move(view); }
    std::shared_ptr<sdk::View> errorHostView() override { return view(); }

private:
    class Carousel;
    void buildViews();
    void setupCollectionView();
    void bindViewModel();
    // The benefits page id from the cached menu's growth entry.
    void lookUpBenefitsPage();
    std::shared_ptr<Carousel> carousel_;
    std::shared_ptr<LoadingView> loadingView_;
    std::shared_ptr<ZVErrorView> errorView_;
    bool shown_ = false;
};

}  // namespace Zadovov
