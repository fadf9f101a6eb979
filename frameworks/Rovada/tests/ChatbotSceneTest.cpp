// ChatbotSceneTest.cpp — the chat-catalogue link screen where a consultant sees it: its title,
// icons and text stacked down the scroll view inside the screen, the footer with its button along
// the bottom edge; and the classic home's catalogue link asked of the catalogue-share service.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>

#include <sdk/testing/Testing.h>
#include <sdk/ui/Window.h>

#include <VizDS/VizDS.h>

#include <Rovada/HomeLoading.h>
#include <Rovada/RovadaServices.h>

#include "Chatbot/ChatbotScene.h"
#include "SetupTestSupport.h"

namespace chatbot_scene_test {

using namespace Rovada;

namespace {

sdk::Rect onScreen(const std::shared_ptr<sdk::View>& view) { return view->convert(view->bounds(), nullptr); }

TEST(ChatbotSceneLayout, StacksTitleIconsAndTextInsideTheScreenAboveAFullWidthFooter) {
    RovadaServices::reset();
    auto window = std::make_shared<sdk::Window>();
    auto screen = std::dynamic_pointer_cast<ChatbotViewController>(ChatbotFactory::make("https://zdv.link/c/abc"));
    ASSERT_TRUE(screen);
    window->setRootViewController(screen);
    window->makeKeyAndVisible();
    screen->view()->layoutIfNeeded();

    const auto root = onScreen(screen->view());
    ASSERT_GT(root.width(), 0);
    const auto scroll = onScreen(screen->scrollView());
    const auto footer = onScreen(screen->footerStackView());
    const auto button = onScreen(screen->shareLinkButton());
    const auto title = onScreen(screen->titleInformationLabel());
    const auto icons = onScreen(screen->informationIconsStack());
    const auto text = onScreen(screen->informationTextLabel());

    // The scroll view and the footer span the screen's width; the footer ends at its bottom.
    EXPECT_DOUBLE_EQ(scroll.width(), root.width());
    EXPECT_DOUBLE_EQ(scroll.minY(), root.minY());
    EXPECT_DOUBLE_EQ(footer.width(), root.width());
    EXPECT_DOUBLE_EQ(footer.maxY(), root.maxY());
    EXPECT_DOUBLE_EQ(scroll.maxY(), footer.minY());

    // The button fills the footer inside its small margins and can be touched.
    const double margin = VizDS::VizSpacing::small;
    EXPECT_DOUBLE_EQ(button.minX(), footer.minX() + margin);
    EXPECT_DOUBLE_EQ(button.maxX(), footer.maxX() - margin);
    EXPECT_DOUBLE_EQ(button.minY(), footer.minY() + margin);
    EXPECT_GT(button.height(), 0);

    // Title, icons and text follow each other down the scroll view, each with a size.
    struct Row {
        const char* name;
        sdk::Rect frame;
    };
    const Row rows[] = {{"title", title}, {"icons", icons}, {"text", text}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_GT(row.frame.width(), 0);
        EXPECT_GT(row.frame.height(), 0);
        EXPECT_GE(row.frame.minX(), root.minX() + VizDS::VizSpacing::standard);
        EXPECT_LE(row.frame.maxX(), root.maxX() - VizDS::VizSpacing::standard);
    }
    EXPECT_GE(title.minY(), scroll.minY() + 8 + VizDS::VizSpacing::standard);
    EXPECT_DOUBLE_EQ(icons.minY(), title.maxY() + VizDS::VizSpacing::standard);
    EXPECT_DOUBLE_EQ(text.minY(), icons.maxY() + VizDS::VizSpacing::standard);
    EXPECT_LE(text.maxY(), footer.minY());

    // The two 56-point icons sit side by side in the middle of their row, 8 points above its bottom.
    const auto& pictures = screen->iconsStack()->arrangedSubviews();
    ASSERT_EQ(pictures.size(), 2u);
    const auto first = onScreen(pictures[0]), second = onScreen(pictures[1]);
    EXPECT_DOUBLE_EQ(first.minY(), icons.minY());
    EXPECT_DOUBLE_EQ(first.maxY(), icons.maxY() - 8);
    EXPECT_DOUBLE_EQ(second.minX(), first.maxX() + VizDS::VizSpacing::semi);
    EXPECT_NEAR((first.minX() + second.maxX()) / 2, (icons.minX() + icons.maxX()) / 2, 0.5);
}

class ClassicHomeCatalogueLinkTest : public ::testing::Test {
protected:
    void TearDown() override {
        unsetenv("ZV_INFO_ROVADA_CATALOG_SHARE_HOST_DEV");
        unsetenv("ZV_INFO_ROVADA_CATALOG_SHARE_API_KEY_DEV");
        HomeService::setChatbotFetch(nullptr);
    }
};

// With no fetch put in its place, the classic home asks the catalogue-share service (over the
// loopback back end) for the consultant's link: the short one, else the original; nothing when
// the service refuses or knows no link for her.
TEST_F(ClassicHomeCatalogueLinkTest, AsksTheCatalogueShareServiceForHerLink) {
    RovadaTest::Backend backend;
    setenv("ZV_INFO_ROVADA_CATALOG_SHARE_HOST_DEV", backend.url().c_str(), 1);
    struct Case {
        const char* code;
        const char* key;
        std::optional<std::string> link;
    };
    const char* key = "3f0c1d9e-6a52-4b7e-9d1a-2c7e5b8f4a10";
    const Case cases[] = {{"1001", key, "https://zdv.link/c/ar1001"},
                          {"5678", key, "https://catalogo.zadovov.com/BR/5678"},
                          {"9999", key, std::nullopt},
                          {"1001", "wrong-key", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.key);
        setenv("ZV_INFO_ROVADA_CATALOG_SHARE_API_KEY_DEV", c.key, 1);
        std::atomic<bool> done{false};
        std::optional<std::string> link = "unset";
        HomeService().fetchChatbotBanner(RovadaEnvironment::development, "AR", c.code, "shop-42", [&](auto address) {
            link = std::move(address);
            done = true;
        });
        ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return done.load(); }));
        EXPECT_EQ(link, c.link);
    }
    const auto asked = backend.received("/zizo/test/received");
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked[0]["path"], "/zkd-panel-catalog-share-api/AR/config/code/1001");
}

}  // namespace

}  // namespace chatbot_scene_test
