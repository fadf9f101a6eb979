// ZorudedeHostTest.cpp — the embedded screens' initial properties, the person they show, the
// register service of the environment, and the two notifications of the script screens.
#include <gtest/gtest.h>

#include <sdk/foundation/NotificationCenter.h>
#include <sdk/foundation/UserDefaults.h>
#include <sdk/scriptruntime/ScriptRuntime.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Navigation.h>

#include "IntegrationsTestSupport.h"
#include "features/integrations/adapters/ZorudedeViewController.h"
#include "platform/authentication/user/ZVUserBuilders.h"
#include "platform/shell/ZVPersistencyCoordinator.h"

namespace Zadovov::zorudede_host_test {
namespace {

using namespace ZadovovTest;

ZorudedeViewModel::Inputs inputs(bool impersonated, std::map<std::string, bool> remote = {}) {
    ZorudedeViewModel::Inputs in;
    in.sessionCountry = [] { return VizCommon::Country::peru; };
    in.isImpersonated = [impersonated] { return impersonated; };
    in.remoteBoolean = [remote](const std::string& key) {
        auto it = remote.find(key);
        return it != remote.end() && it->second;
    };
    return in;
}

TEST(ZorudedeViewModel, WithoutASessionThePropertiesStillGoOut) {
    ScopedInfo info;
    ZorudedeViewModel model(inputs(false));
    const auto properties = model.initialProperties("0");
    EXPECT_EQ(properties.size(), 13u);
    EXPECT_EQ(properties["brand"], "zodod");
    EXPECT_EQ(properties["personId"], "");
    EXPECT_EQ(properties["zododCode"], "0");
    EXPECT_EQ(properties["isLeaderOrGN"], true);
    EXPECT_EQ(properties["isCeased"], false);
    EXPECT_EQ(properties["initialRouteName"], "zorudede");
    EXPECT_EQ(properties["selfDeclarationDisplay"], false);
    EXPECT_EQ(properties["editAddressToggle"], false);
}

TEST(ZorudedeViewModel, TheSignedInConsultantIsNeverCeased) {
    ScopedInfo info;
    ZVPersistencyCoordinator::save(sdk::PropertyValue(std::string("P-1")), ZVPersistencyKey::personIdLogged);
    ZVPersistencyCoordinator::save(sdk::PropertyValue(std::int64_t{555}), ZVPersistencyKey::userIdLogged);
    for (bool impersonated : {false, true}) {
        ZorudedeViewModel model(inputs(impersonated));
        for (const auto& alternative : {std::optional<std::string>(), std::optional<std::string>("P-1")}) {
            model.alternativePersonId = alternative;
            const auto properties = model.initialProperties("999");
            EXPECT_EQ(properties["isCeased"], false);
            EXPECT_EQ(properties["personId"], "P-1");
            EXPECT_EQ(properties["zododCode"], "555");
        }
    }
}

TEST(ZorudedeViewModel, WithoutAStoredPersonHerOwnDataIsHersWithTheRegistersPerson) {
    ScopedInfo info;
    ZVUser own(777);
    sdk::UserDefaults::standard().set(sdk::PropertyValue(own.storedText()), std::string(kZVUserKey));
    ZVPersistencyCoordinator::save(sdk::PropertyValue(std::int64_t{777}), ZVPersistencyKey::userIdLogged);
    struct Case {
        const char* name;
        std::int64_t viewed;
        bool ceased;
        const char* code;
    };
    const Case cases[] = {{"her own profile", 777, false, "777"}, {"another consultant", 888, true, "888"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ZorudedeViewModel model(inputs(false));
        model.user = ZVUser(c.viewed);
        model.alternativePersonId = "P-7";
        const auto properties = model.initialProperties(std::to_string(c.viewed));
        EXPECT_EQ(properties["personId"], "P-7");
        EXPECT_EQ(properties["isCeased"], c.ceased);
        EXPECT_EQ(properties["zododCode"], c.code);
    }
}

TEST(ZorudedeViewModel, AnotherPersonIsShownWithHerCodeAndTheCeasedState) {
    ScopedInfo info;
    ZVPersistencyCoordinator::save(sdk::PropertyValue(std::string("P-1")), ZVPersistencyKey::personIdLogged);
    struct Case {
        bool impersonated;
        bool ceased;
    };
    for (const auto& c : {Case{false, true}, Case{true, false}}) {
        ZorudedeViewModel model(inputs(c.impersonated));
        model.alternativePersonId = "P-2";
        const auto properties = model.initialProperties("888");
        EXPECT_EQ(properties["personId"], "P-2");
        EXPECT_EQ(properties["zododCode"], "888");
        EXPECT_EQ(properties["isCeased"], c.ceased);
    }
}

TEST(ZorudedeViewModel, TheRoleNameZKIsTheOnlyConsultant) {
    ScopedInfo info;
    struct Case {
        std::optional<std::string> role;
        bool leader;
    };
    for (const auto& c : {Case{"ZK", false}, Case{"zk", true}, Case{"LIDER", true}, Case{std::nullopt, true}}) {
        SCOPED_TRACE(c.role.value_or("none"));
        auto user = consultant();
        user.roleName = c.role;
        storeCurrentUser(user);
        EXPECT_EQ(ZorudedeViewModel(inputs(false)).isLeaderOrGN, c.leader);
    }
}

TEST(ZorudedeViewModel, RemoteSwitchesReachTheirProperties) {
    ScopedInfo info;
    ZorudedeViewModel model(inputs(false, {{"zorudede_edit_address_toggle", true},
                                           {"zorudede_enable_otp_contact_data", true},
                                           {"zorudede_edit_contact_toggle", true}}));
    const auto properties = model.initialProperties("0");
    EXPECT_EQ(properties["editAddressToggle"], true);
    EXPECT_EQ(properties["zorudedeEnableOtpContactData"], true);
    EXPECT_EQ(properties["zorudedeEditContactToggle"], true);
}

TEST(ZorudedeViewModel, TheShownConsultantsNameAndPersonalDetailsGoOutWithTheProperties) {
    ScopedInfo info;
    struct Case {
        const char* name;
        std::optional<std::string> fullName;
        std::optional<sdk::Date> birthday;
        std::string address;
        nlohmann::json expected;  // the keys beyond the fixed thirteen
    };
    const Case kCases[] = {
        {"every detail", "Ana Pérez", sdk::Date::fromTimeIntervalSince1970(645408000), "Av. Siempreviva 742",
         {{"name", "Ana Pérez"}, {"birthDate", "15/06/1990"}, {"address", "Av. Siempreviva 742"}}},
        {"a name alone", "Ana Pérez", std::nullopt, "", {{"name", "Ana Pérez"}}},
        {"no details", std::string(), std::nullopt, "", nlohmann::json::object()},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        ZorudedeViewModel model(inputs(false));
        auto user = consultant();
        user.name = c.fullName;
        user.birthday = c.birthday;
        user.address = c.address;
        model.user = user;
        const auto properties = model.initialProperties("1234");
        EXPECT_EQ(properties.size(), 13u + c.expected.size());
        for (const auto& [key, value] : c.expected.items()) EXPECT_EQ(properties.value(key, nlohmann::json()), value) << key;
    }
    // Without a shown user only the fixed properties go out.
    EXPECT_EQ(ZorudedeViewModel(inputs(false)).initialProperties("0").size(), 13u);
}

TEST(ZorudedeViewController, TheEmbeddedPageShowsTheConsultantsName) {
    ScopedInfo info;
    auto host = std::make_shared<ZorudedeViewController>();
    host->inputs = inputs(false);
    auto user = consultant();
    user.name = "Ana Pérez";
    host->user = user;
    host->loadViewIfNeeded();
    auto root = std::dynamic_pointer_cast<sdk::script::RootView>(host->view());
    ASSERT_TRUE(root);
    ASSERT_FALSE(root->renderError()) << *root->renderError();
    auto name = std::dynamic_pointer_cast<sdk::Label>(sdk::finder::findByIdentifier(root, "zorudede_name_value"));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->text(), "Ana Pérez");
}

TEST(ZVRegisterService, EachEnvironmentReadsItsOwnSettings) {
    ScopedInfo info(nlohmann::json{{"REGISTER_API_HML", "https://hml.register.test"}, {"REGISTER_API_KEY_HML", "key-hml"},
                     {"REGISTER_API_QA", "https://qa.register.test"}, {"REGISTER_API_KEY_QA", "key-qa"},
                     {"REGISTER_API_PRD", "https://prd.register.test"}, {"REGISTER_API_KEY_PRD", "key-prd"}});
    EXPECT_EQ(ZVRegisterService::forEnvironment(AppEnvironment::mocks).key, "key-hml");
    EXPECT_EQ(ZVRegisterService::forEnvironment(AppEnvironment::dev).address, "https://hml.register.test");
    EXPECT_EQ(ZVRegisterService::forEnvironment(AppEnvironment::qa).address, "https://qa.register.test");
    EXPECT_EQ(ZVRegisterService::forEnvironment(AppEnvironment::qa).key, "key-qa");
    EXPECT_EQ(ZVRegisterService::forEnvironment(AppEnvironment::prd).key, "key-prd");
}

TEST(ZorudedeViewController, CloseModulePopsTheScreenAndShowsTheBarAgain) {
    ScopedInfo info;
    auto root = std::make_shared<sdk::ViewController>();
    auto navigation = std::make_shared<sdk::NavigationController>(root);
    auto host = std::make_shared<ZorudedeViewController>();
    host->inputs = inputs(false);
    navigation->pushViewController(host, false);
    host->loadViewIfNeeded();
    EXPECT_TRUE(navigation->isNavigationBarHidden());
    sdk::NotificationCenter::defaultCenter().post("closeModule", nullptr, {});
    sdk::test::drainMainQueue();
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
    EXPECT_FALSE(navigation->isNavigationBarHidden());
}

TEST(ZorudedeViewController, DeleteAccountOpensTheDeletionFlowOnlyInsideANavigationController) {
    ScopedInfo info;
    std::vector<std::shared_ptr<sdk::ViewController>> opened;
    auto saved = ZorudedeViewController::openDataDeletion();
    ZorudedeViewController::openDataDeletion() = [&](const std::shared_ptr<sdk::NavigationController>&,
                                                     const std::shared_ptr<sdk::ViewController>& root) { opened.push_back(root); };
    auto alone = std::make_shared<ZorudedeViewController>();
    alone->inputs = inputs(false);
    alone->loadViewIfNeeded();
    sdk::NotificationCenter::defaultCenter().post("deleteAccount", nullptr, {});
    sdk::test::drainMainQueue();
    EXPECT_TRUE(opened.empty());

    auto navigation = std::make_shared<sdk::NavigationController>(std::make_shared<sdk::ViewController>());
    auto host = std::make_shared<ZorudedeViewController>();
    host->inputs = inputs(false);
    navigation->pushViewController(host, false);
    host->loadViewIfNeeded();
    sdk::NotificationCenter::defaultCenter().post("deleteAccount", nullptr, {});
    sdk::test::drainMainQueue();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], host);
    ZorudedeViewController::openDataDeletion() = saved;
}

}  // namespace
}  // namespace Zadovov::zorudede_host_test
