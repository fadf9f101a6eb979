// ShortcutsTestSupport.h — a tracker that records events, a delegate that records taps, and
// shortcuts to build groups from.
#pragma once

#include <any>
#include <string>
#include <vector>

#include <Metrivo/Metrivo.h>
#include <VizShortcuts/VizShortcuts.h>

namespace ShortcutsTest {

// Records what the shortcuts code reports, so that tests can compare it with plain values. The
// tracker and the delegate append in call order and never clear themselves, so a test empties the
// vectors when it wants to look at later steps alone.
struct Event {
    std::string name;
    std::map<std::string, std::string> params;
};

struct RecordingTracker final : Metrivo::MetrivoTrackerProtocol {
    std::vector<Event> events;
    void track(const std::string& eventName, const Metrivo::MetrivoParams& params) override {
        Event e{eventName, {}};
        for (const auto& [k, v] : params) {
            // Values arrive as std::any, and just those holding a std::string are kept; a number
            // or a const char* is dropped silently.
            if (const auto* s = std::any_cast<std::string>(&v)) e.params[k] = *s;
        }
        events.push_back(std::move(e));
    }
    void setUserProperties(const std::string&, const std::optional<std::string>&) override {}
};

struct RecordingDelegate final : VizShortcuts::VizShortcutsDelegate {
    std::vector<std::string> selected;
    void didSelectShortcut(const VizShortcuts::ShortcutModel& s) override { selected.push_back(s.id); }
};

// An empty title falls back to the id: shortcut("a") has the title "a" and the icon "glyph-a".
inline VizShortcuts::ShortcutModel shortcut(const std::string& id, const std::string& title = {}, bool disabled = false) {
    return VizShortcuts::ShortcutModel(id, title.empty() ? id : title, "glyph-" + id, disabled);
}

}  // namespace ShortcutsTest
