// ZVOrderTracingTest.cpp — the tracing screen's rows and header, and the delivery document's download
// over a local server into the documents folder.
#include <mutex>

#include <gtest/gtest.h>

#include <sdk/foundation/FileManager.h>
#include <sdk/testing/LocalServer.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Alerts.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Navigation.h>

#include "features/orders/ZVOrderTracingViewController.h"
#include "platform/shell/ZVPersistencyCoordinator.h"
#include "platform/uikit/Localization.h"

namespace Zadovov::zv_order_tracing_test {
namespace {

using sdk::test::CannedResponse;

// A missing event list and an empty one are different inputs, which is why the parameter is
// optional. The id and the order number differ, so a check that finds 700123 shows that the number
// was used and not the id. Delivery fields other than the events keep their defaults until a test
// sets them.
Order tracedOrder(std::optional<std::vector<DeliveryEvent>> events) {
    Order order;
    order.id = "9";
    order.orderNumber = "700123";
    order.deliveryInformation.events = std::move(events);
    return order;
}

// The saved country outlives the test that set it, since nothing here restores it. A test whose
// result depends on the country has to save its own before it builds the model.
void setCountry(const char* country) { ZVPersistencyCoordinator::save(sdk::PropertyValue(country), ZVPersistencyKey::country); }

TEST(ZVOrderTracingViewModel, RowsAreTheEventsNewestFirstUnderTheTitle) {
    // Four events go in oldest first and come out reversed under the title: row i shows event 4 -
    // i, so row 1 is event "2" and row 4 is event "0". Of these ids just "2" gets the delivered
    // cell; "1001" gets the ordinary one.
    auto model = ZVOrderTracingViewModel::make(tracedOrder(std::vector<DeliveryEvent>{
        {"0", "En bodega", "2024-03-01T10:00:00Z"}, {"1", "En camino", {}}, {"1001", "En reparto", {}}, {"2", "Entregado", {}}}));
    int loads = 0;
    model->didLoad = [&] { ++loads; };
    model->loadCells();
    // The callback reports the finished list, so one load of five rows calls it once.
    EXPECT_EQ(loads, 1);
    ASSERT_EQ(model->listCell.size(), 5u);
    const std::vector<std::string> identifiers{"ZVOrderTracingTitleCell", "ZVOrderTracingDeliveredCell", "ZVOrderTracingCell",
                                               "ZVOrderTracingCell", "ZVOrderTracingCell"};
    for (std::size_t i = 0; i < identifiers.size(); ++i) EXPECT_EQ(model->cellIdentifier(i), identifiers[i]) << i;
    // The list holds base-class view models, so the cast also checks the row's type. The assertion
    // after it stops the test before a null pointer is read.
    auto last = std::dynamic_pointer_cast<ZVOrderTracingCellViewModel>(model->listCell[4].viewModel);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->name, "En bodega");
    EXPECT_EQ(last->dateString, "2024-03-01T10:00:00Z");
    auto title = std::dynamic_pointer_cast<ZVOrderTracingTitleCellViewModel>(model->listCell[0].viewModel);
    ASSERT_TRUE(title);
    // The title has its gradient here because a delivered event is in the list; the list without
    // one, in the next test, gives false.
    EXPECT_TRUE(title->gradient());
}

TEST(ZVOrderTracingViewModel, EventListsThatGiveFewRows) {
    // With no event list there is not even a title row, and didLoad stays silent. An empty list is
    // a loaded one: it gives the title row and calls didLoad.
    auto noEvents = ZVOrderTracingViewModel::make(tracedOrder(std::nullopt));
    bool loaded = false;
    noEvents->didLoad = [&] { loaded = true; };
    noEvents->loadCells();
    EXPECT_TRUE(noEvents->listCell.empty());
    EXPECT_FALSE(loaded);

    auto empty = ZVOrderTracingViewModel::make(tracedOrder(std::vector<DeliveryEvent>{}));
    // The flag is shared with the model above. It is still false at this point, as the check
    // before it requires, so a true afterwards comes from this load.
    empty->didLoad = [&] { loaded = true; };
    empty->loadCells();
    EXPECT_EQ(empty->listCell.size(), 1u);
    EXPECT_TRUE(loaded);

    // Event ids are compared as text: "02" would equal 2 as a number, yet it gets the ordinary
    // cell and a title without gradient. didLoad is left unset here, so loadCells must also work
    // without a callback.
    auto notDelivered = ZVOrderTracingViewModel::make(tracedOrder(std::vector<DeliveryEvent>{{"02", "Casi", {}}}));
    notDelivered->loadCells();
    ASSERT_EQ(notDelivered->listCell.size(), 2u);
    EXPECT_EQ(notDelivered->cellIdentifier(1), "ZVOrderTracingCell");
    EXPECT_FALSE(std::dynamic_pointer_cast<ZVOrderTracingTitleCellViewModel>(notDelivered->listCell[0].viewModel)->gradient());
}

TEST(ZVOrderTracingViewModel, HeaderTexts) {
    // A time without an offset is shown as written. One with an offset is shifted to UTC first:
    // 22:30 at -03:00 is 01:30 on the following day, so the date moves from the 5th to the 6th as
    // well. A text that is no date gives an empty string, without the "Fecha:" and "Hora:" labels.
    ZVOrderTracingCellViewModel row("x", "2024-03-05T14:30:00");
    EXPECT_EQ(row.dateText(), "Fecha:05/03/2024 Hora:14:30");
    EXPECT_EQ(ZVOrderTracingCellViewModel("x", "2024-03-05T22:30:00-03:00").dateText(), "Fecha:06/03/2024 Hora:01:30");
    EXPECT_EQ(ZVOrderTracingCellViewModel("x", "ayer").dateText(), "");

    struct Case {
        std::optional<double> tracking;
        const char* expected;
    };
    // The tracking number is a double shown as a whole number. The fraction is cut, not rounded,
    // so 12.7 gives 12 and not 13, and nine digits must appear in full, without an exponent. A
    // missing number reads as "0".
    for (const Case& c : {Case{123456789.0, "123456789"}, Case{12.7, "12"}, Case{std::nullopt, "0"}}) {
        Order order = tracedOrder(std::nullopt);
        order.deliveryInformation.trackingNumber = c.tracking;
        EXPECT_EQ(ZVOrderTracingViewModel::make(order)->guideNumber(), c.expected);
    }
    // The placeholders for missing values differ by field: a count shows "0", the transporter a
    // dash and the date nothing.
    auto bare = ZVOrderTracingViewModel::make(tracedOrder(std::nullopt));
    EXPECT_EQ(bare->bulkNumber(), "0");
    EXPECT_EQ(bare->transporter(), "-");
    EXPECT_EQ(bare->arrivalDate(), "");
    Order order = tracedOrder(std::nullopt);
    order.deliveryInformation.estimatedDelivery = "2024-03-05T12:00:00Z";
    order.deliveryInformation.boxesNumber = 3;
    EXPECT_EQ(ZVOrderTracingViewModel::make(order)->arrivalDate(), "05/03/2024");
    EXPECT_EQ(ZVOrderTracingViewModel::make(order)->bulkNumber(), "3");
}

TEST(ZVOrderTracingViewModel, TheDownloadIsOfferedInPeruAndColombiaWithALink) {
    struct Case {
        const char* country;
        std::optional<std::string> link;
        bool expected;
    };
    const Case cases[] = {{"PERU", "https://docs.test/a.tif", true}, {"COLOMBIA", "https://docs.test/a.tif", true},
                          {"PERU", std::string(), false},            {"PERU", std::nullopt, false},
                          {"CHILE", "https://docs.test/a.tif", false}, {"MEXICO", "https://docs.test/a.tif", false},
                          {"ARGENTINA", "https://docs.test/a.tif", false}};
    // Country and link must both fit: an empty link counts as none, and a good link does not help
    // outside the two countries. The country is saved before the model is made, and each case
    // makes a new model, so no earlier country can linger in it.
    for (const auto& c : cases) {
        setCountry(c.country);
        Order order = tracedOrder(std::nullopt);
        order.deliveryInformation.download = c.link;
        EXPECT_EQ(ZVOrderTracingViewModel::make(order)->canDownload(), c.expected) << c.country;
    }
}

TEST(ZVOrderTracingViewModel, TheDocumentIsOneFileNamedAfterTheOrderInTheDocumentsFolder) {
    Order order = tracedOrder(std::nullopt);
    EXPECT_EQ(ZVOrderTracingViewModel::make(order)->downloadDestination(), sdk::FileManager::documentsDirectory() + "/700123.tif)");
    // Each slash in the order number turns into an underscore while the dots stay, so
    // "../../etc/x" becomes ".._.._etc_x". That is a single file name, and the path cannot climb
    // out of the documents folder.
    order.orderNumber = "../../etc/x";
    EXPECT_EQ(ZVOrderTracingViewModel::make(order)->downloadDestination(),
              sdk::FileManager::documentsDirectory() + "/.._.._etc_x.tif)");
}

// Counters, unlike flags, also show a callback that ran twice. done() turns true at the first
// callback of either kind.
struct DownloadOutcome {
    int successes = 0, failures = 0;
    bool done() const { return successes + failures > 0; }
};

// The callbacks write to a local through references, so the function waits for one of them before
// it returns. The drain afterwards lets a second callback already on the main queue run and be
// counted. The wait uses EXPECT because gtest's ASSERT macros need a function that returns void.
DownloadOutcome runDownload(const std::shared_ptr<ZVOrderTracingViewModel>& model) {
    DownloadOutcome outcome;
    model->download([&] { ++outcome.successes; }, [&] { ++outcome.failures; });
    EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return outcome.done(); }));
    sdk::test::drainMainQueue();
    return outcome;
}

TEST(ZVOrderTracingViewModel, DownloadingTwiceLeavesTheNewerFile) {
    sdk::test::LocalServer server;
    ASSERT_TRUE(server.isRunning());
    // The server's thread reads the body the test changes between the two downloads.
    std::mutex bodyMutex;
    std::string body = "first";
    server.route("GET", "/guia/700123", [&](const sdk::test::RecordedRequest&) {
        std::lock_guard lock(bodyMutex);
        return CannedResponse::text(body);
    });
    Order order = tracedOrder(std::nullopt);
    order.deliveryInformation.download = server.url("/guia/700123");
    auto model = ZVOrderTracingViewModel::make(order);
    // A file left by an earlier run could hide a download that wrote nothing, so the test starts
    // without one.
    sdk::FileManager::removeItem(model->downloadDestination());

    auto first = runDownload(model);
    EXPECT_EQ(first.successes, 1);
    EXPECT_EQ(first.failures, 0);
    {
        // The block releases the lock before the next download starts. Held any longer, it would
        // keep the server's handler waiting for the mutex, and the download could not finish.
        std::lock_guard lock(bodyMutex);
        body = "second";
    }
    auto second = runDownload(model);
    EXPECT_EQ(second.successes, 1);
    // The comparison covers the whole file, so both a kept "first" and an appended "firstsecond"
    // would fail.
    EXPECT_EQ(sdk::FileManager::stringContents(model->downloadDestination()), "second");
    ASSERT_TRUE(server.lastRequest());
    // The document's link is fetched without the Authorization header, so no such credential goes
    // to the host the link names.
    EXPECT_FALSE(server.lastRequest()->hasHeader("Authorization"));
}

TEST(ZVOrderTracingViewModel, AFailedDownloadEndsInTheFailure) {
    sdk::test::LocalServer server;
    ASSERT_TRUE(server.isRunning());
    server.route("GET", "/missing", CannedResponse::empty(404));
    server.route("GET", "/broken", CannedResponse::text("oops", 500));
    std::string closedURL;
    {
        // The address is taken while this server exists. The server is gone at the end of the
        // block, which leaves a link that nobody answers: a connection failure, not an HTTP
        // status.
        sdk::test::LocalServer closed;
        closedURL = closed.url("/gone");
    }
    // The links fail at different stages: two by HTTP status, one by connection, and three because
    // there is no usable address. The 500 answer has a body, "oops", which must not end up as the
    // document.
    const std::optional<std::string> links[] = {server.url("/missing"), server.url("/broken"), closedURL, std::string(),
                                                std::nullopt, std::string("not a link")};
    for (const auto& link : links) {
        Order order = tracedOrder(std::nullopt);
        // The fixed number gives the six cases one destination, so the file is removed before each
        // download. A file found afterwards was therefore written by that case.
        order.orderNumber = "failing";
        order.deliveryInformation.download = link;
        auto model = ZVOrderTracingViewModel::make(order);
        sdk::FileManager::removeItem(model->downloadDestination());
        auto outcome = runDownload(model);
        EXPECT_EQ(outcome.failures, 1) << link.value_or("(none)");
        EXPECT_EQ(outcome.successes, 0) << link.value_or("(none)");
        EXPECT_FALSE(sdk::FileManager::fileExists(model->downloadDestination())) << link.value_or("(none)");
    }
}

// The scenes are registered before the storyboard is asked for one, and the model is set before
// view() builds the view that shows it. viewDidAppear is left to the caller; the tests here that
// read rows call it first.
std::shared_ptr<ZVOrderTracingViewController> screenFor(Order order) {
    registerOrderTracingScenes();
    auto screen = sdk::Storyboard("OrderDetail").instantiateViewController<ZVOrderTracingViewController>("ZVOrderTracingViewController");
    screen->baseViewModel = ZVOrderTracingViewModel::make(std::move(order));
    screen->view();
    return screen;
}

TEST(ZVOrderTracingViewController, TheHeaderAndTheRowsShowTheOrder) {
    setCountry("PERU");
    Order order = tracedOrder(std::vector<DeliveryEvent>{{"1", "En camino", "2024-03-05T14:30:00"}, {"2", "Entregado", {}}});
    order.deliveryInformation.trackingNumber = 4455.0;
    order.deliveryInformation.shippingProvider = "Rápido";
    order.deliveryInformation.shippingAddress = "Av. Siempre Viva 742";
    order.deliveryInformation.download = "https://docs.test/guia.tif";
    auto screen = screenFor(order);
    EXPECT_EQ(screen->guideNumberLabel->text(), "4455");
    EXPECT_EQ(screen->transporterLabel->text(), "Rápido");
    EXPECT_EQ(screen->addressLabel->text(), "Av. Siempre Viva 742");
    // The label puts other text around the number, so the check looks for "#700123" inside it.
    EXPECT_NE(screen->orderNumberLabel->text().find("#700123"), std::string::npos);
    EXPECT_FALSE(screen->downloadButton->isHidden());
    screen->viewDidAppear(false);
    // Two events and the title make three rows. Row 1 is the delivered event although it came
    // second in the input, and row 2 is the older one.
    ASSERT_EQ(screen->tableView()->numberOfRows(0), 3);
    auto delivered = std::dynamic_pointer_cast<ZVOrderTracingDeliveredCell>(screen->tableView()->cellForRow({0, 1}));
    ASSERT_TRUE(delivered) << sdk::describe(screen->view());
    EXPECT_EQ(delivered->titleLabel->text(), "Entregado");
    auto event = std::dynamic_pointer_cast<ZVOrderTracingCell>(screen->tableView()->cellForRow({0, 2}));
    ASSERT_TRUE(event);
    EXPECT_EQ(event->dateLabel->text(), "Fecha:05/03/2024 Hora:14:30");
    auto title = std::dynamic_pointer_cast<ZVOrderTracingTitleCell>(screen->tableView()->cellForRow({0, 0}));
    ASSERT_TRUE(title);
    EXPECT_TRUE(gradient(*title->gradientView));
}

// Each event row carries a dot level with its name; the line joins the dots from the newest
// event to the oldest and reaches neither above the first nor below the last.
TEST(ZVOrderTracingViewController, TheEventsStandOnATimelineOfDots) {
    setCountry("CHILE");
    auto screen = screenFor(tracedOrder(std::vector<DeliveryEvent>{
        {"0", "En bodega", "2024-03-03T10:00:00"}, {"1", "En camino", "2024-03-04T09:30:00"}, {"2", "Entregado", {}}}));
    screen->viewDidAppear(false);
    ASSERT_EQ(screen->tableView()->numberOfRows(0), 4);
    std::vector<std::shared_ptr<ZVOrderTracingCell>> rows;
    for (int row = 1; row < 4; ++row) {
        // Row 1 is the delivered event, and the cast holds for it too: the delivered cell has to
        // stay a kind of ZVOrderTracingCell, with the same dot and line.
        auto cell = std::dynamic_pointer_cast<ZVOrderTracingCell>(screen->tableView()->cellForRow({0, row}));
        ASSERT_TRUE(cell) << row;
        // Frames are read right after this, so the pending layout has to run first.
        cell->layoutIfNeeded();
        rows.push_back(cell);
    }
    for (const auto& cell : rows) {
        const auto dot = cell->markerView->frame();
        EXPECT_DOUBLE_EQ(dot.width(), ZVOrderTracingCell::markerSide);
        EXPECT_DOUBLE_EQ(dot.midY(), cell->titleLabel->frame().midY());
        EXPECT_LT(dot.maxX(), cell->titleLabel->frame().x());  // in the leading column
        EXPECT_DOUBLE_EQ(cell->lineView->frame().midX(), dot.midX());
        EXPECT_TRUE(cell->markerView->superview());
        EXPECT_DOUBLE_EQ(cell->separatorInset.left, cell->titleLabel->frame().x());
    }
    // One row's height serves for the three, as event rows are equally tall. The frames are in
    // each cell's own coordinates, so a line from 0 to this height touches both edges and meets
    // the lines of its neighbours without a gap.
    const double height = rows[0]->bounds().height();
    // The newest: from its dot down. The middle: the whole row. The oldest: down to its dot.
    EXPECT_DOUBLE_EQ(rows[0]->lineView->frame().y(), rows[0]->markerView->frame().midY());
    EXPECT_DOUBLE_EQ(rows[0]->lineView->frame().maxY(), height);
    EXPECT_DOUBLE_EQ(rows[1]->lineView->frame().y(), 0);
    EXPECT_DOUBLE_EQ(rows[1]->lineView->frame().maxY(), height);
    EXPECT_DOUBLE_EQ(rows[2]->lineView->frame().y(), 0);
    EXPECT_DOUBLE_EQ(rows[2]->lineView->frame().maxY(), rows[2]->markerView->frame().midY());
    // The delivered event's dot is green like its name; the others are grey.
    EXPECT_EQ(rows[0]->markerView->backgroundColor(), sdk::Color::hex("#66b331"));
    EXPECT_EQ(rows[1]->markerView->backgroundColor(), sdk::Color::hex("#939196"));
}

// A lone event is both the newest and the oldest. By the rules for those rows its line would start
// and end at the dot's middle, so it has no length and is hidden.
TEST(ZVOrderTracingViewController, ALoneEventHasItsDotWithoutALine) {
    setCountry("CHILE");
    auto screen = screenFor(tracedOrder(std::vector<DeliveryEvent>{{"0", "En bodega", "2024-03-03T10:00:00"}}));
    screen->viewDidAppear(false);
    auto cell = std::dynamic_pointer_cast<ZVOrderTracingCell>(screen->tableView()->cellForRow({0, 1}));
    ASSERT_TRUE(cell);
    cell->layoutIfNeeded();
    EXPECT_FALSE(cell->markerView->isHidden());
    EXPECT_TRUE(cell->lineView->isHidden());
}

// The header and the table scroll together: the table is as tall as its rows, never scrolls by
// itself, and the screen's scroll view reaches its last row.
TEST(ZVOrderTracingViewController, TheHeaderAndAllTheRowsScrollTogetherToTheLastEvent) {
    setCountry("CHILE");
    // Ten events already make the content taller than the screen; twenty show that the table's
    // height follows the count and is not fixed.
    for (const int count : {10, 20}) {
        SCOPED_TRACE(count);
        std::vector<DeliveryEvent> events;
        for (int i = 0; i < count; ++i)
            events.push_back({std::to_string(i), "Evento " + std::to_string(i), "2024-03-05T14:30:00"});
        auto screen = screenFor(tracedOrder(events));
        auto navigation = std::make_shared<sdk::NavigationController>(screen);
        // The navigation controller is laid out first so that the screen has its size. The rows
        // are asked for after viewDidAppear, and a second layout brings the frames up to date with
        // them.
        navigation->view()->layoutIfNeeded();
        screen->viewDidAppear(false);
        auto root = screen->view();
        root->layoutIfNeeded();
        auto table = screen->tableView();
        auto scroll = screen->scrollView;
        ASSERT_TRUE(scroll);
        EXPECT_FALSE(table->isScrollEnabled);
        EXPECT_EQ(table->superview(), screen->content);
        EXPECT_EQ(screen->orderDetailContainer->superview(), screen->content);
        EXPECT_EQ(scroll->frame(), root->bounds());
        // The table stands under the header card and is as tall as its rows.
        EXPECT_GT(table->frame().y(), screen->orderDetailContainer->frame().maxY());
        // The title row is as tall as an event row, hence the added one: ten events give 11 * 70 =
        // 770 and twenty give 21 * 70 = 1470.
        EXPECT_DOUBLE_EQ(table->frame().height(), (count + 1) * 70.0);
        EXPECT_GE(scroll->contentSize().height, table->frame().maxY());
        EXPECT_GT(scroll->contentSize().height, root->bounds().height());

        // A drag to the end of the content brings the oldest event into view, above the home bar.
        const double end = scroll->contentSize().height + scroll->adjustedContentInset().bottom - scroll->bounds().height();
        // The end is the largest offset at rest: content height plus bottom inset minus visible
        // height. With 1000, 34 and 800 it would be 234. An offset that stays exactly there shows
        // that the drag was neither cut short nor sprung back.
        scroll->simulateDrag({0, end});
        EXPECT_DOUBLE_EQ(scroll->contentOffset().y, end);
        // The title takes row 0, so the last event's row equals the count. It shows "Evento 0",
        // the first one put in and so the oldest.
        const sdk::IndexPath last{0, count};
        auto cell = std::dynamic_pointer_cast<ZVOrderTracingCell>(table->cellForRow(last));
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->titleLabel->text(), "Evento 0");
        // The row's rectangle is converted from the table's coordinates to the root view's, which
        // takes the scroll offset into account. It must then lie whole between the top and bottom
        // insets.
        const auto onScreen = table->convert(table->rectForRow(last), root);
        EXPECT_GE(onScreen.y(), root->safeAreaInsets().top);
        EXPECT_LE(onScreen.maxY(), root->bounds().height() - root->safeAreaInsets().bottom);
    }
}

TEST(ZVOrderTracingViewController, AFailedDownloadShowsTheErrorAndTheScreenStaysUsable) {
    setCountry("PERU");
    sdk::test::LocalServer server;
    ASSERT_TRUE(server.isRunning());
    server.route("GET", "/guia", CannedResponse::empty(403));
    Order order = tracedOrder(std::vector<DeliveryEvent>{});
    order.deliveryInformation.download = server.url("/guia");
    auto screen = screenFor(order);
    screen->downloadButton->sendActions(sdk::ControlEvent::touchUpInside);
    // No main queue turn has run since the tap, so the loading view has to be added within the
    // button's action itself. Having a superview is what counts as being shown.
    EXPECT_TRUE(screen->loadingView()->superview());
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return screen->presentedViewController() != nullptr; }));
    auto alert = std::dynamic_pointer_cast<sdk::AlertController>(screen->presentedViewController());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message, localized("order_download_error"));
    // The loading view must already be gone when the alert is up, and the button enabled, so that
    // the user can close the alert and try the download again.
    EXPECT_FALSE(screen->loadingView()->superview());
    EXPECT_TRUE(screen->downloadButton->isEnabled());
}

}  // namespace
}  // namespace Zadovov::zv_order_tracing_test
