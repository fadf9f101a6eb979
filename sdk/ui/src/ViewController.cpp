// ViewController.cpp — the view life cycle, containment and modal presentation.
#include <sdk/ui/ViewController.h>

#include <algorithm>
#include <cstdio>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Screen.h>
#include <sdk/ui/SystemTexts.h>
#include <sdk/ui/Window.h>

namespace sdk {

namespace {

// An empty completion posts nothing. Any other runs in a later turn of the main queue, not inside
// the caller.
void postCompletion(std::function<void()> completion) {
    if (completion) DispatchQueue::main().async(std::move(completion));
}

// Ends a presentation or dismissal: an animated one on the main queue, then its completion; one
// without animation at once (the views are in place), the completion still on the main queue.
void endTransition(bool animated, std::function<void()> finish, std::function<void()> completion) {
    if (animated) {
        // finish and completion share one block, so no other queued work can run between them.
        DispatchQueue::main().async([finish = std::move(finish), completion = std::move(completion)] {
            finish();
            if (completion) completion();
        });
    } else {
        finish();
        postCompletion(std::move(completion));
    }
}

// Only these styles make the presenter go through disappearance; under any other style it stays
// appeared beneath the presented controller.
bool coversPresenter(ModalPresentationStyle style) {
    return style == ModalPresentationStyle::fullScreen || style == ModalPresentationStyle::currentContext;
}

}  // namespace

// MARK: Bar button items

std::shared_ptr<BarButtonItem> BarButtonItem::make(std::string title, std::function<void()> action, Style style) {
    return std::make_shared<BarButtonItem>(std::move(title), style, std::move(action));
}

std::shared_ptr<BarButtonItem> BarButtonItem::withImage(Image image, std::function<void()> action) {
    auto item = std::make_shared<BarButtonItem>();
    item->image = std::move(image);
    item->action = std::move(action);
    return item;
}

std::shared_ptr<BarButtonItem> BarButtonItem::system(SystemItem systemItem, std::function<void()> action) {
    auto item = std::make_shared<BarButtonItem>();
    item->systemItem = systemItem;
    item->action = std::move(action);
    // A system item is titled as the platform titles it, in the application's language.
    const auto& texts = SystemTexts::current();
    // Indexed by the numeric value of SystemItem, so the entries must follow the order of the
    // enum, and a new item needs its entry here. Items with an empty entry get no title.
    const std::string_view titles[] = {"", texts.done, texts.cancel, texts.edit, texts.save, texts.add,
                                       texts.close, "", texts.search, "", ""};
    item->title = std::string(titles[static_cast<int>(systemItem)]);
    if (systemItem == SystemItem::done) item->style = Style::done;
    return item;
}

std::shared_ptr<BarButtonItem> BarButtonItem::withCustomView(std::shared_ptr<View> view) {
    auto item = std::make_shared<BarButtonItem>();
    item->customView = std::move(view);
    return item;
}

// Returns whether an action ran: a disabled item or one without an action does nothing and gives
// false.
bool BarButtonItem::tap() {
    if (!isEnabled || !action) return false;
    // The action may drop the last reference to this item or replace its action, so both are held
    // until it returns.
    auto keep = shared_from_this();
    auto a = action;
    a();
    return true;
}

// MARK: View controller

ViewController::ViewController() = default;
ViewController::~ViewController() = default;

// Loads the view on first use. The flag guards against recursion: a call to view() from inside
// loadView returns what is set so far, possibly null, instead of loading again.
std::shared_ptr<View> ViewController::view() {
    if (!view_ && !loadingView_) {
        loadingView_ = true;
        loadView();
        // Covers a loadView override that sets no view, so viewDidLoad finds one either way.
        if (!view_) setView(std::make_shared<View>(Screen::main().bounds()));
        loadingView_ = false;
        viewDidLoad();
    }
    return view_;
}

void ViewController::setView(std::shared_ptr<View> view) {
    // The old view's link is cleared only if it still points here, as another controller may have
    // taken that view over.
    if (view_ && view_->controller_.lock().get() == this) view_->controller_.reset();
    view_ = std::move(view);
    if (!view_) return;
    view_->controller_ = weak_from_this();
    // A root view takes the system's margins unless its own were already chosen.
    if (view_->layoutMargins == View::defaultLayoutMargins) view_->layoutMargins = systemMinimumLayoutMargins();
}

EdgeInsets ViewController::systemMinimumLayoutMargins() const {
    // A screen 390 wide gets 16 at each side, one of 414 or more gets 20. Top and bottom are zero.
    const double side = Screen::main().bounds().width() >= 414 ? 20 : 16;
    return {0, side, 0, side};
}

void ViewController::loadView() {
    auto v = std::make_shared<View>(Screen::main().bounds());
    v->setBackgroundColor(Color::systemBackground());
    setView(v);
}

void ViewController::layoutViewIfNeeded() {
    auto v = view();
    // Marked first because layoutIfNeeded returns at once on a clean view. The layout has run when
    // this method returns.
    v->setNeedsLayout();
    v->layoutIfNeeded();
}

// The first half of an appearance change; endAppearanceTransition must follow. A repeated call in
// the same direction does nothing, but an opposite one may turn a running transition round.
// Children are told after their parent.
void ViewController::beginAppearanceTransition(bool isAppearing, bool animated) {
    auto keep = shared_from_this();
    if (isAppearing) {
        if (appearance_ == AppearanceState::appearing || appearance_ == AppearanceState::appeared) return;
        loadViewIfNeeded();
        // Set before the hook, so code called from viewWillAppear sees the new state and a nested
        // call in the same direction is ignored.
        appearance_ = AppearanceState::appearing;
        // Kept for endAppearanceTransition, which takes no argument of its own.
        pendingAnimated_ = animated;
        viewWillAppear(animated);
    } else {
        if (appearance_ == AppearanceState::disappearing || appearance_ == AppearanceState::disappeared) return;
        appearance_ = AppearanceState::disappearing;
        pendingAnimated_ = animated;
        viewWillDisappear(animated);
    }
    if (shouldAutomaticallyForwardAppearanceMethods()) {
        for (const auto& child : childrenForAppearance()) {
            if (child) child->beginAppearanceTransition(isAppearing, animated);
        }
    }
}

void ViewController::endAppearanceTransition() {
    auto keep = shared_from_this();
    // Read before the hook runs, since the hook may begin a new transition and overwrite it.
    bool animated = pendingAnimated_;
    if (appearance_ == AppearanceState::appearing) {
        appearance_ = AppearanceState::appeared;
        viewDidAppear(animated);
    } else if (appearance_ == AppearanceState::disappearing) {
        appearance_ = AppearanceState::disappeared;
        viewDidDisappear(animated);
    } else {
        // No transition was begun, so neither this controller nor its children are told anything.
        return;
    }
    if (shouldAutomaticallyForwardAppearanceMethods()) {
        for (const auto& child : childrenForAppearance()) {
            if (child) child->endAppearanceTransition();
        }
    }
}

// Lets a child controller catch up when its view is put into or taken out of a window without a
// transition of its own.
void ViewController::viewMovedToWindow(bool inWindow) {
    auto p = parent();
    if (!p) return;  // roots and presented controllers are driven by their window and presenter
    if (inWindow) {
        // Under a parent that is not visible nothing happens here; the parent's own transition
        // reaches the child when it comes.
        if (appearance_ != AppearanceState::disappeared || !p->isVisible()) return;
        beginAppearanceTransition(true, false);
        endAppearanceTransition();
    } else {
        if (appearance_ != AppearanceState::appeared) return;
        beginAppearanceTransition(false, false);
        endAppearanceTransition();
    }
}

void ViewController::setTitle(std::string title) {
    title_ = std::move(title);
    navigationItem_.title = title_;
    // Fills only an empty tab title. Setting "A" and then "B" leaves the navigation item with "B"
    // and the tab item with "A".
    if (tabBarItem_.title.empty()) tabBarItem_.title = title_;
}

// MARK: Containment

void ViewController::addChild(const std::shared_ptr<ViewController>& child) {
    if (!child || child.get() == this) return;
    if (child->parent().get() == this) return;
    // A controller has at most one parent, so it leaves the old one first.
    if (child->parent()) child->removeFromParent();
    auto self = shared_from_this();
    // Stays true after this method returns. The caller finishes the move with didMoveToParent, and
    // an override of that has to call the base version for the flag to clear.
    child->movingToParent_ = true;
    child->willMoveToParent(self);
    children_.push_back(child);
    child->parent_ = self;
}

void ViewController::removeFromParent() {
    auto p = parent();
    if (!p) return;
    // The parent's list may hold the last reference, so this one keeps the controller alive to the
    // end.
    auto self = shared_from_this();
    auto& c = p->children_;
    c.erase(std::remove(c.begin(), c.end(), self), c.end());
    parent_.reset();
    // Called here for a removal, whereas addChild leaves the matching call to its caller.
    // willMoveToParent(nullptr) is not sent from here.
    didMoveToParent(nullptr);
    movingFromParent_ = false;
}

void ViewController::willMoveToParent(const std::shared_ptr<ViewController>&) {}

void ViewController::didMoveToParent(const std::shared_ptr<ViewController>&) { movingToParent_ = false; }

std::shared_ptr<NavigationController> ViewController::navigationController() const {
    // Starts at the parent, so a navigation controller does not find itself, and the nearest of
    // several nested ones wins.
    for (auto p = parent(); p; p = p->parent()) {
        if (auto nav = std::dynamic_pointer_cast<NavigationController>(p)) return nav;
    }
    return nullptr;
}

std::shared_ptr<TabBarController> ViewController::tabBarController() const {
    for (auto p = parent(); p; p = p->parent()) {
        if (auto tab = std::dynamic_pointer_cast<TabBarController>(p)) return tab;
    }
    return nullptr;
}

// Presentation links are kept on this topmost controller, so any child can present or dismiss on
// behalf of its whole containment tree.
std::shared_ptr<ViewController> ViewController::rootAncestor() const {
    auto top = std::const_pointer_cast<ViewController>(shared_from_this());
    while (auto p = top->parent()) top = p;
    return top;
}

// Tries the controller's own view, then the root's, then the presenter's chain. It reads view_
// directly, so asking does not load a view.
std::shared_ptr<Window> ViewController::viewWindow() const {
    if (view_) {
        if (auto w = view_->window()) return w;
    }
    auto root = rootAncestor();
    if (root->view_) {
        if (auto w = root->view_->window()) return w;
    }
    if (auto presenter = root->presenting_.lock()) return presenter->viewWindow();
    return nullptr;
}

// MARK: Presentation

std::shared_ptr<ViewController> ViewController::presentedViewController() const { return rootAncestor()->presented_; }

std::shared_ptr<ViewController> ViewController::presentingViewController() const {
    return rootAncestor()->presenting_.lock();
}

// Presents from the root of this controller's tree. A refused call still posts its completion, so
// a caller waiting for it is not left hanging.
void ViewController::present(const std::shared_ptr<ViewController>& controller, bool animated,
                             std::function<void()> completion) {
    auto host = rootAncestor();
    // Refused are null, the host itself, a child of some container and a controller that is
    // already presented.
    if (!controller || controller == host || controller->parent() || controller->presenting_.lock()) {
        std::fprintf(stderr, "[sdk.ui] refused to present a controller that is already shown elsewhere\n");
        postCompletion(std::move(completion));
        return;
    }
    if (host->presented_) {
        std::fprintf(stderr, "[sdk.ui] refused to present: the presenter already presents a controller\n");
        postCompletion(std::move(completion));
        return;
    }
    // The presenter owns the presented controller, and the link back is weak, so the two do not
    // keep each other alive.
    host->presented_ = controller;
    controller->presenting_ = host;
    controller->beingPresented_ = true;
    // Stored because dismiss asks for it later, when modalPresentationStyle may have been changed.
    controller->coversPresenter_ = coversPresenter(controller->modalPresentationStyle);
    // A host that is not visible gets the links, and the view if there is a window, but no
    // appearance calls are made for either side.
    bool visible = host->isVisible();
    bool covers = controller->coversPresenter_;
    if (visible) {
        controller->loadViewIfNeeded();
        if (covers) host->beginAppearanceTransition(false, animated);
        controller->beginAppearanceTransition(true, animated);
    }
    if (auto window = host->viewWindow()) {
        auto v = controller->view();
        v->setFrame(window->bounds());
        // The view goes directly into the window, above the host's view, and not into the host's
        // own view.
        window->addSubview(v);
    }
    // The pending block keeps the presented controller alive but not the host, which may go away
    // before the block runs.
    std::weak_ptr<ViewController> weakHost = host;
    auto finish = [weakHost, controller, visible, covers] {
        auto h = weakHost.lock();
        if (visible) {
            if (covers && h) h->endAppearanceTransition();
            controller->endAppearanceTransition();
        }
        controller->beingPresented_ = false;
    };
    endTransition(animated, std::move(finish), std::move(completion));
}

// Ends what this controller's root presents or, if it presents nothing, the root's own
// presentation. If A presents B and B presents C, a call on A takes down both B and C, while a
// call on C takes down only C. With nothing to dismiss only the completion is posted.
void ViewController::dismiss(bool animated, std::function<void()> completion) {
    auto self = rootAncestor();
    std::shared_ptr<ViewController> presenter;
    std::shared_ptr<ViewController> target;
    if (self->presented_) {
        presenter = self;
        target = self->presented_;
    } else if (auto p = self->presenting_.lock()) {
        presenter = p;
        target = self;
    } else {
        postCompletion(std::move(completion));
        return;
    }
    // The chain from the target up to the top-most presented controller.
    std::vector<std::shared_ptr<ViewController>> chain;
    for (auto c = target; c; c = c->presented_) chain.push_back(c);
    // Worked out before any view or link is removed. A presenter that was never covered does not
    // appear a second time.
    bool presenterReappears = presenter->appearanceState() == AppearanceState::disappeared && target->coversPresenter_ &&
                              presenter->viewWindow() != nullptr;
    // From the top down, so a controller starts to disappear only after those presented above it.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        (*it)->beingDismissed_ = true;
        if ((*it)->isVisible()) (*it)->beginAppearanceTransition(false, animated);
    }
    if (presenterReappears) presenter->beginAppearanceTransition(true, animated);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if ((*it)->view_) (*it)->view_->removeFromSuperview();
    }
    // These outer links are cut at once, so the presenter can present again before an animated
    // dismissal has finished.
    presenter->presented_.reset();
    target->presenting_.reset();
    // The chain is captured by value and keeps the dismissed controllers alive until they have had
    // their last calls.
    auto finish = [chain, presenter, presenterReappears] {
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            (*it)->endAppearanceTransition();
            (*it)->beingDismissed_ = false;
        }
        // The links inside the chain go last. For [B, C] this is the single pair from B to C.
        for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
            chain[i]->presented_.reset();
            chain[i + 1]->presenting_.reset();
        }
        if (presenterReappears) presenter->endAppearanceTransition();
    };
    endTransition(animated, std::move(finish), std::move(completion));
}

// Imitates the user dragging a sheet away, and returns whether a dismissal was started. The styles
// listed below, isModalInPresentation and a delegate that declines each prevent it.
bool ViewController::simulateInteractiveDismiss() {
    auto self = rootAncestor();
    auto presenter = self->presenting_.lock();
    if (!presenter) return false;
    auto style = self->modalPresentationStyle;
    if (style == ModalPresentationStyle::fullScreen || style == ModalPresentationStyle::overFullScreen ||
        style == ModalPresentationStyle::currentContext || self->isModalInPresentation) {
        return false;
    }
    auto delegate = self->presentationControllerDelegate.lock();
    if (delegate && !delegate->presentationControllerShouldDismiss(self)) return false;
    if (delegate) delegate->presentationControllerWillDismiss(self);
    std::weak_ptr<AdaptivePresentationControllerDelegate> weakDelegate = delegate;
    // The delegate is held weakly and may be gone by then; the controller is held strongly, so it
    // can still be passed on.
    self->dismiss(true, [weakDelegate, self] {
        if (auto d = weakDelegate.lock()) d->presentationControllerDidDismiss(self);
    });
    return true;
}

// Pushes onto the nearest navigation controller above, or onto itself if it is one, and otherwise
// presents modally. Both ways are animated.
void ViewController::show(const std::shared_ptr<ViewController>& controller) {
    if (auto nav = navigationController()) {
        nav->pushViewController(controller, true);
    } else if (auto selfNav = std::dynamic_pointer_cast<NavigationController>(shared_from_this())) {
        selfNav->pushViewController(controller, true);
    } else {
        present(controller, true);
    }
}

// Takes down everything presented from this tree in one go, without animation or completions. The
// presenter at the bottom gets no appearance calls, unlike in dismiss.
void ViewController::tearDownPresentations() {
    auto host = rootAncestor();
    std::vector<std::shared_ptr<ViewController>> chain;
    for (auto c = host->presented_; c; c = c->presented_) chain.push_back(c);
    // The top-most goes first, and each visible one finishes disappearing before its view is
    // removed.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if ((*it)->isVisible()) {
            (*it)->beginAppearanceTransition(false, false);
            (*it)->endAppearanceTransition();
        }
        if ((*it)->view_) (*it)->view_->removeFromSuperview();
    }
    auto prev = host;
    // The local chain keeps each controller alive while the link that owned it is cut.
    for (auto& c : chain) {
        prev->presented_.reset();
        c->presenting_.reset();
        prev = c;
    }
}

}  // namespace sdk
