// CollectionLayouts.cpp — the aligned flow layout, the grid and the tags layout.
#include "platform/uikit/CollectionLayouts.h"

#include <algorithm>

namespace Zadovov {

// MARK: Aligned flow layout

std::optional<sdk::CollectionViewLayoutAttributes> AlignedCollectionViewFlowLayout::baseItem(
    const sdk::IndexPath& indexPath) const {
    // Matches on cell kind as well as path, so a header or footer with the same path is not taken
    // for the item. The result is a copy holding the frame before alignment, which the line tests
    // below rely on.
    for (const auto& a : allAttributes()) {
        if (a.isCell() && a.indexPath == indexPath) return a;
    }
    return std::nullopt;
}

sdk::Rect AlignedCollectionViewFlowLayout::lineRect(const sdk::CollectionViewLayoutAttributes& a) const {
    // The strip has the item's own y and height and runs between the side insets. With no
    // collection view the width would be zero minus the insets, so callers check for one first.
    auto cv = collectionView();
    const double width = cv ? cv->frame().width() : 0;
    return {sectionInset.left, a.frame.minY(), width - sectionInset.left - sectionInset.right, a.frame.height()};
}

bool AlignedCollectionViewFlowLayout::sharesLine(const sdk::CollectionViewLayoutAttributes& a,
                                                 const sdk::CollectionViewLayoutAttributes& b) const {
    if (!collectionView()) return false;
    // Only the strip's height comes from a, so items of different heights still count as one line
    // when they overlap vertically.
    return b.frame.intersects(lineRect(a));
}

std::optional<sdk::CollectionViewLayoutAttributes> AlignedCollectionViewFlowLayout::layoutAttributesForItem(
    const sdk::IndexPath& indexPath) const {
    auto base = baseItem(indexPath);
    if (!base) return std::nullopt;
    // Changes go to a copy, because neighbours are compared by their unaligned frames.
    auto copy = *base;
    // Justified and center mean the flow layout's own placement, so they skip their step. The
    // horizontal step changes only x and the vertical one reads only y and height, so neither
    // disturbs the other.
    if (horizontalAlignment != HorizontalAlignment::justified) alignHorizontally(copy);
    if (verticalAlignment != VerticalAlignment::center) alignVertically(copy);
    return copy;
}

void AlignedCollectionViewFlowLayout::alignHorizontally(sdk::CollectionViewLayoutAttributes& a) const {
    auto cv = collectionView();
    const auto path = a.indexPath;
    if (horizontalAlignment == HorizontalAlignment::left) {
        const double axis = sectionInset.left;
        std::optional<sdk::CollectionViewLayoutAttributes> previous;
        if (path.row > 0) previous = baseItem({path.section, path.row - 1});
        // An item opens a line when it is the first of its section or its predecessor lies outside
        // its strip. With no collection view sharesLine is false, so the item goes to the left
        // inset.
        const bool starts = path.row == 0 || !previous || !sharesLine(a, *previous);
        if (starts) {
            a.frame.origin.x = axis;
            return;
        }
        // Recurses back to the item that opens the line, so x builds up from the inset. With inset
        // 10, spacing 8 and widths 50 and 30, the first item gets x 10 and the second 10 + 50 + 8
        // = 68.
        if (auto aligned = layoutAttributesForItem({path.section, path.row - 1})) {
            a.frame.origin.x = aligned->frame.maxX() + minimumInteritemSpacing;
        }
        return;
    }
    if (!cv) return;
    // Right alignment mirrors the left case: the chain runs forward to the item that ends the
    // line. With width 320 and right inset 10, a last item 50 wide gets x 260, and one 30 wide
    // before it gets 260 - 8 - 30 = 222 at spacing 8.
    const double axis = cv->frame().width() - sectionInset.right;
    const int count = cv->numberOfItems(path.section);
    std::optional<sdk::CollectionViewLayoutAttributes> next;
    if (path.row < count - 1) next = baseItem({path.section, path.row + 1});
    const bool ends = path.row >= count - 1 || !next || !sharesLine(a, *next);
    if (ends) {
        a.frame.origin.x = axis - a.frame.width();
        return;
    }
    if (auto aligned = layoutAttributesForItem({path.section, path.row + 1})) {
        a.frame.origin.x = aligned->frame.minX() - minimumInteritemSpacing - a.frame.width();
    }
}

void AlignedCollectionViewFlowLayout::alignVertically(sdk::CollectionViewLayoutAttributes& a) const {
    std::vector<sdk::CollectionViewLayoutAttributes> line;
    if (collectionView()) {
        // The base class is called by name on purpose. The override below aligns each cell through
        // layoutAttributesForItem, which leads back here, so calling it would recurse without end.
        line = sdk::CollectionViewFlowLayout::layoutAttributesForElements(lineRect(a));
    } else {
        line = {a};
    }
    if (line.empty()) return;
    if (verticalAlignment == VerticalAlignment::top) {
        double axis = line.front().frame.minY();
        // Takes the highest top edge in the line. If one item spans y 100 to 140 and another 110
        // to 130, top alignment puts both at 100, while bottom alignment puts the shorter one at
        // 140 - 20 = 120.
        for (const auto& e : line) axis = std::min(axis, e.frame.minY());
        a.frame.origin.y = axis;
    } else if (verticalAlignment == VerticalAlignment::bottom) {
        double axis = line.front().frame.maxY();
        for (const auto& e : line) axis = std::max(axis, e.frame.maxY());
        a.frame.origin.y = axis - a.frame.height();
    } else {
        a.frame.origin.y = line.front().frame.midY() - a.frame.height() / 2;
    }
}

std::vector<sdk::CollectionViewLayoutAttributes> AlignedCollectionViewFlowLayout::layoutAttributesForElements(
    sdk::Rect rect) const {
    auto copies = sdk::CollectionViewFlowLayout::layoutAttributesForElements(rect);
    for (auto& c : copies) {
        // Headers, footers and other elements that are not cells keep the frame the flow layout
        // gave them.
        if (!c.isCell()) continue;
        if (auto aligned = layoutAttributesForItem(c.indexPath)) c.frame = aligned->frame;
    }
    return copies;
}

// MARK: Grid

void CustomCollectionViewLayout::prepare() {
    cellAttrsDictionary.clear();
    auto cv = collectionView();
    int sections = 0;
    int firstCount = 0;
    if (cv) {
        sections = cv->numberOfSections();
        for (int s = 0; s < sections; ++s) {
            const int items = cv->numberOfItems(s);
            // The content width follows section 0 alone, whatever the later sections hold.
            if (s == 0) firstCount = items;
            for (int i = 0; i < items; ++i) {
                sdk::CollectionViewLayoutAttributes a;
                a.indexPath = sdk::IndexPath::forItem(i, s);
                // A section is a row and an item a column, so item 2 of section 1 lands at x 260,
                // y 40.
                a.frame = {i * CELL_WIDTH, s * CELL_HEIGHT, CELL_WIDTH, CELL_HEIGHT};
                cellAttrsDictionary[a.indexPath] = a;
            }
        }
    }
    contentSize = {firstCount * CELL_WIDTH, sections * CELL_HEIGHT};
}

std::vector<sdk::CollectionViewLayoutAttributes> CustomCollectionViewLayout::layoutAttributesForElements(
    sdk::Rect rect) const {
    std::vector<sdk::CollectionViewLayoutAttributes> out;
    for (const auto& [path, a] : cellAttrsDictionary) {
        if (a.frame.intersects(rect)) out.push_back(a);
    }
    return out;
}

std::optional<sdk::CollectionViewLayoutAttributes> CustomCollectionViewLayout::layoutAttributesForItem(
    const sdk::IndexPath& indexPath) const {
    auto it = cellAttrsDictionary.find(indexPath);
    if (it == cellAttrsDictionary.end()) return std::nullopt;
    return it->second;
}

// MARK: Tags

std::optional<PWXTagAlignmentType> tagAlignmentFromRawValue(int raw) {
    switch (raw) {
        case 0: return PWXTagAlignmentType::left;
        case 1: return PWXTagAlignmentType::center;
        case 2: return PWXTagAlignmentType::right;
        // A number outside 0 to 2 gives no alignment, and the caller must choose a fallback.
        default: return std::nullopt;
    }
}

double PWXTagsCollectionViewLayout::viewWidth() const {
    auto cv = collectionView();
    return cv ? cv->frame().width() : 0;
}

std::pair<double, double> PWXTagsCollectionViewLayout::previous(int item) const {
    // Item 0 has no predecessor and is clamped to index 0. That gives the origin while the list is
    // empty, but item 0's own frame once it is stored, so the callers below treat item 0 apart.
    const auto index = static_cast<std::size_t>(std::max(item - 1, 0));
    if (index >= layoutDataSource.size()) return {0, 0};
    const auto& f = layoutDataSource[index].layoutAttributes.frame;
    return {f.minX() + f.width(), f.minY()};
}

sdk::CollectionViewLayoutAttributes PWXTagsCollectionViewLayout::makeAttributes(int item, double width,
                                                                               double height) const {
    sdk::CollectionViewLayoutAttributes a;
    a.indexPath = sdk::IndexPath::forItem(item, 0);
    const auto [prevMaxX, prevY] = previous(item);
    // A tag that fits exactly stays on the row. In a view 300 wide, a tag of 100 after one ending
    // at 220 needs 320, so it wraps to x 0, one height lower.
    if (viewWidth() < prevMaxX + width) {
        a.frame = {0, prevY + height, width, height};
    } else {
        a.frame = {prevMaxX, prevY, width, height};
    }
    return a;
}

void PWXTagsCollectionViewLayout::checkNewLine(int item) {
    if (item < 1 || static_cast<std::size_t>(item) >= layoutDataSource.size()) return;
    const auto [prevMaxX, prevY] = previous(item);
    (void)prevY;
    // Repeats the wrap test of makeAttributes on the stored frame, so the line count grows exactly
    // when a tag wrapped.
    if (viewWidth() < prevMaxX + layoutDataSource[static_cast<std::size_t>(item)].layoutAttributes.frame.width()) {
        numberOfLines += 1;
        // The row that just ended is closed here, while numberOfTagsInCurrentRow still holds its
        // length.
        computeWhiteSpace(item - 1);
    }
}

void PWXTagsCollectionViewLayout::countTagInRow(int item) {
    if (item < 0 || static_cast<std::size_t>(item) >= layoutDataSource.size()) return;
    const auto [prevMaxX, prevY] = previous(item);
    (void)prevY;
    if (prevMaxX + layoutDataSource[static_cast<std::size_t>(item)].layoutAttributes.frame.width() > viewWidth()) {
        numberOfTagsInCurrentRow = 1;
    } else {
        numberOfTagsInCurrentRow += 1;
    }
    // For item 0 the test above compared the tag with itself, so the count is set outright.
    if (item == 0) numberOfTagsInCurrentRow = 1;
}

void PWXTagsCollectionViewLayout::computeWhiteSpace(int last) {
    const int n = numberOfTagsInCurrentRow;
    // No tags were placed, so there is no row to pad.
    if (n == 0) return;
    double end = 0;
    if (last >= 0 && static_cast<std::size_t>(last) < layoutDataSource.size()) {
        const auto& f = layoutDataSource[static_cast<std::size_t>(last)].layoutAttributes.frame;
        end = f.minX() + f.width();
    }
    const double free = viewWidth() - end;
    const double divisor = alignment == PWXTagAlignmentType::center ? 2 : 1;
    // Walks back over the n tags of the row. In a view 300 wide, three tags ending at index 4 and
    // x 240 leave 60 free: indexes 2 to 4 get 30 each when centred and 60 when aligned right.
    for (int i = std::max(last - n + 1, 0); i <= last && static_cast<std::size_t>(i) < layoutDataSource.size(); ++i) {
        layoutDataSource[static_cast<std::size_t>(i)].whiteSpace = free / divisor;
    }
}

void PWXTagsCollectionViewLayout::applyAlignment(PWXTagAlignmentType type) {
    if (type == PWXTagAlignmentType::left) return;
    // Runs once after all rows are packed, since packing reads the previous tag's x and an earlier
    // shift would move the wrap points.
    for (auto& entry : layoutDataSource) entry.layoutAttributes.frame.origin.x += entry.whiteSpace;
}

void PWXTagsCollectionViewLayout::prepare() {
    layoutDataSource.clear();
    numberOfTagsInCurrentRow = 0;
    numberOfLines = 1;
    auto d = delegate.lock();
    auto cv = collectionView();
    if (!d || !cv) return;
    const int items = cv->numberOfItems(0);
    const double w = viewWidth();
    for (int i = 0; i < items; ++i) {
        if (auto live = delegate.lock()) {
            const double h = live->heightForTags(*this);
            // Capping at the view width keeps an oversized first tag on the first row; uncapped,
            // it would wrap to the second while the line count stayed at one.
            const double width = std::min(w, live->tagsLayout(*this, i));
            layoutDataSource.push_back({0, makeAttributes(i, width, h)});
        }
        // Must run before countTagInRow, which resets the row length that closing the finished row
        // needs.
        checkNewLine(i);
        countTagInRow(i);
    }
    // The last row has no following tag to close it, so it is closed here. With no items the index
    // is -1 and the call returns early.
    computeWhiteSpace(items - 1);
    applyAlignment(alignment);
}

sdk::Size PWXTagsCollectionViewLayout::collectionViewContentSize() const {
    auto d = delegate.lock();
    auto cv = collectionView();
    if (!d || !cv) return {0, 0};
    // Rows times one height, so the delegate has to report the same height for every tag. An empty
    // list still measures one row.
    return {viewWidth(), d->heightForTags(*this) * numberOfLines};
}

std::vector<sdk::CollectionViewLayoutAttributes> PWXTagsCollectionViewLayout::layoutAttributesForElements(
    sdk::Rect rect) const {
    std::vector<sdk::CollectionViewLayoutAttributes> out;
    for (const auto& entry : layoutDataSource) {
        if (entry.layoutAttributes.frame.intersects(rect)) out.push_back(entry.layoutAttributes);
    }
    return out;
}

std::optional<sdk::CollectionViewLayoutAttributes> PWXTagsCollectionViewLayout::layoutAttributesForItem(
    const sdk::IndexPath& indexPath) const {
    // The section is not looked at, because prepare lays out section 0 only.
    if (indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= layoutDataSource.size()) return std::nullopt;
    return layoutDataSource[static_cast<std::size_t>(indexPath.row)].layoutAttributes;
}

}  // namespace Zadovov
