// Window.cpp — the root view controller, the key window and the cross-faded root swap.
#include <sdk/ui/Window.h>

#include <algorithm>
#include <mutex>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/ui/Screen.h>
#include <sdk/ui/TextInput.h>
#include <sdk/ui/ViewController.h>

namespace sdk {

namespace {

// One process-wide record holds the windows weakly: makeKey enters a window in it, and keyWindow
// and allWindows read it, so the record keeps no window alive. A window shows its root
// controller's view at the bottom of its subviews, with presented views and the input host above.
// setRootViewController puts the view in place at any time but sends appearance calls only once
// makeKeyAndVisible has marked the window visible. transition wraps that swap in a fading snapshot
// of the old content.
struct Windows {
    std::vector<std::weak_ptr<Window>> all;
    std::weak_ptr<Window> key;
};

Windows& windows() {
    // Allocated once and never deleted, so the record still exists for code that runs during
    // static destruction.
    static auto* w = new Windows();
    return *w;
}

}  // namespace

Window::Window() : Window(Screen::main().bounds()) {}

Window::Window(Rect frame) : View(frame) {}

Window::~Window() = default;

std::vector<std::shared_ptr<Window>> Window::allWindows() {
    std::vector<std::shared_ptr<Window>> out;
    auto& w = windows();
    // Expired entries are dropped here, on reading. A window that was never made key is not in the
    // list.
    w.all.erase(std::remove_if(w.all.begin(), w.all.end(), [](const auto& p) { return p.expired(); }), w.all.end());
    for (const auto& p : w.all) {
        if (auto s = p.lock()) out.push_back(s);
    }
    return out;
}

std::shared_ptr<Window> Window::keyWindow() { return windows().key.lock(); }

double Window::showInputViews(std::shared_ptr<View> accessory, std::shared_ptr<View> input, double keysBelow) {
    // The old host gives up its views first, so the same accessory or input can be passed again.
    // Passing two nulls just hides what was shown.
    hideInputViews();
    if (!accessory && !input) return 0;
    // Without a height of their own, a toolbar is 44 points high and an input view as high as
    // the phone's keyboard.
    const double width = bounds().width();
    const double accessoryHeight = accessory ? (accessory->frame().height() > 0 ? accessory->frame().height() : 44) : 0;
    const double inputHeight = input ? (input->frame().height() > 0 ? input->frame().height() : 216) : 0;
    // An input view takes the place of the keys, so no room is left for them below it.
    keysBelow = input ? 0 : std::max(0.0, keysBelow);
    // In a window 800 high, a 44 point accessory over 300 points of keys gets y = 800 - 300 - 44 =
    // 456, and the result is 344, the height covered from the bottom.
    auto host = std::make_shared<View>(
        Rect(0, bounds().height() - keysBelow - accessoryHeight - inputHeight, width, accessoryHeight + inputHeight));
    host->accessibilityIdentifier = "inputViews";
    host->setBackgroundColor(Color::hex("#D1D4D9"));
    if (accessory) {
        accessory->setFrame(Rect(0, 0, width, accessoryHeight));
        host->addSubview(accessory);
    }
    if (input) {
        input->setFrame(Rect(0, accessoryHeight, width, inputHeight));
        host->addSubview(input);
    }
    addSubview(host);
    inputHost_ = host;
    return accessoryHeight + inputHeight + keysBelow;
}

std::optional<Rect> Window::keysFrame() const {
    auto keyboard = TextInputEditing::keyboardFrame();
    if (!keyboard) return std::nullopt;
    // The keyboard stands on the screen; the window may not start at its corner.
    Rect keys{keyboard->x() - frame().x(), keyboard->y() - frame().y(), keyboard->width(), keyboard->height()};
    if (inputHost_) {
        const double top = inputHost_->frame().maxY();
        // A host reaching the bottom of the keys, within half a point, covers them, so no keys are
        // left. Otherwise the keys start at the host's bottom: keys from 500 to 800 under a host
        // ending at 560 give y 560, height 240.
        if (top >= keys.maxY() - 0.5) return std::nullopt;
        keys = Rect{keys.x(), top, keys.width(), keys.maxY() - top};
    }
    if (keys.width() <= 0 || keys.height() <= 0) return std::nullopt;
    return keys;
}

void Window::hideInputViews() {
    if (!inputHost_) return;
    // Moving the pointer out empties inputHost_ before any view is removed, so a nested call
    // returns at once.
    auto host = std::move(inputHost_);
    const auto shown = host->subviews();  // a copy: each removal changes the host's list
    for (const auto& v : shown)
        if (v) v->removeFromSuperview();
    host->removeFromSuperview();
}

void Window::installRootView() {
    if (!root_) return;
    auto v = root_->view();
    v->setFrame(bounds());
    // Index 0 keeps the root below subviews already there. A root view already in this window
    // keeps its place and only gets the new frame.
    if (v->superview().get() != this) insertSubview(v, 0);
    // What the new root presented while it was appearing, before it stood in the window (an
    // alert offered in its viewWillAppear), comes into the window over it.
    for (auto shown = root_->presentedViewController(); shown; shown = shown->presentedViewController()) {
        auto presentedView = shown->view();
        if (presentedView->window().get() == this) continue;
        presentedView->setFrame(bounds());
        addSubview(presentedView);
    }
}

void Window::setRootViewController(std::shared_ptr<ViewController> root) {
    if (root == root_) return;
    auto old = root_;
    bool visible = visible_;
    // Presentations of the old root end while its view is still in the window.
    if (old) old->tearDownPresentations();
    if (visible) {
        if (root) root->loadViewIfNeeded();
        // The begin calls come before the views change and the end calls after, so both
        // controllers see the swap between the two.
        if (old) old->beginAppearanceTransition(false, false);
        if (root) root->beginAppearanceTransition(true, false);
    }
    // viewIfLoaded avoids loading a view just to remove it, and a view that has since moved to
    // another parent is left there.
    if (old && old->viewIfLoaded() && old->viewIfLoaded()->superview().get() == this) {
        old->viewIfLoaded()->removeFromSuperview();
    }
    root_ = std::move(root);
    installRootView();
    if (visible) {
        if (old) old->endAppearanceTransition();
        if (root_) root_->endAppearanceTransition();
    }
}

void Window::transition(std::shared_ptr<ViewController> toRoot, double duration,
                        std::function<void(bool finished)> completion) {
    auto snapshot = snapshotView();
    snapshot->setFrame(bounds());
    snapshot->accessibilityIdentifier = "rootTransitionSnapshot";
    setRootViewController(std::move(toRoot));
    // Added after the swap, so the snapshot lies over the new root and whatever it presents.
    addSubview(snapshot);
    snapshot_ = snapshot;
    Animation fade = Animation::basic("opacity", 1.0, 0.0, duration);
    snapshot->layer()->addAnimation(fade, "rootCrossFade");
    View::animate(
        duration, 0, transitionCrossDissolve, [snapshot] { snapshot->setAlpha(0); },
        [weak = std::weak_ptr<View>(shared_from_this()), snapshot, completion = std::move(completion)](bool finished) {
            snapshot->removeFromSuperview();
            // A second transition may have stored its own snapshot by now; the comparison keeps
            // this completion from clearing that one.
            if (auto self = std::static_pointer_cast<Window>(weak.lock()); self && self->snapshot_.lock() == snapshot) {
                self->snapshot_.reset();
            }
            if (completion) completion(finished);
        });
}

void Window::makeKey() {
    auto& w = windows();
    auto self = std::static_pointer_cast<Window>(shared_from_this());
    // The list holds a window once, however often it is made key.
    if (std::none_of(w.all.begin(), w.all.end(), [&](const auto& p) { return p.lock() == self; })) {
        w.all.push_back(self);
    }
    w.key = self;
}

void Window::makeKeyAndVisible() {
    makeKey();
    setHidden(false);
    // A repeated call makes the window key and unhides it, but sends no second round of appearance
    // calls.
    if (visible_) return;
    visible_ = true;
    installRootView();
    if (root_) {
        root_->beginAppearanceTransition(true, false);
        root_->endAppearanceTransition();
    }
}

bool Window::isKeyWindow() const { return windows().key.lock().get() == this; }

// Follows the chain of presented controllers to its end; without a root the result is null.
std::shared_ptr<ViewController> Window::topViewController() const {
    auto top = root_;
    while (top) {
        auto next = top->presentedViewController();
        if (!next) break;
        top = next;
    }
    return top;
}

}  // namespace sdk
