// ZVProfileText.h — the profile area's texts: the stored country's tables first, then the
// area's own "Profile" table in the country's language, else the key.
#pragma once

#include <string>
#include <string_view>

namespace Zadovov::profile {

inline constexpr std::string_view kProfileTable = "Profile";

std::string profileText(std::string_view key);

}  // namespace Zadovov::profile
