// ZVUserGrowthProgressBarViewModel.h — how far a consultant or a leader is on the way to the next
// rank: her growth from the growth service, the requirement the bar follows, its numbers and the
// sentences about her rank, her points and what is missing, per audience and country.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/graphql/clients/GraphQLGrowthClients.h"
#include "platform/rest/models/ZVUser.h"
#include "platform/shell/ZVCountryType.h"
#include "platform/uikit/ZVUserLevelType.h"
#include "platform/uikit/ZVViewModel.h"

namespace Zadovov {

class ZVUserGrowthProgressBarViewModel : public ZVViewModel, public std::enable_shared_from_this<ZVUserGrowthProgressBarViewModel> {
public:
    enum class Audience { leader, herself, other };

    // Over the process-wide gateway; a visible reseller growth loads at once (see `make`).
    ZVUserGrowthProgressBarViewModel(UserGrowthType userGrowthType, std::optional<ZVUser> user, ZVCountryType selectedCountry,
                                     std::shared_ptr<GraphQLUserGrowthClientProtocol> client = nullptr);
    // Made and, when the progress is visible, loading.
    static std::shared_ptr<ZVUserGrowthProgressBarViewModel> make(UserGrowthType userGrowthType, std::optional<ZVUser> user,
                                                                  ZVCountryType selectedCountry,
                                                                  std::shared_ptr<GraphQLUserGrowthClientProtocol> client = nullptr);

    std::optional<ZVUser> user;
    UserGrowthType userGrowthType;
    const std::shared_ptr<GraphQLUserGrowthClientProtocol> graphQLUserGrowthProtocol;
    ZVCountryType selectedCountry;
    std::optional<UserGrowth> userGrowth;
    std::function<void()> onUserGrowthInformationLoaded;
    std::function<void()> onUserGrowthInformationFailed;
    // Whether the user is the signed-in one (the stored user's code unless a test replaces it).
    std::function<bool(const ZVUser&)> isCurrentUser;

    virtual std::optional<std::string> currentRankName() const;
    virtual std::string currentPointsDescription() const;
    virtual double currentPoints() const;
    virtual double goalPoints() const;
    virtual std::string nextRankDescription() const;
    virtual std::string currentRankDescription() const;
    virtual void loadUserGrowth();
    virtual long long missingPoints() const;
    virtual std::string missingPointsCurrencyText() const;
    virtual bool isProgressVisible() const;
    const UserGrowthRequirements* selectedRequirement() const;
    Audience audience() const;
    ZVUserLevelType levelType() const;
};

}  // namespace Zadovov
