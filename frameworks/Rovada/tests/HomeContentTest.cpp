// HomeContentTest.cpp — the content records and sections (decoding rules, the external-link
// rule, view models), the home query's body byte for byte (also sent over the real URL session
// to the local conversion gateway), the publication of the home configuration and the home's
// analytics events.
#include <Rovada/HomeContent.h>
#include <Rovada/UserData.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>

#include <sdk/foundation/JSONCoder.h>

#include <RovadaCore/HttpAdapter.h>

#include "SetupTestSupport.h"

namespace home_content_test {

using namespace Rovada;

namespace {

sdk::Data bytes(std::string_view text) { return sdk::Data(text.begin(), text.end()); }

// Hands a decoding failure back as a Result, so the tests can check rejected input as an ordinary
// value.
template <class T>
sdk::Result<T, sdk::DecodingError> decode(std::string_view text) {
    return sdk::JSONDecoder().decode<T>(bytes(text));
}

class HomeContentTest : public RovadaTest::ResetTest {};

TEST_F(HomeContentTest, AnItemNeedsOnlyItsIdAndNameAndEncodesBackToThem) {
    auto item = decode<ContentItem>(R"({"id":"1","name":"Post"})");
    ASSERT_TRUE(item);
    EXPECT_FALSE(item.value().type.has_value());
    nlohmann::json encoded = item.value();
    // Members that were absent are left out of the encoded form, not written as null; comparing
    // the whole object shows that.
    EXPECT_EQ(encoded, nlohmann::json::parse(R"({"id":"1","name":"Post"})"));
    // An empty badge object is still a badge, one without text, and differs from a missing badge.
    auto full = decode<ContentItem>(R"({"id":"2","name":"N","type":"external_link","badge":{},"skus":[{"product":"A1","amount":2}],
        "imageMini":"https://img/m.png","cycle":"12","year":"2025","viewUrl":"https://v"})");
    ASSERT_TRUE(full);
    EXPECT_EQ(full.value().type, ContentItemType::externalLink);
    EXPECT_EQ(full.value().badge, InfoBadge{});
    auto magazine = full.value().asMagazine();
    // fullCycle is the cycle alone; the year 2025 in the same item is not joined to it.
    EXPECT_EQ(magazine.fullCycle, "12");
    EXPECT_FALSE(magazine.badge->text.has_value());
    auto model = ContentItemViewModel::from(full.value());
    ASSERT_TRUE(model.imageUrl);
    // imageMini is the one image address this item has, and the view model takes it up.
    EXPECT_EQ(model.imageUrl->absoluteString(), "https://img/m.png");

    // Each of these fails the whole item: a missing name, a type outside the known ones, a sku
    // without its amount, and an id given as a number, which is not converted to text.
    for (const char* bad : {R"({"id":"1"})", R"({"id":"1","name":"n","type":"pdf"})",
                            R"({"id":"1","name":"n","skus":[{"product":"A"}]})", R"({"id":1,"name":"n"})"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(decode<ContentItem>(bad));
    }
}

TEST_F(HomeContentTest, SectionsDropExternalLinksWithoutAWebAddressAndFillTheirViewModel) {
    // Items a, b and c are external links and drop out: a has no fileUrl, b has no scheme, c
    // points to localhost. Item d has a full web address and stays. The rule leaves other items
    // alone, so the video e and the untyped f stay without any address. The section itself still
    // decodes.
    auto section = decode<HomeContentSection>(R"({"id":"s","name":"Nome","headerTitle":"","linkMoreTitle":"",
        "sectionDuridi":false,"items":[
          {"id":"a","name":"a","type":"external_link"},
          {"id":"b","name":"b","type":"external_link","fileUrl":"zadovov.com/x"},
          {"id":"c","name":"c","type":"external_link","fileUrl":"https://localhost/x"},
          {"id":"d","name":"d","type":"external_link","fileUrl":"https://www.zadovov.com/x"},
          {"id":"e","name":"e","type":"video"},
          {"id":"f","name":"f"}]})");
    ASSERT_TRUE(section);
    std::vector<std::string> ids;
    for (const auto& item : section.value().items) ids.push_back(item.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"d", "e", "f"}));
    nlohmann::json encoded = section.value();
    // The links were dropped while decoding, so the encoded form holds d, e and f alone and a
    // second decoding has nothing more to remove; the two sections must be equal.
    auto again = decode<HomeContentSection>(encoded.dump());
    ASSERT_TRUE(again);
    EXPECT_EQ(again.value(), section.value());

    auto model = HomeContentSectionViewModel::from(section.value());
    // An empty headerTitle gives way to the section's name.
    EXPECT_EQ(model.title, "Nome");
    EXPECT_EQ(model.seeAllButtonTitle, "Ver todos");
    EXPECT_EQ(model.content.size(), 3u);
    // The language is read when the view model is built, so the same section gives another button
    // title after the switch. The default texts appear because linkMoreTitle is empty.
    RovadaServices::language = RovadaCore::Language::mexico;
    EXPECT_EQ(HomeContentSectionViewModel::from(section.value()).seeAllButtonTitle, "Ver todo");
    auto magazines = section.value();
    magazines.sectionDuridi = true;
    // A single space counts as a title: it is not trimmed and does not fall back to the name, as
    // the check on magazineModel.title shows.
    magazines.headerTitle = " ";
    RovadaServices::language = RovadaCore::Language::malaysia;
    auto magazineModel = HomeContentSectionViewModel::from(magazines);
    EXPECT_EQ(magazineModel.seeAllButtonTitle, "See All Magazines");
    EXPECT_EQ(magazineModel.title, " ");
    // The missing member is sectionDuridi, and without it the section is refused; it does not
    // default to false.
    EXPECT_FALSE(decode<HomeContentSection>(R"({"id":"s","name":"n","headerTitle":"","linkMoreTitle":"","items":[]})"));
}

TEST_F(HomeContentTest, TheHomeQueryCarriesTheBrandCodeAndCycleAndNothingCanBreakOutOfIt) {
    // The brand is set in lower case and must come out in upper case. In the expected text it
    // stands as a bare GraphQL name and the user id as a bare number, while the cycle is a quoted
    // string whose quotes are escaped once more for the JSON body.
    RovadaServices::brand = "zodod";
    const std::string expected =
        R"({"query":"query { myDisclosureTexts(brand: ZODOD) { key text } shareableLink(brand: ZODOD, type: CSP, userId: 123) { link } content(brand: ZODOD, userId: 123, cycle: \"12\") { id, name headerTitle linkMoreTitle sectionDuridi items { id name type imageThumb imageMini imageFull fileUrl productCustomLink productCustomText isMagazine viewUrl viewShopUrl downloadUrl coverUrl customLinkType year cycle badge { text } skus { product amount } } } }"})";
    EXPECT_EQ(HomeContentRequest(123, "12").query(), expected);
    RovadaServices::brand = "other";
    // A brand outside the usual ones is sent too, still bare and in upper case, as long as it has
    // the form of a plain name.
    EXPECT_NE(HomeContentRequest(1, "1").query().find("myDisclosureTexts(brand: OTHER)"), std::string::npos);

    // This brand holds brackets, braces and spaces, so it cannot stand as a bare GraphQL name. It
    // has to be written as a quoted string, where those characters are mere text.
    RovadaServices::brand = "x) { secret } y(";
    // The cycle contains a quote that would end its string early unless it is escaped, first for
    // the GraphQL document and then for the JSON around it.
    const auto hostile = HomeContentRequest(1, "1\") { secret").query();
    auto body = nlohmann::json::parse(hostile, nullptr, false);
    ASSERT_FALSE(body.is_discarded());
    const auto document = body["query"].get<std::string>();
    EXPECT_EQ(document.find(") { secret }"), std::string::npos);
    // Upper-casing applies to the quoted form as well, so the brand is looked for as SECRET here,
    // while the lower-case search before it would find the raw text.
    EXPECT_NE(document.find(R"(brand: "X) { SECRET } Y(")"), std::string::npos);
}

TEST_F(HomeContentTest, TheHomeAnswerArrivesFromTheLocalGateway) {
    RovadaTest::Backend backend;
    setenv("ZV_INFO_ROVADA_MOCK_ENDPOINT", (backend.url() + "/consultants-conversion-backend").c_str(), 1);
    RovadaServices::environment = RovadaEnvironment::mock;
    // The two replies are handed out in this order, one for each request below: the first is
    // complete, the second has null where the list of texts belongs.
    backend.queueConversion({{200, R"({"data":{"shareableLink":{"link":"https://rede/123"},"myDisclosureTexts":[{"key":"digital_space","text":"Espaço"}],
        "content":[{"id":"s1","name":"Posts","headerTitle":"Posts do ciclo","linkMoreTitle":"","sectionDuridi":false,"items":[{"id":"i1","name":"Um","type":"image"}]}]}})"},
                             {200, R"({"data":{"shareableLink":{"link":"x"},"content":[],"myDisclosureTexts":null}})"}});
    auto adapter = RovadaCore::HttpAdapter::makeDefault();
    using Reply = RovadaCore::NestedDataResponse<HomeContentResponse>;
    std::vector<sdk::Result<Reply, RovadaCore::HttpRequestError>> results;
    // done counts the finished requests. Each round waits for i + 1 before the next request is
    // sent, so results[0] and results[1] match the order of the queued replies.
    std::atomic<int> done{0};
    for (int i = 0; i < 2; ++i) {
        adapter.request<Reply>(HomeContentRequest(123, "12"), [&](auto result) {
            results.push_back(std::move(result));
            ++done;
        });
        ASSERT_TRUE(sdk::test::runMainQueueUntil([&] { return done.load() == i + 1; }));
    }
    ASSERT_TRUE(results[0]);
    EXPECT_EQ(results[0].value().data.content[0].items[0].id, "i1");
    // shortLink is optional: the reply gives just link, and decoding succeeds with shortLink
    // unset.
    EXPECT_FALSE(results[0].value().data.shareableLink.shortLink.has_value());
    EXPECT_FALSE(results[1]);  // null texts fail the whole answer
    auto posts = backend.received("/consultants-conversion-backend/test/received");
    // Checks the body that really went over the connection, so a change made to it on the way
    // through the adapter would show.
    EXPECT_EQ(posts[0]["body"], HomeContentRequest(123, "12").query());
    unsetenv("ZV_INFO_ROVADA_MOCK_ENDPOINT");
}

TEST_F(HomeContentTest, TheDigitalSpaceLinkCountsOnlyWhenTheLinksAreAllTexts) {
    auto& properties = RovadaServices::properties();
    RovadaServices::properties().storage->set(std::string("shop-1"), "md_shopID");
    struct Case { const char* name; nlohmann::json links; std::string expected; };
    // The links are read as one map of texts. A number under mspImage or a null under
    // keyboardBanner therefore costs redeZodod too, although its own value is fine, and the result
    // is an empty string.
    const Case cases[] = {
        {"texts only", {{"redeZodod", "https://rede/:id_consultora"}, {"mspImage", "https://img"}}, "https://rede/shop-1"},
        {"one member a number", {{"redeZodod", "https://rede/:id_consultora"}, {"mspImage", 3}}, ""},
        {"one member null", {{"redeZodod", "https://rede/:id_consultora"}, {"keyboardBanner", nullptr}}, ""},
        {"a list", nlohmann::json::array({"https://rede/:id_consultora"}), ""},
    };
    // properties refers to state shared by the process, so its dictionary is kept here and put
    // back after the loop.
    const auto saved = properties.dictionary;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        properties.dictionary = nlohmann::json{{"links", c.links}};
        EXPECT_EQ(properties.zododNetworkHomeUrl(), c.expected);
    }
    properties.dictionary = saved;
}

// The share messages count only while "texts" holds texts alone.
TEST_F(HomeContentTest, TheShareMessagesCountOnlyWhenTheTextsAreAllTexts) {
    auto& properties = RovadaServices::properties();
    struct Case { const char* name; nlohmann::json texts; std::string home, cart; };
    // A stray number or null empties both messages, even those that are texts themselves. A
    // message that is simply absent empties only itself: without checkoutText the cart message is
    // empty and the home message stays Mira.
    const Case cases[] = {
        {"texts only", {{"shareText", "Mira"}, {"checkoutText", "Compra"}}, "Mira", "Compra"},
        {"one member a number", {{"shareText", "Mira"}, {"checkoutText", "Compra"}, {"count", 3}}, "", ""},
        {"one member null", {{"shareText", "Mira"}, {"other", nullptr}}, "", ""},
        {"a list", nlohmann::json::array({"Mira"}), "", ""},
        {"no cart message", {{"shareText", "Mira"}}, "Mira", ""},
    };
    const auto saved = properties.dictionary;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the whole dictionary, so nothing from the previous case can supply a message.
        properties.dictionary = nlohmann::json{{"texts", c.texts}};
        EXPECT_EQ(properties.homeSharingMessage(), c.home);
        EXPECT_EQ(properties.cartSharingMessage(), c.cart);
    }
    properties.dictionary = saved;
}

// Follows one publication to each place it reaches: the shared properties' dictionary, the digital
// space link of UserDataProviding and RovadaServices::configuration. A second publication then
// shows that the first leaves nothing behind in the dictionary.
TEST_F(HomeContentTest, PublishingReplacesThePropertiesWithTheConfigurationsJSONForm) {
    HomeConfiguration config;
    config.texts = HomeConfigurationTexts{};
    config.texts->shareText = "Compartilhe";
    config.links = HomeConfigurationLinks{};
    config.links->redeZodod = "https://rede/:id_consultora";
    config.vimeo = VimeoCredentials{"id", "secret", "token"};
    // The network address takes its shop id from this storage entry, not from the id handed to
    // storeConfiguration, so the test sets both to shop-1.
    RovadaServices::properties().storage->set(std::string("shop-1"), "md_shopID");
    RovadaHomeConfigurationRepository().storeConfiguration("shop-1", "ZODOD", config, ShareableLink{"https://l", std::nullopt});
    auto& properties = RovadaServices::properties();
    EXPECT_EQ(properties.homeSharingMessage(), "Compartilhe");
    EXPECT_EQ(properties.zododNetworkHomeUrl(), "https://rede/shop-1");
    EXPECT_TRUE(properties.hasDigitalSpace());
    // A shop id that would add a path or a parameter is encoded into the address.
    properties.storage->set(std::string("a/b&c"), "md_shopID");
    // The address is put together at each call, so the new id shows without publishing again. The
    // slash becomes %2F and the ampersand %26, which keeps the id a single path segment.
    EXPECT_EQ(properties.zododNetworkHomeUrl(), "https://rede/a%2Fb%26c");
    properties.storage->set(std::string("shop-1"), "md_shopID");
    // The shop id and brand passed to storeConfiguration are added to the configuration's own
    // members, under nickname and currentBrand.
    EXPECT_EQ(properties.dictionary->at("nickname"), "shop-1");
    EXPECT_EQ(properties.dictionary->at("currentBrand"), "ZODOD");
    // The configuration's JSON form is the base, the video host's credentials with it.
    EXPECT_EQ(properties.dictionary->at("vimeo"),
              (nlohmann::json{{"clientId", "id"}, {"clientSecret", "secret"}, {"clientToken", "token"}}));
    EXPECT_EQ(UserDataProviding().homeDigitalSpaceLink().link, "https://l");
    ASSERT_TRUE(RovadaServices::configuration.get());
    // The typed configuration is published beside the JSON form. The value called accessToken here
    // is the one written as clientToken there.
    EXPECT_EQ(RovadaServices::configuration.get()->vimeo->accessToken, "token");
    EXPECT_EQ(RovadaServices::configuration.get()->vimeo->clientSecret, "secret");

    // An empty configuration leaves three entries in the dictionary, fewer than the first
    // publication put there, so the old texts, links and vimeo are replaced and not merged.
    RovadaHomeConfigurationRepository().storeConfiguration("", "ZODOD", HomeConfiguration{}, ShareableLink{"x", std::nullopt});
    EXPECT_EQ(RovadaServices::properties().dictionary->size(), 3u);
}

TEST_F(HomeContentTest, TheConfigurationIsTheCurrentBrandsEntry) {
    // Each entry fills a different member, vimeo for ZODOD and texts for VIVOZI, so the members of
    // the result tell which entry was picked.
    std::vector<BrandSettings> settings(2);
    settings[0].brand = "ZODOD";
    settings[0].vimeo = VIMEOData{std::string("cid"), std::nullopt, std::nullopt};
    settings[1].brand = "VIVOZI";
    settings[1].texts = HomeConfigurationTexts{};
    // The brand is matched without regard to case: vivozi finds the VIVOZI entry.
    RovadaServices::brand = "vivozi";
    auto vivozi = homeConfiguration(settings);
    ASSERT_TRUE(vivozi);
    EXPECT_TRUE(vivozi->texts.has_value());
    EXPECT_FALSE(vivozi->vimeo.has_value());
    // A brand the code does not know falls back to ZODOD's entry instead of giving nothing.
    RovadaServices::brand = "unknown";
    auto zodod = homeConfiguration(settings);
    ASSERT_TRUE(zodod && zodod->vimeo);
    // A credential missing from the settings becomes an empty string, so one given part is enough
    // for vimeo to be present.
    EXPECT_EQ(zodod->vimeo->accessToken, "");
    EXPECT_EQ(zodod->vimeo->clientIdentifier, "cid");
    RovadaServices::brand = "home";
    // Unlike unknown, the brand home has no fallback: with no entry of its own in the settings it
    // gives no configuration.
    EXPECT_FALSE(homeConfiguration(settings).has_value());
}

TEST_F(HomeContentTest, TheHomesEventsCarryTheirCategoryActionAndLabel) {
    // The expected event for each kind. Just selectItem and seeAll carry a value from the caller,
    // which becomes the label; the other kinds have fixed texts. Stories alone uses the category
    // with the filters suffix, and createYourPosts has an empty label.
    struct Case {
        HomeAnalytics event;
        const char *category, *action, *label;
    };
    const Case cases[] = {
        {HomeAnalytics::selectItem("i1"), "my disclosure", "click", "i1"},
        {HomeAnalytics::seeAll("Posts"), "my disclosure", "see all", "Posts"},
        {HomeAnalytics(HomeAnalytics::Kind::stories), "my disclosure - filters", "click", "start"},
        {HomeAnalytics(HomeAnalytics::Kind::createYourPosts), "my disclosure", "custom post", ""},
        {HomeAnalytics(HomeAnalytics::Kind::keyboardOnboarding), "my disclosure", "keyboard - onboarding", "click"},
        {HomeAnalytics(HomeAnalytics::Kind::welcome), "my disclosure", "welcome screen", "start"},
        {HomeAnalytics(HomeAnalytics::Kind::view), "my disclosure", "view", "screen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        auto event = c.event.asAnalyticEvent();
        EXPECT_EQ(event.category, c.category);
        EXPECT_EQ(event.action, c.action);
        EXPECT_EQ(event.label, c.label);
        // The status and the event type are the same for every kind, so they are checked here and
        // not listed in the table.
        EXPECT_EQ(event.parameters->status, "no status");
        EXPECT_EQ(event.constantType, RovadaCore::AnalyticEvent::AnalyticsEventsConstantType::selectContent);
    }
}

}  // namespace

}  // namespace home_content_test
