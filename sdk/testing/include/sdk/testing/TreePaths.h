// TreePaths.h — where a test finds the source tree's files and the programs of its build.
#pragma once

#include <string>

namespace sdk::test {

// A path under the source tree's root ("tools/localbackend/fixtures/..."); the root itself when
// `relative` is empty.
std::string sourcePath(const std::string& relative = {});
// A path under the build's root ("bin/zv-keyboard"); the root itself when `relative` is empty.
std::string buildPath(const std::string& relative = {});

}  // namespace sdk::test
