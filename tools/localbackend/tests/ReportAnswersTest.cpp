// ReportAnswersTest.cpp — a report over real HTTP with the bundled fixtures: it opens with the id
// and the name the picker lists for it.
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <memory>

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

}  // namespace
}  // namespace report_answers_test
