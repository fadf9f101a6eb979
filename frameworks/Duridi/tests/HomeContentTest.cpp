// HomeContentTest.cpp — the gateway's address and headers, the home request bodies, and the
// magazine records and home reply as JSON.
#include <Duridi/HomeContent.h>

#include <gtest/gtest.h>

#include <sdk/foundation/JSON.h>

#include <Duridi/Localize.h>

#include "DuridiTestSupport.h"

namespace home_content_test {

using namespace Duridi;
using DuridiTest::configuration;
using nlohmann::json;

namespace {

// Checks what the home sends to its gateway and how it reads the answer. The gateway tests change
// the shared configuration and look at the address, the headers and the exact request text built
// from it; later ones cover magazine records, brand groups and section titles. The reply tests
// decode JSON text, write it out again and compare. Since the configuration is read at the moment
// of use, each check depends on the last configure() before it.
class GatewayTest : public DuridiTest::SettingsTest {};

// Sets only what a record must have, an id and a name; the optional fields stay unset.
Magazine magazine(std::string id, std::string name) {
    Magazine value;
    value.id = std::move(id);
    value.name = std::move(name);
    return value;
}

// Works in two steps, parsing and then decoding. Text that is not JSON and JSON of the wrong shape
// both come back as a failed result, so callers can test either with a plain EXPECT_FALSE.
template <class T>
sdk::Result<T, sdk::DecodingError> decodeText(const std::string& text) {
    auto parsed = sdk::json::parse(text);
    if (!parsed) return sdk::failure(parsed.error());
    return sdk::json::decode<T>(parsed.value());
}

}  // namespace

TEST_F(GatewayTest, WithoutConfigurationTheDevelopmentGatewayAndTheFallbackHeaders) {
    auto url = Gateway::url();
    ASSERT_TRUE(url);
    EXPECT_EQ(url->absoluteString(), "https://conversion-dev.api.zadovov.com/consultants-conversion-backend/graphql");
    const RovadaCore::HTTPHeaders expected = {
        {"Authorization", "0"}, {"country", "BR"},           {"brand", "X"},        {"userId", "X"},
        {"Content-Type", "application/json"}, {"os", "ios"}, {"appType", "mobile-ri"}, {"version", Gateway::moduleVersion()},
    };
    // The whole map is compared, so an additional header, such as one for a consultant, would fail
    // as surely as a missing one.
    EXPECT_EQ(Gateway::headers(), expected);
}

TEST_F(GatewayTest, TheEnvironmentPicksTheHostAndMockIsLocal) {
    configure(configuration(RovadaCore::Language::mexico, RovadaCore::Brand::vivozi, DuridiEnvironment::homolog));
    EXPECT_EQ(Gateway::url()->absoluteString(),
              "https://conversion-hml.api.zadovov.com/consultants-conversion-backend/graphql");
    configure(configuration(RovadaCore::Language::mexico, RovadaCore::Brand::vivozi, DuridiEnvironment::production));
    EXPECT_EQ(Gateway::url()->absoluteString(),
              "https://conversion-prd.api.zadovov.com/consultants-conversion-backend/graphql");
    configure(configuration(RovadaCore::Language::mexico, RovadaCore::Brand::vivozi, DuridiEnvironment::mock));
    // With no origin in the environment the mock address ends in /graphql alone, without the back
    // end's path segment that the other environments have.
    EXPECT_EQ(Gateway::url()->absoluteString(), "http://127.0.0.1:4000/graphql");
    // A mock origin set at run time takes the gateway's path, like the other environments'.
    ::setenv("ZV_INFO_DURIDI_GATEWAY_ORIGIN_MOCK", "http://127.0.0.1:5123", 1);
    // No configure() comes in between, so the variable is looked up when the address is asked for.
    // It is unset right afterwards so that later tests do not inherit it.
    EXPECT_EQ(Gateway::url()->absoluteString(), "http://127.0.0.1:5123/consultants-conversion-backend/graphql");
    ::unsetenv("ZV_INFO_DURIDI_GATEWAY_ORIGIN_MOCK");
    EXPECT_EQ(Gateway::headers()["country"], "MX");
    EXPECT_EQ(Gateway::headers()["brand"], "VIVOZI");
    EXPECT_EQ(Gateway::headers()["userId"], "12345");
}

TEST_F(GatewayTest, ConsultantHeadersFromTheCommercialStructure) {
    auto value = configuration();
    RovadaCore::QVConsultantUser consultant;
    // Only the consultant's number is set at first. That adds one header to the eight fallback
    // ones, hence nine, and no level header.
    consultant.zkId = 777;
    value.consultantUser = consultant;
    configure(value);
    auto headers = Gateway::headers();
    EXPECT_EQ(headers["consultantid"], "777");
    EXPECT_FALSE(headers.count("consultantlevel"));
    EXPECT_EQ(headers.size(), 9u);

    consultant.segmentationLevelName = "Ouro";
    // In each entry the last number picks the header and the middle one is its value. Level 2
    // occurs twice, as 21 and then 22, and the later entry wins, so lvl2 is "22".
    consultant.commercialStructureTree = {{"a", 11, 1}, {"b", 21, 2}, {"c", 31, 3}, {"d", 22, 2}};
    value.consultantUser = consultant;
    configure(value);
    headers = Gateway::headers();
    EXPECT_EQ(headers["consultantlevel"], "Ouro");
    EXPECT_EQ(headers["lvl1"], "11");
    EXPECT_EQ(headers["lvl2"], "22");
    EXPECT_EQ(headers["lvl3"], "31");
}

TEST_F(GatewayTest, ARequestReadsTheConfigurationWhenItIsBuiltIntoAURLRequest) {
    HomeContentRequest request(1, std::nullopt, RovadaCore::Brand::zodod, "1");
    // Read with no configuration, so the country is the fallback. The same request object answers
    // "CL" once Chile is configured, because it does not keep the headers from its construction.
    EXPECT_EQ(request.headers()["country"], "BR");
    configure(configuration(RovadaCore::Language::chile));
    auto built = request.asURLRequest();
    ASSERT_TRUE(built);
    EXPECT_EQ(built->value("country"), "CL");
    // The method is stored in lower case, and a comparison with it has to allow for that.
    EXPECT_EQ(built->httpMethod, "post");
}

TEST_F(GatewayTest, StandardBodyByteForByte) {
    HomeContentRequest request(12345, std::nullopt, RovadaCore::Brand::vivozi, "5");
    // The same field selection serves the consultant's and the user's magazines, so a field added
    // to one list of the query has to appear in the other as well.
    const std::string selection =
        "{ id cycle year fullCycle name viewUrl viewShopUrl downloadUrl coverUrl badge { text } }";
    // In these raw strings a backslash before a quote is a real character of the body: the query
    // is a JSON string, so its own quotes are escaped. The absent shop goes out as an empty
    // literal, and the space before the closing quote is part of the expected text.
    const std::string expected =
        R"({"query":"query { magazines(brand: VIVOZI, shopId: \"\", userId: 12345, cycle: \"5\") { consultantMagazines )" +
        selection + " userMagazines " + selection +
        R"( } shortcuts { nid title icon_name icon_link icon_help icon_enable icon_identifier field_brand field_language } } "})";
    // query() already returns the complete JSON text, not the bare operation; body() holds the
    // same characters as bytes.
    EXPECT_EQ(request.query(), expected);
    auto body = request.body();
    ASSERT_TRUE(body);
    EXPECT_EQ(std::string(body->begin(), body->end()), expected);
    // The body is a JSON object whose query is the GraphQL operation.
    auto parsed = json::parse(expected);
    // Parsing removes the JSON escapes, so the operation is compared here with plain quotes around
    // its values.
    EXPECT_TRUE(parsed["query"].get<std::string>().starts_with(
        "query { magazines(brand: VIVOZI, shopId: \"\", userId: 12345, cycle: \"5\")"));
}

TEST_F(GatewayTest, BrandedBodyByteForByteWithBrandLists) {
    auto value = configuration(RovadaCore::Language::brazil, RovadaCore::Brand::vivozi);
    value.shopId = "shop-9";
    const std::string selection =
        "{ id cycle year fullCycle name viewUrl viewShopUrl downloadUrl coverUrl badge { text } }";
    // The second magazines field asks for ZODOD although the configured brand is VIVOZI. It has no
    // comma between userId and cycle, which GraphQL allows because it treats commas as white
    // space; the comparison still depends on its absence.
    const std::string expected =
        R"({"query":"query { magazinesByBrand(brands: [ZODOD,VIVOZI,HOME], shopId: \"shop-9\", userId: 12345, cycle: \"5\") { brand configuration { color headerTitle linkMoreTitle } magazines )" +
        selection + R"(} magazines(brand: ZODOD, shopId: \"shop-9\", userId: 12345 cycle: \"5\") { consultantMagazines )" +
        selection +
        R"( } shortcuts { nid title icon_name icon_link icon_help icon_enable icon_identifier field_brand field_language } }"})";
    EXPECT_EQ(HoveraContentRequest(value, std::nullopt).query(), expected);
    EXPECT_TRUE(json::parse(expected).is_object());

    struct Case {
        std::optional<std::vector<std::string>> brands;
        const char* list;
    };
    // Names are put in capitals, and a name with characters such as spaces, brackets or # is left
    // out, while digits and underscores pass: "zodod", "HOME) { x } #", "varavo_2" gives
    // ZODOD,VARAVO_2. A missing list, an empty one, or one from which nothing remains gives the
    // three default brands.
    const std::vector<Case> cases = {
        {std::nullopt, "ZODOD,VIVOZI,HOME"},
        {std::vector<std::string>{}, "ZODOD,VIVOZI,HOME"},
        {std::vector<std::string>{"zodod", "home"}, "ZODOD,HOME"},
        {std::vector<std::string>{"zodod", "HOME) { x } #", "varavo_2"}, "ZODOD,VARAVO_2"},
        {std::vector<std::string>{"a b", ""}, "ZODOD,VIVOZI,HOME"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HoveraContentRequest(value, c.brands).brandsList(), c.list);
    }
}

TEST_F(GatewayTest, TextValuesCannotLeaveTheirStringLiteral) {
    // The text holds a quote, a backslash and a closing bracket, the characters that could end the
    // literal or the argument list early.
    HomeContentRequest request(1, std::string("a\"b\\c) { hack }"), RovadaCore::Brand::zodod, "5");
    // Parsing without exceptions gives a discarded value on bad JSON, so broken escaping shows up
    // as a failed assertion and not as a thrown error.
    auto parsed = json::parse(request.query(), nullptr, false);
    ASSERT_FALSE(parsed.is_discarded());
    const auto operation = parsed["query"].get<std::string>();
    // The value is escaped twice, once for GraphQL and once for JSON. Parsing has taken off the
    // outer layer, so the quote still has one backslash before it and the backslash is still
    // doubled.
    EXPECT_NE(operation.find(R"(shopId: "a\"b\\c) { hack }", userId: 1)"), std::string::npos) << operation;
    EXPECT_EQ(Gateway::escapedStringLiteral("shop-1_A"), "shop-1_A");
}

TEST_F(GatewayTest, MagazineJSONReadsAndWritesOnlyWhatIsPresent) {
    auto minimal = decodeText<Magazine>(R"({"id":"1","name":"Revista"})");
    ASSERT_TRUE(minimal);
    EXPECT_FALSE(minimal.value().coverUrl);
    // Unset fields are left out of the written record and not written as null.
    EXPECT_EQ(json(minimal.value()), json::parse(R"({"id":"1","name":"Revista"})"));

    // An optional field may be absent, but one of the wrong type, a number for the cycle, fails
    // the whole record. So does a missing name in the next check.
    EXPECT_FALSE(decodeText<Magazine>(R"({"id":"1","name":"R","cycle":5})"));
    EXPECT_FALSE(decodeText<Magazine>(R"({"id":"1"})"));
    // A null counts as absent. An empty badge object is still a badge, only without a text, so the
    // two must not be treated alike.
    auto nulls = decodeText<Magazine>(R"({"id":"1","name":"R","cycle":null,"badge":{}})");
    ASSERT_TRUE(nulls);
    ASSERT_TRUE(nulls.value().badge);
    EXPECT_FALSE(nulls.value().badge->text);
}

TEST_F(GatewayTest, BrandGroupsCompareWithoutTheirConfiguration) {
    // The groups differ only in their configuration, a colour against none, and still count as
    // equal. Code that must notice a changed colour or title cannot rely on this comparison.
    BrandMagazines a{"ZODOD", BrandSectionConfguration{std::nullopt, std::nullopt, "#FF0000"}, std::vector<Magazine>{magazine("1", "R")}};
    BrandMagazines b{"ZODOD", std::nullopt, std::vector<Magazine>{magazine("1", "R")}};
    EXPECT_EQ(a, b);
    EXPECT_EQ(BrandMagazineSection::user(a), BrandMagazineSection::user(b));
    // The kind of section does take part: the same group as a user row and as a consultant row are
    // different sections.
    EXPECT_NE(BrandMagazineSection::user(a), BrandMagazineSection::consultant(b));
}

TEST_F(GatewayTest, SectionTitlesAndLabelsByConfigurationAndLanguage) {
    // A group without its own configuration takes its texts from the language, which is Portuguese
    // while nothing is configured.
    BrandMagazines plain{"ZODOD", std::nullopt, std::vector<Magazine>{}};
    EXPECT_EQ(BrandMagazineSection::consultant(plain).title(), "Minha Zadovov");
    EXPECT_EQ(BrandMagazineSection::user(plain).title(), "Espaço Zodod");
    EXPECT_EQ(BrandMagazineSection::user(plain).linkMoreTitle(), "Ver todas");
    EXPECT_EQ(BrandMagazineSection::specialMagazine().title(), "special");
    // The special section has a title but no "see all" text, so callers must check the optional.
    EXPECT_FALSE(BrandMagazineSection::specialMagazine().linkMoreTitle());

    configure(configuration(RovadaCore::Language::malaysia, RovadaCore::Brand::vivozi));
    EXPECT_EQ(BrandMagazineSection::consultant(plain).title(), "Consultant Magazine");
    // The brand in this title comes from the configuration, VIVOZI, and not from the group, whose
    // brand is ZODOD.
    EXPECT_EQ(BrandMagazineSection::user(plain).title(), "Vivozi Digital Magazine");
    EXPECT_EQ(BrandMagazineSection::user(plain).linkMoreTitle(), "See all");
    configure(configuration(RovadaCore::Language::mexico));
    EXPECT_EQ(BrandMagazineSection::consultant(plain).title(), "Mi Zadovov");

    // Title and link text fall back separately: this group brings only a link text, so "Mais" is
    // used while the title still comes from the Mexican texts.
    BrandMagazines onlyLabel{"ZODOD", BrandSectionConfguration{std::nullopt, "Mais", std::nullopt}, std::nullopt};
    EXPECT_EQ(BrandMagazineSection::consultant(onlyLabel).title(), "Mi Zadovov");
    EXPECT_EQ(BrandMagazineSection::consultant(onlyLabel).linkMoreTitle(), "Mais");
    BrandMagazines emptyTitle{"ZODOD", BrandSectionConfguration{"", std::nullopt, std::nullopt}, std::nullopt};
    EXPECT_EQ(BrandMagazineSection::user(emptyTitle).title(), "");
}

TEST(HomeContentResponse, ReadingTheReply) {
    struct Case {
        const char* name;
        const char* data;
        bool succeeds;
    };
    // Magazines must be an object and shortcuts must be present, and a bad record in either fails
    // the whole reply. The brand groups are lenient: a broken group or a value that is not a list
    // is dropped, and the rest of the reply still decodes.
    const std::vector<Case> cases = {
        {"empty magazines", R"({"magazines":{},"shortcuts":[]})", true},
        {"no shortcuts", R"({"magazines":{"consultantMagazines":[{"id":"1","name":"R"}]}})", false},
        {"no magazines", R"({"shortcuts":[]})", false},
        {"magazines not an object", R"({"magazines":[],"shortcuts":[]})", false},
        {"bad magazine", R"({"magazines":{"userMagazines":[{"id":"1"}]},"shortcuts":[]})", false},
        {"bad shortcut", R"({"magazines":{},"shortcuts":[{"nid":"1","title":"t"}]})", false},
        {"bad brand group dropped", R"({"magazines":{},"shortcuts":[],"magazinesByBrand":[{"magazines":"x"}]})", true},
        {"brand groups not a list", R"({"magazines":{},"shortcuts":[],"magazinesByBrand":7})", true},
    };
    for (const auto& c : cases) {
        auto decoded = decodeText<HomeContentResponse>(c.data);
        EXPECT_EQ(static_cast<bool>(decoded), c.succeeds) << c.name;
        if (decoded) {
            // In these cases a successful reply has no brand groups, either because there were
            // none or because they were unreadable; the field is then unset.
            EXPECT_FALSE(decoded.value().brandMagazines) << c.name;
        }
    }
    auto empty = decodeText<HomeContentResponse>(R"({"magazines":{},"shortcuts":[]})").value();
    // Lists that the reply leaves out stay unset, whereas the shortcuts, sent as an empty list,
    // are set and empty.
    EXPECT_FALSE(empty.consultantMagazines);
    EXPECT_FALSE(empty.userMagazines);
    ASSERT_TRUE(empty.shortcuts);
    EXPECT_TRUE(empty.shortcuts->empty());
    EXPECT_EQ(json(empty), json::parse(R"({"magazines":{},"shortcuts":[]})"));

    HomeContentResponse onlyShortcuts;
    onlyShortcuts.shortcuts = std::vector<Shortcut>{};
    // The magazines object is written even when neither of its lists is set. Reading requires it,
    // so without it a stored reply could not be read back.
    EXPECT_EQ(json(onlyShortcuts), json::parse(R"({"magazines":{},"shortcuts":[]})"));
}

TEST(HomeContentResponse, TheStoredFormReadsBackEqual) {
    const char* data = R"({"magazines":{"consultantMagazines":[{"id":"1","name":"R","badge":{"text":"Novo"}}],
        "userMagazines":[{"id":"2","name":"U","viewShopUrl":null}]},
        "shortcuts":[{"nid":"1","title":"T","icon_enable":true,"icon_link":"https://x","field_brand":"ZODOD"}],
        "magazinesByBrand":[{"brand":"ZODOD","configuration":{"color":"#fff"},"magazines":[{"id":"3","name":"B"}]}]})";
    auto first = decodeText<HomeContentResponse>(data);
    ASSERT_TRUE(first);
    // Writes the decoded reply to JSON and decodes that again, so a field that is read but not
    // written would be lost here. The null viewShopUrl is simply absent on both sides.
    auto again = sdk::json::decode<HomeContentResponse>(json(first.value()));
    ASSERT_TRUE(again);
    EXPECT_EQ(first.value(), again.value());
    EXPECT_EQ(again.value().shortcuts->front().url, "https://x");
    // Checked on its own because brand groups compare equal without their configuration; the
    // comparison above would not notice a lost colour. The address is likewise checked by value,
    // having come in as icon_link.
    EXPECT_EQ(again.value().brandMagazines->front().configuration->color, "#fff");
}

}  // namespace home_content_test
