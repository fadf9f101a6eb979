// Reachability.cpp — a usable route exists when an interface is up with a non-loopback address.
#include <sdk/net/Reachability.h>

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <cstdlib>
#include <cstring>
#include <mutex>

namespace sdk {
namespace {

// Decides whether the network counts as reachable by asking up to three sources in turn: a
// process-wide override, the ZV_NETWORK setting and the system's interface list. The override is
// one optional behind one mutex, and readers get a copy, so the lock is not held during the
// interface scan. The scoped type saves the override it finds and puts it back when destroyed, so
// nested scopes must end in reverse order.
std::mutex& overrideMutex() {
    static std::mutex m;
    return m;
}
// Hold overrideMutex while using the reference. Empty means no override, which is not the same as
// an override of false.
std::optional<bool>& overrideValue() {
    static std::optional<bool> v;
    return v;
}

bool usableAddress(const sockaddr* addr) {
    if (!addr) return false;
    if (addr->sa_family == AF_INET) {
        const auto* in = reinterpret_cast<const sockaddr_in*>(addr);
        const uint32_t a = ntohl(in->sin_addr.s_addr);
        return (a >> 24) != 127 && a != 0 && (a >> 16) != 0xA9FE;  // not loopback, unset or link-local
    }
    if (addr->sa_family == AF_INET6) {
        const auto* in6 = reinterpret_cast<const sockaddr_in6*>(addr);
        return !IN6_IS_ADDR_LOOPBACK(&in6->sin6_addr) && !IN6_IS_ADDR_LINKLOCAL(&in6->sin6_addr) &&
               !IN6_IS_ADDR_UNSPECIFIED(&in6->sin6_addr);
    }
    return false;
}

}  // namespace

bool NetworkReachability::isSetOffline() {
    if (auto o = currentOverride()) return !*o;
    const char* setting = std::getenv("ZV_NETWORK");
    return setting && std::strcmp(setting, "offline") == 0;
}

bool NetworkReachability::isConnected() {
    if (auto o = currentOverride()) return *o;
    if (isSetOffline()) return false;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool connected = false;
    for (ifaddrs* it = list; it && !connected; it = it->ifa_next) {
        const unsigned flags = it->ifa_flags;
        if ((flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK) && usableAddress(it->ifa_addr)) {
            connected = true;
        }
    }
    // The loop ends through its condition instead of returning, so a match also reaches this call.
    freeifaddrs(list);
    return connected;
}

void NetworkReachability::setOverride(std::optional<bool> connected) {
    std::lock_guard lock(overrideMutex());
    overrideValue() = connected;
}

std::optional<bool> NetworkReachability::currentOverride() {
    std::lock_guard lock(overrideMutex());
    return overrideValue();
}

ScopedReachabilityOverride::ScopedReachabilityOverride(bool connected)
    : previous_(NetworkReachability::currentOverride()) {
    NetworkReachability::setOverride(connected);
}

ScopedReachabilityOverride::~ScopedReachabilityOverride() { NetworkReachability::setOverride(previous_); }

}  // namespace sdk
