// ZVReportsCollectionViewModel.cpp — the request and the cells of a report page.
#include "features/team/reports/ZVReportsCollectionViewModel.h"

#include <VizGraphQLClient/VizGraphQLClient.h>

#include "features/team/reports/ZVReportFilterItem.h"

namespace Zadovov {

// Requests one report page and turns the answer into sections of cell view models, which the grid
// then reads by index path. loadReport needs userId and report set beforehand; a good answer
// replaces report, rebuilds the sections, and calls onDataChanged and then finishLoad, while a
// failure calls only errorReport. Presses on link cells come back through showMoreDidPress and
// leave through onShowMoreDidPressed. The object must be held by a shared_ptr, since loading and
// building both use shared_from_this.
ZVReportsCollectionViewModel::ZVReportsCollectionViewModel(std::shared_ptr<GraphQLReportsClientProtocol> client)
    : client(client ? std::move(client) : std::make_shared<GraphQLReportsClient>(VizGraphQLClient::VizGraphQLClient::shared())) {}

void ZVReportsCollectionViewModel::loadReport() {
    // Without a user, a report or a client nothing is sent and no callback runs.
    if (!userId || !report || !client) return;
    // The answer may arrive after the screen is gone; the weak reference lets the view model go,
    // and the late answer is dropped.
    std::weak_ptr<ZVReportsCollectionViewModel> weak = shared_from_this();
    client->fetchReports(*userId, report->id, page, limit, ZVReportFilterItem::requestFilters(filters),
                         [weak](Result<ZVReport> result) {
                             auto self = weak.lock();
                             if (!self) return;
                             const auto* answer = result.successValue();
                             if (!answer) {
                                 if (self->errorReport) self->errorReport();
                                 return;
                             }
                             self->report = *answer;
                             // buildCellViewModels returns at once while cells are left, so
                             // without this the old page would stay in the grid.
                             self->collectionViewCellViewModels.clear();
                             self->buildCellViewModels();
                             if (self->finishLoad) self->finishLoad();
                         });
}

void ZVReportsCollectionViewModel::buildCellViewModels() {
    // Makes section 0 the headings, section 1 the separators and section n + 2 the content row n.
    // Does nothing without a report or when cells are already built.
    if (!report || !collectionViewCellViewModels.empty()) return;
    const auto& columns = report->columns;
    std::vector<std::shared_ptr<ZVReportsCellViewModel>> titles, separators;
    for (const auto& column : columns) {
        titles.push_back(std::make_shared<ZVReportsCellViewModel>(column, ZVReportsCellType::titleCell));
        separators.push_back(std::make_shared<ZVReportsCellViewModel>(std::nullopt, ZVReportsCellType::separatorCell));
    }
    collectionViewCellViewModels.push_back(std::move(titles));
    collectionViewCellViewModels.push_back(std::move(separators));
    for (const auto& row : report->content) {
        std::vector<std::shared_ptr<ZVReportsCellViewModel>> cells;
        // One cell per text of the row; a row without cells (the page's content opens with one)
        // stays an empty section. Texts beyond the report's columns have no column to stand in.
        for (std::size_t i = 0; i < row.size() && i < columns.size(); ++i) {
            // A copy, so the type set below changes the cell alone and leaves the stored report as
            // it was answered.
            auto content = row[i];
            // A cell of a link column is a link: the answer marks every column as a heading,
            // which would otherwise leave no cell a link to follow.
            if (columns[i].type == ZVReportType::link) content.type = ZVReportType::link;
            cells.push_back(std::make_shared<ZVReportsCellViewModel>(std::move(content), ZVReportsCellType::contentCell));
        }
        collectionViewCellViewModels.push_back(std::move(cells));
    }
    // The cells hold their delegate weakly, so they do not keep alive the view model that owns
    // them.
    auto self = std::static_pointer_cast<ZVReportsCellViewModelDelegate>(shared_from_this());
    for (auto& section : collectionViewCellViewModels)
        for (auto& cell : section) cell->delegate = self;
    if (onDataChanged) onDataChanged();
}

int ZVReportsCollectionViewModel::numberOfSections() const {
    // Before any answer the grid sees one section, for which numberOfItems gives 0.
    return collectionViewCellViewModels.empty() ? 1 : static_cast<int>(collectionViewCellViewModels.size());
}

int ZVReportsCollectionViewModel::numberOfItems(int section) const {
    if (section < 0 || section >= static_cast<int>(collectionViewCellViewModels.size())) return 0;
    return static_cast<int>(collectionViewCellViewModels[static_cast<std::size_t>(section)].size());
}

std::shared_ptr<ZVReportsCellViewModel> ZVReportsCollectionViewModel::cellViewModel(const sdk::IndexPath& at) const {
    // An index path outside the sections or their items gives null, for instance row 3 in a
    // section of 3 cells; callers have to check for it.
    if (at.section < 0 || at.section >= static_cast<int>(collectionViewCellViewModels.size())) return nullptr;
    const auto& section = collectionViewCellViewModels[static_cast<std::size_t>(at.section)];
    if (at.row < 0 || at.row >= static_cast<int>(section.size())) return nullptr;
    return section[static_cast<std::size_t>(at.row)];
}

bool ZVReportsCollectionViewModel::isLinkCell(const sdk::IndexPath& at) const {
    const auto model = cellViewModel(at);
    // The type checked here is the one buildCellViewModels copied from the column, so every text
    // in a link column counts as a link unless it is marked as a heading.
    return model && model->reportContent && !model->reportContent->isHeadline && model->reportContent->type == ZVReportType::link;
}

void ZVReportsCollectionViewModel::showMoreDidPress(const std::string& link) {
    if (onShowMoreDidPressed) onShowMoreDidPressed(link);
}

}  // namespace Zadovov
