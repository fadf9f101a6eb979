// VizGroupedMenuRepository.h — loads a user's grouped menu from the menu service.
#pragma once

#include <VizMenu/VizMenuRepository.h>

namespace VizMenu {

using MenuGroupsResult = sdk::Result<std::vector<VizMenuGroupItem>, VizNetwork::VizNetworkError>;

class VizGroupedMenuRepositoryType {
public:
    virtual ~VizGroupedMenuRepositoryType() = default;
    virtual void loadItems(const VizMenuUserInfo& forUser, std::function<void(MenuGroupsResult)> callback) = 0;
};

class VizGroupedMenuRepository final : public VizGroupedMenuRepositoryType {
public:
    explicit VizGroupedMenuRepository(std::shared_ptr<MenuProvider> provider) : provider_(std::move(provider)) {}
    void loadItems(const VizMenuUserInfo& forUser, std::function<void(MenuGroupsResult)> callback) override;

private:
    std::shared_ptr<MenuProvider> provider_;
};

}  // namespace VizMenu
