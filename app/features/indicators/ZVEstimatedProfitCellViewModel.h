// ZVEstimatedProfitCellViewModel.h — the estimated profit of the cycle and its calculator: the ids
// the earnings queries carry, the remuneration check, the card's calculated earnings and the
// calculator's goals, challenges and estimate, every answer formatted as the country's money.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphql/clients/GraphQLUserEarningsClient.h"
#include "platform/rest/models/ZVUser.h"
#include "platform/shell/ZVConfig.h"
#include "platform/uikit/ZVViewModel.h"

namespace Zadovov {

// A number as its plain decimal text: 12 gives "12.0", 12.5 gives "12.5".
std::string plainDecimalText(double value);


// The shown text of a missing or failed amount.
inline constexpr const char* kZVEarningsErrorMarker = "--";

// The ids of a person the earnings queries carry.
struct ZVEarningsIds {
    std::string userID = "0";
    std::optional<std::int64_t> structureLevelID;
    std::int64_t structureCode = 0;
    std::int64_t sector = 0;
    bool operator==(const ZVEarningsIds&) const = default;
};
ZVEarningsIds makeEarningsIds(const std::optional<ZVUser>& user);

// An amount as the country's money without decimals, halves rounded up.
std::string earningsCurrencyText(double amount);
// A goal amount: three fraction digits in the device's locale cut to two, after "S/." in Peru and
// "$" elsewhere.
std::string goalCurrencyText(double amount);
// A text read whole as a number with a point for decimals; nothing otherwise.
std::optional<double> plainNumber(const std::string& text);

class ZVEstimatedProfitCellViewModel final : public ZVViewModel,
                                             public std::enable_shared_from_this<ZVEstimatedProfitCellViewModel> {
public:
    ZVEstimatedProfitCellViewModel(std::string value, const std::optional<ZVUser>& user, std::int64_t cycle,
                                   std::shared_ptr<GraphQLUserEarningsClientProtocol> client);
    std::optional<std::string> value;
    ZVEarningsIds ids;
    std::int64_t cycle = 0;
    std::optional<bool> isRemuneratioCalculation;
    std::shared_ptr<GraphQLUserEarningsClientProtocol> graphQLUserEarningsClient;
    std::function<void()> onDataGoalsDidLoad, onError;

    // The remuneration calculation is in force today for the structure or its sector.
    bool checkRemunerationCalculation() const;
    void fetchCalculatedEarnings();
};

class ZVCalculateEstimatedProfitCellViewModel final
    : public ZVViewModel, public std::enable_shared_from_this<ZVCalculateEstimatedProfitCellViewModel> {
public:
    ZVCalculateEstimatedProfitCellViewModel(const std::optional<ZVUser>& user, std::int64_t cycle, std::int64_t changeCycle,
                                            std::shared_ptr<GraphQLUserEarningsClientProtocol> service);
    ZVEarningsIds ids;
    std::int64_t cycle = 0;
    std::int64_t changeCycle = 0;
    bool isInCalculatorView = true;
    std::optional<std::string> estimatedProfitValue;
    std::string saldoValue;
    // The texts put into the three classic inputs at each configuration (unset: emptied).
    std::optional<std::string> activasValueFilled, facturacionValueFilled, saldoValueFilled;
    bool isLoadingButton = false;
    std::vector<std::int64_t> valueGoals;
    std::map<std::int64_t, std::string> challengesGoal;
    std::optional<bool> isRemuneratioCalculation;
    std::vector<ZVConfig::IndicatorRemuneration> remunerationIndicators;
    std::shared_ptr<GraphQLUserEarningsClientProtocol> service;
    std::function<void()> loadedEstimatedProfit, loadingEstimatedProfit, stopEstimatedProfit, onDataGoalsDidLoad;

    // Asks the goals of `changeCycle` on every call; each answer's goals are appended.
    void fetchUserGoals();
    void fetchCalculatedEarnings(const std::vector<Challenge>& challenges);
    // Sends the three inputs as goals; nothing when one is empty or not a number.
    bool calculateEarnings(const std::string& activas, const std::string& facturacion, const std::string& saldo);
};

}  // namespace Zadovov
