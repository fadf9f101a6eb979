// DeeplinkManager.h — a dispatcher of deep links by URL path: routes registered per path, links
// opened at once or kept pending until a screen opens them.
#pragma once

#include <map>
#include <memory>
#include <string>

#include <sdk/foundation/PropertyValue.h>
#include <sdk/net/URL.h>

namespace sdk {
class ViewController;
}

namespace VirazEdad {

// A destination a module offers.
class DeeplinkRoute {
public:
    virtual ~DeeplinkRoute() = default;
    // The URL path this route answers for ("/mod/notebook"), compared as exact text.
    virtual std::string path() const = 0;
    virtual void open(const std::shared_ptr<sdk::ViewController>& from, const sdk::PropertyDictionary& parameters) = 0;
};

// Runs on the main thread; takes no locks.
class DeeplinkManager {
public:
    static DeeplinkManager& shared();

    DeeplinkManager() = default;
    DeeplinkManager(const DeeplinkManager&) = delete;
    DeeplinkManager& operator=(const DeeplinkManager&) = delete;

    // A later route for the same path replaces the earlier one.
    void registerRoute(std::shared_ptr<DeeplinkRoute> route);
    bool hasPendingURL() const { return !pendingURL_.empty(); }
    // Keeps the link pending (replacing the parameters of the same URL) when a route answers
    // for its path; false, and nothing kept, otherwise.
    bool registerPendingURL(const sdk::URL& url, const sdk::PropertyDictionary& withParameters);
    // Opens the first pending link when its route exists, dropping every link pending at the
    // call; a link registered while the route opens stays pending.
    void openPendingURLIfAvailable(const std::shared_ptr<sdk::ViewController>& fromViewController);
    // Opens the link at once when a route answers for its path; the pending links stay as they are.
    bool openURL(const sdk::URL& url, const std::shared_ptr<sdk::ViewController>& fromViewController,
                 const sdk::PropertyDictionary& withParameters);

    // The path a URL is routed by: decoded, without scheme, host, query, fragment or trailing slash.
    static std::string routingPath(const sdk::URL& url);

    const std::map<std::string, std::shared_ptr<DeeplinkRoute>>& routes() const { return routes_; }
    const std::map<sdk::URL, sdk::PropertyDictionary>& pendingURL() const { return pendingURL_; }

private:
    std::shared_ptr<DeeplinkRoute> route(const sdk::URL& url) const;

    std::map<std::string, std::shared_ptr<DeeplinkRoute>> routes_;
    std::map<sdk::URL, sdk::PropertyDictionary> pendingURL_;
};

}  // namespace VirazEdad
