// ZizoPalette.cpp — brand display names.
#include "ZizoPalette.h"

#include <cctype>

#include <Rovada/RovadaServices.h>

namespace Rovada {

// Home leaves early with its fixed name; other brands get their raw value recased, so VIVOZI
// becomes Vivozi.
std::string ZizoHomeUtils::setBrandName(std::optional<RovadaCore::Brand> brand) {
    const auto value = brand.value_or(RovadaServices::zizoBrand);
    if (value == RovadaCore::Brand::home) return "Dizuvev";
    std::string name(RovadaCore::brand::rawValue(value));
    // Starting at 1 keeps the first letter; the unsigned cast avoids passing tolower a negative
    // value.
    for (std::size_t i = 1; i < name.size(); ++i)
        name[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
    return name;
}

}  // namespace Rovada
