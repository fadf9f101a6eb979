// Feedback.h — the design system's small feedback and content components: snackbar colours,
// badge, counter, image, circular indicator and card. Each keeps the settings it was given, in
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
    bool operator==(const SnackbarColor&) const = default;
};
}  // namespace VizSnackbar

// A count or a dot over a button.
class VizBadge : public sdk::View, public RecordedSettings {
public:
    enum class Style { dot, number };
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

// A minus button, the quantity and a plus button, within bounds.
class VizCounter : public sdk::Control, public RecordedSettings {
public:
    VizCounter();
    static std::shared_ptr<VizCounter> make();
    void configure(std::int64_t value);
    void configureBounds(std::int64_t minimum, std::int64_t maximum);
    // Told the new value after a user's tap.
    std::function<void(std::int64_t)> valueChanged;
    std::int64_t value() const { return value_; }
    // A user's taps; false when the bound stops it.
    bool increment();
    bool decrement();
    std::string describedText() const override { return std::to_string(value_); }
    sdk::Size intrinsicContentSize() const override { return {112, VizSizes::semi}; }

private:
    std::int64_t value_ = 0;
    std::int64_t minimum_ = 0;
    std::int64_t maximum_ = 99;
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
