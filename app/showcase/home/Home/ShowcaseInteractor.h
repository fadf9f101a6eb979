// ShowcaseInteractor.h — the showcase home's logic: the host's warm-up, the basket count and
// cart, the showcase of the session's brand and cycle, the brand switch, the offer cards of a
// category page by page, banner pictures and banner links. Every answer is handled on the main
// queue, where the interactor's fields and the shared state are read and written.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <VizShowcase/ShowcaseHostManagerProtocol.h>

#include "Foundation/ImageDownloader.h"
#include "Home/ShowcasePresenter.h"
#include "Models/ConsultantSingleton.h"
#include "Models/FilterOptions.h"
#include "Network/QueryWorker.h"
#include "State/LinkSingleton.h"

namespace VizShowcase {

class ShowcaseInteractorProtocol {
public:
    virtual ~ShowcaseInteractorProtocol() = default;
    virtual void warmUp() = 0;
    virtual void syncBasket(bool loadShowcase) = 0;
    virtual void fetchShowcase() = 0;
    virtual void changeContext(Context context) = 0;
    virtual void fetchCards(const Category& category, bool resetPage, std::optional<std::string> sortBy,
                            std::optional<FilterOptions> filterOptions) = 0;
    virtual void loadMoreCards() = 0;
    virtual void downloadBannerImage(std::size_t index, ImageCompletion completion) = 0;
    virtual void selectBanner(std::size_t index) = 0;
    virtual void loadImage(std::optional<ImageBytes> data, ImageCompletion completion) = 0;
    virtual std::shared_ptr<ShowcaseHostManagerProtocol> host() const = 0;
    virtual std::optional<Category> currentCategory() const = 0;
    virtual std::optional<std::string> currentSortBy() const = 0;
    virtual std::optional<FilterOptions> currentFilterOptions() const = 0;
};

class ShowcaseInteractor final : public ShowcaseInteractorProtocol, public std::enable_shared_from_this<ShowcaseInteractor> {
public:
    static constexpr std::int64_t cardsPageSize = 8;
    static constexpr std::string_view forbiddenAccess = "FORBIDDEN_ACCESS";
    static constexpr std::int64_t unknownTotalPages = std::numeric_limits<std::int64_t>::max();

    ShowcaseInteractor(std::shared_ptr<ShowcasePresenterProtocol> presenter, std::shared_ptr<ShowcaseQueryWorkerProtocol> showcaseQueryWorker,
                       std::shared_ptr<OfferCardsQueryWorkerProtocol> offerCardsQueryWorker,
                       std::shared_ptr<SyncBasketWorkerProtocol> syncBasketWorker, std::shared_ptr<ImageDownloaderDelegate> imageDownloader,
                       std::shared_ptr<ShowcaseHostManagerProtocol> hostManager);

    void warmUp() override;
    void syncBasket(bool loadShowcase) override;
    void fetchShowcase() override;
    void changeContext(Context context) override;
    void fetchCards(const Category& category, bool resetPage, std::optional<std::string> sortBy,
                    std::optional<FilterOptions> filterOptions) override;
    void loadMoreCards() override;
    void downloadBannerImage(std::size_t index, ImageCompletion completion) override;
    void selectBanner(std::size_t index) override;
    void loadImage(std::optional<ImageBytes> data, ImageCompletion completion) override;
    std::shared_ptr<ShowcaseHostManagerProtocol> host() const override { return hostManager; }
    std::optional<Category> currentCategory() const override { return selectedCategory; }
    std::optional<std::string> currentSortBy() const override { return sortBy; }
    std::optional<FilterOptions> currentFilterOptions() const override { return filterOptions; }

    Cycle cycle;
    std::shared_ptr<ShowcasePresenterProtocol> presenter;
    std::shared_ptr<ShowcaseQueryWorkerProtocol> showcaseQueryWorker;
    std::shared_ptr<OfferCardsQueryWorkerProtocol> offerCardsQueryWorker;
    std::shared_ptr<SyncBasketWorkerProtocol> syncBasketWorker;
    std::shared_ptr<ImageDownloaderDelegate> imageDownloader;
    std::optional<ShowcaseModels::Response> response;
    std::shared_ptr<ShowcaseHostManagerProtocol> hostManager;
    std::int64_t currentCardsPage = 1;
    std::int64_t totalCardsPage = unknownTotalPages;
    std::optional<Category> selectedCategory;
    std::optional<std::string> sortBy;
    std::optional<FilterOptions> filterOptions;
    std::optional<std::int64_t> lastProductCode;

    // The shared states it writes (the process's own unless a test gives others).
    ConsultantSingleton* consultant = &ConsultantSingleton::shared();
    LinkSingleton* links = &LinkSingleton::shared();

private:
    void loadShowcase(bool isContextChange);
    void handleShowcase(const ShowcaseQueryWorker::Result& result, bool isContextChange);
    void handleSync(const SyncBasketWorker::Result& result, bool loadShowcase);
    void handleCards(const OfferCardsQueryWorker::Result& result, std::uint64_t listing, std::int64_t page);

    // Every new listing (category, brand, sort or filters) gets a new number; an answer of an
    // earlier listing is dropped.
    std::uint64_t listing_ = 0;
};

}  // namespace VizShowcase
