// CodecBackend.cpp — loading the decoders' library on first use.
#include "CodecBackend.h"

#include <dlfcn.h>

#include <cstdio>
#include <string>

namespace sdk::codec {
namespace {

// The folder of the library this code is in, with its trailing slash; empty when unknown.
std::string ownFolder() {
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&backend), &info) || !info.dli_fname) return {};
    std::string path = info.dli_fname;
    auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

const Backend* load() {
    const std::string beside = ownFolder() + backendLibrary;
    void* handle = dlopen(beside.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) handle = dlopen(backendLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        std::fprintf(stderr, "sdk: the picture decoders cannot be loaded: %s\n", why ? why : backendLibrary);
        return nullptr;
    }
    auto entry = reinterpret_cast<const Backend* (*)()>(dlsym(handle, backendEntry));
    if (!entry) {
        std::fprintf(stderr, "sdk: %s has no %s\n", beside.c_str(), backendEntry);
        return nullptr;
    }
    return entry();
}

}  // namespace

const Backend* backend() {
    // Loaded once, safely under concurrent first use; the library stays for the process.
    static const Backend* loaded = load();
    return loaded;
}

}  // namespace sdk::codec
