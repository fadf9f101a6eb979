// ZVOrderItemsViewModel.cpp — product lists, headings and status colours of the items screens.
#include "features/orders/ZVOrderItemsViewModel.h"

#include "features/orders/ZVBusinessStatusType.h"
#include "features/orders/ZVOrderTexts.h"
#include "platform/shell/ZVCountryType.h"
#include "platform/uikit/ColorExtensions.h"
#include "platform/uikit/Localization.h"

namespace Zadovov {

namespace {

// Turns an order into the product lines, counts, texts and colours its items screens show.
// orderProducts flattens the order's three lists into one, and the view models file the result in
// dataSource by section: the legacy one under section 0, the grouped one by brand. Rows, cells and
// counts are read back from that map. The base constructor runs first and takes over the order, so
// the derived constructors read the member `order`, not their moved-from parameter.
ZVProductDetail detailOf(const ProductDetail& p) { return {p.id, p.name, p.price, p.points, p.companyBrandId}; }

// Replaces only the first "%d": "%d x" with 3 becomes "3 x". A text without the placeholder comes
// back unchanged, so the value is then not shown.
std::string formatted(std::string_view key, std::int64_t value) {
    const std::string format = localized(key);
    const auto at = format.find("%d");
    if (at == std::string::npos) return format;
    return format.substr(0, at) + std::to_string(value) + format.substr(at + 2);
}

}  // namespace

std::vector<ZVDolmModelProduct> orderProducts(const Order& order) {
    std::vector<ZVDolmModelProduct> out;
    for (const auto& item : order.items) out.emplace_back(ZVOrderItem{detailOf(item.product), item.quantity});
    for (const auto& cut : order.cutItems) {
        ZVOrderCutItem line{detailOf(cut.product), cut.quantity, std::nullopt};
        if (cut.cutReason) line.cutReason = ZVOrderCutItem::CutReason{cut.cutReason->id, cut.cutReason->description};
        out.emplace_back(line);
    }
    for (const auto& gift : order.gifts) {
        ZVOrderGift line{detailOf(gift.product), gift.quantity, std::nullopt};
        if (gift.promotion) line.promotion = ZVOrderGift::Promotion{gift.promotion->id, gift.promotion->name};
        out.emplace_back(line);
    }
    return out;
}

std::string brandName(const std::optional<CompanyBrandEnum>& brand) {
    if (!brand) return {};
    switch (*brand) {
        case CompanyBrandEnum::zodod: return "Zodod";
        case CompanyBrandEnum::vivozi: return "Vivozi";
        case CompanyBrandEnum::dizuvev: return "Dizuvev";
    }
    // Reached only by a value outside the three enumerators, which gets an empty name just like a
    // missing brand.
    return {};
}

std::string ZVOrderItemsProductTableCellViewModel::productTypeText() const {
    // The cut reason is tested first, so a line that had both a reason and a promotion would read
    // as cut.
    if (item.cutReason) return localized("order_item.cut_items");
    if (item.promotion) return localized("order_item.gifts");
    return localized("order_item.regular");
}

ZVOrderItemsViewModelBase::ZVOrderItemsViewModelBase(Order o) : order(std::move(o)) {
    // Without a status code both colours stay clear, as the header initialises them.
    if (!order.orderStatus.code) return;
    // Every code has a business status (`undefined` outside the tables), and with it its colours.
    const auto colors = businessStatus::colors(businessStatus::fromCode(*order.orderStatus.code, countryType::current()));
    statusColor = colorFromHex(colors.text);
    statusColorView = colorFromHex(colors.box);
}

std::string ZVOrderItemsViewModelBase::totalValueText() const { return orderTexts::money(order.totalValue); }

// The pointer leads into dataSource, so it holds only while that section's list is unchanged. With
// 3 products, rows 0 to 2 are found and row 3 gives null.
const ZVDolmModelProduct* ZVOrderItemsViewModelBase::product(const sdk::IndexPath& indexPath) const {
    auto found = dataSource.find(indexPath.section);
    if (found == dataSource.end() || indexPath.row < 0 || static_cast<std::size_t>(indexPath.row) >= found->second.size())
        return nullptr;
    return &found->second[static_cast<std::size_t>(indexPath.row)];
}

std::string ZVOrderItemsViewModelBase::countText(std::int64_t units) const {
    // Both callers sum the cut lines too, so their units come off here while gifts still count: 5
    // ordered, 2 cut and 1 gift arrive as 8 and leave as 6. Zero takes the plural text.
    for (const auto& cut : order.cutItems) units -= cut.quantity;
    const std::string text = units == 1 ? formatted("order_item.singular", 1) : formatted("order_item.plural", units);
    return uppercased(text);
}

ZVOrderItemsLegacyViewModel::ZVOrderItemsLegacyViewModel(Order o) : ZVOrderItemsViewModelBase(std::move(o)) {
    dataSource[0] = orderProducts(order);
}

int ZVOrderItemsLegacyViewModel::numberOfRows(int section) const {
    auto found = dataSource.find(section);
    return found == dataSource.end() ? 0 : static_cast<int>(found->second.size());
}

std::shared_ptr<ZVOrderItemsProductLegacyTableCellViewModel> ZVOrderItemsLegacyViewModel::cellViewModel(
    const sdk::IndexPath& indexPath) const {
    const auto* p = product(indexPath);
    // The view model keeps its own copy of the product, so a cell does not depend on the pointer
    // into dataSource.
    return p ? std::make_shared<ZVOrderItemsProductLegacyTableCellViewModel>(*p) : nullptr;
}

std::string ZVOrderItemsLegacyViewModel::itemsCountText(int section) const {
    std::int64_t units = 0;
    if (auto found = dataSource.find(section); found != dataSource.end())
        for (const auto& p : found->second) units += p.quantity.value_or(0);
    return countText(units);
}

ZVOrderItemsViewModel::ZVOrderItemsViewModel(Order o) : ZVOrderItemsViewModelBase(std::move(o)) {
    // Sections 0 to 4 exist even when no product falls in them; section 0 is never filled.
    for (int key = 0; key < 5; ++key) dataSource[key] = {};
    for (auto& p : orderProducts(order)) {
        const int key = p.companyBrandId ? static_cast<int>(*p.companyBrandId) : 4;
        // Brand values 1 to 3 are their own section; a missing brand or another value, such as 7,
        // goes to 4. These numbers must match the cases in brand().
        dataSource[key >= 1 && key <= 3 ? key : 4].push_back(std::move(p));
    }
}

int ZVOrderItemsViewModel::numberOfRows(int section) const {
    auto found = dataSource.find(section);
    // An empty section still reports one row. It has no product behind it, so cellViewModel
    // returns null there and callers must handle that.
    if (found == dataSource.end() || found->second.empty()) return 1;
    return static_cast<int>(found->second.size());
}

std::shared_ptr<ZVOrderItemsProductTableCellViewModel> ZVOrderItemsViewModel::cellViewModel(const sdk::IndexPath& indexPath) const {
    const auto* p = product(indexPath);
    return p ? std::make_shared<ZVOrderItemsProductTableCellViewModel>(*p) : nullptr;
}

std::string ZVOrderItemsViewModel::itemsCountText() const {
    std::int64_t units = 0;
    for (const auto& [key, list] : dataSource)
        for (const auto& p : list) units += p.quantity.value_or(0);
    return countText(units);
}

std::pair<std::string, sdk::Color> ZVOrderItemsViewModel::brand(int section) {
    switch (section) {
        case 1: return {"Zodod", colorFromHex("#EB6619")};
        case 2: return {"Vivozi", colorFromHex("#7F28C4")};
        case 3: return {"Dizuvev", colorFromHex("#C2488E")};
        default: return {"", sdk::Color::clear()};
    }
}

}  // namespace Zadovov
