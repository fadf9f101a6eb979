// MenuNavigation.h — what the base screen does with a menu entry: let its option open itself,
// else open the my-cycle container or a tabs container (narrowed to the co-responsible's two
// tabs); the co-responsible picker in front of an entry, the selling content, the digital
// magazine and the new-order page; and the performance action that records a touch on an entry.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/uikit/ContainerViewController.h"
#include "platform/uikit/Localization.h"
#include "platform/uikit/Tabs.h"

namespace Zadovov {

// The parts other areas supply: the options that open themselves, the my-cycle container, the
// child screens of tabs and whether a co-responsible person is chosen; and the screens of the
// menu operations, which the executable installs (a missing one opens nothing).
struct ZVMenuNavigation {
    using PageCompletion = std::function<void(std::optional<std::string> url, std::optional<std::string> errorMessage)>;

    std::function<bool(const ZVTabMenuItem&, sdk::ViewController& from)> optionHandlesItself;
    std::function<std::shared_ptr<sdk::ViewController>(std::shared_ptr<ZVTabsContainer>)> myCycleContainer;
    ZVContainerViewController::PageFactory pageFactory;
    std::function<bool()> coResponsibleChosen;
    // The co-responsible picker; it calls `selected` once, true when a person was chosen (it has
    // recorded her before).
    std::function<std::shared_ptr<sdk::ViewController>(std::function<void(bool selected)> selected)> coResponsiblePicker;
    // The selling framework's root screen and the digital magazine's.
    std::function<std::shared_ptr<sdk::ViewController>()> sellingContent;
    std::function<std::shared_ptr<sdk::ViewController>()> digitalMagazine;
    // The new-order entry's web page as the session builds it: its address, or the failure's text.
    std::function<void(PageCompletion completion)> newOrderPage;

    static ZVMenuNavigation& shared();
};

// The raw text of the native option that stands for the pages of the consultant's cycle.
inline constexpr std::string_view kZVCyclePagesOption = "cyclePages";
// Whether the tab is the native option "cyclePages" (the place of the cycle's pages).
bool isCyclePagesTab(const ZVTabProtocol& tab);

// Opens the entry from `from`; pushes nothing without a navigation controller.
void openMenuItem(sdk::ViewController& from, const std::shared_ptr<ZVTabMenuItem>& item, bool animated);
// When a tab of the container is the native option "cyclePages": pushes the my-cycle container
// made for the container (nothing without a navigation controller or a screen) and answers true.
bool openMyCycleContainer(sdk::ViewController& from, const std::shared_ptr<ZVTabsContainer>& container, bool animated);

// The co-responsible picker over full screen (cross-dissolve); a chosen person opens the entry,
// declining only closes the picker. `leaveAction` (the performance action's end) runs once the
// picker is shown, or at once when there is none.
void openCoResponsible(sdk::ViewController& from, const std::shared_ptr<ZVTabMenuItem>& item, bool animated,
                       std::function<void()> leaveAction = nullptr);
// The selling content and the magazine, pushed; nothing without a navigation controller.
void openSellingContent(sdk::ViewController& from, bool animated);
void openDuridi(sdk::ViewController& from);
// The new-order page from `from` (which needs a navigation controller): the handler receives the
// address when given, else the in-app browser shows it; a failure shows the error alert.
void openNewOrder(sdk::ViewController& from, std::function<void(const std::string& url, bool animated)> handler = nullptr);

// An entered performance action: its name and the events reported on it.
struct ZVMonitoringEvent {
    std::string name;
    std::vector<std::string> events;
};
// "Touch on <case> option at menu - <id>" with the title and country events; nothing when the
// option's description gives no case name.
std::optional<ZVMonitoringEvent> trackMenuOption(const std::string& optionDescription, const ZVTabMenuItem& item,
                                                 ZVCountry country);

}  // namespace Zadovov
