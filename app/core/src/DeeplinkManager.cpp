// DeeplinkManager.cpp — route lookup by path and the pending-link rules.
#include <VirazEdad/DeeplinkManager.h>

namespace VirazEdad {

DeeplinkManager& DeeplinkManager::shared() {
    static DeeplinkManager instance;
    return instance;
}

std::string DeeplinkManager::routingPath(const sdk::URL& url) {
    std::string path = url.path();
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

std::shared_ptr<DeeplinkRoute> DeeplinkManager::route(const sdk::URL& url) const {
    if (routes_.empty()) return nullptr;
    auto it = routes_.find(routingPath(url));
    return it == routes_.end() ? nullptr : it->second;
}

void DeeplinkManager::registerRoute(std::shared_ptr<DeeplinkRoute> route) {
    if (!route) return;
    routes_[route->path()] = std::move(route);
}

bool DeeplinkManager::registerPendingURL(const sdk::URL& url, const sdk::PropertyDictionary& withParameters) {
    if (!route(url)) return false;
    pendingURL_[url] = withParameters;
    return true;
}

void DeeplinkManager::openPendingURLIfAvailable(const std::shared_ptr<sdk::ViewController>& fromViewController) {
    if (pendingURL_.empty()) return;
    auto first = pendingURL_.begin();
    auto destination = route(first->first);
    if (!destination) return;
    auto parameters = first->second;
    // The links pending now go before the route opens: one the route (or anything it starts)
    // registers while opening stays pending for the next call.
    pendingURL_.clear();
    destination->open(fromViewController, parameters);
}

bool DeeplinkManager::openURL(const sdk::URL& url, const std::shared_ptr<sdk::ViewController>& fromViewController,
                              const sdk::PropertyDictionary& withParameters) {
    auto destination = route(url);
    if (!destination) return false;
    destination->open(fromViewController, withParameters);
    return true;
}

}  // namespace VirazEdad
