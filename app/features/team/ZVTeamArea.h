// ZVTeamArea.h — the team area's wiring, called once at start-up, and the screens of the area
// that other areas open.
#pragma once

#include <memory>
#include <string>

#include <sdk/ui/ViewController.h>

#include "features/team/ZVTeamEnvironment.h"

namespace Zadovov {

// The leader's group by the menu's "group" option, with what the team area reaches outside
// itself (`links`: the analytics events, a person's profile, the stored menu's entries and the
// screens of their tabs).
void registerTeamArea(ZVTeamEnvironment links);

// The reports screen for a person's data, or on one report.
std::shared_ptr<sdk::ViewController> makeTeamReportsScreen(const ZVUser& person);
std::shared_ptr<sdk::ViewController> makeTeamReportsScreen(const std::string& reportId);

}  // namespace Zadovov
