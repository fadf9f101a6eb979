// ZVCampaignResellerViewControllerTest.cpp — the detail's sections by participation and status,
// the indications card (names by name or cycle, a late answer after closing ignored), the order
// card of an indication, and the texts the detail derives.
#include <gtest/gtest.h>

#include <sdk/ui/Describe.h>

#include "features/campaigns/ZVCampaignResellerViewController.h"
#include "features/campaigns/ZVCampaignsHooks.h"
#include "platform/shell/ZVLocalization.h"

namespace Zadovov::zv_campaign_reseller_view_controller_test {
namespace {

// Drives the campaign detail screen and its order card against fakes that answer from memory, then
// checks texts, frames and which views are attached. open() builds the controller over a view
// model, and the fake client answers the detail request before returning, so a test can inspect
// the sections straight away. The names request is different: its callback is parked in the fake
// until the test fires it, which lets a test close the card first. Order cards take their view
// model from a factory in the shared hooks object, which OrderDetailHook swaps for the length of a
// test and then puts back.
class FakeResellers final : public GraphQLCampaignsResellersClientProtocol {
public:
    // Unset makes the detail request fail with "x". A test may fill it after opening the screen,
    // so that the same client fails first and succeeds on the retry.
    std::optional<ZVCampaignsResellersDetails> details;
    // Holds the latest names request; a further request replaces the one parked here. The card has
    // to be opened before a test calls it, because calling an empty std::function throws.
    std::function<void(Result<std::vector<ZVCampaignPersonIndication>>)> pendingPersons;
    int detailCalls = 0, personCalls = 0;
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    void fetchCampaignsResellers(const std::string&, const std::string&, std::optional<int64_t>,
                                 std::function<void(Result<ZVCampaignsResellers>)>) override {}
    // Ignores both ids and runs the callback before returning, so the caller's handler runs inside
    // its own call to this method.
    void fetchCampaignsResellersDetails(const std::string&, const std::string&,
                                        std::function<void(Result<ZVCampaignsResellersDetails>)> done) override {
        ++detailCalls;
        done(details ? Result<ZVCampaignsResellersDetails>::success(*details) : Result<ZVCampaignsResellersDetails>::error("x"));
    }
    void fetchPersonDetails(const std::vector<std::string>&, std::function<void(Result<std::vector<ZVCampaignPersonIndication>>)> done) override {
        // Counted when asked, not when answered, so a test can tell a repeated request from a late
        // answer.
        ++personCalls;
        pendingPersons = std::move(done);
    }
};

class FakeOrders final : public GraphQLOrderClientProtocol {
public:
    // Unset makes the request fail. Tests change it between cards, and each card shows what was
    // here when it was made.
    std::optional<Order> order;
    std::vector<std::string> asked;
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    void fetchOrders(std::optional<std::string>, std::optional<std::string>, int64_t, int64_t, std::optional<std::vector<int64_t>>,
                     std::optional<std::string>, std::function<void(Result<std::vector<Order>>)>) override {}
    void fetchOrder(const std::string& id, const std::string&, std::function<void(Result<Order>)> done) override {
        // Recorded before the answer is chosen, so failed requests are listed too.
        asked.push_back(id);
        done(order ? Result<Order>::success(*order) : Result<Order>::error("x"));
    }
    void fetchOrderInvoice(const std::string&, const std::string&, std::function<void(Result<OrderInvoice>)>) override {}
    void fetchOrderReport(const std::string&, std::function<void(Result<OrderReport>)>) override {}
    void fetchOrdersStatus(std::optional<std::string>, std::optional<std::string>, int64_t, int64_t, std::optional<std::vector<int64_t>>,
                           std::optional<std::string>, std::function<void(Result<std::vector<OrdersStatus>>)>) override {}
    void editOrder(const std::string&, std::function<void(Result<bool>)>) override {}
    void cancelOrder(const std::string&, std::function<void(Result<bool>)>) override {}
    void fetchCheckoutSession(const std::string&, const std::string&, const std::string&,
                              std::function<void(Result<CheckoutSession>)>) override {}
};

// The orders area's detail view model as the executable hands it to the order cards: the order
// from the client, or a failure without a signed-in consultant.
class FakeOrderDetail final : public ZVOrderDetailViewModelType {
public:
    FakeOrderDetail(std::string id, std::shared_ptr<GraphQLOrderClientProtocol> client, bool signedIn)
        : id_(std::move(id)), client_(std::move(client)), signedIn_(signedIn) {}
    // Both ways of failing end in onDataSourceFailed, but a missing sign-in returns before the
    // client is reached, so the id does not show up in the client's list of asked orders.
    void loadOrder() override {
        if (!signedIn_ || !client_) {
            if (onDataSourceFailed) onDataSourceFailed();
            return;
        }
        // Captures a bare this, which holds because FakeOrders answers inside fetchOrder, while
        // this object is still in use. A client that answered later would need the view model kept
        // alive.
        client_->fetchOrder(id_, "1001", [this](Result<Order> result) {
            if (!result.isSuccess()) {
                if (onDataSourceFailed) onDataSourceFailed();
                return;
            }
            // Stored before onOrderDidLoad fires: the callback carries no argument, so a listener
            // has to read the order from the view model.
            order = *result.successValue();
            if (onOrderDidLoad) onOrderDidLoad();
        });
    }

private:
    std::string id_;
    std::shared_ptr<GraphQLOrderClientProtocol> client_;
    bool signedIn_;
};

// Installs the fake as the cards' view model for the test's length and records what it was made for.
struct OrderDetailHook {
    // Copied into each view model as it is made, so changing it affects the cards made afterwards
    // and not those already built.
    bool signedIn = true;
    std::vector<std::pair<std::string, ZVOrderInitMode>> made;
    // Member initialisers run before the constructor body, so this captures the former factory
    // before the body overwrites it.
    decltype(ZVCampaignsHooks::makeOrderDetailViewModel) saved = ZVCampaignsHooks::shared().makeOrderDetailViewModel;
    OrderDetailHook() {
        // The factory captures this hook by address. The hook therefore has to stay in place,
        // uncopied, for as long as cards are being made.
        ZVCampaignsHooks::shared().makeOrderDetailViewModel = [this](const std::string& id, std::shared_ptr<GraphQLOrderClientProtocol> client,
                                                                     ZVOrderInitMode mode) {
            made.emplace_back(id, mode);
            return std::make_shared<FakeOrderDetail>(id, std::move(client), signedIn);
        };
    }
    // Restoring in the destructor also covers a test that leaves early through a failed ASSERT, so
    // the fake factory does not leak into the next test.
    ~OrderDetailHook() { ZVCampaignsHooks::shared().makeOrderDetailViewModel = saved; }
};

// Shared sample: two rules, one true and one false, and three indications whose third field is the
// cycle. p1 has cycle 7, p2 has 5 and p3 has 6, so ordering by cycle differs from the answer's
// order.
ZVResults results() {
    ZVResults r{2, 1, 5, 8, {ZVRules{"premio", 1, true, 5, 8, "Cada ciclo"}, ZVRules{"viaje", 3, false, 5, 8, "Nunca"}},
                {ZVIndications{"p1", 11, 7, "o1"}, ZVIndications{"p2", 12, 5, "o2"}, ZVIndications{"p3", 13, 6, "o3"}}};
    return r;
}

// Exposes the four values the sections depend on and fixes the texts, so each case states just
// what makes it different.
ZVCampaignsResellersDetails details(std::optional<int64_t> status, std::optional<bool> participating, std::optional<bool> hidden,
                                    std::optional<ZVResults> r) {
    return ZVCampaignsResellersDetails{"Campaña", "Activa", status, participating, "Objetivo", hidden, std::move(r)};
}

// The client and the uid are in place before the view is touched, because loading the view sends
// the detail request. The frame is set so that layout has a width and height to work with.
std::shared_ptr<ZVCampaignResellerViewController> open(std::shared_ptr<FakeResellers> client) {
    auto model = std::make_shared<ZVCampaignResellerViewModel>();
    model->graphQLProtocol = client;
    model->campaingUid = "C-1";
    auto screen = std::make_shared<ZVCampaignResellerViewController>();
    screen->viewModel = model;
    screen->view()->setFrame(sdk::Rect(0, 0, 390, 844));
    screen->loadViewIfNeeded();
    return screen;
}

TEST(ZVCampaignResellerDetail, TextsOfStatusRulesNamesAndDates) {
    // 1 and 2 have hints of their own, while 9 shows a value beyond them falling to the finished
    // hint.
    EXPECT_EQ(statusHintKey(1), "campaign-resellers.status.hint.activa");
    EXPECT_EQ(statusHintKey(2), "campaign-resellers.status.hint.future");
    EXPECT_EQ(statusHintKey(9), "campaign-resellers.status.hint.finished");
    // Goal 1 alone takes the singular word; 0 takes the plural like 2 and 5.
    for (int64_t goal : {0, 1, 2, 5}) {
        const auto word = localizedForStoredCountry(goal == 1 ? "campaign-resellers.rules.indication" : "campaign-resellers.rules.indications");
        // The three pieces are joined with no separator, so any space around the number has to
        // come from the localized texts themselves.
        EXPECT_EQ(rulePanelTitle(goal), localizedForStoredCountry("campaign-resellers.award-for") + std::to_string(goal) + word);
    }
    // The accented capital inside the word has to become lowercase too, which byte-wise ASCII
    // lowering would miss in UTF-8 text.
    EXPECT_EQ(capitalizedName("MARÍA DEL CARMEN"), "María Del Carmen");
    EXPECT_EQ(capitalizedName("ana lópez"), "Ana López");
    struct Case {
        std::string date, shown;
    };
    // The date part is split at its hyphens and turned round: 2023-04-09T10:00:00 loses its time
    // and gives 09/04/2023. A text without all three parts, such as 2024-12 or 20241201, gives a
    // dash instead of a partial date.
    for (const auto& c : {Case{"2023-04-09T10:00:00", "09/04/2023"}, Case{"2024-12-01", "01/12/2024"}, Case{"2024-12", "-"},
                          Case{"", "-"}, Case{"20241201", "-"}})
        EXPECT_EQ(formatIndicationDate(c.date), c.shown) << c.date;
}

TEST(ZVCampaignResellerDetail, PersonsSortByNameOrCycleKeepingTiesInAnswerOrder) {
    // Two people are called Ana, so one name stands for two ids, and p4 appears in no indication
    // of results().
    const std::vector<ZVCampaignPersonIndication> persons{{"Carla", "p1"}, {"Ana", "p2"}, {"Bea", "p3"}, {"Ana", "p4"}};
    // Compares by id, since the names alone could not show which Ana came first.
    auto ids = [](const std::vector<ZVCampaignPersonIndication>& list) {
        std::vector<std::string> out;
        for (const auto& p : list) out.push_back(p.personId);
        return out;
    };
    const auto r = results();
    EXPECT_EQ(ids(sortedPersons(persons, {"name", false}, r)), (std::vector<std::string>{"p2", "p4", "p3", "p1"}));
    // Reversing turns the comparison round, not the finished list: Carla, Bea, then p2 before p4
    // as in the answer. Flipping the ascending list would put p4 ahead of p2.
    EXPECT_EQ(ids(sortedPersons(persons, {"name", true}, r)), (std::vector<std::string>{"p1", "p3", "p2", "p4"}));
    // Cycles 7, 5, 6 and none (0).
    EXPECT_EQ(ids(sortedPersons(persons, {"cycle", false}, r)), (std::vector<std::string>{"p4", "p2", "p3", "p1"}));
    // The cycle is looked up by person id. p4 has none and counts as 0, so it leads the ascending
    // order and closes this one: 7, 6, 5, 0.
    EXPECT_EQ(ids(sortedPersons(persons, {"cycle", true}, r)), (std::vector<std::string>{"p1", "p3", "p2", "p4"}));
}

TEST(ZVCampaignResellerDetail, SectionsFollowParticipationStatusAndHiddenIndications) {
    struct Case {
        const char* name;
        ZVCampaignsResellersDetails campaign;
        bool participation, counters, indications, empty;
    };
    // The rows separate conditions that are easy to mix up. Status 2 drops the participation row,
    // while status 3 keeps it even with participation absent. Results alone do not bring the
    // counters: the third case has results but no participation. Indications need an explicit
    // false for hidden, and an empty results record swaps the card for the empty view.
    const Case cases[] = {
        {"participating with indications", details(1, true, false, results()), true, true, true, false},
        {"future: no participation row", details(2, false, false, std::nullopt), false, false, false, false},
        {"not participating", details(3, std::nullopt, false, results()), true, false, false, false},
        {"indications hidden", details(1, true, true, results()), true, true, false, false},
        {"hidden absent counts as hidden", details(1, true, std::nullopt, results()), true, true, false, false},
        {"no indications", details(1, true, false, ZVResults{}), true, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto client = std::make_shared<FakeResellers>();
        client->details = c.campaign;
        auto screen = open(client);
        EXPECT_EQ(screen->participationView != nullptr, c.participation);
        // A view may exist without being attached, so presence means both a pointer and a
        // superview. The pointer is tested first, which keeps a view that was never made from
        // being dereferenced.
        EXPECT_EQ(screen->misIndicacionesView && screen->misIndicacionesView->superview(), c.counters);
        EXPECT_EQ(screen->indicationView && screen->indicationView->superview(), c.indications);
        EXPECT_EQ(screen->emptyView && screen->emptyView->superview(), c.empty);
        // Expected in all the cases, whatever the participation or status.
        EXPECT_TRUE(screen->detailsView && screen->detailsView->superview());
    }
}

// The details card: the first rule panel a small step under the rules' title, the next a micro
// step under it, and the card ending a small step under its last view: the last panel, the title
// of an empty rules list, or the cancel text of a campaign without results.
TEST(ZVCampaignResellerDetail, TheRulesCardStandsItsPanelsUnderItsTitleAndEndsASmallStepBelow) {
    using namespace VizDS;
    // Each case ends the card under a different last view, so the height is checked against three
    // different anchors.
    struct Case {
        const char* name;
        std::optional<ZVResults> results;
        std::size_t panels;
        const char* lastKey;  // the view the card ends under when it has no panel
    };
    const Case cases[] = {
        {"two rules", results(), 2, nullptr},
        {"an empty rules list", ZVResults{}, 0, "campaign-resellers.rules"},
        {"no results", std::nullopt, 0, "campaign-resellers.indication-validity.cancel"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto client = std::make_shared<FakeResellers>();
        client->details = details(1, true, false, c.results);
        auto screen = open(client);
        ASSERT_TRUE(screen->detailsView);
        // Finds a label by the text it shows among the card's direct children, so labels nested
        // deeper are not seen. It returns null when nothing matches, hence the ASSERT after each
        // use.
        auto labelOf = [&](const char* key) -> std::shared_ptr<sdk::View> {
            for (const auto& v : screen->detailsView->subviews())
                if (auto l = std::dynamic_pointer_cast<sdk::Label>(v); l && l->text() == localizedForStoredCountry(key)) return l;
            return nullptr;
        };
        // Stops the case on a wrong count, because the branch below indexes panels 0 and 1. A case
        // added here should have no panels or at least two.
        ASSERT_EQ(screen->awardPanels.size(), c.panels);
        const double height = screen->detailsView->frame().height();
        if (c.panels > 0) {
            auto title = labelOf("campaign-resellers.rules");
            ASSERT_TRUE(title);
            // Measured from the neighbour's frame and not from fixed numbers, so the check holds
            // whatever height the texts take.
            EXPECT_EQ(screen->awardPanels[0]->frame().minY(), title->frame().maxY() + VizSpacing::small);
            EXPECT_EQ(screen->awardPanels[1]->frame().minY(), screen->awardPanels[0]->frame().maxY() + VizSpacing::micro);
            EXPECT_EQ(height, screen->awardPanels.back()->frame().maxY() + VizSpacing::small);
        } else {
            // With no panels the anchor is the label named by the case; lastKey is null for the
            // case with panels and is not read there.
            auto last = labelOf(c.lastKey);
            ASSERT_TRUE(last);
            EXPECT_EQ(height, last->frame().maxY() + VizSpacing::small);
        }
    }
}

TEST(ZVCampaignResellerDetail, TheStatusHintTogglesAndAFailureRetriesTheSameCampaign) {
    auto client = std::make_shared<FakeResellers>();
    // The client has no details yet, so this first load fails and leaves the error view up.
    auto screen = open(client);
    ASSERT_TRUE(screen->errorView());
    // Has to be filled before the retry, because the fake answers within that call.
    client->details = details(1, true, false, results());
    screen->retryLoading();
    // One request from opening and one from the retry.
    EXPECT_EQ(client->detailCalls, 2);
    EXPECT_EQ(screen->viewModel->campaingUid, "C-1");
    ASSERT_TRUE(screen->statusHintView);
    EXPECT_TRUE(screen->statusHintView->isHidden());
    // The same call shows and hides the hint, so two calls bring it back to its starting state.
    screen->showStatusHint();
    EXPECT_FALSE(screen->statusHintView->isHidden());
    screen->showStatusHint();
    EXPECT_TRUE(screen->statusHintView->isHidden());
    EXPECT_EQ(screen->awardPanels.size(), 2u);
    ASSERT_EQ(screen->misLogrosImageList.size(), 2u);
    // The icons follow the order of the rules in results(): the first rule is true and the second
    // false, and each gets its own icon.
    EXPECT_EQ(screen->misLogrosImageList[0]->icon, VizDSIcons::getIcon(2));
    EXPECT_EQ(screen->misLogrosImageList[1]->icon, VizDSIcons::getIcon(127));
}

TEST(ZVCampaignResellerDetail, OpeningAsksForNamesAndALateAnswerAfterClosingStillShowsTheList) {
    auto client = std::make_shared<FakeResellers>();
    client->details = details(1, true, false, results());
    auto screen = open(client);
    screen->toggleIndication();
    EXPECT_EQ(client->personCalls, 1);
    // False means the card is open; the flag flips at the tap, without waiting for the answer.
    EXPECT_FALSE(screen->closeIndications);
    screen->toggleIndication();  // closed before the answer
    // Fires the request parked by the first tap. Closing sent no new one and did not cancel it.
    client->pendingPersons(Result<std::vector<ZVCampaignPersonIndication>>::success({{"ANA", "p1"}}));
    // The answer still fills the card, laid out, while its button keeps offering the names.
    ASSERT_EQ(screen->indicationPanels.size(), 1u);
    EXPECT_GT(screen->indicationPanels[0]->frame().height(), 0);
    // The button is placed from the bottom of the content, so this fails if the late rows are
    // added without laying the card out again.
    EXPECT_EQ(screen->indicationButton->frame().maxY(), screen->indicationContent->frame().maxY() + VizDS::VizSpacing::large);
    EXPECT_TRUE(screen->closeIndications);
    EXPECT_EQ(screen->indicationButton->title(), localizedForStoredCountry("campaign-resellers.indications.see-names"));
    // This third tap opens the card again and asks anew, even though names have already arrived:
    // the count goes from 1 to 2.
    screen->toggleIndication();
    EXPECT_EQ(client->personCalls, 2);
    // The new answer replaces the earlier single row. The names come unsorted and in lowercase.
    client->pendingPersons(Result<std::vector<ZVCampaignPersonIndication>>::success({{"carla", "p1"}, {"ana", "p2"}, {"bea", "p3"}}));
    ASSERT_EQ(screen->indicationPanels.size(), 3u);
    // The background alternates by position on screen, not by person, so it stays striped after
    // sorting.
    EXPECT_EQ(screen->indicationPanels[0]->backgroundColor(), sdk::Color::hex("#fafafa"));
    EXPECT_EQ(screen->indicationPanels[1]->backgroundColor(), sdk::Color::hex("#EDEDED"));
    // The order starts as name, ascending. Choosing the field already in use turns the direction
    // round.
    screen->changeIndicationsOrder("name");
    EXPECT_EQ(screen->viewModel->indicationsOrder, (ZVIndicationsOrder{"name", true}));
    // Choosing another field starts it ascending again, even though the name order was reversed
    // just before.
    screen->changeIndicationsOrder("cycle");
    EXPECT_EQ(screen->viewModel->indicationsOrder, (ZVIndicationsOrder{"cycle", false}));
    // Reordering rebuilds the rows in place of the old ones; adding to them would give more than
    // three.
    EXPECT_EQ(screen->indicationPanels.size(), 3u);
}

// The names header: the name's sort button, 60 x 26 with its title at its leading edge and its
// arrows a tiny step after it; the cycle's, 44 x 20 at 156 with its arrows a micro step after it.
TEST(ZVCampaignResellerDetail, TheSortButtonsOfTheNamesStandAtTheirSizes) {
    using namespace VizDS;
    auto client = std::make_shared<FakeResellers>();
    client->details = details(1, true, false, results());
    auto screen = open(client);
    screen->toggleIndication();
    // The header with the sort buttons is looked up after the names have arrived, so the answer is
    // fired first.
    client->pendingPersons(Result<std::vector<ZVCampaignPersonIndication>>::success({{"carla", "p1"}, {"ana", "p2"}}));
    // The cast leaves null both when nothing carries the identifier and when what carries it is
    // not a button; the ASSERT below covers either.
    auto name = std::dynamic_pointer_cast<sdk::Button>(sdk::finder::findByIdentifier(screen->view(), "campaignReseller.sort.name"));
    auto cycle = std::dynamic_pointer_cast<sdk::Button>(sdk::finder::findByIdentifier(screen->view(), "campaignReseller.sort.cycle"));
    ASSERT_TRUE(name && cycle);
    EXPECT_EQ(name->frame(), sdk::Rect(VizSpacing::tiny, 0, 60, 26));
    EXPECT_EQ(name->contentHorizontalAlignment, sdk::Button::ContentHorizontalAlignment::leading);
    EXPECT_EQ(cycle->frame(), sdk::Rect(156, 0, 44, 20));
    EXPECT_EQ(cycle->contentHorizontalAlignment, sdk::Button::ContentHorizontalAlignment::center);
    // Both buttons share one header, so the arrows of each are picked by position: icons starting
    // less than 20 past the button's right edge. The cycle's button ends at 156 + 44 = 200, so its
    // arrows fall outside the name's range.
    auto arrowsAfter = [](const sdk::Button& button) {
        std::vector<double> xs;
        for (const auto& v : button.superview()->subviews())
            if (dynamic_cast<IconView*>(v.get()) && v->frame().minX() > button.frame().maxX() &&
                v->frame().minX() < button.frame().maxX() + 20)
                xs.push_back(v->frame().minX() - button.frame().maxX());
        return xs;
    };
    // Two equal distances mean the pair is stacked in one column, not set side by side.
    EXPECT_EQ(arrowsAfter(*name), (std::vector<double>{VizSpacing::tiny, VizSpacing::tiny}));
    EXPECT_EQ(arrowsAfter(*cycle), (std::vector<double>{VizSpacing::micro, VizSpacing::micro}));
    // The header is 20 high; each pair of arrows hangs from its top and stands on its bottom, a
    // tiny glyph after the name and one of two micro sizes after the cycle.
    EXPECT_EQ(name->superview()->frame().height(), 20);
    // Same selection as arrowsAfter, but returning whole frames. It uses EXPECT inside because
    // ASSERT needs a function returning void.
    auto arrows = [](const sdk::Button& button) {
        std::vector<sdk::Rect> frames;
        for (const auto& v : button.superview()->subviews())
            if (auto icon = dynamic_cast<IconView*>(v.get()); icon && v->frame().minX() > button.frame().maxX() &&
                                                            v->frame().minX() < button.frame().maxX() + 20) {
                EXPECT_EQ(icon->fontSize, v->frame().width());
                frames.push_back(v->frame());
            }
        return frames;
    };
    // The cycle's glyph is twice the micro size. Both pairs fill the same height of 20: the first
    // arrow starts at 0 and the second ends at 20.
    for (const auto& [button, size] : {std::pair{name, VizSpacing::tiny}, std::pair{cycle, 2 * VizSizes::micro}}) {
        const auto frames = arrows(*button);
        ASSERT_EQ(frames.size(), 2u);
        EXPECT_EQ(frames[0].minY(), 0);
        EXPECT_EQ(frames[0].size, (sdk::Size{size, size}));
        EXPECT_EQ(frames[1].maxY(), 20);
        EXPECT_EQ(frames[1].size, (sdk::Size{size, size}));
    }
    // A row's name label is 160 wide and its cycle starts 160 into the row.
    ASSERT_EQ(screen->indicationPanels.size(), 2u);
    // Ascending by name puts p2 first, shown as "Ana" from the answer's "ana"; its cycle in
    // results() is 5, which the next lookup relies on.
    auto rowName = sdk::finder::findByText(screen->indicationPanels[0], "Ana");
    auto rowCycle = sdk::finder::findByText(screen->indicationPanels[0], "5");
    ASSERT_TRUE(rowName && rowCycle);
    EXPECT_EQ(rowName->frame().width(), 160);
    EXPECT_EQ(rowCycle->frame().minX(), 160);
    // Tapping the name's button orders the names by name, reversed; the header is built again.
    ASSERT_TRUE(sdk::finder::tap(name));
    EXPECT_EQ(screen->viewModel->indicationsOrder.field, "name");
    // Looked up afresh, because the pointer held in name refers to the button from before the
    // rebuild.
    EXPECT_TRUE(sdk::finder::findByIdentifier(screen->view(), "campaignReseller.sort.name"));
}

// The order card's six labels are written in the highlight colour; its rows start a tiny step
// above and a small step before the card's edges, as wide as the card, and end it.
TEST(ZVOrderIndicationView, TheSixLabelsAreHighlightedAndTheRowsStandOutsideTheEdges) {
    using namespace VizDS;
    auto orders = std::make_shared<FakeOrders>();
    Order order;
    order.orderNumber = "987";
    order.orderingDate = "2024-05-20";
    orders->order = order;
    // Must exist before the card is made, since make() asks the factory for its view model.
    OrderDetailHook hook;
    // No code is given, so the order's own number is used. The fake has already answered when
    // make() returns, and the layout below works on final texts.
    auto card = ZVOrderIndicationView::make("o1", sdk::Color::whiteColor(), std::nullopt, orders);
    card->setFrame(sdk::Rect(0, 0, 320, 80));
    card->layoutIfNeeded();
    for (const auto& label : {card->orderCodeLabel, card->stateLabel, card->closeDateLabel, card->orderCode, card->state, card->closeDate})
        EXPECT_EQ(label->textColor, VizColors::highlight());
    EXPECT_EQ(card->contentView->frame().minX(), -VizSpacing::small);
    EXPECT_EQ(card->contentView->frame().minY(), -VizSpacing::tiny);
    // As wide as the card but shifted left by a small step, so the rows end that same step before
    // the card's right edge.
    EXPECT_EQ(card->contentView->frame().width(), 320);
    EXPECT_EQ(card->stateLabel->frame().minY(), card->orderCodeLabel->frame().maxY() + VizSpacing::tiny);
    EXPECT_EQ(card->contentView->frame().height(), card->closeDateLabel->frame().maxY());
    // Once the order answered the card ends with its rows.
    EXPECT_EQ(card->height(), card->contentView->frame().maxY());
}

// The card loads its order through the orders area's detail view model, made for the order's
// uid as opened from the application, and shows what its two closures tell.
TEST(ZVOrderIndicationView, ShowsTheOrderOrDashesAndKeepsAGivenCode) {
    auto orders = std::make_shared<FakeOrders>();
    OrderDetailHook hook;
    Order order;
    order.orderNumber = "987";
    order.orderingDate = "2024-05-20T10:00:00";
    order.orderStatus.name = "Facturado";
    orders->order = order;
    // The given code 55 takes precedence over the order's number 987, while status and date still
    // come from the order.
    auto given = ZVOrderIndicationView::make("o1", sdk::Color::whiteColor(), "55", orders);
    ASSERT_EQ(hook.made.size(), 1u);
    EXPECT_EQ(hook.made[0], (std::pair<std::string, ZVOrderInitMode>{"o1", ZVOrderInitMode::fromApp}));
    EXPECT_EQ(orders->asked, std::vector<std::string>{"o1"});
    EXPECT_EQ(given->orderCode->text(), "55");
    EXPECT_EQ(given->state->text(), "Facturado");
    EXPECT_EQ(given->closeDate->text(), "20/05/2024");
    auto own = ZVOrderIndicationView::make("o1", sdk::Color::whiteColor(), std::nullopt, orders);
    EXPECT_EQ(own->orderCode->text(), "987");
    // An order without a status name shows an empty text. The dash is kept for a load that failed,
    // so the two cases stay apart.
    orders->order->orderStatus.name.reset();
    EXPECT_EQ(ZVOrderIndicationView::make("o1", sdk::Color::whiteColor(), std::nullopt, orders)->state->text(), "");
    orders->order.reset();
    auto failed = ZVOrderIndicationView::make("o2", sdk::Color::whiteColor(), std::nullopt, orders);
    EXPECT_EQ(failed->orderCode->text(), "-");
    EXPECT_EQ(failed->state->text(), "-");
    EXPECT_EQ(failed->closeDate->text(), "-");
    // A failed load still shows the rows with their dashes instead of leaving them hidden.
    EXPECT_FALSE(failed->contentView->isHidden());
    // Affects the next card only; the ones above already hold their own copy of the flag.
    hook.signedIn = false;
    auto noUser = ZVOrderIndicationView::make("o3", sdk::Color::whiteColor(), "9", orders);
    // The given code survives the failure, and only the fields that depend on the order fall back
    // to a dash.
    EXPECT_EQ(noUser->orderCode->text(), "9");
    EXPECT_EQ(noUser->state->text(), "-");
    // Three requests for o1 and the failed one for o2. The card for o3 had no signed-in user, so
    // it never reached the client.
    EXPECT_EQ(orders->asked.size(), 4u);
}

TEST(ZVIndicationCounters, ANeverSetTotalShowsZero) {
    auto counter = std::make_shared<ZVMisIndicationsView>();
    // Nothing was set beforehand, so the zero comes from the view's own fallback.
    counter->setupView();
    EXPECT_EQ(counter->misIndicacionesValue->text(), "0");
    auto awards = std::make_shared<ZVMisPremiosView>();
    // Set before setupView(), the call after which the label is expected to show it.
    awards->totalAwards = "4";
    awards->setupView();
    EXPECT_EQ(awards->misPremiosValue->text(), "4");
}

}  // namespace
}  // namespace Zadovov::zv_campaign_reseller_view_controller_test
