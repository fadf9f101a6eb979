// ZVStoryboardName.cpp — the "mid" value of the property list, read once.
#include "features/integrations/constants/ZVStoryboardName.h"

#include "platform/shell/AppEnvironment.h"

namespace Zadovov::ZVStoryboardName {

const std::string& mid() {
    static const std::string value = infoString(midKey).value_or("");
    return value;
}

}  // namespace Zadovov::ZVStoryboardName
