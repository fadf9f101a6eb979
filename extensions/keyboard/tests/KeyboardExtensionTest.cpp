#include <httplib.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <sdk/foundation/UserDefaults.h>
#include <sdk/keyboardhost/KeyboardHost.h>
#include <sdk/testing/Testing.h>
#include <sdk/testing/TreePaths.h>

#include <RovadaKeyboard/ErrorView.h>

#include <fstream>

#include <sdk/analytics/HitTracker.h>
#include <sdk/ui/Screen.h>

#include "KeyboardViewController.h"
#include "LocalBackend.h"
#include "RovadaKeyboardAnalytics.h"
#include "RovadaUserDataProvider.h"

namespace RovadaKeyboardExtension {
namespace {

using nlohmann::json;

class ExtensionFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        server_ = std::make_unique<LocalBackend::Server>(LocalBackend::LocalBackendConfig::defaults());
        ASSERT_TRUE(server_->start(error)) << error;
        environment_ = {{"ZV_INFO_KEYBOARD_BFF_HOST_PRD", server_->baseURL()},
                        {"ZV_INFO_KEYBOARD_BFF_TOKEN_PRD", "prd-token"},
                        {"ZV_INFO_APP_GROUP_IDENTIFIER", "group.test.keyboard"}};
    }
    // The containing application's side: writes the shared preferences.
    void signIn(std::optional<long long> code, std::optional<std::string> country) {
        auto suite = sdk::UserDefaults::suite("group.test.keyboard");
        ASSERT_NE(suite, nullptr);
        if (code) suite->set(sdk::PropertyValue(static_cast<std::int64_t>(*code)), RovadaUserDataProvider::consultantCodeKey);
        if (country) suite->set(sdk::PropertyValue(*country), RovadaUserDataProvider::countryKey);
        ASSERT_TRUE(suite->synchronize());
    }
    std::optional<sdk::KeyboardResult> run(const sdk::KeyboardSession& session) {
        std::string error;
        auto result = sdk::runKeyboard(sdk::test::buildPath("bin/zv-keyboard"), session, environment_, error);
        EXPECT_TRUE(result) << error;
        return result;
    }
    json received() const {
        httplib::Client client("127.0.0.1", server_->port());
        auto res = client.Get("/keyboard-extension-bff/test/received");
        return res ? json::parse(res->body)["received"] : json::array();
    }

    std::unique_ptr<LocalBackend::Server> server_;
    std::map<std::string, std::string> environment_;
};

TEST_F(ExtensionFixture, LoadsTheHomeForTheSignedInConsultantAndTypesTheShortHomeLink) {
    signIn(4321, "CHILE");
    sdk::KeyboardSession session;
    session.text = "Hola amiga ";
    session.actions = {"load", "digital-space", "my-disclosure", "next-keyboard", "delete"};
    auto result = run(session);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->exitCode, 0);
    ASSERT_FALSE(result->log.empty());
    EXPECT_EQ(result->log[0], "content: Textos prontos Imagens Revistas");
    ASSERT_EQ(result->insertedTexts.size(), 1u);
    EXPECT_EQ(result->insertedTexts[0], server_->baseURL() + "/s/1");
    EXPECT_EQ(result->openedURLs, std::vector<std::string>{"ridururazovo://zv/mod/my_disclosure"});
    EXPECT_EQ(result->deleteBackwardCount, 1u);
    EXPECT_EQ(result->text, "Hola amiga " + (server_->baseURL() + "/s").substr(0) + "/");

    auto requests = received();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0]["path"], "/keyboard-extension-bff/home");
    EXPECT_EQ(requests[0]["headers"]["userId"], "4321");
    EXPECT_EQ(requests[0]["headers"]["country"], "CL");
    EXPECT_EQ(requests[0]["headers"]["Authorization"], "Bearer prd-token");
    auto body = json::parse(requests[1]["body"].get<std::string>());
    EXPECT_EQ(body["type"], "HOME_ED");
    EXPECT_EQ(body["linkParams"]["shopId"], "loja-ana");
    EXPECT_EQ(body["linkParams"]["url"],
              "https://minhaloja.example/consultoria/loja-ana&utm_source=rovada&utm_medium=compartilhamento_teclado&utm_term=loja-ana");
}

TEST_F(ExtensionFixture, OpensASectionAndTypesAnItem) {
    signIn(4321, "BRAZIL");
    sdk::KeyboardSession session;
    session.actions = {"load", "section:0", "item:0", "item:2"};
    auto result = run(session);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->log.at(1), "section: Textos prontos, 3 items");
    ASSERT_EQ(result->insertedTexts.size(), 2u);
    EXPECT_EQ(result->insertedTexts[0], "Bom dia! Conheça as novidades do ciclo.\n");
    // The home's own short link was the first one made.
    EXPECT_EQ(result->insertedTexts[1], "Confira a revista na minha loja:" + server_->baseURL() + "/s/2");
    EXPECT_GT(result->peakResidentKilobytes, 0);
    auto requests = received();
    ASSERT_EQ(requests.size(), 4u);
    // The home's short link and the folder may reach the back end in either order.
    std::size_t folders = 0;
    for (std::size_t i = 1; i < 3; ++i) {
        if (requests[i]["path"] != "/keyboard-extension-bff/folder/123") continue;
        ++folders;
        EXPECT_EQ(requests[i]["query"], "shopId=loja-ana");
    }
    EXPECT_EQ(folders, 1u);
    EXPECT_EQ(json::parse(requests[3]["body"].get<std::string>())["type"], "RI");
}

TEST_F(ExtensionFixture, TheShownKeyboardIsAViewTreeWithItsKeysAndTiles) {
    signIn(4321, "MALAYSIA");
    sdk::KeyboardSession session;
    session.needsInputModeSwitchKey = false;
    session.actions = {"load", "describe", "next-keyboard"};
    auto result = run(session);
    ASSERT_TRUE(result);
    const auto& tree = result->log.at(1);
    for (const char* shown : {"keyboard.key.delete", "keyboard.key.myDisclosure", "keyboard.home.section.0", "Textos prontos",
                              "Zodod Keyboard"})
        EXPECT_NE(tree.find(shown), std::string::npos) << shown << "\n" << tree;
    EXPECT_EQ(tree.find("keyboard.error"), std::string::npos) << "the error layer is hidden";
    EXPECT_EQ(result->log.at(2), "next-keyboard hidden") << "the system shows its own switch key";
}

TEST_F(ExtensionFixture, PicturesThatDecodeReachThePasteboard) {
    signIn(4321, "BRAZIL");
    sdk::KeyboardSession session;
    session.actions = {"load", "section:1", "item:0", "item:1", "item:2"};
    auto result = run(session);
    ASSERT_TRUE(result);
    std::vector<std::string> lines(result->log.begin() + 1, result->log.begin() + 4);
    EXPECT_EQ(lines, (std::vector<std::string>{"section: Imagens, 3 items", "pasteboard: image", "pasteboard: gif"}));
    EXPECT_EQ(result->log.at(4).rfind("clicks: ", 0), 0u) << "a page posing as a picture leaves the pasteboard alone";
    EXPECT_TRUE(result->insertedTexts.empty());
}

TEST_F(ExtensionFixture, ShowsItsErrorsWithoutFullAccessOrConsultant) {
    sdk::KeyboardSession session;
    session.actions = {"load"};
    auto missing = run(session);
    ASSERT_TRUE(missing);
    // Without a country the device's language decides: Portuguese here.
    RovadaKeyboard::HomeError missingUser = RovadaKeyboard::HomeError::missingUserInformation;
    EXPECT_EQ(missing->log.at(0), "error: " + missingUser.errorDescription(RovadaCore::Language::brazil) + " [Atualizar]");

    signIn(10, "BRAZIL");
    session.hasFullAccess = false;
    session.needsInputModeSwitchKey = false;
    session.actions = {"load", "next-keyboard", "settings"};
    auto noAccess = run(session);
    ASSERT_TRUE(noAccess);
    RovadaKeyboard::HomeError fullAccess = RovadaKeyboard::HomeError::keyboardFullAccessNotProvided;
    EXPECT_EQ(noAccess->log.at(0), "error: " + fullAccess.errorDescription(RovadaCore::Language::brazil) + " [Ir a Ajustes]");
    EXPECT_EQ(noAccess->log.at(1), "next-keyboard hidden");
    EXPECT_EQ(noAccess->openedURLs, std::vector<std::string>{"app-settings:"});
    EXPECT_TRUE(received().empty());
}

std::vector<std::string> hits(const sdk::KeyboardResult& result) {
    std::vector<std::string> out;
    for (const auto& line : result.log)
        if (line.rfind("hit: ", 0) == 0) out.push_back(line.substr(5));
    return out;
}

TEST_F(ExtensionFixture, AnalyticsHitsCarryTheConsultantAndCountryOnlyWithAUsableTrackingIdentifier) {
    signIn(4321, "CHILE");
    sdk::KeyboardSession session;
    session.actions = {"load", "section:0", "item:0", "back"};
    auto off = run(session);
    ASSERT_TRUE(off);
    EXPECT_EQ(off->log.at(0), "content: Textos prontos Imagens Revistas") << "the keyboard goes on without analytics";
    EXPECT_TRUE(hits(*off).empty());

    for (const char* wrong : {"", "UA 1 2", "UA-1;rm"}) {
        environment_["ZV_INFO_GOOGLE_ANALYTICS_ID"] = wrong;
        auto result = run(session);
        ASSERT_TRUE(result);
        EXPECT_TRUE(hits(*result).empty()) << wrong;
        EXPECT_EQ(result->insertedTexts.size(), 1u);
    }

    environment_["ZV_INFO_GOOGLE_ANALYTICS_ID"] = "UA-1234-5";
    auto on = run(session);
    ASSERT_TRUE(on);
    EXPECT_EQ(hits(*on), (std::vector<std::string>{
                             "Keyboard - mydisclosure | view | open | cd33=4321 | cd44=CL",
                             "Keyboard - mydisclosure | click | Textos prontos | cd33=4321 | cd44=CL",
                             "Keyboard - mydisclosure | Textos prontos - message | t1 | cd33=4321 | cd44=CL",
                             "Keyboard - mydisclosure | back | Textos prontos | cd33=4321 | cd44=CL",
                         }));
}

TEST_F(ExtensionFixture, UserActionsReachTheReceiverAndWaitForItAcrossARestart) {
    signIn(4321, "BRAZIL");
    // A receiver that is not there yet: the post is kept.
    int port = 0;
    {
        LocalBackend::Server absent(LocalBackend::LocalBackendConfig::defaults());
        std::string error;
        ASSERT_TRUE(absent.start(error)) << error;
        port = absent.port();
    }
    environment_["ZV_INFO_KEYBOARD_RECEIVER_HOST_PRD"] = "http://127.0.0.1:" + std::to_string(port);
    environment_["ZV_INFO_TRANSACTIONAL_RECEIVER_TOKEN_PRD"] = "receiver-token";
    sdk::KeyboardSession session;
    session.actions = {"load", "wait:0.5"};
    ASSERT_TRUE(run(session));

    auto config = LocalBackend::LocalBackendConfig::defaults();
    config.port = port;
    LocalBackend::Server receiver(config);
    std::string error;
    ASSERT_TRUE(receiver.start(error)) << error;
    session.actions = {"load", "section:0", "item:0", "wait:0.5"};
    ASSERT_TRUE(run(session));

    httplib::Client client("127.0.0.1", port);
    auto res = client.Get("/data-transactional-receiver/test/received");
    ASSERT_TRUE(res);
    auto posts = json::parse(res->body)["received"];
    std::vector<std::string> actions;
    for (const auto& post : posts) {
        auto body = json::parse(post["body"].get<std::string>(), nullptr, false);
        actions.push_back(body.value("action", ""));
        EXPECT_EQ(post["headers"]["Authorization"], "Bearer receiver-token");
        EXPECT_EQ(body["zkId"], "4321");
        EXPECT_EQ(body["shopId"], "loja-ana");
        EXPECT_EQ(body["country"], "BR");
    }
    std::sort(actions.begin(), actions.end());
    EXPECT_EQ(actions, (std::vector<std::string>{"KEYBOARD_SHARE_TEXT", "KEYBOARD_START_APP", "KEYBOARD_START_APP"}));
}

// The keyboard's controller in this process, over a session handed in as the host does.
std::shared_ptr<sdk::KeyboardHostContext> hostContext(const std::string& directory) {
    const std::string path = directory + "/session.json";
    std::ofstream(path) << R"({"text": "", "hasFullAccess": false, "needsInputModeSwitchKey": true})";
    setenv("ZV_KEYBOARD_SESSION", path.c_str(), 1);
    std::string error;
    auto host = sdk::KeyboardHostContext::fromEnvironment(error);
    unsetenv("ZV_KEYBOARD_SESSION");
    return host;
}

TEST(KeyboardViewController, TheAreaIs320PointsHighInPortraitElse180AndFollowsRotation) {
    const auto saved = sdk::Screen::main().profile();
    auto profile = saved;
    profile.size = {844, 390};
    sdk::Screen::main().setProfile(profile);
    auto host = hostContext(sdk::test::makeTempDir("keyboard"));
    ASSERT_TRUE(host);
    auto controller = std::make_shared<KeyboardViewController>(host);
    controller->layoutViewIfNeeded();
    EXPECT_EQ(controller->keyboardHeightConstraint()->constant, 180);
    EXPECT_EQ(controller->keyboardHomeChildViewController()->view()->superview(), controller->view());
    EXPECT_EQ(controller->keyboardHomeChildViewController()->view()->frame().height(), 180);

    profile.size = {390, 844};
    sdk::Screen::main().setProfile(profile);
    controller->viewWillTransition();
    EXPECT_EQ(controller->keyboardHeightConstraint()->constant, 320);
    EXPECT_EQ(controller->view()->frame().height(), 320);
    profile.size = {500, 500};
    sdk::Screen::main().setProfile(profile);
    EXPECT_EQ(KeyboardViewController::keyboardHeight(), 180);
    sdk::Screen::main().setProfile(saved);
    RovadaKeyboard::RovadaKeyboard::reset();
}

TEST(RovadaKeyboardAnalytics, NumericDimensionKeysBecomeDimensionsAndScreenNamesStay) {
    setenv("ZV_INFO_GOOGLE_ANALYTICS_ID", "UA-77-1", 1);
    sdk::analytics::HitAnalytics::shared().resetForTesting();
    auto& analytics = RovadaKeyboardAnalytics::shared();
    analytics.resetForTesting();
    analytics.track(RovadaCore::AnalyticScreenView("Keyboard home", {}, std::nullopt));
    RovadaCore::AnalyticsEventParameters parameters;
    parameters.customDimensions = std::map<std::string, std::string>{{"33", "1"}, {"abc", "x"}, {"", "y"}};
    analytics.track(RovadaCore::AnalyticEvent(std::nullopt, std::nullopt, "c", "a", "l", 3, parameters));
    auto tracker = sdk::analytics::HitAnalytics::shared().defaultTracker();
    ASSERT_TRUE(tracker);
    auto sent = tracker->hits();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].customDimensions, (std::map<int, std::string>{{33, "1"}}));
    EXPECT_EQ(sent[1].screenName, "Keyboard home");
    EXPECT_EQ(sent[1].value, 3);
    unsetenv("ZV_INFO_GOOGLE_ANALYTICS_ID");
    analytics.resetForTesting();
    EXPECT_FALSE(analytics.isEnabled());
    for (const char* id : {"UA-1-2", "G-ABC123"}) EXPECT_TRUE(RovadaKeyboardAnalytics::isUsableTrackingIdentifier(id));
    for (const char* id : {"", "UA 1", "ua/1"}) EXPECT_FALSE(RovadaKeyboardAnalytics::isUsableTrackingIdentifier(id));
}

TEST(RovadaUserDataProvider, ReadsTheSharedKeys) {
    auto suite = sdk::UserDefaults::suite("group.test.provider");
    RovadaUserDataProvider provider(suite);
    EXPECT_EQ(provider.consultantCode(), 0);
    EXPECT_EQ(provider.country(), std::nullopt);
    struct Case { const char* stored; std::optional<RovadaCore::Language> country; };
    for (const auto& c : {Case{"MALAYSIA", RovadaCore::Language::malaysia}, Case{"PERU", RovadaCore::Language::peru},
                          Case{"Brazil", std::nullopt}, Case{"brazil", std::nullopt}}) {
        suite->set(sdk::PropertyValue(std::string(c.stored)), RovadaUserDataProvider::countryKey);
        EXPECT_EQ(provider.country(), c.country) << c.stored;
    }
    suite->set(sdk::PropertyValue(std::int64_t{99}), RovadaUserDataProvider::consultantCodeKey);
    EXPECT_EQ(provider.consultantCode(), 99);
    RovadaUserDataProvider withoutSuite(nullptr);
    EXPECT_EQ(withoutSuite.consultantCode(), std::nullopt);
}

}  // namespace
}  // namespace RovadaKeyboardExtension
