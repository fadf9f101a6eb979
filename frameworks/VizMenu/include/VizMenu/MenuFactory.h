// MenuFactory.h — the entry of the side menu: grouped or flat, always inside the container with
// the profile header and the shortcuts strip.
#pragma once

#include <memory>
#include <vector>

#include <Metrivo/Metrivo.h>
#include <VizCommon/VizConfigWrapper.h>
#include <VizMenu/VizMenu.h>
#include <VizProfile/VizProfile.h>
#include <VizShortcuts/VizShortcuts.h>

namespace VizMenu {

// What the container is built from.
struct MenuZorudedeModel {
    // Held weakly, so neither this record nor the menu built from it keeps the application's
    // delegate alive. The filters and menuDidLoad are skipped once it is gone.
    std::weak_ptr<VizMenuDelegate> vizMenuDelegate;
    std::shared_ptr<VizProfile::VizProfileDelegate> profileDelegate;
    std::weak_ptr<VizShortcuts::VizShortcutsDelegate> shortcutsDelegate;
    // Used twice: it is the first user the inner menu loads for, and its isImpersonated flag helps
    // decide whether there is a shortcuts strip.
    VizMenuUserInfo menuProfile;
    VizProfile::ProfileConfiguration profileConfiguration;
    VizProfile::VizProfileRequest profileRequest;
    // Matters together with menuProfile.isImpersonated: impersonated with this false means no
    // strip, impersonated with this true keeps the strip with the selfImpersonated type.
    bool impersonatedMyself = false;
    MenuType menuType = MenuType::appZk;
    std::vector<VizShortcuts::ShortcutGroupModel> shortcutsGroup;

    // Looks only at impersonatedMyself; the case of acting as somebody else is settled in create,
    // which then builds no strip and does not ask for a type.
    VizShortcuts::ShortcutProfileType shortcutProfileType() const {
        return impersonatedMyself ? VizShortcuts::ShortcutProfileType::selfImpersonated : VizShortcuts::ShortcutProfileType::regular;
    }
};

// Short-lived builder: create only reads the stored model, so a second call would build another,
// separate container from the same data.
class MenuZorudedeFactory {
public:
    MenuZorudedeFactory(MenuZorudedeModel containerModel, std::shared_ptr<Metrivo::MetrivoTrackerProtocol> anaylticsTracker = nullptr)
        : containerModel_(std::move(containerModel)), analyticsTracker_(std::move(anaylticsTracker)) {}
    std::shared_ptr<VizMenuProtocol> create(bool menuIsGrouped);

private:
    MenuZorudedeModel containerModel_;
    // May be null; it is handed on to the shortcuts factory only.
    std::shared_ptr<Metrivo::MetrivoTrackerProtocol> analyticsTracker_;
};

class VizMenuFactoryProtocol {
public:
    virtual ~VizMenuFactoryProtocol() = default;
    // Can be null, since an implementation may hold the delegate weakly, as MenuFactory does.
    virtual std::shared_ptr<VizMenuDelegate> delegate() const = 0;
    virtual const VizMenuUserInfo& profile() const = 0;
    virtual std::shared_ptr<VizMenuProtocol> createMenu(std::shared_ptr<VizProfile::VizProfileDelegate> profileDelegate,
                                                        std::shared_ptr<VizShortcuts::VizShortcutsDelegate> shortcutsDelegate,
                                                        VizProfile::ProfileConfiguration profileConfiguration,
                                                        VizProfile::VizProfileRequest profileRequest, bool impersonatedMyself,
                                                        std::vector<VizShortcuts::ShortcutGroupModel> shortcutGroupModelList) = 0;
};

// `featureToggle` must outlive the factory (the application passes its shared wrapper).
class MenuFactory final : public VizMenuFactoryProtocol {
public:
    MenuFactory(std::shared_ptr<VizMenuDelegate> delegate, VizMenuUserInfo forProfile, MenuType type,
                VizCommon::VizConfigWrapperType& featureToggle,
                std::shared_ptr<Metrivo::MetrivoTrackerProtocol> analytics = nullptr);

    std::shared_ptr<VizMenuDelegate> delegate() const override { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<VizMenuDelegate>& d) { delegate_ = d; }
    // A reference into the factory: a later setProfile changes what it refers to.
    const VizMenuUserInfo& profile() const override { return profile_; }
    // Affects the next createMenu only. A menu already built has its own copy of the user and is
    // changed through its setProfileAction.
    void setProfile(VizMenuUserInfo p) { profile_ = std::move(p); }
    // Read on each createMenu, so a new value changes which form of the remote switch the next
    // menu is checked against.
    MenuType type;

    // Nothing when the application's delegate is gone.
    std::shared_ptr<VizMenuProtocol> createMenu(std::shared_ptr<VizProfile::VizProfileDelegate> profileDelegate,
                                                std::shared_ptr<VizShortcuts::VizShortcutsDelegate> shortcutsDelegate,
                                                VizProfile::ProfileConfiguration profileConfiguration,
                                                VizProfile::VizProfileRequest profileRequest, bool impersonatedMyself,
                                                std::vector<VizShortcuts::ShortcutGroupModel> shortcutGroupModelList) override;

private:
    // Evaluated afresh for each menu from the current type, profile and switch, and not cached.
    bool isGrouped() const;

    std::weak_ptr<VizMenuDelegate> delegate_;
    VizMenuUserInfo profile_;
    std::shared_ptr<Metrivo::MetrivoTrackerProtocol> analyticsTracker_;
    // A reference, so the factory can be copied but not assigned.
    VizCommon::VizConfigWrapperType& featureToggle_;
};

}  // namespace VizMenu
