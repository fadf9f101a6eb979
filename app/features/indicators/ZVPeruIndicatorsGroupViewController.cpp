// ZVPeruIndicatorsGroupViewController.cpp — the list of an indicator's people and the profile a row opens.
#include "features/indicators/ZVPeruIndicatorsGroupViewController.h"

#include <sdk/ui/Alerts.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Storyboard.h>

#include <VizGraphQLClient/VizGraphQLClient.h>

#include "platform/shell/ZVLocalization.h"

namespace Zadovov {

void ZVPeruIndicatorsGroupViewModel::setPersons(const std::optional<std::vector<ZVPeruIndicatorsModelPerson>>& persons) {
    if (!persons) return;
    cellViewModels.clear();
    for (const auto& person : *persons) cellViewModels.push_back(std::make_shared<ZVIndicatorPersonCellViewModel>(makeUser(person)));
}

std::shared_ptr<ZVIndicatorPersonCellViewModel> ZVPeruIndicatorsGroupViewModel::cellViewModel(std::size_t row) const {
    if (row < cellViewModels.size()) return cellViewModels[row];
    return std::make_shared<ZVIndicatorPersonCellViewModel>(ZVUser());
}

void ZVPersonIndicatorTableViewCell::load(const std::shared_ptr<ZVIndicatorPersonCellViewModel>& model) {
    viewModel = model;
    if (!nameLabel) {
        nameLabel = std::make_shared<sdk::Label>();
        nameLabel->font = sdk::Font::boldSystemFont(16);
        contentView()->addSubview(nameLabel);
        codeLabel = std::make_shared<sdk::Label>();
        codeLabel->font = sdk::Font::systemFont(13);
        codeLabel->textColor = sdk::Color::hex("#777777");
        contentView()->addSubview(codeLabel);
    }
    accessoryType = AccessoryType::disclosureIndicator;
    const double width = bounds().width() > 0 ? bounds().width() : 375;
    nameLabel->setFrame(sdk::Rect(20, 16, width - 60, 22));
    codeLabel->setFrame(sdk::Rect(20, 42, width - 60, 18));
    nameLabel->setText(model ? model->user.name.value_or("") : std::string());
    codeLabel->setText(model ? std::to_string(model->user.code) : std::string());
}

class ZVPeruIndicatorsGroupViewController::Table final : public sdk::TableViewDataSource, public sdk::TableViewDelegate {
public:
    explicit Table(std::weak_ptr<ZVPeruIndicatorsGroupViewController> owner) : owner_(std::move(owner)) {}
    int numberOfRowsInSection(sdk::TableView&, int) override {
        auto owner = owner_.lock();
        return owner && owner->viewModel ? static_cast<int>(owner->viewModel->cellViewModels.size()) : 0;
    }
    std::shared_ptr<sdk::TableViewCell> cellForRowAt(sdk::TableView& table, const sdk::IndexPath& path) override {
        auto cell = table.dequeueReusableCell("ZVPersonIndicatorTableViewCell", path);
        auto person = std::dynamic_pointer_cast<ZVPersonIndicatorTableViewCell>(cell);
        auto owner = owner_.lock();
        if (!person) return cell;
        person->accessibilityIdentifier = "peruIndicatorsGroup.row." + std::to_string(path.row);
        person->load(owner && owner->viewModel ? owner->viewModel->cellViewModel(static_cast<std::size_t>(path.row)) : nullptr);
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
    tableView_->registerCell<ZVPersonIndicatorTableViewCell>("ZVPersonIndicatorTableViewCell");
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
    tableView_->setFrame(sdk::Rect(0, insets.top, bounds.width(), std::max(0.0, bounds.height() - insets.top - insets.bottom)));
}

void ZVPeruIndicatorsGroupViewController::openProfile(std::size_t row) {
    if (!viewModel) return;
    const auto code = viewModel->cellViewModel(row)->user.code;
    startLoading();
    auto client = userClient ? userClient : std::make_shared<GraphQLUserClient>(VizGraphQLClient::VizGraphQLClient::shared());
    auto self = std::static_pointer_cast<ZVPeruIndicatorsGroupViewController>(shared_from_this());
    client->fetchUser(std::to_string(code), std::nullopt, [self](Result<User> result) {
        self->stopLoading();
        if (!result.isSuccess()) {
            auto alert = sdk::AlertController::make(localizedForStoredCountry("error_load_generic"),
                                                    result.errorMessage() ? *result.errorMessage() : std::string());
            alert->addAction(sdk::AlertAction::make(localizedForStoredCountry("accept")));
            self->present(alert, true);
            return;
        }
        // The profile is its own area's scene; the fetched person goes with it.
        auto profile = sdk::Storyboard("ProfileV2").instantiateViewController("ZVProfileV2ContainerViewController");
        auto navigation = self->navigationController();
        if (!profile || !navigation) return;
        navigation->pushViewController(profile, true);
    });
}

}  // namespace Zadovov
