// GraphQLCampaignsClients.cpp — "GetCampaigns", "GetCampaignsResellers",
// "GetCampaignsResellersDetails" and "GetPersonDetails".
#include "platform/graphql/clients/GraphQLCampaignsClients.h"

#include <algorithm>

#include "platform/graphql/catalogue/CampaignOperations.h"

namespace Zadovov {

using Json = nlohmann::json;
using namespace answer;

// Sends the campaign queries and turns each JSON answer into the header's value types. A fetch
// method hands client()->fetch a query together with an answerHandler, which holds the caller's
// completion, a failure record with the request's parameters, and a mapping lambda. The mapping
// returns nullopt when the answer's root element is missing; below the root, gaps become defaults
// or stay absent, field by field. Nested lists go through the helpers each and eachIfPresent,
// which differ in how they treat a missing list. The raw names given here also decide the order of
// the campaigns, because the sort compares them as text.
std::string_view rawValue(ZVAwardType type) { return type == ZVAwardType::standard ? "Standard" : "Compact"; }
std::string_view rawValue(ZVAwardDataType type) { return type == ZVAwardDataType::time ? "Time" : "Position"; }

namespace {

// Used for the failure records only, not for the queries; without a stored code the record carries
// 0.
Json userCode() { return storedUserCode().value_or(0); }

// A missing list and an empty one both give an empty vector. No element is filtered out, so the
// result has one entry per JSON element, in the same order.
template <class T, class F>
std::vector<T> each(const Json& map, std::string_view key, F make) {
    std::vector<T> out;
    if (const auto* elements = list(map, key)) {
        for (const auto& e : *elements) out.push_back(make(e));
    }
    return out;
}

// Keeps the difference that each loses: no list gives nullopt, an empty list gives an empty
// vector.
template <class T, class F>
std::optional<std::vector<T>> eachIfPresent(const Json& map, std::string_view key, F make) {
    if (!list(map, key)) return std::nullopt;
    return each<T>(map, key, make);
}

// lastId must come from the same list as e, and nullopt there means that the last element had no
// id.
ZVCampaign campaign(const Json& e, const std::optional<std::string>& lastId) {
    ZVCampaign c;
    // A missing id is stored as "", so c.id cannot tell missing from empty. That is why the isLast
    // test below reads the id from e again: "" would not equal a lastId of nullopt.
    c.id = text(e, "id").value_or("");
    c.order = integer(e, "order");
    c.title = text(e, "title");
    c.detail = text(e, "description");
    c.reportId = text(e, "reportId");
    // Only the exact text "Standard" selects standard. A missing type and an unknown one such as
    // "standard" in lower case both end as compact; dataType works the same way, with position as
    // its fallback.
    c.type = text(e, "type").value_or("Compact") == "Standard" ? ZVAwardType::standard : ZVAwardType::compact;
    c.dataType = text(e, "dataType").value_or("Position") == "Time" ? ZVAwardDataType::time : ZVAwardDataType::position;
    // The braces fill ZVGoalCampaign by position, so this order must follow the field order of the
    // struct. Several neighbours share a type, and swapping them would still compile.
    c.goals = each<ZVGoalCampaign>(e, "goals", [](const Json& g) {
        return ZVGoalCampaign{text(g, "title"), text(g, "description").value_or(""), number(g, "completion"),
                              text(g, "infoCompletion"), text(g, "imageUrl"), flag(g, "isEnabled")};
    });
    // Without a page object both strings keep their empty defaults, so c.page looks the same as
    // for a page that has neither id nor title.
    if (const auto* page = object(e, "page")) c.page = {text(*page, "id").value_or(""), text(*page, "title").value_or("")};
    // The last campaign is any whose id is the id of the one the server sent last (two missing
    // ids are equal, a missing and a present one are not).
    c.isLast = text(e, "id") == lastId;
    return c;
}

}  // namespace

void GraphQLCampaignsClient::fetchCampaigns(const std::string& userId,
                                            std::function<void(Result<std::vector<ZVCampaign>>)> completion) {
    client()->fetch(GetCampaignsQuery(userId),
                    answerHandler<GetCampaignsQuery::Data, std::vector<ZVCampaign>>(
                        std::move(completion), {std::string(tag), {{"userId", userId}}, ""},
                        [](const Json& data) -> std::optional<std::vector<ZVCampaign>> {
                            // A missing list gives nullopt while an empty list gives an empty
                            // vector, so "no usable answer" and "no campaigns" stay distinct.
                            const auto* campaigns = list(data, "campaigns");
                            if (!campaigns) return std::nullopt;
                            std::vector<ZVCampaign> out;
                            // Taken before the sort, so "last" refers to the server's order and
                            // not to the position in the result. The empty check must come first,
                            // because back() on an empty array is undefined. With the ids "a",
                            // "b", "a", lastId is "a" and both the first and the third campaign
                            // are marked.
                            const auto lastId = campaigns->empty() ? std::nullopt : text(campaigns->back(), "id");
                            for (const auto& element : *campaigns) out.push_back(campaign(element, lastId));
                            // "Standard" sorts after "Compact" as text, so the descending
                            // comparison puts standard first, and changing a raw name could
                            // reverse this. Stability keeps the server's order within a type:
                            // compact 1, standard 2, compact 3, standard 4 becomes 2, 4, 1, 3. The
                            // campaign's own order field plays no part.
                            std::stable_sort(out.begin(), out.end(), [](const ZVCampaign& a, const ZVCampaign& b) {
                                // The comparison has to stay strict; with >= two campaigns of
                                // equal type would each precede the other, which std::stable_sort
                                // does not allow.
                                return rawValue(a.type) > rawValue(b.type);
                            });
                            return out;
                        }));
}

void GraphQLCampaignsResellersClient::fetchCampaignsResellers(const std::string& personCode, const std::string& campaignType,
                                                              std::optional<int64_t> cycle,
                                                              std::function<void(Result<ZVCampaignsResellers>)> completion) {
    // An absent cycle is recorded as 0 here, while the query below receives the optional itself,
    // so a 0 in the record may mean that no cycle was given.
    GraphQLFailure failure{"GraphQL-getCampaignsResellers",
                           {{"userId", userCode()}, {"personCode", personCode}, {"campaignType", campaignType},
                            {"cycle", cycle.value_or(0)}}};
    client()->fetch(
        GetCampaignsResellersQuery(personCode, campaignType, cycle),
        answerHandler<GetCampaignsResellersQuery::Data, ZVCampaignsResellers>(
            std::move(completion), std::move(failure), [](const Json& data) -> std::optional<ZVCampaignsResellers> {
                const auto* root = object(data, "campaignsResellers");
                if (!root) return std::nullopt;
                ZVCampaignsResellers out;
                // each returns a vector in either case, so filters, orderings and data are set,
                // possibly empty, whenever the root object exists, although their fields are
                // optional.
                out.filters = each<ZVFilters>(*root, "filters", [](const Json& f) {
                    // A filter without a "values" list keeps values absent, which differs from a
                    // filter whose list is empty.
                    return ZVFilters{text(f, "type"), text(f, "label"), text(f, "field"),
                                     eachIfPresent<ZVFiltersValues>(f, "values", [](const Json& v) {
                                         return ZVFiltersValues{text(v, "label").value_or(""), text(v, "value"), text(v, "field")};
                                     })};
                });
                out.orderings = each<ZVOrderings>(*root, "orderings", [](const Json& o) {
                    return ZVOrderings{text(o, "label").value_or(""),
                                       eachIfPresent<ZVOrderingsOptions>(o, "options", [](const Json& p) {
                                           // The order here is field, label, order, not label
                                           // first as in ZVFiltersValues. All three are optional
                                           // strings, so a mix-up would compile unnoticed.
                                           return ZVOrderingsOptions{text(p, "field"), text(p, "label"), text(p, "order")};
                                       })};
                });
                out.data = each<ZVCampaignReseller>(*root, "data", [](const Json& d) {
                    // A missing isParticipating becomes false in this list, whereas the details
                    // mapping below leaves it absent. Missing status and cycle numbers become 0.
                    return ZVCampaignReseller{text(d, "description").value_or(""),
                                              text(d, "campaignUid").value_or(""),
                                              flag(d, "isParticipating").value_or(false),
                                              integer(d, "statusId").value_or(0),
                                              integer(d, "startCycle").value_or(0),
                                              integer(d, "endCycle").value_or(0),
                                              text(d, "color").value_or(""),
                                              // Tags the gateway does not give stay absent: as an empty
                                              // list the campaign would be hidden from the list under
                                              // every filter, "Todas" included, and she could never open it.
                                              eachIfPresent<ZVTags>(d, "tags", [](const Json& t) {
                                                  return ZVTags{text(t, "label").value_or(""), text(t, "color").value_or(""),
                                                                integer(t, "order").value_or(0)};
                                              })};
                });
                return out;
            }));
}

void GraphQLCampaignsResellersClient::fetchCampaignsResellersDetails(
    const std::string& personCode, const std::string& campaignUid,
    std::function<void(Result<ZVCampaignsResellersDetails>)> completion) {
    GraphQLFailure failure{"GraphQL-getCampaignsResellersDetails",
                           {{"userId", userCode()}, {"personCode", personCode}, {"campaignUid", campaignUid}}};
    client()->fetch(
        GetCampaignsResellersDetailsQuery(personCode, campaignUid),
        answerHandler<GetCampaignsResellersDetailsQuery::Data, ZVCampaignsResellersDetails>(
            std::move(completion), std::move(failure), [](const Json& data) -> std::optional<ZVCampaignsResellersDetails> {
                const auto* root = object(data, "campaignsResellersDetails");
                if (!root) return std::nullopt;
                ZVCampaignsResellersDetails out;
                out.description = text(*root, "description").value_or("");
                out.status = text(*root, "status").value_or("");
                // Left absent when the server omits it, as are the two flags below, while the
                // missing strings around them become "".
                out.statusId = integer(*root, "statusId");
                out.campaignType = text(*root, "campaignType").value_or("");
                out.isParticipating = flag(*root, "isParticipating");
                out.indicationsIsHidden = flag(*root, "indicationsIsHidden");
                // Built outside the if so that out.results is set even when the answer has no
                // "results" object; the caller then sees zero totals and empty lists.
                ZVResults results;
                if (const auto* r = object(*root, "results")) {
                    results.totalValidIndications = integer(*r, "totalValidIndications").value_or(0);
                    results.totalEarnedRewards = integer(*r, "totalEarnedRewards").value_or(0);
                    results.startCycle = integer(*r, "startCycle").value_or(0);
                    results.endCycle = integer(*r, "endCycle").value_or(0);
                    results.rules = each<ZVRules>(*r, "rules", [](const Json& u) {
                        return ZVRules{text(u, "message").value_or(""), integer(u, "indicationGoal").value_or(0),
                                       flag(u, "isGoalAchieved").value_or(false), integer(u, "startCycle").value_or(0),
                                       integer(u, "endCycle").value_or(0), text(u, "restart").value_or("")};
                    });
                    results.indications = each<ZVIndications>(*r, "indications", [](const Json& i) {
                        return ZVIndications{text(i, "personUid").value_or(""), integer(i, "orderCode").value_or(0),
                                             integer(i, "cycle").value_or(0), text(i, "orderUid").value_or("")};
                    });
                }
                out.results = results;
                return out;
            }));
}

void GraphQLCampaignsResellersClient::fetchPersonDetails(
    const std::vector<std::string>& personsIds,
    std::function<void(Result<std::vector<ZVCampaignPersonIndication>>)> completion) {
    GraphQLFailure failure{"GraphQL-getPersonIndications", {{"userId", userCode()}, {"personCodes", personsIds}}};
    // The query takes optional strings, so the range constructor wraps each id; all of them are
    // present. An empty input still sends a request, with an empty list.
    client()->fetch(GetPersonDetailsQuery(std::vector<std::optional<std::string>>(personsIds.begin(), personsIds.end())),
                    answerHandler<GetPersonDetailsQuery::Data, std::vector<ZVCampaignPersonIndication>>(
                        std::move(completion), std::move(failure),
                        [](const Json& data) -> std::optional<std::vector<ZVCampaignPersonIndication>> {
                            // This check has to come before each, which would turn a missing list
                            // into an empty vector and hide the difference.
                            if (!list(data, "personsDetails")) return std::nullopt;
                            return each<ZVCampaignPersonIndication>(data, "personsDetails", [](const Json& p) {
                                // A person without a name is given "-", and one without an id gets
                                // "". The entries follow the server's list and are not matched
                                // against personsIds, so callers have to pair them by personId.
                                return ZVCampaignPersonIndication{text(p, "name").value_or("-"),
                                                                  text(p, "personId").value_or("")};
                            });
                        }));
}

}  // namespace Zadovov
