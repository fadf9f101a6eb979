// ZVFilterV2ViewModel.cpp — loading, editing and applying filters and their options.
#include "platform/uikit/filters/ZVFilterV2ViewModel.h"

#include "platform/uikit/Localization.h"

namespace Zadovov {

// Backs two filter screens: one view model finds the filters for a screen and applies them, the
// other loads and edits the options of a single filter. loadFilters() copies the filters already
// applied, or lets fetch() build or request them, and applyFilters() hands them to the request
// filter before it tells the delegate. The detail view model changes the filter object it was
// given, not a copy. On the orders screen buildSections() has to run once the options are loaded,
// because optionAt() and selectOption() find rows through the sections. Callbacks are optional and
// are tested before they are called.
std::vector<std::shared_ptr<ZVDetailFilter>> ZVFilterBuilder::structureOptions(
    const std::vector<StructureFilter>& structures) {
    std::vector<std::shared_ptr<ZVDetailFilter>> options;
    // This entry comes first and starts selected, so a new list has one choice made. Two
    // structures give three options: this one, then theirs in the order received.
    options.push_back(std::make_shared<ZVDetailFilter>(kNoStructureOption, 0, std::nullopt, std::nullopt, true));
    for (std::size_t i = 0; i < structures.size(); ++i) {
        // The first structure gets 0 too, like the entry above it. What ties an option to its
        // structure is the name, which applyFilters() looks up.
        options.push_back(std::make_shared<ZVDetailFilter>(structures[i].name, static_cast<std::int64_t>(i)));
    }
    return options;
}

std::shared_ptr<ZVFilterV2ViewModel> ZVFilterV2ViewModel::make(
    std::shared_ptr<ZVRequestFilterType> requestFilter, std::shared_ptr<ZVFilterDefinitionsSource> documentDatabaseClient,
    std::shared_ptr<ZVFilterUserType> user, std::shared_ptr<ZVStructureFiltersSource> graphQLProtocol) {
    auto vm = std::make_shared<ZVFilterV2ViewModel>();
    vm->graphQLProtocol = std::move(graphQLProtocol);
    vm->requestFilter = std::move(requestFilter);
    vm->documentDatabaseClient = std::move(documentDatabaseClient);
    vm->user = std::move(user);
    return vm;
}

// Leaves requestFilter empty, which makes loadFilters() report the given filters at once and
// applyFilters() skip storing, so only the delegate hears of the result.
std::shared_ptr<ZVFilterV2ViewModel> ZVFilterV2ViewModel::make(std::vector<std::shared_ptr<Filter>> filters,
                                                               std::shared_ptr<ZVFilterUserType> user) {
    auto vm = std::make_shared<ZVFilterV2ViewModel>();
    vm->filters = std::move(filters);
    vm->user = std::move(user);
    return vm;
}

void ZVFilterV2ViewModel::loadFilters() {
    if (!requestFilter) {
        changed();
        return;
    }
    const auto applied = requestFilter->filters();
    // Nothing applied yet means the definitions must come from fetch(), which has to end the
    // progress started here on each of its paths.
    if (applied.empty()) {
        progress(true);
        fetch();
        return;
    }
    filters.clear();
    // Edits go to copies, so leaving without applyFilters() keeps the applied selection as it was.
    for (const auto& f : applied) filters.push_back(f->copy());
    changed();
}

void ZVFilterV2ViewModel::fetch() {
    // An empty screen equals neither value tested below, so it goes on to the document source with
    // no screen named.
    const auto screen = requestFilter ? requestFilter->filterScreen() : std::nullopt;
    if (screen == ZVFilterScreen::campaignsResellers) {
        std::vector<std::shared_ptr<DetailFilter>> options{std::make_shared<ZVCampaignsResellersDetailFilter>(
            localized("filter.all"), false, false, std::string(), std::string(), std::string())};
        filters = {std::make_shared<ZVFilter>(kCyclesFilterName, 1, std::nullopt, false, false, "", "",
                                              ZVFilterCellType::singleOption, std::move(options),
                                              ZVFilterScreen::campaignsResellers)};
        progress(false);
        changed();
        return;
    }
    if (screen == ZVFilterScreen::indicators) {
        if (!graphQLProtocol) {
            progress(false);
            return;
        }
        const auto parentId = user ? std::to_string(user->getCommercialCodeFromParent()) : std::string();
        // The view model stays alive until the answer comes.
        auto self = shared_from_this();
        graphQLProtocol->fetchStructures(parentId, [self](sdk::Result<std::vector<StructureFilter>, std::string> result) {
            self->progress(false);
            if (!result) return;
            self->structureFilters = result.value();
            // applyFilters() finds the chosen structure in the request filter's list, so the
            // structures have to be stored there as well.
            if (self->requestFilter) self->requestFilter->setStructurefilter(self->structureFilters);
            auto options = ZVFilterBuilder::structureOptions(self->structureFilters);
            self->filters = {std::make_shared<ZVFilter>(
                kStructuresFilterName, 0, std::string(), false, false, "", "", ZVFilterCellType::singleOption,
                std::vector<std::shared_ptr<DetailFilter>>(options.begin(), options.end()), ZVFilterScreen::indicators)};
            self->changed();
        });
        return;
    }
    if (!documentDatabaseClient) {
        progress(false);  // nothing will answer: the spinner started above would otherwise turn for good
        return;
    }
    // Held weakly, unlike in the structures request: if the view model is gone when the answer
    // comes, the answer is dropped.
    std::weak_ptr<ZVFilterV2ViewModel> weak = shared_from_this();
    documentDatabaseClient->fetchScreenFilters(
        screen, [weak](std::vector<std::shared_ptr<ZVFilter>> received, std::optional<sdk::Error>) {
            auto self = weak.lock();
            if (!self) return;
            self->progress(false);
            // The error is not read. A failed read that brings no filters clears the list and
            // still reports a change, so the screen can show that it has none.
            self->filters.clear();
            for (auto& f : received) {
                if (f->name() != kHiddenFilterName) self->filters.push_back(std::move(f));
            }
            self->changed();
        });
}

void ZVFilterV2ViewModel::applyFilters() {
    bool allStored = true;
    std::vector<std::shared_ptr<ZVFilter>> stored;
    for (const auto& f : filters) {
        // The request filter takes ZVFilter only. One filter of another kind ends the collection
        // and nothing is stored, so it never receives part of a list.
        auto z = std::dynamic_pointer_cast<ZVFilter>(f);
        if (!z) {
            allStored = false;
            break;
        }
        stored.push_back(std::move(z));
    }
    // Stored before the delegate is called at the end, so the delegate can already read the new
    // selection from the request filter.
    if (allStored && requestFilter) requestFilter->setFilters(stored);

    std::optional<StructureFilter> structure;
    if (!filters.empty()) {
        for (const auto& option : filters.front()->options()) {
            if (!option->isSelected()) continue;
            // Each selected option starts the search anew, so with several selected the last one
            // decides. "Sector San Isidro" yields the structure of that name; "Seleccionar" yields
            // none unless a structure bears that very name.
            structure.reset();
            if (!requestFilter) continue;
            for (const auto& s : requestFilter->structurefilter()) {
                if (s.name == option->name()) {
                    structure = s;
                    break;
                }
            }
        }
    }
    if (auto d = delegate.lock()) d->filterViewModel(*this, filters, structure);
}

std::shared_ptr<ZVFilterV2DetailViewModel> ZVFilterV2DetailViewModel::make(
    std::shared_ptr<Filter> filter, std::optional<ZVFilterScreen> filterScreen,
    std::shared_ptr<ZVFilterDefinitionsSource> documentDatabaseClient) {
    auto vm = std::make_shared<ZVFilterV2DetailViewModel>();
    vm->filter = std::move(filter);
    vm->filterScreen = filterScreen;
    vm->documentDatabaseClient = std::move(documentDatabaseClient);
    return vm;
}

void ZVFilterV2DetailViewModel::loadOptions() {
    if (!filter->options().empty()) {
        if (onDataSourceChanged) onDataSourceChanged();
        return;
    }
    if (onProgressStart) onProgressStart(true);
    auto stored = std::dynamic_pointer_cast<ZVFilter>(filter);
    if (!stored || !documentDatabaseClient) {
        // A filter with no source of options: the list ends empty rather than spinning.
        if (onProgressStart) onProgressStart(false);
        if (onDataSourceChanged) onDataSourceChanged();
        return;
    }
    // The filter is held strongly and the view model weakly. When the view model is gone the
    // handler returns before setOptions(), so the filter stays without options and a later
    // loadOptions() asks again.
    std::weak_ptr<ZVFilterV2DetailViewModel> weak = shared_from_this();
    documentDatabaseClient->fetchFilterOptions(
        *stored, filterScreen,
        [weak, stored](std::vector<std::shared_ptr<ZVDetailFilter>> received, std::optional<sdk::Error>) {
            auto self = weak.lock();
            if (!self) return;
            if (self->onProgressStart) self->onProgressStart(false);
            std::vector<std::shared_ptr<DetailFilter>> options;
            for (auto& o : received) {
                // An option without a code compares unequal to the hidden code and is kept.
                if (o->code() != std::optional<std::string>(kHiddenOptionCode)) options.push_back(std::move(o));
            }
            stored->setOptions(std::move(options));
            // A single-choice filter always shows one option chosen.
            if (stored->cellType() == ZVFilterCellType::singleOption && !stored->options().empty() &&
                !stored->hasSelection()) {
                stored->options().front()->setIsSelected(true);
            }
            if (self->onDataSourceChanged) self->onDataSourceChanged();
        });
}

void ZVFilterV2DetailViewModel::buildSections() {
    if (!isOrders()) return;
    std::vector<std::shared_ptr<DetailFilter>> late, others;
    for (const auto& o : filter->options()) {
        (o->code() == std::optional<std::string>(kLateOrderCode) ? late : others).push_back(o);
    }
    auto& sections = filter->sections();
    sections.clear();
    if (filter->options().empty()) {
        sections.push_back(std::make_shared<ZVMenuSection>("", std::vector<std::shared_ptr<DetailFilter>>{}));
        if (onInformationFailed) onInformationFailed();
        return;
    }
    if (!late.empty()) {
        // Section 0 holds the other options and section 1 the late order. Four options, one of
        // them late, give three rows and one row.
        sections.push_back(std::make_shared<ZVMenuSection>(localized("filter.title_order_business"), others));
        if (late.front()->name().empty()) late.front()->setName(localized("filter.option-lateOrder"));
        sections.push_back(std::make_shared<ZVMenuSection>("", late));
        return;
    }
    sections.push_back(std::make_shared<ZVMenuSection>("", others));
}

// On the orders screen a row is counted within its section; elsewhere the section is ignored and
// the row indexes the flat list. With four options whose third is the late order, {1, 0} on the
// orders screen is options()[2]. An index out of range gives null.
std::shared_ptr<DetailFilter> ZVFilterV2DetailViewModel::optionAt(const sdk::IndexPath& at) const {
    if (at.row < 0 || at.section < 0) return nullptr;
    const auto row = static_cast<std::size_t>(at.row);
    if (isOrders()) {
        auto& sections = filter->sections();
        const auto section = static_cast<std::size_t>(at.section);
        if (section >= sections.size() || row >= sections[section]->options.size()) return nullptr;
        return sections[section]->options[row];
    }
    if (row >= filter->options().size()) return nullptr;
    return filter->options()[row];
}

std::shared_ptr<ZVFilterV2DetailCellViewModel> ZVFilterV2DetailViewModel::cellViewModel(const sdk::IndexPath& at) const {
    auto option = optionAt(at);
    return option ? std::make_shared<ZVFilterV2DetailCellViewModel>(option) : nullptr;
}

// Single choice replaces the selection, multiple choice flips one option, and the orders screen
// also makes the late order exclude the others. A single-choice filter takes the first way on the
// orders screen too, indexing the flat list.
void ZVFilterV2DetailViewModel::selectOption(const sdk::IndexPath& at) {
    const auto& options = filter->options();
    const auto row = static_cast<std::size_t>(at.row);
    if (filter->cellType() == ZVFilterCellType::singleOption) {
        if (at.row < 0 || row >= options.size()) return;
        for (const auto& o : options) o->setIsSelected(false);
        options[row]->setIsSelected(true);
        if (onSingleOptionSelected) onSingleOptionSelected(at);
        return;
    }
    if (!isOrders()) {
        if (at.row < 0 || row >= options.size()) return;
        options[row]->setIsSelected(!options[row]->isSelected());
        return;
    }
    auto tapped = optionAt(at);
    if (!tapped) return;
    const bool isLate = tapped->code() == std::optional<std::string>(kLateOrderCode);
    auto& sections = filter->sections();
    if (isLate && !tapped->isSelected()) {
        // Clears every option, the late order included, which is why that one is selected only
        // after both loops.
        for (auto& s : sections) {
            for (auto& o : s->options) o->setIsSelected(false);
        }
        for (auto& s : sections) {
            for (auto& o : s->options) {
                // The late order itself stays enabled, because a second tap on it is what frees
                // the others.
                if (o->code() != std::optional<std::string>(kLateOrderCode)) o->setIsDisabled(true);
                if (reloadTable) reloadTable();
            }
        }
        tapped->setIsSelected(true);
        if (onSingleOptionSelected) onSingleOptionSelected(at);
    } else if (isLate) {
        tapped->setIsSelected(false);
        for (auto& s : sections) {
            // The others can be chosen again, but the selections cleared earlier do not come back.
            for (auto& o : s->options) o->setIsDisabled(false);
        }
        if (reloadTable) reloadTable();
    } else {
        tapped->setIsSelected(!tapped->isSelected());
    }
}

}  // namespace Zadovov
