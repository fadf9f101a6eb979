// ZVCalendarServiceDataSource.cpp — the calendar's calls and the reading of their answers.
#include "features/calendar/calendar/ZVCalendarServiceDataSource.h"

#include <VizGraphQLClient/VizGraphQLClient.h>
#include <sdk/foundation/AsciiCase.h>
#include <sdk/foundation/DispatchQueue.h>

#include "platform/rest/clients/ZVServiceConfig.h"
#include "platform/rest/encoding/ZVEndpoint.h"
#include "platform/uikit/Localization.h"
#include <sdk/foundation/JSON.h>

namespace Zadovov {

// Gives the calendar its data by passing requests to the REST service and two GraphQL clients, and
// reduces their answers to optionals. Callers get the data source from the function held here,
// which is returned by reference and so can be replaced for the whole process. In every fetch an
// empty optional means that no usable answer came, while an empty list is a real answer. When the
// client needed is null, the completion runs at once, before the fetch returns.
std::function<std::shared_ptr<ZVCalendarDataSource>()>& calendarDataSource() {
    static std::function<std::shared_ptr<ZVCalendarDataSource>()> make = [] {
        return std::static_pointer_cast<ZVCalendarDataSource>(ZVCalendarServiceDataSource::make());
    };
    return make;
}

// Any of the three clients may be null. Only the calls that need the missing one are affected, and
// they answer with an empty optional.
ZVCalendarServiceDataSource::ZVCalendarServiceDataSource(std::shared_ptr<ZVServiceClient> service,
                                                         std::shared_ptr<GraphQLUserGrowthClientProtocol> growth,
                                                         std::shared_ptr<GraphQLOrderClientProtocol> orders)
    : service_(std::move(service)), growth_(std::move(growth)), orders_(std::move(orders)) {}

// Both GraphQL clients are built on the same shared connection object.
std::shared_ptr<ZVCalendarServiceDataSource> ZVCalendarServiceDataSource::make() {
    auto graphQL = VizGraphQLClient::VizGraphQLClient::shared();
    return std::make_shared<ZVCalendarServiceDataSource>(ZVServiceClient::sharedClient(), std::make_shared<GraphQLUserGrowthClient>(graphQL),
                                                         std::make_shared<GraphQLOrderClient>(graphQL));
}

// The two country enums are matched by raw value, and a value without a counterpart counts as no
// country. The namespace is spelled out because this member hides the free function of the same
// name.
std::string ZVCalendarServiceDataSource::contentLanguage(ZVCountryType country) {
    return Zadovov::contentLanguage(VizCommon::country::fromRawValue(countryType::rawValue(country)).value_or(ZVCountry::none));
}

std::optional<ZVUser> ZVCalendarServiceDataSource::storedUser() { return service_ ? service_->storedUser() : std::nullopt; }

// Read through a new config object at each call, so no copy is held here.
std::optional<std::int64_t> ZVCalendarServiceDataSource::commercialStructureCode() { return ZVServiceConfig().commercialStructureCode(); }

void ZVCalendarServiceDataSource::fetchCalendars(const ZVDolmModelCalendarsRequest& request,
                                                 std::function<void(std::optional<std::vector<ZVDolmModelCalendar>>)> completion) {
    if (!service_) return completion(std::nullopt);
    ZVCallback<ZVDolmModelCalendarsRequest, std::vector<ZVDolmModelCalendar>> callback;
    callback.input = request;
    callback.onSuccess = [completion](const std::vector<ZVDolmModelCalendar>& list) { completion(list); };
    // The error's details are dropped here: the caller learns only that there is no list.
    callback.onFailure = [completion](const std::optional<ZVNetworkError>&) { completion(std::nullopt); };
    service_->fetchCalendars(callback);
}

void ZVCalendarServiceDataSource::fetchBusinessRoles(const ZVDolmModelBusinessRolesRequest& request,
                                                     std::function<void(std::optional<std::vector<ZVDolmModelSellerBusinessRole>>)> completion) {
    if (!service_) return completion(std::nullopt);
    ZVCallback<ZVDolmModelBusinessRolesRequest, std::vector<ZVDolmModelSellerBusinessRole>> callback;
    callback.input = request;
    callback.onSuccess = [completion](const std::vector<ZVDolmModelSellerBusinessRole>& list) { completion(list); };
    callback.onFailure = [completion](const std::optional<ZVNetworkError>&) { completion(std::nullopt); };
    service_->fetchBusinessRoles(callback);
}

void ZVCalendarServiceDataSource::fetchCurrentRank(const std::string& userId, const std::string& id,
                                                   std::function<void(std::optional<std::string>)> completion) {
    if (!growth_) return completion(std::nullopt);
    // The callback holds its own reference to the client, which keeps it alive until the answer
    // arrives even if this data source has been destroyed by then.
    auto client = growth_;
    growth_->fetchCurrentRank(userId, id, [client, completion](Result<std::string> result) {
        const auto* rank = result.successValue();
        completion(rank ? std::optional<std::string>(*rank) : std::nullopt);
    });
}

// The answer has three states: true when the list has an order, false when it came back empty, and
// nothing when the request failed. A caller must not read the last as "no orders".
void ZVCalendarServiceDataSource::fetchHasOrders(const std::optional<std::string>& userId, std::function<void(std::optional<bool>)> completion) {
    if (!orders_) return completion(std::nullopt);
    auto client = orders_;
    orders_->fetchOrders(userId, std::nullopt, 1, 1, std::nullopt, std::nullopt, [client, completion](Result<std::vector<Order>> result) {
        const auto* list = result.successValue();
        completion(list ? std::optional<bool>(!list->empty()) : std::nullopt);
    });
}

void ZVCalendarServiceDataSource::fetchMasterRefs(std::function<void(std::optional<std::vector<std::optional<std::string>>>)> completion) {
    if (!service_) return completion(std::nullopt);
    ZVContentCallback<ZVPrismicMaster> callback;
    callback.onSuccess = [completion](const ZVPrismicMaster& master) {
        // A master without refs gives an empty list, not a failure. An entry whose ref is missing
        // keeps its place as an empty optional, so three entries always give three results.
        std::vector<std::optional<std::string>> refs;
        if (master.refs)
            for (const auto& r : *master.refs) refs.push_back(r.ref);
        completion(refs);
    };
    callback.onFailure = [completion](const std::optional<ZVNetworkError>&) { completion(std::nullopt); };
    service_->fetchMasterRef(callback);
}

void ZVCalendarServiceDataSource::searchEvents(const nlohmann::json& filter, std::function<void(std::optional<ZVEventsResponse>)> completion) {
    if (!service_) return completion(std::nullopt);
    // Works on a copy because the filter is const. It should be a JSON object or null: null turns
    // into an object when the language is added, while an array or a string would throw there.
    nlohmann::json values = filter;
    // A language already in the filter wins. The current country's is only the default.
    if (!values.contains("lang")) values["lang"] = contentLanguage(countryType::current());
    service_->searchContent(ZVEndpoint::pagesByDateSearch(), values, [completion](const ZVResponse& response) {
        std::optional<ZVEventsResponse> answer;
        // An answer needs no error, a status from 200 to 299 and a body. Anything else leaves it
        // empty.
        if (!response.error && response.statusCode >= 200 && response.statusCode < 300 && response.data) {
            const auto& bytes = *response.data;
            auto json = sdk::json::parseOrDiscarded(bytes);
            // This also rejects text that did not parse, as well as valid JSON of another shape: a
            // body of [] with status 200 still counts as no answer.
            if (json.is_object()) {
                ZVEventsResponse parsed;
                from_json(json, parsed);
                answer = std::move(parsed);
            }
        }
        // The parsing is done wherever the service calls back, and only the finished answer moves
        // to the main queue. The empty answer given for a null service does not take this route:
        // it runs on the caller's thread.
        sdk::DispatchQueue::main().async([completion, answer = std::move(answer)] { completion(answer); });
    });
}

void ZVCalendarServiceDataSource::fetchTrainingEvents(const std::string& userId,
                                                      std::function<void(std::optional<ZVModelTrainingEventsResponse>)> completion) {
    if (!service_) return completion(std::nullopt);
    ZVCallback<ZVModelTrainingEventsRequest, ZVModelTrainingEventsResponse> callback;
    // The request body is left at its defaults, since the user is passed to the service as a
    // separate argument.
    callback.input = ZVModelTrainingEventsRequest{};
    callback.onSuccess = [completion](const ZVModelTrainingEventsResponse& response) { completion(response); };
    callback.onFailure = [completion](const std::optional<ZVNetworkError>&) { completion(std::nullopt); };
    service_->fetchTrainingEvents(userId, callback);
}

}  // namespace Zadovov
