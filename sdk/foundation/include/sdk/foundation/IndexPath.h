// IndexPath.h — the position of a row (or item) in a sectioned list: what tables, collections
// and fetched results all speak.
#pragma once

namespace sdk {

struct IndexPath {
    int section = 0;
    int row = 0;
    int item() const { return row; }
    static IndexPath forItem(int item, int section) { return IndexPath{section, item}; }
    auto operator<=>(const IndexPath&) const = default;
    bool operator==(const IndexPath&) const = default;
};

}  // namespace sdk
