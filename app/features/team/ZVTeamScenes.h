// ZVTeamScenes.h — the team area's scenes and the menu options that open them.
#pragma once

namespace Zadovov {

// Registers the my-group screens ("Group") and the menu's "group" option.
void registerTeamScenes();

}  // namespace Zadovov
