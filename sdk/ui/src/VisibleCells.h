// VisibleCells.h — queries over the on-screen cells of a list, keyed by index path.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace sdk::lists {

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

}  // namespace sdk::lists
