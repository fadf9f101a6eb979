// MediaLibraries.cpp — loading the movie and drawing libraries on first use.
#include "MediaLibraries.h"

#include <dlfcn.h>

#include <filesystem>
#include <mutex>

namespace sdk::detail {

namespace {

// The library's table through `symbol`, or why it could not be had. The library stays loaded
// for the process's life; its symbols stay out of the process's global scope.
const void* load(const char* file, const char* symbol, std::string& why) {
    std::string path = file;
    Dl_info self{};
    if (dladdr(reinterpret_cast<const void*>(&load), &self) && self.dli_fname) {
        auto beside = std::filesystem::path(self.dli_fname).parent_path() / file;
        std::error_code ec;
        if (std::filesystem::exists(beside, ec)) path = beside.string();
    }
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* error = dlerror();
        why = error ? error : "unknown";
        return nullptr;
    }
    using Getter = const void* (*)();
    auto getter = reinterpret_cast<Getter>(dlsym(handle, symbol));
    const void* table = getter ? getter() : nullptr;
    if (!table) why = std::string(file) + " has no " + symbol;
    return table;
}

template <typename Table>
const LoadedLibrary<Table>& loadOnce(const char* file, const char* symbol) {
    static LoadedLibrary<Table> result;
    static std::once_flag once;
    std::call_once(once, [&] { result.table = static_cast<const Table*>(load(file, symbol, result.why)); });
    return result;
}

}  // namespace

const LoadedLibrary<MovieBackend>& movieLibrary() {
    return loadOnce<MovieBackend>("libsdk_mediavideo.so", "sdk_movie_backend");
}

const LoadedLibrary<DrawingBackend>& drawingLibrary() {
    return loadOnce<DrawingBackend>("libsdk_mediadraw.so", "sdk_drawing_backend");
}

}  // namespace sdk::detail
