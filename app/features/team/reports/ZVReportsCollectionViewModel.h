// ZVReportsCollectionViewModel.h — one page of a report as a grid: its request, and one cell
// view model per heading, separator and row cell.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/foundation/IndexPath.h>

#include "platform/graphql/clients/GraphQLTeamClients.h"
#include "platform/uikit/ReportCellViewModel.h"
#include "platform/uikit/ZVViewModel.h"
#include "platform/uikit/filters/ZVFilter.h"

namespace Zadovov {

class ZVReportsCollectionViewModel final : public ZVViewModel,
                                           public ZVReportsCellViewModelDelegate,
                                           public std::enable_shared_from_this<ZVReportsCollectionViewModel> {
public:
    static constexpr int limit = 20;

    explicit ZVReportsCollectionViewModel(std::shared_ptr<GraphQLReportsClientProtocol> client = nullptr);

    std::shared_ptr<GraphQLReportsClientProtocol> client;
    std::optional<std::string> userId;
    std::optional<ZVReport> report;
    int page = 1;
    std::function<void()> finishLoad;
    std::function<void()> errorReport;
    std::vector<std::vector<std::shared_ptr<ZVReportsCellViewModel>>> collectionViewCellViewModels;
    std::vector<std::shared_ptr<Filter>> filters;
    std::function<void()> onDataChanged;
    std::function<void(const std::string&)> onShowMoreDidPressed;

    void loadReport();
    // Headings, separators, then one section per row; every row bounded to the columns (a
    // short row is filled with empty cells, a long one cut), so no cell stands outside a column.
    void buildCellViewModels();
    int numberOfSections() const;
    int numberOfItems(int section) const;
    std::shared_ptr<ZVReportsCellViewModel> cellViewModel(const sdk::IndexPath& at) const;
    bool isLinkCell(const sdk::IndexPath& at) const;
    void showMoreDidPress(const std::string& link) override;
};

}  // namespace Zadovov
