// Graphemes.cpp — grapheme clusters and white-space classes through ICU.
#include <sdk/foundation/Graphemes.h>
#include <sdk/foundation/UTF8.h>

#include <memory>

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace sdk::graphemes {
namespace {

template <class Predicate>
bool everyCodePoint(std::string_view character, Predicate predicate) {
    if (character.empty()) return false;
    auto text = icu::UnicodeString::fromUTF8(icu::StringPiece(character.data(), static_cast<int32_t>(character.size())));
    for (int32_t i = 0; i < text.length();) {
        UChar32 c = text.char32At(i);
        if (!predicate(c)) return false;
        i += U16_LENGTH(c);
    }
    return true;
}

}  // namespace

std::vector<std::string> split(std::string_view input) {
    std::vector<std::string> out;
    if (input.empty()) return out;
    std::string repaired = utf8::replacingInvalid(input);
    auto text = icu::UnicodeString::fromUTF8(icu::StringPiece(repaired.data(), static_cast<int32_t>(repaired.size())));
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> it(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status) || !it) {
        // Without break rules every code point stands alone.
        for (int32_t i = 0; i < text.length();) {
            UChar32 c = text.char32At(i);
            std::string one;
            icu::UnicodeString(c).toUTF8String(one);
            out.push_back(std::move(one));
            i += U16_LENGTH(c);
        }
        return out;
    }
    it->setText(text);
    int32_t start = it->first();
    for (int32_t end = it->next(); end != icu::BreakIterator::DONE; start = end, end = it->next()) {
        std::string piece;
        text.tempSubStringBetween(start, end).toUTF8String(piece);
        out.push_back(std::move(piece));
    }
    return out;
}

std::size_t count(std::string_view text) { return split(text).size(); }

bool isWhitespaceOrNewline(std::string_view character) {
    return everyCodePoint(character, [](UChar32 c) { return u_hasBinaryProperty(c, UCHAR_WHITE_SPACE) != 0; });
}

bool isSpaceOrTab(std::string_view character) {
    return everyCodePoint(character, [](UChar32 c) { return c == '\t' || u_charType(c) == U_SPACE_SEPARATOR; });
}

}  // namespace sdk::graphemes
