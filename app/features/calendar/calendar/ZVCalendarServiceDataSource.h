// ZVCalendarServiceDataSource.h — the calendar's calls over the session's REST service (calendars,
// business roles, content search, training events) and the shared GraphQL client (rank, orders).
#pragma once

#include <memory>

#include "features/calendar/calendar/ZVCalendarViewModel.h"
#include "platform/graphql/clients/GraphQLGrowthClients.h"
#include "platform/graphql/clients/GraphQLOrderClient.h"
#include "platform/rest/clients/ZVServiceClient.h"

namespace Zadovov {

class ZVCalendarServiceDataSource final : public ZVCalendarDataSource {
public:
    ZVCalendarServiceDataSource(std::shared_ptr<ZVServiceClient> service, std::shared_ptr<GraphQLUserGrowthClientProtocol> growth,
                                std::shared_ptr<GraphQLOrderClientProtocol> orders);
    // Over a REST service of its own and the shared GraphQL client.
    static std::shared_ptr<ZVCalendarServiceDataSource> make();

    std::optional<ZVUser> storedUser() override;
    std::optional<std::int64_t> commercialStructureCode() override;
    void fetchCalendars(const ZVDolmModelCalendarsRequest& request,
                        std::function<void(std::optional<std::vector<ZVDolmModelCalendar>>)> completion) override;
    void fetchBusinessRoles(const ZVDolmModelBusinessRolesRequest& request,
                            std::function<void(std::optional<std::vector<ZVDolmModelSellerBusinessRole>>)> completion) override;
    void fetchCurrentRank(const std::string& userId, const std::string& id, std::function<void(std::optional<std::string>)> completion) override;
    void fetchHasOrders(const std::optional<std::string>& userId, std::function<void(std::optional<bool>)> completion) override;
    void fetchMasterRefs(std::function<void(std::optional<std::vector<std::optional<std::string>>>)> completion) override;
    void searchEvents(const nlohmann::json& filter, std::function<void(std::optional<ZVEventsResponse>)> completion) override;
    void fetchTrainingEvents(const std::string& userId, std::function<void(std::optional<ZVModelTrainingEventsResponse>)> completion) override;

    // The content language of a country ("es-ar", "pt-br").
    static std::string contentLanguage(ZVCountryType country);

private:
    std::shared_ptr<ZVServiceClient> service_;
    std::shared_ptr<GraphQLUserGrowthClientProtocol> growth_;
    std::shared_ptr<GraphQLOrderClientProtocol> orders_;
};

}  // namespace Zadovov
