// StartedBackend.h — a local back end started on a free loopback port over a fixtures folder of
// the test's own, for the route tests that speak to it through the real transport.
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <memory>
#include <string>

#include <sdk/testing/Testing.h>
#include <sdk/testing/TreePaths.h>

#include "LocalBackend.h"

namespace LocalBackendTest {

// How long a test waits for one answer: a heavy report under the sanitizers on a busy machine
// takes longer than the client's usual five seconds.
constexpr int kAnswerPatienceSeconds = 60;

// The text of a fixture of the source tree (its path under tools/localbackend/fixtures/), for a
// test's own folder to answer as the tree does.
inline std::string treeFixture(const std::string& relative) {
    std::ifstream in(sdk::test::sourcePath("tools/localbackend/fixtures/" + relative));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct StartedBackend {
    // `seed` writes the fixtures the test needs into the folder before the server starts.
    explicit StartedBackend(const std::string& folderName,
                            const std::function<void(const std::filesystem::path&)>& seed = {}) {
        config.fixturesRoot = sdk::test::makeTempDir(folderName);
        if (seed) seed(std::filesystem::path(config.fixturesRoot));
        server = std::make_unique<LocalBackend::Server>(config);
        std::string error;
        EXPECT_TRUE(server->start(error)) << error;
    }
    httplib::Client client() {
        httplib::Client c("127.0.0.1", server->port());
        c.set_read_timeout(kAnswerPatienceSeconds, 0);
        return c;
    }
    LocalBackend::LocalBackendConfig config;
    std::unique_ptr<LocalBackend::Server> server;
};

// A back end over the bundled fixtures, started for each test, asked as a consultant of them.
class BundledBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        server = std::make_unique<LocalBackend::Server>(LocalBackend::LocalBackendConfig::defaults());
        std::string error;
        ASSERT_TRUE(server->start(error)) << error;
        client = std::make_unique<httplib::Client>("127.0.0.1", server->port());
        client->set_read_timeout(kAnswerPatienceSeconds, 0);
    }

    // The GraphQL operation's root object, asked in that consultant's session, or null.
    nlohmann::json ask(const std::string& consultant, const std::string& operation, const nlohmann::json& variables,
                       const char* root) {
        const nlohmann::json request = {{"operationName", operation}, {"variables", variables},
                                        {"query", "query " + operation + " { " + root + " }"}};
        auto answer = client->Post("/graphql", httplib::Headers{{"Authorization", "Bearer " + server->issueAccessToken(consultant)}},
                                   request.dump(), "application/json");
        if (!answer || answer->status != 200) return nlohmann::json();
        const auto json = nlohmann::json::parse(answer->body, nullptr, false);
        if (!json.is_object() || !json.contains("data") || !json["data"].is_object()) return nlohmann::json();
        return json["data"].value(root, nlohmann::json());
    }

    std::unique_ptr<LocalBackend::Server> server;
    std::unique_ptr<httplib::Client> client;
};

}  // namespace LocalBackendTest
