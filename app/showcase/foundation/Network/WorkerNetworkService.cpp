// WorkerNetworkService.cpp — the launch arguments and the choice of a worker's network service.
#include "Network/WorkerNetworkService.h"

#include <algorithm>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>

namespace VizShowcase {
namespace zv_worker_network_service {
namespace {

// Decides whether a worker talks to the network service it was given or to a test double. One
// process-wide state, guarded by a single mutex, holds the double's maker and an optional override
// of the launch arguments. serviceFor looks at the maker first and then at the arguments, and
// returns the given service unless both call for the double.
struct State {
    std::mutex mutex;
    WorkerNetworkService::TestDoubleMaker maker;
    // Empty means no override, and launchArguments then reads the system's record; a set but empty
    // list is an override with no arguments.
    std::optional<std::vector<std::string>> arguments;
};

State& state() {
    static State instance;
    return instance;
}

// The system's record of how the process was started.
std::vector<std::string> systemArguments() {
    // The record ends each argument with a zero byte, hence the binary read split on '\0'. If it
    // cannot be opened, the list is empty.
    std::ifstream file("/proc/self/cmdline", std::ios::binary);
    std::vector<std::string> arguments;
    std::string argument;
    while (std::getline(file, argument, '\0')) arguments.push_back(argument);
    return arguments;
}

}  // namespace
}  // namespace zv_worker_network_service

void WorkerNetworkService::setTestDoubleMaker(TestDoubleMaker maker) {
    auto& s = zv_worker_network_service::state();
    std::lock_guard lock(s.mutex);
    s.maker = std::move(maker);
}

std::vector<std::string> WorkerNetworkService::launchArguments() {
    auto& s = zv_worker_network_service::state();
    {
        std::lock_guard lock(s.mutex);
        if (s.arguments) return *s.arguments;
    }
    return zv_worker_network_service::systemArguments();
}

void WorkerNetworkService::setLaunchArguments(std::optional<std::vector<std::string>> arguments) {
    auto& s = zv_worker_network_service::state();
    std::lock_guard lock(s.mutex);
    s.arguments = std::move(arguments);
}

std::shared_ptr<VirazEdad::NetworkService> WorkerNetworkService::serviceFor(std::string_view fixtureKey,
                                                                            std::shared_ptr<VirazEdad::NetworkService> given) {
    TestDoubleMaker maker;
    {
        auto& s = zv_worker_network_service::state();
        std::lock_guard lock(s.mutex);
        // Copying the maker lets the lock go before launchArguments takes the same non-recursive
        // mutex, which would otherwise deadlock.
        maker = s.maker;
    }
    if (!maker) return given;
    const auto arguments = launchArguments();
    if (std::find(arguments.begin(), arguments.end(), uiTestArgument) == arguments.end()) return given;
    return maker(std::string(fixtureKey));
}

}  // namespace VizShowcase
