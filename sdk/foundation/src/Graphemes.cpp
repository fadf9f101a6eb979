// Graphemes.cpp — grapheme clusters and white-space classes through ICU, with a short path for
// text below U+0300 that needs no break rules (so a keyboard typing plain Latin text never loads
// them).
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

// True when every code point is below U+0300 (ASCII, the Latin-1 supplement and Latin
// Extended-A and -B). Each of them has the grapheme-break class Other, Control, CR or LF, so the
// break rules reduce to: a boundary between any two code points, except between CR and LF.
// The first combining mark, U+0300, is where that stops holding.
bool isBelowCombiningMarks(std::string_view text) {
    for (unsigned char byte : text) {
        // Lead bytes above 0xCB start U+0300 or later; continuation bytes (0x80-0xBF) follow a lead.
        if (byte >= 0xCC) return false;
    }
    return true;
}

std::vector<std::string> splitBelowCombiningMarks(std::string_view text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = static_cast<unsigned char>(text[i]) < 0x80 ? 1 : 2;
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') length = 2;
        out.emplace_back(text.substr(i, length));
        i += length;
    }
    return out;
}

bool isASCII(std::string_view character) {
    for (unsigned char byte : character)
        if (byte >= 0x80) return false;
    return true;
}

}  // namespace

std::vector<std::string> split(std::string_view input) {
    std::vector<std::string> out;
    if (input.empty()) return out;
    std::string repaired = utf8::replacingInvalid(input);
    if (isBelowCombiningMarks(repaired)) return splitBelowCombiningMarks(repaired);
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
    if (!character.empty() && isASCII(character)) {
        for (char c : character)
            if (c != ' ' && (c < '\t' || c > '\r')) return false;
        return true;
    }
    return everyCodePoint(character, [](UChar32 c) { return u_hasBinaryProperty(c, UCHAR_WHITE_SPACE) != 0; });
}

bool isSpaceOrTab(std::string_view character) {
    if (!character.empty() && isASCII(character)) {
        for (char c : character)
            if (c != ' ' && c != '\t') return false;
        return true;
    }
    return everyCodePoint(character, [](UChar32 c) { return c == '\t' || u_charType(c) == U_SPACE_SEPARATOR; });
}

}  // namespace sdk::graphemes
