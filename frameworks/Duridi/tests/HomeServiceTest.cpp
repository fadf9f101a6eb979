// HomeServiceTest.cpp — the home service over the real URL session against the local back
// end's conversion gateway: bodies and headers as sent, decoding, errors, the main queue.
#include <Duridi/HomeService.h>

#include <gtest/gtest.h>

#include <thread>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/testing/Testing.h>

#include "DuridiTestSupport.h"

namespace home_service_test {

using namespace Duridi;
using DuridiTest::configuration;
using nlohmann::json;

namespace {

// Sends home requests through a HomeService over the default HTTP adapter to the local back end,
// then compares what the service hands back with what the gateway received. A test first applies
// its configuration, sets up what the gateway demands or answers, passes the service call to run,
// and reads gatewayReceived last. run turns the asynchronous completion into a plain value by
// turning the main queue until the completion has come. Its result has two layers: an empty
// optional means no completion, while a filled one holds either the content or the error.
class HomeServiceTest : public DuridiTest::SettingsTest {
protected:
    DuridiTest::Backend backend;
    // Declared after backend, so the back end is built before the service and destroyed after it.
    HomeService service{std::make_shared<RovadaCore::HttpAdapter>(RovadaCore::HttpAdapter::makeDefault())};

    // Runs one call and waits for its completion, checking it came once, on the main thread.
    template <class Call>
    std::optional<HomeContentResult> run(Call call) {
        // Stays empty if no completion comes, so callers assert on it before looking at the result
        // inside.
        std::optional<HomeContentResult> outcome;
        int calls = 0;
        const auto mainThread = std::this_thread::get_id();
        bool onMain = false;
        // The recorder writes to this frame's locals by reference, which is why run waits for the
        // completion before it returns.
        call([&](HomeContentResult result) {
            ++calls;
            onMain = std::this_thread::get_id() == mainThread;
            outcome = std::move(result);
        });
        // The main queue has not been turned yet, so a non-zero count here means the service
        // called back inside the call itself.
        EXPECT_EQ(calls, 0) << "completed before the call returned";
        sdk::test::runMainQueueUntil([&] { return calls > 0; });
        // The wait above ends at the first completion. Draining the queue lets a second one that
        // is already waiting run too, so the count below means exactly once and not at least once.
        sdk::test::drainMainQueue();
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(onMain);
        return outcome;
    }
};

}  // namespace

TEST_F(HomeServiceTest, TheStandardHomeIsFetchedAndDecoded) {
    auto value = configuration(RovadaCore::Language::brazil, RovadaCore::Brand::vivozi);
    configure(value);
    backend.requireGatewayAuthorization("0");
    auto outcome = run([&](auto completion) { service.fetchMagazines(value, completion); });
    // Checks both layers, and builds the message from the error only when there is a result that
    // failed.
    ASSERT_TRUE(outcome && *outcome) << (outcome && !*outcome ? outcome->error().description() : "");
    const auto& content = outcome->value().data;
    ASSERT_TRUE(content.consultantMagazines);
    EXPECT_EQ(content.consultantMagazines->front().badge->text, "Novo");
    ASSERT_TRUE(content.userMagazines);
    EXPECT_EQ(content.userMagazines->size(), 2u);
    // A magazine without a badge decodes to an empty optional and does not fail the whole reply.
    EXPECT_FALSE(content.userMagazines->front().badge);
    EXPECT_FALSE(content.brandMagazines);
    ASSERT_EQ(content.shortcuts->size(), 2u);
    // The shop shortcut and its help open the local back end's own pages, in Portuguese.
    EXPECT_EQ(content.shortcuts->front().url, backend.baseURL() + "/duridi/pages/shop_pt");
    EXPECT_EQ(content.shortcuts->front().iconHelp, backend.baseURL() + "/duridi/pages/help_shop_pt");
    // A disabled shortcut is still delivered with its flag, so leaving it out or greying it is up
    // to the caller.
    EXPECT_FALSE(content.shortcuts->back().enabled);

    auto received = backend.gatewayReceived();
    ASSERT_EQ(received.size(), 1u);
    // The expected body comes from a request built here by hand, which shows that the service
    // takes the user, the brand and the last value from the configuration.
    EXPECT_EQ(received[0]["body"], HomeContentRequest(12345, std::nullopt, RovadaCore::Brand::vivozi, "5").query());
    EXPECT_EQ(received[0]["headers"]["brand"], "VIVOZI");
    EXPECT_EQ(received[0]["headers"]["country"], "BR");
    EXPECT_EQ(received[0]["headers"]["userId"], "12345");
    EXPECT_EQ(received[0]["headers"]["appType"], "mobile-ri");
    // The gateway took it under the Authorization "0" it asks for.
    EXPECT_EQ(received[0]["status"], 200);
}

TEST_F(HomeServiceTest, TheBrandedHomeAsksForTheDefaultBrandsWithoutAList) {
    auto value = configuration();
    configure(value);
    // No brand list is given, so the service has to fill in its default, which the body check at
    // the end spells out.
    auto outcome = run([&](auto completion) { service.fetchGlobalMagazines(value, std::nullopt, completion); });
    ASSERT_TRUE(outcome && *outcome);
    const auto& content = outcome->value().data;
    ASSERT_TRUE(content.brandMagazines);
    // Three brands are asked for and two groups come back: the count follows the reply, not the
    // request.
    ASSERT_EQ(content.brandMagazines->size(), 2u);
    EXPECT_EQ(content.brandMagazines->front().configuration->color, "#F47920");
    ASSERT_TRUE(content.brandMagazines->back().configuration);
    EXPECT_EQ(content.brandMagazines->back().configuration->headerTitle, "Vivozi");
    EXPECT_FALSE(content.userMagazines);
    auto received = backend.gatewayReceived();
    ASSERT_EQ(received.size(), 1u);
    // The match is on literal query text, with no space after the commas and no quotes round the
    // brands, so reformatting the query breaks it.
    EXPECT_NE(received[0]["body"].get<std::string>().find("brands: [ZODOD,VIVOZI,HOME]"), std::string::npos);
}

TEST_F(HomeServiceTest, FailuresReachTheCompletionUnchanged) {
    auto value = configuration();
    configure(value);
    // The answers are used up in this order, one per request, and must match the loop's five
    // passes. The first two fail by status; the other three arrive with status 200 and fail on
    // their content.
    backend.queueGatewayAnswers(json::array({
        {{"status", 500}, {"body", "{}"}},
        {{"status", 401}, {"body", "{}"}},
        {{"status", 200}, {"body", R"({"data":{"magazines":{}}})"}},
        {{"status", 200}, {"body", R"({"data":null})"}},
        {{"status", 200}, {"body", "not json"}},
    }));
    for (int i = 0; i < 5; ++i) {
        auto outcome = run([&](auto completion) { service.fetchMagazines(value, completion); });
        ASSERT_TRUE(outcome);
        // For the 500 at index 0 this is the whole check: it must fail, but the kind of error is
        // left open.
        EXPECT_FALSE(*outcome) << i;
        // Status 401 has an adapter error of its own, so callers can tell it from other failures.
        if (i == 1) {
            ASSERT_TRUE(outcome->error().adapterError());
            EXPECT_EQ(*outcome->error().adapterError(), RovadaCore::HttpAdapterError::unauthorized());
        }
        if (i >= 2) {
            EXPECT_TRUE(outcome->error().decodingError()) << i;
        }
    }
}

TEST_F(HomeServiceTest, NoURLStillCompletesOnceOnTheMainQueue) {
    ::setenv("ZV_INFO_DURIDI_GATEWAY_ORIGIN_HML", "not a url", 1);
    // The homolog environment goes with the variable set above, so the gateway origin is a text
    // that makes no URL.
    auto value = configuration(RovadaCore::Language::brazil, RovadaCore::Brand::zodod, DuridiEnvironment::homolog);
    configure(value);
    auto outcome = run([&](auto completion) { service.fetchMagazines(value, completion); });
    ASSERT_TRUE(outcome);
    ASSERT_FALSE(*outcome);
    ASSERT_TRUE(outcome->error().adapterError());
    EXPECT_EQ(*outcome->error().adapterError(), RovadaCore::HttpAdapterError::invalidURLRequest());
    // The call fails before anything is sent. Because run also checks that nothing completes
    // inside the call, even this immediate failure has to go through the main queue.
    EXPECT_TRUE(backend.gatewayReceived().empty());
}

}  // namespace home_service_test
