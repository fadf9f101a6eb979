// ReportCellViewModel.h — the view model of one cell of a report grid, shared by the team's
// reports and the indicators' comparison: its content and whether it is a heading, a separator or
// a value.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/graphql/clients/GraphQLTeamClients.h"
#include "platform/uikit/ZVViewModel.h"

namespace Zadovov {

class ZVReportsCellViewModelDelegate {
public:
    virtual ~ZVReportsCellViewModelDelegate() = default;
    virtual void showMoreDidPress(const std::string& link) = 0;
};

enum class ZVReportsCellType { titleCell, separatorCell, contentCell };

class ZVReportsCellViewModel final : public ZVViewModel {
public:
    ZVReportsCellViewModel(std::optional<ZVReportContent> reportContent, ZVReportsCellType typeCell)
        : reportContent(std::move(reportContent)), typeCell(typeCell) {}
    std::optional<ZVReportContent> reportContent;
    ZVReportsCellType typeCell;
    std::weak_ptr<ZVReportsCellViewModelDelegate> delegate;
};

}  // namespace Zadovov
