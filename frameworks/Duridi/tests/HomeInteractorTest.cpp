// HomeInteractorTest.cpp — the standard home's interactor over the real home service and
// settings fetch against the local back end: rows, cache per variant and user, shortcuts,
// gates, analytics, user actions and performance tasks.
#include <Duridi/HomeScene.h>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <vector>

#include <RovadaCore/ToggleSettings.h>
#include <sdk/foundation/Clock.h>
#include <sdk/foundation/UserDefaults.h>
#include <sdk/testing/Testing.h>

#include "DuridiTestSupport.h"
#include "FixtureDays.h"
#include "HomeTestSupport.h"

namespace home_interactor_test {

using namespace Duridi;
using DuridiTest::configuration;
using nlohmann::json;

namespace {

class RecordingPresenter final : public HomePresenting {
public:
    std::vector<std::vector<MagazineSection>> sections;
    std::vector<std::optional<MagazineCycleContent>> cycles;
    std::vector<std::vector<Shortcut>> shortcuts;
    std::vector<std::pair<std::vector<Shortcut>, bool>> helpMenus;
    std::vector<std::string> errors;
    std::vector<HomeGate> gates;
    int loading = 0;
    int stopped = 0;

    void present(const std::vector<MagazineSection>& value, std::optional<std::string>,
                 std::optional<MagazineCycleContent> cycle) override {
        sections.push_back(value);
        cycles.push_back(cycle);
    }
    void present(const std::vector<BrandMagazineSection>&, std::optional<MagazineCycleContent>) override {}
    void present(const std::vector<Shortcut>& value) override { shortcuts.push_back(value); }
    void present(const std::vector<Shortcut>& items, bool preferences) override { helpMenus.emplace_back(items, preferences); }
    void present(const std::string& text) override { errors.push_back(text); }
    void startLoading() override { ++loading; }
    void stopLoading() override { ++stopped; }
    void navigate(const HomeGate& gate) override { gates.push_back(gate); }
};

using DuridiTest::RecordingAnalytics;
using DuridiTest::RecordingPerformance;
using DuridiTest::RemoteValues;

// The interactor's settings worker, counting the fetches whose answer has not been handled yet:
// the home asks for the shop settings without waiting, and saves them on the adapter's thread
// (the store, the clock) when they come. A test waits for them before it ends, so that no save
// runs into the next test's clock or environment.
class AwaitedSettingsWorker final : public SettingsWorking {
public:
    explicit AwaitedSettingsWorker(std::shared_ptr<const RovadaCore::HttpAdapterProtocol> adapter)
        : worker_(std::make_shared<SettingsWorker>(std::move(adapter))) {}
    void fetchSettings(std::int64_t userID, const std::string& brand,
                       std::function<void(SettingsFetchResult)> completion) override {
        pending_->fetch_add(1);
        worker_->fetchSettings(userID, brand, [pending = pending_, completion = std::move(completion)](SettingsFetchResult result) {
            if (completion) completion(std::move(result));
            pending->fetch_sub(1);
        });
    }
    // Drains the main queue until every answer has been handled (and its save has been made).
    void waitForAnswers() const {
        sdk::test::runMainQueueUntil([pending = pending_] { return pending->load() == 0; });
    }

private:
    std::shared_ptr<SettingsWorker> worker_;
    std::shared_ptr<std::atomic<int>> pending_ = std::make_shared<std::atomic<int>>(0);
};

class HomeInteractorTest : public DuridiTest::SettingsTest {
protected:
    void SetUp() override {
        DuridiTest::SettingsTest::SetUp();
        for (auto key : {HomeContentCache::contentKey, HomeContentCache::dateKey, HomeContentCache::userIdKey, SettingsInteractor::contentKey,
                         SettingsInteractor::lastUpdatedKey, SettingsInteractor::userIdKey}) {
            sdk::UserDefaults::standard().removeObject("rovada_storage_" + std::string(key));
        }
        remote = std::make_shared<RemoteValues>();
        DuridiSettings::shared().toggleSettings = std::make_shared<RovadaCore::ToggleSettings>(remote);
        DuridiSettings::shared().analyticsTracker = analytics;
        DuridiSettings::shared().performanceTracker = performance;
        ::setenv("ZV_INFO_TRANSACTIONAL_RECEIVER_TOKEN", "receiver-token", 1);
    }
    void TearDown() override {
        // The interactor is gone: its settings fetch, its exit action (and every other post)
        // finish before the back end stops.
        for (const auto& worker : settingsWorkers) worker->waitForAnswers();
        sdk::test::runMainQueueUntil([&] { return performance->allLeft(); });
        sdk::test::drainMainQueue();
        ::unsetenv("ZV_INFO_TRANSACTIONAL_RECEIVER_TOKEN");
        DuridiTest::SettingsTest::TearDown();
    }

    std::shared_ptr<HomeInteractor> makeInteractor() {
        auto adapter = std::make_shared<RovadaCore::HttpAdapter>(RovadaCore::HttpAdapter::makeDefault());
        settingsWorkers.push_back(std::make_shared<AwaitedSettingsWorker>(adapter));
        auto settings = SettingsInteractor::make(settingsWorkers.back());
        return HomeInteractor::make(presenter, std::make_shared<HomeService>(adapter), settings,
                                    std::make_shared<DependencyContainer>());
    }

    // Loads and waits until the rows (or an error) were presented.
    void load(HomeInteractor& interactor) {
        const auto before = presenter->sections.size() + presenter->errors.size();
        interactor.fetchMagazines();
        sdk::test::runMainQueueUntil([&] { return presenter->sections.size() + presenter->errors.size() > before; });
    }

    std::vector<std::string> actions() const {
        std::vector<std::string> out;
        for (const auto& post : backend.receiverReceived()) {
            out.push_back(json::parse(post["body"].get<std::string>())["action"]);
        }
        return out;
    }

    DuridiTest::Backend backend;
    std::vector<std::shared_ptr<AwaitedSettingsWorker>> settingsWorkers;
    std::shared_ptr<RemoteValues> remote;
    std::shared_ptr<RecordingPresenter> presenter = std::make_shared<RecordingPresenter>();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<RecordingPerformance> performance = std::make_shared<RecordingPerformance>();
};

}  // namespace

TEST_F(HomeInteractorTest, WithoutConfigurationOnlyThePortugueseErrorIsShown) {
    auto interactor = makeInteractor();
    interactor->fetchMagazines();
    ASSERT_EQ(presenter->errors.size(), 1u);
    EXPECT_EQ(presenter->errors[0], "Desculpe, não foi possivel carregar as revistas");
    EXPECT_EQ(presenter->loading, 0);
    EXPECT_TRUE(analytics->events.empty());
    sdk::test::drainMainQueue();
    EXPECT_TRUE(backend.gatewayReceived().empty());
}

TEST_F(HomeInteractorTest, ALoadShowsTheRowsShortcutsAndHelpItemsAndReports) {
    auto value = configuration();
    value.cycleStartDate = sdk::Date{1000};
    value.cycleEndDate = sdk::Date{2000};
    configure(value);
    remote->toggles["ri_checkout_type_preference"] = true;
    {
        auto interactor = makeInteractor();
        load(*interactor);
        ASSERT_EQ(presenter->sections.size(), 1u);
        const auto& rows = presenter->sections[0];
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0].kind(), MagazineSection::Kind::user);
        EXPECT_EQ(rows[1].kind(), MagazineSection::Kind::consultant);
        ASSERT_TRUE(presenter->cycles[0]);
        EXPECT_EQ(presenter->cycles[0]->color, ZizoColorName::orange);
        EXPECT_EQ(presenter->cycles[0]->dateFormat, MagazineCycleContent::DateFormat::notAmerican);
        ASSERT_EQ(presenter->shortcuts.size(), 1u);
        ASSERT_EQ(presenter->shortcuts[0].size(), 1u);  // the one with a link
        ASSERT_EQ(presenter->helpMenus.size(), 1u);
        EXPECT_EQ(presenter->helpMenus[0].first.size(), 1u);
        // The shop comes from the settings fetch, which the load does not wait for.
        EXPECT_EQ(presenter->stopped, 1);
        EXPECT_EQ(analytics->screens, std::vector<std::string>{"digital magazine"});
        ASSERT_EQ(analytics->events.size(), 1u);
        EXPECT_EQ(analytics->events[0].action, "view");

        interactor->showMagazine({1, 0});
        ASSERT_EQ(presenter->gates.size(), 1u);
        EXPECT_EQ(presenter->gates[0].kind, HomeGate::Kind::details);
        EXPECT_EQ(presenter->gates[0].magazine->id, "c-1");
        // The served magazine is the one of today's cycle, named and numbered by it.
        const std::string cycle = LocalBackend::servedDay("{{cycle|%m}}");
        EXPECT_EQ(analytics->events.back().label, "Minha Zadovov - Minha Zodod " + cycle + " - " + cycle);
        interactor->showAllMagazines(0);
        EXPECT_EQ(presenter->gates.back(), HomeGate::seeAll(rows[0], std::nullopt));
        interactor->shareMagazine({0, 1});
        EXPECT_EQ(presenter->gates.back().kind, HomeGate::Kind::share);
        EXPECT_EQ(presenter->gates.back().brand, RovadaCore::Brand::zodod);
        interactor->openShortcut(0);
        EXPECT_EQ(presenter->gates.back().kind, HomeGate::Kind::open);
        EXPECT_EQ(presenter->gates.back().content->title, "Meu Espaço");
        EXPECT_EQ(analytics->events.back().action, "View shop");

        Shortcut disabled{"11", "Pedidos", std::nullopt, "https://help.example.com", std::nullopt, std::nullopt, false};
        interactor->openMenu(disabled);
        EXPECT_EQ(presenter->errors.back(),
                  "Desculpe, essa funcionalidade está indisponível no momento, tente mais tarde");
        interactor->openPreferences();
        EXPECT_EQ(presenter->gates.back().kind, HomeGate::Kind::preferences);
    }
    // Start, preferences and exit reach the receiver; every user-action task ends.
    sdk::test::runMainQueueUntil([&] { return actions().size() == 3; });
    auto sent = actions();
    std::sort(sent.begin(), sent.end());
    EXPECT_EQ(sent, (std::vector<std::string>{"RI_CHECKOUT_PREFERENCE_BUTTON_TAPPED", "RI_EXIT_APP", "RI_START_APP"}));
    sdk::test::runMainQueueUntil([&] {
        std::lock_guard lock(performance->mutex);
        for (auto& t : performance->tasks) {
            if (!t->left) return false;
        }
        return true;
    });
    auto names = performance->names();
    EXPECT_EQ(std::count(names.begin(), names.end(), "Sending - Rov ivevor - RI - Transactional Event"), 3);
    EXPECT_EQ(std::count(names.begin(), names.end(), "Loading - Rov ivevor - RI - Home"), 1);
}

TEST_F(HomeInteractorTest, TheCacheAnswersOnlyItsUserWhicheverHomeStoredIt) {
    remote->values["ri_home_content_cache_time"] = "15";
    configure(configuration(RovadaCore::Language::brazil, RovadaCore::Brand::zodod, DuridiEnvironment::development, 123));
    auto interactor = makeInteractor();
    load(*interactor);
    const auto homeRequests = [&] {
        int count = 0;
        for (const auto& post : backend.gatewayReceived()) {
            if (post["body"].get<std::string>().find("magazines(") != std::string::npos) ++count;
        }
        return count;
    };
    EXPECT_EQ(homeRequests(), 1);
    load(*interactor);
    EXPECT_EQ(homeRequests(), 1);  // answered from the cache

    configure(configuration(RovadaCore::Language::brazil, RovadaCore::Brand::zodod, DuridiEnvironment::development, 456));
    load(*interactor);
    EXPECT_EQ(homeRequests(), 2);
    EXPECT_EQ(sdk::UserDefaults::standard().object("rovada_storage_ri_home_userId_cached").has_value(), true);

    // Both homes use the same keys: what either stored answers the other, for the same user.
    auto storage = DependencyContainer().storage();
    HomeContentCache shared(storage, DuridiSettings::shared().toggleSettings);
    EXPECT_TRUE(shared.content(456));
    EXPECT_FALSE(sdk::UserDefaults::standard().object("rovada_storage_ri_home_variant_cached"));
}

TEST_F(HomeInteractorTest, TheCacheLifetimeIsTheRemoteMinutes) {
    auto storage = DependencyContainer().storage();
    sdk::test::ScopedManualClock clock;
    HomeContentCache cache(storage, DuridiSettings::shared().toggleSettings);
    HomeContentResponse reply;
    reply.shortcuts = std::vector<Shortcut>{};
    cache.store(reply, 0);
    struct Case {
        const char* minutes;
        double ageSeconds;
        bool used;
    };
    // The cache has expired once its date plus the lifetime lies before now: at that very instant
    // it still answers.
    // A sign may lead the number; nothing else may stand around it.
    const std::vector<Case> cases = {{"15", 14 * 60, true}, {"15", 15 * 60, true}, {"15", 15 * 60 + 1, false},
                                     {"15", 16 * 60, false}, {"", 1, false}, {"x", 1, false},
                                     {"+15", 14 * 60, true}, {"+15", 16 * 60, false}, {" 15", 1, false}};
    for (const auto& c : cases) {
        remote->values["ri_home_content_cache_time"] = c.minutes;
        storage->set(sdk::Date::now().timeIntervalSince1970 - c.ageSeconds, HomeContentCache::dateKey);
        EXPECT_EQ(cache.content(0).has_value(), c.used) << c.minutes << " " << c.ageSeconds;
    }
}

TEST_F(HomeInteractorTest, ARemoteFailureStopsLoadingAndShowsTheAdaptersText) {
    configure(configuration(RovadaCore::Language::malaysia));
    // The first post of the load is the settings fetch, the second the home.
    backend.queueGatewayAnswers(json::array({{{"status", 200}, {"body", R"({"data":{"shop":{"id":"s"}}})"}},
                                             {{"status", 500}, {"body", "{}"}}}));
    auto interactor = makeInteractor();
    interactor->fetchMagazines();
    sdk::test::runMainQueueUntil([&] { return !presenter->errors.empty(); });
    EXPECT_EQ(presenter->stopped, 1);
    EXPECT_TRUE(presenter->sections.empty());
    EXPECT_FALSE(sdk::UserDefaults::standard().object("rovada_storage_ri_home_content"));
    EXPECT_EQ(errorDescription(HomeError::shortcutNotEnabled), "Sorry, this feature is currently unavailable, try again later");
}

}  // namespace home_interactor_test
