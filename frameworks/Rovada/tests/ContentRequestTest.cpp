// ContentRequestTest.cpp — the content back end's addresses per environment and the header set,
// and a request sent over the real URL session to the local back end's conversion gateway.
#include <Rovada/ContentRequest.h>

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <cstdlib>
#include <utility>

#include <RovadaCore/HttpAdapter.h>
#include <sdk/testing/Testing.h>

#include "LocalBackend.h"

namespace content_request_test {

using namespace Rovada;

namespace {

// Checks where a content request is sent, which headers it carries and how texts are made fit for
// its query, then sends one to a local gateway and reads back what arrived. The address and
// headers are worked out from RovadaServices, RovadaSettings and environment variables when they
// are asked for, so the tests change those and ask again. All of that state belongs to the
// process, which is why the fixture clears it around each test.
class ContentRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        RovadaServices::reset();
        RovadaSettings::shared().consultantUser.reset();
    }
    void TearDown() override {
        RovadaServices::reset();
        RovadaSettings::shared().consultantUser.reset();
        unsetenv("ZV_INFO_ROVADA_MOCK_ENDPOINT");
        unsetenv("ZV_INFO_ROVADA_GATEWAY_HOST_HML");
    }
};

// Overrides the query alone, so the address and headers seen in these tests are the inherited
// ones. The text is the whole JSON body, with query and variables, and goes out unchanged.
class PingRequest final : public ContentGraphQLRequest {
public:
    std::string query() const override { return R"({"query":"query { loading { active } }","variables":{}})"; }
};

struct Ping {
    bool active = false;
};
// The JSON library finds this by the type of its second argument, so it has to stay in the
// namespace of Ping. The outer data object is already taken off by NestedDataResponse: what
// arrives here is {"loading":{"active":true}}.
void from_json(const nlohmann::json& json, Ping& out) {
    sdk::json::require(json.at("loading"), "active", out.active);
}

TEST_F(ContentRequestTest, EachEnvironmentHasItsGatewayAndQaSharesHomologation) {
    struct Case {
        RovadaEnvironment environment;
        const char* url;
    };
    const Case cases[] = {
        {RovadaEnvironment::development, "https://conversion-dev.api.zadovov.com/consultants-conversion-backend/graphql"},
        {RovadaEnvironment::hml, "https://conversion-hml.api.zadovov.com/consultants-conversion-backend/graphql"},
        {RovadaEnvironment::qa, "https://conversion-hml.api.zadovov.com/consultants-conversion-backend/graphql"},
        {RovadaEnvironment::production, "https://conversion-prd.api.zadovov.com/consultants-conversion-backend/graphql"},
        {RovadaEnvironment::mock, "http://127.0.0.1:4000/graphql"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(environment::rawValue(c.environment)));
        RovadaServices::environment = c.environment;
        auto url = PingRequest().url();
        ASSERT_TRUE(url);
        EXPECT_EQ(url->absoluteString(), c.url);
    }
}

TEST_F(ContentRequestTest, HostsAndTheMockEndpointAreRunTimeSettings) {
    // The hml host is set but read under qa, so qa follows the hml setting and not just its
    // default address. A host setting is given its scheme and path by the gateway, while the mock
    // endpoint is a whole base, taken with its own scheme and path.
    setenv("ZV_INFO_ROVADA_GATEWAY_HOST_HML", "gateway.example.test", 1);
    setenv("ZV_INFO_ROVADA_MOCK_ENDPOINT", "http://127.0.0.1:5999/local", 1);
    RovadaServices::environment = RovadaEnvironment::qa;
    EXPECT_EQ(PingRequest().baseURL(), "https://gateway.example.test/consultants-conversion-backend");
    RovadaServices::environment = RovadaEnvironment::mock;
    EXPECT_EQ(PingRequest().url()->absoluteString(), "http://127.0.0.1:5999/local/graphql");
}

// A host setting may name its scheme: https as it is, plain http only to a host the plain-http
// setting names (a local stand-in of the gateway); any other plain http is raised to https.
TEST_F(ContentRequestTest, AHostSettingsSchemeIsTakenOnlyWhenItIsSafe) {
    const std::vector<std::string> plain = {"127.0.0.1", "localhost", "::1"};
    // A port is kept and a closing slash dropped. 127.0.0.1.example.test begins with a listed name
    // but is another host, so the match must be on the whole name. A listed host without a scheme
    // still gets https, since being listed only permits plain http and does not choose it.
    const std::pair<const char*, const char*> cases[] = {
        {"gateway.example.test", "https://gateway.example.test"},
        {"https://gateway.example.test/", "https://gateway.example.test"},
        {"http://127.0.0.1:5123", "http://127.0.0.1:5123"},
        {"http://localhost:80/", "http://localhost:80"},
        {"http://[::1]:5123", "http://[::1]:5123"},
        {"http://gateway.example.test", "https://gateway.example.test"},
        {"http://127.0.0.1.example.test", "https://127.0.0.1.example.test"},
        {"127.0.0.1:5123", "https://127.0.0.1:5123"},
    };
    for (const auto& [setting, origin] : cases) EXPECT_EQ(ContentGateway::origin(setting, plain), origin) << setting;
    // The setting decides, not the host's being this device's: unnamed loopback is raised too.
    EXPECT_EQ(ContentGateway::origin("http://localhost:80", {"127.0.0.1"}), "https://localhost:80");
    EXPECT_EQ(ContentGateway::origin("http://127.0.0.1:5123", {}), "https://127.0.0.1:5123");
    EXPECT_EQ(ContentGateway::origin("http://gateway.example.test", {"gateway.example.test"}), "http://gateway.example.test");
    // No list is passed on this path, so the expected http shows that the plain-http setting in
    // force names 127.0.0.1.
    setenv("ZV_INFO_ROVADA_GATEWAY_HOST_HML", "http://127.0.0.1:5123", 1);
    RovadaServices::environment = RovadaEnvironment::qa;
    EXPECT_EQ(PingRequest().baseURL(), "http://127.0.0.1:5123/consultants-conversion-backend");
}

TEST_F(ContentRequestTest, ASettingThatIsMissingOrEmptyGivesItsFallback) {
    // A variable that is set to nothing counts as missing, so the fallback is used and host gives
    // the built-in address. The names passed to setting leave out the ZV_INFO_ prefix of the
    // variable.
    setenv("ZV_INFO_ROVADA_GATEWAY_HOST_HML", "", 1);
    EXPECT_EQ(ContentGateway::setting("ROVADA_GATEWAY_HOST_HML", "fallback.example.test"), "fallback.example.test");
    EXPECT_EQ(ContentGateway::host("hml"), "conversion-hml.api.zadovov.com");
    unsetenv("ZV_INFO_ROVADA_GATEWAY_HOST_HML");
    EXPECT_EQ(ContentGateway::setting("ROVADA_GATEWAY_HOST_HML", "fallback.example.test"), "fallback.example.test");
    EXPECT_EQ(ContentGateway::setting("ROVADA_GATEWAY_HOST_HML"), "");
    setenv("ZV_INFO_ROVADA_GATEWAY_HOST_HML", "gateway.example.test", 1);
    EXPECT_EQ(ContentGateway::setting("ROVADA_GATEWAY_HOST_HML", "fallback.example.test"), "gateway.example.test");
}

TEST_F(ContentRequestTest, WithoutAConsultantTheFourteenFixedHeadersAreSent) {
    // The brand is given in small letters and expected in capitals, and the language is expected
    // as a country code.
    RovadaServices::brand = "vivozi";
    RovadaServices::language = RovadaCore::Language::mexico;
    RovadaServices::userID = "abc12";
    RovadaServices::cycle = 202405;
    RovadaServices::perfil = "CN";
    RovadaServices::commercialStructureCode = 77;
    const auto headers = PingRequest().headers();
    // The whole set is compared, so a header too many fails as well as one missing. The level and
    // region have no value here and are still sent, empty; the numbers go as text, 202405 as
    // "202405".
    const RovadaCore::HTTPHeaders expected{
        {"Authorization", "0"},  {"Content-Type", "application/json"}, {"os", "ios"},
        {"brand", "VIVOZI"},     {"version", "1.1.0"},                 {"appversion", "1.0.0"},
        {"country", "MX"},       {"userid", "abc12"},                  {"usercycle", "202405"},
        {"userperfil", "CN"},    {"userlevel", ""},                    {"userregion", ""},
        {"userscid", "77"},      {"apptype", "mobile-md"},
    };
    EXPECT_EQ(headers, expected);
}

TEST_F(ContentRequestTest, TheConsultantAddsHerIdLevelAndOneHeaderPerStructureLevel) {
    RovadaCore::QVConsultantUser consultant;
    consultant.zkId = 987;
    consultant.segmentationLevelName = "Ouro";
    // The second value is the code sent and the third the level that names the header. A and C are
    // both at level 1 and the later one wins, so lvl1 is 11 and not 10.
    consultant.commercialStructureTree = {{"A", 10, 1}, {"B", 1234, 2}, {"C", 11, 1}};
    RovadaSettings::shared().consultantUser = consultant;
    auto headers = PingRequest().headers();
    // The four extra headers are the id, the level name and one for each of the two distinct
    // structure levels, although the tree has three entries.
    EXPECT_EQ(headers.size(), 14u + 4u);
    EXPECT_EQ(headers["consultantid"], "987");
    EXPECT_EQ(headers["consultantlevel"], "Ouro");
    EXPECT_EQ(headers["lvl1"], "11");
    EXPECT_EQ(headers["lvl2"], "1234");

    // A missing level name leaves its header out, unlike userlevel, which is sent empty. That
    // leaves three extra headers, 17 in all.
    consultant.segmentationLevelName.reset();
    RovadaSettings::shared().consultantUser = consultant;
    headers = PingRequest().headers();
    EXPECT_EQ(headers.count("consultantlevel"), 0u);
    EXPECT_EQ(headers.size(), 14u + 3u);
}

TEST_F(ContentRequestTest, QueryTextsAreEscapedAndOnlyPlainNamesGoBare) {
    // The text sits in a GraphQL string that itself sits in a JSON string, so it is escaped twice:
    // a quote becomes a backslash and a quote, then three backslashes and a quote. A single
    // backslash becomes two, then four.
    EXPECT_EQ(ContentGateway::escapedStringLiteral("a\"b"), "a\\\\\\\"b");
    EXPECT_EQ(ContentGateway::escapedStringLiteral("x\\y"), "x\\\\\\\\y");
    EXPECT_TRUE(ContentGateway::isPlainName("ZODOD_2"));
    EXPECT_FALSE(ContentGateway::isPlainName(""));
    // A bare name stands in the query without quotes, so one with a bracket could close the
    // argument list and add fields of its own. Letters, digits and the underscore pass in the
    // example above; an empty name does not.
    EXPECT_FALSE(ContentGateway::isPlainName("ZODOD) { x }"));
}

TEST_F(ContentRequestTest, ARequestReachesTheLocalGatewayWithItsBodyAndHeaders) {
    LocalBackend::Server backend(LocalBackend::LocalBackendConfig::defaults());
    std::string error;
    ASSERT_TRUE(backend.start(error)) << error;
    httplib::Client control = backend.testClient();
    // The answer's body is JSON text held in a JSON string, hence its escaped quotes.
    // requiredAuthorization makes the gateway check the Authorization header, which this request
    // sends as "0".
    ASSERT_TRUE(control.Put("/consultants-conversion-backend/test/answers",
                            R"({"answers":[{"status":200,"body":"{\"data\":{\"loading\":{\"active\":true}}}"}],"requiredAuthorization":"0"})",
                            "application/json"));
    setenv("ZV_INFO_ROVADA_MOCK_ENDPOINT", (backend.baseURL() + "/consultants-conversion-backend").c_str(), 1);
    RovadaServices::environment = RovadaEnvironment::mock;
    RovadaServices::brand = "zodod";

    auto adapter = RovadaCore::HttpAdapter::makeDefault();
    std::atomic<bool> done{false};
    std::optional<Ping> reply;
    adapter.request<RovadaCore::NestedDataResponse<Ping>>(
        PingRequest(), [&](sdk::Result<RovadaCore::NestedDataResponse<Ping>, RovadaCore::HttpRequestError> result) {
            // Only a success is stored, while done is set either way. A failed request therefore
            // ends the wait and shows as a missing reply, instead of running into the time limit.
            if (result) reply = result.value().data;
            done = true;
        });
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return done.load(); }));
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->active);

    auto received = control.Get("/consultants-conversion-backend/test/received");
    ASSERT_TRUE(received);
    const auto posts = nlohmann::json::parse(received->body, nullptr, false)["received"];
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0]["body"], PingRequest().query());
    const auto& headers = posts[0]["headers"];
    // The brand was set in small letters and arrives in capitals. The country was not set here, so
    // BR comes from the language that reset leaves.
    EXPECT_EQ(headers.value("brand", ""), "ZODOD");
    EXPECT_EQ(headers.value("country", ""), "BR");
    EXPECT_EQ(headers.value("apptype", ""), "mobile-md");
    // The gateway took it under the Authorization "0" it asked for; the record keeps no credential.
    EXPECT_EQ(posts[0]["status"], 200);
    EXPECT_EQ(headers.value("Authorization", ""), "<redacted>");
    backend.stop();
}

}  // namespace

}  // namespace content_request_test
