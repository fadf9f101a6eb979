// CartEvents.h — what the showcase's cart tells the application that hosts it, as notifications
// of the default notification centre.
#pragma once

#include <string_view>

namespace VirazEdad {

// Posted on the main queue once a basket's order went through (the gateway placed it): every
// list of the consultant's orders read before is stale from then on.
inline constexpr std::string_view cartOrderSentNotification = "VirazEdad.cartOrderSent";

}  // namespace VirazEdad
