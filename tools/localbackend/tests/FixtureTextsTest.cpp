// FixtureTextsTest.cpp — rules every bundled fixture keeps for what the screens show of it: a
// delivery's tracing names each of its steps once, and a report picker names each report once.
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include <sdk/testing/TreePaths.h>

namespace fixture_texts_test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Every JSON fixture of the tree, parsed, with its path under the fixtures folder.
void forEachFixture(const std::function<void(const std::string&, const Json&)>& visit) {
    const fs::path root = sdk::test::sourcePath("tools/localbackend/fixtures");
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const auto json = Json::parse(text.str(), nullptr, false);
        if (!json.is_discarded()) visit(fs::relative(entry.path(), root).string(), json);
    }
}

void forEachObject(const Json& json, const std::function<void(const Json&)>& visit) {
    if (json.is_object()) {
        visit(json);
        for (const auto& [key, value] : json.items()) forEachObject(value, visit);
    } else if (json.is_array()) {
        for (const auto& value : json) forEachObject(value, visit);
    }
}

TEST(FixtureTexts, ADeliverysTracingNamesEachStepOnce) {
    int tracings = 0;
    forEachFixture([&](const std::string& path, const Json& fixture) {
        forEachObject(fixture, [&](const Json& object) {
            const auto events = object.find("events");
            if (events == object.end() || !events->is_array() || !object.contains("shippingProvider")) return;
            ++tracings;
            std::set<std::string> names;
            for (const auto& event : *events) {
                if (!event.is_object() || !event.value("name", Json()).is_string()) continue;
                const auto name = event["name"].get<std::string>();
                EXPECT_TRUE(names.insert(name).second) << path << ": \"" << name << "\" twice in one tracing";
            }
        });
    });
    EXPECT_GT(tracings, 10);
}

TEST(FixtureTexts, AReportPickerNamesEachReportOnce) {
    int pickers = 0;
    forEachFixture([&](const std::string& path, const Json& fixture) {
        if (!std::string_view(path).ends_with("GetSelectReports.json")) return;
        forEachObject(fixture, [&](const Json& object) {
            const auto reports = object.find("reports");
            if (reports == object.end() || !reports->is_array()) return;
            ++pickers;
            std::set<std::string> names, ids;
            for (const auto& report : *reports) {
                if (!report.is_object()) continue;
                EXPECT_TRUE(names.insert(report.value("name", std::string())).second) << path << ": " << report.dump();
                EXPECT_TRUE(ids.insert(report.value("id", std::string())).second) << path << ": " << report.dump();
            }
        });
    });
    EXPECT_GE(pickers, 2);
}

}  // namespace
}  // namespace fixture_texts_test
