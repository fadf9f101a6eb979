// HomeScreenTest.cpp — the classic content home driven like a user: it loads from the local
// content gateway over the real HTTP adapter, shows its banners, cycle row and section strips,
// greets once, opens the see-all page and the share screen of a tapped item, shows the error
// view with its retry, stays put when pulled, and is what the entry point builds.
#include <Rovada/ContentSearchScreen.h>
#include <Rovada/HomeScreen.h>

#include <gtest/gtest.h>

#include <cstdlib>

#include <sdk/ui/Application.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Screen.h>
#include <sdk/ui/Window.h>

#include <Rovada/ContentItemNavigation.h>
#include <Rovada/RovadaInterface.h>

#include "ConversionGatewayTest.h"
#include "Share/DesignSystem.h"

namespace home_screen_test {

using namespace Rovada;

namespace {

constexpr const char* kHome = R"({"data":{"shareableLink":{"link":"https://rede/123"},"myDisclosureTexts":[],
  "content":[
    {"id":"s1","name":"Posts","headerTitle":"Novidades","linkMoreTitle":"","sectionDuridi":false,
     "items":[{"id":"i1","name":"Batom","type":"image","imageMini":"https://cdn/i1.png","imageFull":"https://cdn/i1-full.png",
               "badge":{"text":"Novo"}},
              {"id":"i2","name":"Site","type":"external_link","fileUrl":"https://www.zadovov.com/x"}]},
    {"id":"s2","name":"Revistas","headerTitle":"","linkMoreTitle":"","sectionDuridi":true,"items":[]}]}})";
// A successful answer with no sections, which must not be taken for a failure: the error view
// stays hidden.
constexpr const char* kEmptyHome = R"({"data":{"shareableLink":{"link":"x"},"myDisclosureTexts":[],"content":[]}})";

// Settings that answer inside the call itself with an empty optional, so a load neither waits for
// a settings request nor receives links from one. Banner links then have to come from the cache
// that storeBannerSettings fills.
class InstantSettings final : public SettingsInteractorProtocol {
public:
    void fetchSettings(std::int64_t, bool, Completion completion) override {
        completion(std::optional<std::vector<BrandSettings>>());
    }
    std::optional<std::vector<BrandTheme>> getThemes() const override { return std::nullopt; }
};

// Runs the screen against the gateway's backend with static hooks pointed at this object. A test
// queues the gateway's answer and sets flags, cycle dates and environment variables before open(),
// because the first load starts inside it. After that, the test reads what the hooks recorded.
class ContentHomeScreenTest : public RovadaTest::ConversionGatewayTest {
protected:
    void SetUp() override {
        RovadaTest::ConversionGatewayTest::SetUp();
        RovadaSettings::shared().environment = RovadaEnvironment::mock;
        RovadaServices::setUserID("123");
        RovadaServices::cycle = 202412;
        RovadaServices::analyticsTracker = host;
        // Records the address and sets no picture, so tests can check which pictures were asked
        // for and in which order.
        HomeViewController::imageDownloader = [this](const std::shared_ptr<sdk::ImageView>&, const sdk::URL& url) {
            downloads.push_back(url.absoluteString());
        };
        // Stands in for the share screen: the request is kept for the test and a plain controller
        // is presented in its place.
        ContentItemCoordinator::setShareScreenFactory([this](const ImageShareRequest& request) {
            shares.push_back(request);
            return std::make_shared<sdk::ViewController>();
        });
    }
    void TearDown() override {
        // The window goes first, while home and navigation are still held by their members. The
        // static hooks are cleared next because their closures capture this fixture and would
        // otherwise point at a destroyed object.
        window.reset();
        HomeViewController::imageDownloader = nullptr;
        ContentItemCoordinator::setShareScreenFactory(nullptr);
        // Clearing this here rather than in the test that sets it also covers a test body that
        // ends early on a failed ASSERT.
        HomeCoordinator::setContentSectionFactory(nullptr);
        RovadaTest::ConversionGatewayTest::TearDown();
    }
    // The home in a navigation stack in a window; its view loads and the first load runs.
    void open(std::map<std::string, std::string> remote = {}) {
        // The toggles are replaced as a whole before the screen is built, so calling open() with
        // no argument also drops the toggles of an earlier open() in the same test.
        RovadaSettings::shared().togglesSettings = RovadaTest::toggles(std::move(remote));
        home = std::dynamic_pointer_cast<HomeViewController>(
            HomeFactory::make(123, nullptr, std::make_shared<InstantSettings>()));
        ASSERT_TRUE(home);
        navigation = std::make_shared<sdk::NavigationController>(home);
        window = std::make_shared<sdk::Window>();
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        waitForLoad();
    }
    // A failed ASSERT in a helper like this one returns from the helper only; the calling test
    // goes on with its next statement.
    void waitForLoad() {
        // Either outcome ends the wait: a stopped spinner or a visible error view. It relies on
        // the spinner already running when it is called, since an idle one satisfies the condition
        // at once. The drain afterwards runs whatever the end of the load put on the main queue.
        ASSERT_TRUE(sdk::test::runMainQueueUntil([&] {
            return !home->activityIndicatorView()->isAnimating() || !home->errorView()->isHidden();
        }));
        sdk::test::drainMainQueue();
    }
    // Marks the welcome dialog as already seen. Call it before open(); otherwise the dialog takes
    // the presentedViewController slot and adds "welcome screen:start" to the events that tests
    // compare exactly.
    static void greeted() { DependencyContainer().keyPathStorage()->set(true, StorageKey::Home::hasSeenModuleGreetings()); }
    // Joins action and label, so a tap on item i1 reads "click:i1". The list covers everything
    // since the fixture was made, including earlier screens in the same test.
    std::vector<std::string> events() const {
        std::vector<std::string> list;
        for (const auto& event : host->events) list.push_back(event.action() + ":" + event.label());
        return list;
    }
    // Writes one brand entry with two banner links to the cache over the standard user defaults.
    // It has to run before open(), whose load turns the links into the rows of section 0.
    static void storeBannerSettings() {
        std::vector<BrandSettings> stored(1);
        stored[0].brand = "ZODOD";
        stored[0].links = HomeConfigurationLinks{};
        stored[0].links->keyboardBanner = "https://img/keyboard.png";
        stored[0].links->mspImage = "https://img/msp.png";
        RovadaCore::CacheStorage cache(RovadaCore::standardUserDefaults());
        brandSettings::store(cache, stored);
    }
    // Lays the view out before asking for the cell. The result is null when there is no cell or it
    // is of another kind, such as a banner or the cycle row, so callers assert it before use.
    std::shared_ptr<Duridi::MagazineSectionCell> sectionRow(int section, int row) {
        home->view()->layoutIfNeeded();
        return std::dynamic_pointer_cast<Duridi::MagazineSectionCell>(home->tableView()->cellForRow({section, row}));
    }

    // Shared with the static analytics tracker, so events logged by the screen can be read here.
    std::shared_ptr<RovadaTest::RecordingHostTracker> host = std::make_shared<RovadaTest::RecordingHostTracker>();
    std::vector<std::string> downloads;
    std::vector<ImageShareRequest> shares;
    // A strong reference besides those of the navigation stack and window. The screen can only go
    // away once all three members are released.
    std::shared_ptr<HomeViewController> home;
    std::shared_ptr<sdk::NavigationController> navigation;
    std::shared_ptr<sdk::Window> window;
};

TEST_F(ContentHomeScreenTest, ALoadShowsTheBannersTheCycleRowAndTheSectionsAndGreetsOnce) {
    storeBannerSettings();
    // With cycle dates set, the table gains a section of its own at index 1 and the content moves
    // from index 1 to 2. These two dates are 2,000,000 seconds apart, about 23 days.
    RovadaServices::cycleStartDate = sdk::Date::fromTimeIntervalSince1970(1766000000);
    RovadaServices::cycleEndDate = sdk::Date::fromTimeIntervalSince1970(1768000000);
    backend.queueConversion({{200, kHome}});
    // The load itself sends the user action, so the receiver's address must be in place before
    // open(). It is removed only after the action has arrived.
    setenv("ZV_INFO_ROVADA_RECEIVER_ORIGIN_MOCK", backend.url().c_str(), 1);
    // The value of md_toggles is itself a JSON text, keyed by brand, whose flags are the strings
    // "true" and "false" rather than booleans.
    open({{"md_transactional_data", "true"},
          {"md_toggles", R"({"ZODOD":{"md_enable_keyboard":"true","md_create_your_posts":"true",
                                      "md_show_moldure":"true","md_show_content_searchButton":"true"}})"}});
    // The load's user action reaches the receiver.
    ASSERT_TRUE(sdk::test::runMainQueueUntil(
        [&] { return !backend.received("/data-transactional-receiver/test/received").empty(); }));
    const auto actions = backend.received("/data-transactional-receiver/test/received");
    ASSERT_EQ(actions.size(), 1u);
    const auto body = nlohmann::json::parse(actions[0]["body"].get<std::string>(), nullptr, false);
    EXPECT_EQ(body.value("action", ""), "MD_START_APP");
    unsetenv("ZV_INFO_ROVADA_RECEIVER_ORIGIN_MOCK");

    // Only the content request counts here, although the user action above also went to this
    // backend.
    EXPECT_EQ(requests(), 1u);
    EXPECT_EQ(home->navigationItem().title, "Minha Divulgação");
    auto table = home->tableView();
    // Section 0 holds the banners, section 1 the cycle row and section 2 one row per content
    // section.
    ASSERT_EQ(table->numberOfSections(), 3);
    EXPECT_EQ(table->numberOfRows(0), 2);
    EXPECT_EQ(table->numberOfRows(1), 1);
    EXPECT_EQ(table->numberOfRows(2), 2);
    home->view()->layoutIfNeeded();
    // Every reload of the table asks for the pictures of the rows it shows.
    ASSERT_GE(downloads.size(), 2u);
    // Earlier reloads may have left the same addresses in the list, so only the last two are
    // compared. That also fixes the order of the banners: keyboard first, then msp.
    EXPECT_EQ(std::vector<std::string>(downloads.end() - 2, downloads.end()),
              (std::vector<std::string>{"https://img/keyboard.png", "https://img/msp.png"}));
    EXPECT_TRUE(std::dynamic_pointer_cast<Duridi::MagazineCycleComponentTableViewCell>(table->cellForRow({1, 0})));
    auto content = sectionRow(2, 0);
    ASSERT_TRUE(std::dynamic_pointer_cast<ContentSectionTableViewCell>(content));
    EXPECT_EQ(content->section()->headerTitle, "Novidades");
    EXPECT_EQ(content->section()->linkMoreTitle, "Ver todos");
    ASSERT_EQ(content->section()->magazines.size(), 2u);
    // The strip shows the small picture, imageMini; the share request in the next test carries
    // imageFull.
    EXPECT_EQ(content->section()->magazines[0].coverUrl, "https://cdn/i1.png");
    EXPECT_EQ(content->section()->magazines[0].badge->text, "Novo");
    // The second item comes without a badge in the JSON, yet it still has a badge object, just one
    // with no text.
    EXPECT_FALSE(content->section()->magazines[1].badge->text);
    auto magazines = sectionRow(2, 1);
    ASSERT_TRUE(std::dynamic_pointer_cast<MagazineSectionTableViewCell>(magazines));
    EXPECT_EQ(magazines->section()->headerTitle, "Revistas");
    EXPECT_EQ(magazines->section()->linkMoreTitle, "Ver todas as revistas");
    const auto screen = sdk::describe(home->view());
    EXPECT_NE(screen.find("Novidades"), std::string::npos) << screen;
    EXPECT_NE(screen.find("Batom"), std::string::npos) << screen;
    EXPECT_NE(screen.find("storiesButton"), std::string::npos) << screen;
    // The stories button floats, round and light, in the lower trailing corner of the margins.
    const auto& stories = home->storiesButton();
    const auto root = home->view();
    EXPECT_EQ(stories->style(), VizDS::ui::VizIconButton::Style::standardLight);
    EXPECT_FALSE(stories->glyphBackground());
    EXPECT_EQ(stories->frame().size, (sdk::Size{VizDS::VizSizes::medium, VizDS::VizSizes::medium}));
    const auto margins = root->effectiveLayoutMargins();
    EXPECT_DOUBLE_EQ(stories->frame().maxX(), root->bounds().width() - margins.right);
    EXPECT_DOUBLE_EQ(stories->frame().maxY(), root->bounds().height() - margins.bottom - VizDS::VizSpacing::small);
    ASSERT_TRUE(home->navigationItem().rightBarButtonItem());
    EXPECT_EQ(home->navigationItem().rightBarButtonItem()->accessibilityIdentifier, "searchButton");

    // The welcome dialog: tapping its button sends the event and closes it.
    auto dialog = std::dynamic_pointer_cast<ds::VizDialogController>(home->presentedViewController());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->title(), "Boas vindas!");
    EXPECT_EQ(dialog->primaryButtonTitle(), "ENTENDI");
    EXPECT_TRUE(dialog->tapPrimary());
    sdk::test::drainMainQueue();
    EXPECT_FALSE(home->presentedViewController());
    EXPECT_EQ(events(), (std::vector<std::string>{"view:screen", "welcome screen:start"}));

    // The stories button, the search button and the keyboard banner.
    auto camera = std::make_shared<sdk::ViewController>();
    // The closure refers to a local variable and is stored statically, so it is taken out again
    // below, within the life of that variable. TearDown does not clear this factory.
    HomeCoordinator::setStoriesFactory([&] { return camera; });
    ASSERT_TRUE(sdk::finder::tap(sdk::finder::findByIdentifier(home->view(), "storiesButton")));
    sdk::test::drainMainQueue();
    EXPECT_EQ(home->presentedViewController(), camera);
    // Each presented screen is dismissed before the next tap, so that presentedViewController
    // shows the result of that tap.
    camera->dismiss(false);
    HomeCoordinator::setStoriesFactory(nullptr);
    ASSERT_TRUE(home->navigationItem().rightBarButtonItem()->tap());
    sdk::test::drainMainQueue();
    auto search = std::dynamic_pointer_cast<ContentSearchViewController>(home->presentedViewController());
    ASSERT_TRUE(search);
    search->dismiss(false);
    ASSERT_TRUE(sdk::finder::selectRow(home->tableView(), {0, 0}));
    sdk::test::drainMainQueue();
    EXPECT_EQ(navigation->viewControllers().size(), 2u);  // the keyboard introduction, pushed
    // The three taps, on stories, search and the banner, add two events between them, after the
    // two already logged.
    EXPECT_EQ(events(), (std::vector<std::string>{"view:screen", "welcome screen:start", "click:start",
                                                  "keyboard - onboarding:click"}));
    navigation->popViewController(false);
    sdk::test::drainMainQueue();

    // A second visit within no lifetime loads again and does not greet again.
    backend.queueConversion({{200, kHome}});
    // Builds a new screen, stack and window. The request count carries on from 1 to 2, and the
    // flag saved by the first visit suppresses the dialog.
    open();
    EXPECT_EQ(requests(), 2u);
    EXPECT_FALSE(home->presentedViewController());
}

TEST_F(ContentHomeScreenTest, SeeAllAndItemTapsOpenTheSeeAllPageAndTheShareScreen) {
    std::vector<std::pair<ContentSection, std::optional<RovadaCore::Brand>>> seeAll;
    HomeCoordinator::setContentSectionFactory([&](const ContentSection& section, std::optional<RovadaCore::Brand> brand) {
        seeAll.emplace_back(section, brand);
        return std::make_shared<sdk::ViewController>();
    });
    greeted();
    backend.queueConversion({{200, kHome}});
    open();
    ASSERT_EQ(home->tableView()->numberOfSections(), 2);  // no cycle configured

    // Without a cycle section the content sits at index 1, so s1 is row {1, 0} here and {2, 0} in
    // the test above.
    auto row = sectionRow(1, 0);
    ASSERT_TRUE(row);
    ASSERT_TRUE(sdk::finder::tap(row->magazineSectionView->seeAllLabel));
    sdk::test::drainMainQueue();
    ASSERT_EQ(seeAll.size(), 1u);
    // The see-all page is given the displayed header title, "Novidades", while the share request
    // below carries the section's name, "Posts".
    EXPECT_EQ(seeAll[0].first, (ContentSection{"s1", "Novidades"}));
    EXPECT_EQ(seeAll[0].second, RovadaCore::Brand::zodod);
    auto page = home->presentedViewController();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->modalPresentationStyle, sdk::ModalPresentationStyle::fullScreen);
    EXPECT_EQ(page->modalTransitionStyle, sdk::ModalTransitionStyle::crossDissolve);
    page->dismiss(false);
    sdk::test::drainMainQueue();

    ASSERT_TRUE(sdk::finder::selectItem(row->magazineSectionView->magazineCollectionView, {0, 0}));
    sdk::test::drainMainQueue();
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(shares[0].id, "i1");
    EXPECT_EQ(shares[0].itemPath, "https://cdn/i1-full.png");
    EXPECT_EQ(shares[0].sectionTitle, "Posts");  // an item tap prefers the section's name
    EXPECT_EQ(shares[0].infoBadge, "Novo");
    auto share = home->presentedViewController();
    ASSERT_TRUE(share);
    EXPECT_EQ(share->modalPresentationStyle, sdk::ModalPresentationStyle::fullScreen);
    share->dismiss(false);
    sdk::test::drainMainQueue();

    // The external link leaves the application.
    sdk::Application::shared().resetForTesting();
    ASSERT_TRUE(sdk::finder::selectItem(row->magazineSectionView->magazineCollectionView, {0, 1}));
    sdk::test::drainMainQueue();
    EXPECT_EQ(sdk::Application::shared().openedURLs(), std::vector<std::string>{"https://www.zadovov.com/x"});
    // The external link is logged like any other item, as "click:i2", even though it leaves the
    // application.
    EXPECT_EQ(events(), (std::vector<std::string>{"view:screen", "see all:Novidades", "click:i1", "click:i2"}));
}

TEST_F(ContentHomeScreenTest, AFailureShowsTheErrorViewAndTheRetryLoadsAgain) {
    greeted();
    backend.queueConversion({{500, "{}"}});
    open();
    ASSERT_FALSE(home->errorView()->isHidden());
    EXPECT_EQ(home->errorView()->titleLabel->text(), "Ops, tivemos um problema!");
    EXPECT_EQ(home->errorView()->messageLabel->text(),
              "Estamos com uma instabilidade em nossos sistemas.\nPor favor, volte mais tarde ou entre em contato com "
              "nosso atendimento.");
    EXPECT_NE(sdk::describe(home->view()).find("TENTAR NOVAMENTE"), std::string::npos);

    backend.queueConversion({{200, kHome}});
    auto retry = sdk::finder::findByIdentifier(home->view(), "errorView.tryAgain");
    ASSERT_TRUE(retry);
    ASSERT_TRUE(sdk::finder::tap(retry));
    // Checked before the main queue runs again: the tap itself hides the error view, without
    // waiting for the new answer.
    EXPECT_TRUE(home->errorView()->isHidden());
    // Waits for the sections to arrive, which is direct proof that the second answer was shown.
    // The count of 2 requests is the failed load plus the retry.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return !home->sections().empty(); }));
    EXPECT_EQ(requests(), 2u);
    EXPECT_EQ(home->tableView()->numberOfRows(1), 2);
}

TEST_F(ContentHomeScreenTest, AnEmptyHomeShowsNoRowsAndWithACycleOneEmptyRow) {
    greeted();
    backend.queueConversion({{200, kEmptyHome}});
    open();
    auto table = home->tableView();
    // The banner and content sections exist even when they have no rows, so section indexes do not
    // depend on the content.
    ASSERT_EQ(table->numberOfSections(), 2);
    EXPECT_EQ(table->numberOfRows(0), 0);
    EXPECT_EQ(table->numberOfRows(1), 0);
    EXPECT_TRUE(home->errorView()->isHidden());

    RovadaServices::cycleStartDate = sdk::Date::fromTimeIntervalSince1970(1766000000);
    RovadaServices::cycleEndDate = sdk::Date::fromTimeIntervalSince1970(1768000000);
    backend.queueConversion({{200, kEmptyHome}});
    open();
    // open() replaced the screen, so the table has to be fetched again; the old pointer still
    // refers to the first home's table.
    table = home->tableView();
    ASSERT_EQ(table->numberOfSections(), 3);
    ASSERT_EQ(table->numberOfRows(1), 1);
    home->view()->layoutIfNeeded();
    // With a cycle but no content, section 1 keeps its single row, but the cell in it is not the
    // cycle component.
    auto cell = table->cellForRow({1, 0});
    ASSERT_TRUE(cell);
    EXPECT_FALSE(std::dynamic_pointer_cast<Duridi::MagazineCycleComponentTableViewCell>(cell));
}

TEST_F(ContentHomeScreenTest, PullingOrComingBackDoesNotReload) {
    greeted();
    backend.queueConversion({{200, kHome}});
    open();
    EXPECT_EQ(requests(), 1u);
    // Content is loaded when the view loads and again only through the retry.
    EXPECT_FALSE(home->tableView()->refreshControl());
    // Puts the content 120 points below its resting place, as a pull from the top would.
    home->tableView()->setContentOffset(sdk::Point{0, -120});
    auto pushed = std::make_shared<sdk::ViewController>();
    navigation->pushViewController(pushed, false);
    navigation->popViewController(false);
    sdk::test::drainMainQueue();
    EXPECT_EQ(requests(), 1u);
}

// The screen is only built and never shown, so no answer is queued. The user id 55 is followed
// from the configuration through the factory into the interactor.
TEST_F(ContentHomeScreenTest, TheEntryPointBuildsThisHomeWhenTheBrandedOneIsOff) {
    RovadaConfiguration configuration;
    configuration.environment = RovadaEnvironment::mock;
    configuration.consultantUser.zkId = 55;
    configuration.remoteConfig = std::make_shared<RovadaTest::FixedRemoteConfig>(
        std::map<std::string, std::string>{{"md_zizo", "false"}});
    auto screen = RovadaInterface::build(configuration);
    auto classic = std::dynamic_pointer_cast<HomeViewController>(screen);
    ASSERT_TRUE(classic);
    auto interactor = std::dynamic_pointer_cast<HomeInteractor>(classic->interactor());
    ASSERT_TRUE(interactor);
    EXPECT_EQ(interactor->userId, 55);
}

}  // namespace

namespace {

TEST_F(ContentHomeScreenTest, TheSceneGoesAwayWithItsScreen) {
    greeted();
    backend.queueConversion({{200, kHome}});
    open();
    // Weak references watch the scene without extending its life. If its objects held each other
    // in a ring of shared pointers, at least one of the locks below would still succeed.
    std::weak_ptr<HomeViewController> weakHome = home;
    std::weak_ptr<HomeInteracting> weakInteractor = home->interactor();
    auto presenter = std::dynamic_pointer_cast<HomePresenter>(home->interactor()->homePresenter());
    ASSERT_TRUE(presenter);
    std::weak_ptr<HomeCoordinating> weakCoordinator = presenter->coordinator;
    // This local strong reference must go too, or the test itself could keep part of the scene
    // alive. The later drain lets queued work release whatever it holds.
    presenter.reset();
    window.reset();
    navigation.reset();
    home.reset();
    sdk::test::drainMainQueue();
    EXPECT_FALSE(weakHome.lock());
    EXPECT_FALSE(weakInteractor.lock());
    EXPECT_FALSE(weakCoordinator.lock());
}

}  // namespace

namespace {

// Keeps each gate in order instead of acting on it, so nothing is opened or presented. It reports
// no view controller and ignores the one it is given.
class CountingCoordinator final : public HomeCoordinating {
public:
    std::vector<HomeGate> gates;
    std::shared_ptr<sdk::ViewController> viewController() const override { return nullptr; }
    void setViewController(const std::shared_ptr<sdk::ViewController>&) override {}
    void navigate(const HomeGate& gate) override { gates.push_back(gate); }
};

// A banner and a link hand the coordinator every address that parses: the coordinator alone
// decides which may leave the application.
TEST_F(ContentHomeScreenTest, EveryParsedAddressOfABannerOrALinkReachesTheCoordinator) {
    greeted();
    setenv("ZV_INFO_ROVADA_COMPONENTS_MOCK_ENDPOINT", (backend.url() + "/graphql-consultants").c_str(), 1);
    // An ftp address parses as a URL but is not a web address, which makes it a good probe: any
    // filtering in the banner or the link would keep it from the coordinator.
    const auto banners = R"({"data":{"components":[{"entity":"banner","banner_full":[{"action_banner":"a","type":"t",
        "action_id":"ftp://files.zadovov.com/promo","image":"https://cdn/ftp.png","image_description":"Arquivos"}]}]}})";
    auto control = backend.control();
    ASSERT_TRUE(control.Put("/graphql-consultants/test/answers",
                            nlohmann::json{{"answers", {{{"status", 200}, {"body", banners}}}}}.dump(), "application/json"));
    backend.queueConversion({{200, R"({"data":{"shareableLink":{"link":"x"},"myDisclosureTexts":[],"content":[
        {"id":"s1","name":"Posts","headerTitle":"","linkMoreTitle":"","sectionDuridi":false,
         "items":[{"id":"f1","name":"Arquivos","type":"external_link","fileUrl":"ftp://files.zadovov.com/promo"}]}]}})"}});
    RovadaSettings::shared().togglesSettings = RovadaTest::toggles({{"md_toggles", R"({"ZODOD":{"md_new_banners_component":"true"}})"}});
    // Assembled by hand instead of through open(), because the factory offers no place for this
    // coordinator. The screen needs the interactor and the interactor needs the presenter, so the
    // presenter gets its view last, but still before the window shows the screen and starts the
    // load.
    auto coordinator = std::make_shared<CountingCoordinator>();
    auto presenter = std::make_shared<HomePresenter>(coordinator);
    auto interactor = std::make_shared<HomeInteractor>(presenter, std::make_shared<HomeService>(),
                                                       std::make_shared<RovadaHomeConfigurationRepository>(),
                                                       std::make_shared<DependencyContainer>(), 123,
                                                       std::make_shared<InstantSettings>());
    home = std::make_shared<HomeViewController>(interactor);
    presenter->view = std::static_pointer_cast<HomeViewing>(home);
    window = std::make_shared<sdk::Window>();
    window->setRootViewController(home);
    window->makeKeyAndVisible();
    waitForLoad();
    unsetenv("ZV_INFO_ROVADA_COMPONENTS_MOCK_ENDPOINT");
    ASSERT_EQ(home->tableView()->numberOfRows(0), 1);
    ASSERT_TRUE(sdk::finder::selectRow(home->tableView(), {0, 0}));
    auto row = sectionRow(1, 0);
    ASSERT_TRUE(row);
    ASSERT_TRUE(sdk::finder::selectItem(row->magazineSectionView->magazineCollectionView, {0, 0}));
    sdk::test::drainMainQueue();
    // One gate for the banner row and one for the section item, both with the address unchanged.
    ASSERT_EQ(coordinator->gates.size(), 2u);
    for (const auto& gate : coordinator->gates) {
        EXPECT_EQ(gate.kind, HomeGate::Kind::webView);
        ASSERT_TRUE(gate.url);
        EXPECT_EQ(gate.url->absoluteString(), "ftp://files.zadovov.com/promo");
    }
}

TEST_F(ContentHomeScreenTest, TheComponentsGatewaysBannersLeadWhereTheirActionsSay) {
    greeted();
    // The banner endpoint is read during the load, so it is set before open() and can be removed
    // once open() has returned.
    setenv("ZV_INFO_ROVADA_COMPONENTS_MOCK_ENDPOINT", (backend.url() + "/graphql-consultants").c_str(), 1);
    sdk::Application::shared().resetForTesting();
    backend.queueConversion({{200, kHome}});
    open({{"md_toggles", R"({"ZODOD":{"md_new_banners_component":"true"}})"}});
    unsetenv("ZV_INFO_ROVADA_COMPONENTS_MOCK_ENDPOINT");
    ASSERT_EQ(backend.received("/graphql-consultants/test/received").size(), 1u);
    auto table = home->tableView();
    // Three rows come from the components gateway, without any stored banner settings. The one
    // examined below is the last, {0, 2}.
    ASSERT_EQ(table->numberOfRows(0), 3);
    home->view()->layoutIfNeeded();
    auto banner = std::dynamic_pointer_cast<HomeBannerTableViewCell>(table->cellForRow({0, 2}));
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->bannerImageView->accessibilityLabel, "Novidades");
    // Its picture and the page it opens are the back end's own.
    EXPECT_NE(std::find(downloads.begin(), downloads.end(), backend.url() + "/rovada/banners/news_pt.png"), downloads.end());
    ASSERT_TRUE(sdk::finder::selectRow(table, {0, 2}));
    sdk::test::drainMainQueue();
    EXPECT_EQ(sdk::Application::shared().openedURLs(), std::vector<std::string>{backend.url() + "/rovada/pages/novidades"});
    // Leaves no opened address behind in the shared application object for later tests.
    sdk::Application::shared().resetForTesting();
}

}  // namespace

}  // namespace home_screen_test
