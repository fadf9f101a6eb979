// PaymentClientsTransportTest.cpp — the payment screens' clients through the real transport to
// the local back end: bills, tickets, the pay reference and the credit are asked of the gateway
// every time, never answered from a kept copy.
#include <gtest/gtest.h>

#include <mutex>

#include <sdk/net/URLSession.h>
#include <sdk/testing/Testing.h>

#include <VizGraphQLClient/VizGraphQLClient.h>

#include "LocalBackend.h"
#include "platform/graphql/clients/GraphQLPaymentClients.h"
#include "platform/graphql/clients/GraphQLUserClient.h"

namespace ZadovovTest::payment_clients_transport_test {
namespace {

using Zadovov::Result;

class PaymentClientsTransport : public ::testing::Test {
protected:
    void SetUp() override {
        backend_ = std::make_unique<LocalBackend::Server>(LocalBackend::LocalBackendConfig::defaults());
        std::string error;
        ASSERT_TRUE(backend_->start(error)) << error;
        client_ = VizGraphQLClient::VizGraphQLClient::makeForTesting();
        client_->setup(backend_->baseURL() + "/graphql");
        client_->setDefaultHeader("Bearer " + backend_->issueAccessToken("1001"), "Authorization");
    }

    // The gateway's next answer to the operation is the status.
    void failNext(const std::string& operation, int status) {
        control("POST", nlohmann::json{{"route", operation}, {"status", status}}.dump());
    }
    // Takes back the faults no call met.
    void clearFaults() { control("DELETE", ""); }
    void control(const std::string& method, const std::string& body) {
        sdk::URLRequest request;
        request.url = sdk::URL::fromString(backend_->baseURL() + "/_control/faults");
        request.httpMethod = method;
        request.allHTTPHeaderFields["Content-Type"] = "application/json";
        // The control route is the test's own: it carries the back end's test secret.
        request.allHTTPHeaderFields[std::string(LocalBackend::kTestSecretHeader)] = backend_->testSecret();
        if (!body.empty()) request.httpBody = sdk::Data(body.begin(), body.end());
        auto done = std::make_shared<bool>(false);
        auto mutex = std::make_shared<std::mutex>();
        sdk::URLSession::shared()
            .dataTask(request,
                      [done, mutex](auto&&...) {
                          std::lock_guard lock(*mutex);
                          *done = true;
                      })
            ->resume();
        ASSERT_TRUE(sdk::test::runMainQueueUntil([&] {
            std::lock_guard lock(*mutex);
            return *done;
        }));
    }

    template <class T, class Call>
    Result<T> wait(Call call) {
        std::optional<Result<T>> out;
        call([&](Result<T> result) { out.emplace(std::move(result)); });
        EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return out.has_value(); }));
        return out ? std::move(*out) : Result<T>::error("no answer");
    }

    std::unique_ptr<LocalBackend::Server> backend_;
    std::shared_ptr<VizGraphQLClient::VizGraphQLClient> client_;
};

// Bills change when she pays: each page is asked of the gateway every time, so a kept answer never
// hides a payment or the gateway's failure.
TEST_F(PaymentClientsTransport, BillsComeFromTheGatewayEveryTime) {
    Zadovov::GraphQLInstallmentsClient installments(client_);
    Zadovov::ZVNotificationRequestFilter page;
    page.customProperties["userCode"] = std::string("1001");
    page.customProperties["page"] = std::int64_t{1};
    page.customProperties["pageSize"] = std::int64_t{15};
    auto first = wait<std::vector<Zadovov::Installment>>([&](auto done) { installments.fetchInstallments(page, done); });
    ASSERT_TRUE(first.successValue());
    EXPECT_EQ(first.successValue()->size(), 15u);
    EXPECT_EQ(first.successValue()->front().number, 5024);
    failNext("GetInstallments", 500);
    auto second = wait<std::vector<Zadovov::Installment>>([&](auto done) { installments.fetchInstallments(page, done); });
    EXPECT_FALSE(second.successValue());
    page.customProperties["page"] = std::int64_t{2};
    auto next = wait<std::vector<Zadovov::Installment>>([&](auto done) { installments.fetchInstallments(page, done); });
    ASSERT_TRUE(next.successValue());
    EXPECT_EQ(next.successValue()->size(), 3u);
}

// A ticket's link and a pay reference come from the gateway once, then from the shared client's
// cache; the credit data, which each payment changes, from the gateway every time.
TEST_F(PaymentClientsTransport, TicketsAndReferencesAreKeptAndTheCreditAskedEveryTime) {
    Zadovov::GraphQLInstallmentsClient installments(client_);
    Zadovov::GraphQLPayReferenceClient references(client_);
    Zadovov::GraphQLUserClient users(client_);
    auto ticket = wait<std::string>([&](auto done) { installments.fetchInstallmentDownload("5001", done); });
    ASSERT_TRUE(ticket.successValue());
    // The back end's own ticket page of that bill, for the consultant who asked.
    EXPECT_EQ(*ticket.successValue(), "http://127.0.0.1:" + std::to_string(backend_->port()) + "/tickets/5001?consultant=1001");
    auto reference = wait<std::optional<std::string>>([&](auto done) { references.fetchPayReference("1001", done); });
    ASSERT_TRUE(reference.successValue());
    EXPECT_EQ(*reference.successValue(), "7700100115");
    auto credit = wait<Zadovov::CreditData>([&](auto done) { users.fetchCreditData("1001", done); });
    ASSERT_TRUE(credit.successValue());
    EXPECT_EQ(credit.successValue()->minimumOrder, 2000);  // her own credit line, in pesos
    for (const char* operation : {"GetInstallmentDownload", "GetPayReference", "CreditData"}) failNext(operation, 500);
    auto ticketAgain = wait<std::string>([&](auto done) { installments.fetchInstallmentDownload("5001", done); });
    ASSERT_TRUE(ticketAgain.successValue());
    EXPECT_EQ(*ticketAgain.successValue(), *ticket.successValue());
    auto referenceAgain = wait<std::optional<std::string>>([&](auto done) { references.fetchPayReference("1001", done); });
    ASSERT_TRUE(referenceAgain.successValue());
    EXPECT_EQ(*referenceAgain.successValue(), *reference.successValue());
    EXPECT_FALSE(wait<Zadovov::CreditData>([&](auto done) { users.fetchCreditData("1001", done); }).successValue());
    clearFaults();
}

}  // namespace
}  // namespace ZadovovTest::payment_clients_transport_test
