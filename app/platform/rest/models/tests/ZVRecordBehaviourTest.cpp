// ZVRecordBehaviourTest.cpp — what the records compute: parameter dictionaries, the leader
// walk, structure, e-mail, telephone and product builders, role titles, the training signature.
#include <gtest/gtest.h>

#include <sdk/foundation/UserDefaults.h>

#include "platform/rest/clients/ZVRestSettings.h"
#include "platform/rest/models/ZVBillingModels.h"
#include "platform/rest/models/ZVBusinessModels.h"
#include "platform/rest/models/ZVIndicatorModels.h"
#include "platform/rest/models/ZVOrderModels.h"
#include "platform/rest/models/ZVProductModels.h"
#include "platform/rest/models/ZVSellerModels.h"
#include "platform/rest/models/ZVSubcycleModels.h"
#include "platform/rest/models/ZVTrainingModels.h"

namespace Zadovov::zv_record_behaviour_test {
namespace {

TEST(ZVRecordParameters, RequestsBuildTheirDictionaries) {
    auto user = std::make_shared<ZVUser>();
    user->code = 123;
    ZVDolmModelBillPaymentRequest bills;
    ZVDolmModelBillPaymentRequest billsForUser;
    billsForUser.user = user;
    billsForUser.orderingNumber = "A7";
    ZVDolmModelDebtNotificationRequest debts;
    ZVDolmModelDebtNotificationRequest debtsOf5;
    debtsOf5.representativeCode = 5;
    ZVDolmModelBusinessRolesRequest roles;
    ZVDolmModelBusinessRolesRequest rolesOfSeller;
    rolesOfSeller.userId = 42;
    rolesOfSeller.initialCycle = 3;
    rolesOfSeller.finalCycle = 7;
    ZVDolmModelBusinessRolesRequest noRoles;
    noRoles.businessRoles.clear();
    ZVDolmModelSubcyclesRequest subcycles;
    ZVDolmModelSubcyclesRequest subcyclesOf12;
    subcyclesOf12.initialCycleNumber = 12;
    subcyclesOf12.finalCycleNumber = 12;
    subcyclesOf12.commercialStructureCode = 17;
    ZVDolmModelUserIndicatorRequest users;
    ZVDolmModelUserIndicatorRequest usersSearched;
    usersSearched.roleCodes = {3, 5};
    usersSearched.leaderCode = 7;
    usersSearched.searchName = "";

    struct Case {
        const char* name;
        ZVJson actual;
        const char* expected;
    } cases[] = {
        {"bills without user", bills.parameters(), R"({"representativeCode":0,"sortOptions":"number desc","orderingNumber":""})"},
        {"bills of a user", billsForUser.parameters(),
         R"({"representativeCode":123,"sortOptions":"number desc","orderingNumber":"A7"})"},
        {"debts without code", debts.parameters(), R"({})"},
        {"debts of 5", debtsOf5.parameters(), R"({"representativeCode":5})"},
        {"fresh business roles", roles.parameters(), R"({"businessRoles":[7,36,37,38,39,40,41,32,19,35,34,10001,311]})"},
        {"business roles of a seller", rolesOfSeller.parameters(),
         R"({"businessRoles":[7,36,37,38,39,40,41,32,19,35,34,10001,311],"sellerCodes":42,"initialCycle":3,"finalCycle":7})"},
        {"empty business roles", noRoles.parameters(), R"({"businessRoles":[]})"},
        {"fresh subcycles", subcycles.parameters(), R"({"includeOptions":["subcycles"]})"},
        {"subcycles of cycle 12", subcyclesOf12.parameters(),
         R"({"includeOptions":["subcycles"],"initialCycleNumber":12,"finalCycleNumber":12,"commercialStructureCode":17})"},
        {"fresh user indicators", users.parameters(),
         R"({"functionCode":1,"businessRoleActive":1,"searchWholeNetwork":true,
             "includeOptions":["sellerPictures","telephones","commercialInformation","comercialSituation"],"page":1,"pageSize":50})"},
        {"user indicators searched", usersSearched.parameters(),
         R"({"functionCode":1,"businessRoleActive":1,"searchWholeNetwork":true,
             "includeOptions":["sellerPictures","telephones","commercialInformation","comercialSituation"],"page":1,"pageSize":50,
             "roleCode":[3,5],"leaderCode":7,"name":""})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.actual, ZVJson::parse(c.expected));
    }
}

TEST(ZVRecordParameters, FreshRecordsHoldTheirInitialValues) {
    EXPECT_EQ(zvDictionary(ZVDolmModelCommercialIndicatorsRequest{}), ZVJson::parse(R"({"commercialCode":0,"cycle":0,"code":[]})"));
    EXPECT_EQ(zvDictionary(ZVDolmModelGroupIndicatorsRequest{}), ZVJson::parse(R"({"groupCode":0,"cycle":0,"kpiCodes":[]})"));
    EXPECT_EQ(zvDictionary(ZVDolmModelSellersRequest{}), ZVJson::object());
    EXPECT_EQ(zvDictionary(ZVDolmModelSeller{}), ZVJson::parse(R"({"code":0})"));
    EXPECT_EQ(zvDictionary(ZVDolmModelOrdersRequest{}), ZVJson::object());
    EXPECT_EQ(zvDictionary(ZVDolmModelSellerIndicatorsRequest{}), ZVJson::parse(R"({"user_id":"","cycle":0,"kpiCode":[]})"));
    ZVDolmModelCalendarsRequest calendars;
    calendars.commercialStructureCode = 1234;
    EXPECT_EQ(zvDictionary(calendars), ZVJson::parse(R"({"commercialStructureCode":1234})")) << "code-only fields are written";
}

TEST(ZVRecordBehaviour, BusinessStatusCodeIsTakenOverOnlyForKnownIntegerCodes) {
    struct Case {
        const char* json;
        std::optional<ZVBusinessStatusType> expected;
    } cases[] = {
        {"6", ZVBusinessStatusType::delivered}, {"11", ZVBusinessStatusType::cancelledSGI},
        {"12", ZVBusinessStatusType::reorder},  {"0", ZVBusinessStatusType::undefined},
        {"9", std::nullopt},  {"10", std::nullopt}, {"13", std::nullopt}, {"-1", std::nullopt},
        {"\"6\"", std::nullopt}, {"null", std::nullopt}, {"6.0", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        auto info = ZVModelMapper::object<ZVDolmModelOrderBusinessInformation>(
                        std::string(R"({"businessStatusName":"N","orderingCycle":3,"businessStatusCode":)") + c.json + "}")
                        .value();
        EXPECT_EQ(info.businessStatusCode, c.expected);
        EXPECT_EQ(info.businessStatusName, "N");
        EXPECT_EQ(info.orderingCycle, ZVNumber(3));
    }
    ZVDolmModelOrderBusinessInformation info;
    info.setValue(6, "businessStatusCode");
    info.setValue(9, "businessStatusCode");
    EXPECT_EQ(info.businessStatusCode, ZVBusinessStatusType::delivered) << "a later unknown code keeps the earlier status";
    info.setValue("x", "marketingCycle");
    EXPECT_EQ(info.marketingCycle, "x");
}

TEST(ZVRecordBehaviour, BusinessRoleTitles) {
    EXPECT_EQ(businessRoleType::title(*businessRoleType::fromCode(10001)), "Inicios Completos");
    EXPECT_EQ(businessRoleType::title(*businessRoleType::fromCode(1200)), "Oro");
    EXPECT_EQ(businessRoleType::title(*businessRoleType::fromCode(1232)), "Oro");
    EXPECT_NE(*businessRoleType::fromCode(1200), *businessRoleType::fromCode(1232));
    for (std::int64_t code : {8, 33, 1204}) EXPECT_FALSE(businessRoleType::fromCode(code)) << code;
    EXPECT_EQ(businessRoleType::allCases().size(), 25u);
}

TEST(ZVRecordBehaviour, CommercialStructureFromASourceStructure) {
    ZVSourceStructure source{"00123", "Sector", ZVStructureLevel{"2", "Sector"}, ZVSourceStructure::Parent{"45", "Top"}};
    auto s = ZVDolmModelCommercialStructure::fromAppStartupStructure(source);
    EXPECT_EQ(s.code, 123);
    EXPECT_EQ(s.level, (ZVStructureLevel{"2", "Sector"}));
    ASSERT_TRUE(s.parent);
    EXPECT_EQ(s.parent->code, ZVNumber(45));
    EXPECT_EQ(s.parent->name, "Top");
    EXPECT_FALSE(s.parent->parent);

    for (const char* id : {"", "12a", " 1", "+-1", "99999999999999999999"}) {
        EXPECT_EQ(ZVDolmModelCommercialStructure::fromGraphQLStructure({id, "n", {}, {}}).code, 0) << id;
    }
    EXPECT_EQ(ZVDolmModelCommercialStructure::fromGraphQLStructure({"+7", "n", {}, {}}).code, 7);
    EXPECT_EQ(ZVDolmModelCommercialStructure::fromGraphQLStructure({"-7", "n", {}, {}}).code, -7);
    auto bare = ZVDolmModelCommercialStructure::fromGraphQLStructure({"1", "n", {}, {}});
    EXPECT_FALSE(bare.level);
    EXPECT_FALSE(bare.parent);
    auto oddParent = ZVDolmModelCommercialStructure::fromGraphQLStructure({"1", "n", {}, ZVSourceStructure::Parent{"x", "P"}});
    ASSERT_TRUE(oddParent.parent);
    EXPECT_FALSE(oddParent.parent->code);
    EXPECT_EQ(oddParent.parent->name, "P");
}

TEST(ZVRecordBehaviour, ManagementStructureIsTheTopOfTheChain) {
    ZVDolmModelSellerCommercialStructure node;
    EXPECT_EQ(&node.managementStructure(), &node);
    node.parent = std::make_shared<ZVDolmModelSellerCommercialStructure>();
    node.parent->parent = std::make_shared<ZVDolmModelSellerCommercialStructure>();
    node.parent->parent->name = "B";
    EXPECT_EQ(node.managementStructure().name, "B");
}

std::shared_ptr<ZVDolmModelLeader> leaderAt(const char* name, std::optional<std::int64_t> level,
                                            std::shared_ptr<ZVDolmModelLeader> upper) {
    auto l = std::make_shared<ZVDolmModelLeader>();
    l->name = name;
    l->leader = std::move(upper);
    if (level) {
        l->commercialStructure = std::make_shared<ZVDolmModelSellerCommercialStructure>();
        l->commercialStructure->level = std::make_shared<ZVDolmModelLeaderLevel>();
        l->commercialStructure->level->code = *level;
    }
    return l;
}

TEST(ZVRecordBehaviour, LeaderForCurrentUserWalksUpToTheTargetLevel) {
    sdk::UserDefaults::resetStandardForTesting();
    auto& defaults = sdk::UserDefaults::standard();
    auto chain = leaderAt("A", 3, leaderAt("B", 2, leaderAt("C", 1, nullptr)));
    auto noLevelTwo = leaderAt("A", 3, leaderAt("B", 4, leaderAt("C", 1, nullptr)));
    struct Case {
        const char* country;
        const char* profile;
        const std::shared_ptr<ZVDolmModelLeader>& leader;
        const char* expected;
    } cases[] = {
        {"CHILE", "GR", chain, "B"},     {"CHILE", "GR", noLevelTwo, "C"}, {"CHILE", "ZK", chain, "A"},
        {"MEXICO", "GR", chain, "A"},    {"chile", "GR", chain, "A"},      {"CHILE", "XX", chain, "A"},
        {"PERU", "GR", chain, "B"},      {"ARGENTINA", "SV", chain, "B"},  {"", "", chain, "A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.country) + "/" + c.profile);
        defaults.set(sdk::PropertyValue(c.country), "country");
        defaults.set(sdk::PropertyValue(c.profile), "profile");
        EXPECT_EQ(c.leader->leaderForCurrentUser().name, c.expected);
    }
    auto alone = leaderAt("Solo", 9, nullptr);
    EXPECT_EQ(&alone->leaderForCurrentUser(), alone.get());
    EXPECT_EQ(ZVDolmModelLeader::targetLevelCode("ECUADOR", "GDN"), 2);
    EXPECT_EQ(ZVDolmModelLeader::targetLevelCode("COLOMBIA", "ZKO"), 3);
    EXPECT_FALSE(ZVDolmModelLeader::targetLevelCode("COLOMBIA", "LNN"));
    sdk::UserDefaults::resetStandardForTesting();
}

TEST(ZVRecordBehaviour, EmailTelephoneAndCreditDataBuilders) {
    auto email = ZVDolmModelEmail::withEmail("a@b.c");
    EXPECT_EQ(email.type, ZVNumber(1));
    EXPECT_EQ(email.email, "a@b.c");
    EXPECT_EQ(email.newsLetterAccepted, true);
    ZVDolmModelEmail empty;
    EXPECT_FALSE(empty.type || empty.email || empty.newsLetterAccepted);

    auto phone = ZVDolmModelTelephone::withTelephone({"+54 9 11", 2});
    EXPECT_EQ(phone.type, ZVNumber(2));
    EXPECT_EQ(phone.telephone, "+54 9 11");

    ZVDolmModelCreditData credit(ZVNumber(100), std::nullopt, std::nullopt, std::nullopt, ZVNumber(20.5), ZVNumber(10));
    EXPECT_EQ(zvDictionary(credit), ZVJson::parse(R"({"limit":100,"availableBalance":20.5,"orderMinimum":10})"));
}

TEST(ZVRecordBehaviour, ProductLinesFromTheOrderData) {
    ZVProductDetail detail{"P1", "Crema", 12.5, 3.0, CompanyBrandEnum::vivozi};
    ZVDolmModelProduct item(ZVOrderItem{detail, 2});
    EXPECT_EQ(item.productCode, "P1");
    EXPECT_EQ(item.quantity, 2);
    EXPECT_EQ(item.unitNetValue, 12.5);
    EXPECT_EQ(item.companyBrandId, CompanyBrandEnum::vivozi);
    EXPECT_FALSE(item.promotion || item.cutReason);

    ZVDolmModelProduct gift(ZVOrderGift{detail, 1, ZVOrderGift::Promotion{"120", "Regalo"}});
    ASSERT_TRUE(gift.promotion);
    EXPECT_EQ(gift.promotion->code, ZVNumber(120));
    EXPECT_EQ(gift.promotion->title, "Regalo");
    EXPECT_FALSE(gift.unitNetValue || gift.companyBrandId);
    EXPECT_EQ(gift.unitPointsQuantity, 3.0);

    ZVDolmModelProduct bareGift(ZVOrderGift{detail, 1, std::nullopt});
    ASSERT_TRUE(bareGift.promotion);
    EXPECT_FALSE(bareGift.promotion->code || bareGift.promotion->title);

    ZVDolmModelProduct cut(ZVOrderCutItem{detail, 1, ZVOrderCutItem::CutReason{"1a", "Sin stock"}});
    ASSERT_TRUE(cut.cutReason);
    EXPECT_FALSE(cut.cutReason->id);
    EXPECT_EQ(cut.cutReason->_description, "Sin stock");
    for (const auto* p : {&item, &gift, &cut}) EXPECT_FALSE(p->number || p->unitTableValue || p->unitMarketValue);

    EXPECT_EQ(zvCompanyBrandFromRawValue(1), CompanyBrandEnum::zodod);
    EXPECT_EQ(zvCompanyBrandFromRawValue(3), CompanyBrandEnum::dizuvev);
    for (std::int64_t raw : {0, 4, -1}) EXPECT_FALSE(zvCompanyBrandFromRawValue(raw)) << raw;
}

TEST(ZVRecordBehaviour, GeneratedSubcyclesAreFixed) {
    auto a = zvDictionary(ZVDolmModelSubcycle{});
    auto details = ZVDolmModelSubcycleDetail::generateSubcycles();
    ASSERT_EQ(details.size(), 2u);
    EXPECT_EQ(details[0].isSubCycleOnPeriod, ZVNumber(true));
    EXPECT_EQ(details[1].isSubCycleOnPeriod, ZVNumber(false));
    EXPECT_EQ(details[0].initialDate, "2018-11-22T00:00:00Z");
    EXPECT_EQ(details[1].endDate, "2018-11-30T00:00:00Z");
    EXPECT_FALSE(details[0].subCycle);
    EXPECT_EQ(zvDictionary(details[0]), zvDictionary(ZVDolmModelSubcycleDetail::generateSubcycles()[0]));
    EXPECT_EQ(a, ZVJson::parse(R"({"subCycles":[]})"));
}

TEST(ZVRecordBehaviour, IndicatorDepthsAndServiceType) {
    EXPECT_EQ(kpiLevel::kpiLevelValue(ZVIndicatorKpiLevelType::group), "GrupoDireto");
    EXPECT_EQ(kpiLevel::kpiLevelValue(ZVIndicatorKpiLevelType::network), "Rede");
    EXPECT_EQ(kpiLevel::kpiLevelValue(ZVIndicatorKpiLevelType::level8), "8");
    EXPECT_EQ(kpiLevel::fromRawValue("multiplier"), ZVIndicatorKpiLevelType::multiplier);
    EXPECT_FALSE(kpiLevel::fromRawValue("Group"));
    EXPECT_EQ(serviceType::fromRawValue("goalLider"), ZVModelServiceType::goalLider);
    EXPECT_FALSE(serviceType::fromRawValue("goallider"));
}

class ZVTrainingRecords : public ::testing::Test {
protected:
    void SetUp() override {
        ZVRestSettings::setOverridesForTesting(std::map<std::string, std::string>{
            {"ENVIRONMENT", "HML"},
            {std::string(kZVTrainingSecretDebugKey), "debug-secret"},
            {std::string(kZVTrainingSecretProductionKey), "production-secret"},
            {std::string(kZVTrainingPasswordKey), "12345678"}});
    }
    void TearDown() override { ZVRestSettings::setOverridesForTesting(std::nullopt); }
};

TEST_F(ZVTrainingRecords, UserDataSplitsTheNameAndFillsDefaults) {
    struct Case {
        const char* name;
        const char* first;
        const char* last;
    } cases[] = {{"Ana Maria Lopez", "Ana", "Lopez"}, {"Ana", "Ana", "Ana"}, {"   ", "", ""}, {" Ana  Lopez ", "Ana", "Lopez"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ZVModelUserData data(c.name, "", "login", "id", "");
        EXPECT_EQ(data.name, c.first);
        EXPECT_EQ(data.lastName, c.last);
        EXPECT_EQ(data.email, "-");
        EXPECT_FALSE(data.businessUnitL4);
        EXPECT_EQ(data.password, "12345678") << "the placeholder password comes from the configuration";
    }
    ZVModelUserData withUnit("Ana", "a@b.c", "l", "c", "Unit");
    EXPECT_EQ(withUnit.businessUnitL4, ZVJson("Unit"));
    EXPECT_EQ(zvDictionary(withUnit).at("occupationArea"), "Beauty Consultant");
}

TEST_F(ZVTrainingRecords, SignedRequestHashesIpIdentifierAndSecret) {
    ZVModelUserData data("Ana Lopez", "a@b.c", "l", "c", "");
    ZVModelMalaysiaTrainingRequest request("user-1", data);
    EXPECT_EQ(request.clientIP, "127.0.0.1");
    EXPECT_EQ(request.userIdentifier, "user-1");
    EXPECT_EQ(request.hashData.size(), 44u);
    EXPECT_EQ(request.hashData, ZVModelMalaysiaTrainingRequest::signature("127.0.0.1", "user-1", "debug-secret"));
    EXPECT_EQ(request.hashData, ZVModelMalaysiaTrainingRequest("user-1", data).hashData);
    // SHA-256 of UTF-16LE "ab" (61 00 62 00).
    EXPECT_EQ(ZVModelMalaysiaTrainingRequest::signature("a", "b", ""), "j7IO9jztQUX8Lpg//ll9Hc/zkVTDvyHw+p3eagxQ/ck=");
    ASSERT_TRUE(request.genericData);
    EXPECT_EQ(request.genericData->at("name"), "Ana");
    request.clientIP = "10.0.0.1";
    EXPECT_EQ(request.hashData, ZVModelMalaysiaTrainingRequest::signature("127.0.0.1", "user-1", "debug-secret"));

    ZVRestSettings::setOverridesForTesting(std::map<std::string, std::string>{
        {"ENVIRONMENT", "STG"}, {std::string(kZVTrainingSecretProductionKey), "production-secret"}});
    EXPECT_EQ(ZVModelMalaysiaTrainingRequest("user-1", data).hashData,
              ZVModelMalaysiaTrainingRequest::signature("127.0.0.1", "user-1", "production-secret"));
}

}  // namespace
}  // namespace Zadovov::zv_record_behaviour_test
