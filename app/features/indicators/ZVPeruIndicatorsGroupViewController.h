// ZVPeruIndicatorsGroupViewController.h — the people who compose one indicator, one row each, for
// the countries of the Vask back end; a row opens the person's profile.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <sdk/ui/Label.h>
#include <sdk/ui/Lists.h>

#include "platform/authentication/user/ZVUserBuilders.h"
#include "platform/graphql/clients/GraphQLUserClient.h"
#include "platform/rest/models/ZVUser.h"
#include "platform/uikit/LoadingView.h"
#include "platform/uikit/ZVViewController.h"

namespace Zadovov {

// One person of the list: the member row of the team area shows her.
class ZVIndicatorPersonCellViewModel final : public ZVViewModel {
public:
    explicit ZVIndicatorPersonCellViewModel(ZVUser user) : user(std::move(user)) {}
    ZVUser user;
    bool isSelected = false;
};

class ZVPeruIndicatorsGroupViewModel final : public ZVViewModel {
public:
    std::vector<std::shared_ptr<ZVIndicatorPersonCellViewModel>> cellViewModels;
    // Nothing for no list; otherwise one row per person, in order.
    void setPersons(const std::optional<std::vector<ZVPeruIndicatorsModelPerson>>& persons);
    // The row's view model; past the end a new one around an empty user (not kept).
    std::shared_ptr<ZVIndicatorPersonCellViewModel> cellViewModel(std::size_t row) const;
};

class ZVPeruIndicatorsGroupViewController final : public ZVViewController, public LoadingState {
public:
    static constexpr std::string_view screenIdentifier = "peruIndicatorsGroup.screen";
    static constexpr double rowHeight = 80;

    explicit ZVPeruIndicatorsGroupViewController(std::shared_ptr<ZVPeruIndicatorsGroupViewModel> viewModel);
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void openProfile(std::size_t row);

    std::shared_ptr<ZVPeruIndicatorsGroupViewModel> viewModel;
    std::shared_ptr<GraphQLUserClientProtocol> userClient;
    const std::shared_ptr<sdk::TableView>& tableView() const { return tableView_; }

    std::shared_ptr<LoadingView> loadingView() const override { return loadingView_; }
    std::shared_ptr<sdk::View> loadingHostView() override { return view(); }

private:
    class Table;
    std::shared_ptr<Table> table_;
    std::shared_ptr<sdk::TableView> tableView_;
    std::shared_ptr<LoadingView> loadingView_;
};

}  // namespace Zadovov
