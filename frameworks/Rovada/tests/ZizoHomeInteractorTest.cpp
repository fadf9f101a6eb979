// ZizoHomeInteractorTest.cpp — the branded home's loading (cache or gateway, banners, catalogue
// link, configuration, greeting), its taps and their analytics, and the presenter's texts.
#include <gtest/gtest.h>

#include <atomic>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/testing/Testing.h>

#include "ZizoHome/ZizoHomeInteractor.h"
#include "ZizoHome/ZizoHomePresenter.h"
#include "ZizoHomeFakes.h"

namespace zizo_home_interactor_test {

using namespace Rovada;
using RovadaCore::Brand;
using zizotest::ZizoState;

namespace {

// Stands in for the gateway and keeps the timing of real replies: each call counts itself, copies
// its canned answer and replies later, never inside the call. Content comes back on the main
// queue. Banners and chatbot links come back on a global queue, so tests must let queued work run
// before they read the view.
class FakeWorker final : public ZizoHomeWorking {
public:
    // Atomic, so a test can read the counts on its own thread whichever queue the interactor calls
    // from. Tests use them to tell a load served from the cache (count unchanged) from one that
    // went to the gateway (count up by one).
    std::atomic<int> contentCalls{0}, bannerCalls{0}, chatbotCalls{0};
    // While this is set, fetchContent fails with it and ignores content. It stays set across loads
    // until a test changes it.
    std::optional<RovadaCore::HttpAdapterError> contentError;
    ZizoHomeContentResponse content;
    SFComponentsResponse components;
    ChatbotContentResponse chatbot;
    std::string lastShopID;

    void fetchContent(std::int64_t, Brand, const std::string&,
                      Completion<RovadaCore::NestedDataResponse<ZizoHomeContentResponse>> completion) override {
        ++contentCalls;
        // The error and the reply are copied before the block is queued, so a test that changes
        // them afterwards affects the next request and not the one in flight. The block holds
        // copies and does not touch the worker.
        auto error = contentError;
        auto reply = content;
        sdk::DispatchQueue::main().async([=] {
            if (error) completion(sdk::failure(RovadaCore::HttpRequestError(*error)));
            else completion(RovadaCore::NestedDataResponse<ZizoHomeContentResponse>{reply});
        });
    }
    void fetchHomeBanners(const std::string&, const std::string&, Completion<SFComponentsResponse> completion) override {
        ++bannerCalls;
        // This answer has no failure path: an untouched fake replies successfully with an empty
        // component list.
        auto reply = components;
        sdk::DispatchQueue::global().async([=] { completion(reply); });
    }
    void fetchChatbotBanner(RovadaEnvironment, const std::string&, const std::string&, const std::string& shopID,
                            Completion<ChatbotContentResponse> completion) override {
        ++chatbotCalls;
        // Kept so a test can check that the shop ID stored in the cache is the one sent with the
        // request.
        lastShopID = shopID;
        auto reply = chatbot;
        sdk::DispatchQueue::global().async([=] { completion(reply); });
    }
};

// Keeps two kinds of record: calls holds the order of the display calls over the whole test, while
// the other fields hold just the latest payload. To show that something was not displayed again, a
// test clears the field first and checks that it stays empty.
class RecordingView final : public ZizoHomeViewing {
public:
    std::vector<std::string> calls;
    std::vector<SelectorModel> tabs;
    std::vector<ZizoHomeContentSectionViewModel> sections;
    std::vector<HomeBannerViewModel> banners;
    std::optional<MagazineCycleComponentViewModel> cycle;
    std::string errorTitle, errorMessage, greetingTitle;
    void display(const std::vector<SelectorModel>& t) override { calls.push_back("tabs"); tabs = t; }
    void displayError(const std::string& title, const std::string& message) override {
        calls.push_back("error");
        errorTitle = title;
        errorMessage = message;
    }
    void displayStoriesButton() override { calls.push_back("stories"); }
    void displayModuleGreetings(const std::string& title, const std::string&) override {
        calls.push_back("greeting");
        greetingTitle = title;
    }
    void display(const std::vector<ZizoHomeContentSectionViewModel>& s) override { calls.push_back("sections"); sections = s; }
    void display(const std::vector<HomeBannerViewModel>& b) override { calls.push_back("banners"); banners = b; }
    void display(const std::optional<MagazineCycleComponentViewModel>& c) override { calls.push_back("cycle"); cycle = c; }
    void showLoading() override { calls.push_back("showLoading"); }
    void hideLoading() override { calls.push_back("hideLoading"); }
    void displaySearchButton() override { calls.push_back("search"); }
};

// Records where the interactor wants to go without opening a scene. The view controller is null,
// so navigation is checked through gates, in the order of the taps.
class RecordingCoordinator final : public ZizoHomeCoordinating {
public:
    std::vector<ZizoHomeGate> gates;
    std::shared_ptr<sdk::ViewController> viewController() const override { return nullptr; }
    void setViewController(const std::shared_ptr<sdk::ViewController>&) override {}
    void navigate(const ZizoHomeGate& gate) override { gates.push_back(gate); }
};

// The name is the same for each item and the id differs, so an expected label such as "img -
// Vivozi" shows that the events are built from the id and not from the name.
ContentItem item(std::string id, ContentItemType type) {
    ContentItem i;
    i.id = std::move(id);
    i.name = "n";
    i.type = type;
    return i;
}

// Two sections whose positions the navigation test relies on: section 0 holds items 0 to 3 (image,
// video, external link, session) and section 1 holds one magazine. Reordering them changes what
// the index pairs there point to.
ZizoHomeContentResponse sampleContent() {
    ZizoHomeContentResponse r;
    // Comes out again as the link of createYourPostLink once a load has stored its results in the
    // shared properties.
    r.shareableLink = {"https://zdv.link/s/1", std::nullopt};
    auto badged = item("img", ContentItemType::image);
    // The one item with a badge. Its text becomes the status of the item's event, while items
    // without a badge report "no status".
    badged.badge = InfoBadge{"Novo"};
    auto link = item("ext", ContentItemType::externalLink);
    link.viewUrl = "https://www.zadovov.com/promo";
    // The sections differ in their third text and their flag. The first leaves that text empty and
    // its screen is recorded under the title "Novidades"; the second is recorded as "Revistas do
    // ciclo" instead of its title "Revistas", and opens a magazine section.
    r.allContent = {
        {"sec-1", "Novidades", "", "", false,
         {badged, item("vid", ContentItemType::video), link, item("ses", ContentItemType::sessao)}},
        {"sec-2", "Revistas", "Revistas do ciclo", "", true, {item("mag", ContentItemType::magazine)}},
    };
    // A load hands these to the shared text manager, where the gateway test looks up "k" and
    // expects "t".
    r.myDisclosureTexts = {{"k", "t"}};
    return r;
}

// Runs the real interactor, presenter, settings interactor and configuration repository between a
// fake worker on one side and a recording view and coordinator on the other. Expected texts and
// events are therefore what the whole chain produces. GoogleTest builds a new fixture for each
// test.
class ZizoHomeInteractorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes first because it resets the framework's state and then fills it; the settings
        // interactor and the container made further down both read from it.
        deps = std::make_unique<ZizoState>();
        worker = std::make_shared<FakeWorker>();
        worker->content = sampleContent();
        coordinator = std::make_shared<RecordingCoordinator>();
        presenter = std::make_shared<ZizoHomePresenter>(coordinator);
        view = std::make_shared<RecordingView>();
        // The view is attached before the interactor exists, so the first load already has
        // somewhere to report to.
        presenter->setView(view);
        settings = deps->settingsInteractor();
        repository = std::make_shared<RovadaHomeConfigurationRepository>();
        makeInteractor();
    }
    // Over a container reading the framework's state as it is then.
    void makeInteractor() {
        // 1234 is the user ID that ZizoState sets, and it ends the cache keys the tests look up,
        // such as "home_content_response_VIVOZI_1234".
        interactor = std::make_shared<ZizoHomeInteractor>(presenter, worker, repository, deps->container(), settings, 1234);
    }

    // Starts a load and waits until it ends in sections or in an error. The fatal assertion leaves
    // just this helper, so after a timeout the test is marked failed but its remaining lines still
    // run.
    void load(Brand brand) {
        const auto before = view->calls.size();
        interactor->fetchContent(brand);
        ASSERT_TRUE(sdk::test::runMainQueueUntil([&] {
            // Looks only at calls made since this load began. Otherwise the "sections" entry of an
            // earlier load would end the wait at once.
            for (std::size_t i = before; i < view->calls.size(); ++i)
                if (view->calls[i] == "sections" || view->calls[i] == "error") return true;
            return false;
        }));
        // Runs what is still queued on the main queue after the sections or the error appeared, so
        // the checks that follow see its effects too.
        sdk::test::drainMainQueue();
    }
    // Writes a settings list with this one brand, in the place where the settings interactor
    // looks, since the settings gateway is unreachable in these tests. The brand is given in
    // capitals, as in "ZODOD", unlike the host's "zodod". The shop ID is stored along with it.
    void storeSettings(const std::string& brand, HomeConfigurationLinks links) {
        BrandSettings s;
        s.brand = brand;
        s.links = links;
        deps->cache->set(std::vector<BrandSettings>{s}, "md_settings");
        deps->cache->set(std::string("loja-1"), "md_shopID");
    }

    // Declared first, so it is destroyed last and time stays under the test's control while the
    // other members are torn down. Time moves only when a test advances it.
    sdk::test::ScopedManualClock clock;
    // Dropping it puts the framework's state back. Members are destroyed in reverse order, so the
    // fixture lets go of the interactor and the settings before that happens.
    std::unique_ptr<ZizoState> deps;
    std::shared_ptr<FakeWorker> worker;
    std::shared_ptr<RecordingCoordinator> coordinator;
    std::shared_ptr<ZizoHomePresenter> presenter;
    std::shared_ptr<RecordingView> view;
    std::shared_ptr<SettingsInteractor> settings;
    std::shared_ptr<RovadaHomeConfigurationRepository> repository;
    std::shared_ptr<ZizoHomeInteractor> interactor;
};

// Without a remote list there is one tab, built from the host's brand. A brand name that is not
// known falls back to Zodod.
TEST_F(ZizoHomeInteractorTest, TabsComeFromTheRemoteListOrFallBackToTheHostsBrand) {
    RovadaServices::brand = "home";
    interactor->fetchBrands();
    sdk::test::drainMainQueue();
    ASSERT_EQ(view->tabs.size(), 1u);
    EXPECT_EQ(view->tabs[0], (SelectorModel{"HOME", "Dizuvev", "#6221BD"}));

    RovadaServices::brand = "Unknown";
    EXPECT_EQ(interactor->defaultBrand(), (BrandTheme{"ZODOD", "Zodod", "#EB6619"}));

    // An empty list is a valid answer and differs from a missing one: it clears the tab shown
    // before instead of bringing back the host's brand.
    deps->remote->set("md_brand_tabs", "[]");
    interactor->fetchBrands();
    sdk::test::drainMainQueue();
    EXPECT_TRUE(view->tabs.empty());
    deps->remote->set("md_brand_tabs", R"([{"name":"ZODOD","header":"Zodod","color":"#EB6619"},{"name":"VIVOZI","header":"Vivozi","color":"#6221BD"}])");
    interactor->fetchBrands();
    sdk::test::drainMainQueue();
    EXPECT_EQ(view->tabs.size(), 2u);
}

// The lifetime is in minutes and the clock counts seconds. The test loads at minute 0, 20 and 31
// with a lifetime of 30, and expects gateway, cache and gateway.
TEST_F(ZizoHomeInteractorTest, AGatewayLoadIsShownCachedAndStampedAndTheGreetingShowsOnce) {
    deps->remote->set("md_home_content_cache_time", "30");
    load(Brand::vivozi);
    EXPECT_EQ(RovadaServices::zizoBrand, Brand::vivozi);
    EXPECT_EQ(worker->contentCalls, 1);
    EXPECT_EQ(view->calls.front(), "showLoading");
    EXPECT_NE(std::find(view->calls.begin(), view->calls.end(), "hideLoading"), view->calls.end());
    ASSERT_EQ(view->sections.size(), 2u);
    EXPECT_EQ(view->sections[0].title, "Novidades");
    EXPECT_EQ(view->greetingTitle, "Boas vindas!");
    EXPECT_EQ(RovadaTextManager::shared()->getText("k"), "t");
    EXPECT_TRUE(deps->cache->getData<HomeContentResponse>("home_content_response_VIVOZI_1234"));
    auto stamp = deps->cache->getData<double>("home_content_response_las_update_VIVOZI_1234");
    ASSERT_TRUE(stamp);
    // Exact equality works because the manual clock has not moved since the load.
    EXPECT_DOUBLE_EQ(*stamp, sdk::Date::now().timeIntervalSinceReferenceDate());

    // Within the lifetime: served from the cache, and the stamp is not renewed by it.
    clock.advance(20 * 60);
    // Cleared so that an empty title after the next load proves the greeting was not shown a
    // second time.
    view->greetingTitle.clear();
    load(Brand::vivozi);
    EXPECT_EQ(worker->contentCalls, 1);
    EXPECT_EQ(view->sections.size(), 2u);
    EXPECT_TRUE(view->greetingTitle.empty());
    EXPECT_DOUBLE_EQ(*deps->cache->getData<double>("home_content_response_las_update_VIVOZI_1234"), *stamp);

    // Thirty minutes after the gateway's answer the home asks again.
    clock.advance(11 * 60);
    // It is now 20 + 11 = 31 minutes since the stamp, past the 30 allowed. Had the cached load
    // renewed the stamp, only 11 minutes would have passed and the count would stay at 1.
    load(Brand::vivozi);
    EXPECT_EQ(worker->contentCalls, 2);
}

// Empty, non-numeric, negative and fractional lifetimes all mean that the cache is not used; "1.5"
// is not rounded to a whole minute.
TEST_F(ZizoHomeInteractorTest, AnUnusableLifetimeSendsEveryLoadToTheGateway) {
    for (const char* lifetime : {"", "abc", "-5", "1.5"}) {
        SCOPED_TRACE(lifetime);
        deps->remote->set("md_home_content_cache_time", lifetime);
        const int before = worker->contentCalls;
        load(Brand::zodod);
        // Only one second passes between rounds, so from the second round on the cache holds a
        // very recent answer. A lifetime read as even one minute would serve it and leave the
        // count unchanged.
        clock.advance(1);
        EXPECT_EQ(worker->contentCalls, before + 1);
    }
}

// The first load fills the cache with a lifetime of one minute, and 120 seconds then make it
// stale. The failures that follow could fall back on that old content, and the test expects that
// they do not.
TEST_F(ZizoHomeInteractorTest, AFailedLoadShowsTheErrorAndNotTheOldCache) {
    deps->remote->set("md_home_content_cache_time", "1");
    load(Brand::zodod);
    clock.advance(120);
    struct Case {
        RovadaCore::HttpAdapterError error;
        const char* title;
    };
    const Case cases[] = {{RovadaCore::HttpAdapterError::noInternet(), "Sem internet :("},
                          {RovadaCore::HttpAdapterError::statusError(500, "x"), "Ops, tivemos um problema!"}};
    for (const auto& c : cases) {
        worker->contentError = c.error;
        // Removes the sections of the successful load, so that the empty check below speaks for
        // the failed one.
        view->sections.clear();
        load(Brand::zodod);
        EXPECT_EQ(view->errorTitle, c.title);
        EXPECT_TRUE(view->sections.empty());
        EXPECT_TRUE(interactor->banners().empty());
        EXPECT_TRUE(view->banners.empty());
    }
    // The worker still fails with the status error of the last case; only the language changes,
    // and with it the error's texts.
    RovadaServices::language = RovadaCore::Language::malaysia;
    load(Brand::zodod);
    EXPECT_EQ(view->errorTitle, "Oops, we had a problem!");
    EXPECT_EQ(view->errorMessage, "We have an instability in our systems.\nPlease come back later or contact our customer service");
}

// Follows one load through its effects: banner rows, shop ID, user action, shared properties,
// screen record and stored configuration. Then it taps the rows and makes a user action fail.
TEST_F(ZizoHomeInteractorTest, ConfigurationBannersComeInOrderBehindTheirSwitches) {
    deps->remote->set("md_chatbot_banner_url", "https://cdn.zadovov.com/chatbot.png");
    deps->remote->setBrandToggles("ZODOD", {"md_enable_keyboard", "md_create_your_posts", "md_show_banner_chatbot",
                                            "md_show_content_searchButton", "md_show_moldure"});
    // The first of the two links is missing, so the second one becomes the chatbot's address.
    worker->chatbot.url = ChatbotShareURLs{std::nullopt, std::string("https://catalogo/1")};
    HomeConfigurationLinks links;
    links.mspImage = "https://cdn/posts.png";
    links.keyboardBanner = "https://cdn/kb.png";
    storeSettings("ZODOD", links);
    deps->receiveUserActions();
    // SetUp's interactor holds a container made before the receiver was set up. A new one is
    // needed for the user actions to go there.
    makeInteractor();

    load(Brand::zodod);
    // The keyboard and posts rows take their pictures from the brand's settings, the chatbot row
    // from the remote configuration.
    ASSERT_EQ(view->banners.size(), 3u);
    EXPECT_EQ(view->banners[0].label, "Conheça o teclado zodod");
    EXPECT_EQ(view->banners[1].label, "Crie seus posts");
    EXPECT_EQ(view->banners[2].label, "Chatbot");
    EXPECT_EQ(worker->lastShopID, "loja-1");
    EXPECT_EQ(interactor->chatbotURL(), "https://catalogo/1");
    // Waits until the receiver has taken at least one action, since the post arrives some time
    // after the sections are shown.
    EXPECT_EQ(deps->userActions(1), std::vector<std::string>{"MD_START_APP"});
    EXPECT_NE(std::find(view->calls.begin(), view->calls.end(), "search"), view->calls.end());
    EXPECT_NE(std::find(view->calls.begin(), view->calls.end(), "stories"), view->calls.end());
    ASSERT_TRUE(RovadaServices::properties().dictionary);
    EXPECT_EQ(RovadaServices::properties().dictionary->value("currentBrand", ""), "ZODOD");
    EXPECT_EQ(RovadaServices::properties().dictionary->value("nickname", ""), "loja-1");
    EXPECT_EQ(deps->analytics->screens, std::vector<std::string>{"My Disclosure - Zodod"});
    auto link = RovadaServices::properties().createYourPostLink();
    ASSERT_TRUE(link);
    EXPECT_EQ(link->link, "https://zdv.link/s/1");
    ASSERT_TRUE(RovadaServices::configuration.get());
    EXPECT_EQ(RovadaServices::configuration.get()->links->mspImage, "https://cdn/posts.png");

    // The taps of the three rows.
    interactor->selectBanner(0);
    interactor->selectBanner(1);
    interactor->selectBanner(2);
    sdk::test::drainMainQueue();
    ASSERT_EQ(coordinator->gates.size(), 3u);
    EXPECT_EQ(coordinator->gates[0].kind, ZizoHomeGate::Kind::keyboardOnboarding);
    EXPECT_EQ(coordinator->gates[1].kind, ZizoHomeGate::Kind::createYourPosts);
    EXPECT_EQ(coordinator->gates[2], ZizoHomeGate::chatbot("https://catalogo/1"));
    // Three taps but two events: the chatbot row opens its place without recording an event.
    ASSERT_EQ(deps->analytics->events.size(), 2u);
    EXPECT_EQ(deps->analytics->events[0].label, "sales keyboard - Zodod");
    EXPECT_EQ(deps->analytics->events[1].label, "create your posts - Zodod");

    // A failing user-action post is reported on its trace.
    deps->failNextUserActions(1);
    // With an empty lifetime this load asks the gateway instead of reading the cache. The one
    // failure queued before it meets the next user action posted.
    deps->remote->set("md_home_content_cache_time", "");
    load(Brand::zodod);
    // The trace may be ended on another queue, so the test waits for the error to appear on one of
    // the recorded traces.
    EXPECT_TRUE(sdk::test::runMainQueueUntil([&] {
        for (const auto& task : deps->performance->tasks)
            if (task->reported("transactionalDataTrackerMD_MD_START_APP")) return true;
        return false;
    }));
}

// The settings keep the video host's credentials in the keychain, never in the cached list; the
// brand's configuration carries them back, as the classic home's does.
TEST_F(ZizoHomeInteractorTest, TheStoredConfigurationCarriesTheBrandsVideoCredentials) {
    BrandSettings vivozi;
    vivozi.brand = "VIVOZI";
    vivozi.vimeo = VIMEOData{std::string("vid"), std::string("vsecret"), std::string("vtoken")};
    // Stores the credentials apart from the settings list. The list written next has none, so the
    // values checked below can only have come from here.
    VideoCredentials::shared().update({vivozi});
    storeSettings("VIVOZI", {});
    load(Brand::vivozi);
    ASSERT_TRUE(RovadaServices::configuration.get());
    ASSERT_TRUE(RovadaServices::configuration.get()->vimeo);
    EXPECT_EQ(RovadaServices::configuration.get()->vimeo->accessToken, "vtoken");
    EXPECT_EQ(RovadaServices::configuration.get()->vimeo->clientIdentifier, "vid");
    // The credentials are shared by the whole process and would otherwise still be there for later
    // tests.
    VideoCredentials::shared().clear();
}

// This switch alone makes the rows come from the banner service. The posts row appears although
// "md_create_your_posts" is off.
TEST_F(ZizoHomeInteractorTest, NewBannersComeFromTheServiceWithoutChatbotRowsWhenThereIsNoLink) {
    deps->remote->setBrandToggles("ZODOD", {"md_new_banners_component"});
    BannerFull posts{{}, {}, {SFBannerType::Kind::csp, {}}, "https://cdn/p.png", "Posts"};
    // Left out of the rows because its picture is not a usable address.
    BannerFull bad{{}, {}, {SFBannerType::Kind::keyboard, {}}, "not a url", "Bad"};
    // Left out because there is no chatbot link to open; the link is not even requested in this
    // test.
    BannerFull chat{{}, {}, {SFBannerType::Kind::chatbotWhatsapp, {}}, "https://cdn/c.png", "Chat"};
    // Still listed: the row is kept on the strength of its picture, whatever its target. The test
    // does not tap it.
    BannerFull web{{}, {}, {SFBannerType::Kind::external, "javascript:alert(1)"}, "https://cdn/w.png", "Web"};
    // The rows of both components end up in one list, in order: of the four banners the first and
    // the last remain.
    worker->components.data.components = {{"", {posts, bad, chat}}, {"", {web}}};
    load(Brand::zodod);
    EXPECT_EQ(worker->bannerCalls, 1);
    EXPECT_EQ(worker->chatbotCalls, 0);
    ASSERT_EQ(view->banners.size(), 2u);
    EXPECT_EQ(view->banners[0].label, "Posts");
    EXPECT_EQ(view->banners[1].label, "Web");
}

// The cached settings belong to another brand than the one loaded. The content is shown all the
// same, but there are no configuration banners and no user action.
TEST_F(ZizoHomeInteractorTest, WithoutSettingsForTheBrandNothingIsStoredOrSent) {
    deps->receiveUserActions();
    makeInteractor();
    storeSettings("VIVOZI", {});
    load(Brand::zodod);
    EXPECT_EQ(view->sections.size(), 2u);
    // No user action is started, so none reaches the receiver.
    const auto userAction =
        RovadaTaskPerformance::Loading(RovadaTaskPerformance::Loading::transactionalEvents).taskIdentifier();
    // Checks that no such trace was started, which needs no waiting. The receiver's list below is
    // read once, without waiting for a late post.
    EXPECT_EQ(std::count(deps->performance->started.begin(), deps->performance->started.end(), userAction), 0);
    sdk::test::drainMainQueue();
    EXPECT_TRUE(deps->userActions().empty());
    EXPECT_TRUE(view->banners.empty());
}

// Makes eight calls that each record an event, while only seven open something. After the session
// item the positions in events and gates therefore differ by one.
TEST_F(ZizoHomeInteractorTest, SectionsAndItemsLeadToTheirPlacesWithTheirEvents) {
    RovadaServices::zizoBrand = Brand::vivozi;
    load(Brand::vivozi);
    // The load leaves its own records, so they are dropped to let the indexes below start at the
    // first tap.
    deps->analytics->events.clear();
    deps->analytics->screens.clear();

    interactor->showContentSection(0, SeeAllClickOrigin::top, Brand::vivozi);
    interactor->showContentSection(1, SeeAllClickOrigin::card, Brand::vivozi);
    // The pair is section then item, so {0, 2} is the external link and {1, 0} the magazine.
    interactor->showContentItem({0, 0}, Brand::vivozi);
    interactor->showContentItem({0, 1}, Brand::vivozi);
    interactor->showContentItem({0, 2}, Brand::vivozi);
    interactor->showContentItem({0, 3}, Brand::vivozi);
    interactor->showContentItem({1, 0}, Brand::vivozi);
    interactor->showStories();
    sdk::test::drainMainQueue();

    using Kind = ZizoHomeGate::Kind;
    std::vector<Kind> kinds;
    for (const auto& g : coordinator->gates) kinds.push_back(g.kind);
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::contentSection, Kind::magazineSection, Kind::image, Kind::video,
                                        Kind::webView, Kind::magazine, Kind::stories}));
    EXPECT_EQ(coordinator->gates[0].section, (ContentSectionRef{"sec-1", "Novidades"}));
    EXPECT_EQ(coordinator->gates[2].sectionTitle, "Novidades");
    EXPECT_EQ(coordinator->gates[4].url, "https://www.zadovov.com/promo");

    const auto& events = deps->analytics->events;
    ASSERT_EQ(events.size(), 8u);
    EXPECT_EQ(events[0].action, "see all - click on top");
    EXPECT_EQ(events[0].label, "Novidades - Vivozi");
    EXPECT_EQ(events[0].parameters->contentType, "my disclosure - Vivozi - Novidades");
    EXPECT_EQ(events[1].action, "see all - click card");
    EXPECT_EQ(events[2].label, "img - Vivozi");
    EXPECT_EQ(events[2].parameters->status, "Novo");
    EXPECT_EQ(events[3].parameters->status, "no status");
    EXPECT_EQ(events[5].label, "ses - Vivozi");  // a session item is recorded but opens nothing
    EXPECT_EQ(events[7].category, "my disclosure - filters");
    // Only the two sections record a screen; items and stories record events alone.
    EXPECT_EQ(deps->analytics->screens,
              (std::vector<std::string>{"My Disclosure - Vivozi - Novidades", "My Disclosure - Vivozi - Revistas do ciclo"}));
}

// Picking a tab both records the choice and starts the load. The selection must be the first
// event, before those of the load itself, and it names the brand picked, not the one left.
TEST_F(ZizoHomeInteractorTest, PickingABrandLoadsItAndRecordsTheSelection) {
    RovadaServices::zizoBrand = Brand::zodod;
    interactor->didUpdate(Brand::home);
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return !view->sections.empty(); }));
    ASSERT_FALSE(deps->analytics->events.empty());
    const auto& event = deps->analytics->events.front();
    EXPECT_EQ(event.action, "select brand");
    EXPECT_EQ(event.label, "Dizuvev");
    EXPECT_EQ(event.parameters->contentType, "my disclosure - brand Dizuvev");
    EXPECT_EQ(interactor->currentBrand(), Brand::home);
}

// The colour follows the brand passed in and the date format follows the language. The view is
// read straight after the call, without draining the queue.
TEST_F(ZizoHomeInteractorTest, TheCycleComponentNeedsBothDatesAndTakesTheBrandsColour) {
    RovadaServices::cycle = 7;
    RovadaServices::cycleStartDate = sdk::Date{100};
    RovadaServices::cycleEndDate = sdk::Date{200};
    interactor->setCycleContent(Brand::home);
    ASSERT_TRUE(view->cycle);
    EXPECT_EQ(view->cycle->color, ZizoColors::purple());
    EXPECT_EQ(view->cycle->cycle, 7);
    RovadaServices::language = RovadaCore::Language::malaysia;
    interactor->setCycleContent(Brand::zodod);
    EXPECT_EQ(view->cycle->dateFormat, DateFormat::american);
    EXPECT_EQ(view->cycle->color, ZizoColors::orange());
    // Empties the component shown before, so that finding none afterwards means the missing end
    // date kept it from being displayed.
    view->cycle.reset();
    RovadaServices::cycleEndDate = std::nullopt;
    interactor->setCycleContent(Brand::zodod);
    EXPECT_FALSE(view->cycle);
}

// A plain test without the fixture, so it resets the framework's state itself; the default brand
// it expects, Zodod, depends on that.
TEST(ZizoHomeAnalytics, TextsFollowTheCurrentBrand) {
    RovadaServices::reset();
    // Returns the display name and does not store one; without an argument it uses the current
    // brand.
    EXPECT_EQ(ZizoHomeUtils::setBrandName(), "Zodod");
    EXPECT_EQ(ZizoHomeUtils::setBrandName(Brand::varavo), "Varavo");
    EXPECT_EQ(ZizoHomeUtils::setBrandName(Brand::home), "Dizuvev");
    using K = ZizoHomeAnalytics::Kind;
    struct Case {
        K kind;
        const char *category, *action, *label, *contentType;
    };
    // The two card events carry the brand in label and content type. The other three have fixed
    // labels and an empty content type.
    const Case cases[] = {
        {K::createYourPosts, "my disclosure", "select card", "create your posts - Zodod", "my disclosure - Zodod - create your posts"},
        {K::keyboardOnboarding, "my disclosure", "select card", "sales keyboard - Zodod", "my disclosure - Zodod - sales keyboard"},
        {K::stories, "my disclosure - filters", "click", "start", ""},
        {K::view, "my disclosure", "view", "screen", ""},
        {K::welcome, "my disclosure", "welcome screen", "start", ""},
    };
    for (const auto& c : cases) {
        auto event = ZizoHomeAnalytics::of(c.kind).asAnalyticEvent();
        EXPECT_EQ(event.category, c.category);
        EXPECT_EQ(event.action, c.action);
        EXPECT_EQ(event.label, c.label);
        EXPECT_EQ(event.parameters->contentType, c.contentType);
        EXPECT_EQ(event.parameters->status, "no status");
        // Built by the framework's event initialiser: a content selection, with the (here empty) dimensions.
        EXPECT_EQ(event.constantType, RovadaCore::AnalyticEvent::AnalyticsEventsConstantType::selectContent);
        EXPECT_FALSE(event.eventName);
        ASSERT_TRUE(event.parameters->customDimensions);
        EXPECT_TRUE(event.parameters->customDimensions->empty());
        EXPECT_FALSE(event.parameters->itemID);
    }
}

}  // namespace

}  // namespace zizo_home_interactor_test
