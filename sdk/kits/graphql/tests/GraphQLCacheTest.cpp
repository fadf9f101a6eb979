// GraphQLCacheTest.cpp — normalising results into records and answering from them.
#include <gtest/gtest.h>

#include <sdk/graphql/GraphQLCache.h>
#include <sdk/graphql/GraphQLResponseParser.h>

namespace graphql_cache_test {

using namespace sdk::graphql;
using nlohmann::json;

namespace {

const SelectionSet& itemSelections() {
    static const SelectionSet s = {
        Field("__typename", OutputType::nonNull(OutputType::scalar(ScalarType::string))),
        Field("sku", OutputType::nonNull(OutputType::scalar(ScalarType::string))),
    };
    return s;
}

const SelectionSet& orderSelections() {
    static const SelectionSet s = {
        Field("__typename", OutputType::nonNull(OutputType::scalar(ScalarType::string))),
        Field("id", OutputType::nonNull(OutputType::scalar(ScalarType::string))),
        Field("items", OutputType::list(OutputType::object(&itemSelections))),
    };
    return s;
}

const SelectionSet& ordersRoot() {
    static const SelectionSet s = {
        Field("orders", OutputType::list(OutputType::object(&orderSelections)),
              {{"pageSize", ArgumentValue::variable("pageSize")}, {"page", ArgumentValue::variable("page")}}),
    };
    return s;
}

// The same root field with one more selected field on each order.
const SelectionSet& orderWithTotalSelections() {
    static const SelectionSet s = [] {
        SelectionSet copy = orderSelections();
        copy.emplace_back("total", OutputType::nonNull(OutputType::scalar(ScalarType::double_)));
        return copy;
    }();
    return s;
}
const SelectionSet& ordersWithTotalRoot() {
    static const SelectionSet s = {
        Field("orders", OutputType::list(OutputType::object(&orderWithTotalSelections)),
              {{"pageSize", ArgumentValue::variable("pageSize")}, {"page", ArgumentValue::variable("page")}}),
    };
    return s;
}

const json kData = json::parse(R"({"orders":[
  {"__typename":"Order","id":"A","items":[{"__typename":"Item","sku":"S1"}]},
  {"__typename":"Order","id":"B","items":null}]})");

const InputMap kPage1 = json{{"page", 1}, {"pageSize", 20}};

}  // namespace

TEST(GraphQLCache, FieldKeysCarryArgumentsSortedWithTheirValues) {
    Field field("orders", OutputType::scalar(ScalarType::string),
                {{"state", ArgumentValue::variable("state")},
                 {"id", ArgumentValue::variable("orderId")},
                 {"platform", ArgumentValue::literal("IOS")}});
    EXPECT_EQ(cacheKeyForField(field, json{{"orderId", "42"}, {"state", json::array({1, 2})}}),
              R"(orders(id:"42",platform:IOS,state:[1,2]))");
    // An absent variable and an explicit null both read as null.
    EXPECT_EQ(cacheKeyForField(field, json{{"state", nullptr}}), R"(orders(id:null,platform:IOS,state:null))");
    EXPECT_EQ(cacheKeyForField(Field("cycles", OutputType::scalar(ScalarType::string)), std::nullopt), "cycles");
}

TEST(GraphQLCache, NormalisesObjectsIntoRecordsKeyedByTheirPaths) {
    auto records = normalize(kData, ordersRoot(), kPage1, CacheKey(queryRootCacheKey));
    const std::string list = "QUERY_ROOT.orders(page:1,pageSize:20)";
    ASSERT_TRUE(records.count("QUERY_ROOT"));
    EXPECT_EQ(records["QUERY_ROOT"].fields["orders(page:1,pageSize:20)"],
              json::array({makeReference(list + ".0"), makeReference(list + ".1")}));
    EXPECT_EQ(records[list + ".0"].fields["id"], "A");
    EXPECT_EQ(records[list + ".0"].fields["items"], json::array({makeReference(list + ".0.items.0")}));
    EXPECT_EQ(records[list + ".0.items.0"].fields["sku"], "S1");
    EXPECT_TRUE(records[list + ".1"].fields["items"].is_null());
    EXPECT_EQ(records.size(), 4u);
}

TEST(GraphQLCache, AnswersOnlyWhenEverySelectedFieldIsPresent) {
    GraphQLStore store;
    EXPECT_FALSE(store.load(ordersRoot(), kPage1, CacheKey(queryRootCacheKey)).has_value());
    store.publish(kData, ordersRoot(), kPage1, CacheKey(queryRootCacheKey));

    auto hit = store.load(ordersRoot(), kPage1, CacheKey(queryRootCacheKey));
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(*hit, kData);
    // Other variable values are other fields.
    EXPECT_FALSE(store.load(ordersRoot(), json{{"page", 2}, {"pageSize", 20}}, CacheKey(queryRootCacheKey)));
    // A selection that asks for one more field cannot be answered.
    EXPECT_FALSE(store.load(ordersWithTotalRoot(), kPage1, CacheKey(queryRootCacheKey)));
    // Another root does not answer.
    EXPECT_FALSE(store.load(ordersRoot(), kPage1, CacheKey(mutationRootCacheKey)));
}

TEST(GraphQLCache, MergesFieldByFieldSoRicherAnswersServeNarrowerQueries) {
    GraphQLStore store;
    store.publish(kData, ordersRoot(), kPage1, CacheKey(queryRootCacheKey));
    json richer = json::parse(R"({"orders":[{"__typename":"Order","id":"A2","items":[],"total":3}]})");
    store.publish(richer, ordersWithTotalRoot(), kPage1, CacheKey(queryRootCacheKey));

    auto wide = store.load(ordersWithTotalRoot(), kPage1, CacheKey(queryRootCacheKey));
    ASSERT_TRUE(wide.has_value());
    EXPECT_EQ((*wide)["orders"][0]["total"], 3.0);
    auto narrow = store.load(ordersRoot(), kPage1, CacheKey(queryRootCacheKey));
    ASSERT_TRUE(narrow.has_value());
    EXPECT_EQ((*narrow)["orders"].size(), 1u);
    EXPECT_EQ((*narrow)["orders"][0]["id"], "A2");
    // The second order's record is still stored, only no longer referenced.
    EXPECT_TRUE(store.loadRecord("QUERY_ROOT.orders(page:1,pageSize:20).1").has_value());
}

TEST(GraphQLCache, StoredValuesThatDoNotMatchTheSelectionsAreAMiss) {
    GraphQLStore store;
    // Written by a selection where "id" was nullable and came back null.
    const SelectionSet nullableId = {Field("order", OutputType::object(+[]() -> const SelectionSet& {
        static const SelectionSet s = {Field("id", OutputType::scalar(ScalarType::string))};
        return s;
    }))};
    const SelectionSet requiredId = {Field("order", OutputType::object(+[]() -> const SelectionSet& {
        static const SelectionSet s = {Field("id", OutputType::nonNull(OutputType::scalar(ScalarType::string)))};
        return s;
    }))};
    const SelectionSet integerId = {Field("order", OutputType::object(+[]() -> const SelectionSet& {
        static const SelectionSet s = {Field("id", OutputType::scalar(ScalarType::int64))};
        return s;
    }))};
    store.publish(json{{"order", {{"id", nullptr}}}}, nullableId, std::nullopt, CacheKey(queryRootCacheKey));
    EXPECT_TRUE(store.load(nullableId, std::nullopt, CacheKey(queryRootCacheKey)).has_value());
    EXPECT_FALSE(store.load(requiredId, std::nullopt, CacheKey(queryRootCacheKey)).has_value());
    store.publish(json{{"order", {{"id", "X"}}}}, nullableId, std::nullopt, CacheKey(queryRootCacheKey));
    EXPECT_FALSE(store.load(integerId, std::nullopt, CacheKey(queryRootCacheKey)).has_value());

    store.clear();
    EXPECT_EQ(store.recordCount(), 0u);
    EXPECT_FALSE(store.load(nullableId, std::nullopt, CacheKey(queryRootCacheKey)).has_value());
}

}  // namespace graphql_cache_test

namespace graphql_cache_test {
namespace {

// A union answer: the members' fields are picked by "__typename", built anew on each read.
SelectionSet stringField(const char* name) {
    return {Field(name, OutputType::nonNull(OutputType::scalar(ScalarType::string)))};
}
SelectionSet unionSelections() {
    SelectionSet typeName = stringField("__typename");
    SelectionSet error = typeName;
    error.push_back(stringField("message").front());
    SelectionSet found = typeName;
    found.push_back(stringField("sku").front());
    return {Field::cases({{"Found", found}, {"Error", error}}, typeName)};
}
SelectionSet unionRoot() { return {Field("lookup", OutputType::nonNull(OutputType::object(&unionSelections)))}; }

TEST(GraphQLTypeCases, AnswersAndTheStoreReadTheMemberTheTypeNameNames) {
    struct Case { std::string_view name; json answer; json read; };
    const Case kCases[] = {
        {"first member", {{"__typename", "Found"}, {"sku", "S1"}, {"message", "x"}}, {{"__typename", "Found"}, {"sku", "S1"}}},
        {"second member", {{"__typename", "Error"}, {"message", "m"}}, {{"__typename", "Error"}, {"message", "m"}}},
        {"any other type", {{"__typename", "Other"}, {"sku", "S1"}}, {{"__typename", "Other"}}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        auto read = readResult(unionRoot(), json{{"lookup", c.answer}});
        ASSERT_TRUE(read.isSuccess()) << read.error().localizedDescription;
        EXPECT_EQ(read.value(), (json{{"lookup", c.read}}));
        GraphQLStore store;
        store.publish(read.value(), unionRoot(), std::nullopt, std::string(queryRootCacheKey));
        EXPECT_EQ(store.load(unionRoot(), std::nullopt, std::string(queryRootCacheKey)), read.value());
    }
    EXPECT_TRUE(readResult(unionRoot(), json{{"lookup", {{"__typename", "Error"}}}}).isFailure()) << "member field missing";
    EXPECT_TRUE(readResult(unionRoot(), json{{"lookup", {{"sku", "S1"}}}}).isFailure()) << "no type name";
}

}  // namespace
}  // namespace graphql_cache_test
