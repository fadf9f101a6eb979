// VisibleCells.h — what the table and collection views share: the section counts, the on-screen
// cells keyed by index path, cells from interface files, and batch updates.
#pragma once

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/ui/Lists.h>
#include <sdk/ui/Storyboard.h>

namespace sdk::lists {

// MARK: Section counts

// The count of each section as the data source gives them; a negative count reads as none.
template <class CountIn>
std::vector<int> sectionCounts(int sections, CountIn&& countIn) {
    std::vector<int> counts;
    for (int s = 0; s < sections; ++s) counts.push_back(std::max(0, countIn(s)));
    return counts;
}

inline bool contains(const std::vector<int>& counts, const IndexPath& p) {
    return p.section >= 0 && p.section < static_cast<int>(counts.size()) && p.row >= 0 &&
           p.row < counts[static_cast<std::size_t>(p.section)];
}

// The count of the section, 0 for one that does not exist.
inline int countIn(const std::vector<int>& counts, int section) {
    if (section < 0 || section >= static_cast<int>(counts.size())) return 0;
    return counts[static_cast<std::size_t>(section)];
}

// MARK: Cells on screen

template <class Cell, class Key>
std::vector<std::shared_ptr<Cell>> cells(const std::map<Key, std::shared_ptr<Cell>>& visible) {
    std::vector<std::shared_ptr<Cell>> out;
    for (const auto& [key, cell] : visible) out.push_back(cell);
    return out;
}

template <class Cell, class Key>
std::vector<Key> keys(const std::map<Key, std::shared_ptr<Cell>>& visible) {
    std::vector<Key> out;
    for (const auto& [key, cell] : visible) out.push_back(key);
    return out;
}

template <class Cell, class Key>
std::shared_ptr<Cell> cell(const std::map<Key, std::shared_ptr<Cell>>& visible, const Key& key) {
    auto it = visible.find(key);
    return it == visible.end() ? nullptr : it->second;
}

template <class Cell, class Key>
std::optional<Key> key(const std::map<Key, std::shared_ptr<Cell>>& visible, const Cell& cell) {
    for (const auto& [k, c] : visible) {
        if (c.get() == &cell) return k;
    }
    return std::nullopt;
}

// The cell on screen at the index path, else a new one from `ask` (the data source), which is
// then on screen; a plain cell, logged, when the data source gives none. The flag says whether
// the cell is new on screen.
template <class Cell, class Ask>
std::pair<std::shared_ptr<Cell>, bool> onScreen(std::map<IndexPath, std::shared_ptr<Cell>>& visible, const IndexPath& p,
                                                Ask&& ask, const char* unit) {
    if (auto it = visible.find(p); it != visible.end()) return {it->second, false};
    std::shared_ptr<Cell> cell = ask();
    if (!cell) {
        std::fprintf(stderr, "[sdk.ui] the data source gave no cell for %s %d of section %d\n", unit, p.row, p.section);
        cell = std::make_shared<Cell>();
    }
    visible[p] = cell;
    return {cell, true};
}

// MARK: Registration and updates

// Makes cells from the interface file (the reuse queue gives one without an identifier the one it
// was asked for); a file that holds no such cell is logged and makes none.
template <class Cell>
std::function<std::shared_ptr<Cell>(const std::string&)> nibCellFactory(const std::string& nibName, const char* kind) {
    return [nibName, kind](const std::string&) -> std::shared_ptr<Cell> {
        auto cell = std::dynamic_pointer_cast<Cell>(Nib::instantiate(nibName));
        if (!cell) std::fprintf(stderr, "[sdk.ui] interface file \"%s\" holds no %s\n", nibName.c_str(), kind);
        return cell;
    };
}

// The updates run now; the completion follows on the main queue.
inline void performBatchUpdates(const std::function<void()>& updates, std::function<void(bool)> completion) {
    if (updates) updates();
    if (completion) DispatchQueue::main().async([completion] { completion(true); });
}

}  // namespace sdk::lists
