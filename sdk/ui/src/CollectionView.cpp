// CollectionView.cpp — items placed by a layout object, cell reuse and selection of the collection view.
#include <sdk/ui/Lists.h>

#include "VisibleCells.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <sdk/ui/Screen.h>
#include <sdk/ui/ScrollViewNesting.h>

namespace sdk {

// MARK: Layouts

std::optional<CollectionViewLayoutAttributes> CollectionViewLayout::layoutAttributesForItem(const IndexPath& p) const {
    // The probe rectangle spans -1e9 to 1e9 on both axes, so it takes in everything a layout
    // places within that range. Each lookup walks all those attributes, which makes its cost grow
    // with the whole content and not with what is on screen.
    for (const auto& a : layoutAttributesForElements(Rect{-1e9, -1e9, 2e9, 2e9})) {
        if (a.isCell() && a.indexPath == p) return a;
    }
    return std::nullopt;
}

std::optional<CollectionViewLayoutAttributes> CollectionViewLayout::layoutAttributesForSupplementaryView(
    const std::string& kind, const IndexPath& p) const {
    for (const auto& a : layoutAttributesForElements(Rect{-1e9, -1e9, 2e9, 2e9})) {
        if (a.representedElementKind == kind && a.indexPath == p) return a;
    }
    return std::nullopt;
}

void CollectionViewLayout::invalidateLayout() {
    // Nothing is recomputed here. The flag makes the next layoutCells() call prepare(), so several
    // invalidations before that pass cost a single prepare().
    invalid_ = true;
    if (auto cv = collectionView()) cv->setNeedsLayout();
}

// Walks the sections once and stores a frame in content coordinates for each header, item and
// footer. layoutAttributesForElements() later only filters that list, so scrolling needs no new
// prepare().
void CollectionViewFlowLayout::prepare() {
    attributes_.clear();
    auto cv = collectionView();
    if (!cv) {
        contentSize_ = {};
        return;
    }
    auto flow = std::dynamic_pointer_cast<CollectionViewDelegateFlowLayout>(cv->collectionDelegate());
    bool vertical = scrollDirection == ScrollDirection::vertical;
    // A view with no width yet wraps its lines at the screen width. The height has no such
    // fallback: a horizontal layout in a view of zero height puts each item with a positive height
    // in a column of its own.
    double width = cv->bounds().width() > 0 ? cv->bounds().width() : Screen::main().bounds().width();
    double height = cv->bounds().height();
    // `extent` is the room across the scroll direction; `pos` runs along it.
    double extent = vertical ? width : height;
    double pos = 0;
    int sections = cv->numberOfSections();
    // Lets the code below work in along/across terms for both directions. With along 100, across
    // 10, alongLen 50 and acrossLen 80, a vertical layout gets Rect{10, 100, 80, 50} and a
    // horizontal one Rect{100, 10, 50, 80}.
    auto ax = [&](double along, double across, double alongLen, double acrossLen) {
        return vertical ? Rect{across, along, acrossLen, alongLen} : Rect{along, across, alongLen, acrossLen};
    };
    for (int s = 0; s < sections; ++s) {
        EdgeInsets inset = sectionInset;
        double lineSpacing = minimumLineSpacing, itemSpacing = minimumInteritemSpacing;
        Size header = headerReferenceSize, footer = footerReferenceSize;
        if (flow) {
            // Each delegate answer is optional and counts for this section alone; an empty answer
            // keeps the layout's own property.
            if (auto v = flow->insetForSectionAt(*cv, s)) inset = *v;
            if (auto v = flow->minimumLineSpacingForSectionAt(*cv, s)) lineSpacing = *v;
            if (auto v = flow->minimumInteritemSpacingForSectionAt(*cv, s)) itemSpacing = *v;
            if (auto v = flow->referenceSizeForHeaderInSection(*cv, s)) header = *v;
            if (auto v = flow->referenceSizeForFooterInSection(*cv, s)) footer = *v;
        }
        // Insets measured from the margins or the safe area add those to each edge: a negative
        // inset takes back part of a margin. The part of the safe area the content inset's
        // adjustment keeps the content clear of already is not added again.
        if (sectionInsetReference != SectionInsetReference::fromContentInset) {
            const EdgeInsets adjusted = cv->safeAreaAdjustment();
            EdgeInsets base;
            if (sectionInsetReference == SectionInsetReference::fromLayoutMargins) {
                base = cv->effectiveLayoutMargins();
                // Margins that include the safe area have the adjusted part taken out: a top
                // margin of 52 with 44 already kept clear by the content inset leaves 8.
                if (cv->insetsLayoutMarginsFromSafeArea) {
                    base = EdgeInsets{base.top - adjusted.top, base.left - adjusted.left, base.bottom - adjusted.bottom,
                                      base.right - adjusted.right};
                }
            } else {
                const EdgeInsets safe = isInsideScrollView(*cv) ? EdgeInsets{} : cv->safeAreaInsets();
                base = EdgeInsets{safe.top - adjusted.top, safe.left - adjusted.left, safe.bottom - adjusted.bottom,
                                  safe.right - adjusted.right};
            }
            // The clamp comes before the section inset is added, so an adjustment larger than the
            // margin cannot pull items outwards, while a negative section inset still can: a base
            // of 16 and an inset of -6 give 10.
            base = EdgeInsets{std::max(0.0, base.top), std::max(0.0, base.left), std::max(0.0, base.bottom),
                              std::max(0.0, base.right)};
            inset = EdgeInsets{base.top + inset.top, base.left + inset.left, base.bottom + inset.bottom,
                               base.right + inset.right};
        }
        double headerLen = vertical ? header.height : header.width;
        // A header of zero length gets no attributes, so the data source is not asked for a view.
        // Headers and footers span the full extent; the section inset applies to the items between
        // them.
        if (headerLen > 0) {
            attributes_.push_back({IndexPath{s, 0}, ax(pos, 0, headerLen, extent), CollectionView::elementKindSectionHeader});
        }
        pos += headerLen;
        double leadInset = vertical ? inset.top : inset.left;
        double trailInset = vertical ? inset.bottom : inset.right;
        double acrossStart = vertical ? inset.left : inset.top;
        double acrossEnd = extent - (vertical ? inset.right : inset.bottom);
        pos += leadInset;
        double across = acrossStart;
        double lineLen = 0;
        int items = cv->numberOfItems(s);
        for (int i = 0; i < items; ++i) {
            Size size = itemSize;
            if (flow) {
                if (auto v = flow->sizeForItemAt(*cv, IndexPath{s, i})) size = *v;
            }
            double alongLen = vertical ? size.height : size.width;
            double acrossLen = vertical ? size.width : size.height;
            // An item that opens a line is never wrapped, so one wider than the line still gets
            // placed. The 1e-6 forgives rounding when items fill a line exactly. With extent 320,
            // insets of 10, items 95 wide and spacing 5, items start at 10, 110 and 210; the
            // fourth would end at 405, past 310, and wraps.
            if (across > acrossStart && across + acrossLen > acrossEnd + 1e-6) {
                pos += lineLen + lineSpacing;
                across = acrossStart;
                lineLen = 0;
            }
            attributes_.push_back({IndexPath{s, i}, ax(pos, across, alongLen, acrossLen), ""});
            // The minimum spacing is used as the exact gap. Room left over stays at the end of the
            // line and is not spread between the items.
            across += acrossLen + itemSpacing;
            lineLen = std::max(lineLen, alongLen);
        }
        // Closes the last line, which no wrap has added to pos, and adds no line spacing after it.
        // An empty section still takes up its insets, header and footer.
        if (items > 0) pos += lineLen;
        pos += trailInset;
        double footerLen = vertical ? footer.height : footer.width;
        if (footerLen > 0) {
            attributes_.push_back({IndexPath{s, 0}, ax(pos, 0, footerLen, extent), CollectionView::elementKindSectionFooter});
        }
        pos += footerLen;
    }
    // Across the scroll direction the content is as large as the view, so an item wider than the
    // line does not widen the content.
    contentSize_ = vertical ? Size{width, pos} : Size{pos, height};
}

std::vector<CollectionViewLayoutAttributes> CollectionViewFlowLayout::layoutAttributesForElements(Rect rect) const {
    std::vector<CollectionViewLayoutAttributes> out;
    for (const auto& a : attributes_) {
        // An element without area is matched by its origin instead of by overlap, so an item of
        // zero height can still get a cell.
        bool zero = a.frame.width() <= 0 || a.frame.height() <= 0;
        if (zero ? rect.contains(a.frame.origin) : rect.intersects(a.frame)) out.push_back(a);
    }
    return out;
}

// MARK: Cells

std::shared_ptr<View> CollectionViewCell::contentView() {
    if (!content_) {
        // Made on first use and inserted at index 0, behind subviews the cell already has.
        content_ = std::make_shared<View>(bounds());
        content_->autoresizesToFillSuperview = true;
        insertSubview(content_, 0);
    }
    return content_;
}

void CollectionViewCell::layoutSubviews() {
    if (content_) content_->setFrame(Rect{0, 0, bounds().width(), bounds().height()});
}

std::vector<std::string> CollectionViewCell::describedStates() const {
    if (selected_) return {"selected"};
    return {};
}

// MARK: Collection view

CollectionView::CollectionView(Rect frame, std::shared_ptr<CollectionViewLayout> layout)
    : ScrollView(frame), layout_(std::move(layout)) {
    // The layout's link back to this view cannot be set here, because shared_from_this() needs a
    // shared_ptr that already owns the object. layoutCells() sets it on its first pass.
    if (!layout_) layout_ = std::make_shared<CollectionViewFlowLayout>();
}

void CollectionView::setCollectionViewLayout(std::shared_ptr<CollectionViewLayout> layout, bool) {
    if (!layout) return;
    layout_ = std::move(layout);
    // Needs the view to be owned by a shared_ptr. The link is set before any prepare(), which
    // yields an empty layout without it. The second parameter is not used: the change takes effect
    // at once, or with the first load if nothing is loaded yet.
    layout_->collection_ = std::static_pointer_cast<CollectionView>(shared_from_this());
    layout_->invalid_ = true;
    if (loaded_) layoutCells();
}

void CollectionView::setDataSource(const std::shared_ptr<CollectionViewDataSource>& ds) {
    dataSource_ = ds;
    // Marks the counts as stale without asking the new source for anything. The reload happens in
    // the next layoutSubviews() or on the first query that goes through ensureLoaded(). The source
    // is held weakly, so the caller must keep it alive.
    dirty_ = true;
}

void CollectionView::setDelegate(const std::shared_ptr<CollectionViewDelegate>& d) {
    delegate_ = d;
    delegate = d;
    dirty_ = true;
}

void CollectionView::registerCell(const std::string& reuseIdentifier, CellFactory factory) {
    cells_.registerFactory(reuseIdentifier, std::move(factory));
}

void CollectionView::registerNib(const std::string& nibName, const std::string& reuseIdentifier) {
    cells_.registerFactory(reuseIdentifier, lists::nibCellFactory<CollectionViewCell>(nibName, "collection cell"));
}

void CollectionView::registerSupplementary(const std::string& kind, const std::string& reuseIdentifier,
                                           SupplementaryFactory factory) {
    // Kind and identifier together form the key, so one identifier can serve both headers and
    // footers without their views mixing. dequeueReusableSupplementaryView() and
    // enqueueSupplementaries() must build the key the same way.
    supplementaryQueue_.registerFactory(kind + "/" + reuseIdentifier, std::move(factory));
}

std::shared_ptr<CollectionViewCell> CollectionView::dequeueReusableCell(const std::string& reuseIdentifier,
                                                                        const IndexPath&) {
    if (auto cell = cells_.dequeue(reuseIdentifier)) return cell;
    std::fprintf(stderr, "[sdk.ui] no collection cell registered for reuse identifier \"%s\"; using a plain cell\n",
                 reuseIdentifier.c_str());
    // A missing registration is logged and answered with a plain cell that carries the identifier,
    // so the caller still gets a cell to fill.
    return cells_.countMade(std::make_shared<CollectionViewCell>(reuseIdentifier));
}

std::shared_ptr<CollectionReusableView> CollectionView::dequeueReusableSupplementaryView(
    const std::string& kind, const std::string& reuseIdentifier, const IndexPath&) {
    auto key = kind + "/" + reuseIdentifier;
    // A view waiting in the queue is preferred and reset before it is handed out. One newly made
    // by the factory or by the fallback skips prepareForReuse().
    if (auto v = supplementaryQueue_.takeWaiting(key)) {
        v->prepareForReuse();
        return v;
    }
    if (auto v = supplementaryQueue_.makeRegistered(key, reuseIdentifier)) return v;
    std::fprintf(stderr, "[sdk.ui] no supplementary view registered for \"%s\"; using a plain one\n", key.c_str());
    return std::make_shared<CollectionReusableView>(reuseIdentifier);
}

void CollectionView::reloadModel() {
    // Cleared first, so that without a data source the view counts as having no sections. items_
    // holds one item count per section.
    items_.clear();
    auto ds = dataSource_.lock();
    if (!ds) return;
    items_ = lists::sectionCounts(ds->numberOfSections(*this), [&](int s) { return ds->numberOfItemsInSection(*this, s); });
}

void CollectionView::ensureLoaded() {
    // The layout asks for counts from prepare(), in the middle of layoutCells(). The inLayout_
    // test keeps such a query from starting a reload inside that pass.
    if (dirty_ && !inLayout_) reloadData();
}

bool CollectionView::validIndexPath(const IndexPath& p) const { return lists::contains(items_, p); }

int CollectionView::numberOfSections() {
    ensureLoaded();
    return static_cast<int>(items_.size());
}

int CollectionView::numberOfItems(int section) {
    ensureLoaded();
    return lists::countIn(items_, section);
}

// Takes a cell off screen but leaves its entry in visible_ to the caller. Callers pass the map's
// own key as `at`, so the entry must be erased after this call, not before. The delegate hears of
// it before the cell goes back to the queue, while it still belongs to `at`.
void CollectionView::enqueue(const IndexPath& at, const std::shared_ptr<CollectionViewCell>& cell,
                             const std::shared_ptr<CollectionViewDelegate>& d) {
    cell->removeFromSuperview();
    if (d) d->didEndDisplayingCell(*this, cell, at);
    cells_.putBack(cell);
}

void CollectionView::enqueueSupplementaries() {
    for (const auto& [key, v] : supplementaries_) {
        v->removeFromSuperview();
        supplementaryQueue_.putBack(key.first + "/" + v->reuseIdentifier(), v);
    }
    supplementaries_.clear();
}

void CollectionView::enqueueAll() {
    auto d = delegate_.lock();
    for (const auto& [p, cell] : visible_) enqueue(p, cell, d);
    visible_.clear();
    enqueueSupplementaries();
}

void CollectionView::reloadData() {
    if (inLayout_) return;
    // Keeps the view alive while data source and delegate callbacks run, even if one of them drops
    // the last outside reference.
    auto keep = shared_from_this();
    // A list that has not scrolled rests with its adjusted content inset before its first items.
    if (!loaded_ && contentOffset() == Point{}) restAtAdjustedContentInset();
    // Cells go back to the queue before layoutCells() asks for new ones, so the reload can reuse
    // them. The selection is dropped without telling the delegate.
    enqueueAll();
    selected_.clear();
    reloadModel();
    loaded_ = true;
    dirty_ = false;
    layout_->invalid_ = true;
    layoutCells();
}

// Updates re-ask the data source for every item on screen (the cells are reused).
void CollectionView::reloadSections(const std::vector<int>&) { reloadItems({}); }

// An empty list means everything: all cells are asked for again and the layout is prepared anew. A
// pending reload takes precedence over both paths.
void CollectionView::reloadItems(const std::vector<IndexPath>& items) {
    if (dirty_) return reloadData();
    auto keep = shared_from_this();
    // Named items with the counts unchanged: only those cells are asked for again.
    if (!items.empty()) {
        auto counts = items_;
        reloadModel();
        // The short path needs every section count unchanged and every named path valid; otherwise
        // the full path below runs. It leaves the prepared layout as it is and swaps only the
        // cells.
        bool named = counts == items_;
        for (const auto& p : items) named = named && validIndexPath(p);
        if (named) {
            auto d = delegate_.lock();
            for (const auto& p : items) {
                auto it = visible_.find(p);
                // An item off screen has no cell to replace; the data source is asked for it when
                // it scrolls in.
                if (it == visible_.end()) continue;
                enqueue(p, it->second, d);
                visible_.erase(it);
            }
            layoutCells();
            return;
        }
    }
    // Selection is carried over by index path, and paths that no longer exist are dropped. If a
    // section shrinks from 5 items to 3, a selected row 1 stays selected and row 4 does not.
    auto selected = selected_;
    enqueueAll();
    reloadModel();
    selected_.clear();
    for (const auto& p : selected) {
        if (validIndexPath(p)) selected_.insert(p);
    }
    layout_->invalid_ = true;
    layoutCells();
}

namespace {
std::size_t totalCount(const std::vector<int>& counts) {
    std::size_t total = 0;
    for (int n : counts) total += static_cast<std::size_t>(n);
    return total;
}
}  // namespace

void CollectionView::insertItems(const std::vector<IndexPath>& items) {
    // Taken before the reload, which replaces items_. The view shows what the data source reports
    // in any case; a count that does not match is only logged. Two insertions into 5 items must
    // give 7.
    auto was = totalCount(items_);
    reloadItems({});
    if (totalCount(items_) != was + items.size()) {
        std::fprintf(stderr, "[sdk.ui] collection insertion disagrees with the data source\n");
    }
}

void CollectionView::deleteItems(const std::vector<IndexPath>& items) {
    auto was = totalCount(items_);
    reloadItems({});
    // Adding on the left avoids subtracting unsigned values, which would wrap around if more items
    // were named than existed.
    if (totalCount(items_) + items.size() != was) {
        std::fprintf(stderr, "[sdk.ui] collection deletion disagrees with the data source\n");
    }
}

void CollectionView::insertSections(const std::vector<int>&) { reloadItems({}); }
void CollectionView::deleteSections(const std::vector<int>&) { reloadItems({}); }

void CollectionView::performBatchUpdates(const std::function<void()>& updates, std::function<void(bool)> completion) {
    lists::performBatchUpdates(updates, std::move(completion));
}

// Brings the screen in line with the layout for the current offset: cells no longer wanted are
// queued, then missing ones are asked for and all are placed. Called again from one of its own
// callbacks, it returns at once.
void CollectionView::layoutCells() {
    if (inLayout_) return;
    auto keep = shared_from_this();
    if (!layout_->collection_.lock()) layout_->collection_ = std::static_pointer_cast<CollectionView>(keep);
    // Set before prepare(), whose count queries would otherwise be able to start a reload through
    // ensureLoaded().
    inLayout_ = true;
    if (layout_->invalid_) {
        layout_->prepare();
        layout_->invalid_ = false;
    }
    setContentSize(layout_->collectionViewContentSize());
    Point o = contentOffset();
    Size viewport = bounds().size;
    // A dimension still at zero counts as 1e9, so cells can appear before the view has a size.
    // visibleCellLimit below keeps that from creating a cell for every item.
    Rect visibleRect{o.x, o.y, viewport.width > 0 ? viewport.width : 1e9, viewport.height > 0 ? viewport.height : 1e9};
    auto attrs = layout_->layoutAttributesForElements(visibleRect);
    std::stable_sort(attrs.begin(), attrs.end(), [](const auto& a, const auto& b) {
        if (a.indexPath.section != b.indexPath.section) return a.indexPath.section < b.indexPath.section;
        if (a.isCell() != b.isCell()) {
            // Section header first, footer last.
            if (!a.isCell()) return a.representedElementKind == CollectionView::elementKindSectionHeader;
            return b.representedElementKind != CollectionView::elementKindSectionHeader;
        }
        return a.indexPath.row < b.indexPath.row;
    });
    auto ds = dataSource_.lock();
    auto d = delegate_.lock();
    std::map<IndexPath, CollectionViewLayoutAttributes> wantedCells;
    std::vector<CollectionViewLayoutAttributes> wantedSupplementary;
    for (const auto& a : attrs) {
        if (a.isCell()) {
            // A layout may return paths the counts do not cover; those are skipped, so the data
            // source is not asked for items it did not report. Past the limit, further items get
            // no cell in this pass.
            if (!validIndexPath(a.indexPath) || wantedCells.size() >= visibleCellLimit) continue;
            wantedCells.emplace(a.indexPath, a);
        } else {
            wantedSupplementary.push_back(a);
        }
    }
    // Runs before any new cell is requested, so a cell scrolled off one edge can be handed out
    // again for an item coming in at the other.
    for (auto it = visible_.begin(); it != visible_.end();) {
        if (!wantedCells.count(it->first)) {
            enqueue(it->first, it->second, d);
            it = visible_.erase(it);
        } else {
            ++it;
        }
    }
    // Supplementary views are not compared with the previous pass as cells are. All go back to the
    // queue, and the data source is asked again for each one wanted.
    enqueueSupplementaries();
    for (const auto& a : attrs) {
        if (!a.isCell()) {
            if (!ds) continue;
            auto v = ds->viewForSupplementaryElement(*this, a.representedElementKind, a.indexPath);
            if (!v) continue;
            v->setFrame(a.frame);
            addSubview(v);
            supplementaries_[{a.representedElementKind, a.indexPath}] = v;
            continue;
        }
        auto wanted = wantedCells.find(a.indexPath);
        if (wanted == wantedCells.end()) continue;
        auto [cell, fresh] = lists::onScreen(
            visible_, a.indexPath, [&] { return ds ? ds->cellForItemAt(*this, a.indexPath) : nullptr; }, "item");
        cell->setFrame(a.frame);
        cell->apply(a);
        if (cell->superview().get() != this) addSubview(cell);
        // Done for each cell in turn, so the stacking of the cells follows the order of attrs and
        // not the order in which they were created.
        bringSubviewToFront(cell);
        // Applied on every pass, because a reused cell may still carry the state of the item it
        // showed before.
        cell->setSelected(selected_.count(a.indexPath) > 0);
        if (fresh && d) d->willDisplayCell(*this, cell, a.indexPath);
    }
    inLayout_ = false;
}

void CollectionView::layoutSubviews() {
    if (loaded_) settleRestingOffset();
    if (dirty_) reloadData();
    else if (loaded_) {
        // A layout pass may follow a change of size, which moves the line breaks, so the frames
        // are computed anew. Scrolling takes the other route, didChangeContentOffset(), and keeps
        // the prepared frames.
        layout_->invalid_ = true;
        layoutCells();
    }
}

void CollectionView::willBeDescribed() { ensureLoaded(); }

void CollectionView::didChangeContentOffset() {
    // With a reload pending, the new offset is left for that reload, which reads it when it lays
    // out the cells.
    if (loaded_ && !dirty_) layoutCells();
}

std::vector<std::shared_ptr<CollectionViewCell>> CollectionView::visibleCells() {
    ensureLoaded();
    return lists::cells(visible_);
}

std::vector<IndexPath> CollectionView::indexPathsForVisibleItems() {
    ensureLoaded();
    return lists::keys(visible_);
}

std::shared_ptr<CollectionViewCell> CollectionView::cellForItem(const IndexPath& p) {
    ensureLoaded();
    return lists::cell(visible_, p);
}

std::optional<IndexPath> CollectionView::indexPathForCell(const CollectionViewCell& cell) { return lists::key(visible_, cell); }

std::optional<CollectionViewLayoutAttributes> CollectionView::layoutAttributesForItem(const IndexPath& p) {
    ensureLoaded();
    return layout_->layoutAttributesForItem(p);
}

void CollectionView::scrollToItem(const IndexPath& p, ScrollPosition position, bool animated) {
    auto a = layoutAttributesForItem(p);
    // Without attributes for the path, nothing scrolls.
    if (!a) return;
    Point o = contentOffset();
    Size v = bounds().size;
    // The item stands at the edge of what the adjusted insets leave visible (below a bar).
    const EdgeInsets inset = adjustedContentInset();
    const double shownHeight = v.height - inset.top - inset.bottom, shownWidth = v.width - inset.left - inset.right;
    switch (position) {
        case ScrollPosition::top: o.y = a->frame.minY() - inset.top; break;
        // Centres in the strip between the insets, not in the whole view. With height 600 and
        // insets of 90 and 30 the strip is 480 high; an item centred at 1000 gives 1000 - 240 - 90
        // = 670, and 670 + 90 + 240 is 1000 again.
        case ScrollPosition::centeredVertically: o.y = a->frame.midY() - shownHeight / 2 - inset.top; break;
        case ScrollPosition::bottom: o.y = a->frame.maxY() - v.height + inset.bottom; break;
        case ScrollPosition::left: o.x = a->frame.minX() - inset.left; break;
        case ScrollPosition::centeredHorizontally: o.x = a->frame.midX() - shownWidth / 2 - inset.left; break;
        case ScrollPosition::right: o.x = a->frame.maxX() - v.width + inset.right; break;
        case ScrollPosition::none: scrollRectToVisible(a->frame, animated); return;
    }
    // No further than the content scrolls, its adjusted insets included.
    const Size content = contentSize();
    if (v.width > 0) o.x = std::min(o.x, content.width - v.width + inset.right);
    if (v.height > 0) o.y = std::min(o.y, content.height - v.height + inset.bottom);
    // The lower bound comes last so that it wins for content shorter than the view. Content 200
    // high in a view of 600 with insets of 90 and 30 is first capped at -370, then raised to -90,
    // the resting position at the top.
    o.x = std::max(-inset.left, o.x);
    o.y = std::max(-inset.top, o.y);
    setContentOffset(o, animated);
}

// Selection from code: the delegate gets no should or did selection calls, unlike in
// userSelectItem(). An empty path clears the selection, and an invalid one in single selection
// mode does so too.
void CollectionView::selectItem(const std::optional<IndexPath>& p, bool animated, ScrollPosition position) {
    ensureLoaded();
    if (!p || !allowsMultipleSelection) {
        for (const auto& s : selected_) {
            if (auto c = cellForItem(s)) c->setSelected(false);
        }
        selected_.clear();
    }
    if (!p || !validIndexPath(*p)) return;
    // Recorded before scrolling, so that a cell laid out during the scroll already comes up as
    // selected. The cell is looked up after it, since it may not have been on screen earlier.
    selected_.insert(*p);
    if (position != ScrollPosition::none) scrollToItem(*p, position, animated);
    if (auto c = cellForItem(*p)) c->setSelected(true);
}

void CollectionView::deselectItem(const IndexPath& p, bool) {
    selected_.erase(p);
    if (auto c = cellForItem(p)) c->setSelected(false);
}

std::vector<IndexPath> CollectionView::indexPathsForSelectedItems() const {
    return std::vector<IndexPath>(selected_.begin(), selected_.end());
}

// Handles a tap: the delegate may refuse at each should call, before anything changes, and each
// did call follows the change it reports. Returns false when the tap is refused or cannot apply.
bool CollectionView::userSelectItem(const IndexPath& p) {
    ensureLoaded();
    if (!allowsSelection || !isUserInteractionEnabled || !validIndexPath(p)) return false;
    auto keep = shared_from_this();
    auto d = delegate_.lock();
    if (d && !d->shouldHighlightItemAt(*this, p)) return false;
    // With multiple selection a second tap on an item removes it. In single selection mode the
    // same tap falls through and reports didSelectItemAt() again.
    if (allowsMultipleSelection && selected_.count(p)) {
        if (d && !d->shouldDeselectItemAt(*this, p)) return false;
        deselectItem(p, true);
        if (d) d->didDeselectItemAt(*this, p);
        return true;
    }
    if (d && !d->shouldSelectItemAt(*this, p)) return false;
    if (!allowsMultipleSelection) {
        // A copy, because deselectItem() erases from selected_ while this loop runs. The tapped
        // item is skipped, so it is not reported as deselected just before being selected.
        auto previous = selected_;
        for (const auto& s : previous) {
            if (s == p) continue;
            deselectItem(s, false);
            if (d) d->didDeselectItemAt(*this, s);
        }
    }
    selected_.insert(p);
    if (auto c = cellForItem(p)) c->setSelected(true);
    if (d) d->didSelectItemAt(*this, p);
    return true;
}

}  // namespace sdk
