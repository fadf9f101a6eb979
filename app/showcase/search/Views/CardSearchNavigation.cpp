// CardSearchNavigation.cpp — the search bar's buttons, field and pause timer.
#include "Views/CardSearchNavigation.h"

#include <VirazEdad/VizSessionManager.h>
#include <VizDS/VizDS.h>
#include <sdk/foundation/Graphemes.h>
#include <sdk/ui/Constraints.h>

#include "Foundation/Localization.h"

namespace VizShowcase {

// Turns typing in the search field into delegate calls, and places the field and the two buttons
// in a screen's app bar. Call make first, then configure with the view controller; build only
// prepares the views. Each edit stores the text in `term_` and restarts a one-shot timer, whose
// firing sends the stored term for completion. The search key bypasses that pause and cancels it.
// The delegate is weak and looked up at each event, so it may be set after configure.
std::shared_ptr<CardSearchNavigation> CardSearchNavigation::make() {
    auto navigation = std::make_shared<CardSearchNavigation>();
    navigation->build();
    return navigation;
}

void CardSearchNavigation::build() {
    // Read once, so the back button's accessibility label stays in the language that was current
    // when the bar was built.
    const std::string language = VirazEdad::VizSessionManager::shared().getLanguage();
    backButton = std::make_shared<VizDS::ui::VizIconButton>(VizDS::VizIconButton::Style::standardDefault, 0);
    backButton->configure(VizDSIcons::getIcon(245));
    backButton->isAccessibilityElement = true;
    backButton->accessibilityIdentifier = "appBarBackButton";
    backButton->accessibilityLabel = localized("backButton", accessibilityTable, language);
    backButton->translatesAutoresizingMaskIntoConstraints = false;

    searchBarImage = std::make_shared<sdk::ImageView>(sdk::Image::named("magnifyingglass"));
    searchBarImage->setTintColor(VizDS::VizColors::lowEmphasis());

    searchBarTextField = std::make_shared<sdk::TextField>();
    searchBarTextField->leftView = searchBarImage;
    searchBarTextField->leftViewMode = sdk::TextField::ViewMode::always;
    searchBarTextField->setBackgroundColor(VizDS::VizColors::background());
    searchBarTextField->borderStyle = sdk::TextField::BorderStyle::roundedRect;
    searchBarTextField->placeholder = localizedShowcase("searchPlaceholder");
    searchBarTextField->clearButtonMode = sdk::TextField::ViewMode::whileEditing;
    searchBarTextField->returnKeyType = sdk::ReturnKeyType::search;
    searchBarTextField->inputAccessoryView = std::make_shared<sdk::View>();
    searchBarTextField->layoutMargins = sdk::EdgeInsets{0, 8, 0, 8};
    searchBarTextField->accessibilityIdentifier = "cardSearchTextField";
    searchBarTextField->translatesAutoresizingMaskIntoConstraints = false;
    // The field, not the back button, takes the room of the row.
    searchBarTextField->contentHuggingPriority[0] = sdk::LayoutPriority::defaultLow - 1;
    // This object owns the field, and the field holds these actions, so they capture it weakly to
    // avoid an ownership cycle.
    std::weak_ptr<CardSearchNavigation> weak = weak_from_this();
    searchBarTextField->addAction(
        [weak](sdk::Control&) {
            if (auto self = weak.lock()) self->didEditingChange();
        },
        sdk::ControlEvent::editingChanged);
    // This event is the search key, while editingChanged above covers edits to the text.
    searchBarTextField->addAction(
        [weak](sdk::Control&) {
            if (auto self = weak.lock()) self->didPressSearch();
        },
        sdk::ControlEvent::editingDidEndOnExit);
    searchBarTextField->addAction(
        [weak](sdk::Control&) {
            if (auto self = weak.lock()) self->didBeginEditing();
        },
        sdk::ControlEvent::editingDidBegin);
    // Needed for textFieldShouldClear to be called. shared_from_this works here only because make
    // already holds the object in a shared_ptr.
    searchBarTextField->delegate = std::static_pointer_cast<sdk::TextFieldDelegate>(shared_from_this());

    basketButton = std::make_shared<VizDS::ui::VizIconButton>(VizDS::VizIconButton::Style::standardDefault, 0);
    basketButton->configure(VizDSIcons::getIcon(201));
    basketButton->isAccessibilityElement = true;
    basketButton->accessibilityIdentifier = "appBarBagButton";
    basketButton->translatesAutoresizingMaskIntoConstraints = false;

    navigationView = std::make_shared<sdk::StackView>();
    navigationView->axis = sdk::StackView::Axis::horizontal;
    navigationView->alignment = sdk::StackView::Alignment::center;
    navigationView->distribution = sdk::StackView::Distribution::fill;
    navigationView->spacing = 8;
    navigationView->translatesAutoresizingMaskIntoConstraints = false;
}

void CardSearchNavigation::configure(sdk::ViewController& viewController) {
    std::weak_ptr<CardSearchNavigation> weak = weak_from_this();
    // This overload sets only the tap handler; the icon was set in build.
    backButton->configure([weak] {
        if (auto self = weak.lock())
            if (auto d = self->delegate.lock()) d->didPressBack();
    });
    basketButton->configure([weak] {
        if (auto self = weak.lock())
            if (auto d = self->delegate.lock()) d->didPressBasket();
    });
    VizDS::ui::configureAppBarActionRight(viewController, basketButton);
    navigationView->addArrangedSubview(backButton);
    navigationView->addArrangedSubview(searchBarTextField);
    // The row spans the bar up to the basket button, as the phone's search field spans its bar:
    // the field hugs its text less than the bar's items do, so the bar stretches the row into
    // the room beside the basket button and the field takes what the back button leaves.
    VizDS::ui::configureAppBarActionLeft(viewController, navigationView);
    // Activated only after the field has joined navigationView, so that both anchors belong to one
    // view hierarchy.
    sdk::Constraint::activate({searchBarTextField->rightAnchor().constraintEqualTo(navigationView->rightAnchor())});
}

void CardSearchNavigation::didEditingChange() {
    // Every edit cancels the pending timer, so only the last edit before a pause is reported. If
    // "abc" becomes "abcd" before termInterval has run out, the timer for "abc" never fires and
    // one call goes out with "abcd".
    if (timer_) timer_->invalidate();
    const std::string text = searchBarTextField->text();
    term_ = text;
    // Counts characters as a reader sees them, not bytes: "ção" is five bytes in composed UTF-8
    // but three graphemes, so it reaches the minimum of 3.
    if (sdk::graphemes::count(text) >= minimumTermSize) {
        std::weak_ptr<CardSearchNavigation> weak = weak_from_this();
        timer_ = sdk::Timer::scheduledTimer(termInterval, false, [weak](sdk::Timer&) {
            if (auto self = weak.lock()) self->startAutocompleteSearch();
        });
        return;
    }
    // One or two characters are too few to complete but are not an empty field, so the delegate
    // hears nothing about them.
    if (!text.empty()) return;
    if (auto d = delegate.lock()) d->didEmptyTerm();
}

void CardSearchNavigation::startAutocompleteSearch() {
    // Sends the stored term rather than rereading the field.
    if (auto d = delegate.lock()) d->didChangeTerm(term_);
}

void CardSearchNavigation::didPressSearch() {
    const std::string text = searchBarTextField->text();
    // Unlike completion, a search has no minimum beyond being non-empty, so "ab" can be searched.
    if (text.empty()) return;
    term_ = text;
    // Without this, a completion still waiting on the timer could arrive after the search and
    // bring suggestions back over it.
    if (timer_) timer_->invalidate();
    if (auto d = delegate.lock()) d->didSearch(text);
}

// Entering an empty field is reported like emptying it; entering one that holds text reports
// nothing.
void CardSearchNavigation::didBeginEditing() {
    if (!searchBarTextField->text().empty()) return;
    if (auto d = delegate.lock()) d->didEmptyTerm();
}

bool CardSearchNavigation::textFieldShouldClear(sdk::TextField& field) {
    // Called before the field is cleared, so the delegate still receives the text that is about to
    // go. Returning true lets the clearing happen.
    if (auto d = delegate.lock()) d->didClearTerm(field.text());
    return true;
}

}  // namespace VizShowcase
