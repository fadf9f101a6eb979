// RecordsTest.cpp — brands, languages, sharing preferences and the consultant record.
#include <RovadaCore/Brand.h>
#include <RovadaCore/Language.h>
#include <RovadaCore/QVConsultantUser.h>
#include <RovadaCore/SharingPreference.h>

#include <gtest/gtest.h>

#include <vector>

namespace records_test {

using namespace RovadaCore;

// The table is written in the order of allCases, so position i must match on both sides. The raw
// value and the name are separate texts: home has the raw value "HOME" but the name "Dizuvev",
// while varavo uses "VARAVO" for both.
TEST(Brand, RawValuesNamesAndOrder) {
    struct Case { Brand brand; std::string_view raw; std::string_view name; };
    const Case cases[] = {
        {Brand::zodod, "ZODOD", "Zodod"},       {Brand::vivozi, "VIVOZI", "Vivozi"},
        {Brand::varavo, "VARAVO", "VARAVO"},    {Brand::home, "HOME", "Dizuvev"},
        {Brand::global, "GLOBAL", "GLOBAL"},    {Brand::consultant, "CONSULTANT", "Zadovov"},
    };
    // A differing count ends the test here, before the loop can index past the end of the shorter
    // list.
    ASSERT_EQ(brand::allCases.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].raw);
        EXPECT_EQ(brand::allCases[i], cases[i].brand);
        EXPECT_EQ(brand::rawValue(cases[i].brand), cases[i].raw);
        EXPECT_EQ(brand::name(cases[i].brand), cases[i].name);
        EXPECT_EQ(brand::fromRawValue(cases[i].raw), cases[i].brand);
    }
}

// Lookup takes the raw value exactly as written. Another letter case, a space on either side and
// the empty text give no brand, and neither does a name: "Dizuvev" belongs to home, which is found
// only as "HOME".
TEST(Brand, RawValuesMatchExactly) {
    for (std::string_view text : {"zodod", "Zodod", " ZODOD", "ZODOD ", "", "Dizuvev"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(brand::fromRawValue(text).has_value());
    }
}

TEST(Language, RawValuesCountryCodesAndOrder) {
    struct Case { Language language; std::string_view raw; std::string_view country; };
    const Case cases[] = {
        {Language::argentina, "es-ar", "AR"}, {Language::brazil, "pt-br", "BR"},  {Language::chile, "es-cl", "CL"},
        {Language::ecuador, "es-ec", "EC"},   {Language::colombia, "es-co", "CO"}, {Language::malaysia, "en-my", "MY"},
        {Language::mexico, "es-mx", "MX"},    {Language::peru, "es-pe", "PE"},
    };
    ASSERT_EQ(language::allCases.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].raw);
        EXPECT_EQ(language::allCases[i], cases[i].language);
        EXPECT_EQ(language::rawValue(cases[i].language), cases[i].raw);
        EXPECT_EQ(language::countryCode(cases[i].language), cases[i].country);
        EXPECT_EQ(language::fromRawValue(cases[i].raw), cases[i].language);
    }
    // Letter case and separator both count: "es-ar" is argentina, but "ES-AR" and "es_ar" are
    // nothing.
    EXPECT_FALSE(language::fromRawValue("ES-AR").has_value());
    EXPECT_FALSE(language::fromRawValue("es_ar").has_value());
}

TEST(SharingPreference, RawValuesAndOrder) {
    // The expected array has three elements by deduction, and arrays of different sizes do not
    // compare, so this line fixes the number of cases as well as their order.
    EXPECT_EQ(sharingPreference::allCases,
              (std::array{SharingPreference::directSales, SharingPreference::digitalSpace, SharingPreference::customerChoice}));
    EXPECT_EQ(sharingPreference::rawValue(SharingPreference::directSales), "WHATSAPP");
    EXPECT_EQ(sharingPreference::rawValue(SharingPreference::digitalSpace), "ECOMMERCE");
    EXPECT_EQ(sharingPreference::rawValue(SharingPreference::customerChoice), "CUSTOMER_DECISION");
    EXPECT_EQ(sharingPreference::fromRawValue("ECOMMERCE"), SharingPreference::digitalSpace);
    EXPECT_FALSE(sharingPreference::fromRawValue("whatsapp").has_value());
}

TEST(QVConsultantUser, EqualityLeavesTheStructureOut) {
    // These two records differ only in their last member, one structure against two, and must
    // still compare equal.
    const QVConsultantUser a{42, "space", 3, "Gold", {{"Region", 1, 1}}};
    const QVConsultantUser b{42, "space", 3, "Gold", {{"Sector", 7, 2}, {"Region", 1, 1}}};
    EXPECT_EQ(a, b);
    EXPECT_NE(a, (QVConsultantUser{42, "", 3, "Gold", {}}));
    // An absent text and an empty text are different values, so nullopt does not equal "".
    EXPECT_NE((QVConsultantUser{42, std::nullopt, 3, "Gold", {}}), (QVConsultantUser{42, "", 3, "Gold", {}}));
    EXPECT_EQ((QVConsultantUser{42, std::nullopt, std::nullopt, std::nullopt, {}}),
              (QVConsultantUser{42, std::nullopt, std::nullopt, std::nullopt, {}}));
    // The empty structure list plays no part in the result here; the id alone, 42 against 43,
    // makes the records differ.
    EXPECT_NE(a, (QVConsultantUser{43, "space", 3, "Gold", {}}));
    EXPECT_NE(a, (QVConsultantUser{42, "space", 4, "Gold", {}}));
    // A structure compared on its own does look at its numbers, even though the user record skips
    // it.
    EXPECT_EQ((QVCommercialStructure{"Region", 1, 1}), (QVCommercialStructure{"Region", 1, 1}));
    EXPECT_NE((QVCommercialStructure{"Region", 1, 1}), (QVCommercialStructure{"Region", 1, 2}));
}

}  // namespace records_test
