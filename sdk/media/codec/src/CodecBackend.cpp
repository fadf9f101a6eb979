// CodecBackend.cpp — loading the decoders' library on first use.
#include "CodecBackend.h"

#include <cstdio>
#include <string>

#include <sdk/foundation/LoadableLibrary.h>

namespace sdk::codec {
namespace {

const Backend* load() {
    std::string why;
    const Backend* table = loadLibraryTable<Backend>(backendLibrary, backendEntry, reinterpret_cast<const void*>(&backend), why);
    if (!table) std::fprintf(stderr, "sdk: the picture decoders cannot be loaded: %s\n", why.c_str());
    return table;
}

}  // namespace

const Backend* backend() {
    // Loaded once, safely under concurrent first use; the library stays for the process.
    static const Backend* loaded = load();
    return loaded;
}

}  // namespace sdk::codec
