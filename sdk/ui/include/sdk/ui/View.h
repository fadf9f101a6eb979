// View.h — the view tree: geometry, appearance, subviews, layout, constraints and view animations.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/ui/Color.h>
#include <sdk/ui/Constraints.h>
#include <sdk/ui/Geometry.h>
#include <sdk/ui/Layer.h>

namespace sdk {

class GestureRecognizer;
class ViewController;
class Window;

enum class UserInterfaceStyle { unspecified, light, dark };

struct TraitCollection {
    UserInterfaceStyle userInterfaceStyle = UserInterfaceStyle::light;
    double displayScale = 3;
    bool operator==(const TraitCollection&) const = default;
};

enum class ContentMode {
    scaleToFill, scaleAspectFit, scaleAspectFill, redraw, center, top, bottom, left, right,
    topLeft, topRight, bottomLeft, bottomRight
};

enum class SemanticContentAttribute { unspecified, forceLeftToRight, forceRightToLeft };

// Options of a view animation (a subset: curve, repetition, interaction, transition kind).
enum AnimationOptions : unsigned {
    animationNone = 0,
    allowUserInteraction = 1u << 1,
    beginFromCurrentState = 1u << 2,
    repeat = 1u << 3,
    autoreverse = 1u << 4,
    curveEaseInOut = 0,
    curveEaseIn = 1u << 16,
    curveEaseOut = 2u << 16,
    curveLinear = 3u << 16,
    transitionCrossDissolve = 5u << 20,
    transitionFlipFromLeft = 1u << 20,
    transitionFlipFromRight = 2u << 20,
};

class View : public LayoutItem, public std::enable_shared_from_this<View> {
public:
    View();
    explicit View(Rect frame);
    ~View() override;
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    template <class T = View, class... Args>
    static std::shared_ptr<T> make(Args&&... args) {
        return std::make_shared<T>(std::forward<Args>(args)...);
    }

    // Geometry.
    Rect frame() const { return frame_; }
    virtual void setFrame(Rect frame);
    Rect bounds() const { return bounds_; }
    void setBounds(Rect bounds);
    Point center() const { return frame_.center(); }
    // Observation of "bounds": each observer runs after every change of the bounds (a resize
    // through the frame, or new bounds). Returns a token for removeBoundsObserver.
    int addBoundsObserver(std::function<void(View&)> observer);
    void removeBoundsObserver(int token);
    std::size_t boundsObserverCount() const { return boundsObservers_.size(); }
    void setCenter(Point c);
    AffineTransform transform() const { return transform_; }
    void setTransform(AffineTransform t) { transform_ = t; }
    // Converts a point of this view to `other`'s coordinates (both in one tree; nullptr: the window).
    Point convert(Point p, const std::shared_ptr<View>& other) const;
    Rect convert(Rect r, const std::shared_ptr<View>& other) const;

    // Appearance. alpha and hidden are the backing layer's opacity and hidden flag.
    bool isHidden() const { return layer_->isHidden; }
    virtual void setHidden(bool hidden) { layer_->isHidden = hidden; }
    double alpha() const { return layer_->opacity; }
    void setAlpha(double a) { layer_->opacity = a; }
    std::optional<Color> backgroundColor() const { return layer_->backgroundColor; }
    virtual void setBackgroundColor(std::optional<Color> c) { layer_->backgroundColor = c; }
    // The tint in effect: this view's own, else its superview's, else system blue.
    Color tintColor() const;
    virtual void setTintColor(std::optional<Color> c);
    bool clipsToBounds() const { return layer_->masksToBounds; }
    void setClipsToBounds(bool c) { layer_->masksToBounds = c; }
    ContentMode contentMode = ContentMode::scaleToFill;
    bool isOpaque = true;
    int tag = 0;
    bool isUserInteractionEnabled = true;
    bool isExclusiveTouch = false;
    bool isMultipleTouchEnabled = false;
    SemanticContentAttribute semanticContentAttribute = SemanticContentAttribute::unspecified;
    // The layout margins as set. The tree lays out left to right, so the leading and trailing
    // margins are the left and right ones: directionalLayoutMargins names the same margins, and
    // setting either sets both. A view controller's root view starts with the system's minimum
    // margins instead (ViewController::systemMinimumLayoutMargins).
    static constexpr EdgeInsets defaultLayoutMargins{8, 8, 8, 8};
    EdgeInsets layoutMargins = defaultLayoutMargins;
    EdgeInsets& directionalLayoutMargins = layoutMargins;
    // Whether the margins are measured from the safe area: a view reaching under a bar or past
    // the screen's safe edge has its margins grown by its safeAreaInsets.
    bool insetsLayoutMarginsFromSafeArea = true;
    // Whether the superview's margins reach into this view where it stands inside them: each of
    // this view's margins is then at least the part of the superview's that overlaps it.
    bool preservesSuperviewLayoutMargins = false;
    // The margins in effect, the insets of layoutMarginsGuide: the margins as set (a root view's
    // no smaller than its controller's minimum, when it respects it), the superview's where they
    // are preserved, and the safe area's insets added when measured from it.
    EdgeInsets effectiveLayoutMargins() const;

    // Convenience over the layer (the platform sets these on view.layer).
    void setCornerRadius(double r) { layer_->cornerRadius = r; }
    void setBorder(double width, std::optional<Color> color) {
        layer_->borderWidth = width;
        layer_->borderColor = color;
    }
    void setShadow(Color color, double opacity, Size offset, double radius) {
        layer_->shadowColor = color;
        layer_->shadowOpacity = opacity;
        layer_->shadowOffset = offset;
        layer_->shadowRadius = radius;
    }
    const std::shared_ptr<Layer>& layer() const { return layer_; }

    // Accessibility.
    std::string accessibilityIdentifier;
    std::string accessibilityLabel;
    std::string accessibilityHint;
    std::string accessibilityValue;
    bool isAccessibilityElement = false;

    // Traits.
    UserInterfaceStyle overrideUserInterfaceStyle = UserInterfaceStyle::unspecified;
    TraitCollection traitCollection() const;
    virtual void traitCollectionDidChange(const TraitCollection& previous);

    // The tree.
    void addSubview(const std::shared_ptr<View>& view);
    void insertSubview(const std::shared_ptr<View>& view, std::size_t index);
    void insertSubviewAbove(const std::shared_ptr<View>& view, const std::shared_ptr<View>& sibling);
    void insertSubviewBelow(const std::shared_ptr<View>& view, const std::shared_ptr<View>& sibling);
    void removeFromSuperview();
    void bringSubviewToFront(const std::shared_ptr<View>& view);
    void sendSubviewToBack(const std::shared_ptr<View>& view);
    void exchangeSubview(std::size_t a, std::size_t b);
    const std::vector<std::shared_ptr<View>>& subviews() const { return subviews_; }
    std::shared_ptr<View> superview() const { return superview_.lock(); }
    // The window the view is in, or nullptr.
    std::shared_ptr<Window> window() const;
    bool isDescendant(const View& ancestor) const;
    // This view or the first descendant (depth first) with the tag.
    std::shared_ptr<View> viewWithTag(int tag);

    // Hooks of the tree.
    virtual void willMoveToSuperview(const std::shared_ptr<View>& newSuperview);
    virtual void didMoveToSuperview();
    virtual void didMoveToWindow();
    virtual void didAddSubview(const std::shared_ptr<View>& subview);
    virtual void willRemoveSubview(const std::shared_ptr<View>& subview);

    // Layout: a view whose frame is set by hand (translatesAutoresizingMaskIntoConstraints) solves
    // the constraints of the views under it when it is laid out, then runs layoutSubviews, where
    // code may still place subviews by hand.
    // Marking a view marks the way up to its window: a subview added or removed, a constraint
    // activated, deactivated or given a new constant, a new intrinsic size and a new size mark
    // the views whose layout they change. With the layout passes of LayoutPasses.h on, a visible
    // window that holds a marked view is laid out on the main queue after the work queued.
    void setNeedsLayout();
    bool needsLayout() const { return needsLayout_; }
    // Whether this view or a view under it is marked for layout.
    bool needsLayoutBelow() const { return needsLayout_ || subtreeNeedsLayout_; }
    // Lays out this view (when marked) and then the marked views of its subtree; a subtree with
    // nothing marked is not visited.
    void layoutIfNeeded();
    // How many times layoutSubviews has run on this view through a layout pass.
    int layoutPasses() const { return layoutPasses_; }
    virtual void layoutSubviews();
    // The safe area moved (a bar over the view was shown or hidden): the view is laid out again,
    // as what it places by its safe area stands elsewhere now.
    virtual void safeAreaInsetsDidChange();
    void setNeedsDisplay() { ++displayRequests_; }
    int displayRequests() const { return displayRequests_; }
    virtual Size sizeThatFits(Size size) const;
    virtual Size intrinsicContentSize() const;
    void sizeToFit();
    static constexpr double noIntrinsicMetric = -1;
    // Marks this view and the views up to the one whose layout pass places it.
    void invalidateIntrinsicContentSize();
    // Marks this view, its superview and the view whose constraints place it (a constraint on it
    // changed).
    void setNeedsConstraintLayout();
    // The size the constraints inside this view give it nearest to `target`, each side held to it
    // at its priority (fittingSizeLevel: as small as the content allows).
    Size systemLayoutSizeFitting(Size target, float horizontalFittingPriority = LayoutPriority::required,
                                 float verticalFittingPriority = LayoutPriority::fittingSizeLevel);
    // A view whose frame is set by hand that follows its superview's bounds (a cell's content view):
    // constraints inside it are solved with its superview's.
    bool autoresizesToFillSuperview = false;

    // Constraints.
    bool translatesAutoresizingMaskIntoConstraints = true;
    LayoutAnchor topAnchor() { return {weakItem(), LayoutAttribute::top}; }
    LayoutAnchor bottomAnchor() { return {weakItem(), LayoutAttribute::bottom}; }
    LayoutAnchor leadingAnchor() { return {weakItem(), LayoutAttribute::leading}; }
    LayoutAnchor trailingAnchor() { return {weakItem(), LayoutAttribute::trailing}; }
    LayoutAnchor leftAnchor() { return {weakItem(), LayoutAttribute::left}; }
    LayoutAnchor rightAnchor() { return {weakItem(), LayoutAttribute::right}; }
    LayoutAnchor widthAnchor() { return {weakItem(), LayoutAttribute::width}; }
    LayoutAnchor heightAnchor() { return {weakItem(), LayoutAttribute::height}; }
    LayoutAnchor centerXAnchor() { return {weakItem(), LayoutAttribute::centerX}; }
    LayoutAnchor centerYAnchor() { return {weakItem(), LayoutAttribute::centerY}; }
    LayoutAnchor firstBaselineAnchor() { return {weakItem(), LayoutAttribute::firstBaseline}; }
    LayoutAnchor lastBaselineAnchor() { return {weakItem(), LayoutAttribute::lastBaseline}; }
    std::shared_ptr<LayoutGuide> safeAreaLayoutGuide();
    std::shared_ptr<LayoutGuide> layoutMarginsGuide();
    // The safe area: the screen's insets for a view filling a window, else none.
    EdgeInsets safeAreaInsets() const;
    // Active constraints held by this view (those whose first item this view owns).
    const std::vector<std::shared_ptr<Constraint>>& constraints() const { return constraints_; }
    void addConstraint(const std::shared_ptr<Constraint>& c);
    void removeConstraint(const std::shared_ptr<Constraint>& c);
    void addConstraints(const std::vector<std::shared_ptr<Constraint>>& cs);
    void removeConstraints(const std::vector<std::shared_ptr<Constraint>>& cs);
    void addLayoutGuide(const std::shared_ptr<LayoutGuide>& guide);
    const std::vector<std::shared_ptr<LayoutGuide>>& layoutGuides() const { return guides_; }
    float contentHuggingPriority[2] = {LayoutPriority::defaultLow, LayoutPriority::defaultLow};       // x, y
    float compressionResistancePriority[2] = {LayoutPriority::defaultHigh, LayoutPriority::defaultHigh};
    std::shared_ptr<View> owningViewForConstraints() override { return shared_from_this(); }

    // Gestures.
    void addGestureRecognizer(const std::shared_ptr<GestureRecognizer>& g);
    void removeGestureRecognizer(const std::shared_ptr<GestureRecognizer>& g);
    const std::vector<std::shared_ptr<GestureRecognizer>>& gestureRecognizers() const { return gestures_; }

    // First responder (text input).
    virtual bool canBecomeFirstResponder() const { return false; }
    virtual bool becomeFirstResponder();
    virtual bool resignFirstResponder();
    bool isFirstResponder() const;
    // Resigns the first responder in this subtree; returns whether one resigned.
    bool endEditing(bool force);

    // A still copy for transitions: a plain view that stands for this one.
    std::shared_ptr<View> snapshotView() const;

    // The controller whose root view this is, if any.
    std::shared_ptr<ViewController> owningViewController() const { return controller_.lock(); }

    // For descriptions: the visible text and state words (controls override).
    virtual std::string describedText() const { return accessibilityLabel; }
    virtual std::vector<std::string> describedStates() const { return {}; }
    // Called before the view is described or searched (bars rebuild their buttons here).
    virtual void willBeDescribed() {}

    // View animations. The changes in `animations` apply at once; `completion` runs on the main
    // queue after delay + duration on the shared clock (finished is true).
    static void animate(double duration, std::function<void()> animations,
                        std::function<void(bool finished)> completion = nullptr);
    static void animate(double duration, double delay, unsigned options, std::function<void()> animations,
                        std::function<void(bool finished)> completion = nullptr);
    static void animate(double duration, double delay, double springDamping, double initialVelocity,
                        unsigned options, std::function<void()> animations,
                        std::function<void(bool finished)> completion = nullptr);
    static void transition(const std::shared_ptr<View>& view, double duration, unsigned options,
                           std::function<void()> animations, std::function<void(bool finished)> completion = nullptr);
    static void performWithoutAnimation(const std::function<void()>& changes);
    static void setAnimationsEnabled(bool enabled);
    static bool areAnimationsEnabled();
    // True while the changes of an animation block are being applied.
    static bool isInAnimationBlock();
    // Every view animation started, in order (tests read them).
    struct AnimationRecord {
        double duration = 0;
        double delay = 0;
        unsigned options = 0;
        std::optional<double> springDamping;
        bool operator==(const AnimationRecord&) const = default;
    };
    static const std::vector<AnimationRecord>& animationLog();
    static void clearAnimationLog();

protected:
    // The window override (Window is a View).
    virtual bool isWindow() const { return false; }
    // For a layout that builds this view's own subviews again (a bar's buttons) and places them
    // at once: the mark that adding them left on this view is done by the layout under way.
    void ownLayoutMarkDone() { needsLayout_ = false; }

private:
    friend class Window;
    friend class ViewController;
    std::weak_ptr<LayoutItem> weakItem() { return std::static_pointer_cast<LayoutItem>(shared_from_this()); }
    void notifyMovedToWindow();

    Rect frame_;
    Rect bounds_;
    AffineTransform transform_;
    std::optional<Color> tint_;
    std::shared_ptr<Layer> layer_;
    std::vector<std::shared_ptr<View>> subviews_;
    std::weak_ptr<View> superview_;
    std::vector<std::shared_ptr<Constraint>> constraints_;
    std::vector<std::shared_ptr<LayoutGuide>> guides_;
    std::shared_ptr<LayoutGuide> safeArea_;
    std::shared_ptr<LayoutGuide> margins_;
    std::vector<std::shared_ptr<GestureRecognizer>> gestures_;
    std::weak_ptr<ViewController> controller_;
    bool needsLayout_ = true;
    bool subtreeNeedsLayout_ = false;
    int layoutPasses_ = 0;
    int displayRequests_ = 0;
    void markWayToWindow();
    void notifyBoundsObservers();
    std::vector<std::pair<int, std::function<void(View&)>>> boundsObservers_;
    int nextBoundsObserver_ = 1;
};

// Runs `change` (a bar over the views under `container` shown or hidden) and tells each view
// under `container` whose safe area it moved.
void changeSafeAreas(View& container, const std::function<void()>& change);

// A still image of another view, shown during transitions.
class SnapshotView : public View {
public:
    explicit SnapshotView(std::string description) : sourceDescription(std::move(description)) {}
    std::string sourceDescription;  // the described tree of the view it was taken from
};

}  // namespace sdk
