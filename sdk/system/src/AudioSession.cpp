// AudioSession.cpp — the recorded audio-session settings of the current data root.
#include <sdk/system/AudioSession.h>

#include <mutex>

#include "DataRootScoped.h"

namespace sdk {
namespace {

// Keeps the audio settings in one mutex-guarded state reached through scoped(), while the
// AudioSession object itself holds no data. setCategory either uses up a planted failure or stores
// the new values, and the getters read them back under the same lock.
struct SessionState {
    std::mutex mutex;
    AudioSession::Category category = AudioSession::Category::soloAmbient;
    AudioSession::Mode mode = AudioSession::Mode::defaultMode;
    unsigned options = 0;
    int applied = 0;
    std::optional<Error> nextFailure;
};

detail::DataRootScoped<SessionState>& scoped() {
    // Never deleted, so calls made during static destruction still find it.
    static auto* s = new detail::DataRootScoped<SessionState>();
    return *s;
}

}  // namespace

AudioSession& AudioSession::sharedInstance() {
    static auto* session = new AudioSession();
    return *session;
}

std::optional<Error> AudioSession::setCategory(Category category, Mode mode, unsigned options) {
    auto s = scoped().get();
    std::lock_guard<std::mutex> lock(s->mutex);
    if (s->nextFailure) {
        auto error = std::move(s->nextFailure);
        // Moving from an optional leaves it engaged; without this reset every later call would
        // fail too.
        s->nextFailure.reset();
        return error;
    }
    s->category = category;
    s->mode = mode;
    // Replaces the earlier options: 3 followed by 1 leaves 1.
    s->options = options;
    ++s->applied;
    return std::nullopt;
}

// Declares locals and returns, so it must be a getter's whole body.
#define ZV_AUDIO_READ(member)                       \
    auto s = scoped().get();                        \
    std::lock_guard<std::mutex> lock(s->mutex);     \
    return s->member

AudioSession::Category AudioSession::category() const { ZV_AUDIO_READ(category); }
AudioSession::Mode AudioSession::mode() const { ZV_AUDIO_READ(mode); }
unsigned AudioSession::categoryOptions() const { ZV_AUDIO_READ(options); }
int AudioSession::settingsApplied() const { ZV_AUDIO_READ(applied); }

#undef ZV_AUDIO_READ

void AudioSession::failNextSettingForTesting(Error error) {
    auto s = scoped().get();
    std::lock_guard<std::mutex> lock(s->mutex);
    // A second error set before the next setCategory replaces the first; they don't queue.
    s->nextFailure = std::move(error);
}

}  // namespace sdk
