// GraphQLEnumerationsTest.cpp — raw values, unknown values, equality and hashing of the catalogue's enumerations.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/graphql/catalogue/GraphQLEnumerations.h"

namespace Zadovov::graphql_enumerations_test {
namespace {

TEST(GraphQLEnumerations, RawValuesMatchExactlyAndCaseSensitively) {
    struct Case {
        std::string raw;
        RPPImageResolutionType expected;
    };
    const std::vector<Case> cases = {
        {"LDPI", RPPImageResolutionType::Case::ldpi},
        {"XHDPI", RPPImageResolutionType::Case::xhdpi},
        {"XXXHDPI", RPPImageResolutionType::Case::xxxhdpi},
        {"xhdpi", RPPImageResolutionType::unknown("xhdpi")},
        {"", RPPImageResolutionType::unknown("")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raw);
        const auto value = RPPImageResolutionType::fromRawValue(c.raw);
        EXPECT_EQ(value, c.expected);
        EXPECT_EQ(value.rawValue(), c.raw);
    }
    EXPECT_EQ(RPPImageResolutionType::fromRawValue("xhdpi").caseValue(), RPPImageResolutionType::Case::unknown);
}

TEST(GraphQLEnumerations, LogoutStatusKnowsItsThreeCases) {
    EXPECT_EQ(GlobalAuthLogoutStatusEnum::fromRawValue("TOKEN_NOT_FOUND"), GlobalAuthLogoutStatusEnum::Case::tokenNotFound);
    EXPECT_EQ(GlobalAuthLogoutStatusEnum::fromRawValue("SUCCESS").rawValue(), "SUCCESS");
    EXPECT_EQ(GlobalAuthLogoutStatusEnum(GlobalAuthLogoutStatusEnum::Case::tokenExpired).rawValue(), "TOKEN_EXPIRED");
    const auto empty = GlobalAuthLogoutStatusEnum::fromRawValue("");
    EXPECT_EQ(empty.caseValue(), GlobalAuthLogoutStatusEnum::Case::unknown);
    EXPECT_EQ(empty.rawValue(), "");
}

TEST(GraphQLEnumerations, AKnownCaseNeverEqualsAnUnknownValueWithItsTextButHashesAlike) {
    const UserOriginEnum known = UserOriginEnum::Case::vivozi;
    const auto unknown = UserOriginEnum::unknown("VIVOZI");
    EXPECT_NE(known, unknown);
    EXPECT_EQ(std::hash<UserOriginEnum>{}(known), std::hash<UserOriginEnum>{}(unknown));
    EXPECT_EQ(UserOriginEnum::unknown("x"), UserOriginEnum::unknown("x"));
    EXPECT_NE(UserOriginEnum::unknown("x"), UserOriginEnum::unknown("y"));
    EXPECT_EQ(known, UserOriginEnum::fromRawValue("VIVOZI"));
}

TEST(GraphQLEnumerations, AllCasesListsTheKnownCasesInOrder) {
    using R = RPPImageResolutionType;
    EXPECT_EQ(R::allCases(), (std::vector<R>{R::Case::ldpi, R::Case::hdpi, R::Case::mdpi, R::Case::xhdpi, R::Case::xxhdpi,
                                             R::Case::xxxhdpi}));
    EXPECT_EQ(UserOriginEnum::allCases(), (std::vector<UserOriginEnum>{UserOriginEnum::Case::zodod, UserOriginEnum::Case::vivozi}));
    EXPECT_EQ(GlobalAuthLogoutStatusEnum::allCases().size(), 3u);
}

}  // namespace
}  // namespace Zadovov::graphql_enumerations_test
