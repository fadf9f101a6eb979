// ZVMyGroupContainerViewControllerTest.cpp — the my-group screen: the first load and its
// controls, the search text and its event, the selection bar, and the text message composed for
// the chosen members.
#include <gtest/gtest.h>

#include <sdk/testing/Testing.h>
#include <sdk/ui/Alerts.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/TextMeasurement.h>
#include <sdk/ui/Window.h>
#include <sdk/ui/Describe.h>
#include <VizDS/VizDS.h>

#include "TeamTestSupport.h"
#include "features/team/ZVTeamEnvironment.h"
#include "features/team/group/ZVMyGroupContainerViewController.h"
#include "platform/rest/models/ZVSellerTelephone.h"
#include "platform/shell/ZVPersistencyCoordinator.h"

namespace Zadovov::zv_my_group_container_view_controller_test {
namespace {

using team_test::FakeGroupClient;

struct Fixture {
    std::shared_ptr<FakeGroupClient> client = std::make_shared<FakeGroupClient>();
    std::shared_ptr<ZVMyGroupContainerViewModel> model;
    std::shared_ptr<ZVMyGroupContainerViewController> screen = std::make_shared<ZVMyGroupContainerViewController>();
    std::shared_ptr<sdk::NavigationController> navigation;
    std::shared_ptr<sdk::Window> window = std::make_shared<sdk::Window>();
    std::vector<std::vector<std::string>> events;

    Fixture() {
        ZVPersistencyCoordinator::save(sdk::PropertyValue("ARGENTINA"), ZVPersistencyKey::country);
        ZVMyGroupContainerViewModel::Dependencies d;
        d.client = client;
        d.user = ZVUser(2002);
        d.country = "ARGENTINA";
        model = ZVMyGroupContainerViewModel::make(d);
        screen->baseViewModel = model;
        ZVTeamEnvironment::shared().sendEvent = [this](const std::string& c, const std::string& a, const std::string& l) {
            events.push_back({c, a, l});
        };
        navigation = std::make_shared<sdk::NavigationController>(screen);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        sdk::test::drainMainQueue();
    }
    ~Fixture() {
        ZVTeamEnvironment::shared().sendEvent = nullptr;
        sdk::MessageComposeViewController::setCanSendText(false);
    }
};

TEST(ZVMyGroupContainerViewController, TheFirstLoadAsksEmptyAndTheControlsComeBack) {
    Fixture f;
    ASSERT_EQ(f.client->requests.size(), 1u);
    EXPECT_EQ(f.client->requests[0].name, "");
    EXPECT_FALSE(f.screen->filterButton->isEnabled());
    f.client->answer(team_test::members(3));
    sdk::test::drainMainQueue();
    EXPECT_TRUE(f.screen->filterButton->isEnabled());
    EXPECT_TRUE(f.screen->segmentedControl->isEnabled());
    EXPECT_EQ(f.screen->constraintHeightSegmentedControl, 0);
    EXPECT_EQ(f.screen->title(), "Mi grupo");
}

// A failed first page lays the error panel over the page; the loading cover under it stays as it
// was, and the retry asks for the first page again.
TEST(ZVMyGroupContainerViewController, AFailedFirstPageShowsTheErrorOverTheLoadingCover) {
    Fixture f;
    f.client->fail("timeout");
    sdk::test::drainMainQueue();
    auto page = f.model->page(0);
    ASSERT_TRUE(page);
    auto panel = page->errorView();
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->isHidden());
    EXPECT_FALSE(page->activityView->isHidden());
    EXPECT_TRUE(page->activityIndicator->isAnimating());
    ASSERT_TRUE(panel->tryAgainButton);
    panel->tryAgainButton->sendActions(sdk::ControlEvent::touchUpInside);
    sdk::test::drainMainQueue();
    ASSERT_EQ(f.client->requests.size(), 2u);
    EXPECT_EQ(f.client->requests[1].page, 1);
}

// At rest the search bar stands before the filter button, its glass and whole placeholder near
// its middle (220 points kept free); edited, the glass goes to the leading edge, the cancel button
// shows and the filter button gives way; the cancel button's tap clears the text and reloads nothing.
TEST(ZVMyGroupContainerViewController, TheSearchBarCentresItsPlaceholderAndWhileEditedShowsItsCancelButton) {
    Fixture f;
    f.client->answer(team_test::members(3));
    sdk::test::drainMainQueue();
    f.screen->viewDidLayoutSubviews();
    auto bar = f.screen->searchBar;
    const double width = f.screen->view()->bounds().width();
    EXPECT_EQ(bar->frame(), sdk::Rect(0, f.screen->view()->safeAreaInsets().top, width - 56, 64));
    EXPECT_EQ(f.screen->filterButton->frame().minX(), bar->frame().maxX());
    EXPECT_EQ(f.screen->filterButton->frame().width(), 56);
    ASSERT_TRUE(f.screen->filterButton->currentImage());
    EXPECT_EQ(f.screen->filterButton->currentImage()->assetName, "ic-filter-orange");
    EXPECT_EQ(f.screen->filterButton->currentImage()->renderingMode, sdk::Image::RenderingMode::alwaysTemplate);
    EXPECT_EQ(f.screen->filterButton->tintColor(), VizDS::VizColors::primary());
    EXPECT_TRUE(f.screen->filterButton->currentTitle().empty());
    ASSERT_TRUE(f.screen->_offsetForSearchPlaceholderWidth);
    EXPECT_EQ(*f.screen->_offsetForSearchPlaceholderWidth, 220);
    EXPECT_EQ(bar->positionAdjustment(sdk::SearchBar::Icon::search), (sdk::Point{(width - 56 - 220) / 2, 0}));
    const auto ground = bar->searchFieldBackground()->frame();
    const auto field = bar->searchTextField()->frame();
    EXPECT_EQ(bar->searchIconView()->frame().minX(), ground.minX() + 8 + (width - 56 - 220) / 2);
    EXPECT_GT(field.minX(), bar->searchIconView()->frame().maxX());
    EXPECT_LE(field.maxX(), ground.maxX());
    EXPECT_TRUE(bar->cancelButton()->isHidden());

    // A finger on the bar begins editing.
    ASSERT_TRUE(sdk::finder::tap(bar));
    EXPECT_EQ(bar->positionAdjustment(sdk::SearchBar::Icon::search), (sdk::Point{0, 0}));
    EXPECT_FALSE(bar->cancelButton()->isHidden());
    EXPECT_TRUE(f.screen->filterButton->isHidden());
    EXPECT_EQ(f.screen->constraintWidthFilterButton, 16);
    f.window->layoutIfNeeded();
    EXPECT_LE(bar->cancelButton()->convert(bar->cancelButton()->bounds(), f.window).maxX(), width);
    EXPECT_TRUE(bar->type("Ana"));
    ASSERT_TRUE(sdk::finder::tap(bar->cancelButton()));
    EXPECT_EQ(bar->text(), "");
    EXPECT_EQ(f.client->requests.size(), 1u);
    EXPECT_TRUE(bar->cancelButton()->isHidden());
    EXPECT_FALSE(f.screen->filterButton->isHidden());
    EXPECT_EQ(bar->positionAdjustment(sdk::SearchBar::Icon::search), f.screen->_offsetForSearchPlaceholder);
}

// The filter button hands the filter screen the group's own request filter: the chosen
// structures stay from one opening to the next.
TEST(ZVMyGroupContainerViewController, TheFilterScreenEditsTheGroupsOwnRequestFilter) {
    Fixture f;
    auto request = std::dynamic_pointer_cast<ZVGroupFilterRequest>(f.model->filterScreenRequest());
    ASSERT_TRUE(request);
    EXPECT_EQ(request->requestFilter().get(), &f.model->requestFilter);
    EXPECT_EQ(request->filterScreen(), ZVFilterScreen::group);
    request->setStructurefilter({StructureFilter{}});
    EXPECT_EQ(f.model->requestFilter.structurefilter.size(), 1u);
    EXPECT_EQ(f.model->filterScreenRequest()->structurefilter().size(), 1u);
}

TEST(ZVMyGroupContainerViewController, ASearchSendsTheTrimmedNameAndTheTypedText) {
    Fixture f;
    f.client->answer(team_test::members(15));
    sdk::test::drainMainQueue();
    f.model->pageModel(0)->paginatedTableHandler.nextPage();
    ASSERT_TRUE(f.screen->searchBar->type("Ana María "));
    f.screen->searchBar->clickSearch();
    ASSERT_EQ(f.client->requests.size(), 2u);
    EXPECT_EQ(f.client->requests[1].name, "Ana_María");
    EXPECT_EQ(f.client->requests[1].page, 1);  // paging starts again
    EXPECT_EQ(f.events, (std::vector<std::vector<std::string>>{{"Mi Grupo", "Search", "Ana María "}}));
    f.screen->searchBar->clickCancel();
    EXPECT_EQ(f.screen->searchBar->text(), "");
    EXPECT_EQ(f.client->requests.size(), 2u);  // cancelling reloads nothing
    f.screen->searchBar->setText("   ");
    f.screen->searchButtonClicked();
    EXPECT_EQ(f.client->requests.back().name, "");
}

// The leader scrolls to the second page, searches, scrolls the old list again while the search is on
// its way, and then deletes her text: the search's answer is never followed by a page of the old
// list, and the whole list comes back from its first page.
TEST(ZVMyGroupContainerViewController, AfterAPagedListAndASearchTheClearedTextShowsTheListFromItsFirstPage) {
    Fixture f;
    f.client->answer(team_test::members(15));
    sdk::test::drainMainQueue();
    auto table = f.model->page(0)->tableView;
    const auto toTheEnd = [&] {
        f.window->layoutIfNeeded();
        table->simulateDrag(sdk::Point{0, std::max(0.0, table->contentSize().height - table->bounds().height())});
        sdk::test::drainMainQueue();
    };
    toTheEnd();
    ASSERT_EQ(f.client->requests.size(), 2u);
    EXPECT_EQ(f.client->requests[1].page, 2);
    f.client->answer(team_test::members(15, 6000));
    sdk::test::drainMainQueue();

    ASSERT_TRUE(f.screen->searchBar->type("Persona"));
    f.screen->searchBar->clickSearch();
    ASSERT_EQ(f.client->requests.size(), 3u);
    EXPECT_EQ(f.client->requests[2].page, 1);
    toTheEnd();  // the old list's last row, while the search is on its way
    EXPECT_EQ(f.client->requests.size(), 3u);
    f.client->answer(team_test::members(2, 7000));
    sdk::test::drainMainQueue();
    EXPECT_EQ(f.client->requests.size(), 3u);

    // The field's clear button: the text goes and the bar tells its delegate.
    ASSERT_TRUE(f.screen->searchBar->becomeFirstResponder());
    f.screen->searchBar->setText("");
    f.screen->textDidChange(*f.screen->searchBar, f.screen->searchBar->text());
    ASSERT_EQ(f.client->requests.size(), 4u);
    EXPECT_EQ(f.client->requests[3].page, 1);
    EXPECT_EQ(f.client->requests[3].name, "");
    f.client->answer(team_test::members(15));
    sdk::test::drainMainQueue();
    EXPECT_EQ(f.model->pageModel(0)->noFilteredData->front().code, 5000);
    EXPECT_EQ(table->contentOffset(), (sdk::Point{0, 0}));
}

TEST(ZVMyGroupContainerViewController, TheSelectionBarCountsAndTheMessageGoesToTheFirstPhones) {
    Fixture f;
    f.client->answer({team_test::member("1", "Ana"), team_test::member("2", "Bea"), team_test::member("3", "Caro")});
    sdk::test::drainMainQueue();
    // The answer carries no phones; the page's members get theirs here.
    auto page = f.model->pageModel(0);
    for (auto& [title, members] : page->_dataSource) {
        for (auto& m : members) {
            if (m.code == 2) continue;
            ZVDolmModelTelephone phone;
            phone.telephone = "+54 11 5555 000" + std::to_string(m.code);
            ZVDolmModelTelephone second;
            second.telephone = "+54 11 4444 0000";
            m.telephones = std::vector<ZVDolmModelTelephone>{phone, second};
        }
    }
    sdk::View::clearAnimationLog();
    f.screen->barButtonSelectPressed();
    // The search bar gives way and the selection bar opens, each over 0.3 seconds.
    EXPECT_EQ(f.screen->constraintHeightViewSendMessageLabel, 54.5);
    const sdk::View::AnimationRecord quick{0.3, 0, 0, std::nullopt};
    EXPECT_EQ(sdk::View::animationLog(), (std::vector<sdk::View::AnimationRecord>{quick, quick}));
    EXPECT_EQ(f.screen->constraintHeightSearchBar, 3);
    EXPECT_EQ(f.screen->searchBar->alpha(), 0);
    EXPECT_EQ(f.screen->labelSellersSelected->text(), "0 consultoras seleccionadas");
    EXPECT_FALSE(f.screen->sendMessageButton->isEnabled());
    auto table = f.model->page(0)->tableView;
    table->selectRow(sdk::IndexPath{0, 0}, false);
    f.model->page(0)->didSelectRowAt(*table, {0, 0});
    EXPECT_EQ(f.screen->labelSellersSelected->text(), "1 consultora seleccionada");
    EXPECT_EQ(f.screen->sendMessageButton->alpha(), 1);
    f.screen->barButtonSelectAllPressed();
    EXPECT_EQ(f.model->selectedCount(0), 3);
    EXPECT_EQ(f.screen->labelSellersSelected->text(), "3 consultoras seleccionadas");
    // The count and the send button stand side by side, and the count's text is not cut.
    {
        const auto label = f.screen->labelSellersSelected;
        const auto button = f.screen->sendMessageButton;
        EXPECT_LE(label->frame().maxX(), button->frame().minX());
        EXPECT_GE(button->frame().width(), button->intrinsicContentSize().width);
        EXPECT_LE(button->frame().maxX(), f.screen->view()->bounds().width());
        EXPECT_LE(label->intrinsicContentSize().width, label->frame().width()) << label->font.pointSize;
    }

    sdk::MessageComposeViewController::setCanSendText(true);
    f.screen->confirmTextMessage();
    auto alert = std::dynamic_pointer_cast<sdk::AlertController>(f.screen->presentedViewController());
    ASSERT_TRUE(alert);
    ASSERT_EQ(alert->actions().size(), 1u);
    alert->actions()[0]->run();
    f.screen->dismiss(false);
    sdk::test::drainMainQueue();
    f.screen->composeTextMessage("", {"+54 11 5555 0001", "+54 11 5555 0003"});
    auto composer = std::dynamic_pointer_cast<sdk::MessageComposeViewController>(f.screen->presentedViewController());
    ASSERT_TRUE(composer);
    EXPECT_EQ(composer->recipients, (std::vector<std::string>{"+54 11 5555 0001", "+54 11 5555 0003"}));
    EXPECT_EQ(composer->body, "");
    EXPECT_EQ(f.model->selectedUsers(0).size(), 3u);
    std::vector<std::string> recipients;
    for (const auto& m : f.model->selectedUsers(0))
        if (m.telephones && !m.telephones->empty() && m.telephones->front().telephone) recipients.push_back(*m.telephones->front().telephone);
    EXPECT_EQ(recipients, (std::vector<std::string>{"+54 11 5555 0001", "+54 11 5555 0003"}));

    f.screen->barButtonOKPressed();
    EXPECT_EQ(f.model->selectedCount(0), 0);
    EXPECT_FALSE(table->isEditing);
    EXPECT_EQ(f.screen->constraintHeightSearchBar, 64);
    EXPECT_EQ(f.screen->constraintHeightViewSendMessageLabel, 0);
}

TEST(ZVMyGroupContainerViewController, ACodeSearchOpensTheProfileAndComingBackReloads) {
    Fixture f;
    f.client->answer(team_test::members(2));
    sdk::test::drainMainQueue();
    f.screen->searchBar->setText("1001");
    f.screen->searchButtonClicked();
    sdk::test::drainMainQueue();
    EXPECT_EQ(f.client->requests.size(), 1u);
    EXPECT_EQ(f.navigation->viewControllers().size(), 2u);
    EXPECT_TRUE(f.screen->filterButton->isEnabled());
    f.navigation->popViewController(false);
    f.screen->viewWillAppear(false);
    ASSERT_EQ(f.client->requests.size(), 2u);
    EXPECT_EQ(f.client->requests[1].name, "");
}

}  // namespace
}  // namespace Zadovov::zv_my_group_container_view_controller_test
