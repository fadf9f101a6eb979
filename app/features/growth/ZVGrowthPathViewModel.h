// ZVGrowthPathViewModel.h — the growth path's data: the consultant's growth, then the loyalty
// programme from her level upwards with one carousel card per level, the benefits page id, and
// every text and number the growth path screen shows.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <sdk/ui/Text.h>

#include "features/growth/ZVGrowthPathCellViewModel.h"
#include "platform/graphql/clients/GraphQLGrowthClients.h"
#include "platform/graphql/clients/GraphQLMenuClient.h"
#include "platform/rest/models/ZVUser.h"
#include "platform/uikit/ZVUserLevelType.h"
#include "platform/uikit/ZVViewModel.h"

namespace Zadovov {

class ZVGrowthPathViewModel final : public ZVViewModel, public std::enable_shared_from_this<ZVGrowthPathViewModel> {
public:
    // The name of the requirement that carries the points.
    static constexpr std::string_view pointsRequirementName = "Puntos";

    ZVGrowthPathViewModel(std::shared_ptr<GraphQLUserGrowthClientProtocol> graphQLUserGrowth,
                          std::shared_ptr<GraphQLLoyaltyProtocol> graphQLLoyalty);
    // Over the process-wide gateway.
    static std::shared_ptr<ZVGrowthPathViewModel> make();

    ZVUserLevelType userLevelType = ZVUserLevelType::undetermined;
    std::string prismicId;
    UserGrowth userGrowth;
    ZVLoyalty loyalty;
    std::shared_ptr<GraphQLUserGrowthClientProtocol> graphQLUserGrowth;
    std::shared_ptr<GraphQLLoyaltyProtocol> graphQLLoyalty;
    // The signed-in user (the stored one unless a test replaces it).
    std::function<std::optional<ZVUser>()> storedUser;
    // The remote switch of the newer layout (off unless the configuration says otherwise).
    std::function<bool()> vaskGrowthPathSwitch;
    std::function<void()> onUserGrowthInformationLoaded;
    std::function<void()> onUserGrowthInformationFailed;
    std::vector<std::shared_ptr<ZVGrowthPathCellViewModel>> collectionViewCellViewModels;

    // The growth, then the programme. Every chain ends with exactly one of the two handlers:
    // also without a stored user, a current cycle, a back-end cycle or a current level.
    void loadUserGrowth();
    // The benefits page id of the menu's growth entry (its first screen's when its own is empty).
    void setPrismicId(const ZVMenuItemResponse& item);

    std::string formattedPoints(float value) const;
    float missingPoints() const;
    std::string missingPointsText() const;
    std::string consultantPointsText() const;
    std::string onlinePointsText() const;
    std::string offlinePointsText() const;
    sdk::AttributedString pointsLeftAttributedText() const;
    double barMaximumPoints() const;
    double barCurrentPoints() const;
    // (end, start) in radians; start is the top of the circle.
    std::pair<float, float> circleAngles() const;
    double onlinePercentage() const;
    bool hidesConsultantDetails() const;
    // Decided at the first read and kept.
    bool showVaskLayout();

    // Whether the first requirement has a goal (not negative, not 0 as a 32-bit float).
    bool hasGoal() const;
    const UserGrowthRequirements* firstRequirement() const;
    const UserGrowthRequirements* pointsRequirement() const;

private:
    void loadLoyaltyProgram();
    void fail();
    std::optional<bool> showVaskLayout_;
};

}  // namespace Zadovov
