// AnalyticsCoordinatorTest.cpp — the hit stream's events with caller and stored dimensions,
// screen hits with the saved dimensions until sign-out, shareable impressions and the
// dimension set's configuration.
#include <gtest/gtest.h>

#include "IntegrationsTestSupport.h"
#include "features/integrations/analytics/ZVAnalyticsCoordinator.h"
#include "features/integrations/analytics/ZVTagType.h"

namespace Zadovov::analytics_coordinator_test {
namespace {

using namespace ZadovovTest;

class RecordingManager final : public VizCommon::VizAnalyticsManagerType {
public:
    void add(std::shared_ptr<VizCommon::VizAnalyticsProviderType>) override {}
    void setup() override {}
    void track(const VizCommon::VizAnalyticsScreenType&) override {}
    void track(const VizCommon::VizAnalyticsEventType&) override {}
    void addUserDimensions(const VizCommon::VizAnalyticsUserDimensions& map) override { added.push_back(map); }
    void addUserDimension(const VizCommon::VizAnalyticsDimensionKey&, std::any) override {}
    void clearUserDimensions() override {}
    std::vector<VizCommon::VizAnalyticsUserDimensions> added;
};

struct CoordinatorFixture {
    CoordinatorFixture() {
        for (auto key : {ZVAnalyticsCoordinator::dimensionsKey, ZVAnalyticsCoordinator::userColorKey})
            sdk::UserDefaults::standard().removeObject(key);
    }
    ~CoordinatorFixture() {
        for (auto key : {ZVAnalyticsCoordinator::dimensionsKey, ZVAnalyticsCoordinator::userColorKey})
            sdk::UserDefaults::standard().removeObject(key);
    }
    std::shared_ptr<sdk::analytics::HitTracker> tracker = std::make_shared<sdk::analytics::HitTracker>("UA-1");
    RecordingManager manager;
    ZVAnalyticsCoordinator coordinator{tracker, &manager};
    ZVAnalyticsDimensions record{"AR", "ZK ARGENTINA", "1234", "77", "Sector Norte", std::nullopt};
};

TEST(ZVAnalyticsCoordinator, OnlyNumericTextKeysSetCallerDimensionsAndTheStoredRecordOverwrites) {
    CoordinatorFixture f;
    f.coordinator.sendEvent("Cat", "Act", "Lab", 5, std::map<std::string, std::string>{{"3", "mine"}, {"x", "no"}, {"12", "twelve"}});
    ASSERT_EQ(f.tracker->hits().size(), 1u);
    EXPECT_EQ(f.tracker->hits()[0].customDimensions, (std::map<int, std::string>{{3, "mine"}, {12, "twelve"}}));
    EXPECT_EQ(f.tracker->hits()[0].value, 5);
    sdk::UserDefaults::standard().set(sdk::PropertyValue(std::string("verde")), ZVAnalyticsCoordinator::userColorKey);
    ASSERT_TRUE(f.coordinator.saveDimensions(f.record));
    f.coordinator.sendEvent("Cat", "Act", "Lab", std::nullopt, std::map<std::string, std::string>{{"3", "mine"}, {"12", "t"}});
    EXPECT_EQ(f.tracker->hits()[1].customDimensions,
              (std::map<int, std::string>{{1, "AR"}, {2, "ZK ARGENTINA"}, {3, "1234"}, {4, "77"}, {5, "Sector Norte"}, {7, "verde"}, {12, "t"}}));
}

TEST(ZVAnalyticsCoordinator, ScreenHitsCarryTheSavedDimensionsUntilSignOut) {
    CoordinatorFixture f;
    f.coordinator.trackScreen(std::nullopt);
    EXPECT_TRUE(f.tracker->hits().empty());
    f.coordinator.trackScreen("Inicio");
    EXPECT_TRUE(f.tracker->hits().back().customDimensions.empty());
    f.coordinator.saveDimensions(f.record);
    f.coordinator.trackScreen("Inicio");
    EXPECT_EQ(f.tracker->hits().back().customDimensions.at(3), "1234");
    EXPECT_EQ(f.tracker->hits().back().screenName, "Inicio");
    f.coordinator.clearScreenDimensions();
    f.coordinator.trackScreen("Inicio");
    EXPECT_TRUE(f.tracker->hits().back().customDimensions.empty());
}

// The screens' tracking hook: a tag becomes its screen hit, and an event its event hit as the
// screen gave it: an empty label stays an empty label, with no value and no dimensions of its own.
TEST(ZVTagScreenTracking, TagsAndEventsBecomeTheCoordinatorsHits) {
    CoordinatorFixture f;
    ZVTagScreenTracking tracking(&f.coordinator);
    tracking.trackScreen("forgotMyPassword");
    tracking.sendEvent("User", "Forgot password", "");
    const auto hits = f.tracker->hits();
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].type, sdk::analytics::Hit::Type::screenView);
    EXPECT_EQ(hits[0].screenName, "Olvide mi contraseña");
    EXPECT_EQ(hits[1].type, sdk::analytics::Hit::Type::event);
    EXPECT_EQ(hits[1].category, "User");
    EXPECT_EQ(hits[1].action, "Forgot password");
    EXPECT_EQ(hits[1].label, std::optional<std::string>(""));
    EXPECT_EQ(hits[1].value, std::nullopt);
    EXPECT_TRUE(hits[1].customDimensions.empty());
}

TEST(ZVAnalyticsCoordinator, AShareableImpressionLabelsItsIdAndTitle) {
    CoordinatorFixture f;
    f.coordinator.trackShareable("42", std::nullopt);
    f.coordinator.trackShareable("42", "Promo");
    ASSERT_EQ(f.tracker->hits().size(), 2u);
    EXPECT_EQ(f.tracker->hits()[0].category, "Shareable");
    EXPECT_EQ(f.tracker->hits()[0].action, "Impression");
    EXPECT_EQ(f.tracker->hits()[0].label, "42");
    EXPECT_EQ(f.tracker->hits()[1].label, "42Promo");
}

TEST(ZVAnalyticsCoordinator, ConfiguringWithoutASectorFailsAndChangesNothing) {
    CoordinatorFixture f;
    storeCountry("argentina");
    const auto error = f.coordinator.configureDimensions(consultant(1234), std::nullopt, std::nullopt, std::nullopt, "AR");
    ASSERT_TRUE(error);
    EXPECT_FALSE(error->message.empty());
    EXPECT_FALSE(sdk::UserDefaults::standard().object(ZVAnalyticsCoordinator::dimensionsKey));
    EXPECT_TRUE(f.manager.added.empty());
    EXPECT_FALSE(f.coordinator.configureDimensions(consultant(1234), 77, "Sector Norte", "Gerencia", "AR"));
    ASSERT_EQ(f.manager.added.size(), 1u);
    EXPECT_EQ(std::any_cast<std::string>(f.manager.added[0].at(std::int64_t{2})), "ZK ARGENTINA");
    EXPECT_FALSE(f.manager.added[0].at(std::int64_t{7}).has_value());
    EXPECT_EQ(f.coordinator.screenDimensions().at(6), "Gerencia");
}

TEST(ZVAnalyticsDimensions, AStoredRecordWithoutARequiredKeyIsNoRecord) {
    EXPECT_FALSE(ZVAnalyticsDimensions::fromDictionary({{"country", "AR"}, {"roleCode", "ZK"}, {"userCode", "1"}}));
    const ZVAnalyticsDimensions r{"AR", "ZK", "1", "2", std::nullopt, "G"};
    EXPECT_EQ(ZVAnalyticsDimensions::fromDictionary(r.dictionary()), r);
}

}  // namespace
}  // namespace Zadovov::analytics_coordinator_test
namespace Zadovov::analytics_coordinator_test {
namespace {

TEST(ZVAnalyticsCoordinator, TheSellingFrameworksRecordsBecomeHits) {
    CoordinatorFixture f;
    f.coordinator.saveDimensions(f.record);
    f.coordinator.track(Rovada::RovadaAnalyticScreenView("Vitrine", {{"20", "tienda"}, {"name", "skipped"}}, std::string("Shop")));
    ASSERT_EQ(f.tracker->hits().size(), 1u);
    EXPECT_EQ(f.tracker->hits()[0].type, sdk::analytics::Hit::Type::screenView);
    EXPECT_EQ(f.tracker->hits()[0].screenName, "Vitrine");
    // The record's own dimensions only, not the consultant's stored ones.
    EXPECT_EQ(f.tracker->hits()[0].customDimensions, (std::map<int, std::string>{{20, "tienda"}}));

    auto parameters = std::make_shared<Rovada::RovadaAnalyticsEventParameters>(
        std::optional<Rovada::Dimensions>(Rovada::Dimensions{{"21", "carrito"}}), std::nullopt, std::nullopt, std::nullopt);
    f.coordinator.track(Rovada::RovadaAnalyticEvent(std::nullopt, std::nullopt, "Vitrine", "Click", "Comprar", std::int64_t{2}, parameters));
    ASSERT_EQ(f.tracker->hits().size(), 2u);
    const auto event = f.tracker->hits()[1];
    EXPECT_EQ(event.category, "Vitrine");
    EXPECT_EQ(event.action, "Click");
    EXPECT_EQ(event.label, "Comprar");
    EXPECT_EQ(event.value, 2);
    EXPECT_EQ(event.customDimensions.at(21), "carrito");
    EXPECT_EQ(event.customDimensions.at(3), "1234");
}

sdk::cards::Card homeCard(std::optional<std::string> tracking, std::optional<std::string> secondary = std::nullopt) {
    sdk::cards::Card card;
    card.itemId = "card-7";
    card.name = "Oferta del ciclo";
    card.uniqueIdentifier = std::move(tracking);
    card.treatmentCode = std::move(secondary);
    return card;
}

TEST(ZVAnalyticsCoordinator, CardHitsCarryTheCardAsProductWithItsDimensions) {
    struct Case {
        const char* name;
        std::optional<std::string> tracking;
        std::optional<std::string> secondary;
        std::map<int, std::string> dimensions;
    };
    const Case cases[] = {
        {"a campaign's card", "CAMP1---TREAT9", "S1",
         {{8, "TREAT9"}, {9, "CAMP1---TREAT9"}, {10, "UNICA"}, {11, "S1"}, {12, "Oferta del ciclo"}, {13, "Card"}}},
        {"three parts: the second", "A---B---C", std::nullopt,
         {{8, "B"}, {9, "A---B---C"}, {10, "UNICA"}, {11, ""}, {12, "Oferta del ciclo"}, {13, "Card"}}},
        {"no tracking code", std::nullopt, std::nullopt,
         {{9, ""}, {10, "BACKOFFICE_V3"}, {11, ""}, {12, "Oferta del ciclo"}, {13, "Card"}}},
        {"a code without separator", "u-1001", "T1",
         {{9, "u-1001"}, {10, "BACKOFFICE_V3"}, {11, "T1"}, {12, "Oferta del ciclo"}, {13, "Card"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ZVCardHitValues::productDimensions(homeCard(c.tracking, c.secondary)), c.dimensions);
    }

    CoordinatorFixture f;
    ASSERT_TRUE(f.coordinator.saveDimensions(f.record));
    const auto card = homeCard("CAMP1---TREAT9");
    f.coordinator.trackCardEvent(CardAction::view, "Aplicativo", card);
    f.coordinator.trackCardEvent(CardAction::click, "Aplicativo", card);
    f.coordinator.trackCardEvent(CardAction::link, "https://zadovov.test/oferta", card);
    const auto hits = f.tracker->hits();
    ASSERT_EQ(hits.size(), 3u);
    const sdk::analytics::HitProduct product{"card-7", "Oferta del ciclo", 1, ZVCardHitValues::productDimensions(card)};
    const std::pair<const char*, const char*> actions[] = {{"View", "pi"}, {"Click", "click"}, {"Link", "click"}};
    for (std::size_t i = 0; i < hits.size(); ++i) {
        SCOPED_TRACE(actions[i].first);
        EXPECT_EQ(hits[i].category, "Card");
        EXPECT_EQ(hits[i].action, actions[i].first);
        EXPECT_EQ(hits[i].commerce.productAction, std::optional<std::string>(actions[i].second));
        EXPECT_EQ(hits[i].commerce.products, std::vector<sdk::analytics::HitProduct>{product});
        EXPECT_EQ(hits[i].value, std::nullopt);
        // The stored dimensions on the hit, the card's on its product only.
        EXPECT_EQ(hits[i].customDimensions, (std::map<int, std::string>{{1, "AR"}, {2, "ZK ARGENTINA"}, {3, "1234"}, {4, "77"}, {5, "Sector Norte"}}));
    }
    ASSERT_EQ(hits[0].commerce.impressions.size(), 1u);
    EXPECT_EQ(hits[0].commerce.impressions[0], (sdk::analytics::HitImpression{"", "", product}));
    EXPECT_TRUE(hits[1].commerce.impressions.empty());
    EXPECT_TRUE(hits[2].commerce.impressions.empty());
    EXPECT_EQ(hits[0].label, std::optional<std::string>("Aplicativo"));
    EXPECT_EQ(hits[2].label, std::optional<std::string>("https://zadovov.test/oferta"));
}

TEST(ZVAnalyticsCoordinator, CardOriginAndActionRawValues) {
    for (auto origin : {CardOrigin::campaign, CardOrigin::backofficeV3})
        EXPECT_EQ(cardOriginFromRawValue(rawValue(origin)), origin);
    EXPECT_EQ(rawValue(CardOrigin::campaign), "UNICA");
    EXPECT_EQ(rawValue(CardOrigin::backofficeV3), "BACKOFFICE_V3");
    EXPECT_EQ(cardOriginFromRawValue("unica"), std::nullopt);
    const std::pair<CardAction, const char*> actions[] = {{CardAction::view, "View"}, {CardAction::click, "Click"}, {CardAction::link, "Link"}};
    for (const auto& [action, text] : actions) {
        EXPECT_EQ(rawValue(action), text);
        EXPECT_EQ(cardActionFromRawValue(text), action);
    }
    EXPECT_EQ(cardActionFromRawValue("view"), std::nullopt);
}

}  // namespace
}  // namespace Zadovov::analytics_coordinator_test
