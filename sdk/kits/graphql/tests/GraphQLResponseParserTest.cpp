// GraphQLResponseParserTest.cpp — reading response data with field-selection lists.
#include <gtest/gtest.h>

#include <sdk/graphql/GraphQLClientError.h>
#include <sdk/graphql/GraphQLResponseParser.h>

namespace graphql_response_parser_test {

using namespace sdk::graphql;
using nlohmann::json;

namespace {

// Checks how JSON response data is read against a tree of selected fields. Three selection lists
// nest from the root through orders to items, and one sample order satisfies them; the tests then
// alter that sample or leave parts out. The first tests go through readResult, which takes already
// parsed JSON, and the later ones through parseResponse, which takes the body text and also
// handles the errors list. Both return a result that is either a value or an error with a domain
// and code, so success or failure is asserted before either side is opened.
const SelectionSet& itemSelections() {
    static const SelectionSet s = {
        Field("__typename", OutputType::nonNull(OutputType::scalar(ScalarType::string))),
        Field("sku", OutputType::nonNull(OutputType::scalar(ScalarType::string))),
        Field("quantity", OutputType::scalar(ScalarType::int64)),
    };
    return s;
}

// Mixes the nullability cases the tests rely on: only `__typename` and `id` are non-null at this
// level, while `points` is a nullable list of nullable lists whose numbers may not be null. The
// item list is given as the address of its function, not as a set built here.
const SelectionSet& orderSelections() {
    static const SelectionSet s = {
        Field("__typename", OutputType::nonNull(OutputType::scalar(ScalarType::string))),
        Field("id", OutputType::nonNull(OutputType::scalar(ScalarType::string))),
        Field("total", OutputType::scalar(ScalarType::double_)),
        Field("paid", OutputType::scalar(ScalarType::boolean)),
        Field("status", OutputType::scalar(ScalarType::enumeration)),
        Field("items", OutputType::list(OutputType::object(&itemSelections))),
        Field("points", OutputType::list(OutputType::list(OutputType::nonNull(OutputType::scalar(ScalarType::double_))))),
    };
    return s;
}

// The non-null wrapper covers the `orders` list itself and not its elements, so a null list is a
// mismatch while a null order inside it is accepted.
const SelectionSet& rootSelections() {
    static const SelectionSet s = {
        Field("orders", OutputType::nonNull(OutputType::list(OutputType::object(&orderSelections))),
              {{"page", ArgumentValue::variable("page")}}),
    };
    return s;
}

// Returns an order that matches `orderSelections` in full, with one item and one inner list of
// points.
json order(json overrides = json::object()) {
    json o = {{"__typename", "Order"}, {"id", "A1"},     {"total", 12.5},
              {"paid", true},          {"status", "OPEN"}, {"items", json::array({{{"__typename", "Item"}, {"sku", "S"}, {"quantity", 2}}})},
              {"points", json::array({json::array({1, 2.5})})}};
    // The update is shallow: an override replaces the whole value under its key, so a case that
    // changes one item's quantity has to supply the complete `items` array. It can set a key to
    // null but not remove it, which is why the missing-key cases use `erase`.
    o.update(overrides);
    return o;
}

}  // namespace

TEST(GraphQLResponseParser, BuildsTheResultMapFromMatchingDataAndDropsUnselectedKeys) {
    // Extra keys sit at two levels, one beside `orders` and one inside an order, to show that
    // dropping applies to nested objects too.
    json data = {{"orders", json::array({order({{"extra", "dropped"}}), nullptr})}, {"unselected", 1}};
    auto result = readResult(rootSelections(), data);
    ASSERT_TRUE(result.isSuccess()) << result.error();
    const auto& map = result.value();
    EXPECT_FALSE(map.contains("unselected"));
    ASSERT_EQ(map["orders"].size(), 2u);
    const auto& first = map["orders"][0];
    EXPECT_FALSE(first.contains("extra"));
    EXPECT_EQ(first["id"], "A1");
    EXPECT_EQ(first["items"][0]["quantity"].get<std::int64_t>(), 2);
    // An integer read where a double is selected is stored as a double.
    EXPECT_TRUE(first["points"][0][0].is_number_float());
    // The null order keeps its place in the list instead of being skipped, so later indexes still
    // match the response.
    EXPECT_TRUE(map["orders"][1].is_null());
}

TEST(GraphQLResponseParser, MissingNullableFieldsArePresentAsNull) {
    // Holds just the two non-null fields, the least an order can carry and still be read.
    json o = {{"__typename", "Order"}, {"id", "A1"}};
    auto result = readResult(rootSelections(), json{{"orders", json::array({o})}});
    ASSERT_TRUE(result.isSuccess()) << result.error();
    const auto& first = result.value()["orders"][0];
    for (const char* key : {"total", "paid", "status", "items", "points"}) {
        SCOPED_TRACE(key);
        // Asserted before the lookup because indexing a const nlohmann object with a missing key
        // is undefined. An absent list has to come back as null too, not as an empty list.
        ASSERT_TRUE(first.contains(key));
        EXPECT_TRUE(first[key].is_null());
    }
}

// One bad value anywhere fails the entire read, with no partial result. The expected path joins
// field names and zero-based list indexes with dots: a null second number in the first inner list
// of the first order is `orders.0.points.0.1`.
TEST(GraphQLResponseParser, FailsAsAWholeAndNamesThePath) {
    struct Case {
        const char* name;
        json data;
        const char* path;
    };
    json missingId = order();
    missingId.erase("id");
    json badItem = order();
    badItem["items"][0].erase("sku");
    // Covers absent and null values for non-null types, then values of the wrong kind. No
    // conversion is accepted here: 1 is not a boolean, "12" is not a double and 1.5 is not an
    // integer. The large quantity is 2^64 - 1, which fits an unsigned 64-bit integer but exceeds
    // the int64 maximum of 9223372036854775807. In the missing-id case a valid order comes first,
    // so the index in the path must be 1.
    const Case cases[] = {
        {"root non-null missing", json::object(), "orders"},
        {"root non-null null", json{{"orders", nullptr}}, "orders"},
        {"non-null field missing", json{{"orders", json::array({order(), missingId})}}, "orders.1.id"},
        {"non-null field null", json{{"orders", json::array({order({{"id", nullptr}})})}}, "orders.0.id"},
        {"nested non-null missing", json{{"orders", json::array({badItem})}}, "orders.0.items.0.sku"},
        {"non-null list element null", json{{"orders", json::array({order({{"points", json::array({json::array({1, nullptr})})}})})}},
         "orders.0.points.0.1"},
        {"string given a number", json{{"orders", json::array({order({{"id", 7}})})}}, "orders.0.id"},
        {"int given a fraction", json{{"orders", json::array({order({{"items", json::array({{{"__typename", "Item"}, {"sku", "S"}, {"quantity", 1.5}}})}})})}},
         "orders.0.items.0.quantity"},
        {"int too large", json{{"orders", json::array({order({{"items", json::array({{{"__typename", "Item"}, {"sku", "S"}, {"quantity", 18446744073709551615ull}}})}})})}},
         "orders.0.items.0.quantity"},
        {"double given a string", json{{"orders", json::array({order({{"total", "12"}})})}}, "orders.0.total"},
        {"boolean given an integer", json{{"orders", json::array({order({{"paid", 1}})})}}, "orders.0.paid"},
        {"enumeration given a boolean", json{{"orders", json::array({order({{"status", false}})})}}, "orders.0.status"},
        {"object given a string", json{{"orders", json::array({"A1"})}}, "orders.0"},
        {"list given an object", json{{"orders", json::object()}}, "orders"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto result = readResult(rootSelections(), c.data);
        // A fatal assertion, since the lines below open the error; it ends the whole test, so the
        // cases after a failing one do not run. The trace tells which case it was.
        ASSERT_TRUE(result.isFailure());
        EXPECT_EQ(result.error().domain, responseErrorDomain);
        EXPECT_EQ(result.error().code, ResponseErrorCode::selectionMismatch);
        EXPECT_EQ(result.error().userInfo.at("path"), c.path);
        // The path must appear in the readable message as well as in `userInfo`.
        EXPECT_NE(result.error().localizedDescription.find(c.path), std::string::npos)
            << result.error().localizedDescription;
    }
}

// The root has no field name to report, so this checks the code alone.
TEST(GraphQLResponseParser, DataThatIsNotAnObjectFails) {
    auto result = readResult(rootSelections(), json::array());
    ASSERT_TRUE(result.isFailure());
    EXPECT_EQ(result.error().code, ResponseErrorCode::selectionMismatch);
}

TEST(GraphQLResponseParser, ParsesBodiesWithDataErrorsOrBoth) {
    // Null data accompanied by errors is a successful parse: the server's errors are part of the
    // value, not a failure of the result.
    auto withErrors = parseResponse(rootSelections(), R"({"data":null,"errors":[{"message":"Denied",
        "locations":[{"line":2,"column":3}],"path":["orders",0],"extensions":{"code":"FORBIDDEN"}}]})");
    ASSERT_TRUE(withErrors.isSuccess()) << withErrors.error();
    EXPECT_FALSE(withErrors.value().data.has_value());
    ASSERT_TRUE(withErrors.value().errors.has_value());
    const auto& error = withErrors.value().errors->at(0);
    EXPECT_EQ(error.message, "Denied");
    EXPECT_EQ(error.locations, (std::vector<GraphQLError::Location>{{2, 3}}));
    // The path stays JSON because it mixes field names with integer list indexes.
    EXPECT_EQ(error.path, json::parse(R"(["orders",0])"));
    EXPECT_EQ(error.extensions["code"], "FORBIDDEN");

    // An empty list satisfies the non-null `orders`, and a body with no `errors` key leaves the
    // optional unset rather than holding an empty list.
    auto withData = parseResponse(rootSelections(), R"({"data":{"orders":[]}})");
    ASSERT_TRUE(withData.isSuccess()) << withData.error();
    EXPECT_EQ(*withData.value().data, json::parse(R"({"orders":[]})"));
    EXPECT_FALSE(withData.value().errors.has_value());
}

TEST(GraphQLResponseParser, RejectsUnusableBodies) {
    struct Case {
        const char* name;
        const char* body;
        long code;
    };
    // The malformed JSON code also covers well-formed text whose root is not an object, such as
    // `[1,2]`. Null data counts as absent when no errors come with it. The last row parses as JSON
    // but lacks the order's non-null `id`, so the mismatch reaches the caller through
    // parseResponse with its own code.
    const Case cases[] = {
        {"not JSON", "<html>", ResponseErrorCode::malformedJSON},
        {"empty", "", ResponseErrorCode::malformedJSON},
        {"not an object", "[1,2]", ResponseErrorCode::malformedJSON},
        {"neither data nor errors", R"({"extensions":{}})", ResponseErrorCode::missingDataAndErrors},
        {"null data without errors", R"({"data":null})", ResponseErrorCode::missingDataAndErrors},
        {"errors not a list", R"({"errors":{"message":"x"}})", ResponseErrorCode::malformedErrors},
        {"error without message", R"({"errors":[{"path":["a"]}]})", ResponseErrorCode::malformedErrors},
        {"data mismatch", R"({"data":{"orders":[{"__typename":"Order"}]}})", ResponseErrorCode::selectionMismatch},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto result = parseResponse(rootSelections(), c.body);
        ASSERT_TRUE(result.isFailure());
        EXPECT_EQ(result.error().domain, responseErrorDomain);
        EXPECT_EQ(result.error().code, c.code);
    }
    // An error whose extensions nest 50,000 lists deep is unreadable JSON, not a crash.
    std::string deep = R"({"errors":[{"message":"x","extensions":)" + std::string(50000, '[') + std::string(50000, ']') + "}]}";
    // The brackets balance, so the text is valid in syntax and the rejection has to come from its
    // depth.
    auto result = parseResponse(rootSelections(), deep);
    ASSERT_TRUE(result.isFailure());
    EXPECT_EQ(result.error().code, ResponseErrorCode::malformedJSON);
}

}  // namespace graphql_response_parser_test
