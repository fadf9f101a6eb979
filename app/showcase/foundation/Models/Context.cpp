// Context.cpp — the brand context's upper-casing over ICU.
#include "Models/Context.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace VizShowcase {

std::string contextUppercased(std::string_view text) {
    auto unicode = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    unicode.toUpper(icu::Locale::getRoot());
    std::string out;
    unicode.toUTF8String(out);
    return out;
}

}  // namespace VizShowcase
