// PaymentPagesRouteTest.cpp — a bill's web payment page and the card payment page over real
// HTTP: the bill in its consultant's currency, its payment kept in her bills, and the addresses
// they cannot answer.
#include <httplib.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sdk/testing/Testing.h>

#include "Runtime.h"
#include "StartedBackend.h"

namespace payment_pages_route_test {
namespace {

struct Backend : LocalBackendTest::StartedBackend {
    Backend()
        : StartedBackend("payment-pages-fixtures", [](const std::filesystem::path& root) {
              for (const char* code : {"1001", "6006", "2002"})
                  std::filesystem::create_directories(root / "personas" / code / "collections");
              std::ofstream(root / "personas" / "1001" / "persona.json") << R"({"code":"1001","name":"Ana <Pérez>","currency":"ARS"})";
              std::ofstream(root / "personas" / "6006" / "persona.json") << R"({"code":"6006","name":"Rosa Díaz","currency":"MXN"})";
              std::ofstream(root / "personas" / "2002" / "persona.json")
                  << R"({"code":"2002","name":"Lucía Rojas","currency":"ARS","canImpersonate":true,"group":["1001"]})";
              // Bill 6201 is both Ana's and Rosa's, as numbers of two consultants may be.
              std::ofstream(root / "personas" / "1001" / "collections" / "installments.json") << R"([
                {"state":"open","installment":{"number":5024,"orderingNumber":1000200,"dueDate":"2024-07-05T00:00:00","currentBalance":12000.5}},
                {"state":"open","installment":{"number":6201,"orderingNumber":1000201,"dueDate":"2024-07-05T00:00:00","currentBalance":300}}])";
              std::ofstream(root / "personas" / "6006" / "collections" / "installments.json") << R"([
                {"state":"open","installment":{"number":8101,"orderingNumber":1000300,"dueDate":"2024-08-01T00:00:00","currentBalance":4450.5}},
                {"state":"open","installment":{"number":6201,"orderingNumber":1000301,"dueDate":"2024-08-01T00:00:00","currentBalance":19.99}}])";
              std::ofstream(root / "personas" / "2002" / "collections" / "installments.json") << R"([
                {"state":"open","installment":{"number":6201,"orderingNumber":1000401,"dueDate":"2024-08-01T00:00:00","currentBalance":700}}])";
          }) {}
};

bool has(const std::string& body, const std::string& text) { return body.find(text) != std::string::npos; }

TEST(PaymentPagesRoute, ABillsPageShowsItInItsConsultantsCurrencyAndItsPaymentIsKept) {
    Backend backend;
    auto client = backend.client();
    struct Case {
        const char* bill;
        const char* amount;
        const char* name;
    };
    for (const auto& c : {Case{"8101", "$4,450.50", "Rosa Díaz"}, Case{"5024", "$ 12.000,50", "Ana &lt;Pérez&gt;"}}) {
        SCOPED_TRACE(c.bill);
        // The phone signed in as that bill's consultant opens it by its number alone.
        backend.server->issueAccessToken(c.bill[0] == '8' ? "6006" : "1001");
        auto page = client.Get(std::string("/pagos/mp/index.php/pagar?factura=") + c.bill);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->status, 200);
        EXPECT_TRUE(has(page->body, std::string("<title>Pagar factura ") + c.bill + "</title>"));
        EXPECT_TRUE(has(page->body, std::string("<h1 id=\"amount\">") + c.amount + "</h1>"));
        EXPECT_TRUE(has(page->body, c.name));
        EXPECT_TRUE(has(page->body, std::string(">Pagar ") + c.amount + "</button>"));
    }
    auto paid = client.Post("/pagos/mp/index.php/pagar", httplib::Params{{"factura", "5024"}});
    ASSERT_TRUE(paid);
    EXPECT_EQ(paid->status, 200);
    EXPECT_TRUE(has(paid->body, "id=\"done\""));
    EXPECT_TRUE(has(paid->body, "$ 12.000,50"));
    // The bill is paid now: its page says so, and it is not paid twice.
    auto again = client.Get("/pagos/mp/index.php/pagar?factura=5024");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->status, 200);
    EXPECT_TRUE(has(again->body, "id=\"paid\""));
    EXPECT_FALSE(has(again->body, "<form"));
    auto twice = client.Post("/pagos/mp/index.php/pagar", httplib::Params{{"factura", "5024"}});
    ASSERT_TRUE(twice);
    EXPECT_EQ(twice->status, 409);
}

// A bill's page answers the signed-in consultant's own bill of that number, never another
// consultant's of the same number: her session's (the one the request carries, else the one the
// phone signed in with last), or, while a leader acts for one of her group, that consultant's.
TEST(PaymentPagesRoute, ABillNumberIsTheSignedInConsultantsOwnBill) {
    Backend backend;
    auto client = backend.client();
    const auto page = [&](const httplib::Headers& headers = {}) {
        auto shown = client.Get("/pagos/mp/index.php/pagar?factura=6201", headers);
        return shown ? std::pair{shown->status, shown->body} : std::pair{0, std::string()};
    };
    // No one signed in: no bill of hers.
    EXPECT_EQ(page().first, 404);
    const std::string ana = backend.server->issueAccessToken("1001");
    const std::string leader = backend.server->issueAccessToken("2002");
    EXPECT_TRUE(has(page().second, "Lucía Rojas"));
    EXPECT_TRUE(has(page().second, "$ 700,00"));
    const std::string rosa = backend.server->issueAccessToken("6006");
    EXPECT_TRUE(has(page().second, "Rosa Díaz"));
    EXPECT_TRUE(has(page().second, "$19.99"));
    // A request with its own session is answered for it.
    EXPECT_TRUE(has(page({{"Authorization", "Bearer " + ana}}).second, "$ 300,00"));
    EXPECT_TRUE(has(page({{"Authorization", "Bearer access-1001-1"}}).second, "Rosa Díaz"));  // never issued
    // Paying it pays Rosa's alone.
    auto paid = client.Post("/pagos/mp/index.php/pagar", httplib::Params{{"factura", "6201"}});
    ASSERT_TRUE(paid);
    EXPECT_EQ(paid->status, 200);
    EXPECT_TRUE(has(paid->body, "$19.99"));
    EXPECT_TRUE(has(page().second, "id=\"paid\""));
    EXPECT_TRUE(has(page({{"Authorization", "Bearer " + ana}}).second, "id=\"payButton\""));
    EXPECT_TRUE(has(page({{"Authorization", "Bearer " + leader}}).second, "$ 700,00"));
    // The leader acting for Ana sees Ana's; her own again once she stops.
    backend.server->config().runtime->acting.actAs(leader, "1001");
    EXPECT_TRUE(has(page({{"Authorization", "Bearer " + leader}}).second, "Ana &lt;Pérez&gt;"));
    backend.server->config().runtime->acting.end(leader);
    EXPECT_TRUE(has(page({{"Authorization", "Bearer " + leader}}).second, "Lucía Rojas"));
    // Someone else's number is none of hers.
    EXPECT_EQ(page({{"Authorization", "Bearer " + ana}}).first, 200);
    auto strangers = client.Get("/pagos/mp/index.php/pagar?factura=8101", {{"Authorization", "Bearer " + ana}});
    ASSERT_TRUE(strangers);
    EXPECT_EQ(strangers->status, 404);
}

TEST(PaymentPagesRoute, ABillPageWithoutABillOfAnyConsultantIsAnError) {
    Backend backend;
    auto client = backend.client();
    backend.server->issueAccessToken("1001");
    struct Case {
        const char* path;
        int status;
    };
    for (const auto& c : {Case{"/pagos/mp/index.php/pagar", 400}, Case{"/pagos/mp/index.php/pagar?factura=", 400},
                          Case{"/pagos/mp/index.php/pagar?factura=9999", 404}}) {
        SCOPED_TRACE(c.path);
        auto page = client.Get(c.path);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->status, c.status);
        EXPECT_TRUE(has(page->body, "id=\"error\""));
    }
    auto post = client.Post("/pagos/mp/index.php/pagar", httplib::Params{{"factura", "9999"}});
    ASSERT_TRUE(post);
    EXPECT_EQ(post->status, 404);
}

TEST(PaymentPagesRoute, TheCardPaymentShowsItsAmountAndReferenceAndIsApproved) {
    Backend backend;
    auto client = backend.client();
    backend.server->issueAccessToken("6006");
    auto page = client.Get("/pagos/tarjeta/?referencia=7700600615&monto=1500.5&consultora=6006&email=rosa%40example.com");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    EXPECT_TRUE(has(page->body, "<h1 id=\"amount\">$1,500.50</h1>"));
    EXPECT_TRUE(has(page->body, "<p id=\"reference\">7700600615</p>"));
    EXPECT_TRUE(has(page->body, "<p id=\"email\">rosa@example.com</p>"));
    EXPECT_TRUE(has(page->body, ">Pagar $1,500.50</button>"));
    auto approved = client.Post("/pagos/tarjeta/", httplib::Params{{"referencia", "7700600615"}, {"monto", "1500.5"}, {"consultora", "6006"}});
    ASSERT_TRUE(approved);
    EXPECT_EQ(approved->status, 200);
    EXPECT_TRUE(has(approved->body, "id=\"done\""));
    for (const char* query : {"", "?referencia=1", "?referencia=1&monto=abc", "?referencia=1&monto=-5", "?referencia=1&monto=nan",
                              "?monto=10"}) {
        SCOPED_TRACE(query);
        auto refused = client.Get(std::string("/pagos/tarjeta/") + query);
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->status, 400);
        EXPECT_TRUE(has(refused->body, "id=\"error\""));
    }
}

// The card payment is the signed-in consultant's own (or that of the one of her group a leader
// acts for): an address naming another consultant is refused and approves nothing.
TEST(PaymentPagesRoute, ACardPaymentIsTheSignedInConsultantsOwn) {
    Backend backend;
    auto client = backend.client();
    const auto page = [&](const char* consultant) {
        auto shown = client.Get(std::string("/pagos/tarjeta/?referencia=77001&monto=10&consultora=") + consultant);
        return shown ? shown->status : 0;
    };
    EXPECT_EQ(page("1001"), 404);  // no one signed in
    backend.server->issueAccessToken("1001");
    EXPECT_EQ(page("1001"), 200);
    const std::string leader = backend.server->issueAccessToken("2002");
    EXPECT_EQ(page("1001"), 404);
    EXPECT_EQ(page("2002"), 200);
    auto refused = client.Post("/pagos/tarjeta/", httplib::Params{{"referencia", "77001"}, {"monto", "10"}, {"consultora", "1001"}});
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 404);
    EXPECT_FALSE(has(refused->body, "id=\"done\""));
    backend.server->config().runtime->acting.actAs(leader, "1001");
    EXPECT_EQ(page("1001"), 200);
    EXPECT_EQ(page("2002"), 404);
    EXPECT_EQ(page("6006"), 404);
}

}  // namespace
}  // namespace payment_pages_route_test
