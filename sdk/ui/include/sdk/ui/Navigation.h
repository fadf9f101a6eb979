// Navigation.h — the navigation stack, the tab bar controller and the page view controller.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/foundation/Image.h>
#include <sdk/ui/Font.h>
#include <sdk/ui/ViewController.h>

namespace sdk {

class NavigationController;
class TabBarController;
class PageViewController;

class NavigationControllerDelegate {
public:
    virtual ~NavigationControllerDelegate() = default;
    virtual void willShow(NavigationController&, const std::shared_ptr<ViewController>&, bool /*animated*/) {}
    virtual void didShow(NavigationController&, const std::shared_ptr<ViewController>&, bool /*animated*/) {}
};

// The bar above a navigation stack: the top item's title, a back button and the bar buttons.
// Its subviews are built again only when what it shows changes (a push or pop, another title,
// other items); a layout places them.
class NavigationBar : public View {
public:
    explicit NavigationBar(std::weak_ptr<NavigationController> owner) : owner_(std::move(owner)) {}
    // A bar of a screen's own, not a navigation controller's: it shows the top of its own items.
    NavigationBar() = default;
    std::vector<std::shared_ptr<NavigationItem>> items;
    std::shared_ptr<NavigationItem> topItem() const { return items.empty() ? nullptr : items.back(); }
    std::optional<Color> barTintColor;
    std::optional<Color> titleColor;
    // The bar's style: the default one, or black (a dark bar with light contents).
    enum class Style { defaultStyle, black };
    Style barStyle = Style::defaultStyle;
    bool isTranslucent = true;
    bool prefersLargeTitles = false;
    // The title's text attributes that screens set: its font (nothing: the system's).
    std::optional<Font> titleTextFont;
    // The hairline under the bar and the bar's background image (nothing: the system's).
    std::optional<Image> shadowImage;
    std::optional<Image> backgroundImage;
    // The back button's title for the current top item, or nullopt when none shows.
    std::optional<std::string> backButtonTitle() const;
    std::string titleText() const;
    // "Back" as the platform says it in the application's language ("Atrás", "Voltar").
    static std::string localizedBackTitle();
    // Builds the back button, title and bar-button subviews again when the top item shows
    // something else than they were built from, and places them.
    void refresh();
    void layoutSubviews() override;
    void willBeDescribed() override { refresh(); }
    // Shown or hidden, the bar moves the safe area of the screen under it: the views whose safe
    // area moved hear it and are laid out again.
    void setHidden(bool hidden) override;

private:
    bool rebuildIfChanged();
    std::string contentKey() const;
    void placeInContainer();
    void placeItems(const std::vector<std::shared_ptr<View>>& right);
    std::shared_ptr<View> titleView() const;
    std::weak_ptr<NavigationController> owner_;
    std::string builtFrom_;                     // what the subviews were built from
    std::vector<std::shared_ptr<View>> right_;  // the right items' views, outermost first
    // Where the bar last placed each item's view, and whether that kept the width the screen had
    // given it: a width the bar measured is measured again at the next placing (the content may
    // have grown), a width the screen gave is kept.
    struct ItemPlace {
        std::weak_ptr<View> view;
        Rect frame;
        bool screensWidth = false;
    };
    std::vector<ItemPlace> placed_;
};

class NavigationController : public ViewController {
public:
    explicit NavigationController(std::shared_ptr<ViewController> rootViewController = nullptr);
    ~NavigationController() override;

    std::vector<std::shared_ptr<ViewController>> viewControllers();
    std::shared_ptr<ViewController> topViewController();
    // The top controller, or what it presents.
    std::shared_ptr<ViewController> visibleViewController();

    void pushViewController(const std::shared_ptr<ViewController>& controller, bool animated);
    std::shared_ptr<ViewController> popViewController(bool animated);
    std::vector<std::shared_ptr<ViewController>> popToRootViewController(bool animated);
    std::vector<std::shared_ptr<ViewController>> popToViewController(const std::shared_ptr<ViewController>& controller,
                                                                     bool animated);
    void setViewControllers(std::vector<std::shared_ptr<ViewController>> controllers, bool animated);

    std::weak_ptr<NavigationControllerDelegate> delegate;
    bool isNavigationBarHidden() const { return barHidden_; }
    void setNavigationBarHidden(bool hidden, bool animated = false);
    std::shared_ptr<NavigationBar> navigationBar();
    bool isToolbarHidden = true;
    // True between the start and the end of an animated push or pop.
    bool isTransitioning() const { return transitioning_ > 0; }

    void loadView() override;
    std::vector<std::shared_ptr<ViewController>> childrenForAppearance() const override;

private:
    void adoptPendingRoot();
    void transition(const std::shared_ptr<ViewController>& from, const std::shared_ptr<ViewController>& to,
                    std::vector<std::shared_ptr<ViewController>> added,
                    std::vector<std::shared_ptr<ViewController>> removed, bool animated);
    void installTopView();

    std::shared_ptr<ViewController> pendingRoot_;
    std::shared_ptr<NavigationBar> bar_;
    bool barHidden_ = false;
    int transitioning_ = 0;
};

class TabBarControllerDelegate {
public:
    virtual ~TabBarControllerDelegate() = default;
    virtual bool shouldSelect(TabBarController&, const std::shared_ptr<ViewController>&) { return true; }
    virtual void didSelect(TabBarController&, const std::shared_ptr<ViewController>&) {}
};

// The bar of tabs: one button per item, the selected one marked. Its buttons are built again
// only when the tabs, their items, the selection or the tints change; a layout places them.
class TabBar : public View {
public:
    explicit TabBar(std::weak_ptr<TabBarController> owner) : owner_(std::move(owner)) {}
    std::optional<Color> barTintColor;
    std::optional<Color> unselectedItemTintColor;
    bool isTranslucent = true;
    // Builds the buttons again when what they show changed, and places them.
    void refresh();
    void layoutSubviews() override;
    void willBeDescribed() override { refresh(); }
    // As a navigation bar's: the views whose safe area it moves are laid out again.
    void setHidden(bool hidden) override;

private:
    bool rebuildIfChanged();
    std::string contentKey() const;
    void placeButtons();
    std::weak_ptr<TabBarController> owner_;
    std::string builtFrom_;  // what the buttons were built from
};

class TabBarController : public ViewController {
public:
    TabBarController();
    ~TabBarController() override;

    const std::vector<std::shared_ptr<ViewController>>& viewControllers() const { return tabs_; }
    void setViewControllers(std::vector<std::shared_ptr<ViewController>> controllers, bool animated = false);
    std::size_t selectedIndex() const { return selected_; }
    // Selects in code: the delegate is not asked (as on the platform). Out of range is ignored.
    void setSelectedIndex(std::size_t index);
    std::shared_ptr<ViewController> selectedViewController() const;
    void setSelectedViewController(const std::shared_ptr<ViewController>& controller);
    // What a tap on a tab does: asks the delegate, selects, tells the delegate; tapping the selected
    // navigation tab again pops it to its root. Returns false when the delegate refused.
    bool userSelectTab(std::size_t index);
    std::weak_ptr<TabBarControllerDelegate> delegate;
    std::shared_ptr<TabBar> tabBar();
    bool isTabBarHidden = false;

    void loadView() override;
    std::vector<std::shared_ptr<ViewController>> childrenForAppearance() const override;

private:
    void installSelectedView();

    std::vector<std::shared_ptr<ViewController>> tabs_;
    std::size_t selected_ = 0;
    std::shared_ptr<TabBar> bar_;
};

class PageViewControllerDataSource {
public:
    virtual ~PageViewControllerDataSource() = default;
    virtual std::shared_ptr<ViewController> viewControllerBefore(PageViewController&,
                                                                 const std::shared_ptr<ViewController>&) = 0;
    virtual std::shared_ptr<ViewController> viewControllerAfter(PageViewController&,
                                                                const std::shared_ptr<ViewController>&) = 0;
    // Page dots: a count above 0 shows them.
    virtual int presentationCount(PageViewController&) { return 0; }
    virtual int presentationIndex(PageViewController&) { return 0; }
};

class PageViewControllerDelegate {
public:
    virtual ~PageViewControllerDelegate() = default;
    virtual void willTransitionTo(PageViewController&, const std::vector<std::shared_ptr<ViewController>>&) {}
    virtual void didFinishAnimating(PageViewController&, bool /*finished*/,
                                    const std::vector<std::shared_ptr<ViewController>>& /*previous*/,
                                    bool /*completed*/) {}
};

class PageViewController : public ViewController {
public:
    enum class TransitionStyle { pageCurl, scroll };
    enum class NavigationOrientation { horizontal, vertical };
    enum class NavigationDirection { forward, reverse };

    // `interPageSpacing`: the points between two pages while a scroll moves from one to the next
    // (scroll style only; 0 for page curls).
    explicit PageViewController(TransitionStyle style = TransitionStyle::scroll,
                                NavigationOrientation orientation = NavigationOrientation::horizontal,
                                double interPageSpacing = 0);

    TransitionStyle transitionStyle() const { return style_; }
    NavigationOrientation navigationOrientation() const { return orientation_; }
    double interPageSpacing() const { return interPageSpacing_; }
    // Where the page after (forward) or before (reverse) the shown one stands while a scroll
    // brings it in: a page's size away along the navigation, plus the spacing.
    Rect neighbourPageFrame(NavigationDirection direction) const;
    std::weak_ptr<PageViewControllerDataSource> dataSource;
    std::weak_ptr<PageViewControllerDelegate> delegate;
    std::vector<std::shared_ptr<ViewController>> viewControllers() const { return current_ ? std::vector{current_} : std::vector<std::shared_ptr<ViewController>>{}; }
    void setViewControllers(const std::vector<std::shared_ptr<ViewController>>& controllers,
                            NavigationDirection direction, bool animated,
                            std::function<void(bool finished)> completion = nullptr);
    // A user's swipe to the next / previous page: asks the data source; returns whether it moved.
    bool swipeForward();
    bool swipeBackward();

    std::vector<std::shared_ptr<ViewController>> childrenForAppearance() const override;

private:
    bool moveTo(const std::shared_ptr<ViewController>& next, bool userDriven);

    TransitionStyle style_;
    NavigationOrientation orientation_;
    double interPageSpacing_ = 0;
    std::shared_ptr<ViewController> current_;
};

}  // namespace sdk
