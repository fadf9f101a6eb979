// CardSearchInteractor.h — one product search: its term, page, sort and filters, the pages of
// results, the clean-history mutation, the basket count and the cards' pictures.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "CardSearch/CardSearchPresenter.h"
#include "Foundation/ImageDownloader.h"
#include "Models/ConsultantSingleton.h"
#include "Network/MutationWorker.h"
#include "Network/QueryWorker.h"

namespace VizShowcase {

class CardSearchInteractorProtocol {
public:
    virtual ~CardSearchInteractorProtocol() = default;
    virtual void searchCards(const std::string& term, std::int64_t page, const std::optional<std::string>& sortBy,
                             const std::optional<FilterOptions>& filterOptions, std::optional<bool> calcFilterData) = 0;
    virtual void loadMoreCards() = 0;
    virtual void reloadCards() = 0;
    virtual void cleanSearchHistory() = 0;
    virtual void syncBasket() = 0;
    virtual void downloadImage(const std::string& url, ImageCompletion completion) = 0;
};

// Called on the main queue; every answer is handled there, where the shared state (consultant,
// filter, basket count) is written. Each request carries its term, page and a generation: the
// answer of a request that a later one replaced is dropped. Page 1 starts a new listing, which
// sends no last product; further pages send the last product of the page before.
class CardSearchInteractor final : public CardSearchInteractorProtocol, public std::enable_shared_from_this<CardSearchInteractor> {
public:
    static constexpr std::int64_t defaultSize = 8;

    CardSearchInteractor(std::shared_ptr<CardSearchWorkerProtocol> cardSearchWorker, std::shared_ptr<ImageDownloaderDelegate> imageDownloader,
                         std::shared_ptr<CardSearchPresenterProtocol> presenter,
                         std::shared_ptr<CleanSearchHistoryWorkerProtocol> cleanSearchHistoryWorker,
                         std::shared_ptr<SyncBasketWorkerProtocol> syncBasketWorker);

    void searchCards(const std::string& term, std::int64_t page, const std::optional<std::string>& sortBy,
                     const std::optional<FilterOptions>& filterOptions, std::optional<bool> calcFilterData) override;
    // The next page of the listing; refused on its last page and while a page is on its way.
    void loadMoreCards() override;
    // Sends the latest request again as it was, sort included.
    void reloadCards() override;
    void cleanSearchHistory() override;
    void syncBasket() override;
    // The completion runs once: with the picture, or with nothing for an unusable address, a
    // failed download or bytes that are no picture.
    void downloadImage(const std::string& url, ImageCompletion completion) override;

    const std::int64_t size = defaultSize;
    std::int64_t page() const { return page_; }
    const std::string& searchedTerm() const { return searchedTerm_; }
    const std::optional<std::string>& sortBy() const { return sortBy_; }
    const std::optional<FilterOptions>& filterOptions() const { return filterOptions_; }
    const std::optional<FilterData>& filterData() const { return filterData_; }
    const std::optional<std::int64_t>& lastProductCode() const { return lastProductCode_; }
    bool isLoading() const { return loading_; }

private:
    void send(const CardSearchModels::Request& variables);
    void handle(std::uint64_t generation, const CardSearchModels::Request& variables, const CardSearchWorker::Result& result);

    std::shared_ptr<CardSearchWorkerProtocol> cardSearchWorker_;
    std::shared_ptr<ImageDownloaderDelegate> imageDownloader_;
    std::shared_ptr<CardSearchPresenterProtocol> presenter_;
    std::shared_ptr<CleanSearchHistoryWorkerProtocol> cleanSearchHistoryWorker_;
    std::shared_ptr<SyncBasketWorkerProtocol> syncBasketWorker_;

    std::int64_t page_ = 1;
    std::string searchedTerm_;
    std::optional<std::string> sortBy_;
    std::optional<FilterOptions> filterOptions_;
    std::optional<FilterData> filterData_;
    std::optional<std::int64_t> lastProductCode_;
    std::optional<CardSearchModels::Request> lastRequest_;
    std::uint64_t generation_ = 0;
    bool loading_ = false;
};

}  // namespace VizShowcase
