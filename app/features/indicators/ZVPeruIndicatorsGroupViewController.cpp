// ZVPeruIndicatorsGroupViewController.cpp — the list of an indicator's people and the profile a row opens.
#include "features/indicators/ZVPeruIndicatorsGroupViewController.h"

#include "features/indicators/ZVIndicatorsViewController.h"

#include <sdk/ui/Alerts.h>
#include <sdk/ui/Navigation.h>

#include <VizGraphQLClient/VizGraphQLClient.h>

#include "platform/shell/ZVLocalization.h"
#include "platform/uikit/SharedCells.h"
#include "platform/authentication/user/ZVUserFetch.h"

namespace Zadovov {

// Lists the people behind an indicator and opens the profile of the one tapped. Each person
// becomes a row model here; the table source reads those models through the controller, and a tap
// makes the controller fetch the full user by code before it pushes the profile or shows an alert.
// A missing list leaves the present rows alone, while an empty one clears them.
void ZVPeruIndicatorsGroupViewModel::setPersons(const std::optional<std::vector<ZVPeruIndicatorsModelPerson>>& persons) {
    if (!persons) return;
    cellViewModels.clear();
    for (const auto& person : *persons) cellViewModels.push_back(std::make_shared<ZVIndicatorPersonCellViewModel>(makeUser(person)));
}

// Never returns null: a row past the end gets a new model around a default user. That model is not
// stored, so changes made to it are lost.
std::shared_ptr<ZVIndicatorPersonCellViewModel> ZVPeruIndicatorsGroupViewModel::cellViewModel(std::size_t row) const {
    if (row < cellViewModels.size()) return cellViewModels[row];
    return std::make_shared<ZVIndicatorPersonCellViewModel>(ZVUser());
}

// Refers to the controller weakly, because the controller owns this object through table_ and a
// strong pointer back would keep both alive for good.
class ZVPeruIndicatorsGroupViewController::Table final : public sdk::TableViewDataSource, public sdk::TableViewDelegate {
public:
    explicit Table(std::weak_ptr<ZVPeruIndicatorsGroupViewController> owner) : owner_(std::move(owner)) {}
    int numberOfRowsInSection(sdk::TableView&, int) override {
        auto owner = owner_.lock();
        return owner && owner->viewModel ? static_cast<int>(owner->viewModel->cellViewModels.size()) : 0;
    }
    std::shared_ptr<sdk::TableViewCell> cellForRowAt(sdk::TableView& table, const sdk::IndexPath& path) override {
        auto cell = table.dequeueReusableCell(std::string(ZVPersonCellLoadable::nibName), path);
        // A cell of another type, or none at all, fails the cast and is replaced by a plain empty
        // cell.
        auto* person = dynamic_cast<ZVPersonCellLoadable*>(cell.get());
        if (!person) return std::make_shared<sdk::TableViewCell>();
        auto owner = owner_.lock();
        // The model is null only when the controller or its view model is gone; the row then shows
        // a default, unselected user.
        auto model = owner && owner->viewModel ? owner->viewModel->cellViewModel(static_cast<std::size_t>(path.row)) : nullptr;
        person->loadPerson(model ? model->user : ZVUser(), model && model->isSelected);
        // The indicator's people show no level line.
        person->setLabelTitleHeight(0);
        // The list's own name for the row, over the one the member row gives itself.
        cell->accessibilityIdentifier = "peruIndicatorsGroup.row." + std::to_string(path.row);
        return cell;
    }
    double heightForRowAt(sdk::TableView&, const sdk::IndexPath&) override { return rowHeight; }
    void didSelectRowAt(sdk::TableView&, const sdk::IndexPath& path) override {
        if (auto owner = owner_.lock()) owner->openProfile(static_cast<std::size_t>(path.row));
    }

private:
    std::weak_ptr<ZVPeruIndicatorsGroupViewController> owner_;
};

ZVPeruIndicatorsGroupViewController::ZVPeruIndicatorsGroupViewController(std::shared_ptr<ZVPeruIndicatorsGroupViewModel> model)
    : viewModel(std::move(model)), loadingView_(SmallLoadingView::make()) {}

void ZVPeruIndicatorsGroupViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    view()->accessibilityIdentifier = std::string(screenIdentifier);
    const auto bounds = view()->bounds();
    tableView_ = std::make_shared<sdk::TableView>(sdk::Rect(0, 0, bounds.width(), bounds.height()));
    tableView_->estimatedRowHeight = 100;
    // One name serves as both nib and reuse identifier, and cellForRowAt has to dequeue with the
    // same one.
    tableView_->registerNib(std::string(ZVPersonCellLoadable::nibName), std::string(ZVPersonCellLoadable::nibName));
    // shared_from_this() works only once a shared pointer owns the controller, so this cannot move
    // into the constructor.
    table_ = std::make_shared<Table>(std::static_pointer_cast<ZVPeruIndicatorsGroupViewController>(shared_from_this()));
    tableView_->setDataSource(table_);
    tableView_->setDelegate(table_);
    view()->addSubview(tableView_);
}

void ZVPeruIndicatorsGroupViewController::viewDidLayoutSubviews() {
    ZVViewController::viewDidLayoutSubviews();
    if (!tableView_) return;
    const auto bounds = view()->bounds();
    const auto insets = view()->safeAreaInsets();
    // The height is held at zero or more: a view 60 high with insets of 47 and 34 would otherwise
    // give -21.
    tableView_->setFrame(sdk::Rect(0, insets.top, bounds.width(), std::max(0.0, bounds.height() - insets.top - insets.bottom)));
}

// The row's record supplies only the code; the profile is opened with the freshly fetched user.
// Each path through the reply ends the loading state begun here.
void ZVPeruIndicatorsGroupViewController::openProfile(std::size_t row) {
    if (!viewModel) return;
    const auto code = viewModel->cellViewModel(row)->user.code;
    startLoading();
    // A client set on the controller takes precedence; otherwise one is made over the shared
    // GraphQL client.
    auto client = userClient ? userClient : std::make_shared<GraphQLUserClient>(VizGraphQLClient::VizGraphQLClient::shared());
    auto self = std::static_pointer_cast<ZVPeruIndicatorsGroupViewController>(shared_from_this());
    // The callback holds the controller and the client strongly, so both live until the reply has
    // been handled, even if the screen has been left.
    fetchUser(*client, code, [self, client](Result<ZVUser> result) {
        // The early return matters: the success value is dereferenced below without another check.
        // An error without a message gives an alert with an empty body.
        if (!result.isSuccess()) {
            auto alert = sdk::AlertController::make(localizedForStoredCountry("error_load_generic"),
                                                    result.errorMessage() ? *result.errorMessage() : std::string());
            alert->addAction(sdk::AlertAction::make(localizedForStoredCountry("accept")));
            self->present(alert, true);
            self->stopLoading();
            return;
        }
        // The profile is its own area's screen, opened on the fetched person's record.
        const auto& makeProfile = ZVIndicatorsRoutes::personProfile();
        // The route may be unset, in which case there is no profile and nothing is pushed.
        auto profile = makeProfile ? makeProfile(*result.successValue(), std::string()) : nullptr;
        self->stopLoading();
        auto navigation = self->navigationController();
        // A controller outside a navigation stack has nowhere to push, so both pointers are
        // tested.
        if (profile && navigation) navigation->pushViewController(profile, true);
    });
}

}  // namespace Zadovov
