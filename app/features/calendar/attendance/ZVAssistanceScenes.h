// ZVAssistanceScenes.h — the scenes of the attendance screens, registered at start-up.
#pragma once

namespace Zadovov {

// Registers the entry, detail, scanner, manual entry and result screens, and the detail's way to
// the scanner.
void registerAssistanceScenes();

}  // namespace Zadovov
