// Feedback.h — the design system's small feedback and content components: the snackbar and its
// colours, badge, counter, image, circular indicator and card. Each keeps the settings it was given, in
// the order given, so that headless tests can read what a user would see.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <sdk/foundation/Image.h>
#include <sdk/ui/Containers.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/View.h>

#include <VizDS/VizDS.h>

namespace VizDS::ui {

// What a component was told, one entry a call: "configure(badge:3)".
class RecordedSettings {
public:
    const std::vector<std::string>& settings() const { return settings_; }

protected:
    void record(std::string setting) { settings_.push_back(std::move(setting)); }

private:
    std::vector<std::string> settings_;
};

namespace VizSnackbar {
// The five plain colours, then a custom pair (background, text).
struct SnackbarColor {
    enum class Kind { standard, success, alert, warning, link, custom };
    Kind kind = Kind::standard;
    Color background;
    Color text;
    static SnackbarColor standard() { return {Kind::standard, {}, {}}; }
    static SnackbarColor success() { return {Kind::success, {}, {}}; }
    static SnackbarColor alert() { return {Kind::alert, {}, {}}; }
    static SnackbarColor warning() { return {Kind::warning, {}, {}}; }
    static SnackbarColor link() { return {Kind::link, {}, {}}; }
    static SnackbarColor custom(Color background, Color text) { return {Kind::custom, background, text}; }
    // The plain colours by their numbers: standard 0, success 1, alert 2, warning 3, link 4.
    static std::optional<SnackbarColor> fromRawValue(int raw);
    // The number of a plain colour; -1 for a custom pair.
    int rawValue() const;
    // What the snackbar is painted with: its background, and its text over it.
    Color backgroundColor() const;
    Color textColor() const;
    bool operator==(const SnackbarColor&) const = default;
};
// How long a snackbar stays: 4 s, 8 s, or until it is tapped away.
enum class SnackbarDuration { shortDuration = 0, longDuration = 1, indefinite = 2 };
std::optional<SnackbarDuration> durationFromRawValue(int raw);
// Seconds on screen; nothing for one that stays.
std::optional<double> seconds(SnackbarDuration duration);
// Where it stands: over the top of the screen's safe area, or over its bottom.
enum class SnackbarPosition { top = 0, bottom = 1 };
std::optional<SnackbarPosition> positionFromRawValue(int raw);
}  // namespace VizSnackbar

class IconView;

// A message on a coloured card across the window, near its top or bottom, that goes by itself
// after its time (fading out) or at a tap on it.
class VizSnackbarView : public sdk::View, public RecordedSettings {
public:
    static constexpr double sideMargin = VizSpacing::small, edgeMargin = VizSpacing::small, fadeDuration = 0.3;
    static std::shared_ptr<VizSnackbarView> make(std::string message, VizSnackbar::SnackbarColor color,
                                                 VizSnackbar::SnackbarDuration duration, VizSnackbar::SnackbarPosition position);
    // Over the key window, or over `host` when given; a snackbar already shown there goes first.
    void show(std::shared_ptr<sdk::View> host = nullptr);
    void dismiss();
    // A glyph of the icon set before the message, in the message's colour.
    void configureIcon(std::string glyph);
    // None until an icon is configured.
    std::shared_ptr<IconView> iconView;
    const std::string& message() const { return message_; }
    VizSnackbar::SnackbarColor color() const { return color_; }
    VizSnackbar::SnackbarDuration duration() const { return duration_; }
    VizSnackbar::SnackbarPosition position() const { return position_; }
    std::shared_ptr<sdk::Label> messageLabel;
    // Where the host's usable area ends, in its coordinates (a tab bar's top); its safe area's
    // bottom when not given.
    std::optional<double> bottomEdge;
    void layoutSubviews() override;

private:
    void place();
    // The width the icon and its gap take before the message (none without an icon).
    double iconRoom() const;
    std::string message_;
    VizSnackbar::SnackbarColor color_;
    VizSnackbar::SnackbarDuration duration_ = VizSnackbar::SnackbarDuration::shortDuration;
    VizSnackbar::SnackbarPosition position_ = VizSnackbar::SnackbarPosition::bottom;
    bool dismissing_ = false;
};

// A count or a dot over a button.
class VizBadge : public sdk::View, public RecordedSettings {
public:
    // A small dot, a count, or a round mark that stands before a text (a link's icon) whatever
    // it is given.
    enum class Style { dot, number, mark };
    VizBadge(Style style, int color, AvailableTheme theme = AvailableTheme::onPrimary);
    static std::shared_ptr<VizBadge> make(Style style, int color, AvailableTheme theme = AvailableTheme::onPrimary);
    // A number badge stays hidden until it is given a count above 0, and hides itself at 0.
    void configure(std::int64_t value);
    std::optional<std::int64_t> value() const { return value_; }
    Style style() const { return style_; }
    int color() const { return color_; }
    AvailableTheme theme() const { return theme_; }
    std::string describedText() const override;
    sdk::Size intrinsicContentSize() const override;
    void layoutSubviews() override;

private:
    Style style_;
    int color_;
    AvailableTheme theme_;
    std::optional<std::int64_t> value_;
    std::shared_ptr<sdk::Label> label_;
};

// The quantity counter: a round minus button, the quantity and a round plus button in a row of
// their own (a horizontal stack view, the counter's one subview), each button a step of one
// within the bounds; a button stands dimmed and off where its bound stops it.
class VizCounter : public sdk::Control, public RecordedSettings {
public:
    // Each button is a circle of this side; the quantity is at least as wide, wider for more digits.
    static constexpr double buttonSide = VizSizes::semi;
    static constexpr double spacing = VizSpacing::micro;
    VizCounter();
    // A counter with its row built; one made with the constructor alone has no row.
    static std::shared_ptr<VizCounter> make();
    void configure(std::int64_t value);
    void configureBounds(std::int64_t minimum, std::int64_t maximum);
    // Told the new value after a user's tap.
    std::function<void(std::int64_t)> valueChanged;
    std::int64_t value() const { return value_; }
    std::int64_t minimum() const { return minimum_; }
    std::int64_t maximum() const { return maximum_; }
    // A user's taps; false when the bound stops it.
    bool increment();
    bool decrement();
    // The row and what it holds, in its order: the minus button, the quantity, the plus button.
    const std::shared_ptr<sdk::StackView>& stackView() const { return stack_; }
    const std::shared_ptr<sdk::Button>& decrementButton() const { return minus_; }
    const std::shared_ptr<sdk::Label>& valueLabel() const { return label_; }
    const std::shared_ptr<sdk::Button>& incrementButton() const { return plus_; }
    // A counter turned off turns both its buttons off.
    void setEnabled(bool enabled) override;
    std::string describedText() const override { return std::to_string(value_); }
    sdk::Size intrinsicContentSize() const override;

private:
    // The quantity written out and each button on or off by its bound.
    void show();
    std::int64_t value_ = 0;
    std::int64_t minimum_ = 0;
    std::int64_t maximum_ = 99;
    std::shared_ptr<sdk::StackView> stack_;
    std::shared_ptr<sdk::Button> minus_, plus_;
    std::shared_ptr<sdk::Label> label_;
};

// The design system's image view: one Boolean setting before its image.
class VizImage : public sdk::ImageView, public RecordedSettings {
public:
    VizImage();
    void configureRounded(bool rounded);
    void configureImage(std::optional<sdk::Image> image);
    bool isRounded() const { return rounded_; }

private:
    bool rounded_ = false;
};

// A spinning circle while something loads.
class VizCircularIndicator : public sdk::View, public RecordedSettings {
public:
    explicit VizCircularIndicator(double size = VizSizes::semi);
    void startAnimating();
    void stopAnimating();
    bool isAnimating() const { return animating_; }
    std::vector<std::string> describedStates() const override;
    sdk::Size intrinsicContentSize() const override { return {size_, size_}; }

private:
    double size_;
    bool animating_ = false;
};

// The design system's circular progress indicator: a spinning ring of one of the size cases,
// with or without the track under it, in the colours of a theme (by its number): the theme names
// the ground it stands on, and the ring takes the colour that reads on that ground (the theme's
// onPrimary), the track its primaryDark.
class VizProgressIndicatorCircular : public sdk::ActivityIndicatorView, public RecordedSettings {
public:
    // The side of each size case, smallest first; a case outside the list takes the nearest one.
    static constexpr double sides[] = {16, 24, 40, 56};
    static double side(int sizeCase);

    VizProgressIndicatorCircular(int sizeCase, bool backgroundLayer, int theme);
    int sizeCase() const { return sizeCase_; }
    bool hasBackgroundLayer() const { return backgroundLayer_; }
    int theme() const { return theme_; }
    // The track's colour; nothing without the background layer.
    std::optional<sdk::Color> trackColor() const;
    sdk::Size intrinsicContentSize() const override { return {side(sizeCase_), side(sizeCase_)}; }

private:
    int sizeCase_;
    bool backgroundLayer_;
    int theme_;
};

// A surface with an elevation and rounded corners.
class VizCard : public sdk::View, public RecordedSettings {
public:
    VizCard();
    void configureElevation(int level);
    void configureBorderRadius(double radius);
    int elevation() const { return elevation_; }

private:
    int elevation_ = 0;
};

}  // namespace VizDS::ui
