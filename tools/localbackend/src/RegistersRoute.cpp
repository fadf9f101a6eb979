// RegistersRoute.cpp — the register (people) service, "/registers/accounts/registers/v1":
//   GET .../people/<personId>?relations=phones   → registers/people/<personId>.json
//       (a consultant code names the person of the sign-in account with that user id)
//   GET .../people/<personId>/gv-responsible     → registers/responsible/<personId>.json
// Both want "companyid: 1" and an "x-api-key" that one environment of registers/api-keys.json
// holds (401 without one, 403 with another); the person lookup also "sourcesystem: 101" and a
// three-letter "countryid", the responsible lookup "business-model-id: 1" and a "country".
// A missing or wrong header is a 400 whose body names it ({"details": [{"message": ...}]}); an
// unknown person is a 404.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <set>
#include <string>

#include "LocalBackend.h"

namespace LocalBackend {
namespace registers_route {
namespace {

constexpr std::string_view kBase = "/registers/accounts/registers/v1";

void answerError(httplib::Response& res, int status, const std::string& message) {
    res.status = status;
    nlohmann::json body = {{"message", message}, {"details", nlohmann::json::array({{{"message", message}}})}};
    res.set_content(body.dump(), "application/json");
}

bool isSafePersonId(const std::string& id) {
    if (id.empty() || id.size() > 64) return false;
    for (char c : id) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!ok) return false;
    }
    return true;
}

// The environment whose key the request carries; nothing (the answer written) when none does.
bool checkApiKey(const LocalBackendConfig& config, const httplib::Request& req, httplib::Response& res) {
    const auto key = req.get_header_value("x-api-key");
    if (key.empty()) {
        answerError(res, 401, "Missing API key.");
        return false;
    }
    const auto keys = nlohmann::json::parse(readSharedFixture(config, "registers/api-keys.json").value_or("{}"), nullptr, false);
    if (keys.is_object()) {
        for (const auto& [environment, value] : keys.items()) {
            if (value.is_string() && value.get<std::string>() == key) {
                res.set_header("x-register-environment", environment);
                return true;
            }
        }
    }
    answerError(res, 403, "Invalid API key.");
    return false;
}

bool checkHeader(const httplib::Request& req, httplib::Response& res, const std::string& name, const std::string& expected) {
    if (req.get_header_value(name) == expected) return true;
    answerError(res, 400, "Header " + name + " must be " + expected + ".");
    return false;
}

// The person identifier of the sign-in account whose user id is that consultant code.
std::optional<std::string> personOfCode(const LocalBackendConfig& config, const std::string& code) {
    const auto accounts = nlohmann::json::parse(readSharedFixture(config, "signin/accounts.json").value_or("{}"), nullptr, false);
    if (!accounts.is_object() || !accounts.contains("accounts") || !accounts["accounts"].is_array()) return std::nullopt;
    for (const auto& account : accounts["accounts"]) {
        if (!account.is_object() || account.value("userId", std::string()) != code) continue;
        const auto person = account.value("personId", std::string());
        if (isSafePersonId(person)) return person;
    }
    return std::nullopt;
}

void answerFixture(const LocalBackendConfig& config, httplib::Response& res, const std::string& folder, const std::string& id) {
    if (!isSafePersonId(id)) return answerError(res, 404, "Person not found.");
    auto document = readSharedFixture(config, "registers/" + folder + "/" + id + ".json");
    if (!document && folder == "people") {
        if (auto person = personOfCode(config, id)) document = readSharedFixture(config, "registers/people/" + *person + ".json");
    }
    if (!document) return answerError(res, 404, "Person not found.");
    res.set_content(*document, "application/json");
}

const RouteRegistration registration("registers", [](httplib::Server& server, const LocalBackendConfig& config) {
    const std::string base(kBase);
    server.Get(base + R"(/people/([^/]*)/gv-responsible)", [config](const httplib::Request& req, httplib::Response& res) {
        if (!checkApiKey(config, req, res)) return;
        if (!checkHeader(req, res, "companyid", "1") || !checkHeader(req, res, "business-model-id", "1")) return;
        if (req.get_header_value("country").empty()) return answerError(res, 400, "Header country is required.");
        answerFixture(config, res, "responsible", req.matches[1]);
    });
    server.Get(base + R"(/people/([^/]*))", [config](const httplib::Request& req, httplib::Response& res) {
        if (!checkApiKey(config, req, res)) return;
        if (!checkHeader(req, res, "companyid", "1") || !checkHeader(req, res, "sourcesystem", "101")) return;
        static const std::set<std::string> countries = {"ARG", "CHL", "ECU", "COL", "MEX", "PER", "MYS", "BRA"};
        if (!countries.count(req.get_header_value("countryid"))) {
            return answerError(res, 400, "Header countryid must name a country.");
        }
        if (req.get_param_value("relations") != "phones") return answerError(res, 400, "Relations must be phones.");
        answerFixture(config, res, "people", req.matches[1]);
    });
});

}  // namespace
}  // namespace registers_route
}  // namespace LocalBackend
