// HomeService.cpp — the home content calls.
#include <Duridi/HomeService.h>

#include <sdk/foundation/DispatchQueue.h>

namespace Duridi {

// Builds the content request for either the standard or the global home and sends both through one
// helper. That helper delivers the result on the main queue, so callers can update the screen
// straight from their completion.
void HomeService::fetchMagazines(const DuridiConfiguration& configuration, HomeContentCompletion completion) {
    HomeContentRequest request(configuration.userId, configuration.shopId, configuration.target,
                               std::to_string(configuration.cycle));
    send(request, std::move(completion));
}

void HomeService::fetchGlobalMagazines(const DuridiConfiguration& configuration,
                                       std::optional<std::vector<std::string>> brands,
                                       HomeContentCompletion completion) {
    HoveraContentRequest request(configuration, std::move(brands));
    send(request, std::move(completion));
}

void HomeService::send(const RovadaCore::URLRequestConvertible& request, HomeContentCompletion completion) {
    // Shared ownership lets both closures below use the same completion without copying it.
    auto shared = std::make_shared<HomeContentCompletion>(std::move(completion));
    httpAdapter_->request<RovadaCore::NestedDataResponse<HomeContentResponse>>(
        request, [shared](HomeContentResult result) {
            // Holding the result by pointer lets the closure below move it out, which a by-value
            // capture in a non-mutable lambda would not allow.
            auto moved = std::make_shared<HomeContentResult>(std::move(result));
            sdk::DispatchQueue::main().async([shared, moved] {
                // An empty completion is skipped, as calling it would throw.
                if (*shared) (*shared)(std::move(*moved));
            });
        });
}

}  // namespace Duridi
