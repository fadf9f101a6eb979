// LoadingGateTest.cpp — the gate driven over the real URL session against the local conversion
// gateway: the brand check, the flag and configuration requests, the error texts with retry,
// the replacement of every gate in the stack, and the static texts.
#include <Rovada/HomeScreen.h>
#include <Rovada/LoadingGate.h>

#include <gtest/gtest.h>

#include <cstdlib>

#include <sdk/ui/Navigation.h>
#include <sdk/ui/Window.h>

#include <Rovada/RovadaInterface.h>

#include "ConversionGatewayTest.h"
#include "ZizoHome/ZizoHomeCoordinator.h"

namespace loading_gate_test {

using namespace Rovada;

namespace {

// Queued gateway answers steer the gate, and the screen left on top of the stack shows which way
// it went. The fixture swaps both home factories for ones that make labelled screens, start()
// builds a fresh stack with the gate on top, and top() stays null until a home has taken the
// gate's place. Answers have to be queued before the gate's view loads, since loading sends the
// first request. Tests that use the gateway then run the main queue until top() or the error view
// changes.
constexpr const char* kFlagOn = R"({"data":{"settings":{"country":{"featureFlags":{"zizoMyDisclosure":true}}}}})";
constexpr const char* kFlagOff = R"({"data":{"settings":{"country":{"featureFlags":{"zizoMyDisclosure":false}}}}})";
constexpr const char* kNoTabs = R"({"data":{"settings":{"configurations":[]}}})";

class HomeScreen final : public sdk::ViewController {
public:
    explicit HomeScreen(std::string kind, std::int64_t userId) : kind(std::move(kind)), userId(userId) {}
    std::string kind;
    std::int64_t userId;
};

class LoadingGateTest : public RovadaTest::ConversionGatewayTest {
protected:
    void SetUp() override {
        RovadaTest::ConversionGatewayTest::SetUp();
        // The factories are set through static calls and outlive the test, so TearDown has to
        // register the real homes again or later tests would get these labelled screens.
        RovadaInterface::setHomeFactory([](std::int64_t id) { return std::make_shared<HomeScreen>("classic", id); });
        RovadaInterface::setZizoHomeFactory([](std::int64_t id) { return std::make_shared<HomeScreen>("branded", id); });
    }
    void TearDown() override {
        HomeFactory::registerAsHome();  // the framework's own home again
        ZizoHomeFactory::registerAsHome();  // and its own branded home
        RovadaTest::ConversionGatewayTest::TearDown();
    }
    // A navigation stack [first, gate] in a window; the gate's view loads and starts.
    std::shared_ptr<LoadingViewController> start() {
        auto first = std::make_shared<sdk::ViewController>();
        gate = std::static_pointer_cast<LoadingViewController>(LoadingFactory::make(5));
        navigation = std::make_shared<sdk::NavigationController>(first);
        // The gate goes above a plain first screen, so a stack of 2 afterwards means the home
        // replaced the gate instead of being pushed above it.
        navigation->pushViewController(gate, false);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        gate->loadViewIfNeeded();
        return gate;
    }
    std::shared_ptr<HomeScreen> top() const {
        // The cast gives null while the gate is still last, which the waiting tests read as "not
        // yet". start() has to run first, because there is no stack before it.
        return std::dynamic_pointer_cast<HomeScreen>(navigation->viewControllers().back());
    }

    std::shared_ptr<sdk::Window> window = std::make_shared<sdk::Window>(sdk::Rect{sdk::Point{}, sdk::Size{320, 640}});
    std::shared_ptr<sdk::NavigationController> navigation;
    std::shared_ptr<LoadingViewController> gate;
};

TEST_F(LoadingGateTest, AnotherBrandOpensTheClassicHomeWithoutAsking) {
    RovadaServices::brand = "Vivozi";
    // The user id is text and loses its leading zeros on the way to the factory: "00123" arrives
    // as 123.
    RovadaServices::userID = "00123";
    start();
    ASSERT_TRUE(top());
    EXPECT_EQ(top()->kind, "classic");
    EXPECT_EQ(top()->userId, 123);
    EXPECT_EQ(navigation->viewControllers().size(), 2u);
    EXPECT_EQ(requests(), 0u);
}

TEST_F(LoadingGateTest, TheFlagChoosesTheHomeAndEveryGateLeavesTheStack) {
    backend.queueConversion({{200, kFlagOff}});
    start();
    EXPECT_TRUE(gate->activityIndicatorView()->isAnimating());
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return top() != nullptr; }));
    EXPECT_EQ(top()->kind, "classic");
    auto posts = backend.received("/consultants-conversion-backend/test/received");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0]["body"], LoadingRequest::queryText);

    backend.queueConversion({{200, kFlagOn}, {200, kNoTabs}});
    // A second start() replaces both the stack and the gate, so top() is null again and the wait
    // below can't be met by the first run's home.
    start();
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return top() != nullptr; }));
    EXPECT_EQ(top()->kind, "branded");
    auto all = backend.received("/consultants-conversion-backend/test/received");
    // The gateway's log spans both runs: one flag request from the first, then a flag and a
    // configuration request from the second. That makes 3, with the configuration query at index
    // 2.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[2]["body"], ContentRequest::queryText);
    EXPECT_EQ(navigation->viewControllers().size(), 2u);
}

TEST_F(LoadingGateTest, FailuresShowTheirTextsAndTheRetryStartsOver) {
    RovadaServices::language = RovadaCore::Language::colombia;
    // The answers are used up in order. Flag on and then a 500 for the configurations give the
    // first error, the text "yes" in place of a boolean gives the second, and flag off lets the
    // third attempt through.
    backend.queueConversion({{200, kFlagOn}, {500, "{}"}, {200, R"({"data":{"settings":{"country":{"featureFlags":{"zizoMyDisclosure":"yes"}}}}})"},
                             {200, kFlagOff}});
    start();
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return !gate->errorView()->isHidden(); }));
    EXPECT_EQ(gate->errorView()->titleLabel->text(), "Ups, tuvimos un problema!");
    EXPECT_FALSE(gate->activityIndicatorView()->isAnimating());

    gate->errorView()->buttonTryAgain->tap();  // a malformed flag: the general texts again
    // The tap has to hide the error at once, or the next wait would be met by the first failure
    // still showing.
    EXPECT_TRUE(gate->errorView()->isHidden());
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return !gate->errorView()->isHidden(); }));
    // Two requests came before the first error and one after the retry, so the retry went back to
    // the flag and stopped there.
    EXPECT_EQ(requests(), 3u);

    gate->errorView()->buttonTryAgain->tap();
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return top() != nullptr; }));
    EXPECT_EQ(top()->kind, "classic");
}

TEST_F(LoadingGateTest, WithoutAConnectionTheNoInternetTextsShow) {
    RovadaServices::language = RovadaCore::Language::malaysia;
    struct Offline final : LoadingWorking {
        void fetchContent(std::int64_t, ContentCompletion completion) override {
            // The failure is delivered inside the call, so the error is already visible when
            // loadViewIfNeeded() returns and no queue run is needed.
            completion(sdk::failure(RovadaCore::HttpRequestError(RovadaCore::HttpAdapterError::noInternet())));
        }
        void fetchTabs(std::int64_t, TabsCompletion) override {}
    };
    auto controller = std::static_pointer_cast<LoadingViewController>(LoadingFactory::make(1, std::make_shared<Offline>()));
    auto nav = std::make_shared<sdk::NavigationController>(controller);
    controller->loadViewIfNeeded();
    EXPECT_FALSE(controller->errorView()->isHidden());
    EXPECT_EQ(controller->errorView()->titleLabel->text(), "No internet :(");
    EXPECT_EQ(controller->errorView()->buttonTryAgain->currentTitle(), "TRY AGAIN");
}

TEST_F(LoadingGateTest, AGateOutsideANavigationStackShowsTheErrorInsteadOfHanging) {
    backend.queueConversion({{200, kFlagOff}});
    auto lone = std::static_pointer_cast<LoadingViewController>(LoadingFactory::make(1));
    lone->loadViewIfNeeded();
    // The flag answer itself is good, but this gate has no stack in which to put the home, so it
    // ends on the general error text.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return !lone->errorView()->isHidden(); }));
    EXPECT_EQ(lone->errorView()->titleLabel->text(), "Ops, tivemos um problema!");
}

TEST_F(LoadingGateTest, TheStaticTextsFollowTheMarketAndTheBrand) {
    RovadaServices::brand = "GLOBAL";
    RovadaServices::language = RovadaCore::Language::malaysia;
    EXPECT_EQ(Localize::Onboarding::step1VideoPath(), "global_onboarding_animation_step_1_EN");
    // An unknown brand gets the file name that starts with zodod, while the language picks the
    // ending: EN for malaysia above, BR for brazil here.
    RovadaServices::brand = "nobody";
    RovadaServices::language = RovadaCore::Language::brazil;
    EXPECT_EQ(Localize::Onboarding::step0VideoPath(), "zodod_onboarding_animation_step_0_BR");
    EXPECT_EQ(Localize::KeyboardOnboarding::fullAccessDialogBody().emphasis, "não coleta");
    EXPECT_EQ(toggleKey(MDFeatureToggle::showNewBanners).rawValue(), "md_new_banners_component");
    EXPECT_EQ(toggleKey(MDRemoteValue::chatbotBaseURL).rawValue(), "md_chatbot_base_url");
}

}  // namespace

}  // namespace loading_gate_test
