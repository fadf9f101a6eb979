// Tests of locales, time zones, calendars and date formatters (patterns, zones, strict reading).
#include <cstdlib>

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

#include <sdk/foundation/Calendar.h>
#include <sdk/foundation/DateFormatter.h>
#include <sdk/foundation/ISO8601DateFormatter.h>

namespace sdk::date_formatting_test {
namespace {

// 2024-03-05T10:00:00Z and friends.
constexpr Date at(double seconds) { return Date{seconds}; }
// 1709632800 is midnight UTC of that Tuesday, 1709596800, plus 10 * 3600. Both numbers recur
// below: a pattern or style without a time of day reads back as the midnight value.
constexpr double kMarch5At10 = 1709632800;

// ISO week rules with the zone pinned to UTC, so the expected numbers do not depend on the zone of
// the machine that runs the tests.
Calendar helperCalendar() {
    Calendar c(Calendar::Identifier::iso8601);
    c.setTimeZone(TimeZone::utc());
    return c;
}

// The calendar carries UTC even when another zone is passed. The zone given to the formatter is
// the one that must show in the text, as the "-03:00" case below expects. The locale is set last,
// after the pattern, and Spanish names are still expected, so a setter must take effect whatever
// was set before it.
DateFormatter helperFormatter(const std::string& pattern, TimeZone zone = TimeZone::utc()) {
    DateFormatter f;
    f.setCalendar(helperCalendar());
    f.setTimeZone(zone);
    f.setDateFormat(pattern);
    f.setLocale(Locale("es_AR"));
    return f;
}

// The current locale is looked up in process-wide state: a setting made in code and the
// environment. Both are cleared first, so that a value left by the shell or another test cannot
// decide the result, and cleared again before the table.
TEST(Locale, CurrentComesFromTheSettingThenTheEnvironmentThenPOSIX) {
    Locale::setCurrent(std::nullopt);
    unsetenv("ZV_LOCALE");
    EXPECT_EQ(Locale::current().identifier(), "en_US_POSIX");
    // The hyphen of the language tag is expected back as an underscore.
    setenv("ZV_LOCALE", "pt-BR", 1);
    EXPECT_EQ(Locale::current().identifier(), "pt_BR");
    // ZV_LOCALE still holds pt-BR here, which is what shows that the setting in code wins over the
    // environment.
    Locale::setCurrent(Locale("es_CL"));
    EXPECT_EQ(Locale::current().identifier(), "es_CL");
    Locale::setCurrent(std::nullopt);
    unsetenv("ZV_LOCALE");

    struct Case {
        const char* id;
        const char* language;
        const char* region;
        const char* currency;
        const char* decimal;
    };
    // The decimal separator follows the region and not the language: Mexico and Peru write a
    // point, while the other Spanish-speaking regions listed write a comma.
    const Case cases[] = {{"es_MX", "es", "MX", "MXN", "."}, {"es_AR", "es", "AR", "ARS", ","}, {"es_CO", "es", "CO", "COP", ","},
                          {"es_CL", "es", "CL", "CLP", ","}, {"es_PE", "es", "PE", "PEN", "."}, {"pt_BR", "pt", "BR", "BRL", ","}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Locale l(c.id);
        EXPECT_EQ(l.languageCode(), c.language);
        EXPECT_EQ(l.regionCode(), c.region);
        EXPECT_EQ(l.currencyCode(), c.currency);
        EXPECT_EQ(l.decimalSeparator(), c.decimal);
    }
}

// "C" and "POSIX" in any spelling are the POSIX locale, and a locale ICU does not know reads as
// the root locale: neither takes its names or patterns from the machine's own language.
TEST(Locale, ThePOSIXLocaleAndUnknownLocalesReadAlikeEverywhere) {
    // Writes one fixed instant, 10:00 plus six hours, which is 16:00 UTC. An afternoon hour makes
    // "h" differ from "HH" (4 against 16) and makes the day period part of the comparison.
    auto written = [](const char* locale, const char* pattern) {
        DateFormatter f;
        f.setLocale(Locale(locale));
        f.setTimeZone(TimeZone::utc());
        f.setDateFormat(pattern);
        return f.string(at(kMarch5At10 + 6 * 3600));
    };
    // The spellings vary in case, in a codeset suffix (".UTF-8") and in a modifier ("@euro"). Each
    // has to give the same text as en_US_POSIX.
    for (const char* posix : {"C", "c", "C.UTF-8", "POSIX", "posix@euro"}) {
        SCOPED_TRACE(posix);
        for (const char* pattern : {"EEEE d MMMM yyyy h:mma", "MMM dd", "dd/MM/yyyy HH:mm"})
            EXPECT_EQ(written(posix, pattern), written("en_US_POSIX", pattern));
        // The literal text is checked as well, because the comparison above would also pass if
        // both sides were wrong in the same way.
        EXPECT_EQ(written(posix, "EEEE d MMMM yyyy h:mma"), "Tuesday 5 March 2024 4:00PM");
        EXPECT_EQ(Locale(posix).languageCode(), "en");
        EXPECT_EQ(Locale(posix).decimalSeparator(), ".");
    }
    // "und" is the identifier of the root locale, so equal texts show that the unknown locale took
    // no names from elsewhere.
    EXPECT_EQ(written("xx_YY", "EEEE d MMMM yyyy"), written("und", "EEEE d MMMM yyyy"));
    EXPECT_EQ(written("es_AR", "EEEE d MMMM yyyy h:mma"), "martes 5 marzo 2024 4:00p.\u00a0m.");
}

// Covers where the current zone comes from, then the three ways to get a zone. An identifier or an
// abbreviation can be unknown, so those two give an optional; a plain offset gives a zone
// directly.
TEST(TimeZone, ResolvesIdentifiersAbbreviationsAndOffsets) {
    TimeZone::setCurrent(std::nullopt);
    unsetenv("ZV_TIMEZONE");
    EXPECT_EQ(TimeZone::current().identifier(), "UTC");
    setenv("ZV_TIMEZONE", "America/Lima", 1);
    EXPECT_EQ(TimeZone::current().identifier(), "America/Lima");
    // An unknown name in the environment must not be kept or fail: the current zone falls back to
    // UTC, as when nothing is set.
    setenv("ZV_TIMEZONE", "Not/AZone", 1);
    EXPECT_EQ(TimeZone::current().identifier(), "UTC");
    unsetenv("ZV_TIMEZONE");

    EXPECT_FALSE(TimeZone::make("Not/AZone").has_value());
    // The offset is asked for at an instant, since the same zone can have different offsets over
    // the year, as Santiago shows below. West of Greenwich it is negative.
    EXPECT_EQ(TimeZone::make("America/Argentina/Buenos_Aires")->secondsFromGMT(at(kMarch5At10)), -3 * 3600);
    EXPECT_EQ(TimeZone::fromAbbreviation("UTC")->secondsFromGMT(at(kMarch5At10)), 0);
    EXPECT_FALSE(TimeZone::fromAbbreviation("XYZ").has_value());
    EXPECT_EQ(TimeZone::fromSecondsFromGMT(-5 * 3600).secondsFromGMT(at(0)), -5 * 3600);
    // Santiago keeps summer time in January and not in July.
    auto santiago = TimeZone::make("America/Santiago");
    EXPECT_EQ(santiago->secondsFromGMT(at(1704067200)), -3 * 3600);  // 2024-01-01
    EXPECT_EQ(santiago->secondsFromGMT(at(1719792000)), -4 * 3600);  // 2024-07-01
}

// One table is written in two zones, so that a formatter which ignored its zone would fail the
// paired rows.
TEST(DateFormatter, HelperPatternsWriteAndReadInTheirZone) {
    auto buenosAires = *TimeZone::make("America/Argentina/Buenos_Aires");
    // 01:30 UTC is 22:30 of the previous day in Buenos Aires, three hours behind. The zone
    // therefore changes the day as well as the hour: "dd" gives 05 in UTC and 04 there.
    const Date lateNight = at(1709602200);  // 2024-03-05T01:30:00Z
    struct Case {
        const char* pattern;
        bool deviceZone;
        Date date;
        const char* text;
    };
    // 1709649000 is 14:30 UTC on the same Tuesday. In the ZZZZZ rows the offset is a field: Z for
    // UTC and -03:00 for Buenos Aires. In the row with '+08:00' in quotes it is plain text, so the
    // clock stays at 10:00. SSS pads the quarter second to 250.
    const Case cases[] = {
        {"dd", false, lateNight, "05"},
        {"dd", true, lateNight, "04"},
        {"HH:mm", false, lateNight, "01:30"},
        {"HH:mm", true, lateNight, "22:30"},
        {"MMMM", false, at(kMarch5At10), "marzo"},
        {"yyyy", false, at(kMarch5At10), "2024"},
        {"EEEE dd", false, at(1709649000), "martes 05"},
        {"yyyyMM", false, at(kMarch5At10), "202403"},
        {"dd/MM/yyyy", false, at(kMarch5At10), "05/03/2024"},
        {"yyyy-MM-dd'T'HH:mm:ssZZZZZ", false, at(kMarch5At10), "2024-03-05T10:00:00Z"},
        {"yyyy-MM-dd'T'HH:mm:ssZZZZZ", true, at(kMarch5At10), "2024-03-05T07:00:00-03:00"},
        {"yyyy-MM-dd'T'HH:mm:ss.SSSZZZZZ", false, at(kMarch5At10 + 0.25), "2024-03-05T10:00:00.250Z"},
        {"yyyy-MM-dd'T'HH:mm:ss'+08:00'", false, at(kMarch5At10), "2024-03-05T10:00:00+08:00"},
        {"yyyy-MM-dd HH:mm:ss", false, at(kMarch5At10), "2024-03-05 10:00:00"},
        {"dd/MM/yyyy HH:mm:ss", false, at(kMarch5At10), "05/03/2024 10:00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + (c.deviceZone ? " (device zone)" : ""));
        auto f = helperFormatter(c.pattern, c.deviceZone ? buenosAires : TimeZone::utc());
        EXPECT_EQ(f.string(c.date), c.text);
    }
}

// A read either takes the whole text as the pattern describes it or gives nullopt. There is no
// partial result.
TEST(DateFormatter, ReadsWholeTextsStrictly) {
    auto longDate = helperFormatter("yyyy-MM-dd'T'HH:mm:ssZZZZZ");
    // The offset in the text wins over the formatter's UTC: 07:00 at -03:00 is 10:00 UTC.
    EXPECT_EQ(longDate.date("2024-03-05T07:00:00-03:00"), at(kMarch5At10));
    EXPECT_EQ(longDate.date("2024-03-05T10:00:00Z"), at(kMarch5At10));
    auto malaysia = helperFormatter("yyyy-MM-dd'T'HH:mm:ss'+08:00'");
    EXPECT_EQ(malaysia.date("2024-03-05T10:00:00+08:00"), at(kMarch5At10));  // the offset is text, not applied
    // Quoted text has to match character for character, so another offset is refused and not
    // converted.
    EXPECT_EQ(malaysia.date("2024-03-05T10:00:00+07:00"), std::nullopt);

    DateFormatter gmt;  // as the string helper builds it: default locale, UTC
    // The quoted 'Z' is a literal letter and not a zone field, so the zone has to come from
    // setTimeZone. A text without the letter, or with +00:00 in its place, does not match,
    // although it could name the same instant.
    gmt.setDateFormat("yyyy-MM-dd'T'HH:mm:ss'Z'");
    gmt.setTimeZone(*TimeZone::fromAbbreviation("UTC"));
    EXPECT_EQ(gmt.date("2024-03-05T10:00:00Z"), at(kMarch5At10));
    EXPECT_EQ(gmt.date("2024-03-05T10:00:00"), std::nullopt);
    EXPECT_EQ(gmt.date("2024-03-05T10:00:00+00:00"), std::nullopt);

    auto shortDate = helperFormatter("dd/MM/yyyy");
    // The pattern has no time of day, so the result is midnight in the formatter's zone.
    EXPECT_EQ(shortDate.date("05/03/2024"), at(1709596800));
    // In order: a day that February lacks, a trailing space, other separators with single digits,
    // no text at all, and a month 13.
    for (const char* bad : {"31/02/2024", "05/03/2024 ", "5-3-2024", "", "05/13/2024"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(shortDate.date(bad), std::nullopt);
    }
    // Fields the pattern lacks come from 1970-01-01 in the formatter's zone.
    EXPECT_EQ(helperFormatter("HH:mm").date("01:30"), at(5400));
    EXPECT_EQ(DateFormatter().date("x"), std::nullopt);  // no pattern
    EXPECT_EQ(DateFormatter().string(at(0)), "");
}

// The strict reader is made from the format on the first read, and made again after a change.
TEST(DateFormatter, TheStrictReaderFollowsTheFormatItIsMadeFrom) {
    // Writing comes before reading here on purpose: the reader has to be made correctly from a
    // format that has already been used to write.
    auto f = helperFormatter("dd/MM/yyyy");
    EXPECT_EQ(f.string(at(1709596800)), "05/03/2024");
    EXPECT_EQ(f.date("05/03/2024"), at(1709596800));
    EXPECT_EQ(f.date("05/03/2024 "), std::nullopt);
    // The change has to discard the reader made for the old pattern. If it were kept, the old text
    // would still be accepted and the new one refused.
    f.setDateFormat("yyyy-MM-dd");
    EXPECT_EQ(f.date("05/03/2024"), std::nullopt);
    EXPECT_EQ(f.date("2024-03-05"), at(1709596800));
    EXPECT_EQ(f.date("2024-03-0"), std::nullopt);
    // The failed read just above must not disturb writing.
    EXPECT_EQ(f.string(at(1709596800)), "2024-03-05");
    // A copy reads as its own settings say, whether or not the original has read.
    DateFormatter copy(f);
    EXPECT_EQ(copy.date("2024-03-05"), at(1709596800));
    // 2024 is a leap year, yet February ends on the 29th, so the copy must refuse the 31st and not
    // roll it over.
    EXPECT_EQ(copy.date("2024-02-31"), std::nullopt);
}

TEST(DateFormatter, UsesAmPmSymbolsStylesAndOtherLocales) {
    // es_AR has its own day period text, with points and a no-break space. The symbols set here
    // replace it for both halves of the day: 14:30 gives 2:30pm and 10:00 gives 10:00am.
    auto f = helperFormatter("EEEE MM/dd h:mma");
    f.setAMSymbol("am");
    f.setPMSymbol("pm");
    EXPECT_EQ(f.string(at(1709649000)), "martes 03/05 2:30pm");
    EXPECT_EQ(f.string(at(kMarch5At10)), "martes 03/05 10:00am");

    struct Case {
        const char* locale;
        const char* text;
    };
    const Case cases[] = {{"es_MX", "martes, 5 de marzo de 2024"}, {"es_AR", "martes, 5 de marzo de 2024"},
                          {"es_CO", "martes, 5 de marzo de 2024"}, {"es_CL", "martes, 5 de marzo de 2024"},
                          {"es_PE", "martes, 5 de marzo de 2024"}, {"pt_BR", "terça-feira, 5 de março de 2024"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        DateFormatter styled;
        styled.setTimeZone(TimeZone::utc());
        styled.setLocale(Locale(c.locale));
        // With a style and no pattern, the locale decides the order of the fields and the words
        // between them. The time style is not set, so no time is written.
        styled.setDateStyle(DateFormatter::Style::full);
        EXPECT_EQ(styled.string(at(kMarch5At10)), c.text);
        // The text holds no time of day, so reading it back gives midnight, ten hours before the
        // instant that was written.
        EXPECT_EQ(styled.date(c.text), at(1709596800));
    }
}

// The short time style as the phone writes it for the application's countries: the hour cycle
// its region prefers (24 hours in most of them), and for a 12-hour region the day period after a
// narrow no-break space, as the locale's data gives it.
TEST(DateFormatter, TheShortTimeStyleFollowsEachCountrysClock) {
    struct Case {
        const char* locale;
        const char* morning;    // 10:13
        const char* afternoon;  // 15:05
    };
    const Case cases[] = {
        {"es_AR", "10:13", "15:05"},
        {"es_CL", "10:13", "15:05"},
        {"es_PE", "10:13", "15:05"},
        {"es_MX", "10:13", "15:05"},
        {"pt_BR", "10:13", "15:05"},
        {"es_CO", "10:13\u202Fa.\u00A0m.", "3:05\u202Fp.\u00A0m."},
        {"en_MY", "10:13\u202Fam", "3:05\u202Fpm"},
    };
    // 10:00 plus 13 minutes, and 10:00 plus 5 hours and 5 minutes. The second is past noon, so a
    // 12-hour clock shows 3:05 where a 24-hour clock shows 15:05.
    const Date morning = at(kMarch5At10 + 13 * 60), afternoon = at(kMarch5At10 + 5 * 3600 + 5 * 60);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        DateFormatter time;
        time.setTimeZone(TimeZone::utc());
        time.setLocale(Locale(c.locale));
        time.setTimeStyle(DateFormatter::Style::short_);
        EXPECT_EQ(time.string(morning), c.morning);
        EXPECT_EQ(time.string(afternoon), c.afternoon);
        // What it writes, it reads back (the time of the day, on the first of January 1970).
        EXPECT_EQ(time.date(c.afternoon), at(15 * 3600 + 5 * 60));
    }
}

TEST(DateFormatter, DataLoadedAheadOnAnotherThreadLeavesFormattingAsItWas) {
    // Loaded from two threads at once, and again: each locale's data is loaded once, and the
    // formatters made afterwards write and read exactly as before.
    std::thread first([] { DateFormatter::loadData(Locale("es_CL")); });
    // The same locale as the first thread, so that the two loads can overlap on the same data.
    std::thread second([] { DateFormatter::loadData(Locale("es_CL")); });
    // Both threads are joined before anything is formatted; the checks below cover the state after
    // loading, not formatting during it.
    first.join();
    second.join();
    DateFormatter::loadData(Locale("es_CL"));
    DateFormatter::loadData(Locale(""));
    DateFormatter styled;
    styled.setTimeZone(TimeZone::utc());
    styled.setLocale(Locale("es_CL"));
    styled.setDateStyle(DateFormatter::Style::full);
    EXPECT_EQ(styled.string(at(kMarch5At10)), "martes, 5 de marzo de 2024");
    EXPECT_EQ(styled.date("martes, 5 de marzo de 2024"), at(1709596800));
    // A formatter with another locale and an explicit pattern shows that loading es_CL ahead did
    // not leak into other settings.
    auto f = helperFormatter("yyyy-MM-dd HH:mm");
    EXPECT_EQ(f.string(at(kMarch5At10)), "2024-03-05 10:00");
    EXPECT_EQ(f.date("2024-03-05 10:00"), at(kMarch5At10));
}

// A screen makes a formatter of the same settings for each row: the format built for the first
// is copied for the next, and each setting that differs builds its own, so every formatter
// writes and reads as its own settings say whichever was made first.
TEST(DateFormatter, AFormatOfTheSameSettingsIsBuiltOnceAndCopied) {
    // Every call makes a new formatter with equal settings, as a list row would, so any reuse has
    // to come from state shared between formatters.
    auto row = [] { return helperFormatter("EEEE dd/MM/yyyy HH:mm"); };
    const std::string first = row().string(at(kMarch5At10));
    // Taken after the first row has written but before any row has read. The equality after the
    // loop therefore demands that neither the twenty copies nor their strict readers count as a
    // new build from the locale.
    const std::size_t built = DateFormatter::formatsBuiltFromTheLocale();
    for (int i = 0; i < 20; ++i) {
        auto f = row();
        EXPECT_EQ(f.string(at(kMarch5At10)), first);
        EXPECT_EQ(f.date("martes 05/03/2024 10:00"), at(kMarch5At10));
        EXPECT_EQ(f.date("martes 05/03/2024 10:00 "), std::nullopt);  // the copied reader is strict too
    }
    EXPECT_EQ(DateFormatter::formatsBuiltFromTheLocale(), built);
    EXPECT_EQ(first, "martes 05/03/2024 10:00");

    // From here on one setting differs at a time. A shared format chosen without regard to that
    // setting would give the text of the earlier rows: here 10:00 instead of 07:00.
    TimeZone buenosAires = *TimeZone::make("America/Argentina/Buenos_Aires");
    auto zoned = helperFormatter("EEEE dd/MM/yyyy HH:mm", buenosAires);
    EXPECT_EQ(zoned.string(at(kMarch5At10)), "martes 05/03/2024 07:00");
    auto english = row();
    // This formatter starts with the same settings as the rows and changes afterwards, so it must
    // leave the format it had in common with them.
    english.setLocale(Locale("en_US"));
    EXPECT_EQ(english.string(at(kMarch5At10)), "Tuesday 05/03/2024 10:00");
    auto marked = helperFormatter("h:mma");
    marked.setPMSymbol("de la tarde");
    EXPECT_EQ(marked.string(at(1709649000)), "2:30de la tarde");
    // Made after the marked one with the same pattern: the custom afternoon symbol must not reach
    // a formatter that did not set it.
    auto plain = helperFormatter("h:mma");
    EXPECT_NE(plain.string(at(1709649000)), "2:30de la tarde");
    // Strict, lenient, then strict again on the same text: leniency must not pass from one
    // formatter to the next in either direction.
    auto strict = helperFormatter("dd/MM/yyyy");
    EXPECT_EQ(strict.date("31/02/2024"), std::nullopt);
    auto lenient = helperFormatter("dd/MM/yyyy");
    lenient.setLenient(true);
    // February 2024 has 29 days, so day 31 is two days past its end: 1709337600 is midnight of 2
    // March, three days before 1709596800.
    EXPECT_EQ(lenient.date("31/02/2024"), at(1709337600));  // rolls over to 2 March
    EXPECT_EQ(helperFormatter("dd/MM/yyyy").date("31/02/2024"), std::nullopt);
    // Week rules of the calendar are settings too: Friday 1 January 2021 is in week 53 (of 2020)
    // under ISO rules and in week 1 in the US.
    auto isoWeek = helperFormatter("w");
    EXPECT_EQ(isoWeek.string(at(1609459200)), "53");
    Calendar us;
    us.setLocale(Locale("en_US"));
    us.setTimeZone(TimeZone::utc());
    auto usWeek = helperFormatter("w");
    // This replaces the ISO calendar that the helper set. The pattern and locale stay equal to
    // those of isoWeek, so the calendar's week rules alone account for 1 instead of 53.
    usWeek.setCalendar(us);
    EXPECT_EQ(usWeek.string(at(1609459200)), "1");
}

// With its initial options this formatter handles whole seconds with a zone. The offset may be Z,
// or digits with or without a colon.
TEST(ISO8601DateFormatter, WritesAndReadsInternetDateTimes) {
    ISO8601DateFormatter plain;
    // The fraction is dropped and not rounded: .987 of a second still prints as second 00.
    EXPECT_EQ(plain.string(at(kMarch5At10 + 0.987)), "2024-03-05T10:00:00Z");
    EXPECT_EQ(plain.date("2024-03-05T10:00:00Z"), at(kMarch5At10));
    EXPECT_EQ(plain.date("2024-03-05T07:00:00-03:00"), at(kMarch5At10));
    EXPECT_EQ(plain.date("2024-03-05T18:00:00+0800"), at(kMarch5At10));
    // Times before 1970 are negative, and -1 must not be mistaken for a failed read.
    EXPECT_EQ(plain.date("1969-12-31T23:59:59Z"), at(-1));

    ISO8601DateFormatter fractional;
    // The options are flags joined with |. Fractional seconds are added to the internet date and
    // time, which still has to be named.
    fractional.formatOptions = ISO8601DateFormatter::withInternetDateTime | ISO8601DateFormatter::withFractionalSeconds;
    EXPECT_EQ(fractional.string(at(kMarch5At10 + 0.25)), "2024-03-05T10:00:00.250Z");
    EXPECT_EQ(fractional.date("2024-03-05T10:00:00.250Z"), at(kMarch5At10 + 0.25));

    // In order: no zone, a space instead of the T, a day that February lacks, a trailing letter,
    // hour 24, and a fraction that the options do not ask for.
    for (const char* bad : {"2024-03-05T10:00:00", "2024-03-05 10:00:00Z", "2024-02-30T10:00:00Z", "2024-03-05T10:00:00Zx",
                            "2024-03-05T24:00:00Z", "2024-03-05T10:00:00.5Z"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(plain.date(bad), std::nullopt);
    }
    // The option works both ways: once fractional seconds are asked for, a text without them is
    // refused.
    EXPECT_EQ(fractional.date("2024-03-05T10:00:00Z"), std::nullopt);

    ISO8601DateFormatter lima;
    lima.timeZone = *TimeZone::make("America/Lima");
    // The zone moves the clock and is written as an offset: 10:00 UTC becomes 05:00-05:00, the
    // same instant.
    EXPECT_EQ(lima.string(at(kMarch5At10)), "2024-03-05T05:00:00-05:00");
}

// Seconds are a double, so huge, infinite and not-a-number values can reach the formatter. It must
// still write a date with a four-digit year, which can be read again.
TEST(ISO8601DateFormatter, DatesBeyondTheFourDigitYearsPrintAsTheNearestOneWithin) {
    ISO8601DateFormatter plain;
    ISO8601DateFormatter lima;
    lima.timeZone = *TimeZone::make("America/Lima");
    struct Case {
        const char* name;
        double seconds;
        const char* utc;
    };
    // Values past either end print as the last or first second of the range, and NaN, which has no
    // nearest end, prints as 1970. The distant past is inside the range and so keeps its own date.
    const Case cases[] = {
        {"far future", 1e300, "9999-12-31T23:59:59Z"},
        {"infinity", HUGE_VAL, "9999-12-31T23:59:59Z"},
        {"far past", -1e300, "0000-01-01T00:00:00Z"},
        {"minus infinity", -HUGE_VAL, "0000-01-01T00:00:00Z"},
        {"not a number", std::nan(""), "1970-01-01T00:00:00Z"},
        {"first instant", Date::minimumCalendarTime, "0000-01-01T00:00:00Z"},
        {"distant past", Date::distantPast().timeIntervalSince1970, "0000-12-30T00:00:00Z"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(plain.string(at(c.seconds)), c.utc);
        auto back = plain.date(c.utc);
        ASSERT_TRUE(back);
        EXPECT_TRUE(back->isWithinCalendarRange());
        // Only some text is demanded here. West of UTC the first instant still falls in the
        // previous local year, so the UTC text cannot serve as the expected one.
        EXPECT_FALSE(lima.string(at(c.seconds)).empty());
    }
    EXPECT_FALSE(at(1e300).isWithinCalendarRange());
    EXPECT_FALSE(at(std::nan("")).isWithinCalendarRange());
    // The upper bound is exclusive: the maximum itself is outside, and one second less is inside.
    EXPECT_FALSE(at(Date::maximumCalendarTime).isWithinCalendarRange());
    EXPECT_TRUE(at(Date::maximumCalendarTime - 1).isWithinCalendarRange());
    EXPECT_TRUE(Date::distantFuture().isWithinCalendarRange());
}

TEST(Calendar, ComponentsAndWeekRules) {
    auto iso = helperCalendar();
    // Weekdays count from 1 for Sunday, so 2 is Monday. Four days is the ISO minimum for a week to
    // belong to the new year.
    EXPECT_EQ(iso.firstWeekday(), 2);
    EXPECT_EQ(iso.minimumDaysInFirstWeek(), 4);
    const Date wednesday = at(1710343200);  // 2024-03-13T15:20:00Z
    auto c = iso.dateComponents({CalendarComponent::year, CalendarComponent::month, CalendarComponent::day, CalendarComponent::hour,
                                 CalendarComponent::minute, CalendarComponent::second, CalendarComponent::weekday},
                                wednesday);
    EXPECT_EQ(c.year, 2024);
    EXPECT_EQ(c.month, 3);
    EXPECT_EQ(c.day, 13);
    EXPECT_EQ(c.hour, 15);
    EXPECT_EQ(c.minute, 20);
    EXPECT_EQ(c.second, 0);
    EXPECT_EQ(c.weekday, 4);  // 1 is Sunday in every calendar

    // 2021-01-01 is in the last ISO week of 2020, and in the first US week of 2021.
    const Date newYear = at(1609459200);
    // 1 January 2021 is a Friday, so its Monday-based week has three days in 2021, fewer than the
    // four needed. The week belongs to 2020, and yearForWeekOfYear says 2020 although the date's
    // own year is 2021.
    EXPECT_EQ(iso.component(CalendarComponent::weekOfYear, newYear), 53);
    EXPECT_EQ(iso.component(CalendarComponent::yearForWeekOfYear, newYear), 2020);
    Calendar us(Calendar::Identifier::gregorian);
    us.setLocale(Locale("en_US"));
    us.setTimeZone(TimeZone::utc());
    EXPECT_EQ(us.firstWeekday(), 1);
    EXPECT_EQ(us.component(CalendarComponent::weekOfYear, newYear), 1);
    // Setting both week rules by hand overrides those from the locale, and a Gregorian calendar
    // then numbers weeks as the ISO one does.
    us.setFirstWeekday(2);
    us.setMinimumDaysInFirstWeek(4);
    EXPECT_EQ(us.component(CalendarComponent::weekOfYear, newYear), 53);

    // The pair is half open, the first day and one past the last: 29 days in February 2024 give
    // {1, 30}, and 30 days in April give {1, 31}.
    EXPECT_EQ(iso.rangeOfDaysInMonth(at(1707552942)), (std::pair<int, int>{1, 30}));  // February 2024
    EXPECT_EQ(iso.rangeOfDaysInMonth(at(1711929600)), (std::pair<int, int>{1, 31}));  // April 2024
}

TEST(Calendar, BuildsAddsAndComparesDates) {
    auto iso = helperCalendar();
    const Date wednesday = at(1710343200);  // 2024-03-13T15:20:00Z
    // The week helpers: Sunday and Saturday of the week at the same clock time.
    int w = iso.component(CalendarComponent::weekday, iso.startOfDay(wednesday));
    // Wednesday is weekday 4, so Sunday is 1 - 4 = -3 days away and Saturday is 7 - 4 = 3 days
    // away.
    EXPECT_EQ(iso.date(CalendarComponent::day, 1 - w, wednesday), at(1710084000));  // 2024-03-10T15:20:00Z
    EXPECT_EQ(iso.date(CalendarComponent::day, 7 - w, wednesday), at(1710602400));  // 2024-03-16T15:20:00Z

    // The end of the month: next month's day 0 at 23:59 keeps the seconds.
    auto endOfMonth = [&](Date d) {
        auto c = iso.dateComponents({CalendarComponent::year, CalendarComponent::month, CalendarComponent::day,
                                     CalendarComponent::hour, CalendarComponent::minute, CalendarComponent::second},
                                    d);
        // In December this gives month 13. The calendar has to carry it into the next year, and
        // day 0 then steps back to 31 December.
        c.month = *c.month + 1;
        c.day = 0;
        c.hour = 23;
        c.minute = 59;
        return iso.date(c);
    };
    EXPECT_EQ(endOfMonth(at(1707552942)), at(1709251182));  // 2024-02-10T08:15:42Z -> 2024-02-29T23:59:42Z
    EXPECT_EQ(endOfMonth(at(1735689540)), at(1735689540));  // 2024-12-31T23:59:00Z stays

    // Differences are whole units, truncated towards zero, negative backwards.
    const Date a = at(kMarch5At10);
    // The result runs from the first date to the second. An earlier start gives a positive count,
    // and 25 hours hold one whole day.
    EXPECT_EQ(iso.dateComponents({CalendarComponent::day}, a.addingTimeInterval(-25 * 3600), a).day, 1);
    EXPECT_EQ(iso.dateComponents({CalendarComponent::day}, a.addingTimeInterval(2 * 86400), a).day, -2);
    EXPECT_EQ(iso.dateComponents({CalendarComponent::hour}, a.addingTimeInterval(-5400), a).hour, 1);
    // The parts are taken from the largest unit down: 24 whole years, then 2 whole months. The
    // remaining days are dropped because no day component is asked for.
    auto years = iso.dateComponents({CalendarComponent::year, CalendarComponent::month}, at(946684800), a);  // from 2000-01-01
    EXPECT_EQ(years.year, 24);
    EXPECT_EQ(years.month, 2);

    // Adding a month keeps the day when it can and clamps it otherwise.
    EXPECT_EQ(iso.date(CalendarComponent::month, 1, at(1706695200)), at(1709200800));  // 2024-01-31T10:00 -> 2024-02-29T10:00
    DateComponents add;
    add.year = 1;
    add.day = 1;
    add.hour = -1;
    // The year from 5 March 2024 has 365 days, since 29 February 2024 is already past. One day is
    // added and one hour taken off.
    EXPECT_EQ(iso.date(add, a), at(kMarch5At10 + 365 * 86400 + 86400 - 3600));  // 2025-03-06T09:00:00Z

    // A copy with its own zone: iso must stay in UTC, which the last isDate check relies on.
    auto lima = iso;
    lima.setTimeZone(*TimeZone::make("America/Lima"));
    EXPECT_EQ(lima.startOfDay(a), at(1709614800));  // 2024-03-05T00:00-05:00
    EXPECT_TRUE(lima.isDate(a, at(1709614800)));
    // One second before Lima's midnight is already 4 March there, though in UTC it is still 5
    // March.
    EXPECT_FALSE(lima.isDate(a, at(1709614799)));
    EXPECT_TRUE(iso.isDate(a, at(1709596800)));
    // With no component set there is nothing to build a date from, so the result is nullopt and
    // not some default date.
    EXPECT_EQ(iso.date(DateComponents{}), std::nullopt);
}

}  // namespace
}  // namespace sdk::date_formatting_test
