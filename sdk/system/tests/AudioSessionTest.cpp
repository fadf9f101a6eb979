// AudioSessionTest.cpp — settings are applied and recorded; a refused setting keeps the last one.
#include <gtest/gtest.h>

#include <sdk/system/AudioSession.h>

namespace sdk::audio_session_test {
namespace {

// Takes the shared audio session through an accepted setting, a refused one and a retry, reading
// back after each what the session holds as current. The starting count of zero needs a session
// that nothing has configured yet. setCategory reports through an optional error, so a false
// result means the setting was taken.
TEST(AudioSession, AppliesASettingAndKeepsTheLastOneWhenRefused) {
    auto& session = AudioSession::sharedInstance();
    EXPECT_EQ(session.settingsApplied(), 0);
    EXPECT_FALSE(session.setCategory(AudioSession::Category::ambient, AudioSession::Mode::moviePlayback,
                                     AudioSession::mixWithOthers));
    EXPECT_EQ(session.category(), AudioSession::Category::ambient);
    EXPECT_EQ(session.mode(), AudioSession::Mode::moviePlayback);
    EXPECT_EQ(session.categoryOptions(), 1u);
    // Arms a single refusal: the next setCategory returns this error, changes neither the category
    // nor the count, and the same setting goes through when tried again below.
    session.failNextSettingForTesting(Error{"AVAudioSessionErrorDomain", 560557684, "busy", {}});
    auto error = session.setCategory(AudioSession::Category::playback, AudioSession::Mode::defaultMode, 0);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, 560557684);
    EXPECT_EQ(session.category(), AudioSession::Category::ambient);
    EXPECT_EQ(session.settingsApplied(), 1);
    EXPECT_FALSE(session.setCategory(AudioSession::Category::playback, AudioSession::Mode::defaultMode, 0));
}

}  // namespace
}  // namespace sdk::audio_session_test
