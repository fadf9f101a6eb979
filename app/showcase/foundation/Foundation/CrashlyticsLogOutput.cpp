// CrashlyticsLogOutput.cpp — log lines and error records of the showcase's sink.
#include "Foundation/CrashlyticsLogOutput.h"

#include <iostream>

#include <sdk/analytics/CrashReporter.h>

namespace VizShowcase {

// Lines are flushed one by one, so those already written survive a crash; errors go to the shared
// crash reporter instead.
void CrashlyticsLogOutput::log(const std::string& line) { std::cout << line << '\n' << std::flush; }

void CrashlyticsLogOutput::log(VirazEdad::NetworkError error, const std::optional<VirazEdad::LogExtras>& headers, const std::string&) {
    auto& reporter = sdk::analytics::CrashReporter::shared();
    if (headers) {
        // Without headers or without this key no value is set, but the error is still recorded
        // below.
        const auto it = headers->find(VirazEdad::LogKey(std::string(correlationKey)));
        if (it != headers->end())
            reporter.setCustomValue(VirazEdad::Logger::redactedValue(correlationKey, it->second), std::string(correlationKey));
    }
    reporter.recordError(VirazEdad::toError(error));
}

}  // namespace VizShowcase
