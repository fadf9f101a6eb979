// ZVUserBuilders.cpp — the user record from its sources and the stored signed-in user.
#include "platform/authentication/user/ZVUserBuilders.h"

#include <sdk/foundation/UserDefaults.h>

#include <mutex>
#include <string>

#include "platform/rest/models/ZVBillingModels.h"
#include "platform/rest/models/ZVSellerModels.h"
#include "platform/uikit/DateHelper.h"

namespace Zadovov {
namespace {

template <class T>
void fillPhones(ZVUser& user, const std::vector<T>& phones) {
    for (const auto& t : phones) {
        if (!user.mainTelephone && t.type == ZVUser::homePhoneType) user.mainTelephone = t.number;
        if (!user.mainMobilePhone && t.type == ZVUser::mobilePhoneType) user.mainMobilePhone = t.number;
    }
}

template <class T>
std::vector<ZVDolmModelTelephone> telephoneList(const std::vector<T>& phones) {
    std::vector<ZVDolmModelTelephone> out;
    for (const auto& t : phones) out.push_back(ZVDolmModelTelephone::withTelephone({t.number, t.type}));
    return out;
}

template <class T>
std::vector<ZVUserTelephone> leaderPhones(const std::vector<T>& phones) {
    std::vector<ZVUserTelephone> out;
    for (const auto& t : phones) {
        ZVUserTelephone phone;
        phone.number = t.number;
        phone.type = t.type;
        out.push_back(phone);
    }
    return out;
}

template <class S>
ZVSourceStructure sourceStructure(const S& s) {
    ZVSourceStructure out;
    out.id = s.id;
    out.name = s.name;
    return out;
}

template <class Credit>
std::shared_ptr<ZVDolmModelCreditData> creditData(const Credit& c) {
    return std::make_shared<ZVDolmModelCreditData>(ZVNumber(c.limit), std::nullopt, std::nullopt, std::nullopt,
                                                   ZVNumber(c.available),
                                                   ZVNumber(static_cast<long long>(c.minimumOrder)));
}

template <class Cycle>
std::shared_ptr<ZVUserCycle> userCycle(const Cycle& c) {
    auto cycle = std::make_shared<ZVUserCycle>();
    cycle->cycleId = c.cycleId;
    cycle->dateStart = c.dateStart;
    cycle->dateEnd = c.dateEnd;
    cycle->daysToEndDate = c.daysToEndDate;
    if (c.subcycle) {
        cycle->subcycle = std::make_shared<ZVUserSubcycle>();
        cycle->subcycle->subcycleId = c.subcycle->subcycleId;
        cycle->subcycle->dateStart = c.subcycle->dateStart;
        cycle->subcycle->dateEnd = c.subcycle->dateEnd;
    }
    return cycle;
}

template <class Leader>
std::shared_ptr<ZVUserLeader> userLeader(const Leader& l) {
    auto leader = std::make_shared<ZVUserLeader>();
    leader->id = l.id;
    leader->name = l.name;
    leader->mainTelephone = l.mainTelephone;
    leader->mainEmail = l.mainEmail;
    leader->telephones = leaderPhones(l.telephones);
    return leader;
}

template <class Model>
std::vector<ZVUserBusinessModel> businessModels(const std::vector<Model>& list) {
    std::vector<ZVUserBusinessModel> models;
    for (const auto& b : list) {
        ZVUserBusinessModel model;
        model.id = b.id;
        model.name = b.name;
        models.push_back(model);
    }
    return models;
}

// What both sources give alike: the contact, the cycle, the credit, the leader and the models.
template <class Src>
void fillCommon(ZVUser& user, const Src& u) {
    user.name = u.name;
    if (!u.birthday.empty()) user.birthday = toDate(u.birthday);
    fillPhones(user, u.telephones);
    user.mainEmail = u.mainEmail;
    user.currentCycle = std::make_shared<ZVCycle>(ZVCycle::withNumber(u.cycle.cycleId));
    user.telephones = telephoneList(u.telephones);
    user.emails = std::vector<ZVDolmModelEmail>{ZVDolmModelEmail::withEmail(u.mainEmail)};
    user.address = u.address;
    user.creditData = creditData(u.creditData);
    user.canImpersonate = u.canImpersonate;
    user.isCollaborator = u.isCollaborator;
    user.currentCycleGQL = userCycle(u.cycle);
    if (u.leader) user.leader = userLeader(*u.leader);
    user.businessModels = businessModels(u.businessModels);
}

}  // namespace

std::int64_t zvCodeFromText(const std::string& text) { return zvDecimalInteger(text).value_or(0); }

ZVUser makeUser(const User& u) {
    ZVUser user(zvCodeFromText(u.id));
    fillCommon(user, u);
    if (!u.sellerPictures.empty()) user.mainPicture = u.sellerPictures.front().profilePicture;
    user.roleName = u.profile.name;
    user.userProfileString = u.profile.id;
    std::vector<ZVDolmModelCommercialStructure> structures;
    for (const auto& s : u.structures) {
        auto source = sourceStructure(s);
        source.level = ZVStructureLevel{s.level.id, s.level.name};
        source.parent = ZVSourceStructure::Parent{s.parent.id, s.parent.name};
        structures.push_back(ZVDolmModelCommercialStructure::fromGraphQLStructure(source));
    }
    user.structures = std::move(structures);
    user.isPrepaid = u.isPrepaid;
    user.isVaskCountryApiBackend = u.isVaskCountryApiBackend;
    return user;
}

ZVUser makeUser(const AppStartup::User& u) {
    ZVUser user(zvCodeFromText(u.code));
    fillCommon(user, u);
    user.mainPicture = u.mainPicture;
    user.roleName = u.roleName;
    user.userProfileString = u.userProfileCode;
    std::vector<ZVDolmModelCommercialStructure> structures;
    for (const auto& s : u.structures) {
        auto source = sourceStructure(s);
        if (s.level) source.level = ZVStructureLevel{s.level->id, s.level->name};
        if (s.parent) source.parent = ZVSourceStructure::Parent{s.parent->id, s.parent->name};
        structures.push_back(ZVDolmModelCommercialStructure::fromAppStartupStructure(source));
    }
    user.structures = std::move(structures);
    // The start-up answer tells neither the prepaid nor the per-country back-end switch: both
    // stay off.
    return user;
}

ZVUser makeUser(const Leader& leader) {
    ZVUser user(zvCodeFromText(leader.id));
    user.name = leader.name;
    fillPhones(user, leader.telephones);
    user.mainEmail = leader.mainEmail;
    return user;
}

ZVUser makeUser(const ZVDolmModelPerson& person) {
    ZVUser user(person.code);
    if (person.personalData) user.name = person.personalData->name;
    if (person.peoplePictures && !person.peoplePictures->empty()) user.mainPicture = person.peoplePictures->front().urlPicture;
    return user;
}

ZVUser makeUser(const std::optional<ZVPeruIndicatorsModelPerson>& person) {
    ZVUser user(person ? person->code.value_or(0) : 0);
    user.name = person ? person->name.value_or("") : std::string();
    return user;
}

namespace zv_user_builders {
namespace {

// The stored text last read, by its key, and the user it reads as: the screens that are set up
// together (the tabs of the home) each read the stored user, and reading it is a whole parse.
struct LastStoredUser {
    std::mutex mutex;
    std::string key;
    std::string text;
    std::optional<ZVUser> user;
};

LastStoredUser& lastStoredUser() {
    static auto* last = new LastStoredUser();
    return *last;
}

}  // namespace
}  // namespace zv_user_builders

std::optional<ZVUser> loadStoredUser(std::string_view key) {
    auto text = sdk::UserDefaults::standard().string(key);
    if (!text) return std::nullopt;
    auto& last = zv_user_builders::lastStoredUser();
    {
        std::lock_guard lock(last.mutex);
        if (last.key == key && last.text == *text) return last.user;
    }
    auto user = ZVUser::fromStoredText(*text);
    std::lock_guard lock(last.mutex);
    last.key = std::string(key);
    last.text = std::move(*text);
    last.user = user;
    return user;
}

void storeCurrentUser(const std::optional<ZVUser>& user) {
    auto& defaults = sdk::UserDefaults::standard();
    if (user) {
        defaults.set(sdk::PropertyValue(user->storedText()), kZVUserKey);
    } else {
        defaults.removeObject(kZVUserKey);
    }
    defaults.synchronize();
}

ZVUser refreshedUser(ZVUser stored, const ZVUser& answer) {
    if (stored.code != answer.code) return answer;
    stored.name = answer.name;
    stored.mainEmail = answer.mainEmail;
    stored.emails = answer.emails;
    stored.roleName = answer.roleName;
    stored.userProfileString = answer.userProfileString;
    stored.currentCycle = answer.currentCycle;
    stored.currentCycleGQL = answer.currentCycleGQL;
    stored.businessModels = answer.businessModels;
    stored.structures = answer.structures;
    stored.canImpersonate = answer.canImpersonate;
    stored.isVaskCountryApiBackend = answer.isVaskCountryApiBackend;
    return stored;
}

bool isCurrentUser(const ZVUser& user) {
    auto stored = loadStoredUser();
    return stored && stored->code == user.code;
}

}  // namespace Zadovov
