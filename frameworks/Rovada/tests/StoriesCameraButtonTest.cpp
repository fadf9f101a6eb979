// StoriesCameraButtonTest.cpp — the record button on the sdk clock: the 15-second arc, stopping,
// the background and the fading touch up.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include <sdk/foundation/NotificationCenter.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Application.h>

#include <VizDS/VizDS.h>

#include "Stories/CameraButton.h"

namespace stories_camera_button_test {

using namespace Rovada;

namespace {

// Drives the button through touches, direct state changes and clock steps, then reads back its
// state, arc progress, scales and layers. A manual clock is created before the button in each
// test, so time moves only when the test advances it. Progress follows that clock while recording,
// and ending or interrupting the recording puts it back to zero. With closeWhenFinished set, a
// touch up instead fills the arc first and resets it once the fade has ended. The last test checks
// the same cycle on the layers themselves.
TEST(StoriesCameraButton, RecordingRunsTheArcOnceAroundInFifteenSeconds) {
    sdk::test::ScopedManualClock clock;
    auto button = CameraButton::make();
    EXPECT_EQ(button->buttonState(), RecordButtonState::idle);
    button->didTouchDown();
    EXPECT_EQ(button->buttonState(), RecordButtonState::recording);
    EXPECT_DOUBLE_EQ(button->circleScale, 1.2);
    EXPECT_DOUBLE_EQ(button->ringScale, 1.3);
    // 150 steps of 0.05 s make 7.5 s, half of the 15-second turn. The tolerance below absorbs the
    // rounding of the many small additions.
    for (int i = 0; i < 150; ++i) clock.advance(0.05);
    EXPECT_NEAR(button->progress(), 0.5, 1e-6);
    // Another 8 s brings the total to 15.5 s, past the end of the turn: progress must stop at
    // exactly 1 and the timer must end by itself, before the finger lifts.
    for (int i = 0; i < 160; ++i) clock.advance(0.05);
    EXPECT_DOUBLE_EQ(button->progress(), 1.0);
    EXPECT_FALSE(button->isTimerRunning());
    button->didTouchUp();
    EXPECT_EQ(button->buttonState(), RecordButtonState::idle);
    EXPECT_DOUBLE_EQ(button->progress(), 0);
    EXPECT_DOUBLE_EQ(button->circleScale, 1.0);
}

TEST(StoriesCameraButton, StoppingAndTheBackgroundResetTheArcButKeepTheState) {
    sdk::test::ScopedManualClock clock;
    auto button = CameraButton::make();
    // Stopping a button that never recorded must leave it idle.
    button->stopRecording();
    EXPECT_EQ(button->buttonState(), RecordButtonState::idle);
    button->setButtonState(RecordButtonState::recording);
    // One second is about 1/15 of the turn, enough to show that setting the state directly starts
    // the arc without a touch.
    clock.advance(1);
    EXPECT_GT(button->progress(), 0);
    // The checks follow the post directly, so the button has to react within the call. Only the
    // arc and its timer are reset; the state stays recording.
    sdk::NotificationCenter::defaultCenter().post(std::string(sdk::Application::didEnterBackgroundNotification));
    EXPECT_EQ(button->buttonState(), RecordButtonState::recording);
    EXPECT_DOUBLE_EQ(button->progress(), 0);
    EXPECT_FALSE(button->isTimerRunning());
}

TEST(StoriesCameraButton, ClosingWhenFinishedFillsTheArcAndFadesOut) {
    sdk::test::ScopedManualClock clock;
    auto button = CameraButton::make();
    button->closeWhenFinished = true;
    button->didTouchDown();
    // Drops whatever the touch down logged, so that the count below covers the touch up alone.
    sdk::View::clearAnimationLog();
    button->didTouchUp();
    EXPECT_DOUBLE_EQ(button->progress(), 1);
    // The fade to transparent is an animation of 0.3 s.
    const auto& log = sdk::View::animationLog();
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const auto& a) { return a.duration == CameraButton::fadeDuration; }), 1);
    // Ends the fade, then lets queued main-queue work run. Until then the arc stays full;
    // afterwards the button is hidden, transparent and back at zero progress.
    clock.advance(0.3);
    sdk::test::drainMainQueue();
    EXPECT_EQ(button->buttonState(), RecordButtonState::hidden);
    EXPECT_DOUBLE_EQ(button->alpha(), 0);
    EXPECT_DOUBLE_EQ(button->progress(), 0);
}

// The 80-point button draws a circle of 53.3 in the primary colour over a faint ring of 78.5,
// over a white layer seen only along the arc of radius 34 that runs from the top.
TEST(StoriesCameraButton, TheButtonDrawsItsCircleRingAndArc) {
    sdk::test::ScopedManualClock clock;
    auto button = CameraButton::make();
    button->setFrame({0, 0, 80, 80});
    button->layoutIfNeeded();
    ASSERT_TRUE(button->circleLayer());
    ASSERT_TRUE(button->circleBorder());
    ASSERT_TRUE(button->progressLayer());
    ASSERT_TRUE(button->gradientMaskLayer());
    const auto& layers = button->layer()->sublayers();
    ASSERT_GE(layers.size(), 3u);
    // Sublayers draw in list order, so the masked arc layer lies at the back, the ring over it and
    // the circle on top.
    EXPECT_EQ(layers[0], button->gradientMaskLayer());
    EXPECT_EQ(layers[1], button->circleBorder());
    EXPECT_EQ(layers[2], button->circleLayer());
    EXPECT_EQ(button->backgroundColor(), sdk::Color::clear());
    // 80 / 1.5 is about 53.33, so the centred circle starts at about 13.33 on both axes.
    const double d = 80 / 1.5;
    EXPECT_EQ(button->circleLayer()->frame(), (sdk::Rect{40 - d / 2, 40 - d / 2, d, d}));
    EXPECT_DOUBLE_EQ(button->circleLayer()->cornerRadius, d / 2);
    EXPECT_EQ(button->circleLayer()->backgroundColor, VizDS::VizColors::primary());
    // The ring is centred too: (80 - 78.5) / 2 leaves 0.75 on each side.
    EXPECT_EQ(button->circleBorder()->frame(), (sdk::Rect{0.75, 0.75, 78.5, 78.5}));
    EXPECT_EQ(button->circleBorder()->backgroundColor, sdk::Color::whiteColor().withAlphaComponent(0.2));
    EXPECT_EQ(button->gradientMaskLayer()->mask(), button->progressLayer());
    const auto& arc = button->progressLayer()->path->segments;
    ASSERT_EQ(arc.size(), 1u);
    EXPECT_DOUBLE_EQ(arc[0].radius, 80.0 / 3 * 1.2 + 2);
    EXPECT_EQ(arc[0].center, (sdk::Point{40, 40}));
    EXPECT_DOUBLE_EQ(button->progressLayer()->lineWidth, 4);
    EXPECT_DOUBLE_EQ(button->progressLayer()->strokeEnd, 0);
    EXPECT_DOUBLE_EQ(button->gradientMaskLayer()->opacity, 0);

    // Recording grows the circle and the ring and runs the arc.
    button->didTouchDown();
    // The frame includes the scale: the circle becomes 64 wide and the ring 102.05, wider than the
    // 80-point button itself.
    EXPECT_DOUBLE_EQ(button->circleLayer()->frame().width(), d * 1.2);
    EXPECT_DOUBLE_EQ(button->circleBorder()->frame().width(), 78.5 * 1.3);
    EXPECT_DOUBLE_EQ(button->gradientMaskLayer()->opacity, 1);
    // The circle's and the ring's scales run in groups of their own.
    using Grown = std::tuple<const sdk::Layer*, const char*, double>;
    for (const auto& [layer, key, to] : {Grown{button->circleLayer().get(), "circleAnimations", 1.2},
                                         Grown{button->circleBorder().get(), "borderAnimations", 1.3}}) {
        const sdk::Animation* group = layer->animation(key);
        ASSERT_TRUE(group) << key;
        EXPECT_EQ(group->kind, sdk::Animation::Kind::group) << key;
        EXPECT_DOUBLE_EQ(group->duration, 0.15);
        // Filling forwards and staying attached after completion together hold the grown scale on
        // screen once the 0.15 s are over.
        EXPECT_EQ(group->fillMode, sdk::Animation::FillMode::forwards);
        EXPECT_FALSE(group->isRemovedOnCompletion);
        ASSERT_EQ(group->animations.size(), 1u) << key;
        EXPECT_EQ(group->animations[0].keyPath, "transform.scale");
        EXPECT_EQ(group->animations[0].fromValue, sdk::AnimationValue(1.0));
        EXPECT_EQ(group->animations[0].toValue, sdk::AnimationValue(to));
    }
    ASSERT_TRUE(button->progressLayer()->animation("fade"));
    for (int i = 0; i < 150; ++i) clock.advance(0.05);
    EXPECT_NEAR(button->progressLayer()->strokeEnd, 0.5, 1e-6);
    // Lifting at the half turn empties the stroke and returns the circle to its resting width.
    button->didTouchUp();
    EXPECT_DOUBLE_EQ(button->progressLayer()->strokeEnd, 0);
    EXPECT_DOUBLE_EQ(button->circleLayer()->frame().width(), d);
}

}  // namespace

}  // namespace stories_camera_button_test
