// BenefitsService.cpp — the benefits table loaded cache-first and paired level by level.
#include <ZKDevelopment/BenefitsService.h>

#include <VizCommon/Country.h>
#include <ZKDevelopment/GrowthPlanOperations.h>
#include <ZKDevelopment/ZKDevelopmentConfig.h>

namespace ZKDevelopment {
namespace {

using GB = GetBenefitsQuery::Data::GetBenefit;

// Compares by key name and not by enumerator, so two levels that share a key name count as the
// same one.
bool sameLevel(ConsultantLevel a, ConsultantLevel b) {
    return consultantLevel::getLevelKeyName(a) == consultantLevel::getLevelKeyName(b);
}

// Turns the response, which lists values per level, into one Benefit per name with a value for
// each level. A missing name list or level list gives an empty result, not a failure.
std::vector<Benefit> handleBenefitsGraphQLResponse(const GB& response) {
    auto names = response.beneficios();
    auto entries = response.niveis();
    if (!names || !entries) return {};

    // Ascending by id as text, stable; entries without id stand where they are.
    auto sorted = *entries;
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        if (!sorted[i] || !sorted[i]->id()) continue;
        const std::string id = *sorted[i]->id();
        std::size_t j = i;
        // Insertion step that stops at an entry without id, so nothing moves across it. Text order
        // puts "10" before "9". The strict comparison keeps equal ids in their order.
        while (j > 0 && sorted[j - 1] && sorted[j - 1]->id() && *sorted[j - 1]->id() > id) {
            std::swap(sorted[j - 1], sorted[j]);
            --j;
        }
    }
    // A null entry or one without a name still gets a slot, under the undetermined level.
    auto levelOf = [](const std::optional<GB::Nivei>& entry) {
        if (!entry || !entry->name()) return ConsultantLevel::undetermined;
        return consultantLevel::fromStoredCountry(*entry->name());
    };

    std::vector<Benefit> out;
    std::vector<std::size_t> positions;
    for (std::size_t i = 0; i < names->size(); ++i) {
        if (!(*names)[i]) continue;
        Benefit b;
        b.name = *(*names)[i];
        for (const auto& entry : sorted) b.levels.push_back(LevelBenefit{"", levelOf(entry)});
        out.push_back(std::move(b));
        // Null names are skipped, so the index in out can differ from the index in the response.
        // For names A, null, C the positions are 0 and 2, and C reads its value at index 2.
        positions.push_back(i);
    }
    // Walks the response order, not the sorted one; setBenefit finds the slot by level, so order
    // matters only when a level repeats, where the later value stays.
    for (const auto& entry : *entries) {
        const ConsultantLevel level = levelOf(entry);
        const auto values = entry ? entry->beneficios() : std::nullopt;
        for (std::size_t k = 0; k < out.size(); ++k) {
            std::string value;
            // A value list that is absent, too short or null at this position leaves the text
            // empty.
            if (values && positions[k] < values->size() && (*values)[positions[k]]) value = *(*values)[positions[k]];
            out[k].setBenefit(value, level);
        }
    }
    return out;
}

GrowthResult<std::vector<Benefit>> fail(GraphQLRequestError e) {
    return GrowthResult<std::vector<Benefit>>::fail(std::move(e));
}

}  // namespace

// Returns a copy of the first match, so changing it does not alter the benefit.
std::optional<LevelBenefit> Benefit::getBenefit(ConsultantLevel level) const {
    for (const auto& l : levels) {
        if (sameLevel(l.level, level)) return l;
    }
    return std::nullopt;
}

// Updates an existing slot and never adds one; a level that is not in the list is ignored.
void Benefit::setBenefit(const std::string& value, ConsultantLevel level) {
    for (auto& l : levels) {
        if (sameLevel(l.level, level)) {
            l.benefitValue = value;
            return;
        }
    }
}

// Calls the completion once on each path. A missing session or client is reported at once, before
// this method returns; the other outcomes arrive on the main queue.
void BenefitsService::getBenefits(GrowthCompletion<std::vector<Benefit>> completion) {
    if (!ZKDevelopmentConfig::shared().userSession) {
        completion(fail(GraphQLRequestError::notAuthenticated()));
        return;
    }
    GetBenefitsQuery query{std::string(VizCommon::country::abbreviation(storedCountry()))};
    auto graphQL = client ? client->graphQLClient() : nullptr;
    if (!graphQL) {
        completion(fail(GraphQLRequestError::badURL()));
        return;
    }
    // The request does not keep the service alive. If the service is gone when the answer comes,
    // the caller still gets a failure instead of silence.
    std::weak_ptr<BenefitsService> weak = weak_from_this();
    graphQL->fetch(query, sdk::graphql::CachePolicy::returnCacheDataElseFetch, sdk::DispatchQueue::main(),
                   [weak, completion = std::move(completion)](
                       sdk::Result<sdk::graphql::GraphQLResult<GetBenefitsQuery::Data>, sdk::Error> result) {
                       if (!weak.lock()) {
                           completion(fail(GraphQLRequestError::badURL()));
                           return;
                       }
                       if (result.isFailure()) {
                           completion(fail(GraphQLRequestError::defaultError(result.error().localizedDescription)));
                           return;
                       }
                       const auto& data = result.value().data;
                       if (!data) {
                           completion(fail(GraphQLRequestError::badURL()));
                           return;
                       }
                       auto benefits = data->getBenefits();
                       if (!benefits) {
                           completion(fail(GraphQLRequestError::missingData()));
                           return;
                       }
                       completion(GrowthResult<std::vector<Benefit>>(handleBenefitsGraphQLResponse(*benefits)));
                   });
}

}  // namespace ZKDevelopment
