// Containers.h — the scroll view, the stack view and the picker view.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/ui/Controls.h>
#include <sdk/ui/View.h>

namespace sdk {

class ScrollView;
class PickerView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView&) {}
    virtual void scrollViewWillBeginDragging(ScrollView&) {}
    virtual void scrollViewDidEndDragging(ScrollView&, bool /*willDecelerate*/) {}
    virtual void scrollViewDidEndDecelerating(ScrollView&) {}
    virtual void scrollViewDidEndScrollingAnimation(ScrollView&) {}
    virtual void scrollViewDidZoom(ScrollView&) {}
};

class ScrollView : public View {
public:
    enum class ContentInsetAdjustmentBehavior { automatic, scrollableAxes, never, always };
    enum class KeyboardDismissMode { none, onDrag, interactive };

    ScrollView();
    explicit ScrollView(Rect frame);

    Size contentSize() const { return contentSize_; }
    // Content that shrinks under the offset (a shorter list reloaded while scrolled to its end)
    // brings the offset back to the new end, as the phone does, telling the delegate; a drag
    // under way keeps its offset, and so does content of the same size or larger.
    virtual void setContentSize(Size s);
    Point contentOffset() const { return bounds().origin; }
    // Moves the visible part; tells the delegate (scrollViewDidScroll; animated also ends the animation
    // on the main queue).
    virtual void setContentOffset(Point offset, bool animated = false);
    EdgeInsets contentInset;
    EdgeInsets scrollIndicatorInsets;
    ContentInsetAdjustmentBehavior contentInsetAdjustmentBehavior = ContentInsetAdjustmentBehavior::automatic;
    KeyboardDismissMode keyboardDismissMode = KeyboardDismissMode::none;
    bool isScrollEnabled = true;
    bool isPagingEnabled = false;
    bool bounces = true;
    bool alwaysBounceVertical = false;
    bool alwaysBounceHorizontal = false;
    // A drag moves along the one axis it leans to most (the larger of its two displacements).
    bool isDirectionalLockEnabled = false;
    bool showsVerticalScrollIndicator = true;
    bool showsHorizontalScrollIndicator = true;
    double minimumZoomScale = 1;
    double maximumZoomScale = 1;
    double zoomScale = 1;
    std::weak_ptr<ScrollViewDelegate> delegate;
    // Who hears the scrolling: `delegate`, or the delegate of a kind of scroll view that has its own
    // (a text view's).
    virtual std::shared_ptr<ScrollViewDelegate> scrollDelegate() const { return delegate.lock(); }
    std::shared_ptr<RefreshControl> refreshControl() const { return refresh_; }
    void setRefreshControl(std::shared_ptr<RefreshControl> control);
    bool isDragging() const { return dragging_; }
    void scrollRectToVisible(Rect rect, bool animated);
    // A user's drag that ends at `offset` (will-begin, did-scroll, did-end-dragging, did-end-decelerating).
    void simulateDrag(Point offset);

    // The part of the safe area the content is kept clear of, by the adjustment behaviour: none
    // (never); every edge (always); the edges of the axes that scroll (scrollableAxes: content
    // larger than the view, or bouncing set); automatic as scrollableAxes, with the top and the
    // bottom always. A scroll view inside another takes none: the outer one keeps the content
    // clear of the bars.
    EdgeInsets safeAreaAdjustment() const;
    // The content inset with the safe area's adjustment added: where the content rests from the
    // edges.
    EdgeInsets adjustedContentInset() const;
    // A scroll view nobody has scrolled rests, once laid out, with its adjusted content inset
    // before its content (below the bars it stands under), and follows the safe area's part of
    // that inset while it rests there.
    void layoutSubviews() override;

protected:
    virtual void didChangeContentOffset() {}
    // The room before and after the content that the offset may scroll over: the adjusted
    // content inset, or nothing for a list whose content size holds its insets already.
    virtual EdgeInsets scrollableInset() const { return adjustedContentInset(); }
    // A list that has not scrolled rests with its adjusted content inset before its content, as
    // the phone leaves it: the content starts that far from its top and leading edges, below the
    // bars it stands under.
    void restAtAdjustedContentInset();
    // A list resting where its adjusted content inset put it follows the safe area's part of
    // that inset when it changes (the list was placed under a bar, or the bar went): it rests
    // below what now covers it. A list scrolled away from its resting place stays where it was
    // scrolled to, and a content inset the application sets moves nothing by itself.
    void settleRestingOffset();

private:
    Size contentSize_;
    // The part of the safe area the resting offset last kept the content clear of.
    EdgeInsets restingAdjustment_;
    // Whether the view has taken its first resting place (a plain scroll view, at its first layout).
    bool rested_ = false;
    std::shared_ptr<RefreshControl> refresh_;
    bool dragging_ = false;
};

// Scrolls the nearest scroll view holding `view` (the view itself aside) the least that shows the
// view whole inside the scroll view's visible part less its adjusted content inset, as the phone
// keeps the text input being edited in sight when its keys come up: a form whose inset leaves
// room for the keys lifts the field above them. Nothing moves when the view already shows, or no scroll view holds it.
void keepVisibleInScrollView(View& view);

// Lays out its arranged subviews in a row or column: the layout pass adds the constraints of the
// arrangement (arranged views are placed by constraints, as the platform's are).
class StackView : public View {
public:
    enum class Axis { horizontal, vertical };
    enum class Distribution { fill, fillEqually, fillProportionally, equalSpacing, equalCentering };
    enum class Alignment { fill, leading, firstBaseline, center, trailing, lastBaseline };

    StackView() = default;
    explicit StackView(std::vector<std::shared_ptr<View>> arrangedSubviews);

    Axis axis = Axis::horizontal;
    double spacing = 0;
    Distribution distribution = Distribution::fill;
    Alignment alignment = Alignment::fill;
    bool isLayoutMarginsRelativeArrangement = false;

    const std::vector<std::shared_ptr<View>>& arrangedSubviews() const { return arranged_; }
    void addArrangedSubview(const std::shared_ptr<View>& view);
    void insertArrangedSubview(const std::shared_ptr<View>& view, std::size_t index);
    // Leaves the view a subview (as on the platform); removeFromSuperview takes it out of both.
    void removeArrangedSubview(const std::shared_ptr<View>& view);
    void setCustomSpacing(double spacing, const std::shared_ptr<View>& after);
    // The space after an arranged view: its custom spacing, else the stack's.
    double spacingAfter(const View& view) const;
    void layoutSubviews() override;
    void willRemoveSubview(const std::shared_ptr<View>& subview) override;

private:
    std::vector<std::shared_ptr<View>> arranged_;
    std::vector<std::pair<std::weak_ptr<View>, double>> customSpacing_;
};

class PickerViewDataSource {
public:
    virtual ~PickerViewDataSource() = default;
    virtual int numberOfComponents(PickerView&) = 0;
    virtual int numberOfRowsInComponent(PickerView&, int component) = 0;
};

class PickerViewDelegate {
public:
    virtual ~PickerViewDelegate() = default;
    virtual std::optional<std::string> titleForRow(PickerView&, int /*row*/, int /*component*/) { return std::nullopt; }
    virtual std::optional<AttributedString> attributedTitleForRow(PickerView&, int, int) { return std::nullopt; }
    virtual void didSelectRow(PickerView&, int /*row*/, int /*component*/) {}
    virtual double rowHeightForComponent(PickerView&, int) { return 32; }
    virtual double widthForComponent(PickerView&, int) { return 0; }
};

class PickerView : public View {
public:
    PickerView();
    std::weak_ptr<PickerViewDataSource> dataSource;
    std::weak_ptr<PickerViewDelegate> delegate;
    int numberOfComponents();
    int numberOfRows(int component);
    // -1 when the component has no rows.
    int selectedRow(int component);
    // Selects in code (no delegate call).
    void selectRow(int row, int component, bool animated = false);
    void reloadAllComponents();
    void reloadComponent(int component);
    // A user's spin to a row: selects and tells the delegate. Returns false when out of range.
    bool userSelectRow(int row, int component);
    // The row's title from the delegate (its plain title, else its attributed one's text).
    std::optional<std::string> rowTitle(int row, int component) const;
    std::string describedText() const override;

private:
    std::vector<int> selected_;
};

}  // namespace sdk
