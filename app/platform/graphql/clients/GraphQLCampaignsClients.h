// GraphQLCampaignsClients.h — a consultant's campaigns with their goals and progress, and the
// reseller-indication campaigns: their list with the server's filters and orderings, one
// campaign's rules, results and indications, and the names of the indicated persons.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphql/clients/GraphQLProtocol.h"

namespace Zadovov {

// Holds the value types for campaigns and the client classes that fetch them. Two separate trees
// are built from the answers: ZVCampaign with its goals and page, and the reseller types, where a
// list result carries filters, orderings and campaigns and a details result carries rules and
// indications. Each client implements an abstract protocol, so callers can depend on the protocol
// alone, and results reach them through a completion rather than a return value. Optional fields
// can express that a value was not sent; plain fields fall back to a default.
enum class ZVAwardType { standard, compact };
enum class ZVAwardDataType { time, position };
std::string_view rawValue(ZVAwardType type);
std::string_view rawValue(ZVAwardDataType type);

// Built with positional braces by the mapping, so adding or moving a field here means changing
// that expression as well. detail is filled from the server's "description".
struct ZVGoalCampaign {
    std::optional<std::string> title, detail;
    std::optional<double> completion;
    std::optional<std::string> infoCompletion, imageUrl;
    std::optional<bool> isEnabled;
    bool operator==(const ZVGoalCampaign&) const = default;
};
struct ZVPages {
    std::string id, title;
    bool operator==(const ZVPages&) const = default;
};
struct ZVCampaign {
    // Optional by type, but fetchCampaigns stores "" for a missing id, so a test for nullopt does
    // not find campaigns without one.
    std::optional<std::string> id;
    std::optional<int64_t> order;
    std::optional<std::string> title, detail;
    // These defaults agree with the mapping, which also falls back to compact and position for
    // missing or unknown names.
    ZVAwardType type = ZVAwardType::compact;
    ZVAwardDataType dataType = ZVAwardDataType::position;
    std::vector<ZVGoalCampaign> goals;
    std::optional<std::string> reportId;
    ZVPages page;
    // May be true for several campaigns of one result when they share the last id, and after
    // sorting a marked campaign need not stand at the end.
    bool isLast = false;
    // Compares isLast too, so an otherwise unchanged campaign becomes unequal once the server
    // sends another one after it.
    bool operator==(const ZVCampaign&) const = default;
};

struct ZVFiltersValues {
    std::string label;
    std::optional<std::string> value, field;
    bool operator==(const ZVFiltersValues&) const = default;
};
struct ZVFilters {
    std::optional<std::string> type, label, field;
    // nullopt means that the server sent no list, an empty vector that it sent an empty one; the
    // options of ZVOrderings follow the same rule.
    std::optional<std::vector<ZVFiltersValues>> values;
    bool operator==(const ZVFilters&) const = default;
};
struct ZVOrderingsOptions {
    std::optional<std::string> field, label, order;
    bool operator==(const ZVOrderingsOptions&) const = default;
};
struct ZVOrderings {
    std::string label;
    std::optional<std::vector<ZVOrderingsOptions>> options;
    bool operator==(const ZVOrderings&) const = default;
};
struct ZVTags {
    std::string label, color;
    int64_t order = 0;
    bool operator==(const ZVTags&) const = default;
};
struct ZVCampaignReseller {
    std::string description, campaignUid;
    // The list mapping writes false for a missing flag, so nullopt does not come from
    // fetchCampaignsResellers.
    std::optional<bool> isParticipating;
    int64_t statusId = 0, startCycle = 0, endCycle = 0;
    std::string color;
    std::optional<std::vector<ZVTags>> tags;
    bool operator==(const ZVCampaignReseller&) const = default;
};
struct ZVCampaignsResellers {
    // fetchCampaignsResellers sets all three lists on success, so check for emptiness as well as
    // for nullopt.
    std::optional<std::vector<ZVFilters>> filters;
    std::optional<std::vector<ZVOrderings>> orderings;
    std::optional<std::vector<ZVCampaignReseller>> data;
    bool operator==(const ZVCampaignsResellers&) const = default;
};
struct ZVRules {
    std::string message;
    int64_t indicationGoal = 0;
    bool isGoalAchieved = false;
    int64_t startCycle = 0, endCycle = 0;
    std::string restart;
    bool operator==(const ZVRules&) const = default;
};
struct ZVIndications {
    std::string personUid;
    int64_t orderCode = 0, cycle = 0;
    std::string orderUid;
    bool operator==(const ZVIndications&) const = default;
};
// The zeros and empty lists are also what callers get when a details answer has no results, so
// zero totals do not prove that the server counted anything.
struct ZVResults {
    int64_t totalValidIndications = 0, totalEarnedRewards = 0, startCycle = 0, endCycle = 0;
    std::vector<ZVRules> rules;
    std::vector<ZVIndications> indications;
    bool operator==(const ZVResults&) const = default;
};
struct ZVCampaignsResellersDetails {
    std::string description, status;
    // Can be absent here, unlike statusId in ZVCampaignReseller, where a missing status reads as
    // 0.
    std::optional<int64_t> statusId;
    std::optional<bool> isParticipating;
    std::string campaignType;
    std::optional<bool> indicationsIsHidden;
    std::optional<ZVResults> results;
    bool operator==(const ZVCampaignsResellersDetails&) const = default;
};
struct ZVCampaignPersonIndication {
    std::string name, personId;
    bool operator==(const ZVCampaignPersonIndication&) const = default;
};

// The virtual base lets a class that implements several of these protocols share a single
// GraphQLProtocol part instead of holding one for each.
class GraphQLCampaignsClientProtocol : public virtual GraphQLProtocol {
public:
    virtual void fetchCampaigns(const std::string& userId, std::function<void(Result<std::vector<ZVCampaign>>)> completion) = 0;
};

class GraphQLCampaignsClient final : public GraphQLClientBase, public GraphQLCampaignsClientProtocol {
public:
    // Becomes the name in the failure record of fetchCampaigns; the reseller client writes a
    // separate name in each method instead.
    static constexpr std::string_view tag = "GraphQL-Campaigns";
    using GraphQLClientBase::GraphQLClientBase;
    // Standard campaigns first, each type in the server's order; `isLast` marks every campaign
    // with the id of the one the server sent last.
    void fetchCampaigns(const std::string& userId, std::function<void(Result<std::vector<ZVCampaign>>)> completion) override;
};

class GraphQLCampaignsResellersClientProtocol : public virtual GraphQLProtocol {
public:
    // cycle may be nullopt and is passed to the query in that form.
    virtual void fetchCampaignsResellers(const std::string& personCode, const std::string& campaignType,
                                         std::optional<int64_t> cycle,
                                         std::function<void(Result<ZVCampaignsResellers>)> completion) = 0;
    virtual void fetchCampaignsResellersDetails(const std::string& personCode, const std::string& campaignUid,
                                                std::function<void(Result<ZVCampaignsResellersDetails>)> completion) = 0;
    // Takes all ids at once, so one request covers the whole list.
    virtual void fetchPersonDetails(const std::vector<std::string>& personsIds,
                                    std::function<void(Result<std::vector<ZVCampaignPersonIndication>>)> completion) = 0;
};

class GraphQLCampaignsResellersClient final : public GraphQLClientBase, public GraphQLCampaignsResellersClientProtocol {
public:
    using GraphQLClientBase::GraphQLClientBase;
    void fetchCampaignsResellers(const std::string& personCode, const std::string& campaignType, std::optional<int64_t> cycle,
                                 std::function<void(Result<ZVCampaignsResellers>)> completion) override;
    void fetchCampaignsResellersDetails(const std::string& personCode, const std::string& campaignUid,
                                        std::function<void(Result<ZVCampaignsResellersDetails>)> completion) override;
    void fetchPersonDetails(const std::vector<std::string>& personsIds,
                            std::function<void(Result<std::vector<ZVCampaignPersonIndication>>)> completion) override;
};

}  // namespace Zadovov
