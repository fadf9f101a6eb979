// ZVTeamText.cpp — localised texts and formats of the team area.
#include "features/team/ZVTeamText.h"

#include "platform/uikit/Localization.h"

namespace Zadovov {

// Looks up the team area's texts and fills the single argument of a format. teamFormat chains the
// two, so the argument goes into the text already localised.
std::string teamText(std::string_view key) { return localized(key); }

std::string fillFormat(const std::string& format, const std::string& argument) {
    // A percent sign that starts no listed placeholder is passed over: "100% of %d" with "7" gives
    // "100% of 7".
    for (std::size_t at = format.find('%'); at != std::string::npos; at = format.find('%', at + 1)) {
        for (std::string_view placeholder : {"%@", "%ld", "%lu", "%d", "%i"}) {
            if (format.compare(at, placeholder.size(), placeholder) == 0)
                return format.substr(0, at) + argument + format.substr(at + placeholder.size());
        }
    }
    return format;
}

std::string teamFormat(std::string_view key, const std::string& argument) { return fillFormat(teamText(key), argument); }

}  // namespace Zadovov
