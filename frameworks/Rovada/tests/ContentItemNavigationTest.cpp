// ContentItemNavigationTest.cpp — where tapped items lead: the share screen's request with the
// brand's edit and download options, the video screen, web links opened only over http(s), and
// leaving the screen.
#include <Rovada/ContentItemNavigation.h>

#include <gtest/gtest.h>

#include <sdk/ui/Application.h>
#include <sdk/ui/Window.h>

#include "SetupTestSupport.h"

namespace content_item_navigation_test {

using namespace Rovada;

namespace {

// Hands gates to a coordinator and watches where they lead: a share screen, a video screen or an
// address opened by the application. The two screens are stood in for by plain view controllers
// made in factories that also note what they were asked for. Share requests are looked at directly
// as well, since their edit and download options depend on the toggles and the gate's brand
// together.
class ContentItemNavigationTest : public RovadaTest::ResetTest {
protected:
    void TearDown() override {
        // The factories are static and so outlive the test, while the ones set below refer to a
        // local list. Clearing them keeps a later test from calling into a list that is gone.
        ContentItemCoordinator::setShareScreenFactory(nullptr);
        ContentItemCoordinator::setVideoSharingFactory(nullptr);
        RovadaTest::ResetTest::TearDown();
    }
};

// The full image and the badge are filled in because the share request is expected to carry them
// on as itemPath and infoBadge.
ContentItem item(ContentItemType type) {
    ContentItem value;
    value.id = "i1";
    value.name = "n";
    value.type = type;
    value.imageFull = "https://img/full.png";
    value.badge = InfoBadge{std::string("Novo")};
    return value;
}

TEST_F(ContentItemNavigationTest, ImagesOpenTheShareScreenWithTheBrandsOptions) {
    // The toggle's value is itself JSON text, keyed by the brand in capitals, and its flags are
    // the strings "true" rather than booleans.
    RovadaSettings::shared().togglesSettings = RovadaTest::toggles(
        {{"md_toggles", R"({"VIVOZI":{"md_show_edit_content_option":"true","md_show_download_image_option":"true"}})"}});
    auto dependencies = std::make_shared<DependencyContainer>();
    ContentItemCoordinator coordinator(dependencies);
    ContentItemGate gate{ContentItemGate::Kind::image, item(ContentItemType::image), "Posts", RovadaCore::Brand::vivozi, std::nullopt};
    auto request = coordinator.shareRequest(gate);
    EXPECT_TRUE(request.canEdit);
    EXPECT_TRUE(request.canDownload);
    EXPECT_EQ(request.itemPath, "https://img/full.png");
    // The gate's brand is vivozi, so this value shows that the analytics brand is not taken from
    // the gate.
    EXPECT_EQ(request.analyticsBrand, "zodod");
    EXPECT_EQ(request.infoBadge, "Novo");
    // The toggles stay as they were; with no brand to look them up by, both options fall back to
    // off.
    gate.brand.reset();
    auto unbranded = coordinator.shareRequest(gate);
    EXPECT_FALSE(unbranded.canEdit);
    EXPECT_FALSE(unbranded.canDownload);

    auto window = std::make_shared<sdk::Window>(sdk::Rect{sdk::Point{}, sdk::Size{320, 640}});
    auto screen = std::make_shared<sdk::ViewController>();
    window->setRootViewController(screen);
    window->makeKeyAndVisible();
    // The coordinator presents from this screen, which is why it is first made the root of a
    // visible key window.
    coordinator.viewController = screen;
    std::vector<std::string> opened;
    ContentItemCoordinator::setShareScreenFactory([&](const ImageShareRequest& r) {
        opened.push_back("share " + r.id);
        return std::make_shared<sdk::ViewController>();
    });
    ContentItemCoordinator::setVideoSharingFactory([&](const VideoShareRequest& r) {
        opened.push_back("video " + r.sectionTitle);
        return std::make_shared<sdk::ViewController>();
    });
    coordinator.navigate(gate);
    sdk::test::drainMainQueue();
    ASSERT_NE(screen->presentedViewController(), nullptr);
    EXPECT_EQ(screen->presentedViewController()->modalPresentationStyle, sdk::ModalPresentationStyle::custom);
    // The share screen is dismissed and the queue drained first, so that the screen is free to
    // present the video one.
    screen->dismiss(false);
    sdk::test::drainMainQueue();
    coordinator.navigate(ContentItemGate{ContentItemGate::Kind::video, item(ContentItemType::video), "Videos", std::nullopt, std::nullopt});
    sdk::test::drainMainQueue();
    EXPECT_EQ(opened, (std::vector<std::string>{"share i1", "video Videos"}));
    EXPECT_EQ(screen->presentedViewController()->modalPresentationStyle, sdk::ModalPresentationStyle::fullScreen);
}

TEST_F(ContentItemNavigationTest, OnlyWebLinksLeaveTheApplication) {
    ContentItemCoordinator coordinator(std::make_shared<DependencyContainer>());
    // The application object is shared and may already hold addresses from other tests, so the new
    // ones are counted from here: if it held 3, the two web links land at 3 and 4.
    const auto before = sdk::Application::shared().openedURLs().size();
    // The refused links stand between the accepted ones, so the check also shows that a refusal
    // does not stop the next link and that order is kept.
    for (const char* link : {"https://www.zadovov.com/a", "javascript:alert(1)", "file:///etc/passwd", "http://www.zadovov.com/b"}) {
        coordinator.navigate(ContentItemGate{ContentItemGate::Kind::webView, std::nullopt, "", std::nullopt, sdk::URL::fromString(link)});
    }
    const auto& opened = sdk::Application::shared().openedURLs();
    ASSERT_EQ(opened.size(), before + 2);
    EXPECT_EQ(opened[before], "https://www.zadovov.com/a");
    EXPECT_EQ(opened[before + 1], "http://www.zadovov.com/b");
}

}  // namespace

}  // namespace content_item_navigation_test
