// BasketDialogsTest.cpp — the basket's four dialogs (buttons, their order of work, their events)
// and the error payload's buttons, and the helper views: the add-by-code row's limits and
// states, the empty basket's sentence and the snackbars.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <VirazEdad/AnalyticsProvider.h>
#include <VizDS/Components.h>
#include <VizDS/VizDS.h>
#include <sdk/ui/Window.h>

#include "BasketDialogs.h"
#include "BasketHelperViews.h"
#include "BasketUnifiedView.h"
#include "BasketView.h"
#include "Foundation/Localization.h"
#include "../../tests/ShowcaseTestSupport.h"

namespace VizShowcase::basket_dialogs_test {
namespace {

// Analytics service for the tests: it keeps each event's name and parameters in the order they
// were logged, so a test can point at an event by its position, 0 being the first.
class RecordingService final : public VirazEdad::AnalyticsProtocol {
public:
    void logEvent(const std::string& name, const sdk::PropertyDictionary& parameters) override { events.emplace_back(name, parameters); }
    std::vector<std::pair<std::string, sdk::PropertyDictionary>> events;
    // Gives the names alone, in logging order; comparing the whole list catches an extra event as
    // well as a missing one.
    std::vector<std::string> names() const {
        std::vector<std::string> list;
        for (const auto& [name, parameters] : events) list.push_back(name);
        return list;
    }
};

// Cart router for the tests: it ignores the view controller and keeps only the sync flag of each
// opening, so an empty list means that the cart was not opened.
class RecordingCart final : public VirazEdad::CartRouterDelegate {
public:
    void startAt(VirazEdad::ViewControllerPtr, bool shouldSync) override { opened.push_back(shouldSync); }
    std::vector<bool> opened;
};

class BasketDialogs_ : public ::testing::Test {
protected:
    // Puts the recording service in the shared provider and the screen in a visible window before
    // each test. The language is fixed first because some titles are compared with localized text.
    void SetUp() override {
        VirazEdad::VizSessionManager::shared().setLanguage("es-AR");
        provider_ = dynamic_cast<VirazEdad::AnalyticsProvider*>(&VirazEdad::AnalyticsProvider::shared());
        // The provider is used on the very next line, so a failed cast has to stop the set-up
        // here.
        ASSERT_TRUE(provider_);
        // The provider is shared by the whole process: the former service is kept so that TearDown
        // can put it back and later tests don't log into this recorder.
        saved_ = provider_->service;
        provider_->service = service_;
        window_->setRootViewController(screen_);
        window_->makeKeyAndVisible();
    }
    void TearDown() override {
        // A dialog may still be up when a test ends early; it is closed without animation before
        // the shared state is restored.
        if (screen_->presentedViewController()) screen_->dismiss(false);
        provider_->service = saved_;
        showcase_test_support::resetSession();
    }
    // Reads one string parameter of the event at that position. A missing key and a value that is
    // not a string both give an empty string, while a position past the last event throws from
    // at().
    std::string text(std::size_t event, const std::string& key) const {
        const auto& parameters = service_->events.at(event).second;
        const auto it = parameters.find(key);
        return it == parameters.end() || !it->second.string() ? std::string() : *it->second.string();
    }

    VirazEdad::AnalyticsProvider* provider_ = nullptr;
    std::shared_ptr<VirazEdad::AnalyticsProtocol> saved_;
    std::shared_ptr<RecordingService> service_ = std::make_shared<RecordingService>();
    std::shared_ptr<sdk::ViewController> screen_ = std::make_shared<sdk::ViewController>();
    std::shared_ptr<sdk::Window> window_ = std::make_shared<sdk::Window>(sdk::Rect{{0, 0}, {375, 667}});
};

// With no presenter the dialog is still built, returned and logged as a screen view, but nothing
// is put on the screen.
TEST_F(BasketDialogs_, WithoutAPresenterOnlyTheScreenViewIsLogged) {
    auto dialog = BasketDialogs::showRemoveFromBasketError(nullptr, "T", "M");
    ASSERT_TRUE(dialog);
    EXPECT_EQ(service_->names(), std::vector<std::string>{"screen_view"});
    EXPECT_EQ(text(0, "screen_name"), "Error Bag - Order");
    EXPECT_FALSE(screen_->presentedViewController());
}

TEST_F(BasketDialogs_, TheSendErrorRetriesAfterClosingAndLoggingItsClick) {
    std::vector<std::string> order;
    // The retry notes, from inside the callback, whether the dialog is still up and which event
    // was logged last. That is how the test sees the order of work and not only its outcome.
    auto dialog = BasketDialogs::showSendBasketToCartError(screen_, "T", "M", [&] {
        order.push_back(screen_->presentedViewController() ? "retry with the dialog up" : "retry");
        order.push_back(service_->names().back());
    });
    EXPECT_EQ(screen_->presentedViewController(), dialog);
    EXPECT_TRUE(dialog->hasDivider());
    EXPECT_EQ(dialog->primaryButtonTitle(), localizedShowcase("sendBasketToCartErrorButton"));
    EXPECT_EQ(dialog->primaryButtonTheme(), Dialog::buttonTheme);
    dialog->tapPrimary();
    // "retry" means that the dialog was already gone, and "select_content" that the click was
    // already logged when the callback ran.
    EXPECT_EQ(order, (std::vector<std::string>{"retry", "select_content"}));
    EXPECT_EQ(text(1, "content_type"), "click_error");
    EXPECT_EQ(text(1, "label"), "send order");

    // The secondary button has to work with no retry given, hence the null callback.
    dialog = BasketDialogs::showSendBasketToCartError(screen_, "T", "M", nullptr);
    dialog->tapSecondary();
    EXPECT_FALSE(screen_->presentedViewController());
    // Positions go on counting across both dialogs: 0 and 1 are the first one's view and click, 2
    // is the second one's view, 3 its closing click.
    EXPECT_EQ(text(3, "content_type"), "click_close_error");
}

// A tap closes the dialog, so each button needs a dialog of its own; both get the same two
// counters.
TEST_F(BasketDialogs_, TheQuantityErrorRunsItsActionsAndLogsNothingForThem) {
    int reloads = 0, closes = 0;
    auto dialog = BasketDialogs::showUpdateAmountError(screen_, "T", "M", [&] { ++reloads; }, [&] { ++closes; });
    dialog->tapPrimary();
    EXPECT_FALSE(screen_->presentedViewController());
    dialog = BasketDialogs::showUpdateAmountError(screen_, "T", "M", [&] { ++reloads; }, [&] { ++closes; });
    dialog->tapSecondary();
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(closes, 1);
    // Two dialogs give two screen views and nothing else: a click event for either button would
    // make the list longer.
    EXPECT_EQ(service_->names(), (std::vector<std::string>{"screen_view", "screen_view"}));
}

TEST_F(BasketDialogs_, TheExchangeInformationRunsItsCloseBeforeLoggingIt) {
    // Holds how many events had been logged at the moment the close callback ran.
    std::vector<std::size_t> eventsAtClose;
    // The cleaning turns the line break tag into a newline and drops the bold tags, so the body
    // reads "uno", a newline, "dos".
    auto dialog = BasketDialogs::showExchangeInformation(screen_, "Canje", BasketDialogs::cleanedExchangeMessage("uno<br/><b>dos</b>"),
                                                         [&] { eventsAtClose.push_back(service_->events.size()); });
    EXPECT_FALSE(dialog->hasDivider());
    EXPECT_EQ(dialog->body(), "uno\ndos");
    EXPECT_EQ(dialog->primaryButtonTitle(), "FECHAR");
    EXPECT_EQ(text(0, "screen_name"), "Showcase - Exchange Information");
    dialog->tapPrimary();
    // One event, the screen view, existed when the callback ran; close_modal came after it. This
    // is the reverse of the send error, which logs before it calls back.
    EXPECT_EQ(eventsAtClose, std::vector<std::size_t>{1});
    EXPECT_EQ(service_->names().back(), "close_modal");
    EXPECT_EQ(text(1, "content_name"), "exchange information");
}

TEST_F(BasketDialogs_, EveryPayloadButtonClosesTheDialogAndTakesTheOverlayAway) {
    // One button action, whether a cart router is given, and the sync flags expected from it; an
    // empty list means that the cart must not open.
    struct Case {
        ErrorDataAction action;
        bool withRouter;
        std::vector<bool> opened;
    };
    // Only goToCart with a router opens the cart, once and without sync. Without a router the same
    // action opens nothing, yet it must still close the dialog and hide the overlay like the
    // others.
    const std::vector<Case> cases = {{ErrorDataAction::closeModal, true, {}},
                                     {ErrorDataAction::goToCart, true, {false}},
                                     {ErrorDataAction::goToCart, false, {}},
                                     {ErrorDataAction::goToCapta, true, {}},
                                     {ErrorDataAction::refresh, true, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(rawValue(c.action)));
        // Each case gets its own navigation, cart and counter, so nothing presented or counted by
        // one case reaches the next.
        auto navigation = std::make_shared<sdk::NavigationController>(std::make_shared<sdk::ViewController>());
        window_->setRootViewController(navigation);
        auto cart = std::make_shared<RecordingCart>();
        int hidden = 0;
        // The recorder exists even when the action gets a null router, so its empty list can be
        // compared in the same way for every case.
        auto action = std::make_shared<BasketErrorAction>(navigation, c.withRouter ? cart : nullptr, [&] { ++hidden; });
        auto dialog = Dialog::show(navigation, ErrorData{"T", "M", {{"Botón", c.action}}}, action);
        ASSERT_EQ(navigation->presentedViewController(), dialog);
        dialog->tapPrimary();
        EXPECT_EQ(hidden, 1);
        EXPECT_FALSE(navigation->presentedViewController());
        EXPECT_EQ(cart->opened, c.opened);
    }
}

TEST_F(BasketDialogs_, TheAddRowKeepsItsLimitsAndItsStates) {
    auto row = BasketProductAddView::make();
    // Both names are references into the row's own text fields, so what is set through them is
    // what the row validates.
    auto& code = *row->codeTextField->textField;
    auto& amount = *row->amountTextField->textField;
    // The question is asked before the text changes and does not change it, which is why the
    // fifteen digits are then set by hand.
    EXPECT_TRUE(row->shouldChangeCharactersIn(code, {0, 0}, std::string(15, '1')));
    code.setText(std::string(15, '1'));
    // The field now holds 15 characters; an insertion at position 15 replacing none would make 16,
    // one over the limit.
    EXPECT_FALSE(row->shouldChangeCharactersIn(code, {15, 0}, "2"));
    // The amount stops at three characters: four are refused and three accepted, both asked of an
    // empty field.
    EXPECT_FALSE(row->shouldChangeCharactersIn(amount, {0, 0}, "1234"));
    EXPECT_TRUE(row->shouldChangeCharactersIn(amount, {0, 0}, "123"));

    struct Case {
        std::string code, amount;
        bool valid;
    };
    // A valid form needs some code and an amount above zero: "0" and "x" fail, while the code
    // "abc" passes because its digits are not checked here. The last case must stay last, since
    // its 10234 and 2 are the texts the error steps below start from.
    for (const auto& c : std::vector<Case>{{"", "1", false}, {"1", "", false}, {"1", "0", false}, {"1", "x", false}, {"abc", "2", true}, {"10234", "2", true}}) {
        code.setText(c.code);
        amount.setText(c.amount);
        EXPECT_EQ(row->isFormValid(), c.valid) << c.code << " / " << c.amount;
    }

    // Showing an error remembers the code in the field as the refused one, changes the field's
    // feedback and disables the button, but leaves the typed code in place.
    row->showError("No disponible");
    EXPECT_EQ(row->lastInvalidCode, "10234");
    EXPECT_EQ(row->codeTextField->feedbackState(), 0);
    EXPECT_FALSE(row->addButton->isEnabled());
    EXPECT_EQ(code.text(), "10234");
    // The field's change callback alone lifts the error and enables the button again, since code
    // and amount still make a valid form.
    row->textFieldDidChangeSelection(code);
    EXPECT_EQ(row->codeTextField->feedbackState(), 2);
    EXPECT_TRUE(row->addButton->isEnabled());
    // A reset empties the code and the message, and with no code the button is disabled again.
    row->reset();
    EXPECT_TRUE(code.text().empty());
    EXPECT_TRUE(row->lastMessage.empty());
    EXPECT_FALSE(row->addButton->isEnabled());
}

TEST_F(BasketDialogs_, TheEmptyBasketNamesItsBrand) {
    auto empty = BasketEmptyView::make(Context::vivozi);
    // The search tells capitals from small letters, so this check and the one after
    // updateDescription ask for two different spellings of the brand.
    EXPECT_NE(empty->basketEmptyDescriptionLabel->text().find("VIVOZI"), std::string::npos);
    empty->updateDescription();
    EXPECT_NE(empty->basketEmptyDescriptionLabel->text().find("Vivozi"), std::string::npos);
}

TEST_F(BasketDialogs_, TheQuantitySnackbarIsTheDesignSystemsOwnWithTheCheckIcon) {
    auto snackbar = BasketSnackbar::showUpdateSuccess();
    // The icon view is tested before its icon is read, and the assertion ends the test before the
    // next line dereferences an absent icon.
    ASSERT_TRUE(snackbar->iconView && snackbar->iconView->icon().has_value());
    EXPECT_EQ(*snackbar->iconView->icon(), VizDSIcons::getIcon("outlined-action-check"));
    EXPECT_EQ(snackbar->message(), localizedShowcase("updateAmountBasketSuccessMessage"));
    EXPECT_EQ(snackbar->color(), VizDS::ui::VizSnackbar::SnackbarColor::success());
    EXPECT_EQ(snackbar->position(), VizDS::ui::VizSnackbar::SnackbarPosition::top);
    EXPECT_EQ(snackbar->duration(), VizDS::ui::VizSnackbar::SnackbarDuration::shortDuration);
}

TEST_F(BasketDialogs_, AWarningWithoutButtonsHasNoActionButton) {
    // An empty button list hides the action button even though a callback was given.
    auto plain = BasketSnackbar::showWarning(ErrorData{"W", "M", {}}, [] {});
    EXPECT_TRUE(plain->actionButton->isHidden());
    int taps = 0;
    auto withButton = BasketSnackbar::showWarning(ErrorData{"W", "M", {{"Recalcular", ErrorDataAction::refresh}}}, [&] { ++taps; });
    EXPECT_FALSE(withButton->actionButton->isHidden());
    // The press handler is called directly, and it has to run the callback exactly once.
    withButton->buttonPressed();
    EXPECT_EQ(taps, 1);
}

// Both baskets' cart event names a line by its first hundred characters, never cutting one of
// them in two.
TEST_F(BasketDialogs_, EachBasketsCartEventNamesALineByItsFirstHundredCharacters) {
    // In UTF-8 this letter takes two bytes, so the 101 letters are 202 bytes and the expected name
    // is 100 letters in 200 bytes. A cut at 100 bytes would keep only 50 letters and fail.
    std::string name, expected;
    for (int i = 0; i < 101; ++i) {
        name += "\u00e9";
        if (i < 100) expected += "\u00e9";
    }
    BasketProduct line;
    line.code = 20451;
    line.name = name;
    line.brand = ProductBrand::zodod;
    line.quantity = 2;
    Basket cart;
    cart.context = Context::zodod;
    cart.products = {line};
    BasketSection section;
    section.carts = {cart};
    // Both views get the same section, the classic one first, and log into the same recorder.
    auto classic = BasketView::make();
    classic->configure(section);
    auto unified = BasketUnifiedView::make();
    unified->display(section);
    std::vector<std::string> names;
    for (const auto& [event, parameters] : service_->events) {
        // Other events the views may log are skipped; only the cart event carries the names
        // compared here.
        if (event != "view_cart") continue;
        const auto items = parameters.find("items");
        ASSERT_NE(items, parameters.end());
        ASSERT_TRUE(items->second.array() && items->second.array()->size() == 1);
        const auto* item = items->second.array()->front().dictionary();
        ASSERT_TRUE(item);
        const auto found = item->find("item_name");
        ASSERT_NE(found, item->end());
        // A name that is not a string is kept as an empty one, so it fails the comparison below
        // and is not dereferenced.
        names.push_back(found->second.string() ? *found->second.string() : std::string());
    }
    // Two names mean one cart event from each view; a missing or repeated event fails as surely as
    // a wrong name.
    EXPECT_EQ(names, (std::vector<std::string>{expected, expected}));
}

}  // namespace
}  // namespace VizShowcase::basket_dialogs_test
