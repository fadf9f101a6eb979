// ZizoHomeScreensTest.cpp — the branded home's screens driven like a user: the brand tabs, the
// banners and sections of the table, the coordinator's destinations (web links only by http and
// https), the chat-catalogue link screen and the keyboard introduction.
#include <mutex>
#include <gtest/gtest.h>

#include <sdk/system/Pasteboard.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Application.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Window.h>

#include <Rovada/ContentSearchScreen.h>
#include <Rovada/ContentSectionScreen.h>

#include <VizDS/Components.h>
#include <VizDS/VizDS.h>
#include <sdk/ui/ImageView.h>
#include "Chatbot/ChatbotScene.h"
#include "KeyboardOnboarding/KeyboardOnboardingScene.h"
#include "Routing/SharingRoutes.h"
#include "Share/ShareScene.h"
#include "ZizoHome/ZizoDesignSystem.h"
#include "ZizoHome/ZizoHomeCoordinator.h"
#include "ZizoHome/ZizoHomeViewController.h"
#include "ZizoHomeFakes.h"

namespace zizo_home_screens_test {

using namespace Rovada;
using RovadaCore::Brand;

namespace {

// Takes the place of the network for the home screen. Every request succeeds with a fixed reply,
// and the brands asked for are recorded in order, so a test can count the loads and see which
// brand each was for.
class ScriptedWorker final : public ZizoHomeWorking {
public:
    // The interactor asks for content on a worker queue while the test reads on the main thread.
    std::vector<Brand> contentBrands() const {
        // Returns a copy made under the lock, so the caller can compare it while another request
        // is being recorded.
        std::lock_guard lock(mutex_);
        return contentBrands_;
    }
    void fetchContent(std::int64_t, Brand brand, const std::string&,
                      Completion<RovadaCore::NestedDataResponse<ZizoHomeContentResponse>> completion) override {
        {
            std::lock_guard lock(mutex_);
            contentBrands_.push_back(brand);
        }
        ZizoHomeContentResponse r;
        r.shareableLink = {"https://zdv.link/s", std::nullopt};
        ContentItem image;
        // The id carries the brand, for instance "img-ZODOD", so a test that opens the picture can
        // tell which brand's content was on screen.
        image.id = "img-" + std::string(RovadaCore::brand::rawValue(brand));
        image.name = "Imagem";
        image.type = ContentItemType::image;
        ContentItem link;
        link.id = "ext";
        link.name = "Site";
        link.type = ContentItemType::externalLink;
        // A script address in a link item: the navigation test taps it to prove that it opens
        // nothing.
        link.viewUrl = "javascript:alert(1)";
        // One ordinary section with a picture and a link, then a section flagged as magazines with
        // no items. Their order gives the rows {1, 0} and {1, 1} of the table, which the tests
        // below rely on.
        r.allContent = {{"s1", "Novidades", "", "", false, {image, link}}, {"s2", "Revistas", "", "", true, {}}};
        // The reply is delivered later on the main queue, not inside the call. The block captures
        // completion and reply by value because this function has returned by the time it runs.
        sdk::DispatchQueue::main().async([completion, r] {
            completion(RovadaCore::NestedDataResponse<ZizoHomeContentResponse>{r});
        });
    }
    void fetchHomeBanners(const std::string&, const std::string&, Completion<SFComponentsResponse> completion) override {
        SFComponentsResponse reply;
        // One banner of each kind the home routes, in row order: 0 leads to the posts, 1 to the
        // keyboard introduction and 2 to a web address. The navigation test picks them by these
        // row numbers.
        reply.data.components = {{"",
                                  {{{}, {}, {SFBannerType::Kind::csp, {}}, "https://cdn/p.png", "Posts"},
                                   {{}, {}, {SFBannerType::Kind::keyboard, {}}, "https://cdn/k.png", "Teclado"},
                                   {{}, {}, {SFBannerType::Kind::external, "https://www.zadovov.com/promo"},
                                    "https://cdn/w.png", "Promo"}}}};
        // Unlike the content, the banners are answered within the call itself, on the thread that
        // asked.
        completion(reply);
    }
    void fetchChatbotBanner(RovadaEnvironment, const std::string&, const std::string&, const std::string&,
                            Completion<ChatbotContentResponse> completion) override {
        // An empty reply, which has no link to share.
        completion(ChatbotContentResponse{});
    }

private:
    // Mutable so that the const reader above can lock it too.
    mutable std::mutex mutex_;
    std::vector<Brand> contentBrands_;
};

// Records each destination asked for and hands back a plain screen, so a test can check where a
// tap leads without building the real screen.
class RecordingScreens final : public ZizoHomeScreens {
public:
    std::vector<ZizoHomeGate> gates;
    std::shared_ptr<sdk::ViewController> make(const ZizoHomeGate& gate, const std::shared_ptr<DependencyContainer>&) override {
        gates.push_back(gate);
        auto screen = std::make_shared<sdk::ViewController>();
        screen->setTitle("route");
        return screen;
    }
};

// Builds the whole home in a window for each test: stored state and remote settings first, then
// the screen, then a wait for its first content. A test body therefore starts with a loaded home
// on the first brand.
class ZizoHomeScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        deps = std::make_unique<zizotest::ZizoState>();
        deps->keyPath->set(true, StorageKey::Home::hasSeenModuleGreetings().asStorageKey());
        // The order of this list is the order of the tabs, and the first entry is the brand the
        // home opens with.
        deps->remote->set("md_brand_tabs",
                          R"([{"name":"ZODOD","header":"Zodod","color":"#EB6619"},{"name":"VIVOZI","header":"Vivozi","color":"#6221BD"}])");
        // The switches are kept per brand, and their values are the string "true", not a JSON
        // boolean.
        deps->remote->set("md_toggles", R"({"ZODOD":{"md_new_banners_component":"true"},"VIVOZI":{"md_new_banners_component":"true"}})");
        worker = std::make_shared<ScriptedWorker>();
        screens = std::make_shared<RecordingScreens>();
        // Replaces the picture download with one that only notes the address, so no network is
        // needed. The hook is static but captures this fixture, so TearDown has to clear it.
        ZizoHomeViewController::imageDownloader = [this](const std::shared_ptr<sdk::ImageView>&, const sdk::URL& url) {
            downloads.push_back(url.absoluteString());
        };
        // Runs after the default state and before the factory, so a derived fixture can still
        // replace switches and set routes. Later changes would miss the construction of the home.
        prepare();
        // Uses the recording screens unless prepare() has set routes.
        home = std::dynamic_pointer_cast<ZizoHomeViewController>(ZizoHomeFactory::make(1234, deps->container(), worker, routes ? routes : screens, deps->settingsInteractor()));
        navigation = std::make_shared<sdk::NavigationController>(home);
        window = std::make_shared<sdk::Window>();
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        // Content arrives through the main queue, so sections() stays empty until that queue has
        // run. The drain afterwards finishes what the arrival itself has queued.
        ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return !home->sections().empty(); }));
        sdk::test::drainMainQueue();
    }
    void TearDown() override {
        // The hook still points at this fixture, which is about to be destroyed; a later test's
        // screen would call into freed memory.
        ZizoHomeViewController::imageDownloader = nullptr;
    }
    // What a test sets before the home is built.
    virtual void prepare() {}

    // Declared first, so the manual clock is in place before the other members exist and goes only
    // after the screens and the window are destroyed.
    sdk::test::ScopedManualClock clock;
    std::unique_ptr<zizotest::ZizoState> deps;
    std::shared_ptr<ScriptedWorker> worker;
    std::shared_ptr<RecordingScreens> screens;
    std::shared_ptr<ZizoHomeScreens> routes;  // the home's own screens when set
    std::shared_ptr<ZizoHomeViewController> home;
    std::shared_ptr<sdk::NavigationController> navigation;
    std::shared_ptr<sdk::Window> window;
    std::vector<std::string> downloads;
};

TEST_F(ZizoHomeScreenTest, TheHomeShowsTheFirstBrandAndSwitchesToTheTappedTab) {
    EXPECT_EQ(home->title(), "Minha Divulgação");
    ASSERT_EQ(home->selector()->zizoBrandLabels().size(), 2u);
    EXPECT_TRUE(home->selector()->zizoBrandLabels()[0]->isSelected);
    // 48 points of tabs plus the separator of 1 point, as the layout test below measures them.
    EXPECT_EQ(home->selectorHeight(), 49);
    EXPECT_EQ(worker->contentBrands(), std::vector<Brand>{Brand::zodod});
    auto table = home->tableView();
    // Section 0 holds the three banners and section 1 the two content sections, so {0, 2} is the
    // last banner and {1, 0} the first content row.
    EXPECT_EQ(table->numberOfSections(), 2);
    EXPECT_EQ(table->numberOfRows(0), 3);
    EXPECT_EQ(table->numberOfRows(1), 2);
    // The cell is built when it is asked for, and building it is what requests the picture.
    table->cellForRow({0, 0});
    EXPECT_FALSE(downloads.empty());
    EXPECT_TRUE(home->blankView()->isHidden());

    // The second tab.
    auto vivozi = home->selector()->zizoBrandLabels()[1];
    vivozi->tapView->gestureRecognizers()[0]->fire();
    // The selector is locked as soon as a tab is tapped and unlocked when the new content is
    // shown. This makes isEnabled usable as the sign that the switch is complete.
    EXPECT_FALSE(home->selector()->isEnabled);
    // Waits for the second request first and for the unlocking second; the request is recorded off
    // the main thread, so its arrival cannot be assumed right after the tap.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return worker->contentBrands().size() == 2; }));
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return home->selector()->isEnabled; }));
    EXPECT_EQ(worker->contentBrands().back(), Brand::vivozi);
    EXPECT_TRUE(vivozi->isSelected);
    EXPECT_FALSE(home->selector()->zizoBrandLabels()[0]->isSelected);
    EXPECT_EQ(RovadaServices::zizoBrand, Brand::vivozi);
    // The event carries the tab's header, "Vivozi", and not its upper-case name.
    EXPECT_EQ(deps->analytics->events.back().label, "Vivozi");
    EXPECT_EQ(home->currentBrand(), Brand::vivozi);
    // The selected tab takes no taps.
    vivozi->tapView->gestureRecognizers()[0]->fire();
    sdk::test::drainMainQueue();
    EXPECT_EQ(worker->contentBrands().size(), 2u);
}

TEST_F(ZizoHomeScreenTest, TheSelectorStandsUnderTheBarAndTheTableStartsAtItsBottom) {
    // Frames are only meaningful after a layout pass, so it is forced before anything is measured.
    home->view()->layoutIfNeeded();
    const auto root = home->view();
    const double safeTop = root->safeAreaInsets().top;
    // With a safe area of 0 the next check could not tell a selector under the bar from one at the
    // very top of the screen.
    ASSERT_GT(safeTop, 0);
    const auto selector = home->selector()->frame();
    EXPECT_DOUBLE_EQ(selector.y(), safeTop);
    EXPECT_DOUBLE_EQ(selector.height(), 49);
    EXPECT_DOUBLE_EQ(selector.width(), root->bounds().width());
    EXPECT_DOUBLE_EQ(home->tableView()->frame().y(), selector.maxY());
    EXPECT_DOUBLE_EQ(home->tableView()->frame().maxY(), root->bounds().maxY());
    EXPECT_DOUBLE_EQ(home->errorView()->frame().y(), selector.maxY());
    EXPECT_GT(home->errorView()->frame().height(), 0);

    // The tabs share the row's width; each tab's touch area reaches from above its text down to
    // its underline, which lies 16 points under the text.
    const auto& stack = home->selector()->stackView();
    // The tabs take the upper 48 points and the separator the last one, which together fill the
    // selector's 49.
    EXPECT_EQ(stack->frame(), (sdk::Rect{0, 0, selector.width(), 48}));
    EXPECT_EQ(home->selector()->separatorView()->frame(), (sdk::Rect{0, 48, selector.width(), 1}));
    const auto& labels = home->selector()->zizoBrandLabels();
    ASSERT_EQ(labels.size(), 2u);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        SCOPED_TRACE(i);
        const auto label = labels[i]->frame();
        // Two tabs share the row, so each is half as wide as the selector: the first starts at 0,
        // the second at the middle.
        EXPECT_DOUBLE_EQ(label.width(), selector.width() / 2);
        EXPECT_DOUBLE_EQ(label.x(), i * selector.width() / 2);
        EXPECT_GT(label.height(), 0);
        const auto underline = labels[i]->bottomBorderView->frame();
        // In the label's own coordinates the underline ends at its height plus 16 and is 2 thick,
        // so it starts at the height plus 14. The touch area runs from -15 to that point, which
        // makes it 29 points taller than the text.
        EXPECT_DOUBLE_EQ(underline.maxY(), label.height() + 16);
        EXPECT_DOUBLE_EQ(underline.height(), 2);
        EXPECT_DOUBLE_EQ(underline.width(), label.width());
        const auto touch = labels[i]->tapView->frame();
        EXPECT_DOUBLE_EQ(touch.y(), -15);
        EXPECT_DOUBLE_EQ(touch.maxY(), underline.y());
        EXPECT_DOUBLE_EQ(touch.width(), label.width());
    }
    // Only the selected tab shows its own colour from the settings; the other underline is white,
    // not hidden.
    EXPECT_EQ(labels[0]->bottomBorderView->backgroundColor(), sdk::Color::hex("#EB6619"));
    EXPECT_EQ(labels[1]->bottomBorderView->backgroundColor(), ZizoColors::white());

    // The rows are the framework's banner and section cells, at real sizes.
    auto banner = std::dynamic_pointer_cast<HomeBannerTableViewCell>(home->tableView()->cellForRow({0, 0}));
    ASSERT_TRUE(banner);
    auto section = std::dynamic_pointer_cast<ContentSectionTableViewCell>(home->tableView()->cellForRow({1, 0}));
    ASSERT_TRUE(section);
    // The scripted section has an empty header title, so the text seen here is its name, used as
    // the fallback.
    EXPECT_EQ(section->section()->headerTitle, "Novidades");
    EXPECT_EQ(section->section()->colorBrand, ZizoColors::orange());
    EXPECT_TRUE(std::dynamic_pointer_cast<MagazineSectionTableViewCell>(home->tableView()->cellForRow({1, 1})));

    // The stories button: the design system's round icon button in the lower trailing corner.
    home->displayStoriesButton();
    root->layoutIfNeeded();
    const auto& stories = home->storiesButton();
    EXPECT_EQ(stories->superview(), root);
    EXPECT_EQ(stories->style(), VizDS::ui::VizIconButton::Style::standardLight);
    EXPECT_FALSE(stories->glyphBackground());
    EXPECT_EQ(stories->frame().size, (sdk::Size{VizDS::VizSizes::medium, VizDS::VizSizes::medium}));
    const auto margins = root->effectiveLayoutMargins();
    // The trailing edge keeps to the layout margin exactly, while the lower edge stands a further
    // small spacing above the bottom margin.
    EXPECT_DOUBLE_EQ(stories->frame().maxX(), root->bounds().width() - margins.right);
    EXPECT_DOUBLE_EQ(stories->frame().maxY(), root->bounds().height() - margins.bottom - VizDS::VizSpacing::small);
    // A radius of half the side turns the square button into a circle.
    EXPECT_DOUBLE_EQ(stories->layer()->cornerRadius, VizDS::VizSizes::medium / 2);
}

TEST_F(ZizoHomeScreenTest, ASingleTabCollapsesTheSelectorAndTheTableStartsAtTheSafeAreaTop) {
    // Hands the screen a new list directly, as if the settings had only one brand. There is
    // nothing to choose then, so the 49 points of the selector shrink to 0 and the table moves up
    // by the same amount.
    home->display(std::vector<SelectorModel>{{"ZODOD", "Zodod", "#EB6619"}});
    home->view()->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(home->selectorHeight(), 0);
    EXPECT_DOUBLE_EQ(home->selector()->frame().height(), 0);
    EXPECT_DOUBLE_EQ(home->tableView()->frame().y(), home->view()->safeAreaInsets().top);
}

TEST_F(ZizoHomeScreenTest, BannersSectionsAndItemsLeadToTheirScreens) {
    auto table = home->tableView();
    // The csp banner leads to the posts. RecordingScreens notes the gate, and the coordinator
    // presents the plain screen it gets back.
    ASSERT_TRUE(table->userSelectRow({0, 0}));
    sdk::test::drainMainQueue();
    ASSERT_EQ(screens->gates.size(), 1u);
    EXPECT_EQ(screens->gates[0].kind, ZizoHomeGate::Kind::createYourPosts);
    auto presented = home->presentedViewController();
    ASSERT_TRUE(presented);
    EXPECT_EQ(presented->modalPresentationStyle, sdk::ModalPresentationStyle::fullScreen);
    // This destination is modal and has to be dismissed before the next one can be shown; the
    // drain lets the dismissal finish.
    presented->dismiss(false);
    sdk::test::drainMainQueue();

    table->userSelectRow({0, 1});
    sdk::test::drainMainQueue();
    EXPECT_EQ(screens->gates.back().kind, ZizoHomeGate::Kind::keyboardOnboarding);
    // The keyboard introduction is pushed, not presented: the stack holds the home and the new
    // screen, and it is popped again to return to the home.
    EXPECT_EQ(navigation->viewControllers().size(), 2u);
    navigation->popViewController(false);

    // The external banner leaves the application through its web address.
    table->userSelectRow({0, 2});
    sdk::test::drainMainQueue();
    // Checked before back(), which may not be called on an empty list.
    ASSERT_FALSE(sdk::Application::shared().openedURLs().empty());
    EXPECT_EQ(sdk::Application::shared().openedURLs().back(), "https://www.zadovov.com/promo");

    // See-all of the first section, and its first item.
    auto cell = table->cellForRow({1, 0});
    ASSERT_TRUE(cell);
    ASSERT_TRUE(sdk::finder::tap(sdk::finder::findByIdentifier(cell, "seeAllButton")));
    sdk::test::drainMainQueue();
    EXPECT_EQ(screens->gates.back().kind, ZizoHomeGate::Kind::contentSection);
    // The gate carries the section's id together with the title shown, so the destination needs no
    // request to name itself.
    EXPECT_EQ(screens->gates.back().section, (ContentSectionRef{"s1", "Novidades"}));
    home->presentedViewController()->dismiss(false);
    sdk::test::drainMainQueue();
    // The same cell seen through its base type, whose collection view gives access to the single
    // items of the row.
    auto row = std::dynamic_pointer_cast<Duridi::MagazineSectionCell>(cell);
    ASSERT_TRUE(row);
    ASSERT_TRUE(sdk::finder::selectItem(row->magazineSectionView->magazineCollectionView, {0, 0}));
    sdk::test::drainMainQueue();
    EXPECT_EQ(screens->gates.back().kind, ZizoHomeGate::Kind::image);
    // The id proves two things at once: the first item was taken, and it came from the content
    // loaded for ZODOD.
    EXPECT_EQ(screens->gates.back().item->id, "img-ZODOD");
    home->presentedViewController()->dismiss(false);
    sdk::test::drainMainQueue();

    // A link item with another scheme opens nothing.
    const auto opened = sdk::Application::shared().openedURLs().size();
    ASSERT_TRUE(sdk::finder::selectItem(row->magazineSectionView->magazineCollectionView, {0, 1}));
    sdk::test::drainMainQueue();
    EXPECT_EQ(sdk::Application::shared().openedURLs().size(), opened);

    // The stories button opens the camera.
    home->displayStoriesButton();
    ASSERT_TRUE(sdk::finder::tap(home->storiesButton()));
    sdk::test::drainMainQueue();
    EXPECT_EQ(screens->gates.back().kind, ZizoHomeGate::Kind::stories);
    EXPECT_EQ(deps->analytics->events.back().label, "start");
}

// The home over its own screens, with the content gateway on the local back end.
class ZizoHomeRoutesTest : public ZizoHomeScreenTest {
protected:
    // The addresses have to be set before the home and its screens are built. ScriptedWorker still
    // supplies the home's own content, so what reaches the gateway comes from the screens opened
    // above it.
    void prepare() override {
        setenv("ZV_INFO_ROVADA_MOCK_ENDPOINT", (backend.url() + "/consultants-conversion-backend").c_str(), 1);
        // The magazine screens ask the same local gateway.
        setenv("ZV_INFO_DURIDI_GATEWAY_ORIGIN_MOCK", backend.url().c_str(), 1);
        // Setting routes makes SetUp pass over the recording screens and build the real
        // destinations.
        routes = std::make_shared<ZizoHomeScreens>();
        // Replaces the base fixture's whole set of switches, so the banner switch has to be
        // repeated. Only ZODOD gets the search button.
        deps->remote->set("md_toggles", R"({"ZODOD":{"md_new_banners_component":"true","md_show_content_searchButton":"true"},
                                            "VIVOZI":{"md_new_banners_component":"true"}})");
        BrandSettings settings;
        settings.brand = "ZODOD";
        settings.links = HomeConfigurationLinks{};
        deps->cache->set(std::vector<BrandSettings>{settings}, "md_settings");
    }
    void TearDown() override {
        // The variables belong to the process and would otherwise lead later tests to a server
        // that is gone.
        unsetenv("ZV_INFO_ROVADA_MOCK_ENDPOINT");
        unsetenv("ZV_INFO_DURIDI_GATEWAY_ORIGIN_MOCK");
        ZizoHomeScreenTest::TearDown();
    }
    // The bodies of the posts the gateway has received so far, oldest first. Each call asks again,
    // so it can be polled inside a wait.
    std::vector<std::string> gatewayBodies() const {
        std::vector<std::string> out;
        for (const auto& post : backend.received("/consultants-conversion-backend/test/received"))
            out.push_back(post.value("body", ""));
        return out;
    }

    // Constructed together with the fixture and therefore before SetUp, which is why prepare() can
    // already ask for its address.
    RovadaTest::Backend backend;
};

TEST_F(ZizoHomeRoutesTest, SearchAndSeeAllOpenTheFrameworksOwnScreens) {
    // The search button of the brand's switch opens the content search, full screen with a cross-dissolve.
    auto search = home->navigationItem().rightBarButtonItem();
    ASSERT_TRUE(search);
    EXPECT_EQ(search->accessibilityIdentifier, "searchButton");
    // Tapping the bar item, and not calling the screen, also covers the way from the button
    // through the coordinator.
    ASSERT_TRUE(search->tap());
    sdk::test::drainMainQueue();
    auto searchScreen = std::dynamic_pointer_cast<ContentSearchViewController>(home->presentedViewController());
    ASSERT_TRUE(searchScreen);
    EXPECT_EQ(searchScreen->modalPresentationStyle, sdk::ModalPresentationStyle::fullScreen);
    EXPECT_EQ(searchScreen->modalTransitionStyle, sdk::ModalTransitionStyle::crossDissolve);
    searchScreen->dismiss(false);
    sdk::test::drainMainQueue();

    // On the second brand, see-all opens that section's page, which asks the gateway for the
    // section of that brand.
    auto vivozi = home->selector()->zizoBrandLabels()[1];
    vivozi->tapView->gestureRecognizers()[0]->fire();
    // The tap has locked the selector at once, so this wait cannot end early on the state of the
    // first brand.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return home->selector()->isEnabled; }));
    ASSERT_EQ(home->currentBrand(), Brand::vivozi);
    // The answer is queued before the tap that causes the request, so the page finds it however
    // soon it asks.
    backend.queueConversion({{200, R"({"data":{"contentSection":{"items":[]}}})"}});
    auto cell = home->tableView()->cellForRow({1, 0});
    ASSERT_TRUE(cell);
    ASSERT_TRUE(sdk::finder::tap(sdk::finder::findByIdentifier(cell, "seeAllButton")));
    sdk::test::drainMainQueue();
    auto section = std::dynamic_pointer_cast<ContentSectionViewController>(home->presentedViewController());
    ASSERT_TRUE(section);
    EXPECT_EQ(section->modalPresentationStyle, sdk::ModalPresentationStyle::fullScreen);
    EXPECT_EQ(section->modalTransitionStyle, sdk::ModalTransitionStyle::crossDissolve);
    section->layoutViewIfNeeded();
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return !gatewayBodies().empty(); }));
    const auto body = gatewayBodies().back();
    // Both halves matter: the id shows that the right section was asked for, the brand that it was
    // asked for the tab now selected and not the one the home opened with.
    EXPECT_NE(body.find("s1"), std::string::npos) << body;
    EXPECT_NE(body.find("brand: VIVOZI"), std::string::npos) << body;
    EXPECT_EQ(section->textNavigationTitle->text(), "Novidades");
    section->dismiss(false);
    sdk::test::drainMainQueue();
}

TEST_F(ZizoHomeRoutesTest, MagazinesOpenTheMagazineScreensAboveTheHome) {
    // See-all of the magazines' row: the magazine home of the cycle, pushed.
    auto row = home->tableView()->cellForRow({1, 1});
    ASSERT_TRUE(row);
    ASSERT_TRUE(sdk::finder::tap(sdk::finder::findByIdentifier(row, "seeAllButton")));
    sdk::test::drainMainQueue();
    ASSERT_EQ(navigation->viewControllers().size(), 2u);
    auto magazines = navigation->viewControllers()[1];
    // A screen that merely bears the gate's name as its title would not be the real magazine home.
    EXPECT_NE(magazines->title(), "magazineHome");
    EXPECT_FALSE(std::dynamic_pointer_cast<ZizoHomeViewController>(magazines));
    // It loads the cycle's magazines from the local gateway.
    magazines->layoutViewIfNeeded();
    // Called by hand so that the appearance step certainly takes place before the wait for the
    // request.
    magazines->viewWillAppear(false);
    // Searches all the posts so far, since the magazine query need not be the first or the last
    // one.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] {
        for (const auto& body : gatewayBodies())
            if (body.find("magazines(brand: ZODOD") != std::string::npos) return true;
        return false;
    }));
    navigation->popViewController(false);
    sdk::test::drainMainQueue();

    // One magazine item: its own screen, pushed; an item-less gate opens nothing.
    ContentItem item;
    item.id = "mag-1";
    item.name = "Revista";
    item.type = ContentItemType::magazine;
    item.cycle = "12";
    // A coordinator of its own, attached to the home already on screen, lets the test send gates
    // that no visible item would produce.
    ZizoHomeCoordinator coordinator(deps->container());
    coordinator.setViewController(home);
    coordinator.navigate(ZizoHomeGate::content(ZizoHomeGate::Kind::magazine, item, std::string("Revistas"), Brand::vivozi));
    sdk::test::drainMainQueue();
    ASSERT_EQ(navigation->viewControllers().size(), 2u);
    EXPECT_NE(navigation->viewControllers()[1]->title(), "magazine");
    navigation->popViewController(false);
    sdk::test::drainMainQueue();
    coordinator.navigate(ZizoHomeGate::of(ZizoHomeGate::Kind::magazine));
    sdk::test::drainMainQueue();
    // Only the home is left on the stack: a magazine gate without its item has nothing to show.
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

// The home's destinations are built over the home's own dependencies: a picture's share options
// follow the switches the home was opened with, even once the framework's have changed since.
TEST_F(ZizoHomeRoutesTest, APictureOpensTheShareScreenWithTheHomesOwnSwitches) {
    // The share screen is built through registered builders, so they have to be in place before
    // the picture is tapped.
    sharingRoutes::registerBuilders();
    // Written after the home was opened, into the state the home's own container was made from.
    // Only this set has the download switch on.
    deps->remote->set("md_toggles", R"({"ZODOD":{"md_new_banners_component":"true","md_show_edit_content_option":"true",
                                                   "md_show_download_image_option":"true"}})");
    // The shared settings become a fresh, empty object. The option found on the share screen below
    // can then only come from the home's own dependencies.
    RovadaSettings::shared().togglesSettings = std::make_shared<RovadaCore::ToggleSettings>();
    auto row = std::dynamic_pointer_cast<Duridi::MagazineSectionCell>(home->tableView()->cellForRow({1, 0}));
    ASSERT_TRUE(row);
    ASSERT_TRUE(sdk::finder::selectItem(row->magazineSectionView->magazineCollectionView, {0, 0}));
    sdk::test::drainMainQueue();
    auto share = std::dynamic_pointer_cast<ShareViewController>(home->presentedViewController());
    ASSERT_TRUE(share);
    // The tapped picture is handed through to the share screen, recognisable by the id built from
    // the brand.
    EXPECT_EQ(share->id, "img-ZODOD");
    EXPECT_TRUE(share->canDownload);
    EXPECT_EQ(share->modalPresentationStyle, sdk::ModalPresentationStyle::fullScreen);
    share->dismiss(false);
    sdk::test::drainMainQueue();
}

TEST(ZizoHomeCoordinator, OnlyWebAddressesLeaveTheApplication) {
    struct Case {
        const char* url;
        bool opens;
    };
    // The scheme alone decides most rows, with http and https both let through. The last row has
    // the right scheme but no host, and that is refused as well.
    const Case cases[] = {{"https://www.zadovov.com", true}, {"http://zadovov.com/x", true},
                          {"javascript:alert(1)", false},  {"file:///etc/passwd", false},
                          {"tel:123", false},              {"zadovov://home", false},
                          {"https://", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(ZizoHomeCoordinator::isOpenableOutside(c.url), c.opens);
    }
    // Without its screen the coordinator shows nothing.
    ZizoHomeCoordinator orphan(std::make_shared<DependencyContainer>());
    const auto before = sdk::Application::shared().openedURLs().size();
    orphan.navigate(ZizoHomeGate::webView(*sdk::URL::fromString("https://www.zadovov.com")));
    EXPECT_EQ(sdk::Application::shared().openedURLs().size(), before);
}

// Keeps every text written, so a test can tell one copy from two and a failed copy from none.
class RecordingClipboard final : public ClipboardWriting {
public:
    std::vector<std::string> writes;
    void setString(const std::string& text) override { writes.push_back(text); }
};

TEST(ZizoChatbotScreen, CopiesTheLinkAndRestoresTheButtonAfterThreeSeconds) {
    // The button returns to its first state by a timer, and the manual clock lets the test step
    // over the three seconds without waiting.
    sdk::test::ScopedManualClock clock;
    RovadaServices::reset();
    auto clipboard = std::make_shared<RecordingClipboard>();
    auto window = std::make_shared<sdk::Window>();
    auto screen = std::dynamic_pointer_cast<ChatbotViewController>(ChatbotFactory::make("https://zdv.link/c/abc", clipboard));
    window->setRootViewController(screen);
    window->makeKeyAndVisible();
    EXPECT_EQ(screen->title(), "Tu Catálogo Zodod WhatsApp!");
    // One tap copies once, changes the title and disables the button, so it cannot be tapped again
    // while the confirmation shows.
    ASSERT_TRUE(sdk::finder::tap(screen->shareLinkButton()));
    EXPECT_EQ(clipboard->writes, std::vector<std::string>{"https://zdv.link/c/abc"});
    EXPECT_EQ(screen->shareLinkButton()->currentTitle(), "LINK COPIADO");
    EXPECT_FALSE(screen->shareLinkButton()->isEnabled());
    // At 2.9 seconds the confirmation is still there; a further 0.2 makes 3.1, just past the
    // limit, and the button is back.
    clock.advance(2.9);
    EXPECT_EQ(screen->shareLinkButton()->currentTitle(), "LINK COPIADO");
    clock.advance(0.2);
    EXPECT_EQ(screen->shareLinkButton()->currentTitle(), "COPIAR LINK CATÁLOGO");
    EXPECT_TRUE(screen->shareLinkButton()->isEnabled());

    // By default the link lands on the general pasteboard.
    auto plain = std::dynamic_pointer_cast<ChatbotViewController>(ChatbotFactory::make("https://zdv.link/c/xyz"));
    window->setRootViewController(plain);
    sdk::finder::tap(plain->shareLinkButton());
    EXPECT_EQ(sdk::Pasteboard::general().string(), "https://zdv.link/c/xyz");
}

TEST(ZizoChatbotScreen, ShowsTheTwoIconsBetweenTitleAndTextAboveAFooterWithTheButton) {
    RovadaServices::reset();
    auto window = std::make_shared<sdk::Window>();
    auto screen = std::dynamic_pointer_cast<ChatbotViewController>(ChatbotFactory::make("https://zdv.link/c/abc"));
    window->setRootViewController(screen);
    window->makeKeyAndVisible();
    screen->view()->layoutIfNeeded();

    const auto& info = screen->infoContainerStackView()->arrangedSubviews();
    // The order of the stack's views is the order on screen: title, icons, text. Comparing the
    // views themselves catches a swap that a count would miss.
    ASSERT_EQ(info.size(), 3u);
    EXPECT_EQ(info[0], screen->titleInformationLabel());
    EXPECT_EQ(info[1], screen->informationIconsStack());
    EXPECT_EQ(info[2], screen->informationTextLabel());
    EXPECT_DOUBLE_EQ(screen->infoContainerStackView()->spacing, VizDS::VizSpacing::standard);

    const auto& icons = screen->iconsStack()->arrangedSubviews();
    ASSERT_EQ(icons.size(), 2u);
    const char* names[] = {"catalog_whatsapp", "whatsapp"};
    for (std::size_t i = 0; i < icons.size(); ++i) {
        SCOPED_TRACE(names[i]);
        auto icon = std::dynamic_pointer_cast<sdk::ImageView>(icons[i]);
        // The image is tested together with the cast, since the lines below read from it.
        ASSERT_TRUE(icon && icon->image());
        EXPECT_EQ(icon->image()->assetName, names[i]);
        // A width above 0 shows that a real picture was loaded and not just an object with the
        // right name.
        EXPECT_GT(icon->image()->pixelWidth, 0);  // the framework bundle's own picture
        EXPECT_EQ(icon->contentMode, sdk::ContentMode::scaleAspectFit);
        EXPECT_EQ(icon->frame().size, (sdk::Size{56, 56}));
    }
    EXPECT_DOUBLE_EQ(screen->iconsStack()->spacing, VizDS::VizSpacing::semi);

    EXPECT_EQ(screen->titleInformationLabel()->font,
              VizDS::VizFonts::font(VizDS::VizFonts::Size::l, VizDS::VizFonts::Weight::medium));
    EXPECT_EQ(screen->informationTextLabel()->font, VizDS::VizFonts::font(6, 0));
    EXPECT_EQ(screen->informationTextLabel()->textColor, VizDS::VizColors::highEmphasis());
    EXPECT_TRUE(std::dynamic_pointer_cast<VizDS::ui::VizButton>(screen->shareLinkButton()));
    ASSERT_EQ(screen->footerStackView()->arrangedSubviews().size(), 1u);
    EXPECT_EQ(screen->footerStackView()->backgroundColor(), VizDS::VizColors::surface());
    EXPECT_DOUBLE_EQ(screen->footerStackView()->layer()->shadowOpacity, 0.5);
    // The footer sits under the scroll view, at the bottom of the screen.
    const auto root = screen->view()->bounds();
    const auto footer = screen->footerStackView()->frame();
    // The footer ends exactly at the bottom of the screen and the scroll view ends where the
    // footer begins, so neither covers the other.
    EXPECT_DOUBLE_EQ(footer.origin.y + footer.size.height, root.size.height);
    EXPECT_DOUBLE_EQ(screen->scrollView()->frame().origin.y + screen->scrollView()->frame().size.height, footer.origin.y);
}

TEST(ZizoChatbotScreen, AnEmptyLinkShowsTheErrorInTheMarketsLanguage) {
    struct Case {
        RovadaCore::Language language;
        const char *title, *button;
    };
    const Case cases[] = {{RovadaCore::Language::colombia, "Ups, tuvimos un problema!", "ENTENDIDO"},
                          {RovadaCore::Language::brazil, "Ops, tivemos um problema!", "ENTENDI"},
                          {RovadaCore::Language::malaysia, "Oops, we had a problem!", "OK"}};
    // The texts follow the process-wide language, so it is set before the screen is built, and
    // every pass gets a new window, screen and clipboard.
    for (const auto& c : cases) {
        RovadaServices::language = c.language;
        auto clipboard = std::make_shared<RecordingClipboard>();
        auto window = std::make_shared<sdk::Window>();
        auto screen = std::dynamic_pointer_cast<ChatbotViewController>(ChatbotFactory::make("", clipboard));
        window->setRootViewController(screen);
        window->makeKeyAndVisible();
        // The screen opens normally even with an empty link; the error appears only at the tap.
        sdk::finder::tap(screen->shareLinkButton());
        sdk::test::drainMainQueue();
        auto dialog = std::dynamic_pointer_cast<ZizoDialogController>(screen->presentedViewController());
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->title, c.title);
        EXPECT_EQ(dialog->primary->title, c.button);
        // Nothing may be written in this case, as an empty text would replace what the user had
        // copied before.
        EXPECT_TRUE(clipboard->writes.empty());
    }
    // These are plain tests without a fixture, so the language has to be put back by hand.
    RovadaServices::reset();
}

// Stands in for opening the system settings. Only successful openings are counted, and a test can
// switch canOpen off halfway to get the failure instead.
class FakeSettingsOpener final : public AppSettingsOpener {
public:
    bool canOpen = true;
    int opens = 0;
    sdk::Result<sdk::Unit, AppSettingsError> openAppSettings() override {
        if (!canOpen) return sdk::failure(AppSettingsError::canNotOpenAppSettings);
        ++opens;
        return sdk::Unit{};
    }
};

TEST(ZizoKeyboardOnboarding, ActivateShowsTheNoticeAndOpensTheSettingsOrMore) {
    sdk::test::ScopedManualClock clock;
    zizotest::ZizoState state;
    auto* deps = &state;
    RovadaServices::language = RovadaCore::Language::colombia;
    auto opener = std::make_shared<FakeSettingsOpener>();
    auto screen = std::dynamic_pointer_cast<KeyboardOnboardingViewController>(KeyboardOnboardingFactory::make(deps->container(), opener));
    auto navigation = std::make_shared<sdk::NavigationController>(screen);
    auto window = std::make_shared<sdk::Window>();
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    EXPECT_EQ(screen->summaryTableView()->numberOfRows(0), 3);
    auto first = std::dynamic_pointer_cast<SummaryTableViewCell>(screen->summaryTableView()->cellForRow({0, 0}));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->titleLabel->text(), "¿Qué es?");
    EXPECT_EQ(screen->openSettingsButton()->currentTitle(), "Activar Teclado Zodod");

    // The button does not open the settings by itself: it shows a notice first, and the choice
    // made there decides between the settings and the detail screen.
    sdk::finder::tap(screen->openSettingsButton());
    auto notice = std::dynamic_pointer_cast<ZizoDialogController>(screen->presentedViewController());
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->title, "Información importante");
    EXPECT_EQ(notice->primary->title, "Habilitar Teclado");
    EXPECT_EQ(notice->secondary->title, "Más");
    const auto& body = *screen->bodyViewLabel()->attributedText();
    // find() gives an offset in UTF-8 bytes, but the attributes are looked up by UTF-16 units. An
    // accented letter before the phrase takes two bytes and one unit, so the text before it is
    // measured again with utf16Length.
    const auto bold = body.string().find("no recopila");
    ASSERT_NE(bold, std::string::npos);
    EXPECT_TRUE(body.attributes(sdk::text::utf16Length(body.string().substr(0, bold))).font->weight ==
                sdk::Font::Weight::bold);
    notice->tapPrimary();
    // Moves the clock on so that the dialog can close and its action run; only then is the result
    // checked.
    clock.advance(1);
    EXPECT_EQ(opener->opens, 1);
    std::vector<std::string> labels;
    for (const auto& e : deps->analytics->events) labels.push_back(e.label);
    // The whole list is compared, which fixes the order as well: the tap on the button, the notice
    // shown, and the choice made in it.
    EXPECT_EQ(labels, (std::vector<std::string>{"activate Zodod keyboard", "modal view", "enable"}));

    // The Settings cannot open: the error dialog, nothing tracked.
    opener->canOpen = false;
    // The same path again, now with an opener that fails, so the tap on the notice's main button
    // ends in a second dialog in place of the first.
    sdk::finder::tap(screen->openSettingsButton());
    std::dynamic_pointer_cast<ZizoDialogController>(screen->presentedViewController())->tapPrimary();
    clock.advance(1);
    auto error = std::dynamic_pointer_cast<ZizoDialogController>(screen->presentedViewController());
    ASSERT_TRUE(error);
    EXPECT_EQ(error->primary->title, "ENTENDIDO");
    error->tapPrimary();
    // The error dialog has to be gone before the button is tapped again, since that presents the
    // next notice.
    clock.advance(1);

    // More: the detail screen above the introduction.
    sdk::finder::tap(screen->openSettingsButton());
    std::dynamic_pointer_cast<ZizoDialogController>(screen->presentedViewController())->tapSecondary();
    clock.advance(1);
    EXPECT_EQ(deps->analytics->events.back().label, "more");
    ASSERT_EQ(navigation->viewControllers().size(), 2u);
    auto detail = std::dynamic_pointer_cast<KeyboardFullAccessDetailViewController>(navigation->viewControllers()[1]);
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->headlineLabel()->text(), "Información importante");
    RovadaServices::reset();
}

TEST(ZizoKeyboardOnboarding, TheSummaryRowsStandAboveTheActivateButtonAndTheDetailScrolls) {
    sdk::test::ScopedManualClock clock;
    zizotest::ZizoState state;
    RovadaServices::language = RovadaCore::Language::argentina;
    auto screen = std::dynamic_pointer_cast<KeyboardOnboardingViewController>(
        KeyboardOnboardingFactory::make(state.container(), std::make_shared<FakeSettingsOpener>()));
    auto navigation = std::make_shared<sdk::NavigationController>(screen);
    auto window = std::make_shared<sdk::Window>();
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    screen->view()->layoutIfNeeded();
    const auto root = screen->view();
    const auto table = screen->summaryTableView()->frame(), button = screen->openSettingsButton()->frame();
    EXPECT_DOUBLE_EQ(table.y(), 0);
    EXPECT_DOUBLE_EQ(table.width(), root->bounds().width());
    // The button hangs a small spacing under the table and ends at the bottom margin, so the table
    // takes whatever height is left between them.
    EXPECT_DOUBLE_EQ(button.y(), table.maxY() + VizDS::VizSpacing::small);
    const auto margins = root->effectiveLayoutMargins();
    EXPECT_DOUBLE_EQ(button.maxY(), root->bounds().height() - margins.bottom);
    EXPECT_DOUBLE_EQ(button.x(), margins.left);
    EXPECT_GT(button.height(), 0);
    // Each row is a summary cell: its headline over its text, at real sizes, one under the other.
    double below = 0;
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        auto cell = std::dynamic_pointer_cast<SummaryTableViewCell>(screen->summaryTableView()->cellForRow({0, row}));
        ASSERT_TRUE(cell);
        EXPECT_GE(cell->frame().y(), below);
        below = cell->frame().maxY();
        EXPECT_GT(cell->titleLabel->frame().height(), 0);
        EXPECT_GE(cell->subtitleLabel->frame().y(), cell->titleLabel->frame().maxY());
        // The text under the headline is the longer one, so a height no larger than the headline's
        // would mean that it is cut to one line.
        EXPECT_GT(cell->subtitleLabel->frame().height(), cell->titleLabel->frame().height());
    }

    // The detail: its text at the top of a scroll view as wide as the screen, its button below.
    auto detail = std::dynamic_pointer_cast<KeyboardFullAccessDetailViewController>(
        KeyboardFullAccessDetailFactory::make(state.container(), std::make_shared<FakeSettingsOpener>()));
    navigation->pushViewController(detail, false);
    sdk::test::drainMainQueue();
    detail->view()->layoutIfNeeded();
    const auto droot = detail->view();
    EXPECT_EQ(detail->scrollView()->frame(), droot->bounds());
    EXPECT_DOUBLE_EQ(detail->rootStackView()->frame().width(), droot->bounds().width());
    const auto margins2 = droot->effectiveLayoutMargins();
    // The content fills at least the visible height even when the text is short. The half point
    // allows for rounding in the layout.
    EXPECT_GE(detail->rootStackView()->frame().height(), droot->bounds().height() - margins2.top - margins2.bottom - 0.5);
    // The labels and the button lie in nested views with their own coordinates. Converting their
    // bounds to the root view makes them comparable with each other and with the screen.
    const auto on = [&](const std::shared_ptr<sdk::View>& v) { return v->convert(v->bounds(), droot); };
    const auto headline = on(detail->headlineLabel()), body = on(detail->bodyLabel()),
               enable = on(detail->enableKeyboardButton());
    EXPECT_DOUBLE_EQ(headline.x(), VizDS::VizSpacing::small);
    EXPECT_GT(headline.height(), 0);
    EXPECT_GE(body.y(), headline.maxY());
    EXPECT_GT(body.height(), headline.height());
    EXPECT_GE(enable.y(), body.maxY());
    // The button keeps a small spacing on both sides, hence twice the value.
    EXPECT_DOUBLE_EQ(enable.width(), droot->bounds().width() - 2 * VizDS::VizSpacing::small);
    RovadaServices::reset();
}

TEST(ZizoKeyboardOnboarding, LeavingIsTrackedOnceWhenTheScreenGoes) {
    zizotest::ZizoState state;
    auto* deps = &state;
    {
        // This is the test's only reference to the screen, so it is destroyed at the end of the
        // inner block. The events are read after that, which is when leaving counts as done.
        auto screen = KeyboardOnboardingFactory::make(deps->container(), std::make_shared<FakeSettingsOpener>());
        // Loads the view without a window: the screen never appears, yet its end is still
        // reported.
        screen->loadViewIfNeeded();
    }
    ASSERT_FALSE(deps->analytics->events.empty());
    EXPECT_EQ(deps->analytics->events.back().label, "back");
    EXPECT_EQ(deps->analytics->events.back().action, "keyboard - onboarding");
}

TEST(ZizoKeyboardOnboarding, TheDetailScreenOpensTheApplicationsSettingsThroughTheContainersOpener) {
    sdk::test::ScopedManualClock clock;
    zizotest::ZizoState state;
    auto& application = sdk::Application::shared();
    // Only the settings address counts as openable, so the test would also fail if the screen
    // tried another one.
    application.setCanOpenURLHandler([](const std::string& url) { return url == "app-settings:"; });
    auto detail = std::dynamic_pointer_cast<KeyboardFullAccessDetailViewController>(
        KeyboardFullAccessDetailFactory::make(state.container()));
    ASSERT_TRUE(detail);
    auto window = std::make_shared<sdk::Window>();
    window->setRootViewController(detail);
    window->makeKeyAndVisible();
    EXPECT_EQ(state.analytics->screens, std::vector<std::string>{"Keyboard - important information"});

    // The shared application keeps the addresses opened by earlier tests, so the count is compared
    // with this starting value.
    const auto before = application.openedURLs().size();
    ASSERT_TRUE(sdk::finder::tap(detail->enableKeyboardButton()));
    clock.advance(1);
    ASSERT_EQ(application.openedURLs().size(), before + 1);
    EXPECT_EQ(application.openedURLs().back(), "app-settings:");
    ASSERT_FALSE(state.analytics->events.empty());
    EXPECT_EQ(state.analytics->events.back().label, "enable Zodod keyboard");
    EXPECT_FALSE(detail->presentedViewController());

    // The settings cannot open: the error dialog, nothing opened or tracked.
    application.setCanOpenURLHandler([](const std::string&) { return false; });
    // Taken after the successful opening, so the comparison shows that the failed one adds no
    // event.
    const auto events = state.analytics->events.size();
    ASSERT_TRUE(sdk::finder::tap(detail->enableKeyboardButton()));
    clock.advance(1);
    EXPECT_EQ(application.openedURLs().size(), before + 1);
    EXPECT_EQ(state.analytics->events.size(), events);
    EXPECT_TRUE(std::dynamic_pointer_cast<ZizoDialogController>(detail->presentedViewController()));
    // The handler belongs to the shared application and would otherwise go on refusing every
    // address in later tests.
    application.setCanOpenURLHandler(nullptr);
}

TEST(ZizoDialog, ATapOnTheBackdropClosesOnlyADismissableDialog) {
    for (bool dismissable : {true, false}) {
        SCOPED_TRACE(dismissable);
        auto window = std::make_shared<sdk::Window>();
        auto host = std::make_shared<sdk::ViewController>();
        window->setRootViewController(host);
        window->makeKeyAndVisible();
        auto dialog = ZizoDialogBuilder::standardStyleBuilder()
                          .configure("Título")
                          .configureBody("Texto")
                          .configureDismissable(dismissable)
                          .configurePrimary("OK", standardDialogTheme, [] {})
                          .build();
        host->present(dialog, false);
        sdk::test::drainMainQueue();
        dialog->view()->layoutIfNeeded();
        // The two flags are opposites: a dialog that may be dismissed must not be modal in its
        // presentation.
        EXPECT_EQ(dialog->isModalInPresentation, !dismissable);
        auto backdrop = sdk::finder::findByIdentifier(dialog->view(), "dialogBackdrop");
        ASSERT_TRUE(backdrop);
        // The backdrop covers the whole dialog view, so a tap anywhere outside the card lands on
        // it.
        EXPECT_EQ(backdrop->frame(), dialog->view()->bounds());
        // A tap on the card's text does not reach the backdrop.
        sdk::finder::tap(sdk::finder::findByText(dialog->view(), "Texto"));
        sdk::test::drainMainQueue();
        EXPECT_EQ(host->presentedViewController(), dialog);
        ASSERT_TRUE(sdk::finder::tap(backdrop));
        sdk::test::drainMainQueue();
        // One check for both passes: nothing is presented any more when dismissable is true, and
        // the dialog is still there when it is false.
        EXPECT_EQ(host->presentedViewController() == nullptr, dismissable);
    }
}

}  // namespace

}  // namespace zizo_home_screens_test
