// ZVIndicatorsViewModel.h — the indicators table of one cycle: which answers are asked for the
// person and role, the rows in display order, and the screen's loading, empty and error reports.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/indicators/ZVEstimatedProfitCellViewModel.h"
#include "features/indicators/ZVIndicatorsCellViewModel.h"
#include "features/indicators/ZVIndicatorsMultiplierCellViewModel.h"
#include "platform/graphql/clients/GraphQLCalendarEventsClients.h"
#include "platform/graphql/clients/GraphQLCycleClient.h"
#include "platform/graphql/clients/GraphQLIndicatorClient.h"
#include "platform/graphql/clients/GraphQLUserClient.h"
#include "platform/graphql/clients/GraphQLUserEarningsClient.h"
#include "platform/rest/clients/ZVServiceClient.h"
#include "platform/shell/ZVUnderMaintenance.h"
#include "platform/uikit/ZVViewModel.h"

namespace Zadovov {

// One row of the indicators table, with the view model of its cell.
struct IndicatorCellType {
    enum class Kind { indicator, multiplier, calculateEstimate, estimateProfit, separator, underMaintenance };
    Kind kind = Kind::indicator;
    std::optional<IndicatorQL> indicator;                         // indicator rows: the row's own indicator
    std::shared_ptr<ZVIndicatorsCellViewModel> row;               // indicator rows: the carousel's view model
    std::vector<ZVServiceClient::ZVAnyIndicator> multipliers;     // the multiplier row
    std::shared_ptr<ZVIndicatorsMultiplierCellViewModel> multiplier;
    std::shared_ptr<ZVIndicatorSeparatorCellViewModel> separator; // section titles
    std::shared_ptr<ZVEstimatedProfitCellViewModel> estimateProfit;
    std::shared_ptr<ZVCalculateEstimatedProfitCellViewModel> calculateEstimate;
    std::shared_ptr<ZVUnderMaintenanceCellViewModel> underMaintenance;

    // The reuse identifier of the row's cell: its class name.
    std::string_view cellIdentifier() const;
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

// Where the estimated profit and its calculator head the table (an LNN user on the calculator
// path: Colombia, Ecuador, the Vask back end or a country "show_ganancia" marks).
struct ZVIndicatorsEarningsRules {
    std::string calculatorStatus;               // "app_status_calculator_ios"
    bool calculateEarningsQuery = false;        // GetUserCalculateEarnings rather than GetUserEarnings
    std::int64_t showGananciaFromCycle = 0;     // the first cycle that shows the estimated profit
    std::optional<ZVCoResponsible> coUser;
    std::shared_ptr<GraphQLUserEarningsClientProtocol> earnings;
    std::shared_ptr<GraphQLUserClientProtocol> users;
    std::int64_t storedUserCode = 0;            // the signed-in user, whose record gives the final rows' ids
};

// Mexico's check of the cycle before the user's own current one: while it is still open the
// indicators are refused.
struct ZVIndicatorsPreviousCycleCheck {
    std::shared_ptr<GraphQLCycleClientProtocol> cycles;
    std::shared_ptr<GraphQLCalendarClientProtocol> calendar;
    std::int64_t ownCurrentCycle = 0;           // the signed-in user's current cycle number
    std::optional<std::int64_t> structureCode;  // the code of her first structure
};

class ZVIndicatorsViewModel : public ZVViewModel, public std::enable_shared_from_this<ZVIndicatorsViewModel> {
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
    // The same, saying whether the cycle is the user's own current cycle as her record holds it
    // (a cycle of an answered list never is, whatever its number): only that one takes Mexico's
    // previous-cycle check.
    void loadIndicators(std::int64_t cycle, bool isOwnCurrentCycle);
    // Loads the cycle on show again, as it was first asked (pull-to-refresh, retry, a filter).
    void reload();

    const std::vector<IndicatorCellType>& listCell() const { return listCell_; }
    // The reuse identifier of the row's cell; empty past the end.
    std::string cellIdentifier(std::size_t row) const;
    std::int64_t currentCycle() const { return currentCycle_; }
    Outcome outcome() const { return outcome_; }
    // The depth texts asked in the last load, in the order they were sent.
    const std::vector<std::string>& askedDepths() const { return askedDepths_; }

    std::optional<Structure> structure;
    // The person shown (for the multiplier row and its map button).
    std::optional<ZVUser> user;
    // The section titles are shown (an LNN user where "show_ganancia" marks the country).
    bool showsSectionTitles = false;
    // Colombia puts the titles at fixed places.
    bool colombia = false;
    // Set on the calculator path for an LNN user: the estimated-profit rows head the table.
    std::optional<ZVIndicatorsEarningsRules> earningsRules;
    // The earnings of the current load, once they came.
    const std::optional<UserEarnings>& loadedEarningsIndicators() const { return loadedEarnings_; }
    // The role code the rows carry (the stored role in Mexico, an empty custom role elsewhere).
    std::optional<UserRoleCode> rowRoleCode;
    // Set for Mexico: loading the user's own current cycle first looks at the one before it.
    std::optional<ZVIndicatorsPreviousCycleCheck> previousCycleCheck;

    std::function<void()> onIndicatorDidLoad;
    std::function<void(bool)> onProgressStart;
    std::function<void()> onIndicatorsFailure;
    std::function<void()> onEmpty;
    // The indicators were refused with a message (the previous cycle is still open).
    std::function<void(std::optional<std::string>)> onIndicatorsFailureWithMessage;
    std::function<void()> removeData;
    // Handed to every indicator row as it is made.
    std::function<void(const IndicatorQL&)> onTouchButtonSeeResult;
    // The multiplier row's map button, with the user's role name ("" without one).
    std::function<void(const std::string&)> onMultipliersPressed;

    // Appends one row per indicator of the answer (sorted by order, ties in answer order) and
    // inserts the section titles when they are shown.
    void buildSections(const std::vector<IndicatorQL>& indicators);
    // Appends to every indicator row the first indicator of the deeper answer with its id; an
    // indicator no row has is not shown.
    void fillIndicators(const std::vector<IndicatorQL>& indicators);

private:
    void reset();
    void checkPreviousCycle(std::int64_t cycle, std::uint64_t load);
    void requestForRole(std::int64_t cycle);
    void requestCommercial(std::int64_t cycle, std::uint64_t load, std::vector<std::string> depths);
    void requestDepths(std::int64_t cycle, std::uint64_t load, std::vector<std::string> depths, std::size_t index,
                       bool failed);
    void finish(bool failed);
    void addMultiplierRow(std::vector<ZVServiceClient::ZVAnyIndicator> answer);
    void loadCalculatorStatus(std::int64_t cycle, std::uint64_t load);
    void loadEarnings(std::int64_t cycle, std::uint64_t load);
    void updateEstimatedProfitRows(const std::optional<ZVUser>& fetched, const std::string& value, std::int64_t cycle,
                                   std::uint64_t load);
    void appendRows(std::vector<IndicatorQL> sorted);

    std::shared_ptr<GraphQLIndicatorClientProtocol> kpis_;
    ZVIndicatorsCommercialSource commercial_;
    std::string personCode_;
    std::optional<std::string> roleName_;
    bool mexico_ = false;

    std::vector<IndicatorCellType> listCell_;
    std::vector<std::shared_ptr<ZVIndicatorsCellViewModel>> indicatorViewModels_;
    std::optional<UserEarnings> loadedEarnings_;
    std::vector<std::string> askedDepths_;
    std::int64_t currentCycle_ = 0;
    std::uint64_t load_ = 0;
    bool ownCycle_ = false;
    Outcome outcome_ = Outcome::loading;
};

}  // namespace Zadovov
