// StringFormatTest.cpp — printf-style formatting and ".strings" tables.
#include <sdk/foundation/StringFormat.h>

#include <gtest/gtest.h>

namespace string_format_test {

using namespace sdk;

TEST(StringFormat, FillsSpecifiersInOrderOrByPosition) {
    struct Case { const char* format; std::vector<FormatArgument> args; const char* expected; };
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
    auto table = parseStringsTable(
        "/* Country titles */\n\"title.mexico\" = \"México\";\n// a comment\n"
        "\"quote\" = \"say \\\"hi\\\"\\n\";\n\"unicode\" = \"\\U00e9\";\n");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->at("title.mexico"), "México");
    EXPECT_EQ(table->at("quote"), "say \"hi\"\n");
    EXPECT_EQ(table->at("unicode"), "é");
}

TEST(StringsTable, RejectsMalformedText) {
    for (const char* bad : {"\"a\" = \"b\"", "\"a\" \"b\";", "\"unterminated = \"x\";", "junk"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(parseStringsTable(bad));
    }
}

}  // namespace string_format_test
