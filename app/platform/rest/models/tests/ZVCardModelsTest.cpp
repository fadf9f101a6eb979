// ZVCardModelsTest.cpp — the card records read from a card service's JSON: nested content and
// media, the country only from a country's raw value, and the defaults of an empty record.
#include <gtest/gtest.h>

#include "platform/rest/models/ZVCardModels.h"

namespace Zadovov::card_models_test {
namespace {

TEST(ZVModelCard, ReadsTheCardItsContentAndItsMedia) {
    const auto json = ZVJson::parse(R"({
        "id": "r1", "card_id": "c9", "created_at": "2024-05-01", "updated_at": "2024-05-02", "available_at": "2024-05-03",
        "card": {"id": "c9", "title": "Lanzamiento", "type": "IMAGE", "icon": "star", "available_at": "2024-05-03",
                 "description": "Nuevo perfume", "summary": ["uno", "dos"], "imageUrl": "https://cards.test/a.png",
                 "medias": [{"id": "m1", "card_id": "c9", "name": "a.png", "principal": true}, {"id": "m2"}],
                 "link": "https://cards.test", "width": 320, "height": 180.5, "embed_url": "https://cards.test/e",
                 "country": "CHILE", "fakeImage": "placeholder"}})");
    const auto card = zvRecordFromJson<ZVModelCard>(json);
    EXPECT_EQ(card.id, std::optional<std::string>("r1"));
    EXPECT_EQ(card.card_id, std::optional<std::string>("c9"));
    EXPECT_EQ(card.available_at, std::optional<std::string>("2024-05-03"));
    ASSERT_TRUE(card.card);
    const auto& details = *card.card;
    EXPECT_EQ(details.title, std::optional<std::string>("Lanzamiento"));
    EXPECT_EQ(details._description, std::optional<std::string>("Nuevo perfume"));
    EXPECT_EQ(details.summary, (std::vector<std::string>{"uno", "dos"}));
    EXPECT_EQ(details.country, std::optional<ZVCountryType>(ZVCountryType::chile));
    ASSERT_TRUE(details.width && details.height);
    EXPECT_EQ(details.width->int64Value(), 320);
    EXPECT_DOUBLE_EQ(details.height->doubleValue(), 180.5);
    ASSERT_TRUE(details.medias);
    ASSERT_EQ(details.medias->size(), 2u);
    EXPECT_TRUE((*details.medias)[0].principal);
    EXPECT_EQ((*details.medias)[0].name, std::optional<std::string>("a.png"));
    EXPECT_FALSE((*details.medias)[1].principal);
    // The dictionary form reads back to the same card.
    const auto again = zvRecordFromJson<ZVModelCard>(zvDictionary(card));
    ASSERT_TRUE(again.card);
    EXPECT_EQ(again.card->country, details.country);
    EXPECT_EQ(again.card->summary, details.summary);
}

TEST(ZVModelCardDetails, TheCountryIsSetOnlyFromACountrysRawValue) {
    struct Case {
        const char* json;
        std::optional<ZVCountryType> country;
    } cases[] = {{R"({"country": "MALAYSIA"})", ZVCountryType::malaysia},
                 {R"({"country": "malaysia"})", std::nullopt},
                 {R"({"country": "ATLANTIS"})", std::nullopt},
                 {R"({"country": 3})", std::nullopt},
                 {R"({})", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(zvRecordFromJson<ZVModelCardDetails>(ZVJson::parse(c.json)).country, c.country);
    }
}

TEST(ZVModelCardRequest, AnEmptyRecordHoldsItsDefaults) {
    const ZVModelCardRequest request;
    EXPECT_EQ(request.pageOffset, 0);
    EXPECT_EQ(request.pageLength, 20);
    const ZVModelCardDetails details;
    EXPECT_TRUE(details.summary.empty());
    EXPECT_FALSE(details.country);
    const ZVModelCardMedia media;
    EXPECT_FALSE(media.principal);
    const auto read = zvRecordFromJson<ZVModelCardRequest>(ZVJson::parse(R"({"pageOffset": 40, "pageLength": 10})"));
    EXPECT_EQ(read.pageOffset, 40);
    EXPECT_EQ(read.pageLength, 10);
}

}  // namespace
}  // namespace Zadovov::card_models_test
