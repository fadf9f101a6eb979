// NotebookConfiguration.cpp — the environment and its gateway host.
#include <Tabulo/NotebookConfiguration.h>

#include <sdk/foundation/Bundle.h>

namespace Tabulo {

// Picks the gateway host for the current environment: a host found in the main bundle wins over
// the built-in one. The single shared configuration is made on the first call to shared and lives
// until the program ends.
NotebookConfiguration& NotebookConfiguration::shared() {
    static NotebookConfiguration configuration;
    return configuration;
}

std::string NotebookConfiguration::domainUrl() const {
    const char* key = hostKeyPrd;
    const char* builtIn = "api.zadovov.example";
    switch (environment_) {
        case Environment::dev:
            key = hostKeyDev;
            builtIn = "api.dev.zadovov.example";
            break;
        case Environment::hml:
            key = hostKeyHml;
            builtIn = "api.hml.zadovov.example";
            break;
        case Environment::prd:
            break;
    }
    if (auto value = sdk::Bundle::main().object(key)) {
        // A missing key, a value that is not text and an empty text all fall through to the
        // built-in host.
        if (const auto* text = value->string(); text && !text->empty()) return *text;
    }
    return builtIn;
}

}  // namespace Tabulo
