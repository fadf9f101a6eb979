// ZVCoResponsibleTest.cpp — the co-responsible choice: loading, choosing herself or another,
// the drop-down's height, the alert of a failed load, and the choice cleared at sign-out and
// when another consultant signs in.
#include <gtest/gtest.h>

#include <sdk/foundation/NotificationCenter.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Window.h>
#include <VizDS/VizDS.h>

#include "features/team/coresponsible/ZVCoResponsibleViewController.h"
#include "features/team/coresponsible/ZVCoResponsibleViewModel.h"
#include "platform/authentication/session/ZVService.h"

namespace Zadovov::zv_co_responsible_test {
namespace {

// Drives the co-responsible screen and its view model against a client that holds back its answer
// until the test gives one. The path is the same in the screen tests: viewDidAppear asks for the
// user's code, the answer fills the list or ends the flow, and a row choice followed by
// accessCoResponsible stores the result in the shared ZVConfig. onCoResponsibleSelected then tells
// the owner whether to go on. The choice lives in process-wide singletons, so the fixture clears
// the session at both ends. The last tests use the session and the JSON record directly, without a
// screen.
class FakeIndicatorClient final : public GraphQLIndicatorClientProtocol {
public:
    std::vector<int64_t> asked;
    std::function<void(Result<std::vector<ZVIndicatorCoResponsible>>)> completion;
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    void fetchKpis(const std::string&, const std::string&, int64_t, const std::optional<Structure>&,
                   std::function<void(Result<std::vector<IndicatorQL>>)>) override {}
    void fetchKpiComposition(const std::string&, const std::string&, std::optional<int64_t>, std::optional<int64_t>,
                             std::function<void(Result<ZVKpiComposition>)>) override {}
    void fetchCoresponsible(int64_t code, std::function<void(Result<std::vector<ZVIndicatorCoResponsible>>)> done) override {
        asked.push_back(code);
        // Kept instead of called, so the test decides when the load ends; a second fetch replaces
        // it, and the first can then no longer be answered.
        completion = std::move(done);
    }
    // Needs a fetch first: until then completion is an empty std::function, and calling it throws
    // std::bad_function_call.
    void answer(std::vector<ZVIndicatorCoResponsible> people) {
        completion(Result<std::vector<ZVIndicatorCoResponsible>>::success(std::move(people)));
    }
};

struct Fixture {
    std::shared_ptr<FakeIndicatorClient> client = std::make_shared<FakeIndicatorClient>();
    std::optional<ZVUser> user = ZVUser(2002);
    // Client and user are declared above because members are initialised in that order. The lambda
    // reads user through this, so it sees the value at the moment of the call, and the fixture
    // must not be copied or moved.
    std::shared_ptr<ZVCoResponsibleViewModel> model =
        std::make_shared<ZVCoResponsibleViewModel>(client, [this] { return user; });
    std::shared_ptr<ZVCoResponsibleViewController> screen = std::make_shared<ZVCoResponsibleViewController>();
    std::vector<bool> results;
    Fixture() {
        // A choice left in the shared session by another test would otherwise still be in ZVConfig
        // when this one checks coUser.
        ZVCoResponsibleSession::shared().clear();
        screen->baseViewModel = model;
        screen->onCoResponsibleSelected = [this](bool go) { results.push_back(go); };
        screen->containerDesignHeight = 100;
        screen->loadViewIfNeeded();
    }
    // Runs even when an ASSERT leaves the test early, so a stored choice does not reach the next
    // test.
    ~Fixture() { ZVCoResponsibleSession::shared().clear(); }
};

// Row 0 carries the fixture user's own code, 2002, so choosing it is choosing herself. The last
// one has neither structure code nor level.
const std::vector<ZVIndicatorCoResponsible> kThree = {{2002, "Lucía Rojas", 7, 1}, {9009, "Rosa Méndez", 7, 1}, {9010, "Silvia Ortega", {}, {}}};

TEST(ZVCoResponsible, OneOrNoneGoesOnAtOnceWithoutAChoice) {
    Fixture f;
    f.screen->viewDidAppear(false);
    EXPECT_EQ(f.client->asked, std::vector<int64_t>{2002});
    // With a single person there is nothing to choose: the flow goes on with true, and she is not
    // stored, although her code 9009 is not the user's.
    f.client->answer({{9009, "Rosa Méndez", {}, {}}});
    EXPECT_EQ(f.results, std::vector<bool>{true});
    EXPECT_FALSE(ZVConfig::shared().coUser);
}

TEST(ZVCoResponsible, TheDropDownIsAsHighAsTheRowsThatFit) {
    Fixture f;
    f.screen->viewDidAppear(false);
    f.client->answer(kThree);
    EXPECT_TRUE(f.results.empty());
    f.screen->layoutDropDown();
    // Three rows are cut to containerDesignHeight, 100; two rows fit and give 88. This agrees with
    // 44 a row: 3 x 44 = 132 is over the limit.
    EXPECT_EQ(f.screen->tableViewContainerView->frame().height(), 100);
    f.model->coResponsibles->pop_back();
    f.screen->layoutDropDown();
    EXPECT_EQ(f.screen->tableViewContainerView->frame().height(), 88);
}

TEST(ZVCoResponsible, ChoosingAnotherStoresHerAndChoosingHerselfStoresTheNeutralOne) {
    Fixture f;
    f.screen->viewDidAppear(false);
    f.client->answer(kThree);
    EXPECT_FALSE(f.screen->actionButton->isEnabled());
    // A direct call goes past the disabled button, so accessCoResponsible has to refuse by itself
    // while no row is chosen.
    f.screen->accessCoResponsible();
    EXPECT_TRUE(f.results.empty());  // nothing chosen yet
    f.screen->didSelectRowAt(*f.screen->tableView, {0, 1});
    EXPECT_TRUE(f.screen->actionButton->isEnabled());
    EXPECT_EQ(f.screen->selectedCoResponsibleLabel->text(), "Rosa Méndez");
    f.screen->accessCoResponsible();
    EXPECT_EQ(f.results, std::vector<bool>{true});
    ASSERT_TRUE(ZVConfig::shared().coUser);
    EXPECT_EQ(ZVConfig::shared().coUser->personCode, 9009);
    f.screen->didSelectRowAt(*f.screen->tableView, {0, 0});
    f.screen->accessCoResponsible();
    // Her own row is not stored as 2002 but as a neutral record with code -1. coUser is therefore
    // set, which differs from the empty value of a flow that offered no choice.
    EXPECT_EQ(*ZVConfig::shared().coUser, (ZVCoResponsible{-1, "", 0, 0}));
}

// The access button waits, greyed, in the design system's step-10 type until someone is chosen.
TEST(ZVCoResponsible, TheAccessButtonIsWrittenInTheDesignSystemsStepTen) {
    Fixture f;
    const auto font = f.screen->actionButton->titleLabel()->font;
    // The font is asked of VizDS, so the test follows a change of its step 10; the grey below is a
    // literal and has to be changed together with the screen's.
    const auto expected = VizDS::VizFonts::font(10, 0);
    EXPECT_EQ(font.pointSize, expected.pointSize);
    EXPECT_EQ(font.weight, expected.weight);
    EXPECT_FALSE(f.screen->actionButton->isEnabled());
    EXPECT_EQ(f.screen->actionButton->backgroundColor(), sdk::Color::hex("#e0e0e0"));
}

TEST(ZVCoResponsible, AFailedLoadAsksToRetryOrCancel) {
    Fixture f;
    auto window = std::make_shared<sdk::Window>();
    window->setRootViewController(f.screen);
    window->makeKeyAndVisible();
    f.screen->viewDidAppear(false);
    f.client->completion(Result<std::vector<ZVIndicatorCoResponsible>>::error("boom"));
    sdk::test::drainMainQueue();
    auto alert = std::dynamic_pointer_cast<sdk::AlertController>(f.screen->presentedViewController());
    ASSERT_TRUE(alert);
    ASSERT_EQ(alert->actions().size(), 2u);
    // The second action gives up: it reports false, so the owner does not go on.
    alert->actions()[1]->run();
    EXPECT_EQ(f.results, std::vector<bool>{false});
    f.screen->goBack();
    // Going back reports once more; only the number of reports is checked here, not the value.
    EXPECT_EQ(f.results.size(), 2u);
}

TEST(ZVCoResponsibleSession, ASignOutOrAnotherConsultantClearsTheChoice) {
    auto& session = ZVCoResponsibleSession::shared();
    session.install();
    // The second argument is the consultant who chose. Signing in again as 2002 keeps the choice,
    // signing in as 1001 drops it.
    session.choose({9009, "Rosa Méndez", {}, {}}, 2002);
    session.userDidSignIn(2002);
    EXPECT_TRUE(ZVConfig::shared().coUser);
    session.userDidSignIn(1001);
    EXPECT_FALSE(ZVConfig::shared().coUser);
    // Chosen again because the sign-in of 1001 emptied it; without this the check after the
    // sign-out would pass on a value that was already empty.
    session.choose({9009, "Rosa Méndez", {}, {}}, 2002);
    sdk::NotificationCenter::defaultCenter().post(std::string(Notifications::sessionDidEnd), nullptr, {});
    EXPECT_FALSE(ZVConfig::shared().coUser);
    EXPECT_FALSE(session.chosenBy());
}

TEST(ZVCoResponsible, TheRecordDecodesItsRequiredAndOptionalKeys) {
    auto decoded = decodeCoResponsible(nlohmann::json::parse(R"({"personCode": 5, "personName": "Ana"})"));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded.value().structureCode, std::nullopt);
    // Absent optional keys are left out again rather than written as null, so the record comes
    // back as it was read.
    EXPECT_EQ(encodeCoResponsible(decoded.value()), nlohmann::json::parse(R"({"personCode": 5, "personName": "Ana"})"));
    EXPECT_FALSE(decodeCoResponsible(nlohmann::json::parse(R"({"personName": "Ana"})")));
    // An optional key may be missing, but a value of the wrong type fails the whole record instead
    // of reading as absent.
    EXPECT_FALSE(decodeCoResponsible(nlohmann::json::parse(R"({"personCode": 5, "personName": "Ana", "structureCode": "x"})")));
    EXPECT_EQ(encodeCoResponsible({1, "B", 3, 4}), nlohmann::json::parse(R"({"personCode":1,"personName":"B","structureCode":3,"structureLevelId":4})"));
}

}  // namespace
}  // namespace Zadovov::zv_co_responsible_test
