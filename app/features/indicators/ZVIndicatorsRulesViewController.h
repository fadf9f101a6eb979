// ZVIndicatorsRulesViewController.h — the rules of a leader's growth for the current period: the
// period, then the maintenance, evolution and monitoring requirements under their headings, each
// a met/unmet check, a progress bar towards a rank or an amount.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <sdk/ui/Lists.h>

#include "platform/graphql/clients/GraphQLGrowthClients.h"
#include "platform/rest/models/ZVUser.h"
#include "platform/uikit/LoadingView.h"
#include "platform/uikit/ZVErrorView.h"
#include "platform/uikit/ZVUserLevelType.h"
#include "platform/uikit/ZVViewController.h"

namespace Zadovov {

// The heading texts of a category.
std::string localizedTitle(RuleCategory category);
std::string localizedDescription(RuleCategory category);
// The level whose title matches the rank name in any letter case; undetermined otherwise.
ZVUserLevelType rankLevelType(const std::string& rankName);
// "$" and the number's shortest text that reads back the same, a whole number ending in ".0".
std::string rulesMoneyText(double value);
// Each word with an upper-case first letter and the rest lower case.
std::string capitalizedWords(const std::string& text);

struct IndicatorsRulesCellType {
    enum class Kind { ruleCell, titleCell, rankCell, cycleCell, moneyCell };
    Kind kind = Kind::ruleCell;
    std::optional<UserGrowthRequirements> requirement;
    RuleCategory ruleType = RuleCategory::maintenance;
    std::string text;  // the rank name or the period
    std::string cellIdentifier() const;
};

class ZVIndicatorsRulesViewModel final : public ZVViewModel,
                                         public std::enable_shared_from_this<ZVIndicatorsRulesViewModel> {
public:
    ZVIndicatorsRulesViewModel();
    std::vector<std::vector<IndicatorsRulesCellType>> sections{{}};
    std::shared_ptr<GraphQLUserGrowthClientProtocol> graphQLProtocol;
    std::optional<UserGrowth> userGrowthLeader;
    std::function<std::optional<ZVUser>()> storedUser;
    std::function<void()> onRulesDidLoad;
    std::function<void(bool)> onProgressStart;
    std::function<void()> showError;

    // Every load ends with the rules or the error (also without a stored user).
    void loadRules();
    void buildSections();
};

class ZVIndicatorsRulesViewController final : public ZVViewController, public LoadingState, public ZVCanShowGeneralError {
public:
    static constexpr std::string_view kStoryboardName = "IndicatorsV2";
    static constexpr std::string_view screenIdentifier = "rules.screen";

    ZVIndicatorsRulesViewController();
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    std::shared_ptr<ZVIndicatorsRulesViewModel> viewModel = std::make_shared<ZVIndicatorsRulesViewModel>();
    const std::shared_ptr<sdk::TableView>& tableView() const { return tableView_; }

    std::shared_ptr<LoadingView> loadingView() const override { return loadingView_; }
    std::shared_ptr<sdk::View> loadingHostView() override { return view(); }
    std::shared_ptr<ZVErrorView> errorView() const override { return errorView_; }
    void setErrorView(std::shared_ptr<ZVErrorView> view) override { errorView_ = std::move(view); }
    std::shared_ptr<sdk::View> errorHostView() override { return view(); }

private:
    class Table;
    std::shared_ptr<Table> table_;
    std::shared_ptr<sdk::TableView> tableView_;
    std::shared_ptr<LoadingView> loadingView_;
    std::shared_ptr<ZVErrorView> errorView_;
};

}  // namespace Zadovov
