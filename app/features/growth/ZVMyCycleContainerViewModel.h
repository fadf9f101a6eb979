// ZVMyCycleContainerViewModel.h — the content pages of the consultant's current cycle, filtered
// to her: her situations from the commercial back end's business roles and her rank from the
// growth service (asked together), then the content service's master reference and the search.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphql/clients/GraphQLGrowthClients.h"
#include "platform/rest/clients/ZVCallback.h"
#include "platform/rest/encoding/ZVParameterEncoding.h"
#include "platform/rest/models/ZVBusinessModels.h"
#include "platform/rest/models/ZVEventsResponse.h"
#include "platform/rest/models/ZVSellerModels.h"
#include "platform/rest/models/ZVUser.h"
#include "platform/uikit/Tabs.h"
#include "platform/uikit/ZVViewModel.h"

namespace Zadovov {

// One page of the cycle as the content service lists it.
struct ZVCyclePage {
    std::string id;
    std::optional<std::string> title;
    // The page as the search answered it, which the content screen shows without a second fetch.
    std::optional<ZVEventsResults> document;
    // Pages are the same page when their id and title are.
    bool operator==(const ZVCyclePage& other) const { return id == other.id && title == other.title; }
};
// The pages of a search answer ("results", each "id" and the text of "data"."title").
std::vector<ZVCyclePage> cyclePages(const ZVParameters& answer);

// The tab of one loaded page: its title (empty without one) and the option "prismicPage"
// carrying the page.
class ZVCyclePageTab final : public ZVTabProtocol {
public:
    static constexpr std::string_view pageOption = "prismicPage";
    explicit ZVCyclePageTab(ZVCyclePage page)
        : page_(std::move(page)),
          document_(page_.document ? std::make_shared<const ZVEventsResults>(*page_.document) : nullptr) {}
    std::string title() const override { return page_.title.value_or(""); }
    std::string option() const override { return std::string(pageOption); }
    std::shared_ptr<ZVTabMenuItem> menuItem() const override { return nullptr; }
    // The page the search answered, handed whole to the content page that shows it.
    std::shared_ptr<const ZVEventsResults> page() const override { return document_; }
    const ZVCyclePage& cyclePage() const { return page_; }

private:
    ZVCyclePage page_;
    std::shared_ptr<const ZVEventsResults> document_;
};

// The container's tabs with the pages in the place of its first "cyclePages" tab (at the front
// without one), and no "cyclePages" tab left.
void mergeCyclePages(ZVTabsContainer& container, const std::vector<ZVCyclePage>& pages);
// The situation title of an active business role of the listed codes; nothing otherwise.
std::optional<std::string> situationTitle(const ZVDolmModelSellerBusinessRole& role);
// The search's role for a stored profile: "LIDER", "GDN", "ZK" or empty.
std::string pageSearchRole(const std::optional<std::string>& storedProfile);

class ZVMyCycleContainerViewModel : public ZVViewModel, public std::enable_shared_from_this<ZVMyCycleContainerViewModel> {
public:
    using RolesCallback = ZVCallback<ZVDolmModelBusinessRolesRequest, std::vector<ZVDolmModelSellerBusinessRole>>;
    // The REST answers the view model waits for; each is called exactly once.
    struct Sources {
        std::function<void(RolesCallback)> fetchBusinessRoles;
        std::shared_ptr<GraphQLUserGrowthClientProtocol> growth;
        // The master reference, or nothing with the failure's message.
        std::function<void(std::function<void(std::optional<std::string> ref, std::optional<std::string> error)>)> fetchMasterRef;
        // The search's answer, or nothing with the failure's message.
        std::function<void(const ZVParameters& filter, std::function<void(std::optional<ZVParameters>, std::optional<std::string>)>)>
            searchCyclePages;
        std::function<std::optional<std::string>()> storedProfile;
    };
    static Sources standardSources();

    ZVMyCycleContainerViewModel();
    ZVMyCycleContainerViewModel(std::optional<ZVUser> storedUser, Sources sources);

    std::optional<std::string> masterRef;
    std::optional<ZVUser> user;
    std::vector<std::string> userSituations;
    std::vector<std::string> userColors;
    std::string placeOrder;
    std::int64_t subCycle = 0;
    bool isLoading = true;
    std::string tagType = "cycle";
    // The menu entry's tabs, when the screen was opened from an entry with a "cyclePages" tab.
    std::shared_ptr<ZVTabsContainer> tabsContainer;
    std::shared_ptr<ZVCycle> currentCycle;
    std::vector<ZVCyclePage> pagesDetail;
    std::function<void()> onCalendarLoaded;
    std::function<void()> onPagesLoaded;
    std::function<void()> onPagesError;
    std::function<void()> onPagesEmpty;

    void loadCurrentSubcycle();
    void loadContent();
    virtual void fetchMasterRef();
    virtual void loadPages();
    void applyPages();
    // The filter the search is sent with.
    ZVParameters pageFilter() const;

private:
    void fail();
    Sources sources_;
};

}  // namespace Zadovov
