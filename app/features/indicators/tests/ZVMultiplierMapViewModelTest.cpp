// ZVMultiplierMapViewModelTest.cpp — the map of each role: which table, its figures and texts
// along the top, the grid in the table's labels and the axis titles; the people of a group
// indicator, each row opening that person's profile.
#include <gtest/gtest.h>

#include <set>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Alerts.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Storyboard.h>

#include "features/indicators/ZVIndicatorsViewController.h"
#include "features/indicators/ZVMultiplierMapViewController.h"
#include "features/indicators/ZVPeruIndicatorsGroupViewController.h"
#include "features/indicators/tests/ZVIndicatorsTestUsers.h"
#include "platform/shell/ZVLocalization.h"
#include "platform/uikit/SharedCells.h"

namespace Zadovov::zv_multiplier_map_view_model_test {
namespace {

// One role's expected map. Roles on the small table expect zero for the four metrics and an empty
// firstTop. Each inner vector of points is one row of the grid, top row first, and axisEnd is
// compared with the end of both axis texts.
struct MapCase {
    const char* role;
    bool large;
    int metric1x1, metric1x2, metric2x1, metric2x2;
    const char* firstTop;
    std::vector<std::vector<int>> points;
    const char* axisEnd;
};

TEST(ZVMultiplierMap, FiguresPerRole) {
    // Shared by the three large-table roles, whose grids are equal although their percentages
    // differ.
    const std::vector<std::vector<int>> large{{4, 7, 10, 12}, {3, 6, 8, 10}, {2, 5, 6, 7}, {0, 2, 3, 4}};
    const MapCase cases[] = {
        {"TN2", true, 150, 170, 140, 150, "<-0.99", large, "RED"},
        {"FN1", true, 125, 145, 115, 125, "<0", large, "GD"},
        {"AN", true, 180, 200, 170, 180, "<-0.99", large, "RED"},
        {"ZKE2", false, 0, 0, 0, 0, "", {{6, 12}, {0, 6}}, "GD"},
        {"LIDER", false, 0, 0, 0, 0, "", {{4, 7}, {3, 6}}, "RED"},
        {"Líder", false, 0, 0, 0, 0, "", {{4, 7}, {3, 6}}, "RED"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.role);
        // "LIDER" and "Líder" must lead to the same figures, so the role lookup has to accept both
        // spellings.
        ZVMultiplierMapViewModel model(c.role, "Mapa");
        EXPECT_EQ(model.usesLargeTable(), c.large);
        EXPECT_EQ(model.metrics.metric1x1, c.metric1x1);
        EXPECT_EQ(model.metrics.metric1x2, c.metric1x2);
        EXPECT_EQ(model.metrics.metric2x1, c.metric2x1);
        EXPECT_EQ(model.metrics.metric2x2, c.metric2x2);
        EXPECT_EQ(model.metrics.firstTopValue, c.firstTop);
        EXPECT_EQ(model.metrics.points, c.points);
        const std::string x = model.xAxisText(), y = model.yAxisText();
        // Compares just the tail of the text, three characters for "RED" and two for "GD", so the
        // wording before it is left open.
        EXPECT_EQ(x.substr(x.size() - std::string(c.axisEnd).size()), c.axisEnd);
        EXPECT_EQ(y.substr(y.size() - std::string(c.axisEnd).size()), c.axisEnd);
    }
}

TEST(ZVMultiplierMap, TheLargeTableShowsTheGridAndThePercentages) {
    ZVMultiplierMapViewModel model("TN2", "Mapa");
    auto holder = std::make_shared<sdk::View>(sdk::Rect(0, 0, 300, 300));
    holder->addSubview(model.largeTable);
    model.largeTable->configure(model.metrics, holder->bounds());
    // The first index is the row and the second the column. Two opposite corners both hold 4, so
    // the 0 at [3][0] is what fixes the orientation: a transposed grid would show 12 there.
    EXPECT_EQ(model.largeTable->grid[0][0]->text(), "4");
    EXPECT_EQ(model.largeTable->grid[3][3]->text(), "4");
    EXPECT_EQ(model.largeTable->grid[3][0]->text(), "0");
    // The model keeps the plain number 150; the percent sign is added when the table is
    // configured.
    EXPECT_EQ(model.largeTable->metric1x1Label->text(), "150%");
    EXPECT_EQ(model.largeTable->metric1x2Label->text(), "170%");
    EXPECT_EQ(model.largeTable->fourthTopValue->text(), "0.5 o más");
    EXPECT_EQ(model.largeTable->frame(), holder->bounds());
}

// Takes the corner cells of the grid as reference frames and checks that each percentage lies
// wholly inside its own corner cell, at a width above zero and limited to one line that shrinks to
// fit.
TEST(ZVMultiplierMap, EachPercentageStandsInTheOuterCornerOfItsQuadrantOnOneLine) {
    ZVMultiplierMapViewModel model("TN2", "Mapa");
    auto holder = std::make_shared<sdk::View>(sdk::Rect(0, 0, 300, 300));
    holder->addSubview(model.largeTable);
    model.largeTable->configure(model.metrics, holder->bounds());
    const auto& t = *model.largeTable;
    // The grid's cells under the texts along the top: its quadrants are the halves of its rows
    // and of its columns.
    const sdk::Rect topLeft = t.grid[0][0]->frame(), topRight = t.grid[0][3]->frame();
    const sdk::Rect bottomLeft = t.grid[3][0]->frame(), bottomRight = t.grid[3][3]->frame();
    struct Case { const char* name; std::shared_ptr<sdk::Label> label; sdk::Rect cell; const char* text; };
    // In a metric's name the first number is the row half and the second the column half, so 1x2
    // belongs top right with 170% and 2x1 bottom left with 140%.
    const Case cases[] = {{"1x1", t.metric1x1Label, topLeft, "150%"},
                          {"1x2", t.metric1x2Label, topRight, "170%"},
                          {"2x1", t.metric2x1Label, bottomLeft, "140%"},
                          {"2x2", t.metric2x2Label, bottomRight, "150%"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.label->text(), c.text);
        EXPECT_EQ(c.label->numberOfLines, 1);
        EXPECT_TRUE(c.label->adjustsFontSizeToFitWidth);
        const auto f = c.label->frame();
        // A label of no width could still pass the containment check below while showing nothing.
        EXPECT_GT(f.width(), 0);
        // Two opposite corners inside the cell place the whole rectangle inside it. The far corner
        // is taken one point in, so a label flush with the cell's right or bottom edge passes
        // whether or not contains counts those edges.
        EXPECT_TRUE(c.cell.contains(sdk::Point{f.minX(), f.minY()}) && c.cell.contains(sdk::Point{f.maxX() - 1, f.maxY() - 1}));
    }
    // The percentages of the two column halves and of the two row halves stand apart.
    EXPECT_LT(t.metric1x1Label->frame().maxX(), t.metric1x2Label->frame().minX());
    EXPECT_LT(t.metric1x1Label->frame().maxY(), t.metric2x1Label->frame().minY());
}

// Missing data is filled in rather than dropped: no list gives no rows, while a person without
// name and code still gets a row, with code 0 and an empty name.
TEST(ZVPeruIndicatorsGroup, OneRowPerPersonAndAnEmptyUserPastTheEnd) {
    ZVPeruIndicatorsGroupViewModel model;
    model.setPersons(std::nullopt);
    EXPECT_TRUE(model.cellViewModels.empty());
    model.setPersons(std::vector<ZVPeruIndicatorsModelPerson>{{std::string("Ana"), 11}, {std::nullopt, std::nullopt}});
    ASSERT_EQ(model.cellViewModels.size(), 2u);
    EXPECT_EQ(model.cellViewModels[0]->user.code, 11);
    EXPECT_EQ(model.cellViewModels[0]->user.name.value_or(""), "Ana");
    EXPECT_EQ(model.cellViewModels[1]->user.code, 0);
    EXPECT_EQ(model.cellViewModels[1]->user.name.value_or(""), "");
    EXPECT_EQ(model.cellViewModel(5)->user.code, 0);
    EXPECT_EQ(model.cellViewModels.size(), 2u);
}

// Stands in for the member row that the team area registers under the row's interface file.
class MemberRow final : public sdk::TableViewCell, public ZVPersonCellLoadable {
public:
    using sdk::TableViewCell::TableViewCell;
    // Each load is appended, so a test can read the latest one with back(). A selected row would
    // read "Ana ticked", which makes a match on plain "Ana" also a check that the row is not
    // selected.
    void loadPerson(const ZVUser& user, bool isSelected) override {
        loaded.push_back(user.name.value_or("") + (isSelected ? " ticked" : ""));
    }
    void setLabelTitleHeight(double height) override { titleHeight = height; }
    std::vector<std::string> loaded;
    // Starts above zero so that a 0 read later proves the screen called setLabelTitleHeight.
    double titleHeight = 18;
};

TEST(ZVPeruIndicatorsGroup, EachPersonIsAMemberRowWithoutItsLevelLine) {
    // The factory has to be registered before the table makes its rows, since the cast to
    // MemberRow below depends on the cells coming from it.
    sdk::Nib::registerFactory(std::string(ZVPersonCellLoadable::nibName), [] { return std::make_shared<MemberRow>(); });
    auto model = std::make_shared<ZVPeruIndicatorsGroupViewModel>();
    model->setPersons(std::vector<ZVPeruIndicatorsModelPerson>{{std::string("Ana"), 11}, {std::string("Rosa"), 12}});
    auto screen = std::make_shared<ZVPeruIndicatorsGroupViewController>(model);
    auto navigation = std::make_shared<sdk::NavigationController>(screen);
    // The navigation is laid out before the screen, so the navigation bar's share of the safe area
    // is settled when the table's top is compared with it.
    navigation->view()->layoutIfNeeded();
    screen->view()->layoutIfNeeded();
    auto table = screen->tableView();
    ASSERT_EQ(table->numberOfRows(0), 2);
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        auto cell = std::dynamic_pointer_cast<MemberRow>(table->cellForRow({0, row}));
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->loaded.back(), row == 0 ? "Ana" : "Rosa");
        EXPECT_DOUBLE_EQ(cell->titleHeight, 0);
        EXPECT_EQ(cell->accessibilityIdentifier, "peruIndicatorsGroup.row." + std::to_string(row));
        EXPECT_DOUBLE_EQ(table->rectForRow({0, row}).height(), ZVPeruIndicatorsGroupViewController::rowHeight);
    }
    // The table stands below the navigation bar and fills the rest of the screen.
    EXPECT_DOUBLE_EQ(table->frame().y(), screen->view()->safeAreaInsets().top);
}


// Answers each code with that person's full record, on the main queue after the call, or fails
// for the codes given.
class PeopleRecords final : public zv_indicators_test_users::UserRecords {
public:
    std::vector<std::string> asked;
    std::set<std::string> failing;
    // The id is recorded at once but the answer waits on the main queue. That gap lets a test see
    // the loader running before it drains the queue.
    void fetchUser(const std::string& id, std::optional<int64_t>, std::function<void(Result<User>)> done) override {
        asked.push_back(id);
        // Whether the fetch fails is decided at the call and copied into the block, so failing
        // must be filled before the tap; a later change does not reach an answer already queued.
        sdk::DispatchQueue::main().async([id, done, fails = failing.count(id) > 0] {
            if (fails) return done(Result<User>::error("Sin conexión"));
            User user;
            user.id = id;
            // Differs from the names in the list, so a profile showing "Persona 11 Quispe" instead
            // of "Ana" must have been opened on the fetched record.
            user.name = "Persona " + id + " Quispe";
            done(Result<User>::success(user));
        });
    }
};

// Stands in for the profile area's container, which the application wires in.
class PersonProfile final : public ZVViewController {
public:
    PersonProfile(ZVUser user, std::string type) : user(std::move(user)), type(std::move(type)) {}
    ZVUser user;
    std::string type;
};

// Builds the list screen with three people, the last without name or code, inside a navigation
// controller, and wires in the fake records and profile. The profile route is shared state outside
// this object, so the constructor sets it and the destructor clears it.
struct PeopleList {
    std::shared_ptr<PeopleRecords> records = std::make_shared<PeopleRecords>();
    std::shared_ptr<ZVPeruIndicatorsGroupViewController> screen;
    std::shared_ptr<sdk::NavigationController> navigation;

    PeopleList() {
        sdk::Nib::registerFactory(std::string(ZVPersonCellLoadable::nibName), [] { return std::make_shared<MemberRow>(); });
        auto model = std::make_shared<ZVPeruIndicatorsGroupViewModel>();
        model->setPersons(std::vector<ZVPeruIndicatorsModelPerson>{
            {std::string("Ana"), 11}, {std::string("Rosa"), 12}, {std::nullopt, std::nullopt}});
        screen = std::make_shared<ZVPeruIndicatorsGroupViewController>(model);
        // Must be in place before a row is tapped, because the tap is what starts the fetch.
        screen->userClient = records;
        navigation = std::make_shared<sdk::NavigationController>(screen);
        navigation->view()->layoutIfNeeded();
        screen->view()->layoutIfNeeded();
        ZVIndicatorsRoutes::personProfile() = [](const ZVUser& user, const std::string& type) {
            return std::make_shared<PersonProfile>(user, type);
        };
    }
    // Without this the fake profile would stay wired for whichever test runs next.
    ~PeopleList() { ZVIndicatorsRoutes::personProfile() = nullptr; }
    // A user's tap on the row's cell.
    void tapRow(int row) {
        // The row is looked up by its identifier among the laid-out views, so the layout has to
        // come first. A failed ASSERT here leaves just this helper, not the test that called it.
        screen->view()->layoutIfNeeded();
        auto cell = sdk::finder::findByIdentifier(screen->view(), "peruIndicatorsGroup.row." + std::to_string(row));
        ASSERT_TRUE(cell);
        ASSERT_TRUE(sdk::finder::tap(cell));
    }
    // The loading view counts as running while it is attached to a parent view.
    bool loading() const { return screen->loadingView()->superview() != nullptr; }
};

TEST(ZVPeruIndicatorsGroup, ATappedPersonOpensHerOwnProfileOnHerFetchedRecord) {
    struct Case {
        int row;
        const char* code;
        const char* fetchedName;
    };
    // Row 2 is the person without a code: she is fetched as "0" and still gets a profile. Row 1
    // comes first, so a screen that opened the first person regardless would fail at once.
    const Case cases[] = {{1, "12", "Persona 12 Quispe"}, {0, "11", "Persona 11 Quispe"}, {2, "0", "Persona 0 Quispe"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // A fresh list for each case keeps the asked codes and the navigation stack from carrying
        // over.
        PeopleList list;
        list.tapRow(c.row);
        // Checked before the queue is drained, while the answer is still pending: one request is
        // out and the loader shows.
        EXPECT_EQ(list.records->asked, std::vector<std::string>{c.code});
        EXPECT_TRUE(list.loading());
        // Runs the queued answer, which pushes the profile and takes the loader away.
        sdk::test::drainMainQueue();
        auto profile = std::dynamic_pointer_cast<PersonProfile>(list.navigation->topViewController());
        ASSERT_TRUE(profile);
        EXPECT_EQ(std::to_string(profile->user.code), c.code);
        EXPECT_EQ(profile->user.name.value_or(""), c.fetchedName);
        EXPECT_EQ(profile->type, "");
        EXPECT_FALSE(list.loading());
        EXPECT_EQ(list.navigation->viewControllers().size(), 2u);
        // The profile fills the navigation's screen.
        list.navigation->view()->layoutIfNeeded();
        EXPECT_EQ(profile->view()->frame(), list.navigation->view()->bounds());
    }
}

TEST(ZVPeruIndicatorsGroup, AFailedFetchAlertsWithItsTextAndTheListStays) {
    PeopleList list;
    list.records->failing = {"12"};
    list.tapRow(1);
    sdk::test::drainMainQueue();
    EXPECT_EQ(list.navigation->topViewController(), list.screen);
    auto presented = list.screen->presentedViewController();
    // The alert may be presented by the screen itself or by its navigation controller; either is
    // accepted.
    if (!presented) presented = list.navigation->presentedViewController();
    auto alert = std::dynamic_pointer_cast<sdk::AlertController>(presented);
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), localizedForStoredCountry("error_load_generic"));
    // The message is the fetch error's own text, unchanged, while the title and the button come
    // from the localized strings.
    EXPECT_EQ(alert->message, "Sin conexión");
    ASSERT_EQ(alert->actions().size(), 1u);
    EXPECT_EQ(alert->actions()[0]->title(), localizedForStoredCountry("accept"));
    EXPECT_EQ(alert->actions()[0]->style(), sdk::AlertAction::Style::defaultStyle);
    EXPECT_FALSE(list.loading());
    EXPECT_TRUE(alert->tapAction(localizedForStoredCountry("accept")));
    EXPECT_EQ(list.navigation->topViewController(), list.screen);
}

TEST(ZVPeruIndicatorsGroup, WithoutTheProfileWiredNothingOpensAndTheLoaderStops) {
    PeopleList list;
    // Has to follow the fixture, whose constructor wires the fake profile in.
    ZVIndicatorsRoutes::personProfile() = nullptr;
    list.tapRow(0);
    sdk::test::drainMainQueue();
    // The record is still requested, so the missing route only matters once the answer arrives;
    // the loader must stop on that path too.
    EXPECT_EQ(list.records->asked, std::vector<std::string>{"11"});
    EXPECT_EQ(list.navigation->topViewController(), list.screen);
    EXPECT_FALSE(list.loading());
}

}  // namespace
}  // namespace Zadovov::zv_multiplier_map_view_model_test
