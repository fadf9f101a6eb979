// RemoteConfigVariantsRouteTest.cpp — the remote-configuration variants over real HTTP: each
// serves the plain document with its own entries changed and the rest kept; no fixture, no
// document.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sdk/testing/Testing.h>

#include "LocalBackend.h"

namespace remote_config_variants_route_test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Runs a real server over a fresh temporary fixtures folder. The member initialisers run before
// the constructor body, so the folder's path is ready when the body uses it; withDocument decides
// whether the plain document exists when the server starts.
struct Backend {
    explicit Backend(bool withDocument) {
        if (withDocument) {
            const auto remote = fs::path(fixtures) / "remoteconfig" / "config.json";
            fs::create_directories(remote.parent_path());
            // The temporary stream closes at the end of this statement, so the document is fully
            // written before the server starts. Each entry's value is a string, even where it
            // holds JSON.
            std::ofstream(remote) << R"({"entries":{"minimum_version":"2.1","remuneration_calculation":"false",)"
                                     R"("indicators_remuneration":"[]","show_ganancia":"{}"}})";
        }
        config.fixturesRoot = fixtures;
        server = std::make_unique<LocalBackend::Server>(config);
        std::string error;
        // ASSERT_ macros cannot be used in a constructor, so a failed start is recorded here with
        // the server's own error text.
        EXPECT_TRUE(server->start(error)) << error;
    }
    json get(const std::string& path, int& status) {
        httplib::Client client("127.0.0.1", server->port());
        auto res = client.Get(path);
        // -1 stands for no HTTP answer at all, which no expected status can match.
        status = res ? res->status : -1;
        // With exceptions off, a body that is not JSON gives a discarded value instead of
        // throwing, so the 404 checks can ignore the body.
        return res ? json::parse(res->body, nullptr, false) : json();
    }
    std::string fixtures = sdk::test::makeTempDir("fixtures");
    LocalBackend::LocalBackendConfig config;
    // Declared last, so it is destroyed first, while config and fixtures still exist.
    std::unique_ptr<LocalBackend::Server> server;
};

TEST(RemoteConfigVariantsRoute, EachVariantChangesItsOwnEntriesAndKeepsTheRest) {
    Backend backend(true);
    int status = 0;
    auto remuneration = backend.get("/remote-config/v1/remuneration", status);
    ASSERT_EQ(status, 200);
    EXPECT_EQ(remuneration["entries"]["remuneration_calculation"], "true");
    // The entry is JSON inside a string and needs a second parse. The plain document has "[]"
    // here, so the four elements come from the variant.
    const auto indicators = json::parse(remuneration["entries"]["indicators_remuneration"].get<std::string>());
    ASSERT_EQ(indicators.size(), 4u);
    EXPECT_EQ(indicators[3]["code"], 4);
    EXPECT_EQ(remuneration["entries"]["minimum_version"], "2.1");
    EXPECT_EQ(remuneration["entries"]["show_ganancia"], "{}");

    auto vask = backend.get("/remote-config/v1/country-vask", status);
    ASSERT_EQ(status, 200);
    EXPECT_EQ(json::parse(vask["entries"]["show_ganancia"].get<std::string>())["is_country_vask"], true);
    // Still the plain value, although the remuneration variant was served just before by the same
    // server: one variant's changes do not carry over into the next.
    EXPECT_EQ(vask["entries"]["remuneration_calculation"], "false");

    auto off = backend.get("/remote-config/v1/calculator-off", status);
    ASSERT_EQ(status, 200);
    EXPECT_EQ(off["entries"]["app_status_calculator_ios"], "disabled");

    auto leaders = backend.get("/remote-config/v1/side-menu-leaders", status);
    ASSERT_EQ(status, 200);
    // Both sides are parsed, so spacing in the string does not matter.
    EXPECT_EQ(json::parse(leaders["entries"]["app_new_menu_zorudede"].get<std::string>()), json::parse(R"({"AR":["ZK","LIDER","LNN"]})"));
    EXPECT_EQ(leaders["entries"]["remuneration_calculation"], "false");

    auto signature = backend.get("/remote-config/v1/signature-peru", status);
    ASSERT_EQ(status, 200);
    EXPECT_EQ(signature["entries"]["digital_firm_enabled"], "true");
    // contains looks without inserting, whereas indexing a missing key would add a null.
    EXPECT_FALSE(signature["entries"].contains("cb_term_ventas_enabled"));
    EXPECT_EQ(signature["entries"]["minimum_version"], "2.1");

    auto banner = backend.get("/remote-config/v1/mgm-banner", status);
    ASSERT_EQ(status, 200);
    const auto shown = json::parse(banner["entries"]["show_mgm_banner"].get<std::string>());
    EXPECT_EQ(shown["show"], true);
    EXPECT_EQ(shown["ShowToCB"], true);
    EXPECT_EQ(shown["ShowToLeader"], true);
    EXPECT_EQ(shown["ShowToManager"], true);
    EXPECT_EQ(banner["entries"]["minimum_version"], "2.1");

    backend.get("/remote-config/v1/no-such-variant", status);
    EXPECT_EQ(status, 404);
}

// The same path answers 200 in the test above; only the plain document is absent here, so a known
// variant name is not enough.
TEST(RemoteConfigVariantsRoute, WithoutThePlainDocumentThereIsNoVariant) {
    Backend backend(false);
    int status = 0;
    backend.get("/remote-config/v1/remuneration", status);
    EXPECT_EQ(status, 404);
}

}  // namespace
}  // namespace remote_config_variants_route_test
