// GraphQLTeamClients.h — a page of the members of a leader's group, the child commercial
// structures of a structure, and the reports a user may open with one filtered page of a report.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphql/catalogue/GraphQLEnumerations.h"
#include "platform/graphql/clients/GraphQLNotificationsClient.h"
#include "platform/graphql/clients/GraphQLProtocol.h"
#include "platform/graphql/clients/GraphQLUserClient.h"
#include "platform/uikit/filters/ZVFilterKinds.h"

namespace Zadovov {

struct GraphQLGroupMember {
    std::string id, name, roleCode, roleName, birthday;
    std::string situation;  // the colour of the member's situation
    std::string origin, level;
    // Her telephones in answer order (the text message to selected members goes to the first).
    std::vector<Telephone> telephones;
    bool operator==(const GraphQLGroupMember&) const = default;
};

struct TeamParentStructure {
    std::string id, name;
    bool operator==(const TeamParentStructure&) const = default;
};
struct TeamLevelStructure {
    std::string id, name;
    bool operator==(const TeamLevelStructure&) const = default;
};
struct TeamStructureFilter {
    std::string id, name;
    TeamParentStructure parent;
    TeamLevelStructure level;
    bool operator==(const TeamStructureFilter&) const = default;
};

enum class ZVReportType { content, link };
struct ZVReportContent {
    std::string content;
    bool isHeadline = false;
    ZVReportType type = ZVReportType::content;
    bool operator==(const ZVReportContent&) const = default;
};
struct ZVReportDetailFilter {
    std::string name;
    std::optional<std::string> code, field, ordering;
    bool isSelected = false, isDisabled = false;
    bool operator==(const ZVReportDetailFilter&) const = default;
};
struct ZVReportFilter {
    std::string name;
    ZVFilterCellType cellType = ZVFilterCellType::singleOption;
    ZVFilterScreen screen = ZVFilterScreen::indicators;
    bool isSelected = false;
    std::vector<ZVReportDetailFilter> options;
    bool operator==(const ZVReportFilter&) const = default;
};
struct ZVReport {
    std::string id, name;
    std::vector<ZVReportContent> columns;
    // A new report holds one empty row.
    std::vector<std::vector<ZVReportContent>> content = std::vector<std::vector<ZVReportContent>>(1);
    int64_t page = 0, totalPages = 0, limit = 0;
    // The answer's paging links, kept as given; the screens page by number.
    std::string nextPage, previousPage;
    std::vector<ZVReportFilter> filterOptions;
    std::string download;
    bool operator==(const ZVReport&) const = default;
};

class GraphQLGroupClientProtocol : public virtual GraphQLProtocol {
public:
    virtual void fetchUsers(int64_t page, int64_t pageSize, int64_t userId, std::optional<std::string> document,
                            std::optional<std::string> name, std::optional<std::string> birthdayFrom,
                            std::optional<std::string> birthdayTo, std::optional<std::vector<int64_t>> situations,
                            std::optional<std::vector<int64_t>> roles, std::optional<UserOriginEnum> origin,
                            std::optional<std::vector<std::optional<std::string>>> levels,
                            std::function<void(Result<std::vector<GraphQLGroupMember>>)> completion) = 0;
};

class GraphQLGroupClient final : public GraphQLClientBase, public GraphQLGroupClientProtocol {
public:
    using GraphQLClientBase::GraphQLClientBase;
    // Always asks the gateway. A failure log names the leader by code and leaves the searched
    // name and birthdays out.
    void fetchUsers(int64_t page, int64_t pageSize, int64_t userId, std::optional<std::string> document,
                    std::optional<std::string> name, std::optional<std::string> birthdayFrom,
                    std::optional<std::string> birthdayTo, std::optional<std::vector<int64_t>> situations,
                    std::optional<std::vector<int64_t>> roles, std::optional<UserOriginEnum> origin,
                    std::optional<std::vector<std::optional<std::string>>> levels,
                    std::function<void(Result<std::vector<GraphQLGroupMember>>)> completion) override;
};

class GraphQStructureClientProtocol : public virtual GraphQLProtocol {
public:
    virtual void fetchStructures(const std::string& parentId, std::function<void(Result<std::vector<TeamStructureFilter>>)> completion) = 0;
};

class GraphQStructureClient final : public GraphQLClientBase, public GraphQStructureClientProtocol {
public:
    static constexpr int64_t pageSize = 100;
    using GraphQLClientBase::GraphQLClientBase;
    // The first page of 100 child structures.
    void fetchStructures(const std::string& parentId, std::function<void(Result<std::vector<TeamStructureFilter>>)> completion) override;
};

class GraphQLReportsClientProtocol : public virtual GraphQLProtocol {
public:
    virtual void fetchReports(const std::string& userId, const std::string& reportId, int64_t pageNumber,
                              std::optional<int64_t> limit, const std::vector<ZVNotificationFilter>& filters,
                              std::function<void(Result<ZVReport>)> completion) = 0;
    virtual void fetchSelectReports(const std::string& userId, std::function<void(Result<std::vector<ZVReport>>)> completion) = 0;
};

class GraphQLReportsClient final : public GraphQLClientBase, public GraphQLReportsClientProtocol {
public:
    using GraphQLClientBase::GraphQLClientBase;
    // Each filter with a chosen option sends its name and the first chosen option's name. A row
    // of the report that is not a list of texts is left out alone. Once this client is gone an
    // answer is the generic failure and a failure is not logged.
    void fetchReports(const std::string& userId, const std::string& reportId, int64_t pageNumber, std::optional<int64_t> limit,
                      const std::vector<ZVNotificationFilter>& filters, std::function<void(Result<ZVReport>)> completion) override;
    void fetchSelectReports(const std::string& userId, std::function<void(Result<std::vector<ZVReport>>)> completion) override;

private:
    GraphQLLifetime lifetime_ = makeLifetime();
};

}  // namespace Zadovov
