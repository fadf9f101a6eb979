// ZVOrderItemsTest.cpp — the items screens of an order: product lines and their kinds, the count
// heading, grouping by brand with the message rows, status colours and the product card.
#include <gtest/gtest.h>

#include <sdk/testing/Testing.h>
#include <sdk/ui/Describe.h>

#include "OrdersTestSupport.h"
#include "features/orders/ZVOrderDetailDeliveryAddressTableViewCell.h"
#include "features/orders/ZVOrderItemsViewController.h"
#include "platform/shell/ZVPersistencyCoordinator.h"
#include "platform/uikit/ColorExtensions.h"
#include "platform/uikit/Localization.h"

namespace ZadovovTest::zv_order_items_test {
namespace {

// Runs one sample order through the item view models, cells and screens and checks how it is
// listed, counted, grouped, coloured and drawn. The order comes from itemsOrder, and tests trim or
// alter their own copy for edge cases. The legacy model gives one flat list, while the other model
// splits the products into brand sections. Expected headings are built here from the localized
// template, so they follow the wording of the texts and pin only the number and the choice of
// singular or plural.
std::string countText(const char* key, std::int64_t n) {
    std::string text = localized(key);
    // The template must contain "%d": without it find returns npos and replace throws
    // std::out_of_range. That goes for the singular text as well.
    text.replace(text.find("%d"), 2, std::to_string(n));
    return uppercased(text);
}

// The quantities and values are picked so that wrong arithmetic shows up in the tests; changing
// one means reworking the expected totals, rows and sections.
Order itemsOrder() {
    // Saving the country is a side effect that outlasts the returned order, and it is done before
    // the order or any model is built.
    ZVPersistencyCoordinator::save(sdk::PropertyValue("ARGENTINA"), ZVPersistencyKey::country);
    Order order = listedOrder("1", 6);
    order.orderStatus = {std::string("Entregado"), 6};
    // 12.9 points with quantity 3 tells truncating before the multiplication from truncating after
    // it.
    order.items = {{{"p1", "Perfume", 10, 12.9, CompanyBrandEnum::zodod}, 3},
                   {{"p2", "Crema", 5, 1, CompanyBrandEnum::dizuvev}, 1},
                   {{"p3", "Jabón", 2, 1, std::nullopt}, 1}};
    order.gifts = {{{"g1", "Regalo", 0, 1, std::nullopt}, 2, std::nullopt}};
    // A quantity of 5 makes it plain if cut items slip into the unit count: 12 instead of 7.
    order.cutItems = {{{"c1", "Labial", 0, 1, std::nullopt}, 5, std::nullopt}};
    return order;
}

TEST(ZVOrderItemsViewModel, ListsItemsThenCutItemsThenGiftsWithTheirKinds) {
    const auto products = orderProducts(itemsOrder());
    // Must be fatal, because the lines below index up to 4.
    ASSERT_EQ(products.size(), 5u);
    EXPECT_EQ(products[3].productCode, "c1");
    EXPECT_EQ(products[4].productCode, "g1");
    // Positions 0 to 2 are the ordinary items, 3 is the cut item and 4 the gift, so one index of
    // each kind is enough.
    const std::pair<std::size_t, const char*> kinds[] = {
        {0, "order_item.regular"}, {3, "order_item.cut_items"}, {4, "order_item.gifts"}};
    for (const auto& [index, key] : kinds)
        EXPECT_EQ(ZVOrderItemsProductTableCellViewModel(products[index]).productTypeText(), localized(key)) << index;
    // Gifts and cut items carry no brand and no unit price.
    EXPECT_FALSE(products[4].companyBrandId);
    // The cut item was created with a price of 0, but its product line holds no value at all.
    EXPECT_FALSE(products[3].unitNetValue);
}

TEST(ZVOrderItemsViewModel, CountsTheUnitsOfItemsAndGifts) {
    ZVOrderItemsLegacyViewModel legacy(itemsOrder());
    // Units are summed, not rows: 3 + 1 + 1 items and 2 gifts make 7, and the 5 cut units are left
    // out.
    EXPECT_EQ(legacy.itemsCountText(0), countText("order_item.plural", 7));
    EXPECT_EQ(ZVOrderItemsViewModel(itemsOrder()).itemsCountText(), countText("order_item.plural", 7));
    Order one = itemsOrder();
    one.items.resize(1);
    // With one item of quantity 1 and no gifts the total is 1, which selects the singular text.
    // The cut item is still in the order and does not change that.
    one.items[0].quantity = 1;
    one.gifts.clear();
    EXPECT_EQ(ZVOrderItemsLegacyViewModel(one).itemsCountText(0), countText("order_item.singular", 1));
    Order empty = listedOrder("2");
    // Zero takes the plural text; only a total of 1 is singular.
    EXPECT_EQ(ZVOrderItemsLegacyViewModel(empty).itemsCountText(0), countText("order_item.plural", 0));
    EXPECT_EQ(ZVOrderItemsLegacyViewModel(empty).numberOfRows(0), 0);
}

TEST(ZVOrderItemsViewModel, GroupsByBrandWithAMessageRowForAnEmptyBrand) {
    ZVOrderItemsViewModel model(itemsOrder());
    // There are always five sections here, filled or not, so a section's index identifies its
    // brand; the last one gathers products without a brand.
    ASSERT_EQ(model.dataSource.size(), 5u);
    EXPECT_TRUE(model.dataSource[0].empty());
    EXPECT_EQ(model.dataSource[1].size(), 1u);
    EXPECT_TRUE(model.dataSource[2].empty());
    EXPECT_EQ(model.dataSource[3].size(), 1u);
    EXPECT_EQ(model.dataSource[4].size(), 3u);  // the item without brand, the cut item, the gift
    // An empty section still reports one row, which is the place for its message.
    EXPECT_EQ(model.numberOfRows(2), 1);
    EXPECT_EQ(model.numberOfRows(4), 3);
    // An index past the last section also answers 1 instead of reading outside the data.
    EXPECT_EQ(model.numberOfRows(9), 1);
    // The pair is section, then row. Section 0 has no products, so there is no view model to
    // return, and callers must expect null for a message row.
    EXPECT_FALSE(model.cellViewModel({0, 9}));
    EXPECT_EQ(ZVOrderItemsViewModel::brand(2).first, "Vivozi");
    EXPECT_EQ(ZVOrderItemsViewModel::brand(2).second, colorFromHex("#7F28C4"));
    // An unknown section gives an empty name, the same value that makes the brand header hide its
    // badge.
    EXPECT_EQ(ZVOrderItemsViewModel::brand(7).first, "");
}

TEST(ZVOrderItemsViewModel, ADeliveredStatusColoursTheHeaderAndNoStatusStaysClear) {
    ZVOrderItemsLegacyViewModel delivered(itemsOrder());
    EXPECT_EQ(delivered.statusColor, colorFromHex("8cc760"));
    EXPECT_EQ(delivered.statusColorView, colorFromHex("ecffc6"));
    Order none = itemsOrder();
    // An order with no status at all is clear, whereas a status with an unknown code gets real
    // colours below.
    none.orderStatus = {};
    EXPECT_EQ(ZVOrderItemsLegacyViewModel(none).statusColor, sdk::Color::clear());
    // A code of no business status is `undefined`, with the table's colours.
    Order unknown = itemsOrder();
    unknown.orderStatus = {std::string("Otro"), 9};
    EXPECT_EQ(ZVOrderItemsLegacyViewModel(unknown).statusColor, colorFromHex("#fcc433"));
    EXPECT_EQ(ZVOrderItemsLegacyViewModel(unknown).statusColorView, colorFromHex("fff3cd"));
}

TEST(ZVOrderItemsProductTableViewCell, TruncatesUnitPointsAndMultipliesByTheQuantity) {
    ZVOrderItemsViewModel model(itemsOrder());
    auto cell = std::make_shared<ZVOrderItemsProductTableViewCell>();
    cell->viewModel = model.cellViewModel({1, 0});
    cell->configure();
    EXPECT_EQ(cell->productPoints->text(), "12");
    // Points are truncated per unit and then multiplied: 12.9 becomes 12, and 12 x 3 = 36.
    // Multiplying first would give 38.7 and show 38.
    EXPECT_EQ(cell->totalPoints->text(), "36");
    EXPECT_EQ(cell->productCode->text(), "#p1");
    EXPECT_EQ(cell->productQuantity->text(), "3");
    EXPECT_EQ(cell->unitValue->text(), localized("currency_symbol") + "10");
    EXPECT_EQ(cell->totalPrice->text(), localized("currency_symbol") + "30");
    EXPECT_EQ(cell->brandTitle->text(), "Zodod");
    // The same cell is configured again, as happens when a table reuses it, so the gift must clear
    // the "Zodod" title left by the first product.
    cell->viewModel = model.cellViewModel({4, 2});
    cell->configure();
    EXPECT_EQ(cell->brandTitle->text(), "");
    // The gift has no unit value, and the card shows that as 0.
    EXPECT_EQ(cell->unitValue->text(), localized("currency_symbol") + "0");
}

TEST(ZVOrderItemsViewController, TheGroupedScreenShowsBrandHeadersAndTheirMessages) {
    auto screen = std::make_shared<ZVOrderItemsViewController>();
    // The model is assigned before view() is first called, so the layout that follows has data to
    // show.
    screen->baseViewModel = std::make_shared<ZVOrderItemsViewModel>(itemsOrder());
    screen->view()->layoutIfNeeded();
    EXPECT_EQ(screen->tableView()->numberOfSections(), 5);
    const auto text = sdk::describe(screen->view());
    EXPECT_NE(text.find("No hay productos Vivozi neste pedido"), std::string::npos) << text;
    // Zodod has the perfume, so its section must not show the message that the empty Vivozi
    // section does.
    EXPECT_EQ(text.find("No hay productos Zodod neste pedido"), std::string::npos);
    EXPECT_NE(text.find("Perfume"), std::string::npos);
    EXPECT_EQ(screen->orderStatus->text(), "ENTREGADO");
    EXPECT_EQ(screen->orderNumber->text(), "#N1");
}

TEST(ZVOrderItemsViewController, TheLegacyScreenListsEveryProductUnderTheCountHeading) {
    auto screen = std::make_shared<ZVOrderItemsLegacyViewController>();
    screen->baseViewModel = std::make_shared<ZVOrderItemsLegacyViewModel>(itemsOrder());
    screen->view()->layoutIfNeeded();
    EXPECT_EQ(screen->tableView()->numberOfSections(), 1);
    // The list has five rows although the heading says 7: rows count product lines, cut item
    // included, while the heading counts units.
    EXPECT_EQ(screen->tableView()->numberOfRows(0), 5);
    const auto text = sdk::describe(screen->view());
    EXPECT_NE(text.find(countText("order_item.plural", 7)), std::string::npos) << text;
}

// The plain list's cards carry no brand title; its list is as tall as its rows, its 40-point
// bottom given as the list's inset.
TEST(ZVOrderItemsViewController, TheLegacyCardsNameNoBrandAndTheListEndsAtItsRows) {
    Order order = itemsOrder();
    order.items.resize(1);
    order.gifts.clear();
    order.cutItems.clear();
    auto screen = std::make_shared<ZVOrderItemsLegacyViewController>();
    screen->baseViewModel = std::make_shared<ZVOrderItemsLegacyViewModel>(order);
    // The screen is far taller than one card needs, so a list that stretched to fill it would fail
    // the height check below.
    screen->view()->setFrame({0, 0, 390, 844});
    screen->view()->layoutIfNeeded();
    auto table = screen->tableView();
    ASSERT_EQ(table->numberOfRows(0), 1);
    auto cell = std::dynamic_pointer_cast<ZVOrderItemsProductTableViewCell>(table->cellForRow({0, 0}));
    ASSERT_TRUE(cell);
    // In the plain list the brand label does not exist, while in the grouped cell it exists and
    // may be empty. Code shared by both must check the pointer before using it.
    EXPECT_FALSE(cell->brandTitle);
    EXPECT_EQ(cell->productName->text(), "Perfume");
    EXPECT_EQ(table->contentInset.bottom, 40);
    EXPECT_DOUBLE_EQ(table->frame().height(), table->contentSize().height);
    EXPECT_DOUBLE_EQ(table->frame().minY(), screen->statusView->frame().maxY() + 8);
}

// A brand's badge rounds its top-right corner alone; a section without a brand shows its line.
TEST(ZVOrderBrandHeaderProductTableViewCell, TheBadgeRoundsOnlyItsTopRightCorner) {
    auto header = std::make_shared<ZVOrderBrandHeaderProductTableViewCell>();
    header->configure("Zodod", sdk::Color::hex("#EB6619"));
    EXPECT_EQ(header->colorBadge->layer()->cornerRadius, 4);
    // Equality with the single flag means that any additional rounded corner fails too.
    EXPECT_EQ(header->colorBadge->layer()->maskedCorners, static_cast<unsigned>(sdk::Layer::maxXMinY));
    EXPECT_FALSE(header->colorBadge->isHidden());
    EXPECT_TRUE(header->separatorLine->isHidden());
    // Reconfiguring the same header with an empty name must flip both views, so each call has to
    // set both hidden flags and not rely on their initial state.
    header->configure("", sdk::Color::clear());
    EXPECT_TRUE(header->colorBadge->isHidden());
    EXPECT_FALSE(header->separatorLine->isHidden());
}

}  // namespace
}  // namespace ZadovovTest::zv_order_items_test
