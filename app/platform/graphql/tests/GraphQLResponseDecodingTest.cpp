// GraphQLResponseDecodingTest.cpp — answers read against the catalogue's field-selection lists:
// the local back end's sample answer of every operation, and partial and malformed answers.
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sdk/graphql/GraphQLResponseParser.h>

#include "platform/graphql/catalogue/AccessKeyCycleCalendarOperations.h"
#include "platform/graphql/catalogue/AppStartupOperation.h"
#include "platform/graphql/catalogue/EarningsGoalsContactOperations.h"
#include "platform/graphql/catalogue/GraphQLOperationCatalogue.h"
#include "platform/graphql/catalogue/GrowthOperations.h"
#include "platform/graphql/catalogue/LoginLogoutOperations.h"
#include "platform/graphql/catalogue/MenuNotificationOperations.h"
#include "platform/graphql/catalogue/OrderDetailOperations.h"
#include "platform/graphql/catalogue/OrderListOperations.h"
#include "platform/graphql/catalogue/ReportOperations.h"
#include "platform/graphql/catalogue/TeamOperations.h"
#include "platform/graphql/catalogue/UserOperations.h"
#include <sdk/testing/TreePaths.h>

#include "FixtureDays.h"

namespace Zadovov::graphql_response_decoding_test {
namespace {

using nlohmann::json;

// The samples are found through the source path of the tree, so adding or renaming a file in this
// directory is enough for the tests to see it.
std::filesystem::path fixtureDirectory() {
    return std::filesystem::path(sdk::test::sourcePath("tools/localbackend/fixtures/graphql"));
}

// A sample with its dates and cycles as the local back end serves them today.
json readFixture(const std::filesystem::path& path) {
    // A file that does not open raises nothing here: the stream inserts no characters, so the text
    // handed on is empty.
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    // The last argument turns exceptions off, so malformed text gives a discarded value instead of
    // throwing. Such a value is not an object, which is what the caller's first assertion looks
    // for. The days are filled in on the text before parsing, because a placeholder need not be
    // valid JSON by itself.
    return json::parse(LocalBackend::withFixtureDays(text.str(), std::time(nullptr)), nullptr, false);
}

// Checks the pairing in both directions: the first loop wants a sample for each catalogue entry,
// and the second wants an entry for each file. A new operation therefore needs a file named
// exactly after its operationName plus ".json", and a removed operation must take its file with
// it.
TEST(GraphQLResponseDecoding, TheLocalBackEndAnswersEveryOperationWithAMatchingSample) {
    const auto directory = fixtureDirectory();
    std::set<std::string> names;
    for (const auto& entry : graphQLOperationCatalogue()) {
        SCOPED_TRACE(std::string(entry.operationName));
        // Collected before the assertions of this round, for the sweep over the directory after
        // the loop.
        names.insert(std::string(entry.operationName) + ".json");
        const json answer = readFixture(directory / (std::string(entry.operationName) + ".json"));
        // An assertion that ends the test, since the lookups of "data" below need an object. One
        // missing sample therefore also skips the entries after it and the directory sweep.
        ASSERT_TRUE(answer.is_object()) << "missing or malformed fixture";
        ASSERT_TRUE(answer.contains("data"));
        // Only the value under "data" is read against the selections; the envelope around it is
        // not part of the field lists.
        const auto result = sdk::graphql::readResult(entry.selections(), answer.at("data"));
        // The error is asked for only when there is one, hence the second look at isSuccess()
        // inside the message.
        EXPECT_TRUE(result.isSuccess()) << (result.isSuccess() ? "" : result.error().localizedDescription);
    }
    // The iteration order of a directory is unspecified, which does not matter here because each
    // name is looked up in the set. The sweep does not descend, so a subdirectory would itself be
    // reported as a file of no operation.
    for (const auto& file : std::filesystem::directory_iterator(directory)) {
        EXPECT_TRUE(names.count(file.path().filename().string())) << "fixture of no operation: " << file.path();
    }
}

// One row of the table below: an answer, the operation whose selections it is read against, and
// the verdict expected.
struct AnswerCase {
    const char* name;
    const char* operationName;
    // The content of "data" alone, without the envelope that the sample files carry.
    json data;
    bool accepted;
    // Looks at the values of an accepted answer through the typed getters. Rows that expect a
    // refusal leave it empty, since there is no result map to look at.
    std::function<void(const sdk::graphql::ResultMap&)> check = {};
};

// Each row differs from a valid answer in one respect. The rule under test is that a nullable
// field may be missing or null and then reads as absent, while a non-null field that is missing,
// null or of the wrong kind refuses the whole answer, however deep it lies.
TEST(GraphQLResponseDecoding, AnswersMissingOrNullingANonNullFieldFailAsAWhole) {
    // Holds the type name and the eight non-null fields of an order. The four nullable ones, such
    // as deliveryDate, are left out on purpose, so the same value also serves as the smallest
    // order that is accepted.
    const json order = {{"__typename", "OrderList"}, {"id", "o1"},      {"orderNumber", "100"},
                        {"cycle", 202405},           {"orderingDate", "2024-05-20"},
                        {"totalPoints", 10},         {"totalValue", 99.5}, {"user", "u1"},
                        {"status", {{"__typename", "Status"}, {"id", 1}, {"name", "Facturado"}}}};
    // Takes the object by value, so the shared sample stays whole for the other rows.
    auto without = [](json object, const std::string& key) {
        object.erase(key);
        return object;
    };
    // Replaces the key or adds it, again on a copy. Passing nullptr keeps the key with a JSON
    // null, which is a different case from without(), where the key is gone.
    auto with = [](json object, const std::string& key, json value) {
        object[key] = std::move(value);
        return object;
    };
    // The null among the cycles is deliberate: the list itself is non-null but its elements are
    // nullable. The nullable nextRank and cyclesRequirements are missing, and requirements is an
    // empty array, which satisfies a non-null list.
    const json growth = {{"__typename", "UserGrowth"},
                         {"id", "resellers"},
                         {"userId", "1"},
                         {"currentRank", "gold"},
                         {"period", {{"__typename", "Period"}, {"name", "P1"}, {"cycles", {202401, nullptr}}}},
                         {"requirements", json::array()}};
    // The amounts here are valid; the rows swap the whole creditData object to test a null and
    // whole-number amounts.
    const json user = {{"__typename", "User"},
                       {"creditData", {{"__typename", "CreditData"}, {"minimumOrder", 1}, {"available", 2.5}, {"limit", 3.5}}}};

    // In these braces a list of pairs that each start with a text becomes a JSON object, and other
    // lists become arrays. So {order, nullptr} is an array of two slots, while {{"orders",
    // nullptr}} is an object with one key.
    const std::vector<AnswerCase> cases = {
        {"orders null reads as an absent list", "GetOrders", {{"orders", nullptr}}, true,
         [](const auto& map) { EXPECT_EQ(GetOrdersQuery::Data(map).orders(), std::nullopt); }},
        {"orders missing reads as an absent list", "GetOrders", json::object(), true,
         [](const auto& map) { EXPECT_EQ(GetOrdersQuery::Data(map).orders(), std::nullopt); }},
        {"an order with only its non-null fields", "GetOrders", {{"orders", {order, nullptr}}}, true,
         [](const auto& map) {
             // The answer held [order, null]. The null fills a nullable slot, so it is kept in
             // place and does not shorten the list.
             const auto orders = GetOrdersQuery::Data(map).orders();
             // Guards the indexing below. Inside a lambda an ASSERT leaves only the lambda, so the
             // loop over the rows goes on.
             ASSERT_TRUE(orders && orders->size() == 2);
             EXPECT_EQ((*orders)[0]->deliveryDate(), std::nullopt);
             EXPECT_EQ((*orders)[0]->status().name(), "Facturado");
             EXPECT_EQ((*orders)[1], std::nullopt);
         }},
        {"an order without its id", "GetOrders", {{"orders", {without(order, "id")}}}, false},
        {"an order whose status is null", "GetOrders", {{"orders", {with(order, "status", nullptr)}}}, false},
        {"an order whose status has no name", "GetOrders",
         {{"orders", {with(order, "status", {{"__typename", "Status"}, {"id", 1}})}}}, false},
        {"a text where an integer is expected", "GetOrders", {{"orders", {with(order, "cycle", "202405")}}}, false},
        {"an access key that is null", "AccessKey", {{"accessKey", nullptr}}, true,
         [](const auto& map) { EXPECT_EQ(AccessKeyMutation::Data(map).accessKey(), std::nullopt); }},
        {"an access key without its expiry", "AccessKey",
         {{"accessKey", {{"__typename", "AccessKey"}, {"accessKey", "k"}}}}, false},
        {"a growth answer that is null", "GetUserGrowth", {{"userGrowth", nullptr}}, false},
        {"a growth answer with empty requirements", "GetUserGrowth", {{"userGrowth", growth}}, true,
         [](const auto& map) {
             const auto userGrowth = GetUserGrowthQuery::Data(map).userGrowth();
             // Empty is not absent: this getter returns a plain list because the field is
             // non-null.
             EXPECT_TRUE(userGrowth.requirements().empty());
             EXPECT_EQ(userGrowth.nextRank(), std::nullopt);
             EXPECT_EQ(userGrowth.cyclesRequirements(), std::nullopt);
             // The null cycle keeps its position, so [202401, null] reads as two entries and the
             // second is empty.
             EXPECT_EQ(userGrowth.period().cycles(), (std::vector<std::optional<int64_t>>{202401, std::nullopt}));
         }},
        {"a growth answer without requirements", "GetUserGrowth", {{"userGrowth", with(growth, "requirements", nullptr)}},
         false},
        {"a report filter whose values hold a null", "GetReports",
         {{"reportById", {{"__typename", "Report"}, {"filterOptions", {{{"__typename", "Filter"}, {"id", "f"}, {"values", {"a", nullptr}}}}}}}},
         false},
        {"a read mark answer without its flag", "ReadNotifications", json::object(), false},
        {"a contact answer holding null", "EditContactInfo", {{"editContactInfo", nullptr}}, false},
        {"a cancel answer holding null reads as neither true nor false", "CancelOrder", {{"cancelOrder", nullptr}}, true,
         [](const auto& map) { EXPECT_EQ(CancelOrderMutation::Data(map).cancelOrder(), std::nullopt); }},
        {"credit data answered with a null user", "CreditData", {{"user", nullptr}}, true,
         [](const auto& map) { EXPECT_EQ(CreditDataQuery::Data(map).user(), std::nullopt); }},
        {"credit data whose amounts are null", "CreditData", {{"user", with(user, "creditData", nullptr)}}, false},
        {"credit data with integer amounts read as doubles", "CreditData",
         {{"user", with(user, "creditData", {{"__typename", "CreditData"}, {"minimumOrder", 1}, {"available", 2}, {"limit", 3}})}},
         true,
         [](const auto& map) {
             // The answer carries the integers 2 and 3. The getters of the result types do not
             // convert between number kinds, as the credit amounts in GraphQLResultTypesTest.cpp
             // show, so the change to 2.0 and 3.0 has to happen while the answer is read.
             const auto credit = CreditDataQuery::Data(map).user()->creditData();
             EXPECT_EQ(credit.available(), 2.0);
             EXPECT_EQ(credit.limit(), 3.0);
         }},
        {"a notification whose data is null", "GetNotifications",
         {{"notifications",
           {{"__typename", "NotificationList"},
            {"unreadNotificationsNum", "1"},
            {"notifications",
             {{{"__typename", "Notifications"}, {"body", "b"}, {"data", nullptr}, {"didUserRead", false}, {"timestamp", 1.5}}}}}}},
         true,
         [](const auto& map) {
             // The outer getter gives the list object and the inner one its entries, two fields of
             // the same name on different levels.
             const auto entries = GetNotificationsQuery::Data(map).notifications()->notifications();
             ASSERT_TRUE(entries && entries->size() == 1);
             // A nullable object may be null as a whole. Once it is present its own non-null
             // fields count again, which is why the next row, with a data object lacking its
             // value, is refused.
             EXPECT_EQ((*entries)[0]->data(), std::nullopt);
             EXPECT_FALSE((*entries)[0]->didUserRead());
         }},
        {"a notification whose data lacks its value", "GetNotifications",
         {{"notifications",
           {{"__typename", "NotificationList"},
            {"unreadNotificationsNum", "1"},
            {"notifications",
             {{{"__typename", "Notifications"}, {"body", "b"}, {"data", {{"__typename", "Data"}, {"type", "ORDER"}}},
               {"didUserRead", false}, {"timestamp", 1.5}}}}}}},
         false},
        {"a logout status the enumeration does not know", "LogoutCognito",
         {{"globalAuthLogout", {{"__typename", "GlobalAuthLogoutResponse"}, {"ssoToken", "s"}, {"status", "REVOKED"}}}}, true,
         [](const auto& map) {
             // An unknown status does not refuse the answer. Its text is kept in the unknown case,
             // so a status added by the server later still reads and can be told apart from the
             // known ones.
             EXPECT_EQ(LogoutCognitoMutation::Data(map).globalAuthLogout()->status(),
                       GlobalAuthLogoutStatusEnum::unknown("REVOKED"));
         }},
        {"a user whose origin the enumeration does not know", "GetUsers",
         {{"users", {{{"__typename", "UserList"}, {"id", "1"}, {"name", "Ana"}, {"origin", "OTHER"}}}}}, true,
         [](const auto& map) { EXPECT_EQ((*GetUsersQuery::Data(map).users())[0]->origin(), std::optional<std::string>("OTHER")); }},
        {"a start-up answer without its user", "AppStartup",
         {{"appStartup", {{"__typename", "appStartup"}, {"termsAndConditions", nullptr}}}}, true,
         [](const auto& map) {
             // The two nullable objects are absent in different ways, user by a missing key and
             // termsAndConditions by a null, and both read the same.
             const auto startup = AppStartupQuery::Data(map).appStartup();
             ASSERT_TRUE(startup.has_value());
             EXPECT_EQ(startup->user(), std::nullopt);
             EXPECT_EQ(startup->termsAndConditions(), std::nullopt);
         }},
        {"an order detail whose item has no product id", "GetOrder",
         {{"order",
           {{"__typename", "Order"}, {"id", "o1"}, {"orderNumber", "1"},
            {"user", {{"__typename", "OrderUser"}, {"id", "u1"}}}, {"cycle", 1}, {"orderingDate", "d"},
            {"paymentMethod", {{"__typename", "PaymentMethod"}}}, {"totalPoints", 1}, {"totalValue", 1.5},
            {"deliveryInformation", {{"__typename", "DeliveryInformation"}, {"shippingAddress", "a"}}},
            {"items", {{{"__typename", "OrderItem"}, {"product", {{"__typename", "ProductDetail"}}}, {"quantity", 1}}}},
            {"status", {{"__typename", "Status"}, {"id", 1}, {"name", "n"}}}}}},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A null entry means that the row names an operation the catalogue does not have, for
        // instance after a rename. The assertion stops before the pointer is used.
        const auto* entry = graphQLCatalogueEntry(c.operationName);
        ASSERT_NE(entry, nullptr);
        const auto result = sdk::graphql::readResult(entry->selections(), c.data);
        // Ends the test on a wrong verdict, because the next line takes value(), which exists only
        // for a success. After this line c.accepted and result.isSuccess() are known to agree.
        ASSERT_EQ(result.isSuccess(), c.accepted) << (result.isSuccess() ? "accepted" : result.error().localizedDescription);
        if (c.accepted && c.check) c.check(result.value());
    }
}

}  // namespace
}  // namespace Zadovov::graphql_response_decoding_test
