// HomeNavigationTest.cpp — where the classic home's coordinator leads: the see-all page and the
// search through their builders (or a route screen naming them), the sharing screens through the
// content-item coordinator's factories, the magazine, chatbot, editor, keyboard and flag-manager
// screens, web addresses only over http or https, and nothing once the home has gone.
#include <Rovada/ContentSearchScreen.h>
#include <Rovada/ContentSectionScreen.h>
#include <Rovada/HomeCoordinator.h>

#include <gtest/gtest.h>

#include <sdk/ui/Application.h>
#include <sdk/ui/Navigation.h>

#include <Rovada/ContentItemNavigation.h>

#include "SetupTestSupport.h"
#include "LiveShopping/LiveshoppingRulesScene.h"
#include "LiveShopping/LiveshoppingScene.h"
#include "Stories/StoriesCaptureScene.h"

namespace home_navigation_test {

using namespace Rovada;
using Kind = HomeGate::Kind;

namespace {

// Puts a plain home screen at the root of a navigation controller and points a real coordinator at
// it. The two sharing factories are replaced by ones that record the request and return an empty
// screen, so tests can check what was asked for without the real sharing screens.
class ContentHomeNavigationTest : public RovadaTest::ResetTest {
protected:
    void SetUp() override {
        RovadaTest::ResetTest::SetUp();
        sdk::Application::shared().resetForTesting();
        navigation = std::make_shared<sdk::NavigationController>();
        // The home must sit in a navigation stack, since go() recognises a pushed destination by
        // the stack growing beyond this one controller.
        navigation->setViewControllers({home}, false);
        coordinator->setViewController(home);
        ContentItemCoordinator::setShareScreenFactory([this](const ImageShareRequest& request) {
            shares.push_back(request);
            return std::make_shared<sdk::ViewController>();
        });
        ContentItemCoordinator::setVideoSharingFactory([this](const VideoShareRequest& request) {
            videos.push_back(request);
            return std::make_shared<sdk::ViewController>();
        });
    }
    // The factories are static and outlive the fixture, while the registered lambdas capture this
    // or a test's local variables. Left in place, they would refer to destroyed objects when the
    // next test navigates. Clearing them here also covers a test that stopped early at a failed
    // assertion.
    void TearDown() override {
        ContentItemCoordinator::setShareScreenFactory(nullptr);
        ContentItemCoordinator::setVideoSharingFactory(nullptr);
        HomeCoordinator::setContentSectionFactory(nullptr);
        HomeCoordinator::setContentSearchFactory(nullptr);
        HomeCoordinator::setStoriesFactory(nullptr);
        HomeCoordinator::setLiveshoppingFactory(nullptr);
        HomeCoordinator::setLiveshoppingRulesToShareFactory(nullptr);
        sdk::Application::shared().resetForTesting();
        RovadaTest::ResetTest::TearDown();
    }
    // What the destination did: the presented screen (taken down again) or the pushed one.
    struct Shown {
        std::shared_ptr<sdk::ViewController> presented;
        std::shared_ptr<sdk::ViewController> pushed;
    };
    // Follows one gate, notes where it led and puts the home back to a bare stack with nothing
    // presented, so several calls in one test do not affect each other. Both pointers stay null
    // when the gate opened no screen.
    Shown go(const HomeGate& gate) {
        coordinator->navigate(gate);
        Shown shown;
        // Read straight after navigate and before the queue is drained, so the coordinator has to
        // open its screen within the call.
        shown.presented = home->presentedViewController();
        if (shown.presented) home->dismiss(false);
        if (navigation->viewControllers().size() > 1) {
            shown.pushed = navigation->viewControllers().back();
            navigation->setViewControllers({home}, false);
        }
        // Runs whatever the destination left on the main queue, so that it does not spill into the
        // next gate.
        sdk::test::drainMainQueue();
        return shown;
    }
    static ContentItem item(std::string id) {
        ContentItem value;
        value.id = std::move(id);
        value.name = "Batom";
        value.type = ContentItemType::image;
        return value;
    }
    static HomeGate itemGate(Kind kind, ContentItem value, std::string sectionTitle) {
        auto gate = HomeGate::of(kind);
        gate.item = std::move(value);
        gate.sectionTitle = std::move(sectionTitle);
        // Image and gif gates alone get a brand here. That is why the video request further down
        // is expected to have none.
        if (kind == Kind::image || kind == Kind::gif) gate.brand = RovadaCore::Brand::zodod;
        return gate;
    }

    std::shared_ptr<sdk::ViewController> home = std::make_shared<sdk::ViewController>();
    std::shared_ptr<sdk::NavigationController> navigation;
    std::shared_ptr<HomeCoordinator> coordinator = std::make_shared<HomeCoordinator>(std::make_shared<DependencyContainer>());
    // Both lists grow over a whole test, so the expected sizes count every sharing screen built so
    // far, including those from earlier go() calls.
    std::vector<ImageShareRequest> shares;
    std::vector<VideoShareRequest> videos;
};

TEST_F(ContentHomeNavigationTest, SeeAllAndSearchOpenTheFrameworksScreensOrTheBuildersGiven) {
    // No builder is registered for the first half, so the framework's own screens must appear; the
    // casts check their type. The second half registers builders and repeats the same gates.
    auto gate = HomeGate::of(Kind::contentSection);
    gate.section = ContentSectionRef{"s1", "Novidades"};
    gate.brand = RovadaCore::Brand::vivozi;
    auto shown = go(gate);
    auto seeAll = std::dynamic_pointer_cast<ContentSectionViewController>(shown.presented);
    ASSERT_TRUE(seeAll);
    EXPECT_EQ(seeAll->modalPresentationStyle, sdk::ModalPresentationStyle::fullScreen);
    EXPECT_EQ(seeAll->modalTransitionStyle, sdk::ModalTransitionStyle::crossDissolve);
    seeAll->dismiss(false);
    auto search = std::dynamic_pointer_cast<ContentSearchViewController>(go(HomeGate::of(Kind::search)).presented);
    ASSERT_TRUE(search);
    search->dismiss(false);

    std::vector<std::pair<ContentSection, std::optional<RovadaCore::Brand>>> pages;
    // Created outside the builder so that the presented screen can be compared by identity: it
    // must be this very object, not another one of the same type.
    auto page = std::make_shared<sdk::ViewController>();
    HomeCoordinator::setContentSectionFactory([&](const ContentSection& section, std::optional<RovadaCore::Brand> brand) {
        pages.emplace_back(section, brand);
        return page;
    });
    auto searchScreen = std::make_shared<sdk::ViewController>();
    HomeCoordinator::setContentSearchFactory([&] { return searchScreen; });
    EXPECT_EQ(go(gate).presented, page);
    ASSERT_EQ(pages.size(), 1u);
    // The gate's section reference reaches the builder as a section with the same id and title,
    // and the gate's brand comes along unchanged.
    EXPECT_EQ(pages[0].first, (ContentSection{"s1", "Novidades"}));
    EXPECT_EQ(pages[0].second, RovadaCore::Brand::vivozi);
    EXPECT_EQ(go(HomeGate::of(Kind::search)).presented, searchScreen);
    // The transition is expected on a plain view controller too, so it cannot depend on the
    // framework's own search screen setting it.
    EXPECT_EQ(searchScreen->modalTransitionStyle, sdk::ModalTransitionStyle::crossDissolve);
}

TEST_F(ContentHomeNavigationTest, ImagesGifsAndVideosOpenTheSharingScreensFullScreen) {
    RovadaTest::toggles({});
    auto plain = item("i1");  // no full picture, no section title, no badge
    auto image = go(itemGate(Kind::image, plain, "Novidades"));
    auto gif = go(itemGate(Kind::gif, plain, "Novidades"));
    ASSERT_TRUE(image.presented);
    ASSERT_TRUE(gif.presented);
    EXPECT_EQ(image.presented->modalPresentationStyle, sdk::ModalPresentationStyle::fullScreen);
    ASSERT_EQ(shares.size(), 2u);
    // An image and a gif must lead to the same request. The item has no full picture, hence the
    // empty path, and the gate's brand survives just as the analytics text "zodod".
    for (const auto& request : shares) {
        EXPECT_EQ(request.id, "i1");
        EXPECT_EQ(request.itemPath, "");
        EXPECT_EQ(request.sectionTitle, "Novidades");
        EXPECT_EQ(request.analyticsBrand, "zodod");
        EXPECT_FALSE(request.infoBadge);
        EXPECT_FALSE(request.canEdit);
        EXPECT_FALSE(request.canDownload);
        EXPECT_FALSE(request.brand);  // the share screen keeps its standard look from the home
    }
    EXPECT_EQ(shares[0].item, shares[1].item);

    auto video = go(itemGate(Kind::video, plain, ""));
    ASSERT_TRUE(video.presented);
    EXPECT_EQ(video.presented->modalPresentationStyle, sdk::ModalPresentationStyle::fullScreen);
    ASSERT_EQ(videos.size(), 1u);
    // An empty section title is passed on as an empty string; nothing is put in its place.
    EXPECT_EQ(videos[0].sectionTitle, "");
    EXPECT_FALSE(videos[0].brand);

    // Without a registered sharing screen nothing opens.
    ContentItemCoordinator::setShareScreenFactory(nullptr);
    auto none = go(itemGate(Kind::image, plain, "Novidades"));
    EXPECT_FALSE(none.presented);
}

// The gate's brand chooses the share screen's switches, and the screen is built with no brand.
TEST_F(ContentHomeNavigationTest, TheGatesBrandChoosesTheSwitchesAndTheShareScreenGetsNone) {
    // The switches are grouped under the upper-case brand name. itemGate() gives an image the
    // zodod brand, so this block applies and both options turn on, while the request itself still
    // carries no brand.
    RovadaSettings::shared().togglesSettings = RovadaTest::toggles(
        {{"md_toggles", R"({"ZODOD":{"md_show_edit_content_option":"true","md_show_download_image_option":"true"}})"}});
    ASSERT_TRUE(go(itemGate(Kind::image, item("i2"), "Novidades")).presented);
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_TRUE(shares[0].canEdit);
    EXPECT_TRUE(shares[0].canDownload);
    EXPECT_FALSE(shares[0].brand);
}

TEST_F(ContentHomeNavigationTest, WebAddressesLeaveTheApplicationOnlyOverHttpOrHttps) {
    // Two web addresses among three other schemes. The order matters, because the opened addresses
    // are compared as a list, which starts empty thanks to the reset in SetUp.
    for (const char* address : {"https://www.zadovov.com/a", "http://www.zadovov.com/b", "javascript:alert(1)",
                                "tel:123", "file:///etc/passwd"}) {
        auto gate = HomeGate::of(Kind::webView);
        gate.url = sdk::URL::fromString(address);
        go(gate);
    }
    EXPECT_EQ(sdk::Application::shared().openedURLs(),
              (std::vector<std::string>{"https://www.zadovov.com/a", "http://www.zadovov.com/b"}));
}

TEST_F(ContentHomeNavigationTest, TheHomesOwnDestinationsOpenTheirScreens) {
    auto magazineItem = item("m1");
    magazineItem.type = ContentItemType::magazine;
    magazineItem.cycle = "12";
    auto magazine = go(itemGate(Kind::magazine, magazineItem, "Revistas"));
    EXPECT_TRUE(magazine.pushed);
    EXPECT_TRUE(go(HomeGate::of(Kind::magazineSection)).pushed);

    auto chatbotGate = HomeGate::of(Kind::chatbot);
    // An empty address does not stop the navigation: the chatbot screen is still pushed, and it is
    // marked full screen although it is not presented.
    chatbotGate.chatbotURL = "";
    auto chatbot = go(chatbotGate);
    ASSERT_TRUE(chatbot.pushed);
    EXPECT_EQ(chatbot.pushed->modalPresentationStyle, sdk::ModalPresentationStyle::fullScreen);
    EXPECT_TRUE(go(HomeGate::of(Kind::keyboardOnboarding)).pushed);
    auto editor = go(HomeGate::of(Kind::createYourPosts)).presented;
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->modalPresentationStyle, sdk::ModalPresentationStyle::fullScreen);

    // Set before navigating, so that the check below shows the flag manager taking over the home's
    // tint.
    home->view()->setTintColor(sdk::Color::hex("#EB6619"));
    auto flags = std::dynamic_pointer_cast<sdk::NavigationController>(go(HomeGate::of(Kind::featureFlagManager)).presented);
    ASSERT_TRUE(flags);
    EXPECT_TRUE(flags->isModalInPresentation);
    EXPECT_TRUE(flags->navigationBar()->prefersLargeTitles);
    EXPECT_EQ(flags->view()->tintColor(), sdk::Color::hex("#EB6619"));
    // The flag manager arrives inside a navigation controller of its own, holding just that one
    // screen.
    EXPECT_EQ(flags->viewControllers().size(), 1u);

    auto stories = std::dynamic_pointer_cast<StoriesCaptureViewController>(go(HomeGate::of(Kind::stories)).presented);
    ASSERT_TRUE(stories);
    EXPECT_EQ(stories->modalPresentationStyle, sdk::ModalPresentationStyle::fullScreen);
    auto camera = std::make_shared<sdk::ViewController>();
    HomeCoordinator::setStoriesFactory([&] { return camera; });
    EXPECT_EQ(go(HomeGate::of(Kind::stories)).presented, camera);
    auto live = HomeGate::of(Kind::liveshopping);
    live.liveshopping = HomeLiveshoppingModel{std::nullopt, "Live", std::nullopt, "shop", "https://live"};
    EXPECT_TRUE(std::dynamic_pointer_cast<LiveshoppingViewController>(go(live).pushed));
    // Checked before a rules factory is registered, because a registered one takes the place of
    // the framework's screen. The live gate itself is pushed, whereas its rules are presented.
    auto rulesDefault = live;
    rulesDefault.kind = Kind::liveshoppingRulesToShare;
    EXPECT_TRUE(std::dynamic_pointer_cast<LiveshoppingRulesToShareViewController>(go(rulesDefault).presented));
    std::vector<HomeLiveshoppingModel> rules;
    HomeCoordinator::setLiveshoppingRulesToShareFactory([&](const HomeLiveshoppingModel& model) {
        rules.push_back(model);
        return std::make_shared<sdk::ViewController>();
    });
    auto rulesGate = live;
    rulesGate.kind = Kind::liveshoppingRulesToShare;
    EXPECT_TRUE(go(rulesGate).presented);
    // The factory ran once and received the gate's model unchanged.
    EXPECT_EQ(rules, std::vector<HomeLiveshoppingModel>{*live.liveshopping});
}

TEST_F(ContentHomeNavigationTest, NothingIsShownOnceTheHomeHasGone) {
    std::weak_ptr<sdk::ViewController> weakHome = home;
    // Both pointers have to go, because the navigation stack owns the home as well. The expired
    // weak pointer then proves that the coordinator does not keep the home alive.
    navigation.reset();
    home.reset();
    EXPECT_FALSE(weakHome.lock());
    EXPECT_FALSE(coordinator->viewController());
    coordinator->navigate(HomeGate::of(Kind::search));
    coordinator->navigate(itemGate(Kind::image, item("i1"), "x"));
    EXPECT_EQ(shares.size(), 1u);  // built, then dropped
    auto gate = HomeGate::of(Kind::webView);
    gate.url = sdk::URL::fromString("https://www.zadovov.com");
    coordinator->navigate(gate);
    // A web address goes through the application and not through the home, so it still opens after
    // the home has gone.
    EXPECT_EQ(sdk::Application::shared().openedURLs().size(), 1u);
}

TEST(ContentHomeGateEquality, GatesAreEqualWhenTheirKindAndPayloadsAre) {
    auto a = HomeGate::of(Kind::image);
    ContentItem value;
    value.id = "1";
    a.item = value;
    a.sectionTitle = "S";
    auto b = a;
    EXPECT_EQ(a, b);
    // The badge sits inside the item, so this shows that the comparison reaches into the payload
    // and does not stop at the item's id.
    b.item->badge = InfoBadge{"Novo"};
    EXPECT_NE(a, b);
    // A fresh copy undoes the badge, leaving the kind as the one difference in the next
    // comparison.
    b = a;
    b.kind = Kind::gif;
    EXPECT_NE(a, b);
    auto web = HomeGate::of(Kind::webView);
    web.url = sdk::URL::fromString("https://a.com");
    auto other = web;
    other.url = sdk::URL::fromString("https://b.com");
    EXPECT_NE(web, other);
}

}  // namespace

}  // namespace home_navigation_test
