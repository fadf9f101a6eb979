// GrowthServices.cpp — the user-growth, current-rank and level-points services over the
// shared client: session check, variables, cache-first fetch, mapping on the main queue.
#include <ZKDevelopment/GrowthServices.h>

#include <cmath>
#include <iostream>

#include <VizCommon/Country.h>
#include <ZKDevelopment/GrowthPlanOperations.h>
#include <ZKDevelopment/ZKDevelopmentConfig.h>

namespace ZKDevelopment {
namespace {

// Answers three growth requests by running one GraphQL query each and mapping the reply to a
// model. Each service method reads the shared session first and reports notAuthenticated without
// one; otherwise it hands its query and a mapper to send. There, client, transport and empty-data
// failures become a GraphQLRequestError, and a mapper that returns nullopt counts as missing data.
// The services are held only weakly during a fetch, so the owner must keep a service alive until
// its completion has run.
template <class T>
GrowthResult<T> fail(GraphQLRequestError e) {
    return GrowthResult<T>::fail(std::move(e));
}

// Read again at every call, so a query always carries the country stored when it is built.
std::string countryCode() { return std::string(VizCommon::country::abbreviation(storedCountry())); }

// Sends `query` cache-first and hands its data to `map` on the main queue; every path calls
// `completion` exactly once.
template <class Query, class Model, class Service, class Map>
void send(const std::shared_ptr<ZKGraphQLClientContract>& client, std::weak_ptr<Service> weakService,
          const Query& query, GrowthCompletion<Model> completion, Map map) {
    // A missing client is reported before send returns, on the caller's own thread, while fetched
    // results arrive later on the main queue. Callers must cope with both timings.
    auto graphQL = client->graphQLClient();
    if (!graphQL) {
        completion(fail<Model>(GraphQLRequestError::badURL()));
        return;
    }
    graphQL->fetch(query, sdk::graphql::CachePolicy::returnCacheDataElseFetch, sdk::DispatchQueue::main(),
                   [weakService, completion = std::move(completion), map = std::move(map)](
                       sdk::Result<sdk::graphql::GraphQLResult<typename Query::Data>, sdk::Error> result) {
                       // The service is not needed for the mapping; this only tests whether it
                       // still exists. Once it is gone the reply is dropped and badURL reported,
                       // the same error as for a missing client, so the error alone does not tell
                       // the two apart.
                       if (!weakService.lock()) {
                           completion(fail<Model>(GraphQLRequestError::badURL()));
                           return;
                       }
                       // Must come before value() is read, since a failed result holds an error
                       // and no value.
                       if (result.isFailure()) {
                           std::cout << result.error().localizedDescription << std::endl;
                           completion(fail<Model>(GraphQLRequestError::defaultError(result.error().localizedDescription)));
                           return;
                       }
                       // A request can succeed and still bring no data, so the optional is tested
                       // before it is dereferenced.
                       const auto& data = result.value().data;
                       if (!data) {
                           completion(fail<Model>(GraphQLRequestError::missingData()));
                           return;
                       }
                       // A mapper may refuse a reply that arrived whole, and that ends as
                       // missingData too.
                       std::optional<Model> model = map(*data);
                       if (!model) {
                           completion(fail<Model>(GraphQLRequestError::missingData()));
                           return;
                       }
                       completion(GrowthResult<Model>(std::move(*model)));
                   });
}

// Absent optional figures become 0, so readers of the model cannot tell a missing value from a
// real zero. The goal, completion and maintenance percentage are passed on as they come.
UserGrowthRequirement requirementFrom(const GetUserGrowthQuery::Data::UserGrowth::Requirement& r) {
    UserGrowthRequirement out;
    out.currentValue = r.currentValue().value_or(0);
    out.currentOfflineValue = r.currentOfflineValue().value_or(0);
    out.currentOnlineValue = r.currentOnlineValue().value_or(0);
    out.goalValue = r.goalValue();
    out.completion = r.completion();
    out.percentProgressMaintenanceValue = r.percentProgressMaintenanceValue();
    out.levelGrowthValue = r.levelGrowthValue().value_or(0);
    out.maintenanceValue = r.maintenanceValue().value_or(0);
    out.averagePointsToKeepLevel = r.averagePointsToKeepLevel().value_or(0);
    out.averagePointsToLevelUp = r.averagePointsToLevelUp().value_or(0);
    out.currentLevelMaintanceValue = r.currentLevelMaintanceValue().value_or(0);
    return out;
}

}  // namespace

namespace {
UserGrowth userGrowthFrom(const GetUserGrowthQuery::Data::UserGrowth& g) {
    UserGrowth out;
    out.id = g.id();
    out.userId = g.userId();
    out.currentRank = consultantLevel::fromStoredCountry(g.currentRank());
    // Assigned only when the reply names a next rank; otherwise the model keeps its initial value.
    if (auto next = g.nextRank()) out.nextRank = consultantLevel::fromStoredCountry(*next);
    out.isZkLastLevel = g.isZkLastLevel();
    const auto p = g.period();
    out.period.name = p.name();
    out.period.actualCycle = p.actualCycle();
    out.period.actualCycleDateStart = p.actualCycleDateStart();
    out.period.actualCycleDateEnd = p.actualCycleDateEnd();
    out.period.daysFinalDateString = p.daysFinalDateString();
    out.period.nextCycleDateStart = p.nextCycleDateStart();
    out.period.lastPeriodCycle = p.lastPeriodCycle();
    // Null entries are dropped and the rest close up: [1, null, 3] becomes [1, 3]. Positions here
    // may therefore differ from those in the reply.
    for (const auto& c : p.cycles()) {
        if (c) out.period.cycles.push_back(*c);
    }
    // Null requirements are skipped as well, so the first one in the model is the first non-null
    // one. getCurrentRank instead looks at the very first entry of the reply, null or not.
    for (const auto& r : g.requirements()) {
        if (r) out.requirements.push_back(requirementFrom(*r));
    }
    return out;
}

}  // namespace

void UserGrowthService::getUserGrowth(GrowthCompletion<UserGrowth> completion) {
    const auto& session = ZKDevelopmentConfig::shared().userSession;
    if (!session) {
        completion(fail<UserGrowth>(GraphQLRequestError::notAuthenticated()));
        return;
    }
    GetUserGrowthQuery query(countryCode(), session->completeCycle, session->userId, std::string(kGrowthId));
    // weak_from_this gives an empty pointer unless a shared_ptr owns the service. The service must
    // be owned that way, or send would treat each reply as arriving after its release.
    send<GetUserGrowthQuery, UserGrowth>(client_, weak_from_this(), query, std::move(completion),
                                         [](const GetUserGrowthQuery::Data& data) -> std::optional<UserGrowth> {
                                             // This mapper never refuses, so missingData can only
                                             // mean that the reply had no data at all.
                                             return userGrowthFrom(data.userGrowth());
                                         });
}

void CurrentRankService::getCurrentRank(GrowthCompletion<CurrentRankResponse> completion) {
    const auto& session = ZKDevelopmentConfig::shared().userSession;
    if (!session) {
        completion(fail<CurrentRankResponse>(GraphQLRequestError::notAuthenticated()));
        return;
    }
    GetCurrentRankQuery query(countryCode(), session->completeCycle, session->userId, std::string(kGrowthId));
    // Uses the same inputs as getUserGrowth but keeps only the rank and the first requirement's
    // points.
    send<GetCurrentRankQuery, CurrentRankResponse>(
        client_, weak_from_this(), query, std::move(completion),
        [](const GetCurrentRankQuery::Data& data) -> std::optional<CurrentRankResponse> {
            const auto g = data.userGrowth();
            auto requirements = g.requirements();
            // Without a first requirement and its value there are no points to report.
            if (requirements.empty() || !requirements.front() || !requirements.front()->currentValue()) {
                return std::nullopt;
            }
            const double value = *requirements.front()->currentValue();
            CurrentRankResponse out;
            out.consultantLevel = consultantLevel::fromStoredCountry(g.currentRank());
            // Converting NaN or an infinity to an integer is undefined, so those become 0. Finite
            // values lose their fraction towards zero: 1234.9 gives 1234.
            out.currentPointsValue = std::isfinite(value) ? static_cast<std::int64_t>(std::trunc(value)) : 0;
            return out;
        });
}

void LevelPointDetailsService::getLevelPointsDetails(GrowthCompletion<LevelPointDetails> completion) {
    const auto& session = ZKDevelopmentConfig::shared().userSession;
    if (!session) {
        completion(fail<LevelPointDetails>(GraphQLRequestError::notAuthenticated()));
        return;
    }
    // This query depends on the cycle and the user only; country and growth id play no part.
    GetLevelPointsDetailsQuery query(session->completeCycle, session->userId);
    send<GetLevelPointsDetailsQuery, LevelPointDetails>(
        client_, weak_from_this(), query, std::move(completion),
        [](const GetLevelPointsDetailsQuery::Data& data) -> std::optional<LevelPointDetails> {
            // The details are read through a typed view of the reply. A reply of another kind
            // gives nothing here and is reported as missingData.
            auto points = data.levelPointsDetails().asLevelPointsDetails();
            if (!points) return std::nullopt;
            LevelPointDetails out;
            // The braces fill by position, online before offline; keep that order in both lines.
            out.vivozi = PointDetails{points->vivozi().online(), points->vivozi().offline()};
            out.zodod = PointDetails{points->zodod().online(), points->zodod().offline()};
            return out;
        });
}

}  // namespace ZKDevelopment
