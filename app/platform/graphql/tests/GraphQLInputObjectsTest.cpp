// GraphQLInputObjectsTest.cpp — left-out, null and given fields of the input objects, and how
// operations carry input objects in their variables.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/graphql/catalogue/EarningsGoalsContactOperations.h"
#include "platform/graphql/catalogue/GraphQLInputObjects.h"
#include "platform/graphql/catalogue/IndicatorOperations.h"
#include "platform/graphql/catalogue/ReportOperations.h"

namespace Zadovov::graphql_input_objects_test {
namespace {

using nlohmann::json;
using Texts = std::vector<std::optional<std::string>>;

TEST(GraphQLNullable, KeepsLeftOutNullAndValueApart) {
    const GraphQLNullable<std::string> leftOut;
    const GraphQLNullable<std::string> null = nullptr;
    const GraphQLNullable<std::string> given = "x";
    EXPECT_TRUE(leftOut.isAbsent());
    EXPECT_TRUE(null.isNull());
    EXPECT_TRUE(given.hasValue());
    EXPECT_EQ(given.value(), std::optional<std::string>("x"));
    EXPECT_EQ(null.value(), std::nullopt);
    EXPECT_NE(leftOut, null);
    EXPECT_EQ(GraphQLNullable<int64_t>(5), GraphQLNullable<int64_t>(int64_t{5}));
    EXPECT_EQ(GraphQLNullable<int64_t>::null(), GraphQLNullable<int64_t>(nullptr));
}

TEST(GraphQLInputObjects, InputMapsLeaveOutWhatWasLeftOutAndKeepExplicitNulls) {
    struct Case {
        const char* name;
        json inputMap;
        json expected;
    };
    const Case cases[] = {
        {"contact information with the user alone", ContactInformation("u1").inputMap(), {{"userId", "u1"}}},
        {"contact information with null e-mails",
         ContactInformation("u1", nullptr, Texts{"+5691", std::nullopt}).inputMap(),
         {{"userId", "u1"}, {"emails", nullptr}, {"telephones", {"+5691", nullptr}}}},
        {"login input with user and password",
         LoginInput({}, std::string("u1"), std::string("pw"), "password").inputMap(),
         {{"userId", "u1"}, {"password", "pw"}, {"grantType", "password"}}},
        {"login input with a null code", LoginInput(nullptr, {}, {}, "authorization_code").inputMap(),
         {{"code", nullptr}, {"grantType", "authorization_code"}}},
        {"challenge with a value", InputChallengesType(12.5, 3).inputMap(), {{"value", 12.5}, {"code", 3}}},
        {"empty challenge", InputChallengesType().inputMap(), json::object()},
        {"cycle range", CycleRange(202401, 202406).inputMap(), {{"initial", 202401}, {"final", 202406}}},
        {"structure with its level", Structure(321, LevelType(2, std::string("Sector"))).inputMap(),
         {{"code", 321}, {"level", {{"code", 2}, {"name", "Sector"}}}}},
        {"global login with a device", GlobalAuthLoginInput("sso", std::string("device-1")).inputMap(),
         {{"ssoToken", "sso"}, {"deviceId", "device-1"}}},
        {"global refresh without a device", GlobalAuthRefreshTokenInput("rt").inputMap(), {{"ssoToken", "rt"}}},
        {"refresh input", RefreshTokenInput(std::string("u1"), nullptr, "refresh_token", std::string("rt")).inputMap(),
         {{"userId", "u1"}, {"password", nullptr}, {"grantType", "refresh_token"}, {"refreshToken", "rt"}}},
        {"filter", Filters("f1", "v1").inputMap(), {{"id", "f1"}, {"value", "v1"}}},
        {"selling guidelines", SellingGuidelinesInputType(false, "2024-05-20").inputMap(),
         {{"isAccepted", false}, {"date", "2024-05-20"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.inputMap, c.expected);
    }
}

TEST(GraphQLInputObjects, NullableGettersGiveNothingForLeftOutNullOrMistypedFields) {
    EXPECT_EQ(LoginInput({}, {}, {}, "password").code(), std::nullopt);
    EXPECT_EQ(LoginInput(nullptr, {}, {}, "password").code(), std::nullopt);
    EXPECT_EQ(LoginInput(std::string("c"), {}, {}, "password").code(), std::optional<std::string>("c"));
    EXPECT_EQ(LoginInput({}, std::string("u1"), std::string("pw"), "password").userId(), std::optional<std::string>("u1"));
    EXPECT_EQ(LoginInput({}, std::string("u1"), std::string("pw"), "password").password(), std::optional<std::string>("pw"));
    EXPECT_EQ(LoginInput({}, {}, {}, "password").grantType(), "password");

    const ContactInformation contact("u1", Texts{"a@example.com", std::nullopt}, {});
    EXPECT_EQ(contact.emails(), std::optional<Texts>(Texts{"a@example.com", std::nullopt}));
    EXPECT_EQ(contact.telephones(), std::nullopt);

    const ContactInformation mistyped(json{{"userId", "u1"}, {"emails", "not a list"}});
    EXPECT_EQ(mistyped.emails(), std::nullopt);

    const Structure structure(321, LevelType(2, std::string("Sector")));
    ASSERT_TRUE(structure.level().has_value());
    EXPECT_EQ(structure.level()->code(), std::optional<int64_t>(2));
    EXPECT_EQ(structure.level()->name(), std::optional<std::string>("Sector"));
}

TEST(GraphQLInputObjects, SettersMoveAFieldBetweenLeftOutNullAndValue) {
    LoginInput input({}, {}, {}, "password");
    input.setCode(std::string("c1"));
    EXPECT_EQ(input.inputMap().at("code"), "c1");
    input.setCode(nullptr);
    EXPECT_TRUE(input.inputMap().contains("code"));
    EXPECT_TRUE(input.inputMap().at("code").is_null());
    input.setCode({});
    EXPECT_FALSE(input.inputMap().contains("code"));
    input.setGrantType("refresh_token");
    EXPECT_EQ(input.grantType(), "refresh_token");

    Structure structure;
    structure.setLevel(LevelType({}, std::string("Zona")));
    EXPECT_EQ(structure.inputMap(), json({{"level", {{"name", "Zona"}}}}));
}

TEST(GraphQLInputObjects, OperationsCarryInputObjectsAsTheirMaps) {
    GetKpisQuery kpis(Texts{"u1"}, Texts{"k1"}, std::string("2"), CycleRange(202401, 202406),
                      Structure(321, LevelType(2, {})));
    EXPECT_EQ(kpis.variables(), json({{"userId", {"u1"}},
                                      {"kpiCodes", {"k1"}},
                                      {"depth", "2"},
                                      {"cycleRange", {{"initial", 202401}, {"final", 202406}}},
                                      {"structure", {{"code", 321}, {"level", {{"code", 2}}}}}}));

    GetUserCalculateEarningsQuery earnings("u1", 202405, 321, 2, std::nullopt,
                                           std::vector<std::optional<InputChallengesType>>{InputChallengesType(1.5, 7),
                                                                                           std::nullopt});
    EXPECT_EQ((*earnings.variables())["challenges"], json({{{"value", 1.5}, {"code", 7}}, nullptr}));
    EXPECT_TRUE((*earnings.variables())["cacheId"].is_null());

    GetReportsQuery reports("u1", "r1", 1, 50, {Filters("cycle", "202405", std::string("3")), std::nullopt});
    EXPECT_EQ((*reports.variables())["filters"],
              json({{{"id", "cycle"}, {"value", "202405"}, {"levelId", "3"}}, nullptr}));
    EXPECT_EQ((*reports.variables())["limit"], 50);

    EditContactInfoMutation edit(ContactInformation("u1", Texts{"a@example.com"}, nullptr));
    EXPECT_EQ(edit.variables(), json({{"data", {{"userId", "u1"}, {"emails", {"a@example.com"}}, {"telephones", nullptr}}}}));
    edit.data.setTelephones({});
    EXPECT_EQ(edit.variables(), json({{"data", {{"userId", "u1"}, {"emails", {"a@example.com"}}}}}));
}

}  // namespace
}  // namespace Zadovov::graphql_input_objects_test
