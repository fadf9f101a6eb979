// ZVHelpArticleTest.cpp — the payment-methods article over the real transport against a local
// server, the content language of each country, and the article screen opened by its scene.
#include <gtest/gtest.h>

#include <sdk/foundation/UserDefaults.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Storyboard.h>

#include "platform/help/ZVHelpArticle.h"
#include "platform/rest/clients/tests/RestTestSupport.h"
#include "platform/uikit/Localization.h"
#include "platform/uikit/ZVViewController.h"

namespace Zadovov::zv_help_article_test {
namespace {

using sdk::test::CannedResponse;

// Checks three things: loading the payment-methods article, mapping the stored country to a
// content language, and opening the article screen. The loader tests share a fixture whose load()
// runs the loader once and returns the number of calls, the article and the failure flag, which
// each test compares with the requests the server recorded. The other tests use no server: they
// write the stored country or the storyboard registry directly. Both are process-wide, so those
// tests reset them at the start and again at the end.
constexpr const char* kArticles =
    R"({"results":[{"data":{"title":[{"text":"Formas de pago"}],"category":"Pagos",)"
    R"("body":[{"type":"paragraph","text":"Tarjeta"},{"type":"paragraph"}],"image":{"url":"https://img.test/p.png"}}},)"
    R"({"data":{"title":[{"text":"Otra"}]}}]})";

class ZVPaymentMethodsArticleTest : public test::RestClientTest {
protected:
    // calls is a counter rather than a flag, so a completion that runs twice shows up as 2 instead
    // of passing unnoticed.
    struct Outcome {
        int calls = 0;
        std::optional<ZVHelpArticle> article;
        bool failed = false;
    };
    Outcome load() {
        Outcome outcome;
        // The callback writes into a local by reference, which is why load() has to wait for the
        // call before it returns the outcome.
        paymentMethodsArticleLoader(client)([&outcome](std::optional<ZVHelpArticle> article, bool failed) {
            ++outcome.calls;
            outcome.article = std::move(article);
            outcome.failed = failed;
        });
        EXPECT_TRUE(waitFor([&] { return outcome.calls > 0; }));
        // Running what is still queued on the main queue gives a second completion the chance to
        // arrive, so that the tests' check for exactly one call means something.
        sdk::test::drainMainQueue();
        return outcome;
    }
};

TEST_F(ZVPaymentMethodsArticleTest, AsksTheFirstRefThenTheTaggedDocumentsAndAnswersTheFirstArticle) {
    sdk::UserDefaults::standard().set(sdk::PropertyValue(std::string("ARGENTINA")), kCountryPreferenceKey);
    // The entry with id "master" is deliberately second. A loader that picked the ref by id would
    // send R1, and the check on the ref below would fail.
    server.route("GET", "/cms", CannedResponse::json(R"({"refs":[{"id":"other","ref":"R0"},{"id":"master","ref":"R1"}]})"));
    server.route("GET", "/cms/documents/search", CannedResponse::json(kArticles));
    const auto outcome = load();
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_FALSE(outcome.failed);
    ASSERT_TRUE(outcome.article);
    // The canned body has two paragraphs and the second has no text, so it is expected as an empty
    // string and not dropped. The second result, "Otra", must leave no trace.
    EXPECT_EQ(*outcome.article, (ZVHelpArticle{"Formas de pago", {"Tarjeta", ""}, "https://img.test/p.png",
                                               ZVHelpArticleCategory::payments}));
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].queryValue("ref"), "R0") << "the root's first ref, whatever its id";
    EXPECT_EQ(requests[1].queryValue("q"), "[[at(document.tags,[\"payment-methods\"])]]");
    EXPECT_EQ(requests[1].queryValue("lang"), "es-ar");
}

// An empty article has two meanings: with failed false there is nothing to show, with failed true
// a request or its decoding went wrong. Each row fixes which one applies and how many requests
// were made to find out.
TEST_F(ZVPaymentMethodsArticleTest, NoArticleAndFailuresAreToldApart) {
    struct Case {
        const char* name;
        CannedResponse master;
        // Left empty where the loader must stop after the root request, so those rows expect one
        // request.
        std::optional<CannedResponse> search;
        bool failed;
        std::size_t requests;
    };
    const Case cases[] = {
        {"the root fails", CannedResponse::json(R"({"message":"down"})", 503), std::nullopt, true, 1},
        {"the root has no ref", CannedResponse::json(R"({"refs":[]})"), std::nullopt, false, 1},
        {"the first ref has no value", CannedResponse::json(R"({"refs":[{"id":"master"}]})"), std::nullopt, false, 1},
        {"no document is tagged", CannedResponse::json(R"({"refs":[{"ref":"R1"}]})"), CannedResponse::json(R"({"results":[]})"),
         false, 2},
        {"the search fails", CannedResponse::json(R"({"refs":[{"ref":"R1"}]})"), CannedResponse::json("{}", 500), true, 2},
        {"the search is no JSON", CannedResponse::json(R"({"refs":[{"ref":"R1"}]})"), CannedResponse::text("<html>"), true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The server outlives the loop's iterations, so the recorded requests are cleared to make
        // each row's count its own.
        server.clearRequests();
        server.route("GET", "/cms", c.master);
        // Rows without a search answer still get a valid article here. If the loader searched when
        // it should have stopped, the row would fail on both the article and the request count.
        server.route("GET", "/cms/documents/search", c.search.value_or(CannedResponse::json(kArticles)));
        const auto outcome = load();
        EXPECT_EQ(outcome.calls, 1);
        EXPECT_FALSE(outcome.article);
        EXPECT_EQ(outcome.failed, c.failed);
        EXPECT_EQ(server.requestCount(), c.requests);
    }
}

TEST(HelpContentLanguage, IsTheLanguageOfTheStoredCountrysContent) {
    // Starts from clean defaults, because the loader test above also stores a country in them.
    sdk::UserDefaults::resetStandardForTesting();
    struct Case {
        const char* country;
        const char* language;
    };
    const Case cases[] = {{"ARGENTINA", "es-ar"}, {"BRAZIL", "pt-br"}, {"MALAYSIA", "en-my"}, {"PERU", "es-pe"}, {"", "es-ar"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.country);
        sdk::UserDefaults::standard().set(sdk::PropertyValue(std::string(c.country)), kCountryPreferenceKey);
        EXPECT_EQ(helpContentLanguage(), c.language);
    }
    sdk::UserDefaults::resetStandardForTesting();
}

// Adds nothing to its base. It gives the test a concrete screen type that serves as the home
// screen, the registered scene and the screen without navigation.
class ArticleScreen final : public ZVViewController {};

TEST(OpenHelpArticle, PushesTheRegisteredScreenOverTheArticle) {
    sdk::test::ScopedManualClock clock;
    const ZVHelpArticle article{"Formas de pago", {"Tarjeta"}, "", ZVHelpArticleCategory::payments};
    auto home = std::make_shared<ArticleScreen>();
    auto navigation = std::make_shared<sdk::NavigationController>(home);
    navigation->view();
    // The registry is static, so a registration made elsewhere in the process could make the first
    // call succeed. Removing it first makes the expected false dependable.
    sdk::Storyboard::unregisterStoryboard(std::string(kZVHelpStoryboardName));
    EXPECT_FALSE(openHelpArticle(article, *home)) << "no area registered the screen";

    sdk::Storyboard::registerFactory(std::string(kZVHelpStoryboardName), std::string(kZVHelpDetailSceneIdentifier),
                                     [] { return std::make_shared<ArticleScreen>(); });
    EXPECT_TRUE(openHelpArticle(article, *home));
    // Time is manual in this test, so it has to be moved on by hand after the push and before the
    // top screen is read.
    clock.advance(1);
    auto shown = std::dynamic_pointer_cast<ArticleScreen>(navigation->topViewController());
    ASSERT_NE(shown, nullptr);
    // The home screen has the same type, so the cast above would also succeed if nothing had been
    // pushed. Only this comparison proves that a new screen is on top.
    ASSERT_NE(shown, home);
    auto model = std::dynamic_pointer_cast<ZVHelpDetailViewModel>(shown->baseViewModel);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->helpArticle, article);
    EXPECT_FALSE(shown->completion);

    // The factory is still registered at this point, so the false result comes from the missing
    // navigation controller and not from a missing screen.
    auto alone = std::make_shared<ArticleScreen>();
    EXPECT_FALSE(openHelpArticle(article, *alone)) << "nothing is shown without a navigation controller";
    sdk::Storyboard::unregisterStoryboard(std::string(kZVHelpStoryboardName));
}

}  // namespace
}  // namespace Zadovov::zv_help_article_test
