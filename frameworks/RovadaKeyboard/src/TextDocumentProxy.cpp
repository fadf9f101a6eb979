// TextDocumentProxy.cpp — backwards deletion by character, word and sentence.
#include <RovadaKeyboard/TextDocumentProxy.h>

#include <algorithm>

#include <sdk/foundation/Graphemes.h>

namespace RovadaKeyboard {

// Returns a mutable reference to one shared list, so a change made by a caller affects later
// sentence deletions too.
std::vector<std::string>& TextDelimiters::sentenceDelimiters() {
    static std::vector<std::string> list{"!", ".", "?"};
    return list;
}

std::vector<std::string>& TextDelimiters::wordDelimiters() {
    static std::vector<std::string> list{"!", ".", "?", ",", ";", ":", "\n", " "};
    return list;
}

bool TextDelimiters::isSentenceDelimiter(std::string_view text) {
    const auto& list = sentenceDelimiters();
    return std::find(list.begin(), list.end(), text) != list.end();
}

bool TextDelimiters::isWordDelimiter(std::string_view text) {
    const auto& list = wordDelimiters();
    return std::find(list.begin(), list.end(), text) != list.end();
}

// Returns the last word or sentence, with the whitespace character nearest the end appended. "Oi
// tudo" with the word delimiters gives "tudo" plus the space before it, 5 characters. The result
// need not be a literal suffix of the text; deleteBackward() uses just its length.
std::string lastSegment(std::string_view text, const std::vector<std::string>& delimiters) {
    auto characters = sdk::graphemes::split(text);

    std::string lead;
    for (auto it = characters.rbegin(); it != characters.rend(); ++it) {
        if (sdk::graphemes::isWhitespaceOrNewline(*it)) {
            lead = *it;
            break;
        }
    }

    std::size_t first = 0, last = characters.size();
    while (first < last && sdk::graphemes::isSpaceOrTab(characters[first])) ++first;
    while (last > first && sdk::graphemes::isSpaceOrTab(characters[last - 1])) --last;

    // Collected from the end backwards; reversed at the end so the rest comes first.
    std::vector<std::string> collected;
    // Delimiters at the end go together with the word before them, and the next delimiter after
    // that word stops the loop: "a b!!" collects "b!!".
    bool seenOther = false;
    // The index runs one above the element, so the unsigned counter stops at first without
    // wrapping below zero.
    for (std::size_t i = last; i > first; --i) {
        const std::string& c = characters[i - 1];
        bool isDelimiter = std::find(delimiters.begin(), delimiters.end(), c) != delimiters.end();
        if (isDelimiter) {
            if (seenOther) break;
            collected.push_back(c);
        } else {
            collected.push_back(c);
            seenOther = true;
        }
    }
    std::string out;
    for (auto it = collected.rbegin(); it != collected.rend(); ++it) out += *it;
    return out + lead;
}

// nullopt means there is no text to measure. An empty context gives nullopt for char_, but an
// empty string for word and sentence.
std::optional<std::string> deleteBackwardText(const sdk::TextDocumentProxy& proxy, DeleteBackwardRange range) {
    auto before = proxy.documentContextBeforeInput();
    if (!before) return std::nullopt;
    switch (range) {
        case DeleteBackwardRange::char_: {
            if (before->empty()) return std::nullopt;
            // Splitting by grapheme keeps a character made of several code points whole.
            auto characters = sdk::graphemes::split(*before);
            return characters.back();
        }
        case DeleteBackwardRange::word:
            return lastSegment(*before, TextDelimiters::wordDelimiters());
        case DeleteBackwardRange::sentence:
            return lastSegment(*before, TextDelimiters::sentenceDelimiters());
    }
    return std::nullopt;
}

void deleteBackward(sdk::TextDocumentProxy& proxy, DeleteBackwardRange range) {
    auto text = deleteBackwardText(proxy, range);
    // With nothing to measure, a single plain deletion is passed on to the proxy.
    if (!text) {
        proxy.deleteBackward();
        return;
    }
    // Counts graphemes, not bytes: "é" may take two bytes but asks for one deletion. An empty text
    // asks for none.
    deleteBackward(proxy, sdk::graphemes::count(*text));
}

void deleteBackward(sdk::TextDocumentProxy& proxy, std::size_t times) {
    for (std::size_t i = 0; i < times; ++i) proxy.deleteBackward();
}

void TextDocumentProxyMiddleware::insertText(std::string_view text) {
    if (textDocumentProxy_) textDocumentProxy_->insertText(text);
}

void TextDocumentProxyMiddleware::deleteBackward(DeleteBackwardRange range) {
    // The leading :: is needed because the member of the same name hides the free functions.
    // Without a proxy the call does nothing.
    if (textDocumentProxy_) ::RovadaKeyboard::deleteBackward(*textDocumentProxy_, range);
}

}  // namespace RovadaKeyboard
