/*
 * Checks how a content item is read from JSON, written back and compared. Decoding is strict about
 * types and about the item type's spelling, but lenient about unknown keys and absent optional
 * fields. The tests decode through sdk::json and write through nlohmann, so a field has to be
 * handled on both sides to pass.
 */
#include <RovadaKeyboard/ContentItem.h>

#include <gtest/gtest.h>

#include <sdk/foundation/JSON.h>

namespace RovadaKeyboard::content_item_test {
namespace {

using nlohmann::json;

TEST(ContentItem, DecodesStrictlyAndLeavesAbsentFieldsOut) {
    struct Case { const char* name; json body; bool decodes; };
    // Values are not converted: a cycle of "7" fails where 7 passes. A null type counts as absent,
    // and one bad entry in skus fails the whole item.
    const Case cases[] = {
        {"only id", {{"id", "1"}}, true},
        {"null type", {{"id", "1"}, {"type", nullptr}}, true},
        {"capital type", {{"id", "1"}, {"type", "Text"}}, false},
        {"unknown type", {{"id", "1"}, {"type", "audio"}}, false},
        {"numeric id", {{"id", 1}}, false},
        {"missing id", {{"name", "x"}}, false},
        {"cycle as text", {{"id", "1"}, {"cycle", "7"}}, false},
        {"integers", {{"id", "1"}, {"cycle", 7}, {"year", 2026}}, true},
        {"product without amount", {{"id", "1"}, {"skus", {{{"product", "A"}}}}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sdk::json::decode<ContentItem>(c.body).isSuccess(), c.decodes);
    }
    auto bare = sdk::json::decode<ContentItem>(json{{"id", "1"}, {"other", true}}).value();
    ContentItem onlyId;
    onlyId.id = "1";
    EXPECT_EQ(bare, onlyId);
    // Absent fields are left out when written, not written as null.
    EXPECT_EQ(json(bare), (json{{"id", "1"}}));
}

TEST(ContentItem, RoundTripsAndComparesEveryField) {
    const json full = {{"id", "m1"}, {"name", "Revista"}, {"type", "magazine"}, {"cycle", 7}, {"year", 2026},
                       {"viewUrl", "https://v"}, {"productCustomText", "t"}, {"skus", {{{"product", "A"}, {"amount", 2}}}}};
    auto item = sdk::json::decode<ContentItem>(full).value();
    // This comparison ignores the order of keys; the text comparison that follows is what pins it.
    EXPECT_EQ(json(item), full);
    // Written in the record's field order, whatever order the keys came in.
    EXPECT_EQ(nlohmann::ordered_json(item).dump(),
              R"({"id":"m1","name":"Revista","type":"magazine","viewUrl":"https://v","productCustomText":"t",)"
              R"("cycle":7,"year":2026,"skus":[{"product":"A","amount":2}]})");
    EXPECT_EQ(item.type, ContentItemType::magazine);

    auto other = item;
    other.productCustomText = "u";
    EXPECT_NE(item, other);
    // Starting again from the original leaves a single differing field, so each inequality tests
    // that field alone.
    other = item;
    other.skus = std::vector<ContentProduct>{{"A", 3}};
    EXPECT_NE(item, other);
    // An empty product list and an absent one are different values.
    other.skus = std::vector<ContentProduct>{};
    auto none = item;
    none.skus.reset();
    EXPECT_NE(other, none);
    EXPECT_EQ(contentItemType::fromRawValue("gif"), ContentItemType::gif);
    EXPECT_EQ(contentItemType::fromRawValue("GIF"), std::nullopt);
}

}  // namespace
}  // namespace RovadaKeyboard::content_item_test
