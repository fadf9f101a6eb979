// CheckoutPageRouteTest.cpp — the hosted checkout page over real HTTP: the bill the address names
// with its amount and pay button, the page after paying and the bill paid from then on, and the
// addresses it refuses.
#include <httplib.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sdk/testing/Testing.h>

#include "StartedBackend.h"

namespace checkout_page_route_test {
namespace {

struct Backend : LocalBackendTest::StartedBackend {
    Backend()
        : StartedBackend("checkout-fixtures", [](const std::filesystem::path& root) {
              const auto folder = root / "personas" / "1001" / "collections";
              std::filesystem::create_directories(folder);
              std::ofstream(folder / "installments.json")
                  << R"([{"orderNumber":"100101","installment":{"number":5001,"orderingNumber":100101,"currentBalance":12345.5}},)"
                     R"( {"orderNumber":"100102","installment":{"number":5002,"orderingNumber":100102,"currentBalance":80}}])";
          }) {}
};

// Base64 of "5001:100101:1001", percent-encoded as the application sends it.
constexpr const char* kMetadata = "NTAwMToxMDAxMDE6MTAwMQ%3D%3D";

bool has(const std::string& body, const std::string& text) { return body.find(text) != std::string::npos; }

TEST(CheckoutPageRoute, ThePageShowsTheBillToPayWithItsAmountAndAPayButton) {
    Backend backend;
    auto client = backend.client();
    // The metadata follows a second question mark, as the application forms the address.
    auto shown = client.Get(std::string("/checkout/?session-id=1001?metadata=") + kMetadata);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->status, 200);
    EXPECT_TRUE(has(shown->get_header_value("Content-Type"), "text/html"));
    EXPECT_TRUE(has(shown->body, "<title>Pagar factura</title>"));
    EXPECT_TRUE(has(shown->body, "<h1 id=\"amount\">$ 12.345,50</h1>"));
    EXPECT_TRUE(has(shown->body, "<p id=\"order\">100101</p>"));
    EXPECT_TRUE(has(shown->body, "<p id=\"bill\">5001</p>"));
    EXPECT_TRUE(has(shown->body, "id=\"payButton\""));
    EXPECT_TRUE(has(shown->body, "action=\"/checkout/pay\""));
    EXPECT_TRUE(has(shown->body, "name=\"session-id\" value=\"1001\""));

    // An ampersand before the metadata reads the same.
    auto ampersand = client.Get(std::string("/checkout/?session-id=1001&metadata=") + kMetadata);
    ASSERT_TRUE(ampersand);
    EXPECT_EQ(ampersand->status, 200);
    EXPECT_TRUE(has(ampersand->body, "$ 12.345,50"));
}

TEST(CheckoutPageRoute, PayingAnswersThePageThatSaysThePaymentWasTaken) {
    Backend backend;
    auto client = backend.client();
    auto paid = client.Post("/checkout/pay", httplib::Params{{"session-id", "1001"}, {"metadata", "NTAwMjoxMDAxMDI6MTAwMQ=="}});
    ASSERT_TRUE(paid);
    EXPECT_EQ(paid->status, 200);
    EXPECT_TRUE(has(paid->body, "<title>Pago realizado</title>"));
    EXPECT_TRUE(has(paid->body, "id=\"paid\""));
    EXPECT_TRUE(has(paid->body, "$ 80,00"));
    EXPECT_TRUE(has(paid->body, "<p id=\"bill\">5002</p>"));

    // The bill is paid from then on: its page says so and offers no payment, and it is not paid twice.
    auto again = client.Get("/checkout/?session-id=1001?metadata=NTAwMjoxMDAxMDI6MTAwMQ%3D%3D");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->status, 200);
    EXPECT_TRUE(has(again->body, "Esta factura ya está paga"));
    EXPECT_TRUE(has(again->body, "$ 0,00"));
    EXPECT_FALSE(has(again->body, "payButton"));
    auto twice = client.Post("/checkout/pay", httplib::Params{{"session-id", "1001"}, {"metadata", "NTAwMjoxMDAxMDI6MTAwMQ=="}});
    ASSERT_TRUE(twice);
    EXPECT_EQ(twice->status, 409);
    EXPECT_FALSE(has(twice->body, "id=\"paid\""));
    // The other bill still has its balance.
    auto other = client.Get("/checkout/?session-id=1001?metadata=NTAwMToxMDAxMDE6MTAwMQ%3D%3D");
    ASSERT_TRUE(other);
    EXPECT_TRUE(has(other->body, "$ 12.345,50"));
}

TEST(CheckoutPageRoute, AnAddressThatNamesNoBillOfTheConsultantIsRefused) {
    Backend backend;
    auto client = backend.client();
    struct Case {
        std::string target;
        int status;
    };
    const Case cases[] = {
        {std::string("/checkout/?metadata=") + kMetadata, 400},                       // no session
        {"/checkout/?session-id=1001", 400},                                          // no metadata
        {"/checkout/?session-id=1001?metadata=%21%21%21", 400},                       // not Base64
        {"/checkout/?session-id=1001?metadata=NTAwMToxMDAxMDE%3D", 400},              // "5001:100101"
        {"/checkout/?session-id=1001?metadata=NTAwMTp4OjEwMDE%3D", 400},              // "5001:x:1001"
        {"/checkout/?session-id=1001?metadata=OTk5OToxMDAxMDE6MTAwMQ%3D%3D", 404},    // bill 9999
        {"/checkout/?session-id=1001?metadata=NTAwMToxMDAxMDI6MTAwMQ%3D%3D", 404},    // bill of another order
        {"/checkout/?session-id=1001?metadata=NTAwMToxMDAxMDE6MjAwMg%3D%3D", 404},    // another consultant's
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

}  // namespace
}  // namespace checkout_page_route_test
