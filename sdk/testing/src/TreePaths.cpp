// TreePaths.cpp — the source and build roots, compiled into this one file only, so every other
// test source compiles the same in any checkout and the compiler cache serves it.
#include <sdk/testing/TreePaths.h>

namespace sdk::test {
namespace {

std::string under(const char* root, const std::string& relative) {
    std::string path = root;
    if (!relative.empty()) path += "/" + relative;
    return path;
}

}  // namespace

std::string sourcePath(const std::string& relative) { return under(ZV_SOURCE_ROOT, relative); }

std::string buildPath(const std::string& relative) { return under(ZV_BUILD_ROOT, relative); }

}  // namespace sdk::test
