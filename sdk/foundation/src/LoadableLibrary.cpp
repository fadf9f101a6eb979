// LoadableLibrary.cpp — loading a part of the sdk that lives in a library of its own.
#include <sdk/foundation/LoadableLibrary.h>

#include <dlfcn.h>

#include <filesystem>

namespace sdk {

namespace {

// `file` in the folder of the object (library or executable) that holds `address`, when it is there.
bool besideObjectOf(const void* address, const char* file, std::string& path) {
    Dl_info owner{};
    if (!address || !dladdr(address, &owner) || !owner.dli_fname || !*owner.dli_fname) return false;
    auto beside = std::filesystem::path(owner.dli_fname).parent_path() / file;
    std::error_code ec;
    if (!std::filesystem::exists(beside, ec)) return false;
    path = beside.string();
    return true;
}

}  // namespace

void* loadLibraryEntry(const char* file, const char* symbol, const void* anchor, std::string& why) {
    // Beside the caller's library; else beside this one, where the sdk's and the frameworks'
    // loadable parts sit too: a caller linked into its executable has no library folder of its
    // own, and the loader's search path is this library's (the one calling dlopen), not the
    // executable's.
    std::string path = file;
    if (!besideObjectOf(anchor, file, path)) besideObjectOf(reinterpret_cast<const void*>(&loadLibraryEntry), file, path);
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
