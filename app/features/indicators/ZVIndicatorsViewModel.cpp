// ZVIndicatorsViewModel.cpp — the load sequence of the indicators table.
#include "features/indicators/ZVIndicatorsViewModel.h"

#include <algorithm>

#include "features/indicators/ZVIndicatorsRequestRules.h"
#include "platform/authentication/user/UserRoleCode.h"

namespace Zadovov {

ZVIndicatorsViewModel::ZVIndicatorsViewModel(std::shared_ptr<GraphQLIndicatorClientProtocol> kpis,
                                             ZVIndicatorsCommercialSource commercial, std::string personCode,
                                             std::optional<std::string> roleName, bool mexico)
    : kpis_(std::move(kpis)), commercial_(std::move(commercial)), personCode_(std::move(personCode)),
      roleName_(std::move(roleName)), mexico_(mexico) {}

void ZVIndicatorsViewModel::reset() {
    listCell_.clear();
    askedDepths_.clear();
    if (removeData) removeData();
}

void ZVIndicatorsViewModel::loadIndicators(std::int64_t cycle) {
    const auto load = ++load_;
    reset();
    outcome_ = Outcome::loading;
    currentCycle_ = cycle;
    if (onProgressStart) onProgressStart(true);
    if (!kpis_) return finish(true);
    if (!mexico_) return requestDepths(cycle, load, {std::string()}, 0, false);
    if (previousCycleCheck && previousCycleCheck->ownCurrentCycle == cycle) return checkPreviousCycle(cycle, load);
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
            if (self->onIndicatorsFailureWithMessage) self->onIndicatorsFailureWithMessage(std::string());
            self->finish(true);
        });
    });
}

void ZVIndicatorsViewModel::requestForRole(std::int64_t cycle) {
    const auto load = load_;
    // The role path: without a stored role there is nothing to ask, which is reported.
    if (!roleName_) return finish(true);
    const auto role = UserRoleCode::fromRoleText(*roleName_);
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
            if (answer) {
                IndicatorCellType row;
                row.kind = IndicatorCellType::Kind::multiplier;
                row.multipliers = std::move(*answer);
                self->listCell_.push_back(std::move(row));
            }
            // A failed summary is reported and the key indicators are still asked.
            self->requestDepths(cycle, load, depths, 0, failed);
        });
    };
    const std::string token = commercial_.storedToken ? commercial_.storedToken() : std::string();
    if (!token.empty()) return ask();
    // The summary follows the token request's answer; a token request that cannot start or fails
    // is reported and the key indicators are still asked.
    const bool started = commercial_.requestToken &&
                         commercial_.requestToken([weak, cycle, load, depths, ask](const std::optional<ZVNetworkError>& error) {
                             auto self = weak.lock();
                             if (!self || load != self->load_) return;
                             if (error) return self->requestDepths(cycle, load, depths, 0, true);
                             ask();
                         });
    if (!started) requestDepths(cycle, load, std::move(depths), 0, true);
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
                             for (const auto& indicator : *result.successValue()) {
                                 IndicatorCellType row;
                                 row.indicator = indicator;
                                 self->listCell_.push_back(std::move(row));
                             }
                         } else {
                             stillFailed = true;
                         }
                         self->requestDepths(cycle, load, depths, index + 1, stillFailed);
                     });
}

void ZVIndicatorsViewModel::finish(bool failed) {
    if (!listCell_.empty()) {
        outcome_ = Outcome::data;
        if (onIndicatorDidLoad) onIndicatorDidLoad();
        if (failed && onIndicatorsFailure) onIndicatorsFailure();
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
