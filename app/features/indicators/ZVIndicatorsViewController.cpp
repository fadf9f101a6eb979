// ZVIndicatorsViewController.cpp — the indicators table, its states and the screens its rows open.
#include "features/indicators/ZVIndicatorsViewController.h"

#include <algorithm>

#include <sdk/foundation/StringFormat.h>
#include <sdk/system/Keyboard.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Storyboard.h>
#include <sdk/ui/Window.h>

#include <VizDS/VizDS.h>
#include <VizGraphQLClient/VizGraphQLClient.h>

#include "features/indicators/ZVEstimatedProfitTableViewCell.h"
#include "features/indicators/ZVIndicatorsCell.h"
#include "features/indicators/ZVIndicatorsRequestRules.h"
#include "features/indicators/ZVMultiplierMapViewController.h"
#include "features/indicators/ZVPeruIndicatorsGroupViewController.h"
#include "platform/authentication/session/ZVService.h"
#include "platform/authentication/user/ZVUserBuilders.h"
#include "platform/shell/ZVConfig.h"
#include "platform/shell/ZVCountryType.h"
#include "platform/shell/ZVLocalization.h"
#include "platform/shell/ZVPersistencyCoordinator.h"
#include "platform/uikit/AlertExtensions.h"
#include "platform/authentication/user/ZVUserFetch.h"

namespace Zadovov {

namespace {

std::string text(std::string_view key) { return localizedForStoredCountry(key); }

std::optional<std::int64_t> decimal(const std::string& value) { return parseDecimalInteger(value); }

}  // namespace

// Each call returns the same slot by reference, so whoever assigns it sets the route for the whole
// process. seeResult tests the slot before calling it, and an unassigned one leaves the tap
// without effect.
ZVIndicatorsRoutes::GroupResultsViewModel& ZVIndicatorsRoutes::groupResultsViewModel() {
    static GroupResultsViewModel route;
    return route;
}

// Built on the first call, like the slot above, so it can be assigned from another file's static
// initialisation without depending on the order in which those run.
ZVIndicatorsRoutes::PersonProfile& ZVIndicatorsRoutes::personProfile() {
    static PersonProfile route;
    return route;
}

// Everything that depends on country, configuration or the signed-in user is read once here and
// handed to the model as values, clients and closures. A model made before one of these changes
// therefore keeps the old choice. Without a user the person code is empty, and the section titles,
// the earnings rules and the previous cycle check all stay off.
std::shared_ptr<ZVIndicatorsViewModel> makeIndicatorsViewModel(const std::optional<ZVUser>& user) {
    const auto stored = loadStoredUser();
    const auto country = countryType::current();
    // Mexico is recognised by the exact stored text, upper case included. A missing country reads
    // as an empty string and so counts as not Mexico. The other country tests in this function use
    // countryType::current() instead.
    const bool mexico = ZVPersistencyCoordinator::string(ZVPersistencyKey::country).value_or("") == "MEXICO";
    ZVIndicatorsCommercialSource commercial;
    auto service = ZVServiceClient::sharedClient();
    // The system token is read from the secure store only.
    commercial.storedToken = [] { return ZVPersistencyCoordinator::string(ZVPersistencyKey::systemTokenDolm).value_or(""); };
    commercial.requestToken = [service](auto done) { return service->requestDolmToken(std::move(done)); };
    // The closure holds its own copy of the user, so each fetch asks for the person the model was
    // made for, whatever cycle number it is called with. Only the first value of the answer is
    // passed on to the model.
    commercial.fetchIndicators = [service, user](std::int64_t number, auto done) {
        service->fetchCommercialIndicators(user, ZVCycle::withNumber(number), {kZVMultiplierKpiCode}, std::nullopt,
                                           [done](auto answer, auto) { done(std::move(answer)); });
    };
    auto graphQL = VizGraphQLClient::VizGraphQLClient::shared();
    // The Mexico role path follows the signed-in user's role, also for another person.
    const auto& roleSource = mexico ? stored : user;
    auto viewModel = std::make_shared<ZVIndicatorsViewModel>(
        std::make_shared<GraphQLIndicatorClient>(graphQL), std::move(commercial),
        user ? indicatorsPersonCode(*user, ZVConfig::shared().coUser) : std::string(),
        roleSource ? roleSource->roleName : std::nullopt, mexico);
    viewModel->user = user;
    viewModel->colombia = country == ZVCountryType::colombia;
    const auto ganancia = ZVConfig::shared().showGanancia();
    // Both conditions are needed: an LNN user where is_country_vask is off gets no section titles,
    // nor does a user who is not LNN where it is on.
    viewModel->showsSectionTitles = user && user->isLNN() && ganancia.is_country_vask;
    // The estimated profit heads the table of an LNN user on the calculator path.
    const bool colombiaOrEcuador = country == ZVCountryType::colombia || country == ZVCountryType::ecuador;
    const bool vask = user && user->isVaskCountryApiBackend;
    // Mexico is ruled out first, so its users get no earnings rules even with a vask flag set.
    // Elsewhere the user must be LNN, and one of four things must hold: Colombia, Ecuador, the
    // user's own vask flag or the configured one. In any other case earningsRules stays as the
    // model was built with it.
    if (!mexico && user && user->isLNN() && (colombiaOrEcuador || vask || ganancia.is_country_vask)) {
        ZVIndicatorsEarningsRules rules;
        rules.calculatorStatus = ZVConfig::shared().statusCalculator();
        // Colombia alone does not turn this on. An LNN user there with both vask flags off enters
        // this block but gets false, while the same user in Ecuador gets true.
        rules.calculateEarningsQuery = vask || ganancia.is_country_vask || country == ZVCountryType::ecuador;
        rules.showGananciaFromCycle = ganancia.show_ganancia_from_cycle;
        rules.coUser = ZVConfig::shared().coUser;
        rules.earnings = std::make_shared<GraphQLUserEarningsClient>(graphQL);
        rules.users = std::make_shared<GraphQLUserClient>(graphQL);
        // Zero stands for having no signed-in user, so code that uses this value must not take it
        // for a real person's code.
        rules.storedUserCode = stored ? stored->code : 0;
        viewModel->earningsRules = rules;
    }
    // The check applies to loads of the user's own current cycle (the container says which).
    if (mexico && user && user->currentCycle) {
        ZVIndicatorsPreviousCycleCheck check;
        check.cycles = std::make_shared<GraphQLCycleClient>(graphQL);
        check.calendar = std::make_shared<GraphQLCalendarClient>(graphQL);
        check.ownCurrentCycle = user->currentCycle->number();
        // Only the first structure counts. A user without structures still gets the check, with
        // structureCode left at its default.
        if (user->structures && !user->structures->empty()) check.structureCode = user->structures->front().code;
        viewModel->previousCycleCheck = check;
    }
    return viewModel;
}

// MARK: Table

class ZVIndicatorsViewController::Table final : public sdk::TableViewDataSource, public sdk::TableViewDelegate {
public:
    // The screen holds this object in table_, so the way back to the screen has to be weak, or
    // neither would ever be released.
    explicit Table(std::weak_ptr<ZVIndicatorsViewController> owner) : owner_(std::move(owner)) {}
    // The count is read from the model on each call and nothing is cached here. A change to
    // listCell therefore needs a reloadTable before the table and the list agree again. A screen
    // or model that is gone gives zero rows.
    int numberOfRowsInSection(sdk::TableView&, int) override {
        auto model = viewModel();
        return model ? static_cast<int>(model->listCell().size()) : 0;
    }
    std::shared_ptr<sdk::TableViewCell> cellForRowAt(sdk::TableView& table, const sdk::IndexPath& path) override {
        auto model = viewModel();
        // The list can become shorter between the table's count and this request. A row past the
        // end gets a blank cell instead of an access outside the vector, and heightForRowAt gives
        // the same row a height of 0.
        if (!model || path.row >= static_cast<int>(model->listCell().size()))
            return std::make_shared<sdk::TableViewCell>();
        const auto row = static_cast<std::size_t>(path.row);
        auto cell = table.dequeueReusableCell(model->cellIdentifier(row), path);
        // Set again each time because a dequeued cell may still carry the identifier of the row it
        // showed before.
        cell->accessibilityIdentifier = std::string(rowPrefix) + std::to_string(row);
        const auto& element = model->listCell()[row];
        // A branch runs only when the cell's class and the element's filled payload agree. If the
        // identifier and the payload do not match, no branch applies and the cell is returned
        // without being filled.
        if (auto indicators = std::dynamic_pointer_cast<ZVIndicatorsCell>(cell); indicators && element.row) {
            indicators->viewModel = element.row;
            indicators->configure();
        } else if (auto multiplier = std::dynamic_pointer_cast<ZVIndicatorsMultiplierTableViewCell>(cell);
                   multiplier && element.multiplier) {
            multiplier->load(element.multiplier);
        } else if (auto separator = std::dynamic_pointer_cast<ZVIndicatorSeparatorCell>(cell); separator && element.separator) {
            separator->load(element.separator);
        } else if (auto profit = std::dynamic_pointer_cast<ZVEstimatedProfitTableViewCell>(cell); profit && element.estimateProfit) {
            profit->load(element.estimateProfit);
        } else if (auto calculator = std::dynamic_pointer_cast<ZVCalculateEstimatedProfitTableViewCell>(cell);
                   calculator && element.calculateEstimate) {
            calculator->load(element.calculateEstimate);
        } else if (auto maintenance = std::dynamic_pointer_cast<ZVUnderMaintenanceTableViewCell>(cell);
                   maintenance && element.underMaintenance) {
            maintenance->selectionStyle = sdk::TableViewCell::SelectionStyle::none;
            maintenance->contentView()->setBackgroundColor(sdk::Color::hex("#EEEEEE"));
            maintenance->addSubviews();
            maintenance->setupConstraints();
            maintenance->configure(element.underMaintenance);
        }
        return cell;
    }
    double heightForRowAt(sdk::TableView&, const sdk::IndexPath& path) override {
        auto model = viewModel();
        if (!model || path.row >= static_cast<int>(model->listCell().size())) return 0;
        const auto& element = model->listCell()[static_cast<std::size_t>(path.row)];
        // There is no default case, so a compiler that warns about unhandled enumerators will
        // point here when a new kind is added. The height comes from the same element that
        // cellForRowAt loads, so both must follow the same rule for a kind.
        switch (element.kind) {
            case IndicatorCellType::Kind::indicator: return ZVIndicatorsCell::height(element.row.get());
            case IndicatorCellType::Kind::multiplier:
                return ZVIndicatorsMultiplierTableViewCell::height(element.multiplier.get());
            case IndicatorCellType::Kind::separator: return ZVIndicatorSeparatorCell::rowHeight;
            case IndicatorCellType::Kind::estimateProfit: return ZVEstimatedProfitTableViewCell::rowHeight;
            case IndicatorCellType::Kind::calculateEstimate: return ZVCalculateEstimatedProfitTableViewCell::rowHeight;
            case IndicatorCellType::Kind::underMaintenance: return 160;
        }
        return 0;
    }
    void willDisplayCell(sdk::TableView&, const std::shared_ptr<sdk::TableViewCell>& cell, const sdk::IndexPath&) override {
        // A row shown again shows the card it was left on.
        if (auto indicators = std::dynamic_pointer_cast<ZVIndicatorsCell>(cell)) indicators->showCurrentPage();
    }

private:
    // Returns a shared pointer, so the model stays alive for the rest of the table callback even
    // if the screen lets go of it meanwhile.
    std::shared_ptr<ZVIndicatorsViewModel> viewModel() const {
        auto owner = owner_.lock();
        return owner ? owner->model() : nullptr;
    }
    std::weak_ptr<ZVIndicatorsViewController> owner_;
};

// MARK: Screen

ZVIndicatorsViewController::ZVIndicatorsViewController() : loadingView_(SmallLoadingView::make()) {}

// The observers are registered with the notification centre, which outlives the screen, so they
// have to be taken out by their tokens.
ZVIndicatorsViewController::~ZVIndicatorsViewController() {
    for (const auto& token : keyboardTokens_) sdk::NotificationCenter::defaultCenter().removeObserver(token);
}

std::shared_ptr<ZVIndicatorsViewModel> ZVIndicatorsViewController::model() const {
    return viewModel<ZVIndicatorsViewModel>();
}

// The order matters. showLoading comes first so that loading_ is already true when setupTableView
// decides whether to bring the loader to the front. bindViewModel comes after the table exists
// because its callbacks use refreshControl_ without testing it.
void ZVIndicatorsViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    view()->accessibilityIdentifier = std::string(screenIdentifier);
    view()->setBackgroundColor(sdk::Color::hex("#EEEEEE"));
    loadingView_->accessibilityIdentifier = std::string(loadingIdentifier);
    showLoading();
    setupTableView();
    bindViewModel();
    // With a strong capture the observer would keep the screen alive, and the destructor that
    // removes the observer would never run.
    std::weak_ptr<ZVIndicatorsViewController> weak = std::static_pointer_cast<ZVIndicatorsViewController>(shared_from_this());
    keyboardTokens_ = sdk::Keyboard::observeFrame([weak](std::optional<sdk::Rect> keys) {
        if (auto self = weak.lock()) self->keyboardFrameChanged(keys);
    });
}

// Insets the table by the part of it the keyboard covers. With the table's bottom at 800 and the
// keyboard's top at 500, 300 is covered; a keyboard starting at 900 would give -100, which is
// raised to 0. Without a keyboard frame the value stays 0, which takes the earlier insets away
// again.
void ZVIndicatorsViewController::keyboardFrameChanged(const std::optional<sdk::Rect>& keyboard) {
    if (!tableView_ || !isViewLoaded()) return;
    double covered = 0;
    if (keyboard && tableView_->window()) covered = std::max(0.0, tableView_->convert(tableView_->bounds(), nullptr).maxY() - keyboard->minY());
    tableView_->contentInset.bottom = covered;
    tableView_->scrollIndicatorInsets.bottom = covered;
    // The layout is forced now because the scroll computed below reads the content size and the
    // button's position, which must already reflect the new inset.
    tableView_->setNeedsLayout();
    tableView_->layoutIfNeeded();
    if (!covered) return;
    // The calculator's figures are typed on a pad without a return key: its button, under the
    // fields, would otherwise stay under the keys.
    auto window = tableView_->window();
    auto responder = window ? window->firstResponder() : nullptr;
    // Climbs from the focused field towards the table, looking for the calculator cell that holds
    // it. A focus outside the table, or in another kind of cell, ends the loop without scrolling.
    for (auto v = responder ? responder->superview() : nullptr; v && v != tableView_; v = v->superview())
        if (auto calculator = std::dynamic_pointer_cast<ZVCalculateEstimatedProfitTableViewCell>(v)) {
            const auto& button = calculator->calculatorButton;
            if (!button || button->isHidden()) return;
            // The button a tiny step over the keys (the table's content holds its insets).
            const sdk::Rect shown = button->convert(button->bounds(), tableView_);
            const double height = tableView_->bounds().height();
            const double furthest = std::max(0.0, tableView_->contentSize().height - height);
            // With a table height of 800 and 300 covered, 500 stays visible. A button whose bottom
            // is at 900 in the content then needs an offset of 400 plus the tiny spacing. With a
            // content height of 1500 the furthest offset is 700, so that value stands; with 1200
            // it is cut to 400.
            const double y = std::clamp(shown.maxY() + VizDS::VizSpacing::tiny - (height - covered), 0.0, furthest);
            // Scrolls only further down. When the button already sits above the keys, the position
            // she left the table at is kept.
            if (y > tableView_->contentOffset().y) tableView_->setContentOffset({tableView_->contentOffset().x, y});
            return;
        }
}

void ZVIndicatorsViewController::viewDidLayoutSubviews() {
    ZVViewController::viewDidLayoutSubviews();
    // A layout pass may come before viewDidLoad has built the table. The empty label is made in
    // the same setup, so this one test covers both.
    if (!tableView_) return;
    const auto bounds = view()->bounds();
    tableView_->setFrame(sdk::Rect(0, 0, bounds.width(), bounds.height()));
    // The 48 is the margin of 24 on both sides: a view 375 wide gives a label 327 wide.
    emptyLabel_->setFrame(sdk::Rect(24, 40, bounds.width() - 48, 60));
}

void ZVIndicatorsViewController::viewDidDisappear(bool animated) {
    ZVViewController::viewDidDisappear(animated);
    // The commercial back end's token is kept no longer than the screen shows.
    ZVPersistencyCoordinator::save(std::nullopt, ZVPersistencyKey::systemTokenDolm);
}

void ZVIndicatorsViewController::setupTableView() {
    const auto bounds = view()->bounds();
    tableView_ = std::make_shared<sdk::TableView>(sdk::Rect(0, 0, bounds.width(), bounds.height()));
    tableView_->accessibilityIdentifier = std::string(tableIdentifier);
    tableView_->estimatedRowHeight = 300;
    tableView_->separatorStyle = sdk::TableView::SeparatorStyle::none;
    tableView_->setBackgroundColor(sdk::Color::hex("#EEEEEE"));
    tableView_->setClipsToBounds(true);
    std::weak_ptr<ZVIndicatorsViewController> weak = std::static_pointer_cast<ZVIndicatorsViewController>(shared_from_this());
    refreshControl_ = std::make_shared<sdk::RefreshControl>();
    refreshControl_->addAction([weak](sdk::Control&) { if (auto self = weak.lock()) self->handleRefresh(); },
                               sdk::ControlEvent::valueChanged);
    tableView_->setRefreshControl(refreshControl_);
    // These names must match what the model's cellIdentifier returns, since cellForRowAt dequeues
    // by it. A new kind of row needs a registration here, a branch in cellForRowAt and a case in
    // heightForRowAt.
    tableView_->registerCell<ZVIndicatorsCell>("ZVIndicatorsCell");
    tableView_->registerCell<ZVIndicatorsMultiplierTableViewCell>("ZVIndicatorsMultiplierTableViewCell");
    tableView_->registerCell<ZVEstimatedProfitTableViewCell>("ZVEstimatedProfitTableViewCell");
    tableView_->registerCell<ZVCalculateEstimatedProfitTableViewCell>("ZVCalculateEstimatedProfitTableViewCell");
    tableView_->registerCell<ZVIndicatorSeparatorCell>("ZVIndicatorSeparatorCell");
    tableView_->registerCell<ZVUnderMaintenanceTableViewCell>("ZVUnderMaintenanceTableViewCell");
    table_ = std::make_shared<Table>(weak);
    tableView_->setDataSource(table_);
    tableView_->setDelegate(table_);
    view()->addSubview(tableView_);
    emptyLabel_ = std::make_shared<sdk::Label>();
    emptyLabel_->accessibilityIdentifier = std::string(emptyIdentifier);
    emptyLabel_->numberOfLines = 0;
    emptyLabel_->textAlignment = sdk::TextAlignment::center;
    emptyLabel_->setText(text("indicators.empty"));
    // Hidden until reloadTable finds the outcome to be empty, so the text does not show while the
    // first load is still running.
    emptyLabel_->setHidden(true);
    view()->addSubview(emptyLabel_);
    // The loader covers the table until the first answer.
    if (loading_) view()->bringSubviewToFront(loadingView_);
}

// Only assigns callbacks and starts no load. The model has to be set before the view loads,
// because without one this returns and viewDidLoad does not bind again.
void ZVIndicatorsViewController::bindViewModel() {
    auto viewModel = model();
    if (!viewModel) return;
    // The model is held by the screen and holds these callbacks, so a strong capture would close a
    // cycle that keeps both alive.
    std::weak_ptr<ZVIndicatorsViewController> weak = std::static_pointer_cast<ZVIndicatorsViewController>(shared_from_this());
    // A plain load failure has no title and offers the try again button. The variant with a
    // message below is a refusal, shown with a title and a calendar image and without that button.
    viewModel->onIndicatorsFailure = [weak] {
        if (auto self = weak.lock())
            self->showFailure(std::nullopt, text("error_indicators.could_not_load_content"), std::nullopt, true);
    };
    viewModel->onIndicatorsFailureWithMessage = [weak](std::optional<std::string> message) {
        auto self = weak.lock();
        if (!self) return;
        // The refusal's own text, also when it is empty (the previous cycle still open): only an
        // absent one takes the load failure's text, which asks her to try again.
        const std::string shown = message ? *message : text("error_indicators.could_not_load_content");
        self->showFailure(text("error_indicators.title_quedan_dias_capacitacion_extendida"), shown,
                          sdk::Image::named("ic_calendar"), false);
    };
    viewModel->onProgressStart = [weak](bool on) {
        auto self = weak.lock();
        if (!self) return;
        // A new load hides the error view; the end of one leaves on show the failure it reported just
        // before (hidden then, the error would vanish as it appears and leave an empty screen).
        if (on) {
            self->hideError();
            self->showLoading();
        } else {
            self->hideLoading();
        }
    };
    // Ends the pull-to-refresh spinner but not the loading view, which is stopped by
    // onProgressStart(false).
    viewModel->onIndicatorDidLoad = [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->hideError();
        if (self->refreshControl_->isRefreshing()) self->refreshControl_->endRefreshing();
        self->reloadTable();
    };
    viewModel->removeData = [weak] { if (auto self = weak.lock()) self->reloadTable(); };
    // A load that ends without rows or failure stops the loader, which would otherwise turn for ever.
    viewModel->onEmpty = [weak] {
        auto self = weak.lock();
        if (!self) return;
        if (self->refreshControl_->isRefreshing()) self->refreshControl_->endRefreshing();
        self->reloadTable();
    };
    viewModel->onTouchButtonSeeResult = [weak](const IndicatorQL& indicator) { if (auto self = weak.lock()) self->seeResult(indicator); };
    viewModel->onMultipliersPressed = [weak](const std::string& role) { if (auto self = weak.lock()) self->openMultiplierMap(role); };
}

// The label follows the model's outcome and not the number of rows. A table with no rows because a
// load is running or has failed therefore does not claim that there are no indicators.
void ZVIndicatorsViewController::reloadTable() {
    auto viewModel = model();
    if (emptyLabel_) emptyLabel_->setHidden(!viewModel || viewModel->outcome() != ZVIndicatorsViewModel::Outcome::empty);
    if (tableView_) tableView_->reloadData();
}

void ZVIndicatorsViewController::showLoading() {
    // Remembered because in viewDidLoad this runs before the table is added, and setupTableView
    // must know that the loader still belongs on top.
    loading_ = true;
    startLoading();
}

void ZVIndicatorsViewController::hideLoading() {
    loading_ = false;
    stopLoading();
}

void ZVIndicatorsViewController::showFailure(std::optional<std::string> title, std::string message,
                                             std::optional<sdk::Image> image, bool showsTryAgain) {
    // A fresh error view each time; the earlier one leaves the screen.
    if (errorView_) errorView_->removeFromSuperview();
    // Cleared before showGeneralError, so the null test after that call tells whether a new view
    // was really put in place, and the identifiers and the retry action cannot land on the removed
    // one.
    errorView_ = nullptr;
    hideLoading();
    // A pull-to-refresh that failed ends its spinner too, which would otherwise turn over the error for ever.
    if (refreshControl_ && refreshControl_->isRefreshing()) refreshControl_->endRefreshing();
    showGeneralError(message, std::move(title), std::move(image), showsTryAgain);
    if (!errorView_) return;
    errorView_->accessibilityIdentifier = std::string(errorIdentifier);
    if (errorView_->tryAgainButton) errorView_->tryAgainButton->accessibilityIdentifier = std::string(retryIdentifier);
    std::weak_ptr<ZVIndicatorsViewController> weak = std::static_pointer_cast<ZVIndicatorsViewController>(shared_from_this());
    errorView_->onTryAgainDidPressed = [weak] { if (auto self = weak.lock()) self->retry(); };
}

void ZVIndicatorsViewController::hideError() {
    if (errorView_) hideGeneralError();
}

// The spinner is not ended here. It turns until the model answers through onIndicatorDidLoad,
// onEmpty or one of the failure callbacks.
void ZVIndicatorsViewController::handleRefresh() {
    if (auto viewModel = model()) viewModel->reload();
}

void ZVIndicatorsViewController::retry() {
    // The loader is up before the error goes, so the bare table is not uncovered between the two.
    showLoading();
    hideError();
    if (auto viewModel = model()) viewModel->reload();
}

// Used for failures of what a row opens, not of the table's own load. The rows stay in place and
// an alert reports the failure, where showFailure would put an error view on the screen.
void ZVIndicatorsViewController::showLoadError(const std::string& message) {
    hideLoading();
    auto alert = sdk::AlertController::make(text("error_load_generic"), message, sdk::AlertController::Style::alert);
    alert->addAction(sdk::AlertAction::make(text("accept")));
    present(alert, true);
}

// The path depends on the signed-in user, not on the person whose indicators are shown. A vask
// user has her data fetched afresh and then the composition of the indicator; anyone else goes
// straight to the group screen.
void ZVIndicatorsViewController::seeResult(const IndicatorQL& indicator) {
    const auto stored = loadStoredUser();
    if (stored && stored->isVaskCountryApiBackend) {
        // Shared by the two closures below: the fetch fills it, then loadComposition reads it
        // through didFinishLoadingUser. It is empty until the fetch succeeds.
        auto holder = std::make_shared<ZVUser>();
        showLoading();
        auto self = std::static_pointer_cast<ZVIndicatorsViewController>(shared_from_this());
        // The callback is stored in the screen itself, so it holds the screen weakly. The
        // indicator is copied because the reference passed in need not last until the answer
        // arrives.
        didFinishLoadingUser = [weak = std::weak_ptr<ZVIndicatorsViewController>(self), indicator, holder] {
            if (auto screen = weak.lock()) screen->loadComposition(indicator, holder);
        };
        auto client = userClient ? userClient
                                 : std::make_shared<GraphQLUserClient>(VizGraphQLClient::VizGraphQLClient::shared());
        // The completion keeps the screen until it has run.
        fetchUser(*client, stored->code, [self, holder, client](Result<ZVUser> result) {
            if (!result.isSuccess()) {
                return self->showLoadError(result.errorMessage() ? *result.errorMessage() : text("error_generic"));
            }
            *holder = *result.successValue();
            // Must follow the assignment above, since the callback reads the structures from the
            // holder. The loader stays on through both requests; loadComposition or showLoadError
            // takes it down.
            if (self->didFinishLoadingUser) self->didFinishLoadingUser();
        });
        return;
    }
    // Elsewhere the results by person of the group are shown: the group's screen in its indicator
    // flow, for this indicator's name and business role.
    auto navigation = navigationController();
    // The scene is checked before it is instantiated, so a missing storyboard scene or navigation
    // controller makes the tap do nothing.
    if (!navigation || !sdk::Storyboard::hasScene("Group", "ZVMyGroupContainerViewController")) return;
    auto screen = sdk::Storyboard("Group").instantiateViewController("ZVMyGroupContainerViewController");
    auto group = std::dynamic_pointer_cast<ZVViewController>(screen);
    const auto& makeViewModel = ZVIndicatorsRoutes::groupResultsViewModel();
    if (!group || !makeViewModel) return;
    // The model is set before the push, so it is there when the group screen loads its view. The
    // role code is text and is passed as a number, or as no value when it cannot be parsed.
    group->baseViewModel = makeViewModel(indicator.name, decimal(indicator.businessRoleCode));
    group->completion = {};
    navigation->pushViewController(group, true);
}

// Asks for the composition with the first structure only: code 1234 with level id "30" is sent as
// "1234" and 30. Without structures the code is an empty string and the level is absent, and the
// request is made all the same.
void ZVIndicatorsViewController::loadComposition(const IndicatorQL& indicator, std::shared_ptr<ZVUser> holder) {
    std::string structureCode;
    std::optional<std::int64_t> level;
    if (holder->structures && !holder->structures->empty()) {
        const auto& first = holder->structures->front();
        structureCode = std::to_string(first.code);
        if (first.level && first.level->id) level = decimal(*first.level->id);
    }
    std::optional<std::int64_t> cycle;
    // A current cycle of 0 means that none is known, so it is sent as an absent value and not as
    // cycle 0.
    if (auto viewModel = model(); viewModel && viewModel->currentCycle() != 0) cycle = viewModel->currentCycle();
    const std::string iso = ZVService::shared()->countryCodeISO();
    auto client = indicatorClient ? indicatorClient
                                  : std::make_shared<GraphQLIndicatorClient>(VizGraphQLClient::VizGraphQLClient::shared());
    // The completion holds the screen strongly, so it lives until the answer comes even if she has
    // left it. By then it may have no navigation controller, and the result is dropped without a
    // push.
    auto self = std::static_pointer_cast<ZVIndicatorsViewController>(shared_from_this());
    client->fetchKpiComposition(indicator.id, structureCode, level, cycle,
                                [self, iso, name = indicator.name](Result<ZVKpiComposition> result) {
        if (!result.isSuccess()) {
            return self->showLoadError(result.errorMessage() ? *result.errorMessage() : text("error_generic"));
        }
        std::vector<ZVPeruIndicatorsModelPerson> persons;
        for (const auto& user : result.successValue()->users) persons.push_back(ZVPeruIndicatorsModelPerson{user.name, user.id});
        auto groupModel = std::make_shared<ZVPeruIndicatorsGroupViewModel>();
        groupModel->setPersons(persons);
        auto screen = std::make_shared<ZVPeruIndicatorsGroupViewController>(groupModel);
        screen->userClient = self->userClient;
        // The country code was read before the request, so the title follows the country at the
        // moment of the tap. Both texts receive the indicator's name as their one argument.
        const std::string key = iso == "MY" ? "peru_indicators_group.title" : "peru_indicators_group.title_long";
        screen->setTitle(sdk::formatString(text(key), {sdk::FormatArgument(name)}));
        self->hideLoading();
        if (auto navigation = self->navigationController()) navigation->pushViewController(screen, true);
    });
}

void ZVIndicatorsViewController::openMultiplierMap(const std::string& roleName) {
    auto screen = ZVViewController::instantiate<ZVMultiplierMapViewController>();
    auto navigation = navigationController();
    // Without the screen or a navigation controller nothing opens and no message is shown. As with
    // the group screen, the model is set before the push.
    if (!screen || !navigation) return;
    screen->baseViewModel = std::make_shared<ZVMultiplierMapViewModel>(roleName, text("indicators.map"));
    navigation->pushViewController(screen, true);
}

}  // namespace Zadovov
