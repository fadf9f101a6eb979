#include <httplib.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <sdk/foundation/UserDefaults.h>
#include <sdk/keyboardhost/KeyboardHost.h>
#include <sdk/testing/Testing.h>

#include <RovadaKeyboard/ErrorView.h>

#include "LocalBackend.h"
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
        auto result = sdk::runKeyboard(ZV_KEYBOARD_EXE, session, environment_, error);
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
    EXPECT_EQ(requests[2]["path"], "/keyboard-extension-bff/folder/123");
    EXPECT_EQ(requests[2]["query"], "shopId=loja-ana");
    EXPECT_EQ(json::parse(requests[3]["body"].get<std::string>())["type"], "RI");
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
