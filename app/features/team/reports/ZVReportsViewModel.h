// ZVReportsViewModel.h — the reports a person may open, the page state of the report on show,
// and a report cell's link turned into the menu entry and person it opens.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphql/clients/GraphQLTeamClients.h"
#include "platform/rest/models/ZVUser.h"
#include "platform/uikit/Tabs.h"
#include "platform/uikit/ZVViewModel.h"

namespace Zadovov {

enum class ZVReportsButtonType { next, previous };

class ZVReportsViewModel final : public ZVViewModel, public std::enable_shared_from_this<ZVReportsViewModel> {
public:
    // The signed-in person's reports through the shared gateway, unless told otherwise.
    static std::shared_ptr<ZVReportsViewModel> make(std::optional<ZVUser> user = std::nullopt,
                                                    std::shared_ptr<GraphQLReportsClientProtocol> client = nullptr);
    static std::shared_ptr<ZVReportsViewModel> make(std::string reportId,
                                                    std::shared_ptr<GraphQLReportsClientProtocol> client = nullptr);

    std::shared_ptr<GraphQLReportsClientProtocol> client;
    std::optional<ZVUser> user;
    std::optional<std::string> reportId;
    std::vector<ZVReport> pickerData;
    int page = 1;
    int totalPage = 1;
    ZVReportsButtonType buttonType = ZVReportsButtonType::next;
    std::function<void(std::shared_ptr<ZVTabMenuItem>, std::optional<std::int64_t>)> onShowMoreDidPressed;
    std::function<void()> onDataPickerDidLoad;
    std::function<void()> onDataPickerDidFail;
    std::function<void()> loadPagesReport;
    std::function<void()> loadReport;

    // The user id text of the report queries: her code, "0" without her.
    std::string userIdText() const { return user ? std::to_string(user->code) : std::string("0"); }

    void loadReportsPicker();
    void changePage();
    void showMore(const std::string& link);
};

}  // namespace Zadovov
