// GraphQLOperationsTest.cpp — every operation of the catalogue: name, kind, document text and
// variables map, one table row per operation.
#include <sdk/testing/TreePaths.h>
#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/graphql/catalogue/AccessKeyCycleCalendarOperations.h"
#include "platform/graphql/catalogue/AppStartupOperation.h"
#include "platform/graphql/catalogue/CampaignOperations.h"
#include "platform/graphql/catalogue/EarningsGoalsContactOperations.h"
#include "platform/graphql/catalogue/EventOperations.h"
#include "platform/graphql/catalogue/GraphQLOperationCatalogue.h"
#include "platform/graphql/catalogue/GrowthOperations.h"
#include "platform/graphql/catalogue/IndicatorOperations.h"
#include "platform/graphql/catalogue/InstallmentLoyaltyOperations.h"
#include "platform/graphql/catalogue/LoginLogoutOperations.h"
#include "platform/graphql/catalogue/LoginUserProfileOperations.h"
#include "platform/graphql/catalogue/MenuNotificationOperations.h"
#include "platform/graphql/catalogue/OrderDetailOperations.h"
#include "platform/graphql/catalogue/OrderListOperations.h"
#include "platform/graphql/catalogue/PaymentReferenceCheckoutOperations.h"
#include "platform/graphql/catalogue/ReportOperations.h"
#include "platform/graphql/catalogue/SellingGuidelinesSignatureRppOperations.h"
#include "platform/graphql/catalogue/StructureSimulationAvailabilityOperations.h"
#include "platform/graphql/catalogue/TeamOperations.h"
#include "platform/graphql/catalogue/TokenRefreshPasswordOperations.h"
#include "platform/graphql/catalogue/UserOperations.h"
#include "platform/graphql/catalogue/VersionOperation.h"

namespace Zadovov::graphql_operations_test {
namespace {

using nlohmann::json;
using sdk::graphql::GraphQLOperation;
using sdk::graphql::OperationType;
using sdk::graphql::OutputType;
using sdk::graphql::SelectionSet;

// Short names for the two kinds used in the table. They let a row read as plain data, and the main
// test uses them again to count queries and to pick the leading keyword.
constexpr auto query = OperationType::query;
constexpr auto mutation = OperationType::mutation;
// Zero can serve as "no figure recorded" because it cannot be a real measurement here: a stored
// document is not empty, and splitLines returns at least one line even for empty text.
constexpr std::size_t notGiven = 0;

// One row of expectations for one operation. The main test pairs row i with catalogue entry i, so
// a row's position is part of what it states.
struct OperationCase {
    // The C++ class name as the catalogue spells it. It can differ in case from the operation name
    // beside it, as UserLoginSsoMutation does from UserLoginSSO. The views in a row point at
    // string literals, so they stay valid after the table is returned by value.
    std::string_view typeName;
    // A factory rather than a finished object, so the operation is built inside the test loop, and
    // the row stays copyable, as the initializer list that fills the vector requires; a unique_ptr
    // member would prevent that.
    std::function<std::unique_ptr<GraphQLOperation>()> make;
    std::string_view operationName;
    OperationType kind;
    // Compared with string_view::size(), so it counts bytes and includes the newlines between
    // lines. GetVersion gives 96: its seven lines hold 90 characters and are joined by six
    // newlines.
    std::size_t length;  // characters of the document text, where known
    std::size_t lines;   // lines of the document text, where known
    // An absent map differs from a map of nulls. GetCycles built without arguments still expects
    // both its keys, each null, while GetVersion expects nullopt. The main test also reads this
    // field to decide whether the document's first line must have parentheses.
    std::optional<json> variables;  // nullopt: the operation has no variables map
};

// Wraps a constructor call for one operation type. Op is named by the caller, and Args are deduced
// by value, so a string literal arrives as a pointer and a std::string as its own copy.
template <class Op, class... Args>
std::function<std::unique_ptr<GraphQLOperation>()> make(Args... args) {
    // Capturing by copy is required: the temporaries written in the table are gone by the time the
    // factory runs. The lambda is not mutable, so the constructor receives const arguments and the
    // stored copies stay intact for another call.
    return [=] { return std::make_unique<Op>(args...); };
}

using Texts = std::vector<std::optional<std::string>>;
using Ints = std::vector<std::optional<int64_t>>;
using Doubles = std::vector<std::optional<double>>;
using FiltersList = std::vector<std::optional<Filters>>;

// The sixty operations in the order in which their documents are stored.
std::vector<OperationCase> operationCases() {
    // Braces in nlohmann::json form an object when each element is a pair starting with a string,
    // and an array otherwise. So {{"id", "e1"}} is an object, {"p-1", nullptr} a two-element list,
    // and json::array() states an empty list outright. Unset top-level variables are expected as
    // null keys, whereas unset members of a nested input are expected to be left out: LoginInput
    // for UserLogin lists no code or redirectUri.
    return {
        {"AccessKeyMutation", make<AccessKeyMutation>(), "AccessKey", mutation, notGiven, notGiven, std::nullopt},
        {"GetCalendarQuery", make<GetCalendarQuery>(202405, 321), "GetCalendar", query, notGiven, notGiven,
         json{{"cycle", 202405}, {"structureCode", 321}}},
        {"GetSubcycleQuery", make<GetSubcycleQuery>(202405, 321), "GetSubcycle", query, notGiven, notGiven,
         json{{"cycle", 202405}, {"structureCode", 321}}},
        {"GetCampaignsQuery", make<GetCampaignsQuery>(std::string("1234567")), "GetCampaigns", query, notGiven, notGiven,
         json{{"userId", "1234567"}}},
        {"GetCampaignsResellersQuery", make<GetCampaignsResellersQuery>(std::string("1234567"), std::string("OBJECTIVE")),
         "GetCampaignsResellers", query, notGiven, notGiven,
         json{{"personCode", "1234567"}, {"campaignType", "OBJECTIVE"}, {"cycle", nullptr}}},
        {"GetCampaignsResellersDetailsQuery",
         make<GetCampaignsResellersDetailsQuery>(std::string("1234567"), std::string("c-1")),
         "GetCampaignsResellersDetails", query, notGiven, notGiven, json{{"personCode", "1234567"}, {"campaignUid", "c-1"}}},
        {"GetPersonDetailsQuery", make<GetPersonDetailsQuery>(Texts{"p-1", std::nullopt}), "GetPersonDetails", query,
         notGiven, notGiven, json{{"personsIds", {"p-1", nullptr}}}},
        {"GetCyclesQuery", make<GetCyclesQuery>(), "GetCycles", query, notGiven, notGiven,
         json{{"initialCycle", nullptr}, {"offset", nullptr}}},
        {"GetUserCalculateEarningsQuery", make<GetUserCalculateEarningsQuery>(std::string("u1"), 202405, 321, 2),
         "GetUserCalculateEarnings", query, notGiven, notGiven,
         json{{"userId", "u1"}, {"cycle", 202405}, {"structureCode", 321}, {"structureLevel", 2}, {"cacheId", nullptr},
              {"challenges", nullptr}}},
        {"GetUserEarningsQuery", make<GetUserEarningsQuery>(std::string("u1"), Doubles{1000.5, std::nullopt}, 202405),
         "GetUserEarnings", query, notGiven, notGiven,
         json{{"userId", "u1"}, {"goals", {1000.5, nullptr}}, {"cycle", 202405}}},
        {"GetUserGoalsQuery", make<GetUserGoalsQuery>(std::string("u1"), 202405), "GetUserGoals", query, notGiven,
         notGiven, json{{"userId", "u1"}, {"cycle", 202405}}},
        {"EditContactInfoMutation", make<EditContactInfoMutation>(ContactInformation("u1")), "EditContactInfo", mutation,
         notGiven, notGiven, json{{"data", {{"userId", "u1"}}}}},
        {"LoadAttendantMutation", make<LoadAttendantMutation>(std::string("e1"), std::string("u1"), std::string("1")),
         "LoadAttendant", mutation, 163, notGiven, json{{"id", "e1"}, {"userId", "u1"}, {"source", "1"}}},
        {"GetEventQuery", make<GetEventQuery>(std::string("e1")), "GetEvent", query, 178, notGiven, json{{"id", "e1"}}},
        {"GetEventsQuery", make<GetEventsQuery>(std::string("u1")), "GetEvents", query, 192, notGiven,
         json{{"userId", "u1"}}},
        {"GetUsersQuery", make<GetUsersQuery>(1, 20, 1234567), "GetUsers", query, 728, notGiven,
         json{{"page", 1}, {"pageSize", 20}, {"userId", 1234567}, {"document", nullptr}, {"name", nullptr},
              {"birthdayFrom", nullptr}, {"birthdayTo", nullptr}, {"situations", nullptr}, {"roles", nullptr},
              {"origin", nullptr}, {"levels", nullptr}}},
        {"CoresponsibleQuery", make<CoresponsibleQuery>(std::string("1234567")), "coresponsible", query, 194, notGiven,
         json{{"personCode", "1234567"}}},
        {"GetKpisQuery", make<GetKpisQuery>(Texts{"u1"}, Texts{"k1", std::nullopt}), "GetKpis", query, 442, notGiven,
         json{{"userId", {"u1"}}, {"kpiCodes", {"k1", nullptr}}, {"depth", nullptr}, {"cycleRange", nullptr},
              {"structure", nullptr}}},
        {"KpiCompositionQuery", make<KpiCompositionQuery>(Texts{"1"}, Texts{"321"}), "kpiComposition", query, 308,
         notGiven, json{{"id", {"1"}}, {"structureCode", {"321"}}, {"structureLevel", nullptr}, {"cycle", nullptr}}},
        {"GetInstallmentDownloadQuery", make<GetInstallmentDownloadQuery>(std::string("i1")), "GetInstallmentDownload",
         query, 121, notGiven, json{{"installmentId", "i1"}}},
        {"GetInstallmentsQuery", make<GetInstallmentsQuery>(), "GetInstallments", query, 498, notGiven,
         json{{"userId", nullptr}, {"orderId", nullptr}, {"isOpen", nullptr}, {"isOverdue", nullptr}, {"page", nullptr},
              {"pageSize", nullptr}, {"filter", nullptr}}},
        {"GlobalAuthLoginMutation", make<GlobalAuthLoginMutation>(GlobalAuthLoginInput("sso")), "GlobalAuthLogin",
         mutation, 212, notGiven, json{{"data", {{"ssoToken", "sso"}}}}},
        {"UserLoginMutation", make<UserLoginMutation>(LoginInput({}, std::string("u1"), std::string("pw"), "password")),
         "UserLogin", mutation, 145, notGiven,
         json{{"data", {{"userId", "u1"}, {"password", "pw"}, {"grantType", "password"}}}}},
        {"UserLoginSsoMutation",
         make<UserLoginSsoMutation>(LoginInput(std::string("code"), {}, {}, "authorization_code", std::string("app://sso"))),
         "UserLoginSSO", mutation, 159, notGiven,
         json{{"data", {{"code", "code"}, {"grantType", "authorization_code"}, {"redirectUri", "app://sso"}}}}},
        {"LogoutMutation", make<LogoutMutation>(std::string("rt")), "Logout", mutation, 113, notGiven, json{{"data", "rt"}}},
        {"LogoutCognitoMutation", make<LogoutCognitoMutation>(GlobalAuthLogoutInput("sso")), "LogoutCognito", mutation,
         134, notGiven, json{{"data", {{"ssoToken", "sso"}}}}},
        {"GetLoyaltyProgramQuery", make<GetLoyaltyProgramQuery>(std::string("1"), 202405), "GetLoyaltyProgram", query, 231,
         notGiven, json{{"minLevel", "1"}, {"cycle", 202405}}},
        {"GetMenuQuery", make<GetMenuQuery>(std::string("CN"), std::string("App")), "GetMenu", query, 233, notGiven,
         json{{"profile", "CN"}, {"platform", "App"}}},
        {"GetNotificationsQuery", make<GetNotificationsQuery>(std::string("u1")), "GetNotifications", query, 338,
         notGiven, json{{"userId", "u1"}, {"page", nullptr}, {"pageSize", nullptr}}},
        {"ReadNotificationsMutation", make<ReadNotificationsMutation>(std::string("u1"), true), "ReadNotifications",
         mutation, 128, notGiven, json{{"userId", "u1"}, {"didUserRead", true}}},
        {"CheckoutSessionQuery", make<CheckoutSessionQuery>(std::string("u1"), std::string("o1"), std::string("i1")),
         "checkoutSession", query, 209, notGiven, json{{"userId", "u1"}, {"orderId", "o1"}, {"installmentId", "i1"}}},
        {"GetOrderQuery", make<GetOrderQuery>(std::string("o1")), "GetOrder", query, 1190, notGiven,
         json{{"orderId", "o1"}}},
        {"CancelOrderMutation", make<CancelOrderMutation>(std::string("o1")), "CancelOrder", mutation, 67, notGiven,
         json{{"orderId", "o1"}}},
        {"EditOrderMutation", make<EditOrderMutation>(std::string("o1")), "EditOrder", mutation, 63, notGiven,
         json{{"orderId", "o1"}}},
        {"GetOrderInvoiceQuery", make<GetOrderInvoiceQuery>(std::string("o1")), "GetOrderInvoice", query, 98, notGiven,
         json{{"orderId", "o1"}}},
        {"OrderReportQuery", make<OrderReportQuery>(std::string("o1")), "orderReport", query, 93, notGiven,
         json{{"orderId", "o1"}}},
        {"GetOrdersQuery", make<GetOrdersQuery>(std::nullopt, std::nullopt, 1, 20), "GetOrders", query, 488, notGiven,
         json{{"userId", nullptr}, {"leaderId", nullptr}, {"page", 1}, {"pageSize", 20}, {"state", nullptr},
              {"orderId", nullptr}}},
        {"GetOrdersStatusQuery",
         make<GetOrdersStatusQuery>(std::optional<std::string>("u1"), std::nullopt, 2, 10, Ints{1, std::nullopt},
                                    std::optional<std::string>("o1")),
         "GetOrdersStatus", query, 354, notGiven,
         json{{"userId", "u1"}, {"leaderId", nullptr}, {"page", 2}, {"pageSize", 10}, {"state", {1, nullptr}},
              {"orderId", "o1"}}},
        {"PasswordMutation", make<PasswordMutation>(std::string("n3w")), "Password", mutation, 82, notGiven,
         json{{"newPassword", "n3w"}}},
        {"GetPayReferenceQuery", make<GetPayReferenceQuery>(std::string("u1")), "GetPayReference", query, 99, notGiven,
         json{{"userId", "u1"}}},
        {"RefreshTokenCognitoMutation", make<RefreshTokenCognitoMutation>(GlobalAuthRefreshTokenInput("rt")),
         "RefreshTokenCognito", mutation, 189, notGiven, json{{"data", {{"ssoToken", "rt"}}}}},
        {"RefreshTokenMutation", make<RefreshTokenMutation>(RefreshTokenInput({}, {}, "refresh_token", std::string("rt"))),
         "RefreshToken", mutation, 162, notGiven, json{{"data", {{"grantType", "refresh_token"}, {"refreshToken", "rt"}}}}},
        {"GetReportsQuery", make<GetReportsQuery>(std::string("u1"), std::string("r1"), 3, std::nullopt, FiltersList{}),
         "GetReports", query, 448, notGiven,
         json{{"userId", "u1"}, {"reportId", "r1"}, {"pageNumber", 3}, {"limit", nullptr}, {"filters", json::array()}}},
        {"GetSelectReportsQuery", make<GetSelectReportsQuery>(std::string("u1")), "GetSelectReports", query, 104, notGiven,
         json{{"userId", "u1"}}},
        {"GetRppQuery", make<GetRppQuery>(), "GetRpp", query, 167, notGiven, json{{"resolution", nullptr}}},
        {"SellingGuidelinesMutation",
         make<SellingGuidelinesMutation>(std::string("u1"), SellingGuidelinesInputType(true, "2024-05-20")),
         "SellingGuidelines", mutation, 214, notGiven,
         json{{"userId", "u1"}, {"sellingGuidelines", {{"isAccepted", true}, {"date", "2024-05-20"}}}}},
        {"GetDigitalSignatureQuery", make<GetDigitalSignatureQuery>(std::string("u1")), "GetDigitalSignature", query, 179,
         notGiven, json{{"userId", "u1"}}},
        {"GetSimulateOrderQuery", make<GetSimulateOrderQuery>(150, 12990, std::string("ROSA"), 202405),
         "GetSimulateOrder", query, 253, notGiven,
         json{{"points", 150}, {"consumerPrice", 12990}, {"color", "ROSA"}, {"cycle", 202405}}},
        {"GetProductAvailabilityQuery",
         make<GetProductAvailabilityQuery>(std::string("p1"), 202405, std::string("u1"), std::nullopt, std::string("321"),
                                           std::string("1")),
         "GetProductAvailability", query, 345, notGiven,
         json{{"id", "p1"}, {"cycle", 202405}, {"userId", "u1"}, {"function", nullptr}, {"structure", "321"},
              {"businessModel", "1"}}},
        {"GetStructuresQuery", make<GetStructuresQuery>(std::string("321"), 1, 100), "GetStructures", query, 285, notGiven,
         json{{"parentId", "321"}, {"page", 1}, {"pageSize", 100}}},
        {"CreditDataQuery", make<CreditDataQuery>(std::string("u1")), "CreditData", query, 154, notGiven,
         json{{"id", "u1"}}},
        {"LeaderQuery", make<LeaderQuery>(std::string("u1")), "Leader", query, 229, notGiven, json{{"id", "u1"}}},
        {"GetUserQuery", make<GetUserQuery>(std::string("u1")), "GetUser", query, 1263, notGiven,
         json{{"id", "u1"}, {"requesterStructureCode", nullptr}}},
        {"GetUserLoginQuery", make<GetUserLoginQuery>(std::string("1234567")), "GetUserLogin", query, 647, 48,
         json{{"id", "1234567"}}},
        {"GetUserProfileQuery", make<GetUserProfileQuery>(std::string("")), "getUserProfile", query, 1057, 78,
         json{{"id", ""}}},
        {"GetCurrentRankQuery", make<GetCurrentRankQuery>(std::string("resellers"), std::string("1")), "GetCurrentRank",
         query, 124, 6, json{{"id", "resellers"}, {"userId", "1"}}},
        {"GetUserGrowthQuery", make<GetUserGrowthQuery>(std::string("resellers"), std::string("1")), "GetUserGrowth",
         query, 711, 46, json{{"id", "resellers"}, {"userId", "1"}}},
        {"GetUserGrowthLeaderQuery", make<GetUserGrowthLeaderQuery>(std::string("leaders"), std::string("1")),
         "GetUserGrowthLeader", query, 376, 24, json{{"id", "leaders"}, {"userId", "1"}}},
        {"GetVersionQuery", make<GetVersionQuery>(), "GetVersion", query, 96, 7, std::nullopt},
        {"AppStartupQuery", make<AppStartupQuery>(std::string("")), "AppStartup", query, 1617, 103, json{{"userId", ""}}},
    };
}

// Writes a selection set back as document lines by the layout rules, so that the document text
// and the field-selection lists are checked against each other.
void renderSelections(const SelectionSet& set, std::size_t depth, bool isRoot, std::vector<std::string>& lines) {
    // The root set is exempt because it holds the operation's own field. A nested set must have
    // content, and its first field must be __typename with type String!.
    if (!isRoot) {
        EXPECT_FALSE(set.empty());
        // EXPECT_FALSE records a failure but carries on, so this test is still needed: calling
        // front() on an empty set would be undefined behaviour.
        if (!set.empty()) {
            EXPECT_EQ(set.front().name, "__typename");
            EXPECT_EQ(set.front().type, OutputType::nonNull(OutputType::scalar(sdk::graphql::ScalarType::string)));
        }
    }
    // Two spaces a level. The main test starts at depth 1, which puts the root field at two spaces
    // and the fields inside it at four.
    const std::string indent(depth * 2, ' ');
    for (const auto& field : set) {
        if (isRoot) {
            EXPECT_NE(field.name, "__typename");
        } else {
            // Arguments below the root are reported here, though the code underneath would still
            // write them out, so the line comparison afterwards shows them too.
            EXPECT_TRUE(field.arguments.empty()) << field.name << ": only root fields carry arguments";
        }
        // The writer prints the field name alone, so a field with an alias could not be reproduced
        // faithfully.
        EXPECT_FALSE(field.alias.has_value());
        // Peels off the wrappers to reach the named type. A type such as [Item!]! goes nonNull,
        // list, nonNull, object in three steps. The pointer only walks through types owned by the
        // field, so nothing is copied.
        const OutputType* type = &field.type;
        while (type->kind() == OutputType::Kind::nonNull || type->kind() == OutputType::Kind::list) type = &type->ofType();
        const bool isObject = type->kind() == OutputType::Kind::object;
        // A field that resolves to an object opens a block, and a scalar stands alone. That is why
        // editContactInfo(data: $data) ends without a brace in its document.
        const std::string opener = isObject ? " {" : "";
        if (field.arguments.empty()) {
            lines.push_back(indent + field.name + opener);
        } else {
            std::vector<std::string> arguments;
            for (const auto& [name, value] : field.arguments) {
                // A variable gets the dollar sign and a literal is written as it stands: the
                // argument data with variable data gives "data: $data", while the literal in
                // GetVersion gives "platform: IOS". The argument name and the variable name may
                // differ, as in "refreshToken: $data".
                arguments.push_back(name + ": " +
                                    (value.kind == sdk::graphql::ArgumentValue::Kind::variable ? "$" + value.value : value.value));
            }
            // The one-line form is built first, without indent or opening brace, because its
            // length decides the layout.
            std::string oneLine = field.name + "(";
            for (std::size_t i = 0; i < arguments.size(); ++i) oneLine += (i ? ", " : "") + arguments[i];
            oneLine += ")";
            // The limit counts the field name, the arguments and the parentheses only.
            // campaignsResellersDetails with its two arguments is 77 characters and stays on one
            // line, although indent and brace bring that line to 81. checkoutSession with three
            // arguments is 82 and is broken up. Exactly 80 still fits.
            if (oneLine.size() > 80) {
                lines.push_back(indent + field.name + "(");
                // In the broken form the newline separates the arguments, and no comma is written.
                // GraphQL treats commas as optional, but the comparison is by exact text, so
                // adding one here would make the long lists fail.
                for (const auto& argument : arguments) lines.push_back(indent + "  " + argument);
                // The closing parenthesis returns to the field's own indent and carries the brace
                // when there is one, giving "  ) {" for a root field.
                lines.push_back(indent + ")" + opener);
            } else {
                lines.push_back(indent + oneLine + opener);
            }
        }
        // Goes down into the object's own fields one level deeper, with the root exemptions
        // switched off, then closes the block at this field's indent. Scalars end the recursion.
        if (isObject) {
            renderSelections(type->selections(), depth + 1, false, lines);
            lines.push_back(indent + "}");
        }
    }
}

// Splits on newlines and keeps empty pieces, so joining the result with newlines gives back the
// same text. "a\nb" gives "a" and "b"; "a\n" gives "a" and an empty string; empty text gives one
// empty string. Callers may therefore use front() and back() without checking for an empty vector.
std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const auto end = text.find('\n', start);
        // The last piece has no newline after it and runs to the end of the text. The newline
        // itself belongs to neither neighbour.
        lines.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        // After a trailing newline start equals the text's size. That is still a valid position
        // for find and substr, and it yields the final empty line.
        start = end + 1;
    }
    return lines;
}

// Checks three sources against each other: the table above, the catalogue entry at the same index,
// and a live operation built by the row's factory. It then rebuilds the document from the
// selection lists and compares line by line.
TEST(GraphQLOperations, EveryOperationHasItsNameKindDocumentAndVariables) {
    const auto cases = operationCases();
    const auto& catalogue = graphQLOperationCatalogue();
    // These two must be ASSERTs: the loop indexes the catalogue with positions from the table, and
    // a shorter catalogue would be read past its end. A new operation needs a table row at the
    // matching position and both counts raised.
    ASSERT_EQ(cases.size(), 60u);
    ASSERT_EQ(catalogue.size(), 60u);
    // With sixty entries in all, 45 queries leave 15 mutations.
    EXPECT_EQ(std::count_if(catalogue.begin(), catalogue.end(), [](const auto& e) { return e.operationType == query; }), 45);

    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        // Adds the type name to failures inside this pass, since the same checks run for each row
        // and would otherwise look alike.
        SCOPED_TRACE(std::string(c.typeName));
        const auto operation = c.make();
        // Must stay a reference: a later check compares the address of this entry, and a copy
        // would have a different one.
        const auto& entry = catalogue[i];
        EXPECT_EQ(entry.typeName, c.typeName) << "catalogue order";
        EXPECT_EQ(entry.operationName, c.operationName);
        EXPECT_EQ(entry.operationType, c.kind);
        // The lookup by name has to return the very element stored in the catalogue, not an equal
        // copy. It also shows that names are unique, because with a repeated name one of the two
        // entries would not get its own address back.
        EXPECT_EQ(graphQLCatalogueEntry(c.operationName), &entry);

        EXPECT_EQ(operation->operationName(), c.operationName);
        EXPECT_EQ(operation->operationType(), c.kind);
        EXPECT_EQ(operation->operationDefinition(), entry.operationDefinition);
        // Compares addresses, not contents: the operation and its catalogue entry must share one
        // selection set, so there is no second list that could drift from the first.
        EXPECT_EQ(&operation->rootSelections(), &entry.selections());
        // Both sides may be empty, and an absent map equals only another absent map. Otherwise the
        // maps must match fully, so an extra key or a missing null fails. The order of keys does
        // not matter.
        EXPECT_EQ(operation->variables(), c.variables);

        const std::string_view document = operation->operationDefinition();
        // Rows without a recorded length skip this check; their text is still covered by the
        // comparison with the rendered lines below.
        if (c.length != notGiven) {
            EXPECT_EQ(document.size(), c.length);
        }
        const auto lines = splitLines(document);
        if (c.lines != notGiven) {
            EXPECT_EQ(lines.size(), c.lines);
        }
        // The text must end at the closing brace. With a newline after it, splitLines would add an
        // empty last line and this check would fail too.
        EXPECT_EQ(lines.back(), "}");
        EXPECT_NE(document.back(), '\n');

        // First line: keyword, name and variable definitions, never broken.
        const std::string keyword = c.kind == query ? "query " : "mutation ";
        // Searching backwards from position 0 can only match at the very start, so this is a
        // starts-with test.
        EXPECT_EQ(lines.front().rfind(keyword + std::string(c.operationName), 0), 0u) << lines.front();
        EXPECT_EQ(lines.front().substr(lines.front().size() - 2), " {");
        // Only the header line is searched. GetVersion has parentheses on its root field, for a
        // literal argument, yet no variables and so none in its header.
        EXPECT_EQ(lines.front().find('(') != std::string::npos, c.variables.has_value()) << lines.front();

        // The rest of the document is exactly the field-selection lists written out.
        std::vector<std::string> rendered{lines.front()};
        renderSelections(operation->rootSelections(), 1, true, rendered);
        // renderSelections closes the blocks it opens, and the operation's outer block was opened
        // by the header line, so its brace is added here.
        rendered.push_back("}");
        EXPECT_EQ(rendered, lines);
        EXPECT_EQ(operation->rootSelections().size(), 1u) << "one root field";
    }
}

// Spells out a few short documents in the source, one or more for each layout: no variables, a
// literal argument, a scalar result without a block, a nested object, and an argument list broken
// over lines.
TEST(GraphQLOperations, DocumentsAreByteExact) {
    struct Case {
        std::string_view name;
        std::string_view document;
        std::string_view expected;
    };
    // Neighbouring string literals are joined by the compiler, so the places where the source
    // wraps mean nothing. Only the written \n escapes are line ends in the expected text.
    const Case cases[] = {
        {"AccessKey", AccessKeyMutation::kOperationDocument,
         "mutation AccessKey {\n  accessKey {\n    __typename\n    accessKey\n    expiresIn\n  }\n}"},
        {"GetCycles", GetCyclesQuery::kOperationDocument,
         "query GetCycles($initialCycle: Int, $offset: Int) {\n  cycles(initialCycle: $initialCycle, offset: $offset) {\n"
         "    __typename\n    id\n  }\n}"},
        {"GetSubcycle", GetSubcycleQuery::kOperationDocument,
         "query GetSubcycle($cycle: Int!, $structureCode: Int!) {\n  calendar(cycle: $cycle, structureCode: $structureCode) {\n"
         "    __typename\n    subCycle {\n      __typename\n      id\n      dateStart\n      dateEnd\n    }\n  }\n}"},
        {"GetPersonDetails", GetPersonDetailsQuery::kOperationDocument,
         "query GetPersonDetails($personsIds: [String]!) {\n  personsDetails(personsIds: $personsIds) {\n    __typename\n"
         "    personId\n    name\n  }\n}"},
        {"EditContactInfo", EditContactInfoMutation::kOperationDocument,
         "mutation EditContactInfo($data: ContactInformation!) {\n  editContactInfo(data: $data)\n}"},
        {"Logout", LogoutMutation::kOperationDocument,
         "mutation Logout($data: String!) {\n  logout(refreshToken: $data) {\n    __typename\n    successful\n    message\n"
         "  }\n}"},
        {"CancelOrder", CancelOrderMutation::kOperationDocument,
         "mutation CancelOrder($orderId: ID!) {\n  cancelOrder(id: $orderId)\n}"},
        {"checkoutSession", CheckoutSessionQuery::kOperationDocument,
         "query checkoutSession($userId: ID!, $orderId: ID!, $installmentId: ID!) {\n  checkoutSession(\n"
         "    userId: $userId\n    orderId: $orderId\n    installmentId: $installmentId\n  ) {\n    __typename\n"
         "    sessionId\n  }\n}"},
        {"GetVersion", GetVersionQuery::kOperationDocument,
         "query GetVersion {\n  versions(platform: IOS) {\n    __typename\n    recommended\n    required\n  }\n}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        EXPECT_EQ(c.document, c.expected);
    }
}

// Every document of the catalogue, byte for byte, against its expected text in documents/
// (one file an operation, named after it, with no newline after the closing brace).
TEST(GraphQLOperations, EveryDocumentIsItsExpectedTextByteForByte) {
    const auto folder = std::filesystem::path(sdk::test::sourcePath("app/platform/graphql/tests/documents"));
    std::set<std::string> files;
    // Takes in whatever the folder holds, whatever its extension, so a stray file shows up in the
    // final comparison of the two sets.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) files.insert(entry.path().filename().string());
    const auto& catalogue = graphQLOperationCatalogue();
    ASSERT_EQ(catalogue.size(), 60u);
    std::set<std::string> named;
    for (const auto& entry : catalogue) {
        // The file takes the operation name with its exact case, not the C++ type name:
        // UserLoginSSO.graphql, getUserProfile.graphql.
        const std::string file = std::string(entry.operationName) + ".graphql";
        SCOPED_TRACE(file);
        named.insert(file);
        // Binary mode prevents line-end translation on Windows. An expected text stored with CR LF
        // would then differ from a document that uses a bare newline.
        std::ifstream in(folder / file, std::ios::binary);
        // A missing file ends the whole test here, so later documents and the set comparison are
        // not reached until it is added.
        ASSERT_TRUE(in) << "no expected text";
        std::ostringstream expected;
        expected << in.rdbuf();
        EXPECT_EQ(std::string(entry.operationDefinition), expected.str());
    }
    // Works in both directions: a file left behind after an operation is renamed or removed fails
    // here, although the loop never opens it.
    EXPECT_EQ(files, named) << "one expected text for each operation, and none for another";
}

// Fixes the layout rule with literal lines, independently of renderSelections, which applies the
// same rule in code. A mistake made both there and in the documents would still be caught here.
TEST(GraphQLOperations, LongArgumentListsStandOnePerLineAndShortOnesStayOnTheFieldLine) {
    struct Case {
        std::string_view name;
        std::string_view document;
        std::vector<std::string> expectedLines;  // lines 2.. of the document, as many as given
        std::size_t deepestIndent;               // 0 when not checked
    };
    // The lines follow the document's order, which need not be that of the variables map: GetUsers
    // starts with birthdayTo, while its table row starts with page. A row may stop early, as
    // GetInstallments does after two arguments.
    const std::vector<Case> cases = {
        {"GetCampaignsResellersDetails", GetCampaignsResellersDetailsQuery::kOperationDocument,
         {"  campaignsResellersDetails(personCode: $personCode, campaignUid: $campaignUid) {"}, 0},
        {"GetCampaignsResellers", GetCampaignsResellersQuery::kOperationDocument,
         {"  campaignsResellers(", "    personCode: $personCode", "    campaignType: $campaignType", "    cycle: $cycle",
          "  ) {"},
         0},
        {"GetUsers", GetUsersQuery::kOperationDocument,
         {"  users(", "    birthdayTo: $birthdayTo", "    birthdayFrom: $birthdayFrom", "    document: $document",
          "    name: $name", "    origin: $origin", "    page: $page", "    pageSize: $pageSize", "    roles: $roles",
          "    situations: $situations", "    userId: $userId", "    levels: $levels", "  ) {"},
         0},
        {"GetStructures", GetStructuresQuery::kOperationDocument,
         {"  structures(parentId: $parentId, page: $page, pageSize: $pageSize) {"}, 0},
        {"GetInstallments", GetInstallmentsQuery::kOperationDocument,
         {"  installments(", "    userId: $userId", "    order: $orderId"}, 0},
        {"GetReports", GetReportsQuery::kOperationDocument,
         {"  reportById(", "    userId: $userId", "    reportId: $reportId", "    page: $pageNumber", "    limit: $limit",
          "    filters: $filters", "  ) {"},
         0},
        {"ReadNotifications", ReadNotificationsMutation::kOperationDocument,
         {"  editNotifications(id: $userId, didUserRead: $didUserRead)", "}"}, 0},
        {"GetUserLogin", GetUserLoginQuery::kOperationDocument, {"  user(id: $id) {"}, 8},
        {"getUserProfile", GetUserProfileQuery::kOperationDocument, {"  user(id: $id) {"}, 8},
        {"GetUserGrowth", GetUserGrowthQuery::kOperationDocument, {"  userGrowth(id: $id, userId: $userId) {"}, 8},
        {"GetUserGrowthLeader", GetUserGrowthLeaderQuery::kOperationDocument, {"  userGrowth(id: $id, userId: $userId) {"},
         6},
        {"GetCurrentRank", GetCurrentRankQuery::kOperationDocument, {"  userGrowth(id: $id, userId: $userId) {"}, 4},
        {"AppStartup", AppStartupQuery::kOperationDocument, {"  appStartup(userId: $userId) {"}, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        const auto lines = splitLines(c.document);
        // The range below ends at index 1 plus the number of expected lines, so the document needs
        // more lines than that number. Without the ASSERT a short document would send the
        // iterators past the end.
        ASSERT_GT(lines.size(), c.expectedLines.size());
        // Skips the header and takes as many lines as the row gives. One expected line compares
        // index 1 alone; five compare indexes 1 to 5.
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.begin() + 1 + static_cast<long>(c.expectedLines.size())),
                  c.expectedLines);
        if (c.deepestIndent != 0) {
            std::size_t deepest = 0;
            // The position of the first character that is not a space is the line's indent. A
            // blank line would give npos, the largest value, and fail the check. GetCurrentRank
            // reaches 4, the fields just inside its root field; AppStartup reaches 10, three
            // levels further down.
            for (const auto& line : lines) deepest = std::max(deepest, line.find_first_not_of(' '));
            EXPECT_EQ(deepest, c.deepestIndent);
        }
    }
    // Two headers are given in full, including the variable types, because the rendered comparison
    // in the main test reuses the document's own header.
    EXPECT_EQ(splitLines(AppStartupQuery::kOperationDocument).front(), "query AppStartup($userId: ID!) {");
    EXPECT_EQ(splitLines(GetUserGrowthQuery::kOperationDocument).front(), "query GetUserGrowth($id: ID!, $userId: ID!) {");
}

// variables() has to reflect the fields as they are at the time of the call, not as they were at
// construction. Callers can thus change a page or a filter on an existing operation and ask for
// the map again.
TEST(GraphQLOperations, VariableFieldsStayWritableAndFeedTheNextVariablesMap) {
    GetOrdersQuery orders(std::nullopt, std::nullopt, 1, 20);
    orders.userId = "1234567";
    orders.state = Ints{3, std::nullopt};
    orders.page = 2;
    const auto variables = orders.variables();
    // The lines below dereference the optional, so an absent map must stop the test here.
    ASSERT_TRUE(variables.has_value());
    // The map is const, and operator[] on a const json object requires the key to exist; it does
    // not insert a null for a missing one.
    EXPECT_EQ((*variables)["userId"], "1234567");
    // An empty element inside a list becomes null and keeps its place; it is not dropped. The
    // first element is a number, so the braces form an array.
    EXPECT_EQ((*variables)["state"], json({3, nullptr}));
    EXPECT_EQ((*variables)["page"], 2);
    // The filter travels under the key "state" and no other; contains() is used because the key is
    // expected to be absent.
    EXPECT_FALSE(variables->contains("statusId"));

    GetUsersQuery users(1, 20, 7);
    // A known enum case is sent as its upper-case text, while a value made with unknown() is sent
    // exactly as given. Both are set on the same object, which shows again that the map follows
    // the current field.
    users.origin = UserOriginEnum::Case::vivozi;
    EXPECT_EQ((*users.variables())["origin"], "VIVOZI");
    users.origin = UserOriginEnum::unknown("OTHER");
    EXPECT_EQ((*users.variables())["origin"], "OTHER");

    GetRppQuery rpp(RPPImageResolutionType::Case::xxhdpi);
    // Shows that an enum passed to the constructor is converted in the same way as one assigned
    // later.
    EXPECT_EQ(rpp.variables(), json({{"resolution", "XXHDPI"}}));

    // The secrets travel in the variables only, never in the document.
    PasswordMutation password("s3cret!");
    EXPECT_EQ(std::string_view(password.operationDefinition()).find("s3cret!"), std::string_view::npos);
    LogoutMutation logout("refresh-value");
    // Checks that the value really reaches the map, so its absence from the document below cannot
    // be explained by the value having been lost.
    EXPECT_EQ(logout.variables(), json({{"data", "refresh-value"}}));
    EXPECT_EQ(std::string_view(logout.operationDefinition()).find("refresh-value"), std::string_view::npos);
}

// The static_asserts are settled when the test is compiled: a renamed type, or one that no longer
// meets the concept, stops the build instead of failing at run time.
TEST(GraphQLOperations, OperationTypeNamesFollowTheWordRules) {
    static_assert(sdk::graphql::TypedOperation<UserLoginSsoMutation>);
    static_assert(sdk::graphql::TypedOperation<GetUserProfileQuery>);
    static_assert(sdk::graphql::TypedOperation<KpiCompositionQuery>);
    static_assert(sdk::graphql::TypedOperation<CheckoutSessionQuery>);
    static_assert(sdk::graphql::TypedOperation<OrderReportQuery>);
    static_assert(sdk::graphql::TypedOperation<CoresponsibleQuery>);
    static_assert(sdk::graphql::TypedOperation<GetOrdersQuery>);
    static_assert(sdk::graphql::TypedOperation<AccessKeyMutation>);
    // The type name and the operation name are separate spellings. The type writes Sso where the
    // operation has SSO, and Get where the operation has get. GraphQL names are case-sensitive, so
    // the operation name must not be derived from the type name.
    EXPECT_EQ(UserLoginSsoMutation::kOperationName, "UserLoginSSO");
    EXPECT_EQ(GetUserProfileQuery::kOperationName, "getUserProfile");
}

}  // namespace
}  // namespace Zadovov::graphql_operations_test
