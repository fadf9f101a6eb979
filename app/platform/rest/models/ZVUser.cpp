// ZVUser.cpp — the user record's field table and its two builders from the GraphQL user and
// the start-up user.
#include "platform/rest/models/ZVUser.h"

#include "platform/uikit/DateHelper.h"

#define ZV_FIELD(R, name) field<R>(#name, &R::name)

namespace Zadovov {

namespace {

ZVJson telephonesJson(const std::vector<Telephone>& list) {
    ZVJson out = ZVJson::array();
    for (const auto& t : list) out.push_back({{"number", t.number}, {"type", t.type}});
    return out;
}

std::vector<Telephone> telephonesFrom(const ZVJson& v) {
    std::vector<Telephone> out;
    if (!v.is_array()) return out;
    for (const auto& e : v) {
        if (!e.is_object()) continue;
        Telephone t;
        if (auto n = e.find("number"); n != e.end() && n->is_string()) t.number = n->get<std::string>();
        if (auto n = e.find("type"); n != e.end() && n->is_number_integer()) t.type = n->get<std::int64_t>();
        out.push_back(std::move(t));
    }
    return out;
}

std::string textOf(const ZVJson& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The GraphQL parts of the record keep their own JSON shape in the stored text.
ZVFieldSpec<ZVUser> leaderField() {
    return hookedField<ZVUser>(
        "leader",
        [](ZVUser& u, const ZVJson& v) {
            if (!v.is_object()) return;
            u.leader = Leader{textOf(v, "id"), textOf(v, "name"), textOf(v, "mainTelephone"), textOf(v, "mainEmail"),
                              telephonesFrom(v.value("telephones", ZVJson::array()))};
        },
        [](const ZVUser& u) -> std::optional<ZVJson> {
            if (!u.leader) return std::nullopt;
            return ZVJson{{"id", u.leader->id},
                          {"name", u.leader->name},
                          {"mainTelephone", u.leader->mainTelephone},
                          {"mainEmail", u.leader->mainEmail},
                          {"telephones", telephonesJson(u.leader->telephones)}};
        });
}

ZVFieldSpec<ZVUser> businessModelsField() {
    return hookedField<ZVUser>(
        "businessModels",
        [](ZVUser& u, const ZVJson& v) {
            if (!v.is_array()) return;
            std::vector<BusinessModel> list;
            for (const auto& e : v) {
                if (e.is_object()) list.push_back({textOf(e, "id"), textOf(e, "name")});
            }
            u.businessModels = std::move(list);
        },
        [](const ZVUser& u) -> std::optional<ZVJson> {
            if (!u.businessModels) return std::nullopt;
            ZVJson out = ZVJson::array();
            for (const auto& m : *u.businessModels) out.push_back({{"id", m.id}, {"name", m.name}});
            return out;
        });
}

ZVFieldSpec<ZVUser> cycleField() {
    return hookedField<ZVUser>(
        "currentCycleGQL",
        [](ZVUser& u, const ZVJson& v) {
            if (!v.is_object()) return;
            UserCycle c;
            if (auto id = v.find("cycleId"); id != v.end() && id->is_number_integer()) c.cycleId = id->get<std::int64_t>();
            c.dateStart = textOf(v, "dateStart");
            c.dateEnd = textOf(v, "dateEnd");
            c.daysToEndDate = textOf(v, "daysToEndDate");
            if (auto s = v.find("subcycle"); s != v.end() && s->is_object()) {
                c.subcycle = Subcycle{textOf(*s, "subcycleId"), textOf(*s, "dateStart"), textOf(*s, "dateEnd")};
            }
            u.currentCycleGQL = std::move(c);
        },
        [](const ZVUser& u) -> std::optional<ZVJson> {
            if (!u.currentCycleGQL) return std::nullopt;
            const auto& c = *u.currentCycleGQL;
            ZVJson out{{"cycleId", c.cycleId}, {"dateStart", c.dateStart}, {"dateEnd", c.dateEnd}, {"daysToEndDate", c.daysToEndDate}};
            if (c.subcycle) {
                out["subcycle"] = {{"subcycleId", c.subcycle->subcycleId},
                                   {"dateStart", c.subcycle->dateStart},
                                   {"dateEnd", c.subcycle->dateEnd}};
            }
            return out;
        });
}

// Fields both builders fill alike.
void fillCommon(ZVUser& out, const std::string& code, const std::vector<Telephone>& telephones, std::int64_t cycleId,
                const std::string& mainEmail, std::int64_t minimumOrder, double available, double limit) {
    out.code = zvDecimalInteger(code).value_or(0);
    for (const auto& t : telephones) {
        if (t.type == ZVUser::homePhoneType && !out.mainTelephone) out.mainTelephone = t.number;
        if (t.type == ZVUser::mobilePhoneType && !out.mainMobilePhone) out.mainMobilePhone = t.number;
    }
    out.mainEmail = mainEmail;
    ZVDolmModelCycle cycle;
    cycle.number = ZVNumber(static_cast<long long>(cycleId));
    out.currentCycle = std::make_shared<ZVCycle>(std::move(cycle));
    out.telephones.emplace();
    for (const auto& t : telephones) out.telephones->push_back(ZVDolmModelTelephone::withTelephone(t));
    out.emails = std::vector<ZVDolmModelEmail>{ZVDolmModelEmail::withEmail(mainEmail)};
    out.creditData = std::make_shared<ZVDolmModelCreditData>(ZVNumber(limit), std::nullopt, std::nullopt, std::nullopt,
                                                            ZVNumber(available),
                                                            ZVNumber(static_cast<long long>(minimumOrder)));
}

}  // namespace

const ZVFieldTable<ZVCycle>& ZVCycle::fieldTable() {
    using R = ZVCycle;
    static const ZVFieldTable<R> table{ZV_FIELD(R, dolmCycle)};
    return table;
}

std::optional<ZVUser> ZVUser::fromGraphQLUser(const std::optional<User>& input) {
    if (!input) return std::nullopt;
    const auto& user = *input;
    ZVUser out;
    fillCommon(out, user.id, user.telephones, user.cycle.cycleId, user.mainEmail, user.creditData.minimumOrder,
               user.creditData.available, user.creditData.limit);
    out.name = user.name;
    out.birthday = toDate(user.birthday);
    if (!user.sellerPictures.empty()) out.mainPicture = user.sellerPictures.front().profilePicture;
    out.roleName = user.profile.name;
    out.userProfileString = user.profile.id;
    out.currentCycleGQL = user.cycle;
    out.structures.emplace();
    for (const auto& s : user.structures) {
        ZVSourceStructure source{s.id, s.name, std::nullopt, std::nullopt};
        if (s.level.id || s.level.name) source.level = ZVStructureLevel{s.level.id, s.level.name};
        if (s.parent.id || s.parent.name) source.parent = ZVSourceStructure::Parent{s.parent.id, s.parent.name};
        out.structures->push_back(ZVDolmModelCommercialStructure::fromGraphQLStructure(source));
    }
    out.address = user.address;
    out.canImpersonate = user.canImpersonate;
    out.isCollaborator = user.isCollaborator;
    out.leader = user.leader;
    out.businessModels = user.businessModels;
    out.isPrepaid = user.isPrepaid;
    out.isVaskCountryApiBackend = user.isVaskCountryApiBackend;
    return out;
}

ZVUser ZVUser::fromAppStartupUser(const AppStartup::User& user) {
    ZVUser out;
    fillCommon(out, user.code, user.telephones, user.cycle.cycleId, user.mainEmail, user.creditData.minimumOrder,
               user.creditData.available, user.creditData.limit);
    out.name = user.name;
    out.birthday = toDate(user.birthday);
    out.mainPicture = user.mainPicture;
    out.roleName = user.roleName;
    out.userProfileString = user.userProfileCode;
    out.currentCycleGQL = UserCycle{user.cycle.cycleId, user.cycle.dateStart, user.cycle.dateEnd, user.cycle.daysToEndDate,
                                    user.cycle.subcycle};
    out.structures.emplace();
    for (const auto& s : user.structures) out.structures->push_back(ZVDolmModelCommercialStructure::fromAppStartupStructure(s));
    out.address = user.address;
    out.canImpersonate = user.canImpersonate;
    out.isCollaborator = user.isCollaborator;
    if (user.leader) {
        out.leader = Leader{user.leader->id, user.leader->name, user.leader->mainTelephone, user.leader->mainEmail,
                            user.leader->telephones};
    }
    out.businessModels.emplace();
    for (const auto& m : user.businessModels) out.businessModels->push_back(BusinessModel{m.id, m.name});
    return out;
}

const ZVFieldTable<ZVUser>& ZVUser::fieldTable() {
    using R = ZVUser;
    static const ZVFieldTable<R> table{ZV_FIELD(R, code),
                                       ZV_FIELD(R, name),
                                       ZV_FIELD(R, birthday),
                                       ZV_FIELD(R, mainPicture),
                                       ZV_FIELD(R, roleName),
                                       ZV_FIELD(R, mainTelephone),
                                       ZV_FIELD(R, mainMobilePhone),
                                       ZV_FIELD(R, mainEmail),
                                       ZV_FIELD(R, currentCycle),
                                       cycleField(),
                                       ZV_FIELD(R, telephones),
                                       ZV_FIELD(R, emails),
                                       ZV_FIELD(R, address),
                                       ZV_FIELD(R, structures),
                                       ZV_FIELD(R, userProfileString),
                                       ZV_FIELD(R, canImpersonate),
                                       ZV_FIELD(R, isCollaborator),
                                       leaderField(),
                                       businessModelsField(),
                                       ZV_FIELD(R, isPrepaid),
                                       ZV_FIELD(R, isVaskCountryApiBackend),
                                       ZV_FIELD(R, creditData)};
    return table;
}

}  // namespace Zadovov
