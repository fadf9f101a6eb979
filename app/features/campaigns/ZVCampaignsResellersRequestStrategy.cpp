// ZVCampaignsResellersRequestStrategy.cpp — paging, sort and chosen filter codes as parameters.
#include "features/campaigns/ZVCampaignsResellersRequestStrategy.h"

namespace Zadovov {

namespace zv_campaigns_resellers_request_strategy {
namespace {

// The list of texts stored under `key`: one text becomes a list of it; anything else is empty.
ZVParameters currentList(const ZVParameters& dictionary, const std::string& key) {
    auto it = dictionary.find(key);
    if (it == dictionary.end()) return ZVParameters::array();
    if (it->is_string()) return ZVParameters::array({*it});
    if (it->is_array()) {
        bool texts = true;
        for (const auto& e : *it) texts = texts && e.is_string();
        if (texts) return *it;
    }
    return ZVParameters::array();
}

bool isActive(const Filter& filter) {
    if (filter.cellType() == ZVFilterCellType::switchOption) return filter.isSelected();
    for (const auto& option : filter.options())
        if (option && option->isSelected()) return true;
    return false;
}

}  // namespace
}  // namespace zv_campaigns_resellers_request_strategy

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
    using namespace zv_campaigns_resellers_request_strategy;
    ZVParameters out = baseParameters();
    for (const auto& filter : filters) {
        if (!filter || !isActive(*filter)) continue;
        auto* stored = dynamic_cast<const ZVFilter*>(filter.get());
        const std::string key = stored ? stored->backendParameter : std::string();
        if (filter->cellType() == ZVFilterCellType::switchOption) {
            if (!stored || !stored->code) continue;
            auto list = currentList(out, key);
            list.push_back(*stored->code);
            out[key] = list;
            continue;
        }
        for (const auto& option : filter->options()) {
            if (!option || !option->isSelected()) continue;
            auto detail = std::dynamic_pointer_cast<ZVDetailFilter>(option);
            if (!detail) continue;
            if (detail->code() == std::optional<std::string>("0")) continue;
            if (detail->codes) {
                for (const auto& [k, v] : *detail->codes) out[k] = v;
                continue;
            }
            if (auto code = detail->code()) {
                auto list = currentList(out, key);
                list.push_back(*code);
                out[key] = list;
            }
        }
    }
    return out;
}

ZVParameters ZVCampaignsResellersRequestStrategy::parameters(const std::optional<ZVParameters>&) { return baseParameters(); }

void ZVCampaignsResellersRequestStrategy::setCustomProperties(const std::optional<ZVParameters>& properties) {
    update(properties.value_or(ZVParameters::object()));
}

}  // namespace Zadovov
