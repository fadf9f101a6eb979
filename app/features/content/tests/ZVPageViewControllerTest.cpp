// ZVPageViewControllerTest.cpp — the content page: loading by id (the filter it sends, the
// failures that end in the retry), its rows and heights, its links (the consultant's code, the
// access key and the sign-on token only for the company's https pages), its document buttons,
// the embedded players it lets in, and the pager's scroll reports.
#include <gtest/gtest.h>

#include <sdk/foundation/UserDefaults.h>
#include <sdk/testing/LocalServer.h>
#include <sdk/testing/RawServer.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Alerts.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Window.h>

#include "ContentTestSupport.h"
#include "features/content/ZVContentEnvironment.h"
#include "features/content/ZVContentScenes.h"
#include "platform/uikit/PageControlViewController.h"
#include "features/content/pages/ZVPageCells.h"
#include "features/content/pages/ZVPageViewController.h"
#include "platform/rest/encoding/ZVEndpoint.h"

namespace Zadovov::zv_page_view_controller_test {
namespace {

using content_test::FakeContentService;
using nlohmann::json;

// The reply the page tests share, in the shape the service returns it. The rows test fixes the
// order its parts come out in: title at row 0, location at 1, main image at 2, body image at 5,
// embed at 6, heading at 7, the two buttons at 8 and 9, and the closing link at 10. Adding or
// moving a part shifts those indexes, and with them the row counts of 11 in the screen tests.
json pageReply() {
    return json::parse(R"({"results": [{"id": "p1", "data": {
        "title": [{"text": "Evento"}], "description": "Desc",
        "location": "Centro", "start": "2024-05-27T09:00:00", "end": "2024-05-27T13:00:00",
        "main_image": {"url": "https://img.test/main.png", "dimensions": {"width": 750, "height": 500}},
        "body": [
          {"primary": {"regular_text": "Uno"}},
          {"primary": {"large_text": "Dos"}},
          {"items": [{"image": {"url": "https://img.test/a.png", "dimensions": {"width": 100, "height": 50}}}]},
          {"primary": {"embed": {"html": "<iframe src=\"https://player.test/e/1\"></iframe>", "width": 0, "height": 270}}},
          {"primary": {"heading": [{"text": "Título"}]}},
          {"primary": {"action": "VER", "url": {"linkType": "Web", "url": "https://zadovov.test/a"}}},
          {"primary": {"action": "VER", "url": {"linkType": "Document", "id": "p2"}}}
        ],
        "link": {"url": "https://zadovov.test/cierre"}}}]})");
}

// Puts the fake service and a country in place before a model or screen is made. The environment
// is one shared object, so it is reset on the way in and again on the way out; otherwise one
// test's service or hosts would reach the next.
struct Fixture {
    std::shared_ptr<FakeContentService> service = std::make_shared<FakeContentService>();
    Fixture() {
        ZVContentEnvironment::shared().reset();
        // The factory hands out the same fake on each call, so a test can change its replies
        // later, even after a screen was built, and read back the searches it recorded.
        ZVContentEnvironment::shared().contentService = [s = service] { return s; };
        sdk::UserDefaults::standard().set(sdk::PropertyValue(std::string("ARGENTINA")), "country");
    }
    ~Fixture() { ZVContentEnvironment::shared().reset(); }
};

// Follows one load from start to end: the master ref is fetched first, then the search is sent
// with that ref, the document's id and the paging, and the result is kept in the model.
TEST(ZVPageViewModel, LoadsTheDocumentWithTheFirstRefAndPageOneOfTen) {
    Fixture f;
    f.service->master = FakeContentService::masterWith("REF-1");
    f.service->reply = pageReply();
    auto model = ZVPageViewModel::make(std::string("p1"), f.service);
    std::vector<std::string> events;
    // The callbacks are set before loadPage so that the loading event is caught as well. They
    // write into a local vector by reference, which is why the test waits for both events before
    // it goes on.
    model->pageLoading = [&] { events.push_back("loading"); };
    model->pageLoaded = [&] { events.push_back("loaded"); };
    model->pageFailed = [&] { events.push_back("failed"); };
    model->loadPage();
    sdk::test::runMainQueueUntil([&] { return events.size() == 2; });
    EXPECT_EQ(events, (std::vector<std::string>{"loading", "loaded"}));
    ASSERT_EQ(f.service->searches.size(), 1u);
    // The fake records each search as the pair of template and filter, so the request can be
    // checked without a network.
    const auto& [templateText, filter] = f.service->searches[0];
    EXPECT_EQ(templateText, ZVEndpoint::pageByIdSearch());
    EXPECT_EQ(filter.id, "p1");
    EXPECT_EQ(filter.masterRef, "REF-1");
    EXPECT_EQ(filter.page, 1);
    EXPECT_EQ(filter.pageSize, 10);
    EXPECT_EQ(model->masterRef, "REF-1");
    ASSERT_TRUE(model->page);
    EXPECT_EQ(model->page->title, "Evento");
}

// Walks the load's steps and breaks one at a time. The expected number of searches tells how far
// the load got: 0 when the master ref never came, 1 when the search was sent and either failed or
// brought no page.
TEST(ZVPageViewModel, EveryFailureEndsInTheFailedState) {
    struct Case {
        const char* name;
        // No value here makes the fake fail the request for the master ref; no value in the reply
        // below makes the search fail.
        std::optional<ZVPrismicMaster> master;
        std::optional<json> reply;
        std::size_t searches;
    };
    const Case cases[] = {
        {"master ref fails", std::nullopt, pageReply(), 0},
        {"search fails", FakeContentService::masterWith("R"), std::nullopt, 1},
        {"reply without a page", FakeContentService::masterWith("R"), json::parse(R"({"results": []})"), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh fixture for each case keeps the recorded searches at zero, so the count belongs
        // to this case alone.
        Fixture f;
        f.service->master = c.master;
        f.service->reply = c.reply;
        auto model = ZVPageViewModel::make(std::string("p1"), f.service);
        int failed = 0;
        model->pageFailed = [&] { ++failed; };
        model->loadPage();
        sdk::test::runMainQueueUntil([&] { return failed > 0; });
        // The wait above ends at the first failure. Draining the queue afterwards lets a second
        // report arrive, and the count of exactly one would then catch it.
        sdk::test::drainMainQueue();
        EXPECT_EQ(failed, 1);
        EXPECT_EQ(f.service->searches.size(), c.searches);
    }
}

TEST(ZVPageViewModel, ARootWithoutAUsableRefSearchesNothingAndTellsNothing) {
    Fixture f;
    // Unlike a master that fails, this one is answered but carries no ref. The load stops there:
    // loading was already told, and neither loaded nor failed follows.
    f.service->master = FakeContentService::masterWith(std::nullopt);
    f.service->reply = pageReply();
    auto model = ZVPageViewModel::make(std::string("p1"), f.service);
    int loading = 0, loaded = 0, failed = 0;
    model->pageLoading = [&] { ++loading; };
    model->pageLoaded = [&] { ++loaded; };
    model->pageFailed = [&] { ++failed; };
    model->loadPage();
    // With no final callback to wait for, the test waits until the fake has been asked for the
    // master, then drains the queue so that a late search or report would still show in the
    // counts.
    sdk::test::runMainQueueUntil([&] { return f.service->masterCalls > 0; });
    sdk::test::drainMainQueue();
    EXPECT_EQ(loading, 1);
    EXPECT_EQ(loaded, 0);
    EXPECT_EQ(failed, 0);
    EXPECT_TRUE(f.service->searches.empty());
    EXPECT_FALSE(model->masterRef.has_value());
}

TEST(ZVPageViewModel, RowsCellsHeightsAndButtonActions) {
    Fixture f;
    // The page is built straight from the reply and handed to the model, so the rows are there at
    // once and no load is needed.
    auto page = ZVPageBuilder().build(pageReply().get<ZVEventsResponse>()).front();
    auto model = ZVPageViewModel::make(page, f.service);
    std::vector<std::string> calls;
    model->seeMoreAction = [&](const std::string& a) { calls.push_back("web " + a); };
    model->openPageAction = [&](const std::string& a) { calls.push_back("page " + a); };
    model->downloadContentAction = [&](const std::string& a) { calls.push_back("download " + a); };
    ASSERT_EQ(model->numberOfRows(), 11u);
    // One identifier for each row, in row order. The heading inside the body uses the same title
    // cell as the page's own title, and the closing link the same link cell as the buttons.
    const std::vector<std::string> cells = {"ZVPageTitleTableViewCell",  "ZVPageLocationTableViewCell", "ZVPageImageMainTableViewCell",
                                            "ZVPageTextTableViewCell",   "ZVPageTextTableViewCell",     "ZVPageImageTableViewCell",
                                            "ZVPageEmbedTableViewCell",  "ZVPageTitleTableViewCell",    "ZVPageLinkTableViewCell",
                                            "ZVPageLinkTableViewCell",   "ZVPageLinkTableViewCell"};
    for (std::size_t i = 0; i < cells.size(); ++i) EXPECT_EQ(model->cellIdentifier(i), cells[i]) << i;
    // An image row keeps the picture's proportions at the given width: 375 * 500 / 750 = 250 for
    // the main image, and 375 * 50 / 100 = 187.5 for the one in the body.
    EXPECT_DOUBLE_EQ(model->rowHeight(2, 375), 250);
    EXPECT_DOUBLE_EQ(model->rowHeight(5, 375), 187.5);
    // An embed without a width sizes itself instead of dividing by zero.
    EXPECT_EQ(model->rowHeight(6, 375), -1);
    // Text rows have no height known beforehand either, so they give the same -1 and are sized by
    // their content.
    EXPECT_EQ(model->rowHeight(0, 375), -1);
    // The row decides which of the model's actions runs, and the argument is passed on unchanged.
    // Row 8 is a Web link and goes to the web action, row 9 is a Document link and goes to the
    // page action, and row 10, the page's closing link, goes to the web action too. The download
    // action is set as well, so a wrong turn there would show in the list.
    model->cellViewModel(8)->seeMoreAction("x");
    model->cellViewModel(9)->seeMoreAction("y");
    model->cellViewModel(10)->seeMoreAction("z");
    EXPECT_EQ(calls, (std::vector<std::string>{"web x", "page y", "web z"}));
    // The hours are taken from the reply's full timestamps: 2024-05-27T09:00:00 gives 09:00.
    EXPECT_EQ(model->cellViewModel(1)->startHourText(), "09:00");
    EXPECT_EQ(model->cellViewModel(1)->endHourText(), "13:00");
}

// Puts a controller on screen in a window of its own, so that its views load and it can present
// others. The caller keeps the returned pointer until the test ends, since the window holds the
// tree being checked.
std::shared_ptr<sdk::Window> show(const std::shared_ptr<sdk::ViewController>& root) {
    auto window = std::make_shared<sdk::Window>();
    window->setRootViewController(root);
    window->makeKeyAndVisible();
    return window;
}

// The fixture's service has no master to give at first, so the first load fails. The same screen
// then has to recover through its retry button, without being built again.
TEST(ZVPageViewController, AFailedLoadShowsTheErrorAndTheRetryLoadsThePage) {
    Fixture f;
    // Time moves only when the test advances this clock, so whatever the screen delays runs inside
    // the advance calls and the test doesn't wait in real time.
    sdk::test::ScopedManualClock clock;
    auto screen = ZVPageViewController::make(ZVPageViewModel::make(std::string("p1"), f.service));
    auto navigation = std::make_shared<sdk::NavigationController>(screen);
    auto window = show(navigation);
    clock.advance(0.5);
    ASSERT_NE(screen->errorView(), nullptr);
    EXPECT_NE(sdk::describe(screen->view()).find(localized("page.failed")), std::string::npos);
    // The answers are put in place before the tap, because the retry asks the same fake again and
    // would otherwise fail a second time.
    f.service->master = FakeContentService::masterWith("R");
    f.service->reply = pageReply();
    auto retry = sdk::finder::findByIdentifier(screen->view(), "page.retry");
    ASSERT_NE(retry, nullptr);
    EXPECT_TRUE(sdk::finder::tap(retry));
    clock.advance(0.5);
    screen->view()->layoutIfNeeded();
    EXPECT_EQ(screen->tableView->numberOfRows(0), 11);
    const auto text = sdk::describe(screen->view());
    // The cells don't show the data as it came: the title "Evento" is drawn in capitals, and the
    // two hours are joined into one line.
    EXPECT_NE(text.find("EVENTO"), std::string::npos) << text;
    EXPECT_NE(text.find("09:00 - 13:00 HORAS"), std::string::npos) << text;
}

// The bar's title over a content page pushed from a titled screen: the handed page's own title;
// for a page asked by its id, the empty text while it loads and after (a page that comes later
// leaves it), never the opener's. The list fills the page's screen in each case.
TEST(ZVPageViewController, TheBarShowsTheHandedPagesTitleAndNoneForAPageAskedById) {
    // handed tells whether the model gets a built page or just an id, and answers whether the
    // service can serve it. The row count shows that the content really arrived: in the second
    // case 11 rows are there while the title is still empty.
    struct Case {
        const char* name;
        bool handed;
        bool answers;
        std::string title;
        int rows;
    };
    const Case cases[] = {
        {"a page handed over", true, true, "Evento", 11},
        {"a page asked by its id", false, true, "", 11},
        {"a page whose load fails", false, false, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        sdk::test::ScopedManualClock clock;
        if (c.answers) {
            f.service->master = FakeContentService::masterWith("R");
            f.service->reply = pageReply();
        }
        auto opener = std::make_shared<sdk::ViewController>();
        // The opener has a title of its own so that the test can tell an empty title from one left
        // over from the screen below.
        opener->setTitle("Calendario");
        auto navigation = std::make_shared<sdk::NavigationController>(opener);
        auto window = show(navigation);
        auto model = c.handed ? ZVPageViewModel::make(ZVPageBuilder().build(pageReply().get<ZVEventsResponse>()).front(), f.service)
                              : ZVPageViewModel::make(std::string("p1"), f.service);
        auto screen = ZVPageViewController::make(model);
        navigation->pushViewController(screen, false);
        // Checked right after the push, before the clock moves, and once more after the load has
        // had its time: the title must be right from the first moment and must not change when the
        // page comes or fails.
        EXPECT_EQ(navigation->navigationBar()->titleText(), c.title);
        clock.advance(0.5);
        sdk::test::drainMainQueue();
        window->layoutIfNeeded();
        EXPECT_EQ(navigation->navigationBar()->titleText(), c.title);
        EXPECT_EQ(screen->title(), c.title);
        EXPECT_EQ(screen->tableView->numberOfRows(0), c.rows);
        screen->view()->layoutIfNeeded();
        EXPECT_EQ(screen->tableView->frame(), screen->view()->bounds());
        EXPECT_GT(screen->view()->bounds().height(), 0);
    }
}

TEST(ZVPageViewController, ADocumentButtonPushesItsPageAndAButtonWithoutAddressAlerts) {
    Fixture f;
    auto page = ZVPageBuilder().build(pageReply().get<ZVEventsResponse>()).front();
    auto screen = ZVPageViewController::make(ZVPageViewModel::make(page, f.service));
    auto navigation = std::make_shared<sdk::NavigationController>(screen);
    auto window = show(navigation);
    sdk::test::drainMainQueue();
    // Row 9 is the button whose link is a Document with the id p2. Touching it pushes a second
    // page screen that knows its page by that id alone.
    auto documentRow = screen->viewModel()->cellViewModel(9);
    screen->touchMoreButtonPressed(documentRow);
    sdk::test::drainMainQueue();
    ASSERT_EQ(navigation->viewControllers().size(), 2u);
    auto pushed = std::dynamic_pointer_cast<ZVPageViewController>(navigation->viewControllers().back());
    ASSERT_NE(pushed, nullptr);
    EXPECT_EQ(pushed->viewModel()->id, "p2");

    // A body of the button type with nothing else set has no address. The screen must notice this
    // itself and show the alert; the action below fails the test if it is called.
    auto empty = std::make_shared<ZVPageBody>();
    empty->type = ZVPageBodyType::button;
    auto cell = std::make_shared<ZVPageCellViewModel>(empty);
    cell->seeMoreAction = [](const std::string&) { FAIL() << "no address to open"; };
    screen->touchMoreButtonPressed(cell);
    auto alert = std::dynamic_pointer_cast<sdk::AlertController>(screen->presentedViewController());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title(), localized("page.link_alert-title"));
}

// A page's download button: its file fetched over the loopback and handed to the share sheet as
// data; a file that cannot be had (an address that is none, an error page, a dropped
// connection) shows the "Zodod" alert instead, never nothing.
// A download button shares its file; a file that cannot be fetched is said to be so; an address
// that is none does nothing.
TEST(ZVPageViewController, ADownloadButtonSharesItsFileSaysWhenItCannotBeFetchedAndAnAddressThatIsNoneDoesNothing) {
    sdk::test::LocalServer server;
    server.route("GET", "/catalogo.pdf", sdk::test::CannedResponse::text("%PDF-1.4 catalogo"));
    server.route("GET", "/gone.pdf", sdk::test::CannedResponse::text("not here", 404));
    // The head promises 100000 bytes with status 200, but four are sent before the connection is
    // reset. The download thus starts well and breaks halfway, which a check of the status alone
    // would not notice.
    sdk::test::RawServer dropping("HTTP/1.1 200 OK\r\nContent-Type: application/pdf\r\nContent-Length: 100000\r\n\r\n%PDF",
                                  sdk::test::RawServer::Ending::reset);
    // The three ways a tap can end: the share sheet with the file, the alert, or no presented
    // screen at all.
    enum class Outcome { shared, alert, nothing };
    struct Case {
        std::string name;
        std::string address;
        Outcome outcome;
    };
    const std::vector<Case> cases = {
        {"a file served", server.url("/catalogo.pdf"), Outcome::shared},
        {"an address that is none", "catalogo del ciclo", Outcome::nothing},
        {"an error page", server.url("/gone.pdf"), Outcome::alert},
        {"a dropped connection", dropping.url("http", "/catalogo.pdf"), Outcome::alert},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        json reply = json::parse(R"({"results": [{"id": "p3", "data": {"title": [{"text": "Catálogo"}], "body": []}}]})");
        // The link type Media is what makes this a download button. Each braced list of name and
        // value pairs becomes a JSON object, so this appends one body entry with its action and
        // its address.
        reply["results"][0]["data"]["body"].push_back({{"primary", {{"action", "DESCARGAR"}, {"url", {{"linkType", "Media"}, {"url", c.address}}}}}});
        auto page = ZVPageBuilder().build(reply.get<ZVEventsResponse>()).front();
        auto screen = ZVPageViewController::make(ZVPageViewModel::make(page, f.service));
        auto window = show(std::make_shared<sdk::NavigationController>(screen));
        sdk::test::drainMainQueue();
        window->layoutIfNeeded();
        // Button identifiers carry their row number, and the button's row depends on what the
        // builder puts before it. The rows are searched in turn until one is found, so the test
        // doesn't rely on a fixed index.
        std::shared_ptr<sdk::View> button;
        for (int row = 0; row < screen->tableView->numberOfRows(0) && !button; ++row)
            button = sdk::finder::findByIdentifier(screen->view(), "page.button." + std::to_string(row));
        ASSERT_NE(button, nullptr) << sdk::describe(window);
        ASSERT_TRUE(sdk::finder::tap(button));
        // Nothing is presented in this case, so there is no event to wait for. After draining the
        // queue, the loading view must not be in the view tree, or the screen would stay covered.
        if (c.outcome == Outcome::nothing) {
            sdk::test::drainMainQueue();
            EXPECT_EQ(screen->presentedViewController(), nullptr);
            EXPECT_FALSE(screen->loadingView()->superview());
            continue;
        }
        // The files come over a real loopback connection, so the answer arrives later and the test
        // has to run the main queue until something is presented.
        ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return screen->presentedViewController() != nullptr; }));
        // Both casts are made from the same presented controller. The one that doesn't match its
        // type gives null, so the assertion for the expected kind also rules out the other.
        auto sheet = std::dynamic_pointer_cast<sdk::ActivityViewController>(screen->presentedViewController());
        auto alert = std::dynamic_pointer_cast<sdk::AlertController>(screen->presentedViewController());
        if (c.outcome == Outcome::shared) {
            ASSERT_NE(sheet, nullptr);
            ASSERT_EQ(sheet->activityItems().size(), 1u);
            EXPECT_EQ(sheet->activityItems()[0].kind, sdk::ActivityItem::Kind::data);
            const auto& data = sheet->activityItems()[0].data;
            EXPECT_EQ(std::string(data.begin(), data.end()), "%PDF-1.4 catalogo");
        } else {
            ASSERT_NE(alert, nullptr);
            EXPECT_EQ(alert->title(), "Zodod");
            EXPECT_EQ(alert->message, localized("error_generic"));
            ASSERT_EQ(alert->actions().size(), 1u);
            EXPECT_EQ(alert->actions()[0]->title(), "Ok");
        }
    }
}

// Answers at once, on the caller's stack, with a fixed key, and counts how often it was asked. The
// count is what proves that a refused link never requested a key. The client is null because
// fetchAccessKey is replaced here and doesn't use it.
class FakeAccessKey final : public GraphQLAccessKeyClientProtocol {
public:
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    int calls = 0;
    void fetchAccessKey(std::function<void(Result<AccessKey>)> completion) override {
        ++calls;
        completion(Result<AccessKey>::success(AccessKey{"KEY-9", "3600"}));
    }
};

TEST(ZVPageViewController, LinksFillTheCodeAndSendKeysAndTokensOnlyToTheCompanysPages) {
    Fixture f;
    auto keys = std::make_shared<FakeAccessKey>();
    auto& environment = ZVContentEnvironment::shared();
    environment.accessKeyClient = [keys] { return keys; };
    // The code that replaces [userID] in an address, so u=[userID] becomes u=1001. The key from
    // the fake replaces [token] in the same way.
    environment.consultantCode = [] { return std::optional<std::int64_t>(1001); };
    environment.companyHosts = {"portal.zadovov.test"};
    std::string token;
    // The token is captured by reference, so the value each case assigns below is the one the
    // screen reads when it opens the link.
    environment.refreshToken = [&token] { return token; };
    struct Case {
        const char* name;
        std::string address;
        std::string refreshToken;
        std::optional<std::string> opened;
        int keyCalls;
    };
    // The two secrets are held back differently. An address that asks for the key on a foreign
    // host or over http is not opened at all, while a sign-on address on a foreign host opens
    // unchanged, just without the token. The token is added as sso_token only when the host is the
    // company's and the token isn't empty.
    const Case cases[] = {
        {"code and key on a company page", "https://portal.zadovov.test/p?u=[userID]&k=[token]", "", "https://portal.zadovov.test/p?u=1001&k=KEY-9", 1},
        {"key never to another host", "https://evil.test/p?k=[token]", "", std::nullopt, 0},
        {"key never over http", "http://portal.zadovov.test/p?k=[token]", "", std::nullopt, 0},
        {"sign-on page with an empty token stays as it is", "https://portal.zadovov.test/externalLoginSsoPe", "",
         "https://portal.zadovov.test/externalLoginSsoPe", 0},
        {"sign-on token for a company page", "https://portal.zadovov.test/externalLoginSsoCo", "T1",
         "https://portal.zadovov.test/externalLoginSsoCo?sso_token=T1", 0},
        {"no sign-on token for another host", "https://evil.test/externalLoginSsoCo", "T1", "https://evil.test/externalLoginSsoCo", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fake lives through all the cases, so its count starts again for each one.
        keys->calls = 0;
        token = c.refreshToken;
        // An empty page is enough, since openLink is called directly and no row is touched.
        auto screen = ZVPageViewController::make(ZVPageViewModel::make(std::make_shared<ZVPage>(), f.service));
        auto window = show(std::make_shared<sdk::NavigationController>(screen));
        screen->openLink(c.address);
        sdk::test::drainMainQueue();
        EXPECT_EQ(keys->calls, c.keyCalls);
        auto browser = std::dynamic_pointer_cast<sdk::SafariViewController>(screen->presentedViewController());
        // A case without an expected address must end in an alert, and the absence of the browser
        // is checked separately so that a link opened by mistake is reported as such.
        if (c.opened) {
            ASSERT_NE(browser, nullptr);
            EXPECT_EQ(browser->url(), *c.opened);
        } else {
            EXPECT_EQ(browser, nullptr);
            EXPECT_NE(std::dynamic_pointer_cast<sdk::AlertController>(screen->presentedViewController()), nullptr);
        }
    }
}

TEST(ZVPageEmbedPolicy, LetsInOnlyTheAllowedPlayersOverHttps) {
    ZVPageEmbedPolicy policy({"player.test"});
    struct Case {
        const char* url;
        sdk::NavigationActionPolicy expected;
    };
    // about:blank has no host to compare and is let in all the same. The other addresses need both
    // https and a listed host: the right host over http fails, and so does https to another host.
    const Case cases[] = {{"about:blank", sdk::NavigationActionPolicy::allow},
                          {"https://player.test/e/1", sdk::NavigationActionPolicy::allow},
                          {"http://player.test/e/1", sdk::NavigationActionPolicy::cancel},
                          {"https://other.test/e/1", sdk::NavigationActionPolicy::cancel},
                          {"file:///etc/passwd", sdk::NavigationActionPolicy::cancel}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        sdk::NavigationAction action;
        action.request = sdk::URLRequest(*sdk::URL::fromString(c.url));
        // Starts empty so that a policy that never calls its handler fails the comparison, instead
        // of passing with a default value. The handler has to be called before decidePolicyFor
        // returns, as nothing is waited for.
        std::optional<sdk::NavigationActionPolicy> decided;
        policy.decidePolicyFor(nullptr, action, [&](sdk::NavigationActionPolicy p) { decided = p; });
        EXPECT_EQ(decided, c.expected);
    }
}

// A listed player may be plain http only on a host the plain-http setting names (the local back
// end's); no other host is let in over http, listed or not, and an unlisted one stays out.
TEST(ZVPageEmbedPolicy, LetsInAListedPlayerOverHttpOnlyOnAHostThePlainHttpSettingNames) {
    struct Case {
        std::vector<std::string> hosts;
        std::vector<std::string> plain;
        const char* url;
        sdk::NavigationActionPolicy expected;
    };
    const Case cases[] = {
        {{"127.0.0.1"}, {"127.0.0.1"}, "http://127.0.0.1:8080/player/1", sdk::NavigationActionPolicy::allow},
        {{"localhost"}, {"localhost"}, "http://localhost/player/1", sdk::NavigationActionPolicy::allow},
        {{"localhost"}, {"127.0.0.1"}, "http://localhost/player/1", sdk::NavigationActionPolicy::cancel},
        {{"127.0.0.1"}, {}, "http://127.0.0.1:8080/player/1", sdk::NavigationActionPolicy::cancel},
        {{"player.test"}, {"127.0.0.1"}, "http://127.0.0.1:8080/player/1", sdk::NavigationActionPolicy::cancel},
        {{"127.0.0.1", "player.test"}, {"127.0.0.1"}, "http://player.test/e/1", sdk::NavigationActionPolicy::cancel},
        {{"player.test"}, {"player.test"}, "http://player.test/e/1", sdk::NavigationActionPolicy::allow},
        {{"127.0.0.1"}, {"127.0.0.1"}, "file://127.0.0.1/etc/passwd", sdk::NavigationActionPolicy::cancel}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        ZVPageEmbedPolicy policy(c.hosts);
        policy.plainHTTPHosts = c.plain;
        sdk::NavigationAction action;
        action.request = sdk::URLRequest(*sdk::URL::fromString(c.url));
        std::optional<sdk::NavigationActionPolicy> decided;
        policy.decidePolicyFor(nullptr, action, [&](sdk::NavigationActionPolicy p) { decided = p; });
        EXPECT_EQ(decided, c.expected);
    }
}

TEST(ZVPageControlViewController, ASlowSwipeReportsFractionsThatAddUpToOnePage) {
    const double width = 375;
    double previous = 0;
    int previousIndex = 0;
    double pageZero = 0;
    std::vector<std::vector<std::pair<int, double>>> reports;
    // Four positions of one swipe over pages 375 wide. The steps give page 0 the fractions
    // 100/375, 150/375 and 120/375. The last step, from 370 to 400, crosses the edge at 375 and is
    // split: 5/375 still for page 0 and 25/375 for page 1. Page 0 thus adds up to 375/375 = 1.
    for (double offset : {100.0, 250.0, 370.0, 400.0}) {
        auto pairs = ZVPageControlViewController::scrollPairs(previous, previousIndex, offset, width);
        for (const auto& [page, fraction] : pairs)
            if (page == 0) pageZero += fraction;
        reports.push_back(pairs);
        previous = offset;
        // The cast drops the fraction, so the index stays 0 at 370 and becomes 1 at 400. The next
        // call needs the index and the offset from the same moment, or the split at the edge would
        // be credited to the wrong page.
        previousIndex = static_cast<int>(offset / width);
    }
    EXPECT_EQ(reports[0].size(), 1u);
    EXPECT_EQ(reports[2].size(), 1u);
    // The page being left comes first in the pair list, then the page being entered.
    ASSERT_EQ(reports[3].size(), 2u);
    EXPECT_EQ(reports[3][0].first, 0);
    EXPECT_EQ(reports[3][1].first, 1);
    EXPECT_NEAR(pageZero, 1.0, 1e-9);
    EXPECT_NEAR(reports[3][1].second, 25.0 / 375, 1e-9);
}

TEST(ZVPageControlViewController, MakesOnePageATabAndIgnoresAnIndexOutOfRange) {
    std::vector<std::shared_ptr<ZVTabProtocol>> tabs = {std::make_shared<ZVTab>("A", "orders", nullptr),
                                                        std::make_shared<ZVTab>("B", "cycle", nullptr)};
    auto pager = ZVPageControlViewController::make(tabs);
    EXPECT_EQ(pager->viewControllers.size(), 2u);
    EXPECT_EQ(pager->options, (std::vector<std::string>{"orders", "cycle"}));
    auto window = show(pager);
    pager->view()->layoutIfNeeded();
    // With two tabs the valid indexes are 0 and 1, so one past the end and one below zero are both
    // tried. The offset must stay at 0 after them, and the valid call that follows shows that the
    // pager still moves.
    pager->scrollToPage(2);
    pager->scrollToPage(-1);
    EXPECT_EQ(pager->pageView()->contentOffset().x, 0);
    pager->scrollToPage(1);
    sdk::test::drainMainQueue();
    // Page 1 starts one page width from the left, so the offset equals the width of the pager's
    // view. That width is known because the view was laid out above, before any scrolling.
    EXPECT_DOUBLE_EQ(pager->pageView()->contentOffset().x, pager->view()->bounds().width());
}

// Tabs without a menu item whose options open content pages: the one naming its document loads
// it by its id, the one handing its page whole shows it at once, each on the content page screen;
// a native option beside them gets its own screen.
TEST(ZVPageControlViewController, ContentTabsOpenTheirPageByItsIdOrWhole) {
    Fixture f;
    f.service->master = FakeContentService::masterWith("REF-1");
    f.service->reply = pageReply();
    // The scenes are registered before the pager is made, because the pager looks up a screen for
    // each tab's option while it is being built.
    registerContentScenes();
    auto whole = std::make_shared<const ZVEventsResults>(pageReply()["results"][0].get<ZVEventsResults>());
    std::vector<std::shared_ptr<ZVTabProtocol>> tabs = {std::make_shared<ZVTab>("Documento", "prismic", nullptr, "p1"),
                                                        std::make_shared<ZVTab>("Página", "prismicPage", nullptr, std::nullopt, whole),
                                                        std::make_shared<ZVTab>("Pedidos", "orders", nullptr)};
    auto pager = ZVPageControlViewController::make(tabs);
    ASSERT_EQ(pager->viewControllers.size(), 3u);
    // Gives the page model behind a tab, or null when the tab's screen is not the content page.
    // The null is used below to check that the orders tab got another screen.
    auto model = [&](std::size_t i) {
        auto screen = std::dynamic_pointer_cast<ZVPageViewController>(pager->viewControllers[i]);
        return screen ? std::dynamic_pointer_cast<ZVPageViewModel>(screen->baseViewModel) : nullptr;
    };
    auto byId = model(0), handed = model(1);
    ASSERT_TRUE(byId && handed);
    EXPECT_EQ(byId->id, std::optional<std::string>("p1"));
    // At this point the tab with an id knows only the id, while the one given its content has
    // already built its page and needs no load.
    EXPECT_FALSE(byId->page);
    ASSERT_TRUE(handed->page);
    EXPECT_EQ(handed->page->title, std::optional<std::string>("Evento"));
    EXPECT_FALSE(model(2));
    auto window = show(pager);
    pager->view()->layoutIfNeeded();
    // The page asked by its id comes through the service, so the main queue has to run before it
    // is there.
    sdk::test::runMainQueueUntil([&] { return byId->page != nullptr; });
    ASSERT_TRUE(byId->page);
    EXPECT_EQ(byId->page->title, std::optional<std::string>("Evento"));
}

}  // namespace
}  // namespace Zadovov::zv_page_view_controller_test
