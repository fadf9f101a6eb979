// UTF8.cpp — UTF-8 validation by the rules of RFC 3629 (no overlongs, no surrogates).
#include <sdk/foundation/UTF8.h>

namespace sdk::utf8 {

// Checks UTF-8 one sequence at a time. validSequenceLength returns the byte count of the sequence
// at i, or 0 if it is malformed, and needs i to be inside the text. isValid stops at the first 0,
// while replacingInvalid puts U+FFFD there and goes on.
std::size_t validSequenceLength(std::string_view text, std::size_t i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char c = byte(i);
    if (c < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        // Only the second byte's range varies by lead: 0xE0 0x80 would be overlong, and 0xED 0xA0
        // would start a surrogate.
        if (c == 0xE0) low = 0xA0;
        if (c == 0xED) high = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        if (c == 0xF0) low = 0x90;
        // Anything higher would pass U+10FFFF.
        if (c == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // A sequence cut off by the end is invalid; this also guards the reads below.
    if (i + length > text.size()) return 0;
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k) {
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    }
    return length;
}

bool isValid(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        auto n = validSequenceLength(text, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

std::string replacingInvalid(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        auto n = validSequenceLength(text, i);
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            // Advancing one byte lets decoding resume at the next valid lead; a trailing 0xE2 0x82
            // yields two replacements.
            ++i;
        } else {
            out.append(text.substr(i, n));
            i += n;
        }
    }
    return out;
}

}  // namespace sdk::utf8
