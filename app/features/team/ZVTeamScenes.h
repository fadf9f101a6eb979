// ZVTeamScenes.h — the team area's scenes and the menu options that open them.
#pragma once

namespace Zadovov {

// Registers the my-group screens ("Group"), the reports screens ("Reports") and the menu's
// "group" and "reports" options.
void registerTeamScenes();

}  // namespace Zadovov
