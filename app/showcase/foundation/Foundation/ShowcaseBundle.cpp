// ShowcaseBundle.cpp — finding the module's bundle and reading its operation documents.
#include "Foundation/ShowcaseBundle.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace VizShowcase {

// Finds the folder that holds the module's resources and reads operation documents out of it.
// bundle() keeps what resolve() returned in a static, so the environment and the disk are asked
// once. resolve() only hands a fault back as a message; bundle() is where that message ends the
// process.
void showcaseFatalError(std::string_view message) {
    std::fprintf(stderr, "Fatal error: %.*s\n", static_cast<int>(message.size()), message.data());
    std::fflush(stderr);
    std::abort();
}

bool ShowcaseBundle::underTestRunner() { return std::getenv(std::string(testRunnerVariable).c_str()) != nullptr; }

std::variant<sdk::Bundle, std::string_view> ShowcaseBundle::resolve(bool testRunner, const std::string& bundleRoot) {
    namespace fs = std::filesystem;
    // The path is tidied as text only: the root "/res/." gives "/res/VizShowcase", whether or not
    // that folder exists.
    const auto folder = (fs::path(bundleRoot) / std::string(name)).lexically_normal();
    if (testRunner) {
        // The code's own bundle: whatever the module's folder holds, nothing checked.
        if (auto own = sdk::Bundle::atPath(folder.string())) return *own;
        return sdk::Bundle::forModule(name);
    }
    // With an error code these checks return instead of throwing; an exists() that fails counts as
    // absent.
    std::error_code error;
    if (!fs::exists(folder, error)) return notFoundMessage;
    // A bundle is a folder whose contents can be listed.
    if (!fs::is_directory(folder, error)) return cannotAccessMessage;
    fs::directory_iterator listing(folder, error);
    if (error) return cannotAccessMessage;
    auto opened = sdk::Bundle::atPath(folder.string());
    if (!opened) return cannotAccessMessage;
    return *opened;
}

const sdk::Bundle& ShowcaseBundle::bundle() {
    static const sdk::Bundle instance = [] {
        auto resolved = resolve(underTestRunner(), sdk::Bundle::bundleRoot());
        // showcaseFatalError() does not return, so std::get below cannot meet the message
        // alternative and throw.
        if (const auto* message = std::get_if<std::string_view>(&resolved)) showcaseFatalError(*message);
        return std::get<sdk::Bundle>(std::move(resolved));
    }();
    return instance;
}

std::optional<std::string> ShowcaseBundle::operationDocument(std::string_view operationName, std::string_view extension) {
    if (operationName.empty()) return std::nullopt;
    const auto path = bundle().path(operationName, extension);
    if (!path) return std::nullopt;
    std::ifstream file(*path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    // An empty file gives an empty text, not nothing: the failure to insert characters is marked
    // on `text`, while the check below asks `file`.
    text << file.rdbuf();
    if (file.bad()) return std::nullopt;
    return text.str();
}

}  // namespace VizShowcase
