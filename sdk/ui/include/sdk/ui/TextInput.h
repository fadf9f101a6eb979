// TextInput.h — text entry: the text field, the text view and the search bar, with their delegates.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <sdk/ui/Containers.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Text.h>

namespace sdk {

class TextField;
class TextView;
class SearchBar;

enum class KeyboardType { defaultType, asciiCapable, numbersAndPunctuation, URL, numberPad, phonePad, namePhonePad,
                          emailAddress, decimalPad, twitter, webSearch, asciiCapableNumberPad };
enum class ReturnKeyType { defaultKey, go, google, join, next, route, search, send, yahoo, done, emergencyCall,
                           continueKey };
enum class AutocapitalizationType { none, words, sentences, allCharacters };
enum class TextContentType { none, username, password, newPassword, oneTimeCode, emailAddress, telephoneNumber, name };

// Who hears that text entry starts and ends, so that the keyboard can follow it (one listener
// at a time; main thread). `editing` true: an input began editing with that kind of keyboard.
// false: the last one ended. Focus moving from one input to another reports only the new one.
class TextInputEditing {
public:
    // `inputViewsHeight`: the height of the editing field's own input views (a picker and its
    // toolbar), which stand where the keys would; 0 for the keys of `type`.
    // `returnKey`: the kind of its return key.
    using Listener = std::function<void(bool editing, KeyboardType type, double inputViewsHeight, ReturnKeyType returnKey)>;
    static void setListener(Listener listener);
    static bool hasListener();
    // The height of the phone's own keys of a type, the strip under them included: the letters'
    // and the digit and phone pads'.
    static constexpr double letterKeysHeight = 336;
    static constexpr double padKeysHeight = 291;
    static double keysHeight(KeyboardType type);

    // Where the system keyboard stands on the screen while it is up (screen coordinates), as the
    // keyboard tells it; nothing while it is down, or in a process that has none (a keyboard's own).
    static std::optional<Rect> keyboardFrame();
    // Internal: the system keyboard tells how its frame is read (nothing while it is down).
    using KeyboardFrameSource = std::optional<Rect> (*)();
    static void setKeyboardFrameSource(KeyboardFrameSource source);

    // Internal: the text inputs report here.
    static void began(KeyboardType type, double inputViewsHeight = 0, ReturnKeyType returnKey = ReturnKeyType::defaultKey);
    static void ended();
    // While one lives, focus is moving: an input that ends is reported only when no other one
    // began by the time it goes.
    class FocusMove {
    public:
        FocusMove();
        ~FocusMove();
        FocusMove(const FocusMove&) = delete;
        FocusMove& operator=(const FocusMove&) = delete;
    };
};

class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;
    virtual bool textFieldShouldBeginEditing(TextField&) { return true; }
    virtual void textFieldDidBeginEditing(TextField&) {}
    virtual bool textFieldShouldEndEditing(TextField&) { return true; }
    virtual void textFieldDidEndEditing(TextField&) {}
    // `range` is in UTF-16 units of the current text.
    virtual bool shouldChangeCharactersIn(TextField&, Range /*range*/, const std::string& /*replacement*/) {
        return true;
    }
    virtual void textFieldDidChangeSelection(TextField&) {}
    virtual bool textFieldShouldClear(TextField&) { return true; }
    virtual bool textFieldShouldReturn(TextField&) { return true; }
};

class TextField : public Control {
public:
    enum class ViewMode { never, whileEditing, unlessEditing, always };
    enum class BorderStyle { none, line, bezel, roundedRect };

    TextField();
    explicit TextField(Rect frame);

    const std::string& text() const { return text_; }
    // Sets the text in code: no delegate call and no editing event (as on the platform).
    void setText(std::string text);
    std::optional<AttributedString> attributedText;
    std::string placeholder;
    std::optional<AttributedString> attributedPlaceholder;
    Font font = Font::systemFont(17);
    Color textColor = Color::label();
    TextAlignment textAlignment = TextAlignment::natural;
    BorderStyle borderStyle = BorderStyle::none;
    bool isSecureTextEntry = false;
    KeyboardType keyboardType = KeyboardType::defaultType;
    ReturnKeyType returnKeyType = ReturnKeyType::defaultKey;
    AutocapitalizationType autocapitalizationType = AutocapitalizationType::sentences;
    TextContentType textContentType = TextContentType::none;
    bool autocorrectionEnabled = true;
    bool clearsOnBeginEditing = false;
    ViewMode clearButtonMode = ViewMode::never;
    std::shared_ptr<View> leftView;
    ViewMode leftViewMode = ViewMode::never;
    std::shared_ptr<View> rightView;
    ViewMode rightViewMode = ViewMode::never;
    std::shared_ptr<View> inputView;
    std::shared_ptr<View> inputAccessoryView;
    std::weak_ptr<TextFieldDelegate> delegate;
    bool isEditing() const { return isFirstResponder(); }
    // The caret, in UTF-16 units (at the end after typing).
    Range selectedRange() const { return selection_; }
    void setSelectedRange(Range r);

    // Editing as a user does it. Each asks the delegate and sends the editing events.
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    bool canBecomeFirstResponder() const override { return isEnabled() && isUserInteractionEnabled; }
    // Replaces `range` (UTF-16 units) with `replacement` when the delegate allows it; then
    // editingChanged. Returns whether the text changed hands to the replacement.
    bool replace(Range range, const std::string& replacement);
    // Types at the caret (replacing the selection).
    bool insertText(const std::string& text);
    // The delete key: removes the character before the caret (or the selection).
    bool deleteBackward();
    // The clear button.
    bool clear();
    // The return key: asks textFieldShouldReturn, sends editingDidEndOnExit when it agrees.
    bool pressReturn();

    std::string describedText() const override;
    std::vector<std::string> describedStates() const override;

private:
    std::string text_;
    Range selection_;
};

// A text view is a scroll view: its delegate hears the scrolling too.
class TextViewDelegate : public ScrollViewDelegate {
public:
    virtual bool textViewShouldBeginEditing(TextView&) { return true; }
    virtual void textViewDidBeginEditing(TextView&) {}
    virtual bool textViewShouldEndEditing(TextView&) { return true; }
    virtual void textViewDidEndEditing(TextView&) {}
    virtual bool shouldChangeTextIn(TextView&, Range /*range*/, const std::string& /*replacement*/) { return true; }
    virtual void textViewDidChange(TextView&) {}
    virtual void textViewDidChangeSelection(TextView&) {}
    // A tap on a link of the text; false keeps the platform from opening it.
    virtual bool shouldInteractWith(TextView&, const std::string& /*url*/, Range /*range*/) { return true; }
};

// A scroll view of text: its content is the text as laid out in its width (contentSize), and a
// drag moves it as any scroll view's content moves (contentOffset, the delegate's scroll calls).
// With scrolling off it shows the text from its top, as far as its height goes.
class TextView : public ScrollView {
public:
    TextView();
    const std::string& text() const { return text_; }
    void setText(std::string text);
    std::optional<AttributedString> attributedText() const { return attributed_; }
    void setAttributedText(std::optional<AttributedString> text);
    Font font = Font::systemFont(12);
    Color textColor = Color::label();
    TextAlignment textAlignment = TextAlignment::natural;
    bool isEditable = true;
    bool isSelectable = true;
    EdgeInsets textContainerInset{8, 0, 8, 0};
    // The room each line of the text leaves at either end, inside the container's inset.
    static constexpr double lineFragmentPadding = 5;
    KeyboardType keyboardType = KeyboardType::defaultType;
    ReturnKeyType returnKeyType = ReturnKeyType::defaultKey;
    // Shown over the phone's keys (or in their place) while the text view is edited, as a text
    // field's are.
    std::shared_ptr<View> inputView;
    std::shared_ptr<View> inputAccessoryView;
    std::weak_ptr<TextViewDelegate> delegate;
    Range selectedRange() const { return selection_; }

    // The size the text takes as it is drawn: wrapped within `size`'s width less the container's
    // inset and the lines' padding (a width of 0 or less: not wrapped), in the view's font (an
    // attributed text's ranges in their own) with its paragraph's line spacing, plus that inset
    // and padding. An empty text keeps the height of one line, where the caret stands.
    Size sizeThatFits(Size size) const override;

    bool canBecomeFirstResponder() const override { return isEditable && isUserInteractionEnabled; }
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    bool replace(Range range, const std::string& replacement);
    bool insertText(const std::string& text);
    // A tap on a link: asks the delegate; returns whether the platform would open it.
    bool tapLink(const std::string& url);

    std::string describedText() const override { return text_; }
    // The content follows the text as it is laid out in the view's width.
    void layoutSubviews() override;
    std::shared_ptr<ScrollViewDelegate> scrollDelegate() const override { return delegate.lock(); }

private:
    // The content's size: the view's width, and the height of its text wrapped in that width.
    void updateContentSize();
    std::string text_;
    std::optional<AttributedString> attributed_;
    Range selection_;
};

class SearchBarDelegate {
public:
    virtual ~SearchBarDelegate() = default;
    virtual bool searchBarShouldBeginEditing(SearchBar&) { return true; }
    virtual void searchBarTextDidBeginEditing(SearchBar&) {}
    virtual void searchBarTextDidEndEditing(SearchBar&) {}
    virtual void textDidChange(SearchBar&, const std::string& /*searchText*/) {}
    virtual bool shouldChangeTextIn(SearchBar&, Range, const std::string&) { return true; }
    virtual void searchButtonClicked(SearchBar&) {}
    virtual void cancelButtonClicked(SearchBar&) {}
};

// A search bar as the phone draws it: a rounded grey field with its magnifying glass, the
// placeholder or the text after it, and, when asked, a cancel button at the trailing edge.
class SearchBar : public View {
public:
    SearchBar();
    const std::string& text() const;
    void setText(std::string text);
    std::string placeholder;
    bool showsCancelButton = false;
    void setShowsCancelButton(bool shows, bool animated = false);
    // The button at the end of the field that opens a list of earlier results.
    bool showsSearchResultsButton = false;
    // How far the glass (and the placeholder or text after it) is moved from its place at the
    // field's leading edge.
    enum class Icon { search, clear, bookmark, resultsList };
    void setPositionAdjustment(Point adjustment, Icon icon);
    Point positionAdjustment(Icon icon) const;
    std::shared_ptr<Button> cancelButton();
    std::shared_ptr<ImageView> searchIconView();
    // The rounded field the glass and the text stand in.
    std::shared_ptr<View> searchFieldBackground();
    void layoutSubviews() override;
    static constexpr double fieldHeight = 36;
    std::weak_ptr<SearchBarDelegate> delegate;
    std::shared_ptr<TextField> searchTextField() const { return field_; }
    enum class Style { defaultStyle, prominent, minimal };
    Style searchBarStyle = Style::defaultStyle;
    std::optional<Color> barTintColor;

    // A user's typing at the end of the text, honouring the delegate; then textDidChange.
    bool type(const std::string& text);
    bool clickSearch();
    bool clickCancel();
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    bool canBecomeFirstResponder() const override { return true; }

    std::string describedText() const override;

private:
    void build();
    std::shared_ptr<TextField> field_;
    std::shared_ptr<View> background_;
    std::shared_ptr<ImageView> glass_;
    std::shared_ptr<Button> cancel_;
    Point searchAdjustment_;
};

}  // namespace sdk
