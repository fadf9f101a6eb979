// ZVMenuCache.cpp — reading the cached menu for the screens.
#include "features/menu/ZVMenuCache.h"

#include <algorithm>

#include "platform/graphql/clients/GraphQLProtocol.h"
#include "platform/shell/ZVLocalization.h"

namespace Zadovov {

std::string storedOption::text(const ZVOptionType& option) {
    if (const auto native = option.native()) return std::string(nativeOption::rawValue(*native));
    if (const auto web = option.standard()) return std::string(standardWebview::rawValue(*web));
    if (std::holds_alternative<ZVOptionType::GenericWebview>(option.value())) return std::string(webview);
    if (std::holds_alternative<ZVOptionType::Prismic>(option.value()) ||
        std::holds_alternative<ZVOptionType::PrismicPage>(option.value()))
        return std::string(prismic);
    return std::string(unknown);
}

ZVOptionType storedOption::decode(std::string_view id, std::string_view type, const std::optional<std::string>& url,
                                  const std::optional<std::string>& prismicId) {
    if (const auto native = nativeOption::fromRawValue(id)) return ZVOptionType::nativeOption(*native);
    if (const auto web = standardWebview::fromRawValue(id); web && url) return ZVOptionType::standardWebview(*web, *url);
    if (type == webview) return ZVOptionType::genericWebview(url.value_or(""));
    if (type == prismic) return ZVOptionType::prismic(std::string(id), prismicId.value_or(""));
    return ZVOptionType::unknown();
}

DatabaseMenuTreeRepository::DatabaseMenuTreeRepository(std::shared_ptr<ZVMenuStore> store) : store_(std::move(store)) {}

void DatabaseMenuTreeRepository::sort(ZVMenuTree& menu) {
    const auto byOrder = [](const std::shared_ptr<ZVMenuItem>& a, const std::shared_ptr<ZVMenuItem>& b) {
        return a->order < b->order;
    };
    std::stable_sort(menu.menuItems.begin(), menu.menuItems.end(), byOrder);
    for (auto& item : menu.menuItems) std::stable_sort(item->screens.begin(), item->screens.end(), byOrder);
}

void DatabaseMenuTreeRepository::getMenu(std::function<void(Result<ZVMenuTree>)> completion) {
    std::optional<ZVMenu> cached;
    if (store_) cached = store_->menu(GraphQLTexts::storedCountry());
    if (!completion) return;
    if (!cached) {
        completion(Result<ZVMenuTree>::error(localizedForStoredCountry(missingMenuKey)));
        return;
    }
    ZVMenuTree tree = ZVMenuBuilder::build(*cached);
    tree.countryType = countryType::current();
    sort(tree);
    completion(Result<ZVMenuTree>::success(std::move(tree)));
}

bool DatabaseMenuTreeRepository::hasMenu() {
    return store_ && store_->menu(GraphQLTexts::storedCountry()).has_value();
}

void DatabaseMenuTreeRepository::findMenuItem(const ZVOptionType& option,
                                              std::function<void(Result<std::shared_ptr<ZVMenuItem>>)> completion) {
    if (!completion) return;
    getMenu([&](Result<ZVMenuTree> result) {
        const auto* menu = result.successValue();
        if (!menu) {
            completion(Result<std::shared_ptr<ZVMenuItem>>::error(*result.errorMessage()));
            return;
        }
        for (const auto& item : menu->menuItems) {
            if (item->optionType == option) {
                completion(Result<std::shared_ptr<ZVMenuItem>>::success(item));
                return;
            }
        }
        completion(Result<std::shared_ptr<ZVMenuItem>>::success(ZVMenuItem::make(option)));
    });
}

}  // namespace Zadovov
