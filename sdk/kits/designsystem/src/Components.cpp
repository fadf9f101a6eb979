// Components.cpp — the design system's views and controls.
#include <VizDS/Components.h>

#include <algorithm>
#include <cmath>
#include <mutex>

#include <sdk/ui/IconGlyphs.h>
#include <VizDS/IconStandIns.h>
#include <VizDS/NotebookViews.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/Toolbar.h>
#include <sdk/ui/TextMeasurement.h>

namespace VizDS::ui {

namespace components {
namespace {

std::optional<sdk::IconGlyph> glyphOf(const std::string& text, double pointSize) {
    auto icon = VizDSIcons::iconForText(text);
    if (!icon) return std::nullopt;
    sdk::IconGlyph glyph;
    glyph.text = VizDSIcons::standInGlyph(*icon);
    glyph.shape = VizDSIcons::standInShape(*icon);
    glyph.fontFamily = std::string(VizDSIcons::standInFontFamily);
    glyph.pointSize = pointSize * VizDSIcons::standInScale(*icon);
    return glyph;
}

// The icon views, icon buttons and icon images of the kit, as the screen draws them.
[[maybe_unused]] const bool glyphsRegistered = [] {
    // Finds the glyph of a view by trying the kit's types in turn. The first type that matches
    // decides, even when it decides on nothing, and a view of another type falls through to the
    // empty answer at the end.
    sdk::IconGlyphs::addViewLookup([](const sdk::View& view) -> std::optional<sdk::IconGlyph> {
        // Inside VizDS::ui the plain name IconView means this namespace's class. The notebook's
        // VizDS::IconView is a different type with a public icon string, so it has a branch of its
        // own below.
        if (const auto* iconView = dynamic_cast<const IconView*>(&view)) {
            if (!iconView->icon() || iconView->icon()->empty()) return std::nullopt;
            return glyphOf(*iconView->icon(), iconView->fontSize());
        }
        if (const auto* glyphView = dynamic_cast<const VizDS::IconView*>(&view)) {
            if (glyphView->icon.empty()) return std::nullopt;
            return glyphOf(glyphView->icon, glyphView->fontSize);
        }
        if (const auto* button = dynamic_cast<const VizIconButton*>(&view)) {
            if (button->icon().empty()) return std::nullopt;
            const auto look = VizDS::VizIconButton::appearance(button->style(), button->sizeStep());
            auto glyph = glyphOf(button->icon(), look.glyphSize);
            if (!glyph) return std::nullopt;
            // A content colour set on the button, for instance by paintAppBarContent, wins over
            // the tint of its style.
            const auto tint = button->contentColor().value_or(look.tint);
            // A disabled button keeps its hue and fades: an alpha of 1 becomes 0.4, and one of 0.5
            // becomes 0.2.
            glyph->color = button->isEnabled() ? tint : tint.withAlphaComponent(tint.alpha * 0.4);
            // The disc behind the glyph is asked for only when the fill is visible and the view
            // has no background colour. With one, the button's own layoutSubviews already rounds
            // that background into the disc.
            if (auto fill = button->glyphBackground(); fill && fill->alpha > 0 && !view.backgroundColor()) glyph->circle = *fill;
            return glyph;
        }
        if (const auto* box = dynamic_cast<const VizCheckbox*>(&view)) {
            // An empty box, or a box with its check in the theme's colour once chosen. A checkbox
            // that carries its own text draws its box beside that text itself.
            if (!box->text().empty()) return std::nullopt;
            sdk::IconGlyph glyph;
            glyph.text = box->isSelected() ? "\u2611" : "\u2610";
            glyph.fontFamily = std::string(VizDSIcons::standInFontFamily);
            glyph.pointSize = 22;
            const auto color = box->isSelected() ? VizColors::primary() : VizColors::mediumEmphasis();
            glyph.color = box->isEnabled() ? color : color.withAlphaComponent(color.alpha * 0.4);
            return glyph;
        }
        if (const auto* radio = dynamic_cast<const VizRadioButton*>(&view)) {
            // A ring, with its dot in the theme's colour once chosen. A radio that carries its
            // own text leaves the drawing to that text's row.
            if (!radio->radioButton->text.empty()) return std::nullopt;
            sdk::IconGlyph glyph;
            glyph.text = radio->isSelected() ? "\u25C9" : "\u25CB";
            glyph.fontFamily = std::string(VizDSIcons::standInFontFamily);
            glyph.pointSize = 22;
            const auto color = radio->isSelected() ? VizColors::primary() : VizColors::mediumEmphasis();
            glyph.color = radio->isEnabled() ? color : color.withAlphaComponent(color.alpha * 0.4);
            return glyph;
        }
        return std::nullopt;
    });
    sdk::IconGlyphs::addNameLookup([](std::string_view name, double pointSize) -> std::optional<sdk::IconGlyph> {
        if (!VizDSIcons::icon(name)) return std::nullopt;
        return glyphOf(std::string(name), pointSize * 0.9);
    });
    // The value itself is not used. It gives the constant something to be initialised with, so
    // that both lookups are registered during static initialisation.
    return true;
}();

}  // namespace
}  // namespace components

IconView::IconView(double fontSize, std::optional<std::string> icon) : fontSize_(fontSize), icon_(std::move(icon)) {}

std::vector<std::string> IconView::describedStates() const {
    // A missing icon and an empty one are reported alike, just as the glyph lookup draws neither.
    if (!icon_ || icon_->empty()) return {"no icon"};
    return {};
}

VizButton::VizButton(Style style, Height size, AvailableTheme theme, int /*color*/)
    : sdk::Button(sdk::Button::Type::custom), style_(style), size_(size), theme_(theme) {
    // The qualified name VizDS::VizButton is the namespace that holds the looks, while plain
    // VizButton in here is this class. The look is taken for the enabled state, that being the
    // default of the third argument.
    const auto look = VizDS::VizButton::appearance(style, size);
    setBackgroundColor(look.background);
    setTitleColor(look.foreground);
}

// Sets, replaces or removes the icon. Position 1 puts it at the trailing edge and any other value
// at the leading one. A null or empty glyph takes the view away and gives the title its full room
// back. The view is created once and reused for later glyphs.
void VizButton::configureIcon(std::optional<std::string> glyph, int position) {
    iconPosition_ = position;
    if (!glyph || glyph->empty()) {
        if (iconView_) iconView_->removeFromSuperview();
        iconView_.reset();
        titleEdgeInsets = {};
    } else {
        if (!iconView_) {
            iconView_ = std::make_shared<IconView>(iconSize, std::nullopt);
            iconView_->isUserInteractionEnabled = false;
            addSubview(iconView_);
        }
        iconView_->setIcon(std::move(glyph));
        // The title keeps clear of the icon on its side.
        const double room = iconSize + VizSpacing::tiny;
        titleEdgeInsets = position == 1 ? sdk::EdgeInsets{0, 0, 0, room} : sdk::EdgeInsets{0, room, 0, 0};
    }
    // The icon changes both the width the button asks for and where its parts stand, so the size
    // and the layout are each marked stale.
    invalidateIntrinsicContentSize();
    setNeedsLayout();
}

void VizButton::layoutSubviews() {
    sdk::Button::layoutSubviews();
    if (!iconView_) return;
    const auto b = bounds();
    const double x = iconPosition_ == 1 ? b.width() - VizSpacing::tiny - iconSize : VizSpacing::tiny;
    iconView_->setFrame({x, (b.height() - iconSize) / 2, iconSize, iconSize});
    // The icon takes the title's current colour on each layout pass, so the two match after a
    // change of title colour once the button is laid out again.
    iconView_->setTintColor(currentTitleColor());
}

VizIconButton::VizIconButton(Style style, int sizeStep)
    : sdk::Button(sdk::Button::Type::custom), style_(style), sizeStep_(sizeStep) {
    // A square of its side: a stack or a row beside it gives the rest of its room to the views
    // that take it, so the glyph and its badge's corner stay together.
    // A long text beside it wraps before the button gives way.
    contentHuggingPriority[0] = contentHuggingPriority[1] = sdk::LayoutPriority::defaultHigh;
    compressionResistancePriority[0] = compressionResistancePriority[1] = sdk::LayoutPriority::defaultHigh + 1;
    // The button owns its actions, so the handler may reach it directly.
    addAction(
        [this](sdk::Control&) {
            // The action is copied before the call because it may set a new action on this button,
            // which would otherwise destroy the function while it runs.
            auto action = action_;
            if (action) action();
        },
        sdk::ControlEvent::touchUpInside);
}

Divider::Divider() {
    setBackgroundColor(VizColors::lowEmphasis());
    // Stretched along its line, never thicker than its hairline.
    contentHuggingPriority[1] = sdk::LayoutPriority::required;
}

VizTextField::VizTextField(AvailableTheme theme) : theme_(theme) {
    borderStyle = BorderStyle::roundedRect;
    record("theme " + std::to_string(rawValue(theme)));
}

// Takes over the button shown at the field's trailing end. A different earlier button is removed
// first, giving the same button again leaves it in place, and null clears it.
void VizTextField::configureTrailingButton(std::shared_ptr<sdk::Button> button) {
    if (trailing_ && trailing_ != button) trailing_->removeFromSuperview();
    trailing_ = std::move(button);
    rightView = trailing_;
    rightViewMode = ViewMode::always;
    if (trailing_) {
        // layoutSubviews sets this button's frame by hand, so the frame has to count rather than
        // constraints.
        trailing_->translatesAutoresizingMaskIntoConstraints = true;
        addSubview(trailing_);
    }
    setNeedsLayout();
    record("trailingButton");
}

void VizTextField::layoutSubviews() {
    sdk::TextField::layoutSubviews();
    // The button may since have been moved into another view, whose layout then owns its frame. It
    // is placed here only while it is still this field's child.
    if (!trailing_ || trailing_->superview().get() != this) return;
    auto size = trailing_->intrinsicContentSize();
    // The button is never taller than the field, and a size that is not positive falls back. In a
    // field 48 high, a button without a size of its own gets 24 by 24 at y = (48 - 24) / 2 = 12.
    const double side = std::min(bounds().height(), size.height > 0 ? size.height : VizSizes::standard);
    const double width = size.width > 0 ? size.width : side;
    trailing_->setFrame(sdk::Rect{bounds().width() - trailingInset - width, (bounds().height() - side) / 2, width, side});
}

// Prepares the three parts but adds none of them: no shared_ptr owns the object yet while its
// constructor runs, so shared_from_this cannot be used. make() adds them afterwards through
// placeSubviews.
TextField::TextField(AvailableTheme theme)
    : input_(std::make_shared<VizTextField>(theme)), title_(std::make_shared<sdk::Label>()),
      message_(std::make_shared<sdk::Label>()) {
    const auto appearance = textFieldAppearance();
    input_->font = appearance.font;
    input_->textColor = appearance.text;
    title_->font = appearance.labelFont;
    title_->textColor = appearance.helperText;
    message_->font = appearance.helperFont;
    message_->textColor = appearance.helperText;
    record("theme " + std::to_string(rawValue(theme)));
}

std::shared_ptr<TextField> TextField::make(AvailableTheme theme) {
    auto field = std::make_shared<TextField>(theme);
    field->placeSubviews();
    return field;
}

// Called from make() and again on every layout, so a field built without make() still gets its
// parts. The flag keeps them from being added twice.
void TextField::placeSubviews() {
    if (placed_) return;
    placed_ = true;
    addSubview(title_);
    addSubview(input_);
    addSubview(message_);
}

void TextField::configureSize() {
    invalidateIntrinsicContentSize();
    record("size");
}

void TextField::configure(InputType type) {
    // Numbers come from the phone pad: its digits and the "+" of a telephone's country code.
    input_->keyboardType = type == InputType::numeric ? sdk::KeyboardType::phonePad : sdk::KeyboardType::defaultType;
    record(type == InputType::numeric ? "input numeric" : "input text");
}

// The title is written twice, as the label above the input and as the placeholder inside it.
void TextField::configureTitle(const std::string& title) {
    title_->setText(title);
    input_->placeholder = title;
    record("title");
}

// Shows the outcome of a check. The neutral state drops the message even if one is given. Only an
// error draws a border, so going from error to success or neutral also takes the red border away.
void TextField::configureState(FeedbackState state, const std::string& message) {
    state_ = state;
    const auto appearance = textFieldAppearance();
    message_->setText(state == FeedbackState::neutral ? std::string() : message);
    message_->textColor = state == FeedbackState::error     ? appearance.errorText
                          : state == FeedbackState::success ? VizColors::success()
                                                            : appearance.helperText;
    if (state == FeedbackState::error) input_->setBorder(1, appearance.errorBorder);
    else input_->setBorder(0, std::nullopt);
}

void TextField::addDoneButton() {
    auto bar = std::make_shared<sdk::Toolbar>();
    // The input owns the bar, the bar its item and the item this closure. A strong pointer to the
    // input would close that circle and keep all of them alive.
    std::weak_ptr<VizTextField> weak = input_;
    bar->setItems({sdk::BarButtonItem::system(sdk::BarButtonItem::SystemItem::flexibleSpace),
                   sdk::BarButtonItem::make(
                       "OK",
                       [weak] {
                           if (auto f = weak.lock()) f->endEditing(true);
                       },
                       sdk::BarButtonItem::Style::done)});
    bar->sizeToFit();
    input_->inputAccessoryView = bar;
    record("doneButton");
}

// The sum of the title, input and message rows with a gap between them. layoutSubviews uses the
// same sums for the frames, so a new row has to be added in both. The message row is counted even
// when it is empty, so the field keeps its height when an error appears.
sdk::Size TextField::intrinsicContentSize() const {
    return {noIntrinsicMetric, titleHeight + gap + inputHeight + gap + messageHeight};
}

void TextField::layoutSubviews() {
    sdk::View::layoutSubviews();
    placeSubviews();
    const double width = bounds().width();
    title_->setFrame({0, 0, width, titleHeight});
    input_->setFrame({0, titleHeight + gap, width, inputHeight});
    message_->setFrame({0, titleHeight + gap + inputHeight + gap, width, messageHeight});
}

// Adopts the given field, or creates one in the theme when it is null. An adopted field keeps its
// own theme, but its font and text colour are overwritten below.
VizSelect::VizSelect(std::shared_ptr<VizTextField> textField, AvailableTheme theme)
    : theme_(theme), textField_(textField ? std::move(textField) : std::make_shared<VizTextField>(theme)),
      arrow_(std::make_shared<IconView>(20, std::string(arrowIcon))) {
    const auto appearance = textFieldAppearance();
    textField_->font = appearance.font;
    textField_->textColor = appearance.text;
    // The field shows the choice; the select, not the field, is what opens the options.
    textField_->isUserInteractionEnabled = false;
    arrow_->setTintColor(VizColors::highEmphasis());
    arrow_->isUserInteractionEnabled = false;
    record("theme " + std::to_string(rawValue(theme)));
}

// The field and the arrow become children here, once a shared_ptr owns the select. The field fills
// the select, and the arrow is added after it.
std::shared_ptr<VizSelect> VizSelect::make(std::shared_ptr<VizTextField> textField, AvailableTheme theme) {
    auto select = std::make_shared<VizSelect>(std::move(textField), theme);
    select->addSubview(select->textField_);
    select->addSubview(select->arrow_);
    return select;
}

void VizSelect::configureLabel(const std::string& label) {
    label_ = label;
    textField_->placeholder = label;
    record("label " + label);
}

void VizSelect::configureOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    std::string all;
    // The separator goes in once there is text before it, so the options A and B are recorded as
    // "options [A, B]" and an empty list as "options []".
    for (const auto& option : options_) all += (all.empty() ? "" : ", ") + option;
    record("options [" + all + "]");
}

sdk::Size VizSelect::intrinsicContentSize() const { return {sdk::View::noIntrinsicMetric, textFieldAppearance().height}; }

void VizSelect::layoutSubviews() {
    const auto b = bounds();
    textField_->setFrame({0, 0, b.width(), b.height()});
    // The arrow's box is as large as its font, 20 points, so in a select 48 high it stands at y =
    // 14. The clamp on x keeps it from going left of the field while the width is still zero or
    // very small.
    const double side = arrow_->fontSize();
    arrow_->setFrame({std::max(0.0, b.width() - arrowInset - side), (b.height() - side) / 2, side, side});
}

VizTag::VizTag(AvailableTheme /*theme*/) : label_(std::make_shared<sdk::Label>()) {
    // A small pill in the theme's primary colour with its text in the theme's on-primary colour,
    // or in white or black where that does not stand out: white on the brand's orange was all but
    // unreadable.
    setBackgroundColor(VizColors::primary());
    label_->font = VizFonts::font(VizFonts::Size::xs, VizFonts::Weight::semibold);
    label_->textColor = VizColors::readableText(VizColors::primary(), VizColors::onPrimary());
    label_->textAlignment = sdk::TextAlignment::center;
}

std::shared_ptr<VizTag> VizTag::make(AvailableTheme theme) {
    auto tag = std::make_shared<VizTag>(theme);
    tag->addSubview(tag->label_);
    return tag;
}

void VizTag::configureText(const std::string& text) {
    label_->setText(text);
    invalidateIntrinsicContentSize();
}

sdk::Size VizTag::intrinsicContentSize() const {
    // Without a text the tag asks for no room at all. The padding alone would otherwise leave a
    // small empty pill.
    if (label_->text().empty()) return {0, 0};
    const sdk::Size text = label_->intrinsicContentSize();
    return {text.width + 2 * horizontalPadding, text.height + 2 * verticalPadding};
}

void VizTag::layoutSubviews() {
    const auto b = bounds();
    // Half of the current height makes the ends round, so the radius is set again on every layout.
    // The label's size is clamped because the bounds can be smaller than the padding before the
    // first real layout.
    setCornerRadius(b.height() / 2);
    label_->setFrame({horizontalPadding, verticalPadding, std::max(0.0, b.width() - 2 * horizontalPadding),
                      std::max(0.0, b.height() - 2 * verticalPadding)});
}

const std::string& VizTag::text() const { return label_->text(); }

// Both colours are used as given, without the contrast check the constructor makes through
// readableText. The caller has to pass a pair that reads well.
void VizTag::configure(sdk::Color background, sdk::Color text) {
    setBackgroundColor(background);
    label_->textColor = text;
}

sdk::Color VizTag::textColor() const { return label_->textColor; }

namespace selection_mark {
namespace {
// Measures shared by the radio and the checkbox: the mark is 20 wide and the text starts at 20 +
// 12 = 32. A row is at least 24 high, which leaves 2 points above and below the mark.
constexpr double side = 20;
constexpr double gap = 12;
constexpr double minimumHeight = 24;

std::shared_ptr<sdk::Label> makeLabel() {
    auto label = std::make_shared<sdk::Label>();
    label->font = VizFonts::font(VizFonts::Size::s);
    label->textColor = VizColors::highEmphasis();
    label->numberOfLines = 0;
    label->isUserInteractionEnabled = false;
    return label;
}

// The text's height in the room left beside the mark; one line while the control has no width.
sdk::Size measure(const sdk::Label& label, double width) {
    // A row 200 wide leaves 168 for the text, which wraps as it needs. Before the row has a width,
    // 10000 stands for unlimited room. The height is rounded up so that the last line is not cut.
    const double room = width > 0 ? std::max(0.0, width - side - gap) : 10000.0;
    const auto fit = label.sizeThatFits({room, 10000.0});
    return {sdk::View::noIntrinsicMetric, std::max(minimumHeight, std::ceil(fit.height))};
}

// The mark at the leading edge, centred on the first line; the text beside it over the rest.
void place(const sdk::View& control, sdk::View& mark, sdk::Label& label) {
    // measure() and place() must work out the text's room in the same way. If they differed, the
    // height asked for would not match the height needed, and the rows would keep invalidating
    // their size.
    const auto b = control.bounds();
    const double textWidth = std::max(0.0, b.width() - side - gap);
    const double textHeight = std::max(minimumHeight, std::ceil(label.sizeThatFits({textWidth, 10000.0}).height));
    // The height of the first line, with 1.2 as the line spacing. The label's 14 points give 16.8,
    // rounded up to 17 and raised to the minimum of 24, so the mark stands at y = 2 whether the
    // text has one line or five.
    const double lineHeight = std::min(textHeight, std::max(minimumHeight, std::ceil(label.font.pointSize * 1.2)));
    mark.setFrame({0, (lineHeight - side) / 2, side, side});
    // The label is as high as its text but no higher than the row. A text of 34 in a row still 24
    // high gets 24 until the row has grown.
    label.setFrame({side + gap, 0, textWidth, std::min(textHeight, std::max(b.height(), minimumHeight))});
}

// Being disabled outranks being chosen: a chosen but disabled mark is drawn in the faint colour
// too.
sdk::Color markColor(bool enabled, bool on) {
    if (!enabled) return VizColors::lowEmphasis();
    return on ? VizColors::primary() : VizColors::mediumEmphasis();
}
}  // namespace
}  // namespace selection_mark

VizRadioButton::VizRadioButton(AvailableTheme /*theme*/)
    : ring_(std::make_shared<sdk::View>()), dot_(std::make_shared<sdk::View>()), label_(selection_mark::makeLabel()) {
    // The ring and the dot take no touches, so a touch on them counts for the whole row. Neither
    // is added to the view yet; configure() does that when the radio gets a text.
    ring_->isUserInteractionEnabled = false;
    ring_->setCornerRadius(selection_mark::side / 2);
    dot_->isUserInteractionEnabled = false;
    // Half of the dot's 10 points. layoutSubviews puts it at 5, 5 in the ring of 20, which leaves
    // 5 on every side.
    dot_->setCornerRadius(5);
    paint();
    // A touch on the row chooses it.
    addAction([this](sdk::Control&) { choose(); }, sdk::ControlEvent::touchUpInside);
}

// The text decides who draws the radio. With one, the ring, dot and label are its subviews;
// without one, the glyph lookup draws a single character. radioButton->text is the value that the
// lookup, the size and the layout all test, so it has to be kept up to date here.
void VizRadioButton::configure(const std::string& text) {
    radioButton->text = text;
    label_->setText(text);
    // A radio with its own text draws its ring beside it; one without leaves the row to its owner
    // and is drawn as the kit's mark alone.
    if (!text.empty() && !ring_->superview()) {
        addSubview(ring_);
        ring_->addSubview(dot_);
        addSubview(label_);
    }
    // The parts are added once and then only hidden or shown, so a text can be cleared and given
    // again without rebuilding the row.
    ring_->setHidden(text.empty());
    label_->setHidden(text.empty());
    invalidateIntrinsicContentSize();
    setNeedsLayout();
}

void VizRadioButton::setSelected(bool selected) {
    sdk::Control::setSelected(selected);
    // paint() reads the state back from the control, so it has to run after the base class has
    // stored the new value. The same holds in setEnabled.
    paint();
}

void VizRadioButton::setEnabled(bool enabled) {
    sdk::Control::setEnabled(enabled);
    paint();
}

void VizRadioButton::paint() {
    const auto color = selection_mark::markColor(isEnabled(), isSelected());
    ring_->setBorder(2, color);
    dot_->setBackgroundColor(color);
    dot_->setHidden(!isSelected());
    label_->textColor = isEnabled() ? VizColors::highEmphasis() : VizColors::lowEmphasis();
}

// With a text, the height depends on the width the row currently has. That is why layoutSubviews
// compares the two and asks for a new size when they differ.
sdk::Size VizRadioButton::intrinsicContentSize() const {
    if (radioButton->text.empty()) return sdk::Control::intrinsicContentSize();
    return selection_mark::measure(*label_, bounds().width());
}

void VizRadioButton::layoutSubviews() {
    sdk::Control::layoutSubviews();
    if (radioButton->text.empty()) return;
    selection_mark::place(*this, *ring_, *label_);
    dot_->setFrame({5, 5, 10, 10});
    // The text's height follows the width the row was given.
    if (std::abs(intrinsicContentSize().height - bounds().height()) > 0.5) invalidateIntrinsicContentSize();
}

// Replaces the group this radio clears when it is chosen. It is set on this radio only, so each
// member needs the call for the exclusion to work both ways. The members are held weakly, so
// radios that list each other do not keep each other alive. The list may contain this radio.
void VizRadioButton::configureAddToGroup(const std::vector<std::shared_ptr<VizRadioButton>>& group) {
    group_.clear();
    for (const auto& b : group) group_.push_back(b);
}

// Chooses this radio as a user's touch does. The others are cleared first, so listeners see a
// group with one choice. A disabled radio changes nothing and returns false. Choosing a radio that
// is already chosen still reports it. It must be owned by a shared_ptr, or shared_from_this
// throws.
bool VizRadioButton::choose() {
    if (!isEnabled() || !isUserInteractionEnabled) return false;
    auto self = std::static_pointer_cast<VizRadioButton>(shared_from_this());
    for (const auto& weak : group_) {
        auto other = weak.lock();
        // The others are cleared through setSelected alone: this method sends no valueChanged for
        // them and does not call their handlers.
        if (other && other != self && other->isSelected()) other->setSelected(false);
    }
    setSelected(true);
    // The control's listeners hear of the choice before the selection handler does. The strong
    // pointer held in self keeps the radio alive should one of them release it.
    sendActions(sdk::ControlEvent::valueChanged);
    if (selectionHandler) selectionHandler(self, true);
    return true;
}

VizCheckbox::VizCheckbox(AvailableTheme /*theme*/)
    : box_(std::make_shared<sdk::View>()), tick_(std::make_shared<sdk::Label>()), label_(selection_mark::makeLabel()) {
    box_->isUserInteractionEnabled = false;
    box_->setCornerRadius(2);
    tick_->isUserInteractionEnabled = false;
    tick_->setText("\u2713");
    tick_->font = VizFonts::font(VizFonts::Size::s, VizFonts::Weight::bold);
    tick_->textColor = VizColors::onPrimary();
    tick_->textAlignment = sdk::TextAlignment::center;
    paint();
    // A touch on the row ticks or unticks it.
    addAction([this](sdk::Control&) { toggle(); }, sdk::ControlEvent::touchUpInside);
}

// As with the radio, a text moves the drawing from the kit's single character to real subviews. An
// empty text hides them again and hands the drawing back to the glyph lookup.
void VizCheckbox::configure(const std::string& text) {
    text_ = text;
    label_->setText(text);
    // A checkbox with its own text draws its box beside it; one without is the kit's mark alone.
    if (!text.empty() && !box_->superview()) {
        addSubview(box_);
        box_->addSubview(tick_);
        addSubview(label_);
    }
    box_->setHidden(text.empty());
    label_->setHidden(text.empty());
    invalidateIntrinsicContentSize();
    setNeedsLayout();
}

void VizCheckbox::setSelected(bool selected) {
    sdk::Control::setSelected(selected);
    paint();
}

void VizCheckbox::setEnabled(bool enabled) {
    sdk::Control::setEnabled(enabled);
    paint();
}

void VizCheckbox::paint() {
    const auto color = selection_mark::markColor(isEnabled(), isSelected());
    box_->setBorder(2, color);
    // The box is filled only while it is ticked. No background, rather than a clear colour, is set
    // otherwise. A ticked box that is disabled is filled with the faint colour markColor gives.
    box_->setBackgroundColor(isSelected() ? std::optional<sdk::Color>(color) : std::nullopt);
    tick_->setHidden(!isSelected());
    label_->textColor = isEnabled() ? VizColors::highEmphasis() : VizColors::lowEmphasis();
}

sdk::Size VizCheckbox::intrinsicContentSize() const {
    if (text_.empty()) return sdk::Control::intrinsicContentSize();
    return selection_mark::measure(*label_, bounds().width());
}

void VizCheckbox::layoutSubviews() {
    sdk::Control::layoutSubviews();
    if (text_.empty()) return;
    selection_mark::place(*this, *box_, *label_);
    // The tick covers the whole box and is centred by its text alignment.
    tick_->setFrame({0, 0, selection_mark::side, selection_mark::side});
    if (std::abs(intrinsicContentSize().height - bounds().height()) > 0.5) invalidateIntrinsicContentSize();
}

// Flips the tick as a touch does, and returns false without a change when the checkbox is disabled
// or takes no touches.
bool VizCheckbox::toggle() {
    if (!isEnabled() || !isUserInteractionEnabled) return false;
    setSelected(!isSelected());
    sendActions(sdk::ControlEvent::valueChanged);
    // The state is read again here, so if a listener of valueChanged has changed it back, the
    // handler is told the state that holds now.
    if (selectionHandler) selectionHandler(isSelected());
    return true;
}

namespace shortcut_tile {
namespace {
// The first character of the title (a whole UTF-8 sequence), upper-cased when it is ASCII.
std::string initial(const std::string& title) {
    if (title.empty()) return {};
    // In UTF-8 every byte after the first of a character has the form 10xxxxxx, which the loop
    // tests with the mask 0xC0. "home" gives "H"; a title that starts with "é", two bytes long,
    // gives both bytes unchanged.
    std::size_t length = 1;
    while (length < title.size() && (static_cast<unsigned char>(title[length]) & 0xC0) == 0x80) ++length;
    std::string first = title.substr(0, length);
    if (length == 1 && first[0] >= 'a' && first[0] <= 'z') first[0] = static_cast<char>(first[0] - 'a' + 'A');
    return first;
}

// The largest size from `size` down to `smallest` at which every word of `title` fits `width`
// on its line, so a long word shrinks the title rather than being cut.
double fittingSize(const std::string& title, double size, double smallest, double width) {
    std::size_t longest = 0;
    std::string word, widest;
    // The loop goes one step past the end, so the last word is closed as if a space followed it.
    // Words are compared by their length in bytes, and the first of equal length is kept. The
    // chosen word alone is then measured.
    for (std::size_t i = 0; i <= title.size(); ++i) {
        if (i == title.size() || title[i] == ' ') {
            if (word.size() > longest) longest = word.size(), widest = word;
            word.clear();
        } else {
            word += title[i];
        }
    }
    // With nothing to measure, or before the tile has a width, the full size is kept.
    if (widest.empty() || width <= 0) return size;
    const double natural = sdk::TextMeasurement::measure(widest, sdk::Font::systemFont(size)).width;
    if (natural <= width) return size;
    // Scales in proportion and rounds down to a quarter point, so rounding does not make the word
    // too wide again. A word 70 wide at 12 points in a box of 50 gives 8.57 and so 8.5. Below the
    // smallest size the clamp wins, which is why smallest must not exceed size.
    return std::clamp(std::floor(size * width / natural * 4) / 4, smallest, size);
}
}  // namespace
}  // namespace shortcut_tile

VizShortcut::VizShortcut(int /*style*/, int color, AvailableTheme theme) : color_(color), theme_(theme) {}

void VizShortcut::configureStyle(Style style) {
    style_ = style;
    applyStyle();
}

void VizShortcut::configureColor(int color) {
    color_ = color;
    applyStyle();
}

void VizShortcut::applyStyle() {
    // Until a style is chosen the tile keeps the look build() gave it, and a colour set by then is
    // only stored. Past this line the parts made by build() are needed, so the tile has to come
    // from make().
    if (!style_) return;
    // The tile's own theme gives the primary colours, while the VizColors roles below follow the
    // theme configured for the whole process. The two can differ.
    const auto theme = colors(theme_);
    // Colour 0 is the theme's primary and any other number the grey. A contained tile is filled
    // with it and a tile of another style only bordered by it, over the surface colour.
    const auto tint = color_ == 0 ? theme.primary : VizColors::grayBorderColor();
    const bool contained = *style_ == Style::contained;
    setBackgroundColor(contained ? tint : VizColors::surface());
    layer()->cornerRadius = styledCornerRadius;
    layer()->borderWidth = 1;
    layer()->borderColor = tint;
    // The disc loses its fill and border, so the icon stands directly on the tile's own colour.
    disc_->setBackgroundColor(sdk::Color::clear());
    disc_->layer()->borderWidth = 0;
    const auto content = contained ? (color_ == 0 ? theme.onPrimary : VizColors::highEmphasis())
                                   : (color_ == 0 ? theme.primary : VizColors::highEmphasis());
    title_->textColor = content;
    letter_->textColor = content;
    glyph_->setTintColor(content);
}

// Builds the tile in two steps, because its parts are added only once a shared_ptr owns it. The
// tap looks up action_ when it happens, so the action can be set or changed later.
std::shared_ptr<VizShortcut> VizShortcut::make(int style, int color, AvailableTheme theme) {
    auto tile = std::make_shared<VizShortcut>(style, color, theme);
    tile->build();
    // The tile owns the recogniser and the recogniser this closure, so a strong pointer here would
    // keep the tile alive for ever.
    std::weak_ptr<VizShortcut> weak = tile;
    tile->addGestureRecognizer(std::make_shared<sdk::TapGestureRecognizer>([weak](sdk::GestureRecognizer&) {
        auto self = weak.lock();
        if (self && self->action_) self->action_();
    }));
    return tile;
}

void VizShortcut::build() {
    // A light disc holding the icon, the title under it, and the badge over the disc's corner.
    disc_ = std::make_shared<sdk::View>();
    // The parts take no touches, so that a tap on any of them goes to the recogniser on the tile.
    disc_->isUserInteractionEnabled = false;
    disc_->setBackgroundColor(sdk::Color::rgb255(247, 240, 229));
    disc_->layer()->cornerRadius = discSide / 2;
    disc_->layer()->borderWidth = 1;
    disc_->layer()->borderColor = sdk::Color::rgb255(232, 220, 200);
    addSubview(disc_);
    glyph_ = std::make_shared<IconView>(glyphSize, std::nullopt);
    glyph_->isUserInteractionEnabled = false;
    glyph_->setTintColor(VizColors::primary());
    disc_->addSubview(glyph_);
    letter_ = std::make_shared<sdk::Label>();
    letter_->isUserInteractionEnabled = false;
    letter_->font = sdk::Font::systemFont(24, sdk::Font::Weight::semibold);
    letter_->textAlignment = sdk::TextAlignment::center;
    letter_->textColor = sdk::Color::rgb255(168, 120, 40);
    disc_->addSubview(letter_);
    title_ = std::make_shared<sdk::Label>();
    title_->isUserInteractionEnabled = false;
    title_->numberOfLines = 2;
    title_->textAlignment = sdk::TextAlignment::center;
    title_->textColor = sdk::Color::rgb255(51, 51, 51);
    title_->font = sdk::Font::systemFont(titleSize);
    title_->adjustsFontSizeToFitWidth = true;
    title_->minimumScaleFactor = minimumTitleScale;
    addSubview(title_);
    badgeLabel_ = std::make_shared<sdk::Label>();
    badgeLabel_->isUserInteractionEnabled = false;
    badgeLabel_->font = sdk::Font::systemFont(11, sdk::Font::Weight::semibold);
    badgeLabel_->textAlignment = sdk::TextAlignment::center;
    badgeLabel_->textColor = sdk::Color::whiteColor();
    badgeLabel_->setBackgroundColor(VizColors::alert());
    // Half of the badge's height of 18 in layoutSubviews, which makes its ends round. The two
    // numbers belong together.
    badgeLabel_->layer()->cornerRadius = 9;
    badgeLabel_->layer()->masksToBounds = true;
    badgeLabel_->setHidden(true);
    addSubview(badgeLabel_);
    // Sets the starting state, with the glyph hidden and the letter shown. It uses both views, so
    // it has to come after they are made.
    configureIcon({});
}

void VizShortcut::configureText(const std::string& text) {
    text_ = text;
    title_->setText(text);
    // The letter stands in for a missing icon. Both this method and configureIcon work it out from
    // the stored values, so they can be called in either order.
    if (icon_.empty()) letter_->setText(shortcut_tile::initial(text));
    setNeedsLayout();
}

// Shows either the glyph or the title's first letter, not both. An empty icon brings the letter
// back.
void VizShortcut::configureIcon(const std::string& icon) {
    icon_ = icon;
    glyph_->setIcon(icon.empty() ? std::nullopt : std::optional<std::string>(icon));
    glyph_->setHidden(icon.empty());
    letter_->setHidden(!icon.empty());
    letter_->setText(icon.empty() ? shortcut_tile::initial(text_) : std::string());
}

// Every value shows the badge, zero included, as "0". The layout is needed because a longer number
// makes a wider badge.
void VizShortcut::configureBadgeValue(unsigned value) {
    badge_ = value;
    badgeLabel_->setText(std::to_string(value));
    badgeLabel_->setHidden(false);
    setNeedsLayout();
}

// Gives the view shown at the moment, the letter or the glyph. configureIcon can change which one
// that is, so the result should not be kept across such a call.
std::shared_ptr<sdk::View> VizShortcut::iconView() const {
    if (icon_.empty()) return letter_;
    return glyph_;
}

void VizShortcut::layoutSubviews() {
    sdk::View::layoutSubviews();
    const double width = bounds().width();
    const sdk::Rect disc{(width - discSide) / 2, 0, discSide, discSide};
    disc_->setFrame(disc);
    // The glyph's box is 4 points larger than its font, which leaves 2 on every side, and it is
    // centred in the disc.
    const double glyph = glyphSize + 4;
    glyph_->setFrame(sdk::Rect{(discSide - glyph) / 2, (discSide - glyph) / 2, glyph, glyph});
    letter_->setFrame(sdk::Rect{0, 0, discSide, discSide});
    // The title's box under the disc, as wide as the tile but for a hairline each side.
    const double titleWidth = std::max(0.0, width - 2);
    // The search starts from the full title size on each pass, not from the last result, so a
    // title that had to shrink grows again when the tile gets wider.
    title_->font = sdk::Font::systemFont(
        shortcut_tile::fittingSize(text_, titleSize, titleSize * minimumTitleScale, titleWidth));
    const double top = discSide + 6;
    // The title hangs from under the disc: its box is as high as its lines.
    // A title within a rounding of the box's width is drawn on one line, so its box is one line
    // high too and the title stands level with its neighbours' one-line titles.
    const double natural = sdk::TextMeasurement::measure(text_, title_->font).width;
    // In a tile 80 wide the box is 78, and a title up to 80 wide counts as one line. A wider one
    // is measured wrapped, at no more than two lines.
    const double needed = std::ceil(
        sdk::TextMeasurement::measure(text_, title_->font, natural <= titleWidth + 2 ? 0 : titleWidth, 2).height);
    // A title higher than the room left under the disc is held to that room. The inner maximum
    // keeps the upper bound from falling below zero, since std::clamp needs its bounds in order.
    title_->setFrame(sdk::Rect{1, top, titleWidth, std::clamp(needed, 0.0, std::max(0.0, bounds().height() - top))});
    if (!badgeLabel_->isHidden()) {
        const double side = 18;
        // The badge is a circle for short numbers and grows for long ones: a text 6 wide gives 18,
        // one 20 wide gives 28. Its right edge always stands 4 points past the disc's, so it grows
        // to the left.
        const double badgeWidth = std::max(side, badgeLabel_->intrinsicContentSize().width + 8);
        badgeLabel_->setFrame(sdk::Rect{disc.maxX() - badgeWidth + 4, -2, badgeWidth, side});
    }
}

// Clears what the last row left in the cell. A delegate that sets no tag or icon for the new row
// would otherwise show the old one.
void NavigationDrawerItemCell::prepareForReuse() {
    title.clear();
    icon.clear();
    tagText.reset();
    isDisabled = false;
}

std::vector<std::string> NavigationDrawerItemCell::describedStates() const {
    std::vector<std::string> states = sdk::TableViewCell::describedStates();
    if (isDisabled) states.push_back("disabled");
    if (tagText) states.push_back("tag " + *tagText);
    return states;
}

// The table's source: every entry as a row, its sub-entries as the rows under it.
struct NavigationDrawer::Source final : sdk::TableViewDataSource, sdk::TableViewDelegate {
    // Held weakly, so the drawer does not keep its delegate alive. Each method that uses it has to
    // cope with its being gone.
    std::weak_ptr<NavigationDrawerDelegate> delegate;
    std::vector<DrawerIndex> rows;  // subitem -1: the entry itself

    // Flattens the entries into one list of rows. Two entries, the first with two sub-entries,
    // give (0,-1), (0,0), (0,1), (1,-1). Without a delegate the list is empty. It is a snapshot,
    // so changes in the delegate's data show only after the next reloadData.
    void rebuild() {
        rows.clear();
        auto d = delegate.lock();
        if (!d) return;
        const int items = d->numberOfItems();
        for (int i = 0; i < items; ++i) {
            rows.push_back({i, -1});
            const int subs = d->numberOfSubitems(i);
            for (int s = 0; s < subs; ++s) rows.push_back({i, s});
        }
    }
    int numberOfRowsInSection(sdk::TableView&, int) override { return static_cast<int>(rows.size()); }
    std::shared_ptr<sdk::TableViewCell> cellForRowAt(sdk::TableView& table, const sdk::IndexPath& path) override {
        auto cell = table.dequeueReusableCell<NavigationDrawerItemCell>("NavigationDrawerItemCell", path);
        if (!cell) return std::make_shared<sdk::TableViewCell>();
        auto d = delegate.lock();
        // at() throws if the table asks for a row the snapshot does not have, instead of reading
        // past its end.
        const auto index = rows.at(static_cast<std::size_t>(path.row));
        if (d) {
            if (index.subitem < 0) {
                d->configureItem(*cell, index.item);
            } else {
                d->configureSubitem(*cell, index);
            }
        }
        // The delegate has filled in the cell's fields by now, and the lines below copy them into
        // the views. Anything the delegate should decide has to be set before this point.
        cell->accessibilityLabel = cell->title;
        // The entry as the drawer shows it: its icon before its title, faded when disabled.
        cell->textLabel()->setText(cell->title);
        cell->textLabel()->textColor = cell->isDisabled ? VizColors::lowEmphasis() : VizColors::highEmphasis();
        // The icon may be given as a glyph or a name. Its name becomes the image's name, which the
        // name lookup registered above turns back into a glyph. An unknown icon clears the image,
        // so a reused cell does not keep the old one.
        const auto icon = VizDSIcons::iconForText(cell->icon);
        cell->imageView()->setImage(icon ? std::optional(sdk::Image::named(std::string(icon->rawValue()))) : std::nullopt);
        cell->imageView()->setTintColor(cell->isDisabled ? VizColors::lowEmphasis() : VizColors::mediumEmphasis());
        return cell;
    }
    void didSelectRowAt(sdk::TableView&, const sdk::IndexPath& path) override {
        auto d = delegate.lock();
        if (!d || path.row < 0 || static_cast<std::size_t>(path.row) >= rows.size()) return;
        // Copied, not referenced: the delegate may call reloadData from its handler, and rebuild()
        // clears the rows while the call is still running.
        const auto index = rows[static_cast<std::size_t>(path.row)];
        if (index.subitem < 0) {
            d->didSelectItem(index.item);
        } else {
            d->didSelectSubitem(index);
        }
    }
};

// The table must not be null, since it is used at once, while the header and the footer may be.
// One source object answers for both the rows and the touches, and the drawer keeps it alive.
NavigationDrawer::NavigationDrawer(std::shared_ptr<sdk::TableView> tableView, std::shared_ptr<sdk::View> headerView,
                                   std::shared_ptr<sdk::View> footerView)
    : table_(std::move(tableView)), source_(std::make_shared<Source>()) {
    table_->registerCell<NavigationDrawerItemCell>("NavigationDrawerItemCell");
    if (headerView) table_->setTableHeaderView(headerView);
    if (footerView) table_->setTableFooterView(footerView);
    table_->setDataSource(source_);
    table_->setDelegate(source_);
}

std::shared_ptr<NavigationDrawer> NavigationDrawer::make(std::shared_ptr<sdk::TableView> tableView,
                                                         std::shared_ptr<sdk::View> headerView,
                                                         std::shared_ptr<sdk::View> footerView) {
    auto drawer = std::make_shared<NavigationDrawer>(std::move(tableView), std::move(headerView), std::move(footerView));
    // The table fills the drawer.
    drawer->addSubview(drawer->table_);
    drawer->table_->translatesAutoresizingMaskIntoConstraints = false;
    sdk::Constraint::activate({drawer->table_->topAnchor().constraintEqualTo(drawer->topAnchor()),
                               drawer->table_->leadingAnchor().constraintEqualTo(drawer->leadingAnchor()),
                               drawer->table_->trailingAnchor().constraintEqualTo(drawer->trailingAnchor()),
                               drawer->table_->bottomAnchor().constraintEqualTo(drawer->bottomAnchor())});
    return drawer;
}

NavigationDrawer::~NavigationDrawer() = default;

// Only stores the new delegate. The rows stay as they are until reloadData asks it for its
// entries.
void NavigationDrawer::setDelegate(const std::shared_ptr<NavigationDrawerDelegate>& delegate) {
    source_->delegate = delegate;
}

void NavigationDrawer::reloadData() {
    // The rows are rebuilt before the table reloads, because the table asks the source for its
    // count and cells from them.
    source_->rebuild();
    table_->reloadData();
}

using DialogBuilder = VizDialogController::Builder;

// Like the other setters, this replaces the stored value and adds its name to settings_, then
// returns the builder for chaining. Calling a setter twice keeps the last value but notes both
// calls.
DialogBuilder& DialogBuilder::configureTitle(std::string title) {
    configuration_.title = std::move(title);
    settings_.push_back("configure(title:)");
    return *this;
}
DialogBuilder& DialogBuilder::configureBody(std::string body) {
    configuration_.body = std::move(body);
    settings_.push_back("configure(body:)");
    return *this;
}
DialogBuilder& DialogBuilder::configureIsDismissable(bool isDismissable) {
    configuration_.isDismissable = isDismissable;
    settings_.push_back(std::string("configure(isDismissable:") + (isDismissable ? "true" : "false") + ")");
    return *this;
}
DialogBuilder& DialogBuilder::configurePrimaryButtonTitle(std::string title, AvailableTheme theme, std::function<void()> action) {
    configuration_.primary = VizDialogController::ButtonConfiguration{std::move(title), theme, std::move(action)};
    settings_.push_back("configure(primaryButtonTitle:theme:withAction:)");
    return *this;
}
DialogBuilder& DialogBuilder::configureSecondaryButtonTitle(std::string title, AvailableTheme theme, std::function<void()> action) {
    configuration_.secondary = VizDialogController::ButtonConfiguration{std::move(title), theme, std::move(action)};
    settings_.push_back("configure(secondaryButtonTitle:theme:withAction:)");
    return *this;
}
DialogBuilder& DialogBuilder::configureCustomBody(std::shared_ptr<sdk::View> view) {
    configuration_.customBody = std::move(view);
    settings_.push_back("configure(customBody:)");
    return *this;
}
DialogBuilder& DialogBuilder::configureDismissActionHandler(std::function<void()> handler) {
    configuration_.dismissActionHandler = std::move(handler);
    settings_.push_back("configure(dismissActionHandler:)");
    return *this;
}
DialogBuilder& DialogBuilder::configureDivider(bool divider) {
    configuration_.divider = divider;
    settings_.push_back(std::string("configure(divider:") + (divider ? "true" : "false") + ")");
    return *this;
}
// The dialog gets a copy of the configuration, so the builder can be changed and used again. A
// custom body is a shared pointer, so two dialogs from one builder would point at the same view.
std::shared_ptr<VizDialogController> DialogBuilder::build() const { return std::make_shared<VizDialogController>(configuration_); }

VizDialogController::VizDialogController(Configuration configuration) : configuration_(std::move(configuration)) {
    // Reads the member, because the parameter of that name has already been moved from.
    setTitle(configuration_.title);
    isModalInPresentation = !configuration_.isDismissable;
}

// The short form, a body and one button. The values go by position: no title, the body,
// dismissable, the primary button, then no secondary button, custom body, dismiss handler or
// divider. A change in the order of Configuration's fields has to be followed here.
VizDialogController::VizDialogController(std::string body, std::string buttonTitle, std::function<void()> action)
    : VizDialogController(Configuration{{}, std::move(body), true,
                                        ButtonConfiguration{std::move(buttonTitle), AvailableTheme::onPrimary, std::move(action)},
                                        std::nullopt, nullptr, nullptr, false}) {}

std::shared_ptr<VizDialogController> VizDialogController::standardStyleBuilder(std::string body, std::string buttonTitle,
                                                                               std::function<void()> action) {
    return std::make_shared<VizDialogController>(std::move(body), std::move(buttonTitle), std::move(action));
}

namespace {
// The dialog's backdrop: places the card in the middle, as wide as the screen allows (at most
// 328 points, 24 from each side) and as high as its parts, stacked 16 apart inside margins of 24.
class DialogBackdrop final : public sdk::View {
public:
    void layoutSubviews() override {
        if (subviews().empty()) return;
        const auto& card = subviews().front();
        // A screen 375 wide gives a card of 375 - 48 = 327 and parts of 279; one 430 wide stops at
        // 328 and 280.
        const double width = std::max(0.0, std::min(bounds().width() - 2 * VizSpacing::standard, 328.0));
        const double inner = std::max(0.0, width - 2 * VizSpacing::standard);
        // The running height holds both margins from the start, so a part's top is the height less
        // one margin. A body of 40 and a button of 40 stand at y = 24 and 80, and the card ends up
        // 48 + 40 + 16 + 40 = 144 high.
        double height = 2 * VizSpacing::standard;
        const auto& parts = card->subviews();
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const auto& part = parts[i];
            double partHeight = part->sizeThatFits(sdk::Size{inner, 10000}).height;
            // A kit button has a fixed height by its size, which replaces whatever it measured.
            if (auto* button = dynamic_cast<VizButton*>(part.get())) partHeight = VizDS::VizButton::height(button->size());
            part->setFrame(sdk::Rect{VizSpacing::standard, height - VizSpacing::standard, inner, partHeight});
            height += partHeight + (i + 1 < parts.size() ? VizSpacing::small : 0);
        }
        card->setFrame(sdk::Rect{(bounds().width() - width) / 2, (bounds().height() - height) / 2, width, height});
    }
};

const std::string& titleOf(const std::optional<VizDialogController::ButtonConfiguration>& button) {
    // The result is a reference, so the empty title needs an object that outlives the call.
    static const std::string none;
    return button ? button->title : none;
}
// Tells whether the button exists, not whether it did something: a button without an action still
// gives true.
bool run(const std::optional<VizDialogController::ButtonConfiguration>& button) {
    if (!button) return false;
    // A copy: the action may replace the dialog's configuration or release the dialog.
    auto action = button->action;
    if (action) action();
    return true;
}
}  // namespace

const std::string& VizDialogController::primaryButtonTitle() const { return titleOf(configuration_.primary); }
const std::string& VizDialogController::secondaryButtonTitle() const { return titleOf(configuration_.secondary); }
std::optional<AvailableTheme> VizDialogController::primaryButtonTheme() const {
    return configuration_.primary ? std::optional(configuration_.primary->theme) : std::nullopt;
}
std::optional<AvailableTheme> VizDialogController::secondaryButtonTheme() const {
    return configuration_.secondary ? std::optional(configuration_.secondary->theme) : std::nullopt;
}
// Runs the action and nothing more. Neither this nor tapSecondary closes the dialog, so an action
// that should end it has to do so itself.
bool VizDialogController::tapPrimary() { return run(configuration_.primary); }
bool VizDialogController::tapSecondary() { return run(configuration_.secondary); }

// Builds the card from the configuration. The backdrop stacks the card's subviews in the order
// they were added, so the order of the calls here is the order on screen: title, body, custom
// body, primary button, secondary button. An empty title is left out, while the body label is
// always added.
void VizDialogController::loadView() {
    auto root = std::make_shared<DialogBackdrop>();
    root->setBackgroundColor(VizColors::highEmphasis().withAlphaComponent(VizOpacities::mediumLow));
    card_ = std::make_shared<sdk::View>();
    card_->setBackgroundColor(VizColors::surface());
    card_->setCornerRadius(VizBorderRadius::medium);
    card_->accessibilityIdentifier = "dialog_card";
    root->addSubview(card_);
    if (!configuration_.title.empty()) {
        auto title = std::make_shared<sdk::Label>();
        title->setText(configuration_.title);
        title->font = VizFonts::font(VizFonts::Size::l, VizFonts::Weight::semibold);
        title->textColor = VizColors::highEmphasis();
        title->numberOfLines = 0;
        title->accessibilityIdentifier = "dialog_title";
        card_->addSubview(title);
    }
    auto body = std::make_shared<sdk::Label>();
    body->setText(configuration_.body);
    body->font = VizFonts::font(VizFonts::Size::m, VizFonts::Weight::regular);
    body->textColor = VizColors::mediumEmphasis();
    body->numberOfLines = 0;
    body->accessibilityIdentifier = "dialog_body";
    card_->addSubview(body);
    if (configuration_.customBody) card_->addSubview(configuration_.customBody);
    // The dialog owns its view, and through it the buttons and their closures, so these hold the
    // dialog weakly. The dialog must already be owned by a shared_ptr, or shared_from_this throws.
    std::weak_ptr<VizDialogController> weak = std::static_pointer_cast<VizDialogController>(shared_from_this());
    auto addButton = [&](const std::optional<ButtonConfiguration>& entry, const char* identifier, bool primary) {
        if (!entry) return;
        auto button = std::make_shared<VizButton>(primary ? VizButton::contained : VizButton::Style::text,
                                                  VizButton::Height::medium, entry->theme);
        button->configure(entry->title);
        button->accessibilityIdentifier = identifier;
        button->addAction(
            [weak, primary](sdk::Control&) {
                if (auto self = weak.lock()) primary ? self->tapPrimary() : self->tapSecondary();
            },
            sdk::ControlEvent::touchUpInside);
        card_->addSubview(button);
    };
    addButton(configuration_.primary, "dialog_primary_button", true);
    addButton(configuration_.secondary, "dialog_secondary_button", false);
    setView(root);
}

IconBarButtonItem::IconBarButtonItem(std::string icon, std::function<void()> action) : icon_(std::move(icon)) {
    // The parameter hides the member of the same name, hence the explicit this.
    this->action = std::move(action);
    // The bar's button shows the icon as an image named after it, which the screen draws as its glyph.
    if (auto i = VizDSIcons::iconForText(icon_)) image = sdk::Image::named(std::string(i->rawValue()));
}

namespace {
// A static inside a function is created on first use and safely across threads, so the mutex is
// there even when another static object's initialisation needs it.
std::mutex& appBarMutex() {
    static std::mutex m;
    return m;
}
// What is known of one controller's bar. The key finds the entry by address, and the weak pointer
// tells whether the controller at that address is still the same one.
struct AppBarEntry {
    std::weak_ptr<const sdk::ViewController> navigation;
    const sdk::NavigationController* key = nullptr;
    AppBarConfiguration configuration;
};
std::vector<AppBarEntry>& appBars() {
    static auto* entries = new std::vector<AppBarEntry>();  // controllers may go after the static objects
    return *entries;
}
// The entry of a live controller; entries of released controllers are dropped on the way.
AppBarEntry* entryFor(const sdk::NavigationController& navigation, bool create) {
    auto& entries = appBars();
    // Expired entries have to go before the search: a new controller may be given the address of a
    // released one and would otherwise inherit its settings.
    std::erase_if(entries, [](const AppBarEntry& e) { return e.navigation.expired(); });
    for (auto& e : entries) {
        if (e.key == &navigation) return &e;
    }
    if (!create) return nullptr;
    AppBarEntry e;
    // The controller must already be owned by a shared_ptr. Without an owner this pointer is
    // empty, and the entry is dropped as expired on the next call.
    e.navigation = navigation.weak_from_this();
    e.key = &navigation;
    entries.push_back(std::move(e));
    // The pointer goes into the vector and is good only until the next insertion or removal, so
    // callers hold appBarMutex from this call until they have finished with the entry.
    return &entries.back();
}

// A screen's own view on an app bar, in the bar's colours: an icon button drawn without a
// background of its own in the bar's tint, a text in its title colour, and so the views a stack
// holds. Other controls (a search field, a filled button) keep their own look.
void paintAppBarContent(sdk::View& view, const AppBarAppearance& look) {
    if (auto* icon = dynamic_cast<VizIconButton*>(&view)) {
        const auto own = VizDS::VizIconButton::appearance(icon->style(), icon->sizeStep());
        // Only a style without a fill takes the bar's tint. A filled button already has a glyph
        // colour that suits its own background.
        if (own.background.alpha == 0) icon->configureContentColor(look.tint);
        return;
    }
    if (auto* label = dynamic_cast<sdk::Label*>(&view)) {
        label->textColor = look.titleColor;
        return;
    }
    // This test has to follow the one for icon buttons, which are controls themselves and would
    // otherwise stop here unpainted. What gets past it is a plain container, whose children are
    // painted in turn.
    if (dynamic_cast<sdk::Control*>(&view)) return;
    for (const auto& sub : view.subviews()) paintAppBarContent(*sub, look);
}

void paintAppBarItems(const sdk::ViewController& screen, const AppBarAppearance& look) {
    const auto& item = screen.navigationItem();
    for (const auto* items : {&item.leftBarButtonItems, &item.rightBarButtonItems}) {
        for (const auto& i : *items) {
            if (i && i->customView) paintAppBarContent(*i->customView, look);
        }
    }
}

// The screen's bar items in the colours of its navigation controller's app bar, when it has one.
void paintAppBarItems(const sdk::ViewController& screen) {
    auto navigation = screen.navigationController();
    if (!navigation) return;
    // Gives nothing for a controller whose bar was never configured, and the items then keep their
    // own colours.
    const auto configuration = appBarConfiguration(*navigation);
    if (!configuration) return;
    paintAppBarItems(screen, appBarAppearance(configuration->color, AppBarContent::title));
}
}  // namespace

void configureAppBar(sdk::NavigationController& navigation, AppBarColor color, const AppBarContentType& content) {
    {
        // The lock covers the table of entries only and is released before any view is touched.
        // std::mutex cannot be locked twice by one thread, so view code that led back to
        // appBarConfiguration would otherwise hang. An elevation set earlier stays in the entry.
        std::lock_guard lock(appBarMutex());
        auto* e = entryFor(navigation, true);
        e->configuration.color = color;
        e->configuration.content = content;
    }
    // The bar's colour, and its buttons and back button in the tint drawn over that colour.
    const auto appearance = appBarAppearance(color, AppBarContent::title);
    navigation.navigationBar()->barTintColor = appearance.background;
    navigation.navigationBar()->setTintColor(appearance.tint);
    // The app bar is solid: the screen under it starts below it.
    navigation.navigationBar()->isTranslucent = false;
    // The screens' own views already on the bar read in its colours too.
    for (const auto& screen : navigation.viewControllers()) {
        if (screen) paintAppBarItems(*screen, appearance);
    }
}

// Notes the elevation without touching the bar. It creates the entry when there is none, after
// which appBarConfiguration reports one with the default colour and content.
void configureAppBarElevation(sdk::NavigationController& navigation, bool elevation) {
    std::lock_guard lock(appBarMutex());
    entryFor(navigation, true)->configuration.elevated = elevation;
}

std::optional<AppBarConfiguration> appBarConfiguration(const sdk::NavigationController& navigation) {
    std::lock_guard lock(appBarMutex());
    auto* e = entryFor(navigation, false);
    if (!e) return std::nullopt;
    // Returns a copy, so the caller can read it after the lock is gone and after entries have
    // moved.
    return e->configuration;
}

// A text becomes the screen's title. Any other kind is shown as an image in the title's place,
// with the image's name as its identifier.
void configureAppBarContent(sdk::ViewController& screen, const AppBarContentType& content) {
    if (content.kind == AppBarContentType::Kind::text) {
        screen.navigationItem().title = content.text;
        return;
    }
    auto logo = std::make_shared<sdk::ImageView>(sdk::Image::named(content.imageName));
    logo->accessibilityIdentifier = content.imageName;
    screen.navigationItem().titleView = logo;
}

void configureButtons(sdk::ViewController& screen, std::vector<std::shared_ptr<sdk::BarButtonItem>> buttons) {
    screen.navigationItem().rightBarButtonItems = std::move(buttons);
}

void configureAppBarActionLeft(sdk::ViewController& screen, std::shared_ptr<sdk::View> view) {
    screen.navigationItem().setLeftBarButtonItem(sdk::BarButtonItem::withCustomView(std::move(view)));
    // Painting reads the screen's bar items, so the new one has to be set first. A screen not yet
    // in a navigation controller is left unpainted; configureAppBar paints the screens already on
    // its stack when it is called.
    paintAppBarItems(screen);
}

void configureAppBarActionRight(sdk::ViewController& screen, std::shared_ptr<sdk::View> view) {
    // A text button on the app bar reads in the bar's own tint, not in the primary colour the bar
    // is painted in.
    if (auto* button = dynamic_cast<VizButton*>(view.get()); button && button->style() == VizButton::Style::text) {
        // paintAppBarContent leaves controls other than icon buttons alone, so a text button has
        // to get its colour here.
        button->setTitleColor(VizColors::onPrimary());
    }
    // The view is moved away on this line, which is why the button is looked at before it.
    screen.navigationItem().setRightBarButtonItem(sdk::BarButtonItem::withCustomView(std::move(view)));
    paintAppBarItems(screen);
}

}  // namespace VizDS::ui

namespace VizDS::ui {

// The side depends on the size step alone, so step 1 asks for 32 by 32 with or without a badge,
// which hangs over the corner and takes no room.
sdk::Size VizIconButton::intrinsicContentSize() const {
    const double side = VizDS::VizIconButton::side(sizeStep_);
    return {side, side};
}

// Replaces the badge, and null only removes the old one. The badge is placed at once and again on
// each layout, so it is right whether or not the button has its size yet.
void VizIconButton::configureBadge(std::shared_ptr<sdk::View> badge) {
    if (badge_) badge_->removeFromSuperview();
    badge_ = std::move(badge);
    if (!badge_) return;
    placeBadge();
    addSubview(badge_);
}

// A background set on the button itself wins over that of its style. The glyph lookup uses the
// result for the disc it draws.
std::optional<Color> VizIconButton::glyphBackground() const {
    if (background_) return *background_;
    return VizDS::VizIconButton::appearance(style_, sizeStep_).background;
}

void VizIconButton::configureState(State state) {
    setEnabled(state == State::enabled);
    isUserInteractionEnabled = state == State::enabled;
}

void VizIconButton::layoutSubviews() {
    sdk::Button::layoutSubviews();
    // Half of the shorter side turns a square button into a disc. Without a background colour of
    // its own the glyph lookup supplies the disc.
    if (backgroundColor()) setCornerRadius(std::min(bounds().size.width, bounds().size.height) / 2);
    // A badge given before the button had its size follows it to its corner once laid out.
    if (badge_) placeBadge();
}

void VizIconButton::placeBadge() {
    // As large as the badge's count needs, centred on the button's top trailing corner.
    sdk::Size size = badge_->intrinsicContentSize();
    // A badge that states no size, such as a plain dot, becomes 12 by 12.
    if (size.width <= 0 || size.height <= 0) size = {VizSizes::tiny, VizSizes::tiny};
    // Half the badge lies past the corner each way: on a button 32 wide a badge of 18 by 18 goes
    // to x = 23, y = -9, with its centre at (32, 0).
    badge_->setFrame({{bounds().size.width - size.width / 2, -size.height / 2}, size});
}

}  // namespace VizDS::ui
