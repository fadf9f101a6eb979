// Router.h — the router registry: modules that cannot link each other register a factory per
// router protocol and resolve a freshly made router by that protocol.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <VirazEdad/TypeName.h>

namespace sdk {
class ViewController;
}

namespace VirazEdad {

class ShowcaseHostManagerProtocol;

// The root of every object a factory can make (the routers derive from it).
class AnyObject {
public:
    virtual ~AnyObject() = default;
};
using AnyObjectPtr = std::shared_ptr<AnyObject>;
using ViewControllerPtr = std::shared_ptr<sdk::ViewController>;

// --- The router protocols ---
class CardsRouterDelegate : public virtual AnyObject {
public:
    virtual AnyObjectPtr setupViewWithInitialBrand(AnyObjectPtr initialBrand, ViewControllerPtr parentController,
                                                   AnyObjectPtr delegate) = 0;
    virtual void reloadViewWithBrand(AnyObjectPtr brand) = 0;
};
class CartRouterDelegate : public virtual AnyObject {
public:
    virtual void startAt(ViewControllerPtr viewController, bool shouldSync) = 0;
};
class CheckoutRouterDelegate : public virtual AnyObject {
public:
    virtual void startAt(ViewControllerPtr viewController) = 0;
};
class CSATRouterDelegate : public virtual AnyObject {
public:
    virtual AnyObjectPtr start(AnyObjectPtr object) = 0;
};
class GuidanceRouterDelegate : public virtual AnyObject {
public:
    // The view controller the caller presents.
    virtual ViewControllerPtr start(std::int64_t value, bool isAuto) = 0;
};
class HomeRouterDelegate : public virtual AnyObject {
public:
    virtual AnyObjectPtr start(AnyObjectPtr object) = 0;
};
class MenuRouterDelegate : public virtual AnyObject {
public:
    virtual AnyObjectPtr start() = 0;
};
class NotificationRouterDelegate : public virtual AnyObject {
public:
    virtual AnyObjectPtr start() = 0;
};
class OnboardingRouterDelegate : public virtual AnyObject {
public:
    virtual AnyObjectPtr start(AnyObjectPtr object) = 0;
};
class ShowcaseRouterDelegate : public virtual AnyObject {
public:
    // The showcase's first view controller.
    virtual ViewControllerPtr startWithHostManager(std::shared_ptr<ShowcaseHostManagerProtocol> hostManager) = 0;
};
class TermsRouterDelegate : public virtual AnyObject {
public:
    virtual AnyObjectPtr start(AnyObjectPtr object) = 0;
    virtual AnyObjectPtr startPermissions() = 0;
    virtual void startSustainableTermIfNeededFromParent(ViewControllerPtr parent) = 0;
};

// A registry of factories keyed by the plain name of the registered type. Read and written
// without a lock: registration at launch and resolution from screens, on the main thread.
class RouterManager {
public:
    // A factory: no arguments, returns an object of any kind or nothing (an empty std::any).
    using Factory = std::function<std::any()>;
    // The object-runtime form: a block returning an object or nothing.
    using ObjectFactory = std::function<AnyObjectPtr()>;

    virtual ~RouterManager() = default;

    // Each entry holds a Factory under its type's key.
    std::map<std::string, std::any> routerMap;

    // Stores the factory under the plain name of `T`, replacing an earlier one.
    template <class T>
    void registerType(Factory factory) {
        registerFactory(unqualifiedTypeName<T>(), std::move(factory));
    }
    template <class T>
    void unregisterType() {
        unregisterKey(unqualifiedTypeName<T>());
    }
    // What the factory registered for `T` makes now; nothing without one.
    template <class T>
    std::any resolveType() const {
        return resolveKey(unqualifiedTypeName<T>());
    }

    // Object-runtime forms, keyed by the type's name.
    void registerObject(const std::string& typeName, ObjectFactory factory);
    void unregisterObject(const std::string& typeName) { unregisterKey(typeName); }
    AnyObjectPtr resolveObject(const std::string& typeName) const;

protected:
    virtual void registerFactory(const std::string& key, Factory factory);
    virtual void unregisterKey(const std::string& key);
    virtual std::any resolveKey(const std::string& key) const;
};

// The process-wide registry, with one typed resolver per router protocol. Each resolver logs
// its info line, then answers the registered factory's object when it conforms, else nothing.
class Router final : public RouterManager {
public:
    static Router& shared();

    std::shared_ptr<CardsRouterDelegate> cards() const;
    std::shared_ptr<CartRouterDelegate> cart() const;
    std::shared_ptr<CheckoutRouterDelegate> checkout() const;
    std::shared_ptr<CSATRouterDelegate> csat() const;
    std::shared_ptr<GuidanceRouterDelegate> guidance() const;
    std::shared_ptr<HomeRouterDelegate> home() const;
    std::shared_ptr<MenuRouterDelegate> menu() const;
    std::shared_ptr<NotificationRouterDelegate> notification() const;
    std::shared_ptr<OnboardingRouterDelegate> onboarding() const;
    std::shared_ptr<ShowcaseRouterDelegate> showcase() const;
    std::shared_ptr<TermsRouterDelegate> terms() const;

    // The object of `resolved` as protocol `T`, when it is one.
    template <class T>
    static std::shared_ptr<T> conforming(const std::any& resolved) {
        if (const auto* object = std::any_cast<AnyObjectPtr>(&resolved)) return std::dynamic_pointer_cast<T>(*object);
        if (const auto* typed = std::any_cast<std::shared_ptr<T>>(&resolved)) return *typed;
        return nullptr;
    }

private:
    template <class T>
    std::shared_ptr<T> typed(const char* infoLine) const;
};

}  // namespace VirazEdad
