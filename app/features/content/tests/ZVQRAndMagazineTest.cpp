// ZVQRAndMagazineTest.cpp — the personal QR screen (name, initials, code, and a QR code read
// back with a reader) and the web magazine page (its addresses, events and shares).
#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

#include <gtest/gtest.h>

#include <sdk/foundation/UserDefaults.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Alerts.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Window.h>

#include "features/content/ZVContentEnvironment.h"
#include "features/content/magazine/ZVMagazineViewController.h"
#include "platform/uikit/PageControlViewController.h"
#include "features/content/qr/ZVQRGeneratorViewController.h"
#include "platform/uikit/Localization.h"

namespace Zadovov::zv_qr_and_magazine_test {
namespace {

// Gives the text of a QR code found in the picture, or an empty string when no valid one is read.
// An unreadable picture therefore fails the caller's comparison with "20451" and needs no check of
// its own.
std::string decode(const sdk::Image& image) {
    ZXing::DecodeHints hints;
    // Restricted to QR codes, so a barcode of another kind would not count as a reading.
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    hints.setTryHarder(true);
    // The view borrows the bytes of image.rgba and copies nothing, so the image has to outlive the
    // read. No row stride is passed, so the rows must be tightly packed: four bytes a pixel, width
    // * height * 4 in all, the fourth byte of each pixel ignored.
    ZXing::ImageView view(image.rgba.data(), image.pixelWidth, image.pixelHeight, ZXing::ImageFormat::RGBX);
    auto result = ZXing::ReadBarcode(view, hints);
    return result.isValid() ? result.text() : std::string();
}

// A user with the fixed number 20451, which the tests expect back as the code. An absent name
// stays absent here and is not turned into an empty one.
ZVUser named(std::optional<std::string> name) {
    ZVUser user(20451);
    user.name = std::move(name);
    return user;
}

TEST(ZVQRGeneratorViewModel, NamesInitialsAndCodes) {
    struct Case {
        std::optional<std::string> name;
        const char* userName;
        const char* initials;
    };
    // The shown name is re-capitalised while the initials keep the case of the stored name, hence
    // "mg" beside "María Laura Gómez". They come from the first and the last word: one word gives
    // one letter, three words give two. The double space in "Ana  Paz" stays in the name and adds
    // no empty word to the initials. An empty name stays empty; an absent one becomes "-".
    const Case cases[] = {{"MARIA", "Maria", "M"},
                          {"maría laura gómez", "María Laura Gómez", "mg"},
                          {"Ana  Paz", "Ana  Paz", "AP"},
                          {"", "", ""},
                          {std::nullopt, "-", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.userName);
        ZVQRGeneratorViewModel model(named(c.name), false);
        EXPECT_EQ(model.userName(), c.userName);
        EXPECT_EQ(model.nameInitials(), c.initials);
        EXPECT_EQ(model.userCode(), "20451");
    }
    // No user at all, as opposed to a user without a name: here the code falls back to the symbol
    // too, where the nameless user above still shows "20451".
    ZVQRGeneratorViewModel nobody(std::nullopt, false);
    EXPECT_EQ(nobody.userName(), localized("none-symbol"));
    EXPECT_EQ(nobody.userCode(), localized("none-symbol"));
    EXPECT_EQ(nobody.nameInitials(), "");
}

// The window is made here, and the caller keeps the returned pointer for as long as the screen has
// to stay on show.
std::shared_ptr<sdk::Window> show(const std::shared_ptr<sdk::ViewController>& root) {
    auto window = std::make_shared<sdk::Window>();
    window->setRootViewController(root);
    window->makeKeyAndVisible();
    return window;
}

TEST(ZVQRGeneratorViewController, ShowsTheCodeAndAQRCodeThatReadsBackAsIt) {
    auto screen = std::make_shared<ZVQRGeneratorViewController>();
    // The view model is set before the screen goes into a window, so the view finds its user when
    // it is built.
    screen->baseViewModel = std::make_shared<ZVQRGeneratorViewModel>(named("Lucia Perez"), false);
    auto window = show(std::make_shared<sdk::NavigationController>(screen));
    screen->view()->layoutIfNeeded();
    EXPECT_EQ(screen->codeLabel->text(), "20451");
    EXPECT_EQ(screen->nameInitialsLabel->text(), "LP");
    EXPECT_EQ(screen->title(), localized("QRGenerator.title"));
    // An assertion that ends the test, since the next line dereferences the optional picture.
    ASSERT_TRUE(screen->qrCode->image());
    // Reading the drawn picture back proves what the code says and not just that some picture is
    // there.
    EXPECT_EQ(decode(*screen->qrCode->image()), "20451");
    // A corner radius of half the width makes a square view round.
    EXPECT_DOUBLE_EQ(screen->nameInitialsContentView->layer()->cornerRadius, screen->nameInitialsContentView->bounds().width() / 2);
}

// The magazine page of the consultant 1001 in a navigation controller, in a window of that size,
// every event it sends written down.
struct MagazinePage {
    // The order matters: the shared environment is reset before the recorder goes in, and the user
    // id is set before the window shows the screen, because the page's address carries it. The
    // final drain lets work queued while showing run before a test looks at the page.
    explicit MagazinePage(sdk::Size size) {
        ZVContentEnvironment::shared().reset();
        // The handler holds this object's address, so it must be gone from the shared environment
        // before the object is. The three strings are joined with bars, as in
        // "Magazine|Share|top".
        ZVContentEnvironment::shared().sendEvent = [this](const std::string& c, const std::string& a, const std::string& l) {
            events.push_back(c + "|" + a + "|" + l);
        };
        screen = std::make_shared<ZVMagazineViewController>();
        screen->userId = 1001;
        window = std::make_shared<sdk::Window>(sdk::Rect(0, 0, size.width, size.height));
        window->setRootViewController(std::make_shared<sdk::NavigationController>(screen));
        window->makeKeyAndVisible();
        window->layoutIfNeeded();
        sdk::test::drainMainQueue();
    }
    // The body runs before the members are destroyed, so the handler is removed while the events
    // vector still exists.
    ~MagazinePage() { ZVContentEnvironment::shared().reset(); }
    std::shared_ptr<ZVMagazineViewController> screen;
    std::shared_ptr<sdk::Window> window;
    std::vector<std::string> events;
};

// A frame is in its superview's coordinates, so the conversion starts from the superview; nullptr
// as the target stands for the window. The view must have a superview, which is dereferenced
// unchecked.
sdk::Rect inWindow(const std::shared_ptr<sdk::View>& view) { return view->superview()->convert(view->frame(), nullptr); }

// Where the cards, the players and the share button stand for a window of this width (to a
// pixel of the phone's screen, where frames are rounded).
void expectLaidOutFor(const ZVMagazineViewController& screen, double width) {
    const auto title = screen.titleView->frame(), videos = screen.videosView->frame();
    EXPECT_DOUBLE_EQ(title.x(), 16);
    // 16 points are kept free on both sides: a window 390 wide gives cards of 358.
    EXPECT_DOUBLE_EQ(title.width(), width - 32);
    EXPECT_DOUBLE_EQ(title.y(), 16);
    EXPECT_DOUBLE_EQ(videos.x(), 16);
    EXPECT_DOUBLE_EQ(videos.width(), width - 32);
    EXPECT_DOUBLE_EQ(videos.y(), title.maxY() + 12);
    // The buttons of the first card one under the other, inside it.
    EXPECT_DOUBLE_EQ(screen.actualMagazine->frame().width(), width - 64);
    // Strict order from top to bottom, with the size of the gaps left open.
    EXPECT_LT(screen.actualMagazine->frame().maxY(), screen.oldMagazine->frame().y());
    EXPECT_LT(screen.oldMagazine->frame().maxY(), screen.topShare->frame().y());
    // The button's frame is relative to its card, so it is compared with the card's height and not
    // with its maxY.
    EXPECT_DOUBLE_EQ(screen.topShare->frame().maxY(), title.height() - 12);
    // Three players of one size side by side filling the card, each as tall as an upright video.
    const double playerWidth = (width - 32 - 32 - 16) / 3, pixel = 1.0 / 3;
    // The width takes off 32 for the card's margins, 32 for the room inside it and 16 for two gaps
    // of 8. At 390 that leaves 310, so about 103.33 a player. A third of a point is one pixel on a
    // screen of three pixels a point, which is the tolerance for rounded frames.
    const std::shared_ptr<sdk::WebView> players[] = {screen.vimeoVideo, screen.vimeoVideo2, screen.vimeoVideo3};
    const std::shared_ptr<sdk::ActivityIndicatorView> loaders[] = {screen.firstLoader, screen.secondLoader, screen.thirdLoader};
    for (int i = 0; i < 3; ++i) {
        const auto f = players[i]->frame();
        EXPECT_NEAR(f.width(), playerWidth, pixel) << i;
        EXPECT_NEAR(f.height(), playerWidth * 16 / 9, pixel) << i;
        // At 390 the players start at about 16, 127.33 and 238.67.
        EXPECT_NEAR(f.x(), 16 + i * (playerWidth + 8), pixel) << i;
        EXPECT_DOUBLE_EQ(f.y(), players[0]->frame().y()) << i;
        EXPECT_NEAR(loaders[i]->frame().midX(), f.midX(), pixel) << i;
        EXPECT_NEAR(loaders[i]->frame().midY(), f.midY(), pixel) << i;
    }
    // The last player ends where the card's inner margin begins: 16 + 310 + 16 = 342 = 358 - 16 at
    // 390.
    EXPECT_NEAR(players[2]->frame().maxX(), videos.width() - 16, pixel);
    // Together with the check on maxY below, this ties the height of the card to the players and
    // the button.
    EXPECT_DOUBLE_EQ(screen.bottomShare->frame().y(), players[0]->frame().maxY() + 16);
    EXPECT_DOUBLE_EQ(screen.bottomShare->frame().width(), width - 64);
    EXPECT_DOUBLE_EQ(screen.bottomShare->frame().maxY(), videos.height() - 16);
    // The page scrolls over both cards, no wider than the screen.
    EXPECT_DOUBLE_EQ(screen.scrollView->frame().width(), width);
    // Content as wide as the scroll view leaves nothing to scroll sideways.
    EXPECT_DOUBLE_EQ(screen.scrollView->contentSize().width, width);
    EXPECT_DOUBLE_EQ(screen.scrollView->contentSize().height, videos.maxY() + 16);
}

TEST(ZVMagazineViewController, LaysItsCardsOutForTheWidthItIsShownAtAndWhenItTurns) {
    // Upright and turned shapes, so the turn below goes from narrow to wide and the other way
    // round.
    const sdk::Size sizes[] = {{390, 844}, {320, 568}, {844, 390}};
    for (const auto size : sizes) {
        SCOPED_TRACE(size.width);
        MagazinePage page(size);
        expectLaidOutFor(*page.screen, size.width);
        // The card stands below the navigation bar.
        EXPECT_GE(inWindow(page.screen->titleView).y(), page.screen->navigationController()->navigationBar()->frame().maxY());
        // Turned, the window and the screen it holds take the other size, and the page follows.
        page.window->setFrame(sdk::Rect(0, 0, size.height, size.width));
        // The root view is given the new bounds explicitly, before the layout pass that carries
        // them down to the cards.
        page.window->rootViewController()->view()->setFrame(page.window->bounds());
        page.window->layoutIfNeeded();
        // After the turn the old height is the width: a page opened at 390 x 844 is now checked
        // for 844.
        expectLaidOutFor(*page.screen, size.height);
    }
}

TEST(ZVMagazineViewController, ScrolledToItsEndShowsTheBottomShareButton) {
    MagazinePage page({844, 390});
    auto scroll = page.screen->scrollView;
    // The content has to be taller than the window, or the drag below would prove nothing. At 844
    // wide one player alone is about 452.7 high, more than the window's 390.
    ASSERT_GT(scroll->contentSize().height, scroll->bounds().height());
    EXPECT_GT(inWindow(page.screen->bottomShare).maxY(), 390);
    // The furthest offset at rest: content plus bottom inset, less the visible height.
    const double end = scroll->contentSize().height + scroll->adjustedContentInset().bottom - scroll->bounds().height();
    scroll->simulateDrag({0, end});
    page.window->layoutIfNeeded();
    // Read in window coordinates after the scroll, so the two bounds below mean that the whole
    // button is on the screen.
    const auto share = inWindow(page.screen->bottomShare);
    EXPECT_GT(share.y(), 0);
    EXPECT_LE(share.maxY(), 390);
}

TEST(ZVMagazineViewController, AVideoThatLoadsShowsItselfAndStopsEveryLoader) {
    MagazinePage page({390, 844});
    auto& screen = *page.screen;
    const std::pair<std::shared_ptr<sdk::WebView>, const char*> players[] = {
        {screen.vimeoVideo, "/video/354307451?playsinline=1"},
        {screen.vimeoVideo2, "/video/354307511?playsinline=1"},
        {screen.vimeoVideo3, "/video/354307542?playsinline=1"}};
    for (const auto& [web, path] : players) {
        // The request must exist before its address is read. The init-capture is there because a
        // structured binding could not be captured by a lambda directly before C++20.
        ASSERT_TRUE(sdk::test::runMainQueueUntil([&web = web] { return web->page().pendingRequest().has_value(); }));
        EXPECT_NE(web->page().pendingRequest()->url->absoluteString().find(path), std::string::npos) << path;
        EXPECT_EQ(web->alpha(), 0);
    }
    for (const auto& loader : {screen.firstLoader, screen.secondLoader, screen.thirdLoader}) EXPECT_TRUE(loader->isAnimating());
    // The first player fails: it stays clear and the loaders go on.
    screen.vimeoVideo->page().fail(sdk::Error{"WebKitErrorDomain", 102, "Frame load interrupted", {}});
    // Gives the failure time to have its effect; without it the two checks below could pass merely
    // by being early.
    sdk::test::drainMainQueue();
    EXPECT_EQ(screen.vimeoVideo->alpha(), 0);
    EXPECT_TRUE(screen.firstLoader->isAnimating());
    // The second one loads: it shows, every loader stops, the third stays clear.
    screen.vimeoVideo2->page().complete();
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return screen.vimeoVideo2->alpha() == 1; }));
    EXPECT_EQ(screen.vimeoVideo->alpha(), 0);
    EXPECT_EQ(screen.vimeoVideo3->alpha(), 0);
    // One success stops the three loaders, including those over the failed player and the one
    // still waiting.
    for (const auto& loader : {screen.firstLoader, screen.secondLoader, screen.thirdLoader}) EXPECT_FALSE(loader->isAnimating());
    EXPECT_TRUE(page.events.empty());
}

TEST(ZVMagazineViewController, ItsButtonsOpenBothMagazinesAndShareTheConsultantsOne) {
    MagazinePage page({390, 844});
    auto& screen = *page.screen;
    ASSERT_TRUE(screen.magazineURL);
    EXPECT_NE(screen.magazineURL->find("/c/1001"), std::string::npos);
    // The address is built from the base, "/c/" and the user's number.
    EXPECT_EQ(ZVMagazineViewController::magazineAddress("https://revista.test", 1001), "https://revista.test/c/1001");
    const std::pair<std::shared_ptr<sdk::Button>, std::string> magazines[] = {
        {screen.actualMagazine, *screen.magazineURL}, {screen.oldMagazine, screen.oldURL}};
    for (const auto& [button, address] : magazines) {
        button->sendActions(sdk::ControlEvent::touchUpInside);
        auto browser = std::dynamic_pointer_cast<sdk::SafariViewController>(screen.presentedViewController());
        ASSERT_NE(browser, nullptr) << address;
        EXPECT_EQ(browser->url(), address);
        // The browser is closed and the queue drained before the next tap, so the next presented
        // controller is a new one.
        browser->tapDone();
        sdk::test::drainMainQueue();
    }
    EXPECT_NE(screen.oldURL.find("/revista-mobile"), std::string::npos);
    for (const auto& button : {screen.topShare, screen.bottomShare}) {
        button->sendActions(sdk::ControlEvent::touchUpInside);
        auto sheet = std::dynamic_pointer_cast<sdk::ActivityViewController>(screen.presentedViewController());
        ASSERT_NE(sheet, nullptr);
        ASSERT_EQ(sheet->activityItems().size(), 2u);
        EXPECT_EQ(sheet->activityItems()[0].text, localized("magazine-share.text"));
        EXPECT_EQ(sheet->activityItems()[1].text, *screen.magazineURL);
        sheet->cancel();
        sdk::test::drainMainQueue();
    }
    // Comparing the whole list fixes the order and rules out extra events, for instance from
    // closing the browser or cancelling the sheet.
    EXPECT_EQ(page.events, (std::vector<std::string>{"Magazine|View|View", "Magazine|View|View old", "Magazine|Share|top",
                                                     "Magazine|Share|bottom"}));
}

}  // namespace
}  // namespace Zadovov::zv_qr_and_magazine_test
