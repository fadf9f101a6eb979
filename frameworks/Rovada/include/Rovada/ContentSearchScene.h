// ContentSearchScene.h — the content search's logic: validating and submitting a term, loading
// page after page, narrowing by the chosen sub-brands and categories, the empty and error states
// and opening a result. Answers of a search that a newer one has replaced are dropped.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <RovadaCore/AnalyticEvent.h>

#include <Rovada/ContentSearch.h>
#include <Rovada/ContentSection.h>
#include <Rovada/DependencyContainer.h>
#include <Rovada/KitViews.h>

namespace Rovada {

struct ContentSearchAnalytics final : RovadaCore::AnalyticEventConvertible {
    enum class Kind { searchResultClick, searchSuccessfully, searchError };
    ContentSearchAnalytics(Kind kind, std::string payload) : kind(kind), payload(std::move(payload)) {}
    Kind kind;
    std::string payload;
    RovadaCore::AnalyticEvent asAnalyticEvent() const override;
    static const RovadaCore::AnalyticScreenView& screenView();
};

struct ContentSearchTexts {
    static std::string emptyTerm();
    static std::string shortTerm();
    static std::vector<EmptyStateMessageBlockViewModel> notFound();
    static std::vector<EmptyStateMessageBlockViewModel> failure(bool noInternet);
};

class ContentSearchPresenting {
public:
    virtual ~ContentSearchPresenting() = default;
    virtual void present(const std::vector<ContentItem>& items) = 0;
    virtual void presentEmptyState() = 0;
    virtual void present(const RovadaCore::HttpRequestError& error) = 0;
    virtual void presentPicker(const FilterOptionPickerData& data) = 0;
    virtual void startLoading() = 0;
    virtual void stopLoading() = 0;
    virtual void presentValidationMessage(const std::string& message) = 0;
    virtual void clearResults() = 0;
    virtual void dismissKeyboard() = 0;
    virtual void focusSearchField() = 0;
    virtual void setFilterOptionsHidden(bool hidden) = 0;
    virtual void setSubBrandsFilterSelected(bool selected) = 0;
    virtual void setCategoriesFilterSelected(bool selected) = 0;
    virtual void route(const ContentItemGate& gate) = 0;
};

class ContentSearchInteractor final : public std::enable_shared_from_this<ContentSearchInteractor> {
public:
    static constexpr std::int64_t pageSize = 10;
    ContentSearchInteractor(std::shared_ptr<ContentSearchPresenting> presenter, std::shared_ptr<ContentSearchServicing> service,
                            std::shared_ptr<DependencyContainer> dependencies)
        : presenter(std::move(presenter)), service(std::move(service)), dependencies(std::move(dependencies)) {}

    void fetchFilters();
    void viewDidAppear();
    // At least three user-perceived characters start a new search.
    void fetchResults(const std::optional<std::string>& text);
    void selectItem(std::size_t row);
    void close() { presenter->route(ContentItemGate{}); }
    void showSubBrandsPicker();
    void showCategoriesPicker();
    void updateSelectedSubBrands(std::vector<int> positions);
    void updateSelectedCategories(std::vector<int> positions);
    void loadNextPageIfNeeded(std::size_t displayedIndex);

    const std::vector<ContentItem>& items() const { return items_; }
    bool isLoading() const { return isLoading_; }
    std::int64_t nextPage() const { return nextPage_; }
    const std::optional<ContentSearchFilterOptions>& filterOptions() const { return contentSearchFilterOptions_; }

    const std::shared_ptr<ContentSearchPresenting> presenter;
    const std::shared_ptr<ContentSearchServicing> service;
    const std::shared_ptr<DependencyContainer> dependencies;

private:
    bool filtersEnabled();
    void fetchContent(const std::string& term, std::int64_t page);
    void didFetch(const std::vector<ContentItem>& content);
    void fetchFilteredContent();

    std::optional<std::string> query_;
    std::vector<int> selectedSubBrandsIndexes_;
    std::vector<int> selectedCategoriesIndexes_;
    std::int64_t nextPage_ = 0;
    bool isLoading_ = false;
    std::vector<ContentItem> items_;
    std::optional<ContentSearchFilterOptions> contentSearchFilterOptions_;
    // Every new search or filter change starts a new generation; older answers are dropped.
    std::uint64_t generation_ = 0;
};

}  // namespace Rovada
