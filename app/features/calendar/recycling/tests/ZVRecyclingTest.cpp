// ZVRecyclingTest.cpp — the recycling screen: its texts, and the maps search or store page.
#include <gtest/gtest.h>

#include <sdk/system/URLOpener.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Storyboard.h>
#include <sdk/ui/Window.h>

#include "features/calendar/recycling/ZVRecyclingViewController.h"
#include "platform/shell/ZVLocalization.h"

namespace zv_recycling_test {

using namespace Zadovov;

namespace {

// Checks the recycling screen and its view model through the process-wide URL opener, which
// records opened addresses instead of needing real applications. The fixture saves the installed
// schemes before each test and restores them afterwards, so a test may install or remove schemes
// freely. Parameterised cases cover the choice of address, and the remaining tests cover the built
// screen, its position under a navigation bar and the source of its view model.
class RecyclingTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = opener().installedSchemes();
        opener().clearRecords();
    }
    void TearDown() override {
        opener().setInstalledSchemes(saved_);
        opener().clearRecords();
    }
    static sdk::URLOpener& opener() { return sdk::URLOpener::shared(); }
    std::set<std::string> saved_;
};

// Reduces the opener's records to their addresses, in recorded order, so that one comparison
// checks both what was opened and how often.
std::vector<std::string> openedAddresses() {
    std::vector<std::string> urls;
    for (const auto& record : sdk::URLOpener::shared().openedURLs()) urls.push_back(record.url);
    return urls;
}

}  // namespace

// One row of the search table: which schemes are installed and the exact list of addresses
// expected; an empty list means that nothing may be opened.
struct SearchCase {
    const char* name;
    bool mapsInstalled;
    bool storeInstalled;
    std::vector<std::string> opened;
};

class RecyclingSearchTest : public RecyclingTest, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(RecyclingSearchTest, OpensTheMapsSearchOrTheStorePageOrNothing) {
    const auto& c = GetParam();
    // Both schemes are set explicitly in each case, installed or removed, so the result does not
    // depend on what the opener held before.
    if (c.mapsInstalled) opener().installScheme("geomapa");
    else opener().uninstallScheme("geomapa");
    if (c.storeInstalled) opener().installScheme("itms-apps");
    else opener().uninstallScheme("itms-apps");
    ZVRecyclingViewModel().searchRecyclingCenters();
    EXPECT_EQ(openedAddresses(), c.opened);
}

// The first row has both schemes installed and expects one address, which shows that the maps
// search wins and the store page is not opened as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecyclingSearchTest,
    ::testing::Values(SearchCase{"mapsInstalled", true, true, {"geomapa://?q=Centro+de+reciclaje"}},
                      SearchCase{"onlyTheStore", false, true, {"itms-apps://apps.store/app/geomapa"}},
                      SearchCase{"neither", false, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecyclingTest, ScreenShowsTheQuestionAnswerAndSearchesWithItsButton) {
    opener().installScheme("geomapa");
    // Held by a shared_ptr because loading the view reaches shared_from_this in buildViews. The
    // variable also keeps the screen alive for the button's weak capture when the tap is sent.
    auto screen = std::make_shared<ZVRecyclingViewController>();
    screen->loadViewIfNeeded();
    auto question = screen->questionLabel.lock();
    auto answer = screen->answerLabel.lock();
    auto button = screen->searchButton.lock();
    ASSERT_TRUE(question && answer && button);
    EXPECT_EQ(button->typeButton, TypeButton::zodod);
    // Texts from the localisation tables, never the bare keys.
    EXPECT_EQ(question->text(), localizedForStoredCountry("recycling.question"));
    EXPECT_NE(question->text(), "recycling.question");
    EXPECT_NE(answer->text(), "recycling.answer");
    EXPECT_NE(screen->title(), "zvrecyclingview.title");
    button->sendActions(sdk::ControlEvent::touchUpInside);
    EXPECT_EQ(openedAddresses(), std::vector<std::string>{"geomapa://?q=Centro+de+reciclaje"});
}

TEST_F(RecyclingTest, TheQuestionSitsUnderTheNavigationBarWhetherTheBarIsTranslucentOrNot) {
    // Holds the position from the translucent pass, so the opaque pass is compared with it; in the
    // first pass the final check compares the value with itself.
    std::optional<double> first;
    for (const bool translucent : {true, false}) {
        SCOPED_TRACE(translucent ? "translucent" : "opaque");
        auto screen = std::make_shared<ZVRecyclingViewController>();
        auto navigation = std::make_shared<sdk::NavigationController>(screen);
        navigation->navigationBar()->isTranslucent = translucent;
        auto window = std::make_shared<sdk::Window>();
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        // An opaque bar moves the screen below it during the first pass; the next turn lays it out there.
        window->layoutIfNeeded();
        window->layoutIfNeeded();
        auto question = screen->questionLabel.lock();
        ASSERT_TRUE(question);
        // Both rectangles are converted to window coordinates, since the question and the bar live
        // in different views and their own coordinates cannot be compared.
        const auto inWindow = question->convert(question->bounds(), window);
        const auto bar = navigation->navigationBar()->convert(navigation->navigationBar()->bounds(), window);
        EXPECT_GE(inWindow.y(), bar.maxY());
        // The question is pinned 29 below the safe area, so with the safe area starting at the
        // bar's lower edge it lands at maxY + 29, inside the allowed 40. An inset counted twice
        // would push it past that limit.
        EXPECT_LT(inWindow.y(), bar.maxY() + 40);
        if (!first) first = inWindow.y();
        EXPECT_DOUBLE_EQ(inWindow.y(), *first);
    }
}

TEST_F(RecyclingTest, KeepsTheMenusRecyclingViewModelAndMakesItsOwnOtherwise) {
    auto given = std::make_shared<ZVRecyclingViewModel>();
    // A controller on the stack is enough here, because recyclingViewModel neither loads the view
    // nor calls shared_from_this.
    ZVRecyclingViewController withModel;
    withModel.baseViewModel = given;
    EXPECT_EQ(withModel.recyclingViewModel(), given);
    ZVRecyclingViewController other;
    // A plain ZVViewModel is not a recycling one, so the lookup yields null and the controller
    // makes its own; the second call must return that same object.
    other.baseViewModel = std::make_shared<ZVViewModel>();
    auto own = other.recyclingViewModel();
    ASSERT_TRUE(own);
    EXPECT_EQ(other.recyclingViewModel(), own);
}

}  // namespace zv_recycling_test
