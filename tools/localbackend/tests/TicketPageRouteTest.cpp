// TicketPageRouteTest.cpp — a bill's payment ticket over real HTTP: the download link the gateway
// answers for the consultant's bill, the ticket of an open and of a paid bill in her currency,
// and the addresses it cannot answer.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <sdk/testing/Testing.h>
#include <sdk/testing/TreePaths.h>

#include "Runtime.h"
#include "StartedBackend.h"

namespace ticket_page_route_test {
namespace {

using LocalBackendTest::treeFixture;

struct Backend : LocalBackendTest::StartedBackend {
    Backend()
        : StartedBackend("ticket-fixtures", [](const std::filesystem::path& root) {
              const auto persona = root / "personas" / "1001";
              std::filesystem::create_directories(persona / "collections");
              // Rosa's bill 5001 has the number of Ana's, as numbers of two consultants may; Lucía leads Ana.
              std::filesystem::create_directories(root / "personas" / "6006" / "collections");
              std::filesystem::create_directories(root / "personas" / "2002");
              std::ofstream(root / "personas" / "6006" / "persona.json") << R"({"code":"6006","name":"Rosa Díaz","currency":"MXN"})";
              std::ofstream(root / "personas" / "6006" / "collections" / "installments.json") << R"([
                {"state":"open","installment":{"number":5001,"orderingNumber":1000301,"dueDate":"2024-08-01T00:00:00",
                 "currentBalance":19.99}}])";
              std::ofstream(root / "personas" / "2002" / "persona.json")
                  << R"({"code":"2002","name":"Lucía Rojas","currency":"ARS","canImpersonate":true,"group":["1001"]})";
              std::filesystem::create_directories(root / "personas" / "common" / "graphql");
              std::ofstream(persona / "persona.json") << R"({"code":"1001","name":"Ana <Pérez>","currency":"ARS"})";
              std::ofstream(persona / "collections" / "installments.json") << R"([
                {"state":"overdue","installment":{"number":5001,"orderingNumber":1000101,"issueDate":"2024-05-20T00:00:00",
                 "dueDate":"2024-06-05T00:00:00","currentBalance":25198.1}},
                {"state":"paid","installment":{"number":5002,"orderingNumber":1000102,"dueDate":"2024-07-05T00:00:00",
                 "currentBalance":0}}])";
              // The gateway's answer as the tree's fixtures give it.
              std::ofstream(root / "personas" / "common" / "graphql" / "GetInstallmentDownload.json")
                  << treeFixture("personas/common/graphql/GetInstallmentDownload.json");
          }) {}
};

bool has(const std::string& body, const std::string& text) { return body.find(text) != std::string::npos; }

TEST(TicketPageRoute, TheDownloadLinkOfABillIsItsTicketOnThisServer) {
    Backend backend;
    auto client = backend.client();
    const nlohmann::json request = {{"operationName", "GetInstallmentDownload"}, {"variables", {{"installmentId", "5001"}}},
                                    {"query", "query GetInstallmentDownload($installmentId: String!) { installment(id: $installmentId) { download } }"}};
    auto answer = client.Post("/graphql", httplib::Headers{{"Authorization", "Bearer " + backend.server->issueAccessToken("1001")}}, request.dump(), "application/json");
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->status, 200);
    const auto json = nlohmann::json::parse(answer->body, nullptr, false);
    ASSERT_TRUE(json.is_object());
    EXPECT_EQ(json["data"]["installment"].value("download", ""),
              "http://127.0.0.1:" + std::to_string(backend.server->port()) + "/tickets/5001?consultant=1001");
}

TEST(TicketPageRoute, TheTicketShowsTheBillAsTheBackEndKeepsIt) {
    Backend backend;
    auto client = backend.client();
    // The in-app browser sends no session: the phone is signed in as Ana.
    backend.server->issueAccessToken("1001");
    auto open = client.Get("/tickets/5001?consultant=1001");
    ASSERT_TRUE(open);
    EXPECT_EQ(open->status, 200);
    EXPECT_TRUE(has(open->get_header_value("Content-Type"), "text/html"));
    EXPECT_TRUE(has(open->body, "<title>Boleta 5001</title>"));
    EXPECT_TRUE(has(open->body, "Ana &lt;Pérez&gt; · Consultora 1001"));
    EXPECT_TRUE(has(open->body, "<h1 id=\"amount\">$ 25.198,10</h1>"));
    EXPECT_TRUE(has(open->body, "<p id=\"order\">1000101</p>"));
    EXPECT_TRUE(has(open->body, "<p id=\"issued\">20/05/2024</p>"));
    EXPECT_TRUE(has(open->body, "<p id=\"due\">05/06/2024</p>"));
    EXPECT_TRUE(has(open->body, "id=\"code\""));
    EXPECT_FALSE(has(open->body, "id=\"paid\""));

    auto paid = client.Get("/tickets/5002?consultant=1001");
    ASSERT_TRUE(paid);
    EXPECT_EQ(paid->status, 200);
    EXPECT_TRUE(has(paid->body, "id=\"paid\""));
    EXPECT_TRUE(has(paid->body, "<h1 id=\"amount\">$ 0,00</h1>"));
    EXPECT_FALSE(has(paid->body, "id=\"code\""));
}

TEST(TicketPageRoute, AddressesOfNoBillOfHersAreAnsweredWithAnError) {
    Backend backend;
    auto client = backend.client();
    backend.server->issueAccessToken("1001");
    struct Case {
        const char* path;
        int status;
    };
    for (const auto& c : {Case{"/tickets/5001", 400}, Case{"/tickets/5001?consultant=", 400}, Case{"/tickets/5001?consultant=4242", 404},
                          Case{"/tickets/5001?consultant=6006", 404},
                          Case{"/tickets/5001?consultant=..%2F1001", 404}, Case{"/tickets/9999?consultant=1001", 404}}) {
        SCOPED_TRACE(c.path);
        auto page = client.Get(c.path);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->status, c.status);
        EXPECT_TRUE(has(page->body, "id=\"error\""));
        EXPECT_FALSE(has(page->body, "25.198"));
    }
}

// A ticket opens only for its consultant's session (the request's own, else the one the phone
// signed in with last), or a leader's acting for her: never another consultant's bill of the
// same number, and no one's while no one is signed in.
TEST(TicketPageRoute, ATicketIsTheSignedInConsultantsOwnBill) {
    Backend backend;
    auto client = backend.client();
    const auto ticket = [&](const char* consultant, const httplib::Headers& headers = {}) {
        auto shown = client.Get(std::string("/tickets/5001?consultant=") + consultant, headers);
        return shown ? std::pair{shown->status, shown->body} : std::pair{0, std::string()};
    };
    EXPECT_EQ(ticket("1001").first, 404);
    const std::string ana = backend.server->issueAccessToken("1001");
    EXPECT_TRUE(has(ticket("1001").second, "$ 25.198,10"));
    EXPECT_EQ(ticket("6006").first, 404);
    const std::string rosa = backend.server->issueAccessToken("6006");
    EXPECT_TRUE(has(ticket("6006").second, "$19.99"));
    const auto [status, body] = ticket("1001");
    EXPECT_EQ(status, 404);
    EXPECT_FALSE(has(body, "25.198"));
    // A request with its own session is answered for it.
    EXPECT_TRUE(has(ticket("1001", {{"Authorization", "Bearer " + ana}}).second, "$ 25.198,10"));
    EXPECT_EQ(ticket("1001", {{"Authorization", "Bearer access-1001-1"}}).first, 404);  // never issued
    // The leader acting for Ana opens Ana's; once she stops, none of Ana's.
    const std::string leader = backend.server->issueAccessToken("2002");
    EXPECT_EQ(ticket("1001").first, 404);
    backend.server->config().runtime->acting.actAs(leader, "1001");
    EXPECT_TRUE(has(ticket("1001").second, "$ 25.198,10"));
    EXPECT_EQ(ticket("6006").first, 404);
    backend.server->config().runtime->acting.end(leader);
    EXPECT_EQ(ticket("1001").first, 404);
}

}  // namespace
}  // namespace ticket_page_route_test
