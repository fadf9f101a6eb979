// VizProfileRepository.h — loads the level colour and the impersonation buttons of a user.
#pragma once

#include <functional>
#include <memory>

#include <sdk/foundation/Result.h>

#include <VizNetwork/VizNetworkError.h>
#include <VizNetwork/VizNetworkProvider.h>
#include <VizProfile/VizProfileTarget.h>

namespace VizProfile {

using ProfileResult = sdk::Result<VizProfileResponse, VizNetwork::VizNetworkError>;
using ProfileCallback = std::function<void(ProfileResult)>;

class VizProfileRepositoryType {
public:
    virtual ~VizProfileRepositoryType() = default;
    // One request per call; the callback runs exactly once.
    virtual void loadItems(const VizProfileRequest& request, ProfileCallback callback) = 0;
};

class VizProfileRepository final : public VizProfileRepositoryType {
public:
    using Provider = VizNetwork::VizNetworkProvider<VizProfileTarget>;
    explicit VizProfileRepository(std::shared_ptr<Provider> provider) : provider_(std::move(provider)) {}
    void loadItems(const VizProfileRequest& request, ProfileCallback callback) override;
    const std::shared_ptr<Provider>& provider() const { return provider_; }

private:
    std::shared_ptr<Provider> provider_;
};

}  // namespace VizProfile
