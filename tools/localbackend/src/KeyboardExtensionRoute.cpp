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
//                                                 n-th link made for that shop ("<base>/s/<n>" without one);
//                                                 a shop's name of more than kMaxShopBytes is refused (400)
// A persona's home names her own shop ("tienda-<first name>-<code>", "shop-..." in English).
// Every request is recorded (method, path as sent, query, headers, body, status) as every
// recorder keeps them (RecordedRequests: the latest 500, bodies cut at 64 KiB, credentials as
// "<redacted>"). Controls, each only with the back end's test secret:
//   GET    /keyboard-extension-bff/test/received  → {"received": [...]}
//   DELETE /keyboard-extension-bff/test/received  forgets requests and answers set
//   PUT    /keyboard-extension-bff/test/answers   {"statuses": [500, ...], "requiredAuthorization": "Bearer ..."}
// "statuses" are answered in order, one per request, instead of the normal answer.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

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

// The longest shop name a short link is made for, and how many shops' counts are kept: past them
// the shop that had its first link longest ago is forgotten, and a forgotten shop counts on from
// the highest number any forgotten shop reached, so that no short link is made twice.
constexpr std::size_t kMaxShopBytes = 256;
constexpr std::size_t kMaxCountedShops = 1024;

struct KeyboardState {
    std::mutex mutex;
    // Bounded as every recorder's: kept whole, a flood of large (or coded) requests would hold the
    // process's memory.
    RecordedRequests received;
    std::deque<int> statuses;
    std::optional<std::string> requiredAuthorization;
    std::map<std::string, int> shortLinks;  // by shop
    std::deque<std::string> shopsCounted;   // in the order of their first links
    int forgottenHighest = 0;

    // The number of the next short link of `shop`. Under `mutex`.
    int nextLink(const std::string& shop) {
        auto it = shortLinks.find(shop);
        if (it == shortLinks.end()) {
            // Made-up shop names, one after another, could otherwise fill the memory.
            while (shortLinks.size() >= kMaxCountedShops && !shopsCounted.empty()) {
                const auto forgotten = shortLinks.find(shopsCounted.front());
                forgottenHighest = std::max(forgottenHighest, forgotten->second);
                shortLinks.erase(forgotten);
                shopsCounted.pop_front();
            }
            it = shortLinks.emplace(shop, forgottenHighest).first;
            shopsCounted.push_back(shop);
        }
        return ++it->second;
    }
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

// Answers the request with a status the test queued, or 401 when a required Authorization header
// is missing or another; false leaves it to the route.
bool intercepted(KeyboardState& state, const httplib::Request& req, httplib::Response& res) {
    std::lock_guard lock(state.mutex);
    int status = 0;
    auto authorization = req.has_header("Authorization") ? std::optional(req.get_header_value("Authorization")) : std::nullopt;
    if (state.requiredAuthorization && authorization != state.requiredAuthorization) {
        status = 401;
    } else if (!state.statuses.empty()) {
        status = state.statuses.front();
        state.statuses.pop_front();
    }
    if (status == 0) return false;
    answerJSON(res, status, errorBody("Answer set by the test."));
    return true;
}

using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

// The route's handler, each request recorded once answered, with the status it was answered:
// the record is made of this request, whatever others were answered meanwhile.
Handler recorded(const std::shared_ptr<KeyboardState>& state, Handler handler) {
    return [state, handler = std::move(handler)](const httplib::Request& req, httplib::Response& res) {
        if (!intercepted(*state, req, res)) handler(req, res);
        json entry{{"method", req.method},
                   {"path", rawPath(req)},
                   {"query", recordedRawQuery(rawQuery(req))},
                   {"headers", recordedHeaders(req)},
                   {"status", res.status == -1 ? 200 : res.status}};
        std::lock_guard lock(state->mutex);
        state->received.add(RecordedRequests::withBody(std::move(entry), req));
    };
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

    server.Get(prefix + "/home", recorded(state, [config](const httplib::Request& req, httplib::Response& res) {
        auto document = readContent(config, req, "home.json");
        if (!document) {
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
    }));

    server.Get(prefix + R"(/folder/(.+))", recorded(state, [config](const httplib::Request& req, httplib::Response& res) {
        const std::string id = req.matches[1];
        auto document = isSafeFixtureName(id) ? readContent(config, req, "folder_" + id + ".json") : std::nullopt;
        if (!document) {
            answerJSON(res, 404, errorBody("No such folder."));
            return;
        }
        res.set_content(withOwnAddress(std::move(*document), req.has_header("Host") ? req.get_header_value("Host") : std::string()),
                        "application/json");
    }));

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

    server.Post(prefix + "/shortenLink", recorded(state, [state](const httplib::Request& req, httplib::Response& res) {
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
            valid = valid && params["shopId"].get_ref<const std::string&>().size() <= kMaxShopBytes;
        }
        if (!valid) {
            answerJSON(res, 400, errorBody("The short-link body is not valid."));
            return;
        }
        const std::string shop = body["linkParams"]["shopId"].get<std::string>();
        int n = 0;
        {
            std::lock_guard lock(state->mutex);
            n = state->nextLink(shop);
        }
        const std::string host = req.has_header("Host") ? req.get_header_value("Host") : std::string(kListenHost);
        answerJSON(res, 200, json{{"shortenLink", {{"link", "http://" + host + "/s/" + (shop.empty() ? std::string() : percentEncoded(shop) + "/") + std::to_string(n)}}}});
    }));

    server.Get(prefix + "/test/received", [state, config](const httplib::Request& req, httplib::Response& res) {
        if (!allowsTestControls(config, req, res)) return;
        std::lock_guard lock(state->mutex);
        answerJSON(res, 200, json{{"received", state->received.list()}});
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
