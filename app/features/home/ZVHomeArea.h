// ZVHomeArea.h — the home area's wiring, called once at start-up.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "features/home/ZVHomeUserConfigurator.h"
#include "features/home/ZVHomeViewController.h"
#include "features/home/ZVHomeViewModel.h"
#include "features/home/ZVStoriesHighlight.h"

namespace Zadovov {

// What the home area takes from the rest of the application.
struct ZVHomeAreaLinks {
    // The menu's shortcuts as the home shows them (the menu area's sources).
    std::function<std::shared_ptr<ZVHomeMenuSource>()> makeMenuSource;
    // The signed-in consultant as stored.
    std::function<std::optional<ZVUser>()> storedUser;
    // An analytics event (category, action, label), and a card's hit with the card as product.
    std::function<void(const std::string&, const std::string&, const std::string&)> sendEvent;
    decltype(ZVHomeEnvironment::trackCardEvent) trackCardEvent;
    // A story's shareable detail of the content area, looked up in the given cycle's shareables.
    std::function<std::shared_ptr<sdk::ViewController>(const ZVStory&, std::optional<std::int64_t> cycleId,
                                                       std::optional<std::string> subcycleId)>
        makeStoryDetail;
    // The stories of a shareables search's reply, as the content area's shareable builder maps it.
    ZVServiceStoriesSource::StoriesFromReply storiesFromReply;
    // Marks a chosen story's shareable with its position among `count` loaded ones at strip item `item`.
    std::function<void(const ZVStory& story, std::size_t count, std::size_t item)> markStoryPosition;
    // The content area's image visor of an editable story (index 0); nothing when it has none.
    std::function<std::shared_ptr<sdk::ViewController>(const ZVStory& story)> makeImageVisor;
    // The tabs after the home: the selling framework's placeholder and the More tab.
    std::function<std::shared_ptr<sdk::ViewController>()> makeSellingPlaceholder;
    std::function<std::shared_ptr<sdk::ViewController>()> makeMoreTab;
    // What follows each configured consultant, and the current user's set-up.
    decltype(ZVHomeUserConfigurator::onUserConfigured) onUserConfigured;
    decltype(ZVHomeUserConfigurator::setCurrentUser) setCurrentUser;
    // The navigators of the links the home offers, and its screen view on the event channel.
    decltype(ZVHomeEnvironment::makeNavigatorFactory) makeNavigatorFactory;
    decltype(ZVHomeEnvironment::logScreenView) logScreenView;
    // The home's other events on the event channel, the consultant's dimensions of the hit stream
    // and the session country's ISO code.
    decltype(ZVHomeEnvironment::logEvent) logEvent;
    // The inbox over the notifications the home loaded (the integrations area's screen).
    decltype(ZVHomeEnvironment::makeNotificationsScreen) makeNotificationsScreen;
    decltype(ZVHomeEnvironment::updateAnalyticsUser) updateAnalyticsUser;
    decltype(ZVHomeEnvironment::countryCodeISO) countryCodeISO;
};

// The home's scenes with its menu shortcuts, cards, stories strip, news and tabs, and the user
// configuration that follows each sign-in.
void registerHomeArea(ZVHomeAreaLinks links);

}  // namespace Zadovov
