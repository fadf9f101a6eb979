// ConsentraServiceTest.cpp — the token, the open-request check and the filing over the real URL
// session against servers on 127.0.0.1, and the flow's configuration.
#include <gtest/gtest.h>

#include <sdk/testing/LocalServer.h>
#include <sdk/testing/Testing.h>

#include "LgpdService.h"
#include "LocalBackend.h"

namespace consentra_service_test {

using namespace Consentra;
using sdk::test::CannedResponse;

namespace {

constexpr const char* kToken = R"({"access_token":"tok-1","expires_in":3600,"token_type":"Bearer"})";

LgpdDataModel consultant() {
    return LgpdDataModel{LgpdBrand::zodod, "BRAZIL", AppId::zadovov, "12345", "Ana Souza", "", "CN"};
}

class DeletionServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ConsentraConfig::shared().configure(Environment::mock(server.baseURL(), "client-key"));
        server.route("POST", "/oauth2/token", CannedResponse::json(kToken));
    }
    void TearDown() override { ConsentraConfig::shared().configure(Environment::prd()); }

    std::shared_ptr<LgpdRepository> repository() {
        auto session = sharedURLSession();
        return std::make_shared<LgpdRepository>(
            std::make_shared<LgpdService>(session, LgpdServiceProvider(), std::make_shared<DispatchQueueWrapper>()),
            std::make_shared<AccessTokenService>(session, AccessTokenProvider(), std::make_shared<DispatchQueueWrapper>()));
    }
    std::optional<sdk::Result<bool, NetworkError>> check(const LgpdDataModel& model = consultant()) {
        auto repo = repository();
        std::optional<sdk::Result<bool, NetworkError>> out;
        repo->checkDeleteRequestStatus(CheckDeleteRequestModel(model), [&](sdk::Result<bool, NetworkError> r) {
            EXPECT_TRUE(sdk::DispatchQueue::isMainThread());
            out.emplace(std::move(r));
        });
        sdk::test::runMainQueueUntil([&] { return out.has_value(); });
        return out;
    }
    std::optional<sdk::Result<bool, NetworkError>> send(SendDeleteRequestModel request) {
        auto repo = repository();
        std::optional<sdk::Result<bool, NetworkError>> out;
        repo->sendDeleteRequest(request, [&](sdk::Result<bool, NetworkError> r) { out.emplace(std::move(r)); });
        sdk::test::runMainQueueUntil([&] { return out.has_value(); });
        return out;
    }
    std::optional<sdk::Result<AccessTokenResponse, NetworkError>> token() {
        auto service = std::make_shared<AccessTokenService>(sharedURLSession(), AccessTokenProvider(), std::make_shared<DispatchQueueWrapper>());
        std::optional<sdk::Result<AccessTokenResponse, NetworkError>> out;
        service->makeAccessTokenRequest([&](sdk::Result<AccessTokenResponse, NetworkError> r) { out.emplace(std::move(r)); });
        sdk::test::runMainQueueUntil([&] { return out.has_value(); });
        return out;
    }
    sdk::test::LocalServer server;
};

}  // namespace

TEST_F(DeletionServiceTest, TheTokenIsAClientCredentialsGrantInTheQueryWithTheConfiguredCredential) {
    auto t = token();
    ASSERT_TRUE(t && t->isSuccess());
    EXPECT_EQ(t->value(), (AccessTokenResponse{"tok-1", 3600, "Bearer"}));
    auto sent = server.lastRequest();
    EXPECT_EQ(sent->method, "POST");
    EXPECT_EQ(sent->path, "/oauth2/token");
    EXPECT_EQ(sent->query, "grant_type=client_credentials");
    EXPECT_EQ(sent->header("Authorization"), "client-key");
    EXPECT_EQ(sent->header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_TRUE(sent->body.empty());
}

TEST_F(DeletionServiceTest, TheTokenReplyFollowsTheBodyWhateverTheStatus) {
    struct Case {
        const char* name;
        CannedResponse answer;
        std::optional<NetworkError> error;
    };
    const Case cases[] = {
        {"token with 500", CannedResponse::json(kToken, 500), std::nullopt},
        {"no expiry", CannedResponse::json(R"({"access_token":"t","token_type":"B"})"), NetworkError::parseError()},
        {"error object", CannedResponse::json(R"({"error":"invalid_client"})", 401), NetworkError::parseError()},
        {"empty body", CannedResponse::empty(503), NetworkError::serverError(503)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.route("POST", "/oauth2/token", c.answer);
        auto t = token();
        ASSERT_TRUE(t);
        if (c.error) {
            ASSERT_TRUE(t->isFailure());
            EXPECT_EQ(t->error(), *c.error);
        } else {
            EXPECT_TRUE(t->isSuccess());
        }
    }
}

TEST_F(DeletionServiceTest, TheCheckSendsTheConsultantAndTheBareTokenAndReadsTheAnswer) {
    struct Case {
        const char* name;
        CannedResponse answer;
        std::optional<bool> open;
        std::optional<NetworkError> error;
    };
    const Case cases[] = {
        {"open", CannedResponse::json(R"({"success":true,"creation_date":"2026-01-01"})"), true, std::nullopt},
        {"a decoded answer is open whatever success says", CannedResponse::json(R"({"success":false,"creationDate":""})"), true, std::nullopt},
        {"a 500 means none is open", CannedResponse::json("{}", 500), false, std::nullopt},
        {"a 503 is an error", CannedResponse::json("{}", 503), std::nullopt, NetworkError::serverError(503)},
        {"not found", CannedResponse::json("{}", 404), std::nullopt, NetworkError::serverError(404)},
        {"created is not ok", CannedResponse::json(R"({"success":true,"creationDate":""})", 201), std::nullopt, NetworkError::serverError(201)},
        {"missing member", CannedResponse::json(R"({"success":true})"), std::nullopt, NetworkError::parseError()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.route("GET", "/lgpd-data-flow/read", c.answer);
        auto result = check();
        ASSERT_TRUE(result);
        if (c.open) {
            ASSERT_TRUE(result->isSuccess());
            EXPECT_EQ(result->value(), *c.open);
        } else {
            ASSERT_TRUE(result->isFailure());
            EXPECT_EQ(result->error(), *c.error);
        }
    }
    auto sent = server.lastRequest();
    EXPECT_EQ(sent->method, "GET");
    EXPECT_EQ(sent->queryValue("identifier"), "12345");
    EXPECT_EQ(sent->queryValue("brand"), "Zodod");
    EXPECT_EQ(sent->queryValue("appId"), "zadovov_ios");
    EXPECT_EQ(sent->queryValue("country"), "BRAZIL");
    EXPECT_EQ(sent->header("Authorization"), "tok-1");
    EXPECT_EQ(sent->header("x-api-key"), "client-key");
    EXPECT_TRUE(sent->body.empty());
}

TEST_F(DeletionServiceTest, ATokenFailureIsTheChecksErrorAndEachCheckFetchesItsOwnToken) {
    server.route("GET", "/lgpd-data-flow/read", CannedResponse::json(R"({"success":false,"creationDate":""})"));
    check();
    check();
    std::size_t tokens = 0;
    for (const auto& r : server.requests()) tokens += r.path == "/oauth2/token";
    EXPECT_EQ(tokens, 2u);
    server.route("POST", "/oauth2/token", CannedResponse::empty(500));
    auto result = check();
    ASSERT_TRUE(result && result->isFailure());
    EXPECT_EQ(result->error(), NetworkError::serverError(500));
}

TEST_F(DeletionServiceTest, FilingPostsTheRecordAndAReplyThatDidNotFileIsAFailure) {
    server.route("POST", "/lgpd-data-flow/request", CannedResponse::json(R"({"success":true,"file_name":"f.json"})"));
    SendDeleteRequestModel request(consultant());
    auto result = send(request);
    ASSERT_TRUE(result && result->isSuccess());
    auto body = nlohmann::json::parse(server.lastRequest()->body);
    EXPECT_FALSE(body.contains("reason"));
    EXPECT_FALSE(body.contains("userDocument"));
    EXPECT_EQ(body["userEmail"], "");
    EXPECT_EQ(body["action"], "Deletion");
    EXPECT_EQ(body["identifierType"], "Person Number");
    EXPECT_TRUE(server.lastRequest()->query.empty());

    request.reason = "Otro motivo";
    server.route("POST", "/lgpd-data-flow/request", CannedResponse::json(R"({"success":false,"fileName":""})"));
    result = send(request);
    ASSERT_TRUE(result && result->isFailure());
    EXPECT_EQ(nlohmann::json::parse(server.lastRequest()->body)["reason"], "Otro motivo");
    server.route("POST", "/lgpd-data-flow/request", CannedResponse::json("{}", 500));
    result = send(request);
    EXPECT_EQ(result->error(), NetworkError::serverError(500));
}

TEST_F(DeletionServiceTest, ARequestThatNamesNoConsultantIsNeverSent) {
    auto anonymous = consultant();
    anonymous.userId.clear();
    auto repo = repository();
    std::optional<sdk::Result<bool, NetworkError>> out;
    repo->checkDeleteRequestStatus(CheckDeleteRequestModel(anonymous), [&](sdk::Result<bool, NetworkError> r) { out.emplace(r); });
    ASSERT_TRUE(out && out->isFailure());
    EXPECT_EQ(out->error(), NetworkError::badRequest());
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(DeletionServiceTest, ARecordThatCannotBeWrittenAsJSONIsABadRequestAfterTheToken) {
    auto unwritable = consultant();
    unwritable.userFullName = std::string("Ana \xff");
    auto filed = send(SendDeleteRequestModel(unwritable));
    ASSERT_TRUE(filed && filed->isFailure());
    EXPECT_EQ(filed->error(), NetworkError::badRequest());
    // Only the token was asked for; nothing reached the deletion service.
    EXPECT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(server.lastRequest()->path, "/oauth2/token");
}

TEST(DeletionServiceLocalBackend, TheBundledBackEndAnswersTheWholeFlow) {
    LocalBackend::Server backend(LocalBackend::LocalBackendConfig::defaults());
    std::string error;
    ASSERT_TRUE(backend.start(error)) << error;
    ConsentraConfig::shared().configure(Environment::mock(backend.baseURL(), "local"));
    auto session = sharedURLSession();
    auto repo = std::make_shared<LgpdRepository>(
        std::make_shared<LgpdService>(session, LgpdServiceProvider(), std::make_shared<DispatchQueueWrapper>()),
        std::make_shared<AccessTokenService>(session, AccessTokenProvider(), std::make_shared<DispatchQueueWrapper>()));
    auto check = [&](const LgpdDataModel& who) {
        std::optional<sdk::Result<bool, NetworkError>> checked;
        repo->checkDeleteRequestStatus(CheckDeleteRequestModel(who), [&](auto r) { checked.emplace(r); });
        sdk::test::runMainQueueUntil([&] { return checked.has_value(); });
        return checked;
    };
    // None open: the service answers 500, which is no request.
    auto before = check(consultant());
    std::optional<sdk::Result<bool, NetworkError>> filed;
    repo->sendDeleteRequest(SendDeleteRequestModel(consultant()), [&](auto r) { filed.emplace(r); });
    sdk::test::runMainQueueUntil([&] { return filed.has_value(); });
    // Once filed, her request is open; so is that of the consultant whose records hold one.
    auto after = check(consultant());
    auto colombia = consultant();
    colombia.userId = "1010";
    colombia.country = "COLOMBIA";
    auto recorded = check(colombia);
    ConsentraConfig::shared().configure(Environment::prd());
    ASSERT_TRUE(before && before->isSuccess());
    EXPECT_FALSE(before->value());
    ASSERT_TRUE(filed && filed->isSuccess());
    ASSERT_TRUE(after && after->isSuccess());
    EXPECT_TRUE(after->value());
    ASSERT_TRUE(recorded && recorded->isSuccess());
    EXPECT_TRUE(recorded->value());
}

TEST(DeletionConfiguration, ThePropertyMapsOnceAndAMockAddressKeepsSchemeHostAndPort) {
    EXPECT_EQ(ConsentraConfig::shared().environment(), Environment::prd());
    EXPECT_EQ(environmentFromProperty("QA", false, "m"), Environment::dev());
    EXPECT_EQ(environmentFromProperty("HML", false, "m"), Environment::hml());
    EXPECT_EQ(environmentFromProperty("MOCKS", false, "http://127.0.0.1:9"), Environment::mock("http://127.0.0.1:9", ""));
    EXPECT_FALSE(environmentFromProperty("prd", false, "m"));
    EXPECT_FALSE(environmentFromProperty(std::nullopt, false, "m"));
    EXPECT_EQ(environmentFromProperty(std::nullopt, true, "m"), Environment::dev());
    EXPECT_EQ(parseOrigin("http://127.0.0.1:8080"), (Origin{"http", "127.0.0.1", 8080}));
    EXPECT_EQ(parseOrigin("lgpd.example"), (Origin{"https", "lgpd.example", std::nullopt}));
    EXPECT_NE(Environment::mock("a", "b"), Environment::mock("a", "c"));
    EXPECT_NE(Environment::mock("", ""), Environment::dev());
    EXPECT_EQ(lgpdBrand::fromRawValue("Vivozi"), LgpdBrand::vivozi);
    EXPECT_FALSE(lgpdBrand::fromRawValue("vivozi"));
    EXPECT_FALSE(appId::fromRawValue("zadovov"));
}

TEST(DeletionConfiguration, CredentialsAreSettingsReadAtRunTime) {
    setenv("ZV_INFO_LGPD_TOKEN_CREDENTIAL_PRD", "Basic abc", 1);
    setenv("ZV_INFO_LGPD_SERVICE_API_KEY_PRD", "xor:6b6579000000", 1);
    AccessTokenProvider token;
    LgpdServiceProvider service;
    unsetenv("ZV_INFO_LGPD_TOKEN_CREDENTIAL_PRD");
    unsetenv("ZV_INFO_LGPD_SERVICE_API_KEY_PRD");
    EXPECT_EQ(token.headers.at("Authorization"), "Basic abc");
    EXPECT_EQ(service.headers.at("x-api-key"), "key");
    EXPECT_EQ(AccessTokenProvider().headers.at("Authorization"), "");
}

}  // namespace consentra_service_test
