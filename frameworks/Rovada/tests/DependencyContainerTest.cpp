// DependencyContainerTest.cpp — the container's first-read snapshots, the brand and cycle
// providers, the error heading, the magazine configuration bridge and the analytics path to the
// host.
#include <Rovada/DependencyContainer.h>

#include <gtest/gtest.h>

#include <thread>

#include <sdk/foundation/DispatchQueue.h>

#include <RovadaCore/CacheStorage.h>

#include "SetupTestSupport.h"

namespace dependency_container_test {

using namespace Rovada;
using RovadaCore::Brand;

namespace {

// These tests pin down what a DependencyContainer hands out and how the host's settings reach the
// adapters around it. Each test that needs host state writes it to the statics of RovadaServices
// or to RovadaSettings::shared(), then reads it back through a container, a provider or a builder.
// The order of writes and reads matters: a container keeps what its first read of a service found,
// while the brand provider, the error heading and the magazine bridge look again on later calls.
// That state is process-wide, so the tests depend on starting without another test's leftovers,
// for instance with no host tracker set.
class DependencyContainerTest : public RovadaTest::ResetTest {};

// One known entry is enough to see the host's dimensions arrive: the magazine configuration and
// the built event are both asked for cd1.
class FixedDimensions final : public RovadaCore::AnalyticsCustomDimensionsProvider {
public:
    std::map<std::string, std::string> customDimensions() const override { return {{"cd1", "consultant"}}; }
};

TEST_F(DependencyContainerTest, EachServiceIsTakenOnItsFirstReadAndKept) {
    // Both toggle objects are built from the same empty input, so the checks tell them apart by
    // identity, not by content.
    auto first = RovadaTest::toggles({});
    RovadaSettings::shared().togglesSettings = first;
    DependencyContainer container;
    EXPECT_EQ(container.toggleSettings(), first);
    auto second = RovadaTest::toggles({});
    RovadaSettings::shared().togglesSettings = second;
    EXPECT_EQ(container.toggleSettings(), first);
    EXPECT_EQ(DependencyContainer().toggleSettings(), second);

    // The container exists and has already read its toggles, yet it still picks up hml. Each
    // service is fixed at its own first read, not when the container is built.
    RovadaSettings::shared().environment = RovadaEnvironment::hml;
    EXPECT_EQ(container.environment(), RovadaEnvironment::hml);
    RovadaSettings::shared().environment = RovadaEnvironment::qa;
    EXPECT_EQ(container.environment(), RovadaEnvironment::hml);
    EXPECT_EQ(container.textManager(), RovadaTextManager::shared());
    EXPECT_EQ(container.cacheStorage(), container.cacheStorage());
}

TEST_F(DependencyContainerTest, AServiceFirstReadFromTwoThreadsAtOnceIsFilledOnce) {
    // A scene reads its services on the main thread while its load reads them on a worker.
    DependencyContainer container;
    // Holds one result of each service, so that the two threads' reads can be compared after both
    // are done.
    struct Reads {
        std::shared_ptr<RovadaCore::CacheStorageProtocol> cache;
        std::shared_ptr<CycleInterval> cycle;
        std::shared_ptr<BrandProvider> brand;
        std::shared_ptr<KeyPathStorage> flags;
        std::shared_ptr<RovadaCore::ToggleSettingsProtocol> toggles;
        RovadaEnvironment environment{};
    };
    // A braced list is evaluated left to right, so both threads ask for the services in the same
    // order and can meet on the same unfilled one.
    auto read = [&container] {
        return Reads{container.cacheStorage(), container.cycleInterval(), container.brandProvider(),
                     container.keyPathStorage(), container.toggleSettings(), container.environment()};
    };
    Reads onWorker;
    std::thread worker([&] { onWorker = read(); });
    // Nothing forces which thread reads first; the checks hold either way. The worker's result may
    // be looked at only after join, which also orders its writes before the comparisons.
    const Reads onMain = read();
    worker.join();
    EXPECT_EQ(onWorker.cache, onMain.cache);
    EXPECT_EQ(onWorker.cycle, onMain.cycle);
    EXPECT_EQ(onWorker.brand, onMain.brand);
    EXPECT_EQ(onWorker.flags, onMain.flags);
    EXPECT_EQ(onWorker.toggles, onMain.toggles);
    EXPECT_EQ(onWorker.environment, onMain.environment);
    EXPECT_EQ(container.cacheStorage(), onMain.cache);
}

TEST_F(DependencyContainerTest, AnAbsentHostTrackerStaysAbsentForThatContainer) {
    DependencyContainer container;
    // This read finds no tracker, and that answer is kept too. The container must therefore
    // remember that it has read the service; testing the stored pointer for null would pick up the
    // host set below.
    EXPECT_EQ(container.analyticsTracker(), nullptr);
    auto host = std::make_shared<RovadaTest::RecordingHostTracker>();
    RovadaServices::analyticsTracker = host;
    EXPECT_EQ(container.analyticsTracker(), nullptr);

    // A new container has read nothing yet, so it finds the host. The tracker it gives takes
    // RovadaCore values and passes them on to the host in the framework's own event and screen
    // types.
    DependencyContainer later;
    auto tracker = later.analyticsTracker();
    ASSERT_NE(tracker, nullptr);
    tracker->track(RovadaCore::AnalyticScreenView("home", {{"cd", "1"}}, std::nullopt));
    tracker->track(RovadaCore::AnalyticEvent(std::nullopt, std::string("open"), "c", "a", "l", 3,
                                             RovadaCore::AnalyticsEventParameters{std::nullopt, "t", "i", "s"}));
    ASSERT_EQ(host->screens.size(), 1u);
    EXPECT_EQ(host->screens[0].name(), "home");
    EXPECT_FALSE(host->screens[0].className.has_value());
    ASSERT_EQ(host->events.size(), 1u);
    EXPECT_EQ(host->events[0].eventName(), "open");
    EXPECT_EQ(host->events[0].parameters()->status(), "s");
    // The rebuilt event loses only the status.
    auto rebuilt = host->events[0].getAnalyticEvent();
    ASSERT_TRUE(rebuilt.parameters);
    EXPECT_EQ(rebuilt.parameters->itemID, "i");
    EXPECT_FALSE(rebuilt.parameters->status.has_value());
}

TEST_F(DependencyContainerTest, AnEventWithoutParametersReachesTheHostWithAnEmptyParametersObject) {
    // With no parameters given, the mirror still holds a parameters object whose fields are empty,
    // so a host can read them without a null check on the object.
    RovadaAnalyticEvent mirror(RovadaCore::AnalyticEvent(std::nullopt, std::nullopt, "c", "a", "l", 0, std::nullopt));
    ASSERT_NE(mirror.parameters(), nullptr);
    EXPECT_FALSE(mirror.parameters()->customDimensions());
    EXPECT_FALSE(mirror.parameters()->contentType());
    EXPECT_FALSE(mirror.parameters()->itemID());
    EXPECT_FALSE(mirror.parameters()->status());
}

TEST_F(DependencyContainerTest, TheBrandFollowsTheHostsWordInAnyCase) {
    // An empty or unknown word is not an error; it falls back to zodod.
    const std::pair<const char*, Brand> cases[] = {
        {"zodod", Brand::zodod}, {"ZODOD", Brand::zodod}, {"vivozi", Brand::vivozi},
        {"", Brand::zodod},      {"nobody", Brand::zodod}, {"Consultant", Brand::consultant},
    };
    // One provider serves the whole table, which shows that it reads the host's word on each call
    // instead of keeping the first one.
    BrandProviding provider;
    for (const auto& [word, brand] : cases) {
        SCOPED_TRACE(word);
        RovadaServices::brand = word;
        EXPECT_EQ(provider.brand(), brand);
    }
}

TEST_F(DependencyContainerTest, TheMagazineBridgeCarriesTheFrameworksState) {
    RovadaServices::brand = "vivozi";
    RovadaServices::setUserID("000123");
    RovadaServices::cycle = 202409;
    RovadaServices::environment = RovadaEnvironment::qa;
    RovadaServices::dimensionsProvider = std::make_shared<FixedDimensions>();
    RovadaCore::QVConsultantUser consultant;
    consultant.zkId = 123;
    consultant.segmentationLevel = 4;
    RovadaSettings::shared().consultantUser = consultant;
    DependencyContainer container;

    auto configuration = MagazineConfigurationBridge::configuration(container, std::nullopt);
    EXPECT_EQ(configuration.target, Brand::vivozi);
    EXPECT_EQ(configuration.environment, Duridi::DuridiEnvironment::development);
    EXPECT_EQ(configuration.userId, 123);
    // With no shop stored, the id is present but empty, not absent.
    EXPECT_EQ(configuration.shopId, std::optional<std::string>(""));
    EXPECT_EQ(configuration.cycle, 202409);
    // The consultant above has level 4, but the configuration does not carry it.
    EXPECT_FALSE(configuration.segmentationLevel.has_value());
    EXPECT_EQ(configuration.customDimensions().at("cd1"), "consultant");

    // A brand passed in wins over the host's vivozi.
    EXPECT_EQ(MagazineConfigurationBridge::configuration(container, Brand::home).target, Brand::home);
    // The same container sees the change from qa to hml, so the bridge does not use the
    // container's kept environment. qa maps to development, hml to homolog.
    RovadaServices::environment = RovadaEnvironment::hml;
    EXPECT_EQ(MagazineConfigurationBridge::configuration(container, std::nullopt).environment,
              Duridi::DuridiEnvironment::homolog);
    // The shop id is looked up in the cache storage on each call, so a later write shows in the
    // next configuration.
    container.cacheStorage()->set(std::string("shop-7"), "md_shopID");
    EXPECT_EQ(MagazineConfigurationBridge::configuration(container, std::nullopt).shopId,
              std::optional<std::string>("shop-7"));
}

TEST_F(DependencyContainerTest, TheErrorHeadingIsTheFailureReasonOrTheMarketsText) {
    // The error has no failure reason, so the heading falls back to the market's text. The same
    // model gives three texts, so the language is read when title() is called.
    ErrorViewModel plain{sdk::Error{"d", 1, "x", {}}};
    RovadaServices::language = RovadaCore::Language::mexico;
    EXPECT_EQ(plain.title(), "Ups, tuvimos un problema!");
    RovadaServices::language = RovadaCore::Language::malaysia;
    EXPECT_EQ(plain.title(), "Oops, we had a problem!");
    RovadaServices::language = RovadaCore::Language::brazil;
    EXPECT_EQ(plain.title(), "Ops, tivemos um problema!");
    // The language is still Brazil's here; the failure reason replaces the market's text.
    ErrorViewModel reasoned{sdk::Error{"d", 1, "x", {{"NSLocalizedFailureReason", "Sem conexão"}}}};
    EXPECT_EQ(reasoned.title(), "Sem conexão");
}

TEST_F(DependencyContainerTest, TheQueueShorthandRunsTheWorkOnTheQueue) {
    auto queue = PlatformDispatchQueue::main();
    bool ran = false;
    queue->async([&] { ran = true; });
    // The work is only queued until the main queue is drained. It writes to a local by reference,
    // so it has to run before the test returns.
    EXPECT_FALSE(ran);
    sdk::test::drainMainQueue();
    EXPECT_TRUE(ran);
}

TEST_F(DependencyContainerTest, TheEventBuilderAddsTheHostsDimensionsAndChoosesTheKind) {
    // An event carries either a constant type or a name: without a name it becomes selectContent,
    // and with one the constant type stays empty. Without a provider the dimensions are an empty
    // map, not an absent one.
    auto unnamed = makeAnalyticEvent(std::nullopt, std::nullopt, "c", "a", "l", 0, "", "", "no status");
    EXPECT_EQ(unnamed.constantType, RovadaCore::AnalyticEvent::AnalyticsEventsConstantType::selectContent);
    EXPECT_FALSE(unnamed.eventName.has_value());
    ASSERT_TRUE(unnamed.parameters && unnamed.parameters->customDimensions);
    EXPECT_TRUE(unnamed.parameters->customDimensions->empty());

    RovadaServices::dimensionsProvider = std::make_shared<FixedDimensions>();
    auto named = makeAnalyticEvent(std::nullopt, std::string("share"), "c", "a", "l", 0, "", "", "");
    EXPECT_FALSE(named.constantType.has_value());
    EXPECT_EQ(named.eventName, "share");
    EXPECT_EQ(named.parameters->customDimensions->at("cd1"), "consultant");

    EXPECT_EQ(ErrorAnalytics::noInternet(ErrorAnalyticsCategory::myDisclosureFilters).asAnalyticEvent().category,
              "my disclosure - filters");
    EXPECT_EQ(ErrorAnalytics::generic(ErrorAnalyticsCategory::duridi).asAnalyticEvent().label, "generic");
}

}  // namespace

}  // namespace dependency_container_test
