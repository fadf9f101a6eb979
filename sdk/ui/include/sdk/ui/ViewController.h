// ViewController.h — screens: the view life cycle, navigation and tab items, containment and modal presentation.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/foundation/Image.h>
#include <sdk/ui/View.h>

namespace sdk {

class NavigationController;
class TabBarController;
class Storyboard;

// A button of a navigation bar or toolbar.
class BarButtonItem : public std::enable_shared_from_this<BarButtonItem> {
public:
    enum class Style { plain, done };
    enum class SystemItem { none, done, cancel, edit, save, add, close, action, search, flexibleSpace, fixedSpace };

    BarButtonItem() = default;
    BarButtonItem(std::string title, Style style, std::function<void()> action)
        : title(std::move(title)), style(style), action(std::move(action)) {}
    static std::shared_ptr<BarButtonItem> make(std::string title, std::function<void()> action = nullptr,
                                               Style style = Style::plain);
    static std::shared_ptr<BarButtonItem> withImage(Image image, std::function<void()> action = nullptr);
    static std::shared_ptr<BarButtonItem> system(SystemItem item, std::function<void()> action = nullptr);
    static std::shared_ptr<BarButtonItem> withCustomView(std::shared_ptr<View> view);

    std::string title;
    std::optional<Image> image;
    Style style = Style::plain;
    SystemItem systemItem = SystemItem::none;
    std::shared_ptr<View> customView;
    double width = 0;  // a fixed space's width
    bool isEnabled = true;
    std::optional<Color> tintColor;
    std::string accessibilityIdentifier;
    std::string accessibilityLabel;
    int tag = 0;
    std::function<void()> action;

    // What a tap does: runs the action when enabled. Returns whether it ran.
    bool tap();
};

class NavigationItem {
public:
    std::string title;
    std::shared_ptr<View> titleView;
    std::string prompt;
    std::optional<std::string> backButtonTitle;
    std::shared_ptr<BarButtonItem> backBarButtonItem;
    bool hidesBackButton = false;
    bool leftItemsSupplementBackButton = false;
    enum class LargeTitleDisplayMode { automatic, always, never };
    LargeTitleDisplayMode largeTitleDisplayMode = LargeTitleDisplayMode::automatic;
    std::vector<std::shared_ptr<BarButtonItem>> leftBarButtonItems;
    std::vector<std::shared_ptr<BarButtonItem>> rightBarButtonItems;

    std::shared_ptr<BarButtonItem> leftBarButtonItem() const {
        return leftBarButtonItems.empty() ? nullptr : leftBarButtonItems.front();
    }
    std::shared_ptr<BarButtonItem> rightBarButtonItem() const {
        return rightBarButtonItems.empty() ? nullptr : rightBarButtonItems.front();
    }
    void setLeftBarButtonItem(std::shared_ptr<BarButtonItem> item) {
        leftBarButtonItems.clear();
        if (item) leftBarButtonItems.push_back(std::move(item));
    }
    void setRightBarButtonItem(std::shared_ptr<BarButtonItem> item) {
        rightBarButtonItems.clear();
        if (item) rightBarButtonItems.push_back(std::move(item));
    }
};

class TabBarItem {
public:
    TabBarItem() = default;
    TabBarItem(std::string title, std::optional<Image> image, int tag = 0)
        : title(std::move(title)), image(std::move(image)), tag(tag) {}
    std::string title;
    std::optional<Image> image;
    std::optional<Image> selectedImage;
    std::optional<std::string> badgeValue;
    std::optional<Color> badgeColor;
    int tag = 0;
    bool isEnabled = true;
    std::string accessibilityIdentifier;
};

enum class ModalPresentationStyle {
    automatic, fullScreen, pageSheet, formSheet, currentContext, custom, overFullScreen, overCurrentContext,
    popover, none
};
enum class ModalTransitionStyle { coverVertical, flipHorizontal, crossDissolve, partialCurl };
enum class StatusBarStyle { defaultStyle, lightContent, darkContent };

// Where a controller is in its appearance: the order is disappeared → appearing → appeared →
// disappearing → disappeared.
enum class AppearanceState { disappeared, appearing, appeared, disappearing };

// Told when a sheet is dismissed by the user (swiped down).
class AdaptivePresentationControllerDelegate {
public:
    virtual ~AdaptivePresentationControllerDelegate() = default;
    virtual bool presentationControllerShouldDismiss(const std::shared_ptr<class ViewController>&) { return true; }
    virtual void presentationControllerWillDismiss(const std::shared_ptr<class ViewController>&) {}
    virtual void presentationControllerDidDismiss(const std::shared_ptr<class ViewController>&) {}
};

class ViewController : public std::enable_shared_from_this<ViewController> {
public:
    ViewController();
    virtual ~ViewController();
    ViewController(const ViewController&) = delete;
    ViewController& operator=(const ViewController&) = delete;

    // The root view; created on first use through loadView() then viewDidLoad().
    std::shared_ptr<View> view();
    void setView(std::shared_ptr<View> view);
    bool isViewLoaded() const { return view_ != nullptr; }
    std::shared_ptr<View> viewIfLoaded() const { return view_; }
    void loadViewIfNeeded() { (void)view(); }

    // Life cycle (override; call the base where the platform expects it — the base does nothing).
    virtual void loadView();
    virtual void viewDidLoad() {}
    virtual void viewWillAppear(bool /*animated*/) {}
    virtual void viewDidAppear(bool /*animated*/) {}
    virtual void viewWillDisappear(bool /*animated*/) {}
    virtual void viewDidDisappear(bool /*animated*/) {}
    virtual void viewWillLayoutSubviews() {}
    virtual void viewDidLayoutSubviews() {}
    virtual void didReceiveMemoryWarning() {}
    virtual void traitCollectionDidChange(const TraitCollection& /*previous*/) {}
    virtual StatusBarStyle preferredStatusBarStyle() const { return StatusBarStyle::defaultStyle; }
    virtual bool prefersStatusBarHidden() const { return false; }
    void setNeedsStatusBarAppearanceUpdate() { ++statusBarUpdates_; }
    int statusBarUpdateRequests() const { return statusBarUpdates_; }
    // Lays out the view: viewWillLayoutSubviews, the view's layout, viewDidLayoutSubviews.
    void layoutViewIfNeeded();

    AppearanceState appearanceState() const { return appearance_; }
    bool isVisible() const { return appearance_ == AppearanceState::appeared || appearance_ == AppearanceState::appearing; }
    // Drives the will/did callbacks here and in the children that show (containers use it).
    void beginAppearanceTransition(bool isAppearing, bool animated);
    void endAppearanceTransition();
    // The children that appear with this controller (all children; containers narrow it).
    virtual std::vector<std::shared_ptr<ViewController>> childrenForAppearance() const { return children_; }
    virtual bool shouldAutomaticallyForwardAppearanceMethods() const { return true; }

    // Title and items.
    const std::string& title() const { return title_; }
    // Sets the title, the navigation item's title and (when it has none) the tab bar item's title.
    // A screen whose title is fixed overrides it, so that a title assigned through any reference
    // to the screen still leaves its own.
    virtual void setTitle(std::string title);
    NavigationItem& navigationItem() { return navigationItem_; }
    const NavigationItem& navigationItem() const { return navigationItem_; }
    TabBarItem& tabBarItem() { return tabBarItem_; }
    const TabBarItem& tabBarItem() const { return tabBarItem_; }
    void setTabBarItem(TabBarItem item) { tabBarItem_ = std::move(item); }
    bool hidesBottomBarWhenPushed = false;
    // The margins the root view keeps at least: 16 points on either side (20 on a wide screen),
    // none at its top and bottom. A root view whose margins were never set starts with them.
    EdgeInsets systemMinimumLayoutMargins() const;
    bool viewRespectsSystemMinimumLayoutMargins = true;
    UserInterfaceStyle overrideUserInterfaceStyle = UserInterfaceStyle::unspecified;
    Size preferredContentSize;
    bool definesPresentationContext = false;
    std::string restorationIdentifier;

    // Containment.
    void addChild(const std::shared_ptr<ViewController>& child);
    void removeFromParent();
    virtual void willMoveToParent(const std::shared_ptr<ViewController>& parent);
    virtual void didMoveToParent(const std::shared_ptr<ViewController>& parent);
    const std::vector<std::shared_ptr<ViewController>>& children() const { return children_; }
    std::shared_ptr<ViewController> parent() const { return parent_.lock(); }
    // The nearest navigation / tab bar controller among the ancestors.
    std::shared_ptr<NavigationController> navigationController() const;
    std::shared_ptr<TabBarController> tabBarController() const;
    bool isMovingToParent() const { return movingToParent_; }
    bool isMovingFromParent() const { return movingFromParent_; }

    // Modal presentation. Completions run on the main queue once the transition is over.
    void present(const std::shared_ptr<ViewController>& controller, bool animated,
                 std::function<void()> completion = nullptr);
    // Dismisses what this controller presents, or this controller when it is the one presented.
    void dismiss(bool animated, std::function<void()> completion = nullptr);
    std::shared_ptr<ViewController> presentedViewController() const;
    std::shared_ptr<ViewController> presentingViewController() const;
    ModalPresentationStyle modalPresentationStyle = ModalPresentationStyle::automatic;
    ModalTransitionStyle modalTransitionStyle = ModalTransitionStyle::coverVertical;
    bool isModalInPresentation = false;
    bool isBeingPresented() const { return beingPresented_; }
    bool isBeingDismissed() const { return beingDismissed_; }
    std::weak_ptr<AdaptivePresentationControllerDelegate> presentationControllerDelegate;
    // The user swipes the sheet down (a test's stand-in for the gesture). Refused for full-screen
    // presentations, modal-in-presentation and when the delegate says no; returns whether it dismissed.
    bool simulateInteractiveDismiss();
    // Pushes onto the navigation controller, else presents.
    void show(const std::shared_ptr<ViewController>& controller);

    // The storyboard the controller came from, if any.
    std::shared_ptr<Storyboard> storyboard() const { return storyboard_; }
    void setStoryboard(std::shared_ptr<Storyboard> s) { storyboard_ = std::move(s); }

    // The window showing this controller (through its ancestors and presenters), if any.
    std::shared_ptr<Window> viewWindow() const;

protected:
    // For containers: parent link without the will/did calls.
    void setParentRaw(const std::shared_ptr<ViewController>& parent) { parent_ = parent; }
    void setMovingToParent(bool v) { movingToParent_ = v; }
    void setMovingFromParent(bool v) { movingFromParent_ = v; }

private:
    friend class Window;
    friend class View;
    friend class NavigationController;
    friend class TabBarController;
    friend class PageViewController;
    std::shared_ptr<ViewController> rootAncestor() const;
    // The root view entered or left a window outside any container's transition.
    void viewMovedToWindow(bool inWindow);
    // Takes down everything this controller presents at once (root swaps).
    void tearDownPresentations();

    std::shared_ptr<View> view_;
    bool loadingView_ = false;
    AppearanceState appearance_ = AppearanceState::disappeared;
    bool pendingAnimated_ = false;
    std::string title_;
    NavigationItem navigationItem_;
    TabBarItem tabBarItem_;
    std::vector<std::shared_ptr<ViewController>> children_;
    std::weak_ptr<ViewController> parent_;
    bool movingToParent_ = false;
    bool movingFromParent_ = false;
    std::shared_ptr<ViewController> presented_;
    std::weak_ptr<ViewController> presenting_;
    bool beingPresented_ = false;
    bool beingDismissed_ = false;
    bool coversPresenter_ = false;
    std::shared_ptr<Storyboard> storyboard_;
    int statusBarUpdates_ = 0;
};

}  // namespace sdk
