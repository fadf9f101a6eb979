// Proxy.cpp — the connection proxy settings of a provider's session; reachability of the device.
#include <VizNetwork/Proxy.h>
#include <VizNetwork/Reachability.h>

#include <sdk/net/Reachability.h>
#include <sdk/net/URLSession.h>

namespace VizNetwork {

sdk::PropertyValue::Dictionary Proxy::connectionProxyDictionary() const {
    return {
        {std::string(sdk::URLProxyKey::httpsEnable), sdk::PropertyValue(isHTTPS)},
        {std::string(sdk::URLProxyKey::httpsProxy), sdk::PropertyValue(server)},
        {std::string(sdk::URLProxyKey::httpsPort), sdk::PropertyValue(port)},
    };
}

bool Reachability::connectedToNetwork() { return sdk::NetworkReachability::isConnected(); }

}  // namespace VizNetwork
