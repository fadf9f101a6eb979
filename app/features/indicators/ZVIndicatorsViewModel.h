// ZVIndicatorsViewModel.h — the indicators table of one cycle: which answers are asked for the
// person and role, the rows in display order, and the screen's loading, empty and error reports.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphql/clients/GraphQLCalendarEventsClients.h"
#include "platform/graphql/clients/GraphQLCycleClient.h"
#include "platform/graphql/clients/GraphQLIndicatorClient.h"
#include "platform/rest/clients/ZVServiceClient.h"

namespace Zadovov {

class UserRoleCode;

// One row of the indicators table.
struct IndicatorCellType {
    enum class Kind { indicator, multiplier };
    Kind kind = Kind::indicator;
    std::optional<IndicatorQL> indicator;                         // indicator rows
    std::vector<ZVServiceClient::ZVAnyIndicator> multipliers;     // the multiplier row
};

// The commercial back end as the view model uses it. The stored system token is read through
// `storedToken` (the secure store); `requestToken` starts the token request and answers once it
// is done (false when nothing started); `fetchIndicators` asks the multiplier summary.
struct ZVIndicatorsCommercialSource {
    std::function<std::string()> storedToken;
    std::function<bool(std::function<void(const std::optional<ZVNetworkError>&)>)> requestToken;
    std::function<void(std::int64_t cycle,
                       std::function<void(std::optional<std::vector<ZVServiceClient::ZVAnyIndicator>>)>)>
        fetchIndicators;
};

// Mexico's check of the cycle before the user's own current one: while it is still open the
// indicators are refused.
struct ZVIndicatorsPreviousCycleCheck {
    std::shared_ptr<GraphQLCycleClientProtocol> cycles;
    std::shared_ptr<GraphQLCalendarClientProtocol> calendar;
    std::int64_t ownCurrentCycle = 0;           // the signed-in user's current cycle number
    std::optional<std::int64_t> structureCode;  // the code of her first structure
};

class ZVIndicatorsViewModel : public std::enable_shared_from_this<ZVIndicatorsViewModel> {
public:
    // How a load ended, for the screen.
    enum class Outcome { loading, data, empty, failure };

    // `personCode` is the code sent for every request; `roleCode` the signed-in user's role when
    // there is one; `mexico` selects the role path.
    ZVIndicatorsViewModel(std::shared_ptr<GraphQLIndicatorClientProtocol> kpis, ZVIndicatorsCommercialSource commercial,
                          std::string personCode, std::optional<std::string> roleName, bool mexico);

    // (Re)loads the cycle: clears the rows, then asks every depth of the role in order. Every
    // load ends with rows, an empty state or a failure; onProgressStart(false) is always called.
    void loadIndicators(std::int64_t cycle);

    const std::vector<IndicatorCellType>& listCell() const { return listCell_; }
    std::int64_t currentCycle() const { return currentCycle_; }
    Outcome outcome() const { return outcome_; }
    // The depth texts asked in the last load, in the order they were sent.
    const std::vector<std::string>& askedDepths() const { return askedDepths_; }

    std::optional<Structure> structure;
    // Set for Mexico: loading the user's own current cycle first looks at the one before it.
    std::optional<ZVIndicatorsPreviousCycleCheck> previousCycleCheck;

    std::function<void()> onIndicatorDidLoad;
    std::function<void(bool)> onProgressStart;
    std::function<void()> onIndicatorsFailure;
    std::function<void()> onEmpty;
    // The indicators were refused with a message (the previous cycle is still open).
    std::function<void(std::optional<std::string>)> onIndicatorsFailureWithMessage;
    std::function<void()> removeData;

private:
    void reset();
    void checkPreviousCycle(std::int64_t cycle, std::uint64_t load);
    void requestForRole(std::int64_t cycle);
    void requestCommercial(std::int64_t cycle, std::uint64_t load, std::vector<std::string> depths);
    void requestDepths(std::int64_t cycle, std::uint64_t load, std::vector<std::string> depths, std::size_t index,
                       bool failed);
    void finish(bool failed);

    std::shared_ptr<GraphQLIndicatorClientProtocol> kpis_;
    ZVIndicatorsCommercialSource commercial_;
    std::string personCode_;
    std::optional<std::string> roleName_;
    bool mexico_ = false;

    std::vector<IndicatorCellType> listCell_;
    std::vector<std::string> askedDepths_;
    std::int64_t currentCycle_ = 0;
    std::uint64_t load_ = 0;
    Outcome outcome_ = Outcome::loading;
};

}  // namespace Zadovov
