// ZVOrdersRequestStrategy.cpp — the orders list's request parameters.
#include "features/orders/ZVOrdersRequestStrategy.h"

#include "platform/shell/ZVPersistencyCoordinator.h"
#include "platform/shell/ZVProfileType.h"

namespace Zadovov {

// Turns the orders list's search, paging and scope into the parameter map of one request. The
// custom properties are first copied into typed fields; the base map is then written from those
// fields, and the chosen filters are laid over it in list order, so a later filter can replace
// what the base or an earlier filter wrote. The count for the filter button walks the same filter
// definitions but builds no map. Fields and definitions must be set before the parameters are
// asked for, since nothing is read from the properties afterwards.
void ZVOrdersRequestStrategy::update(const ZVParameters& properties) {
    // Anything but a JSON object is read as an empty one, so the lookups below run on an object in
    // either case.
    const ZVParameters& map = properties.is_object() ? properties : ZVParameters::object();
    number = integerParameter(map, ZVRequestFilter::number);
    auto flag = map.find(std::string(shouldOnlyFilterUserKey));
    shouldOnlyFilterUser = flag != map.end() && flag->is_boolean() && flag->get<bool>();
    userCode = integerParameter(map, ZVRequestFilter::userCode);
    groupCode = integerParameter(map, ZVRequestFilter::groupCode);
    auto sort = map.find(std::string(ZVRequestFilter::sortOptions));
    sortOptions = sort != map.end() && sort->is_string() ? std::optional(sort->get<std::string>()) : std::nullopt;
    page = integerParameter(map, ZVRequestFilter::page);
    pageSize = integerParameter(map, ZVRequestFilter::pageSize);
}

ZVParameters ZVOrdersRequestStrategy::baseParameters() const {
    ZVParameters p = ZVParameters::object();
    if (pageSize) p[std::string(ZVRequestFilter::pageSize)] = *pageSize;
    if (page) p[std::string(ZVRequestFilter::page)] = *page;
    if (sortOptions) p[std::string(ZVRequestFilter::sortOptions)] = *sortOptions;
    p[std::string(ZVRequestFilter::includeOptions)] =
        std::vector<std::string>{"businessInformation", "deliveryInformation", "representative",
                                 "billingInformation",  "deliveryAddress",     "commercialInformation"};
    if (number) p[std::string(ZVRequestFilter::number)] = *number;
    // The switch leaves structure and group out altogether. A userCode of 1234 is sent as the text
    // "1234", an absent one as "0".
    if (shouldOnlyFilterUser) {
        p[std::string(representativeCodeKey)] = std::to_string(userCode.value_or(0));
    } else {
        const auto profile = ZVPersistencyCoordinator::string(ZVPersistencyKey::profile);
        // The stored structure code wins over groupCode for these two profiles; any other profile,
        // or none, sends groupCode if it is present and otherwise no scope.
        if (profile && (*profile == "GR" || *profile == "SV")) {
            p[std::string(businessStructureCodeKey)] =
                std::to_string(ZVPersistencyCoordinator::integer(ZVPersistencyKey::commercialStructureCode));
        } else if (groupCode) {
            p[std::string(ZVRequestFilter::groupCode)] = *groupCode;
        }
    }
    return p;
}

void ZVOrdersRequestStrategy::applyUserFilter(ZVParameters& parameters) const {
    parameters[std::string(representativeCodeKey)] = std::to_string(userCode.value_or(0));
    parameters.erase(std::string(businessStructureCodeKey));
    parameters.erase(std::string(ZVRequestFilter::groupCode));
}

ZVParameters ZVOrdersRequestStrategy::parameters(const std::vector<std::shared_ptr<Filter>>& filters) const {
    std::vector<std::shared_ptr<Filter>> chosen;
    // Collects each filter at most once, however many of its options are selected; the options
    // themselves are read in the second pass.
    for (const auto& filter : filters) {
        if (!filter) continue;
        if (filter->cellType() == ZVFilterCellType::switchOption) {
            if (filter->isSelected()) chosen.push_back(filter);
            continue;
        }
        for (const auto& option : filter->options()) {
            if (option && option->isSelected()) {
                chosen.push_back(filter);
                break;
            }
        }
    }
    auto result = baseParameters();
    for (const auto& filter : chosen) {
        auto* stored = dynamic_cast<ZVFilter*>(filter.get());
        const std::string backendParameter = stored ? stored->backendParameter : std::string();
        if (filter->cellType() == ZVFilterCellType::switchOption) {
            if (!stored) continue;
            // This switch changes the scope instead of adding a value, so it also takes out the
            // structure or group that baseParameters wrote.
            if (stored->sendUserCode && stored->backendParameter == representativeCodeKey) {
                applyUserFilter(result);
            } else if (stored->code) {
                appendStringValue(result, backendParameter, *stored->code);
            }
            continue;
        }
        for (const auto& option : filter->options()) {
            if (!option || !option->isSelected()) continue;
            auto* detail = dynamic_cast<ZVDetailFilter*>(option.get());
            if (!detail) continue;
            const auto code = detail->code();
            if (code && *code == "0") continue;
            // A map of codes takes precedence over the single code, and its values are assigned: a
            // key already in the result is replaced.
            if (detail->codes) {
                for (const auto& [key, value] : *detail->codes) result[key] = value;
            } else if (code) {
                appendStringValue(result, backendParameter, *code);
            }
        }
    }
    return result;
}

std::size_t ZVOrdersRequestStrategy::chosenFilterCount() const {
    std::size_t count = 0;
    for (const auto& filter : filterDefinitions) {
        if (!filter) continue;
        if (filter->cellType() == ZVFilterCellType::switchOption) {
            count += filter->isSelected() ? 1 : 0;
            continue;
        }
        for (const auto& option : filter->options()) {
            if (!option || !option->isSelected()) continue;
            const auto code = option->code();
            // Leaves out the same "0" options as parameters does: one switch on and two options
            // selected, one of them "0", count as 2.
            if (code && *code == "0") continue;
            ++count;
        }
    }
    return count;
}

ZVParameters ZVOrdersRequestStrategy::parameters(const std::optional<ZVParameters>&) {
    // The argument is a vector, so this picks the other overload and does not call itself.
    return parameters(filterDefinitions);
}

}  // namespace Zadovov
