// View.cpp — the view tree, first responder, safe area and view animations.
#include <sdk/ui/View.h>

#include <algorithm>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/ui/Containers.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Gestures.h>
#include <sdk/ui/LayoutPasses.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Screen.h>
#include <sdk/ui/ScrollViewNesting.h>
#include <sdk/ui/ViewController.h>
#include <sdk/ui/Window.h>

#include "LayoutEngine.h"

namespace sdk {

namespace {

// One slot for the whole process, so at most one view is first responder at a time, whatever its
// window. It holds the view weakly: a destroyed view simply leaves the slot empty, and lock() then
// gives null. The object is never deleted, so it stays usable while other statics are being
// destroyed.
std::weak_ptr<View>& firstResponderSlot() {
    static auto* slot = new std::weak_ptr<View>();
    return *slot;
}

// Shared by every view. depth counts nested animation blocks, so the end of an inner block does
// not end the outer one, and log grows until clearAnimationLog empties it.
struct AnimationState {
    bool enabled = true;
    int depth = 0;
    std::vector<View::AnimationRecord> log;
};

AnimationState& animationState() {
    static auto* s = new AnimationState();
    return *s;
}

// The layout pass of the visible windows: posted once when a view of a window is first marked,
// it runs after the work already queued and lays out what is marked then. What its own layout
// marks again (a table that takes the height of its rows) is laid out by a pass that follows at
// once, up to two of them; what is still marked after those waits for the next pass, which the
// next mark from outside a pass posts: a view that marks itself on every layout cannot keep the
// main queue busy.
struct LayoutPasses {
    // Until setEnabled(true) marks are still recorded on the views, but no pass is posted for
    // them.
    bool enabled = false;
    // True from the posting of a pass until it starts, so that many marks in one turn share a
    // single pass.
    bool scheduled = false;
    // Marks made while this is true post nothing; runLayoutPass looks for them itself when it has
    // finished.
    bool inPass = false;
    int chained = 0;
    bool leftOver = false;  // the last pass left marks behind and posted none
};

LayoutPasses& passState() {
    static auto* p = new LayoutPasses();
    return *p;
}

// Declared ahead because runLayoutPass and this function call each other.
void scheduleLayoutPass();

bool windowsNeedLayout(const std::vector<std::shared_ptr<Window>>& windows) {
    return std::any_of(windows.begin(), windows.end(),
                       [](const auto& w) { return w->isVisible() && w->needsLayoutBelow(); });
}

// Lays out every visible marked window, then decides whether another pass follows. With a view
// that marks itself on each layout, the first pass raises chained to 1, the second to 2, and the
// third resets it to 0 and sets leftOver: three passes, then quiet.
void runLayoutPass() {
    auto& p = passState();
    p.scheduled = false;
    p.leftOver = false;
    p.inPass = true;
    // A copy that also holds the windows, so layout code may open or close windows without
    // disturbing the loop.
    const auto windows = Window::allWindows();
    for (const auto& w : windows) {
        if (w->isVisible() && w->needsLayoutBelow()) w->layoutIfNeeded();
    }
    // Must be cleared before scheduleLayoutPass is called below, which returns early while a pass
    // is running.
    p.inPass = false;
    constexpr int followingPasses = 2;
    if (!windowsNeedLayout(windows)) {
        p.chained = 0;
    } else if (p.chained < followingPasses) {
        ++p.chained;
        scheduleLayoutPass();
    } else {
        p.chained = 0;
        // From now on the marked ancestors have no pass on its way, and markWayToWindow needs to
        // know that when it stops at one of them.
        p.leftOver = true;
    }
}

void scheduleLayoutPass() {
    auto& p = passState();
    if (!p.enabled || p.scheduled || p.inPass) return;
    p.scheduled = true;
    DispatchQueue::main().async([] { runLayoutPass(); });
}

// The origin of the view's frame in the coordinates of the topmost superview. Each ancestor adds
// its frame origin and takes away its bounds origin, which is its scroll offset. A view at x 10
// inside a superview at x 20 scrolled by 5 is at 10 + 20 - 5 = 25. The view's own bounds origin is
// not applied; convert does that.
Point absoluteOrigin(const View& v) {
    Point p = v.frame().origin;
    for (auto s = v.superview(); s; s = s->superview()) {
        p.x += s->frame().origin.x - s->bounds().origin.x;
        p.y += s->frame().origin.y - s->bounds().origin.y;
    }
    return p;
}

}  // namespace

View::View() : layer_(std::make_shared<Layer>()) {}

// Delegating to View() first creates the layer that setFrame writes to. No shared_ptr owns the
// view yet, so nothing on this path may call shared_from_this.
View::View(Rect frame) : View() { View::setFrame(frame); }

View::~View() = default;

// Only the size is carried over to the bounds; their origin, the scroll offset, stays. A plain
// move neither marks layout nor calls observers, since nothing inside the view changes.
void View::setFrame(Rect frame) {
    bool resized = frame.size != frame_.size;
    frame_ = frame;
    bounds_.size = frame.size;
    layer_->setFrame(frame);
    if (resized) {
        setNeedsLayout();
        notifyBoundsObservers();
    }
}

// The token is what identifies an observer later, because std::function objects cannot be
// compared. Tokens count upwards and are not reused after a removal.
int View::addBoundsObserver(std::function<void(View&)> observer) {
    const int token = nextBoundsObserver_++;
    boundsObservers_.emplace_back(token, std::move(observer));
    return token;
}

void View::removeBoundsObserver(int token) {
    for (auto it = boundsObservers_.begin(); it != boundsObservers_.end(); ++it) {
        if (it->first == token) {
            boundsObservers_.erase(it);
            return;
        }
    }
}

void View::notifyBoundsObservers() {
    // A copy: an observer may add or remove observers.
    auto observers = boundsObservers_;
    // An observer removed during this round is still called in it, and one added is first called
    // at the next change.
    for (auto& [token, observer] : observers) {
        if (observer) observer(*this);
    }
}

// Resizes around the centre, unlike setFrame, which takes a new origin. A frame of 100 by 50 at
// (0, 0) given bounds of 60 by 30 keeps its centre (50, 25) and moves to (20, 10). A change of
// origin alone, as in scrolling, reaches the observers but marks no layout.
void View::setBounds(Rect bounds) {
    bool resized = bounds.size != bounds_.size;
    bool changed = !(bounds == bounds_);
    bounds_ = bounds;
    // Read before frame_ is overwritten, since the new frame is built around the old centre.
    Point c = frame_.center();
    frame_ = Rect{c.x - bounds.size.width / 2, c.y - bounds.size.height / 2, bounds.size.width, bounds.size.height};
    layer_->setFrame(frame_);
    if (resized) setNeedsLayout();
    if (changed) notifyBoundsObservers();
}

void View::setCenter(Point c) {
    frame_.origin = Point{c.x - frame_.size.width / 2, c.y - frame_.size.height / 2};
    layer_->setFrame(frame_);
}

// Goes through the coordinates of the topmost superview: this view's scroll offset is taken off on
// the way out and the other's is put on on the way in. With a null target the result stays in
// those topmost coordinates. Both views need the same topmost superview for the result to mean
// anything.
Point View::convert(Point p, const std::shared_ptr<View>& other) const {
    Point mine = absoluteOrigin(*this);
    Point abs{mine.x + p.x - bounds_.origin.x, mine.y + p.y - bounds_.origin.y};
    if (!other) return abs;
    Point theirs = absoluteOrigin(*other);
    return Point{abs.x - theirs.x + other->bounds().origin.x, abs.y - theirs.y + other->bounds().origin.y};
}

// Only the origin is converted, because the conversion is a pure shift and leaves sizes alone.
Rect View::convert(Rect r, const std::shared_ptr<View>& other) const { return Rect{convert(r.origin, other), r.size}; }

// The nearest tint set on this view or a superview wins, so a view without one follows its
// container.
Color View::tintColor() const {
    for (const View* v = this; v;) {
        if (v->tint_) return *v->tint_;
        auto s = v->superview();
        v = s.get();
        if (!s) break;
    }
    return Color::systemBlue();
}

void View::setTintColor(std::optional<Color> c) { tint_ = c; }

// The nearest style that is not unspecified wins, starting with the view itself. The view must
// already be owned by a shared_ptr, as the walk starts from shared_from_this.
TraitCollection View::traitCollection() const {
    TraitCollection t;
    t.displayScale = Screen::main().scale();
    for (auto v = std::const_pointer_cast<View>(shared_from_this()); v; v = v->superview()) {
        if (v->overrideUserInterfaceStyle != UserInterfaceStyle::unspecified) {
            t.userInterfaceStyle = v->overrideUserInterfaceStyle;
            break;
        }
    }
    return t;
}

void View::traitCollectionDidChange(const TraitCollection&) {}

// MARK: The tree

void View::addSubview(const std::shared_ptr<View>& view) { insertSubview(view, subviews_.size()); }

// Moves a view here from wherever it is. Null, the view itself and one of its own ancestors are
// refused, because an ancestor placed below its descendant would close a cycle that every walk up
// the tree would follow forever.
void View::insertSubview(const std::shared_ptr<View>& view, std::size_t index) {
    if (!view || view.get() == this || isDescendant(*view)) return;
    // The caller's reference may point into a subviews_ list that is changed below, so a copy of
    // the pointer is used after that.
    auto keep = view;
    auto self = shared_from_this();
    auto old = view->superview();
    // Already a subview here: only the order changes, with no move hooks and no window
    // notification.
    if (old.get() == this) {
        auto it = std::find(subviews_.begin(), subviews_.end(), view);
        std::size_t cur = static_cast<std::size_t>(it - subviews_.begin());
        subviews_.erase(it);
        // Taking the view out shifts those behind it down by one. In [A, B, C], moving A to index
        // 2 becomes index 1 after the removal and gives [B, A, C], so A lands just before C, which
        // was at 2.
        if (cur < index) --index;
        index = std::min(index, subviews_.size());
        subviews_.insert(subviews_.begin() + static_cast<std::ptrdiff_t>(index), keep);
        return;
    }
    // Noted before the tree changes, to tell below whether the move crossed a window boundary.
    auto oldWindow = keep->window();
    keep->willMoveToSuperview(self);
    if (old) {
        // The old superview is told while the view is still in its list.
        old->willRemoveSubview(keep);
        auto& s = old->subviews_;
        s.erase(std::remove(s.begin(), s.end(), keep), s.end());
        keep->layer_->removeFromSuperlayer();
    }
    index = std::min(index, subviews_.size());
    subviews_.insert(subviews_.begin() + static_cast<std::ptrdiff_t>(index), keep);
    keep->superview_ = self;
    // Clamped separately, as the layer may have a different number of sublayers than the view has
    // subviews.
    layer_->insertSublayer(keep->layer_, std::min(index, layer_->sublayers().size()));
    keep->didMoveToSuperview();
    didAddSubview(keep);
    // The new subview is placed by this view's next layout, and its own marks count from here.
    setNeedsLayout();
    if (old) old->setNeedsLayout();
    bool inWindow = keep->window() != nullptr;
    // Runs only now that the links are in place, so didMoveToWindow sees the new window. A move
    // within one window calls nothing.
    if (keep->window() != oldWindow) keep->notifyMovedToWindow();
    // The controller hears only about entering or leaving windows altogether; a move from one
    // window straight to another is neither.
    if (auto vc = keep->controller_.lock(); vc && inWindow != (oldWindow != nullptr)) vc->viewMovedToWindow(inWindow);
}

void View::insertSubviewAbove(const std::shared_ptr<View>& view, const std::shared_ptr<View>& sibling) {
    auto it = std::find(subviews_.begin(), subviews_.end(), sibling);
    // An unknown sibling puts the view in front of all others. If the view already sits here,
    // insertSubview corrects the index for its removal.
    insertSubview(view, it == subviews_.end() ? subviews_.size() : static_cast<std::size_t>(it - subviews_.begin()) + 1);
}

void View::insertSubviewBelow(const std::shared_ptr<View>& view, const std::shared_ptr<View>& sibling) {
    auto it = std::find(subviews_.begin(), subviews_.end(), sibling);
    // An unknown sibling puts the view behind all others.
    insertSubview(view, it == subviews_.end() ? 0 : static_cast<std::size_t>(it - subviews_.begin()));
}

void View::removeFromSuperview() {
    auto parent = superview();
    if (!parent) return;
    // Holds the view through the rest of the method, since the superview's list may have owned it
    // alone.
    auto self = shared_from_this();
    // Has to be read before superview_ is reset, because window() finds the window by walking up.
    bool hadWindow = window() != nullptr;
    // A first responder anywhere in the removed subtree gives up its role while it is still
    // attached to the tree.
    if (isFirstResponder() || (firstResponderSlot().lock() && firstResponderSlot().lock()->isDescendant(*this))) {
        if (auto fr = firstResponderSlot().lock()) fr->resignFirstResponder();
    }
    willMoveToSuperview(nullptr);
    parent->willRemoveSubview(self);
    auto& s = parent->subviews_;
    s.erase(std::remove(s.begin(), s.end(), self), s.end());
    layer_->removeFromSuperlayer();
    superview_.reset();
    parent->setNeedsLayout();
    didMoveToSuperview();
    if (hadWindow) {
        notifyMovedToWindow();
        if (auto vc = controller_.lock()) vc->viewMovedToWindow(false);
    }
}

void View::bringSubviewToFront(const std::shared_ptr<View>& view) {
    auto it = std::find(subviews_.begin(), subviews_.end(), view);
    if (it == subviews_.end()) return;
    // Copied before the erase, because the argument may be a reference to this very element.
    auto keep = *it;
    subviews_.erase(it);
    subviews_.push_back(keep);
    layer_->addSublayer(keep->layer_);
}

void View::sendSubviewToBack(const std::shared_ptr<View>& view) {
    auto it = std::find(subviews_.begin(), subviews_.end(), view);
    if (it == subviews_.end()) return;
    auto keep = *it;
    subviews_.erase(it);
    subviews_.insert(subviews_.begin(), keep);
    layer_->insertSublayer(keep->layer_, 0);
}

void View::exchangeSubview(std::size_t a, std::size_t b) {
    // An index out of range leaves the order as it was.
    if (a >= subviews_.size() || b >= subviews_.size()) return;
    std::swap(subviews_[a], subviews_[b]);
}

// Starts with the view itself, so a window returns itself, and a tree without a window at its top
// gives null. The cast relies on isWindow() being true for Window objects only.
std::shared_ptr<Window> View::window() const {
    const View* top = this;
    std::shared_ptr<View> holder;
    while (true) {
        if (top->isWindow()) {
            return std::static_pointer_cast<Window>(std::const_pointer_cast<View>(top->shared_from_this()));
        }
        auto s = top->superview();
        if (!s) return nullptr;
        // Holds the ancestor that the raw pointer top looks at during the next turn.
        holder = s;
        top = holder.get();
    }
}

// A view counts as its own descendant. insertSubview, endEditing and the first responder checks
// rely on this.
bool View::isDescendant(const View& ancestor) const {
    if (this == &ancestor) return true;
    for (auto s = superview(); s; s = s->superview()) {
        if (s.get() == &ancestor) return true;
    }
    return false;
}

// Depth first, the view itself before its subviews, so the first match in that order wins when a
// tag occurs twice.
std::shared_ptr<View> View::viewWithTag(int t) {
    if (tag == t) return shared_from_this();
    for (const auto& s : subviews_) {
        if (auto found = s->viewWithTag(t)) return found;
    }
    return nullptr;
}

void View::willMoveToSuperview(const std::shared_ptr<View>&) {}
void View::didMoveToSuperview() {}
void View::didMoveToWindow() {}
void View::didAddSubview(const std::shared_ptr<View>&) {}
void View::willRemoveSubview(const std::shared_ptr<View>&) {}

void View::notifyMovedToWindow() {
    didMoveToWindow();
    // Copied after this view's own hook, so the subviews it added or removed are accounted for,
    // while the hooks of the subviews may change the list freely.
    auto subs = subviews_;
    for (const auto& s : subs) s->notifyMovedToWindow();
}

// MARK: Layout

void View::setNeedsLayout() {
    needsLayout_ = true;
    markWayToWindow();
}

void View::markWayToWindow() {
    // Each view on the way up learns that something under it is marked; the walk stops at one
    // that knew already (its way up is marked, and its window's pass is due).
    std::shared_ptr<View> up = superview_.lock();
    const View* top = this;
    while (up) {
        if (up->subtreeNeedsLayout_) {
            // Normally a pass is due already. After a run of passes that gave up with marks left
            // behind, none is, and without this call the marks would wait for good.
            if (passState().leftOver) scheduleLayoutPass();
            return;
        }
        up->subtreeNeedsLayout_ = true;
        top = up.get();
        up = up->superview_.lock();
    }
    // A tree outside any window keeps its marks and posts nothing; insertSubview marks the new
    // superview once the tree is attached.
    if (top->isWindow()) scheduleLayoutPass();
}

// Lays out this view first and then its subviews, which take their frames from it. The two flags
// let a clean branch be skipped whole: needsLayout_ concerns the view itself, subtreeNeedsLayout_
// something below it.
void View::layoutIfNeeded() {
    if (!needsLayout_ && !subtreeNeedsLayout_) return;
    // Held for the whole layout, so both controller calls of a round reach the same object.
    auto controller = controller_.lock();
    // A layout that gives the view itself a new size (its controller moves it below a bar) lays
    // it out again at once, before its subviews are placed for the old size; a few times at
    // most.
    constexpr int resizedAgain = 2;
    for (int round = 0; needsLayout_ && round <= resizedAgain; ++round) {
        // Cleared before the work, so that a mark made by the layout itself survives and can start
        // another round.
        needsLayout_ = false;
        const Size before = frame_.size;
        if (controller) controller->viewWillLayoutSubviews();
        // The region's constraints are solved before layoutSubviews, so an override works from the
        // solved frames and has the last word.
        if (layout::isRegionRoot(*this)) layout::solveRegion(*this);
        ++layoutPasses_;
        layoutSubviews();
        if (controller) controller->viewDidLayoutSubviews();
        // With the size unchanged, a mark left by this round waits for a later pass. If the first
        // round shrinks the view from 100 to 80 in height, setFrame marks it again, and the second
        // round begins and ends at 80 and stops here.
        if (frame_.size == before) break;
    }
    // A subview laid out clean and then given a new frame by a later sibling's layout (a bar
    // that places the screen beside it) is laid out again in this pass, as the phone's does; one
    // that leaves marks behind of its own waits for the next pass, as before.
    constexpr int movedAgain = 2;
    // A copy, since laying out a subview may add or remove others.
    auto subs = subviews_;
    // Raw pointers serve for comparison only; subs holds these views until the comparison is done.
    std::vector<const View*> settled;
    for (int round = 0; round <= movedAgain && !subs.empty(); ++round) {
        settled.clear();
        for (const auto& s : subs) {
            s->layoutIfNeeded();
            // Clean right after its own layout, so a mark found on it below came from a sibling
            // laid out later.
            if (!s->needsLayoutBelow()) settled.push_back(s.get());
        }
        std::vector<std::shared_ptr<View>> marked;
        // If A is laid out clean and B then gives A a new size, the next round holds A alone. The
        // round limit stops two siblings that keep resizing each other.
        for (const auto& s : subviews_) {
            if (s && s->needsLayoutBelow() && std::find(settled.begin(), settled.end(), s.get()) != settled.end())
                marked.push_back(s);
        }
        subs = std::move(marked);
    }
    // What the layout marked under views already passed stays marked for the next pass.
    subtreeNeedsLayout_ = std::any_of(subviews_.begin(), subviews_.end(),
                                      [](const auto& s) { return s && s->needsLayoutBelow(); });
}

void View::layoutSubviews() {}

void View::safeAreaInsetsDidChange() { setNeedsLayout(); }

// Runs change and then tells each view below the container whose safe area it altered. The
// container itself is not compared. Outside a window the list stays empty, and change runs with no
// notification. Views added by change are not told either, as they have no earlier insets to
// compare.
void changeSafeAreas(View& container, const std::function<void()>& change) {
    // Strong pointers, so views that change takes out of the tree are still alive for the
    // comparison.
    std::vector<std::pair<std::shared_ptr<View>, EdgeInsets>> before;
    // The lambda receives itself as an argument, because it cannot name itself to recurse.
    auto visit = [&](auto&& self, const std::shared_ptr<View>& view) -> void {
        for (const auto& sub : view->subviews()) {
            if (!sub) continue;
            before.emplace_back(sub, sub->safeAreaInsets());
            self(self, sub);
        }
    };
    if (container.window()) visit(visit, container.shared_from_this());
    change();
    for (const auto& [view, insets] : before) {
        if (view->safeAreaInsets() != insets) view->safeAreaInsetsDidChange();
    }
}

void View::invalidateIntrinsicContentSize() {
    setNeedsLayout();
    // Every superview up to and including the nearest region root may take its size from this
    // view, so each one is marked. Without a region root the marks go up to the top.
    for (auto v = superview(); v; v = v->superview()) {
        v->setNeedsLayout();
        if (layout::isRegionRoot(*v)) break;
    }
}

void View::setNeedsConstraintLayout() {
    setNeedsLayout();
    auto parent = superview();
    if (!parent) return;
    parent->setNeedsLayout();
    // Finds the region root from the superview upwards. Unlike invalidateIntrinsicContentSize, the
    // views between the superview and the root stay unmarked.
    auto root = parent;
    while (root && !layout::isRegionRoot(*root)) root = root->superview();
    if (root && root != parent) root->setNeedsLayout();
}

Size View::systemLayoutSizeFitting(Size target, float horizontalFittingPriority, float verticalFittingPriority) {
    return layout::fittingSize(*this, target, horizontalFittingPriority, verticalFittingPriority);
}

// The proposed size is ignored. A negative intrinsic component means none, and the current one is
// kept: a frame of 100 by 50 with intrinsic width negative and height 20 gives 100 by 20.
Size View::sizeThatFits(Size) const {
    Size s = intrinsicContentSize();
    return Size{s.width < 0 ? frame_.size.width : s.width, s.height < 0 ? frame_.size.height : s.height};
}

Size View::intrinsicContentSize() const { return Size{noIntrinsicMetric, noIntrinsicMetric}; }

void View::sizeToFit() {
    Size s = sizeThatFits(frame_.size);
    // The origin is kept, so the view grows or shrinks at its right and bottom edges.
    setFrame(Rect{frame_.origin, s});
}

namespace layout_passes {

// Turning passes on picks up what was marked while they were off. Turning them off stops new ones
// from being posted, but a pass already queued still runs.
void setEnabled(bool enabled) {
    auto& p = passState();
    p.enabled = enabled;
    if (!enabled) return;
    p.leftOver = false;
    for (const auto& w : Window::allWindows()) {
        if (w->isVisible() && w->needsLayoutBelow()) scheduleLayoutPass();
    }
}

bool enabled() { return passState().enabled; }

}  // namespace layout_passes

// MARK: Constraints

std::shared_ptr<LayoutGuide> View::safeAreaLayoutGuide() {
    // Made on first use and then kept, so constraints built at different times refer to the same
    // guide. The owner link needs the view to be held by a shared_ptr.
    if (!safeArea_) {
        safeArea_ = std::make_shared<LayoutGuide>("safeAreaLayoutGuide");
        safeArea_->setOwningView(shared_from_this());
    }
    return safeArea_;
}

std::shared_ptr<LayoutGuide> View::layoutMarginsGuide() {
    if (!margins_) {
        margins_ = std::make_shared<LayoutGuide>("layoutMarginsGuide");
        margins_->setOwningView(shared_from_this());
    }
    return margins_;
}

// Measures how far the view reaches into the areas covered by the screen's insets and by container
// bars. It therefore depends on the current frames of the view and its superviews, and without a
// window it is zero.
EdgeInsets View::safeAreaInsets() const {
    auto w = window();
    if (!w) return {};
    EdgeInsets screen = Screen::main().safeAreaInsets();
    if (w.get() == this) return screen;
    Point o = absoluteOrigin(*this);
    Rect wb = w->bounds();
    // The screen's insets, and the bars of the containers this view is shown in.
    double top = screen.top, bottom = wb.height() - screen.bottom;
    for (auto a = superview(); a; a = a->superview()) {
        auto vc = a->owningViewController();
        if (!vc) continue;
        if (auto* nav = dynamic_cast<NavigationController*>(vc.get())) {
            auto bar = nav->navigationBar();
            // The bar counts only while shown directly in that ancestor. Views inside the bar are
            // left out, or the bar would push away its own content.
            if (bar && !bar->isHidden() && bar->superview() == a && !isDescendant(*bar)) {
                // The lowest bar edge wins, so nested containers do not add up.
                top = std::max(top, absoluteOrigin(*bar).y + bar->frame().height());
            }
        } else if (auto* tabs = dynamic_cast<TabBarController*>(vc.get())) {
            auto bar = tabs->tabBar();
            if (bar && !bar->isHidden() && !tabs->isTabBarHidden && bar->superview() == a && !isDescendant(*bar)) {
                bottom = std::min(bottom, absoluteOrigin(*bar).y);
            }
        }
    }
    EdgeInsets e;
    // Only the overlap counts, and never less than zero. With the top line at 100, a view starting
    // at 50 gets 50 and one starting at 120 gets 0.
    e.top = std::max(0.0, top - o.y);
    e.left = std::max(0.0, screen.left - o.x);
    e.bottom = std::max(0.0, (o.y + frame_.size.height) - bottom);
    e.right = std::max(0.0, (o.x + frame_.size.width) - (wb.width() - screen.right));
    return e;
}

// Built in order: the view's own margins, raised to the system minimum on a controller's root
// view, then increased by the safe area, and last raised to what the superview's margins still
// cover. The safe area is added, while the other two steps take the larger value.
EdgeInsets View::effectiveLayoutMargins() const {
    EdgeInsets m = layoutMargins;
    if (auto vc = controller_.lock(); vc && vc->viewRespectsSystemMinimumLayoutMargins && vc->viewIfLoaded().get() == this) {
        const EdgeInsets least = vc->systemMinimumLayoutMargins();
        m.top = std::max(m.top, least.top);
        m.left = std::max(m.left, least.left);
        m.bottom = std::max(m.bottom, least.bottom);
        m.right = std::max(m.right, least.right);
    }
    // What scrolls is kept clear of the bars by its scroll view's content inset, not by margins.
    if (insetsLayoutMarginsFromSafeArea && !isInsideScrollView(*this)) {
        const EdgeInsets safe = safeAreaInsets();
        m.top += safe.top;
        m.left += safe.left;
        m.bottom += safe.bottom;
        m.right += safe.right;
    }
    if (auto super = superview(); preservesSuperviewLayoutMargins && super) {
        // The part of each of the superview's margins that reaches past this view's edge.
        const EdgeInsets outer = super->effectiveLayoutMargins();
        Rect b = super->bounds();
        // In a scroll view a subview is measured against the content's edges, not the visible
        // part: its margins stay as they are while the content scrolls.
        if (const auto* scroll = dynamic_cast<const ScrollView*>(super.get())) {
            b = Rect{0, 0, std::max(b.width(), scroll->contentSize().width), std::max(b.height(), scroll->contentSize().height)};
        }
        const Rect f = frame_;
        // With an outer left margin of 20, a subview at x 8 needs 12 more, while one at x 30 gives
        // -10 and keeps its own margin.
        m.top = std::max(m.top, outer.top - (f.y() - b.y()));
        m.left = std::max(m.left, outer.left - (f.x() - b.x()));
        m.bottom = std::max(m.bottom, outer.bottom - ((b.y() + b.height()) - (f.y() + f.height())));
        m.right = std::max(m.right, outer.right - ((b.x() + b.width()) - (f.x() + f.width())));
    }
    return m;
}

void View::addConstraint(const std::shared_ptr<Constraint>& c) {
    if (!c) return;
    // Adding a constraint that is already held stores no second entry and marks no layout, but
    // still makes it active with this view as its holder.
    const bool added = std::find(constraints_.begin(), constraints_.end(), c) == constraints_.end();
    if (added) constraints_.push_back(c);
    c->active_ = true;
    c->holder_ = shared_from_this();
    if (added) c->markItemsForLayout();
}

void View::removeConstraint(const std::shared_ptr<Constraint>& c) {
    auto it = std::find(constraints_.begin(), constraints_.end(), c);
    // A constraint this view does not hold is left untouched, so one held by another view stays
    // active.
    if (it == constraints_.end()) return;
    constraints_.erase(it);
    c->active_ = false;
    c->holder_.reset();
    c->markItemsForLayout();
}

void View::addConstraints(const std::vector<std::shared_ptr<Constraint>>& cs) {
    for (const auto& c : cs) addConstraint(c);
}

void View::removeConstraints(const std::vector<std::shared_ptr<Constraint>>& cs) {
    for (const auto& c : cs) removeConstraint(c);
}

void View::addLayoutGuide(const std::shared_ptr<LayoutGuide>& guide) {
    if (!guide) return;
    guide->setOwningView(shared_from_this());
    guides_.push_back(guide);
}

// MARK: Gestures

void View::addGestureRecognizer(const std::shared_ptr<GestureRecognizer>& g) {
    if (!g) return;
    // A recognizer belongs to one view at a time, so it leaves the old one before it joins this
    // one.
    if (auto old = g->view(); old && old.get() != this) old->removeGestureRecognizer(g);
    if (std::find(gestures_.begin(), gestures_.end(), g) == gestures_.end()) gestures_.push_back(g);
    g->attach(shared_from_this());
}

void View::removeGestureRecognizer(const std::shared_ptr<GestureRecognizer>& g) {
    auto it = std::find(gestures_.begin(), gestures_.end(), g);
    if (it == gestures_.end()) return;
    (*it)->attach(nullptr);
    // Erased last: the argument may refer to this very element, and the iterator is used for the
    // detach just before.
    gestures_.erase(it);
}

// MARK: First responder

bool View::becomeFirstResponder() {
    if (!canBecomeFirstResponder()) return false;
    auto& slot = firstResponderSlot();
    auto current = slot.lock();
    // Already first responder: succeeds without resigning first.
    if (current.get() == this) return true;
    // The current responder may refuse, and then it keeps the role.
    if (current && !current->resignFirstResponder()) return false;
    slot = weak_from_this();
    return true;
}

bool View::resignFirstResponder() {
    auto& slot = firstResponderSlot();
    // Clears the slot only if this view holds it, so a late call cannot take the role from another
    // view.
    if (slot.lock().get() == this) slot.reset();
    return true;
}

// Derived from the process-wide slot: a window has a first responder only while that view is
// inside it, so at most one of several separate windows reports one.
std::shared_ptr<View> Window::firstResponder() const {
    auto current = firstResponderSlot().lock();
    return current && current->isDescendant(*this) ? current : nullptr;
}

bool View::isFirstResponder() const { return firstResponderSlot().lock().get() == this; }

// The flag is ignored: a responder that refuses to resign keeps the role, and the result is then
// false.
bool View::endEditing(bool) {
    auto current = firstResponderSlot().lock();
    if (!current || !current->isDescendant(*this)) return false;
    return current->resignFirstResponder();
}

std::shared_ptr<View> View::snapshotView() const {
    auto snap = std::make_shared<SnapshotView>(describe(*this));
    // The snapshot takes the same frame but is not put into any view tree.
    snap->setFrame(frame_);
    return snap;
}

// MARK: Animations

void View::animate(double duration, std::function<void()> animations, std::function<void(bool)> completion) {
    animate(duration, 0, animationNone, std::move(animations), std::move(completion));
}

namespace {
// The changes run at once, inside this call. Duration and delay only decide when the completion
// runs, and every call is logged, even with animations switched off.
void runAnimation(View::AnimationRecord record, const std::function<void()>& animations,
                  std::function<void(bool)> completion) {
    auto& state = animationState();
    // Read before the block runs, so a block that switches animations on or off does not alter its
    // own timing.
    bool animated = state.enabled && record.duration + record.delay > 0;
    state.log.push_back(record);
    if (animations) {
        ++state.depth;
        animations();
        --state.depth;
    }
    if (!completion) return;
    if (animated) {
        // A delay of 0.5 and a duration of 0.3 bring the completion after 0.8. It receives true in
        // both branches.
        DispatchQueue::main().asyncAfter(record.delay + record.duration, [c = std::move(completion)] { c(true); });
    } else {
        // Queued even with nothing to wait for, so a caller can rely on the completion running
        // after animate has returned.
        DispatchQueue::main().async([c = std::move(completion)] { c(true); });
    }
}
}  // namespace

void View::animate(double duration, double delay, unsigned options, std::function<void()> animations,
                   std::function<void(bool)> completion) {
    runAnimation(AnimationRecord{duration, delay, options, std::nullopt}, animations, std::move(completion));
}

// The damping is recorded in the log only and does not change the timing. The unnamed fourth
// argument is ignored.
void View::animate(double duration, double delay, double springDamping, double, unsigned options,
                   std::function<void()> animations, std::function<void(bool)> completion) {
    runAnimation(AnimationRecord{duration, delay, options, springDamping}, animations, std::move(completion));
}

// The view argument is ignored; this is logged as an animation without delay.
void View::transition(const std::shared_ptr<View>&, double duration, unsigned options,
                      std::function<void()> animations, std::function<void(bool)> completion) {
    runAnimation(AnimationRecord{duration, 0, options, std::nullopt}, animations, std::move(completion));
}

void View::performWithoutAnimation(const std::function<void()>& changes) {
    auto& state = animationState();
    // Restoring the earlier value rather than true keeps nested calls right: the inner one puts
    // back false, the outer one what was there before.
    bool was = state.enabled;
    state.enabled = false;
    if (changes) changes();
    state.enabled = was;
}

void View::setAnimationsEnabled(bool enabled) { animationState().enabled = enabled; }
bool View::areAnimationsEnabled() { return animationState().enabled; }
bool View::isInAnimationBlock() { return animationState().depth > 0; }
// A reference to the live log, which later animations extend and clearAnimationLog empties; copy
// it to compare across calls.
const std::vector<View::AnimationRecord>& View::animationLog() { return animationState().log; }
void View::clearAnimationLog() { animationState().log.clear(); }

}  // namespace sdk
