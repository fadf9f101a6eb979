// ZVContentService.h — the content searches the content screens send: the master ref of the
// service's root, then one document search; answers on the main queue.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "features/content/records/ZVPrismicRequestFilter.h"
#include "platform/rest/errors/ZVNetworkError.h"

namespace Zadovov {

class ZVContentService {
public:
    using MasterCompletion = std::function<void(std::optional<ZVPrismicMaster>, std::optional<ZVNetworkError>)>;
    // The decoded reply of a search (a JSON object), or the error.
    using SearchCompletion = std::function<void(std::optional<nlohmann::json>, std::optional<ZVNetworkError>)>;
    virtual ~ZVContentService() = default;
    virtual void fetchMasterRef(MasterCompletion completion) = 0;
    virtual void search(std::string_view templateText, const ZVPrismicRequestFilter& filter, SearchCompletion completion) = 0;
};

// Over the REST service client; every completion runs once, on the main queue.
class ZVServiceContentService final : public ZVContentService {
public:
    explicit ZVServiceContentService(std::shared_ptr<ZVServiceClient> client);
    void fetchMasterRef(MasterCompletion completion) override;
    void search(std::string_view templateText, const ZVPrismicRequestFilter& filter, SearchCompletion completion) override;

private:
    std::shared_ptr<ZVServiceClient> client_;
};

}  // namespace Zadovov
