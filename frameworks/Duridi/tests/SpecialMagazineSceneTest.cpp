// SpecialMagazineSceneTest.cpp — the special magazine from its public entry against the local
// back end: the query text, the page, the cart messages the host hears (only from the page's
// own main frame), and the error dialogs in each language.
#include <Duridi/Duridi.h>

#include <gtest/gtest.h>

#include <sdk/testing/Testing.h>
#include <sdk/ui/Window.h>

#include <Duridi/Dialog.h>

#include "DuridiTestSupport.h"
#include "HomeTestSupport.h"

namespace special_magazine_scene_test {

using namespace Duridi;
using DuridiTest::configuration;
using nlohmann::json;

namespace {

// Runs the special magazine screen against the local gateway and plays the part of its web page by
// posting messages to the listener. Answers are queued before open(), which loads the view and
// sets the request going. Text messages that the screen accepts arrive in RecordingCarts together
// with the sending controller, while failures show up as a presented DialogController. The screen
// is kept in the fixture so that post() and the checks work on the one opened last.
class RecordingCarts final : public DuridiShoppingCartDelegate {
public:
    std::vector<std::pair<std::shared_ptr<sdk::ViewController>, std::string>> carts;
    void specialMagazineController(const std::shared_ptr<sdk::ViewController>& controller, const std::string& cart) override {
        carts.emplace_back(controller, cart);
    }
};

class SpecialMagazineSceneTest : public DuridiTest::SettingsTest {
protected:
    // With a configuration the screen comes from the public entry, which also takes the trackers.
    // Without one it comes from the inner factory and depends on what the shared settings hold at
    // that moment.
    std::shared_ptr<SpecialMagazineViewController> open(std::optional<DuridiConfiguration> value) {
        std::shared_ptr<sdk::ViewController> made;
        if (value) {
            made = ::Duridi::Duridi::Factory::makeSpecialMagazine(*value, analytics, performance, nullptr, carts, nullptr);
        } else {
            made = SpecialMagazineFactory::make(carts);
        }
        screen = std::dynamic_pointer_cast<SpecialMagazineViewController>(made);
        window->setRootViewController(screen);
        window->makeKeyAndVisible();
        screen->loadViewIfNeeded();
        return screen;
    }
    // Returns the raw body, not the parsed query, so a comparison covers the JSON escaping too.
    std::string lastQuery() const {
        auto posts = backend.gatewayReceived();
        return posts.empty() ? std::string() : posts.back()["body"].get<std::string>();
    }
    // With no origin given, the message counts as coming from the site the page is on. The same
    // call is therefore heard at first and ignored after the page has moved elsewhere.
    void post(const json& body, bool mainFrame = true, std::optional<sdk::SecurityOrigin> origin = std::nullopt) {
        screen->webView->page().postMessage("postMessageListener", body, mainFrame, origin);
        sdk::test::drainMainQueue();
    }

    DuridiTest::Backend backend;
    std::shared_ptr<DuridiTest::RecordingAnalytics> analytics = std::make_shared<DuridiTest::RecordingAnalytics>();
    std::shared_ptr<DuridiTest::RecordingPerformance> performance = std::make_shared<DuridiTest::RecordingPerformance>();
    std::shared_ptr<RecordingCarts> carts = std::make_shared<RecordingCarts>();
    std::shared_ptr<SpecialMagazineViewController> screen;
    std::shared_ptr<sdk::Window> window = std::make_shared<sdk::Window>();
};

}  // namespace

TEST_F(SpecialMagazineSceneTest, ThePageLoadsAndItsCartsReachTheHost) {
    auto value = configuration(RovadaCore::Language::brazil, RovadaCore::Brand::home, DuridiEnvironment::development, 12345,
                               std::string("shop-9"), 202605);
    backend.queueGatewayAnswers(json::array(
        {{{"status", 200},
          {"body", json{{"data", {{"specialMagazine", {{"id", "s-1"}, {"name", "Especial Presentes"},
                                                       {"viewUrl", backend.baseURL() + "/duridi/pages/especial"}}}}}}.dump()}}}));
    open(value);
    EXPECT_TRUE(screen->activityIndicatorView->isAnimating());
    // The title is filled from the gateway's answer, so a title that is no longer empty marks the
    // end of the request.
    sdk::test::runMainQueueUntil([&] { return !screen->title().empty(); });
    EXPECT_FALSE(screen->activityIndicatorView->isAnimating());
    EXPECT_EQ(screen->title(), "Especial Presentes");
    // The consultant's number 12345 is sent as a quoted userId, while the cycle 202605 is a bare
    // number. The shopId is expected to be empty although the configuration carries "shop-9".
    EXPECT_EQ(lastQuery(),
              "{\"query\": \"query { specialMagazine(brand: HOME, segmentationLevel: -1, eventName: \\\"especialPresentes\\\", "
              "language: \\\"BR\\\", shopId: \\\"\\\", userId: \\\"12345\\\", cycle: 202605) { id cycle year fullCycle name "
              "viewUrl viewShopUrl downloadUrl coverUrl } }\"}");
    sdk::test::drainMainQueue();
    auto request = screen->webView->page().pendingRequest();
    ASSERT_TRUE(request && request->url);
    EXPECT_EQ(request->url->absoluteString(), backend.baseURL() + "/duridi/pages/especial");
    // Finishes the page load by hand; the single analytics event and the screen name are checked
    // after it.
    ASSERT_TRUE(screen->webView->page().complete("especial"));
    sdk::test::drainMainQueue();
    ASSERT_EQ(analytics->events.size(), 1u);
    // The answer holds only id, name and viewUrl, and the label ends with an empty last part after
    // the name.
    EXPECT_EQ(analytics->events[0].label, "special - Especial Presentes - ");
    EXPECT_EQ(analytics->screens, std::vector<std::string>{"digital magazine - special - Especial Presentes - "});

    // The same cart is posted twice on purpose: repeated messages are not merged, and the host
    // hears both.
    post("123456");
    post("123456");
    ASSERT_EQ(carts->carts.size(), 2u);
    EXPECT_EQ(carts->carts[0].second, "123456");
    EXPECT_EQ(carts->carts[0].first, screen);

    // A framed page, or a page of another site, is not heard.
    post("999", false, sdk::SecurityOrigin::of(*sdk::URL::fromString("https://ads.example.com/")));
    EXPECT_EQ(carts->carts.size(), 2u);
    // An ignored message also stays silent on screen, unlike the malformed one from the main frame
    // below.
    EXPECT_EQ(screen->presentedViewController(), nullptr);

    // A message that is no text shows the dialog, and the host hears nothing.
    post(json{{"cart", "1"}});
    auto dialog = std::dynamic_pointer_cast<DialogController>(screen->presentedViewController());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->body(), "Não foi possivel carregar.");
    EXPECT_EQ(carts->carts.size(), 2u);
    // Closes the dialog before the page moves on to the next step.
    dialog->tapPrimary();
    sdk::test::drainMainQueue();

    // Once the page has led to another site, that site's messages are not heard.
    screen->webView->page().navigate(*sdk::URL::fromString("http://127.0.0.1:9/elsewhere"));
    sdk::test::drainMainQueue();
    screen->webView->page().complete("elsewhere");
    sdk::test::drainMainQueue();
    // This message comes from the main frame and is plain text, so the page's new origin is the
    // only thing that can keep it from the host.
    post("777");
    EXPECT_EQ(carts->carts.size(), 2u);
}

TEST_F(SpecialMagazineSceneTest, FailuresShowTheirTextsInEachLanguage) {
    struct Case {
        // No language stands for no configuration at all, which has its own text.
        std::optional<RovadaCore::Language> language;
        const char* title;
        const char* button;
        // Compared as a prefix only: the texts that end in "(" go on with a detail that the test
        // leaves open.
        std::string body;
    };
    const std::vector<Case> cases = {
        {std::nullopt, "Ops, algo deu errado.", "Entendi", "Desculpe, não foi possivel carregar as revistas"},
        {RovadaCore::Language::malaysia, "Oh, Something get wrong.", "Got it", "We could not find a magazine for you right now. ("},
        {RovadaCore::Language::peru, "Uups, Algo salió mal.", "Entendi", "No encontramos una revista para ti en este momento. ("},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // The settings are shared, so a configuration left by SetUp or by an earlier pass would
        // hide the case that needs none.
        DuridiSettings::shared().configuration.reset();
        if (c.language) {
            // Only the configured cases queue a server error; without a configuration the dialog
            // has to appear with no answer prepared.
            backend.queueGatewayAnswers(json::array({{{"status", 500}, {"body", "{}"}}}));
            open(configuration(*c.language));
        } else {
            open(std::nullopt);
        }
        sdk::test::runMainQueueUntil([&] { return screen->presentedViewController() != nullptr; });
        auto dialog = std::dynamic_pointer_cast<DialogController>(screen->presentedViewController());
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->title(), c.title);
        EXPECT_EQ(dialog->primaryButtonTitle(), c.button);
        EXPECT_EQ(dialog->body().substr(0, c.body.size()), c.body);
        EXPECT_FALSE(screen->activityIndicatorView->isAnimating());
        dialog->tapPrimary();
        sdk::test::drainMainQueue();
        // The dialog must be gone after the button tap, not just have its action run.
        EXPECT_EQ(screen->presentedViewController(), nullptr);
    }
}

}  // namespace special_magazine_scene_test
