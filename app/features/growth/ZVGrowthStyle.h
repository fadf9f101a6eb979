// ZVGrowthStyle.h — what every growth screen shares: texts of the stored country, the two-stop
// gradient of a career level with its light and dark colours, and word capitalisation.
#pragma once

#include <string>
#include <string_view>

#include <sdk/ui/Color.h>

#include "platform/uikit/Gradients.h"
#include "platform/uikit/ZVUserLevelType.h"

namespace Zadovov {

// The text of `key` for the stored country ("country" preference upper-cased; none otherwise).
std::string growthText(std::string_view key);
// The level's gradient preset; bronze and undetermined share the bronze one.
ViewGradient levelGradient(ZVUserLevelType level);
// The first stop's colour of the level's gradient (the online side).
sdk::Color levelLightColor(ZVUserLevelType level);
// The last stop's colour of the level's gradient (the offline side, rank texts).
sdk::Color levelDarkColor(ZVUserLevelType level);
// Every word with its first letter upper-cased and the rest lower-cased ("DIAMANTE" → "Diamante").
std::string capitalizedWords(std::string_view text);
// The whole text lower-cased but for its first letter ("DIAMANTE AZUL" → "Diamante azul").
std::string capitalizedFirst(std::string_view text);

}  // namespace Zadovov
