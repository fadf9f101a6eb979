// UTF8Test.cpp — which byte sequences are UTF-8, and their repair.
#include <sdk/foundation/UTF8.h>

#include <gtest/gtest.h>

namespace utf8_test {

// Checks UTF-8 validation against well-formed and malformed byte sequences, then the repair that
// puts U+FFFD in place of a bad byte.
TEST(UTF8, AcceptsOnlyWellFormedShortestSequences) {
    struct Case { const char* name; std::string bytes; bool valid; };
    // C0 AF would spell the slash, U+002F, in two bytes where one is enough. ED A0 80 would be
    // U+D800, a surrogate, and F4 90 80 80 is U+110000, one past the last code point.
    const Case cases[] = {
        {"ascii", "plain", true},
        {"two bytes", "Perú", true},
        {"three bytes", "\xE2\x82\xAC", true},
        {"four bytes", "\xF0\x9F\x98\x80", true},
        {"empty", "", true},
        {"lone continuation", "\x80", false},
        {"overlong slash", "\xC0\xAF", false},
        {"overlong three", "\xE0\x80\xAF", false},
        {"surrogate", "\xED\xA0\x80", false},
        {"above U+10FFFF", "\xF4\x90\x80\x80", false},
        {"cut short", "\xE2\x82", false},
        {"latin-1 byte", "Per\xFA", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sdk::utf8::isValid(c.bytes), c.valid);
    }
}

TEST(UTF8, RepairReplacesEachBadByteAndKeepsTheRest) {
    // FA becomes EF BF BD, and the text after it is kept.
    EXPECT_EQ(sdk::utf8::replacingInvalid("Per\xFA ok"), "Per\xEF\xBF\xBD ok");
    EXPECT_EQ(sdk::utf8::replacingInvalid("Perú"), "Perú");
}

}  // namespace utf8_test
