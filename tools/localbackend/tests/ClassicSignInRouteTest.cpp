// ClassicSignInRouteTest.cpp — the remote configuration of a classic sign-in over real HTTP: the
// fixture's entries with the login module off, and a missing or broken fixture.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sdk/testing/Testing.h>

#include "LocalBackend.h"

namespace classic_sign_in_route_test {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// One server runs throughout while its fixture file is written, spoiled and finally removed, so
// each answer must reflect the file as it stands at that request. A usable file comes back with
// its login flag changed, and an unusable or absent one gives 404.
TEST(ClassicSignInRoute, ServesTheFixtureWithTheLoginModuleOff) {
    const std::string fixtures = sdk::test::makeTempDir("fixtures");
    const auto file = fs::path(fixtures) / "remoteconfig" / "config.json";
    fs::create_directories(file.parent_path());
    // The flag is stored as "true", so the "false" expected below can only come from the server.
    std::ofstream(file) << R"({"entries":{"minimum_version":"2.1","app_enable_login_module":"true"}})";
    LocalBackend::LocalBackendConfig config;
    config.fixturesRoot = fixtures;
    LocalBackend::Server server(config);
    std::string error;
    ASSERT_TRUE(server.start(error)) << error;
    httplib::Client client("127.0.0.1", server.port());

    auto res = client.Get("/remote-config/v1/classic-login");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    // Comparing parsed JSON ignores key order and spacing.
    EXPECT_EQ(json::parse(res->body, nullptr, false),
              json::parse(R"({"entries":{"minimum_version":"2.1","app_enable_login_module":"false"}})"));

    // The first text does not parse; the second does, but its entries are a number instead of an
    // object.
    for (const char* broken : {"not json", R"({"entries": 3})"}) {
        SCOPED_TRACE(broken);
        std::ofstream(file) << broken;
        res = client.Get("/remote-config/v1/classic-login");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 404);
    }
    fs::remove(file);
    res = client.Get("/remote-config/v1/classic-login");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 404);
}

}  // namespace

}  // namespace classic_sign_in_route_test
