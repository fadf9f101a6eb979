// LiveShoppingTest.cpp — the live-shopping invitation against the local back end: the link
// request with its shop id, sharing the text with the link, the picture under a safe file name,
// errors and the user-action events; the rules scene as its factory builds it: its layout, its
// texts by market, its ways back to the invitation, its onboarding event and who keeps it alive.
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

#include "ContentBackendTest.h"
#include "LiveShopping/LiveshoppingRulesScene.h"
#include "LiveShopping/LiveshoppingScene.h"
#include "ShareTestSupport.h"
#include "ZizoHomeFakes.h"

namespace live_shopping_test {

using namespace Rovada;

namespace {

// The invitation and the rules scenes run against a local back end, with recording trackers in
// place of real ones. A test opens a screen on the host, waits for its request to end, taps its
// buttons through the finder, and then reads the requests received, the events recorded and the
// screens presented. The fixture for the rules adds a second set of recorders, since that scene
// builds its own services. Much of the work finishes on the main queue, so tests drain it or wait
// on a condition before they check.
class LiveShopping : public rovadatest::ContentBackendTest {
protected:
    // Presents an invitation on the host and returns once its spinner has stopped, whether the
    // link came or failed. The stored shop id 777 goes into the request when the model names no
    // shop. A wait that runs out is recorded as a failure, but the screen is returned all the
    // same.
    std::shared_ptr<LiveshoppingViewController> open(LiveshoppingModel model) {
        LiveshoppingDependencies d;
        d.transactionalDataTracker = transactional;
        d.performanceTracker = performance;
        d.storedShopId = std::string("777");
        auto screen = LiveshoppingViewController::make(std::move(model), d);
        host->present(screen, false);
        // The queue is drained before the spinner is asked, so that loading has had its chance to
        // start; a spinner that is not turning yet would end the wait at once.
        sdk::test::drainMainQueue();
        EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return !screen->activityIndicatorView->isAnimating(); }));
        return screen;
    }

    // The recorders are handed to the screen and kept here as well, so a test can read what the
    // screen sent through them.
    std::shared_ptr<sharetest::RecordingTransactional> transactional = std::make_shared<sharetest::RecordingTransactional>();
    std::shared_ptr<sharetest::RecordingPerformance> performance = std::make_shared<sharetest::RecordingPerformance>();
};

// The scene's five pieces: the screen owns the interactor, the interactor the presenter, the
// presenter the coordinator; the presenter's screen and the coordinator's are weak, so the screen
// alone keeps the scene alive. The rules link goes through the coordinator.
TEST_F(LiveShopping, TheSceneHangsOnTheScreenAndTheRulesGoThroughTheCoordinator) {
    auto screen = open({std::string("https://img.example/live.png"), std::string("Live"), std::nullopt, std::nullopt,
                        std::nullopt});
    // The scene is walked from the screen inwards, and each step is cast to its concrete class
    // because the accessors give out the interfaces.
    auto interactor = std::dynamic_pointer_cast<LiveshoppingInteractor>(screen->interactor());
    ASSERT_TRUE(interactor);
    auto presenter = std::dynamic_pointer_cast<LiveshoppingPresenter>(interactor->presenter());
    ASSERT_TRUE(presenter);
    EXPECT_EQ(presenter->view.lock(), std::static_pointer_cast<LiveshoppingViewing>(screen));
    ASSERT_TRUE(presenter->coordinator());
    EXPECT_EQ(presenter->coordinator()->viewController.lock(), screen);
    ASSERT_TRUE(sdk::finder::tap(screen->rulesToShareButton));
    EXPECT_TRUE(std::dynamic_pointer_cast<LiveshoppingRulesToShareViewController>(screen->presentedViewController()));
    // The rules come down first and the invitation after them, so that no presentation holds the
    // screen when its lifetime is checked.
    screen->presentedViewController()->dismiss(false);
    host->presentedViewController()->dismiss(false);
    sdk::test::drainMainQueue();
    std::weak_ptr<LiveshoppingInteractor> weakInteractor = interactor;
    std::weak_ptr<LiveshoppingViewController> weakScreen = screen;
    // The test's own pointers keep the scene alive too. They all have to go, and the queue has to
    // be drained of work that may hold a share, before the weak pointers can tell whether
    // something else still owns the scene.
    interactor.reset();
    presenter.reset();
    screen.reset();
    sdk::test::drainMainQueue();
    EXPECT_FALSE(weakScreen.lock());
    EXPECT_FALSE(weakInteractor.lock());
}

TEST_F(LiveShopping, TheLinkRequestEscapesTheShopId) {
    // The brand is set in small letters and appears in the query in capitals, as ZODOD.
    RovadaServices::brand = "zodod";
    EXPECT_EQ(LiveshoppingLinkRequest("123").query(),
              R"({"query":"query{shareableLink(brand: ZODOD, type: LS, shopId: \"123\" ) { link shortLink } }"})");
    // The id is written inside a GraphQL string, which is itself inside a JSON string, so its
    // quote has to be escaped twice. Parsing the JSON takes one layer off; the quote must still
    // have its backslash then, or it would end the shopId and the rest would be read as query. The
    // last argument makes bad JSON a discarded value and not an exception.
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
    // In this language the rules button has an empty title; the next test checks the Portuguese
    // one.
    EXPECT_EQ(screen->rulesToShareButton->title(), "");
    const auto sent = received();
    ASSERT_EQ(sent.size(), 1u);
    // The body is searched as raw JSON text, which is why the quotes around 777 have backslashes.
    // The model names no shop, so the stored one is used.
    EXPECT_NE(sent[0]["body"].get<std::string>().find(R"(shopId: \"777\")"), std::string::npos);
    // The model was opened without a link, so this one can only come from the answer.
    EXPECT_EQ(screen->model().link, "https://zdd.example/l1");

    ASSERT_TRUE(sdk::finder::tap(screen->shareLinkButton));
    auto sheet = std::dynamic_pointer_cast<sdk::ActivityViewController>(screen->presentedViewController());
    ASSERT_TRUE(sheet);
    // Text and link are joined as they are, with nothing put between them: the space belongs to
    // the text "Join us: ".
    EXPECT_EQ(sheet->activityItems()[0].text, "Join us: https://zdd.example/l1");
    ASSERT_EQ(transactional->events.size(), 2u);
    // The view event is sent on opening and the tap event on sharing, in that order, and the
    // performance tracker has two tasks by then.
    EXPECT_EQ(transactional->events[0].action(), "MD_LIVESHOPPING_VIEW_SHARE_SCREEN");
    EXPECT_EQ(transactional->events[1].action(), "MD_LIVESHOPPING_TAP_SHARE_LINK");
    EXPECT_EQ(performance->tasks.size(), 2u);
}

TEST_F(LiveShopping, ThePictureStandsSquareAboveTheActionsAndTheContentFadesInWithTheLink) {
    RovadaServices::language = RovadaCore::Language::brazil;
    std::vector<std::string> loads;
    // The hook is static and takes hold of the local list by reference. It is set before the
    // screen opens, because opening loads the picture, and cleared right after; left in place, it
    // would write into a list that is gone once this test returns.
    LiveshoppingViewController::imageDownloader = [&](const std::shared_ptr<sdk::ImageView>&, const sdk::URL& url) {
        loads.push_back(url.absoluteString());
    };
    // The animation log is shared by all views, so it is emptied first and the fade found later
    // must belong to this opening.
    sdk::View::clearAnimationLog();
    auto screen = open({std::string("https://img.example/live.png"), std::string("Live"), std::nullopt, std::nullopt,
                        std::nullopt});
    LiveshoppingViewController::imageDownloader = nullptr;
    EXPECT_EQ(loads, std::vector<std::string>{"https://img.example/live.png"});
    // The content, hidden while the link loaded, fades in over 0.3 s.
    EXPECT_EQ(screen->scrollView->alpha(), 1);
    bool faded = false;
    // Other animations may be logged as well; one with the fade's duration is enough.
    for (const auto& a : sdk::View::animationLog()) faded = faded || a.duration == LiveshoppingViewController::fadeInDuration;
    EXPECT_TRUE(faded);

    screen->view()->layoutIfNeeded();
    const auto root = screen->view();
    // The views sit at different depths, so their bounds are converted to the root's coordinates
    // before they are compared.
    const auto on = [&](const std::shared_ptr<sdk::View>& v) { return v->convert(v->bounds(), root); };
    const double small = VizDS::VizSpacing::small, width = root->bounds().width();
    EXPECT_EQ(screen->scrollView->frame(), root->bounds());
    const auto picture = on(screen->thumbnailImageView), link = on(screen->shareLinkButton),
               image = on(screen->shareImageButton), rules = on(screen->rulesToShareButton);
    EXPECT_DOUBLE_EQ(picture.x(), small);
    EXPECT_DOUBLE_EQ(picture.width(), width - 2 * small);
    // The picture is as high as it is wide: both are the root's width less a small margin on each
    // side.
    EXPECT_DOUBLE_EQ(picture.height(), picture.width());
    // The link button only has to start at or below the picture's bottom, while the buttons after
    // it follow at exactly one small space.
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
    httplib::Client control = backend.testClient();
    // The answer is queued before the screen opens, since opening sends the request that has to
    // meet the 500.
    ASSERT_TRUE(control.Put("/rovada-content/test/answers", R"({"answers":[{"status":500,"body":"x"}]})", "application/json"));
    auto screen = open({std::nullopt, std::nullopt, std::nullopt, std::string("55"), std::string("https://given")});
    EXPECT_TRUE(screen->title().empty());
    auto dialog = std::dynamic_pointer_cast<ds::VizDialogController>(screen->presentedViewController());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->title(), "Ops, tivemos um problema!");
    EXPECT_FALSE(dialog->body().empty());
    EXPECT_EQ(dialog->primaryButtonTitle(), "ENTENDI");
    // The failed request leaves the model's link as the caller gave it.
    EXPECT_EQ(screen->model().link, "https://given");
    // A shop named by the model goes before the stored one: 55 is sent and not 777.
    EXPECT_NE(received()[0]["body"].get<std::string>().find(R"(shopId: \"55\")"), std::string::npos);
}

TEST_F(LiveShopping, ThePictureIsSavedUnderOneSafeNameInTheTemporaryFolder) {
    // Slashes become underscores and dots stay: "../../Documents/x" turns into
    // ".._.._Documents_x". Without its slashes the title is one file name and cannot lead out of
    // the temporary folder.
    EXPECT_EQ(LiveshoppingViewController::picturePath(std::string("../../Documents/x")),
              sdk::FileManager::temporaryDirectory() + "/.._.._Documents_x.jpeg");
    // An event without a title gets a fixed Portuguese name.
    EXPECT_EQ(LiveshoppingViewController::picturePath(std::nullopt), sdk::FileManager::temporaryDirectory() + "/Divulgação.jpeg");
    // The address serves a video file and the saved file must equal it byte for byte, so the
    // download is written as it came, whatever its content and in spite of the .jpeg ending.
    auto screen = open({backend.baseURL() + "/video-host/files/lancamento.mp4", std::string("../Live"), std::nullopt, std::nullopt,
                        std::nullopt});
    ASSERT_TRUE(sdk::finder::tap(screen->shareImageButton));
    // The sheet appears only after the download has ended, so the test waits for it and not for a
    // single drain of the queue.
    ASSERT_TRUE(sdk::test::runMainQueueUntil(
        [&] { return std::dynamic_pointer_cast<sdk::ActivityViewController>(screen->presentedViewController()) != nullptr; }));
    auto sheet = std::dynamic_pointer_cast<sdk::ActivityViewController>(screen->presentedViewController());
    const auto path = sheet->activityItems()[0].text;
    EXPECT_EQ(path, sdk::FileManager::temporaryDirectory() + "/.._Live.jpeg");
    EXPECT_EQ(sdk::FileManager::contents(path),
              sdk::FileManager::contents(sdk::test::sourcePath("tools/localbackend/fixtures/share/videos/lancamento.mp4")));
}

// The share-image button of an event whose picture is missing, or named by no address: the
// loading dialog comes and goes, and nothing more happens: no dialog, no file, no sheet.
TEST_F(LiveShopping, APictureThatIsNotThereOnlyTakesTheLoadingDialogAway) {
    RovadaServices::language = RovadaCore::Language::colombia;
    // Two ways to have no picture: no address at all, and a text that is not an address.
    for (const std::optional<std::string>& image : {std::optional<std::string>(), std::optional<std::string>("sin imagen")}) {
        SCOPED_TRACE(image.value_or("none"));
        auto screen = open({image, std::string("Live"), std::nullopt, std::nullopt, std::nullopt});
        ASSERT_TRUE(sdk::finder::tap(screen->shareImageButton));
        sdk::test::drainMainQueue();
        // The screen still gives out the loading dialog after it has been taken down, so its title
        // can be read although nothing presents it any more.
        auto loading = screen->loadingDialogController();
        ASSERT_TRUE(loading);
        EXPECT_EQ(loading->title(), "Preparando imagen...");
        EXPECT_FALSE(loading->presentingViewController());
        EXPECT_EQ(screen->presentedViewController(), nullptr);
        // This is the path the title "Live" leads to. A file left there by another test or an
        // earlier run would make the check fail, so other tests should not save under that title.
        EXPECT_FALSE(sdk::FileManager::fileExists(LiveshoppingViewController::picturePath(std::string("Live"))));
        // The screen is taken off the host so that the next round can present its own.
        host->dismiss(false);
        sdk::test::drainMainQueue();
    }
}

}  // namespace

namespace {

// The rules scene builds its own container of the framework's services: its user actions go to
// the local back end's receiver and its traces to the host's recording performance tracker.
class LiveShoppingRules : public LiveShopping {
protected:
    // The base goes first because the back end's address is needed below. The recorders and the
    // endpoint must be in place before a scene is made, as the scene builds its services by itself
    // and is not handed any by the test.
    void SetUp() override {
        LiveShopping::SetUp();
        state.emplace();
        state->receiveUserActions();
        // The last argument replaces a value that is already set, so an earlier endpoint does not
        // stay in force.
        setenv("ZV_INFO_ROVADA_MOCK_ENDPOINT", (backend.baseURL() + "/rovada-content").c_str(), 1);
        RovadaServices::language = RovadaCore::Language::brazil;
    }
    // Taken down in the reverse order: the state goes while the base fixture is still up.
    void TearDown() override {
        state.reset();
        LiveShopping::TearDown();
    }

    // A rules scene from its factory, presented by `presenter` and loaded.
    std::shared_ptr<LiveshoppingRulesToShareViewController> presentRules(const std::shared_ptr<sdk::ViewController>& presenter,
                                                                         LiveshoppingModel model = {}) {
        auto rules = std::dynamic_pointer_cast<LiveshoppingRulesToShareViewController>(
            LiveshoppingRulesToShareFactory::make(std::move(model)));
        // Only EXPECT works here, as a gtest ASSERT cannot be used in a function that returns a
        // value. Callers therefore check the pointer themselves before they use it.
        EXPECT_TRUE(rules);
        presenter->present(rules, false);
        sdk::test::drainMainQueue();
        return rules;
    }

    // Optional so that it is made in SetUp and destroyed in TearDown, and not with the fixture
    // object itself.
    std::optional<zizotest::ZizoState> state;
};

// In the order of the rules on the screen. The layout tests skip the first two arranged views, so
// the view at index i shows icon i - 2: index 2 has icon_share, index 4 icon_dolar.
const std::vector<std::string> kRuleIcons{"icon_share", "icon_shopcart", "icon_dolar"};

TEST_F(LiveShoppingRules, TheRulesSpeakPortugueseOnlyAndLeadBackToTheInvitation) {
    auto invitation = open({std::nullopt, std::nullopt, std::string("Venha: "), std::nullopt, std::nullopt});
    ASSERT_TRUE(sdk::finder::tap(invitation->rulesToShareButton));
    sdk::test::drainMainQueue();
    auto rules = std::dynamic_pointer_cast<LiveshoppingRulesToShareViewController>(invitation->presentedViewController());
    ASSERT_TRUE(rules);
    EXPECT_EQ(rules->titleLabel->text(), "Na nossa Live quem vende é você.\nVeja como é fácil participar!");
    // The onboarding event, under its trace, reaches the receiver once the rules have loaded.
    EXPECT_EQ(state->userActions(1), std::vector<std::string>{"MD_LIVESHOPPING_VIEW_ONBOARDING"});
    // The invitation underneath was given the fixture's own trackers, so this recorder holds the
    // trace of the rules and nothing from the invitation.
    EXPECT_EQ(state->performance->started, std::vector<std::string>{"Sending - Talquen - MD - Transactional Event"});

    // Laid out: the close button at the trailing end of its row, the title, then the rules, each
    // its icon centred over its text, and the share button under them, all across the margins.
    window->layoutIfNeeded();
    const auto root = rules->view();
    const auto inRoot = [&](const std::shared_ptr<sdk::View>& v) { return v->convert(v->bounds(), root); };
    const auto margins = root->effectiveLayoutMargins();
    const auto close = inRoot(rules->closeButton);
    EXPECT_EQ(close.size, (sdk::Size{24, 24}));
    EXPECT_DOUBLE_EQ(close.maxX(), root->bounds().width() - margins.right);
    // The close button stands a tiny space below the top of its row.
    EXPECT_DOUBLE_EQ(close.y(), inRoot(rules->closeButtonContainer).y() + VizDS::VizSpacing::tiny);
    EXPECT_EQ(rules->closeButton->icon(), VizDSIcons::getIcon(241));
    const auto title = inRoot(rules->titleLabel);
    EXPECT_GE(title.y(), close.maxY());
    EXPECT_GT(title.height(), 40);  // two lines
    const auto& arranged = rules->rulesStackView->arrangedSubviews();
    ASSERT_EQ(arranged.size(), 5u);
    const std::vector<std::string> texts{"Envie seu convite exclusivo\npara clientes e amigos",
                                         "Quem entrar na live pelo seu convite\ncomprará no seu Espaço Digital",
                                         "Quanto mais gente na live,\nmais chance de vender"};
    // Holds the bottom edge of the piece above. It starts at the title and moves down with each
    // rule, so every piece is measured against the one before it, the share button last.
    double below = title.maxY();
    for (std::size_t i = 2; i < arranged.size(); ++i) {
        auto rule = std::dynamic_pointer_cast<LiveshoppingRulesToShareView>(arranged[i]);
        ASSERT_TRUE(rule);
        const auto frame = inRoot(rule);
        // The half point of tolerance lets positions be rounded without failing the test.
        EXPECT_GE(frame.y(), below + VizDS::VizSpacing::standard - 0.5);
        EXPECT_DOUBLE_EQ(frame.x(), margins.left);
        EXPECT_DOUBLE_EQ(frame.maxX(), root->bounds().width() - margins.right);
        const auto icon = inRoot(rule->iconView);
        const auto text = inRoot(rule->textLabel);
        ASSERT_TRUE(rule->iconView->image());
        // The images are compared by value, as the view and the lookup may hold different objects.
        EXPECT_EQ(*rule->iconView->image(), *image::resource(kRuleIcons[i - 2], "png"));
        EXPECT_EQ(icon.size, (sdk::Size{48, 48}));
        EXPECT_NEAR(icon.midX(), frame.midX(), 0.5);
        EXPECT_NEAR(text.midX(), frame.midX(), 0.5);
        EXPECT_DOUBLE_EQ(text.y(), icon.maxY() + VizDS::VizSpacing::micro);
        EXPECT_EQ(rule->textLabel->text(), texts[i - 2]);
        below = frame.maxY();
    }
    const auto share = inRoot(rules->shareInviteButton);
    EXPECT_GE(share.y(), below + VizDS::VizSpacing::standard - 0.5);
    EXPECT_DOUBLE_EQ(share.width(), root->bounds().width() - margins.left - margins.right);
    EXPECT_EQ(rules->shareInviteButton->currentTitle(), "Compartilhar Convite");
    // The stack fills at least the height of the screen, even if its pieces need less.
    EXPECT_GE(rules->rootStackView->frame().height(), root->bounds().height());
    // Scrolled to its end, the share button stands whole on the screen.
    const auto& scroll = rules->scrollView;
    // The furthest offset is the content height plus the bottom inset less the visible height: 900
    // + 34 - 800 = 134. Content shorter than the screen would give a negative number, such as 700
    // + 34 - 800 = -66; with a top inset of 20 the larger value, -20, is then used, which is the
    // resting position at the top.
    const double end = scroll->contentSize().height + scroll->adjustedContentInset().bottom - scroll->bounds().height();
    scroll->setContentOffset({0, std::max(end, -scroll->adjustedContentInset().top)});
    window->layoutIfNeeded();
    EXPECT_LE(inRoot(rules->shareInviteButton).maxY(), root->bounds().height());
    EXPECT_GE(inRoot(rules->shareInviteButton).y(), 0);

    // Back at the top, the close button, placed and on screen, closes the rules without a
    // further event.
    scroll->setContentOffset({0, -scroll->adjustedContentInset().top});
    window->layoutIfNeeded();
    const auto placed = inRoot(rules->closeButton);
    // The middle of the button must lie within the root's bounds before the tap, so that the test
    // does not close the rules through a button the user could not reach.
    ASSERT_TRUE(root->bounds().contains(sdk::Point{placed.midX(), placed.midY()}));
    ASSERT_TRUE(sdk::finder::tap(rules->closeButton));
    sdk::test::drainMainQueue();
    EXPECT_FALSE(invitation->presentedViewController());
    // Closing starts no second trace and posts no second event; the counts are those from when the
    // rules loaded.
    EXPECT_EQ(state->performance->started.size(), 1u);
    EXPECT_EQ(state->userActions(1).size(), 1u);
}

TEST_F(LiveShoppingRules, InAnotherLanguageTheRulesShowTheirIconsWithoutTexts) {
    RovadaServices::language = RovadaCore::Language::peru;
    auto rules = presentRules(host);
    ASSERT_TRUE(rules);
    window->layoutIfNeeded();
    // A language without texts gets empty ones and does not fall back to Portuguese.
    EXPECT_EQ(rules->titleLabel->text(), "");
    EXPECT_EQ(rules->shareInviteButton->currentTitle(), "");
    const auto& arranged = rules->rulesStackView->arrangedSubviews();
    // The three rules keep their places in the stack although they have no words.
    ASSERT_EQ(arranged.size(), 5u);
    for (std::size_t i = 2; i < arranged.size(); ++i) {
        auto rule = std::dynamic_pointer_cast<LiveshoppingRulesToShareView>(arranged[i]);
        ASSERT_TRUE(rule);
        EXPECT_EQ(rule->textLabel->text(), "");
        ASSERT_TRUE(rule->iconView->image());
        EXPECT_EQ(*rule->iconView->image(), *image::resource(kRuleIcons[i - 2], "png"));
        EXPECT_EQ(rule->iconView->frame().size, (sdk::Size{48, 48}));
    }
}

TEST_F(LiveShopping, ARuleWhosePictureTheFrameworkLacksShowsNoIcon) {
    auto rule = makeView<LiveshoppingRulesToShareView>();
    // An icon name without a resource leaves the image empty, and the text is set all the same.
    rule->setup({"icon_not_shipped", "Texto"});
    EXPECT_FALSE(rule->iconView->image());
    EXPECT_EQ(rule->textLabel->text(), "Texto");
}

TEST_F(LiveShoppingRules, FromAHomeInANavigationTheShareButtonPushesAnInvitationOfTheSameEvent) {
    auto home = std::make_shared<sdk::ViewController>();
    auto navigation = std::make_shared<sdk::NavigationController>(home);
    // The navigation becomes the window's root and presents the rules, so the share button has a
    // stack to push on.
    window->setRootViewController(navigation);
    sdk::test::drainMainQueue();
    const LiveshoppingModel event{std::nullopt, std::string("Live de Verão"), std::string("Venha: "), std::string("31"),
                                  std::nullopt};
    auto rules = presentRules(navigation, event);
    ASSERT_TRUE(rules);
    ASSERT_TRUE(sdk::finder::tap(rules->shareInviteButton));
    // The rules have to close and the invitation has to be pushed, which may take several turns of
    // the queue. Two controllers on the stack are the home and the new invitation.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return navigation->viewControllers().size() == 2; }));
    EXPECT_FALSE(navigation->presentedViewController());
    auto invitation = std::dynamic_pointer_cast<LiveshoppingViewController>(navigation->topViewController());
    ASSERT_TRUE(invitation);
    // Title, text and shop are compared field by field; the link is left out because the
    // invitation fetches one of its own when it opens.
    EXPECT_EQ(invitation->model().titleText, event.titleText);
    EXPECT_EQ(invitation->model().shareText, event.shareText);
    EXPECT_EQ(invitation->model().shopId, event.shopId);
    // The pushed invitation sends its request in its own time, and the list must not be read at
    // index 0 before it arrives. Shop 31 shows that the event travelled through the rules to the
    // new screen.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return !received().empty(); }));
    EXPECT_NE(received()[0]["body"].get<std::string>().find(R"(shopId: \"31\")"), std::string::npos);
}

TEST_F(LiveShoppingRules, OverTheInvitationTheShareButtonGoesBackToIt) {
    auto home = std::make_shared<sdk::ViewController>();
    auto navigation = std::make_shared<sdk::NavigationController>(home);
    window->setRootViewController(navigation);
    sdk::test::drainMainQueue();
    auto invitation = LiveshoppingFactory::make({std::nullopt, std::string("Live"), std::nullopt, std::nullopt, std::nullopt});
    navigation->show(invitation);
    // The invitation has to be on top of the stack before its buttons are used.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return navigation->topViewController() == invitation; }));
    auto opened = std::dynamic_pointer_cast<LiveshoppingViewController>(invitation);
    ASSERT_TRUE(opened);
    // As in open, the link request is left to finish before the test goes on to the rules.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return !opened->activityIndicatorView->isAnimating(); }));
    ASSERT_TRUE(sdk::finder::tap(opened->rulesToShareButton));
    sdk::test::drainMainQueue();
    // The rules were asked for by the invitation but are presented by the navigation around it, so
    // they are looked for there.
    auto rules = std::dynamic_pointer_cast<LiveshoppingRulesToShareViewController>(navigation->presentedViewController());
    ASSERT_TRUE(rules);
    ASSERT_TRUE(sdk::finder::tap(rules->shareInviteButton));
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return !navigation->presentedViewController(); }));
    sdk::test::drainMainQueue();
    // Still the home and the invitation: a second invitation pushed over the first would make it
    // three. The next line checks that it is the same object.
    EXPECT_EQ(navigation->viewControllers().size(), 2u);
    EXPECT_EQ(navigation->topViewController(), invitation);
}

TEST_F(LiveShoppingRules, FromAPresenterOutsideANavigationTheShareButtonOnlyCloses) {
    auto rules = presentRules(host);
    ASSERT_TRUE(rules);
    // Counted after the rules have loaded and sent their onboarding event, so a difference at the
    // end could only come from the share button.
    const auto traces = state->performance->started.size();
    ASSERT_TRUE(sdk::finder::tap(rules->shareInviteButton));
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return !host->presentedViewController(); }));
    sdk::test::drainMainQueue();
    EXPECT_FALSE(host->presentedViewController());
    // With no navigation around the presenter there is nowhere to push, and the window's root is
    // left as it was.
    EXPECT_EQ(window->rootViewController(), host);
    // The share button sends no event of its own.
    EXPECT_EQ(state->performance->started.size(), traces);
}

// The onboarding event goes under its trace; a failed post is reported on that trace under the
// event's action, and the trace ends either way.
TEST_F(LiveShoppingRules, TheOnboardingEventEndsItsTraceAndReportsAFailedPostOnIt) {
    struct Case {
        bool receiverFails;
        bool reported;
    };
    for (const auto& c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.receiverFails ? "failing receiver" : "receiver answering");
        // Set before the rules are presented, because the event is posted as they load.
        if (c.receiverFails) state->failNextUserActions(1);
        // The tasks of both rounds pile up in one recorder, so the new one is found by counting
        // from here and taking the last.
        const auto before = state->performance->tasks.size();
        auto rules = presentRules(host);
        ASSERT_EQ(state->performance->tasks.size(), before + 1);
        const auto task = state->performance->tasks.back();
        // The trace ends when the post has been answered, well or not, so the test waits for that
        // before it asks what was reported.
        ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return task->left() == 1; }));
        EXPECT_EQ(task->reported("transactionalDataTrackerMD_MD_LIVESHOPPING_VIEW_ONBOARDING"), c.reported);
        // The rules are closed and gone from the host before the next round presents them again.
        ASSERT_TRUE(sdk::finder::tap(rules->closeButton));
        ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return !host->presentedViewController(); }));
    }
}

// A presenter that keeps what the interactor hands it.
class RecordingRulesPresenter final : public LiveshoppingRulesToSharePresenting {
public:
    // There is no screen behind this presenter, so the interactor's calls are recorded without
    // building a scene, and a view handed to it is dropped.
    std::shared_ptr<LiveshoppingRulesToShareViewing> view() const override { return nullptr; }
    void setView(const std::shared_ptr<LiveshoppingRulesToShareViewing>&) override {}
    void present(const std::vector<LiveshoppingRulesToShareModel>& rules) override { presented.push_back(rules); }
    void navigate(const LiveshoppingRulesToShareGate& gate) override { gates.push_back(gate); }
    std::vector<std::vector<LiveshoppingRulesToShareModel>> presented;
    std::vector<LiveshoppingRulesToShareGate> gates;
};

TEST_F(LiveShoppingRules, TheInteractorLeadsToTheInvitationOfItsEventOrAwayWithoutAnEvent) {
    const LiveshoppingModel event{std::string("https://img/l.png"), std::string("Live"), std::string("Venha: "),
                                  std::string("9"), std::string("https://given")};
    auto presenter = std::make_shared<RecordingRulesPresenter>();
    // The interactor is built directly, without the factory, so that the recorder stands where the
    // real presenter and its coordinator would be.
    LiveshoppingRulesToShareInteractor interactor(std::make_shared<DependencyContainer>(), presenter, event);
    interactor.openLive();
    interactor.close();
    // The gate to the invitation carries the event the interactor was made with, while closing
    // gives the exit gate, which carries none.
    EXPECT_EQ(presenter->gates, (std::vector<LiveshoppingRulesToShareGate>{LiveshoppingRulesToShareGate::openLive(event),
                                                                           LiveshoppingRulesToShareGate::exit()}));
    // Two gates to an invitation differ when their events differ, so the comparison above really
    // checks the event and not just the kind of gate.
    EXPECT_NE(presenter->gates[0], LiveshoppingRulesToShareGate::openLive({}));
    // Neither way out starts a trace; that happens below, in fetchRules, which also presents the
    // three rules.
    EXPECT_TRUE(state->performance->started.empty());
    interactor.fetchRules();
    ASSERT_EQ(presenter->presented.size(), 1u);
    ASSERT_EQ(presenter->presented[0].size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(presenter->presented[0][i].iconName, kRuleIcons[i]);
    ASSERT_EQ(state->performance->tasks.size(), 1u);
    const auto task = state->performance->tasks[0];
    EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return task->left() == 1; }));
    EXPECT_EQ(state->userActions(1), std::vector<std::string>{"MD_LIVESHOPPING_VIEW_ONBOARDING"});
}

TEST_F(LiveShoppingRules, TheScreenAloneKeepsItsSceneAliveAndAGoneScreenIsLeftAlone) {
    std::weak_ptr<LiveshoppingRulesToShareInteracting> interactor;
    std::weak_ptr<LiveshoppingRulesToSharePresenting> presenter;
    // Held strongly, unlike the other two, so that it outlives the scene and can be asked to
    // navigate without a screen.
    std::shared_ptr<LiveshoppingRulesToShareCoordinating> coordinator;
    {
        // The block ends the life of the test's own pointers to the screen, the interactor and the
        // presenter, which would otherwise keep the scene alive past the checks below.
        auto rules = presentRules(host);
        ASSERT_TRUE(rules);
        interactor = rules->interactor();
        auto concrete = std::dynamic_pointer_cast<LiveshoppingRulesToShareInteractor>(rules->interactor());
        ASSERT_TRUE(concrete);
        presenter = concrete->presenter();
        auto wired = std::dynamic_pointer_cast<LiveshoppingRulesToSharePresenter>(concrete->presenter());
        ASSERT_TRUE(wired);
        EXPECT_EQ(wired->view(), std::dynamic_pointer_cast<LiveshoppingRulesToShareViewing>(rules));
        coordinator = wired->coordinator();
        EXPECT_EQ(coordinator->viewController(), rules);
        rules->dismiss(false);
        sdk::test::drainMainQueue();
    }
    // Both are gone although the test still holds the coordinator, so the coordinator does not
    // keep them alive, nor the screen.
    EXPECT_TRUE(interactor.expired());
    EXPECT_TRUE(presenter.expired());
    EXPECT_FALSE(coordinator->viewController());
    // Without its screen the coordinator neither dismisses nor opens anything.
    auto other = std::make_shared<sdk::ViewController>();
    // Another screen takes the place of the rules on the host. If the coordinator still acted on
    // the old presenter, the exit gate would take this one down or the other gate would put an
    // invitation in its place.
    host->present(other, false);
    coordinator->navigate(LiveshoppingRulesToShareGate::exit());
    coordinator->navigate(LiveshoppingRulesToShareGate::openLive({}));
    sdk::test::drainMainQueue();
    EXPECT_EQ(host->presentedViewController(), other);
}

}  // namespace

}  // namespace live_shopping_test
