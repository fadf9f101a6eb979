// Router.cpp — the registry's storage and the typed resolvers of the process-wide router.
#include <VirazEdad/Router.h>

#include <VirazEdad/Logger.h>

namespace VirazEdad {

// Keeps factories under text keys and builds objects only when they are asked for. Registering a
// key again replaces its factory, and each resolve runs the factory anew, so the factory decides
// whether callers share an object. registerObject and resolveObject wrap and unwrap object
// pointers in std::any, and the Router accessors add a log line and the cast to their delegate
// type.
void RouterManager::registerFactory(const std::string& key, Factory factory) { routerMap[key] = std::move(factory); }

void RouterManager::unregisterKey(const std::string& key) { routerMap.erase(key); }

std::any RouterManager::resolveKey(const std::string& key) const {
    if (routerMap.empty()) return {};
    auto it = routerMap.find(key);
    if (it == routerMap.end()) return {};
    // The pointer form of any_cast gives null instead of throwing when the entry holds another
    // type. The second test keeps an empty factory from being called.
    const auto* factory = std::any_cast<Factory>(&it->second);
    if (!factory || !*factory) return {};
    return (*factory)();
}

void RouterManager::registerObject(const std::string& typeName, ObjectFactory factory) {
    if (!factory) {
        // The key still gets an entry, which replaces an earlier factory and resolves to nothing.
        registerFactory(typeName, [] { return std::any(); });
        return;
    }
    registerFactory(typeName, [factory = std::move(factory)]() -> std::any {
        auto object = factory();
        if (!object) return {};
        return object;
    });
}

AnyObjectPtr RouterManager::resolveObject(const std::string& typeName) const {
    auto resolved = resolveKey(typeName);
    // The cast needs exactly AnyObjectPtr: a factory set through registerFactory that returns
    // another pointer type resolves to null here.
    if (const auto* object = std::any_cast<AnyObjectPtr>(&resolved)) return *object;
    return nullptr;
}

Router& Router::shared() {
    static Router instance;
    return instance;
}

template <class T>
std::shared_ptr<T> Router::typed(const char* infoLine) const {
    // Written before the lookup, so it records the request and not its result.
    Logger::info(infoLine);
    return conforming<T>(resolveType<T>());
}

// typed is a template defined in this source file, so the accessors that use it have to be defined
// here too.
std::shared_ptr<CardsRouterDelegate> Router::cards() const { return typed<CardsRouterDelegate>("Cards router resolved"); }
std::shared_ptr<CartRouterDelegate> Router::cart() const { return typed<CartRouterDelegate>("Cart router resolved"); }
std::shared_ptr<CheckoutRouterDelegate> Router::checkout() const {
    return typed<CheckoutRouterDelegate>("Checkout router resolved");
}
std::shared_ptr<CSATRouterDelegate> Router::csat() const { return typed<CSATRouterDelegate>("CSAT router resolved"); }
std::shared_ptr<GuidanceRouterDelegate> Router::guidance() const {
    return typed<GuidanceRouterDelegate>("Guidance router resolved");
}
std::shared_ptr<HomeRouterDelegate> Router::home() const { return typed<HomeRouterDelegate>("Home router resolved"); }
std::shared_ptr<MenuRouterDelegate> Router::menu() const { return typed<MenuRouterDelegate>("Menu AppZK router resolved"); }
std::shared_ptr<NotificationRouterDelegate> Router::notification() const {
    return typed<NotificationRouterDelegate>("Notification AppZK router resolved");
}
std::shared_ptr<OnboardingRouterDelegate> Router::onboarding() const {
    return typed<OnboardingRouterDelegate>("Onboarding router resolved");
}
std::shared_ptr<ShowcaseRouterDelegate> Router::showcase() const {
    return typed<ShowcaseRouterDelegate>("Showcase router resolved");
}
std::shared_ptr<TermsRouterDelegate> Router::terms() const { return typed<TermsRouterDelegate>("Terms router resolved"); }

}  // namespace VirazEdad
