// Controls.h — controls with target-action: button, switch, slider, segmented control, page control,
// date picker, refresh control, plus the progress view and the activity indicator.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/foundation/Date.h>
#include <sdk/foundation/Image.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/View.h>

namespace sdk {

class ImageView;

// Control events, combinable with |.
enum class ControlEvent : unsigned {
    touchDown = 1u << 0,
    touchDownRepeat = 1u << 1,
    touchDragInside = 1u << 2,
    touchDragOutside = 1u << 3,
    touchUpInside = 1u << 6,
    touchUpOutside = 1u << 7,
    touchCancel = 1u << 8,
    valueChanged = 1u << 12,
    primaryActionTriggered = 1u << 13,
    editingDidBegin = 1u << 16,
    editingChanged = 1u << 17,
    editingDidEnd = 1u << 18,
    editingDidEndOnExit = 1u << 19,
    allTouchEvents = 0x0FFFu,
    allEditingEvents = 0x000F0000u,
    allEvents = 0xFFFFFFFFu,
};
constexpr ControlEvent operator|(ControlEvent a, ControlEvent b) {
    return static_cast<ControlEvent>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool intersects(ControlEvent a, ControlEvent b) {
    return (static_cast<unsigned>(a) & static_cast<unsigned>(b)) != 0;
}

// Control states, combinable: normal is 0.
enum ControlState : unsigned { normal = 0, highlighted = 1, disabled = 2, selected = 4, focused = 8 };

class Control : public View {
public:
    using Action = std::function<void(Control& sender)>;

    Control() = default;
    explicit Control(Rect frame) : View(frame) {}

    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool e) { enabled_ = e; }
    bool isSelected() const { return selected_; }
    virtual void setSelected(bool s) { selected_ = s; }
    bool isHighlighted() const { return highlighted_; }
    virtual void setHighlighted(bool h) { highlighted_ = h; }
    unsigned state() const;

    // Registers an action for the events; returns a token for removeAction.
    int addAction(Action action, ControlEvent events);
    // The target-action form: the block holds only a weak reference to the target.
    template <class T>
    int addTarget(const std::shared_ptr<T>& target, void (T::*method)(Control&), ControlEvent events) {
        std::weak_ptr<T> weak = target;
        return addAction([weak, method](Control& c) {
            if (auto t = weak.lock()) ((*t).*method)(c);
        }, events);
    }
    void removeAction(int token);
    void removeAllActions() { actions_.clear(); }
    // Runs every action registered for any of the events (what a touch does; tests "tap" with it).
    void sendActions(ControlEvent events);
    bool hasActions(ControlEvent events) const;
    std::size_t actionCount() const { return actions_.size(); }

    std::vector<std::string> describedStates() const override;

private:
    struct Entry {
        int token;
        ControlEvent events;
        Action action;
    };
    std::vector<Entry> actions_;
    int nextToken_ = 1;
    bool enabled_ = true;
    bool selected_ = false;
    bool highlighted_ = false;
};

class Button : public Control {
public:
    enum class Type { custom, system, detailDisclosure, infoLight, contactAdd, close };

    explicit Button(Type type = Type::custom);
    static std::shared_ptr<Button> make(Type type = Type::system) { return std::make_shared<Button>(type); }
    Type buttonType() const { return type_; }

    void setTitle(std::optional<std::string> title, unsigned state = normal);
    std::optional<std::string> title(unsigned state = normal) const;
    void setTitleColor(std::optional<Color> color, unsigned state = normal);
    std::optional<Color> titleColor(unsigned state = normal) const;
    // The colour of the caption's shadow in a state (none: no shadow).
    void setTitleShadowColor(std::optional<Color> color, unsigned state = normal);
    std::optional<Color> titleShadowColor(unsigned state = normal) const;
    void setImage(std::optional<Image> image, unsigned state = normal);
    std::optional<Image> image(unsigned state = normal) const;
    void setBackgroundImage(std::optional<Image> image, unsigned state = normal);
    std::optional<Image> backgroundImage(unsigned state = normal) const;
    void setAttributedTitle(std::optional<AttributedString> title, unsigned state = normal);
    std::optional<AttributedString> attributedTitle(unsigned state = normal) const;

    // What shows for the current state (falling back to normal, as on the platform).
    std::string currentTitle() const;
    std::optional<Color> currentTitleColor() const;
    std::optional<Color> currentTitleShadowColor() const;
    std::optional<Image> currentImage() const;

    std::shared_ptr<Label> titleLabel();
    std::shared_ptr<ImageView> imageView();
    EdgeInsets contentEdgeInsets;
    EdgeInsets titleEdgeInsets;
    EdgeInsets imageEdgeInsets;
    // Where the title stands across the button: in the middle, or against its leading or trailing edge.
    enum class ContentHorizontalAlignment { center, leading, trailing };
    ContentHorizontalAlignment contentHorizontalAlignment = ContentHorizontalAlignment::center;
    bool adjustsImageWhenHighlighted = true;

    // A tap: touch-down then touch-up-inside, when enabled and interactive. Returns whether it ran.
    bool tap();

    void setEnabled(bool e) override;
    void setSelected(bool s) override;
    void setHighlighted(bool h) override;
    void setTintColor(std::optional<Color> c) override;
    Size intrinsicContentSize() const override;
    std::string describedText() const override;

private:
    template <class T>
    static std::optional<T> lookup(const std::map<unsigned, T>& m, unsigned state);
    void syncLabel();

    Type type_;
    std::map<unsigned, std::string> titles_;
    std::map<unsigned, Color> titleColors_;
    std::map<unsigned, Color> titleShadowColors_;
    std::map<unsigned, Image> images_;
    std::map<unsigned, Image> backgrounds_;
    std::map<unsigned, AttributedString> attributedTitles_;
    std::shared_ptr<Label> titleLabel_;
    std::shared_ptr<ImageView> imageView_;
};

class Switch : public Control {
public:
    Switch();
    bool isOn() const { return on_; }
    void setOn(bool on, bool animated = false);
    // A user's toggle: flips and sends valueChanged.
    bool toggle();
    std::optional<Color> onTintColor;
    std::optional<Color> thumbTintColor;
    std::vector<std::string> describedStates() const override;

private:
    bool on_ = false;
};

class Slider : public Control {
public:
    float value() const { return value_; }
    void setValue(float v, bool animated = false);
    float minimumValue = 0;
    float maximumValue = 1;
    bool isContinuous = true;
    std::optional<Color> minimumTrackTintColor;
    std::optional<Color> maximumTrackTintColor;
    std::optional<Color> thumbTintColor;
    std::optional<Image> thumbImage;
    // A user's drag to `v`: sets (clamped) and sends valueChanged.
    void slide(float v);
    std::string describedText() const override;

private:
    float value_ = 0;
};

class SegmentedControl : public Control {
public:
    static constexpr int noSegment = -1;
    SegmentedControl() = default;
    explicit SegmentedControl(std::vector<std::string> items);

    std::size_t numberOfSegments() const { return titles_.size(); }
    int selectedSegmentIndex() const { return selected_; }
    void setSelectedSegmentIndex(int index);
    std::string titleForSegment(std::size_t index) const;
    void setTitle(std::string title, std::size_t index);
    void insertSegment(std::string title, std::size_t index, bool animated = false);
    void removeSegment(std::size_t index, bool animated = false);
    void removeAllSegments();
    void setEnabledForSegment(bool enabled, std::size_t segment);
    bool isEnabledForSegment(std::size_t segment) const;
    std::optional<Color> selectedSegmentTintColor;
    // The font and colour of the segments' titles in a state (normal, or selected for the chosen
    // segment); what a state leaves unset comes from the normal state, then the defaults.
    struct TitleTextAttributes {
        std::optional<Font> font;
        std::optional<Color> foregroundColor;
        bool operator==(const TitleTextAttributes&) const = default;
    };
    void setTitleTextAttributes(TitleTextAttributes attributes, unsigned state = normal);
    TitleTextAttributes titleTextAttributes(unsigned state = normal) const;
    // A user's tap on a segment: selects it and sends valueChanged.
    bool tapSegment(std::size_t index);
    // The segment titled `title`, if any.
    std::optional<std::size_t> segmentTitled(const std::string& title) const;
    std::string describedText() const override;

private:
    std::map<unsigned, TitleTextAttributes> titleAttributes_;
    std::vector<std::string> titles_;
    std::vector<bool> enabled_;
    int selected_ = noSegment;
};

class PageControl : public Control {
public:
    int numberOfPages() const { return pages_; }
    void setNumberOfPages(int n);
    int currentPage() const { return current_; }
    void setCurrentPage(int p);
    bool hidesForSinglePage = false;
    std::optional<Color> pageIndicatorTintColor;
    std::optional<Color> currentPageIndicatorTintColor;
    std::string describedText() const override;

private:
    int pages_ = 0;
    int current_ = 0;
};

class DatePicker : public Control {
public:
    enum class Mode { time, date, dateAndTime, countDownTimer };
    enum class Style { automatic, wheels, compact, inline_ };
    Date date() const { return date_; }
    void setDate(Date d, bool animated = false);
    Mode datePickerMode = Mode::dateAndTime;
    Style preferredDatePickerStyle = Style::automatic;
    std::optional<Date> minimumDate;
    std::optional<Date> maximumDate;
    std::string localeIdentifier;
    int minuteInterval = 1;
    // A user's choice: clamped to the limits, then valueChanged.
    void choose(Date d);

private:
    Date date_ = Date::now();
};

class RefreshControl : public Control {
public:
    bool isRefreshing() const { return refreshing_; }
    void beginRefreshing() { refreshing_ = true; }
    void endRefreshing() { refreshing_ = false; }
    std::optional<AttributedString> attributedTitle;
    // A user's pull: starts refreshing and sends valueChanged.
    void pull();
    std::vector<std::string> describedStates() const override;

private:
    bool refreshing_ = false;
};

class ProgressView : public View {
public:
    enum class Style { defaultStyle, bar };
    float progress() const { return progress_; }
    void setProgress(float p, bool animated = false);
    Style progressViewStyle = Style::defaultStyle;
    std::optional<Color> progressTintColor;
    std::optional<Color> trackTintColor;
    // Drawn over the share done, stretched to it, above the tint (a clear tint shows only it).
    std::optional<Image> progressImage;
    std::string describedText() const override;

private:
    float progress_ = 0;
};

class ActivityIndicatorView : public View {
public:
    enum class Style { medium, large };
    explicit ActivityIndicatorView(Style style = Style::medium);
    void startAnimating();
    void stopAnimating();
    bool isAnimating() const { return animating_; }
    bool hidesWhenStopped = true;
    Style style;
    std::optional<Color> color;
    std::vector<std::string> describedStates() const override;

private:
    bool animating_ = false;
};

}  // namespace sdk
