// TableControls.cpp — switch rows, delayed refresh end, self-sizing tables, the verification
// field and the got-it card.
#include "platform/uikit/TableControls.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/UserDefaults.h>
#include <sdk/ui/Screen.h>
#include <sdk/ui/Storyboard.h>

#include "platform/uikit/ColorExtensions.h"
#include "platform/uikit/Localization.h"
#include <sdk/foundation/JSON.h>

namespace Zadovov {

// Builds list and form widgets and turns their control events into the callbacks their owners set.
// Wiring is kept out of the constructors, because shared_from_this needs an owning shared_ptr: the
// row does it in connectOutlets, the verification field in make(), and the card when its
// controller loads. The actions hold weak pointers, as each widget owns the control that would
// otherwise keep it alive. For the card, the controller supplies the texts and a storage key, and
// a tap on the button stores the flag under that key before reporting it.
ZVSwitchOption::ZVSwitchOption(Style style, std::string reuseIdentifier)
    : sdk::TableViewCell(style, std::move(reuseIdentifier)) {
    setBackgroundColor(sdk::Color::whiteColor());
    titleLabel->textColor = sdk::Color::hex("#333333");
    titleLabel->font = sdk::Font::systemFont(15);
}

void ZVSwitchOption::registerNib() {
    sdk::Nib::registerFactory(std::string(kNibName), [] {
        auto cell = std::make_shared<ZVSwitchOption>(Style::defaultStyle, std::string(kNibName));
        cell->connectOutlets();
        return std::static_pointer_cast<sdk::View>(cell);
    });
}

void ZVSwitchOption::connectOutlets() {
    // configure runs again for each reuse of the row. Without this guard every pass would add one
    // more action, and a single flip would call the owner several times.
    if (wired_) return;
    wired_ = true;
    contentView()->addSubview(titleLabel);
    contentView()->addSubview(optionSwitch);
    std::weak_ptr<sdk::View> weak = shared_from_this();
    optionSwitch->addAction(
        [weak](sdk::Control&) {
            if (auto c = std::dynamic_pointer_cast<ZVSwitchOption>(weak.lock())) c->switchValueChanged();
        },
        sdk::ControlEvent::valueChanged);
}

// isOn is read once, here, and an empty function counts as off. onChange receives no value, so the
// owner has to find the new state itself.
void ZVSwitchOption::configure(const std::string& title, const std::function<bool()>& isOn, std::function<void()> onChange) {
    connectOutlets();
    selectionStyle = SelectionStyle::none;
    titleLabel->setText(title);
    optionSwitch->setOn(isOn ? isOn() : false);
    onSwitchValueChange = std::move(onChange);
    setNeedsLayout();
}

void ZVSwitchOption::layoutSubviews() {
    sdk::TableViewCell::layoutSubviews();
    if (!wired_) return;
    // The switch keeps its own size at the trailing side; the title takes the rest of the row.
    const sdk::Rect content = contentView()->bounds();
    const sdk::Size toggle{switchWidth, switchHeight};
    // In a row 320 by 44 the switch starts at 320 - 16 - 51 = 253 and 6.5 down, and the title gets
    // 253 - 8 - 16 = 229. In a very narrow row the title shrinks to 0 rather than to a negative
    // width.
    const double switchX = content.width() - sideInset - toggle.width;
    optionSwitch->setFrame(sdk::Rect{switchX, (content.height() - toggle.height) / 2, toggle.width, toggle.height});
    titleLabel->setFrame(sdk::Rect{sideInset, 0, std::max(0.0, switchX - titleToSwitch - sideInset), content.height()});
}

void ZVSwitchOption::switchValueChanged() {
    if (onSwitchValueChange) onSwitchValueChange();
}

void ZVRefreshControl::endRefreshing() {
    auto self = std::static_pointer_cast<ZVRefreshControl>(shared_from_this());
    // The strong self keeps the control alive through the delay. The qualified call reaches the
    // base method; an unqualified one would come back here and schedule another delay.
    sdk::DispatchQueue::main().asyncAfter(endRefreshingDelay, [self] { self->sdk::RefreshControl::endRefreshing(); });
}

// The screen height is read once, at construction; an owner that wants another cap sets maxHeight.
SelfSizedTableView::SelfSizedTableView(sdk::Rect frame)
    : sdk::TableView(frame), maxHeight(sdk::Screen::main().bounds().height()) {}

void SelfSizedTableView::reloadData() {
    sdk::TableView::reloadData();
    invalidateIntrinsicContentSize();
    layoutIfNeeded();
}

// contentSize is current only after a layout pass, so one is forced first, which is why constness
// is cast away. With maxHeight 800, content of 300 gives 300, while content of 900 gives 800 and
// the rest is reached by scrolling.
sdk::Size SelfSizedTableView::intrinsicContentSize() const {
    auto* self = const_cast<SelfSizedTableView*>(this);
    self->setNeedsLayout();
    self->layoutIfNeeded();
    return {contentSize().width, std::min(contentSize().height, maxHeight)};
}

ZVUnderlinedVerificationTextField::ZVUnderlinedVerificationTextField()
    : validColor(colorFromHex("#86DDD4")), invalidColor(colorFromHex("#e74627")) {}

// Build the field through here: a field made with the constructor alone has neither the delegate
// that applies maxLength nor the action that validates typing.
std::shared_ptr<ZVUnderlinedVerificationTextField> ZVUnderlinedVerificationTextField::make(sdk::Rect frame) {
    auto field = std::make_shared<ZVUnderlinedVerificationTextField>();
    field->setFrame(frame);
    field->delegate = std::static_pointer_cast<sdk::TextFieldDelegate>(field);
    std::weak_ptr<ZVUnderlinedVerificationTextField> weak = field;
    field->addAction(
        [weak](sdk::Control&) {
            auto self = weak.lock();
            // With no condition, typing changes no state, and drawUnderline keeps the line in
            // emptyColor.
            if (!self || !self->validNumberCondition) return;
            // Validation runs on the next turn of the main queue, on the text after the change.
            sdk::DispatchQueue::main().async([self] { self->validate(self->text()); });
        },
        sdk::ControlEvent::editingChanged);
    return field;
}

// The one value serves as letter gap, left padding and side inset of the underline. The gap
// changes at once, the other two at the next validate and drawUnderline.
void ZVUnderlinedVerificationTextField::setSpacing(double spacing) {
    spacing_ = spacing;
    applySpacing();
}

void ZVUnderlinedVerificationTextField::applySpacing() { defaultTextAttributes.kern = spacing_; }

// Runs on every layout pass, so it must bear repetition: setState reports only changes, and the
// superlayer test keeps the line from being added twice.
void ZVUnderlinedVerificationTextField::drawUnderline() {
    if (validNumberCondition) {
        validate(text());
    } else {
        border->borderColor = emptyColor;
    }
    const auto f = frame();
    // For a 200 by 40 field with spacing 10 and width 2 the line is 180 wide at x 10, y 38. Its
    // border is as thick as the strip is high, so the border colour fills it.
    border->setFrame({spacing_, f.height() - underlineWidth, f.width() - 2 * spacing_, underlineWidth});
    border->borderWidth = underlineWidth;
    if (!border->superlayer()) layer()->addSublayer(border);
    setClipsToBounds(true);
    borderStyle = BorderStyle::none;
}

void ZVUnderlinedVerificationTextField::layoutSubviews() {
    sdk::TextField::layoutSubviews();
    drawUnderline();
}

// Text gets a left padding of spacing_, an empty field none. Non-empty text is invalid when no
// condition is set, so callers check for one first.
void ZVUnderlinedVerificationTextField::validate(const std::string& t) {
    const auto h = frame().height();
    if (!t.empty()) {
        leftView = std::make_shared<sdk::View>(sdk::Rect{0, 0, spacing_, h});
        leftViewMode = ViewMode::always;
        setState(validNumberCondition && validNumberCondition(t) ? TextFieldState::valid : TextFieldState::invalid);
    } else {
        leftView = std::make_shared<sdk::View>(sdk::Rect{0, 0, 0, h});
        leftViewMode = ViewMode::always;
        setState(TextFieldState::empty);
    }
}

void ZVUnderlinedVerificationTextField::setState(TextFieldState state) {
    const auto previous = validationState;
    validationState = state;
    // The first validation passes even when the state is still the initial empty, so the owner
    // hears it and the line gets its colour. Later repeats stop here, which also means that a
    // changed colour shows only at the next change of state.
    if (state == previous && !isFirstValidation) return;
    // validationState is already the new one here, so the handler may read it from the field.
    if (onStateChanged) onStateChanged(state);
    switch (state) {
        case TextFieldState::valid: border->borderColor = validColor; break;
        case TextFieldState::invalid: border->borderColor = invalidColor; break;
        case TextFieldState::empty: border->borderColor = emptyColor; break;
    }
    isFirstValidation = false;
}

// Measures the whole resulting text, not the typed part. With maxLength 6 and five characters
// present, pasting two gives 7 and the paste is refused outright, not cut. Lengths are in UTF-16
// units, so an emoji outside the basic plane counts as 2. A maxLength of 0 or less sets no limit.
bool ZVUnderlinedVerificationTextField::shouldChangeCharactersIn(sdk::TextField& field, sdk::Range range,
                                                                 const std::string& replacement) {
    if (maxLength <= 0) return true;
    auto changed = sdk::text::replacing(field.text(), range, replacement);
    if (!changed) return false;
    return sdk::text::utf16Length(*changed) <= static_cast<std::size_t>(maxLength);
}

ZVUnderstood::ZVUnderstood() = default;

// Sets only fonts, colours and the view tree. Frames come from layoutSubviews, the button's title
// and action from connectOutlets.
std::shared_ptr<ZVUnderstood> ZVUnderstood::make() {
    auto card = std::make_shared<ZVUnderstood>();
    card->setBackgroundColor(sdk::Color::whiteColor());
    card->titleUnderstood->font = sdk::Font::boldSystemFont(16);
    card->titleUnderstood->textColor = sdk::Color::hex("#333333");
    card->titleUnderstood->numberOfLines = 2;
    card->descriptionUnderstood->font = sdk::Font::systemFont(14);
    card->descriptionUnderstood->textColor = sdk::Color::hex("#555555");
    card->descriptionUnderstood->numberOfLines = 3;
    card->qrText->font = sdk::Font::systemFont(14);
    card->qrText->textColor = sdk::Color::hex("#555555");
    card->qrText->numberOfLines = 2;
    card->understoodButton->accessibilityIdentifier = "understood.button";
    for (const auto& part : std::vector<std::shared_ptr<sdk::View>>{card->titleUnderstood, card->descriptionUnderstood,
                                                                     card->qrText, card->understoodButton})
        card->addSubview(part);
    return card;
}

void ZVUnderstood::registerNib() {
    sdk::Nib::registerFactory(kNibName, [] { return std::static_pointer_cast<sdk::View>(make()); });
}

void ZVUnderstood::layoutSubviews() {
    sdk::View::layoutSubviews();
    const sdk::Rect box = bounds();
    const double inner = std::max(0.0, box.width() - 2 * sideInset);
    titleUnderstood->setFrame({sideInset, titleTop, inner, titleHeight});
    descriptionUnderstood->setFrame({sideInset, descriptionTop, inner, descriptionHeight});
    // In a 320 by 180 card the button sits at x 164, y 128, and the QR text gets 164 - 8 - 16 =
    // 140. At width 150 the button moves to x 16 and narrows to 118, leaving the QR text 0.
    const double buttonX = std::max(sideInset, box.width() - sideInset - buttonWidth);
    // The bottom row never rises above the end of the description, 60 + 66 = 126, so in a short
    // card it runs past the lower edge instead of covering the text.
    const double bottomY = std::max(descriptionTop + descriptionHeight, box.height() - bottomInset - buttonHeight);
    understoodButton->setFrame({buttonX, bottomY, std::min(buttonWidth, inner), buttonHeight});
    qrText->setFrame({sideInset, bottomY, std::max(0.0, buttonX - textToButton - sideInset), buttonHeight});
}

void ZVUnderstood::connectOutlets() {
    if (currentCountry() == ZVCountry::argentina) qrText->setText(localized("understood-argentina", ZVCountry::argentina));
    understoodButton->imageEdgeInsets = {2, 0, 0, 15};
    understoodButton->titleEdgeInsets = {0, 0, 0.5, 0};
    understoodButton->setTitle(uppercased(localized("understood.gotIt")), sdk::normal);
    std::weak_ptr<sdk::View> weak = shared_from_this();
    // Clearing first lets this run again on the same card without one tap being reported twice.
    understoodButton->removeAllActions();
    understoodButton->addAction(
        [weak](sdk::Control&) {
            if (auto card = std::dynamic_pointer_cast<ZVUnderstood>(weak.lock())) card->understood();
        },
        sdk::ControlEvent::touchUpInside);
}

// The flag is written before the callback, so a handler that looks it up already finds it set.
void ZVUnderstood::understood() {
    if (userString) sdk::UserDefaults::standard().set(sdk::PropertyValue(true), *userString);
    if (onUnderstoodTapped) onUnderstoodTapped(true);
}

// Returns a reference to one reader shared by the whole process: assigning to it replaces the
// reader for every card, and calling it takes a second pair of parentheses. The default reader
// gives nothing when the entry is absent, is not a JSON object, or has a code that is not an
// integer, such as one stored as a string.
std::function<std::optional<std::int64_t>()>& ZVUnderstoodViewController::storedUserCode() {
    // The consultant the session is now for: the stored user, who is the one a leader acts as
    // while she acts (the signed-in code stays the leader's).
    static std::function<std::optional<std::int64_t>()> reader = []() -> std::optional<std::int64_t> {
        const auto stored = sdk::UserDefaults::standard().string("ZVUserKey");
        if (!stored) return std::nullopt;
        const auto user = sdk::json::parseOrDiscarded(*stored);
        if (!user.is_object()) return std::nullopt;
        const auto code = user.find("code");
        if (code == user.end() || !code->is_number_integer()) return std::nullopt;
        return code->get<std::int64_t>();
    };
    return reader;
}

ZVUnderstoodViewController::ZVUnderstoodViewController(std::shared_ptr<ZVUnderstoodViewModel> vm) : viewModel(std::move(vm)) {
    // The card from its interface file; a process that registered none builds the same card.
    view_ = sdk::Nib::exists(ZVUnderstood::kNibName) ? sdk::Nib::instantiate<ZVUnderstood>(ZVUnderstood::kNibName) : nullptr;
    if (!view_) view_ = ZVUnderstood::make();
    baseViewModel = viewModel;
}

void ZVUnderstoodViewController::setOnUnderstoodTapped(std::function<void(bool)> handler) {
    // Copied first and moved second; the other way round the stored handler would be left without
    // its target.
    onUnderstoodTapped_ = handler;
    view_->onUnderstoodTapped = std::move(handler);
}

void ZVUnderstoodViewController::loadView() {
    view_->connectOutlets();
    setView(view_);
    view_->titleUnderstood->setText(viewModel->titleLabel);
    view_->descriptionUnderstood->setText(viewModel->descriptionLabel);
    // No stored consultant: no key, and the acknowledgement is only reported.
    if (auto code = storedUserCode()()) {
        // The key joins the place and the consultant: from "intro" and code 42 give "intro42", so
        // each consultant acknowledges each place separately. It is fixed at load, and a later
        // change of the stored user does not alter it.
        view_->userString = viewModel->from + std::to_string(*code);
    } else {
        view_->userString.reset();
    }
}

}  // namespace Zadovov
