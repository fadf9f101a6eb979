// ConsultantLanguageTest.cpp — the selling home, its banners and the home's cards answered in the
// consultant's language, told by her country, else by who she is; through the real transport.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "ConsultantLanguage.h"
#include "FixtureDays.h"
#include "LocalBackend.h"

namespace consultant_language_test {
namespace {

using nlohmann::json;

struct Texts {
    const char* sectionTitle;  // the selling home's first row
    const char* seeAll;
    const char* banner;        // the selling home's first banner
    const char* card;          // the home's first card
    const char* magazine;      // the magazine home's consultant magazine, before the number of today's cycle
    const char* badge;         // and its badge
};
constexpr Texts kSpanish{"Novedades del ciclo", "Ver todo", "Crea tus posteos", "Nuevo ciclo", "Mi Zodod ", "Nuevo"};
constexpr Texts kEnglish{"New this cycle", "See All", "Create your posts", "New cycle", "My Zodod ", "New"};
constexpr Texts kPortuguese{"Novidades do ciclo", "Ver todos", "Crie seus posts", "Novo ciclo", "Minha Zodod ", "Novo"};

struct Country {
    const char* code;
    const Texts* texts;
};
// Every country of the application's and the frameworks' lists.
constexpr Country kCountries[] = {
    {"AR", &kSpanish}, {"CL", &kSpanish}, {"CO", &kSpanish}, {"EC", &kSpanish}, {"MX", &kSpanish},
    {"PE", &kSpanish}, {"MY", &kEnglish}, {"BR", &kPortuguese},
};

class ConsultantLanguageTest : public ::testing::Test {
protected:
    void SetUp() override {
        server = std::make_unique<LocalBackend::Server>(LocalBackend::LocalBackendConfig::defaults());
        std::string error;
        ASSERT_TRUE(server->start(error)) << error;
        client = std::make_unique<httplib::Client>("127.0.0.1", server->port());
    }
    void TearDown() override { server->stop(); }

    // The selling home's first row: its title and see-all text.
    std::pair<std::string, std::string> sellingHome(const httplib::Headers& headers) {
        auto res = client->Post("/consultants-conversion-backend/graphql", headers,
                                json{{"query", "query { myDisclosureTexts(brand: ZODOD) { key text } shareableLink(brand: ZODOD, "
                                               "type: CSP, userId: 1001) { link } content(brand: ZODOD, userId: 1001, cycle: \"5\") { id } }"}}
                                    .dump(),
                                "application/json");
        if (!res || res->status != 200) return {"<no answer>", ""};
        const auto row = json::parse(res->body, nullptr, false)["data"]["content"][0];
        return {row.value("headerTitle", ""), row.value("linkMoreTitle", "")};
    }
    // The selling home's first banner, as the framework asks for them.
    std::string banner(const std::string& country, const httplib::Headers& headers = {}) {
        json body{{"query", "query Components($cid: String!, $country: String) { components(cid: $cid, country: $country) { entity "
                            "banner_full { type action_id image image_description } "
                            "action_banner { type action_id image image_description } } }"},
                  {"variables", {{"cid", "sales-experience-md-home-ZODOD"}}}};
        if (!country.empty()) body["variables"]["country"] = country;
        auto res = client->Post("/graphql-consultants/graphql", headers, body.dump(), "application/json");
        if (!res || res->status != 200) return "<no answer>";
        return json::parse(res->body, nullptr, false)["data"]["components"][0]["banner_full"][0].value("image_description", "");
    }
    // The magazine home's consultant magazine and its badge, as the standard home asks for them.
    std::pair<std::string, std::string> magazine(const httplib::Headers& headers) {
        auto res = client->Post("/consultants-conversion-backend/graphql", headers,
                                json{{"query", "query { magazines(brand: ZODOD, userId: 1001) { consultantMagazines { id name badge { text } } } "
                                               "shortcuts { nid title } }"}}
                                    .dump(),
                                "application/json");
        if (!res || res->status != 200) return {"<no answer>", ""};
        const auto first = json::parse(res->body, nullptr, false)["data"]["magazines"]["consultantMagazines"][0];
        return {first.value("name", ""), first["badge"].value("text", "")};
    }
    // The home's first card, and where its link leads.
    std::pair<std::string, std::string> card(const std::string& token, const httplib::Headers& extra = {}) {
        httplib::Headers headers = extra;
        headers.emplace("Authorization", "Bearer " + token);
        auto res = client->Get("/cards-service/cards?userCode=1001", headers);
        if (!res || res->status != 200) return {"<no answer>", ""};
        const auto first = json::parse(res->body, nullptr, false)["cards"][0];
        return {first.value("name", ""), first["contents"][2].value("url", "")};
    }

    std::unique_ptr<LocalBackend::Server> server;
    std::unique_ptr<httplib::Client> client;
};

}  // namespace

TEST(ConsultantLanguage, ACountryGivesItsLanguageElseTheConsultantsOwn) {
    struct Case {
        const char* country;
        const char* persona;
        std::optional<std::string> language;
    };
    const Case cases[] = {
        {"AR", "", "es"}, {"cl", "", "es"}, {"CO", "", "es"}, {"EC", "", "es"}, {"MX", "", "es"}, {"PE", "", "es"},
        {"MY", "es-AR", "en"}, {"BR", "", "pt"},
        {"", "en-MY", "en"}, {"ZZ", "es_CL", "es"}, {"../es", "pt-BR", "pt"},
        {"", "", std::nullopt}, {"ZZ", "e1-AR", std::nullopt}, {"", "espanol", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.country) + " / " + c.persona);
        EXPECT_EQ(LocalBackend::consultantLanguage(c.country, c.persona), c.language);
    }
    using Fixtures = std::vector<std::string>;
    EXPECT_EQ(LocalBackend::fixturesInLanguage("rovada/home_content.json", "pt", "en"),
              (Fixtures{"rovada/en/home_content.json", "rovada/home_content.json"}));
    EXPECT_EQ(LocalBackend::fixturesInLanguage("rovada/home_content.json", "pt", "pt"), (Fixtures{"rovada/home_content.json"}));
    EXPECT_EQ(LocalBackend::fixturesInLanguage("home/cards.json", "es", std::nullopt), (Fixtures{"home/cards.json"}));
}

// Every country's consultant reads the selling home, its banners and her home's cards in her
// own language: Spanish in the Spanish-speaking countries, English in Malaysia, Portuguese in
// Brazil.
TEST_F(ConsultantLanguageTest, EveryCountryReadsItsOwnLanguage) {
    for (const auto& country : kCountries) {
        SCOPED_TRACE(country.code);
        EXPECT_EQ(sellingHome({{"country", country.code}, {"userid", "1001"}}),
                  (std::pair<std::string, std::string>{country.texts->sectionTitle, country.texts->seeAll}));
        EXPECT_EQ(banner(country.code), country.texts->banner);
        EXPECT_EQ(magazine({{"country", country.code}}),
                  (std::pair<std::string, std::string>{country.texts->magazine + LocalBackend::servedDay("{{cycle|%m}}"),
                                                       country.texts->badge}));
        // The demo consultant of Argentina signed in for another country reads that country's.
        EXPECT_EQ(card(server->issueAccessToken("1001"), {{"country", country.code}}).first, country.texts->card);
    }
}

// The selling home's banners show pictures this back end serves, and a banner that opens a page
// opens one it serves, in the banner's language; so do the magazine home's shortcut pages.
TEST_F(ConsultantLanguageTest, TheBannersPicturesAndPagesAndTheShortcutsPagesAreServedHere) {
    const std::string base = "http://127.0.0.1:" + std::to_string(server->port());
    auto served = [&](const std::string& address, const std::string& type) -> std::string {
        if (address.rfind(base + "/", 0) != 0) return "<elsewhere: " + address + ">";
        auto res = client->Get(address.substr(base.size()));
        if (!res || res->status != 200) return "<not served: " + address + ">";
        if (res->get_header_value("Content-Type").rfind(type, 0) != 0) return "<" + res->get_header_value("Content-Type") + ">";
        return res->body;
    };
    for (const auto& country : kCountries) {
        SCOPED_TRACE(country.code);
        json body{{"query", "query Components($cid: String!, $country: String) { components(cid: $cid, country: $country) { entity "
                            "banner_full { type action_id image image_description } "
                            "action_banner { type action_id image image_description } } }"},
                  {"variables", {{"cid", "sales-experience-md-home-ZODOD"}, {"country", country.code}}}};
        auto res = client->Post("/graphql-consultants/graphql", body.dump(), "application/json");
        ASSERT_TRUE(res && res->status == 200);
        const auto banners = json::parse(res->body, nullptr, false)["data"]["components"][0]["banner_full"];
        ASSERT_EQ(banners.size(), 4u);
        int pages = 0;
        for (const auto& banner : banners) {
            EXPECT_EQ(served(banner.value("image", ""), "image/png").substr(0, 4), "\x89PNG");
            const auto action = banner.value("action_id", "");
            if (action.rfind("http", 0) != 0) continue;
            ++pages;
            EXPECT_NE(served(action, "text/html").find(banner.value("image_description", "")), std::string::npos) << action;
        }
        EXPECT_EQ(pages, 1);
    }
    // The Spanish and English magazine homes' shortcut and its help open pages of their language.
    struct Case {
        const char* country;
        const char* text;
    };
    for (const auto& c : {Case{"AR", "Tu tienda en línea"}, Case{"MY", "Your online shop"}}) {
        SCOPED_TRACE(c.country);
        auto res = client->Post("/consultants-conversion-backend/graphql", {{"country", c.country}},
                                json{{"query", "query { magazines(brand: ZODOD, userId: 1001) { consultantMagazines { id } } "
                                               "shortcuts { nid icon_link icon_help icon_name } }"}}
                                    .dump(),
                                "application/json");
        ASSERT_TRUE(res && res->status == 200);
        const auto shortcut = json::parse(res->body, nullptr, false)["data"]["shortcuts"][0];
        EXPECT_NE(served(shortcut.value("icon_link", ""), "text/html").find(c.text), std::string::npos);
        EXPECT_NE(served(shortcut.value("icon_help", ""), "text/html").find("<h1>"), std::string::npos);
        // An icon of the design system's set, not a placeholder.
        EXPECT_EQ(shortcut.value("icon_name", ""), "outlined-content-store");
    }
    // A page the fixtures do not hold: 404, and no way out of the pages' folder.
    for (const char* path : {"/rovada/pages/nothing_here", "/rovada/pages/..%2Fcomponents", "/rovada/banners/none.png"}) {
        auto res = client->Get(path);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 404) << path;
    }
}

// Without a country the consultant's own language tells, and the frameworks' Portuguese or the
// application's Spanish stand when nothing tells who she is.
TEST_F(ConsultantLanguageTest, WithoutACountryTheConsultantTellsElseTheAnswersOwnLanguage) {
    EXPECT_EQ(sellingHome({{"userid", "5005"}}).first, kEnglish.sectionTitle);
    EXPECT_EQ(sellingHome({{"userid", "3003"}}).first, kSpanish.sectionTitle);
    EXPECT_EQ(sellingHome({{"userid", "../5005"}}).first, kPortuguese.sectionTitle);
    EXPECT_EQ(sellingHome({}).first, kPortuguese.sectionTitle);
    const std::string cycle = LocalBackend::servedDay("{{cycle|%m}}");
    EXPECT_EQ(magazine({{"userid", "5005"}}).first, kEnglish.magazine + cycle);
    EXPECT_EQ(magazine({{"userid", "3003"}}).first, kSpanish.magazine + cycle);
    EXPECT_EQ(magazine({}).first, kPortuguese.magazine + cycle);
    // The banners are asked with their country: the gateway refuses a query without it.
    EXPECT_EQ(banner("", {{"country", "MY"}}), "<no answer>");
    EXPECT_EQ(banner("", {{"consultantid", "6006"}}), "<no answer>");
    EXPECT_EQ(banner("ZZ"), kPortuguese.banner);
    EXPECT_EQ(card(server->issueAccessToken("5005")).first, kEnglish.card);
    EXPECT_EQ(card(server->issueAccessToken("7007")).first, kSpanish.card);
    EXPECT_EQ(card("someone-else").first, kSpanish.card);
}

// Each card's link opens a page in the card's language.
TEST_F(ConsultantLanguageTest, ACardsPageIsInTheCardsLanguage) {
    struct Case {
        const char* country;
        const char* heading;
    };
    const Case cases[] = {{"AR", "<h1>Nuevo ciclo</h1>"}, {"MY", "<h1>New cycle</h1>"}, {"BR", "<h1>Novo ciclo</h1>"}};
    const std::string own = "http://127.0.0.1:" + std::to_string(server->port());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.country);
        const auto link = card(server->issueAccessToken("1001"), {{"country", c.country}}).second;
        ASSERT_EQ(link.rfind(own + "/cards/", 0), 0u) << link;
        auto page = client->Get(link.substr(own.size()));
        ASSERT_TRUE(page);
        EXPECT_EQ(page->status, 200);
        EXPECT_NE(page->body.find(c.heading), std::string::npos) << page->body;
    }
}

// The branded home reads each brand's own sections in the consultant's language, and the brand
// settings name pictures this back end serves, with one shop for every brand.
TEST_F(ConsultantLanguageTest, TheBrandedHomeReadsEachBrandsSectionsAndSettingsServedHere) {
    const auto sections = [&](const std::string& brand) {
        auto res = client->Post("/consultants-conversion-backend/graphql", {{"country", "AR"}},
                                json{{"query", "query { myDisclosureTexts(brand: " + brand + ") { key text } shareableLink(brand: " +
                                                   brand + ", type: CSP, userId: 1001) { link } allContent(brand: " + brand +
                                                   ", userId: 1001, cycle: \"5\") { id } }"}}
                                    .dump(),
                                "application/json");
        std::vector<std::string> titles;
        if (!res || res->status != 200) return titles;
        const auto answer = json::parse(res->body, nullptr, false);
        for (const auto& row : answer["data"]["allContent"]) titles.push_back(row.value("headerTitle", ""));
        return titles;
    };
    EXPECT_EQ(sections("ZODOD"), (std::vector<std::string>{"Novedades del ciclo", "Revistas del ciclo"}));
    EXPECT_EQ(sections("VIVOZI"), (std::vector<std::string>{"Cuidado personal Vivozi"}));

    auto res = client->Post("/consultants-conversion-backend/graphql", httplib::Headers{},
                            json{{"query", "query { settings(filter: { featureFlags: { tabs: true } } ) { configurations { brand } } "
                                           "shop(brand: ZODOD, userId: 1001) { id } }"}}
                                .dump(),
                            "application/json");
    ASSERT_TRUE(res && res->status == 200);
    const auto data = json::parse(res->body, nullptr, false)["data"];
    EXPECT_EQ(data["shop"]["id"], "shop-42");
    std::vector<std::string> brands;
    for (const auto& configuration : data["settings"]["configurations"]) {
        brands.push_back(configuration.value("brand", ""));
        EXPECT_EQ(configuration["vimeo"]["clientToken"], "local-video-token");
        const std::string picture = configuration["links"].value("mspImage", "");
        const std::string base = "http://127.0.0.1:" + std::to_string(server->port());
        ASSERT_EQ(picture.rfind(base, 0), 0u) << picture;
        auto served = client->Get(picture.substr(base.size()));
        ASSERT_TRUE(served);
        EXPECT_EQ(served->status, 200) << picture;
    }
    EXPECT_EQ(brands, (std::vector<std::string>{"ZODOD", "VIVOZI"}));
}

}  // namespace consultant_language_test

namespace consultant_language_test {
namespace {

// The help centre's articles, one opened by its id, and the contact channels answer in the
// language of the country the search names: English in Malaysia, Spanish elsewhere.
TEST_F(ConsultantLanguageTest, TheHelpCentreAndTheContactChannelsAnswerInTheCountrysLanguage) {
    struct Case {
        const char* lang;
        const char* article;   // the first article's title
        const char* channels;  // the first channel's title
        const char* language;  // of every document answered
    };
    const Case cases[] = {{"es-ar", "¿Cómo pago mi factura?", "Llamar al centro de atención", "es-"},
                          {"es-pe", "¿Cómo pago mi factura?", "Llamar al centro de atención", "es-"},
                          {"en-my", "How do I pay my bill?", "Call the care centre", "en-"},
                          {"es-my", "How do I pay my bill?", "Call the care centre", "en-"}};
    auto search = [this](const std::string& query, const std::string& lang) {
        const httplib::Params params{{"ref", "local-master-ref"}, {"q", query}, {"lang", lang}};
        auto res = client->Get("/cms/documents/search", params, {});
        return res && res->status == 200 ? json::parse(res->body, nullptr, false) : json();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        const json articles = search("[[at(document.type,\"help_article\")]]", c.lang);
        ASSERT_FALSE(articles.value("results", json::array()).empty());
        EXPECT_EQ(articles["results"][0]["data"]["title"][0].value("text", ""), c.article);
        for (const auto& article : articles["results"]) EXPECT_EQ(article.value("lang", "").rfind(c.language, 0), 0u) << article.value("id", "");
        const std::string last = articles["results"].back().value("id", "");
        const json opened = search("[[at(document.type,\"help_article\")][at(document.id,\"" + last + "\")]]", c.lang);
        ASSERT_EQ(opened.value("results", json::array()).size(), 1u) << last;
        EXPECT_EQ(opened["results"][0], articles["results"].back());
        const json channels = search("[[at(document.type,\"contact_us\")]]", c.lang);
        ASSERT_FALSE(channels.value("results", json::array()).empty());
        EXPECT_EQ(channels["results"][0]["data"]["body"][0]["items"][0].value("title", ""), c.channels);
        EXPECT_EQ(channels["results"][0].value("lang", "").rfind(c.language, 0), 0u);
    }
}

}  // namespace
}  // namespace consultant_language_test
