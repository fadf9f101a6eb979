// TableControlsTest.cpp — switch rows, the delayed refresh end, paging state, self-sizing
// tables, the verification field's states and the got-it card's per-consultant memory.
#include <gtest/gtest.h>

#include <algorithm>

#include <sdk/foundation/UserDefaults.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Storyboard.h>
#include <sdk/ui/Window.h>

#include "platform/uikit/ColorExtensions.h"
#include "platform/uikit/TableControls.h"
#include "UIKitTestSupport.h"

namespace Zadovov::table_controls_test {
namespace {

// Checks table and form controls by building them directly or from their interface files, driving
// them with taps, typing or plain calls, and reading their state. Some results arrive late, so
// tests advance the manual clock or drain the main queue before looking. The card tests also go
// through the standard user defaults, where the stored user decides the key that remembers a read
// card; they remove that user record when they end, since later tests share the same store.
TEST(ZVSwitchOption, ShowsTheEntryAndRunsItsChange) {
    auto cell = std::make_shared<ZVSwitchOption>();
    cell->switchValueChanged();  // never configured: nothing
    int changes = 0;
    cell->configure("Notificaciones", [] { return true; }, [&] { ++changes; });
    EXPECT_EQ(cell->titleLabel->text(), "Notificaciones");
    EXPECT_TRUE(cell->optionSwitch->isOn());
    EXPECT_EQ(cell->reuseIdentifier(), "ZVSwitchOption");
    EXPECT_TRUE(cell->optionSwitch->toggle());
    EXPECT_EQ(changes, 1);
}

TEST(ZVSwitchOption, TheRowFromItsInterfaceFileHoldsItsTitleAndSwitchInPlace) {
    ZVSwitchOption::registerNib();
    // The interface file has to be registered first, as it is looked up here by name.
    auto cell = sdk::Nib::instantiate<ZVSwitchOption>(std::string(ZVSwitchOption::kNibName));
    ASSERT_NE(cell, nullptr);
    // Flipping the switch of a row never configured does nothing.
    EXPECT_TRUE(cell->optionSwitch->toggle());
    EXPECT_EQ(cell->optionSwitch->superview(), cell->contentView());
    int changes = 0;
    cell->configure("Novedades", [] { return false; }, [&] { ++changes; });
    cell->setFrame(sdk::Rect{0, 0, 375, 50});
    cell->layoutIfNeeded();
    const auto content = cell->contentView()->bounds();
    // The switch is 51 by 31, 16 from the right edge and centred vertically. In a content view of
    // 375 by 50 that is x = 308 and y = 9.5.
    EXPECT_EQ(cell->optionSwitch->frame(), (sdk::Rect{content.width() - 16 - 51, (content.height() - 31) / 2, 51, 31}));
    // The title takes what is left: at a content width of 375 it is 284 wide, from 16 to 300,
    // which stops 8 short of the switch.
    EXPECT_EQ(cell->titleLabel->frame(), (sdk::Rect{16, 0, content.width() - 16 - 51 - 8 - 16, content.height()}));
    EXPECT_FALSE(cell->optionSwitch->isOn());
    EXPECT_EQ(cell->selectionStyle, sdk::TableViewCell::SelectionStyle::none);
    EXPECT_TRUE(sdk::finder::tap(cell->optionSwitch));
    // Only the tap after configuring counts; the earlier flip had no change action to run.
    EXPECT_EQ(changes, 1);
}

TEST(ZVRefreshControl, KeepsSpinningForHalfASecond) {
    sdk::test::ScopedManualClock clock;
    auto control = std::make_shared<ZVRefreshControl>();
    control->beginRefreshing();
    control->endRefreshing();
    clock.advance(0.4);
    EXPECT_TRUE(control->isRefreshing());
    // The times add up: at 0.4 seconds the control still spins, and at 0.6 the half second is
    // over.
    clock.advance(0.2);
    EXPECT_FALSE(control->isRefreshing());
}

TEST(PaginatedTableHandler, ReadyLoadingFinishedAndReset) {
    PaginatedTableHandler pages(15);
    EXPECT_TRUE(pages.canFetchNextPage());
    EXPECT_EQ(pages.currentPage, 1);
    // Asking for a page raises the number at once and blocks further fetches until pageDidLoad, so
    // scrolling during a load cannot request the same page twice.
    pages.nextPage();
    EXPECT_FALSE(pages.canFetchNextPage());
    EXPECT_EQ(pages.currentPage, 2);
    pages.pageDidLoad();
    EXPECT_TRUE(pages.canFetchNextPage());
    // After finish, fetching stays closed until reset, which also goes back to page 1.
    pages.finish();
    EXPECT_FALSE(pages.canFetchNextPage());
    pages.reset();
    EXPECT_TRUE(pages.canFetchNextPage());
    EXPECT_EQ(pages.currentPage, 1);
}

// One object serves as both data source and delegate. Its count and height can be changed between
// checks, but the table has to be reloaded to pick them up.
class Rows final : public sdk::TableViewDataSource, public sdk::TableViewDelegate {
public:
    int count = 3;
    double height = 44;
    int numberOfRowsInSection(sdk::TableView&, int) override { return count; }
    std::shared_ptr<sdk::TableViewCell> cellForRowAt(sdk::TableView&, const sdk::IndexPath&) override {
        return std::make_shared<sdk::TableViewCell>();
    }
    double heightForRowAt(sdk::TableView&, const sdk::IndexPath&) override { return height; }
};

TEST(SelfSizedTableView, ReportsItsContentUpToTheScreen) {
    auto rows = std::make_shared<Rows>();
    auto table = std::make_shared<SelfSizedTableView>(sdk::Rect{0, 0, 320, 100});
    table->setDataSource(rows);
    table->setDelegate(rows);
    table->reloadData();
    // Three rows of 44 make 132, whatever the frame's height of 100.
    EXPECT_EQ(table->intrinsicContentSize().height, 132);
    rows->height = 2000;
    table->maxHeight = 800;
    table->reloadData();
    // The content is now 3 * 2000 = 6000 high, so maxHeight takes over and caps the answer at 800.
    EXPECT_EQ(table->intrinsicContentSize().height, 800);
}

TEST(ZVUnderlinedVerificationTextField, StatesColoursAndLength) {
    auto field = ZVUnderlinedVerificationTextField::make({0, 0, 200, 40});
    field->setSpacing(5);
    field->maxLength = 6;
    std::vector<TextFieldState> states;
    field->onStateChanged = [&](TextFieldState s) { states.push_back(s); };
    field->validNumberCondition = [](const std::string& t) { return t.size() == 6; };
    field->drawUnderline();
    EXPECT_EQ(states, (std::vector<TextFieldState>{TextFieldState::empty}));
    // The spacing of 5 is left free on both sides, 200 - 10 = 190, and the 2 point line sits on
    // the bottom edge at 40 - 2 = 38.
    EXPECT_EQ(field->border->frame(), (sdk::Rect{5, 38, 190, 2}));
    EXPECT_EQ(field->defaultTextAttributes.kern, 5);

    EXPECT_TRUE(sdk::finder::type(field, "12345"));
    // The queue is drained after each edit so that updates posted to it have run before the states
    // are read.
    sdk::test::drainMainQueue();
    EXPECT_EQ(states.back(), TextFieldState::invalid);
    EXPECT_EQ(field->border->borderColor, colorFromHex("#e74627"));
    EXPECT_TRUE(sdk::finder::type(field, "6"));
    sdk::test::drainMainQueue();
    EXPECT_EQ(states.back(), TextFieldState::valid);
    EXPECT_EQ(field->border->borderColor, colorFromHex("#86DDD4"));
    EXPECT_FALSE(sdk::finder::type(field, "7"));  // a seventh character is refused
    EXPECT_EQ(field->text(), "123456");
    field->deleteBackward();
    sdk::test::drainMainQueue();
    field->deleteBackward();
    sdk::test::drainMainQueue();
    // Only changes of state are reported. Going from six characters to five turns valid into
    // invalid; going from five to four stays invalid and adds nothing.
    EXPECT_EQ(states, (std::vector<TextFieldState>{TextFieldState::empty, TextFieldState::invalid, TextFieldState::valid,
                                                   TextFieldState::invalid}));
    field->setText("");
    // Ten characters exceed the limit of 6, and the paste is turned down as a whole, not cut to
    // fit.
    EXPECT_FALSE(field->replace({0, 0}, "0123456789"));  // pasted whole: refused

    auto free = ZVUnderlinedVerificationTextField::make({0, 0, 100, 30});
    int calls = 0;
    free->onStateChanged = [&](TextFieldState) { ++calls; };
    EXPECT_TRUE(sdk::finder::type(free, "123456789"));
    free->drawUnderline();
    sdk::test::drainMainQueue();
    // With no condition set the field has no states to report: the callback is not run and the
    // underline keeps its grey. With no maximum length set, all nine characters were accepted.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(free->border->borderColor, sdk::Color::systemGray());
}

TEST(ZVUnderstood, RemembersPerConsultantThatTheCardWasRead) {
    test::ScopedTextBundle bundle;
    test::writeFile(bundle.root() / "AR.strings",
                    test::table({{"understood-argentina", "Escaneá el QR"}, {"understood.gotIt", "Entendido"}}));
    test::storeCountry("ARGENTINA");
    // The card is the stored user's: a leader acting as a consultant (her code stays the signed-in
    // one) reads the consultant's.
    sdk::UserDefaults::standard().set(sdk::PropertyValue(7007), "userIdLogged");
    // The signed-in code and the stored user's code differ on purpose, so the key below shows
    // which one was used: the prefix plus 12345, not 7007.
    sdk::UserDefaults::standard().set(sdk::PropertyValue(std::string(R"({"code":12345,"name":"Ana"})")), "ZVUserKey");
    auto vm = std::make_shared<ZVUnderstoodViewModel>("qr.understood.", "Título", "Descripción");
    auto screen = std::make_shared<ZVUnderstoodViewController>(vm);
    std::vector<bool> taps;
    screen->setOnUnderstoodTapped([&](bool v) { taps.push_back(v); });
    auto card = std::dynamic_pointer_cast<ZVUnderstood>(screen->view());
    ASSERT_EQ(card, screen->card());
    EXPECT_EQ(card->titleUnderstood->text(), "Título");
    EXPECT_EQ(card->qrText->text(), "Escaneá el QR");
    // The text comes from the bundle as "Entendido", and the button shows it in capitals.
    EXPECT_EQ(card->understoodButton->title(), "ENTENDIDO");
    EXPECT_EQ(card->userString, "qr.understood.12345");
    // One tap does two things: it sets the flag under the user's key and calls the screen's
    // callback with true.
    EXPECT_TRUE(card->understoodButton->tap());
    EXPECT_TRUE(sdk::UserDefaults::standard().boolean("qr.understood.12345"));
    EXPECT_EQ(taps, (std::vector<bool>{true}));

    sdk::UserDefaults::standard().set(sdk::PropertyValue(std::string(R"({"code":777})")), "ZVUserKey");
    test::storeCountry("CHILE");
    // The same view model gets a new screen. The user is read again for it, so the key changes to
    // 777 and the first user's flag does not count.
    auto other = std::make_shared<ZVUnderstoodViewController>(vm);
    other->loadViewIfNeeded();
    EXPECT_EQ(other->card()->userString, "qr.understood.777");
    EXPECT_FALSE(sdk::UserDefaults::standard().boolean("qr.understood.777"));
    EXPECT_EQ(other->card()->qrText->text(), "");

    // No stored user, or a record that does not read: no key, so nothing is remembered for anyone.
    for (const std::string& stored : {std::string("not json"), std::string(R"({"code":"777"})")}) {
        sdk::UserDefaults::standard().set(sdk::PropertyValue(stored), "ZVUserKey");
        auto none = std::make_shared<ZVUnderstoodViewController>(vm);
        none->loadViewIfNeeded();
        // In the second record the code is a string and not a number, which also counts as
        // unreadable.
        EXPECT_FALSE(none->card()->userString.has_value()) << stored;
    }
    sdk::UserDefaults::standard().removeObject("ZVUserKey");
    sdk::UserDefaults::standard().removeObject("userIdLogged");
}

// The card from its interface file lays out its own labels and button at any width its screen
// gives it; a tap on the button (a finger, through the window) records the acknowledgement.
TEST(ZVUnderstood, TheCardFromItsInterfaceFileLaysOutItsTextsAndButtonAtEachWidth) {
    ZVUnderstood::registerNib();
    ASSERT_TRUE(sdk::Nib::exists(ZVUnderstood::kNibName));
    sdk::UserDefaults::standard().set(sdk::PropertyValue(std::string(R"({"code":4242})")), "ZVUserKey");
    auto vm = std::make_shared<ZVUnderstoodViewModel>("understoodQR-", "Registra la asistencia", "Elige un taller");
    auto screen = std::make_shared<ZVUnderstoodViewController>(vm);
    auto card = std::dynamic_pointer_cast<ZVUnderstood>(screen->view());
    ASSERT_TRUE(card);
    for (const auto& part : std::vector<std::shared_ptr<sdk::View>>{card->titleUnderstood, card->descriptionUnderstood,
                                                                     card->qrText, card->understoodButton})
        EXPECT_EQ(part->superview(), card);
    auto host = std::make_shared<sdk::ViewController>();
    auto window = std::make_shared<sdk::Window>(sdk::Rect(0, 0, 390, 844));
    window->setRootViewController(host);
    window->makeKeyAndVisible();
    // The card is moved into a view of a visible window because the tap further down is delivered
    // through that window.
    host->view()->addSubview(card);
    struct Case { double width; double height; };
    // The middle case is the tight one: 171 - 52 = 119 would overlap the description, which ends
    // at 60 + 66 = 126, so the row stays at 126. The others give 139 and 148.
    for (const Case c : {Case{374.4, 191}, Case{298, 171}, Case{343, 200}}) {
        SCOPED_TRACE(c.width);
        card->setFrame({8, 100, c.width, c.height});
        window->layoutIfNeeded();
        EXPECT_EQ(card->titleUnderstood->frame(), (sdk::Rect{16, 14, c.width - 32, 44}));
        EXPECT_EQ(card->descriptionUnderstood->frame(), (sdk::Rect{16, 60, c.width - 32, 66}));
        // The button and the QR text stand 12 above the bottom, never over the description.
        const double bottomRow = std::max(126.0, c.height - 52);
        EXPECT_EQ(card->understoodButton->frame(), (sdk::Rect{c.width - 156, bottomRow, 140, 40}));
        // The text ends 8 before the button: at width 298 it spans 16 to 134 and the button starts
        // at 142.
        EXPECT_EQ(card->qrText->frame(), (sdk::Rect{16, bottomRow, c.width - 156 - 8 - 16, 40}));
    }
    std::vector<bool> taps;
    screen->setOnUnderstoodTapped([&](bool v) { taps.push_back(v); });
    EXPECT_TRUE(sdk::finder::tap(card->understoodButton));
    EXPECT_TRUE(sdk::UserDefaults::standard().boolean("understoodQR-4242"));
    EXPECT_EQ(taps, (std::vector<bool>{true}));
    // The flag is removed along with the user, so a repeated run in the same store starts with the
    // card unread.
    sdk::UserDefaults::standard().removeObject("understoodQR-4242");
    sdk::UserDefaults::standard().removeObject("ZVUserKey");
}

}  // namespace
}  // namespace Zadovov::table_controls_test
