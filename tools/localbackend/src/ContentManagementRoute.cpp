// ContentManagementRoute.cpp — the content-management service over rest/content/: its root
// with the master reference, and the document search, which answers the fixture of the
// document type named in the query ("[[at(document.type,"legals")]...") or of the tag.
//
//   GET /cms                       → master.json
//   GET /cms/documents/search?ref=&q=&lang=...  → <type>.json; an unknown ref is 404; a query
//       naming one document (at(document.id, "...")) answers that document of <type>.json or
//       of <type>_documents.json (the documents only opened by id)
//       A search answers the documents of the country its "lang" names, content/<lang>/<type>.json
//       ("es-cl"), when there are; else, when that country speaks another language than Spanish
//       ("en-my", and "es-my" too: Malaysia's consultants read English),
//       content/<language>/<type>.json when there is one. The documents are those of the consultant the session (the request's,
//       else the phone's last) speaks for, when she has her own under her persona's folder.
//   GET /cms/media/<name>.<png|jpg|mp4>  → the pictures and videos the documents name, whose
//       addresses are written "{{base}}/cms/media/..." in the fixtures
//   GET /cms/player/<name>           → player/<name>.html: the page of an embedded video player,
//       its poster frame and play button, as the pages' embeds frame it
//   GET /cms/player/video/<digits>   → player/lanzamiento.html: the player page of a video by
//       number, as the magazine screen embeds its videos
#include "RestDemoSession.h"

#include "ConsultantLanguage.h"
#include "Personas.h"

namespace LocalBackend {
namespace {

using nlohmann::json;

// The document type of a query: the text after at(document.type," up to the quote, or the
// tag of at(document.tags,["...").
std::string documentType(const std::string& q) {
    for (std::string_view marker : {"at(document.type,\"", "at(document.tags,[\""}) {
        auto at = q.find(marker);
        if (at == std::string::npos) continue;
        auto start = at + marker.size();
        auto end = q.find('"', start);
        if (end != std::string::npos) return q.substr(start, end - start);
    }
    return {};
}

// The id of at(document.id, "<id>"), when the query names one.
std::optional<std::string> documentId(const std::string& q) {
    const std::string marker = "at(document.id,";
    auto at = q.find(marker);
    if (at == std::string::npos) return std::nullopt;
    auto start = q.find('"', at + marker.size());
    if (start == std::string::npos) return std::nullopt;
    auto end = q.find('"', start + 1);
    if (end == std::string::npos) return std::nullopt;
    return q.substr(start + 1, end - start - 1);
}

// "{{base}}" in a document stands for this server's own address.
void fillBase(json& value, const std::string& base) {
    if (value.is_string()) {
        auto text = value.get<std::string>();
        for (auto at = text.find("{{base}}"); at != std::string::npos; at = text.find("{{base}}", at + base.size()))
            text.replace(at, 8, base);
        value = text;
    } else if (value.is_array() || value.is_object()) {
        for (auto& member : value) fillBase(member, base);
    }
}

// The documents of `file` of the country the search's "lang" names, content/<lang>/<file>
// ("es-cl": Chile's events are in Chile); else in the language of that country ("es-my" is
// Malaysia's, so English), else in the language it names, else the Spanish ones (Argentina's).
std::optional<json> documentsInLanguage(const LocalBackendConfig& config, const httplib::Request& req, const std::string& file) {
    const std::string lang = req.get_param_value("lang");
    const std::string region = lang.size() == 5 ? lang.substr(3) : std::string();
    if (!region.empty() && isSafeFixtureName(lang.substr(0, 2) + region) && lang[2] == '-') {
        if (auto body = rest::fixture(config, "content/" + lang + "/" + file)) return body;
    }
    for (const auto& candidate : fixturesInLanguage("content/" + file, "es", consultantLanguage(region, lang)))
        if (auto body = rest::fixture(config, candidate)) return body;
    return std::nullopt;
}

const RouteRegistration registration("content-management", [](httplib::Server& server, const LocalBackendConfig& config) {
    server.Get("/cms", [config](const httplib::Request&, httplib::Response& res) {
        rest::answerFixture(config, "content/master.json", res);
    });
    server.Get(R"(/cms/media/([A-Za-z0-9_-]+)\.(png|jpg|mp4))", [config](const httplib::Request& req, httplib::Response& res) {
        const std::string name = std::string(req.matches[1]) + "." + std::string(req.matches[2]);
        const auto bytes = readSharedFixture(config, "rest/content/media/" + name);
        if (!bytes) {
            res.status = 404;
            return;
        }
        const std::string kind = req.matches[2];
        res.set_content(*bytes, kind == "mp4" ? "video/mp4" : kind == "png" ? "image/png" : "image/jpeg");
    });
    server.Get(R"(/cms/player/([A-Za-z0-9_-]+))", [config](const httplib::Request& req, httplib::Response& res) {
        const auto page = readSharedFixture(config, "rest/content/player/" + std::string(req.matches[1]) + ".html");
        if (!page) {
            res.status = 404;
            return;
        }
        res.set_content(*page, "text/html; charset=utf-8");
    });
    // The magazine screen's embedded videos: the launch video's poster page for every video of
    // the player.
    server.Get(R"(/cms/player/video/([0-9]+))", [config](const httplib::Request&, httplib::Response& res) {
        const auto page = readSharedFixture(config, "rest/content/player/lanzamiento.html");
        if (!page) {
            res.status = 404;
            return;
        }
        res.set_content(*page, "text/html; charset=utf-8");
    });
    server.Get("/cms/documents/search", [config](const httplib::Request& req, httplib::Response& res) {
        auto master = rest::fixture(config, "content/master.json");
        bool known = false;
        if (master) {
            for (const auto& ref : master->value("refs", json::array())) {
                known = known || ref.value("ref", "") == req.get_param_value("ref");
            }
        }
        if (!known) return rest::answerJSON(res, 404, {{"message", "Ref not found"}});
        // The application asks for documents without its session: a consultant's own documents
        // (her persona's rest/content/, first) are those of the session the request carries,
        // else of the one the phone signed in with last.
        if (CurrentPersona::code().empty()) {
            if (auto reader = pageConsultant(config, req)) CurrentPersona::set(reader->code);
        }
        const auto type = documentType(req.get_param_value("q"));
        // "payment-methods" is read from payment_methods.json.
        std::string name;
        for (char c : type) name += c == '-' ? '_' : c;
        if (!isSafeFixtureName(name)) return rest::answerJSON(res, 400, {{"message", "Unreadable query"}});
        const std::string base = "http://" + (req.has_header("Host") ? req.get_header_value("Host") : std::string("127.0.0.1"));
        if (const auto id = documentId(req.get_param_value("q"))) {
            json found = json::array();
            for (const auto& file : {name + ".json", name + "_documents.json"}) {
                if (auto body = documentsInLanguage(config, req, file))
                    for (const auto& result : body->value("results", json::array()))
                        if (result.value("id", "") == *id) found.push_back(result);
            }
            json answer = {{"page", 1}, {"results_per_page", 10}, {"total_results_size", found.size()}, {"total_pages", 1},
                           {"results", found}};
            fillBase(answer, base);
            return rest::answerJSON(res, 200, answer);
        }
        if (auto body = documentsInLanguage(config, req, name + ".json")) {
            fillBase(*body, base);
            return rest::answerJSON(res, 200, *body);
        }
        rest::answerJSON(res, 200, {{"page", 1}, {"total_results_size", 0}, {"results", json::array()}});
    });
});

}  // namespace
}  // namespace LocalBackend
