// UserRecordsTest.cpp — the start-up record, the user record from its sources and its stored
// form, role codes and the token records.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sdk/foundation/UserDefaults.h>

#include "AuthTestSupport.h"
#include "platform/authentication/session/ZVTokenRecords.h"
#include "platform/authentication/user/AppStartup.h"
#include "platform/authentication/user/UserRoleCode.h"
#include "platform/authentication/user/ZVUserBuilders.h"
#include "platform/rest/models/ZVBillingModels.h"
#include "platform/rest/models/ZVSellerModels.h"

namespace Zadovov::test::user_records_test {
namespace {

using nlohmann::json;

json startupAnswer() {
    return json::parse(R"({
      "termsAndConditions": {"isAccepted": true},
      "userGrowth": {"currentRank": "bronze"},
      "user": {
        "id": "-42", "name": "Ana", "birthday": "1990-03-14T00:00:00-05:00",
        "profile": {"id": "LNN", "name": "Líder"},
        "mainEmail": "",
        "telephones": [{"number": "m1", "type": 2}, {"number": "h1", "type": 1}, {"number": "h2", "type": 1}, null],
        "cycle": {"cycleId": 202412, "dateStart": "a", "dateEnd": "b", "daysToEndDate": "3"},
        "structures": [{"id": "5", "name": "S"}, null],
        "sellerPictures": [{"profilePicture": "p1"}, {"profilePicture": "p2"}],
        "canImpersonate": true, "isCollaborator": false,
        "businessModels": [null, {"id": "1", "name": "VD"}],
        "unknownMember": 1
      }
    })");
}

TEST(AppStartupRecord, ReadsEveryMemberWithItsDefaults) {
    const json answer = startupAnswer();
    const AppStartup startup = AppStartup::fromAnswer(&answer);
    EXPECT_TRUE(startup.isTermsAndConditionsAccepted);
    EXPECT_FALSE(startup.isSellingGuidelinesTermAccepted);
    EXPECT_EQ(startup.currentRank, "Bronze");
    EXPECT_EQ(startup.user.code, "-42");
    EXPECT_EQ(startup.user.mainPicture, "p1");
    EXPECT_FALSE(startup.user.leader.has_value());
    EXPECT_EQ(startup.user.address, "");
    EXPECT_EQ(startup.user.creditData, (AppStartup::User::CreditData{0, 0.0, 0.0}));
    ASSERT_EQ(startup.user.telephones.size(), 4u);
    EXPECT_EQ(startup.user.telephones[3], (AppStartup::User::Telephone{"", 0}));
    ASSERT_EQ(startup.user.structures.size(), 2u);
    // A structure without level and parent still gets both, with nothing in them.
    EXPECT_EQ(startup.user.structures[0].parent, AppStartup::User::Parent{});
    EXPECT_EQ(startup.user.structures[0].level, AppStartup::User::Level{});
    EXPECT_EQ(startup.user.structures[1].id, "");
    EXPECT_EQ(startup.user.businessModels[0], (AppStartup::User::BusinessModel{"", ""}));
    EXPECT_FALSE(startup.user.cycle.subcycle.has_value());

    EXPECT_EQ(AppStartup::fromAnswer(nullptr), AppStartup{});
    json reordered = answer;
    std::swap(reordered["user"]["telephones"][0], reordered["user"]["telephones"][1]);
    EXPECT_NE(AppStartup::fromAnswer(&reordered), startup);
    EXPECT_EQ(AppStartup::fromAnswer(&answer), startup);
    EXPECT_EQ(capitalizingFirstLetter("BRONZE"), "BRONZE");
    EXPECT_EQ(capitalizingFirstLetter("ébano"), "Ébano");
}

TEST(UserRecord, FromTheStartupUserFollowsTheSharedRules) {
    const json answer = startupAnswer();
    const ZVUser user = makeUser(AppStartup::fromAnswer(&answer).user);
    EXPECT_EQ(user.code, -42);
    EXPECT_EQ(user.mainMobilePhone, "m1");
    EXPECT_EQ(user.mainTelephone, "h1");
    ASSERT_TRUE(user.emails.has_value());
    EXPECT_EQ(user.emails->size(), 1u);  // also for an empty main e-mail
    EXPECT_TRUE(user.isLNN());
    EXPECT_FALSE(user.isFunction8());
    EXPECT_TRUE(user.canImpersonate);
    ASSERT_TRUE(user.currentCycle);
    EXPECT_EQ(user.currentCycle->cycleNumber(), 12);
    EXPECT_EQ(user.currentCycle->formatted(), "12/2024");
    // The start-up structure's empty parent has no code, so the top-most code is 0.
    EXPECT_EQ(user.getCommercialCodeFromParent(), 0);
    ASSERT_TRUE(user.birthday.has_value());
}

// The start-up answer does not tell the per-country back-end switch: the user built from it has
// it off, whatever an answer holds beyond the document.
TEST(UserRecord, TheStartupUserHasThePerCountryBackEndSwitchOff) {
    for (const json& flag : {json(true), json(false), json(nullptr)}) {
        SCOPED_TRACE(flag.dump());
        json answer = startupAnswer();
        answer["user"]["isVaskCountryApiBackend"] = flag;
        const auto user = makeUser(AppStartup::fromAnswer(&answer).user);
        EXPECT_FALSE(user.isVaskCountryApiBackend);
        EXPECT_FALSE(user.isPrepaid);
    }
}

TEST(UserRecord, IdentifiersAndProfilesReadExactly) {
    struct Case { const char* id; std::int64_t code; };
    for (const Case c : {Case{"", 0}, Case{"12a", 0}, Case{"-7", -7}, Case{"99999999999999999999", 0}}) {
        SCOPED_TRACE(c.id);
        User u;
        u.id = c.id;
        EXPECT_EQ(makeUser(u).code, c.code);
    }
    struct Profile { const char* raw; bool lnn, lider, gv, function8; };
    for (const Profile p : {Profile{"lnn", false, false, false, false}, Profile{"GV", false, false, true, true},
                            Profile{"LIDER", false, true, false, true}, Profile{"LNN", true, false, false, false}}) {
        SCOPED_TRACE(p.raw);
        ZVUser user;
        user.userProfileString = p.raw;
        EXPECT_EQ(user.isLNN(), p.lnn);
        EXPECT_EQ(user.isLider(), p.lider);
        EXPECT_EQ(user.isGV(), p.gv);
        EXPECT_EQ(user.isFunction8(), p.function8);
    }
}

TEST(UserRecord, FromABackEndPersonTakesHerCodeNameAndFirstPicture) {
    ZVDolmModelPerson person;
    person.code = 4321;
    const ZVUser bare = makeUser(person);
    EXPECT_EQ(bare.code, 4321);
    EXPECT_FALSE(bare.name);
    EXPECT_FALSE(bare.mainPicture);

    person.personalData = std::make_shared<ZVDolmPersonalData>();
    person.personalData->name = "Ana Ruiz";
    ZVDolmPersonPictures first, second;
    first.urlPicture = "https://img.example/1.png";
    second.urlPicture = "https://img.example/2.png";
    person.peoplePictures = std::vector<ZVDolmPersonPictures>{first, second};
    const ZVUser full = makeUser(person);
    EXPECT_EQ(full.name, "Ana Ruiz");
    EXPECT_EQ(full.mainPicture, "https://img.example/1.png");
    EXPECT_FALSE(full.mainEmail);
    EXPECT_FALSE(full.currentCycle);
}

TEST(UserRecord, TheStoredFormReadsBackTheSameValues) {
    User source;
    source.id = "1001";
    source.name = "Ana";
    source.birthday = "1990-03-14T10:20:30-05:00";
    source.profile = {"ZK", "Consultora", ""};
    source.telephones = {{"555", 2}};
    source.cycle.cycleId = 202405;
    source.cycle.subcycle = Subcycle{"2", "x", "y"};
    source.structures = {{"12", "Sector", Level{"1", "L"}, Parent{"7", "Zona"}}};
    source.leader = Leader{"2002", "Lucía", "", "l@example.com", {{"1", 1}}};
    source.businessModels = {{"1", "VD"}};
    source.creditData = {100, 5.5, 10};
    source.isVaskCountryApiBackend = true;
    const ZVUser user = makeUser(source);

    auto back = ZVUser::fromStoredText(user.storedText());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->code, 1001);
    EXPECT_EQ(back->name, "Ana");
    EXPECT_EQ(back->mainMobilePhone, "555");
    EXPECT_EQ(back->telephones->at(0).telephone, "555");
    EXPECT_EQ(back->emails->size(), 1u);
    EXPECT_EQ(back->businessModels->at(0).name, "VD");
    // A second round trip changes nothing.
    EXPECT_EQ(ZVUser::fromStoredText(back->storedText())->storedText(), back->storedText());
    EXPECT_EQ(back->birthday->timeIntervalSince1970, user.birthday->timeIntervalSince1970);
    EXPECT_EQ(back->leader->telephones.at(0).number, "1");
    EXPECT_EQ(back->currentCycleGQL->subcycle->subcycleId, "2");
    EXPECT_EQ(back->getCommercialCodeFromParent(), 7);
    EXPECT_TRUE(back->isVaskCountryApiBackend);
    EXPECT_EQ(back->creditData->orderMinimum->int64Value(), 100);

    EXPECT_FALSE(ZVUser::fromStoredText("[1]").has_value());
    EXPECT_FALSE(ZVUser::fromStoredText("{broken").has_value());
    // A stored record nested past what any record needs is read as no record, never walked down.
    EXPECT_FALSE(ZVUser::fromStoredText(R"({"code": 5, "leader": )" + std::string(100000, '[') + std::string(100000, ']') + "}")
                     .has_value());
    auto sparse = ZVUser::fromStoredText(R"({"code": 5, "name": null})");
    ASSERT_TRUE(sparse.has_value());
    EXPECT_EQ(sparse->code, 5);
    EXPECT_FALSE(sparse->name.has_value());
}

TEST(UserRecord, EachStoredTextReadsAsItsOwnRecordWhateverWasReadBefore) {
    // Read in turns, again and again (the last one read is kept): each text gives its own record.
    ZVUser ana(1001);
    ana.name = "Ana";
    ZVUser bea(1002);
    bea.name = "Bea";
    const std::string texts[] = {ana.storedText(), ana.storedText(), bea.storedText(), ana.storedText(), "{broken", bea.storedText()};
    const std::optional<std::int64_t> codes[] = {1001, 1001, 1002, 1001, std::nullopt, 1002};
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        SCOPED_TRACE(texts[i]);
        auto user = ZVUser::fromStoredText(texts[i]);
        EXPECT_EQ(user.has_value(), codes[i].has_value());
        if (user && codes[i]) {
            EXPECT_EQ(user->code, *codes[i]);
            EXPECT_EQ(user->storedText(), texts[i]);
        }
    }
}

TEST(UserRecord, TheStoredUserReadsWhatIsStoredNowEachTime) {
    // Read twice unchanged, then replaced, removed, stored under another key and stored broken:
    // each reading answers what the store holds at that moment.
    sdk::UserDefaults::resetStandardForTesting();
    ZVUser first(1001);
    first.name = "Ana";
    storeCurrentUser(first);
    EXPECT_EQ(loadStoredUser()->name, "Ana");
    auto again = loadStoredUser();
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->code, 1001);
    EXPECT_EQ(again->name, "Ana");
    ZVUser second(2002);
    second.name = "Lucía";
    storeCurrentUser(second);
    EXPECT_EQ(loadStoredUser()->code, 2002);
    EXPECT_EQ(loadStoredUser()->name, "Lucía");
    sdk::UserDefaults::standard().set(sdk::PropertyValue(first.storedText()), "ZVOtherUserKey");
    EXPECT_EQ(loadStoredUser("ZVOtherUserKey")->code, 1001);
    EXPECT_EQ(loadStoredUser()->code, 2002);
    sdk::UserDefaults::standard().set(sdk::PropertyValue(std::string("{broken")), kZVUserKey);
    EXPECT_FALSE(loadStoredUser().has_value());
    storeCurrentUser(std::nullopt);
    EXPECT_FALSE(loadStoredUser().has_value());
    sdk::UserDefaults::standard().removeObject("ZVOtherUserKey");
}

TEST(UserRecord, MagazineMenuFilterAndCycleTexts) {
    struct Item { std::string id; };
    auto ids = [](const std::vector<Item>& items) {
        std::vector<std::string> out;
        for (const auto& i : items) out.push_back(i.id);
        return out;
    };
    EXPECT_EQ(ids(filterMagazineMenuItems<Item>({{"magazine"}, {"orders"}, {"magazine_digital"}})),
              (std::vector<std::string>{"orders", "magazine_digital"}));
    EXPECT_EQ(ids(filterMagazineMenuItems<Item>({{"magazine"}, {"orders"}})), (std::vector<std::string>{"magazine", "orders"}));
    EXPECT_EQ(ids(filterMagazineMenuItems<Item>({{"magazine"}, {"magazine"}, {"magazine_digital"}})),
              (std::vector<std::string>{"magazine", "magazine_digital"}));

    EXPECT_EQ(ZVCycle::withNumber(9999).cycleNumber(), 9999);
    EXPECT_EQ(ZVCycle::withNumber(9999).numberFormatted(), "99");
    EXPECT_EQ(ZVCycle().cycleNumber(), 0);
    EXPECT_EQ(ZVCycle().formatted(), "0");
    EXPECT_EQ(makeUser(std::optional<ZVPeruIndicatorsModelPerson>{}).name, "");
}

TEST(RoleCodes, KnownCustomAndUnknownRoles) {
    using L = ZVIndicatorKpiLevelType;
    EXPECT_EQ(UserRoleCode::roleCodeFromRawValue(""), UserRoleCode::RoleCode::unknown);
    EXPECT_FALSE(UserRoleCode::roleCodeFromRawValue("ZKE3").has_value());
    const auto custom = UserRoleCode::fromRoleText("ZKE3");
    EXPECT_TRUE(custom.isCustom());
    EXPECT_EQ(custom.code(), "");
    EXPECT_TRUE(custom.kpiLevels().empty());
    EXPECT_EQ(UserRoleCode::exist(UserRoleCode::RoleCode::unknown).kpiLevels(), std::vector<L>{L::group});
    EXPECT_EQ(UserRoleCode::fromRoleText("FN2").kpiLevels(), (std::vector<L>{L::network, L::group, L::level1, L::level2}));
    EXPECT_EQ(UserRoleCode::fromRoleText("AN").kpiLevels().front(), L::group);
    EXPECT_EQ(UserRoleCode::fromRoleText("AN").kpiLevels().back(), L::level8);
}

TEST(TokenRecords, BothKeySpellingsAndTheRequestParameters) {
    auto token = zvRecordFromJson<ZVSessionModelToken>(json{{"access_token", "a"}, {"expires_in", 3600}, {"refreshToken", "r"}});
    EXPECT_EQ(token.accessToken, "a");
    EXPECT_EQ(token.expiresIn, 3600);
    EXPECT_EQ(token.refreshToken, "r");
    EXPECT_EQ(zvRecordFromJson<ZVSessionModelToken>(json{{"expires_in", "3600"}}).expiresIn, 0);

    ZVModelTokenRequest request;
    request.username = "1001";
    request.password = "x";
    EXPECT_EQ(asParameters(request).dump(), R"({"username":"1001","password":"x","grant_type":"password"})");
    ZVModelTokenRequest code;
    code.authType = AuthType::code;
    code.code = "c";
    code.redirectUri = "r";
    EXPECT_EQ(asParameters(code).dump(), R"({"grant_type":"authorization_code","code":"c","redirectUri":"r"})");
    EXPECT_FALSE(authTypeFromRawValue("Password").has_value());
    EXPECT_EQ(tokenRequestFromJson(json{{"user", "u"}}).username, "u");
    EXPECT_TRUE(parameters(std::nullopt).empty());
}

}  // namespace
}  // namespace Zadovov::test::user_records_test
