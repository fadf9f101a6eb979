// PersonaGatewayTest.cpp — the GraphQL gateway over real HTTP with the bundled fixtures: answers
// by persona and variables, state kept across mutations, faults asked for through the control route.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <sdk/net/URLSession.h>
#include <sdk/testing/Testing.h>
#include <sdk/testing/TreePaths.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <ctime>
#include <tuple>

#include "FixtureDays.h"
#include "GraphQLGateway.h"
#include "LocalBackend.h"
#include "OperationAnswers.h"
#include "Personas.h"
#include "Runtime.h"

namespace persona_gateway_test {

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

struct Answer {
    int status = 0;
    std::string body;
    std::optional<sdk::Error> error;
    Json json() const { return Json::parse(body, nullptr, false); }
};

// `testSecret`, when given, goes in the header the back end's controls ask for.
Answer call(const std::string& url, const std::string& method, const std::string& body, const std::string& token = {},
            const std::string& testSecret = {}) {
    sdk::URLRequest request(*sdk::URL::fromString(url));
    request.httpMethod = method;
    if (!body.empty()) {
        request.setHTTPBody(body);
        request.setValue(std::string("application/json"), "Content-Type");
    }
    if (!token.empty()) request.setValue(token, "Authorization");
    if (!testSecret.empty()) request.setValue(testSecret, std::string(LocalBackend::kTestSecretHeader));
    Answer answer;
    bool done = false;
    auto session = sdk::URLSession::make(sdk::URLSessionConfiguration::ephemeral(), nullptr, sdk::URLSession::mainQueue());
    session
        ->dataTask(request,
                   [&](std::optional<sdk::Data> data, std::shared_ptr<const sdk::URLResponse> response,
                       std::optional<sdk::Error> error) {
                       if (auto http = std::dynamic_pointer_cast<const sdk::HTTPURLResponse>(response)) {
                           answer.status = http->statusCode();
                       }
                       if (data) answer.body.assign(data->begin(), data->end());
                       answer.error = error;
                       done = true;
                   })
        ->resume();
    sdk::test::runMainQueueUntil([&] { return done; });
    session->finishTasksAndInvalidate();
    return answer;
}

void writeFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// An operation answered by code, registered as a gateway's file would.
const LocalBackend::OperationRegistration countedOperation(
    "ZzCountCalls", [](const LocalBackend::LocalBackendConfig&, LocalBackend::StateStore&, const LocalBackend::OperationRequest& r)
        -> std::optional<LocalBackend::GraphQLAnswer> {
        if (!r.variables.contains("n")) return std::nullopt;  // left to the fixture (there is none)
        return LocalBackend::GraphQLAnswer{200, Json{{"data", {{"n", r.variables["n"]}, {"for", r.persona ? r.persona->code : ""}}}}.dump()};
    });

class PersonaGatewayTest : public ::testing::Test {
protected:
    void SetUp() override { start(LocalBackend::LocalBackendConfig::defaults()); }

    void start(LocalBackend::LocalBackendConfig config) {
        server_ = std::make_unique<LocalBackend::Server>(config);
        std::string error;
        ASSERT_TRUE(server_->start(error)) << error;
    }

    Answer graphql(const std::string& name, const Json& variables, const std::string& token) {
        return call(server_->baseURL() + "/graphql", "POST",
                    Json{{"operationName", name}, {"query", "query " + name + " { x }"}, {"variables", variables}}.dump(), token);
    }
    Json data(const std::string& name, const Json& variables, const std::string& token) {
        Answer a = graphql(name, variables, token);
        EXPECT_EQ(a.status, 200) << a.body;
        Json j = a.json();
        EXPECT_TRUE(j.is_object() && j.contains("data") && !j.contains("errors")) << a.body;
        return j.is_object() ? j.value("data", Json()) : Json();
    }
    std::string errorCode(const Answer& a) {
        Json j = a.json();
        if (!j.is_object() || !j.contains("errors") || !j["errors"].is_array() || j["errors"].empty()) return "(no error) " + a.body;
        return j["errors"][0]["extensions"].value("code", std::string());
    }
    Answer control(const std::string& method, const std::string& path, const Json& body = nullptr) {
        return call(server_->baseURL() + path, method, body.is_null() ? std::string() : body.dump(), {}, server_->testSecret());
    }
    // A session of that consultant the back end issued, one a test.
    std::string session(const std::string& code) {
        auto [at, added] = sessions_.emplace(code, std::string());
        if (added) at->second = server_->issueAccessToken(code);
        return at->second;
    }
    std::string signIn(const std::string& login, const std::string& password) {
        Json d = data("UserLogin", {{"data", {{"grantType", "password"}, {"userId", login}, {"password", password}}}}, "");
        return d["login"].value("accessToken", std::string());
    }

    std::unique_ptr<LocalBackend::Server> server_;
    std::map<std::string, std::string> sessions_;
};

std::vector<std::string> ids(const Json& list) {
    std::vector<std::string> out;
    for (const auto& o : list) out.push_back(o.value("id", std::string()));
    return out;
}

TEST_F(PersonaGatewayTest, TheTokenTellsWhoseAnswerItIs) {
    const std::string demo = signIn("demo", "Demo2024!");
    ASSERT_EQ(demo.rfind("access-1001-", 0), 0u) << demo;
    struct Case {
        std::string token;
        std::string unread;
        std::size_t count;
    };
    const Case cases[] = {
        {demo, "2", 26},                 // the demo consultant
        {session("3003"), "3", 5},       // the consultant of Chile
        {session("2002"), "1", 6},       // the leader
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.token);
        Json d = data("GetNotifications", {{"page", 1}, {"pageSize", 50}}, c.token);
        EXPECT_EQ(d["notifications"]["unreadNotificationsNum"], c.unread);
        EXPECT_EQ(d["notifications"]["notifications"].size(), c.count);
    }
    // The inbox asks in pages of 20 from page 1: the demo consultant's second page holds the rest.
    Json first = data("GetNotifications", {{"userId", "1001"}, {"page", 1}, {"pageSize", 20}}, demo);
    Json second = data("GetNotifications", {{"userId", "1001"}, {"page", 2}, {"pageSize", 20}}, demo);
    Json third = data("GetNotifications", {{"userId", "1001"}, {"page", 3}, {"pageSize", 20}}, demo);
    ASSERT_EQ(first["notifications"]["notifications"].size(), 20u);
    EXPECT_EQ(second["notifications"]["notifications"].size(), 6u);
    EXPECT_EQ(third["notifications"]["notifications"].size(), 0u);
    EXPECT_EQ(second["notifications"]["unreadNotificationsNum"], "2");
    EXPECT_EQ(first["notifications"]["notifications"][0]["data"]["type"], "order");
    EXPECT_EQ(first["notifications"]["notifications"][0]["data"]["value"], 100101);
    // Chile's texts and whole-peso amounts are her own.
    Json chile = data("GetOrders", {{"page", 1}, {"pageSize", 1}}, session("3003"));
    EXPECT_EQ(chile["orders"][0]["id"], "300301");
    EXPECT_EQ(chile["orders"][0]["totalValue"].get<double>(), std::floor(chile["orders"][0]["totalValue"].get<double>()));
    // Without a persona the shared fixture answers, as before.
    Json anonymous = data("GetOrders", {{"page", 1}, {"pageSize", 1}}, "");
    EXPECT_EQ(ids(anonymous["orders"]), (std::vector<std::string>{"1001", "1002"}));
}

// A token speaks for someone only when the back end issued it: one made up in the shape of the
// issued ones, or a fixture's fixed text, names no one and reads what an anonymous caller reads.
TEST_F(PersonaGatewayTest, OnlyAnIssuedTokenSpeaksForSomeone) {
    const Json anonymous = data("GetNotifications", {{"page", 1}, {"pageSize", 50}}, "");
    const Json leader = data("GetNotifications", {{"page", 1}, {"pageSize", 50}}, signIn("lider", "Lider2024!"));
    ASSERT_NE(leader, anonymous);
    for (const std::string token : {"access-2002-55", "access-2002-1", "Bearer access-2002-1", "local-access-token",
                                    "refresh-2002-1", "key-2002-1"}) {
        SCOPED_TRACE(token);
        EXPECT_EQ(data("GetNotifications", {{"page", 1}, {"pageSize", 50}}, token), anonymous);
        // Nor does it open the leader's session: her user record and her menu are not handed out.
        EXPECT_TRUE(data("GetUserLogin", {{"id", "2002"}}, token).value("user", Json()).value("id", Json()) != "2002");
    }
    // A renewal takes only a refresh token the back end issued, and keeps the user.
    const Json login = data("UserLogin", {{"data", {{"grantType", "password"}, {"userId", "lider"}, {"password", "Lider2024!"}}}}, "");
    const std::string refresh = login["login"].value("refreshToken", std::string());
    const Json renewed = data("RefreshToken", {{"data", {{"grantType", "refresh_token"}, {"refreshToken", refresh}}}}, "");
    EXPECT_EQ(data("GetNotifications", {{"page", 1}, {"pageSize", 50}}, renewed["refreshToken"].value("accessToken", std::string())),
              leader);
    EXPECT_EQ(graphql("RefreshToken", {{"data", {{"grantType", "refresh_token"}, {"refreshToken", "refresh-2002-1"}}}}, "").status,
              401);
    EXPECT_EQ(graphql("RefreshTokenCognito", {{"data", {{"ssoToken", login["login"].value("accessToken", std::string())}}}}, "").status,
              401);
}

// Of each consultant only her latest sessions are known: signed in again and again, her oldest
// session names no one any more (as one that expired), her newest still names her.
TEST_F(PersonaGatewayTest, OnlyTheLatestSessionsOfAConsultantAreKnown) {
    const Json anonymous = data("GetNotifications", {{"page", 1}, {"pageSize", 50}}, "");
    const std::string first = signIn("lider", "Lider2024!");
    const Json hers = data("GetNotifications", {{"page", 1}, {"pageSize", 50}}, first);
    ASSERT_NE(hers, anonymous);
    std::string latest;
    for (std::size_t i = 0; i < LocalBackend::IssuedTokens::kKeptPerConsultant; ++i) latest = signIn("lider", "Lider2024!");
    EXPECT_EQ(data("GetNotifications", {{"page", 1}, {"pageSize", 50}}, first), anonymous);
    EXPECT_EQ(data("GetNotifications", {{"page", 1}, {"pageSize", 50}}, latest), hers);
}

// A new password longer than any a consultant needs is refused, and the one she had still signs
// her in.
TEST_F(PersonaGatewayTest, ANewPasswordIsBoundedInLength) {
    const std::string token = signIn("demo", "Demo2024!");
    ASSERT_FALSE(token.empty());
    EXPECT_EQ(errorCode(graphql("Password", {{"newPassword", std::string(300, 'p')}}, token)), "BAD_USER_INPUT");
    EXPECT_FALSE(signIn("demo", "Demo2024!").empty());
}

// A list that mutations grow keeps a bounded number of items, each of a bounded size: past
// either, the mutation is refused with the gateway's error and nothing changes, while what the
// list holds still changes as asked.
TEST_F(PersonaGatewayTest, AMutationGrowsAListOnlyWithinItsBounds) {
    const std::string ana = session("1001");
    auto add = [&](const std::string& product, const Json& quantity) {
        return graphql("AddBasketItem", {{"brand", "zizo"}, {"productId", product}, {"quantity", quantity}}, ana);
    };
    EXPECT_EQ(errorCode(add(std::string(70 * 1024, 'p'), 1)), "BAD_USER_INPUT");
    EXPECT_EQ(errorCode(add("P1", std::string(70 * 1024, '9'))), "BAD_USER_INPUT");
    // Her basket holds what its fixture gives; new products fill it to its bound.
    const int held = data("GetBasket", {{"brand", "zizo"}}, ana)["basket"].value("count", 0);
    int taken = 0;
    for (int i = 0; i < 300; ++i) {
        const Answer answer = add("P" + std::to_string(i), 1);
        if (answer.json().contains("errors")) {
            EXPECT_EQ(errorCode(answer), "BAD_USER_INPUT") << i;
            break;
        }
        ++taken;
    }
    EXPECT_EQ(taken, static_cast<int>(LocalBackend::kMaxGrownListItems) - held);
    EXPECT_EQ(errorCode(add("one-more", 1)), "BAD_USER_INPUT");
    EXPECT_EQ(data("AddBasketItem", {{"brand", "zizo"}, {"productId", "P1"}, {"quantity", 7}}, ana)["addBasketItem"]["quantity"], 7);
}

// What a mutation keeps of what it is sent is what the operation's document takes, each value of
// its type, and bounded by the memory it holds once parsed, not by the length of its text: a
// quantity that is no whole number (a list of empty maps, a map, a text, a fraction, past 32 bits)
// is refused and nothing of it kept; a list of empty texts well within the text's bound, a field
// the input object does not define, are refused; the values she may set are set.
TEST_F(PersonaGatewayTest, AMutationKeepsEachValueAsItsTypeWithinWhatItsMemoryMayHold) {
    const std::string ana = session("1001");
    Json maps = Json::array();
    for (int i = 0; i < 20000; ++i) maps.push_back(Json::object());
    struct Case {
        const char* name;
        Json quantity;
    };
    const Case cases[] = {{"a list of empty maps", maps}, {"a map", {{"n", 1}}},       {"a text of digits", "5"},
                          {"a fraction", 1.5},             {"past 32 bits", 1LL << 40}, {"nothing", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(errorCode(graphql("AddBasketItem", {{"brand", "zizo"}, {"productId", "P-kept"}, {"quantity", c.quantity}}, ana)),
                  "BAD_USER_INPUT");
        EXPECT_EQ(errorCode(graphql("UpdateBasketItem", {{"brand", "zizo"}, {"productId", "P-kept"}, {"quantity", c.quantity}}, ana)),
                  "BAD_USER_INPUT");
    }
    const Json added = data("AddBasketItem", {{"brand", "zizo"}, {"productId", "P-kept"}, {"quantity", 3}}, ana)["addBasketItem"];
    EXPECT_EQ(added["quantity"], 3);
    EXPECT_EQ(data("UpdateBasketItem", {{"brand", "zizo"}, {"productId", "P-kept"}, {"quantity", 4}}, ana)["updateBasketItem"]["quantity"], 4);

    const Json before = data("getUserProfile", Json::object(), ana)["user"];
    Json emails = Json::array();
    for (int i = 0; i < 20000; ++i) emails.push_back("");
    ASSERT_LT(Json({{"data", {{"userId", "1001"}, {"emails", emails}}}}).dump().size(), std::size_t{64} * 1024);
    EXPECT_EQ(errorCode(graphql("EditContactInfo", {{"data", {{"userId", "1001"}, {"emails", emails}}}}, ana)), "BAD_USER_INPUT");
    EXPECT_EQ(errorCode(graphql("EditContactInfo", {{"data", {{"userId", "1001"}, {"emails", {"a@zadovov.test"}}, {"notes", maps}}}}, ana)),
              "BAD_USER_INPUT");
    EXPECT_EQ(errorCode(graphql("ReadNotifications", {{"userId", "1001"}, {"didUserRead", maps}}, ana)), "BAD_USER_INPUT");
    EXPECT_EQ(data("getUserProfile", Json::object(), ana)["user"], before);
}

// A collection grows by what its items hold, not by how many they are: lines of large texts fill
// what her basket may keep beyond its fixture after a few, the next is refused and not kept, and a
// change of what a kept line holds is still made.
TEST_F(PersonaGatewayTest, ACollectionGrowsOnlyByWhatItMayHoldBeyondItsFixture) {
    const std::string ana = session("1001");
    const std::string large(40 * 1024, 'x');
    int taken = 0;
    for (int i = 0; i < 40; ++i) {
        const Answer answer = graphql("AddBasketItem", {{"brand", "zizo"}, {"productId", std::to_string(i) + large}, {"quantity", 1}}, ana);
        if (answer.json().contains("errors")) {
            EXPECT_EQ(errorCode(answer), "BAD_USER_INPUT") << i;
            break;
        }
        ++taken;
    }
    EXPECT_GE(taken, 3);
    EXPECT_LE(taken, 7);
    EXPECT_EQ(data("UpdateBasketItem", {{"brand", "zizo"}, {"productId", "0" + large}, {"quantity", 2}}, ana)["updateBasketItem"]["quantity"], 2);
    EXPECT_TRUE(graphql("AddBasketItem", {{"brand", "zizo"}, {"productId", std::to_string(taken) + large}, {"quantity", 1}}, ana)
                    .json()
                    .contains("errors"));
}

// The consultant of Malaysia reads her menu in her own language, each entry under its own title.
TEST_F(PersonaGatewayTest, TheMalaysianMenuSpeaksHerLanguage) {
    Json menu = data("GetMenu", Json::object(), session("5005"))["menu"];
    ASSERT_TRUE(menu.is_array());
    ASSERT_FALSE(menu.empty());
    std::set<std::string> titles;
    for (const auto& item : menu) {
        const auto title = item.value("title", std::string());
        EXPECT_TRUE(titles.insert(title).second) << "twice: " << title;
        EXPECT_EQ(title.find("Ciclo"), std::string::npos) << title;
    }
    EXPECT_TRUE(titles.count("Trainings")) << menu.dump();
    EXPECT_TRUE(titles.count("Sign out")) << menu.dump();
}

// Every persona's menu names each entry once: a consultant never sees two rows, shortcuts or
// tabs of one title that lead to different places.
TEST_F(PersonaGatewayTest, EveryPersonasMenuNamesEachEntryOnce) {
    const std::string tokens[] = {"", session("1001"), session("2002"), session("3003"), session("6006"),
                                  session("8008"), session("9009")};
    for (const auto& token : tokens) {
        SCOPED_TRACE(token);
        Json menu = data("GetMenu", {{"profile", "CB"}, {"platform", "App"}}, token)["menu"];
        ASSERT_TRUE(menu.is_array());
        std::map<std::string, std::string> entryOfTitle;
        for (const auto& entry : menu) {
            const std::string title = entry.value("title", std::string()), id = entry.value("id", std::string());
            auto [at, added] = entryOfTitle.emplace(title, id);
            EXPECT_TRUE(added) << "\"" << title << "\" names " << at->second << " and " << id;
            std::map<std::string, std::string> tabOfTitle;
            for (const auto& tab : entry.value("subMenu", Json::array())) {
                auto [tabAt, tabAdded] = tabOfTitle.emplace(tab.value("title", std::string()), tab.value("id", std::string()));
                EXPECT_TRUE(tabAdded) << id << ": \"" << tabAt->first << "\" names " << tabAt->second << " and "
                                      << tab.value("id", std::string());
            }
        }
    }
}

// Every web page a persona's menu opens is one this server serves (its own address), never a
// host a walk cannot reach; the leader's menu, which the sign-in side answers, too.
TEST_F(PersonaGatewayTest, EveryPersonasMenuOpensPagesOfThisServer) {
    std::vector<std::string> tokens = {"", session("1001"), session("3003"), session("5005"), session("6006"),
                                       session("8008"), session("9009"), signIn("lider", "Lider2024!")};
    for (const auto& token : tokens) {
        SCOPED_TRACE(token);
        Json menu = data("GetMenu", {{"profile", "CB"}, {"platform", "App"}}, token)["menu"];
        ASSERT_TRUE(menu.is_array());
        std::vector<Json> entries(menu.begin(), menu.end());
        for (const auto& entry : menu)
            for (const auto& tab : entry.value("subMenu", Json::array())) entries.push_back(tab);
        for (const auto& entry : entries) {
            const auto url = entry.value("url", Json());
            if (!url.is_string() || url.get<std::string>().empty()) continue;
            EXPECT_EQ(url.get<std::string>().rfind(server_->baseURL() + "/", 0), 0u) << entry.dump();
        }
    }
}

// The sign-out closes every persona's menu: it is never found between two other entries.
TEST_F(PersonaGatewayTest, EveryPersonasMenuEndsWithTheSignOut) {
    const std::string tokens[] = {"", session("1001"), session("2002"), session("3003"), session("5005"),
                                  session("6006"), session("8008"), session("9009")};
    for (const auto& token : tokens) {
        SCOPED_TRACE(token);
        Json menu = data("GetMenu", {{"profile", "CB"}, {"platform", "App"}}, token)["menu"];
        ASSERT_TRUE(menu.is_array());
        ASSERT_FALSE(menu.empty());
        EXPECT_EQ(menu.back().value("id", std::string()), "logout") << menu.back().dump();
    }
}

// Every persona's profile loads: the profile screen reads her cycle's remaining days from it.
// Every persona's instalments read as a consultant's bills do on the day they are served: an
// overdue one fell due before today, and each was issued by today and no later than it falls due.
TEST(PersonaFixtures, EveryInstalmentIsIssuedBeforeItFallsDueAndAnOverdueOneFellDueBeforeToday) {
    const fs::path root = LocalBackend::LocalBackendConfig::defaults().fixturesRoot;
    const std::time_t now = std::time(nullptr);
    char today[32];
    std::tm utc{};
    gmtime_r(&now, &utc);
    std::strftime(today, sizeof today, "%Y-%m-%dT23:59:59", &utc);
    int seen = 0;
    for (const auto& persona : fs::directory_iterator(root / "personas")) {
        const fs::path file = persona.path() / "collections" / "installments.json";
        if (!fs::exists(file)) continue;
        SCOPED_TRACE(file.string());
        std::ifstream in(file);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const Json list = Json::parse(LocalBackend::withFixtureDays(text, now), nullptr, false);
        ASSERT_TRUE(list.is_array());
        for (const auto& entry : list) {
            const Json& instalment = entry["installment"];
            SCOPED_TRACE(instalment.dump());
            const std::string due = instalment.value("dueDate", std::string());
            const std::string issued = instalment.value("issueDate", std::string());
            ASSERT_EQ(due.size(), 19u);  // "2026-12-21T00:00:00": compared as texts
            if (!issued.empty()) {
                EXPECT_LE(issued, due);
                EXPECT_LE(issued, std::string(today));
            }
            if (instalment.value("isOverdue", false)) {
                EXPECT_LT(due, std::string(today).substr(0, 10));
            }
            ++seen;
        }
    }
    EXPECT_GT(seen, 20);
}

// The telephones of the people a persona looks up are whole numbers, an optional "+" and digits,
// as the profile's call and message buttons take them.
TEST(PersonaFixtures, ThePeopleAPersonaLooksUpHaveTelephonesOfWholeNumbers) {
    const fs::path root = LocalBackend::LocalBackendConfig::defaults().fixturesRoot;
    int seen = 0;
    std::function<void(const Json&)> visit = [&](const Json& value) {
        if (value.is_object()) {
            if (const auto phones = value.find("telephones"); phones != value.end() && phones->is_array()) {
                for (const auto& phone : *phones) {
                    const std::string number = phone.value("number", std::string());
                    SCOPED_TRACE(number);
                    const std::size_t digits = number.rfind('+', 0) == 0 ? 1 : 0;
                    EXPECT_GT(number.size(), digits);
                    EXPECT_EQ(number.find_first_not_of("0123456789", digits), std::string::npos);
                    ++seen;
                }
            }
            for (const auto& [key, child] : value.items()) visit(child);
        } else if (value.is_array()) {
            for (const auto& child : value) visit(child);
        }
    };
    for (const auto& persona : fs::directory_iterator(root / "personas")) {
        const fs::path file = persona.path() / "graphql" / "GetUser.json";
        if (!fs::exists(file)) continue;
        SCOPED_TRACE(file.string());
        std::ifstream in(file);
        const Json document = Json::parse(in, nullptr, false);
        ASSERT_FALSE(document.is_discarded());
        visit(document);
    }
    EXPECT_GT(seen, 10);
}

TEST_F(PersonaGatewayTest, EveryPersonasProfileAnswersWithHerCycle) {
    for (const char* code : {"1001", "2002", "3003", "4004", "5005", "6006", "7007", "8008", "9009"}) {
        SCOPED_TRACE(code);
        Json user = data("getUserProfile", {{"id", code}}, session(code))["user"];
        ASSERT_TRUE(user.is_object()) << user.dump();
        ASSERT_TRUE(user["cycle"].is_object()) << user.dump();
        EXPECT_EQ(user["cycle"].value("daysToEndDate", std::string()), "5");
    }
    Json rosa = data("getUserProfile", {{"id", "7007"}}, session("7007"))["user"];
    EXPECT_EQ(rosa.value("name", std::string()), "Rosa Quispe");
}

// A day around the one the back end answers, as its fixtures write it ("2026-12-21"), for the
// moment just before and just after a call (which may cross midnight UTC).
std::string utcDay(std::time_t at, int days) {
    std::tm day{};
    const std::time_t then = at + static_cast<std::time_t>(days) * 86400;
    gmtime_r(&then, &day);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d", &day);
    return text;
}

// Whether a date text of an answer falls on that day, whatever its hour.
bool onDay(const Json& date, std::time_t before, std::time_t after, int days) {
    if (!date.is_string()) return false;
    const std::string text = date.get<std::string>();
    return text.rfind(utcDay(before, days) + "T", 0) == 0 || text.rfind(utcDay(after, days) + "T", 0) == 0;
}

// Every persona's profile is her own (her code, her name) and her cycle runs around the day the
// gateway answers, as the commercial calendars' current cycle: opened 15 days ago, closing in
// the 5 days it says are left, with its subcycle on period.
TEST_F(PersonaGatewayTest, EveryPersonasProfileIsHerOwnAndDatedAroundTheDay) {
    for (const char* code : {"1001", "2002", "3003", "4004", "5005", "6006", "7007", "8008", "9009"}) {
        SCOPED_TRACE(code);
        std::ifstream in(sdk::test::sourcePath(std::string("tools/localbackend/fixtures/personas/") + code + "/persona.json"));
        const Json persona = Json::parse(in, nullptr, false);
        ASSERT_TRUE(persona.is_object());
        const auto before = std::time(nullptr);
        Json user = data("getUserProfile", {{"id", code}}, session(code))["user"];
        const auto after = std::time(nullptr);
        ASSERT_TRUE(user.is_object()) << user.dump();
        EXPECT_EQ(user.value("id", std::string()), code);
        EXPECT_EQ(user.value("userName", std::string()), code);
        EXPECT_EQ(user.value("name", std::string()), persona.value("name", std::string()));
        const Json& cycle = user["cycle"];
        EXPECT_TRUE(onDay(cycle["dateStart"], before, after, -15)) << cycle.dump();
        EXPECT_TRUE(onDay(cycle["dateEnd"], before, after, 5)) << cycle.dump();
        EXPECT_TRUE(onDay(cycle["subcycle"]["dateStart"], before, after, -5)) << cycle.dump();
        EXPECT_TRUE(onDay(cycle["subcycle"]["dateEnd"], before, after, 5)) << cycle.dump();
    }
}

// The user record the sign-in gives (the selling tab's cycle card reads it) is dated the same way.
TEST_F(PersonaGatewayTest, TheSignedInUsersCycleRunsAroundTheDay) {
    for (const auto& [login, password, code] : {std::tuple{"peru", "Peru2024!", "7007"}, std::tuple{"demo", "Demo2024!", "1001"},
                                                std::tuple{"mexico", "Mexico2024!", "6006"}}) {
        SCOPED_TRACE(login);
        const auto token = signIn(login, password);
        ASSERT_FALSE(token.empty());
        const auto before = std::time(nullptr);
        Json user = data("GetUserLogin", {{"id", code}}, token)["user"];
        Json startup = data("AppStartup", {{"userId", login}}, token)["appStartup"];
        const auto after = std::time(nullptr);
        ASSERT_TRUE(user.is_object()) << user.dump();
        EXPECT_EQ(user.value("id", std::string()), code);
        const Json& cycle = user["cycle"];
        EXPECT_TRUE(onDay(cycle["dateStart"], before, after, -15)) << cycle.dump();
        EXPECT_TRUE(onDay(cycle["dateEnd"], before, after, 5)) << cycle.dump();
        EXPECT_TRUE(onDay(cycle["subcycle"]["dateStart"], before, after, -5)) << cycle.dump();
        EXPECT_NE(startup.dump().find(utcDay(before, -15) + "T"), std::string::npos) << startup.dump();
        EXPECT_EQ(startup.dump().find("{{today"), std::string::npos) << startup.dump();
    }
}

// An order the showcase sends becomes the newest of her orders, pending, with the sent lines;
// the basket it came from is empty, and an order with nothing in it is refused.
TEST_F(PersonaGatewayTest, AShowcaseOrderJoinsHerOrdersAndLeavesHerBasket) {
    const std::string ana = session("1001");
    const auto showcase = [&](const std::string& name, const Json& variables) {
        sdk::URLRequest request(*sdk::URL::fromString(server_->baseURL() + "/showcase/graphql"));
        request.httpMethod = "POST";
        request.setHTTPBody(Json{{"query", "mutation " + name + " { x }"}, {"variables", variables}}.dump());
        const std::map<std::string, std::string> headers = {
            {"Content-Type", "application/json"}, {"application", "IOS"}, {"HTTP_USERNAME", "1001"}, {"country", "AR"},
            {"accept-language", "es-AR"}, {"authorization", "Bearer " + ana}, {"x-app-token", "showcase-app-1001"}};
        for (const auto& [header, value] : headers) request.setValue(value, header);
        Json answer;
        bool done = false;
        auto session = sdk::URLSession::make(sdk::URLSessionConfiguration::ephemeral(), nullptr, sdk::URLSession::mainQueue());
        session
            ->dataTask(request, [&](std::optional<sdk::Data> data, std::shared_ptr<const sdk::URLResponse>, std::optional<sdk::Error>) {
                if (data) answer = Json::parse(std::string(data->begin(), data->end()), nullptr, false);
                done = true;
            })
            ->resume();
        sdk::test::runMainQueueUntil([&] { return done; });
        session->finishTasksAndInvalidate();
        return answer;
    };
    const auto cycle = LocalBackend::servedCycle();
    const Json basket = showcase("BasketQueryRequest", {{"cycle", cycle}, {"sync", false}, {"version", "v2"}});
    const auto lines = basket["data"]["getCart"]["totalProducts"].get<std::int64_t>();
    ASSERT_GT(lines, 0) << basket.dump();

    const Json sent = showcase("SendBasketOrderRequest", {{"context", "MULTIMARCA"}, {"cycle", cycle}, {"version", "v2"}});
    EXPECT_EQ(sent["data"]["sendBasketOrder"]["status"], "SENT") << sent.dump();
    EXPECT_EQ(showcase("BasketQueryRequest", {{"cycle", cycle}, {"sync", true}, {"version", "v2"}})["data"]["getCart"]["totalProducts"], 0);

    const auto orders = data("GetOrders", {{"page", 1}, {"pageSize", 50}}, ana)["orders"];
    ASSERT_EQ(orders.size(), 24u);
    const auto& newest = orders[0];
    EXPECT_EQ(newest["id"], "100124");
    EXPECT_EQ(newest["orderNumber"], "1000124");
    EXPECT_EQ(newest["status"]["name"], "Pendiente");
    EXPECT_EQ(newest["cycle"], cycle);
    EXPECT_EQ(newest["orderingDate"].get<std::string>().substr(0, 10), LocalBackend::servedDay("{{today}}"));
    const auto order = data("GetOrder", {{"orderId", "100124"}}, ana)["order"];
    std::int64_t quantity = 0;
    for (const auto& item : order["items"]) quantity += item["quantity"].get<std::int64_t>();
    EXPECT_EQ(quantity, lines);
    EXPECT_TRUE(order["gifts"].empty());

    const Json empty = showcase("SendBasketOrderRequest", {{"context", "MULTIMARCA"}, {"cycle", cycle}, {"version", "v2"}});
    EXPECT_EQ(empty["data"]["sendBasketOrder"]["status"], "REFUSED") << empty.dump();
    EXPECT_TRUE(empty["data"]["sendBasketOrder"]["errorData"].is_object());
    EXPECT_EQ(data("GetOrders", {{"page", 1}, {"pageSize", 50}}, ana)["orders"].size(), 24u);
}

TEST_F(PersonaGatewayTest, ABrandsOrderUnderItsMinimumOrWithAProductOutOfStockIsRefused) {
    const std::string marta = session("4004");
    const auto showcase = [&](const std::string& name, const Json& variables) {
        sdk::URLRequest request(*sdk::URL::fromString(server_->baseURL() + "/showcase/graphql"));
        request.httpMethod = "POST";
        request.setHTTPBody(Json{{"query", "mutation " + name + " { x }"}, {"variables", variables}}.dump());
        const std::map<std::string, std::string> headers = {
            {"Content-Type", "application/json"}, {"application", "IOS"}, {"HTTP_USERNAME", "4004"}, {"country", "AR"},
            {"accept-language", "es-AR"}, {"authorization", "Bearer " + marta}, {"x-app-token", "showcase-app-4004"}};
        for (const auto& [header, value] : headers) request.setValue(value, header);
        Json answer;
        bool done = false;
        auto session = sdk::URLSession::make(sdk::URLSessionConfiguration::ephemeral(), nullptr, sdk::URLSession::mainQueue());
        session
            ->dataTask(request, [&](std::optional<sdk::Data> data, std::shared_ptr<const sdk::URLResponse>, std::optional<sdk::Error>) {
                if (data) answer = Json::parse(std::string(data->begin(), data->end()), nullptr, false);
                done = true;
            })
            ->resume();
        sdk::test::runMainQueueUntil([&] { return done; });
        session->finishTasksAndInvalidate();
        return answer;
    };
    const auto cycle = LocalBackend::servedCycle();
    const auto send = [&](const std::string& context) {
        return showcase("SendBasketOrderRequest", {{"context", context}, {"cycle", cycle}, {"version", "v1"}})["data"]["sendBasketOrder"];
    };
    const auto add = [&](std::int64_t code, std::int64_t quantity) {
        const Json added = showcase("AddToBasketMutation", {{"cartId", "cart-4004"}, {"products", {{{"code", code}, {"quantity", quantity}}}},
                                                           {"cycle", cycle}, {"version", "v1"}});
        EXPECT_TRUE(added["data"]["addProductsToCart"].contains("cart")) << added.dump();
        return added;
    };
    const auto ordersCount = [&] { return data("GetOrders", {{"page", 1}, {"pageSize", 50}}, marta)["orders"].size(); };
    const auto before = ordersCount();
    // The main brand's block holds 35 points against a minimum of 300.
    auto refused = send("ZODOD");
    EXPECT_EQ(refused["status"], "REFUSED");
    EXPECT_EQ(refused["errorData"]["title"], "Pedido mínimo no alcanzado");
    // The second brand's block past its minimum, with a product out of stock.
    add(30987, 2);
    // The answer of an add holds each line with its product's stock, so that the basket can say
    // a product is out of stock the moment it joins.
    const Json added = add(30988, 1);
    std::string status;
    for (const auto& cart : added["data"]["addProductsToCart"]["cart"]["carts"])
        for (const auto& line : cart["products"])
            if (line["code"] == 30988) status = line.value("stockStatus", std::string());
    EXPECT_EQ(status, "indisponível") << added.dump();
    refused = send("VIVOZI");
    EXPECT_EQ(refused["status"], "REFUSED");
    EXPECT_EQ(refused["errorData"]["title"], "Producto sin stock");
    EXPECT_EQ(ordersCount(), before);
    const Json basket = showcase("BasketQueryRequest", {{"cycle", cycle}, {"sync", false}, {"version", "v1"}});
    EXPECT_EQ(basket["data"]["getCart"]["totalProducts"], 5) << basket.dump();
    // Past its minimum, the main brand's order goes and only its lines leave.
    add(10234, 14);
    EXPECT_EQ(send("ZODOD")["status"], "SENT");
    EXPECT_EQ(ordersCount(), before + 1);
    const Json after = showcase("BasketQueryRequest", {{"cycle", cycle}, {"sync", true}, {"version", "v1"}});
    EXPECT_EQ(after["data"]["getCart"]["totalProducts"], 4) << after.dump();
}

TEST_F(PersonaGatewayTest, PagesSearchesAndFiltersOneList) {
    const std::string ana = session("1001");
    std::vector<std::string> all;
    for (int page = 1; page <= 3; ++page) {
        auto list = ids(data("GetOrders", {{"page", page}, {"pageSize", 10}}, ana)["orders"]);
        EXPECT_EQ(list.size(), page < 3 ? 10u : 3u) << page;
        all.insert(all.end(), list.begin(), list.end());
    }
    // Page 2 is page 2 of the same orders: 23 orders in all, none twice.
    ASSERT_EQ(all.size(), 23u);
    EXPECT_EQ(all.front(), "100101");
    EXPECT_EQ(all[10], "100111");
    EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), 23u);
    EXPECT_TRUE(data("GetOrders", {{"page", 4}, {"pageSize", 10}}, ana)["orders"].empty());

    // Filters: the state list and the cycle.
    auto invoiced = data("GetOrders", {{"page", 1}, {"pageSize", 50}, {"state", {1}}}, ana)["orders"];
    EXPECT_EQ(invoiced.size(), 8u);
    for (const auto& o : invoiced) EXPECT_EQ(o["status"]["id"], 1);
    // Invoiced and in preparation (the separated code: 2 is the cancelled one).
    EXPECT_EQ(data("GetOrders", {{"page", 1}, {"pageSize", 50}, {"state", {1, 3}}}, ana)["orders"].size(), 16u);
    EXPECT_EQ(data("GetOrders", {{"page", 1}, {"pageSize", 50}, {"cycle", LocalBackend::servedCycle(-1)}}, ana)["orders"].size(), 8u);
    // Search text, and an order by id.
    EXPECT_EQ(ids(data("GetOrders", {{"page", 1}, {"pageSize", 50}, {"search", "1000105"}}, ana)["orders"]),
              (std::vector<std::string>{"100105"}));
    EXPECT_EQ(ids(data("GetOrders", {{"page", 1}, {"pageSize", 10}, {"orderId", "100112"}}, ana)["orders"]),
              (std::vector<std::string>{"100112"}));
    EXPECT_TRUE(data("GetOrders", {{"page", 1}, {"pageSize", 10}, {"orderId", "999"}}, ana)["orders"].empty());
    EXPECT_EQ(data("GetOrder", {{"orderId", "100112"}}, ana)["order"]["orderNumber"], "1000112");
    // A bill names its order by the order's number: the order is found by it too.
    EXPECT_EQ(data("GetOrder", {{"orderId", "1000101"}}, ana)["order"]["id"], "100101");
}

// A value that asks nothing (an empty text, as a cleared search is sent again, or an empty list)
// filters nothing: the list is the one asked without it, page by page, as the gateway answers.
TEST_F(PersonaGatewayTest, AnEmptyTextFiltersNothing) {
    const std::string ana = session("1001");
    const struct {
        const char* name;
        const char* operation;
        Json without, emptied;
    } cases[] = {
        {"a cleared order search", "GetOrders", {{"page", 1}, {"pageSize", 10}}, {{"page", 1}, {"pageSize", 10}, {"orderId", ""}}},
        {"a cleared order search, its second page", "GetOrders", {{"page", 2}, {"pageSize", 10}},
         {{"page", 2}, {"pageSize", 10}, {"orderId", ""}, {"search", ""}}},
        {"a cleared search within a filter", "GetOrders", {{"page", 1}, {"pageSize", 50}, {"state", {1}}},
         {{"page", 1}, {"pageSize", 50}, {"state", {1}}, {"orderId", ""}}},
        {"no state", "GetOrders", {{"page", 1}, {"pageSize", 50}}, {{"page", 1}, {"pageSize", 50}, {"state", Json::array()}, {"orderId", ""}}},
        {"the statuses of a cleared search", "GetOrdersStatus", {{"page", 1}, {"pageSize", 10}},
         {{"page", 1}, {"pageSize", 10}, {"orderId", ""}}},
        {"the bills of no order", "GetInstallments", {{"page", 1}, {"pageSize", 10}}, {{"page", 1}, {"pageSize", 10}, {"orderId", ""}}},
        {"the bills of no filter", "GetInstallments", {{"page", 1}, {"pageSize", 15}}, {{"page", 1}, {"pageSize", 15}, {"filter", ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Json expected = data(c.operation, c.without, ana);
        ASSERT_TRUE(expected.is_object() && !expected.empty());
        const auto& list = expected.begin().value();
        ASSERT_TRUE(list.is_array());
        EXPECT_FALSE(list.empty()) << "nothing to compare with";
        EXPECT_EQ(data(c.operation, c.emptied, ana), expected);
    }
    // Her invoiced orders come back after an order number searched for and cleared.
    EXPECT_TRUE(data("GetOrders", {{"page", 1}, {"pageSize", 10}, {"orderId", "999"}}, ana)["orders"].empty());
    const auto again = ids(data("GetOrders", {{"page", 1}, {"pageSize", 10}, {"orderId", ""}}, ana)["orders"]);
    ASSERT_EQ(again.size(), 10u);
    EXPECT_EQ(again.front(), "100101");
    // An order looked up by an empty number is none.
    EXPECT_EQ(errorCode(graphql("GetOrder", {{"orderId", ""}}, ana)), "NOT_FOUND");
}

TEST_F(PersonaGatewayTest, AnOrdersBillsLinksAndChangesAreAnsweredByItsNumber) {
    const std::string ana = session("1001");
    // Orders in each status the actions read, with the fiscal status that allows a change.
    auto pending = data("GetOrdersStatus", {{"page", 1}, {"pageSize", 50}, {"state", {4, 8}}}, ana)["orders"];
    EXPECT_EQ(ids(pending), (std::vector<std::string>{"100103", "100106"}));
    for (const auto& o : pending) EXPECT_EQ(o["fiscalStatus"], "1");
    // The bill of an order by its number, and none for an order without one.
    auto bills = data("GetInstallments", {{"userId", "1001"}, {"orderId", "1000101"}, {"page", 1}, {"pageSize", 10}}, ana);
    ASSERT_EQ(bills["installments"].size(), 1u);
    EXPECT_EQ(bills["installments"][0]["number"], 5001);
    // Her order of yesterday: its bill falls due after it, not before.
    EXPECT_EQ(bills["installments"][0]["isOverdue"], false);
    EXPECT_EQ(bills["installments"][0]["originalValue"], 7079.17);
    EXPECT_TRUE(data("GetInstallments", {{"orderId", "1000103"}}, ana)["installments"].empty());
    // Her eighteen bills page by ten; without a page the whole list comes at once.
    EXPECT_EQ(data("GetInstallments", {{"page", 1}, {"pageSize", 10}}, ana)["installments"].size(), 10u);
    EXPECT_EQ(data("GetInstallments", {{"page", 2}, {"pageSize", 10}}, ana)["installments"].size(), 8u);
    EXPECT_EQ(data("GetInstallments", {{"userId", "1001"}}, ana)["installments"].size(), 18u);
    EXPECT_EQ(data("GetInstallments", {{"page", 1}, {"pageSize", 15}, {"filter", "paid"}}, ana)["installments"].size(), 3u);
    // Invoice and report addresses name the order, and are pages this server serves for her; an
    // order whose invoice was not issued has none.
    EXPECT_EQ(data("GetOrderInvoice", {{"orderId", "100104"}}, ana)["order"]["invoiceUrl"],
              server_->baseURL() + "/invoices/1000104?consultant=1001");
    EXPECT_EQ(data("orderReport", {{"orderId", "100104"}}, ana)["orderReport"]["url"],
              server_->baseURL() + "/order-reports/1000104?consultant=1001");
    EXPECT_TRUE(data("GetOrderInvoice", {{"orderId", "100103"}}, ana)["order"]["invoiceUrl"].is_null());
    // One edit is refused; a cancelled order has the cancelled code.
    EXPECT_EQ(data("EditOrder", {{"orderId", "100106"}}, ana)["editOrder"], false);
    EXPECT_EQ(data("GetOrder", {{"orderId", "100106"}}, ana)["order"]["status"]["id"], 8);
    EXPECT_EQ(data("CancelOrder", {{"orderId", "100103"}}, ana)["cancelOrder"], true);
    EXPECT_EQ(data("GetOrder", {{"orderId", "100103"}}, ana)["order"]["status"]["id"], 2);
}

// What a real gateway answers agrees across screens: each consultant's order is dated as the
// gateway dates it (a date and a time), the detail has the list's status, only a cancelled order
// carries her country's cancelled code (2, or 10 in Peru and Malaysia), an order not yet sent has
// no shipping events, and a cancelled one is cancelled in the list and the detail alike.
TEST_F(PersonaGatewayTest, EveryConsultantsOrdersAgreeBetweenTheListAndTheDetail) {
    struct Consultant {
        const char* code;
        int cancelledCode;
    };
    const Consultant consultants[] = {{"1001", 2}, {"2002", 2}, {"3003", 2}, {"4004", 2},
                                      {"5005", 10}, {"6006", 2}, {"7007", 10}, {"9009", 2}};
    const auto isDateAndTime = [](const std::string& text) {
        std::tm parsed{};
        return text.size() == 19 && strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &parsed) == text.c_str() + 19;
    };
    for (const auto& consultant : consultants) {
        SCOPED_TRACE(consultant.code);
        const std::string token = session(consultant.code);
        const auto orders = data("GetOrders", {{"page", 1}, {"pageSize", 50}}, token)["orders"];
        ASSERT_FALSE(orders.empty());
        for (const auto& order : orders) {
            SCOPED_TRACE(order.value("id", ""));
            EXPECT_TRUE(isDateAndTime(order.value("orderingDate", ""))) << order["orderingDate"];
            EXPECT_NE(order["status"]["id"], consultant.cancelledCode);
            const auto detail = data("GetOrder", {{"orderId", order["id"]}}, token)["order"];
            EXPECT_EQ(detail["status"], order["status"]);
            EXPECT_TRUE(isDateAndTime(detail.value("orderingDate", "")));
            const std::string status = order["status"].value("name", "");
            if (status == "Pendiente" || status == "Aprobado") {
                EXPECT_TRUE(detail["deliveryInformation"]["events"].empty()) << detail["deliveryInformation"];
            }
        }
    }
    for (const auto& [token, order, code] : {std::tuple{session("1001"), "100103", 2}, std::tuple{session("7007"), "700703", 10}}) {
        SCOPED_TRACE(order);
        EXPECT_EQ(data("CancelOrder", {{"orderId", order}}, token)["cancelOrder"], true);
        const auto listed = data("GetOrders", {{"page", 1}, {"pageSize", 1}, {"orderId", order}}, token)["orders"];
        ASSERT_EQ(listed.size(), 1u);
        EXPECT_EQ(listed[0]["status"]["id"], code);
        const auto detail = data("GetOrder", {{"orderId", order}}, token)["order"];
        EXPECT_EQ(detail["status"], listed[0]["status"]);
        EXPECT_TRUE(detail["deliveryInformation"]["events"].empty());
        EXPECT_FALSE(detail["deliveryInformation"]["shippingAddress"].empty());  // the rest of the detail stays
    }
}

TEST_F(PersonaGatewayTest, AnOrdersDeliveryDocumentIsAFileOfThisServer) {
    const std::string ana = session("1001");
    const std::string link = data("GetOrder", {{"orderId", "100101"}}, ana)["order"]["deliveryInformation"]["download"];
    EXPECT_EQ(link, server_->baseURL() + "/delivery-documents/1000101.tif");
    Answer document = call(link, "GET", "");
    EXPECT_EQ(document.status, 200);
    EXPECT_EQ(document.body.substr(0, 4), std::string("II*\0", 4));
    EXPECT_EQ(call(server_->baseURL() + "/delivery-documents/9999.tif", "GET", "").status, 404);
    EXPECT_EQ(call(server_->baseURL() + "/delivery-documents/..%2Fpersonas%2Ftokens.json", "GET", "").status, 404);
}

TEST_F(PersonaGatewayTest, VariablesNoCaseMatchesGetTheGatewaysError) {
    const std::string ana = session("1001");
    struct Case {
        const char* name;
        Json variables;
        const char* code;
    };
    const Case cases[] = {
        {"GetOrder", {{"orderId", "999"}}, "NOT_FOUND"},
        {"GetOrder", Json::object(), "NOT_FOUND"},
        {"GetOrders", {{"page", 0}, {"pageSize", 10}}, "BAD_USER_INPUT"},
        {"GetOrders", {{"page", 1}, {"pageSize", 0}}, "BAD_USER_INPUT"},
        {"GetOrders", {{"page", "two"}, {"pageSize", 10}}, "BAD_USER_INPUT"},
        {"CancelOrder", {{"orderId", "999"}}, "NOT_FOUND"},
        {"GetNoSuchThing", Json::object(), "UNKNOWN_OPERATION"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.variables.dump());
        Answer a = graphql(c.name, c.variables, ana);
        EXPECT_EQ(a.status, 200);
        EXPECT_EQ(errorCode(a), c.code);
        EXPECT_TRUE(a.json()["data"].is_null()) << a.body;
    }
}

TEST_F(PersonaGatewayTest, ALeaderActsForHerGroupAndNoOneElse) {
    // The leader's own orders hold her group's.
    EXPECT_EQ(data("GetOrders", {{"page", 1}, {"pageSize", 50}}, session("2002"))["orders"].size(), 30u);
    // Acting as a consultant of her group, she sees that consultant's answers.
    auto asAna = data("GetOrders", {{"userId", "1001"}, {"leaderId", "2002"}, {"page", 1}, {"pageSize", 50}}, session("2002"));
    EXPECT_EQ(asAna["orders"].size(), 23u);
    EXPECT_EQ(asAna["orders"][0]["id"], "100101");
    // Not for a consultant outside her group; and a consultant may not act for anyone.
    EXPECT_EQ(errorCode(graphql("GetOrders", {{"userId", "3003"}, {"page", 1}, {"pageSize", 5}}, session("2002"))), "FORBIDDEN");
    EXPECT_EQ(errorCode(graphql("GetOrders", {{"userId", "2002"}, {"page", 1}, {"pageSize", 5}}, session("1001"))), "FORBIDDEN");
    // A code that is no consultant of the fixtures is answered for the caller.
    EXPECT_EQ(data("GetOrders", {{"userId", "1234567"}, {"page", 1}, {"pageSize", 50}}, session("1001"))["orders"].size(), 23u);
    // A list of one code names that consultant as well; a list of several names nobody.
    EXPECT_EQ(data("GetOrders", {{"userId", {"1001"}}, {"page", 1}, {"pageSize", 50}}, session("2002"))["orders"].size(), 23u);
    EXPECT_EQ(data("GetOrders", {{"userId", {1001}}, {"page", 1}, {"pageSize", 50}}, session("2002"))["orders"].size(), 23u);
    EXPECT_EQ(errorCode(graphql("GetOrders", {{"userId", {"3003"}}, {"page", 1}, {"pageSize", 5}}, session("2002"))), "FORBIDDEN");
    EXPECT_EQ(data("GetOrders", {{"userId", {"1001", "4004"}}, {"page", 1}, {"pageSize", 50}}, session("2002"))["orders"].size(), 30u);
}

TEST_F(PersonaGatewayTest, ALeaderActingAsAConsultantIsAnsweredForHerWhereTheVariablesNameNobody) {
    const std::string leader = signIn("lider", "Lider2024!");
    ASSERT_FALSE(leader.empty());
    auto menuIds = [&](const std::string& token) {
        return ids(data("GetMenu", {{"profile", "ZK"}, {"platform", "App"}}, token)["menu"]);
    };
    auto has = [](const std::vector<std::string>& list, const std::string& id) {
        return std::find(list.begin(), list.end(), id) != list.end();
    };
    auto statusOf = [&](const std::string& token, const std::string& consultant, const std::string& order) {
        auto orders = data("GetOrders", {{"userId", consultant}, {"orderId", order}, {"page", 1}, {"pageSize", 5}}, token)["orders"];
        return orders.empty() ? std::string() : orders[0]["status"].value("name", std::string());
    };
    // Her own menu is a leader's.
    EXPECT_TRUE(has(menuIds(leader), "group"));
    // She loads Ana's user record to act as her: the menu, asked by its profile alone, is Ana's...
    ASSERT_TRUE(data("GetUserLogin", {{"id", "1001"}}, leader)["user"].is_object());
    const auto asAna = menuIds(leader);
    EXPECT_TRUE(has(asAna, "accounts"));
    EXPECT_FALSE(has(asAna, "group"));
    EXPECT_FALSE(has(asAna, "group-orders"));
    // (the leader's way to another consultant or back stays first)
    ASSERT_FALSE(asAna.empty());
    EXPECT_EQ(asAna.front(), "personate");
    // ... and an order named by its number alone is Ana's: cancelling it cancels Ana's order.
    ASSERT_EQ(statusOf(leader, "1001", "100103"), "Pendiente");
    EXPECT_EQ(data("CancelOrder", {{"orderId", "100103"}}, leader)["cancelOrder"], true);
    EXPECT_EQ(statusOf(leader, "1001", "100103"), "Cancelado");
    EXPECT_EQ(data("GetOrder", {{"orderId", "100103"}}, leader)["order"]["status"]["name"], "Cancelado");
    // Ana herself sees it so.
    EXPECT_EQ(statusOf(session("1001"), "1001", "100103"), "Cancelado");
    // Another session of the leader is her own; so is this one once she loads her own record again.
    const std::string second = signIn("lider", "Lider2024!");
    EXPECT_TRUE(has(menuIds(second), "group"));
    ASSERT_TRUE(data("GetUserLogin", {{"id", "2002"}}, leader)["user"].is_object());
    EXPECT_TRUE(has(menuIds(leader), "group"));
    // A consultant's session never acts for anyone.
    const std::string ana = signIn("demo", "Demo2024!");
    EXPECT_EQ(errorCode(graphql("GetUserLogin", {{"id", "4004"}}, ana)), "FORBIDDEN");
    EXPECT_FALSE(has(menuIds(ana), "group"));
}

// A leader loads, and acts for, only the consultants of her own group: any other code is
// refused as the impersonation's failure, and her session goes on as it was.
TEST_F(PersonaGatewayTest, ALeaderActsOnlyForTheConsultantsOfHerGroup) {
    struct Case {
        const char* login;
        const char* password;
        const char* code;
        const char* member;
        std::vector<const char*> strangers;  // of another group, another country, herself a leader
    };
    const Case cases[] = {
        {"lider", "Lider2024!", "2002", "4004", {"3003", "8008", "6101", "1212", "6006"}},
        {"mexico", "Mexico2024!", "6006", "6103", {"1001", "4004", "7101", "2002"}},
        {"peru", "Peru2024!", "7007", "8008", {"1001", "6101", "3003", "2002"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.login);
        const std::string leader = signIn(c.login, c.password);
        ASSERT_FALSE(leader.empty());
        const std::string own = data("GetUserLogin", {{"id", c.code}}, leader)["user"].value("name", std::string());
        for (const char* stranger : c.strangers) {
            SCOPED_TRACE(stranger);
            EXPECT_EQ(errorCode(graphql("GetUserLogin", {{"id", stranger}}, leader)), "FORBIDDEN");
            // Refused, she acts for no one: what names nobody is still answered for her.
            EXPECT_EQ(data("getUserProfile", Json::object(), leader)["user"].value("name", std::string()), own);
        }
        // A member of her group loads as herself, and the session then acts for her.
        Json member = data("GetUserLogin", {{"id", c.member}}, leader)["user"];
        EXPECT_EQ(member.value("id", std::string()), c.member);
        Json acted = data("getUserProfile", Json::object(), leader)["user"];
        EXPECT_EQ(acted.value("id", std::string()), c.member);
        EXPECT_EQ(acted.value("name", std::string()), member.value("name", std::string()));
        // A refused code while she acts leaves her acting for that member.
        EXPECT_EQ(errorCode(graphql("GetUserLogin", {{"id", c.strangers.front()}}, leader)), "FORBIDDEN");
        EXPECT_EQ(data("getUserProfile", Json::object(), leader)["user"].value("id", std::string()), c.member);
    }
}

// The home fetches the signed-in user again as it loads: every persona's record comes back from
// her own records, to her own session or, for a consultant without a sign-in of her own, to the
// session of the leader who acts as her. A co-responsible a leader may choose (of whom only her
// indicators are the leader's to see) is no one the leader may act as.
TEST_F(PersonaGatewayTest, EveryPersonasUserRecordIsAnsweredFromHerRecords) {
    std::vector<std::string> codes;
    for (const auto& entry : fs::directory_iterator(fs::path(server_->config().fixturesRoot) / "personas"))
        if (entry.is_directory() && fs::exists(entry.path() / "persona.json")) codes.push_back(entry.path().filename().string());
    std::sort(codes.begin(), codes.end());
    ASSERT_GT(codes.size(), 10u);
    std::vector<LocalBackend::Persona> leaders;
    for (const auto& code : codes)
        if (auto persona = LocalBackend::loadPersona(server_->config(), code); persona && !persona->facts.value("logins", Json::array()).empty())
            leaders.push_back(*persona);
    for (const auto& code : codes) {
        SCOPED_TRACE(code);
        const auto persona = LocalBackend::loadPersona(server_->config(), code);
        ASSERT_TRUE(persona);
        std::string token;
        if (!persona->facts.value("logins", Json::array()).empty()) {
            token = session(code);
        } else {
            const auto leader = std::find_if(leaders.begin(), leaders.end(), [&](const auto& l) { return l.leads(code); });
            const auto sharing = std::find_if(leaders.begin(), leaders.end(), [&](const auto& l) {
                return LocalBackend::isCoResponsibleOf(server_->config(), l, code);
            });
            if (leader == leaders.end() && sharing != leaders.end()) {
                EXPECT_EQ(errorCode(graphql("GetUserLogin", {{"id", code}}, session(sharing->code))), "FORBIDDEN");
                continue;
            }
            ASSERT_NE(leader, leaders.end()) << "nobody signs in who may act as her";
            token = session(leader->code);
        }
        const Json user = data("GetUserLogin", {{"id", code}}, token)["user"];
        ASSERT_TRUE(user.is_object()) << user.dump();
        EXPECT_EQ(user.value("id", std::string()), code);
        EXPECT_EQ(user.value("name", std::string()), persona->facts.value("name", std::string()));
        EXPECT_TRUE(user.value("structures", Json()).is_array()) << user.dump();
    }
}

// Each member of a leader's group opens as herself, with her leader named, whoever of the group
// the leader taps.
TEST_F(PersonaGatewayTest, EveryMemberOfALeadersGroupOpensAsHerself) {
    for (const auto& [login, password, code] : {std::tuple{"lider", "Lider2024!", "2002"}, std::tuple{"mexico", "Mexico2024!", "6006"},
                                               std::tuple{"peru", "Peru2024!", "7007"}}) {
        SCOPED_TRACE(login);
        const std::string leader = signIn(login, password);
        const Json members = data("GetUsers", {{"page", 1}, {"pageSize", 50}, {"userId", std::atoi(code)}}, leader)["users"];
        ASSERT_FALSE(members.empty());
        const auto persona = LocalBackend::loadPersona(server_->config(), code);
        ASSERT_TRUE(persona);
        for (const auto& m : members) {
            const std::string id = m.value("id", std::string());
            SCOPED_TRACE(id);
            EXPECT_TRUE(persona->leads(id));  // every row of her list is one she may open
            Json profile = data("getUserProfile", {{"id", id}}, leader)["user"];
            EXPECT_EQ(profile.value("id", std::string()), id);
            EXPECT_EQ(profile.value("name", std::string()), m.value("name", std::string()));
            EXPECT_EQ(profile["leader"].value("id", std::string()), code);
            Json user = data("GetUser", {{"id", id}}, leader)["user"];
            EXPECT_EQ(user.value("id", std::string()), id);
            EXPECT_EQ(user.value("name", std::string()), m.value("name", std::string()));
        }
    }
    // The leaders of Mexico and Peru lead their whole lists.
    for (const char* code : {"6006", "7007"}) {
        const auto persona = LocalBackend::loadPersona(server_->config(), code);
        ASSERT_TRUE(persona);
        EXPECT_GE(persona->facts["group"].size(), 5u) << code;
    }
}

// A code typed at a workshop: any signed-in consultant is told whose it is, her code and name
// alone; the group search that follows narrows to the code typed; a code nobody has is not found.
TEST_F(PersonaGatewayTest, ATypedCodeNamesItsOwnConsultant) {
    struct Case {
        const char* caller;
        const char* typed;  // a code nobody has when no persona has it
    };
    const Case cases[] = {{"1010", "3003"}, {"1010", "1212"}, {"1001", "4004"}, {"2002", "3003"},
                          {"8008", "7101"}, {"1010", "987654"}, {"1010", "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.caller) + " types " + c.typed);
        const auto persona = LocalBackend::loadPersona(server_->config(), c.typed);
        const Answer answer = graphql("GetUser", {{"id", c.typed}}, session(c.caller));
        if (!persona) {
            EXPECT_EQ(errorCode(answer), "NOT_FOUND");
            // The group search after it finds no one either.
            EXPECT_TRUE(data("GetUsers", {{"page", 1}, {"pageSize", 10}, {"userId", std::atoi(c.caller)}, {"document", c.typed}},
                             session(c.caller))["users"].empty());
            continue;
        }
        const Json user = answer.json()["data"]["user"];
        EXPECT_EQ(user.value("id", ""), c.typed);
        EXPECT_EQ(user.value("name", ""), persona->facts.value("name", "(none)"));
        // Only what the attendance needs: no mail, telephone, address, cycle or credit of hers.
        for (const char* field : {"mainEmail", "telephones", "mainTelephone", "birthday", "leader", "structures", "document"})
            EXPECT_FALSE(user.contains(field)) << field;
        EXPECT_TRUE(user["mainAddresses"]["description"].is_null());
        EXPECT_TRUE(user["cycle"]["dateStart"].is_null());
        EXPECT_EQ(user["creditData"].value("limit", -1.0), 0.0);
    }
    // Her own record, and a leader's of her group, stay whole.
    EXPECT_TRUE(data("GetUser", {{"id", "1010"}}, session("1010"))["user"].contains("mainEmail"));
    EXPECT_TRUE(data("GetUser", {{"id", "1102"}}, session("2002"))["user"].contains("mainEmail"));
    // Every other operation keeps to the rule: another consultant's credit is refused.
    EXPECT_EQ(errorCode(graphql("CreditData", {{"id", "3003"}}, session("1010"))), "FORBIDDEN");
    // The group search narrows to the code it is given: a leader's member, and no one else.
    EXPECT_EQ(ids(data("GetUsers", {{"page", 1}, {"pageSize", 10}, {"userId", 2002}, {"document", "1105"}}, session("2002"))["users"]),
              (std::vector<std::string>{"1105"}));
    EXPECT_TRUE(data("GetUsers", {{"page", 1}, {"pageSize", 10}, {"userId", 2002}, {"document", "3003"}}, session("2002"))["users"].empty());
    EXPECT_TRUE(data("GetUsers", {{"page", 1}, {"pageSize", 10}, {"userId", 1010}, {"document", "3003"}}, session("1010"))["users"].empty());
    // Without a code her whole group is listed, as before.
    EXPECT_EQ(data("GetUsers", {{"page", 1}, {"pageSize", 50}, {"userId", 2002}}, session("2002"))["users"].size(), 22u);
}

TEST_F(PersonaGatewayTest, MutationsChangeLaterAnswersUntilTheBackEndStartsAgain) {
    const std::string ana = session("1001");
    // A cancelled and an edited order.
    EXPECT_EQ(data("CancelOrder", {{"orderId", "100102"}}, ana)["cancelOrder"], true);
    EXPECT_EQ(data("EditOrder", {{"orderId", "100103"}}, ana)["editOrder"], true);
    EXPECT_EQ(data("GetOrder", {{"orderId", "100102"}}, ana)["order"]["status"]["name"], "Cancelado");
    auto page = data("GetOrders", {{"page", 1}, {"pageSize", 3}}, ana)["orders"];
    EXPECT_EQ(page[1]["status"]["name"], "Cancelado");
    EXPECT_EQ(page[2]["status"]["name"], "En edición");
    // Read notifications.
    EXPECT_EQ(data("ReadNotifications", {{"userId", "1001"}, {"didUserRead", true}}, ana)["editNotifications"], true);
    EXPECT_EQ(data("GetNotifications", {{"page", 1}}, ana)["notifications"]["unreadNotificationsNum"], "0");
    // Contact data.
    data("EditContactInfo", {{"data", {{"userId", "1001"}, {"emails", {"ana.nueva@example.com"}}}}}, ana);
    auto profile = data("getUserProfile", Json::object(), ana)["user"];
    EXPECT_EQ(profile["mainEmail"], "ana.nueva@example.com");
    EXPECT_EQ(profile["emails"], Json::array({"ana.nueva@example.com"}));
    EXPECT_EQ(profile["mainTelephone"], "+5491122223333");  // what was not sent stays
    // Attendance, registered once however often it is sent.
    EXPECT_EQ(data("GetEvent", {{"id", "1002"}}, ana)["event"]["attendants"].size(), 1u);
    // A new attendant, then the same one again (already registered), then codes that are no
    // one's, which the gateway refuses: a scanned word, an unknown number, nothing.
    EXPECT_EQ(data("LoadAttendant", {{"id", "1002"}, {"userId", "1001"}, {"source", "1"}}, ana)["event"]["successful"], false);
    EXPECT_EQ(data("LoadAttendant", {{"id", "1002"}, {"userId", "1001"}, {"source", "8"}}, ana)["event"]["successful"], true);
    EXPECT_EQ(data("LoadAttendant", {{"id", "1001"}, {"userId", "2002"}, {"source", "1"}}, ana)["event"]["successful"], true);
    for (const Json& stranger : {Json("hola"), Json("9999"), Json(""), Json("../1001"), Json()}) {
        SCOPED_TRACE(stranger.dump());
        EXPECT_EQ(errorCode(graphql("LoadAttendant", {{"id", "1002"}, {"userId", stranger}, {"source", "1"}}, ana)), "NOT_FOUND");
    }
    // A member of a leader's group who is no consultant of her own is known too, by her name there;
    // another consultant is named as herself, not as the host.
    EXPECT_EQ(data("LoadAttendant", {{"id", "1002"}, {"userId", "1108"}, {"source", "8"}}, ana)["event"]["successful"], false);
    EXPECT_EQ(data("LoadAttendant", {{"id", "1002"}, {"userId", "5005"}, {"source", "1"}}, ana)["event"]["successful"], false);
    auto attendants = data("GetEvent", {{"id", "1002"}}, ana)["event"]["attendants"];
    auto named = [&](const char* id) {
        for (const auto& a : attendants)
            if (a["id"] == id) return a["name"].get<std::string>();
        return std::string();
    };
    EXPECT_EQ(std::count_if(attendants.begin(), attendants.end(), [](const Json& a) { return a["id"] == "1001"; }), 1);
    EXPECT_EQ(named("1001"), "Ana Pérez");
    EXPECT_EQ(named("1108"), "Daniela Ríos");
    EXPECT_EQ(named("5005"), "Nurul Aisyah");
    EXPECT_EQ(attendants.size(), 4u);  // Lucía Rojas and the three registered; no stranger

    // Another consultant's answers did not change.
    EXPECT_EQ(data("GetNotifications", {{"page", 1}}, session("3003"))["notifications"]["unreadNotificationsNum"], "3");
    EXPECT_EQ(data("GetOrders", {{"page", 1}, {"pageSize", 1}, {"orderId", "100102"}}, session("2002"))["orders"].size(), 0u);

    // A fresh start: the fixtures again.
    EXPECT_EQ(control("POST", "/_control/reset").status, 200);
    EXPECT_EQ(data("GetOrder", {{"orderId", "100102"}}, ana)["order"]["status"]["name"], "En preparación");
    EXPECT_EQ(data("GetNotifications", {{"page", 1}}, ana)["notifications"]["unreadNotificationsNum"], "2");
}

TEST_F(PersonaGatewayTest, WorkshopsAreDatedAroundTheDayTheGatewayAnswers) {
    const auto before = std::time(nullptr);
    auto events = data("GetEvents", {{"userId", "1001"}}, session("1001"))["events"];
    const auto after = std::time(nullptr);
    ASSERT_GE(events.size(), 2u);
    auto dayOf = [](std::time_t at, int days) {
        std::tm day{};
        const std::time_t then = at + days * 86400;
        gmtime_r(&then, &day);
        char text[32];
        std::strftime(text, sizeof text, "%Y-%m-%d", &day);
        return std::string(text);
    };
    // Answered today: today's workshop in the afternoon, the next one ten days on (UTC); the
    // answer's day is that of just before or just after the call (it may cross midnight).
    for (const auto& [index, days, time] : {std::tuple{0, 0, "T16:30:00Z"}, std::tuple{1, 10, "T09:30:00Z"}}) {
        const std::string date = events[static_cast<std::size_t>(index)]["date"];
        EXPECT_TRUE(date == dayOf(before, days) + time || date == dayOf(after, days) + time) << index << " " << date;
    }
}

TEST_F(PersonaGatewayTest, ABasketPerConsultantAndBrand) {
    const std::string ana = session("1001"), camila = session("3003");
    auto add = [&](const std::string& token, const std::string& brand, const std::string& product, int quantity) {
        return data("AddBasketItem", {{"brand", brand}, {"productId", product}, {"quantity", quantity}}, token)["addBasketItem"];
    };
    EXPECT_EQ(add(ana, "zizo", "P1", 1)["quantity"], 1);
    add(ana, "zizo", "P2", 2);
    add(ana, "rovada", "P1", 5);
    add(camila, "zizo", "P9", 1);
    // Adding what is there changes its quantity; updating and removing work on one brand's item.
    EXPECT_EQ(add(ana, "zizo", "P1", 3)["quantity"], 3);
    EXPECT_EQ(data("UpdateBasketItem", {{"brand", "zizo"}, {"productId", "P2"}, {"quantity", 4}}, ana)["updateBasketItem"]["quantity"], 4);
    EXPECT_EQ(data("RemoveBasketItem", {{"brand", "rovada"}, {"productId", "P1"}}, ana)["removeBasketItem"], true);
    EXPECT_EQ(errorCode(graphql("UpdateBasketItem", {{"brand", "rovada"}, {"productId", "P1"}, {"quantity", 1}}, ana)), "NOT_FOUND");
    auto zizo = data("GetBasket", {{"brand", "zizo"}}, ana)["basket"];
    EXPECT_EQ(zizo["count"], 2);
    EXPECT_EQ(zizo["items"][0]["quantity"], 3);
    EXPECT_EQ(zizo["items"][1]["quantity"], 4);
    EXPECT_EQ(data("GetBasket", {{"brand", "rovada"}}, ana)["basket"]["count"], 0);
    EXPECT_EQ(data("GetBasket", {{"brand", "zizo"}}, camila)["basket"]["count"], 1);
    // Sending empties that brand's basket, and only hers.
    auto sent = data("SendBasket", {{"brand", "zizo"}}, ana)["sendBasket"];
    EXPECT_EQ(sent["count"], 2);
    EXPECT_EQ(data("GetBasket", {{"brand", "zizo"}}, ana)["basket"]["count"], 0);
    EXPECT_EQ(data("GetBasket", {{"brand", "zizo"}}, camila)["basket"]["count"], 1);
    EXPECT_EQ(errorCode(graphql("SendBasket", {{"brand", "zizo"}}, ana)), "NOT_FOUND");
}

TEST_F(PersonaGatewayTest, AcceptedTermsStayAcceptedForTheNextStartUp) {
    const std::string marta = signIn("terminos", "Terminos2024!");
    ASSERT_FALSE(marta.empty());
    auto before = data("AppStartup", {{"userId", "terminos"}}, marta)["appStartup"];
    EXPECT_EQ(before["termsAndConditions"]["isAccepted"], false);
    EXPECT_EQ(before["user"]["name"], "Marta Gómez");
    EXPECT_EQ(data("SellingGuidelines", {{"userId", "4004"}, {"sellingGuidelines", true}}, marta)["sellingGuidelines"]["isAccepted"],
              true);
    auto after = data("AppStartup", {{"userId", "terminos"}}, marta)["appStartup"];
    EXPECT_EQ(after["termsAndConditions"]["isAccepted"], true);
    EXPECT_EQ(after["sellingGuidelines"]["isAccepted"], true);
}

TEST_F(PersonaGatewayTest, TermsAcceptedInHerDocumentAreAcceptedAtHerNextStartUp) {
    const std::string valentina = signIn("acuerdos", "Acuerdos2024!");
    ASSERT_FALSE(valentina.empty());
    EXPECT_EQ(data("AppStartup", {{"userId", "acuerdos"}}, valentina)["appStartup"]["termsAndConditions"]["isAccepted"], false);
    // Another field of her document, or another consultant's acceptance, changes nothing.
    const std::string document = server_->baseURL() + "/docdb/v1/documents/countries/chile/users/";
    EXPECT_EQ(call(document + "9009", "PATCH", R"({"fields": {"versionApp": {"stringValue": "2.1"}}})").status, 200);
    EXPECT_EQ(call(document + "3003", "PATCH", R"({"fields": {"termsAndConditionsAccepted": {"booleanValue": true}}})").status, 200);
    EXPECT_EQ(data("AppStartup", {{"userId", "acuerdos"}}, valentina)["appStartup"]["termsAndConditions"]["isAccepted"], false);
    EXPECT_EQ(call(document + "9009", "PATCH",
                   R"({"fields": {"termsAndConditionsAccepted": {"booleanValue": true}, "termsAndConditionsDate": {"stringValue": "1"}}})")
                  .status,
              200);
    auto after = data("AppStartup", {{"userId", "acuerdos"}}, valentina)["appStartup"];
    EXPECT_EQ(after["termsAndConditions"]["isAccepted"], true);
    EXPECT_EQ(after["sellingGuidelines"]["isAccepted"], false);
}

TEST_F(PersonaGatewayTest, OperationsWrittenInCodeComeFirst) {
    EXPECT_EQ(data("ZzCountCalls", {{"n", 3}}, session("1001")), (Json{{"n", 3}, {"for", "1001"}}));
    EXPECT_EQ(errorCode(graphql("ZzCountCalls", Json::object(), session("1001"))), "UNKNOWN_OPERATION");
}

TEST_F(PersonaGatewayTest, FaultsOnDemandMeetTheNextCallsOfTheirRoute) {
    const std::string ana = session("1001");
    // A status for the next two calls of one operation; other operations are not touched.
    EXPECT_EQ(control("POST", "/_control/faults", {{"route", "GetOrders"}, {"status", 503}, {"times", 2}}).status, 200);
    EXPECT_EQ(control("GET", "/_control/faults").json()["faults"][0]["times"], 2);
    EXPECT_EQ(graphql("GetNotifications", {{"page", 1}}, ana).status, 200);
    // Listed while it waits, with the calls that met it so far: none until its route is called.
    EXPECT_EQ(control("GET", "/_control/faults").json()["faults"][0]["met"], 0);
    for (int i = 0; i < 2; ++i) {
        Answer failed = graphql("GetOrders", {{"page", 1}, {"pageSize", 1}}, ana);
        EXPECT_EQ(failed.status, 503);
        EXPECT_EQ(errorCode(failed), "INTERNAL_SERVER_ERROR");
        if (i == 0) {
            EXPECT_EQ(control("GET", "/_control/faults").json()["faults"][0]["met"], 1);
        }
    }
    EXPECT_EQ(graphql("GetOrders", {{"page", 1}, {"pageSize", 1}}, ana).status, 200);
    EXPECT_TRUE(control("GET", "/_control/faults").json()["faults"].empty());

    // A refused mutation changes nothing.
    control("POST", "/_control/faults", {{"route", "CancelOrder"}, {"status", 500}});
    EXPECT_EQ(graphql("CancelOrder", {{"orderId", "100101"}}, ana).status, 500);
    EXPECT_EQ(data("GetOrder", {{"orderId", "100101"}}, ana)["order"]["status"]["name"], "Facturado");

    // A path: the REST routes meet it as well.
    control("POST", "/_control/faults", {{"route", "/cards-service/cards"}, {"status", 401}});
    EXPECT_EQ(call(server_->baseURL() + "/cards-service/cards?userCode=1001", "GET", "", "Bearer " + ana).status, 401);
    EXPECT_EQ(call(server_->baseURL() + "/cards-service/cards?userCode=1001", "GET", "", "Bearer " + ana).status, 200);

    // Malformed and truncated bodies arrive whole but are no JSON.
    control("POST", "/_control/faults", {{"route", "GetOrders"}, {"body", "malformed"}});
    Answer malformed = graphql("GetOrders", {{"page", 1}, {"pageSize", 5}}, ana);
    EXPECT_EQ(malformed.status, 200);
    EXPECT_FALSE(malformed.error.has_value());
    EXPECT_TRUE(malformed.json().is_discarded());
    Answer whole = graphql("GetOrders", {{"page", 1}, {"pageSize", 5}}, ana);
    control("POST", "/_control/faults", {{"route", "GetOrders"}, {"body", "truncated"}});
    Answer truncated = graphql("GetOrders", {{"page", 1}, {"pageSize", 5}}, ana);
    EXPECT_EQ(truncated.status, 200);
    EXPECT_EQ(truncated.body, whole.body.substr(0, whole.body.size() / 2));
    EXPECT_TRUE(truncated.json().is_discarded());

    // A dropped connection is a transport error, and a delayed answer still comes.
    control("POST", "/_control/faults", {{"route", "GetOrders"}, {"drop", true}});
    Answer dropped = graphql("GetOrders", {{"page", 1}, {"pageSize", 5}}, ana);
    EXPECT_TRUE(dropped.error.has_value()) << dropped.status << " " << dropped.body;
    control("POST", "/_control/faults", {{"route", "GetOrders"}, {"delay", 0.05}});
    EXPECT_EQ(graphql("GetOrders", {{"page", 1}, {"pageSize", 5}}, ana).body, whole.body);

    // Every call until cleared.
    control("POST", "/_control/faults", {{"route", "/health"}, {"status", 502}, {"times", -1}});
    for (int i = 0; i < 3; ++i) EXPECT_EQ(call(server_->baseURL() + "/health", "GET", "").status, 502);
    EXPECT_EQ(control("DELETE", "/_control/faults").status, 200);
    EXPECT_EQ(call(server_->baseURL() + "/health", "GET", "").status, 200);
}

// The home's cards name their pictures and videos at this server's own address, which serves them.
TEST_F(PersonaGatewayTest, TheHomeCardsPicturesAreServedByTheServerItself) {
    const std::string ana = session("1001");
    Answer cards = call(server_->baseURL() + "/cards-service/cards?userCode=1001", "GET", "", "Bearer " + ana);
    ASSERT_EQ(cards.status, 200) << cards.body;
    std::vector<std::string> media;
    const auto answer = cards.json();
    for (const auto& card : answer["cards"]) {
        for (const auto& content : card["contents"]) {
            const auto type = content.value("type", "");
            if ((type == "IMAGE" || type == "VIDEO") && content["url"].is_string()) media.push_back(content["url"]);
        }
    }
    ASSERT_EQ(media.size(), 3u) << cards.body;
    // A video card brings its picture too, so that the card never shows a bare play badge.
    for (const auto& card : answer["cards"]) {
        bool video = false, picture = false;
        for (const auto& content : card["contents"]) {
            video = video || content.value("type", "") == "VIDEO";
            picture = picture || content.value("type", "") == "IMAGE";
        }
        EXPECT_TRUE(!video || picture) << card.dump();
    }
    for (const auto& url : media) {
        SCOPED_TRACE(url);
        EXPECT_EQ(url.rfind(server_->baseURL() + "/cms/media/", 0), 0u);
        Answer bytes = call(url, "GET", "");
        EXPECT_EQ(bytes.status, 200);
        EXPECT_FALSE(bytes.body.empty());
    }
}

// Under the side menu the home's shortcuts are those of the shortcuts service that the flat menu
// names at its top level: the menu holds, enabled, the entries of the consultant's usual row.
TEST_F(PersonaGatewayTest, TheFlatMenuNamesTheEntriesOfTheHomeShortcuts) {
    Answer menu = call(server_->baseURL() + "/menu-service/menus?profile=CN&country=AR", "GET", "");
    Answer shortcuts = call(server_->baseURL() + "/shortcuts-service/shortcuts?country=AR", "GET", "");
    ASSERT_EQ(menu.status, 200) << menu.body;
    ASSERT_EQ(shortcuts.status, 200) << shortcuts.body;
    const Json entries = menu.json()["menu"], offered = shortcuts.json()["shortcuts"];
    ASSERT_TRUE(entries.is_array() && offered.is_array()) << menu.body << shortcuts.body;
    std::map<std::string, bool> enabled;
    for (const auto& entry : entries) enabled[entry.value("id", "")] = !entry.value("disabled", false);
    std::vector<std::string> row;
    for (const auto& shortcut : offered) {
        for (const char* key : {"id", "firebaseId"}) {
            auto at = enabled.find(shortcut.value(key, ""));
            if (at == enabled.end()) continue;
            EXPECT_TRUE(at->second) << at->first;
            row.push_back(shortcut.value("id", ""));
            break;
        }
    }
    EXPECT_EQ(row, (std::vector<std::string>{"newOrder", "orders", "metrics", "magazineDigital"}));
}

TEST_F(PersonaGatewayTest, TheControlRouteRefusesWhatIsNoFault) {
    const Json cases[] = {
        Json("no object"),
        Json{{"status", 500}},
        Json{{"route", "GetOrders"}},
        Json{{"route", "GetOrders"}, {"status", 99}},
        Json{{"route", "GetOrders"}, {"delay", -1}},
        Json{{"route", "GetOrders"}, {"body", "garbled"}},
        Json{{"route", "GetOrders"}, {"status", 500}, {"times", 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dump());
        Answer a = control("POST", "/_control/faults", c);
        EXPECT_EQ(a.status, 400);
        EXPECT_TRUE(a.json().contains("message")) << a.body;
    }
    EXPECT_TRUE(control("GET", "/_control/faults").json()["faults"].empty());
}

TEST(PersonaCases, CursorPagesAndTemplatesFromAFixtureOfItsOwn) {
    const std::string root = sdk::test::makeTempDir("fixtures");
    writeFile(fs::path(root) / "personas" / "1001" / "persona.json", R"({"name":"Ana"})");
    Json items = Json::array();
    for (int i = 1; i <= 5; ++i) items.push_back({{"id", std::to_string(i)}, {"brand", i % 2 ? "A" : "B"}});
    writeFile(fs::path(root) / "personas" / "1001" / "collections" / "basket.json", items.dump());
    writeFile(fs::path(root) / "personas" / "common" / "graphql" / "GetBasket.json", Json{{"answers", {
        {{"when", {{"brand", "*"}}}, {"collection", "basket"}, {"filters", {{"brand", "brand"}}},
         {"page", {{"cursor", "after"}, {"size", "first"}, {"defaultSize", 2}}},
         {"answer", {{"data", {{"basket", {{"items", "{{items}}"}, {"next", "{{nextCursor}}"}, {"more", "{{hasNextPage}}"},
                                           {"total", "{{total}}"}, {"owner", "{{persona.name}} ({{persona.code}})"}}}}}}}}}}}.dump());
    LocalBackend::LocalBackendConfig config;
    config.fixturesRoot = root;
    config.runtime = std::make_shared<LocalBackend::Runtime>();
    LocalBackend::StateStore& state = config.runtime->state;
    const Json fixture = Json::parse(*LocalBackend::readSharedFixture(config, "personas/common/graphql/GetBasket.json"));
    LocalBackend::OperationRequest request{"GetBasket", {{"brand", "A"}}, LocalBackend::loadPersona(config, "1001")};
    auto first = Json::parse(LocalBackend::answerFromCases(config, state, request, fixture).body);
    EXPECT_EQ(ids(first["data"]["basket"]["items"]), (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(first["data"]["basket"]["total"], 3);
    EXPECT_EQ(first["data"]["basket"]["more"], true);
    EXPECT_EQ(first["data"]["basket"]["owner"], "Ana (1001)");
    request.variables["after"] = first["data"]["basket"]["next"];
    auto second = Json::parse(LocalBackend::answerFromCases(config, state, request, fixture).body);
    EXPECT_EQ(ids(second["data"]["basket"]["items"]), (std::vector<std::string>{"5"}));
    EXPECT_TRUE(second["data"]["basket"]["next"].is_null());
    EXPECT_EQ(second["data"]["basket"]["more"], false);
    // A cursor it never handed out, and variables no case is for.
    request.variables["after"] = "elsewhere";
    EXPECT_NE(LocalBackend::answerFromCases(config, state, request, fixture).body.find("BAD_USER_INPUT"), std::string::npos);
    LocalBackend::OperationRequest noBrand{"GetBasket", Json::object(), request.persona};
    EXPECT_NE(LocalBackend::answerFromCases(config, state, noBrand, fixture).body.find("NOT_FOUND"), std::string::npos);
}

}  // namespace

namespace {

// Every route, not only the GraphQL gateway, reads the persona's own fixture first.
TEST(PersonaRoutes, AnyRouteAnswersThePersonasOwnFixtureFirst) {
    const std::string root = sdk::test::makeTempDir("fixtures");
    writeFile(fs::path(root) / "personas" / "1001" / "persona.json", R"({"name":"Ana"})");
    writeFile(fs::path(root) / "personas" / "1001" / "home" / "cards.json", R"({"cards":["ana"]})");
    writeFile(fs::path(root) / "home" / "cards.json", R"({"cards":["everyone"]})");
    LocalBackend::LocalBackendConfig config;
    config.fixturesRoot = root;
    LocalBackend::Server server(config);
    std::string error;
    ASSERT_TRUE(server.start(error)) << error;
    struct Case {
        std::string token;
        const char* card;
    };
    const Case cases[] = {
        {server.issueAccessToken("1001"), "ana"},
        {server.issueAccessToken("2002"), "everyone"},  // no persona of that code in these fixtures
        {"access-1001-1", "everyone"},                  // never issued
        {"someone-else", "everyone"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.token);
        Answer a = call(server.baseURL() + "/cards-service/cards?userCode=1", "GET", "", "Bearer " + c.token);
        EXPECT_EQ(a.status, 200);
        EXPECT_EQ(a.json()["cards"][0], c.card) << a.body;
    }
}

}  // namespace

}  // namespace persona_gateway_test
