// ZVProfileArea.h — the profile area's wiring, called once at start-up.
#pragma once

#include "features/profile/profile/ZVProfileV2Container.h"

namespace Zadovov::profile {

// The profile container by the menu's "profile" option, with the screens it opens of other
// areas (`links`: the personal data, a member's orders, indicators and bills, the home's subcycle
// card, the credit data, the growth modules and cycles, the invitation banner). The signed-in
// consultant's own orders, indicators and bills are the menu's scenes of their options; the
// password change and the personal QR code are the area's own.
void registerProfileArea(ZVProfileHooks links);

}  // namespace Zadovov::profile
