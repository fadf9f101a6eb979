// ZVMenuSelection.cpp — the option-to-screen table and the selection router.
#include "features/menu/ZVMenuSelection.h"

#include <sdk/foundation/AsciiCase.h>

#include <algorithm>
#include <cctype>

#include <VizCommon/VizConfigWrapper.h>
#include <sdk/foundation/UserDefaults.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Storyboard.h>
#include <sdk/ui/Alerts.h>

#include "features/menu/ZVDocumentShortcuts.h"
#include "features/menu/ZVMenuEnvironment.h"
#include "features/menu/ZVMenuHomeSource.h"
#include "features/menu/ZVSideMenu.h"
#include "features/menu/ZVMenuTabItem.h"
#include "platform/rest/models/ZVUser.h"
#include "platform/shell/AppEnvironment.h"
#include "platform/shell/ZVConfig.h"
#include "platform/shell/ZVProfileType.h"
#include "platform/uikit/MenuNavigation.h"
#include "platform/uikit/ZVErrorMessageViewController.h"
#include "platform/uikit/ZVViewController.h"

namespace Zadovov {

namespace {

std::string lower(std::string text) { return sdk::ascii::lowercased(text); }

std::optional<ZVUser> storedUser() {
    const auto stored = sdk::UserDefaults::standard().string(std::string(ZVMenuSettingsZodod::storedUserKey));
    return stored ? ZVUser::fromStoredText(*stored) : std::nullopt;
}

std::string_view optionCaseName(const ZVOptionType& option) {
    switch (option.value().index()) {
        case 0: return "nativeOption";
        case 1: return "standardWebview";
        case 2: return "genericWebview";
        case 3: return "prismic";
        case 4: return "prismicPage";
        default: return "unknown";
    }
}

constexpr std::string_view kError = "ZVErrorMessageViewController";
constexpr std::string_view kCommon = ZVErrorMessageViewController::kStoryboardName;

}  // namespace

void presentMenuWebPage(const std::optional<std::string>& url, const std::optional<std::string>& errorMessage,
                        std::weak_ptr<sdk::ViewController> presenter, bool animated) {
    auto screen = presenter.lock();
    if (!screen) return;
    if (!url) return showNetworkErrorAlert(*screen, errorMessage);
    auto browser = std::make_shared<sdk::SafariViewController>(*url);
    browser->view()->accessibilityIdentifier = std::string(webPageIdentifier);
    screen->present(browser, animated);
}

void from_json(const nlohmann::json& json, ZVCoResponsibleConfig& value) {
    value = {};
    if (!json.is_object()) return;
    if (auto it = json.find("enable"); it != json.end() && it->is_boolean()) value.enable = it->get<bool>();
    if (auto it = json.find("profiles"); it != json.end() && it->is_array())
        for (const auto& p : *it)
            if (p.is_string()) value.profiles.push_back(p.get<std::string>());
}

ZVOptionScreen optionScreen(const ZVOptionType& option) {
    using N = ZVNativeOption;
    if (std::holds_alternative<ZVOptionType::Prismic>(option.value()) ||
        std::holds_alternative<ZVOptionType::PrismicPage>(option.value()))
        return {"ZVPageViewController", "Page"};
    const auto native = option.native();
    if (!native) return {kError, kCommon};
    switch (*native) {
        case N::accounts: return {"ZVBillsPaymentViewController", "Payment"};
        case N::helpCenter: case N::faqs: return {"ZVHelpViewController", "Help"};
        case N::checkStock: return {"ZVStockViewController", "Stock"};
        case N::cycle: return {"ZVMyCycleContainerViewController", "MyCycleContainer"};
        case N::group: return {"ZVMyGroupContainerViewController", "Group"};
        case N::metrics: return {"ZVIndicatorsV2ContainerViewController", "IndicatorsV2"};
        case N::orders: case N::networkOrders: return {"ZVOrdersViewController", "Main"};
        case N::config: return {"ZVConfigurationViewController", "Configuration"};
        case N::contactUs: return {"ZVContactViewController", "Contact"};
        case N::calendar: return {"ZVCalendarViewController", "Calendar"};
        case N::posteos: return {"ZVRovadaViewController", "Main"};
        case N::reports: return {"ZVReportsViewController", "Reports"};
        case N::recognition: return {"ZVAwardTabBarController", std::nullopt};
        case N::rules: return {"ZVIndicatorsRulesViewController", "IndicatorsV2"};
        case N::shareables: case N::Imperdibles: case N::Promociones: case N::Novedades: case N::Placas:
        case N::Todos: case N::Editables: case N::Galeria: return {"ZVShareableViewController", "Shareable"};
        case N::profile: return {"ZVProfileV2ContainerViewController", "ProfileV2"};
        case N::comparison: return {"ZVComparisonViewController", "Comparison"};
        case N::catalog: return {"ZVMagazineViewController", "Magazine"};
        case N::assistance: return {"ZVAssistanceViewController", "Assistance"};
        case N::simulator: return {"ZVSimulatorViewController", "Simulator"};
        case N::recycling: return {"ZVRecyclingViewController", "Recycling"};
        case N::goal: case N::campaignsResellers: return {"ZVCampaignsResellersViewController", "CampaignsResellers"};
        case N::payReference: return {"ZVPayReferenceViewController", "PayReference"};
        default: return {kError, kCommon};
    }
}

bool isCoResponsibleEnabled(VizCommon::VizConfigWrapperType* config) {
    std::string profileText;
    if (const auto user = storedUser()) {
        const auto profile = profileType::fromRawValue(user->userProfileString.value_or("")).value_or(ZVProfileType::ZK);
        profileText = std::string(profileType::rawValue(profile));
    }
    VizCommon::VizConfigWrapperType& wrapper =
        config ? *config : static_cast<VizCommon::VizConfigWrapperType&>(VizCommon::VizConfigWrapper::shared());
    const auto remote = wrapper.decodableValue<ZVCoResponsibleConfig>(std::string(ZVCoResponsibleConfig::key), {});
    if (remote.profiles.empty()) return remote.enable;
    if (profileText.empty()) return false;
    const auto wanted = lower(profileText);
    return remote.enable && std::any_of(remote.profiles.begin(), remote.profiles.end(),
                                        [&](const std::string& p) { return lower(p) == wanted; });
}

void ZVMenuRoutePerformer::perform(ZVMenuRoute route, const std::shared_ptr<ZVMenuItem>& item, bool animated,
                                   const std::shared_ptr<ZVViewController>& presenter,
                                   const std::optional<ZVMonitoringEvent>& action) {
    if (!presenter || !item) return;
    auto& environment = ZVMenuEnvironment::shared();
    auto navigation = presenter->navigationController();
    // A screen another area registered for the road, else the entry's own page.
    auto pushScreen = [&](std::string_view key) {
        auto screen = environment.screenFor ? environment.screenFor(key, item) : nullptr;
        if (screen && navigation) {
            navigation->pushViewController(screen, animated);
            return;
        }
        ZVMenuItemOpener().open(item, presenter);
    };
    switch (route) {
        case ZVMenuRoute::catalogBrowser: {
            if (!item->url || item->url->empty()) return;  // nothing to show without an address
            presentMenuWebPage(item->url, std::nullopt, presenter, animated);
            return;
        }
        case ZVMenuRoute::webPage: {
            if (!navigation) return;
            if (environment.openWithBackgroundSignOn &&
                environment.openWithBackgroundSignOn(item->id, item->title, item->url.value_or(""), navigation, animated))
                return;
            std::weak_ptr<sdk::ViewController> weak = presenter;
            environment.openWebPage(item->url, [weak, animated](std::optional<std::string> url, std::optional<std::string> error) {
                presentMenuWebPage(url, error, weak, animated);
            });
            return;
        }
        case ZVMenuRoute::trainingAuthentication: {
            // The training access keeps the tap's performance action and leaves it itself.
            auto screen = environment.screenKeepingAction ? environment.screenKeepingAction("trainingAuthentication", item, action)
                                                          : nullptr;
            if (screen && navigation) return navigation->pushViewController(screen, animated);
            return pushScreen("trainingAuthentication");
        }
        case ZVMenuRoute::digitalMagazine: return pushScreen("duridi");
        case ZVMenuRoute::coResponsible: {
            // The co-responsible picker stands over the whole screen, faded in, in front of the
            // indicators it leads to; without one the entry opens as any other.
            if (!ZVMenuNavigation::shared().coResponsiblePicker)
                return openMenuItem(*presenter, std::make_shared<ZVMenuTabItem>(item), animated);
            openCoResponsible(*presenter, std::make_shared<ZVMenuTabItem>(item), animated);
            return;
        }
        case ZVMenuRoute::sellingContent: return pushScreen("posteos");
        // The code alert straight over the screen the entry was chosen on.
        case ZVMenuRoute::impersonateAlert: presenter->showImpersonateAlert(); return;
        // The log-out confirmation over the screen the entry was chosen on.
        case ZVMenuRoute::logoutAlert: presenter->showLogoutAlert(); return;
        // The entry opens as its tabs container (or carries itself out, or opens the my-cycle one).
        case ZVMenuRoute::menuItem: openMenuItem(*presenter, std::make_shared<ZVMenuTabItem>(item), animated); return;
    }
}

std::shared_ptr<ZVMenuRoutePerformer> ZVMenuRoutePerformer::standard() {
    static auto performer = std::make_shared<ZVMenuRoutePerformer>();
    return performer;
}

ZVMenuRoute selectMenuItem(const std::shared_ptr<ZVMenuItem>& item, bool animated,
                           const std::shared_ptr<ZVViewController>& presenter,
                           std::shared_ptr<ZVMenuRoutePerformer> performer, VizCommon::VizConfigWrapperType* config) {
    if (!performer) performer = ZVMenuRoutePerformer::standard();
    auto& environment = ZVMenuEnvironment::shared();
    if (environment.sendEvent) environment.sendEvent("Menu click", item->title, "Side bar", {});

    // The sector check: once matched, the catalogue opens as a screen rather than in the browser.
    bool sectorMatched = false;
    if (const auto user = storedUser();
        user && user->structures && !user->structures->empty() && user->currentCycleGQL && presenter) {
        auto& filter = *presenter->filterForSector();
        const auto code = user->structures->front().code;
        if (user->currentCycleGQL->cycleId > 201912 &&
            std::find(filter.sectorToFilter.begin(), filter.sectorToFilter.end(), code) != filter.sectorToFilter.end())
            filter.isInList = true;
        sectorMatched = filter.isInList;
    }
    // The menu-touch performance action: left when the road is done, handed to the training and
    // co-responsible screens, dropped for the catalogue.
    ZVMonitoringEvent action;
    action.name = "Touch on " + std::string(optionCaseName(item->optionType)) + " option at menu - " + item->id;
    const auto code = countryType::rawValue(menuCountry());
    action.events = {"Menu item title: " + item->title, "Country: " + (code.empty() ? std::string("none") : std::string(code))};
    auto& monitoring = ZVMenuMonitoring::shared();
    if (monitoring.enter) monitoring.enter(action);
    auto go = [&](ZVMenuRoute route) {
        performer->perform(route, item, animated, presenter, action);
        const bool keptOrDropped = route == ZVMenuRoute::catalogBrowser || route == ZVMenuRoute::trainingAuthentication ||
                                   route == ZVMenuRoute::coResponsible;
        if (!keptOrDropped && monitoring.leave) monitoring.leave(action);
        return route;
    };
    if (!sectorMatched && item->id == "catalog") return go(ZVMenuRoute::catalogBrowser);

    const auto& value = item->optionType.value();
    if (std::holds_alternative<ZVOptionType::StandardWebview>(value) ||
        std::holds_alternative<ZVOptionType::GenericWebview>(value)) {
        const bool training = item->id == "trainings" && environment.countryCodeISO && environment.countryCodeISO() == "MY";
        return go(training ? ZVMenuRoute::trainingAuthentication : ZVMenuRoute::webPage);
    }
    if (std::holds_alternative<ZVOptionType::Prismic>(value))
        return go(item->id == "magazine_digital" ? ZVMenuRoute::digitalMagazine : ZVMenuRoute::menuItem);
    if (const auto native = item->optionType.native()) {
        switch (*native) {
            case ZVNativeOption::metrics:
                if (isCoResponsibleEnabled(config)) return go(ZVMenuRoute::coResponsible);
                break;
            case ZVNativeOption::posteos: return go(ZVMenuRoute::sellingContent);
            case ZVNativeOption::personate: return go(ZVMenuRoute::impersonateAlert);
            case ZVNativeOption::logout: return go(ZVMenuRoute::logoutAlert);
            case ZVNativeOption::duridi: return go(ZVMenuRoute::digitalMagazine);
            default: break;
        }
    }
    return go(ZVMenuRoute::menuItem);
}

void registerMenuItemOpening() {
    auto& navigation = ZVMenuNavigation::shared();
    zvShortcutMenuItemsSource() = documentShortcuts::shortcutMenuItems(documentShortcuts::applicationSources());
    navigation.optionHandlesItself = [](const ZVTabMenuItem& item, sdk::ViewController&) {
        const auto* entry = dynamic_cast<const ZVMenuTabItem*>(&item);
        if (!entry || !entry->menuItem()) return false;
        ZVApplicationOptionEnvironment environment;
        return entry->menuItem()->optionType.handle(environment);
    };
    navigation.coResponsibleChosen = [] {
        const auto& chosen = ZVConfig::shared().coUser;
        return chosen && chosen->personCode >= 1;
    };
    navigation.pageFactory = [](const ZVTabProtocol& tab) -> std::shared_ptr<sdk::ViewController> {
        const auto* entry = dynamic_cast<const ZVMenuTabItem*>(tab.menuItem().get());
        if (!entry || !entry->menuItem() || tab.option() == storedOption::prismic || sdk::Storyboard::hasScene("Menu", tab.option()))
            return nullptr;
        auto& screens = ZVMenuEnvironment::shared().screenFor;
        return screens ? screens(tab.option(), entry->menuItem()) : nullptr;
    };
}

std::shared_ptr<ZVContainerViewController> makeMenuItemContainer(const std::shared_ptr<ZVMenuItem>& item) {
    auto screen = std::make_shared<ZVContainerViewController>();
    screen->tabsContainer = ZVTabsContainer::make(std::make_shared<ZVMenuTabItem>(item));
    screen->pageFactory = ZVMenuNavigation::shared().pageFactory;
    return screen;
}

std::shared_ptr<ZVMenuItem> digitalMagazineMenuItem() {
    const std::string url = infoString("PERU_MAGAZINE_URL").value_or("https://www.zodod.test/revista-zodod-mobile");
    return std::make_shared<ZVMenuItem>("magazine_digital", "Revistas Zodod", false, url, std::nullopt, 7,
                                        std::vector<ZVRoleType>{ZVRoleType::all}, std::vector<std::shared_ptr<ZVMenuItem>>{},
                                        ZVOptionType::nativeOption(ZVNativeOption::duridi), ZVMenuType::button);
}

}  // namespace Zadovov
