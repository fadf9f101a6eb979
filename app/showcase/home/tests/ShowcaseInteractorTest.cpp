// ShowcaseInteractorTest.cpp — the home's logic against scripted gateway answers: warm-up,
// basket sync and refused access, the showcase and the brand switch, card pages and their end,
// banner links and pictures; and the presenter's sort options and main-queue delivery.
#include <gtest/gtest.h>

#include <VirazEdad/VizCycle.h>
#include <VirazEdad/VizSessionManager.h>
#include <sdk/testing/Testing.h>

#include "Filter/UserSession.h"
#include "Home/ShowcaseInteractor.h"
#include "ShowcaseTestSupport.h"

namespace VizShowcase::showcase_interactor_test {
namespace {

using showcase_test_support::Outcome;
using showcase_test_support::ScriptedService;
using showcase_test_support::TestHost;

// Stands in for the presenter and writes down, under a short name, what the interactor asks it to
// show. A test can then compare the whole sequence of calls as well as the arguments. Pictures are
// the exception: their completions still have to run, so those two methods do more than record.
class RecordingPresenter final : public ShowcasePresenterProtocol {
public:
    std::vector<std::string> calls;
    // Holds the latest response from either the showcase or a brand switch; the entry in calls
    // tells which of the two it was.
    std::optional<ShowcaseModels::Response> shown;
    struct CardsPage {
        std::vector<Card> cards;
        bool isLastPage;
        Category category;
    };
    // One entry per presented page, in order of arrival. Cards and category are copied, so a page
    // can still be read after the call that brought it has returned.
    std::vector<CardsPage> pages;
    std::optional<std::string> url, term, code, category;
    std::optional<Context> context;

    void presentShowcase(const ShowcaseModels::Response& r) override { calls.push_back("showcase"), shown = r; }
    void presentContextChange(const ShowcaseModels::Response& r) override {
        calls.push_back("contextChange"), shown = r;
        // Runs inside the presenter call, after recording, so a test can look at the interactor's
        // state at the very moment the new brand is shown.
        if (onContextChange) onContextChange();
    }
    std::function<void()> onContextChange;
    void presentBanners(const BannersSection&) override { calls.push_back("banners"); }
    void presentHiddenBanners() override { calls.push_back("hiddenBanners"); }
    void presentShowcaseError() override { calls.push_back("showcaseError"); }
    void presentContextError() override { calls.push_back("contextError"); }
    void presentCards(const std::vector<Card>& cards, bool isLastPage, const Category& c) override {
        calls.push_back("cards");
        pages.push_back({cards, isLastPage, c});
    }
    void presentCardsError() override { calls.push_back("cardsError"); }
    void presentSortOptions(const SortOptionsSection&) override { calls.push_back("sortOptions"); }
    void presentForbiddenAccess() override { calls.push_back("forbidden"); }
    void presentBasketTotal(std::int64_t total, bool failed) override {
        // The total and the failure flag become part of the recorded name: a total of 4 gives
        // "basketTotal 4", a failed total of 0 gives "basketTotal 0 failed". A test has to look
        // for the full text.
        calls.push_back("basketTotal " + std::to_string(total) + (failed ? " failed" : ""));
    }
    void presentBannerURL(const std::string& u, const BannerWithLink&) override { calls.push_back("bannerURL"), url = u; }
    void presentBannerSearch(const std::optional<std::string>& t, const BannerWithLink&) override { calls.push_back("bannerSearch"), term = t; }
    void presentBannerContext(Context c, const std::string& cat, const BannerWithLink&) override {
        // Context and category are also written by presentBannerCategory, so after several banners
        // they hold the values of the last one that set them.
        calls.push_back("bannerContext"), context = c, category = cat;
    }
    void presentBannerCategory(Context c, const std::string& cat, const std::optional<std::string>& list, const BannerWithLink&) override {
        calls.push_back("bannerCategory"), context = c, category = cat, code = list;
    }
    void presentBannerImage(std::optional<ImageBytes> data, ImageCompletion completion) override {
        calls.push_back("bannerImage");
        // Inside this class the name means the private struct below, not the real presenter.
        // Member bodies are compiled once the class is complete, so the later declaration is
        // found.
        ShowcasePresenter::presentBannerImage(std::move(data), std::move(completion));
    }
    void presentCardImage(ImageBytes, ImageCompletion completion) override {
        calls.push_back("cardImage");
        // Drops the bytes and completes at once without a picture, so a caller waiting for its
        // card image is still answered. An empty completion is allowed.
        if (completion) completion(std::nullopt);
    }

private:
    // The presenter's own picture delivery, without a screen.
    struct ShowcasePresenter {
        static void presentBannerImage(std::optional<ImageBytes> data, ImageCompletion completion) {
            // The empty weak pointer means there is no view controller; only the handling of bytes
            // and completion is exercised.
            auto presenter = std::make_shared<VizShowcase::ShowcasePresenter>(std::weak_ptr<ShowcaseViewControllerProtocol>());
            presenter->presentBannerImage(std::move(data), std::move(completion));
        }
    };
};

// Answers each download with the bytes it was given (nothing: a failed download).
class ScriptedDownloader final : public ImageDownloaderDelegate {
public:
    std::optional<sdk::Data> bytes;
    std::vector<std::string> asked;
    void download(const sdk::URL& url, Completion completion) override {
        asked.push_back(url.absoluteString());
        // Completes before download returns. The error is filled exactly when bytes is empty, so
        // an answer carries either bytes or an error, not both.
        completion(bytes, nullptr, bytes ? std::nullopt : std::optional<sdk::Error>(sdk::Error{}));
    }
};

// The answer most tests load. In banners, index 0 has a usable address and index 1 does not. In
// bannersWithLink, indexes 0 to 6 each have a different form of link, or none, and
// BannerLinksBecomeTheirTargets relies on that order. The single toggle is inactive and the search
// history has one term, which the warm-up test checks.
const char* kShowcase = R"({"data":{
  "bannersSection":{"banners":[{"image":"https://img.test/a.png"},{"image":"not a url"}],
    "bannersWithLink":[{"image":"a","link":"zodod/maquillaje"},{"image":"b","link":"vivozi/corporal/903"},
                       {"image":"c","link":"busca/labial"},{"image":"d","link":"https://www.zadovov.test/ciclo"},
                       {"image":"e","link":"http://www.zadovov.test/ciclo"},{"image":"f"},{"image":"g","link":"tienda/x"}]},
  "contextSelectorSection":{"contexts":["ZODOD","VIVOZI"],"contextsInfo":[]},
  "categorySection":{"categories":[{"id":"maquillaje","label":"Maquillaje"}]},
  "consultantSection":{"toggles":[{"name":"FILTER_PRODUCTS","active":false}],"searchHistory":{"terms":["labial"]}}}})";

// Builds one page of card answers. Codes count up from 100, so the last product tells pages apart:
// 8 cards end at 107, 4 cards at 103. With withProducts false the cards have no products key, and
// so no product code to carry to the next request.
std::string cardsPage(int count, int totalPages, bool withProducts = true) {
    // Made an array explicitly, so a count of 0 is written as [] and not as null.
    nlohmann::json cards = nlohmann::json::array();
    for (int i = 0; i < count; ++i) {
        nlohmann::json c = {{"image", "i"}, {"name", "n"}, {"description", "d"}, {"context", "ZODOD"}, {"discountTag", nlohmann::json::array()},
                            {"categories", {"maquillaje"}}, {"code", std::to_string(100 + i)}, {"type", "SIMPLE"}};
        // The extra braces make an array holding one object. The code is a number here, while the
        // card's own code above is a string.
        if (withProducts) c["products"] = {{{"code", 100 + i}}};
        cards.push_back(c);
    }
    return nlohmann::json{{"data", {{"cardSection", {{"cards", cards}, {"totalItens", count}, {"totalPages", totalPages}}},
                                    {"sortOptionsSection", {{"sortOptions", {{{"id", "a"}, {"label", "A"}}}}}}}}}
        .dump();
}

// Builds an interactor on scripted services, with the recording presenter and scripted downloader
// at its edges. A test usually calls make with its answers, starts an action, runs the main queue
// until the expected call is recorded, and then checks the calls and the requests sent.
class ShowcaseInteractorTest : public ::testing::Test {
protected:
    void SetUp() override {
        showcase_test_support::resetSession();
        auto& session = VirazEdad::VizSessionManager::shared();
        // The cycle number 5 and the brand set below are the values the tests expect to find in
        // the request variables.
        session.setCurrentCycle(std::make_shared<VirazEdad::VizCycle>(5, "C05", "2024-03-04T00:00:00.000+0000", "2024-03-24T00:00:00.000+0000"));
        session.setBrand(VirazEdad::VizBrand::zodod);
        // Gives each test a working interactor with empty scripts; a test that needs answers calls
        // make again and replaces it.
        make();
    }
    void TearDown() override {
        // The interactor is let go first and the queue drained next, while the presenter,
        // consultant and links still exist, so work left in the queue does not meet destroyed
        // members or run into the next test.
        interactor_.reset();
        sdk::test::drainMainQueue();
        showcase_test_support::resetSession();
        // The brand and the badge outlive the fixture. Without this, the brand switch test would
        // leave vivozi behind for whatever runs next.
        VirazEdad::VizSessionManager::shared().setBrand(VirazEdad::VizBrand::zodod);
        setBasketBadgeCount(0);
    }

    // Each list is the script of one service, in the order showcase, cards, basket sync. Services,
    // presenter, downloader and interactor are all new, so recorded calls and requests start from
    // nothing. host_, consultant_ and links_ stay the same objects, and anything set on them
    // earlier in the test remains.
    void make(std::vector<Outcome> showcase = {}, std::vector<Outcome> cards = {}, std::vector<Outcome> sync = {}) {
        showcaseService_ = std::make_shared<ScriptedService>(std::move(showcase));
        cardsService_ = std::make_shared<ScriptedService>(std::move(cards));
        syncService_ = std::make_shared<ScriptedService>(std::move(sync));
        presenter_ = std::make_shared<RecordingPresenter>();
        downloader_ = std::make_shared<ScriptedDownloader>();
        interactor_ = std::make_shared<ShowcaseInteractor>(presenter_, std::make_shared<ShowcaseQueryWorker>(nullptr, showcaseService_),
                                                           std::make_shared<OfferCardsQueryWorker>(nullptr, cardsService_),
                                                           std::make_shared<SyncBasketWorker>(nullptr, syncService_), downloader_, host_);
        interactor_->consultant = &consultant_;
        interactor_->links = &links_;
    }
    // Reads the variables of the request with index i, counted from 0, from the payload as it
    // would be sent. Asking for a request that was not made throws and fails the test. The JSON
    // library sorts object keys, so comparisons through dump do not depend on the order in which
    // the query wrote them.
    static nlohmann::json variables(const std::shared_ptr<ScriptedService>& service, std::size_t i = 0) {
        return nlohmann::json::parse(service->sent().at(i).encodePayload().value())["variables"];
    }
    bool waitFor(const std::function<bool()>& done) { return sdk::test::runMainQueueUntil(done); }
    // Matches the whole recorded name, not a part of it.
    bool presented(const std::string& call) const {
        return std::find(presenter_->calls.begin(), presenter_->calls.end(), call) != presenter_->calls.end();
    }
    // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
    void loadShowcase() {
        interactor_->fetchShowcase();
        ASSERT_TRUE(waitFor([&] { return presented("showcase"); }));
    }

    std::shared_ptr<TestHost> host_ = std::make_shared<TestHost>();
    std::shared_ptr<ScriptedService> showcaseService_, cardsService_, syncService_;
    std::shared_ptr<RecordingPresenter> presenter_;
    std::shared_ptr<ScriptedDownloader> downloader_;
    std::shared_ptr<ShowcaseInteractor> interactor_;
    // Declared after interactor_, and therefore destroyed before it. The interactor is given the
    // addresses of both objects, so TearDown has to release it first.
    ConsultantSingleton consultant_;
    LinkSingleton links_;
};

// Follows the whole start: the host's warm-up, the basket sync with cycle 5, then one showcase
// request for ZODOD.
TEST_F(ShowcaseInteractorTest, AWarmUpSyncsTheBasketThenLoadsTheShowcaseOfTheSessionsBrand) {
    make({kShowcase}, {}, {R"({"data":{"syncBasket":{"total":4,"cartId":"cart-1"}}})"});
    interactor_->warmUp();
    // Banners come last in the expected sequence, so waiting for them means the earlier calls have
    // been recorded too.
    ASSERT_TRUE(waitFor([&] { return presented("banners"); }));
    EXPECT_EQ(host_->warmupCalls, 1);
    EXPECT_EQ(variables(syncService_), nlohmann::json::parse(R"({"cycle":5})"));
    ASSERT_EQ(showcaseService_->sent().size(), 1u);
    EXPECT_EQ(variables(showcaseService_).dump(), R"({"context":"ZODOD","cycle":5})");
    EXPECT_EQ(basketBadgeCount(), 4);
    EXPECT_EQ(consultant_.cartId(), "cart-1");
    EXPECT_FALSE(consultant_.isFilterProductsEnabled());
    EXPECT_EQ(consultant_.searchHistory(), std::vector<std::string>{"labial"});
    EXPECT_EQ(presenter_->calls, (std::vector<std::string>{"basketTotal 4", "showcase", "banners"}));
    EXPECT_EQ(presenter_->shown->cycle.number, 5);
}

// When the host refuses, the start ends before the basket sync: no sync request goes out and the
// error is shown instead.
TEST_F(ShowcaseInteractorTest, ARefusedWarmUpShowsTheShowcaseError) {
    host_->warmupAnswer = false;
    interactor_->warmUp();
    ASSERT_TRUE(waitFor([&] { return presented("showcaseError"); }));
    EXPECT_TRUE(syncService_->sent().empty());
}

// Across these cases the flag passed to syncBasket matters only when the request itself fails. An
// answer that arrives loads the showcase even with the flag false, while refused access blocks it
// even with the flag true.
TEST_F(ShowcaseInteractorTest, TheSyncAnswerDecidesWhetherTheShowcaseLoads) {
    struct Case {
        std::string name;
        Outcome sync;
        // The flag passed in; loads, below, is whether a showcase request is expected to follow.
        bool loadShowcase;
        bool loads;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"forbidden in any letter case",
         R"({"data":{"syncBasket":null},"errors":[{"path":[],"message":"x","extensions":{"code":"forbidden_Access","error":{"errorMessage":"e"},"statusCode":403,"vtrErrCode":"V","errorMessage":"m"}}]})", true, false, "forbidden"},
        {"no data, no errors", R"({"data":{}})", false, true, "showcase"},
        {"no data, another code", R"({"data":{},"errors":[{"path":[],"message":"x","extensions":{"code":"OTHER","error":{"errorMessage":"e"},"statusCode":403,"vtrErrCode":"V","errorMessage":"m"}}]})", false, true, "showcase"},
        {"failure with a load", VirazEdad::NetworkError::invalidResponse, true, true, "showcase"},
        {"no total", R"({"data":{"syncBasket":{}}})", false, true, "basketTotal 0 failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh set for each case, so neither calls nor request counts carry over from the one
        // before.
        make({kShowcase}, {}, {c.sync});
        interactor_->syncBasket(c.loadShowcase);
        ASSERT_TRUE(waitFor([&] { return presented(c.shown); }));
        if (c.loads) {
            // In the "no total" case the awaited call is the failed basket total, so the showcase
            // needs a wait of its own.
            ASSERT_TRUE(waitFor([&] { return presented("showcase"); }));
        }
        // Lets late work run before counting; otherwise an unwanted load in the forbidden case
        // could slip past the check for 0 requests.
        sdk::test::drainMainQueue();
        EXPECT_EQ(showcaseService_->sent().size(), c.loads ? 1u : 0u);
    }
    // A failed sync without the flag is silent: no call and no request. There is nothing to wait
    // for, so the queue is drained instead.
    make({}, {}, {VirazEdad::NetworkError::invalidResponse});
    interactor_->syncBasket(false);
    sdk::test::drainMainQueue();
    EXPECT_TRUE(presenter_->calls.empty());
    EXPECT_TRUE(showcaseService_->sent().empty());
}

TEST_F(ShowcaseInteractorTest, AFailedLoadOrBrandSwitchShowsItsErrorAndHidesTheBanners) {
    // Two failures in a row: the first answers the load, the second the brand switch.
    make({VirazEdad::NetworkError::invalidResponse, VirazEdad::NetworkError::unableToParse});
    // Set beforehand, so the later check shows that a failed load leaves existing toggles in
    // place.
    consultant_.setToggles(std::vector<Feature>{{FeatureKey::filterProducts, false}});
    interactor_->fetchShowcase();
    ASSERT_TRUE(waitFor([&] { return presenter_->calls.size() == 2; }));
    EXPECT_EQ(presenter_->calls, (std::vector<std::string>{"showcaseError", "hiddenBanners"}));
    EXPECT_TRUE(consultant_.toggles());
    interactor_->changeContext(Context::vivozi);
    // The switch adds two more calls to the same list, so its error is found at index 2.
    ASSERT_TRUE(waitFor([&] { return presenter_->calls.size() == 4; }));
    EXPECT_EQ(presenter_->calls[2], "contextError");
}

TEST_F(ShowcaseInteractorTest, ABrandSwitchWritesTheSessionBrandAndKeepsTheSwitches) {
    make({kShowcase});
    // A sort option chosen under the old brand; the switch is expected to clear it.
    consultant_.setSelectedSortOption(ConsultantSingleton::SortOption{"a", {}, true});
    // The new brand's showcase is kept once it is shown, banners included.
    std::optional<bool> keptWhileShown;
    presenter_->onContextChange = [&] { keptWhileShown = interactor_->response.has_value(); };
    interactor_->changeContext(Context::vivozi);
    ASSERT_TRUE(waitFor([&] { return presented("contextChange"); }));
    // The hook's value starts unset, so this comparison with false also fails if the hook did not
    // run. It passes only when the response was still empty while the new brand was being shown.
    EXPECT_EQ(keptWhileShown, false);
    EXPECT_EQ(VirazEdad::VizSessionManager::shared().getBrand(), VirazEdad::VizBrand::vivozi);
    EXPECT_FALSE(consultant_.selectedSortOption());
    // The answer does carry a toggle, but toggles() stays unset: a brand switch does not copy the
    // answer's toggles to the consultant.
    EXPECT_FALSE(consultant_.toggles());
    EXPECT_EQ(variables(showcaseService_).dump(), R"({"context":"VIVOZI","cycle":5})");
    EXPECT_TRUE(interactor_->response);
}

// Three pages, then a new category. Pages 1 and 2 both end at product 107, so the third request
// sends 107. Page 3 has four cards and ends at 103, which the new listing sends although it starts
// at page 1 again.
TEST_F(ShowcaseInteractorTest, CardPagesEndAtTheirTotalAndANewListingStartsOverWithTheLatestLastProduct) {
    make({}, {cardsPage(8, 3), cardsPage(8, 3), cardsPage(4, 3), cardsPage(1, 1)});
    const Category category{"maquillaje", "Maquillaje", std::nullopt, std::nullopt};
    FilterOptions filters;
    filters.productLines = std::vector<std::string>{"mate"};
    interactor_->fetchCards(category, true, std::string("lowerPrice"), filters);
    ASSERT_TRUE(waitFor([&] { return presenter_->pages.size() == 1; }));
    EXPECT_FALSE(presenter_->pages[0].isLastPage);
    // No answer has come yet, so the first request has no last product to name.
    EXPECT_FALSE(variables(cardsService_).contains("lastProduct"));
    interactor_->loadMoreCards();
    ASSERT_TRUE(waitFor([&] { return presenter_->pages.size() == 2; }));
    interactor_->loadMoreCards();
    ASSERT_TRUE(waitFor([&] { return presenter_->pages.size() == 3; }));
    EXPECT_TRUE(presenter_->pages[2].isLastPage);
    // loadMoreCards takes no arguments; the sort order and filters given to fetchCards have to be
    // repeated on later pages.
    const auto third = variables(cardsService_, 2);
    EXPECT_EQ(third["page"], 3);
    EXPECT_EQ(third["sortBy"], "lowerPrice");
    EXPECT_EQ(third["filterOptions"]["productLines"], nlohmann::json::array({"mate"}));
    EXPECT_EQ(third["lastProduct"], 107);
    // Page 3 of 3 has been shown, so this call must send nothing and the count stays at 3.
    interactor_->loadMoreCards();
    sdk::test::drainMainQueue();
    EXPECT_EQ(cardsService_->sent().size(), 3u);

    // Another category: page 1 again, with the last product of the latest answer.
    interactor_->fetchCards(Category{"perfumeria", "Perfumería", std::nullopt, std::nullopt}, true, std::nullopt, std::nullopt);
    ASSERT_TRUE(waitFor([&] { return presenter_->pages.size() == 4; }));
    const auto fourth = variables(cardsService_, 3);
    EXPECT_EQ(fourth["page"], 1);
    EXPECT_EQ(fourth["lastProduct"], 103);
    EXPECT_FALSE(fourth.contains("sortBy"));
    EXPECT_EQ(fourth["category"], "perfumeria");
}

TEST_F(ShowcaseInteractorTest, NoPagesIsNotTheLastPageButLoadsNoMoreAndACardWithoutProductsLeavesNoLastProduct) {
    // The first answer has no cards and a total of 0 pages, the second has cards without products,
    // and the third is page 2 of that second listing.
    make({}, {cardsPage(0, 0), cardsPage(2, 2, false), cardsPage(1, 2)});
    const Category category{"maquillaje", "Maquillaje", std::nullopt, std::nullopt};
    interactor_->fetchCards(category, true, std::nullopt, std::nullopt);
    ASSERT_TRUE(waitFor([&] { return presenter_->pages.size() == 1; }));
    // With a total of 0, page 1 is not reported as the last, yet the loadMoreCards call that
    // follows sends no request.
    EXPECT_FALSE(presenter_->pages[0].isLastPage);
    interactor_->loadMoreCards();
    sdk::test::drainMainQueue();
    EXPECT_EQ(cardsService_->sent().size(), 1u);

    interactor_->fetchCards(category, true, std::nullopt, std::nullopt);
    ASSERT_TRUE(waitFor([&] { return presenter_->pages.size() == 2; }));
    EXPECT_FALSE(interactor_->lastProductCode);
    interactor_->loadMoreCards();
    ASSERT_TRUE(waitFor([&] { return presenter_->pages.size() == 3; }));
    // Page 2 is still requested when no product code is known; the field is left out.
    EXPECT_FALSE(variables(cardsService_, 2).contains("lastProduct"));
}

TEST_F(ShowcaseInteractorTest, TheAnswerOfACategoryLeftBehindIsDropped) {
    make({}, {cardsPage(3, 1), cardsPage(2, 1)});
    // Holding the answers puts both requests under way before either is answered, so the first
    // answer arrives when its category is no longer the current one.
    cardsService_->hold = true;
    interactor_->fetchCards(Category{"maquillaje", "M", std::nullopt, std::nullopt}, true, std::nullopt, std::nullopt);
    interactor_->fetchCards(Category{"perfumeria", "P", std::nullopt, std::nullopt}, true, std::nullopt, std::nullopt);
    cardsService_->release();
    ASSERT_TRUE(waitFor([&] { return !presenter_->pages.empty(); }));
    // Gives the dropped answer a chance to appear before the pages are counted.
    sdk::test::drainMainQueue();
    ASSERT_EQ(presenter_->pages.size(), 1u);
    EXPECT_EQ(presenter_->pages[0].category.id, "perfumeria");
}

TEST_F(ShowcaseInteractorTest, ACategorysFilterDataRebuildsTheSharedFilterSheetWithTheChosenFilters) {
    // The session object is shared by the whole process, so it is cleared here and again at the
    // end.
    UserSession::shared().reset();
    make({}, {cardsPage(2, 1), cardsPage(2, 1)});
    FilterData data;
    data.productCategories = std::vector<FilterDataItem>{{std::string("labiales"), std::string("Labiales"), 3},
                                                         {std::string("bases"), std::string("Bases"), 1}};
    data.productLines = std::vector<FilterDataItem>{{std::string("mate"), std::string("Mate"), 2}};
    data.points = PointsData{10, 90};
    FilterOptions chosen;
    chosen.productCategories = std::vector<std::string>{"bases"};
    chosen.points = PointsData{20, 50};
    UserSession::shared().showcaseFilterOptions = chosen;
    // The filter data travels inside the category, while the chosen filters are a separate
    // argument.
    interactor_->fetchCards(Category{"maquillaje", "M", std::nullopt, data}, true, std::nullopt, chosen);
    ASSERT_TRUE(waitFor([&] { return presenter_->pages.size() == 1; }));
    const auto& model = UserSession::shared().showcaseFilterViewModel;
    ASSERT_TRUE(model);
    EXPECT_EQ(*model, FilterViewModel::make(data, chosen));
    ASSERT_TRUE(model->categories);
    ASSERT_EQ(model->categories->size(), 2u);
    EXPECT_FALSE(model->categories->at(0).selected);
    // Only "bases" was chosen, so index 1 is selected and "labiales" at index 0 is not.
    EXPECT_TRUE(model->categories->at(1).selected);
    // The first two numbers are the limits from the data, 10 to 90; the last two are the chosen
    // range, 20 to 50.
    EXPECT_EQ(model->points, (PointsViewModel{10, 90, 20, 50}));
    EXPECT_EQ(model->filterOptions, chosen);

    // A category without filter data leaves the sheet as it was.
    interactor_->fetchCards(Category{"perfumeria", "P", std::nullopt, std::nullopt}, true, std::nullopt, std::nullopt);
    ASSERT_TRUE(waitFor([&] { return presenter_->pages.size() == 2; }));
    EXPECT_EQ(UserSession::shared().showcaseFilterViewModel, FilterViewModel::make(data, chosen));
    UserSession::shared().reset();
}

TEST_F(ShowcaseInteractorTest, AFailedPageShowsTheCardsError) {
    make({}, {VirazEdad::NetworkError::invalidResponse});
    interactor_->fetchCards(Category{"maquillaje", "M", std::nullopt, std::nullopt}, true, std::nullopt, std::nullopt);
    ASSERT_TRUE(waitFor([&] { return presented("cardsError"); }));
}

// The form of the link decides the target. Two parts starting with a brand give a context, a third
// part adds a list code, "busca" gives a search and an https address opens as a URL. Plain http, a
// missing link, an unknown first part and index 7, one past the end, do nothing.
TEST_F(ShowcaseInteractorTest, BannerLinksBecomeTheirTargets) {
    make({kShowcase});
    loadShowcase();
    struct Case {
        std::size_t index;
        std::optional<std::string> call;
    };
    const std::vector<Case> cases = {{0, "bannerContext"}, {1, "bannerCategory"}, {2, "bannerSearch"}, {3, "bannerURL"},
                                     {4, std::nullopt},    {5, std::nullopt},     {6, std::nullopt},   {7, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        // Cleared for each banner, so the comparison covers that banner's calls alone.
        presenter_->calls.clear();
        interactor_->selectBanner(c.index);
        if (c.call)
            EXPECT_EQ(presenter_->calls, std::vector<std::string>{*c.call});
        else
            EXPECT_TRUE(presenter_->calls.empty());
    }
    EXPECT_EQ(presenter_->url, "https://www.zadovov.test/ciclo");
    EXPECT_EQ(presenter_->term, "labial");
    EXPECT_EQ(presenter_->code, "903");
    // Banner 1 ran after banner 0 and replaced the presenter's context, whereas links_ still holds
    // the brand and category of banner 0.
    EXPECT_EQ(presenter_->context, Context::vivozi);
    EXPECT_TRUE(links_.shouldOpenBannerCategory);
    EXPECT_EQ(links_.bannerCategory, "maquillaje");
    EXPECT_EQ(links_.bannerContext, Context::zodod);
}

TEST_F(ShowcaseInteractorTest, ABannerPictureCompletesOnceWithOrWithoutAPicture) {
    make({kShowcase});
    int calls = 0;
    std::optional<sdk::Image> last;
    // Captures local variables by reference, so the test has to see its completions through before
    // it returns.
    auto completion = [&](std::optional<sdk::Image> image) {
        ++calls;
        last = std::move(image);
    };
    // Without an answer, out of range, an address that is no address, a failed download.
    interactor_->downloadBannerImage(0, completion);
    loadShowcase();
    interactor_->downloadBannerImage(9, completion);
    interactor_->downloadBannerImage(1, completion);
    interactor_->downloadBannerImage(0, completion);
    ASSERT_TRUE(waitFor([&] { return calls == 4; }));
    EXPECT_FALSE(last);
    // Of the four attempts only the last reached the downloader; the other three completed without
    // asking for anything.
    EXPECT_EQ(downloader_->asked, std::vector<std::string>{"https://img.test/a.png"});
    // Bytes arrive this time, but they are no picture. The completion must still come, and the
    // drain afterwards would reveal a second one.
    downloader_->bytes = sdk::Data{'n', 'o', 't'};
    interactor_->downloadBannerImage(0, completion);
    ASSERT_TRUE(waitFor([&] { return calls == 5; }));
    sdk::test::drainMainQueue();
    EXPECT_EQ(calls, 5);
}

// With nothing chosen the first option is marked. Once "b" is chosen the mark moves to index 1;
// the match is by id, since the chosen option's label is left empty.
TEST(ShowcasePresenterTest, MarksTheChosenSortOptionOrTheFirst) {
    ConsultantSingleton consultant;
    auto presenter = std::make_shared<ShowcasePresenter>(std::weak_ptr<ShowcaseViewControllerProtocol>(), consultant);
    const SortOptionsSection section{{{"a", "A"}, {"b", "B"}, {"c", "C"}}};
    presenter->presentSortOptions(section);
    auto options = consultant.sortOptions().value();
    EXPECT_TRUE(options[0].selected);
    EXPECT_FALSE(options[1].selected);
    EXPECT_EQ(options[1].label.text, "B");
    consultant.setSelectedSortOption(ConsultantSingleton::SortOption{"b", {}, true});
    presenter->presentSortOptions(section);
    options = consultant.sortOptions().value();
    EXPECT_FALSE(options[0].selected);
    EXPECT_TRUE(options[1].selected);
    presenter->presentSortOptions({});
    // An empty section stores an empty list rather than leaving the old options or no value.
    EXPECT_TRUE(consultant.sortOptions()->empty());
}

TEST(ShowcasePresenterTest, ABannerPictureWithoutBytesCompletesAtOnceAndPagesHideLoadMoreOnTheLast) {
    auto presenter = std::make_shared<ShowcasePresenter>(std::weak_ptr<ShowcaseViewControllerProtocol>());
    bool called = false;
    presenter->presentBannerImage(std::nullopt, [&](std::optional<sdk::Image> image) { called = !image; });
    // The queue is not run in between, so this holds only if the completion was called before
    // presentBannerImage returned.
    EXPECT_TRUE(called);
    const auto last = ShowcasePresenter::cardsViewModel({}, true, Category{"c", "C", std::nullopt, std::nullopt});
    EXPECT_TRUE(last.loadMoreButton.isHidden);
    // On the last page the button is hidden but stays enabled; the two states are independent.
    EXPECT_TRUE(last.loadMoreButton.isEnabled);
    EXPECT_FALSE(ShowcasePresenter::cardsViewModel({}, false, {}).loadMoreButton.isHidden);
}

}  // namespace
}  // namespace VizShowcase::showcase_interactor_test
