// PersonaAgreementTest.cpp — the answers of one persona of the tree's fixtures agree with one
// another: her running cycle and its subcycle span the same days wherever they are told, she has
// one level on every growth answer, her orders go to her own address, and each order's day lies
// within the cycle it names; her user answer and her sign-in are herself, and her bills name
// orders of her list.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "FixtureDays.h"
#include "LocalBackend.h"

namespace persona_agreement_test {
namespace {

using nlohmann::json;

const char* const kPersonas[] = {"1001", "2002", "3003", "4004", "5005", "6006", "7007", "8008", "9009"};

const LocalBackend::LocalBackendConfig& config() {
    static const auto c = LocalBackend::LocalBackendConfig::defaults();
    return c;
}

// The persona's answer of a fixture (her own, the personas' common one, else the shared one),
// days filled in; nothing when there is none.
json answerOf(const std::string& code, const std::string& fixture) {
    const auto text = LocalBackend::readPersonaFixture(config(), code, fixture);
    return text ? json::parse(*text, nullptr, false) : json();
}

// Whether the persona has a fixture of her own.
bool hasOwn(const std::string& code, const std::string& fixture) {
    return LocalBackend::readSharedFixture(config(), "personas/" + code + "/" + fixture).has_value();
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

TEST(PersonaAgreement, HerCycleAndSubcycleSpanTheSameDaysOnEveryAnswer) {
    const int cycle = LocalBackend::servedCycle();
    for (const char* code : kPersonas) {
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

TEST(PersonaAgreement, SheHasOneLevelOnEveryGrowthAnswer) {
    struct Rank {
        const char* fixture;
        const char* pointer;
    };
    const Rank ranks[] = {
        {"graphql/GetUserGrowth.json", "/data/userGrowth/currentRank"},
        {"graphql/GetUserGrowth.json", "/data/userGrowth/currentLevel/id"},
        {"graphql/GetCurrentRank.json", "/data/userGrowth/currentRank"},
        {"graphql/GetUserGrowthLeader.json", "/data/userGrowth/currentRank"},
        {"growthplan/GetUserGrowth.json", "/data/userGrowth/currentRank"},
        {"growthplan/GetCurrentRank.json", "/data/userGrowth/currentRank"},
    };
    for (const char* code : kPersonas) {
        SCOPED_TRACE(code);
        // No persona reads the shared sample's placeholder growth ("Ciclo actual", "benefits 1").
        EXPECT_TRUE(hasOwn(code, "graphql/GetUserGrowth.json"));
        EXPECT_TRUE(hasOwn(code, "graphql/GetCurrentRank.json"));
        std::set<std::string> levels;
        for (const auto& rank : ranks) {
            if (!hasOwn(code, rank.fixture)) continue;
            const json answer = answerOf(code, rank.fixture);
            const json::json_pointer at(rank.pointer);
            if (!answer.contains(at) || !answer[at].is_string()) continue;
            levels.insert(levelOf(answer[at].get<std::string>()));
        }
        EXPECT_EQ(levels.size(), 1u) << ::testing::PrintToString(levels);
        // Her programme has her level among its own.
        std::set<std::string> programme;
        for (const auto& level : answerOf(code, "graphql/GetLoyaltyProgram.json")["data"]["loyaltyProgram"].value("levels", json::array()))
            programme.insert(levelOf(level.value("id", "")));
        if (!levels.empty()) {
            EXPECT_TRUE(programme.count(*levels.begin())) << *levels.begin();
        }
    }
}

TEST(PersonaAgreement, HerOrdersGoToHerAddressWithinTheirCycles) {
    const int cycle = LocalBackend::servedCycle();
    for (const char* code : kPersonas) {
        SCOPED_TRACE(code);
        if (!hasOwn(code, "collections/orders.json")) continue;
        const auto address = answerOf(code, "collections/profile.json")["mainAddresses"].value("description", "");
        ASSERT_FALSE(address.empty());
        const auto running = calendarSpan(code, cycle, false);
        ASSERT_TRUE(running);
        for (const auto& order : answerOf(code, "collections/orders.json")) {
            SCOPED_TRACE(order.value("id", ""));
            EXPECT_EQ(order["detail"]["deliveryInformation"].value("shippingAddress", ""), address);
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
    for (const char* code : kPersonas) {
        SCOPED_TRACE(code);
        const auto persona = json::parse(LocalBackend::readSharedFixture(config(), std::string("personas/") + code + "/persona.json").value_or("{}"),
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

// What the sign-in tells of her (her user and the start-up's) is what her profile says: her
// personal data and her profile show one birthday and one address.
TEST(PersonaAgreement, HerSignInIsHerProfile) {
    for (const char* code : kPersonas) {
        SCOPED_TRACE(code);
        const json profile = answerOf(code, "collections/profile.json");
        if (!profile.is_object()) continue;
        const auto signIn = json::parse(LocalBackend::readSharedFixture(config(), std::string("signin/users/") + code + ".json").value_or("{}"),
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

TEST(PersonaAgreement, HerBillsNameOrdersOfHerList) {
    for (const char* code : kPersonas) {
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

}  // namespace
}  // namespace persona_agreement_test
