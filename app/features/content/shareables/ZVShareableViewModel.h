// ZVShareableViewModel.h — the shareables list's state: the calendar of the consultant's cycle,
// the master ref and one page of the shareables search, grouped into categories.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/content/records/ZVContentService.h"
#include "features/content/shareables/ZVShareable.h"
#include "platform/graphql/clients/GraphQLCalendarEventsClients.h"
#include "platform/rest/models/ZVUser.h"
#include "platform/uikit/ZVViewModel.h"

namespace Zadovov {

struct ZVShareablePaging {
    int pageSize = 100;
    int currentPage = 1;
    bool shouldFetchNextPage = true;
    bool finishedPages = false;
};

class ZVShareableViewModel final : public ZVViewModel, public std::enable_shared_from_this<ZVShareableViewModel> {
public:
    // The stored user, and the calendar and content clients of the application by default.
    ZVShareableViewModel(std::optional<ZVUser> user = std::nullopt,
                         std::shared_ptr<GraphQLCalendarClientProtocol> calendarClient = nullptr,
                         std::shared_ptr<ZVContentService> service = nullptr);

    std::optional<ZVUser> user;
    std::optional<CalendarGraphQL> calendar;
    std::vector<std::shared_ptr<ZVShareableCategory>> categoryShareables;
    std::optional<std::string> shareableyMasterRef;
    ZVShareablePaging paginatedTableHandler;
    std::function<void(bool)> onShareablesDidLoad;
    // The load's failure report: the screen does not set it, and the load does not call it.
    std::function<void()> onFailed;
    // Called once when the list cannot be loaded (no cycle or structure, a failed request, a
    // root without a ref, a search that cannot be sent): the screen's error state and its retry.
    std::function<void()> onLoadFailed;

    void loadShareables(std::function<void()> completion = nullptr);
    // The role text the profile stored under "profile" sends.
    static std::string roleText();

private:
    void search(std::function<void()> completion);
    void fail();
    std::shared_ptr<GraphQLCalendarClientProtocol> calendarClient_;
    std::shared_ptr<ZVContentService> service_;
};

}  // namespace Zadovov
