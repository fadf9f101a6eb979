// CrashlyticsLogOutput.h — the log sink the showcase installs in the core logger: plain lines
// to standard output, logged errors to the crash-reporting service as non-fatal errors tagged
// with the gateway's correlation identifier.
#pragma once

#include <string_view>

#include <VirazEdad/Logger.h>

namespace VizShowcase {

class CrashlyticsLogOutput final : public VirazEdad::LogOutput {
public:
    static constexpr std::string_view correlationKey = "x-showcase-correlation-id";

    void log(const std::string& line) override;
    // Sets the correlation identifier of the fields' top level (through the core logger's
    // redaction) before it records the error; the message is not sent.
    void log(VirazEdad::NetworkError error, const std::optional<VirazEdad::LogExtras>& headers, const std::string& message) override;
};

}  // namespace VizShowcase
