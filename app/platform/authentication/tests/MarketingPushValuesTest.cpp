// MarketingPushValuesTest.cpp — the marketing-push identifiers: read once, empty when missing.
#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/authentication/push/MarketingPushValues.h"

namespace Zadovov::marketing_push_values_test {
namespace {

TEST(MarketingPushValues, ReadOnceAndEmptyWhenMissing) {
    ::setenv("ZV_INFO_MARKETING_PUSH_MEMBER_ID", "member-7", 1);
    ::unsetenv("ZV_INFO_MARKETING_PUSH_APPLICATION_ENDPOINT");
    EXPECT_EQ(marketingPushValue(MarketingPushKeys::memberId), "member-7");
    EXPECT_EQ(engagementPushMemberId(), "member-7");
    EXPECT_EQ(engagementPushApplicationEndpoint(), "");
    ::setenv("ZV_INFO_MARKETING_PUSH_MEMBER_ID", "member-8", 1);
    EXPECT_EQ(engagementPushMemberId(), "member-7");  // kept for the whole process
    EXPECT_EQ(marketingPushValue(MarketingPushKeys::memberId), "member-8");
    ::unsetenv("ZV_INFO_MARKETING_PUSH_MEMBER_ID");
}

}  // namespace
}  // namespace Zadovov::marketing_push_values_test
