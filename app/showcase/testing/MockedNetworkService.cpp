// MockedNetworkService.cpp — recorded answers from the environment.
#include "MockedNetworkService.h"

#include <cstdlib>

#include <sdk/net/URL.h>

#include "Network/WorkerNetworkService.h"

namespace VizShowcase {

// The variable is read at each call, not when the double is made, so a changed value is used by
// the next call.
std::optional<sdk::URLRequest> MockedNetworkService::perform(VirazEdad::NetworkCall call) {
    const char* answer = std::getenv(responseKey.c_str());
    if (!answer) {
        if (call.fail) call.fail(VirazEdad::NetworkError::invalidData);
        return std::nullopt;
    }
    const std::string text(answer);
    // A truthy result from decode is the failure, so this branch reports the error.
    if (call.decode(sdk::Data(text.begin(), text.end()))) {
        if (call.fail) call.fail(VirazEdad::NetworkError::invalidData);
        return std::nullopt;
    }
    // Success is reported before the address is looked at: an empty or malformed address changes
    // the returned request, not the outcome.
    if (call.succeed) call.succeed();
    const auto url = call.url.empty() ? std::nullopt : sdk::URL::fromString(call.url);
    if (!url) return std::nullopt;
    return sdk::URLRequest(*url, sdk::URLRequestCachePolicy::useProtocolCachePolicy, sdk::URLRequest::defaultTimeoutInterval);
}

void MockedNetworkService::install() {
    WorkerNetworkService::setTestDoubleMaker(
        [](const std::string& key) -> std::shared_ptr<VirazEdad::NetworkService> { return std::make_shared<MockedNetworkService>(key); });
}

}  // namespace VizShowcase
