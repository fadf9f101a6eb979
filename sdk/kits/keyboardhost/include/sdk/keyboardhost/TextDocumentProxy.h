// TextDocumentProxy.h — what a custom keyboard may do to the host's text field: insert a text,
// delete the character before the cursor, and read a limited stretch of text around the cursor.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sdk {

class TextDocumentProxy {
public:
    virtual ~TextDocumentProxy() = default;
    // The text before the cursor as far as the host reveals it; nothing when it reveals none.
    virtual std::optional<std::string> documentContextBeforeInput() const = 0;
    virtual std::optional<std::string> documentContextAfterInput() const = 0;
    virtual bool hasText() const = 0;
    virtual void insertText(std::string_view text) = 0;
    // Removes the one character (grapheme cluster) before the cursor, if any.
    virtual void deleteBackward() = 0;
};

// A host text field held in memory: its text, a cursor, and how many characters of context
// it reveals on either side. Records every edit the keyboard made.
class TextDocumentModel final : public TextDocumentProxy {
public:
    static constexpr std::size_t defaultContextLimit = 200;

    explicit TextDocumentModel(std::string text = {}, std::size_t contextLimit = defaultContextLimit);

    std::optional<std::string> documentContextBeforeInput() const override;
    std::optional<std::string> documentContextAfterInput() const override;
    bool hasText() const override { return !characters_.empty(); }
    void insertText(std::string_view text) override;
    void deleteBackward() override;

    // The whole text, which the keyboard cannot see.
    std::string text() const;
    // Places the cursor after `characters` characters (clamped to the text).
    void setCursor(std::size_t characters);
    std::size_t cursor() const { return cursor_; }
    // Whether the host reveals any context at all (a secure field reveals none).
    void setRevealsContext(bool reveals) { revealsContext_ = reveals; }

    std::size_t deleteBackwardCount() const { return deletes_; }
    const std::vector<std::string>& insertedTexts() const { return inserted_; }

private:
    std::vector<std::string> characters_;
    std::size_t cursor_ = 0;
    std::size_t contextLimit_;
    bool revealsContext_ = true;
    std::size_t deletes_ = 0;
    std::vector<std::string> inserted_;
};

}  // namespace sdk
