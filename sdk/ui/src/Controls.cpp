// Controls.cpp — target-action and the state of each control.
#include <sdk/ui/Controls.h>

#include <sdk/ui/ImageData.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <sdk/ui/ImageView.h>

namespace sdk {

// MARK: Control

unsigned Control::state() const {
    // Flags are combined, so a control may be disabled and selected at once. Button uses the
    // result as the key into its per-state maps.
    unsigned s = normal;
    if (highlighted_) s |= highlighted;
    if (!enabled_) s |= disabled;
    if (selected_) s |= selected;
    return s;
}

// Returns the token that removeAction needs. An empty action is not stored and gives 0.
int Control::addAction(Action action, ControlEvent events) {
    if (!action) return 0;
    int token = nextToken_++;
    actions_.push_back(Entry{token, events, std::move(action)});
    return token;
}

void Control::removeAction(int token) {
    actions_.erase(std::remove_if(actions_.begin(), actions_.end(), [&](const Entry& e) { return e.token == token; }),
                   actions_.end());
}

// Calls the matching actions in the order they were added. An entry whose mask shares several bits
// with events still runs once per call.
void Control::sendActions(ControlEvent events) {
    auto keep = shared_from_this();
    // Because of the copy, an action removed during the round still runs in it, and one added
    // waits for the next.
    auto entries = actions_;  // actions may add or remove actions
    for (const auto& e : entries) {
        if (intersects(e.events, events)) e.action(*this);
    }
}

bool Control::hasActions(ControlEvent events) const {
    return std::any_of(actions_.begin(), actions_.end(), [&](const Entry& e) { return intersects(e.events, events); });
}

std::vector<std::string> Control::describedStates() const {
    std::vector<std::string> s;
    if (!enabled_) s.push_back("disabled");
    if (selected_) s.push_back("selected");
    if (highlighted_) s.push_back("highlighted");
    return s;
}

// MARK: Button

Button::Button(Type type) : type_(type) {}

// The exact state is tried first, then its parts in the order disabled, selected, highlighted,
// then normal. For selected and highlighted together with values for normal and highlighted only,
// the highlighted one is returned.
template <class T>
std::optional<T> Button::lookup(const std::map<unsigned, T>& m, unsigned state) {
    if (auto it = m.find(state); it != m.end()) return it->second;
    // A combined state falls back to its parts, then to normal.
    for (unsigned part : {static_cast<unsigned>(disabled), static_cast<unsigned>(selected),
                          static_cast<unsigned>(highlighted)}) {
        if (state & part) {
            if (auto it = m.find(part); it != m.end()) return it->second;
        }
    }
    if (auto it = m.find(normal); it != m.end()) return it->second;
    return std::nullopt;
}

// No title erases the entry, so the state falls back again; an empty string is stored and shows as
// blank.
void Button::setTitle(std::optional<std::string> title, unsigned state) {
    if (title) titles_[state] = *title;
    else titles_.erase(state);
    syncLabel();
}

// Reads the exact state without fallback; currentTitle gives the title actually shown. The other
// per-state getters follow the same split.
std::optional<std::string> Button::title(unsigned state) const {
    auto it = titles_.find(state);
    if (it == titles_.end()) return std::nullopt;
    return it->second;
}

void Button::setTitleColor(std::optional<Color> color, unsigned state) {
    if (color) titleColors_[state] = *color;
    else titleColors_.erase(state);
    syncLabel();
}

std::optional<Color> Button::titleColor(unsigned state) const {
    auto it = titleColors_.find(state);
    if (it == titleColors_.end()) return std::nullopt;
    return it->second;
}

// syncLabel does not handle shadow colours, so it is not called here; readers ask
// currentTitleShadowColor.
void Button::setTitleShadowColor(std::optional<Color> color, unsigned state) {
    if (color) titleShadowColors_[state] = *color;
    else titleShadowColors_.erase(state);
}

std::optional<Color> Button::titleShadowColor(unsigned state) const {
    auto it = titleShadowColors_.find(state);
    if (it == titleShadowColors_.end()) return std::nullopt;
    return it->second;
}

std::optional<Color> Button::currentTitleShadowColor() const { return lookup(titleShadowColors_, state()); }

void Button::setImage(std::optional<Image> image, unsigned state) {
    if (image) images_[state] = *image;
    else images_.erase(state);
    syncLabel();
}

std::optional<Image> Button::image(unsigned state) const {
    auto it = images_.find(state);
    if (it == images_.end()) return std::nullopt;
    return it->second;
}

void Button::setBackgroundImage(std::optional<Image> image, unsigned state) {
    if (image) backgrounds_[state] = *image;
    else backgrounds_.erase(state);
}

std::optional<Image> Button::backgroundImage(unsigned state) const {
    auto it = backgrounds_.find(state);
    if (it == backgrounds_.end()) return std::nullopt;
    return it->second;
}

void Button::setAttributedTitle(std::optional<AttributedString> title, unsigned state) {
    if (title) attributedTitles_[state] = *title;
    else attributedTitles_.erase(state);
    syncLabel();
}

std::optional<AttributedString> Button::attributedTitle(unsigned state) const {
    auto it = attributedTitles_.find(state);
    if (it == attributedTitles_.end()) return std::nullopt;
    return it->second;
}

// Attributed titles go through their whole fallback first, so one set for normal wins over a plain
// title set for the exact state.
std::string Button::currentTitle() const {
    if (auto a = lookup(attributedTitles_, state())) return a->string();
    return lookup(titles_, state()).value_or(std::string{});
}

// A system button's title is drawn in its tint colour (its own or its nearest ancestor's) unless
// a title colour is set for the state.
std::optional<Color> Button::currentTitleColor() const {
    // The lookup already falls back to the normal colour, so the tint applies only when neither
    // the state nor normal has one. Other button types return no colour.
    auto color = lookup(titleColors_, state());
    if (!color && type_ == Type::system) return tintColor();
    return color;
}

void Button::setTintColor(std::optional<Color> c) {
    // The base must store the tint first, since syncLabel reads it back through tintColor.
    View::setTintColor(c);
    syncLabel();
}

std::optional<Image> Button::currentImage() const { return lookup(images_, state()); }

// The label is made on first request and filled from the titles set before that. The member must
// be assigned before syncLabel, which skips a label that does not exist.
std::shared_ptr<Label> Button::titleLabel() {
    if (!titleLabel_) {
        titleLabel_ = std::make_shared<Label>();
        titleLabel_->font = Font::systemFont(Font::buttonFontSize);
        syncLabel();
    }
    return titleLabel_;
}

std::shared_ptr<ImageView> Button::imageView() {
    if (!imageView_) {
        imageView_ = std::make_shared<ImageView>();
        syncLabel();
    }
    return imageView_;
}

// Copies the title, colour and image for the current state into whichever of the two views exist.
// The maps remain the source: text written straight to the label is replaced at the next sync.
void Button::syncLabel() {
    if (titleLabel_) {
        if (auto a = lookup(attributedTitles_, state())) titleLabel_->setAttributedText(*a);
        else titleLabel_->setText(lookup(titles_, state()).value_or(std::string{}));
        if (auto c = currentTitleColor()) titleLabel_->textColor = *c;
    }
    if (imageView_) imageView_->setImage(currentImage());
}

// Returns false without sending anything when the button is disabled, hidden or closed to
// interaction.
bool Button::tap() {
    if (!isEnabled() || !isUserInteractionEnabled || isHidden()) return false;
    auto keep = shared_from_this();
    sendActions(ControlEvent::touchDown);
    // Both events go in one call, so an action registered for both runs once for a tap.
    sendActions(ControlEvent::touchUpInside | ControlEvent::primaryActionTriggered);
    return true;
}

void Button::setEnabled(bool e) {
    // The base changes the flag first, because syncLabel looks titles up by the new state. The
    // same order holds for the selected and highlighted setters.
    Control::setEnabled(e);
    syncLabel();
}

void Button::setSelected(bool s) {
    Control::setSelected(s);
    syncLabel();
}

void Button::setHighlighted(bool h) {
    Control::setHighlighted(h);
    syncLabel();
}

Size Button::intrinsicContentSize() const {
    // Measured with a temporary label so that asking for the size does not create titleLabel; if
    // that label exists, its font is used.
    Label probe;
    probe.setText(currentTitle());
    probe.font = titleLabel_ ? titleLabel_->font : Font::systemFont(Font::buttonFontSize);
    Size s = probe.intrinsicContentSize();
    if (auto image = currentImage(); image && !image->isEmpty()) {
        // The image stands before the title (8 points in, 4 before the title), as it is drawn;
        // an image of no known size (a kit's icon) takes a glyph's 24 points.
        Size is = image->size();
        if (is.width <= 0 || is.height <= 0) is = image::bundledSize(image->assetName).value_or(Size{24, 24});
        // A 20 by 20 image with a title 50 wide and 18 high needs 8 + 20 + 4 + 50 = 82 points
        // across and 20 down. Without a title there is no extra spacing.
        s = currentTitle().empty() ? Size{std::max(s.width, is.width), std::max(s.height, is.height)}
                                   : Size{8 + is.width + 4 + s.width, std::max(s.height, is.height)};
    }
    // The height is raised to 30 before the insets are added, so insets of 5 above and below give
    // at least 40.
    return Size{s.width + contentEdgeInsets.left + contentEdgeInsets.right,
                std::max(s.height, 30.0) + contentEdgeInsets.top + contentEdgeInsets.bottom};
}

std::string Button::describedText() const {
    auto t = currentTitle();
    // A button showing only an image is described by its accessibility label.
    return t.empty() ? accessibilityLabel : t;
}

// MARK: Switch

Switch::Switch() { setFrame(Rect{0, 0, 51, 31}); }

void Switch::setOn(bool on, bool) { on_ = on; }

// The user's path: unlike setOn it respects the enabled state and sends events, after the flip so
// that handlers read the new value.
bool Switch::toggle() {
    if (!isEnabled() || !isUserInteractionEnabled) return false;
    auto keep = shared_from_this();
    on_ = !on_;
    sendActions(ControlEvent::valueChanged | ControlEvent::primaryActionTriggered);
    return true;
}

std::vector<std::string> Switch::describedStates() const {
    auto s = Control::describedStates();
    // On or off always comes first, before the states shared by all controls.
    s.insert(s.begin(), on_ ? "on" : "off");
    return s;
}

// MARK: Slider

void Slider::setValue(float v, bool) { value_ = std::clamp(v, minimumValue, std::max(minimumValue, maximumValue)); }

void Slider::slide(float v) {
    if (!isEnabled()) return;
    auto keep = shared_from_this();
    // The value is clamped before the event, so with a range of 0 to 1 a slide to 1.4 is reported
    // as 1. The event is sent even if the value stayed the same.
    setValue(v);
    sendActions(ControlEvent::valueChanged);
}

std::string Slider::describedText() const {
    char buf[32];
    // %g drops trailing zeros, so a half reads "0.5".
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(value_));
    return buf;
}

// MARK: Segmented control

SegmentedControl::SegmentedControl(std::vector<std::string> items)
    : titles_(std::move(items)), enabled_(titles_.size(), true) {}

void SegmentedControl::setSelectedSegmentIndex(int index) {
    // An index past the last segment is ignored rather than clamped; noSegment is accepted and
    // clears the selection.
    if (index < noSegment || index >= static_cast<int>(titles_.size())) return;
    selected_ = index;
}

std::string SegmentedControl::titleForSegment(std::size_t index) const {
    return index < titles_.size() ? titles_[index] : std::string{};
}

void SegmentedControl::setTitle(std::string title, std::size_t index) {
    if (index < titles_.size()) titles_[index] = std::move(title);
}

// titles_ and enabled_ run in parallel, so each insert and erase must touch both at the same
// index. An index past the end appends.
void SegmentedControl::insertSegment(std::string title, std::size_t index, bool) {
    index = std::min(index, titles_.size());
    titles_.insert(titles_.begin() + static_cast<std::ptrdiff_t>(index), std::move(title));
    enabled_.insert(enabled_.begin() + static_cast<std::ptrdiff_t>(index), true);
    // The selection stays with its segment: with 1 selected, inserting at 0 or 1 makes it 2.
    if (selected_ >= static_cast<int>(index)) ++selected_;
}

void SegmentedControl::removeSegment(std::size_t index, bool) {
    if (index >= titles_.size()) return;
    titles_.erase(titles_.begin() + static_cast<std::ptrdiff_t>(index));
    enabled_.erase(enabled_.begin() + static_cast<std::ptrdiff_t>(index));
    // Removing the selected segment clears the selection; removing an earlier one shifts it, so 2
    // becomes 1 when segment 0 goes.
    if (selected_ == static_cast<int>(index)) selected_ = noSegment;
    else if (selected_ > static_cast<int>(index)) --selected_;
}

void SegmentedControl::removeAllSegments() {
    titles_.clear();
    enabled_.clear();
    selected_ = noSegment;
}

void SegmentedControl::setEnabledForSegment(bool enabled, std::size_t segment) {
    if (segment < enabled_.size()) enabled_[segment] = enabled;
}

bool SegmentedControl::isEnabledForSegment(std::size_t segment) const {
    // A segment that does not exist reads as disabled.
    return segment < enabled_.size() && enabled_[segment];
}

bool SegmentedControl::tapSegment(std::size_t index) {
    if (!Control::isEnabled() || index >= titles_.size() || !enabled_[index]) return false;
    auto keep = shared_from_this();
    // Tapping the selected segment is accepted, but sends no event because nothing changed.
    if (selected_ == static_cast<int>(index)) return true;
    selected_ = static_cast<int>(index);
    sendActions(ControlEvent::valueChanged);
    return true;
}

void SegmentedControl::setTitleTextAttributes(TitleTextAttributes attributes, unsigned state) {
    titleAttributes_[state] = std::move(attributes);
}

// Starts from the exact state and fills each missing attribute from normal, so a selected style
// that sets only a colour keeps the normal font. A combined state is not split into parts, unlike
// in Button.
SegmentedControl::TitleTextAttributes SegmentedControl::titleTextAttributes(unsigned state) const {
    TitleTextAttributes out;
    if (auto it = titleAttributes_.find(state); it != titleAttributes_.end()) out = it->second;
    if (auto base = titleAttributes_.find(normal); base != titleAttributes_.end()) {
        if (!out.font) out.font = base->second.font;
        if (!out.foregroundColor) out.foregroundColor = base->second.foregroundColor;
    }
    return out;
}

std::optional<std::size_t> SegmentedControl::segmentTitled(const std::string& title) const {
    // With duplicate titles the first one is found.
    for (std::size_t i = 0; i < titles_.size(); ++i)
        if (titles_[i] == title) return i;
    return std::nullopt;
}

std::string SegmentedControl::describedText() const {
    std::string out;
    for (std::size_t i = 0; i < titles_.size(); ++i) {
        if (i) out += " | ";
        // A star marks the selected segment, as in "Day | *Week".
        out += static_cast<int>(i) == selected_ ? "*" + titles_[i] : titles_[i];
    }
    return out;
}

// MARK: Page control

void PageControl::setNumberOfPages(int n) {
    const int pages = std::max(0, n);
    const bool changed = pages != pages_;
    pages_ = pages;
    // Keeps the current page valid: going from 5 pages to 3 turns index 4 into 2. The inner max
    // keeps the limit at 0 when there are no pages.
    current_ = std::clamp(current_, 0, std::max(0, pages_ - 1));
    if (changed) invalidateIntrinsicContentSize();  // a dot's room a page
}

void PageControl::setCurrentPage(int p) {
    // Out-of-range pages are clamped, and a redraw is asked for only if the page then differs.
    const int page = std::clamp(p, 0, std::max(0, pages_ - 1));
    if (page == current_) return;
    current_ = page;
    setNeedsDisplay();
}

std::string PageControl::describedText() const {
    if (pages_ == 0 || (hidesForSinglePage && pages_ == 1)) return {};
    // Counts from one for the reader: index 1 of 5 pages reads "2/5".
    return std::to_string(current_ + 1) + "/" + std::to_string(pages_);
}

// MARK: Date picker

void DatePicker::setDate(Date d, bool) { date_ = d; }

// Unlike setDate, this applies the limits and sends the event. The stored date is already the
// limited one when handlers run.
void DatePicker::choose(Date d) {
    if (!isEnabled()) return;
    auto keep = shared_from_this();
    if (minimumDate && d < *minimumDate) d = *minimumDate;
    if (maximumDate && d > *maximumDate) d = *maximumDate;
    date_ = d;
    sendActions(ControlEvent::valueChanged);
}

// MARK: Refresh control

void RefreshControl::pull() {
    // A pull during a refresh is ignored, so handlers are not started twice for the same refresh.
    if (!isEnabled() || refreshing_) return;
    auto keep = shared_from_this();
    // Set before the event, so a handler already sees the control as refreshing.
    refreshing_ = true;
    sendActions(ControlEvent::valueChanged);
}

std::vector<std::string> RefreshControl::describedStates() const {
    if (refreshing_) return {"refreshing"};
    return {};
}

// MARK: Progress and activity

void ProgressView::setProgress(float p, bool) { progress_ = std::clamp(p, 0.0f, 1.0f); }

std::string ProgressView::describedText() const {
    // Rounds to the nearest whole percent: 0.996 reads "100%".
    return std::to_string(static_cast<int>(std::lround(progress_ * 100))) + "%";
}

ActivityIndicatorView::ActivityIndicatorView(Style s) : style(s) {
    setFrame(Rect{0, 0, s == Style::large ? 37.0 : 20.0, s == Style::large ? 37.0 : 20.0});
    // It starts out stopped, so it is hidden from the beginning if hidesWhenStopped is set.
    setHidden(hidesWhenStopped);
}

void ActivityIndicatorView::startAnimating() {
    animating_ = true;
    // Visibility is touched only when hidesWhenStopped is set; otherwise whoever uses the view
    // controls it. stopAnimating keeps the same rule.
    if (hidesWhenStopped) setHidden(false);
}

void ActivityIndicatorView::stopAnimating() {
    animating_ = false;
    if (hidesWhenStopped) setHidden(true);
}

std::vector<std::string> ActivityIndicatorView::describedStates() const {
    return {animating_ ? "animating" : "stopped"};
}

}  // namespace sdk
