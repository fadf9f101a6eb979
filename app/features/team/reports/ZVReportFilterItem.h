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

class ZVReportDetailFilterItem final : public DetailFilter {
public:
    explicit ZVReportDetailFilterItem(std::string name, bool isSelected = false, bool isDisabled = false)
        : name_(std::move(name)), isSelected_(isSelected), isDisabled_(isDisabled) {}
    const std::string& name() const override { return name_; }
    void setName(std::string name) override { name_ = std::move(name); }
    std::optional<std::string> code() const override { return code_; }
    bool isSelected() const override { return isSelected_; }
    void setIsSelected(bool s) override { isSelected_ = s; }
    bool isDisabled() const override { return isDisabled_; }
    void setIsDisabled(bool d) override { isDisabled_ = d; }
    std::optional<std::string> field() const override { return field_; }
    void setField(std::optional<std::string> f) override { field_ = std::move(f); }
    std::optional<std::string> ordering() const override { return ordering_; }
    void setOrdering(std::optional<std::string> o) override { ordering_ = std::move(o); }
    // The same name and states; no code, field or ordering.
    std::shared_ptr<DetailFilter> copy() const override {
        return std::make_shared<ZVReportDetailFilterItem>(name_, isSelected_, isDisabled_);
    }

private:
    std::string name_;
    std::optional<std::string> code_;
    bool isSelected_;
    bool isDisabled_;
    std::optional<std::string> field_;
    std::optional<std::string> ordering_;
};

class ZVReportFilterItem final : public Filter {
public:
    ZVReportFilterItem(std::string name, ZVFilterCellType cellType, std::vector<std::shared_ptr<DetailFilter>> options,
                       bool isSelected, ZVFilterScreen screen)
        : screen_(screen), name_(std::move(name)), cellType_(cellType), options_(std::move(options)), isSelected_(isSelected) {}
    // One filter of an answer's option: single choice over its values, none chosen.
    static std::shared_ptr<ZVReportFilterItem> fromAnswer(const ZVReportFilter& answer);
    static std::vector<std::shared_ptr<Filter>> fromAnswers(const std::vector<ZVReportFilter>& answers);
    // What the report query sends: each filter with the names of its options and their states.
    static std::vector<ZVNotificationFilter> requestFilters(const std::vector<std::shared_ptr<Filter>>& filters);

    const std::string& name() const override { return name_; }
    ZVFilterCellType cellType() const override { return cellType_; }
    const std::vector<std::shared_ptr<DetailFilter>>& options() const override { return options_; }
    void setOptions(std::vector<std::shared_ptr<DetailFilter>> options) override { options_ = std::move(options); }
    std::vector<std::shared_ptr<ZVMenuSection>>& sections() override { return sections_; }
    bool isSelected() const override { return isSelected_; }
    void setIsSelected(bool s) override { isSelected_ = s; }
    ZVFilterScreen screen() const override { return screen_; }
    void setScreen(ZVFilterScreen s) override { screen_ = s; }
    // The same options (the same objects), a fresh section list.
    std::shared_ptr<Filter> copy() const override {
        return std::make_shared<ZVReportFilterItem>(name_, cellType_, options_, isSelected_, screen_);
    }

private:
    ZVFilterScreen screen_;
    std::string name_;
    ZVFilterCellType cellType_;
    std::vector<std::shared_ptr<DetailFilter>> options_;
    std::vector<std::shared_ptr<ZVMenuSection>> sections_ = {std::make_shared<ZVMenuSection>("", std::vector<std::shared_ptr<DetailFilter>>{})};
    bool isSelected_;
};

}  // namespace Zadovov
