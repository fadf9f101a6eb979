// VizMenu.h — the side menu handle the application embeds, its delegate and the container hooks.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <sdk/ui/ViewController.h>

#include <VizMenu/VizMenuModels.h>

namespace VizMenu {

// The application's part: the id filters, loaded menus and chosen entries.
class VizMenuDelegate {
public:
    virtual ~VizMenuDelegate() = default;
    // Allow list and deny list of entry ids, read afresh on every successful load.
    virtual std::set<std::string> equalFromFilter() const = 0;
    virtual std::set<std::string> differentFromFilter() const = 0;
    virtual void menuDidLoad(const std::vector<VizMenuInfo>& items) = 0;
    // An entry was chosen; the grouped menu's log-out row arrives with the id "exit".
    virtual void menuDidSelect(const VizMenuInfo& item) = 0;
};

// Receives the shortcut groups the inner menu builds from each loaded menu.
class ZorudedeDelegate {
public:
    virtual ~ZorudedeDelegate() = default;
    virtual void updateShortcutItems(const std::vector<VizShortcuts::ShortcutGroupModel>& items) = 0;
};

class VizMenuZorudedeProtocol {
public:
    virtual ~VizMenuZorudedeProtocol() = default;
    virtual const std::function<void(const VizMenuProfileInfo&)>& reloadProfileAction() const = 0;
    virtual const std::function<void(const VizMenuShortcutsInfo&)>& reloadShortcutsAction() const = 0;
};

class VizMenuProtocol : public VizMenuZorudedeProtocol {
public:
    virtual std::shared_ptr<sdk::ViewController> viewController() const = 0;
    virtual const std::function<void(const VizMenuUserInfo&)>& setProfileAction() const = 0;
    virtual const std::function<void()>& reloadAction() const = 0;
};

class VizMenu final : public VizMenuProtocol {
public:
    using SetProfile = std::function<void(const VizMenuUserInfo&)>;
    using Reload = std::function<void()>;
    using ReloadProfile = std::function<void(const VizMenuProfileInfo&)>;
    using ReloadShortcuts = std::function<void(const VizMenuShortcutsInfo&)>;

    VizMenu(std::shared_ptr<sdk::ViewController> viewController, SetProfile setProfileAction, Reload reloadAction,
            ReloadProfile reloadProfileAction = nullptr, ReloadShortcuts reloadShortcutsAction = nullptr)
        : viewController_(std::move(viewController)), setProfile_(std::move(setProfileAction)), reload_(std::move(reloadAction)),
          reloadProfile_(std::move(reloadProfileAction)), reloadShortcuts_(std::move(reloadShortcutsAction)) {}

    std::shared_ptr<sdk::ViewController> viewController() const override { return viewController_; }
    const SetProfile& setProfileAction() const override { return setProfile_; }
    const Reload& reloadAction() const override { return reload_; }
    const ReloadProfile& reloadProfileAction() const override { return reloadProfile_; }
    const ReloadShortcuts& reloadShortcutsAction() const override { return reloadShortcuts_; }
    void setReloadProfileAction(ReloadProfile a) { reloadProfile_ = std::move(a); }
    void setReloadShortcutsAction(ReloadShortcuts a) { reloadShortcuts_ = std::move(a); }

private:
    std::shared_ptr<sdk::ViewController> viewController_;
    SetProfile setProfile_;
    Reload reload_;
    ReloadProfile reloadProfile_;
    ReloadShortcuts reloadShortcuts_;
};

}  // namespace VizMenu
