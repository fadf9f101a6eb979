// OrderSystemRoute.cpp — the order system's GraphQL gateway "/graphql/frontend/graphql": POST
// of {"operationName", "query", "variables"} with the consultant's bearer token as
// "authorization". "authPersonData" answers the persona's fixture ordersystem/authPersonData.json
// with the app token the order system issues her ("order-app-<code>"); "authCommercialInfo"
// needs that token as "xapptoken" and a "businessModelId" of her roles, and answers
// ordersystem/authCommercialInfo.json with the token for the showcase ("showcase-app-<code>").
// No known bearer is a 401; a wrong app token is the gateway's "UNAUTHENTICATED" error.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "LocalBackend.h"
#include "Personas.h"
#include <sdk/foundation/JSON.h>

namespace LocalBackend {
namespace {

constexpr const char* kPath = "/graphql/frontend/graphql";

// Callers use it as return answerJSON(...), which is legal because both it and the handler return
// void, so each early exit sets the response once.
void answerJSON(httplib::Response& res, int status, const nlohmann::json& body) {
    res.status = status;
    res.set_content(body.dump(), "application/json");
}

// The body of a refusal: data is null and errors is an array of one object, with the code under
// extensions. The handler sends it with status 200, so a client has to read errors to notice the
// refusal.
nlohmann::json gatewayError(const std::string& message, const std::string& code) {
    return {{"data", nullptr}, {"errors", {{{"message", message}, {"extensions", {{"code", code}}}}}}};
}

// Derived from the persona's code alone, so no session is stored: authPersonData hands it out and
// authCommercialInfo builds it again to compare. Code "123" gives "order-app-123".
std::string personAppToken(const std::string& code) { return "order-app-" + code; }

// Parses without exceptions; a missing, malformed or non-object fixture is nullopt alike, so
// callers can index the result as an object.
std::optional<nlohmann::json> fixture(const LocalBackendConfig& config, const std::string& name) {
    const auto text = readFixture(config, "ordersystem/" + name + ".json");
    if (!text) return std::nullopt;
    auto parsed = nlohmann::json::parse(*text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    return parsed;
}

const RouteRegistration registration("order-system", [](httplib::Server& server, const LocalBackendConfig& config) {
    // The handler holds its own copy of config, as it runs long after the registration callback
    // has returned.
    server.Post(kPath, [config](const httplib::Request& req, httplib::Response& res) {
        const std::string token = bearerToken(req);
        // The bearer is settled before the body is read, so a request without a known one gets the
        // 401 whatever it asks.
        const auto code = token.empty() ? std::nullopt : personaCodeOfToken(config, token);
        if (!code) return answerJSON(res, 401, {{"message", "Unauthorized"}});
        const auto body = sdk::json::parseOrDiscarded(req.body);
        // A body that is no JSON object, or has no text as operationName, leaves the name empty
        // and ends in the unknown operation error below.
        const std::string name = body.is_object() && body.contains("operationName") && body["operationName"].is_string()
                                     ? body["operationName"].get<std::string>()
                                     : std::string();
        if (name == "authPersonData") {
            // A fresh copy for each request: the token is written into this answer and the fixture
            // stays as it was.
            auto answer = fixture(config, name);
            if (!answer) return answerJSON(res, 200, gatewayError("No person data.", "NOT_FOUND"));
            (*answer)["data"]["profileGetPersonData"]["xAppToken"] = personAppToken(*code);
            return answerJSON(res, 200, *answer);
        }
        if (name == "authCommercialInfo") {
            // Compared with the token of the bearer's own persona, so one issued to another
            // persona is refused; a missing header reads as empty text and fails too.
            if (req.get_header_value("xapptoken") != personAppToken(*code))
                return answerJSON(res, 200, gatewayError("The app token is not valid.", "UNAUTHENTICATED"));
            const auto found = body.find("variables");
            // Static, so that the reference below has an object to bind to when the body has no
            // variables.
            static const nlohmann::json kNone = nlohmann::json::object();
            const nlohmann::json& variables = found == body.end() ? kNone : *found;
            // The value must be a JSON integer; the text "7" is refused. contains comes before the
            // const operator[], which must not be used with an absent key.
            if (!variables.is_object() || !variables.contains("businessModelId") || !variables["businessModelId"].is_number_integer())
                return answerJSON(res, 200, gatewayError("businessModelId is required.", "BAD_USER_INPUT"));
            // Her roles come from the fixture that authPersonData answers, so an id the app read
            // there is accepted here. Without that fixture or its roles, known stays false and the
            // answer is FORBIDDEN.
            const auto person = fixture(config, "authPersonData");
            bool known = false;
            if (person) {
                const auto roles = person->value("/data/profileGetPersonData/payload/roles"_json_pointer, nlohmann::json::array());
                for (const auto& role : roles)
                    if (role.is_object() && role.value("businessModelId", nlohmann::json()) == variables["businessModelId"]) known = true;
            }
            if (!known) return answerJSON(res, 200, gatewayError("The business model is not hers.", "FORBIDDEN"));
            auto answer = fixture(config, name);
            if (!answer) return answerJSON(res, 200, gatewayError("No commercial information.", "NOT_FOUND"));
            (*answer)["data"]["profileGetCommercialInfo"]["xAppToken"] = "showcase-app-" + *code;
            return answerJSON(res, 200, *answer);
        }
        answerJSON(res, 200, gatewayError("Unknown operation " + name + ".", "GRAPHQL_VALIDATION_FAILED"));
    });
});

}  // namespace
}  // namespace LocalBackend
