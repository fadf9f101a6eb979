// ZVTermsServiceTest.cpp — the agreements service over real HTTP: the addresses and the key it
// sends, the agreement it chooses, and what every kind of answer becomes.
#include <atomic>
#include <map>

#include <gtest/gtest.h>

#include <sdk/testing/LocalServer.h>
#include <sdk/testing/Testing.h>

#include "features/profile/terms/ZVTermsService.h"

namespace Zadovov::profile::zv_terms_service_test {
namespace {

using sdk::test::CannedResponse;

// Drives ZVTermsService against a LocalServer and checks both the result handed to the completion
// handler and the request that reached the server. The fixture points two environments at that one
// server under different path prefixes, and FixedPersonId supplies the person. A test sets the
// server's catch-all answer first, then calls fetch or accept, which pump the main queue until the
// handler has run, and then reads the last request. The settings overrides are shared state
// outside the fixture, so TearDown clears them. The choice rule and the JSON round trip run
// without the fixture.
class FixedPersonId final : public ZVPersonIdSource {
public:
    explicit FixedPersonId(std::optional<std::string> id) : id_(std::move(id)) {}
    std::optional<std::string> personId() const override { return id_; }

private:
    std::optional<std::string> id_;
};

// Derives the nested ids from `id`: "A-1" gives version "V-A-1", term "T-A-1" and text "Body A-1".
// `products` is pasted in as raw JSON, so it must be a whole array, while `id` and `title` go
// inside quotes unescaped and must hold no quote or backslash.
std::string agreement(const std::string& id, int required, const std::string& products, const std::string& title = "T") {
    return R"({"id":")" + id + R"(","personId":"P-1","startsAt":"2026-01-01","expiresAt":"2027-01-01",)"
           R"("termVersion":{"id":"V-)" + id + R"(","expiresAt":"2027-01-01","required":)" + std::to_string(required) +
           R"(,"startsAt":"2026-01-01","term":{"id":"T-)" + id + R"(","description":")" + title +
           R"(","countryCode":"CL","commercialStructure":"1","personAcceptanceText":"Body )" + id +
           R"(","products":)" + products + R"(,"typeId":3}}})";
}

class ZVTermsServiceTest : public ::testing::Test {
protected:
    void SetUp() override { configure("QA"); }
    // Without this the next test would read addresses of a server that ends with this fixture.
    void TearDown() override { ZVRestSettings::setOverridesForTesting(std::nullopt); }
    // The run's settings, and the application's environment the test's services are made in.
    void configure(const std::string& environment) {
        // Each environment has its own prefix and key, so a request that mixed them up would show
        // in the target or the header.
        ZVRestSettings::setOverridesForTesting(std::map<std::string, std::string>{
            {"ENVIRONMENT", environment},
            {"AGREEMENTS_URL_HML", server.url("/hml")},
            {"AGREEMENTS_URL_PRD", server.url("/prd")},
            {"AGREEMENTS_API_KEY_HML", "hml-key-0000-0000-0000-000000000000"},
            {"AGREEMENTS_API_KEY_PRD", "prd-key-0000-0000-0000-000000000000"}});
        // service() reads this field when it builds the service, so configure() has to run before
        // service().
        environment_ = AppEnvironmentConfig::environment(environment);
    }
    // Passing std::nullopt makes a person source without an id; leaving the argument out gives
    // "P-1".
    ZVTermsService service(std::optional<std::string> person = std::string("P-1")) {
        return ZVTermsService(nullptr, std::make_shared<FixedPersonId>(std::move(person)), nullptr, environment_);
    }
    ZVTermsResult<std::optional<ZVModelTermsResponse>> fetch(ZVTermsService s) {
        std::atomic<bool> done{false};
        // Starts in the failure alternative, so a wait that runs out returns the text "none" and
        // cannot pass for an empty success.
        ZVTermsResult<std::optional<ZVModelTermsResponse>> out = std::string("none");
        s.fetchPendingAgreements([&](auto r) {
            out = r;
            done = true;
        });
        // EXPECT, since GoogleTest's ASSERT macros return void and cannot stand in a function that
        // returns a value. `s` is a by-value parameter, so the service lives until the wait ends.
        EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return done.load(); }));
        return out;
    }
    ZVTermsResult<bool> accept(ZVTermsService s, const std::string& id) {
        std::atomic<bool> done{false};
        ZVTermsResult<bool> out = std::string("none");
        // The handler stores the result before it raises `done`; the other way round the wait
        // could end with `out` still unset.
        s.acceptAgreement(id, [&](auto r) {
            out = r;
            done = true;
        });
        EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return done.load(); }));
        return out;
    }
    // GoogleTest builds a new fixture for each test, so the request count starts afresh every
    // time.
    sdk::test::LocalServer server;
    AppEnvironment environment_ = AppEnvironment::qa;
};

}  // namespace

TEST_F(ZVTermsServiceTest, ReadsThePendingAgreementsWithTheEnvironmentsKeyAndChoosesTheRequiredBrandOne) {
    // A-1 is of the brand but optional. A-2 is required and lists the brand second, so the whole
    // product list has to be searched. A-3 qualifies too but comes later, so A-2 wins.
    server.setCatchAll(CannedResponse::json("[" + agreement("A-1", 0, R"(["zodod"])") + "," +
                                            agreement("A-2", 1, R"(["other","zodod"])", "Acuerdo") + "," +
                                            agreement("A-3", 1, R"(["zodod"])") + "]"));
    auto result = fetch(service());
    ASSERT_TRUE(std::holds_alternative<std::optional<ZVModelTermsResponse>>(result));
    // Alternative 0 is the success side. It is itself optional, because having nothing to accept
    // is also a success.
    auto chosen = std::get<0>(result);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->id, "A-2");
    EXPECT_EQ(chosen->termVersion.term.description, "Acuerdo");
    auto sent = server.lastRequest();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->method, "GET");
    EXPECT_EQ(sent->target, "/hml/agreements/api/v1/people/P-1/pending-agreements");
    EXPECT_EQ(sent->header("x-api-key"), "hml-key-0000-0000-0000-000000000000");
    EXPECT_FALSE(sent->hasHeader("Authorization"));
}

TEST_F(ZVTermsServiceTest, ProductionUsesTheProductionGatewayAndKey) {
    // Replaces the QA settings from SetUp, and must come before service() for the production
    // environment to be used.
    configure("PRD");
    server.setCatchAll(CannedResponse::json("[]"));
    auto result = fetch(service());
    ASSERT_TRUE(std::holds_alternative<std::optional<ZVModelTermsResponse>>(result));
    // An empty list is a success without an agreement, not a failure text.
    EXPECT_FALSE(std::get<0>(result));
    EXPECT_EQ(server.lastRequest()->target, "/prd/agreements/api/v1/people/P-1/pending-agreements");
    EXPECT_EQ(server.lastRequest()->header("x-api-key"), "prd-key-0000-0000-0000-000000000000");
}

TEST(ZVTermsServiceChoice, TakesTheFirstRequiredAgreementOfTheBrandOnly) {
    auto make = [](std::string id, int required, std::vector<std::string> products) {
        ZVModelTermsResponse a;
        a.id = std::move(id);
        a.termVersion.required = required;
        a.termVersion.term.products = std::move(products);
        return a;
    };
    // `chosen` is the expected id, or nullopt when no agreement qualifies. The rows pin three
    // rules: `required` must be exactly 1, so 2 does not count; the product must match "zodod"
    // case for case; and both must hold on the same agreement.
    struct Case {
        const char* name;
        std::vector<ZVModelTermsResponse> list;
        std::optional<std::string> chosen;
    } cases[] = {
        {"empty", {}, std::nullopt},
        {"required of another line, optional of the brand", {make("a", 1, {"other"}), make("b", 0, {"zodod"})}, std::nullopt},
        {"two qualify", {make("a", 1, {"zodod"}), make("b", 1, {"zodod"})}, "a"},
        {"capitalised brand", {make("a", 1, {"Zodod"})}, std::nullopt},
        {"required 2", {make("a", 2, {"zodod"})}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto chosen = ZVTermsService::chooseAgreement(c.list);
        EXPECT_EQ(chosen ? std::optional<std::string>(chosen->id) : std::nullopt, c.chosen);
    }
}

TEST_F(ZVTermsServiceTest, IdsArePercentEncodedPathSegments) {
    server.setCatchAll(CannedResponse::json(
        R"({"id":"x","createdAt":1,"updatedAt":2,"personId":"p","termVersionId":"v","ip":"1.1.1.1","startsAt":3,"expiresAt":4,"acceptedAt":5})"));
    // Both ids carry characters with a meaning in a URL: left raw, "/" would add path segments,
    // "?" would start a query and "#" a fragment.
    auto result = accept(service(std::string("P 1/../x?y")), "A/1#b");
    ASSERT_TRUE(std::holds_alternative<bool>(result));
    EXPECT_TRUE(std::get<bool>(result));
    auto sent = server.lastRequest();
    EXPECT_EQ(sent->method, "PATCH");
    // "P 1/../x?y" stays one segment: the space becomes %20, each slash %2F, each dot %2E and the
    // question mark %3F. In "A/1#b" the hash becomes %23.
    EXPECT_EQ(sent->target, "/hml/agreements/api/v1/people/P%201%2F%2E%2E%2Fx%3Fy/pending-agreements/A%2F1%23b/accept");
    EXPECT_EQ(sent->header("x-api-key"), "hml-key-0000-0000-0000-000000000000");
    // The path alone names the person and the agreement; the PATCH carries no body.
    EXPECT_TRUE(sent->body.empty());
}

TEST_F(ZVTermsServiceTest, WithoutAPersonIdNothingIsSent) {
    // The server would answer if asked, so the failures below can only come from the check made
    // before sending.
    server.setCatchAll(CannedResponse::json("[]"));
    bool fetched = false, accepted = false;
    // Completes at once, on the caller's thread.
    service(std::nullopt).fetchPendingAgreements([&](auto r) {
        fetched = true;
        EXPECT_EQ(std::get<std::string>(r), description(ZVTermsServiceError::invalidPersonId));
    });
    service(std::nullopt).acceptAgreement("A-1", [&](auto r) {
        accepted = true;
        EXPECT_EQ(std::get<std::string>(r), description(ZVTermsServiceError::invalidPersonId));
    });
    EXPECT_TRUE(fetched && accepted);
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(ZVTermsServiceTest, AnUnusableGatewayAddressFailsBeforeSending) {
    // Only the settings change here; `environment_` keeps the QA value from SetUp. The person id
    // is present, so the address is what fails.
    ZVRestSettings::setOverridesForTesting(std::map<std::string, std::string>{{"ENVIRONMENT", "QA"}, {"AGREEMENTS_URL_HML", ""}});
    bool done = false;
    service().fetchPendingAgreements([&](auto r) {
        done = true;
        EXPECT_EQ(std::get<std::string>(r), description(ZVTermsServiceError::invalidURL));
    });
    EXPECT_TRUE(done);
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(ZVTermsServiceTest, AnswersBecomeTheHandlersFailureTexts) {
    using E = ZVAPIService::APIError;
    // `failure` is the exact text expected. One bad element fails the whole list, and an empty 204
    // is a decoding failure, unlike "[]". A 400 shows the server's own message when the body has
    // details, and otherwise the general text for the status code.
    struct Case {
        const char* name;
        CannedResponse answer;
        std::string failure;
    } cases[] = {
        {"element without typeId", CannedResponse::json(R"([{"id":"a","personId":"p","startsAt":"s","expiresAt":"e",
            "termVersion":{"id":"v","expiresAt":"e","required":1,"startsAt":"s","term":{"id":"t","description":"d",
            "countryCode":"CL","commercialStructure":"1","personAcceptanceText":"x","products":["zodod"]}}}])"),
         ZVAPIService::description(E::decodingResponseError)},
        {"required as text", CannedResponse::json("[" + [] {
             auto a = agreement("A", 1, R"(["zodod"])");
             // The 12 characters replaced are exactly `"required":1`, which turns the number into
             // the text "1" and leaves the rest of the JSON valid.
             return a.replace(a.find("\"required\":1"), 12, "\"required\":\"1\"");
         }() + "]"),
         ZVAPIService::description(E::decodingResponseError)},
        {"204 empty", CannedResponse::empty(204), ZVAPIService::description(E::decodingResponseError)},
        {"400 with details", CannedResponse::json(R"({"details":[{"message":"Persona inválida"}]})", 400),
         "Error Code 400 - Persona inválida"},
        {"400 without body", CannedResponse::empty(400), ZVAPIService::description(E::statusCode, 400)},
        {"500", CannedResponse::json("{}", 500), ZVAPIService::description(E::statusCode, 500)},
    };
    // One server serves all rows; each pass replaces its catch-all answer before the call.
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.setCatchAll(c.answer);
        auto result = fetch(service());
        ASSERT_TRUE(std::holds_alternative<std::string>(result));
        EXPECT_EQ(std::get<std::string>(result), c.failure);
    }
}

TEST_F(ZVTermsServiceTest, AnAcceptAnswerWithTextDatesFailsToDecode) {
    // Only `createdAt` is text; the other dates are numbers, so this one field decides the result.
    server.setCatchAll(CannedResponse::json(
        R"({"id":"x","createdAt":"2026","updatedAt":2,"personId":"p","termVersionId":"v","ip":"i","startsAt":3,"expiresAt":4,"acceptedAt":5})"));
    auto result = accept(service(), "A-1");
    ASSERT_TRUE(std::holds_alternative<std::string>(result));
    EXPECT_EQ(std::get<std::string>(result), ZVAPIService::description(ZVAPIService::APIError::decodingResponseError));
}

TEST_F(ZVTermsServiceTest, ATransportErrorGivesItsDescription) {
    auto url = server.url("/hml");
    // Points at a loopback port where no server is expected, so the connection itself fails and
    // there is no status or body to interpret.
    ZVRestSettings::setOverridesForTesting(std::map<std::string, std::string>{{"ENVIRONMENT", "QA"}, {"AGREEMENTS_URL_HML", "http://127.0.0.1:1"}});
    auto result = fetch(service());
    ASSERT_TRUE(std::holds_alternative<std::string>(result));
    // The wording comes from the transport layer and may differ between platforms, so only its
    // presence is checked.
    EXPECT_FALSE(std::get<std::string>(result).empty());
}

TEST(ZVTermsModels, EncodeAndDecodeRoundTrip) {
    auto json = nlohmann::json::parse(agreement("A-1", 1, R"(["zodod","other"])"));
    auto decoded = decodeTermsResponse(json);
    ASSERT_TRUE(decoded);
    // Comparing with the source JSON catches a field that is dropped, renamed or changed in type.
    // Key order does not matter, as nlohmann compares objects by content.
    EXPECT_EQ(encode(*decoded), json);
    EXPECT_EQ(decodeTermsResponse(encode(*decoded)), decoded);
    // Done last, since the checks above compare against the unchanged `json`. A null product list
    // fails the decoding and is not read as an empty list.
    json["termVersion"]["term"]["products"] = nullptr;
    EXPECT_FALSE(decodeTermsResponse(json));
}

}  // namespace Zadovov::profile::zv_terms_service_test
