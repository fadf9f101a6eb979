// OrderDocumentPagesRouteTest.cpp — an order's invoice and report over real HTTP: the addresses
// the gateway answers for the consultant's orders (none for an order not invoiced), the pages
// of the order as the back end keeps it in her currency, and the addresses it cannot answer.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <sdk/testing/Testing.h>
#include <sdk/testing/TreePaths.h>

#include "StartedBackend.h"

namespace order_document_pages_route_test {
namespace {

using LocalBackendTest::treeFixture;

struct Backend : LocalBackendTest::StartedBackend {
    Backend()
        : StartedBackend("order-document-fixtures", [](const std::filesystem::path& root) {
              const auto persona = root / "personas" / "1001";
              std::filesystem::create_directories(persona / "collections");
              std::filesystem::create_directories(root / "personas" / "common" / "graphql");
              std::ofstream(persona / "persona.json") << R"({"code":"1001","name":"Ana <Pérez>","currency":"ARS"})";
              std::ofstream(persona / "collections" / "orders.json") << R"([
                {"id":"100101","list":{"orderNumber":"1000101","cycle":202612,"orderingDate":"2026-12-27T10:00:00",
                 "totalValue":25198.1,"totalPoints":100,"status":{"id":1,"name":"Facturado"},"invoiceNumber":"F-000123",
                 "fiscalStatus":"INVOICED"},
                 "detail":{"items":[{"product":{"name":"Perfume Floral 50 ml"},"quantity":2}]}},
                {"id":"100103","list":{"orderNumber":"1000103","cycle":202612,"totalValue":1200,"status":{"id":4,"name":"Pendiente"},
                 "fiscalStatus":"1"}}])";
              // Rosa's order has Ana's invoiced order's number, as numbers of two consultants may.
              const auto rosa = root / "personas" / "6006";
              std::filesystem::create_directories(rosa / "collections");
              std::ofstream(rosa / "persona.json") << R"({"code":"6006","name":"Rosa Díaz","currency":"MXN"})";
              std::ofstream(rosa / "collections" / "orders.json") << R"([
                {"id":"600101","list":{"orderNumber":"1000101","cycle":202612,"totalValue":19.99,"status":{"id":1,"name":"Facturado"},
                 "invoiceNumber":"F-000900","fiscalStatus":"INVOICED"}}])";
              // The gateway's answers as the tree's fixtures give them.
              for (const char* name : {"GetOrderInvoice", "orderReport"})
                  std::ofstream(root / "personas" / "common" / "graphql" / (std::string(name) + ".json"))
                      << treeFixture(std::string("personas/common/graphql/") + name + ".json");
          }) {}
};

bool has(const std::string& body, const std::string& text) { return body.find(text) != std::string::npos; }

nlohmann::json ask(httplib::Client& client, const std::string& token, const char* operation, const char* field, const char* orderId) {
    const nlohmann::json request = {{"operationName", operation}, {"variables", {{"orderId", orderId}}},
                                    {"query", std::string("query ") + operation + "($orderId: ID!) { " + field + " }"}};
    auto answer = client.Post("/graphql", httplib::Headers{{"Authorization", "Bearer " + token}}, request.dump(), "application/json");
    return answer && answer->status == 200 ? nlohmann::json::parse(answer->body, nullptr, false) : nlohmann::json();
}

TEST(OrderDocumentPagesRoute, TheDownloadsOfAnOrderAreItsPagesOnThisServer) {
    Backend backend;
    auto client = backend.client();
    const std::string own = "http://127.0.0.1:" + std::to_string(backend.server->port());
    const std::string ana = backend.server->issueAccessToken("1001");
    EXPECT_EQ(ask(client, ana, "GetOrderInvoice", "order(id: $orderId) { invoiceUrl }", "100101")["data"]["order"]["invoiceUrl"],
              own + "/invoices/1000101?consultant=1001");
    // An order whose invoice was not issued has no invoice to download.
    EXPECT_TRUE(ask(client, ana, "GetOrderInvoice", "order(id: $orderId) { invoiceUrl }", "100103")["data"]["order"]["invoiceUrl"].is_null());
    EXPECT_EQ(ask(client, ana, "orderReport", "orderReport(id: $orderId) { url }", "100103")["data"]["orderReport"]["url"],
              own + "/order-reports/1000103?consultant=1001");
}

TEST(OrderDocumentPagesRoute, ThePagesShowTheOrderAsTheBackEndKeepsIt) {
    Backend backend;
    auto client = backend.client();
    // The in-app browser sends no session: the phone is signed in as Ana.
    backend.server->issueAccessToken("1001");
    auto invoice = client.Get("/invoices/1000101?consultant=1001");
    ASSERT_TRUE(invoice);
    EXPECT_EQ(invoice->status, 200);
    for (const char* text : {"<title>Factura F-000123</title>", "Ana &lt;Pérez&gt; · Consultora 1001", "$ 25.198,10",
                             "2 × Perfume Floral 50 ml", "27/12/2026"})
        EXPECT_TRUE(has(invoice->body, text)) << text << "\n" << invoice->body;
    auto report = client.Get("/order-reports/1000103?consultant=1001");
    ASSERT_TRUE(report);
    EXPECT_EQ(report->status, 200);
    EXPECT_TRUE(has(report->body, "Pedido 1000103 · Pendiente")) << report->body;
    EXPECT_TRUE(has(report->body, "$ 1.200,00"));

    struct Case { const char* path; int status; };
    for (const auto& c : {Case{"/invoices/1000103?consultant=1001", 404}, Case{"/invoices/1000101", 400},
                          Case{"/invoices/1000101?consultant=4242", 400}, Case{"/order-reports/9999?consultant=1001", 404},
                          Case{"/invoices/1000101?consultant=..%2F1001", 400}}) {
        SCOPED_TRACE(c.path);
        auto page = client.Get(c.path);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->status, c.status);
        EXPECT_TRUE(has(page->body, "id=\"error\""));
    }
}

// An order's pages are the signed-in consultant's own: an address naming another consultant's
// order of the same number answers none of it, and no one signed in opens no one's.
TEST(OrderDocumentPagesRoute, AnOrdersPagesOpenOnlyForItsConsultantsSession) {
    Backend backend;
    auto client = backend.client();
    const auto get = [&](const std::string& path, const httplib::Headers& headers = {}) {
        auto shown = client.Get(path, headers);
        return shown ? std::pair{shown->status, shown->body} : std::pair{0, std::string()};
    };
    EXPECT_EQ(get("/invoices/1000101?consultant=1001").first, 400);
    const std::string ana = backend.server->issueAccessToken("1001");
    backend.server->issueAccessToken("6006");
    // The phone is Rosa's now: her own invoice of that number, never Ana's.
    EXPECT_TRUE(has(get("/invoices/1000101?consultant=6006").second, "F-000900"));
    for (const char* path : {"/invoices/1000101?consultant=1001", "/order-reports/1000101?consultant=1001"}) {
        SCOPED_TRACE(path);
        const auto [status, body] = get(path);
        EXPECT_EQ(status, 400);
        EXPECT_FALSE(has(body, "25.198"));
        EXPECT_FALSE(has(body, "Ana"));
    }
    // A request with Ana's own session opens hers.
    EXPECT_TRUE(has(get("/invoices/1000101?consultant=1001", {{"Authorization", "Bearer " + ana}}).second, "F-000123"));
}

}  // namespace
}  // namespace order_document_pages_route_test
