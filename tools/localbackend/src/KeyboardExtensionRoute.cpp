// KeyboardExtensionRoute.cpp — the keyboard back end under "/keyboard-extension-bff":
//   GET  /keyboard-extension-bff/home           → keyboard/<language>/home.json
//   GET  /keyboard-extension-bff/folder/<id>    → keyboard/<language>/folder_<id>.json (404 for an
//                                                 id that names no fixture or is not a safe name),
//                                                 with "{{base}}" standing for this server's address
// The content is in the consultant's language: the request's "language" header ("es-ar": first
// keyboard/es-ar/, then keyboard/es/), else the language of its "country" header ("BR"
// Portuguese, "MY" English, the Spanish-speaking countries Spanish), else the language of the
// consultant its "userId" header names; Portuguese (keyboard/pt/) when none of them tells or no
// set of that language holds the file. A consultant's own personas/<userId>/keyboard/... comes
// before the shared set of each language.
//   GET  /keyboard-extension-bff/pictures/<name>.png|gif → keyboard/pictures/<name>.<ext> (not recorded)
//   POST /keyboard-extension-bff/shortenLink    {"type": "HOME_ED"|"RI", "linkParams": {...}}
//                                                 → {"shortenLink": {"link": "<base>/s/<shopId>/<n>"}}, the
//                                                 n-th link made for that shop ("<base>/s/<n>" without one)
// A persona's home names her own shop ("tienda-<first name>-<code>", "shop-..." in English).
// Every request is recorded (method, path as sent, query, headers, body, status), credentials
// as "<redacted>" (RecordingRoute.h). Controls, each only with the back end's test secret:
//   GET    /keyboard-extension-bff/test/received  → {"received": [...]}
//   DELETE /keyboard-extension-bff/test/received  forgets requests and answers set
//   PUT    /keyboard-extension-bff/test/answers   {"statuses": [500, ...], "requiredAuthorization": "Bearer ..."}
// "statuses" are answered in order, one per request, instead of the normal answer.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "KeyboardContentLanguage.h"
#include "LocalBackend.h"
#include "Personas.h"
#include "RecordingRoute.h"
#include "ScriptedAnswers.h"
#include <sdk/foundation/JSON.h>

namespace LocalBackend {
namespace {

using nlohmann::json;

constexpr std::string_view kPrefix = "/keyboard-extension-bff";

struct KeyboardState {
    std::mutex mutex;
    std::vector<json> received;
    std::deque<int> statuses;
    std::optional<std::string> requiredAuthorization;
    std::map<std::string, int> shortLinks;  // by shop
};

// A persona's shop: the word the language's home gives its shops ("tienda", "shop", "loja"), her
// first name folded to plain letters, then her code ("tienda-lucia-8008").
std::string shopOf(const Persona& persona, const std::string& code, const std::string& sharedShop) {
    const auto dash = sharedShop.find('-');
    const std::string word = dash == std::string::npos || dash == 0 ? std::string("tienda") : sharedShop.substr(0, dash);
    static const std::map<std::string, std::string> folded{{"á", "a"}, {"é", "e"}, {"í", "i"}, {"ó", "o"}, {"ú", "u"}, {"ñ", "n"},
                                                           {"Á", "a"}, {"É", "e"}, {"Í", "i"}, {"Ó", "o"}, {"Ú", "u"}, {"Ñ", "n"}};
    const std::string name = persona.facts.value("name", std::string());
    std::string first;
    for (std::size_t i = 0; i < name.size() && name[i] != ' ';) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (c < 0x80) {
            if (std::isalnum(c)) first += static_cast<char>(std::tolower(c));
            ++i;
            continue;
        }
        const auto found = folded.find(name.substr(i, 2));
        if (found != folded.end()) first += found->second;
        i += 2;
    }
    return word + "-" + (first.empty() ? std::string() : first + "-") + code;
}

void answerJSON(httplib::Response& res, int status, const json& body) {
    res.status = status;
    res.set_content(body.dump(-1, ' ', false, json::error_handler_t::replace), "application/json");
}

json errorBody(const std::string& message) { return json{{"message", message}}; }

std::string rawPath(const httplib::Request& req) {
    auto target = req.target;
    if (auto q = target.find('?'); q != std::string::npos) target.resize(q);
    return target;
}

std::string rawQuery(const httplib::Request& req) {
    auto q = req.target.find('?');
    return q == std::string::npos ? std::string() : req.target.substr(q + 1);
}

// Records the request and, when a status was queued or authorisation fails, answers it.
// Returns true when the request was answered here.
bool recordAndIntercept(KeyboardState& state, const httplib::Request& req, httplib::Response& res) {
    std::lock_guard lock(state.mutex);
    int status = 0;
    auto authorization = req.has_header("Authorization") ? std::optional(req.get_header_value("Authorization")) : std::nullopt;
    if (state.requiredAuthorization && authorization != state.requiredAuthorization) {
        status = 401;
    } else if (!state.statuses.empty()) {
        status = state.statuses.front();
        state.statuses.pop_front();
    }
    state.received.push_back(json{{"method", req.method},
                                  {"path", rawPath(req)},
                                  {"query", recordedRawQuery(rawQuery(req))},
                                  {"headers", recordedHeaders(req)},
                                  {"body", req.body},
                                  {"status", status == 0 ? 200 : status}});
    if (status == 0) return false;
    answerJSON(res, status, errorBody("Answer set by the test."));
    return true;
}

void setLastStatus(KeyboardState& state, int status) {
    std::lock_guard lock(state.mutex);
    if (!state.received.empty()) state.received.back()["status"] = status;
}

bool isText(const json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string();
}

// The fixture of the keyboard's content at `file` (home.json, folder_<id>.json) in the language
// of the request, for the consultant it names.
std::optional<std::string> readContent(const LocalBackendConfig& config, const httplib::Request& req, const std::string& file) {
    std::string consultant = req.has_header("userId") ? req.get_header_value("userId") : std::string();
    std::optional<Persona> persona;
    if (isSafeFixtureName(consultant)) persona = loadPersona(config, consultant);
    if (!persona) consultant.clear();
    const auto folders = keyboardContentFolders(req.has_header("language") ? req.get_header_value("language") : std::string(),
                                                req.has_header("country") ? req.get_header_value("country") : std::string(),
                                                persona ? persona->facts.value("language", std::string()) : std::string());
    for (const auto& folder : folders)
        if (auto document = readPersonaFixture(config, consultant, "keyboard/" + folder + "/" + file)) return document;
    return std::nullopt;
}

void install(httplib::Server& server, const LocalBackendConfig& config) {
    auto state = std::make_shared<KeyboardState>();
    const std::string prefix(kPrefix);

    server.Get(prefix + "/home", [state, config](const httplib::Request& req, httplib::Response& res) {
        if (recordAndIntercept(*state, req, res)) return;
        auto document = readContent(config, req, "home.json");
        if (!document) {
            setLastStatus(*state, 404);
            answerJSON(res, 404, errorBody("No home fixture."));
            return;
        }
        // A persona's home names her own shop, so her links lead to it.
        const std::string consultant = req.has_header("userId") ? req.get_header_value("userId") : std::string();
        const auto persona = isSafeFixtureName(consultant) ? loadPersona(config, consultant) : std::nullopt;
        auto home = persona ? json::parse(*document, nullptr, false) : json();
        if (home.is_object() && home.contains("shop") && home["shop"].is_object()) {
            home["shop"]["id"] = shopOf(*persona, consultant, home["shop"].value("id", std::string()));
            answerJSON(res, 200, home);
            return;
        }
        res.set_content(*document, "application/json");
    });

    server.Get(prefix + R"(/folder/(.+))", [state, config](const httplib::Request& req, httplib::Response& res) {
        if (recordAndIntercept(*state, req, res)) return;
        const std::string id = req.matches[1];
        auto document = isSafeFixtureName(id) ? readContent(config, req, "folder_" + id + ".json") : std::nullopt;
        if (!document) {
            setLastStatus(*state, 404);
            answerJSON(res, 404, errorBody("No such folder."));
            return;
        }
        res.set_content(withOwnAddress(std::move(*document), req.has_header("Host") ? req.get_header_value("Host") : std::string()),
                        "application/json");
    });

    server.Get(prefix + R"(/pictures/([A-Za-z0-9_]+)\.(png|gif))", [config](const httplib::Request& req, httplib::Response& res) {
        const std::string name = req.matches[1];
        const std::string extension = req.matches[2];
        auto bytes = readFixture(config, "keyboard/pictures/" + name + "." + extension);
        if (!bytes) {
            answerJSON(res, 404, errorBody("No such picture."));
            return;
        }
        res.set_content(*bytes, extension == "gif" ? "image/gif" : "image/png");
    });

    server.Post(prefix + "/shortenLink", [state](const httplib::Request& req, httplib::Response& res) {
        if (recordAndIntercept(*state, req, res)) return;
        const auto body = sdk::json::parseOrDiscarded(req.body);
        bool valid = body.is_object() && isText(body, "type") && body.contains("linkParams") && body["linkParams"].is_object();
        if (valid) {
            const auto& params = body["linkParams"];
            const auto type = body["type"].get<std::string>();
            if (type == "HOME_ED") {
                valid = isText(params, "url") && isText(params, "shopId");
            } else if (type == "RI") {
                for (const char* key : {"id", "name", "year", "cycle", "url", "shopId"}) valid = valid && isText(params, key);
            } else {
                valid = false;
            }
        }
        if (!valid) {
            setLastStatus(*state, 400);
            answerJSON(res, 400, errorBody("The short-link body is not valid."));
            return;
        }
        const std::string shop = body["linkParams"]["shopId"].get<std::string>();
        int n = 0;
        {
            std::lock_guard lock(state->mutex);
            n = ++state->shortLinks[shop];
        }
        const std::string host = req.has_header("Host") ? req.get_header_value("Host") : std::string(kListenHost);
        answerJSON(res, 200, json{{"shortenLink", {{"link", "http://" + host + "/s/" + (shop.empty() ? std::string() : percentEncoded(shop) + "/") + std::to_string(n)}}}});
    });

    server.Get(prefix + "/test/received", [state, config](const httplib::Request& req, httplib::Response& res) {
        if (!allowsTestControls(config, req, res)) return;
        std::lock_guard lock(state->mutex);
        answerJSON(res, 200, json{{"received", state->received}});
    });

    server.Delete(prefix + "/test/received", [state, config](const httplib::Request& req, httplib::Response& res) {
        if (!allowsTestControls(config, req, res)) return;
        std::lock_guard lock(state->mutex);
        state->received.clear();
        state->statuses.clear();
        state->requiredAuthorization.reset();
        answerJSON(res, 200, json{{"received", json::array()}});
    });

    server.Put(prefix + "/test/answers", [state, config](const httplib::Request& req, httplib::Response& res) {
        if (!allowsTestControls(config, req, res)) return;
        auto answers = readScriptedAnswers(req, res);
        if (!answers) return;
        std::lock_guard lock(state->mutex);
        state->statuses = std::move(answers->statuses);
        state->requiredAuthorization = std::move(answers->requiredAuthorization);
        answerJSON(res, 200, json{{"statuses", state->statuses.size()}});
    });
}

const RouteRegistration registration("keyboard-extension-bff", install);

}  // namespace
}  // namespace LocalBackend
