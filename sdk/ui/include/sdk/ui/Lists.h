// Lists.h — table and collection views: data sources, delegates, cell reuse and layouts.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <sdk/foundation/IndexPath.h>
#include <sdk/ui/Containers.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/Label.h>

namespace sdk {

// Recycling lists: a table and a collection view ask a data source for cells, and the data source
// gets them back from the list's own dequeue methods. Behind those stands a queue that hands out a
// cell waiting under the same reuse identifier, and turns to the registered factory only when none
// waits, so registration has to come before the first dequeue that needs a new cell. The table
// derives its geometry from row, header and footer heights, while the collection view leaves
// frames to a separate layout object that computes them in prepare() and is queried afterwards.
// Both lists own their cells but hold data source and delegate weakly, so somebody else must keep
// those two alive.
class TableView;
class CollectionView;

namespace lists {

// Views waiting for reuse, by key, and the factories registered to make new ones.
template <class V>
class ReuseQueue {
public:
    using Factory = std::function<std::shared_ptr<V>(const std::string& reuseIdentifier)>;

    // Registering again under a key replaces the factory for later cells only: views already
    // waiting under that key stay in the queue and are still handed out.
    void registerFactory(const std::string& key, Factory factory) { factories_[key] = std::move(factory); }
    // The view that waited last under the key, or nullptr.
    std::shared_ptr<V> takeWaiting(const std::string& key) {
        // Indexing creates an empty list for a key not seen before, which is why this method
        // cannot be const. An unknown key therefore ends up in the same branch as one whose views
        // are all in use.
        auto& waiting = waiting_[key];
        if (waiting.empty()) return nullptr;
        // The pointer is copied before pop_back() destroys the queue's own, so the view stays
        // alive on its way to the caller. The order is last in, first out: after A and then B are
        // put back, B comes out first and A second.
        auto view = waiting.back();
        waiting.pop_back();
        return view;
    }
    // A new view from the key's factory, or nullptr when none is registered or it made none.
    std::shared_ptr<V> makeRegistered(const std::string& key, const std::string& reuseIdentifier) const {
        // Looks up with find() instead of indexing, which keeps the method const and avoids
        // storing an empty factory for an unknown key. A registered factory has to be callable, as
        // calling an empty std::function throws std::bad_function_call.
        auto it = factories_.find(key);
        return it == factories_.end() ? nullptr : it->second(reuseIdentifier);
    }
    // Stores the pointer as given, without looking for null or for a view already waiting. A
    // caller must put a view back once per use: put back twice, the same view would be handed out
    // for two places.
    void putBack(const std::string& key, std::shared_ptr<V> view) { waiting_[key].push_back(std::move(view)); }

private:
    std::map<std::string, Factory> factories_;
    // The queue shares ownership of the waiting views and sets no limit on their number, so they
    // live until they are taken or the queue itself goes.
    std::map<std::string, std::vector<std::shared_ptr<V>>> waiting_;
};

// The cells of a list: a cell handed out again is unselected, unhighlighted and prepared for
// reuse; counts the cells made and the cells handed out again.
template <class Cell>
class CellReuse : public ReuseQueue<Cell> {
public:
    // A cell that left the screen under the identifier, else a new one from the registration;
    // nullptr when neither gives one.
    std::shared_ptr<Cell> dequeue(const std::string& reuseIdentifier) {
        // The this-> is required: the base class depends on the template parameter, so the
        // compiler would not look for an unqualified takeWaiting there.
        if (auto cell = this->takeWaiting(reuseIdentifier)) {
            // This is a private field of the cell, reachable because the cell classes name
            // CellReuse as a friend. A cell type that does not derive from one of them needs the
            // same friendship and the same field names.
            ++cell->reuseCount_;
            ++reused_;
            // Both setters are virtual and run before prepareForReuse(), so an override of
            // prepareForReuse() already finds the cell unhighlighted and unselected, and whatever
            // it sets is what the data source receives.
            cell->setHighlighted(false);
            cell->setSelected(false);
            cell->prepareForReuse();
            return cell;
        }
        // The identifier is passed twice because it is both the key the factory is filed under and
        // the argument the factory gets. ReuseQueue keeps the two apart for users whose key holds
        // more than the identifier.
        auto cell = this->makeRegistered(reuseIdentifier, reuseIdentifier);
        // Leaves before the counter moves, so an identifier without a factory, or a factory that
        // returned nullptr, does not count as a cell made.
        if (!cell) return nullptr;
        // A factory may ignore the identifier it was given. Without this the cell would later be
        // filed under its empty identifier, and a dequeue for the registered one would not find
        // it. An identifier the factory did set is kept, even when it differs, and then decides
        // where the cell waits.
        if (cell->reuseIdentifier_.empty()) cell->reuseIdentifier_ = reuseIdentifier;
        ++created_;
        return cell;
    }
    // A plain cell made in place of a registered one counts as made too.
    std::shared_ptr<Cell> countMade(std::shared_ptr<Cell> cell) {
        // Counts without checking the pointer, so it is to be called with a cell that really was
        // made, once for each.
        ++created_;
        return cell;
    }
    // Files the cell under its own identifier, so callers need not remember which one it was
    // dequeued with. The cell must not be null. Its state is left alone here: the reset happens
    // when it is dequeued again.
    void putBack(std::shared_ptr<Cell> cell) {
        // The key is read in a statement of its own because the next line moves the pointer away.
        // In a single call the order in which the arguments are evaluated is not fixed, and the
        // cell could be gone before its identifier was read.
        auto key = cell->reuseIdentifier();
        // The base is named in full because the one-argument putBack above hides the two-argument
        // one.
        ReuseQueue<Cell>::putBack(key, std::move(cell));
    }
    int created() const { return created_; }
    int reused() const { return reused_; }

private:
    // Together the two counters give the number of successful dequeues plus the plain cells
    // reported through countMade(). Three cells made, of which two come back and are dequeued
    // again, leave created at 3 and reused at 2.
    int created_ = 0;
    int reused_ = 0;
};

}  // namespace lists

// MARK: Table view

class TableViewCell : public View {
public:
    enum class Style { defaultStyle, value1, value2, subtitle };
    enum class AccessoryType { none, disclosureIndicator, detailDisclosureButton, checkmark, detailButton };
    enum class SelectionStyle { none, blue, gray, defaultStyle };

    explicit TableViewCell(Style style = Style::defaultStyle, std::string reuseIdentifier = {});

    // Refers to the string inside the cell, so it is valid only as long as the cell lives; copy it
    // to keep it longer.
    const std::string& reuseIdentifier() const { return reuseIdentifier_; }
    Style style() const { return style_; }
    std::shared_ptr<View> contentView();
    // Created on first use inside the content view.
    std::shared_ptr<Label> textLabel();
    std::shared_ptr<Label> detailTextLabel();
    std::shared_ptr<ImageView> imageView();
    // A plain field: assigning it runs no code, unlike setAccessoryView(), so the assignment by
    // itself does not ask for a new layout.
    AccessoryType accessoryType = AccessoryType::none;
    // A view in the accessory's place, at the trailing edge; setting another one (or none) takes
    // the previous one out of the cell.
    const std::shared_ptr<View>& accessoryView() const { return accessoryView_; }
    void setAccessoryView(std::shared_ptr<View> view);
    SelectionStyle selectionStyle = SelectionStyle::defaultStyle;
    EdgeInsets separatorInset;
    bool isSelected() const { return selected_; }
    // Also runs with false each time the cell is dequeued again, whether or not it was selected,
    // so an override must cope with being told a state it already has. The default for animated
    // belongs to this declaration: a call through a subclass type uses the default that subclass
    // declares.
    virtual void setSelected(bool selected, bool animated = false);
    bool isHighlighted() const { return highlighted_; }
    virtual void setHighlighted(bool highlighted, bool animated = false);
    // Called when the table hands the cell out again; reset per-row state here.
    virtual void prepareForReuse() {}
    // Times the cell was handed out again (tests read it).
    int reuseCount() const { return reuseCount_; }

    std::vector<std::string> describedStates() const override;
    void layoutSubviews() override;

private:
    friend class TableView;
    // Befriends every instance of the CellReuse template, which needs access to the identifier and
    // the reuse count below.
    template <class>
    friend class lists::CellReuse;
    Style style_;
    // Given at construction, or filled in by CellReuse when the factory left it empty. It is the
    // key the cell waits under, so changing it while the cell is in use would move the cell to
    // another queue.
    std::string reuseIdentifier_;
    std::shared_ptr<View> accessoryView_;
    std::shared_ptr<View> content_;
    std::shared_ptr<Label> text_;
    std::shared_ptr<Label> detail_;
    std::shared_ptr<ImageView> image_;
    bool selected_ = false;
    bool highlighted_ = false;
    // Stays 0 for a cell that has only been made; CellReuse adds one each time it hands the cell
    // out again, before prepareForReuse() runs.
    int reuseCount_ = 0;
};

class TableViewHeaderFooterView : public View {
public:
    explicit TableViewHeaderFooterView(std::string reuseIdentifier = {}) : reuseIdentifier_(std::move(reuseIdentifier)) {}
    const std::string& reuseIdentifier() const { return reuseIdentifier_; }
    std::shared_ptr<View> contentView();
    std::shared_ptr<Label> textLabel();
    // ReuseQueue does not call this by itself, unlike CellReuse with cells, so the code that takes
    // a waiting view has to.
    virtual void prepareForReuse() {}
    void layoutSubviews() override;

private:
    std::string reuseIdentifier_;
    std::shared_ptr<View> content_;
    std::shared_ptr<Label> text_;
};

// Only the row count and the cell must be supplied. The other methods have defaults: one section,
// no titles and no editing. The table keeps a weak reference, so the object needs another owner.
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual int numberOfSections(TableView&) { return 1; }
    virtual int numberOfRowsInSection(TableView&, int section) = 0;
    virtual std::shared_ptr<TableViewCell> cellForRowAt(TableView&, const IndexPath&) = 0;
    virtual std::optional<std::string> titleForHeaderInSection(TableView&, int) { return std::nullopt; }
    virtual std::optional<std::string> titleForFooterInSection(TableView&, int) { return std::nullopt; }
    virtual bool canEditRowAt(TableView&, const IndexPath&) { return false; }
    enum class EditingStyle { none, deleteStyle, insert };
    virtual void commitEditing(TableView&, EditingStyle, const IndexPath&) {}
};

// Extends the scroll view's delegate, so one object can receive both scrolling and row events.
// Every method has a default, and a subclass overrides just those it cares about.
class TableViewDelegate : public ScrollViewDelegate {
public:
    // A height below zero means "the table's own" (rowHeight, sectionHeaderHeight ...); a row's
    // height of TableView::automaticDimension (-1) asks for the height its cell's constraints give
    // it whatever the table's rowHeight, as the platform's does. Not answered: the table's own.
    static constexpr double tablesOwnRowHeight = -2;
    virtual double heightForRowAt(TableView&, const IndexPath&) { return tablesOwnRowHeight; }
    virtual std::shared_ptr<View> viewForHeaderInSection(TableView&, int) { return nullptr; }
    virtual double heightForHeaderInSection(TableView&, int) { return -1; }
    virtual std::shared_ptr<View> viewForFooterInSection(TableView&, int) { return nullptr; }
    virtual double heightForFooterInSection(TableView&, int) { return -1; }
    virtual void willDisplayCell(TableView&, const std::shared_ptr<TableViewCell>&, const IndexPath&) {}
    virtual void didEndDisplayingCell(TableView&, const std::shared_ptr<TableViewCell>&, const IndexPath&) {}
    virtual bool shouldHighlightRowAt(TableView&, const IndexPath&) { return true; }
    // The row to select instead, or nullopt to select none.
    virtual std::optional<IndexPath> willSelectRowAt(TableView&, const IndexPath& indexPath) { return indexPath; }
    virtual void didSelectRowAt(TableView&, const IndexPath&) {}
    virtual std::optional<IndexPath> willDeselectRowAt(TableView&, const IndexPath& indexPath) { return indexPath; }
    virtual void didDeselectRowAt(TableView&, const IndexPath&) {}
};

class TableView : public ScrollView {
public:
    enum class Style { plain, grouped, insetGrouped };
    enum class ScrollPosition { none, top, middle, bottom };
    enum class RowAnimation { fade, right, left, top, bottom, none, middle, automatic };
    enum class SeparatorStyle { none, singleLine };
    using CellFactory = std::function<std::shared_ptr<TableViewCell>(const std::string& reuseIdentifier)>;
    using HeaderFooterFactory = std::function<std::shared_ptr<TableViewHeaderFooterView>(const std::string&)>;

    static constexpr double automaticDimension = -1;
    // How many rows count as on screen in a headless run (from the scroll offset on).
    static inline std::size_t defaultVisibleCellLimit = 50;

    explicit TableView(Rect frame = {}, Style style = Style::plain);
    Style style() const { return style_; }

    void setDataSource(const std::shared_ptr<TableViewDataSource>& dataSource);
    void setDelegate(const std::shared_ptr<TableViewDelegate>& delegate);
    // Locks the weak reference: nullptr when no source was set or when its owner has released it.
    // The pointer returned keeps the source alive while the caller holds it, so take it once and
    // check it before a series of calls.
    std::shared_ptr<TableViewDataSource> dataSource() const { return dataSource_.lock(); }
    std::shared_ptr<TableViewDelegate> tableDelegate() const { return delegate_.lock(); }

    // These settings are plain fields. Assigning one neither marks the table dirty nor lays it
    // out, so a change made after the rows are on screen needs a reload or layout asked for
    // separately.
    double rowHeight = 44;
    double estimatedRowHeight = 44;
    double sectionHeaderHeight = 28;
    double sectionFooterHeight = 28;
    SeparatorStyle separatorStyle = SeparatorStyle::singleLine;
    std::optional<Color> separatorColor;
    EdgeInsets separatorInset{0, 15, 0, 0};
    bool allowsSelection = true;
    bool allowsMultipleSelection = false;
    bool isEditing = false;
    // Copied from the static default when the table is constructed: changing the default later
    // affects only tables made after that, while this field can be set for one table.
    std::size_t visibleCellLimit = defaultVisibleCellLimit;
    std::shared_ptr<View> tableHeaderView() const { return header_; }
    void setTableHeaderView(std::shared_ptr<View> view);
    std::shared_ptr<View> tableFooterView() const { return footer_; }
    void setTableFooterView(std::shared_ptr<View> view);
    std::shared_ptr<View> backgroundView() const { return background_; }
    void setBackgroundView(std::shared_ptr<View> view);

    // Registration by class (a factory) or by interface name (a registered nib).
    void registerCell(const std::string& reuseIdentifier, CellFactory factory);
    template <class Cell>
    void registerCell(const std::string& reuseIdentifier) {
        // The second argument selects the overload that takes a factory. The cell is made when a
        // dequeue finds none waiting, not here, and Cell must have a constructor taking a style
        // and an identifier, in that order.
        registerCell(reuseIdentifier, [](const std::string& id) {
            return std::make_shared<Cell>(TableViewCell::Style::defaultStyle, id);
        });
    }
    void registerNib(const std::string& nibName, const std::string& reuseIdentifier);
    void registerHeaderFooter(const std::string& reuseIdentifier, HeaderFooterFactory factory);

    // A cell for the row: one that left the screen, else a new one from the registration. An
    // unregistered identifier logs and yields a plain cell (never nullptr).
    std::shared_ptr<TableViewCell> dequeueReusableCell(const std::string& reuseIdentifier, const IndexPath& indexPath);
    template <class Cell>
    std::shared_ptr<Cell> dequeueReusableCell(const std::string& reuseIdentifier, const IndexPath& indexPath) {
        // The untyped call does not return nullptr, but this one does when the cell is not a Cell,
        // for example when another type was registered under the identifier. Callers must check
        // the result unless they control the registration.
        return std::dynamic_pointer_cast<Cell>(dequeueReusableCell(reuseIdentifier, indexPath));
    }
    // The older form: nullptr when nothing waits for reuse and nothing is registered.
    std::shared_ptr<TableViewCell> dequeueReusableCell(const std::string& reuseIdentifier);
    std::shared_ptr<TableViewHeaderFooterView> dequeueReusableHeaderFooterView(const std::string& reuseIdentifier);

    // Data.
    void reloadData();
    void reloadSections(const std::vector<int>& sections, RowAnimation animation = RowAnimation::automatic);
    void reloadRows(const std::vector<IndexPath>& rows, RowAnimation animation = RowAnimation::automatic);
    void insertRows(const std::vector<IndexPath>& rows, RowAnimation animation = RowAnimation::automatic);
    void deleteRows(const std::vector<IndexPath>& rows, RowAnimation animation = RowAnimation::automatic);
    void insertSections(const std::vector<int>& sections, RowAnimation animation = RowAnimation::automatic);
    void deleteSections(const std::vector<int>& sections, RowAnimation animation = RowAnimation::automatic);
    void beginUpdates() {}
    void endUpdates() {}
    void performBatchUpdates(const std::function<void()>& updates, std::function<void(bool)> completion = nullptr);
    int numberOfSections();
    int numberOfRows(int section);

    // What is on screen.
    std::vector<std::shared_ptr<TableViewCell>> visibleCells();
    std::vector<IndexPath> indexPathsForVisibleRows();
    std::shared_ptr<TableViewCell> cellForRow(const IndexPath& indexPath);
    std::optional<IndexPath> indexPathForCell(const TableViewCell& cell);
    std::shared_ptr<View> headerView(int section);
    std::shared_ptr<View> footerView(int section);
    Rect rectForRow(const IndexPath& indexPath);
    void scrollToRow(const IndexPath& indexPath, ScrollPosition position, bool animated);

    // Selection in code (no delegate calls, as on the platform).
    void selectRow(const std::optional<IndexPath>& indexPath, bool animated, ScrollPosition position = ScrollPosition::none);
    void deselectRow(const IndexPath& indexPath, bool animated);
    std::optional<IndexPath> indexPathForSelectedRow() const;
    std::vector<IndexPath> indexPathsForSelectedRows() const;
    // A user's tap on the row: should-highlight, will-select, select, did-select (deselecting the
    // previous row in single selection). Returns whether a row was selected.
    bool userSelectRow(const IndexPath& indexPath);

    // Counters for tests: cells made by factories, and cells handed out again.
    int createdCellCount() const { return cells_.created(); }
    int reusedCellCount() const { return cells_.reused(); }

    void layoutSubviews() override;
    void willBeDescribed() override;

protected:
    void didChangeContentOffset() override;
    // The table's content size holds its insets: its offset runs from 0 to the content's end.
    EdgeInsets scrollableInset() const override { return {}; }

private:
    void ensureLoaded();
    void reloadModel();
    void layoutCells();
    void enqueue(const IndexPath& at);
    bool validIndexPath(const IndexPath& p) const;
    double heightOfRow(const IndexPath& p);
    double heightOfHeader(int section);
    double heightOfFooter(int section);
    // A path may map to nullopt, that is to no path at all, so code that follows the mapping has
    // to handle a row without a new place.
    void applyRowMapping(const std::map<IndexPath, std::optional<IndexPath>>& mapping);

    Style style_;
    // Weak, so that an object owning the table can also be its data source without the two keeping
    // each other alive.
    std::weak_ptr<TableViewDataSource> dataSource_;
    std::weak_ptr<TableViewDelegate> delegate_;
    lists::CellReuse<TableViewCell> cells_;
    // A plain ReuseQueue and not a CellReuse: taking a view from it neither resets the view nor
    // counts it.
    lists::ReuseQueue<TableViewHeaderFooterView> headerFooters_;
    // Holds the cells strongly and sorted by index path, so walking the map visits them in that
    // order whatever the order they were added in.
    std::map<IndexPath, std::shared_ptr<TableViewCell>> visible_;
    // Typed as plain views because the delegate may supply any View as a header or footer. Only
    // those that are a TableViewHeaderFooterView carry a reuse identifier to be queued under.
    std::map<int, std::shared_ptr<View>> headers_;
    std::map<int, std::shared_ptr<View>> footers_;
    std::vector<int> rows_;
    // A set, so selecting a row twice leaves one entry and the selection reads back in index path
    // order.
    std::set<IndexPath> selected_;
    std::shared_ptr<View> header_, footer_, background_;
    bool loaded_ = false;
    bool dirty_ = true;
    std::map<IndexPath, double> measuredHeights_;
    int remeasureDepth_ = 0;
    bool inLayout_ = false;
};

// MARK: Collection view

struct CollectionViewLayoutAttributes {
    IndexPath indexPath;
    Rect frame;
    std::string representedElementKind;  // empty for a cell
    double alpha = 1;
    int zIndex = 0;
    bool isHidden = false;
    bool isCell() const { return representedElementKind.empty(); }
    // Compares every member, frame and alpha included, by exact value with no tolerance. A member
    // added later takes part without further work.
    bool operator==(const CollectionViewLayoutAttributes&) const = default;
};

// Places the items: subclasses compute frames in prepare() and answer the queries.
class CollectionViewLayout : public std::enable_shared_from_this<CollectionViewLayout> {
public:
    virtual ~CollectionViewLayout() = default;
    // nullptr while the layout belongs to no collection view or after that view is gone, so a
    // prepare() that measures the view must check it.
    std::shared_ptr<CollectionView> collectionView() const { return collection_.lock(); }
    virtual void prepare() {}
    virtual Size collectionViewContentSize() const { return {}; }
    // Const like the other queries, which is why a subclass does its computing in prepare() and
    // keeps the result in fields for this method to read.
    virtual std::vector<CollectionViewLayoutAttributes> layoutAttributesForElements(Rect rect) const = 0;
    virtual std::optional<CollectionViewLayoutAttributes> layoutAttributesForItem(const IndexPath& indexPath) const;
    virtual std::optional<CollectionViewLayoutAttributes> layoutAttributesForSupplementaryView(
        const std::string& kind, const IndexPath& indexPath) const;
    // The default keeps the layout when the bounds change. A layout whose frames depend on the
    // scroll position, such as one with pinned headers, has to answer true.
    virtual bool shouldInvalidateLayoutForBoundsChange(Rect) const { return false; }
    void invalidateLayout();
    bool isInvalidated() const { return invalid_; }

private:
    friend class CollectionView;
    // The collection view owns its layout through a shared pointer, so this way back is weak; a
    // strong one would keep both alive forever.
    std::weak_ptr<CollectionView> collection_;
    // Starts true, so a layout that has never been prepared reports itself as invalidated.
    bool invalid_ = true;
};

class CollectionViewCell : public View {
public:
    explicit CollectionViewCell(std::string reuseIdentifier = {}) : reuseIdentifier_(std::move(reuseIdentifier)) {}
    const std::string& reuseIdentifier() const { return reuseIdentifier_; }
    std::shared_ptr<View> contentView();
    bool isSelected() const { return selected_; }
    // Only records the flag: no redraw or layout is asked for. An override that changes the look
    // should call this one too, or isSelected() keeps the old answer.
    virtual void setSelected(bool s) { selected_ = s; }
    bool isHighlighted() const { return highlighted_; }
    // Callable with a single argument, like the table cell's version, which lets the CellReuse
    // template reset both kinds of cell with the same code.
    virtual void setHighlighted(bool h) { highlighted_ = h; }
    virtual void prepareForReuse() {}
    virtual void apply(const CollectionViewLayoutAttributes&) {}
    int reuseCount() const { return reuseCount_; }
    std::vector<std::string> describedStates() const override;
    void layoutSubviews() override;

private:
    friend class CollectionView;
    template <class>
    friend class lists::CellReuse;
    std::string reuseIdentifier_;
    std::shared_ptr<View> content_;
    bool selected_ = false;
    bool highlighted_ = false;
    int reuseCount_ = 0;
};

// Headers and footers of sections.
class CollectionReusableView : public View {
public:
    explicit CollectionReusableView(std::string reuseIdentifier = {}) : reuseIdentifier_(std::move(reuseIdentifier)) {}
    const std::string& reuseIdentifier() const { return reuseIdentifier_; }
    virtual void prepareForReuse() {}

private:
    std::string reuseIdentifier_;
};

// Only the item count and the cell must be supplied; by default there is one section and no
// supplementary view. The collection view holds the object weakly.
class CollectionViewDataSource {
public:
    virtual ~CollectionViewDataSource() = default;
    virtual int numberOfSections(CollectionView&) { return 1; }
    virtual int numberOfItemsInSection(CollectionView&, int section) = 0;
    virtual std::shared_ptr<CollectionViewCell> cellForItemAt(CollectionView&, const IndexPath&) = 0;
    virtual std::shared_ptr<CollectionReusableView> viewForSupplementaryElement(CollectionView&, const std::string& /*kind*/,
                                                                                const IndexPath&) {
        return nullptr;
    }
};

class CollectionViewDelegate : public ScrollViewDelegate {
public:
    virtual bool shouldHighlightItemAt(CollectionView&, const IndexPath&) { return true; }
    virtual bool shouldSelectItemAt(CollectionView&, const IndexPath&) { return true; }
    virtual void didSelectItemAt(CollectionView&, const IndexPath&) {}
    virtual bool shouldDeselectItemAt(CollectionView&, const IndexPath&) { return true; }
    virtual void didDeselectItemAt(CollectionView&, const IndexPath&) {}
    virtual void willDisplayCell(CollectionView&, const std::shared_ptr<CollectionViewCell>&, const IndexPath&) {}
    virtual void didEndDisplayingCell(CollectionView&, const std::shared_ptr<CollectionViewCell>&, const IndexPath&) {}
};

// The flow layout's per-section answers; a delegate that also derives from this is asked first.
class CollectionViewDelegateFlowLayout {
public:
    virtual ~CollectionViewDelegateFlowLayout() = default;
    // In this and the methods below nullopt means no answer, which is different from an answer of
    // zero: a line spacing of 0 asks for lines that touch, nullopt leaves the layout's own setting
    // in force.
    virtual std::optional<Size> sizeForItemAt(CollectionView&, const IndexPath&) { return std::nullopt; }
    virtual std::optional<EdgeInsets> insetForSectionAt(CollectionView&, int) { return std::nullopt; }
    virtual std::optional<double> minimumLineSpacingForSectionAt(CollectionView&, int) { return std::nullopt; }
    virtual std::optional<double> minimumInteritemSpacingForSectionAt(CollectionView&, int) { return std::nullopt; }
    virtual std::optional<Size> referenceSizeForHeaderInSection(CollectionView&, int) { return std::nullopt; }
    virtual std::optional<Size> referenceSizeForFooterInSection(CollectionView&, int) { return std::nullopt; }
};

// Lines of items: items fill a line across the scroll direction and break to the next.
class CollectionViewFlowLayout : public CollectionViewLayout {
public:
    enum class ScrollDirection { vertical, horizontal };
    // What the section insets are measured from: the content's edges, or those edges moved in by
    // the collection view's safe area or by its layout margins.
    enum class SectionInsetReference { fromContentInset, fromSafeArea, fromLayoutMargins };
    // A marker and not a measure: no real item has a negative size, so it cannot be mistaken for
    // one. Code that does arithmetic with an item size must test for it first.
    static inline const Size automaticSize{-1, -1};

    Size itemSize{50, 50};
    Size estimatedItemSize;
    double minimumLineSpacing = 10;
    double minimumInteritemSpacing = 10;
    EdgeInsets sectionInset;
    SectionInsetReference sectionInsetReference = SectionInsetReference::fromContentInset;
    ScrollDirection scrollDirection = ScrollDirection::vertical;
    Size headerReferenceSize;
    Size footerReferenceSize;
    bool sectionHeadersPinToVisibleBounds = false;

    void prepare() override;
    // Returns what the last prepare() stored and computes nothing, so a setting changed since then
    // does not show until the layout is prepared again.
    Size collectionViewContentSize() const override { return contentSize_; }
    std::vector<CollectionViewLayoutAttributes> layoutAttributesForElements(Rect rect) const override;
    // A reference to the layout's own list, which the next prepare() may rewrite; copy it to
    // compare the attributes before and after.
    const std::vector<CollectionViewLayoutAttributes>& allAttributes() const { return attributes_; }

private:
    // Filled by prepare(), the one method of this class that is not const, and kept together with
    // the content size so that both describe the same pass.
    std::vector<CollectionViewLayoutAttributes> attributes_;
    Size contentSize_;
};

class CollectionView : public ScrollView {
public:
    using CellFactory = std::function<std::shared_ptr<CollectionViewCell>(const std::string& reuseIdentifier)>;
    using SupplementaryFactory = std::function<std::shared_ptr<CollectionReusableView>(const std::string&)>;
    enum class ScrollPosition { none, top, centeredVertically, bottom, left, centeredHorizontally, right };

    // Kinds are plain strings, so a layout can define its own besides these two. Compare them by
    // content, not by pointer, since these are C strings.
    static constexpr const char* elementKindSectionHeader = "UICollectionElementKindSectionHeader";
    static constexpr const char* elementKindSectionFooter = "UICollectionElementKindSectionFooter";
    static inline std::size_t defaultVisibleCellLimit = 50;

    CollectionView(Rect frame, std::shared_ptr<CollectionViewLayout> layout);

    std::shared_ptr<CollectionViewLayout> collectionViewLayout() const { return layout_; }
    void setCollectionViewLayout(std::shared_ptr<CollectionViewLayout> layout, bool animated = false);
    void setDataSource(const std::shared_ptr<CollectionViewDataSource>& dataSource);
    void setDelegate(const std::shared_ptr<CollectionViewDelegate>& delegate);
    std::shared_ptr<CollectionViewDataSource> dataSource() const { return dataSource_.lock(); }
    std::shared_ptr<CollectionViewDelegate> collectionDelegate() const { return delegate_.lock(); }
    bool allowsSelection = true;
    bool allowsMultipleSelection = false;
    std::size_t visibleCellLimit = defaultVisibleCellLimit;
    // A plain field where the table has a setter: assigning it runs no code, so the assignment
    // alone does not put the view into the hierarchy or take the previous one out.
    std::shared_ptr<View> backgroundView;

    void registerCell(const std::string& reuseIdentifier, CellFactory factory);
    template <class Cell>
    void registerCell(const std::string& reuseIdentifier) {
        // Cell must be constructible from the identifier alone, unlike a table cell, which takes a
        // style first. The identifier is the one passed when the cell is dequeued.
        registerCell(reuseIdentifier, [](const std::string& id) { return std::make_shared<Cell>(id); });
    }
    void registerNib(const std::string& nibName, const std::string& reuseIdentifier);
    void registerSupplementary(const std::string& kind, const std::string& reuseIdentifier, SupplementaryFactory factory);

    std::shared_ptr<CollectionViewCell> dequeueReusableCell(const std::string& reuseIdentifier, const IndexPath& indexPath);
    template <class Cell>
    std::shared_ptr<Cell> dequeueReusableCell(const std::string& reuseIdentifier, const IndexPath& indexPath) {
        // nullptr when the dequeued cell is not a Cell, so an identifier should stay with one cell
        // type.
        return std::dynamic_pointer_cast<Cell>(dequeueReusableCell(reuseIdentifier, indexPath));
    }
    std::shared_ptr<CollectionReusableView> dequeueReusableSupplementaryView(const std::string& kind,
                                                                             const std::string& reuseIdentifier,
                                                                             const IndexPath& indexPath);

    void reloadData();
    void reloadSections(const std::vector<int>& sections);
    void reloadItems(const std::vector<IndexPath>& items);
    void insertItems(const std::vector<IndexPath>& items);
    void deleteItems(const std::vector<IndexPath>& items);
    void insertSections(const std::vector<int>& sections);
    void deleteSections(const std::vector<int>& sections);
    void performBatchUpdates(const std::function<void()>& updates, std::function<void(bool)> completion = nullptr);
    int numberOfSections();
    int numberOfItems(int section);

    std::vector<std::shared_ptr<CollectionViewCell>> visibleCells();
    std::vector<IndexPath> indexPathsForVisibleItems();
    std::shared_ptr<CollectionViewCell> cellForItem(const IndexPath& indexPath);
    std::optional<IndexPath> indexPathForCell(const CollectionViewCell& cell);
    std::optional<CollectionViewLayoutAttributes> layoutAttributesForItem(const IndexPath& indexPath);
    void scrollToItem(const IndexPath& indexPath, ScrollPosition position, bool animated);

    void selectItem(const std::optional<IndexPath>& indexPath, bool animated, ScrollPosition position = ScrollPosition::none);
    void deselectItem(const IndexPath& indexPath, bool animated);
    std::vector<IndexPath> indexPathsForSelectedItems() const;
    bool userSelectItem(const IndexPath& indexPath);

    int createdCellCount() const { return cells_.created(); }
    int reusedCellCount() const { return cells_.reused(); }

    void layoutSubviews() override;
    void willBeDescribed() override;

protected:
    void didChangeContentOffset() override;

private:
    void ensureLoaded();
    void reloadModel();
    void layoutCells();
    void enqueue(const IndexPath& at, const std::shared_ptr<CollectionViewCell>& cell,
                 const std::shared_ptr<CollectionViewDelegate>& delegate);
    void enqueueSupplementaries();
    void enqueueAll();
    bool validIndexPath(const IndexPath& p) const;

    // Shared, so the caller may keep the layout too and change its settings; the layout refers
    // back to this view only weakly.
    std::shared_ptr<CollectionViewLayout> layout_;
    std::weak_ptr<CollectionViewDataSource> dataSource_;
    std::weak_ptr<CollectionViewDelegate> delegate_;
    lists::CellReuse<CollectionViewCell> cells_;
    lists::ReuseQueue<CollectionReusableView> supplementaryQueue_;
    std::map<IndexPath, std::shared_ptr<CollectionViewCell>> visible_;
    // Keyed by kind as well as index path, because a section's header and footer can share the
    // same path and would otherwise overwrite each other.
    std::map<std::pair<std::string, IndexPath>, std::shared_ptr<CollectionReusableView>> supplementaries_;
    std::vector<int> items_;
    std::set<IndexPath> selected_;
    bool loaded_ = false;
    bool dirty_ = true;
    bool inLayout_ = false;
};

}  // namespace sdk
