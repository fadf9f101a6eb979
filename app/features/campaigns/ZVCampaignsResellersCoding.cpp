// ZVCampaignsResellersCoding.cpp — writing and reading the reseller-indication records.
#include "features/campaigns/ZVCampaignsResellersCoding.h"

#include <stdexcept>

namespace Zadovov {

namespace zv_campaigns_resellers_coding {
namespace {

using Json = nlohmann::json;

// Thrown inside this file only, caught by decodeCampaignRecord.
struct KeyError {
    // The bare key without the records around it: an orderCode missing in an indication is
    // reported as "orderCode", with no path to it.
    std::string key;
};

// An absent value writes no key at all rather than a null. Since hasValue treats a missing key and
// a null alike, it reads back as absent.
template <class T>
void putOptional(Json& j, const char* key, const std::optional<T>& value) {
    if (value) j[key] = *value;
}

// Gives the value at the key or throws; a null counts as missing. The reference points into j, so
// it holds only while j lives.
const Json& member(const Json& j, const char* key) {
    if (!j.is_object()) throw KeyError{key};
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) throw KeyError{key};
    return *it;
}

// For the optional readers: a missing key and an explicit null both count as no value. On a j that
// is not an object, find gives end and the answer is false.
bool hasValue(const Json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && !it->is_null();
}

// Checks the kind before get, so a wrong kind surfaces as a KeyError naming the key and not as an
// exception of the JSON library, which decodeCampaignRecord does not catch.
std::string requiredText(const Json& j, const char* key) {
    const auto& v = member(j, key);
    if (!v.is_string()) throw KeyError{key};
    return v.get<std::string>();
}
// Whole numbers only: 3 passes, while 3.0 and "3" throw.
std::int64_t requiredInteger(const Json& j, const char* key) {
    const auto& v = member(j, key);
    if (!v.is_number_integer()) throw KeyError{key};
    return v.get<std::int64_t>();
}
bool requiredFlag(const Json& j, const char* key) {
    const auto& v = member(j, key);
    if (!v.is_boolean()) throw KeyError{key};
    return v.get<bool>();
}
// Absent is allowed, mistyped is not: with "value": 5 the key has a value, so requiredText throws
// and the whole record fails.
std::optional<std::string> optionalText(const Json& j, const char* key) {
    if (!hasValue(j, key)) return std::nullopt;
    return requiredText(j, key);
}
std::optional<std::int64_t> optionalInteger(const Json& j, const char* key) {
    if (!hasValue(j, key)) return std::nullopt;
    return requiredInteger(j, key);
}
std::optional<bool> optionalFlag(const Json& j, const char* key) {
    if (!hasValue(j, key)) return std::nullopt;
    return requiredFlag(j, key);
}

// Each record has its own specialisation, chosen by the type asked for. It must be declared before
// the first use that would instantiate it, so nested records stand above the ones that hold them,
// as ZVTags above ZVCampaignReseller.
template <class T>
T read(const Json& j);

// One bad element fails the whole list, since the KeyError from read leaves the loop. An empty
// array is accepted and gives an empty vector.
template <class T>
std::vector<T> requiredList(const Json& j, const char* key) {
    const auto& v = member(j, key);
    if (!v.is_array()) throw KeyError{key};
    std::vector<T> out;
    for (const auto& e : v) out.push_back(read<T>(e));
    return out;
}
// Keeps absent and empty apart: a missing or null key gives nullopt, [] gives an empty vector.
// filteredCampaigns treats the two differently for the tags.
template <class T>
std::optional<std::vector<T>> optionalList(const Json& j, const char* key) {
    if (!hasValue(j, key)) return std::nullopt;
    return requiredList<T>(j, key);
}

// Without this check a plain 7 in place of an ZVOrderingsOptions would read as a record with every
// field absent, because hasValue is false on it. The text stands where a key would, giving:
// missing or mistyped key "(object)".
void requireObject(const Json& j) {
    if (!j.is_object()) throw KeyError{"(object)"};
}

template <>
ZVFiltersValues read(const Json& j) {
    requireObject(j);
    // The braces fill the record by position, so these calls must keep the order of its fields.
    // They run from left to right, so with several bad keys the first one in this order is
    // reported.
    return {requiredText(j, "label"), optionalText(j, "value"), optionalText(j, "field")};
}
template <>
ZVFilters read(const Json& j) {
    requireObject(j);
    return {optionalText(j, "type"), optionalText(j, "label"), optionalText(j, "field"), optionalList<ZVFiltersValues>(j, "values")};
}
template <>
ZVOrderingsOptions read(const Json& j) {
    requireObject(j);
    return {optionalText(j, "field"), optionalText(j, "label"), optionalText(j, "order")};
}
template <>
ZVOrderings read(const Json& j) {
    requireObject(j);
    return {requiredText(j, "label"), optionalList<ZVOrderingsOptions>(j, "options")};
}
template <>
ZVTags read(const Json& j) {
    requireObject(j);
    return {requiredText(j, "label"), requiredText(j, "color"), requiredInteger(j, "order")};
}
template <>
ZVCampaignReseller read(const Json& j) {
    requireObject(j);
    return {requiredText(j, "description"), requiredText(j, "campaignUid"), optionalFlag(j, "isParticipating"),
            requiredInteger(j, "statusId"),  requiredInteger(j, "startCycle"), requiredInteger(j, "endCycle"),
            requiredText(j, "color"),        optionalList<ZVTags>(j, "tags")};
}
template <>
ZVCampaignsResellers read(const Json& j) {
    requireObject(j);
    // With all three lists optional, {} is a valid answer and leaves each of them absent.
    return {optionalList<ZVFilters>(j, "filters"), optionalList<ZVOrderings>(j, "orderings"),
            optionalList<ZVCampaignReseller>(j, "data")};
}
template <>
ZVRules read(const Json& j) {
    requireObject(j);
    return {requiredText(j, "message"),      requiredInteger(j, "indicationGoal"), requiredFlag(j, "isGoalAchieved"),
            requiredInteger(j, "startCycle"), requiredInteger(j, "endCycle"),      requiredText(j, "restart")};
}
template <>
ZVIndications read(const Json& j) {
    requireObject(j);
    return {requiredText(j, "personUid"), requiredInteger(j, "orderCode"), requiredInteger(j, "cycle"),
            requiredText(j, "orderUid")};
}
// Both lists must be present, though either may be empty.
template <>
ZVResults read(const Json& j) {
    requireObject(j);
    return {requiredInteger(j, "totalValidIndications"), requiredInteger(j, "totalEarnedRewards"),
            requiredInteger(j, "startCycle"),            requiredInteger(j, "endCycle"),
            requiredList<ZVRules>(j, "rules"),           requiredList<ZVIndications>(j, "indications")};
}
template <>
ZVCampaignsResellersDetails read(const Json& j) {
    requireObject(j);
    ZVCampaignsResellersDetails d;
    d.description = requiredText(j, "description");
    d.status = requiredText(j, "status");
    d.statusId = optionalInteger(j, "statusId");
    d.isParticipating = optionalFlag(j, "isParticipating");
    d.campaignType = requiredText(j, "campaignType");
    d.indicationsIsHidden = optionalFlag(j, "indicationsIsHidden");
    // The results may be missing, but once present they are read in full: one bad rule or
    // indication inside them fails the campaign too.
    if (hasValue(j, "results")) d.results = read<ZVResults>(j.at("results"));
    return d;
}
template <>
ZVCampaignPersonIndication read(const Json& j) {
    requireObject(j);
    return {requiredText(j, "name"), requiredText(j, "personId")};
}

}  // namespace
}  // namespace zv_campaigns_resellers_coding

// Turns a KeyError from any depth into text, so the caller gets either a value with an empty error
// or no value with the reason.
template <class T>
ZVDecoded<T> decodeCampaignRecord(const nlohmann::json& j) {
    try {
        return {zv_campaigns_resellers_coding::read<T>(j), {}};
    } catch (const zv_campaigns_resellers_coding::KeyError& e) {
        // For a tag without its colour the text is: missing or mistyped key "color".
        return {std::nullopt, "missing or mistyped key \"" + e.key + "\""};
    }
}

// The template's body is visible in this file alone, so each record type decoded elsewhere needs
// its instantiation in this list; without it the caller would not link.
template ZVDecoded<ZVFiltersValues> decodeCampaignRecord<ZVFiltersValues>(const nlohmann::json&);
template ZVDecoded<ZVFilters> decodeCampaignRecord<ZVFilters>(const nlohmann::json&);
template ZVDecoded<ZVOrderingsOptions> decodeCampaignRecord<ZVOrderingsOptions>(const nlohmann::json&);
template ZVDecoded<ZVOrderings> decodeCampaignRecord<ZVOrderings>(const nlohmann::json&);
template ZVDecoded<ZVTags> decodeCampaignRecord<ZVTags>(const nlohmann::json&);
template ZVDecoded<ZVCampaignReseller> decodeCampaignRecord<ZVCampaignReseller>(const nlohmann::json&);
template ZVDecoded<ZVCampaignsResellers> decodeCampaignRecord<ZVCampaignsResellers>(const nlohmann::json&);
template ZVDecoded<ZVRules> decodeCampaignRecord<ZVRules>(const nlohmann::json&);
template ZVDecoded<ZVIndications> decodeCampaignRecord<ZVIndications>(const nlohmann::json&);
template ZVDecoded<ZVResults> decodeCampaignRecord<ZVResults>(const nlohmann::json&);
template ZVDecoded<ZVCampaignsResellersDetails> decodeCampaignRecord<ZVCampaignsResellersDetails>(const nlohmann::json&);
template ZVDecoded<ZVCampaignPersonIndication> decodeCampaignRecord<ZVCampaignPersonIndication>(const nlohmann::json&);

using zv_campaigns_resellers_coding::putOptional;

void to_json(nlohmann::json& j, const ZVFiltersValues& v) {
    j = nlohmann::json::object();
    j["label"] = v.label;
    putOptional(j, "value", v.value);
    putOptional(j, "field", v.field);
}
void to_json(nlohmann::json& j, const ZVFilters& v) {
    // Starting from an object matters when no field is present: the record is then written as {},
    // while a null would be refused by requireObject on reading.
    j = nlohmann::json::object();
    putOptional(j, "type", v.type);
    putOptional(j, "label", v.label);
    putOptional(j, "field", v.field);
    putOptional(j, "values", v.values);
}
void to_json(nlohmann::json& j, const ZVOrderingsOptions& v) {
    j = nlohmann::json::object();
    putOptional(j, "field", v.field);
    putOptional(j, "label", v.label);
    putOptional(j, "order", v.order);
}
void to_json(nlohmann::json& j, const ZVOrderings& v) {
    j = nlohmann::json::object();
    j["label"] = v.label;
    putOptional(j, "options", v.options);
}
// The JSON library makes an object of a braced list when each entry is a pair that starts with a
// string.
void to_json(nlohmann::json& j, const ZVTags& v) { j = {{"label", v.label}, {"color", v.color}, {"order", v.order}}; }
void to_json(nlohmann::json& j, const ZVCampaignReseller& v) {
    j = {{"description", v.description}, {"campaignUid", v.campaignUid}, {"statusId", v.statusId},
         {"startCycle", v.startCycle},   {"endCycle", v.endCycle},       {"color", v.color}};
    // The optional fields come after the assignment above, which would otherwise overwrite them.
    putOptional(j, "isParticipating", v.isParticipating);
    putOptional(j, "tags", v.tags);
}
void to_json(nlohmann::json& j, const ZVCampaignsResellers& v) {
    j = nlohmann::json::object();
    putOptional(j, "filters", v.filters);
    putOptional(j, "orderings", v.orderings);
    putOptional(j, "data", v.data);
}
void to_json(nlohmann::json& j, const ZVRules& v) {
    j = {{"message", v.message},       {"indicationGoal", v.indicationGoal}, {"isGoalAchieved", v.isGoalAchieved},
         {"startCycle", v.startCycle}, {"endCycle", v.endCycle},             {"restart", v.restart}};
}
void to_json(nlohmann::json& j, const ZVIndications& v) {
    j = {{"personUid", v.personUid}, {"orderCode", v.orderCode}, {"cycle", v.cycle}, {"orderUid", v.orderUid}};
}
void to_json(nlohmann::json& j, const ZVResults& v) {
    j = {{"totalValidIndications", v.totalValidIndications},
         {"totalEarnedRewards", v.totalEarnedRewards},
         {"startCycle", v.startCycle},
         {"endCycle", v.endCycle},
         {"rules", nlohmann::json::array()},
         {"indications", nlohmann::json::array()}};
    // The arrays were created above, so with no rules or no indications the key is still written,
    // as []; requiredList would throw on a missing key.
    for (const auto& r : v.rules) j["rules"].push_back(r);
    for (const auto& i : v.indications) j["indications"].push_back(i);
}
void to_json(nlohmann::json& j, const ZVCampaignsResellersDetails& v) {
    j = {{"description", v.description}, {"status", v.status}, {"campaignType", v.campaignType}};
    putOptional(j, "statusId", v.statusId);
    putOptional(j, "isParticipating", v.isParticipating);
    putOptional(j, "indicationsIsHidden", v.indicationsIsHidden);
    // Goes through the to_json of ZVResults; absent results leave the key out, which the reader
    // accepts.
    if (v.results) j["results"] = *v.results;
}
void to_json(nlohmann::json& j, const ZVCampaignPersonIndication& v) { j = {{"name", v.name}, {"personId", v.personId}}; }

}  // namespace Zadovov
