// Personas.cpp — personas from tokens and variables, and the thread's current persona.
#include "Personas.h"

#include <httplib.h>

#include "Runtime.h"

namespace LocalBackend {

namespace {

// Each thread has its own value, and it stays until the next set on that thread: a thread that
// serves several requests needs a set for each, the empty code included.
thread_local std::string currentPersona;

}  // namespace

// The reference is to the thread's own string, so a later set changes what it reads; copy it to
// keep the earlier code.
const std::string& CurrentPersona::code() { return currentPersona; }
void CurrentPersona::set(std::string code) { currentPersona = std::move(code); }

// Group entries may be plain text or objects with a "code". The comparison is exact text, so an
// entry written as a bare number matches no one, and without a group array she leads nobody.
bool Persona::leads(std::string_view consultant) const {
    auto group = facts.find("group");
    if (group == facts.end() || !group->is_array()) return false;
    for (const auto& member : *group) {
        if (member.is_string() && member.get<std::string>() == consultant) return true;
        if (member.is_object() && member.value("code", std::string()) == consultant) return true;
    }
    return false;
}

// The folder name decides the code, whatever the facts say. A refused name, an absent file and
// text that is not a JSON object all give nothing; parsing is told not to throw, and a failed
// parse is no object.
std::optional<Persona> loadPersona(const LocalBackendConfig& config, std::string_view code) {
    if (!isSafeFixtureName(code)) return std::nullopt;
    auto text = readSharedFixture(config, std::string(kPersonasFolder) + "/" + std::string(code) + "/persona.json");
    if (!text) return std::nullopt;
    auto facts = nlohmann::json::parse(*text, nullptr, false);
    if (!facts.is_object()) return std::nullopt;
    return Persona{std::string(code), std::move(facts)};
}

std::optional<std::string> personaCodeOfToken(const LocalBackendConfig& config, std::string_view token) {
    // Only a session the back end issued speaks for someone: a token's text names no one by itself.
    if (token.empty() || !config.runtime) return std::nullopt;
    auto code = config.runtime->tokens.consultantOf(std::string(token));
    // A session whose code has no persona record counts as no one, so callers can treat a returned
    // code as a known persona.
    if (!code || !loadPersona(config, *code)) return std::nullopt;
    return code;
}

// An "access_token" header wins even when it is empty. Otherwise the text after the first blank is
// taken, "Bearer abc" giving "abc", and a value without a blank is taken whole.
std::string bearerToken(const httplib::Request& req) {
    if (req.has_header("access_token")) return req.get_header_value("access_token");
    auto authorization = req.get_header_value("Authorization");
    auto space = authorization.find(' ');
    return space == std::string::npos ? authorization : authorization.substr(space + 1);
}

std::optional<Persona> personaOfRequest(const LocalBackendConfig& config, const httplib::Request& req) {
    auto code = personaCodeOfToken(config, bearerToken(req));
    return code ? loadPersona(config, *code) : std::nullopt;
}

std::optional<Persona> pageConsultant(const LocalBackendConfig& config, const httplib::Request& req) {
    if (!config.runtime) return std::nullopt;
    std::string token = bearerToken(req);
    // The token itself is replaced, not just the code, because the acting consultant below is
    // looked up by the same token. With no last session the empty token yields nobody.
    if (!personaCodeOfToken(config, token)) token = config.runtime->tokens.lastSession().value_or("");
    auto code = personaCodeOfToken(config, token);
    auto caller = code ? loadPersona(config, *code) : std::nullopt;
    if (!caller) return std::nullopt;
    // Her right to act is checked again on each page against her current facts; when it no longer
    // holds, or the member has no persona record, the page shows the leader's own records.
    if (auto acted = config.runtime->acting.consultantOf(token); acted && caller->canImpersonate() && caller->leads(*acted)) {
        if (auto member = loadPersona(config, *acted)) return member;
    }
    return caller;
}

bool isCoResponsibleOf(const LocalBackendConfig& config, const Persona& leader, std::string_view code) {
    // The leader's code goes into the path below, and she is never her own co-responsible.
    if (code.empty() || code == leader.code || !isSafeFixtureName(leader.code)) return false;
    const auto text = readSharedFixture(config, std::string(kPersonasFolder) + "/" + leader.code + "/graphql/coresponsible.json");
    const auto answer = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    // The pointer lookup gives null when a step of the path is absent, so an answer of another
    // shape lists nobody.
    const auto listed = answer.is_object() ? answer.value(nlohmann::json::json_pointer("/data/coresponsible"), nlohmann::json())
                                           : nlohmann::json();
    if (!listed.is_array()) return false;
    for (const auto& person : listed) {
        const auto named = person.is_object() ? person.value("personCode", nlohmann::json()) : nlohmann::json();
        // The person's code may be a number or text: 1002 and "1002" both match "1002".
        const std::string personCode = named.is_number_integer() ? std::to_string(named.get<long long>())
                                       : named.is_string()       ? named.get<std::string>()
                                                                 : std::string();
        if (personCode == code) return true;
    }
    return false;
}

bool asksForIndicators(std::string_view operation) {
    return operation == "GetKpis" || operation == "GetUserEarnings" || operation == "GetUserCalculateEarnings" || operation == "GetUserGoals";
}

// The keys are tried in the order of the list, and the first that names another known persona
// settles the answer, allowed or forbidden; later keys are not read. When "userId" is the caller's
// own "1001" and "code" is "1002" of her group, the answer is 1002.
std::optional<Persona> personaOfOperation(const LocalBackendConfig& config, const std::optional<Persona>& caller,
                                          const nlohmann::json& variables, bool& forbidden,
                                          const std::optional<std::string>& actingAs, bool indicators) {
    // Reset first, so a value left from an earlier call cannot survive the early returns.
    forbidden = false;
    if (!caller) return caller;
    bool namesSomeone = false;
    if (variables.is_object()) {
        for (const char* key : {"userId", "userCode", "code", "consultantCode", "personCode"}) {
            auto it = variables.find(key);
            if (it == variables.end()) continue;
            // A list of one code names that consultant too (the indicators ask for a list of people).
            const auto& value = it->is_array() && it->size() == 1 ? it->front() : *it;
            // Other types, a list of several codes among them, become empty text and count as
            // naming nobody.
            std::string named = value.is_string() ? value.get<std::string>()
                                : value.is_number_integer() ? std::to_string(value.get<long long>())
                                                            : std::string();
            if (named.empty()) continue;
            if (named == caller->code) {
                // Naming herself does not end the search, as a later key may name someone else,
                // but it does switch off `actingAs` below.
                namesSomeone = true;
                continue;
            }
            auto other = loadPersona(config, named);
            // `namesSomeone` stays false here, so an unknown code leaves `actingAs` free to
            // decide.
            if (!other) continue;  // not a consultant of the fixtures: answered as the caller
            if (caller->canImpersonate() && caller->leads(named)) return other;
            // The indicator screens ask for the co-responsible she chose: answered with hers.
            if (indicators && isCoResponsibleOf(config, *caller, named)) return other;
            // The caller comes back here just as in a permitted answer; only the flag tells the
            // two apart, so it must be read before the result is used.
            forbidden = true;
            return caller;
        }
    }
    // The acting session has to pass the same two checks as a named consultant.
    if (!namesSomeone && actingAs && *actingAs != caller->code && caller->canImpersonate() && caller->leads(*actingAs)) {
        if (auto acted = loadPersona(config, *actingAs)) return acted;
    }
    return caller;
}

}  // namespace LocalBackend
