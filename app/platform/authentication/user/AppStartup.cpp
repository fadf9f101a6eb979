// AppStartup.cpp — the start-up record read from the start-up query's answer.
#include "platform/authentication/user/AppStartup.h"

#include <unicode/unistr.h>

namespace Zadovov {
namespace {

using Json = nlohmann::json;

const Json* member(const Json* map, const char* key) {
    if (!map || !map->is_object()) return nullptr;
    auto it = map->find(key);
    if (it == map->end() || it->is_null()) return nullptr;
    return &*it;
}
std::string text(const Json* map, const char* key) {
    const Json* v = member(map, key);
    return v && v->is_string() ? v->get<std::string>() : std::string();
}
std::optional<std::string> optionalText(const Json* map, const char* key) {
    const Json* v = member(map, key);
    if (v && v->is_string()) return v->get<std::string>();
    return std::nullopt;
}
std::int64_t integer(const Json* map, const char* key) {
    const Json* v = member(map, key);
    if (v && v->is_number_integer()) return v->get<std::int64_t>();
    if (v && v->is_number_unsigned() && v->get<std::uint64_t>() <= static_cast<std::uint64_t>(INT64_MAX)) {
        return static_cast<std::int64_t>(v->get<std::uint64_t>());
    }
    return 0;
}
double decimal(const Json* map, const char* key) {
    const Json* v = member(map, key);
    return v && v->is_number() ? v->get<double>() : 0.0;
}
bool flag(const Json* map, const char* key) {
    const Json* v = member(map, key);
    return v && v->is_boolean() && v->get<bool>();
}
template <class F>
void eachElement(const Json* map, const char* key, F&& f) {
    const Json* list = member(map, key);
    if (!list || !list->is_array()) return;
    for (const auto& element : *list) f(element.is_object() ? &element : nullptr);
}

std::vector<AppStartup::User::Telephone> telephones(const Json* map) {
    std::vector<AppStartup::User::Telephone> out;
    eachElement(map, "telephones", [&](const Json* t) { out.push_back({text(t, "number"), integer(t, "type")}); });
    return out;
}

bool hasText(const Json* map, const char* key) {
    const Json* v = member(map, key);
    return v && v->is_string();
}
bool hasInteger(const Json* map, const char* key) {
    const Json* v = member(map, key);
    return v && (v->is_number_integer() || v->is_number_unsigned());
}
bool hasNumber(const Json* map, const char* key) {
    const Json* v = member(map, key);
    return v && v->is_number();
}
bool hasFlag(const Json* map, const char* key) {
    const Json* v = member(map, key);
    return v && v->is_boolean();
}
bool hasObject(const Json* map, const char* key) {
    const Json* v = member(map, key);
    return v && v->is_object();
}
// Every non-null element of the list (when there is one) satisfies the check.
template <class F>
bool allElements(const Json* map, const char* key, F&& check) {
    const Json* list = member(map, key);
    if (!list) return true;
    if (!list->is_array()) return false;
    for (const auto& element : *list) {
        if (element.is_null()) continue;
        if (!element.is_object() || !check(&element)) return false;
    }
    return true;
}
bool validTelephones(const Json* map) {
    return allElements(map, "telephones", [](const Json* t) { return hasText(t, "number") && hasInteger(t, "type"); });
}
// An optional text is missing, null or a text.
bool optionalTextMember(const Json* map, const char* key) {
    const Json* v = member(map, key);
    return !v || v->is_string();
}
// A level or parent: missing, or an object whose id and name are each missing or a text.
bool validPair(const Json* map, const char* key) {
    const Json* object = member(map, key);
    if (!object) return true;
    return object->is_object() && optionalTextMember(object, "id") && optionalTextMember(object, "name");
}

bool validUser(const Json* u) {
    if (!hasText(u, "id") || !hasText(u, "name")) return false;
    if (!hasObject(u, "profile") || !hasText(member(u, "profile"), "id")) return false;
    if (!hasObject(u, "cycle")) return false;
    if (const Json* addresses = member(u, "mainAddresses"); addresses && !addresses->is_object()) return false;
    if (!hasFlag(u, "canImpersonate") || !hasFlag(u, "isCollaborator")) return false;
    // Credit data may be missing (all zeros); when it is there, its three members are.
    if (const Json* credit = member(u, "creditData");
        credit && (!credit->is_object() || !hasInteger(credit, "minimumOrder") || !hasNumber(credit, "available") ||
                   !hasNumber(credit, "limit")))
        return false;
    if (const Json* leader = member(u, "leader"); leader && (!leader->is_object() || !validTelephones(leader))) return false;
    if (!validTelephones(u)) return false;
    if (!allElements(u, "structures",
                     [](const Json* s) { return hasText(s, "id") && validPair(s, "level") && validPair(s, "parent"); }))
        return false;
    return allElements(u, "businessModels", [](const Json* b) { return hasText(b, "id"); });
}

bool validAnswer(const Json* a) {
    for (auto key : {"termsAndConditions", "sellingGuidelines"})
        if (const Json* terms = member(a, key); terms && (!terms->is_object() || !hasFlag(terms, "isAccepted"))) return false;
    if (const Json* growth = member(a, "userGrowth"); growth && (!growth->is_object() || !hasText(growth, "currentRank")))
        return false;
    if (const Json* user = member(a, "user")) return user->is_object() && validUser(user);
    return true;
}

}  // namespace

std::optional<AppStartup> AppStartup::convert(const Json* appStartup) {
    if (appStartup && appStartup->is_object() && !validAnswer(appStartup)) return std::nullopt;
    return fromAnswer(appStartup);
}

std::string capitalizingFirstLetter(const std::string& value) {
    if (value.empty()) return value;
    auto s = icu::UnicodeString::fromUTF8(value);
    const int32_t end = s.moveIndex32(0, 1);
    icu::UnicodeString first = s.tempSubString(0, end);
    first.toUpper();
    std::string out;
    first.toUTF8String(out);
    s.tempSubString(end).toUTF8String(out);
    return out;
}

AppStartup AppStartup::fromAnswer(const Json* appStartup) {
    AppStartup out;
    if (!appStartup || !appStartup->is_object()) return out;
    out.isTermsAndConditionsAccepted = flag(member(appStartup, "termsAndConditions"), "isAccepted");
    out.isSellingGuidelinesTermAccepted = flag(member(appStartup, "sellingGuidelines"), "isAccepted");
    if (const Json* growth = member(appStartup, "userGrowth")) out.currentRank = capitalizingFirstLetter(text(growth, "currentRank"));

    const Json* u = member(appStartup, "user");
    User& user = out.user;
    user.code = text(u, "id");
    user.name = text(u, "name");
    if (const Json* l = member(u, "leader")) {
        user.leader = User::Leader{text(l, "id"), text(l, "name"), text(l, "mainTelephone"), text(l, "mainEmail"),
                                   telephones(l)};
    }
    user.birthday = text(u, "birthday");
    if (const Json* pictures = member(u, "sellerPictures"); pictures && pictures->is_array() && !pictures->empty()) {
        const Json& first = pictures->front();
        user.mainPicture = first.is_object() ? optionalText(&first, "profilePicture") : std::nullopt;
    }
    const Json* profile = member(u, "profile");
    user.roleName = text(profile, "name");
    user.userProfileCode = text(profile, "id");
    user.mainEmail = text(u, "mainEmail");
    if (const Json* c = member(u, "cycle")) {
        user.cycle.cycleId = integer(c, "cycleId");
        user.cycle.dateStart = text(c, "dateStart");
        user.cycle.dateEnd = text(c, "dateEnd");
        user.cycle.daysToEndDate = text(c, "daysToEndDate");
        if (const Json* sc = member(c, "subcycle")) {
            user.cycle.subcycle = User::Subcycle{text(sc, "subcycleId"), text(sc, "dateStart"), text(sc, "dateEnd")};
        }
    }
    user.address = text(member(u, "mainAddresses"), "description");
    user.canImpersonate = flag(u, "canImpersonate");
    user.isCollaborator = flag(u, "isCollaborator");
    if (const Json* credit = member(u, "creditData")) {
        user.creditData = {integer(credit, "minimumOrder"), decimal(credit, "available"), decimal(credit, "limit")};
    }
    user.telephones = telephones(u);
    eachElement(u, "structures", [&](const Json* s) {
        User::CommercialStructure structure{text(s, "id"), text(s, "name"), User::Level{}, User::Parent{}};
        if (const Json* level = member(s, "level")) structure.level = User::Level{optionalText(level, "id"), optionalText(level, "name")};
        if (const Json* parent = member(s, "parent")) {
            structure.parent = User::Parent{optionalText(parent, "id"), optionalText(parent, "name")};
        }
        user.structures.push_back(std::move(structure));
    });
    eachElement(u, "businessModels", [&](const Json* b) { user.businessModels.push_back({text(b, "id"), text(b, "name")}); });
    return out;
}

}  // namespace Zadovov
