// ZVCampaignsResellersViewControllerTest.cpp — the list's tag filter and sort, the tag strip and
// cards, a retry after a failed filter load building them once, the list hidden only while a
// filter load runs, and the filter screen's choices.
#include <gtest/gtest.h>

#include "features/campaigns/ZVCampaignsResellersViewController.h"

#include <sdk/testing/Testing.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Window.h>

#include "platform/uikit/filters/ZVFilterV2ViewController.h"
#include "platform/uikit/filters/ZVFilterV2ViewModel.h"

namespace Zadovov::zv_campaigns_resellers_view_controller_test {
namespace {

// These tests run the campaigns list against an in-memory client. The fake notes the cycle of each
// list request, then answers at once from `list`, fails when `list` is empty, or, with `hold` set,
// parks the callback in `pending` for the test to fire. `answer()` is the canned reply and
// `Screen` loads a controller with it, so a test starts from a finished first load and one
// recorded request. From there tests call the controller's methods or tap its controls and read
// the resulting views and view model state. Filtering and sorting are also checked directly,
// without a screen.
class FakeResellers final : public GraphQLCampaignsResellersClientProtocol {
public:
    std::optional<ZVCampaignsResellers> list;
    std::vector<std::optional<int64_t>> cycles;
    std::function<void(Result<ZVCampaignsResellers>)> pending;
    bool hold = false;
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    void fetchCampaignsResellers(const std::string&, const std::string&, std::optional<int64_t> cycle,
                                 std::function<void(Result<ZVCampaignsResellers>)> done) override {
        cycles.push_back(cycle);
        if (hold) {
            pending = std::move(done);
            return;
        }
        done(list ? Result<ZVCampaignsResellers>::success(*list) : Result<ZVCampaignsResellers>::error("down"));
    }
    void fetchCampaignsResellersDetails(const std::string&, const std::string&,
                                        std::function<void(Result<ZVCampaignsResellersDetails>)>) override {}
    void fetchPersonDetails(const std::vector<std::string>&, std::function<void(Result<std::vector<ZVCampaignPersonIndication>>)>) override {}
};

// `start` also makes the code, so campaigns with equal starts share one: start 1 gives "U-1" and a
// following value of 4. Tests that compare codes need distinct starts.
ZVCampaignReseller campaign(std::string description, int64_t status, int64_t start, std::optional<std::vector<ZVTags>> tags) {
    return ZVCampaignReseller{std::move(description), "U-" + std::to_string(start), true, status, start, start + 3, "#FF0000", std::move(tags)};
}

// Comparing descriptions in order checks membership and position at once.
std::vector<std::string> names(const std::vector<ZVCampaignReseller>& campaigns) {
    std::vector<std::string> out;
    for (const auto& c : campaigns) out.push_back(c.description);
    return out;
}

// A campaign without a tags list stays under any tag; one with an empty list is dropped; one with
// tags stays under "", "Todas" or one of its own labels.
TEST(ZVCampaignsResellersList, TheTagChoiceKeepsMatchesAndCampaignsWithoutTagsUnderAnyTag) {
    // D differs from C only in holding an empty list instead of no list, which is enough for it to
    // be missing from every expected result below.
    const std::vector<ZVCampaignReseller> all{campaign("A", 1, 1, std::vector<ZVTags>{{"Activas", "#0f0", 1}}),
                                              campaign("B", 2, 2, std::vector<ZVTags>{{"Futuras", "#00f", 1}}),
                                              campaign("C", 1, 3, std::nullopt), campaign("D", 3, 4, std::vector<ZVTags>{})};
    struct Case {
        std::string filter;
        std::vector<std::string> kept;
    };
    // "Ninguna" is nobody's label, so A and B fall away and C alone is left, kept by its missing
    // list and not by a match.
    for (const auto& c : {Case{"", {"A", "B", "C"}}, Case{"Todas", {"A", "B", "C"}}, Case{"Activas", {"A", "C"}},
                          Case{"Futuras", {"B", "C"}}, Case{"Ninguna", {"C"}}})
        EXPECT_EQ(names(filteredCampaigns(all, c.filter)), c.kept) << c.filter;
}

TEST(ZVCampaignsResellersList, SortsStablyByTheKnownFields) {
    // The input order b, a, c is unsorted by description, and the ties are deliberate: b and c
    // share status 2, a and c share start 7. A tie must keep input order, which is what shows the
    // sort to be stable.
    const std::vector<ZVCampaignReseller> all{campaign("b", 2, 5, std::nullopt), campaign("a", 1, 7, std::nullopt),
                                              campaign("c", 2, 7, std::nullopt)};
    struct Case {
        CampaignsResellersOrder order;
        std::vector<std::string> sorted;
    };
    // For startCycle DESC, a and c tie at 7 and stay in input order, then b follows with 5. For
    // statusId ASC, a comes first with 1, then b before c. An unknown or empty field leaves b, a,
    // c untouched.
    const Case cases[] = {{{"description", "ASC"}, {"a", "b", "c"}},
                          {{"description", "DESC"}, {"c", "b", "a"}},
                          {{"startCycle", "DESC"}, {"a", "c", "b"}},
                          {{"statusId", "ASC"}, {"a", "b", "c"}},
                          {{"unknown", "ASC"}, {"b", "a", "c"}},
                          {{"", ""}, {"b", "a", "c"}}};
    for (const auto& c : cases) EXPECT_EQ(names(sortedCampaigns(all, c.order)), c.sorted) << c.order.field << " " << c.order.order;
}

ZVCampaignsResellers answer() {
    ZVCampaignsResellers r;
    // The "tags" entry feeds the tag strip, while the dropdown and the ordering below become the
    // request filter's two definitions, "Ciclo" and then "Ordenar".
    r.filters = std::vector<ZVFilters>{ZVFilters{"tags", "Etiquetas", "tags",
                                                 std::vector<ZVFiltersValues>{{"Todas", "all", {}}, {"Activas", "a", {}}}},
                                       ZVFilters{"dropdown", "Ciclo", "cycle", std::vector<ZVFiltersValues>{{"Ciclo 5", "5", {}}}}};
    r.orderings = std::vector<ZVOrderings>{ZVOrderings{"Ordenar", std::vector<ZVOrderingsOptions>{{"startCycle", "Reciente", "DESC"}}}};
    // The starts 1, 2, 3 give the codes U-1 to U-3, so a descending sort by start is an exact
    // reversal. The tags cover two chips on one card, one chip on the next and no list at all.
    r.data = std::vector<ZVCampaignReseller>{
        campaign("Uno", 1, 1, std::vector<ZVTags>{{"Activas", "#0f0", 1}, {"Otra", "#f00", 2}}),
        campaign("Dos", 2, 2, std::vector<ZVTags>{{"Futuras", "#00f", 3}}), campaign("Tres", 3, 3, std::nullopt)};
    return r;
}

struct Screen {
    std::shared_ptr<FakeResellers> client = std::make_shared<FakeResellers>();
    std::shared_ptr<ZVCampaignsResellersViewController> screen = std::make_shared<ZVCampaignsResellersViewController>();
    Screen() {
        // The reply and the client must be in place before the view loads, because loading it
        // sends the first request, and the fake answers inside that call.
        client->list = answer();
        screen->viewModel->graphQLProtocol = client;
        screen->loadViewIfNeeded();
    }
};

TEST(ZVCampaignsResellersViewController, BuildsTheTagStripAndOneCardPerCampaign) {
    Screen s;
    // An assertion that stops the test, since the buttons are indexed further down.
    ASSERT_EQ(s.screen->tagsButtonsList.size(), 2u);
    EXPECT_EQ(s.screen->filtersList, (std::vector<std::string>{"Todas", "Activas"}));
    // Frames are only meaningful after a layout pass, so this comes before any width or position
    // is read.
    s.screen->view()->layoutIfNeeded();
    // Seven characters at 8 each plus a fixed 32 make 88.
    EXPECT_EQ(s.screen->tagsButtonsList[1]->frame().width(), 8 * 7 + 32);  // "Activas"
    EXPECT_EQ(s.screen->cardsList.size(), 3u);
    EXPECT_EQ(s.screen->campaingsList, (std::vector<std::string>{"U-1", "U-2", "U-3"}));
    // Two chips come from "Uno", one from "Dos" and none from "Tres". The list is flat across
    // cards, so index 2 belongs to the second card.
    ASSERT_EQ(s.screen->tagList.size(), 3u);
    // A chip whose order is not 1 follows the chip made before it, also one of an earlier card.
    EXPECT_EQ(s.screen->tagList[0]->frame().minX(), VizDS::VizSpacing::standard);
    EXPECT_EQ(s.screen->tagList[1]->frame().minX(), s.screen->tagList[0]->frame().maxX() + VizDS::VizSpacing::tiny);
    EXPECT_EQ(s.screen->tagList[2]->frame().minX(), s.screen->tagList[1]->frame().maxX() + VizDS::VizSpacing::tiny);
    s.screen->selectTag(1);
    EXPECT_EQ(s.screen->viewModel->activeFilter, "Activas");
    // The third campaign has no tags list: it stays under every tag.
    EXPECT_EQ(s.screen->campaingsList, (std::vector<std::string>{"U-1", "U-3"}));
    // Going back to "Todas" restores all three, so each choice must filter the full answer and not
    // the list the previous choice narrowed.
    s.screen->selectTag(0);
    EXPECT_EQ(s.screen->campaingsList.size(), 3u);
}

// The tag buttons' titles and the cards' descriptions are written in the highlight colour; a tap
// on a tag marks it in the warning colour.
TEST(ZVCampaignsResellersViewController, TagTitlesAndDescriptionsAreHighlighted) {
    Screen s;
    s.screen->view()->layoutIfNeeded();
    ASSERT_EQ(s.screen->tagsButtonsList.size(), 2u);
    for (const auto& button : s.screen->tagsButtonsList) EXPECT_EQ(button->titleColor(), VizDS::VizColors::highlight());
    ASSERT_EQ(s.screen->titlesList.size(), 3u);
    for (const auto& label : s.screen->titlesList) EXPECT_EQ(label->textColor, VizDS::VizColors::highlight());
    EXPECT_EQ(s.screen->titlesList[0]->text(), "Uno");
    EXPECT_EQ(s.screen->titlesList[0]->frame().minY(), VizDS::VizSpacing::small);
    // The event goes through the button instead of calling selectTag, so this also checks that the
    // button is wired to touchDown.
    s.screen->tagsButtonsList[1]->sendActions(sdk::ControlEvent::touchDown);
    EXPECT_EQ(s.screen->tagsButtonsList[1]->backgroundColor(), VizDS::VizColors::warning());
    EXPECT_EQ(s.screen->viewModel->activeFilter, "Activas");
}

// The filter screen it opens works for the list's own consultant, and hands back to its opener.
TEST(ZVCampaignsResellersViewController, TheFilterScreenTakesTheListsUser) {
    // Done before openFilter, which brings up the filter screen.
    registerFilterScenes();
    struct Case {
        std::optional<std::int64_t> structure;
        std::int64_t code;
    };
    // Without a user in the list's view model, the filter screen still gets a user, whose code is
    // 0.
    const Case cases[] = {{4321, 4321}, {std::nullopt, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        Screen s;
        if (c.structure) {
            // 1001 differs from the structure's 4321, so the check below can tell which of the two
            // numbers was used.
            ZVUser user(1001);
            user.structures.emplace();
            ZVDolmModelCommercialStructure structure;
            structure.code = *c.structure;
            user.structures->push_back(structure);
            s.screen->viewModel->user = user;
        } else {
            s.screen->viewModel->user.reset();
        }
        // The screen becomes the root of a visible window before openFilter presents anything over
        // it.
        auto window = std::make_shared<sdk::Window>();
        window->setRootViewController(s.screen);
        window->makeKeyAndVisible();
        s.screen->openFilter();
        auto nav = std::dynamic_pointer_cast<sdk::NavigationController>(s.screen->presentedViewController());
        // The filter screen arrives wrapped in a navigation controller. Each cast is asserted
        // before use, as a failed cast gives null and the next line would dereference it.
        ASSERT_TRUE(nav);
        auto filter = std::dynamic_pointer_cast<ZVFilterV2ViewController>(nav->viewControllers().front());
        ASSERT_TRUE(filter);
        auto model = std::dynamic_pointer_cast<ZVFilterV2ViewModel>(filter->baseViewModel);
        ASSERT_TRUE(model && model->user);
        EXPECT_EQ(model->user->getCommercialCodeFromParent(), c.code);
        // It edits the list's own request filter, whose definitions the answer filled, and is
        // handed a client of the document store.
        EXPECT_EQ(model->requestFilter, std::static_pointer_cast<ZVRequestFilterType>(s.screen->viewModel->requestFilter));
        EXPECT_EQ(model->requestFilter->filters().size(), 2u);
        EXPECT_TRUE(std::dynamic_pointer_cast<ZVFilterDocumentDatabaseClient>(model->documentDatabaseClient));
        ASSERT_EQ(model->filters.size(), 2u);
        EXPECT_EQ(model->filters[0]->name(), "Ciclo");
        // Closing without animation and draining the main queue lets queued work finish before
        // this case's window and screen are destroyed and the next case begins.
        s.screen->dismiss(false);
        sdk::test::drainMainQueue();
    }
}

TEST(ZVCampaignsResellersViewController, ARetryAfterAFailedFilterLoadBuildsTheStripAndCardsOnce) {
    Screen s;
    // The first load has already built the strip and cards. With `list` empty the fake now fails,
    // so the retry runs on a screen that was filled once before; leftovers would show as four
    // buttons or six cards.
    s.client->list.reset();
    s.screen->viewModel->loadCampaigns(5, true);
    ASSERT_TRUE(s.screen->errorView());
    // Restored before the retry, which the fake answers immediately.
    s.client->list = answer();
    s.screen->retryLoad();
    EXPECT_EQ(s.screen->tagsButtonsList.size(), 2u);
    EXPECT_EQ(s.screen->filtersList.size(), 2u);
    EXPECT_EQ(s.screen->cardsList.size(), 3u);
    // Counts the views really on screen as well as `cardsList`: a card dropped from the vector but
    // left in the view tree would show only here. The `rfind` call with position 0 is a prefix
    // test on the identifier.
    std::size_t cards = 0;
    for (const auto& v : s.screen->scrollView->subviews().front()->subviews())
        if (v->accessibilityIdentifier.rfind("campaignsResellers.card.", 0) == 0) ++cards;
    EXPECT_EQ(cards, 3u);
}

TEST(ZVCampaignsResellersViewController, TheFilterScreensChoicesReloadOrResortTheList) {
    Screen s;
    // A reference to the live definitions. Options are changed in place and stay selected between
    // calls, so each step below first clears the choice made by the one before.
    auto& filters = s.screen->viewModel->requestFilter->definitions;
    ASSERT_EQ(filters.size(), 2u);  // "Ciclo", then "Ordenar"
    // An ordering alone re-sorts without a request.
    filters[1]->options()[0]->setIsSelected(true);
    s.screen->didApplyFilters(filters);
    // The single entry is the request made when the view loaded.
    EXPECT_EQ(s.client->cycles.size(), 1u);
    EXPECT_EQ(s.screen->viewModel->activeOrder, (CampaignsResellersOrder{"startCycle", "DESC"}));
    EXPECT_EQ(s.screen->campaingsList, (std::vector<std::string>{"U-3", "U-2", "U-1"}));
    // A cycle hides the list while the filter load runs and shows it once it ends.
    filters[1]->options()[0]->setIsSelected(false);
    filters[0]->options()[0]->setIsSelected(true);
    // Must be set before the choice is applied. Otherwise the fake would answer inside the call
    // and the hidden state could not be seen.
    s.client->hold = true;
    s.screen->didApplyFilters(filters);
    EXPECT_EQ(s.client->cycles.back(), 5);
    EXPECT_TRUE(s.screen->scrollView->isHidden());
    // With "Reciente" deselected, applying the filters clears the order instead of keeping the
    // last one.
    EXPECT_EQ(s.screen->viewModel->activeOrder, (CampaignsResellersOrder{"", ""}));
    s.client->pending(Result<ZVCampaignsResellers>::success(answer()));
    EXPECT_FALSE(s.screen->scrollView->isHidden());
    // Later loads answer at once again, so the list's visibility can be checked straight after the
    // call.
    s.client->hold = false;
    // The "all" option (empty code) loads every cycle.
    filters[0]->options()[0]->setIsSelected(false);
    // The answer lists only "Ciclo 5", so index 1 is the "all" option added behind the answer's
    // own values.
    filters[0]->options()[1]->setIsSelected(true);
    s.screen->didApplyFilters(filters);
    EXPECT_EQ(s.client->cycles.back(), std::nullopt);
    EXPECT_FALSE(s.screen->scrollView->isHidden());
}

TEST(ZVCampaignsResellersViewController, AnEmptyAnswerShowsTheEmptyState) {
    auto client = std::make_shared<FakeResellers>();
    // Built by hand because `Screen` always loads the filled answer. The load succeeds with a
    // present but empty `data`, and no filters are set, hence no tag buttons.
    ZVCampaignsResellers empty;
    empty.data = std::vector<ZVCampaignReseller>{};
    client->list = empty;
    auto screen = std::make_shared<ZVCampaignsResellersViewController>();
    screen->viewModel->graphQLProtocol = client;
    screen->loadViewIfNeeded();
    // The empty state uses the same `errorView` as a failed load.
    ASSERT_TRUE(screen->errorView());
    EXPECT_TRUE(screen->cardsList.empty());
    EXPECT_TRUE(screen->tagsButtonsList.empty());
}

}  // namespace
}  // namespace Zadovov::zv_campaigns_resellers_view_controller_test
