// VizMenuRepository.h — loads a user's flat menu from the menu service.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <sdk/foundation/Result.h>

#include <VizMenu/VizMenuTarget.h>
#include <VizNetwork/VizNetworkError.h>
#include <VizNetwork/VizNetworkProvider.h>

namespace VizMenu {

using MenuProvider = VizNetwork::VizNetworkProvider<VizMenuTarget>;
using MenuItemsResult = sdk::Result<std::vector<VizMenuItem>, VizNetwork::VizNetworkError>;

class VizMenuRepositoryType {
public:
    virtual ~VizMenuRepositoryType() = default;
    // Exactly one callback: at once for a request that cannot leave, else on the main queue.
    virtual void loadItems(const VizMenuUserInfo& forUser, std::function<void(MenuItemsResult)> callback) = 0;
};

class VizMenuRepository : public VizMenuRepositoryType {
public:
    explicit VizMenuRepository(std::shared_ptr<MenuProvider> provider) : provider_(std::move(provider)) {}
    void loadItems(const VizMenuUserInfo& forUser, std::function<void(MenuItemsResult)> callback) override;
    const std::shared_ptr<MenuProvider>& provider() const { return provider_; }

private:
    std::shared_ptr<MenuProvider> provider_;
};

}  // namespace VizMenu
