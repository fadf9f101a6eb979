// Storyboard.h — scenes and interface files by name, built by factories that modules register at start-up.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace sdk {

class View;
class ViewController;

// A storyboard: a name under which scenes are registered. Asking for a scene nobody registered
// logs "[sdk.ui] no scene ..." and returns nullptr.
class Storyboard {
public:
    using Factory = std::function<std::shared_ptr<ViewController>()>;

    explicit Storyboard(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }

    std::shared_ptr<ViewController> instantiateViewController(const std::string& identifier) const;
    template <class T>
    std::shared_ptr<T> instantiateViewController(const std::string& identifier) const {
        return std::dynamic_pointer_cast<T>(instantiateViewController(identifier));
    }
    std::shared_ptr<ViewController> instantiateInitialViewController() const;

    // Registers the scene `identifier` of `storyboard`; the initial scene is the one marked so.
    static void registerFactory(const std::string& storyboard, const std::string& identifier, Factory factory,
                                bool isInitial = false);
    static bool hasScene(const std::string& storyboard, const std::string& identifier);
    static void unregisterStoryboard(const std::string& storyboard);

private:
    std::string name_;
};

// Interface files (nibs) for views and cells.
class Nib {
public:
    using Factory = std::function<std::shared_ptr<View>()>;
    static void registerFactory(const std::string& name, Factory factory);
    static bool exists(const std::string& name);
    // A new view from the interface file, or nullptr (logged) when none is registered.
    static std::shared_ptr<View> instantiate(const std::string& name);
    template <class T>
    static std::shared_ptr<T> instantiate(const std::string& name) {
        return std::dynamic_pointer_cast<T>(instantiate(name));
    }
};

}  // namespace sdk
