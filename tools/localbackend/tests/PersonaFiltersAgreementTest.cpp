// PersonaFiltersAgreementTest.cpp — every list screen with a filter button that a persona reaches
// from her menu finds its filters in the document database under her country and profile, as the
// filter screen reads them (each filter with its options), named in her language; and each option
// narrows her list as her records say when the screen sends it as its request does: an order's
// status to her orders, a bill's state to her bills, an origin and a business role to her group.
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "FixtureDays.h"
#include "LocalBackend.h"
#include "PersonaFigures.h"
#include "PersonaRecords.h"

namespace persona_filters_agreement_test {
namespace {

using nlohmann::json;

using LocalBackendTest::codeText;
using LocalBackendTest::personaAnswerOf;
using LocalBackendTest::personaRecordOf;
const auto& config = LocalBackendTest::treeConfig;

// A text field of a document; empty when it is missing or holds another kind (as its reader reads it).
std::string textField(const json& fields, const char* key) {
    const auto found = fields.find(key);
    return found != fields.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Every persona who signs in herself, by her code.
std::vector<std::string> personas() {
    std::vector<std::string> codes;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(config().fixturesRoot) / "personas")) {
        const std::string code = entry.path().filename().string();
        if (!entry.is_directory() || !std::filesystem::exists(entry.path() / "persona.json")) continue;
        const json logins = personaRecordOf(code).value("logins", json::array());
        if (logins.is_array() && !logins.empty()) codes.push_back(code);
    }
    std::sort(codes.begin(), codes.end());
    return codes;
}

// The document of her country, as the application names it from her country's texts.
std::string countryDocumentOf(const std::string& code) {
    static const std::map<std::string, std::string> names{{"AR", "argentina"}, {"BR", "brazil"}, {"CL", "chile"},
                                                          {"CO", "colombia"},  {"EC", "ecuador"}, {"MX", "mexico"},
                                                          {"PE", "peru"},      {"MY", "malaysia"}};
    const auto found = names.find(personaRecordOf(code).value("country", ""));
    return found == names.end() ? std::string() : found->second;
}

// The profile she signs in with, which the application keeps and reads her filters under.
std::string profileOf(const std::string& code) {
    const json signIn = LocalBackendTest::parsedFixture(LocalBackend::readSharedFixture(config(), "signin/users/" + code + ".json"));
    return signIn.is_object() ? signIn.value(json::json_pointer("/user/profile/id"), std::string()) : std::string();
}

// The menu options that open a list whose filters the document database holds, and that list's
// screen. (Her indicators and their comparison offer her structures, from the structures answer; the
// campaign resellers' filter is made by the screen; a report offers the filters of its own answer.)
const std::map<std::string, std::string>& filteredScreens() {
    static const std::map<std::string, std::string> screens{{"orders", "orders"}, {"accounts", "installments"}, {"group", "group"}};
    return screens;
}

// A document's typed fields as plain values.
json plainFields(const json& fields) {
    json out = json::object();
    for (const auto& [key, typed] : fields.items()) {
        if (!typed.is_object() || typed.empty()) continue;
        const std::string kind = typed.begin().key();
        const json& value = typed.begin().value();
        if (kind == "integerValue" && value.is_string()) out[key] = std::stoll(value.get<std::string>());
        else if (kind == "mapValue") out[key] = plainFields(value.value("fields", json::object()));
        else out[key] = value;
    }
    return out;
}

// One stored option, as the filter screen reads it: a text code, or a numeric one.
struct Option {
    std::string name;
    std::optional<std::string> code;
    std::optional<long long> codeInt;
};

// One stored filter with its options, left out and kept as the filter screen keeps them.
struct Filter {
    std::string path, name, backendParameter, type;
    std::vector<Option> options;
};

// The identifiers of the rows of a list answer.
std::set<std::string> idsOf(const json& rows, const char* key = "id") {
    std::set<std::string> ids;
    for (const auto& row : rows.is_array() ? rows : json::array()) ids.insert(codeText(row.value(key, json())));
    return ids;
}

// Her own rows of a collection (a leader's also hold her group's).
std::vector<json> ownRows(const std::string& code, const std::string& collection, const json::json_pointer& whose) {
    std::vector<json> rows;
    const json all = personaAnswerOf(code, "collections/" + collection + ".json");
    for (const auto& row : all.is_array() ? all : json::array()) {
        const std::string owner = row.contains(whose) ? codeText(row[whose]) : codeText(row.value("user", json()));
        if (owner.empty() || owner == code) rows.push_back(row);
    }
    return rows;
}

// Whether a member is in the business role, as her orders and bills tell it in the running cycle:
// active with an order of it; inactive for as many cycles as her last order lies back (the sixth
// also standing for more, and for none); in arrears with an open bill past its due date.
bool inBusinessRole(const std::string& member, long long role) {
    const int running = LocalBackend::servedCycle();
    std::set<int> cycles;
    for (const auto& order : ownRows(member, "orders", json::json_pointer("/list/user")))
        cycles.insert(std::atoi(codeText(order["list"].value("cycle", json())).c_str()));
    if (role == 7) return cycles.count(running) > 0;
    if (role >= 36 && role <= 41) {
        const int back = static_cast<int>(role - 35);
        for (int k = 0; k < back; ++k)
            if (cycles.count(LocalBackend::servedCycle(-k))) return false;
        return role == 41 || cycles.count(LocalBackend::servedCycle(-back)) > 0;
    }
    if (role == 311) {
        for (const auto& bill : ownRows(member, "installments", json::json_pointer("/user"))) {
            const json installment = bill.value("installment", json::object());
            if (installment.value("isOpen", false) && installment.value("isOverdue", false)) return true;
        }
        return false;
    }
    ADD_FAILURE() << "the group's situation " << role << " is read from no record here";
    return false;
}

// What one option of her screen leaves of her list: the rows asked with it as her screen sends it,
// the rows her records say it leaves, and all her rows.
struct Narrowing {
    std::set<std::string> kept, expected, all;
};

class PersonaFilters : public LocalBackendTest::PersonaBackend {
protected:
    // The documents of a collection, sorted by their "order" as the application asks for them.
    static std::vector<std::pair<std::string, json>> documents(const std::string& collection) {
        httplib::Client client("127.0.0.1", server_->port());
        const auto answer = client.Get("/docdb/v1/documents/" + collection + "?orderBy=order&direction=asc");
        std::vector<std::pair<std::string, json>> out;
        if (!answer) {
            ADD_FAILURE() << collection << ": no answer";
            return out;
        }
        EXPECT_EQ(answer->status, 200) << collection << " " << answer->body;
        const json listed = json::parse(answer->body, nullptr, false);
        for (const auto& document : listed.is_object() ? listed.value("documents", json::array()) : json::array()) {
            const std::string name = document.value("name", "");
            out.emplace_back(name.substr(name.rfind('/') + 1), plainFields(document.value("fields", json::object())));
        }
        return out;
    }

    // The filters of her screen that the filter screen shows, each with the options it shows.
    static std::vector<Filter> filtersOf(const std::string& country, const std::string& profile, const std::string& screen) {
        const std::string base = "countries/" + country + "/profiles/" + profile + "/screens/" + screen + "/filters";
        std::vector<Filter> filters;
        for (const auto& [path, fields] : documents(base)) {
            Filter filter;
            filter.path = path;
            filter.name = textField(fields, "name");
            filter.backendParameter = textField(fields, "backendParameter");
            filter.type = textField(fields, "type");
            if (filter.name == "Mis pedidos") continue;
            for (const auto& [id, option] : documents(base + "/" + path + "/options")) {
                Option read;
                read.name = textField(option, "name");
                if (option.contains("code") && option["code"].is_string()) read.code = option["code"].get<std::string>();
                if (option.contains("code") && option["code"].is_number_integer()) read.codeInt = option["code"].get<long long>();
                if (read.code == std::string("311")) continue;
                filter.options.push_back(read);
            }
            filters.push_back(filter);
        }
        return filters;
    }

    static std::set<std::string> menuOf(const std::string& code, const std::string& profile) {
        std::set<std::string> ids;
        for (const auto& item : data(code, "GetMenu", {{"profile", profile}, {"platform", "App"}}).value("menu", json::array())) {
            if (!item.is_object()) continue;
            ids.insert(item.value("id", ""));
            for (const auto& sub : item.value("subMenu", json::array()))
                if (sub.is_object()) ids.insert(sub.value("id", ""));
        }
        return ids;
    }

    static void checkOption(const std::string& code, const std::string& screen, const Filter& filter, const Option& option,
                            Narrowing& out) {
        auto& [kept, expected, all] = out;
        if (screen == "orders") {
            // The orders' request sends the codes under this one parameter as the statuses asked.
            ASSERT_EQ(filter.backendParameter, "businessStatusCode");
            ASSERT_TRUE(option.code && !option.code->empty() &&
                        option.code->find_first_not_of("0123456789") == std::string::npos)
                << "a status is a number's text";
            const json answer = data(code, "GetOrders",
                                     {{"userId", code}, {"page", 1}, {"pageSize", 200}, {"state", json::array({std::stoi(*option.code)})}});
            kept = idsOf(answer.value("orders", json::array()));
            for (const auto& order : ownRows(code, "orders", json::json_pointer("/list/user"))) {
                const json& list = order["list"];
                all.insert(codeText(list.value("id", json())));
                if (codeText(list["status"].value("id", json())) != *option.code) continue;
                expected.insert(codeText(list.value("id", json())));
                EXPECT_EQ(list["status"].value("name", ""), option.name) << "her orders name this status otherwise";
            }
        } else if (screen == "installments") {
            // The bills' request sends the code of the chosen option as the state asked.
            ASSERT_TRUE(option.code.has_value()) << "a state is a text";
            const json answer = data(code, "GetInstallments", {{"userId", code}, {"page", 1}, {"pageSize", 200}, {"filter", *option.code}});
            kept = idsOf(answer.value("installments", json::array()), "number");
            for (const auto& bill : ownRows(code, "installments", json::json_pointer("/user"))) {
                const std::string number = codeText(bill["installment"].value("number", json()));
                all.insert(number);
                if (bill.value("state", "") == *option.code) expected.insert(number);
            }
        } else {
            // The group's request sends the filter named "Origen" as the origin, and the one
            // of the business role as the situations asked.
            json variables{{"page", 1}, {"pageSize", 100}, {"userId", std::stoi(code)}};
            const json rows = personaAnswerOf(code, "collections/groupMembers.json");
            for (const auto& row : rows.is_array() ? rows : json::array()) all.insert(codeText(row["id"]));
            if (filter.name == "Origen") {
                ASSERT_TRUE(option.code == std::string("ZODOD") || option.code == std::string("VIVOZI") ||
                            option.code == std::string("null"))
                    << "an origin the group's request does not know";
                if (*option.code != "null") variables["origin"] = *option.code;
                for (const auto& row : rows)
                    if (*option.code == "null" || row.value("origin", "") == *option.code) expected.insert(codeText(row["id"]));
            } else {
                ASSERT_EQ(filter.backendParameter, "businessRoleActive") << "a filter the group's request does not send";
                ASSERT_FALSE(option.code.has_value()) << "a business role is sent as a number";
                if (option.codeInt) {
                    const auto& known = LocalBackend::businessRoleCodes();
                    ASSERT_NE(std::find(known.begin(), known.end(), static_cast<int>(*option.codeInt)), known.end())
                        << "a business role the commercial back end does not know";
                }
                variables["situations"] = option.codeInt ? json::array({*option.codeInt}) : json::array();
                for (const auto& member : all)
                    if (!option.codeInt || inBusinessRole(member, *option.codeInt)) expected.insert(member);
            }
            kept = idsOf(data(code, "GetUsers", variables).value("users", json::array()));
        }
    }
};

// Every screen she reaches that offers filters has them in the document database under her
// country and profile, and each option leaves the rows her records say when her screen sends it:
// her orders of that status (named as her orders name it), her bills in that state, the members of
// her group of that origin or in that business role (an option without a code keeps them all).
TEST_F(PersonaFilters, EveryFilterableScreenSheReachesHasFiltersThatNarrowHerListAsHerRecordsSay) {
    std::map<std::string, std::size_t> checked, narrowed;
    std::map<std::string, std::set<std::string>> spanishNames;  // screen → names Spanish-speaking countries use
    std::vector<std::pair<std::string, std::string>> englishNames;  // (where, name)
    for (const std::string& code : personas()) {
        SCOPED_TRACE(code);
        const std::string country = countryDocumentOf(code), profile = profileOf(code);
        ASSERT_FALSE(country.empty()) << "her persona names no country";
        ASSERT_FALSE(profile.empty()) << "her sign-in names no profile";
        const bool english = personaRecordOf(code).value("language", "").rfind("en", 0) == 0;
        auto noteName = [&](const std::string& screen, const std::string& name) {
            if (english) englishNames.emplace_back(screen, name);
            else spanishNames[screen].insert(name);
        };
        for (const std::string& option : menuOf(code, profile)) {
            const auto screen = filteredScreens().find(option);
            if (screen == filteredScreens().end()) continue;
            SCOPED_TRACE(screen->second);
            const auto filters = filtersOf(country, profile, screen->second);
            if (filters.empty()) {
                ADD_FAILURE() << "no filters under countries/" << country << "/profiles/" << profile << "/screens/" << screen->second
                              << ": her filter sheet says there are none";
                continue;
            }
            ++checked[screen->second];
            if (screen->second == "installments") {
                EXPECT_EQ(filters.size(), 1u) << "her bills' request sends the first filter only";
            }
            for (const auto& filter : filters) {
                SCOPED_TRACE(filter.path);
                EXPECT_FALSE(filter.name.empty());
                EXPECT_TRUE(filter.type == "singleOption" || filter.type == "multipleOption") << filter.type;
                EXPECT_FALSE(filter.options.empty()) << "a filter whose option list says there are none";
                noteName(screen->second, filter.name);
                for (const auto& option : filter.options) {
                    SCOPED_TRACE(option.name);
                    EXPECT_FALSE(option.name.empty());
                    noteName(screen->second, option.name);
                    Narrowing rows;
                    checkOption(code, screen->second, filter, option, rows);
                    const auto& [kept, expected, all] = rows;
                    EXPECT_EQ(kept, expected);
                    narrowed[screen->second] += !kept.empty() && kept.size() < all.size();
                }
            }
        }
    }
    for (const char* screen : {"orders", "installments", "group"}) {
        EXPECT_GT(checked[screen], 0u) << screen;
        EXPECT_GT(narrowed[screen], 0u) << screen << ": no option narrows anyone's list";
    }
    EXPECT_GE(checked["group"], 3u) << "every leader's group";
    // A consultant who reads her screens in English reads her filters in English too.
    for (const auto& [screen, name] : englishNames) EXPECT_EQ(spanishNames[screen].count(name), 0u) << screen << ": " << name;
}

}  // namespace
}  // namespace persona_filters_agreement_test
