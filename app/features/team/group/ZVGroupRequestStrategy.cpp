// ZVGroupRequestStrategy.cpp — the parameters of a page of group members.
#include "features/team/group/ZVGroupRequestStrategy.h"

#include "platform/authentication/session/ZVService.h"
#include "platform/shell/ZVCountryType.h"
#include "platform/shell/ZVModelEnvironment.h"
#include "platform/uikit/DateHelper.h"

namespace Zadovov {

namespace segmentedOption {
// Builds the request parameters for a page of group members from custom properties and the
// selected filters. The properties are first copied into the strategy's fields by update,
// baseParameters writes those that are set, and each active filter then adds to or replaces keys
// in the same object. Default role codes and the default business role come last and fill only
// keys still missing. ZVGroupRequestFilter runs update and the building in that order on the
// strategy it holds.
std::string_view rawValue(SegmentedOption option) { return option == SegmentedOption::leader ? "leader" : "consultant"; }
std::optional<SegmentedOption> fromRawValue(std::string_view raw) {
    if (raw == "leader") return SegmentedOption::leader;
    if (raw == "consultant") return SegmentedOption::consultant;
    return std::nullopt;
}
}  // namespace segmentedOption

namespace zv_group_request_strategy {
namespace {

// A missing key and a value of another type both read as nothing; the text "12" is not converted
// to a number.
std::optional<std::int64_t> integerAt(const ZVParameters& values, const char* key) {
    if (!values.is_object()) return std::nullopt;
    const auto it = values.find(key);
    if (it == values.end() || !it->is_number_integer()) return std::nullopt;
    return it->get<std::int64_t>();
}

std::optional<std::string> textAt(const ZVParameters& values, const char* key) {
    if (!values.is_object()) return std::nullopt;
    const auto it = values.find(key);
    if (it == values.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

// The current list at a key: a text as a list of one, a list of texts as it is, else empty.
ZVParameters currentList(const ZVParameters& dictionary, const std::string& key) {
    const auto it = dictionary.find(key);
    if (it == dictionary.end()) return ZVParameters::array();
    if (it->is_string()) return ZVParameters::array({*it});
    // One element that is not a text makes the whole list count as empty, so the caller's next
    // code starts a new list.
    if (it->is_array() && std::all_of(it->begin(), it->end(), [](const auto& v) { return v.is_string(); })) return *it;
    return ZVParameters::array();
}

// A switch is active by its own state, any other filter by having at least one selected option;
// null options are skipped.
bool isActive(const Filter& filter) {
    if (filter.cellType() == ZVFilterCellType::switchOption) return filter.isSelected();
    const auto& options = filter.options();
    return std::any_of(options.begin(), options.end(), [](const auto& o) { return o && o->isSelected(); });
}

}  // namespace
}  // namespace zv_group_request_strategy

// Reads the roles from the Mexico profiles, LIDER for the leader segment and ZK for the consultant
// one. A gap anywhere on the way, from the service to the profile, gives nothing rather than an
// empty list.
std::optional<std::vector<std::int64_t>> ZVGroupRoles::roles(SegmentedOption segment) {
    const auto service = ZVService::shared();
    if (!service) return std::nullopt;
    const auto& environment = service->config().modelEnvironment;
    if (!environment || !environment->countries) return std::nullopt;
    const auto* country = (*environment->countries)[ZVCountryType::mexico];
    if (!country || !country->profiles) return std::nullopt;
    const auto* profile = country->profiles->profile(segment == SegmentedOption::leader ? ZVProfileType::LIDER : ZVProfileType::ZK);
    if (!profile) return std::nullopt;
    return profile->roles;
}

void ZVGroupRequestStrategy::update(const ZVParameters& from) {
    using namespace zv_group_request_strategy;
    const auto segment = textAt(from, "segmentedOption");
    // Each field is overwritten, so a key missing from the new properties clears the value left by
    // the previous call. An unknown segment text also ends up as nothing, which turns off the
    // default role codes.
    roleCodeProfileForDefaultCodes = segment ? segmentedOption::fromRawValue(*segment) : std::nullopt;
    commercialStructureCode = integerAt(from, "commercialStructureCode");
    groupCode = integerAt(from, "groupCode");
    leaderCode = integerAt(from, "leaderCode");
    searchName = textAt(from, "name");
    sortOptions = textAt(from, "sortOptions");
    page = integerAt(from, "page");
    pageSize = integerAt(from, "pageSize");
}

ZVParameters ZVGroupRequestStrategy::baseParameters() const {
    ZVParameters out = ZVParameters::object();
    if (pageSize) out["pageSize"] = *pageSize;
    if (page) out["page"] = *page;
    if (sortOptions) out["sortOptions"] = *sortOptions;
    out["functionCode"] = functionCode;
    auto include = ZVParameters::array();
    for (auto option : includeOptionsValues) include.push_back(std::string(option));
    out["includeOptions"] = include;
    if (commercialStructureCode) out["commercialStructureCode"] = *commercialStructureCode;
    if (groupCode) out["groupCode"] = *groupCode;
    // An empty search text is left out, so clearing the search sends no name at all.
    if (searchName && !searchName->empty()) out["name"] = *searchName;
    if (leaderCode) out["leaderCode"] = *leaderCode;
    return out;
}

ZVParameters ZVGroupRequestStrategy::parameters(const std::vector<std::shared_ptr<Filter>>& filters) const {
    using namespace zv_group_request_strategy;
    ZVParameters out = baseParameters();
    for (const auto& filter : filters) {
        if (!filter || !isActive(*filter)) continue;
        const auto* stored = dynamic_cast<const ZVFilter*>(filter.get());
        const std::string key = stored ? stored->backendParameter : std::string();
        if (filter->cellType() == ZVFilterCellType::switchOption) {
            // A switch has no options to walk: it adds its own code to the list, or nothing when
            // it has none.
            if (stored && stored->code) {
                auto list = currentList(out, key);
                list.push_back(*stored->code);
                out[key] = list;
            }
            continue;
        }
        for (const auto& option : filter->options()) {
            if (!option || !option->isSelected()) continue;
            const auto* detail = dynamic_cast<const ZVDetailFilter*>(option.get());
            if (!detail) continue;
            // A selected option with code "0" adds nothing, even when it also carries dates or
            // codes, because this check comes first.
            if (detail->code() && *detail->code() == "0") continue;
            const auto type = detail->detailCellType;
            if (type == ZVDefailFilterCellType::timeDay || type == ZVDefailFilterCellType::timeWeek ||
                type == ZVDefailFilterCellType::timeMonth) {
                const auto range = detail->dateRange();
                const auto& formatter = DateHelper::shared().shortDateFormatter();
                // Each end of the range is handled separately: a missing one erases the key, so no
                // date from an earlier option is left beside the new range.
                if (range && range->first) out["initialBirthday"] = formatter.string(*range->first);
                else out.erase("initialBirthday");
                if (range && range->second) out["finalBirthday"] = formatter.string(*range->second);
                else out.erase("finalBirthday");
            } else if (detail->codes) {
                // These codes name their own parameters and replace what is there, unlike the
                // single code below, which is appended under the filter's key.
                for (const auto& [name, value] : *detail->codes) out[name] = value;
            } else if (detail->code()) {
                // Selected codes gather in one list: "12" and then "15" under the same key give
                // ["12"], then ["12", "15"].
                auto list = currentList(out, key);
                list.push_back(*detail->code());
                out[key] = list;
            }
        }
    }
    // The defaults must follow the filters, since they check which keys the filters have already
    // set.
    addDefaultRoleCodes(out);
    addDefaultBusinessRole(out);
    return out;
}

void ZVGroupRequestStrategy::addDefaultRoleCodes(ZVParameters& to) const {
    if (!roleCodeProfileForDefaultCodes) return;
    // Role codes chosen in a filter win over the segment's defaults.
    if (to.contains("roleCode")) return;
    const auto roles = ZVGroupRoles::roles(*roleCodeProfileForDefaultCodes);
    if (!roles) {
        to.erase("roleCode");
        return;
    }
    auto list = ZVParameters::array();
    // Sent as texts, like the codes from the filters: role 12 becomes "12".
    for (auto role : *roles) list.push_back(std::to_string(role));
    to["roleCode"] = list;
}

void ZVGroupRequestStrategy::addDefaultBusinessRole(ZVParameters& to) {
    if (!to.contains(std::string(businessRoleActive))) to[std::string(businessRoleActive)] = std::string(defaultBusinessRole);
}

ZVParameters ZVGroupRequestStrategy::parameters(const std::optional<ZVParameters>&) { return parameters(filterDefinitions); }

void ZVGroupRequestStrategy::setCustomProperties(const std::optional<ZVParameters>& properties) {
    // No properties is treated as an empty object, which clears the earlier values instead of
    // keeping them.
    update(properties.value_or(ZVParameters::object()));
}

ZVParameters ZVGroupRequestFilter::parameters() const {
    // Has to come first, because the parameters are built from the fields it sets.
    requestStrategy->update(customProperties);
    return requestStrategy->parameters(requestStrategy->filterDefinitions);
}

}  // namespace Zadovov
