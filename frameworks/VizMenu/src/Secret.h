// Secret.h — the shared run-time settings and stored-key decoding, under this framework's name.
#pragma once

#include <VizCommon/Secret.h>

namespace VizMenu {
namespace Secret = VizCommon::Secret;
}  // namespace VizMenu
