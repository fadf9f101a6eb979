// Feedback.cpp — snackbar, badge, counter, image, circular indicator and card.
#include <VizDS/Feedback.h>

#include <VizDS/Components.h>

#include <algorithm>
#include <iterator>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/ui/Constraints.h>
#include <sdk/ui/Gestures.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/Window.h>

namespace VizDS::ui {
namespace zv_feedback {
namespace {

// One of the counter's round step buttons: its glyph in the strong text colour, which a button
// turned off shows faded.
std::shared_ptr<sdk::Button> stepButton(const char* glyph, const char* identifier) {
    auto button = sdk::Button::make(sdk::Button::Type::custom);
    button->setTitle(std::string(glyph));
    button->setTitleColor(VizColors::highEmphasis());
    button->titleLabel()->font = VizFonts::font(VizFonts::Size::l, VizFonts::Weight::bold);
    button->setBorder(1, VizColors::grayBorderColor());
    // Half the side set by the constraints below, so the square button is drawn as a full circle.
    // Both use the same constant, and changing only one of them would lose the round shape.
    button->setCornerRadius(VizCounter::buttonSide / 2);
    button->accessibilityIdentifier = identifier;
    // Off because the constraints below size the button; constraints derived from the autoresizing
    // mask would compete with them.
    button->translatesAutoresizingMaskIntoConstraints = false;
    sdk::Constraint::activate({button->widthAnchor().constraintEqualToConstant(VizCounter::buttonSide),
                               button->heightAnchor().constraintEqualToConstant(VizCounter::buttonSide)});
    return button;
}

}  // namespace
}  // namespace zv_feedback

// Accepts 0 to 4. A custom colour has no number here, so the -1 that rawValue gives for one comes
// back as nullopt, and its two colours cannot be restored from the number.
std::optional<VizSnackbar::SnackbarColor> VizSnackbar::SnackbarColor::fromRawValue(int raw) {
    switch (raw) {
        case 0: return standard();
        case 1: return success();
        case 2: return alert();
        case 3: return warning();
        case 4: return link();
        default: return std::nullopt;
    }
}

int VizSnackbar::SnackbarColor::rawValue() const { return kind == Kind::custom ? -1 : static_cast<int>(kind); }

Color VizSnackbar::SnackbarColor::backgroundColor() const {
    switch (kind) {
        case Kind::standard: return VizColors::highEmphasis();
        case Kind::success: return VizColors::success();
        case Kind::alert: return VizColors::alert();
        case Kind::warning: return VizColors::warning();
        case Kind::link: return VizColors::link();
        case Kind::custom: return background;
    }
    // Reached only if kind holds a value outside its enumerators; the cases above return for the
    // named kinds.
    return VizColors::highEmphasis();
}

Color VizSnackbar::SnackbarColor::textColor() const {
    switch (kind) {
        case Kind::standard: return VizColors::surface();
        case Kind::success: return VizColors::onSuccess();
        case Kind::alert: return VizColors::onAlert();
        case Kind::warning: return VizColors::onWarning();
        case Kind::link: return VizColors::onLink();
        case Kind::custom: return text;
    }
    return VizColors::surface();
}

std::optional<VizSnackbar::SnackbarDuration> VizSnackbar::durationFromRawValue(int raw) {
    // The range is checked before the cast, so a number such as 3 yields nullopt instead of a
    // duration that no switch case handles.
    if (raw < 0 || raw > 2) return std::nullopt;
    return static_cast<SnackbarDuration>(raw);
}

// An empty result means the snackbar has no time limit: show then schedules no dismissal, and the
// card stays until something else takes it away.
std::optional<double> VizSnackbar::seconds(SnackbarDuration duration) {
    switch (duration) {
        case SnackbarDuration::shortDuration: return 4.0;
        case SnackbarDuration::longDuration: return 8.0;
        case SnackbarDuration::indefinite: return std::nullopt;
    }
    return std::nullopt;
}

std::optional<VizSnackbar::SnackbarPosition> VizSnackbar::positionFromRawValue(int raw) {
    if (raw < 0 || raw > 1) return std::nullopt;
    return static_cast<SnackbarPosition>(raw);
}

std::shared_ptr<VizSnackbarView> VizSnackbarView::make(std::string message, VizSnackbar::SnackbarColor color,
                                                       VizSnackbar::SnackbarDuration duration,
                                                       VizSnackbar::SnackbarPosition position) {
    auto snackbar = std::make_shared<VizSnackbarView>();
    // The record has to be written before the message is moved into the view on the next
    // statement. After that move only message_ holds the text, which is why the label below is
    // filled from there.
    snackbar->record("configure(message:" + message + ",color:" + std::to_string(color.rawValue()) +
                     ",duration:" + std::to_string(static_cast<int>(duration)) +
                     ",position:" + std::to_string(static_cast<int>(position)) + ")");
    snackbar->message_ = std::move(message);
    snackbar->color_ = color;
    snackbar->duration_ = duration;
    snackbar->position_ = position;
    snackbar->setBackgroundColor(color.backgroundColor());
    snackbar->layer()->cornerRadius = VizBorderRadius::small;
    snackbar->setClipsToBounds(true);
    snackbar->messageLabel = std::make_shared<sdk::Label>();
    snackbar->messageLabel->font = VizFonts::font(VizFonts::Size::s);
    snackbar->messageLabel->textColor = color.textColor();
    // Zero lifts the line limit, so a long message wraps, and place gives the card the height that
    // the wrapped text needs.
    snackbar->messageLabel->numberOfLines = 0;
    snackbar->messageLabel->setText(snackbar->message_);
    snackbar->addSubview(snackbar->messageLabel);
    // A tap on the card takes it away before its time.
    std::weak_ptr<VizSnackbarView> weak = snackbar;
    // The view holds the recognizer and the recognizer holds this closure, so a shared pointer
    // captured here would form a cycle and keep the snackbar alive for good.
    snackbar->addGestureRecognizer(std::make_shared<sdk::TapGestureRecognizer>([weak](sdk::GestureRecognizer&) {
        if (auto self = weak.lock()) self->dismiss();
    }));
    return snackbar;
}

void VizSnackbarView::configureIcon(std::string glyph) {
    record("configure(icon:" + glyph + ")");
    // The icon view is created on the first call only; later calls swap the glyph and tint in the
    // same view. Its presence makes iconRoom nonzero, which narrows the text, hence the layout
    // request at the end.
    if (!iconView) {
        iconView = std::make_shared<IconView>(VizSizes::standard, std::nullopt);
        iconView->isUserInteractionEnabled = false;
        addSubview(iconView);
    }
    iconView->setIcon(std::move(glyph));
    iconView->setTintColor(color_.textColor());
    setNeedsLayout();
}

// Without a host the snackbar goes into the key window, and if there is none either, the call does
// nothing beyond that lookup. The snackbar must be owned by a shared_ptr, as make arranges,
// because shared_from_this is used below.
void VizSnackbarView::show(std::shared_ptr<sdk::View> host) {
    if (!host) host = sdk::Window::keyWindow();
    if (!host) return;
    for (const auto& sub : host->subviews())
        if (auto other = std::dynamic_pointer_cast<VizSnackbarView>(sub); other && other.get() != this) other->removeFromSuperview();
    host->addSubview(shared_from_this());
    // Must follow addSubview: place reads the superview's bounds and safe area, and returns
    // without setting a frame when there is no superview.
    place();
    // Set outside the animation so that the fade to 1 has a transparent starting point.
    setAlpha(0);
    std::weak_ptr<VizSnackbarView> weak = std::static_pointer_cast<VizSnackbarView>(shared_from_this());
    sdk::View::animate(fadeDuration, [weak] {
        if (auto self = weak.lock()) self->setAlpha(1);
    });
    if (auto time = VizSnackbar::seconds(duration_)) {
        // The timer is not cancelled when the card goes early. It holds only a weak pointer, and
        // dismiss ignores a card that is already leaving or has no superview, so a late firing has
        // no effect.
        sdk::DispatchQueue::main().asyncAfter(*time, [weak] {
            if (auto self = weak.lock()) self->dismiss();
        });
    }
}

void VizSnackbarView::dismiss() {
    // A tap and the timer can both ask for dismissal; the flag lets the first one start the fade
    // and turns the second away.
    if (dismissing_ || !superview()) return;
    dismissing_ = true;
    // A strong pointer this time: the closures keep the snackbar alive through the fade, until the
    // completion has removed it from its superview.
    auto self = std::static_pointer_cast<VizSnackbarView>(shared_from_this());
    sdk::View::animate(
        fadeDuration, [self] { self->setAlpha(0); }, [self](bool) { self->removeFromSuperview(); });
}

// Works from width to height: the host's width less the margins gives the card's width, what the
// padding and icon leave is the text's width, and the text wrapped to that width decides the
// height. The max calls keep a very narrow host from producing negative widths.
void VizSnackbarView::place() {
    auto host = superview();
    if (!host) return;
    const auto bounds = host->bounds();
    const auto insets = host->safeAreaInsets();
    const double width = std::max(0.0, bounds.width() - 2 * sideMargin);
    const double textWidth = std::max(0.0, width - 2 * VizSpacing::small - iconRoom());
    // The large height is only a generous limit for measuring; the height used is the one the
    // label reports.
    const double textHeight = messageLabel->sizeThatFits({textWidth, 10000}).height;
    const double height = textHeight + 2 * VizSpacing::small;
    // bottomEdge, when set, replaces the host's safe bottom and matters only to a card at the
    // bottom. The card's own height is subtracted too, since y is its top: with a bottom of 800, a
    // margin of 10 and a height of 60, y is 730.
    const double bottom = bottomEdge.value_or(bounds.height() - insets.bottom);
    const double y = position_ == VizSnackbar::SnackbarPosition::top ? insets.top + edgeMargin : bottom - edgeMargin - height;
    setFrame({sideMargin, y, width, height});
}

void VizSnackbarView::layoutSubviews() {
    sdk::View::layoutSubviews();
    // Placing again on each layout pass lets the card's height follow an icon added while it is on
    // screen. The subviews below are then laid out from the updated bounds.
    if (superview()) place();
    const double room = iconRoom();
    if (iconView) iconView->setFrame({VizSpacing::small, (bounds().height() - VizSizes::standard) / 2, VizSizes::standard, VizSizes::standard});
    messageLabel->setFrame({VizSpacing::small + room, VizSpacing::small, std::max(0.0, bounds().width() - 2 * VizSpacing::small - room),
                            std::max(0.0, bounds().height() - 2 * VizSpacing::small)});
}

// Shared by place and layoutSubviews, so the width used to measure the text matches the width the
// label is given. If the two differed, lines could be cut off.
double VizSnackbarView::iconRoom() const { return iconView ? VizSizes::standard + VizSpacing::tiny : 0; }

VizBadge::VizBadge(Style style, int color, AvailableTheme theme) : style_(style), color_(color), theme_(theme) {
    record("init(style:" + std::to_string(static_cast<int>(style)) + ",color:" + std::to_string(color) +
           ",theme:" + std::to_string(rawValue(theme)) + ")");
    // A mark is in the design system's primary colour; the dot and the count call for attention.
    setBackgroundColor(style == Style::mark ? VizColors::primary() : VizColors::alert());
    // A starting value only; layoutSubviews replaces it with half the actual height.
    layer()->cornerRadius = VizSizes::tiny / 2;
    // A number badge shows once it has something to count.
    setHidden(style == Style::number);
}

// The label is added here and not in the constructor, so a badge constructed directly has none;
// configure and layoutSubviews check for that.
std::shared_ptr<VizBadge> VizBadge::make(Style style, int color, AvailableTheme theme) {
    auto badge = std::make_shared<VizBadge>(style, color, theme);
    badge->label_ = std::make_shared<sdk::Label>();
    badge->label_->font = VizFonts::font(VizFonts::Size::xxs, VizFonts::Weight::bold);
    badge->label_->textColor = VizColors::onAlert();
    badge->label_->textAlignment = sdk::TextAlignment::center;
    badge->addSubview(badge->label_);
    return badge;
}

void VizBadge::configure(std::int64_t value) {
    record("configure(badge:" + std::to_string(value) + ")");
    value_ = value;
    if (label_) label_->setText(style_ == Style::number ? std::to_string(value) : std::string());
    // Zero and negative counts hide a number badge, and a later positive count shows it again.
    // Dots and marks stay visible whatever the value.
    setHidden(style_ == Style::number && value <= 0);
    setNeedsLayout();
}

// Reports the stored count even while the badge is hidden: after configure(0) this is "0", and
// before any configure it is empty.
std::string VizBadge::describedText() const { return style_ == Style::number && value_ ? std::to_string(*value_) : std::string(); }

sdk::Size VizBadge::intrinsicContentSize() const {
    if (style_ == Style::dot) return {VizSizes::micro, VizSizes::micro};
    if (style_ == Style::mark) return {VizSizes::small, VizSizes::small};
    // Characters are counted, so a minus sign takes a place as well. One digit asks for 8 + 7 = 15
    // and three digits for 8 + 21 = 29, with VizSizes::small as the least width. Before the first
    // value, one digit is assumed.
    const double digits = value_ ? static_cast<double>(std::to_string(*value_).size()) : 1;
    return {std::max(VizSizes::small, 8 + digits * 7), VizSizes::small};
}

void VizBadge::layoutSubviews() {
    sdk::View::layoutSubviews();
    if (label_) label_->setFrame({{0, 0}, bounds().size});
    // Half the height rounds the ends fully: a square badge becomes a circle and a wider one a
    // pill.
    layer()->cornerRadius = bounds().size.height / 2;
}

VizCounter::VizCounter() { record("init()"); }

std::shared_ptr<VizCounter> VizCounter::make() {
    auto counter = std::make_shared<VizCounter>();
    // A reference to the member, as label is below, so the assignment stores the view in the
    // counter itself, where show and intrinsicContentSize look for it.
    auto& row = counter->stack_;
    row = std::make_shared<sdk::StackView>();
    row->axis = sdk::StackView::Axis::horizontal;
    row->alignment = sdk::StackView::Alignment::center;
    row->distribution = sdk::StackView::Distribution::fill;
    row->spacing = spacing;
    row->translatesAutoresizingMaskIntoConstraints = false;
    counter->minus_ = zv_feedback::stepButton("\u2212", "counterDecrementButton");
    counter->plus_ = zv_feedback::stepButton("+", "counterIncrementButton");
    auto& label = counter->label_;
    label = std::make_shared<sdk::Label>();
    label->font = VizFonts::font(VizFonts::Size::m, VizFonts::Weight::bold);
    label->textColor = VizColors::highEmphasis();
    label->textAlignment = sdk::TextAlignment::center;
    label->accessibilityIdentifier = "counterValueLabel";
    label->translatesAutoresizingMaskIntoConstraints = false;
    // Beside views that may stretch, the counter keeps to its buttons and its figure: a wider
    // place never pulls its buttons apart.
    for (sdk::View* view : {static_cast<sdk::View*>(counter.get()), static_cast<sdk::View*>(label.get())})
        view->contentHuggingPriority[0] = view->contentHuggingPriority[1] = sdk::LayoutPriority::defaultHigh;
    row->addArrangedSubview(counter->minus_);
    row->addArrangedSubview(label);
    row->addArrangedSubview(counter->plus_);
    counter->addSubview(row);
    // The figure is at least as wide as a button, the same floor that intrinsicContentSize
    // applies; the two must agree for the counter's reported width to fit its row.
    sdk::Constraint::activate({label->widthAnchor().constraintGreaterThanOrEqualToConstant(buttonSide),
                               row->topAnchor().constraintEqualTo(counter->topAnchor()),
                               row->bottomAnchor().constraintEqualTo(counter->bottomAnchor()),
                               row->leadingAnchor().constraintEqualTo(counter->leadingAnchor()),
                               row->trailingAnchor().constraintEqualTo(counter->trailingAnchor())});
    // A button kept after its counter has gone steps nothing.
    std::weak_ptr<VizCounter> weak = counter;
    counter->minus_->addAction([weak](sdk::Control&) {
        if (auto self = weak.lock()) self->decrement();
    }, sdk::ControlEvent::touchUpInside);
    counter->plus_->addAction([weak](sdk::Control&) {
        if (auto self = weak.lock()) self->increment();
    }, sdk::ControlEvent::touchUpInside);
    // Comes last because it fills the label and turns the buttons on or off, so they have to exist
    // by now.
    counter->show();
    return counter;
}

// Brings the label and buttons in line with the value, bounds and enabled state, and so is called
// after each change to them. With bounds 0 to 5 and a value of 0, minus is off and plus is on;
// with equal bounds both are off.
void VizCounter::show() {
    if (label_) {
        label_->setText(std::to_string(value_));
        // More digits make the counter wider.
        invalidateIntrinsicContentSize();
    }
    if (minus_) minus_->setEnabled(isEnabled() && value_ > minimum_);
    if (plus_) plus_->setEnabled(isEnabled() && value_ < maximum_);
}

void VizCounter::setEnabled(bool enabled) {
    // The base class is updated first because show reads isEnabled to decide the state of the
    // buttons.
    sdk::Control::setEnabled(enabled);
    show();
}

sdk::Size VizCounter::intrinsicContentSize() const {
    const double figure = label_ ? std::max(buttonSide, label_->intrinsicContentSize().width) : buttonSide;
    return {2 * buttonSide + 2 * spacing + figure, buttonSide};
}

void VizCounter::configure(std::int64_t value) {
    record("configure(value:" + std::to_string(value) + ")");
    // A value outside the bounds is pulled to the nearer one without complaint. valueChanged is
    // not called here; only increment and decrement report through it.
    value_ = std::clamp(value, minimum_, maximum_);
    show();
}

void VizCounter::configureBounds(std::int64_t minimum, std::int64_t maximum) {
    record("configure(minimum:" + std::to_string(minimum) + ",maximum:" + std::to_string(maximum) + ")");
    minimum_ = minimum;
    // A maximum below the minimum is raised to it, so (5, 2) becomes 5 to 5. std::clamp is
    // undefined when its lower bound exceeds its upper one, and both configure methods rely on
    // this order.
    maximum_ = std::max(minimum, maximum);
    value_ = std::clamp(value_, minimum_, maximum_);
    show();
}

bool VizCounter::increment() {
    // Testing before the step also means the addition cannot overflow, even with the largest
    // 64-bit maximum. False tells the caller that nothing changed, and no callback is made.
    if (value_ >= maximum_) return false;
    ++value_;
    show();
    // Called after the value and the display are updated, so a listener that reads or reconfigures
    // the counter starts from a consistent state.
    if (valueChanged) valueChanged(value_);
    return true;
}

bool VizCounter::decrement() {
    if (value_ <= minimum_) return false;
    --value_;
    show();
    if (valueChanged) valueChanged(value_);
    return true;
}

VizImage::VizImage() { record("init()"); }

void VizImage::configureRounded(bool rounded) {
    record(std::string("configure(rounded:") + (rounded ? "true" : "false") + ")");
    rounded_ = rounded;
}

void VizImage::configureImage(std::optional<sdk::Image> image) {
    record("configure(image:)");
    setImage(std::move(image));
}

// The cast shortens the size in the record only: 24.5 is recorded as 24, while size_ keeps the
// fraction.
VizCircularIndicator::VizCircularIndicator(double size) : size_(size) { record("init(size:" + std::to_string(static_cast<int>(size)) + ")"); }

void VizCircularIndicator::startAnimating() {
    record("startAnimating()");
    animating_ = true;
}

void VizCircularIndicator::stopAnimating() {
    record("stopAnimating()");
    animating_ = false;
}

std::vector<std::string> VizCircularIndicator::describedStates() const {
    auto states = sdk::View::describedStates();
    if (animating_) states.push_back("animating");
    return states;
}

double VizProgressIndicatorCircular::side(int sizeCase) {
    constexpr int count = static_cast<int>(std::size(sides));
    // Numbers outside the table take its nearest end: -1 gives the first side, and anything past
    // the last index gives the last side.
    return sides[std::clamp(sizeCase, 0, count - 1)];
}

VizProgressIndicatorCircular::VizProgressIndicatorCircular(int sizeCase, bool backgroundLayer, int theme)
    : sdk::ActivityIndicatorView(side(sizeCase) >= sides[2] ? Style::large : Style::medium),
      sizeCase_(sizeCase), backgroundLayer_(backgroundLayer), theme_(theme) {
    // The record and sizeCase_ keep the number as it was passed, even where side has clamped it to
    // choose the style.
    record("init(size:" + std::to_string(sizeCase) + ", backgroundLayer:" + (backgroundLayer ? "true" : "false") +
           ", theme:" + std::to_string(theme) + ")");
    // A number outside the list of themes draws in the configured theme's colours.
    const auto chosen = availableThemeFromRawValue(theme);
    color = chosen ? colors(*chosen).onPrimary : VizColors::onPrimary();
}

// Empty when no background layer was asked for. The theme number is resolved on each call, whereas
// the indicator's own colour is resolved once, in the constructor.
std::optional<sdk::Color> VizProgressIndicatorCircular::trackColor() const {
    if (!backgroundLayer_) return std::nullopt;
    const auto chosen = availableThemeFromRawValue(theme_);
    return chosen ? colors(*chosen).primaryDark : VizColors::primaryDark();
}

VizCard::VizCard() {
    record("init()");
    setBackgroundColor(VizColors::surface());
}

void VizCard::configureElevation(int level) {
    record("configure(elevation:" + std::to_string(level) + ")");
    // The level is only stored here; the layer is left untouched, unlike in configureBorderRadius,
    // which writes to it directly.
    elevation_ = level;
}

void VizCard::configureBorderRadius(double radius) {
    // The record drops the fraction, so 7.5 is recorded as 7, but the layer receives the full
    // radius.
    record("configure(borderRadius:" + std::to_string(static_cast<int>(radius)) + ")");
    layer()->cornerRadius = radius;
}

}  // namespace VizDS::ui
