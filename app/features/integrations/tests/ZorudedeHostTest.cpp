// ZorudedeHostTest.cpp — the embedded screens' initial properties, the person they show, the
// register service of the environment, and the two notifications of the script screens.
#include <gtest/gtest.h>

#include <set>

#include <sdk/foundation/NotificationCenter.h>
#include <sdk/foundation/UserDefaults.h>
#include <sdk/scriptruntime/ScriptRuntime.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Navigation.h>

#include <VirazEdad/Logger.h>

#include "IntegrationsTestSupport.h"
#include "features/integrations/adapters/ZorudedeViewController.h"
#include "platform/authentication/user/ZVUserBuilders.h"
#include "platform/shell/ZVPersistencyCoordinator.h"

namespace Zadovov::zorudede_host_test {
namespace {

using namespace ZadovovTest;

// The tests build the embedded screens' view model and host controller on scripted inputs: a fixed
// country, a chosen impersonation state and a map of remote switches. Model tests store a session,
// set the shown person and compare the resulting properties. Controller tests load the host's
// view, then watch the page it renders, the register lookup it starts and its reaction to
// notifications posted by name. The lookup and the deletion flow are static hooks shared by all
// hosts, so a test that replaces one puts the saved one back at its end.
ZorudedeViewModel::Inputs inputs(bool impersonated, std::map<std::string, bool> remote = {}) {
    ZorudedeViewModel::Inputs in;
    in.sessionCountry = [] { return VizCommon::Country::peru; };
    in.isImpersonated = [impersonated] { return impersonated; };
    // The map is captured by copy because the function outlives this call. A key that is not in
    // the map reads as false, so a test names only the switches it turns on.
    in.remoteBoolean = [remote](const std::string& key) {
        auto it = remote.find(key);
        return it != remote.end() && it->second;
    };
    return in;
}

TEST(ZorudedeViewModel, WithoutASessionThePropertiesStillGoOut) {
    ScopedInfo info;
    ZorudedeViewModel model(inputs(false));
    // The argument is the code of the consultant to show. With no stored user id and no shown
    // user, it comes back unchanged as zododCode.
    const auto properties = model.initialProperties("0");
    EXPECT_EQ(properties.size(), 13u);
    EXPECT_EQ(properties["brand"], "zodod");
    EXPECT_EQ(properties["personId"], "");
    EXPECT_EQ(properties["zododCode"], "0");
    // With no stored user there is no role name, and a missing role counts as leader.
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
    // All four pairs of impersonation state and alternative person are tried. In each the person
    // is the signed-in one, either because no alternative is given or because it equals the stored
    // "P-1".
    for (bool impersonated : {false, true}) {
        ZorudedeViewModel model(inputs(impersonated));
        for (const auto& alternative : {std::optional<std::string>(), std::optional<std::string>("P-1")}) {
            model.alternativePersonId = alternative;
            // The code "999" is passed on purpose: for the signed-in person the stored user id 555
            // must win over it.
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
    // The user id is stored but personIdLogged is not, so the person ids cannot be compared and
    // ownership has to be settled by the consultant's code.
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
        // The viewed code meets the stored 777: 777 makes the data her own and not ceased, while
        // 888 makes it another's and ceased. In both rows the person is the alternative "P-7", as
        // no stored person exists to replace it.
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
    // The stored person "P-1" differs from the alternative "P-2" below, which is what makes the
    // shown person someone else.
    ZVPersistencyCoordinator::save(sdk::PropertyValue(std::string("P-1")), ZVPersistencyKey::personIdLogged);
    struct Case {
        bool impersonated;
        bool ceased;
    };
    // For another person the ceased state is the opposite of impersonation: true when not
    // impersonated, false when impersonated.
    for (const auto& c : {Case{false, true}, Case{true, false}}) {
        ZorudedeViewModel model(inputs(c.impersonated));
        model.alternativePersonId = "P-2";
        const auto properties = model.initialProperties("888");
        EXPECT_EQ(properties["personId"], "P-2");
        // No user id is stored here and the person is not the signed-in one, so the code is the
        // argument, "888".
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
    // The comparison is exact, including case: "ZK" is the one value that gives false, while "zk",
    // another role and no role all give true.
    for (const auto& c : {Case{"ZK", false}, Case{"zk", true}, Case{"LIDER", true}, Case{std::nullopt, true}}) {
        SCOPED_TRACE(c.role.value_or("none"));
        auto user = consultant();
        user.roleName = c.role;
        storeCurrentUser(user);
        // The role is read as a plain field of a freshly built model, so the user has to be stored
        // before the model is constructed.
        EXPECT_EQ(ZorudedeViewModel(inputs(false)).isLeaderOrGN, c.leader);
    }
}

TEST(ZorudedeViewModel, RemoteSwitchesReachTheirProperties) {
    ScopedInfo info;
    // The switches' keys differ from the property names they feed:
    // "zorudede_enable_otp_contact_data", for example, arrives as zorudedeEnableOtpContactData. A
    // misspelt key would read as false and fail its check.
    ZorudedeViewModel model(inputs(false, {{"zorudede_edit_address_toggle", true},
                                           {"zorudede_enable_otp_contact_data", true},
                                           {"zorudede_edit_contact_toggle", true}}));
    const auto properties = model.initialProperties("0");
    EXPECT_EQ(properties["editAddressToggle"], true);
    EXPECT_EQ(properties["zorudedeEnableOtpContactData"], true);
    EXPECT_EQ(properties["zorudedeEditContactToggle"], true);
}

// The embedded screens get the thirteen properties and no more, whatever the shown consultant
// holds; her name, birth date and address live in the register service and show as not
// available here.
TEST(ZorudedeViewModel, OnlyTheThirteenPropertiesGoOutWhateverTheShownConsultantHolds) {
    ScopedInfo info;
    // The expected names form a set that is compared whole, so a property that is missing fails
    // the test just as an added one does.
    const std::set<std::string> thirteen = {"brand", "tenant", "zododCode", "personId", "isCeased",
                                            "registerApi", "registerApiKey", "editAddressToggle", "initialRouteName",
                                            "isLeaderOrGN", "selfDeclarationDisplay", "zorudedeEditContactToggle",
                                            "zorudedeEnableOtpContactData"};
    struct Case {
        const char* name;
        std::optional<ZVUser> user;
    };
    auto detailed = consultant();
    detailed.name = "Ana Pérez";
    detailed.birthday = sdk::Date::fromTimeIntervalSince1970(645408000);
    detailed.address = "Av. Siempreviva 742";
    // The rows go from a user with name, birth date and address, through one without those
    // additions, to no user at all; the set of keys must be the same for all three.
    const Case kCases[] = {{"every detail", detailed}, {"no details", consultant()}, {"no shown user", std::nullopt}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        ZorudedeViewModel model(inputs(false));
        model.user = c.user;
        const auto properties = model.initialProperties("1234");
        std::set<std::string> keys;
        for (const auto& [key, value] : properties.items()) keys.insert(key);
        EXPECT_EQ(keys, thirteen);
    }
}

TEST(ZorudedeViewController, TheEmbeddedPageShowsThePersonalDetailsAsNotAvailable) {
    ScopedInfo info;
    auto host = std::make_shared<ZorudedeViewController>();
    // The scripted inputs and the user are set before the view loads, because loading is what
    // builds the page from them.
    host->inputs = inputs(false);
    auto user = consultant();
    user.name = "Ana Pérez";
    user.address = "Av. Siempreviva 742";
    host->user = user;
    host->loadViewIfNeeded();
    auto root = std::dynamic_pointer_cast<sdk::script::RootView>(host->view());
    ASSERT_TRUE(root);
    // The error is dereferenced only when the assertion fails, which is exactly when there is one.
    ASSERT_FALSE(root->renderError()) << *root->renderError();
    EXPECT_EQ(root->appProperties().size(), 13u);
    for (const char* id : {"zorudede_name_value", "zorudede_birth_date_value", "zorudede_address_value"}) {
        auto label = std::dynamic_pointer_cast<sdk::Label>(sdk::finder::findByIdentifier(root, id));
        ASSERT_TRUE(label) << id;
        // Either language is accepted, so the check does not depend on which one the page is shown
        // in. The user's name and address were filled in above and still must not appear.
        EXPECT_TRUE(label->text() == "No disponible" || label->text() == "Not available") << id << ": " << label->text();
    }
}

// Collects the log's lines.
struct RecordingLog final : VirazEdad::LogOutput {
    void log(const std::string& line) override { lines.push_back(line); }
    // The error and its extras are dropped and only the message is kept, so both overloads end in
    // the same list of lines.
    void log(VirazEdad::NetworkError, const std::optional<VirazEdad::LogExtras>&, const std::string& message) override {
        lines.push_back(message);
    }
    std::vector<std::string> lines;
};

TEST(ZorudedeViewController, LoadingAsksTheRegisterForTheShownCodesPersonAndOnlyLogsTheAnswer) {
    ScopedInfo info;
    // The hook and the log's settings are global. They are copied here before being replaced, so
    // that they can be put back after the last case.
    auto saved = ZorudedeViewController::lookUpPerson();
    auto savedOutput = VirazEdad::Logger::output();
    const bool wasMuted = VirazEdad::Logger::isMuted();
    auto log = std::make_shared<RecordingLog>();
    VirazEdad::Logger::setOutput(log);
    // The log is unmuted so that the lines looked for below can reach the recording output.
    VirazEdad::Logger::setMuted(false);
    std::vector<std::string> asked;
    struct Case { std::optional<ZVUser> user; sdk::Result<std::string, std::string> answer; std::string code, line; };
    auto shown = consultant();
    shown.code = 123;
    // A shown user with code 123 is looked up as "123", and no user is looked up as "0". One row
    // answers with a person and the other with a failure, each with the log line it should leave.
    const std::vector<Case> cases = {
        {shown, std::string("P-77"), "123", "Fetched Person ID: P-77"},
        {std::nullopt, sdk::Result<std::string, std::string>::fail("Person ID not found"), "0",
         "Failed to fetch Person ID: Person ID not found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // The replacement answers before it returns, so the log line is already there when
        // loadViewIfNeeded comes back. The answer is copied into each case's function, while the
        // list of asked codes is shared by reference.
        ZorudedeViewController::lookUpPerson() = [&asked, answer = c.answer](
                                                     const std::string& personId,
                                                     std::function<void(sdk::Result<std::string, std::string>)> done) {
            asked.push_back(personId);
            done(answer);
        };
        auto host = std::make_shared<ZorudedeViewController>();
        host->inputs = inputs(false);
        host->user = c.user;
        host->loadViewIfNeeded();
        // Calling back() on an empty vector is undefined, so this stops the test when no lookup
        // was made.
        ASSERT_FALSE(asked.empty());
        EXPECT_EQ(asked.back(), c.code);
        bool logged = false;
        // The text is searched for inside each line, which allows for anything the logger puts
        // around it. Lines of the first case stay in the list, but the two expected texts differ,
        // so neither case can pass on the other's line.
        for (const auto& line : log->lines) logged = logged || line.find(c.line) != std::string::npos;
        EXPECT_TRUE(logged) << c.line;
        // The screen shows the embedded page whatever the register answered.
        EXPECT_TRUE(std::dynamic_pointer_cast<sdk::script::RootView>(host->view()));
    }
    // Two loads give two lookups, so each load asks exactly once.
    EXPECT_EQ(asked.size(), 2u);
    VirazEdad::Logger::setOutput(savedOutput);
    VirazEdad::Logger::setMuted(wasMuted);
    // The replaced hook refers to this test's local list, so it must not stay installed after the
    // test returns.
    ZorudedeViewController::lookUpPerson() = saved;
}

TEST(ZVRegisterService, EachEnvironmentReadsItsOwnSettings) {
    // Every address and key has a value of its own, so reading a neighbouring environment's
    // setting shows up as a wrong text.
    ScopedInfo info(nlohmann::json{{"REGISTER_API_HML", "https://hml.register.test"}, {"REGISTER_API_KEY_HML", "key-hml"},
                     {"REGISTER_API_QA", "https://qa.register.test"}, {"REGISTER_API_KEY_QA", "key-qa"},
                     {"REGISTER_API_PRD", "https://prd.register.test"}, {"REGISTER_API_KEY_PRD", "key-prd"}});
    // The mocks and dev environments have no settings of their own and share the HML pair.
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
    // The host is pushed before its view loads, so it already has a navigation controller whose
    // bar it can hide.
    navigation->pushViewController(host, false);
    host->loadViewIfNeeded();
    EXPECT_TRUE(navigation->isNavigationBarHidden());
    sdk::NotificationCenter::defaultCenter().post("closeModule", nullptr, {});
    // The main queue is drained before the stack is read. It goes from two controllers to the root
    // alone, and the hidden bar is back.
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
    // This host has no navigation controller, so the notification must open nothing.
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
    // The first host is still alive and receives this second post too, so a count of one also
    // shows that it stayed silent again.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], host);
    // The replacement writes to the local list by reference, so the saved hook has to return
    // before that list goes away.
    ZorudedeViewController::openDataDeletion() = saved;
}

}  // namespace
}  // namespace Zadovov::zorudede_host_test
