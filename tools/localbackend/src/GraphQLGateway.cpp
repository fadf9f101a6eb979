// GraphQLGateway.cpp — answers POSTed GraphQL operations from fixtures/graphql/<name>.json.
#include "GraphQLGateway.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <cctype>

namespace LocalBackend {
namespace {

std::string errorsBody(const std::string& message, const std::string& code) {
    nlohmann::json body = {{"data", nullptr}, {"errors", {{{"message", message}, {"extensions", {{"code", code}}}}}}};
    return body.dump();
}

bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

}  // namespace

std::string operationNameFromQuery(std::string_view query) {
    std::size_t i = 0;
    auto skipIgnored = [&] {
        while (i < query.size()) {
            const char c = query[i];
            if (std::isspace(static_cast<unsigned char>(c)) || c == ',') {
                ++i;
            } else if (c == '#') {
                while (i < query.size() && query[i] != '\n') ++i;
            } else {
                break;
            }
        }
    };
    auto word = [&] {
        const std::size_t start = i;
        while (i < query.size() && isNameChar(query[i])) ++i;
        return std::string(query.substr(start, i - start));
    };
    skipIgnored();
    const std::string keyword = word();
    if (keyword != "query" && keyword != "mutation" && keyword != "subscription") return {};
    skipIgnored();
    return word();
}

GraphQLAnswer answerGraphQL(const LocalBackendConfig& config, std::string_view requestBody) {
    const auto json = nlohmann::json::parse(requestBody, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded() || !json.is_object()) {
        return {400, errorsBody("The request body is not a JSON object.", "BAD_REQUEST")};
    }
    std::string name;
    if (auto it = json.find("operationName"); it != json.end() && it->is_string()) name = it->get<std::string>();
    if (name.empty()) {
        if (auto it = json.find("query"); it != json.end() && it->is_string()) {
            name = operationNameFromQuery(it->get_ref<const std::string&>());
        }
    }
    if (name.empty()) return {400, errorsBody("The request names no operation.", "BAD_REQUEST")};
    if (!isSafeFixtureName(name)) {
        return {200, errorsBody("Unknown operation \"" + name + "\".", "UNKNOWN_OPERATION")};
    }
    auto fixture = readFixture(config, std::string(kGraphQLFixturesFolder) + "/" + name + ".json");
    if (!fixture) return {200, errorsBody("Unknown operation \"" + name + "\".", "UNKNOWN_OPERATION")};
    return {200, std::move(*fixture)};
}

namespace {

const RouteRegistration registration("graphql", [](httplib::Server& server, const LocalBackendConfig& config) {
    for (std::string_view path : kGraphQLPaths) {
        server.Post(std::string(path), [config](const httplib::Request& req, httplib::Response& res) {
            GraphQLAnswer answer = answerGraphQL(config, req.body);
            res.status = answer.status;
            res.set_content(answer.body, "application/json");
        });
    }
});

}  // namespace
}  // namespace LocalBackend
