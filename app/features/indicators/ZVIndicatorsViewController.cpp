// ZVIndicatorsViewController.cpp — the indicators screen's views, cycle arrows and states.
#include "features/indicators/ZVIndicatorsViewController.h"

#include <VizGraphQLClient/VizGraphQLClient.h>

#include "features/indicators/ZVIndicatorCardRules.h"
#include "features/indicators/ZVIndicatorsRequestRules.h"
#include "platform/authentication/user/ZVUserBuilders.h"
#include "platform/shell/ZVLocalization.h"
#include "platform/shell/ZVPersistencyCoordinator.h"

namespace Zadovov {

namespace {

constexpr double kRowHeight = 64;

std::string localizedOr(std::string_view key, std::string_view fallback) {
    auto text = localizedForStoredCountry(key);
    return text.empty() || text == key ? std::string(fallback) : text;
}

std::shared_ptr<ZVIndicatorsViewModel> makeStoredUserViewModel(std::int64_t& cycle) {
    const auto user = loadStoredUser();
    const auto country = ZVPersistencyCoordinator::string(ZVPersistencyKey::country).value_or("");
    ZVIndicatorsCommercialSource commercial;
    auto service = ZVServiceClient::make({});
    // The system token lives in the secure store only.
    commercial.storedToken = [] { return ZVPersistencyCoordinator::string(ZVPersistencyKey::systemTokenDolm).value_or(""); };
    commercial.requestToken = [service](auto done) { return service->requestDolmToken(std::move(done)); };
    commercial.fetchIndicators = [service, user](std::int64_t number, auto done) {
        service->fetchCommercialIndicators(user, ZVCycle::withNumber(number), {kZVMultiplierKpiCode}, std::nullopt,
                                           [done](auto answer, auto) { done(std::move(answer)); });
    };
    if (user && user->currentCycle && cycle == 0) cycle = user->currentCycle->number();
    auto graphQL = VizGraphQLClient::VizGraphQLClient::shared();
    auto viewModel = std::make_shared<ZVIndicatorsViewModel>(
        std::make_shared<GraphQLIndicatorClient>(graphQL), std::move(commercial),
        user ? indicatorsPersonCode(*user, std::nullopt) : std::string(), user ? user->roleName : std::nullopt,
        country == "MEXICO");
    if (country == "MEXICO" && user && user->currentCycle) {
        ZVIndicatorsPreviousCycleCheck check;
        check.cycles = std::make_shared<GraphQLCycleClient>(graphQL);
        check.calendar = std::make_shared<GraphQLCalendarClient>(graphQL);
        check.ownCurrentCycle = user->currentCycle->number();
        if (user->structures && !user->structures->empty()) check.structureCode = user->structures->front().code;
        viewModel->previousCycleCheck = check;
    }
    return viewModel;
}

}  // namespace

std::int64_t ZVIndicatorsViewController::steppedCycle(std::int64_t cycle, int step) {
    if (cycle < 10000) return std::max<std::int64_t>(1, cycle + step);
    std::int64_t year = cycle / 100, number = cycle % 100 + step;
    if (number < 1) { --year; number = 18; }
    if (number > 18) { ++year; number = 1; }
    return year * 100 + number;
}

void ZVIndicatorsViewController::configure(std::shared_ptr<ZVIndicatorsViewModel> viewModel, std::int64_t cycle) {
    viewModel_ = std::move(viewModel);
    cycle_ = cycle;
}

void ZVIndicatorsViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    setTitle(localizedOr("indicators.title", "Indicadores"));
    if (!viewModel_) viewModel_ = makeStoredUserViewModel(cycle_);
    buildViews();
    bind();
    viewModel_->loadIndicators(cycle_);
}

void ZVIndicatorsViewController::showCycle(int step) {
    if (!viewModel_) return;
    cycle_ = steppedCycle(cycle_, step);
    viewModel_->loadIndicators(cycle_);
}

void ZVIndicatorsViewController::retry() {
    if (viewModel_) viewModel_->loadIndicators(cycle_);
}

void ZVIndicatorsViewController::bind() {
    std::weak_ptr<ZVIndicatorsViewController> weak =
        std::static_pointer_cast<ZVIndicatorsViewController>(shared_from_this());
    viewModel_->onProgressStart = [weak](bool on) {
        if (auto self = weak.lock()) {
            self->loading_ = on;
            if (on) self->render();
        }
    };
    auto rerender = [weak] { if (auto self = weak.lock()) self->render(); };
    viewModel_->onIndicatorDidLoad = rerender;
    viewModel_->onIndicatorsFailure = rerender;
    viewModel_->onEmpty = rerender;
}

void ZVIndicatorsViewController::buildViews() {
    auto root = view();
    root->accessibilityIdentifier = std::string(screenIdentifier);
    const double width = root->bounds().width() > 0 ? root->bounds().width() : 375;
    std::weak_ptr<ZVIndicatorsViewController> weak =
        std::static_pointer_cast<ZVIndicatorsViewController>(shared_from_this());
    auto arrow = [&](std::string_view id, const char* title, double x, int step) {
        auto button = sdk::View::make<JXButton>();
        button->accessibilityIdentifier = std::string(id);
        button->typeButton = TypeButton::zodod;
        button->awakeFromNib();
        button->setTitle(title);
        button->setFrame(sdk::Rect(x, 100, 48, 40));
        button->addAction([weak, step](sdk::Control&) { if (auto self = weak.lock()) self->showCycle(step); },
                          sdk::ControlEvent::touchUpInside);
        root->addSubview(button);
    };
    arrow(previousIdentifier, "<", 16, -1);
    arrow(nextIdentifier, ">", width - 64, 1);
    cycleLabel_ = sdk::View::make<sdk::Label>();
    cycleLabel_->accessibilityIdentifier = std::string(cycleIdentifier);
    cycleLabel_->font = sdk::Font::boldSystemFont(18);
    cycleLabel_->setFrame(sdk::Rect(72, 100, width - 144, 40));
    root->addSubview(cycleLabel_);
    stateLabel_ = sdk::View::make<sdk::Label>();
    stateLabel_->numberOfLines = 0;
    stateLabel_->setFrame(sdk::Rect(24, 170, width - 48, 60));
    root->addSubview(stateLabel_);
    retryButton_ = sdk::View::make<JXButton>();
    retryButton_->accessibilityIdentifier = std::string(retryIdentifier);
    retryButton_->typeButton = TypeButton::zodod;
    retryButton_->awakeFromNib();
    retryButton_->setTitle(localizedOr("indicators.retry", "Reintentar"));
    retryButton_->setFrame(sdk::Rect(24, 240, width - 48, 48));
    retryButton_->addAction([weak](sdk::Control&) { if (auto self = weak.lock()) self->retry(); },
                            sdk::ControlEvent::touchUpInside);
    root->addSubview(retryButton_);
}

void ZVIndicatorsViewController::render() {
    auto root = view();
    const double width = root->bounds().width() > 0 ? root->bounds().width() : 375;
    cycleLabel_->setText(localizedOr("indicators.cycle", "Ciclo") + " " + ZVCycle::withNumber(cycle_).formatted());
    for (auto& row : rows_) row->removeFromSuperview();
    rows_.clear();
    const auto outcome = viewModel_->outcome();
    stateLabel_->setHidden(outcome == ZVIndicatorsViewModel::Outcome::data);
    retryButton_->setHidden(outcome != ZVIndicatorsViewModel::Outcome::failure);
    stateLabel_->accessibilityIdentifier = std::string(outcome == ZVIndicatorsViewModel::Outcome::failure ? errorIdentifier
                                                       : outcome == ZVIndicatorsViewModel::Outcome::empty ? emptyIdentifier
                                                                                                          : loadingIdentifier);
    if (outcome == ZVIndicatorsViewModel::Outcome::loading) stateLabel_->setText(localizedOr("indicators.loading", "Cargando…"));
    if (outcome == ZVIndicatorsViewModel::Outcome::empty)
        stateLabel_->setText(localizedOr("indicators.empty", "No hay indicadores para este ciclo."));
    if (outcome == ZVIndicatorsViewModel::Outcome::failure)
        stateLabel_->setText(localizedOr("indicators.error", "No pudimos cargar tus indicadores."));
    if (outcome != ZVIndicatorsViewModel::Outcome::data) return;
    double y = 160;
    std::size_t index = 0;
    for (const auto& cell : viewModel_->listCell()) {
        auto label = sdk::View::make<sdk::Label>();
        label->accessibilityIdentifier = std::string(rowPrefix) + std::to_string(index++);
        label->numberOfLines = 0;
        if (cell.kind == IndicatorCellType::Kind::multiplier) {
            label->setText(localizedOr("indicators.multiplier", "Multiplicador"));
        } else {
            const auto& indicator = *cell.indicator;
            std::string text = indicator.name + "\n" + indicatorValueText(indicator.currentValue, indicator.valueType);
            if (indicator.goalValue)
                text += " / " + indicatorValueText(*indicator.goalValue, indicator.valueType);
            text += "  " + completionPercentText(indicator.completion) + "%";
            label->setText(text);
        }
        label->setFrame(sdk::Rect(24, y, width - 48, kRowHeight - 8));
        root->addSubview(label);
        rows_.push_back(label);
        y += kRowHeight;
    }
}

std::shared_ptr<ZVIndicatorsViewController> makeIndicatorsScreen() {
    return std::make_shared<ZVIndicatorsViewController>();
}

}  // namespace Zadovov
