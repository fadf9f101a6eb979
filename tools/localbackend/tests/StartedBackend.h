// StartedBackend.h — a local back end started on a free loopback port over a fixtures folder of
// the test's own, for the route tests that speak to it through the real transport.
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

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
    httplib::Client client() { return httplib::Client("127.0.0.1", server->port()); }
    LocalBackend::LocalBackendConfig config;
    std::unique_ptr<LocalBackend::Server> server;
};

}  // namespace LocalBackendTest
