// ZVOrderDetailTrackingCellTest.cpp — the tracking row fills its state, bar and date from the order.
#include <gtest/gtest.h>

#include <initializer_list>

#include "features/orders/ZVOrderDetailTrackingCell.h"

namespace Zadovov::zv_order_detail_tracking_cell_test {
namespace {

// Builds orders that hold only delivery events and an estimated date, loads them into the tracking
// cell, and checks the labels, bar, frames and button callback that follow. Each test starts from
// an order made here, which cellFor wraps in a view model and loads, so the content is in place
// before anything is read. The layout tests must also set a frame and force a layout before they
// read positions. Every case builds its own cell, so no state passes between tests.
Order orderWith(std::optional<std::vector<DeliveryEvent>> events, std::optional<std::string> estimated) {
    Order order;
    order.deliveryInformation.events = std::move(events);
    order.deliveryInformation.estimatedDelivery = std::move(estimated);
    return order;
}

// The order is taken by value and moved into the view model, so a test's own copy is unaffected by
// what the cell does. The cell comes back loaded but with no frame set.
std::shared_ptr<ZVOrderDetailTrackingCell> cellFor(Order order) {
    auto cell = sdk::View::make<ZVOrderDetailTrackingCell>();
    cell->load(std::make_shared<ZVOrderDetailTrackingCellViewModel>(std::move(order)));
    return cell;
}

TEST(ZVOrderDetailTrackingCell, ShowsTheFurthestEventAndTheEstimatedDate) {
    // Code 7 is the largest number yet loses to code 2, so "furthest" is not the numeric maximum
    // of the codes. Choosing by number would show "Recibido".
    auto cell = cellFor(orderWith(std::vector<DeliveryEvent>{{"7", "Recibido", {}}, {"1", "En camino", {}}, {"2", "Entregado", {}}},
                                  "2024-03-05T12:00:00Z"));
    EXPECT_EQ(cell->stateLabel->text(), "Entregado");
    EXPECT_EQ(cell->trackingView->trackingOrder, TrackingOrderEvent::delivered);
    EXPECT_EQ(cell->trackingView->barFraction(), 1.0);
    // Day and month swap places: 2024-03-05 is 5 March and reads 05/03/2024.
    EXPECT_EQ(cell->dateLabel->text(), "05/03/2024");
}

TEST(ZVOrderDetailTrackingCell, DatesThatDoNotReadEmptyTheLabel) {
    struct Case {
        const char* estimated;
        const char* expected;
    };
    // The date reads the same with a "T" and a zone or with a space and no zone; a word that is no
    // date gives empty text instead of the raw input.
    const Case cases[] = {{"2024-03-05T12:00:00Z", "05/03/2024"}, {"2024-03-05 08:30:00", "05/03/2024"}, {"pronto", ""}};
    for (const auto& c : cases) {
        auto cell = cellFor(orderWith(std::vector<DeliveryEvent>{{"1", "En camino", {}}}, c.estimated));
        EXPECT_EQ(cell->dateLabel->text(), c.expected) << c.estimated;
    }
}

TEST(ZVOrderDetailTrackingCell, WithoutEstimatedDeliveryTheRowStaysUntouched) {
    // An event is present here, yet the state stays empty too: a missing date holds back the whole
    // row, unlike an unreadable one, which empties only the date.
    auto cell = cellFor(orderWith(std::vector<DeliveryEvent>{{"1", "En camino", {}}}, std::nullopt));
    EXPECT_EQ(cell->stateLabel->text(), "");
    EXPECT_EQ(cell->trackingView->trackingOrder, TrackingOrderEvent::initial);
    // nullopt means the bar was never given a fraction, which differs from a bar set to 0.
    EXPECT_EQ(cell->trackingView->barFraction(), std::nullopt);
}

TEST(ZVOrderDetailTrackingCell, TheCardStretchesWithTheRow) {
    auto cell = cellFor(orderWith(std::vector<DeliveryEvent>{{"1", "En camino", {}}}, "2024-03-05T12:00:00Z"));
    // One cell is narrowed and then widened, so a frame left over from an earlier width fails the
    // checks.
    for (const double width : {390.0, 320.0, 430.0}) {
        SCOPED_TRACE(width);
        cell->setFrame(sdk::Rect(0, 0, width, ZVOrderDetailTrackingCell::height));
        cell->layoutIfNeeded();
        EXPECT_DOUBLE_EQ(cell->containerView->frame().x(), 8);
        // The card keeps 8 points on each side: a 390 row gives a 374 card.
        EXPECT_DOUBLE_EQ(cell->containerView->frame().width(), width - 16);
        for (const auto& view : std::initializer_list<std::shared_ptr<sdk::View>>{cell->titleLabel, cell->stateLabel, cell->trackingView,
                                                                                  cell->tracingOrderButton}) {
            EXPECT_DOUBLE_EQ(view->frame().x(), 16);
            // Subview frames are in the card's coordinates, so the right edge is the card's width
            // less 16: 390 - 16 - 16 = 358.
            EXPECT_DOUBLE_EQ(view->frame().maxX(), width - 16 - 16);
        }
        // Only the right edge is checked, because the date shares its line with a title on its
        // left.
        EXPECT_DOUBLE_EQ(cell->dateLabel->frame().maxX(), width - 16 - 16);
    }
}

TEST(ZVOrderDetailTrackingCell, TheDateLineAndTheButtonStandApartInsideTheCard) {
    auto cell = cellFor(orderWith(std::vector<DeliveryEvent>{{"1", "En camino", {}}}, "2024-03-05T12:00:00Z"));
    for (const double width : {390.0, 320.0, 430.0}) {
        SCOPED_TRACE(width);
        cell->setFrame(sdk::Rect(0, 0, width, ZVOrderDetailTrackingCell::height));
        cell->layoutIfNeeded();
        const auto title = cell->dateTitleLabel->frame(), date = cell->dateLabel->frame();
        const auto button = cell->tracingOrderButton->frame(), card = cell->containerView->frame();
        // The date's title ends before the date begins, on the same line.
        EXPECT_LT(title.maxX(), date.x());
        EXPECT_DOUBLE_EQ(title.y(), date.y());
        EXPECT_EQ(cell->dateLabel->textAlignment, sdk::TextAlignment::right);
        // The button is a full finger's height, below the date line and inside the card.
        EXPECT_DOUBLE_EQ(button.height(), ZVOrderDetailTrackingCell::buttonHeight);
        EXPECT_GE(button.y(), date.maxY() + 8);
        // The button's frame is relative to the card, so it is compared with the card's height;
        // the card's own maxY, in the row's coordinates, is compared with the row's height on the
        // next line.
        EXPECT_LE(button.maxY(), card.height() - 8);
        EXPECT_LE(card.maxY(), ZVOrderDetailTrackingCell::height);
        EXPECT_EQ(cell->containerView->backgroundColor(), sdk::Color::whiteColor());
    }
}

TEST(ZVOrderDetailTrackingCell, TheTracingButtonHandsOverTheOrder) {
    Order order = orderWith(std::vector<DeliveryEvent>{{"0", "En bodega", {}}}, "2024-03-05");
    order.orderNumber = "12345";
    auto cell = cellFor(order);
    std::optional<Order> handed;
    int calls = 0;
    // The handler captures locals by reference, which holds because the action is sent and checked
    // while they are still in scope.
    cell->viewModel->didTouchTracingOrder = [&](const std::optional<Order>& o) {
        handed = o;
        ++calls;
    };
    cell->tracingOrderButton->sendActions(sdk::ControlEvent::touchUpInside);
    EXPECT_EQ(calls, 1);
    // Stops the test here if no order arrived, since the next line dereferences the optional.
    ASSERT_TRUE(handed);
    EXPECT_EQ(handed->orderNumber, "12345");
    EXPECT_FALSE(cell->tracingOrderButton->currentTitle().empty());
}

}  // namespace
}  // namespace Zadovov::zv_order_detail_tracking_cell_test
