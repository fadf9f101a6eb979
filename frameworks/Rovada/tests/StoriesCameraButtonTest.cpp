// StoriesCameraButtonTest.cpp — the record button on the sdk clock: the 15-second arc, stopping,
// the background and the fading touch up.
#include <gtest/gtest.h>

#include <sdk/foundation/NotificationCenter.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Application.h>

#include "Stories/CameraButton.h"

namespace stories_camera_button_test {

using namespace Rovada;

namespace {

TEST(StoriesCameraButton, RecordingRunsTheArcOnceAroundInFifteenSeconds) {
    sdk::test::ScopedManualClock clock;
    auto button = CameraButton::make();
    EXPECT_EQ(button->buttonState(), RecordButtonState::idle);
    button->didTouchDown();
    EXPECT_EQ(button->buttonState(), RecordButtonState::recording);
    EXPECT_DOUBLE_EQ(button->circleScale, 1.2);
    EXPECT_DOUBLE_EQ(button->ringScale, 1.3);
    for (int i = 0; i < 150; ++i) clock.advance(0.05);
    EXPECT_NEAR(button->progress(), 0.5, 1e-6);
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
    button->stopRecording();
    EXPECT_EQ(button->buttonState(), RecordButtonState::idle);
    button->setButtonState(RecordButtonState::recording);
    clock.advance(1);
    EXPECT_GT(button->progress(), 0);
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
    button->didTouchUp();
    EXPECT_DOUBLE_EQ(button->progress(), 1);
    clock.advance(0.3);
    EXPECT_EQ(button->buttonState(), RecordButtonState::hidden);
    EXPECT_DOUBLE_EQ(button->alpha(), 0);
    EXPECT_DOUBLE_EQ(button->progress(), 0);
}

}  // namespace

}  // namespace stories_camera_button_test
