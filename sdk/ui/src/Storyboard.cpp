// Storyboard.cpp — the registries of scenes and interface files.
#include <sdk/ui/Storyboard.h>

#include <cstdio>
#include <map>
#include <mutex>

#include <sdk/ui/ViewController.h>

namespace sdk {

namespace {

// Maps storyboard names and scene identifiers to factories that build view controllers, and
// interface file names to factories that build views. Registration fills one process-wide set of
// maps behind a single mutex; instantiation looks a factory up under that mutex, copies it out and
// runs it after unlocking. A missing entry is logged to stderr and yields null. A storyboard's
// initial scene is stored as an identifier, so it goes through the same lookup as a named scene.
struct Scenes {
    std::mutex mutex;
    std::map<std::string, std::map<std::string, Storyboard::Factory>> factories;
    std::map<std::string, std::string> initial;
    std::map<std::string, Nib::Factory> nibs;
};

Scenes& scenes() {
    // Built on first use and never deleted, so registration can run during static initialization
    // and lookups still work while other statics are destroyed.
    static auto* s = new Scenes();
    return *s;
}

}  // namespace

void Storyboard::registerFactory(const std::string& storyboard, const std::string& identifier, Factory factory,
                                 bool isInitial) {
    auto& s = scenes();
    std::lock_guard lock(s.mutex);
    s.factories[storyboard][identifier] = std::move(factory);
    // A later initial scene for the same storyboard replaces the earlier one.
    if (isInitial) s.initial[storyboard] = identifier;
}

bool Storyboard::hasScene(const std::string& storyboard, const std::string& identifier) {
    auto& s = scenes();
    std::lock_guard lock(s.mutex);
    auto it = s.factories.find(storyboard);
    return it != s.factories.end() && it->second.count(identifier) > 0;
}

void Storyboard::unregisterStoryboard(const std::string& storyboard) {
    auto& s = scenes();
    std::lock_guard lock(s.mutex);
    s.factories.erase(storyboard);
    s.initial.erase(storyboard);
}

std::shared_ptr<ViewController> Storyboard::instantiateViewController(const std::string& identifier) const {
    // The factory runs outside the lock: std::mutex is not recursive, so a factory that registers
    // or instantiates another scene would otherwise deadlock.
    Factory factory;
    {
        auto& s = scenes();
        std::lock_guard lock(s.mutex);
        auto board = s.factories.find(name_);
        if (board != s.factories.end()) {
            auto it = board->second.find(identifier);
            if (it != board->second.end()) factory = it->second;
        }
    }
    if (!factory) {
        std::fprintf(stderr, "[sdk.ui] no scene \"%s\" in storyboard \"%s\"\n", identifier.c_str(), name_.c_str());
        return nullptr;
    }
    auto controller = factory();
    // The controller gets its own copy of this storyboard, so it does not depend on the caller's
    // object staying alive.
    if (controller) controller->setStoryboard(std::make_shared<Storyboard>(*this));
    return controller;
}

std::shared_ptr<ViewController> Storyboard::instantiateInitialViewController() const {
    std::string identifier;
    {
        auto& s = scenes();
        std::lock_guard lock(s.mutex);
        auto it = s.initial.find(name_);
        if (it != s.initial.end()) identifier = it->second;
    }
    if (identifier.empty()) {
        std::fprintf(stderr, "[sdk.ui] storyboard \"%s\" has no initial scene\n", name_.c_str());
        return nullptr;
    }
    return instantiateViewController(identifier);
}

void Nib::registerFactory(const std::string& name, Factory factory) {
    auto& s = scenes();
    std::lock_guard lock(s.mutex);
    s.nibs[name] = std::move(factory);
}

bool Nib::exists(const std::string& name) {
    auto& s = scenes();
    std::lock_guard lock(s.mutex);
    return s.nibs.count(name) > 0;
}

std::shared_ptr<View> Nib::instantiate(const std::string& name) {
    Factory factory;
    {
        auto& s = scenes();
        std::lock_guard lock(s.mutex);
        auto it = s.nibs.find(name);
        if (it != s.nibs.end()) factory = it->second;
    }
    if (!factory) {
        std::fprintf(stderr, "[sdk.ui] no interface file \"%s\"\n", name.c_str());
        return nullptr;
    }
    return factory();
}

}  // namespace sdk
