// ZVReportFilterItem.cpp — report filters from the answer and back into the request.
#include "features/team/reports/ZVReportFilterItem.h"

namespace Zadovov {

// Turns each filter of a report answer into an editable filter with unchosen single-choice
// options, and turns the edited filters back into the names, codes and selected states a report
// request carries.
std::shared_ptr<ZVReportFilterItem> ZVReportFilterItem::fromAnswer(const ZVReportFilter& answer) {
    std::vector<std::shared_ptr<DetailFilter>> options;
    for (const auto& value : answer.options) options.push_back(std::make_shared<ZVReportDetailFilterItem>(value.name));
    return std::make_shared<ZVReportFilterItem>(answer.name, ZVFilterCellType::singleOption, std::move(options), false,
                                                ZVFilterScreen::indicators);
}

std::vector<std::shared_ptr<Filter>> ZVReportFilterItem::fromAnswers(const std::vector<ZVReportFilter>& answers) {
    std::vector<std::shared_ptr<Filter>> out;
    for (const auto& answer : answers) out.push_back(fromAnswer(answer));
    return out;
}

std::vector<ZVNotificationFilter> ZVReportFilterItem::requestFilters(const std::vector<std::shared_ptr<Filter>>& filters) {
    std::vector<ZVNotificationFilter> out;
    for (const auto& filter : filters) {
        // A null filter is left out, so the request can hold fewer filters than the list given.
        if (!filter) continue;
        ZVNotificationFilter request;
        request.name = filter->name();
        for (const auto& option : filter->options())
            if (option) request.options.push_back({option->name(), option->code(), option->isSelected()});
        // A filter without options is still sent, with its name and an empty option list.
        out.push_back(std::move(request));
    }
    return out;
}

}  // namespace Zadovov
