// GraphQLIndicatorClient.cpp — "GetKpis", "coresponsible" and "kpiComposition".
#include "platform/graphql/clients/GraphQLIndicatorClient.h"

#include <sdk/foundation/JSON.h>

#include <VizGraphQLClient/VizGraphQLClient.h>

#include "platform/graphql/catalogue/IndicatorOperations.h"
#include "platform/graphql/catalogue/TeamOperations.h"

namespace Zadovov {

// Sends three queries and turns their JSON answers into indicators, co-responsibles and one
// indicator's composition. Each fetch hands answerHandler the caller's completion, a failure
// record naming the request, and a reader that runs over the answer's data. A reader gives nullopt
// when the list or object it needs is missing, and otherwise fills the records field by field,
// with its own choice of which gaps to tolerate. The from_json pair stands apart from that path:
// it decodes the composition records from keyed JSON and needs every key, where the readers put
// defaults in place of missing fields.
void from_json(const nlohmann::json& json, ZVUserKpiComposition& person) {
    sdk::json::require(json, "id", person.id);
    sdk::json::require(json, "name", person.name);
}

// The elements of "users" are decoded through the overload for one person, so a single user
// without "id" or "name" is enough to make the whole composition undecodable.
void from_json(const nlohmann::json& json, ZVKpiComposition& composition) {
    sdk::json::require(json, "id", composition.id);
    sdk::json::require(json, "name", composition.name);
    sdk::json::require(json, "users", composition.users);
}

using Json = nlohmann::json;
using namespace answer;

// These texts serve both directions, since valueTypeFromRawValue compares against them: changing
// one here also changes which answers are recognised.
std::string_view rawValue(ValueType type) {
    switch (type) {
        case ValueType::currency: return "currency";
        case ValueType::percent: return "percent";
        case ValueType::decimal: return "decimal";
        case ValueType::other: return "other";
        case ValueType::empty: return "empty";
    }
    // Reached only by a value outside the five enumerators, such as one cast from an integer.
    return "other";
}

// Finds the inverse of rawValue by trying each listed type. The match is exact: "percent" gives
// percent, "Percent" gives nullopt. A new enumerator must join this list too, or its text is never
// recognised.
std::optional<ValueType> valueTypeFromRawValue(std::string_view raw) {
    for (auto t : {ValueType::currency, ValueType::percent, ValueType::decimal, ValueType::other, ValueType::empty}) {
        if (rawValue(t) == raw) return t;
    }
    return std::nullopt;
}

// Both optionals are tested for presence, not content: a goal of 0 is still a goal and an empty
// cycle list is still a list. A cycle list decides first and makes hasDetail irrelevant. With no
// cycle list, a goal of 0 and a detail, the height is 278; without the goal it is 240.
double IndicatorQL::cellHeight() const {
    if (cycleList) return goalValue ? 330 : 260;
    if (!goalValue) return hasDetail ? 240 : 170;
    return hasDetail ? 278 : 225;
}

void GraphQLIndicatorClient::fetchKpis(const std::string& userId, const std::string& depth, int64_t cycle,
                                       const std::optional<Structure>& structure,
                                       std::function<void(Result<std::vector<IndicatorQL>>)> completion) {
    // Built before the send, because the handler takes it over. An absent structure is recorded as
    // an empty text.
    GraphQLFailure failure{"GraphQL-UserLogin",
                           {{"userId", userId}, {"depth", depth}, {"cycle", cycle},
                            {"structure", structure ? structure->inputMap() : Json("")}}};
    // The one cycle is both ends of the range, so the query covers that cycle alone.
    client()->fetch(GetKpisQuery({userId}, {}, depth, CycleRange(cycle, cycle), structure),
                    answerHandler<GetKpisQuery::Data, std::vector<IndicatorQL>>(
                        std::move(completion), std::move(failure),
                        [](const Json& data) -> std::optional<std::vector<IndicatorQL>> {
                            // "kpis" is a list of lists. An absent or empty outer list gives
                            // nullopt, while an outer list whose first entry is not a list gives
                            // an empty vector, which counts as an answer.
                            const auto* kpis = list(data, "kpis");
                            if (!kpis || kpis->empty()) return std::nullopt;
                            std::vector<IndicatorQL> out;
                            // Taken once, so that all indicators of one answer hold the same
                            // service.
                            const auto service = sharedService();
                            // The query names one user and only the first inner list is read: [[a,
                            // b], [c]] yields a and b.
                            const Json& first = kpis->front();
                            if (!first.is_array()) return out;
                            for (const auto& element : first) {
                                const auto id = text(element, "id");
                                const auto name = text(element, "name");
                                const auto source = text(element, "source");
                                const auto cycleOf = integer(element, "cycle");
                                const auto current = number(element, "currentValue");
                                // A kpi without what every kpi carries is left out.
                                if (!id || !name || !source || !cycleOf || !current) continue;
                                IndicatorQL k(service);
                                k.id = *id;
                                k.name = *name;
                                k.source = *source;
                                k.cycle = *cycleOf;
                                // A float keeps about seven significant digits: 16777217 becomes
                                // 16777216. The completion below stays a double.
                                k.currentValue = static_cast<float>(*current);
                                k.completion = number(element, "completion").value_or(0);
                                k.color = text(element, "color").value_or("");
                                // Stays absent when the answer has no goal, which cellHeight tells
                                // apart from a goal of 0.
                                if (auto goal = number(element, "goalValue")) k.goalValue = static_cast<float>(*goal);
                                k.businessRoleCode = text(element, "businessRoleCode").value_or("");
                                k.hasDetail = flag(element, "hasDetail").value_or(false);
                                const auto type = text(element, "valueType");
                                // A missing text and an unknown one both end as other, not as the
                                // currency a new IndicatorQL starts with.
                                k.valueType = (type ? valueTypeFromRawValue(*type) : std::nullopt).value_or(ValueType::other);
                                k.order = integer(element, "order").value_or(0);
                                k.hasGain = flag(element, "hasGain").value_or(false);
                                // Without the list the field stays unset; an empty list sets it to
                                // an empty vector, and cellHeight then uses the cycle heights.
                                if (const auto* cycles = list(element, "cycleList")) {
                                    std::vector<std::optional<std::string>> values;
                                    for (const auto& c : *cycles) {
                                        // An entry that is not a string keeps its place as
                                        // nullopt, so positions still match the answer: ["A",
                                        // null, "C"] gives three entries.
                                        values.push_back(c.is_string() ? std::optional<std::string>(c.get<std::string>()) : std::nullopt);
                                    }
                                    k.cycleList = values;
                                }
                                out.push_back(std::move(k));
                            }
                            return out;
                        }));
}

void GraphQLIndicatorClient::fetchCoresponsible(int64_t personCode,
                                                std::function<void(Result<std::vector<ZVIndicatorCoResponsible>>)> completion) {
    // The two headers belong to this request alone: it goes through a client of its own, with
    // the shared client's gateway and headers plus these two. Set on the shared client, every
    // request another screen sent meanwhile would carry them and be answered for that business
    // model and company, and the change of headers would empty the shared client's cache.
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> sender = client();
    // When the client is of another type the cast gives null, and the request goes through
    // client() itself without the two headers.
    if (auto shared = std::dynamic_pointer_cast<VizGraphQLClient::VizGraphQLClient>(client())) {
        auto own = VizGraphQLClient::VizGraphQLClient::make();
        if (shared->baseUrl()) own->setup(*shared->baseUrl());
        // setDefaultHeader takes the value first and the name second, the reverse of the pair
        // being unpacked here.
        for (const auto& [name, value] : shared->headers()) own->setDefaultHeader(value, name);
        own->setDefaultHeader("1", std::string(businessModelHeader));
        own->setDefaultHeader("1", std::string(companyHeader));
        sender = own;
    }
    auto handler = answerHandler<CoresponsibleQuery::Data, std::vector<ZVIndicatorCoResponsible>>(
        std::move(completion), {"GraphQL-Coresponsible", {{"personCode", personCode}}},
        [](const Json& data) -> std::optional<std::vector<ZVIndicatorCoResponsible>> {
            const auto* people = list(data, "coresponsible");
            // No list is nullopt, whereas an empty list is a valid answer with nobody in it.
            if (!people) return std::nullopt;
            std::vector<ZVIndicatorCoResponsible> out;
            for (const auto& element : *people) {
                const auto code = integer(element, "personCode");
                const auto name = text(element, "personName");
                // A person needs a code and a name to be kept; the two structure fields may be
                // absent and stay so.
                if (!code || !name) continue;
                out.push_back({*code, *name, integer(element, "structureCode"), integer(element, "structureLevelId")});
            }
            return out;
        });
    // The request's own client lives until its answer has been handled.
    sender->fetch(CoresponsibleQuery(std::to_string(personCode)),
                  [sender, handler = std::move(handler)](auto result) mutable { handler(std::move(result)); });
}

void GraphQLIndicatorClient::fetchKpiComposition(const std::string& id, const std::string& structureCode,
                                                 std::optional<int64_t> structureLevel, std::optional<int64_t> cycle,
                                                 std::function<void(Result<ZVKpiComposition>)> completion) {
    // An absent level or cycle is recorded as 0, though the query receives the optional itself, so
    // a 0 in this record can also mean that none was given.
    GraphQLFailure failure{"GraphQL-KpiComposition",
                           {{"id", id}, {"structureCode", structureCode}, {"structureLevel", structureLevel.value_or(0)},
                            {"cycle", cycle.value_or(0)}}};
    client()->fetch(KpiCompositionQuery({id}, {structureCode}, structureLevel, cycle),
                    answerHandler<KpiCompositionQuery::Data, ZVKpiComposition>(
                        std::move(completion), std::move(failure),
                        [](const Json& data) -> std::optional<ZVKpiComposition> {
                            const auto* composition = object(data, "kpiComposition");
                            if (!composition) return std::nullopt;
                            // A missing id or name becomes an empty text here, and a composition
                            // without "users" has an empty vector; neither turns the answer into a
                            // failure.
                            ZVKpiComposition out{text(*composition, "id").value_or(""), text(*composition, "name").value_or(""), {}};
                            if (const auto* users = list(*composition, "users")) {
                                for (const auto& u : *users) {
                                    // Unlike the other two readers, this one drops nobody: a user
                                    // with only the name "Ana" is kept as {0, "Ana"}, so an id of
                                    // 0 can stand for a missing one.
                                    out.users.push_back({integer(u, "id").value_or(0), text(u, "name").value_or("")});
                                }
                            }
                            return out;
                        }));
}

}  // namespace Zadovov
