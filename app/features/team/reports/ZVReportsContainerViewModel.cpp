// ZVReportsContainerViewModel.cpp — the person of a report link and her tabs.
#include "features/team/reports/ZVReportsContainerViewModel.h"

#include <VizGraphQLClient/VizGraphQLClient.h>

#include "features/team/ZVTeamEnvironment.h"
#include "platform/authentication/user/ZVUserBuilders.h"
#include "platform/authentication/user/ZVUserFetch.h"

namespace Zadovov {

// Finds the person a report link names and works out which tabs of a menu option to show for her.
// The lookup can be passed in; without one, a GraphQL user client is used. loadUser stores the
// person, gives her to the tabs' menu items and only then reports readiness, after which tabs()
// filters by her role. Without a user id nothing is looked up and the tabs come back unfiltered.
ZVReportsContainerViewModel::ZVReportsContainerViewModel(std::shared_ptr<ZVTabsContainer> tabsContainer,
                                                         std::optional<std::int64_t> userId, Lookup lookup)
    : userId(userId), tabsContainer(std::move(tabsContainer)), lookup_(std::move(lookup)) {
    if (!lookup_) {
        lookup_ = [](std::int64_t code, std::function<void(std::optional<ZVUser>, std::optional<std::string>)> done) {
            auto client = std::make_shared<GraphQLUserClient>(VizGraphQLClient::VizGraphQLClient::shared());
            // The callback captures the client to keep it alive until the answer comes, since
            // fetchUser is handed only a reference.
            fetchUser(*client, code, [client, done](Result<ZVUser> result) {
                if (const auto* user = result.successValue()) done(*user, std::nullopt);
                else done(std::nullopt, *result.errorMessage());
            });
        };
    }
}

void ZVReportsContainerViewModel::loadUser() {
    if (!userId) {
        // No id means no person to wait for, so readiness is reported before loadUser returns; the
        // callback has to be bound by then.
        if (tabsReadyToLoad) tabsReadyToLoad();
        return;
    }
    std::weak_ptr<ZVReportsContainerViewModel> weak = shared_from_this();
    lookup_(*userId, [weak](std::optional<ZVUser> user, std::optional<std::string> failure) {
        // The screen may be closed while the lookup runs; the answer is then dropped.
        auto self = weak.lock();
        if (!self) return;
        if (!user) {
            if (self->onUserLoadFailed) self->onUserLoadFailed(failure.value_or(""));
            return;
        }
        self->userFromReport = std::move(user);
        // Every tab's menu item carries her: the screens made from them show her data.
        if (self->tabsContainer)
            for (const auto& tab : self->tabsContainer->tabs)
                if (auto item = tab ? tab->menuItem() : nullptr) ZVTeamEnvironment::shared().giveUser(*item, *self->userFromReport);
        // Comes last because the listener calls tabs(), which reads userFromReport, and makes
        // screens from the menu items filled just above.
        if (self->tabsReadyToLoad) self->tabsReadyToLoad();
    });
}

std::vector<std::shared_ptr<ZVTabProtocol>> ZVReportsContainerViewModel::tabs() const {
    if (!tabsContainer) return {};
    // Without a role name there is nothing to match against, so the list is returned as it is,
    // null entries included; the filtered path below drops those.
    if (!userFromReport || !userFromReport->roleName) return tabsContainer->tabs;
    const auto& environment = ZVTeamEnvironment::shared();
    // The role check is a function set on the environment; while it is unset, no tab is filtered
    // out.
    if (!environment.tabMatchesRole) return tabsContainer->tabs;
    const auto profile = profileOf(*userFromReport);
    const auto& roleName = *userFromReport->roleName;
    std::vector<std::shared_ptr<ZVTabProtocol>> out;
    for (const auto& tab : tabsContainer->tabs) {
        if (!tab) continue;
        const auto item = tab->menuItem();
        // The order of the test matters: a tab without a menu item is kept before the item would
        // be dereferenced.
        if (!item || environment.tabMatchesRole(*item, profile, roleName)) out.push_back(tab);
    }
    return out;
}

ZVProfileType ZVReportsContainerViewModel::profileOf(const ZVUser& person) {
    // A missing profile text and one that fromRawValue does not know end in the same profile, so
    // the role check has one to compare in both cases.
    if (!person.userProfileString) return ZVProfileType::ZK;
    return profileType::fromRawValue(*person.userProfileString).value_or(ZVProfileType::ZK);
}

}  // namespace Zadovov
