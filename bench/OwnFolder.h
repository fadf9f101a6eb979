// OwnFolder.h — a benchmark's own folder under the temporary folder. A run that cannot make one
// (a full disk, a temporary folder it may not write) stops at once: the shared temporary folder
// itself never holds a benchmark's data, nor is removed as one.
#pragma once

#include <stdlib.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace bench {

// A fresh folder "/tmp/<prefix>-XXXXXX"; the process ends with status 1 when none can be made.
inline std::string makeOwnFolder(const std::string& prefix) {
    std::string pattern = "/tmp/" + prefix + "-XXXXXX";
    if (!::mkdtemp(pattern.data())) {
        std::fprintf(stderr, "bench: no folder of its own could be made under /tmp: %s\n", std::strerror(errno));
        std::exit(1);
    }
    return pattern;
}

}  // namespace bench
