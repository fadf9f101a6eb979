// MockedNetworkService.h — the network service of interface tests: it answers every operation
// at once with the recorded answer held in a process environment variable, and sends nothing.
// Built only with the tests; `install()` makes the workers of a process launched with "UITest"
// use it.
#pragma once

#include <optional>
#include <string>

#include <VirazEdad/NetworkService.h>

namespace VizShowcase {

class MockedNetworkService final : public VirazEdad::NetworkService {
public:
    explicit MockedNetworkService(std::string responseKey) : responseKey(std::move(responseKey)) {}

    // The name of the environment variable that holds the whole recorded answer.
    std::string responseKey;

    // Completes before it returns: the decoded answer (then the URL request of the operation's
    // address, when it forms one), "Invalid Data" when the answer does not decode or when there
    // is no such variable.
    std::optional<sdk::URLRequest> perform(VirazEdad::NetworkCall call) override;

    // Gives every worker made from now on in a process launched with "UITest" a double with
    // its own fixture key.
    static void install();
};

}  // namespace VizShowcase
