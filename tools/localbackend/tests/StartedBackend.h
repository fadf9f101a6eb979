// StartedBackend.h — a local back end started on a free loopback port over a fixtures folder of
// the test's own, for the route tests that speak to it through the real transport.
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <sdk/testing/Testing.h>

#include "LocalBackend.h"

namespace LocalBackendTest {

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
