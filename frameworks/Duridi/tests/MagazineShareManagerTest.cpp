// MagazineShareManagerTest.cpp — shares of a magazine over the real link service against the
// local back end: the text and link of each path, the user actions and analytics, the loading
// dialog, and the error dialogs.
#include <Duridi/MagazineShareManager.h>

#include <gtest/gtest.h>

#include <sdk/foundation/UserDefaults.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Window.h>

#include <Duridi/Dialog.h>

#include "DuridiTestSupport.h"
#include "HomeTestSupport.h"

namespace magazine_share_manager_test {

using namespace Duridi;
using DuridiTest::configuration;
using nlohmann::json;

namespace {

// Stands in for the screen a share starts from. The anchor is made once and kept, because the
// first test compares the sheet's anchor with this very pointer.
class SourceScreen final : public sdk::ViewController, public ShareViewSourceProvider {
public:
    std::shared_ptr<sdk::View> anchor = std::make_shared<sdk::View>();
    ShareViewSource shareViewSource() const override { return ShareViewSource::ofView(anchor); }
};

// Only the two addresses vary between tests. Both are optional because the manager tells an absent
// page (nullopt), which ends the share in an error dialog, from an empty one, which still gets its
// link. The title is fixed and comes back in the analytics label.
Magazine magazine(std::optional<std::string> viewUrl, std::optional<std::string> viewShopUrl) {
    return Magazine{"u-1", "Revista 05", std::nullopt, "05", "2026", std::nullopt, std::move(viewUrl), std::move(viewShopUrl),
                    std::nullopt, std::nullopt};
}

class MagazineShareManagerTest : public DuridiTest::SettingsTest {
protected:
    void SetUp() override {
        DuridiTest::SettingsTest::SetUp();
        // The standard defaults outlive a single test, so a sharing preference left behind by an
        // earlier one would change which checkout type is sent.
        sdk::UserDefaults::standard().removeObject(std::string(DependencyContainer::sharingPreferenceKey));
        // The test keeps hold of these values while the toggle settings read the same object, so a
        // toggle set after SetUp still counts.
        remote = std::make_shared<DuridiTest::RemoteValues>();
        DuridiSettings::shared().toggleSettings = std::make_shared<RovadaCore::ToggleSettings>(remote);
        DuridiSettings::shared().analyticsTracker = analytics;
        DuridiSettings::shared().performanceTracker = performance;
        ::setenv("ZV_INFO_TRANSACTIONAL_RECEIVER_TOKEN", "receiver-token", 1);
        window->setRootViewController(screen);
        window->makeKeyAndVisible();
        // Cast to the concrete class because the tests need its loadingDialogController().
        manager = std::dynamic_pointer_cast<MagazineShareManager>(MagazineShareManagerFactory::make());
    }
    void TearDown() override {
        // A share can still be finishing when the test body ends. Waiting until the recorder says
        // everything has left, then draining the queue, lets that work run while the token and the
        // settings are still in place; the base class is torn down last for the same reason.
        sdk::test::runMainQueueUntil([&] { return performance->allLeft(); });
        sdk::test::drainMainQueue();
        ::unsetenv("ZV_INFO_TRANSACTIONAL_RECEIVER_TOKEN");
        DuridiTest::SettingsTest::TearDown();
    }
    // Waits until the share ends in a sheet or a dialog.
    std::shared_ptr<sdk::ViewController> outcome() {
        // The loading dialog is a presented controller too, so waiting for a non-null one would
        // stop too early. Callers then cast the result: a sheet where a dialog was due, or the
        // reverse, becomes null and fails their ASSERT_TRUE.
        sdk::test::runMainQueueUntil([&] {
            auto shown = screen->presentedViewController();
            return shown && shown != manager->loadingDialogController();
        });
        return screen->presentedViewController();
    }
    // The user actions in the order the receiver got them. The recorded body is a string holding
    // JSON, so it is parsed again before the action is read.
    std::vector<std::string> actions() const {
        std::vector<std::string> out;
        for (const auto& post : backend.receiverReceived()) out.push_back(json::parse(post["body"].get<std::string>())["action"]);
        return out;
    }
    // The GraphQL text of the latest gateway request. With no request it is an empty string, so a
    // search in it fails the expectation instead of calling back() on an empty list.
    std::string lastQuery() const {
        auto posts = backend.gatewayReceived();
        return posts.empty() ? std::string() : json::parse(posts.back()["body"].get<std::string>())["query"].get<std::string>();
    }

    // Declared first, so it is built before the other members here and destroyed after them.
    DuridiTest::Backend backend;
    std::shared_ptr<DuridiTest::RemoteValues> remote;
    std::shared_ptr<DuridiTest::RecordingAnalytics> analytics = std::make_shared<DuridiTest::RecordingAnalytics>();
    std::shared_ptr<DuridiTest::RecordingPerformance> performance = std::make_shared<DuridiTest::RecordingPerformance>();
    std::shared_ptr<SourceScreen> screen = std::make_shared<SourceScreen>();
    std::shared_ptr<sdk::Window> window = std::make_shared<sdk::Window>();
    std::shared_ptr<MagazineShareManager> manager;
};

}  // namespace

// With the preference toggle on and no stored preference, the checkout type is CUSTOMER_DECISION.
// The magazine has both addresses, and the shop's is the one sent for a link.
TEST_F(MagazineShareManagerTest, ByPreferenceTheShopLinkGoesOutWithTheDigitalSpaceText) {
    configure(configuration(RovadaCore::Language::brazil, RovadaCore::Brand::zodod, DuridiEnvironment::development, 12345,
                            std::string("shop-9")));
    remote->toggles["ri_checkout_type_preference"] = true;
    manager->share(magazine("https://m.example.com/u-1", "https://shop.example.com/u-1"), MagazineSection::consultant({}), false,
                   RovadaCore::Brand::zodod, screen);
    // Read before the main queue runs again: share() has already presented the loading dialog when
    // it returns.
    EXPECT_EQ(screen->presentedViewController(), manager->loadingDialogController());
    EXPECT_EQ(manager->loadingDialogController()->title(), "Preparando link...");
    auto sheet = std::dynamic_pointer_cast<MagazineShareSheet>(outcome());
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->activityItems().size(), 1u);
    EXPECT_EQ(sheet->activityItems()[0].text,
              "Olá! Este é o link da Revista Interativa Zodod!\nRapidinho você encontra os produtos que precisa e finaliza o "
              "pedido pelo Meu Espaço Digital.\nÉ simples! Toque aqui: https://zdv.example.com/a1B2c3");
    EXPECT_EQ(sheet->anchor.view, screen->anchor);
    const auto query = lastQuery();
    EXPECT_NE(query.find("checkoutType: CUSTOMER_DECISION"), std::string::npos) << query;
    EXPECT_NE(query.find("url: https://shop.example.com/u-1"), std::string::npos) << query;
    // The label joins the magazine's title, the checkout type and the kind of link.
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(analytics->events[0].label, "Revista 05 - CUSTOMER_DECISION - ecommerce");
    // The user action travels apart from the link request, so a sheet on screen does not prove
    // that it has arrived; it needs a wait of its own.
    sdk::test::runMainQueueUntil([&] { return !backend.receiverReceived().empty(); });
    EXPECT_EQ(actions(), std::vector<std::string>{"RI_SHARE_ECOMMERCE_LINK_PREFERS_CUSTOMER_DECISION"});
}

// The magazine has no shop address, so the user row shares its page at once instead of opening the
// share options sheet.
TEST_F(MagazineShareManagerTest, ADirectShareOfTheUserRowUsesThePageAndTheBrandsText) {
    configure(configuration(RovadaCore::Language::malaysia, RovadaCore::Brand::vivozi));
    // Answers the next gateway request in place of the back end's usual short link.
    backend.queueGatewayAnswers(json::array({{{"status", 200},
                                              {"body", R"({"data":{"shareableLink":{"link":"https://long","shortLink":""}}})"}}}));
    manager->share(magazine("https://m.example.com/u-1", std::nullopt), MagazineSection::user({}), false,
                   RovadaCore::Brand::vivozi, screen);
    EXPECT_EQ(manager->loadingDialogController()->title(), "Generating link...");
    auto sheet = std::dynamic_pointer_cast<MagazineShareSheet>(outcome());
    ASSERT_TRUE(sheet);
    const auto& text = sheet->activityItems()[0].text;
    EXPECT_EQ(text.substr(0, 40), "Do you already know the new Interactive ");
    EXPECT_EQ(text.substr(text.size() - 14), ": https://long");  // an empty short link shares the long one
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(analytics->events[0].action, "share");
    sdk::test::runMainQueueUntil([&] { return !backend.receiverReceived().empty(); });
    EXPECT_EQ(actions(), std::vector<std::string>{"RI_ZODOD_SPACE_SHARE_WITHOUT_DS"});
    // The action name is the same as for the other brand; the brand itself travels in this header,
    // in capitals.
    EXPECT_EQ(backend.receiverReceived()[0]["headers"]["brand"], "VIVOZI");
}

// Without a configuration the share is reported and its user action recorded first; it fails
// where its link would be fetched, with no loading dialog and nothing asked of the gateway.
TEST_F(MagazineShareManagerTest, WithoutConfigurationTheShareFailsAfterItIsReportedAndRecorded) {
    manager->share(magazine("https://m.example.com/u-1", std::nullopt), MagazineSection::user({}), false,
                   RovadaCore::Brand::zodod, screen);
    // Compared as soon as share() returns, when a share with a configuration would already show
    // the loading dialog.
    EXPECT_NE(screen->presentedViewController(), manager->loadingDialogController());
    auto dialog = std::dynamic_pointer_cast<DialogController>(outcome());
    ASSERT_TRUE(dialog);
    // With no configuration to give a language, the dialog speaks Portuguese.
    EXPECT_EQ(dialog->title(), "Ops, algo deu errado.");
    EXPECT_EQ(dialog->body(),
              "Estamos com uma instabilidade em nossos sistemas.\nPor favor, volte mais tarde ou entre em contato com nosso "
              "atendimento.");
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(analytics->events[0].action, "share");
    sdk::test::runMainQueueUntil([&] { return !backend.receiverReceived().empty(); });
    EXPECT_EQ(actions(), std::vector<std::string>{"RI_ZODOD_SPACE_SHARE_WITHOUT_DS"});
    EXPECT_TRUE(backend.gatewayReceived().empty());

    // The same from the share options sheet's choice.
    analytics->events.clear();
    // The first dialog has to be gone before the next share, or outcome() would return it at once
    // and the second check would pass on the old dialog.
    screen->dismiss(false);
    sdk::test::drainMainQueue();
    // This overload takes the brand as text and an option already chosen, so no section decides
    // the route.
    manager->share(magazine("https://m.example.com/u-1", "https://shop.example.com/u-1"), "ZODOD",
                   ShareOption::digitalSpace("https://shop.example.com/u-1"), screen);
    ASSERT_TRUE(std::dynamic_pointer_cast<DialogController>(outcome()));
    // The first share's post is still in the list, hence two; the new action is the last.
    sdk::test::runMainQueueUntil([&] { return backend.receiverReceived().size() == 2; });
    EXPECT_EQ(actions().back(), "RI_ZODOD_SPACE_SHARE_WITH_DS");
    EXPECT_TRUE(backend.gatewayReceived().empty());
}

// Two failures at different stages: an absent page stops the share before it is reported, while a
// gateway error comes back after the loading dialog and the request.
TEST_F(MagazineShareManagerTest, AMissingPageOrAFailedLinkShowsTheErrorDialog) {
    configure(configuration(RovadaCore::Language::colombia));
    manager->share(magazine(std::nullopt, std::nullopt), MagazineSection::user({}), false, RovadaCore::Brand::zodod, screen);
    auto missing = std::dynamic_pointer_cast<DialogController>(outcome());
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->body(), "Lo sentimos, no se pudieron cargar los datos de la revista.");
    EXPECT_EQ(missing->primaryButtonTitle(), "Entendi");
    // Nothing is reported here, unlike a share without a configuration, which has its event
    // recorded before it fails.
    EXPECT_TRUE(analytics->events.empty());
    // Closing the dialog leaves the screen free for the next share; outcome() would otherwise find
    // this dialog again.
    missing->tapPrimary();
    sdk::test::drainMainQueue();
    ASSERT_EQ(screen->presentedViewController(), nullptr);

    backend.queueGatewayAnswers(json::array({{{"status", 500}, {"body", "{}"}}}));
    manager->share(magazine("https://m.example.com/u-1", std::nullopt), MagazineSection::consultant({}), false,
                   RovadaCore::Brand::zodod, screen);
    auto failed = std::dynamic_pointer_cast<DialogController>(outcome());
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->title(), "Uups, Algo salió mal.");
    EXPECT_FALSE(failed->body().empty());
    failed->tapPrimary();
    sdk::test::drainMainQueue();

    // A second share presents the same loading dialog again.
    auto first = manager->loadingDialogController();
    // The queued 500 was used up by the previous share, so this request gets the back end's usual
    // short link.
    manager->share(magazine("https://m.example.com/u-1", std::nullopt), MagazineSection::specialMagazine(), false,
                   RovadaCore::Brand::zodod, screen);
    EXPECT_EQ(screen->presentedViewController(), first);
    auto sheet = std::dynamic_pointer_cast<MagazineShareSheet>(outcome());
    ASSERT_TRUE(sheet);
    // Text and link are joined by a space, which stays in front when the text is empty.
    EXPECT_EQ(sheet->activityItems()[0].text, " https://zdv.example.com/a1B2c3");  // the special magazine has no text
}

// Only an absent page stops a share: an empty address is asked for its link like any other.
TEST_F(MagazineShareManagerTest, AnEmptyPageAddressStillAsksForItsLink) {
    configure(configuration(RovadaCore::Language::brazil, RovadaCore::Brand::zodod, DuridiEnvironment::development, 12345,
                            std::string("shop-9")));
    // Runs the same share by both routes, first by section and then by the checkout preference,
    // since each has to let an empty address through.
    for (bool byPreference : {false, true}) {
        SCOPED_TRACE(byPreference);
        remote->toggles["ri_checkout_type_preference"] = byPreference;
        // The back end keeps its requests across the two passes, so each pass counts from its own
        // start: 0 to 1, then 1 to 2.
        const auto asked = backend.gatewayReceived().size();
        manager->share(magazine("", std::nullopt), MagazineSection::user({}), false, RovadaCore::Brand::zodod, screen);
        EXPECT_EQ(screen->presentedViewController(), manager->loadingDialogController());
        ASSERT_TRUE(std::dynamic_pointer_cast<MagazineShareSheet>(outcome()));
        EXPECT_EQ(backend.gatewayReceived().size(), asked + 1);
        // Clears the sheet so that the second pass can present the loading dialog on a free
        // screen.
        screen->dismiss(false);
        sdk::test::drainMainQueue();
    }
}

}  // namespace magazine_share_manager_test
