// HomeService.h — where both magazine homes reach the network: the home content request of
// the variant, run and decoded by the HTTP adapter, the outcome handed to the main queue.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/foundation/Result.h>

#include <RovadaCore/HttpAdapter.h>

#include <Duridi/DuridiConfiguration.h>
#include <Duridi/HomeContent.h>

namespace Duridi {

using HomeContentResult =
    sdk::Result<RovadaCore::NestedDataResponse<HomeContentResponse>, RovadaCore::HttpRequestError>;
using HomeContentCompletion = std::function<void(HomeContentResult)>;

class HomeServicing : public RovadaCore::Service {
public:
    // The standard home: one brand's consultant and customer magazines and the shortcuts.
    virtual void fetchMagazines(const DuridiConfiguration& configuration, HomeContentCompletion completion) = 0;
    // The branded home: one group per brand (the default brands when none are given).
    virtual void fetchGlobalMagazines(const DuridiConfiguration& configuration,
                                      std::optional<std::vector<std::string>> brands,
                                      HomeContentCompletion completion) = 0;
};

// The completion runs exactly once, always from a block on the main queue (so never before
// a call made on the main thread has returned); errors are the adapter's, unchanged.
class HomeService final : public HomeServicing {
public:
    explicit HomeService(std::shared_ptr<const RovadaCore::HttpAdapterProtocol> httpAdapter)
        : httpAdapter_(std::move(httpAdapter)) {}

    void fetchMagazines(const DuridiConfiguration& configuration, HomeContentCompletion completion) override;
    void fetchGlobalMagazines(const DuridiConfiguration& configuration,
                              std::optional<std::vector<std::string>> brands,
                              HomeContentCompletion completion) override;

    const std::shared_ptr<const RovadaCore::HttpAdapterProtocol>& httpAdapter() const { return httpAdapter_; }

private:
    void send(const RovadaCore::URLRequestConvertible& request, HomeContentCompletion completion);
    std::shared_ptr<const RovadaCore::HttpAdapterProtocol> httpAdapter_;
};

}  // namespace Duridi
