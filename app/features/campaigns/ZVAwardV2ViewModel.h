// ZVAwardV2ViewModel.h — the signed-in consultant's campaigns of one award type, loaded with
// GetCampaigns, and the view models of the campaigns and recognitions tabs built on it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "features/campaigns/ZVCampaignGoalCellViewModel.h"
#include "platform/graphql/clients/GraphQLCampaignsClients.h"
#include "platform/rest/models/ZVUser.h"
#include "platform/uikit/ZVViewModel.h"

namespace Zadovov {

// The campaigns of `type`, in list order.
std::vector<ZVCampaign> campaignsOfType(const std::vector<ZVCampaign>& campaigns, ZVAwardType type);

class ZVAwardV2ViewModel : public ZVViewModel, public std::enable_shared_from_this<ZVAwardV2ViewModel> {
public:
    ZVAwardV2ViewModel();

    std::vector<ZVCampaign> campaignsArray;
    std::function<void()> onCampaignsDidLoad;
    std::function<void()> showError;
    std::function<void()> onCampaignsIsEmpty;
    std::shared_ptr<GraphQLCampaignsClientProtocol> graphQLProtocolCampaign;
    // The signed-in user; tests replace it.
    std::function<std::optional<ZVUser>()> storedUser;

    // The goals of the campaign of table section `section` among those of `type`; 0 outside.
    virtual int goalsCount(int section, ZVAwardType type) const;
    // One GetCampaigns request; the outcome comes through exactly one of the three closures.
    // Without a stored user nothing is sent and no closure is called.
    virtual void loadCampaigns(ZVAwardType type);
};

class ZVAwardHeaderViewModel final : public ZVViewModel {
public:
    std::optional<ZVCampaign> campaign;
};

class ZVCampaignsViewModel final : public ZVAwardV2ViewModel {
public:
    const ZVAwardType awardType = ZVAwardType::standard;
    std::vector<std::shared_ptr<ZVAwardHeaderViewModel>> headerCells;
    std::vector<std::vector<std::shared_ptr<ZVCampaignGoalCellViewModel>>> goalCells;
    std::function<void()> campaignsLoaded;
    void buildCells();
};

class ZVRecognitionsViewModel final : public ZVAwardV2ViewModel {
public:
    const ZVAwardType awardType = ZVAwardType::compact;
    std::vector<std::shared_ptr<ZVAwardHeaderViewModel>> headerCells;
    std::vector<std::vector<std::shared_ptr<ZVRecognitionsCellViewModel>>> goalCells;
    std::vector<std::shared_ptr<ZVRecognitionsReportViewModel>> reportCells;
    std::function<void()> campaignsLoaded;
    void buildCells();
};

}  // namespace Zadovov
