// ZVIndicatorsViewModel.cpp — the load sequence of the indicators table.
#include "features/indicators/ZVIndicatorsViewModel.h"

#include <algorithm>

#include "features/indicators/ZVIndicatorsRequestRules.h"
#include "platform/authentication/user/UserRoleCode.h"
#include "platform/authentication/user/ZVUserBuilders.h"

namespace Zadovov {

ZVIndicatorsViewModel::ZVIndicatorsViewModel(std::shared_ptr<GraphQLIndicatorClientProtocol> kpis,
                                             ZVIndicatorsCommercialSource commercial, std::string personCode,
                                             std::optional<std::string> roleName, bool mexico)
    : kpis_(std::move(kpis)), commercial_(std::move(commercial)), personCode_(std::move(personCode)),
      roleName_(std::move(roleName)), mexico_(mexico) {}

std::string_view IndicatorCellType::cellIdentifier() const {
    switch (kind) {
        case Kind::indicator: return "ZVIndicatorsCell";
        case Kind::multiplier: return "ZVIndicatorsMultiplierTableViewCell";
        case Kind::calculateEstimate: return "ZVCalculateEstimatedProfitTableViewCell";
        case Kind::estimateProfit: return "ZVEstimatedProfitTableViewCell";
        case Kind::separator: return "ZVIndicatorSeparatorCell";
        case Kind::underMaintenance: return "ZVUnderMaintenanceTableViewCell";
    }
    return "";
}

std::string ZVIndicatorsViewModel::cellIdentifier(std::size_t row) const {
    return row < listCell_.size() ? std::string(listCell_[row].cellIdentifier()) : std::string();
}

void ZVIndicatorsViewModel::reset() {
    listCell_.clear();
    indicatorViewModels_.clear();
    loadedEarnings_.reset();
    askedDepths_.clear();
    if (removeData) removeData();
}

void ZVIndicatorsViewModel::loadIndicators(std::int64_t cycle) {
    loadIndicators(cycle, previousCycleCheck && previousCycleCheck->ownCurrentCycle == cycle);
}

void ZVIndicatorsViewModel::reload() { loadIndicators(currentCycle_, ownCycle_); }

void ZVIndicatorsViewModel::loadIndicators(std::int64_t cycle, bool isOwnCurrentCycle) {
    ownCycle_ = isOwnCurrentCycle;
    const auto load = ++load_;
    reset();
    outcome_ = Outcome::loading;
    currentCycle_ = cycle;
    if (onProgressStart) onProgressStart(true);
    if (!kpis_) return finish(true);
    if (!mexico_) {
        reset();  // the indicator request starts from empty rows of its own
        if (earningsRules) loadCalculatorStatus(cycle, load);
        return requestDepths(cycle, load, {std::string()}, 0, false);
    }
    if (previousCycleCheck && isOwnCurrentCycle) return checkPreviousCycle(cycle, load);
    requestForRole(cycle);
}

void ZVIndicatorsViewModel::checkPreviousCycle(std::int64_t cycle, std::uint64_t load) {
    const auto check = *previousCycleCheck;
    if (!check.cycles || !check.calendar) return finish(true);
    std::weak_ptr<ZVIndicatorsViewModel> weak = weak_from_this();
    check.cycles->fetchCycles(cycle, -2, [weak, cycle, load, check](Result<std::vector<ZVCycleNumberRecord>> result) {
        auto self = weak.lock();
        if (!self || load != self->load_) return;
        if (!result.isSuccess()) return self->finish(true);
        const auto& list = *result.successValue();
        if (list.size() < 2) return self->requestForRole(cycle);
        // Without a structure the calendar cannot be asked: reported, never left loading.
        if (!check.structureCode) return self->finish(true);
        check.calendar->fetchCalendar(list[1].number.value_or(0), *check.structureCode,
                                      [weak, cycle, load](Result<CalendarGraphQL> calendar) {
            auto self = weak.lock();
            if (!self || load != self->load_) return;
            if (!calendar.isSuccess()) {
                self->reset();
                return self->finish(true);
            }
            const auto days = calendar.successValue()->daysToClose;
            if (!days || *days < 0) return self->requestForRole(cycle);
            // Refused with its message: the load ends without a second, generic failure, and its
            // loader stops (it would otherwise turn under the message for ever).
            self->outcome_ = Outcome::failure;
            if (self->onIndicatorsFailureWithMessage) self->onIndicatorsFailureWithMessage(std::string());
            if (self->onProgressStart) self->onProgressStart(false);
        });
    });
}

void ZVIndicatorsViewModel::requestForRole(std::int64_t cycle) {
    const auto load = load_;
    reset();  // the indicator request starts from empty rows of its own
    // The role path: without a stored role there is nothing to ask, which is reported.
    if (!roleName_) return finish(true);
    const auto role = UserRoleCode::fromRoleText(*roleName_);
    rowRoleCode = role;
    auto depths = indicatorsDepths(role.kpiLevels());
    if (readsCommercialIndicators(role)) return requestCommercial(cycle, load, std::move(depths));
    requestDepths(cycle, load, std::move(depths), 0, false);
}

void ZVIndicatorsViewModel::requestCommercial(std::int64_t cycle, std::uint64_t load, std::vector<std::string> depths) {
    std::weak_ptr<ZVIndicatorsViewModel> weak = weak_from_this();
    auto ask = [weak, cycle, load, depths]() {
        auto self = weak.lock();
        if (!self) return;
        if (!self->commercial_.fetchIndicators) return self->requestDepths(cycle, load, depths, 0, true);
        self->commercial_.fetchIndicators(cycle, [weak, cycle, load, depths](auto answer) {
            auto self = weak.lock();
            if (!self || load != self->load_) return;  // a later load superseded this one
            bool failed = !answer.has_value();
            if (answer) self->addMultiplierRow(std::move(*answer));
            // A failed summary is reported and the key indicators are still asked.
            self->requestDepths(cycle, load, depths, 0, failed);
        });
    };
    const std::string token = commercial_.storedToken ? commercial_.storedToken() : std::string();
    if (!token.empty()) return ask();
    // The summary follows the token request's answer rather than a fixed wait after it: a token
    // that takes longer than the wait would leave the summary asked without it, and failed. A
    // token request that fails is reported and the key indicators are still asked.
    const bool started = commercial_.requestToken &&
                         commercial_.requestToken([weak, cycle, load, depths, ask](const std::optional<ZVNetworkError>& error) {
                             auto self = weak.lock();
                             if (!self || load != self->load_) return;
                             if (error) return self->requestDepths(cycle, load, depths, 0, true);
                             ask();
                         });
    // Nothing started: the load ends here, and it is said, or the screen's loader would stay.
    if (!started) finish(true);
}

void ZVIndicatorsViewModel::requestDepths(std::int64_t cycle, std::uint64_t load, std::vector<std::string> depths,
                                          std::size_t index, bool failed) {
    if (index >= depths.size()) return finish(failed);
    askedDepths_.push_back(depths[index]);
    std::weak_ptr<ZVIndicatorsViewModel> weak = weak_from_this();
    const std::optional<Structure> structure = mexico_ ? std::nullopt : this->structure;
    kpis_->fetchKpis(personCode_, depths[index], cycle, structure,
                     [weak, cycle, load, depths, index, failed](Result<std::vector<IndicatorQL>> result) {
                         auto self = weak.lock();
                         if (!self || load != self->load_) return;  // superseded: dropped
                         bool stillFailed = failed;
                         if (result.isSuccess()) {
                             // The first level makes the rows; every deeper one adds a card to them.
                             const auto& answer = *result.successValue();
                             if (!answer.empty()) {
                                 if (self->indicatorViewModels_.empty()) self->buildSections(answer);
                                 else self->fillIndicators(answer);
                             }
                         } else {
                             stillFailed = true;
                         }
                         self->requestDepths(cycle, load, depths, index + 1, stillFailed);
                     });
}

void ZVIndicatorsViewModel::addMultiplierRow(std::vector<ZVServiceClient::ZVAnyIndicator> answer) {
    if (answer.empty()) return;
    const ZVDolmModelSellerIndicator* first = std::get_if<ZVDolmModelSellerIndicator>(&answer.front());
    std::weak_ptr<ZVIndicatorsViewModel> weak = weak_from_this();
    IndicatorCellType row;
    row.kind = IndicatorCellType::Kind::multiplier;
    row.multiplier = std::make_shared<ZVIndicatorsMultiplierCellViewModel>(first, user, [weak] {
        auto self = weak.lock();
        if (!self || !self->onMultipliersPressed) return;
        self->onMultipliersPressed(self->user && self->user->roleName ? *self->user->roleName : std::string());
    });
    row.multipliers = std::move(answer);
    listCell_.insert(listCell_.begin(), std::move(row));
}

void ZVIndicatorsViewModel::appendRows(std::vector<IndicatorQL> sorted) {
    const UserRoleCode role = rowRoleCode.value_or(UserRoleCode::custom(""));
    for (auto& indicator : sorted) {
        auto viewModel = std::make_shared<ZVIndicatorsCellViewModel>(std::vector<IndicatorQL>{indicator}, role,
                                                                     onTouchButtonSeeResult);
        indicatorViewModels_.push_back(viewModel);
        IndicatorCellType row;
        row.indicator = std::move(indicator);
        row.row = std::move(viewModel);
        listCell_.push_back(std::move(row));
    }
}

void ZVIndicatorsViewModel::buildSections(const std::vector<IndicatorQL>& indicators) {
    auto sorted = indicators;
    std::stable_sort(sorted.begin(), sorted.end(), [](const IndicatorQL& a, const IndicatorQL& b) { return a.order < b.order; });
    const std::size_t before = listCell_.size();
    const auto earnings = static_cast<std::size_t>(
        std::count_if(indicators.begin(), indicators.end(), [](const IndicatorQL& i) { return i.hasGain; }));
    appendRows(std::move(sorted));
    if (!showsSectionTitles) return;
    auto title = [](const char* text) {
        IndicatorCellType row;
        row.kind = IndicatorCellType::Kind::separator;
        row.separator = std::make_shared<ZVIndicatorSeparatorCellViewModel>(text);
        return row;
    };
    const auto [first, second] = sectionTitleIndexes(before, earnings, listCell_.size(), colombia);
    listCell_.insert(listCell_.begin() + static_cast<std::ptrdiff_t>(first), title(kZVEarningsSectionTitle));
    listCell_.insert(listCell_.begin() + static_cast<std::ptrdiff_t>(second), title(kZVOtherSectionTitle));
}

void ZVIndicatorsViewModel::fillIndicators(const std::vector<IndicatorQL>& indicators) {
    // Only the rows already shown grow: each takes the first indicator of the deeper answer with
    // its id; an indicator no row waits for adds nothing.
    for (const auto& row : indicatorViewModels_) {
        const std::string id = row->indicators.empty() ? std::string() : row->indicators.front().id;
        const auto found = std::find_if(indicators.begin(), indicators.end(), [&](const IndicatorQL& i) { return i.id == id; });
        if (found == indicators.end()) continue;
        row->indicators.push_back(*found);
        if (row->onFillIndicators) row->onFillIndicators(row->indicators);
    }
}

void ZVIndicatorsViewModel::loadCalculatorStatus(std::int64_t cycle, std::uint64_t load) {
    const auto& rules = *earningsRules;
    if (rules.calculatorStatus == "disabled") return;
    if (rules.calculatorStatus == "maintenance") {
        IndicatorCellType row;
        row.kind = IndicatorCellType::Kind::underMaintenance;
        row.underMaintenance = std::make_shared<ZVUnderMaintenanceCellViewModel>();
        listCell_.insert(listCell_.begin(), std::move(row));
        return;
    }
    loadEarnings(cycle, load);
}

void ZVIndicatorsViewModel::loadEarnings(std::int64_t cycle, std::uint64_t load) {
    const auto& rules = *earningsRules;
    // The placeholder rows, at once.
    if (cycle >= rules.showGananciaFromCycle) {
        IndicatorCellType row;
        row.kind = IndicatorCellType::Kind::estimateProfit;
        row.estimateProfit = std::make_shared<ZVEstimatedProfitCellViewModel>(earningsCurrencyText(0), std::nullopt, cycle,
                                                                              rules.earnings);
        listCell_.insert(listCell_.begin(), std::move(row));
    }
    // Only the user's own current cycle, as it was asked, has the calculator: a cycle of a list
    // with the same number does not.
    if (ownCycle_) {
        IndicatorCellType row;
        row.kind = IndicatorCellType::Kind::calculateEstimate;
        row.calculateEstimate = std::make_shared<ZVCalculateEstimatedProfitCellViewModel>(std::nullopt, cycle, currentCycle_,
                                                                                          rules.earnings);
        // Second when the estimated profit is shown, else first: never past the end.
        listCell_.insert(listCell_.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(1, listCell_.size())),
                         std::move(row));
    }
    if (onProgressStart) onProgressStart(false);
    if (!rules.earnings) return;
    std::string person = std::to_string(user ? user->code : 0);
    std::optional<std::int64_t> structureCode;
    if (user && user->commercialStructure()) structureCode = user->commercialStructure()->code;
    std::int64_t level = 3;
    if (rules.coUser && rules.coUser->personCode > 0) {
        person = std::to_string(rules.coUser->personCode);
        structureCode = rules.coUser->structureCode;
        level = rules.coUser->structureLevelId.value_or(3);
    }
    std::weak_ptr<ZVIndicatorsViewModel> weak = weak_from_this();
    auto answered = [weak, cycle, load](std::optional<UserEarnings> earnings) {
        auto self = weak.lock();
        if (!self || load != self->load_ || cycle != self->currentCycle_) return;  // superseded
        self->loadedEarnings_ = earnings;
        // A failed answer shows the error marker: an amount of 0 would pass the failure off as
        // her estimated profit.
        const std::string value = earnings ? earningsCurrencyText(earnings->earnings) : std::string(kZVEarningsErrorMarker);
        const auto& rules = *self->earningsRules;
        if (!rules.users) return self->updateEstimatedProfitRows(std::nullopt, value, cycle, load);
        rules.users->fetchUser(std::to_string(rules.storedUserCode), std::nullopt, [weak, value, cycle, load](Result<User> user) {
            auto self = weak.lock();
            if (!self) return;
            // Mend: a failed look-up of the person still fills the rows with the amount that came,
            // so a $0 estimated profit never stands in place of the loaded one.
            self->updateEstimatedProfitRows(user.isSuccess() ? std::optional<ZVUser>(makeUser(*user.successValue())) : self->user,
                                            value, cycle, load);
        });
    };
    if (rules.calculateEarningsQuery) {
        rules.earnings->fetchUserCalculateEarnings(person, std::vector<Challenge>{}, cycle, structureCode.value_or(0), level,
                                                   [answered](Result<UserCalculateEarnings> result) {
            if (!result.isSuccess()) return answered(std::nullopt);
            UserEarnings earnings;
            earnings.earnings = result.successValue()->earnings.value_or(0);
            answered(earnings);
        });
    } else {
        rules.earnings->fetchUserEarnings(person, {}, cycle, [answered](Result<UserEarnings> result) {
            answered(result.isSuccess() ? std::optional<UserEarnings>(*result.successValue()) : std::nullopt);
        });
    }
}

void ZVIndicatorsViewModel::updateEstimatedProfitRows(const std::optional<ZVUser>& fetched, const std::string& value,
                                                      std::int64_t cycle, std::uint64_t load) {
    // A late answer changes rows only while its cycle is on show and the rows are still its own.
    if (load != load_ || cycle != currentCycle_) return;
    const auto& rules = *earningsRules;
    bool changed = false;
    if (!listCell_.empty() && listCell_[0].kind == IndicatorCellType::Kind::estimateProfit) {
        listCell_[0].estimateProfit = std::make_shared<ZVEstimatedProfitCellViewModel>(value, fetched, cycle, rules.earnings);
        changed = true;
    }
    for (std::size_t i = 0; i < listCell_.size() && i < 2; ++i) {
        if (listCell_[i].kind != IndicatorCellType::Kind::calculateEstimate) continue;
        listCell_[i].calculateEstimate =
            std::make_shared<ZVCalculateEstimatedProfitCellViewModel>(fetched, cycle, currentCycle_, rules.earnings);
        changed = true;
    }
    if (!changed) return;
    if (onIndicatorDidLoad) onIndicatorDidLoad();
    if (onProgressStart) onProgressStart(false);
}

void ZVIndicatorsViewModel::finish(bool failed) {
    // The key indicators' failure is not reported once the earnings came: their rows stay.
    if (failed && loadedEarnings_ && indicatorViewModels_.empty() && askedDepths_.size() <= 1) failed = false;
    if (!listCell_.empty()) {
        // A part that failed is reported first; the rows that came then replace the error view.
        outcome_ = Outcome::data;
        if (failed && onIndicatorsFailure) onIndicatorsFailure();
        if (onIndicatorDidLoad) onIndicatorDidLoad();
    } else if (failed) {
        outcome_ = Outcome::failure;
        if (onIndicatorsFailure) onIndicatorsFailure();
    } else {
        outcome_ = Outcome::empty;
        if (onEmpty) onEmpty();
    }
    if (onProgressStart) onProgressStart(false);
}

}  // namespace Zadovov
