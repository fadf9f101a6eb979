// ReachabilityTest.cpp — the route check and its test override.
#include <sdk/net/Reachability.h>

#include <gtest/gtest.h>

namespace reachability_test {

TEST(NetworkReachability, OverrideWinsAndIsPutBack) {
    const bool real = sdk::NetworkReachability::isConnected();  // whatever this machine has
    {
        // Each override lasts until its scope closes, so the braces set the order in which they
        // end.
        sdk::ScopedReachabilityOverride offline(false);
        EXPECT_FALSE(sdk::NetworkReachability::isConnected());
        {
            sdk::ScopedReachabilityOverride online(true);
            EXPECT_TRUE(sdk::NetworkReachability::isConnected());
        }
        // Closing the inner scope brings back the outer false, not the machine's own answer, so
        // overrides nest.
        EXPECT_FALSE(sdk::NetworkReachability::isConnected());
    }
    EXPECT_FALSE(sdk::NetworkReachability::currentOverride());
    EXPECT_EQ(sdk::NetworkReachability::isConnected(), real);
}

}  // namespace reachability_test
