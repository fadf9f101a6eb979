// RegisterLookupsTest.cpp — the register service's person and responsible lookups over real
// HTTP: what they send, what each answer becomes, against a test server and the local back end.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include <LocalBackend.h>
#include <nlohmann/json.hpp>
#include <sdk/foundation/Bundle.h>
#include <sdk/testing/LocalServer.h>
#include <sdk/testing/RefusingPort.h>
#include <sdk/testing/Testing.h>

#include "features/team/registers/GlobalPeopleManagementService.h"
#include "features/team/registers/GvResponsibleService.h"
#include "features/team/registers/ZVRegisterSettings.h"

namespace Zadovov::register_lookups_test {
namespace {

// Checks the person and responsible lookups against a test server with canned answers, a port that
// refuses connections, and the local back end with its own header checks. A typical test builds an
// environment from plain lambdas, starts a lookup with an Outcome's completion and runs the main
// queue until the answer arrives. The answer and the console lines are written through captured
// pointers, so the Outcome and the console vector must outlive the request. Failures that need no
// network are checked without waiting, which proves that the completion ran inside the call.
constexpr const char* kKey = "5f0c2a9e-6b1d-4c3e-9a87-1d2e3f4a5b6c";

// Fixed values stand behind each setting, so a test changes one by replacing its lambda. The
// console pointer is captured as it is: null discards the lines, and a vector passed here must
// outlive the environment and its copies.
ZVRegisterEnvironment environmentFor(const std::string& base, std::vector<std::string>* console = nullptr,
                                     std::string personId = "P-1001") {
    ZVRegisterEnvironment environment;
    // The base address is captured by value because the lambda outlives this call; a reference to
    // the parameter could dangle.
    environment.settings = [base] { return ZVRegisterSettings{base, kKey}; };
    environment.countryCodeAlpha3 = [] { return std::string("ARG"); };
    environment.countryCodeISO = [] { return std::string("AR"); };
    environment.personIdLogged = [personId] { return personId; };
    // Session callbacks go to the main queue, the one that Outcome::wait runs, so a test needs no
    // locking around its counters.
    environment.session = sdk::URLSession::make(sdk::URLSessionConfiguration::defaultConfiguration(), nullptr,
                                                sdk::URLSession::mainQueue());
    environment.console = [console](const std::string& line) {
        if (console) console->push_back(line);
    };
    return environment;
}

// Collects what a completion delivers. The counter tells one delivery from none or two, while
// result keeps just the latest.
template <typename T>
struct Outcome {
    int calls = 0;
    std::optional<sdk::Result<T, std::string>> result;
    // The returned function captures this, so the Outcome must stay alive and in place until the
    // last call. A copy made afterwards would not receive the answer.
    std::function<void(sdk::Result<T, std::string>)> completion() {
        return [this](sdk::Result<T, std::string> r) {
            ++calls;
            result.emplace(std::move(r));
        };
    }
    // Waits on the counter and not on the kind of result, so a failure ends the wait just as a
    // success does.
    bool wait() { return sdk::test::runMainQueueUntil([this] { return calls > 0; }); }
};

// GoogleTest builds a new fixture object for each test, so the server starts fresh and lastRequest
// cannot return a request from another test.
class RegisterServer : public ::testing::Test {
protected:
    sdk::test::LocalServer server;
    // The base has a path of its own, so the path checks also prove that the services append to it
    // and do not replace it.
    std::string base() const { return server.url("/registers/accounts/registers/v1"); }
};

TEST_F(RegisterServer, PersonLookupSendsItsPathQueryAndHeaders) {
    server.setCatchAll(sdk::test::CannedResponse::json(R"({"person": {"personId": "P-1001"}})"));
    GlobalPeopleManagementService service(std::make_shared<ZVAPIService>(), environmentFor(base()));
    Outcome<PersonResponse> outcome;
    service.getPerson("P-1001", outcome.completion());
    ASSERT_TRUE(outcome.wait());
    // The dereference gives the Result, whose conversion to bool tells success from failure. The
    // wait above has to come first, since it guarantees that the optional is filled.
    ASSERT_TRUE(*outcome.result);
    EXPECT_EQ(outcome.result->value().person.personId, "P-1001");
    const auto request = server.lastRequest();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->method, "GET");
    EXPECT_EQ(request->path, "/registers/accounts/registers/v1/people/P-1001");
    EXPECT_EQ(request->query, "relations=phones");
    EXPECT_EQ(request->header("companyid"), "1");
    // This lookup sends the three-letter code, ARG, while the responsible lookup sends the
    // two-letter AR under a different header.
    EXPECT_EQ(request->header("countryid"), "ARG");
    EXPECT_EQ(request->header("sourcesystem"), "101");
    EXPECT_EQ(request->header("x-api-key"), kKey);
    EXPECT_EQ(outcome.calls, 1);
}

// The id is full of characters with a meaning in a URL. Unescaped, "../" could climb out of the
// people path, "?" would start a query and "#" a fragment. Escaped, the dots become %2E, the
// slashes %2F and the space %20, and the service's own relations=phones stays the whole query.
TEST_F(RegisterServer, APersonIdIsOnePathSegment) {
    server.setCatchAll(sdk::test::CannedResponse::json(R"({"person": {}})"));
    GlobalPeopleManagementService service(std::make_shared<ZVAPIService>(), environmentFor(base()));
    Outcome<PersonResponse> outcome;
    service.getPerson("../x?relations=all#/ 1", outcome.completion());
    ASSERT_TRUE(outcome.wait());
    const auto request = server.lastRequest();
    ASSERT_TRUE(request);
    // The target is compared because it keeps the escapes as they were sent, with path and query
    // in one string.
    EXPECT_EQ(request->target, "/registers/accounts/registers/v1/people/%2E%2E%2Fx%3Frelations%3Dall%23%2F%201?relations=phones");
    EXPECT_EQ(request->query, "relations=phones");
}

// No id is passed in: the service takes it from personIdLogged, P-1001 by default here. The number
// 2002 in the JSON comes out as the text "2002".
TEST_F(RegisterServer, ResponsibleLookupSendsTheLoggedPersonAndItsHeaders) {
    server.setCatchAll(sdk::test::CannedResponse::json(R"({"personCode": 2002})"));
    GvResponsibleService service(std::make_shared<ZVAPIService>(), environmentFor(base()));
    Outcome<GvResponsibleResponse> outcome;
    service.getResponsible(outcome.completion());
    ASSERT_TRUE(outcome.wait());
    ASSERT_TRUE(*outcome.result);
    EXPECT_EQ(outcome.result->value().personCode, "2002");
    const auto request = server.lastRequest();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->path, "/registers/accounts/registers/v1/people/P-1001/gv-responsible");
    EXPECT_EQ(request->header("companyid"), "1");
    EXPECT_EQ(request->header("x-api-key"), kKey);
    EXPECT_EQ(request->header("business-model-id"), "1");
    EXPECT_EQ(request->header("country"), "AR");
    // Guards against the two lookups sharing one header set: the person lookup's country header
    // must not appear here.
    EXPECT_FALSE(request->hasHeader("countryid"));
}

// An empty id still sends the request. It leaves an empty segment, hence the double slash before
// gv-responsible.
TEST_F(RegisterServer, WithoutALoggedPersonThePathHasNoId) {
    server.setCatchAll(sdk::test::CannedResponse::json(R"({"personCode": 1})"));
    GvResponsibleService service(std::make_shared<ZVAPIService>(), environmentFor(base(), nullptr, ""));
    Outcome<GvResponsibleResponse> outcome;
    service.getResponsible(outcome.completion());
    ASSERT_TRUE(outcome.wait());
    ASSERT_TRUE(server.lastRequest());
    EXPECT_EQ(server.lastRequest()->target, "/registers/accounts/registers/v1/people//gv-responsible");
}

TEST_F(RegisterServer, EachAnswerBecomesItsRecordOrItsFailureText) {
    // An empty failure text marks a row as a success, so this table works only while no expected
    // failure text is empty.
    struct Case {
        const char* name;
        sdk::test::CannedResponse answer;
        std::optional<std::string> personId;  // of a success
        std::string failure;                  // otherwise
    };
    using R = sdk::test::CannedResponse;
    // The two 400 rows differ in their body: a message under details ends up in the text as "Error
    // Code 400 - Persona inválida", and without a body the general text for the status is used.
    // The 404 row has its message at the top level and expects the text for the status alone. A
    // person without an id is a success, but a body without the person key is a decoding failure.
    const std::vector<Case> cases = {
        {"a person without register id", R::json(R"({"person": {}})"), std::nullopt, ""},
        {"not found", R::json(R"({"message": "no"})", 404), std::nullopt,
         ZVAPIService::description(ZVAPIService::APIError::statusCode, 404)},
        {"a bad request with the server's message", R::json(R"({"details": [{"message": "Persona inválida"}]})", 400),
         std::nullopt, "Error Code 400 - Persona inválida"},
        {"a bad request without a body", R::empty(400), std::nullopt, ZVAPIService::description(ZVAPIService::APIError::statusCode, 400)},
        {"a success without a body", R::empty(200), std::nullopt, ZVAPIService::description(ZVAPIService::APIError::invalidData)},
        {"a malformed body", R::json(R"({"person": )"), std::nullopt,
         ZVAPIService::description(ZVAPIService::APIError::decodingResponseError)},
        {"no person", R::json(R"({"people": []})"), std::nullopt,
         ZVAPIService::description(ZVAPIService::APIError::decodingResponseError)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the answer of the row before. The console, service and outcome are new in each
        // round, so counts and lines start from nothing.
        server.setCatchAll(c.answer);
        std::vector<std::string> console;
        GlobalPeopleManagementService service(std::make_shared<ZVAPIService>(), environmentFor(base(), &console));
        Outcome<PersonResponse> outcome;
        service.getPerson("P-1", outcome.completion());
        ASSERT_TRUE(outcome.wait());
        EXPECT_EQ(outcome.calls, 1);
        if (c.failure.empty()) {
            ASSERT_TRUE(*outcome.result);
            EXPECT_EQ(outcome.result->value().person.personId, c.personId);
            EXPECT_TRUE(console.empty());
        } else {
            ASSERT_FALSE(*outcome.result);
            EXPECT_EQ(outcome.result->error(), c.failure);
            // Comparing the whole vector also proves that exactly one line was logged: the fixed
            // prefix followed by the same text the caller received.
            EXPECT_EQ(console, std::vector<std::string>{"Error fetching person with approved candidates: " + c.failure});
        }
    }
}

// Just a JSON integer yields a code. The text "2002", a missing key and 2.5 are still successes,
// with no code in them, and not decoding failures.
TEST_F(RegisterServer, AResponsibleCodeThatIsNoIntegerIsNone) {
    for (const char* body : {R"({"personCode": "2002"})", R"({})", R"({"personCode": 2.5})"}) {
        SCOPED_TRACE(body);
        server.setCatchAll(sdk::test::CannedResponse::json(body));
        GvResponsibleService service(std::make_shared<ZVAPIService>(), environmentFor(base()));
        Outcome<GvResponsibleResponse> outcome;
        service.getResponsible(outcome.completion());
        ASSERT_TRUE(outcome.wait());
        ASSERT_TRUE(*outcome.result);
        EXPECT_EQ(outcome.result->value().personCode, std::nullopt);
    }
}

// There is no wait, so a count of 1 right after the call shows that the completion ran before
// getPerson returned. The console stays empty: a bad address is reported to the caller but not
// logged.
TEST(RegisterLookups, AnAddressThatCannotBeMadeFailsAtOnceAndSendsNothing) {
    std::vector<std::string> console;
    GlobalPeopleManagementService people(std::make_shared<ZVAPIService>(), environmentFor("", &console));
    Outcome<PersonResponse> person;
    people.getPerson("P-1", person.completion());
    ASSERT_EQ(person.calls, 1);
    EXPECT_EQ(person.result->error(), "Invalid URL");
    EXPECT_TRUE(console.empty());

    GvResponsibleService responsible(std::make_shared<ZVAPIService>(), environmentFor("not a url"));
    Outcome<GvResponsibleResponse> code;
    responsible.getResponsible(code.completion());
    ASSERT_EQ(code.calls, 1);
    EXPECT_EQ(code.result->error(), "Invalid URL");
}

// Yields no request for any input, which brings a lookup to the point after its address check and
// before anything is sent.
class RefusingAPIService final : public ZVAPIServiceProtocol {
public:
    std::optional<sdk::URLRequest> makeURLRequest(const ZVRequest&) const override { return std::nullopt; }
};

// The address is well formed so that the lookup gets past the URL check and reaches the stub.
// Unlike a bad address, this failure is also logged.
TEST(RegisterLookups, ARequestThatCannotBeMadeFailsAtOnceAndIsLogged) {
    std::vector<std::string> console;
    GlobalPeopleManagementService people(std::make_shared<RefusingAPIService>(),
                                         environmentFor("http://127.0.0.1:9/registers", &console));
    Outcome<PersonResponse> person;
    people.getPerson("P-1", person.completion());
    ASSERT_EQ(person.calls, 1);
    const auto text = ZVAPIService::description(ZVAPIService::ZVAPIServiceError::failedToCreateRequest);
    EXPECT_EQ(person.result->error(), text);
    EXPECT_EQ(console, std::vector<std::string>{"Error fetching person with approved candidates: " + text});

    GvResponsibleService responsible(std::make_shared<RefusingAPIService>(), environmentFor("http://127.0.0.1:9/registers"));
    Outcome<GvResponsibleResponse> code;
    responsible.getResponsible(code.completion());
    ASSERT_EQ(code.calls, 1);
    EXPECT_EQ(code.result->error(), text);
}

// The wording of a transport error is left open, so the test asks only that it is not empty. The
// key travels in a request header, and the log line is searched to show that it was not copied
// there.
TEST(RegisterLookups, ATransportFailureKeepsItsDescriptionAndNeverShowsTheKey) {
    sdk::test::RefusingPort closed;
    const std::string base = closed.url("/registers");
    std::vector<std::string> console;
    GlobalPeopleManagementService people(std::make_shared<ZVAPIService>(), environmentFor(base, &console));
    Outcome<PersonResponse> person;
    people.getPerson("P-1", person.completion());
    ASSERT_TRUE(person.wait());
    ASSERT_FALSE(*person.result);
    EXPECT_FALSE(person.result->error().empty());
    // An ASSERT and not an EXPECT, because the next line reads element 0 and must not run on an
    // empty vector.
    ASSERT_EQ(console.size(), 1u);
    EXPECT_EQ(console[0].find(kKey), std::string::npos);
}

// Absent values are left out and not written as null: a person without an id encodes as an empty
// object, and so does an answer without a code.
TEST(RegisterLookups, TheAnswersEncodeTheirKeys) {
    EXPECT_EQ((PersonResponse{{"P-1"}}).encode(), nlohmann::json::parse(R"({"person": {"personId": "P-1"}})"));
    EXPECT_EQ((PersonResponse{}).encode(), nlohmann::json::parse(R"({"person": {}})"));
    EXPECT_EQ((GvResponsibleResponse{"7"}).encode(), nlohmann::json::parse(R"({"personCode": "7"})"));
    EXPECT_EQ((GvResponsibleResponse{}).encode(), nlohmann::json::object());
}

// The bundled back end answers both lookups for the fixture people and checks their headers.
class RegisterBackend : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no lookup runs against a
    // back end that did not start.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(backend.start(error)) << error;
    }
    LocalBackend::Server backend{LocalBackend::LocalBackendConfig::defaults()};
    std::string base() const { return backend.baseURL() + "/registers/accounts/registers/v1"; }
};

// The responsible lookup takes P-1001 from the environment's default, so both services ask about
// the same person.
TEST_F(RegisterBackend, AnswersThePersonAndHerResponsible) {
    GlobalPeopleManagementService people(std::make_shared<ZVAPIService>(), environmentFor(base()));
    Outcome<PersonResponse> person;
    people.getPerson("P-1001", person.completion());
    ASSERT_TRUE(person.wait());
    ASSERT_TRUE(*person.result) << person.result->error();
    EXPECT_EQ(person.result->value().person.personId, "P-1001");

    GvResponsibleService responsible(std::make_shared<ZVAPIService>(), environmentFor(base()));
    Outcome<GvResponsibleResponse> code;
    responsible.getResponsible(code.completion());
    ASSERT_TRUE(code.wait());
    ASSERT_TRUE(*code.result) << code.result->error();
    EXPECT_EQ(code.result->value().personCode, "2002");
}

// The same call accepts a bare code in place of the id: 1001 finds P-1001 and 9009 finds P-9009,
// while 1234 matches nobody and ends as a 404.
TEST_F(RegisterBackend, AConsultantsCodeNamesHerPerson) {
    struct Case {
        const char* code;
        std::optional<std::string> personId;
    };
    const std::vector<Case> cases = {{"1001", "P-1001"}, {"9009", "P-9009"}, {"1234", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        GlobalPeopleManagementService people(std::make_shared<ZVAPIService>(), environmentFor(base()));
        Outcome<PersonResponse> person;
        people.getPerson(c.code, person.completion());
        ASSERT_TRUE(person.wait());
        // A row without an id expects a failure. It must leave the loop body here, since there is
        // no value for the checks below to read.
        if (!c.personId) {
            ASSERT_FALSE(*person.result);
            EXPECT_EQ(person.result->error(), ZVAPIService::description(ZVAPIService::APIError::statusCode, 404));
            continue;
        }
        ASSERT_TRUE(*person.result) << person.result->error();
        EXPECT_EQ(person.result->value().person.personId, c.personId);
    }
}

TEST_F(RegisterBackend, RefusesAnotherKeyAWrongCountryAndAnUnknownPerson) {
    auto wrongKey = environmentFor(base());
    // The init capture stores the address as text, so the lambda does not depend on the fixture
    // object.
    wrongKey.settings = [b = base()] { return ZVRegisterSettings{b, "00000000-0000-0000-0000-000000000000"}; };
    auto noCountry = environmentFor(base());
    // Replaces the alpha-3 code alone, as that is the one the person lookup sends as countryid.
    noCountry.countryCodeAlpha3 = [] { return std::string("none"); };
    struct Case {
        const char* name;
        ZVRegisterEnvironment environment;
        std::string personId;
        std::string failure;
    };
    // Each row spoils one input and keeps the others valid, so its text points to a single check:
    // 403 for the key, 400 with the server's message for the country, 404 for the person.
    const std::vector<Case> cases = {
        {"another key", wrongKey, "P-1001", ZVAPIService::description(ZVAPIService::APIError::statusCode, 403)},
        {"no country", noCountry, "P-1001", "Error Code 400 - Header countryid must name a country."},
        {"unknown person", environmentFor(base()), "P-0000", ZVAPIService::description(ZVAPIService::APIError::statusCode, 404)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GlobalPeopleManagementService people(std::make_shared<ZVAPIService>(), c.environment);
        Outcome<PersonResponse> person;
        people.getPerson(c.personId, person.completion());
        ASSERT_TRUE(person.wait());
        ASSERT_FALSE(*person.result);
        EXPECT_EQ(person.result->error(), c.failure);
    }
}

// The mocks and dev environments share the HML pair, while qa and prd each read their own.
// Distinct addresses and keys in the file make a mixed-up pair visible.
TEST(ZVRegisterSettings, EachEnvironmentReadsItsOwnSettings) {
    const auto folder = sdk::test::makeTempDir("bundle");
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before any settings are read from it.
    std::ofstream(folder + "/Info.json") << nlohmann::json{{"REGISTER_API_HML", "https://hml.register.test"},
                                                           {"REGISTER_API_KEY_HML", "key-hml"},
                                                           {"REGISTER_API_QA", "https://qa.register.test"},
                                                           {"REGISTER_API_KEY_QA", "key-qa"},
                                                           {"REGISTER_API_PRD", "https://prd.register.test"},
                                                           {"REGISTER_API_KEY_PRD", "key-prd"}}
                                                .dump();
    sdk::Bundle::setMainPathForTesting(folder);
    EXPECT_EQ(ZVRegisterSettings::forEnvironment(AppEnvironment::mocks), (ZVRegisterSettings{"https://hml.register.test", "key-hml"}));
    EXPECT_EQ(ZVRegisterSettings::forEnvironment(AppEnvironment::dev).apiKey, "key-hml");
    EXPECT_EQ(ZVRegisterSettings::forEnvironment(AppEnvironment::qa), (ZVRegisterSettings{"https://qa.register.test", "key-qa"}));
    EXPECT_EQ(ZVRegisterSettings::forEnvironment(AppEnvironment::prd), (ZVRegisterSettings{"https://prd.register.test", "key-prd"}));
    // The path is static state shared by the whole test binary, so it must not be left on this
    // folder. The checks above are EXPECTs, which carry on after a failure, so this line is still
    // reached.
    sdk::Bundle::setMainPathForTesting("");
}

}  // namespace
}  // namespace Zadovov::register_lookups_test
