// Secret.h — the shared run-time settings and stored-key decoding, under this framework's name.
#pragma once

#include <VizCommon/Secret.h>

namespace Consentra {
namespace Secret = VizCommon::Secret;
}  // namespace Consentra
