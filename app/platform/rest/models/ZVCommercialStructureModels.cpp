// ZVCommercialStructureModels.cpp — field tables, structure builders and the leader walk.
#include "platform/rest/models/ZVCommercialStructureModels.h"

#include <charconv>

#include <sdk/foundation/UserDefaults.h>

// Turns structures with text ids into records with numeric codes, climbs the chains of parents and
// leaders, and lists the fields of each record. Text ids go through zvDecimalInteger, whose strict
// reading decides whether a code is set. Nodes are linked upwards by shared pointers, and a climb
// returns a reference into the chain, not a copy, so the chain must outlive its use. The choice of
// leader also depends on the stored country and profile.
#define ZV_FIELD(R, name) field<R>(#name, &R::name)

namespace Zadovov {

// Accepts the text only as a whole: "+12" gives 12 and "-7" gives -7, while an empty text, "12a"
// or " 5" gives nothing.
std::optional<std::int64_t> zvDecimalInteger(const std::string& text) {
    std::string_view digits(text);
    // std::from_chars takes no plus sign, so it is removed first.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    if (digits.empty()) return std::nullopt;
    if (digits.front() == '-') {
        if (digits.size() == 1) return std::nullopt;
    }
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The error code catches text without digits and values beyond 64 bits, such as
    // 9223372036854775808; the end pointer catches leftovers, as in "12a", where reading stops
    // after 12.
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    // from_chars takes "-" only at the front; a "+-5" stays refused.
    if (text.size() > 1 && text[0] == '+' && text[1] == '-') return std::nullopt;
    return value;
}

const ZVFieldTable<ZVDolmModelLeaderLevel>& ZVDolmModelLeaderLevel::fieldTable() {
    using R = ZVDolmModelLeaderLevel;
    static const ZVFieldTable<R> table{ZV_FIELD(R, code), ZV_FIELD(R, name)};
    return table;
}

// Passes the upward link to zvReleaseChain before the members go; left to the shared pointers
// alone, a long chain would nest one destructor call per node.
ZVDolmModelSellerCommercialStructure::~ZVDolmModelSellerCommercialStructure() {
    zvReleaseChain(parent, &ZVDolmModelSellerCommercialStructure::parent);
}

// A node without a parent is its own top. The chain must not loop back, as the climb ends only at
// a null parent.
const ZVDolmModelSellerCommercialStructure& ZVDolmModelSellerCommercialStructure::managementStructure() const {
    const ZVDolmModelSellerCommercialStructure* node = this;
    while (node->parent) node = node->parent.get();
    return *node;
}

const ZVFieldTable<ZVDolmModelSellerCommercialStructure>& ZVDolmModelSellerCommercialStructure::fieldTable() {
    using R = ZVDolmModelSellerCommercialStructure;
    static const ZVFieldTable<R> table{ZV_FIELD(R, code), ZV_FIELD(R, name), ZV_FIELD(R, parent), ZV_FIELD(R, level)};
    return table;
}

const ZVFieldTable<ZVDolmModelSellerPicture>& ZVDolmModelSellerPicture::fieldTable() {
    using R = ZVDolmModelSellerPicture;
    static const ZVFieldTable<R> table{ZV_FIELD(R, urlPicture)};
    return table;
}

const ZVFieldTable<ZVDolmModelRole>& ZVDolmModelRole::fieldTable() {
    using R = ZVDolmModelRole;
    // The spelling funcionCode is also the key, and ZVDolmModelBusinessRole takes it over with
    // this table.
    static const ZVFieldTable<R> table{ZV_FIELD(R, code), ZV_FIELD(R, name), ZV_FIELD(R, funcionCode)};
    return table;
}

namespace {
ZVDolmModelCommercialStructure buildStructure(const ZVSourceStructure& source) {
    ZVDolmModelCommercialStructure out;
    // An id that is not a whole number becomes code 0: "120" gives 120, "A1" gives 0.
    out.code = zvDecimalInteger(source.id).value_or(0);
    out.name = source.name;
    if (source.level) out.level = ZVStructureLevel{source.level->id, source.level->name};
    if (source.parent) {
        auto parent = std::make_shared<ZVDolmModelSellerCommercialStructure>();
        // Unlike the code above, the parent's code stays absent when its id is missing or
        // unreadable. Only this one step upwards is filled: the parent gets no level and no parent
        // of its own.
        if (source.parent->id) {
            if (auto code = zvDecimalInteger(*source.parent->id)) parent->code = ZVNumber(static_cast<long long>(*code));
        }
        parent->name = source.parent->name;
        out.parent = std::move(parent);
    }
    return out;
}
}  // namespace

ZVDolmModelCommercialStructure ZVDolmModelCommercialStructure::fromGraphQLStructure(const ZVSourceStructure& source) {
    return buildStructure(source);
}

ZVDolmModelCommercialStructure ZVDolmModelCommercialStructure::fromAppStartupStructure(const ZVSourceStructure& source) {
    return buildStructure(source);
}

const ZVFieldTable<ZVDolmModelCommercialStructure>& ZVDolmModelCommercialStructure::fieldTable() {
    using R = ZVDolmModelCommercialStructure;
    static const ZVFieldTable<R> table{
        ZV_FIELD(R, code), ZV_FIELD(R, name),
        codeOnlyField<R>("level", &R::level,
                         [](const std::optional<ZVStructureLevel>& level) -> std::optional<ZVJson> {
                             if (!level) return std::nullopt;
                             // A level with neither id nor name still gives an empty object, which
                             // differs from an absent level.
                             ZVJson out = ZVJson::object();
                             if (level->id) out["id"] = *level->id;
                             if (level->name) out["name"] = *level->name;
                             return out;
                         }),
        ZV_FIELD(R, parent)};
    return table;
}

const ZVFieldTable<ZVDolmModelCycle>& ZVDolmModelCycle::fieldTable() {
    using R = ZVDolmModelCycle;
    static const ZVFieldTable<R> table{ZV_FIELD(R, number)};
    return table;
}

const ZVFieldTable<ZVDolmModelCyclesRequest>& ZVDolmModelCyclesRequest::fieldTable() {
    using R = ZVDolmModelCyclesRequest;
    static const ZVFieldTable<R> table{ZV_FIELD(R, cycle), ZV_FIELD(R, offset)};
    return table;
}

const ZVFieldTable<ZVDolmModelCalendar>& ZVDolmModelCalendar::fieldTable() {
    using R = ZVDolmModelCalendar;
    static const ZVFieldTable<R> table{ZV_FIELD(R, cycleNumber),      ZV_FIELD(R, commercialStructureCode),
                                       ZV_FIELD(R, openingDate),      ZV_FIELD(R, closingDate),
                                       ZV_FIELD(R, daysToClose),      ZV_FIELD(R, daysToClosingDate),
                                       ZV_FIELD(R, closingDateExtendedOrdering)};
    return table;
}

const ZVFieldTable<ZVDolmModelCalendarsRequest>& ZVDolmModelCalendarsRequest::fieldTable() {
    using R = ZVDolmModelCalendarsRequest;
    static const ZVFieldTable<R> table{ZV_FIELD(R, commercialStructureCode), ZV_FIELD(R, initialCycleNumber),
                                       ZV_FIELD(R, finalCycleNumber)};
    return table;
}

ZVDolmModelLeader::~ZVDolmModelLeader() { zvReleaseChain(leader, &ZVDolmModelLeader::leader); }

// Compares exactly, case included, and a profile can count in one country and not in another: ZKO
// gives 3 in PERU and COLOMBIA but nothing in CHILE, and GDN gives 2 only in CHILE and ECUADOR.
std::optional<std::int64_t> ZVDolmModelLeader::targetLevelCode(const std::string& country, const std::string& profile) {
    auto is = [&](std::initializer_list<const char*> profiles) {
        for (const char* p : profiles) {
            if (profile == p) return true;
        }
        return false;
    };
    if (country == "ARGENTINA") {
        if (is({"ZK"})) return 3;
        if (is({"SV"})) return 2;
    } else if (country == "CHILE" || country == "ECUADOR") {
        if (is({"ZK", "LNN"})) return 3;
        if (is({"GDN", "GR"})) return 2;
    } else if (country == "PERU") {
        if (is({"ZK", "ZKO", "LNN"})) return 3;
        if (is({"GR"})) return 2;
    } else if (country == "COLOMBIA") {
        if (is({"ZK", "ZKO"})) return 3;
        if (is({"GR"})) return 2;
    }
    return std::nullopt;
}

// Climbs from this leader to the first whose structure level has the target code: with target 2
// and levels 4, 3, 2, 1 it returns the third. Without an upper leader or a target it returns this
// leader.
const ZVDolmModelLeader& ZVDolmModelLeader::leaderForCurrentUser() const {
    if (!leader) return *this;
    auto& defaults = sdk::UserDefaults::standard();
    const auto target = targetLevelCode(defaults.string("country").value_or(""), defaults.string("profile").value_or(""));
    if (!target) return *this;
    const ZVDolmModelLeader* node = this;
    while (node->leader) {
        // Structure and level may each be null; such a leader is passed over.
        if (node->commercialStructure && node->commercialStructure->level &&
            node->commercialStructure->level->code == *target) {
            return *node;
        }
        node = node->leader.get();
    }
    // The top of the chain ends the loop before its level is tested, so it is the answer whether
    // it matches or not.
    return *node;
}

const ZVFieldTable<ZVDolmModelLeader>& ZVDolmModelLeader::fieldTable() {
    using R = ZVDolmModelLeader;
    static const ZVFieldTable<R> table{ZV_FIELD(R, code),        ZV_FIELD(R, name),
                                       ZV_FIELD(R, leader),      ZV_FIELD(R, email),
                                       ZV_FIELD(R, telephone),   ZV_FIELD(R, mobile),
                                       ZV_FIELD(R, anniversary), ZV_FIELD(R, commercialStructure),
                                       ZV_FIELD(R, pictures),    ZV_FIELD(R, roles)};
    return table;
}

// Stores the text as given, without checking that it is an address.
ZVDolmModelEmail ZVDolmModelEmail::withEmail(const std::string& email) {
    ZVDolmModelEmail out;
    out.type = ZVNumber(1);
    out.email = email;
    out.newsLetterAccepted = true;
    return out;
}

const ZVFieldTable<ZVDolmModelEmail>& ZVDolmModelEmail::fieldTable() {
    using R = ZVDolmModelEmail;
    static const ZVFieldTable<R> table{ZV_FIELD(R, type), ZV_FIELD(R, email), ZV_FIELD(R, newsLetterAccepted)};
    return table;
}

}  // namespace Zadovov
