// TextInput.cpp — editing in the text field, text view and search bar.
#include <sdk/ui/TextInput.h>

#include <algorithm>
#include <atomic>
#include <cmath>

#include <sdk/ui/ImageView.h>
#include <sdk/ui/SystemTexts.h>
#include <sdk/ui/TextMeasurement.h>
#include <sdk/ui/Window.h>

namespace sdk {

namespace {

// One state shared by the text inputs. `moves` counts nested FocusMove objects, and the two flags
// have meaning only while it is above zero.
struct EditingState {
    TextInputEditing::Listener listener;
    int moves = 0;            // focus moves under way
    bool endPending = false;  // an input ended during the move
    bool began = false;       // an input began during the move
};
// Allocated once and not deleted, so it stays usable while other static objects are being
// destroyed.
EditingState& editing() {
    static auto* state = new EditingState();
    return *state;
}

// The UTF-16 length of the character that ends at byte `end` of `s`.
std::size_t unitsOfLastCharacter(std::string_view s) {
    if (s.empty()) return 0;
    std::size_t start = s.size() - 1;
    int back = 0;
    // A UTF-8 character has at most three continuation bytes, so the walk back stops after three.
    // For "a😀" it goes from byte 4 to byte 1, and the four bytes from there count as 2 units.
    while (start > 0 && back < 3 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) {
        --start;
        ++back;
    }
    return text::utf16Length(s.substr(start));
}

std::size_t codePoints(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s) {
        if ((c & 0xC0) != 0x80) ++n;
    }
    return n;
}

}  // namespace

// MARK: Text field

TextField::TextField() = default;
TextField::TextField(Rect frame) : Control(frame) {}

// Puts the caret at the end and drops the attributed text. It sends no editingChanged and does not
// call the delegate, so callers acting for the user, such as clear, send the event themselves.
void TextField::setText(std::string text) {
    text_ = std::move(text);
    attributedText.reset();
    std::size_t len = text::utf16Length(text_);
    selection_ = Range{len, 0};
    // A field whose width its text sets is laid out again for the new text.
    invalidateIntrinsicContentSize();
}

void TextField::setSelectedRange(Range r) {
    std::size_t len = text::utf16Length(text_);
    // The location is clamped first so that the subtraction below cannot wrap. With 5 units of
    // text, {3, 9} becomes {3, 2} and {8, 1} becomes {5, 0}.
    if (r.location > len) r.location = len;
    if (r.end() > len) r.length = len - r.location;
    selection_ = r;
    if (auto d = delegate.lock()) d->textFieldDidChangeSelection(*this);
}

namespace {
// Editing begins for a text input that has become the first responder: its own input views stand
// over the bottom of the window (an accessory alone stands on the phone's keys), and the keys
// show under them.
void beginWithInputViews(View& input, const std::shared_ptr<View>& accessory, const std::shared_ptr<View>& keys,
                         KeyboardType type, ReturnKeyType returnKey) {
    // Stays 0 when the input has neither view of its own or is not in a window; the start of
    // editing is reported either way.
    double inputViewsHeight = 0;
    if (keys || accessory)
        if (auto w = input.window()) inputViewsHeight = w->showInputViews(accessory, keys, keys ? 0 : TextInputEditing::keysHeight(type));
    TextInputEditing::began(type, inputViewsHeight, returnKey);
}
}  // namespace

// Returns true at once when the field is already editing, so the delegate and the actions do not
// run twice. The delegate is asked before focus moves, and the base class can still refuse after
// that.
bool TextField::becomeFirstResponder() {
    if (isFirstResponder()) return true;
    if (!canBecomeFirstResponder()) return false;
    // Holds the field alive through the delegate and action calls below, which may drop its last
    // other owner. The field must therefore be owned by a shared_ptr.
    auto keep = shared_from_this();
    if (auto d = delegate.lock(); d && !d->textFieldShouldBeginEditing(*this)) return false;
    // Must exist before the base call takes focus: an input that resigns meanwhile has its end
    // held back rather than reported between the two. It is declared after `keep`, so it is
    // destroyed first and the field still exists when its destructor calls the listener.
    TextInputEditing::FocusMove move;
    if (!View::becomeFirstResponder()) return false;
    // Done after focus is gained, so a refused attempt leaves the text as it was.
    if (clearsOnBeginEditing) setText({});
    selection_ = Range{text::utf16Length(text_), 0};
    if (auto d = delegate.lock()) d->textFieldDidBeginEditing(*this);
    sendActions(ControlEvent::editingDidBegin);
    // The delegate or an action may have resigned the field again by now. Reporting a start in
    // that case would announce editing that is already over.
    if (isFirstResponder()) beginWithInputViews(*this, inputAccessoryView, inputView, keyboardType, returnKeyType);
    return true;
}

// A field that is not editing counts as resigned and returns true; false means the delegate
// refused.
bool TextField::resignFirstResponder() {
    if (!isFirstResponder()) return true;
    auto keep = shared_from_this();
    if (auto d = delegate.lock(); d && !d->textFieldShouldEndEditing(*this)) return false;
    View::resignFirstResponder();
    if (auto w = window(); w && w->inputViewsHost() && (inputView || inputAccessoryView)) {
        const auto host = w->inputViewsHost();
        // The window's host may by now hold another input's views, so they are hidden only if one
        // of this field's own views sits in it.
        const bool ours = (inputView && inputView->superview() == host) || (inputAccessoryView && inputAccessoryView->superview() == host);
        if (ours) w->hideInputViews();
    }
    if (auto d = delegate.lock()) d->textFieldDidEndEditing(*this);
    sendActions(ControlEvent::editingDidEnd);
    // Comes after the delegate and the actions. Inside a focus move this only marks the end as
    // pending.
    TextInputEditing::ended();
    return true;
}

// Common path for typed and deleted text. It starts editing if necessary, and returns false with
// the text unchanged by the edit if focus, the range or the delegate refuses.
bool TextField::replace(Range range, const std::string& replacement) {
    if (!isEditing() && !becomeFirstResponder()) return false;
    // Built before the delegate is asked, so a range that does not fit the text is refused without
    // a delegate call.
    auto next = text::replacing(text_, range, replacement);
    if (!next) return false;
    auto keep = shared_from_this();
    if (auto d = delegate.lock(); d && !d->shouldChangeCharactersIn(*this, range, replacement)) return false;
    text_ = std::move(*next);
    attributedText.reset();
    // The caret lands after the inserted text, counted in UTF-16 units: replacing {1, 3} in
    // "hello" with "ipp" gives "hippo" and a caret at 4.
    selection_ = Range{range.location + text::utf16Length(replacement), 0};
    invalidateIntrinsicContentSize();
    sendActions(ControlEvent::editingChanged);
    return true;
}

// With a selection this replaces it; with a bare caret the range is empty and the text is inserted
// there.
bool TextField::insertText(const std::string& text) { return replace(selection_, text); }

// Deletes the selection if there is one, otherwise the whole code point before the caret. In "a😀"
// with the caret at 3, the last character has 2 units, so {1, 2} is removed and no half surrogate
// pair remains.
bool TextField::deleteBackward() {
    if (selection_.length > 0) return replace(selection_, {});
    if (selection_.location == 0) return false;
    auto prefixEnd = text::byteOffset(text_, selection_.location);
    // A caret inside a surrogate pair has no byte offset, so nothing is deleted.
    if (!prefixEnd) return false;
    std::size_t units = unitsOfLastCharacter(std::string_view(text_).substr(0, *prefixEnd));
    return replace(Range{selection_.location - units, units}, {});
}

// Does not need the field to be editing. The delegate can refuse, and shouldChangeCharactersIn is
// not consulted.
bool TextField::clear() {
    auto keep = shared_from_this();
    if (auto d = delegate.lock(); d && !d->textFieldShouldClear(*this)) return false;
    setText({});
    sendActions(ControlEvent::editingChanged);
    return true;
}

// Without a delegate the return key counts as agreed. The field does not resign here; that is left
// to the delegate or to the action handlers.
bool TextField::pressReturn() {
    auto keep = shared_from_this();
    bool agreed = true;
    if (auto d = delegate.lock()) agreed = d->textFieldShouldReturn(*this);
    if (agreed) sendActions(ControlEvent::editingDidEndOnExit | ControlEvent::primaryActionTriggered);
    return agreed;
}

std::string TextField::describedText() const {
    if (text_.empty()) return placeholder;
    if (isSecureTextEntry) {
        std::string dots;
        // One dot per code point rather than per byte or UTF-16 unit, so "a😀" shows two dots.
        for (std::size_t i = 0, n = codePoints(text_); i < n; ++i) dots += "\u2022";
        return dots;
    }
    return text_;
}

std::vector<std::string> TextField::describedStates() const {
    auto s = Control::describedStates();
    if (text_.empty() && !placeholder.empty()) s.push_back("placeholder");
    if (isEditing()) s.push_back("editing");
    if (isSecureTextEntry) s.push_back("secure");
    return s;
}

// MARK: Editing listener

void TextInputEditing::setListener(Listener listener) { editing().listener = std::move(listener); }
bool TextInputEditing::hasListener() { return static_cast<bool>(editing().listener); }

namespace {
// Atomic, so the source can be set on one thread and read on another. Null means that no source is
// installed.
std::atomic<TextInputEditing::KeyboardFrameSource>& keyboardFrameSource() {
    static std::atomic<TextInputEditing::KeyboardFrameSource> source{nullptr};
    return source;
}
}  // namespace

std::optional<Rect> TextInputEditing::keyboardFrame() {
    // Loaded once into a local, so the null check and the call use the same pointer even if the
    // source is swapped in between.
    const auto source = keyboardFrameSource().load();
    return source ? source() : std::nullopt;
}

void TextInputEditing::setKeyboardFrameSource(KeyboardFrameSource source) { keyboardFrameSource().store(source); }

// The four number pads share one height; other types, including ones added later, take the height
// of the letter keys.
double TextInputEditing::keysHeight(KeyboardType type) {
    switch (type) {
        case KeyboardType::numberPad:
        case KeyboardType::phonePad:
        case KeyboardType::decimalPad:
        case KeyboardType::asciiCapableNumberPad:
            return padKeysHeight;
        default:
            return letterKeysHeight;
    }
}

void TextInputEditing::began(KeyboardType type, double inputViewsHeight, ReturnKeyType returnKey) {
    auto& e = editing();
    // Within a focus move this cancels the pending end, since editing went on in another input.
    if (e.moves > 0) e.began = true;
    // Calls a copy of the listener, so a listener that calls setListener does not destroy the
    // function that is running.
    if (auto listener = e.listener) listener(true, type, inputViewsHeight, returnKey);
}

void TextInputEditing::ended() {
    auto& e = editing();
    // The end waits for the outermost FocusMove to finish, because another input may begin before
    // then.
    if (e.moves > 0) {
        e.endPending = true;
        return;
    }
    if (auto listener = e.listener) listener(false, KeyboardType::defaultType, 0, ReturnKeyType::defaultKey);
}

TextInputEditing::FocusMove::FocusMove() {
    auto& e = editing();
    // Only the outermost move resets the flags; a nested one must keep what has been recorded so
    // far.
    if (e.moves++ == 0) {
        e.endPending = false;
        e.began = false;
    }
}

// Moving from field A to field B, A's end sets endPending and B's start sets began, so the
// listener hears the start alone. If B gives up focus before its start is reported, began stays
// false and one end is reported here.
TextInputEditing::FocusMove::~FocusMove() {
    auto& e = editing();
    if (--e.moves > 0) return;
    const bool report = e.endPending && !e.began;
    // Cleared before the listener runs, so a focus move made from inside it starts with fresh
    // flags.
    e.endPending = false;
    e.began = false;
    if (report) {
        if (auto listener = e.listener) listener(false, KeyboardType::defaultType, 0, ReturnKeyType::defaultKey);
    }
}

// MARK: Text view

TextView::TextView() = default;

void TextView::setText(std::string text) {
    text_ = std::move(text);
    attributed_.reset();
    selection_ = Range{text::utf16Length(text_), 0};
    updateContentSize();
}

void TextView::setAttributedText(std::optional<AttributedString> t) {
    attributed_ = std::move(t);
    // Passing no attributed text empties the view; the previous plain text is not kept.
    text_ = attributed_ ? attributed_->string() : std::string{};
    selection_ = Range{text::utf16Length(text_), 0};
    updateContentSize();
}

void TextView::updateContentSize() {
    const double width = bounds().width();
    // Without a width there is nothing to wrap to. layoutSubviews measures again once the view has
    // one.
    if (width <= 0) return;
    setContentSize(Size{width, sizeThatFits(Size{width, 0}).height});
}

void TextView::layoutSubviews() {
    // The width may have changed since the text was set, so the content height is measured again
    // before the base class lays out.
    updateContentSize();
    ScrollView::layoutSubviews();
}

// Takes insets and padding off the width, measures the text in what is left, then adds them back.
// With a width of 200, no side insets and a padding of 5, the text wraps at 190.
Size TextView::sizeThatFits(Size size) const {
    const EdgeInsets& inset = textContainerInset;
    const double across = inset.left + inset.right + 2 * lineFragmentPadding;
    const double down = inset.top + inset.bottom;
    // Zero means no wrapping to the measurer, so a missing or infinite width maps to 0. The floor
    // of 1 keeps a very narrow view from reaching 0 and being measured as unlimited.
    const double wrap = size.width > 0 && std::isfinite(size.width) ? std::max(1.0, size.width - across) : 0;
    Size text;
    if (attributed_ && !attributed_->string().empty()) {
        // The first character's line spacing stands for the whole text.
        const double spacing = attributed_->attributes(0).lineSpacing.value_or(0);
        text = TextMeasurement::measure(*attributed_, font, wrap, 0, spacing);
    } else if (!text_.empty()) {
        text = TextMeasurement::measure(text_, font, wrap, 0);
    } else {
        // An empty view keeps the height of one line.
        text = Size{0, TextMeasurement::measure(" ", font).height};
    }
    return Size{std::ceil(text.width + across), std::ceil(text.height + down)};
}

// Follows the same order as the text field, but leaves the selection where it is and sends no
// control events.
bool TextView::becomeFirstResponder() {
    if (isFirstResponder()) return true;
    if (!canBecomeFirstResponder()) return false;
    auto keep = shared_from_this();
    if (auto d = delegate.lock(); d && !d->textViewShouldBeginEditing(*this)) return false;
    // Holds back the end of the input losing focus until this view has begun or failed to.
    TextInputEditing::FocusMove move;
    if (!View::becomeFirstResponder()) return false;
    if (auto d = delegate.lock()) d->textViewDidBeginEditing(*this);
    if (isFirstResponder()) beginWithInputViews(*this, inputAccessoryView, inputView, keyboardType, returnKeyType);
    return true;
}

bool TextView::resignFirstResponder() {
    if (!isFirstResponder()) return true;
    auto keep = shared_from_this();
    if (auto d = delegate.lock(); d && !d->textViewShouldEndEditing(*this)) return false;
    View::resignFirstResponder();
    if (auto w = window(); w && w->inputViewsHost() && (inputView || inputAccessoryView)) {
        const auto host = w->inputViewsHost();
        // Views that another input has since put in the host are left alone.
        const bool ours = (inputView && inputView->superview() == host) || (inputAccessoryView && inputAccessoryView->superview() == host);
        if (ours) w->hideInputViews();
    }
    if (auto d = delegate.lock()) d->textViewDidEndEditing(*this);
    TextInputEditing::ended();
    return true;
}

bool TextView::replace(Range range, const std::string& replacement) {
    // Checked first, so a read-only view refuses the edit without taking focus.
    if (!isEditable) return false;
    if (!isFirstResponder() && !becomeFirstResponder()) return false;
    auto next = text::replacing(text_, range, replacement);
    if (!next) return false;
    auto keep = shared_from_this();
    if (auto d = delegate.lock(); d && !d->shouldChangeTextIn(*this, range, replacement)) return false;
    text_ = std::move(*next);
    attributed_.reset();
    selection_ = Range{range.location + text::utf16Length(replacement), 0};
    // Runs before the delegate hears of the change, so a delegate that reads the content size gets
    // the new one.
    updateContentSize();
    if (auto d = delegate.lock()) d->textViewDidChange(*this);
    return true;
}

bool TextView::insertText(const std::string& t) { return replace(selection_, t); }

bool TextView::tapLink(const std::string& url) {
    auto keep = shared_from_this();
    // The delegate receives an empty range, not the link's position in the text. Without a
    // delegate the tap is allowed.
    if (auto d = delegate.lock()) return d->shouldInteractWith(*this, url, Range{});
    return true;
}

// MARK: Search bar

SearchBar::SearchBar() : field_(std::make_shared<TextField>()) {
    setFrame(Rect{0, 0, 390, 56});
    field_->font = Font::systemFont(17);
    // Touches on the field are the bar's: it begins editing and tells its delegate.
    field_->isUserInteractionEnabled = false;
}

void SearchBar::build() {
    // The background is created first and doubles as the mark that the subviews exist, so repeated
    // calls do nothing. This cannot run in the constructor, because shared_from_this needs an
    // owning shared_ptr.
    if (background_) return;
    background_ = std::make_shared<View>();
    background_->setBackgroundColor(Color::rgb255(118, 118, 128).withAlphaComponent(0.12));
    background_->layer()->cornerRadius = 10;
    background_->isUserInteractionEnabled = false;
    addSubview(background_);
    glass_ = std::make_shared<ImageView>(Image::named("magnifyingglass"));
    glass_->rendersAsTemplate = true;
    glass_->setTintColor(Color::rgb255(60, 60, 67).withAlphaComponent(0.6));
    glass_->isUserInteractionEnabled = false;
    addSubview(glass_);
    addSubview(field_);
    cancel_ = Button::make();
    cancel_->setTitle(std::string(SystemTexts::current().cancel));
    cancel_->setHidden(!showsCancelButton);
    // The bar owns the button and the button keeps the action, so a strong pointer here would form
    // a cycle and the bar would not be freed.
    std::weak_ptr<SearchBar> weak = std::static_pointer_cast<SearchBar>(shared_from_this());
    cancel_->addAction([weak](Control&) { if (auto bar = weak.lock()) bar->clickCancel(); }, ControlEvent::touchUpInside);
    addSubview(cancel_);
}

// Builds on demand, so the button can be fetched and styled before the first layout. The two
// accessors below do the same.
std::shared_ptr<Button> SearchBar::cancelButton() {
    build();
    return cancel_;
}

std::shared_ptr<ImageView> SearchBar::searchIconView() {
    build();
    return glass_;
}

std::shared_ptr<View> SearchBar::searchFieldBackground() {
    build();
    return background_;
}

// The second argument is ignored and the change is laid out at once.
void SearchBar::setShowsCancelButton(bool shows, bool) {
    showsCancelButton = shows;
    setNeedsLayout();
    layoutIfNeeded();
}

void SearchBar::setPositionAdjustment(Point adjustment, Icon icon) {
    // Adjustments for other icons are dropped, and positionAdjustment reports a zero point for
    // them.
    if (icon != Icon::search) return;
    searchAdjustment_ = adjustment;
    setNeedsLayout();
    layoutIfNeeded();
}

Point SearchBar::positionAdjustment(Icon icon) const { return icon == Icon::search ? searchAdjustment_ : Point{}; }

// Places everything from the left edge. In a bar 390 wide without a cancel button, the background
// is 390 - 16 = 374 wide, the glass starts at 16, the text at 40, and the field is 382 - 40 - 8 =
// 334 wide.
void SearchBar::layoutSubviews() {
    View::layoutSubviews();
    build();
    const Rect b = bounds();
    const double side = 8, glassSide = 20;
    cancel_->setHidden(!showsCancelButton);
    cancel_->setTintColor(tintColor());
    cancel_->setTitleColor(tintColor());
    // The title's measured width plus 16 of room, or 0 when the button is hidden, which gives that
    // space to the field.
    const double cancelWidth =
        showsCancelButton ? std::ceil(TextMeasurement::measure(cancel_->currentTitle(), cancel_->titleLabel()->font).width) + 16 : 0;
    const double fieldWidth = std::max(0.0, b.width() - 2 * side - cancelWidth);
    const double height = std::min(fieldHeight, std::max(0.0, b.height() - 4));
    const double y = (b.height() - height) / 2;
    background_->setFrame(Rect{side, y, fieldWidth, height});
    // Keeps the glass within the background whatever the adjustment. The inner max holds the upper
    // bound at or above the lower one when the bar is very narrow, as std::clamp requires.
    const double glassX = std::clamp(side + 8 + searchAdjustment_.x, side, std::max(side, side + fieldWidth - glassSide));
    glass_->setFrame(Rect{glassX, y + (height - glassSide) / 2 + searchAdjustment_.y, glassSide, glassSide});
    // Follows the clamped glass position, so moving the icon sideways moves the text with it.
    const double textX = glassX + glassSide + 4;
    field_->setFrame(Rect{textX, y, std::max(0.0, side + fieldWidth - textX - 8), height});
    field_->placeholder = placeholder;
    field_->setTintColor(tintColor());
    cancel_->setFrame(Rect{side + fieldWidth, y, cancelWidth, height});
}

const std::string& SearchBar::text() const { return field_->text(); }

void SearchBar::setText(std::string text) { field_->setText(std::move(text)); }

// The bar itself becomes the first responder, not its inner field, so the field's own delegate and
// editing events play no part.
bool SearchBar::becomeFirstResponder() {
    if (isFirstResponder()) return true;
    auto keep = shared_from_this();
    if (auto d = delegate.lock(); d && !d->searchBarShouldBeginEditing(*this)) return false;
    TextInputEditing::FocusMove move;
    if (!View::becomeFirstResponder()) return false;
    if (auto d = delegate.lock()) d->searchBarTextDidBeginEditing(*this);
    // A search bar's return key searches unless its field was given another; its field's keys and
    // accessory are the bar's.
    const auto returnKey = field_->returnKeyType == ReturnKeyType::defaultKey ? ReturnKeyType::search : field_->returnKeyType;
    // A keyboard type set on the inner field wins; the default type is swapped for the web search
    // keys.
    const auto keys = field_->keyboardType == KeyboardType::defaultType ? KeyboardType::webSearch : field_->keyboardType;
    if (isFirstResponder()) beginWithInputViews(*this, field_->inputAccessoryView, field_->inputView, keys, returnKey);
    return true;
}

// Unlike the text field and text view, the bar does not ask its delegate for permission to end.
bool SearchBar::resignFirstResponder() {
    if (!isFirstResponder()) return true;
    auto keep = shared_from_this();
    View::resignFirstResponder();
    if (auto w = window(); w && w->inputViewsHost() && (field_->inputView || field_->inputAccessoryView)) {
        const auto host = w->inputViewsHost();
        if ((field_->inputView && field_->inputView->superview() == host) ||
            (field_->inputAccessoryView && field_->inputAccessoryView->superview() == host))
            w->hideInputViews();
    }
    if (auto d = delegate.lock()) d->searchBarTextDidEndEditing(*this);
    TextInputEditing::ended();
    return true;
}

bool SearchBar::type(const std::string& t) {
    if (!isFirstResponder() && !becomeFirstResponder()) return false;
    auto keep = shared_from_this();
    // Typed text goes at the end of the current text, so the delegate is offered an empty range
    // there.
    Range at{text::utf16Length(text()), 0};
    if (auto d = delegate.lock(); d && !d->shouldChangeTextIn(*this, at, t)) return false;
    field_->setText(text() + t);
    // setText on the bar does not make this call; only typing reports the change.
    if (auto d = delegate.lock()) d->textDidChange(*this, text());
    return true;
}

// Returns true with or without a delegate. Text and focus stay as they are unless the delegate
// changes them.
bool SearchBar::clickSearch() {
    auto keep = shared_from_this();
    if (auto d = delegate.lock()) d->searchButtonClicked(*this);
    return true;
}

bool SearchBar::clickCancel() {
    auto keep = shared_from_this();
    if (auto d = delegate.lock()) d->cancelButtonClicked(*this);
    return true;
}

std::string SearchBar::describedText() const { return text().empty() ? placeholder : text(); }

}  // namespace sdk
