// ZVIntegrationsArea.h — the integrations area's wiring: the frameworks' screens and set-up, the
// inbox, the analytics, the push controller and the chat, with the screens of the area that
// other areas open.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <sdk/foundation/Result.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/ViewController.h>

#include "platform/rest/models/ZVUser.h"
#include "platform/shell/AppDelegate.h"

namespace Zadovov {

class ZVPushController;

// What the integrations area takes from the rest of the application.
struct ZVIntegrationsAreaLinks {
    // An order's detail of the orders area, opened in the application or from a tapped push.
    std::function<std::shared_ptr<sdk::ViewController>(const std::string& orderId)> makeOrderDetail;
    std::function<std::shared_ptr<sdk::ViewController>(const std::string& orderId)> makeOrderDetailFromPush;
    // The personal-data deletion flow of the profile area, from the host's navigation controller.
    std::function<void(const std::shared_ptr<sdk::NavigationController>&, const std::shared_ptr<sdk::ViewController>&)>
        openDataDeletion;
    // The register's person lookup of the team area: her register id, or the failure's description.
    std::function<void(const std::string& personId, std::function<void(sdk::Result<std::string, std::string>)> completion)>
        lookUpPerson;
    // The menu area's tabs container over the digital magazine's menu item, which the
    // notebook's way to the magazine pushes.
    std::function<std::shared_ptr<sdk::ViewController>()> makeMagazineContainer;
};

// Called once at start-up: the frameworks' screens behind the menu's navigation and storyboard,
// the notebook's environment, the hidden portal sign-on's web view, the inbox, the screen hits and
// their dimensions, and the push controller's registration of the consultant at each sign-in.
void registerIntegrationsArea(ZVIntegrationsAreaLinks links);
// The launch's push hooks: the notification centre's delegate, the messaging token, the
// marketing-push attributes, and a tapped order push's detail.
void addIntegrationsLaunchHooks(ZVLaunchHooks& hooks, ZVIntegrationsAreaLinks links);

// The application delegate's push controller: the notification centre's delegate and the holder
// of the messaging token; its marketing-push coordinator announces the launch as it is made.
const std::shared_ptr<ZVPushController>& appPushController();
// Connects the chat of a configured consultant (the chat logs out at each sign-out).
void connectChat(const ZVUser& user);

// The framework adapters' screens: each opening builds its configuration anew from the stored
// session.
std::shared_ptr<sdk::ViewController> makeSellingScreen();
std::shared_ptr<sdk::ViewController> makeMagazineScreen();
std::shared_ptr<sdk::ViewController> makeWellnessScreen();
std::shared_ptr<sdk::ViewController> makeGrowthPathScreen();
// The embedded profile screens for the signed-in consultant.
std::shared_ptr<sdk::ViewController> makePersonalDataScreen();
// The personal data of another consultant viewed (or her own), with the register's person id.
std::shared_ptr<sdk::ViewController> makePersonalDataScreen(const ZVUser& user, const std::optional<std::string>& alternativePersonId);

}  // namespace Zadovov
