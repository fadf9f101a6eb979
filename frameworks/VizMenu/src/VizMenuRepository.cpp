// VizMenuRepository.cpp — the flat and the grouped menu from the menu service.
#include <VizMenu/VizMenuRepository.h>

#include "VizGroupedMenuRepository.h"

namespace VizMenu {
namespace {
// Builds the target, sends it and decodes the reply as T; one callback on every path.
template <class T, class Callback>
void load(MenuProvider& provider, const VizMenuUserInfo& user, std::string_view path, Callback callback,
          std::function<decltype(T{}.menu)(T)> unwrap = nullptr) {
    auto target = VizMenuTarget::make(user, std::string(path));
    if (!target) return callback(sdk::failure(VizNetwork::VizNetworkError::urlComponents()));
    provider.requestWithCachePolicy(*target, [callback = std::move(callback), unwrap](VizNetwork::ResponseOutcome outcome) {
        const VizNetwork::ResponsePtr response = VizNetwork::detail::responseOf(outcome);
        if (!response) return callback(sdk::failure(VizNetwork::detail::errorOf(outcome)));
        auto decoded = response->map<T>(VizNetwork::KeyDecodingStrategy::useDefaultKeys);
        if (!decoded) {
            if (!response->data() || response->data()->empty()) {
                return callback(sdk::failure(VizNetwork::VizNetworkError::responseNoData()));
            }
            return callback(sdk::failure(VizNetwork::VizNetworkError::decodableMapping(decoded.error())));
        }
        callback(unwrap(std::move(decoded).value()));
    });
}
}  // namespace

void VizMenuRepository::loadItems(const VizMenuUserInfo& forUser, std::function<void(MenuItemsResult)> callback) {
    load<VizMenuResponse>(
        *provider_, forUser, VizMenuTarget::menusPath,
        [callback = std::move(callback)](MenuItemsResult r) { callback(std::move(r)); },
        [](VizMenuResponse r) { return std::move(r.menu); });
}

namespace {
struct GroupList {
    std::vector<VizMenuGroupItem> menu;
};
void from_json(const nlohmann::json& j, GroupList& g) { sdk::json::detail::read(j, g.menu); }
}  // namespace

void VizGroupedMenuRepository::loadItems(const VizMenuUserInfo& forUser, std::function<void(MenuGroupsResult)> callback) {
    load<GroupList>(
        *provider_, forUser, VizMenuTarget::groupsPath,
        [callback = std::move(callback)](MenuGroupsResult r) { callback(std::move(r)); },
        [](GroupList g) { return std::move(g.menu); });
}

}  // namespace VizMenu
