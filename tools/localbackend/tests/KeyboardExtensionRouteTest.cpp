// KeyboardExtensionRouteTest.cpp — the keyboard back end's content in the consultant's language:
// chosen by the language, country and consultant a request carries.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <sdk/testing/Testing.h>

#include <filesystem>
#include <fstream>

#include "KeyboardContentLanguage.h"
#include "LocalBackend.h"

namespace keyboard_extension_route_test {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Creates the parent folders first, since std::ofstream makes none. The stream is a temporary, so
// it is flushed and closed when the statement ends: a server started on the next line reads the
// whole file. Binary mode keeps the UTF-8 text byte for byte.
void writeFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Calls the chooser directly, with no server, so a wrong order of folders shows here rather than
// as a wrong language in the route tests below.
TEST(KeyboardContentFolders, FollowTheLanguageThenTheCountryThenTheConsultantAndEndInPortuguese) {
    struct Case {
        const char* name;
        const char* language;
        const char* country;
        const char* persona;
        // Compared as a whole vector, so the order and the length count as well as the names: the
        // first folder is the one preferred.
        std::vector<std::string> folders;
    };
    // A tag with a region gives itself, then its bare language, then "pt": "es-ar" gives es-ar,
    // es, pt. "pt-br" gives just pt-br and pt, because the closing "pt" is not repeated. A country
    // gives a bare language with no regional folder, so "CL" alone starts at "es". A value that is
    // not a well-formed code counts as absent and the next source is asked: "../../signin" with
    // "AR" gives es, pt, while "A/" with the consultant's "en-MY" gives en-my, en, pt.
    const Case cases[] = {
        {"an Argentine keyboard", "es-ar", "AR", "es-AR", {"es-ar", "es", "pt"}},
        {"a Malaysian keyboard", "en-my", "MY", "", {"en-my", "en", "pt"}},
        {"a Brazilian keyboard", "pt-br", "BR", "", {"pt-br", "pt"}},
        {"the language wins over the country", "es-mx", "MY", "", {"es-mx", "es", "pt"}},
        {"a tag in capitals or with an underscore", "EN_my", "", "", {"en-my", "en", "pt"}},
        {"a bare language", "es", "", "", {"es", "pt"}},
        {"the country without a language", "", "CL", "", {"es", "pt"}},
        {"a country in lower case", "", "my", "", {"en", "pt"}},
        {"the consultant without language or country", "", "", "es-PE", {"es-pe", "es", "pt"}},
        {"nothing told", "", "", "", {"pt"}},
        {"an unknown country", "", "FR", "", {"pt"}},
        {"a language that would climb out of the folder", "../../signin", "AR", "", {"es", "pt"}},
        {"a language with a slash", "es/ar", "", "", {"pt"}},
        {"a country that is no code", "", "A/", "en-MY", {"en-my", "en", "pt"}},
    };
    for (const auto& c : cases) {
        // The rows share one EXPECT_EQ, so the trace is what tells which of them failed; the loop
        // goes on to the rest.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LocalBackend::keyboardContentFolders(c.language, c.country, c.persona), c.folders);
    }
}

// Runs the real server in this process and talks to it over HTTP. GoogleTest builds a new fixture
// for each test, so link counts and recorded requests start afresh, and the exact numbers expected
// below do not depend on which tests ran before.
class KeyboardExtensionRouteTest : public ::testing::Test {
protected:
    // Begins with the bundled content. A test that needs fixtures of its own calls start() again
    // with another config.
    void SetUp() override { start(LocalBackend::LocalBackendConfig::defaults()); }
    // May be called twice in one test: the assignments replace the earlier server and client. The
    // ASSERT needs a function returning void, and it leaves only start(); GoogleTest skips the
    // test body when it fails under SetUp, but not when the body itself made the call.
    void start(LocalBackend::LocalBackendConfig config) {
        server = std::make_unique<LocalBackend::Server>(std::move(config));
        std::string error;
        ASSERT_TRUE(server->start(error)) << error;
        // Made after start() has succeeded, because the port the client must use is read from the
        // running server.
        client = std::make_unique<httplib::Client>("127.0.0.1", server->port());
    }
    // The body of a GET, with the keyboard's headers; null when the answer is not 200.
    json get(const std::string& path, const httplib::Headers& headers) {
        // A response that never came tests false, so it has to be checked before its status is
        // read.
        auto res = client->Get(path, headers);
        if (!res || res->status != 200) return nullptr;
        // With exceptions turned off, a body that is not JSON comes back as a discarded value.
        // Neither that nor the null above is an object, so one is_object() check in the callers
        // covers both failures.
        return json::parse(res->body, nullptr, false);
    }
    static std::vector<std::string> sectionNames(const json& home) {
        std::vector<std::string> names;
        // Turns a failed request into an empty list, which then shows as an ordinary mismatch with
        // the expected names. Past this guard the home must hold "sections", each with a string
        // "name": get<std::string>() throws on another type.
        if (!home.is_object()) return names;
        for (const auto& section : home["sections"]) names.push_back(section["name"].get<std::string>());
        return names;
    }

    // Declared before the client, so it is destroyed after it.
    std::unique_ptr<LocalBackend::Server> server;
    std::unique_ptr<httplib::Client> client;
};

// The same order of sources as in the folder test, now carried by request headers and seen through
// the content that is served.
TEST_F(KeyboardExtensionRouteTest, TheHomeSpeaksTheLanguageTheRequestCarries) {
    // "Revistas" is the same word in Spanish and Portuguese; the first two names are what tell
    // these sets apart.
    const std::vector<std::string> spanish = {"Textos listos", "Imágenes", "Revistas"};
    const std::vector<std::string> portuguese = {"Textos prontos", "Imagens", "Revistas"};
    const std::vector<std::string> english = {"Ready texts", "Pictures", "Magazines"};
    struct Case {
        const char* name;
        httplib::Headers headers;
        std::vector<std::string> sections;
    };
    // Besides the plain pairs, the rows show each fallback. "5005" alone reads English, through
    // the language her persona tells. "fr-fr" is a well-formed tag, but no set exists for it, so
    // the search ends at Portuguese. "../pt" is dropped as a tag and "CO" decides, giving Spanish;
    // were the path followed, the answer would be Portuguese. An empty userId counts as none.
    const Case cases[] = {
        {"Argentina", {{"country", "AR"}, {"language", "es-ar"}, {"userId", "1001"}}, spanish},
        {"Chile", {{"country", "CL"}, {"language", "es-cl"}, {"userId", "3003"}}, spanish},
        {"Mexico", {{"country", "MX"}, {"language", "es-mx"}}, spanish},
        {"Peru", {{"country", "PE"}, {"language", "es-pe"}}, spanish},
        {"Malaysia", {{"country", "MY"}, {"language", "en-my"}, {"userId", "5005"}}, english},
        {"Brazil", {{"country", "BR"}, {"language", "pt-br"}}, portuguese},
        {"a keyboard that knows no consultant", {{"country", "BR"}, {"language", "pt-br"}, {"userId", ""}}, portuguese},
        {"no headers at all", {}, portuguese},
        {"a country alone", {{"country", "EC"}}, spanish},
        {"a consultant alone", {{"userId", "5005"}}, english},
        {"a language with no set of its own", {{"language", "fr-fr"}}, portuguese},
        {"a language that names a path", {{"language", "../pt"}, {"country", "CO"}}, spanish},
        {"a consultant that names a path", {{"userId", "../../signin"}}, portuguese},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sectionNames(get("/keyboard-extension-bff/home", c.headers)), c.sections);
    }
}

// Each persona's home names her own shop, and the links made for it are hers: two consultants of
// one language never type the same link.
TEST_F(KeyboardExtensionRouteTest, EachPersonaHasHerOwnShopAndHerOwnLinks) {
    // Sends the consultant's code and nothing else, so both the language and the shop must come
    // from her persona. A failed request gives an empty id, which matches no expectation.
    auto shopOf = [&](const char* code) {
        const auto home = get("/keyboard-extension-bff/home", {{"userId", code}});
        return home.is_object() ? home["shop"].value("id", "") : std::string();
    };
    EXPECT_EQ(shopOf("6006"), "tienda-mariana-6006");
    // This shop and the next differ only in the code at their end, which is what keeps the links
    // of two consultants with the same first name apart.
    EXPECT_EQ(shopOf("8008"), "tienda-lucia-8008");
    EXPECT_EQ(shopOf("2002"), "tienda-lucia-2002");
    EXPECT_EQ(shopOf("5005"), "shop-nurul-5005");
    // A keyboard that names no persona reads the shared home's shop.
    EXPECT_EQ(get("/keyboard-extension-bff/home", {{"country", "MX"}})["shop"].value("id", ""), "tienda-ana");

    // Returns the link, or "(failed)", a text no link can equal, so a refused request shows up in
    // the comparison.
    auto shorten = [&](const std::string& shop) {
        const json body{{"type", "HOME_ED"}, {"linkParams", {{"url", "https://mitienda.example/consultora/" + shop}, {"shopId", shop}}}};
        auto res = client->Post("/keyboard-extension-bff/shortenLink", body.dump(), "application/json");
        if (!res || res->status != 200) return std::string("(failed)");
        return json::parse(res->body)["shortenLink"].value("link", "");
    };
    const std::string base = "http://127.0.0.1:" + std::to_string(server->port()) + "/s/";
    // The order of these calls matters, because each shop has a count of its own: the first shop
    // gets 1, the second also gets 1, and the first shop's next request gets 2. An empty shop id
    // adds no path segment and has its own count, hence the bare "1" at the end.
    EXPECT_EQ(shorten("tienda-mariana-6006"), base + "tienda-mariana-6006/1");
    EXPECT_EQ(shorten("tienda-lucia-8008"), base + "tienda-lucia-8008/1");
    EXPECT_EQ(shorten("tienda-mariana-6006"), base + "tienda-mariana-6006/2");
    EXPECT_EQ(shorten(""), base + "1");
}

// Short links are counted for a bounded number of shops: past them the shop whose first link is
// the oldest is forgotten, and its next link is numbered past every one made, so that no short link
// is made twice; a shop's name longer than any shop's is refused.
TEST_F(KeyboardExtensionRouteTest, NoShortLinkIsMadeTwiceHoweverManyShopsAsk) {
    // Unlike the helper of the test above, this one returns the status in brackets, so that the
    // refusal at the end can be compared as "(400)".
    const auto shorten = [&](const std::string& shop) {
        const json body{{"type", "HOME_ED"}, {"linkParams", {{"url", "https://mitienda.example/" + shop}, {"shopId", shop}}}};
        auto res = client->Post("/keyboard-extension-bff/shortenLink", body.dump(), "application/json");
        if (!res || res->status != 200) return std::string("(") + (res ? std::to_string(res->status) : "no answer") + ")";
        return json::parse(res->body)["shortenLink"].value("link", "");
    };
    const std::string base = "http://127.0.0.1:" + std::to_string(server->port()) + "/s/";
    // Two links are made for this shop so that its highest number is 2 when it is forgotten. These
    // are ASSERTs because the later numbers mean nothing if these are wrong.
    ASSERT_EQ(shorten("tienda-primera"), base + "tienda-primera/1");
    ASSERT_EQ(shorten("tienda-primera"), base + "tienda-primera/2");
    // A thousand more shops: the last of them is one too many, and the first shop is forgotten.
    for (int i = 0; i < 1023; ++i) ASSERT_EQ(shorten("tienda-" + std::to_string(i)), base + "tienda-" + std::to_string(i) + "/1") << i;
    // The first shop and the loop's 1023 make 1024 shops counted; this is the 1025th, which pushes
    // the oldest out. Only the start of the link is compared, so the number a new shop receives at
    // this point is left open.
    ASSERT_EQ(shorten("tienda-1023").rfind(base + "tienda-1023/", 0), 0u);
    // A forgotten shop that began again at 1 would repeat the link made at the top. Its highest
    // number was 2, so 3 is expected.
    EXPECT_EQ(shorten("tienda-primera"), base + "tienda-primera/3");
    EXPECT_EQ(shorten(std::string(300, 's')), "(400)");
}

TEST_F(KeyboardExtensionRouteTest, FoldersComeInTheSameLanguageWithTheServersOwnAddress) {
    const httplib::Headers argentina = {{"country", "AR"}, {"language", "es-ar"}, {"userId", "1001"}};
    // is_object() is asserted before the items are read, as get() gives null for a refused request
    // and a discarded value for a malformed body.
    auto texts = get("/keyboard-extension-bff/folder/123?shopId=tienda-ana", argentina);
    ASSERT_TRUE(texts.is_object());
    EXPECT_EQ(texts["keyboardContentByCategory"][0]["name"], "Buenos días");
    EXPECT_EQ(texts["keyboardContentByCategory"][0]["text"], "¡Buenos días! Conoce las novedades del ciclo.");
    auto pictures = get("/keyboard-extension-bff/folder/456", {{"country", "MY"}, {"language", "en-my"}});
    ASSERT_TRUE(pictures.is_object());
    EXPECT_EQ(pictures["keyboardContentByCategory"][0]["name"], "Flower");
    // The port is taken from the running server, so the picture's address has to name the server
    // that answered and cannot be a constant.
    EXPECT_EQ(pictures["keyboardContentByCategory"][0]["imageFull"],
              "http://127.0.0.1:" + std::to_string(server->port()) + "/keyboard-extension-bff/pictures/flower.png");
    auto portuguese = get("/keyboard-extension-bff/folder/123", {});
    ASSERT_TRUE(portuguese.is_object());
    EXPECT_EQ(portuguese["keyboardContentByCategory"][0]["name"], "Bom dia");
    // A folder no set holds, and one whose name is no file name.
    for (const char* path : {"/keyboard-extension-bff/folder/999", "/keyboard-extension-bff/folder/..%2Fhome"}) {
        // "%2F" decodes to a slash, so the second name reads "../home". The client is called
        // directly here because get() turns each status but 200 into null, and 404 is the point.
        SCOPED_TRACE(path);
        auto res = client->Get(path, argentina);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 404);
    }
}

// The keyboard draws every item but a text from its small picture: a video's poster, a
// magazine's cover, a page's preview. Each one's picture is there, and is a picture.
TEST_F(KeyboardExtensionRouteTest, EveryPictureItemOfEveryLanguageHasASmallPictureTheServerServes) {
    const std::string own = "http://127.0.0.1:" + std::to_string(server->port());
    // Only the country is sent; the three of them choose the Spanish, English and Portuguese sets
    // in turn.
    for (const char* country : {"AR", "MY", "BR"}) {
        for (const char* folder : {"123", "456"}) {
            SCOPED_TRACE(std::string(country) + " folder " + folder);
            auto items = get(std::string("/keyboard-extension-bff/folder/") + folder, {{"country", country}});
            ASSERT_TRUE(items.is_object());
            // Counts the items that reach the end of the loop. Without it, a folder with no items,
            // or with texts alone, would pass without a single picture being asked for.
            int pictured = 0;
            for (const auto& item : items["keyboardContentByCategory"]) {
                if (item.value("type", std::string()) == "text") continue;
                SCOPED_TRACE(item.dump());
                const std::string mini = item.value("imageMini", std::string());
                // The address must begin with this server's own, for the next step cuts exactly
                // that many characters off to get the path for a client already bound to the host.
                ASSERT_EQ(mini.rfind(own + "/keyboard-extension-bff/pictures/", 0), 0u);
                auto picture = client->Get(mini.substr(own.size()));
                ASSERT_TRUE(picture);
                EXPECT_EQ(picture->status, 200);
                // Looks at the opening bytes, the eight-byte PNG signature or "GIF89a", so an
                // error page sent with status 200 does not count as a picture.
                const bool png = picture->body.rfind("\x89PNG\r\n\x1a\n", 0) == 0;
                const bool gif = picture->body.rfind("GIF89a", 0) == 0;
                EXPECT_TRUE(png || gif) << picture->body.substr(0, 16);
                ++pictured;
            }
            EXPECT_EQ(pictured, std::string(folder) == "123" ? 2 : 3);
        }
    }
}

TEST_F(KeyboardExtensionRouteTest, AConsultantsOwnContentComesBeforeHerLanguagesSet) {
    // Files are written before start(). Consultant 1001 has a Spanish set of her own, 3003 has a
    // persona but no set, and the shared content exists in "es" and "pt". Each home has a
    // different section name, so the name tells which file was read.
    const std::string root = sdk::test::makeTempDir("keyboard-fixtures");
    writeFile(fs::path(root) / "personas" / "1001" / "persona.json", R"({"language":"es-AR"})");
    writeFile(fs::path(root) / "personas" / "1001" / "keyboard" / "es" / "home.json",
              R"({"sections":[{"id":"1","name":"Lo de Ana"}],"configuration":{}})");
    writeFile(fs::path(root) / "personas" / "3003" / "persona.json", R"({"language":"es-CL"})");
    writeFile(fs::path(root) / "keyboard" / "es" / "home.json", R"({"sections":[{"id":"1","name":"De todas"}],"configuration":{}})");
    writeFile(fs::path(root) / "keyboard" / "pt" / "home.json", R"({"sections":[{"id":"1","name":"De todos"}],"configuration":{}})");
    LocalBackend::LocalBackendConfig config;
    config.fixturesRoot = root;
    start(config);
    // "es-ar" gives the folders es-ar, es, pt. No es-ar folder exists here, so "es" is the first
    // to match, and hers is taken before the shared one.
    EXPECT_EQ(sectionNames(get("/keyboard-extension-bff/home", {{"language", "es-ar"}, {"userId", "1001"}})),
              std::vector<std::string>{"Lo de Ana"});
    EXPECT_EQ(sectionNames(get("/keyboard-extension-bff/home", {{"userId", "1001"}})), std::vector<std::string>{"Lo de Ana"})
        << "her persona tells her language";
    // Same language, but 3003 has no keyboard folder, so the shared Spanish home answers.
    EXPECT_EQ(sectionNames(get("/keyboard-extension-bff/home", {{"language", "es-cl"}, {"userId", "3003"}})),
              std::vector<std::string>{"De todas"});
    // "pt-br" gives pt-br, then pt. Her "es" folder is not on that list, so the language asked for
    // outweighs having content of her own.
    EXPECT_EQ(sectionNames(get("/keyboard-extension-bff/home", {{"language", "pt-br"}, {"userId", "1001"}})),
              std::vector<std::string>{"De todos"}) << "her own set is in Spanish only";
}

TEST_F(KeyboardExtensionRouteTest, AHomeNoSetHoldsIsNotFound) {
    const std::string root = sdk::test::makeTempDir("keyboard-fixtures");
    // The only set is one the request must not reach: "en-my" leads to en-my, en and pt, and "es"
    // is in none of them.
    writeFile(fs::path(root) / "keyboard" / "es" / "home.json", R"({"sections":[],"configuration":{}})");
    LocalBackend::LocalBackendConfig config;
    config.fixturesRoot = root;
    start(config);
    auto res = client->Get("/keyboard-extension-bff/home", httplib::Headers{{"language", "en-my"}});
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 404);
    // A request answered 404 is recorded too, with the headers it carried. The list holds exactly
    // one entry because start() made a new server and reading the record adds nothing to it.
    auto received = json::parse(server->testClient().Get("/keyboard-extension-bff/test/received")->body)["received"];
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0]["status"], 404);
    EXPECT_EQ(received[0]["headers"]["language"], "en-my");
}

}  // namespace
}  // namespace keyboard_extension_route_test
