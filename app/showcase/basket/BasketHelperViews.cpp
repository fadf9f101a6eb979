// BasketHelperViews.cpp — the add-by-code row, the empty brand basket and the basket's snackbars.
#include "BasketHelperViews.h"

#include <charconv>

#include <VizDS/VizDS.h>
#include <sdk/foundation/StringFormat.h>
#include <sdk/ui/Text.h>

#include "Analytics/AnalyticsSingleton.h"
#include "Foundation/Localization.h"
#include "Foundation/Shimmer.h"
#include "Foundation/ShowcaseImages.h"
#include "Foundation/ViewLayout.h"

namespace VizShowcase {
namespace zv_basket_helper_views {
namespace {

using ViewLayout::ConstraintKind;

// A decimal integer and nothing else.
std::optional<std::int64_t> integer(const std::string& text) {
    if (text.empty()) return std::nullopt;
    std::int64_t value = 0;
    const auto* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    // The parse must succeed and also use up the whole text. "12a" stops at the "a" and is
    // refused, as are a leading space, a plus sign and a number too large for 64 bits. "007" gives
    // 7, and "-3" gives -3, so a caller that needs a positive number has to check for it.
    if (error != std::errc() || at != end) return std::nullopt;
    return value;
}

std::string capitalised(std::string_view word) {
    std::string text(word);
    // Starts at the second byte, so the first letter keeps its case: "BRAND" becomes "Brand" while
    // "brand" stays as it is. The cast to unsigned char is needed because std::tolower is
    // undefined for negative values, which a plain char can hold.
    for (std::size_t i = 1; i < text.size(); ++i) text[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
    return text;
}

std::string brandWord(Context context) { return std::string(rawValue(context)); }

// Shared by the success and add-product-error snackbars, which differ only in colour and message.
// Everything is set before show(), so the snackbar appears already in its final form.
std::shared_ptr<CustomSnackbar> plain(VizDS::ui::VizSnackbar::SnackbarColor color, const std::string& message) {
    auto snackbar = CustomSnackbar::make(color);
    snackbar->messageLabel->setText(message);
    snackbar->snackbarPosition = CustomSnackbar::SnackbarPosition::top;
    snackbar->snackbarDuration = CustomSnackbar::SnackbarDuration::shortDuration();
    snackbar->isAutoDismiss = true;
    snackbar->titleLabel->textColor = sdk::Color::whiteColor();
    snackbar->messageLabel->textColor = sdk::Color::whiteColor();
    snackbar->titleIconImageView->setHidden(true);
    snackbar->show();
    return snackbar;
}

}  // namespace
}  // namespace zv_basket_helper_views

std::shared_ptr<BasketTextField> BasketTextField::make(const std::string& title, const std::string& placeholder, const std::string& identifier) {
    auto field = std::make_shared<BasketTextField>();
    field->axis = sdk::StackView::Axis::vertical;
    field->spacing = 4;
    field->titleLabel = std::make_shared<sdk::Label>();
    field->titleLabel->setText(title);
    field->titleLabel->font = VizDS::VizFonts::font(9, 1);
    field->titleLabel->textColor = VizDS::VizColors::mediumEmphasis();
    field->textField = std::make_shared<sdk::TextField>();
    // The design system's small field sets what is typed, and its placeholder, in its body text:
    // "Código del producto" stands whole in the code field beside the amount and the button.
    field->textField->font = VizDS::VizFonts::font(smallFieldFontStep, 0);
    field->textField->placeholder = placeholder;
    field->textField->borderStyle = sdk::TextField::BorderStyle::roundedRect;
    field->textField->keyboardType = sdk::KeyboardType::numberPad;
    field->textField->accessibilityIdentifier = identifier;
    field->textField->isAccessibilityElement = true;
    field->feedbackLabel = std::make_shared<sdk::Label>();
    field->feedbackLabel->font = VizDS::VizFonts::font(11, 0);
    field->feedbackLabel->numberOfLines = 0;
    field->addArrangedSubview(field->titleLabel);
    field->addArrangedSubview(field->textField);
    field->addArrangedSubview(field->feedbackLabel);
    // State 2 with a blank text is the field's neutral look. This has to come after feedbackLabel
    // is created, because configureFeedback uses it without a check.
    field->configureFeedback(2, " ");
    return field;
}

void BasketTextField::configureFeedback(int state, const std::string& text) {
    feedbackState_ = state;
    feedbackLabel->setText(text);
    // Only state 0 is drawn as an error; any other value gets the muted colour. The callers here
    // use 0 for an error and 2 for neutral.
    feedbackLabel->textColor = state == 0 ? VizDS::VizColors::alert() : VizDS::VizColors::mediumEmphasis();
}

void BasketTextField::setEditable(bool editable) {
    // The two flags are changed together, and isEditable() reads back only the first. Changing
    // either one directly on the text field would let them disagree.
    textField->setEnabled(editable);
    textField->isUserInteractionEnabled = editable;
}

bool BasketTextField::isEditable() const { return textField->isEnabled(); }

std::shared_ptr<BasketProductAddView> BasketProductAddView::make() {
    auto view = std::make_shared<BasketProductAddView>();
    // Runs after make_shared and not in a constructor, because setupViews calls
    // shared_from_this(), which throws std::bad_weak_ptr while no shared_ptr owns the object.
    view->setupViews();
    return view;
}

void BasketProductAddView::setupViews() {
    namespace here = zv_basket_helper_views;
    contentStackView = std::make_shared<sdk::StackView>();
    contentStackView->axis = sdk::StackView::Axis::horizontal;
    contentStackView->distribution = sdk::StackView::Distribution::fillProportionally;
    contentStackView->alignment = sdk::StackView::Alignment::center;
    contentStackView->spacing = 16;
    contentStackView->setBackgroundColor(VizDS::VizColors::background());
    contentStackView->isLayoutMarginsRelativeArrangement = true;
    contentStackView->layoutMargins = sdk::EdgeInsets{24, 16, 4, 16};
    contentStackView->accessibilityIdentifier = "basketProductAddView";
    Shimmer::setShimmerPlaceholder(*contentStackView, true);
    codeTextField = BasketTextField::make(localizedShowcase("basketProductAddCode"), localizedShowcase("basketProductAddCodePH"), "codeTextField");
    amountTextField =
        BasketTextField::make(localizedShowcase("basketProductAddAmount"), localizedShowcase("basketProductAddAmountPH"), "amountTextField");
    addButton = std::make_shared<VizDS::ui::VizButton>(VizDS::ui::VizButton::contained, VizDS::ui::VizButton::Height::small,
                                                       VizDS::AvailableTheme::onPrimary, 0);
    addButton->configure("+");
    addButton->accessibilityIdentifier = "productAddButton";
    // Both fields start empty, so the form cannot be valid yet. The first edit that completes it
    // turns the button on.
    addButton->setEnabled(false);
    // The view owns the button and the button owns its action, so a strong pointer captured there
    // would keep the view alive for good.
    std::weak_ptr<BasketProductAddView> weak = std::static_pointer_cast<BasketProductAddView>(shared_from_this());
    addButton->addAction([weak](sdk::Control&) {
        if (auto self = weak.lock()) self->addButtonTap();
    }, sdk::ControlEvent::touchUpInside);
    const auto self = std::static_pointer_cast<BasketProductAddView>(shared_from_this());
    // Both fields report to this same view, so the callbacks tell them apart by comparing
    // addresses.
    codeTextField->textField->delegate = self;
    amountTextField->textField->delegate = self;
    // Each typed or deleted character re-checks the form, so "+" turns on as soon as both fields hold
    // a code and an amount.
    for (const auto& field : {codeTextField->textField, amountTextField->textField})
        field->addAction([weak](sdk::Control& sender) {
            auto view = weak.lock();
            // The action receives a plain Control, so the cast recovers the text field. If the
            // view is gone or the sender is of another type, the event is ignored.
            auto* edited = dynamic_cast<sdk::TextField*>(&sender);
            if (view && edited) view->textFieldDidChangeSelection(*edited);
        }, sdk::ControlEvent::editingChanged);
    contentStackView->addArrangedSubview(codeTextField);
    contentStackView->addArrangedSubview(amountTextField);
    contentStackView->addArrangedSubview(addButton);
    addSubview(contentStackView);
    contentStackView->translatesAutoresizingMaskIntoConstraints = false;
    ViewLayout::constraintsTo(*contentStackView, shared_from_this(), here::ConstraintKind::edges);
    // The amount and the button have fixed widths, and the code field takes what is left. In a row
    // 375 wide, the two margins and two gaps of 16 take 64, the amount 94 and the button 48,
    // leaving 169 for the code.
    sdk::Constraint::activate({amountTextField->widthAnchor().constraintEqualToConstant(94), addButton->widthAnchor().constraintEqualToConstant(48)});
}

bool BasketProductAddView::shouldChangeCharactersIn(sdk::TextField& field, sdk::Range range, const std::string& replacement) {
    const auto changed = sdk::text::replacing(field.text(), range, replacement);
    // The edit is applied to a copy first, and an edit that gives no result is refused.
    if (!changed) return false;
    const auto limit = &field == codeTextField->textField.get() ? codeLimit : amountLimit;
    // The limit applies to the whole text after the edit, not to what was typed. A full field
    // therefore still accepts one character replacing another, while a paste that goes over is
    // refused whole and not cut short. Length is counted in UTF-16 units, so an emoji outside the
    // basic plane counts as two.
    return sdk::text::utf16Length(*changed) <= limit;
}

void BasketProductAddView::textFieldDidChangeSelection(sdk::TextField& field) {
    // Only an edit of the code clears its error message; an edit of the amount leaves it standing.
    // The button is checked again in both cases.
    if (&field == codeTextField->textField.get()) codeTextField->configureFeedback(2, " ");
    addButton->setEnabled(isFormValid());
}

// The code only has to be non-empty here. Whether it is a number is settled in addButtonTap, which
// returns without reporting anything if it is not.
bool BasketProductAddView::isFormValid() const {
    const auto& code = codeTextField->textField->text();
    if (code.empty()) return false;
    const auto& typed = amountTextField->textField->text();
    // An empty amount is read as 0 and so fails the test below, just as a typed "0" does. "2"
    // passes, and text that is not an integer gives no value and is refused.
    const auto amount = zv_basket_helper_views::integer(typed.empty() ? std::string("0") : typed);
    if (!amount) return false;
    return *amount > 0;
}

void BasketProductAddView::addButtonTap() {
    endEditing(true);
    // Both texts are parsed before anything is locked, so a failed parse leaves the fields
    // editable. The code travels on as a number, so leading zeros are lost: "00123" is passed as
    // 123.
    const auto code = zv_basket_helper_views::integer(codeTextField->textField->text());
    if (!code) return;
    const auto amount = zv_basket_helper_views::integer(amountTextField->textField->text());
    if (!amount) return;
    // The fields stay locked while the owner handles the request. Only showError and reset unlock
    // them, so the owner has to call one of the two when the request ends.
    codeTextField->setEditable(false);
    amountTextField->setEditable(false);
    addButton->setEnabled(isFormValid());
    if (auto target = delegate.lock()) target->productAddView(*this, *code, *amount);
}

void BasketProductAddView::showError(const std::string& message) {
    // Keeps the code as it was typed, leading zeros included, and this is the text that goes to
    // analytics at the end.
    lastInvalidCode = codeTextField->textField->text();
    lastMessage = message;
    // The fields are unlocked before the code field is asked to take focus below, since a disabled
    // field is not one the user can type into.
    codeTextField->setEditable(true);
    amountTextField->setEditable(true);
    addButton->setEnabled(isFormValid());
    codeTextField->configureFeedback(0, message);
    codeTextField->textField->becomeFirstResponder();
    // This comes last and overrides the check above, so the rejected code cannot be sent again
    // straight away. The next edit goes through textFieldDidChangeSelection, which turns the
    // button back on if the form is valid.
    addButton->setEnabled(false);
    AnalyticsSingleton::shared().logInvalidProductCode(lastInvalidCode);
}

void BasketProductAddView::reset() {
    lastInvalidCode.clear();
    lastMessage.clear();
    codeTextField->configureFeedback(2, " ");
    codeTextField->textField->setText("");
    amountTextField->textField->setText("");
    codeTextField->setEditable(true);
    amountTextField->setEditable(true);
    // Evaluated after both texts have been cleared, so isFormValid() returns false and the button
    // goes off until a new code and amount are typed.
    addButton->setEnabled(isFormValid());
}

void BasketProductAddView::setWhiteFieldBackgrounds() {
    codeTextField->textField->setBackgroundColor(sdk::Color::whiteColor());
    amountTextField->textField->setBackgroundColor(sdk::Color::whiteColor());
}

std::shared_ptr<BasketEmptyView> BasketEmptyView::make(Context context) {
    auto view = std::make_shared<BasketEmptyView>();
    // Must be set before setupViews, which builds the description from it.
    view->context = context;
    view->setupViews();
    return view;
}

void BasketEmptyView::setupViews() {
    setBackgroundColor(VizDS::VizColors::background());
    basketEmptyStackView = std::make_shared<sdk::StackView>();
    basketEmptyStackView->axis = sdk::StackView::Axis::vertical;
    basketEmptyStackView->spacing = 8;
    basketEmptyStackView->alignment = sdk::StackView::Alignment::center;
    basketEmptyStackView->accessibilityIdentifier = "basketEmptyStackView";
    basketEmptyImageView = std::make_shared<sdk::ImageView>();
    basketEmptyImageView->setImage(ShowcaseImages::named("outlined-content-emptybag"));
    basketEmptyImageView->isAccessibilityElement = true;
    basketEmptyImageView->accessibilityIdentifier = "basketEmptyImageView";
    basketEmptyDescriptionLabel = std::make_shared<sdk::Label>();
    basketEmptyDescriptionLabel->font = VizDS::VizFonts::font(9, 2);
    basketEmptyDescriptionLabel->textColor = VizDS::VizColors::mediumEmphasis();
    basketEmptyDescriptionLabel->numberOfLines = 0;
    basketEmptyDescriptionLabel->textAlignment = sdk::TextAlignment::center;
    basketEmptyDescriptionLabel->accessibilityIdentifier = "basketEmptyDescriptionLabel";
    basketEmptyDescriptionLabel->setText(sdk::formatString(localizedShowcase("basketEmptyLabel"), {zv_basket_helper_views::brandWord(context)}));
    basketEmptyStackView->addArrangedSubview(basketEmptyImageView);
    basketEmptyStackView->addArrangedSubview(basketEmptyDescriptionLabel);
    addSubview(basketEmptyStackView);
    basketEmptyStackView->translatesAutoresizingMaskIntoConstraints = false;
    // The bottom offset is negative because it is added to the view's own bottom edge, which moves
    // the stack up by 16. With the stack at least 73 high, the whole view is at least 16 + 73 + 16
    // = 105. Of those 73, the image takes 48 and the spacing 8, leaving 17 for the text.
    sdk::Constraint::activate({basketEmptyStackView->topAnchor().constraintEqualTo(topAnchor(), 16),
                               basketEmptyStackView->bottomAnchor().constraintEqualTo(bottomAnchor(), -16),
                               basketEmptyStackView->leftAnchor().constraintEqualTo(leftAnchor()),
                               basketEmptyStackView->rightAnchor().constraintEqualTo(rightAnchor()),
                               basketEmptyStackView->heightAnchor().constraintGreaterThanOrEqualToConstant(73),
                               basketEmptyImageView->widthAnchor().constraintEqualToConstant(48),
                               basketEmptyImageView->heightAnchor().constraintEqualToConstant(48)});
}

// Changing context does not alter the text by itself, so this has to be called afterwards. It
// writes the brand with only its first letter left in its original case, whereas setupViews uses
// the raw word unchanged.
void BasketEmptyView::updateDescription() {
    basketEmptyDescriptionLabel->setText(
        sdk::formatString(localizedShowcase("basketEmptyLabel"), {zv_basket_helper_views::capitalised(zv_basket_helper_views::brandWord(context))}));
}

std::shared_ptr<CustomSnackbar> BasketSnackbar::showSuccess(const std::string& message) {
    return zv_basket_helper_views::plain(VizDS::ui::VizSnackbar::SnackbarColor::success(), message);
}

std::shared_ptr<VizDS::ui::VizSnackbarView> BasketSnackbar::showUpdateSuccess() {
    namespace snack = VizDS::ui::VizSnackbar;
    auto snackbar = VizDS::ui::VizSnackbarView::make(localizedShowcase("updateAmountBasketSuccessMessage"),
                                                     snack::SnackbarColor::fromRawValue(1).value_or(snack::SnackbarColor::success()),
                                                     snack::durationFromRawValue(0).value_or(snack::SnackbarDuration::shortDuration),
                                                     snack::positionFromRawValue(0).value_or(snack::SnackbarPosition::top));
    snackbar->configureIcon(VizDSIcons::getIcon("outlined-action-check"));
    snackbar->show();
    return snackbar;
}

std::shared_ptr<CustomSnackbar> BasketSnackbar::showWarning(const ErrorData& warningData, std::function<void()> action) {
    auto snackbar = CustomSnackbar::make(VizDS::ui::VizSnackbar::SnackbarColor::warning());
    snackbar->snackbarPosition = CustomSnackbar::SnackbarPosition::top;
    snackbar->titleLabel->setText(warningData.title);
    snackbar->messageLabel->setText(warningData.message);
    // Only the first button is used and further ones are ignored. With no buttons the action is
    // never stored, and the action button keeps the state CustomSnackbar gave it. Duration and
    // automatic dismissal are not set in this method either, unlike in plain().
    if (!warningData.buttons.empty()) {
        sdk::TextAttributes underlined;
        underlined.underlineStyle = 1;
        underlined.font = VizDS::VizFonts::font(8, 0);
        underlined.foregroundColor = VizDS::VizColors::highEmphasis();
        snackbar->actionButton->setAttributedTitle(sdk::AttributedString(warningData.buttons.front().title, underlined));
        snackbar->actionButton->setTitle(warningData.buttons.front().title);
        snackbar->actionButton->setHidden(false);
        snackbar->action = std::move(action);
    }
    snackbar->show();
    return snackbar;
}

std::shared_ptr<CustomSnackbar> BasketSnackbar::showAddProductError() {
    return zv_basket_helper_views::plain(VizDS::ui::VizSnackbar::SnackbarColor::alert(), localizedShowcase("basketProductAddGenericError"));
}

bool openHostCart(const std::shared_ptr<VirazEdad::CartRouterDelegate>& router,
                  const std::shared_ptr<sdk::NavigationController>& navigation, bool shouldSync) {
    if (!router) return false;
    // Taken before the router runs, because the result is found by comparing the navigation state
    // before and after the call.
    const auto top = navigation ? navigation->topViewController() : nullptr;
    const auto presented = navigation ? navigation->presentedViewController() : nullptr;
    router->startAt(navigation, shouldSync);
    // Without a navigation controller the router has still been started, but there is nothing to
    // compare, so the answer is false.
    if (!navigation) return false;
    // True when the call put another controller on top or changed what is presented. If the top
    // was A and is now B the result is true; if both are as before it is false. Only changes
    // visible by the time startAt returns are counted, so a router that navigates later also gives
    // false.
    return navigation->topViewController() != top || navigation->presentedViewController() != presented;
}

}  // namespace VizShowcase
