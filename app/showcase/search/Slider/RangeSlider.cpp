// RangeSlider.cpp — the slider's views, constraints, drags, typing and reporting.
#include "Slider/RangeSlider.h"

#include <sdk/ui/ViewController.h>

#include "Foundation/HexColor.h"
#include "Foundation/ViewLayout.h"

namespace VizShowcase {
namespace zv_range_slider {
namespace {

// Lets the user choose a points range with two thumbs on a track or by typing into two fields. The
// selected minimum and maximum are the shared state: dragging, typing and configure() change them,
// and updateValueFields() then writes both fields and both thumb positions from them, with the
// scale converting between values and track positions. A change reaches the delegate when a drag
// ends or a field ends editing, and only if the pair differs from the one last recorded.
// configure() has to succeed before drags can move anything, since without a scale there are no
// positions.
constexpr unsigned kTopLeft = 1u << 0, kTopRight = 1u << 1, kBottomLeft = 1u << 2, kBottomRight = 1u << 3;

std::shared_ptr<sdk::StackView> stack(sdk::StackView::Axis axis, double spacing = 0) {
    auto s = std::make_shared<sdk::StackView>();
    s->axis = axis;
    s->spacing = spacing;
    // Off because these views are placed by constraints; ones derived from the frame would
    // conflict with them.
    s->translatesAutoresizingMaskIntoConstraints = false;
    return s;
}

std::shared_ptr<sdk::View> plain() {
    auto v = std::make_shared<sdk::View>();
    v->translatesAutoresizingMaskIntoConstraints = false;
    return v;
}

std::shared_ptr<sdk::Label> valueLabel(const std::string& text) {
    auto label = std::make_shared<sdk::Label>();
    label->translatesAutoresizingMaskIntoConstraints = false;
    label->setText(text);
    label->font = VizDS::VizFonts::font(9, 1);
    label->textColor = VizDS::VizColors::mediumEmphasis();
    return label;
}

}  // namespace
}  // namespace zv_range_slider

PointsTextField::PointsTextField() {
    keyboardType = sdk::KeyboardType::numberPad;
    textColor = sdk::Color::gray();
    placeholder = "0" + std::string(kSuffix);
    font = VizDS::VizFonts::font(8, 0);
    translatesAutoresizingMaskIntoConstraints = false;
}

// Leaves the bare number to edit. The search restarts from the beginning after each removal, so
// repeated suffixes go too, as does one formed when the text around a removed suffix joins up.
void PointsTextField::didBeginEditing() {
    std::string value = text();
    for (auto at = value.find(kSuffix); at != std::string::npos; at = value.find(kSuffix)) value.erase(at, kSuffix.size());
    setText(value);
}

void PointsTextField::didEndEditing() {
    const std::string value = text();
    // An empty field stays empty, so its placeholder can show instead of a lone suffix.
    if (value.empty()) return;
    // Text that already ends in the suffix is left as it is, which keeps a second one from being
    // appended when editing ends without a change.
    if (value.size() >= kSuffix.size() && value.compare(value.size() - kSuffix.size(), kSuffix.size(), kSuffix) == 0) return;
    setText(value + std::string(kSuffix));
}

std::shared_ptr<RangeSliderTextField> RangeSliderTextField::make() {
    auto frame = std::make_shared<RangeSliderTextField>();
    frame->translatesAutoresizingMaskIntoConstraints = false;
    frame->textField = std::make_shared<PointsTextField>();
    frame->keyboardToolbar = std::make_shared<sdk::Toolbar>();
    frame->keyboardToolbar->sizeToFit();
    // The frame owns the toolbar and the toolbar's button owns this closure, so a strong reference
    // would form a cycle and keep the frame alive.
    std::weak_ptr<sdk::View> weak = frame;
    frame->keyboardToolbar->setItems({sdk::BarButtonItem::system(sdk::BarButtonItem::SystemItem::flexibleSpace),
                                      sdk::BarButtonItem::system(sdk::BarButtonItem::SystemItem::done, [weak] {
                                          if (auto self = std::static_pointer_cast<RangeSliderTextField>(weak.lock())) self->doneButtonTap();
                                      })});
    frame->textField->inputAccessoryView = frame->keyboardToolbar;
    // Weak for the same reason: the field holds its own actions.
    std::weak_ptr<sdk::View> weakField = frame->textField;
    frame->textField->addAction(
        [weakField](sdk::Control&) {
            if (auto f = std::static_pointer_cast<PointsTextField>(weakField.lock())) f->didBeginEditing();
        },
        sdk::ControlEvent::editingDidBegin);
    frame->textField->addAction(
        [weakField](sdk::Control&) {
            if (auto f = std::static_pointer_cast<PointsTextField>(weakField.lock())) f->didEndEditing();
        },
        sdk::ControlEvent::editingDidEnd);
    return frame;
}

void RangeSliderTextField::applyCorners(unsigned corners, double radius, double width, const sdk::Color& color) {
    ViewLayout::roundCorners(*this, corners, radius, width, color);
}

// Giving up first responder ends the editing, and that puts the suffix back and makes the slider
// take over the typed value.
void RangeSliderTextField::doneButtonTap() {
    if (textField) textField->resignFirstResponder();
}

// The field is put into the stack on the first move to a superview. Later moves find it already
// placed and change nothing, so it is neither added twice nor are the margins reset.
void RangeSliderTextField::didMoveToSuperview() {
    sdk::StackView::didMoveToSuperview();
    if (textField && !textField->superview()) {
        addArrangedSubview(textField);
        isLayoutMarginsRelativeArrangement = true;
        layoutMargins = sdk::EdgeInsets{16, 8, 16, 8};
    }
}

// Picks the colour by the theme's raw position: 3 and 13 share one, 11 and 15 have their own, and
// the rest use the initial value. Renumbering the themes would therefore change colours here.
// Black is used only if the hex text gives no colour.
sdk::Color RangeSlider::accentColor(VizDS::AvailableTheme theme) {
    const int position = VizDS::rawValue(theme);
    const char* hex = "#F6BE00";
    if (position == 3 || position == 13) hex = "#6221BD";
    else if (position == 11) hex = "#121212";
    else if (position == 15) hex = "#F4AB34";
    return colorFromHexString(hex).value_or(sdk::Color::black());
}

// Setup is a separate step after construction because it calls shared_from_this() and
// weak_from_this(), which work only once a shared_ptr owns the slider.
std::shared_ptr<RangeSlider> RangeSlider::make(VizDS::AvailableTheme theme) {
    auto slider = std::make_shared<RangeSlider>();
    slider->setupViews(theme);
    return slider;
}

std::shared_ptr<sdk::View> RangeSlider::makeThumb(const sdk::Color& accent) {
    auto thumb = zv_range_slider::plain();
    thumb->setCornerRadius(8);
    thumb->setBackgroundColor(accent);
    // The slider owns the thumb, and the thumb its recognizers, so the handlers hold the slider
    // weakly to avoid a cycle.
    std::weak_ptr<sdk::View> weak = weak_from_this();
    thumb->addGestureRecognizer(std::make_shared<sdk::PanGestureRecognizer>([weak](sdk::GestureRecognizer& g) {
        if (auto self = std::static_pointer_cast<RangeSlider>(weak.lock())) self->drag(static_cast<sdk::PanGestureRecognizer&>(g));
    }));
    thumb->addGestureRecognizer(std::make_shared<sdk::TapGestureRecognizer>([weak](sdk::GestureRecognizer& g) {
        if (auto self = std::static_pointer_cast<RangeSlider>(weak.lock())) self->thumbTap(g);
    }));
    return thumb;
}

void RangeSlider::setupViews(VizDS::AvailableTheme theme) {
    using namespace zv_range_slider;
    const sdk::Color accent = accentColor(theme);
    contentStackView = stack(sdk::StackView::Axis::vertical, 16);
    contentStackView->isLayoutMarginsRelativeArrangement = true;
    contentStackView->layoutMargins = sdk::EdgeInsets{0, 16, 0, 16};
    sliderStackView = stack(sdk::StackView::Axis::vertical);
    topFiller = plain();
    bottomFiller = plain();
    trackView = plain();
    trackView->setBackgroundColor(sdk::Color::lightGray());
    trackView->setCornerRadius(2);
    rangeView = plain();
    rangeView->setBackgroundColor(accent);
    minThumb = makeThumb(accent);
    maxThumb = makeThumb(accent);
    focusThumb = plain();
    focusThumb->setCornerRadius(16);
    focusThumb->setBackgroundColor(accent.withAlphaComponent(0.2));
    focusThumb->setHidden(true);
    valuesStackView = stack(sdk::StackView::Axis::horizontal);
    valuesStackView->distribution = sdk::StackView::Distribution::fillEqually;
    minValueStackView = stack(sdk::StackView::Axis::vertical, 8);
    maxValueStackView = stack(sdk::StackView::Axis::vertical, 8);
    minValueLabel = valueLabel("Mínimo");
    maxValueLabel = valueLabel("Máximo");
    maxValueLabel->textAlignment = sdk::TextAlignment::right;
    minTextField = RangeSliderTextField::make();
    // The minimum's frame rounds its left corners and the maximum's its right ones. The two stand
    // side by side at equal width, so together they look like one rounded box.
    minTextField->applyCorners(kTopLeft | kBottomLeft, 8, 1, VizDS::VizColors::lowEmphasis());
    maxTextField = RangeSliderTextField::make();
    maxTextField->applyCorners(kTopRight | kBottomRight, 8, 1, VizDS::VizColors::lowEmphasis());
    maxTextField->textField->textAlignment = sdk::TextAlignment::right;
    auto self = std::static_pointer_cast<RangeSlider>(shared_from_this());
    minTextField->textField->delegate = std::static_pointer_cast<sdk::TextFieldDelegate>(self);
    maxTextField->textField->delegate = std::static_pointer_cast<sdk::TextFieldDelegate>(self);
    minTextField->textField->accessibilityIdentifier = "minPointsTextField";
    maxTextField->textField->accessibilityIdentifier = "maxPointsTextField";
    minThumb->accessibilityIdentifier = "minThumb";
    maxThumb->accessibilityIdentifier = "maxThumb";

    addSubview(contentStackView);
    contentStackView->addArrangedSubview(sliderStackView);
    contentStackView->addArrangedSubview(valuesStackView);
    sliderStackView->addArrangedSubview(topFiller);
    sliderStackView->addArrangedSubview(trackView);
    sliderStackView->addArrangedSubview(bottomFiller);
    valuesStackView->addArrangedSubview(minValueStackView);
    valuesStackView->addArrangedSubview(maxValueStackView);
    minValueStackView->addArrangedSubview(minValueLabel);
    minValueStackView->addArrangedSubview(minTextField);
    maxValueStackView->addArrangedSubview(maxValueLabel);
    maxValueStackView->addArrangedSubview(maxTextField);
    // These go in after the stack so that they lie over the track, with the thumbs above the range
    // bar and the halo. The maximum's thumb is topmost, so it takes the touch when both sit on one
    // spot; thumbConstraint() makes up for that.
    addSubview(rangeView);
    addSubview(focusThumb);
    addSubview(minThumb);
    addSubview(maxThumb);
    setupConstraints();
}

void RangeSlider::setupConstraints() {
    // Thumb positions are offsets from the track's left edge, the same unit the scale's place()
    // returns. The low priority lets them yield to the limits below, which hold each thumb on the
    // track and the minimum's thumb at or left of the maximum's.
    minThumbX = minThumb->centerXAnchor().constraintEqualTo(trackView->leftAnchor());
    minThumbX->priority = 250;
    maxThumbX = maxThumb->centerXAnchor().constraintEqualTo(trackView->leftAnchor());
    maxThumbX->priority = 250;
    sdk::Constraint::activate({minThumbX, maxThumbX});
    std::vector<std::shared_ptr<sdk::Constraint>> all{
        contentStackView->topAnchor().constraintEqualTo(topAnchor()),
        contentStackView->leftAnchor().constraintEqualTo(leftAnchor()),
        contentStackView->rightAnchor().constraintEqualTo(rightAnchor()),
        contentStackView->bottomAnchor().constraintEqualTo(bottomAnchor()),
        topFiller->heightAnchor().constraintEqualToConstant(28),
        trackView->heightAnchor().constraintEqualToConstant(trackHeight),
        bottomFiller->heightAnchor().constraintEqualToConstant(20),
        rangeView->heightAnchor().constraintEqualToConstant(trackHeight),
        minThumb->centerXAnchor().constraintLessThanOrEqualTo(maxThumb->centerXAnchor()),
        focusThumb->widthAnchor().constraintEqualToConstant(focusThumbSize),
        focusThumb->heightAnchor().constraintEqualToConstant(focusThumbSize),
        rangeView->centerYAnchor().constraintEqualTo(trackView->centerYAnchor()),
        rangeView->leftAnchor().constraintEqualTo(minThumb->centerXAnchor()),
        rangeView->rightAnchor().constraintEqualTo(maxThumb->centerXAnchor()),
    };
    for (const auto& thumb : {minThumb, maxThumb}) {
        all.push_back(thumb->widthAnchor().constraintEqualToConstant(thumbSize));
        all.push_back(thumb->heightAnchor().constraintEqualToConstant(thumbSize));
        all.push_back(thumb->centerYAnchor().constraintEqualTo(trackView->centerYAnchor()));
        all.push_back(thumb->centerXAnchor().constraintGreaterThanOrEqualTo(trackView->leftAnchor()));
        all.push_back(thumb->centerXAnchor().constraintLessThanOrEqualTo(trackView->rightAnchor()));
    }
    sdk::Constraint::activate(all);
}

// Returns false and leaves the previous scale, selection and fields untouched when no scale can be
// made from the bounds and the width. The layout pass comes first because the track's width is
// read from its bounds.
bool RangeSlider::configure(std::int64_t minValue, std::int64_t maxValue, std::int64_t selectedMinValue, std::int64_t selectedMaxValue) {
    layoutIfNeeded();
    const double width = trackView->bounds().size.width;
    auto scale = RangeSliderScale::make(minValue, maxValue, width);
    if (!scale) return false;
    scale_ = scale;
    maxThumbX->constant = width;
    selectedMin = selectedMinValue;
    updateValueFields();
    selectedMax = selectedMaxValue;
    updateValueFields();
    // Recording the configured pair as the starting point keeps it from being reported to the
    // delegate as a user's change.
    startSelectedMin_ = selectedMin;
    startSelectedMax_ = selectedMax;
    return true;
}

void RangeSlider::updateValueFields() {
    minTextField->textField->setText(std::to_string(selectedMin) + std::string(PointsTextField::kSuffix));
    maxTextField->textField->setText(std::to_string(selectedMax) + std::string(PointsTextField::kSuffix));
    // Before a scale exists only the texts can be written.
    if (!scale_) return;
    minThumbX->constant = scale_->place(selectedMin);
    // When the bounds are equal there is a single value, so the maximum's thumb is set at the
    // right end of the track instead of being computed from the value.
    if (scale_->minValue != scale_->maxValue) maxThumbX->constant = scale_->place(selectedMax);
    else maxThumbX->constant = scale_->width;
    setNeedsLayout();
}

// Places the thumbs again when the track's width changes, for example from 200 to 300 on rotation;
// the selected values stay and only the positions move. It waits while a drag is active, because
// the drag's start offset was measured at the old width.
void RangeSlider::layoutSubviews() {
    sdk::View::layoutSubviews();
    if (!scale_ || relayingOut_ || currentThumbConstraint) return;
    const double width = trackView->bounds().size.width;
    // Written as a negation so that a NaN width, which fails every comparison, is rejected along
    // with negative ones.
    if (width == scale_->width || !(width >= 0)) return;
    // The layout pass below can call this method again; the flag makes that inner call return at
    // once.
    relayingOut_ = true;
    scale_->width = width;
    updateValueFields();
    layoutIfNeeded();
    relayingOut_ = false;
}

// Exact comparison of doubles is enough here, since equal selected values get their positions from
// the same computation.
bool RangeSlider::thumbsTogether() const { return minThumbX->constant == maxThumbX->constant; }

// Decides which thumb a drag moves. A drag under way keeps its thumb; with the thumbs apart the
// touched one moves; with both on one spot the direction decides, so a translation of -5 moves the
// minimum and +5 the maximum, whichever view got the touch. The result is null when the thumbs are
// apart and the touched view is neither of them.
std::shared_ptr<sdk::Constraint> RangeSlider::thumbConstraint(const sdk::View* touched, double translationX) const {
    if (currentThumbConstraint) return currentThumbConstraint;
    if (!thumbsTogether()) return touched == minThumb.get() ? minThumbX : (touched == maxThumb.get() ? maxThumbX : nullptr);
    return translationX < 0 ? minThumbX : maxThumbX;
}

void RangeSlider::drag(sdk::PanGestureRecognizer& recognizer) {
    const auto touched = recognizer.view();
    if (!touched) return;
    const double t = recognizer.translation().x;
    auto c = thumbConstraint(touched.get(), t);
    if (!c) return;
    using State = sdk::GestureRecognizer::State;
    switch (recognizer.state()) {
        case State::began:
            startSelectedMin_ = selectedMin;
            startSelectedMax_ = selectedMax;
            currentThumbConstraint = c;
            // Translation counts from the start of the gesture, so each step adds it to this fixed
            // offset: a start at 120 with a translation of 30 asks for position 150.
            offsetX_ = c->constant;
            showFocus(c == minThumbX ? minThumb : maxThumb);
            break;
        case State::changed: {
            // With no scale, or with equal bounds, there is no other value to move to.
            if (!scale_ || scale_->minValue == scale_->maxValue) return;
            if (thumbsTogether() && ((c == minThumbX && t > 0) || (c == maxThumbX && t < 0))) return;
            std::int64_t value = scale_->nearestValue(offsetX_ + t);
            if (c == minThumbX) {
                // A thumb stops at the other one's value instead of pushing it: with 200 to 300
                // selected, dragging the minimum to 350 leaves it at 300.
                value = std::min(value, selectedMax);
                selectedMin = value;
            } else {
                value = std::max(value, selectedMin);
                selectedMax = value;
            }
            updateValueFields();
            break;
        }
        case State::ended:
            // Released before the report, so that a layout pass set off by the delegate is not
            // skipped as if the drag were still running.
            currentThumbConstraint.reset();
            notifyIfChanged();
            break;
        case State::cancelled:
            c->constant = offsetX_;
            currentThumbConstraint.reset();
            break;
        default:
            return;
    }
    layoutIfNeeded();
}

void RangeSlider::thumbTap(sdk::GestureRecognizer& recognizer) {
    if (auto thumb = recognizer.view()) showFocus(thumb);
}

void RangeSlider::showFocus(const std::shared_ptr<sdk::View>& thumb) {
    // The previous pair is released first, or the halo would be tied to both thumbs at once. The
    // two constraints are created together, so testing one covers both.
    if (focusThumbCenterX) sdk::Constraint::deactivate({focusThumbCenterX, focusThumbCenterY});
    focusThumbCenterX = focusThumb->centerXAnchor().constraintEqualTo(thumb->centerXAnchor());
    focusThumbCenterY = focusThumb->centerYAnchor().constraintEqualTo(thumb->centerYAnchor());
    focusThumbCenterX->priority = 250;
    focusThumbCenterY->priority = 250;
    sdk::Constraint::activate({focusThumbCenterX, focusThumbCenterY});
    focusThumb->setHidden(false);
}

// The new pair is recorded before the delegate is called, so a repeated call with the same
// selection, even from inside the delegate, reports nothing.
void RangeSlider::notifyIfChanged() {
    if (selectedMin == startSelectedMin_ && selectedMax == startSelectedMax_) return;
    startSelectedMin_ = selectedMin;
    startSelectedMax_ = selectedMax;
    if (auto d = delegate.lock()) d->rangeSliderDidChange(selectedMin, selectedMax);
}

// Takes over a typed value, limited by the scale if there is one. Unlike a drag, typing moves the
// other end along when the two would cross: with 200 to 300 selected on a scale of 0 to 1000, a
// typed minimum of 500 gives 500 to 500, and a typed maximum of 100 gives 100 to 100.
void RangeSlider::textFieldDidEndEditing(sdk::TextField& field) {
    const std::int64_t typed = pointsFromText(field.text());
    const std::int64_t value = scale_ ? scale_->clamp(typed) : typed;
    if (&field == minTextField->textField.get()) {
        selectedMin = value;
        updateValueFields();
        if (selectedMin > selectedMax) selectedMax = selectedMin;
    } else {
        selectedMax = value;
        updateValueFields();
        if (selectedMin > selectedMax) selectedMin = selectedMax;
    }
    // Runs after the other end may have moved, so that both fields and thumbs show the final pair
    // before it is reported.
    updateValueFields();
    notifyIfChanged();
}

}  // namespace VizShowcase
