// ZVUserBuildersTest.cpp — the user record built from a GraphQL user and from a start-up user,
// and its stored JSON text read back.
#include <gtest/gtest.h>

#include "platform/rest/models/ZVUser.h"

namespace Zadovov {
namespace {

// Checks that a user record built from either source carries the right values, and that its stored
// text reads back. One filled-in GraphQL user feeds three of the four tests; each call returns a
// fresh value, so a test can blank or change fields without touching the others. The expected
// results lean on the order of its telephones and on its zero-padded code, so a change here moves
// results further down. The start-up user has another type and is filled in by its own test.
User graphQLUser() {
    User u;
    u.id = "12345";
    u.name = "Ana Lopez";
    u.birthday = "1990-05-17T00:00:00Z";
    u.profile = Profile{"LNN", "Líder", ""};
    u.mainEmail = "ana@zodod.example";
    u.telephones = {{"111", 2}, {"222", 1}, {"333", 1}};
    u.cycle.cycleId = 202405;
    u.cycle.dateStart = "2024-04-01";
    u.structures = {CommercialStructure{"00123", "Sector", Level{"2", "Sector"}, Parent{"45", "Gerencia"}}};
    u.creditData = CreditData{500, 120.5, 1000};
    u.address = "Calle 1";
    u.sellerPictures = {{"https://p/1.png"}, {"https://p/2.png"}};
    u.canImpersonate = true;
    u.isPrepaid = true;
    u.isVaskCountryApiBackend = true;
    u.leader = Leader{"9", "Lea", "555", "lea@z", {}};
    u.businessModels = {{"1", "Venta directa"}};
    return u;
}

// An absent user gives no record rather than an empty one. A present one must give a record, which
// is asserted before the dereferences that follow.
TEST(ZVUserBuilders, FromAGraphQLUser) {
    EXPECT_FALSE(ZVUser::fromGraphQLUser(std::nullopt));
    auto user = ZVUser::fromGraphQLUser(graphQLUser());
    ASSERT_TRUE(user);
    EXPECT_EQ(user->code, 12345);
    // The first telephone of type 1 becomes the main one: 222 and 333 both have type 1, and 222
    // comes first. The mobile number is the type 2 entry, 111.
    EXPECT_EQ(user->mainTelephone, "222");
    EXPECT_EQ(user->mainMobilePhone, "111");
    ASSERT_TRUE(user->telephones);
    ASSERT_EQ(user->telephones->size(), 3u);
    EXPECT_EQ((*user->telephones)[0].type, ZVNumber(2));
    EXPECT_EQ((*user->telephones)[2].telephone, "333");
    EXPECT_EQ(user->mainPicture, "https://p/1.png");
    EXPECT_EQ(user->roleName, "Líder");
    EXPECT_EQ(user->userProfileString, "LNN");
    ASSERT_TRUE(user->currentCycle && user->currentCycle->dolmCycle);
    EXPECT_EQ(user->currentCycle->dolmCycle->number, ZVNumber(202405));
    EXPECT_EQ(user->currentCycleGQL->dateStart, "2024-04-01");
    ASSERT_EQ(user->emails->size(), 1u);
    EXPECT_EQ((*user->emails)[0].email, "ana@zodod.example");
    ASSERT_EQ(user->structures->size(), 1u);
    // Codes become numbers, so leading zeros go: "00123" gives 123.
    EXPECT_EQ((*user->structures)[0].code, 123);
    EXPECT_EQ((*user->structures)[0].parent->code, ZVNumber(45));
    // The fixture gives 500, 120.5 and 1000 in the order minimum, balance, limit. It gives nothing
    // for allocatedToBill, which stays empty.
    EXPECT_EQ(user->creditData->limit, ZVNumber(1000.0));
    EXPECT_EQ(user->creditData->availableBalance, ZVNumber(120.5));
    EXPECT_EQ(user->creditData->orderMinimum, ZVNumber(500));
    EXPECT_FALSE(user->creditData->allocatedToBill);
    EXPECT_TRUE(user->birthday);
    EXPECT_TRUE(user->isPrepaid && user->isVaskCountryApiBackend && user->canImpersonate);
    EXPECT_EQ(user->leader->name, "Lea");
    EXPECT_EQ(user->businessModels->at(0).name, "Venta directa");
}

// The whole id must be a number that fits 64 bits, else the code is 0: "12a" is not cut to 12, a
// leading space is refused, a plus sign is accepted, and twenty nines overflow.
TEST(ZVUserBuilders, CodesTelephonesPicturesAndEmptyValues) {
    struct Case {
        const char* id;
        std::int64_t code;
    } cases[] = {{"12345", 12345}, {"12a", 0}, {"+7", 7}, {"", 0}, {" 1", 0}, {"99999999999999999999", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto u = graphQLUser();
        u.id = c.id;
        EXPECT_EQ(ZVUser::fromGraphQLUser(u)->code, c.code);
    }
    auto bare = graphQLUser();
    bare.sellerPictures.clear();
    bare.telephones.clear();
    bare.mainEmail.clear();
    bare.birthday = "not a date";
    bare.cycle.cycleId = 0;
    auto user = ZVUser::fromGraphQLUser(bare);
    EXPECT_FALSE(user->mainPicture);
    EXPECT_FALSE(user->mainTelephone || user->mainMobilePhone);
    // No telephones still gives a list, an empty one, and an empty mail address still gives one
    // entry with empty text. Only the values picked out of a list are absent.
    EXPECT_TRUE(user->telephones && user->telephones->empty());
    ASSERT_EQ(user->emails->size(), 1u);
    EXPECT_EQ((*user->emails)[0].email, "");
    EXPECT_FALSE(user->birthday);
    EXPECT_EQ(user->currentCycle->dolmCycle->number, ZVNumber(0)) << "the cycle is always made";
}

TEST(ZVUserBuilders, FromAStartUpUser) {
    AppStartup::User s;
    s.code = "00077";
    s.name = "Bea";
    s.mainPicture = "https://p/b.png";
    s.roleName = "Consultora";
    s.userProfileCode = "ZK";
    s.mainEmail = "bea@z";
    s.cycle.cycleId = 202406;
    s.cycle.subcycle = Subcycle{"2", "a", "b"};
    s.telephones = {{"444", 1}};
    // A structure's code follows the same rule as the user's id, so "12a" is expected as 0.
    s.structures = {ZVSourceStructure{"12a", "S", std::nullopt, std::nullopt}};
    s.businessModels = {{"3", "Online"}};
    auto user = ZVUser::fromAppStartupUser(s);
    EXPECT_EQ(user.code, 77);
    EXPECT_EQ(user.mainPicture, "https://p/b.png");
    EXPECT_EQ(user.userProfileString, "ZK");
    EXPECT_EQ(user.mainTelephone, "444");
    EXPECT_EQ(user.currentCycleGQL->subcycle->subcycleId, "2");
    EXPECT_EQ((*user.structures)[0].code, 0);
    EXPECT_FALSE(user.leader) << "no leader in the record, none in the user";
    EXPECT_FALSE(user.isPrepaid || user.isVaskCountryApiBackend);
    EXPECT_EQ(user.businessModels->at(0).id, "3");
}

TEST(ZVUserBuilders, TheStoredTextReadsBackTheSameRecord) {
    auto user = *ZVUser::fromGraphQLUser(graphQLUser());
    auto text = ZVModelMapper::jsonText(user);
    auto back = ZVModelMapper::object<ZVUser>(text);
    ASSERT_TRUE(back);
    // Code-only fields are written but, as everywhere in the mapping, not read back.
    auto expected = zvDictionary(user);
    // Both erased keys sit in element 0, so the fixture must keep at least one mail address and
    // one structure.
    expected["emails"][0].erase("newsLetterAccepted");
    expected["structures"][0].erase("level");
    EXPECT_EQ(zvDictionary(back.value()), expected);
    // These fields are also compared as typed values, which shows a loss that the dictionary of
    // both records would hide.
    EXPECT_EQ(back.value().leader, user.leader);
    EXPECT_EQ(back.value().businessModels, user.businessModels);
    EXPECT_EQ(back.value().currentCycleGQL, user.currentCycleGQL);
}

}  // namespace
}  // namespace Zadovov
