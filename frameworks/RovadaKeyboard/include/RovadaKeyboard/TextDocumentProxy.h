// TextDocumentProxy.h — the keyboard's text interface over the host's text-document proxy, and
// deleting a character, a word or a sentence backwards with only single-character deletes.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sdk/keyboardhost/TextDocumentProxy.h>

namespace RovadaKeyboard {

enum class DeleteBackwardRange { char_, word, sentence };

// The one-character texts that end a word or a sentence. Readable and replaceable; nothing in
// the keyboard replaces them.
struct TextDelimiters {
    static std::vector<std::string>& sentenceDelimiters();  // "!", ".", "?"
    static std::vector<std::string>& wordDelimiters();      // "!", ".", "?", ",", ";", ":", "\n", " "
    static bool isSentenceDelimiter(std::string_view text);
    static bool isWordDelimiter(std::string_view text);
};

// The last segment of a text for a delimiter list: the trailing run of delimiters, the
// characters back to the next delimiter, plus one white-space character when the text holds any.
std::string lastSegment(std::string_view text, const std::vector<std::string>& delimiters);

// The text a deletion of `range` removes; nothing when the proxy reveals no text before the cursor.
std::optional<std::string> deleteBackwardText(const sdk::TextDocumentProxy& proxy, DeleteBackwardRange range);
// One single-character delete per character of deleteBackwardText; exactly one when it names nothing.
void deleteBackward(sdk::TextDocumentProxy& proxy, DeleteBackwardRange range);
// `times` single-character deletes.
void deleteBackward(sdk::TextDocumentProxy& proxy, std::size_t times);

// What the keyboard's scenes use to edit the host's text.
class TextDocumentProxy {
public:
    virtual ~TextDocumentProxy() = default;
    virtual void insertText(std::string_view text) = 0;
    virtual void deleteBackward(DeleteBackwardRange range) = 0;
};

class TextDocumentProxyMiddleware final : public TextDocumentProxy {
public:
    explicit TextDocumentProxyMiddleware(std::shared_ptr<sdk::TextDocumentProxy> textDocumentProxy)
        : textDocumentProxy_(std::move(textDocumentProxy)) {}
    void insertText(std::string_view text) override;
    void deleteBackward(DeleteBackwardRange range) override;

private:
    std::shared_ptr<sdk::TextDocumentProxy> textDocumentProxy_;
};

}  // namespace RovadaKeyboard
