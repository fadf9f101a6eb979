// Containers.cpp — scrolling, stacking and picking.
#include <sdk/ui/Containers.h>

#include <cmath>

#include <algorithm>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/ui/ScrollViewNesting.h>

namespace sdk {

// MARK: Scroll view

ScrollView::ScrollView() { setClipsToBounds(true); }
ScrollView::ScrollView(Rect frame) : View(frame) { setClipsToBounds(true); }

// Stores the new size, then pulls the offset back if the content became smaller in width or
// height. During a drag the offset is left to the drag.
void ScrollView::setContentSize(Size s) {
    const Size before = contentSize_;
    contentSize_ = s;
    // Only content that shrank moves the offset: one the application put past an end that
    // stays where it was is left where it was put.
    if (dragging_ || (s.width >= before.width && s.height >= before.height)) return;
    const EdgeInsets inset = scrollableInset();
    const Size size = bounds().size;
    const Point o = contentOffset();
    // The furthest offset that still fills the view. Content 1000 high in a view 600 high with a
    // bottom inset of 20 ends at 420, so an offset of 500 becomes 420. The max keeps content
    // shorter than the view at its start edge.
    const double endX = std::max(-inset.left, s.width + inset.right - size.width);
    const double endY = std::max(-inset.top, s.height + inset.bottom - size.height);
    // Only the far end is enforced; an offset before the start, such as a pull above the top, is
    // not touched.
    const Point within{std::min(o.x, endX), std::min(o.y, endY)};
    if (within != o) setContentOffset(within);
}

// The offset is the origin of the bounds, so scrolling is a bounds change. The value is not
// clamped; callers that need a limit work it out first, as setContentSize and
// keepVisibleInScrollView do.
void ScrollView::setContentOffset(Point offset, bool animated) {
    Rect b = bounds();
    b.origin = offset;
    setBounds(b);
    didChangeContentOffset();
    // The delegate may drop the last reference to this view, and keep holds it until the method
    // ends. The view must therefore already be owned by a shared_ptr when this is called.
    auto keep = shared_from_this();
    if (auto d = scrollDelegate()) d->scrollViewDidScroll(*this);
    if (animated) {
        // The offset has already jumped to its final value; animated only adds the end notice,
        // sent later on the main queue. The weak capture lets the view be destroyed while that
        // block is waiting.
        std::weak_ptr<View> weak = keep;
        DispatchQueue::main().async([weak] {
            auto self = std::static_pointer_cast<ScrollView>(weak.lock());
            if (!self) return;
            if (auto d = self->scrollDelegate()) d->scrollViewDidEndScrollingAnimation(*self);
        });
    }
}

// Works out how much of the safe area is added to contentInset, per axis and according to the
// adjustment behaviour.
EdgeInsets ScrollView::safeAreaAdjustment() const {
    using Behavior = ContentInsetAdjustmentBehavior;
    const Behavior behavior = contentInsetAdjustmentBehavior;
    // A scroll view nested in another adds nothing, whatever its behaviour.
    if (behavior == Behavior::never || isInsideScrollView(*this)) return {};
    const EdgeInsets safe = safeAreaInsets();
    bool vertical = true, horizontal = true;
    if (behavior != Behavior::always) {
        const Size content = contentSize(), size = bounds().size;
        // Automatic counts the top and bottom even when the content is short, but the sides only
        // when the content is wider than the view or always bounces sideways. Content 390 wide in
        // a 390 view gets no side inset.
        vertical = alwaysBounceVertical || content.height > size.height || behavior == Behavior::automatic;
        horizontal = alwaysBounceHorizontal || content.width > size.width;
    }
    return EdgeInsets{vertical ? safe.top : 0, horizontal ? safe.left : 0, vertical ? safe.bottom : 0,
                      horizontal ? safe.right : 0};
}

// Looks at ancestors only, so a scroll view does not count as being inside itself.
bool isInsideScrollView(const View& view) {
    for (auto a = view.superview(); a; a = a->superview()) {
        if (dynamic_cast<const ScrollView*>(a.get())) return true;
    }
    return false;
}

EdgeInsets ScrollView::adjustedContentInset() const {
    const EdgeInsets safe = safeAreaAdjustment();
    const EdgeInsets& own = contentInset;
    return EdgeInsets{own.top + safe.top, own.left + safe.left, own.bottom + safe.bottom, own.right + safe.right};
}

void ScrollView::layoutSubviews() {
    View::layoutSubviews();
    // Content the application or the user already scrolled keeps its place; the rest starts
    // clear of the bars, as a list does.
    if (!rested_) {
        // Set on the first layout whatever the offset is, so content is moved to its starting
        // place at most once from here; later passes only follow changes of the safe area.
        rested_ = true;
        if (contentOffset() == Point{}) {
            restAtAdjustedContentInset();
            return;
        }
    }
    settleRestingOffset();
}

// Puts the content's top left corner just inside the insets: an own top inset of 10 and a safe
// area of 88 give an origin of -98. It uses setBounds and so skips the scrollViewDidScroll call
// that setContentOffset makes. The adjustment is remembered for settleRestingOffset to compare
// with.
void ScrollView::restAtAdjustedContentInset() {
    rested_ = true;
    restingAdjustment_ = safeAreaAdjustment();
    const EdgeInsets resting = adjustedContentInset();
    Rect b = bounds();
    b.origin = Point{-resting.left, -resting.top};
    setBounds(b);
}

// Follows a changed safe area, but only for content still resting at its start. If the safe top
// goes from 44 to 88, an offset of -44 becomes -88, while one of 120 stays. Each axis is judged
// alone, with half a point of tolerance for rounding.
void ScrollView::settleRestingOffset() {
    const EdgeInsets safe = safeAreaAdjustment();
    if (safe == restingAdjustment_) return;
    const EdgeInsets& own = contentInset;
    const Point o = contentOffset();
    Point settled = o;
    if (std::fabs(o.y + own.top + restingAdjustment_.top) < 0.5) settled.y = -(own.top + safe.top);
    if (std::fabs(o.x + own.left + restingAdjustment_.left) < 0.5) settled.x = -(own.left + safe.left);
    // Recorded even when the offset does not move, so the next change is measured from the current
    // insets.
    restingAdjustment_ = safe;
    if (settled == o) return;
    Rect b = bounds();
    b.origin = settled;
    setBounds(b);
}

void ScrollView::setRefreshControl(std::shared_ptr<RefreshControl> control) {
    // The old control leaves the tree before the pointer is replaced; passing null just removes
    // it.
    if (refresh_) refresh_->removeFromSuperview();
    refresh_ = std::move(control);
    if (refresh_) addSubview(refresh_);
}

// Scrolls by the least amount that brings the nearer edge in. With 600 points visible from 0, a
// rect from 700 to 750 moves the offset to 150; a rect already in view changes nothing, though
// setContentOffset still runs and notifies. Insets are not considered.
void ScrollView::scrollRectToVisible(Rect rect, bool animated) {
    Point o = contentOffset();
    Size s = bounds().size;
    if (rect.minY() < o.y) o.y = rect.minY();
    else if (rect.maxY() > o.y + s.height) o.y = rect.maxY() - s.height;
    if (rect.minX() < o.x) o.x = rect.minX();
    else if (rect.maxX() > o.x + s.width) o.x = rect.maxX() - s.width;
    setContentOffset(o, animated);
}

// Plays a whole drag in one call, in the order a delegate expects: begin, scroll, end of dragging,
// end of decelerating.
void ScrollView::simulateDrag(Point offset) {
    if (!isScrollEnabled) return;
    auto keep = shared_from_this();
    // While this is set, setContentSize leaves the offset alone, so a delegate that resizes the
    // content during the scroll does not disturb the drag.
    dragging_ = true;
    if (auto d = scrollDelegate()) d->scrollViewWillBeginDragging(*this);
    if (keyboardDismissMode != KeyboardDismissMode::none) endEditing(true);
    if (isDirectionalLockEnabled) {
        const Point from = contentOffset();
        // The axis with the longer travel wins and the other returns to its start; a tie goes to
        // horizontal. From (0, 0), a drag to (30, 80) ends at (0, 80).
        if (std::abs(offset.x - from.x) >= std::abs(offset.y - from.y)) offset.y = from.y;
        else offset.x = from.x;
    }
    setContentOffset(offset, false);
    dragging_ = false;
    if (auto d = scrollDelegate()) {
        d->scrollViewDidEndDragging(*this, false);
        d->scrollViewDidEndDecelerating(*this);
    }
}

// Scrolls the nearest enclosing scroll view vertically until the view lies between its insets. It
// does nothing if there is no such scroll view or its scrolling is disabled.
void keepVisibleInScrollView(View& view) {
    std::shared_ptr<ScrollView> scroll;
    for (auto s = view.superview(); s && !scroll; s = s->superview()) scroll = std::dynamic_pointer_cast<ScrollView>(s);
    if (!scroll || !scroll->isScrollEnabled) return;
    const Rect shown = view.convert(view.bounds(), scroll);  // in the scroll view's content
    const EdgeInsets inset = scroll->adjustedContentInset();
    const Point offset = scroll->contentOffset();
    const double height = scroll->bounds().height();
    double y = offset.y;
    // Its bottom above the visible part's bottom, then its top below the visible part's top.
    if (shown.maxY() > y + height - inset.bottom) y = shown.maxY() - (height - inset.bottom);
    if (shown.minY() < y + inset.top) y = shown.minY() - inset.top;
    const double lowest = -inset.top;
    // The max keeps the upper limit from falling below the lower one when the content is short,
    // which std::clamp requires.
    const double highest = std::max(lowest, scroll->contentSize().height + inset.bottom - height);
    y = std::clamp(y, lowest, highest);
    // The delegate hears of a scroll only when the offset really changes.
    if (y != offset.y) scroll->setContentOffset(Point{offset.x, y}, false);
}

// MARK: Stack view

StackView::StackView(std::vector<std::shared_ptr<View>> arrangedSubviews) {
    for (auto& v : arrangedSubviews) arranged_.push_back(v);
    // Subviews can only be added once the stack is held by a shared pointer; see addArrangedSubview.
}

void StackView::addArrangedSubview(const std::shared_ptr<View>& view) { insertArrangedSubview(view, arranged_.size()); }

// Adds a view or moves one that is already arranged. Null and the stack itself are ignored.
void StackView::insertArrangedSubview(const std::shared_ptr<View>& view, std::size_t index) {
    if (!view || view.get() == this) return;
    // Views given to the constructor join the tree now.
    for (const auto& pending : arranged_) {
        if (pending->superview().get() != this) {
            pending->translatesAutoresizingMaskIntoConstraints = false;
            addSubview(pending);
        }
    }
    auto it = std::find(arranged_.begin(), arranged_.end(), view);
    // Taken out first so a view is never listed twice; the index then counts positions without it.
    // With A, B, C, adding A again asks for index 3, which is cut to 2 and gives B, C, A.
    if (it != arranged_.end()) arranged_.erase(it);
    index = std::min(index, arranged_.size());
    arranged_.insert(arranged_.begin() + static_cast<std::ptrdiff_t>(index), view);
    view->translatesAutoresizingMaskIntoConstraints = false;
    if (view->superview().get() != this) addSubview(view);
    setNeedsLayout();
}

// Ends the arrangement only: the view remains a subview until it is removed from the tree.
void StackView::removeArrangedSubview(const std::shared_ptr<View>& view) {
    arranged_.erase(std::remove(arranged_.begin(), arranged_.end(), view), arranged_.end());
    setNeedsLayout();
}

// A view leaving the tree must leave the list too, or the next layoutSubviews would see it without
// this parent and add it back.
void StackView::willRemoveSubview(const std::shared_ptr<View>& subview) {
    arranged_.erase(std::remove(arranged_.begin(), arranged_.end(), subview), arranged_.end());
}

// Keeps one entry per view and overwrites it on a second call. The views are held weakly, so an
// entry does not keep its view alive.
void StackView::setCustomSpacing(double s, const std::shared_ptr<View>& after) {
    for (auto& e : customSpacing_) {
        if (e.first.lock() == after) {
            e.second = s;
            return;
        }
    }
    customSpacing_.emplace_back(after, s);
}

double StackView::spacingAfter(const View& view) const {
    for (const auto& e : customSpacing_) {
        if (e.first.lock().get() == &view) return e.second;
    }
    return spacing;
}

void StackView::layoutSubviews() {
    // Constructor views that no insertArrangedSubview call has attached yet join the tree on the
    // first layout.
    for (const auto& pending : arranged_) {
        if (pending->superview().get() != this) {
            pending->translatesAutoresizingMaskIntoConstraints = false;
            addSubview(pending);
        }
    }
}

// MARK: Picker view

PickerView::PickerView() { setFrame(Rect{0, 0, 390, 216}); }

// No data source, or a negative count from it, reads as 0, so callers can loop without checks of
// their own.
int PickerView::numberOfComponents() {
    auto ds = dataSource.lock();
    return ds ? std::max(0, ds->numberOfComponents(*this)) : 0;
}

int PickerView::numberOfRows(int component) {
    auto ds = dataSource.lock();
    if (!ds || component < 0 || component >= numberOfComponents()) return 0;
    return std::max(0, ds->numberOfRowsInComponent(*this, component));
}

// Returns -1 when the component has no rows. The stored row is clamped on reading, because the
// data source may have shrunk: a stored 9 with 4 rows gives 3.
int PickerView::selectedRow(int component) {
    int rows = numberOfRows(component);
    if (rows == 0) return -1;
    int s = component < static_cast<int>(selected_.size()) ? selected_[static_cast<std::size_t>(component)] : 0;
    return std::clamp(s, 0, rows - 1);
}

// Stores the row without asking the data source, so a selection can be made before the rows exist;
// selectedRow applies the upper limit. Components skipped over start at row 0, and the delegate is
// not told.
void PickerView::selectRow(int row, int component, bool) {
    if (component < 0 || row < 0) return;
    if (static_cast<int>(selected_.size()) <= component) selected_.resize(static_cast<std::size_t>(component) + 1, 0);
    selected_[static_cast<std::size_t>(component)] = row;
}

void PickerView::reloadAllComponents() {
    int n = numberOfComponents();
    selected_.resize(static_cast<std::size_t>(n), 0);
    // Writes the clamped row back, so a selection cut by a shorter list does not return when the
    // list grows again.
    for (int c = 0; c < n; ++c) selectRow(selectedRow(c) < 0 ? 0 : selectedRow(c), c);
}

void PickerView::reloadComponent(int component) {
    if (component >= 0 && component < numberOfComponents()) {
        int s = selectedRow(component);
        selectRow(s < 0 ? 0 : s, component);
    }
}

// The path for a user's choice: unlike selectRow it refuses rows out of range and tells the
// delegate, which already sees the new row in selectedRow.
bool PickerView::userSelectRow(int row, int component) {
    if (row < 0 || row >= numberOfRows(component)) return false;
    auto keep = shared_from_this();
    selectRow(row, component);
    if (auto d = delegate.lock()) d->didSelectRow(*this, row, component);
    return true;
}

std::optional<std::string> PickerView::rowTitle(int row, int component) const {
    // The data source and delegate take a non-const picker, hence the cast; the picker must be
    // owned by a shared_ptr.
    auto self = std::const_pointer_cast<PickerView>(std::static_pointer_cast<const PickerView>(shared_from_this()));
    if (row < 0 || row >= self->numberOfRows(component)) return std::nullopt;
    auto d = delegate.lock();
    if (!d) return std::nullopt;
    // A plain title wins over an attributed one, of which only the text is used.
    if (auto t = d->titleForRow(*self, row, component)) return t;
    if (auto a = d->attributedTitleForRow(*self, row, component)) return a->string();
    return std::nullopt;
}

std::string PickerView::describedText() const {
    auto self = std::const_pointer_cast<PickerView>(std::static_pointer_cast<const PickerView>(shared_from_this()));
    std::string out;
    for (int c = 0, n = self->numberOfComponents(); c < n; ++c) {
        int r = self->selectedRow(c);
        // A component without rows is left out, while a row without a title still adds an empty
        // piece. Two titled components read like "9 | 30".
        if (r < 0) continue;
        if (!out.empty()) out += " | ";
        out += rowTitle(r, c).value_or("");
    }
    return out;
}

}  // namespace sdk
