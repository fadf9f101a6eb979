// AgreementsRouteTest.cpp — the agreements API and the e-signature contract request of the local
// back end over real HTTP: the keys they check, the pending list and its acceptance.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "LocalBackend.h"

namespace agreements_route_test {
namespace {

using nlohmann::json;

// Sent as x-api-key in these tests. It has to equal the key the default configuration accepts, or
// the 200 answers below turn into 401.
constexpr const char* kKey = "local-agreements-key-0000-000000000000";

// Starts a server for each test on the default configuration, so the acceptances and signatures a
// test makes are made on its own instance.
class AgreementsRouteTest : public ::testing::Test {
protected:
    // The port is read only once start has succeeded. A failed ASSERT here ends SetUp and gtest
    // skips the test body, so no test runs with a null client.
    void SetUp() override {
        server = std::make_unique<LocalBackend::Server>(LocalBackend::LocalBackendConfig::defaults());
        std::string error;
        ASSERT_TRUE(server->start(error)) << error;
        client = std::make_unique<httplib::Client>("127.0.0.1", server->port());
    }
    // Declared before the client, so it is destroyed after it: the client's connection goes first,
    // then the server it talks to.
    std::unique_ptr<LocalBackend::Server> server;
    std::unique_ptr<httplib::Client> client;
};

}  // namespace

TEST_F(AgreementsRouteTest, ListsThePendingAgreementsAndForgetsAnAcceptedOne) {
    const std::string pending = "/agreements/api/v1/people/P-9009/pending-agreements";
    auto first = client->Get(pending, {{"x-api-key", kKey}});
    ASSERT_TRUE(first);
    ASSERT_EQ(first->status, 200);
    auto list = json::parse(first->body);
    // Stops the test before list[1] is read from a shorter list. The second entry is the one
    // accepted below.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1]["id"], "AG-9009-2");
    EXPECT_EQ(list[1]["termVersion"]["required"], 1);
    EXPECT_FALSE(list[1].contains("accepted"));

    // The path alone names the person and the agreement; the body is empty.
    auto accepted = client->Patch(pending + "/AG-9009-2/accept", {{"x-api-key", kKey}}, "", "application/json");
    ASSERT_TRUE(accepted);
    ASSERT_EQ(accepted->status, 200);
    auto record = json::parse(accepted->body);
    // The version id is the agreement's id behind "V-": AG-9009-2 gives V-AG-9009-2.
    EXPECT_EQ(record["termVersionId"], "V-AG-9009-2");
    EXPECT_TRUE(record["acceptedAt"].is_number());

    auto again = client->Get(pending, {{"x-api-key", kKey}});
    EXPECT_EQ(json::parse(again->body).size(), 1u);
    // An accepted agreement has left the pending list (2 - 1 = 1 above), so accepting it again
    // finds nothing and answers 404 rather than repeating the success.
    auto twice = client->Patch(pending + "/AG-9009-2/accept", {{"x-api-key", kKey}}, "", "application/json");
    EXPECT_EQ(twice->status, 404);
}

// A missing key and a wrong one are both 401. With the right key, a person with nothing pending
// and an id nobody has get the same 200 with an empty array, so callers need no not-found case.
TEST_F(AgreementsRouteTest, WantsTheGatewayKeyAndAnswersNothingForOthers) {
    const std::string pending = "/agreements/api/v1/people/P-1001/pending-agreements";
    EXPECT_EQ(client->Get(pending)->status, 401);
    EXPECT_EQ(client->Get(pending, {{"x-api-key", "other"}})->status, 401);
    auto res = client->Get(pending, {{"x-api-key", kKey}});
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(json::parse(res->body), json::array());
    EXPECT_EQ(json::parse(client->Get("/agreements/api/v1/people/nobody/pending-agreements", {{"x-api-key", kKey}})->body),
              json::array());
}

TEST_F(AgreementsRouteTest, TheContractRequestWantsItsTokenAndACode) {
    const std::string path = "/APIZododProd/api/SolicitudContrato";
    // The body is a good one, so the missing token alone explains the 401.
    EXPECT_EQ(client->Post(path, R"({"Codigo":"1001"})", "application/json")->status, 401);
    httplib::Headers token{{"Token", "local-digital-firm-token"}};
    // Valid JSON, but a list holds no Codigo: with the token accepted, the body is what is
    // refused.
    EXPECT_EQ(client->Post(path, token, "[]", "application/json")->status, 400);
    auto none = client->Post(path, token, R"({"Codigo":"1001"})", "application/json");
    ASSERT_EQ(none->status, 200);
    // The HTTP status is 200 either way; the outcome is in Code. 1 means there is nothing to sign,
    // 2 (seen for 8008 below) that a contract waits.
    EXPECT_EQ(json::parse(none->body)["Code"], 1);
}

namespace {

// The ticket a signing page's form carries, as the page hands it out.
std::string formTicket(const std::string& page) {
    // Matched to the letter: the page must write name before value, with one space and double
    // quotes, or the ticket comes back empty.
    const std::string field = "name=\"firma\" value=\"";
    const auto at = page.find(field);
    if (at == std::string::npos) return {};
    const auto start = at + field.size();
    // Takes what stands between the opening quote and the next one: for value="abc" that is three
    // characters, abc.
    return page.substr(start, page.find('"', start) - start);
}

// The 7 is the length of "?firma=". Everything after it is taken, so the ticket must be the link's
// last parameter; a link without it gives an empty string.
std::string ticketOf(const std::string& link) {
    const auto at = link.find("?firma=");
    return at == std::string::npos ? std::string() : link.substr(at + 7);
}

}  // namespace

TEST_F(AgreementsRouteTest, AContractSignedOnItsPageIsNoLongerPending) {
    const httplib::Headers token = {{"Token", "local-digital-firm-token"}};
    // Builds the body by joining text, so "8008" becomes {"Codigo":"8008"}; the code is not
    // escaped. An answer that is not JSON parses to a discarded value instead of throwing.
    const auto request = [&](const char* code) {
        auto answer = client->Post("/APIZododProd/api/SolicitudContrato", token, std::string(R"({"Codigo":")") + code + "\"}",
                                   "application/json");
        EXPECT_TRUE(answer && answer->status == 200);
        return answer ? json::parse(answer->body, nullptr, false) : json();
    };
    auto pending = request("8008");
    EXPECT_EQ(pending["Code"], 2);
    const std::string link = pending["Data"]["link"];
    const std::string page = "http://127.0.0.1:" + std::to_string(server->port()) + "/firma/contratos/8008?firma=";
    // rfind from position 0 can match only at the start, so this is a prefix test: the link must
    // lead to this server's own port and to her contract.
    ASSERT_EQ(link.rfind(page, 0), 0u) << link;
    // Drops scheme, host and port, leaving /firma/contratos/8008?firma=... for a client already
    // bound to the host.
    const std::string target = link.substr(link.find("/firma/"));
    auto shown = client->Get(target);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->status, 200);
    EXPECT_NE(shown->body.find(">Firmar</button>"), std::string::npos);
    // Taken from the page's form, not from the link, so the signature below posts what a browser
    // would.
    const std::string ticket = formTicket(shown->body);
    ASSERT_FALSE(ticket.empty());
    // Another consultant's signature leaves hers pending.
    const std::string other = ticketOf(request("9009")["Data"]["link"]);
    EXPECT_EQ(client->Post("/firma/contratos/9009/firmar", "firma=" + other, "application/x-www-form-urlencoded")->status, 200);
    EXPECT_EQ(request("8008")["Code"], 2);
    EXPECT_EQ(client->Post("/firma/contratos/8008/firmar", "firma=" + ticket, "application/x-www-form-urlencoded")->status, 200);
    EXPECT_EQ(request("8008")["Code"], 1);
    // A consultant with no contract has no page to sign.
    EXPECT_EQ(client->Get("/firma/contratos/1001")->status, 404);
    // The ticket comes from contract 8008, yet the answer is 404 and not 403: a contract that does
    // not exist is reported as such whatever ticket is sent.
    EXPECT_EQ(client->Post("/firma/contratos/1001/firmar", "firma=" + ticket, "application/x-www-form-urlencoded")->status, 404);
}

// Only her own session signs her contract: the page and its form want the ticket of her
// contract or her own session token, and a form sent from a page of another site is refused.
TEST_F(AgreementsRouteTest, OnlyHerOwnSessionSignsHerContract) {
    const httplib::Headers key = {{"Token", "local-digital-firm-token"}};
    // Gives the signing link, or an empty string when the answer carries none. Data is checked to
    // be an object first because value() throws on any other type. The end of the test reads an
    // empty link as "signed".
    const auto linkOf = [&](const char* code) {
        auto answer = client->Post("/APIZododProd/api/SolicitudContrato", key, std::string(R"({"Codigo":")") + code + "\"}",
                                   "application/json");
        const json body = answer ? json::parse(answer->body, nullptr, false) : json();
        return body.is_object() && body.contains("Data") && body["Data"].is_object() ? body["Data"].value("link", std::string())
                                                                                     : std::string();
    };
    const std::string lucia = ticketOf(linkOf("8008")), other = ticketOf(linkOf("9009"));
    ASSERT_FALSE(lucia.empty());
    const std::string own = "http://127.0.0.1:" + std::to_string(server->port());
    // One attempt at signing: body is the form to post, and also serves as the query string when
    // the page itself is asked for.
    struct Case {
        const char* name;
        std::string body;
        httplib::Headers headers;
    };
    const Case refused[] = {
        {"no ticket", "", {}},
        {"a made-up ticket", "firma=firma-8008-1", {}},
        {"another consultant's ticket", "firma=" + other, {}},
        {"another consultant's session", "", {{"Authorization", "Bearer " + server->issueAccessToken("9009")}}},
        {"a session token of the shape, never issued", "", {{"Authorization", "Bearer access-8008-1"}}},
        {"her ticket, from another site", "firma=" + lucia, {{"Origin", "http://elsewhere.example"}}},
        {"her ticket, from a page of another site", "firma=" + lucia, {{"Referer", "http://elsewhere.example/firma"}}},
        {"her ticket, cross-site", "firma=" + lucia, {{"Sec-Fetch-Site", "cross-site"}}},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        auto answer = client->Post("/firma/contratos/8008/firmar", c.headers, c.body, "application/x-www-form-urlencoded");
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 403);
        // Asks for the page too, except in the three rows that join her real ticket with another
        // site's header; those are tried on the form only. The first five rows therefore get two
        // requests each.
        if (c.body.empty() || c.headers.empty()) {
            auto page = client->Get("/firma/contratos/8008?" + c.body, c.headers);
            ASSERT_TRUE(page);
            EXPECT_EQ(page->status, 403);
        }
    }
    // Still pending, until her own session signs it: from the page she was sent to, or with her
    // session token.
    EXPECT_NE(linkOf("8008"), "");
    // Origin and Referer name this very host and port, so the headers that had her ticket refused
    // above now let it through.
    auto signedHere = client->Post("/firma/contratos/8008/firmar", {{"Origin", own}, {"Referer", own + "/firma/contratos/8008"}},
                                   "firma=" + lucia, "application/x-www-form-urlencoded");
    ASSERT_TRUE(signedHere);
    EXPECT_EQ(signedHere->status, 200);
    EXPECT_EQ(linkOf("8008"), "");
    auto withSession = client->Get("/firma/contratos/9009", {{"Authorization", "Bearer " + server->issueAccessToken("9009")}});
    ASSERT_TRUE(withSession);
    EXPECT_EQ(withSession->status, 200);
    // The session token only opened the page. The form is posted without it, on the strength of
    // the ticket the page carried.
    EXPECT_EQ(client->Post("/firma/contratos/9009/firmar", "firma=" + formTicket(withSession->body), "application/x-www-form-urlencoded")
                  ->status,
              200);
}

}  // namespace agreements_route_test
