// GrowthPlanOperationsTest.cpp — the growth-plan operations' selection sets: their possible
// types and selections, the maps their constructors build, their setters read back through the
// GraphQL client, the union members' views and factories, and the LEVEL enumeration.
#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

#include <sdk/graphql/GraphQLClient.h>
#include <sdk/graphql/GraphQLResponseParser.h>
#include <sdk/net/Reachability.h>
#include <sdk/testing/LocalServer.h>
#include <sdk/testing/Testing.h>
#include <ZKDevelopment/GrowthPlanOperations.h>

namespace ZKDevelopment::growth_plan_operations_test {
namespace {

using nlohmann::json;
using sdk::graphql::Field;
using sdk::graphql::OutputType;
using sdk::graphql::ScalarType;
using Types = std::vector<std::string>;

using UG = GetUserGrowthQuery::Data::UserGrowth;
using CR = GetCurrentRankQuery::Data::UserGrowth;
using LPD = GetLevelPointsDetailsQuery::Data::LevelPointsDetail;
using PH = PointsHistoryQuery::Data::PointsHistory;
using CPL = PH::AsCyclePointsList;
using GB = GetBenefitsQuery::Data::GetBenefit;

// ---- possible types and selections ------------------------------------------------------------

template <class S>
const Types& typesOf() {
    // Gives possibleTypes() of any selection set one plain function signature, so a table row can
    // store it as a pointer. The reference is passed on rather than copied, which lets the test
    // compare the addresses of two results.
    return S::possibleTypes();
}

// Checks each selection set's possible types twice over: by content, and by the identity of the
// returned vector.
TEST(GrowthPlanSelectionSets, PossibleTypesOfEverySelectionSet) {
    // The row keeps the accessor and not its result, because the loop has to call it more than
    // once.
    struct Case { std::string_view name; const Types& (*types)(); Types expected; };
    // Only the two union sets, LevelPointsDetail and PointsHistory, list two types. Each of their
    // As... views narrows that to the one type it stands for, so a view's row has a single entry.
    const Case kCases[] = {
        {"GetBenefits Data", &typesOf<GetBenefitsQuery::Data>, {"Query"}},
        {"GetBenefit", &typesOf<GB>, {"Benefits"}},
        {"GetBenefit.Nivei", &typesOf<GB::Nivei>, {"Levels"}},
        {"GetCurrentRank Data", &typesOf<GetCurrentRankQuery::Data>, {"Query"}},
        {"GetCurrentRank UserGrowth", &typesOf<CR>, {"UserGrowth"}},
        {"GetCurrentRank Requirement", &typesOf<CR::Requirement>, {"Requirements"}},
        {"GetLevelPointsDetails Data", &typesOf<GetLevelPointsDetailsQuery::Data>, {"Query"}},
        {"LevelPointsDetail", &typesOf<LPD>, {"LevelPointsDetails", "ErrorResponse"}},
        {"LevelPointsDetail.AsLevelPointsDetails", &typesOf<LPD::AsLevelPointsDetails>, {"LevelPointsDetails"}},
        {"AsLevelPointsDetails.Vivozi", &typesOf<LPD::AsLevelPointsDetails::Vivozi>, {"BrandPoints"}},
        {"AsLevelPointsDetails.Zodod", &typesOf<LPD::AsLevelPointsDetails::Zodod>, {"BrandPoints"}},
        {"LevelPointsDetail.AsErrorResponse", &typesOf<LPD::AsErrorResponse>, {"ErrorResponse"}},
        {"PointsHistory Data", &typesOf<PointsHistoryQuery::Data>, {"Query"}},
        {"PointsHistory", &typesOf<PH>, {"CyclePointsList", "ErrorResponse"}},
        {"PointsHistory.AsCyclePointsList", &typesOf<CPL>, {"CyclePointsList"}},
        {"AsCyclePointsList.Result", &typesOf<CPL::Result>, {"CyclePoints"}},
        {"Result.Vivozi", &typesOf<CPL::Result::Vivozi>, {"BrandPoints"}},
        {"Result.Zodod", &typesOf<CPL::Result::Zodod>, {"BrandPoints"}},
        {"Result.Cycle", &typesOf<CPL::Result::Cycle>, {"Cycle"}},
        {"AsCyclePointsList.CurrentCyclePoint", &typesOf<CPL::CurrentCyclePoint>, {"CyclePoints"}},
        {"CurrentCyclePoint.Cycle", &typesOf<CPL::CurrentCyclePoint::Cycle>, {"Cycle"}},
        {"AsCyclePointsList.BestCycle", &typesOf<CPL::BestCycle>, {"Cycle"}},
        {"PointsHistory.AsErrorResponse", &typesOf<PH::AsErrorResponse>, {"ErrorResponse"}},
        {"GetUserGrowth Data", &typesOf<GetUserGrowthQuery::Data>, {"Query"}},
        {"GetUserGrowth UserGrowth", &typesOf<UG>, {"UserGrowth"}},
        {"UserGrowth.Period", &typesOf<UG::Period>, {"Period"}},
        {"UserGrowth.Requirement", &typesOf<UG::Requirement>, {"Requirements"}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.types(), c.expected);
        // Compares addresses, not contents: two equal vectors built by separate calls would pass
        // the check above and fail here.
        EXPECT_EQ(&c.types(), &c.types()) << "made once and shared";
    }
}

// The expected form of the type-name field: a non-null string with neither alias nor arguments. It
// is compared as a whole Field, so a change of type shows up as well as a change of name.
Field typeName() { return Field("__typename", OutputType::nonNull(OutputType::scalar(ScalarType::string))); }

// Reduces a selection list to its field names in order. A type case stands for a choice of lists
// rather than one field, so it gets the marker "<cases>". Repeated fields are kept: a field
// selected twice appears twice.
std::vector<std::string> keysOf(const sdk::graphql::SelectionSet& selections) {
    std::vector<std::string> keys;
    for (const auto& f : selections) keys.push_back(f.isTypeCase() ? "<cases>" : f.name);
    return keys;
}

// Checks that each operation asks for exactly one root field and passes each argument from the
// variable of the same name, for example cycle from the variable "cycle".
TEST(GrowthPlanSelectionSets, RootFieldsReferToTheVariablesOfTheirNames) {
    using sdk::graphql::ArgumentValue;
    struct Case {
        std::string_view name;
        sdk::graphql::SelectionSet selections;
        std::string field;
        std::vector<std::string> arguments;
        bool nonNull;
    };
    // getBenefits is the one nullable root here, which is why its Data can be built from
    // std::nullopt further down. The other four are non-null. Argument names are listed in
    // document order, which is not the order of the query constructors' parameters: country comes
    // last here and first there.
    const Case kCases[] = {
        {"GetBenefits", GetBenefitsQuery::Data::selections(), "getBenefits", {"country"}, false},
        {"GetCurrentRank", GetCurrentRankQuery::Data::selections(), "userGrowth", {"cycle", "userId", "growthId", "country"}, true},
        {"GetLevelPointsDetails", GetLevelPointsDetailsQuery::Data::selections(), "levelPointsDetails", {"cycle", "userId"}, true},
        {"PointsHistory", PointsHistoryQuery::Data::selections(), "pointsHistory", {"cycle", "includeEmptyCycles"}, true},
        {"GetUserGrowth", GetUserGrowthQuery::Data::selections(), "userGrowth", {"cycle", "userId", "growthId", "country"}, true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // Has to stop the test on a mismatch, since front() on an empty list is undefined.
        ASSERT_EQ(c.selections.size(), 1u) << "the root field alone";
        const auto& root = c.selections.front();
        EXPECT_EQ(root.name, c.field);
        // Without an alias the field's own name is also its key in the answer and in the result
        // map.
        EXPECT_FALSE(root.alias);
        EXPECT_EQ(root.type.isNonNull(), c.nonNull);
        // Guards the loop below, which indexes the actual arguments by the expected count.
        ASSERT_EQ(root.arguments.size(), c.arguments.size());
        for (std::size_t i = 0; i < c.arguments.size(); ++i) {
            EXPECT_EQ(root.arguments[i].first, c.arguments[i]);
            // The same string serves as argument name and variable name, so a swapped pair, such
            // as userId fed from "cycle", fails at its index.
            EXPECT_EQ(root.arguments[i].second, ArgumentValue::variable(c.arguments[i]));
        }
    }
}

// Pins the order of the nested selections, which other tests rely on when they pick a field by
// index.
TEST(GrowthPlanSelectionSets, NestedListsStartWithTheTypeNameAndFollowTheDocument) {
    struct Case { std::string_view name; sdk::graphql::SelectionSet selections; std::vector<std::string> keys; };
    // The same schema type can have different lists in different operations: UserGrowth has three
    // keys for the current rank and eight for the full growth. The last row names
    // currentLevelMaintanceValue twice, as the fourth field after the type name and again at the
    // end; the selection list keeps both, while a result map can hold the key only once.
    const Case kCases[] = {
        {"GetBenefit", GB::selections(), {"__typename", "beneficios", "niveis"}},
        {"Nivei", GB::Nivei::selections(), {"__typename", "beneficios", "id", "name"}},
        {"CurrentRank UserGrowth", CR::selections(), {"__typename", "currentRank", "requirements"}},
        {"CurrentRank Requirement", CR::Requirement::selections(), {"__typename", "currentValue"}},
        {"LevelPointsDetail", LPD::selections(), {"<cases>"}},
        {"AsLevelPointsDetails", LPD::AsLevelPointsDetails::selections(), {"__typename", "vivozi", "zodod"}},
        {"Vivozi", LPD::AsLevelPointsDetails::Vivozi::selections(), {"__typename", "online", "offline"}},
        {"PointsHistory", PH::selections(), {"<cases>"}},
        {"AsCyclePointsList", CPL::selections(), {"__typename", "result", "currentCyclePoints", "bestCycle"}},
        {"Result", CPL::Result::selections(), {"__typename", "total", "achievedLevel", "vivozi", "zodod", "cycle", "bonus"}},
        {"CurrentCyclePoint", CPL::CurrentCyclePoint::selections(), {"__typename", "total", "cycle"}},
        {"BestCycle", CPL::BestCycle::selections(), {"__typename", "code", "year", "number"}},
        {"AsErrorResponse", PH::AsErrorResponse::selections(), {"__typename", "message"}},
        {"UserGrowth", UG::selections(),
         {"__typename", "id", "userId", "currentRank", "nextRank", "isZkLastLevel", "period", "requirements"}},
        {"Period", UG::Period::selections(),
         {"__typename", "cycles", "actualCycle", "actualCycleDateStart", "actualCycleDateEnd", "daysFinalDateString",
          "name", "lastPeriodCycle", "nextCycleDateStart"}},
        {"Requirement", UG::Requirement::selections(),
         {"__typename", "currentValue", "currentOnlineValue", "currentOfflineValue", "currentLevelMaintanceValue",
          "levelGrowthValue", "percentProgressMaintenanceValue", "goalValue", "completion", "maintenanceValue",
          "averagePointsToKeepLevel", "averagePointsToLevelUp", "currentLevelMaintanceValue"}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(keysOf(c.selections), c.keys);
        // A union's list holds just the type case, so there is no leading type name to compare.
        // For the others this goes beyond the key check, since it also compares the field's type.
        if (c.keys.front() == "__typename") {
            EXPECT_EQ(c.selections.front(), typeName());
        }
    }
}

// Picks fields by position. Index 0 is the type name, so index 1 is the first field the document
// asks for.
TEST(GrowthPlanSelectionSets, OutputTypesCarryTheirWrappers) {
    using T = OutputType;
    // A bare scalar is nullable; nonNull has to be wrapped around it, and a list has its own
    // wrapper apart from that of its elements.
    const auto i64 = T::scalar(ScalarType::int64);
    const auto result = CPL::selections()[1];
    // The outer nonNull covers the list alone. A null in place of the list is therefore an error,
    // whereas a null element is allowed and reads as an absent entry.
    EXPECT_EQ(result.type, T::nonNull(T::list(T::object(&CPL::Result::selections)))) << "non-null list, nullable elements";
    EXPECT_EQ(CPL::selections()[2].type, T::object(&CPL::CurrentCyclePoint::selections));
    // Index 2 is achievedLevel, which is typed as an enumeration and not as a string.
    EXPECT_EQ(CPL::Result::selections()[2].type, T::nonNull(T::scalar(ScalarType::enumeration)));
    EXPECT_EQ(UG::Period::selections()[1].type, T::nonNull(T::list(i64)));
    // Both the list and its strings are nullable, unlike cycles above, where the list must be
    // there and only its numbers may be null.
    EXPECT_EQ(GB::selections()[1].type, T::list(T::scalar(ScalarType::string)));
    // Online points may be null but offline points may not, which matches the constructors that
    // take std::nullopt for the first value only.
    EXPECT_EQ(LPD::AsLevelPointsDetails::Zodod::selections()[1].type, i64);
    EXPECT_EQ(LPD::AsLevelPointsDetails::Zodod::selections()[2].type, T::nonNull(i64));
}

// Checks that a union has no fields of its own, only a type case mapping each member's type name
// to that member's complete selection list.
TEST(GrowthPlanSelectionSets, UnionsReadTheirMembersThroughATypeCase) {
    struct Case { std::string_view name; sdk::graphql::SelectionSet selections; std::string first, second;
                  sdk::graphql::SelectionSet firstList, secondList; };
    const Case kCases[] = {
        {"levelPointsDetails", LPD::selections(), "LevelPointsDetails", "ErrorResponse",
         LPD::AsLevelPointsDetails::selections(), LPD::AsErrorResponse::selections()},
        {"pointsHistory", PH::selections(), "CyclePointsList", "ErrorResponse", CPL::selections(),
         PH::AsErrorResponse::selections()},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.selections.size(), 1u);
        // typeCase is dereferenced on the next line, so the test must end here if the entry is an
        // ordinary field.
        ASSERT_TRUE(c.selections[0].isTypeCase());
        const auto& cases = *c.selections[0].typeCase;
        ASSERT_EQ(cases.members.size(), 2u);
        EXPECT_EQ(cases.members[0].first, c.first);
        EXPECT_EQ(cases.members[0].second, c.firstList);
        EXPECT_EQ(cases.members[1].first, c.second);
        EXPECT_EQ(cases.members[1].second, c.secondList);
        // The list for a type name that has no entry asks for the type name and nothing else.
        EXPECT_EQ(cases.defaults, sdk::graphql::SelectionSet{typeName()});
        // "Other" is not a member, so the lookup falls back to the defaults instead of failing.
        EXPECT_EQ(cases.selectionsFor("Other"), cases.defaults);
    }
}

// ---- constructors from field values, getters and setters --------------------------------------

TEST(GrowthPlanSelectionSets, FieldValueConstructorsWriteTheTypeNameNullsAndListElements) {
    // Takes eleven values although the document lists twelve fields, because
    // currentLevelMaintanceValue is selected twice and needs one value, here the 7.
    UG::Requirement requirement(1.5, std::nullopt, 2.0, 7, std::nullopt, 0.5, 10.0, 0.25, std::nullopt, 3, 4);
    UG::Period period({202301, std::nullopt}, "202302", "01/01", "21/01", "5", "P1", "202305", "22/01");
    // An absent list element is passed as std::nullopt and must keep its place: the map gets null
    // at index 0 and the requirement at index 1.
    UG growth("g-1", 42, "ORO", std::nullopt, false, period, {std::nullopt, requirement});
    GetUserGrowthQuery::Data data(growth);

    // Absent values are written as explicit nulls; their keys are not left out.
    const json expectedRequirement = {
        {"__typename", "Requirements"}, {"currentValue", 1.5}, {"currentOnlineValue", nullptr},
        {"currentOfflineValue", 2.0}, {"currentLevelMaintanceValue", 7}, {"levelGrowthValue", nullptr},
        {"percentProgressMaintenanceValue", 0.5}, {"goalValue", 10.0}, {"completion", 0.25},
        {"maintenanceValue", nullptr}, {"averagePointsToKeepLevel", 3}, {"averagePointsToLevelUp", 4}};
    EXPECT_EQ(requirement.resultMap, expectedRequirement);
    // Eleven distinct fields plus the type name make twelve keys.
    EXPECT_EQ(requirement.resultMap.size(), 12u) << "the twice-selected field once";
    const json expected = {
        {"__typename", "Query"},
        {"userGrowth",
         {{"__typename", "UserGrowth"}, {"id", "g-1"}, {"userId", 42}, {"currentRank", "ORO"}, {"nextRank", nullptr},
          {"isZkLastLevel", false},
          {"period",
           {{"__typename", "Period"}, {"cycles", {202301, nullptr}}, {"actualCycle", "202302"},
            {"actualCycleDateStart", "01/01"}, {"actualCycleDateEnd", "21/01"}, {"daysFinalDateString", "5"},
            {"name", "P1"}, {"lastPeriodCycle", "202305"}, {"nextCycleDateStart", "22/01"}}},
          {"requirements", {nullptr, expectedRequirement}}}}};
    EXPECT_EQ(data.resultMap, expected);

    struct Case { std::string_view name; json map; json expected; };
    // Separates an absent list from an empty one: GB(std::nullopt, std::nullopt) writes null for
    // its lists, while CPL({}, ...) writes an empty array for result. In the expected values,
    // {"A", nullptr} is a JSON array, because nlohmann makes an object only when every element is
    // itself a pair starting with a string.
    const Case kCases[] = {
        {"benefits without lists", GB(std::nullopt, std::nullopt).resultMap,
         {{"__typename", "Benefits"}, {"beneficios", nullptr}, {"niveis", nullptr}}},
        {"level entries with an absent one",
         GB(std::vector<std::optional<std::string>>{"A", std::nullopt},
            std::vector<std::optional<GB::Nivei>>{std::nullopt, GB::Nivei(std::nullopt, "1", std::nullopt)})
             .resultMap,
         {{"__typename", "Benefits"},
          {"beneficios", {"A", nullptr}},
          {"niveis", {nullptr, {{"__typename", "Levels"}, {"beneficios", nullptr}, {"id", "1"}, {"name", nullptr}}}}}},
        {"no benefits at all", GetBenefitsQuery::Data(std::nullopt).resultMap, {{"__typename", "Query"}, {"getBenefits", nullptr}}},
        {"current-rank requirement", CR::Requirement(std::nullopt).resultMap,
         {{"__typename", "Requirements"}, {"currentValue", nullptr}}},
        {"cycle points",
         CPL::CurrentCyclePoint(9, CPL::CurrentCyclePoint::Cycle(202301, 2023, 1)).resultMap,
         {{"__typename", "CyclePoints"}, {"total", 9},
          {"cycle", {{"__typename", "Cycle"}, {"code", 202301}, {"year", 2023}, {"number", 1}}}}},
        {"brand points", CPL::Result::Zodod(std::nullopt, 3).resultMap,
         {{"__typename", "BrandPoints"}, {"online", nullptr}, {"offline", 3}}},
        {"list member without its optionals", CPL({}, std::nullopt, std::nullopt).resultMap,
         {{"__typename", "CyclePointsList"}, {"result", json::array()}, {"currentCyclePoints", nullptr}, {"bestCycle", nullptr}}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.map, c.expected);
    }
}

// Feeds hand-made maps straight to the selection sets, skipping the response reader. The maps have
// no type name and lack most fields, and construction still works; the getters deal with each
// value as it is asked for.
TEST(GrowthPlanSelectionSets, GettersReadOptionalValuesAsAbsentWhenNullMissingOrMistyped) {
    UG g(json{{"nextRank", 5}, {"isZkLastLevel", nullptr}, {"requirements", {nullptr, {{"currentValue", 2.5}}}}});
    EXPECT_FALSE(g.nextRank()) << "an integer is no string";
    EXPECT_FALSE(g.isZkLastLevel());
    const auto requirements = g.requirements();
    ASSERT_EQ(requirements.size(), 2u);
    EXPECT_FALSE(requirements[0]);
    // Index 1 is used because index 0 holds the null: entries keep their positions, so elements
    // have to be tested before they are read.
    EXPECT_EQ(requirements[1]->currentValue(), 2.5);
    EXPECT_FALSE(requirements[1]->averagePointsToLevelUp()) << "missing";

    // One element of the wrong type makes the whole list absent: "a" is fine, but the 3 next to it
    // means no list is returned at all. A null element is different, as the cycles below show.
    GB b(json{{"beneficios", {"a", 3}}, {"niveis", json::array()}});
    EXPECT_FALSE(b.beneficios()) << "a list with an element of another kind";
    // niveis() returns an optional list, so presence has to be confirmed before looking inside.
    // Empty and absent are distinct results.
    ASSERT_TRUE(b.niveis());
    EXPECT_TRUE(b.niveis()->empty()) << "an empty list stays a present one";

    UG::Period p(json{{"cycles", {1, nullptr, 3}}});
    // The null stays in the middle as std::nullopt, so the list still has three entries and 3
    // remains at index 2.
    EXPECT_EQ(p.cycles(), (std::vector<std::optional<std::int64_t>>{1, std::nullopt, 3}));
}

// Clearing a value through a setter writes null under the existing key and does not erase the key.
TEST(GrowthPlanSelectionSets, SettersReplaceValuesAndKeepKeys) {
    UG g("g", 1, "ORO", "DIAMANTE", true, UG::Period(), {});
    g.setNextRank(std::nullopt);
    // Must come before the indexed access below: operator[] on a non-const JSON object inserts a
    // null for a missing key, which would make the null check pass even if the setter had erased
    // it.
    ASSERT_TRUE(g.resultMap.contains("nextRank"));
    EXPECT_TRUE(g.resultMap["nextRank"].is_null());
    EXPECT_FALSE(g.nextRank());
    g.setTypeName("Other");
    EXPECT_EQ(g.typeName(), "Other");
    // The list setter stores each element's map as it stands. This requirement was made from a map
    // holding only goalValue, so no type name and no nulls for other fields are added.
    g.setRequirements({std::nullopt, UG::Requirement(json{{"goalValue", 4.0}})});
    EXPECT_EQ(g.resultMap["requirements"], (json{nullptr, {{"goalValue", 4.0}}}));

    GB b(std::nullopt, std::nullopt);
    // A present list with one absent entry becomes [null], whereas setting std::nullopt below
    // turns the list itself into null.
    b.setNiveis(std::vector<std::optional<GB::Nivei>>{std::nullopt});
    EXPECT_EQ(b.resultMap["niveis"], json::array({nullptr}));
    b.setNiveis(std::nullopt);
    EXPECT_TRUE(b.resultMap["niveis"].is_null());
}

// Serves `data` as the gateway's answer, fetches `query` with the GraphQL client and hands back
// the data it read, first from the answer, then from the client's store.
template <class Query>
std::pair<std::optional<typename Query::Data>, std::optional<typename Query::Data>> roundTrip(const Query& query,
                                                                                              const json& data) {
    sdk::test::LocalServer server;
    // Wraps the map in the "data" envelope of a GraphQL answer. The reply is fixed, so the query's
    // variables do not influence what comes back.
    server.route("POST", "/graphql", sdk::test::CannedResponse::json(json{{"data", data}}.dump()));
    sdk::graphql::GraphQLClient client(server.url("/graphql"));
    // Both halves start empty and stay so if a fetch fails, which the callers catch by asserting
    // on each before reading it.
    std::pair<std::optional<typename Query::Data>, std::optional<typename Query::Data>> out;
    // The order matters. The first policy goes to the server and fills the client's store; the
    // second may only read that store and would find nothing if it ran first. Both passes share
    // one client for the same reason.
    for (auto policy : {sdk::graphql::CachePolicy::fetchIgnoringCacheData, sdk::graphql::CachePolicy::returnCacheDataDontFetch}) {
        bool done = false;
        auto& slot = policy == sdk::graphql::CachePolicy::fetchIgnoringCacheData ? out.first : out.second;
        // The callback writes to done and slot by reference, and both belong to the current loop
        // pass, so the pass has to wait for the result before it ends.
        client.fetch(query, policy, sdk::DispatchQueue::main(),
                     [&](sdk::Result<sdk::graphql::GraphQLResult<typename Query::Data>, sdk::Error> result) {
                         if (result.isSuccess()) slot = result.value().data;
                         else ADD_FAILURE() << result.error().localizedDescription;
                         done = true;
                     });
        // Results are delivered on the main queue, which the test itself has to run; waiting
        // without running it would never see done change.
        EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return done; }, 30.0));
    }
    // One request for two reads shows that the second policy did not reach the server.
    EXPECT_EQ(server.requestCount(), 1u) << "the second read comes from the store";
    return out;
}

// Sets values on selection sets, sends the resulting map through the client as an answer, and
// reads it twice. The setters must therefore produce JSON that the response reader accepts and
// that the store can rebuild.
TEST(GrowthPlanSelectionSets, ValuesSetOnSelectionSetsReadBackThroughTheClient) {
    // A named local, so that the override lasts over both round trips of this test.
    sdk::ScopedReachabilityOverride online{true};
    using R = CPL::Result;
    // Starts with throwaway values that the setters below replace. Zodod(5, 6) is the exception:
    // it is never set again, and reading 5 back shows that the neighbouring setters left it alone.
    R result(1, LEVEL::named(LEVEL::Case::bronze), R::Vivozi(std::nullopt, 0), R::Zodod(5, 6), R::Cycle(0, 0, 0), 0);
    result.setTotal(120);
    result.setAchievedLevel(LEVEL::named(LEVEL::Case::prata));
    result.setVivozi(R::Vivozi(10, 20));
    result.setCycle(R::Cycle(202304, 2023, 4));
    result.setBonus(7);
    CPL list({}, std::nullopt, std::nullopt);
    list.setResult({result, std::nullopt});
    list.setBestCycle(CPL::BestCycle(202301, 2023, 1));
    // Begins as the error member on purpose. Setting the list member has to replace the type name
    // and drop "message" too, otherwise the answer would be read as an error.
    PH history = PH::makeErrorResponse("replaced");
    history.setAsCyclePointsList(list);
    PointsHistoryQuery::Data data(PH::makeErrorResponse("x"));
    data.setPointsHistory(history);

    auto [answered, stored] = roundTrip(PointsHistoryQuery(202304, true), data.resultMap);
    // The same checks run on the fetched and the stored data; pointers are used so that the loop
    // goes over the two results themselves.
    for (const auto* read : {&answered, &stored}) {
        ASSERT_TRUE(*read);
        auto member = (*read)->pointsHistory().asCyclePointsList();
        ASSERT_TRUE(member);
        EXPECT_FALSE((*read)->pointsHistory().asErrorResponse());
        // The error text from the start of the test must not survive the change of member.
        EXPECT_FALSE(member->resultMap.contains("message"));
        auto results = member->result();
        ASSERT_EQ(results.size(), 2u);
        ASSERT_TRUE(results[0]);
        // The null entry survives both the answer and the store, so the list still has two places.
        EXPECT_FALSE(results[1]);
        EXPECT_EQ(results[0]->total(), 120);
        EXPECT_EQ(results[0]->achievedLevel(), LEVEL::named(LEVEL::Case::prata));
        EXPECT_EQ(results[0]->vivozi().online(), 10);
        EXPECT_EQ(results[0]->zodod().online(), 5);
        EXPECT_EQ(results[0]->cycle().number(), 4);
        EXPECT_EQ(results[0]->bonus(), 7);
        EXPECT_FALSE(member->currentCyclePoints());
        ASSERT_TRUE(member->bestCycle());
        EXPECT_EQ(member->bestCycle()->code(), 202301);
    }

    GetUserGrowthQuery::Data growth(UG("g", 1, "ORO", std::nullopt, std::nullopt, UG::Period(), {}));
    // Edits are made on a separate local object and take effect in growth only when setUserGrowth
    // puts it back.
    auto g = growth.userGrowth();
    g.setNextRank("DIAMANTE");
    g.setIsZkLastLevel(true);
    g.setPeriod(UG::Period({std::nullopt, 202302}, "202302", "a", "b", "c", "P", "202305", "d"));
    // By position: 8 is currentLevelMaintanceValue and the final 9 is averagePointsToLevelUp. The
    // two values just before the 9, maintenanceValue and averagePointsToKeepLevel, are absent.
    g.setRequirements({UG::Requirement(1, std::nullopt, std::nullopt, 8, std::nullopt, 0.5, 2, 0.75, std::nullopt, std::nullopt, 9)});
    growth.setUserGrowth(g);
    auto [fetched, cached] = roundTrip(GetUserGrowthQuery("CL", 202302, 1, "resellers"), growth.resultMap);
    for (const auto* read : {&fetched, &cached}) {
        ASSERT_TRUE(*read);
        const auto u = (*read)->userGrowth();
        EXPECT_EQ(u.nextRank(), "DIAMANTE");
        EXPECT_EQ(u.isZkLastLevel(), true);
        EXPECT_EQ(u.period().cycles(), (std::vector<std::optional<std::int64_t>>{std::nullopt, 202302}));
        ASSERT_EQ(u.requirements().size(), 1u);
        EXPECT_EQ(u.requirements()[0]->currentLevelMaintanceValue(), 8);
        EXPECT_EQ(u.requirements()[0]->averagePointsToLevelUp(), 9);
        EXPECT_FALSE(u.requirements()[0]->maintenanceValue());
    }
}

// ---- union members ------------------------------------------------------------------------------

TEST(GrowthPlanSelectionSets, FactoriesWriteTheMembersTypeNameAndViewsFollowIt) {
    using V = LPD::AsLevelPointsDetails;
    auto points = LPD::makeLevelPointsDetails(V::Vivozi(1, 2), V::Zodod(std::nullopt, 4));
    EXPECT_EQ(points.typeName(), "LevelPointsDetails");
    ASSERT_TRUE(points.asLevelPointsDetails());
    EXPECT_FALSE(points.asErrorResponse());
    // The view keeps the complete map, type name included, so nothing is lost by going through it.
    EXPECT_EQ(points.asLevelPointsDetails()->resultMap, points.resultMap) << "a view over the whole map";
    EXPECT_FALSE(points.asLevelPointsDetails()->zodod().online());
    EXPECT_EQ(points.asLevelPointsDetails()->zodod().offline(), 4);

    auto error = LPD::makeErrorResponse("sem dados");
    EXPECT_EQ(error.resultMap, (json{{"__typename", "ErrorResponse"}, {"message", "sem dados"}}));
    EXPECT_FALSE(error.asLevelPointsDetails());
    EXPECT_EQ(error.asErrorResponse()->message(), "sem dados");

    auto list = PH::makeCyclePointsList({}, std::nullopt, CPL::BestCycle(1, 2, 3));
    EXPECT_EQ(list.typeName(), "CyclePointsList");
    ASSERT_TRUE(list.asCyclePointsList());
    EXPECT_EQ(list.asCyclePointsList()->bestCycle()->number(), 3);
    EXPECT_FALSE(list.asErrorResponse());
    EXPECT_EQ(PH::makeErrorResponse("m").asErrorResponse()->message(), "m");

    // Matching is exact and case-sensitive: "errorresponse" is not ErrorResponse. The "message"
    // key does not help either, since views follow the type name and not the fields that happen to
    // be there.
    for (const char* other : {"Other", "errorresponse", ""}) {
        SCOPED_TRACE(other);
        LPD u(json{{"__typename", other}, {"message", "m"}});
        EXPECT_FALSE(u.asLevelPointsDetails());
        EXPECT_FALSE(u.asErrorResponse());
        PH h(json{{"__typename", other}});
        EXPECT_FALSE(h.asCyclePointsList());
        EXPECT_FALSE(h.asErrorResponse());
    }

    // Taken as a separate value before the setter runs, so there is something unchanged to compare
    // with.
    const json before = points.resultMap;
    // Unlike the field setters, which write null, a member setter given std::nullopt leaves the
    // current member in place.
    points.setAsErrorResponse(std::nullopt);
    EXPECT_EQ(points.resultMap, before) << "setting nothing changes nothing";
    points.setAsErrorResponse(LPD::AsErrorResponse("boom"));
    // Setting a member replaces the entire map: the vivozi and zodod entries of the former member
    // are gone, not merged with the new message.
    EXPECT_EQ(points.resultMap, (json{{"__typename", "ErrorResponse"}, {"message", "boom"}}));
    EXPECT_FALSE(points.asLevelPointsDetails());
}

// Runs the response reader directly. The type name in the answer selects the list to read, and
// fields outside that list are left out of the result.
TEST(GrowthPlanSelectionSets, AnAnswersTypeNamePicksTheMembersFields) {
    struct Case { std::string_view name; json answer; json read; };
    const json brand = {{"__typename", "BrandPoints"}, {"online", nullptr}, {"offline", 2}};
    // Each answer carries a field belonging to the other member or to none. For "Maintenance" the
    // default list applies, so even its message is dropped and only the type name remains.
    const Case kCases[] = {
        {"points member",
         {{"__typename", "LevelPointsDetails"}, {"vivozi", brand}, {"zodod", brand}, {"message", "dropped"}},
         {{"__typename", "LevelPointsDetails"}, {"vivozi", brand}, {"zodod", brand}}},
        {"error member", {{"__typename", "ErrorResponse"}, {"message", "m"}, {"vivozi", brand}},
         {{"__typename", "ErrorResponse"}, {"message", "m"}}},
        {"a type name without an entry", {{"__typename", "Maintenance"}, {"message", "m"}},
         {{"__typename", "Maintenance"}}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        auto read = sdk::graphql::readResult(GetLevelPointsDetailsQuery::Data::selections(), json{{"levelPointsDetails", c.answer}});
        // value() is read on the next line, so the test has to stop here if the read failed. The
        // error text is evaluated only in that case.
        ASSERT_TRUE(read.isSuccess()) << read.error().localizedDescription;
        EXPECT_EQ(read.value()["levelPointsDetails"], c.read);
    }
    // Answers that must be refused outright: a missing type name, or a member lacking a field it
    // has to have. An unknown type name, by contrast, is accepted above.
    struct Failing { std::string_view name; json answer; };
    const Failing kFailing[] = {
        {"no type name", {{"message", "m"}}},
        {"an error member without its message", {{"__typename", "ErrorResponse"}}},
        {"a list member without its list", {{"__typename", "CyclePointsList"}}},
    };
    for (const auto& c : kFailing) {
        SCOPED_TRACE(c.name);
        auto read = sdk::graphql::readResult(PointsHistoryQuery::Data::selections(), json{{"pointsHistory", c.answer}});
        EXPECT_TRUE(read.isFailure());
    }
}

// ---- LEVEL --------------------------------------------------------------------------------------

TEST(GrowthPlanLevel, RawValuesUnknownTextsAndTheOrderOfAllCases) {
    using C = LEVEL::Case;
    struct Case { std::string raw; C expected; };
    // Matching is case-sensitive: "OURO" is ouro, but "Ouro" and "prata" become unknown, as does
    // the empty text.
    const Case kCases[] = {
        {"SEMENTE", C::semente}, {"PRATA", C::prata}, {"BRONZE", C::bronze},   {"OURO", C::ouro},
        {"DIAMANTE", C::diamante}, {"NONE", C::none}, {"prata", C::unknown}, {"", C::unknown}, {"Ouro", C::unknown},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.raw);
        const auto level = LEVEL::fromRawValue(c.raw);
        EXPECT_EQ(level.kind(), c.expected);
        // Holds for unknown texts as well: the original spelling is kept, so a value the
        // enumeration does not name can be written out again unchanged.
        EXPECT_EQ(level.rawValue(), c.raw);
    }
    // Equality looks at more than the text. A level made explicitly as unknown differs from the
    // named one even though both read "OURO"; fromRawValue would have given the named one.
    EXPECT_NE(LEVEL::unknown("OURO"), LEVEL::named(C::ouro));
    EXPECT_EQ(LEVEL::unknown("x"), LEVEL::fromRawValue("x"));

    std::vector<C> order;
    // The list has the six named cases and leaves out unknown. Its order is fixed, with prata
    // ahead of bronze.
    for (const auto& l : LEVEL::allCases()) order.push_back(l.kind());
    EXPECT_EQ(order, (std::vector<C>{C::semente, C::prata, C::bronze, C::ouro, C::diamante, C::none}));

    std::unordered_set<LEVEL> set{LEVEL::named(C::ouro), LEVEL::fromRawValue("OURO"), LEVEL::unknown("OURO")};
    // The named ouro and the one parsed from "OURO" are equal and collapse into one entry; the
    // explicit unknown stays separate, which gives two.
    EXPECT_EQ(set.size(), 2u);
    // A level's hash is that of its raw text.
    EXPECT_EQ(std::hash<LEVEL>{}(LEVEL::named(C::prata)), std::hash<std::string>{}("PRATA"));
}

TEST(GrowthPlanLevel, JSONValuesAndArguments) {
    EXPECT_EQ(LEVEL::named(LEVEL::Case::diamante).jsonValue(), json("DIAMANTE"));
    EXPECT_EQ(LEVEL::unknown("ZAFIRO").jsonValue(), json("ZAFIRO"));
    EXPECT_EQ(LEVEL::fromJSONValue(json("DIAMANTE")), LEVEL::named(LEVEL::Case::diamante));
    // A string that names no case still converts, to an unknown level holding that text. Only a
    // value that is no string, such as the 3 below, gives nothing.
    EXPECT_EQ(LEVEL::fromJSONValue(json("zafiro")), LEVEL::unknown("zafiro"));
    EXPECT_FALSE(LEVEL::fromJSONValue(json(3)));
    // A LEVEL converts to JSON implicitly, so it can be placed directly in a map of variables.
    EXPECT_EQ((json{{"level", LEVEL::named(LEVEL::Case::none)}}), (json{{"level", "NONE"}})) << "as a variable";
    for (const auto& level : LEVEL::allCases()) {
        EXPECT_EQ(LEVEL::fromJSONValue(level.jsonValue()), level);
    }

    using R = CPL::Result;
    // Builds a complete cycle-points answer in which only the level varies, so that a failed read
    // can be put down to the level.
    auto answer = [](json level) {
        const json brand = {{"__typename", "BrandPoints"}, {"online", 1}, {"offline", 2}};
        const json cycle = {{"__typename", "Cycle"}, {"code", 1}, {"year", 2}, {"number", 3}};
        return json{{"__typename", "CyclePoints"}, {"total", 1}, {"achievedLevel", level}, {"vivozi", brand},
                    {"zodod", brand}, {"cycle", cycle}, {"bonus", 0}};
    };
    auto read = sdk::graphql::readResult(R::selections(), answer("OURO"));
    ASSERT_TRUE(read.isSuccess());
    // The getter turns the text in the map into a LEVEL; the map itself was produced by the
    // reader.
    EXPECT_EQ(R(read.value()).achievedLevel(), LEVEL::named(LEVEL::Case::ouro));
    // The reader is stricter than the getters: a mistyped optional value in a hand-made map reads
    // as absent, whereas here the number 4 makes the whole read fail.
    EXPECT_TRUE(sdk::graphql::readResult(R::selections(), answer(4)).isFailure()) << "a level that is no string fails the answer";
}

// ---- operations -------------------------------------------------------------------------------

TEST(GrowthPlanOperationsVariables, EveryVariableIsInTheMapAndFollowsItsSetter) {
    GetBenefitsQuery benefits("");
    // An empty text is sent as it is; it is neither dropped nor turned into null.
    EXPECT_EQ(*benefits.variables(), (json{{"country", ""}}));
    benefits.setCountry("AR");
    EXPECT_EQ(benefits.country(), "AR");

    GetCurrentRankQuery rank("", 0, 0, "");
    // Zeros are kept in the same way, so all four variables are present whatever their values.
    EXPECT_EQ(*rank.variables(), (json{{"country", ""}, {"cycle", 0}, {"userId", 0}, {"growthId", ""}}));
    rank.setCountry("CL");
    rank.setCycle(202302);
    rank.setUserId(9);
    rank.setGrowthId("resellers");
    EXPECT_EQ(*rank.variables(), (json{{"country", "CL"}, {"cycle", 202302}, {"userId", 9}, {"growthId", "resellers"}}));

    GetLevelPointsDetailsQuery points(1, 2);
    points.setUserId(3);
    // Setting one variable leaves the other as constructed: cycle is still 1 while userId goes
    // from 2 to 3.
    EXPECT_EQ(*points.variables(), (json{{"cycle", 1}, {"userId", 3}}));

    PointsHistoryQuery history(5, false);
    EXPECT_EQ(*history.variables(), (json{{"cycle", 5}, {"includeEmptyCycles", false}}));
    history.setIncludeEmptyCycles(true);
    history.setCycle(6);
    EXPECT_EQ(*history.variables(), (json{{"cycle", 6}, {"includeEmptyCycles", true}}));

    GetUserGrowthQuery growth("MX", 1, 2, "resellers");
    // Going back to an empty text must overwrite "resellers" and not remove the key.
    growth.setGrowthId("");
    EXPECT_EQ(*growth.variables(), (json{{"country", "MX"}, {"cycle", 1}, {"userId", 2}, {"growthId", ""}}));
    // The query hands out the root selections of its own Data, the same list the reader tests
    // above pass in directly.
    EXPECT_EQ(growth.rootSelections(), GetUserGrowthQuery::Data::selections());
    EXPECT_EQ(history.operationName(), "PointsHistory");
    EXPECT_EQ(benefits.operationDefinition(), GetBenefitsQuery::operationDefinitionText);
}

}  // namespace
}  // namespace ZKDevelopment::growth_plan_operations_test
