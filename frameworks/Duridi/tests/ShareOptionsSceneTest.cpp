// ShareOptionsSceneTest.cpp — the share options sheet opened by the share manager: its rows and
// texts, the chosen option shared from the sheet with its link, and closing.
#include <Duridi/ShareOptionsScene.h>

#include <gtest/gtest.h>

#include <sdk/testing/Testing.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Window.h>

#include "DuridiTestSupport.h"
#include "HomeTestSupport.h"

namespace share_options_scene_test {

using namespace Duridi;
using DuridiTest::configuration;
using nlohmann::json;

namespace {

// The home screen offers its own view as the source. Once an option is chosen, though, the share
// starts from the options sheet, and the anchor is that sheet's continue button.
class SourceScreen final : public sdk::ViewController, public ShareViewSourceProvider {
public:
    ShareViewSource shareViewSource() const override { return ShareViewSource::ofView(viewIfLoaded()); }
};

class ShareOptionsSceneTest : public DuridiTest::SettingsTest {
protected:
    void SetUp() override {
        DuridiTest::SettingsTest::SetUp();
        // No toggle is set, so the share goes by its section and the user row can open the options
        // sheet.
        DuridiSettings::shared().toggleSettings = std::make_shared<RovadaCore::ToggleSettings>(std::make_shared<DuridiTest::RemoteValues>());
        DuridiSettings::shared().analyticsTracker = analytics;
        DuridiSettings::shared().performanceTracker = performance;
        ::setenv("ZV_INFO_TRANSACTIONAL_RECEIVER_TOKEN", "receiver-token", 1);
        window->setRootViewController(home);
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        // The recorder has to report everything left before the token and the settings go, since a
        // share may still be finishing after the last expectation.
        sdk::test::runMainQueueUntil([&] { return performance->allLeft(); });
        ::unsetenv("ZV_INFO_TRANSACTIONAL_RECEIVER_TOKEN");
        DuridiTest::SettingsTest::TearDown();
    }
    // Opens the options sheet the way a user row does. It takes a magazine with both a page and a
    // shop address, and the tests configure a shop id before calling it. Returns null if something
    // else, or nothing, was presented, so callers assert the result first.
    std::shared_ptr<ShareOptionsViewController> openFromShare() {
        Magazine magazine{"u-1", "Revista 05", std::nullopt, "05", "2026", std::nullopt, "https://m.example.com/u-1",
                          "https://shop.example.com/u-1", std::nullopt, std::nullopt};
        manager->share(magazine, MagazineSection::user({}), false, RovadaCore::Brand::zodod, home);
        // Draining is enough here, as the sheet opens without asking the gateway for anything.
        sdk::test::drainMainQueue();
        auto sheet = std::dynamic_pointer_cast<ShareOptionsViewController>(home->presentedViewController());
        // Builds the labels, rows and buttons now, because the tests read them straight after this
        // returns.
        if (sheet) sheet->loadViewIfNeeded();
        return sheet;
    }

    DuridiTest::Backend backend;
    std::shared_ptr<DuridiTest::RecordingAnalytics> analytics = std::make_shared<DuridiTest::RecordingAnalytics>();
    std::shared_ptr<DuridiTest::RecordingPerformance> performance = std::make_shared<DuridiTest::RecordingPerformance>();
    std::shared_ptr<SourceScreen> home = std::make_shared<SourceScreen>();
    std::shared_ptr<sdk::Window> window = std::make_shared<sdk::Window>();
    // Made with the fixture, before SetUp puts the trackers and toggles in place, so the manager
    // has to look them up in the shared settings when it shares and not when it is built.
    std::shared_ptr<MagazineShareManagerProtocol> manager = MagazineShareManagerFactory::make();
};

}  // namespace

// Follows a choice from the opened sheet to the link: the second row is picked, the continue
// button shares it, and the system share sheet appears on top of the options sheet, not on the
// home screen.
TEST_F(ShareOptionsSceneTest, TheChosenOptionIsSharedFromTheSheet) {
    configure(configuration(RovadaCore::Language::brazil, RovadaCore::Brand::zodod, DuridiEnvironment::development, 1,
                            std::string("shop-9")));
    auto sheet = openFromShare();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->modalPresentationStyle, sdk::ModalPresentationStyle::fullScreen);
    EXPECT_EQ(analytics->events.back().action, "share");
    EXPECT_EQ(sheet->headlineLabel->text(), "Como deseja vender?");
    EXPECT_TRUE(sheet->subtitleLabel->isHidden());  // Brazil hides it
    const auto& rows = sheet->radioGroupView->radioOptionViews();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->titleLabel->text(), "Pelo Espaço Digital");
    EXPECT_EQ(rows[1]->titleLabel->text(), "Pessoalmente");
    // The first row is chosen from the start, so continuing without a tap would share through the
    // digital space.
    EXPECT_EQ(sheet->radioGroupView->selectedOptionIndex(), 0);

    ASSERT_TRUE(sdk::finder::tap(rows[1]));
    EXPECT_EQ(sheet->radioGroupView->selectedOptionIndex(), 1);
    ASSERT_TRUE(sdk::finder::tap(sheet->continueButton));
    // The choice adds a second event after the "share" recorded when the sheet opened, which is
    // why the latest one is read.
    EXPECT_EQ(analytics->events.back().action, "share socials");
    EXPECT_EQ(analytics->events.back().label, "ZODOD - Espaço Zodod - Revista 05");
    // Waits for the type and not just for a controller, since another one, such as the loading
    // dialog, may be presented on the sheet first.
    sdk::test::runMainQueueUntil([&] {
        return std::dynamic_pointer_cast<MagazineShareSheet>(sheet->presentedViewController()) != nullptr;
    });
    auto shareSheet = std::dynamic_pointer_cast<MagazineShareSheet>(sheet->presentedViewController());
    ASSERT_TRUE(shareSheet);
    EXPECT_EQ(shareSheet->anchor.view, sheet->continueButton);
    EXPECT_NE(shareSheet->activityItems()[0].text.find("Olá! Este é o link da Revista Interativa Zodod"), std::string::npos);
    auto posts = backend.gatewayReceived();
    ASSERT_FALSE(posts.empty());
    // Selling in person sends the magazine's page, although the magazine has a shop address as
    // well; the action recorded below is likewise the one without DS.
    EXPECT_NE(posts.back()["body"].get<std::string>().find("url: https://m.example.com/u-1"), std::string::npos);
    sdk::test::runMainQueueUntil([&] { return !backend.receiverReceived().empty(); });
    EXPECT_EQ(json::parse(backend.receiverReceived()[0]["body"].get<std::string>())["action"], "RI_ZODOD_SPACE_SHARE_WITHOUT_DS");
}

// The wording depends on the configured language, and Mexico shows the subtitle that Brazil hides.
TEST_F(ShareOptionsSceneTest, TextsByMarketAndClosing) {
    configure(configuration(RovadaCore::Language::mexico, RovadaCore::Brand::zodod, DuridiEnvironment::development, 1,
                            std::string("shop-9")));
    auto sheet = openFromShare();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->headlineLabel->text(), "¿Cómo deseas recibir el pedido de tu cliente?");
    EXPECT_FALSE(sheet->subtitleLabel->isHidden());
    EXPECT_EQ(sheet->radioGroupView->radioOptionViews()[0]->titleLabel->text(), "Por tu Sitio Zodod Digital");
    EXPECT_EQ(sheet->radioGroupView->radioOptionViews()[1]->titleLabel->text(), "Por WhatsApp");
    EXPECT_EQ(sheet->closeButton->accessibilityLabel, "Cerrar");
    ASSERT_TRUE(sdk::finder::tap(sheet->closeButton));
    sdk::test::drainMainQueue();
    EXPECT_EQ(home->presentedViewController(), nullptr);
    // Opening and closing the sheet asks for no link; the request waits for the continue button.
    EXPECT_TRUE(backend.gatewayReceived().empty());
}

// Uses Argentina, where the subtitle is expected on screen; a market that hides it, such as
// Brazil, would not suit the checks on its frame.
TEST_F(ShareOptionsSceneTest, TheSheetStacksItsHeaderOptionsAndFooterAboveTheContinueButton) {
    configure(configuration(RovadaCore::Language::argentina, RovadaCore::Brand::zodod, DuridiEnvironment::development, 1,
                            std::string("shop-9")));
    auto sheet = openFromShare();
    ASSERT_TRUE(sheet);
    // Frames have no meaning until layout has run, so this comes before the first measurement.
    sheet->view()->layoutIfNeeded();
    const auto root = sheet->view();
    // The views sit in different parents, the row labels inside rows inside the radio group, so
    // each frame is converted to the sheet's root view before positions are compared.
    const auto on = [&](const std::shared_ptr<sdk::View>& v) { return v->convert(v->bounds(), root); };
    const double width = root->bounds().width();
    // Top to bottom: the close button beside the headline, the hairline, the subtitle, the two
    // rows, the footer and the continue button at the foot of the sheet.
    const auto close = on(sheet->closeButton), headline = on(sheet->headlineLabel), separator = on(sheet->separatorView),
               subtitle = on(sheet->subtitleLabel), footer = on(sheet->footerLabel), button = on(sheet->continueButton);
    const auto& rows = sheet->radioGroupView->radioOptionViews();
    ASSERT_EQ(rows.size(), 2u);
    const auto first = on(rows[0]), second = on(rows[1]);
    // Each part must have a size and stay within the sheet's width; half a point is allowed for
    // rounding at the right edge.
    for (const auto& frame : {close, headline, separator, subtitle, first, second, footer, button}) {
        EXPECT_GT(frame.width(), 0);
        EXPECT_GT(frame.height(), 0);
        EXPECT_GE(frame.x(), 0);
        EXPECT_LE(frame.maxX(), width + 0.5);
    }
    EXPECT_DOUBLE_EQ(close.x(), VizDS::VizSpacing::small);
    EXPECT_GT(headline.x(), close.maxX());
    EXPECT_DOUBLE_EQ(separator.height(), 1);
    EXPECT_DOUBLE_EQ(separator.width(), width);
    // The close button and the headline share one line and may differ in height, so the hairline
    // has to clear the lower of the two. The checks that follow accept parts that touch but not
    // ones that overlap.
    EXPECT_GE(separator.y(), std::max(close.maxY(), headline.maxY()));
    EXPECT_GE(subtitle.y(), separator.maxY());
    EXPECT_GE(first.y(), subtitle.maxY());
    EXPECT_GE(second.y(), first.maxY());
    EXPECT_GE(footer.y(), second.maxY());
    // The footer is set 40 points further in than the continue button, which starts at the plain
    // margin.
    EXPECT_DOUBLE_EQ(footer.x(), VizDS::VizSpacing::small + 40);
    EXPECT_DOUBLE_EQ(button.x(), VizDS::VizSpacing::small);
    // One margin on each side is taken off the width, so the button is centred in the sheet.
    EXPECT_DOUBLE_EQ(button.width(), width - 2 * VizDS::VizSpacing::small);
    // The button ends where the root's bottom layout margin begins, and not at the very edge of
    // the sheet.
    EXPECT_NEAR(button.maxY(), root->bounds().height() - root->effectiveLayoutMargins().bottom, 0.5);
    // A row: the radio image beside its title, the subtitle under the title.
    const auto image = on(rows[0]->radioOptionImageView), title = on(rows[0]->titleLabel), text = on(rows[0]->subtitleLabel);
    EXPECT_GT(image.width(), 0);
    EXPECT_GT(title.x(), image.maxX());
    EXPECT_GE(text.y(), title.maxY());
}

}  // namespace share_options_scene_test
