// VideoComposer.cpp — the movie operations, handed on to the movie library, which is loaded the
// first time one is asked for (FFmpeg and what it pulls in would otherwise load with every process
// that links the media library, and cost each launch its time).
#include <sdk/media/VideoComposer.h>

#include <dlfcn.h>

#include <filesystem>
#include <mutex>

#include "MovieBackend.h"

namespace sdk::video {

namespace {

struct Loaded {
    const detail::MovieBackend* backend = nullptr;
    std::string why;
};

// The movie library sits beside this one; a bare name (the loader's search path) otherwise.
const Loaded& loaded() {
    static Loaded result;
    static std::once_flag once;
    std::call_once(once, [] {
        std::string path = detail::movieLibraryName;
        Dl_info self{};
        if (dladdr(reinterpret_cast<const void*>(&loaded), &self) && self.dli_fname) {
            auto beside = std::filesystem::path(self.dli_fname).parent_path() / detail::movieLibraryName;
            std::error_code ec;
            if (std::filesystem::exists(beside, ec)) path = beside.string();
        }
        void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);  // kept for the process's life
        if (!handle) {
            const char* error = dlerror();
            result.why = error ? error : "unknown";
            return;
        }
        using Getter = const detail::MovieBackend* (*)();
        auto getter = reinterpret_cast<Getter>(dlsym(handle, detail::movieBackendSymbol));
        if (getter) result.backend = getter();
        if (!result.backend) result.why = std::string("no ") + detail::movieBackendSymbol;
    });
    return result;
}

Error unavailable() {
    return Error{std::string(errorDomain), 20, "The movie library could not be loaded: " + loaded().why, {}};
}

}  // namespace

Result<MovieInfo, Error> probe(const std::string& path) {
    if (auto* b = loaded().backend) return b->probe(path);
    return failure(unavailable());
}

Result<Unit, Error> exportMovie(const ExportRequest& request) {
    if (auto* b = loaded().backend) return b->exportMovie(request);
    return failure(unavailable());
}

Result<Unit, Error> writeTestMovie(const std::string& path, int width, int height, int frames, int framesPerSecond,
                                   int rotationDegrees) {
    if (auto* b = loaded().backend) return b->writeTestMovie(path, width, height, frames, framesPerSecond, rotationDegrees);
    return failure(unavailable());
}

Result<Image, Error> readFrame(const std::string& path, int index) {
    if (auto* b = loaded().backend) return b->readFrame(path, index);
    return failure(unavailable());
}

}  // namespace sdk::video
