// CardSearchInteractor.cpp — the search requests and what their answers change.
#include "CardSearch/CardSearchInteractor.h"

#include <VirazEdad/Logger.h>
#include <VirazEdad/VizSessionManager.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/net/URL.h>

#include "Filter/UserSession.h"
#include "Models/CardViewModel.h"

namespace VizShowcase {
namespace zv_card_search_interactor {
namespace {

// Sends product searches and applies their answers to the interactor's own fields, the session's
// filters and the consultant state before telling the presenter. searchCards, loadMoreCards and
// reloadCards meet in send, which numbers each request; the worker is started on a global queue
// and its answer comes back to the main queue, where handle checks the number. The history, basket
// and picture calls run beside this path and carry no number. The presenter is used without a null
// check, so construction must supply one.
std::int64_t sessionCycle() {
    const auto cycle = VirazEdad::VizSessionManager::shared().getCurrentCycle();
    return cycle ? cycle->number : 0;
}

}  // namespace
}  // namespace zv_card_search_interactor

CardSearchInteractor::CardSearchInteractor(std::shared_ptr<CardSearchWorkerProtocol> cardSearchWorker,
                                           std::shared_ptr<ImageDownloaderDelegate> imageDownloader,
                                           std::shared_ptr<CardSearchPresenterProtocol> presenter,
                                           std::shared_ptr<CleanSearchHistoryWorkerProtocol> cleanSearchHistoryWorker,
                                           std::shared_ptr<SyncBasketWorkerProtocol> syncBasketWorker)
    : cardSearchWorker_(std::move(cardSearchWorker)),
      imageDownloader_(std::move(imageDownloader)),
      presenter_(std::move(presenter)),
      cleanSearchHistoryWorker_(std::move(cleanSearchHistoryWorker)),
      syncBasketWorker_(std::move(syncBasketWorker)) {}

// Called from loadMoreCards, the term, sort and filters are references to this object's own
// fields. The assignments then copy a field onto itself, which is harmless, but clearing one of
// those fields before the request is built would empty the argument too.
void CardSearchInteractor::searchCards(const std::string& term, std::int64_t page, const std::optional<std::string>& sortBy,
                                       const std::optional<FilterOptions>& filterOptions, std::optional<bool> calcFilterData) {
    filterOptions_ = filterOptions;
    UserSession::shared().cardSearchFilterOptions = filterOptions;
    CardSearchModels::Request variables{zv_card_search_interactor::sessionCycle(), term, page, size, sortBy, "", filterOptions,
                                        calcFilterData, lastProductCode_};
    send(variables);
    page_ = page;
    searchedTerm_ = term;
    sortBy_ = sortBy;
}

// The number goes up before the work is queued, so an answer still on its way is outdated from
// this moment: with requests 1 and 2 sent, the answer to 1 finds generation_ at 2 and is dropped.
void CardSearchInteractor::send(const CardSearchModels::Request& variables) {
    const std::uint64_t generation = ++generation_;
    loading_ = true;
    lastRequest_ = variables;
    auto worker = cardSearchWorker_;
    std::weak_ptr<CardSearchInteractor> weak = weak_from_this();
    sdk::DispatchQueue::global().async([worker, variables, weak, generation] {
        if (!worker) return;
        // The request travels with its answer, so handle judges the page that was asked for and
        // not whatever page_ holds by then. The weak pointer lets a closed search go without
        // waiting for the network.
        worker->execute(CardSearchRequest(variables), [weak, variables, generation](CardSearchWorker::Result result) {
            sdk::DispatchQueue::main().async([weak, variables, generation, result = std::move(result)] {
                if (auto self = weak.lock()) self->handle(generation, variables, result);
            });
        });
    });
}

void CardSearchInteractor::loadMoreCards() {
    // One page at a time: a second page asked for while one is on its way would drop that one's
    // answer (a superseded search's answer is dropped, below) and its cards with it.
    if (loading_) return;
    // Asks for no filter data, since handle keeps the filters it already has when an answer brings
    // none.
    searchCards(searchedTerm_, page_ + 1, sortBy_, filterOptions_, false);
}

void CardSearchInteractor::reloadCards() {
    // The retry sends the failed request as it was, its sort and filter-data flag included: a
    // retry without the sort would bring the results back unsorted while the chosen sort still
    // shows as chosen, and a new term's retry without the flag would keep the earlier term's filters.
    if (!lastRequest_ || loading_) return;
    send(*lastRequest_);
}

void CardSearchInteractor::handle(std::uint64_t generation, const CardSearchModels::Request& variables,
                                  const CardSearchWorker::Result& result) {
    // Only the latest search's answer is shown: an earlier one arriving late would put the
    // results of a term, sort or filter no longer asked for in their place.
    if (generation != generation_) return;
    // Cleared only for the latest request and before the error return, or reloadCards would refuse
    // the retry after a failure.
    loading_ = false;
    if (!result) return presenter_->presentError();
    const auto& data = result.value().data;
    const auto& section = data.cardsSearch;

    // Reset first, so that a page whose last card has no products leaves no code from an earlier
    // page behind. Otherwise the code is that of the last product in the last card.
    lastProductCode_.reset();
    if (!section.cards.empty()) {
        const auto& products = section.cards.back().products;
        if (products && !products->empty()) lastProductCode_ = products->back().code;
    }
    ConsultantSingleton::shared().setSearchHistory(section.searchHistory ? std::optional(section.searchHistory->terms) : std::nullopt);
    if (data.sortOptionsSection) presenter_->presentSortOptions(data.sortOptionsSection->sortOptions);
    auto& session = UserSession::shared();
    // An answer without filter data keeps the earlier data. The filter sheet's model is still
    // rebuilt each time, so that it follows the filter options now in the session.
    if (section.filterData) filterData_ = section.filterData;
    if (filterData_) session.cardSearchFilterViewModel = FilterViewModel::make(*filterData_, session.cardSearchFilterOptions);

    if (section.cards.empty()) return presenter_->presentEmptyState();
    // With three pages in total, the answer for page 3 is the last and the one for page 2 is not.
    const bool isLastPage = section.totalPages == variables.page;
    const CardSearchModels::CardPage page{section, isLastPage};
    if (variables.page <= 1) presenter_->presentCards(page);
    else presenter_->presentMoreCards(page);
}

void CardSearchInteractor::cleanSearchHistory() {
    // The stored terms go at once, without waiting for the mutation. If it fails they stay cleared
    // here and the screen is not told.
    ConsultantSingleton::shared().setSearchHistory(std::nullopt);
    auto worker = cleanSearchHistoryWorker_;
    // Held strongly, unlike in send: the interactor lives until the mutation's callback is
    // released, even when the screen has closed.
    auto self = shared_from_this();
    sdk::DispatchQueue::global().async([worker, self] {
        if (!worker) return;
        worker->execute(CleanSearchHistoryMutation(), [self](CleanSearchHistoryWorker::Result result) {
            if (!result) return;
            sdk::DispatchQueue::main().async([self] { self->presenter_->presentSearchHistoryCleaned(); });
        });
    });
}

void CardSearchInteractor::syncBasket() {
    if (!syncBasketWorker_) return;
    std::weak_ptr<CardSearchInteractor> weak = weak_from_this();
    syncBasketWorker_->execute(SyncBasketRequest(SyncBasketModels::Request{zv_card_search_interactor::sessionCycle()}),
                               [weak](SyncBasketWorker::Result result) {
                                   sdk::DispatchQueue::main().async([weak, result = std::move(result)] {
                                       if (!result) {
                                           VirazEdad::Logger::error(std::string(VirazEdad::errorDescription(result.error())));
                                           return;
                                       }
                                       const auto& sync = result.value().data.syncBasket;
                                       // The count is stored before the presenter is called,
                                       // because the screen reads it from there. An answer without
                                       // a basket, or without a total, counts as 0. The count and
                                       // cart id are written even when the interactor is gone, as
                                       // they are shared with other screens.
                                       setBasketBadgeCount(sync ? sync->total.value_or(0) : 0);
                                       ConsultantSingleton::shared().setCartId(sync ? sync->cartId.value_or("") : std::string());
                                       if (auto self = weak.lock()) self->presenter_->presentBasketCount();
                                   });
                               });
}

void CardSearchInteractor::downloadImage(const std::string& url, ImageCompletion completion) {
    auto address = sdk::URL::fromString(url);
    if (!address || url.empty() || !imageDownloader_) {
        // This refusal is answered straight away on the caller's thread; the later outcomes reach
        // the completion through the main queue.
        if (completion) completion(std::nullopt);
        return;
    }
    std::weak_ptr<CardSearchInteractor> weak = weak_from_this();
    imageDownloader_->download(*address, [weak, completion = std::move(completion)](std::optional<sdk::Data> data,
                                                                                     std::shared_ptr<const sdk::URLResponse>,
                                                                                     std::optional<sdk::Error>) {
        auto self = weak.lock();
        // A search closed during the download still answers its caller, with nothing, even if the
        // bytes arrived.
        if (!data || !self) {
            if (completion) sdk::DispatchQueue::main().async([completion] { completion(std::nullopt); });
            return;
        }
        self->presenter_->presentImage(*data, completion);
    });
}

}  // namespace VizShowcase
