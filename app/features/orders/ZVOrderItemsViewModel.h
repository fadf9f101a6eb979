// ZVOrderItemsViewModel.h — the products of one order for its items screens: the legacy list of
// all products, the list grouped by brand, the item count and money texts, the status colours,
// and the product card's view models.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <sdk/ui/Color.h>
#include <sdk/ui/Lists.h>

#include "platform/graphql/clients/GraphQLOrderClient.h"
#include "platform/rest/models/ZVProductModels.h"
#include "platform/uikit/ZVViewModel.h"

namespace Zadovov {

// The product lines of an order: its items, then its cut items, then its gifts.
std::vector<ZVDolmModelProduct> orderProducts(const Order& order);

class ZVOrderItemsProductTableCellViewModel : public ZVViewModel {
public:
    explicit ZVOrderItemsProductTableCellViewModel(ZVDolmModelProduct item) : item(std::move(item)) {}
    const ZVDolmModelProduct item;
    std::string productTypeText() const;
};
class ZVOrderItemsProductLegacyTableCellViewModel final : public ZVOrderItemsProductTableCellViewModel {
public:
    using ZVOrderItemsProductTableCellViewModel::ZVOrderItemsProductTableCellViewModel;
};

// What both items screens share: the order, its status colours and its products by section.
class ZVOrderItemsViewModelBase : public ZVViewModel {
public:
    sdk::Color statusColor = sdk::Color::clear();
    sdk::Color statusColorView = sdk::Color::clear();
    const Order order;
    std::optional<double> balance;
    std::map<int, std::vector<ZVDolmModelProduct>> dataSource;

    std::string totalValueText() const;
    // The product at the row of its section; nothing when the section or row is missing.
    const ZVDolmModelProduct* product(const sdk::IndexPath& indexPath) const;

protected:
    explicit ZVOrderItemsViewModelBase(Order order);
    // The heading over the products of `lists`: their units less the order's cut units.
    std::string countText(std::int64_t units) const;
};

class ZVOrderItemsLegacyViewModel final : public ZVOrderItemsViewModelBase {
public:
    explicit ZVOrderItemsLegacyViewModel(Order order);
    int numberOfRows(int section) const;
    std::shared_ptr<ZVOrderItemsProductLegacyTableCellViewModel> cellViewModel(const sdk::IndexPath& indexPath) const;
    std::string itemsCountText(int section) const;
};

class ZVOrderItemsViewModel final : public ZVOrderItemsViewModelBase {
public:
    explicit ZVOrderItemsViewModel(Order order);
    int numberOfRows(int section) const;
    std::shared_ptr<ZVOrderItemsProductTableCellViewModel> cellViewModel(const sdk::IndexPath& indexPath) const;
    std::string itemsCountText() const;
    // The brand header of a section: "Zodod", "Vivozi", "Dizuvev" with their colours, else an
    // empty name and a clear colour.
    static std::pair<std::string, sdk::Color> brand(int section);
};

// The brand's display name ("Zodod", "Vivozi", "Dizuvev"), empty without one.
std::string brandName(const std::optional<CompanyBrandEnum>& brand);

}  // namespace Zadovov
