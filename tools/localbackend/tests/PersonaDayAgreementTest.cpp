// PersonaDayAgreementTest.cpp — what every persona of the fixtures' folder (each folder holding a
// persona.json, so that a persona added later is checked too) reads through her day agrees: her
// sign-in, her profile and her user answer give one profile code, one role code, one subcycle and
// one sector of her own country; her growth path and her indicators are her own; her menu offers
// what her profile gives, in her language; each country of the country list has a persona to sign
// in with.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "LocalBackend.h"
#include "PersonaRecords.h"

namespace persona_day_agreement_test {
namespace {

using nlohmann::json;

const LocalBackend::LocalBackendConfig& config() { return LocalBackendTest::treeConfig(); }

json parsed(const std::optional<std::string>& text) { return LocalBackendTest::parsedFixture(text); }

// The persona's answer of a fixture: her own, the personas' common one, else the shared one.
json answerOf(const std::string& code, const std::string& fixture) { return LocalBackendTest::personaAnswerOf(code, fixture); }

json treeDocument(const std::string& relative) { return parsed(LocalBackend::readSharedFixture(config(), relative)); }

bool hasOwn(const std::string& code, const std::string& fixture) {
    return LocalBackend::readSharedFixture(config(), "personas/" + code + "/" + fixture).has_value();
}

// Every persona of the folder who signs in herself, by her code (a member of a group whom only
// her leader opens and acts for lists no logins).
std::vector<std::string> personas() {
    std::vector<std::string> codes;
    const auto folder = std::filesystem::path(config().fixturesRoot) / "personas";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.is_directory() || !std::filesystem::exists(entry.path() / "persona.json")) continue;
        const json facts = treeDocument("personas/" + entry.path().filename().string() + "/persona.json");
        if (facts.is_object() && facts.contains("logins") && facts["logins"].is_array() && !facts["logins"].empty())
            codes.push_back(entry.path().filename().string());
    }
    std::sort(codes.begin(), codes.end());
    return codes;
}

json persona(const std::string& code) { return treeDocument("personas/" + code + "/persona.json"); }

const std::set<std::string> kProfileCodes{"ZK", "ZKO", "LNN", "LIDER", "SV", "GR", "GV", "DV", "FR", "GN", "GDN", "BM"};
const std::set<std::string> kRoleCodes{"ZK", "ZKE1", "ZKE2", "FN1", "FN2", "FN3", "TN1", "TN2", "TN3", "IN", "AN", "LNN", "LIDER"};

bool isLeader(const std::string& profileCode) { return profileCode == "LNN" || profileCode == "LIDER"; }

// Each place that tells who she is: the sign-in's user and start-up user, her profile and her
// user answer (when it is a plain one: a leader's by cases names others too).
std::vector<std::pair<std::string, json>> herRecords(const std::string& code) {
    std::vector<std::pair<std::string, json>> records;
    const json signIn = treeDocument("signin/users/" + code + ".json");
    records.emplace_back("sign-in user", signIn.value("user", json()));
    if (signIn.contains("appStartup")) records.emplace_back("sign-in start-up user", signIn["appStartup"].value("user", json()));
    records.emplace_back("profile", answerOf(code, "collections/profile.json"));
    const json user = answerOf(code, "graphql/GetUser.json");
    if (!user.contains("answers")) records.emplace_back("user answer", user["data"].value("user", json()));
    return records;
}

TEST(PersonaDayAgreement, EveryPersonaSignsInWithHerOwnAccount) {
    const json accounts = treeDocument("signin/accounts.json")["accounts"];
    for (const auto& code : personas()) {
        SCOPED_TRACE(code);
        const json who = persona(code);
        EXPECT_EQ(who.value("code", ""), code);
        const auto account = std::find_if(accounts.begin(), accounts.end(), [&](const json& a) { return a.value("userId", "") == code; });
        ASSERT_NE(account, accounts.end()) << "no sign-in account";
        EXPECT_EQ((*account)["logins"], who["logins"]);
        EXPECT_TRUE(treeDocument("signin/users/" + code + ".json").is_object()) << "no sign-in user";
        EXPECT_FALSE(who.value("currency", "").empty());
        EXPECT_FALSE(who.value("language", "").empty());
    }
}

TEST(PersonaDayAgreement, EveryCountryOfTheListHasAPersona) {
    std::set<std::string> countries;
    for (const auto& code : personas()) countries.insert(persona(code).value("country", ""));
    for (const char* offered : {"AR", "CL", "CO", "EC", "MX", "PE", "MY"}) EXPECT_TRUE(countries.count(offered)) << offered;
}

TEST(PersonaDayAgreement, HerProfileCodeRoleCodeSubcycleAndSectorAreOneEverywhere) {
    std::map<std::string, std::string> sectorCountry;
    for (const auto& code : personas()) {
        SCOPED_TRACE(code);
        const auto country = persona(code).value("country", "");
        std::set<std::string> profiles, roles, subcycles, sectors;
        for (const auto& [where, record] : herRecords(code)) {
            SCOPED_TRACE(where);
            ASSERT_TRUE(record.is_object());
            const json& profile = record["profile"];
            const auto profileCode = profile.value("id", "");
            const auto roleCode = profile.value("name", "");
            // The profile's id is the profile code, its name the role code (not a display name).
            EXPECT_TRUE(kProfileCodes.count(profileCode)) << "profile id " << profileCode;
            EXPECT_TRUE(kRoleCodes.count(roleCode)) << "profile name " << roleCode;
            profiles.insert(profileCode);
            roles.insert(roleCode);
            subcycles.insert(record["cycle"]["subcycle"].value("subcycleId", "(none)"));
            const json& structures = record.value("structures", json::array());
            ASSERT_FALSE(structures.empty());
            // The sector with the zone it belongs to ("Sector 12" of "Zona Centro").
            sectors.insert(structures[0].value("name", "") + " / " + structures[0]["parent"].value("name", ""));
        }
        EXPECT_EQ(profiles.size(), 1u) << ::testing::PrintToString(profiles);
        EXPECT_EQ(roles.size(), 1u) << ::testing::PrintToString(roles);
        EXPECT_EQ(subcycles.size(), 1u) << ::testing::PrintToString(subcycles);
        EXPECT_EQ(sectors.size(), 1u) << ::testing::PrintToString(sectors);
        // A subcycle is numbered within its cycle, never by a consultant's code.
        if (subcycles.size() == 1) {
            const auto subcycle = *subcycles.begin();
            EXPECT_TRUE(subcycle == "1" || subcycle == "2") << subcycle;
        }
        // A leader is a leader by her profile code and by her role code alike.
        if (profiles.size() == 1 && roles.size() == 1) {
            EXPECT_EQ(isLeader(*profiles.begin()), *roles.begin() != "ZK" && *roles.begin() != "ZKE1" && *roles.begin() != "ZKE2");
        }
        // A sector belongs to one country.
        for (const auto& sector : sectors) {
            const auto [at, added] = sectorCountry.emplace(sector, country);
            EXPECT_EQ(at->second, country) << sector << " is a sector of " << at->second;
        }
    }
}

TEST(PersonaDayAgreement, HerGrowthPathIsHerOwn) {
    std::map<std::string, std::string> seen;  // her growth answer, her code taken out → whose
    std::map<std::string, std::string> running;  // her running period's requirements → whose
    for (const auto& code : personas()) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(hasOwn(code, "graphql/GetUserGrowth.json"));
        const json growth = answerOf(code, "graphql/GetUserGrowth.json")["data"]["userGrowth"];
        EXPECT_EQ(growth.value("userId", ""), code);
        // Her points and cycles are hers: no other persona reads the same figures.
        json figures = {growth.value("currentRank", ""), growth.value("requirements", json()), growth.value("cyclesRequirements", json())};
        const auto [at, added] = seen.emplace(figures.dump(), code);
        EXPECT_TRUE(added) << "the same growth figures as " << at->second;
        // Nor the same running period's points, whatever her earlier cycles.
        const auto [runningAt, runningAdded] = running.emplace(growth.value("requirements", json()).dump(), code);
        EXPECT_TRUE(runningAdded) << "the same points of the running period as " << runningAt->second;
        // A leader's growth as a leader is hers too.
        if (hasOwn(code, "graphql/GetUserGrowthLeader.json")) {
            EXPECT_EQ(answerOf(code, "graphql/GetUserGrowthLeader.json")["data"]["userGrowth"].value("userId", ""), code);
        }
    }
}

// Her indicators are hers: no list of indicators she is answered (any of a by-cases answer's lists)
// is another persona's too, so that her figures and her goals are not the next consultant's.
TEST(PersonaDayAgreement, HerIndicatorsAreHerOwn) {
    std::map<std::string, std::string> seen;  // a list of indicators → whose
    for (const auto& code : personas()) {
        SCOPED_TRACE(code);
        const json answer = answerOf(code, "graphql/GetKpis.json");
        std::vector<json> lists;
        if (answer.contains("answers")) {
            for (const auto& answered : answer["answers"]) lists.push_back(answered["answer"]["data"].value("kpis", json()));
        } else {
            lists.push_back(answer["data"].value("kpis", json()));
        }
        std::set<std::string> hers;
        for (const auto& list : lists) {
            bool empty = true;
            for (const auto& group : list) empty = empty && group.empty();
            if (!empty) hers.insert(list.dump());
        }
        EXPECT_FALSE(hers.empty()) << "she has no indicators";
        for (const auto& list : hers) {
            const auto [at, added] = seen.emplace(list, code);
            EXPECT_TRUE(added) << "the same indicators as " << at->second;
        }
    }
}

TEST(PersonaDayAgreement, HerMenuOffersWhatHerProfileGivesInHerLanguage) {
    const std::vector<std::string> everyone{"profile", "orders", "accounts", "config", "helpCenter", "contactUs", "logout"};
    for (const auto& code : personas()) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(hasOwn(code, "graphql/GetMenu.json"));
        std::map<std::string, std::string> titles;
        const json menu = answerOf(code, "graphql/GetMenu.json");
        for (const auto& entry : menu["data"]["menu"]) titles[entry.value("id", "")] = entry.value("title", "");
        for (const auto& id : everyone) EXPECT_TRUE(titles.count(id)) << id;
        const auto profile = answerOf(code, "collections/profile.json")["profile"].value("id", "");
        EXPECT_EQ(titles.count("group") == 1, isLeader(profile)) << "the group entry for the profile " << profile;
        const bool english = persona(code).value("language", "").rfind("en", 0) == 0;
        // The posts entry is called as its screen and its tab call it.
        EXPECT_EQ(titles["posteos"], english ? "My Posts" : "Mis Posteos");
        if (english) {
            EXPECT_EQ(titles["config"], "Settings");
            EXPECT_EQ(titles["accounts"], "My bills");
            EXPECT_EQ(titles["1002"], "Next cycle") << "the title of the page it opens";
        } else {
            EXPECT_EQ(titles["config"], "Configuración");
            EXPECT_EQ(titles["accounts"], "Mis facturas");
        }
    }
}

// The running cycle is one: her profile and her user answer date it from its first day, as her
// sign-in does, whatever its subcycle.
TEST(PersonaDayAgreement, HerCycleStartsOnTheSameDayOnEveryRecord) {
    for (const auto& code : personas()) {
        SCOPED_TRACE(code);
        std::set<std::string> starts, cycles;
        for (const auto& [where, record] : herRecords(code)) {
            const json& cycle = record["cycle"];
            starts.insert(cycle.value("dateStart", "").substr(0, 10));
            cycles.insert(cycle["cycleId"].dump());
        }
        EXPECT_EQ(starts.size(), 1u) << ::testing::PrintToString(starts);
        EXPECT_EQ(cycles.size(), 1u) << ::testing::PrintToString(cycles);
    }
}

}  // namespace
}  // namespace persona_day_agreement_test
