// ZVCampaignsResellersViewController.h — the reseller-indication campaigns: a strip of tag
// buttons narrowing the list to one tag, one card per campaign with its colour, tag chips and
// details button, and the filter screen choosing a cycle and an ordering.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <VizDS/NotebookViews.h>
#include <sdk/ui/Containers.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>

#include "features/campaigns/ZVCampaignsResellersViewModel.h"
#include "platform/uikit/ContainerViewController.h"
#include "platform/uikit/LoadingView.h"
#include "platform/uikit/ZVErrorView.h"
#include "platform/uikit/ZVViewController.h"
#include "platform/uikit/filters/ZVFilterV2ViewModel.h"

namespace Zadovov {

// The campaigns the tag strip keeps, in received order: a campaign without tags stays under
// every choice of all tags ("" or "Todas"); one with tags stays when one of them is the choice.
std::vector<ZVCampaignReseller> filteredCampaigns(const std::vector<ZVCampaignReseller>& campaigns, const std::string& activeFilter);
// Stable sort by "description", "startCycle" or "statusId"; "ASC" ascending, anything else
// descending; another field keeps the received order.
std::vector<ZVCampaignReseller> sortedCampaigns(std::vector<ZVCampaignReseller> campaigns, const CampaignsResellersOrder& order);

class ZVCampaignsResellersViewController final : public ZVViewController,
                                                 public LoadingState,
                                                 public ZVCanShowGeneralError,
                                                 public ContainerSetupButtonsProtocol {
public:
    static constexpr std::string_view kStoryboardName = "CampaignsResellers";
    ZVCampaignsResellersViewController();

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void load(std::shared_ptr<ZVCampaignsResellersViewModel> model) { viewModel = std::move(model); }
    void setupButtons() override;

    std::shared_ptr<LoadingView> loadingView() const override { return loadingView_; }
    std::shared_ptr<sdk::View> loadingHostView() override { return view(); }
    std::shared_ptr<ZVErrorView> errorView() const override { return errorView_; }
    void setErrorView(std::shared_ptr<ZVErrorView> view) override { errorView_ = std::move(view); }
    std::shared_ptr<sdk::View> errorHostView() override { return view(); }

    std::shared_ptr<ZVCampaignsResellersViewModel> viewModel = std::make_shared<ZVCampaignsResellersViewModel>();
    std::shared_ptr<sdk::ScrollView> scrollView = std::make_shared<sdk::ScrollView>();
    std::shared_ptr<sdk::BarButtonItem> filterButton;
    std::vector<std::shared_ptr<sdk::View>> cardsList;
    std::vector<std::shared_ptr<sdk::Label>> titlesList;
    std::vector<std::shared_ptr<sdk::View>> tagList;
    std::vector<std::shared_ptr<sdk::Label>> tagsLabelList;
    std::vector<std::shared_ptr<sdk::View>> leftBorderSuportViewList;
    std::vector<std::shared_ptr<VizDS::VizButtonView>> detailsButtonsList;
    std::shared_ptr<sdk::ScrollView> tagsButtonsScrollView = std::make_shared<sdk::ScrollView>();
    std::vector<std::shared_ptr<sdk::Button>> tagsButtonsList;
    std::vector<std::string> filtersList;
    std::vector<std::string> campaingsList;

    void handleCampaignsLoaded();
    void handleFilterFinished();
    void handleLoadError();
    void retryLoad();
    void selectTag(int index);
    void reloadCards();
    void openCampaignDetail(int index);
    void openFilter();
    void didApplyFilters(const std::vector<std::shared_ptr<Filter>>& filters);

private:
    class FilterDelegate;
    void bindViewModel();
    void showErrorView(const std::string& title);
    bool answerIsEmpty() const;
    void setupTagButtons();
    void clearTagButtons();
    void setupCards();
    void makeCard(const ZVCampaignReseller& campaign, int index);
    void layoutContent();
    std::shared_ptr<LoadingView> loadingView_;
    std::shared_ptr<ZVErrorView> errorView_;
    std::shared_ptr<FilterDelegate> filterDelegate_;
    std::shared_ptr<sdk::View> contentView_ = std::make_shared<sdk::View>();
};

}  // namespace Zadovov
