#include <RovadaKeyboard/TextDocumentProxy.h>

#include <gtest/gtest.h>

namespace RovadaKeyboard::text_document_proxy_test {
namespace {

struct DeletionCase {
    std::string_view name;
    std::string before;
    DeleteBackwardRange range;
    std::size_t deletes;
    std::string remaining;
};

TEST(DeleteBackward, RemovesWordsAndSentencesByTheirCounts) {
    const DeletionCase cases[] = {
        {"word", "Hello world", DeleteBackwardRange::word, 6, "Hello"},
        {"word before one space", "Hello world ", DeleteBackwardRange::word, 6, "Hello "},
        {"word before three spaces", "Hello world   ", DeleteBackwardRange::word, 6, "Hello wo"},
        {"word with full stop", "Hello world.", DeleteBackwardRange::word, 7, "Hello"},
        {"no whitespace", "Hi!!", DeleteBackwardRange::word, 4, ""},
        {"sentence", "Hello world. How are you", DeleteBackwardRange::sentence, 13, "Hello world"},
        {"one sentence", "Ok.", DeleteBackwardRange::sentence, 3, ""},
        {"word over a line break", "Line one\nLine two", DeleteBackwardRange::word, 4, "Line one\nLine"},
        {"char", "Any text", DeleteBackwardRange::char_, 1, "Any tex"},
        {"empty word", "", DeleteBackwardRange::word, 0, ""},
        {"empty sentence", "", DeleteBackwardRange::sentence, 0, ""},
        {"empty char", "", DeleteBackwardRange::char_, 1, ""},
        {"grapheme clusters", "ola caf\xC3\xA9 \xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD", DeleteBackwardRange::word, 2,
         "ola caf\xC3\xA9"},
        {"combining mark is one character", "cafe\xCC\x81", DeleteBackwardRange::char_, 1, "caf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sdk::TextDocumentModel host(c.before);
        deleteBackward(host, c.range);
        EXPECT_EQ(host.deleteBackwardCount(), c.deletes);
        EXPECT_EQ(host.text(), c.remaining);
    }
}

TEST(DeleteBackward, HostRevealingNoTextDeletesOnceForEveryRange) {
    for (auto range : {DeleteBackwardRange::char_, DeleteBackwardRange::word, DeleteBackwardRange::sentence}) {
        sdk::TextDocumentModel host("secret words");
        host.setRevealsContext(false);
        EXPECT_EQ(deleteBackwardText(host, range), std::nullopt);
        deleteBackward(host, range);
        EXPECT_EQ(host.deleteBackwardCount(), 1u);
        EXPECT_EQ(host.text(), "secret word");
    }
}

TEST(DeleteBackward, WorksOnlyOnTheRevealedStretch) {
    // The host reveals five characters: the word seen is the tail of the last one.
    sdk::TextDocumentModel host("Hello wonderful", 5);
    EXPECT_EQ(deleteBackwardText(host, DeleteBackwardRange::word), "erful");
    deleteBackward(host, DeleteBackwardRange::word);
    EXPECT_EQ(host.text(), "Hello wond");
}

TEST(DeleteBackward, CountedDeletes) {
    sdk::TextDocumentModel host("abc");
    deleteBackward(host, std::size_t{0});
    EXPECT_EQ(host.text(), "abc");
    deleteBackward(host, std::size_t{2});
    EXPECT_EQ(host.text(), "a");
}

TEST(TextDelimiters, ListsAndMembership) {
    EXPECT_EQ(TextDelimiters::sentenceDelimiters(), (std::vector<std::string>{"!", ".", "?"}));
    EXPECT_EQ(TextDelimiters::wordDelimiters(), (std::vector<std::string>{"!", ".", "?", ",", ";", ":", "\n", " "}));
    EXPECT_TRUE(TextDelimiters::isWordDelimiter(","));
    EXPECT_FALSE(TextDelimiters::isSentenceDelimiter(","));
    EXPECT_FALSE(TextDelimiters::isWordDelimiter(", "));
}

TEST(TextDocumentProxyMiddleware, PassesInsertsAndDeletesToTheHost) {
    auto host = std::make_shared<sdk::TextDocumentModel>("Hi there");
    TextDocumentProxyMiddleware proxy(host);
    proxy.deleteBackward(DeleteBackwardRange::word);
    proxy.insertText(" you");
    EXPECT_EQ(host->text(), "Hi you");
    EXPECT_EQ(host->insertedTexts(), std::vector<std::string>{" you"});
}

}  // namespace
}  // namespace RovadaKeyboard::text_document_proxy_test
