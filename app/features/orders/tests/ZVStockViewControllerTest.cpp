// ZVStockViewControllerTest.cpp — the stock consultation form: its fields and pickers, the missing
// field alert, a consultation that cannot be sent, and the result screen of an answer.
#include <gtest/gtest.h>

#include <sdk/system/Keyboard.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Alerts.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Storyboard.h>
#include <sdk/ui/Window.h>

#include "features/orders/ZVStockViewController.h"
#include "platform/rest/models/ZVCommercialStructureModels.h"
#include "platform/uikit/Localization.h"

namespace Zadovov::zv_stock_view_controller_test {
namespace {

// Runs the stock form on a fake client and reads back what the user would see: labels, pickers,
// the alert or the result screen. AnsweringClient calls the completion inside
// fetchProductAvailability, so a query is answered before the call returns. Form builds the user's
// view model on that client, puts the controller in a navigation controller and loads the view.
// Its verify method then plays one consultation through to the end, after which the tests check
// the presented controller, the recorded queries and the recorded events.
class AnsweringClient final : public GraphQLProductAvailabilityClientProtocol {
public:
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    void fetchProductAvailability(const std::string& id, int64_t, const std::string&, const std::optional<std::string>&,
                                  const std::string&, const std::string& businessModel,
                                  std::function<void(Result<ProductAvailability>)> completion) override {
        // Keeps the product code and the business model id, so code 1001 with the first model is
        // recorded as "1001 1".
        asked.push_back(id + " " + businessModel);
        // The answer is read at this moment, so a test has to set it before it calls verify.
        completion(answer);
    }
    // An error by default: a form whose test sets no answer goes through the failure path.
    Result<ProductAvailability> answer = Result<ProductAvailability>::error("down");
    std::vector<std::string> asked;
};

// The flags leave out one part of the user at a time. The structure with code 77 is there in both
// cases, so a missing cycle is what stops a consultation when withCycle is false.
ZVUser formUser(bool withModels, bool withCycle) {
    ZVUser user(1001);
    if (withModels) {
        std::vector<ZVUserBusinessModel> models(2);
        models[0].id = "1";
        models[0].name = "Venta directa";
        models[1].id = "2";
        models[1].name = "Tienda";
        user.businessModels = models;
    }
    // 202405 holds the year 2024 followed by cycle 05, which the form shows as "05/2024".
    if (withCycle) user.currentCycle = std::make_shared<ZVCycle>(ZVCycle::withNumber(202405));
    std::vector<ZVDolmModelCommercialStructure> structures(1);
    structures[0].code = 77;
    user.structures = structures;
    return user;
}

// Holds one complete form for a test. The event callback captures this, so a Form must stay where
// it was built; a copy would still record into the original's events.
struct Form {
    std::shared_ptr<AnsweringClient> client = std::make_shared<AnsweringClient>();
    std::vector<std::string> events;
    std::shared_ptr<ZVStockViewController> screen;
    std::shared_ptr<sdk::NavigationController> navigation;
    explicit Form(ZVUser user) {
        // Runs for every Form, so a test with two forms registers the scenes twice.
        registerStockScenes();
        ZVStockViewModel::Dependencies deps;
        deps.availability = client;
        deps.sendEvent = [this](const std::string& c, const std::string& a, const std::string& l) {
            events.push_back(c + "|" + a + "|" + l);
        };
        screen = std::make_shared<ZVStockViewController>(ZVStockViewModel::make(std::move(user), deps));
        navigation = std::make_shared<sdk::NavigationController>(screen);
        // Asks for the view here because tests read labels, fields and pickers right after
        // construction.
        navigation->view();
    }
    // Gives null both when nothing is presented and when the presented controller is not an alert,
    // so a true result proves both points.
    std::shared_ptr<sdk::AlertController> alert() const {
        return std::dynamic_pointer_cast<sdk::AlertController>(screen->presentedViewController());
    }
    void verify(const std::string& code) {
        screen->textFieldProductCode->setText(code);
        screen->buttonVerifyPressed();
        // Runs the work waiting on the main queue, so an outcome delivered through it has reached
        // the screen before the expectations run.
        sdk::test::drainMainQueue();
    }
};

TEST(ZVStockViewController, ShowsTheCycleTheFirstBusinessModelAndTheQuantityChoices) {
    Form f(formUser(true, true));
    EXPECT_EQ(f.screen->title(), localized("stock.title"));
    EXPECT_EQ(f.screen->labelCurrentCycle->text(), "05/2024");
    EXPECT_EQ(f.screen->textFieldBusinessModels->text(), "Venta directa");
    EXPECT_EQ(f.screen->textFieldProductCount->text(), "1");
    EXPECT_EQ(f.screen->pickerViewProductCount->numberOfRows(0), 10);
    EXPECT_EQ(f.screen->pickerViewBusinessModels->numberOfRows(0), 2);
    // The first argument is the row and the second the component. Rows count from zero: row 1 is
    // the second model, and row 4 further down is quantity "5".
    ASSERT_TRUE(f.screen->pickerViewBusinessModels->userSelectRow(1, 0));
    EXPECT_EQ(f.screen->textFieldBusinessModels->text(), "Tienda");
    ASSERT_TRUE(f.screen->pickerViewProductCount->userSelectRow(4, 0));
    EXPECT_EQ(f.screen->textFieldProductCount->text(), "5");
}

TEST(ZVStockViewController, WithoutBusinessModelsVerifyAsksForTheMissingField) {
    Form f(formUser(false, true));
    // With no models the picker still has one row, and that row carries the no-data text rather
    // than a choice.
    EXPECT_EQ(f.screen->pickerViewBusinessModels->numberOfRows(0), 1);
    EXPECT_EQ(f.screen->pickerViewBusinessModels->describedText().find(localized("error_order.no_data")) != std::string::npos, true);
    EXPECT_EQ(f.screen->textFieldBusinessModels->text(), "");
    // The product code is filled in, which leaves the business model as the missing field.
    f.verify("1001");
    ASSERT_TRUE(f.alert());
    EXPECT_EQ(f.alert()->title(), localized("error"));
    EXPECT_EQ(f.alert()->message, localized("login_missing_fields"));
    // The field check comes before the query, so the client hears nothing and the button stays
    // usable for another try.
    EXPECT_TRUE(f.client->asked.empty());
    EXPECT_TRUE(f.screen->buttonVerify->isEnabled());
}

TEST(ZVStockViewController, AConsultationThatCannotBeSentEndsWithTheFailureAndAnEnabledButton) {
    Form f(formUser(true, false));
    // Both fields are filled, so the field check passes; the missing cycle stops the consultation
    // later, which is why the message is "not found" and not "missing fields".
    f.verify("1001");
    EXPECT_TRUE(f.client->asked.empty());
    ASSERT_TRUE(f.alert());
    EXPECT_EQ(f.alert()->message, localized("error_order.not_found"));
    EXPECT_TRUE(f.screen->buttonVerify->isEnabled());
    EXPECT_EQ(f.screen->buttonVerify->currentTitle(), localized("stock.consult"));
}

TEST(ZVStockViewController, AnAnswerOpensTheResultAndIsRecorded) {
    Form f(formUser(true, true));
    f.client->answer = Result<ProductAvailability>::success(ProductAvailability{true, "Perfume"});
    f.verify("1001");
    // Nothing was picked by hand, so the id sent is that of the preselected first model.
    EXPECT_EQ(f.client->asked, (std::vector<std::string>{"1001 1"}));
    auto result = std::dynamic_pointer_cast<ZVStockInformationViewController>(f.screen->presentedViewController());
    ASSERT_TRUE(result);
    // Loads the result's view before its labels are read.
    result->view();
    EXPECT_EQ(result->labelName->text(), "Cosulta Perfume");
    EXPECT_EQ(result->messageLabel->text(), localized("stock.message_success"));
    EXPECT_EQ(f.events, (std::vector<std::string>{"Consult Stock - Venta directa|1001|disponível"}));
    EXPECT_TRUE(f.screen->buttonVerify->isEnabled());

    // A second form has its own client and events, so the first consultation cannot show up in its
    // lists. Its client keeps the default error, and the failure is recorded as unavailable.
    Form failing(formUser(true, true));
    failing.verify("9999");
    ASSERT_TRUE(failing.alert());
    EXPECT_EQ(failing.alert()->message, localized("error_order.not_found"));
    EXPECT_EQ(failing.events, (std::vector<std::string>{"Consult Stock - Venta directa|9999|indisponível"}));
}

// The keyboard raises the form and its verify button; a tap beside the fields puts the keys away
// and both come back down. The keyboard's frame plays no part.
TEST(ZVStockViewController, TheKeyboardRaisesTheFormAndATapBesideTheFieldsPutsItAway) {
    // Time moves when the test advances it, so animations end at known points. Being declared
    // first, the clock is destroyed after the form and the window.
    sdk::test::ScopedManualClock clock;
    // Set through a static call, so it would carry over into later tests; the last line of the
    // test turns it off again.
    sdk::Keyboard::followTextInput(true);
    Form f(formUser(true, true));
    auto window = std::make_shared<sdk::Window>();
    window->setRootViewController(f.navigation);
    window->makeKeyAndVisible();
    auto root = f.screen->view();
    root->layoutIfNeeded();
    const double top = root->safeAreaInsets().top;
    // Edges are taken from the safe area, so the checks do not depend on the window's size. With a
    // height of 844 and a bottom inset of 34, bottom is 810 and the resting button ends at 786.
    const double bottom = root->bounds().height() - root->safeAreaInsets().bottom;
    const auto restingForm = f.screen->viewProductCode->superview()->frame();
    EXPECT_DOUBLE_EQ(restingForm.y(), top + 16);
    EXPECT_DOUBLE_EQ(f.screen->buttonVerify->frame().maxY(), bottom - 24);

    ASSERT_TRUE(f.screen->textFieldProductCode->becomeFirstResponder());
    ASSERT_TRUE(sdk::Keyboard::shared().isVisible());
    clock.advance(2);
    root->layoutIfNeeded();
    // The two parts rise by different amounts: the form by 50, from top + 16 to top - 34, and the
    // button by 161, from 24 to 185 above the bottom edge.
    EXPECT_DOUBLE_EQ(f.screen->containerViewTopConstraint, -50);
    EXPECT_DOUBLE_EQ(f.screen->viewProductCode->superview()->frame().y(), top + 16 - 50);
    EXPECT_DOUBLE_EQ(f.screen->buttonVerify->frame().maxY(), bottom - 185);
    // A keyboard of another height moves nothing further.
    sdk::Keyboard::shared().show(400);
    clock.advance(2);
    root->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(f.screen->buttonVerify->frame().maxY(), bottom - 185);

    // The tap lands on the root view, not on a field. The checks below follow its effects: the
    // field loses focus, the keyboard goes, and both offsets return to their resting values.
    ASSERT_TRUE(sdk::finder::tap(root));
    clock.advance(2);
    root->layoutIfNeeded();
    EXPECT_FALSE(f.screen->textFieldProductCode->isFirstResponder());
    EXPECT_FALSE(sdk::Keyboard::shared().isVisible());
    EXPECT_DOUBLE_EQ(f.screen->containerViewTopConstraint, 0);
    EXPECT_DOUBLE_EQ(f.screen->viewProductCode->superview()->frame().y(), top + 16);
    EXPECT_DOUBLE_EQ(f.screen->buttonVerify->frame().maxY(), bottom - 24);
    sdk::Keyboard::followTextInput(false);
}

// A will-show notification without a begin frame is not a keyboard the form follows.
TEST(ZVStockViewModel, AKeyboardNotificationWithoutItsBeginFrameIsIgnored) {
    // Empty dependencies are enough, since no consultation is made here.
    auto model = ZVStockViewModel::make(formUser(true, true), {});
    std::vector<std::string> seen;
    model->onKeyboardWillShow = [&](sdk::Rect frame) { seen.push_back("show " + std::to_string(int(frame.height()))); };
    model->onKeyboardWillHide = [&] { seen.push_back("hide"); };
    auto& center = sdk::NotificationCenter::defaultCenter();
    center.post(std::string(sdk::Keyboard::willShowNotification));
    center.post(std::string(sdk::Keyboard::willShowNotification), nullptr,
                {{std::string(sdk::Keyboard::frameBeginUserInfoKey), sdk::Rect{0, 844, 390, 300}}});
    // Hiding needs no frame, so this bare notification gets through where the bare will-show did
    // not.
    center.post(std::string(sdk::Keyboard::willHideNotification));
    EXPECT_EQ(seen, (std::vector<std::string>{"show 300", "hide"}));
    // Drops the test's only reference, so the next post shows that a destroyed model leaves no
    // live observer behind.
    model.reset();
    center.post(std::string(sdk::Keyboard::willHideNotification));  // gone: nobody answers
    EXPECT_EQ(seen.size(), 2u);
}

// The result card shows the product's picture with its resting indicator, the name, the
// availability mark and the message, inside the card.
TEST(ZVStockViewController, TheResultCardShowsThePictureTheMarkAndTheTexts) {
    Form f(formUser(true, true));
    // Not available is still a successful answer, so it opens the result screen and not the alert.
    f.client->answer = Result<ProductAvailability>::success(ProductAvailability{false, "Perfume"});
    f.verify("1001");
    auto result = std::dynamic_pointer_cast<ZVStockInformationViewController>(f.screen->presentedViewController());
    ASSERT_TRUE(result);
    // Frames are compared below, so layout must have run first.
    result->view()->layoutIfNeeded();
    ASSERT_TRUE(result->imageViewProduct && result->imageViewAvailability && result->activityIndicatorImageProduct);
    EXPECT_TRUE(result->imageViewProduct->image());
    EXPECT_TRUE(result->imageViewAvailability->image());
    EXPECT_FALSE(result->activityIndicatorImageProduct->isAnimating());
    EXPECT_EQ(result->messageLabel->text(), localized("stock.message_failure"));
    // A subview's frame is in its superview's coordinates, so it is compared with the card's
    // bounds, not its frame. The superview check in the loop is what makes that comparison valid.
    const auto card = result->card->bounds();
    for (const auto& view : std::vector<std::shared_ptr<sdk::View>>{result->imageViewProduct, result->imageViewAvailability,
                                                                    result->labelName, result->messageLabel, result->closeButton}) {
        EXPECT_EQ(view->superview(), result->card);
        const auto frame = view->frame();
        EXPECT_TRUE(frame.minX() >= card.minX() && frame.maxX() <= card.maxX() && frame.minY() >= card.minY() &&
                    frame.maxY() <= card.maxY())
            << sdk::describe(view);
    }
    // The name stands between the picture and the mark.
    EXPECT_GT(result->labelName->frame().x(), result->imageViewProduct->frame().maxX());
    EXPECT_LT(result->labelName->frame().maxX(), result->imageViewAvailability->frame().x());
}

TEST(ZVStockViewController, TheMenuOptionOpensTheForm) {
    registerStockScenes();
    // Passes when the identifier leads to a controller of exactly the requested kind, which ties
    // the menu's "checkStock" to this form.
    EXPECT_TRUE(sdk::Storyboard{"Menu"}.instantiateViewController<ZVStockViewController>("checkStock"));
}

}  // namespace
}  // namespace Zadovov::zv_stock_view_controller_test
