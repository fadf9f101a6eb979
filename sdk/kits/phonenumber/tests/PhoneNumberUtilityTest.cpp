// PhoneNumberUtilityTest.cpp — parsing per region, errors, formats and regions.
#include <sdk/phonenumber/PhoneNumberUtility.h>

#include <gtest/gtest.h>

namespace phone_number_utility_test {

using namespace sdk::phonenumber;

TEST(PhoneNumberUtility, ParsesNationalAndInternationalTextsOfTheRegions) {
    struct Case { const char* text; const char* region; int countryCode; const char* e164; const char* regionOut; };
    const Case cases[] = {
        {"+56 9 6123 4567", "", 56, "+56961234567", "CL"},
        {"9 6123 4567", "CL", 56, "+56961234567", "CL"},
        {"987 654 321", "PE", 51, "+51987654321", "PE"},
        {"+52 55 1234 5678", "MX", 52, "+525512345678", "MX"},
        {"11 2345-6789", "AR", 54, "+541123456789", "AR"},
        {"(+57) 321 456 7890", "", 57, "+573214567890", "CO"},
    };
    for (const auto& c : cases) {
        // Adds the row's text to a failure message, since the loop shares its line numbers among
        // the rows.
        SCOPED_TRACE(c.text);
        auto r = PhoneNumberUtility::parse(c.text, c.region);
        // ASSERT rather than EXPECT, because the lines below dereference the result; a failure
        // here ends the whole test, later rows included.
        ASSERT_TRUE(r) << r.error().message;
        EXPECT_EQ(r->countryCode, c.countryCode);
        // Goes back through the library's own type, so it also checks that the conversion in both
        // directions keeps the number.
        EXPECT_EQ(PhoneNumberUtility::format(*r, PhoneNumberFormat::e164), c.e164);
        EXPECT_EQ(PhoneNumberUtility::regionCode(*r), std::optional<std::string>(c.regionOut));
    }
}

TEST(PhoneNumberUtility, BadTextsGiveTheirError) {
    using K = PhoneNumberError::Kind;
    struct Case { const char* text; const char* region; K kind; };
    // "1" is notANumber rather than too short, since the library wants at least two digits before
    // it treats a text as a number. The 19 digits after +56 exceed its national limit of 17, so
    // that tooLong comes from the library.
    const Case cases[] = {
        {"hola", "CL", K::notANumber},
        {"", "CL", K::notANumber},
        {"61234567", "", K::invalidCountryCode},
        {"+999 1234567", "", K::invalidCountryCode},
        {"1", "CL", K::notANumber},
        {"+56 1234567890123456789", "", K::tooLong},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto r = PhoneNumberUtility::parse(c.text, c.region);
        ASSERT_TRUE(r.isFailure());
        EXPECT_EQ(r.error().kind, c.kind);
    }
    // 300 bytes pass the wrapper's own 250 limit, so this fails before the library is called.
    EXPECT_TRUE(PhoneNumberUtility::parse(std::string(300, '1'), "CL").isFailure());
}

TEST(PhoneNumberUtility, FormatsValidityAndType) {
    auto n = PhoneNumberUtility::parse("961234567", "CL").value();
    EXPECT_EQ(PhoneNumberUtility::format(n, PhoneNumberFormat::international), "+56 9 6123 4567");
    EXPECT_EQ(PhoneNumberUtility::format(n, PhoneNumberFormat::rfc3966), "tel:+56-9-6123-4567");
    EXPECT_TRUE(PhoneNumberUtility::isValid(n));
    EXPECT_EQ(PhoneNumberUtility::type(PhoneNumberUtility::parse("987654321", "PE").value()), PhoneNumberType::mobile);
    EXPECT_EQ(PhoneNumberUtility::type(PhoneNumberUtility::parse("0800 12345", "PE").value()), PhoneNumberType::tollFree);
    // Parsing succeeds because five digits are enough to read; only the validity check rejects
    // them.
    auto shortOne = PhoneNumberUtility::parse("12345", "CL").value();
    EXPECT_FALSE(PhoneNumberUtility::isValid(shortOne));
    EXPECT_EQ(PhoneNumberUtility::countryCode("PE"), 51);
    // An unknown region gives 0 rather than an error.
    EXPECT_EQ(PhoneNumberUtility::countryCode("XX"), 0);
    EXPECT_EQ(PhoneNumberUtility::formatAsYouType("961234567", "CL"), "9 6123 4567");
}

}  // namespace phone_number_utility_test
