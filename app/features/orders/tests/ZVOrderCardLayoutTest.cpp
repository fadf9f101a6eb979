// ZVOrderCardLayoutTest.cpp — the order cards keep 8 points from each side of their row on any
// screen width: what reaches the trailing side widens or moves with it, the rest stays.
#include <gtest/gtest.h>

#include <sdk/testing/Testing.h>

#include "features/orders/ZVOrderCardLayout.h"
#include "features/orders/ZVOrderItemsViewController.h"
#include "features/orders/ZVOrdersViewController.h"

namespace Zadovov::zv_order_card_layout_test {
namespace {

// Card geometry is checked twice: on a small tree of plain views given to fitOrderCardToRow(),
// then on the two real cells after their own layout. The expected frames follow from the starting
// ones. In a row of 390 the card gets 390 - 2 * 8 = 374 points, 15 more than its 359, and those 15
// go to the views that reach its trailing side.
std::shared_ptr<sdk::View> child(const std::shared_ptr<sdk::View>& parent, sdk::Rect frame) {
    auto v = sdk::View::make();
    v->setFrame(frame);
    parent->addSubview(v);
    return v;
}

TEST(ZVOrderCardLayout, TheCardStretchesAndWhatReachesItsTrailingSideFollows) {
    auto row = sdk::View::make();
    auto card = child(row, {8, 8, 359, 200});
    auto filling = child(card, {0, 0, 359, 6});
    auto inFilling = child(filling, {16, 0, 327, 6});
    auto fullText = child(card, {16, 30, 327, 20});
    auto status = child(card, {220, 14, 123, 22});
    auto leading = child(card, {16, 60, 150, 20});
    auto middle = child(card, {170, 60, 150, 20});
    fitOrderCardToRow(*card, 390);
    EXPECT_EQ(card->frame(), (sdk::Rect{8, 8, 374, 200}));
    EXPECT_EQ(filling->frame(), (sdk::Rect{0, 0, 374, 6}));
    EXPECT_EQ(inFilling->frame(), (sdk::Rect{16, 0, 342, 6}));
    EXPECT_EQ(fullText->frame(), (sdk::Rect{16, 30, 342, 20}));
    // It ended 16 points before the card's side (359 - 343), so it moves by 15 and keeps its
    // width.
    EXPECT_EQ(status->frame(), (sdk::Rect{235, 14, 123, 22}));
    EXPECT_EQ(leading->frame(), (sdk::Rect{16, 60, 150, 20}));
    // Ending at 320, it was 39 points short of the side, too far to count as trailing.
    EXPECT_EQ(middle->frame(), (sdk::Rect{170, 60, 150, 20}));
    // Laid out again at the same width, nothing moves; a narrow row changes nothing.
    fitOrderCardToRow(*card, 390);
    EXPECT_EQ(status->frame(), (sdk::Rect{235, 14, 123, 22}));
    // Two margins don't fit into 10 points (10 - 16 = -6), so the former frame stays.
    fitOrderCardToRow(*card, 10);
    EXPECT_EQ(card->frame(), (sdk::Rect{8, 8, 374, 200}));
}

TEST(ZVOrderCardLayout, TheOrderAndProductCardsKeepTheSameRoomAtBothSides) {
    auto order = std::make_shared<ZVOrderTableViewCell>();
    order->build();
    order->setFrame({0, 0, 390, ZVOrderTableViewCell::collapsedHeight});
    order->layoutIfNeeded();
    EXPECT_EQ(order->viewBackground->frame().x(), 8);
    EXPECT_EQ(order->viewBackground->frame().maxX(), 382);
    // Measured inside the card, hence from 374 and not from the row's 390.
    EXPECT_EQ(order->viewStatus->frame().maxX(), 374 - 16);
    EXPECT_EQ(order->labelDate->frame().maxX(), 374 - 16);

    auto product = std::make_shared<ZVOrderItemsProductTableViewCell>();
    product->awakeFromNib();
    product->setFrame({0, 0, 390, ZVOrderItemsProductTableViewCell::height});
    product->layoutIfNeeded();
    ASSERT_NE(product->productQuantity, nullptr);
    // The card is reached as the label's parent, so both pointers are checked before use.
    const auto card = product->productQuantity->superview();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->frame().x(), 8);
    EXPECT_EQ(card->frame().maxX(), 382);
    EXPECT_EQ(product->productQuantity->frame().maxX(), 374 - 12);
    EXPECT_EQ(product->brandTitle->frame().maxX(), 374 - 12);
}

}  // namespace
}  // namespace Zadovov::zv_order_card_layout_test
