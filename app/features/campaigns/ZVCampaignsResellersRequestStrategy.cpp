// ZVCampaignsResellersRequestStrategy.cpp — paging, sort and chosen filter codes as parameters.
#include "features/campaigns/ZVCampaignsResellersRequestStrategy.h"

namespace Zadovov {

// Turns the list's paging, sort and chosen filter options into one parameters object. update takes
// the three base values from a request filter's values, baseParameters writes out those that are
// present, and the overload taking filters adds the codes of their selected options on top. update
// replaces all three fields, so a key missing from the new values clears what an earlier call had
// stored.
void ZVCampaignsResellersRequestStrategy::update(const ZVParameters& from) {
    auto textAt = [&](const char* key) -> std::optional<std::string> {
        if (!from.is_object()) return std::nullopt;
        auto it = from.find(key);
        if (it == from.end() || !it->is_string()) return std::nullopt;
        return it->get<std::string>();
    };
    auto integerAt = [&](const char* key) -> std::optional<std::int64_t> {
        if (!from.is_object()) return std::nullopt;
        auto it = from.find(key);
        if (it == from.end() || !it->is_number_integer()) return std::nullopt;
        return it->get<std::int64_t>();
    };
    sortOptions = textAt("sortOptions");
    page = integerAt("page");
    pageSize = integerAt("pageSize");
}

ZVParameters ZVCampaignsResellersRequestStrategy::baseParameters() const {
    ZVParameters out = ZVParameters::object();
    if (pageSize) out["pageSize"] = *pageSize;
    if (page) out["page"] = *page;
    if (sortOptions) out["sortOptions"] = *sortOptions;
    else out.erase("sortOptions");
    return out;
}

ZVParameters ZVCampaignsResellersRequestStrategy::parameters(const std::vector<std::shared_ptr<Filter>>& filters) const {
    ZVParameters out = baseParameters();
    for (const auto& filter : filters) {
        if (!filter || !filter->hasSelection()) continue;
        auto* stored = dynamic_cast<const ZVFilter*>(filter.get());
        const std::string key = stored ? stored->backendParameter : std::string();
        // A switch carries its one code on the filter itself, so its options are not looked at.
        if (filter->cellType() == ZVFilterCellType::switchOption) {
            if (!stored || !stored->code) continue;
            appendStringValue(out, key, *stored->code);
            continue;
        }
        for (const auto& option : filter->options()) {
            if (!option || !option->isSelected()) continue;
            auto detail = std::dynamic_pointer_cast<ZVDetailFilter>(option);
            if (!detail) continue;
            // An option with code "0" adds nothing, even when it has a codes map.
            if (detail->code() == std::optional<std::string>("0")) continue;
            if (detail->codes) {
                // These entries go in under their own keys and replace a value already there.
                for (const auto& [k, v] : *detail->codes) out[k] = v;
                continue;
            }
            if (auto code = detail->code()) appendStringValue(out, key, *code);
        }
    }
    return out;
}

ZVParameters ZVCampaignsResellersRequestStrategy::parameters(const std::optional<ZVParameters>&) { return baseParameters(); }

void ZVCampaignsResellersRequestStrategy::setCustomProperties(const std::optional<ZVParameters>& properties) {
    // Absent properties count as an empty object, which clears all three fields.
    update(properties.value_or(ZVParameters::object()));
}

}  // namespace Zadovov
