// LiveShoppingTest.cpp — the live-shopping invitation against the local back end: the link
// request with its shop id, sharing the text with the link, the picture under a safe file name,
// errors and the user-action events.
#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdlib>

#include <sdk/foundation/FileManager.h>
#include <sdk/testing/Testing.h>
#include <sdk/testing/TreePaths.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Window.h>

#include <Rovada/RovadaServices.h>
#include <Rovada/ViewExtensions.h>

#include "LiveShopping/LiveshoppingRulesScene.h"
#include "ContentBackendTest.h"
#include "LiveShopping/LiveshoppingScene.h"
#include "ShareTestSupport.h"

namespace live_shopping_test {

using namespace Rovada;

namespace {

class LiveShopping : public rovadatest::ContentBackendTest {
protected:
    std::shared_ptr<LiveshoppingViewController> open(LiveshoppingModel model) {
        LiveshoppingDependencies d;
        d.transactionalDataTracker = transactional;
        d.performanceTracker = performance;
        d.storedShopId = std::string("777");
        auto screen = LiveshoppingViewController::make(std::move(model), d);
        host->present(screen, false);
        sdk::test::drainMainQueue();
        EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return !screen->activityIndicatorView->isAnimating(); }));
        return screen;
    }

    std::shared_ptr<sharetest::RecordingTransactional> transactional = std::make_shared<sharetest::RecordingTransactional>();
    std::shared_ptr<sharetest::RecordingPerformance> performance = std::make_shared<sharetest::RecordingPerformance>();
};

TEST_F(LiveShopping, TheLinkRequestEscapesTheShopId) {
    RovadaServices::brand = "zodod";
    EXPECT_EQ(LiveshoppingLinkRequest("123").query(),
              R"({"query":"query{shareableLink(brand: ZODOD, type: LS, shopId: \"123\" ) { link shortLink } }"})");
    const auto parsed = nlohmann::json::parse(LiveshoppingLinkRequest("1\" ) { x }").query(), nullptr, false);
    ASSERT_FALSE(parsed.is_discarded());
    EXPECT_NE(parsed["query"].get<std::string>().find(R"(shopId: "1\" ) { x }" ))"), std::string::npos);
}

TEST_F(LiveShopping, OpeningFetchesTheLinkWithTheStoredShopAndSharesTextAndLink) {
    RovadaServices::language = RovadaCore::Language::malaysia;
    auto screen = open({std::string("https://img.example/live.png"), std::string("Live de Verão"), std::string("Join us: "),
                        std::nullopt, std::nullopt});
    EXPECT_EQ(screen->title(), "Live de Verão");
    EXPECT_EQ(screen->thumbnailAddress, "https://img.example/live.png");
    EXPECT_TRUE(sdk::finder::findByText(screen->view(), "Send Invite"));
    EXPECT_EQ(screen->rulesToShareButton->title(), "");
    const auto sent = received();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0]["body"].get<std::string>().find(R"(shopId: \"777\")"), std::string::npos);
    EXPECT_EQ(screen->model().link, "https://zdd.example/l1");

    ASSERT_TRUE(sdk::finder::tap(screen->shareLinkButton));
    auto sheet = std::dynamic_pointer_cast<sdk::ActivityViewController>(screen->presentedViewController());
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->activityItems()[0].text, "Join us: https://zdd.example/l1");
    ASSERT_EQ(transactional->events.size(), 2u);
    EXPECT_EQ(transactional->events[0].action(), "MD_LIVESHOPPING_VIEW_SHARE_SCREEN");
    EXPECT_EQ(transactional->events[1].action(), "MD_LIVESHOPPING_TAP_SHARE_LINK");
    EXPECT_EQ(performance->tasks.size(), 2u);
}

TEST_F(LiveShopping, ThePictureStandsSquareAboveTheActionsAndTheContentFadesInWithTheLink) {
    RovadaServices::language = RovadaCore::Language::brazil;
    std::vector<std::string> loads;
    LiveshoppingViewController::imageDownloader = [&](const std::shared_ptr<sdk::ImageView>&, const sdk::URL& url) {
        loads.push_back(url.absoluteString());
    };
    sdk::View::clearAnimationLog();
    auto screen = open({std::string("https://img.example/live.png"), std::string("Live"), std::nullopt, std::nullopt,
                        std::nullopt});
    LiveshoppingViewController::imageDownloader = nullptr;
    EXPECT_EQ(loads, std::vector<std::string>{"https://img.example/live.png"});
    // The content, hidden while the link loaded, fades in over 0.3 s.
    EXPECT_EQ(screen->scrollView->alpha(), 1);
    bool faded = false;
    for (const auto& a : sdk::View::animationLog()) faded = faded || a.duration == LiveshoppingViewController::fadeInDuration;
    EXPECT_TRUE(faded);

    screen->view()->layoutIfNeeded();
    const auto root = screen->view();
    const auto on = [&](const std::shared_ptr<sdk::View>& v) { return v->convert(v->bounds(), root); };
    const double small = VizDS::VizSpacing::small, width = root->bounds().width();
    EXPECT_EQ(screen->scrollView->frame(), root->bounds());
    const auto picture = on(screen->thumbnailImageView), link = on(screen->shareLinkButton),
               image = on(screen->shareImageButton), rules = on(screen->rulesToShareButton);
    EXPECT_DOUBLE_EQ(picture.x(), small);
    EXPECT_DOUBLE_EQ(picture.width(), width - 2 * small);
    EXPECT_DOUBLE_EQ(picture.height(), picture.width());
    EXPECT_GE(link.y(), picture.maxY());
    EXPECT_DOUBLE_EQ(image.y(), link.maxY() + small);
    EXPECT_DOUBLE_EQ(rules.y(), image.maxY() + small);
    for (const auto& frame : {link, image, rules}) {
        EXPECT_DOUBLE_EQ(frame.x(), small);
        EXPECT_DOUBLE_EQ(frame.width(), width - 2 * small);
        EXPECT_GT(frame.height(), 0);
    }
    ASSERT_TRUE(screen->rulesToShareButton->attributedTitle());
    EXPECT_EQ(screen->rulesToShareButton->attributedTitle()->string(), "Veja como participar da Live");
    RovadaServices::language = RovadaCore::Language::brazil;
}

TEST_F(LiveShopping, AFailedLinkKeepsTheCallersLinkAndShowsTheError) {
    httplib::Client control("127.0.0.1", backend.port());
    ASSERT_TRUE(control.Put("/rovada-content/test/answers", R"({"answers":[{"status":500,"body":"x"}]})", "application/json"));
    auto screen = open({std::nullopt, std::nullopt, std::nullopt, std::string("55"), std::string("https://given")});
    EXPECT_TRUE(screen->title().empty());
    auto dialog = std::dynamic_pointer_cast<ds::VizDialogController>(screen->presentedViewController());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->primaryButtonTitle(), "ENTENDI");
    EXPECT_EQ(screen->model().link, "https://given");
    EXPECT_NE(received()[0]["body"].get<std::string>().find(R"(shopId: \"55\")"), std::string::npos);
}

TEST_F(LiveShopping, ThePictureIsSavedUnderOneSafeNameInTheTemporaryFolder) {
    EXPECT_EQ(LiveshoppingViewController::picturePath(std::string("../../Documents/x")),
              sdk::FileManager::temporaryDirectory() + "/.._.._Documents_x.jpeg");
    EXPECT_EQ(LiveshoppingViewController::picturePath(std::nullopt), sdk::FileManager::temporaryDirectory() + "/Divulgação.jpeg");
    auto screen = open({backend.baseURL() + "/video-host/files/lancamento.mp4", std::string("../Live"), std::nullopt, std::nullopt,
                        std::nullopt});
    ASSERT_TRUE(sdk::finder::tap(screen->shareImageButton));
    ASSERT_TRUE(sdk::test::runMainQueueUntil(
        [&] { return std::dynamic_pointer_cast<sdk::ActivityViewController>(screen->presentedViewController()) != nullptr; }));
    auto sheet = std::dynamic_pointer_cast<sdk::ActivityViewController>(screen->presentedViewController());
    const auto path = sheet->activityItems()[0].text;
    EXPECT_EQ(path, sdk::FileManager::temporaryDirectory() + "/.._Live.jpeg");
    EXPECT_EQ(sdk::FileManager::contents(path),
              sdk::FileManager::contents(sdk::test::sourcePath("tools/localbackend/fixtures/share/videos/lancamento.mp4")));
}

}  // namespace

namespace {

TEST_F(LiveShopping, TheRulesSpeakPortugueseOnlyAndLeadBackToTheInvitation) {
    RovadaServices::language = RovadaCore::Language::brazil;
    auto invitation = open({std::nullopt, std::nullopt, std::string("Venha: "), std::nullopt, std::nullopt});
    ASSERT_TRUE(sdk::finder::tap(invitation->rulesToShareButton));
    sdk::test::drainMainQueue();
    auto rules = std::dynamic_pointer_cast<LiveshoppingRulesToShareViewController>(invitation->presentedViewController());
    ASSERT_TRUE(rules);
    EXPECT_EQ(rules->titleLabel->text(), "Na nossa Live quem vende é você.\nVeja como é fácil participar!");
    ASSERT_EQ(rules->displayed.size(), 3u);
    EXPECT_EQ(rules->displayed[1].iconName, "icon_shopcart");
    EXPECT_EQ(transactional->events.back().action(), "MD_LIVESHOPPING_VIEW_ONBOARDING");

    // Laid out: the close button at the trailing end of its row, the title, then the rules, each
    // its icon centred over its text, and the share button under them, all across the margins.
    window->layoutIfNeeded();
    const auto root = rules->view();
    const auto inRoot = [&](const std::shared_ptr<sdk::View>& v) { return v->convert(v->bounds(), root); };
    const auto margins = root->effectiveLayoutMargins();
    const auto close = inRoot(rules->closeButton);
    EXPECT_EQ(close.size, (sdk::Size{24, 24}));
    EXPECT_DOUBLE_EQ(close.maxX(), root->bounds().width() - margins.right);
    EXPECT_DOUBLE_EQ(close.y(), inRoot(rules->closeButtonContainer).y() + VizDS::VizSpacing::tiny);
    EXPECT_EQ(rules->closeButton->icon(), VizDSIcons::getIcon(241));
    const auto title = inRoot(rules->titleLabel);
    EXPECT_GE(title.y(), close.maxY());
    EXPECT_GT(title.height(), 40);  // two lines
    const auto& arranged = rules->rulesStackView->arrangedSubviews();
    ASSERT_EQ(arranged.size(), 5u);
    double below = title.maxY();
    for (std::size_t i = 2; i < arranged.size(); ++i) {
        auto rule = std::dynamic_pointer_cast<LiveshoppingRulesToShareView>(arranged[i]);
        ASSERT_TRUE(rule);
        const auto frame = inRoot(rule);
        EXPECT_GE(frame.y(), below + VizDS::VizSpacing::standard - 0.5);
        EXPECT_DOUBLE_EQ(frame.x(), margins.left);
        EXPECT_DOUBLE_EQ(frame.maxX(), root->bounds().width() - margins.right);
        const auto icon = inRoot(rule->iconView);
        const auto text = inRoot(rule->textLabel);
        ASSERT_TRUE(rule->iconView->image());
        EXPECT_EQ(*rule->iconView->image(), *image::resource(rules->displayed[i - 2].iconName, "png"));
        EXPECT_EQ(icon.size, (sdk::Size{48, 48}));
        EXPECT_NEAR(icon.midX(), frame.midX(), 0.5);
        EXPECT_NEAR(text.midX(), frame.midX(), 0.5);
        EXPECT_DOUBLE_EQ(text.y(), icon.maxY() + VizDS::VizSpacing::micro);
        EXPECT_EQ(rule->textLabel->text(), rules->displayed[i - 2].ruleText);
        below = frame.maxY();
    }
    const auto share = inRoot(rules->shareInviteButton);
    EXPECT_GE(share.y(), below + VizDS::VizSpacing::standard - 0.5);
    EXPECT_DOUBLE_EQ(share.width(), root->bounds().width() - margins.left - margins.right);
    EXPECT_EQ(rules->shareInviteButton->currentTitle(), "Compartilhar Convite");
    EXPECT_GE(rules->rootStackView->frame().height(), root->bounds().height());
    // Scrolled to its end, the share button stands whole on the screen.
    const auto& scroll = rules->scrollView;
    const double end = scroll->contentSize().height + scroll->adjustedContentInset().bottom - scroll->bounds().height();
    scroll->setContentOffset({0, std::max(end, -scroll->adjustedContentInset().top)});
    window->layoutIfNeeded();
    EXPECT_LE(inRoot(rules->shareInviteButton).maxY(), root->bounds().height());
    EXPECT_GE(inRoot(rules->shareInviteButton).y(), 0);

    // Back at the top, the close button, placed and on screen, closes the rules without a
    // further event.
    scroll->setContentOffset({0, -scroll->adjustedContentInset().top});
    window->layoutIfNeeded();
    const auto events = transactional->events.size();
    const auto placed = inRoot(rules->closeButton);
    ASSERT_TRUE(root->bounds().contains(sdk::Point{placed.midX(), placed.midY()}));
    ASSERT_TRUE(sdk::finder::tap(rules->closeButton));
    sdk::test::drainMainQueue();
    EXPECT_FALSE(invitation->presentedViewController());
    EXPECT_EQ(transactional->events.size(), events);
}

TEST_F(LiveShopping, InAnotherLanguageTheRulesShowTheirIconsWithoutTexts) {
    RovadaServices::language = RovadaCore::Language::peru;
    auto rules = LiveshoppingRulesToShareViewController::make({}, {});
    host->present(rules, false);
    sdk::test::drainMainQueue();
    window->layoutIfNeeded();
    EXPECT_EQ(rules->titleLabel->text(), "");
    EXPECT_EQ(rules->shareInviteButton->currentTitle(), "");
    const auto& arranged = rules->rulesStackView->arrangedSubviews();
    ASSERT_EQ(arranged.size(), 5u);
    const std::vector<std::string> icons{"icon_share", "icon_shopcart", "icon_dolar"};
    for (std::size_t i = 2; i < arranged.size(); ++i) {
        auto rule = std::dynamic_pointer_cast<LiveshoppingRulesToShareView>(arranged[i]);
        ASSERT_TRUE(rule);
        EXPECT_EQ(rule->textLabel->text(), "");
        ASSERT_TRUE(rule->iconView->image());
        EXPECT_EQ(*rule->iconView->image(), *image::resource(icons[i - 2], "png"));
        EXPECT_EQ(rule->iconView->frame().size, (sdk::Size{48, 48}));
    }
}

TEST_F(LiveShopping, ARuleWhosePictureTheFrameworkLacksShowsNoIcon) {
    auto rule = makeView<LiveshoppingRulesToShareView>();
    rule->setup({"icon_not_shipped", "Texto"});
    EXPECT_FALSE(rule->iconView->image());
    EXPECT_EQ(rule->textLabel->text(), "Texto");
}

TEST_F(LiveShopping, FromAHomeInANavigationTheShareButtonPushesTheInvitation) {
    auto home = std::make_shared<sdk::ViewController>();
    auto navigation = std::make_shared<sdk::NavigationController>(home);
    window->setRootViewController(navigation);
    sdk::test::drainMainQueue();
    LiveshoppingDependencies d;
    d.storedShopId = std::string("1");
    auto rules = LiveshoppingRulesToShareViewController::make({}, d);
    navigation->present(rules, false);
    sdk::test::drainMainQueue();
    ASSERT_TRUE(sdk::finder::tap(rules->shareInviteButton));
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return navigation->viewControllers().size() == 2; }));
    EXPECT_TRUE(std::dynamic_pointer_cast<LiveshoppingViewController>(navigation->topViewController()));
}

}  // namespace

}  // namespace live_shopping_test
