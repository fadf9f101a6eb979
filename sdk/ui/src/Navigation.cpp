// Navigation.cpp — push and pop with the platform's appearance order, tab switching and paging.
#include <sdk/ui/Navigation.h>

#include <algorithm>
#include <cstdio>

#include <sdk/foundation/Bundle.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/ui/Screen.h>
#include <sdk/ui/SystemTexts.h>

namespace sdk {

namespace {
// Three containers, each showing one child at a time: a stack, a set of tabs and a run of pages,
// followed by the texts a navigation bar takes from its stack. When a visible container changes
// its child, the old and new child begin their appearance changes, the views are swapped inside
// the container's view, and then both changes end. Every stack change goes through one shared
// transition, which reads the already updated child list, so callers edit that list first. Tabs
// and pages do the whole exchange before returning. The containers hand out shared pointers to
// themselves, so a shared_ptr must own them before these methods run.
constexpr double navigationBarHeight = 44;
constexpr double tabBarHeight = 49;

// Compares pointers, so a controller matches only itself, whatever its title or contents.
bool contains(const std::vector<std::shared_ptr<ViewController>>& list, const std::shared_ptr<ViewController>& c) {
    return std::find(list.begin(), list.end(), c) != list.end();
}
}  // namespace

// MARK: Navigation controller

NavigationController::NavigationController(std::shared_ptr<ViewController> rootViewController)
    : pendingRoot_(std::move(rootViewController)) {}

NavigationController::~NavigationController() = default;

// The root waits in pendingRoot_ because shared_from_this() cannot be used in a constructor,
// before a shared_ptr owns the object. Every method that reads or edits the stack for a caller
// calls this first; once the root is taken, later calls return at once.
void NavigationController::adoptPendingRoot() {
    if (!pendingRoot_) return;
    // Emptied before any callback runs: didMoveToParent may ask for the top controller, which
    // comes back here and must not adopt the root a second time.
    auto root = std::move(pendingRoot_);
    pendingRoot_.reset();
    // A controller can have only one parent or presenter. A root that already has one is dropped
    // and the stack stays empty.
    if (root->parent() || root->presentingViewController()) {
        std::fprintf(stderr, "[sdk.ui] a navigation root that is already shown elsewhere was ignored\n");
        return;
    }
    addChild(root);
    root->didMoveToParent(shared_from_this());
    if (isViewLoaded()) installTopView();
}

// Order matters: the view is set first because installTopView does nothing without it, and the bar
// goes in before the top screen so that the screen can be placed beneath it.
void NavigationController::loadView() {
    auto v = std::make_shared<View>(Screen::main().bounds());
    v->setBackgroundColor(Color::systemBackground());
    setView(v);
    bar_ = navigationBar();
    v->addSubview(bar_);
    // Wherever the container stands (the whole screen, or part of it as in a keyboard), its bar
    // runs along its top: a new size places the bar again.
    std::weak_ptr<NavigationBar> bar = bar_;
    // The observer holds the bar weakly, so it does not prolong the bar's life and does nothing
    // once the bar is gone.
    v->addBoundsObserver([bar](View&) {
        if (auto b = bar.lock()) b->setNeedsLayout();
    });
    adoptPendingRoot();
    // Needed even after adoptPendingRoot: when the root was adopted before the view loaded, that
    // call returns early and installs nothing. Running it twice is harmless, since a view already
    // in the container is not inserted again.
    installTopView();
}

// Creates the bar on first use, possibly before the view is loaded, and then returns the same one.
// With a top inset of 47 the bar covers y from 47 to 91.
std::shared_ptr<NavigationBar> NavigationController::navigationBar() {
    if (!bar_) {
        bar_ = std::make_shared<NavigationBar>(std::static_pointer_cast<NavigationController>(shared_from_this()));
        double top = Screen::main().safeAreaInsets().top;
        bar_->setFrame(Rect{0, top, Screen::main().bounds().width(), navigationBarHeight});
        // Applies a choice made through setNavigationBarHidden before the bar existed.
        bar_->setHidden(barHidden_);
        bar_->accessibilityIdentifier = "navigationBar";
    }
    return bar_;
}

// The choice is remembered even without a bar, and navigationBar() applies it later. The change
// takes effect at once, as the second argument is not used.
void NavigationController::setNavigationBarHidden(bool hidden, bool) {
    barHidden_ = hidden;
    if (!bar_) return;
    bar_->setHidden(hidden);
    // The screen under it starts below it or at the top.
    bar_->setNeedsLayout();
}

// Returns a copy, so editing the result leaves the stack alone; setViewControllers is the way to
// change it.
std::vector<std::shared_ptr<ViewController>> NavigationController::viewControllers() {
    adoptPendingRoot();
    return children_;
}

std::shared_ptr<ViewController> NavigationController::topViewController() {
    adoptPendingRoot();
    return children_.empty() ? nullptr : children_.back();
}

// Follows the chain of presented controllers to its end: if this controller presents A and A
// presents B, the answer is B. With nothing presented it is the top of the stack, or null when
// that is empty.
std::shared_ptr<ViewController> NavigationController::visibleViewController() {
    if (auto presented = presentedViewController()) {
        auto top = presented;
        while (auto next = top->presentedViewController()) top = next;
        return top;
    }
    return topViewController();
}

// Only the top of the stack is on screen, so the controllers beneath it are not listed. Being
// const, this does not adopt a pending root and returns nothing until another call has done so.
std::vector<std::shared_ptr<ViewController>> NavigationController::childrenForAppearance() const {
    if (children_.empty()) return {};
    return {children_.back()};
}

// Brings the container's view in line with children_: views of covered controllers go out, the
// top's view fills the bounds. It can be called at any time and asks only the top controller to
// load its view.
void NavigationController::installTopView() {
    if (!isViewLoaded()) return;
    auto container = viewIfLoaded();
    auto top = children_.empty() ? nullptr : children_.back();
    for (const auto& c : children_) {
        if (c != top && c->viewIfLoaded() && c->viewIfLoaded()->superview() == container) c->viewIfLoaded()->removeFromSuperview();
    }
    if (top) {
        auto v = top->view();
        v->setFrame(container->bounds());
        if (v->superview() != container) {
            // The bar must stay above the screen, so the screen's view goes in just below it;
            // adding it last would cover the bar.
            if (bar_ && bar_->superview() == container) {
                container->insertSubviewBelow(v, bar_);
            } else {
                container->addSubview(v);
            }
        }
    }
    if (bar_) bar_->setNeedsLayout();
}

// Shared end of push, pop and setViewControllers. children_ must already hold the new stack,
// because installTopView takes the top from there. Either end may be null: from when the stack was
// empty, to when it becomes empty.
void NavigationController::transition(const std::shared_ptr<ViewController>& from,
                                      const std::shared_ptr<ViewController>& to,
                                      std::vector<std::shared_ptr<ViewController>> added,
                                      std::vector<std::shared_ptr<ViewController>> removed, bool animated) {
    auto self = std::static_pointer_cast<NavigationController>(shared_from_this());
    // Both answers are fixed here and captured by finish, so each begin call gets its matching end
    // call even if the container's visibility changes before an animated finish runs.
    bool visible = isVisible();
    // Replacing only controllers beneath the top leaves from equal to to: nobody appears or
    // disappears, yet the delegate is still told.
    bool changesTop = from != to;
    if (auto d = delegate.lock(); d && to) d->willShow(*self, to, animated);
    for (const auto& r : removed) {
        r->movingFromParent_ = true;
        r->willMoveToParent(nullptr);
    }
    if (visible && changesTop) {
        // The new top's view is loaded before either side is told of the change, so it exists by
        // the time its appearance begins.
        if (to) to->loadViewIfNeeded();
        if (from) from->beginAppearanceTransition(false, animated);
        if (to) to->beginAppearanceTransition(true, animated);
    }
    // Views of controllers leaving the stack go now; the new top's view goes in.
    for (const auto& r : removed) {
        if (auto v = r->viewIfLoaded(); v && isViewLoaded() && v->superview() == viewIfLoaded()) v->removeFromSuperview();
    }
    installTopView();
    // Captures copies of the lists and a strong self, since in the animated case this runs after
    // transition has returned and the caller's variables are gone.
    auto finish = [self, from, to, added, removed, visible, changesTop, animated] {
        if (visible && changesTop) {
            if (from) from->endAppearanceTransition();
            if (to) to->endAppearanceTransition();
        }
        for (const auto& r : removed) {
            // A popped controller keeps its parent until here, so setViewControllers can put it
            // back first. Example: an animated pop takes B from [A, B], then the stack is set to
            // [A, B] again; B is found in children_ and keeps its parent.
            if (r->parent() == self && !contains(self->children_, r)) {
                r->parent_.reset();
                r->didMoveToParent(nullptr);
            }
            r->movingFromParent_ = false;
        }
        for (const auto& a : added) {
            // An added controller may have left again before an animated finish, and is then not
            // told that it arrived.
            if (a->parent() == self) a->didMoveToParent(self);
        }
        if (auto d = self->delegate.lock(); d && to) d->didShow(*self, to, animated);
    };
    // The views are already swapped at this point; animated only puts off the end calls to a later
    // turn of the main queue. transitioning_ is a count rather than a flag because several such
    // transitions can be waiting together.
    if (animated) {
        ++transitioning_;
        DispatchQueue::main().async([self, finish] {
            --self->transitioning_;
            finish();
        });
    } else {
        finish();
    }
}

// Refuses null, itself, a controller already in the stack, and one with a parent or presenter. A
// controller from an animated pop still has its parent until that pop finishes, so pushing it
// again before then is refused too.
void NavigationController::pushViewController(const std::shared_ptr<ViewController>& controller, bool animated) {
    adoptPendingRoot();
    if (!controller || controller.get() == this || contains(children_, controller) || controller->parent() ||
        controller->presentingViewController()) {
        std::fprintf(stderr, "[sdk.ui] refused to push a controller that is already shown\n");
        return;
    }
    auto from = children_.empty() ? nullptr : children_.back();
    addChild(controller);
    // The first screen on an empty stack has nothing to move away from, so it is never animated.
    transition(from, controller, {controller}, {}, animated && from != nullptr);
}

// The last controller is never popped: with one or none left the result is null and nothing
// changes.
std::shared_ptr<ViewController> NavigationController::popViewController(bool animated) {
    adoptPendingRoot();
    if (children_.size() <= 1) return nullptr;
    auto top = children_.back();
    children_.pop_back();
    transition(top, children_.back(), {}, {top}, animated);
    return top;
}

std::vector<std::shared_ptr<ViewController>> NavigationController::popToRootViewController(bool animated) {
    adoptPendingRoot();
    if (children_.size() <= 1) return {};
    return popToViewController(children_.front(), animated);
}

// Removes everything above the given controller and returns it in stack order. For [A, B, C, D]
// and B it returns [C, D]; only D, the old top, gets the disappearance calls. A controller that is
// not in the stack, or is already its top, gives an empty list.
std::vector<std::shared_ptr<ViewController>> NavigationController::popToViewController(
    const std::shared_ptr<ViewController>& controller, bool animated) {
    adoptPendingRoot();
    auto it = std::find(children_.begin(), children_.end(), controller);
    if (it == children_.end() || it + 1 == children_.end()) return {};
    std::vector<std::shared_ptr<ViewController>> removed(it + 1, children_.end());
    auto from = children_.back();
    children_.erase(it + 1, children_.end());
    transition(from, controller, {}, removed, animated);
    return removed;
}

// Replaces the whole stack, keeping controllers found in both lists. Going from [A, B, C] to [A,
// C, D] removes B, adds D and makes the transition from C to D.
void NavigationController::setViewControllers(std::vector<std::shared_ptr<ViewController>> controllers,
                                              bool animated) {
    adoptPendingRoot();
    std::vector<std::shared_ptr<ViewController>> next;
    for (auto& c : controllers) {
        // Null, the container itself and repeats are skipped silently; of a repeated controller
        // the first place counts.
        if (!c || c.get() == this || contains(next, c)) continue;
        if (c->parent() && c->parent().get() != this) {
            std::fprintf(stderr, "[sdk.ui] a controller shown elsewhere was left out of the stack\n");
            continue;
        }
        next.push_back(c);
    }
    auto from = children_.empty() ? nullptr : children_.back();
    std::vector<std::shared_ptr<ViewController>> removed, added;
    for (const auto& c : children_) {
        if (!contains(next, c)) removed.push_back(c);
    }
    for (const auto& c : next) {
        if (!contains(children_, c)) added.push_back(c);
    }
    auto self = shared_from_this();
    // The parent is set by hand because children_ is replaced as a whole below. didMoveToParent
    // follows in transition's finish.
    for (const auto& a : added) {
        a->movingToParent_ = true;
        a->willMoveToParent(self);
        a->parent_ = self;
    }
    children_ = next;
    auto to = children_.empty() ? nullptr : children_.back();
    transition(from, to, added, removed, animated && from != nullptr);
}

// MARK: Tab bar controller

TabBarController::TabBarController() = default;
TabBarController::~TabBarController() = default;

// The bar reaches down through the bottom inset: on a screen 844 high with an inset of 34 it is 83
// high and starts at y 761.
std::shared_ptr<TabBar> TabBarController::tabBar() {
    if (!bar_) {
        bar_ = std::make_shared<TabBar>(std::static_pointer_cast<TabBarController>(shared_from_this()));
        auto screen = Screen::main().bounds();
        double height = tabBarHeight + Screen::main().safeAreaInsets().bottom;
        bar_->setFrame(Rect{0, screen.height() - height, screen.width(), height});
        bar_->accessibilityIdentifier = "tabBar";
    }
    return bar_;
}

// The bar is added before the selected view, which installSelectedView inserts below it.
void TabBarController::loadView() {
    auto v = std::make_shared<View>(Screen::main().bounds());
    v->setBackgroundColor(Color::systemBackground());
    setView(v);
    v->addSubview(tabBar());
    installSelectedView();
}

// selected_ may point past the end, as index 0 does when there are no tabs; the result is then
// null.
std::shared_ptr<ViewController> TabBarController::selectedViewController() const {
    return selected_ < tabs_.size() ? tabs_[selected_] : nullptr;
}

std::vector<std::shared_ptr<ViewController>> TabBarController::childrenForAppearance() const {
    if (auto s = selectedViewController()) return {s};
    return {};
}

// Does nothing before the view is loaded; loadView calls it again, so a selection made earlier is
// shown then.
void TabBarController::installSelectedView() {
    if (!isViewLoaded()) return;
    auto container = viewIfLoaded();
    auto selected = selectedViewController();
    for (const auto& c : tabs_) {
        if (c != selected && c->viewIfLoaded() && c->viewIfLoaded()->superview() == container) {
            c->viewIfLoaded()->removeFromSuperview();
        }
    }
    if (selected) {
        auto v = selected->view();
        v->setFrame(container->bounds());
        if (v->superview() != container) container->insertSubviewBelow(v, tabBar());
    }
    tabBar()->setHidden(isTabBarHidden);
    tabBar()->setNeedsLayout();
}

// The selection follows the controller, not its index: with B selected in [A, B], the new list [X,
// A, B] gives index 2. If the selected controller is gone, the first tab takes over.
void TabBarController::setViewControllers(std::vector<std::shared_ptr<ViewController>> controllers, bool) {
    auto self = shared_from_this();
    std::vector<std::shared_ptr<ViewController>> next;
    for (auto& c : controllers) {
        if (!c || c.get() == this || contains(next, c)) continue;
        if (c->parent() && c->parent().get() != this) {
            std::fprintf(stderr, "[sdk.ui] a controller shown elsewhere was left out of the tabs\n");
            continue;
        }
        next.push_back(c);
    }
    auto oldSelected = selectedViewController();
    bool visible = isVisible();
    std::size_t nextIndex = 0;
    if (oldSelected) {
        auto it = std::find(next.begin(), next.end(), oldSelected);
        if (it != next.end()) nextIndex = static_cast<std::size_t>(it - next.begin());
    }
    auto newSelected = next.empty() ? nullptr : next[nextIndex];
    bool changes = oldSelected != newSelected;
    if (visible && changes) {
        if (newSelected) newSelected->loadViewIfNeeded();
        if (oldSelected) oldSelected->beginAppearanceTransition(false, false);
        if (newSelected) newSelected->beginAppearanceTransition(true, false);
    }
    std::vector<std::shared_ptr<ViewController>> removed;
    for (const auto& c : tabs_) {
        if (!contains(next, c)) removed.push_back(c);
    }
    for (const auto& r : removed) {
        r->willMoveToParent(nullptr);
        // Leaving views must be taken out here: installSelectedView walks only tabs_, which by
        // then no longer lists them.
        if (auto v = r->viewIfLoaded(); v && isViewLoaded() && v->superview() == viewIfLoaded()) v->removeFromSuperview();
    }
    std::vector<std::shared_ptr<ViewController>> added;
    for (const auto& c : next) {
        if (!contains(tabs_, c)) {
            c->willMoveToParent(self);
            c->parent_ = self;
            added.push_back(c);
        }
    }
    tabs_ = next;
    // children_ mirrors tabs_, so both must change together.
    children_ = next;
    selected_ = nextIndex;
    installSelectedView();
    if (visible && changes) {
        if (oldSelected) oldSelected->endAppearanceTransition();
        if (newSelected) newSelected->endAppearanceTransition();
    }
    // Parents are cleared only after the appearance calls have ended, so a leaving controller can
    // still reach this container while it disappears.
    for (const auto& r : removed) {
        r->parent_.reset();
        r->didMoveToParent(nullptr);
    }
    for (const auto& a : added) a->didMoveToParent(self);
}

// An index out of range or already selected changes nothing. The delegate is not asked here; that
// belongs to userSelectTab.
void TabBarController::setSelectedIndex(std::size_t index) {
    if (index >= tabs_.size() || index == selected_) return;
    auto from = selectedViewController();
    auto to = tabs_[index];
    bool visible = isVisible();
    if (visible) {
        to->loadViewIfNeeded();
        if (from) from->beginAppearanceTransition(false, false);
        to->beginAppearanceTransition(true, false);
    }
    // Must come after from is read and before installSelectedView, which finds the view to show
    // through selected_.
    selected_ = index;
    installSelectedView();
    if (visible) {
        if (from) from->endAppearanceTransition();
        to->endAppearanceTransition();
    }
}

void TabBarController::setSelectedViewController(const std::shared_ptr<ViewController>& controller) {
    auto it = std::find(tabs_.begin(), tabs_.end(), controller);
    if (it != tabs_.end()) setSelectedIndex(static_cast<std::size_t>(it - tabs_.begin()));
}

// A tap on a tab, with the checks a change made by code skips: the item must be enabled and the
// delegate may refuse. True means the tap was accepted, even when the tab was already selected.
bool TabBarController::userSelectTab(std::size_t index) {
    if (index >= tabs_.size()) return false;
    // Keeps this container alive while the delegate's callbacks run, as they may drop the last
    // other reference.
    auto keep = shared_from_this();
    auto controller = tabs_[index];
    if (!controller->tabBarItem().isEnabled) return false;
    if (auto d = delegate.lock(); d && !d->shouldSelect(*this, controller)) return false;
    // Tapping the selected tab again takes its navigation stack back to the root; for other
    // controllers only the delegate is told.
    if (index == selected_) {
        if (auto nav = std::dynamic_pointer_cast<NavigationController>(controller)) nav->popToRootViewController(true);
    } else {
        setSelectedIndex(index);
    }
    if (auto d = delegate.lock()) d->didSelect(*this, controller);
    return true;
}

// MARK: Page view controller

PageViewController::PageViewController(TransitionStyle style, NavigationOrientation orientation, double interPageSpacing)
    : style_(style), orientation_(orientation),
      interPageSpacing_(style == TransitionStyle::scroll && interPageSpacing > 0 ? interPageSpacing : 0) {}

// One page length plus the spacing away from the current bounds. A page 400 wide at x 0 with
// spacing 20 has its neighbours at x 420 and x -420; vertical paging does the same with the
// height.
Rect PageViewController::neighbourPageFrame(NavigationDirection direction) const {
    const auto v = viewIfLoaded();
    const Rect bounds = v ? v->bounds() : Rect{};
    const double sign = direction == NavigationDirection::forward ? 1 : -1;
    if (orientation_ == NavigationOrientation::horizontal)
        return {bounds.minX() + sign * (bounds.width() + interPageSpacing_), bounds.minY(), bounds.width(), bounds.height()};
    return {bounds.minX(), bounds.minY() + sign * (bounds.height() + interPageSpacing_), bounds.width(), bounds.height()};
}

std::vector<std::shared_ptr<ViewController>> PageViewController::childrenForAppearance() const {
    if (current_) return {current_};
    return {};
}

// Makes next the only page, in one go. It refuses null, the current page and a controller with
// another parent; false means nothing was changed. The delegate hears only of moves made by the
// user.
bool PageViewController::moveTo(const std::shared_ptr<ViewController>& next, bool userDriven) {
    if (!next || next == current_ || (next->parent() && next->parent().get() != this)) return false;
    auto self = std::static_pointer_cast<PageViewController>(shared_from_this());
    auto old = current_;
    if (userDriven) {
        if (auto d = delegate.lock()) d->willTransitionTo(*self, {next});
    }
    addChild(next);
    bool visible = isVisible();
    if (visible) {
        next->loadViewIfNeeded();
        if (old) old->beginAppearanceTransition(false, true);
        next->beginAppearanceTransition(true, true);
    }
    current_ = next;
    if (isViewLoaded()) {
        // The pages lie under everything else the controller's view holds (its own controls,
        // a page control), where the page before lay: at the bottom when none was shown.
        auto root = view();
        std::size_t at = 0;
        if (old && old->viewIfLoaded()) {
            const auto& subviews = root->subviews();
            const auto found = std::find(subviews.begin(), subviews.end(), old->viewIfLoaded());
            if (found != subviews.end()) at = static_cast<std::size_t>(found - subviews.begin());
            // The index was taken before this removal, so inserting there puts the new page
            // exactly where the old one lay: [background, old, control] gives index 1 and becomes
            // [background, new, control].
            old->viewIfLoaded()->removeFromSuperview();
        }
        auto v = next->view();
        v->setFrame(root->bounds());
        root->insertSubview(v, at);
    }
    if (old) old->willMoveToParent(nullptr);
    if (visible) {
        if (old) old->endAppearanceTransition();
        next->endAppearanceTransition();
    }
    // The old page leaves only after its disappearance has ended, so it still has its parent
    // during those calls.
    if (old) old->removeFromParent();
    next->didMoveToParent(self);
    if (userDriven) {
        if (auto d = delegate.lock()) {
            std::vector<std::shared_ptr<ViewController>> previous;
            if (old) previous.push_back(old);
            d->didFinishAnimating(*self, true, previous, true);
        }
    }
    return true;
}

void PageViewController::setViewControllers(const std::vector<std::shared_ptr<ViewController>>& controllers,
                                            NavigationDirection, bool, std::function<void(bool)> completion) {
    // Only the first controller counts. If it is already the current page this is a success
    // without a move, which moveTo itself would report as false.
    bool moved = !controllers.empty() && (controllers.front() == current_ || moveTo(controllers.front(), false));
    // The completion runs later on the main queue, never inside this call, so the caller can
    // finish its own work first.
    if (completion) DispatchQueue::main().async([completion, moved] { completion(moved); });
}

// At the last page the data source has no next controller to give; moveTo refuses the null and the
// swipe reports false.
bool PageViewController::swipeForward() {
    auto ds = dataSource.lock();
    if (!ds || !current_) return false;
    return moveTo(ds->viewControllerAfter(*this, current_), true);
}

bool PageViewController::swipeBackward() {
    auto ds = dataSource.lock();
    if (!ds || !current_) return false;
    return moveTo(ds->viewControllerBefore(*this, current_), true);
}

// MARK: Bars (filled in with controls)

std::string NavigationBar::titleText() const {
    auto nav = owner_.lock();
    // A bar without a living navigation controller falls back on its own top item.
    if (!nav) return topItem() ? topItem()->title : std::string();
    auto top = nav->topViewController();
    if (!top) return {};
    // The bar shows its item's title: a screen's title reaches it through setTitle, and a screen
    // that clears its item's title (its own title drawn elsewhere) shows none in the bar.
    return top->navigationItem().title;
}

// No value means no back button; an empty string means a button without words. The title comes
// from the screen beneath the top: its back item, then its back title, its item's title, its own
// title, and last the system's word. Over a screen titled Inbox with no back settings, the button
// reads Inbox.
std::optional<std::string> NavigationBar::backButtonTitle() const {
    auto nav = owner_.lock();
    if (!nav) return std::nullopt;
    auto stack = nav->viewControllers();
    if (stack.size() < 2) return std::nullopt;
    const auto& top = stack.back();
    if (top->navigationItem().hidesBackButton) return std::nullopt;
    // Custom left items take the back button's place unless the top screen asks for both.
    if (!top->navigationItem().leftBarButtonItems.empty() && !top->navigationItem().leftItemsSupplementBackButton) {
        return std::nullopt;
    }
    const auto& previous = stack[stack.size() - 2];
    if (previous->navigationItem().backBarButtonItem) return previous->navigationItem().backBarButtonItem->title;
    if (previous->navigationItem().backButtonTitle) return *previous->navigationItem().backButtonTitle;
    auto t = previous->navigationItem().title.empty() ? previous->title() : previous->navigationItem().title;
    return t.empty() ? localizedBackTitle() : t;
}

// The platform's own title of the back button, in the language the application is shown in.
std::string NavigationBar::localizedBackTitle() { return std::string(SystemTexts::current().back); }

}  // namespace sdk
