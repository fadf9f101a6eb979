// MenuNavigation.cpp — opening menu entries and naming their performance actions.
#include "platform/uikit/MenuNavigation.h"

#include <algorithm>

#include <sdk/ui/Navigation.h>

#include "platform/uikit/ZVViewController.h"

namespace Zadovov {

// Turns a touched menu entry into a pushed or presented screen, through hooks that other areas
// install on one shared ZVMenuNavigation. openMenuItem lets the entry's own option act first, then
// tries the my-cycle container, and last pushes a general tabs container; openCoResponsible puts a
// picker in front of that same path. The hooks called here are looked up at call time and tested
// before the call, so an unset one skips its step. trackMenuOption opens nothing and only builds
// the record of a touch.
ZVMenuNavigation& ZVMenuNavigation::shared() {
    static ZVMenuNavigation navigation;
    return navigation;
}

// A tab without a menu item, or whose item is not a native option, does not count even when its
// option text matches.
bool isCyclePagesTab(const ZVTabProtocol& tab) {
    auto entry = tab.menuItem();
    return entry && entry->isNativeOption() && tab.option() == kZVCyclePagesOption;
}

bool openMyCycleContainer(sdk::ViewController& from, const std::shared_ptr<ZVTabsContainer>& container, bool animated) {
    if (!container) return false;
    const bool hasCyclePages = std::any_of(container->tabs.begin(), container->tabs.end(),
                                           [](const auto& tab) { return tab && isCyclePagesTab(*tab); });
    if (!hasCyclePages) return false;
    auto& hooks = ZVMenuNavigation::shared();
    auto screen = hooks.myCycleContainer ? hooks.myCycleContainer(container) : nullptr;
    if (auto nav = from.navigationController(); screen && nav) nav->pushViewController(screen, animated);
    // True even when no screen was pushed: openMenuItem stops on it, and must not push the general
    // tabs container for an entry that holds the cycle's pages.
    return true;
}

void openMenuItem(sdk::ViewController& from, const std::shared_ptr<ZVTabMenuItem>& item, bool animated) {
    if (!item) return;
    auto& hooks = ZVMenuNavigation::shared();
    if (hooks.optionHandlesItself && hooks.optionHandlesItself(*item, from)) return;
    auto container = ZVTabsContainer::make(item);
    auto nav = from.navigationController();
    if (openMyCycleContainer(from, container, animated)) return;
    // The surviving tabs keep their order. This has to follow the my-cycle check, which needs the
    // full list: narrowing first could drop the very tab it looks for.
    if (hooks.coResponsibleChosen && hooks.coResponsibleChosen()) {
        std::vector<std::shared_ptr<ZVTabProtocol>> kept;
        for (const auto& tab : container->tabs) {
            auto entry = tab->menuItem();
            if (entry && (entry->id() == "metrics" || entry->id() == "comparison")) kept.push_back(tab);
        }
        container->tabs = std::move(kept);
    }
    auto screen = std::make_shared<ZVContainerViewController>();
    screen->tabsContainer = container;
    screen->pageFactory = hooks.pageFactory;
    if (nav) nav->pushViewController(screen, animated);
}

void openCoResponsible(sdk::ViewController& from, const std::shared_ptr<ZVTabMenuItem>& item, bool animated,
                       std::function<void()> leaveAction) {
    auto& hooks = ZVMenuNavigation::shared();
    std::weak_ptr<sdk::ViewController> weakFrom = from.weak_from_this();
    // The callback is built before the picker screen exists, so it shares this empty slot, filled
    // once the screen is made. The slot is weak because a screen that keeps the callback would
    // otherwise keep itself alive.
    auto picker = std::make_shared<std::weak_ptr<sdk::ViewController>>();
    auto screen = hooks.coResponsiblePicker ? hooks.coResponsiblePicker([weakFrom, picker, item, animated](bool selected) {
        if (auto shown = picker->lock()) {
            // Closes the picker by pop when it sits in a navigation controller, by dismiss when
            // not, and does so before the entry opens.
            if (auto nav = shown->navigationController()) {
                nav->popViewController(true);
            } else {
                shown->dismiss(true);
            }
        }
        if (!selected) return;
        if (auto presenter = weakFrom.lock()) openMenuItem(*presenter, item, animated);
    })
                                            : nullptr;
    if (screen) {
        *picker = screen;
        screen->modalPresentationStyle = sdk::ModalPresentationStyle::overFullScreen;
        screen->modalTransitionStyle = sdk::ModalTransitionStyle::crossDissolve;
        from.present(screen, animated);
    }
    if (leaveAction) leaveAction();
}

void openSellingContent(sdk::ViewController& from, bool animated) {
    auto& hooks = ZVMenuNavigation::shared();
    auto nav = from.navigationController();
    if (!nav || !hooks.sellingContent) return;
    if (auto screen = hooks.sellingContent()) nav->pushViewController(screen, animated);
}

void openDuridi(sdk::ViewController& from) {
    auto& hooks = ZVMenuNavigation::shared();
    auto nav = from.navigationController();
    if (!nav || !hooks.digitalMagazine) return;
    if (auto screen = hooks.digitalMagazine()) nav->pushViewController(screen, true);
}

void openNewOrder(sdk::ViewController& from, std::function<void(const std::string& url, bool animated)> handler) {
    auto& hooks = ZVMenuNavigation::shared();
    if (!from.navigationController() || !hooks.newOrderPage) return;
    // The address may arrive after the presenter has gone, so the completion holds it weakly.
    std::weak_ptr<sdk::ViewController> presenter = from.weak_from_this();
    hooks.newOrderPage([presenter, handler](std::optional<std::string> url, std::optional<std::string> errorMessage) {
        presentSafari(url, errorMessage, presenter, true, handler);
    });
}

std::optional<ZVMonitoringEvent> trackMenuOption(const std::string& optionDescription, const ZVTabMenuItem& item,
                                                 ZVCountry country) {
    std::string piece;
    std::size_t start = 0;
    // Takes the first non-empty piece between opening parentheses, which cuts off what follows a
    // case name: "page(7)" gives "page", and "(page" gives "page" too, as the empty piece in front
    // is passed over. An empty text leaves the piece empty, and no event is made.
    while (start <= optionDescription.size()) {
        auto end = optionDescription.find('(', start);
        if (end == std::string::npos) end = optionDescription.size();
        if (end > start) {
            piece = optionDescription.substr(start, end - start);
            break;
        }
        start = end + 1;
    }
    if (piece.empty()) return std::nullopt;
    ZVMonitoringEvent event;
    event.name = "Touch on " + piece + " option at menu - " + item.id();
    event.events.push_back("Menu item title: " + item.title());
    event.events.push_back("Country: " + std::string(VizCommon::country::rawValue(country)));
    return event;
}

}  // namespace Zadovov
