// ZVManualAssistanceViewController.cpp — the manual entry's views, lookups and registration.
#include "features/calendar/attendance/ZVManualAssistanceViewController.h"

#include <algorithm>
#include <charconv>

#include <sdk/foundation/Graphemes.h>
#include <sdk/foundation/NotificationCenter.h>
#include <sdk/system/Keyboard.h>
#include <sdk/ui/Gestures.h>
#include <sdk/ui/Navigation.h>

#include "features/calendar/attendance/ZVAssistanceLayout.h"
#include "features/calendar/attendance/ZVWorkshopDetailViewController.h"
#include "platform/shell/ZVCountryType.h"
#include "platform/shell/ZVLocalization.h"
#include "platform/uikit/AlertExtensions.h"
#include "platform/uikit/ViewExtensions.h"

namespace Zadovov {

namespace {

// The typed text read as a decimal whole number and written again ("00123" → "123"); "0" for a
// text that is no such number.
std::string lookupIdentifier(const std::string& text) {
    std::int64_t value = 0;
    const auto* begin = text.data();
    const auto* end = text.data() + text.size();
    // from_chars accepts a minus sign but no plus, so the plus is stepped over by hand: "+5" gives
    // 5. With "+-5" the plus stays in place and the parse fails, which gives "0" and not -5; a
    // lone "+" ends the same way.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') ++begin;   // a leading plus sign reads as a number too
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // The whole text has to be used up: "12a" parses as 12 but stops at the letter, so it yields
    // "0". A leading space, an empty text and a number too large for 64 bits yield "0" as well.
    if (text.empty() || ec != std::errc() || ptr != end) return "0";
    return std::to_string(value);
}

}  // namespace

// Any client may be null here, as trackAssistance and registerAttendant test each one before its
// call and end in failed() without it. A missing currentUserCode is also accepted and is sent as 0
// in the group lookup.
ZVManualAssistanceViewModel::ZVManualAssistanceViewModel(const std::string& eventId, const std::string& eventName,
                                                         std::shared_ptr<GraphQLUserClientProtocol> userClient,
                                                         std::shared_ptr<GraphQLEventsClientProtocol> eventClient,
                                                         std::shared_ptr<GraphQLGroupClientProtocol> groupClient,
                                                         std::optional<std::int64_t> currentUserCode)
    : userClient(std::move(userClient)), eventClient(std::move(eventClient)), groupClient(std::move(groupClient)),
      currentUserCode(currentUserCode) {
    eventParam.id = eventId;
    eventParam.title = eventName;
}

std::shared_ptr<ZVManualAssistanceViewModel> ZVManualAssistanceViewModel::make(const std::string& eventId, const std::string& eventName) {
    // Each accessor returns something callable, hence the double parentheses: the clients and the
    // signed-in code are fetched when the view model is made, and a later change of consultant
    // does not reach a view model that already exists.
    return std::make_shared<ZVManualAssistanceViewModel>(eventId, eventName, attendanceUserClient()(), attendanceEventsClient()(),
                                                         attendanceGroupClient()(), ZVUnderstoodViewController::storedUserCode()());
}

ZVManualAssistanceViewController::ZVManualAssistanceViewController() : loadingView_(SmallLoadingView::make()) {}

std::shared_ptr<ZVManualAssistanceViewModel> ZVManualAssistanceViewController::manualViewModel() {
    // The view model is looked up once and the answer kept, even when it is null. It therefore has
    // to be assigned before the first call, which viewDidLoad makes; one set later would not be
    // seen here.
    if (!viewModelRead_) {
        viewModel_ = viewModel<ZVManualAssistanceViewModel>();
        viewModelRead_ = true;
    }
    return viewModel_;
}

std::optional<std::string> ZVManualAssistanceViewController::tagType() const {
    // This method is const and cannot fill the cache of manualViewModel, so it looks the view
    // model up afresh each time.
    if (!viewModel<ZVManualAssistanceViewModel>()) return std::nullopt;
    return std::string(ZVManualAssistanceViewModel::tagType);
}

ZVManualAssistanceViewController::~ZVManualAssistanceViewController() {
    // The observers hold only a weak reference to this screen, so a late keyboard notice would do
    // nothing, but their registrations would stay in the shared centre if the tokens were not
    // given back.
    for (const auto& token : keyboardTokens_) sdk::NotificationCenter::defaultCenter().removeObserver(token);
}

void ZVManualAssistanceViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    // The views come first, because keyboardFrameChanged works on the constraints that buildViews
    // stores in buttonsAbove_.
    buildViews();
    auto root = view();
    std::weak_ptr<ZVManualAssistanceViewController> weak = std::static_pointer_cast<ZVManualAssistanceViewController>(shared_from_this());
    // While the code is typed the two buttons stand above the keys, as far over them as over the
    // screen's bottom, instead of under them.
    keyboardTokens_ = sdk::Keyboard::observeFrame([weak](std::optional<sdk::Rect> keys) {
        if (auto self = weak.lock()) self->keyboardFrameChanged(keys);
    });
    // A tap on the background puts the keyboard away.
    root->addGestureRecognizer(std::make_shared<sdk::TapGestureRecognizer>([weak](sdk::GestureRecognizer&) {
        if (auto self = weak.lock()) dismissKeyboard(*self);
    }));
    if (auto model = manualViewModel(); model && model->eventParam.title) setTitle(*model->eventParam.title);
    setBackButtonTitle(*this);
}

void ZVManualAssistanceViewController::viewWillAppear(bool animated) {
    ZVViewController::viewWillAppear(animated);
    // trackAssistance switches the button off and does not switch it on again, so returning from a
    // result screen has to do it or no second try would be possible. Only the enabled state
    // changes here; the colours belong to updateTrackButton.
    if (auto button = trackAssistanceButton.lock()) button->setEnabled(true);
    if (auto navigation = navigationController()) setNavigationBarShadow(*navigation, true);
}

void ZVManualAssistanceViewController::buildViews() {
    auto root = view();
    root->setBackgroundColor(sdk::Color::white(1));
    // If the root view has no size yet, 375 by 812 stands in, so that the frames below never get a
    // negative width or position.
    const double width = root->bounds().width() > 0 ? root->bounds().width() : 375;
    const double height = root->bounds().height() > 0 ? root->bounds().height() : 812;
    auto title = sdk::View::make<sdk::Label>();
    title->accessibilityIdentifier = "manualAssistance.title";
    title->font = sdk::Font::boldSystemFont(20);
    title->setText(localizedForStoredCountry("manual-assistance-title"));
    title->setFrame(sdk::Rect(24, 120, width - 48, 28));
    auto subtitle = sdk::View::make<sdk::Label>();
    subtitle->accessibilityIdentifier = "manualAssistance.subtitle";
    subtitle->numberOfLines = 0;
    subtitle->setText(localizedForStoredCountry("manual-assistance.description"));
    subtitle->setFrame(sdk::Rect(24, 156, width - 48, 48));
    auto field = ZVUnderlinedVerificationTextField::make(sdk::Rect(24, 224, width - 48, 44));
    field->accessibilityIdentifier = "manualAssistance.code";
    field->placeholder = localizedForStoredCountry("assistance-success.code");
    field->font = sdk::Font::systemFont(22);
    auto track = sdk::View::make<JXButton>();
    track->accessibilityIdentifier = "manualAssistance.track";
    track->typeButton = TypeButton::zodod;
    track->awakeFromNib();
    track->setTitle(localizedForStoredCountry("manual-assistance.track-button-text"));
    track->setFrame(sdk::Rect(24, height - 200, width - 48, 48));
    auto scan = sdk::View::make<JXButton>();
    scan->accessibilityIdentifier = "manualAssistance.scanAgain";
    scan->typeButton = TypeButton::zododSecondForm;
    scan->awakeFromNib();
    scan->setTitle(localizedForStoredCountry("manual-assistance.scan-again-button-text"));
    scan->setFrame(sdk::Rect(24, height - 140, width - 48, 48));
    // The closures are kept by controls inside this screen's own view. A strong reference in them
    // would form a cycle and the screen, with its keyboard observers, would never be released.
    std::weak_ptr<ZVManualAssistanceViewController> weak = std::static_pointer_cast<ZVManualAssistanceViewController>(shared_from_this());
    track->addAction([weak](sdk::Control&) {
        if (auto self = weak.lock()) self->onTrackAssistancePressed();
    }, sdk::ControlEvent::touchUpInside);
    scan->addAction([weak](sdk::Control&) {
        if (auto self = weak.lock()) self->onScanAgainPressed();
    }, sdk::ControlEvent::touchUpInside);
    using namespace assistanceLayout;
    pinTop(root, title, 32, 28);
    pinTop(root, subtitle, 68, 48);
    pinTop(root, field, 136, 44);
    // The lower button takes 24 to 72 above the bottom (24 + 48) and the upper one starts at 84,
    // which leaves 12 between them. Each constraint is stored with its resting distance, so that
    // the keyboard lift can be added to it and taken away again.
    buttonsAbove_ = {{pinBottom(root, track, 84, 48), 84}, {pinBottom(root, scan, 24, 48), 24}};
    titleLabel = title;
    subtitleLabel = subtitle;
    codeTextField = field;
    trackAssistanceButton = track;
    scanAgainButton = scan;
    if (manualViewModel()) {
        // More than one character as she sees them: an accented letter is one, not its bytes.
        field->validNumberCondition = [](const std::string& text) { return sdk::graphemes::count(text) > 1; };
        // The field reports its state as she types, and only a valid one, by the condition above,
        // lights the button.
        field->onStateChanged = [weak](TextFieldState state) {
            if (auto self = weak.lock()) self->updateTrackButton(state == TextFieldState::valid);
        };
        field->setSpacing(5.0);
        field->setTintColor(sdk::Color::hex(tintColor));
    }
    // This has to follow the assignment of trackAssistanceButton, since updateTrackButton returns
    // without effect while that reference is empty.
    updateTrackButton(false);
}

void ZVManualAssistanceViewController::keyboardFrameChanged(const std::optional<sdk::Rect>& keyboard) {
    auto root = view();
    double lift = 0;
    if (keyboard) {
        // The keyboard's frame is in screen coordinates, so the view's bounds are converted before
        // the two are compared. Outside a window there is nothing to convert to and the plain
        // frame is used.
        const auto onScreen = root->window() ? root->convert(root->bounds(), nullptr) : root->frame();
        // The lift is how far the keys reach above the safe area. With a view ending at 812, keys
        // starting at 476 and an inset of 34 it is 812 - 476 - 34 = 302. Keys that stand below
        // that edge would give a negative number, which becomes 0.
        lift = std::max(0.0, onScreen.maxY() - keyboard->minY() - root->safeAreaInsets().bottom);
    }
    // The sum starts from the stored resting distance and not from the current constant, so
    // repeated notices do not add up. A lift of 302 gives 386 and 326; without a keyboard the
    // constants return to 84 and 24.
    for (const auto& [constraint, bottom] : buttonsAbove_) constraint->constant = bottom + lift;
    root->setNeedsLayout();
}

void ZVManualAssistanceViewController::updateTrackButton(bool enabled) {
    auto button = trackAssistanceButton.lock();
    if (!button) return;
    if (enabled) {
        button->setBackgroundColor(sdk::Color::hex(enabledColor));
        button->setTitleColor(sdk::Color::white(1));
        setBorderColor(*button, sdk::Color::clear());
        setBorderWidth(*button, 0);
    } else {
        button->setBackgroundColor(sdk::Color::white(1));
        button->setTitleColor(sdk::Color::hex(disabledColor));
        setBorderColor(*button, sdk::Color::hex(disabledColor));
        setBorderWidth(*button, 1);
    }
    button->setEnabled(enabled);
}

void ZVManualAssistanceViewController::onScanAgainPressed() {
    if (auto navigation = navigationController()) navigation->popViewController(true);
}

// The common end of each failed step after loading has begun: the indicator is stopped before the
// failure screen opens. The workshop's identifier and title go along, as empty texts if absent, so
// that screen can offer manual entry for the same workshop.
void ZVManualAssistanceViewController::failed() {
    stopLoading();
    auto model = manualViewModel();
    showFailure(model ? model->eventParam.id.value_or("") : std::string(), model ? model->eventParam.title.value_or("") : std::string());
}

// Runs up to three requests in a row, each started from the answer to the one before: the
// consultant lookup, outside Peru the group lookup if the first finds nobody, then
// registerAttendant. Loading spans the whole chain, so each way out has to stop it, through
// failed() or in the last answer.
void ZVManualAssistanceViewController::trackAssistance() {
    auto model = manualViewModel();
    if (!model) return;
    // Switched off before the first request, so that a second tap does not send the code again.
    if (auto button = trackAssistanceButton.lock()) button->setEnabled(false);
    auto field = codeTextField.lock();
    const std::string text = field ? field->text() : std::string();
    startLoading();
    std::weak_ptr<ZVManualAssistanceViewController> weak = std::static_pointer_cast<ZVManualAssistanceViewController>(shared_from_this());
    if (!model->userClient) return failed();
    // The text is copied into the closure, so what she types while waiting does not change who is
    // registered. If the screen has gone by the time an answer arrives, the chain ends there
    // without a word.
    model->userClient->fetchUser(lookupIdentifier(text), std::nullopt, [weak, text](Result<User> result) {
        auto self = weak.lock();
        if (!self) return;
        if (result.successValue()) return self->registerAttendant(text);
        if (countryType::current() == ZVCountryType::peru) return self->failed();
        auto model = self->manualViewModel();
        if (!model || !model->groupClient) return self->failed();
        // The text goes out as typed, not through lookupIdentifier, because a document may hold
        // letters or leading zeros that the number form would lose.
        model->groupClient->fetchUsers(1, 10, model->currentUserCode.value_or(0), text, std::nullopt, std::nullopt, std::nullopt,
                                       std::vector<std::int64_t>{}, std::nullopt, std::nullopt, std::nullopt,
                                       [weak](Result<std::vector<GraphQLGroupMember>> members) {
                                           auto self = weak.lock();
                                           if (!self) return;
                                           const auto* list = members.successValue();
                                           // A failed request and an empty list count the same. If
                                           // several members match, the first is the one
                                           // registered.
                                           if (!list || list->empty()) return self->failed();
                                           self->registerAttendant(list->front().id);
                                       });
    });
}

void ZVManualAssistanceViewController::registerAttendant(const std::string& userId) {
    auto model = manualViewModel();
    if (!model || !model->eventClient) return failed();
    std::weak_ptr<ZVManualAssistanceViewController> weak = std::static_pointer_cast<ZVManualAssistanceViewController>(shared_from_this());
    // The entry is marked as manual, which tells the gateway how the attendance was taken.
    model->eventClient->loadAttendant(model->eventParam.id.value_or(""), userId, std::string(rawValue(TypeAssistance::manual)),
                                      [weak, userId](Result<ZVLoadAttendants> result) {
                                          auto self = weak.lock();
                                          if (!self) return;
                                          const auto* answer = result.successValue();
                                          if (!answer) return self->failed();
                                          // Loading stops before the flag is looked at, so an
                                          // answer without it does not leave the indicator
                                          // turning.
                                          self->stopLoading();
                                          // An answer without the flag opens nothing; the button waits for the next appearance.
                                          if (!answer->successful) return;
                                          auto model = self->manualViewModel();
                                          const std::string title = model ? model->eventParam.title.value_or("") : std::string();
                                          // A true flag opens the duplicate screen; a false one
                                          // opens the success screen with the code just
                                          // registered.
                                          if (*answer->successful) self->showDuplicate(title);
                                          else self->showSuccess(title, userId);
                                      });
}

}  // namespace Zadovov
