// RangeSlider.h — the filter sheet's two-thumb points control: a track with a coloured band
// between a minimum and a maximum thumb, and two fields where the same numbers can be typed.
// The selection is kept here and reported once at the end of each interaction that changed it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include <VizDS/VizDS.h>
#include <sdk/ui/Constraints.h>
#include <sdk/ui/Containers.h>
#include <sdk/ui/Gestures.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/TextInput.h>
#include <sdk/ui/Toolbar.h>

#include "Slider/RangeSliderScale.h"

namespace VizShowcase {

class RangeSliderDelegate {
public:
    virtual ~RangeSliderDelegate() = default;
    virtual void rangeSliderDidChange(std::int64_t min, std::int64_t max) = 0;
};

// A points field: the suffix "pts" leaves while editing and comes back after.
class PointsTextField final : public sdk::TextField {
public:
    static constexpr std::string_view kSuffix = "pts";
    PointsTextField();
    void didBeginEditing();
    void didEndEditing();
};

// The frame of one points field, with its Done bar.
class RangeSliderTextField final : public sdk::StackView {
public:
    static std::shared_ptr<RangeSliderTextField> make();
    void applyCorners(unsigned corners, double radius, double width, const sdk::Color& color);
    void doneButtonTap();
    void didMoveToSuperview() override;

    std::shared_ptr<PointsTextField> textField;
    std::shared_ptr<sdk::Toolbar> keyboardToolbar;
};

class RangeSlider final : public sdk::View, public sdk::TextFieldDelegate {
public:
    static constexpr double trackHeight = 5;
    static constexpr double thumbSize = 16;
    static constexpr double focusThumbSize = 32;

    // Thumbs, band and halo take the accent colour of the theme in force.
    static std::shared_ptr<RangeSlider> make(VizDS::AvailableTheme theme = VizDS::AvailableTheme::showcase);
    static sdk::Color accentColor(VizDS::AvailableTheme theme);

    // Sets the bounds and the selection against the track's current width (lay the slider out
    // first). Refused, leaving the slider as it was, for reversed bounds or bounds whose
    // distance does not fit a 64-bit integer.
    bool configure(std::int64_t minValue, std::int64_t maxValue, std::int64_t selectedMin, std::int64_t selectedMax);
    // Writes both values into their fields and puts the thumbs at their places; tells nobody.
    void updateValueFields();

    // The drag of a thumb (pan recogniser) and a tap on one.
    void drag(sdk::PanGestureRecognizer& recognizer);
    void thumbTap(sdk::GestureRecognizer& recognizer);
    void textFieldDidEndEditing(sdk::TextField& field) override;
    // Keeps the thumbs' places on a track whose width changed since the slider was configured:
    // places reckoned for the old width would show values other than the ones selected.
    void layoutSubviews() override;

    std::weak_ptr<RangeSliderDelegate> delegate;
    std::int64_t selectedMin = 0;
    std::int64_t selectedMax = 0;
    std::int64_t minValue() const { return scale_ ? scale_->minValue : 0; }
    std::int64_t maxValue() const { return scale_ ? scale_->maxValue : 0; }
    const std::optional<RangeSliderScale>& scale() const { return scale_; }

    std::shared_ptr<sdk::StackView> contentStackView, sliderStackView, valuesStackView, minValueStackView, maxValueStackView;
    std::shared_ptr<sdk::View> topFiller, trackView, rangeView, bottomFiller, focusThumb, minThumb, maxThumb;
    std::shared_ptr<sdk::Label> minValueLabel, maxValueLabel;
    std::shared_ptr<RangeSliderTextField> minTextField, maxTextField;
    std::shared_ptr<sdk::Constraint> minThumbX, maxThumbX, focusThumbCenterX, focusThumbCenterY, currentThumbConstraint;

private:
    void setupViews(VizDS::AvailableTheme theme);
    void setupConstraints();
    std::shared_ptr<sdk::View> makeThumb(const sdk::Color& accent);
    std::shared_ptr<sdk::Constraint> thumbConstraint(const sdk::View* touched, double translationX) const;
    void showFocus(const std::shared_ptr<sdk::View>& thumb);
    void notifyIfChanged();
    bool thumbsTogether() const;

    std::optional<RangeSliderScale> scale_;
    double offsetX_ = 0;
    bool relayingOut_ = false;
    std::int64_t startSelectedMin_ = 0;
    std::int64_t startSelectedMax_ = 0;
};

}  // namespace VizShowcase
