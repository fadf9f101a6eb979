// NotificationsInboxTest.cpp — the inbox's pages of 20 appended as the last row shows, a failed
// load's empty view (no alert, no retry), the rows' dates and pictures, what a tapped
// notification opens, and the read-marking that only leaving the inbox sends.
#include <gtest/gtest.h>

#include <sdk/media/ScreenRenderer.h>
#include <sdk/ui/Alerts.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Storyboard.h>
#include <sdk/ui/Window.h>
#include <VizDS/VizDS.h>

#include "IntegrationsTestSupport.h"
#include "features/integrations/inbox/ZVNotificationsHistoryViewController.h"
#include "platform/uikit/PagedContainer.h"
#include "platform/uikit/testing/PagedShadowProbe.h"
#include "platform/uikit/ViewExtensions.h"

namespace Zadovov::notifications_inbox_test {
namespace {

using namespace ZadovovTest;

// Answers each page from its queue of outcomes, at once.
class FakeNotificationsClient final : public GraphQLNotificationsClientProtocol {
public:
    void fetchNotifications(const ZVNotificationRequestFilter& filter,
                            std::function<void(Result<ZVNotificationsPage>)> completion) override {
        requests.push_back(filter);
        if (failNext) {
            failNext = false;
            return completion(Result<ZVNotificationsPage>::error(failure));
        }
        const auto page = filter.integer("page").value_or(1);
        std::vector<ZVNotification> list;
        const int start = static_cast<int>((page - 1) * 20);
        for (int i = start; i < std::min(total, start + 20); ++i) list.push_back(notification("Aviso " + std::to_string(i), "news"));
        completion(Result<ZVNotificationsPage>::success({2, list}));
    }
    void readNotifications(const std::string& userId) override { reads.push_back(userId); }
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }

    static ZVNotification notification(std::string body, std::string type, nlohmann::json value = nullptr) {
        ZVNotification n;
        n.body = std::move(body);
        n.type = notificationType::fromText(type);
        n.data = {{"type", type}};
        if (!value.is_null()) n.data["value"] = value;
        return n;
    }

    int total = 45;
    bool failNext = false;
    std::string failure = "sin conexión";
    std::vector<ZVNotificationRequestFilter> requests;
    std::vector<std::string> reads;
};


struct InboxFixture {
    std::shared_ptr<FakeNotificationsClient> client = std::make_shared<FakeNotificationsClient>();
    std::shared_ptr<ZVNotificationsHistoryViewModel> model =
        std::make_shared<ZVNotificationsHistoryViewModel>(client, consultant(1234));
};

// The inbox pushed on a navigation in a shown window, with its first page loaded.
struct ShownInbox {
    std::shared_ptr<sdk::Window> window;
    std::shared_ptr<sdk::NavigationController> navigation;
    std::shared_ptr<ZVNotificationsHistoryViewController> screen;
};

// No footer, or the empty one a finished paging leaves: nothing under the last row.
bool noFooter(const sdk::TableView& table) {
    const auto footer = table.tableFooterView();
    return !footer || (footer->frame().height() == 0 && !std::dynamic_pointer_cast<sdk::ActivityIndicatorView>(footer));
}

ShownInbox showInbox(const std::shared_ptr<ZVNotificationsHistoryViewModel>& model) {
    auto window = std::make_shared<sdk::Window>();
    auto navigation = std::make_shared<sdk::NavigationController>(std::make_shared<sdk::ViewController>());
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    auto screen = std::make_shared<ZVNotificationsHistoryViewController>(model);
    navigation->pushViewController(screen, false);
    sdk::test::drainMainQueue();
    return {window, navigation, screen};
}

TEST(ZVNotificationsHistoryViewModel, LaterPagesAreAppendedUntilAShortPageFinishes) {
    InboxFixture f;
    f.model->loadNotifications();
    ASSERT_EQ(f.model->notifications().size(), 20u);
    EXPECT_EQ(f.client->requests[0].text("userCode"), std::optional<std::string>("1234"));
    EXPECT_EQ(f.client->requests[0].integer("pageSize"), std::optional<std::int64_t>(20));
    f.model->loadNotifications();  // a held page is not loaded again
    EXPECT_EQ(f.client->requests.size(), 1u);
    f.model->loadNextPage();
    f.model->loadNextPage();
    EXPECT_EQ(f.model->notifications().size(), 45u);
    EXPECT_EQ(f.model->notifications()[44].body, "Aviso 44");
    EXPECT_FALSE(f.model->canLoadNextPage());
    f.model->loadNextPage();
    EXPECT_EQ(f.client->requests.size(), 3u);
    EXPECT_EQ(f.client->requests[2].integer("page"), std::optional<std::int64_t>(3));
}

// A later page that fails brings nothing: the list held stays, the pages are finished and no
// further page is asked for.
TEST(ZVNotificationsHistoryViewModel, AFailedPageKeepsTheListAndFinishesThePages) {
    InboxFixture f;
    int changes = 0;
    f.model->onDataSourceChanged = [&] { ++changes; };
    f.model->loadNotifications();
    f.client->failNext = true;
    f.model->loadNextPage();
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(f.model->notifications().size(), 20u);
    EXPECT_EQ(f.model->notifications()[19].body, "Aviso 19");
    EXPECT_FALSE(f.model->canLoadNextPage());
    f.model->loadNextPage();
    EXPECT_EQ(f.client->requests.size(), 2u);
}

// Holds each answer until the test gives it.
class DeferredNotificationsClient final : public GraphQLNotificationsClientProtocol {
public:
    void fetchNotifications(const ZVNotificationRequestFilter&, std::function<void(Result<ZVNotificationsPage>)> completion) override {
        pending.push_back(std::move(completion));
    }
    void readNotifications(const std::string&) override {}
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    std::vector<std::function<void(Result<ZVNotificationsPage>)>> pending;
};

// The manager reports progress around each load, empties its list while one runs, keeps the
// answer's list and count, and hands a failure over as no count and no notification.
TEST(ZVNotificationManager, KeepsTheAnswerAndReportsProgressAroundEachLoad) {
    auto client = std::make_shared<DeferredNotificationsClient>();
    auto manager = std::make_shared<ZVNotificationManager>(client);
    std::vector<bool> progress;
    manager->onProgressStart = [&](bool started) { progress.push_back(started); };
    std::vector<std::pair<std::optional<int64_t>, std::size_t>> answers;
    auto record = [&](std::optional<int64_t> count, std::vector<ZVNotification> list) { answers.emplace_back(count, list.size()); };
    manager->fetchNotifications({}, record);
    EXPECT_EQ(progress, std::vector<bool>{true});
    client->pending.back()(Result<ZVNotificationsPage>::success({3, {FakeNotificationsClient::notification("a", "debt"),
                                                                     FakeNotificationsClient::notification("b", "other")}}));
    EXPECT_EQ(progress, (std::vector<bool>{true, false}));
    EXPECT_EQ(manager->unreadNotificationsNum(), 3);
    ASSERT_EQ(manager->notifications().size(), 2u);
    EXPECT_EQ(manager->notifications()[0].type, ZVNotificationType::debt);
    EXPECT_EQ(manager->notifications()[1].type, ZVNotificationType::unknown);
    manager->fetchNotifications({}, record);
    EXPECT_TRUE(manager->notifications().empty());
    client->pending.back()(Result<ZVNotificationsPage>::error("sin conexión"));
    EXPECT_EQ(progress, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(answers, (std::vector<std::pair<std::optional<int64_t>, std::size_t>>{{3, 2}, {std::nullopt, 0}}));
    // A manager that is gone tells nothing, and the answer still reaches its caller.
    manager->fetchNotifications({}, record);
    auto last = client->pending.back();
    manager.reset();
    progress.clear();
    last(Result<ZVNotificationsPage>::error("x"));
    EXPECT_TRUE(progress.empty());
    EXPECT_EQ(answers.size(), 3u);
}

// The type is read from its text: the three known ones, anything else unknown.
TEST(ZVNotificationType, ReadsTheKnownTypeTextsAndNothingElse) {
    for (const auto type : {ZVNotificationType::debt, ZVNotificationType::order, ZVNotificationType::news}) {
        EXPECT_EQ(notificationType::fromText(notificationType::rawValue(type)), type);
    }
    EXPECT_EQ(notificationType::rawValue(ZVNotificationType::unknown), "unknown");
    for (const auto* text : {"Debt", "status", "", "unknown"}) EXPECT_EQ(notificationType::fromText(text), ZVNotificationType::unknown) << text;
    EXPECT_EQ(notificationType::fromText(std::nullopt), ZVNotificationType::unknown);
}

// The screen's loader covers it while the manager loads, and goes when the page comes; each row
// holds a cell view model of its notification, in order.
TEST(ZVNotificationsHistoryViewController, TheLoaderCoversTheInboxWhileThePageLoads) {
    auto client = std::make_shared<DeferredNotificationsClient>();
    auto model = std::make_shared<ZVNotificationsHistoryViewModel>(client, consultant(1234));
    auto [window, navigation, screen] = showInbox(model);
    ASSERT_EQ(client->pending.size(), 1u);
    ASSERT_TRUE(screen->loadingView());
    EXPECT_EQ(screen->loadingView()->superview(), screen->view());
    EXPECT_EQ(screen->loadingView()->frame().size, screen->view()->bounds().size);
    client->pending[0](Result<ZVNotificationsPage>::success({1, {FakeNotificationsClient::notification("Primera", "news"),
                                                                 FakeNotificationsClient::notification("Segunda", "order", 7)}}));
    window->layoutIfNeeded();
    EXPECT_FALSE(screen->loadingView()->superview());
    ASSERT_TRUE(model->dataSource());
    ASSERT_EQ(model->dataSource()->size(), 2u);
    EXPECT_EQ((*model->dataSource())[1]->notification.body, "Segunda");
    auto cell = std::dynamic_pointer_cast<ZVPushNotificationTableViewCell>(screen->tableView()->cellForRow({0, 1}));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->viewModel, (*model->dataSource())[1]);
    EXPECT_EQ(cell->labelTitle->text(), "Segunda");
    EXPECT_EQ(cell->labelSubtitle->text(), cell->viewModel->subtitle());
    // A short first page finished the paging: the last row leaves an empty footer.
    EXPECT_FALSE(model->canLoadNextPage());
    EXPECT_TRUE(noFooter(*screen->tableView()));
}

TEST(ZVNotificationsHistoryViewModel, WithoutAUserNoCodeIsSentAndNothingIsMarkedRead) {
    auto client = std::make_shared<FakeNotificationsClient>();
    auto model = std::make_shared<ZVNotificationsHistoryViewModel>(client, std::nullopt);
    model->loadNotifications();
    EXPECT_FALSE(client->requests[0].text("userCode"));
    model->markAllAsRead();
    EXPECT_TRUE(client->reads.empty());
}

TEST(ZVNotificationsHistoryViewModel, SelectionOpensDebtsAndOrdersWithAnIntegerValue) {
    auto client = std::make_shared<FakeNotificationsClient>();
    auto model = std::make_shared<ZVNotificationsHistoryViewModel>(
        client, consultant(),
        std::vector<ZVNotification>{FakeNotificationsClient::notification("Debes", "debt"),
                                    FakeNotificationsClient::notification("Pedido", "order", 12345),
                                    FakeNotificationsClient::notification("Pedido raro", "order", "12a"),
                                    FakeNotificationsClient::notification("Noticia", "news")});
    int debts = 0;
    std::vector<std::string> orders;
    model->onDebtNotificationSelected = [&] { ++debts; };
    model->onOrderNotificationSelected = [&](const std::string& id) { orders.push_back(id); };
    for (std::size_t row = 0; row < 5; ++row) model->selectNotification(row);
    EXPECT_EQ(debts, 1);
    EXPECT_EQ(orders, std::vector<std::string>{"12345"});
    EXPECT_EQ(FakeNotificationsClient::notification("x", "status").type, ZVNotificationType::unknown);
}

// A row's date joins the day and the hour with " a las " in every country; the hour's half of the
// day reads in her country's language: Spanish in Argentina and Chile, English in Malaysia.
TEST(ZVNotificationsHistoryViewModel, ARowsDateReadsInHerLanguage) {
    ZVNotification n;
    n.date = sdk::Date::fromTimeIntervalSince1970(1709633580);  // 2024-03-05 10:13 UTC
    struct Case {
        const char* country;
        const char* subtitle;
    };
    // Spanish writes the half of the day "a. m." (a no-break space inside), Malaysia's English "am".
    const Case cases[] = {{"ARGENTINA", "05/03/2024 a las 10:13a.\u00a0m."}, {"CHILE", "05/03/2024 a las 10:13a.\u00a0m."},
                          {"MALAYSIA", "05/03/2024 a las 10:13am"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.country);
        storeCountry(c.country);
        EXPECT_EQ(ZVNotificationsHistoryViewModel::subtitle(n), c.subtitle);
    }
    storeCountry("");
}

// With no country stored a row's date reads the same on a device of any language: the Spanish
// joint and the hour as the date helper writes it.
TEST(ZVNotificationsHistoryViewModel, WithoutACountryARowsDateIsTheSameOnADeviceOfAnyLanguage) {
    ZVNotification n;
    n.date = sdk::Date::fromTimeIntervalSince1970(1600000000);  // 2020-09-13 12:26 UTC
    sdk::UserDefaults::standard().removeObject("country");
    for (const char* language : {"en", "pt-BR", "es"}) {
        SCOPED_TRACE(language);
        sdk::Bundle::setPreferredLanguages({language});
        EXPECT_EQ(ZVNotificationsHistoryViewModel::subtitle(n), "13/09/2020 a las 12:26p.\u00a0m.");
    }
    sdk::Bundle::setPreferredLanguages({});
}

TEST(ZVNotificationsHistoryViewController, TheLastRowFetchesTheNextPageAndTheFooterGoes) {
    InboxFixture f;
    // A short screen: the table shows fewer rows than a page.
    const auto limit = sdk::TableView::defaultVisibleCellLimit;
    sdk::TableView::defaultVisibleCellLimit = 10;
    auto screen = std::make_shared<ZVNotificationsHistoryViewController>(f.model);
    auto navigation = std::make_shared<sdk::NavigationController>(std::make_shared<sdk::ViewController>());
    navigation->pushViewController(screen, false);
    screen->loadViewIfNeeded();
    auto& table = *screen->tableView();
    EXPECT_EQ(screen->numberOfRowsInSection(table, 0), 20);
    screen->willDisplayCell(table, nullptr, {0, 19});
    EXPECT_EQ(screen->numberOfRowsInSection(table, 0), 40);
    EXPECT_TRUE(noFooter(table));
    screen->willDisplayCell(table, nullptr, {0, 39});
    EXPECT_EQ(screen->numberOfRowsInSection(table, 0), 45);
    screen->willDisplayCell(table, nullptr, {0, 44});
    EXPECT_TRUE(noFooter(table));
    EXPECT_EQ(f.client->requests.size(), 3u);
    sdk::TableView::defaultVisibleCellLimit = limit;
}

TEST(ZVNotificationsHistoryViewController, AnEmptyInboxShowsTheEmptyText) {
    InboxFixture f;
    f.client->total = 0;
    auto screen = std::make_shared<ZVNotificationsHistoryViewController>(f.model);
    screen->loadViewIfNeeded();
    ASSERT_TRUE(screen->tableView()->backgroundView());
    EXPECT_EQ(screen->tableView()->backgroundView()->accessibilityIdentifier, "inbox.empty");
}

// A first page that fails shows the empty view with "No tienes notificaciones" over the whole
// table: no alert, no retry, and a drag of the table asks for nothing more.
TEST(ZVNotificationsHistoryViewController, AFailedFirstLoadShowsTheEmptyViewWithoutAlertOrRetry) {
    storeCountry("ARGENTINA");
    InboxFixture f;
    f.client->failNext = true;
    f.client->failure = "The response is not valid JSON.";
    auto [window, navigation, screen] = showInbox(f.model);
    window->layoutIfNeeded();
    EXPECT_FALSE(screen->presentedViewController());
    EXPECT_FALSE(navigation->presentedViewController());
    auto& table = *screen->tableView();
    auto empty = std::dynamic_pointer_cast<ZVEmptyTableView>(table.backgroundView());
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->accessibilityIdentifier, "inbox.empty");
    ASSERT_TRUE(empty->noResultsLabel());
    EXPECT_EQ(empty->noResultsLabel()->text(), "No tienes notificaciones");
    EXPECT_EQ(screen->numberOfRowsInSection(table, 0), 0);
    EXPECT_TRUE(noFooter(table));
    // The empty view covers the table, its text across it in the middle.
    EXPECT_EQ(empty->frame(), table.bounds());
    const auto label = empty->noResultsLabel()->frame();
    EXPECT_GT(label.height(), 0);
    EXPECT_NEAR(label.midY(), empty->bounds().height() / 2, 1);
    EXPECT_NEAR(label.midX(), empty->bounds().width() / 2, 1);
    table.simulateDrag({0, 200});
    sdk::test::drainMainQueue();
    EXPECT_EQ(f.client->requests.size(), 1u);
    storeCountry("");
}

// A later page that fails, reached by dragging to the last row, keeps the rows held and takes the
// footer away; no alert comes and a further drag asks for nothing.
TEST(ZVNotificationsHistoryViewController, AFailedLaterPageKeepsTheRowsWithoutAlert) {
    InboxFixture f;
    auto [window, navigation, screen] = showInbox(f.model);
    auto& table = *screen->tableView();
    ASSERT_EQ(screen->numberOfRowsInSection(table, 0), 20);
    ASSERT_EQ(f.client->requests.size(), 1u);  // the last row is below the screen
    f.client->failNext = true;
    // Dragged to its end, where the last row shows.
    const auto toEnd = [&] {
        window->layoutIfNeeded();
        return sdk::Point(0, table.contentSize().height - table.bounds().height() + table.adjustedContentInset().bottom);
    };
    table.simulateDrag(toEnd());
    sdk::test::drainMainQueue();
    ASSERT_EQ(f.client->requests.size(), 2u);
    EXPECT_EQ(f.client->requests[1].integer("page"), std::optional<std::int64_t>(2));
    EXPECT_EQ(screen->numberOfRowsInSection(table, 0), 20);
    EXPECT_TRUE(noFooter(table));
    EXPECT_FALSE(table.backgroundView());
    EXPECT_FALSE(navigation->presentedViewController());
    table.simulateDrag({0, 0});
    table.simulateDrag(toEnd());
    sdk::test::drainMainQueue();
    EXPECT_EQ(f.client->requests.size(), 2u);
}

// A notification's whole text is read in its row: a long one takes the lines it needs and its
// row grows with it, a short one keeps the row's own height.
TEST(ZVNotificationsHistoryViewController, ALongNotificationTakesTheLinesItsTextNeeds) {
    auto client = std::make_shared<FakeNotificationsClient>();
    const std::string longText =
        "Nuevo catálogo disponible: ya puedes ver los lanzamientos del ciclo y compartirlos con tus clientas desde la aplicación";
    auto model = std::make_shared<ZVNotificationsHistoryViewModel>(
        client, consultant(),
        std::vector<ZVNotification>{FakeNotificationsClient::notification("Corto", "news"),
                                    FakeNotificationsClient::notification(longText, "news")});
    auto [window, navigation, screen] = showInbox(model);
    auto& table = *screen->tableView();
    table.layoutIfNeeded();
    const double shortRow = table.rectForRow({0, 0}).size.height;
    const double longRow = table.rectForRow({0, 1}).size.height;
    EXPECT_GE(shortRow, 60);
    EXPECT_GT(longRow, shortRow + 15);
    auto cell = std::dynamic_pointer_cast<ZVPushNotificationTableViewCell>(table.cellForRow({0, 1}));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->labelTitle->text(), longText);
    EXPECT_EQ(cell->labelTitle->numberOfLines, 0);
    const auto& frame = cell->labelTitle->frame();
    EXPECT_GE(frame.size.height + 0.5, cell->labelTitle->sizeThatFits({frame.size.width, 10000}).height);
}

// The rows as a card: a line over the first row, the card's shadow under the last one only, and
// an unread notification's picture tinted in the primary colour, a read one's as drawn.
TEST(ZVNotificationsHistoryViewController, TheRowsDrawTheTopLineTheCardShadowAndTheUnreadTint) {
    auto client = std::make_shared<FakeNotificationsClient>();
    auto read = FakeNotificationsClient::notification("Leída", "news");
    read.didUserRead = true;
    auto model = std::make_shared<ZVNotificationsHistoryViewModel>(
        client, consultant(),
        std::vector<ZVNotification>{FakeNotificationsClient::notification("Primera", "news"), read,
                                    FakeNotificationsClient::notification("Última", "news")});
    auto [window, navigation, screen] = showInbox(model);
    auto& table = *screen->tableView();
    window->layoutIfNeeded();
    std::vector<std::shared_ptr<ZVPushNotificationTableViewCell>> rows;
    for (int r = 0; r < 3; ++r) {
        rows.push_back(std::dynamic_pointer_cast<ZVPushNotificationTableViewCell>(table.cellForRow({0, r})));
        ASSERT_TRUE(rows.back()) << r;
    }
    struct Case {
        int row;
        bool topLine;
        bool shadow;
        bool tinted;
    };
    for (const auto& c : {Case{0, true, false, true}, Case{1, false, false, false}, Case{2, false, true, true}}) {
        SCOPED_TRACE(c.row);
        const auto& cell = rows[static_cast<std::size_t>(c.row)];
        EXPECT_EQ(!cell->topLineView->isHidden(), c.topLine);
        EXPECT_EQ(cell->isLast, c.shadow);
        EXPECT_EQ(cell->layer()->shadowOpacity > 0, c.shadow);
        EXPECT_EQ(cell->layer()->shadowPath.has_value(), c.shadow);
        ASSERT_TRUE(cell->notificationImage->image());
        EXPECT_EQ(cell->notificationImage->image()->renderingMode == sdk::Image::RenderingMode::alwaysTemplate, c.tinted);
        if (c.tinted) {
            EXPECT_EQ(cell->notificationImage->tintColor(), VizDS::VizColors::primary());
        }
    }
    // Drawn, the unread picture is a disc of the primary colour with the envelope left in the
    // row's own colour, as the read picture shows it in gray.
    for (int r : {0, 1}) {
        SCOPED_TRACE(r);
        const auto& image = rows[static_cast<std::size_t>(r)]->notificationImage;
        const auto picture = sdk::ScreenRenderer::render(*image);
        const int w = picture.pixelWidth, h = picture.pixelHeight;
        ASSERT_GT(w, 20);
        auto at = [&](double fx, double fy) {
            const auto i = (static_cast<std::size_t>(fy * h) * static_cast<std::size_t>(w) + static_cast<std::size_t>(fx * w)) * 4;
            return sdk::Color::rgba(picture.rgba[i] / 255.0, picture.rgba[i + 1] / 255.0, picture.rgba[i + 2] / 255.0, 1);
        };
        const auto disc = at(0.5, 0.2);
        const auto envelope = at(0.5, 0.6);
        EXPECT_NE(disc, envelope);
        EXPECT_GT(envelope.red + envelope.green + envelope.blue, disc.red + disc.green + disc.blue + 0.3);
        if (r == 0) {
            const auto primary = VizDS::VizColors::primary();
            EXPECT_NEAR(disc.red, primary.red, 0.02);
            EXPECT_NEAR(disc.green, primary.green, 0.02);
            EXPECT_NEAR(disc.blue, primary.blue, 0.02);
        }
    }
    // The line runs along the first row's top, across the whole row, one point high.
    const auto line = rows[0]->topLineView->convert(rows[0]->topLineView->bounds(), rows[0]);
    EXPECT_DOUBLE_EQ(line.minY(), 0);
    EXPECT_DOUBLE_EQ(line.width(), rows[0]->bounds().width());
    EXPECT_DOUBLE_EQ(line.height(), 1);
    // The picture stands at the row's leading side, the title beside it.
    const auto picture = rows[0]->notificationImage->convert(rows[0]->notificationImage->bounds(), rows[0]);
    EXPECT_DOUBLE_EQ(picture.minX(), 16);
    EXPECT_GE(rows[0]->labelTitle->convert(rows[0]->labelTitle->bounds(), rows[0]).minX(), picture.maxX());
    // A row handed out again for another place is not the last one any more.
    rows[2]->prepareForReuse();
    EXPECT_FALSE(rows[2]->isLast);
    EXPECT_EQ(rows[2]->layer()->shadowOpacity, 0);
}

// The inbox marks its notifications read each time it goes out of sight: under a screen pushed
// over it, and when she leaves it.
TEST(ZVNotificationsHistoryViewController, GoingOutOfSightMarksTheInboxRead) {
    InboxFixture f;
    auto [window, navigation, screen] = showInbox(f.model);
    EXPECT_TRUE(f.client->reads.empty());
    navigation->pushViewController(std::make_shared<sdk::ViewController>(), false);
    sdk::test::drainMainQueue();
    EXPECT_EQ(f.client->reads, std::vector<std::string>{"1234"});
    navigation->popViewController(false);
    sdk::test::drainMainQueue();
    EXPECT_EQ(f.client->reads.size(), 1u);
    navigation->popViewController(false);
    sdk::test::drainMainQueue();
    EXPECT_EQ(f.client->reads, (std::vector<std::string>{"1234", "1234"}));
}

// The inbox's bar is the same when she opens it and when she comes back to it from a screen that
// painted the shared bar its own way.
TEST(ZVNotificationsHistoryViewController, ItsBarLooksTheSameWhenSheComesBackToIt) {
    InboxFixture f;
    auto window = std::make_shared<sdk::Window>();
    auto navigation = std::make_shared<sdk::NavigationController>(std::make_shared<sdk::ViewController>());
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    navigation->navigationBar()->barTintColor = VizDS::VizColors::primary();  // the home's bar
    navigation->pushViewController(std::make_shared<ZVNotificationsHistoryViewController>(f.model), false);
    sdk::test::drainMainQueue();
    const auto opened = navigation->navigationBar()->barTintColor;
    EXPECT_EQ(opened, std::optional<sdk::Color>(sdk::Color::whiteColor()));
    EXPECT_EQ(navigation->navigationBar()->tintColor(), VizDS::VizColors::primary());
    navigation->pushViewController(std::make_shared<sdk::ViewController>(), false);
    sdk::test::drainMainQueue();
    navigation->navigationBar()->barTintColor = sdk::Color::black();
    navigation->popViewController(false);
    sdk::test::drainMainQueue();
    EXPECT_EQ(navigation->navigationBar()->barTintColor, opened);
}

}  // namespace
}  // namespace Zadovov::notifications_inbox_test
namespace Zadovov::notifications_inbox_test {
namespace {

TEST(ZVNotificationsHistoryViewController, TheBarShadowIsShownUnlessTheInboxIsOneOfSeveralPages) {
    for (const auto& c : test::kPagedShadowCases) {
        SCOPED_TRACE(c.name);
        InboxFixture f;
        EXPECT_EQ(test::barShadowOnAppear(std::make_shared<ZVNotificationsHistoryViewController>(f.model), c.pages, !c.shadow), c.shadow);
    }
}

TEST(ZVStoryboardName, TheInboxIsAMainSceneUnderItsClassName) {
    EXPECT_EQ(ZVStoryboardName::imageEdition, ZVStoryboardName::imageEditionTexts);
    EXPECT_EQ(ZVStoryboardName::userKey, kZVUserKey);
    ZVNotificationsHistoryViewController::registerScene([] {
        return std::make_shared<ZVNotificationsHistoryViewModel>(nullptr, std::nullopt);
    });
    auto screen = sdk::Storyboard{std::string(ZVStoryboardName::main)}.instantiateViewController("ZVNotificationsHistoryViewController");
    EXPECT_TRUE(std::dynamic_pointer_cast<ZVNotificationsHistoryViewController>(screen));
    sdk::Storyboard::unregisterStoryboard(std::string(ZVStoryboardName::main));
}

}  // namespace
}  // namespace Zadovov::notifications_inbox_test
