// ZVCampaignResellerViewController.h — one reseller-indication campaign: description, type,
// status with its hint and participation; when she takes part, her counters, validity,
// achievements and the indications with the indicated persons' names; always the details and
// rules, and the back button.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <VizDS/Components.h>
#include <VizDS/NotebookViews.h>
#include <sdk/ui/Containers.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>

#include "features/campaigns/ZVCampaignResellerViewModel.h"
#include "features/campaigns/ZVIndicationViews.h"
#include "platform/uikit/LoadingView.h"
#include "platform/uikit/ZVErrorView.h"
#include "platform/uikit/ZVViewController.h"

namespace Zadovov {

// The hint of a status: 1 active, 2 future, any other finished.
std::string statusHintKey(std::int64_t statusId);
// The persons in the indications list's order (stable; ties keep the answer's order).
std::vector<ZVCampaignPersonIndication> sortedPersons(const std::vector<ZVCampaignPersonIndication>& persons,
                                                      const ZVIndicationsOrder& order, const std::optional<ZVResults>& results);
// Each word with an upper-case first letter and the rest lower case (ICU case mapping).
std::string capitalizedName(const std::string& name);
// The rule panel's title: "award-for", the goal, then the singular or plural word.
std::string rulePanelTitle(std::int64_t indicationGoal);

class ZVCampaignResellerViewController final : public ZVViewController, public LoadingState, public ZVCanShowGeneralError {
public:
    ZVCampaignResellerViewController();
    std::shared_ptr<ZVCampaignResellerViewModel> viewModel;

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    std::shared_ptr<LoadingView> loadingView() const override { return loadingView_; }
    std::shared_ptr<sdk::View> loadingHostView() override { return view(); }
    std::shared_ptr<ZVErrorView> errorView() const override { return errorView_; }
    void setErrorView(std::shared_ptr<ZVErrorView> view) override { errorView_ = std::move(view); }
    std::shared_ptr<sdk::View> errorHostView() override { return view(); }

    std::shared_ptr<sdk::ScrollView> scrollView = std::make_shared<sdk::ScrollView>();
    std::shared_ptr<sdk::Label> descriptionLabel, campaignTypeValue, campaignStatusValue, participationValue, statusHint;
    std::shared_ptr<sdk::View> participationView, statusHintView, triangleView;
    std::shared_ptr<sdk::Button> statusHintButton;
    std::shared_ptr<ZVMisIndicationsView> misIndicacionesView;
    std::shared_ptr<ZVMisPremiosView> misPremiosView;
    std::shared_ptr<sdk::View> misValidezView, misLogrosView, detailsView, indicationView, indicationContent;
    std::vector<std::shared_ptr<sdk::View>> misLogrosLinesView;
    std::vector<std::shared_ptr<sdk::Label>> misLogrosList;
    std::vector<std::shared_ptr<VizDS::IconView>> misLogrosImageList;
    std::shared_ptr<VizDS::ui::VizButton> misLogrosButton, backButton, indicationButton;
    // The indications card's spinner while the names are asked for.
    std::shared_ptr<sdk::ActivityIndicatorView> cardLoading;
    std::vector<std::shared_ptr<VizDS::ExpansionPanel>> awardPanels;
    std::vector<std::shared_ptr<sdk::View>> awardContentsViews;
    std::vector<std::shared_ptr<sdk::Label>> awardContentsLabels;
    std::shared_ptr<ZVEmptyIndicationsView> emptyView;
    std::vector<std::shared_ptr<VizDS::ExpansionPanel>> indicationPanels;
    bool closeIndications = true;

    void campaignDidLoad();
    void campaignDidFail();
    void retryLoading();
    void showStatusHint();
    void backClick();
    void scrollToDetailsView();
    void toggleIndication();
    void personIndicationsDidLoad();
    void changeIndicationsOrder(const std::string& field);

private:
    void bindViewModel();
    void showError(const std::string& message);
    void setupUI();
    void clearContent();
    void addSection(std::shared_ptr<sdk::View> view, double height);
    void relayout();
    void buildProgress(const ZVCampaignsResellersDetails& campaign, double width);
    void buildAchievements(const ZVCampaignsResellersDetails& campaign, double width);
    void buildDetails(const ZVCampaignsResellersDetails& campaign, double width);
    void renderIndicationContent();
    // The indications card's button under its content, and the card's end under the button.
    void pinIndicationButton();
    // The panels one below the other from their first one's top, opened ones with their content.
    void layoutRulePanels();
    void layoutIndicationPanels();
    void setSectionHeight(const std::shared_ptr<sdk::View>& view, double height);
    double rulesTop_ = 0, indicationsTop_ = 0;
    void showIndicationsList();
    struct Section {
        std::shared_ptr<sdk::View> view;
        double height;
    };
    std::vector<Section> sections_;
    std::shared_ptr<LoadingView> loadingView_;
    std::shared_ptr<ZVErrorView> errorView_;
    double builtWidth_ = 0;
};

}  // namespace Zadovov
