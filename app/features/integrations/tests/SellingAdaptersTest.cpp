// SellingAdaptersTest.cpp — the selling and magazine frameworks' configurations from the stored
// session, the remote configuration as the selling core reads it, and the languages and
// environments the adapters map.
#include <gtest/gtest.h>

#include "IntegrationsTestSupport.h"
#include "features/integrations/adapters/DuridiAdapter.h"
#include "features/integrations/adapters/RovadaAdapter.h"

#include <VirazEdad/Logger.h>

#include <mutex>
#include <string>
#include <vector>

namespace Zadovov::selling_adapters_test {
namespace {

using namespace ZadovovTest;

// This test stores no user, so each expectation is a fallback. Absent and empty are kept apart:
// the two cycle dates are optionals without a value, while region and commercialStructureCode are
// optionals that do hold one, the empty text and 0.
TEST(RovadaAdapter, WithoutAStoredSessionEveryFieldTakesItsDefault) {
    ScopedInfo info;
    const auto configuration = RovadaAdapter::makeConfiguration();
    EXPECT_EQ(configuration.language, RovadaCore::Language::peru);
    EXPECT_EQ(configuration.cycle, 0);
    EXPECT_FALSE(configuration.cycleEndDate);
    EXPECT_FALSE(configuration.cycleStartDate);
    EXPECT_EQ(configuration.perfil, "");
    EXPECT_EQ(configuration.level, "");
    EXPECT_EQ(configuration.region, std::optional<std::string>(""));
    EXPECT_EQ(configuration.commercialStructureCode, std::optional<std::int64_t>(0));
    EXPECT_EQ(configuration.consultantUser.zkId, 0);
    EXPECT_FALSE(configuration.consultantUser.digitalSpace);
    // The size is asserted, not merely expected, because the next line indexes the first node.
    // Without a stored user the tree is not empty: it carries one node with an empty text, 0 and
    // the level 3.
    ASSERT_EQ(configuration.consultantUser.commercialStructureTree.size(), 1u);
    EXPECT_EQ(configuration.consultantUser.commercialStructureTree[0], (RovadaCore::QVCommercialStructure{"", 0, 3}));
    EXPECT_TRUE(configuration.remoteConfig);
    EXPECT_TRUE(configuration.dimensionsProvider);
    EXPECT_TRUE(configuration.sharedKeyValueStorage);
    EXPECT_FALSE(configuration.performanceTracker);
    // No property "ENVIRONMENT" is production.
    EXPECT_EQ(configuration.environment, Rovada::RovadaEnvironment::production);
}

TEST(RovadaAdapter, TheStoredConsultantFillsCycleDatesProfileAndStructure) {
    ScopedInfo info;
    storeCurrentUser(consultant(1234));
    const auto configuration = RovadaAdapter::makeConfiguration();
    EXPECT_EQ(configuration.cycle, 202405);
    ASSERT_TRUE(configuration.cycleEndDate);
    // Midnight UTC of that day is 1620000000 and ten hours add 36000 seconds, which makes
    // 1620036000. The assertion above has to stay ahead of this line, since an absent date could
    // not be dereferenced.
    EXPECT_EQ(configuration.cycleEndDate->timeIntervalSince1970, 1620036000.0);  // 2021-05-03T10:00:00Z
    EXPECT_TRUE(configuration.cycleStartDate);
    EXPECT_EQ(configuration.perfil, "ZK");
    EXPECT_EQ(configuration.commercialStructureCode, std::optional<std::int64_t>(77));
    EXPECT_EQ(configuration.consultantUser.zkId, 1234);
    // The stored form keeps no structure level: the level is the default 3.
    EXPECT_EQ(configuration.consultantUser.commercialStructureTree[0], (RovadaCore::QVCommercialStructure{"Sector Norte", 77, 3}));
    EXPECT_EQ(configuration.consultantUser.commercialStructureTree[0].level, 3);
}

// The two fallbacks are checked on different paths: the level on the tree built straight from the
// user in memory, the profile on a configuration made from the stored user. Both are fields of the
// same consultant, changed for one case at a time.
TEST(RovadaAdapter, ProfileTextsAndLevelIdsThatAreNoValuesTakeTheirDefaults) {
    ScopedInfo info;
    struct Case {
        std::optional<std::string> profile;
        std::optional<std::string> levelId;
        std::string perfil;
        std::int64_t level;
    };
    // No profile and the unknown "NOPE" both give "ZK", while "LIDER" and "LNN" pass through
    // unchanged. Of the level ids only "2" is a number and gives 2; "A1", the empty text and a
    // missing level all give 3.
    const Case cases[] = {{std::nullopt, "2", "ZK", 2}, {"NOPE", "A1", "ZK", 3}, {"LIDER", "", "LIDER", 3},
                          {"LNN", std::nullopt, "LNN", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.profile.value_or("none") + "/" + c.levelId.value_or("none"));
        auto user = consultant();
        user.userProfileString = c.profile;
        (*user.structures)[0].level = c.levelId ? std::optional(ZVStructureLevel{c.levelId, "x"}) : std::nullopt;
        // The level has to be read here, before the user goes through the store, because the
        // stored form drops it and would give 3 even for the case that expects 2.
        EXPECT_EQ(RovadaAdapter::commercialStructureTree(user)[0].level, c.level);
        storeCurrentUser(user);
        EXPECT_EQ(RovadaAdapter::makeConfiguration().perfil, c.perfil);
    }
}

// The two dates are read independently: an end of "2021-05-03", a day with no time, leaves
// cycleEndDate empty and does not take the valid start with it.
TEST(RovadaAdapter, AnEndDateWithoutTimeIsNoDateWhileTheStartStays) {
    ScopedInfo info;
    auto user = consultant();
    user.currentCycleGQL->dateEnd = "2021-05-03";
    storeCurrentUser(user);
    const auto configuration = RovadaAdapter::makeConfiguration();
    EXPECT_FALSE(configuration.cycleEndDate);
    EXPECT_TRUE(configuration.cycleStartDate);
}

TEST(RovadaAdapter, TheStoredCountryIsUpperCasedBeforeItIsMapped) {
    struct Case {
        std::string stored;
        RovadaCore::Language language;
    };
    // The mapping knows whole country names once they are upper-cased, so "chile", "CHILE" and
    // "Brazil" are found. The code "CL" is no such name and falls back to peru, as does "none".
    const Case cases[] = {{"chile", RovadaCore::Language::chile},   {"CHILE", RovadaCore::Language::chile},
                          {"CL", RovadaCore::Language::peru},       {"none", RovadaCore::Language::peru},
                          {"malaysia", RovadaCore::Language::malaysia}, {"Brazil", RovadaCore::Language::brazil}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        storeCountry(c.stored);
        EXPECT_EQ(storedSellingLanguage(), c.language);
    }
}

TEST(RovadaAdapter, EnvironmentsOfTheSellingAndMagazineFrameworks) {
    struct Case {
        const char* property;
        Rovada::RovadaEnvironment selling;
        Duridi::DuridiEnvironment magazine;
    };
    // One property feeds two enumerations that differ in their middle step: "QA" is qa for the
    // selling framework and homolog for the magazine. "MOCKS" and "HML" are development in both.
    // Letter case counts here, unlike for the country: "qa" matches no name and ends as
    // production.
    const Case cases[] = {{"MOCKS", Rovada::RovadaEnvironment::development, Duridi::DuridiEnvironment::development},
                          {"HML", Rovada::RovadaEnvironment::development, Duridi::DuridiEnvironment::development},
                          {"QA", Rovada::RovadaEnvironment::qa, Duridi::DuridiEnvironment::homolog},
                          {"PRD", Rovada::RovadaEnvironment::production, Duridi::DuridiEnvironment::production},
                          {"qa", Rovada::RovadaEnvironment::production, Duridi::DuridiEnvironment::production}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.property);
        // The property has to be in place before either adapter makes its configuration, and a new
        // ScopedInfo in each pass gives both adapters the same value.
        ScopedInfo info(nlohmann::json{{"ENVIRONMENT", c.property}});
        EXPECT_EQ(RovadaAdapter::makeConfiguration().environment, c.selling);
        // The configuration needs none of the three constructor arguments, so they can all be null
        // here and in the other magazine tests.
        DuridiAdapter adapter(nullptr, nullptr, nullptr);
        EXPECT_EQ(adapter.makeConfiguration().environment, c.magazine);
    }
}

TEST(RovadaAdapter, MakesTheScreenOfItsFunctionForANewConfiguration) {
    ScopedInfo info;
    storeCurrentUser(consultant(55));
    std::vector<std::int64_t> opened;
    // The function stands in for the framework's screen factory and notes whose configuration it
    // was handed. It captures the vector by reference, so the vector is declared before the
    // adapter and outlives it.
    RovadaAdapter adapter([&](const Rovada::RovadaConfiguration& configuration) {
        opened.push_back(configuration.consultantUser.zkId);
        return std::make_shared<sdk::ViewController>();
    });
    EXPECT_TRUE(adapter.makeViewController());
    // Another user is stored between the two calls on the same adapter. The result 55 then 56
    // shows that the configuration is built at every call; one kept from the constructor or from
    // the first call would give 55 twice.
    storeCurrentUser(consultant(56));
    EXPECT_TRUE(adapter.makeViewController());
    EXPECT_EQ(opened, (std::vector<std::int64_t>{55, 56}));
}

TEST(RovadaRemoteConfigProvider, TogglesAreExactlyTrueOrFalse) {
    ScopedRemoteValues remote;
    RovadaRemoteConfigProvider provider;
    struct Case {
        const char* value;
        std::optional<bool> toggle;
    };
    // Only the exact lower-case words are toggles. "TRUE" and "1" give no value at all, which is
    // different from false: the caller can tell an unusable text from a toggle that is off.
    const Case cases[] = {{"true", true}, {"false", false}, {"TRUE", std::nullopt}, {"1", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // The text changes after the provider was made, so getToogle has to read the current value
        // at every call for these cases to pass.
        remote["md_flag"] = c.value;
        EXPECT_EQ(provider.getToogle("md_flag"), c.toggle);
    }
    // An empty text is no truth value; without a back end the default text "false" is read.
    remote["md_flag"] = "";
    EXPECT_EQ(provider.getToogle("md_flag"), std::nullopt);
    EXPECT_EQ(provider.getValue("absent"), std::optional<std::string>(""));
    auto bare = VizCommon::VizConfigWrapper::make();
    RovadaRemoteConfigProvider withoutBackEnd(*bare);
    // A wrapper without a back end gives false for the toggle, whereas the empty text from a back
    // end gave no value just above. getValue does not show that difference: it returns an empty
    // text in both situations.
    EXPECT_EQ(withoutBackEnd.getToogle("md_flag"), std::optional<bool>(false));
    EXPECT_EQ(withoutBackEnd.getValue("md_flag"), std::optional<std::string>(""));
    remote["ri_text"] = "hola";
    EXPECT_EQ(provider.getValue("ri_text"), std::optional<std::string>("hola"));
}

TEST(RovadaRemoteConfigProvider, FetchCompletesOnceThroughTheWrapper) {
    ScopedRemoteValues remote;
    RovadaRemoteConfigProvider provider;
    int completions = 0;
    provider.fetch([&] { ++completions; });
    // The count is read right after fetch with no queue run in between, so the completion has to
    // come within the call, and exactly once.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(remote.provider->fetches, 1);
}

TEST(DuridiAdapter, WithoutAStoredUserTheMagazineGetsTheDefaults) {
    ScopedInfo info;
    storeCountry("none");
    DuridiAdapter adapter(nullptr, nullptr, nullptr);
    const auto configuration = adapter.makeConfiguration();
    EXPECT_EQ(configuration.userId, 0);
    EXPECT_EQ(configuration.cycle, 0);
    EXPECT_FALSE(configuration.cycleEndDate);
    EXPECT_FALSE(configuration.cycleStartDate);
    // Like the structure code of the selling configuration, the segmentation level falls back to
    // an optional holding 0, while shopId below has no value.
    EXPECT_EQ(configuration.segmentationLevel, std::optional<std::int64_t>(0));
    EXPECT_EQ(configuration.language, RovadaCore::Language::peru);
    EXPECT_EQ(configuration.target, RovadaCore::Brand::zodod);
    EXPECT_FALSE(configuration.shopId);
    ASSERT_TRUE(configuration.consultantUser);
    EXPECT_EQ(configuration.consultantUser->zkId, 0);
    EXPECT_EQ(configuration.consultantUser->commercialStructureTree,
              (std::vector<RovadaCore::QVCommercialStructure>{{"", 0, 3}}));
}

TEST(DuridiAdapter, TheStoredConsultantAndCountryReachTheMagazine) {
    ScopedInfo info;
    storeCountry("mexico");
    storeCurrentUser(consultant(901));
    DuridiAdapter adapter(nullptr, nullptr, nullptr);
    const auto configuration = adapter.makeConfiguration();
    EXPECT_EQ(configuration.userId, 901);
    EXPECT_EQ(configuration.cycle, 202405);
    // The language follows the country stored on its own, not the consultant, so both have to be
    // stored for a full configuration. The brand is zodod with or without a user.
    EXPECT_EQ(configuration.language, RovadaCore::Language::mexico);
    EXPECT_EQ(configuration.target, RovadaCore::Brand::zodod);
    EXPECT_TRUE(configuration.cycleEndDate);
}

// Lines the logger writes while a test runs, the logger unmuted and its output restored after.
class LoggedLines final : public VirazEdad::LogOutput {
public:
    void log(const std::string& line) override {
        std::lock_guard lock(mutex_);
        lines_.push_back(line);
    }
    // Passes on the message alone, so an entry logged with an error is counted like a plain one.
    // It must not lock by itself: the call to log(line) takes the same mutex, which is not
    // recursive.
    void log(VirazEdad::NetworkError, const std::optional<VirazEdad::LogExtras>&, const std::string& message) override {
        log(message);
    }
    // Returns a copy made under the lock, so a caller can walk the lines while others are still
    // being written.
    std::vector<std::string> lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

struct ScopedLog {
    std::shared_ptr<LoggedLines> lines = std::make_shared<LoggedLines>();
    // Member initialisers run before the constructor's body, so previous and wasMuted hold the
    // logger's state from before setOutput and setMuted change it. Assigning them later would make
    // the destructor restore the test's own settings.
    std::shared_ptr<VirazEdad::LogOutput> previous = VirazEdad::Logger::output();
    bool wasMuted = VirazEdad::Logger::isMuted();
    ScopedLog() {
        VirazEdad::Logger::setOutput(lines);
        VirazEdad::Logger::setMuted(false);
    }
    ~ScopedLog() {
        VirazEdad::Logger::setOutput(previous);
        VirazEdad::Logger::setMuted(wasMuted);
    }
    // Counts lines, not occurrences: the comparison adds 0 or 1 for each line, however often the
    // part appears in it.
    std::size_t count(const std::string& part) const {
        std::size_t n = 0;
        for (const auto& line : lines->lines()) n += line.find(part) != std::string::npos;
        return n;
    }
};

// Cycle texts that are no dates (cycle numbers, a day without its time) give no card dates, and
// each one that carries something is reported; an empty text is simply absent.
TEST(DuridiAdapter, CycleTextsThatAreNoDatesGiveNoDatesAndAreReported) {
    struct Case {
        std::string start, end;
        bool hasStart, hasEnd;
        std::size_t reported;
    };
    // Reported is the number of non-empty texts that fail. Two bare cycle numbers give 2; a day
    // without time beside a full end gives 1 and leaves the end standing; two empty texts give 0,
    // since nothing was there to report.
    const Case cases[] = {{"202410", "202412", false, false, 2},
                          {"2024-05-01", "2024-05-21T03:00:00Z", false, true, 1},
                          {"2024-05-01T03:00:00Z", "2024-05-21T03:00:00Z", true, true, 0},
                          {"", "", false, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start + " / " + c.end);
        ScopedInfo info;
        // A new log in each pass starts the count at zero, and it has to be in place before
        // makeConfiguration, which is where the reports are written.
        ScopedLog log;
        auto user = consultant(901);
        user.currentCycleGQL->dateStart = c.start;
        user.currentCycleGQL->dateEnd = c.end;
        storeCurrentUser(user);
        DuridiAdapter adapter(nullptr, nullptr, nullptr);
        const auto configuration = adapter.makeConfiguration();
        EXPECT_EQ(configuration.cycleStartDate.has_value(), c.hasStart);
        EXPECT_EQ(configuration.cycleEndDate.has_value(), c.hasEnd);
        // The phrase is part of the logged message, so rewording that message breaks this count
        // and the one in the next test.
        EXPECT_EQ(log.count("is no date"), c.reported);
        if (c.reported) {
            // Looks for a rejected text between quotation marks: the start if it failed, otherwise
            // the end. For the first case that is "202410" in quotes, which must appear in exactly
            // one line although two lines were reported.
            EXPECT_EQ(log.count("\"" + (c.hasStart ? c.end : c.start) + "\""), 1u);
        }
    }
}

// Cycle dates written with the offset of the country's zone, as the gateway writes its dates,
// stand for the same instants as their UTC forms, and the card keeps them.
TEST(DuridiAdapter, CycleDatesWithTheZonesOffsetAreTheSameInstantsAsInUTC) {
    struct Case {
        std::string start, end;
    };
    // All three rows name one pair of instants: midnight at five hours behind UTC is 05:00 UTC,
    // and 13:00 at eight hours ahead is 05:00 UTC as well.
    const Case cases[] = {{"2024-05-01T05:00:00Z", "2024-05-21T05:00:00Z"},
                          {"2024-05-01T00:00:00-05:00", "2024-05-21T00:00:00-05:00"},
                          {"2024-05-01T13:00:00+08:00", "2024-05-21T13:00:00+08:00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start + " / " + c.end);
        ScopedInfo info;
        ScopedLog log;
        auto user = consultant(901);
        user.currentCycleGQL->dateStart = c.start;
        user.currentCycleGQL->dateEnd = c.end;
        storeCurrentUser(user);
        DuridiAdapter adapter(nullptr, nullptr, nullptr);
        const auto configuration = adapter.makeConfiguration();
        ASSERT_TRUE(configuration.cycleStartDate);
        ASSERT_TRUE(configuration.cycleEndDate);
        // Midnight UTC of 1 May is 1714521600 and five hours add 18000. The end lies twenty days
        // later, 1728000 seconds, which gives 1716267600.
        EXPECT_EQ(configuration.cycleStartDate->timeIntervalSince1970, 1714539600.0);  // 2024-05-01T05:00:00Z
        EXPECT_EQ(configuration.cycleEndDate->timeIntervalSince1970, 1716267600.0);    // 2024-05-21T05:00:00Z
        // Zero reports means that a text with an offset counts as a proper date, not as one
        // rejected first and recovered afterwards.
        EXPECT_EQ(log.count("is no date"), 0u);
    }
}

}  // namespace
}  // namespace Zadovov::selling_adapters_test
