// ZVReportFilterItem.h — a report's filter options as the filter screen edits them: one filter
// per option of the answer, its values as single-choice options.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphql/clients/GraphQLNotificationsClient.h"
#include "platform/graphql/clients/GraphQLTeamClients.h"
#include "platform/uikit/filters/ZVFilter.h"

namespace Zadovov {

class ZVReportDetailFilterItem final : public DetailFilterValues {
public:
    explicit ZVReportDetailFilterItem(std::string name, bool isSelected = false, bool isDisabled = false)
        : DetailFilterValues(std::move(name), std::nullopt, isSelected, isDisabled) {}
    // The same name and states; no code, field or ordering.
    std::shared_ptr<DetailFilter> copy() const override {
        return std::make_shared<ZVReportDetailFilterItem>(name_, isSelected_, isDisabled_);
    }
};

class ZVReportFilterItem final : public FilterValues {
public:
    ZVReportFilterItem(std::string name, ZVFilterCellType cellType, std::vector<std::shared_ptr<DetailFilter>> options,
                       bool isSelected, ZVFilterScreen screen)
        : FilterValues(std::move(name), cellType, std::move(options), isSelected, screen) {}
    // One filter of an answer's option: single choice over its values, none chosen.
    static std::shared_ptr<ZVReportFilterItem> fromAnswer(const ZVReportFilter& answer);
    static std::vector<std::shared_ptr<Filter>> fromAnswers(const std::vector<ZVReportFilter>& answers);
    // What the report query sends: each filter with the names of its options and their states.
    static std::vector<ZVNotificationFilter> requestFilters(const std::vector<std::shared_ptr<Filter>>& filters);

    // The same options (the same objects), a fresh section list.
    std::shared_ptr<Filter> copy() const override {
        return std::make_shared<ZVReportFilterItem>(name_, cellType_, options_, isSelected_, screen_);
    }
};

}  // namespace Zadovov
