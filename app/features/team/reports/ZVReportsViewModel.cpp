// ZVReportsViewModel.cpp — the report list, paging and links of the reports screen.
#include "features/team/reports/ZVReportsViewModel.h"

#include <VizGraphQLClient/VizGraphQLClient.h>

#include "features/team/ZVTeamEnvironment.h"
#include "features/team/reports/ZVReportLink.h"
#include "platform/authentication/user/ZVUserBuilders.h"

namespace Zadovov {

// Fetches a person's report list, keeps the page position and turns a cell's link into a menu
// entry, reporting each through callbacks that are tested for presence before they run. The model
// must be owned by a shared_ptr, as make arranges, because loading the list calls
// shared_from_this. To turn a page, the caller sets buttonType and then calls changePage, with
// totalPage already up to date.
std::shared_ptr<ZVReportsViewModel> ZVReportsViewModel::make(std::optional<ZVUser> user,
                                                             std::shared_ptr<GraphQLReportsClientProtocol> client) {
    auto model = std::make_shared<ZVReportsViewModel>();
    model->client = client ? std::move(client) : std::make_shared<GraphQLReportsClient>(VizGraphQLClient::VizGraphQLClient::shared());
    model->user = user ? std::move(user) : loadStoredUser();
    return model;
}

std::shared_ptr<ZVReportsViewModel> ZVReportsViewModel::make(std::string reportId, std::shared_ptr<GraphQLReportsClientProtocol> client) {
    auto model = make(std::nullopt, std::move(client));
    model->reportId = std::move(reportId);
    return model;
}

void ZVReportsViewModel::loadReportsPicker() {
    if (!user || !client) return;
    // The pending request holds the model weakly, so it does not keep it alive; an answer that
    // comes after the model is gone is dropped.
    std::weak_ptr<ZVReportsViewModel> weak = shared_from_this();
    client->fetchSelectReports(std::to_string(user->code), [weak](Result<std::vector<ZVReport>> result) {
        auto self = weak.lock();
        if (!self) return;
        if (const auto* reports = result.successValue()) {
            self->pickerData = *reports;
            if (self->onDataPickerDidLoad) self->onDataPickerDidLoad();
        } else if (self->onDataPickerDidFail) {
            self->onDataPickerDidFail();
        }
    });
}

void ZVReportsViewModel::changePage() {
    if (buttonType == ZVReportsButtonType::previous) {
        // Pages count from 1. With totalPage 3, next stops at 3 and previous stops at 1; a refused
        // move returns before the reload callback.
        if (page < 2) return;
        --page;
    } else {
        if (page >= totalPage) return;
        ++page;
    }
    if (loadPagesReport) loadPagesReport();
}

void ZVReportsViewModel::showMore(const std::string& link) {
    const auto resolved = ZVReportLink::resolve(link);
    if (!resolved) return;
    const bool native = resolved->option.kind == ZVReportLinkOption::Kind::nativeOption;
    auto item = ZVTeamEnvironment::shared().menuItem(resolved->option.rawValue, native, resolved->option.url);
    if (item && onShowMoreDidPressed) onShowMoreDidPressed(item, resolved->personId);
}

}  // namespace Zadovov
