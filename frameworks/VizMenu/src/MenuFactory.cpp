// MenuFactory.cpp — builds the side menu: the chosen layout inside the container.
#include <VizMenu/MenuFactory.h>

#include "MenuConfig.h"
#include "MenuScreens.h"

namespace VizMenu {
namespace {

// The inner menu screen, its view model and repository over a provider of its own.
std::shared_ptr<VizMenu> getMenu(const std::weak_ptr<ZorudedeDelegate>& zorudedeDelegate, const std::weak_ptr<VizMenuDelegate>& delegate,
                                 const VizMenuUserInfo& forProfile, bool menuIsGrouped) {
    auto provider = std::make_shared<MenuProvider>(sdk::URLRequestCachePolicy::useProtocolCachePolicy, 10.0, std::nullopt);
    if (menuIsGrouped) {
        auto repository = std::make_shared<VizGroupedMenuRepository>(provider);
        // Mind the argument order: this view model takes the profile first, the flat one below
        // takes the repository first.
        auto viewModel = std::make_shared<VizGroupedMenuViewModel>(forProfile, repository, delegate);
        // Set before any load: show passes on shortcut groups only when this pointer locks, so a
        // load that finishes earlier would leave the strip without them.
        viewModel->zorudedeDelegate = zorudedeDelegate;
        auto screen = std::make_shared<VizGroupedMenuViewController>(viewModel);
        // The closures own the view model, so it lives at least as long as the handle. The two
        // optional hooks stay empty here, because the container serves profile and shortcut
        // reloads itself.
        return std::make_shared<VizMenu>(
            screen,
            [viewModel](const VizMenuUserInfo& profile) {
                // The profile goes in first, because loadItems reads the user from the view model.
                viewModel->profile = profile;
                viewModel->loadItems();
            },
            [viewModel] { viewModel->loadItems(); });
    }
    auto repository = std::make_shared<VizMenuRepository>(provider);
    auto viewModel = std::make_shared<VizUngroupedMenuViewModel>(repository, forProfile, delegate);
    viewModel->zorudedeDelegate = zorudedeDelegate;
    // make also registers the screen as the view model's delegate, so results reach it even before
    // its view is loaded. The grouped screen registers itself only in viewDidLoad.
    auto screen = VizMenuViewController::make(viewModel);
    return std::make_shared<VizMenu>(
        screen,
        [viewModel](const VizMenuUserInfo& profile) {
            viewModel->profile = profile;
            viewModel->loadItems();
        },
        [viewModel] { viewModel->loadItems(); });
}

}  // namespace

// Builds from the outside in: header, optional strip, container, then the inner menu, which needs
// the container as its receiver. The handle returned drives the container and not the inner
// screen.
std::shared_ptr<VizMenuProtocol> MenuZorudedeFactory::create(bool menuIsGrouped) {
    const auto& model = containerModel_;
    // While a leader acts as another consultant the container has no strip at all, for its whole life.
    const bool suppressShortcuts = model.menuProfile.isImpersonated && !model.impersonatedMyself;
    auto header = VizProfile::ProfileFactory(model.profileDelegate, model.profileRequest, model.profileConfiguration).create();
    std::shared_ptr<VizShortcuts::VizShortcutsProtocol> shortcuts;
    if (!suppressShortcuts) {
        // An expired shortcuts delegate locks to null here. During createMenu the caller's own
        // shared pointer still holds it.
        shortcuts = VizShortcuts::ShortcutsFactory(model.shortcutsDelegate.lock(), VizShortcuts::ShortcutsFactory::ShortcutsType::appZk,
                                                   model.shortcutsGroup, model.shortcutProfileType(), analyticsTracker_)
                        .create();
    }
    // The strip may be null; the container checks for that wherever it uses it.
    auto container = std::make_shared<VizMenuZorudedeViewController>(header, shortcuts);
    // The container owns the inner menu, while the menu gets the container only as a weak pointer,
    // so the two do not keep each other alive. This must happen before the container's view loads,
    // as viewDidLoad attaches the menu.
    container->updateVizMenu(getMenu(container, model.vizMenuDelegate, model.menuProfile, menuIsGrouped));
    // Each closure holds the container, so the handle keeps the whole screen alive. The container
    // stores only the inner handle, not this one, and so no ownership cycle arises.
    return std::make_shared<VizMenu>(
        container, [container](const VizMenuUserInfo& profile) { container->setProfile(profile); },
        [container] { container->loadItems(); },
        [container](const VizMenuProfileInfo& info) { container->reloadProfile(info); },
        [container](const VizMenuShortcutsInfo& info) { container->reloadShortCuts(info); });
}

MenuFactory::MenuFactory(std::shared_ptr<VizMenuDelegate> delegate, VizMenuUserInfo forProfile, MenuType type,
                         VizCommon::VizConfigWrapperType& featureToggle, std::shared_ptr<Metrivo::MetrivoTrackerProtocol> analytics)
    : type(type), delegate_(delegate), profile_(std::move(forProfile)), analyticsTracker_(std::move(analytics)),
      featureToggle_(featureToggle) {}

// The profile's code serves as the role. For appZk one list covers all countries; the other
// variant looks the role up under the abbreviation of the profile's country, so the same code can
// be grouped in one country and flat in another.
bool MenuFactory::isGrouped() const {
    MenuConfig config(featureToggle_);
    if (type == MenuType::appZk) return config.isMenuGrouped(profile_.code);
    return config.isMenuGrouped(std::string(VizCommon::country::abbreviation(profile_.country)), profile_.code);
}

std::shared_ptr<VizMenuProtocol> MenuFactory::createMenu(std::shared_ptr<VizProfile::VizProfileDelegate> profileDelegate,
                                                         std::shared_ptr<VizShortcuts::VizShortcutsDelegate> shortcutsDelegate,
                                                         VizProfile::ProfileConfiguration profileConfiguration,
                                                         VizProfile::VizProfileRequest profileRequest, bool impersonatedMyself,
                                                         std::vector<VizShortcuts::ShortcutGroupModel> shortcutGroupModelList) {
    // The locked pointer is kept to the end of the method, so the delegate cannot disappear while
    // the menu is being built.
    auto delegate = delegate_.lock();
    if (!delegate) return nullptr;
    MenuZorudedeModel model;
    model.vizMenuDelegate = delegate;
    model.profileDelegate = std::move(profileDelegate);
    model.shortcutsDelegate = shortcutsDelegate;
    // A copy, so the menu is independent of later setProfile calls on the factory.
    model.menuProfile = profile_;
    model.profileConfiguration = std::move(profileConfiguration);
    model.profileRequest = std::move(profileRequest);
    model.impersonatedMyself = impersonatedMyself;
    model.menuType = type;
    model.shortcutsGroup = std::move(shortcutGroupModelList);
    // The layout is chosen once, here. Giving the finished menu another user reloads its entries
    // but does not switch between grouped and flat.
    return MenuZorudedeFactory(std::move(model), analyticsTracker_).create(isGrouped());
}

}  // namespace VizMenu
