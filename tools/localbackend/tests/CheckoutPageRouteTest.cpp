// CheckoutPageRouteTest.cpp — the hosted checkout page over real HTTP: the bill the address names
// with its amount and pay button, the page after paying and the bill paid from then on, and the
// addresses it refuses.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sdk/testing/Testing.h>

#include "Runtime.h"
#include "StartedBackend.h"

namespace checkout_page_route_test {
namespace {

struct Backend : LocalBackendTest::StartedBackend {
    Backend()
        : StartedBackend("checkout-fixtures", [](const std::filesystem::path& root) {
              for (const char* code : {"1001", "2002", "6006"})
                  std::filesystem::create_directories(root / "personas" / code / "collections");
              std::ofstream(root / "personas" / "1001" / "persona.json") << R"({"code":"1001","name":"Ana","currency":"ARS"})";
              std::ofstream(root / "personas" / "6006" / "persona.json") << R"({"code":"6006","name":"Rosa","currency":"ARS"})";
              std::ofstream(root / "personas" / "2002" / "persona.json")
                  << R"({"code":"2002","name":"Lucía","currency":"ARS","canImpersonate":true,"group":["1001"]})";
              std::ofstream(root / "personas" / "1001" / "collections" / "installments.json")
                  << R"([{"orderNumber":"100101","installment":{"number":5001,"orderingNumber":100101,"currentBalance":12345.5}},)"
                     R"( {"orderNumber":"100102","installment":{"number":5002,"orderingNumber":100102,"currentBalance":80}}])";
              // Rosa's bill has the number and order of Ana's first, as numbers of two consultants may.
              std::ofstream(root / "personas" / "6006" / "collections" / "installments.json")
                  << R"([{"orderNumber":"100101","installment":{"number":5001,"orderingNumber":100101,"currentBalance":19.5}}])";
          }) {}

    // The checkout session the gateway gives that session for a bill, as the order bill asks for
    // it; empty when it gives none.
    std::string checkoutSession(const std::string& token, const std::string& user, const std::string& order,
                                const std::string& bill) {
        auto http = client();
        const nlohmann::json request = {
            {"operationName", "checkoutSession"},
            {"variables", {{"userId", user}, {"orderId", order}, {"installmentId", bill}}},
            {"query", "query checkoutSession($userId: ID!, $orderId: ID!, $installmentId: ID!) { checkoutSession(userId: "
                      "$userId, orderId: $orderId, installmentId: $installmentId) { sessionId } }"}};
        auto answer = http.Post("/graphql", httplib::Headers{{"Authorization", "Bearer " + token}}, request.dump(), "application/json");
        if (!answer || answer->status != 200) return {};
        const auto json = nlohmann::json::parse(answer->body, nullptr, false);
        const auto id = json.is_object() && json["data"].is_object() && json["data"]["checkoutSession"].is_object()
                            ? json["data"]["checkoutSession"].value("sessionId", nlohmann::json())
                            : nlohmann::json();
        return id.is_string() ? id.get<std::string>() : std::string();
    }
    // Ana signed in, and her checkout session for that bill.
    std::string anasSession(const std::string& order = "100101", const std::string& bill = "5001") {
        return checkoutSession(server->issueAccessToken("1001"), "1001", order, bill);
    }
};

// Base64 of "5001:100101:1001", percent-encoded as the application sends it.
constexpr const char* kMetadata = "NTAwMToxMDAxMDE6MTAwMQ%3D%3D";

bool has(const std::string& body, const std::string& text) { return body.find(text) != std::string::npos; }

TEST(CheckoutPageRoute, ThePageShowsTheBillToPayWithItsAmountAndAPayButton) {
    Backend backend;
    auto client = backend.client();
    const std::string session = backend.anasSession();
    ASSERT_FALSE(session.empty());
    // The metadata follows a second question mark, as the application forms the address.
    auto shown = client.Get("/checkout/?session-id=" + session + "?metadata=" + kMetadata);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->status, 200);
    EXPECT_TRUE(has(shown->get_header_value("Content-Type"), "text/html"));
    EXPECT_TRUE(has(shown->body, "<title>Pagar factura</title>"));
    EXPECT_TRUE(has(shown->body, "<h1 id=\"amount\">$ 12.345,50</h1>"));
    EXPECT_TRUE(has(shown->body, "<p id=\"order\">100101</p>"));
    EXPECT_TRUE(has(shown->body, "<p id=\"bill\">5001</p>"));
    EXPECT_TRUE(has(shown->body, "id=\"payButton\""));
    EXPECT_TRUE(has(shown->body, "action=\"/checkout/pay\""));
    EXPECT_TRUE(has(shown->body, "name=\"session-id\" value=\"" + session + "\""));

    // An ampersand before the metadata reads the same.
    auto ampersand = client.Get("/checkout/?session-id=" + session + "&metadata=" + kMetadata);
    ASSERT_TRUE(ampersand);
    EXPECT_EQ(ampersand->status, 200);
    EXPECT_TRUE(has(ampersand->body, "$ 12.345,50"));
}

TEST(CheckoutPageRoute, PayingAnswersThePageThatSaysThePaymentWasTaken) {
    Backend backend;
    auto client = backend.client();
    const std::string session = backend.anasSession("100102", "5002");
    ASSERT_FALSE(session.empty());
    auto paid = client.Post("/checkout/pay", httplib::Params{{"session-id", session}, {"metadata", "NTAwMjoxMDAxMDI6MTAwMQ=="}});
    ASSERT_TRUE(paid);
    EXPECT_EQ(paid->status, 200);
    EXPECT_TRUE(has(paid->body, "<title>Pago realizado</title>"));
    EXPECT_TRUE(has(paid->body, "id=\"paid\""));
    EXPECT_TRUE(has(paid->body, "$ 80,00"));
    EXPECT_TRUE(has(paid->body, "<p id=\"bill\">5002</p>"));

    // The bill is paid from then on: its page says so and offers no payment, and it is not paid twice.
    auto again = client.Get("/checkout/?session-id=" + session + "?metadata=NTAwMjoxMDAxMDI6MTAwMQ%3D%3D");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->status, 200);
    EXPECT_TRUE(has(again->body, "Esta factura ya está paga"));
    EXPECT_TRUE(has(again->body, "$ 0,00"));
    EXPECT_FALSE(has(again->body, "payButton"));
    auto twice = client.Post("/checkout/pay", httplib::Params{{"session-id", session}, {"metadata", "NTAwMjoxMDAxMDI6MTAwMQ=="}});
    ASSERT_TRUE(twice);
    EXPECT_EQ(twice->status, 409);
    EXPECT_FALSE(has(twice->body, "id=\"paid\""));
    // The other bill still has its balance.
    auto other = client.Get("/checkout/?session-id=" + session + "?metadata=NTAwMToxMDAxMDE6MTAwMQ%3D%3D");
    ASSERT_TRUE(other);
    EXPECT_TRUE(has(other->body, "$ 12.345,50"));
}

TEST(CheckoutPageRoute, AnAddressThatNamesNoBillOfTheConsultantIsRefused) {
    Backend backend;
    auto client = backend.client();
    const std::string session = backend.anasSession();
    ASSERT_FALSE(session.empty());
    struct Case {
        std::string target;
        int status;
    };
    const Case cases[] = {
        {std::string("/checkout/?metadata=") + kMetadata, 400},                              // no session
        {"/checkout/?session-id=" + session, 400},                                           // no metadata
        {"/checkout/?session-id=" + session + "?metadata=%21%21%21", 400},                   // not Base64
        {"/checkout/?session-id=" + session + "?metadata=NTAwMToxMDAxMDE%3D", 400},          // "5001:100101"
        {"/checkout/?session-id=" + session + "?metadata=NTAwMTp4OjEwMDE%3D", 400},          // "5001:x:1001"
        {"/checkout/?session-id=" + session + "?metadata=OTk5OToxMDAxMDE6MTAwMQ%3D%3D", 404},  // bill 9999
        {"/checkout/?session-id=" + session + "?metadata=NTAwMToxMDAxMDI6MTAwMQ%3D%3D", 404},  // bill of another order
        {"/checkout/?session-id=" + session + "?metadata=NTAwMToxMDAxMDE6MjAwMg%3D%3D", 404},  // another consultant's
        {std::string("/checkout/?session-id=1001?metadata=") + kMetadata, 404},              // a session never issued
    };
    for (const auto& c : cases) {
        auto answered = client.Get(c.target);
        ASSERT_TRUE(answered) << c.target;
        EXPECT_EQ(answered->status, c.status) << c.target;
        EXPECT_TRUE(has(answered->body, "id=\"error\"")) << c.target;
        EXPECT_FALSE(has(answered->body, "payButton")) << c.target;
    }
    // Another address with a second question mark stays the library's bad request.
    auto other = client.Get("/orders-web/cart?country=AR?x=1");
    ASSERT_TRUE(other);
    EXPECT_EQ(other->status, 400);
    EXPECT_TRUE(has(other->body, "\"Bad Request\""));
    EXPECT_FALSE(has(other->body, "payButton"));
    auto unpaid = client.Post("/checkout/pay", httplib::Params{{"session-id", ""}, {"metadata", "NTAwMToxMDAxMDE6MTAwMQ=="}});
    ASSERT_TRUE(unpaid);
    EXPECT_EQ(unpaid->status, 400);
    EXPECT_FALSE(has(unpaid->body, "id=\"paid\""));
}

// Ana and Rosa both have bill 5001 of order 100101. A checkout session is her own session's for a
// bill of hers (or of the one of her group a leader acts for), and its page is answered and paid
// only for her, while the phone is signed in as her: never the other's bill of that number.
TEST(CheckoutPageRoute, ACheckoutIsTheSignedInConsultantsOwnBill) {
    Backend backend;
    auto client = backend.client();
    const auto page = [&](const std::string& session, const char* metadata) {
        auto shown = client.Get("/checkout/?session-id=" + session + "?metadata=" + metadata);
        return shown ? std::pair{shown->status, shown->body} : std::pair{0, std::string()};
    };
    constexpr const char* kRosas = "NTAwMToxMDAxMDE6NjAwNg%3D%3D";  // "5001:100101:6006"
    const std::string ana = backend.server->issueAccessToken("1001");
    const std::string anas = backend.checkoutSession(ana, "1001", "100101", "5001");
    ASSERT_FALSE(anas.empty());
    // Ana's session asks for Rosa's, or for a bill she does not have: no session.
    EXPECT_TRUE(backend.checkoutSession(ana, "6006", "100101", "5001").empty());
    EXPECT_TRUE(backend.checkoutSession(ana, "1001", "100102", "5001").empty());
    // Her session with Rosa's metadata is not Rosa's bill.
    EXPECT_EQ(page(anas, kRosas).first, 404);
    EXPECT_TRUE(has(page(anas, kMetadata).second, "$ 12.345,50"));

    const std::string rosa = backend.server->issueAccessToken("6006");
    const std::string rosas = backend.checkoutSession(rosa, "6006", "100101", "5001");
    ASSERT_FALSE(rosas.empty());
    EXPECT_TRUE(has(page(rosas, kRosas).second, "$ 19,50"));
    // The phone is Rosa's now: Ana's checkout opens for no one else.
    EXPECT_EQ(page(anas, kMetadata).first, 404);
    auto refused = client.Post("/checkout/pay", httplib::Params{{"session-id", anas}, {"metadata", "NTAwMToxMDAxMDE6MTAwMQ=="}});
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 404);
    auto paid = client.Post("/checkout/pay", httplib::Params{{"session-id", rosas}, {"metadata", "NTAwMToxMDAxMDE6NjAwNg=="}});
    ASSERT_TRUE(paid);
    EXPECT_EQ(paid->status, 200);
    EXPECT_TRUE(has(page(rosas, kRosas).second, "Esta factura ya está paga"));

    // The leader acting for Ana gets Ana's session and pays Ana's bill alone.
    const std::string leader = backend.server->issueAccessToken("2002");
    EXPECT_TRUE(backend.checkoutSession(leader, "6006", "100101", "5001").empty());
    backend.server->config().runtime->acting.actAs(leader, "1001");
    const std::string forAna = backend.checkoutSession(leader, "1001", "100101", "5001");
    ASSERT_FALSE(forAna.empty());
    EXPECT_EQ(page(forAna, kRosas).first, 404);
    auto anasPaid = client.Post("/checkout/pay", httplib::Params{{"session-id", forAna}, {"metadata", "NTAwMToxMDAxMDE6MTAwMQ=="}});
    ASSERT_TRUE(anasPaid);
    EXPECT_EQ(anasPaid->status, 200);
    EXPECT_TRUE(has(anasPaid->body, "$ 12.345,50"));
    backend.server->config().runtime->acting.end(leader);
    EXPECT_EQ(page(forAna, kMetadata).first, 404);
}

}  // namespace
}  // namespace checkout_page_route_test
