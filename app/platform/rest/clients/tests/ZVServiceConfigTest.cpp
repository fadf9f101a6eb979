// ZVServiceConfigTest.cpp — environment selection, the configuration file, stored session
// values, the request filter and the synchronized array.
#include "RestTestSupport.h"

#include <fstream>
#include <sstream>
#include <thread>

#include <sdk/foundation/Bundle.h>
#include <sdk/foundation/FileManager.h>

#include "platform/rest/clients/PWXSynchronizedArray.h"
#include "platform/rest/clients/ZVRequestFilter.h"
#include "platform/shell/ZVPersistencyCoordinator.h"

namespace Zadovov::zv_service_config_test {
namespace {

namespace K = ZVSessionKey;

// Matching is exact and case-sensitive: "hml" does not select dv as "HML" does. Whatever is not
// recognised, the empty text included, falls back to pd. Each row must hold a text, because the
// override map is built from the dereferenced value.
TEST(ZVServiceConfig, EnvironmentFromThePropertyList) {
    struct Case {
        std::optional<std::string> value;
        ZVEnvironmentType expected;
    } cases[] = {{"HML", ZVEnvironmentType::dv}, {"MOCKS", ZVEnvironmentType::dv}, {"QA", ZVEnvironmentType::hm},
                 {"PRD", ZVEnvironmentType::pd}, {"STG", ZVEnvironmentType::pd}, {"", ZVEnvironmentType::pd},
                 {"hml", ZVEnvironmentType::pd}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.value_or("<none>"));
        ZVRestSettings::setOverridesForTesting(std::map<std::string, std::string>{{"ENVIRONMENT", *c.value}});
        EXPECT_EQ(ZVServiceConfig::environmentType(), c.expected);
    }
    // The overrides are static state shared by the whole process, so they are taken back before
    // another test reads the settings.
    ZVRestSettings::setOverridesForTesting(std::nullopt);
}

TEST(ZVServiceConfig, LoadsTheEnvironmentsFileFromTheBundle) {
    const auto dir = sdk::test::makeTempDir("bundle");
    // The stream is a temporary, destroyed at the end of the statement, so the file is flushed and
    // closed before anything loads it.
    auto write = [&](const std::string& name, const std::string& text) {
        std::ofstream(dir + "/" + name) << text;
    };
    // One entry of each kind: a known country with a known and an unknown profile, an unknown
    // country, and a known country whose value is a number. Only PERU with its profile ZK
    // survives, which gives the two counts of 1 below; the bad entries are dropped without failing
    // the load.
    write("config-hm.json", R"({"countries":{"PERU":{"urlApi":"https://api.pe/","sensediaCountryCode":51,
                                 "profiles":{"ZK":{"priority":1},"XX":{}}},"NARNIA":{},"CHILE":3}})");
    write("config-pd.json", "{not json");
    sdk::Bundle::setMainPathForTesting(dir);
    // QA selects hm, and with it config-hm.json from the bundle directory set above.
    ZVRestSettings::setOverridesForTesting(std::map<std::string, std::string>{{"ENVIRONMENT", "QA"}});
    auto environment = ZVServiceConfig::loadEnvironment();
    ASSERT_TRUE(environment && environment->countries);
    EXPECT_EQ(environment->countries->count(), 1u);
    const auto* peru = environment->country(ZVCountryType::peru);
    ASSERT_TRUE(peru);
    EXPECT_EQ(peru->urlApi, "https://api.pe/");
    // A key absent from the file reads as an empty text and does not reject the country.
    EXPECT_EQ(peru->urlPrismic, "");
    EXPECT_EQ(peru->sensediaCountryCode, 51);
    EXPECT_EQ(peru->profiles->map.size(), 1u);

    ZVRestSettings::setOverridesForTesting(std::map<std::string, std::string>{{"ENVIRONMENT", "PRD"}});
    EXPECT_FALSE(ZVServiceConfig::loadEnvironment()) << "an unreadable file leaves no configuration";
    // HML selects dv, for which no file was written into this directory.
    ZVRestSettings::setOverridesForTesting(std::map<std::string, std::string>{{"ENVIRONMENT", "HML"}});
    EXPECT_FALSE(ZVServiceConfig::loadEnvironment()) << "a missing file leaves no configuration";
    sdk::Bundle::setMainPathForTesting("");
    ZVRestSettings::setOverridesForTesting(std::nullopt);
}

// A debug build announces each load of the file on its debug console (the process's log stream);
// any other build announces nothing: a launch writes no such line.
#ifdef NDEBUG
constexpr std::size_t kAnnounced = 0;
#else
// A factor for the expected counts, so the same checks serve both kinds of build: one load gives 1
// or 0, two loads give 2 or 0.
constexpr std::size_t kAnnounced = 1;
#endif

// The announcement is tied to a real load of the file, not to a call of loadEnvironment. Repeated
// calls with an unchanged file still return a configuration but stay silent, while changed content
// must be picked up and announced again.
TEST(ZVServiceConfig, AnnouncesEachLoadOfTheFileOnceHoweverManyClientsAreMadeInADebugBuildOnly) {
    const auto dir = sdk::test::makeTempDir("bundle-announce");
    const std::string path = dir + "/config-hm.json";
    std::ofstream(path) << R"({"countries":{"PERU":{"urlApi":"https://api.pe/"}}})";
    sdk::Bundle::setMainPathForTesting(dir);
    ZVRestSettings::setOverridesForTesting(std::map<std::string, std::string>{{"ENVIRONMENT", "QA"}});
    std::ostringstream console;
    // Redirects std::clog into a local buffer to make the announcements countable. The previous
    // buffer is kept because std::clog outlives this test.
    auto* saved = std::clog.rdbuf(console.rdbuf());
    auto announcements = [&console] {
        const std::string text = console.str();
        std::size_t count = 0;
        // Each search starts one character past the last hit, so a hit is counted once and the
        // loop ends at npos.
        for (auto at = text.find("Json file loaded!"); at != std::string::npos; at = text.find("Json file loaded!", at + 1)) ++count;
        return count;
    };
    // Three calls stand for three clients; only the first one finds something new to load.
    for (int client = 0; client < 3; ++client) EXPECT_TRUE(ZVServiceConfig::loadEnvironment());
    EXPECT_EQ(announcements(), kAnnounced);
    // A file that changed is a new load.
    std::ofstream(path, std::ios::trunc) << R"({"countries":{"PERU":{"urlApi":"https://api2.pe/"}}})";
    // The path is the same as before, so a result kept by path alone would still give the old
    // address here.
    auto changed = ZVServiceConfig::loadEnvironment();
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->country(ZVCountryType::peru)->urlApi, "https://api2.pe/");
    // One more call on the changed file, which must add no third announcement.
    EXPECT_TRUE(ZVServiceConfig::loadEnvironment());
    EXPECT_EQ(announcements(), 2 * kAnnounced);
    // Nothing loaded, nothing announced.
    ZVRestSettings::setOverridesForTesting(std::map<std::string, std::string>{{"ENVIRONMENT", "PRD"}});
    EXPECT_FALSE(ZVServiceConfig::loadEnvironment());
    EXPECT_EQ(announcements(), 2 * kAnnounced);
    // Must come before console goes out of scope, or std::clog would write into a destroyed
    // buffer.
    std::clog.rdbuf(saved);
    sdk::Bundle::setMainPathForTesting("");
    ZVRestSettings::setOverridesForTesting(std::nullopt);
}

// The session values are read from the storage at each question: the same config object answers
// differently as values are saved and cleared. A stored session needs the commercial structure
// code besides the country and the profile.
TEST(ZVServiceConfig, StoredSessionValues) {
    auto storage = std::make_shared<test::MemoryStorage>();
    auto environment = ZVModelEnvironment::decode(R"({"countries":{"PERU":{"profiles":{"GR":{"priority":2}}}}})");
    ZVServiceConfig config(storage, environment);
    storage->save(sdk::PropertyValue("peru"), K::country);
    storage->save(sdk::PropertyValue("gr"), K::profile);
    EXPECT_TRUE(config.currentCountry()) << "the stored country is upper-cased";
    EXPECT_TRUE(config.currentProfile());
    // The lookup goes through the stored country: PERU lists only GR, so GR gives its priority 2
    // and ZK gives nothing.
    EXPECT_EQ(config.profile(ZVProfileType::GR)->priority, 2);
    EXPECT_FALSE(config.profile(ZVProfileType::ZK));
    EXPECT_FALSE(config.hasStoredSession()) << "no commercial structure yet";
    EXPECT_FALSE(config.commercialStructureCode());
    // Zero is a valid code. Presence decides, not the value, so a check for a non-zero code would
    // wrongly report no session.
    storage->save(sdk::PropertyValue(0), K::commercialStructureCode);
    EXPECT_EQ(config.commercialStructureCode(), 0);
    EXPECT_TRUE(config.hasStoredSession());
    // These three play no part in hasStoredSession, but they belong to the session and must go
    // with it when it is cleared.
    storage->save(sdk::PropertyValue(77), K::userIdLogged);
    storage->save(sdk::PropertyValue(1), K::personIdLogged);
    storage->save(sdk::PropertyValue("x"), K::builderDimensions);
    config.clearStoredSession();
    for (auto key : {K::country, K::profile, K::commercialStructureCode, K::userIdLogged, K::personIdLogged,
                     K::builderDimensions}) {
        EXPECT_FALSE(storage->has(key)) << key;
    }
    EXPECT_FALSE(config.hasStoredSession());
    ZVServiceConfig none(storage, std::nullopt);
    EXPECT_FALSE(none.currentCountry());
    // The top level must be an object; a list is valid JSON but gives no environment.
    EXPECT_FALSE(ZVModelEnvironment::decode("[1]"));
}

// The storage routes by key: the access token goes to the secure store and the country to the
// preferences, while callers use the same save, string and remove for both. The token is also read
// through ZVPersistencyCoordinator, so both sides must agree on where it lies.
TEST(ZVSessionStorage, SecretsGoToTheSecureStore) {
    // The standard preferences are shared by the process, so a value left by an earlier test could
    // otherwise spoil the checks below.
    sdk::UserDefaults::resetStandardForTesting();
    auto storage = ZVSessionStorage::standard();
    storage->save(sdk::PropertyValue("tok"), K::accessToken);
    storage->save(sdk::PropertyValue("ARGENTINA"), K::country);
    EXPECT_EQ(storage->string(K::accessToken), "tok");
    EXPECT_FALSE(sdk::UserDefaults::standard().object(K::accessToken)) << "never in the preferences";
    EXPECT_EQ(ZVPersistencyCoordinator::string(ZVPersistencyKey::accessToken), "tok") << "where the shell reads it";
    EXPECT_EQ(sdk::UserDefaults::standard().string(K::country), "ARGENTINA");
    storage->remove(K::accessToken);
    EXPECT_FALSE(storage->string(K::accessToken));
    sdk::UserDefaults::resetStandardForTesting();
}

// Ignores the parameters it is given and returns built, so a test sets exactly what the filter
// reads. The calls list records the order in which the filter uses the strategy.
class FixedStrategy final : public ZVRequestStrategy {
public:
    ZVParameters built;
    std::vector<std::string> calls;
    ZVParameters parameters(const std::optional<ZVParameters>&) override {
        calls.push_back("parameters");
        return built;
    }
    void setCustomProperties(const std::optional<ZVParameters>&) override { calls.push_back("custom"); }
};

TEST(ZVRequestFilter, ReadsWellKnownValuesOutOfTheParameters) {
    auto strategy = std::make_shared<FixedStrategy>();
    // Entries that are not whole numbers are skipped, not turned into zero: "3", "12" and "+7"
    // give 3, 12 and 7, while the empty text, "x", a lone "+" and "+-1" are dropped.
    strategy->built = ZVJson::parse(R"({"businessStatusCode":["3","","x","12","+7","+","+-1"],"overdue":true,"open":"false"})");
    ZVRequestFilter filter(strategy);
    EXPECT_EQ(filter.businessStatusCodes(), (std::vector<std::int64_t>{3, 12, 7}));
    EXPECT_FALSE(filter.overdueValue()) << "a Boolean is no text";
    EXPECT_EQ(filter.openValue(), "false");
    // Each of the three reads above asks the strategy afresh, and none of them sets the custom
    // properties.
    EXPECT_EQ(strategy->calls, (std::vector<std::string>{"parameters", "parameters", "parameters"}));
    filter.parameters();
    EXPECT_EQ(strategy->calls.back(), "parameters");
    // parameters() sets the custom properties first and only then asks for the parameters, so what
    // is set can still affect the result.
    EXPECT_EQ(strategy->calls[strategy->calls.size() - 2], "custom");
    strategy->built = ZVJson::parse(R"({"businessStatusCode":"3"})");
    // A single text is not a list and gives nothing, whereas the empty list below gives an empty
    // list: callers can tell the two apart.
    EXPECT_FALSE(filter.businessStatusCodes());
    strategy->built = ZVJson::parse(R"({"businessStatusCode":[]})");
    EXPECT_EQ(filter.businessStatusCodes(), std::vector<std::int64_t>{});
    EXPECT_EQ(ZVRequestFilter::finalBirthday, "finalBirthday");
}

// Reads that may find no element return an optional, so an empty array is an ordinary answer, not
// an error. Even a predicate that accepts everything finds nothing.
TEST(PWXSynchronizedArray, ReadsOfAnEmptyArray) {
    PWXSynchronizedArray<int> a;
    EXPECT_FALSE(a.first());
    EXPECT_FALSE(a.last());
    EXPECT_FALSE(a.first([](int) { return true; }));
    EXPECT_FALSE(a.firstIndex([](int) { return true; }));
    EXPECT_FALSE(a.at(0));
    EXPECT_EQ(a.count(), 0u);
    EXPECT_TRUE(a.isEmpty());
}

TEST(PWXSynchronizedArray, WritesAndReads) {
    PWXSynchronizedArray<int> a;
    a.append(3);
    EXPECT_EQ(a.count(), 1u) << "a write is seen by the next read of the same thread";
    a += std::vector<int>{1, 2};
    a.insert(0, 0);
    a.insert(9, 99);  // beyond the end: ignored
    // Step by step: 3 is appended, 1 and 2 follow, then 0 is put in front. Valid positions are now
    // 0 to 3, so -1 and 4 give nothing.
    EXPECT_EQ(a.elements(), (std::vector<int>{0, 3, 1, 2}));
    EXPECT_FALSE(a.at(-1));
    EXPECT_FALSE(a.at(4));
    // Sorting returns a new list and leaves the array in its order, as the filter below shows with
    // 3 before 1.
    EXPECT_EQ(a.sorted([](int x, int y) { return x < y; }), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(a.filter([](int x) { return x % 2 == 1; }), (std::vector<int>{3, 1}));
    // The values 0 and 1 map to nothing and are left out; 3 and 2 become 30 and 20.
    EXPECT_EQ(a.compactMap([](int x) { return x > 1 ? std::optional<int>(x * 10) : std::nullopt; }), (std::vector<int>{30, 20}));
    EXPECT_TRUE(a.containsElement(2));
    EXPECT_TRUE(a.contains([](int x) { return x == 3; }));
    // Neither an empty value nor a position beyond the end changes anything. Only the third call
    // takes effect and turns the 3 into 30, so the sum below is 0 + 30 + 1 + 2 = 33.
    a.set(1, std::nullopt);
    a.set(7, 5);
    a.set(1, 30);
    EXPECT_EQ(a.at(1), 30);
    int sum = 0;
    a.forEach([&](int x) { sum += x; });
    EXPECT_EQ(sum, 33);

    std::vector<int> removed;
    // The removal completions arrive through the main queue, so the results are checked only after
    // it has been drained.
    a.remove(0, [&](int x) { removed.push_back(x); });
    // Nothing equals 404, so this completion must not be called; removed therefore ends as 0 and
    // 2.
    a.removeWhere([](int x) { return x == 404; }, [&](int x) { removed.push_back(x); });
    a.removeWhere([](int x) { return x == 2; }, [&](int x) { removed.push_back(x); });
    // An optional, to tell a completion that never ran from one that received an empty list.
    std::optional<std::vector<int>> all;
    a.removeAll([&](std::vector<int> list) { all = list; });
    sdk::test::drainMainQueue();
    EXPECT_EQ(removed, (std::vector<int>{0, 2}));
    EXPECT_EQ(all, (std::vector<int>{30, 1}));
    EXPECT_EQ(a.count(), 0u);

    std::optional<std::vector<int>> empty;
    // Unlike a removal without a match, emptying an empty array still calls back, with an empty
    // list.
    a.removeAll([&](std::vector<int> list) { empty = list; });
    sdk::test::drainMainQueue();
    EXPECT_EQ(empty, std::vector<int>{});
}

// The form depends on the element type: texts are quoted with inner quotes escaped, a filled
// optional is wrapped, and an empty optional or empty function reads as nil.
TEST(PWXSynchronizedArray, DescriptionIsTheListsOwnTextForm) {
    PWXSynchronizedArray<int> numbers;
    EXPECT_EQ(numbers.description(), "[]");
    numbers += std::vector<int>{3, 1, 2};
    EXPECT_EQ(numbers.description(), "[3, 1, 2]");
    PWXSynchronizedArray<std::string> texts;
    texts += std::vector<std::string>{"a", "say \"hi\""};
    EXPECT_EQ(texts.description(), R"(["a", "say \"hi\""])");
    PWXSynchronizedArray<std::optional<int>> optionals;
    optionals += std::vector<std::optional<int>>{7, std::nullopt};
    EXPECT_EQ(optionals.description(), "[Optional(7), nil]");
    PWXSynchronizedArray<std::function<void()>> completions;
    completions += std::vector<std::function<void()>>{[] {}, nullptr};
    EXPECT_EQ(completions.description(), "[(Function), nil]");
}

// A write made inside a read is put off until the read ends. The loop therefore visits only the 1
// and count stays at 1, while the elements read afterwards include the appended 2.
TEST(PWXSynchronizedArray, WritesInsideAReadWaitForIt) {
    PWXSynchronizedArray<int> a;
    a.append(1);
    a.forEach([&](int x) {
        a.append(x + 1);  // would deadlock if it ran inside the read
        EXPECT_EQ(a.count(), 1u) << "not yet visible while the read holds the array";
    });
    EXPECT_EQ(a.elements(), (std::vector<int>{1, 2}));
}

TEST(PWXSynchronizedArray, ManyThreadsAppendWithoutLoss) {
    PWXSynchronizedArray<int> a;
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&a, t] {
            for (int i = 0; i < 500; ++i) {
                // With i below 500 the values of different threads never coincide. The count taken
                // after each append mixes reads among the writes of the other threads.
                a.append(t * 1000 + i);
                (void)a.count();
            }
        });
    }
    // All writers must have finished before the total of 8 times 500 is checked, and before the
    // array goes out of scope.
    for (auto& t : threads) t.join();
    EXPECT_EQ(a.count(), 4000u);
    // takeAll hands over the elements and leaves the array empty in one call.
    EXPECT_EQ(a.takeAll().size(), 4000u);
    EXPECT_TRUE(a.isEmpty());
}

}  // namespace
}  // namespace Zadovov::zv_service_config_test
