// AsciiCaseTest.cpp — small letters and capitals of ASCII letters only.
#include <sdk/foundation/AsciiCase.h>

#include <gtest/gtest.h>

namespace ascii_case_test {

TEST(AsciiCase, OnlyASCIILettersChangeCase) {
    struct Case { const char* text; const char* lower; const char* upper; };
    const Case cases[] = {
        {"ZoDoD", "zodod", "ZODOD"}, {"", "", ""}, {"a1-B_2", "a1-b_2", "A1-B_2"},
        {"São", "são", "SãO"},  // the bytes of a non-ASCII letter are kept as they are
        {"@[`{", "@[`{", "@[`{"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(sdk::ascii::lowercased(c.text), c.lower);
        EXPECT_EQ(sdk::ascii::uppercased(c.text), c.upper);
    }
}

}  // namespace ascii_case_test
