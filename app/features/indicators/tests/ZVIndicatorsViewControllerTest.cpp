// ZVIndicatorsViewControllerTest.cpp — the indicators screen inside its container: the cycles
// around the current one with the arrows' states, one row per indicator with its cards, the
// multiplier row opening the map, the empty state and the error view whose retry loads again.
#include <gtest/gtest.h>

#include <VizDS/VizDS.h>

#include <deque>
#include <iostream>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Storyboard.h>
#include <sdk/ui/Window.h>

#include "features/indicators/ZVIndicatorsScenes.h"
#include "features/indicators/ZVIndicatorsV2ContainerViewController.h"
#include "features/indicators/ZVMultiplierMapViewController.h"
#include "features/indicators/ZVPeruIndicatorsGroupViewController.h"
#include "features/indicators/tests/ZVIndicatorsTestUsers.h"
#include "platform/uikit/PageControlViewController.h"
#include "platform/uikit/filters/ZVFilterV2ViewController.h"
#include "platform/authentication/user/ZVUserBuilders.h"
#include "platform/shell/ZVLocalization.h"
#include "platform/shell/ZVPersistencyCoordinator.h"

namespace Zadovov::zv_indicators_view_controller_test {
namespace {

using sdk::finder::findByIdentifier;

// Plays back one scripted answer per fetch, in order, and notes the cycle each fetch asked for.
// Answers are given inside the call. The list of cycles doubles as a count of the loads, which is
// how the tests show that a press did or did not load again.
class ScriptedKpis final : public GraphQLIndicatorClientProtocol {
public:
    std::vector<int64_t> cycles;
    std::deque<std::optional<std::vector<std::string>>> answers;  // nothing: an error
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    void fetchKpis(const std::string&, const std::string&, int64_t cycle, const std::optional<Structure>&,
                   std::function<void(Result<std::vector<IndicatorQL>>)> done) override {
        cycles.push_back(cycle);
        // Once the script has run out, a fetch succeeds with no indicators. Only an entry that
        // holds nothing gives an error, so a test need not script loads whose content it ignores.
        auto next = answers.empty() ? std::optional<std::vector<std::string>>(std::vector<std::string>{}) : answers.front();
        if (!answers.empty()) answers.pop_front();
        if (!next) return done(Result<std::vector<IndicatorQL>>::error("down"));
        std::vector<IndicatorQL> list;
        int64_t order = 0;
        for (const auto& name : *next) {
            IndicatorQL indicator;
            indicator.id = name;
            indicator.name = name;
            // Orders run from 1 in the sequence of the names, so the rows can be expected in the
            // order the test wrote them.
            indicator.order = ++order;
            // The three numbers agree with each other: 5 out of a goal of 10 is 50 percent.
            indicator.currentValue = 5;
            indicator.goalValue = 10;
            indicator.completion = 50;
            indicator.valueType = ValueType::other;
            list.push_back(indicator);
        }
        done(Result<std::vector<IndicatorQL>>::success(list));
    }
    void fetchCoresponsible(int64_t, std::function<void(Result<std::vector<ZVIndicatorCoResponsible>>)>) override {}
    void fetchKpiComposition(const std::string&, const std::string&, std::optional<int64_t>, std::optional<int64_t>,
                             std::function<void(Result<ZVKpiComposition>)>) override {}
};

// Answers the list of cycles, or an error when no numbers are set, and keeps each starting cycle
// and offset asked for.
class ListedCycles final : public GraphQLCycleClientProtocol {
public:
    std::optional<std::vector<int64_t>> numbers;  // nothing: an error
    std::vector<std::pair<int64_t, int64_t>> asked;
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    // The numbers are copied when the call is made, so changing them afterwards affects the next
    // request and not one already waiting. Nothing arrives until the test drains the main queue.
    void fetchCycles(int64_t initial, int64_t offset, std::function<void(Result<std::vector<ZVCycleNumberRecord>>)> done) override {
        asked.emplace_back(initial, offset);
        // The gateway's answers come on the main queue, after the call.
        sdk::DispatchQueue::main().async([numbers = numbers, done] {
            if (!numbers) return done(Result<std::vector<ZVCycleNumberRecord>>::error("down"));
            std::vector<ZVCycleNumberRecord> list;
            for (auto n : *numbers) list.push_back(ZVCycleNumberRecord{n});
            done(Result<std::vector<ZVCycleNumberRecord>>::success(list));
        });
    }
};

// Holds the container with its fakes and the navigation around it. The script, the role, the
// country flag and the commercial source have to be set before open(), because that is when the
// indicators' view model is built from them. The builder set by open() points back to this object,
// so it must not be moved or copied afterwards.
struct Screen {
    std::shared_ptr<ScriptedKpis> kpis = std::make_shared<ScriptedKpis>();
    std::shared_ptr<ListedCycles> cycles = std::make_shared<ListedCycles>();
    std::shared_ptr<ZVIndicatorsV2ContainerViewController> container = std::make_shared<ZVIndicatorsV2ContainerViewController>();
    std::shared_ptr<sdk::NavigationController> navigation;
    ZVIndicatorsCommercialSource commercial;
    std::optional<std::string> role;
    bool mexico = false;
    // The indicators screen's view model, as the container made it.
    std::shared_ptr<ZVIndicatorsViewModel> indicatorsModel;

    // Brings the container up to the point where the cycles have been answered and the first
    // indicators loaded. The current cycle is the user's own and need not be in the list, which
    // lets a test open on a cycle the gateway doesn't know.
    void open(std::int64_t current, std::vector<int64_t> list) {
        registerIndicatorsScenes();
        ZVUser user(2002);
        user.currentCycle = std::make_shared<ZVCycle>(ZVCycle::withNumber(current));
        user.roleName = role;
        auto model = std::make_shared<ZVIndicatorsV2ContainerViewModel>(user, "Mis indicadores");
        cycles->numbers = std::move(list);
        model->graphQLProtocol = cycles;
        // The view model has to be in place before the view loads, since loading is what asks for
        // the cycles.
        container->baseViewModel = model;
        // The container calls this when it needs the indicators' view model. Keeping the result
        // gives the tests a way to trigger its callbacks by hand.
        container->makeIndicatorsModel = [this](const std::optional<ZVUser>& u, const std::shared_ptr<ZVCycle>&) {
            auto vm = std::make_shared<ZVIndicatorsViewModel>(kpis, commercial, "2002", role, mexico);
            vm->user = u;
            indicatorsModel = vm;
            return vm;
        };
        // Screens opened from the indicators are pushed, so the container needs a navigation
        // controller around it for the tests to find them on top.
        navigation = std::make_shared<sdk::NavigationController>(container);
        navigation->loadViewIfNeeded();
        container->loadViewIfNeeded();
        container->view()->layoutIfNeeded();
        // The cycles are answered on the main queue, so the indicators screen doesn't exist until
        // this has run.
        sdk::test::drainMainQueue();
    }
    // Laying out first brings the views up to date with the latest answer and gives them their
    // frames, which the position checks rely on.
    std::shared_ptr<sdk::View> find(std::string_view id) {
        container->view()->layoutIfNeeded();
        return findByIdentifier(container->view(), std::string(id));
    }
    // A missing view, a view that is not a label and an empty label all give an empty text.
    // Compare with a real text here, and use find() to prove that something is absent.
    std::string text(std::string_view id) {
        auto label = std::dynamic_pointer_cast<sdk::Label>(find(id));
        return label ? label->text() : std::string();
    }
    // Null as long as the container has not made its indicators screen, for instance after the
    // cycles failed.
    std::shared_ptr<ZVIndicatorsViewController> screen() const { return container->childViewController; }
};

// One indicator gives one row, numbered from 0, so two names must give rows 0 and 1 and no row 2.
TEST(ZVIndicatorsViewController, ShowsTheCurrentCycleWithOneRowOfCardsPerIndicator) {
    Screen s;
    s.kpis->answers = {std::vector<std::string>{"Ventas", "Actividad"}};
    s.open(202405, {202403, 202404, 202405, 202406});
    // The list is asked for once, starting from the current cycle with an offset of -10.
    EXPECT_EQ(s.cycles->asked, (std::vector<std::pair<int64_t, int64_t>>{{202405, -10}}));
    EXPECT_EQ(s.kpis->cycles, (std::vector<int64_t>{202405}));
    // The label shows the last two digits of the cycle, so 202405 reads "05".
    EXPECT_EQ(s.text("indicators.cycle"), "Ciclo 05");
    ASSERT_TRUE(s.screen());
    EXPECT_TRUE(s.find("indicators.row.0"));
    EXPECT_TRUE(s.find("indicators.row.1"));
    EXPECT_FALSE(s.find("indicators.row.2"));
    EXPECT_FALSE(s.find("indicators.retry"));
    EXPECT_FALSE(s.screen()->isLoading());
}

// Starts in the middle of three cycles so that both arrows can be used, then goes to each end in
// turn.
TEST(ZVIndicatorsViewController, TheArrowsMoveAlongTheAnsweredCyclesAndStopAtTheEnds) {
    Screen s;
    // Three answers cover the first three loads. The fourth, for 202404, finds the script empty
    // and gets no indicators, which doesn't matter to the arrows.
    s.kpis->answers = {std::vector<std::string>{"a"}, std::vector<std::string>{"b"}, std::vector<std::string>{"c"}};
    // The cycles are listed newest first, yet the next arrow must lead to 202406 and the previous
    // one to 202404. The direction follows the cycle numbers and not the order of the answer.
    s.open(202405, {202406, 202405, 202404});
    auto next = std::dynamic_pointer_cast<sdk::Button>(s.find("indicators.nextCycle"));
    auto previous = std::dynamic_pointer_cast<sdk::Button>(s.find("indicators.previousCycle"));
    ASSERT_TRUE(next && previous);
    EXPECT_TRUE(next->isEnabled());
    EXPECT_TRUE(previous->isEnabled());
    // The arrows are their images, drawn as templates: the primary colour while usable.
    const auto template_ = sdk::Image::RenderingMode::alwaysTemplate;
    EXPECT_EQ(next->image(), sdk::Image::named("orangeRightArrow").withRenderingMode(template_));
    EXPECT_EQ(previous->image(), sdk::Image::named("orangeLeftArrow").withRenderingMode(template_));
    EXPECT_EQ(next->currentTitle(), "");
    EXPECT_EQ(next->tintColor(), VizDS::VizColors::primary());
    // From 05 to 06, the newest cycle. The arrow has to lose its enabled state, its touches and
    // its primary colour together while keeping the same image.
    next->sendActions(sdk::ControlEvent::touchUpInside);
    EXPECT_EQ(s.text("indicators.cycle"), "Ciclo 06");
    EXPECT_FALSE(next->isEnabled());
    EXPECT_FALSE(next->isUserInteractionEnabled);
    EXPECT_EQ(next->tintColor(), sdk::Color::systemGray());
    EXPECT_EQ(next->image(), sdk::Image::named("orangeRightArrow").withRenderingMode(template_));
    EXPECT_EQ(previous->tintColor(), VizDS::VizColors::primary());
    next->sendActions(sdk::ControlEvent::touchUpInside);  // past the end: nothing
    // Had the press past the end moved the position anyway, these two steps back would finish on
    // 05 instead of 04.
    previous->sendActions(sdk::ControlEvent::touchUpInside);
    previous->sendActions(sdk::ControlEvent::touchUpInside);
    EXPECT_EQ(s.text("indicators.cycle"), "Ciclo 04");
    EXPECT_FALSE(previous->isEnabled());
    // One load per change of cycle: the opening, one step forward and two steps back. The press on
    // the disabled arrow must not add a fifth.
    EXPECT_EQ(s.kpis->cycles, (std::vector<int64_t>{202405, 202406, 202405, 202404}));
}

// The label keeps the person's own cycle, "10", while the position falls back to the first place.
// That is why the previous arrow is off, and why the next one leads to the second cycle, 202402,
// and not to 202401.
TEST(ZVIndicatorsViewController, ACurrentCycleOutsideTheListStartsAtTheFirstPlace) {
    Screen s;
    s.open(202410, {202401, 202402});
    EXPECT_EQ(s.text("indicators.cycle"), "Ciclo 10");
    auto previous = std::dynamic_pointer_cast<sdk::Button>(s.find("indicators.previousCycle"));
    ASSERT_TRUE(previous);
    EXPECT_FALSE(previous->isEnabled());
    auto next = std::dynamic_pointer_cast<sdk::Button>(s.find("indicators.nextCycle"));
    ASSERT_TRUE(next);
    next->sendActions(sdk::ControlEvent::touchUpInside);
    EXPECT_EQ(s.text("indicators.cycle"), "Ciclo 02");
    // The label stands between the arrows.
    auto label = s.find("indicators.cycle");
    // Touching edges are accepted, overlapping ones are not. The frames can be compared directly
    // only while the label and the arrows share a superview.
    EXPECT_GE(label->frame().minX(), previous->frame().maxX());
    EXPECT_LE(label->frame().maxX(), next->frame().minX());
}

// The first load fails and the second succeeds with no indicators. The two must look different: a
// failure offers the retry, an empty cycle only says so.
TEST(ZVIndicatorsViewController, AnErrorShowsTheRetryWhichLoadsAgainAndAnEmptyCycleSaysSo) {
    Screen s;
    s.kpis->answers = {std::nullopt, std::vector<std::string>{}};
    s.open(202406, {202406});
    ASSERT_TRUE(s.find("indicators.error"));
    ASSERT_TRUE(s.find("indicators.retry"));
    EXPECT_FALSE(s.find("indicators.row.0"));
    // A load that ends in an error has to end the loader too, or it would keep turning over the
    // error.
    EXPECT_FALSE(s.screen()->isLoading());
    s.screen()->retry();
    sdk::test::drainMainQueue();
    // Two fetches in total prove that the retry really asked again and did not just redraw the
    // screen.
    EXPECT_EQ(s.kpis->cycles.size(), 2u);
    EXPECT_EQ(s.text("indicators.empty"), "No hay indicadores para este ciclo.");
    EXPECT_FALSE(s.screen()->isLoading());
}

// The screen first opens with a good answer, so the refusal has to replace indicators that are
// already showing.
TEST(ZVIndicatorsViewController, ACycleRefusedWithAnEmptyMessageSaysOnlyWhyWithoutOfferingATry) {
    Screen s;
    s.kpis->answers = {std::vector<std::string>{"Ventas"}};
    s.open(202406, {202406});
    auto model = s.indicatorsModel;
    // The screen sets this callback on the view model. Calling it by hand plays the refusal
    // without needing a cycle that the view model would really refuse.
    ASSERT_TRUE(model && model->onIndicatorsFailureWithMessage);
    // The previous cycle still open: the view model's refusal carries the empty text.
    model->onIndicatorsFailureWithMessage(std::string());
    auto error = s.find("indicators.error");
    ASSERT_TRUE(error);
    // An empty message still shows the error view, but without a button. Compare this with a
    // failed load, where the retry must be there.
    EXPECT_FALSE(s.find("indicators.retry"));
    // Nothing tells her to try again where there is no way to.
    const auto shown = sdk::describe(error);
    EXPECT_EQ(shown.find(localizedForStoredCountry("error_indicators.could_not_load_content")), std::string::npos) << shown;
    // A refusal with a text of its own shows it.
    model->onIndicatorsFailureWithMessage(std::string("El ciclo anterior sigue abierto."));
    // The second refusal arrives while the first is still showing, so the new text has to replace
    // the earlier error.
    EXPECT_NE(sdk::describe(s.find("indicators.error")).find("El ciclo anterior sigue abierto."), std::string::npos);
}

// Sets the container up by hand, because open() takes a list of cycles and would overwrite the
// failure this test needs.
TEST(ZVIndicatorsViewController, FailedCyclesShowTheirErrorWithARetry) {
    Screen s;
    s.cycles->numbers = std::nullopt;
    registerIndicatorsScenes();
    ZVUser user(2002);
    auto model = std::make_shared<ZVIndicatorsV2ContainerViewModel>(user, "x");
    model->graphQLProtocol = s.cycles;
    s.container->baseViewModel = model;
    s.container->loadViewIfNeeded();
    sdk::test::drainMainQueue();
    EXPECT_TRUE(s.find("indicators.cyclesError"));
    // Without cycles there is nothing to show indicators for, so the indicators screen must not be
    // made yet.
    EXPECT_FALSE(s.screen());
    // The next request will succeed. Both this and the view model's builder have to be ready
    // before the retry, since its answer leads straight to the indicators screen.
    s.cycles->numbers = std::vector<int64_t>{5};
    s.container->makeIndicatorsModel = [&](const std::optional<ZVUser>&, const std::shared_ptr<ZVCycle>&) {
        return std::make_shared<ZVIndicatorsViewModel>(s.kpis, ZVIndicatorsCommercialSource{}, "2002", std::nullopt, false);
    };
    // Runs the retry through the callback the container gave its error view. If the view or the
    // callback were missing, nothing would run and the last check would fail.
    if (auto view = s.container->errorView(); view && view->onTryAgainDidPressed) view->onTryAgainDidPressed();
    sdk::test::drainMainQueue();
    EXPECT_TRUE(s.screen());
}

// The map's row appears here for a role, a country flag and a commercial source set together
// before opening. The test then follows the button to the map and checks that it was given the
// table and the metrics of that role.
TEST(ZVIndicatorsViewController, TheMultiplierRowOpensTheMapOfTheRole) {
    Screen s;
    s.role = "TN2";
    s.mexico = true;
    // Supplies a token directly, so the commercial request does not depend on one having been
    // saved before.
    s.commercial.storedToken = [] { return std::string("token"); };
    // Answers inside the call with a single indicator whose realized amount is 150.
    s.commercial.fetchIndicators = [](int64_t, auto done) {
        ZVDolmModelSellerIndicator indicator;
        indicator.realizedAmount = ZVNumber(150);
        done(std::vector<ZVServiceClient::ZVAnyIndicator>{indicator});
    };
    s.kpis->answers = {std::vector<std::string>{"a"}, std::vector<std::string>{"a"}};
    s.open(202405, {202405});
    ASSERT_TRUE(s.find("indicators.multiplierMap"));
    auto map = std::dynamic_pointer_cast<sdk::Button>(s.find("indicators.multiplierMap"));
    map->sendActions(sdk::ControlEvent::touchUpInside);
    sdk::test::drainMainQueue();
    // The cast checks the kind of screen as well as the push: any other screen on top gives null
    // and stops the test.
    auto top = std::dynamic_pointer_cast<ZVMultiplierMapViewController>(s.navigation->topViewController());
    ASSERT_TRUE(top);
    // The pushed map has not necessarily been shown in a window, so its view is loaded and laid
    // out by hand before its model is read.
    top->loadViewIfNeeded();
    top->view()->layoutIfNeeded();
    auto model = top->viewModel<ZVMultiplierMapViewModel>();
    ASSERT_TRUE(model);
    EXPECT_TRUE(model->usesLargeTable());
    EXPECT_EQ(model->metrics.metric1x2, 170);
}

// Records the composition requests as indicator, structure, level and cycle, the order in which
// the test reads them back by position. A request is answered at once with two people, whose codes
// 7001 and 7002 let the test follow them to the screen. Lists of indicators asked of this fake get
// no answer, so it can only stand in after the first load is done.
class ComposingKpis final : public GraphQLIndicatorClientProtocol {
public:
    std::vector<std::tuple<std::string, std::string, std::optional<int64_t>, std::optional<int64_t>>> asked;
    bool fails = false;
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    void fetchKpis(const std::string&, const std::string&, int64_t, const std::optional<Structure>&,
                   std::function<void(Result<std::vector<IndicatorQL>>)>) override {}
    void fetchCoresponsible(int64_t, std::function<void(Result<std::vector<ZVIndicatorCoResponsible>>)>) override {}
    void fetchKpiComposition(const std::string& id, const std::string& structure, std::optional<int64_t> level,
                             std::optional<int64_t> cycle, std::function<void(Result<ZVKpiComposition>)> done) override {
        asked.emplace_back(id, structure, level, cycle);
        if (fails) return done(Result<ZVKpiComposition>::error("down"));
        done(Result<ZVKpiComposition>::success(ZVKpiComposition{id, "Activas", {{7001, "Carmen"}, {7002, "Lucía"}}}));
    }
};

// Gives back a user that carries nothing but the id asked for, so whatever else the screen reads
// from that user is at its default.
class FetchedUsers final : public zv_indicators_test_users::UserRecords {
public:
    std::vector<std::string> asked;
    // The shared test client leaves this operation open, so each test class that is to be created
    // has to supply it.
    void fetchUser(const std::string& id, std::optional<int64_t>, std::function<void(Result<User>)> done) override {
        asked.push_back(id);
        User user;
        user.id = id;
        done(Result<User>::success(user));
    }
};

// The stored user's back-end flag chooses the path: first the user's record is fetched, then the
// indicator's composition, and then the people found in it are shown.
TEST(ZVIndicatorsViewController, SeeResultOnTheVaskBackEndOpensThePeopleOfTheIndicator) {
    ZVUser stored(6006);
    stored.isVaskCountryApiBackend = true;
    // The stored user is 6006 while the container shows 2002. Keeping the two apart reveals which
    // of them a request was made for.
    storeCurrentUser(stored);
    Screen s;
    s.kpis->answers = {std::vector<std::string>{"601"}};
    s.open(202405, {202405});
    auto users = std::make_shared<FetchedUsers>();
    auto composing = std::make_shared<ComposingKpis>();
    // The clients are replaced only now because the indicators screen doesn't exist before open()
    // has finished. The first list of indicators has then already come from the scripted fake.
    s.screen()->userClient = users;
    s.screen()->indicatorClient = composing;
    IndicatorQL indicator;
    indicator.id = "601";
    indicator.name = "Activas";
    // Called directly instead of pressing the card's button, so the test does not depend on how
    // the row is laid out.
    s.screen()->seeResult(indicator);
    sdk::test::drainMainQueue();
    // The record asked for is that of the stored user, 6006, and not that of 2002, whose
    // indicators are on screen.
    EXPECT_EQ(users->asked, std::vector<std::string>{"6006"});
    ASSERT_EQ(composing->asked.size(), 1u);
    EXPECT_EQ(std::get<0>(composing->asked[0]), "601");
    EXPECT_EQ(std::get<1>(composing->asked[0]), "");  // the fetched user has no structure
    // The composition has to be asked for the cycle being shown, or the people would not match the
    // result she opened.
    EXPECT_EQ(std::get<3>(composing->asked[0]), std::optional<int64_t>(202405));
    auto group = std::dynamic_pointer_cast<ZVPeruIndicatorsGroupViewController>(s.navigation->topViewController());
    ASSERT_TRUE(group);
    ASSERT_EQ(group->viewModel->cellViewModels.size(), 2u);
    // The people keep the order of the composition, so the second row is the second person, 7002.
    EXPECT_EQ(group->viewModel->cellViewModels[1]->user.code, 7002);
    // The loader has to be gone once the next screen is open, or it would still be there on coming
    // back.
    EXPECT_FALSE(s.screen()->isLoading());
}

// Stands in for the group's screen, which another area registers.
class GroupResultsScreen final : public ZVViewController {};

// Without the back-end flag the same call leads to the group's results. That screen is found
// through the storyboard registry and its view model through a route, so the test supplies both.
TEST(ZVIndicatorsViewController, SeeResultElsewhereOpensTheGroupsResultsOfTheIndicator) {
    storeCurrentUser(ZVUser(2002));
    Screen s;
    s.kpis->answers = {std::vector<std::string>{"101"}};
    s.open(202405, {202405});
    // The storyboard and the identifier have to match what the indicators screen looks up, since
    // the two are tied together only by these texts.
    sdk::Storyboard::registerFactory("Group", "ZVMyGroupContainerViewController",
                                     [] { return std::make_shared<GroupResultsScreen>(); });
    std::vector<std::pair<std::optional<std::string>, std::optional<std::int64_t>>> asked;
    auto groupModel = std::make_shared<ZVViewModel>();
    // The route is a shared slot handed out by reference. Assigning to it affects the whole
    // process until it is cleared again further down.
    ZVIndicatorsRoutes::groupResultsViewModel() = [&](const std::optional<std::string>& name, std::optional<std::int64_t> role) {
        asked.emplace_back(name, role);
        return groupModel;
    };
    IndicatorQL indicator;
    indicator.id = "101";
    indicator.name = "Activas";
    // The business role is a text on the indicator but a number in the route, so "4" must arrive
    // as 4.
    indicator.businessRoleCode = "4";
    s.screen()->seeResult(indicator);
    auto group = std::dynamic_pointer_cast<GroupResultsScreen>(s.navigation->topViewController());
    ASSERT_TRUE(group);
    // The screen has to receive the very view model the route returned, not another one built from
    // the same values.
    EXPECT_EQ(group->baseViewModel, groupModel);
    EXPECT_FALSE(group->completion);
    // A business role that is no number is none.
    s.navigation->popViewController(false);
    indicator.businessRoleCode = "LNN";
    s.screen()->seeResult(indicator);
    using Asked = std::pair<std::optional<std::string>, std::optional<std::int64_t>>;
    // Both calls pass the indicator's name. Only the role differs: 4 for the first, and none for
    // "LNN", which must not stop the screen from opening.
    EXPECT_EQ(asked, (std::vector<Asked>{{"Activas", 4}, {"Activas", std::nullopt}}));
    // Without the group's screen wired nothing is pushed.
    s.navigation->popViewController(false);
    // Clearing the slot sets up the last case and also leaves the route empty for the tests that
    // follow.
    ZVIndicatorsRoutes::groupResultsViewModel() = nullptr;
    s.screen()->seeResult(indicator);
    // The container is still on top, so a call without a route has no visible effect and does not
    // push an empty screen.
    EXPECT_EQ(s.navigation->topViewController(), s.container);
    // The registry and the stored user are shared by the whole process, so both are put back for
    // the tests that follow.
    sdk::Storyboard::unregisterStoryboard("Group");
    storeCurrentUser(std::nullopt);
}

// Whose indicators they are is decided by comparing the person with the stored user, 2002. Person
// 1001 gets the general title and the seller's tag, while 2002 gets the "my indicators" title and
// tag.
TEST(ZVIndicatorsViewController, APersonsContainerIsTitledForWhoseIndicatorsItShows) {
    registerIndicatorsScenes();
    // The localized texts depend on the stored country, so one has to be saved before the titles
    // are built and compared.
    ZVPersistencyCoordinator::save(sdk::PropertyValue("ARGENTINA"), ZVPersistencyKey::country);
    storeCurrentUser(ZVUser(2002));
    ZVUser member(1001);
    member.name = "Ana Pérez";
    auto theirs = makeIndicatorsScreen(member)->viewModel<ZVIndicatorsV2ContainerViewModel>();
    ASSERT_TRUE(theirs);
    ASSERT_TRUE(theirs->user);
    EXPECT_EQ(theirs->user->code, 1001);
    EXPECT_EQ(theirs->title, localizedForStoredCountry("profile.indicators"));
    EXPECT_EQ(theirs->tagType, std::optional<std::string>("sellerDetailIndicators"));
    auto own = makeIndicatorsScreen(ZVUser(2002))->viewModel<ZVIndicatorsV2ContainerViewModel>();
    ASSERT_TRUE(own);
    EXPECT_EQ(own->title, localizedForStoredCountry("profile.myIndicators"));
    EXPECT_EQ(own->tagType, std::optional<std::string>("myIndicators"));
    // Each title is compared with its own key above. This shows in addition that the two keys
    // don't give the same text, in which case mixing them up would go unnoticed.
    EXPECT_NE(own->title, theirs->title);
    storeCurrentUser(std::nullopt);
}

// The cycles have a good answer ready, so the error can come only from the missing person. Without
// this ending the container would wait for something that is not going to arrive.
TEST(ZVIndicatorsViewController, AContainerWithoutAPersonShowsTheErrorInsteadOfALoader) {
    Screen s;
    registerIndicatorsScenes();
    auto model = std::make_shared<ZVIndicatorsV2ContainerViewModel>(std::nullopt, "x");
    s.cycles->numbers = std::vector<int64_t>{202405};
    model->graphQLProtocol = s.cycles;
    s.container->baseViewModel = model;
    s.container->loadViewIfNeeded();
    sdk::test::drainMainQueue();
    EXPECT_TRUE(s.find("indicators.cyclesError"));
    EXPECT_FALSE(s.screen());
}

// Notes for each fetch whether a structure came with it, so the length of the list counts the
// loads and its values show which were filtered. Each load succeeds at once without indicators.
class StructureKpis final : public GraphQLIndicatorClientProtocol {
public:
    std::vector<bool> withStructure;
    std::vector<std::optional<int64_t>> codes;
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    void fetchKpis(const std::string&, const std::string&, int64_t, const std::optional<Structure>& structure,
                   std::function<void(Result<std::vector<IndicatorQL>>)> done) override {
        withStructure.push_back(structure.has_value());
        done(Result<std::vector<IndicatorQL>>::success({}));
    }
    void fetchCoresponsible(int64_t, std::function<void(Result<std::vector<ZVIndicatorCoResponsible>>)>) override {}
    void fetchKpiComposition(const std::string&, const std::string&, std::optional<int64_t>, std::optional<int64_t>,
                             std::function<void(Result<ZVKpiComposition>)>) override {}
};

// The container of the consultant 2002 over one cycle, its indicators read from `kpis`.
void preparePeruContainer(Screen& s, const std::shared_ptr<GraphQLIndicatorClientProtocol>& kpis) {
    // The person, the current cycle and the only listed cycle agree, so opening causes exactly one
    // load and any further load comes from the filter.
    ZVUser user(2002);
    user.currentCycle = std::make_shared<ZVCycle>(ZVCycle::withNumber(202405));
    auto model = std::make_shared<ZVIndicatorsV2ContainerViewModel>(user, "x");
    s.cycles->numbers = std::vector<int64_t>{202405};
    model->graphQLProtocol = s.cycles;
    s.container->baseViewModel = model;
    // The client is captured by value, so the builder keeps it alive by itself and does not refer
    // back to the fixture.
    s.container->makeIndicatorsModel = [kpis](const std::optional<ZVUser>&, const std::shared_ptr<ZVCycle>&) {
        return std::make_shared<ZVIndicatorsViewModel>(kpis, ZVIndicatorsCommercialSource{}, "2002", std::nullopt, false);
    };
}

// Follows the structure through three loads: none at the start, one after choosing it, and none
// again after the filter is cleared.
TEST(ZVIndicatorsViewController, PeruFiltersByStructureAndTheFilterReloadsTheCycle) {
    // The filter depends on the stored country, so it has to be saved before the container loads
    // and appears.
    ZVPersistencyCoordinator::save(sdk::PropertyValue(std::string("PERU")), ZVPersistencyKey::country);
    auto kpis = std::make_shared<StructureKpis>();
    Screen s;
    s.container = std::make_shared<ZVIndicatorsV2ContainerViewController>();
    registerIndicatorsScenes();
    preparePeruContainer(s, kpis);
    s.navigation = std::make_shared<sdk::NavigationController>(s.container);
    s.navigation->loadViewIfNeeded();
    s.container->loadViewIfNeeded();
    // No window shows the container here, so its appearance is announced by hand.
    s.container->viewWillAppear(false);
    sdk::test::drainMainQueue();
    // The filter is a button of the screen's navigation bar.
    auto filter = s.container->navigationItem().rightBarButtonItem();
    ASSERT_TRUE(filter);
    EXPECT_EQ(filter->accessibilityIdentifier, "indicators.filter");
    EXPECT_FALSE(s.find("indicators.filter"));
    EXPECT_EQ(kpis->withStructure, std::vector<bool>{false});
    StructureFilter chosen;
    chosen.id = "7";
    chosen.level.id = "1";
    chosen.level.name = "Sector";
    // The container expects the filter's view model as the sender of the choice. An empty one is
    // enough, because the chosen structure is passed separately.
    auto filterModel = ZVFilterV2ViewModel::make(std::vector<std::shared_ptr<Filter>>{}, nullptr);
    s.container->filterViewModel(*filterModel, {}, chosen);
    // The reload happens inside the call, as the fake answers at once, so nothing has to be
    // drained before checking.
    EXPECT_EQ(kpis->withStructure, (std::vector<bool>{false, true}));
    // Applying without a structure is a change too: it must load again without one and not keep
    // the last choice.
    s.container->filterViewModel(*filterModel, {}, std::nullopt);
    EXPECT_EQ(kpis->withStructure, (std::vector<bool>{false, true, false}));
    // Removes the country again, since the tests after this one would otherwise also run as Peru.
    ZVPersistencyCoordinator::save(std::nullopt, ZVPersistencyKey::country);
}

// Offers a zone and a sector and keeps the parent code of each request, so a test can see whether
// opening the filter again asks once more.
class TwoStructures final : public ZVStructureFiltersSource {
public:
    std::vector<std::string> asked;
    void fetchStructures(const std::string& parentId, Completion completion) override {
        asked.push_back(parentId);
        StructureFilter zone, sector;
        zone.id = "3";
        zone.name = "Zona Lima";
        zone.level.id = "2";
        zone.level.name = "Zona";
        sector.id = "7";
        sector.name = "Sector San Isidro";
        sector.level.id = "1";
        sector.level.name = "Sector";
        // The order matters to the test: behind the entry for no choice, the zone becomes option 1
        // and the sector option 2.
        completion(sdk::Result<std::vector<StructureFilter>, std::string>(std::vector<StructureFilter>{zone, sector}));
    }
};

// She picks a sector in the filter and applies it; opening the filter again shows that sector
// still chosen, without asking for the structures again, and applying it again keeps it.
TEST(ZVIndicatorsViewController, TheFilterShowsHerChoiceAgainWhenSheOpensItAgain) {
    ZVPersistencyCoordinator::save(sdk::PropertyValue(std::string("PERU")), ZVPersistencyKey::country);
    registerIndicatorsScenes();
    registerFilterScenes();
    auto kpis = std::make_shared<StructureKpis>();
    auto structures = std::make_shared<TwoStructures>();
    Screen s;
    s.container = std::make_shared<ZVIndicatorsV2ContainerViewController>();
    // The source has to be replaced before the filter is first opened, or the structures would be
    // asked of the real gateway.
    s.container->structureSource = structures;
    preparePeruContainer(s, kpis);
    // Puts time under the test's control, so screens that slide in and out finish when the clock
    // is advanced and not after a real delay.
    sdk::test::ScopedManualClock clock;
    s.navigation = std::make_shared<sdk::NavigationController>(s.container);
    auto window = std::make_shared<sdk::Window>();
    // The filter is presented over the current screen, so the navigation has to be in a visible
    // window, unlike in the tests that only push.
    window->setRootViewController(s.navigation);
    window->makeKeyAndVisible();
    s.container->loadViewIfNeeded();
    s.container->viewWillAppear(false);
    sdk::test::drainMainQueue();
    auto button = s.container->navigationItem().rightBarButtonItem();
    ASSERT_TRUE(button);
    // The presented filter may be held by the navigation controller or by the container, so both
    // are asked. The result is null while no filter is open, which is also how the test sees that
    // it has closed.
    auto filterNav = [&] {
        auto presented = s.navigation->presentedViewController();
        if (!presented) presented = s.container->presentedViewController();
        return std::dynamic_pointer_cast<sdk::NavigationController>(presented);
    };
    // Takes the bottom screen of the filter's navigation, so it still gives the list of filters
    // while the options are open on top of it.
    auto filterList = [&]() -> std::shared_ptr<ZVFilterV2ViewController> {
        auto presented = filterNav();
        return presented ? std::dynamic_pointer_cast<ZVFilterV2ViewController>(presented->viewControllers().front()) : nullptr;
    };
    // Waits for a condition and advances the clock half a second at each check. Without those
    // steps the manual clock would stand still and a transition would not end.
    auto settle = [&](const std::function<bool()>& done) {
        return sdk::test::runMainQueueUntil([&] {
            clock.advance(0.5);
            return done();
        });
    };

    ASSERT_TRUE(button->tap());
    // Waiting for the row and not just for the screen matters, because the list can be present
    // before it has its filter.
    ASSERT_TRUE(settle([&] { return filterList() && filterList()->tableView->numberOfRows(0) == 1; }));
    auto first = filterList();
    EXPECT_EQ(structures->asked.size(), 1u);
    ASSERT_TRUE(sdk::finder::selectRow(first->tableView, {0, 0}));
    // Opening the options is a push that takes time, so the next lines must wait until they are on
    // top before casting.
    ASSERT_TRUE(settle([&] {
        return std::dynamic_pointer_cast<ZVFilterV2DetailViewController>(filterNav()->topViewController()) != nullptr;
    }));
    auto options = std::dynamic_pointer_cast<ZVFilterV2DetailViewController>(filterNav()->topViewController());
    options->view()->layoutIfNeeded();
    ASSERT_EQ(options->tableView->numberOfRows(0), 3);  // "Seleccionar" and the two structures
    // Row 0 stands for no choice and row 1 for the zone, so row 2 is "Sector San Isidro".
    ASSERT_TRUE(sdk::finder::selectRow(options->tableView, {0, 2}));
    filterNav()->popViewController(true);
    // Going back must lead to the same list object, since that is the one holding the choice about
    // to be applied.
    ASSERT_TRUE(settle([&] { return filterNav()->topViewController() == first; }));
    ASSERT_TRUE(sdk::finder::tap(first->applyButton));
    ASSERT_TRUE(settle([&] { return filterNav() == nullptr; }));
    // Choosing alone doesn't load. Only applying adds the second load, and that one carries the
    // structure.
    EXPECT_EQ(kpis->withStructure, (std::vector<bool>{false, true}));

    // The second opening: the sector she chose is still the one shown and chosen.
    ASSERT_TRUE(button->tap());
    // The list must be a different object from the first one. Without that condition the wait
    // could be satisfied by a filter that is still closing.
    ASSERT_TRUE(settle([&] { return filterList() && filterList() != first && filterList()->tableView->numberOfRows(0) == 1; }));
    auto again = filterList();
    again->view()->layoutIfNeeded();
    // The sector's name has to be visible on the list itself, before any options are opened.
    auto chosen = sdk::finder::findByText(again->view(), "Sector San Isidro");
    ASSERT_NE(chosen, nullptr);
    // The summary stands inside the list's first row.
    const auto row = again->tableView->rectForRow({0, 0});
    // The text's bounds are in its own coordinates and the row's rectangle is in the table's, so
    // they are brought into the table's before comparing.
    const auto at = chosen->convert(chosen->bounds(), again->tableView);
    EXPECT_GE(at.minY(), row.minY());
    EXPECT_LE(at.maxY(), row.maxY());
    auto vm = again->viewModel<ZVFilterV2ViewModel>();
    ASSERT_TRUE(vm);
    ASSERT_EQ(vm->filters.size(), 1u);
    // The model has to agree with the text on screen: the sector at index 2 is selected and the
    // entry for no choice at index 0 is not. If both were selected, applying could drop the
    // structure.
    EXPECT_TRUE(vm->filters[0]->options()[2]->isSelected());
    EXPECT_FALSE(vm->filters[0]->options()[0]->isSelected());
    // Still one request after two openings, so the structures from the first one were used again.
    EXPECT_EQ(structures->asked.size(), 1u);
    ASSERT_TRUE(sdk::finder::tap(again->applyButton));
    ASSERT_TRUE(settle([&] { return filterNav() == nullptr; }));
    // Applying an unchanged choice loads again, and the structure has to be sent again too. A
    // false in third place would mean the choice was only displayed.
    EXPECT_EQ(kpis->withStructure, (std::vector<bool>{false, true, true}));
    ZVPersistencyCoordinator::save(std::nullopt, ZVPersistencyKey::country);
}

TEST(ZVIndicatorsViewController, OutsidePeruThereIsNoFilter) {
    Screen s;
    s.open(202405, {202405});
    // Announces the appearance just as the Peru tests do, so the missing button comes from the
    // country and not from a step left out here.
    s.container->viewWillAppear(false);
    EXPECT_FALSE(s.find("indicators.filter"));
    EXPECT_FALSE(s.container->navigationItem().rightBarButtonItem());
}

// The token is saved after opening and confirmed first, so its absence at the end can only come
// from the screen disappearing.
TEST(ZVIndicatorsViewController, LeavingTheScreenClearsTheSystemToken) {
    Screen s;
    s.open(202405, {202405});
    ZVPersistencyCoordinator::save(sdk::PropertyValue(std::string("SYS-1")), ZVPersistencyKey::systemTokenDolm);
    ASSERT_EQ(ZVPersistencyCoordinator::string(ZVPersistencyKey::systemTokenDolm), std::optional<std::string>("SYS-1"));
    // Sent to the indicators screen inside the container, not to the container, because that is
    // the one that clears the token.
    s.screen()->viewDidDisappear(false);
    EXPECT_FALSE(ZVPersistencyCoordinator::string(ZVPersistencyKey::systemTokenDolm));
}

// A menu entry as a tab of a pager: its option, and the person it carries, if any.
class Entry final : public ZVTabMenuItem {
public:
    // Takes over both values, so the entry does not depend on the caller's objects.
    Entry(std::string option, std::optional<ZVUser> person) : option_(std::move(option)), person_(std::move(person)) {}
    std::string id() const override { return option_; }
    std::string title() const override { return "Indicadores"; }
    std::optional<std::string> startingMenuId() const override { return std::nullopt; }
    std::string optionRawText() const override { return option_; }
    bool isNativeOption() const override { return true; }
    std::vector<std::shared_ptr<ZVTabMenuItem>> screens() const override { return {}; }
    // Points into the entry itself, so the pointer is valid only while the entry lives. Null means
    // that the entry names no person.
    const ZVUser* user() const override { return person_ ? &*person_ : nullptr; }

private:
    std::string option_;
    std::optional<ZVUser> person_;
};

// The entry's option selects the kind of screen and its person selects whose data it shows.
// Without a person, "metrics" falls back to her own indicators.
TEST(ZVIndicatorsViewController, AMenuEntryPagesOverItsPersonsIndicatorsOrHerOwn) {
    registerIndicatorsScenes();
    const ZVUser member(4004);
    // Builds a pager with a single tab and catches the view model it hands to the page builder.
    // The builder runs before make returns, so the result can be returned right away. If no page
    // were built it would stay null, and the checks after each cast would stop the test.
    auto modelOf = [](const std::string& option, std::optional<ZVUser> person) {
        auto entry = std::make_shared<Entry>(option, std::move(person));
        std::shared_ptr<ZVViewModel> built;
        ZVPageControlViewController::make({std::make_shared<ZVTab>("Tab", option, entry)},
                                          [&](const ZVTabProtocol&, const std::shared_ptr<ZVViewModel>& model) {
                                              built = model;
                                              // No page is needed, since only the view model is
                                              // examined.
                                              return std::shared_ptr<sdk::ViewController>();
                                          });
        return built;
    };
    auto hers = std::dynamic_pointer_cast<ZVIndicatorsV2ContainerViewModel>(modelOf("metrics", member));
    ASSERT_TRUE(hers);
    ASSERT_TRUE(hers->user);
    EXPECT_EQ(hers->user->code, 4004);
    EXPECT_EQ(hers->title, localizedForStoredCountry("profile.indicators"));
    auto own = std::dynamic_pointer_cast<ZVIndicatorsV2ContainerViewModel>(modelOf("metrics", std::nullopt));
    ASSERT_TRUE(own);
    EXPECT_EQ(own->title, localizedForStoredCountry("profile.myIndicators"));
    // The same person under the option "comparison" must reach a different kind of view model,
    // which shows that the option and not the person decides the screen.
    auto compared = std::dynamic_pointer_cast<ZVComparisonViewModel>(modelOf("comparison", member));
    ASSERT_TRUE(compared);
    ASSERT_TRUE(compared->user);
    EXPECT_EQ(compared->user->code, 4004);
}

}  // namespace
}  // namespace Zadovov::zv_indicators_view_controller_test
