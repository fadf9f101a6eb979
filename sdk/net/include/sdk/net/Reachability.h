// Reachability.h — whether the machine has a usable network route.
#pragma once

#include <optional>

namespace sdk {

class NetworkReachability {
public:
    // True when some interface is up and running with an IPv4 or IPv6 address that is not a
    // loopback one (nor IPv6 link-local). Reads the interface table each time. A phone set to
    // have no network (isSetOffline()) is never connected.
    static bool isConnected();

    // True when the phone is set to have no network at all: an override of false, or the device
    // setting ZV_NETWORK=offline (a phone in flight mode). Such a phone reaches no host, the
    // loopback that stands in for the company's servers included.
    static bool isSetOffline();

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
