// MagazineDetailSceneTest.cpp — the detail screen driven like a user: the page it opens, the
// open action and analytics, the share button and download item by their switches, the brand
// the managers get, and the load trace.
#include <Duridi/HomeViews.h>
#include <Duridi/MagazineDetailScene.h>

#include <gtest/gtest.h>

#include <sdk/testing/Testing.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Window.h>

#include "DuridiTestSupport.h"
#include "HomeScreenSupport.h"
#include "HomeTestSupport.h"

namespace magazine_detail_scene_test {

using namespace Duridi;
using namespace DuridiTest::Screens;
using DuridiTest::configuration;
using nlohmann::json;

namespace {

// Fills Magazine by position, so the order of the fields matters: the page address is the seventh
// value and the shop address the eighth. The other values are fixed, which lets the tests compare
// whole strings such as the title "Revista 05" and the download id "u-1".
Magazine magazine(std::optional<std::string> viewUrl, std::optional<std::string> viewShopUrl) {
    return Magazine{"u-1", "Revista 05", std::nullopt, std::nullopt, "2026", std::nullopt, std::move(viewUrl),
                    std::move(viewShopUrl), std::nullopt, std::nullopt};
}

// Shows the real detail screen in a window and puts recorders in place of the trackers and
// managers. A test calls configure first, then sets any remote values, then calls open.
class MagazineDetailSceneTest : public DuridiTest::SettingsTest {
protected:
    // The base SetUp runs first, then the recorders go into the shared settings. The toggle
    // settings keep a pointer to remote, so a test can still write remote->values afterwards, as
    // long as it does so before open.
    void SetUp() override {
        DuridiTest::SettingsTest::SetUp();
        remote = std::make_shared<DuridiTest::RemoteValues>();
        DuridiSettings::shared().toggleSettings = std::make_shared<RovadaCore::ToggleSettings>(remote);
        DuridiSettings::shared().analyticsTracker = analytics;
        DuridiSettings::shared().performanceTracker = performance;
        ::setenv("ZV_INFO_TRANSACTIONAL_RECEIVER_TOKEN", "receiver-token", 1);
    }
    // Releases the window, the navigation and the screen first, then waits for the event posts
    // still on their way, so that none of them ends after the base class has torn down the
    // settings.
    void TearDown() override {
        window.reset();
        navigation.reset();
        screen.reset();
        sdk::test::runMainQueueUntil([&] {
            // The lock is needed because a task may be added or ended by the sending code while
            // the list is walked.
            std::lock_guard lock(performance->mutex);
            for (auto& t : performance->tasks) {
                // Only the sending tasks are waited for. The page load trace may rightly stay
                // open, as after a failed load, and waiting for it here would never end.
                if (t->name == "Sending - Rov ivevor - RI - Transactional Event" && !t->left) return false;
            }
            return true;
        });
        ::unsetenv("ZV_INFO_TRANSACTIONAL_RECEIVER_TOKEN");
        DuridiTest::SettingsTest::TearDown();
    }
    // Builds the screen as the app would show it: in a navigation controller, in a visible window.
    // The section title is always "Espaço Zodod", which is why that text appears in the expected
    // analytics.
    void open(const Magazine& value, std::optional<RovadaCore::Brand> brand, MagazineSection section = MagazineSection::user({})) {
        screen = MagazineDetailFactory::make(value, section, "Espaço Zodod", brand, shares, downloads);
        navigation = std::make_shared<sdk::NavigationController>(screen);
        window = std::make_shared<sdk::Window>();
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        screen->loadViewIfNeeded();
        // Runs the work the screen has queued on the main queue, so the request and the analytics
        // can be checked as soon as open returns.
        sdk::test::drainMainQueue();
    }
    // Gives the address the web view is waiting on, or nothing if there is no request or it has no
    // URL. The page stays pending until a test calls complete or fail on it.
    std::optional<std::string> requested() {
        auto request = screen->webView->page().pendingRequest();
        if (!request || !request->url) return std::nullopt;
        return request->url->absoluteString();
    }
    // Lists the action of each post the receiver got, in order of arrival. The body is itself JSON
    // held in a string, so it is parsed a second time before "action" can be read.
    std::vector<std::string> actions() const {
        std::vector<std::string> out;
        for (const auto& post : backend.receiverReceived()) out.push_back(json::parse(post["body"].get<std::string>())["action"]);
        return out;
    }
    // Finds the first page load trace by its exact name and gives null when there is none, so
    // callers assert on it before reading its counters.
    std::shared_ptr<DuridiTest::RecordingPerformance::Task> loadTrace() {
        for (auto& t : performance->tasks) {
            if (t->name == "Loading - Rov ivevor - RI - Revista") return t;
        }
        return nullptr;
    }

    // Declared first and so destroyed last: the members below it, the screen among them, are gone
    // before the back end is.
    DuridiTest::Backend backend;
    std::shared_ptr<DuridiTest::RemoteValues> remote;
    // Shared with the settings, so the test reads the very object the screen writes to. GoogleTest
    // builds a new fixture for each test, so the records start empty.
    std::shared_ptr<DuridiTest::RecordingAnalytics> analytics = std::make_shared<DuridiTest::RecordingAnalytics>();
    std::shared_ptr<DuridiTest::RecordingPerformance> performance = std::make_shared<DuridiTest::RecordingPerformance>();
    // The two managers are passed to the factory by open, so a tap on share or download is
    // recorded here and starts no real share sheet or transfer.
    std::shared_ptr<RecordingShareManager> shares = std::make_shared<RecordingShareManager>();
    std::shared_ptr<RecordingDownloadManager> downloads = std::make_shared<RecordingDownloadManager>();
    std::shared_ptr<MagazineDetailViewController> screen;
    std::shared_ptr<sdk::NavigationController> navigation;
    std::shared_ptr<sdk::Window> window;
};

}  // namespace

// The open action goes by the magazine's shop address alone: present, even empty or not a URL,
// gives the shop action; the shop id and the page shown do not matter.
TEST(MagazineDetailTransactionalEvent, TheOpenActionFollowsTheShopAddress) {
    struct Case {
        const char* name;
        std::optional<std::string> viewShopUrl;
        const char* action;
    };
    const Case cases[] = {
        {"a shop address", std::string("https://shop.example/m"), "RI_OPEN_MAGAZINE_WITH_DS"},
        {"an empty one", std::string(), "RI_OPEN_MAGAZINE_WITH_DS"},
        {"not a URL", std::string("not a url"), "RI_OPEN_MAGAZINE_WITH_DS"},
        {"none", std::nullopt, "RI_OPEN_MAGAZINE_WITHOUT_DS"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The page address is the same in each case, so a change of action can come only from the
        // shop address.
        EXPECT_EQ(MagazineDetailTransactionalEvent::open(magazine("https://page.example/m", c.viewShopUrl)).action(), c.action);
    }
}

TEST_F(MagazineDetailSceneTest, TheShopPageOpensWithAShopIdAndTheOpenActionSaysSo) {
    // Both addresses are given and the configuration holds the shop id "shop-9". That id is what
    // makes the screen choose /shop-page over /page.
    configure(configuration(RovadaCore::Language::brazil, RovadaCore::Brand::zodod, DuridiEnvironment::development, 1,
                            std::string("shop-9")));
    open(magazine(backend.baseURL() + "/page", backend.baseURL() + "/shop-page"), std::nullopt);
    EXPECT_EQ(requested(), backend.baseURL() + "/shop-page");
    EXPECT_EQ(screen->title(), "Revista 05");
    EXPECT_EQ(screen->shareButton()->currentTitle(), "Compartilhar Revista");
    EXPECT_EQ(analytics->screens, std::vector<std::string>{"digital magazine - Espaço Zodod - Revista 05 - "});
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(analytics->events[0].action, "view magazine");
    // The post travels to the local back end in the background, so the test runs the main queue
    // until it arrives before it looks at the actions.
    sdk::test::runMainQueueUntil([&] { return !backend.receiverReceived().empty(); });
    EXPECT_EQ(actions(), std::vector<std::string>{"RI_OPEN_MAGAZINE_WITH_DS"});

    // The load trace ends with the finished page, and again with each later page finished in it.
    auto trace = loadTrace();
    ASSERT_TRUE(trace);
    // The count goes 0 while the page is pending, 1 after the first complete and 2 after the
    // second, all on the same task object.
    EXPECT_EQ(trace->leaves, 0);
    ASSERT_TRUE(screen->webView->page().complete("Revista"));
    sdk::test::drainMainQueue();
    EXPECT_EQ(trace->leaves, 1);
    screen->webView->page().navigate(*sdk::URL::fromString(backend.baseURL() + "/page-2"));
    sdk::test::drainMainQueue();
    ASSERT_TRUE(screen->webView->page().complete("Revista 2"));
    sdk::test::drainMainQueue();
    EXPECT_EQ(trace->leaves, 2);
}

TEST_F(MagazineDetailSceneTest, WithoutAShopIdThePageIsTheMagazinesOwnYetTheOpenActionNamesTheShopAddress) {
    configure(configuration(RovadaCore::Language::argentina));
    // The switches are a JSON text with one entry per brand, and their values are the strings
    // "true" and "false". The screen is opened here without a brand and the ZODOD entry applies.
    remote->values["md_toggles"] = R"({"ZODOD":{"ri_magazine_download":"true","ri_magazine_share":"false"}})";
    open(magazine(backend.baseURL() + "/page", backend.baseURL() + "/shop-page"), std::nullopt);
    EXPECT_EQ(requested(), backend.baseURL() + "/page");
    sdk::test::runMainQueueUntil([&] { return !backend.receiverReceived().empty(); });
    EXPECT_EQ(actions(), std::vector<std::string>{"RI_OPEN_MAGAZINE_WITH_DS"});
    EXPECT_EQ(screen->shareButton()->currentTitle(), "Compartir Revista");
    // Share is "false", so the button is hidden yet keeps its Spanish title; download is "true",
    // so its item takes the right side of the bar.
    EXPECT_TRUE(screen->shareButton()->isHidden());
    EXPECT_EQ(screen->navigationItem().rightBarButtonItem(), screen->downloadButtonItem());

    // A failed load leaves the trace open.
    auto trace = loadTrace();
    ASSERT_TRUE(trace);
    ASSERT_TRUE(screen->webView->page().fail(sdk::Error{"NSURLErrorDomain", -1009, "offline", {}}));
    sdk::test::drainMainQueue();
    EXPECT_FALSE(trace->left);
}

TEST_F(MagazineDetailSceneTest, ABrandGivesTheBrandedLookAndTheManagersGetZododForConsultant) {
    configure(configuration(RovadaCore::Language::malaysia));
    // The switches stand under CONSULTANT, the brand passed to open. The screen reads them by that
    // brand even though the managers are later given another one.
    remote->values["md_toggles"] = R"({"CONSULTANT":{"ri_magazine_download":"true","ri_magazine_share":"true"}})";
    open(magazine(backend.baseURL() + "/page", std::nullopt), RovadaCore::Brand::consultant, MagazineSection::consultant({}));
    EXPECT_EQ(screen->shareButton()->currentTitle(), "SHARE MAGAZINE");
    EXPECT_EQ(screen->shareButton()->backgroundColor(), ZizoColors::orange());
    EXPECT_EQ(analytics->screens, std::vector<std::string>{"Digital Magazine - Espaço Zodod - Revista 05 - "});
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(analytics->events[0].label, "CONSULTANT - Espaço Zodod - Revista 05");
    EXPECT_EQ(screen->downloadButtonItem()->accessibilityLabel, "Download");

    ASSERT_TRUE(sdk::finder::tap(screen->shareButton()));
    ASSERT_EQ(shares->shares.size(), 1u);
    // The consultant brand is turned into zodod before it reaches the share manager, while the
    // analytics label above still says CONSULTANT.
    EXPECT_EQ(shares->shares[0].brand, RovadaCore::Brand::zodod);
    EXPECT_FALSE(shares->shares[0].fromDownload);
    // The share sheet is anchored to the button that was tapped, so the source must be that same
    // view.
    EXPECT_EQ(screen->shareViewSource().view, screen->shareButton());

    ASSERT_TRUE(screen->downloadButtonItem()->tap());
    EXPECT_EQ(downloads->downloads, std::vector<std::string>{"u-1"});
    EXPECT_EQ(analytics->events.back().action, "download");
    // Plays the part of a user who picks share in the download dialog. The screen must have set
    // this action on the manager, and the share it starts is marked as coming from the download.
    downloads->callShareAction();
    ASSERT_EQ(shares->shares.size(), 2u);
    EXPECT_TRUE(shares->shares[1].fromDownload);
}

TEST_F(MagazineDetailSceneTest, NoUsableAddressLeavesABlankPage) {
    configure(configuration(RovadaCore::Language::brazil, RovadaCore::Brand::vivozi, DuridiEnvironment::development, 1,
                            std::string("shop-9")));
    // There is no page address, and the shop address cannot be turned into a URL although a shop
    // id is set, so no request is made and the title stays empty.
    open(magazine(std::nullopt, "not a url"), RovadaCore::Brand::vivozi);
    EXPECT_FALSE(requested());
    EXPECT_EQ(screen->title(), "");
    // The colour follows the brand passed to open: purple for vivozi here, orange for consultant
    // in the test above.
    EXPECT_EQ(screen->shareButton()->backgroundColor(), ZizoColors::purple());
    // With both switches off (no remote values), neither control shows.
    EXPECT_TRUE(screen->shareButton()->isHidden());
    EXPECT_FALSE(screen->navigationItem().rightBarButtonItem());
}

}  // namespace magazine_detail_scene_test
