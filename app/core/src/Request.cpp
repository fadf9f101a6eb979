// Request.cpp — raw values of the request enumerations.
#include <VirazEdad/Request.h>

namespace VirazEdad {

// Turns query types and HTTP methods into their texts and back. Parsing is exact and
// case-sensitive: "GET" gives HTTPMethod::get, "get" gives nullopt.
std::string_view rawValue(QueryType type) { return type == QueryType::query ? "query" : "mutation"; }

std::optional<QueryType> queryTypeFromRawValue(std::string_view text) {
    if (text == "query") return QueryType::query;
    if (text == "mutation") return QueryType::mutation;
    return std::nullopt;
}

std::string_view rawValue(HTTPMethod method) {
    switch (method) {
        case HTTPMethod::post: return "POST";
        case HTTPMethod::get: return "GET";
        case HTTPMethod::put: return "PUT";
    }
    // Only a number cast to HTTPMethod that matches no enumerator gets here, and it is sent as
    // POST.
    return "POST";
}

std::optional<HTTPMethod> httpMethodFromRawValue(std::string_view text) {
    if (text == "POST") return HTTPMethod::post;
    if (text == "GET") return HTTPMethod::get;
    if (text == "PUT") return HTTPMethod::put;
    return std::nullopt;
}

}  // namespace VirazEdad
