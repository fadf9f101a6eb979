// GraphQLTeamClientsTest.cpp — group members, child structures and reports through the gateway.
#include "GraphQLClientTestSupport.h"

#include "platform/graphql/clients/GraphQLTeamClients.h"
#include "FixtureDays.h"

namespace Zadovov::test::graphql_team_clients_test {
namespace {

using nlohmann::json;
using Members = std::vector<GraphQLGroupMember>;
using Structures = std::vector<TeamStructureFilter>;

// Checks the group, structure and report clients: which variables go out, how nulls and malformed
// parts of an answer are filled in, and what a failure reports. Partial answers are built from the
// fixture's own data with single fields changed, so the rest stays realistic. Answers that are
// replaced remain in force until the next replacement, and some tests rely on this for a second
// failure. The last part of the path is covered as well: a reports client that is gone before its
// answer arrives still completes the call.
class GraphQLTeamClientsTest : public GraphQLClientTest {};

TEST_F(GraphQLTeamClientsTest, MembersAreAlwaysAskedForAndTakeTheirSituationColour) {
    GraphQLGroupClient client(shared());
    // Varies just the name and fixes the other arguments, so two calls with the same name are
    // identical requests, which the request count below depends on.
    auto fetch = [&](std::optional<std::string> name) {
        return await<Members>([&](auto done) {
            client.fetchUsers(1, 50, 42, std::nullopt, name, std::nullopt, std::nullopt, std::vector<int64_t>{3},
                              std::vector<int64_t>{1, 2}, std::nullopt, std::nullopt, done);
        });
    };
    auto fixture = valueOf(fetch("Ana"));
    ASSERT_FALSE(fixture.empty());
    // The fixture's birthday moves with the current day, so the expected text is worked out by the
    // backend's helper; a written date would stop matching the next day.
    EXPECT_EQ(fixture[0], (GraphQLGroupMember{"1001", "Ana Pérez", "1001", "Consultora", LocalBackend::servedDay("{{today-1|1990-%m-%d}}"), "#E4007C", "ZODOD", "",
                                              {{"+54 9 11 5555 1001", 2}}}));
    EXPECT_EQ(sentVariables(gateway.last()->variables),
              (json{{"page", 1}, {"pageSize", 50}, {"userId", 42}, {"name", "Ana"}, {"situations", {3}}, {"roles", {1, 2}}}));

    // Starts from the fixture's first user and sets five fields to null, leaving the id and name.
    json bare = fixtureData("GetUsers")["users"][0];
    bare["profile"] = nullptr;
    bare["situation"] = nullptr;
    bare["birthday"] = nullptr;
    bare["origin"] = nullptr;
    bare["telephones"] = nullptr;
    gateway.answer("GetUsers", typedAnswer({{"users", {bare}}}));
    // Null fields become empty texts and an empty telephone list; the member is kept, not dropped.
    EXPECT_EQ(valueOf(fetch("Ana")), (Members{{"1001", "Ana Pérez", "", "", "", "", "", "", {}}}));
    EXPECT_EQ(gateway.requests("GetUsers").size(), 2u);  // never from the cache

    // Telephones keep their order; a null entry is no telephone.
    json phones = fixtureData("GetUsers")["users"][0];
    // Three entries with a null in the middle give two telephones, 111 before 222.
    phones["telephones"] = json::array({{{"__typename", "Telephone"}, {"number", "111"}, {"type", 1}}, nullptr,
                                        {{"__typename", "Telephone"}, {"number", "222"}, {"type", 2}}});
    gateway.answer("GetUsers", typedAnswer({{"users", {phones}}}));
    EXPECT_EQ(valueOf(fetch("Ana"))[0].telephones, (std::vector<Telephone>{{"111", 1}, {"222", 2}}));

    // An empty list is a success with no members, while an answer with errors alone is a failure.
    gateway.answer("GetUsers", typedAnswer({{"users", json::array()}}));
    EXPECT_TRUE(valueOf(fetch(std::nullopt)).empty());
    gateway.answer("GetUsers", errorsOnlyAnswer());
    EXPECT_EQ(outcomeText(fetch(std::nullopt)), "none|error_generic");
    gateway.answer("GetUsers", serverErrorAnswer());
    // The name is really part of this failing request, so its absence from the report below means
    // it was held back.
    fetch("Ana Pérez");
    ASSERT_EQ(reports().size(), 1u);
    const auto info = reports()[0].userInfo;
    EXPECT_EQ(reports()[0].domain, "GraphQL-UserCareer");
    EXPECT_EQ(info["userId"], 42);
    EXPECT_EQ(info["situations"], (json{3}));
    EXPECT_EQ(info["roles"], (json{1, 2}));
    EXPECT_FALSE(info.contains("name"));  // no names or birthdays in a failure log
    // The key check above would miss a name stored under another key; searching the serialised
    // report does not.
    EXPECT_EQ(info.dump().find("Ana"), std::string::npos);
}

// The caller gives just the parent's id; page 1 and size 100 are set by the client, so one call
// yields at most the first hundred structures asked for.
TEST_F(GraphQLTeamClientsTest, StructuresAskForOneFirstPageOfAHundred) {
    GraphQStructureClient client(shared());
    auto fixture = valueOf(await<Structures>([&](auto done) { client.fetchStructures("321", done); }));
    EXPECT_EQ(fixture[0], (TeamStructureFilter{"1001", "Sector 12", {"1001", "Zona Centro"}, {"1001", "Nivel 1"}}));
    EXPECT_EQ(gateway.last()->variables, (json{{"parentId", "321"}, {"page", 1}, {"pageSize", 100}}));
    json bare = fixtureData("GetStructures")["structures"][0];
    // A structure without name, parent and level is kept, with an empty text and empty parts.
    bare["name"] = nullptr;
    bare["parent"] = nullptr;
    bare["level"] = nullptr;
    gateway.answer("GetStructures", typedAnswer({{"structures", {bare}}}));
    EXPECT_EQ(valueOf(await<Structures>([&](auto done) { client.fetchStructures("322", done); })),
              (Structures{{"1001", "", {}, {}}}));
    gateway.answer("GetStructures", serverErrorAnswer());
    await<Structures>([&](auto done) { client.fetchStructures("323", done); });
    EXPECT_EQ(reports().back().domain, "GraphQL-Structures");
    // Without a stored user this report has an empty text as userId, where the access-key report
    // has null.
    EXPECT_EQ(reports().back().userInfo["userId"], "");
    EXPECT_TRUE(reports().back().userInfo.contains("menssage"));
    // With a user stored, the same kind of failure reports the code as the number 77.
    storeUser(77);
    await<Structures>([&](auto done) { client.fetchStructures("324", done); });
    EXPECT_EQ(reports().back().userInfo["userId"], 77);
}

// Copies the fixture's report and overwrites the fields named in changes. A field set to null
// stays in the object as null; fields not named keep the fixture's value.
json reportById(json changes) {
    json r = fixtureData("GetReports")["reportById"];
    for (auto& [key, value] : changes.items()) r[key] = value;
    return r;
}

// A report made afresh: no id, name or columns, one empty row, page 0 of 0 and a limit of 0.
TEST(ZVReport, ANewReportHoldsOneEmptyRowAtPageZero) {
    const ZVReport report;
    EXPECT_TRUE(report.id.empty());
    EXPECT_TRUE(report.name.empty());
    EXPECT_TRUE(report.columns.empty());
    // Asserted because the next line reads content[0], which an empty list would not have.
    ASSERT_EQ(report.content.size(), 1u);
    EXPECT_TRUE(report.content[0].empty());
    EXPECT_EQ(report.page, 0);
    EXPECT_EQ(report.totalPages, 0);
    EXPECT_EQ(report.limit, 0);
    EXPECT_EQ(report.nextPage, "");
    EXPECT_EQ(report.previousPage, "");
    EXPECT_TRUE(report.filterOptions.empty());
    EXPECT_TRUE(report.download.empty());
}

TEST_F(GraphQLTeamClientsTest, ReportFiltersSendTheFirstChosenOption) {
    GraphQLReportsClient client(shared());
    // "zona" has no chosen option and is left out altogether. "estado" has three, and the first,
    // "Nueva", is sent. These options have no code, so the value is the label.
    const std::vector<ZVNotificationFilter> filters = {
        {"zona", {{"Norte", std::nullopt, false}, {"Sur", std::nullopt, false}}},
        {"estado", {{"Activa", std::nullopt, false}, {"Nueva", std::nullopt, true}, {"Baja", std::nullopt, true}, {"Otra", std::nullopt, true}}},
    };
    auto fixture = valueOf(await<ZVReport>([&](auto done) { client.fetchReports("42", "R1", 2, 20, filters, done); }));
    EXPECT_EQ(fixture.download, "https://static.zadovov.test/download/1");
    EXPECT_EQ(gateway.last()->variables,
              (json{{"userId", "42"}, {"reportId", "R1"}, {"pageNumber", 2}, {"limit", 20}, {"filters", {{{"id", "estado"}, {"value", "Nueva"}}}}}));
    // A missing limit is left out of the variables, but missing filters are still sent, as an
    // empty list.
    await<ZVReport>([&](auto done) { client.fetchReports("42", "R1", 3, std::nullopt, {}, done); });
    EXPECT_EQ(sentVariables(gateway.last()->variables), (json{{"userId", "42"}, {"reportId", "R1"}, {"pageNumber", 3}, {"filters", json::array()}}));

    gateway.answer("GetReports", serverErrorAnswer());
    await<ZVReport>([&](auto done) { client.fetchReports("42", "R2", 1, 20, filters, done); });
    EXPECT_EQ(reports().back().domain, "GraphQL-Report");
    // The report carries the reduced filters as they were sent, not the full lists of options.
    EXPECT_EQ(reports().back().userInfo["filters"], (json{{{"id", "estado"}, {"value", "Nueva"}}}));
    EXPECT_EQ(reports().back().userInfo["limit"], 20);
}

// Follows a report's table from the answer to cells, including rows that are missing, malformed or
// longer than the columns.
TEST_F(GraphQLTeamClientsTest, ReportRowsColumnsAndFilterOptions) {
    GraphQLReportsClient client(shared());
    using Cells = std::vector<ZVReportContent>;
    struct Case {
        const char* name;
        json report;
        std::vector<Cells> content;
    };
    const ZVReportContent a{"a", false, ZVReportType::content}, b{"b", false, ZVReportType::content}, c{"c", false, ZVReportType::content};
    // Null content and an empty list differ: null gives the opening list plus one empty row, two
    // lists in all, while an empty list gives the opening list alone. One bad row discards the
    // good ones too: {"a"}, null, {"c","a","b"} ends as two empty lists.
    const std::vector<Case> cases = {
        // The content opens with one empty list, followed by one list per row; without content,
        // or with any row that is not a list of texts, the rows are one empty row.
        {"no content", reportById({{"content", nullptr}}), {{}, {}}},
        {"two rows", reportById({{"content", {{"a", "b"}, {"c"}}}}), {{}, {a, b}, {c}}},
        {"a malformed row", reportById({{"content", {{"a"}, nullptr, {"c", "a", "b"}}}}), {{}, {}}},
        {"no rows", reportById({{"content", json::array()}}), {{}}},
    };
    int64_t page = 1;
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        gateway.answer("GetReports", typedAnswer({{"reportById", t.report}}));
        // The page goes up with each case, so no request repeats an earlier one.
        auto r = valueOf(await<ZVReport>([&](auto done) { client.fetchReports("42", "R", page++, 20, {}, done); }));
        EXPECT_EQ(r.content, t.content);
    }

    // Combines the remaining fallbacks in one answer: three columns of different types, a row of
    // four cells, null paging values and two filter entries that cannot be used.
    json other = reportById({{"columns", {{{"name", "Pedido"}, {"type", "link"}}, {{"name", "Monto"}, {"type", "string"}}, {{"name", "X"}, {"type", nullptr}}}},
                             {"content", {{"1", "2", "3", "4"}}}, {"limit", nullptr}, {"page", nullptr}, {"totalPages", nullptr},
                             {"download", nullptr},
                             {"filterOptions", {{{"id", "zona"}, {"values", {"Norte", "Sur"}}}, nullptr, {{"id", "vacio"}, {"values", nullptr}},
                                                {{"id", "estado"}, {"values", {"Activa"}}}}}});
    gateway.answer("GetReports", typedAnswer({{"reportById", other}}));
    auto r = valueOf(await<ZVReport>([&](auto done) { client.fetchReports("42", "R", 99, 20, {}, done); }));
    // Only the type "link" makes a link column; "string" and null both give plain content. The
    // flag is true for columns and false for row cells.
    EXPECT_EQ(r.columns, (Cells{{"Pedido", true, ZVReportType::link}, {"Monto", true, ZVReportType::content}, {"X", true, ZVReportType::content}}));
    ASSERT_EQ(r.content.size(), 2u);
    EXPECT_TRUE(r.content[0].empty());
    EXPECT_EQ(r.content[1].size(), 4u);  // a cell beyond the last column is plain content
    // The first column is a link, yet its cell is plain content like the others: these cells do
    // not take over the column's type.
    for (const auto& cell : r.content[1]) EXPECT_EQ(cell.type, ZVReportType::content);
    // For a fetched report a null limit becomes 10 and a null page becomes 1, unlike a newly made
    // report, where both are 0.
    EXPECT_EQ(r.limit, 10);
    EXPECT_EQ(r.page, 1);
    EXPECT_EQ(r.totalPages, 0);
    EXPECT_EQ(r.download, "");
    // Four entries come in; the null one and "vacio", whose values are null, are dropped, and the
    // other two keep their order.
    ASSERT_EQ(r.filterOptions.size(), 2u);
    EXPECT_EQ(r.filterOptions[0].name, "zona");
    EXPECT_EQ(r.filterOptions[0].options.size(), 2u);
    // Each value becomes an option with just its label, and neither flag is set.
    EXPECT_EQ(r.filterOptions[0].options[1], (ZVReportDetailFilter{"Sur", std::nullopt, std::nullopt, std::nullopt, false, false}));
    EXPECT_EQ(r.filterOptions[1].name, "estado");
    EXPECT_EQ(r.filterOptions[1].cellType, ZVFilterCellType::singleOption);
    EXPECT_EQ(r.filterOptions[1].screen, ZVFilterScreen::indicators);
}

// The client is destroyed right after the call, before the answer is handled; the caller must
// still get exactly the kind of result checked here and not wait forever.
TEST_F(GraphQLTeamClientsTest, AReleasedReportsClientEndsInTheGenericText) {
    // Declared outside the inner block because the callback writes to it after the client is gone.
    std::optional<Result<ZVReport>> outcome;
    {
        GraphQLReportsClient client(shared());
        client.fetchReports("42", "R", 1, 20, {}, [&](auto r) { outcome.emplace(r); });
    }
    EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return outcome.has_value(); }));
    // The gateway's fixture answer is a good one, so the failure comes from the client having been
    // released.
    EXPECT_EQ(outcomeText(*outcome), "none|error_generic");
    // Without this the second wait would end at once on the first outcome.
    outcome.reset();
    gateway.answer("GetReports", serverErrorAnswer());
    {
        GraphQLReportsClient client(shared());
        // Page 2 makes this a different request from the first.
        client.fetchReports("42", "R", 2, 20, {}, [&](auto r) { outcome.emplace(r); });
    }
    EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return outcome.has_value(); }));
    EXPECT_FALSE(outcome->isSuccess());
    // The server's error keeps its own text even without the client, but no report is written for
    // it.
    EXPECT_NE(outcomeText(*outcome), "none|error_generic");
    EXPECT_TRUE(reports().empty());
}

TEST_F(GraphQLTeamClientsTest, SelectReportsGiveIdsAndNames) {
    GraphQLReportsClient client(shared());
    auto fixture = valueOf(await<std::vector<ZVReport>>([&](auto done) { client.fetchSelectReports("42", done); }));
    ASSERT_FALSE(fixture.empty());
    EXPECT_EQ(fixture[0].id, "1001");
    EXPECT_EQ(fixture[0].name, "Pedidos del ciclo");
    // An entry of the list carries only its id and name; the rest is a new report's.
    EXPECT_EQ(fixture[0].limit, 0);
    EXPECT_EQ(fixture[0].page, 0);
    // The user code changes with each call, 42, 43, 44, so the replaced answers are met by new
    // requests.
    gateway.answer("GetSelectReports", errorsOnlyAnswer());
    EXPECT_EQ(outcomeText(await<std::vector<ZVReport>>([&](auto done) { client.fetchSelectReports("43", done); })), "none|error_generic");
    gateway.answer("GetSelectReports", serverErrorAnswer());
    await<std::vector<ZVReport>>([&](auto done) { client.fetchSelectReports("44", done); });
    EXPECT_EQ(reports().back().domain, "GraphQL-SelectReport");
    // The failing call was made for user 44, so the report follows the argument; no user is stored
    // in this test.
    EXPECT_EQ(reports().back().userInfo["userId"], "44");
}

}  // namespace
}  // namespace Zadovov::test::graphql_team_clients_test
