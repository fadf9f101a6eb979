// ZVModelMappingTest.cpp — how every record reads its JSON and writes its dictionary form:
// names letter for letter, renamed and code-only keys, nested records and lists, mistyped,
// null and missing members.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/rest/models/ZVBillingModels.h"
#include "platform/rest/models/ZVBusinessModels.h"
#include "platform/rest/models/ZVCommercialStructureModels.h"
#include "platform/rest/models/ZVIndicatorModels.h"
#include "platform/rest/models/ZVOrderModels.h"
#include "platform/rest/models/ZVProductModels.h"
#include "platform/rest/models/ZVSellerModels.h"
#include "platform/rest/models/ZVSubcycleModels.h"
#include "platform/rest/models/ZVTrainingModels.h"

namespace Zadovov::zv_model_mapping_test {
namespace {

template <class R>
ZVJson mapped(std::string_view text) {
    auto record = ZVModelMapper::object<R>(text);
    if (!record) {
        ADD_FAILURE() << "not JSON: " << text;
        return nullptr;
    }
    return zvDictionary(record.value());
}

struct Case {
    std::string_view name;
    ZVJson (*map)(std::string_view);
    std::string_view input;
    std::string_view expected;  // the dictionary form
};

const Case kCases[] = {
    // Names are matched letter for letter; "description" fills `_description`.
    {"Status does not fill status", mapped<ZVModelOrder>, R"({"Status":"x"})", R"({})"},
    {"status fills status", mapped<ZVModelOrder>, R"({"status":"x","valor":12.5})", R"({"status":"x","valor":12.5})"},
    {"description fills _description", mapped<ZVDolmPersonalGender>, R"({"id":"F","description":"Femenino"})",
     R"({"id":"F","description":"Femenino"})"},
    {"_description as a key is unknown", mapped<ZVDolmPersonalGender>, R"({"_description":"x"})", R"({})"},
    {"code-only page size is ignored", mapped<ZVModelTrainingEventsRequest>, R"({"page":3,"page_size":20})", R"({})"},
    {"unknown keys are ignored", mapped<ZVDolmModelCycle>, R"({"number":7,"other":1})", R"({"number":7})"},
    // Nested records and lists of records.
    {"leader with structure, pictures and roles", mapped<ZVDolmModelLeader>,
     R"({"code":5,"name":"Ana","commercialStructure":{"code":10,"name":"S","level":{"code":2,"name":"Sector"}},
         "pictures":[{"urlPicture":"p1"},{"urlPicture":"p2"}],"roles":[{"code":1,"name":"R","funcionCode":3}],
         "leader":{"code":6}})",
     R"({"code":5,"name":"Ana","commercialStructure":{"code":10,"name":"S","level":{"code":2,"name":"Sector"}},
         "pictures":[{"urlPicture":"p1"},{"urlPicture":"p2"}],"roles":[{"code":1,"name":"R","funcionCode":3}],
         "leader":{"code":6}})"},
    {"list elements that are no objects are skipped", mapped<ZVDolmModelLeader>,
     R"({"pictures":[{"urlPicture":"p1"},3,"x",null]})", R"({"code":0,"pictures":[{"urlPicture":"p1"}]})"},
    // Mistyped, null and missing members leave the field as it was.
    {"calendar number as text is refused", mapped<ZVDolmModelCalendar>,
     R"({"cycleNumber":"12","openingDate":5,"closingDate":null,"daysToClose":3})", R"({"daysToClose":3})"},
    {"integer field refuses a decimal", mapped<ZVDolmModelSeller>, R"({"code":1.5,"name":"N"})",
     R"({"code":0,"name":"N"})"},
    {"nested record that is no object stays absent", mapped<ZVDolmModelOrder>,
     R"({"number":"1","representative":"x","deliveryAddress":[]})", R"({"number":"1"})"},
    // Training.
    {"training answer without Status", mapped<ZVModelMalaysiaTrainingResponse>,
     R"({"Status":1,"Token":"t","Url":"https://t","Message":"m"})", R"({"Token":"t","Url":"https://t","Message":"m"})"},
    {"training events", mapped<ZVModelTrainingEventsResponse>,
     R"({"data":[{"title":"T","date":"2024-01-01","image":"i","url":"u"}]})",
     R"({"data":[{"title":"T","date":"2024-01-01","image":"i","url":"u"}]})"},
    // Goals and quota.
    {"goals of two sectors in order", mapped<ZVModelIndicatorsGoals>,
     R"({"erro":0,"data":[{"gerencia":1,"sector":2,"codigo":3,"nombre":"A","desafio_facturacion":1.5,"desafio_activas":4},
                         {"gerencia":5,"nombre":"B"}]})",
     R"({"erro":0,"data":[{"gerencia":1,"sector":2,"codigo":3,"nombre":"A","desafio_facturacion":1.5,"desafio_activas":4},
                         {"gerencia":5,"nombre":"B"}]})"},
    {"quota key spelt available is not read", mapped<ZVModelQuota>,
     R"({"availableQuotaQuantity":3,"avaliableQuotaQuantity":4})", R"({"avaliableQuotaQuantity":4})"},
    {"quota nested records", mapped<ZVModelQuota>,
     R"({"quotaType":{"quotaTypeId":1,"quotaTypeName":"T"},"quotaApplication":{"quotaApplicationId":2,"quotaApplicationName":"A"},"applyOnGifts":true})",
     R"({"quotaType":{"quotaTypeId":1,"quotaTypeName":"T"},"quotaApplication":{"quotaApplicationId":2,"quotaApplicationName":"A"},"applyOnGifts":true})"},
    // Billing.
    {"bill keeps a Boolean open and a zero-led number", mapped<ZVDolmModelBillPayment>,
     R"({"open":true,"number":"000123","overdue":0})", R"({"open":true,"number":"000123","overdue":0})"},
    {"bill refuses a number for a text field", mapped<ZVDolmModelBillPayment>, R"({"dueDate":20240101})", R"({})"},
    {"debt notification dates", mapped<ZVDolmModelDebtNotification>,
     R"({"issueDate":"2024-01-02T03:04:05-03:00","dueDate":"not a date","paymentPlanName":"P"})",
     R"({"issueDate":"2024-01-02T06:04:05Z","paymentPlanName":"P"})"},
    {"credit data", mapped<ZVDolmModelCreditData>, R"({"limit":100,"availableBalance":20.5,"orderMinimum":10})",
     R"({"limit":100,"availableBalance":20.5,"orderMinimum":10})"},
    // Business roles and parameters.
    {"business role inherits the role's fields", mapped<ZVDolmModelBusinessRole>,
     R"({"code":7,"name":"Activas","funcionCode":1,"typeInfo":{"id":2,"description":"Tipo"}})",
     R"({"code":7,"name":"Activas","funcionCode":1,"typeInfo":{"id":2,"description":"Tipo"}})"},
    {"business model keeps its default flag out", mapped<ZVDolmModelBusinessModel>,
     R"({"code":1,"function":{"code":2,"name":"F"},"businessModelDefault":true,"profitabilityDefault":30})",
     R"({"code":1,"function":{"code":2,"name":"F"},"profitabilityDefault":30})"},
    {"calculation parameters", mapped<ZVDolmModelCalcParameters>,
     R"({"code":1,"description":"D","parameters":[{"codeParameter":1,"valueParameter":2.5,"descriptionParameter":"x"}]})",
     R"({"code":1,"description":"D","parameters":[{"codeParameter":1,"valueParameter":2.5,"descriptionParameter":"x"}]})"},
    // Indicators.
    {"commercial indicator with a single a is not read", mapped<ZVDolmModelCommercialIndicatorStructureValues>,
     R"({"accumulatedAmountRealized":1,"objectiveValue":2})", R"({"objectiveValue":2})"},
    {"commercial indicator with its values", mapped<ZVDolmModelCommercialIndicator>,
     R"({"code":10,"name":"% Activas","cycle":202401,"kpiStructureValues":{"accumulatedAamountRealized":3,"updateDate":"u"}})",
     R"({"code":10,"name":"% Activas","cycle":202401,"kpiStructureValues":{"accumulatedAamountRealized":3,"updateDate":"u"}})"},
    {"seller indicator level", mapped<ZVDolmModelSellerIndicator>,
     R"({"kpiCode":1,"kpiLevel":{"id":2,"description":"Rede"},"realizedAmount":7.5,"totalDate":"t"})",
     R"({"kpiCode":1,"kpiLevel":{"id":2,"description":"Rede"},"realizedAmount":7.5,"totalDate":"t"})"},
    {"group indicator", mapped<ZVDolmModelGroupIndicator>, R"({"kpiCode":1,"groupCode":2,"groupCycle":3,"realizedAmount":4})",
     R"({"kpiCode":1,"groupCode":2,"groupCycle":3,"realizedAmount":4})"},
    // Orders.
    {"order without delivery address", mapped<ZVDolmModelOrder>,
     R"({"number":"9","representative":{"representativeCode":12,"representativeName":"Ana"},
         "billingInformation":{"fiscalStatus":1,"invoiceNumber":2,"billingDate":"d"},
         "deliveryInformation":{"carrierCode":3,"carrierName":"C"}})",
     R"({"number":"9","representative":{"representativeCode":12,"representativeName":"Ana"},
         "billingInformation":{"fiscalStatus":1,"invoiceNumber":2,"billingDate":"d"},
         "deliveryInformation":{"carrierCode":3,"carrierName":"C"}})"},
    {"delivery address keeps its selected flag out", mapped<ZVDolmModelOrderDeliveryAddress>,
     R"({"addressLevel0":"AR","number":"12","selected":true})", R"({"addressLevel0":"AR","number":"12"})"},
    {"installment plan name is a number", mapped<ZVDolmModelOrderInstallment>,
     R"({"paymentPlanName":3,"open":true,"issueDate":"2024-01-01"})", R"({"paymentPlanName":3,"issueDate":"2024-01-01"})"},
    {"order document", mapped<ZVDolmModelOrderPDF>, R"({"url":"https://d"})", R"({"url":"https://d"})"},
    // People and sellers.
    {"seller business data spelt with one m", mapped<ZVDolmModelSeller>,
     R"({"code":4,"businessData":{"comercialSituation":1,"commercialSituation":2,"timeWorking":"3"}})",
     R"({"code":4,"businessData":{"comercialSituation":1,"timeWorking":"3"}})"},
    {"seller keeps document values of any kind", mapped<ZVDolmModelSeller>,
     R"({"document":[1,"a",{"b":2}],"multilevel":{"groupCode":3,"leader":{"x":1}}})",
     R"({"code":0,"document":[1,"a",{"b":2}],"multilevel":{"groupCode":3,"leader":{"x":1}}})"},
    {"seller registration keeps its flags out", mapped<ZVDolmModelSellerRegistration>,
     R"({"registrationDate":"d","expiredData":true,"allowedDisclosureData":false})", R"({"registrationDate":"d"})"},
    {"person with pictures and personal data", mapped<ZVDolmModelPerson>,
     R"({"code":8,"peoplePictures":[{"urlPicture":"u"}],"personalData":{"name":"N","sex":{"id":"F","description":"Fem"}}})",
     R"({"code":8,"peoplePictures":[{"urlPicture":"u"}],"personalData":{"name":"N","sex":{"id":"F","description":"Fem"}}})"},
    {"people request starts with an empty list", mapped<ZVDolmModelPeopleRequest>, R"({})", R"({"codes":[]})"},
    {"telephone", mapped<ZVDolmModelTelephone>, R"({"type":2,"telephone":"+54 11"})", R"({"type":2,"telephone":"+54 11"})"},
    // Subcycles and tokens.
    {"subcycle without subCycles keeps an empty list", mapped<ZVDolmModelSubcycle>, R"({"cycleNumber":12})",
     R"({"cycleNumber":12,"subCycles":[]})"},
    {"subcycle details", mapped<ZVDolmModelSubcycle>,
     R"({"subCycles":[{"subCycle":1,"isSubCycleOnPeriod":true,"initialDate":"a","endDate":"b"}]})",
     R"({"subCycles":[{"subCycle":1,"isSubCycleOnPeriod":true,"initialDate":"a","endDate":"b"}]})"},
    {"commercial token with underscored keys", mapped<ZVDolmModelToken>,
     R"({"accessToken":"a","tokenType":"Bearer","expiresIn":60,"refresh_token":"r","user_id":"1","refreshToken_expires":"x"})",
     R"({"accessToken":"a","tokenType":"Bearer","expiresIn":60,"refresh_token":"r","user_id":"1","refreshToken_expires":"x"})"},
    {"commercial token reads its base's second spellings", mapped<ZVDolmModelToken>,
     R"({"access_token":"a","token_type":"Bearer","expires_in":60,"refresh_token":"r","client_id":"c"})",
     R"({"accessToken":"a","tokenType":"Bearer","expiresIn":60,"refresh_token":"r","client_id":"c"})"},
    // Calendars and cycles.
    {"calendars request keeps the structure code out", mapped<ZVDolmModelCalendarsRequest>,
     R"({"commercialStructureCode":1,"initialCycleNumber":3,"finalCycleNumber":5})",
     R"({"initialCycleNumber":3,"finalCycleNumber":5})"},
    {"e-mail keeps its newsletter flag out", mapped<ZVDolmModelEmail>,
     R"({"type":1,"email":"a@b.c","newsLetterAccepted":true})", R"({"type":1,"email":"a@b.c"})"},
};

TEST(ZVModelMapping, ReadsEveryRecordAsItsFieldTableSays) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        auto expected = ZVJson::parse(c.expected);
        EXPECT_EQ(c.map(c.input), expected);
    }
}

TEST(ZVModelMapping, DictionaryFormReadsBackToTheSameKeysAndValues) {
    const std::string_view text =
        R"({"code":3,"name":"N","leader":{"code":4,"pictures":[{"urlPicture":"x"}]},
            "commercialStructure":{"code":1,"parent":{"code":2,"name":"P"}}})";
    auto first = zvDictionary(ZVModelMapper::object<ZVDolmModelLeader>(text).value());
    auto second = zvDictionary(ZVModelMapper::fromJson<ZVDolmModelLeader>(first));
    EXPECT_EQ(first, second);
    EXPECT_EQ(first, ZVJson::parse(text));
}

TEST(ZVModelMapping, TextThatIsNoJSONIsAnErrorAndAnotherShapeGivesEmptyResults) {
    EXPECT_FALSE(ZVModelMapper::object<ZVDolmModelCycle>("{not json"));
    EXPECT_FALSE(ZVModelMapper::list<ZVDolmModelCycle>(""));
    auto notAList = ZVModelMapper::list<ZVDolmModelCycle>(R"({"number":1})");
    ASSERT_TRUE(notAList);
    EXPECT_TRUE(notAList.value().empty());
    auto list = ZVModelMapper::list<ZVDolmModelCycle>(R"([{"number":1},2,{"number":3}])");
    ASSERT_TRUE(list);
    ASSERT_EQ(list.value().size(), 2u);
    EXPECT_EQ(list.value()[1].number, ZVNumber(3));
    auto notAnObject = ZVModelMapper::object<ZVDolmModelCycle>("[1]");
    ASSERT_TRUE(notAnObject);
    EXPECT_FALSE(notAnObject.value().number);
}

TEST(ZVModelMapping, NumbersKeepTheirKind) {
    auto r = ZVModelMapper::object<ZVDolmModelBillPayment>(R"({"open":true,"overdue":2.5})").value();
    ASSERT_TRUE(r.open && r.overdue);
    EXPECT_TRUE(r.open->isBoolean());
    EXPECT_TRUE(r.overdue->isDecimal());
    EXPECT_EQ(r.overdue->int64Value(), 2);
    EXPECT_EQ(ZVNumber(120).description(), "120");
}

std::string nestedLeaders(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += R"({"code":1,"leader":)";
    text += "{}";
    for (int i = 0; i < depth; ++i) text += "}";
    return text;
}

TEST(ZVModelMapping, VeryDeepAnswersNeitherOverflowNorLoseTheTop) {
    auto leader = ZVModelMapper::object<ZVDolmModelLeader>(nestedLeaders(250));
    ASSERT_TRUE(leader);
    EXPECT_EQ(leader.value().code, 1);
    int length = 0;
    for (const ZVDolmModelLeader* l = &leader.value(); l; l = l->leader.get()) ++length;
    EXPECT_LE(length, kZVMaximumRecordDepth + 1);
    EXPECT_FALSE(ZVModelMapper::object<ZVDolmModelLeader>(nestedLeaders(5000))) << "refused, not followed";
}

TEST(ZVModelMapping, ReleasingALongChainOfLeadersDoesNotRecurse) {
    auto head = std::make_shared<ZVDolmModelLeader>();
    auto* tail = head.get();
    std::weak_ptr<ZVDolmModelLeader> first, last;
    for (int i = 0; i < 200000; ++i) {
        tail->leader = std::make_shared<ZVDolmModelLeader>();
        if (i == 0) first = tail->leader;
        last = tail->leader;
        tail = tail->leader.get();
    }
    ASSERT_FALSE(first.expired());
    ASSERT_FALSE(last.expired());
    head.reset();  // would overflow the stack if each link released the next recursively
    EXPECT_TRUE(first.expired()) << "the chain's first link is released with its head";
    EXPECT_TRUE(last.expired()) << "and so is its far end: every link is released";
}

}  // namespace
}  // namespace Zadovov::zv_model_mapping_test
