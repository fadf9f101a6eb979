// HomeLoadingTest.cpp — the classic home's load against the local conversion gateway over the
// real URL session: content from the gateway, then from the home cache within its lifetime, the
// cache date stamped only by gateway content, the published configuration with the fixed
// banners and per-brand switches, the greeting once, and failures reaching the screen.
#include <Rovada/HomeLoading.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>

#include "ConversionGatewayTest.h"

namespace home_loading_test {

using namespace Rovada;

namespace {

// The gateway body behind the successful loads: one section with one image item. The text and the
// link are read back by the tests below, so changing either value here breaks their expectations.
constexpr const char* kHome = R"({"data":{"shareableLink":{"link":"https://rede/123"},
  "myDisclosureTexts":[{"key":"digital_space","text":"Espaço"}],
  "content":[{"id":"s1","name":"Posts","headerTitle":"","linkMoreTitle":"","sectionDuridi":false,
              "items":[{"id":"i1","name":"Um","type":"image"}]}]}})";

// Writes each callback down as a short word in the order it arrives and keeps the latest banners
// and sections. Tests can then check both the sequence and what was handed over.
class RecordingPresenter final : public HomePresenting {
public:
    void startLoading() override { calls.push_back("loading"); }
    void present(const sdk::Error&, bool noInternet) override { calls.push_back(noInternet ? "offline" : "error"); }
    void present(const std::vector<HomeBanner>& list) override {
        banners = list;
        calls.push_back("banners");
    }
    void present(const std::vector<HomeContentSection>& sections) override {
        content = sections;
        calls.push_back("content");
    }
    void presentSearchButton() override { calls.push_back("search"); }
    void presentStoriesButton() override { calls.push_back("stories"); }
    void presentModuleGreetings() override { calls.push_back("greetings"); }
    // Ends the wait in load(). Content or either kind of failure counts as the end; banners,
    // buttons and the greeting do not, because a load can publish them and still owe its content.
    bool finished() const {
        for (const auto& call : calls) {
            if (call == "content" || call == "error" || call == "offline") return true;
        }
        return false;
    }
    std::vector<std::string> calls;
    std::vector<HomeBanner> banners;
    std::vector<HomeContentSection> content;
};

class InstantSettings final : public SettingsInteractorProtocol {
public:
    void fetchSettings(std::int64_t, bool, Completion completion) override {
        ++calls;
        // Completes inside the call and with no value, so a load never waits for settings. Any
        // configuration a test sees published must therefore come from what was already stored in
        // the cache.
        completion(std::optional<std::vector<BrandSettings>>());
    }
    std::optional<std::vector<BrandTheme>> getThemes() const override { return std::nullopt; }
    std::atomic<int> calls{0};
};

class HomeLoadingTest : public RovadaTest::ConversionGatewayTest {
protected:
    void SetUp() override {
        RovadaTest::ConversionGatewayTest::SetUp();
        RovadaSettings::shared().environment = RovadaEnvironment::mock;
        // 123 is also the number load() passes to the interactor, and the cycle 12 comes back as
        // the text "12" in the request body the first test expects.
        RovadaServices::setUserID("123");
        RovadaServices::cycle = 12;
    }
    // Runs one complete load with a new presenter and interactor. What carries over from one
    // load() to the next therefore lives in shared state such as the cache and the services, which
    // is what the repeated loads rely on.
    std::shared_ptr<RecordingPresenter> load(std::map<std::string, std::string> remote = {},
                                             std::shared_ptr<HomeServicing> service = std::make_shared<HomeService>()) {
        // The toggles are replaced on each call, so the default empty map drops those of an
        // earlier load. A test that wants a cache lifetime has to pass it every time.
        RovadaSettings::shared().togglesSettings = RovadaTest::toggles(std::move(remote));
        auto presenter = std::make_shared<RecordingPresenter>();
        auto interactor = std::make_shared<HomeInteractor>(presenter, service,
                                                           std::make_shared<RovadaHomeConfigurationRepository>(),
                                                           std::make_shared<DependencyContainer>(), 123, settings);
        interactor->fetchContent();
        EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return presenter->finished(); }));
        // Kept after the load so that a test can ask the interactor for its cache key.
        lastInteractor = interactor;
        return presenter;
    }

    std::shared_ptr<InstantSettings> settings = std::make_shared<InstantSettings>();
    std::shared_ptr<HomeInteractor> lastInteractor;
};

TEST_F(HomeLoadingTest, TheFirstLoadComesFromTheGatewayAndFillsTheCacheTextsAndGreeting) {
    backend.queueConversion({{200, kHome}});
    auto presenter = load();
    EXPECT_EQ(settings->calls.load(), 1);
    ASSERT_EQ(presenter->content.size(), 1u);
    EXPECT_EQ(presenter->calls.front(), "loading");
    EXPECT_NE(std::find(presenter->calls.begin(), presenter->calls.end(), "greetings"), presenter->calls.end());
    EXPECT_EQ(RovadaTextManager::shared()->getText("digital_space"), "Espaço");
    EXPECT_EQ(lastInteractor->keyHomeContent(), "home_content_response_ZODOD_123");
    // A second storage over the same user defaults sees what the interactor wrote. The content and
    // its date lie under separate keys, both ending in the brand and the id.
    RovadaCore::CacheStorage cache(RovadaCore::standardUserDefaults());
    EXPECT_TRUE(cache.getData<HomeContentResponse>("home_content_response_ZODOD_123"));
    EXPECT_TRUE(cache.getData<double>("home_content_response_las_update_ZODOD_123"));
    auto posts = backend.received("/consultants-conversion-backend/test/received");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0]["body"], HomeContentRequest(123, "12").query());

    backend.queueConversion({{200, kHome}});
    auto again = load();  // no lifetime: requested again, and no second greeting
    EXPECT_EQ(requests(), 2u);
    EXPECT_EQ(std::find(again->calls.begin(), again->calls.end(), "greetings"), again->calls.end());
}

TEST_F(HomeLoadingTest, CachedContentKeepsItsDateSoTheHomeRefreshesWhenTheLifetimeEnds) {
    sdk::test::ScopedManualClock clock;
    const std::map<std::string, std::string> remote{{"md_home_content_cache_time", "30"}};
    // Two answers for three loads: the middle one has to manage without the gateway.
    backend.queueConversion({{200, kHome}, {200, kHome}});
    load(remote);
    EXPECT_EQ(requests(), 1u);
    clock.clock().advance(20 * 60);
    load(remote);  // within the lifetime: from the cache
    EXPECT_EQ(requests(), 1u);
    // The step that matters. The lifetime is 30 minutes and the gateway's content is now 40
    // minutes old, so it is requested again. Had the cached load at minute 20 stamped a new date,
    // the content would count as 20 minutes old and the request count would stay at 1.
    clock.clock().advance(20 * 60);
    auto refreshed = load(remote);  // 40 minutes after the gateway's content: asked again
    EXPECT_EQ(requests(), 2u);
    EXPECT_EQ(refreshed->content.size(), 1u);
}

TEST_F(HomeLoadingTest, AStoredConfigurationIsPublishedWithItsFixedBannersAndSwitches) {
    std::vector<BrandSettings> stored(1);
    stored[0].brand = "ZODOD";
    stored[0].links = HomeConfigurationLinks{};
    stored[0].links->keyboardBanner = "https://img/keyboard.png";
    stored[0].links->mspImage = "https://img/msp.png";
    stored[0].texts = HomeConfigurationTexts{};
    stored[0].texts->shareText = "Compartilhe";
    RovadaCore::CacheStorage cache(RovadaCore::standardUserDefaults());
    // Stored before the load, because the settings double answers with nothing and the cache is
    // the one place the interactor can find a configuration.
    brandSettings::store(cache, stored);
    backend.queueConversion({{200, kHome}});
    auto presenter = load({{"md_toggles",
                            R"({"ZODOD":{"md_enable_keyboard":"true","md_create_your_posts":"true","md_show_moldure":"true"}})"}});
    ASSERT_EQ(presenter->banners.size(), 2u);
    EXPECT_EQ(presenter->banners[0].id.kind, HomeBannerIdentifier::Kind::keyboardOnboarding);
    // The label carries the brand in lower case although it is stored as ZODOD. The keyboard
    // banner comes before the one for creating posts.
    EXPECT_EQ(presenter->banners[0].label, "Conheça o teclado zodod");
    EXPECT_EQ(presenter->banners[1].label, "Crie seus posts");
    EXPECT_NE(std::find(presenter->calls.begin(), presenter->calls.end(), "stories"), presenter->calls.end());
    EXPECT_EQ(std::find(presenter->calls.begin(), presenter->calls.end(), "search"), presenter->calls.end());
    EXPECT_EQ(RovadaServices::properties().homeSharingMessage(), "Compartilhe");
    // This link comes from the gateway's content, not from the stored configuration, so it is
    // there only after the content has been handled.
    EXPECT_EQ(RovadaServices::properties().createYourPostLink()->link, "https://rede/123");
}

TEST_F(HomeLoadingTest, WithoutStoredSettingsNothingIsPublishedAndFailuresReachTheScreen) {
    backend.queueConversion({{200, kHome}});
    auto presenter = load();
    EXPECT_TRUE(presenter->banners.empty());
    // The content loaded, yet the configuration stays unset: neither the settings double nor the
    // cache had one to give.
    EXPECT_FALSE(RovadaServices::configuration.get().has_value());

    backend.queueConversion({{500, "{}"}});
    auto failed = load();
    EXPECT_EQ(failed->calls.back(), "error");

    // Fails within the call with the no-internet error, so the offline path needs no queued
    // gateway answer. The other two requests complete with no value, which leaves nothing pending.
    struct Offline final : HomeServicing {
        void fetchContent(std::int64_t, const std::string&, ContentCompletion completion) override {
            completion(sdk::failure(RovadaCore::HttpRequestError(RovadaCore::HttpAdapterError::noInternet())));
        }
        void fetchHomeBanners(const std::string&, const std::string&, BannersCompletion completion) override {
            completion(std::nullopt);
        }
        void fetchChatbotBanner(RovadaEnvironment, const std::string&, const std::string&, const std::string&,
                                ChatbotCompletion completion) override {
            completion(std::nullopt);
        }
    };
    auto offline = load({}, std::make_shared<Offline>());
    EXPECT_EQ(offline->calls.back(), "offline");
}

}  // namespace

}  // namespace home_loading_test
