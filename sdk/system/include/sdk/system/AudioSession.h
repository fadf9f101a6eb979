// AudioSession.h — the application's audio session: its category, mode and options, as the
// system would apply them; each setting is recorded, and a test can make the next one fail.
#pragma once

#include <optional>
#include <string>

#include <sdk/foundation/Error.h>

namespace sdk {

class AudioSession {
public:
    enum class Category { ambient, soloAmbient, playback, record, playAndRecord, multiRoute };
    enum class Mode { defaultMode, moviePlayback, videoRecording, voiceChat, spokenAudio };
    // Category options, combinable (the platform's values).
    static constexpr unsigned mixWithOthers = 1;
    static constexpr unsigned duckOthers = 2;

    static AudioSession& sharedInstance();

    // The error when the system refuses; nothing on success.
    std::optional<Error> setCategory(Category category, Mode mode, unsigned options);

    Category category() const;
    Mode mode() const;
    unsigned categoryOptions() const;
    int settingsApplied() const;

    // --- Tests ---
    // The next setCategory fails with this error (once).
    void failNextSettingForTesting(Error error);

private:
    AudioSession() = default;
};

}  // namespace sdk
