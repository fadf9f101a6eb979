// Reachability.h — whether the device has a usable network route, asked before every request.
#pragma once

namespace VizNetwork {

class ReachabilityProtocol {
public:
    virtual ~ReachabilityProtocol() = default;
    virtual bool connected() const = 0;
};

class Reachability final : public ReachabilityProtocol {
public:
    Reachability() = default;
    bool connected() const override { return connectedToNetwork(); }

private:
    // Reachable without a connection that must first be set up.
    static bool connectedToNetwork();
};

}  // namespace VizNetwork
