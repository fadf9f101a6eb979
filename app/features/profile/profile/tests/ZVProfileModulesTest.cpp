// ZVProfileModulesTest.cpp — the information card's rows, titles and edit rule, and the contact
// form's keystroke rules, lengths per country, submit rule and update body.
#include <gtest/gtest.h>

#include <sdk/system/Keyboard.h>
#include <sdk/testing/Testing.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Screen.h>
#include <sdk/ui/Gestures.h>
#include <sdk/ui/TextMeasurement.h>
#include <sdk/ui/Toolbar.h>
#include <sdk/ui/Window.h>

#include "features/profile/ZVProfileText.h"
#include "features/profile/profile/ZVContactInformationUpdate.h"
#include "features/profile/profile/ZVInformationModule.h"
#include "platform/uikit/DateHelper.h"

namespace Zadovov::profile::zv_profile_modules_test {
namespace {

// Has no main telephone, so the mobile number has to come from the list: type 2 is shown before
// type 1 although it is listed second. The address has capitals to show the lowercasing, and the
// leader's "-" makes her own list of telephones count.
UserForProfile profile() {
    UserForProfile u;
    u.mainAddress = "Av. Siempre Viva 742";
    u.birthday = "1990-06-15T00:00:00Z";
    u.mainEmail = "Ana@Me.com";
    u.telephones = {{"1155550001", 1}, {"1155550002", 2}};
    u.leader = Leader{"2002", "Lucía Pérez", "-", "lucia@example.com", {{"1144440000", 2}}};
    return u;
}

// The text must be a date that toDate can read, because the optional is dereferenced without a
// check.
sdk::Date at(const std::string& text) { return *toDate(text); }

// Keeps each update body and answers before editContactInfo returns, so a test can read the
// outcome on the next line. The answer is success(true) until a test replaces it, and it serves
// repeated calls.
class FakeEdit final : public GraphQLEditContactInfoClientProtocol {
public:
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    std::vector<ZVContactInformation> sent;
    Result<bool> answer = Result<bool>::success(true);
    void editContactInfo(const ZVContactInformation& data, std::function<void(Result<bool>)> completion) override {
        sent.push_back(data);
        completion(answer);
    }
};

}  // namespace

TEST(ZVInformationModuleViewModel, FillsTheThreeGroupsWithDashesForWhatIsMissing) {
    ZVInformationModuleViewModel model(ZVProfileType::ZK, ZVCountryType::argentina);
    // The clock is fixed because the age depends on today: born on 15 June 1990, she is still 35
    // on 14 June 2026 and turns 36 a day later.
    model.now = [] { return at("2026-06-14T12:00:00Z"); };
    model.configure(profile());
    EXPECT_EQ(model.allTexts[0][0], "Av. Siempre Viva 742");
    // The expected text goes through the same shared formatter as the model, so the check follows
    // that formatter's settings instead of fixing one written form.
    EXPECT_EQ(model.allTexts[0][1], DateHelper::shared().shortDateFormatter().string(at("1990-06-15T00:00:00Z")));
    EXPECT_EQ(model.allTexts[0][2], "35");  // the birthday is tomorrow
    EXPECT_EQ(model.allTexts[1], (std::vector<std::string>{"1155550002", "1155550001", "ana@me.com"}));
    // A leader whose main telephone is "-" shows her first telephone.
    EXPECT_EQ(model.allTexts[2], (std::vector<std::string>{"Lucía Pérez", "1144440000", "lucia@example.com"}));

    UserForProfile empty;
    // The same model is configured again, so this also shows that configure replaces what the
    // earlier profile left in the three groups.
    model.configure(empty);
    // No birthday: "-" as birth date and as age.
    EXPECT_EQ(model.allTexts[0], (std::vector<std::string>{"-", "-", "-"}));
    // No main telephone and none of type 2: an empty first row, not "-".
    EXPECT_EQ(model.allTexts[1], (std::vector<std::string>{"", "-", "-"}));
    EXPECT_EQ(model.allTexts[2], (std::vector<std::string>{"-", "-", "-"}));
}

// The title depends on role and country together: Argentina names the consultant's leader
// differently from Chile, and in Chile a leader's own leader has another title than a
// consultant's. In Mexico the leader gets the plain title. A missing role still gives a title,
// here the one with "gerente" for Peru.
TEST(ZVInformationModuleViewModel, TheLeaderTabIsNamedByCountryAndRole) {
    struct Case {
        const char* name;
        std::optional<ZVProfileType> role;
        ZVCountryType country;
        const char* key;
    } cases[] = {
        {"consultant of Argentina", ZVProfileType::ZK, ZVCountryType::argentina, "information.segmented_control_title.leader.supervisora"},
        {"consultant of Chile", ZVProfileType::ZK, ZVCountryType::chile, "information.segmented_control_title.leader"},
        {"leader of Chile", ZVProfileType::LIDER, ZVCountryType::chile, "information.segmented_control_title.leader.gerente"},
        {"leader of Mexico", ZVProfileType::LIDER, ZVCountryType::mexico, "information.segmented_control_title.leader"},
        {"nobody", std::nullopt, ZVCountryType::peru, "information.segmented_control_title.leader.gerente"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ZVInformationModuleViewModel(c.role, c.country).leaderTabTitle(), profileText(c.key));
    }
}

// On the narrowest phone each of the three equal segments shows its whole title, selected
// (semibold) or not: the title is set smaller rather than cut at the strip's edge.
TEST(ZVInformationModuleView, EverySegmentTitleFitsItsThirdOfTheStrip) {
    auto view = ZVInformationModuleView::make();
    view->setFrame(sdk::Rect{0, 0, 320, 400});
    view->setTabTitles({profileText("information.segmented_control_title.personal"),
                        profileText("information.segmented_control_title.contact"),
                        profileText("information.segmented_control_title.leader.supervisora")});
    for (int selected = 0; selected < 3; ++selected) {
        // The index is set in code and valueChanged is then sent by hand, so the handlers tied to
        // that event run as they would for a tap.
        view->segmentedControlTab->setSelectedSegmentIndex(selected);
        view->segmentedControlTab->sendActions(sdk::ControlEvent::valueChanged);
        view->layoutIfNeeded();
        for (const auto& button : view->segmentButtons) {
            SCOPED_TRACE(button->currentTitle() + (button == view->segmentButtons[selected] ? " (selected)" : ""));
            const auto& label = *button->titleLabel();
            const double width = button->frame().width();
            ASSERT_GT(width, 0);
            EXPECT_TRUE(label.shrinksToFitWidth());
            // Measures the title in the font the label shrinks to for this width, not in its
            // full-size font. The half point allowed below absorbs rounding in the measurement.
            const auto set = sdk::TextMeasurement::measure(button->currentTitle(), label.fontFitting(width), 0, 1);
            EXPECT_LE(set.width, width + 0.5);
        }
    }
}

TEST(ZVInformationModuleView, TheCardHasItsShadowAndItsCorners) {
    auto view = ZVInformationModuleView::make();
    view->setFrame(sdk::Rect{0, 0, 320, 400});
    view->layoutIfNeeded();
    const auto& layer = *view->insideView->layer();
    EXPECT_EQ(layer.cornerRadius, 4);
    EXPECT_EQ(layer.shadowColor, std::optional<sdk::Color>(sdk::Color::black().withAlphaComponent(0.2)));
    EXPECT_EQ(layer.shadowOpacity, 1);
    EXPECT_EQ(layer.shadowOffset, (sdk::Size{1, 1}));
    EXPECT_EQ(layer.shadowRadius, 4);
    // The shadow lies outside the card's bounds, so clipping the card to its bounds would cut the
    // shadow away.
    EXPECT_FALSE(view->insideView->clipsToBounds());
    // The card keeps 16 points at each side and 8 above and below: in a view of 320 by 400 it is
    // 288 wide and 384 high.
    EXPECT_EQ(view->insideView->frame(), (sdk::Rect{16, 8, 320 - 32, 400 - 16}));
}

TEST(ZVInformationModuleViewController, EditsOnlyTheContactTabWhereTheCountryIsListed) {
    auto model = std::make_shared<ZVInformationModuleViewModel>(ZVProfileType::ZK, ZVCountryType::chile);
    model->countryCodeISO = [] { return std::string("CL"); };
    std::vector<std::string> listed{"AR"};
    // Captures the list by reference, so the test can change which countries are listed while the
    // screen is up. The screen has to be told with refresh() before the button follows the new
    // list.
    model->editEnabledCountries = [&] { return listed; };
    model->configure(profile());
    int edits = 0;
    model->editContactInformationAction = [&] { ++edits; };
    auto screen = std::make_shared<ZVInformationModuleViewController>(model);
    screen->loadViewIfNeeded();
    auto& view = *screen->moduleView;
    EXPECT_EQ(view.segmentedControlTab->titleForSegment(0), profileText("information.segmented_control_title.personal"));
    EXPECT_EQ(view.rowTexts[0]->text(), "Av. Siempre Viva 742");
    EXPECT_TRUE(view.editButton->isHidden());
    view.segmentedControlTab->setSelectedSegmentIndex(1);
    view.segmentedControlTab->sendActions(sdk::ControlEvent::valueChanged);
    EXPECT_EQ(view.rowTexts[0]->text(), "1155550002");
    EXPECT_TRUE(view.editButton->isHidden());  // Chile is not listed
    listed = {"CL"};
    screen->refresh();
    EXPECT_FALSE(view.editButton->isHidden());
    // Three things have held by now: the contact tab is chosen, the country's ISO code is in the
    // list, and the screen was refreshed. One tap gives one call of the edit action.
    view.editButton->sendActions(sdk::ControlEvent::touchUpInside);
    EXPECT_EQ(edits, 1);
    view.segmentedControlTab->setSelectedSegmentIndex(2);
    view.segmentedControlTab->sendActions(sdk::ControlEvent::valueChanged);
    EXPECT_EQ(view.rowTexts[0]->text(), "Lucía Pérez");
    EXPECT_TRUE(view.editButton->isHidden());
    // The event is sent to the button although it is hidden. The count stays at 1, so the edit
    // rule holds in the handler too and not just in the button's visibility.
    view.editButton->sendActions(sdk::ControlEvent::touchUpInside);
    EXPECT_EQ(edits, 1);
}

namespace {

// Builds a model whose country is given by ISO code and whose stored consultant is 9009. That code
// appears nowhere in the profile, so an update that carries it can only have taken it from
// storedUserCode. A test that wants to read what was sent passes its own FakeEdit.
std::shared_ptr<ZVContactInformationUpdateViewModel> contactModel(const std::string& country, UserForProfile user = profile(),
                                                                 std::shared_ptr<FakeEdit> edit = std::make_shared<FakeEdit>()) {
    auto model = std::make_shared<ZVContactInformationUpdateViewModel>(std::move(user), edit);
    model->countryCodeISO = [country] { return country; };
    model->storedUserCode = []() -> std::optional<std::int64_t> { return 9009; };
    return model;
}

}  // namespace

TEST(ZVContactInformationUpdateViewModel, PrefillsFromTheProfileAndShowsADashAsEmpty) {
    auto model = contactModel("CL");
    EXPECT_EQ(model->prefilledMobile(), "1155550002");
    EXPECT_EQ(model->prefilledSecondary(), "1155550001");
    EXPECT_EQ(model->prefilledEmail(), "ana@me.com");
    // The dash stands for "no value" on the information card, but in an editable field it would
    // become part of what she types, so both telephones start empty. A missing address starts
    // empty as well.
    UserForProfile dashes;
    dashes.mainTelephone = "-";
    dashes.telephones = {{"-", 1}};
    auto other = contactModel("CL", dashes);
    EXPECT_EQ(other->prefilledMobile(), "");
    EXPECT_EQ(other->prefilledSecondary(), "");
    EXPECT_EQ(other->prefilledEmail(), "");
}

TEST(ZVContactInformationUpdateViewModel, TelephonesAreJudgedByTheCountrysLength) {
    using S = FeedbackState;
    using F = ZVContactInformationUpdateViewModel::Field;
    // The upper limit depends on the country: 13 characters in Mexico and 20 in Chile, with one
    // more being an error. At the lower end nine are too few and the eleven of "1155+550000" are
    // enough. "12345678é" has nine characters but ten bytes in UTF-8, so its error shows that
    // characters are counted and not bytes.
    struct Case {
        const char* name;
        std::string country, text;
        S state;
    } cases[] = {
        {"Mexico 14", "MX", "12345678901234", S::error},   {"Mexico 13", "MX", "1234567890123", S::success},
        {"Chile 20", "CL", "12345678901234567890", S::success}, {"Chile 21", "CL", "123456789012345678901", S::error},
        {"nine", "CL", "123456789", S::error},             {"leading plus", "CL", "+5491155550000", S::success},
        // What the characters are is not looked at: only how many there are.
        {"letters", "CL", "11555abc0000", S::success},     {"inner plus", "CL", "1155+550000", S::success},
        {"spaces", "CL", "11 5555 0000", S::success},      {"nine with an accent", "CL", "12345678é", S::error},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto model = contactModel(c.country);
        const auto check = model->check(F::mobile, c.text);
        EXPECT_EQ(check.state, c.state);
        // The message comes with the check whether it ends in success or error, so the state, and
        // not the message, tells whether the text was accepted.
        EXPECT_EQ(check.message, model->phoneValidationMessage());
    }
    auto model = contactModel("MX");
    // This is the number the profile already has, so it gets the default check and no verdict,
    // although other texts of acceptable length get success.
    EXPECT_EQ(model->check(F::mobile, "1155550002"), ZVContactInformationUpdateViewModel::Check{});
    // The second telephone is optional: an empty text gets the default check instead of a length
    // error, even though the profile had a number there.
    EXPECT_EQ(model->check(F::secondary, ""), ZVContactInformationUpdateViewModel::Check{});
    // The message names the country's own limit, so it has to change together with the length
    // rule.
    EXPECT_NE(model->phoneValidationMessage().find("13"), std::string::npos);
}

TEST(ZVContactInformationUpdateViewModel, EmailsNeedRealDotsAndAtMostFiftyCharacters) {
    struct Case {
        const char* text;
        bool valid;
    } cases[] = {
        {"ana@me.com", true},        {"ana.paz@mail.example.cl", true}, {"ana@abcdef", false},
        {"ana@mexcom", false},       {"an a@me.com", false},            {"ana@me.c", false},
        {"ana@me.comercial", false}, {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ZVContactInformationUpdateViewModel::isValidEmail(c.text), c.valid);
    }
    // 41 letters and the 9 characters of "@mail.com" make exactly 50, the longest accepted
    // address. One more letter in front makes 51, which is refused although its form is still
    // right.
    const std::string fifty = std::string(41, 'a') + "@mail.com";
    ASSERT_EQ(fifty.size(), 50u);
    EXPECT_TRUE(ZVContactInformationUpdateViewModel::isValidEmail(fifty));
    EXPECT_FALSE(ZVContactInformationUpdateViewModel::isValidEmail("a" + fifty));
}

TEST(ZVContactInformationUpdateViewModel, KeystrokeCandidatesAndTheSubmitRule) {
    using S = FeedbackState;
    // The candidate is the text as it will stand after the keystroke. A typed character is
    // appended, and an empty replacement means the delete key, which takes the last character off.
    // On an empty text delete changes nothing.
    EXPECT_EQ(ZVContactInformationUpdateViewModel::candidate("115", "5"), "1155");
    EXPECT_EQ(ZVContactInformationUpdateViewModel::candidate("115", ""), "11");
    EXPECT_EQ(ZVContactInformationUpdateViewModel::candidate("", ""), "");
    // "ñ" takes two bytes in UTF-8. Delete has to remove both, since taking one byte off would
    // leave a broken character behind.
    EXPECT_EQ(ZVContactInformationUpdateViewModel::candidate("añ", ""), "a");
    auto model = contactModel("CL");
    // The form can be sent when at least one field has changed to something valid and no field is
    // in error: one success is enough, one error blocks it, and three untouched fields leave
    // nothing to send. The last argument is the present text of the second telephone.
    EXPECT_TRUE(model->canSubmit(S::neutral, S::neutral, S::success, "1155550001"));
    EXPECT_FALSE(model->canSubmit(S::error, S::neutral, S::success, "1155550001"));
    EXPECT_FALSE(model->canSubmit(S::neutral, S::neutral, S::neutral, "1155550001"));
    // Clearing the second telephone the profile had is a change worth saving.
    EXPECT_TRUE(model->canSubmit(S::neutral, S::neutral, S::neutral, ""));
}

TEST(ZVContactInformationUpdateViewModel, SendsTheUpdateBodyAndReportsEachOutcome) {
    auto edit = std::make_shared<FakeEdit>();
    auto model = contactModel("CL", profile(), edit);
    int changed = 0, failed = 0;
    model->onInformationChanged = [&] { ++changed; };
    model->onInformationFailed = [&] { ++failed; };
    model->saveContactInformation("1155550002", "", "ana@me.com");
    ASSERT_EQ(edit->sent.size(), 1u);
    EXPECT_EQ(edit->sent[0].userId, "9009");
    EXPECT_EQ(edit->sent[0].emails, (std::vector<std::optional<std::string>>{"ana@me.com"}));
    // The second telephone comes first and the mobile second. The emptied number is sent as an
    // empty text and keeps its place, so the receiver can tell that it was cleared.
    EXPECT_EQ(edit->sent[0].telephones, (std::vector<std::optional<std::string>>{"", "1155550002"}));
    EXPECT_EQ(changed, 1);
    // An answer of success(false) means the request went through but the change was not made. It
    // is reported through the same failure callback as an error, which is why two different
    // answers bring the count to 2.
    edit->answer = Result<bool>::success(false);
    model->saveContactInformation("1155550002", "", "ana@me.com");
    edit->answer = Result<bool>::error("down");
    model->saveContactInformation("1155550002", "", "ana@me.com");
    EXPECT_EQ(failed, 2);
    // Without a stored consultant nothing is sent and nothing is told.
    model->storedUserCode = []() -> std::optional<std::int64_t> { return std::nullopt; };
    model->saveContactInformation("1155550002", "", "ana@me.com");
    // The count stays at the three earlier sends, and neither callback has run again.
    EXPECT_EQ(edit->sent.size(), 3u);
    EXPECT_EQ(failed, 2);
    EXPECT_EQ(changed, 1);
}

TEST(ZVContactInformationUpdateViewController, ChecksKeystrokesEnablesSaveAndLeavesTheLoaderOnFailure) {
    auto edit = std::make_shared<FakeEdit>();
    edit->answer = Result<bool>::success(false);
    auto screen = std::make_shared<ZVContactInformationUpdateViewController>(contactModel("CL", profile(), edit));
    screen->loadViewIfNeeded();
    screen->viewWillAppear(false);
    EXPECT_EQ(screen->mobilePhone->text(), "1155550002");
    EXPECT_FALSE(screen->submitButton->isEnabled());
    screen->email->setText("ana");
    // The delegate is asked before the text changes. The range {3, 0} inserts at the end of "ana",
    // and the state is worked out from "ana@", the text to come. The keystroke is allowed even
    // though the result is not yet an address: an error marks the field but does not stop the
    // typing.
    EXPECT_TRUE(screen->shouldChangeCharactersIn(*screen->email->textField(), {3, 0}, "@"));
    EXPECT_EQ(screen->emailState, FeedbackState::error);
    screen->email->setText("ana@mi.co");
    screen->shouldChangeCharactersIn(*screen->email->textField(), {9, 0}, "m");
    EXPECT_EQ(screen->emailState, FeedbackState::success);
    // Calling the delegate directly does not put the letter into the field, so the test writes the
    // resulting text before it ends the editing.
    screen->email->setText("ana@mi.com");
    screen->textFieldDidEndEditing(*screen->email->textField());
    EXPECT_TRUE(screen->submitButton->isEnabled());
    screen->submitButton->sendActions(sdk::ControlEvent::touchUpInside);
    ASSERT_EQ(edit->sent.size(), 1u);
    // The fake answered success(false) inside the tap, so by now the loader has come and must have
    // gone again. If it stayed, it would cover a form that she still has to correct.
    EXPECT_EQ(screen->loadingView()->superview(), nullptr);
    // A field that is not one of the three is refused.
    auto other = sdk::View::make<sdk::TextField>();
    EXPECT_FALSE(screen->shouldChangeCharactersIn(*other, {0, 0}, "1"));
}

TEST(ZVContactInformationUpdateViewController, AValidEmailEnablesSaveOnceHerKeysAreDone) {
    // Typing a valid e-mail shows it valid; "OK" over the keys, or a tap on the form, ends the
    // editing and the save button weighs the form as it stands.
    for (const bool byToolbar : {true, false}) {
        SCOPED_TRACE(byToolbar ? "OK" : "tap on the form");
        auto screen = std::make_shared<ZVContactInformationUpdateViewController>(contactModel("CL", profile(), std::make_shared<FakeEdit>()));
        auto window = std::make_shared<sdk::Window>(sdk::Rect(0, 0, 390, 844));
        window->setRootViewController(screen);
        window->makeKeyAndVisible();
        screen->loadViewIfNeeded();
        screen->viewWillAppear(false);
        // The field has to be the one being edited, because both ways of finishing are judged by
        // its giving up that role.
        ASSERT_TRUE(screen->email->becomeFirstResponder());
        screen->email->setText("ana@mi.co");
        screen->shouldChangeCharactersIn(*screen->email->textField(), {9, 0}, "m");
        screen->email->setText("ana@mi.com");
        EXPECT_EQ(screen->emailState, FeedbackState::success);
        // The field is already valid but saving is still off: keystrokes set the field's state,
        // and the button is weighed when the editing ends.
        EXPECT_FALSE(screen->submitButton->isEnabled());
        if (byToolbar) {
            auto bar = std::dynamic_pointer_cast<sdk::Toolbar>(screen->email->textField()->inputAccessoryView);
            ASSERT_NE(bar, nullptr);
            EXPECT_TRUE(bar->tapItem("OK"));
        } else {
            ASSERT_FALSE(screen->view()->gestureRecognizers().empty());
            screen->view()->gestureRecognizers().front()->fire();
        }
        EXPECT_FALSE(screen->email->textField()->isFirstResponder());
        EXPECT_TRUE(screen->submitButton->isEnabled());
        // Takes the screen out of its window before the next pass puts up a window of its own.
        window->setRootViewController(nullptr);
    }
}

// On a small phone the keys come up over the form: the screen's keyboard manager leaves room for
// them under the scroll view's content and the field being edited is lifted above them; when
// they go, the room goes too. On a large phone the manager leaves the form alone.
TEST(ZVContactInformationUpdateViewController, TheFieldBeingEditedStaysAboveTheKeysOnASmallPhone) {
    struct Case {
        const char* name;
        sdk::Screen::DeviceProfile device;
        bool managed;
    } cases[] = {{"compact", sdk::Screen::compactPhone(), true}, {"standard", sdk::Screen::standardPhone(), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The device profile is shared by the whole process. It is set before the screen is built,
        // so that the screen is made for this device, and it is put back after the loop for the
        // tests that follow.
        sdk::Screen::main().setProfile(c.device);
        const auto size = c.device.size;
        auto screen = std::make_shared<ZVContactInformationUpdateViewController>(contactModel("CL", profile(), std::make_shared<FakeEdit>()));
        auto navigation = std::make_shared<sdk::NavigationController>(screen);
        auto window = std::make_shared<sdk::Window>(sdk::Rect(0, 0, size.width, size.height));
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        window->layoutIfNeeded();
        ASSERT_NE(screen->keyboardManager, nullptr);
        EXPECT_TRUE(navigation->navigationBar()->layer()->shadowOpacity > 0);
        // The form: the scroll view over the whole screen under the bar, its content as large, the fields 32
        // points apart with 16 at the sides.
        const auto root = screen->view()->bounds();
        EXPECT_EQ(screen->scrollView->frame(), root);
        EXPECT_EQ(screen->view()->convert(root, window).maxY(), size.height);
        EXPECT_EQ(screen->contentView->frame().size, root.size);
        EXPECT_EQ(screen->mobilePhone->frame().origin, (sdk::Point{16, 16}));
        EXPECT_EQ(screen->mobilePhone->frame().width(), size.width - 32);
        // Each field is placed from the bottom edge of the one above, so the gap of 32 holds
        // whatever height the fields have.
        EXPECT_EQ(screen->secondaryPhone->frame().y(), screen->mobilePhone->frame().maxY() + 32);
        EXPECT_EQ(screen->email->frame().y(), screen->secondaryPhone->frame().maxY() + 32);
        EXPECT_EQ(screen->submitButton->frame().y(), screen->email->frame().maxY() + 32);
        // Kept so that the large phone's form can be checked to stand at the same scroll position
        // once the keys have gone.
        const double resting = screen->scrollView->contentOffset().y;

        ASSERT_TRUE(screen->email->becomeFirstResponder());
        sdk::Keyboard::shared().show(sdk::Keyboard::defaultHeight);
        const sdk::Rect keys = sdk::Keyboard::shared().frame();
        // The input being edited, the one the keys would cover.
        const auto input = screen->email->textField();
        ASSERT_TRUE(input->isFirstResponder());
        // The field lies in scrolled content and the keys are compared against it in window
        // coordinates, so its bounds are converted before the two are set side by side.
        const sdk::Rect field = input->convert(input->bounds(), window);
        if (c.managed) {
            // The room under the content equals the height of the keys, and the scroll indicator
            // gets the same inset so that it ends above them too.
            EXPECT_EQ(screen->scrollView->contentInset.bottom, keys.height());
            EXPECT_EQ(screen->scrollView->scrollIndicatorInsets.bottom, keys.height());
            EXPECT_LE(field.maxY(), keys.minY());
            // Lifting the field must not push it too far: its top has to stay below the navigation
            // bar, or it would be hidden there instead.
            EXPECT_GE(field.minY(), navigation->navigationBar()->frame().maxY());
        } else {
            EXPECT_EQ(screen->scrollView->contentInset, sdk::EdgeInsets{});
            EXPECT_LE(field.maxY(), keys.minY());  // the large phone has room for the form
        }
        sdk::Keyboard::shared().hide();
        EXPECT_EQ(screen->scrollView->contentInset, sdk::EdgeInsets{});
        EXPECT_EQ(screen->scrollView->scrollIndicatorInsets, sdk::EdgeInsets{});
        if (!c.managed) {
            EXPECT_EQ(screen->scrollView->contentOffset().y, resting);
        }
        window->setRootViewController(nullptr);
    }
    sdk::Screen::main().setProfile(sdk::Screen::standardPhone());
}

}  // namespace Zadovov::profile::zv_profile_modules_test
