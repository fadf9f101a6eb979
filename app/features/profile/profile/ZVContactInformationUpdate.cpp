// ZVContactInformationUpdate.cpp — the contact form's rules, the update, and the form itself.
#include "features/profile/profile/ZVContactInformationUpdate.h"

#include <regex>

#include <sdk/foundation/AsciiCase.h>
#include <sdk/ui/Alerts.h>
#include <sdk/ui/Constraints.h>
#include <sdk/ui/Gestures.h>
#include <sdk/ui/Navigation.h>

#include "features/profile/ZVProfileText.h"
#include "platform/authentication/session/ZVService.h"
#include "platform/authentication/user/ZVUserBuilders.h"
#include "platform/shell/ZVAppCoordinator.h"
#include "platform/uikit/ViewExtensions.h"

namespace Zadovov::profile {
namespace zv_contact_information_update {
namespace {

// Checks, prefills and saves a consultant's two telephones and e-mail, and drives the form that
// edits them. The view model derives the prefilled values from the user it was built with, and
// check() compares each edit against them to give neutral, success or error. The controller runs
// that check before an edit lands in a field, keeps the three resulting states, and asks
// canSubmit() when editing ends whether the button may be pressed. Saving goes through the edit
// client, and its answer returns through two callbacks that viewWillAppear() installs on the view
// model. Both classes hand out weak references to themselves, so a shared_ptr must own them before
// those methods run.
std::optional<std::string> firstOfType(const std::vector<Telephone>& telephones, std::int64_t type) {
    for (const auto& t : telephones)
        if (t.type == type) return t.number;
    return std::nullopt;
}

// Just the exact one-character text is emptied; "--" or "-5" passes through unchanged. The
// prefilled getters end with this, so check() compares against the emptied text and an untouched
// blank field stays neutral.
std::string shown(std::string value) { return value == "-" ? std::string() : value; }

// Characters, not bytes: a multi-byte letter counts once.
std::size_t characters(const std::string& text) {
    std::size_t n = 0;
    // UTF-8 continuation bytes have the bit pattern 10xxxxxx, which the mask 0xC0 reduces to 0x80.
    // For "é" (0xC3 0xA9) the first byte gives 0xC0 and is counted, the second gives 0x80 and is
    // skipped, so n ends at 1.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace
}  // namespace zv_contact_information_update

// The two e-mail messages are looked up once here, while the country code and the stored user are
// wrapped in functions that run at each call. A change of session after construction is therefore
// seen by the next check or save. Tests can assign their own functions to both members.
ZVContactInformationUpdateViewModel::ZVContactInformationUpdateViewModel(
    UserForProfile user, std::shared_ptr<GraphQLEditContactInfoClientProtocol> editContactClient)
    : user(std::move(user)), editContactClient(std::move(editContactClient)),
      emailSuccessMessage(profileText("contact_information_update.email_message")),
      emailErrorMessage(profileText("contact_information_update.email_error_message")),
      countryCodeISO([] { return ZVService::shared()->countryCodeISO(); }), storedUserCode([]() -> std::optional<std::int64_t> {
          if (auto stored = loadStoredUser()) return stored->code;
          return std::nullopt;
      }) {}

// A main telephone wins even when it is "-": the result is then empty and the list is not
// searched. The first entry of type 2 is used when there is no main telephone at all, and an empty
// text when that is missing too.
std::string ZVContactInformationUpdateViewModel::prefilledMobile() const {
    using namespace zv_contact_information_update;
    return shown(user.mainTelephone ? *user.mainTelephone : firstOfType(user.telephones, 2).value_or(""));
}

// The second number comes from the first entry of type 1. An empty result also matters to
// canSubmit(), which treats clearing the field as a change only when something was prefilled here.
std::string ZVContactInformationUpdateViewModel::prefilledSecondary() const {
    using namespace zv_contact_information_update;
    return shown(firstOfType(user.telephones, 1).value_or(""));
}

// Since the prefilled address is lower case and check() compares exactly, retyping a letter as a
// capital counts as a change and is validated.
std::string ZVContactInformationUpdateViewModel::prefilledEmail() const {
    return user.mainEmail ? sdk::ascii::lowercased(*user.mainEmail) : std::string();
}

// The upper limit counts characters, including a leading "+". An unset country function behaves
// like an unknown country and gives 20. The validation message takes its number from here too, so
// the text and the rule cannot drift apart.
std::size_t ZVContactInformationUpdateViewModel::maximumPhoneLength() const {
    return (countryCodeISO ? countryCodeISO() : std::string()) == "MX" ? 13 : 20;
}

std::string ZVContactInformationUpdateViewModel::phoneValidationMessage() const {
    auto format = profileText("contact_information_update.phone_message");
    const auto number = std::to_string(maximumPhoneLength());
    // The translated text may carry any one of these placeholders, and the first kind found is
    // replaced, once. With "MX" a text holding "%d" gets "13" in its place. "%d" does not occur
    // inside "%ld", so trying it first cannot damage the longer marker. A text with no marker is
    // returned as it is.
    for (const std::string marker : {"%d", "%ld", "%@"}) {
        if (auto at = format.find(marker); at != std::string::npos) return format.replace(at, marker.size(), number);
    }
    return format;
}

bool ZVContactInformationUpdateViewModel::isValidPhone(const std::string& text) const {
    // A telephone is judged by its length alone, in characters.
    const auto length = zv_contact_information_update::characters(text);
    // Both ends are included: for "MX", "+525512345678" has 13 characters and passes, while 9 or
    // 14 characters fail. An empty text fails too, so check() must deal with the optional second
    // number before it asks here.
    return length >= 10 && length <= maximumPhoneLength();
}

bool ZVContactInformationUpdateViewModel::isValidEmail(const std::string& text) {
    // The length limit comes first, so the pattern is matched against at most 50 characters. The
    // pattern itself is a function static and is compiled on first use, not at every keystroke.
    if (zv_contact_information_update::characters(text) > 50) return false;
    // Mend: the dots between the parts are literal dots and the domain may have one part before
    // its ending, so an address without a dot in its domain is not taken for a valid one.
    static const std::regex pattern(R"(^[_a-zA-Z0-9-]+(\.[_a-zA-Z0-9-]+)*@[a-zA-Z0-9-]+(\.[a-zA-Z0-9-]+)*(\.[a-zA-Z]{2,4})$)");
    return std::regex_match(text, pattern);
}

std::string ZVContactInformationUpdateViewModel::candidate(const std::string& current, const std::string& typed) {
    // An empty typed text stands for a deletion, which is how the controller passes on a removed
    // character. Deleting from an empty text leaves it empty.
    if (!typed.empty()) return current + typed;
    if (current.empty()) return current;
    std::string out = current;
    // The last character, not the last byte: continuation bytes go with their lead byte.
    while (!out.empty() && (static_cast<unsigned char>(out.back()) & 0xC0) == 0x80) out.pop_back();
    // What remains at the end is the lead byte, or a plain ASCII character. From "José" the loop
    // drops 0xA9 and this line drops 0xC3, leaving "Jos". The test for empty covers a text made of
    // continuation bytes alone.
    if (!out.empty()) out.pop_back();
    return out;
}

// A field whose text equals its prefilled value is neutral and has no message, so going back to
// the original clears earlier feedback. A changed telephone carries the same length message for
// success and error; the state alone tells them apart.
ZVContactInformationUpdateViewModel::Check ZVContactInformationUpdateViewModel::check(Field field,
                                                                                     const std::string& text) const {
    switch (field) {
        case Field::mobile:
            if (text == prefilledMobile()) return {};
            return {isValidPhone(text) ? FeedbackState::success : FeedbackState::error, phoneValidationMessage()};
        case Field::secondary:
            // The second telephone is optional, so an emptied field is neutral here. The mobile
            // case has no such exception: emptying a prefilled mobile number is an error.
            if (text == prefilledSecondary() || text.empty()) return {};
            return {isValidPhone(text) ? FeedbackState::success : FeedbackState::error, phoneValidationMessage()};
        case Field::email:
            if (text == prefilledEmail()) return {};
            return isValidEmail(text) ? Check{FeedbackState::success, emailSuccessMessage}
                                      : Check{FeedbackState::error, emailErrorMessage};
    }
    return {};
}

bool ZVContactInformationUpdateViewModel::canSubmit(FeedbackState mobile, FeedbackState secondary, FeedbackState email,
                                                    const std::string& secondaryText) const {
    // Removing a prefilled second number is a change worth saving, yet check() reports the emptied
    // field as neutral. Without this line that removal alone would never enable the button.
    if (!prefilledSecondary().empty() && secondaryText.empty()) return true;
    const bool anyError = mobile == FeedbackState::error || secondary == FeedbackState::error || email == FeedbackState::error;
    const bool anySuccess =
        mobile == FeedbackState::success || secondary == FeedbackState::success || email == FeedbackState::success;
    // At least one field must have changed to a valid value and none may be in error. Three
    // neutral states give false, so an untouched form cannot be sent; success, neutral, neutral
    // gives true.
    return anySuccess && !anyError;
}

void ZVContactInformationUpdateViewModel::saveContactInformation(const std::string& mobilePhone,
                                                                 const std::string& secondaryPhone, const std::string& email) {
    const auto code = storedUserCode ? storedUserCode() : std::nullopt;
    // Without a signed-in consultant nothing is sent and nothing is told.
    if (!code || !editContactClient) return;
    ZVContactInformation data;
    data.userId = std::to_string(*code);
    data.emails = {email};
    // The second number comes first and the mobile number last. Nothing here labels them, so keep
    // this order. An empty second number is still sent as an entry.
    data.telephones = {secondaryPhone, mobilePhone};
    // The request must not keep the view model alive. If the form is gone when the answer arrives,
    // the lock fails and the result is dropped.
    std::weak_ptr<ZVContactInformationUpdateViewModel> weak = weak_from_this();
    editContactClient->editContactInfo(data, [weak](Result<bool> result) {
        auto self = weak.lock();
        if (!self) return;
        const auto* ok = result.successValue();
        // A failed request and a successful one that answers false both end in
        // onInformationFailed. Only an answer of true counts as saved.
        if (ok && *ok) {
            if (self->onInformationChanged) self->onInformationChanged();
        } else if (self->onInformationFailed) {
            self->onInformationFailed();
        }
    });
}

ZVContactInformationUpdateViewController::ZVContactInformationUpdateViewController(
    std::shared_ptr<ZVContactInformationUpdateViewModel> model)
    : viewModel(std::move(model)), scrollView(sdk::View::make<sdk::ScrollView>()), contentView(sdk::View::make<sdk::View>()),
      loadingView_(LoadingView::make()) {
    // The three inputs differ just in identifier, title and keyboard, so one builder keeps their
    // set-up the same. An unknown default theme falls back to onPrimary.
    auto field = [](std::string_view id, const std::string& title, bool numeric) {
        auto f = VizDS::ui::TextField::make(
            VizDS::availableThemeFromRawValue(ZVAppCoordinator::defaultTheme).value_or(VizDS::AvailableTheme::onPrimary));
        f->configureSize();
        if (numeric) f->configure(VizDS::ui::TextField::InputType::numeric);
        f->addDoneButton();
        f->configureTitle(title);
        f->textField()->accessibilityIdentifier = std::string(id);
        if (!numeric) f->textField()->keyboardType = sdk::KeyboardType::emailAddress;
        return f;
    };
    mobilePhone = field(mobileIdentifier, profileText("contact_information_update.mobile_phone"), true);
    secondaryPhone = field(secondaryIdentifier, profileText("contact_information_update.secondary_phone"), true);
    email = field(emailIdentifier, profileText("contact_information_update.email"), false);
    submitButton = sdk::View::make<VizDS::ui::VizButton>(VizDS::ui::VizButton::contained, VizDS::ui::VizButton::Height::large);
    submitButton->accessibilityIdentifier = std::string(submitIdentifier);
    submitButton->configure(sdk::ascii::uppercased(profileText("contact_information_update.save")));
    // The button starts disabled and changes when updateSubmitButton() runs, which happens as a
    // field ends its editing.
    submitButton->setEnabled(false);
}

void ZVContactInformationUpdateViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    auto root = view();
    root->accessibilityIdentifier = std::string(identifier);
    setTitle(profileText("contact_information_update.title"));
    root->setBackgroundColor(sdk::Color::whiteColor());
    // The order matters: setupForm() adds its inputs to the content view that setupScrollView()
    // has just placed in the hierarchy and ties them to it with constraints.
    setupScrollView();
    setupForm();
    setupKeyboardManager();
    // A tap anywhere on the form puts the keys away: the field being edited ends its editing.
    std::weak_ptr<ZVContactInformationUpdateViewController> weak =
        std::static_pointer_cast<ZVContactInformationUpdateViewController>(shared_from_this());
    auto tap = std::make_shared<sdk::TapGestureRecognizer>([weak](sdk::GestureRecognizer&) {
        if (auto self = weak.lock()) self->view()->endEditing(true);
    });
    // The recognizer covers the whole screen, so it must let touches through; otherwise a tap on
    // the save button could be taken by it.
    tap->cancelsTouchesInView = false;
    root->addGestureRecognizer(tap);
}

void ZVContactInformationUpdateViewController::setupScrollView() {
    auto root = view();
    scrollView->accessibilityIdentifier = std::string(scrollIdentifier);
    scrollView->translatesAutoresizingMaskIntoConstraints = false;
    contentView->translatesAutoresizingMaskIntoConstraints = false;
    // Views join the hierarchy before their constraints are activated, because a constraint needs
    // its two views to share an ancestor.
    root->addSubview(scrollView);
    scrollView->addSubview(contentView);
    sdk::Constraint::activate({
        scrollView->topAnchor().constraintEqualTo(root->topAnchor()),
        scrollView->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
        scrollView->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
        scrollView->bottomAnchor().constraintEqualTo(root->bottomAnchor()),
        contentView->topAnchor().constraintEqualTo(scrollView->topAnchor()),
        contentView->leadingAnchor().constraintEqualTo(scrollView->leadingAnchor()),
        contentView->trailingAnchor().constraintEqualTo(scrollView->trailingAnchor()),
        contentView->bottomAnchor().constraintEqualTo(scrollView->bottomAnchor()),
        contentView->widthAnchor().constraintEqualTo(scrollView->widthAnchor()),
        contentView->heightAnchor().constraintEqualTo(scrollView->heightAnchor()),
    });
}

void ZVContactInformationUpdateViewController::setupForm() {
    std::vector<std::shared_ptr<sdk::Constraint>> constraints;
    // Holds the element placed last, so each one hangs below its predecessor. It is null for the
    // first, which is tied to the content's top instead.
    std::shared_ptr<sdk::View> above;
    for (const std::shared_ptr<sdk::View>& v :
         std::initializer_list<std::shared_ptr<sdk::View>>{mobilePhone, secondaryPhone, email, submitButton}) {
        v->translatesAutoresizingMaskIntoConstraints = false;
        contentView->addSubview(v);
        constraints.push_back(v->leadingAnchor().constraintEqualTo(contentView->leadingAnchor(), formInset));
        constraints.push_back(v->trailingAnchor().constraintEqualTo(contentView->trailingAnchor(), -formInset));
        constraints.push_back(above ? v->topAnchor().constraintEqualTo(above->bottomAnchor(), formGap)
                                    : v->topAnchor().constraintEqualTo(contentView->topAnchor(), formTop));
        above = v;
    }
    // The content view is exactly as tall as the scroll view, so the button is allowed to end up
    // to 500 below its bottom edge.
    auto bottom = submitButton->bottomAnchor().constraintLessThanOrEqualTo(contentView->bottomAnchor(), 500);
    bottom->priority = 999;
    constraints.push_back(bottom);
    sdk::Constraint::activate(constraints);
    std::weak_ptr<ZVContactInformationUpdateViewController> weak =
        std::static_pointer_cast<ZVContactInformationUpdateViewController>(shared_from_this());
    submitButton->addAction(
        [weak](sdk::Control&) {
            if (auto self = weak.lock()) self->submitContactInformation();
        },
        sdk::ControlEvent::touchUpInside);
    setTextFieldDelegates();
    // These are the same values check() compares against, so the form opens with all three states
    // neutral.
    mobilePhone->setText(viewModel->prefilledMobile());
    secondaryPhone->setText(viewModel->prefilledSecondary());
    email->setText(viewModel->prefilledEmail());
}

void ZVContactInformationUpdateViewController::setTextFieldDelegates() {
    // shared_from_this() needs an owning shared_ptr, so the delegates are set while the view loads
    // and not in the constructor.
    auto self = std::static_pointer_cast<ZVContactInformationUpdateViewController>(shared_from_this());
    for (const auto& field : {mobilePhone, secondaryPhone, email}) field->textField()->delegate = self;
}

void ZVContactInformationUpdateViewController::setupKeyboardManager() {
    keyboardManager = std::make_unique<ZVKeyboardManager>(
        scrollView, std::vector<ScreenType>{ScreenType::iPhone5, ScreenType::iPhone6_6s_7_8});
}

void ZVContactInformationUpdateViewController::viewWillAppear(bool animated) {
    ZVViewController::viewWillAppear(animated);
    if (auto navigation = navigationController()) setNavigationBarShadow(*navigation, true);
    std::weak_ptr<ZVContactInformationUpdateViewController> weak =
        std::static_pointer_cast<ZVContactInformationUpdateViewController>(shared_from_this());
    // Plain assignment replaces the earlier callback, so appearing again does not make one answer
    // run twice.
    viewModel->onInformationChanged = [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->stopLoading();
        // The listener hears of the change before the screen is popped. The locked self keeps the
        // controller alive until the callback ends, even if the pop releases it.
        if (self->onInformationChanged) self->onInformationChanged();
        if (auto navigation = self->navigationController()) navigation->popViewController(true);
    };
    viewModel->onInformationFailed = [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->stopLoading();
        self->showAlertText("contact_information_update.error_message");
    };
}

void ZVContactInformationUpdateViewController::apply(ZVContactInformationUpdateViewModel::Field field,
                                                     const ZVContactInformationUpdateViewModel::Check& check) {
    using F = ZVContactInformationUpdateViewModel::Field;
    using Shown = VizDS::ui::TextField::FeedbackState;
    // A reference to the stored state, so the assignment below is what canSubmit() later reads.
    // The field's look is set from the same check, which keeps the two in step.
    auto& state = field == F::mobile ? mobilePhoneState : field == F::secondary ? secondaryPhoneState : emailState;
    const auto& input = field == F::mobile ? mobilePhone : field == F::secondary ? secondaryPhone : email;
    state = check.state;
    input->configureState(check.state == FeedbackState::error     ? Shown::error
                          : check.state == FeedbackState::success ? Shown::success
                                                                  : Shown::neutral,
                          check.message);
}

bool ZVContactInformationUpdateViewController::shouldChangeCharactersIn(sdk::TextField& field, sdk::Range,
                                                                        const std::string& replacement) {
    using F = ZVContactInformationUpdateViewModel::Field;
    std::optional<F> which;
    if (&field == mobilePhone->textField().get()) which = F::mobile;
    else if (&field == secondaryPhone->textField().get()) which = F::secondary;
    else if (&field == email->textField().get()) which = F::email;
    if (!which) return false;
    // The question comes before the edit is applied, so field.text() is still the old text and the
    // new one has to be worked out by candidate().
    apply(*which, viewModel->check(*which, ZVContactInformationUpdateViewModel::candidate(field.text(), replacement)));
    // The edit is accepted even when the check gave an error; validation colours the field and
    // holds back the button, but does not block typing.
    return true;
}

bool ZVContactInformationUpdateViewController::textFieldShouldReturn(sdk::TextField& field) {
    field.resignFirstResponder();
    return true;
}

void ZVContactInformationUpdateViewController::textFieldDidEndEditing(sdk::TextField&) { updateSubmitButton(); }

void ZVContactInformationUpdateViewController::updateSubmitButton() {
    // The states come from the last check of each field, while the second telephone's text is read
    // live to notice that it was cleared.
    submitButton->setEnabled(viewModel->canSubmit(mobilePhoneState, secondaryPhoneState, emailState, secondaryPhone->text()));
}

void ZVContactInformationUpdateViewController::showAlertText(const std::string& key) {
    auto alert = sdk::AlertController::make("", profileText(key));
    alert->addAction(sdk::AlertAction::make(profileText("accept"), sdk::AlertAction::Style::defaultStyle));
    present(alert, true);
}

void ZVContactInformationUpdateViewController::submitContactInformation() {
    loadingView_->setBackgroundColor(sdk::Color{0xf8 / 255.0, 0xf8 / 255.0, 0xf8 / 255.0, 0.5});
    startLoading();
    // Mobile number and e-mail are mandatory, whatever the button's state allowed. The second
    // telephone may be empty and is passed on like that.
    if (!mobilePhone->text().empty() && !email->text().empty()) {
        viewModel->saveContactInformation(mobilePhone->text(), secondaryPhone->text(), email->text());
        // The loading view stays up here; the callbacks set in viewWillAppear() take it down when
        // the answer arrives.
        return;
    }
    showAlertText("contact_information_update.empty_error_message");
    stopLoading();
}

}  // namespace Zadovov::profile
