// GraphQLUserClient.cpp — the user queries and their field-by-field mapping.
#include "platform/graphql/clients/GraphQLUserClient.h"

#include "platform/graphql/catalogue/LoginUserProfileOperations.h"
#include "platform/graphql/catalogue/UserOperations.h"

namespace Zadovov {

using Json = nlohmann::json;
using namespace answer;

// Asks the gateway for consultant records, turns the JSON answers into typed results for the
// caller's completion, and works out a cycle's own number from its id. Each fetch pairs a query
// with an answerHandler that holds a failure record, a mapper and, in all but fetchUser, its own
// result for an answer without the record. A mapper returns nullopt when the record itself is
// missing, while a missing field gets a fallback or stays unset, so a thin answer still succeeds.
// The mappers share no state, and only the profile request uses lifetime_. Cycle id 202407 gives
// 7.
int64_t UserCycle::cycleNumber() const {
    if (cycleId < 10000) return cycleId;
    const std::string digits = std::to_string(cycleId);
    // An id of 10000 or more has at least five digits, so position 4 exists and substr cannot
    // throw. A five-digit id leaves one digit: 12345 gives 5, and 2024071 gives "07", so 7.
    const std::string kept = digits.substr(4, 2);
    try {
        std::size_t used = 0;
        const long long value = std::stoll(kept, &used);
        if (used != kept.size()) return cycleId;
        return value;
    } catch (...) {
        return cycleId;
    }
}

namespace {

// filler stands in for a missing number, and each caller passes the mark of its own record. A
// missing list gives an empty vector, not a failure.
std::vector<Telephone> telephones(const Json& map, const std::string& filler) {
    std::vector<Telephone> out;
    // The qualifier is needed: the pointer declared here is already in scope in its own
    // initializer and would hide the function of the same name.
    if (const auto* list = answer::list(map, "telephones")) {
        for (const auto& element : *list) {
            if (!element.is_object()) {
                // An element that is not an object still takes its place, so count and order match
                // the answer. With filler "-", the list [5, {"number": "11"}] gives {"-", 0} and
                // {"11", 0}.
                out.push_back({filler, 0});
                continue;
            }
            out.push_back({text(element, "number").value_or(filler), integer(element, "type").value_or(0)});
        }
    }
    return out;
}

std::vector<CommercialStructure> structures(const Json& map) {
    std::vector<CommercialStructure> out;
    if (const auto* list = answer::list(map, "structures")) {
        for (const auto& element : *list) {
            // Created before the check and pushed after it, so an element that is not an object
            // becomes a default structure instead of being dropped.
            CommercialStructure s;
            if (element.is_object()) {
                s.id = text(element, "id").value_or("");
                s.name = text(element, "name").value_or("");
                // The texts of level and parent stay optional: a missing id is nullopt here, while
                // the structure's own id and name get a fallback.
                if (const auto* level = object(element, "level")) s.level = {text(*level, "id"), text(*level, "name")};
                if (const auto* parent = object(element, "parent")) s.parent = {text(*parent, "id"), text(*parent, "name")};
            }
            out.push_back(std::move(s));
        }
    }
    return out;
}

std::vector<BusinessModel> businessModels(const Json& map) {
    std::vector<BusinessModel> out;
    if (const auto* list = answer::list(map, "businessModels")) {
        for (const auto& element : *list) {
            out.push_back({text(element, "id").value_or(""), text(element, "name").value_or("")});
        }
    }
    return out;
}

// A missing field becomes 0, so a caller cannot tell an absent limit from a limit of 0:
// {"available": 150.5} gives {0, 150.5, 0}. The braces fill CreditData by position, so this order
// must follow the struct's declaration.
CreditData creditData(const Json& map) {
    return {integer(map, "minimumOrder").value_or(0), number(map, "available").value_or(0),
            number(map, "limit").value_or(0)};
}

// The full record, for fetchUser. Only an answer without a user object returns nullopt and so
// fails the request. profile.nextRole is not filled here and keeps its default.
std::optional<User> mapUser(const Json& data) {
    const auto* user = object(data, "user");
    if (!user) return std::nullopt;
    User u;
    u.id = text(*user, "id").value_or("");
    u.name = text(*user, "name").value_or("");
    // leader stays nullopt when the answer has none, which keeps that case apart from a leader who
    // merely lacks some fields.
    if (const auto* leader = object(*user, "leader")) {
        u.leader = Leader{text(*leader, "id").value_or(""), text(*leader, "name").value_or(""),
                          text(*leader, "mainTelephone").value_or(""), text(*leader, "mainEmail").value_or(""),
                          telephones(*leader, "")};
    }
    u.birthday = text(*user, "birthday").value_or("");
    if (const auto* profile = object(*user, "profile")) {
        u.profile.id = text(*profile, "id").value_or("");
        u.profile.name = text(*profile, "name").value_or("");
    }
    u.mainEmail = text(*user, "mainEmail").value_or("");
    u.telephones = telephones(*user, "");
    if (const auto* cycle = object(*user, "cycle")) {
        u.cycle.cycleId = integer(*cycle, "cycleId").value_or(0);
        u.cycle.dateStart = text(*cycle, "dateStart").value_or("");
        u.cycle.dateEnd = text(*cycle, "dateEnd").value_or("");
        // A cycle without this key still overwrites the struct's default "0" with the fallback.
        // That default survives only when the whole cycle object is absent.
        u.cycle.daysToEndDate = text(*cycle, "daysToEndDate").value_or("");
        if (const auto* sub = object(*cycle, "subcycle")) {
            u.cycle.subcycle = Subcycle{text(*sub, "subcycleId").value_or(""), text(*sub, "dateStart").value_or(""),
                                        text(*sub, "dateEnd").value_or("")};
        }
    }
    u.structures = structures(*user);
    if (const auto* address = object(*user, "mainAddresses")) u.address = text(*address, "description").value_or("");
    if (const auto* pictures = list(*user, "sellerPictures")) {
        for (const auto& element : *pictures) u.sellerPictures.push_back({text(element, "profilePicture").value_or("")});
    }
    // Without a creditData object the zeros of CreditData remain and the user is still a success,
    // whereas fetchCreditData turns the same gap into an error.
    if (const auto* credit = object(*user, "creditData")) u.creditData = creditData(*credit);
    u.canImpersonate = flag(*user, "canImpersonate").value_or(false);
    u.isCollaborator = flag(*user, "isCollaborator").value_or(false);
    u.isPrepaid = flag(*user, "isPrepaid").value_or(false);
    u.businessModels = businessModels(*user);
    u.isVaskCountryApiBackend = flag(*user, "isVaskCountryApiBackend").value_or(false);
    return u;
}

// The shorter record for sign-in. leader, birthday, telephones, address, creditData,
// sellerPictures, isCollaborator, isPrepaid and the cycle's daysToEndDate keep their defaults, so
// a false isPrepaid or an unset leader in this User says nothing about the consultant.
std::optional<User> mapUserLogin(const Json& data) {
    const auto* user = object(data, "user");
    if (!user) return std::nullopt;
    User u;
    u.id = text(*user, "id").value_or("");
    u.name = text(*user, "name").value_or("");
    u.mainEmail = text(*user, "mainEmail").value_or("");
    if (const auto* profile = object(*user, "profile")) {
        u.profile.id = text(*profile, "id").value_or("");
        u.profile.name = text(*profile, "name").value_or("");
    }
    if (const auto* cycle = object(*user, "cycle")) {
        u.cycle.cycleId = integer(*cycle, "cycleId").value_or(0);
        u.cycle.dateStart = text(*cycle, "dateStart").value_or("");
        u.cycle.dateEnd = text(*cycle, "dateEnd").value_or("");
        if (const auto* sub = object(*cycle, "subcycle")) {
            u.cycle.subcycle = Subcycle{text(*sub, "subcycleId").value_or(""), text(*sub, "dateStart").value_or(""),
                                        text(*sub, "dateEnd").value_or("")};
        }
    }
    u.structures = structures(*user);
    u.businessModels = businessModels(*user);
    u.canImpersonate = flag(*user, "canImpersonate").value_or(false);
    u.isVaskCountryApiBackend = flag(*user, "isVaskCountryApiBackend").value_or(false);
    return u;
}

// Gaps are marked by kind: "--" for texts of the cycle, "-" for the leader and the telephone
// numbers, nullopt for the record's own texts such as birthday.
std::optional<UserForProfile> mapProfile(const Json& data) {
    const auto* user = object(data, "user");
    if (!user) return std::nullopt;
    UserForProfile p;
    if (const auto* credit = object(*user, "creditData")) p.creditData = creditData(*credit);
    if (const auto* cycle = object(*user, "cycle")) {
        UserCycle c;
        c.cycleId = integer(*cycle, "cycleId").value_or(0);
        c.dateStart = text(*cycle, "dateStart").value_or("--");
        c.dateEnd = text(*cycle, "dateEnd").value_or("--");
        c.daysToEndDate = text(*cycle, "daysToEndDate").value_or("--");
        if (const auto* sub = object(*cycle, "subcycle")) {
            c.subcycle = Subcycle{text(*sub, "subcycleId").value_or("--"), text(*sub, "dateStart").value_or("--"),
                                  text(*sub, "dateEnd").value_or("--")};
        }
        // Assigned only inside this branch: a cycle object with no fields gives cycleId 0 and "--"
        // dates, while an absent cycle stays nullopt.
        p.cycle = c;
    }
    Leader leader;
    const Json* answerLeader = object(*user, "leader");
    // Stands in for an absent leader, so the three reads below need no null check and each yields
    // "-". It must be a named object that outlives l, which refers to it.
    const Json empty = Json::object();
    const Json& l = answerLeader ? *answerLeader : empty;
    leader.name = text(l, "name").value_or("-");
    leader.mainEmail = text(l, "mainEmail").value_or("-");
    leader.mainTelephone = text(l, "mainTelephone").value_or("-");
    // Set even when the answer has no leader, so a set leader here does not prove that one exists.
    // Its id and telephones are left at their defaults.
    p.leader = leader;
    p.birthday = text(*user, "birthday");
    p.mainEmail = text(*user, "mainEmail");
    if (const auto* emails = list(*user, "emails")) {
        std::vector<std::string> out;
        for (const auto& e : *emails) {
            // Entries that are not strings are dropped, since get<std::string> would throw on
            // them: ["a", 7] gives one email.
            if (e.is_string()) out.push_back(e.get<std::string>());
        }
        // A list with no usable entry still gives a set, empty vector; only a missing list leaves
        // emails unset.
        p.emails = out;
    }
    p.mainTelephone = text(*user, "mainTelephone");
    p.telephones = telephones(*user, "-");
    if (const auto* address = object(*user, "mainAddresses")) p.mainAddress = text(*address, "description");
    return p;
}

// The failure record of all five requests: the tag tells them apart and userId names the
// consultant asked for.
GraphQLFailure idFailure(const char* tag, const std::string& id) { return {tag, {{"userId", id}}}; }

}  // namespace

// requesterStructureCode goes into the query alone; the failure record does not carry it.
void GraphQLUserClient::fetchUser(const std::string& id, std::optional<int64_t> requesterStructureCode,
                                  std::function<void(Result<User>)> completion) {
    // An answer without the user (one of GraphQL errors alone among them) ends in the generic
    // failure text rather than a success of an empty record: a consultant who could not be read
    // is never shown as one with no name, code or cycle.
    client()->fetch(GetUserQuery(id, requesterStructureCode),
                    answerHandler<GetUserQuery::Data, User>(std::move(completion), idFailure("GraphQL-UserData", id), &mapUser));
}

void GraphQLUserClient::fetchUserLogin(const std::string& id, std::function<void(Result<User>)> completion) {
    client()->fetch(GetUserLoginQuery(id),
                    answerHandler<GetUserLoginQuery::Data, User>(
                        std::move(completion), idFailure("GraphQL - UserData for Login", id), &mapUserLogin,
                        [] { return Result<User>::error(GraphQLTexts::localized(GraphQLTexts::profileResultNil)); }));
}

void GraphQLUserClient::fetchUserProfile(const std::string& id, std::function<void(Result<UserForProfile>)> completion) {
    using Data = GetUserProfileQuery::Data;
    // completion is copied here, not moved as in the other requests, because released captures it
    // too and a moved-from function may be empty.
    auto living = answerHandler<Data, UserForProfile>(
        completion, idFailure("GraphQL-UserForProfile", id), &mapProfile,
        [] { return Result<UserForProfile>::error(GraphQLTexts::localized(GraphQLTexts::profileResultNil)); });
    // Captures completion alone and not this, because it serves answers that arrive after the
    // client has been destroyed.
    VizGraphQLClient::OperationCompletion<Data> released = [completion](auto result) {
        // Calling an empty std::function would throw bad_function_call.
        if (!completion) return;
        if (const auto* error = result.errorValue()) {
            completion(Result<UserForProfile>::error(error->localizedDescription));
            return;
        }
        completion(Result<UserForProfile>::error(GraphQLTexts::localized(GraphQLTexts::profileResultNil)));
    };
    client()->ignoreCacheAndFetch(GetUserProfileQuery(id), whileAlive<Data>(lifetime_, std::move(living), std::move(released)));
}

void GraphQLUserClient::fetchCreditData(const std::string& id, std::function<void(Result<CreditData>)> completion) {
    // The credit changes with every payment and order: always asked of the gateway, or what she may
    // still order would be shown as it stood before.
    client()->ignoreCacheAndFetch(CreditDataQuery(id),
                    answerHandler<CreditDataQuery::Data, CreditData>(
                        std::move(completion), idFailure("GraphQL-CreditData", id),
                        [](const Json& data) -> std::optional<CreditData> {
                            const auto* user = object(data, "user");
                            // A missing user and a missing creditData both end as null here, and
                            // so in the same creditDataNil error. A creditData object that is
                            // there but lacks fields is a success with zeros.
                            const auto* credit = user ? object(*user, "creditData") : nullptr;
                            if (!credit) return std::nullopt;
                            return creditData(*credit);
                        },
                        [] { return Result<CreditData>::error(GraphQLTexts::localized(GraphQLTexts::creditDataNil)); }));
}

void GraphQLUserClient::fetchLeader(const std::string& id, std::function<void(Result<Leader>)> completion) {
    client()->fetch(LeaderQuery(id),
                    answerHandler<LeaderQuery::Data, Leader>(
                        std::move(completion), idFailure("GraphQL-Leader", id),
                        [](const Json& data) -> std::optional<Leader> {
                            const auto* user = object(data, "user");
                            const auto* leader = user ? object(*user, "leader") : nullptr;
                            if (!leader) return std::nullopt;
                            // The mark for gaps is "--" here but "-" in mapProfile, so the same
                            // leader can differ between the two requests when compared with ==.
                            return Leader{text(*leader, "id").value_or("--"), text(*leader, "name").value_or("--"),
                                          text(*leader, "mainTelephone").value_or("--"),
                                          text(*leader, "mainEmail").value_or("--"), telephones(*leader, "--")};
                        },
                        [] { return Result<Leader>::error("Leader was nil"); }));
}

}  // namespace Zadovov
