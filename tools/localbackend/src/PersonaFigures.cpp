// PersonaFigures.cpp — a person's figures of a cycle, from her records (see PersonaFigures.h).
#include "PersonaFigures.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <system_error>

#include "FixtureDays.h"
#include "GraphQLGateway.h"
#include "Runtime.h"

namespace LocalBackend {
namespace {

using Json = nlohmann::json;

// The names her indicators give each figure, the first found telling it.
const std::vector<std::string> kSalesNames{"Ventas del grupo", "Venta de la red", "Ventas", "Sales"};
// Sets, as the order of these names carries no meaning: figuresOfCycle goes through the indicators
// in their own order and only asks whether a name is here. The match is exact, including case.
const std::set<std::string, std::less<>> kActiveNames{"Consultoras activas"};
const std::set<std::string, std::less<>> kActivityNames{"Actividad", "Actividad de la red"};
const std::set<std::string, std::less<>> kIncorporationNames{"Incorporaciones"};

// One active consultant in each currency: some 1000 Argentine pesos.
const std::map<std::string, double, std::less<>> kActiveConsultantBonus{
    {"ARS", 1000}, {"CLP", 1000}, {"COP", 4000}, {"MXN", 200}, {"PEN", 20}, {"USD", 5}, {"MYR", 20}, {"BRL", 25}};

// The thread answers for `code` while it asks for her indicators, then for whom it answered.
class AnsweringFor {
public:
    // before_ is initialised before the body runs, so it holds the earlier code and not the new
    // one.
    explicit AnsweringFor(const std::string& code) : before_(CurrentPersona::code()) { CurrentPersona::set(code); }
    // Restoring in the destructor also covers a request that throws; nested guards unwind to the
    // outer one's code.
    ~AnsweringFor() { CurrentPersona::set(before_); }
    // A copy would set the earlier code a second time, at the end of its own life.
    AnsweringFor(const AnsweringFor&) = delete;
    AnsweringFor& operator=(const AnsweringFor&) = delete;

private:
    std::string before_;
};

// Null, text or an absent value is nullopt and not 0, so a figure nobody told stays distinct from
// a figure of zero.
std::optional<double> numberOf(const Json& value) {
    if (!value.is_number()) return std::nullopt;
    return value.get<double>();
}

}  // namespace

// Gives the "list" objects of her orders in that cycle. A missing or unreadable orders file gives
// no orders, not an error.
std::vector<Json> ordersOfCycle(const LocalBackendConfig& config, const std::string& code, int cycle) {
    std::vector<Json> found;
    const auto text = readPersonaFixture(config, code, "collections/orders.json");
    const Json orders = text ? Json::parse(*text, nullptr, false) : Json();
    for (const auto& order : orders.is_array() ? orders : Json::array()) {
        if (!order.is_object() || !order.value("list", Json()).is_object()) continue;
        const Json& list = order["list"];
        // The user may stand on the order or inside its list; the order's own wins.
        if (numberText(order.value("user", list.value("user", Json()))) != code) continue;
        if (numberText(list.value("cycle", Json())) == std::to_string(cycle)) found.push_back(list);
    }
    return found;
}

// Counts people, not orders: a member with three orders in the cycle adds one.
int membersWithAnOrder(const LocalBackendConfig& config, const Persona& persona, int cycle) {
    int members = 0;
    for (const auto& member : persona.facts.value("group", Json::array()))
        if (member.is_string() && !ordersOfCycle(config, member.get<std::string>(), cycle).empty()) ++members;
    return members;
}

// Asks the gateway in process, as if the persona had sent the request, so figures computed here
// agree with what the gateway answers her. Gives the content of "data", or nullopt on a failure.
std::optional<Json> answerFor(const LocalBackendConfig& config, const Persona& persona, const std::string& operation,
                              const Json& variables) {
    // The query text is a fixed form with the operation's name in it; the name and the variables
    // are what differ between calls.
    const Json asked{{"operationName", operation}, {"query", "query " + operation + " { x }"}, {"variables", variables}};
    GraphQLAnswer answer;
    {
        // The inner block ends this guard as soon as the answer is there, so the thread answers
        // for the earlier persona again before the parsing below.
        AnsweringFor herself(persona.code);
        answer = answerGraphQL(config, asked.dump());
    }
    const Json body = Json::parse(answer.body, nullptr, false);
    // The mere presence of "errors" counts as failure, even beside usable data. is_object must be
    // tested before contains and value.
    if (answer.status != 200 || !body.is_object() || body.contains("errors") || !body.value("data", Json()).is_object()) return std::nullopt;
    return body["data"];
}

// Asks for one person and a range that starts and ends at the same cycle, hence only the first
// inner list of "kpis" is read. Entries that are no objects are dropped, so callers can use
// value() on the rest; a failed request gives an empty list.
std::vector<Json> indicatorsOfCycle(const LocalBackendConfig& config, const Persona& persona, int cycle) {
    const auto data = answerFor(config, persona, "GetKpis",
                                {{"userId", Json::array({persona.code})}, {"kpiCodes", Json::array()}, {"depth", ""},
                                 {"cycleRange", {{"initial", cycle}, {"final", cycle}}}});
    const Json lists = data ? data->value("kpis", Json()) : Json();
    std::vector<Json> told;
    if (!lists.is_array() || lists.empty() || !lists.front().is_array()) return told;
    for (const auto& kpi : lists.front())
        if (kpi.is_object()) told.push_back(kpi);
    return told;
}

// With no indicators the figures come back untouched and told is not set, which lets a caller tell
// "nothing known" from figures that are merely empty.
CycleFigures figuresOfCycle(const LocalBackendConfig& config, const Persona& persona, int cycle) {
    CycleFigures figures;
    const auto indicators = indicatorsOfCycle(config, persona, cycle);
    if (indicators.empty()) return figures;
    figures.told = true;
    // The names are the outer loop, so their order decides and not that of the indicators: "Ventas
    // del grupo" is taken before "Ventas" wherever it stands.
    for (const auto& name : kSalesNames) {
        for (const auto& kpi : indicators) {
            if (kpi.value("name", std::string()) != name) continue;
            figures.sales = numberOf(kpi.value("currentValue", Json()));
            figures.salesGoal = numberOf(kpi.value("goalValue", Json()));
            break;
        }
        // Only a numeric value ends the search. If "Ventas del grupo" has a null value and
        // "Ventas" has 300, sales is 300 and the goal is read again from "Ventas" too.
        if (figures.sales) break;
    }
    for (const auto& kpi : indicators) {
        const std::string name = kpi.value("name", std::string());
        const auto value = numberOf(kpi.value("currentValue", Json()));
        // For active and incorporations the last indicator of a fitting name stands, while
        // activity keeps the first number found.
        if (kActiveNames.count(name)) figures.active = value;
        if (kActivityNames.count(name) && !figures.activity) figures.activity = value;
        if (kIncorporationNames.count(name)) figures.incorporations = value;
    }
    const Json group = persona.facts.value("group", Json::array());
    // Fallback for a leader whose indicators give no active count: the members of her group with
    // an order in the cycle, possibly 0. Someone without a group keeps no figure.
    if (!figures.active && group.is_array() && !group.empty()) figures.active = membersWithAnOrder(config, persona, cycle);
    return figures;
}

std::string moneyText(const Persona& persona, double amount) {
    struct Writing {
        const char* sign;
        char grouping;
    };
    static const std::map<std::string, Writing, std::less<>> writings{
        {"ARS", {"$", '.'}}, {"CLP", {"$", '.'}}, {"COP", {"$", '.'}}, {"MXN", {"$", ','}},
        {"PEN", {"S/", ','}}, {"USD", {"$", ','}}, {"MYR", {"RM", ','}}, {"BRL", {"R$", '.'}}};
    const auto found = writings.find(persona.facts.value("currency", std::string()));
    // An unknown or absent currency is written with "$" and dots.
    const Writing writing = found == writings.end() ? Writing{"$", '.'} : found->second;
    // Rounded before the sign is looked at, so -0.4 becomes 0 and gets no minus.
    const long long units = std::llround(amount);
    std::string digits = std::to_string(units < 0 ? -units : units), grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A separator goes before a digit when the digits left, itself included, are a multiple of
        // three: in "12000" that is at i = 2, giving "12.000". i > 0 keeps one from leading "120".
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += writing.grouping;
        grouped += digits[i];
    }
    return std::string(writing.sign) + " " + (units < 0 ? "-" : "") + grouped;
}

// The codes businessRolesOf can give (7, 36 to 41, 32, 311, 1198 to 1203, 1230 to 1235) are all in
// this list, so a code added there belongs here as well.
const std::vector<int>& businessRoleCodes() {
    static const std::vector<int> codes{7,    36,   37,   38,   39,   40,   41,   32,   10001, 19,   35,   34,  311,
                                        1198, 1199, 1200, 1201, 1202, 1203, 1230, 1231, 1232,  1233, 1234, 1235};
    return codes;
}

// Tries the persona folders one by one and loads each until one both may impersonate and leads the
// member; nullopt when none does.
std::optional<Persona> leaderOfMember(const LocalBackendConfig& config, const std::string& code) {
    std::error_code ec;
    std::vector<std::string> codes;
    // With ec, a folder that cannot be opened gives an empty walk and so no leader.
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(config.fixturesRoot) / kPersonasFolder, ec))
        codes.push_back(entry.path().filename().string());
    // Directory order is unspecified; sorting makes the same leader win on each run when several
    // lead her.
    std::sort(codes.begin(), codes.end());
    for (const auto& candidate : codes) {
        if (candidate == code || !isSafeFixtureName(candidate)) continue;
        auto persona = loadPersona(config, candidate);
        if (persona && persona->canImpersonate() && persona->leads(code)) return persona;
    }
    return std::nullopt;
}

// Two steps through the gateway, both as the leader: her indicators of the cycle, then the
// composition of those named as incorporations. The set drops repeated people, and the leader
// herself is left out.
std::set<std::string> incorporatedBy(const LocalBackendConfig& config, const Persona& leader, int cycle) {
    std::set<std::string> people;
    for (const auto& kpi : indicatorsOfCycle(config, leader, cycle)) {
        if (!kIncorporationNames.count(kpi.value("name", std::string()))) continue;
        const auto data = answerFor(config, leader, "kpiComposition",
                                    {{"id", Json::array({numberText(kpi.value("id", Json()))})}, {"cycle", cycle}});
        const Json users = data ? data->value(Json::json_pointer("/kpiComposition/users"), Json()) : Json();
        for (const auto& user : users.is_array() ? users : Json::array())
            if (user.is_object() && numberText(user.value("id", Json())) != leader.code) people.insert(numberText(user.value("id", Json())));
    }
    return people;
}

// Joins independent findings: one activity role, then started, in arrears and level roles where
// they apply. Pass incorporated when asking for many members of one leader: it spares the search
// for the leader and her gateway requests each time.
std::set<int> businessRolesOf(const LocalBackendConfig& config, const std::string& code, int cycle,
                              const std::optional<std::set<std::string>>& incorporated) {
    constexpr int kActive = 7, kInactiveOne = 36, kInactiveCycles = 6, kStarted = 32, kInArrears = 311, kLevels[] = {1198, 1230};
    std::set<int> roles;
    std::set<std::string> ordered;  // the cycles of her own orders
    const auto text = readPersonaFixture(config, code, "collections/orders.json");
    const Json orders = text ? Json::parse(*text, nullptr, false) : Json();
    for (const auto& order : orders.is_array() ? orders : Json::array()) {
        if (!order.is_object() || !order.value("list", Json()).is_object()) continue;
        const Json& list = order["list"];
        // Collects her cycles in one pass, so the walk back below needs no further reading of the
        // file.
        if (numberText(order.value("user", list.value("user", Json()))) == code) ordered.insert(numberText(list.value("cycle", Json())));
    }
    if (ordered.count(std::to_string(cycle))) {
        roles.insert(kActive);
    } else {
        int back = 1;
        while (back < kInactiveCycles && !ordered.count(std::to_string(cycleAfter(cycle, -back)))) ++back;
        // back is how many cycles ago she last ordered: two cycles ago gives 36 + 2 - 1 = 37. The
        // walk stops at 6, so an order six or more cycles ago, or none, gives 41.
        roles.insert(kInactiveOne + back - 1);
    }
    // An empty set is an answer, "no one was incorporated", and starts no search; only nullopt
    // does.
    if (incorporated) {
        if (incorporated->count(code)) roles.insert(kStarted);
    } else if (const auto leader = leaderOfMember(config, code); leader && incorporatedBy(config, *leader, cycle).count(code)) {
        roles.insert(kStarted);
    }
    const auto bills = readPersonaFixture(config, code, "collections/installments.json");
    const Json listed = bills ? Json::parse(*bills, nullptr, false) : Json();
    for (const auto& bill : listed.is_array() ? listed : Json::array()) {
        // A bill that names no user counts as hers, since the file is her own; one naming someone
        // else is skipped.
        if (!bill.is_object() || (bill.contains("user") && numberText(bill["user"]) != code)) continue;
        const Json installment = bill.value("installment", Json());
        if (installment.is_object() && installment.value("isOpen", false) && installment.value("isOverdue", false)) roles.insert(kInArrears);
    }
    // A row's position is the offset added to both level bases, so the order must stay; a row
    // holds the two spellings of one level.
    static const std::vector<std::vector<std::string>> levels{{"BRONCE", "BRONZE"},  {"PLATA", "SILVER"},   {"ORO", "GOLD"},
                                                              {"PLATINO", "PLATINUM"}, {"ZAFIRO", "SAPPHIRE"}, {"DIAMANTE", "DIAMOND"}};
    const auto rank = readPersonaFixture(config, code, "graphql/GetCurrentRank.json");
    const Json told = rank ? Json::parse(*rank, nullptr, false) : Json();
    // Without a readable rank the title stays empty, matches no row and adds no level role.
    std::string title = told.is_object() ? told.value(Json::json_pointer("/data/userGrowth/currentRank"), Json()).is_string()
                                               ? told[Json::json_pointer("/data/userGrowth/currentRank")].get<std::string>()
                                               : std::string()
                                         : std::string();
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // bytes of accented letters can be.
    for (auto& c : title) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // A rank of "Oro" becomes "ORO", row 2, and adds 1198 + 2 = 1200 and 1230 + 2 = 1232.
    for (std::size_t i = 0; i < levels.size(); ++i)
        for (const auto& name : levels[i])
            if (title == name)
                for (int first : kLevels) roles.insert(first + static_cast<int>(i));
    return roles;
}

// A currency outside the table, or none, gets 1000, the same number as ARS.
double activeConsultantBonus(const Persona& persona) {
    const auto found = kActiveConsultantBonus.find(persona.facts.value("currency", std::string()));
    return found == kActiveConsultantBonus.end() ? 1000.0 : found->second;
}

}  // namespace LocalBackend
