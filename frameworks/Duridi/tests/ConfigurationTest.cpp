// ConfigurationTest.cpp — environments, configuration equality and the settings singleton.
#include <Duridi/DuridiConfiguration.h>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "DuridiTestSupport.h"

namespace configuration_test {

using namespace Duridi;
using DuridiTest::configuration;

namespace {

class Dimensions final : public RovadaCore::AnalyticsCustomDimensionsProvider {
public:
    explicit Dimensions(std::map<std::string, std::string> values) : values_(std::move(values)) {}
    std::map<std::string, std::string> customDimensions() const override { return values_; }

private:
    std::map<std::string, std::string> values_;
};

// Ignores all it is given; the tests only need a tracker that is not null.
class NullTracker final : public RovadaCore::AnalyticsTracker {
public:
    void track(const RovadaCore::AnalyticScreenView&) override {}
    void track(const RovadaCore::AnalyticEventConvertible&) override {}
};

// Starts no task and returns null. The setup test compares the tracker by pointer, so its
// behaviour does not matter there.
class NullPerformance final : public RovadaCore::PerformanceTracker {
public:
    std::shared_ptr<RovadaCore::PerformanceTask> startTask(const RovadaCore::PerformanceTaskIdentifierConvertible&) override {
        return nullptr;
    }
    std::shared_ptr<RovadaCore::PerformanceTask> startTask(const RovadaCore::PerformanceTaskIdentifierConvertible&,
                                                           const std::shared_ptr<RovadaCore::PerformanceTask>&) override {
        return nullptr;
    }
};

}  // namespace

TEST(DuridiEnvironment, OnlyTheFourRawTextsAreRecognised) {
    EXPECT_EQ(environment::fromRawValue("dev"), DuridiEnvironment::development);
    EXPECT_EQ(environment::fromRawValue("hml"), DuridiEnvironment::homolog);
    EXPECT_EQ(environment::fromRawValue("prd"), DuridiEnvironment::production);
    EXPECT_EQ(environment::fromRawValue("mock"), DuridiEnvironment::mock);
    // Near misses: wrong case, a full name instead of the short text, nothing at all, and a
    // trailing space. Matching is exact, with no trimming or case folding.
    for (const char* text : {"DEV", "Hml", "production", "", "mock "}) {
        EXPECT_FALSE(environment::fromRawValue(text)) << text;
    }
    EXPECT_EQ(environment::rawValue(DuridiEnvironment::homolog), "hml");
}

TEST(DuridiConfiguration, EqualityLeavesOutUserShopSegmentationAndCycleStart) {
    auto base = configuration();
    // User 999 and shop-1 differ from the helper's defaults of 12345 and no shop, while cycle 5 is
    // the default, so only fields that equality ignores are different here.
    auto other = configuration(RovadaCore::Language::brazil, RovadaCore::Brand::zodod,
                               DuridiEnvironment::development, 999, "shop-1", 5);
    other.segmentationLevel = 3;
    other.cycleStartDate = sdk::Date{100};
    EXPECT_EQ(base, other);

    struct Case {
        const char* name;
        std::function<void(DuridiConfiguration&)> change;
    };
    // Each entry changes a single field to a value the helper does not produce, such as cycle 6
    // against 5. A new field that should count in equality needs an entry here.
    const std::vector<Case> cases = {
        {"language", [](auto& c) { c.language = RovadaCore::Language::mexico; }},
        {"brand", [](auto& c) { c.target = RovadaCore::Brand::vivozi; }},
        {"environment", [](auto& c) { c.environment = DuridiEnvironment::production; }},
        {"cycle", [](auto& c) { c.cycle = 6; }},
        {"cycle end", [](auto& c) { c.cycleEndDate = sdk::Date{10}; }},
        {"consultant", [](auto& c) { c.consultantUser = RovadaCore::QVConsultantUser{}; }},
        {"dimensions", [](auto& c) { c.dimensionsProvider = std::make_shared<Dimensions>(std::map<std::string, std::string>{{"a", "b"}}); }},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case keeps changes from piling up; otherwise one field that counts
        // would hide a later one that does not.
        auto changed = configuration();
        c.change(changed);
        EXPECT_NE(base, changed) << c.name;
    }
    // Two distinct provider objects with the same map must compare equal, which a comparison of
    // pointers would fail.
    auto withDimensions = configuration();
    withDimensions.dimensionsProvider = std::make_shared<Dimensions>(std::map<std::string, std::string>{{"a", "b"}});
    auto sameDimensions = configuration();
    sameDimensions.dimensionsProvider = std::make_shared<Dimensions>(std::map<std::string, std::string>{{"a", "b"}});
    EXPECT_EQ(withDimensions, sameDimensions);
}

// Adds nothing to the base fixture but a suite name of its own.
class DuridiSettingsTest : public DuridiTest::SettingsTest {};

TEST_F(DuridiSettingsTest, StartsWithoutConfigurationAndWithTogglesOfNoRemoteConfiguration) {
    auto& settings = DuridiSettings::shared();
    EXPECT_FALSE(settings.configuration);
    EXPECT_FALSE(settings.analyticsTracker);
    EXPECT_FALSE(settings.performanceTracker);
    EXPECT_FALSE(settings.sharedKeyValueStorage);
    // Fatal, because the next check dereferences the pointer.
    ASSERT_TRUE(settings.toggleSettings);
    EXPECT_EQ(settings.toggleSettings->remoteValue(RovadaCore::FeatureToggle::RemoteValue::settingsCacheTimeRI), "");
    EXPECT_EQ(settings.sessionIdentifier.size(), 36u);
}

TEST_F(DuridiSettingsTest, SetupReplacesEveryFieldButTheSession) {
    auto& settings = DuridiSettings::shared();
    // A copy, taken before setup(), so the last check compares against the old text and not
    // against the field itself.
    const auto session = settings.sessionIdentifier;
    auto performance = std::make_shared<NullPerformance>();
    settings.setup(configuration(), std::make_shared<NullTracker>(), performance, nullptr,
                   std::make_shared<RovadaCore::ToggleSettings>());
    EXPECT_EQ(settings.performanceTracker, performance);
    EXPECT_TRUE(settings.configuration);

    // Passing null after a real tracker shows that setup() overwrites the field: if it kept old
    // values where none are given, the performance tracker from the first call would still be
    // there.
    settings.setup(configuration(RovadaCore::Language::malaysia), std::make_shared<NullTracker>(), nullptr, nullptr,
                   std::make_shared<RovadaCore::ToggleSettings>());
    EXPECT_FALSE(settings.performanceTracker);
    EXPECT_EQ(settings.configuration->language, RovadaCore::Language::malaysia);
    EXPECT_EQ(settings.sessionIdentifier, session);
}

TEST_F(DuridiSettingsTest, TheSingletonIsOneInstanceWhateverThreadAsksFirst) {
    // The slots exist before any thread starts, so each thread writes its own element and the
    // vector never reallocates; no lock is needed.
    std::vector<DuridiSettings*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        threads.emplace_back([&seen, i] { seen[i] = &DuridiSettings::shared(); });
    }
    // Joining first makes the threads' writes visible to the comparisons that follow.
    for (auto& t : threads) t.join();
    for (auto* s : seen) EXPECT_EQ(s, &DuridiSettings::shared());
}

}  // namespace configuration_test
