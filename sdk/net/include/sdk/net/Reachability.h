// Reachability.h — whether the machine has a usable network route.
#pragma once

#include <optional>

namespace sdk {

class NetworkReachability {
public:
    // True when some interface is up and running with an IPv4 or IPv6 address that is not a
    // loopback one (nor IPv6 link-local). Reads the interface table each time.
    static bool isConnected();

    // Tests: a fixed answer for isConnected(), or nothing to read the interfaces again.
    static void setOverride(std::optional<bool> connected);
    static std::optional<bool> currentOverride();
};

// Sets an override for the scope of a test and puts the earlier one back after.
class ScopedReachabilityOverride {
public:
    explicit ScopedReachabilityOverride(bool connected);
    ~ScopedReachabilityOverride();
    ScopedReachabilityOverride(const ScopedReachabilityOverride&) = delete;
    ScopedReachabilityOverride& operator=(const ScopedReachabilityOverride&) = delete;

private:
    std::optional<bool> previous_;
};

}  // namespace sdk
