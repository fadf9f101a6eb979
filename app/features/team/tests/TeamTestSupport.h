// TeamTestSupport.h — what the team area's tests share: a group client that records every
// GetUsers request and answers when told, users and members made in one line.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "features/team/group/ZVGroupRequestStrategy.h"
#include "platform/authentication/session/ZVService.h"
#include "platform/graphql/clients/GraphQLNotificationsClient.h"
#include "platform/graphql/clients/GraphQLTeamClients.h"
#include "platform/rest/models/ZVUser.h"
#include "platform/shell/ZVModelEnvironment.h"

namespace Zadovov::team_test {

struct UsersRequest {
    int64_t page = 0, pageSize = 0, userId = 0;
    std::optional<std::string> document, name, birthdayFrom, birthdayTo;
    std::optional<std::vector<int64_t>> situations, roles;
    std::optional<UserOriginEnum> origin;
    std::optional<std::vector<std::optional<std::string>>> levels;
    std::function<void(Result<std::vector<GraphQLGroupMember>>)> completion;
};

class FakeGroupClient final : public GraphQLGroupClientProtocol {
public:
    // Kept in order of arrival and not removed when answered, so an index stays valid for the
    // whole test.
    std::vector<UsersRequest> requests;
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    void fetchUsers(int64_t page, int64_t pageSize, int64_t userId, std::optional<std::string> document,
                    std::optional<std::string> name, std::optional<std::string> birthdayFrom,
                    std::optional<std::string> birthdayTo, std::optional<std::vector<int64_t>> situations,
                    std::optional<std::vector<int64_t>> roles, std::optional<UserOriginEnum> origin,
                    std::optional<std::vector<std::optional<std::string>>> levels,
                    std::function<void(Result<std::vector<GraphQLGroupMember>>)> completion) override {
        // The order must follow the fields of UsersRequest. Neighbours such as document and name
        // have the same type, so swapping them would still compile.
        requests.push_back({page, pageSize, userId, std::move(document), std::move(name), std::move(birthdayFrom),
                            std::move(birthdayTo), std::move(situations), std::move(roles), std::move(origin),
                            std::move(levels), std::move(completion)});
    }
    // Answers the request at `index` (the last one by default) with members or a failure.
    void answer(std::vector<GraphQLGroupMember> members, int index = -1) {
        // With three requests, -1 picks index 2. With none, size() - 1 wraps round to a huge
        // number and at() throws instead of reading past the end.
        auto& r = requests.at(index < 0 ? requests.size() - 1 : static_cast<std::size_t>(index));
        r.completion(Result<std::vector<GraphQLGroupMember>>::success(std::move(members)));
    }
    void fail(const std::string& message, int index = -1) {
        auto& r = requests.at(index < 0 ? requests.size() - 1 : static_cast<std::size_t>(index));
        r.completion(Result<std::vector<GraphQLGroupMember>>::error(message));
    }
};

// The color argument ends up in situation. The role name and origin are fixed, so a member given
// another roleCode is still called "Consultora".
inline GraphQLGroupMember member(std::string id, std::string name, std::string roleCode = "1", std::string color = "GREEN") {
    GraphQLGroupMember m;
    m.id = std::move(id);
    m.name = std::move(name);
    m.roleCode = std::move(roleCode);
    m.roleName = "Consultora";
    m.situation = std::move(color);
    m.origin = "ZODOD";
    return m;
}

// members(3) gives the ids 5000, 5001 and 5002, named "Persona 0" to "Persona 2". For a following
// page pass 5003 as firstCode to keep the ids distinct; the names start again at 0. A count of
// zero gives an empty list.
inline std::vector<GraphQLGroupMember> members(int count, int firstCode = 5000) {
    std::vector<GraphQLGroupMember> out;
    for (int i = 0; i < count; ++i) out.push_back(member(std::to_string(firstCode + i), "Persona " + std::to_string(i)));
    return out;
}

inline ZVUser userNamed(std::int64_t code, std::optional<std::string> name, std::optional<std::int64_t> role = std::nullopt) {
    ZVUser user(code);
    user.name = std::move(name);
    // std::int64_t is long on some platforms and long long on others; the cast hands ZVNumber the
    // same type on both. Without a role, roleCode stays as the constructor left it.
    if (role) user.roleCode = ZVNumber(static_cast<long long>(*role));
    return user;
}

// Mexico's profile roles for the test's scope, as the session service's environment
// configuration gives them: the leader's profile ("LIDER") with `leader`, the consultant's ("ZK")
// with `consultant`; a profile given no roles is not in the configuration. The service before
// is put back at the end.
class ScopedRoles {
public:
    ScopedRoles(std::optional<std::vector<std::int64_t>> leader, std::optional<std::vector<std::int64_t>> consultant) {
        // Starts as an object because a default json value is null; with neither profile given,
        // the configuration then holds an empty set of profiles.
        nlohmann::json profiles = nlohmann::json::object();
        // An empty vector still writes the profile, with an empty roles array; only nullopt leaves
        // it out.
        if (leader) profiles["LIDER"] = {{"roles", *leader}};
        if (consultant) profiles["ZK"] = {{"roles", *consultant}};
        ZVService::Dependencies dependencies;
        dependencies.environment = ZVModelEnvironment::decodeObject({{"countries", {{"MEXICO", {{"profiles", profiles}}}}}});
        ZVService::installShared(ZVService::make(std::move(dependencies)));
    }
    // Nested guards unwind in reverse order, so each one puts back the service that it found.
    ~ScopedRoles() { ZVService::installShared(saved_); }
    // A copy would restore the saved service a second time, possibly over one installed in
    // between.
    ScopedRoles(const ScopedRoles&) = delete;
    ScopedRoles& operator=(const ScopedRoles&) = delete;

private:
    // This initializer runs before the constructor's body, so it captures the service in place
    // before the new one is installed. Saved any later, it would hold the test's own service.
    std::shared_ptr<ZVService> saved_ = ZVService::shared();
};

class FakeReportsClient final : public GraphQLReportsClientProtocol {
public:
    std::vector<std::string> listAsked;
    // Holds the latest list completion only: a second list request replaces the first one's,
    // though listAsked records both.
    std::function<void(Result<std::vector<ZVReport>>)> listCompletion;
    struct Page {
        std::string userId, reportId;
        int64_t pageNumber;
        std::optional<int64_t> limit;
        std::vector<ZVNotificationFilter> filters;
        std::function<void(Result<ZVReport>)> completion;
    };
    // Each page request keeps its own completion, so a test can answer pages out of order, for
    // example the second before the first.
    std::vector<Page> pages;
    std::shared_ptr<VizGraphQLClient::VizGraphQLClientType> client() const override { return nullptr; }
    void fetchReports(const std::string& userId, const std::string& reportId, int64_t pageNumber, std::optional<int64_t> limit,
                      const std::vector<ZVNotificationFilter>& filters, std::function<void(Result<ZVReport>)> completion) override {
        pages.push_back({userId, reportId, pageNumber, limit, filters, std::move(completion)});
    }
    void fetchSelectReports(const std::string& userId, std::function<void(Result<std::vector<ZVReport>>)> completion) override {
        listAsked.push_back(userId);
        listCompletion = std::move(completion);
    }
};

}  // namespace Zadovov::team_test
