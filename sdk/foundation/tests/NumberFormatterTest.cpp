// Tests of number formatting and reading across the application's locales.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include <sdk/foundation/NumberFormatter.h>

namespace sdk::number_formatter_test {
namespace {

using Style = NumberFormatter::Style;
using Rounding = NumberFormatter::RoundingMode;

// Gives each check a fresh formatter, so no setting carries over. Overrides belong after this
// call: setting a style brings back that style's digit defaults, as the effective-settings test
// shows, and would undo digits set earlier.
NumberFormatter make(const char* locale, Style style) {
    NumberFormatter f;
    f.setLocale(Locale(locale));
    f.setNumberStyle(style);
    return f;
}

TEST(NumberFormatter, FormatsEachLocalesDecimalCurrencyAndPercentTexts) {
    struct Case {
        const char* locale;
        const char* decimal;
        const char* currency;
        const char* percent;
        const char* symbol;
    };
    // ICU's data: currency texts put a no-break space between symbol and number where the
    // locale does.
    const Case cases[] = {
        {"es_MX", "1,234,567.891", "$1,234,567.89", "26%", "$"},
        {"es_AR", "1.234.567,891", "$\u00a01.234.567,89", "26\u00a0%", "$"},
        {"es_CO", "1.234.567,891", "$\u00a01.234.567,89", "26\u00a0%", "$"},
        {"es_CL", "1.234.567,891", "$1.234.568", "26\u00a0%", "$"},
        {"es_PE", "1,234,567.891", "S/\u00a01,234,567.89", "26\u00a0%", "S/"},
        {"pt_BR", "1.234.567,891", "R$\u00a01.234.567,89", "26%", "R$"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        // The decimal style allows up to three fraction digits, so .891 is written in full.
        EXPECT_EQ(make(c.locale, Style::decimal).string(1234567.891), c.decimal);
        auto currency = make(c.locale, Style::currency);
        // The currency decides the digits: two for most of these, so .891 becomes .89, but none
        // for the Chilean peso, where 1234567.891 rounds up to 1.234.568.
        EXPECT_EQ(currency.string(1234567.891), c.currency);
        // The symbol comes without the no-break space that the currency text may put after it.
        EXPECT_EQ(currency.currencySymbol(), c.symbol);
        // The percent style multiplies by 100 and keeps no decimals: 0.256 is 25.6, written as 26.
        EXPECT_EQ(make(c.locale, Style::percent).string(0.256), c.percent);
        EXPECT_EQ(make(c.locale, Style::none).string(2.5), "2");  // whole numbers, halves to even
    }
}

// The POSIX locale (the default device locale of scripts and tests, and "C" in any spelling)
// has patterns without grouping; its decimal, currency and percent texts group by three as the
// root locale's do, and a locale ICU does not know reads as the root locale, never as the
// machine's own language.
TEST(NumberFormatter, GroupsByThreeWhereTheLocaleGivesNoGrouping) {
    struct Case {
        const char* locale;
        const char* decimal;
        const char* percent;
        const char* currencyDigits;  // whatever symbol and spacing the locale puts around them
    };
    // The first four are spellings of the POSIX locale and xx_YY is a locale ICU does not know.
    // es_AR is the contrast: it has grouping of its own, which must keep its own separators.
    const Case cases[] = {
        {"en_US_POSIX", "1,234,567.891", "1,234,567%", "1,234,567.89"},
        {"C", "1,234,567.891", "1,234,567%", "1,234,567.89"},
        {"C.UTF-8", "1,234,567.891", "1,234,567%", "1,234,567.89"},
        {"POSIX", "1,234,567.891", "1,234,567%", "1,234,567.89"},
        {"xx_YY", "1,234,567.891", "1,234,567%", "1,234,567.89"},
        {"es_AR", "1.234.567,891", "1.234.567\u00a0%", "1.234.567,89"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(make(c.locale, Style::decimal).string(1234567.891), c.decimal);
        EXPECT_EQ(make(c.locale, Style::percent).string(12345.67), c.percent);
        // string() returns an optional; the empty fallback turns a missing text into a failed
        // search that prints what was found.
        const auto currency = make(c.locale, Style::currency).string(1234567.891).value_or("");
        EXPECT_NE(currency.find(c.currencyDigits), std::string::npos) << currency;
        EXPECT_TRUE(make(c.locale, Style::decimal).usesGroupingSeparator());
        EXPECT_EQ(make(c.locale, Style::decimal).groupingSize(), 3);
        EXPECT_EQ(make(c.locale, Style::none).string(1234567.0), "1234567");  // the style none never groups
    }
    // The screens' number text: the country's separators, whatever the device's locale.
    for (const char* locale : {"en_US_POSIX", "C", "es_AR", "es_MX"}) {
        SCOPED_TRACE(locale);
        auto f = make(locale, Style::decimal);
        f.setGroupingSeparator(".");
        f.setDecimalSeparator(",");
        f.setUsesGroupingSeparator(true);
        f.setMinimumFractionDigits(0);
        f.setMaximumFractionDigits(2);
        // With between 0 and 2 fraction digits, 1234.25 keeps both decimals and the whole number
        // below gets no decimal separator.
        EXPECT_EQ(f.string(1234.25), "1.234,25");
        EXPECT_EQ(f.string(1234567), "1.234.567");
        f.setUsesGroupingSeparator(false);  // asked for no grouping, none is given
        EXPECT_EQ(f.string(1234567), "1234567");
    }
}

TEST(NumberFormatter, AppliesSeparatorSymbolDigitAndRoundingOverrides) {
    struct Case {
        const char* name;
        const char* locale;
        Style style;
        // Runs after make() has set the locale and style, so what it sets wins over their
        // defaults.
        std::function<void(NumberFormatter&)> configure;
        double value;
        const char* expected;
    };
    // The money and number texts of the application's screens, with the country's texts.
    auto money = [](std::string symbol, std::string grouping, bool hideDecimals) {
        // Captures by value because the returned function is stored in a Case and runs after these
        // parameters are gone.
        return [=](NumberFormatter& f) {
            // Currency texts have a grouping separator of their own; the number helper below sets
            // the plain one instead.
            f.setCurrencyGroupingSeparator(grouping);
            f.setCurrencySymbol(symbol);
            f.setGroupingSize(3);
            f.setMaximumFractionDigits(hideDecimals ? 0 : 2);
            f.setMinimumFractionDigits(hideDecimals ? 0 : 2);
            // Matters for ties: 2.5 pesos must show as $3, where rounding halves to even would
            // give $2.
            if (hideDecimals) f.setRoundingMode(Rounding::halfUp);
        };
    };
    auto number = [](std::string grouping, std::string decimal, bool hideDecimals) {
        return [=](NumberFormatter& f) {
            f.setGroupingSeparator(grouping);
            f.setDecimalSeparator(decimal);
            f.setMaximumFractionDigits(hideDecimals ? 0 : 2);
            // A minimum of 0 drops trailing zeros, so 12.5 stays "12,5" although two digits are
            // allowed.
            f.setMinimumFractionDigits(0);
        };
    };
    // Meant for the decimal style: the value is already a percentage, so nothing multiplies it by
    // 100 or adds a sign. The empty grouping separator runs the thousands together, and with two
    // digits 12345.675 becomes "12345,68".
    auto percent = [](std::string decimal, int digits) {
        return [=](NumberFormatter& f) {
            f.setGroupingSeparator("");
            f.setDecimalSeparator(decimal);
            f.setMinimumFractionDigits(digits);
            f.setMaximumFractionDigits(digits);
            f.setRoundingMode(Rounding::halfUp);
        };
    };
    // Several values sit on a rounding edge. 1999999.5 without decimals carries through each digit
    // to 2.000.000, while 15234.49 is just under the half and stays 15,234. 0.5 with two fixed
    // digits is padded to 0,50.
    const std::vector<Case> cases = {
        {"currency hiding decimals rounds halves up", "es_CL", Style::currency, money("$", ".", true), 2.5, "$3"},
        {"currency with decimals", "es_MX", Style::currency, money("$", ",", false), 1234.5, "$1,234.50"},
        {"currency of another country's texts", "es_AR", Style::currency, money("$", ".", false), 1234567.0, "$\u00a01.234.567,00"},
        {"peruvian soles", "es_PE", Style::currency, money("S/", ",", true), 15234.49, "S/\u00a015,234"},
        {"brazilian reais", "pt_BR", Style::currency, money("R$", ".", false), 0.5, "R$\u00a00,50"},
        {"colombian pesos", "es_CO", Style::currency, money("$", ".", true), 1999999.5, "$\u00a02.000.000"},
        {"number with decimals", "es_CO", Style::decimal, number(".", ",", false), 1234.567, "1.234,57"},
        {"number without decimals", "es_MX", Style::decimal, number(",", ".", true), 1234.567, "1,235"},
        {"number keeps no needless zeros", "pt_BR", Style::decimal, number(".", ",", false), 12.5, "12,5"},
        {"percent without grouping", "es_AR", Style::decimal, percent(",", 2), 12345.675, "12345,68"},
        {"whole number", "es_CL", Style::decimal, [](NumberFormatter& f) {
             f.setGroupingSeparator(".");
             f.setGroupingSize(3);
             f.setMaximumFractionDigits(0);
             // 1234.5 is a tie whose even neighbour is 1234, so the expected 1.235 proves that
             // halves go up.
             f.setRoundingMode(Rounding::halfUp);
         }, 1234.5, "1.235"},
        {"minimum integer digits", "es_MX", Style::decimal, [](NumberFormatter& f) { f.setMinimumIntegerDigits(3); }, 7, "007"},
        {"no grouping", "es_MX", Style::decimal, [](NumberFormatter& f) { f.setUsesGroupingSeparator(false); }, 1234567, "1234567"},
        {"currency code", "es_MX", Style::currency, [](NumberFormatter& f) { f.setCurrencyCode("USD"); }, 10, "USD\u00a010.00"},
        {"rounding down", "es_MX", Style::decimal, [](NumberFormatter& f) {
             // Down cuts toward zero: one digit of 2.99 is 2.9, where rounding to the nearest
             // would give 3.
             f.setMaximumFractionDigits(1);
             f.setRoundingMode(Rounding::down);
         }, 2.99, "2.9"},
        {"rounding half even", "es_MX", Style::decimal, [](NumberFormatter& f) { f.setMaximumFractionDigits(0); }, 3.5, "4"},
        {"rounding half down", "es_MX", Style::decimal, [](NumberFormatter& f) {
             // Half down sends the tie toward zero, so 3.5 gives 3; the half-even case above turns
             // the same value into 4.
             f.setMaximumFractionDigits(0);
             f.setRoundingMode(Rounding::halfDown);
         }, 3.5, "3"},
        {"rounding ceiling", "es_MX", Style::decimal, [](NumberFormatter& f) {
             // Ceiling goes toward positive infinity, so a negative value shrinks in size: -3.5
             // becomes -3.
             f.setMaximumFractionDigits(0);
             f.setRoundingMode(Rounding::ceiling);
         }, -3.5, "-3"},
        {"three fraction digits in a Spanish locale", "es_AR", Style::decimal, [](NumberFormatter& f) {
             // The comma is the decimal mark in this locale: "85,567" is 85.567 with its three
             // digits, not eighty-five thousand.
             f.setMinimumFractionDigits(3);
             f.setMaximumFractionDigits(3);
         }, 85.567, "85,567"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto f = make(c.locale, c.style);
        // Applied before the first string() call, so the text is produced with the overrides in
        // place.
        c.configure(f);
        EXPECT_EQ(f.string(c.value), c.expected);
    }
}

TEST(NumberFormatter, ReadsWholeNumberTextsOnly) {
    struct Case {
        const char* locale;
        Style style;
        const char* text;
        std::optional<double> expected;
    };
    // The whole text must be used up, or there is no number. In es_AR the comma is the decimal
    // mark, so "1,234.5" stops making sense at the point and is refused rather than read as 1.234;
    // "12,5 reais" fails for its trailing word. A percent text is divided by 100, so "26%" reads
    // as 0.26.
    const Case cases[] = {
        {"es_AR", Style::decimal, "1.234,5", 1234.5},
        {"es_MX", Style::decimal, "1,234.5", 1234.5},
        {"es_AR", Style::decimal, "1,234.5", std::nullopt},
        {"pt_BR", Style::decimal, "12,5 reais", std::nullopt},
        {"es_AR", Style::decimal, "", std::nullopt},
        {"es_AR", Style::decimal, "abc", std::nullopt},
        {"es_AR", Style::currency, "$\u00a01.234,50", 1234.5},
        {"es_MX", Style::currency, "$1,234.50", 1234.5},
        {"es_PE", Style::currency, "S/\u00a015,234.00", 15234.0},
        {"es_MX", Style::percent, "26%", 0.26},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.text);
        EXPECT_EQ(make(c.locale, c.style).number(c.text), c.expected);
    }
}

TEST(NumberFormatter, ReportsItsEffectiveSettings) {
    auto f = make("es_AR", Style::currency);
    // Nobody set a currency: the code follows from the locale's region, and the two fraction
    // digits below from that currency.
    EXPECT_EQ(f.currencyCode(), "ARS");
    EXPECT_EQ(f.decimalSeparator(), ",");
    EXPECT_EQ(f.groupingSeparator(), ".");
    EXPECT_EQ(f.minimumFractionDigits(), 2);
    f.setGroupingSeparator(" ");
    EXPECT_EQ(f.groupingSeparator(), " ");
    f.setMinimumFractionDigits(4);
    // Raising the minimum to 4, above the maximum of 2, pulls the maximum up with it, so the range
    // stays valid.
    EXPECT_EQ(f.maximumFractionDigits(), 4);
    f.setNumberStyle(Style::decimal);  // the style's digit defaults come back
    EXPECT_EQ(f.minimumFractionDigits(), 0);
    EXPECT_EQ(f.maximumFractionDigits(), 3);
    // A copied formatter has settings of its own; the separator changed on the copy must not reach
    // f.
    NumberFormatter copy = f;
    copy.setDecimalSeparator("'");
    EXPECT_EQ(f.decimalSeparator(), ",");
}

// A screen fills each row with a new formatter of the same settings: the format built for the
// first is copied for the next, and any setting that differs builds its own, so each formatter
// writes what its settings say whichever was made first.
TEST(NumberFormatter, AFormatOfTheSameSettingsIsBuiltOnceAndCopied) {
    // Makes a new formatter on each call, as a screen does for each row, so reuse can come only
    // from a format kept outside the formatter.
    auto money = [](const std::string& grouping, const std::string& decimal, int digits) {
        NumberFormatter f;
        f.setLocale(Locale("es_CL"));
        f.setNumberStyle(Style::decimal);
        f.setGroupingSeparator(grouping);
        f.setDecimalSeparator(decimal);
        f.setUsesGroupingSeparator(true);
        f.setGroupingSize(3);
        f.setMinimumFractionDigits(0);
        f.setMaximumFractionDigits(digits);
        return f.string(1234567.891).value_or("(none)");
    };
    const std::string first = money("|", "~", 2);
    // Read after the first text was made, so whatever was built earlier is already in the
    // baseline.
    const std::size_t built = NumberFormatter::formatsBuiltFromTheLocale();
    // Twenty more formatters with equal settings must leave the counter where it was.
    for (int row = 0; row < 20; ++row) EXPECT_EQ(money("|", "~", 2), first);
    EXPECT_EQ(NumberFormatter::formatsBuiltFromTheLocale(), built);
    EXPECT_EQ(first, "1|234|567~89");
    struct Case {
        const char* grouping;
        const char* decimal;
        int digits;
        const char* says;
    };
    // Each case differs from the first in what tells formats apart: no decimals, where .891 rounds
    // 567 up to 568; the two separators swapped; and a grouping separator of two characters.
    // Confusing any of them with a kept format would write the wrong text.
    const Case cases[] = {{"|", "~", 0, "1|234|568"}, {"~", "|", 2, "1~234~567|89"}, {"||", "~", 2, "1||234||567~89"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        EXPECT_EQ(money(c.grouping, c.decimal, c.digits), c.says);
    }
    // One build for each of the three cases. The sum relies on their settings being new to the
    // process, so a case added here must not repeat settings formatted before.
    EXPECT_EQ(NumberFormatter::formatsBuiltFromTheLocale(), built + 3);
    // A copy of a kept format is the formatter's own: changing it changes no other.
    NumberFormatter a = make("es_CL", Style::decimal);
    NumberFormatter b = make("es_CL", Style::decimal);
    // Both are formatted while their settings are still equal, so the change to b below is made on
    // a formatter already in use.
    ASSERT_EQ(a.string(1.5), b.string(1.5));
    b.setDecimalSeparator("#");
    EXPECT_EQ(a.string(1.5).value_or(""), "1,5");
    EXPECT_EQ(b.string(1.5).value_or(""), "1#5");
}

}  // namespace
}  // namespace sdk::number_formatter_test
