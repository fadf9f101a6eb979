// ZVTrackingResultViewControllers.cpp — the result screens' views, texts and ways back.
#include "features/calendar/attendance/ZVTrackingResultViewControllers.h"

#include <sdk/ui/Navigation.h>

#include "features/calendar/attendance/ZVAssistanceLayout.h"
#include "features/calendar/attendance/ZVAssistanceStack.h"
#include "features/calendar/attendance/ZVManualAssistanceViewController.h"
#include "platform/shell/ZVLocalization.h"
#include "platform/uikit/ViewExtensions.h"

namespace Zadovov {

namespace {

// Shows how an attendance entry ended: registered, already registered, or failed. Each screen
// builds its views in viewDidLoad, takes its texts from its view model and still loads without
// one, only with less text and no tag. Button taps arrive through weak references, and the ways
// back and on go through ZVAssistanceStack. That code is given isManualEntry, so it can recognise
// the manual entry among the screens by its type. The failure screen alone also leads to manual
// entry, for the same workshop.
bool isManualEntry(const std::shared_ptr<sdk::ViewController>& screen) {
    return std::dynamic_pointer_cast<ZVManualAssistanceViewController>(screen) != nullptr;
}

// Works on UTF-8 bytes, since toupper sees one byte at a time and cannot handle a two-byte letter.
// ASCII letters go through toupper; those led by 0xC3, the accented Latin ones, are changed by
// hand.
std::string upper(std::string text) {
    // The button texts are upper-cased as written; accented letters of these texts are few.
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // toupper is undefined for negative values, and a plain char above 0x7F may be negative,
        // hence the unsigned byte.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == 0xC3 && i + 1 < text.size()) {
            unsigned char next = static_cast<unsigned char>(text[i + 1]);
            // Small and capital letters lie 0x20 apart here: "é" is C3 A9 and becomes C3 89, "É".
            // B7 is the division sign and BF is "ÿ", whose capital lies outside this block, so
            // both stay as they are.
            if (next >= 0xA0 && next <= 0xBE && next != 0xB7) next = static_cast<unsigned char>(next - 0x20);
            out.push_back(static_cast<char>(c));
            out.push_back(static_cast<char>(next));
            // The second byte is already written; without this extra step the loop would handle it
            // again as a character of its own.
            ++i;
            continue;
        }
        out.push_back(static_cast<char>(std::toupper(c)));
    }
    return out;
}

// A view that has no size yet counts as 375 wide, so positions worked out from the width stay on
// the screen.
double widthOf(const sdk::View& root) { return root.bounds().width() > 0 ? root.bounds().width() : 375; }

std::shared_ptr<sdk::Label> label(const std::string& identifier, double size, bool bold) {
    auto l = sdk::View::make<sdk::Label>();
    l->accessibilityIdentifier = identifier;
    l->font = bold ? sdk::Font::boldSystemFont(size) : sdk::Font::systemFont(size);
    l->textAlignment = sdk::TextAlignment::center;
    l->numberOfLines = 0;
    return l;
}

std::shared_ptr<JXButton> button(const std::string& identifier, TypeButton type) {
    auto b = sdk::View::make<JXButton>();
    b->accessibilityIdentifier = identifier;
    b->typeButton = type;
    // The button is made in code, so no nib loading makes this call and it is made by hand, after
    // the type is set.
    b->awakeFromNib();
    return b;
}

void returnToScannerFrom(sdk::ViewController& screen) {
    // The navigation controller is passed on as it is, and it is null when the screen is not on a
    // stack.
    ZVAssistanceStack::returnToScanner(screen.navigationController(), isManualEntry);
}

}  // namespace

// MARK: success

std::optional<std::string> ZVTrackingSuccessViewController::tagType() const {
    if (!successViewModel()) return std::nullopt;
    return std::string("trackingSuccess");
}

void ZVTrackingSuccessViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    auto root = view();
    root->setBackgroundColor(sdk::Color::white(1));
    const double width = widthOf(*root);
    (void)width;
    auto check = sdk::View::make<sdk::ImageView>();
    check->accessibilityIdentifier = "trackingSuccess.check";
    check->setImage(sdk::Image::named("icCheck"));
    // Half the width less half the image centres it: 375 / 2 - 40 = 147.5.
    check->setFrame(sdk::Rect(width / 2 - 40, 150, 80, 80));
    check->contentMode = sdk::ContentMode::scaleAspectFit;
    auto code = label("trackingSuccess.code", 20, true);

    auto confirmed = label("trackingSuccess.confirmed", 17, false);
    confirmed->setText(localizedForStoredCountry("assistance-one"));

    auto track = button("trackingSuccess.continue", TypeButton::zodod);
    addShadow(*track, 8);
    track->setTitle(upper(localizedForStoredCountry("assistance-success.continue-tracking")));

    // The button lives in this screen's view and keeps its action, so a strong reference would
    // keep the screen alive through its own button.
    std::weak_ptr<ZVTrackingSuccessViewController> weak = std::static_pointer_cast<ZVTrackingSuccessViewController>(shared_from_this());
    track->addAction([weak](sdk::Control&) {
        if (auto self = weak.lock()) self->onScanAgainPressed();
    }, sdk::ControlEvent::touchUpInside);
    using namespace assistanceLayout;
    pinTop(root, check, 40, 80);
    check->contentMode = sdk::ContentMode::center;
    pinTop(root, code, 140, 30);
    pinTop(root, confirmed, 180, 26);
    pinBottom(root, track, 24, 48);
    checkImage = check;
    codeLabel = code;
    confirmedAssistanceLabel = confirmed;
    trackAssistanceButton = track;
    auto model = successViewModel();
    // The title and the code come only from the view model. Without one the screen still appears,
    // with its fixed texts and the way back to the scanner.
    if (model) setTitle(model->eventName);
    if (model) code->setText(model->codeText());
}

void ZVTrackingSuccessViewController::viewWillAppear(bool animated) {
    ZVViewController::viewWillAppear(animated);
    if (auto navigation = navigationController()) setNavigationBarShadow(*navigation, true);
}

void ZVTrackingSuccessViewController::returnToScanner() { returnToScannerFrom(*this); }

// MARK: duplicate

std::optional<std::string> ZVTrackingDuplicateViewController::tagType() const {
    if (!duplicateViewModel()) return std::nullopt;
    // The failure screen returns the same text, so the tag alone does not tell the two apart.
    return std::string("trackingFailure");
}

void ZVTrackingDuplicateViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    auto root = view();
    root->setBackgroundColor(sdk::Color::white(1));
    const double width = widthOf(*root);
    (void)width;
    auto icon = sdk::View::make<sdk::ImageView>();
    icon->accessibilityIdentifier = "trackingDuplicate.icon";
    icon->setImage(sdk::Image::named("icError"));

    auto title = label("trackingDuplicate.title", 22, true);
    title->setText(localizedForStoredCountry("error_oops"));

    auto subtitle = label("trackingDuplicate.subtitle", 17, false);
    subtitle->setText(localizedForStoredCountry("assistance-duplicate.error-subTitle"));

    auto take = button("trackingDuplicate.continue", TypeButton::zodod);
    // Set after button() has run awakeFromNib, so this colour replaces whatever background the
    // button type brought.
    take->setBackgroundColor(sdk::Color::hex(buttonColor));
    addShadow(*take, 8);
    take->setTitle(upper(localizedForStoredCountry("assistance-success.continue-tracking")));

    std::weak_ptr<ZVTrackingDuplicateViewController> weak = std::static_pointer_cast<ZVTrackingDuplicateViewController>(shared_from_this());
    take->addAction([weak](sdk::Control&) {
        if (auto self = weak.lock()) self->onScanAgainPressed();
    }, sdk::ControlEvent::touchUpInside);
    using namespace assistanceLayout;
    pinTop(root, icon, 40, 80);
    icon->contentMode = sdk::ContentMode::center;
    pinTop(root, title, 140, 30);
    pinTop(root, subtitle, 180, 50);
    pinBottom(root, take, 24, 48);
    iconImageView = icon;
    textTitle = title;
    textSubTitle = subtitle;
    buttonTakeAssistance = take;
    auto model = duplicateViewModel();
    // The workshop's name is optional here, and without it the title is left as it was.
    if (model && model->eventName) setTitle(*model->eventName);
}

void ZVTrackingDuplicateViewController::viewWillAppear(bool animated) {
    ZVViewController::viewWillAppear(animated);
    // The bar belongs to the navigation controller and is shared by its screens, so each result
    // screen sets the shadow whenever it appears. This one turns it off, and the other two turn it
    // on again.
    if (auto navigation = navigationController()) setNavigationBarShadow(*navigation, false);
}

void ZVTrackingDuplicateViewController::returnToScanner() { returnToScannerFrom(*this); }

// MARK: failure

std::optional<std::string> ZVTrackingFailureViewController::tagType() const {
    if (!failureViewModel()) return std::nullopt;
    return std::string("trackingFailure");
}

void ZVTrackingFailureViewController::viewDidLoad() {
    ZVViewController::viewDidLoad();
    auto root = view();
    root->setBackgroundColor(sdk::Color::white(1));
    const double width = widthOf(*root);
    (void)width;
    auto title = label("trackingFailure.title", 22, true);
    title->setText(localizedForStoredCountry("workshop-error.error-title"));

    auto description = label("trackingFailure.description", 17, false);
    description->setText(localizedForStoredCountry("workshop-error.error-description"));

    auto manual = button("trackingFailure.manualCode", TypeButton::zododSecondForm);
    addShadow(*manual, 8);
    // Both titles on this screen are shown as the localisation has them, without the upper-casing
    // used on the other two.
    manual->setTitle(localizedForStoredCountry("assistance-scanner.manual-code-button"));

    auto scan = button("trackingFailure.scanAgain", TypeButton::zodod);
    scan->setTitle(localizedForStoredCountry("manual-assistance.scan-again-button-text"));

    std::weak_ptr<ZVTrackingFailureViewController> weak = std::static_pointer_cast<ZVTrackingFailureViewController>(shared_from_this());
    manual->addAction([weak](sdk::Control&) {
        if (auto self = weak.lock()) self->onManualCodePressed();
    }, sdk::ControlEvent::touchUpInside);
    scan->addAction([weak](sdk::Control&) {
        if (auto self = weak.lock()) self->onScanAgainPressed();
    }, sdk::ControlEvent::touchUpInside);
    using namespace assistanceLayout;
    pinTop(root, title, 60, 60);
    pinTop(root, description, 130, 70);
    // Manual entry sits above scanning again: the lower button ends at 24 + 48 = 72 and this one
    // starts at 84, a gap of 12.
    pinBottom(root, manual, 84, 48);
    pinBottom(root, scan, 24, 48);
    manualCodeButton = manual;
    scanAgainButton = scan;
    errorTitleLabel = title;
    errorDescriptionLabel = description;
    auto model = failureViewModel();
    if (model && model->eventName) setTitle(*model->eventName);
}

void ZVTrackingFailureViewController::viewWillAppear(bool animated) {
    ZVViewController::viewWillAppear(animated);
    if (auto navigation = navigationController()) setNavigationBarShadow(*navigation, true);
}

void ZVTrackingFailureViewController::returnToScanner() { returnToScannerFrom(*this); }

void ZVTrackingFailureViewController::openManualEntry() {
    auto model = failureViewModel();
    auto navigation = navigationController();
    // Without a view model there is no workshop to register for, and without a navigation
    // controller nowhere to show the entry, so the tap does nothing.
    if (!model || !navigation) return;
    const std::string eventId = model->eventId.value_or("");
    const std::string eventName = model->eventName.value_or("");
    // The screen is built only if ZVAssistanceStack calls this closure. It holds copies of the two
    // texts and no reference to this screen, so it does not depend on this screen staying alive.
    ZVAssistanceStack::openManualEntry(navigation, isManualEntry, [eventId, eventName]() -> std::shared_ptr<sdk::ViewController> {
        auto screen = ZVViewController::instantiate<ZVManualAssistanceViewController>();
        if (!screen) return nullptr;
        // The view model has to be in place before the screen loads, because manualViewModel keeps
        // the first answer it gets, even an empty one.
        screen->baseViewModel = ZVManualAssistanceViewModel::make(eventId, eventName);
        screen->completion = nullptr;
        return screen;
    });
}

}  // namespace Zadovov
