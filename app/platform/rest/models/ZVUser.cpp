// ZVUser.cpp — field tables of the user record and its cycle, its derived values and its
// stored JSON form.
#include "platform/rest/models/ZVUser.h"

#include "platform/rest/models/ZVBillingModels.h"
#include "platform/rest/models/ZVSellerModels.h"
#include <sdk/foundation/JSON.h>
#include <sdk/foundation/TimeZone.h>

#include <mutex>
#include <string>

// Converts the user record to and from its stored JSON text and derives cycle, profile and
// structure values from it. The cycle getters all start from ZVCycle::number(), and the profile
// flags defined here all pass through profileText, so a change in either reaches each of them.
// fromStoredText keeps its last result in a process-wide slot guarded by a mutex, and the records
// it hands out share their shared_ptr parts with that slot.
#define ZV_FIELD(R, name) field<R>(#name, &R::name)

namespace Zadovov {

namespace {
std::optional<std::int64_t> digitsAt4(const std::string& text) {
    // Texts of up to four characters have nothing at position 4, and substr would throw on those
    // under four. Five characters yield one digit: "20245" gives "5".
    if (text.size() <= 4) return std::nullopt;
    return zvDecimalInteger(text.substr(4, 2));
}
std::string profileText(const std::optional<std::string>& raw) {
    // "none" is a known profile and comes back as itself, while an absent or unlisted text, such
    // as "gv" in lower case, becomes "ZK".
    static const char* const known[] = {"none", "ZK", "ZKO", "LNN", "LIDER", "SV", "GR", "GV", "DV", "FR", "GN", "GDN", "BM"};
    const std::string text = raw.value_or("");
    for (const char* k : known) {
        if (text == k) return text;
    }
    return "ZK";
}
}  // namespace

ZVCycle ZVCycle::withNumber(std::int64_t number) {
    ZVDolmModelCycle cycle;
    // int64_t is long on some platforms and long long on others; the cast gives ZVNumber the same
    // argument type on both.
    cycle.number = ZVNumber(static_cast<long long>(number));
    return ZVCycle(std::move(cycle));
}

std::int64_t ZVCycle::number() const {
    if (!dolmCycle || !dolmCycle->number) return 0;
    return dolmCycle->number->int64Value();
}

std::int64_t ZVCycle::cycleNumber() const {
    const std::int64_t n = number();
    // Negative numbers leave here too. From 10000 up there are at least five digits, so digitsAt4
    // has something to read.
    if (n < 10000) return n;
    return digitsAt4(std::to_string(n)).value_or(n);
}

std::string ZVCycle::numberFormatted() const {
    const std::string t = std::to_string(number());
    // Differs from cycleNumber for short numbers: 1234 gives "12" here but 1234 there. Longer ones
    // keep a leading zero, so 202403 gives "03".
    if (t.size() < 5) return t.substr(0, 2);
    return t.substr(4, 2);
}

std::string ZVCycle::formatted() const {
    const std::string t = std::to_string(number());
    if (t.size() < 5) return numberFormatted();
    // Five digits give an unpadded cycle, "20245" becoming "5/2024", and digits past the sixth are
    // ignored.
    return t.substr(4, 2) + "/" + t.substr(0, 4);
}

const ZVFieldTable<ZVCycle>& ZVCycle::fieldTable() {
    using R = ZVCycle;
    static const ZVFieldTable<R> table{ZV_FIELD(R, dolmCycle)};
    return table;
}

const ZVFieldTable<ZVUserSubcycle>& ZVUserSubcycle::fieldTable() {
    using R = ZVUserSubcycle;
    static const ZVFieldTable<R> table{ZV_FIELD(R, subcycleId), ZV_FIELD(R, dateStart), ZV_FIELD(R, dateEnd)};
    return table;
}
const ZVFieldTable<ZVUserCycle>& ZVUserCycle::fieldTable() {
    using R = ZVUserCycle;
    static const ZVFieldTable<R> table{ZV_FIELD(R, cycleId), ZV_FIELD(R, dateStart), ZV_FIELD(R, dateEnd),
                                       ZV_FIELD(R, daysToEndDate), ZV_FIELD(R, subcycle)};
    return table;
}
const ZVFieldTable<ZVUserTelephone>& ZVUserTelephone::fieldTable() {
    using R = ZVUserTelephone;
    static const ZVFieldTable<R> table{ZV_FIELD(R, number), ZV_FIELD(R, type)};
    return table;
}
const ZVFieldTable<ZVUserLeader>& ZVUserLeader::fieldTable() {
    using R = ZVUserLeader;
    static const ZVFieldTable<R> table{ZV_FIELD(R, id), ZV_FIELD(R, name), ZV_FIELD(R, mainTelephone),
                                       ZV_FIELD(R, mainEmail), ZV_FIELD(R, telephones)};
    return table;
}
const ZVFieldTable<ZVUserBusinessModel>& ZVUserBusinessModel::fieldTable() {
    using R = ZVUserBusinessModel;
    static const ZVFieldTable<R> table{ZV_FIELD(R, id), ZV_FIELD(R, name)};
    return table;
}

// These members are defined here because the header just forward-declares the telephone, business
// role and credit records; creating, copying or destroying the telephone list needs the full type
// included above.
ZVUser::ZVUser() = default;
ZVUser::ZVUser(std::int64_t c) : code(c) {}
ZVUser::ZVUser(const ZVUser&) = default;
ZVUser::ZVUser(ZVUser&&) noexcept = default;
ZVUser& ZVUser::operator=(const ZVUser&) = default;
ZVUser& ZVUser::operator=(ZVUser&&) noexcept = default;
ZVUser::~ZVUser() = default;

const ZVDolmModelCommercialStructure* ZVUser::commercialStructure() const {
    if (!structures || structures->empty()) return nullptr;
    // Points into the user's own list, so it is valid until structures changes or the user is
    // destroyed.
    return &structures->front();
}

bool ZVUser::isLNN() const { return profileText(userProfileString) == "LNN"; }
bool ZVUser::isLider() const { return profileText(userProfileString) == "LIDER"; }
bool ZVUser::isGV() const { return profileText(userProfileString) == "GV"; }
bool ZVUser::isFunction8() const {
    const auto p = profileText(userProfileString);
    // The profile "none" counts as function 8, but an absent profile does not, since it reads as
    // "ZK".
    return p != "ZK" && p != "LNN";
}

std::int64_t ZVUser::getCommercialCodeFromParent() const {
    const auto* first = commercialStructure();
    if (!first) return 0;
    if (!first->parent) return first->code;
    const ZVDolmModelSellerCommercialStructure* node = first->parent.get();
    while (node->parent) node = node->parent.get();
    return node->code ? node->code->int64Value() : 0;
}

// Writes one line without indentation. The replace handler turns invalid UTF-8 into U+FFFD, where
// the default would throw.
std::string ZVUser::storedText() const { return zvDictionary(*this).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

std::optional<ZVUser> ZVUser::fromStoredText(std::string_view text) {
    // The screens of one road each read her from the same stored text (a menu reads her once for
    // every entry it filters): the last text read is kept with its record, in the time zone its
    // dates were read in, and handed out again.
    struct LastRead {
        std::mutex mutex;
        std::string text;
        std::string zone;
        std::optional<ZVUser> user;
        // Separates a slot never filled from a remembered failure, in which user is absent but
        // held is true.
        bool held = false;
    };
    static auto* last = new LastRead();  // lives until exit: read from any thread
    const std::string zone = sdk::TimeZone::current().identifier();
    {
        std::lock_guard lock(last->mutex);
        // The copy is made while the lock is held. It shares currentCycle, leader and the other
        // pointed-to parts with the slot, so replace such a part with a new object instead of
        // changing it in place, or later reads will see the change.
        if (last->held && last->text == text && last->zone == zone) return last->user;
    }
    // Parsing runs outside the lock, so two threads may parse at the same time and the last to
    // finish fills the slot.
    auto json = sdk::json::parseOrDiscarded(text);
    std::optional<ZVUser> user;
    // Valid JSON that is not an object, such as a list, also leaves the user absent.
    if (!json.is_discarded() && json.is_object()) user = zvRecordFromJson<ZVUser>(json);
    std::lock_guard lock(last->mutex);
    // Text, zone and record change under one lock, so a reader never pairs a text with another
    // text's record. The text is copied because the view may not outlive the call.
    last->text.assign(text);
    last->zone = zone;
    last->user = user;
    last->held = true;
    return user;
}

const ZVFieldTable<ZVUser>& ZVUser::fieldTable() {
    using R = ZVUser;
    // Stored texts carry these member names, so renaming a member leaves its value in older texts
    // under a name no entry has.
    static const ZVFieldTable<R> table{
        ZV_FIELD(R, code),          ZV_FIELD(R, name),            ZV_FIELD(R, origin),
        ZV_FIELD(R, birthday),      ZV_FIELD(R, mainPicture),     ZV_FIELD(R, roleCode),
        ZV_FIELD(R, roleName),      ZV_FIELD(R, color),           ZV_FIELD(R, mainTelephone),
        ZV_FIELD(R, mainMobilePhone), ZV_FIELD(R, mainEmail),     ZV_FIELD(R, currentCycle),
        ZV_FIELD(R, currentCycleGQL), ZV_FIELD(R, nextCycle),     ZV_FIELD(R, inactiveCycles),
        ZV_FIELD(R, telephones),    ZV_FIELD(R, emails),          ZV_FIELD(R, address),
        ZV_FIELD(R, structures),    ZV_FIELD(R, businessRole),    ZV_FIELD(R, userProfileString),
        ZV_FIELD(R, canImpersonate), ZV_FIELD(R, isCollaborator), ZV_FIELD(R, leader),
        ZV_FIELD(R, businessModels), ZV_FIELD(R, isPrepaid),      ZV_FIELD(R, isVaskCountryApiBackend),
        ZV_FIELD(R, creditData)};
    return table;
}

}  // namespace Zadovov
