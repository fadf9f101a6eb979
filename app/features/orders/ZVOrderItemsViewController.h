// ZVOrderItemsViewController.h — the items screens of an order: the legacy screen with one list
// of all products, and the screen that groups them by brand; their product cards and headers.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <sdk/ui/Label.h>
#include <sdk/ui/Lists.h>

#include "features/orders/ZVOrderItemsViewModel.h"
#include "platform/uikit/ZVViewController.h"

namespace Zadovov {

namespace OrderItemsIdentifiers {
inline constexpr std::string_view screen = "orderItemsScreen";
inline constexpr std::string_view table = "orderItems.table";
}  // namespace OrderItemsIdentifiers

// One product card; the brand title shows only on the grouped screen.
class ZVOrderItemsProductTableViewCell : public sdk::TableViewCell {
public:
    static constexpr double height = 208;
    explicit ZVOrderItemsProductTableViewCell(Style style = Style::defaultStyle, std::string reuseIdentifier = {});
    void awakeFromNib();
    void setupTitles();
    void configure();
    void layoutSubviews() override;

    std::shared_ptr<sdk::Label> productPointsTitle, productPoints, productCodeTitle, productCode, productName,
        productQuantityTitle, productQuantity, unitValueTitle, unitValue, totalPriceTitle, totalPrice, productTypeTitle,
        productType, totalPointsTitle, totalPoints, brandTitle;
    std::shared_ptr<ZVOrderItemsProductTableCellViewModel> viewModel;

protected:
    // The grouped screen's card names the product's brand; the plain list's card has no brand title.
    bool showsBrandTitle_ = true;

private:
    bool built_ = false;
    std::shared_ptr<sdk::View> card_;
};
class ZVOrderItemsProductLegacyTableViewCell final : public ZVOrderItemsProductTableViewCell {
public:
    explicit ZVOrderItemsProductLegacyTableViewCell(Style style = Style::defaultStyle, std::string reuseIdentifier = {})
        : ZVOrderItemsProductTableViewCell(style, std::move(reuseIdentifier)) {
        showsBrandTitle_ = false;
    }
};

class ZVOrderBrandHeaderProductTableViewCell final : public sdk::TableViewHeaderFooterView {
public:
    explicit ZVOrderBrandHeaderProductTableViewCell(std::string reuseIdentifier = {});
    // An empty name shows only the separator line.
    void configure(const std::string& name, sdk::Color color);
    std::shared_ptr<sdk::View> colorBadge, separatorLine;
    std::shared_ptr<sdk::Label> label;
};

class ZVNoHayProductosTableViewCell final : public sdk::TableViewCell {
public:
    explicit ZVNoHayProductosTableViewCell(Style style = Style::defaultStyle, std::string reuseIdentifier = {});
    void setText(const std::string& text);
    std::shared_ptr<sdk::Label> label;
};

// The header and table both screens share.
class ZVOrderItemsScreenBase : public ZVViewController {
public:
    static constexpr std::string_view kStoryboardName = "OrderDetail";

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    const std::shared_ptr<sdk::TableView>& tableView() const { return tableView_; }

    std::shared_ptr<sdk::View> statusView, statusColorView;
    std::shared_ptr<sdk::Label> orderStatus, orderNumberTitle, orderNumber, totalValueTitle, totalValue;
    double tableHeightConstraint = 0;

protected:
    virtual const ZVOrderItemsViewModelBase* itemsViewModel() const = 0;
    virtual void registerRows() = 0;
    std::shared_ptr<sdk::TableView> tableView_;
    std::shared_ptr<sdk::TableViewDataSource> table_;
};

class ZVOrderItemsLegacyViewController final : public ZVOrderItemsScreenBase {
public:
    ZVOrderItemsLegacyViewController();

protected:
    const ZVOrderItemsViewModelBase* itemsViewModel() const override;
    void registerRows() override;

private:
    class Table;
};

class ZVOrderItemsViewController final : public ZVOrderItemsScreenBase {
public:
    ZVOrderItemsViewController();

protected:
    const ZVOrderItemsViewModelBase* itemsViewModel() const override;
    void registerRows() override;

private:
    class Table;
};

// Pushes the legacy or the grouped items screen of `order` on the navigation of `from`.
void openOrderItems(sdk::ViewController& from, const Order& order, bool groupedByBrand);
// The items screens under the "OrderDetail" storyboard.
void registerOrderItemsScenes();

}  // namespace Zadovov
