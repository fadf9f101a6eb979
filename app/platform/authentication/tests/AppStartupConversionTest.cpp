// AppStartupConversionTest.cpp — the start-up answer's required values: a complete answer gives
// the record, one that lacks a required value or carries it with another type gives none.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/authentication/user/AppStartup.h"

namespace Zadovov::app_startup_conversion_test {
namespace {

using json = nlohmann::json;

// Checks which gaps in a start-up answer the conversion tolerates and which make it give no
// record. The tests start from this one answer, which converts although it holds null list entries
// and a null name. The second and third tests then change a fresh copy per case and convert it. An
// edit to this JSON therefore reaches all the tests, and the list positions matter because the
// cases address entries by index.
json completeAnswer() {
    return json::parse(R"({
      "termsAndConditions": {"isAccepted": true},
      "userGrowth": {"currentRank": "diamante"},
      "user": {
        "id": "1001", "name": "Ana",
        "leader": {"id": "9", "name": "Lía", "telephones": [{"number": "555", "type": 1}]},
        "profile": {"id": "ZK", "name": "Consultora"},
        "cycle": {"cycleId": 202405, "dateStart": "a", "dateEnd": "b", "daysToEndDate": "3"},
        "mainAddresses": {"description": "Av. Larco 123"},
        "canImpersonate": false, "isCollaborator": false,
        "creditData": {"minimumOrder": 150, "available": 820.5, "limit": 1000},
        "telephones": [{"number": "1", "type": 2}, null],
        "structures": [{"id": "77", "name": "Norte", "level": {"id": "2", "name": "Sector"}}],
        "businessModels": [null, {"id": "1", "name": null}]
      }
    })");
}

TEST(AppStartupConversion, ACompleteAnswerGivesTheRecordWithItsDefaults) {
    const json answer = completeAnswer();
    const auto record = AppStartup::convert(&answer);
    ASSERT_TRUE(record);
    // The checked conversion must give the same record as fromAnswer once the required values are
    // there.
    EXPECT_EQ(*record, AppStartup::fromAnswer(&answer));
    // The answer carries "diamante"; the record holds it with a capital first letter.
    EXPECT_EQ(record->currentRank, "Diamante");
    EXPECT_FALSE(record->isSellingGuidelinesTermAccepted);
    EXPECT_FALSE(record->user.cycle.subcycle.has_value());
    // The null entry keeps its place in the list as an empty telephone instead of being dropped,
    // so index 1 exists.
    EXPECT_EQ(record->user.telephones.at(1), (AppStartup::User::Telephone{"", 0}));
    // Here only the name is null: the id stays "1" and the name becomes empty text.
    EXPECT_EQ(record->user.businessModels.at(1), (AppStartup::User::BusinessModel{"1", ""}));
    EXPECT_FALSE(record->user.mainPicture.has_value());
    // No answer at all is not a failure: a null pointer gives the default record, unlike an answer
    // with a required value missing.
    EXPECT_EQ(AppStartup::convert(nullptr), AppStartup{});
}

TEST(AppStartupConversion, MissingCreditDataAddressesOrNamesOfALevelOrParentStillGiveTheRecord) {
    // Each pair is a label for the failure message and one change to the complete answer. The
    // parent case adds an empty object, as the complete answer has no parent.
    const std::vector<std::pair<std::string, std::function<void(json&)>>> cases{
        {"credit data", [](json& a) { a["user"].erase("creditData"); }},
        {"addresses", [](json& a) { a["user"].erase("mainAddresses"); }},
        {"structure level name", [](json& a) { a["user"]["structures"][0]["level"].erase("name"); }},
        {"structure level id", [](json& a) { a["user"]["structures"][0]["level"]["id"] = nullptr; }},
        {"structure parent without id and name", [](json& a) { a["user"]["structures"][0]["parent"] = json::object(); }},
    };
    for (const auto& [name, change] : cases) {
        // ASSERT_TRUE below leaves the whole test on failure, so the trace is what tells which
        // case stopped it.
        SCOPED_TRACE(name);
        // A new copy for each case keeps the changes from adding up.
        json answer = completeAnswer();
        change(answer);
        const auto record = AppStartup::convert(&answer);
        ASSERT_TRUE(record);
        EXPECT_EQ(*record, AppStartup::fromAnswer(&answer));
    }
    // Both optional parts go at once, to pin their defaults: zero for the three credit amounts and
    // empty text for the address.
    json answer = completeAnswer();
    answer["user"].erase("creditData");
    answer["user"].erase("mainAddresses");
    const auto record = AppStartup::convert(&answer);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->user.creditData, (AppStartup::User::CreditData{0, 0.0, 0.0}));
    EXPECT_EQ(record->user.address, "");
}

TEST(AppStartupConversion, AMissingOrMistypedRequiredValueGivesNoRecord) {
    // Optional does not mean loosely typed. Credit data may be absent as a whole, but when present
    // a minimum order of 1.5 or an available amount of "820.5" rejects the answer; likewise a
    // level name may be missing but not be the number 2. One bad entry inside a list is enough to
    // lose the whole record.
    const std::vector<std::pair<std::string, std::function<void(json&)>>> cases{
        {"user id", [](json& a) { a["user"].erase("id"); }},
        {"user name as number", [](json& a) { a["user"]["name"] = 5; }},
        {"profile", [](json& a) { a["user"].erase("profile"); }},
        {"profile id", [](json& a) { a["user"]["profile"].erase("id"); }},
        {"cycle", [](json& a) { a["user"].erase("cycle"); }},
        {"canImpersonate", [](json& a) { a["user"]["canImpersonate"] = "no"; }},
        {"isCollaborator", [](json& a) { a["user"].erase("isCollaborator"); }},
        {"available as text", [](json& a) { a["user"]["creditData"]["available"] = "820.5"; }},
        {"minimum order as real", [](json& a) { a["user"]["creditData"]["minimumOrder"] = 1.5; }},
        {"telephone type", [](json& a) { a["user"]["telephones"][0].erase("type"); }},
        {"leader telephone number", [](json& a) { a["user"]["leader"]["telephones"][0]["number"] = 5; }},
        {"structure id", [](json& a) { a["user"]["structures"][0].erase("id"); }},
        {"structure level name as number", [](json& a) { a["user"]["structures"][0]["level"]["name"] = 2; }},
        {"business model id", [](json& a) { a["user"]["businessModels"][1]["id"] = 1; }},
        {"terms flag", [](json& a) { a["termsAndConditions"] = json::object(); }},
        {"rank", [](json& a) { a["userGrowth"]["currentRank"] = 3; }},
    };
    for (const auto& [name, change] : cases) {
        json answer = completeAnswer();
        change(answer);
        // EXPECT rather than ASSERT, so the remaining cases still run after a failure.
        EXPECT_FALSE(AppStartup::convert(&answer)) << name;
    }
}

}  // namespace
}  // namespace Zadovov::app_startup_conversion_test
