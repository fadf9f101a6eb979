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
#include "features/content/pager/ZVPageControlViewController.h"
#include "features/content/qr/ZVQRGeneratorViewController.h"
#include "platform/uikit/Localization.h"

namespace Zadovov::zv_qr_and_magazine_test {
namespace {

std::string decode(const sdk::Image& image) {
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    hints.setTryHarder(true);
    ZXing::ImageView view(image.rgba.data(), image.pixelWidth, image.pixelHeight, ZXing::ImageFormat::RGBX);
    auto result = ZXing::ReadBarcode(view, hints);
    return result.isValid() ? result.text() : std::string();
}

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
    const Case cases[] = {{"MARIA", "Maria", "M"},
                          {"maría laura gómez", "María Laura Gómez", "mg"},
                          {"Ana  Paz", "Ana Paz", "AP"},
                          {std::nullopt, "-", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.userName);
        ZVQRGeneratorViewModel model(named(c.name), false);
        EXPECT_EQ(model.userName(), c.userName);
        EXPECT_EQ(model.nameInitials(), c.initials);
        EXPECT_EQ(model.userCode(), "20451");
    }
    ZVQRGeneratorViewModel nobody(std::nullopt, false);
    EXPECT_EQ(nobody.userName(), localized("none-symbol"));
    EXPECT_EQ(nobody.userCode(), localized("none-symbol"));
    EXPECT_EQ(nobody.nameInitials(), "");
}

std::shared_ptr<sdk::Window> show(const std::shared_ptr<sdk::ViewController>& root) {
    auto window = std::make_shared<sdk::Window>();
    window->setRootViewController(root);
    window->makeKeyAndVisible();
    return window;
}

TEST(ZVQRGeneratorViewController, ShowsTheCodeAndAQRCodeThatReadsBackAsIt) {
    auto screen = std::make_shared<ZVQRGeneratorViewController>();
    screen->baseViewModel = std::make_shared<ZVQRGeneratorViewModel>(named("Lucia Perez"), false);
    auto window = show(std::make_shared<sdk::NavigationController>(screen));
    screen->view()->layoutIfNeeded();
    EXPECT_EQ(screen->codeLabel->text(), "20451");
    EXPECT_EQ(screen->nameInitialsLabel->text(), "LP");
    EXPECT_EQ(screen->title(), localized("QRGenerator.title"));
    ASSERT_TRUE(screen->qrCode->image());
    EXPECT_EQ(decode(*screen->qrCode->image()), "20451");
    EXPECT_DOUBLE_EQ(screen->nameInitialsContentView->layer()->cornerRadius, screen->nameInitialsContentView->bounds().width() / 2);
}

TEST(ZVMagazineViewController, OpensTheConsultantsMagazineAndSharesItWithTheText) {
    ZVContentEnvironment::shared().reset();
    std::vector<std::string> events;
    ZVContentEnvironment::shared().sendEvent = [&](const std::string& c, const std::string& a, const std::string& l) {
        events.push_back(c + "|" + a + "|" + l);
    };
    EXPECT_EQ(ZVMagazineViewController::magazineAddress("https://revista.test", 1001), "https://revista.test/c/1001");
    auto screen = std::make_shared<ZVMagazineViewController>();
    screen->userId = 1001;
    auto window = show(std::make_shared<sdk::NavigationController>(screen));
    screen->view()->layoutIfNeeded();
    ASSERT_TRUE(screen->magazineURL);
    EXPECT_NE(screen->magazineURL->find("/c/1001"), std::string::npos);
    EXPECT_NE(screen->oldURL.find("/revista-mobile"), std::string::npos);
    EXPECT_NE(screen->url.find("/video/354307451?playsinline=1"), std::string::npos);
    EXPECT_EQ(screen->vimeoVideo->alpha(), 0);
    screen->didFinish(screen->vimeoVideo2, nullptr);
    EXPECT_EQ(screen->vimeoVideo2->alpha(), 1);
    EXPECT_EQ(screen->vimeoVideo->alpha(), 0);
    EXPECT_FALSE(screen->firstLoader->isAnimating());
    screen->visitContent();
    auto browser = std::dynamic_pointer_cast<sdk::SafariViewController>(screen->presentedViewController());
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->url(), *screen->magazineURL);
    browser->tapDone();
    sdk::test::drainMainQueue();
    for (const char* label : {"top", "bottom"}) {
        screen->shareContent(label);
        auto sheet = std::dynamic_pointer_cast<sdk::ActivityViewController>(screen->presentedViewController());
        ASSERT_NE(sheet, nullptr);
        ASSERT_EQ(sheet->activityItems().size(), 2u);
        EXPECT_EQ(sheet->activityItems()[0].text, localized("magazine-share.text"));
        EXPECT_EQ(sheet->activityItems()[1].text, *screen->magazineURL);
        sheet->finish(std::nullopt, false);
        sdk::test::drainMainQueue();
    }
    EXPECT_EQ(events, (std::vector<std::string>{"Magazine|View|View", "Magazine|Share|top", "Magazine|Share|bottom"}));
    ZVContentEnvironment::shared().reset();
}

}  // namespace
}  // namespace Zadovov::zv_qr_and_magazine_test
