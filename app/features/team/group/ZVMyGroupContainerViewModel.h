// ZVMyGroupContainerViewModel.h — the leader's group behind the my-group screen: its pages (two
// segments in Mexico, one elsewhere), the request filter its filter screen edits, the member
// requests of the group and the indicator flows, and the selection over the pages.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/ui/ViewController.h>

#include "features/team/group/ZVGroupRequestStrategy.h"
#include "features/team/group/ZVMyGroupViewController.h"
#include "features/team/group/ZVMyGroupViewModel.h"
#include "platform/graphql/clients/GraphQLTeamClients.h"
#include "platform/rest/models/ZVIndicatorModels.h"
#include "platform/uikit/ZVViewModel.h"
#include "platform/uikit/filters/ZVFilterSources.h"

namespace Zadovov {

// The group's request filter as the filter screen edits it: the chosen filters in its strategy,
// the chosen structures in the request filter itself, so they stay from one opening to the next.
class ZVGroupFilterRequest final : public ZVRequestFilterType {
public:
    explicit ZVGroupFilterRequest(std::shared_ptr<ZVGroupRequestFilter> requestFilter) : requestFilter_(std::move(requestFilter)) {}
    std::vector<std::shared_ptr<ZVFilter>> filters() const override;
    void setFilters(std::vector<std::shared_ptr<ZVFilter>> filters) override;
    std::optional<ZVFilterScreen> filterScreen() const override { return requestFilter_->requestStrategy->screen(); }
    std::vector<StructureFilter> structurefilter() const override { return requestFilter_->structurefilter; }
    void setStructurefilter(std::vector<StructureFilter> structures) override { requestFilter_->structurefilter = std::move(structures); }
    const std::shared_ptr<ZVGroupRequestFilter>& requestFilter() const { return requestFilter_; }

private:
    std::shared_ptr<ZVGroupRequestFilter> requestFilter_;
};

class ZVMyGroupContainerViewModel final : public ZVViewModel,
                                          public ZVMyGroupViewModelDelegate,
                                          public std::enable_shared_from_this<ZVMyGroupContainerViewModel> {
public:
    static constexpr int groupPageSize = 15;
    static constexpr int indicatorPageSize = 50;

    // What the view model reads from the session; `live()` reads the running application's.
    struct Dependencies {
        std::shared_ptr<GraphQLGroupClientProtocol> client;
        std::optional<ZVUser> user;
        std::string country;  // the stored country, e.g. "MEXICO"
        std::function<std::optional<std::int64_t>()> commercialStructureCode;
        std::function<bool(const std::optional<ZVUser>&)> mayRequestCommercialStructure;
        static Dependencies live();
    };

    // The group flow.
    static std::shared_ptr<ZVMyGroupContainerViewModel> make(Dependencies dependencies = Dependencies::live());
    // The indicator flow (results by person).
    static std::shared_ptr<ZVMyGroupContainerViewModel> makeForIndicator(std::optional<std::string> indicatorName,
                                                                         std::int64_t businessRoleActive,
                                                                         Dependencies dependencies = Dependencies::live());

    ZVGroupRequestFilter requestFilter;
    // The view model's own request filter for the filter screen (which keeps the view model alive).
    std::shared_ptr<ZVRequestFilterType> filterScreenRequest();
    std::shared_ptr<GraphQLGroupClientProtocol> graphQLProtocol;
    std::vector<std::shared_ptr<ZVMyGroupViewController>> groupViewControllers;
    bool isOnlyNumbers = false;
    std::optional<std::string> searchName;
    std::optional<ZVUser> user;
    std::string _indicatorName;
    std::string type;
    std::int64_t _bussinesRoleActive = 0;
    bool showingIndicators = false;
    std::optional<std::string> tagType;
    std::string country;
    std::function<void()> onDataSourceChanged;
    std::function<void(const ZVUser&, const std::string&)> onUserSelected;
    std::function<void()> onUpdateSelectedCount;

    void search(const std::optional<std::string>& text, bool nextPage, int pageIndex, bool allPages, bool silent);
    void loadGroupMembers(bool nextPage, int pageIndex, bool allPages, bool silent);
    void loadIndicatorMembers(bool nextPage, int pageIndex, bool allPages, bool silent);

    // Whether a search text is a consultant's code: ASCII digits only, fitting 64 bits.
    static std::optional<std::int64_t> consultantCode(const std::string& text);

    // The page's role codes in the Mexico configuration; nothing without a segment.
    static std::optional<std::vector<std::int64_t>> segmentRoleCodes(std::optional<SegmentedOption> segment);
    std::optional<UserOriginEnum> selectedOrigin() const;
    std::vector<std::string> selectedLevels() const;
    static std::vector<std::int64_t> situations(const std::optional<std::string>& colorCode,
                                                std::optional<std::int64_t> businessRole,
                                                const std::optional<std::string>& debtCode);

    // Selection over the pages.
    void setSelecting(bool selecting);
    void toggleSelectAll(int at);
    std::vector<ZVUser> selectedUsers(int at) const;
    int selectedCount(int at) const;

    // The pages' protocol.
    void didSelectUser(const ZVUser& user) override;
    void didChangeSelectedCount() override;
    void reloadPage(const std::shared_ptr<sdk::ViewController>& of, bool refreshing) override;
    void loadNextPage(const std::shared_ptr<sdk::ViewController>& of) override;

    // The member page at an index (nullptr when there is none).
    std::shared_ptr<ZVMyGroupViewController> page(int at) const;
    std::shared_ptr<ZVMyGroupViewModel> pageModel(int at) const;

private:
    using Completion = std::function<void()>;
    using FailureCompletion = std::function<void(const ZVNetworkError&)>;
    struct PageRequest {
        std::shared_ptr<ZVMyGroupViewModel> model;
        bool nextPage = false;
        Completion success;
        FailureCompletion failure;
    };
    // Each page's first-page requests by number: a search or filter sent again makes the answers
    // still on their way for that page stale, so an older answer never replaces a newer list.
    std::map<const ZVMyGroupViewModel*, std::uint64_t> firstPageRequests_;

    explicit ZVMyGroupContainerViewModel(Dependencies dependencies);
    void setupGroupViewControllers();
    void openConsultantByCode();
    void showPageActivity(int at);
    void setPaging(int page, int pageSize);
    std::vector<int> chosenPages(int pageIndex, bool allPages) const;
    PageRequest pageRequest(int at, bool nextPage) const;
    void requestGroupMembers(const PageRequest& request);
    void fetchGroupMembers(const std::optional<ZVParameters>& parameters, bool hasRoleCodes, const PageRequest& request);
    void requestIndicatorMembers(const ZVDolmModelUserIndicatorRequest& indicatorRequest, const PageRequest& request);
    void send(std::int64_t page, std::int64_t pageSize, std::optional<std::string> name, std::optional<std::string> birthdayFrom,
              std::optional<std::string> birthdayTo, std::optional<std::vector<std::int64_t>> situations,
              std::optional<std::vector<std::int64_t>> roles, std::optional<UserOriginEnum> origin,
              std::optional<std::vector<std::optional<std::string>>> levels, const PageRequest& request);
    void raiseDataSourceChanged() const {
        if (onDataSourceChanged) onDataSourceChanged();
    }
};

}  // namespace Zadovov
