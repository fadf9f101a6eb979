// ReportAnswersTest.cpp — a report over real HTTP with the bundled fixtures: it opens with the id
// and the name the picker lists for it.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <memory>

#include "LocalBackend.h"

namespace report_answers_test {
namespace {

using Json = nlohmann::json;

class ReportAnswersTest : public ::testing::Test {
protected:
    void SetUp() override {
        server = std::make_unique<LocalBackend::Server>(LocalBackend::LocalBackendConfig::defaults());
        std::string error;
        ASSERT_TRUE(server->start(error)) << error;
        client = std::make_unique<httplib::Client>("127.0.0.1", server->port());
    }

    // The operation's root object for that consultant's session, or null.
    Json ask(const std::string& consultant, const std::string& operation, const Json& variables, const char* root) {
        const Json request = {{"operationName", operation}, {"variables", variables},
                              {"query", "query " + operation + " { " + root + " }"}};
        auto answer = client->Post("/graphql", httplib::Headers{{"Authorization", "Bearer " + server->issueAccessToken(consultant)}},
                                   request.dump(), "application/json");
        if (!answer || answer->status != 200) return Json();
        const auto json = Json::parse(answer->body, nullptr, false);
        if (!json.is_object() || !json.contains("data") || !json["data"].is_object()) return Json();
        return json["data"].value(root, Json());
    }

    std::unique_ptr<LocalBackend::Server> server;
    std::unique_ptr<httplib::Client> client;
};

TEST_F(ReportAnswersTest, AReportOpensAsThePickerListsIt) {
    const auto picker = ask("7007", "GetSelectReports", {{"userId", "7007"}}, "reports");
    ASSERT_TRUE(picker.is_array());
    ASSERT_GE(picker.size(), 2u);
    for (const auto& listed : picker) {
        SCOPED_TRACE(listed.dump());
        const auto report = ask("7007", "GetReports",
                                {{"userId", "7007"}, {"reportId", listed["id"]}, {"pageNumber", 1}, {"limit", 20}, {"filters", Json::array()}},
                                "reportById");
        ASSERT_TRUE(report.is_object());
        EXPECT_EQ(report["id"], listed["id"]);
        EXPECT_EQ(report["name"], listed["name"]);
        EXPECT_FALSE(report["columns"].empty());
    }
}

}  // namespace
}  // namespace report_answers_test
