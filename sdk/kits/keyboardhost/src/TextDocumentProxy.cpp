// TextDocumentProxy.cpp — the in-memory host text field.
#include <sdk/keyboardhost/TextDocumentProxy.h>

#include <algorithm>

#include <sdk/foundation/Graphemes.h>

namespace sdk {
namespace {

// Keeps a field's text as a list of grapheme clusters, so the cursor and the context limit count
// characters as a reader sees them, not bytes. Edits change that list at the cursor, and reads
// join a stretch of it back into one string, from `from` up to but not including `to`.
std::string join(const std::vector<std::string>& characters, std::size_t from, std::size_t to) {
    std::string out;
    for (std::size_t i = from; i < to; ++i) out += characters[i];
    return out;
}

}  // namespace

// cursor_ takes its value from characters_, which must therefore stay declared before it in the
// class.
TextDocumentModel::TextDocumentModel(std::string text, std::size_t contextLimit)
    : characters_(graphemes::split(text)), cursor_(characters_.size()), contextLimit_(contextLimit) {}

std::optional<std::string> TextDocumentModel::documentContextBeforeInput() const {
    if (!revealsContext_) return std::nullopt;
    // With the cursor at 250 and a limit of 200 this starts at 50; the test keeps the unsigned
    // subtraction from wrapping.
    std::size_t from = cursor_ > contextLimit_ ? cursor_ - contextLimit_ : 0;
    return join(characters_, from, cursor_);
}

std::optional<std::string> TextDocumentModel::documentContextAfterInput() const {
    if (!revealsContext_) return std::nullopt;
    std::size_t to = std::min(characters_.size(), cursor_ + contextLimit_);
    return join(characters_, cursor_, to);
}

void TextDocumentModel::insertText(std::string_view text) {
    inserted_.emplace_back(text);
    // Re-split around the cursor so that combining marks join the character before them.
    std::string merged = join(characters_, 0, cursor_) + std::string(text);
    std::string after = join(characters_, cursor_, characters_.size());
    auto before = graphemes::split(merged);
    // Counted after the split: inserting a combining accent after `e` leaves one cluster, so the
    // cursor stays at 1.
    cursor_ = before.size();
    auto rest = graphemes::split(after);
    before.insert(before.end(), rest.begin(), rest.end());
    characters_ = std::move(before);
}

void TextDocumentModel::deleteBackward() {
    // Counts the request even when the cursor is at the start and nothing is removed.
    ++deletes_;
    if (cursor_ == 0) return;
    characters_.erase(characters_.begin() + static_cast<std::ptrdiff_t>(cursor_ - 1));
    --cursor_;
}

std::string TextDocumentModel::text() const { return join(characters_, 0, characters_.size()); }

void TextDocumentModel::setCursor(std::size_t characters) { cursor_ = std::min(characters, characters_.size()); }

}  // namespace sdk
