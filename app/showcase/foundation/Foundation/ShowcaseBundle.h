// ShowcaseBundle.h — the showcase's own resource bundle (operation documents, string tables,
// images), found once per process; a delivered module without it stops the process.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include <sdk/foundation/Bundle.h>

namespace VizShowcase {

class ShowcaseBundle {
public:
    static constexpr std::string_view name = "VizShowcase";
    // Set (whatever its value) when the process runs under the test runner.
    static constexpr std::string_view testRunnerVariable = "XCTestConfigurationFilePath";
    // The two packaging faults, each the fatal message that stops the process.
    static constexpr std::string_view notFoundMessage = "VizShowcase.bundle not found!";
    static constexpr std::string_view cannotAccessMessage = "Cannot access Showcase.bundle!";

    // The module's bundle: <bundle root>/VizShowcase. The first use resolves it (once, also when
    // several threads ask at once); a missing or unopenable bundle stops the process with its
    // fatal message there, at the first lookup of an image, a text or an operation document.
    static const sdk::Bundle& bundle();
    // How the bundle resolves in a folder of bundles: under the test runner the module's folder
    // as it is (no packaged bundle is needed there); otherwise the packaged folder, or the fatal
    // message of its absence ("not found") or of a folder that cannot be opened.
    static std::variant<sdk::Bundle, std::string_view> resolve(bool underTestRunner, const std::string& bundleRoot);
    // Whether the process environment names the test runner.
    static bool underTestRunner();

    // The text of the operation document "<name>.<extension>" ("query" or "mutation"), read anew
    // on every call; nothing when the bundle holds no such document or it cannot be read.
    static std::optional<std::string> operationDocument(std::string_view operationName, std::string_view extension);
};

// Prints the message on standard error and stops the process, as a fatal error does.
[[noreturn]] void showcaseFatalError(std::string_view message);

}  // namespace VizShowcase
