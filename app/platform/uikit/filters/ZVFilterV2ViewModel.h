// ZVFilterV2ViewModel.h — the view models behind the filter screens: the filter list (finds the
// filters, edits copies, hands them back on apply) and one filter's option list (loads options,
// groups them for the orders screen, applies single and multiple choice), and the builder of
// structure options.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/ui/Lists.h>

#include "platform/uikit/ZVViewModel.h"
#include "platform/uikit/filters/ZVFilter.h"
#include "platform/uikit/filters/ZVFilterSources.h"

namespace Zadovov {

// Declares the view models of the two filter screens, which hold shared Filter objects and report
// to their screens through optional callbacks. The list model is created by one of two make()
// functions, filled by loadFilters(), and hands its result to a weakly held delegate in
// applyFilters(). The detail model edits one filter: loadOptions() fills it, buildSections()
// groups it on the orders screen, and selectOption() changes it. Both must be owned by a
// shared_ptr, since their requests call shared_from_this().
class ZVFilterV2ViewModel;

// The owning list screen.
class ZVFilterV2ViewModelDelegate {
public:
    virtual ~ZVFilterV2ViewModelDelegate() = default;
    // The structure is empty unless a selected option of the first filter bears the name of a
    // structure stored in the request filter.
    virtual void filterViewModel(ZVFilterV2ViewModel& viewModel, const std::vector<std::shared_ptr<Filter>>& didApply,
                                 const std::optional<StructureFilter>& structure) = 0;
};

class ZVFilterBuilder {
public:
    // "Seleccionar" (selected, standing for no structure), then one option per structure.
    static std::vector<std::shared_ptr<ZVDetailFilter>> structureOptions(const std::vector<StructureFilter>& structures);
    static constexpr const char* kNoStructureOption = "Seleccionar";
};

class ZVFilterV2ViewModel final : public ZVViewModel, public std::enable_shared_from_this<ZVFilterV2ViewModel> {
public:
    // Compared with the whole name; fetch() leaves a document filter of this name out of the list.
    static constexpr const char* kHiddenFilterName = "Mis pedidos";
    static constexpr const char* kStructuresFilterName = "Estructuras";
    static constexpr const char* kCyclesFilterName = "cycles";

    // For the list screens with a request filter.
    static std::shared_ptr<ZVFilterV2ViewModel> make(std::shared_ptr<ZVRequestFilterType> requestFilter,
                                                     std::shared_ptr<ZVFilterDefinitionsSource> documentDatabaseClient,
                                                     std::shared_ptr<ZVFilterUserType> user,
                                                     std::shared_ptr<ZVStructureFiltersSource> graphQLProtocol);
    // For a screen that hands its own filters (edited in place, no copies).
    static std::shared_ptr<ZVFilterV2ViewModel> make(std::vector<std::shared_ptr<Filter>> filters,
                                                     std::shared_ptr<ZVFilterUserType> user);

    void loadFilters();
    void applyFilters();

    std::shared_ptr<ZVStructureFiltersSource> graphQLProtocol;
    std::shared_ptr<ZVRequestFilterType> requestFilter;
    std::shared_ptr<ZVFilterDefinitionsSource> documentDatabaseClient;
    // Copies of the applied filters, freshly fetched ones, or the screen's own objects, depending
    // on how the model was made and what loadFilters() found.
    std::vector<std::shared_ptr<Filter>> filters;
    std::vector<StructureFilter> structureFilters;
    std::shared_ptr<ZVFilterUserType> user;
    // Weak, so the model does not keep its delegate alive. When the delegate is gone,
    // applyFilters() still stores the filters.
    std::weak_ptr<ZVFilterV2ViewModelDelegate> delegate;
    std::function<void()> onDataSourceChanged;
    std::function<void(bool)> onProgressStart;
    std::function<void(std::shared_ptr<Filter>)> didSelectFilter;

private:
    void fetch();
    void changed() {
        if (onDataSourceChanged) onDataSourceChanged();
    }
    void progress(bool on) {
        if (onProgressStart) onProgressStart(on);
    }
};

class ZVFilterV2CellViewModel final : public ZVViewModel {
public:
    explicit ZVFilterV2CellViewModel(std::shared_ptr<Filter> filter) : filter(std::move(filter)) {}
    std::shared_ptr<Filter> filter;
};

class ZVFilterV2DetailCellViewModel final : public ZVViewModel {
public:
    explicit ZVFilterV2DetailCellViewModel(std::shared_ptr<DetailFilter> detailFilter)
        : detailFilter(std::move(detailFilter)) {}
    std::shared_ptr<DetailFilter> detailFilter;
};

class ZVFilterV2DetailViewModel final : public ZVViewModel,
                                        public std::enable_shared_from_this<ZVFilterV2DetailViewModel> {
public:
    // Selecting the option with this code deselects and disables the others on the orders screen.
    static constexpr const char* kLateOrderCode = "198";
    static constexpr const char* kHiddenOptionCode = "311";

    static std::shared_ptr<ZVFilterV2DetailViewModel> make(std::shared_ptr<Filter> filter,
                                                           std::optional<ZVFilterScreen> filterScreen,
                                                           std::shared_ptr<ZVFilterDefinitionsSource> documentDatabaseClient);

    void loadOptions();
    // Does nothing on other screens. On the orders screen call it after each change of the option
    // list, since rows are looked up in the sections.
    void buildSections();
    // Null when the index path points at no option.
    std::shared_ptr<ZVFilterV2DetailCellViewModel> cellViewModel(const sdk::IndexPath& at) const;
    void selectOption(const sdk::IndexPath& at);
    bool isOrders() const { return filterScreen == ZVFilterScreen::orders; }

    std::shared_ptr<Filter> filter;
    std::optional<ZVFilterScreen> filterScreen;
    std::shared_ptr<ZVFilterDefinitionsSource> documentDatabaseClient;
    std::function<void()> onDataSourceChanged;
    // Also called when the late order is selected in a filter that allows several choices.
    std::function<void(const sdk::IndexPath&)> onSingleOptionSelected;
    std::function<void(bool)> onProgressStart;
    std::function<void()> onInformationFailed;
    std::function<void()> reloadTable;

private:
    std::shared_ptr<DetailFilter> optionAt(const sdk::IndexPath& at) const;
};

}  // namespace Zadovov
