// RecordingRouteTest.cpp — the recording GraphQL gateways of the local back end: the fixture a
// query names, queued answers first, a required Authorization header, and the record of it all;
// every recorder's controls only with the back end's test secret, its record bounded under a
// flood, and no credential recorded, in a header or in a body.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "CodedBodies.h"
#include "FixtureDays.h"
#include "LocalBackend.h"
#include "RecordingRoute.h"

namespace recording_route_test {

namespace {

using nlohmann::json;

class RecordingRouteTest : public ::testing::Test {
protected:
    void SetUp() override {
        server = std::make_unique<LocalBackend::Server>(LocalBackend::LocalBackendConfig::defaults());
        std::string error;
        ASSERT_TRUE(server->start(error)) << error;
        client = std::make_unique<httplib::Client>("127.0.0.1", server->port());
        control = std::make_unique<httplib::Client>(server->testClient());
    }
    // The home's components query of a brand's page in a country, as the gateway is asked it.
    static constexpr const char* kComponents =
        "query Components($objectApi: String, $cid: String!, $country: Country!) { components(objectApi: $objectApi, cid: $cid, "
        "country: $country) { entity, ... on BannerFullComponent { banner_full { action_banner type action_id image "
        "image_description } } } }";
    std::pair<int, std::string> post(const std::string& query, const httplib::Headers& headers = {},
                                     const json& variables = {{"cid", "sales-experience-md-home-ZODOD"}, {"country", "BR"}}) {
        auto res = client->Post("/graphql-consultants/graphql", headers, json{{"query", query}, {"variables", variables}}.dump(),
                                "application/json");
        return res ? std::pair{res->status, res->body} : std::pair{-1, std::string()};
    }
    int put(const std::string& body) {
        auto res = control->Put("/graphql-consultants/test/answers", body, "application/json");
        return res ? res->status : -1;
    }
    json received() {
        auto res = control->Get("/graphql-consultants/test/received");
        return res ? json::parse(res->body)["received"] : json();
    }

    std::unique_ptr<LocalBackend::Server> server;
    std::unique_ptr<httplib::Client> client;
    // What the test reads the recorders and queues answers with: it carries the test secret.
    std::unique_ptr<httplib::Client> control;
};

}  // namespace

TEST_F(RecordingRouteTest, AnswersTheNamedFixtureAndRefusesAnUnknownOperation) {
    auto [status, body] = post(kComponents);
    EXPECT_EQ(status, 200);
    EXPECT_TRUE(json::parse(body, nullptr, false).contains("data"));
    EXPECT_EQ(post("query { nothing }").first, 400);
    // Without the page or the country it names, or without a banner's members, the query is refused.
    EXPECT_EQ(post(kComponents, {}, {{"country", "BR"}}).first, 400);
    EXPECT_EQ(post(kComponents, {}, {{"cid", "sales-experience-md-home-ZODOD"}}).first, 400);
    EXPECT_EQ(post("query { components(cid: $cid) { entity bannerFull { image } } }").first, 400);
    auto list = received();
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[0]["method"], "POST");
    EXPECT_EQ(list[0]["path"], "/graphql-consultants/graphql");
    EXPECT_EQ(list[0]["status"], 200);
    EXPECT_EQ(list[1]["status"], 400);
}

// The selling home's query gets the conversion gateway's home, its pictures at this server's own
// address; the magazine framework's shop query still gets the settings.
TEST_F(RecordingRouteTest, TheConversionGatewayAnswersTheSellingHomeWithPicturesItServesItself) {
    auto res = client->Post("/consultants-conversion-backend/graphql",
                            json{{"query", "query { myDisclosureTexts(brand: ZODOD) { key text } shareableLink(brand: ZODOD, "
                                           "type: CSP, userId: 1001) { link } content(brand: ZODOD, userId: 1001, cycle: \"5\") { id } }"}}
                                .dump(),
                            "application/json");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    const auto answer = json::parse(res->body, nullptr, false);
    ASSERT_TRUE(answer.contains("data"));
    const auto& content = answer["data"]["content"];
    ASSERT_TRUE(content.is_array());
    ASSERT_FALSE(content.empty());
    const std::string own = "http://127.0.0.1:" + std::to_string(server->port()) + "/cms/media/";
    EXPECT_EQ(content[0]["items"][0]["imageFull"].get<std::string>().rfind(own, 0), 0u) << res->body;
    EXPECT_EQ(res->body.find("{{base}}"), std::string::npos);
    auto picture = client->Get(content[0]["items"][0]["imageFull"].get<std::string>().substr(own.size() - 11));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->status, 200);
    auto shop = client->Post("/consultants-conversion-backend/graphql",
                             json{{"query", "query { settings { configurations { brand } } shop(brand: ZODOD, userId: 1001) { id } }"}}.dump(),
                             "application/json");
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->status, 200);
    EXPECT_FALSE(json::parse(shop->body, nullptr, false)["data"].contains("content"));
}

// A section's "see all" asks for its items page by page: the first page holds the items the home
// shows for it, in the consultant's language, at this server's address; a later page, and a
// section the home has not, are empty; a query without its section or page is refused.
TEST_F(RecordingRouteTest, TheConversionGatewayPagesASectionOfTheSellingHome) {
    auto page = [&](const std::string& arguments, const char* country) {
        auto res = client->Post("/consultants-conversion-backend/graphql", {{"country", country}},
                                json{{"query", "query { contentByCategory(categoryId:" + arguments +
                                                   ", brand: ZODOD, userId: 1001) { id name type imageThumb } }"}}
                                    .dump(),
                                "application/json");
        return res ? std::pair{res->status, json::parse(res->body, nullptr, false)} : std::pair{-1, json()};
    };
    auto [status, first] = page("sec-novedades, offset: 0", "AR");
    ASSERT_EQ(status, 200);
    const auto& items = first["data"]["contentByCategory"];
    ASSERT_EQ(items.size(), 3u) << first.dump();
    EXPECT_EQ(items[0]["name"], "Perfume Brisa");
    EXPECT_EQ(items[0]["imageThumb"].get<std::string>().rfind("http://127.0.0.1:" + std::to_string(server->port()), 0), 0u);
    EXPECT_EQ(page("sec-novedades, offset: 0", "BR").second["data"]["contentByCategory"][0]["name"], "Perfume Brisa");
    for (const char* later : {"sec-novedades, offset: 1", "sec-nada, offset: 0"}) {
        SCOPED_TRACE(later);
        auto [code, answer] = page(later, "AR");
        EXPECT_EQ(code, 200);
        EXPECT_EQ(answer["data"]["contentByCategory"], json::array());
    }
    EXPECT_EQ(page(" , offset: 0", "AR").first, 400);
    EXPECT_EQ(page("sec-novedades, offset: uno", "AR").first, 400);
}

// The content search finds the selling home's items whose name holds the words, of the types
// asked, narrowed by category and sub-brand; its filter options list both; the post editor's
// stickers are found by code or by name; a query without its page is refused.
TEST_F(RecordingRouteTest, TheConversionGatewaySearchesTheSellingHomeAndTheStickers) {
    auto ask = [&](const std::string& query) {
        auto res = client->Post("/consultants-conversion-backend/graphql", {{"country", "AR"}}, json{{"query", query}}.dump(),
                                "application/json");
        return res ? std::pair{res->status, json::parse(res->body, nullptr, false)} : std::pair{-1, json()};
    };
    auto names = [](const json& items) {
        std::vector<std::string> out;
        for (const auto& item : items) out.push_back(item.value("name", item.value("sku", std::string())));
        return out;
    };
    struct Case {
        const char* name;
        std::string arguments;
        std::vector<std::string> found;
    };
    const std::vector<Case> searches = {
        {"a word, any case", R"(tags: "brisa", fileTypes: [IMAGE, GIF], page:0, categories: [], subBrands: [])",
         {"Perfume Brisa", "Marco Brisa"}},
        {"a category", R"(tags: "", fileTypes: [IMAGE, GIF], page:0, categories: ["cuidado"], subBrands: [])", {"Kit de cuidado"}},
        {"a sub-brand and a word", R"(tags: "promo", fileTypes: [IMAGE], page:0, categories: [], subBrands: ["clasicos"])",
         {"Promo labiales"}},
        {"a type the item is not", R"(tags: "Lanzamiento", fileTypes: [IMAGE, GIF], page:0, categories: [], subBrands: [])", {}},
        {"a later page", R"(tags: "brisa", fileTypes: [IMAGE], page:1, categories: [], subBrands: [])", {}},
    };
    for (const auto& c : searches) {
        SCOPED_TRACE(c.name);
        auto [status, answer] = ask("query { search(" + c.arguments + ", brand: ZODOD, userId: 1001) { id name type } }");
        ASSERT_EQ(status, 200) << answer.dump();
        EXPECT_EQ(names(answer["data"]["search"]), c.found);
    }
    auto [filterStatus, filters] = ask("query { contentFilterTypes(brand: ZODOD) { categories { name searchKey } subBrand { name searchKey } } }");
    ASSERT_EQ(filterStatus, 200);
    EXPECT_EQ(filters["data"]["contentFilterTypes"]["categories"][0]["searchKey"], "fragancias");
    EXPECT_FALSE(filters["data"]["contentFilterTypes"]["subBrand"].empty());

    auto [skuStatus, bySku] = ask("query { sticker(sku:100, page:0, brand: ZODOD) { imageUrl nid sku }}");
    ASSERT_EQ(skuStatus, 200);
    EXPECT_EQ(names(bySku["data"]["sticker"]), (std::vector<std::string>{"1001", "1002", "1003"}));
    EXPECT_EQ(bySku["data"]["sticker"][0]["imageUrl"].get<std::string>().rfind("http://127.0.0.1:" + std::to_string(server->port()), 0), 0u);
    auto [tagStatus, byName] = ask(R"(query { sticker(tags:"perfume", page:0, brand: ZODOD) { imageUrl nid sku }})");
    ASSERT_EQ(tagStatus, 200);
    EXPECT_EQ(names(byName["data"]["sticker"]), (std::vector<std::string>{"1003", "B2"}));
    EXPECT_EQ(ask("query { sticker(sku:1, page:dos, brand: ZODOD) { sku }}").first, 400);
    EXPECT_EQ(ask(R"(query { search(tags: "x", fileTypes: [IMAGE], brand: ZODOD) { id } })").first, 400);
}

namespace {

// The width and height a PNG's header gives; nothing for what is no PNG.
std::optional<std::pair<int, int>> pngSize(const std::string& bytes) {
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || bytes.compare(12, 4, "IHDR") != 0)
        return std::nullopt;
    auto number = [&](std::size_t at) {
        int value = 0;
        for (std::size_t i = at; i < at + 4; ++i) value = value * 256 + static_cast<unsigned char>(bytes[i]);
        return value;
    };
    return std::pair{number(16), number(20)};
}

}  // namespace

// The magazine homes come in the consultant's language, chosen by the country the magazine
// framework sends, and every cover they name is a picture this server serves.
TEST_F(RecordingRouteTest, TheConversionGatewayAnswersTheMagazinesInTheConsultantsLanguageWithCoversItServes) {
    struct Case {
        const char* name;
        httplib::Headers headers;
        std::string consultantMagazine;
        const char* badge;
    };
    // The magazines are those of today's cycle, named by its number.
    const std::string cycle = LocalBackend::servedDay("{{cycle|%m}}");
    ASSERT_EQ(cycle.size(), 2u);
    const Case cases[] = {
        {"an Argentine consultant", {{"country", "AR"}, {"userId", "1001"}}, "Mi Zodod " + cycle, "Nuevo"},
        {"a Brazilian consultant", {{"country", "BR"}, {"userId", "12345"}}, "Minha Zodod " + cycle, "Novo"},
        {"no country, a consultant of Chile", {{"userId", "3003"}}, "Mi Zodod " + cycle, "Nuevo"},
        {"a country with no magazines of its own", {{"country", "ZZ"}}, "Minha Zodod " + cycle, "Novo"},
        {"a country that is no code", {{"country", "../es"}}, "Minha Zodod " + cycle, "Novo"},
    };
    const std::string own = "http://127.0.0.1:" + std::to_string(server->port());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto res = client->Post("/consultants-conversion-backend/graphql", c.headers,
                                json{{"query", "query { magazines(userId: 1001, brand: ZODOD, cycle: \"5\") { id } shortcuts { nid } }"}}.dump(),
                                "application/json");
        ASSERT_TRUE(res);
        ASSERT_EQ(res->status, 200) << res->body;
        const auto answer = json::parse(res->body, nullptr, false);
        const auto& magazines = answer["data"]["magazines"];
        ASSERT_TRUE(magazines["consultantMagazines"].is_array());
        EXPECT_EQ(magazines["consultantMagazines"][0]["name"], c.consultantMagazine);
        EXPECT_EQ(magazines["consultantMagazines"][0]["badge"]["text"], c.badge);
        EXPECT_EQ(magazines["consultantMagazines"][0]["year"], LocalBackend::servedDay("{{cycle|%Y}}"));
        EXPECT_EQ(magazines["consultantMagazines"][0]["cycle"], cycle);
        std::vector<std::string> covers;
        for (const char* row : {"consultantMagazines", "userMagazines"})
            for (const auto& magazine : magazines[row]) covers.push_back(magazine.value("coverUrl", std::string()));
        ASSERT_EQ(covers.size(), 3u);
        for (const auto& cover : covers) {
            SCOPED_TRACE(cover);
            ASSERT_EQ(cover.rfind(own + "/duridi/covers/", 0), 0u);
            auto picture = client->Get(cover.substr(own.size()));
            ASSERT_TRUE(picture);
            EXPECT_EQ(picture->status, 200);
            EXPECT_EQ(picture->get_header_value("Content-Type"), "image/png");
            // A cover as tall as the row's covers stand, at two pixels a point.
            EXPECT_EQ(pngSize(picture->body), (std::pair{244, 344}));
        }
    }
    // The branded home too.
    auto branded = client->Post("/consultants-conversion-backend/graphql", {{"country", "AR"}},
                                json{{"query", "query { magazinesByBrand(brands: [ZODOD]) { brand } }"}}.dump(), "application/json");
    ASSERT_TRUE(branded);
    ASSERT_EQ(branded->status, 200);
    const auto brands = json::parse(branded->body, nullptr, false)["data"]["magazinesByBrand"];
    ASSERT_TRUE(brands.is_array());
    EXPECT_EQ(brands[0]["configuration"]["linkMoreTitle"], "Ver más");
    EXPECT_EQ(brands[0]["magazines"][0]["coverUrl"], own + "/duridi/covers/z_1.png");
    // A cover there is none of, and a name that would leave the covers' folder.
    for (const char* path : {"/duridi/covers/nothing.png", "/duridi/covers/..%2Fmagazine.png"}) {
        SCOPED_TRACE(path);
        auto missing = client->Get(path);
        ASSERT_TRUE(missing);
        EXPECT_EQ(missing->status, 404);
    }
}

// The magazine framework's shop page and the keyboard's news tell the days of this cycle: the
// days the consultant's own cycle opens and closes on (five days from today), as her profile,
// growth path and notebook show them.
TEST_F(RecordingRouteTest, TheShortcutPagesTellTheDaysOfTodaysCycle) {
    const std::string from = LocalBackend::servedDay("{{today-15T03:00|%d/%m}}");
    const std::string to = LocalBackend::servedDay("{{today+5T03:00|%d/%m}}");
    ASSERT_EQ(from.size(), 5u);
    ASSERT_EQ(to.size(), 5u);
    struct Case {
        const char* path;
        std::string expected;
    };
    const Case cases[] = {
        {"/duridi/pages/shop_es", "del " + from + " al " + to},
        {"/duridi/pages/shop_pt", "de " + from + " a " + to},
        {"/duridi/pages/shop_en", "from " + from.substr(3) + "/" + from.substr(0, 2) + " to " + to.substr(3) + "/" + to.substr(0, 2)},
        {"/rovada/pages/novedades", "del " + from + " al " + to},
        {"/rovada/pages/novidades", "de " + from + " a " + to},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto page = client->Get(c.path);
        ASSERT_TRUE(page);
        ASSERT_EQ(page->status, 200);
        EXPECT_NE(page->body.find(c.expected), std::string::npos) << page->body;
        EXPECT_EQ(page->body.find("{{"), std::string::npos);
    }
}

// Each magazine the homes answer opens its own page, which names today's cycle in the magazine's
// language; a page no magazine names is not found.
TEST_F(RecordingRouteTest, EveryMagazineOfTheHomesOpensItsPageOfTodaysCycle) {
    const std::string cycle = LocalBackend::servedDay("{{cycle|%m}}");
    for (const char* home : {"duridi/es/home_standard.json", "duridi/en/home_standard.json", "duridi/home_standard.json",
                             "duridi/es/home_branded.json", "duridi/en/home_branded.json", "duridi/home_branded.json"}) {
        SCOPED_TRACE(home);
        auto text = LocalBackend::readSharedFixture(LocalBackend::LocalBackendConfig::defaults(), home);
        ASSERT_TRUE(text);
        std::vector<std::string> pages;
        std::function<void(const nlohmann::json&)> collect = [&](const nlohmann::json& value) {
            if (value.is_object()) {
                for (const char* key : {"viewUrl", "viewShopUrl"})
                    if (value.contains(key) && value[key].is_string()) pages.push_back(value[key].get<std::string>());
                for (const auto& member : value) collect(member);
            } else if (value.is_array()) {
                for (const auto& member : value) collect(member);
            }
        };
        collect(nlohmann::json::parse(*text));
        EXPECT_GE(pages.size(), 2u);
        for (const auto& address : pages) {
            SCOPED_TRACE(address);
            const std::string base = "{{base}}";
            ASSERT_EQ(address.rfind(base, 0), 0u);
            auto page = client->Get(address.substr(base.size()).c_str());
            ASSERT_TRUE(page);
            EXPECT_EQ(page->status, 200);
            EXPECT_NE(page->body.find(cycle), std::string::npos) << page->body;
            EXPECT_EQ(page->body.find("{{"), std::string::npos);
        }
    }
    auto unknown = client->Get("/duridi/pages/u_9_es");
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->status, 404);
}

TEST_F(RecordingRouteTest, GivesQueuedAnswersInOrderThenTheFixtureAgain) {
    ASSERT_EQ(put(R"({"answers":[{"status":503,"body":"down"},{"body":"{}"}]})"), 200);
    EXPECT_EQ(post(kComponents), (std::pair<int, std::string>{503, "down"}));
    EXPECT_EQ(post(kComponents), (std::pair<int, std::string>{200, "{}"}));
    EXPECT_EQ(post(kComponents).first, 200);
    for (const char* bad : {"not json", "[]"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(put(bad), 400);
    }
}

TEST_F(RecordingRouteTest, ARequiredAuthorizationIsCheckedUntilTheRecordIsCleared) {
    ASSERT_EQ(put(R"({"requiredAuthorization":"Bearer t"})"), 200);
    EXPECT_EQ(post(kComponents).first, 401);
    EXPECT_EQ(post(kComponents, {{"Authorization", "Bearer other"}}).first, 401);
    EXPECT_EQ(post(kComponents, {{"Authorization", "Bearer t"}}).first, 200);
    ASSERT_TRUE(control->Delete("/graphql-consultants/test/received"));
    EXPECT_TRUE(received().empty());
    EXPECT_EQ(post(kComponents).first, 200);
}

// Every recorder's controls answer only a caller with the back end's test secret: without it, or
// with another, nothing is shown, queued or cleared.
TEST_F(RecordingRouteTest, EveryRecordersControlsAskForTheTestSecret) {
    ASSERT_EQ(post(kComponents, {{"Authorization", "Bearer consultant-session"}}).first, 200);
    const std::string prefixes[] = {"/graphql-consultants", "/rovada-content", "/consultants-conversion-backend", "/zizo",
                                    "/bug-reporter", "/keyboard-extension-bff", "/data-transactional-receiver"};
    struct Caller { const char* name; httplib::Headers headers; };
    const Caller refused[] = {{"no secret", {}},
                              {"another secret", {{std::string(LocalBackend::kTestSecretHeader), "0123456789abcdef0123456789abcdef"}}},
                              {"the secret cut short", {{std::string(LocalBackend::kTestSecretHeader), server->testSecret().substr(1)}}},
                              {"the secret in the Authorization header", {{"Authorization", "Bearer " + server->testSecret()}}}};
    for (const auto& prefix : prefixes) {
        for (const auto& caller : refused) {
            SCOPED_TRACE(prefix + " " + caller.name);
            auto read = client->Get(prefix + "/test/received", caller.headers);
            ASSERT_TRUE(read);
            EXPECT_EQ(read->status, 403);
            EXPECT_EQ(read->body.find("received"), std::string::npos);
            auto queued = client->Put(prefix + "/test/answers", caller.headers, R"({"statuses":[500],"answers":[{"status":500}]})",
                                      "application/json");
            ASSERT_TRUE(queued);
            EXPECT_EQ(queued->status, 403);
            auto cleared = client->Delete(prefix + "/test/received", caller.headers);
            ASSERT_TRUE(cleared);
            EXPECT_EQ(cleared->status, 403);
        }
        auto read = control->Get(prefix + "/test/received");
        ASSERT_TRUE(read);
        EXPECT_EQ(read->status, 200) << prefix;
    }
    // The routes that only count what they were asked for keep their counts to the secret too.
    for (const char* counted : {"/video-host/test/received", "/duridi/test/requests", "/rovada-content/test/pictures"}) {
        for (const auto& caller : refused) {
            auto read = client->Get(counted, caller.headers);
            ASSERT_TRUE(read);
            EXPECT_EQ(read->status, 403) << counted << " " << caller.name;
        }
        EXPECT_EQ(control->Get(counted)->status, 200) << counted;
    }
    // Nothing was queued or cleared by the refused callers.
    EXPECT_EQ(post(kComponents).first, 200);
    EXPECT_EQ(received().size(), 2u);
}

// What the recorders keep of a request holds no credential: a header or query value that carries
// one is marked as sent, never kept.
TEST_F(RecordingRouteTest, NoRecorderKeepsACredential) {
    const std::string secrets[] = {"Bearer session-9d1f-credential", "cookie-9d1f-credential", "key-9d1f-credential",
                                   "app-9d1f-credential", "password-9d1f-credential", "auth-9d1f-credential",
                                   "session-9e2a-credential", "signature-9d1f-credential", "Bearer 9d1fcredential0123456789",
                                   "pin-9d1f-4411", "otp-9d1f-552211", "passcode-9d1f-credential", "access-code-9d1f-credential",
                                   "note-9d1f-of-no-known-header"};
    const httplib::Headers sent{{"Authorization", secrets[0]}, {"Cookie", "zodod_session=" + secrets[1]},
                                {"x-api-key", secrets[2]}, {"X-Application-Token", secrets[3]},
                                {"Consultant-Token", secrets[4]}, {"X-Auth", secrets[5]},
                                {"X-Session", secrets[6]}, {"X-Signature", secrets[7]},
                                {"X-Forwarded-Client", secrets[8]}, {"X-Pin", secrets[9]}, {"X-Otp", secrets[10]},
                                {"X-Passcode", secrets[11]}, {"X-Access-Code", secrets[12]}, {"X-Note", secrets[13]},
                                {"brand", "ZODOD"}};
    ASSERT_TRUE(client->Post("/graphql-consultants/graphql?token=" + secrets[0].substr(7) + "&cid=1", sent,
                             json{{"query", kComponents}}.dump(), "application/json"));
    ASSERT_TRUE(client->Get("/zkd-panel-catalog-share-api/AR/config/code/1001", sent));
    ASSERT_TRUE(client->Post("/bug-reporter/reports", sent, json{{"kind", "bug"}, {"comment", "x"}}.dump(), "application/json"));
    ASSERT_TRUE(client->Get("/keyboard-extension-bff/home?password=" + secrets[4], sent));
    ASSERT_TRUE(client->Post("/data-transactional-receiver/user-action", sent, "{}", "application/json"));
    ASSERT_TRUE(client->Get("/video-host/oauth/verify", sent));
    struct Recorder { const char* path; const char* headersKey; };
    const Recorder recorders[] = {{"/graphql-consultants/test/received", "headers"}, {"/zizo/test/received", "headers"},
                                  {"/bug-reporter/test/received", "headers"}, {"/keyboard-extension-bff/test/received", "headers"},
                                  {"/data-transactional-receiver/test/received", "headers"}, {"/video-host/test/received", nullptr}};
    for (const auto& recorder : recorders) {
        SCOPED_TRACE(recorder.path);
        auto res = control->Get(recorder.path);
        ASSERT_TRUE(res);
        ASSERT_EQ(res->status, 200);
        for (const auto& secret : secrets) EXPECT_EQ(res->body.find(secret.substr(secret.find(' ') + 1)), std::string::npos) << secret;
        EXPECT_EQ(res->body.find(server->testSecret()), std::string::npos);
        const auto received = json::parse(res->body)["received"];
        ASSERT_EQ(received.size(), 1u);
        if (!recorder.headersKey) continue;
        const auto& headers = received[0][recorder.headersKey];
        // Only the headers the tests read keep their values; every other shows it was sent.
        for (const char* name : {"Authorization", "Cookie", "x-api-key", "X-Application-Token", "Consultant-Token", "X-Auth",
                                 "X-Session", "X-Signature", "X-Forwarded-Client", "X-Pin", "X-Otp", "X-Passcode",
                                 "X-Access-Code", "X-Note"})
            EXPECT_EQ(headers.value(name, ""), "<redacted>") << name;
        EXPECT_EQ(headers.value("brand", ""), "ZODOD");
    }
    const auto graphql = json::parse(control->Get("/graphql-consultants/test/received")->body)["received"][0];
    EXPECT_NE(graphql["query"].get<std::string>().find("cid=1"), std::string::npos);
    EXPECT_NE(graphql["query"].get<std::string>().find("token=<redacted>"), std::string::npos);
}

namespace {

// A body whose credentials a recorder must not keep, and the texts of it that are data.
struct CredentialBody {
    const char* name;
    std::string body;
    const char* contentType;
    std::vector<std::string> credentials;  // none of them is kept
    std::vector<std::string> data;         // each of them is
};

}  // namespace

// What a body sends as a credential is recorded as "<redacted>", told by what it is: a member of a
// credential's name at any depth, a value shaped as one under any name (a bearer authorization, a
// web token, a session this back end issued), a form's field; what is data stays as it was sent.
TEST_F(RecordingRouteTest, NoRecorderKeepsABodysCredential) {
    const std::string issued = server->issueAccessToken("1001");
    const std::string webToken = "eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxMDAxIn0.c2lnbmF0dXJlLTlkMWYtY3JlZGVudGlhbA";
    const std::vector<CredentialBody> bodies = {
        {"members of a credential's name, at any depth",
         json{{"operationName", "UserLogin"},
              {"variables", {{"data", {{"userId", "demo"}, {"password", "Demo2024!-9d1f"}, {"grantType", "password"}}}}},
              {"session", {{"accessToken", "access-9d1f-kept-nowhere"}, {"refresh_token", "refresh-9d1f-kept-nowhere"}}},
              {"keys", json::array({{{"apiKey", "api-9d1f-kept-nowhere"}, {"label", "principal"}}})},
              {"sessionId", "7d3c0f7e-uso-de-la-app"}}
             .dump(),
         "application/json",
         {"Demo2024!-9d1f", "access-9d1f-kept-nowhere", "refresh-9d1f-kept-nowhere", "api-9d1f-kept-nowhere"},
         {"\"userId\":\"demo\"", "\"grantType\":\"password\"", "principal", "7d3c0f7e-uso-de-la-app"}},
        {"values shaped as credentials under any name",
         json{{"comment", "Bearer of bad news"}, {"header", "Bearer 9d1f0123456789abcdefcredential"}, {"link", webToken},
              {"value", issued}}
             .dump(),
         "application/json", {"9d1f0123456789abcdefcredential", webToken, issued}, {"Bearer of bad news"}},
        {"a form's fields", "username=demo&password=Demo2024%21-9d1f&client_secret=form-9d1f-secret&grant_type=password",
         "application/x-www-form-urlencoded", {"Demo2024%21-9d1f", "form-9d1f-secret"}, {"username=demo", "grant_type=password"}},
        {"text that is no JSON", "token: " + issued + " sent with Bearer 9d1f0123456789abcdefcredential", "text/plain",
         {issued, "9d1f0123456789abcdefcredential"}, {"sent with"}},
        // Told by what they are, whatever the body says it is or how it is written.
        {"a form that is no pairs", "Bearer 9d1f0123456789abcdefcredential&" + issued + "&nota", "application/x-www-form-urlencoded",
         {"9d1f0123456789abcdefcredential", issued}, {"nota"}},
        {"pairs sent as plain text", "usuario=ana&pin=4411&clave=clave-9d1f-plana&cvv=9174&senha=senha-9d1f&grupo=12",
         "text/plain", {"4411", "clave-9d1f-plana", "9174", "senha-9d1f"}, {"usuario=ana", "grupo=12"}},
        {"members a password goes by",
         json{{"pin", "5522"}, {"cvv", "9183"}, {"passcode", "passcode-9d1f"}, {"authCode", "auth-code-9d1f"},
              {"new_pass", "new-pass-9d1f"}, {"senha", "senha-9d1f-json"}, {"contrasena", "contrasena-9d1f"},
              {"clave", "clave-9d1f"}, {"cycle", "202612"}}
             .dump(),
         "application/json",
         {"5522", "9183", "passcode-9d1f", "auth-code-9d1f", "new-pass-9d1f", "senha-9d1f-json", "contrasena-9d1f", "clave-9d1f"},
         {"202612"}},
        {"JSON inside a text", json{{"payload", json{{"password", "inner-9d1f-secret"}, {"step", 2}}.dump()}}.dump(),
         "application/json", {"inner-9d1f-secret"}, {"step"}},
        {"a GraphQL query's arguments",
         json{{"query", "mutation { signIn(login: \"ana\", password: \"query-9d1f-secret\", pin: 7788) { ok } }"}}.dump(),
         "application/json", {"query-9d1f-secret", "7788"}, {"signIn(login"}},
        {"XML", "<login><user>ana</user><password>xml-9d1f-secret</password><pin>6633</pin></login>", "application/xml",
         {"xml-9d1f-secret", "6633"}, {"<user>ana</user>"}},
        {"JSON with bytes after it", R"({"password":"trailing-9d1f-secret","step":3} and more)", "application/json",
         {"trailing-9d1f-secret"}, {"and more"}},
        {"an escaped member name", R"({"pass\u0077ord":"escaped-9d1f-secret"} .)", "application/json", {"escaped-9d1f-secret"},
         {"\"pass"}},
    };
    struct Recorder {
        const char* path;
        const char* received;
    };
    const Recorder recorders[] = {{"/graphql-consultants/graphql", "/graphql-consultants/test/received"},
                                  {"/data-transactional-receiver/user-action", "/data-transactional-receiver/test/received"},
                                  {"/keyboard-extension-bff/shortenLink", "/keyboard-extension-bff/test/received"},
                                  {"/bug-reporter/reports", "/bug-reporter/test/received"}};
    for (const auto& recorder : recorders) {
        for (const auto& c : bodies) {
            SCOPED_TRACE(std::string(recorder.path) + ": " + c.name);
            ASSERT_EQ(control->Delete(recorder.received)->status, 200);
            ASSERT_TRUE(client->Post(recorder.path, c.body, c.contentType));
            auto res = control->Get(recorder.received);
            ASSERT_TRUE(res);
            const auto received = json::parse(res->body)["received"];
            ASSERT_EQ(received.size(), 1u);
            const std::string kept = received[0]["body"].get<std::string>();
            for (const auto& credential : c.credentials) EXPECT_EQ(res->body.find(credential), std::string::npos) << credential;
            EXPECT_NE(kept.find("<redacted>"), std::string::npos) << kept;
            for (const auto& data : c.data) EXPECT_NE(kept.find(data), std::string::npos) << data << " in " << kept;
        }
    }
}

// A recorder keeps a bounded record however many or however large the requests it takes: of coded
// bodies that decode to 8 MB each, the start of each body and its whole length; of more requests
// than it keeps, the latest; of large ones, no more bytes than its bound in all.
TEST_F(RecordingRouteTest, EveryRecorderKeepsABoundedRecordUnderAFlood) {
    using Kept = LocalBackend::RecordedRequests;
    const std::string large = json{{"note", std::string(std::size_t{8} << 20, 'x')}}.dump();
    const std::string gzipped = LocalBackendTest::coded(large, LocalBackendTest::Coding::gzip);
    ASSERT_LT(gzipped.size(), std::size_t{16} << 10);
    const std::string chunk = json{{"note", std::string(Kept::kKeptBodyBytes, 'y')}}.dump();
    const auto flood = [&](const std::string& path, int count, const std::function<std::string(int)>& body,
                           const httplib::Headers& headers = {}) {
        // A few clients at once, as a flood comes.
        constexpr int kClients = 4;
        std::vector<std::thread> clients;
        for (int t = 0; t < kClients; ++t) {
            clients.emplace_back([&, t] {
                httplib::Client c("127.0.0.1", server->port());
                c.set_read_timeout(60, 0);
                for (int i = t; i < count; i += kClients) c.Post(path, headers, body(i), "application/json");
            });
        }
        for (auto& c : clients) c.join();
    };
    struct Recorder {
        const char* name;
        const char* path;
        const char* received;
    };
    const Recorder recorders[] = {
        {"the user actions' receiver", "/data-transactional-receiver/user-action", "/data-transactional-receiver/test/received"},
        {"the keyboard's back end", "/keyboard-extension-bff/shortenLink", "/keyboard-extension-bff/test/received"}};
    for (const auto& recorder : recorders) {
        SCOPED_TRACE(recorder.name);
        const auto read = [&](std::size_t& bytes) {
            auto res = control->Get(recorder.received);
            EXPECT_TRUE(res);
            bytes = res ? res->body.size() : 0;
            return res ? json::parse(res->body)["received"] : json();
        };
        std::size_t bytes = 0;

        flood(recorder.path, 2, [&](int) { return gzipped; }, {{"Content-Encoding", "gzip"}});
        auto received = read(bytes);
        ASSERT_EQ(received.size(), 2u);
        for (const auto& entry : received) {
            EXPECT_EQ(entry["body"].get<std::string>().size(), Kept::kKeptBodyBytes);
            EXPECT_EQ(entry["bodyBytes"], large.size());
        }
        EXPECT_LT(bytes, 2 * Kept::kKeptBodyBytes + 64 * 1024);

        ASSERT_EQ(control->Delete(recorder.received)->status, 200);
        const int many = static_cast<int>(Kept::kKeptRequests) + 20;
        flood(recorder.path, many, [](int i) { return json{{"n", i}}.dump(); });
        received = read(bytes);
        ASSERT_EQ(received.size(), Kept::kKeptRequests);
        std::vector<bool> kept(static_cast<std::size_t>(many), false);
        for (const auto& entry : received) kept[static_cast<std::size_t>(json::parse(entry["body"].get<std::string>())["n"].get<int>())] = true;
        // The last request of each client is among those kept.
        for (int i = many - 4; i < many; ++i) EXPECT_TRUE(kept[static_cast<std::size_t>(i)]) << i;

        ASSERT_EQ(control->Delete(recorder.received)->status, 200);
        flood(recorder.path, static_cast<int>(Kept::kKeptBytes / Kept::kKeptBodyBytes) + 40, [&](int) { return chunk; });
        received = read(bytes);
        EXPECT_LT(received.size(), Kept::kKeptBytes / Kept::kKeptBodyBytes + 40);
        EXPECT_LE(bytes, Kept::kKeptBytes + 64 * 1024);
        ASSERT_EQ(control->Delete(recorder.received)->status, 200);
    }
}

}  // namespace recording_route_test
