// ZVTrackingOrderTest.cpp — the delivery stage of an order's events and the bar that draws it.
#include <gtest/gtest.h>

#include <sdk/ui/ImageData.h>

#include "features/orders/TrackingView.h"
#include "features/orders/ZVTrackingOrder.h"

namespace Zadovov::zv_tracking_order_test {
namespace {

// Tests how a list of delivery events comes down to one stage, and what TrackingView draws for a
// stage. This helper builds event lists from bare ids, so the order cases read as a table, while
// imagesOf and circlesOf flatten a view into arrays that one expectation can compare. The view
// tests build a view of 300 by 40, then either lay it out untouched or assign trackingOrder and
// call updateTracking before reading it.
std::vector<DeliveryEvent> events(std::initializer_list<const char*> ids) {
    std::vector<DeliveryEvent> list;
    for (const char* id : ids) list.push_back({id, std::string("event ") + id, std::nullopt});
    return list;
}

// The result is compared by the event's own id text, not by its stage, so ids of the same stage
// stay distinguishable: "01" and "1" both read as 1, and the earlier one has to win.
TEST(ZVTrackingOrder, TheFurthestEventWithAStageCodeGivesTheStage) {
    struct Case {
        const char* name;
        std::vector<DeliveryEvent> events;
        std::optional<std::string> expectedId;
    };
    // The ranking is not numeric: 4 loses to 0, and 1001 beats 1. A leading plus sign is accepted,
    // while a blank before or after the digit makes the id no code at all.
    const Case cases[] = {
        {"furthest wins over first", events({"7", "1", "2"}), "2"},
        {"back end order does not matter", events({"2", "0", "1"}), "2"},
        {"distribution beyond transport", events({"1", "1001", "0"}), "1001"},
        {"initial is before stock", events({"4", "0"}), "0"},
        {"initial alone", events({"4"}), "4"},
        {"plus sign", events({"+1"}), "+1"},
        {"first of equally far", events({"01", "1"}), "01"},
        {"no stage codes", events({"3", "word", " 1", "1 ", ""}), std::nullopt},
        {"no events", {}, std::nullopt},
    };
    for (const auto& c : cases) {
        ZVTrackingOrder tracking(c.events);
        auto event = tracking.trackingEvent();
        // Both ways of asking must agree, so a case without a stage fails if either of them
        // reports an event.
        EXPECT_EQ(tracking.hasTrackingEvent(), c.expectedId.has_value()) << c.name;
        // ASSERT leaves the test on a mismatch, so the dereference of expectedId below never meets
        // an empty optional.
        ASSERT_EQ(event.has_value(), c.expectedId.has_value()) << c.name;
        if (event) {
            EXPECT_EQ(event->id, *c.expectedId) << c.name;
        }
    }
}

TEST(ZVTrackingOrder, StagesByCodeAndTheirFractions) {
    EXPECT_EQ(ZVTrackingOrder::stageOf("1001"), TrackingOrderEvent::distribution);
    // A minus sign is parsed, not refused: "-0" reads as zero and gives stock, while "-1" reads as
    // a number without a stage.
    EXPECT_EQ(ZVTrackingOrder::stageOf("-0"), TrackingOrderEvent::stock);
    EXPECT_EQ(ZVTrackingOrder::stageOf("-1"), std::nullopt);
    // Twenty digits do not fit in 64 bits; the id must give no stage and not a wrapped or clamped
    // number.
    EXPECT_EQ(ZVTrackingOrder::stageOf("99999999999999999999"), std::nullopt);
    // The initial stage has no fraction, which is different from a fraction of 0; the drawing test
    // below still expects a bar width of 0 for it.
    EXPECT_EQ(trackingFraction(TrackingOrderEvent::initial), std::nullopt);
    EXPECT_EQ(trackingFraction(TrackingOrderEvent::stock), 0.25);
    EXPECT_EQ(trackingFraction(TrackingOrderEvent::transport), 0.5);
    EXPECT_EQ(trackingFraction(TrackingOrderEvent::distribution), 0.75);
    EXPECT_EQ(trackingFraction(TrackingOrderEvent::delivered), 1.0);
}

// Slots are listed by the view's members, not by the picture they hold, which matters because the
// drawn pictures of the second and third slots are swapped.
std::array<std::string, 4> imagesOf(const TrackingView& view) {
    auto name = [](const std::shared_ptr<sdk::ImageView>& image) {
        // A slot without an image gives an empty name, so it fails the comparison and is not
        // dereferenced.
        return image->image() ? image->image()->assetName : std::string();
    };
    return {name(view.storeImageView), name(view.transportImageView), name(view.distributionImageView),
            name(view.deliveredImageView)};
}

std::array<std::optional<sdk::Color>, 3> circlesOf(const TrackingView& view) {
    return {view.firstCircleView->backgroundColor(), view.secondCircleView->backgroundColor(),
            view.thirdCircleView->backgroundColor()};
}

TEST(TrackingView, BeforeAnyStageItShowsTheStartingImagesBlackCirclesAndNoBar) {
    auto view = sdk::View::make<TrackingView>(sdk::Rect{0, 0, 300, 40});
    // Only layout runs here, without updateTracking, so these are the values the view has before a
    // stage is drawn.
    view->layoutIfNeeded();
    EXPECT_EQ(imagesOf(*view), (std::array<std::string, 4>{"ic-store", "ic-transport", "ic-distribution", "ic-delivery"}));
    for (const auto& color : circlesOf(*view)) EXPECT_EQ(color, sdk::Color::black());
    EXPECT_EQ(view->trackingBar->frame().size.width, 0);
    EXPECT_EQ(view->trackingBar->backgroundColor(), sdk::Color::hex("#B3CB37"));
}

TEST(TrackingView, EveryStageImageItCanShowIsInTheBundle) {
    for (const char* stage : {"ic-store", "ic-transport", "ic-distribution", "ic-delivery"}) {
        for (const std::string& name : {std::string(stage), std::string(stage) + "-selected"}) {
            // The trace names the image in a failure message, since the expectation alone would
            // not tell which pass of the loops failed.
            SCOPED_TRACE(name);
            EXPECT_EQ(sdk::image::bundledSize(name), (sdk::Size{24, 24}));
        }
    }
}

// The circles follow one pattern: white for steps already passed, clear for the current one, grey
// for those ahead. Transport therefore gives white, clear, grey.
TEST(TrackingView, EachStageDrawsItsImagesCirclesAndBar) {
    const sdk::Color grey = sdk::Color::hex("#939196"), white = sdk::Color::whiteColor(), clear = sdk::Color::clear();
    struct Case {
        TrackingOrderEvent stage;
        std::array<std::string, 4> images;
        std::array<std::optional<sdk::Color>, 3> circles;
        // The stage's fraction of the 300 wide view: transport is 0.5 * 300 = 150.
        double barWidth;
    };
    // Once a stage is drawn the second slot carries the distribution images and the third the
    // transport images.
    const Case cases[] = {
        {TrackingOrderEvent::initial, {"ic-store", "ic-distribution", "ic-transport", "ic-delivery"}, {grey, grey, grey}, 0},
        {TrackingOrderEvent::stock,
         {"ic-store-selected", "ic-distribution", "ic-transport", "ic-delivery"}, {clear, grey, grey}, 75},
        {TrackingOrderEvent::transport,
         {"ic-store-selected", "ic-distribution-selected", "ic-transport", "ic-delivery"}, {white, clear, grey}, 150},
        {TrackingOrderEvent::distribution,
         {"ic-store-selected", "ic-distribution-selected", "ic-transport-selected", "ic-delivery"}, {white, white, clear}, 225},
        {TrackingOrderEvent::delivered,
         {"ic-store-selected", "ic-distribution-selected", "ic-transport-selected", "ic-delivery-selected"},
         {white, white, white}, 300},
    };
    for (const auto& c : cases) {
        // A new view for each stage keeps the images and the bar mask of the previous case out of
        // this one.
        auto view = sdk::View::make<TrackingView>(sdk::Rect{0, 0, 300, 40});
        view->trackingOrder = c.stage;
        view->updateTracking();
        EXPECT_EQ(imagesOf(*view), c.images) << static_cast<int>(c.stage);
        EXPECT_EQ(circlesOf(*view), c.circles) << static_cast<int>(c.stage);
        EXPECT_DOUBLE_EQ(view->trackingBar->frame().size.width, c.barWidth) << static_cast<int>(c.stage);
        // The bar's end is rounded until the delivery fills it.
        EXPECT_EQ(view->trackingBar->layer()->mask() != nullptr, c.stage != TrackingOrderEvent::delivered)
            << static_cast<int>(c.stage);
    }
}

// An absent stage is not a reset: after transport, the images and the bar of 150 must survive an
// update with no stage.
TEST(TrackingView, NoStageLeavesTheDrawingAsItIs) {
    auto view = sdk::View::make<TrackingView>(sdk::Rect{0, 0, 300, 40});
    view->trackingOrder = TrackingOrderEvent::transport;
    view->updateTracking();
    auto images = imagesOf(*view);
    view->trackingOrder = std::nullopt;
    view->updateTracking();
    EXPECT_EQ(imagesOf(*view), images);
    EXPECT_DOUBLE_EQ(view->trackingBar->frame().size.width, 150);
}

// The numbers fit four steps of 60 with three gaps of 20 between them: the last step starts at 3 *
// 60 + 3 * 20 = 240, and 240 + 60 fills the 300.
TEST(TrackingView, StepsAndSeparatorsShareTheWidth) {
    auto view = sdk::View::make<TrackingView>(sdk::Rect{0, 0, 300, 40});
    view->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(view->storeContainerView->frame().size.width, 60);
    EXPECT_DOUBLE_EQ(view->firstSeparatorView->frame().origin.x, 60);
    EXPECT_DOUBLE_EQ(view->deliveredContainerView->frame().origin.x, 240);
    EXPECT_DOUBLE_EQ(view->storeImageView->frame().size.width, 40);
    EXPECT_DOUBLE_EQ(view->firstCircleView->frame().origin.x, 7);
}

}  // namespace
}  // namespace Zadovov::zv_tracking_order_test
