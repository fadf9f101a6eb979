// VizAnalyticsManagerTest.cpp — fan-out order, dimension snapshots and absent values.
#include <VizCommon/VizAnalyticsManager.h>

#include <gtest/gtest.h>

namespace viz_analytics_manager_test {

using namespace VizCommon;

namespace {

// Recorders of one test write to one shared log, so the order of calls across back ends can be
// compared as a single list. The dimensions are kept per recorder, one copy for each track call.
// The log is not owned and has to outlive the calls made to the recorder.
struct Recorder final : VizAnalyticsProviderType {
    std::string id;
    std::vector<std::string>* log;
    std::vector<VizAnalyticsUserDimensions> dimensions;
    Recorder(std::string i, std::vector<std::string>* l) : id(std::move(i)), log(l) {}
    void setup() override { log->push_back(id + ":setup"); }
    void track(const std::string& screen, const VizAnalyticsUserDimensions& d) override {
        log->push_back(id + ":screen:" + screen);
        dimensions.push_back(d);
    }
    void track(const VizAnalyticsEventType& e, const VizAnalyticsUserDimensions& d) override {
        log->push_back(id + ":event:" + e.category() + "/" + e.action());
        dimensions.push_back(d);
    }
};

struct Screen final : VizAnalyticsScreenType {
    // Counts the reads and makes each name different, "home-1" and then "home-2", so the log shows
    // who read the name and when. It is mutable because name() is const.
    mutable int reads = 0;
    std::string name() const override { return "home-" + std::to_string(++reads); }
};

struct Event final : VizAnalyticsEventType {
    std::string category() const override { return "menu"; }
    std::string action() const override { return "tap"; }
};

}  // namespace

TEST(VizAnalyticsManager, WithoutBackEndsNothingHappens) {
    auto manager = VizAnalyticsManager::make();
    manager->setup();
    Screen screen;
    manager->track(screen);
    manager->track(Event{});
    EXPECT_EQ(screen.reads, 0) << "the screen's name is read only for a back end";
    // Nothing was kept for a back end that comes later.
    std::vector<std::string> log;
    // This back end joins after setup and two track calls. The log then holds just the later
    // event, so neither the setup nor the earlier calls are replayed to it.
    manager->add(std::make_shared<Recorder>("late", &log));
    manager->track(Event{});
    EXPECT_EQ(log, (std::vector<std::string>{"late:event:menu/tap"}));
}

TEST(VizAnalyticsManager, BackEndsReceiveInRegistrationOrderAndReadTheNameEachTime) {
    std::vector<std::string> log;
    auto manager = VizAnalyticsManager::make();
    auto a = std::make_shared<Recorder>("a", &log);
    auto b = std::make_shared<Recorder>("b", &log);
    manager->add(a);
    manager->add(b);
    manager->setup();
    // The key is a uint64_t and the value a std::string, here and in the check below.
    // std::any_cast needs the exact stored type, so a string literal stored here would make the
    // cast throw.
    manager->addUserDimension(std::uint64_t{3}, std::string("MX"));
    Screen screen;
    manager->track(screen);
    manager->track(Event{});
    // One call reaches both back ends before the next call starts. The name is read anew for each
    // of them, which is why a gets "home-1" and b gets "home-2".
    EXPECT_EQ(log, (std::vector<std::string>{"a:setup", "b:setup", "a:screen:home-1", "b:screen:home-2",
                                             "a:event:menu/tap", "b:event:menu/tap"}));
    EXPECT_EQ(std::any_cast<std::string>(a->dimensions[0].at(std::uint64_t{3})), "MX");
}

TEST(VizAnalyticsManager, DimensionsAreSetReplacedKeptAbsentAndCleared) {
    std::vector<std::string> log;
    auto manager = VizAnalyticsManager::make();
    auto a = std::make_shared<Recorder>("a", &log);
    manager->add(a);
    // An empty std::any stands for a dimension without a value. Its key stays in the set, so a
    // back end can tell it from a dimension that was never set.
    manager->addUserDimensions({{std::string("country"), std::string("PE")}, {std::string("role"), std::any{}}});
    // The same key replaces "PE" with "CL" and leaves "role" alone, so the set still has two
    // entries.
    manager->addUserDimension(std::string("country"), std::string("CL"));
    manager->track(Event{});
    // Taken as a copy, since the next track call appends to the vector and may move its elements,
    // which would leave a reference dangling.
    auto first = a->dimensions.back();
    EXPECT_EQ(std::any_cast<std::string>(first.at(std::string("country"))), "CL");
    ASSERT_EQ(first.count(std::string("role")), 1u);
    EXPECT_FALSE(first.at(std::string("role")).has_value());
    manager->clearUserDimensions();
    manager->track(Event{});
    EXPECT_TRUE(a->dimensions.back().empty());
    EXPECT_EQ(first.size(), 2u);  // the earlier copy is untouched
}

TEST(VizAnalyticsManager, ABackEndAddedTwiceReceivesEverythingTwice) {
    std::vector<std::string> log;
    auto manager = VizAnalyticsManager::make();
    auto a = std::make_shared<Recorder>("a", &log);
    manager->add(a);
    manager->add(a);
    manager->track(Event{});
    // Adding does not look for duplicates: two registrations of one object turn one event into two
    // log entries.
    EXPECT_EQ(log.size(), 2u);
}

}  // namespace viz_analytics_manager_test
