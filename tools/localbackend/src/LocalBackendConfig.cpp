// LocalBackendConfig.cpp — the back end's default settings; the only source that knows the
// folder of the tree's fixtures.
#include "LocalBackend.h"

#include <cstdlib>

namespace LocalBackend {

LocalBackendConfig LocalBackendConfig::defaults() {
    LocalBackendConfig c;
    if (const char* env = std::getenv("ZV_LOCALBACKEND_FIXTURES"); env && *env) {
        c.fixturesRoot = env;
    } else {
#ifdef ZV_LOCALBACKEND_FIXTURES
        c.fixturesRoot = ZV_LOCALBACKEND_FIXTURES;
#endif
    }
    return c;
}

}  // namespace LocalBackend
