// ZVMyGroupViewModel.h — one page of a leader's group: the members received so far, their
// letter sections, the rows' view models with their ticks, the paging state, and the protocol
// through which the page asks its container for members.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sdk/foundation/IndexPath.h>
#include <sdk/ui/ViewController.h>

#include "features/team/group/ZVGroupRequestStrategy.h"
#include "features/team/group/ZVPersonCellViewModel.h"
#include "platform/rest/errors/ZVNetworkError.h"
#include "platform/rest/models/ZVUser.h"
#include "platform/uikit/TableControls.h"
#include "platform/uikit/ZVViewModel.h"

namespace Zadovov {

class ZVMyGroupViewModelDelegate {
public:
    virtual ~ZVMyGroupViewModelDelegate() = default;
    virtual void didSelectUser(const ZVUser& user) = 0;
    virtual void didChangeSelectedCount() = 0;
    // Asks the page again from its first page (a retry, or a pull to refresh when `refreshing`).
    virtual void reloadPage(const std::shared_ptr<sdk::ViewController>& of, bool refreshing) = 0;
    virtual void loadNextPage(const std::shared_ptr<sdk::ViewController>& of) = 0;
};

class ZVMyGroupViewModel final : public ZVViewModel {
public:
    static constexpr int pageSize = 15;
    // The section of names that do not begin with a letter.
    static constexpr const char* otherSection = "#";

    std::vector<std::shared_ptr<ZVPersonCellViewModel>> cellViewModels;
    std::map<std::string, std::vector<ZVUser>> _dataSource;
    std::vector<std::string> _sectionsArray;
    int totalSelected = 0;
    std::optional<SegmentedOption> segmentedOption;
    std::weak_ptr<ZVMyGroupViewModelDelegate> delegate;
    PaginatedTableHandler paginatedTableHandler{pageSize};
    std::optional<std::vector<ZVUser>> noFilteredData;
    std::function<void()> onDataSourceChanged;
    std::function<void(std::optional<ZVNetworkError>)> onDataSourceFailed;

    // The members of one answer: a further page extends the list, anything else replaces it. An
    // answer shorter than the page size was the last page.
    void update(const std::optional<std::vector<ZVUser>>& users, bool append);
    // The members at the index paths, in their order; paths that do not resolve are skipped.
    std::vector<ZVUser> users(const std::vector<sdk::IndexPath>& at) const;

    // The members of the page's segment (all without one, or without the segment's roles).
    std::vector<ZVUser> membersOfSegment(const std::optional<std::vector<ZVUser>>& members) const;
    void rebuildSections(const std::optional<std::vector<ZVUser>>& members);
    // The section title of a name: its first character upper-cased when it is a letter of any
    // script ("ángela" under "Á", "ñandú" under "Ñ"), "#" when it is no letter; nothing for an
    // empty name.
    static std::optional<std::string> sectionTitleOf(const std::string& name);
    std::string sectionTitle(int section) const;
    int numberOfRows(int section) const;
    std::shared_ptr<ZVPersonCellViewModel> cellViewModel(const sdk::IndexPath& at);
    std::optional<ZVUser> user(const sdk::IndexPath& at) const;

    // Goes to the next page when paging allows it, and asks the container for it.
    void fetchNextPage(const std::shared_ptr<sdk::ViewController>& from);
    void didSelectUser(const sdk::IndexPath& at);
    // A row ticked or unticked in selection mode: the count follows and the container is told.
    void setRowSelected(const sdk::IndexPath& at, bool selected);

private:
    void recountSelected();
};

}  // namespace Zadovov
