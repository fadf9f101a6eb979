// ContentManagementRoute.cpp — the content-management service over rest/content/: its root
// with the master reference, and the document search, which answers the fixture of the
// document type named in the query ("[[at(document.type,"legals")]...") or of the tag.
//
//   GET /cms                       → master.json
//   GET /cms/documents/search?ref=&q=&lang=...  → <type>.json; an unknown ref is 404
#include "RestDemoSession.h"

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

const RouteRegistration registration("content-management", [](httplib::Server& server, const LocalBackendConfig& config) {
    server.Get("/cms", [config](const httplib::Request&, httplib::Response& res) {
        rest::answerFixture(config, "content/master.json", res);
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
        const auto type = documentType(req.get_param_value("q"));
        // "payment-methods" is read from payment_methods.json.
        std::string name;
        for (char c : type) name += c == '-' ? '_' : c;
        if (!isSafeFixtureName(name)) return rest::answerJSON(res, 400, {{"message", "Unreadable query"}});
        if (auto body = rest::fixture(config, "content/" + name + ".json")) return rest::answerJSON(res, 200, *body);
        rest::answerJSON(res, 200, {{"page", 1}, {"total_results_size", 0}, {"results", json::array()}});
    });
});

}  // namespace
}  // namespace LocalBackend
