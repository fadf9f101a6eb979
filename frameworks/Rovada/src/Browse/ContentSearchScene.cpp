// ContentSearchScene.cpp — the content search's state, paging, filters and results.
#include <Rovada/ContentSearchScene.h>

#include <sdk/foundation/Graphemes.h>

#include <Rovada/RovadaServices.h>

namespace Rovada {

// Runs the content search: checks the typed term, asks the service for pages of items, gathers
// them in items_ and tells the presenter what to show. A new term or a changed filter empties the
// list, raises generation_ and starts again at page 0, while scrolling adds further pages to the
// same list. Answers come back asynchronously and count only while their generation is still the
// current one. Filter options are loaded separately, and the chosen positions are turned into
// options each time a page is requested. The wording and the analytics events for these steps are
// built here too.
RovadaCore::AnalyticEvent ContentSearchAnalytics::asAnalyticEvent() const {
    const char* action = kind == Kind::searchResultClick ? "search result - click"
                         : kind == Kind::searchSuccessfully ? "search"
                                                            : "search error";
    return RovadaCore::AnalyticEvent(std::nullopt, std::nullopt, "my disclosure", action, payload, 0, std::nullopt);
}

// The static is built on the first call and then reused, so the custom dimensions are the ones
// read at that moment.
const RovadaCore::AnalyticScreenView& ContentSearchAnalytics::screenView() {
    static const RovadaCore::AnalyticScreenView view(
        "my disclosure - search - search results",
        RovadaServices::customDimensions(),
        std::string("ContentSearchViewController"));
    return view;
}

std::string ContentSearchTexts::emptyTerm() {
    return localized("DIGITE UMA PALAVRA OU CÓDIGO PARA BUSCAR", "TYPE A WORD OR CODE TO SEARCH",
                     "ESCRIBA UNA PALABRA O CÓDIGO PARA BÚSQUEDA");
}

std::string ContentSearchTexts::shortTerm() {
    return localized("DIGITE NO MÍNIMO 3 CARACTERES", "TYPE AT LEAST 3 CHARACTERS", "TIPO AL MENOS 3 CARACTERES");
}

std::vector<EmptyStateMessageBlockViewModel> ContentSearchTexts::notFound() {
    return {{localized("Busca não encontrada", "Search not found", "Búsqueda no encontrada"),
             localized("Não conseguimos encontrar nenhuma palavra ou código digitado.",
                       "We couldn’t find any words or codes you typed.",
                       "No pudimos encontrar ninguna palabra o código que ingresaste.")},
            {localized("Sugestão:", "Suggestion:", "Sugerencia:"),
             localized("Certifique-se de que a palavra ou código estejam escritas corretamente.",
                       "Make sure the word or code is spelled correctly.",
                       "Asegúrese de que la palabra o el código estén escritos correctamente.")}};
}

std::vector<EmptyStateMessageBlockViewModel> ContentSearchTexts::failure(bool noInternet) {
    const auto texts = noInternet ? FailureTexts::noConnection() : FailureTexts::general();
    return {{texts.title, texts.message}};
}

// Asked afresh on each call. The screen reads the same flag when it decides whether the grid
// starts below the filter row, so both must test the same one.
bool ContentSearchInteractor::filtersEnabled() {
    return dependencies->toggleSettings()->isEnable(RovadaCore::FeatureToggle::Flag::searchCategorySubBrands);
}

// A failed answer leaves contentSearchFilterOptions_ as it was. While it is unset the pickers do
// not open and searches go out with empty filter lists.
void ContentSearchInteractor::fetchFilters() {
    if (!filtersEnabled()) return;
    std::weak_ptr<ContentSearchInteractor> weakSelf = shared_from_this();
    service->fetchFilterOptions([weakSelf](auto result) {
        auto self = weakSelf.lock();
        if (!self || !result) return;
        self->contentSearchFilterOptions_ = result.value().data.contentFilterTypes;
    });
}

void ContentSearchInteractor::viewDidAppear() {
    presenter->focusSearchField();
    if (auto tracker = dependencies->analyticsTracker()) tracker->track(ContentSearchAnalytics::screenView());
}

// Both rejections return before any state changes, so the previous results, query and filters stay
// in place behind the validation message.
void ContentSearchInteractor::fetchResults(const std::optional<std::string>& text) {
    if (!text || text->empty()) {
        presenter->presentValidationMessage(ContentSearchTexts::emptyTerm());
        return;
    }
    // Counts what the reader sees as characters, not bytes: "ção" is 3 graphemes though it takes 5
    // bytes in UTF-8, so it passes, while "çã" is 4 bytes but still too short.
    if (sdk::graphemes::count(*text) < 3) {
        presenter->presentValidationMessage(ContentSearchTexts::shortTerm());
        if (auto tracker = dependencies->analyticsTracker()) {
            tracker->track(ContentSearchAnalytics(ContentSearchAnalytics::Kind::searchError, *text));
        }
        return;
    }
    items_.clear();
    query_ = *text;
    // Cleared before fetchContent, which reads both selections to build the request; otherwise the
    // new term would be searched with the old term's filters.
    selectedCategoriesIndexes_.clear();
    selectedSubBrandsIndexes_.clear();
    presenter->dismissKeyboard();
    presenter->clearResults();
    presenter->setSubBrandsFilterSelected(false);
    presenter->setCategoriesFilterSelected(false);
    presenter->setFilterOptionsHidden(true);
    // Must come before fetchContent, which captures the number. An answer still on its way for the
    // former term then no longer matches and is dropped.
    ++generation_;
    fetchContent(*query_, 0);
}

// Expects the caller to have raised generation_ if this starts a new list. Loading the next page
// keeps the number, since its items belong to the list already shown.
void ContentSearchInteractor::fetchContent(const std::string& term, std::int64_t page) {
    isLoading_ = true;
    presenter->startLoading();
    if (auto tracker = dependencies->analyticsTracker()) {
        tracker->track(ContentSearchAnalytics(ContentSearchAnalytics::Kind::searchSuccessfully, term));
    }
    std::vector<CategoryOption> categories;
    std::vector<SubBrandOption> subBrands;
    if (contentSearchFilterOptions_) {
        categories = chosenOptions(contentSearchFilterOptions_->categories, selectedCategoriesIndexes_);
        subBrands = chosenOptions(contentSearchFilterOptions_->subBrand, selectedSubBrandsIndexes_);
    }
    std::weak_ptr<ContentSearchInteractor> weakSelf = shared_from_this();
    const auto generation = generation_;
    service->fetchContent(term, categories, subBrands, page, dependencies->userDataProvider()->userId(),
                          [weakSelf, generation, page](auto result) {
                              auto self = weakSelf.lock();
                              if (!self) return;
                              // A newer search has replaced this one: its answer is not shown, where
                              // it would add the old term's items to the new term's list.
                              if (generation != self->generation_) return;
                              self->isLoading_ = false;
                              self->presenter->stopLoading();
                              if (!result) {
                                  self->presenter->present(result.error());
                                  return;
                              }
                              // Moves on only after a success. When a later page fails, nextPage_
                              // still names that page, so showing the trigger cell again asks for
                              // it once more.
                              self->nextPage_ = page + 1;
                              self->didFetch(result.value().items);
                          });
}

void ContentSearchInteractor::didFetch(const std::vector<ContentItem>& content) {
    items_.insert(items_.end(), content.begin(), content.end());
    // Tests the gathered list, not the page just received: an empty second page leaves the first
    // page's items on show.
    if (items_.empty()) {
        presenter->setFilterOptionsHidden(true);
        presenter->presentEmptyState();
        return;
    }
    if (filtersEnabled()) presenter->setFilterOptionsHidden(false);
    // Hands over the whole list, because the view replaces its items with what it is given.
    presenter->present(items_);
}

// Loads when the last cell of the last full page appears. Were pageSize 20, with two pages
// answered nextPage_ is 2 and the trigger is index 39; if the second page brought 13 items the
// list ends at index 32, so the trigger is never reached and paging stops.
void ContentSearchInteractor::loadNextPageIfNeeded(std::size_t displayedIndex) {
    if (!query_ || isLoading_ || nextPage_ == 0 || displayedIndex >= items_.size()) return;
    if (static_cast<std::int64_t>(displayedIndex) == nextPage_ * pageSize - 1) fetchContent(*query_, nextPage_);
}

void ContentSearchInteractor::showSubBrandsPicker() {
    if (contentSearchFilterOptions_) presenter->presentPicker(subBrandsPickerData(*contentSearchFilterOptions_, selectedSubBrandsIndexes_));
}

void ContentSearchInteractor::showCategoriesPicker() {
    if (contentSearchFilterOptions_) {
        presenter->presentPicker(categoriesPickerData(*contentSearchFilterOptions_, selectedCategoriesIndexes_));
    }
}

// Positions index the subBrand options, not the items. An empty list removes the filter and the
// chip's highlight.
void ContentSearchInteractor::updateSelectedSubBrands(std::vector<int> positions) {
    selectedSubBrandsIndexes_ = std::move(positions);
    presenter->setSubBrandsFilterSelected(!selectedSubBrandsIndexes_.empty());
    fetchFilteredContent();
}

void ContentSearchInteractor::updateSelectedCategories(std::vector<int> positions) {
    selectedCategoriesIndexes_ = std::move(positions);
    presenter->setCategoriesFilterSelected(!selectedCategoriesIndexes_.empty());
    fetchFilteredContent();
}

// Restarts the present term with the new selections. Before the first accepted search there is no
// query, so nothing is requested. Unlike a new term, this keeps the selections and leaves the
// filter row visible.
void ContentSearchInteractor::fetchFilteredContent() {
    if (!query_ || query_->empty()) return;
    items_.clear();
    presenter->clearResults();
    ++generation_;
    fetchContent(*query_, 0);
}

void ContentSearchInteractor::selectItem(std::size_t row) {
    if (row >= items_.size()) return;
    const auto& item = items_[row];
    // Images and GIFs are the types opened from the results; for other types the tap is still
    // tracked below but leads nowhere.
    if (item.type == ContentItemType::image || item.type == ContentItemType::gif) {
        ContentItemGate gate;
        gate.kind = item.type == ContentItemType::image ? ContentItemGate::Kind::image : ContentItemGate::Kind::gif;
        gate.item = item;
        presenter->route(gate);
    }
    if (auto tracker = dependencies->analyticsTracker()) {
        tracker->track(ContentSearchAnalytics(ContentSearchAnalytics::Kind::searchResultClick, item.id));
    }
}

}  //
