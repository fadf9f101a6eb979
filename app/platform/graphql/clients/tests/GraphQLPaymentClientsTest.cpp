// GraphQLPaymentClientsTest.cpp — installments and their ticket link, the payment reference, the
// providers' images and the bundle's operation texts.
#include "GraphQLClientTestSupport.h"

#include <sdk/foundation/Bundle.h>
#include <sdk/foundation/FileManager.h>

#include "platform/graphql/clients/GraphQLPaymentClients.h"

namespace Zadovov::test::graphql_payment_clients_test {
namespace {

using nlohmann::json;
using Installments = std::vector<Installment>;

// Runs the installment, payment-reference and provider-image clients against a gateway whose
// answers a test can replace, and checks the variables sent, the value or error text handed back
// and the failures reported. A test first awaits a call, then reads what the gateway saw and what
// was logged, since both describe finished requests. Clients built from shared() use one cache for
// ticket links and references, so a replaced answer shows up there only when the request's
// variables change as well. The loader tests at the end need no gateway: they read operation texts
// straight from the bundle.
class GraphQLPaymentClientsTest : public GraphQLClientTest {};

// Gives each filter the same name, so the cases below differ just in their options. An option is
// written as its label, its code and whether it is chosen.
ZVNotificationFilter filter(std::vector<ZVFilterOption> options) { return {"status", std::move(options)}; }

// The filter's custom properties and its chosen option become the query's variables; a value that
// is absent or of the wrong kind is left out and the request still goes through.
TEST_F(GraphQLPaymentClientsTest, TheRequestFilterGivesTheVariables) {
    GraphQLInstallmentsClient client(shared());
    struct Case {
        const char* name;
        ZVNotificationRequestFilter filter;
        json variables;
    };
    // Property names and variable names differ: userCode leaves as userId and number as orderId,
    // both as text, while page and pageSize must be 64-bit integers.
    ZVNotificationRequestFilter full;
    full.customProperties = {{"userCode", sdk::PropertyValue(std::string("42"))}, {"number", sdk::PropertyValue(std::string("7"))},
                             {"page", sdk::PropertyValue(int64_t{2})}, {"pageSize", sdk::PropertyValue(int64_t{20})}};
    // Two options are chosen here. The first in list order wins, so "OVERDUE" is sent and "ALL" is
    // dropped.
    full.filters = {filter({{"Abiertas", "OPEN", false}, {"Vencidas", "OVERDUE", true}, {"Todas", "ALL", true}})};
    ZVNotificationRequestFilter wrongKinds;
    // The kinds are swapped on purpose: an integer userCode and a textual page. Neither is
    // converted, so just the filter code "OPEN" remains in the variables.
    wrongKinds.customProperties = {{"userCode", sdk::PropertyValue(int64_t{42})}, {"page", sdk::PropertyValue(std::string("2"))}};
    wrongKinds.filters = {filter({{"Abiertas", "OPEN", true}})};
    ZVNotificationRequestFilter secondOnly;
    // The first filter has no chosen option, and the choice in the second must not stand in for
    // it; no filter variable is sent.
    secondOnly.filters = {filter({{"Abiertas", "OPEN", false}}), filter({{"Vencidas", "OVERDUE", true}})};
    ZVNotificationRequestFilter noCode;
    // The search ends at the first chosen option even if it has no code. It does not go on to
    // "OVERDUE", so again nothing is sent.
    noCode.filters = {filter({{"Abiertas", std::nullopt, true}, {"Vencidas", "OVERDUE", true}})};
    const std::vector<Case> cases = {
        {"everything", full, {{"userId", "42"}, {"orderId", "7"}, {"page", 2}, {"pageSize", 20}, {"filter", "OVERDUE"}}},
        {"values of another kind", wrongKinds, {{"filter", "OPEN"}}},
        {"only the first filter counts", secondOnly, json::object()},
        {"the first chosen option has no code", noCode, json::object()},
        {"nothing", ZVNotificationRequestFilter{}, json::object()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Awaiting the result makes sure the request has reached the gateway before its last
        // request is read.
        EXPECT_TRUE(await<Installments>([&](auto done) { client.fetchInstallments(c.filter, done); }).isSuccess());
        EXPECT_EQ(sentVariables(gateway.last()->variables), c.variables);
    }
}

// Covers the fixture's installments first, then one hand-made element with nulls and absent
// fields.
TEST_F(GraphQLPaymentClientsTest, InstallmentsMapTheirBalancesAndStatus) {
    GraphQLInstallmentsClient client(shared());
    auto fixture = await<Installments>([&](auto done) { client.fetchInstallments({}, done); });
    ASSERT_EQ(fixture.successValue()->size(), 2u);
    EXPECT_EQ((*fixture.successValue())[1].orderStatus, (OrderStatus{"Abierta", 2}));
    EXPECT_EQ((*fixture.successValue())[0].openBalance, 60000.0);

    // This element has one usable amount, 10.5; its currentBalance and orderStatus are null.
    json element{{"number", 3}, {"orderingNumber", 4}, {"isOpen", false}, {"isOverdue", true}, {"issueDate", "a"}, {"dueDate", "b"},
                 {"originalValue", 10.5}, {"currentBalance", nullptr}, {"orderStatus", nullptr}};
    // The list opens with a null entry, which is dropped: two entries come in and one installment
    // comes out.
    gateway.answer("GetInstallments", typedAnswer({{"installments", {nullptr, element}}}));
    ZVNotificationRequestFilter other;
    other.customProperties = {{"page", sdk::PropertyValue(int64_t{9})}};
    auto mapped = await<Installments>([&](auto done) { client.fetchInstallments(other, done); });
    // Of the three amounts only 10.5 arrives, so the other two fall back to 0.0, and the last two
    // members stay empty.
    Installment expected{3, 4, false, true, "a", "b", 10.5, 0.0, 0.0, {}, std::nullopt};
    // Asserted rather than expected, because front() on an empty vector is undefined.
    ASSERT_EQ(mapped.successValue()->size(), 1u);
    EXPECT_EQ(mapped.successValue()->front(), expected);
}

// Separates two kinds of failure: an answer without installments ends in the generic text and
// leaves no report, while a server error is reported together with the request's parameters.
TEST_F(GraphQLPaymentClientsTest, InstallmentFailuresLogTheFilterParameters) {
    GraphQLInstallmentsClient client(shared());
    ZVNotificationRequestFilter f;
    f.customProperties = {{"userCode", sdk::PropertyValue(std::string("42"))}, {"pageSize", sdk::PropertyValue(int64_t{20})}};
    // The open and overdue flags come in as text under parameters, apart from the custom
    // properties. "true" is reported as the boolean true, and "yes" is not recognised and becomes
    // null.
    f.parameters = {{"open", "true"}, {"overdue", "yes"}};
    gateway.answer("GetInstallments", typedAnswer({{"other", 1}}));
    EXPECT_EQ(*await<Installments>([&](auto done) { client.fetchInstallments(f, done); }).errorMessage(), "none|error_generic");
    // Must be checked before the server error below, which adds the first report.
    EXPECT_TRUE(reports().empty());
    gateway.answer("GetInstallments", serverErrorAnswer());
    // Added between the two calls, so the page seen in the report has to come from the filter of
    // the failing call.
    f.customProperties["page"] = sdk::PropertyValue(int64_t{3});
    EXPECT_FALSE(await<Installments>([&](auto done) { client.fetchInstallments(f, done); }).isSuccess());
    ASSERT_EQ(reports().size(), 1u);
    const auto info = reports().back().userInfo;
    EXPECT_EQ(reports().back().domain, "GraphQL-Installments");
    EXPECT_EQ(info["userId"], "42");
    EXPECT_EQ(info["isOpen"], true);
    // On a const json object, operator[] requires the key to exist, so the report must carry
    // isOverdue with a null value, not leave it out.
    EXPECT_TRUE(info["isOverdue"].is_null());
    EXPECT_EQ(info["page"], 3);
    EXPECT_EQ(info["pageSize"], 20);
    EXPECT_TRUE(info.contains("menssage"));
    EXPECT_FALSE(info.contains("message"));
}

// The ticket link and the payment reference go through the shared client's cache: the same request
// again is answered from it, another one asks the gateway. The bills, which change when she pays,
// are asked of the gateway every time.
TEST_F(GraphQLPaymentClientsTest, TicketLinksAndReferencesAreAnsweredFromTheCacheWhenAskedAgain) {
    GraphQLInstallmentsClient installments(shared());
    GraphQLPayReferenceClient reference(shared());
    using Reference = std::optional<std::string>;
    // The second round repeats the first with identical arguments, so any difference in the
    // request counts below comes from the cache.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(*await<std::string>([&](auto done) { installments.fetchInstallmentDownload("7", done); }).successValue(),
                  "https://static.zadovov.test/download/1");
        EXPECT_EQ(*await<Reference>([&](auto done) { reference.fetchPayReference("42", done); }).successValue(), "1001");
        EXPECT_TRUE(await<std::vector<Installment>>([&](auto done) { installments.fetchInstallments({}, done); }).isSuccess());
    }
    // Two rounds give one request each for the link and the reference, but two for the
    // installments.
    EXPECT_EQ(gateway.requests("GetInstallmentDownload").size(), 1u);
    EXPECT_EQ(gateway.requests("GetPayReference").size(), 1u);
    EXPECT_EQ(gateway.requests("GetInstallments").size(), 2u);
    // User 43 is a new variable value and misses the cache, which raises the count from 1 to 2.
    // The result itself is not examined here.
    await<Reference>([&](auto done) { reference.fetchPayReference("43", done); });
    EXPECT_EQ(gateway.requests("GetPayReference").size(), 2u);
}

// Walks through the missing-data answers and server errors of three clients. The order matters:
// the reports pile up over the whole test, so the check for none comes before the first failure
// that is logged.
TEST_F(GraphQLPaymentClientsTest, TicketLinkReferenceAndProviderImages) {
    GraphQLInstallmentsClient installments(shared());
    GraphQLPayReferenceClient reference(shared());
    GraphQLRppClient rpp(shared());
    // Without an answer the fixture is used; without a link the call must fail with the empty-load
    // text.
    struct LinkCase {
        const char* name;
        std::optional<sdk::test::CannedResponse> answer;
        std::optional<std::string> link;
    };
    // The fixture row has to come first, since a replaced answer stays in place and nothing here
    // restores the fixture.
    const std::vector<LinkCase> links = {
        {"fixture", std::nullopt, "https://static.zadovov.test/download/1"},
        {"null link", typedAnswer({{"installment", {{"download", nullptr}}}}), std::nullopt},
        {"no installment", typedAnswer({{"installment", nullptr}}), std::nullopt},
        {"errors only", errorsOnlyAnswer(), std::nullopt},
    };
    int id = 0;
    for (const auto& c : links) {
        SCOPED_TRACE(c.name);
        if (c.answer) gateway.answer("GetInstallmentDownload", *c.answer);
        // Each case asks for a new id, "1" to "4". With a repeated id the cache would return the
        // fixture's link and the replaced answers would never be seen.
        auto r = await<std::string>([&](auto done) { installments.fetchInstallmentDownload(std::to_string(++id), done); });
        if (c.link) EXPECT_EQ(*r.successValue(), *c.link); else EXPECT_EQ(*r.errorMessage(), "none|error_load_empty");
    }
    // The fourth and last case sent id 4, and it goes out as text, not as a number.
    EXPECT_EQ(gateway.last()->variables, (json{{"installmentId", "4"}}));
    gateway.answer("GetInstallmentDownload", serverErrorAnswer());
    EXPECT_FALSE(await<std::string>([&](auto done) { installments.fetchInstallmentDownload("9", done); }).isSuccess());
    // A ticket link that fails with a server error is not reported, unlike the installments list.
    EXPECT_TRUE(reports().empty());

    using Reference = std::optional<std::string>;
    EXPECT_EQ(*await<Reference>([&](auto done) { reference.fetchPayReference("42", done); }).successValue(), "1001");
    // A reference object whose id is null is a success that holds no value; only a null object, as
    // in the next answer, is a failure with the generic text.
    gateway.answer("GetPayReference", typedAnswer({{"payReference", {{"id", nullptr}}}}));
    EXPECT_EQ(*await<Reference>([&](auto done) { reference.fetchPayReference("43", done); }).successValue(), std::nullopt);
    gateway.answer("GetPayReference", typedAnswer({{"payReference", nullptr}}));
    EXPECT_EQ(*await<Reference>([&](auto done) { reference.fetchPayReference("44", done); }).errorMessage(), "none|error_generic");
    gateway.answer("GetPayReference", serverErrorAnswer());
    EXPECT_FALSE(await<Reference>([&](auto done) { reference.fetchPayReference("45", done); }).isSuccess());
    EXPECT_EQ(reports().back().domain, "GraphQL-PayReference");
    // Compares the whole object, so an added field such as an error message would break this too.
    EXPECT_EQ(reports().back().userInfo, (json{{"userId", "45"}}));

    using Links = std::vector<RppLink>;
    // The enum case leaves as upper-case text: xhdpi becomes "XHDPI". The later calls each take
    // another resolution, so no request is repeated.
    auto images = await<Links>([&](auto done) { rpp.fetchRppImages(RPPImageResolutionType::Case::xhdpi, done); });
    ASSERT_EQ(images.successValue()->size(), 2u);
    EXPECT_EQ(images.successValue()->front(), (RppLink{"Referencia de pago", "https://static.zadovov.test/url/1"}));
    EXPECT_EQ(gateway.last()->variables, (json{{"resolution", "XHDPI"}}));
    // An object without its list of images counts as no images and succeeds with an empty list,
    // whereas an answer with errors alone fails.
    gateway.answer("GetRpp", typedAnswer({{"rppImages", json::object()}}));
    EXPECT_TRUE(await<Links>([&](auto done) { rpp.fetchRppImages(RPPImageResolutionType::Case::hdpi, done); }).successValue()->empty());
    gateway.answer("GetRpp", errorsOnlyAnswer());
    EXPECT_EQ(*await<Links>([&](auto done) { rpp.fetchRppImages(RPPImageResolutionType::Case::mdpi, done); }).errorMessage(), "none|error_generic");
    // The reference failure above is already in the reports, so the count is kept and compared
    // instead of expecting zero.
    const auto logged = reports().size();
    gateway.answer("GetRpp", serverErrorAnswer());
    EXPECT_FALSE(await<Links>([&](auto done) { rpp.fetchRppImages(RPPImageResolutionType::Case::ldpi, done); }).isSuccess());
    EXPECT_EQ(reports().size(), logged);
}

TEST(GraphQLLoaderTest, ReadsTheOperationTextsOfTheBundle) {
    // Each resource is named after its request and names the order system's operation.
    const std::pair<const char*, const char*> operations[] = {{"AuthPersonDataRequest", "authPersonData"},
                                                               {"CommercialInfoRequest", "authCommercialInfo"}};
    for (const auto& [resource, operation] : operations) {
        const auto text = GraphQLLoader::loadOperation(resource, GraphQLLoader::Kind::query);
        // rfind with position 0 can match only at the very start, so the text must begin with the
        // keyword and operation name; a leading comment or blank line would fail.
        EXPECT_EQ(text.rfind(std::string("query ") + operation, 0), 0u) << text;
    }
}

// The previous test loads this same resource as a query. Asking for it as a mutation finds
// nothing, so the kind takes part in the lookup.
TEST(GraphQLLoaderDeathTest, AMissingResourceStopsTheProgramWithItsMessage) {
    // The threadsafe style runs the test program again for the dying child instead of continuing
    // from a bare fork, which could inherit locks held by other threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The expected message is a regular expression, so its question mark is escaped to be matched
    // literally.
    EXPECT_DEATH(GraphQLLoader::loadOperation("CommercialInfoRequest", GraphQLLoader::Kind::mutation),
                 "Invalid bundle. Is the query file defined\\?");
}

}  // namespace
}  // namespace Zadovov::test::graphql_payment_clients_test
