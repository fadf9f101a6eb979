// TextFormattingTest.cpp — parsing, clamping, cycle codes, the frame tag, initials, address
// templates, country-formatted numbers and the label and text-view helpers.
#include <gtest/gtest.h>

#include <sdk/foundation/Locale.h>
#include <sdk/ui/Gestures.h>

#include "platform/uikit/DateHelper.h"
#include "platform/uikit/Localization.h"
#include "platform/uikit/TextFormatting.h"
#include "UIKitTestSupport.h"

namespace Zadovov::text_formatting_test {
namespace {

// Fixes the text helpers' results for literal inputs, from date parsing to the placeholder inside
// a text view. Most helpers are called directly, but the number helpers also depend on the stored
// country, whose text table supplies separators and currency symbol. Their tests therefore create
// a bundle, write the tables and store the country before the first call. Each call gets a
// formatter of its own, so settings made by one cannot reach the next. The current locale is
// shared by the process and is cleared at the end of those tests.
TEST(TextFormatting, DatesParseWithTheFirstMatchingLayoutOnly) {
    // The offset is applied: 14:30 at three hours behind GMT is 17:30 GMT.
    EXPECT_EQ(toDate("2023-05-10T14:30:00.000-03:00"), toDateGMT("2023-05-10T17:30:00Z"));
    // A text without an offset is read as GMT, not as the device's local time.
    EXPECT_EQ(toDate("2023-05-10T14:30:00"), toDateGMT("2023-05-10T14:30:00Z"));
    // The day comes first: 10/05 is the tenth of May.
    EXPECT_EQ(toDate("10/05/2023 14:30:00"), toDateGMT("2023-05-10T14:30:00Z"));
    EXPECT_FALSE(toDate("2023-05-10").has_value());
}

TEST(TextFormatting, IntegersSubstringsAndCycles) {
    // The whole text has to be a number that fits. Empty text, a trailing letter, a leading blank
    // and a twenty-digit value beyond 64 bits all give an empty optional, never a partial or
    // clipped value.
    EXPECT_FALSE(toNumber("").has_value());
    EXPECT_FALSE(toNumber("12a").has_value());
    EXPECT_FALSE(toNumber(" 7").has_value());
    EXPECT_FALSE(toNumber("99999999999999999999").has_value());
    EXPECT_EQ(toNumber("-7"), -7);
    EXPECT_EQ(substring("abcde", -3, 2), "ab");
    EXPECT_EQ(substring("abcde", 1, 99), "bcde");
    // Positions count characters, not UTF-8 bytes. Counted in bytes, the two-byte ñ would shift
    // the cut and the result would lose its last letter.
    EXPECT_EQ(substring("añoé", 1, 3), "ño");
    // The first four characters are the year and whatever follows goes before the slash. Nothing
    // is padded: "2023" leaves that part empty and "20235" gives a lone 5.
    EXPECT_EQ(cycleDisplayText("202305"), "05/2023");
    EXPECT_EQ(cycleDisplayText("2023"), "/2023");
    EXPECT_EQ(cycleDisplayText("20235"), "5/2023");
}

// The result is a newly built frame tag with a fixed style, into which only the address is copied,
// or empty text when no usable address is found.
TEST(TextFormatting, TheFrameTagTakesOnlyAValidatedSourceAddress) {
    // The width and allowfullscreen attributes are dropped, and the & inside the address is
    // written as &amp; because it lands in an attribute.
    EXPECT_EQ(htmlImageFullWidth("<iframe width=\"560\" src=\"https://video.example/embed/1?a=1&b=2\" allowfullscreen>"),
              "<iframe style=\"width:100%; height:100%;\" src=\"https://video.example/embed/1?a=1&amp;b=2\"></iframe>");
    // The attribute name matches in any case, single quotes work as well, and an image tag also
    // comes out as a frame.
    EXPECT_EQ(htmlImageFullWidth("<img SRC='http://cdn.example/a.png'>"),
              "<iframe style=\"width:100%; height:100%;\" src=\"http://cdn.example/a.png\"></iframe>");
    // Nothing else of the given text reaches the result.
    EXPECT_EQ(htmlImageFullWidth("<iframe data-src=\"x\" onload=\"steal()\" src=\"javascript:alert(1)\">"), "");
    // An attribute that follows the closing quote without a blank does not spoil the match; the
    // address ends at that quote.
    EXPECT_EQ(htmlImageFullWidth("<iframe src=\"https://a.example/\"onload=\"x\">"),
              "<iframe style=\"width:100%; height:100%;\" src=\"https://a.example/\"></iframe>");
    EXPECT_EQ(htmlImageFullWidth("no tag at all"), "");
    EXPECT_EQ(htmlImageFullWidth("<iframe src=\"https://a.example/\"\"><script>\">"),
              "<iframe style=\"width:100%; height:100%;\" src=\"https://a.example/\"></iframe>");
}

TEST(TextFormatting, InitialsAndTemplates) {
    EXPECT_EQ(nameInitials("Ana"), "A");
    // Only the first and last words count, so the middle name is skipped, and the letters keep
    // their case.
    EXPECT_EQ(nameInitials("ana maría López"), "aL");
    EXPECT_EQ(nameInitials("   "), "");
    // A doubled blank yields no empty word, and an accented capital is taken as one whole letter.
    EXPECT_EQ(nameInitials("Óscar  Ñandú"), "ÓÑ");
    // Leading, doubled and trailing separators leave no empty pieces; the blank in "b c" stays
    // because the separator here is a slash.
    EXPECT_EQ(nonEmptyPieces("/a//b c/", '/'), (std::vector<std::string>{"a", "b c"}));
    EXPECT_EQ(nonEmptyPieces("a b", '/'), (std::vector<std::string>{"a b"}));
    EXPECT_TRUE(nonEmptyPieces("//", '/').empty());
    EXPECT_TRUE(nonEmptyPieces("", ' ').empty());
    // The question mark is added even when there are no parameters to follow it.
    EXPECT_EQ(appendingQueryParameters("https://web.example/page", {}), "https://web.example/page?");
    // An address that already has a query is continued with &. The second member of the pair
    // becomes the key and the first the name in braces, so {"userCode", "code"} turns into
    // code={userCode}.
    EXPECT_EQ(appendingQueryParameters("https://web.example/page?x=1", {{"userCode", "code"}}),
              "https://web.example/page?x=1&code={userCode}");
    EXPECT_EQ(appendingQueryParameters("ht tp://bad", {{"a", "b"}}), "");
    EXPECT_GT(width("Pedidos", 40, sdk::Font::systemFont(14)), 0);
    // A value equal to its own ceiling is a whole number, so the measured width is rounded up to
    // full points.
    EXPECT_EQ(width("Pedidos", 40, sdk::Font::systemFont(14)), std::ceil(width("Pedidos", 40, sdk::Font::systemFont(14))));
}

TEST(TextFormatting, NumbersUseTheCountrysSeparatorsAndSymbol) {
    test::ScopedTextBundle bundle;
    // The file carries the country's two-letter code while the stored value is its name: CHILE
    // reads CL.strings.
    test::writeFile(bundle.root() / "CL.strings",
                    test::table({{"number_miles_format", "."}, {"number_decimal_format", ","}, {"currency_symbol", "$"},
                                 {"profile.user-growth.pt", " pt"}, {"profile.user-growth.pts", " pts"}}));
    test::storeCountry("CHILE");
    sdk::Locale::setCurrent(sdk::Locale("es_CL"));
    sdk::NumberFormatter f1, f2, f3, f4, f5, f6, f7, f8;
    // True drops the decimals, and a half rounds up: 2.5 gives 3, where rounding to the even
    // neighbour would give 2.
    EXPECT_EQ(currencyString(f1, 2.5f, true), "$3");
    EXPECT_EQ(currencyString(f2, 1234.5f, false), "$1.234,50");
    // Zero loses its decimals, but 0.5 in the next line keeps both digits.
    EXPECT_EQ(currencyStringDroppingZero(f3, 0), "$0");
    EXPECT_EQ(currencyStringDroppingZero(f4, 0.5f), "$0,50");
    EXPECT_EQ(numberString(f5, 1234.567f, false), "1.234,57");
    EXPECT_EQ(integerString(f6, 1234.5f), "1.235");
    // The value is taken as a percentage already, not multiplied by 100, and the thousands are not
    // grouped.
    EXPECT_EQ(percentString(f7, 1234.5f, 1), "1234,5%");
    EXPECT_EQ(numberString(f8, 1234.567f, true), "1.235");
    EXPECT_EQ(pointsText(1), "1 pt");
    // The number is cut to 1, but the plural is chosen from the uncut 1.5; only exactly 1 takes
    // the singular here.
    EXPECT_EQ(pointsText(1.5f), "1 pts");
    EXPECT_EQ(pointsText(0), "0 pts");
    sdk::Locale::setCurrent(std::nullopt);
}

// The number text groups by three with the country's separator whatever locale the device or the
// process is set to, those without grouping of their own (the POSIX locale, "C") included.
TEST(TextFormatting, NumbersGroupByThreeInEveryDeviceLocale) {
    test::ScopedTextBundle bundle;
    test::writeFile(bundle.root() / "AR.strings",
                    test::table({{"number_miles_format", "."}, {"number_decimal_format", ","}, {"currency_symbol", "$"}}));
    test::writeFile(bundle.root() / "MY.strings",
                    test::table({{"number_miles_format", ","}, {"number_decimal_format", "."}, {"currency_symbol", "RM"}}));
    struct Case {
        const char* country;
        const char* number;    // a decimal value: grouping, up to two fraction digits
        const char* money;     // the currency symbol followed by the grouped number
        const char* integer;
        const char* percent;   // never grouped
    };
    // The two countries use opposite separators, so a value taken from the device's locale would
    // be wrong for at least one. The inputs are exact as floats, 1234567 being below 2 to the
    // 24th, so no digit comes from float rounding.
    const Case cases[] = {{"ARGENTINA", "1.234,25", "$1.234.567", "1.235", "1234,25%"},
                          {"MALAYSIA", "1,234.25", "RM1,234,567", "1,235", "1234.25%"}};
    for (const char* device : {"en_US_POSIX", "C", "es_AR", "en_MY"}) {
        sdk::Locale::setCurrent(sdk::Locale(device));
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(device) + " " + c.country);
            // The country changes inside the loop while the locale stays, so each country's table
            // must be used even right after the other's.
            test::storeCountry(c.country);
            sdk::NumberFormatter f1, f2, f3, f4;
            EXPECT_EQ(numberString(f1, 1234.25f, false), c.number);
            EXPECT_EQ(localized("currency_symbol") + numberString(f2, 1234567.0f, false), c.money);
            EXPECT_EQ(integerString(f3, 1234.5f), c.integer);
            EXPECT_EQ(percentString(f4, 1234.25f, 2), c.percent);
        }
    }
    sdk::Locale::setCurrent(std::nullopt);
}

TEST(TextFormatting, LabelsTextViewsAndTappableText) {
    sdk::Label label;
    setText(label, "Total: ", "$100");
    ASSERT_TRUE(label.attributedText().has_value());
    EXPECT_EQ(label.text(), "Total: $100");
    // "Total: " is seven characters long, so index 8 is the first digit of the second text, the
    // bold part.
    EXPECT_EQ(label.attributedText()->attributes(8).font, sdk::Font::boldSystemFont(16));
    sdk::Label empty;
    addCharacterSpacing(empty, 2);
    // Without text there is nothing to space, and the label must not gain an attributed text.
    EXPECT_FALSE(empty.attributedText().has_value());
    sdk::Label word;
    word.setText("Hola");
    addCharacterSpacing(word, 2);
    EXPECT_EQ(word.attributedText()->attributes(0).kern, 2);
    // The last letter gets no spacing: in "Hola" the letters 0 to 2 carry it and letter 3 does
    // not, so no gap trails the word.
    EXPECT_FALSE(word.attributedText()->attributes(3).kern.has_value());

    auto textView = std::make_shared<sdk::TextView>();
    textView->setFrame({0, 0, 200, 80});
    EXPECT_FALSE(placeholder(*textView).has_value());
    setPlaceholder(*textView, "Escribí un comentario");
    EXPECT_EQ(placeholder(*textView), "Escribí un comentario");
    // The placeholder is a label inside the text view, found by its tag. Its width is the text
    // view's less 5 points on either side: 190 of 200, later 290 of 300.
    auto label100 = textView->viewWithTag(kPlaceholderTag);
    EXPECT_EQ(label100->frame().x(), 5);
    EXPECT_EQ(label100->frame().y(), 6);
    EXPECT_EQ(label100->frame().width(), 190);
    // A new size of the text view lays the placeholder out again.
    textView->setFrame({0, 0, 300, 80});
    EXPECT_EQ(label100->frame().width(), 290);
    // A second call changes the label already there; the single subview checked below shows that
    // none is added.
    setPlaceholder(*textView, "Otro");
    EXPECT_EQ(placeholder(*textView), "Otro");
    EXPECT_EQ(textView->subviews().size(), 1u);

    auto tappable = TappableTextView::make();
    ASSERT_EQ(tappable->textView->gestureRecognizers().size(), 1u);
    tappable->textView->gestureRecognizers()[0]->fire();  // no action: nothing
    int taps = 0;
    tappable->action = [&](TappableTextView&) { ++taps; };
    tappable->textView->gestureRecognizers()[0]->fire();
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(tappable->textView->isEditable);
}

}  // namespace
}  // namespace Zadovov::text_formatting_test
