// PointsExtractService.cpp — the points history fetched cache-first and mapped from the list
// member of its answer.
#include <ZKDevelopment/PointsExtractService.h>

#include <iostream>

#include <ZKDevelopment/GrowthPlanOperations.h>
#include <ZKDevelopment/ZKDevelopmentConfig.h>

namespace ZKDevelopment {
namespace {

using PH = PointsHistoryQuery::Data::PointsHistory;

// Each place of the answer that selects a cycle has its own selection set, of the same fields.
template <class SelectedCycle>
Cycle cycleFrom(const SelectedCycle& c) {
    return Cycle{c.code(), c.year(), c.number()};
}

// Rows keep the order they arrive in, and null rows are skipped: three rows with a null in the
// middle give two cyclePoints. An answer with no usable rows is still a success with an empty
// vector, which the view model turns into its empty state.
PointsExtract handleCyclePointsListResponse(const PH::AsCyclePointsList& list) {
    PointsExtract out;
    for (const auto& r : list.result()) {
        if (!r) continue;
        CyclePoints p;
        p.total = r->total();
        p.bonus = r->bonus();
        p.cycle = cycleFrom(r->cycle());
        p.vivozi = PointDetails{r->vivozi().online(), r->vivozi().offline()};
        p.zodod = PointDetails{r->zodod().online(), r->zodod().offline()};
        p.achievedLevel = consultantLevel::fromStoredCountry(r->achievedLevel().rawValue());
        out.cyclePoints.push_back(std::move(p));
    }
    // Both bestCycle and currentCyclePoints may be absent; the matching member of the result is
    // then simply left unset.
    if (auto best = list.bestCycle()) out.bestCycle = cycleFrom(*best);
    // The current cycle fills in just its total and cycle. The other members of this CyclePoints
    // keep their defaults, so don't read a bonus or level from it.
    if (auto current = list.currentCyclePoints()) {
        CyclePoints p;
        p.total = current->total();
        p.cycle = cycleFrom(current->cycle());
        out.currentCyclePoints = std::move(p);
    }
    return out;
}

GrowthResult<PointsExtract> fail(GraphQLRequestError e) { return GrowthResult<PointsExtract>::fail(std::move(e)); }

}  // namespace

// Without a session or a GraphQL client the completion runs before this call returns, so callers
// must be ready for it by then. Otherwise it is handed to the fetch, which delivers on the main
// queue.
void PointsExtractService::getPointsExtract(std::optional<bool> includeEmptyCycles,
                                            GrowthCompletion<PointsExtract> completion) {
    const auto& session = ZKDevelopmentConfig::shared().userSession;
    if (!session) {
        completion(fail(GraphQLRequestError::notAuthenticated()));
        return;
    }
    // An unset includeEmptyCycles counts as false.
    PointsHistoryQuery query(session->completeCycle, includeEmptyCycles.value_or(false));
    auto graphQL = client ? client->graphQLClient() : nullptr;
    if (!graphQL) {
        completion(fail(GraphQLRequestError::badURL()));
        return;
    }
    std::weak_ptr<PointsExtractService> weak = weak_from_this();
    graphQL->fetch(query, sdk::graphql::CachePolicy::returnCacheDataElseFetch, sdk::DispatchQueue::main(),
                   [weak, completion = std::move(completion)](
                       sdk::Result<sdk::graphql::GraphQLResult<PointsHistoryQuery::Data>, sdk::Error> result) {
                       // The service may be gone when the answer arrives. The completion is still
                       // called, with an error, so that the caller's count of finished requests
                       // keeps moving.
                       if (!weak.lock()) {
                           completion(fail(GraphQLRequestError::defaultError("Request error")));
                           return;
                       }
                       if (result.isFailure()) {
                           std::cout << result.error().localizedDescription << std::endl;
                           completion(fail(GraphQLRequestError::defaultError(result.error().localizedDescription)));
                           return;
                       }
                       const auto& data = result.value().data;
                       // Absent data and an answer of another type than the cycle list both end
                       // here as an empty optional, reported as missingData.
                       auto list = data ? data->pointsHistory().asCyclePointsList() : std::nullopt;
                       if (!list) {
                           completion(fail(GraphQLRequestError::missingData()));
                           return;
                       }
                       completion(GrowthResult<PointsExtract>(handleCyclePointsListResponse(*list)));
                   });
}

}  // namespace ZKDevelopment
