// WorkerNetworkService.h — how a showcase worker gets its network service: the one it is given,
// or, when the process was launched with the argument "UITest" and a build for tests has
// installed a recorded-answer double, that double under the worker's fixture key.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <VirazEdad/NetworkService.h>

namespace VizShowcase {

class WorkerNetworkService {
public:
    static constexpr std::string_view uiTestArgument = "UITest";
    using TestDoubleMaker = std::function<std::shared_ptr<VirazEdad::NetworkService>(const std::string& fixtureKey)>;

    // Only builds for tests install a maker; without one the argument changes nothing.
    static void setTestDoubleMaker(TestDoubleMaker maker);
    // The process's launch arguments (from the system until set; tests set them).
    static std::vector<std::string> launchArguments();
    static void setLaunchArguments(std::optional<std::vector<std::string>> arguments);

    // `given` (may be empty: the worker then makes a new GraphQL service at each read) unless
    // an argument is exactly "UITest" and a maker is installed.
    static std::shared_ptr<VirazEdad::NetworkService> serviceFor(std::string_view fixtureKey,
                                                                 std::shared_ptr<VirazEdad::NetworkService> given);
};

}  // namespace VizShowcase
