// TableView.cpp — rows on screen, cell reuse, updates and selection of the table view.
#include <sdk/ui/Lists.h>

#include "VisibleCells.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace sdk {

// MARK: Cells

TableViewCell::TableViewCell(Style style, std::string reuseIdentifier)
    : style_(style), reuseIdentifier_(std::move(reuseIdentifier)) {
    // Just a starting size, so that a content view made before the first layout has real bounds;
    // the table sets the row's own rect in layoutCells().
    setFrame(Rect{0, 0, 390, 44});
}

// Made on first use and inserted at index 0, so it lies behind an accessory view that was added
// earlier. The labels and the image view live inside it.
std::shared_ptr<View> TableViewCell::contentView() {
    if (!content_) {
        content_ = std::make_shared<View>(bounds());
        content_->autoresizesToFillSuperview = true;
        insertSubview(content_, 0);
    }
    return content_;
}

void TableViewCell::setAccessoryView(std::shared_ptr<View> view) {
    if (view == accessoryView_) return;
    // Detached only while this cell is still its parent; a view that has since moved elsewhere is
    // left where it is.
    if (accessoryView_ && accessoryView_->superview().get() == this) accessoryView_->removeFromSuperview();
    accessoryView_ = std::move(view);
    // A cell still being made is not shared yet: its next layout puts the view in.
    if (accessoryView_ && !weak_from_this().expired()) addSubview(accessoryView_);
    setNeedsLayout();
}

// The content view fills the cell; the built-in image and labels stand where the style puts them.
void TableViewCell::layoutSubviews() {
    if (content_) content_->setFrame(Rect{0, 0, bounds().width(), bounds().height()});
    if (accessoryView_) {
        Size a = accessoryView_->frame().size;
        // A view that has no size yet is asked for one within 44 by 44. In a cell 390 wide, a
        // 24-point-wide accessory then starts at 390 - 16 - 24 = 350.
        if (a.width <= 0 || a.height <= 0) a = accessoryView_->sizeThatFits(Size{44, 44});
        accessoryView_->setFrame(Rect{bounds().width() - 16 - a.width, (bounds().height() - a.height) / 2, a.width, a.height});
        if (accessoryView_->superview().get() != this) addSubview(accessoryView_);
    }
    double x = 16;
    // Right edge for the texts: in a cell 390 wide it is 374, or 350 when an accessory of either
    // kind takes its 24 points.
    double right = bounds().width() - 16 - (accessoryType != AccessoryType::none || accessoryView_ ? 24 : 0);
    double h = bounds().height();
    if (image_ && image_->image()) {
        Size is = image_->image()->size();
        // The image gets a square box of its longer side, capped to leave 4 points above and
        // below. In a 44-point row a 29 by 29 image keeps side 29 and moves the text start to 16 +
        // 29 + 15 = 60; a 100 by 50 one is capped at 36.
        double side = std::min(h - 8, std::max(is.width, is.height));
        if (side <= 0) side = std::min(h - 8, 29.0);
        image_->setFrame(Rect{x, (h - side) / 2, side, side});
        x += side + 15;
    }
    bool detailShown = detail_ && !detail_->text().empty();
    if (style_ == Style::subtitle && detailShown) {
        double th = text_ ? text_->intrinsicContentSize().height : 0;
        double dh = detail_->intrinsicContentSize().height;
        // Title and detail are centred as one block: with heights 20 and 16 in a 44-point row the
        // title starts at 4 and the detail at 24. Texts taller than the row start at 0 instead of
        // above it.
        double top = std::max(0.0, (h - th - dh) / 2);
        if (text_) text_->setFrame(Rect{x, top, std::max(0.0, right - x), th});
        detail_->setFrame(Rect{x, top + th, std::max(0.0, right - x), dh});
    } else if (detailShown) {
        // The detail may take at most half of the free width, so a long one cannot push the title
        // out. With x = 16 and right = 374 the cap is 179, which leaves the title 374 - 179 - 8 -
        // 16 = 171.
        double dw = std::min(detail_->intrinsicContentSize().width, std::max(0.0, (right - x) / 2));
        detail_->textAlignment = TextAlignment::right;
        detail_->setFrame(Rect{right - dw, 0, dw, h});
        if (text_) text_->setFrame(Rect{x, 0, std::max(0.0, right - dw - 8 - x), h});
    } else if (text_) {
        text_->setFrame(Rect{x, 0, std::max(0.0, right - x), h});
    }
}

std::shared_ptr<Label> TableViewCell::textLabel() {
    if (!text_) {
        text_ = std::make_shared<Label>();
        contentView()->addSubview(text_);
    }
    return text_;
}

std::shared_ptr<Label> TableViewCell::detailTextLabel() {
    if (!detail_) {
        detail_ = std::make_shared<Label>();
        detail_->textColor = Color::secondaryLabel();
        contentView()->addSubview(detail_);
    }
    return detail_;
}

std::shared_ptr<ImageView> TableViewCell::imageView() {
    if (!image_) {
        image_ = std::make_shared<ImageView>();
        contentView()->insertSubview(image_, 0);
    }
    return image_;
}

void TableViewCell::setSelected(bool selected, bool) { selected_ = selected; }
void TableViewCell::setHighlighted(bool highlighted, bool) { highlighted_ = highlighted; }

std::vector<std::string> TableViewCell::describedStates() const {
    std::vector<std::string> s;
    if (selected_) s.push_back("selected");
    if (accessoryType == AccessoryType::checkmark) s.push_back("checkmark");
    if (accessoryType == AccessoryType::disclosureIndicator) s.push_back("disclosure");
    return s;
}

std::shared_ptr<View> TableViewHeaderFooterView::contentView() {
    if (!content_) {
        content_ = std::make_shared<View>(bounds());
        content_->autoresizesToFillSuperview = true;
        insertSubview(content_, 0);
    }
    return content_;
}

void TableViewHeaderFooterView::layoutSubviews() {
    if (content_) content_->setFrame(Rect{0, 0, bounds().width(), bounds().height()});
    if (text_) {
        double th = text_->intrinsicContentSize().height;
        // The title sits 6 points above the bottom edge, next to the rows below it: in a 28-point
        // header a 16-point text starts at 6.
        text_->setFrame(Rect{16, std::max(0.0, bounds().height() - th - 6), std::max(0.0, bounds().width() - 32), th});
    }
}

std::shared_ptr<Label> TableViewHeaderFooterView::textLabel() {
    if (!text_) {
        text_ = std::make_shared<Label>();
        contentView()->addSubview(text_);
    }
    return text_;
}

// MARK: Table view

TableView::TableView(Rect frame, Style style) : ScrollView(frame), style_(style) {
    // The other styles reserve 18 points around each section even without a title, since
    // heightOfHeader() and heightOfFooter() skip the title check for them.
    if (style != Style::plain) {
        sectionHeaderHeight = 18;
        sectionFooterHeight = 18;
    }
}

void TableView::setDataSource(const std::shared_ptr<TableViewDataSource>& dataSource) {
    dataSource_ = dataSource;
    // Marks the table stale without calling the data source; the reload happens at the next layout
    // or at the first query that goes through ensureLoaded().
    dirty_ = true;
}

void TableView::setDelegate(const std::shared_ptr<TableViewDelegate>& d) {
    delegate_ = d;
    // Kept in both fields: the table's own code reads delegate_, so the two must change together.
    // The delegate supplies heights and section views, hence the reload.
    delegate = d;
    dirty_ = true;
}

void TableView::setTableHeaderView(std::shared_ptr<View> view) {
    if (header_) header_->removeFromSuperview();
    header_ = std::move(view);
    if (header_) {
        // A header placed by its own constraints keeps the size and column they give it.
        if (header_->translatesAutoresizingMaskIntoConstraints)
            header_->setFrame(Rect{0, 0, bounds().width() > 0 ? bounds().width() : header_->frame().width(),
                                   header_->frame().height()});
        insertSubview(header_, 0);
        if (!header_->translatesAutoresizingMaskIntoConstraints) setNeedsLayout();
    }
    // Before the first load there are no rows to move. Afterwards the rows must be placed again,
    // because they start below the header's height.
    if (loaded_) layoutCells();
}

void TableView::setTableFooterView(std::shared_ptr<View> view) {
    if (footer_) footer_->removeFromSuperview();
    footer_ = std::move(view);
    if (footer_) addSubview(footer_);
    if (loaded_) layoutCells();
}

void TableView::setBackgroundView(std::shared_ptr<View> view) {
    if (background_) background_->removeFromSuperview();
    background_ = std::move(view);
    if (background_) {
        background_->setFrame(bounds());
        insertSubview(background_, 0);
    }
}

void TableView::registerCell(const std::string& reuseIdentifier, CellFactory factory) {
    cells_.registerFactory(reuseIdentifier, std::move(factory));
}

void TableView::registerNib(const std::string& nibName, const std::string& reuseIdentifier) {
    cells_.registerFactory(reuseIdentifier, lists::nibCellFactory<TableViewCell>(nibName, "table cell"));
}

void TableView::registerHeaderFooter(const std::string& reuseIdentifier, HeaderFooterFactory factory) {
    headerFooters_.registerFactory(reuseIdentifier, std::move(factory));
}

std::shared_ptr<TableViewCell> TableView::dequeueReusableCell(const std::string& reuseIdentifier) {
    return cells_.dequeue(reuseIdentifier);
}

// Unlike the overload without an index path, this one does not return null. The substitute plain
// cell carries the requested identifier, so enqueue() can pool it like a registered one.
std::shared_ptr<TableViewCell> TableView::dequeueReusableCell(const std::string& reuseIdentifier, const IndexPath&) {
    if (auto cell = dequeueReusableCell(reuseIdentifier)) return cell;
    std::fprintf(stderr, "[sdk.ui] no cell registered for reuse identifier \"%s\"; using a plain cell\n",
                 reuseIdentifier.c_str());
    return cells_.countMade(std::make_shared<TableViewCell>(TableViewCell::Style::defaultStyle, reuseIdentifier));
}

std::shared_ptr<TableViewHeaderFooterView> TableView::dequeueReusableHeaderFooterView(const std::string& reuseIdentifier) {
    // Views that layoutCells() has just put back are taken first, then a registered factory is
    // tried. A reused view is prepared before it is handed out, as it still shows its previous
    // section.
    if (auto v = headerFooters_.takeWaiting(reuseIdentifier)) {
        v->prepareForReuse();
        return v;
    }
    return headerFooters_.makeRegistered(reuseIdentifier, reuseIdentifier);
}

// MARK: Model

void TableView::reloadModel() {
    // rows_ holds one row count per section and is the snapshot against which the update methods
    // check the data source. Without a data source it stays empty, so the table shows no rows.
    rows_.clear();
    auto ds = dataSource_.lock();
    if (!ds) return;
    rows_ = lists::sectionCounts(ds->numberOfSections(*this), [&](int s) { return ds->numberOfRowsInSection(*this, s); });
}

void TableView::ensureLoaded() {
    // During a layout the data source or delegate may query the table; the inLayout_ test lets
    // them read the current state instead of starting a reload inside the layout.
    if (dirty_ && !inLayout_) reloadData();
}

bool TableView::validIndexPath(const IndexPath& p) const { return lists::contains(rows_, p); }

int TableView::numberOfSections() {
    ensureLoaded();
    return static_cast<int>(rows_.size());
}

int TableView::numberOfRows(int section) {
    ensureLoaded();
    return lists::countIn(rows_, section);
}

void TableView::reloadData() {
    if (inLayout_) return;
    // Holds the table alive while delegate and data source callbacks run, in case one drops the
    // last outside reference. This requires the table itself to be owned by a shared_ptr.
    auto keep = shared_from_this();
    // Iterates over a copy, because enqueue() erases from visible_. All cells go back to the pool
    // before layoutCells() asks for new ones, so they can be reused at once.
    auto visible = visible_;
    for (const auto& [p, cell] : visible) enqueue(p);
    selected_.clear();
    measuredHeights_.clear();
    reloadModel();
    loaded_ = true;
    dirty_ = false;
    layoutCells();
}

void TableView::reloadRows(const std::vector<IndexPath>& rows, RowAnimation) {
    if (dirty_) return reloadData();
    auto before = rows_;
    reloadModel();
    // A row reload may change contents but not counts. If any section's count differs, the given
    // index paths no longer say which rows moved, so everything is reloaded.
    if (before != rows_) {
        std::fprintf(stderr, "[sdk.ui] row counts changed in a row reload; reloading the table\n");
        return reloadData();
    }
    for (const auto& p : rows) {
        // Forgetting the measured height lets the new content be measured afresh, and taking the
        // cell off screen makes layoutCells() ask the data source for it again. Selection is kept.
        measuredHeights_.erase(p);
        if (visible_.count(p)) enqueue(p);
    }
    layoutCells();
}

void TableView::reloadSections(const std::vector<int>& sections, RowAnimation) {
    if (dirty_) return reloadData();
    auto before = rows_;
    reloadModel();
    // Row counts inside a section may change here, but the number of sections may not, since cells
    // and selection are keyed by section index.
    if (before.size() != rows_.size()) {
        std::fprintf(stderr, "[sdk.ui] section count changed in a section reload; reloading the table\n");
        return reloadData();
    }
    std::set<int> which(sections.begin(), sections.end());
    auto visible = visible_;
    for (const auto& [p, cell] : visible) {
        if (which.count(p.section)) enqueue(p);
    }
    // Selected rows survive if they still exist: when a reloaded section shrinks from 5 rows to 3,
    // a selected row 2 stays and row 4 is dropped. The erase returns the next iterator, so the
    // loop advances only in the other branch.
    for (auto it = selected_.begin(); it != selected_.end();) {
        if (which.count(it->section) && !validIndexPath(*it)) it = selected_.erase(it);
        else ++it;
    }
    layoutCells();
}

// Moves cells and selection to their new index paths without asking the data source for the cells
// again. A path missing from the mapping stays where it is; one mapped to nullopt is gone. Callers
// run reloadModel() before and layoutCells() after, which places the moved cells.
void TableView::applyRowMapping(const std::map<IndexPath, std::optional<IndexPath>>& mapping) {
    std::map<IndexPath, std::shared_ptr<TableViewCell>> moved;
    for (const auto& [p, cell] : visible_) {
        auto it = mapping.find(p);
        std::optional<IndexPath> to = it == mapping.end() ? std::optional<IndexPath>(p) : it->second;
        if (to) {
            moved[*to] = cell;
        } else {
            cell->removeFromSuperview();
            // The delegate gets the old path, the one under which the cell was displayed. This
            // repeats the steps of enqueue(), which cannot be called here because it would erase
            // from visible_ during the loop.
            if (auto d = delegate_.lock()) d->didEndDisplayingCell(*this, cell, p);
            if (!cell->reuseIdentifier().empty()) cells_.putBack(cell);
        }
    }
    visible_ = std::move(moved);
    std::set<IndexPath> sel;
    for (const auto& p : selected_) {
        auto it = mapping.find(p);
        std::optional<IndexPath> to = it == mapping.end() ? std::optional<IndexPath>(p) : it->second;
        if (to) sel.insert(*to);
    }
    selected_ = std::move(sel);
}

namespace {
// For each section, where each old row goes when `changed` rows are inserted (insert) or removed.
std::map<IndexPath, std::optional<IndexPath>> rowMapping(const std::vector<int>& oldRows,
                                                         const std::vector<IndexPath>& changed, bool insert) {
    std::map<IndexPath, std::optional<IndexPath>> mapping;
    for (int s = 0; s < static_cast<int>(oldRows.size()); ++s) {
        std::set<int> marks;
        for (const auto& p : changed) {
            if (p.section == s) marks.insert(p.row);
        }
        // Untouched sections add no entries; applyRowMapping() reads that as every row staying in
        // place.
        if (marks.empty()) continue;
        if (insert) {
            // Inserted indexes count in the new numbering, so old rows fill the slots left free.
            // With 3 old rows and an insertion at 1, rows 0, 1, 2 go to 0, 2, 3.
            int next = 0;
            for (int r = 0; r < oldRows[static_cast<std::size_t>(s)]; ++r) {
                while (marks.count(next)) ++next;
                mapping[IndexPath{s, r}] = IndexPath{s, next++};
            }
        } else {
            // Removed indexes count in the old numbering, and each survivor moves up by the
            // removals before it. Deleting row 1 of 4 sends 0, 2, 3 to 0, 1, 2.
            int removedBefore = 0;
            for (int r = 0; r < oldRows[static_cast<std::size_t>(s)]; ++r) {
                if (marks.count(r)) {
                    mapping[IndexPath{s, r}] = std::nullopt;
                    ++removedBefore;
                } else {
                    mapping[IndexPath{s, r}] = IndexPath{s, r - removedBefore};
                }
            }
        }
    }
    return mapping;
}
}  // namespace

void TableView::insertRows(const std::vector<IndexPath>& rows, RowAnimation) {
    if (dirty_) return reloadData();
    auto before = rows_;
    reloadModel();
    bool valid = before.size() == rows_.size();
    for (std::size_t s = 0; valid && s < rows_.size(); ++s) {
        // A set, so a path given twice counts once. With 3 rows before and insertions at 1 and 4,
        // the data source must now report 5, and both indexes must lie below 5.
        std::set<int> added;
        for (const auto& p : rows) {
            if (p.section == static_cast<int>(s)) added.insert(p.row);
        }
        valid = rows_[s] == before[s] + static_cast<int>(added.size()) &&
                std::all_of(added.begin(), added.end(), [&](int r) { return r >= 0 && r < rows_[s]; });
    }
    // The loop above looks only at sections that exist, so a path with any other section is caught
    // here.
    for (const auto& p : rows) valid = valid && p.section >= 0 && p.section < static_cast<int>(rows_.size());
    if (!valid) {
        std::fprintf(stderr, "[sdk.ui] invalid row insertion: the data source's counts disagree; reloading\n");
        return reloadData();
    }
    applyRowMapping(rowMapping(before, rows, true));
    layoutCells();
}

void TableView::deleteRows(const std::vector<IndexPath>& rows, RowAnimation) {
    if (dirty_) return reloadData();
    auto before = rows_;
    reloadModel();
    bool valid = before.size() == rows_.size();
    for (std::size_t s = 0; valid && s < rows_.size(); ++s) {
        std::set<int> removed;
        for (const auto& p : rows) {
            if (p.section == static_cast<int>(s)) removed.insert(p.row);
        }
        // Deleted indexes are checked against the old count, since they name rows as they were
        // before the update. The data source must already have dropped them when this is called.
        valid = rows_[s] == before[s] - static_cast<int>(removed.size()) &&
                std::all_of(removed.begin(), removed.end(), [&](int r) { return r >= 0 && r < before[s]; });
    }
    if (!valid) {
        std::fprintf(stderr, "[sdk.ui] invalid row deletion: the data source's counts disagree; reloading\n");
        return reloadData();
    }
    applyRowMapping(rowMapping(before, rows, false));
    layoutCells();
}

void TableView::insertSections(const std::vector<int>& sections, RowAnimation) {
    if (dirty_) return reloadData();
    auto before = rows_;
    reloadModel();
    std::set<int> added(sections.begin(), sections.end());
    if (rows_.size() != before.size() + added.size()) {
        std::fprintf(stderr, "[sdk.ui] invalid section insertion; reloading\n");
        return reloadData();
    }
    std::map<IndexPath, std::optional<IndexPath>> mapping;
    // Old sections fill the indexes that were not inserted: with 2 old sections and an insertion
    // at 0, sections 0 and 1 become 1 and 2. Row numbers do not change.
    int next = 0;
    for (int s = 0; s < static_cast<int>(before.size()); ++s) {
        while (added.count(next)) ++next;
        for (int r = 0; r < before[static_cast<std::size_t>(s)]; ++r) mapping[IndexPath{s, r}] = IndexPath{next, r};
        ++next;
    }
    applyRowMapping(mapping);
    layoutCells();
}

void TableView::deleteSections(const std::vector<int>& sections, RowAnimation) {
    if (dirty_) return reloadData();
    auto before = rows_;
    reloadModel();
    std::set<int> removed(sections.begin(), sections.end());
    if (rows_.size() + removed.size() != before.size()) {
        std::fprintf(stderr, "[sdk.ui] invalid section deletion; reloading\n");
        return reloadData();
    }
    std::map<IndexPath, std::optional<IndexPath>> mapping;
    // Counts the deleted sections passed so far: deleting section 1 of 3 leaves 0 alone, drops the
    // rows of 1 and moves 2 to 1.
    int shift = 0;
    for (int s = 0; s < static_cast<int>(before.size()); ++s) {
        bool gone = removed.count(s) > 0;
        for (int r = 0; r < before[static_cast<std::size_t>(s)]; ++r) {
            mapping[IndexPath{s, r}] = gone ? std::nullopt : std::optional<IndexPath>(IndexPath{s - shift, r});
        }
        if (gone) ++shift;
    }
    applyRowMapping(mapping);
    layoutCells();
}

void TableView::performBatchUpdates(const std::function<void()>& updates, std::function<void(bool)> completion) {
    lists::performBatchUpdates(updates, std::move(completion));
}

// MARK: Layout

double TableView::heightOfRow(const IndexPath& p) {
    bool automatic = rowHeight < 0;
    if (auto d = delegate_.lock()) {
        double h = d->heightForRowAt(*this, p);
        if (h >= 0) return h;
        if (h == automaticDimension) automatic = true;
    }
    if (!automatic) return rowHeight;
    auto it = measuredHeights_.find(p);
    if (it != measuredHeights_.end()) return it->second;
    return estimatedRowHeight > 0 ? estimatedRowHeight : 44;
}

// Takes a cell off screen and pools it if it has a reuse identifier; otherwise it is just let go.
// The argument must not refer to a key inside visible_: that entry is erased before the path is
// passed to the delegate. Callers therefore loop over a copy.
void TableView::enqueue(const IndexPath& at) {
    auto it = visible_.find(at);
    if (it == visible_.end()) return;
    auto cell = it->second;
    visible_.erase(it);
    cell->removeFromSuperview();
    if (auto d = delegate_.lock()) d->didEndDisplayingCell(*this, cell, at);
    if (!cell->reuseIdentifier().empty()) cells_.putBack(cell);
}

// Adds up every height before the row, in the same order as layoutCells(), so the two must be
// changed together. In a plain table with no headers or insets and 44-point rows, row 3 starts at
// 132. An invalid path gives an empty rect.
Rect TableView::rectForRow(const IndexPath& indexPath) {
    ensureLoaded();
    if (!validIndexPath(indexPath)) return Rect{};
    double width = bounds().width();
    double y = adjustedContentInset().top + (header_ ? header_->frame().height() : 0);
    for (int s = 0; s <= indexPath.section; ++s) {
        y += heightOfHeader(s);
        int rows = rows_[static_cast<std::size_t>(s)];
        for (int r = 0; r < rows; ++r) {
            double h = heightOfRow(IndexPath{s, r});
            if (s == indexPath.section && r == indexPath.row) return Rect{0, y, width, h};
            y += h;
        }
        y += heightOfFooter(s);
    }
    return Rect{};
}

double TableView::heightOfHeader(int section) {
    auto d = delegate_.lock();
    if (d) {
        double h = d->heightForHeaderInSection(*this, section);
        if (h >= 0) return h;
    }
    auto ds = dataSource_.lock();
    // A section view counts as present only once it is in headers_, so layoutCells() must store it
    // there before asking for the height.
    bool has = (ds && ds->titleForHeaderInSection(*this, section)) || headers_.count(section);
    return has || style_ != Style::plain ? sectionHeaderHeight : 0;
}

double TableView::heightOfFooter(int section) {
    auto d = delegate_.lock();
    if (d) {
        double h = d->heightForFooterInSection(*this, section);
        if (h >= 0) return h;
    }
    auto ds = dataSource_.lock();
    bool has = (ds && ds->titleForFooterInSection(*this, section)) || footers_.count(section);
    return has || style_ != Style::plain ? sectionFooterHeight : 0;
}

namespace zv_table_view {
namespace {
// The cells a table measured during one layout (with the layouts it runs again for new heights),
// each with the width it was measured at.
struct Measured {
    const TableViewCell* cell = nullptr;
    double width = 0;
    bool operator==(const Measured&) const = default;
};
// Keyed by table address, so the entry is erased when the outermost layout ends; a later table at
// the same address must not inherit it. The cell pointers are only compared.
std::map<const TableView*, std::map<IndexPath, Measured>> measuredInThisLayout;
}  // namespace
}  // namespace zv_table_view

void TableView::layoutCells() {
    if (inLayout_) return;
    // Guards against re-entry: setContentSize() below can move the offset, and
    // didChangeContentOffset() then calls back into this method, which returns at once.
    inLayout_ = true;
    auto keep = shared_from_this();
    auto ds = dataSource_.lock();
    auto d = delegate_.lock();
    double width = bounds().width();
    double top = contentOffset().y;
    double viewport = bounds().height();
    // The background view stands still behind the rows: it covers what the table shows.
    if (background_) background_->setFrame(bounds());

    // Section headers and footers are rebuilt for every section.
    for (auto* views : {&headers_, &footers_}) {
        for (auto& [s, v] : *views) {
            v->removeFromSuperview();
            if (auto hf = std::dynamic_pointer_cast<TableViewHeaderFooterView>(v); hf && !hf->reuseIdentifier().empty()) {
                headerFooters_.putBack(hf->reuseIdentifier(), hf);
            }
        }
        views->clear();
    }

    struct Placed {
        IndexPath path;
        Rect rect;
    };
    std::vector<Placed> wanted;
    const EdgeInsets adjusted = adjustedContentInset();
    double y = adjusted.top + (header_ ? header_->frame().height() : 0);
    if (header_) {
        const Rect placed = header_->frame();
        header_->setFrame(header_->translatesAutoresizingMaskIntoConstraints
                              ? Rect{0, adjusted.top, width, placed.height()}
                              : Rect{placed.x(), adjusted.top, placed.width(), placed.height()});
    }
    std::vector<std::pair<int, Rect>> headerRects, footerRects;
    for (int s = 0; s < static_cast<int>(rows_.size()); ++s) {
        std::shared_ptr<View> hv = d ? d->viewForHeaderInSection(*this, s) : nullptr;
        if (!hv && ds) {
            if (auto title = ds->titleForHeaderInSection(*this, s)) {
                auto h = std::make_shared<TableViewHeaderFooterView>();
                h->textLabel()->setText(*title);
                hv = h;
            }
        }
        // Stored first, because heightOfHeader() looks in headers_ to decide whether a plain table
        // gives this section any height.
        if (hv) headers_[s] = hv;
        double hh = heightOfHeader(s);
        if (hv) headerRects.emplace_back(s, Rect{0, y, width, hh});
        y += hh;
        for (int r = 0; r < rows_[static_cast<std::size_t>(s)]; ++r) {
            double h = heightOfRow(IndexPath{s, r});
            wanted.push_back(Placed{IndexPath{s, r}, Rect{0, y, width, h}});
            y += h;
        }
        std::shared_ptr<View> fv = d ? d->viewForFooterInSection(*this, s) : nullptr;
        if (!fv && ds) {
            if (auto title = ds->titleForFooterInSection(*this, s)) {
                auto f = std::make_shared<TableViewHeaderFooterView>();
                f->textLabel()->setText(*title);
                fv = f;
            }
        }
        if (fv) footers_[s] = fv;
        double fh = heightOfFooter(s);
        if (fv) footerRects.emplace_back(s, Rect{0, y, width, fh});
        y += fh;
    }
    if (footer_) {
        footer_->setFrame(Rect{0, y, width, footer_->frame().height()});
        y += footer_->frame().height();
    }
    setContentSize(Size{width, y + adjusted.bottom});
    // Rows that shrank under the offset brought it back within them: the rows on screen are
    // those at the offset now.
    top = contentOffset().y;

    // The rows on screen: from the offset on, within the viewport when the table has a height,
    // and never more than the visible-cell limit.
    std::vector<Placed> onScreen;
    // Rows come in rising y order, so the loop can stop at the first one below the viewport. With
    // offset 100, viewport 200 and 44-point rows, rows 0 and 1 end by 88 and are skipped, row 2
    // (88 to 132) is the first kept, and row 7 at 308 ends the loop.
    for (const auto& p : wanted) {
        if (onScreen.size() >= visibleCellLimit) break;
        if (p.rect.maxY() <= top && p.rect.height() > 0) continue;
        if (p.rect.height() == 0 && p.rect.minY() < top) continue;
        if (viewport > 0 && p.rect.minY() >= top + viewport) break;
        onScreen.push_back(p);
    }
    std::set<IndexPath> keepSet;
    for (const auto& p : onScreen) keepSet.insert(p.path);
    auto current = visible_;
    // Rows that left the screen are pooled before new ones are requested, so scrolling can reuse
    // their cells. The copy is needed because enqueue() edits visible_.
    for (const auto& [p, cell] : current) {
        if (!keepSet.count(p)) enqueue(p);
    }
    std::set<IndexPath> freshPaths;
    for (const auto& p : onScreen) {
        auto [cell, fresh] = lists::onScreen(
            visible_, p.path, [&] { return ds ? ds->cellForRowAt(*this, p.path) : nullptr; }, "row");
        cell->setFrame(p.rect);
        if (cell->superview().get() != this) addSubview(cell);
        // selected_ is the source of truth; setting the flag on each pass also clears what a
        // reused cell kept from its former row.
        cell->setSelected(selected_.count(p.path) > 0);
        if (fresh) freshPaths.insert(p.path);
        // Called after frame and selection are set, so the delegate can override how the cell
        // looks, and only for cells new on screen in this pass.
        if (fresh && d) d->willDisplayCell(*this, cell, p.path);
    }
    // Keep the subviews in reading order: table header, then per section header, rows, footer.
    if (header_) bringSubviewToFront(header_);
    // Bringing each view to the front in turn leaves them in exactly that order. visible_ is
    // sorted by index path, so the rows of a section follow one another.
    for (int s = 0; s < static_cast<int>(rows_.size()); ++s) {
        for (const auto& [hs, rect] : headerRects) {
            if (hs == s) {
                headers_[s]->setFrame(rect);
                addSubview(headers_[s]);
            }
        }
        for (const auto& [p, cell] : visible_) {
            if (p.section == s) bringSubviewToFront(cell);
        }
        for (const auto& [fs, rect] : footerRects) {
            if (fs == s) {
                footers_[s]->setFrame(rect);
                addSubview(footers_[s]);
            }
        }
    }
    if (footer_) bringSubviewToFront(footer_);
    // Rows of automatic height take the height their cell's constraints give it at the table's
    // width; the rows are placed again when one differs from what was assumed. While they are
    // placed again, a cell already measured at this width in this layout is not measured again:
    // nothing outside the table has touched it since.
    bool remeasure = false;
    // Measuring a cell may lay out another table inside it and add an entry to the map; std::map
    // keeps this reference valid when that happens.
    auto& measured = zv_table_view::measuredInThisLayout[this];
    if (remeasureDepth_ == 0) measured.clear();
    {
        for (const auto& [p, cell] : visible_) {
            const double given = d ? d->heightForRowAt(*this, p) : TableViewDelegate::tablesOwnRowHeight;
            // Makes the same choice as heightOfRow(): only rows whose height is automatic there
            // are measured here.
            if (given >= 0) continue;
            if (given != automaticDimension && rowHeight >= 0) continue;
            const zv_table_view::Measured now{cell.get(), width};
            // A fresh cell is always measured: the pool may return the same object for the same
            // path with new content, which the pointer and width alone would not reveal.
            if (remeasureDepth_ > 0 && !freshPaths.count(p)) {
                auto seen = measured.find(p);
                if (seen != measured.end() && seen->second == now) continue;
            }
            measured[p] = now;
            double h = std::ceil(cell->systemLayoutSizeFitting(Size{width, 0}).height);
            if (h <= 0) continue;
            auto it = measuredHeights_.find(p);
            // Heights are rounded up to whole points, so 60.2 becomes 61. A first measurement
            // always triggers another pass; after that, differences of half a point or less are
            // ignored so that layout settles.
            if (it == measuredHeights_.end() || std::fabs(it->second - h) > 0.5) {
                measuredHeights_[p] = h;
                remeasure = true;
            }
        }
    }
    // Must be cleared before the nested call, which would otherwise return at its first line.
    inLayout_ = false;
    // At most three further passes follow the first, so heights that keep changing cannot loop
    // forever. Later passes can bring in new rows when measured ones turn out shorter than
    // estimated.
    if (remeasure && remeasureDepth_ < 3) {
        ++remeasureDepth_;
        layoutCells();
        --remeasureDepth_;
    }
    if (remeasureDepth_ == 0) zv_table_view::measuredInThisLayout.erase(this);
}

void TableView::layoutSubviews() {
    if (dirty_) reloadData();
    else if (loaded_) layoutCells();
}

void TableView::willBeDescribed() { ensureLoaded(); }

void TableView::didChangeContentOffset() {
    // Scrolling swaps rows in and out right here. A stale table waits for its reload, since its
    // counts may no longer match the data source.
    if (loaded_ && !dirty_) layoutCells();
}

// MARK: Queries

std::vector<std::shared_ptr<TableViewCell>> TableView::visibleCells() {
    ensureLoaded();
    return lists::cells(visible_);
}

std::vector<IndexPath> TableView::indexPathsForVisibleRows() {
    ensureLoaded();
    return lists::keys(visible_);
}

std::shared_ptr<TableViewCell> TableView::cellForRow(const IndexPath& indexPath) {
    ensureLoaded();
    return lists::cell(visible_, indexPath);
}

// Finds only cells now on screen; one that has been pooled has no index path.
std::optional<IndexPath> TableView::indexPathForCell(const TableViewCell& cell) { return lists::key(visible_, cell); }

// Section views are built for every section, not just those on screen, so null means that the
// section has none.
std::shared_ptr<View> TableView::headerView(int section) {
    ensureLoaded();
    auto it = headers_.find(section);
    return it == headers_.end() ? nullptr : it->second;
}

std::shared_ptr<View> TableView::footerView(int section) {
    ensureLoaded();
    auto it = footers_.find(section);
    return it == footers_.end() ? nullptr : it->second;
}

void TableView::scrollToRow(const IndexPath& indexPath, ScrollPosition position, bool animated) {
    ensureLoaded();
    if (!validIndexPath(indexPath)) {
        std::fprintf(stderr, "[sdk.ui] scroll to a row that does not exist (%d, %d) ignored\n", indexPath.section,
                     indexPath.row);
        return;
    }
    // Computed from heights, so the row need not be on screen. Rows not yet measured count with
    // their estimate, so the target can shift once they are laid out.
    Rect r = rectForRow(indexPath);
    double viewport = bounds().height();
    double y = contentOffset().y;
    switch (position) {
        case ScrollPosition::top: y = r.minY(); break;
        case ScrollPosition::middle: y = r.midY() - viewport / 2; break;
        case ScrollPosition::bottom: y = r.maxY() - viewport; break;
        case ScrollPosition::none:
            // With none, a row that already has a cell leaves the offset alone; any other is
            // brought to the top.
            if (!visible_.count(indexPath)) y = r.minY();
            break;
    }
    // Keeps the last rows at the bottom edge: with 20 rows of 44 points and a viewport of 400 the
    // limit is 880 - 400 = 480, so scrolling row 15 to the top asks for 660 and gets 480. The
    // lower bound is applied last and therefore wins for short content.
    double maxY = std::max(0.0, contentSize().height - viewport);
    if (viewport > 0) y = std::min(y, maxY);
    y = std::max(y, -contentInset.top);
    setContentOffset(Point{contentOffset().x, y}, animated);
}

// MARK: Selection

void TableView::selectRow(const std::optional<IndexPath>& indexPath, bool animated, ScrollPosition position) {
    ensureLoaded();
    if (!indexPath) {
        for (const auto& p : selected_) {
            if (auto c = cellForRow(p)) c->setSelected(false, animated);
        }
        selected_.clear();
        return;
    }
    if (!validIndexPath(*indexPath)) return;
    if (!allowsMultipleSelection) {
        for (const auto& p : selected_) {
            if (auto c = cellForRow(p)) c->setSelected(false, animated);
        }
        selected_.clear();
    }
    // Recorded before scrolling, so a layout caused by the scroll already marks the new cell as
    // selected. The cell is looked up afterwards, when it may have come on screen.
    selected_.insert(*indexPath);
    if (position != ScrollPosition::none) scrollToRow(*indexPath, position, animated);
    if (auto c = cellForRow(*indexPath)) c->setSelected(true, animated);
}

void TableView::deselectRow(const IndexPath& indexPath, bool animated) {
    selected_.erase(indexPath);
    if (auto c = cellForRow(indexPath)) c->setSelected(false, animated);
}

std::optional<IndexPath> TableView::indexPathForSelectedRow() const {
    if (selected_.empty()) return std::nullopt;
    // The set is ordered, so with several rows selected this is the first in table order, not the
    // latest chosen.
    return *selected_.begin();
}

std::vector<IndexPath> TableView::indexPathsForSelectedRows() const {
    return std::vector<IndexPath>(selected_.begin(), selected_.end());
}

// Runs a user's tap through the delegate: it may refuse the highlight, then refuse or redirect the
// selection, and old rows are deselected before the new one is reported. Returns false when the
// tap selects nothing because it was refused or invalid.
bool TableView::userSelectRow(const IndexPath& indexPath) {
    ensureLoaded();
    if (!allowsSelection || !isUserInteractionEnabled || !validIndexPath(indexPath)) return false;
    auto keep = shared_from_this();
    auto d = delegate_.lock();
    if (d && !d->shouldHighlightRowAt(*this, indexPath)) return false;
    std::optional<IndexPath> target = indexPath;
    if (d) target = d->willSelectRowAt(*this, indexPath);
    // The delegate may name another row, so its answer is checked again before use.
    if (!target || !validIndexPath(*target)) return false;
    // With multiple selection, tapping a selected row turns it off. The tap counts as handled even
    // if the delegate keeps the row selected.
    if (allowsMultipleSelection && selected_.count(*target)) {
        auto which = d ? d->willDeselectRowAt(*this, *target) : target;
        if (which && selected_.count(*which)) {
            deselectRow(*which, true);
            if (d) d->didDeselectRowAt(*this, *which);
        }
        return true;
    }
    if (!allowsMultipleSelection) {
        // Copied because deselectRow() erases from selected_, and delegate callbacks may change it
        // too. The tapped row itself is skipped, so tapping it again reports a selection without a
        // deselection first.
        auto previous = selected_;
        for (const auto& p : previous) {
            if (p == *target) continue;
            auto which = d ? d->willDeselectRowAt(*this, p) : std::optional<IndexPath>(p);
            if (!which) continue;
            deselectRow(*which, false);
            if (d) d->didDeselectRowAt(*this, *which);
        }
    }
    selected_.insert(*target);
    if (auto c = cellForRow(*target)) c->setSelected(true, true);
    if (d) d->didSelectRowAt(*this, *target);
    return true;
}

}  // namespace sdk
