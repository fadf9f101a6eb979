// MenuNavigation.h — what the base screen does with a menu entry: let its option open itself,
// else open the my-cycle container or a tabs container (narrowed to the co-responsible's two
// tabs), and the performance action that records a touch on an entry.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/uikit/ContainerViewController.h"
#include "platform/uikit/Localization.h"
#include "platform/uikit/Tabs.h"

namespace Zadovov {

// The parts other areas supply: the options that open themselves, the my-cycle container, the
// child screens of tabs and whether a co-responsible person is chosen.
struct ZVMenuNavigation {
    std::function<bool(const ZVTabMenuItem&, sdk::ViewController& from)> optionHandlesItself;
    std::function<std::shared_ptr<sdk::ViewController>(std::shared_ptr<ZVTabsContainer>)> myCycleContainer;
    ZVContainerViewController::PageFactory pageFactory;
    std::function<bool()> coResponsibleChosen;

    static ZVMenuNavigation& shared();
};

// Opens the entry from `from`; pushes nothing without a navigation controller.
void openMenuItem(sdk::ViewController& from, const std::shared_ptr<ZVTabMenuItem>& item, bool animated);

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
