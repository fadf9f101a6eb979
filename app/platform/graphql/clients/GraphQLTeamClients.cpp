// GraphQLTeamClients.cpp — "GetUsers", "GetStructures", "GetReports" and "GetSelectReports".
#include "platform/graphql/clients/GraphQLTeamClients.h"

#include "platform/graphql/catalogue/ReportOperations.h"
#include "platform/graphql/catalogue/StructureSimulationAvailabilityOperations.h"
#include "platform/graphql/catalogue/TeamOperations.h"

namespace Zadovov {

using Json = nlohmann::json;
using namespace answer;

namespace {

// Asks the gateway for users, structures and reports and turns the JSON answers into the
// application's records. Each fetch pairs a query with an answerHandler whose mapping gives
// nullopt when the main list or object is missing, which ends in the generic failure, and
// otherwise fills records field by field with defaults. The helpers in the unnamed namespace do
// the nested reading for members and full reports. fetchReports also watches the client's
// lifetime, so that an answer arriving after the client is gone still completes, but without being
// mapped.
std::optional<std::vector<std::optional<int64_t>>> optionalList(const std::optional<std::vector<int64_t>>& values) {
    if (!values) return std::nullopt;
    return std::vector<std::optional<int64_t>>(values->begin(), values->end());
}

// Nothing and an empty list stay distinct in the log: the first is written as null, the second as
// [].
Json orNull(const std::optional<std::vector<int64_t>>& values) { return values ? Json(*values) : Json(nullptr); }

// Reads what is there and never rejects an element: a value that is not an object gives a blank
// member, and a missing text becomes an empty string. Leaving out incomplete members is up to
// fetchUsers.
GraphQLGroupMember member(const Json& e) {
    GraphQLGroupMember m;
    if (!e.is_object()) return m;
    m.id = text(e, "id").value_or("");
    m.name = text(e, "name").value_or("");
    if (const auto* profile = object(e, "profile")) {
        m.roleCode = text(*profile, "id").value_or("");
        m.roleName = text(*profile, "name").value_or("");
    }
    m.birthday = text(e, "birthday").value_or("");
    if (const auto* situation = object(e, "situation")) m.situation = text(*situation, "color").value_or("");
    m.origin = text(e, "origin").value_or("");
    if (const auto* telephones = list(e, "telephones")) {
        for (const auto& t : *telephones) {
            const auto number = t.is_object() ? text(t, "number") : std::nullopt;
            // A telephone without a text number is dropped, but one without a type is kept as type
            // 0: of {"type": 2} and {"number": "555"} only the second is stored.
            if (!number) continue;
            m.telephones.push_back({*number, integer(t, "type").value_or(0)});
        }
    }
    return m;
}

// A list of texts, or nothing when the value is of another form.
std::optional<std::vector<std::string>> texts(const Json& value) {
    if (!value.is_array()) return std::nullopt;
    std::vector<std::string> out;
    for (const auto& v : value) {
        // One element of another kind rejects the whole list: ["a", null] gives nothing, while []
        // gives an empty list. report() relies on this difference for rows and for filter values.
        if (!v.is_string()) return std::nullopt;
        out.push_back(v.get<std::string>());
    }
    return out;
}

ZVReport report(const Json& map) {
    ZVReport r;
    if (const auto* columns = list(map, "columns")) {
        for (const auto& c : *columns) {
            const auto name = text(c, "name");
            if (!name) continue;  // a column without its name is left out
            // A missing type compares unequal to "link", so such a column is content.
            r.columns.push_back({*name, true, text(c, "type") == "link" ? ZVReportType::link : ZVReportType::content});
        }
    }
    r.id = text(map, "id").value_or("");
    r.name = text(map, "name").value_or("");
    // The rows: a list of lists of texts; without content, or with any row of another form, one
    // empty row. The content starts with one empty list, followed by one list per row.
    std::vector<std::vector<std::string>> rows;
    bool readable = false;
    if (const auto* answered = list(map, "content")) {
        readable = true;
        for (const auto& row : *answered) {
            auto cells = texts(row);
            if (!cells) {
                readable = false;
                break;
            }
            rows.push_back(std::move(*cells));
        }
    }
    // Rows read before a bad one are thrown away as well. With the leading empty list added below,
    // [["a"], [1]] ends as two empty lists, an empty content list as one, and [["a"]] as an empty
    // list followed by the row with "a".
    if (!readable) rows.assign(1, {});
    r.content.assign(1, {});
    for (const auto& cells : rows) {
        std::vector<ZVReportContent> line;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            ZVReportType type = ZVReportType::content;
            if (i < r.columns.size() && !r.columns[i].isHeadline) type = r.columns[i].type;
            line.push_back({cells[i], false, type});
        }
        r.content.push_back(std::move(line));
    }
    // An answer without paging values reads as page 1 with a limit of 10 and 0 pages in total.
    r.totalPages = integer(map, "totalPages").value_or(0);
    r.limit = integer(map, "limit").value_or(10);
    r.page = integer(map, "page").value_or(1);
    if (const auto* options = list(map, "filterOptions")) {
        for (const auto& o : *options) {
            if (!o.is_object()) continue;
            const auto id = text(o, "id");
            // The contains() check is needed because operator[] on a const JSON object must not be
            // used with a missing key. An option without an id, or with any value that is not
            // text, is left out whole; one with an empty list of values stays as a filter without
            // options.
            const auto values = o.contains("values") ? texts(o["values"]) : std::nullopt;
            if (!id || !values) continue;
            ZVReportFilter f;
            f.name = *id;
            for (const auto& v : *values) f.options.push_back({v, std::nullopt, std::nullopt, std::nullopt, false, false});
            r.filterOptions.push_back(std::move(f));
        }
    }
    r.download = text(map, "download").value_or("");
    return r;
}

}  // namespace

void GraphQLGroupClient::fetchUsers(int64_t page, int64_t pageSize, int64_t userId, std::optional<std::string> document,
                                    std::optional<std::string> name, std::optional<std::string> birthdayFrom,
                                    std::optional<std::string> birthdayTo, std::optional<std::vector<int64_t>> situations,
                                    std::optional<std::vector<int64_t>> roles, std::optional<UserOriginEnum> origin,
                                    std::optional<std::vector<std::optional<std::string>>> levels,
                                    std::function<void(Result<std::vector<GraphQLGroupMember>>)> completion) {
    // The searched name and birthdays stay out of the log (personal data in the failure log).
    GraphQLFailure failure{"GraphQL-UserCareer",
                           {{"userId", userId}, {"situations", orNull(situations)}, {"roles", orNull(roles)}}};
    // This query skips the cache, unlike the other fetches here. The lists are handed over as
    // copies and not moved, while the texts, which are not used again, are moved.
    client()->ignoreCacheAndFetch(
        GetUsersQuery(page, pageSize, userId, std::move(document), std::move(name), std::move(birthdayFrom),
                      std::move(birthdayTo), optionalList(situations), optionalList(roles), std::move(origin), std::move(levels)),
        answerHandler<GetUsersQuery::Data, std::vector<GraphQLGroupMember>>(
            std::move(completion), std::move(failure), [](const Json& data) -> std::optional<std::vector<GraphQLGroupMember>> {
                const auto* users = list(data, "users");
                // A missing list is a failure, but an empty one is a success with no members.
                if (!users) return std::nullopt;
                std::vector<GraphQLGroupMember> out;
                for (const auto& e : *users) {
                    // A member without what every member carries is left out.
                    if (e.is_object() && (!text(e, "id") || !text(e, "name"))) continue;
                    // The check above applies to objects alone, so an element such as null reaches
                    // this line and is added as a blank member.
                    out.push_back(member(e));
                }
                return out;
            }));
}

void GraphQStructureClient::fetchStructures(const std::string& parentId,
                                            std::function<void(Result<std::vector<TeamStructureFilter>>)> completion) {
    // The stored user serves the failure log only and is not part of the query; without one the
    // log holds an empty text.
    const auto user = storedUserCode();
    GraphQLFailure failure{"GraphQL-Structures", {{"userId", user ? Json(*user) : Json("")}, {"parentId", parentId}}, "menssage"};
    // One request is sent per call, and no further one follows, however many structures are
    // answered.
    client()->fetch(GetStructuresQuery(parentId, 1, pageSize),
                    answerHandler<GetStructuresQuery::Data, std::vector<TeamStructureFilter>>(
                        std::move(completion), std::move(failure),
                        [](const Json& data) -> std::optional<std::vector<TeamStructureFilter>> {
                            const auto* structures = list(data, "structures");
                            if (!structures) return std::nullopt;
                            std::vector<TeamStructureFilter> out;
                            for (const auto& e : *structures) {
                                // The record is created before the kind of the element is checked,
                                // so the output has one entry per answered element in the same
                                // order: [null, {"id": "5"}] gives a blank structure and then
                                // structure 5.
                                TeamStructureFilter s;
                                if (e.is_object()) {
                                    s.id = text(e, "id").value_or("");
                                    s.name = text(e, "name").value_or("");
                                    if (const auto* parent = object(e, "parent")) {
                                        s.parent = {text(*parent, "id").value_or(""), text(*parent, "name").value_or("")};
                                    }
                                    if (const auto* level = object(e, "level")) {
                                        s.level = {text(*level, "id").value_or(""), text(*level, "name").value_or("")};
                                    }
                                }
                                out.push_back(std::move(s));
                            }
                            return out;
                        }));
}

void GraphQLReportsClient::fetchReports(const std::string& userId, const std::string& reportId, int64_t pageNumber,
                                        std::optional<int64_t> limit, const std::vector<ZVNotificationFilter>& filters,
                                        std::function<void(Result<ZVReport>)> completion) {
    std::vector<std::optional<Filters>> inputs;
    Json logged = Json::array();
    for (const auto& f : filters) {
        for (const auto& option : f.options) {
            // Each filter contributes at most its first selected option: with A unselected and B
            // and C selected, only B is sent. A filter with nothing selected is left out of both
            // the query and the log.
            if (!option.isSelected) continue;
            inputs.emplace_back(Filters(f.name, option.name));
            // The filter's name stands as its id here, just as report() stores an answered
            // filter's id as its name.
            logged.push_back({{"id", f.name}, {"value", option.name}});
            break;
        }
    }
    using Data = GetReportsQuery::Data;
    // The completion is copied and not moved, because the handler for a released client needs it
    // too. One answer runs just one of the two handlers, so the caller is still told once.
    auto living = answerHandler<Data, ZVReport>(
        completion,
        {"GraphQL-Report",
         {{"userId", userId}, {"reportId", reportId}, {"pageNumber", pageNumber},
          {"limit", limit ? Json(*limit) : Json(nullptr)}, {"filters", logged}}},
        [](const Json& data) -> std::optional<ZVReport> {
            const auto* map = object(data, "reportById");
            if (!map) return std::nullopt;
            return report(*map);
        });
    // With no tag, a transport error is not logged, though its description still reaches the
    // completion. The mapping gives nothing, so even a good answer ends in the generic failure
    // text once the client is gone.
    auto released = answerHandler<Data, ZVReport>(completion, {}, [](const Json&) { return std::optional<ZVReport>(); });
    // The token is watched through a weak pointer, so a pending request does not keep it alive.
    // Which handler runs is decided when the answer arrives, not when the request is sent.
    client()->fetch(GetReportsQuery(userId, reportId, pageNumber, limit, std::move(inputs)),
                    whileAlive<Data>(lifetime_, std::move(living), std::move(released)));
}

void GraphQLReportsClient::fetchSelectReports(const std::string& userId,
                                              std::function<void(Result<std::vector<ZVReport>>)> completion) {
    client()->fetch(GetSelectReportsQuery(userId),
                    answerHandler<GetSelectReportsQuery::Data, std::vector<ZVReport>>(
                        std::move(completion), {"GraphQL-SelectReport", {{"userId", userId}}},
                        [](const Json& data) -> std::optional<std::vector<ZVReport>> {
                            const auto* reports = list(data, "reports");
                            if (!reports) return std::nullopt;
                            std::vector<ZVReport> out;
                            for (const auto& e : *reports) {
                                // Only the id and name are filled, and the other fields keep the
                                // defaults of ZVReport; unlike report(), this adds no leading
                                // empty row to the content. An element without them is kept with
                                // empty texts.
                                ZVReport r;
                                r.id = text(e, "id").value_or("");
                                r.name = text(e, "name").value_or("");
                                out.push_back(std::move(r));
                            }
                            return out;
                        }));
}

}  // namespace Zadovov
