// PersonaLongRecordsTest.cpp — the leader 2400 of Argentina, whose records run longer than a
// screen, signed in through the gateway: her terms and pending agreements, her help articles,
// an order traced in ten events, her inbox, orders and bills over several pages and her group
// of forty, each member opening as herself.
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <set>
#include <string>

#include "LocalBackend.h"

namespace persona_long_records_test {
namespace {

using json = nlohmann::json;

// The code that owns her records, passed as userId and expected back as each order's user; the
// sign-ins below use both this code and the name "florencia" as login.
constexpr const char* kLeader = "2400";
constexpr const char* kAgreementsKey = "local-agreements-key-0000-000000000000";

// gtest builds a new instance for each test, so each one starts its own server, and who signed in
// last in one test is not carried over by a shared server object into the next.
class PersonaLongRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        server_ = std::make_unique<LocalBackend::Server>(LocalBackend::LocalBackendConfig::defaults());
        std::string error;
        // A failed assertion here leaves SetUp at once and gtest then skips the test body, so no
        // test runs with a null client_. The port is read only after this start has succeeded.
        ASSERT_TRUE(server_->start(error)) << error;
        client_ = std::make_unique<httplib::Client>("127.0.0.1", server_->port());
    }

    // Posts one GraphQL operation and gives back its "data", or null when there is no answer or
    // the body is not an object. An empty token leaves the Authorization header out, which is how
    // the sign-in itself is sent.
    json operation(const std::string& name, const json& variables, const std::string& token) {
        const json request = {{"operationName", name}, {"query", "query " + name + " { x }"}, {"variables", variables}};
        httplib::Headers headers;
        if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
        auto answer = client_->Post("/graphql", headers, request.dump(), "application/json");
        // EXPECT rather than ASSERT, because gtest's fatal assertions can only be used in
        // functions returning void; hence the separate return for a missing answer.
        EXPECT_TRUE(answer && answer->status == 200) << name;
        if (!answer) return json();
        // With exceptions off, a body that is not JSON becomes a discarded value, which is no
        // object, so the check below reports it instead of the parse throwing.
        const json body = json::parse(answer->body, nullptr, false);
        EXPECT_TRUE(body.is_object() && body.contains("data") && !body.contains("errors")) << answer->body;
        return body.is_object() ? body.value("data", json()) : json();
    }

    // Her session, signed in with her login and password as the application does.
    std::string signIn(const std::string& login, const std::string& password) {
        // The token is empty when the answer carries none, so callers assert that it is not empty
        // before going on.
        const json d = operation("UserLogin", {{"data", {{"grantType", "password"}, {"userId", login}, {"password", password}}}}, "");
        return d.is_object() ? d["login"].value("accessToken", std::string()) : std::string();
    }

    // Every row of a paged list, page after page until one comes short.
    json allPages(const std::string& name, json variables, const std::string& token, const char* root, int pageSize,
                  const char* inner = nullptr) {
        // The variables are taken by value, so writing the page into them leaves the caller's
        // untouched. A list that fills its last page costs one more request: 30 orders by 10 come
        // as 10, 10, 10 and 0, while 40 members by 15 stop at the third page, which has 10.
        json rows = json::array();
        // The bound ends the loop even if the server kept answering full pages whatever page was
        // asked.
        for (int page = 1; page <= 20; ++page) {
            variables["page"] = page;
            variables["pageSize"] = pageSize;
            json got = operation(name, variables, token)[root];
            // Some answers wrap their rows in an object: the inbox is read from "notifications"
            // inside "notifications".
            if (inner) got = got.value(inner, json::array());
            for (const auto& row : got) rows.push_back(row);
            if (static_cast<int>(got.size()) < pageSize) break;
        }
        return rows;
    }

    json documents(const std::string& type, const std::string& token) {
        httplib::Headers headers;
        if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
        httplib::Params params{{"ref", "local-master-ref"}, {"q", "[[at(document.type,\"" + type + "\")]]"}, {"lang", "es-ar"}};
        auto answer = client_->Get("/cms/documents/search", params, headers);
        EXPECT_TRUE(answer && answer->status == 200) << type;
        return answer ? json::parse(answer->body, nullptr, false).value("results", json::array()) : json::array();
    }

    // Members are destroyed in reverse order, so the client goes before the server it talks to.
    std::unique_ptr<LocalBackend::Server> server_;
    std::unique_ptr<httplib::Client> client_;
};

// Counts the blank-line separators and adds one, so a text without any, even an empty one, gives
// 1, and "a\n\nb" gives 2. The search resumes past both line breaks so that no break is counted in
// two separators.
std::size_t paragraphsOf(const std::string& text) {
    std::size_t count = 1;
    for (auto at = text.find("\n\n"); at != std::string::npos; at = text.find("\n\n", at + 2)) ++count;
    return count;
}

TEST_F(PersonaLongRecordsTest, HerTermsAgreementsAndHelpArticlesAreLongerThanAScreen) {
    // Before anyone signs in, the documents are everyone's.
    const json shared = documents("legals", "");
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_EQ(paragraphsOf(shared[0]["data"].value("regular_text", "")), 1u);

    const std::string token = signIn("florencia", "Florencia2024!");
    ASSERT_FALSE(token.empty());
    // The acceptance flag is read with true as its default, so an answer that lacks it fails the
    // check too.
    const json start = operation("AppStartup", {{"userId", "florencia"}}, token);
    // Her sign-in asks her to accept the terms.
    EXPECT_FALSE(start["appStartup"]["termsAndConditions"].value("isAccepted", true)) << start.dump();

    // With her session, and without one once she is the phone's last sign-in (the application
    // asks for documents without it), the terms are hers: twenty-four paragraphs and their end.
    for (const std::string& session : {token, std::string()}) {
        SCOPED_TRACE(session.empty() ? "without a session" : "with her session");
        const json legals = documents("legals", session);
        ASSERT_EQ(legals.size(), 1u);
        const std::string text = legals[0]["data"].value("regular_text", "");
        EXPECT_EQ(paragraphsOf(text), 25u);
        EXPECT_NE(text.rfind("Fin de los términos y condiciones."), std::string::npos);
        const json help = documents("help_article", session);
        ASSERT_GE(help.size(), 10u);
        for (const auto& article : help) {
            const json body = article["data"].value("body", json::array());
            EXPECT_EQ(body.size(), 15u) << article.value("id", "");
            // Searching backwards from position 0 can match only at the very start, so this tests
            // that the last block begins with the phrase; the terms above are searched at any
            // position.
            EXPECT_EQ(body.back().value("text", "").rfind("Fin del artículo", 0), 0u);
        }
    }

    // This request carries the API key and no bearer token, and names the person by her code with
    // the prefix "P-".
    auto pending = client_->Get("/agreements/api/v1/people/P-2400/pending-agreements", {{"x-api-key", kAgreementsKey}});
    ASSERT_TRUE(pending);
    ASSERT_EQ(pending->status, 200);
    const json agreements = json::parse(pending->body);
    ASSERT_EQ(agreements.size(), 3u);
    for (const auto& agreement : agreements) {
        const std::string text = agreement["termVersion"]["term"].value("personAcceptanceText", "");
        // The size is in bytes, so an accented letter in UTF-8 counts as two.
        EXPECT_GT(text.size(), 3000u) << agreement.value("id", "");
    }
    EXPECT_EQ(agreements[0]["termVersion"].value("required", 0), 1);

    // Another consultant signed in last reads everyone's documents again.
    ASSERT_FALSE(signIn("demo", "Demo2024!").empty());
    EXPECT_EQ(paragraphsOf(documents("legals", "")[0]["data"].value("regular_text", "")), 1u);
}

TEST_F(PersonaLongRecordsTest, HerListsRunOverSeveralPages) {
    const std::string token = signIn("2400", "Florencia2024!");
    ASSERT_FALSE(token.empty());

    const json orders = allPages("GetOrders", {{"userId", kLeader}}, token, "orders", 10);
    ASSERT_EQ(orders.size(), 30u);
    for (const auto& order : orders) EXPECT_EQ(order.value("user", ""), kLeader);
    const json traced = operation("GetOrder", {{"orderId", "240001"}}, token)["order"];
    const json events = traced["deliveryInformation"].value("events", json::array());
    // Fatal, because front() and back() below need a list that is not empty.
    ASSERT_EQ(events.size(), 10u);
    EXPECT_EQ(events.front().value("name", ""), "Pedido recibido");
    EXPECT_EQ(events.back().value("name", ""), "En reparto");

    // A bill for each invoiced order of hers: all but the two in preparation.
    const json bills = allPages("GetInstallments", {{"userId", kLeader}}, token, "installments", 15);
    EXPECT_EQ(bills.size(), 28u);
    // Bills carry the order's number as an integer and orders as text, so the text is converted
    // before the lookup.
    std::set<long long> numbers;
    for (const auto& bill : bills) numbers.insert(bill.value("orderingNumber", 0LL));
    std::size_t invoiced = 0;
    for (const auto& order : orders) {
        if (order.value("fiscalStatus", "") != "INVOICED") continue;
        ++invoiced;
        EXPECT_TRUE(numbers.count(std::stoll(order.value("orderNumber", "0")))) << order.value("orderNumber", "");
    }
    // The loop shows that each invoiced order has a bill; with distinct order numbers, equal
    // counts then leave no bill without an invoiced order.
    EXPECT_EQ(invoiced, bills.size());

    const json inbox = allPages("GetNotifications", {{"userId", kLeader}}, token, "notifications", 20, "notifications");
    ASSERT_EQ(inbox.size(), 40u);
    EXPECT_EQ(inbox.back().value("body", ""), "Bienvenida a tu bandeja, Florencia");

    const json group = allPages("GetUsers", json::object(), token, "users", 15);
    ASSERT_EQ(group.size(), 40u);
    EXPECT_EQ(group.front().value("name", ""), "Agustina Acosta");
    EXPECT_EQ(group.back().value("name", ""), "Yanina Miranda");
    // Each member opens as herself, with her own order and credit.
    std::set<std::string> credits;
    for (const auto& member : group) {
        const std::string code = member.value("id", "");
        SCOPED_TRACE(code);
        const json user = operation("GetUser", {{"id", code}}, token)["user"];
        EXPECT_EQ(user.value("id", ""), code);
        // The two defaults differ, so a name missing on both sides fails instead of matching as
        // empty.
        EXPECT_EQ(user.value("name", ""), member.value("name", "(none)"));
        EXPECT_EQ(user["leader"].value("id", ""), kLeader);
        const json hers = operation("GetOrders", {{"userId", code}, {"page", 1}, {"pageSize", 10}}, token)["orders"];
        // Up to ten orders were asked for, so a size of one shows that nobody else's came along;
        // it also guards the index below.
        ASSERT_EQ(hers.size(), 1u);
        EXPECT_EQ(hers[0].value("user", ""), code);
        // The credit is kept as its serialized text, so two members with identical credit would
        // collapse into one entry and the final count would fall below 40.
        credits.insert(operation("CreditData", {{"id", code}}, token)["user"]["creditData"].dump());
    }
    EXPECT_EQ(credits.size(), 40u);
}

}  // namespace
}  // namespace persona_long_records_test
