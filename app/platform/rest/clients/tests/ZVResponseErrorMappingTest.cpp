// ZVResponseErrorMappingTest.cpp — which error an HTTP answer outside the success range gives,
// by its status and body: the "message" rule first, then "error" with "error_description", then
// the messages of a list of objects, else the generic service text; a success never errs.
#include <gtest/gtest.h>

#include <sdk/net/URLResponse.h>

#include "platform/rest/clients/ZVServiceHttp.h"
#include "platform/rest/errors/ZVNetworkError.h"

namespace Zadovov::zv_response_error_mapping_test {
namespace {

// The status and body alone decide the result, since the answer carries no header fields. The
// body's bytes are copied unchanged, so texts that are not JSON reach statusError as they are. The
// URL is dereferenced at once and must therefore parse.
std::optional<ZVNetworkError> mapped(int status, const std::string& body) {
    auto response = std::make_shared<sdk::HTTPURLResponse>(*sdk::URL::fromString("https://api.test/x"), status, "HTTP/1.1",
                                                           sdk::HTTPHeaderFields{});
    return ZVServiceHttp::statusError(response, sdk::Data(body.begin(), body.end()));
}

TEST(ZVResponseErrorMapping, StatusAndBodyGiveTheErrorTypeAndMessage) {
    struct Case {
        const char* name;
        int status;
        std::string body;
        // Also decides whether an error is expected at all: the 204 row leaves it empty, so even a
        // body with a "message" must give none.
        std::optional<ZVServerError> type;  // nothing: no error
        std::string message;                // a key stands for its localised text
        bool localised;
    };
    // Rows that differ in one respect show the order of the rules. "error_description" counts only
    // beside "error": alone it gives the generic text, while next to the unknown code "nope" its
    // "d" is used with type unknown. In the first 422 list the object without a message is
    // skipped, so "segundo" is the answer and "tercero" is not reached.
    const Case cases[] = {
        {"no content", 204, R"({"message":"x"})", std::nullopt, "", false},
        {"invalid grant", 401, R"({"error":"invalid_grant","error_description":"Sesión vencida"})", ZVServerError::invalid_grant,
         "Sesión vencida", false},
        {"message wins", 400, R"({"message":"Mal pedido","error":"invalid_grant","error_description":"d"})", ZVServerError::unknown,
         "Mal pedido", false},
        {"description alone", 500, R"({"error_description":"d"})", ZVServerError::unknown, "error_service_generic", true},
        {"unknown error text", 403, R"({"error":"nope","error_description":"d"})", ZVServerError::unknown, "d", false},
        {"list of objects", 422, R"([{"code":1},{"message":"segundo"},{"message":"tercero"}])", ZVServerError::zvService, "segundo",
         false},
        {"list without messages", 422, R"([{"code":1}])", ZVServerError::zvService, "error_unknown", true},
        {"empty list", 422, R"([])", ZVServerError::zvService, "error_unknown", true},
        {"plain text", 503, "Service Unavailable", ZVServerError::unknown, "error_service_generic", true},
        {"fragment", 500, R"("just a text")", ZVServerError::unknown, "error_service_generic", true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        const auto error = mapped(k.status, k.body);
        // Fatal on purpose: the lines below dereference both optionals, which holds only when the
        // two agree.
        ASSERT_EQ(error.has_value(), k.type.has_value());
        if (!error) continue;
        EXPECT_EQ(error->errorType, *k.type);
        // The key is looked up here, so the row holds under whatever language the test runs in.
        EXPECT_EQ(error->message, k.localised ? zvLocalized(k.message) : k.message);
    }
}

// Both a missing response and a response that is not HTTP have no status to judge, so neither
// gives an error here. Failures of the transport itself are mapped elsewhere, by transportError.
TEST(ZVResponseErrorMapping, NoHTTPAnswerGivesNoStatusError) {
    EXPECT_FALSE(ZVServiceHttp::statusError(nullptr, std::nullopt));
    auto plain = std::make_shared<sdk::URLResponse>(*sdk::URL::fromString("https://api.test/x"), "text/plain", 0, std::nullopt);
    EXPECT_FALSE(ZVServiceHttp::statusError(plain, std::nullopt));
}

}  // namespace
}  // namespace Zadovov::zv_response_error_mapping_test
