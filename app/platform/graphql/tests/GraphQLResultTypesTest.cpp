// GraphQLResultTypesTest.cpp — the result types over their result maps: naming, possible types,
// getters and setters, memberwise construction and the field-selection lists.
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/graphql/catalogue/AccessKeyCycleCalendarOperations.h"
#include "platform/graphql/catalogue/AppStartupOperation.h"
#include "platform/graphql/catalogue/CampaignOperations.h"
#include "platform/graphql/catalogue/GrowthOperations.h"
#include "platform/graphql/catalogue/IndicatorOperations.h"
#include "platform/graphql/catalogue/LoginLogoutOperations.h"
#include "platform/graphql/catalogue/MenuNotificationOperations.h"
#include "platform/graphql/catalogue/OrderListOperations.h"
#include "platform/graphql/catalogue/ReportOperations.h"
#include "platform/graphql/catalogue/UserOperations.h"
#include "platform/graphql/catalogue/VersionOperation.h"

namespace Zadovov::graphql_result_types_test {
namespace {

using nlohmann::json;
using sdk::graphql::ArgumentValue;
using sdk::graphql::Field;
using sdk::graphql::OutputType;
using sdk::graphql::ScalarType;

// The nested names that the naming rules give.
static_assert(std::is_class_v<GetOrdersQuery::Data::Order::Status>);
// These checks are made by the compiler: a nested type that is renamed or missing stops the build
// of this file, and no test has to run.
static_assert(std::is_class_v<GetUserQuery::Data::User::CreditDatum>);
static_assert(std::is_class_v<GetUserQuery::Data::User::MainAddress>);
static_assert(std::is_class_v<GetCampaignsResellersQuery::Data::CampaignsReseller::Datum>);
static_assert(std::is_class_v<GetUserGrowthQuery::Data::UserGrowth::CyclesRequirement::Revenue>);
// Only the last word turns singular, so the field termsAndConditions gives TermsAndCondition.
static_assert(std::is_class_v<AppStartupQuery::Data::AppStartup::TermsAndCondition>);
// A field that is already singular keeps its words: subCycle gives SubCycle.
static_assert(std::is_class_v<GetCalendarQuery::Data::Calendar::SubCycle>);
// A class cannot hold a member type of its own name: the inner notification entry is `NotificationItem`.
static_assert(std::is_class_v<GetNotificationsQuery::Data::Notification::NotificationItem>);
// The renamed entry still nests its own types in the usual way, so its data field gives a Datum
// below NotificationItem.
static_assert(std::is_class_v<GetNotificationsQuery::Data::Notification::NotificationItem::Datum>);
// The same field name in two operations gives two unrelated types.
static_assert(!std::is_same_v<GetUserQuery::Data::User, LeaderQuery::Data::User>);

// The schema's type name often differs from the C++ name, which follows the field: SubCycle stands
// for "SubCycleCalendar" and Version for "versions". The spelling is the schema's, lower-case
// initials included, as in "logout" and "goalCampaign".
TEST(GraphQLResultTypes, PossibleTypesHoldTheSchemaTypeName) {
    struct Case {
        const char* type;
        const std::vector<std::string>& possibleTypes;
        std::string expected;
    };
    const Case cases[] = {
        {"GetCyclesQuery.Data", GetCyclesQuery::Data::possibleTypes(), "Query"},
        {"AccessKeyMutation.Data", AccessKeyMutation::Data::possibleTypes(), "Mutation"},
        {"GetCalendarQuery.Data.Calendar.SubCycle", GetCalendarQuery::Data::Calendar::SubCycle::possibleTypes(),
         "SubCycleCalendar"},
        {"LogoutMutation.Data.Logout", LogoutMutation::Data::Logout::possibleTypes(), "logout"},
        {"GetCampaignsQuery.Data.Campaign.Goal", GetCampaignsQuery::Data::Campaign::Goal::possibleTypes(), "goalCampaign"},
        {"GetUserQuery.Data.User.Structure", GetUserQuery::Data::User::Structure::possibleTypes(), "CommercialStructure"},
        {"GetUserQuery.Data.User.Leader", GetUserQuery::Data::User::Leader::possibleTypes(), "leader"},
        {"GetUserQuery.Data.User.MainAddress", GetUserQuery::Data::User::MainAddress::possibleTypes(), "MainAddresses"},
        {"GetReportsQuery.Data.ReportById", GetReportsQuery::Data::ReportById::possibleTypes(), "Report"},
        {"GetVersionQuery.Data.Version", GetVersionQuery::Data::Version::possibleTypes(), "versions"},
        {"AppStartupQuery.Data.AppStartup", AppStartupQuery::Data::AppStartup::possibleTypes(), "appStartup"},
        {"GetNotificationsQuery.Data.Notification.Notification",
         GetNotificationsQuery::Data::Notification::NotificationItem::possibleTypes(), "Notifications"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Compares the whole list, so a second possible type would fail as well as a wrong name.
        EXPECT_EQ(c.possibleTypes, std::vector<std::string>{c.expected});
    }
}

// A set built from values must yield a complete map: the schema type name plus one key for each
// field, with null for those not given.
TEST(GraphQLResultTypes, MemberwiseConstructionWritesTheTypeNameAndEveryKey) {
    struct Case {
        const char* name;
        json resultMap;
        // JSON objects compare without regard to key order, but a missing key and a key holding
        // null are unequal. The nulls in the rows below are therefore part of what is checked.
        json expected;
    };
    using Calendar = GetCalendarQuery::Data::Calendar;
    using Order = GetOrdersQuery::Data::Order;
    // Arguments left off the end count as absent: Calendar(202405) gives its cycle and four null
    // keys. Nested sets are written as their own maps, with their own type name, and an empty slot
    // of a list becomes a null at the same index.
    const Case cases[] = {
        {"root of a query", GetCyclesQuery::Data(std::nullopt).resultMap(), {{"__typename", "Query"}, {"cycles", nullptr}}},
        {"root of a mutation", AccessKeyMutation::Data(AccessKeyMutation::Data::AccessKey("k", "3600")).resultMap(),
         {{"__typename", "Mutation"},
          {"accessKey", {{"__typename", "AccessKey"}, {"accessKey", "k"}, {"expiresIn", "3600"}}}}},
        {"absent nullable fields stay as keys", Calendar(202405).resultMap(),
         {{"__typename", "Calendar"}, {"cycle", 202405}, {"daysToClose", nullptr}, {"openingDate", nullptr},
          {"closingDate", nullptr}, {"subCycle", nullptr}}},
        {"a nested set under a schema name of its own",
         Calendar(std::nullopt, 3, std::nullopt, std::nullopt, Calendar::SubCycle(std::string("s1"))).resultMap(),
         {{"__typename", "Calendar"}, {"cycle", nullptr}, {"daysToClose", 3}, {"openingDate", nullptr},
          {"closingDate", nullptr},
          {"subCycle", {{"__typename", "SubCycleCalendar"}, {"id", "s1"}, {"dateStart", nullptr}, {"dateEnd", nullptr}}}}},
        {"a list of sets with an empty slot",
         GetOrdersQuery::Data(std::vector<std::optional<Order>>{
                                  Order("o1", "100", 202405, "2024-05-20", 10, 99.5, "u1", Order::Status(1, "Facturado")),
                                  std::nullopt})
             .resultMap(),
         {{"__typename", "Query"},
          {"orders",
           {{{"__typename", "OrderList"}, {"id", "o1"}, {"orderNumber", "100"}, {"cycle", 202405},
             {"orderingDate", "2024-05-20"}, {"totalPoints", 10}, {"totalValue", 99.5}, {"user", "u1"},
             {"status", {{"__typename", "Status"}, {"id", 1}, {"name", "Facturado"}}}, {"deliveryDate", nullptr},
             {"invoiceNumber", nullptr}, {"fiscalStatus", nullptr}, {"businessModelCode", nullptr}},
            nullptr}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.resultMap, c.expected);
    }
}

// The maps go straight into the constructors here, without readResult, so values that the reader
// would refuse reach the getters. A nullable getter then answers absent, and a non-null one
// answers a default of its type.
TEST(GraphQLResultTypes, NullableGettersReadAbsentForMissingNullOrMistypedValues) {
    using Calendar = GetCalendarQuery::Data::Calendar;
    const Calendar calendar(json{{"__typename", "Calendar"}, {"cycle", "202405"}, {"daysToClose", nullptr},
                                 {"openingDate", 20240501}, {"subCycle", "not an object"}});
    EXPECT_EQ(calendar.cycle(), std::nullopt);        // text where an integer is expected
    EXPECT_EQ(calendar.daysToClose(), std::nullopt);  // null
    EXPECT_EQ(calendar.openingDate(), std::nullopt);  // integer where text is expected
    EXPECT_EQ(calendar.closingDate(), std::nullopt);  // missing
    EXPECT_EQ(calendar.subCycle(), std::nullopt);     // text where an object is expected
    // Reads well although other entries of the same map are mistyped: each getter looks at its own
    // key only.
    EXPECT_EQ(calendar.typeName(), "Calendar");

    // No conversion between number kinds.
    const GetUserQuery::Data::User::CreditDatum credit(json{{"minimumOrder", 5.0}, {"available", 7}, {"limit", 1.5}});
    // The one amount whose stored kind matches its getter. 5.0 is stored as a floating-point
    // number although it is whole, and 7 as an integer.
    EXPECT_EQ(credit.limit(), 1.5);
    EXPECT_EQ(credit.available(), 0.0);   // an integer is not read as a double; a non-null getter falls back
    EXPECT_EQ(credit.minimumOrder(), 0);  // nor a double as an integer

    // A map of any shape is stored without a look and read without failing.
    const GetCyclesQuery::Data notAnObject(json::array({1, 2}));
    EXPECT_EQ(notAnObject.cycles(), std::nullopt);
    // The map is handed back unchanged; reading it did not turn it into an object.
    EXPECT_EQ(notAnObject.resultMap(), json::array({1, 2}));
}

// Setters write into the result map and getters read from it, so each change is visible in both
// places. Setting an absent value stores a null and does not remove the key.
TEST(GraphQLResultTypes, SettersReplaceEntriesAndAbsentValuesKeepTheirKeys) {
    // Starts from an empty object, so the map holds only what the setters below put there.
    GetCalendarQuery::Data::Calendar calendar(json::object());
    calendar.setCycle(202405);
    EXPECT_EQ(calendar.cycle(), std::optional<int64_t>(202405));
    calendar.setCycle(std::nullopt);
    // Both lines are needed: the first shows that the key is still there, the second that it holds
    // null.
    EXPECT_TRUE(calendar.resultMap().contains("cycle"));
    EXPECT_TRUE(calendar.resultMap().at("cycle").is_null());
    calendar.setSubCycle(GetCalendarQuery::Data::Calendar::SubCycle(std::string("s1"), std::string("2024-05-01")));
    // The nested set was stored as its map and is built again from it here.
    EXPECT_EQ(calendar.subCycle()->dateStart(), std::optional<std::string>("2024-05-01"));
    calendar.setTypeName("Other");
    EXPECT_EQ(calendar.typeName(), "Other");

    // A setter over a map that is not an object starts a fresh one rather than failing.
    GetCyclesQuery::Data data(json("text"));
    data.setCycles(std::vector<std::optional<GetCyclesQuery::Data::Cycle>>{});
    // Two things follow from this exact comparison: the fresh object gets no "__typename", and an
    // empty list is written as an empty array, not as null.
    EXPECT_EQ(data.resultMap(), json({{"cycles", json::array()}}));

    LogoutCognitoMutation::Data::GlobalAuthLogout logout("sso", GlobalAuthLogoutStatusEnum::Case::tokenExpired);
    // The map holds the wire text of the status and not the C++ case, so tokenExpired is stored as
    // "TOKEN_EXPIRED".
    EXPECT_EQ(logout.resultMap().at("status"), "TOKEN_EXPIRED");
    // An unknown status survives the way through the map with its text unchanged.
    logout.setStatus(GlobalAuthLogoutStatusEnum::unknown("REVOKED"));
    EXPECT_EQ(logout.status(), GlobalAuthLogoutStatusEnum::unknown("REVOKED"));
    EXPECT_EQ(logout.status().rawValue(), "REVOKED");
}

// Both levels of such a list may have empty slots, so the getter's type has an optional around the
// outer list, each inner list and each element.
TEST(GraphQLResultTypes, ListsOfListsKeepLengthOrderAndEmptySlots) {
    using Kpi = GetKpisQuery::Data::Kpi;
    // Leaves out the nullable completion, which the checks below use twice: once as an absent
    // value and once as a key that must not appear.
    const json kpi = {{"__typename", "Kpi"}, {"id", "k1"}, {"name", "Ventas"}, {"source", "s"}, {"cycle", 202405},
                      {"currentValue", 10.5}};
    // The outer list is [null, [kpi, null]]: one empty slot, then a list whose second slot is
    // empty.
    const GetKpisQuery::Data data(json{{"kpis", {nullptr, {kpi, nullptr}}}});
    const auto kpis = data.kpis();
    ASSERT_TRUE(kpis.has_value());
    // These sizes are asserted before indexing, since the lines below reach into the second slot
    // of each level.
    ASSERT_EQ(kpis->size(), 2u);
    EXPECT_EQ((*kpis)[0], std::nullopt);
    ASSERT_TRUE((*kpis)[1].has_value());
    ASSERT_EQ((*kpis)[1]->size(), 2u);
    EXPECT_EQ((*(*kpis)[1])[0]->id(), "k1");
    EXPECT_EQ((*(*kpis)[1])[0]->completion(), std::nullopt);
    EXPECT_EQ((*(*kpis)[1])[1], std::nullopt);

    // An inner list without elements is present and empty, which differs from the empty slot that
    // a null gives.
    EXPECT_EQ(GetKpisQuery::Data(json{{"kpis", {json::array()}}}).kpis(),
              std::optional<std::vector<std::optional<std::vector<std::optional<Kpi>>>>>({std::vector<std::optional<Kpi>>{}}));
    // A null only empties its slot, but an element of the wrong kind makes the whole field read as
    // absent.
    EXPECT_EQ(GetKpisQuery::Data(json{{"kpis", {{"not a map"}}}}).kpis(), std::nullopt);

    GetKpisQuery::Data written(json::object());
    written.setKpis(kpis);
    // The round trip gives the same JSON back. A set read from a map keeps that map as it was, so
    // no "completion": null has been added, unlike in a set constructed from values.
    EXPECT_EQ(written.resultMap().at("kpis"), json({nullptr, {kpi, nullptr}}));

    // The same rules for lists of texts, here [["a", null], null]. The other fields of the report
    // and its type name are missing, which does not disturb this getter.
    const GetReportsQuery::Data::ReportById report(json{{"content", {{"a", nullptr}, nullptr}}});
    EXPECT_EQ(report.content(), (std::optional<std::vector<std::optional<std::vector<std::optional<std::string>>>>>(
                                    {std::vector<std::optional<std::string>>{"a", std::nullopt}, std::nullopt})));
}

// These lists are what readResult checks an answer against, so their nullability decides which
// answers are refused. Fields are addressed by index, which makes their order part of the test.
TEST(GraphQLResultTypes, FieldSelectionListsDescribeTheSets) {
    using sdk::graphql::SelectionSet;
    // A bare type is nullable; nonNull wraps it where null is not allowed.
    const auto text = OutputType::scalar(ScalarType::string);
    // The root holds only its field, with the arguments bound to variables or to a literal.
    const SelectionSet& orders = GetOrdersQuery::Data::selections();
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0].name, "orders");
    // An object type refers to the nested set by the address of its selections function, so the
    // two sides are equal only if they name the same set.
    EXPECT_EQ(orders[0].type, OutputType::list(OutputType::object(&GetOrdersQuery::Data::Order::selections)));
    // The argument and the variable bound to it need not share a name: the field's statusId takes
    // its value from the variable "state".
    EXPECT_EQ(orders[0].arguments[4], (std::pair<std::string, ArgumentValue>{"statusId", ArgumentValue::variable("state")}));
    const SelectionSet& versions = GetVersionQuery::Data::selections();
    // The whole argument list is compared, so platform has to be the only argument, with a fixed
    // value and no variable.
    EXPECT_EQ(versions[0].arguments,
              (std::vector<std::pair<std::string, ArgumentValue>>{{"platform", ArgumentValue::literal("IOS")}}));

    // A nested set begins with "__typename" and gives each field its nullability.
    const SelectionSet& order = GetOrdersQuery::Data::Order::selections();
    // Twelve fields and the type name, the same thirteen keys that memberwise construction writes
    // for an order.
    ASSERT_EQ(order.size(), 13u);
    EXPECT_EQ(order[0], Field("__typename", OutputType::nonNull(text)));
    EXPECT_EQ(order[1], Field("id", OutputType::nonNull(text)));
    EXPECT_EQ(order[6], Field("totalValue", OutputType::nonNull(OutputType::scalar(ScalarType::double_))));
    // Without the nonNull wrapper, so an order may come without a delivery date. The eight fields
    // between the type name and this one are those every order must have.
    EXPECT_EQ(order[9], Field("deliveryDate", text));

    const SelectionSet& growth = GetUserGrowthQuery::Data::selections();
    // This is why an answer whose userGrowth is null is refused as a whole.
    EXPECT_TRUE(growth[0].type.isNonNull());
    const SelectionSet& period = GetUserGrowthQuery::Data::UserGrowth::Period::selections();
    // The list must be there but its elements may be null, so [202401, null] is a valid value.
    EXPECT_EQ(period[2], Field("cycles", OutputType::nonNull(OutputType::list(OutputType::scalar(ScalarType::int64)))));
    const SelectionSet& filterOption = GetReportsQuery::Data::ReportById::FilterOption::selections();
    // The other way round from the cycles above: the list may be null, but ["a", null] is refused
    // for its second element.
    EXPECT_EQ(filterOption[2], Field("values", OutputType::list(OutputType::nonNull(text))));
    const SelectionSet& logout = LogoutCognitoMutation::Data::GlobalAuthLogout::selections();
    // The field is marked only as an enumeration, which leaves room for status texts that the C++
    // type does not list.
    EXPECT_EQ(logout[2], Field("status", OutputType::nonNull(OutputType::scalar(ScalarType::enumeration))));
}

// A child getter builds its set from the part of the parent's map under its key, so a chain of
// getters needs only the entries along its way to be present.
TEST(GraphQLResultTypes, NestedSetsAreReadThroughTheirParents) {
    const AppStartupQuery::Data data(json{
        {"appStartup",
         {{"__typename", "appStartup"},
          {"termsAndConditions", nullptr},
          {"sellingGuidelines", {{"__typename", "SellingGuidelinesType"}, {"isAccepted", true}}},
          {"user", nullptr},
          {"userGrowth", {{"__typename", "UserGrowth"}, {"currentRank", "gold"}}}}}});
    const auto startup = data.appStartup();
    ASSERT_TRUE(startup.has_value());
    EXPECT_EQ(startup->termsAndConditions(), std::nullopt);
    EXPECT_TRUE(startup->sellingGuidelines()->isAccepted());
    EXPECT_EQ(startup->user(), std::nullopt);
    // The growth object carries only its rank. Fields that are not asked for are not missed.
    EXPECT_EQ(startup->userGrowth()->currentRank(), "gold");
    // A missing root field reads as absent, like a null one.
    EXPECT_EQ(AppStartupQuery::Data(json::object()).appStartup(), std::nullopt);

    using Leader = AppStartupQuery::Data::AppStartup::User::Leader;
    // A set constructed without arguments still writes its type name.
    EXPECT_EQ(Leader().resultMap().at("__typename"), "leader");
    using Picture = AppStartupQuery::Data::AppStartup::User::SellerPicture;
    // Shows the two ways to have no picture data: the absent profilePicture is a plain null, while
    // the empty Type is an object with its type name and null fields.
    EXPECT_EQ(Picture(std::nullopt, Picture::Type()).resultMap(),
              json({{"__typename", "SellerPictures"},
                    {"profilePicture", nullptr},
                    {"type", {{"__typename", "SellerPictureType"}, {"id", nullptr}, {"description", nullptr}}}}));
}

}  // namespace
}  // namespace Zadovov::graphql_result_types_test
