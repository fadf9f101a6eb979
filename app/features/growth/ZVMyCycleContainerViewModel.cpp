// ZVMyCycleContainerViewModel.cpp — gathering the filter values and loading the cycle's pages.
#include "features/growth/ZVMyCycleContainerViewModel.h"

#include <algorithm>
#include <map>

#include <VizGraphQLClient/VizGraphQLClient.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/JSON.h>

#include "features/growth/ZVCommercialSession.h"
#include "features/growth/ZVGrowthStyle.h"
#include "platform/authentication/user/ZVUserBuilders.h"
#include "platform/rest/clients/ZVServiceClient.h"
#include "platform/rest/encoding/ZVEndpoint.h"
#include "platform/shell/ZVPersistencyCoordinator.h"
#include "platform/uikit/Localization.h"
#include "platform/uikit/MenuNavigation.h"
#include "platform/uikit/TextFormatting.h"

namespace Zadovov {

// Collects what is known about the user, turns it into a search filter and loads the matching
// content pages. The chain runs from loadCurrentSubcycle through onCalendarLoaded to loadContent,
// then fetchMasterRef and loadPages, and ends in applyPages, or in fail when the master reference
// or the search gives nothing. Roles and rank are optional: if they fail, the search still goes
// out. The steps pass their results on through the view model's public fields, which pageFilter
// reads at the end, so the order matters. Network access goes through Sources, which can be
// replaced as a whole.
std::vector<ZVCyclePage> cyclePages(const ZVParameters& answer) {
    std::vector<ZVCyclePage> pages;
    if (!answer.is_object() || !answer.contains("results") || !answer["results"].is_array()) return pages;
    for (const auto& result : answer["results"]) {
        if (!result.is_object()) continue;
        ZVCyclePage page;
        if (auto id = result.find("id"); id != result.end() && id->is_string()) page.id = id->get<std::string>();
        if (auto data = result.find("data"); data != result.end() && data->is_object()) {
            // The title comes either as a plain string or as a list of text blocks, of which the
            // first is used: [{"text": "A"}, {"text": "B"}] gives "A". In any other shape the
            // title stays unset and the page is still listed.
            if (auto title = data->find("title"); title != data->end()) {
                if (title->is_string()) page.title = title->get<std::string>();
                else if (title->is_array() && !title->empty() && (*title)[0].is_object() && (*title)[0].contains("text") &&
                         (*title)[0]["text"].is_string())
                    page.title = (*title)[0]["text"].get<std::string>();
            }
        }
        page.document = result.get<ZVEventsResults>();
        pages.push_back(std::move(page));
    }
    return pages;
}

// With tabs [A, cyclePages, B, cyclePages] and pages [p1, p2], the position is 1, the insert gives
// [A, p1, p2, cyclePages, B, cyclePages] and the erase leaves [A, p1, p2, B]. The position is kept
// as an index because inserting invalidates iterators. Null tabs are passed over and stay where
// they are.
void mergeCyclePages(ZVTabsContainer& container, const std::vector<ZVCyclePage>& pages) {
    auto& tabs = container.tabs;
    const auto first = std::find_if(tabs.begin(), tabs.end(), [](const auto& tab) { return tab && isCyclePagesTab(*tab); });
    const auto at = first == tabs.end() ? 0 : first - tabs.begin();
    std::vector<std::shared_ptr<ZVTabProtocol>> pageTabs;
    for (const auto& page : pages) pageTabs.push_back(std::make_shared<ZVCyclePageTab>(page));
    tabs.insert(tabs.begin() + at, pageTabs.begin(), pageTabs.end());
    tabs.erase(std::remove_if(tabs.begin(), tabs.end(), [](const auto& tab) { return tab && isCyclePagesTab(*tab); }), tabs.end());
}

// An inactive role, one without a code or one with an unlisted code gives nothing. Different codes
// can share a title: 1198 and 1230 both give "Bronce". An active role with code 36 gives
// "Inactivas 1".
std::optional<std::string> situationTitle(const ZVDolmModelSellerBusinessRole& role) {
    static const std::map<std::int64_t, std::string> titles{
        {7, "Activas"},        {36, "Inactivas 1"}, {37, "Inactivas 2"},       {38, "Inactivas 3"}, {39, "Inactivas 4"},
        {40, "Inactivas 5"},   {41, "Inactivas 6"}, {32, "Inicios"},           {10001, "Inicios Completos"},
        {19, "Reinicios"},     {35, "Recuperos"},   {34, "Cesadas"},           {311, "Morosas"},
        {1198, "Bronce"},      {1199, "Plata"},     {1200, "Oro"},             {1201, "Platino"},   {1202, "Zafiro"},
        {1203, "Diamante"},    {1230, "Bronce"},    {1231, "Plata"},           {1232, "Oro"},       {1233, "Platino"},
        {1234, "Zafiro"},      {1235, "Diamante"}};
    if (!role.businessRoleActive || !role.businessRoleActive->boolValue() || !role.businessRoleCode) return std::nullopt;
    auto it = titles.find(role.businessRoleCode->int64Value());
    if (it == titles.end()) return std::nullopt;
    return it->second;
}

// The profile is compared in upper case, so "zko" gives "LIDER" and "sv" gives "GDN". No stored
// profile, or an unknown one, gives an empty role, which is still sent in the filter.
std::string pageSearchRole(const std::optional<std::string>& storedProfile) {
    const auto profile = storedProfile ? uppercased(*storedProfile) : std::string();
    if (profile == "ZKO" || profile == "LNN" || profile == "LIDER") return "LIDER";
    if (profile == "SV" || profile == "GR") return "GDN";
    if (profile == "ZK") return "ZK";
    return "";
}

ZVMyCycleContainerViewModel::Sources ZVMyCycleContainerViewModel::standardSources() {
    Sources s;
    s.fetchBusinessRoles = [](RolesCallback callback) {
        callWithSession(ZVServiceClient::sharedClient(), &ZVServiceClient::fetchBusinessRoles, std::move(callback));
    };
    s.growth = std::make_shared<GraphQLUserGrowthClient>(VizGraphQLClient::VizGraphQLClient::shared());
    s.fetchMasterRef = [](auto done) {
        ZVContentCallback<ZVPrismicMaster> callback;
        callback.onSuccess = [done](const ZVPrismicMaster& master) {
            // A master without refs is a failure: the screen shows its retry.
            const auto& refs = master.refs;
            if (!refs || refs->empty() || !refs->front().ref) return done(std::nullopt, growthText("error_load_generic"));
            done(refs->front().ref, std::nullopt);
        };
        callback.onFailure = [done](const std::optional<ZVNetworkError>& error) {
            done(std::nullopt, error ? error->message : growthText("error_load_generic"));
        };
        ZVServiceClient::sharedClient()->fetchMasterRef(std::move(callback));
    };
    s.searchCyclePages = [](const ZVParameters& filter, auto done) {
        ZVServiceClient::sharedClient()->searchContent(ZVEndpoint::pagesByCycleSearch(), filter, [done](const ZVResponse& response) {
            std::optional<ZVParameters> answer;
            std::optional<std::string> error;
            // An error wins over data. A response with neither, or with data that does not parse,
            // becomes the generic load error, so the caller gets either an answer or a message.
            if (response.error) {
                error = response.error->message;
            } else if (response.data) {
                auto parsed = sdk::json::parse(std::string_view(reinterpret_cast<const char*>(response.data->data()), response.data->size()));
                if (parsed) answer = parsed.value();
                else error = growthText("error_load_generic");
            } else {
                error = growthText("error_load_generic");
            }
            // The answer reaches the main queue before anything shows it.
            sdk::DispatchQueue::main().async([done, answer, error] { done(answer, error); });
        });
    };
    s.storedProfile = [] { return ZVPersistencyCoordinator::string(ZVPersistencyKey::profile); };
    return s;
}

ZVMyCycleContainerViewModel::ZVMyCycleContainerViewModel() : ZVMyCycleContainerViewModel(loadStoredUser(), standardSources()) {}

// currentCycle is initialised from the member user, not from storedUser, which has already been
// moved from. This relies on user being declared before currentCycle in the class. Without a
// stored cycle a blank one is made, so the pointer starts out non-null.
ZVMyCycleContainerViewModel::ZVMyCycleContainerViewModel(std::optional<ZVUser> storedUser, Sources sources)
    : user(std::move(storedUser)),
      currentCycle(user && user->currentCycle ? user->currentCycle : std::make_shared<ZVCycle>()),
      sources_(std::move(sources)) {}

// Makes no request and calls onCalendarLoaded before returning, so that callback must be set
// first. When the user has no numeric subcycle, subCycle keeps its value, 0 at the start, and the
// load goes on.
void ZVMyCycleContainerViewModel::loadCurrentSubcycle() {
    if (user && user->currentCycleGQL && user->currentCycleGQL->subcycle) {
        if (auto number = toNumber(user->currentCycleGQL->subcycle->subcycleId)) subCycle = *number;
    }
    if (onCalendarLoaded) onCalendarLoaded();
}

void ZVMyCycleContainerViewModel::loadContent() {
    // Two requests together; the master reference follows on the main queue once both ended.
    auto pending = std::make_shared<int>(2);
    std::weak_ptr<ZVMyCycleContainerViewModel> weak = weak_from_this();
    // The counter is touched only on the main queue, so it needs no lock whatever thread the
    // answers arrive on. Both branches below must call this exactly once on each path: the first
    // call takes 2 to 1 and returns, the second reaches 0 and goes on. A missed call would leave
    // the screen loading for good.
    auto leave = [weak, pending] {
        sdk::DispatchQueue::main().async([weak, pending] {
            if (--*pending != 0) return;
            if (auto self = weak.lock()) self->fetchMasterRef();
        });
    };
    // Only a consultant of the per-country back end goes without the roles; without a user or a
    // cycle the request goes out with those fields absent.
    if ((user && user->isVaskCountryApiBackend) || !sources_.fetchBusinessRoles) {
        leave();
    } else {
        ZVDolmModelBusinessRolesRequest request;
        if (user) request.userId = user->code;
        // Start and end are the same number, which limits the request to the current cycle.
        if (user && user->currentCycle) request.initialCycle = request.finalCycle = user->currentCycle->number();
        RolesCallback callback;
        callback.input = request;
        callback.onSuccess = [weak, leave](const std::vector<ZVDolmModelSellerBusinessRole>& roles) {
            if (auto self = weak.lock()) {
                // Cleared first, so that a retry replaces the situations instead of adding them
                // twice. They are stored before leave is called, because pageFilter reads them
                // once both requests have ended.
                self->userSituations.clear();
                for (const auto& role : roles)
                    if (auto title = situationTitle(role)) self->userSituations.push_back(*title);
            }
            leave();
        };
        // A failure also counts as ended; the search then uses whatever situations were already
        // held, none on a first load.
        callback.onFailure = [leave](const std::optional<ZVNetworkError>&) { leave(); };
        sources_.fetchBusinessRoles(std::move(callback));
    }
    if (!sources_.growth) {
        leave();
    } else {
        const std::string id = user && user->isLNN() ? "leaders" : "resellers";
        // Without a user the rank is asked for under the code "0". A success replaces the list
        // with the one rank, while a failure leaves userColors as it was.
        sources_.growth->fetchCurrentRank(user ? std::to_string(user->code) : "0", id, [weak, leave](Result<std::string> result) {
            if (auto self = weak.lock(); self && result.isSuccess()) self->userColors = {capitalizedWords(*result.successValue())};
            leave();
        });
    }
}

// Publishes an empty page list first, so onPagesLoaded fires before onPagesError. A listener
// therefore has to expect the loaded callback on failures too.
void ZVMyCycleContainerViewModel::fail() {
    pagesDetail.clear();
    applyPages();
    if (onPagesError) onPagesError();
}

void ZVMyCycleContainerViewModel::fetchMasterRef() {
    if (!sources_.fetchMasterRef) return fail();
    std::weak_ptr<ZVMyCycleContainerViewModel> weak = weak_from_this();
    sources_.fetchMasterRef([weak](std::optional<std::string> ref, std::optional<std::string>) {
        auto self = weak.lock();
        if (!self) return;
        // Without a reference the search is not attempted. The message that came with the failure
        // is dropped; listeners learn only that loading failed.
        if (!ref) return self->fail();
        self->masterRef = ref;
        self->loadPages();
    });
}

// Asks for the first 20 pages and no more, as nothing here requests page 2. Fields without a value
// are treated differently: a missing master reference is sent as null, while cycle and userSector
// are left out.
ZVParameters ZVMyCycleContainerViewModel::pageFilter() const {
    ZVParameters filter = ZVParameters::object();
    filter["masterRef"] = masterRef ? ZVParameters(*masterRef) : ZVParameters();
    filter["pageSize"] = 20;
    filter["page"] = 1;
    filter["lang"] = contentLanguage();
    filter["country"] = localized("country");
    // A cycle numbered 0 counts as none. The cycle is sent as a number but the subcycle as text,
    // so cycle 5 with no known subcycle goes out as 5 and "0".
    if (currentCycle && currentCycle->dolmCycle && currentCycle->number() != 0) filter["cycle"] = currentCycle->number();
    filter["subcycle"] = std::to_string(subCycle);
    // Without a user or a structure there is no sector, and the field is left out.
    if (user && user->structures && !user->structures->empty())
        filter["userSector"] = std::to_string(user->structures->front().code);
    filter["role"] = pageSearchRole(sources_.storedProfile ? sources_.storedProfile() : std::nullopt);
    filter["placedOrder"] = placeOrder;
    filter["ranks"] = userColors;
    filter["situations"] = userSituations;
    return filter;
}

void ZVMyCycleContainerViewModel::loadPages() {
    if (!sources_.searchCyclePages) return fail();
    std::weak_ptr<ZVMyCycleContainerViewModel> weak = weak_from_this();
    sources_.searchCyclePages(pageFilter(), [weak](std::optional<ZVParameters> answer, std::optional<std::string>) {
        auto self = weak.lock();
        if (!self) return;
        if (!answer) return self->fail();
        auto pages = cyclePages(*answer);
        // Read before the move on the next line, after which the local vector can no longer be
        // relied on.
        const bool empty = pages.empty();
        self->pagesDetail = std::move(pages);
        self->applyPages();
        // Comes after applyPages, so listeners have already handled the empty list as loaded when
        // they are told that there is nothing to show.
        if (empty && self->onPagesEmpty) self->onPagesEmpty();
    });
}

// Shared ending for full, empty and failed loads; pagesDetail must hold its final value before the
// call. The tabs are merged before the callback, so a listener that reads tabsContainer sees the
// new pages.
void ZVMyCycleContainerViewModel::applyPages() {
    if (tabsContainer) mergeCyclePages(*tabsContainer, pagesDetail);
    if (onPagesLoaded) onPagesLoaded();
}

}  // namespace Zadovov
