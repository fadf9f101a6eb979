// GraphQLCampaignsClientsTest.cpp — campaigns with their goals and order, and the
// reseller-indication campaigns, their detail and the indicated persons.
#include "GraphQLClientTestSupport.h"

#include "platform/graphql/clients/GraphQLCampaignsClients.h"
#include "FixtureDays.h"

namespace Zadovov::test::graphql_campaigns_clients_test {
namespace {

using nlohmann::json;
using Campaigns = std::vector<ZVCampaign>;

// Adds nothing to the shared bench except a suite name for the tests of two clients. Each test
// sets a canned answer for an operation or lets the gateway fall back to the fixture, calls the
// client through await, then looks at the mapped value, the variables the gateway received or the
// failure report. An answer stays in force until it is replaced, so the order of steps inside a
// test matters.
class GraphQLCampaignsClientsTest : public GraphQLClientTest {};

// Starts from the fixture's first campaign so that a test states only what it is about. Both
// arguments are strings; a test that needs a null id or type overwrites the field afterwards.
json campaignElement(const std::string& id, const std::string& type) {
    json c = fixtureData("GetCampaigns")["campaigns"][0];
    c["id"] = id;
    c["type"] = type;
    return c;
}

TEST_F(GraphQLCampaignsClientsTest, StandardCampaignsComeFirstAndTheServersLastKeepsItsMark) {
    GraphQLCampaignsClient client(shared());
    // Standard and compact campaigns alternate, so both the regrouping and the order kept within
    // each group can be seen.
    gateway.answer("GetCampaigns", typedAnswer({{"campaigns", {campaignElement("A", "Compact"), campaignElement("B", "Standard"),
                                                               campaignElement("C", "Compact"), campaignElement("D", "Standard")}}}));
    auto campaigns = valueOf(await<Campaigns>([&](auto done) { client.fetchCampaigns("42", done); }));
    ASSERT_EQ(campaigns.size(), 4u);
    std::vector<std::string> order;
    for (const auto& c : campaigns) order.push_back(c.id.value_or("?"));
    // B and D move ahead of A and C, while each pair keeps the order in which it was sent. A sort
    // that shuffled equal types would fail here.
    EXPECT_EQ(order, (std::vector<std::string>{"B", "D", "A", "C"}));
    // D was sent last and now stands at index 1. The mark follows the server's order, so the
    // campaign shown at the end of the list, C, doesn't carry it.
    EXPECT_TRUE(campaigns[1].isLast);
    EXPECT_FALSE(campaigns[0].isLast || campaigns[2].isLast || campaigns[3].isLast);
    EXPECT_EQ(gateway.last()->variables, (json{{"userId", "42"}}));
}

TEST_F(GraphQLCampaignsClientsTest, EveryCampaignWithTheIdOfTheOneSentLastIsTheLast) {
    GraphQLCampaignsClient client(shared());
    json first = campaignElement("A", "Standard"), second = campaignElement("B", "Standard"),
         third = campaignElement("C", "Standard");
    // The ids sent are null, "" and null, and the last one sent decides the mark. A null id is
    // later mapped to "", so the comparison has to use the ids as received: made after the
    // mapping, it would find all three equal and mark the middle one too. All three are Standard,
    // so none changes its position.
    first["id"] = nullptr;
    second["id"] = "";
    third["id"] = nullptr;
    gateway.answer("GetCampaigns", typedAnswer({{"campaigns", {first, second, third}}}));
    auto campaigns = valueOf(await<Campaigns>([&](auto done) { client.fetchCampaigns("42", done); }));
    ASSERT_EQ(campaigns.size(), 3u);
    EXPECT_TRUE(campaigns[0].isLast) << "two missing ids are equal";
    EXPECT_FALSE(campaigns[1].isLast) << "a present id is not a missing one";
    EXPECT_TRUE(campaigns[2].isLast);
}

TEST_F(GraphQLCampaignsClientsTest, CampaignFieldsTakeTheirDefaults) {
    GraphQLCampaignsClient client(shared());
    auto fixture = valueOf(await<Campaigns>([&](auto done) { client.fetchCampaigns("42", done); }));
    ASSERT_FALSE(fixture.empty());
    // The fixture's type is not "Standard" and reads as compact, the same result that a null type
    // gives further down.
    EXPECT_EQ(fixture[0].type, ZVAwardType::compact);         // "status"
    EXPECT_EQ(fixture[0].dataType, ZVAwardDataType::position);  // "NUMBER"
    EXPECT_EQ(fixture[0].page, (ZVPages{"1001", "Ciclo actual"}));

    json bare = campaignElement("X", "Standard");
    // These fields are nulled together to show that they don't share one default: the id becomes
    // an empty text, the page a default one, and the other four stay unset.
    for (const char* key : {"id", "order", "title", "description", "reportId", "page"}) bare[key] = nullptr;
    bare["dataType"] = "Time";
    // One goal is null and the other has nulls inside, which separates the handling of a missing
    // object from that of missing fields.
    bare["goals"] = {nullptr, {{"title", "Meta"}, {"description", nullptr}, {"completion", 0.5}, {"infoCompletion", nullptr},
                              {"imageUrl", nullptr}, {"isEnabled", false}}};
    // The second campaign has no type, data type or goals, to show the fallback of each. Its type
    // falls back to compact, so it stays behind the Standard one and the positions checked below
    // match the order sent.
    json other = campaignElement("Y", "Standard");
    other["type"] = nullptr;
    other["dataType"] = nullptr;
    other["goals"] = nullptr;
    gateway.answer("GetCampaigns", typedAnswer({{"campaigns", {bare, other}}}));
    auto mapped = valueOf(await<Campaigns>([&](auto done) { client.fetchCampaigns("43", done); }));
    ASSERT_EQ(mapped.size(), 2u);
    const auto& first = mapped[0];
    EXPECT_EQ(first.id, "");
    EXPECT_FALSE(first.order || first.title || first.detail || first.reportId);
    EXPECT_EQ(first.type, ZVAwardType::standard);
    EXPECT_EQ(first.dataType, ZVAwardDataType::time);
    EXPECT_EQ(first.page, ZVPages{});
    ASSERT_EQ(first.goals.size(), 2u);
    // A null goal is kept as an empty one, so the goals still line up with those sent. Its
    // description is an empty text while its other fields are unset.
    EXPECT_EQ(first.goals[0], (ZVGoalCampaign{std::nullopt, "", std::nullopt, std::nullopt, std::nullopt, std::nullopt}));
    // Completion 0.5 and the false flag arrive as sent, while the null description turns into ""
    // just as in the null goal.
    EXPECT_EQ(first.goals[1], (ZVGoalCampaign{"Meta", "", 0.5, std::nullopt, std::nullopt, false}));
    EXPECT_EQ(mapped[1].type, ZVAwardType::compact);
    EXPECT_EQ(mapped[1].dataType, ZVAwardDataType::position);
    EXPECT_TRUE(mapped[1].goals.empty());
    // It carries the mark because it was sent last, not because it ends the mapped list.
    EXPECT_TRUE(mapped[1].isLast);

    gateway.answer("GetCampaigns", typedAnswer({{"campaigns", json::array()}}));
    // No campaigns at all is a success with an empty list, so the search for the last one has to
    // cope with having none.
    EXPECT_TRUE(valueOf(await<Campaigns>([&](auto done) { client.fetchCampaigns("44", done); })).empty());
    gateway.answer("GetCampaigns", errorsOnlyAnswer());
    EXPECT_EQ(outcomeText(await<Campaigns>([&](auto done) { client.fetchCampaigns("45", done); })), "none|error_generic");
    gateway.answer("GetCampaigns", serverErrorAnswer());
    await<Campaigns>([&](auto done) { client.fetchCampaigns("46", done); });
    EXPECT_EQ(reports().back().domain, GraphQLCampaignsClient::tag);
    // The report names the user id passed to this call, "46", which no earlier call in the test
    // used.
    EXPECT_EQ(reports().back().userInfo, (json{{"userId", "46"}}));
}

TEST_F(GraphQLCampaignsClientsTest, ResellerCampaignsKeepTheServersListsAndDefaults) {
    GraphQLCampaignsResellersClient client(shared());
    auto fixture = valueOf(await<ZVCampaignsResellers>([&](auto done) { client.fetchCampaignsResellers("42", "OBJECTIVE", 202405, done); }));
    EXPECT_EQ(fixture.filters->size(), 2u);
    EXPECT_EQ(fixture.orderings->front().options->front(), (ZVOrderingsOptions{"status", "Todos", "asc"}));
    EXPECT_EQ(fixture.data->front().tags->front(), (ZVTags{"Todos", "#E4007C", 1}));
    EXPECT_EQ(gateway.last()->variables, (json{{"personCode", "42"}, {"campaignType", "OBJECTIVE"}, {"cycle", 202405}}));

    // The fixture is edited instead of written anew, so what isn't touched here keeps valid values
    // and only the nulls can change the result.
    json root = fixtureData("GetCampaignsResellers")["campaignsResellers"];
    json onlyFilter = root["filters"][0];
    onlyFilter["values"] = nullptr;
    // The one-element arrays are written out: braces alone read as the element itself to one
    // compiler and as an array to another.
    root["filters"] = json::array({onlyFilter});
    root["orderings"] = json::array({json{{"label", "O"}, {"options", nullptr}}});
    root["data"][0]["isParticipating"] = nullptr;
    root["data"][0]["tags"] = nullptr;
    gateway.answer("GetCampaignsResellers", typedAnswer({{"campaignsResellers", root}}));
    auto partial = valueOf(await<ZVCampaignsResellers>([&](auto done) { client.fetchCampaignsResellers("42", "OBJECTIVE", std::nullopt, done); }));
    // The helper drops top-level nulls, so this holds whether the client leaves a missing cycle
    // out or sends it as null.
    EXPECT_EQ(sentVariables(gateway.last()->variables), (json{{"personCode", "42"}, {"campaignType", "OBJECTIVE"}}));
    EXPECT_EQ(*partial.filters, (std::vector<ZVFilters>{{"status", "Todos", "status", std::nullopt}}));
    ASSERT_TRUE(partial.orderings);
    ASSERT_EQ(partial.orderings->size(), 1u);
    EXPECT_FALSE(partial.orderings->front().options);
    // A missing participation flag becomes a definite false, whereas the tags next to it stay
    // unset.
    EXPECT_EQ(partial.data->front().isParticipating, false);
    // A campaign the gateway sends without tags has none (not an empty list): the list keeps it
    // under every tag instead of dropping it from all of them.
    EXPECT_FALSE(partial.data->front().tags);

    gateway.answer("GetCampaignsResellers", typedAnswer({{"campaignsResellers", {{"filters", nullptr}, {"orderings", nullptr}, {"data", nullptr}}}}));
    auto empty = valueOf(await<ZVCampaignsResellers>([&](auto done) { client.fetchCampaignsResellers("42", "OBJECTIVE", 1, done); }));
    // At the top level a null list turns into an empty one. The nested lists checked above (filter
    // values, ordering options and tags) stay unset when null, so the two levels must not be given
    // one common default.
    EXPECT_EQ(empty, (ZVCampaignsResellers{std::vector<ZVFilters>{}, std::vector<ZVOrderings>{}, std::vector<ZVCampaignReseller>{}}));

    // The stored user has another code than the person asked about, so the report below can show
    // which of the two it takes.
    storeUser(1234567);
    gateway.answer("GetCampaignsResellers", serverErrorAnswer());
    await<ZVCampaignsResellers>([&](auto done) { client.fetchCampaignsResellers("43", "OBJECTIVE", std::nullopt, done); });
    ASSERT_EQ(reports().size(), 1u);
    // A copy is needed because reports() builds a new vector on each call; a reference into it
    // would outlive the vector.
    const auto info = reports().back().userInfo;
    EXPECT_EQ(reports().back().domain, "GraphQL-getCampaignsResellers");
    // The report's user is the stored one, 1234567, and not the person code "43" of the request.
    EXPECT_EQ(info["userId"], 1234567);
    // The call passed no cycle, and the report writes that as 0.
    EXPECT_EQ(info["cycle"], 0);
    EXPECT_EQ(info["campaignType"], "OBJECTIVE");
    EXPECT_TRUE(info.contains("message"));
}

TEST_F(GraphQLCampaignsClientsTest, DetailResultsAndPersons) {
    GraphQLCampaignsResellersClient client(shared());
    using Details = ZVCampaignsResellersDetails;
    auto fixture = valueOf(await<Details>([&](auto done) { client.fetchCampaignsResellersDetails("42", "U1", done); }));
    using LocalBackend::servedCycle;
    // The rule's cycles are four before and seven after the one served today, so the expectation
    // is computed at run time and stays right as the days pass.
    EXPECT_EQ(fixture.results->rules.front(), (ZVRules{"OK", 3, true, servedCycle(-4), servedCycle(7), "NEVER"}));
    EXPECT_EQ(fixture.results->indications.front(), (ZVIndications{"1001", 987654, servedCycle(), "1001"}));
    EXPECT_EQ(gateway.last()->variables, (json{{"personCode", "42"}, {"campaignUid", "U1"}}));

    json root = fixtureData("GetCampaignsResellersDetails")["campaignsResellersDetails"];
    root["results"] = nullptr;
    root["isParticipating"] = nullptr;
    root["indicationsIsHidden"] = nullptr;
    gateway.answer("GetCampaignsResellersDetails", typedAnswer({{"campaignsResellersDetails", root}}));
    auto bare = valueOf(await<Details>([&](auto done) { client.fetchCampaignsResellersDetails("42", "U2", done); }));
    // Null results give an empty results object instead of failing the whole detail.
    EXPECT_EQ(bare.results, ZVResults{});
    EXPECT_FALSE(bare.isParticipating);
    EXPECT_FALSE(bare.indicationsIsHidden);
    gateway.answer("GetCampaignsResellersDetails", errorsOnlyAnswer());
    EXPECT_EQ(outcomeText(await<Details>([&](auto done) { client.fetchCampaignsResellersDetails("42", "U3", done); })), "none|error_generic");
    gateway.answer("GetCampaignsResellersDetails", serverErrorAnswer());
    await<Details>([&](auto done) { client.fetchCampaignsResellersDetails("42", "U4", done); });
    EXPECT_EQ(reports().back().domain, "GraphQL-getCampaignsResellersDetails");
    // No user is stored in this test and the set-up has cleared the preferences, so the report
    // falls back to 0.
    EXPECT_EQ(reports().back().userInfo["userId"], 0);
    EXPECT_EQ(reports().back().userInfo["campaignUid"], "U4");

    using Persons = std::vector<ZVCampaignPersonIndication>;
    // The second person has no name, to show the placeholder: the result below holds "-" for it
    // and keeps its id.
    gateway.answer("GetPersonDetails", typedAnswer({{"personsDetails", {{{"personId", "1"}, {"name", "Ana"}}, {{"personId", "2"}, {"name", nullptr}}}}}));
    EXPECT_EQ(valueOf(await<Persons>([&](auto done) { client.fetchPersonDetails({"1", "2"}, done); })),
              (Persons{{"Ana", "1"}, {"-", "2"}}));
    EXPECT_EQ(gateway.last()->variables, (json{{"personsIds", {"1", "2"}}}));
    gateway.answer("GetPersonDetails", serverErrorAnswer());
    await<Persons>([&](auto done) { client.fetchPersonDetails({"3"}, done); });
    EXPECT_EQ(reports().back().domain, "GraphQL-getPersonIndications");
    // The report lists the ids under "personCodes", although the request's variable is called
    // "personsIds".
    EXPECT_EQ(reports().back().userInfo["personCodes"], (json{"3"}));
}

}  // namespace
}  // namespace Zadovov::test::graphql_campaigns_clients_test
