// ZVReportsContainerViewModel.h — the screens of a menu option for the person a report link
// names: the person looked up by her code, and the option's tabs her role may see.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphql/clients/GraphQLUserClient.h"
#include "platform/rest/models/ZVUser.h"
#include "platform/shell/ZVProfileType.h"
#include "platform/uikit/Tabs.h"
#include "platform/uikit/ZVViewModel.h"

namespace Zadovov {

class ZVReportsContainerViewModel final : public ZVViewModel, public std::enable_shared_from_this<ZVReportsContainerViewModel> {
public:
    // Looks a person up by her code: the person, or a failure text.
    using Lookup = std::function<void(std::int64_t code, std::function<void(std::optional<ZVUser>, std::optional<std::string>)>)>;

    ZVReportsContainerViewModel(std::shared_ptr<ZVTabsContainer> tabsContainer, std::optional<std::int64_t> userId,
                                Lookup lookup = nullptr);

    std::optional<ZVUser> userFromReport;
    const std::optional<std::int64_t> userId;
    const std::shared_ptr<ZVTabsContainer> tabsContainer;
    // The lookup ended with the person (or none was needed): the screen lays out its tabs.
    std::function<void()> tabsReadyToLoad;
    // The lookup failed: the screen shows the error with a retry, never the tabs without her.
    std::function<void(const std::string&)> onUserLoadFailed;

    void loadUser();
    // The tabs to show: with a person who has a role name, those whose menu entry admits her
    // (a tab without an entry is kept); otherwise every tab.
    std::vector<std::shared_ptr<ZVTabProtocol>> tabs() const;
    // The person's profile for the role filter: her profile text when it names one, else "ZK".
    static ZVProfileType profileOf(const ZVUser& person);

private:
    Lookup lookup_;
};

}  // namespace Zadovov
