// ZVMyGroupContainerViewModel.cpp — the pages of the group and their member requests.
#include "features/team/group/ZVMyGroupContainerViewModel.h"

#include <algorithm>
#include <limits>
#include <set>

#include <VizGraphQLClient/VizGraphQLClient.h>

#include "platform/authentication/session/ZVService.h"
#include "platform/authentication/user/ZVUserBuilders.h"
#include "platform/shell/ZVCountryType.h"
#include "platform/shell/ZVPersistencyCoordinator.h"
#include "platform/uikit/DateHelper.h"

namespace Zadovov {

// Builds the member pages, turns searches and filters into member requests, and puts the answers
// into the page models. A search either opens a consultant by code or goes through a load method,
// which picks the pages, writes each page's values into the shared custom properties and sends its
// request before moving to the next page. That order matters, because the next page overwrites the
// same properties. Both the group and the indicator flow end in one sending method, which numbers
// first-page requests per page so that late answers can be recognised. Results reach the screens
// through callbacks.
std::vector<std::shared_ptr<ZVFilter>> ZVGroupFilterRequest::filters() const {
    std::vector<std::shared_ptr<ZVFilter>> out;
    for (const auto& f : requestFilter_->requestStrategy->filterDefinitions)
        if (auto stored = std::dynamic_pointer_cast<ZVFilter>(f)) out.push_back(stored);
    return out;
}

// Replaces the whole list in the strategy. Definitions that are not ZVFilter are left out by the
// getter, so reading the list and writing it back does not keep them.
void ZVGroupFilterRequest::setFilters(std::vector<std::shared_ptr<ZVFilter>> filters) {
    requestFilter_->requestStrategy->filterDefinitions.assign(filters.begin(), filters.end());
}

std::shared_ptr<ZVRequestFilterType> ZVMyGroupContainerViewModel::filterScreenRequest() {
    // The aliasing constructor gives a pointer to the requestFilter member that shares ownership
    // of the whole view model. Edits therefore land directly in the filter the next load reads,
    // with no copy to write back. The view model must already be owned by a shared_ptr, or
    // shared_from_this() throws.
    return std::make_shared<ZVGroupFilterRequest>(std::shared_ptr<ZVGroupRequestFilter>(shared_from_this(), &requestFilter));
}


namespace zv_my_group_container_view_model {
namespace {

// Compares names exactly, including case; null entries are skipped and the first match wins.
std::shared_ptr<Filter> filterNamed(const std::vector<std::shared_ptr<Filter>>& filters, std::string_view name) {
    for (const auto& f : filters)
        if (f && f->name() == name) return f;
    return nullptr;
}

std::shared_ptr<Filter> filterWithParameter(const std::vector<std::shared_ptr<Filter>>& filters, std::string_view parameter) {
    for (const auto& f : filters) {
        // The cast gives null both for a null entry and for a filter of another kind, so one check
        // covers both.
        const auto* stored = dynamic_cast<const ZVFilter*>(f.get());
        if (stored && stored->backendParameter == parameter) return f;
    }
    return nullptr;
}

// The filter's first selected option, when it is a stored option.
const ZVDetailFilter* selectedOption(const std::shared_ptr<Filter>& filter) {
    if (!filter) return nullptr;
    // The search ends at the first selected option even if that one is not a ZVDetailFilter; the
    // result is then null and later options are not tried. The returned pointer does not own the
    // option, so it must not outlive the filter's options.
    for (const auto& option : filter->options())
        if (option && option->isSelected()) return dynamic_cast<const ZVDetailFilter*>(option.get());
    return nullptr;
}

// A base-10 integer text, with or without its sign.
std::optional<std::int64_t> integerText(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    // Steps over one sign: for "-5" the digit check starts at index 1, and a lone "+" is turned
    // down by the next line.
    std::size_t i = (*text)[0] == '-' || (*text)[0] == '+' ? 1 : 0;
    if (i == text->size()) return std::nullopt;
    // Each remaining character must be a digit, because stoll alone would read "12ab" as 12 and
    // accept leading blanks.
    for (std::size_t k = i; k < text->size(); ++k)
        if ((*text)[k] < '0' || (*text)[k] > '9') return std::nullopt;
    // After the checks above only the range can fail: a text of 20 nines makes stoll throw, which
    // becomes no value.
    try {
        return std::stoll(*text);
    } catch (...) {
        return std::nullopt;
    }
}

// A missing key and a value of another type are treated alike: the text "2" gives the fallback,
// only the number 2 is read.
std::int64_t integerProperty(const ZVParameters& properties, const char* key, std::int64_t fallback) {
    const auto it = properties.find(key);
    return it != properties.end() && it->is_number_integer() ? it->get<std::int64_t>() : fallback;
}

}  // namespace
}  // namespace zv_my_group_container_view_model

ZVMyGroupContainerViewModel::Dependencies ZVMyGroupContainerViewModel::Dependencies::live() {
    Dependencies d;
    d.client = std::make_shared<GraphQLGroupClient>(VizGraphQLClient::VizGraphQLClient::shared());
    // The user and country are read once, at this call, while the two functions below ask the
    // service each time they run. A later change of the stored user does not reach a view model
    // already built.
    d.user = loadStoredUser();
    d.country = ZVPersistencyCoordinator::string(ZVPersistencyKey::country).value_or("");
    d.commercialStructureCode = []() -> std::optional<std::int64_t> {
        const auto service = ZVService::shared();
        return service ? service->config().commercialStructureCode() : std::nullopt;
    };
    d.mayRequestCommercialStructure = [](const std::optional<ZVUser>& user) {
        const auto service = ZVService::shared();
        // Without a running service the answer is no, so the structure code is not requested.
        return service && service->hasPermission(ZVPermissionType::requestCommercialStructure, user);
    };
    return d;
}

ZVMyGroupContainerViewModel::ZVMyGroupContainerViewModel(Dependencies dependencies)
    : graphQLProtocol(std::move(dependencies.client)), user(std::move(dependencies.user)), country(std::move(dependencies.country)) {}

std::shared_ptr<ZVMyGroupContainerViewModel> ZVMyGroupContainerViewModel::make(Dependencies dependencies) {
    // Both functions are copied out first, because the dependencies are moved into the constructor
    // below and the view model does not keep these two.
    auto maySee = dependencies.mayRequestCommercialStructure;
    auto code = dependencies.commercialStructureCode;
    // The constructor is private, so make_shared cannot call it and the object is created with new
    // inside the class's own factory.
    std::shared_ptr<ZVMyGroupContainerViewModel> model(new ZVMyGroupContainerViewModel(std::move(dependencies)));
    // The structure code is added only with the permission and an actual code. With the permission
    // but no code the key is erased; without the permission the properties are left as they are.
    if (maySee && maySee(model->user)) {
        if (const auto structure = code ? code() : std::nullopt)
            model->requestFilter.customProperties["commercialStructureCode"] = *structure;
        else
            model->requestFilter.customProperties.erase("commercialStructureCode");
    }
    // Must come after the shared_ptr exists, since building the pages calls shared_from_this().
    model->setupGroupViewControllers();
    model->tagType = "group";
    return model;
}

std::shared_ptr<ZVMyGroupContainerViewModel> ZVMyGroupContainerViewModel::makeForIndicator(std::optional<std::string> indicatorName,
                                                                                             std::int64_t businessRoleActive,
                                                                                             Dependencies dependencies) {
    // The indicator flow does not consult the structure permission or code; its requests are
    // narrowed by the business role stored below.
    std::shared_ptr<ZVMyGroupContainerViewModel> model(new ZVMyGroupContainerViewModel(std::move(dependencies)));
    model->_indicatorName = indicatorName.value_or("");
    model->_bussinesRoleActive = businessRoleActive;
    // This flag sends later searches, reloads and further pages to the indicator requests instead
    // of the group ones.
    model->showingIndicators = true;
    model->setupGroupViewControllers();
    model->tagType = "resultadosPorPersona";
    return model;
}

void ZVMyGroupContainerViewModel::setupGroupViewControllers() {
    // The stored text as stored: the pages are split only for "MEXICO" itself.
    const bool mexico = country == countryType::rawValue(ZVCountryType::mexico);
    std::vector<std::optional<SegmentedOption>> segments;
    // The order fixes the page indexes: 0 is the leader page and 1 the consultant page. Elsewhere
    // a single page without a segment is made, at index 0.
    if (mexico) segments = {SegmentedOption::leader, SegmentedOption::consultant};
    else segments = {std::nullopt};
    for (const auto& segment : segments) {
        auto pageModel = std::make_shared<ZVMyGroupViewModel>();
        pageModel->segmentedOption = segment;
        pageModel->delegate = std::static_pointer_cast<ZVMyGroupViewModelDelegate>(shared_from_this());
        auto screen = ZVViewController::instantiate<ZVMyGroupViewController>();
        // Falls back to a directly constructed screen when none can be instantiated, so each
        // segment still gets its page and the indexes do not shift.
        if (!screen) screen = std::make_shared<ZVMyGroupViewController>();
        screen->baseViewModel = pageModel;
        // In Mexico both pages load their view at once rather than on first display. The model is
        // assigned beforehand, so it is in place when the view loads.
        if (mexico) screen->loadViewIfNeeded();
        groupViewControllers.push_back(screen);
    }
}

// The code a text of digits names; none for other texts and for more digits than a code holds,
// which are searched as names rather than opening a consultant whose code the number overflowed.
std::optional<std::int64_t> ZVMyGroupContainerViewModel::consultantCode(const std::string& text) {
    // The largest 64-bit signed value has 19 digits. Even 19 nines fit in the unsigned
    // accumulator, so the loop cannot wrap before the range check below. Leading zeros count
    // towards the length but not the value: "0012" gives 12.
    if (text.empty() || text.size() > 19) return std::nullopt;
    std::uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    // Turns down 19-digit texts above 9223372036854775807, such as 19 nines, before the cast to a
    // signed number.
    if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
    return static_cast<std::int64_t>(value);
}

// Absent text leaves the previous search untouched. Otherwise the text is stored first, because
// the load methods and the code lookup read it from searchName rather than from an argument.
void ZVMyGroupContainerViewModel::search(const std::optional<std::string>& text, bool nextPage, int pageIndex, bool allPages,
                                         bool silent) {
    if (!text) return;
    searchName = text;
    isOnlyNumbers = consultantCode(*text).has_value();
    // This check has to come before the digits check: in the indicator flow a text such as "123"
    // is searched as a name, while in the group flow it opens the consultant with code 123 and no
    // list is loaded.
    if (showingIndicators) return loadIndicatorMembers(nextPage, pageIndex, allPages, silent);
    if (isOnlyNumbers) return openConsultantByCode();
    loadGroupMembers(nextPage, pageIndex, allPages, silent);
}

void ZVMyGroupContainerViewModel::openConsultantByCode() {
    const auto code = searchName ? consultantCode(*searchName) : std::nullopt;
    if (!code) return;
    ZVUser consultant;
    // Only the code is filled in, and the type "userCode" tells the receiver that this user came
    // from a typed code rather than from a list row.
    consultant.code = *code;
    if (onUserSelected) onUserSelected(consultant, "userCode");
}

// A page is returned only if the index is in range and the screen carries a ZVMyGroupViewModel.
// The load loops rely on this: for an index from chosenPages(), pageModel() is not null and is
// used without a check.
std::shared_ptr<ZVMyGroupViewController> ZVMyGroupContainerViewModel::page(int at) const {
    if (at < 0 || at >= static_cast<int>(groupViewControllers.size())) return nullptr;
    auto screen = groupViewControllers[static_cast<std::size_t>(at)];
    return screen && screen->viewModel<ZVMyGroupViewModel>() ? screen : nullptr;
}

std::shared_ptr<ZVMyGroupViewModel> ZVMyGroupContainerViewModel::pageModel(int at) const {
    auto screen = page(at);
    return screen ? screen->viewModel<ZVMyGroupViewModel>() : nullptr;
}

std::vector<int> ZVMyGroupContainerViewModel::chosenPages(int pageIndex, bool allPages) const {
    std::vector<int> out;
    // An invalid single index gives an empty list, so the load loops simply do nothing.
    if (!allPages) {
        if (page(pageIndex)) out.push_back(pageIndex);
        return out;
    }
    for (int i = 0; i < static_cast<int>(groupViewControllers.size()); ++i) {
        // Stops at the first unusable page instead of skipping it, so the result is an unbroken
        // run from 0, such as 0 and 1 in Mexico.
        if (!page(i)) break;
        out.push_back(i);
    }
    return out;
}

ZVMyGroupContainerViewModel::PageRequest ZVMyGroupContainerViewModel::pageRequest(int at, bool nextPage) const {
    PageRequest request;
    request.model = pageModel(at);
    request.nextPage = nextPage;
    // Both callbacks hold the page model by shared_ptr, so it stays alive until the answer arrives
    // even if its screen has gone.
    auto model = request.model;
    request.success = [model] {
        // The paging state is updated before the screen is told, so a reload started by the
        // callback already sees the finished load.
        model->paginatedTableHandler.pageDidLoad();
        if (model->onDataSourceChanged) model->onDataSourceChanged();
    };
    request.failure = [model](const ZVNetworkError& error) {
        model->paginatedTableHandler.finish();
        if (model->onDataSourceFailed) model->onDataSourceFailed(error);
    };
    return request;
}

void ZVMyGroupContainerViewModel::showPageActivity(int at) {
    if (auto screen = page(at)) screen->showActivity();
}

// These properties are shared by all pages, so this is called for each page right before its
// request, which reads the number and size back.
void ZVMyGroupContainerViewModel::setPaging(int pageNumber, int pageSize) {
    requestFilter.customProperties["page"] = pageNumber;
    requestFilter.customProperties["pageSize"] = pageSize;
    requestFilter.customProperties["sortOptions"] = "name";
}

void ZVMyGroupContainerViewModel::loadGroupMembers(bool nextPage, int pageIndex, bool allPages, bool silent) {
    // Without a user nothing is requested and no activity is shown, so a page is not left waiting
    // for a request that is never sent.
    if (!user) return;
    // The properties survive between loads, so the name has to be erased when there is no search;
    // otherwise the previous one would still narrow the list.
    if (searchName) requestFilter.customProperties["name"] = *searchName;
    else requestFilter.customProperties.erase("name");
    for (int at : chosenPages(pageIndex, allPages)) {
        auto model = pageModel(at);
        // Activity is shown only for a first page that is not silent. Further pages and pull-style
        // refreshes load without it.
        if (!nextPage && !silent) showPageActivity(at);
        if (model->segmentedOption)
            requestFilter.customProperties["segmentedOption"] = std::string(segmentedOption::rawValue(*model->segmentedOption));
        else
            requestFilter.customProperties.erase("segmentedOption");
        // The page number is taken here, before send() calls firstPageWillLoad(). A caller that
        // wants the list from its start has to reset the handler beforehand, as reloadPage() does.
        setPaging(model->paginatedTableHandler.currentPage, model->paginatedTableHandler.pageSize);
        requestGroupMembers(pageRequest(at, nextPage));
    }
}

void ZVMyGroupContainerViewModel::loadIndicatorMembers(bool nextPage, int pageIndex, bool allPages, bool silent) {
    if (!user) return;
    ZVDolmModelUserIndicatorRequest indicatorRequest;
    indicatorRequest.bussinesRoleActive = _bussinesRoleActive;
    if (searchName) indicatorRequest.searchName = searchName;
    for (int at : chosenPages(pageIndex, allPages)) {
        auto model = pageModel(at);
        if (!nextPage && !silent) showPageActivity(at);
        // The request object is reused for each page, so the role codes are always overwritten. A
        // page without a segment gets an empty list, not the codes of the page before it.
        indicatorRequest.roleCodes = model->segmentedOption ? segmentRoleCodes(model->segmentedOption).value_or(std::vector<std::int64_t>{})
                                                            : std::vector<std::int64_t>{};
        setPaging(model->paginatedTableHandler.currentPage, model->paginatedTableHandler.pageSize);
        requestIndicatorMembers(indicatorRequest, pageRequest(at, nextPage));
    }
}

std::optional<std::vector<std::int64_t>> ZVMyGroupContainerViewModel::segmentRoleCodes(std::optional<SegmentedOption> segment) {
    if (!segment) return std::nullopt;
    return ZVGroupRoles::roles(*segment);
}

void ZVMyGroupContainerViewModel::requestGroupMembers(const PageRequest& request) {
    // Outside Mexico the role codes are not worked out: the request goes out without them, and
    // passing true keeps it from being answered with an empty list.
    if (countryType::fromStoredText(country) != ZVCountryType::mexico) return fetchGroupMembers(std::nullopt, true, request);
    auto parameters = requestFilter.parameters();
    std::vector<std::int64_t> chosen;
    if (const auto it = parameters.find("roleCode"); it != parameters.end() && it->is_array()) {
        for (const auto& value : *it) {
            // Role codes are expected as texts here; values of other types and texts that are not
            // integers are skipped.
            if (!value.is_string()) continue;
            if (const auto role = zv_my_group_container_view_model::integerText(value.get<std::string>())) chosen.push_back(*role);
        }
    }
    const auto segment = request.model->segmentedOption;
    std::vector<std::int64_t> others;
    if (segment) {
        // Takes the roles of the opposite segment, which are removed from the chosen ones below. A
        // chosen role that belongs to neither segment therefore stays on both pages.
        const auto other = *segment == SegmentedOption::consultant ? SegmentedOption::leader : SegmentedOption::consultant;
        others = ZVGroupRoles::roles(other).value_or(std::vector<std::int64_t>{});
    }
    // The set also drops duplicates and sorts. If 3, 1, 3 and 2 are chosen and the other segment
    // owns 2, the list becomes 1, 3.
    std::set<std::int64_t> left(chosen.begin(), chosen.end());
    for (auto role : others) left.erase(role);
    auto list = ZVParameters::array();
    for (auto role : left) list.push_back(role);
    // Written back as numbers, because fetchGroupMembers() accepts the list only if each entry is
    // an integer.
    parameters["roleCode"] = list;
    // When no role is left the flag is false, and the page is emptied without asking the server.
    fetchGroupMembers(parameters, !left.empty(), request);
}

std::optional<UserOriginEnum> ZVMyGroupContainerViewModel::selectedOrigin() const {
    const auto* option = zv_my_group_container_view_model::selectedOption(
        zv_my_group_container_view_model::filterNamed(requestFilter.filters(), "Origen"));
    // The text "null" stands for no choice of origin and is handled like a missing code.
    if (!option || !option->code() || *option->code() == "null") return std::nullopt;
    return UserOriginEnum::fromRawValue(*option->code());
}

std::vector<std::string> ZVMyGroupContainerViewModel::selectedLevels() const {
    const auto* option = zv_my_group_container_view_model::selectedOption(
        zv_my_group_container_view_model::filterWithParameter(requestFilter.filters(), "level-id"));
    if (!option || !option->code()) return {};
    // Holds at most one level, since only the first selected option is looked at.
    return {*option->code()};
}

// Joins up to three codes in a fixed order: colour, business role, debt. Missing or non-numeric
// texts are left out, so colour "3", no role and debt "7" give 3, 7.
std::vector<std::int64_t> ZVMyGroupContainerViewModel::situations(const std::optional<std::string>& colorCode,
                                                                  std::optional<std::int64_t> businessRole,
                                                                  const std::optional<std::string>& debtCode) {
    std::vector<std::int64_t> out;
    if (const auto color = zv_my_group_container_view_model::integerText(colorCode)) out.push_back(*color);
    if (businessRole) out.push_back(*businessRole);
    if (const auto debt = zv_my_group_container_view_model::integerText(debtCode)) out.push_back(*debt);
    return out;
}

void ZVMyGroupContainerViewModel::fetchGroupMembers(const std::optional<ZVParameters>& parameters, bool hasRoleCodes,
                                                    const PageRequest& request) {
    namespace helpers = zv_my_group_container_view_model;
    const auto& properties = requestFilter.customProperties;
    // The fallbacks, 1 here and groupPageSize below, apply only if the property is missing or not
    // an integer; setPaging() normally has just written both.
    const auto pageNumber = helpers::integerProperty(properties, "page", 1);
    const auto pageSize = helpers::integerProperty(properties, "pageSize", groupPageSize);
    std::optional<std::string> name;
    if (const auto it = properties.find("name"); it != properties.end() && it->is_string()) name = it->get<std::string>();

    const auto& filters = requestFilter.filters();
    std::optional<std::string> debtCode;
    // This filter is a plain on/off one: the filter itself is selected and carries the code,
    // whereas the others below take theirs from a selected option.
    if (auto debt = helpers::filterNamed(filters, "Con Deuda"); debt && debt->isSelected())
        if (const auto* stored = dynamic_cast<const ZVFilter*>(debt.get())) debtCode = stored->code;
    std::optional<std::string> colorCode;
    if (const auto* color = helpers::selectedOption(helpers::filterNamed(filters, "Color"))) colorCode = color->code();
    const auto* birthday = helpers::selectedOption(helpers::filterWithParameter(filters, "bday"));
    std::optional<std::int64_t> businessRole;
    if (const auto* role = helpers::selectedOption(helpers::filterWithParameter(filters, "businessRoleActive"))) businessRole = role->codeInt;
    const auto situationList = situations(colorCode, businessRole, debtCode);

    // Answers locally in the same order as a successful reply: the container is told first, then
    // the page gets an empty list, then success runs. All of it happens before this call returns.
    if (!hasRoleCodes) {
        raiseDataSourceChanged();
        request.model->update(std::vector<ZVUser>{}, request.nextPage);
        request.success();
        return;
    }
    std::optional<std::string> birthdayFrom, birthdayTo;
    if (birthday) {
        const auto range = birthday->dateRange();
        const auto& formatter = DateHelper::shared().dayMonthtDateFormatter();
        // Each end of the range is sent on its own, so a range with only a start or only an end
        // still narrows the list.
        if (range && range->first) birthdayFrom = formatter.string(*range->first);
        if (range && range->second) birthdayTo = formatter.string(*range->second);
    }
    std::optional<std::vector<std::int64_t>> roles;
    if (parameters) {
        // The check on each entry guards the conversion below, which would throw on a value that
        // is not a number. If it fails, the roles stay unset.
        if (const auto it = parameters->find("roleCode"); it != parameters->end() && it->is_array() &&
                                                          std::all_of(it->begin(), it->end(), [](const auto& v) { return v.is_number_integer(); }))
            roles = it->get<std::vector<std::int64_t>>();
    }
    // Without a selected level this is an empty list, not an absent value; the indicator request
    // passes an absent one instead.
    std::vector<std::optional<std::string>> levels;
    for (auto& level : selectedLevels()) levels.emplace_back(std::move(level));
    send(pageNumber, pageSize, name, birthdayFrom, birthdayTo, situationList, roles, selectedOrigin(), levels, request);
}

void ZVMyGroupContainerViewModel::requestIndicatorMembers(const ZVDolmModelUserIndicatorRequest& indicatorRequest,
                                                          const PageRequest& request) {
    const auto& properties = requestFilter.customProperties;
    const auto pageNumber = zv_my_group_container_view_model::integerProperty(properties, "page", 1);
    const auto pageSize = zv_my_group_container_view_model::integerProperty(properties, "pageSize", indicatorPageSize);
    // The search name comes from the indicator request, not from the shared properties. The
    // business role is sent as the only situation, and birthday, origin and level are left unset,
    // so the group's filters do not affect this list.
    send(pageNumber, pageSize, indicatorRequest.searchName, std::nullopt, std::nullopt,
         std::vector<std::int64_t>{indicatorRequest.bussinesRoleActive}, indicatorRequest.roleCodes, std::nullopt, std::nullopt,
         request);
}

void ZVMyGroupContainerViewModel::send(std::int64_t pageNumber, std::int64_t pageSize, std::optional<std::string> name,
                                       std::optional<std::string> birthdayFrom, std::optional<std::string> birthdayTo,
                                       std::optional<std::vector<std::int64_t>> situations,
                                       std::optional<std::vector<std::int64_t>> roles, std::optional<UserOriginEnum> origin,
                                       std::optional<std::vector<std::optional<std::string>>> levels, const PageRequest& request) {
    if (!graphQLProtocol || !user) return;
    // The weak pointer keeps a pending request from prolonging the life of the view model.
    std::weak_ptr<ZVMyGroupContainerViewModel> weak = shared_from_this();
    // A reference into the map; a page seen for the first time starts at 0.
    auto& sent = firstPageRequests_[request.model.get()];
    // Only a first page raises the number; a further page carries the current one. If a list is
    // loaded as 1 and a new search makes it 2, a late further page still marked 1 no longer
    // matches and is dropped.
    if (!request.nextPage) {
        ++sent;
        request.model->paginatedTableHandler.firstPageWillLoad();
    }
    // Copied by value for the callback, because the entry behind the reference goes on changing
    // with later requests.
    const auto number = sent;
    graphQLProtocol->fetchUsers(
        pageNumber, pageSize, user->code, std::nullopt, std::move(name), std::move(birthdayFrom), std::move(birthdayTo),
        std::move(situations), std::move(roles), std::move(origin), std::move(levels),
        [weak, request, number](Result<std::vector<GraphQLGroupMember>> result) {
            auto self = weak.lock();
            // A newer search or filter of the page was sent after this one: its answer shows, and
            // the page and its paging wait for it; only the controls come back.
            if (self && self->firstPageRequests_[request.model.get()] != number) return self->raiseDataSourceChanged();
            // The container is told before the page model changes, so its callback must not expect
            // the new members yet. If the view model has gone, the page is still updated below.
            if (self) self->raiseDataSourceChanged();
            if (const auto* message = result.errorMessage()) {
                // A failed first page clears the list, so members of an earlier search do not stay
                // under the new one. A failed further page keeps the rows already loaded.
                if (!request.nextPage) request.model->update(std::vector<ZVUser>{}, false);
                request.failure(ZVNetworkError(std::string_view(*message), std::nullopt, std::nullopt));
                return;
            }
            std::vector<ZVUser> users;
            // Members that cannot be converted are skipped, so a page may hold fewer users than
            // were received.
            for (const auto& member : *result.successValue())
                if (auto converted = userFromGraphQLSeller(member)) users.push_back(std::move(*converted));
            request.model->update(users, request.nextPage);
            request.success();
        });
}

void ZVMyGroupContainerViewModel::setSelecting(bool selecting) {
    for (const auto& screen : groupViewControllers) {
        // Pages whose table does not exist yet are passed over and are not switched later by this
        // call.
        if (!screen || !screen->tableView) continue;
        // Leaving selection clears the flag and the rows before the table stops editing, so no old
        // choice is left when selection starts again.
        if (!selecting) {
            screen->allRowsSelected = false;
            screen->selectAllRows(false);
        }
        screen->tableView->isEditing = selecting;
    }
}

void ZVMyGroupContainerViewModel::toggleSelectAll(int at) {
    auto screen = page(at);
    if (!screen || !screen->tableView) return;
    // The flag records the last command, not the actual rows: after selecting all and unticking
    // one by hand, the next call still deselects all.
    screen->allRowsSelected = !screen->allRowsSelected;
    screen->selectAllRows(screen->allRowsSelected);
}

std::vector<ZVUser> ZVMyGroupContainerViewModel::selectedUsers(int at) const {
    auto screen = page(at);
    auto model = pageModel(at);
    if (!screen || !model || !screen->tableView) return {};
    // The users are looked up from the table's selected rows at this moment, so the result follows
    // the current list.
    return model->users(screen->tableView->indexPathsForSelectedRows());
}

// Reads the count kept by the page model rather than counting table rows; an index without a page
// gives 0.
int ZVMyGroupContainerViewModel::selectedCount(int at) const {
    auto model = pageModel(at);
    return model ? model->totalSelected : 0;
}

void ZVMyGroupContainerViewModel::didSelectUser(const ZVUser& member) {
    if (onUserSelected) onUserSelected(member, type);
}

void ZVMyGroupContainerViewModel::didChangeSelectedCount() {
    if (onUpdateSelectedCount) onUpdateSelectedCount();
}

void ZVMyGroupContainerViewModel::reloadPage(const std::shared_ptr<sdk::ViewController>& of, bool refreshing) {
    for (int i = 0; i < static_cast<int>(groupViewControllers.size()); ++i) {
        // Pages are matched by identity, and a controller that is not one of them leads to no
        // request.
        if (groupViewControllers[static_cast<std::size_t>(i)] != of) continue;
        // A retry starts the page again from its first page, so a failed further page never
        // stands in for the first one and paging goes on afterwards.
        if (auto model = pageModel(i)) model->paginatedTableHandler.reset();
        // The refreshing flag is passed on as silent, so a refresh does not also show the page's
        // activity. The stored search name stays in force.
        if (showingIndicators) loadIndicatorMembers(false, i, false, refreshing);
        else loadGroupMembers(false, i, false, refreshing);
        return;
    }
}

void ZVMyGroupContainerViewModel::loadNextPage(const std::shared_ptr<sdk::ViewController>& of) {
    int index = -1;
    for (int i = 0; i < static_cast<int>(groupViewControllers.size()); ++i)
        if (groupViewControllers[static_cast<std::size_t>(i)] == of) index = i;
    // A controller that is not among the pages makes the load cover all of them; the index is then
    // ignored and 0 is only a filler.
    const bool all = index < 0;
    if (showingIndicators) loadIndicatorMembers(true, all ? 0 : index, all, false);
    else loadGroupMembers(true, all ? 0 : index, all, false);
}

}  // namespace Zadovov
