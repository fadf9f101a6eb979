// ZVTeamText.h — the team area's texts: a key localised for the stored country, and a localised
// format filled with its one argument.
#pragma once

#include <string>
#include <string_view>

namespace Zadovov {

std::string teamText(std::string_view key);
// The first "%@", "%d", "%ld", "%i" or "%lu" of the key's text replaced by the argument.
std::string teamFormat(std::string_view key, const std::string& argument);
std::string fillFormat(const std::string& format, const std::string& argument);

}  // namespace Zadovov
