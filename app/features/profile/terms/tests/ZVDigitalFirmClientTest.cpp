// ZVDigitalFirmClientTest.cpp — the contract request over real HTTP and the decoding of its
// reply: exact keys, the link only for code 2.
#include <atomic>
#include <map>

#include <gtest/gtest.h>

#include <sdk/testing/LocalServer.h>
#include <sdk/testing/Testing.h>

#include "features/profile/terms/ZVDigitalFirmClient.h"
#include "platform/rest/clients/ZVRestSettings.h"

namespace Zadovov::profile::zv_digital_firm_client_test {
namespace {

using sdk::test::CannedResponse;

// Runs the contract client against a local HTTP server and checks both what goes over the wire and
// what comes back. The fixture points the client's address and key settings at that server, and
// its helper turns the asynchronous answer into a return value by running the main queue until it
// arrives. A test has to route its canned reply before it makes the request. The model's decoding
// and encoding are checked apart, with no server.
class ZVDigitalFirmClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The address comes from the server member, so the setting is built here and not as a
        // constant. The /firm prefix shows that the client appends its own path to the configured
        // base.
        ZVRestSettings::setOverridesForTesting(std::map<std::string, std::string>{
            {"DIGITAL_FIRM_URL", server.url("/firm")}, {"DIGITAL_FIRM_API_KEY", "firm-token"}});
    }
    // The overrides are set through a static call and would outlive the fixture if they were not
    // dropped here.
    void TearDown() override { ZVRestSettings::setOverridesForTesting(std::nullopt); }
    ZVDigitalFirmResult request(const std::string& code) {
        std::atomic<bool> done{false};
        // A text counts as a failure in this result type, so a reply that does not come is
        // returned as the failure "none".
        ZVDigitalFirmResult out = std::string("none");
        client.requestContract({code}, [&](ZVDigitalFirmResult r) {
            out = std::move(r);
            // Set after the result is stored, so the wait below cannot end while the old value is
            // still there.
            done = true;
        });
        EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return done.load(); }));
        return out;
    }
    sdk::test::LocalServer server;
    ZVDigitalFirmClient client;
};

}  // namespace

TEST_F(ZVDigitalFirmClientTest, SendsTheCodeWithTheTokenAndDecodesTheLink) {
    server.route("POST", "/firm/APIZododProd/api/SolicitudContrato",
                 CannedResponse::json(R"({"Code":2,"Data":{"NroSolicitud":"77","Estado":"P","link":"https://firma.example/c/77"},"Message":"ok"})"));
    auto result = request("1001");
    ASSERT_TRUE(std::holds_alternative<ZVDigitalFirmModel>(result));
    const auto& model = std::get<ZVDigitalFirmModel>(result);
    EXPECT_EQ(model.contractLink(), "https://firma.example/c/77");
    EXPECT_EQ(model.data->nroSolicitud, "77");
    EXPECT_EQ(model.data->state, "P");
    auto sent = server.lastRequest();
    // Compared as raw text: the code travels as a JSON string, not a number, and no other key goes
    // with it.
    EXPECT_EQ(sent->body, R"({"Codigo":"1001"})");
    EXPECT_EQ(sent->header("Token"), "firm-token");
    EXPECT_EQ(sent->header("Content-Type"), "application/json");
}

TEST_F(ZVDigitalFirmClientTest, RepliesThatDoNotDecodeAreFailures) {
    struct Case {
        const char* name;
        CannedResponse answer;
    } cases[] = {
        {"no Message", CannedResponse::json(R"({"Code":2})")},
        {"Code as text", CannedResponse::json(R"({"Code":"2","Message":"m"})")},
        {"not JSON", CannedResponse::text("oops")},
        {"server error", CannedResponse::json(R"({"Code":2,"Message":"m"})", 500)},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.route("POST", "/firm/APIZododProd/api/SolicitudContrato", c.answer);
        // The body of the 500 case would decode, so there the status alone makes the failure.
        EXPECT_TRUE(std::holds_alternative<std::string>(request("1001")));
    }
}

TEST(ZVDigitalFirmModel, DecodesExactKeysAndGivesTheLinkOnlyForCodeTwo) {
    struct Case {
        const char* name;
        const char* json;
        bool decodes;
        std::optional<std::string> link;
    } cases[] = {
        {"link", R"({"Code":2,"Data":{"link":"L"},"Message":"m"})", true, "L"},
        {"Data null", R"({"Code":2,"Data":null,"Message":"m"})", true, std::nullopt},
        {"Data absent", R"({"Code":2,"Message":"m"})", true, std::nullopt},
        {"Link capitalised", R"({"Code":2,"Data":{"Link":"L"},"Message":"m"})", true, std::nullopt},
        {"code 1", R"({"Code":1,"Data":{"link":"L"},"Message":"m"})", true, std::nullopt},
        {"no Code", R"({"Data":{"link":"L"},"Message":"m"})", false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto model = ZVDigitalFirmModel::decode(nlohmann::json::parse(c.json));
        ASSERT_EQ(model.has_value(), c.decodes);
        if (model) {
            // A wrong case in the key, as in "Link", does not stop the decoding; it just leaves no
            // link.
            EXPECT_EQ(model->contractLink(), c.link);
        }
    }
    ZVDigitalFirmModel model{2, DigitalFirmData{std::nullopt, "E", "L"}, "m"};
    // The missing request number is left out of the object, not written as null; likewise a model
    // without data has no Data key.
    EXPECT_EQ(model.encode(), nlohmann::json::parse(R"({"Code":2,"Data":{"Estado":"E","link":"L"},"Message":"m"})"));
    EXPECT_EQ(ZVDigitalFirmModel{}.encode(), nlohmann::json::parse(R"({"Code":0,"Message":""})"));
}

}  // namespace Zadovov::profile::zv_digital_firm_client_test
