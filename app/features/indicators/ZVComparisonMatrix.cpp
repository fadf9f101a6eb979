// ZVComparisonMatrix.cpp — slots of the comparison and the matrix aligned by indicator id.
#include "features/indicators/ZVComparisonMatrix.h"

#include <algorithm>
#include <unordered_map>

#include "features/indicators/ZVIndicatorCardRules.h"

namespace Zadovov {
namespace {
void sortByOrder(std::vector<IndicatorQL>& list) {
    std::stable_sort(list.begin(), list.end(), [](const IndicatorQL& a, const IndicatorQL& b) { return a.order < b.order; });
}
}  // namespace

// A new load clears the slots and makes earlier answers stale: a late answer of the load before
// (another structure, or none) would otherwise put that load's figures in a column of this one.
std::uint64_t ZVComparisonSlots::beginLoad() {
    ++load_;
    for (auto& list : lists_) list.clear();
    return load_;
}

bool ZVComparisonSlots::store(std::uint64_t load, std::size_t slot, std::vector<IndicatorQL> indicators) {
    if (load != load_ || slot >= kZVComparisonSlotCount) return false;
    sortByOrder(indicators);
    lists_[slot] = std::move(indicators);
    return true;
}

std::string comparisonCycleTitle(std::int64_t cycle) {
    const std::string text = std::to_string(cycle);
    if (text.size() != 6) return {};
    return text.substr(4, 2) + "/" + text.substr(0, 4);
}

// One row per indicator id, each cell that indicator's value in its cycle: columns sorted each
// by their own order, or a names column without the unnamed ids, would set values in the row of
// another indicator's name.
std::vector<std::vector<std::string>> buildComparisonMatrix(const ZVComparisonSlotLists& slots) {
    struct Entry {
        const IndicatorQL* indicator;
        std::size_t slot;
    };
    std::vector<Entry> all;
    for (std::size_t s = 0; s < slots.size(); ++s) {
        for (const auto& indicator : slots[s]) all.push_back({&indicator, s});
    }
    std::stable_sort(all.begin(), all.end(), [](const Entry& a, const Entry& b) { return a.indicator->order < b.indicator->order; });

    // Rows by id, in first appearance; the first non-empty name names the row.
    std::vector<std::string> ids;
    std::unordered_map<std::string, std::size_t> rowOf;
    std::vector<std::string> names;
    std::vector<std::array<const IndicatorQL*, kZVComparisonSlotCount>> cells;
    for (const auto& entry : all) {
        const auto& id = entry.indicator->id;
        if (id.empty()) continue;
        auto [it, inserted] = rowOf.try_emplace(id, ids.size());
        if (inserted) {
            ids.push_back(id);
            names.push_back(entry.indicator->name);
            cells.emplace_back();
            cells.back().fill(nullptr);
        } else if (names[it->second].empty()) {
            names[it->second] = entry.indicator->name;
        }
        auto& cell = cells[it->second][entry.slot];
        if (!cell) cell = entry.indicator;  // one value per indicator and cycle: the first by order
    }

    std::vector<std::vector<std::string>> rows;
    rows.reserve(ids.size() + 1);
    std::vector<std::string> header{""};
    for (const auto& slot : slots) {
        header.push_back(comparisonCycleTitle(slot.empty() ? 0 : slot.front().cycle));
    }
    rows.push_back(std::move(header));
    for (std::size_t r = 0; r < ids.size(); ++r) {
        std::vector<std::string> row{names[r]};
        for (const auto* indicator : cells[r]) {
            row.push_back(indicator ? indicatorValueText(indicator->currentValue, indicator->valueType) : "-");
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace Zadovov
