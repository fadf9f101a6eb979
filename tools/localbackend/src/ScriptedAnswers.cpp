// ScriptedAnswers.cpp — the body of a recording route's "test/answers" control.
#include "ScriptedAnswers.h"

#include <httplib.h>
#include <nlohmann/json.hpp>
#include <sdk/foundation/JSON.h>

namespace LocalBackend {

using nlohmann::json;

namespace {
// Returning nullopt lets a caller write the 400 and leave with its empty result in one return
// statement.
std::nullopt_t refuse(httplib::Response& res, const std::string& message) {
    res.status = 400;
    res.set_content(json{{"error", {{"message", message}}}}.dump(), "application/json");
    return std::nullopt;
}
}  // namespace

std::optional<ScriptedAnswers> readScriptedAnswers(const httplib::Request& req, httplib::Response& res) {
    const auto body = sdk::json::parseOrDiscarded(req.body);
    // An empty object passes, and gives no statuses and no required authorization.
    if (body.is_discarded() || !body.is_object()) return refuse(res, "The answers are not a JSON object.");
    ScriptedAnswers answers;
    if (auto it = body.find("statuses"); it != body.end()) {
        if (!it->is_array()) return refuse(res, "\"statuses\" is not a list.");
        // Checked before the loop, so an oversized list is refused before any status is copied.
        if (it->size() > kMaxScriptedAnswers) return refuse(res, "More answers than a test needs.");
        for (const auto& status : *it) {
            // The type test comes first because get throws on a text. The range is tested as long
            // long: 4294967496 narrowed to int would pass as 200.
            if (!status.is_number_integer() || status.get<long long>() < 100 || status.get<long long>() > 599)
                return refuse(res, "A status is not an HTTP status code.");
            answers.statuses.push_back(status.get<int>());
        }
    }
    // A null counts as absent, leaving the optional unset.
    if (auto it = body.find("requiredAuthorization"); it != body.end() && !it->is_null()) {
        if (!it->is_string()) return refuse(res, "\"requiredAuthorization\" is not a text.");
        answers.requiredAuthorization = it->get<std::string>();
    }
    return answers;
}

}  // namespace LocalBackend
