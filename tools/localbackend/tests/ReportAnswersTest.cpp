// ReportAnswersTest.cpp — a report over real HTTP with the bundled fixtures: it opens with the id
// and the name the picker lists for it.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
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

// A consultant's situation is one wherever it is told: her group list's colour is her situation's,
// and each leader's report of her group's activity
// (its first pages, and each of the situations it offers to filter by) calls each member of her
// group what her group list calls her, and a filtered answer holds only members in that situation.
TEST_F(ReportAnswersTest, ALeadersReportsCallEachMemberWhatHerGroupListCallsHer) {
    for (const char* leader : {"2002", "2400", "6006", "7007"}) {
        SCOPED_TRACE(leader);
        const auto users = ask(leader, "GetUsers", {{"page", 1}, {"pageSize", 100}}, "users");
        ASSERT_TRUE(users.is_array());
        ASSERT_FALSE(users.empty());
        // Her group list draws each member's situation in its colour: green active, yellow at risk, red inactive.
        const std::map<std::string, std::string> colours{{"Activa", "GREEN"}, {"En riesgo", "YELLOW"}, {"Inactiva", "RED"}};
        std::map<std::string, std::string> situations;
        for (const auto& user : users) {
            const std::string name = user["situation"].value("name", "");
            situations[user.value("id", "")] = name;
            ASSERT_TRUE(colours.count(name)) << user.dump();
            EXPECT_EQ(user["situation"].value("color", ""), colours.at(name)) << user.value("id", "") << " is " << name;
        }
        const auto picker = ask(leader, "GetSelectReports", {{"userId", leader}}, "reports");
        ASSERT_TRUE(picker.is_array());
        int checked = 0;
        for (const auto& listed : picker) {
            SCOPED_TRACE(listed.dump());
            auto report = [&](int page, Json filters) {
                return ask(leader, "GetReports",
                           {{"userId", leader}, {"reportId", listed["id"]}, {"pageNumber", page}, {"limit", 20}, {"filters", std::move(filters)}},
                           "reportById");
            };
            const auto first = report(1, Json::array());
            ASSERT_TRUE(first.is_object());
            int code = -1, situation = -1;
            for (int i = 0; i < static_cast<int>(first["columns"].size()); ++i) {
                const std::string name = first["columns"][i].value("name", "");
                if (name == "Código") code = i;
                if (name == "Estado") situation = i;
            }
            if (code < 0 || situation < 0) continue;
            std::vector<std::pair<Json, std::string>> answers{{first, ""}, {report(2, Json::array()), ""}};
            for (const auto& filter : first["filterOptions"])
                if (filter.value("id", "") == "Estado")
                    for (const auto& value : filter["values"])
                        answers.emplace_back(report(1, Json::array({{{"id", "Estado"}, {"value", value}}})), value.get<std::string>());
            for (const auto& [answer, asked] : answers) {
                if (!answer.is_object()) continue;
                for (const auto& row : answer["content"]) {
                    const std::string member = row[code].get<std::string>(), told = row[situation].get<std::string>();
                    ASSERT_TRUE(situations.count(member)) << member << " is not of her group list";
                    EXPECT_EQ(told, situations[member]) << member << " on the report";
                    if (!asked.empty()) {
                        EXPECT_EQ(told, asked) << member << " under the filter " << asked;
                    }
                    ++checked;
                }
            }
        }
        EXPECT_GT(checked, 0) << "no report of her group's activity";
    }
}

}  // namespace
}  // namespace report_answers_test
