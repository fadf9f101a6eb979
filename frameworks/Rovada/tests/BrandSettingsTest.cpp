// BrandSettingsTest.cpp — the settings records' JSON forms, the choice of a brand's bundle from
// the cached list, and the video host's credentials kept out of the cache, without the secret.
#include <Rovada/BrandSettings.h>
#include <Rovada/HomeConfiguration.h>

#include <gtest/gtest.h>

#include <map>

#include <sdk/foundation/JSONCoder.h>

namespace brand_settings_test {

using namespace Rovada;
using RovadaCore::Brand;

namespace {

// A cache in memory that keeps the bytes it is given, so tests can read what was stored.
class MemoryCache final : public RovadaCore::CacheStorageProtocol {
public:
    // Replaces what the key held before, so a test can store a second list over the first.
    void setEncoded(const sdk::Data& json, std::string_view key) override { entries[std::string(key)] = json; }
    // A missing key gives nullopt, while a key stored with no bytes gives empty data; the two stay
    // distinct here.
    std::optional<sdk::Data> encoded(std::string_view key) const override {
        auto it = entries.find(std::string(key));
        if (it == entries.end()) return std::nullopt;
        return it->second;
    }
    // Folds a missing key into the empty string. A search for a forbidden word would therefore
    // also pass when nothing was stored, so such a test needs a second check that the entry is
    // there.
    std::string text(std::string_view key) const {
        auto bytes = encoded(key);
        return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
    }
    // Puts raw text in place without encoding it, which lets a test plant lists that the encoder
    // would not produce, such as broken JSON.
    void setText(std::string_view key, std::string_view text) { entries[std::string(key)] = sdk::Data(text.begin(), text.end()); }
    std::map<std::string, sdk::Data> entries;
};

template <class T>
sdk::Result<T, sdk::DecodingError> decode(std::string_view text) {
    return sdk::json::decodeText<T>(text);
}

// Goes both ways, because a decoder that fills in defaults or an encoder that writes nulls for
// absent fields would each break the round trip.
TEST(BrandSettings, ABrandOnlyObjectDecodesAndEncodesBackToItself) {
    auto decoded = decode<BrandSettings>(R"({"brand":"VIVOZI"})");
    ASSERT_TRUE(decoded);
    BrandSettings expected;
    expected.brand = "VIVOZI";
    EXPECT_EQ(decoded.value(), expected);
    auto tree = sdk::JSONEncoder().encodeTree(decoded.value());
    ASSERT_TRUE(tree);
    // Compares parsed trees and not text, so key order and spacing do not matter, but an extra key
    // with a null value would fail.
    EXPECT_EQ(tree.value(), nlohmann::json::parse(R"({"brand":"VIVOZI"})"));
}

// Texts compare as Unicode text: "é" written as one character equals "e" followed by its accent;
// an absent text differs from the empty one.
TEST(BrandSettings, TextsCompareAsCanonicallyEquivalentUnicode) {
    // In UTF-8 the composed letter takes two bytes and the decomposed one three, so a plain byte
    // comparison would call these texts different.
    const std::string composed = "Compartilhe o caf\u00e9", decomposed = "Compartilhe o cafe\u0301";
    HomeConfigurationTexts a, b;
    a.shareText = composed;
    b.shareText = decomposed;
    EXPECT_EQ(a, b);
    // Dropping the accent altogether must still count as a difference: the comparison may
    // normalise but not strip accents.
    b.shareText = "Compartilhe o cafe";
    EXPECT_NE(a, b);

    HomeConfigurationLinks withEmpty, withoutLink;
    withEmpty.liveshoppingImage = "";
    EXPECT_NE(withEmpty, withoutLink);
    HomeConfigurationSuitShare dated, redated;
    dated.expirationDate = "a\u0308";
    redated.expirationDate = "\u00e4";
    EXPECT_EQ(dated, redated);

    // The same rule has to hold through nesting: texts and vimeo are optional records inside the
    // bundle, and their fields must be compared as Unicode text there too.
    BrandSettings one, two;
    one.brand = two.brand = "ZODOD";
    one.texts = a;
    two.texts = HomeConfigurationTexts{};
    two.texts->shareText = decomposed;
    one.vimeo = VIMEOData{std::string("caf\u00e9"), std::nullopt, std::nullopt};
    two.vimeo = VIMEOData{std::string("cafe\u0301"), std::nullopt, std::nullopt};
    EXPECT_EQ(one, two);
    // The secret is now empty on one side and absent on the other, which is enough to make the
    // whole bundles unequal.
    two.vimeo->clientSecret = "";
    EXPECT_NE(one, two);

    // The first two members are absent on both sides and the third is identical, so only the
    // spelling of the last credential text can decide the result.
    HomeConfiguration first{std::nullopt, std::nullopt, a, VimeoCredentials{"id", "", "caf\u00e9"}};
    HomeConfiguration second{std::nullopt, std::nullopt, a, VimeoCredentials{"id", "", "cafe\u0301"}};
    EXPECT_EQ(first, second);
    second.vimeo.reset();
    EXPECT_NE(first, second);
    EXPECT_EQ(HomeContentShop{std::string("loja-\u00e9")}, HomeContentShop{std::string("loja-e\u0301")});
    EXPECT_NE(HomeContentShop{std::string("")}, HomeContentShop{});
}

TEST(BrandSettings, FieldTypesAreCheckedAndNullsLeaveFieldsAbsent) {
    struct Case {
        const char* name;
        const char* json;
        bool decodes;
    };
    // Each row isolates one rule. A quoted "3" is not converted to a number, nor the number 1 to a
    // text, while null is accepted for an optional field; the last row mixes records with most of
    // their fields missing.
    const Case cases[] = {
        {"identifiers are numbers", R"({"suitshare":{"domainSuitshare":3,"spaceSuitshare":4,"expirationDate":"x"}})", true},
        {"a text for a number", R"({"suitshare":{"domainSuitshare":"3"}})", false},
        {"null and missing identifiers", R"({"suitshare":{"domainSuitshare":5,"spaceSuitshare":null}})", true},
        {"a number for a text", R"({"links":{"redeZodod":1}})", false},
        {"every record", R"({"links":{"mspImage":"m"},"texts":{"shareText":"s"},"vimeo":{"clientId":"c"},"brand":"HOME"})", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(static_cast<bool>(decode<BrandSettings>(c.json)), c.decodes);
    }
    // Decodes the null case again to look at the values: 5 is kept, and the null leaves its field
    // absent instead of turning into 0.
    auto nulls = decode<BrandSettings>(R"({"suitshare":{"domainSuitshare":5,"spaceSuitshare":null}})").value();
    EXPECT_EQ(nulls.suitshare->domainSuitshare, 5);
    EXPECT_FALSE(nulls.suitshare->spaceSuitshare);
    // The first element is valid, yet the wrong type in the second makes the decoding of the whole
    // list fail; no partial list comes back.
    EXPECT_FALSE(decode<std::vector<BrandSettings>>(R"([{"brand":"ZODOD"},{"suitshare":{"spaceSuitshare":"1"}}])"));
}

TEST(BrandSettings, TheFirstBundleWhoseBrandMatchesExactlyIsChosen) {
    MemoryCache cache;
    // Five bundles, of which two must be passed over before the match: the lower-case brand and
    // the one with no brand. The fourth is the first exact match, and the fifth, also ZODOD, has
    // no texts, so picking the last match would show.
    cache.setText(brandSettings::cacheKey, R"([{"brand":"HOME"},{"brand":"zodod","texts":{"shareText":"lower"}},
        {"texts":{"shareText":"none"}},{"brand":"ZODOD","texts":{"shareText":"first"}},{"brand":"ZODOD"}])");
    auto zodod = brandSettings::cachedForBrand(cache, Brand::zodod);
    ASSERT_TRUE(zodod);
    EXPECT_EQ(zodod->texts->shareText, "first");
    // No bundle names this brand, so the answer is empty and not some other brand's bundle.
    EXPECT_FALSE(brandSettings::cachedForBrand(cache, Brand::vivozi));
    EXPECT_TRUE(brandSettings::cachedForBrand(cache, Brand::home));
}

TEST(BrandSettings, NothingCachedOrAListThatDoesNotDecodeIsAnEmptyList) {
    MemoryCache cache;
    EXPECT_TRUE(brandSettings::cached(cache).empty());
    // The brand alone would match, but the text in a number field spoils the list, and the reader
    // answers with an empty list instead of an error.
    cache.setText(brandSettings::cacheKey, R"([{"brand":"ZODOD","suitshare":{"domainSuitshare":"x"}}])");
    EXPECT_TRUE(brandSettings::cached(cache).empty());
    cache.setText(brandSettings::cacheKey, "{not json");
    // Unparsable text takes the same path, so the lookup by brand finds nothing to choose from.
    EXPECT_FALSE(brandSettings::cachedForBrand(cache, Brand::zodod));
}

// Follows the credentials along their two routes: store() writes the bundles without them,
// update() hands them to the shared holder, and cachedForBrand() joins both again by brand.
// Calling store() alone would leave the chosen bundle without its vimeo record.
TEST(BrandSettings, VideoCredentialsNeverReachTheCacheAndComeBackFromTheSecureStore) {
    BrandSettings zodod;
    zodod.texts.emplace().shareText = "s";
    zodod.vimeo = VIMEOData{"id", "secret-value", "token-value"};
    zodod.brand = "ZODOD";
    const std::vector<BrandSettings> reply{zodod};
    MemoryCache cache;
    brandSettings::store(cache, reply);
    VideoCredentials::shared().update(reply);
    const auto stored = cache.text(brandSettings::cacheKey);
    EXPECT_EQ(stored.find("secret-value"), std::string::npos);
    EXPECT_EQ(stored.find("token-value"), std::string::npos);
    // Not even the key name may remain, so the record is left out as a whole and not merely
    // blanked.
    EXPECT_EQ(stored.find("vimeo"), std::string::npos);

    auto chosen = brandSettings::cachedForBrand(cache, Brand::zodod);
    ASSERT_TRUE(chosen);
    // Shows that the bundle really was written, which the searches above cannot prove, since they
    // would pass on an empty text as well.
    EXPECT_EQ(chosen->texts->shareText, "s");
    ASSERT_TRUE(chosen->vimeo);
    EXPECT_EQ(chosen->vimeo->clientToken, "token-value");
    EXPECT_EQ(chosen->vimeo->clientId, "id");
    EXPECT_EQ(chosen->vimeo->clientSecret, "secret-value");

    // With the holder emptied the bundle is still found but has no vimeo record, so the
    // credentials above cannot have come from the cache. The holder is shared by the whole
    // process, so this also keeps them from later tests.
    VideoCredentials::shared().clear();
    EXPECT_FALSE(brandSettings::cachedForBrand(cache, Brand::zodod)->vimeo);
}

// One theme without its color makes the list of two fail, and a number in place of the color text
// fails as well, while an unknown key is ignored.
TEST(BrandTheme, AllThreeKeysAreRequiredAndExtraKeysIgnored) {
    EXPECT_TRUE(decode<BrandTheme>(R"({"name":"ZODOD","header":"Zodod","color":"FF6600","extra":1})"));
    EXPECT_FALSE(decode<std::vector<BrandTheme>>(
        R"([{"name":"ZODOD","header":"Zodod","color":"FF6600"},{"name":"VIVOZI","header":"Vivozi"}])"));
    EXPECT_FALSE(decode<BrandTheme>(R"({"name":"ZODOD","header":"Zodod","color":7})"));
}

}  // namespace

}  // namespace brand_settings_test
