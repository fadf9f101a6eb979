// SharingPreferenceSceneTest.cpp — the checkout preference screen from the home's gear button:
// the stored choice marked, a new choice saved with its events, closing without saving, texts.
#include <Duridi/SharingPreferenceScene.h>

#include <gtest/gtest.h>

#include <sdk/foundation/UserDefaults.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Window.h>

#include <Duridi/HomeCoordinator.h>

#include "DuridiTestSupport.h"
#include "HomeTestSupport.h"

namespace sharing_preference_scene_test {

using namespace Duridi;
using DuridiTest::configuration;
using nlohmann::json;

namespace {

// Opens the checkout preference screen over a plain home controller and works it by tapping cards
// and buttons. The choice lives in the standard user defaults under sharingPreferenceKey: SetUp
// clears it, so a test that needs a stored value writes it before opening the screen. Results are
// read back from those defaults, from the recorded analytics events and from the local back end's
// receiver.
class SharingPreferenceSceneTest : public DuridiTest::SettingsTest {
protected:
    void SetUp() override {
        DuridiTest::SettingsTest::SetUp();
        // The standard defaults are shared by the whole process, so a choice saved by an earlier
        // test would otherwise decide which card is marked.
        sdk::UserDefaults::standard().removeObject(std::string(DependencyContainer::sharingPreferenceKey));
        DuridiSettings::shared().analyticsTracker = analytics;
        DuridiSettings::shared().performanceTracker = performance;
        ::setenv("ZV_INFO_TRANSACTIONAL_RECEIVER_TOKEN", "receiver-token", 1);
        window->setRootViewController(home);
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        // Waits for the performance recorder to report allLeft() before the token and the base
        // fixture's state are taken away.
        sdk::test::runMainQueueUntil([&] { return performance->allLeft(); });
        ::unsetenv("ZV_INFO_TRANSACTIONAL_RECEIVER_TOKEN");
        DuridiTest::SettingsTest::TearDown();
    }
    // The home's gear button leads here.
    std::shared_ptr<SharingPreferenceViewController> open() {
        // The coordinator is local and this function's reference to it ends on return, so the
        // screen must go on working without the test holding it.
        auto coordinator = std::make_shared<HomeCoordinator>(nullptr, nullptr);
        coordinator->setViewController(home);
        coordinator->navigate(HomeGate::preferences());
        sdk::test::drainMainQueue();
        auto navigation = std::dynamic_pointer_cast<sdk::NavigationController>(home->presentedViewController());
        // A null result means that no navigation controller was presented; callers assert on it
        // before touching the screen.
        if (!navigation) return nullptr;
        EXPECT_EQ(navigation->modalPresentationStyle, sdk::ModalPresentationStyle::formSheet);
        auto screen = std::dynamic_pointer_cast<SharingPreferenceViewController>(navigation->topViewController());
        // Loads the view now, so that the cards, labels and buttons can be read without waiting
        // for a layout.
        if (screen) screen->loadViewIfNeeded();
        return screen;
    }
    std::optional<std::string> stored() const {
        auto value = sdk::UserDefaults::standard().string(std::string(DependencyContainer::sharingPreferenceKey));
        return value;
    }

    DuridiTest::Backend backend;
    std::shared_ptr<DuridiTest::RecordingAnalytics> analytics = std::make_shared<DuridiTest::RecordingAnalytics>();
    std::shared_ptr<DuridiTest::RecordingPerformance> performance = std::make_shared<DuridiTest::RecordingPerformance>();
    std::shared_ptr<sdk::ViewController> home = std::make_shared<sdk::ViewController>();
    std::shared_ptr<sdk::Window> window = std::make_shared<sdk::Window>();
};

}  // namespace

TEST_F(SharingPreferenceSceneTest, TheStoredChoiceIsMarkedAndANewOneIsSavedWithItsEvents) {
    auto screen = open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->title(), "Preferência de checkout");
    // The cards stand in a fixed order that the indexes in these tests rely on: 0 is WHATSAPP, 1
    // is ECOMMERCE and 2 leaves the choice to the customer.
    auto& group = *screen->radioOptions;
    ASSERT_EQ(group.optionViews().size(), 3u);
    EXPECT_EQ(group.selectedOptionIndex(), 2);  // nothing stored: the customer's choice
    EXPECT_TRUE(group.optionViews()[2]->isSelected());
    EXPECT_EQ(group.optionViews()[2]->nameLabel->text(), "WhatsApp ou Espaço Digital");
    EXPECT_EQ(analytics->events.back().action, "view preference");

    ASSERT_TRUE(sdk::finder::tap(group.optionViews()[0]));
    EXPECT_EQ(group.selectedOptionIndex(), 0);
    EXPECT_TRUE(group.optionViews()[0]->isSelected());
    EXPECT_FALSE(group.optionViews()[2]->isSelected());
    ASSERT_TRUE(sdk::finder::tap(screen->confirmPreferencesButton));
    // The value and the analytics event are checked before the queue is drained, so both must be
    // written during the tap on the confirm button.
    EXPECT_EQ(stored(), "WHATSAPP");
    EXPECT_EQ(analytics->events.back().action, "checkout preference");
    EXPECT_EQ(analytics->events.back().label, "WHATSAPP");
    sdk::test::drainMainQueue();
    EXPECT_EQ(home->presentedViewController(), nullptr);
    // The saved-choice event goes to the back end over the network, so the test waits for its
    // arrival; draining the queue alone would not be enough.
    sdk::test::runMainQueueUntil([&] { return !backend.receiverReceived().empty(); });
    EXPECT_EQ(json::parse(backend.receiverReceived()[0]["body"].get<std::string>())["action"],
              "RI_CHECKOUT_PREFERENCE_WHATSAPP_SAVED");
}

TEST_F(SharingPreferenceSceneTest, TheCardsStandUnderTheHeadlineAndTheConfirmButtonAtTheFoot) {
    auto screen = open();
    ASSERT_TRUE(screen);
    // The container is laid out first because it gives the screen's view its size; the second call
    // then places the content within that size.
    screen->navigationController()->view()->layoutIfNeeded();
    screen->view()->layoutIfNeeded();
    const auto root = screen->view();
    // Converts a view's bounds to the root view's coordinates, so that views nested at different
    // depths can be compared.
    const auto on = [&](const std::shared_ptr<sdk::View>& v) { return v->convert(v->bounds(), root); };
    const double width = root->bounds().width();
    ASSERT_GT(width, 0);
    const auto headline = on(screen->headlineLabel), footer = on(screen->footerLabel),
               button = on(screen->confirmPreferencesButton);
    EXPECT_GT(headline.height(), 0);
    EXPECT_GE(headline.y(), VizDS::VizSpacing::semi);
    const auto& cards = screen->radioOptions->optionViews();
    ASSERT_EQ(cards.size(), 3u);
    // Holds the bottom edge of the item above. It starts at the headline, moves down card by card,
    // and after the loop is the last card's bottom, which the footer must not cross.
    double below = headline.maxY();
    for (const auto& card : cards) {
        const auto frame = on(card);
        EXPECT_GT(frame.height(), 0);
        EXPECT_GT(frame.width(), 0);
        // The half point allows for rounding in the layout.
        EXPECT_LE(frame.maxX(), width + 0.5);
        EXPECT_GE(frame.y(), below);
        below = frame.maxY();
        // The card's name and icon lie inside it, the icon on its trailing side.
        const auto name = on(card->nameLabel), icon = on(card->graphicIconView);
        EXPECT_GT(name.width(), 0);
        EXPECT_GE(name.y(), frame.y());
        EXPECT_LE(name.maxY(), frame.maxY());
        EXPECT_GT(icon.x(), name.x());
        // Only the sizes are compared, since the background's frame is relative to its parent
        // while the card's was converted to the root.
        EXPECT_EQ(card->selectionIndicatorBackground->frame().size, frame.size);
    }
    EXPECT_NEAR(on(cards[1]).y() - on(cards[0]).maxY(), VizDS::VizSpacing::tiny, 0.5);
    EXPECT_GE(footer.y(), below);
    EXPECT_GE(button.y(), footer.maxY());
    EXPECT_GT(button.width(), 0);
    // The button has to end inside the visible height, so headline, cards, footer and button must
    // fit on the screen together.
    EXPECT_LE(button.maxY(), root->bounds().height());
}

TEST_F(SharingPreferenceSceneTest, StoredValuesAndClosingWithoutSaving) {
    // Replaces the configuration from SetUp before any screen is opened, so the texts below are
    // the Spanish ones.
    configure(configuration(RovadaCore::Language::mexico));
    struct Case {
        const char* value;
        int marked;
    };
    // Matching is case-sensitive: "whatsapp" is not recognised and falls back to index 2, just as
    // when nothing is stored, while "WHATSAPP" marks index 0.
    for (const auto& c : std::vector<Case>{{"ECOMMERCE", 1}, {"whatsapp", 2}, {"WHATSAPP", 0}}) {
        SCOPED_TRACE(c.value);
        sdk::UserDefaults::standard().set(std::string(c.value), std::string(DependencyContainer::sharingPreferenceKey));
        auto screen = open();
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->title(), "Preferencias de checkout");
        EXPECT_EQ(screen->radioOptions->selectedOptionIndex(), c.marked);
        EXPECT_EQ(screen->confirmPreferencesButton->currentTitle(), "Guardar preferencia");
        // For the second and third values this moves the mark away from the stored choice, so the
        // last check shows that a tap without confirming leaves the defaults alone.
        ASSERT_TRUE(sdk::finder::tap(screen->radioOptions->optionViews()[1]));
        ASSERT_TRUE(sdk::finder::tap(screen->closeButton));
        sdk::test::drainMainQueue();
        // The screen must be gone before the next pass, because open() presents on the same home
        // controller again.
        EXPECT_EQ(home->presentedViewController(), nullptr);
        EXPECT_EQ(stored(), c.value);  // closing stores nothing
    }
}

// The cards start with the second one's place marked: opening on the digital space moves
// nothing, any other stored choice moves the mark there with the group's animation.
TEST_F(SharingPreferenceSceneTest, OpeningMovesTheMarkOnlyFromTheSecondCard) {
    for (const auto& [value, moves] : std::vector<std::pair<std::string, std::size_t>>{{"ECOMMERCE", 0}, {"WHATSAPP", 1}}) {
        SCOPED_TRACE(value);
        sdk::UserDefaults::standard().set(value, std::string(DependencyContainer::sharingPreferenceKey));
        // Uses the factory instead of open(), so the animation log can be cleared before the view
        // is loaded and the stored choice applied.
        auto navigation = std::dynamic_pointer_cast<sdk::NavigationController>(SharingPreferenceFactory::make());
        ASSERT_TRUE(navigation);
        sdk::View::clearAnimationLog();
        home->present(navigation, false);
        sdk::test::drainMainQueue();
        auto screen = std::dynamic_pointer_cast<SharingPreferenceViewController>(navigation->topViewController());
        ASSERT_TRUE(screen);
        screen->loadViewIfNeeded();
        std::size_t marks = 0;
        // Counts the animations that last 0.3 seconds, the length by which the moving mark is
        // recognised. ECOMMERCE sits at index 1, where the mark starts, and gives 0; WHATSAPP at
        // index 0 gives 1.
        for (const auto& animation : sdk::View::animationLog()) marks += animation.duration == 0.3 ? 1 : 0;
        EXPECT_EQ(marks, moves);
        // Frees the home controller for the next value's screen.
        home->dismiss(false);
        sdk::test::drainMainQueue();
    }
}

}  // namespace sharing_preference_scene_test
