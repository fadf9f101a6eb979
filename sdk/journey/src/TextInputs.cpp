// TextInputs.cpp — typing into and emptying the text inputs a finger can reach.
#include "TextInputs.h"

#include <functional>

#include <sdk/ui/Describe.h>
#include <sdk/ui/Text.h>
#include <sdk/ui/TextInput.h>

namespace sdk::journey {
namespace zv_text_inputs {
namespace {

// Hands `text` to `insert` one character (one UTF-8 sequence) at a time; whether every one was taken.
bool typeCharacters(const std::string& text, const std::function<bool(const std::string&)>& insert) {
    bool all = true;
    for (std::size_t i = 0; i < text.size();) {
        auto c = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the length of the sequence: 0xC3, which begins "í",
        // shifted right by 5 is 6, so two bytes go together. A stray continuation byte matches no
        // pattern and goes alone, so the loop still advances.
        std::size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        if (i + len > text.size()) len = text.size() - i;
        // A refusal does not stop the typing: if only "!" is refused, "¡Hola!" leaves "¡Hola" in
        // the input and the result is still false.
        if (!insert(text.substr(i, len))) all = false;
        i += len;
    }
    return all;
}

// Ranges count UTF-16 units, not bytes: "María" is 6 bytes but 5 units.
std::size_t units(const std::string& text) { return sdk::text::utf16Length(text); }

}  // namespace
}  // namespace zv_text_inputs

bool isTextInput(const View& view) {
    if (dynamic_cast<const TextField*>(&view) || dynamic_cast<const SearchBar*>(&view)) return true;
    auto* textView = dynamic_cast<const TextView*>(&view);
    // A text view counts only while it is editable; one that just shows its text is no input.
    return textView && textView->isEditable;
}

std::string placeholderOf(const View& input) {
    if (auto* field = dynamic_cast<const TextField*>(&input)) return field->placeholder;
    if (auto* bar = dynamic_cast<const SearchBar*>(&input)) return bar->placeholder;
    return {};
}

bool typeInto(const std::shared_ptr<View>& input, const std::string& text) {
    using zv_text_inputs::typeCharacters;
    if (auto field = std::dynamic_pointer_cast<TextField>(input)) {
        field->becomeFirstResponder();
        return finder::type(field, text);
    }
    if (auto bar = std::dynamic_pointer_cast<SearchBar>(input)) {
        if (!bar->becomeFirstResponder()) return false;
        return typeCharacters(text, [&](const std::string& c) { return bar->type(c); });
    }
    // A null input fails all three casts, so it ends here with false.
    auto textView = std::dynamic_pointer_cast<TextView>(input);
    if (!textView || !textView->isEditable || !textView->becomeFirstResponder()) return false;
    return typeCharacters(text, [&](const std::string& c) { return textView->insertText(c); });
}

bool clearInput(const std::shared_ptr<View>& input) {
    using zv_text_inputs::units;
    if (auto field = std::dynamic_pointer_cast<TextField>(input)) {
        field->becomeFirstResponder();
        if (field->text().empty()) return true;
        // With everything selected, a single backward delete takes the whole text; the text is
        // then read again, since a delete that succeeds may not leave the field empty.
        field->setSelectedRange(Range{0, units(field->text())});
        return field->deleteBackward() && field->text().empty();
    }
    if (auto bar = std::dynamic_pointer_cast<SearchBar>(input)) {
        // The clear button of its field: the delegate may refuse the change, then hears the new text.
        bar->becomeFirstResponder();
        if (bar->text().empty()) return true;
        // The locked pointer keeps the delegate alive through both calls below; without a delegate
        // the clearing goes ahead unasked.
        auto delegate = bar->delegate.lock();
        if (delegate && !delegate->shouldChangeTextIn(*bar, Range{0, units(bar->text())}, {})) return false;
        bar->setText({});
        // Told after the text is set, so a delegate that reads the bar already finds it empty.
        if (delegate) delegate->textDidChange(*bar, bar->text());
        return true;
    }
    auto textView = std::dynamic_pointer_cast<TextView>(input);
    if (!textView || !textView->isEditable || !textView->becomeFirstResponder()) return false;
    if (textView->text().empty()) return true;
    // One replacement of the whole range, so the delegate hears one change rather than one per
    // character.
    return textView->replace(Range{0, units(textView->text())}, {}) && textView->text().empty();
}

}  // namespace sdk::journey
