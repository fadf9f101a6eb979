// ZVAwardV2ViewModel.cpp — loading the campaigns and building the tabs' cell view models.
#include "features/campaigns/ZVAwardV2ViewModel.h"

#include <string>

#include <VizGraphQLClient/VizGraphQLClient.h>

#include "platform/authentication/user/ZVUserBuilders.h"

namespace Zadovov {

namespace zv_award_v2_view_model {
namespace {

// One header row per campaign, then one row per goal of each campaign (made by `cellOf`).
template <class Cell, class CellOf>
void appendCampaignCells(const std::vector<ZVCampaign>& campaigns, std::vector<std::shared_ptr<ZVAwardHeaderViewModel>>& headers,
                         std::vector<std::vector<std::shared_ptr<Cell>>>& goalCells, CellOf cellOf) {
    // Headers and goal lists are filled in the same campaign order, so index i is one campaign in
    // both when both start empty. A campaign without goals still adds an empty list, which keeps
    // them in step: campaigns with 3 and 0 goals give 2 headers and inner lists of 3 and 0 cells.
    for (const auto& c : campaigns) {
        auto header = std::make_shared<ZVAwardHeaderViewModel>();
        header->campaign = c;
        headers.push_back(header);
    }
    for (const auto& c : campaigns) {
        std::vector<std::shared_ptr<Cell>> goals;
        for (const auto& g : c.goals) goals.push_back(cellOf(c, g));
        goalCells.push_back(std::move(goals));
    }
}

}  // namespace
}  // namespace zv_award_v2_view_model

std::vector<ZVCampaign> campaignsOfType(const std::vector<ZVCampaign>& campaigns, ZVAwardType type) {
    std::vector<ZVCampaign> kept;
    for (const auto& c : campaigns)
        if (rawValue(c.type) == rawValue(type)) kept.push_back(c);
    return kept;
}

ZVAwardV2ViewModel::ZVAwardV2ViewModel()
    : graphQLProtocolCampaign(std::make_shared<GraphQLCampaignsClient>(VizGraphQLClient::VizGraphQLClient::shared())),
      storedUser([] { return loadStoredUser(); }) {}

// Counts sections among the campaigns of the type, not in campaignsArray itself. With stored types
// standard, compact, standard, section 1 of standard is the third campaign, and section 2 returns
// 0.
int ZVAwardV2ViewModel::goalsCount(int section, ZVAwardType type) const {
    auto kept = campaignsOfType(campaignsArray, type);
    if (section < 0 || section >= static_cast<int>(kept.size())) return 0;
    return static_cast<int>(kept[static_cast<std::size_t>(section)].goals.size());
}

void ZVAwardV2ViewModel::loadCampaigns(ZVAwardType type) {
    auto user = storedUser ? storedUser() : std::nullopt;
    // Without a signed-in consultant nothing is asked and nothing is told: the screen keeps its
    // loading view.
    if (!user || !graphQLProtocolCampaign) return;
    // The pending request keeps the view model until it completes.
    auto self = shared_from_this();
    graphQLProtocolCampaign->fetchCampaigns(std::to_string(user->code), [self, type](Result<std::vector<ZVCampaign>> result) {
        // A failure or an empty result leaves campaignsArray as it was. It is replaced further
        // down, before onCampaignsDidLoad, so that closure can read the new list.
        if (!result.isSuccess()) {
            if (self->showError) self->showError();
            return;
        }
        auto kept = campaignsOfType(*result.successValue(), type);
        if (kept.empty()) {
            if (self->onCampaignsIsEmpty) self->onCampaignsIsEmpty();
            return;
        }
        self->campaignsArray = std::move(kept);
        if (self->onCampaignsDidLoad) self->onCampaignsDidLoad();
    });
}

// Filters campaignsArray again by this tab's own type, since loadCampaigns keeps whatever type its
// caller passed. campaignsLoaded is called even when no campaign is left.
void ZVCampaignsViewModel::buildCells() {
    auto kept = campaignsOfType(campaignsArray, awardType);
    zv_award_v2_view_model::appendCampaignCells(kept, headerCells, goalCells, [](const ZVCampaign&, const auto& goal) {
        auto cell = std::make_shared<ZVCampaignGoalCellViewModel>();
        cell->goal = goal;
        return cell;
    });
    if (campaignsLoaded) campaignsLoaded();
}

void ZVRecognitionsViewModel::buildCells() {
    auto kept = campaignsOfType(campaignsArray, awardType);
    zv_award_v2_view_model::appendCampaignCells(kept, headerCells, goalCells, [](const ZVCampaign& campaign, const auto& goal) {
        auto cell = std::make_shared<ZVRecognitionsCellViewModel>();
        cell->goal = goal;
        // The data type belongs to the campaign, so each of its goal cells is given it to choose
        // its texts by.
        cell->dataType = campaign.dataType;
        return cell;
    });
    // One report per kept campaign, in the order of the headers. A campaign without a report id
    // gets one too, which keeps the indexes aligned; hasReport is false for it.
    for (const auto& c : kept) {
        auto report = std::make_shared<ZVRecognitionsReportViewModel>();
        report->reportId = c.reportId;
        reportCells.push_back(report);
    }
    if (campaignsLoaded) campaignsLoaded();
}

}  // namespace Zadovov
