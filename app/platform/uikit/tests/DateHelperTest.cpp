// DateHelperTest.cpp — the helper zone against the device zone, the composed texts and the
// week, month and day counts.
#include <gtest/gtest.h>

#include <sdk/foundation/Locale.h>
#include <sdk/foundation/TimeZone.h>
#include <sdk/testing/Testing.h>

#include "platform/uikit/DateHelper.h"
#include "UIKitTestSupport.h"

namespace Zadovov::date_helper_test {
namespace {

// A text that cannot be read is reported with its content, and the test goes on with a default
// date instead of reading an empty optional.
sdk::Date iso(const std::string& text) {
    auto d = toDateGMT(text);
    EXPECT_TRUE(d.has_value()) << text;
    return d.value_or(sdk::Date{});
}

// Puts the device in a zone for the scope of a test and builds the helper's fields afresh.
class ScopedDeviceZone {
public:
    // The zone has to be set before the reset, because the helper's formatters for the device zone
    // are built from the zone current at that time.
    explicit ScopedDeviceZone(const char* zone) {
        sdk::TimeZone::setCurrent(sdk::TimeZone::make(zone));
        DateHelper::resetForTesting();
    }
    // Drops the zone and then the formatters built for it, so later tests do not inherit them.
    ~ScopedDeviceZone() {
        sdk::TimeZone::setCurrent(std::nullopt);
        DateHelper::resetForTesting();
    }
};

TEST(DateHelper, HelperZoneIsUTCWhateverTheDeviceZone) {
    ScopedDeviceZone zone("GMT-03:00");
    auto& h = DateHelper::shared();
    // Chosen so that the two zones disagree on the day: 01:30 on the 5th in UTC is 22:30 on the
    // 4th three hours to the west.
    const auto instant = iso("2024-03-05T01:30:00Z");
    EXPECT_EQ(h.currentTimeZone().identifier(), "UTC");
    EXPECT_EQ(h.dayOnlyFormatter().string(instant), "05");
    EXPECT_EQ(h.dayOnlyCurrentTimezoneFormatter().string(instant), "04");
    EXPECT_EQ(h.hour24Formatter().string(instant), "01:30");
    EXPECT_EQ(h.hour24CurrentTimezoneFormatter().string(instant), "22:30");
}

TEST(DateHelper, DayMonthYearTextNamesOneDayInOneZone) {
    ScopedDeviceZone zone("GMT-03:00");
    // The device's own day is still the 4th. The text says 05, so its parts are taken in the
    // helper zone and not from the device.
    EXPECT_EQ(dayMonthYearText(iso("2024-03-05T01:30:00Z")), "05 de marzo de 2024");
}

TEST(DateHelper, DayAndHourText) {
    ScopedDeviceZone zone("UTC");
    const auto instant = iso("2024-03-05T14:30:00Z");
    EXPECT_EQ(dayAndHourText(instant, true), "MARTES 05 14:30HS");
    EXPECT_EQ(dayAndHourText(instant, false), "MARTES 05");
    // Turning the weekday into capitals covers the accented letter too, which an ASCII-only
    // conversion would leave small.
    EXPECT_EQ(dayAndHourText(iso("2024-03-13T10:00:00Z"), false), "MIÉRCOLES 13");
}

// The shared formatters write Spanish; a screen naming a month or a weekday to a consultant of
// Malaysia writes it in English, the Spanish-speaking countries (and no country) as they are.
TEST(DateHelper, MonthsAndWeekdaysInTheCountrysLanguage) {
    ScopedDeviceZone zone("UTC");
    test::ScopedTextBundle bundle;
    test::writeFile(bundle.root() / "MY.strings", test::table({{"language", "en-my"}}));
    test::writeFile(bundle.root() / "CL.strings", test::table({{"language", "es-cl"}}));
    const auto instant = iso("2024-03-05T14:30:00Z");
    struct Case {
        const char* country;
        const char* month;
        const char* dayAndHour;
    };
    const Case cases[] = {{"MALAYSIA", "March", "TUESDAY 05 14:30HS"}, {"CHILE", "marzo", "MARTES 05 14:30HS"}, {"", "marzo", "MARTES 05 14:30HS"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.country);
        // The country changes between cases with no reset of the helper, so the language is looked
        // up at each call and not kept.
        test::storeCountry(c.country);
        EXPECT_EQ(inCountryLanguage(DateHelper::shared().monthStringFormatter()).string(instant), c.month);
        EXPECT_EQ(dayAndHourText(instant, true), c.dayAndHour);
    }
    test::storeCountry("");
    // The shared formatter itself keeps its Spanish.
    EXPECT_EQ(DateHelper::shared().monthStringFormatter().string(instant), "marzo");
}

TEST(DateHelper, ExchangePatternsReadAndWrite) {
    ScopedDeviceZone zone("GMT-03:00");
    auto& h = DateHelper::shared();
    const auto ten = iso("2024-03-05T10:00:00Z");
    EXPECT_EQ(h.zvLongDateFormatter().string(ten), "2024-03-05T10:00:00Z");
    // The offset is applied: 07:00 at three hours behind UTC is 10:00 UTC.
    EXPECT_EQ(h.zvLongDateFormatter().date("2024-03-05T07:00:00-03:00"), ten);
    // Here "+08:00" is matched as fixed text and shifts nothing: 10:00 is read as 10:00 UTC, not
    // 02:00. Another offset does not fit the pattern and gives no date.
    EXPECT_EQ(h.zvLongDateMalaysiaFormatter().date("2024-03-05T10:00:00+08:00"), ten);
    EXPECT_FALSE(h.zvLongDateMalaysiaFormatter().date("2024-03-05T10:00:00+07:00").has_value());
    EXPECT_EQ(h.zvLongDateFormatterWithSeconds().string(ten), "2024-03-05T10:00:00");
    EXPECT_EQ(h.shortDateFormatter().string(ten), "05/03/2024");
    EXPECT_EQ(h.zvLongDateFormatterWithSecondsTrainings().date("05/03/2024 10:00:00"), ten);
    // toDate accepts several patterns. A text without a zone is read as UTC, although the device
    // is three hours behind.
    EXPECT_EQ(toDate("2024-03-05 10:00:00"), ten);
    EXPECT_EQ(toDate("2024-03-05T10:00:00.000Z"), ten);
    EXPECT_FALSE(toDate("5 de marzo").has_value());
}

TEST(DateHelper, ToDateGMTNeedsTheLetterZ) {
    EXPECT_EQ(toDateGMT("2024-03-05T10:00:00Z"), sdk::Date{1709632800});
    EXPECT_FALSE(toDateGMT("2024-03-05T10:00:00").has_value());
    // The same instant written with a zero offset is refused as well; the letter itself is
    // required.
    EXPECT_FALSE(toDateGMT("2024-03-05T10:00:00+00:00").has_value());
}

TEST(DateHelper, CountsBetweenInstants) {
    const auto a = iso("2024-03-05T10:00:00Z");
    // Nine hours apart gives 1 and twenty-five hours gives 2, one more than the whole days
    // between. days() below adds nothing.
    EXPECT_EQ(daysSince(a, iso("2024-03-05T01:00:00Z")), 1);
    EXPECT_EQ(daysSince(a, iso("2024-03-04T09:00:00Z")), 2);
    // The count is the first date minus the second, so a later second date gives a negative
    // number.
    EXPECT_EQ(days(a, iso("2024-03-08T10:00:00Z")), -3);
    EXPECT_EQ(years(a, std::nullopt), 0);
    EXPECT_EQ(years(a, iso("2020-03-05T10:00:00Z")), 4);
    // Two and a half hours count as 2; the started hour is dropped.
    EXPECT_EQ(hours(a, iso("2024-03-05T07:30:00Z")), 2);
}

TEST(DateHelper, WeekAndMonthBounds) {
    const auto wednesday = iso("2024-03-13T15:20:00Z");
    // Weeks run from Sunday to Saturday. Just the day moves, from Wednesday 13 to Sunday 10 or
    // Saturday 16, and the time stays 15:20.
    EXPECT_EQ(startOfWeek(wednesday), iso("2024-03-10T15:20:00Z"));
    EXPECT_EQ(endOfWeek(wednesday), iso("2024-03-16T15:20:00Z"));
    const auto sunday = iso("2024-03-10T08:00:00Z");
    EXPECT_EQ(startOfWeek(sunday), sunday);
    const auto saturday = iso("2024-03-16T08:00:00Z");
    EXPECT_EQ(endOfWeek(saturday), saturday);
    // Hour and minute go to 23:59 but the seconds stay, here 42, so the result is not the last
    // second of the month. startOfMonth likewise keeps them.
    EXPECT_EQ(endOfMonth(iso("2024-02-10T08:15:42Z")), iso("2024-02-29T23:59:42Z"));
    // The last day of December stays in its year.
    EXPECT_EQ(endOfMonth(iso("2024-12-31T23:59:00Z")), iso("2024-12-31T23:59:00Z"));
    EXPECT_EQ(startOfMonth(iso("2024-02-10T08:15:42Z")), iso("2024-02-01T00:00:42Z"));
}

TEST(DateHelper, DaysUntilTodayAndTheCurrentMinute) {
    ScopedDeviceZone zone("GMT-03:00");
    // Stops the clock at 13:41:37.5 UTC, so that today and the current minute are known.
    sdk::test::ScopedManualClock clock(iso("2024-03-05T13:41:37Z").addingTimeInterval(0.5));
    EXPECT_EQ(daysUntilToday(iso("2024-03-05T01:00:00Z")), 0);
    // Calendar days are counted, not spans of 24 hours: this is under 18 hours ago yet gives 1.
    // They are UTC days, since 01:00 UTC above gives 0 although it was still the 4th on the
    // device.
    EXPECT_EQ(daysUntilToday(iso("2024-03-04T20:00:00Z")), 1);
    EXPECT_EQ(daysUntilToday(iso("2024-03-06T20:00:00Z")), -1);
    EXPECT_EQ(nowTruncatedToMinute(), iso("2024-03-05T13:41:00Z"));
}

TEST(DateHelper, CommentFormatComesFromTheStoredCountry) {
    test::ScopedTextBundle bundle;
    test::storeCountry("CHILE");
    // The formatter takes its format from the country stored when it is built, so the reset has to
    // come after storing CHILE.
    DateHelper::resetForTesting();
    EXPECT_EQ(DateHelper::shared().commentDateFormatter().dateFormat(), "dd/MM/yyyy");
    test::storeCountry("ARGENTINA");
    EXPECT_EQ(DateHelper::shared().commentDateFormatter().dateFormat(), "dd/MM/yyyy");  // kept for good
    // Keeps the formatter built here from reaching later tests.
    DateHelper::resetForTesting();
}

}  // namespace
}  // namespace Zadovov::date_helper_test
