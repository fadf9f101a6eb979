// UnicodeText.cpp — canonical equivalence through the Unicode normalisation of ICU.
#include "UnicodeText.h"

#include <sdk/foundation/UTF8.h>

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

namespace Rovada::unicodeText {

bool canonicallyEqual(std::string_view a, std::string_view b) {
    if (a == b) return true;
    // Bytes that are no UTF-8 are no text to normalise: they are equal only to themselves.
    if (!sdk::utf8::isValid(a) || !sdk::utf8::isValid(b)) return false;
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status) || !nfc) return false;
    const auto left = nfc->normalize(icu::UnicodeString::fromUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size()))), status);
    const auto right = nfc->normalize(icu::UnicodeString::fromUTF8(icu::StringPiece(b.data(), static_cast<int32_t>(b.size()))), status);
    return U_SUCCESS(status) && left == right;
}

bool canonicallyEqual(const std::optional<std::string>& a, const std::optional<std::string>& b) {
    if (!a || !b) return !a && !b;
    return canonicallyEqual(*a, *b);
}

}  // namespace Rovada::unicodeText
