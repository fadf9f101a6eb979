// ReportAnswersTest.cpp — a report over real HTTP with the bundled fixtures: it opens with the id
// and the name the picker lists for it.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "StartedBackend.h"

namespace report_answers_test {
namespace {

using Json = nlohmann::json;

using ReportAnswersTest = LocalBackendTest::BundledBackendTest;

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

// A leader without reports of her own reads those of her group: Rosa's group activity lists her
// group's consultants, with their codes and situations, and follows the filter and the page asked;
// the cycle's orders tell each one's order of the running cycle.
TEST_F(ReportAnswersTest, ALeadersReportsListHerOwnGroup) {
    auto report = [this](const char* id, Json filters, int page, int limit) {
        return ask("7007", "GetReports",
                   {{"userId", "7007"}, {"reportId", id}, {"pageNumber", page}, {"limit", limit}, {"filters", std::move(filters)}},
                   "reportById");
    };
    const auto activity = report("1002", Json::array(), 1, 20);
    ASSERT_TRUE(activity.is_object());
    EXPECT_EQ(activity["name"], "Actividad del grupo");
    std::vector<std::pair<std::string, std::string>> listed;
    for (const auto& row : activity["content"]) listed.emplace_back(row[0], row[1]);
    const std::vector<std::pair<std::string, std::string>> group{
        {"Carmen Huamán", "7101"}, {"Diana Flores", "7102"}, {"Elena Mamani", "7103"}, {"Flor Chávez", "7104"}, {"Lucía Quispe", "8008"}};
    EXPECT_EQ(listed, group);
    EXPECT_EQ(activity["totalPages"], 1);
    EXPECT_EQ(activity["filterOptions"][0]["values"], Json::array({"Activa"}));

    const auto second = report("1002", Json::array(), 2, 2);
    ASSERT_TRUE(second.is_object());
    ASSERT_EQ(second["content"].size(), 2u);
    EXPECT_EQ(second["content"][0][0], "Elena Mamani");
    EXPECT_EQ(second["totalPages"], 3);
    const auto none = report("1002", Json::array({{{"id", "Estado"}, {"value", "Inactiva"}}}), 1, 20);
    ASSERT_TRUE(none.is_object());
    EXPECT_TRUE(none["content"].empty());

    const auto orders = report("1001", Json::array(), 1, 20);
    ASSERT_TRUE(orders.is_object());
    ASSERT_EQ(orders["content"].size(), group.size());
    for (const auto& row : orders["content"]) {
        EXPECT_NE(row[0], "Ana Pérez");
        EXPECT_FALSE(row[1].get<std::string>().empty());
    }
    // Lucía's last order of the cycle is approved, as her own list tells.
    EXPECT_EQ(orders["content"][4], Json::array({"Lucía Quispe", "Aprobado"}));
}

}  // namespace
}  // namespace report_answers_test
