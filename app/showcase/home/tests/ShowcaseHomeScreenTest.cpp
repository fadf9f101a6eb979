// ShowcaseHomeScreenTest.cpp — the showcase home as the host opens it, against the local back
// end over real HTTP: the demo consultant's showcase of the main brand with its banners and
// cycle, a category's cards page after page, the brand switch, an add from a card, a banner's
// links, the offers list of a promotion card, and the refused-access leader; each pictured.
#include <filesystem>

#include <gtest/gtest.h>

#include <VirazEdad/AnalyticsProvider.h>
#include <VirazEdad/Logger.h>
#include <VirazEdad/Router.h>
#include <VirazEdad/VizCycle.h>
#include <VirazEdad/VizSessionManager.h>
#include <VizDS/IconStandIns.h>
#include <VizShowcase/Showcase.h>
#include <sdk/media/ScreenRenderer.h>
#include <sdk/testing/TreePaths.h>
#include <sdk/ui/Application.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Layer.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/PictureCheck.h>
#include <sdk/ui/Window.h>

#include "CardSearch/CardSearchViewController.h"
#include "Filter/FilterViewController.h"
#include "Filter/UserSession.h"
#include "Foundation/Localization.h"
#include "Foundation/Shimmer.h"
#include "Home/ShowcaseViewController.h"
#include "LocalBackend.h"
#include "OffersList/OffersListScene.h"
#include "ShowcaseScreenSession.h"
#include "ShowcaseTestSupport.h"
#include "Sort/SortOptionsViewController.h"
#include "State/LinkSingleton.h"
#include "State/ShowcaseTheme.h"

namespace VizShowcase::showcase_home_screen_test {
namespace {

using showcase_test_support::TestHost;

using showcase_screen_session::headers;

// Takes the cart's place in the router. Whether showsPage is set decides if the home ends up
// covered by a cart page, which is the one difference in setup between the two refused-consultant
// tests.
class RecordingCartRouter final : public VirazEdad::CartRouterDelegate {
public:
    // One entry per startAt call, in call order, so comparing the whole vector with {false} checks
    // both the flag and that the cart was asked once.
    std::vector<bool> syncs;
    // Whether the cart page is pushed onto the navigation controller it is given.
    bool showsPage = false;
    void startAt(VirazEdad::ViewControllerPtr viewController, bool shouldSync) override {
        syncs.push_back(shouldSync);
        // The cast gives null when the controller handed over is not a navigation controller. The
        // call is then still recorded, but nothing is pushed even with showsPage set.
        auto navigation = std::dynamic_pointer_cast<sdk::NavigationController>(viewController);
        if (showsPage && navigation) navigation->pushViewController(std::make_shared<sdk::ViewController>(), false);
    }
};

// Holds one session, host and cart per test. SetUp does not open the home: several tests first
// change what it will meet, such as the cart's page, the session's brand, the analytics service or
// a stopped server, and call open() after that.
class ShowcaseHomeScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        session_.open();
        // An ASSERT inside session_.open() leaves only that function, so without this check SetUp
        // would carry on and use a server that may not have started.
        if (HasFatalFailure()) return;
        // Borrowed from session_, which owns the server; nothing in the fixture deletes it.
        server_ = session_.server.get();
        // The factory shares ownership of cart_, so every lookup yields the same recorder the test
        // reads. The cast to AnyObject matters because std::any gives back only the exact type
        // stored, without converting a derived pointer to its base.
        VirazEdad::Router::shared().registerType<VirazEdad::CartRouterDelegate>(
            [cart = cart_]() -> std::any { return std::static_pointer_cast<VirazEdad::AnyObject>(cart); });
        // The log output is shared by the whole process. The one found here is put back in
        // TearDown, whatever is set in between.
        previousOutput_ = VirazEdad::Logger::output();
    }
    void TearDown() override {
        navigation_.reset();
        window_.reset();
        home_.reset();
        // Work still on the main queue runs here, after the screen has been let go but while the
        // cart is still registered and the session still open. Drained later, the same work would
        // meet a session already closed.
        sdk::test::drainMainQueue();
        VirazEdad::Logger::setOutput(previousOutput_);
        VirazEdad::Router::shared().unregisterType<VirazEdad::CartRouterDelegate>();
        session_.close();
    }

    // Opens the home for a consultant code: 1001 is the consultant with a full showcase, 2002 the
    // one refused access. The token comes from the server object, which also works after stop(),
    // as the error-view test relies on.
    void open(const std::string& code = "1001") {
        // The headers, with a token issued for the same code, are on the host before start()
        // receives it, so the home finds them from its first request on.
        host_->headers = headers(code, server_->issueAccessToken(code));
        home_ = std::dynamic_pointer_cast<ShowcaseViewController>(Showcase().start(host_));
        ASSERT_TRUE(home_);
        navigation_ = std::make_shared<sdk::NavigationController>(home_);
        window_ = std::make_shared<sdk::Window>();
        window_->setRootViewController(navigation_);
        window_->makeKeyAndVisible();
    }
    // Lays the window out before each check, so a condition sees views with their current frames
    // and work started by a layout pass gets going. Callers wrap it in ASSERT_TRUE: a condition
    // that does not come ends the test before later lines read a model that is not there.
    bool waitFor(const std::function<bool()>& done) {
        return sdk::test::runMainQueueUntil([&] {
            window_->layoutIfNeeded();
            return done();
        });
    }
    // Counts the cards of the view model, not the visible cells. There is no model before the
    // first page, so 0 can mean either nothing loaded yet or an empty page.
    std::size_t shownCards() const {
        const auto& model = home_->showcaseView()->offersView->viewModel;
        return model ? model->cards.size() : 0;
    }
    void picture(const std::string& name) { showcase_screen_session::picture(*window_, "showcase-home", name); }

    showcase_screen_session::ScreenSession session_;
    LocalBackend::Server* server_ = nullptr;
    // Counts the calls that send the consultant to the host's home; a fresh one for each test, as
    // googletest builds a new fixture every time.
    std::shared_ptr<TestHost> host_ = std::make_shared<TestHost>();
    std::shared_ptr<RecordingCartRouter> cart_ = std::make_shared<RecordingCartRouter>();
    std::shared_ptr<ShowcaseViewController> home_;
    std::shared_ptr<sdk::NavigationController> navigation_;
    std::shared_ptr<sdk::Window> window_;
    std::shared_ptr<VirazEdad::LogOutput> previousOutput_;
};

TEST_F(ShowcaseHomeScreenTest, OpensOnTheMainBrandWithItsBannersCycleCategoriesAndFirstPage) {
    open();
    // Eight cards are one full page, so this is the sign that the showcase and its first category
    // have both been answered.
    ASSERT_TRUE(waitFor([&] { return shownCards() == 8; }));
    auto root = home_->showcaseView();
    EXPECT_EQ(home_->view()->accessibilityIdentifier, "showcase.root");
    EXPECT_EQ(root->bannerView->carousel->count(), 5u);
    // The strip holds three copies of its banners to turn without an end: 5 banners give 15 items.
    EXPECT_EQ(root->bannerView->carousel->displayedCount(), 15u);
    EXPECT_TRUE(root->bannerView->carousel->isRotating());
    // The expected days go through Cycle::dateText as well, so this line checks how the text is
    // put together (number, bar, start, \" a \", end) and not which day a time zone makes of the
    // instant.
    EXPECT_EQ(root->showcaseCycleView->textField->text(), "Ciclo 202418 | " +
                                                              Cycle::dateText("2024-12-06T00:00:00.000-0300", Cycle::datePattern, "dd/MM").value() +
                                                              " a " +
                                                              Cycle::dateText("2024-12-27T00:00:00.000-0300", Cycle::datePattern, "dd/MM").value());
    const auto chips = root->categoryView->chips();
    ASSERT_EQ(chips.size(), 3u);
    EXPECT_TRUE(CategoryView::isSelected(*chips[0]));
    EXPECT_EQ(chips[0]->describedText(), "Maquillaje");
    EXPECT_EQ(chips[2]->describedText(), "Cuidado Y Regalos");
    // The home's theme follows the brand: 5 here for the main brand, 3 in the test that switches
    // to the second one.
    EXPECT_EQ(VizDS::rawValue(showcaseTheme()), 5);
    EXPECT_EQ(basketBadgeCount(), 2);
    EXPECT_EQ(ConsultantSingleton::shared().cartId(), "cart-1001");
    EXPECT_FALSE(home_->navigationBar.helpButton->isHidden());
    // The category has 20 cards and 8 are shown, so the button for further pages must be there.
    EXPECT_FALSE(root->offersView->loadMoreButton->isHidden());
    // Banner pictures arrive apart from the cards. Waiting for the cache to hold one keeps the
    // image written next from showing placeholders alone.
    ASSERT_TRUE(waitFor([&] { return !root->bannerView->carousel->imagesCache().empty(); }));
    picture("home");
}

TEST_F(ShowcaseHomeScreenTest, TheAppBarNamesTheShowcaseOnceAtItsLeft) {
    open();
    // No wait for the back end: the bar is set up with the view and does not depend on an answer.
    home_->loadViewIfNeeded();
    EXPECT_EQ(home_->title(), VizShowcase::ShowcaseRoot::title);
    EXPECT_EQ(home_->navigationBar.titleLabel->text(), "Vitrina");
    auto left = home_->navigationItem().leftBarButtonItem();
    ASSERT_TRUE(left);
    // The name stands in a custom view at the left, so the navigation item's own title and
    // titleView must both stay empty, or the bar would name the showcase twice.
    EXPECT_EQ(left->customView, home_->navigationBar.navigationView);
    EXPECT_TRUE(home_->navigationItem().title.empty());
    EXPECT_FALSE(home_->navigationItem().titleView);
}

// The layers of a shimmer anywhere under a layer.
std::size_t shimmerLayers(const sdk::Layer& layer) {
    std::size_t count = 0;
    // Only layers under the given one are tested by name. A shimmer layer that is counted is still
    // searched, so nested ones add to the total.
    for (const auto& sub : layer.sublayers()) {
        if (!sub) continue;
        if (sub->name == Shimmer::backgroundLayerName || sub->name == Shimmer::animationLayerName) ++count;
        count += shimmerLayers(*sub);
    }
    return count;
}

// A showcase that arrives before the screen's first layout pass is not covered by the skeleton
// that pass would have started.
TEST_F(ShowcaseHomeScreenTest, AShowcaseShownBeforeTheFirstLayoutIsNotCoveredByTheSkeleton) {
    open();
    // waitFor is left out on purpose: it lays the window out before each check, and that would run
    // the first layout pass before the cards arrive. Here the first pass asked for by the test is
    // the one on the next line, with the cards already in.
    ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return shownCards() == 8; }));
    window_->layoutIfNeeded();
    EXPECT_EQ(shimmerLayers(*home_->view()->layer()), 0u);
    EXPECT_EQ(home_->showcaseView()->categoryView->chips().size(), 3u);
}

TEST_F(ShowcaseHomeScreenTest, LoadsMorePagesUntilTheLastAndAnotherCategoryStartsOver) {
    open();
    ASSERT_TRUE(waitFor([&] { return shownCards() == 8; }));
    auto offers = home_->showcaseView()->offersView;
    offers->loadMoreButton->sendActions(sdk::ControlEvent::touchUpInside);
    // Pages are added to those shown: 8, then 8 + 8 = 16, then a last page of 4 for 20.
    ASSERT_TRUE(waitFor([&] { return shownCards() == 16; }));
    offers->loadMoreButton->sendActions(sdk::ControlEvent::touchUpInside);
    ASSERT_TRUE(waitFor([&] { return shownCards() == 20; }));
    // The last page hides the button, so no request can be made past the end.
    EXPECT_TRUE(offers->loadMoreButton->isHidden());
    picture("home-last-page");
    sdk::finder::tap(home_->showcaseView()->categoryView->chips()[1]);
    // Another category replaces the cards; had its page been added, the count would be 26. Six are
    // fewer than a page of eight, so its first page is also its last and the button stays hidden.
    ASSERT_TRUE(waitFor([&] { return shownCards() == 6; }));
    EXPECT_TRUE(offers->loadMoreButton->isHidden());
    EXPECT_EQ(home_->selectedCategory->id, "perfumeria");
}

TEST_F(ShowcaseHomeScreenTest, TheSecondBrandTabSwitchesTheShowcaseAndItsTheme) {
    open();
    ASSERT_TRUE(waitFor([&] { return shownCards() == 8; }));
    home_->showcaseView()->brandSelectorView->vivoziButtonTap();
    // The first brand already shows eight cards, so the count alone would be true at once. The
    // category id tells that the new brand's answer has come, and the pointer is tested first as
    // the switch may leave no category for a while.
    ASSERT_TRUE(waitFor([&] { return home_->selectedCategory && home_->selectedCategory->id == "fragancias" && shownCards() == 8; }));
    EXPECT_EQ(VirazEdad::VizSessionManager::shared().getBrand(), VirazEdad::VizBrand::vivozi);
    EXPECT_EQ(VizDS::rawValue(showcaseTheme()), 3);
    EXPECT_EQ(home_->showcaseView()->bannerView->carousel->count(), 2u);
    picture("home-vivozi");
}

// The screen view of a loaded showcase names the main brand, whichever brand the session opens
// on; the one of an appearance names the brand chosen in the selector.
TEST_F(ShowcaseHomeScreenTest, TheLoadedShowcasesScreenViewNamesTheMainBrand) {
    // Keeps the screen names of the screen_view events and drops other events, as well as those
    // whose screen_name is absent or not a string.
    class Recording final : public VirazEdad::AnalyticsProtocol {
    public:
        void logEvent(const std::string& name, const sdk::PropertyDictionary& parameters) override {
            if (name != "screen_view") return;
            if (auto it = parameters.find("screen_name"); it != parameters.end() && it->second.string()) names.push_back(*it->second.string());
        }
        std::vector<std::string> names;
    };
    auto recording = std::make_shared<Recording>();
    // shared() hands out a more general type; the cast reaches the service field and relies on the
    // shared provider being an AnalyticsProvider.
    auto& provider = static_cast<VirazEdad::AnalyticsProvider&>(VirazEdad::AnalyticsProvider::shared());
    const auto previous = provider.service;
    provider.service = recording;
    // The session is on the second brand before the home opens. If the screen view took its name
    // from the session, this is where the wrong brand would show.
    VirazEdad::VizSessionManager::shared().setBrand(VirazEdad::VizBrand::vivozi);
    open();
    ASSERT_TRUE(waitFor([&] { return shownCards() == 8; }));
    provider.service = previous;
    // The loop below passes on an empty list, so this line is what proves that a screen view was
    // sent.
    EXPECT_FALSE(recording->names.empty());
    for (const auto& name : recording->names) EXPECT_EQ(name, "Showcase - ZODOD");
}

TEST_F(ShowcaseHomeScreenTest, TheFilterSheetShowsTheCategorysFiltersAndAppliedFiltersReloadTheCards) {
    open();
    ASSERT_TRUE(waitFor([&] { return shownCards() == 8; }));
    // The first page of the category rebuilt the one filter state the sheet shows.
    ASSERT_TRUE(UserSession::shared().showcaseFilterViewModel);
    auto category = home_->showcaseView()->categoryView;
    category->filterOptionsButton->sendActions(sdk::ControlEvent::touchUpInside);
    auto sheet = std::dynamic_pointer_cast<FilterViewController>(navigation_->presentedViewController());
    ASSERT_TRUE(sheet);
    // The home holds its sheet weakly, hence lock(): the sheet lives by being presented and not
    // through the home.
    EXPECT_EQ(home_->filterViewController.lock(), sheet);
    ASSERT_TRUE(sheet->viewModel && sheet->viewModel->categories);
    ASSERT_EQ(sheet->viewModel->categories->size(), 2u);
    EXPECT_EQ(sheet->viewModel->categories->at(0).id, "labios");
    EXPECT_EQ(UserSession::shared().filterTheme, showcaseTheme());
    picture("home-filter-sheet");

    // Calls the sheet's own answer to a choice in the categories list, as a tap on \"labios\"
    // would. The session's options, the interactor's and the label of the home's filter button
    // must agree at once, before any answer.
    sheet->filterView->filterOptionsList(*sheet->filterView->categoriesBody, {"labios"});
    EXPECT_TRUE(sheet->filterView->isLoading());
    ASSERT_TRUE(UserSession::shared().showcaseFilterOptions);
    EXPECT_EQ(UserSession::shared().showcaseFilterOptions->productCategories, std::vector<std::string>{"labios"});
    EXPECT_EQ(home_->interactor->currentFilterOptions(), UserSession::shared().showcaseFilterOptions);
    EXPECT_EQ(category->filterOptionsLabel->text(), localizedShowcase("filterButton") + " (1)");
    // Eight cards may still be those from before the filter. The sheet leaving its loading state
    // is the part that tells the filtered answer has arrived.
    ASSERT_TRUE(waitFor([&] { return shownCards() == 8 && !sheet->filterView->isLoading(); }));
    // The sheet opened again shows the chosen filter marked.
    ASSERT_TRUE(UserSession::shared().showcaseFilterViewModel);
    EXPECT_TRUE(UserSession::shared().showcaseFilterViewModel->categories->at(0).selected);
}

TEST_F(ShowcaseHomeScreenTest, TheSortSheetListsTheAnswersOrdersAndAChoiceReloadsTheCards) {
    open();
    ASSERT_TRUE(waitFor([&] { return shownCards() == 8; }));
    auto category = home_->showcaseView()->categoryView;
    category->sortOptionsButton->sendActions(sdk::ControlEvent::touchUpInside);
    auto sheet = std::dynamic_pointer_cast<SortOptionsViewController>(navigation_->presentedViewController());
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(sheet->viewModel);
    ASSERT_EQ(sheet->viewModel->sortOptions.size(), 3u);
    EXPECT_EQ(sheet->viewModel->sortOptions[1].id, "lowerPrice");
    picture("home-sort-sheet");
    // Chooses the order as a tap on its row would; the choice is kept in ConsultantSingleton and
    // its name goes on the home's sort button.
    sheet->didSelect(sheet->viewModel->sortOptions[1]);
    ASSERT_TRUE(ConsultantSingleton::shared().selectedSortOption());
    EXPECT_EQ(ConsultantSingleton::shared().selectedSortOption()->id, "lowerPrice");
    EXPECT_EQ(category->sortOptionsLabel->text(), "Menor precio");
    ASSERT_TRUE(waitFor([&] { return shownCards() == 8; }));
}

TEST_F(ShowcaseHomeScreenTest, AnAddFromACardAsksAboutStockThenUpdatesTheCardAndTheBadge) {
    open();
    ASSERT_TRUE(waitFor([&] { return shownCards() == 8; }));
    auto offers = home_->showcaseView()->offersView;
    // A copy of the card as it was before the add. The checks after the dialog read the table's
    // model again, since this copy does not change.
    auto card = offers->viewModel->cards[1];
    ASSERT_TRUE(card.showStockUnavailable);
    home_->addToBasket(*offers, card, 2, 1);
    // The card is marked as out of stock, so the add stops at a question and goes on only when the
    // dialog's primary button is tapped.
    ASSERT_TRUE(waitFor([&] { return std::dynamic_pointer_cast<VizDS::ui::VizDialogController>(navigation_->presentedViewController()) != nullptr; }));
    auto dialog = std::dynamic_pointer_cast<VizDS::ui::VizDialogController>(navigation_->presentedViewController());
    picture("home-stock-dialog");
    EXPECT_TRUE(dialog->tapPrimary());
    ASSERT_TRUE(waitFor([&] { return offers->viewModel->cards[1].isUpdate; }));
    EXPECT_EQ(offers->viewModel->cards[1].quantity, 2);
}

TEST_F(ShowcaseHomeScreenTest, WithoutACartNoBasketChangeIsSentAndADialogSaysSo) {
    open();
    ASSERT_TRUE(waitFor([&] { return shownCards() == 8; }));
    ConsultantSingleton::shared().setCartId(std::string());
    auto offers = home_->showcaseView()->offersView;
    home_->addToBasket(*offers, offers->viewModel->cards[0], 1, 0);
    ASSERT_TRUE(waitFor([&] { return navigation_->presentedViewController() != nullptr; }));
    auto dialog = std::dynamic_pointer_cast<VizDS::ui::VizDialogController>(navigation_->presentedViewController());
    ASSERT_TRUE(dialog);
    // The stock question uses the same dialog class, so the title is what tells the two apart.
    EXPECT_EQ(dialog->title(), localizedShowcase("basketUnavailableTitle"));
}

TEST_F(ShowcaseHomeScreenTest, BannerLinksOpenOutsideTheSearchAPromotionAndTheOtherBrand) {
    open();
    ASSERT_TRUE(waitFor([&] { return shownCards() == 8; }));
    auto& app = sdk::Application::shared();
    // The list of opened addresses belongs to the shared application and may hold some from
    // earlier tests, so the check is for one more than before.
    const auto opened = app.openedURLs().size();
    home_->showcaseBannerViewDidSelectBanner(0);
    ASSERT_TRUE(waitFor([&] { return app.openedURLs().size() == opened + 1; }));
    EXPECT_EQ(app.openedURLs().back(), "https://www.zadovov.test/ciclo");
    // The search opens over the home with the banner's term in its bar.
    home_->showcaseBannerViewDidSelectBanner(1);
    // Gives null until a navigation controller with a first page is presented; front() on an empty
    // stack would be undefined.
    auto searchScreen = [&]() -> std::shared_ptr<CardSearchViewController> {
        auto presented = std::dynamic_pointer_cast<sdk::NavigationController>(navigation_->presentedViewController());
        if (!presented || presented->viewControllers().empty()) return nullptr;
        return std::dynamic_pointer_cast<CardSearchViewController>(presented->viewControllers().front());
    };
    ASSERT_TRUE(waitFor([&] { return searchScreen() != nullptr; }));
    EXPECT_EQ(searchScreen()->startSearchText, "perfume");
    home_->showcaseBannerViewDidSelectBanner(3);
    // The offers list is looked for on the home's own navigation stack, unlike the search, which
    // is presented over it. It appears before its cards, hence the second wait.
    ASSERT_TRUE(waitFor([&] { return std::dynamic_pointer_cast<OffersListViewController>(navigation_->topViewController()) != nullptr; }));
    auto list = std::dynamic_pointer_cast<OffersListViewController>(navigation_->topViewController());
    ASSERT_TRUE(waitFor([&] {
        const auto& model = list->offersListView->offersView->viewModel;
        return model && model->cards.size() == 8;
    }));
    picture("offers-list-promotion");
    list->offersListView->offersView->loadMoreButton->sendActions(sdk::ControlEvent::touchUpInside);
    ASSERT_TRUE(waitFor([&] { return list->offersListView->offersView->viewModel->cards.size() == 16; }));
    // Takes the list off so that the home is on top again when the last banner is chosen, and lets
    // the work left by the pop run first.
    navigation_->popViewController(false);
    sdk::test::drainMainQueue();
    home_->showcaseBannerViewDidSelectBanner(4);
    ASSERT_TRUE(waitFor([&] { return home_->selectedCategory && home_->selectedCategory->id == "corporal"; }));
    EXPECT_EQ(VirazEdad::VizSessionManager::shared().getBrand(), VirazEdad::VizBrand::vivozi);
    // The pending link must be used up once its category is open; left set, the next configure of
    // the categories would jump there again.
    EXPECT_FALSE(LinkSingleton::shared().shouldOpenBannerCategory);
}

TEST_F(ShowcaseHomeScreenTest, APromotionCardOpensItsOffersListEightAtATime) {
    open();
    ASSERT_TRUE(waitFor([&] { return shownCards() == 8; }));
    sdk::finder::tap(home_->showcaseView()->categoryView->chips()[2]);
    // The count changes from 8 to 3 and the id to \"cuidado\", so both together show that the
    // promotions replaced the first category's cards.
    ASSERT_TRUE(waitFor([&] { return home_->selectedCategory->id == "cuidado" && shownCards() == 3; }));
    picture("home-promotions");
    auto offers = home_->showcaseView()->offersView;
    home_->showProducts(*offers, offers->viewModel->cards[0], 0, true);
    ASSERT_TRUE(waitFor([&] { return std::dynamic_pointer_cast<OffersListViewController>(navigation_->topViewController()) != nullptr; }));
    auto list = std::dynamic_pointer_cast<OffersListViewController>(navigation_->topViewController());
    ASSERT_TRUE(waitFor([&] {
        const auto& model = list->offersListView->offersView->viewModel;
        return model && model->cards.size() == 8;
    }));
    EXPECT_EQ(list->offersListView->titleLabel->text(), "Kit Cuidado Facial");
    // Its back button shows the design system's right-hand direction icon.
    ASSERT_TRUE(list->navigationBar.backButton);
    EXPECT_EQ(VizDSIcons::iconForText(list->navigationBar.backButton->icon())->rawValue(), "outlined-navigation-directionright");
    picture("offers-list-card");
    auto more = list->offersListView->offersView->loadMoreButton;
    more->sendActions(sdk::ControlEvent::touchUpInside);
    // The list pages as the home does: 8, 16, then 4 more for 20, after which its button hides.
    ASSERT_TRUE(waitFor([&] { return list->offersListView->offersView->viewModel->cards.size() == 16; }));
    list->offersListView->offersView->loadMoreButton->sendActions(sdk::ControlEvent::touchUpInside);
    ASSERT_TRUE(waitFor([&] { return list->offersListView->offersView->viewModel->cards.size() == 20; }));
    EXPECT_TRUE(list->offersListView->offersView->loadMoreButton->isHidden());
}

TEST_F(ShowcaseHomeScreenTest, ARefusedConsultantIsSentToTheHostsCartAndThenHome) {
    // Set before open(), because the router asks the cart while the home is still loading.
    cart_->showsPage = true;
    open("2002");
    ASSERT_TRUE(waitFor([&] { return !cart_->syncs.empty(); }));
    EXPECT_EQ(cart_->syncs, std::vector<bool>{false});
    EXPECT_TRUE(home_->isForbiddenAccess);
    // Called by hand in place of coming back from the cart page. Only then does the home use its
    // isForbiddenAccess mark and call the host, which is why the home call is checked after this
    // line.
    home_->viewWillAppear(false);
    EXPECT_EQ(host_->homeCalls, 1);
    EXPECT_EQ(shownCards(), 0u);
}

TEST_F(ShowcaseHomeScreenTest, ARefusedConsultantWhoseCartShowsNothingGoesHomeAtOnce) {
    open("2002");
    ASSERT_TRUE(waitFor([&] { return !cart_->syncs.empty(); }));
    EXPECT_EQ(cart_->syncs, std::vector<bool>{false});
    // With showsPage left false nothing covers the home, so there is no later appearance to wait
    // for: the host is called at once and the mark is cleared.
    EXPECT_EQ(host_->homeCalls, 1);
    EXPECT_FALSE(home_->isForbiddenAccess);
    // Coming back to the showcase later does not send her home a second time.
    home_->viewWillAppear(false);
    EXPECT_EQ(host_->homeCalls, 1);
    EXPECT_EQ(shownCards(), 0u);
}

TEST_F(ShowcaseHomeScreenTest, AFailingShowcaseShowsTheErrorViewAndItsRetryLoadsAgain) {
    // Stopped before the home opens, so its first request already fails.
    server_->stop();
    open();
    ASSERT_TRUE(waitFor([&] { return home_->showcaseView()->isShowingError(); }));
    picture("home-error");
    std::string error;
    ASSERT_TRUE(server_->start(error)) << error;
    // The address is read again from the restarted server, as it need not come back on the same
    // port; without this the retry could go to the old one.
    VirazEdad::VizSessionManager::shared().setShowcaseBaseURL(server_->baseURL() + "/showcase/graphql");
    home_->showcaseView()->genericErrorView->tryAgainButton->sendActions(sdk::ControlEvent::touchUpInside);
    ASSERT_TRUE(waitFor([&] { return shownCards() == 8; }));
    EXPECT_FALSE(home_->showcaseView()->isShowingError());
}

}  // namespace
}  // namespace VizShowcase::showcase_home_screen_test
