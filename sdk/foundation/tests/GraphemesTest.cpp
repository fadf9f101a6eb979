// GraphemesTest.cpp — grapheme clusters and white-space classes, checked against ICU's own
// character break rules and properties, for plain Latin text and for text that needs the rules.
#include <sdk/foundation/Graphemes.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace graphemes_test {

namespace {

// Returns the text between each pair of neighbouring boundaries of ICU's root-locale character
// iterator, as UTF-8. If the iterator cannot be created the list comes back empty, before anything
// touches the iterator.
std::vector<std::string> icuClusters(const std::string& text) {
    std::vector<std::string> out;
    auto u = icu::UnicodeString::fromUTF8(text);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> it(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) return out;
    it->setText(u);
    // Boundaries are UTF-16 offsets into u, not byte offsets into text, so each piece is cut from
    // u and then converted. For "a\r\nb" first() gives 0 and next() gives 1, 3, 4 and DONE: three
    // pieces, the middle one "\r\n". For empty text the first next() is already DONE.
    for (int32_t start = it->first(), end = it->next(); end != icu::BreakIterator::DONE; start = end, end = it->next()) {
        std::string piece;
        u.tempSubStringBetween(start, end).toUTF8String(piece);
        out.push_back(piece);
    }
    return out;
}

std::string utf8Of(UChar32 c) {
    std::string out;
    icu::UnicodeString(c).toUTF8String(out);
    return out;
}

}  // namespace

TEST(Graphemes, SplitsAsTheCharacterBreakRulesDo) {
    struct Case { const char* name; std::string text; std::size_t count; };
    // The counts are of clusters, not bytes or code points: the flags text is four regional
    // indicators in 16 bytes and pairs into 2. In the crlf case \r\n joins but \n\r does not, so
    // a, \r\n, b, \n, \r, c make 6. The literal before "c" is closed early because a hex escape
    // would take the c as another digit.
    const Case cases[] = {
        {"ascii", "Oi tudo bem?", 12},
        {"latin letters", "Conheça a promoção", 18},
        {"crlf is one", "a\r\nb\n\rc", 6},
        {"controls and soft hyphen", "a\tb\x7f\xC2\xAD" "c", 6},
        {"combining acute", "Jose\xCC\x81!", 5},
        {"emoji with skin tone", "ok \xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD", 4},
        {"family by joiners", "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7", 1},
        {"flags", "\xF0\x9F\x87\xA7\xF0\x9F\x87\xB7\xF0\x9F\x87\xA6\xF0\x9F\x87\xB7", 2},
        {"pictographs joined", "\xC2\xA9\xE2\x80\x8D\xC2\xAE", 1},
        {"hangul syllable by jamo", "\xE1\x84\x80\xE1\x85\xA1\xE1\x86\xA8", 1},
        {"empty", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto clusters = sdk::graphemes::split(c.text);
        // Comparing with ICU checks where the cuts fall; the fixed count below also catches an
        // empty list from a failed iterator.
        EXPECT_EQ(clusters, icuClusters(c.text));
        EXPECT_EQ(clusters.size(), c.count);
        EXPECT_EQ(sdk::graphemes::count(c.text), c.count);
    }
}

TEST(Graphemes, RepairsInvalidBytesBeforeSplitting) {
    // 0xFA starts no valid UTF-8 sequence, so it alone becomes U+FFFD and the "!" after it
    // survives.
    EXPECT_EQ(sdk::graphemes::split("Per\xFA!"), (std::vector<std::string>{"P", "e", "r", "\xEF\xBF\xBD", "!"}));
    // 0xCC opens a two-byte sequence that the end of the text cuts short; it still yields one
    // replacement character.
    EXPECT_EQ(sdk::graphemes::split("\xCC"), (std::vector<std::string>{"\xEF\xBF\xBD"}));
}

TEST(Graphemes, EveryCodePointBelowTheCombiningMarksStandsAloneExceptCRLF) {
    // The short path holds only while no code point below U+0300 joins its neighbours.
    for (UChar32 c = 1; c < 0x300; ++c) {
        // Among these four classes the break rules join just CR followed by LF. A combining mark,
        // joiner or Hangul jamo would report another class and stop the loop.
        const auto kind = u_getIntPropertyValue(c, UCHAR_GRAPHEME_CLUSTER_BREAK);
        ASSERT_TRUE(kind == U_GCB_OTHER || kind == U_GCB_CONTROL || kind == U_GCB_CR || kind == U_GCB_LF) << c;
    }
    // Pairs of them split as ICU splits them.
    const UChar32 samples[] = {'\t', '\n', '\r', ' ', 'a', 0x7f, 0x85, 0xa0, 0xa9, 0xad, 0xe7, 0x1c4, 0x2ff};
    for (UChar32 a : samples) {
        for (UChar32 b : samples) {
            // The trailing x gives the second sample a right-hand neighbour too: \r then \n must
            // give "\r\n" and "x", while \n then \r must give three clusters.
            const std::string text = utf8Of(a) + utf8Of(b) + "x";
            ASSERT_EQ(sdk::graphemes::split(text), icuClusters(text)) << a << " " << b;
        }
    }
}

TEST(Graphemes, WhiteSpaceClassesFollowTheCharacterProperties) {
    for (UChar32 c = 1; c < 0x300; ++c) {
        const std::string one = utf8Of(c);
        ASSERT_EQ(sdk::graphemes::isWhitespaceOrNewline(one), u_hasBinaryProperty(c, UCHAR_WHITE_SPACE) != 0) << c;
        // Tab is a control character, outside the space-separator category, so it is named on its
        // own. A newline is white space to the check above and fails this one.
        ASSERT_EQ(sdk::graphemes::isSpaceOrTab(one), c == '\t' || u_charType(c) == U_SPACE_SEPARATOR) << c;
    }
    struct Case { const char* name; std::string character; bool whitespace; bool spaceOrTab; };
    // The argument is judged as a whole: " a" starts with a space yet fails both checks because of
    // its letter, while the two code points of CRLF pass as white space. U+2028 belongs to the
    // line-separator category, hence white space but not a space or tab.
    const Case cases[] = {
        {"crlf", "\r\n", true, false},
        {"ideographic space", "\xE3\x80\x80", true, true},
        {"line separator", "\xE2\x80\xA8", true, false},
        {"letter", "a", false, false},
        {"space then letter", " a", false, false},
        {"empty", "", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sdk::graphemes::isWhitespaceOrNewline(c.character), c.whitespace);
        EXPECT_EQ(sdk::graphemes::isSpaceOrTab(c.character), c.spaceOrTab);
    }
}

}  // namespace graphemes_test
