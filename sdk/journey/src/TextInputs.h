// TextInputs.h — the text inputs a finger can type into (a text field, an editable text view, a
// search bar) and typing into them or emptying them as a person does, each asking its delegate.
#pragma once

#include <memory>
#include <string>

namespace sdk {
class View;
}  // namespace sdk

namespace sdk::journey {

// Whether a finger can type into the view: a text field, an editable text view or a search bar.
bool isTextInput(const View& view);
// What the input shows while empty (a text view has none).
std::string placeholderOf(const View& input);
// Focuses the input and types `text` at its caret, one character at a time; false when the view
// is no text input or refused some of the text.
bool typeInto(const std::shared_ptr<View>& input, const std::string& text);
// Empties the input: a field's or a text view's whole text selected and deleted, a search bar's
// clear button; false when it kept some text.
bool clearInput(const std::shared_ptr<View>& input);

}  // namespace sdk::journey
