// RangeSliderTest.cpp — the points range slider: where values sit on the track and which value
// a place stands for, the refused bounds, the thumbs a drag moves, typing, and one report per
// finished interaction that changed the selection.
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <sdk/ui/Window.h>

#include "ShowcaseTestSupport.h"
#include "Slider/RangeSlider.h"

namespace VizShowcase::range_slider_test {
namespace {

using State = sdk::GestureRecognizer::State;

// Checks the slider on two levels: the plain arithmetic of RangeSliderScale and pointsFromText,
// then the RangeSlider view in a window, driven by simulated pans and typing. Host gives the view
// a track 300 wide, on which the drag distances and expected values rest: with bounds 0 to 100,
// three units of travel are one point. A RecordingDelegate collects the reported pairs, so the
// tests can tell a moved thumb from a reported change.
TEST(RangeSliderScale, PlacesAndNearestValuesFollowTheWidth) {
    // As many points as units of width, so a value and its place are the same number here. Values
    // and places beyond the ends are held at the ends: -5 goes to 0 and 900 to 300.
    const auto narrow = *RangeSliderScale::make(0, 300, 300);
    EXPECT_DOUBLE_EQ(narrow.place(50), 50);
    EXPECT_DOUBLE_EQ(narrow.place(200), 200);
    EXPECT_DOUBLE_EQ(narrow.place(-5), 0);
    EXPECT_DOUBLE_EQ(narrow.place(900), 300);
    EXPECT_EQ(narrow.nearestValue(49.6), 50);
    EXPECT_EQ(narrow.nearestValue(-20), 0);
    EXPECT_EQ(narrow.nearestValue(400), 300);

    // Fewer points than pixels: the whole range still spans the track.
    const auto coarse = *RangeSliderScale::make(0, 200, 300);
    EXPECT_DOUBLE_EQ(coarse.place(150), 225);
    EXPECT_DOUBLE_EQ(coarse.place(200), 300);
    EXPECT_EQ(coarse.nearestValue(300), 200);
    EXPECT_EQ(coarse.nearestValue(0.75), 0);  // a tie goes to the lower value

    // Far more points than pixels: every value is the nearest one of a place inside the track.
    const auto wide = *RangeSliderScale::make(0, 10'000'000, 300);
    for (const std::int64_t v : {std::int64_t{0}, std::int64_t{1}, std::int64_t{2}, std::int64_t{4'999'999}, std::int64_t{9'999'999},
                                 std::int64_t{10'000'000}}) {
        SCOPED_TRACE(v);
        const double x = wide.place(v);
        EXPECT_GE(x, 0);
        EXPECT_LE(x, 300);
        EXPECT_EQ(wide.nearestValue(x), v);
    }
    // 2,000 points over 400 units make 0.2 units a point: place 200 is 1,000 points after -1,000,
    // which is 0.
    const auto offset = *RangeSliderScale::make(-1'000, 1'000, 400);
    EXPECT_EQ(offset.nearestValue(200), 0);
    EXPECT_DOUBLE_EQ(offset.place(1'000), 400);

    // Equal bounds leave a span of zero, which must not be divided by: the one value stands at 0,
    // and a place inside the track gives it back.
    const auto single = *RangeSliderScale::make(7, 7, 300);
    EXPECT_DOUBLE_EQ(single.place(7), 0);
    EXPECT_EQ(single.nearestValue(150), 7);
}

TEST(RangeSliderScale, ReversedAndOverflowingBoundsAreRefused) {
    EXPECT_FALSE(RangeSliderScale::make(10, 5, 300));
    // Both bounds fit into 64 bits but their difference does not, so the scale is refused before
    // it could overflow.
    EXPECT_FALSE(RangeSliderScale::make(std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(), 300));
    EXPECT_FALSE(RangeSliderScale::make(0, 10, -1));
    const auto huge = RangeSliderScale::make(0, std::numeric_limits<std::int64_t>::max(), 300);
    ASSERT_TRUE(huge);
    // As a double the largest 64-bit value rounds up to 2^63, which no longer fits, so the right
    // end has to give the bound itself and not a converted product.
    EXPECT_EQ(huge->nearestValue(300), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(huge->nearestValue(0), 0);
}

TEST(RangeSliderScale, TypedPointsKeepOnlyTheirDigits) {
    struct Case {
        const char* text;
        std::int64_t points;
    };
    // The dot in "1.500" is dropped as a separator, not read as a decimal point. Twenty nines
    // don't fit into 64 bits and give 0, not the nearest limit, while the largest value that does
    // fit is kept.
    const Case cases[] = {{"1.500", 1500}, {"", 0}, {"pts", 0}, {"250pts", 250}, {"99999999999999999999", 0}, {"9223372036854775807", 9223372036854775807}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(pointsFromText(c.text), c.points);
    }
}

class RecordingDelegate final : public RangeSliderDelegate {
public:
    void rangeSliderDidChange(std::int64_t min, std::int64_t max) override { reports.emplace_back(min, max); }
    // Pairs in the order they came, so both the number of reports and their values can be checked.
    std::vector<std::pair<std::int64_t, std::int64_t>> reports;
};

// A slider whose track is 300 wide (its margins take 16 a side).
struct Host {
    std::shared_ptr<sdk::ViewController> screen = std::make_shared<sdk::ViewController>();
    std::shared_ptr<sdk::Window> window = std::make_shared<sdk::Window>(sdk::Rect{{0, 0}, {375, 667}});
    std::shared_ptr<RangeSlider> slider = RangeSlider::make();
    std::shared_ptr<RecordingDelegate> delegate = std::make_shared<RecordingDelegate>();
    Host() {
        window->setRootViewController(screen);
        window->makeKeyAndVisible();
        // 332 less 16 on either side leaves the 300 of the track.
        slider->setFrame({{0, 100}, {332, 140}});
        screen->view()->addSubview(slider);
        slider->delegate = delegate;
        // The layout gives the track its width, which the scale is built from, so it runs before a
        // test configures the slider.
        window->layoutIfNeeded();
    }
    sdk::PanGestureRecognizer& pan(const std::shared_ptr<sdk::View>& thumb) {
        for (const auto& g : thumb->gestureRecognizers())
            if (auto p = std::dynamic_pointer_cast<sdk::PanGestureRecognizer>(g)) return *p;
        throw std::logic_error("no pan");
    }
    // The steps are distances from the start of the drag, not from the step before: {10, 30} ends
    // 30 away, not 40.
    void dragBy(const std::shared_ptr<sdk::View>& thumb, std::vector<double> steps) {
        auto& recognizer = pan(thumb);
        // The platform begins a pan once the finger has moved.
        recognizer.simulate(State::began, {steps.empty() ? 0 : steps.front(), 0});
        for (const double t : steps) recognizer.simulate(State::changed, {t, 0});
        recognizer.simulate(State::ended, {steps.empty() ? 0 : steps.back(), 0});
    }
    // Typing counts when the field gives up the focus, so the text is set between taking the focus
    // and leaving it.
    void type(const std::shared_ptr<RangeSliderTextField>& field, const std::string& text) {
        field->textField->becomeFirstResponder();
        field->textField->setText(text);
        field->textField->resignFirstResponder();
    }
};

class RangeSliderView : public ::testing::Test {
protected:
    void TearDown() override { showcase_test_support::resetSession(); }
};

TEST_F(RangeSliderView, ConfiguringPlacesTheThumbsAndWritesTheFields) {
    Host host;
    // The constants compared below equal the values only on a track of this width, so a wrong
    // width ends the test here.
    ASSERT_DOUBLE_EQ(host.slider->trackView->bounds().size.width, 300);
    ASSERT_TRUE(host.slider->configure(0, 300, 50, 200));
    EXPECT_DOUBLE_EQ(host.slider->minThumbX->constant, 50);
    EXPECT_DOUBLE_EQ(host.slider->maxThumbX->constant, 200);
    EXPECT_EQ(host.slider->minTextField->textField->text(), "50pts");
    EXPECT_EQ(host.slider->maxTextField->textField->text(), "200pts");
    // Configuring is not an interaction of the user, so nothing is reported.
    EXPECT_TRUE(host.delegate->reports.empty());
    host.window->layoutIfNeeded();
    // The thumbs' frames are in the slider's coordinates; taking off the track's left edge turns
    // their centres into places on the track.
    const double trackLeft = host.slider->trackView->convert(sdk::Point{0, 0}, host.slider).x;
    EXPECT_DOUBLE_EQ(host.slider->minThumb->frame().center().x - trackLeft, 50);
    EXPECT_DOUBLE_EQ(host.slider->maxThumb->frame().center().x - trackLeft, 200);
    EXPECT_FALSE(host.slider->configure(10, 5, 6, 7));
    // Refused bounds leave the earlier configuration as it was.
    EXPECT_EQ(host.slider->maxValue(), 300);
}

TEST_F(RangeSliderView, ADragMovesItsThumbAndReportsOnceAtTheEnd) {
    Host host;
    ASSERT_TRUE(host.slider->configure(0, 100, 50, 80));
    // The minimum 50 stands at 150; 30 further is 180, and 180 / 3 = 60. The step at 10 is not
    // reported on its own.
    host.dragBy(host.slider->minThumb, {10, 30});
    EXPECT_EQ(host.slider->selectedMin, 60);
    EXPECT_EQ(host.delegate->reports, (std::vector<std::pair<std::int64_t, std::int64_t>>{{60, 80}}));
    EXPECT_FALSE(host.slider->focusThumb->isHidden());
    // Past the maximum: the minimum stops at it.
    host.dragBy(host.slider->minThumb, {200});
    EXPECT_EQ(host.slider->selectedMin, 80);
    EXPECT_EQ(host.delegate->reports.back(), (std::pair<std::int64_t, std::int64_t>{80, 80}));
    // Both together: left takes the minimum, right the maximum, whichever was touched.
    host.dragBy(host.slider->maxThumb, {-30});
    EXPECT_EQ(host.slider->selectedMin, 70);
    EXPECT_EQ(host.slider->selectedMax, 80);
    // Puts the thumbs together again for the opposite case: 30 right of 240 is 270, so the maximum
    // becomes 90.
    host.slider->selectedMin = 80;
    host.slider->updateValueFields();
    host.dragBy(host.slider->minThumb, {30});
    EXPECT_EQ(host.slider->selectedMin, 80);
    EXPECT_EQ(host.slider->selectedMax, 90);
    const auto reports = host.delegate->reports.size();
    // The thumb moves 15 away and comes back to where it began, so the selection is unchanged and
    // the number of reports stays the same.
    host.dragBy(host.slider->maxThumb, {15, 0});
    EXPECT_EQ(host.delegate->reports.size(), reports);
}

TEST_F(RangeSliderView, EveryValueOfAWideRangeCanBeReachedByDragging) {
    Host host;
    ASSERT_TRUE(host.slider->configure(0, 10'000'000, 0, 10'000'000));
    auto& recognizer = host.pan(host.slider->maxThumb);
    recognizer.simulate(State::began, {0, 0});
    // Read after the drag has begun, as the distance is measured from the thumb's place. The
    // target stands at about 37.04 and the thumb at 300, so the finger moves about 262.96 to the
    // left.
    const double start = host.slider->maxThumbX->constant;
    recognizer.simulate(State::changed, {host.slider->scale()->place(1'234'567) - start, 0});
    // The last step carries no distance, yet the value stays: the end of a drag keeps what the
    // last change set.
    recognizer.simulate(State::ended, {0, 0});
    EXPECT_EQ(host.slider->selectedMax, 1'234'567);
}

TEST_F(RangeSliderView, EqualBoundsKeepTheThumbsAtTheEndsAndDragsChangeNothing) {
    Host host;
    ASSERT_TRUE(host.slider->configure(5, 5, 5, 5));
    EXPECT_DOUBLE_EQ(host.slider->minThumbX->constant, 0);
    // The scale would put the value 5 at 0 for both thumbs, so the view has to treat equal bounds
    // separately to keep the maximum at the right end.
    EXPECT_DOUBLE_EQ(host.slider->maxThumbX->constant, 300);
    host.dragBy(host.slider->maxThumb, {-100});
    host.dragBy(host.slider->minThumb, {100});
    EXPECT_EQ(host.slider->selectedMin, 5);
    EXPECT_EQ(host.slider->selectedMax, 5);
    EXPECT_TRUE(host.delegate->reports.empty());
}

TEST_F(RangeSliderView, TypedValuesAreClampedAndPushTheOtherThumb) {
    Host host;
    ASSERT_TRUE(host.slider->configure(0, 100, 40, 60));
    // 10 lies below the minimum of 40, so the minimum is pulled down with it, and both changes go
    // out as one report.
    host.type(host.slider->maxTextField, "10");
    EXPECT_EQ(host.slider->selectedMin, 10);
    EXPECT_EQ(host.slider->selectedMax, 10);
    EXPECT_EQ(host.delegate->reports, (std::vector<std::pair<std::int64_t, std::int64_t>>{{10, 10}}));
    // Read as 5000 and held at the upper bound of 100, which also pushes the maximum up from 10.
    host.type(host.slider->minTextField, "5.000");
    EXPECT_EQ(host.slider->selectedMin, 100);
    EXPECT_EQ(host.slider->selectedMax, 100);
    // An empty field counts as 0, which here is also the lower bound; the maximum stays at 100,
    // and this is the third report.
    host.type(host.slider->minTextField, "");
    EXPECT_EQ(host.slider->selectedMin, 0);
    EXPECT_EQ(host.slider->minTextField->textField->text(), "0pts");
    EXPECT_EQ(host.delegate->reports.size(), 3u);
    // Clearing through the sheet tells nobody.
    host.slider->selectedMin = 0;
    host.slider->selectedMax = 100;
    host.slider->updateValueFields();
    EXPECT_EQ(host.delegate->reports.size(), 3u);
}

TEST_F(RangeSliderView, APointsFieldDropsItsSuffixWhileEditing) {
    Host host;
    ASSERT_TRUE(host.slider->configure(0, 100, 40, 60));
    auto field = host.slider->minTextField->textField;
    field->becomeFirstResponder();
    // The bare number is shown on taking the focus, so the user edits digits without the suffix;
    // leaving the field writes it back.
    EXPECT_EQ(field->text(), "40");
    EXPECT_EQ(field->placeholder, "0pts");
    EXPECT_EQ(field->keyboardType, sdk::KeyboardType::numberPad);
    host.slider->minTextField->keyboardToolbar->tapItem("");
    field->resignFirstResponder();
    EXPECT_EQ(field->text(), "40pts");
}

}  // namespace
}  // namespace VizShowcase::range_slider_test
