// LoadableLibrary.cpp — loading a part of the sdk that lives in a library of its own.
#include <sdk/foundation/LoadableLibrary.h>

#include <dlfcn.h>

#include <filesystem>

namespace sdk {

void* loadLibraryEntry(const char* file, const char* symbol, const void* anchor, std::string& why) {
    std::string path = file;
    Dl_info owner{};
    if (anchor && dladdr(anchor, &owner) && owner.dli_fname) {
        auto beside = std::filesystem::path(owner.dli_fname).parent_path() / file;
        std::error_code ec;
        if (std::filesystem::exists(beside, ec)) path = beside.string();
    }
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* error = dlerror();
        why = error ? error : std::string(file) + " cannot be loaded";
        return nullptr;
    }
    void* entry = dlsym(handle, symbol);
    if (!entry) why = std::string(file) + " has no " + symbol;
    return entry;
}

}  // namespace sdk
