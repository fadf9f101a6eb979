// MetrivoManagerTest.cpp — the impersonated consultant's parameters join an event only while
// impersonating, the caller's values win, and a missing stored user leaves empty values.
#include <gtest/gtest.h>

#include <any>

#include "IntegrationsTestSupport.h"
#include "features/integrations/analytics/MetrivoManager.h"
#include "platform/authentication/session/ZVService.h"

namespace Zadovov::metrivo_manager_test {
namespace {

using namespace ZadovovTest;

// Checks what the manager adds to an event before it reaches the tracker, which this recorder
// stands in for. An event whose "impersonated" parameter is the text "true" gains parameters taken
// from the user stored in the user defaults and from the service's level, and others pass with
// their parameter count unchanged. The fixture clears the stored user before and after each test,
// so a test that needs one stores it before logging. Screen views and user properties are recorded
// in the same way.
class RecordingTracker final : public Metrivo::MetrivoTrackerProtocol {
public:
    void track(const std::string& name, const Metrivo::MetrivoParams& params) override { events.push_back({name, params}); }
    void setUserProperties(const std::string& key, const std::optional<std::string>& value) override {
        properties.push_back({key, value});
    }
    std::vector<std::pair<std::string, Metrivo::MetrivoParams>> events;
    std::vector<std::pair<std::string, std::optional<std::string>>> properties;
};

std::string text(const Metrivo::MetrivoParams& params, const std::string& key) {
    // The pointer form of any_cast gives null for another type or an empty value, so the
    // comparison fails with a readable text instead of an exception. A missing key still throws,
    // from at().
    const auto* value = std::any_cast<std::string>(&params.at(key));
    return value ? *value : "<not text>";
}

struct ManagerFixture {
    ManagerFixture() {
        sdk::UserDefaults::standard().removeObject(std::string(kZVUserKey));
        // Members with initialisers are built before the constructor's body runs, so the service
        // already exists here. This level comes back as level_imp.
        service->userLevel = "Oro";
    }
    ~ManagerFixture() { sdk::UserDefaults::standard().removeObject(std::string(kZVUserKey)); }
    std::shared_ptr<RecordingTracker> tracker = std::make_shared<RecordingTracker>();
    std::shared_ptr<ZVService> service = ZVService::make();
    MetrivoManager manager{tracker, service};
};

TEST(MetrivoManager, OnlyTheTextTrueOfImpersonatedAddsTheImpersonationParameters) {
    ManagerFixture f;
    // None of these counts as impersonating: no parameters, the text "false", a boolean true, and
    // an unrelated parameter. The boolean shows that the type matters as well as the value.
    const std::vector<Metrivo::MetrivoParams> unchanged{
        {},
        {{"impersonated", std::string("false")}},
        {{"impersonated", true}},
        {{"label", std::string("x")}},
    };
    for (const auto& params : unchanged) f.manager.logEvent(Metrivo::MetrivoEventsConstants::selectContent, params);
    // Events that gain nothing must still be sent, one for each call.
    ASSERT_EQ(f.tracker->events.size(), unchanged.size());
    for (std::size_t i = 0; i < unchanged.size(); ++i) {
        EXPECT_EQ(f.tracker->events[i].first, "select_content");
        EXPECT_EQ(f.tracker->events[i].second.size(), unchanged[i].size());
    }
}

TEST(MetrivoManager, ImpersonationParametersComeFromTheStoredUserAndTheCallerWins) {
    ManagerFixture f;
    sdk::UserDefaults::standard().set(sdk::PropertyValue(consultant(1234).storedText()), std::string(kZVUserKey));
    f.manager.logEvent(Metrivo::MetrivoEventsConstants::viewContent,
                       {{"impersonated", std::string("true")}, {"country_imp", std::string("caller")}});
    ASSERT_EQ(f.tracker->events.size(), 1u);
    const auto& params = f.tracker->events[0].second;
    EXPECT_EQ(f.tracker->events[0].first, "view_content");
    // Eleven is "impersonated" plus ten parameters ending in _imp. The caller's country_imp takes
    // the place of the manager's own and does not add a twelfth.
    EXPECT_EQ(params.size(), 11u);
    EXPECT_EQ(text(params, "country_imp"), "caller");
    EXPECT_EQ(std::any_cast<std::int64_t>(params.at("directSalesId_imp")), 1234);
    // The test consultant has a single structure, at the "Sector" level. The levels she lacks
    // arrive as the text "null", not as empty values.
    EXPECT_EQ(text(params, "salesManagement_imp"), "null");
    EXPECT_EQ(text(params, "region_imp"), "null");
    EXPECT_EQ(text(params, "group_imp"), "null");
    // The cycle is sent as text although the user holds it as a number, while the two ids stay
    // std::int64_t.
    EXPECT_EQ(text(params, "cycle_imp"), "202405");
    EXPECT_EQ(text(params, "sector_imp"), "Sector Norte");
    EXPECT_EQ(std::any_cast<std::int64_t>(params.at("sectorId_imp")), 77);
    EXPECT_EQ(text(params, "level_imp"), "Oro");
    // The builder sets both the profile and the role name to "ZK", so this does not tell which of
    // them is sent.
    EXPECT_EQ(text(params, "position_imp"), "ZK");
}

TEST(MetrivoManager, WithoutAStoredUserItsParametersAreEmptyValues) {
    ManagerFixture f;
    // Text that cannot be parsed as JSON counts as having no user, and the event is still logged.
    sdk::UserDefaults::standard().set(sdk::PropertyValue(std::string("{broken")), std::string(kZVUserKey));
    f.manager.logEvent(Metrivo::MetrivoEventsConstants::selectContent, {{"impersonated", std::string("true")}});
    const auto& params = f.tracker->events.at(0).second;
    for (auto key : {"directSalesId_imp", "cycle_imp", "sector_imp", "sectorId_imp", "position_imp"})
        EXPECT_FALSE(params.at(key).has_value()) << key;
    // The same eleven keys as with a user: a missing user empties values but removes no parameter.
    EXPECT_EQ(params.size(), 11u);
}

TEST(MetrivoManager, ScreenViewsAndUserProperties) {
    ManagerFixture f;
    f.manager.logScreenView("Inicio", "ZVHomeViewController");
    ASSERT_EQ(f.tracker->events.size(), 1u);
    EXPECT_EQ(f.tracker->events[0].first, "screen_view");
    EXPECT_EQ(text(f.tracker->events[0].second, "screen_name"), "Inicio");
    EXPECT_EQ(text(f.tracker->events[0].second, "screen_class"), "ZVHomeViewController");
    f.manager.setUserProperties();
    // Pins how many properties are sent, not their keys or values.
    EXPECT_EQ(f.tracker->properties.size(), 10u);
}

}  // namespace
}  // namespace Zadovov::metrivo_manager_test
