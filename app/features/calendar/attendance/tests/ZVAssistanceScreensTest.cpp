// ZVAssistanceScreensTest.cpp — the attendance entry's list, empty view and QR header, and the
// workshop detail's attendants, refetch and rows.
#include <gtest/gtest.h>

#include <utility>

#include <algorithm>

#include <sdk/ui/Describe.h>

#include <sdk/foundation/UserDefaults.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/ImageData.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Window.h>

#include "features/calendar/attendance/ZVAssistanceViewController.h"
#include "features/calendar/attendance/ZVWorkshopDetailViewController.h"
#include "platform/shell/ZVLocalization.h"
#include "platform/uikit/Localization.h"

namespace zv_assistance_screens_test {

using namespace Zadovov;

namespace {

class FakeEvents final : public GraphQLEventsClientProtocol {
public:
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    void fetchEvents(const std::string& userId, std::function<void(Result<std::vector<ZVEvent>>)> completion) override {
        eventsAsked.push_back(userId);
        if (holdEvents) {
            heldEvents = std::move(completion);
            return;
        }
        completion(events);
    }
    void fetchEvent(const std::string& id, std::function<void(Result<ZVEvent>)> completion) override {
        eventAsked.push_back(id);
        completion(event);
    }
    void loadAttendant(const std::string&, const std::string&, const std::string&,
                       std::function<void(Result<ZVLoadAttendants>)> completion) override {
        completion(Result<ZVLoadAttendants>::error("unused"));
    }
    Result<std::vector<ZVEvent>> events = Result<std::vector<ZVEvent>>::success({});
    // When set, the list's answer waits until the test gives it.
    bool holdEvents = false;
    std::function<void(Result<std::vector<ZVEvent>>)> heldEvents;
    Result<ZVEvent> event = Result<ZVEvent>::error("down");
    std::vector<std::string> eventsAsked, eventAsked;
};

ZVEvent workshop(std::string id, std::string title, std::optional<std::vector<ZVAttendants>> attendants) {
    ZVEvent e;
    e.id = std::move(id);
    e.title = std::move(title);
    e.date = "Viernes 01/15 4:30pm";
    e.attendants = std::move(attendants);
    return e;
}

class AssistanceScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedClient_ = attendanceEventsClient();
        savedCode_ = ZVUnderstoodViewController::storedUserCode();
        attendanceEventsClient() = [this] { return fake; };
        ZVUnderstoodViewController::storedUserCode() = [this] { return code; };
        sdk::UserDefaults::standard().removeObject("understoodQR-1001");
        ZVViewController::registerScene<ZVWorkshopDetailViewController>();
    }
    void TearDown() override {
        attendanceEventsClient() = savedClient_;
        ZVUnderstoodViewController::storedUserCode() = savedCode_;
        sdk::UserDefaults::standard().removeObject("understoodQR-1001");
    }
    std::shared_ptr<ZVAssistanceViewController> openList() {
        auto screen = std::make_shared<ZVAssistanceViewController>();
        navigation = std::make_shared<sdk::NavigationController>(screen);
        window = std::make_shared<sdk::Window>();
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        sdk::test::drainMainQueue();
        return screen;
    }
    std::shared_ptr<FakeEvents> fake = std::make_shared<FakeEvents>();
    std::optional<std::int64_t> code = 1001;
    std::shared_ptr<sdk::NavigationController> navigation;
    std::shared_ptr<sdk::Window> window;

private:
    std::function<std::shared_ptr<GraphQLEventsClientProtocol>()> savedClient_;
    std::function<std::optional<std::int64_t>()> savedCode_;
};

// A workshop without a picture shows no empty square: its texts start at the card's edge; with
// one, the picture stands on the left and the texts beside it.
TEST_F(AssistanceScreensTest, AWorkshopRowWithoutAPictureGivesItsPlaceToTheTexts) {
    ZVEvent pictured = workshop("7", "Zeta", std::nullopt);
    sdk::Image picture;
    picture.pixelWidth = picture.pixelHeight = 2;
    picture.rgba.assign(16, 200);
    pictured.image = picture;
    fake->events = Result<std::vector<ZVEvent>>::success({workshop("3", "Alfa", std::nullopt), pictured});
    auto screen = openList();
    auto table = screen->workshopList.lock();
    ASSERT_TRUE(table);
    ASSERT_EQ(table->numberOfRows(0), 2);
    auto bare = std::dynamic_pointer_cast<ZVWorkshopTableViewCell>(screen->cellForRowAt(*table, {0, 0}));
    ASSERT_TRUE(bare);
    EXPECT_TRUE(bare->workshopImage.lock()->isHidden());
    const auto card = bare->mainView.lock()->bounds();
    for (const auto& label : {bare->workshopTitle.lock(), bare->workshopDate.lock(), bare->workshopDescription.lock()}) {
        EXPECT_LT(label->frame().x(), 20);
        EXPECT_LE(label->frame().maxX(), card.width());
    }
    auto withPicture = std::dynamic_pointer_cast<ZVWorkshopTableViewCell>(screen->cellForRowAt(*table, {0, 1}));
    ASSERT_TRUE(withPicture);
    auto image = withPicture->workshopImage.lock();
    EXPECT_FALSE(image->isHidden());
    EXPECT_EQ(image->image(), picture);
    EXPECT_GE(withPicture->workshopTitle.lock()->frame().x(), image->frame().maxX());
}

TEST_F(AssistanceScreensTest, ListsTheWorkshopsInTheGatewaysOrderWithTheHeaderUntilUnderstood) {
    fake->events = Result<std::vector<ZVEvent>>::success(
        {workshop("7", "Zeta", std::nullopt), workshop("3", "Alfa", std::vector<ZVAttendants>{})});
    auto screen = openList();
    EXPECT_EQ(fake->eventsAsked, std::vector<std::string>{"1001"});
    auto table = screen->workshopList.lock();
    ASSERT_TRUE(table);
    ASSERT_EQ(table->numberOfRows(0), 2);
    auto first = std::dynamic_pointer_cast<ZVWorkshopTableViewCell>(screen->cellForRowAt(*table, {0, 0}));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->workshopTitle.lock()->text(), "Zeta");
    EXPECT_EQ(first->workshopDate.lock()->text(), "Viernes 01/15 4:30pm");
    ASSERT_TRUE(screen->understood());
    EXPECT_EQ(table->tableHeaderView(), screen->understood()->view());
    EXPECT_FALSE(screen->emptyEvent());
    // The card's key is the translated "understood.qr" (the same text in every language) and her code.
    EXPECT_EQ(screen->understood()->viewModel->from, localizedForStoredCountry("understood.qr"));
    EXPECT_EQ(screen->understood()->card()->userString, std::optional<std::string>("understoodQR-1001"));

    // Once understood, the record is kept under her code and a later visit has no header.
    sdk::UserDefaults::standard().set(sdk::PropertyValue(true), "understoodQR-1001");
    auto again = openList();
    EXPECT_FALSE(again->understood());
    EXPECT_EQ(again->workshopList.lock()->tableHeaderView(), nullptr);

    // Another consultant on the same device sees it again.
    code = 2002;
    auto other = openList();
    EXPECT_TRUE(other->understood());
}

// The answer's rows come in when a 0.3-second animation after it has ended, the loader gone at once.
TEST_F(AssistanceScreensTest, TheRowsComeInWhenAShortAnimationAfterTheAnswerEnds) {
    sdk::test::ScopedManualClock clock;
    sdk::UserDefaults::standard().set(sdk::PropertyValue(true), "understoodQR-1001");
    fake->holdEvents = true;
    auto screen = openList();
    auto table = screen->workshopList.lock();
    ASSERT_TRUE(table && fake->heldEvents);
    window->layoutIfNeeded();
    ASSERT_EQ(table->numberOfRows(0), 0);
    // Answered once and let go: the held answer keeps the screen's model, which keeps the fake.
    auto answer = std::exchange(fake->heldEvents, nullptr);
    answer(Result<std::vector<ZVEvent>>::success({workshop("7", "Zeta", std::nullopt), workshop("3", "Alfa", std::nullopt)}));
    sdk::test::drainMainQueue();
    EXPECT_FALSE(screen->loadingView()->superview());
    EXPECT_EQ(table->numberOfRows(0), 0);
    clock.advance(0.2);
    EXPECT_EQ(table->numberOfRows(0), 0);
    clock.advance(0.1);
    EXPECT_EQ(table->numberOfRows(0), 2);
}

// The QR header is 96% of the table's width, centred, 191 high, as the table is laid out: a
// narrower screen gives a narrower card, its button still inside it, and the rows follow it.
TEST_F(AssistanceScreensTest, TheHeaderFollowsTheTablesWidthCentred) {
    fake->events = Result<std::vector<ZVEvent>>::success({workshop("7", "Zeta", std::nullopt)});
    auto screen = openList();
    auto table = screen->workshopList.lock();
    ASSERT_TRUE(table && screen->understood());
    auto header = table->tableHeaderView();
    ASSERT_TRUE(header);
    for (double width : {390.0, 320.0, 428.0}) {
        SCOPED_TRACE(width);
        window->setFrame(sdk::Rect(0, 0, width, 844));
        navigation->view()->setFrame(sdk::Rect(0, 0, width, 844));
        window->layoutIfNeeded();
        const double tableWidth = table->bounds().width();
        ASSERT_NEAR(tableWidth, width, 0.5);
        // Frames fall on the screen's pixels (a third of a point).
        EXPECT_NEAR(header->frame().width(), tableWidth * 0.96, 0.34);
        EXPECT_NEAR(header->frame().midX(), tableWidth / 2, 0.34);
        EXPECT_NEAR(header->frame().height(), 191, 0.34);
        auto button = screen->understood()->card()->understoodButton;
        EXPECT_NEAR(button->frame().maxX(), header->bounds().width() - 16, 0.34);
        EXPECT_GE(button->frame().x(), 0);
        auto row = table->cellForRow(sdk::IndexPath{0, 0});
        ASSERT_TRUE(row);
        EXPECT_GE(row->frame().y(), header->frame().maxY() - 0.01);
    }
}

// Her tap on the header's confirmation keeps the record and fades the header out: a half-second
// cross-dissolve of the screen's view during which the header leaves the table, the rows rising
// to the table's top.
TEST_F(AssistanceScreensTest, TheConfirmationFadesTheHeaderOutInHalfASecond) {
    fake->events = Result<std::vector<ZVEvent>>::success({workshop("7", "Zeta", std::nullopt)});
    auto screen = openList();
    auto table = screen->workshopList.lock();
    ASSERT_TRUE(table && screen->understood());
    window->layoutIfNeeded();
    auto button = screen->understood()->card()->understoodButton;
    ASSERT_TRUE(button);
    sdk::View::clearAnimationLog();
    ASSERT_TRUE(sdk::finder::tap(button));
    EXPECT_TRUE(sdk::UserDefaults::standard().boolean("understoodQR-1001"));
    const auto& log = sdk::View::animationLog();
    const auto fade = std::find_if(log.begin(), log.end(), [](const auto& record) {
        return record.duration == 0.5 && (record.options & sdk::transitionCrossDissolve) == sdk::transitionCrossDissolve;
    });
    EXPECT_NE(fade, log.end());
    sdk::test::runMainQueueUntil([&] { return !table->tableHeaderView(); });
    EXPECT_FALSE(table->tableHeaderView());
    window->layoutIfNeeded();
    auto row = table->cellForRow(sdk::IndexPath{0, 0});
    ASSERT_TRUE(row);
    EXPECT_LT(row->frame().y(), 191);
}

// Inside a tabs container the container's back button gets the common title; alone, the screen's
// own back button is left as it is.
TEST_F(AssistanceScreensTest, InsideATabsContainerItsBackButtonGetsTheCommonTitle) {
    auto alone = openList();
    alone->setupButtons();
    EXPECT_FALSE(alone->navigationItem().backBarButtonItem);

    auto screen = std::make_shared<ZVAssistanceViewController>();
    auto container = std::make_shared<ZVContainerViewController>();
    container->tabsContainer = std::make_shared<ZVTabsContainer>(
        "Asistencia", std::nullopt, std::vector<std::shared_ptr<ZVTabProtocol>>{std::make_shared<ZVTab>("Asistencia", "assistance", nullptr)});
    container->pageFactory = [screen](const ZVTabProtocol&) -> std::shared_ptr<sdk::ViewController> { return screen; };
    navigation = std::make_shared<sdk::NavigationController>(container);
    window = std::make_shared<sdk::Window>();
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    sdk::test::drainMainQueue();
    ASSERT_EQ(container->currentViewController(), screen);
    screen->setupButtons();
    auto back = container->navigationItem().backBarButtonItem;
    ASSERT_TRUE(back);
    EXPECT_EQ(back->title, localized("general.back"));
}

TEST_F(AssistanceScreensTest, AnEmptyListShowsTheEmptyViewWithoutHeader) {
    auto screen = openList();
    ASSERT_TRUE(screen->emptyEvent());
    auto empty = screen->emptyEvent()->emptyView();
    EXPECT_EQ(empty->superview(), screen->view());
    EXPECT_EQ(empty->textLabel.lock()->text(), localizedForStoredCountry("assistance-empty.event"));
    EXPECT_EQ(empty->textLabel.lock()->textColor, sdk::Color::hex("#474747"));
    // Its picture is one the application's bundle holds, drawn at the icon's 40 points.
    auto icon = empty->iconImageView.lock();
    ASSERT_TRUE(icon && icon->image());
    EXPECT_EQ(icon->image()->assetName, "icRecomendaciones");
    EXPECT_EQ(sdk::image::bundledSize("icRecomendaciones"), std::optional<sdk::Size>(sdk::Size{40, 40}));
    EXPECT_FALSE(screen->understood());
    EXPECT_EQ(screen->workshopList.lock()->numberOfRows(0), 0);
}

TEST_F(AssistanceScreensTest, AFailedLoadShowsTheErrorAlertAndNoSignedInConsultantSendsNothing) {
    fake->events = Result<std::vector<ZVEvent>>::error("Sin conexión");
    auto screen = openList();
    auto alert = std::dynamic_pointer_cast<sdk::AlertController>(screen->presentedViewController());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message, "Sin conexión");
    ASSERT_EQ(alert->actions().size(), 1u);
    EXPECT_EQ(alert->actions()[0]->title(), "Ok");

    code.reset();
    fake->eventsAsked.clear();
    openList();
    EXPECT_TRUE(fake->eventsAsked.empty());
}

TEST_F(AssistanceScreensTest, TheDetailRefetchesTheAttendantsIntoTheSharedWorkshop) {
    sdk::test::ScopedManualClock clock;
    fake->events = Result<std::vector<ZVEvent>>::success({workshop("7", "Taller", std::vector<ZVAttendants>{{"Lucía", "2002"}})});
    auto list = openList();
    clock.advance(0.3);
    ASSERT_TRUE(list->workshopList.lock()->userSelectRow({0, 0}));
    clock.advance(1);
    auto detail = std::dynamic_pointer_cast<ZVWorkshopDetailViewController>(navigation->topViewController());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->title(), localizedForStoredCountry("workshop-detail.title") + ": Taller");
    // The screens it opens show the common back title.
    ASSERT_TRUE(detail->navigationItem().backBarButtonItem);
    EXPECT_EQ(detail->navigationItem().backBarButtonItem->title, localized("general.back"));
    EXPECT_EQ(detail->eventAttendants.lock()->text(), "1");
    EXPECT_EQ(detail->attendantsText.lock()->text(), localizedForStoredCountry("assistance-one"));
    EXPECT_EQ(fake->eventAsked, std::vector<std::string>{"7"});  // a failed fetch keeps the list's attendants
    EXPECT_TRUE(detail->spinner->isAnimating());

    // A screen over the detail and back: the workshop is fetched again as the detail appears.
    fake->event = Result<ZVEvent>::success(workshop("7", "otro", std::vector<ZVAttendants>{{"A", "1"}, {"B", "2"}, {"C", "3"}}));
    navigation->pushViewController(std::make_shared<sdk::ViewController>(), false);
    clock.advance(1);
    navigation->popViewController(false);
    sdk::test::drainMainQueue();
    EXPECT_EQ(fake->eventAsked, (std::vector<std::string>{"7", "7"}));
    // The spinner stops at once; the count and the rows follow once a 0.3-second still animation has ended.
    EXPECT_FALSE(detail->spinner->isAnimating());
    EXPECT_EQ(detail->eventAttendants.lock()->text(), "1");
    clock.advance(0.2);
    EXPECT_EQ(detail->eventAttendants.lock()->text(), "1");
    clock.advance(0.1);
    EXPECT_EQ(detail->eventAttendants.lock()->text(), "3");
    // The words beside the count stay as the screen was filled.
    EXPECT_EQ(detail->attendantsText.lock()->text(), localizedForStoredCountry("assistance-one"));
    EXPECT_EQ(list->assistanceViewModel()->events[0]->attendants->size(), 3u);  // the list's object changed
    EXPECT_EQ(list->assistanceViewModel()->events[0]->title, "Taller");           // and only its attendants

    auto table = detail->attendantsView.lock();
    ASSERT_EQ(table->numberOfRows(0), 3);
    const auto tint = sdk::Color::hex("fffcf8");
    for (int row = 0; row < 3; ++row) {
        auto cell = std::dynamic_pointer_cast<ZVWorkshopDetailTableViewCell>(detail->cellForRowAt(*table, {0, row}));
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->code.lock()->text(), std::to_string(row + 1));
        EXPECT_EQ(cell->backgroundColor() == tint, row != 2) << row;
    }
}

// The detail's card stands just below the bar; a workshop without a picture keeps the picture's
// place, empty, with its texts beside it; the count and the attendants stand under the card.
TEST_F(AssistanceScreensTest, TheDetailsCardStandsBelowTheBarAndKeepsThePicturesPlace) {
    fake->events = Result<std::vector<ZVEvent>>::success({workshop("7", "Taller", std::vector<ZVAttendants>{{"Lucía", "2002"}})});
    auto list = openList();
    ASSERT_TRUE(list->workshopList.lock()->userSelectRow({0, 0}));
    sdk::test::runMainQueueUntil([&] { return !navigation->isTransitioning(); });
    auto detail = std::dynamic_pointer_cast<ZVWorkshopDetailViewController>(navigation->topViewController());
    ASSERT_TRUE(detail);
    window->layoutIfNeeded();
    auto card = detail->eventView.lock();
    const auto inWindow = card->convert(card->bounds(), std::static_pointer_cast<sdk::View>(window));
    const double barBottom = navigation->navigationBar()->convert(navigation->navigationBar()->bounds(),
                                                                  std::static_pointer_cast<sdk::View>(window)).maxY();
    EXPECT_NEAR(inWindow.y(), barBottom + 12, 0.5);
    auto image = detail->eventImage.lock();
    EXPECT_FALSE(image->isHidden());
    EXPECT_FALSE(image->image());
    EXPECT_GT(image->frame().width(), 0);
    for (const auto& label : {detail->eventTitle.lock(), detail->eventDate.lock(), detail->eventDescription.lock()})
        EXPECT_GE(label->frame().x(), image->frame().maxX());
    EXPECT_GE(detail->confirmationView.lock()->frame().y(), card->frame().maxY());
    EXPECT_GE(detail->attendantsView.lock()->frame().y(), detail->confirmationView.lock()->frame().maxY());
}

// A list of attendants longer than the screen: the table is as high as all its rows, and a drag of
// the screen's scroll view to its end brings the last attendant into sight above the track button.
TEST_F(AssistanceScreensTest, ALongListOfAttendantsScrollsToItsLastAboveTheButton) {
    std::vector<ZVAttendants> many;
    for (int i = 1; i <= 40; ++i) many.push_back({"Consultora " + std::to_string(i), std::to_string(2400 + i)});
    fake->events = Result<std::vector<ZVEvent>>::success({workshop("7", "Encuentro", std::vector<ZVAttendants>{{"Lucía", "2002"}})});
    fake->event = Result<ZVEvent>::success(workshop("7", "Encuentro", many));
    sdk::test::ScopedManualClock clock;
    auto list = openList();
    clock.advance(0.3);
    ASSERT_TRUE(list->workshopList.lock()->userSelectRow({0, 0}));
    clock.advance(1);
    clock.advance(0.3);
    auto detail = std::dynamic_pointer_cast<ZVWorkshopDetailViewController>(navigation->topViewController());
    ASSERT_TRUE(detail);
    ASSERT_EQ(detail->eventAttendants.lock()->text(), "40");
    window->layoutIfNeeded();
    auto table = detail->attendantsView.lock();
    auto scroll = detail->scrollView.lock();
    auto button = detail->trackAttendanceButton.lock();
    ASSERT_TRUE(table && scroll && button);
    const auto windowView = std::static_pointer_cast<sdk::View>(window);
    EXPECT_DOUBLE_EQ(table->contentSize().height, 40 * 44.0);
    EXPECT_DOUBLE_EQ(detail->tableHeight->constant, table->contentSize().height);
    EXPECT_DOUBLE_EQ(table->frame().height(), table->contentSize().height);
    const auto buttonFrame = button->convert(button->bounds(), windowView);
    const auto scrollFrame = scroll->convert(scroll->bounds(), windowView);
    EXPECT_LE(scrollFrame.maxY(), buttonFrame.minY());
    EXPECT_GT(scroll->contentSize().height, scroll->bounds().height());
    // Before the drag the last attendant lies below what the scroll view shows.
    auto last = std::dynamic_pointer_cast<ZVWorkshopDetailTableViewCell>(table->cellForRow({0, 39}));
    ASSERT_TRUE(last);
    EXPECT_GT(last->convert(last->bounds(), windowView).minY(), scrollFrame.maxY());

    scroll->simulateDrag(sdk::Point(0, scroll->contentSize().height - scroll->bounds().height()));
    window->layoutIfNeeded();
    last = std::dynamic_pointer_cast<ZVWorkshopDetailTableViewCell>(table->cellForRow({0, 39}));
    ASSERT_TRUE(last);
    EXPECT_EQ(last->nameText.lock()->text(), "Consultora 40");
    const auto lastFrame = last->convert(last->bounds(), windowView);
    EXPECT_GE(lastFrame.minY(), scrollFrame.minY());
    EXPECT_LE(lastFrame.maxY(), scrollFrame.maxY());
    EXPECT_LE(lastFrame.maxY(), buttonFrame.minY());
}

TEST_F(AssistanceScreensTest, ADetailWithoutIdentifierSendsNothingAndTheButtonOpensTheScanner) {
    auto model = std::make_shared<ZVWorkshopDetailViewModel>(std::nullopt, std::string("T"), std::make_shared<ZVEvent>());
    model->loadEvent();
    EXPECT_TRUE(fake->eventAsked.empty());
    EXPECT_EQ(model->cellViewModel(0), nullptr);

    std::vector<std::pair<std::string, std::string>> opened;
    auto saved = ZVWorkshopDetailViewController::scannerOpener();
    ZVWorkshopDetailViewController::scannerOpener() = [&](ZVViewController&, const std::string& id, const std::string& name) {
        opened.emplace_back(id, name);
    };
    auto detail = std::make_shared<ZVWorkshopDetailViewController>();
    detail->baseViewModel = std::make_shared<ZVWorkshopDetailViewModel>(std::string("9"), std::nullopt, nullptr);
    detail->loadViewIfNeeded();
    detail->openScanner();
    ZVWorkshopDetailViewController::scannerOpener() = saved;
    EXPECT_EQ(opened, (std::vector<std::pair<std::string, std::string>>{{"9", ""}}));
}

}  // namespace

}  // namespace zv_assistance_screens_test
