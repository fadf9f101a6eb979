// VizShortcuts.h — the favourites strip the menu embeds: its factory, handle and delegate.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <sdk/ui/ViewController.h>

#include <Metrivo/Metrivo.h>
#include <VizShortcuts/ShortcutModels.h>

namespace VizShortcuts {

// Gives the host of the favourites strip what it needs to embed and steer it. A factory takes the
// delegate, the groups, the profile type and the tracker, and its create() returns a handle with
// the view controller and two callable actions. The host shows the controller, then uses the
// actions to reload for a profile type or to hand over new groups. Selections come back through
// the delegate, which the factories hold by shared pointer and so keep alive.
class VizShortcutsDelegate {
public:
    virtual ~VizShortcutsDelegate() = default;
    // A tapped favourite: never the edit shortcut, never a disabled one.
    virtual void didSelectShortcut(const ShortcutModel& shortcut) = 0;
};

class VizShortcutsProtocol {
public:
    virtual ~VizShortcutsProtocol() = default;
    virtual std::shared_ptr<sdk::ViewController> viewController() const = 0;
    // Returns a reference into the handle, valid only while the handle lives; copy the function to
    // keep it longer.
    virtual const std::function<void(ShortcutProfileType)>& reloadShortcutsAction() const = 0;
    virtual const std::function<void(const std::vector<ShortcutGroupModel>&)>& updateSelectionItemsAction() const = 0;
};

// The handle is fixed at construction and has no setters. It shares ownership of the view
// controller, so the controller lives at least as long as the handle.
class VizShortcuts final : public VizShortcutsProtocol {
public:
    using Reload = std::function<void(ShortcutProfileType)>;
    using Update = std::function<void(const std::vector<ShortcutGroupModel>&)>;
    // The functions are stored unchecked; calling an empty one later throws
    // std::bad_function_call.
    VizShortcuts(std::shared_ptr<sdk::ViewController> viewController, Reload reload, Update update)
        : viewController_(std::move(viewController)), reload_(std::move(reload)), update_(std::move(update)) {}
    std::shared_ptr<sdk::ViewController> viewController() const override { return viewController_; }
    const Reload& reloadShortcutsAction() const override { return reload_; }
    const Update& updateSelectionItemsAction() const override { return update_; }

private:
    std::shared_ptr<sdk::ViewController> viewController_;
    Reload reload_;
    Update update_;
};

class ShortcutsFactoryProtocol {
public:
    virtual ~ShortcutsFactoryProtocol() = default;
    virtual std::shared_ptr<VizShortcutsDelegate> delegate() const = 0;
    virtual const std::vector<ShortcutGroupModel>& group() const = 0;
    virtual std::shared_ptr<VizShortcutsProtocol> create() = 0;
};

// The strip of one application variant; both variants wire the strip the same way.
class VariantShortcutsFactory : public ShortcutsFactoryProtocol {
public:
    // The first parameter of the initialiser list shares its name with the public member: outside
    // the parentheses it means the member, inside them the parameter.
    VariantShortcutsFactory(std::shared_ptr<VizShortcutsDelegate> delegate, std::vector<ShortcutGroupModel> group,
                            ShortcutProfileType shortcutProfileType,
                            std::shared_ptr<Metrivo::MetrivoTrackerProtocol> analyticsTracker)
        : shortcutProfileType(shortcutProfileType), delegate_(std::move(delegate)), group_(std::move(group)),
          analyticsTracker_(std::move(analyticsTracker)) {}
    std::shared_ptr<VizShortcutsDelegate> delegate() const override { return delegate_; }
    const std::vector<ShortcutGroupModel>& group() const override { return group_; }
    std::shared_ptr<VizShortcutsProtocol> create() override;
    ShortcutProfileType shortcutProfileType;

private:
    std::shared_ptr<VizShortcutsDelegate> delegate_;
    std::vector<ShortcutGroupModel> group_;
    std::shared_ptr<Metrivo::MetrivoTrackerProtocol> analyticsTracker_;
};
// Adds no behaviour; it is a type of its own that inherits the constructor and create().
class AppZkShortcutsFactory final : public VariantShortcutsFactory {
public:
    using VariantShortcutsFactory::VariantShortcutsFactory;
};
class ZadovovShortcutsFactory final : public VariantShortcutsFactory {
public:
    using VariantShortcutsFactory::VariantShortcutsFactory;
};

// Takes the same inputs as VariantShortcutsFactory plus a type, but is not derived from it: it
// keeps its own copies and lets the delegate and the groups be replaced.
class ShortcutsFactory final : public ShortcutsFactoryProtocol {
public:
    enum class ShortcutsType { appZk, zadovov };
    // The tracker may be left out here and is then null, whereas the variant factories require the
    // argument.
    ShortcutsFactory(std::shared_ptr<VizShortcutsDelegate> delegate, ShortcutsType type, std::vector<ShortcutGroupModel> group,
                     ShortcutProfileType shortcutProfileType,
                     std::shared_ptr<Metrivo::MetrivoTrackerProtocol> analyticsTracker = nullptr)
        : type(type), shortcutProfileType(shortcutProfileType), delegate_(std::move(delegate)), group_(std::move(group)),
          analyticsTracker_(std::move(analyticsTracker)) {}

    std::shared_ptr<VizShortcutsDelegate> delegate() const override { return delegate_; }
    const std::vector<ShortcutGroupModel>& group() const override { return group_; }
    void setDelegate(std::shared_ptr<VizShortcutsDelegate> d) { delegate_ = std::move(d); }
    // Assigns to the vector that group() refers to: a reference obtained earlier shows the new
    // groups, but references to single elements no longer hold.
    void setGroup(std::vector<ShortcutGroupModel> g) { group_ = std::move(g); }
    // Each call builds a new, independent strip.
    std::shared_ptr<VizShortcutsProtocol> create() override;

    ShortcutsType type;
    ShortcutProfileType shortcutProfileType;

private:
    std::shared_ptr<VizShortcutsDelegate> delegate_;
    std::vector<ShortcutGroupModel> group_;
    std::shared_ptr<Metrivo::MetrivoTrackerProtocol> analyticsTracker_;
};

}  // namespace VizShortcuts
