// StringFormatTest.cpp — printf-style formatting and ".strings" tables.
#include <sdk/foundation/StringFormat.h>

#include <gtest/gtest.h>

namespace string_format_test {

using namespace sdk;

// Checks printf-style formatting with typed arguments and the parsing of ".strings" text into a
// table of keys and values. Each test runs a list of inputs against exact results, including
// damaged input: formatting still returns a string, while the parser returns nothing for text it
// cannot read whole.
TEST(StringFormat, FillsSpecifiersInOrderOrByPosition) {
    struct Case { const char* format; std::vector<FormatArgument> args; const char* expected; };
    // An argument that is missing, at position 0 or at a position too large to count becomes empty
    // text, as in "uno y " and "[]". A lone % at the end is kept as it stands.
    const Case cases[] = {
        {"Hola %@", {std::string("Ana")}, "Hola Ana"},
        {"%d puntos", {std::int64_t{42}}, "42 puntos"},
        {"%ld de %lu", {std::int64_t{3}, std::int64_t{9}}, "3 de 9"},
        {"%.2f%%", {12.345}, "12.35%"},
        {"%2$@ %1$@", {std::string("a"), std::string("b")}, "b a"},
        {"%@ y %@", {std::string("uno")}, "uno y "},
        {"sin argumentos", {}, "sin argumentos"},
        {"%03d", {std::int64_t{7}}, "007"},
        {"cut %", {}, "cut %"},
        {"[%0$@]", {std::string("a")}, "[]"},
        {"[%99999999999999999999999$@]", {std::string("a")}, "[]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(formatString(c.format, c.args), c.expected);
    }
}

TEST(StringsTable, ParsesEntriesCommentsAndEscapes) {
    // The doubled backslashes leave one for the parser, so it is the parser and not the compiler
    // that decodes \U00e9.
    auto table = parseStringsTable(
        "/* Country titles */\n\"title.mexico\" = \"México\";\n// a comment\n"
        "\"quote\" = \"say \\\"hi\\\"\\n\";\n\"unicode\" = \"\\U00e9\";\n");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->at("title.mexico"), "México");
    EXPECT_EQ(table->at("quote"), "say \"hi\"\n");
    EXPECT_EQ(table->at("unicode"), "é");
}

// Texts read in runs between their escapes: each escape at the start, middle and end of a text,
// a key that stands for itself, and a key given twice (the last one counts).
TEST(StringsTable, ReadsEscapesWhereverTheyStandInAText) {
    struct Case {
        const char* text;
        const char* key;
        const char* value;
    };
    // The literal "\xC3\xB1" ends before "and" because a hex escape would otherwise take in the
    // letter a as another digit. The last row opens with a UTF-8 byte order mark, which must not
    // become part of the key.
    const Case cases[] = {
        {"\"k\" = \"\\nstart\";", "k", "\nstart"},
        {"\"k\" = \"mid\\tdle\";", "k", "mid\tdle"},
        {"\"k\" = \"end\\\\\";", "k", "end\\"},
        {"\"k\" = \"\\u00f1and\\U00E9\";", "k", "\xC3\xB1" "and\xC3\xA9"},
        {"\"k\" = \"\";", "k", ""},
        {"\"self\";", "self", "self"},
        {"\"k\" = \"one\";\n\"k\" = \"two\";", "k", "two"},
        {"\xEF\xBB\xBF\"k\" /* between */ = // to the line's end\n \"v\" ;", "k", "v"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto table = parseStringsTable(c.text);
        ASSERT_TRUE(table);
        // One entry even where the key is given twice.
        EXPECT_EQ(table->size(), 1u);
        EXPECT_EQ(table->at(c.key), c.value);
    }
    // A backslash that ends the text leaves its text unclosed.
    EXPECT_FALSE(parseStringsTable("\"k\" = \"v\\"));
}

TEST(StringsTable, RejectsMalformedText) {
    // In turn: no closing semicolon, no equals sign, a quote left open, and a word outside quotes.
    for (const char* bad : {"\"a\" = \"b\"", "\"a\" \"b\";", "\"unterminated = \"x\";", "junk"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(parseStringsTable(bad));
    }
}

}  // namespace string_format_test
