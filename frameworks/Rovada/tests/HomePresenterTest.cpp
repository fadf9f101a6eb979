// HomePresenterTest.cpp — what the classic home's presenter hands its screen (texts per market,
// no-connection against every other failure, content after the indicator stops, the first cycle),
// how it hops to the main thread, and the screen's own rules: the cycle row of the interactor by
// brand and market, the badge colour of the stored brand, the banner height and the index an
// item tap asks for.
#include <Rovada/HomeScreen.h>

#include <gtest/gtest.h>

#include <thread>

#include <sdk/ui/Describe.h>
#include <sdk/ui/Screen.h>
#include <sdk/ui/Window.h>

#include "SetupTestSupport.h"

namespace home_presenter_test {

using namespace Rovada;
using RovadaCore::Language;

namespace {

// Turns each display call into text and keeps the latest view models. Titles and messages are
// joined with a bar, so a test can match a complete title by its prefix without spelling out the
// message.
class RecordingView final : public HomeViewing {
public:
    void displayModuleGreetings(const std::string& title, const std::string& message) override {
        calls.push_back("greetings:" + title + "|" + message);
    }
    void displayStoriesButton() override { calls.push_back("stories"); }
    void displaySearchButton() override { calls.push_back("search"); }
    void displayBanners(const std::vector<HomeBannerViewModel>& list) override {
        banners = list;
        calls.push_back("banners");
    }
    void displayContent(const std::vector<HomeContentSectionViewModel>& list) override {
        sections = list;
        calls.push_back("content");
    }
    void displayCycle(const std::optional<Duridi::MagazineCycleComponentViewModel>& value) override {
        cycle = value;
        // Separate words for a value and for none, so that clearing the row can be told apart from
        // never having been called.
        calls.push_back(value ? "cycle" : "no cycle");
    }
    void displayError(const std::string& title, const std::string& message) override {
        calls.push_back("error:" + title + "|" + message);
    }
    void displayLoading() override { calls.push_back("loading"); }
    void hideLoading() override { calls.push_back("hide loading"); }
    std::vector<std::string> calls;
    std::vector<HomeBannerViewModel> banners;
    std::vector<HomeContentSectionViewModel> sections;
    std::optional<Duridi::MagazineCycleComponentViewModel> cycle;
};

// Collects the gates the presenter passes on. It has no view controller to offer, so nothing is
// opened.
class RecordingCoordinator final : public HomeCoordinating {
public:
    std::shared_ptr<sdk::ViewController> viewController() const override { return nullptr; }
    void setViewController(const std::shared_ptr<sdk::ViewController>&) override {}
    void navigate(const HomeGate& gate) override { gates.push_back(gate); }
    std::vector<HomeGate> gates;
};

class ContentHomePresenterTest : public RovadaTest::ResetTest {
protected:
    void SetUp() override {
        RovadaTest::ResetTest::SetUp();
        presenter->view = view;
    }
    std::shared_ptr<RecordingView> view = std::make_shared<RecordingView>();
    std::shared_ptr<RecordingCoordinator> coordinator = std::make_shared<RecordingCoordinator>();
    std::shared_ptr<HomePresenter> presenter = std::make_shared<HomePresenter>(coordinator);
};

TEST_F(ContentHomePresenterTest, FailuresAndTheGreetingUseTheTextsOfTheMarket) {
    struct Case {
        Language language;
        const char* offline;
        const char* failure;
        const char* welcome;
        const char* title;
    };
    // The Spanish-speaking markets share one set of texts, yet each has its own row, so that a
    // single market falling back to another set fails under its own name.
    const Case cases[] = {
        {Language::brazil, "Sem internet :(", "Ops, tivemos um problema!", "Boas vindas!", "Minha Divulgação"},
        {Language::malaysia, "No internet :(", "Oops, we had a problem!", "Welcome!", "My Posts"},
        {Language::argentina, "Sin internet :(", "Ups, tuvimos un problema!", "Bienvenido!", "Mis Posteos"},
        {Language::chile, "Sin internet :(", "Ups, tuvimos un problema!", "Bienvenido!", "Mis Posteos"},
        {Language::ecuador, "Sin internet :(", "Ups, tuvimos un problema!", "Bienvenido!", "Mis Posteos"},
        {Language::colombia, "Sin internet :(", "Ups, tuvimos un problema!", "Bienvenido!", "Mis Posteos"},
        {Language::mexico, "Sin internet :(", "Ups, tuvimos un problema!", "Bienvenido!", "Mis Posteos"},
        {Language::peru, "Sin internet :(", "Ups, tuvimos un problema!", "Bienvenido!", "Mis Posteos"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(RovadaCore::language::rawValue(c.language)));
        // Changed between calls on the same presenter, which therefore has to look the texts up at
        // the moment it presents and must not keep them from its construction.
        RovadaServices::language = c.language;
        view->calls.clear();
        presenter->present(RovadaCore::HttpAdapterError::noInternet().asError(), true);
        // A status error is a failure like any other: its code and message are not shown.
        presenter->present(RovadaCore::HttpAdapterError::statusError(503, "down").asError(), false);
        presenter->presentModuleGreetings();
        // The queue is not drained first. Called on the main thread, the presenter must reach its
        // view before it returns, unlike the calls from a worker thread further down.
        ASSERT_EQ(view->calls.size(), 3u);
        // rfind with position 0 can match at the very start alone, so this is a "starts with"
        // check. The closing bar makes sure the title ends there: "error:Sem internet :(|" does
        // not match a longer title.
        EXPECT_EQ(view->calls[0].rfind(std::string("error:") + c.offline + "|", 0), 0u) << view->calls[0];
        EXPECT_EQ(view->calls[1].rfind(std::string("error:") + c.failure + "|", 0), 0u) << view->calls[1];
        EXPECT_EQ(view->calls[1].find("503"), std::string::npos);
        EXPECT_EQ(view->calls[2].rfind(std::string("greetings:") + c.welcome + "|", 0), 0u) << view->calls[2];
        EXPECT_EQ(HomeTexts::screenTitle(), c.title);
    }
    // Set again because the loop above ends on Peru.
    RovadaServices::language = Language::malaysia;
    EXPECT_EQ(HomeTexts::welcomeButton(), "OK");
    EXPECT_EQ(HomeTexts::failure().message,
              "We have an instability in our systems.\nPlease come back later or contact our customer service");
}

TEST_F(ContentHomePresenterTest, ContentStopsTheIndicatorAndKeepsTheOrderOfBannersAndSections) {
    presenter->startLoading();
    // The two banners differ in their identifier, but the expected view models hold just the label
    // and the picture. The screen never learns a banner's kind and can report a tap by its row
    // alone.
    presenter->present(std::vector<HomeBanner>{
        {HomeBannerIdentifier{}, "Um", *sdk::URL::fromString("https://cdn/1.png")},
        {HomeBannerIdentifier{HomeBannerIdentifier::Kind::chatbot, {}}, "Dois", *sdk::URL::fromString("https://cdn/2.png")}});
    // The two sections cover both sides of each fallback. The first has no header title and shows
    // its name, "Primeira", with its own link title "Mais". The second has the header "Topo" and
    // no link title, and as a magazine section it gets the standard "Ver todas as revistas".
    HomeContentSection first{"a", "Primeira", "", "Mais", false, {}};
    HomeContentSection second{"b", "Segunda", "Topo", "", true, {}};
    presenter->present(std::vector<HomeContentSection>{first, second});
    presenter->presentSearchButton();
    presenter->presentStoriesButton();
    // Banners leave the indicator running. It is hidden once, directly before the content is
    // displayed.
    EXPECT_EQ(view->calls,
              (std::vector<std::string>{"loading", "banners", "hide loading", "content", "search", "stories"}));
    EXPECT_EQ(view->banners, (std::vector<HomeBannerViewModel>{{"Um", *sdk::URL::fromString("https://cdn/1.png")},
                                                                {"Dois", *sdk::URL::fromString("https://cdn/2.png")}}));
    ASSERT_EQ(view->sections.size(), 2u);
    EXPECT_EQ(view->sections[0].title, "Primeira");
    EXPECT_EQ(view->sections[0].seeAllButtonTitle, "Mais");
    EXPECT_EQ(view->sections[1].title, "Topo");
    EXPECT_EQ(view->sections[1].seeAllButtonTitle, "Ver todas as revistas");
    EXPECT_TRUE(view->sections[1].isMagazineSection);
}

TEST_F(ContentHomePresenterTest, TheCycleIsTheFirstOneAndAnEmptyListClearsIt) {
    Duridi::MagazineCycleContent cycle;
    cycle.startDate = sdk::Date::fromTimeIntervalSince1970(100);
    cycle.endDate = sdk::Date::fromTimeIntervalSince1970(200);
    cycle.cycle = 202412;
    cycle.color = Duridi::ZizoColorName::purple;
    cycle.brand = RovadaCore::Brand::vivozi;
    cycle.dateFormat = Duridi::MagazineCycleContent::DateFormat::american;
    // A copy that differs in the cycle number, so that choosing the wrong entry would show.
    auto other = cycle;
    other.cycle = 1;
    presenter->present(std::vector<Duridi::MagazineCycleContent>{cycle, other});
    ASSERT_TRUE(view->cycle);
    EXPECT_EQ(*view->cycle, Duridi::MagazineCycleComponentViewModel(cycle));
    EXPECT_EQ(view->cycle->cycle, 202412);
    EXPECT_EQ(view->cycle->dateformat, Duridi::DateFormat::american);
    // An empty list must still reach the view as "no value". If it were ignored, the cycle
    // displayed a moment ago would stay on the screen.
    presenter->present(std::vector<Duridi::MagazineCycleContent>{});
    EXPECT_FALSE(view->cycle);
}

TEST_F(ContentHomePresenterTest, AnswersFromOtherThreadsReachTheScreenOnTheMainThreadAndNothingOnceItHasGone) {
    std::thread worker([&] {
        presenter->startLoading();
        presenter->present(std::vector<HomeContentSection>{});
        presenter->navigate(HomeGate::of(HomeGate::Kind::search));
    });
    // Joined before the checks, so that the worker has certainly made its three calls. The lists
    // being empty then means the calls were queued for the main thread and did not touch the view
    // from the worker.
    worker.join();
    EXPECT_TRUE(view->calls.empty());
    EXPECT_TRUE(coordinator->gates.empty());
    sdk::test::drainMainQueue();
    // Draining the queue delivers the calls in the order they were made, and the gate reaches the
    // coordinator by the same route.
    EXPECT_EQ(view->calls, (std::vector<std::string>{"loading", "hide loading", "content"}));
    ASSERT_EQ(coordinator->gates.size(), 1u);
    EXPECT_EQ(coordinator->gates[0], HomeGate::of(HomeGate::Kind::search));

    // Dropping the fixture's pointer plays the screen being closed. The calls that follow have to
    // cope with a missing view.
    view.reset();
    presenter->startLoading();
    presenter->present(RovadaCore::HttpAdapterError::noInternet().asError(), true);
    presenter->presentModuleGreetings();
    sdk::test::drainMainQueue();  // nothing to reach, nothing breaks
}

// --- The cycle row of the interactor ---------------------------------------------------------

class CyclePresenter final : public HomePresenting {
public:
    void startLoading() override {}
    void present(const sdk::Error&, bool) override {}
    void present(const std::vector<HomeBanner>&) override {}
    void present(const std::vector<HomeContentSection>&) override {}
    // Keeps every list it is handed, not just the latest, so a test can tell an interactor that
    // stayed silent from one that sent an empty list.
    void present(const std::vector<Duridi::MagazineCycleContent>& list) override { cycles.push_back(list); }
    void presentSearchButton() override {}
    void presentStoriesButton() override {}
    void presentModuleGreetings() override {}
    std::vector<std::vector<Duridi::MagazineCycleContent>> cycles;
};

class NoSettings final : public SettingsInteractorProtocol {
public:
    // Answers at once with no value. The interactor needs a settings source, but the tests using
    // this one do not depend on its result.
    void fetchSettings(std::int64_t, bool, Completion completion) override {
        completion(std::optional<std::vector<BrandSettings>>());
    }
    std::optional<std::vector<BrandTheme>> getThemes() const override { return std::nullopt; }
};

TEST(ContentHomeCycleRow, TheColourFollowsTheBrandAndTheDateOrderTheMarket) {
    // There is no fixture here, so the test resets the global services itself, first to start from
    // a known state and at the end so that its brand, language and dates do not reach other tests.
    RovadaTest::resetState();
    RovadaServices::cycle = 202413;
    RovadaServices::cycleStartDate = sdk::Date::fromTimeIntervalSince1970(1766000000);
    RovadaServices::cycleEndDate = sdk::Date::fromTimeIntervalSince1970(1768000000);
    struct Case {
        const char* brand;
        Language language;
        Duridi::ZizoColorName color;
        RovadaCore::Brand key;
        Duridi::MagazineCycleContent::DateFormat format;
    };
    using Format = Duridi::MagazineCycleContent::DateFormat;
    // vivozi and home are purple, zodod is orange, and a name that is not recognised is treated as
    // zodod in both colour and key. Among these markets Malaysia alone uses the American date
    // order. The brand and the market are mixed across the rows because neither may influence the
    // other's result.
    const Case cases[] = {
        {"vivozi", Language::brazil, Duridi::ZizoColorName::purple, RovadaCore::Brand::vivozi, Format::notAmerican},
        {"home", Language::mexico, Duridi::ZizoColorName::purple, RovadaCore::Brand::home, Format::notAmerican},
        {"zodod", Language::malaysia, Duridi::ZizoColorName::orange, RovadaCore::Brand::zodod, Format::american},
        {"outra", Language::peru, Duridi::ZizoColorName::orange, RovadaCore::Brand::zodod, Format::notAmerican},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.brand);
        // Set before the interactor is built, so the case holds whether the values are read at
        // construction or in setCycleContent().
        RovadaServices::brand = c.brand;
        RovadaServices::language = c.language;
        auto presenter = std::make_shared<CyclePresenter>();
        auto interactor = std::make_shared<HomeInteractor>(presenter, std::make_shared<HomeService>(),
                                                           std::make_shared<RovadaHomeConfigurationRepository>(),
                                                           std::make_shared<DependencyContainer>(), 1,
                                                           std::make_shared<NoSettings>());
        interactor->setCycleContent();
        ASSERT_EQ(presenter->cycles.size(), 1u);
        ASSERT_EQ(presenter->cycles[0].size(), 1u);
        const auto& row = presenter->cycles[0][0];
        EXPECT_EQ(row.color, c.color);
        EXPECT_EQ(row.brand, c.key);
        EXPECT_EQ(row.dateFormat, c.format);
        EXPECT_EQ(row.cycle, 202413);
        // The start and the end have different values, so swapping them would be noticed.
        EXPECT_EQ(row.startDate.timeIntervalSince1970, 1766000000);
        EXPECT_EQ(row.endDate.timeIntervalSince1970, 1768000000);
        EXPECT_FALSE(row.preposition);
        EXPECT_FALSE(row.finishText);
    }
    // Without a start or an end date there is no row.
    for (int missing = 0; missing < 2; ++missing) {
        // The first pass removes the start and the second the end, with the other date present
        // each time. This shows that either one missing is enough to drop the row.
        RovadaServices::cycleStartDate = missing == 0 ? std::nullopt : std::optional(sdk::Date::fromTimeIntervalSince1970(1));
        RovadaServices::cycleEndDate = missing == 1 ? std::nullopt : std::optional(sdk::Date::fromTimeIntervalSince1970(2));
        auto presenter = std::make_shared<CyclePresenter>();
        auto interactor = std::make_shared<HomeInteractor>(presenter, std::make_shared<HomeService>(),
                                                           std::make_shared<RovadaHomeConfigurationRepository>(),
                                                           std::make_shared<DependencyContainer>(), 1,
                                                           std::make_shared<NoSettings>());
        interactor->setCycleContent();
        // The presenter is not called at all. That differs from an empty list, which would make it
        // clear the row on the screen.
        EXPECT_TRUE(presenter->cycles.empty());
    }
    RovadaTest::resetState();
}

// --- The screen's rules, over an interactor that records ------------------------------------

class RecordingInteractor final : public HomeInteracting {
public:
    void fetchContent() override { calls.push_back("fetch"); }
    // An event is recorded by its action alone, so "track:view" says nothing about its other
    // fields.
    void trackEvent(const HomeAnalytics& event) override { calls.push_back("track:" + event.asAnalyticEvent().action); }
    void setCycleContent() override { calls.push_back("cycle"); }
    void selectBanner(std::size_t row) override { calls.push_back("banner:" + std::to_string(row)); }
    void showContentSection(std::size_t index) override { calls.push_back("section:" + std::to_string(index)); }
    void showContentItem(std::size_t section, std::size_t row) override {
        calls.push_back("item:" + std::to_string(section) + "," + std::to_string(row));
    }
    void showStories() override { calls.push_back("stories"); }
    // Stays null in both screen tests, because they call the display methods directly instead of
    // going through a presenter.
    std::shared_ptr<HomePresenting> homePresenter() const override { return presenter; }
    std::vector<std::string> calls;
    std::shared_ptr<HomePresenting> presenter;
};

TEST(ContentHomeScreenRules, TheScreenAsksForWhatTheUserTappedAndColoursBadgesByTheStoredBrand) {
    RovadaTest::resetState();
    auto interactor = std::make_shared<RecordingInteractor>();
    auto home = std::make_shared<HomeViewController>(interactor);
    // What the presenter may say before the view has loaded is kept.
    home->displayLoading();
    home->displayError("Título", "Mensagem");
    // Creating the screen and telling it to show something must not start a load; the fetch waits
    // for the view.
    EXPECT_TRUE(interactor->calls.empty());
    home->loadViewIfNeeded();
    // Loading the view starts the work in this order: the content, then the view event, then the
    // cycle.
    EXPECT_EQ(interactor->calls, (std::vector<std::string>{"fetch", "track:view", "cycle"}));
    EXPECT_FALSE(home->errorView()->isHidden());
    EXPECT_EQ(home->errorView()->titleLabel->text(), "Título");
    EXPECT_TRUE(home->activityIndicatorView()->isAnimating());
    interactor->calls.clear();
    // Trying again hides the error and asks for the content anew. That is the "fetch" at the head
    // of the list checked after the taps.
    home->onTryAgainClicked();
    EXPECT_TRUE(home->errorView()->isHidden());

    // Five sections of three items, so that the indexes used below, 4 and 2, differ and a mix-up
    // of section and item would be seen.
    std::vector<HomeContentSectionViewModel> sections(5);
    for (std::size_t i = 0; i < sections.size(); ++i) {
        sections[i].title = "Seção " + std::to_string(i);
        sections[i].content = std::vector<ContentItemViewModel>(3);
    }
    home->displayBanners({{"Um", *sdk::URL::fromString("https://cdn/1.png")}});
    home->displayContent(sections);
    // The tall frame and the raised cell limit bring the fifth section's row into being. A table
    // has cells for visible rows only, so cellForRow would otherwise find nothing there.
    home->view()->setFrame(sdk::Rect{sdk::Point{}, sdk::Size{375, 5000}});
    home->tableView()->visibleCellLimit = 10;
    home->view()->layoutIfNeeded();
    // The banners fill table section 0 and, with no cycle set, the content is table section 1. Row
    // 4 there is content section 4, and that row is the number the interactor must be given.
    auto row = std::dynamic_pointer_cast<Duridi::MagazineSectionCell>(home->tableView()->cellForRow({1, 4}));
    ASSERT_TRUE(row);
    ASSERT_TRUE(sdk::finder::selectItem(row->magazineSectionView->magazineCollectionView, {0, 2}));
    ASSERT_TRUE(sdk::finder::tap(row->magazineSectionView->seeAllLabel));
    ASSERT_TRUE(sdk::finder::selectRow(home->tableView(), {0, 0}));
    home->storiesButtonTapped();
    // The item tap gives "item:4,2" from row 4 and item 2, the see-all label gives "section:4",
    // and the row in table section 0 gives "banner:0".
    EXPECT_EQ(interactor->calls, (std::vector<std::string>{"fetch", "item:4,2", "section:4", "banner:0", "stories"}));

    struct Case {
        const char* stored;
        sdk::Color badge;
    };
    // The match depends on case: VIVOZI and HOME give purple, while vivozi in lower case gets the
    // same orange as zodod.
    const Case cases[] = {{"zodod", sdk::Color::hex("#EB6619")},
                          {"VIVOZI", sdk::Color::hex("#6221BD")},
                          {"HOME", sdk::Color::hex("#6221BD")},
                          {"vivozi", sdk::Color::hex("#EB6619")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        RovadaServices::brand = c.stored;
        EXPECT_EQ(HomeViewController::badgeColor(), c.badge);
        // The badge colour is filled in when the section model is made and follows the brand
        // stored at that moment, so changing the brand changes the next model.
        EXPECT_EQ(HomeViewController::sectionModel(sections[0]).badgeColor, c.badge);
    }

    // The screen profile is global, so it is remembered here and put back once the heights have
    // been checked.
    auto previous = sdk::Screen::main().profile();
    sdk::Screen::main().setProfile(sdk::Screen::compactPhone());
    // The height follows the banner picture's proportions less 8: 375 * 383 / 1080 is about
    // 132.99, which leaves 124.99. The second check pins that number, so a change to the formula
    // cannot pass unnoticed.
    EXPECT_NEAR(home->heightForRowAt(*home->tableView(), {0, 0}), 375.0 * 383.0 / 1080.0 - 8, 1e-9);
    EXPECT_NEAR(home->heightForRowAt(*home->tableView(), {0, 0}), 124.99, 0.01);
    // Rows outside the banner section size themselves from their content.
    EXPECT_EQ(home->heightForRowAt(*home->tableView(), {1, 0}), sdk::TableView::automaticDimension);
    sdk::Screen::main().setProfile(previous);
    RovadaTest::resetState();
}

TEST(ContentHomeScreenRules, ACycleWithoutAnEndDateRepeatsTheFirstSectionInItsRow) {
    RovadaTest::resetState();
    auto interactor = std::make_shared<RecordingInteractor>();
    auto home = std::make_shared<HomeViewController>(interactor);
    home->loadViewIfNeeded();
    std::vector<HomeContentSectionViewModel> sections(2);
    sections[0].title = "Primeira";
    sections[1].title = "Segunda";
    home->displayContent(sections);
    Duridi::MagazineCycleComponentViewModel cycle;
    // The start date is set and the end date is left out. The cycle still gets its own table
    // section, but its row is filled with the first content section.
    cycle.startDate = sdk::Date::fromTimeIntervalSince1970(1);
    home->displayCycle(cycle);
    home->tableView()->reloadData();
    home->view()->setFrame(sdk::Rect{sdk::Point{}, sdk::Size{375, 2000}});
    home->view()->layoutIfNeeded();
    auto table = home->tableView();
    // Section 0 is for the banners and counts even though none were displayed. The cycle takes
    // section 1 and moves the content to section 2.
    ASSERT_EQ(table->numberOfSections(), 3);
    ASSERT_EQ(table->numberOfRows(1), 1);
    ASSERT_EQ(table->numberOfRows(2), 2);
    auto copy = std::dynamic_pointer_cast<Duridi::MagazineSectionCell>(table->cellForRow({1, 0}));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->section()->headerTitle, "Primeira");
    // The first section also keeps its usual place, so "Primeira" appears twice in the table.
    auto first = std::dynamic_pointer_cast<Duridi::MagazineSectionCell>(table->cellForRow({2, 0}));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->section()->headerTitle, "Primeira");

    // Without a cycle its table section disappears and the content moves back from 2 to 1. Code
    // that turns a table section into a content row has to take this shift into account.
    home->displayCycle(std::nullopt);
    table->reloadData();
    EXPECT_EQ(table->numberOfSections(), 2);
    EXPECT_EQ(table->numberOfRows(1), 2);
    RovadaTest::resetState();
}

}  // namespace

namespace {

TEST(ContentHomeCells, ABannerCellLetsGoOfItsPictureWhenReusedAndTheHomeTileKeepsItsLabelBelowThePicture) {
    auto cell = makeView<HomeBannerTableViewCell>();
    EXPECT_EQ(cell->bannerImageView->superview(), cell->contentView());
    EXPECT_EQ(cell->bannerImageView->contentMode, sdk::ContentMode::scaleAspectFill);
    EXPECT_EQ(cell->selectionStyle, sdk::TableViewCell::SelectionStyle::none);
    // The cell is given an address and a picture as if it had shown a banner. Both must be gone
    // after reuse, or the recycled row would display the previous banner until its own picture
    // arrives.
    cell->bannerImageView->imageURL = "https://cdn/old.png";
    cell->bannerImageView->setImage(sdk::Image::named("old"));
    cell->prepareForReuse();
    EXPECT_TRUE(cell->bannerImageView->imageURL.empty());
    EXPECT_FALSE(cell->bannerImageView->image());

    auto tile = HomeSectionContentCollectionViewCell::make();
    std::size_t heights = 0, squares = 0;
    // A constraint may be held by the content view or by one of its subviews, so the lists of all
    // three views are joined before counting.
    std::vector<std::shared_ptr<sdk::Constraint>> all;
    for (const auto& view : std::vector<std::shared_ptr<sdk::View>>{tile->contentView(), tile->imageView, tile->nameLabel})
        all.insert(all.end(), view->constraints().begin(), view->constraints().end());
    for (const auto& constraint : all) {
        if (constraint->firstAttribute() == sdk::LayoutAttribute::height && constraint->constant == VizDS::VizSizes::semiX)
            ++heights;
        // A width tied to a height is what would hold a view square; the count must stay at zero.
        if (constraint->firstAttribute() == sdk::LayoutAttribute::width &&
            constraint->secondAttribute() == sdk::LayoutAttribute::height)
            ++squares;
    }
    EXPECT_EQ(heights, 1u);
    EXPECT_EQ(squares, 0u);  // the picture is not kept square
}

TEST(ContentHomeTransactionalEvent, EventsAreTheirRawValues) {
    EXPECT_EQ(HomeTransactionalEvent::fromRawValue("MD_START_APP"),
              HomeTransactionalEvent(HomeTransactionalEvent::Case::openModule));
    EXPECT_EQ(HomeTransactionalEvent::fromRawValue("MD_LIVESHOPPING_TAP_BANNER"),
              HomeTransactionalEvent(HomeTransactionalEvent::Case::tapLiveShoppingBanner));
    // Raw values are matched with their exact case, and an unknown one gives no event.
    EXPECT_FALSE(HomeTransactionalEvent::fromRawValue("md_start_app"));
    auto body = HomeTransactionalEvent(HomeTransactionalEvent::Case::tapLiveShoppingBanner)
                    .asTransactionalDataEvent()
                    ->asDictionary();
    ASSERT_TRUE(body);
    // The whole dictionary is compared, so an additional key beside the action would fail as well.
    EXPECT_EQ(nlohmann::json(*body), (nlohmann::json{{"action", "MD_LIVESHOPPING_TAP_BANNER"}}));
    EXPECT_EQ(HomeTransactionalEvent::openModule().action, "MD_START_APP");
}

}  // namespace

namespace {

// Keeps the gates the interactor asks for and ignores the rest, since these tests check where an
// action leads and not what is displayed.
class GatePresenter final : public HomePresenting {
public:
    void startLoading() override {}
    void present(const sdk::Error&, bool) override {}
    void present(const std::vector<HomeBanner>&) override {}
    void present(const std::vector<HomeContentSection>&) override {}
    void presentSearchButton() override {}
    void presentStoriesButton() override {}
    void presentModuleGreetings() override {}
    void navigate(const HomeGate& gate) override { gates.push_back(gate); }
    std::vector<HomeGate> gates;
};

// An interactor whose last answer and banners a test sets.
class ShownInteractor final : public HomeInteractor {
public:
    using HomeInteractor::HomeInteractor;
    // Writes the inherited response and banners directly, as if a load had just finished, so that
    // the actions can be tested without a request.
    void show(HomeContentResponse response, std::vector<HomeBanner> banners) {
        response_ = std::move(response);
        banners_ = std::move(banners);
    }
};

TEST(ContentHomeActions, SeeAllPrefersTheHeaderTitleAndItemTapsTheNameAndAnEmptyChatbotAddressStillLeads) {
    RovadaTest::resetState();
    auto host = std::make_shared<RovadaTest::RecordingHostTracker>();
    RovadaServices::analyticsTracker = host;
    auto presenter = std::make_shared<GatePresenter>();
    auto interactor = std::make_shared<ShownInteractor>(presenter, std::make_shared<HomeService>(),
                                                        std::make_shared<RovadaHomeConfigurationRepository>(),
                                                        std::make_shared<DependencyContainer>(), 1,
                                                        std::make_shared<NoSettings>());
    ContentItem image;
    image.id = "i";
    image.type = ContentItemType::image;
    HomeContentResponse response;
    // In order: a section with just a name, one with just a header title, one with both, and a
    // magazine section. Each holds the same image, so that item 0 can be tapped.
    response.content = {{"a", "Nome", "", "", false, {image}},
                        {"b", "", "Topo", "", false, {image}},
                        {"c", "Nome", "Topo", "", false, {image}},
                        {"d", "Revistas", "", "", true, {image}}};
    interactor->show(response, {{HomeBannerIdentifier{HomeBannerIdentifier::Kind::chatbot, {}}, "Chatbot",
                                 *sdk::URL::fromString("https://cdn/c.png")}});
    struct Case {
        std::size_t section;
        const char* seeAll;
        const char* itemTitle;
    };
    // See-all takes the header title and falls back to the name; an item tap takes the name and
    // falls back to the header. Sections 0 and 1 show the fallbacks, and section 2, with "Nome"
    // and "Topo", is the one that tells the two orders apart.
    const Case cases[] = {{0, "Nome", "Nome"}, {1, "Topo", "Topo"}, {2, "Topo", "Nome"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section);
        // Both lists are emptied for each case, so index 0 is always the see-all action and index
        // 1 the item tap.
        presenter->gates.clear();
        host->events.clear();
        interactor->showContentSection(c.section);
        interactor->showContentItem(c.section, 0);
        ASSERT_EQ(presenter->gates.size(), 2u);
        EXPECT_EQ(presenter->gates[0].kind, HomeGate::Kind::contentSection);
        EXPECT_EQ(presenter->gates[0].section->title, c.seeAll);
        EXPECT_EQ(presenter->gates[1].sectionTitle, c.itemTitle);
        ASSERT_EQ(host->events.size(), 2u);
        // The see-all event is labelled with the title that was opened, the item event with the
        // item's id.
        EXPECT_EQ(host->events[0].label(), c.seeAll);
        EXPECT_EQ(host->events[1].label(), "i");
    }
    // A magazine section's see-all opens the magazine home and is still counted.
    presenter->gates.clear();
    host->events.clear();
    interactor->showContentSection(3);
    ASSERT_EQ(presenter->gates.size(), 1u);
    EXPECT_EQ(presenter->gates[0].kind, HomeGate::Kind::magazineSection);
    EXPECT_EQ(host->events.size(), 1u);
    // The chatbot banner without an address from the last load.
    presenter->gates.clear();
    interactor->selectBanner(0);
    ASSERT_EQ(presenter->gates.size(), 1u);
    EXPECT_EQ(presenter->gates[0].kind, HomeGate::Kind::chatbot);
    // The response set above holds no chatbot address, so the gate carries an empty one and is
    // sent all the same. The coordinator opens the chatbot screen for such a gate.
    EXPECT_EQ(presenter->gates[0].chatbotURL, "");
    RovadaTest::resetState();
}

}  // namespace

}  // namespace home_presenter_test
