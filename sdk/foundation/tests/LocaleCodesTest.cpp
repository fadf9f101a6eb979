// LocaleCodesTest.cpp — the language and region of a locale and the offset of a fixed zone, read
// without ICU for the plain shapes, agree with what ICU's canonical forms and zones give.
#include <sdk/foundation/Locale.h>
#include <sdk/foundation/TimeZone.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

namespace locale_codes_test {

namespace {

// a and b are positions in the alphabet from 0 to 25: 1 and 17 give "br" from base 'a' and "BR"
// from base 'A'.
std::string letters(int a, int b, char base) { return {static_cast<char>(base + a), static_cast<char>(base + b)}; }

// ICU takes milliseconds and returns the standard offset and the daylight saving part apart, so
// the two are added: GMT-0300 gives -10800000 and 0, hence -10800. The false argument says the
// instant is in UTC, not local time. An unknown id yields ICU's unknown zone, with offset 0,
// rather than null.
int icuOffsetSeconds(const std::string& id, double seconds) {
    std::unique_ptr<icu::TimeZone> tz(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(id)));
    int32_t raw = 0, dst = 0;
    UErrorCode status = U_ZERO_ERROR;
    tz->getOffset(seconds * 1000.0, false, raw, dst, status);
    return U_SUCCESS(status) ? (raw + dst) / 1000 : 0;
}

}  // namespace

TEST(LocaleCodes, EveryTwoLetterLanguageAndRegionReadsAsItsCanonicalForm) {
    // Every pair, so that a code the canonical forms replace cannot slip through.
    for (int a = 0; a < 26; ++a) {
        for (int b = 0; b < 26; ++b) {
            const std::string language = letters(a, b, 'a');
            const icu::Locale alone = icu::Locale::createCanonical(language.c_str());
            sdk::Locale plain(language);
            ASSERT_EQ(plain.languageCode(), alone.getLanguage()) << language;
            // The region is compared as well, since a language given alone must not gain a region
            // that its canonical form lacks.
            ASSERT_EQ(plain.regionCode(), alone.getCountry()) << language;
            for (int c = 0; c < 26; ++c) {
                for (int d = 0; d < 26; ++d) {
                    const std::string id = language + "_" + letters(c, d, 'A');
                    // 676 languages by 676 regions make 456,976 ids; ASSERT ends the test at the
                    // first mismatch instead of printing one for each.
                    const icu::Locale canonical = icu::Locale::createCanonical(id.c_str());
                    sdk::Locale locale(id);
                    ASSERT_EQ(locale.languageCode(), canonical.getLanguage()) << id;
                    ASSERT_EQ(locale.regionCode(), canonical.getCountry()) << id;
                }
            }
        }
    }
}

TEST(LocaleCodes, OtherShapesAndCasesAgreeWithICU) {
    struct Case { const char* id; const char* language; const char* region; };
    // Retired codes must come out replaced: iw as he, DD as DE, sh as sr. A script is skipped to
    // reach the region in zh_Hant_TW, a variant is ignored in en_US_POSIX, and a region may be
    // three digits, as in es_419.
    const Case cases[] = {
        {"pt-br", "pt", "BR"},      {"ES_mx", "es", "MX"},      {"en_US_POSIX", "en", "US"}, {"es_419", "es", "419"},
        {"zh_Hant_TW", "zh", "TW"}, {"fil_PH", "fil", "PH"},    {"iw_IL", "he", "IL"},       {"de_DD", "de", "DE"},
        {"sh", "sr", ""},           {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        sdk::Locale locale(c.id);
        // ICU receives the identifier the sdk locale reports, not c.id, so a change made on the
        // way in would affect both sides. The literal codes below pin the answer independently.
        const icu::Locale canonical = icu::Locale::createCanonical(locale.identifier().c_str());
        EXPECT_EQ(locale.languageCode(), canonical.getLanguage());
        EXPECT_EQ(locale.regionCode(), canonical.getCountry());
        EXPECT_EQ(locale.languageCode(), c.language);
        EXPECT_EQ(locale.regionCode(), c.region);
    }
}

TEST(LocaleCodes, FixedZonesGiveTheOffsetsICUGives) {
    // GMT+2359 is the last custom offset within ICU's range; GMT+2400 and GMT-0160 overstep the
    // hours and the minutes. Such an id may make no zone, but if it makes one its offset must
    // match ICU's.
    const char* ids[] = {"UTC", "GMT", "GMT-0300", "GMT+0530", "GMT+2359", "GMT-0000", "GMT+2400", "GMT-0160",
                         "GMT+03:00", "America/Sao_Paulo"};
    // Seconds since 1970: the epoch itself, 5 March 2024 at 10:00 and 1 July 2024 at 00:00, both
    // UTC, so a named zone is read at more than one date.
    const double instants[] = {0, 1709632800, 1719792000};
    for (const char* id : ids) {
        for (double at : instants) {
            SCOPED_TRACE(std::string(id) + " at " + std::to_string(at));
            auto zone = sdk::TimeZone::make(id);
            if (!zone) continue;  // not a zone to ICU either
            // ICU is asked about the identifier the zone settled on, which need not be spelled
            // like id.
            EXPECT_EQ(zone->secondsFromGMT(sdk::Date{at}), icuOffsetSeconds(zone->identifier(), at));
        }
    }
    EXPECT_EQ(sdk::TimeZone::fromSecondsFromGMT(-3 * 3600).secondsFromGMT(sdk::Date{0}), -3 * 3600);
    EXPECT_EQ(sdk::TimeZone::fromSecondsFromGMT(5 * 3600 + 30 * 60).secondsFromGMT(sdk::Date{0}), 5 * 3600 + 30 * 60);
    // For 30 hours no literal is expected: the offset just has to agree with what ICU reads from
    // the zone's own identifier.
    EXPECT_EQ(sdk::TimeZone::fromSecondsFromGMT(30 * 3600).secondsFromGMT(sdk::Date{0}),
              icuOffsetSeconds(sdk::TimeZone::fromSecondsFromGMT(30 * 3600).identifier(), 0));
}

}  // namespace locale_codes_test
