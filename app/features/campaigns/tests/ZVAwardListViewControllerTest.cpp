// ZVAwardListViewControllerTest.cpp — the campaigns and recognitions tabs: rows per section,
// the separator and report rows, the header's page id, a report opened by its route or the
// alert without one, and one request per screen.
#include <algorithm>

#include <gtest/gtest.h>

#include <VizDS/VizDS.h>
#include <sdk/ui/Alerts.h>
#include <sdk/ui/Navigation.h>

#include "features/campaigns/ZVAwardListViewController.h"
#include "platform/uikit/Gradients.h"
#include "platform/uikit/ViewExtensions.h"

namespace Zadovov::zv_award_list_view_controller_test {
namespace {

// Drives the campaigns and recognitions screens through their tables, without drawing them. The
// fake client answers inside fetchCampaigns itself, so the rows exist as soon as open returns, and
// the tests then question the table's data source and delegate directly. Routes replaces the
// process-wide page and report routes with recorders for as long as it is in scope. The goal cell
// tests need no screen: they pair a cell with a view model by hand and read the views after
// configure and layout.
class FakeCampaigns final : public GraphQLCampaignsClientProtocol {
public:
    std::vector<ZVCampaign> answer;
    // Counts the requests, so a test can tell whether a screen that appears again asks again.
    int calls = 0;
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    void fetchCampaigns(const std::string&, std::function<void(Result<std::vector<ZVCampaign>>)> done) override {
        ++calls;
        done(Result<std::vector<ZVCampaign>>::success(answer));
    }
};

ZVCampaign campaign(std::string id, ZVAwardType type, int goals, std::optional<std::string> report, std::string page) {
    ZVCampaign c;
    c.id = std::move(id);
    // Reads c.id and not id, which has been moved from by now.
    c.title = "T " + *c.id;
    c.type = type;
    c.reportId = std::move(report);
    c.page.id = std::move(page);
    // These goals are all complete and enabled; the tests that use them look at how many there
    // are.
    for (int i = 0; i < goals; ++i) c.goals.push_back(ZVGoalCampaign{"g", "", 1.0, {}, {}, true});
    return c;
}

// Builds a screen inside a navigation controller and loads it. The controller comes back through
// nav so that the caller keeps it alive and can look at its stack.
template <class Screen>
std::shared_ptr<Screen> open(std::shared_ptr<FakeCampaigns> client, std::shared_ptr<sdk::NavigationController>& nav) {
    auto screen = std::make_shared<Screen>();
    // The client and the user must be in place before the view loads, because loading is what
    // sends the request; set later, they would miss it.
    screen->viewModel->graphQLProtocolCampaign = client;
    screen->viewModel->storedUser = [] { return std::optional<ZVUser>(ZVUser(1001)); };
    nav = std::make_shared<sdk::NavigationController>(screen);
    nav->loadViewIfNeeded();
    screen->loadViewIfNeeded();
    return screen;
}

// Holds the earlier routes and puts recorders in their place. The recorders capture this, so the
// object must stay where it was built and must outlive every route call made in the test.
struct Routes {
    std::vector<std::string> pages, reports;
    // These initialisers run before the constructor's body, so page and report copy the routes as
    // they were before the recorders replace them.
    std::function<std::shared_ptr<sdk::ViewController>(const std::string&)> page = ZVAwardRoutes::pageScreen(),
                                                                           report = ZVAwardRoutes::reportScreen();
    Routes() {
        ZVAwardRoutes::pageScreen() = [this](const std::string& id) {
            pages.push_back(id);
            return std::make_shared<sdk::ViewController>();
        };
        ZVAwardRoutes::reportScreen() = [this](const std::string& id) {
            reports.push_back(id);
            return std::make_shared<sdk::ViewController>();
        };
    }
    ~Routes() {
        // Without this the shared routes would go on pointing at a destroyed recorder, and a later
        // test that opened a page would write into it.
        ZVAwardRoutes::pageScreen() = page;
        ZVAwardRoutes::reportScreen() = report;
    }
};

TEST(ZVCampaignsViewController, SectionsOfStandardCampaignsWithGoalsAndSeparators) {
    auto client = std::make_shared<FakeCampaigns>();
    // The compact campaign is left out of this tab, so s1 becomes section 0 and s2 section 1.
    client->answer = {campaign("c1", ZVAwardType::compact, 1, {}, ""), campaign("s1", ZVAwardType::standard, 2, {}, "P1"),
                      campaign("s2", ZVAwardType::standard, 0, {}, "")};
    std::shared_ptr<sdk::NavigationController> nav;
    Routes routes;
    auto screen = open<ZVCampaignsViewController>(client, nav);
    EXPECT_EQ(client->calls, 1);
    auto& table = *screen->campaignsTableView();
    auto* source = table.dataSource().get();
    ASSERT_TRUE(source);
    EXPECT_EQ(source->numberOfSections(table), 2);
    EXPECT_EQ(source->numberOfRowsInSection(table, 0), 4);  // header, two goals, separator
    EXPECT_EQ(source->numberOfRowsInSection(table, 1), 2);  // no goals: header and separator
    EXPECT_TRUE(std::dynamic_pointer_cast<ZVRecognitionsFooterTableViewCell>(source->cellForRowAt(table, {0, 3})));
    auto delegate = table.tableDelegate();
    // A separator divides two campaigns, so the one in the last section is still counted as a row
    // but gets no height. It is row 1 here because s2 has no goals between header and separator.
    EXPECT_EQ(delegate->heightForRowAt(table, {1, 1}), 0);  // the last separator
    EXPECT_GT(delegate->heightForRowAt(table, {0, 3}), 0);
    auto header = std::dynamic_pointer_cast<ZVAwardHeaderViewCell>(source->cellForRowAt(table, {0, 0}));
    ASSERT_TRUE(header);
    // The arrow beside the text is the bundle's orange arrow drawn as a template in the primary colour.
    EXPECT_EQ(header->seeMoreArrow->image(),
              sdk::Image::named("orangeRightArrow").withRenderingMode(sdk::Image::RenderingMode::alwaysTemplate));
    EXPECT_EQ(header->seeMoreArrow->tintColor(), VizDS::VizColors::primary());
    EXPECT_EQ(header->seeMoreArrow->currentTitle(), "");
    // The header's own action and the arrow lead to the same page, hence P1 twice in the record.
    header->seeMoreButtonPressedAction();
    header->seeMoreArrow->sendActions(sdk::ControlEvent::touchUpInside);
    EXPECT_EQ(routes.pages, (std::vector<std::string>{"P1", "P1"}));
    // Appearing again keeps the loaded campaigns and sends no second request.
    screen->viewWillAppear(false);
    EXPECT_EQ(client->calls, 1);
}

TEST(ZVRecognitionsViewController, AReportOpensByItsRouteAndNoReportShowsTheAlert) {
    auto client = std::make_shared<FakeCampaigns>();
    // This tab keeps the compact campaigns instead: r1 is section 0, r2 is section 1 and the
    // standard s1 is dropped.
    client->answer = {campaign("s1", ZVAwardType::standard, 1, {}, ""), campaign("r1", ZVAwardType::compact, 1, "REP-1", ""),
                      campaign("r2", ZVAwardType::compact, 0, std::nullopt, "")};
    std::shared_ptr<sdk::NavigationController> nav;
    Routes routes;
    auto screen = open<ZVRecognitionsViewController>(client, nav);
    auto& table = *screen->campaignsTableView();
    auto* source = table.dataSource().get();
    auto delegate = table.tableDelegate();
    EXPECT_EQ(source->numberOfSections(table), 2);
    EXPECT_EQ(source->numberOfRowsInSection(table, 0), 4);  // header, goal, report, separator
    // One header, no goals, one report row and one separator. The report row is there even without
    // a report id, so the row count is the goals plus three for each campaign, and only its height
    // and label tell the difference.
    EXPECT_EQ(source->numberOfRowsInSection(table, 1), 3);
    EXPECT_EQ(delegate->heightForRowAt(table, {1, 1}), 0);  // no report id
    EXPECT_GT(delegate->heightForRowAt(table, {0, 2}), 0);
    auto report = std::dynamic_pointer_cast<ZVRecognitionsReportTableViewCell>(source->cellForRowAt(table, {0, 2}));
    ASSERT_TRUE(report);
    EXPECT_FALSE(report->reportLabel->isHidden());
    report->reportLabel->sendActions(sdk::ControlEvent::touchUpInside);
    EXPECT_EQ(routes.reports, std::vector<std::string>{"REP-1"});
    // The tab's own screen and the report pushed over it.
    EXPECT_EQ(nav->viewControllers().size(), 2u);
    auto none = std::dynamic_pointer_cast<ZVRecognitionsReportTableViewCell>(source->cellForRowAt(table, {1, 1}));
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->reportLabel->isHidden());
    // The label of this row is hidden and can't be tapped, so the method is called directly. It
    // answers with the alert and leaves the route alone, which is why the record still holds one
    // report.
    screen->presentReport(*screen->viewModel->reportCells[1]);
    EXPECT_TRUE(std::dynamic_pointer_cast<sdk::AlertController>(screen->presentedViewController()));
    EXPECT_EQ(routes.reports.size(), 1u);
}

TEST(ZVAwardCells, TheGoalCellShowsTheCheckAndTheExpiredCover) {
    auto cell = std::make_shared<ZVCampaignGoalCell>();
    auto model = std::make_shared<ZVCampaignGoalCellViewModel>();
    // Complete but no longer enabled: the check follows the completion, while the cover and the
    // grey bar follow the enabled flag, so both show at once.
    model->goal = ZVGoalCampaign{"Meta", "Vende", 1.0, {}, "not an address", false};
    cell->viewModel = model;
    cell->configure();
    cell->layout(390);
    EXPECT_TRUE(cell->goalStatusImageView->image().has_value());
    EXPECT_FALSE(cell->grayView->isHidden());
    EXPECT_EQ(cell->progressView->strokeColor(), sdk::Color::hex("#e0e0e0"));
    // The same cell is configured again with an unfinished, enabled goal. Table cells are reused,
    // so configure has to take away the former goal's check and cover, not just add what the new
    // goal needs.
    model->goal = ZVGoalCampaign{"Meta", "Vende", 0.5, {}, {}, true};
    cell->configure();
    EXPECT_FALSE(cell->goalStatusImageView->image().has_value());
    EXPECT_TRUE(cell->grayView->isHidden());
    EXPECT_DOUBLE_EQ(cell->progressView->progress(), 0.5);
}

// The bar runs over a light-grey track of its own size, rounded at its ends.
TEST(ZVAwardCells, TheGoalBarRunsOverALightGreyTrack) {
    auto cell = std::make_shared<ZVCampaignGoalCell>();
    auto model = std::make_shared<ZVCampaignGoalCellViewModel>();
    model->goal = ZVGoalCampaign{"Meta", "Vende", 0.3, {}, {}, true};
    cell->viewModel = model;
    cell->configure();
    // Frames and corner radius are compared below, so the cell needs a width and a layout pass
    // first.
    cell->layout(390);
    ASSERT_TRUE(cell->gradientView);
    const auto track = gradient(*cell->gradientView);
    ASSERT_TRUE(track);
    EXPECT_EQ(track->colors, ViewGradient::lightGray().colors);
    EXPECT_EQ(track->direction, ViewGradient::lightGray().direction);
    EXPECT_EQ(cell->gradientView->frame(), cell->progressView->frame());
    // Half the height makes each end a half circle: a track 8 high would have a radius of 4.
    EXPECT_DOUBLE_EQ(cornerRadius(*cell->gradientView), cell->gradientView->bounds().height() / 2);
    const auto& siblings = cell->containerView->subviews();
    // Gives a view's place among its siblings, where later ones are drawn over earlier ones. A
    // view that isn't there gets the list's size, so a missing track fails the comparison below.
    const auto at = [&](const std::shared_ptr<sdk::View>& v) { return std::find(siblings.begin(), siblings.end(), v) - siblings.begin(); };
    EXPECT_LT(at(cell->gradientView), at(cell->progressView));  // under the bar
}

}  // namespace
}  // namespace Zadovov::zv_award_list_view_controller_test
