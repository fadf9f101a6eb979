// ZVShareableViewModel.cpp — loading the shareables of the consultant's cycle.
#include "features/content/shareables/ZVShareableViewModel.h"

#include <VizGraphQLClient/VizGraphQLClient.h>
#include <sdk/foundation/AsciiCase.h>
#include <sdk/foundation/UserDefaults.h>

#include "features/content/ZVContentEnvironment.h"
#include "platform/rest/encoding/ZVEndpoint.h"
#include "platform/uikit/Localization.h"

namespace Zadovov {

namespace zv_shareable_view_model {
namespace {

// Loads the shareables list in a chain of three requests: the calendar of the user's cycle, then
// the master ref, then one page of the search, whose filter carries what the first two returned.
// Each request starts in the previous one's callback. Results are stored in the model's fields
// before onShareablesDidLoad fires, and a failure at any step ends in fail(), which calls
// onLoadFailed. The user, when none is passed in, is read from the user defaults.
std::optional<ZVUser> storedUser() {
    const auto stored = sdk::UserDefaults::standard().string("ZVUserKey");
    return stored ? ZVUser::fromStoredText(*stored) : std::nullopt;
}

}  // namespace
}  // namespace zv_shareable_view_model

// In the initializer `user` inside the parentheses is the parameter, so a user passed in wins over
// the stored one. The service can still be null afterwards, when the environment has no factory;
// loadShareables checks for that.
ZVShareableViewModel::ZVShareableViewModel(std::optional<ZVUser> user, std::shared_ptr<GraphQLCalendarClientProtocol> calendarClient,
                                           std::shared_ptr<ZVContentService> service)
    : user(user ? std::move(user) : zv_shareable_view_model::storedUser()),
      calendarClient_(std::move(calendarClient)),
      service_(std::move(service)) {
    if (!calendarClient_) calendarClient_ = std::make_shared<GraphQLCalendarClient>(VizGraphQLClient::VizGraphQLClient::shared());
    if (!service_ && ZVContentEnvironment::shared().contentService) service_ = ZVContentEnvironment::shared().contentService();
}

std::string ZVShareableViewModel::roleText() {
    const auto stored = sdk::UserDefaults::standard().string(std::string(kProfilePreferenceKey));
    // Upper-casing first makes the match ignore ASCII case: a stored "lnn" gives "LIDER" and "sv"
    // gives "GDN". A missing or unlisted profile gives an empty role.
    const auto profile = sdk::ascii::uppercased(stored.value_or(""));
    if (profile == "ZK") return "ZK";
    if (profile == "ZKO" || profile == "LNN" || profile == "LIDER") return "LIDER";
    if (profile == "SV" || profile == "GR") return "GDN";
    return "";
}

void ZVShareableViewModel::fail() {
    if (onLoadFailed) onLoadFailed();
}

void ZVShareableViewModel::loadShareables(std::function<void()> completion) {
    // The emptiness check has to come before front() below; the first structure's code is the one
    // sent.
    if (!user || !user->currentCycleGQL || !user->structures || user->structures->empty() || !calendarClient_ || !service_)
        return fail();
    // The calendar callback holds the model strongly until it answers, while search() below holds
    // it weakly and drops a late reply. shared_from_this needs the model to be owned by a
    // shared_ptr already.
    auto self = shared_from_this();
    calendarClient_->fetchCalendar(user->currentCycleGQL->cycleId, user->structures->front().code,
                                   [self, completion](Result<CalendarGraphQL> result) {
                                       const auto* calendar = result.successValue();
                                       if (!calendar) return self->fail();
                                       self->calendar = *calendar;
                                       self->search(completion);
                                   });
}

void ZVShareableViewModel::search(std::function<void()> completion) {
    std::weak_ptr<ZVShareableViewModel> weak = weak_from_this();
    auto service = service_;
    service->fetchMasterRef([weak, service, completion](std::optional<ZVPrismicMaster> master, std::optional<ZVNetworkError>) {
        auto self = weak.lock();
        if (!self) return;
        const auto ref = master ? zvFirstRef(*master) : std::nullopt;
        if (!master) {
            if (completion) completion();
            return self->fail();
        }
        if (!ref) return self->fail();
        self->shareableyMasterRef = ref;
        ZVPrismicRequestFilter filter;
        filter.masterRef = ref;
        filter.pageSize = self->paginatedTableHandler.pageSize;
        filter.page = self->paginatedTableHandler.currentPage;
        if (self->user && self->user->currentCycle) filter.cycle = self->user->currentCycle->number();
        filter.role = roleText();
        if (self->calendar && self->calendar->subCycle) filter.subCycleCalendar = self->calendar->subCycle->id;
        service->search(ZVEndpoint::shareablesSearch(), filter,
                        [weak](std::optional<nlohmann::json> reply, std::optional<ZVNetworkError> error) {
                            auto self = weak.lock();
                            if (!self) return;
                            if (error || !reply) {
                                self->paginatedTableHandler.finishedPages = true;
                                return self->fail();
                            }
                            self->paginatedTableHandler.shouldFetchNextPage = true;
                            ZVShareableBuilder builder;
                            // The categories are replaced by those of this reply, not added to the
                            // earlier ones.
                            self->categoryShareables = builder.build(ZVShareableResponse::fromJSON(*reply));
                            if (self->onShareablesDidLoad) self->onShareablesDidLoad(true);
                        });
        // Runs once the search has been handed to the service, without waiting for its reply;
        // onShareablesDidLoad is what tells that the categories are there.
        if (completion) completion();
    });
}

}  // namespace Zadovov
