// NotebookRoute.cpp — the notebook back end under "/notebook-bff/": associating a customer's
// sell-out cart, the consultant's open carts and the checkout, answered from the fixtures of
// notebook/. notebook/scenarios.json picks the status and fixture by the cart uuid (association)
// or the consultant code (open carts, checkout), so that refusals, server errors and time-outs
// can be asked for; a cart uuid it does not list is a cart the service does not have (404); "{{base}}" in an answer is this server's own address; a request without "Consultant-Token" is refused with 401.
// An answer of 500 to 599 carries the server error body: the refusal it wraps ("error": its
// "response", "status" and "message" code), the "statusCode" and the "path" asked for.
// A customer's cart belongs to the first consultant it is associated with, while the back end
// runs (as the collections are kept): her association again answers the cart, any other
// consultant's is refused as the cart of another consultant; the answer names the consultant
// who asked.
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "LocalBackend.h"
#include "Runtime.h"
#include <sdk/foundation/JSON.h>

namespace LocalBackend {
namespace {

constexpr std::string_view kScenariosFixture = "notebook/scenarios.json";
// The consultant each associated cart belongs to, by cart uuid (one record for the service).
constexpr const char* kCartOwnersCollection = "notebookCartOwners";
constexpr std::string_view kOtherConsultantFixture = "notebook/error_other_consultant.json";

// An error body names the path that was asked for, as the back end writes it into every refusal.
std::string withPathAsked(std::string body, const std::string& path) {
    auto doc = nlohmann::json::parse(body, nullptr, false);
    if (!doc.is_object() || !doc.contains("statusCode") || !doc.contains("path")) return body;
    doc["path"] = path;
    return doc.dump();
}

void answer(const LocalBackendConfig& config, const std::string& group, const std::string& key, const httplib::Request& req,
            httplib::Response& res) {
    auto text = readFixture(config, kScenariosFixture);
    auto scenarios = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!scenarios.is_object() || !scenarios.contains(group) || !scenarios[group].is_object()) {
        res.status = 404;
        res.set_content(R"({"error":"No notebook scenarios fixture."})", "application/json");
        return;
    }
    const auto& table = scenarios[group];
    const auto& scenario = table.contains(key) ? table[key] : table.value("default", nlohmann::json::object());
    res.status = scenario.value("status", 200);
    const std::string fixture = scenario.value("fixture", std::string());
    if (fixture.empty()) return;
    const std::string_view suffix = ".json";
    const bool named = fixture.size() > suffix.size() && fixture.compare(fixture.size() - suffix.size(), suffix.size(), suffix) == 0;
    if (!named || !isSafeFixtureName(std::string_view(fixture).substr(0, fixture.size() - suffix.size()))) {
        res.status = 500;
        return;
    }
    // "{{base}}" in a fixture stands for this server's own address (the products' pictures).
    if (auto body = readFixture(config, "notebook/" + fixture))
        res.set_content(withPathAsked(withOwnAddress(std::move(*body), req.get_header_value("Host")), req.path), "application/json");
}

// A refusal as the notebook back end words every client error: "details", "error", "statusCode"
// and "path" (the path asked for), so that the client reads it as the back end's error body.
void refuse(const httplib::Request& req, httplib::Response& res, int status, const char* error, const std::string& details) {
    res.status = status;
    res.set_content(nlohmann::json{{"details", details}, {"error", error}, {"statusCode", status}, {"path", req.path}}.dump(),
                    "application/json");
}

bool authorised(const httplib::Request& req, httplib::Response& res) {
    if (req.has_header("Consultant-Token") && !req.get_header_value("Consultant-Token").empty()) return true;
    refuse(req, res, 401, "Unauthorized", "Missing consultant token");
    return false;
}

const RouteRegistration registration("notebook", [](httplib::Server& server, const LocalBackendConfig& config) {
    server.Patch(R"(/notebook-bff/sell-out-carts/([0-9A-Za-z_-]{1,64}))",
                 [config](const httplib::Request& req, httplib::Response& res) {
                     if (!authorised(req, res)) return;
                     auto body = sdk::json::parseOrDiscarded(req.body);
                     if (!body.is_object() || !body.contains("consultant") || !body["consultant"].is_object() ||
                         !body["consultant"].contains("id") || !body["consultant"]["id"].is_number_unsigned()) {
                         return refuse(req, res, 400, "Bad Request", "consultant.id is required");
                     }
                     const std::string uuid = req.matches[1];
                     const auto consultant = body["consultant"]["id"].get<std::uint64_t>();
                     answer(config, "association", uuid, req, res);
                     if (res.status != 200 || !config.runtime) return;
                     auto cart = nlohmann::json::parse(res.body, nullptr, false);
                     if (!cart.is_object()) return;
                     {
                         auto guard = config.runtime->state.lock();
                         auto& owners = config.runtime->state.collectionOr(config, std::string(), kCartOwnersCollection,
                                                                            nlohmann::json::object());
                         if (!owners.is_object()) owners = nlohmann::json::object();
                         const auto owner = owners.find(uuid);
                         if (owner != owners.end() && *owner != consultant) {
                             res.status = 500;
                             auto refusal = readFixture(config, kOtherConsultantFixture);
                             res.set_content(withPathAsked(refusal ? *refusal : std::string("{}"), req.path), "application/json");
                             return;
                         }
                         owners[uuid] = consultant;
                     }
                     if (cart.contains("consultant") && cart["consultant"].is_object()) cart["consultant"]["id"] = consultant;
                     res.set_content(cart.dump(), "application/json");
                 });
    server.Get(R"(/notebook-bff/consultants/([A-Za-z]{2})/([0-9]{1,20})/sell-out-carts)",
               [config](const httplib::Request& req, httplib::Response& res) {
                   if (!authorised(req, res)) return;
                   if (req.get_param_value("status") != "OPEN")
                       return refuse(req, res, 400, "Bad Request", "status must be OPEN");
                   answer(config, "openCarts", req.matches[2], req, res);
               });
    server.Post(R"(/notebook-bff/consultants/([A-Za-z]{2})/([0-9]{1,20})/sell-out-carts/checkout)",
                [config](const httplib::Request& req, httplib::Response& res) {
                    if (!authorised(req, res)) return;
                    answer(config, "checkout", req.matches[2], req, res);
                });
});

}  // namespace
}  // namespace LocalBackend
