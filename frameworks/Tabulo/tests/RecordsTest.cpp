// RecordsTest.cpp — strict decoding of the notebook's answers: required keys, types, exact
// amounts, the one date form, optional cycles, status words and the documents' creators.
#include <gtest/gtest.h>

#include <sdk/foundation/JSON.h>

#include "NotebookTestSupport.h"
#include "Responses.h"

namespace records_test {

namespace {

using namespace Tabulo;
using notebooktest::data;
using notebooktest::fixtureText;
using Json = nlohmann::json;

// Runs the notebook's response creators over JSON documents and checks which ones decode, to what
// values, and with which kind of error. Most tests parse a named fixture, change one place in the
// tree, and turn it back into bytes with `body` before calling `create`. Each change is made on a
// freshly parsed or copied document, so one case does not leak into the next. The last two tests
// need no fixture: they check the short cycle code and the date form directly.
Json fixture(const std::string& name) { return Json::parse(fixtureText(name)); }
std::optional<sdk::Data> body(const Json& j) { return data(j.dump()); }

TEST(NotebookRecords, DecodeTheFixturesOfTheBackEnd) {
    auto association = OrderResponse::create(body(fixture("association.json")));
    ASSERT_TRUE(association);
    // The creator's result wraps an optional, so success alone does not mean there is an order. A
    // body of literal `null` decodes to a success holding nothing, hence the second check before
    // `->`.
    ASSERT_TRUE(association.value().has_value());
    const auto& order = association.value()->order;
    EXPECT_EQ(order.uuid, "3f2504e0-4f89-41d3-9a0c-0305e82c3301");
    // Expected amounts are built from text, so they do not pass through a binary double, which
    // cannot hold a value such as 19.90 exactly.
    EXPECT_EQ(order.total, *sdk::Decimal::fromString("199"));
    EXPECT_EQ(order.regularItems.size(), 3u);
    EXPECT_EQ(order.regularItems[0].unitPrice, *sdk::Decimal::fromString("19.90"));
    ASSERT_TRUE(association.value()->consultant.cycle);
    EXPECT_EQ(Cycle::onlyCode(*association.value()->consultant.cycle), notebooktest::servedCycleDigits());

    auto open = OpenOrdersResponse::create(body(fixture("open_carts.json")));
    ASSERT_TRUE(open);
    EXPECT_EQ(open.value().openOrders.size(), 3u);
    auto checkout = CheckoutResponse::create(body(fixture("checkout_partial.json")));
    ASSERT_TRUE(checkout);
    EXPECT_EQ(checkout.value().message, CheckoutResponseMessage::cartSubmittedPartialSuccess);
    EXPECT_EQ(checkout.value().products[1].status, ProductErrorStatus::unavailable);
}

TEST(NotebookRecords, OrdersFailAsAWholeOnAnyMalformedField) {
    // `change` receives the `cart` object, not the whole document, and edits it in place.
    // `decodes` tells whether the order must still be accepted afterwards.
    struct Case { const char* name; std::function<void(Json&)> change; bool decodes; };
    const Case cases[] = {
        {"count sent as text", [](Json& c) { c["totalPoints"] = "40"; }, false},
        {"negative count", [](Json& c) { c["totalPoints"] = -1; }, false},
        {"fraction for a count", [](Json& c) { c["cartNumber"] = 1.5; }, false},
        {"null required field", [](Json& c) { c["status"] = nullptr; }, false},
        {"missing key", [](Json& c) { c.erase("magazineCycle"); }, false},
        {"date without milliseconds", [](Json& c) { c["createdAt"] = "2023-03-14T09:26:53-0300"; }, false},
        {"date with a colon offset", [](Json& c) { c["createdAt"] = "2023-03-14T09:26:53.589-03:00"; }, false},
        {"second line lacks isKit", [](Json& c) { c["regularItems"][1].erase("isKit"); }, false},
        {"number for a flag", [](Json& c) { c["regularItems"][0]["choosable"] = 0; }, false},
        {"amount as text", [](Json& c) { c["cartTotal"] = "1234.5"; }, false},
        {"extra keys", [](Json& c) { c["total"] = 1; c["extra"] = {1, 2}; }, true},
        {"no regular lines", [](Json& c) { c["regularItems"] = Json::array(); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto doc = fixture("association.json");
        c.change(doc["cart"]);
        // One bad field anywhere, even in the second order line, must fail the whole order;
        // unknown keys and an empty list of lines must not.
        auto result = OrderResponse::create(body(doc));
        EXPECT_EQ(result.isSuccess(), c.decodes);
    }
}

TEST(NotebookRecords, InstantsCompareByMomentAndCyclesAreOptional) {
    auto a = fixture("association.json");
    auto b = a;
    // The same moment as the fixture's, written in UTC.
    b["cart"]["createdAt"] = LocalBackend::servedDay("{{today-1T12:26|%Y-%m-%dT%H:%M:53.589+0000}}");
    // The `createdAt` texts may differ in offset, yet the decoded orders must be equal, so
    // equality rests on the instant and not on the spelling.
    EXPECT_EQ(OrderResponse::create(body(a)).value(), OrderResponse::create(body(b)).value());
    // The documents compared equal just above, so this one flag alone has to make them differ. It
    // shows that equality looks into the order lines.
    b["cart"]["regularItems"][0]["isKit"] = true;
    EXPECT_NE(OrderResponse::create(body(a)).value(), OrderResponse::create(body(b)).value());

    for (auto cycle : {Json(nullptr), Json()}) {
        auto doc = fixture("open_carts.json");
        if (cycle.is_null()) doc["consultant"]["cycle"] = nullptr;
        else doc["consultant"].erase("cycle");
        auto open = OpenOrdersResponse::create(body(doc));
        ASSERT_TRUE(open);
        // A null cycle leaves the optional empty instead of failing the answer.
        EXPECT_FALSE(open.value().consultant.cycle.has_value());
    }
    auto doc = fixture("open_carts.json");
    // Optional does not mean lenient: a cycle of the wrong type fails the whole answer and is not
    // treated as absent.
    doc["consultant"]["cycle"] = "14";
    EXPECT_FALSE(OpenOrdersResponse::create(body(doc)));
}

TEST(NotebookRecords, CreatorsTellAnAbsentBodyFromABadOne) {
    auto open = OpenOrdersResponse::create(std::nullopt);
    ASSERT_FALSE(open);
    // The open orders report a missing body with an error type nested in their own response, while
    // the order response uses the separate `ResponseCodingError`.
    EXPECT_TRUE(std::holds_alternative<OpenOrdersResponse::CodingError>(open.error()));
    auto association = OrderResponse::create(std::nullopt);
    ASSERT_FALSE(association);
    EXPECT_TRUE(std::holds_alternative<ResponseCodingError>(association.error()));
    EXPECT_FALSE(CheckoutResponse::create(std::nullopt));
    // Empty bytes are a body that is present but is not JSON, which is a different path from
    // `std::nullopt` above.
    EXPECT_FALSE(OpenOrdersResponse::create(data("")));
    EXPECT_FALSE(OpenOrdersResponse::create(data("null")));
    // The order response accepts `null` as "no order", whereas the open orders refuse the same
    // body.
    auto none = OrderResponse::create(data("null"));
    ASSERT_TRUE(none);
    EXPECT_FALSE(none.value().has_value());
    EXPECT_FALSE(OrderResponse::create(data("[]")));

    auto three = fixture("open_carts.json");
    // This is the last of the three carts. One unreadable cart fails the list; it is not dropped
    // to leave the other two.
    three["carts"][2]["createdAt"] = "yesterday";
    EXPECT_FALSE(OpenOrdersResponse::create(body(three)));
}

TEST(NotebookRecords, CheckoutStatusWordsAndProducts) {
    auto doc = fixture("checkout_success.json");
    // The message word is matched with its case, so the lower-case spelling is an error and not a
    // success.
    doc["message"] = "cart_submitted_success";
    auto lower = CheckoutResponse::create(body(doc));
    ASSERT_FALSE(lower);
    const auto* decoding = std::get_if<sdk::DecodingError>(&lower.error());
    ASSERT_NE(decoding, nullptr);
    // The description is searched for a part, so the text around the offending word may change
    // without breaking the test.
    EXPECT_NE(decoding->debugDescription.find("Error decoding cart_submitted_success"), std::string::npos);

    // Product words are more forgiving than the message: an unknown word, or a known one in the
    // wrong case such as "ok", becomes `notFound` and the answer still decodes.
    struct Case { const char* status; ProductErrorStatus expected; };
    const Case cases[] = {{"OK", ProductErrorStatus::none}, {"UNAVAILABLE", ProductErrorStatus::unavailable},
                          {"QUANTITY_ERROR", ProductErrorStatus::quantityError},
                          {"NOT_FOUND", ProductErrorStatus::notFound}, {"ok", ProductErrorStatus::notFound},
                          {"SOMETHING_NEW", ProductErrorStatus::notFound}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        auto d = fixture("checkout_success.json");
        d["products"][0]["status"] = c.status;
        EXPECT_EQ(CheckoutResponse::create(body(d)).value().products[0].status, c.expected);
    }
    auto numeric = fixture("checkout_success.json");
    // The fallback to `notFound` covers unknown words, not wrong types, so a number fails the
    // answer.
    numeric["products"][0]["status"] = 0;
    EXPECT_FALSE(CheckoutResponse::create(body(numeric)));
    auto noSummary = fixture("checkout_success.json");
    noSummary.erase("summary");
    EXPECT_FALSE(CheckoutResponse::create(body(noSummary)));

    auto a = fixture("checkout_success.json");
    auto b = a;
    // A missing `unitPoints` in one document and a null one in the other must decode alike, and
    // 39.8 must equal the fixture's own total price.
    a["products"][0].erase("unitPoints");
    b["products"][0]["unitPoints"] = nullptr;
    b["products"][0]["totalPrice"] = 39.8;
    EXPECT_EQ(CheckoutResponse::create(body(a)).value(), CheckoutResponse::create(body(b)).value());
}

TEST(NotebookRecords, ShortCycleCodes) {
    // The short code is the last two digits, padded with a zero: 1205 leaves 5 and gives "05", and
    // 0 gives "00".
    struct Case { std::uint64_t code; const char* text; };
    const Case cases[] = {{1234, "34"}, {1205, "05"}, {10, "10"}, {5, "05"}, {0, "00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(Cycle::onlyCode(Cycle{c.code, {}, {}}), c.text);
    }
}

TEST(NotebookRecords, TheDateFormReadsTheOffset) {
    auto date = iso8601Full().date("2021-03-15T13:45:00.000-0300");
    ASSERT_TRUE(date);
    // 13:45 at three hours behind UTC is 16:45 UTC. Ignoring the offset would give a value 10800
    // seconds smaller.
    EXPECT_EQ(date->timeIntervalSince1970, 1615826700.0);
    EXPECT_FALSE(iso8601Full().date("2021-03-15T13:45:00-0300"));
}

}  // namespace

}  // namespace records_test
