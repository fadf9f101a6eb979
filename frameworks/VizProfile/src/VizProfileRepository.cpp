// VizProfileRepository.cpp — one GET of the profile resource, decoded.
#include <VizProfile/VizProfileRepository.h>

namespace VizProfile {

// Turns a profile request into one network call and hands the result to the callback. A target
// that can't be built fails before loadItems returns, without touching the provider; a missing
// response, a failed decoding or a decoded profile is reported later from the response closure.
void VizProfileRepository::loadItems(const VizProfileRequest& request, ProfileCallback callback) {
    auto target = VizProfileTarget::make(request);
    if (!target) return callback(sdk::failure(VizNetwork::VizNetworkError::urlComponents()));
    // The callback is moved into the closure, so nothing after this call may use it.
    provider_->requestWithCachePolicy(*target, [callback = std::move(callback)](VizNetwork::ResponseOutcome outcome) {
        const VizNetwork::ResponsePtr response = VizNetwork::detail::responseOf(outcome);
        if (!response) return callback(sdk::failure(VizNetwork::detail::errorOf(outcome)));
        auto decoded = response->map<VizProfileResponse>(VizNetwork::KeyDecodingStrategy::useDefaultKeys);
        if (!decoded) return callback(sdk::failure(VizNetwork::VizNetworkError::decodableMapping(decoded.error())));
        callback(std::move(decoded).value());
    });
}

}  // namespace VizProfile
