// GraphQLIndicatorClientTest.cpp — indicators, their composition and co-responsibles, and the
// co-responsible headers that travel with that request alone.
#include "GraphQLClientTestSupport.h"

#include <sdk/foundation/JSON.h>

#include "platform/graphql/clients/GraphQLIndicatorClient.h"

namespace Zadovov::test::graphql_indicator_client_test {
namespace {

using nlohmann::json;
using Kpis = std::vector<IndicatorQL>;

class GraphQLIndicatorClientTest : public GraphQLClientTest {};

json kpi(json changes) {
    json k{{"__typename", "Kpi"}, {"id", "1"}, {"name", "Ventas"}, {"source", "1"}, {"cycle", 202405}, {"currentValue", 7.5}};
    for (auto& [key, value] : changes.items()) {
        if (value.is_null()) k.erase(key); else k[key] = value;
    }
    return k;
}

TEST_F(GraphQLIndicatorClientTest, OnlyTheFirstListIsReadAndEachKpiKeepsItsDefaults) {
    GraphQLIndicatorClient client(shared());
    auto fixture = await<Kpis>([&](auto done) { client.fetchKpis("1001", "1", 202405, std::nullopt, done); });
    ASSERT_TRUE(fixture.isSuccess());
    EXPECT_EQ(fixture.successValue()->size(), 2u);
    EXPECT_EQ((*fixture.successValue())[0].valueType, ValueType::other);  // "NUMBER"
    EXPECT_EQ(sentVariables(gateway.last()->variables),
              (json{{"userId", {"1001"}}, {"kpiCodes", json::array()}, {"depth", "1"},
                    {"cycleRange", {{"initial", 202405}, {"final", 202405}}}}));

    gateway.answer("GetKpis", dataAnswer({{"kpis", {{kpi({{"valueType", "percent"}}), nullptr,
                                                     kpi({{"valueType", "PERCENT"}, {"goalValue", 10.0}, {"hasDetail", true}}),
                                                     kpi({{"cycleList", {"1", nullptr}}, {"hasDetail", true}})},
                                                    {kpi({})}}}}));
    const auto before = sharedService();
    const auto session = std::make_shared<ZVSignedOutService>();
    setSharedService(session);
    auto mapped = await<Kpis>([&](auto done) { client.fetchKpis("1", "2", 1, Structure(7), done); });
    setSharedService(before);
    ASSERT_TRUE(mapped.isSuccess());
    const auto& k = *mapped.successValue();
    ASSERT_EQ(k.size(), 3u);
    for (const auto& each : k) EXPECT_EQ(each.service(), session) << "each indicator holds the shared session service";
    EXPECT_EQ(k[0].valueType, ValueType::percent);
    EXPECT_FALSE(k[0].goalValue);
    EXPECT_EQ(k[0].cellHeight(), 170);
    EXPECT_EQ(k[1].valueType, ValueType::other);
    EXPECT_EQ(k[1].cellHeight(), 278);
    EXPECT_EQ(k[2].cellHeight(), 260);
    EXPECT_EQ(gateway.last()->variables["structure"], (json{{"code", 7}}));

    gateway.answer("GetKpis", dataAnswer({{"kpis", {nullptr, {kpi({})}}}}));
    EXPECT_TRUE(await<Kpis>([&](auto done) { client.fetchKpis("1", "3", 1, std::nullopt, done); }).successValue()->empty());
    gateway.answer("GetKpis", dataAnswer({{"kpis", json::array()}}));
    EXPECT_EQ(*await<Kpis>([&](auto done) { client.fetchKpis("1", "4", 1, std::nullopt, done); }).errorMessage(), "none|error_generic");
    gateway.answer("GetKpis", serverErrorAnswer());
    EXPECT_FALSE(await<Kpis>([&](auto done) { client.fetchKpis("1", "5", 1, std::nullopt, done); }).isSuccess());
    EXPECT_EQ(reports().back().domain, "GraphQL-UserLogin");
    EXPECT_EQ(reports().back().userInfo["structure"], "");
}

TEST_F(GraphQLIndicatorClientTest, CoresponsibleHeadersGoWithThatRequestAloneAndKeepTheCache) {
    shared()->setDefaultHeader("token-1", "Authorization");
    GraphQLIndicatorClient client(shared());
    auto kpis = [&] { return await<Kpis>([&](auto done) { client.fetchKpis("1", "1", 1, std::nullopt, done); }); };
    kpis();  // cached from now on

    gateway.answer("coresponsible",
                   dataAnswer(json{{"coresponsible",
                                    json::array({{{"__typename", "Coresponsible"}, {"personCode", 1234567}, {"personName", "Ana Pérez"},
                                                  {"coResponsible", true}, {"structureCode", 321}, {"structureLevelId", 2}}})}}));
    auto people = await<std::vector<ZVIndicatorCoResponsible>>([&](auto done) { client.fetchCoresponsible(1234567, done); });
    ASSERT_TRUE(people.isSuccess());
    EXPECT_EQ(people.successValue()->front(), (ZVIndicatorCoResponsible{1234567, "Ana Pérez", 321, 2}));
    const auto sent = gateway.requests("coresponsible").back();
    EXPECT_EQ(sent.variables, (json{{"personCode", "1234567"}}));
    EXPECT_EQ(sent.http.header("business-model-id"), "1");
    EXPECT_EQ(sent.http.header("company"), "1");
    EXPECT_EQ(sent.http.header("Authorization"), "token-1");

    auto concrete = std::dynamic_pointer_cast<VizGraphQLClient::VizGraphQLClient>(shared());
    EXPECT_FALSE(concrete->headers().count("business-model-id"));
    EXPECT_FALSE(concrete->headers().count("company"));
    kpis();
    EXPECT_EQ(gateway.requests("GetKpis").size(), 1u);  // the shared cache survived

    gateway.answer("coresponsible", serverErrorAnswer());
    EXPECT_FALSE(await<std::vector<ZVIndicatorCoResponsible>>([&](auto done) { client.fetchCoresponsible(5, done); }).isSuccess());
    EXPECT_EQ(reports().back().domain, "GraphQL-Coresponsible");
    EXPECT_EQ(reports().back().userInfo["personCode"], 5);
}

// Set on the shared client, the two headers would go with every request sent while a
// co-responsible one is outstanding, and the first answer would take them from a second one.
TEST_F(GraphQLIndicatorClientTest, AnotherRequestSentMeanwhileCarriesNeitherHeader) {
    GraphQLIndicatorClient client(shared());
    int answered = 0;
    auto done = [&](const Result<std::vector<ZVIndicatorCoResponsible>>& r) {
        EXPECT_TRUE(r.isSuccess()) << outcomeText(r);
        ++answered;
    };
    client.fetchCoresponsible(1234567, done);
    client.fetchCoresponsible(7654321, done);
    await<Kpis>([&](auto finished) { client.fetchKpis("1", "1", 7, std::nullopt, finished); });
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return answered == 2; }));
    const auto sentKpis = gateway.requests("GetKpis").back();
    EXPECT_EQ(sentKpis.http.header("business-model-id"), std::nullopt);
    EXPECT_EQ(sentKpis.http.header("company"), std::nullopt);
    const auto coresponsible = gateway.requests("coresponsible");
    ASSERT_EQ(coresponsible.size(), 2u);
    for (const auto& sent : coresponsible) {
        EXPECT_EQ(sent.http.header("business-model-id"), "1");
        EXPECT_EQ(sent.http.header("company"), "1");
    }
}

TEST_F(GraphQLIndicatorClientTest, CompositionUsersTakeOnlyValuesOfTheirKind) {
    GraphQLIndicatorClient client(shared());
    auto fixture = await<ZVKpiComposition>([&](auto done) { client.fetchKpiComposition("1", "321", std::nullopt, 202405, done); });
    EXPECT_EQ(fixture.successValue()->users.size(), 2u);
    EXPECT_EQ(sentVariables(gateway.last()->variables), (json{{"id", {"1"}}, {"structureCode", {"321"}}, {"cycle", 202405}}));
    gateway.answer("kpiComposition", dataAnswer({{"kpiComposition", {{"__typename", "KpiComposition"}, {"id", "9"}, {"name", nullptr},
                                                                    {"users", {nullptr, {{"__typename", "UserKpiComposition"}, {"id", 4}, {"name", "B"}}}}}}}));
    auto mapped = await<ZVKpiComposition>([&](auto done) { client.fetchKpiComposition("2", "321", 1, 1, done); });
    EXPECT_EQ(*mapped.successValue(), (ZVKpiComposition{"9", "", {{0, ""}, {4, "B"}}}));
    gateway.answer("kpiComposition", errorsOnlyAnswer());
    EXPECT_EQ(*await<ZVKpiComposition>([&](auto done) { client.fetchKpiComposition("3", "1", 1, 1, done); }).errorMessage(),
              "none|error_generic");
}

// The composition and its people as keyed objects: encoded in field order, and decoded only
// when every key is there with its kind of value.
TEST(ZVKpiComposition, EncodesAndDecodesAsKeyedObjects) {
    const ZVKpiComposition composition{"K1", "Activas", {{5, "Ana"}, {-7, ""}}};
    nlohmann::json encoded = composition;
    EXPECT_EQ(sdk::json::dump(encoded), R"({"id":"K1","name":"Activas","users":[{"id":5,"name":"Ana"},{"id":-7,"name":""}]})");
    nlohmann::ordered_json ordered = composition;
    EXPECT_EQ(ordered.dump(), R"({"id":"K1","name":"Activas","users":[{"id":5,"name":"Ana"},{"id":-7,"name":""}]})");
    EXPECT_EQ(sdk::json::decode<ZVKpiComposition>(encoded).value(), composition);
    EXPECT_EQ(sdk::json::decodeText<ZVKpiComposition>(R"({"users":[],"name":"Vacía","id":"K2","extra":1})").value(),
              (ZVKpiComposition{"K2", "Vacía", {}}));

    struct Case {
        const char* name;
        const char* text;
        const char* path;
    };
    const Case failures[] = {
        {"a person's id as a text", R"({"id":"K1","name":"A","users":[{"id":"5","name":"Ana"}]})", "users.Index 0.id"},
        {"no users", R"({"id":"K1","name":"A"})", "users"},
        {"a composition's id as a number", R"({"id":1,"name":"A","users":[]})", "id"},
        {"a person without a name", R"({"id":"K1","name":"A","users":[{"id":5}]})", "users.Index 0.name"},
        {"a fraction as a person's id", R"({"id":"K1","name":"A","users":[{"id":5.5,"name":"Ana"}]})", "users.Index 0.id"},
    };
    for (const auto& c : failures) {
        SCOPED_TRACE(c.name);
        auto decoded = sdk::json::decodeText<ZVKpiComposition>(c.text);
        ASSERT_FALSE(decoded);
        EXPECT_EQ(decoded.error().pathText(), c.path);
    }
    nlohmann::json person = ZVUserKpiComposition{42, "Luz"};
    EXPECT_EQ(sdk::json::dump(person), R"({"id":42,"name":"Luz"})");
    EXPECT_EQ(sdk::json::decode<ZVUserKpiComposition>(person).value(), (ZVUserKpiComposition{42, "Luz"}));
}

}  // namespace
}  // namespace Zadovov::test::graphql_indicator_client_test
