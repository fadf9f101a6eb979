// PersonaAgreementTest.cpp — the answers of every persona of the tree's fixtures agree with one
// another: her running cycle and its subcycle span the same days wherever they are told, she has
// one level on every growth answer, her orders go to her own address, and each order's day lies
// within the cycle it names; her user answer and her sign-in are herself; her orders' points and
// amounts are her growth's and her indicators', her credit her limit less her open bills, her
// workshops' attendants people of her country; no order or bill number is two personas'; her
// terms are one answer on her start-up record and her documents; each member and co-responsible
// whose indicators a leader may ask for has her own. Loaded together from
// the running back end, her orders add up, an order has its own invoice only once invoiced, her
// bills are for her invoiced orders and their amounts, due after them, her inbox loads in her
// language with rows that open what they name, the number an order's card shows finds it, both
// sign-in roads find her terms as her start-up tells them, the indicators asked for are the named
// person's, and each indicator is made of its own people, as its figure says.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <httplib.h>

#include "FixtureDays.h"
#include "LocalBackend.h"
#include "PersonaRecords.h"
#include "GrowthPlanRecords.h"
#include "MemberRecords.h"
#include "Personas.h"

namespace persona_agreement_test {
namespace {

using nlohmann::json;

const LocalBackend::LocalBackendConfig& config() { return LocalBackendTest::treeConfig(); }

// Whether the persona signs in herself (her persona.json lists her logins); a member of a group
// whom only her leader opens and acts for lists none.
bool signsIn(const std::filesystem::path& folder) {
    std::ifstream in(folder / "persona.json");
    const json facts = json::parse(in, nullptr, false);
    return facts.is_object() && facts.contains("logins") && facts["logins"].is_array() && !facts["logins"].empty();
}

// Every persona of the fixtures who signs in (a folder of personas/ with her persona.json), so
// that one added later is checked by the same table.
const std::vector<std::string>& personas() {
    static const std::vector<std::string> codes = [] {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(config().fixturesRoot) / "personas"))
            if (entry.is_directory() && std::filesystem::exists(entry.path() / "persona.json") && signsIn(entry.path()))
                found.push_back(entry.path().filename().string());
        std::sort(found.begin(), found.end());
        return found;
    }();
    return codes;
}

// Every member of a leader's group whom only her leader opens (she has no login of her own):
// her records are made from what the fixtures tell of her.
const std::vector<std::string>& madeMembers() {
    static const std::vector<std::string> codes = [] {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(config().fixturesRoot) / "personas"))
            if (entry.is_directory() && LocalBackend::isMadeMember(config(), entry.path().filename().string()))
                found.push_back(entry.path().filename().string());
        std::sort(found.begin(), found.end());
        return found;
    }();
    return codes;
}

// The personas who sign in, then the members whose records are made: the rules of her own records
// hold for each.
const std::vector<std::string>& everyone() {
    static const std::vector<std::string> codes = [] {
        std::vector<std::string> all = personas();
        all.insert(all.end(), madeMembers().begin(), madeMembers().end());
        return all;
    }();
    return codes;
}

// The persona's answer of a fixture (her own, the personas' common one, else the shared one),
// days filled in; nothing when there is none.
json answerOf(const std::string& code, const std::string& fixture) { return LocalBackendTest::personaAnswerOf(code, fixture); }

// Whether the persona has a fixture of her own (for a member, also a record made for her).
bool hasOwn(const std::string& code, const std::string& fixture) {
    return LocalBackend::readSharedFixture(config(), "personas/" + code + "/" + fixture).has_value() ||
           LocalBackend::memberRecord(config(), code, fixture).has_value() ||
           LocalBackend::growthPlanRecord(config(), code, fixture).has_value();
}

// "2026-12-13", "2026-12-13T03:00:00Z" and "13/12/2026" as "2026-12-13"; anything else as it is.
std::string dayOf(const json& value) {
    if (!value.is_string()) return "(none)";
    const auto text = value.get<std::string>();
    if (text.size() >= 10 && text[4] == '-' && text[7] == '-') return text.substr(0, 10);
    if (text.size() == 10 && text[2] == '/' && text[5] == '/') return text.substr(6, 4) + "-" + text.substr(3, 2) + "-" + text.substr(0, 2);
    return text;
}

struct Span {
    std::string from, to;
    bool operator==(const Span&) const = default;
};

std::string describe(const Span& s) { return s.from + " .. " + s.to; }

// Where an answer tells the running cycle's first and last day, and those of its subcycle.
struct Told {
    const char* fixture;  // "<code>" stands for the persona's code
    const char* from;
    const char* to;
    bool subcycle;
};

const Told kTold[] = {
    {"graphql/GetCalendar.json", "/data/calendar/openingDate", "/data/calendar/closingDate", false},
    {"graphql/GetCalendar.json", "/data/calendar/subCycle/dateStart", "/data/calendar/subCycle/dateEnd", true},
    {"graphql/GetSubcycle.json", "/data/calendar/subCycle/dateStart", "/data/calendar/subCycle/dateEnd", true},
    {"graphql/AppStartup.json", "/data/appStartup/user/cycle/dateStart", "/data/appStartup/user/cycle/dateEnd", false},
    {"graphql/AppStartup.json", "/data/appStartup/user/cycle/subcycle/dateStart", "/data/appStartup/user/cycle/subcycle/dateEnd", true},
    {"graphql/GetUser.json", "/data/user/cycle/dateStart", "/data/user/cycle/dateEnd", false},
    {"graphql/GetUser.json", "/data/user/cycle/subcycle/dateStart", "/data/user/cycle/subcycle/dateEnd", true},
    {"graphql/GetUserLogin.json", "/data/user/cycle/dateStart", "/data/user/cycle/dateEnd", false},
    {"collections/profile.json", "/cycle/dateStart", "/cycle/dateEnd", false},
    {"collections/profile.json", "/cycle/subcycle/dateStart", "/cycle/subcycle/dateEnd", true},
    {"signin/users/<code>.json", "/user/cycle/dateStart", "/user/cycle/dateEnd", false},
    {"signin/users/<code>.json", "/appStartup/user/cycle/subcycle/dateStart", "/appStartup/user/cycle/subcycle/dateEnd", true},
    {"ordersystem/authCommercialInfo.json", "/data/profileGetCommercialInfo/payload/orderProfile/currentCycle/dateStart",
     "/data/profileGetCommercialInfo/payload/orderProfile/currentCycle/dateEnd", false},
    {"growthplan/GetUserGrowth.json", "/data/userGrowth/period/actualCycleDateStart", "/data/userGrowth/period/actualCycleDateEnd", false},
};

std::string withCode(std::string fixture, const std::string& code) {
    if (const auto at = fixture.find("<code>"); at != std::string::npos) fixture.replace(at, 6, code);
    return fixture;
}

// The span of a cycle in the commercial back end's calendars (its subcycle holding today in the
// subcycles' answer); nothing when the list does not name it.
std::optional<Span> calendarSpan(const std::string& code, int cycle, bool subcycle) {
    const auto list = answerOf(code, subcycle ? "rest/commercial/subcycles.json" : "rest/commercial/calendars.json");
    for (const auto& entry : list) {
        if (!entry.is_object() || entry.value("cycleNumber", json()) != cycle) continue;
        if (!subcycle) return Span{dayOf(entry["openingDate"]), dayOf(entry["closingDate"])};
        for (const auto& part : entry.value("subCycles", json::array()))
            if (part.value("isSubCycleOnPeriod", false)) return Span{dayOf(part["initialDate"]), dayOf(part["endDate"])};
    }
    return std::nullopt;
}

// The level a rank names, whatever the language its back end writes it in.
std::string levelOf(std::string rank) {
    for (auto& c : rank) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    static const std::map<std::string, std::string> levels{
        {"bronce", "bronze"}, {"bronze", "bronze"},     {"plata", "silver"},   {"prata", "silver"},    {"silver", "silver"},
        {"oro", "gold"},      {"ouro", "gold"},         {"gold", "gold"},      {"platino", "platinum"}, {"platina", "platinum"},
        {"platinum", "platinum"}, {"zafiro", "sapphire"}, {"sapphire", "sapphire"}, {"diamante", "diamond"}, {"diamond", "diamond"}};
    const auto found = levels.find(rank);
    return found == levels.end() ? "(" + rank + ")" : found->second;
}

bool speaksEnglishPersona(const std::string& code) {
    const auto persona = LocalBackend::loadPersona(config(), code);
    return persona && persona->facts.value("language", "es").rfind("en", 0) == 0;
}

TEST(PersonaAgreement, HerCycleAndSubcycleSpanTheSameDaysOnEveryAnswer) {
    const int cycle = LocalBackend::servedCycle();
    for (const std::string& code : everyone()) {
        SCOPED_TRACE(code);
        for (const bool subcycle : {false, true}) {
            const auto expected = calendarSpan(code, cycle, subcycle);
            ASSERT_TRUE(expected) << "the calendars name no cycle " << cycle;
            for (const auto& told : kTold) {
                if (told.subcycle != subcycle) continue;
                const std::string fixture = withCode(told.fixture, code);
                const json answer = fixture.rfind("signin/", 0) == 0
                                        ? json::parse(LocalBackend::readSharedFixture(config(), fixture).value_or("null"), nullptr, false)
                                        : answerOf(code, fixture);
                if (answer.is_discarded() || answer.is_null()) continue;
                const json::json_pointer from(told.from), to(told.to);
                if (!answer.contains(from)) continue;
                const Span span{dayOf(answer[from]), dayOf(answer[to])};
                EXPECT_EQ(span, *expected) << fixture << told.from << " says " << describe(span) << ", the calendars "
                                           << describe(*expected);
            }
        }
    }
}

TEST(PersonaAgreement, SheHasOneLevelOnEveryRecord) {
    struct Rank {
        const char* fixture;  // "<code>" stands for the persona's code
        const char* pointer;
    };
    const Rank ranks[] = {
        {"graphql/GetUserGrowth.json", "/data/userGrowth/currentRank"},
        {"graphql/GetUserGrowth.json", "/data/userGrowth/currentLevel/id"},
        {"graphql/GetCurrentRank.json", "/data/userGrowth/currentRank"},
        {"graphql/GetUserGrowthLeader.json", "/data/userGrowth/currentRank"},
        {"growthplan/GetUserGrowth.json", "/data/userGrowth/currentRank"},
        {"growthplan/GetCurrentRank.json", "/data/userGrowth/currentRank"},
        // What the sign-in's start-up tells of her growth, which her side menu and home read.
        {"signin/users/<code>.json", "/appStartup/userGrowth/currentRank"},
        {"signin/users/<code>.json", "/userGrowth/currentRank"},
    };
    for (const std::string& code : everyone()) {
        SCOPED_TRACE(code);
        // No persona reads the shared sample's placeholder growth ("Ciclo actual", "benefits 1").
        EXPECT_TRUE(hasOwn(code, "graphql/GetUserGrowth.json"));
        EXPECT_TRUE(hasOwn(code, "graphql/GetCurrentRank.json"));
        std::map<std::string, std::string> levels;  // level → where it is told
        for (const auto& rank : ranks) {
            const std::string fixture = withCode(rank.fixture, code);
            const bool signIn = fixture.rfind("signin/", 0) == 0;
            if (!signIn && !hasOwn(code, fixture)) continue;
            const json answer = signIn ? json::parse(LocalBackend::readSharedFixture(config(), fixture).value_or("null"), nullptr, false)
                                       : answerOf(code, fixture);
            const json::json_pointer at(rank.pointer);
            if (!answer.contains(at) || !answer[at].is_string()) continue;
            levels.emplace(levelOf(answer[at].get<std::string>()), fixture + rank.pointer);
        }
        EXPECT_EQ(levels.size(), 1u) << ::testing::PrintToString(levels);
        // Her programme has her level among its own.
        std::set<std::string> programme;
        for (const auto& level : answerOf(code, "graphql/GetLoyaltyProgram.json")["data"]["loyaltyProgram"].value("levels", json::array()))
            programme.insert(levelOf(level.value("id", "")));
        if (!levels.empty()) {
            EXPECT_TRUE(programme.count(levels.begin()->first)) << levels.begin()->first;
        }
    }
}

TEST(PersonaAgreement, HerOrdersGoToHerAddressWithinTheirCycles) {
    const int cycle = LocalBackend::servedCycle();
    for (const std::string& code : everyone()) {
        SCOPED_TRACE(code);
        if (!hasOwn(code, "collections/orders.json")) continue;
        // A leader's list holds her group's orders too: each goes to the consultant it is for.
        auto addressOf = [](const std::string& who) {
            return answerOf(who, "collections/profile.json")["mainAddresses"].value("description", "");
        };
        ASSERT_FALSE(addressOf(code).empty());
        const auto running = calendarSpan(code, cycle, false);
        ASSERT_TRUE(running);
        for (const auto& order : answerOf(code, "collections/orders.json")) {
            SCOPED_TRACE(order.value("id", ""));
            EXPECT_EQ(order["detail"]["deliveryInformation"].value("shippingAddress", ""), addressOf(order.value("user", code)));
            const json& named = order["list"]["cycle"];
            const std::string day = dayOf(order["list"]["orderingDate"]);
            if (named == cycle) {
                EXPECT_GE(day, running->from);
                EXPECT_LE(day, running->to);
            } else {
                EXPECT_LT(day, running->from) << "an order of cycle " << named.dump();
                if (const auto own = calendarSpan(code, named.is_number() ? named.get<int>() : 0, false)) {
                    EXPECT_GE(day, own->from);
                    EXPECT_LE(day, own->to);
                }
            }
        }
    }
}

TEST(PersonaAgreement, HerUserAnswerIsHerself) {
    for (const std::string& code : everyone()) {
        SCOPED_TRACE(code);
        const auto persona = json::parse(LocalBackend::readSharedFixture(config(), "personas/" + code + "/persona.json").value_or("{}"),
                                         nullptr, false);
        const json answer = answerOf(code, "graphql/GetUser.json");
        // An answer by cases (a leader's, who is asked about others too) is checked by the gateway's tests.
        if (answer.contains("answers")) continue;
        const json user = answer["data"]["user"];
        ASSERT_TRUE(user.is_object());
        EXPECT_EQ(user.value("id", ""), code);
        EXPECT_EQ(user.value("name", ""), persona.value("name", "(none)"));
        const json profile = answerOf(code, "collections/profile.json");
        if (!profile.is_object()) continue;
        EXPECT_EQ(user.value("mainEmail", ""), profile.value("mainEmail", "(none)"));
        EXPECT_EQ(user.value("mainTelephone", ""), profile.value("mainTelephone", "(none)"));
        EXPECT_EQ(user["mainAddresses"].value("description", ""), profile["mainAddresses"].value("description", "(none)"));
        EXPECT_EQ(dayOf(user["birthday"]), dayOf(profile["birthday"]));
    }
}

// Every member of a leader's group (a row of her "groupMembers" list) is a consultant of her own,
// whom the leader leads: her records (her user answer, her profile, her user record at sign-in)
// answer her own code and the name, and her persona the country, the list gives her.
TEST(PersonaAgreement, EveryMemberOfALeadersGroupAnswersHerOwnName) {
    std::size_t checked = 0;
    for (const std::string& leader : personas()) {
        const auto members = json::parse(
            LocalBackend::readSharedFixture(config(), "personas/" + leader + "/collections/groupMembers.json").value_or("null"),
            nullptr, false);
        if (!members.is_array()) continue;
        SCOPED_TRACE(leader);
        const auto leads = LocalBackend::loadPersona(config(), leader);
        ASSERT_TRUE(leads);
        for (const auto& row : members) {
            const std::string code = row.value("id", std::string());
            const std::string name = row.value("name", std::string());
            SCOPED_TRACE(code);
            ++checked;
            EXPECT_TRUE(leads->leads(code));
            const auto persona = LocalBackend::loadPersona(config(), code);
            ASSERT_TRUE(persona);
            EXPECT_EQ(persona->facts.value("name", ""), name);
            EXPECT_EQ(persona->facts.value("country", ""), leads->facts.value("country", "(none)"));
            ASSERT_TRUE(hasOwn(code, "graphql/GetUser.json"));
            ASSERT_TRUE(hasOwn(code, "collections/profile.json"));
            const json answer = answerOf(code, "graphql/GetUser.json");
            // A leader of the group is asked about others too (cases): her own answer is the gateway's tests'.
            if (!answer.contains("answers")) {
                EXPECT_EQ(answer["data"]["user"].value("id", ""), code);
                EXPECT_EQ(answer["data"]["user"].value("name", ""), name);
            }
            const json profile = answerOf(code, "collections/profile.json");
            EXPECT_EQ(profile.value("id", ""), code);
            EXPECT_EQ(profile.value("name", ""), name);
            const auto signIn = json::parse(LocalBackend::readSharedFixture(config(), "signin/users/" + code + ".json").value_or("{}"),
                                            nullptr, false);
            for (const char* part : {"/user", "/appStartup/user"}) {
                SCOPED_TRACE(part);
                const auto pointer = json::json_pointer(part);
                ASSERT_TRUE(signIn.contains(pointer));
                EXPECT_EQ(signIn[pointer].value("id", ""), code);
                EXPECT_EQ(signIn[pointer].value("name", ""), name);
            }
        }
    }
    EXPECT_GE(checked, 35u);  // the groups of Argentina, Mexico and Peru
}

// What the sign-in tells of her (her user and the start-up's) is what her profile says: her
// personal data and her profile show one birthday and one address.
TEST(PersonaAgreement, HerSignInIsHerProfile) {
    for (const std::string& code : everyone()) {
        SCOPED_TRACE(code);
        const json profile = answerOf(code, "collections/profile.json");
        if (!profile.is_object()) continue;
        const auto signIn = json::parse(LocalBackend::readSharedFixture(config(), "signin/users/" + code + ".json").value_or("{}"),
                                        nullptr, false);
        for (const char* part : {"/user", "/appStartup/user"}) {
            SCOPED_TRACE(part);
            const auto pointer = json::json_pointer(part);
            ASSERT_TRUE(signIn.contains(pointer));
            const json& user = signIn[pointer];
            EXPECT_EQ(user.value("name", ""), profile.value("name", "(none)"));
            if (!user.contains("birthday")) continue;
            EXPECT_EQ(dayOf(user["birthday"]), dayOf(profile["birthday"]));
            EXPECT_EQ(user["mainAddresses"].value("description", ""), profile["mainAddresses"].value("description", "(none)"));
        }
    }
}

std::string userIdOf(const json& answered);

// Whether she pays before her orders are sent (prepaid), whether she may act for a group and
// whether her country's own back end keeps her session are one answer wherever she is told of:
// her user record, her profile, her sign-in's user and start-up, and the user record her leader
// opens from her group list; she may act for a group only when her persona leads one.
TEST(PersonaAgreement, SheIsPrepaidAndMayActForOthersOnEveryRecord) {
    struct Flag {
        const char* name;
        std::map<std::string, std::map<std::string, bool>> told;  // her code → where → value
        bool onlyWhereTold;  // a record without the flag says nothing of it
    };
    Flag flags[] = {{"isPrepaid", {}, false}, {"canImpersonate", {}, false}, {"isVaskCountryApiBackend", {}, true}};
    auto tell = [&flags](const std::string& code, const std::string& where, const json& user) {
        if (!user.is_object()) return;
        for (auto& flag : flags) {
            if (flag.onlyWhereTold && !user.contains(flag.name)) continue;
            flag.told[code][where] = user.value(flag.name, false);
        }
    };
    for (const std::string& code : everyone()) {
        const json user = answerOf(code, "graphql/GetUser.json");
        if (user.contains("answers")) {
            for (const auto& answered : user["answers"]) {
                const std::string about = userIdOf(answered);
                if (!about.empty()) tell(about, code + "'s graphql/GetUser.json", answered["answer"]["data"]["user"]);
            }
        } else {
            tell(code, "graphql/GetUser.json", user.contains("data") ? user["data"].value("user", json()) : json());
        }
        tell(code, "collections/profile.json", answerOf(code, "collections/profile.json"));
        const auto signIn = json::parse(LocalBackend::readSharedFixture(config(), "signin/users/" + code + ".json").value_or("{}"), nullptr, false);
        for (const char* part : {"/user", "/appStartup/user"})
            if (signIn.contains(json::json_pointer(part))) tell(code, std::string("signin/users/") + code + ".json" + part, signIn[json::json_pointer(part)]);
    }
    for (const auto& flag : flags) {
        SCOPED_TRACE(flag.name);
        for (const auto& [code, told] : flag.told) {
            SCOPED_TRACE(code);
            std::set<bool> values;
            for (const auto& [where, value] : told) values.insert(value);
            EXPECT_EQ(values.size(), 1u) << ::testing::PrintToString(told);
            if (std::string(flag.name) == "canImpersonate" && values.size() == 1) {
                const auto persona = LocalBackend::loadPersona(config(), code);
                ASSERT_TRUE(persona);
                EXPECT_EQ(*values.begin(), persona->canImpersonate()) << "her persona " << (persona->canImpersonate() ? "leads" : "leads no") << " group";
            }
        }
    }
}

TEST(PersonaAgreement, HerBillsNameOrdersOfHerList) {
    for (const std::string& code : everyone()) {
        SCOPED_TRACE(code);
        if (!hasOwn(code, "collections/installments.json")) continue;
        std::set<std::string> listed;
        for (const auto& order : answerOf(code, "collections/orders.json")) listed.insert(order["list"].value("orderNumber", ""));
        for (const auto& bill : answerOf(code, "collections/installments.json")) {
            const std::string number = bill.value("orderNumber", "");
            EXPECT_TRUE(listed.count(number)) << "bill " << bill["installment"].value("number", 0) << " names order " << number;
            EXPECT_EQ(std::to_string(bill["installment"].value("orderingNumber", 0)), number);
        }
    }
}

// A number or its digits as text ("202612" and 202612 alike).
std::string digitsOf(const json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) return std::to_string(value.get<long long>());
    if (value.is_number()) return std::to_string(static_cast<long long>(std::llround(value.get<double>())));
    return "(none)";
}

bool sameAmount(double a, double b) { return std::fabs(a - b) < 0.005; }

// Her own orders (a leader's list also holds her group's), each cycle's points and amount.
struct CycleFigures {
    double points = 0, sales = 0;
};

std::map<std::string, CycleFigures> ownOrdersByCycle(const std::string& code) {
    std::map<std::string, CycleFigures> figures;
    for (const auto& order : answerOf(code, "collections/orders.json")) {
        if (order.value("user", "") != code) continue;
        auto& cycle = figures[digitsOf(order["list"]["cycle"])];
        cycle.points += order["list"].value("totalPoints", 0.0);
        cycle.sales += order["list"].value("totalValue", 0.0);
    }
    return figures;
}

// An order number, an order and a bill belong to one consultant: no two personas' lists share one.
TEST(PersonaAgreement, HerOrderAndBillNumbersAreHersAlone) {
    struct Numbered {
        const char* what;
        const char* collection;
        const char* pointer;
    };
    const Numbered numbered[] = {
        {"order number", "collections/orders.json", "/list/orderNumber"},
        {"order", "collections/orders.json", "/id"},
        {"invoice", "collections/orders.json", "/list/invoiceNumber"},
        {"bill number", "collections/installments.json", "/installment/number"},
    };
    for (const auto& kind : numbered) {
        SCOPED_TRACE(kind.what);
        std::map<std::string, std::string> whose;
        for (const std::string& code : personas()) {
            if (!hasOwn(code, kind.collection)) continue;
            std::set<std::string> hers;
            for (const auto& entry : answerOf(code, kind.collection)) {
                const json::json_pointer at(kind.pointer);
                if (!entry.contains(at) || entry[at].is_null()) continue;
                hers.insert(digitsOf(entry[at]));
            }
            for (const auto& number : hers) {
                const auto [at, added] = whose.emplace(number, code);
                EXPECT_TRUE(added) << kind.what << " " << number << " is " << at->second << "'s and " << code << "'s";
            }
        }
    }
}

// Her orders' points and amounts are her growth: each cycle of her orders, from the oldest to the
// running one, adds up to what her growth tells of that cycle, the running one to her period's
// points, her points history, her indicators of sales and points; and no two personas' orders
// carry the same list of points.
TEST(PersonaAgreement, HerOrdersAddUpToHerGrowthAndIndicators) {
    const std::string running = std::to_string(LocalBackend::servedCycle());
    std::map<std::string, std::string> pointLists;
    for (const std::string& code : everyone()) {
        SCOPED_TRACE(code);
        if (!hasOwn(code, "collections/orders.json")) continue;
        const auto orders = ownOrdersByCycle(code);
        ASSERT_FALSE(orders.empty());
        std::vector<double> points;
        for (const auto& order : answerOf(code, "collections/orders.json")) points.push_back(order["list"].value("totalPoints", 0.0));
        const auto [seen, added] = pointLists.emplace(json(points).dump(), code);
        EXPECT_TRUE(added) << "her orders carry the same points as " << seen->second << "'s";

        const json growth = answerOf(code, "graphql/GetUserGrowth.json")["data"]["userGrowth"];
        std::map<std::string, CycleFigures> told;
        for (const auto& cycle : growth.value("cyclesRequirements", json::array()))
            told[digitsOf(cycle["cycle"])] = {cycle.value("totalValue", 0.0), cycle["revenues"].value("totalValue", 0.0)};
        for (int offset = 0;; --offset) {
            const std::string cycle = std::to_string(LocalBackend::servedCycle(offset));
            if (cycle < orders.begin()->first) break;
            SCOPED_TRACE("cycle " + cycle);
            const auto own = orders.count(cycle) ? orders.at(cycle) : CycleFigures{};
            ASSERT_TRUE(told.count(cycle)) << "her growth tells nothing of a cycle of her orders";
            EXPECT_TRUE(sameAmount(own.points, told[cycle].points)) << "her orders' points " << own.points << ", her growth's " << told[cycle].points;
            EXPECT_TRUE(sameAmount(own.sales, told[cycle].sales)) << "her orders' amounts " << own.sales << ", her growth's " << told[cycle].sales;
        }
        const auto now = told[running];
        // The growth plan's statement lists each cycle of her period up to the running one, as her
        // growth tells it; what it says she accumulated in the period is theirs together, and its
        // best cycle is the first of the highest.
        ASSERT_TRUE(hasOwn(code, "growthplan/PointsHistory.json"));
        const json history = answerOf(code, "growthplan/PointsHistory.json")["data"]["pointsHistory"];
        EXPECT_EQ(history["currentCyclePoints"].value("total", -1.0), now.points);
        double accumulated = now.points, best = now.points;
        std::string bestCycle = running;
        for (const auto& cycle : history.value("result", json::array())) {
            const std::string number = digitsOf(cycle["cycle"]["code"]);
            EXPECT_TRUE(told.count(number) && sameAmount(cycle.value("total", -1.0), told[number].points)) << "the history's cycle " << number;
            accumulated += cycle.value("total", 0.0);
            if (cycle.value("total", 0.0) > best || (cycle.value("total", 0.0) == best && number < bestCycle)) {
                best = cycle.value("total", 0.0);
                bestCycle = number;
            }
        }
        EXPECT_EQ(digitsOf(history["bestCycle"]["code"]), bestCycle);
        std::set<std::string> period;
        for (const auto& cycle : growth["period"].value("cycles", json::array())) period.insert(digitsOf(cycle));
        for (const auto& [cycle, figures] : told) {
            if (cycle >= running || figures.points == 0 || !period.count(cycle)) continue;
            const bool listed = std::any_of(history["result"].begin(), history["result"].end(),
                                            [&](const json& c) { return digitsOf(c["cycle"]["code"]) == cycle; });
            EXPECT_TRUE(listed) << "her statement leaves out the cycle " << cycle << " of her period";
        }
        for (const char* fixture : {"growthplan/GetUserGrowth.json", "growthplan/GetCurrentRank.json"}) {
            ASSERT_TRUE(hasOwn(code, fixture)) << fixture;
            const json requirement = answerOf(code, fixture)["data"]["userGrowth"]["requirements"][0];
            EXPECT_TRUE(sameAmount(requirement.value("currentValue", -1.0), accumulated)) << fixture << " says "
                << requirement.value("currentValue", -1.0) << ", her period's cycles " << accumulated;
        }
        // Her own indicators of the running cycle (a leader's are her group's).
        const json kpis = answerOf(code, "graphql/GetKpis.json");
        if (kpis.contains("answers")) continue;
        int checked = 0;
        for (const auto& group : kpis["data"]["kpis"]) {
            for (const auto& kpi : group) {
                const std::string name = kpi.value("name", "");
                SCOPED_TRACE(name);
                if (kpi.value("goalValue", 0.0) > 0) {
                    EXPECT_NEAR(kpi.value("completion", 0.0), kpi.value("currentValue", 0.0) / kpi.value("goalValue", 1.0) * 100, 0.01);
                }
                if (digitsOf(kpi["cycle"]) != running) continue;
                if (name == "Ventas" || name == "Sales") {
                    EXPECT_EQ(kpi.value("valueType", ""), "currency");
                    EXPECT_TRUE(sameAmount(kpi.value("currentValue", 0.0), now.sales)) << kpi.value("currentValue", 0.0) << " against " << now.sales;
                    ++checked;
                } else if (name == "Puntos" || name == "Points") {
                    EXPECT_TRUE(sameAmount(kpi.value("currentValue", 0.0), now.points)) << kpi.value("currentValue", 0.0) << " against " << now.points;
                    ++checked;
                }
            }
        }
        EXPECT_GT(checked, 0) << "no indicator of her sales or points";
    }
}

// Her points of the period are one figure wherever they are told: her growth's points (which her
// profile counts up and her growth path's bar follows), her growth plan's rank and plan (what her
// statement says she accumulated in the period, her path's thermometer) are her period's cycles up
// to the running one together, online and presential alike; the next level's points are her
// goal on both, and the points lie between her level's and the next's.
TEST(PersonaAgreement, HerPeriodsPointsAreOneFigureOnEveryRecord) {
    const int running = LocalBackend::servedCycle();
    for (const std::string& code : everyone()) {
        SCOPED_TRACE(code);
        const json growth = answerOf(code, "graphql/GetUserGrowth.json")["data"]["userGrowth"];
        std::set<int> period;
        for (const auto& cycle : growth["period"].value("cycles", json::array())) period.insert(std::atoi(digitsOf(cycle).c_str()));
        double points = 0, online = 0, offline = 0;
        for (const auto& cycle : growth.value("cyclesRequirements", json::array())) {
            const int number = std::atoi(digitsOf(cycle["cycle"]).c_str());
            if (number > running || !period.count(number)) continue;
            points += cycle.value("totalValue", 0.0);
            online += cycle.value("onlineValue", 0.0);
            offline += cycle.value("offlineValue", 0.0);
        }
        json requirement;
        for (const auto& r : growth.value("requirements", json::array()))
            if (r.value("name", "") == "Puntos" && requirement.is_null()) requirement = r;
        ASSERT_TRUE(requirement.is_object()) << "her growth has no points";
        EXPECT_TRUE(sameAmount(requirement.value("currentValue", -1.0), points)) << "her growth's points " << requirement.value("currentValue", -1.0)
                                                                                 << ", her period's cycles " << points;
        EXPECT_TRUE(sameAmount(requirement.value("currentOnlineValue", -1.0), online));
        EXPECT_TRUE(sameAmount(requirement.value("currentOfflineValue", -1.0), offline));
        const double goal = requirement.value("goalValue", 0.0);
        ASSERT_GT(goal, 0);
        EXPECT_NEAR(requirement.value("completion", -1.0), points / goal, 0.005);

        const json rank = answerOf(code, "growthplan/GetCurrentRank.json")["data"]["userGrowth"]["requirements"][0];
        EXPECT_TRUE(sameAmount(rank.value("currentValue", -1.0), points)) << "her statement's " << rank.value("currentValue", -1.0);
        const json plan = answerOf(code, "growthplan/GetUserGrowth.json")["data"]["userGrowth"]["requirements"][0];
        EXPECT_TRUE(sameAmount(plan.value("currentValue", -1.0), points)) << "her growth plan's " << plan.value("currentValue", -1.0);
        EXPECT_TRUE(sameAmount(plan.value("currentOnlineValue", -1.0), online));
        EXPECT_TRUE(sameAmount(plan.value("currentOfflineValue", -1.0), offline));
        EXPECT_TRUE(sameAmount(plan.value("goalValue", -1.0), goal)) << "her growth plan's goal " << plan.value("goalValue", -1.0) << ", her growth's " << goal;
        EXPECT_EQ(plan.value("levelGrowthValue", -1.0), std::llround(goal));

        // Her programme's points of her level and of the next (for a member, her level is given her
        // among those of the programme she is made in, whatever her points).
        std::map<std::string, double> levels;
        for (const auto& level : answerOf(code, "graphql/GetLoyaltyProgram.json")["data"]["loyaltyProgram"].value("levels", json::array()))
            levels[levelOf(level.value("title", ""))] = level.value("requiredPoints", 0.0);
        const std::string next = levelOf(growth.value("nextRank", ""));
        ASSERT_TRUE(levels.count(next)) << "her programme has no level " << next;
        EXPECT_EQ(goal, levels[next]) << "her goal is not the points of her next level";
        if (LocalBackend::isMadeMember(config(), code)) continue;
        const std::string current = levelOf(growth.value("currentRank", ""));
        ASSERT_TRUE(levels.count(current));
        EXPECT_LE(levels[current], points) << "her points do not reach her own level";
        EXPECT_LT(points, goal) << "her points reach her next level";
    }
}

// Whom a case of a user answer is about; empty when it names no one (a template).
std::string userIdOf(const json& answered) {
    const json::json_pointer at("/answer/data/user/id");
    return answered.contains(at) && answered[at].is_string() ? answered[at].get<std::string>() : std::string();
}

// Her credit is hers, in her currency: what is available is her limit less what her open bills
// owe, and her smallest order is no smaller than her minimum order.
TEST(PersonaAgreement, HerCreditIsHerLimitLessHerOpenBills) {
    std::map<std::string, std::string> lines;
    for (const std::string& code : everyone()) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(hasOwn(code, "graphql/CreditData.json"));
        const json credit = answerOf(code, "graphql/CreditData.json")["data"]["user"]["creditData"];
        const auto [seen, added] = lines.emplace(credit.dump(), code);
        EXPECT_TRUE(added) << "the same credit as " << seen->second;
        double owed = 0;
        for (const auto& bill : answerOf(code, "collections/installments.json"))
            if (bill["installment"].value("isOpen", false)) owed += bill["installment"].value("currentBalance", 0.0);
        const double limit = credit.value("limit", 0.0), available = credit.value("available", -1.0);
        EXPECT_TRUE(sameAmount(available, limit - owed)) << available << " available of " << limit << " with " << owed << " owed";
        EXPECT_GE(available, 0.0);
        // Every record that tells her credit tells this one: her profile, her user answer (also a
        // leader's answer about her), her sign-in.
        std::vector<std::pair<std::string, json>> records{
            {"profile", answerOf(code, "collections/profile.json")},
            {"user answer", answerOf(code, "graphql/GetUser.json")},
            {"sign-in", json::parse(LocalBackend::readSharedFixture(config(), "signin/users/" + code + ".json").value_or("null"), nullptr, false)}};
        if (hasOwn(code, "graphql/getUserProfile.json")) records.emplace_back("user profile", answerOf(code, "graphql/getUserProfile.json"));
        for (const std::string& other : personas()) {
            const json answer = answerOf(other, "graphql/GetUser.json");
            if (other == code || !answer.contains("answers")) continue;
            for (const auto& answered : answer["answers"])
                if (userIdOf(answered) == code) records.emplace_back(other + "'s user answer", answered);
        }
        for (const auto& [where, record] : records) {
            std::function<void(const json&)> visit = [&](const json& node) {
                if (node.is_object()) {
                    for (auto it = node.begin(); it != node.end(); ++it) {
                        if (it.key() == "creditData" && it.value().is_object()) {
                            for (const char* figure : {"minimumOrder", "available", "limit"})
                                EXPECT_TRUE(sameAmount(it.value().value(figure, -1.0), credit.value(figure, -2.0))) << where << " " << figure;
                        } else {
                            visit(it.value());
                        }
                    }
                } else if (node.is_array()) {
                    for (const auto& element : node) visit(element);
                }
            };
            // A leader's user answer by cases tells of her group too: only her own case is hers.
            if (record.contains("answers")) {
                for (const auto& answered : record["answers"])
                    if (userIdOf(answered) == code) visit(answered);
            } else {
                visit(record);
            }
        }
        for (const auto& order : answerOf(code, "collections/orders.json")) {
            if (order.value("user", "") != code) continue;
            EXPECT_GE(order["list"].value("totalValue", 0.0), credit.value("minimumOrder", 0.0)) << "order " << order["list"].value("orderNumber", "");
        }
    }
}

// The members of every leader's group (whether they sign in themselves or not), each with her leader.
std::vector<std::pair<std::string, std::string>> membersAndLeaders() {
    std::vector<std::pair<std::string, std::string>> out;
    for (const std::string& leader : personas()) {
        const auto persona = LocalBackend::loadPersona(config(), leader);
        if (!persona || !persona->canImpersonate()) continue;
        for (const auto& member : persona->facts.value("group", json::array()))
            if (member.is_string()) out.emplace_back(member.get<std::string>(), leader);
    }
    return out;
}

// A member has records of her own, not her leader's nor the shared samples': her growth is about
// her, at a level of her country's programme written in her language, her credit is not her
// leader's, and every order of her list is hers.
TEST(PersonaAgreement, EveryMemberHasRecordsOfHerOwn) {
    static const std::set<std::string> english{"bronze", "silver", "gold", "platinum", "sapphire", "diamond"};
    const auto pairs = membersAndLeaders();
    EXPECT_GE(pairs.size(), 35u);
    for (const auto& [member, leader] : pairs) {
        SCOPED_TRACE(member + " of " + leader);
        for (const char* fixture : {"graphql/GetUserGrowth.json", "graphql/GetCurrentRank.json", "graphql/GetLoyaltyProgram.json",
                                    "graphql/CreditData.json", "collections/orders.json", "collections/installments.json"})
            EXPECT_TRUE(hasOwn(member, fixture)) << fixture;
        const json growth = answerOf(member, "graphql/GetUserGrowth.json")["data"]["userGrowth"];
        EXPECT_EQ(digitsOf(growth["userId"]), member);
        EXPECT_NE(growth["currentLevel"].value("title", ""), "Ciclo actual") << "the shared sample's placeholder";
        for (const char* rank : {"currentRank", "nextRank"}) {
            std::string word = growth.value(rank, "");
            for (auto& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            EXPECT_NE(levelOf(word).front(), '(') << word;
            if (!speaksEnglishPersona(member)) {
                EXPECT_FALSE(english.count(word)) << rank << " " << word << " is not in her language";
            }
        }
        for (const auto& level : answerOf(member, "graphql/GetLoyaltyProgram.json")["data"]["loyaltyProgram"].value("levels", json::array())) {
            std::string word = level.value("title", "");
            for (auto& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (!speaksEnglishPersona(member)) {
                EXPECT_FALSE(english.count(word)) << "her programme's level " << word;
            }
        }
        EXPECT_NE(answerOf(member, "graphql/CreditData.json").dump(), answerOf(leader, "graphql/CreditData.json").dump());
        const json orders = answerOf(member, "collections/orders.json");
        EXPECT_FALSE(orders.empty());
        for (const auto& order : orders) EXPECT_EQ(order.value("user", ""), member) << order["list"].value("orderNumber", "");
    }
}

// Every person whose indicators a leader may ask for has indicators of her own, not the leader's:
// each member of her group and each co-responsible her co-responsibles' answer lists.
TEST(PersonaAgreement, EveryMemberAndCoResponsibleHasIndicatorsOfHerOwn) {
    std::size_t coResponsibles = 0, members = 0;
    for (const std::string& leader : personas()) {
        const auto leads = LocalBackend::loadPersona(config(), leader);
        ASSERT_TRUE(leads);
        SCOPED_TRACE(leader);
        const std::string hers = answerOf(leader, "graphql/GetKpis.json").dump();
        std::vector<std::string> people;
        for (const auto& member : leads->facts.value("group", json::array())) {
            people.push_back(member.get<std::string>());
            ++members;
        }
        for (const auto& person : answerOf(leader, "graphql/coresponsible.json")["data"].value("coresponsible", json::array())) {
            const std::string who = digitsOf(person["personCode"]);
            if (who == leader) continue;
            EXPECT_TRUE(LocalBackend::isCoResponsibleOf(config(), *leads, who));
            people.push_back(who);
            ++coResponsibles;
        }
        for (const auto& who : people) {
            SCOPED_TRACE(who);
            ASSERT_TRUE(LocalBackend::loadPersona(config(), who)) << "no records of her own";
            ASSERT_TRUE(hasOwn(who, "graphql/GetKpis.json")) << "no indicators of her own";
            EXPECT_NE(answerOf(who, "graphql/GetKpis.json").dump(), hers) << "the leader's indicators";
        }
    }
    EXPECT_GE(members, 35u);
    EXPECT_GE(coResponsibles, 1u);
}

// An order of her group that a leader's list holds is in the list of the member it is for, the
// same order; so is its bill.
TEST(PersonaAgreement, ALeadersGroupOrdersAreInHerMembersLists) {
    std::size_t checked = 0;
    for (const std::string& leader : personas()) {
        SCOPED_TRACE(leader);
        std::map<std::string, std::string> whoseNumber;
        for (const auto& order : answerOf(leader, "collections/orders.json")) {
            const std::string who = order.value("user", "");
            if (who == leader) continue;
            const std::string number = order["list"].value("orderNumber", "");
            SCOPED_TRACE(number);
            ++checked;
            whoseNumber[number] = who;
            const auto persona = LocalBackend::loadPersona(config(), leader);
            EXPECT_TRUE(persona && persona->leads(who)) << who << " is not of her group";
            bool found = false;
            for (const auto& hers : answerOf(who, "collections/orders.json")) {
                if (hers["list"].value("orderNumber", "") != number) continue;
                found = true;
                EXPECT_EQ(hers, order);
            }
            EXPECT_TRUE(found) << "not in the list of " << who;
        }
        for (const auto& bill : answerOf(leader, "collections/installments.json")) {
            const auto at = whoseNumber.find(bill.value("orderNumber", ""));
            if (at == whoseNumber.end()) continue;
            const json theirs = answerOf(at->second, "collections/installments.json");
            EXPECT_NE(std::find(theirs.begin(), theirs.end(), bill), theirs.end()) << "bill of order " << at->first;
        }
    }
    EXPECT_GE(checked, 20u);  // Lucía Rojas's group's
}

// A leader's growth tells her own order of the running cycle as her orders do: a leader with one
// does not read "0 of 1".
TEST(PersonaAgreement, ALeadersOwnOrderOfTheCycleIsToldAsHerOrdersTellIt) {
    const std::string running = std::to_string(LocalBackend::servedCycle());
    std::size_t checked = 0;
    for (const std::string& leader : personas()) {
        if (!hasOwn(leader, "graphql/GetUserGrowthLeader.json")) continue;
        SCOPED_TRACE(leader);
        const bool ordered = ownOrdersByCycle(leader).count(running) > 0;
        for (const auto& requirement : answerOf(leader, "graphql/GetUserGrowthLeader.json")["data"]["userGrowth"].value("requirements", json::array())) {
            if (requirement.value("name", "") != "Pedido propio") continue;
            ++checked;
            EXPECT_EQ(requirement.value("currentValue", -1.0), ordered ? 1.0 : 0.0);
            EXPECT_EQ(requirement.value("completion", -1.0), ordered ? 1.0 : 0.0);
        }
    }
    EXPECT_GE(checked, 3u);
}

// Who attends her workshops is someone of her own country the company knows: a consultant, or a
// member of the group of a leader of her country.
TEST(PersonaAgreement, HerWorkshopsAttendantsAreOfHerCountry) {
    std::map<std::string, std::string> countryOf;  // a person's code → her country
    for (const std::string& code : personas()) {
        const auto country = json::parse(LocalBackend::readSharedFixture(config(), "personas/" + code + "/persona.json").value_or("{}"),
                                         nullptr, false)
                                 .value("country", "");
        countryOf.emplace(code, country);
        if (!hasOwn(code, "collections/groupMembers.json")) continue;
        for (const auto& member : answerOf(code, "collections/groupMembers.json")) countryOf.emplace(digitsOf(member["id"]), country);
    }
    for (const std::string& code : personas()) {
        SCOPED_TRACE(code);
        for (const auto& event : answerOf(code, "collections/events.json")) {
            SCOPED_TRACE(event.value("title", ""));
            for (const auto& attendant : event.value("attendants", json::array())) {
                const std::string who = digitsOf(attendant["id"]);
                EXPECT_NE(who, code) << "she attends her own workshop";
                ASSERT_TRUE(countryOf.count(who)) << who << " is no one the company knows";
                EXPECT_EQ(countryOf[who], countryOf[code]) << attendant.value("name", "") << " (" << who << ") is of " << countryOf[who];
            }
        }
    }
}

// What the back end answers her, asked over the loopback as the application asks.
class PersonaAnswers : public LocalBackendTest::PersonaBackend {};

json personaOf(const std::string& code) {
    return json::parse(LocalBackend::readSharedFixture(config(), "personas/" + code + "/persona.json").value_or("{}"), nullptr, false);
}

bool speaksEnglish(const std::string& code) { return personaOf(code).value("language", "es").rfind("en", 0) == 0; }

// The status codes of an order still pending and of one in preparation, as her country numbers them.
std::set<int> notYetInvoicedCodes(const std::string& code) {
    const auto country = personaOf(code).value("country", "");
    if (country == "PE" || country == "MY") return {8, 4};
    return {4, 3};
}

// Every order of hers, as the list answers them (one page holding them all) and each in full.
struct Orders {
    std::vector<json> rows;
    std::map<std::string, json> detailById;
};

Orders ordersOf(const std::string& code, const std::function<json(const std::string&, const json&)>& ask) {
    Orders orders;
    const json list = ask("GetOrders", {{"userId", code}, {"page", 1}, {"pageSize", 200}})["orders"];
    for (const auto& row : list) {
        orders.rows.push_back(row);
        const std::string id = row.value("id", "");
        orders.detailById[id] = ask("GetOrder", {{"orderId", id}})["order"];
    }
    return orders;
}

bool near(double a, double b) { return std::fabs(a - b) < 0.005; }

TEST_F(PersonaAnswers, EveryPersonaOfTheFixturesIsChecked) {
    for (const char* code : {"1001", "1010", "1212", "2002", "3003", "4004", "5005", "6006", "7007", "8008", "9009"})
        EXPECT_TRUE(std::count(personas().begin(), personas().end(), code)) << code;
}

// Every operation that takes a person answers, to her leader, for the member it names: the
// member's profile, user record, credit, growth, level, indicators, orders and bills, as her own
// records tell them; a consultant asking for another consultant is refused.
TEST_F(PersonaAnswers, EachOperationAnswersForThePersonItIsAskedAbout) {
    struct Asked {
        const char* operation;
        std::function<json(const std::string&)> variables;
        const char* fixture;  // her own record the answer is
        const char* pointer;  // the part compared
    };
    const Asked asked[] = {
        {"CreditData", [](const std::string& m) { return json{{"id", m}}; }, "graphql/CreditData.json", "/user/creditData"},
        {"getUserProfile", [](const std::string& m) { return json{{"id", m}}; }, "collections/profile.json", "/user/id"},
        {"GetUser", [](const std::string& m) { return json{{"id", m}}; }, "graphql/GetUser.json", "/user/name"},
        {"GetUserGrowth", [](const std::string& m) { return json{{"id", "resellers"}, {"userId", m}}; }, "graphql/GetUserGrowth.json", "/userGrowth"},
        {"GetCurrentRank", [](const std::string& m) { return json{{"id", "resellers"}, {"userId", m}}; }, "graphql/GetCurrentRank.json", "/userGrowth"},
        {"GetKpis", [](const std::string& m) { return json{{"userId", json::array({m})}, {"cycleRange", {{"initial", LocalBackend::servedCycle()}}}}; },
         "graphql/GetKpis.json", "/kpis"},
    };
    for (const auto& [member, leader] : membersAndLeaders()) {
        SCOPED_TRACE(member + " asked by " + leader);
        for (const auto& a : asked) {
            SCOPED_TRACE(a.operation);
            const json own = answerOf(member, a.fixture);
            if (own.contains("answers")) continue;  // a record by cases: the gateway's tests'
            const json::json_pointer at(a.pointer);
            const json expected = std::string(a.fixture).rfind("collections/", 0) == 0 ? json{{"user", own}}[at] : own["data"][at];
            EXPECT_EQ(data(leader, a.operation, a.variables(member))[at], expected);
        }
        std::set<std::string> listed, hers;
        const json rows = data(leader, "GetOrders", {{"userId", member}, {"page", 1}, {"pageSize", 200}})["orders"];
        for (const auto& row : rows) listed.insert(row.value("id", ""));
        for (const auto& order : answerOf(member, "collections/orders.json")) hers.insert(order.value("id", ""));
        EXPECT_EQ(listed, hers);
        std::set<long long> billed, bills;
        const json installments = data(leader, "GetInstallments", {{"userId", member}})["installments"];
        for (const auto& bill : installments) billed.insert(bill.value("number", 0LL));
        for (const auto& bill : answerOf(member, "collections/installments.json")) bills.insert(bill["installment"].value("number", 0LL));
        EXPECT_EQ(billed, bills);
    }
    // A consultant is answered only for herself.
    httplib::Client client("127.0.0.1", server_->port());
    const httplib::Headers ana{{"Authorization", server_->issueAccessToken("1001")}};
    for (const char* operation : {"CreditData", "getUserProfile", "Leader"}) {
        const json body{{"operationName", operation}, {"query", std::string("query ") + operation + " { x }"}, {"variables", {{"id", "4004"}}}};
        const auto answer = client.Post("/graphql", ana, body.dump(), "application/json");
        ASSERT_TRUE(answer);
        EXPECT_NE(answer->body.find("FORBIDDEN"), std::string::npos) << operation << " " << answer->body;
    }
}

// After her sign-in the application asks the gateway for her growth with her own session: every
// consultant is answered her own growth, whose current level is the one her records tell.
TEST_F(PersonaAnswers, HerSignInsGrowthQuestionIsAnsweredWithHerOwnLevel) {
    for (const std::string& code : everyone()) {
        SCOPED_TRACE(code);
        const json own = answerOf(code, "graphql/GetUserGrowth.json");
        if (own.contains("answers")) continue;  // a record by cases: the gateway's tests'
        const json growth = data(code, "GetUserGrowth", {{"id", "resellers"}, {"userId", code}})["userGrowth"];
        EXPECT_EQ(growth, own["data"]["userGrowth"]);
        ASSERT_TRUE(growth.contains("currentLevel") && growth["currentLevel"].is_object()) << growth.dump();
        EXPECT_FALSE(growth["currentLevel"].value("id", "").empty());
    }
}

// The growth-plan gateway answers each operation (her rank, her plan, her statement and chart,
// the points of each brand, her programme's benefits) for the consultant its "person-code" names,
// persona or member, from her own records: never the gateway's shared sample.
TEST_F(PersonaAnswers, TheGrowthPlanAnswersForThePersonItNames) {
    const std::string sample = LocalBackend::readSharedFixture(config(), "growthplan/GetCurrentRank.json").value_or("");
    httplib::Client client("127.0.0.1", server_->port());
    for (const std::string& code : everyone()) {
        SCOPED_TRACE(code);
        for (const char* operation : {"GetCurrentRank", "GetUserGrowth", "PointsHistory", "GetLevelPointsDetails", "GetBenefits"}) {
            SCOPED_TRACE(operation);
            const std::string fixture = std::string("growthplan/") + operation + ".json";
            ASSERT_TRUE(hasOwn(code, fixture));
            const json body{{"operationName", operation}, {"query", std::string("query ") + operation + " { x }"}, {"variables", json::object()}};
            const auto answer = client.Post("/growthplan", {{"x-api-key", "key"}, {"person-code", code}}, body.dump(), "application/json");
            ASSERT_TRUE(answer);
            EXPECT_EQ(json::parse(answer->body, nullptr, false), answerOf(code, fixture));
            EXPECT_NE(answer->body, sample);
        }
        // Her rank is her growth's, and her level is one of her programme's benefits table.
        const json rank = answerOf(code, "growthplan/GetCurrentRank.json")["data"]["userGrowth"];
        const json growth = answerOf(code, "graphql/GetUserGrowth.json")["data"]["userGrowth"];
        EXPECT_EQ(levelOf(rank.value("currentRank", "")), levelOf(growth.value("currentRank", "")));
        std::set<std::string> tabled;
        const json benefits = answerOf(code, "growthplan/GetBenefits.json");
        for (const auto& level : benefits["data"]["getBenefits"].value("niveis", json::array()))
            tabled.insert(levelOf(level.value("name", "")));
        EXPECT_TRUE(tabled.count(levelOf(rank.value("currentRank", "")))) << ::testing::PrintToString(tabled);
    }
}

// Her own orders list (asked by her code) holds only her orders, so its points of the running
// cycle are those her growth tells of that cycle; a leader's network list (asked as leader) holds her group's orders too.
// One figure, one value: a leader's list of her own orders does not add her group's points.
TEST_F(PersonaAnswers, HerOwnOrdersListHoldsHerOrdersAndHerNetworksHerGroups) {
    const std::string running = std::to_string(LocalBackend::servedCycle());
    std::size_t leadersWithGroupOrders = 0;
    for (const std::string& code : personas()) {
        SCOPED_TRACE(code);
        if (!hasOwn(code, "collections/orders.json")) continue;
        double ownPoints = 0;
        std::set<std::string> own;
        const json ownRows = data(code, "GetOrders", {{"userId", code}, {"page", 1}, {"pageSize", 200}})["orders"];
        for (const auto& row : ownRows) {
            EXPECT_EQ(digitsOf(row["user"]), code) << "order " << row.value("id", "") << " of her own list";
            own.insert(row.value("id", ""));
            if (digitsOf(row["cycle"]) == running) ownPoints += row.value("totalPoints", 0.0);
        }
        const json statuses = data(code, "GetOrdersStatus", {{"userId", code}, {"page", 1}, {"pageSize", 200}})["orders"];
        EXPECT_EQ(statuses.size(), own.size()) << "her list's status rows are those of her orders";
        const auto figures = ownOrdersByCycle(code);
        EXPECT_TRUE(sameAmount(ownPoints, figures.count(running) ? figures.at(running).points : 0.0)) << ownPoints;
        if (hasOwn(code, "graphql/GetUserGrowth.json") && !answerOf(code, "graphql/GetUserGrowth.json").contains("answers")) {
            double told = -1;
            for (const auto& cycle : answerOf(code, "graphql/GetUserGrowth.json")["data"]["userGrowth"].value("cyclesRequirements", json::array()))
                if (digitsOf(cycle["cycle"]) == running) told = cycle.value("totalValue", -1.0);
            EXPECT_TRUE(sameAmount(ownPoints, told)) << "her own orders' points of the cycle " << ownPoints << ", her growth's " << told;
        }
        std::set<std::string> network;
        const json networkRows = data(code, "GetOrders", {{"leaderId", code}, {"page", 1}, {"pageSize", 200}})["orders"];
        for (const auto& row : networkRows) network.insert(row.value("id", ""));
        EXPECT_TRUE(std::includes(network.begin(), network.end(), own.begin(), own.end()));
        if (network.size() > own.size()) ++leadersWithGroupOrders;
    }
    EXPECT_GE(leadersWithGroupOrders, 1u) << "no leader's network list holds her group's orders";
}

// An order's total and points are those of its items; each product has one name of its own; its
// products page counts the units its detail counts; the list and the detail tell the same order.
TEST_F(PersonaAnswers, HerOrdersAddUp) {
    for (const std::string& code : everyone()) {
        SCOPED_TRACE(code);
        const auto orders = ordersOf(code, [&](const std::string& op, const json& v) { return data(code, op, v); });
        ASSERT_FALSE(orders.rows.empty());
        for (const auto& row : orders.rows) {
            const std::string id = row.value("id", "");
            SCOPED_TRACE(id);
            const json& order = orders.detailById.at(id);
            ASSERT_TRUE(order.is_object());
            EXPECT_EQ(order.value("orderNumber", ""), row.value("orderNumber", "(none)"));
            EXPECT_TRUE(near(order.value("totalValue", 0.0), row.value("totalValue", -1.0)));
            EXPECT_EQ(order.value("totalPoints", 0.0), row.value("totalPoints", -1.0));
            double value = 0, points = 0;
            long long units = 0, cut = 0;
            std::map<std::string, std::string> names;
            auto name = [&](const json& product) {
                const auto [at, added] = names.emplace(product.value("id", ""), product.value("name", ""));
                EXPECT_EQ(at->second, product.value("name", "")) << "product " << at->first << " has two names";
            };
            for (const auto& item : order.value("items", json::array())) {
                value += item["product"].value("price", 0.0) * item.value("quantity", 0);
                points += item["product"].value("points", 0.0) * item.value("quantity", 0);
                units += item.value("quantity", 0);
                name(item["product"]);
            }
            for (const auto& gift : order.value("gifts", json::array())) {
                units += gift.value("quantity", 0);
                name(gift["product"]);
            }
            for (const auto& item : order.value("cutItems", json::array())) {
                cut += item.value("quantity", 0);
                name(item["product"]);
            }
            EXPECT_FALSE(order.value("items", json::array()).empty());
            EXPECT_TRUE(near(value, order.value("totalValue", 0.0))) << "the items come to " << value;
            EXPECT_TRUE(near(points, order.value("totalPoints", 0.0))) << "the items' points come to " << points;
            // The products page counts the items and gifts, the detail every line: they agree.
            EXPECT_EQ(cut, 0) << "of " << units << " units";
            std::set<std::string> distinct;
            for (const auto& [product, productName] : names) distinct.insert(productName);
            EXPECT_EQ(distinct.size(), names.size()) << "two products share a name";
        }
    }
}

// An order carries an invoice only once invoiced, its own; pending and in-preparation orders carry
// none; the invoice's address is a page of this back end that shows it.
TEST_F(PersonaAnswers, AnOrderHasItsOwnInvoiceOnlyOnceInvoiced) {
    httplib::Client pages("127.0.0.1", server_->port());
    for (const std::string& code : everyone()) {
        SCOPED_TRACE(code);
        const auto orders = ordersOf(code, [&](const std::string& op, const json& v) { return data(code, op, v); });
        const auto notYet = notYetInvoicedCodes(code);
        std::set<std::string> invoices;
        for (const auto& row : orders.rows) {
            const std::string id = row.value("id", "");
            SCOPED_TRACE(id);
            const json number = row.value("invoiceNumber", json());
            const bool invoiced = row.value("fiscalStatus", "") == "INVOICED";
            EXPECT_EQ(number.is_string() && !number.get<std::string>().empty(), invoiced) << row.dump();
            if (notYet.count(row["status"].value("id", 0))) {
                EXPECT_FALSE(invoiced) << "a " << row["status"].value("name", "") << " order";
            }
            const json url = data(code, "GetOrderInvoice", {{"orderId", id}})["order"]["invoiceUrl"];
            if (!invoiced) {
                EXPECT_TRUE(url.is_null()) << url.dump();
                continue;
            }
            EXPECT_TRUE(invoices.insert(number.get<std::string>()).second) << number << " is another order's too";
            ASSERT_TRUE(url.is_string());
            const std::string address = url.get<std::string>();
            ASSERT_EQ(address.rfind(baseURL(), 0), 0u) << address;
            const auto page = pages.Get(address.substr(baseURL().size()));
            ASSERT_TRUE(page);
            EXPECT_EQ(page->status, 200);
            EXPECT_NE(page->body.find(number.get<std::string>()), std::string::npos) << "the page shows another invoice";
        }
    }
}

// Each bill is for an invoiced order of her list: an order's bills come to its total (a part of
// it each when it is paid in parts), what is still owed is no more than the bill, and a bill is
// issued no earlier than its order's day and falls due after it; an overdue one fell due before
// today. Every invoiced order has its bill, so the card's bill button opens one.
TEST_F(PersonaAnswers, HerBillsAreForHerInvoicedOrdersAndTheirAmounts) {
    char today[16];
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    std::strftime(today, sizeof today, "%Y-%m-%d", &utc);
    for (const std::string& code : everyone()) {
        SCOPED_TRACE(code);
        const auto orders = ordersOf(code, [&](const std::string& op, const json& v) { return data(code, op, v); });
        std::map<std::string, json> byNumber;
        for (const auto& row : orders.rows) byNumber[row.value("orderNumber", "")] = row;
        const json bills = data(code, "GetInstallments", {{"userId", code}})["installments"];
        ASSERT_TRUE(bills.is_array());
        std::map<std::string, double> billed;
        for (const auto& bill : bills) {
            const std::string number = std::to_string(bill.value("orderingNumber", 0LL));
            SCOPED_TRACE("bill " + std::to_string(bill.value("number", 0)) + " of order " + number);
            ASSERT_TRUE(byNumber.count(number)) << "an order not in her list";
            const json& order = byNumber[number];
            EXPECT_EQ(order.value("fiscalStatus", ""), "INVOICED") << "a bill of an order not invoiced";
            const double value = bill.value("originalValue", 0.0), owed = bill.value("currentBalance", 0.0);
            billed[number] += value;
            EXPECT_GT(value, 0.0);
            EXPECT_LE(owed, value + 0.005);
            if (!bill.value("isOpen", false)) {
                EXPECT_EQ(owed, 0.0);
            } else {
                // Until it is paid a bill owes what it was issued for: it reads one amount, pending or paid.
                EXPECT_TRUE(near(owed, value)) << owed << " owed of " << value;
            }
            const std::string ordered = dayOf(order["orderingDate"]);
            EXPECT_GE(dayOf(bill["issueDate"]), ordered);
            EXPECT_GT(dayOf(bill["dueDate"]), ordered);
            EXPECT_LE(dayOf(bill["issueDate"]), dayOf(bill["dueDate"]));
            if (bill.value("isOverdue", false)) {
                EXPECT_TRUE(bill.value("isOpen", false));
                EXPECT_LT(dayOf(bill["dueDate"]), std::string(today));
            } else if (bill.value("isOpen", false)) {
                EXPECT_GE(dayOf(bill["dueDate"]), std::string(today));
            }
        }
        for (const auto& [number, order] : byNumber) {
            SCOPED_TRACE("order " + number);
            if (order.value("fiscalStatus", "") != "INVOICED") {
                EXPECT_FALSE(billed.count(number));
                continue;
            }
            ASSERT_TRUE(billed.count(number)) << "an invoiced order without its bill";
            EXPECT_TRUE(near(billed[number], order.value("totalValue", 0.0))) << "her bills come to " << billed[number];
            // The card's bill button asks by the order's number.
            EXPECT_FALSE(data(code, "GetInstallments", {{"userId", code}, {"orderId", number}, {"page", 1}, {"pageSize", 15}})["installments"].empty());
        }
    }
}

// Who asks the back end for her: she herself when she signs in, else the leader whose group lists her.
std::string askerOf(const std::string& code) {
    if (std::count(personas().begin(), personas().end(), code)) return code;
    for (const auto& [member, leader] : membersAndLeaders())
        if (member == code) return leader;
    return code;
}

// Whether a text is written in her language: no word of the other's.
bool inHerLanguage(const std::string& text, bool english) {
    static const char* const spanish[] = {"Tu ", "pedido", "ciclo", "Ciclo", "factura", "Taller", "Cuidado", "Ventas", "Puntos", "catálogo"};
    static const char* const englishWords[] = {"Your ", " order", "Order", " cycle", "Cycle", " bill", "Workshop", "Sales", "Points", "catalogue"};
    const auto& words = english ? spanish : englishWords;
    return std::none_of(std::begin(words), std::end(words), [&text](const char* word) { return text.find(word) != std::string::npos; });
}

// Her inbox loads, in her language, and an order's row names an order of hers that its row
// opens; a bill's row comes only with a bill to pay; any other row is news. A member's inbox,
// asked by her leader, is her own, never the shared sample's.
TEST_F(PersonaAnswers, HerInboxLoadsInHerLanguageAndARowOpensWhatItNames) {
    for (const std::string& code : everyone()) {
        SCOPED_TRACE(code);
        const std::string asker = askerOf(code);
        ASSERT_TRUE(hasOwn(code, "collections/notifications.json"));
        const json inbox = data(asker, "GetNotifications", {{"userId", code}, {"page", 1}, {"pageSize", 20}})["notifications"];
        ASSERT_TRUE(inbox.is_object());
        const json rows = inbox.value("notifications", json::array());
        EXPECT_FALSE(rows.empty());
        bool owes = false;
        const json bills = data(asker, "GetInstallments", {{"userId", code}})["installments"];
        for (const auto& bill : bills) owes = owes || bill.value("isOpen", false);
        const bool english = speaksEnglish(code);
        int unread = 0;
        for (const auto& row : rows) {
            const std::string body = row.value("body", "");
            SCOPED_TRACE(body);
            if (!row.value("didUserRead", true)) ++unread;
            const std::string type = row["data"].value("type", "");
            EXPECT_TRUE(type == "order" || type == "debt" || type == "news") << type;
            EXPECT_TRUE(inHerLanguage(body, english)) << "not in her language";
            if (type == "debt") {
                EXPECT_TRUE(owes) << "a bill to pay when she owes nothing";
            }
            if (type != "order") continue;
            ASSERT_TRUE(row["data"]["value"].is_number_integer());
            const json order =
                data(asker, "GetOrder", {{"userId", code}, {"orderId", std::to_string(row["data"]["value"].get<long long>())}})["order"];
            ASSERT_TRUE(order.is_object()) << "opens no order of hers";
            EXPECT_NE(body.find(order.value("orderNumber", "(none)")), std::string::npos) << "opens order " << order.value("orderNumber", "");
        }
        EXPECT_EQ(inbox.value("unreadNotificationsNum", ""), std::to_string(unread));
    }
}

// Every operation that names her answers for her, asked by herself or, for a member, by her
// leader, from her own records and in her country's language: her workshops (hosted by her,
// attended by others), her rank and plan (her period named in her language), her indicators,
// her simulated order, and a leader's reports, which list her own group alone.
TEST_F(PersonaAnswers, EveryOperationThatNamesHerAnswersForHerInHerLanguage) {
    const std::string sampleEvents = LocalBackend::readSharedFixture(config(), "collections/events.json").value_or("");
    for (const std::string& code : everyone()) {
        SCOPED_TRACE(code);
        const std::string asker = askerOf(code);
        const bool english = speaksEnglish(code);
        // Her workshops.
        ASSERT_TRUE(hasOwn(code, "collections/events.json"));
        const json events = data(asker, "GetEvents", {{"userId", code}})["events"];
        ASSERT_TRUE(events.is_array());
        EXPECT_NE(events, json::parse(sampleEvents, nullptr, false)) << "the shared sample's workshops";
        std::set<std::string> titles;
        for (const auto& event : answerOf(code, "collections/events.json")) titles.insert(event.value("title", ""));
        for (const auto& event : events) {
            SCOPED_TRACE(event.value("title", ""));
            EXPECT_TRUE(titles.count(event.value("title", ""))) << "a workshop not of her list";
            EXPECT_TRUE(inHerLanguage(event.value("title", "") + " " + event.value("description", ""), english));
            for (const auto& attendant : event.value("attendants", json::array())) EXPECT_NE(digitsOf(attendant["id"]), code);
        }
        // Her rank and plan.
        const json growth = data(asker, "GetUserGrowth", {{"id", "resellers"}, {"userId", code}})["userGrowth"];
        ASSERT_TRUE(growth.is_object());
        EXPECT_EQ(digitsOf(growth["userId"]), code);
        EXPECT_TRUE(inHerLanguage(growth["period"].value("name", ""), english)) << growth["period"].value("name", "");
        const json rank = data(asker, "GetCurrentRank", {{"id", "resellers"}, {"userId", code}})["userGrowth"];
        EXPECT_EQ(levelOf(rank.value("currentRank", "")), levelOf(growth.value("currentRank", "")));
        // Her indicators.
        const json kpis = data(asker, "GetKpis", {{"userId", json::array({code})}, {"cycleRange", {{"initial", LocalBackend::servedCycle()}}}})["kpis"];
        ASSERT_TRUE(kpis.is_array());
        for (const auto& group : kpis)
            for (const auto& kpi : group) EXPECT_TRUE(inHerLanguage(kpi.value("name", ""), english)) << kpi.value("name", "");
        // Her simulated order: a value at catalogue prices at a level's commission, whoever asks.
        const json simulated = data(asker, "GetSimulateOrder", {{"points", 100}, {"consumerPrice", 10000}, {"color", "C"}, {"cycle", LocalBackend::servedCycle()}})["simulateOrder"];
        EXPECT_EQ(simulated.value("earnings", -1), 3000);
        EXPECT_EQ(simulated.value("resellerPrice", -1), 7000);
        // A leader's reports list her own group.
        const auto persona = LocalBackend::loadPersona(config(), code);
        if (!persona || !persona->canImpersonate()) continue;
        std::set<std::string> group;
        for (const auto& member : answerOf(code, "collections/groupMembers.json")) group.insert(member.value("name", ""));
        const json reports = data(code, "GetSelectReports", {{"userId", code}})["reports"];
        ASSERT_TRUE(reports.is_array() && !reports.empty());
        for (const auto& report : reports) {
            SCOPED_TRACE(report.value("name", ""));
            const json page = data(code, "GetReports", {{"userId", code}, {"reportId", report["id"]}, {"pageNumber", 1}, {"limit", 20}, {"filters", json::array()}})["reportById"];
            ASSERT_TRUE(page.is_object());
            for (const auto& row : page.value("content", json::array())) {
                ASSERT_TRUE(row.is_array() && !row.empty());
                EXPECT_TRUE(group.count(row[0].get<std::string>())) << row[0] << " is none of her group";
            }
        }
    }
}

// Her group as her own list names it: each member's code and name (none when she leads no group).
std::map<std::string, std::string> groupListOf(const std::string& code) {
    std::map<std::string, std::string> group;
    const auto text = LocalBackend::readSharedFixture(config(), "personas/" + code + "/collections/groupMembers.json");
    const json list = text ? json::parse(*text, nullptr, false) : json();
    if (!list.is_array()) return group;
    for (const auto& member : list)
        if (member.is_object() && member.value("name", json()).is_string())
            group[member.value("id", json()).is_string() ? member["id"].get<std::string>() : member.value("id", json()).dump()] =
                member["name"].get<std::string>();
    return group;
}

std::string idText(const json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

// Every indicator she is told, in each cycle her indicators tell (a list by cycle, or one list
// whatever the cycle), with that cycle's number.
struct ToldIndicator {
    json kpi;
    int cycle = 0;
};
std::vector<ToldIndicator> toldIndicators(const std::string& code) {
    std::vector<ToldIndicator> told;
    const json answer = answerOf(code, "graphql/GetKpis.json");
    std::vector<json> lists;
    if (answer.contains("answers")) {
        for (const auto& answered : answer["answers"]) lists.push_back(answered["answer"]["data"].value("kpis", json()));
    } else if (answer.is_object()) {
        lists.push_back(answer["data"].value("kpis", json()));
    }
    std::set<std::pair<std::string, std::string>> seen;
    for (const auto& list : lists)
        for (const auto& group : list.is_array() ? list : json::array())
            for (const auto& kpi : group.is_array() ? group : json::array())
                if (seen.emplace(kpi.value("id", ""), digitsOf(kpi["cycle"])).second)
                    told.push_back({kpi, std::atoi(digitsOf(kpi["cycle"]).c_str())});
    return told;
}

// What the application asks for the people of one of her indicators of a cycle.
json compositionAsked(const ToldIndicator& indicator) {
    return json{{"id", json::array({indicator.kpi.value("id", "")})}, {"structureCode", json::array({"0"})}, {"structureLevel", 0},
                {"cycle", indicator.cycle}};
}

// The people an indicator of hers is made of are people of her group, each named as her group
// list names her and as her own user record (what a tap on her row opens) names her; no one is
// listed twice, and one who leads no group is the one person of each of her own indicators.
TEST_F(PersonaAnswers, TheIndicatorPeopleAreHerGroupNamedAsHerGroupListNamesThem) {
    for (const std::string& code : everyone()) {
        SCOPED_TRACE(code);
        const auto group = groupListOf(code);
        const auto indicators = toldIndicators(code);
        ASSERT_FALSE(indicators.empty()) << "she has no indicators";
        for (const auto& indicator : indicators) {
            SCOPED_TRACE(indicator.kpi.value("name", "") + " of " + std::to_string(indicator.cycle));
            const json composition = data(code, "kpiComposition", compositionAsked(indicator))["kpiComposition"];
            ASSERT_TRUE(composition.is_object());
            const json users = composition.value("users", json::array());
            std::set<std::string> seen;
            for (const auto& user : users) {
                const std::string id = idText(user.value("id", json()));
                SCOPED_TRACE(id);
                EXPECT_TRUE(seen.insert(id).second) << "listed twice";
                if (group.empty()) {
                    EXPECT_EQ(id, code) << "someone else makes up the indicators of one who leads no group";
                    EXPECT_EQ(user.value("name", ""), personaOf(code).value("name", "(none)"));
                    continue;
                }
                const auto member = group.find(id);
                ASSERT_NE(member, group.end()) << user.value("name", "") << " is none of her group";
                EXPECT_EQ(user.value("name", ""), member->second);
                const json record = data(code, "GetUser", {{"id", id}})["user"];
                EXPECT_EQ(record.value("name", ""), member->second) << "her own record names her otherwise";
            }
            if (group.empty()) {
                EXPECT_EQ(seen, std::set<std::string>{code});
            }
        }
    }
}

// The cycles in which each member of her group ordered, as her own orders tell.
std::map<std::string, std::set<int>> orderCyclesOfHerGroup(const std::string& code) {
    std::map<std::string, std::set<int>> cycles;
    for (const auto& [member, name] : groupListOf(code)) {
        auto& hers = cycles[member];
        for (const auto& order : answerOf(member, "collections/orders.json"))
            if (order.value("user", member) == member) hers.insert(std::atoi(digitsOf(order["list"]["cycle"]).c_str()));
    }
    return cycles;
}

// The cycle before one the back end numbers.
int cycleBefore(int cycle) {
    for (int offset = 1; offset > -24; --offset)
        if (LocalBackend::servedCycle(offset) == cycle) return LocalBackend::servedCycle(offset - 1);
    return 0;
}

// Each indicator is made of its own people, who agree with what it says: those who ordered in
// its cycle make up her group's sales, activity and points and are her active consultants, those
// who ordered in it and in the cycle before make up her continuity bonus, and an indicator that
// counts people (her active consultants, her incorporations) lists as many as it reads. Its
// composition is answered with its own identifier and name, and one she does not have is not found.
TEST_F(PersonaAnswers, EachIndicatorIsMadeOfItsOwnPeopleAsItsFigureSays) {
    static const std::set<std::string> countsPeople{"Consultoras activas", "Incorporaciones"};
    std::size_t counted = 0;
    for (const std::string& code : everyone()) {
        SCOPED_TRACE(code);
        if (groupListOf(code).empty()) continue;  // her own indicators are her own results
        const auto ordered = orderCyclesOfHerGroup(code);
        for (const auto& indicator : toldIndicators(code)) {
            const std::string name = indicator.kpi.value("name", "");
            SCOPED_TRACE(name + " of " + std::to_string(indicator.cycle));
            const json composition = data(code, "kpiComposition", compositionAsked(indicator))["kpiComposition"];
            EXPECT_EQ(composition.value("id", ""), indicator.kpi.value("id", "(none)"));
            EXPECT_EQ(composition.value("name", ""), name);
            std::set<std::string> people;
            for (const auto& user : composition.value("users", json::array())) people.insert(idText(user.value("id", json())));
            if (countsPeople.count(name)) {
                EXPECT_EQ(static_cast<double>(people.size()), indicator.kpi.value("currentValue", -1.0)) << "people counted";
                ++counted;
            }
            if (name == "Incorporaciones") continue;  // who joined is told by her records of them alone
            std::set<std::string> expected;
            for (const auto& [member, cycles] : ordered) {
                const bool now = cycles.count(indicator.cycle) > 0;
                if (name == "Bono de continuidad" ? now && cycles.count(cycleBefore(indicator.cycle)) : now) expected.insert(member);
            }
            EXPECT_EQ(people, expected);
        }
    }
    EXPECT_GE(counted, 6u);
    // An indicator she does not have is not found.
    const json body{{"operationName", "kpiComposition"}, {"query", "query kpiComposition { x }"},
                    {"variables", {{"id", json::array({"999"})}, {"structureCode", json::array({"0"})}, {"cycle", LocalBackend::servedCycle()}}}};
    httplib::Client client("127.0.0.1", server_->port());
    const auto answer = client.Post("/graphql", {{"Authorization", server_->issueAccessToken("7007")}}, body.dump(), "application/json");
    ASSERT_TRUE(answer);
    EXPECT_NE(answer->body.find("NOT_FOUND"), std::string::npos) << answer->body;
}

// The indicators a leader asks for are those of the person she names: a co-responsible she may
// choose is answered with her own indicators of the cycle, never the leader's; a code of whom the
// company keeps no records has none; another leader's consultant is not hers to ask for, and a
// co-responsible's records beyond her indicators are not either.
TEST_F(PersonaAnswers, TheIndicatorsAskedForAreThoseOfThePersonNamed) {
    std::size_t coResponsibles = 0;
    for (const std::string& leader : personas()) {
        SCOPED_TRACE(leader);
        const auto asking = [&](const std::string& who, int cycle) {
            return data(leader, "GetKpis", {{"userId", json::array({who})}, {"cycleRange", {{"initial", cycle}, {"final", cycle}}}})["kpis"];
        };
        const json choices = data(leader, "coresponsible", json::object());
        for (const auto& person : choices.value("coresponsible", json::array())) {
            const std::string who = digitsOf(person["personCode"]);
            if (who == leader) continue;
            SCOPED_TRACE(who);
            ++coResponsibles;
            const json own = answerOf(who, "graphql/GetKpis.json");
            ASSERT_TRUE(own.contains("answers")) << "her indicators by cycle";
            for (int offset : {0, -1}) {
                const int cycle = LocalBackend::servedCycle(offset);
                const json answered = asking(who, cycle);
                bool found = false;
                for (const auto& told : own["answers"])
                    if (told.value("when", json::object()).value("cycleRange.initial", json()) == json(cycle)) {
                        found = true;
                        EXPECT_EQ(answered, told["answer"]["data"]["kpis"]);
                    }
                EXPECT_TRUE(found) << "her records tell nothing of the cycle " << cycle;
                EXPECT_NE(answered, asking(leader, cycle)) << "the leader's own indicators";
            }
            httplib::Client client("127.0.0.1", server_->port());
            const json body{{"operationName", "GetOrders"}, {"query", "query GetOrders { x }"}, {"variables", {{"userId", who}, {"page", 1}}}};
            const auto orders = client.Post("/graphql", {{"Authorization", server_->issueAccessToken(leader)}}, body.dump(), "application/json");
            ASSERT_TRUE(orders);
            EXPECT_NE(orders->body.find("FORBIDDEN"), std::string::npos) << orders->body;
        }
        EXPECT_EQ(asking("987654", LocalBackend::servedCycle()), json::array({json::array()})) << "a code nobody has";
    }
    EXPECT_GE(coResponsibles, 1u);
}

// The structures her filter offers are her own or lie under hers (or beside hers, under the
// structure hers lies under), none twice and no two of one name; and a structure is offered in one
// country only.
TEST_F(PersonaAnswers, TheStructuresSheIsOfferedAreHerCountrysAndHerOwn) {
    std::map<std::pair<std::string, std::string>, std::string> countryOf;
    for (const std::string& code : everyone()) {
        SCOPED_TRACE(code);
        const std::string country = personaOf(code).value("country", "");
        std::set<std::pair<std::string, std::string>> hers;
        const json user = data(code, "GetUser", {{"id", code}})["user"];
        for (const auto& structure : user.value("structures", json::array())) {
            hers.insert({idText(structure.value("id", json())), structure.value("name", "")});
            const json parent = structure.value("parent", json());
            if (parent.is_object()) hers.insert({idText(parent.value("id", json())), parent.value("name", "")});
        }
        const json offered = data(code, "GetStructures", {{"parentId", ""}, {"page", 1}, {"pageSize", 100}})["structures"];
        ASSERT_TRUE(offered.is_array());
        std::set<std::string> ids, names;
        for (const auto& structure : offered) {
            const std::pair<std::string, std::string> key{idText(structure.value("id", json())), structure.value("name", "")};
            SCOPED_TRACE(key.first + " " + key.second);
            EXPECT_TRUE(ids.insert(key.first).second) << "offered twice";
            EXPECT_TRUE(names.insert(key.second).second) << "two structures of one name";
            const json parent = structure.value("parent", json());
            const bool under = parent.is_object() && hers.count({idText(parent.value("id", json())), parent.value("name", "")});
            EXPECT_TRUE(hers.count(key) || under) << "neither hers nor under hers";
            const auto [at, added] = countryOf.emplace(key, country);
            EXPECT_EQ(at->second, country) << "offered in two countries";
        }
    }
}

// What an order's card shows ("#" and its number) is what the search finds: the list and its
// status rows asked with that number answer that order alone.
TEST_F(PersonaAnswers, TheNumberHerOrderCardShowsFindsIt) {
    for (const std::string& code : personas()) {
        SCOPED_TRACE(code);
        const auto orders = ordersOf(code, [&](const std::string& op, const json& v) { return data(code, op, v); });
        for (const auto& row : orders.rows) {
            const std::string number = row.value("orderNumber", "");
            SCOPED_TRACE(number);
            for (const char* operation : {"GetOrders", "GetOrdersStatus"}) {
                const json found = data(code, operation, {{"userId", code}, {"orderId", number}, {"page", 1}, {"pageSize", 15}})["orders"];
                ASSERT_EQ(found.size(), 1u) << operation;
                EXPECT_EQ(found[0].value("id", ""), row.value("id", "(none)")) << operation;
            }
        }
    }
}

// The content service answers her the events, pages and contact of her own country: every
// place a document names ("location") is in her country, every document is written for it
// ("lang"), and the phone she may call has her country's prefix.
TEST_F(PersonaAnswers, TheEventsAndContactSheIsToldAreOfHerCountry) {
    const std::map<std::string, std::pair<std::string, std::string>> cityAndPrefixOf{
        {"AR", {"Buenos Aires", "+54"}}, {"CL", {"Santiago", "+56"}},   {"CO", {"Bogotá", "+57"}},
        {"MX", {"Ciudad de México", "+52"}}, {"PE", {"Lima", "+51"}}, {"EC", {"Quito", "+593"}},
        {"MY", {"Kuala Lumpur", "+60"}}};
    const std::set<std::string> nowhere{"En línea", "Online"};
    for (const std::string& code : personas()) {
        SCOPED_TRACE(code);
        const json persona = personaOf(code);
        const std::string country = persona.value("country", "");
        ASSERT_TRUE(cityAndPrefixOf.count(country)) << country;
        const auto& [city, prefix] = cityAndPrefixOf.at(country);
        std::string lang = persona.value("language", "");
        std::transform(lang.begin(), lang.end(), lang.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        httplib::Client client("127.0.0.1", server_->port());
        const httplib::Headers headers{{"Authorization", server_->issueAccessToken(code)}};
        auto search = [&](const std::string& q) {
            const auto answer = client.Get("/cms/documents/search?ref=local-master-ref&lang=" + lang + "&q=" + q, headers);
            EXPECT_TRUE(answer && answer->status == 200) << q;
            return answer ? json::parse(answer->body, nullptr, false).value("results", json::array()) : json::array();
        };
        std::vector<json> documents;
        for (const auto& found : search("[[at(document.type,\"page\")]]")) documents.push_back(found);
        for (const char* id : {"local-page-blocks", "local-page-premios", "local-page-beneficios"})
            for (const auto& found : search(std::string("[[at(document.type,\"page\")][at(document.id,\"") + id + "\")]]"))
                documents.push_back(found);
        const json contact = search("[[at(document.type,\"contact_us\")]]");
        documents.insert(documents.end(), contact.begin(), contact.end());
        EXPECT_GT(documents.size(), 4u);
        for (const auto& document : documents) {
            SCOPED_TRACE(document.value("id", ""));
            EXPECT_EQ(document.value("lang", ""), lang);
            const json& data = document.value("data", json::object());
            const std::string location = data.value("location", "");
            if (!location.empty() && !nowhere.count(location)) {
                EXPECT_NE(location.find(city), std::string::npos) << location << " is not in " << city;
            }
            for (const auto& block : data.value("body", json::array())) {
                for (const auto& item : block.value("items", json::array())) {
                    if (item.contains("phone")) {
                        EXPECT_EQ(item.value("phone", "").rfind(prefix, 0), 0u) << item["phone"];
                    }
                }
            }
        }
    }
}

// The leader she is told she has is the one her own user record names, wherever it is asked.
TEST_F(PersonaAnswers, HerLeaderIsTheOneHerUserRecordNames) {
    for (const std::string& code : personas()) {
        SCOPED_TRACE(code);
        const json record = data(code, "GetUser", {{"id", code}})["user"];
        const json leader = data(code, "Leader", {{"id", code}})["user"];
        ASSERT_TRUE(record.is_object() && leader.is_object());
        EXPECT_EQ(leader.value("leader", json()), record.value("leader", json()));
    }
}

// Each co-responsible she may choose is a person of the fixtures, named as her own records name
// her, and of her country.
TEST_F(PersonaAnswers, HerCoResponsiblesAreNamedAsTheyAreAndOfHerCountry) {
    for (const std::string& code : personas()) {
        SCOPED_TRACE(code);
        const std::string country = personaOf(code).value("country", "");
        // Kept whole while its list is read (a temporary's member would go with it).
        const json answer = data(code, "coresponsible", json::object());
        for (const auto& person : answer.value("coresponsible", json::array())) {
            const std::string who = digitsOf(person["personCode"]);
            const json named = personaOf(who);
            ASSERT_FALSE(named.empty()) << who << " has no records of her own";
            EXPECT_EQ(person.value("personName", ""), named.value("name", "")) << who;
            EXPECT_EQ(named.value("country", ""), country) << who;
        }
    }
}


// The country's document in the document database, as the application names it.
std::string documentCountryOf(const std::string& code) {
    static const std::map<std::string, std::string> names{{"AR", "argentina"}, {"BR", "brazil"},  {"CL", "chile"},
                                                          {"CO", "colombia"},  {"EC", "ecuador"}, {"MX", "mexico"},
                                                          {"PE", "peru"},      {"MY", "malaysia"}};
    const auto found = names.find(personaOf(code).value("country", ""));
    return found == names.end() ? std::string() : found->second;
}

// Every user of the sign-in: the personas who sign in and the members their leaders open.
std::vector<std::string> signInUsers() {
    std::vector<std::string> codes;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(config().fixturesRoot) / "signin" / "users"))
        if (entry.path().extension() == ".json") codes.push_back(entry.path().stem().string());
    std::sort(codes.begin(), codes.end());
    return codes;
}

// Whether she accepted her terms, as her start-up record tells it: her sign-in's start-up, and what
// her own start-up collection keeps of them (where what she accepts later goes); nothing when her
// sign-in has no start-up.
std::optional<bool> startUpAccepts(const std::string& code, bool& selfConsistent) {
    selfConsistent = true;
    const auto signIn = json::parse(LocalBackend::readSharedFixture(config(), "signin/users/" + code + ".json").value_or("{}"), nullptr, false);
    const json::json_pointer flag("/appStartup/termsAndConditions/isAccepted");
    if (!signIn.is_object() || !signIn.contains(flag) || !signIn[flag].is_boolean()) return std::nullopt;
    bool accepted = signIn[flag].get<bool>();
    const json kept = answerOf(code, "collections/startup.json");
    const json::json_pointer keptFlag("/termsAndConditions/isAccepted");
    if (kept.is_object() && kept.contains(keptFlag) && kept[keptFlag].is_boolean()) {
        selfConsistent = kept[keptFlag] == json(accepted);
        accepted = kept[keptFlag].get<bool>();
    }
    return accepted;
}

// Every user of the sign-in is told one answer about her terms wherever a road to her home
// reads it: her start-up record (the new sign-in's) and each document of the document database
// that is hers, in her country and in any other (the classic sign-in and the loading gate read its
// "termsAndConditionsAccepted"); one who accepted them has the day she did, and her own country
// holds her document.
TEST(PersonaAgreement, HerTermsAreOneAnswerOnHerStartUpAndHerDocuments) {
    const json documents = json::parse(LocalBackend::readSharedFixture(config(), "docdb/documents.json").value_or("{}"), nullptr, false);
    ASSERT_TRUE(documents.is_object());
    std::size_t accepted = 0, pending = 0;
    for (const std::string& code : signInUsers()) {
        SCOPED_TRACE(code);
        bool selfConsistent = true;
        const auto told = startUpAccepts(code, selfConsistent);
        ASSERT_TRUE(told) << "her sign-in has no start-up";
        EXPECT_TRUE(selfConsistent) << "her sign-in's start-up and her start-up collection tell her terms otherwise";
        ++(*told ? accepted : pending);
        const std::string country = documentCountryOf(code);
        ASSERT_FALSE(country.empty()) << "her persona names no country";
        const std::string own = "countries/" + country + "/users/" + code;
        if (*told) {
            EXPECT_TRUE(documents.contains(own)) << "no document " << own;
        }
        for (const auto& [path, fields] : documents.items()) {
            if (path.rfind("countries/", 0) != 0 || path.size() < code.size() + 7 ||
                path.compare(path.size() - code.size() - 7, std::string::npos, "/users/" + code) != 0)
                continue;
            SCOPED_TRACE(path);
            EXPECT_EQ(fields.value("termsAndConditionsAccepted", false), *told);
            if (*told) {
                EXPECT_TRUE(fields.contains("termsAndConditionsDate")) << "accepted on no day";
            }
        }
    }
    EXPECT_GE(accepted, 80u);
    EXPECT_GE(pending, 3u);  // Marta, Florencia and Valentina have theirs still to accept
}

// The two roads to her home find her terms as her start-up record tells them, asked of the running
// back end: the start-up the new sign-in asks for with her login, and her document that the classic
// sign-in reads (none, or one without the flag, counts as not accepted).
TEST_F(PersonaAnswers, BothSignInRoadsFindHerTermsAsHerStartUpTellsThem) {
    httplib::Client client("127.0.0.1", server_->port());
    for (const std::string& code : personas()) {
        SCOPED_TRACE(code);
        bool selfConsistent = true;
        const auto told = startUpAccepts(code, selfConsistent);
        ASSERT_TRUE(told);
        const std::string login = personaOf(code)["logins"][0].get<std::string>();
        const json startup = data(code, "AppStartup", {{"userId", login}})["appStartup"];
        EXPECT_EQ(startup.value(json::json_pointer("/termsAndConditions/isAccepted"), json()), json(*told)) << "the new sign-in's start-up";
        const auto document = client.Get("/docdb/v1/documents/countries/" + documentCountryOf(code) + "/users/" + code);
        ASSERT_TRUE(document);
        const json fields = document->status == 200 ? json::parse(document->body, nullptr, false).value("fields", json::object()) : json::object();
        EXPECT_EQ(fields.value(json::json_pointer("/termsAndConditionsAccepted/booleanValue"), false), *told)
            << "the classic sign-in's document: " << document->status << " " << document->body;
    }
}

// The identifiers of a menu's items and of their sub-items.
std::set<std::string> menuIdentifiers(const json& menu) {
    std::set<std::string> ids;
    for (const auto& item : menu) {
        if (!item.is_object()) continue;
        ids.insert(item.value("id", ""));
        for (const auto& sub : item.value("subMenu", json::array()))
            if (sub.is_object()) ids.insert(sub.value("id", ""));
    }
    return ids;
}

// Every shortcut the application takes from her profile's documents (a title, an order and the
// platform "Todos" or "App") names an item of her menu, or a sub-item of one, so that none of
// them is dropped for want of its item; where her menu offers a new order, it is the entry her
// side menu offers: its title and the page it opens.
TEST_F(PersonaAnswers, EveryShortcutOfHerProfileIsAnItemOfHerMenu) {
    httplib::Client client("127.0.0.1", server_->port());
    std::size_t matched = 0;
    for (const std::string& code : everyone()) {
        SCOPED_TRACE(code);
        const auto signIn = json::parse(LocalBackend::readSharedFixture(config(), "signin/users/" + code + ".json").value_or("{}"),
                                        nullptr, false);
        const std::string profile = signIn.is_object() ? signIn.value(json::json_pointer("/user/profile/id"), std::string()) : std::string();
        const std::string country = documentCountryOf(code);
        ASSERT_FALSE(profile.empty());
        ASSERT_FALSE(country.empty());
        const json menu = data(code, "GetMenu", {{"profile", profile}, {"platform", "App"}})["menu"];
        ASSERT_TRUE(menu.is_array());
        const auto ids = menuIdentifiers(menu);

        const auto documents = client.Get("/docdb/v1/documents/countries/" + country + "/profiles/" + profile + "/shortcuts");
        ASSERT_TRUE(documents);
        if (documents->status == 404) continue;
        ASSERT_EQ(documents->status, 200) << documents->body;
        const json listed = json::parse(documents->body, nullptr, false).value("documents", json::array());
        for (const auto& document : listed) {
            const std::string name = document.value("name", "");
            const json fields = document.value("fields", json::object());
            const std::string platform = fields.value(json::json_pointer("/platform/stringValue"), std::string());
            const bool used = fields.contains("title") && fields["title"].contains("stringValue") && fields.contains("order") &&
                              fields["order"].contains("integerValue") && (platform == "Todos" || platform == "App");
            if (!used) continue;
            const std::string id = name.substr(name.rfind('/') + 1);
            EXPECT_TRUE(ids.count(id)) << "the shortcut " << id << " of " << country << "/" << profile << " is no item of her menu";
            ++matched;
        }

        const auto item = std::find_if(menu.begin(), menu.end(), [](const json& i) { return i.value("id", "") == "newOrder"; });
        if (item == menu.end()) continue;
        const auto sideMenu = client.Get("/menu-service/menus?profile=" + profile + "&country=" + personaOf(code).value("country", ""));
        ASSERT_TRUE(sideMenu);
        ASSERT_EQ(sideMenu->status, 200);
        const json entries = json::parse(sideMenu->body, nullptr, false).value("menu", json::array());
        const auto entry = std::find_if(entries.begin(), entries.end(), [](const json& i) { return i.value("id", "") == "newOrder"; });
        ASSERT_NE(entry, entries.end()) << "her menu offers a new order her side menu does not";
        EXPECT_EQ(item->value("title", ""), entry->value("label", "(none)"));
        EXPECT_EQ(item->value("url", ""), entry->value("contentUrl", "(none)"));
    }
    EXPECT_GT(matched, 0u) << "no persona has a profile with shortcuts";
}

}  // namespace
}  // namespace persona_agreement_test
