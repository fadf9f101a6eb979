// GraphQLClientTestSupport.cpp — the gateway and the set-up of the client tests.
#include "GraphQLClientTestSupport.h"

#include <ctime>
#include <fstream>
#include <sstream>

#include "platform/graphql/catalogue/GraphQLCatalogueSupport.h"
#include <sdk/testing/TreePaths.h>

#include "FixtureDays.h"

namespace Zadovov::test {

// Reads the fixture from the source tree again on each call. A file that can't be opened leaves
// the buffer empty, and the gateway takes an empty text to mean that the operation has no fixture.
std::string fixtureText(const std::string& operationName) {
    std::ifstream in(sdk::test::sourcePath("tools/localbackend/fixtures/graphql/" + operationName + ".json"));
    std::stringstream buffer;
    buffer << in.rdbuf();
    // Its dates and cycles as the local back end serves them today.
    return LocalBackend::withFixtureDays(buffer.str(), std::time(nullptr));
}

nlohmann::json fixtureData(const std::string& operationName) {
    // With exceptions turned off, a text that doesn't parse gives a discarded value, which is no
    // object. Missing, broken and data-less fixtures all come out as a JSON null.
    auto parsed = nlohmann::json::parse(fixtureText(operationName), nullptr, false);
    if (!parsed.is_object() || !parsed.contains("data")) return nullptr;
    return parsed["data"];
}

GraphQLGateway::GraphQLGateway() {
    // The answer is looked for in three steps: the one a test has set, then the fixture of that
    // name, then an errors-only answer. A body without a readable operation name takes the same
    // path under an empty name.
    server_.route("POST", "/graphql", [this](const sdk::test::RecordedRequest& request) {
        auto body = nlohmann::json::parse(request.body, nullptr, false);
        std::string name;
        if (body.is_object() && body.contains("operationName") && body["operationName"].is_string()) {
            name = body["operationName"].get<std::string>();
        }
        std::lock_guard lock(mutex_);
        auto it = answers_.find(name);
        // Returning copies the answer while the lock is still held, so a test can replace it at
        // once. The entry stays in the map for later requests.
        if (it != answers_.end()) return it->second;
        const std::string fixture = fixtureText(name);
        if (fixture.empty()) return errorsOnlyAnswer();
        return sdk::test::CannedResponse::json(fixture);
    });
}

void GraphQLGateway::answer(const std::string& operationName, sdk::test::CannedResponse response) {
    std::lock_guard lock(mutex_);
    // Replaces an earlier answer of the same operation, so a test can go from one case to the
    // next.
    answers_[operationName] = std::move(response);
}

std::vector<GraphQLRequest> GraphQLGateway::requests() const {
    std::vector<GraphQLRequest> out;
    for (const auto& http : server_.requests()) {
        // The list is rebuilt from the server's own record on each call. A body that can't be
        // parsed still yields an entry, with an empty name and null variables, so the number of
        // requests stays right.
        if (http.path != "/graphql") continue;
        auto body = nlohmann::json::parse(http.body, nullptr, false);
        GraphQLRequest request;
        request.http = http;
        if (body.is_object()) {
            if (body.contains("operationName") && body["operationName"].is_string()) {
                request.operationName = body["operationName"].get<std::string>();
            }
            if (body.contains("variables")) request.variables = body["variables"];
        }
        out.push_back(std::move(request));
    }
    return out;
}

std::vector<GraphQLRequest> GraphQLGateway::requests(const std::string& operationName) const {
    std::vector<GraphQLRequest> out;
    for (auto& r : requests()) {
        // Moving out is fine because the loop runs over a list made for this call.
        if (r.operationName == operationName) out.push_back(std::move(r));
    }
    return out;
}

std::optional<GraphQLRequest> GraphQLGateway::last() const {
    auto all = requests();
    // Empty until a first request has arrived, so tests read it after an await has finished.
    if (all.empty()) return std::nullopt;
    return all.back();
}

void GraphQLClientTest::SetUp() {
    sdk::UserDefaults::resetStandardForTesting();
    for (const auto& [key, value] : sdk::UserDefaults::standard().dictionaryRepresentation()) {
        sdk::UserDefaults::standard().removeObject(key);
    }
    sdk::analytics::BugReporter::shared().resetForTesting();
    VizCommon::VizConfigWrapper::setShared(VizCommon::VizConfigWrapper::make());
    client_ = VizGraphQLClient::VizGraphQLClient::makeForTesting();
    // The client has to know the gateway's address before it becomes the shared one, which code
    // that asks for the shared client would then use.
    client_->setup(gateway.url());
    VizGraphQLClient::VizGraphQLClient::setShared(client_);
    // Texts become country and key, so the expectations don't depend on any translation.
    GraphQLTexts::setLookup([](const std::string& key, VizCommon::Country country) {
        return std::string(VizCommon::country::rawValue(country)) + "|" + key;
    });
    // The closure holds its own share of the list, so a line logged after the fixture is gone
    // still has somewhere to go.
    auto lines = lines_;
    GraphQLFailureLog::setSystemLog([lines](const std::string& line) { lines->push_back(line); });
}

void GraphQLClientTest::TearDown() {
    // Work still waiting on the main queue runs first, while the log, the texts and the shared
    // client are in place.
    sdk::test::drainMainQueue();
    GraphQLFailureLog::setSystemLog(nullptr);
    GraphQLTexts::setLookup(nullptr);
    VizGraphQLClient::VizGraphQLClient::setShared(nullptr);
    VizCommon::VizConfigWrapper::setShared(VizCommon::VizConfigWrapper::make());
}

// Builds the same form as the lookup set in SetUp and reads the country at the time of the call,
// so storeCountry has to come first.
std::string GraphQLClientTest::text(std::string_view key) {
    return std::string(VizCommon::country::rawValue(GraphQLTexts::storedCountry())) + "|" + std::string(key);
}

void GraphQLClientTest::storeCountry(const std::string& raw) { sdk::UserDefaults::standard().set(sdk::PropertyValue(raw), "country"); }

void GraphQLClientTest::storeUser(int64_t code) {
    // Stored as JSON text with a numeric code, which is why reports show the user id as a number.
    nlohmann::json user{{"code", code}, {"name", "Ana Torres"}, {"mainEmail", "ana@example.com"}};
    sdk::UserDefaults::standard().set(sdk::PropertyValue(user.dump()), kStoredUserKey);
}

// SetUp installs a new configuration, so this has to be called from within the test. The flag is
// given as text, "true" or "false".
void GraphQLClientTest::switchBugReporter(bool on) {
    auto wrapper = VizCommon::VizConfigWrapper::make();
    wrapper->setProvider(std::make_shared<FixedConfigProvider>(
        std::map<std::string, std::string>{{"enable_bugReporter", on ? "true" : "false"}}));
    VizCommon::VizConfigWrapper::setShared(std::move(wrapper));
}

std::vector<std::string> GraphQLClientTest::logLines() const { return *lines_; }

std::vector<sdk::analytics::BugReport> GraphQLClientTest::reports() const {
    return sdk::analytics::BugReporter::shared().nonFatalReports();
}

}  // namespace Zadovov::test
