// NotebookViews.cpp — the card, button, tag, tab strip, divider and panel over the sdk view tree.
#include <VizDS/NotebookViews.h>
#include <VizDS/VizDS.h>

#include <algorithm>

namespace VizDS {

// Builds small views out of the design system's values and keeps their look, size and layout in
// step with a few stored settings. Colours, fonts and radii are copied from VizDS when a view is
// built, configured or laid out, so a view built earlier does not follow a later theme change by
// itself. Setters that change a size or position ask for layout, and layoutSubviews then works out
// the frames. Taps come in through button actions: the tab strip passes them to its delegate,
// while the panel flips its state, swaps its bottom constraint and runs a handler.
VizCard::VizCard() { setBackgroundColor(VizColors::surface()); }

// Turning elevation off has to write a shadow as well, because the one set earlier would otherwise
// stay on the view; zero opacity makes it invisible. Level 1 gives offset 1, radius 2 and opacity
// 0.12.
void VizCard::configure_elevation(bool elevation) {
    elevation_ = elevation;
    if (elevation) {
        auto s = VizElevation::apply(1);
        setShadow(s.color, s.opacity, sdk::Size{s.offsetX, s.offsetY}, s.radius);
    } else {
        setShadow(sdk::Color::black(), 0, sdk::Size{0, 0}, 0);
    }
}

void VizCard::configure_borderRadius(bool borderRadius) {
    borderRadius_ = borderRadius;
    setCornerRadius(borderRadius ? VizBorderRadius::medium : VizBorderRadius::none);
}

VizButtonView::VizButtonView(Style style, int sizeCase, int themeCase, int colorCase)
    : sdk::Button(sdk::Button::Type::custom), style_(style), sizeCase_(sizeCase), themeCase_(themeCase),
      colorCase_(colorCase) {
    // The look is read once, from the theme in force at construction. The size case plays no part
    // here: the height comes later, from intrinsicContentSize.
    const auto look = VizButton::appearance(style == Style::contained  ? VizButton::Style::primary
                                            : style == Style::outlined ? VizButton::Style::outlined
                                                                       : VizButton::Style::text);
    setBackgroundColor(look.background);
    setTitleColor(look.foreground);
    setBorder(look.borderWidth, look.border);
    setCornerRadius(look.cornerRadius);
    titleLabel()->font = look.font;
    const double side = style == Style::text ? 8 : 16;
    contentEdgeInsets = sdk::EdgeInsets{0, side, 0, side};
}

// The size case sets a minimum height, not a fixed one. With case 0 the floor is 32, so a natural
// height of 20 becomes 32 while one of 36 stays 36. Zero and below count as small, 1 as medium,
// and 2 and above as large.
sdk::Size VizButtonView::intrinsicContentSize() const {
    const auto size = sdk::Button::intrinsicContentSize();
    const auto height = VizButton::height(sizeCase_ <= 0 ? VizButton::Height::small
                                          : sizeCase_ == 1 ? VizButton::Height::medium
                                                           : VizButton::Height::large);
    return {size.width, std::max(size.height, height)};
}

namespace {
// A colour case's fill and the colour its text is written in: each fill's own on-colour, never
// the theme's, which may be as dark as a dark fill (a dark figure on the success green). The
// neutral pill is a shade darker than the medium-emphasis grey, on which white text would not
// stand out enough.
struct TagLook {
    sdk::Color fill, text;
};
// readableText keeps the given on-colour when it contrasts enough with the fill and otherwise
// picks white or the dark text colour, so changing a fill here cannot silently keep a poor
// pairing.
TagLook tagLook(int colorCase) {
    auto look = [](sdk::Color fill, sdk::Color on) { return TagLook{fill, VizColors::readableText(fill, on)}; };
    switch (colorCase) {
        case 1: return look(VizColors::link(), VizColors::onLink());
        case 2: return look(VizColors::success(), VizColors::onSuccess());
        case 3: return look(VizColors::alert(), VizColors::onAlert());
        case 4: return look(VizColors::warning(), VizColors::onWarning());
        // Unknown cases, 0 and negatives included, end up here. White reaches about 6.2 to 1 on
        // this grey, against just under 4.5 on the medium-emphasis grey #777777.
        default: return look(sdk::Color::hex("#616161"), sdk::Color::whiteColor());
    }
}
}  // namespace

VizTag::VizTag(Style style, std::optional<std::string> icon, std::string text, int themeCase, int colorCase,
               int sizeCase)
    : style_(style), icon_(std::move(icon)), themeCase_(themeCase), colorCase_(colorCase), sizeCase_(sizeCase),
      label_(std::make_shared<sdk::Label>()) {
    label_->font = VizFonts::font(VizFonts::Size::xs, VizFonts::Weight::medium);
    label_->setText(std::move(text));
    setCornerRadius(VizBorderRadius::pill);
    // Runs last because it writes to label_ as well as to the pill, so the label must already
    // exist.
    setColorCase(colorCase);
}

// The pill's width follows its text, so the old intrinsic size is dropped along with the old
// layout; without that the new text would be squeezed into the old frame.
void VizTag::setText(const std::string& text) {
    label_->setText(text);
    invalidateIntrinsicContentSize();
    setNeedsLayout();
}

// The text is the pill's own subview, taken in once the pill stands in a view tree.
void VizTag::didMoveToSuperview() {
    sdk::View::didMoveToSuperview();
    // The hook can run again whenever the pill is moved, so the label is added only while it is
    // not yet this view's child.
    if (label_->superview().get() != this) {
        label_->textAlignment = sdk::TextAlignment::center;
        label_->numberOfLines = 1;
        addSubview(label_);
    }
}

// The room on one side, as width and height; callers double it. Both intrinsicContentSize and
// layoutSubviews use it, so the size asked for and the label's frame agree.
sdk::Size VizTag::padding() const {
    switch (sizeCase_) {
        case 1: return {8, 4};
        case 2: return {12, 6};
        default: return {6, 2};
    }
}

// An empty tag asks for no room at all, not for a bare pill of padding. Otherwise a 40 by 12 text
// in size case 1 asks for 40 + 2 * 8 = 56 by 12 + 2 * 4 = 20.
sdk::Size VizTag::intrinsicContentSize() const {
    if (label_->text().empty()) return {0, 0};
    const sdk::Size text = label_->intrinsicContentSize();
    const sdk::Size pad = padding();
    return {text.width + 2 * pad.width, text.height + 2 * pad.height};
}

void VizTag::layoutSubviews() {
    sdk::View::layoutSubviews();
    const auto b = bounds();
    // Half the actual height gives round ends at whatever size the pill was given, replacing the
    // radius set in the constructor: 20 high gives 10.
    setCornerRadius(b.height() / 2);
    const sdk::Size pad = padding();
    // A pill narrower than its padding would give the label a negative width: 10 - 2 * 8 = -6 is
    // raised to 0.
    label_->setFrame({pad.width, pad.height, std::max(0.0, b.width() - 2 * pad.width),
                      std::max(0.0, b.height() - 2 * pad.height)});
}

// Fill and text colour change together, since the text colour was picked for that fill. Colours do
// not affect the size, so no layout is asked for.
void VizTag::setColorCase(int colorCase) {
    colorCase_ = colorCase;
    const TagLook look = tagLook(colorCase);
    setBackgroundColor(look.fill);
    label_->textColor = look.text;
}

// Takes the pair as given, with no contrast check, and leaves colorCase_ alone. A later
// setColorCase overwrites both colours.
void VizTag::configureColors(sdk::Color fill, sdk::Color text) {
    setBackgroundColor(fill);
    label_->textColor = text;
}

void VizTag::setSizeCase(int sizeCase) {
    sizeCase_ = sizeCase;
    invalidateIntrinsicContentSize();
    setNeedsLayout();
}

IconView::IconView(double size, std::string glyph) : fontSize(size), icon(std::move(glyph)) {}

// Without a glyph the icon states no size of its own, leaving its size to whoever lays it out;
// with one it is a square of the font size.
sdk::Size IconView::intrinsicContentSize() const {
    if (icon.empty()) return {noIntrinsicMetric, noIntrinsicMetric};
    return {fontSize, fontSize};
}

Tab::Tab(AvailableTheme theme) : theme_(theme), indicator_(std::make_shared<sdk::View>()) {
    setBackgroundColor(VizColors::surface());
    indicator_->setBackgroundColor(VizColors::primary());
    // Hidden until layoutSubviews finds a selected tab to underline.
    indicator_->setHidden(true);
}

void Tab::configure(Position position) {
    position_ = position;
    setNeedsLayout();
}

void Tab::insertTab(const std::string& title) {
    titles_.push_back(title);
    // The first tab inserted becomes the selected one, without a call to the delegate.
    if (selected_ < 0) selected_ = 0;
    auto button = sdk::Button::make();
    button->setTitle(title);
    button->titleLabel()->font = sdk::Font::systemFont(15);
    button->titleLabel()->adjustsFontSizeToFitWidth = true;
    // A long title may shrink to 15 * 0.7 = 10.5 points.
    button->titleLabel()->minimumScaleFactor = 0.7;
    // Taken before the button is appended, so it is the new button's position. titles_ and
    // buttons_ grow together here, which lets one index serve both.
    const int index = static_cast<int>(buttons_.size());
    button->addAction([this, index](sdk::Control&) { choose(index); }, sdk::ControlEvent::touchUpInside);
    if (!indicator_->superview()) addSubview(indicator_);
    addSubview(button);
    buttons_.push_back(button);
    setNeedsLayout();
}

// Selects from code and tells no delegate. An index out of range leaves the selection as it was,
// which keeps selected_ valid for describedStates.
void Tab::selectTab(int index) {
    if (index >= 0 && index < static_cast<int>(titles_.size())) selected_ = index;
    setNeedsLayout();
}

// The path of a tap: the selection moves first, so the delegate already sees the new state.
// Tapping the selected tab reports it again. The delegate is held weakly, and once it is gone the
// tap still selects.
void Tab::choose(int index) {
    if (index < 0 || index >= static_cast<int>(titles_.size())) return;
    selectTab(index);
    if (auto d = delegate.lock()) d->didChangeSelectedSegmented(index);
}

std::vector<std::string> Tab::describedStates() const {
    if (selected_ < 0) return {};
    return {"selected " + titles_[static_cast<std::size_t>(selected_)]};
}

void Tab::layoutSubviews() {
    sdk::View::layoutSubviews();
    const double height = bounds().height();
    // The empty strip is handled apart to avoid dividing by zero. In fixed position 300 points
    // over 3 tabs give 100 each, at x 0, 100 and 200.
    const double share = buttons_.empty() ? 0 : bounds().width() / static_cast<double>(buttons_.size());
    double x = 0;
    std::optional<sdk::Rect> chosen;
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        const auto& button = buttons_[i];
        // In the other position each tab is as wide as its title plus padding on both sides, so
        // the tabs together may be wider or narrower than the strip.
        const double width = position_ == Position::fixed
                                 ? share
                                 : button->titleLabel()->intrinsicContentSize().width + 2 * scrollableTabPadding;
        const sdk::Rect frame{x, 0, width, std::max(0.0, height - indicatorHeight)};
        button->setFrame(frame);
        const bool selected = static_cast<int>(i) == selected_;
        // Title colours are set during layout, which is why selectTab needs no more than
        // setNeedsLayout to move the highlight.
        button->setTitleColor(selected ? VizColors::primary() : VizColors::mediumEmphasis());
        if (selected) chosen = frame;
        x += width;
    }
    indicator_->setHidden(!chosen);
    if (chosen) indicator_->setFrame(sdk::Rect{chosen->x(), height - indicatorHeight, chosen->width(), indicatorHeight});
}

Divider::Divider() { setBackgroundColor(VizColors::grayBorderColor()); }

void Divider::configure(int value) { configuration_ = value; }

// The header button exists from the start, so its colour can be set early, but it joins the view
// tree only when installHeader runs.
ExpansionPanel::ExpansionPanel(int themeCase) : themeCase_(themeCase), header_(sdk::Button::make()) {
    header_->addAction([this](sdk::Control&) { toggle(); }, sdk::ControlEvent::touchUpInside);
}

// Called by both setTitle and setContentView, in whichever order they come; the checks make
// repeated calls harmless. The header enters the tree before its constraints are activated, since
// they tie it to the panel.
void ExpansionPanel::installHeader() {
    if (!header_->superview()) {
        // The header spans the panel's top, as high as a row a finger taps.
        insertSubview(header_, 0);
        header_->translatesAutoresizingMaskIntoConstraints = false;
        sdk::Constraint::activate({header_->topAnchor().constraintEqualTo(topAnchor()),
                                   header_->leadingAnchor().constraintEqualTo(leadingAnchor()),
                                   header_->trailingAnchor().constraintEqualTo(trailingAnchor()),
                                   header_->heightAnchor().constraintEqualToConstant(headerHeight)});
        // Kept in a member and not activated with the rest, because updateBottom switches it off
        // while the panel is open.
        foldedBottom_ = bottomAnchor().constraintEqualTo(header_->bottomAnchor());
        updateBottom();
    }
    if (!arrow_) {
        arrow_ = std::make_shared<IconView>(16);
        // Lets a tap on the arrow reach the header beneath it, which does the toggling.
        arrow_->isUserInteractionEnabled = false;
        arrow_->accessibilityIdentifier = "expansionPanelArrow";
        updateArrow();
    }
    if (!arrow_->superview()) insertSubview(arrow_, 1);
}

void ExpansionPanel::updateArrow() {
    if (arrow_) {
        arrow_->icon = VizDSIcons::getIcon(expanded_ ? "outlined-navigation-arrowtop" : "outlined-navigation-arrowbottom");
    }
}

void ExpansionPanel::layoutSubviews() {
    sdk::View::layoutSubviews();
    if (!arrow_) return;
    // The arrow stands at the trailing end of the header, centred on it; a header that has no
    // room yet shows none.
    const auto head = header_->frame();
    // The arrow is placed by frame, not by constraints. With its side of 16 it is hidden while the
    // header is narrower than 48 or lower than 16.
    const double side = arrow_->fontSize;
    arrow_->setHidden(head.width() < 3 * side || head.height() < side);
    arrow_->setFrame(sdk::Rect(head.maxX() - side - VizSpacing::small, head.midY() - side / 2, side, side));
}

void ExpansionPanel::setTitle(const std::string& title) {
    installHeader();
    header_->setTitle(title);
}
std::string ExpansionPanel::title() const { return header_->currentTitle(); }

void ExpansionPanel::setTitleColor(sdk::Color color) {
    titleColor_ = color;
    header_->setTitleColor(color);
}

// Replaces the content, and a null view just removes it. The old bottom constraint is switched off
// before it is dropped, or it would go on tying the panel to the removed view. New content starts
// hidden if the panel is folded.
void ExpansionPanel::setContentView(std::shared_ptr<sdk::View> view) {
    installHeader();
    if (content_) content_->removeFromSuperview();
    if (openBottom_) sdk::Constraint::deactivate({openBottom_});
    openBottom_.reset();
    content_ = std::move(view);
    if (content_) {
        content_->setHidden(!expanded_);
        addSubview(content_);
        // The content stands under the header, across the panel.
        content_->translatesAutoresizingMaskIntoConstraints = false;
        sdk::Constraint::activate({content_->topAnchor().constraintEqualTo(header_->bottomAnchor()),
                                   content_->leadingAnchor().constraintEqualTo(leadingAnchor(), VizSpacing::small),
                                   content_->trailingAnchor().constraintEqualTo(trailingAnchor(), -VizSpacing::small)});
        openBottom_ = bottomAnchor().constraintEqualTo(content_->bottomAnchor(), VizSpacing::small);
    }
    updateBottom();
}

// Chooses what sets the panel's height: the content's bottom when expanded with content, else the
// header's. An expanded panel without content therefore stays as high as its header. The superview
// is told too, since its other views may have to move.
void ExpansionPanel::updateBottom() {
    const bool open = expanded_ && openBottom_;
    if (openBottom_) openBottom_->setActive(open);
    if (foldedBottom_) foldedBottom_->setActive(!open);
    setNeedsLayout();
    if (auto above = superview()) above->setNeedsLayout();
}

void ExpansionPanel::setColors(sdk::Color first, sdk::Color second) { colors_ = {first, second}; }

// Holds one handler per event, so a new one replaces the last, and an empty function clears it
// because toggle checks before calling.
void ExpansionPanel::setHandler(Event event, std::function<void()> handler) {
    (event == Event::expand ? onExpand_ : onCollapse_) = std::move(handler);
}

void ExpansionPanel::toggle() {
    expanded_ = !expanded_;
    updateArrow();
    if (content_) content_->setHidden(!expanded_);
    updateBottom();
    // A copy, so a handler that calls setHandler on its own event does not destroy the function
    // while it runs. It is called last, when arrow, content and constraints already match the new
    // state.
    auto handler = expanded_ ? onExpand_ : onCollapse_;
    if (handler) handler();
}

}  // namespace VizDS
