// TextCase.cpp — word capitalisation over ICU.
#include "Foundation/TextCase.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace VizShowcase {
namespace zv_text_case {
namespace {

// Changes letter case and cuts texts by code point instead of by byte. Each public function turns
// its UTF-8 input into an ICU string, works on that and converts the result back; the root locale
// keeps the outcome independent of the device's language.
icu::UnicodeString unicode(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string utf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

bool isSeparator(UChar32 c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace
}  // namespace zv_text_case

std::string capitalizedWords(std::string_view text) {
    const auto source = zv_text_case::unicode(text);
    icu::UnicodeString out;
    bool wordStart = true;
    for (int32_t i = 0; i < source.length();) {
        const UChar32 c = source.char32At(i);
        // A character outside the basic plane takes two UTF-16 units, so the step to the next one
        // may be 2.
        const int32_t next = source.moveIndex32(i, 1);
        icu::UnicodeString piece = source.tempSubString(i, next - i);
        if (zv_text_case::isSeparator(c)) {
            wordStart = true;
        } else if (wordStart) {
            // Whatever follows a separator uses up the word start, letter or not: "50ML de-LUXE"
            // becomes "50ml De-luxe". Raising may lengthen a piece ("ß" gives "SS"), which is why
            // the result is built in `out`.
            piece.toUpper(icu::Locale::getRoot());
            wordStart = false;
        } else {
            piece.toLower(icu::Locale::getRoot());
        }
        out += piece;
        i = next;
    }
    return zv_text_case::utf8(out);
}

std::string prefixCharacters(std::string_view text, std::size_t count) {
    const auto source = zv_text_case::unicode(text);
    // Past this line `count` is below the text's length, so the cast to int32_t below cannot
    // overflow.
    if (static_cast<std::size_t>(source.countChar32()) <= count) return std::string(text);
    const int32_t end = source.moveIndex32(0, static_cast<int32_t>(count));
    return zv_text_case::utf8(source.tempSubString(0, end));
}

std::string capitalizedInitial(std::string_view text) {
    auto source = zv_text_case::unicode(text);
    if (source.isEmpty()) return {};
    const int32_t firstEnd = source.moveIndex32(0, 1);
    icu::UnicodeString first = source.tempSubString(0, firstEnd);
    icu::UnicodeString rest = source.tempSubString(firstEnd);
    first.toUpper(icu::Locale::getRoot());
    // Later words are lowered as well: "EM ESTOQUE" gives "Em estoque", where capitalizedWords()
    // gives "Em Estoque".
    rest.toLower(icu::Locale::getRoot());
    return zv_text_case::utf8(first + rest);
}

}  // namespace VizShowcase
