// GraphQLClientTestSupport.h — the feature clients' test bench: a GraphQL gateway on 127.0.0.1
// that answers each operation from the local back end's fixture of that name unless a test
// gives its own answer, the shared client pointed at it, and captured failure logs and texts.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sdk/analytics/BugReporter.h>
#include <sdk/foundation/UserDefaults.h>
#include <sdk/testing/LocalServer.h>
#include <sdk/testing/Testing.h>

#include <VizCommon/VizConfigWrapper.h>
#include <VizGraphQLClient/VizGraphQLClient.h>

#include "platform/graphql/clients/GraphQLProtocol.h"

namespace Zadovov::test {

// The variables as the gateway reads them: a top-level null is an absent variable.
inline nlohmann::json sentVariables(const nlohmann::json& variables) {
    if (!variables.is_object()) return variables;
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [key, value] : variables.items()) {
        if (!value.is_null()) out[key] = value;
    }
    return out;
}

// One GraphQL request as the gateway received it.
struct GraphQLRequest {
    std::string operationName;
    nlohmann::json variables;  // null when the request had none
    sdk::test::RecordedRequest http;
};

// The answer data with a "__typename" added to every object that lacks one, so that tables of
// answers can leave it out.
inline nlohmann::json typed(nlohmann::json data) {
    if (data.is_object()) {
        for (auto& [key, value] : data.items()) value = typed(value);
        if (!data.contains("__typename")) data["__typename"] = "Object";
    } else if (data.is_array()) {
        for (auto& value : data) value = typed(value);
    }
    return data;
}

// Canned answers of the table-driven tests.
inline sdk::test::CannedResponse dataAnswer(const nlohmann::json& data) {
    return sdk::test::CannedResponse::json(nlohmann::json{{"data", data}}.dump());
}
inline sdk::test::CannedResponse typedAnswer(const nlohmann::json& data) { return dataAnswer(typed(data)); }
inline sdk::test::CannedResponse errorsOnlyAnswer() {
    return sdk::test::CannedResponse::json(
        R"({"data":null,"errors":[{"message":"Not authorised","extensions":{"code":"UNAUTHENTICATED"}}]})");
}
inline sdk::test::CannedResponse malformedAnswer() { return sdk::test::CannedResponse::json("{\"data\": [1, 2"); }
// An answer nested a hundred thousand levels under its data: read as no answer, never walked down.
inline sdk::test::CannedResponse deepAnswer() {
    return sdk::test::CannedResponse::json("{\"data\":{\"orders\":" + std::string(100000, '[') + std::string(100000, ']') + "}}");
}
inline sdk::test::CannedResponse serverErrorAnswer() { return sdk::test::CannedResponse::empty(500); }

// The fixture text of an operation in the local back end.
std::string fixtureText(const std::string& operationName);
nlohmann::json fixtureData(const std::string& operationName);

class GraphQLGateway {
public:
    GraphQLGateway();
    std::string url() const { return server_.url("/graphql"); }

    // The answer to every later request of that operation.
    void answer(const std::string& operationName, sdk::test::CannedResponse response);
    std::vector<GraphQLRequest> requests() const;
    std::vector<GraphQLRequest> requests(const std::string& operationName) const;
    std::optional<GraphQLRequest> last() const;

private:
    mutable std::mutex mutex_;
    std::map<std::string, sdk::test::CannedResponse> answers_;
    // Last, so it stops (and its handlers end) before the answers they read are destroyed.
    sdk::test::LocalServer server_;
};

// Every client test: a fresh shared client over the gateway, failure texts "<COUNTRY>|<key>",
// the system log captured, the bug reporter and the preferences empty.
class GraphQLClientTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> shared() const { return client_; }
    // The text a failure key gives for the stored country.
    static std::string text(std::string_view key);
    void storeCountry(const std::string& raw);
    void storeUser(int64_t code);
    void switchBugReporter(bool on);

    std::vector<std::string> logLines() const;
    std::vector<sdk::analytics::BugReport> reports() const;

    // Calls `start` with a completion and waits for it on the main queue.
    template <class T>
    Result<T> await(const std::function<void(std::function<void(Result<T>)>)>& start) {
        std::optional<Result<T>> outcome;
        int calls = 0;
        start([&](const Result<T>& r) {
            ++calls;
            outcome.emplace(r);
        });
        EXPECT_TRUE(sdk::test::runMainQueueUntil([&] { return outcome.has_value(); }));
        sdk::test::drainMainQueue();
        EXPECT_EQ(calls, 1);
        if (!outcome) return Result<T>::error("<no answer>");
        return *outcome;
    }

    GraphQLGateway gateway;

private:
    std::shared_ptr<VizGraphQLClient::VizGraphQLClient> client_;
    std::shared_ptr<std::vector<std::string>> lines_ = std::make_shared<std::vector<std::string>>();
};

// The failure text of a result, or "<success>", for the messages of failed expectations.
template <class T>
std::string outcomeText(const Result<T>& result) {
    return result.errorMessage() ? *result.errorMessage() : std::string("<success>");
}
// The success value of a result; a failed expectation and the default value when it failed.
template <class T>
T valueOf(const Result<T>& result) {
    if (const T* value = result.successValue()) return *value;
    ADD_FAILURE() << "expected a success, got: " << outcomeText(result);
    return T{};
}

// A remote-configuration back end with fixed flags.
class FixedConfigProvider final : public VizCommon::VizConfigProviderType {
public:
    explicit FixedConfigProvider(std::map<std::string, std::string> values) : values_(std::move(values)) {}
    std::string stringValue(const std::string& key) override {
        auto it = values_.find(key);
        return it == values_.end() ? std::string() : it->second;
    }
    std::string dataValue(const std::string& key) override { return stringValue(key); }
    void setDefaults(const VizCommon::VizConfigDefaults&) override {}
    void setMinimumFetchInterval(std::optional<double>) override {}
    void fetch(VizCommon::VizConfigCompletion completion) override {
        if (completion) completion(std::nullopt);
    }

private:
    std::map<std::string, std::string> values_;
};

}  // namespace Zadovov::test
