// RelativeDatesTest.cpp — fixture dates written relative to the day the back end answers.
#include <gtest/gtest.h>

#include "RestDemoSession.h"

namespace relative_dates_test {
namespace {

using LocalBackend::rest::fillRelativeDates;
using LocalBackend::rest::relativeDate;

// 2024-03-15T16:30:00Z
constexpr std::time_t kNow = 1710520200;

// Every case is worked out from the fixed kNow, so the results do not depend on the day the test
// runs. A month offset moves whole months first and then sets the day, cut to the month's last:
// month+1-31 gives 30 April, month-1-30 gives 29 February. The year rolls over both ways.
TEST(RelativeDatesTest, MonthsAroundTheDayAndToday) {
    struct Case {
        const char* text;
        const char* date;
    };
    // The today form counts days, so today-365 lands on 16 March 2023 because 29 February 2024
    // lies between. Text that does not fit a form, such as a missing time, a sign without digits
    // or a five-digit offset, comes back unchanged.
    const Case cases[] = {
        {"{{month+0-24T00:00}}", "2024-03-24T00:00:00Z"}, {"{{month-2-03T15:00}}", "2024-01-03T15:00:00Z"},
        {"{{month+1-31T09:30}}", "2024-04-30T09:30:00Z"}, {"{{month-1-30T00:00}}", "2024-02-29T00:00:00Z"},
        {"{{month+10-05T08:00}}", "2025-01-05T08:00:00Z"}, {"{{month-3-05T08:00}}", "2023-12-05T08:00:00Z"},
        {"{{todayT09:30}}", "2024-03-15T09:30:00Z"},       {"{{month}}", "{{month}}"},
        {"{{today-15T00:00}}", "2024-02-29T00:00:00Z"},    {"{{today+17T18:00}}", "2024-04-01T18:00:00Z"},
        {"{{today+0T07:05}}", "2024-03-15T07:05:00Z"},     {"{{today-365T00:00}}", "2023-03-16T00:00:00Z"},
        {"{{today+T00:00}}", "{{today+T00:00}}"},          {"{{today+12345T00:00}}", "{{today+12345T00:00}}"},
        {"2024-01-01T00:00:00Z", "2024-01-01T00:00:00Z"},
    };
    for (const auto& c : cases) EXPECT_EQ(relativeDate(c.text, kNow), c.date) << c.text;
}

// The document is changed in place at any depth shown here; null and other placeholders stay.
TEST(RelativeDatesTest, FillsEveryTextOfAFixture) {
    auto json = nlohmann::json::parse(R"({"data": [{"date": "{{todayT00:00}}", "n": 1}, {"date": null}], "x": "{{items}}"})");
    fillRelativeDates(json, kNow);
    EXPECT_EQ(json["data"][0]["date"], "2024-03-15T00:00:00Z");
    EXPECT_TRUE(json["data"][1]["date"].is_null());
    EXPECT_EQ(json["x"], "{{items}}");
}

TEST(RelativeDatesTest, FillsTheDatesInsideAText) {
    using LocalBackend::rest::withRelativeDates;
    // Several dates in one string are replaced, while {{base}} between them is kept.
    EXPECT_EQ(withRelativeDates(R"({"date":"{{today+1T16:30}}","b":"{{month-1-05T00:00}}","c":"{{base}}/x"})", kNow),
              R"({"date":"2024-03-16T16:30:00Z","b":"2024-02-05T00:00:00Z","c":"{{base}}/x"})");
    EXPECT_EQ(withRelativeDates("no dates {{items}} {{todayX}}", kNow), "no dates {{items}} {{todayX}}");
    EXPECT_EQ(withRelativeDates("", kNow), "");
}

}  // namespace
}  // namespace relative_dates_test
