// ShowcaseInteractor.cpp — the showcase home's requests and what each answer changes.
#include "Home/ShowcaseInteractor.h"

#include <VirazEdad/Logger.h>
#include <VirazEdad/VizSessionManager.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/net/URL.h>

#include "Filter/UserSession.h"
#include "State/BannerLinkConverter.h"

namespace VizShowcase {
namespace zv_showcase_interactor {
namespace {

VirazEdad::VizSessionManager& session() { return VirazEdad::VizSessionManager::shared(); }

// Read from the session for each request. Without a current cycle the requests carry 0.
std::int64_t sessionCycleNumber() {
    const auto cycle = session().getCurrentCycle();
    return cycle ? cycle->number : 0;
}

// The context is not stored in the interactor but derived from the session's brand each time, so a
// brand switch takes effect with the next request built.
Context sessionContext() { return contextFromSessionBrand(VirazEdad::rawValue(session().getBrand())); }

// Hands a worker's answer to the main queue, keeping the interactor alive until it has run.
template <class Result, class Handle>
auto onMain(std::shared_ptr<ShowcaseInteractor> self, Handle handle) {
    // The inner closure copies the interactor pointer and the handler but moves the result, so a
    // large answer is not copied on its way and the callback stays usable after a call. Answers
    // handled this way run one after another on the main queue, whichever thread the worker used.
    return [self = std::move(self), handle = std::move(handle)](Result result) mutable {
        sdk::DispatchQueue::main().async([self, handle, result = std::move(result)]() mutable { handle(*self, result); });
    };
}

}  // namespace
}  // namespace zv_showcase_interactor

// Inside the body the plain names mean the parameters, which have already been moved from; code
// added here must reach the members through this.
ShowcaseInteractor::ShowcaseInteractor(std::shared_ptr<ShowcasePresenterProtocol> presenter,
                                       std::shared_ptr<ShowcaseQueryWorkerProtocol> showcaseQueryWorker,
                                       std::shared_ptr<OfferCardsQueryWorkerProtocol> offerCardsQueryWorker,
                                       std::shared_ptr<SyncBasketWorkerProtocol> syncBasketWorker,
                                       std::shared_ptr<ImageDownloaderDelegate> imageDownloader,
                                       std::shared_ptr<ShowcaseHostManagerProtocol> hostManager)
    : presenter(std::move(presenter)),
      showcaseQueryWorker(std::move(showcaseQueryWorker)),
      offerCardsQueryWorker(std::move(offerCardsQueryWorker)),
      syncBasketWorker(std::move(syncBasketWorker)),
      imageDownloader(std::move(imageDownloader)),
      hostManager(std::move(hostManager)) {
    // Read once: each showcase shown later carries this cycle, while the requests ask the session
    // for its number again. With no session cycle a default one is kept.
    const auto current = zv_showcase_interactor::session().getCurrentCycle();
    cycle = Cycle::fromSession(current.get()).value_or(Cycle{});
}

// Start of the home's loading chain: a ready host leads to the basket sync, and the sync leads to
// the showcase load. A host that is not ready ends the chain with the showcase error.
void ShowcaseInteractor::warmUp() {
    if (!hostManager) return;
    // Held weakly, so a slow warm-up does not keep a closed home alive; its answer is then
    // ignored.
    std::weak_ptr<ShowcaseInteractor> weak = weak_from_this();
    hostManager->warmup([weak](bool ready) {
        sdk::DispatchQueue::main().async([weak, ready] {
            auto self = weak.lock();
            if (!self) return;
            self->warmedUp_ = ready;
            if (ready) return self->syncBasket(true);
            if (self->presenter) self->presenter->presentShowcaseError();
        });
    });
}

// The flag matters only if the request itself fails. An answer that arrives loads the showcase
// whatever the flag says, unless it reports forbidden access.
void ShowcaseInteractor::syncBasket(bool loadShowcase) {
    if (!syncBasketWorker) return;
    std::weak_ptr<ShowcaseInteractor> weak = weak_from_this();
    syncBasketWorker->execute(SyncBasketRequest({zv_showcase_interactor::sessionCycleNumber()}),
                              [weak, loadShowcase](SyncBasketWorker::Result result) {
                                  sdk::DispatchQueue::main().async([weak, loadShowcase, result = std::move(result)] {
                                      if (auto self = weak.lock()) self->handleSync(result, loadShowcase);
                                  });
                              });
}

// Decides between four outcomes: a failed request loads only if the caller asked for it, basket
// data updates the basket and loads, forbidden access stops, and an answer with neither still
// loads, so a basket problem alone does not leave the home empty.
void ShowcaseInteractor::handleSync(const SyncBasketWorker::Result& result, bool loadShowcase) {
    if (!result) {
        if (loadShowcase) fetchShowcase();
        return;
    }
    const auto& answer = result.value();
    // Basket data takes precedence: errors that come along with it are not looked at.
    if (answer.data.syncBasket) {
        const auto& sync = *answer.data.syncBasket;
        // A missing total is kept apart from a basket of zero. Both give a count of 0, but the
        // presenter gets true as its second argument only when the total is missing.
        const bool hasTotal = sync.total.has_value();
        const std::int64_t count = sync.total.value_or(0);
        setBasketBadgeCount(count);
        // A missing cart id is passed on as an empty string, not skipped.
        consultant->setCartId(sync.cartId.value_or(""));
        if (presenter) presenter->presentBasketTotal(count, !hasTotal);
        // One load answers both the sync's own load and the caller's: the two would be alike.
        fetchShowcase();
        return;
    }
    std::string code;
    // Only the first error counts, and its code is converted before the comparison, so
    // forbiddenAccess has to be written in that same form. With no errors the code stays empty.
    if (answer.errors && !answer.errors->empty()) code = contextUppercased(answer.errors->front().extensions.code);
    if (code == forbiddenAccess) {
        if (presenter) presenter->presentForbiddenAccess();
        return;
    }
    fetchShowcase();
}

void ShowcaseInteractor::fetchShowcase() { loadShowcase(false); }

// The brand must be set before the load, because loadShowcase derives the request's context from
// the session; the other way round it would ask for the brand being left. The chosen sort is
// dropped first.
void ShowcaseInteractor::changeContext(Context context) {
    consultant->setSelectedSortOption(std::nullopt);
    zv_showcase_interactor::session().setBrand(context == Context::vivozi ? VirazEdad::VizBrand::vivozi : VirazEdad::VizBrand::zodod);
    loadShowcase(true);
}

void ShowcaseInteractor::loadShowcase(bool isContextChange) {
    if (!showcaseQueryWorker) return;
    // Built on the caller's side, before the change of queue, so the request keeps the brand and
    // cycle of this moment even if the session changes before the worker starts.
    ShowcaseQueryRequest request({zv_showcase_interactor::sessionContext(), zv_showcase_interactor::sessionCycleNumber()});
    // Requires the interactor to be owned by a shared_ptr, so no load can be started from its
    // constructor.
    auto self = shared_from_this();
    auto worker = showcaseQueryWorker;
    auto done = zv_showcase_interactor::onMain<ShowcaseQueryWorker::Result>(
        self, [isContextChange](ShowcaseInteractor& interactor, const ShowcaseQueryWorker::Result& result) {
            interactor.handleShowcase(result, isContextChange);
        });
    // The worker starts on a background queue and its answer comes back through onMain to
    // handleShowcase, along with the flag that tells a brand switch from a plain load.
    sdk::DispatchQueue::global().async([worker, request = std::move(request), done = std::move(done)]() mutable {
        worker->execute(std::move(request), std::move(done));
    });
}

void ShowcaseInteractor::handleShowcase(const ShowcaseQueryWorker::Result& result, bool isContextChange) {
    // A failure shows the error that fits the kind of load and hides the banners. The showcase
    // kept in response is left as it was.
    if (!result) {
        if (presenter) {
            isContextChange ? presenter->presentContextError() : presenter->presentShowcaseError();
            presenter->presentHiddenBanners();
        }
        return;
    }
    const auto& data = result.value().data;
    // A brand switch leaves the consultant's data alone; only a plain load refreshes it.
    if (!isContextChange) consultant->update(data.consultantSection);
    // This copy is what response later holds, and downloadBannerImage and selectBanner look their
    // banners up there by index.
    ShowcaseModels::Response loaded{data.bannersSection, data.contextSelectorSection, cycle, data.categorySection};
    // A load keeps its showcase before it is shown; a brand switch once its brand is shown.
    if (!isContextChange) response = loaded;
    if (presenter) {
        isContextChange ? presenter->presentContextChange(loaded) : presenter->presentShowcase(loaded);
        if (!loaded.banner.banners.empty())
            presenter->presentBanners(loaded.banner);
        else
            presenter->presentHiddenBanners();
    }
    if (isContextChange) response = loaded;
}

// Serves both a new listing and a further page. The category may be a reference to
// selectedCategory itself, as when loadMoreCards calls, so selectedCategory must not be cleared
// before the category has been read.
void ShowcaseInteractor::fetchCards(const Category& category, bool resetPage, std::optional<std::string> sortBy,
                                    std::optional<FilterOptions> filterOptions) {
    // The parameters hide the members of the same name and are empty shells after the move, so the
    // request below is filled from the members.
    this->sortBy = std::move(sortBy);
    this->filterOptions = std::move(filterOptions);
    // A new listing number makes answers still under way outdated: if listing 4 is loading when
    // the number becomes 5, the answer marked 4 is dropped in handleCards.
    if (resetPage) {
        currentCardsPage = 1;
        totalCardsPage = unknownTotalPages;
        ++listing_;
    }
    selectedCategory = category;
    if (!offerCardsQueryWorker) return;
    OfferCardsModels::Request variables;
    variables.context = std::string(rawValue(zv_showcase_interactor::sessionContext()));
    variables.category = category.id;
    variables.cycle = zv_showcase_interactor::sessionCycleNumber();
    variables.page = currentCardsPage;
    variables.size = cardsPageSize;
    variables.sortBy = this->sortBy;
    variables.filterOptions = this->filterOptions;
    variables.lastProduct = lastProductCode;
    // Both are copied into the callback, since the members may have moved on by the time the
    // answer arrives.
    const auto listing = listing_;
    const auto page = currentCardsPage;
    offerCardsQueryWorker->execute(CardsQueryRequest(std::move(variables)),
                                   zv_showcase_interactor::onMain<OfferCardsQueryWorker::Result>(
                                       shared_from_this(), [listing, page](ShowcaseInteractor& interactor, const OfferCardsQueryWorker::Result& result) {
                                           interactor.handleCards(result, listing, page);
                                       }));
}

void ShowcaseInteractor::handleCards(const OfferCardsQueryWorker::Result& result, std::uint64_t listing, std::int64_t page) {
    // The answer of a listing the consultant has left is not shown: a late answer for another
    // category, sort or filter would put its cards under the chip and options now chosen.
    if (listing != listing_) return;
    if (!result) {
        if (presenter) presenter->presentCardsError();
        return;
    }
    if (!selectedCategory) return;
    const auto& data = result.value().data;
    const auto& cards = data.cardSection.cards;
    // Cleared first, so a page without cards, or whose last card has no products, leaves no old
    // code behind. If the last card holds products P2 and P3, the next request carries the code of
    // P3.
    lastProductCode.reset();
    if (!cards.empty() && cards.back().products && !cards.back().products->empty()) lastProductCode = cards.back().products->back().code;
    totalCardsPage = data.cardSection.totalPages;
    if (!presenter) return;
    // The last-page mark compares the page this answer was requested for, not currentCardsPage,
    // which loadMoreCards may already have raised. Page 3 of 3 gives true.
    presenter->presentCards(cards, page == totalCardsPage, *selectedCategory);
    if (data.sortOptionsSection && !data.sortOptionsSection->sortOptions.empty()) presenter->presentSortOptions(*data.sortOptionsSection);
    // The filter sheet shows the category's filters with the ones the consultant chose marked.
    if (selectedCategory->filterData) {
        // Rebuilt with each shown page of cards, from the category's filters and the options
        // stored in the user session.
        auto& session = UserSession::shared();
        session.showcaseFilterViewModel = FilterViewModel::make(*selectedCategory->filterData, session.showcaseFilterOptions);
    }
}

// With a total of 3, calls on pages 1 and 2 request pages 2 and 3, and a call on page 3 does
// nothing.
void ShowcaseInteractor::loadMoreCards() {
    if (!selectedCategory) return;
    if (currentCardsPage >= totalCardsPage) return;
    currentCardsPage += 1;
    // Passing false keeps the listing number, so this page counts as part of the same listing,
    // with the same sort and filters.
    fetchCards(*selectedCategory, false, sortBy, filterOptions);
}

void ShowcaseInteractor::downloadBannerImage(std::size_t index, ImageCompletion completion) {
    // The completion runs once on every path: with the picture, or with none.
    auto noImage = [completion] {
        if (completion) sdk::DispatchQueue::main().async([completion] { completion(std::nullopt); });
    };
    // The order matters: response must exist before its banners are counted, and the index must be
    // in range before it is used below. The empty answer is queued, so the caller does not get it
    // before this call returns.
    if (!response || index >= response->banner.banners.size() || !imageDownloader) return noImage();
    const auto url = sdk::URL::fromString(response->banner.banners[index].image);
    if (!url) return noImage();
    // A strong pointer, so the interactor lives until the download has answered.
    auto self = shared_from_this();
    imageDownloader->download(*url, [self, completion](std::optional<sdk::Data> data, std::shared_ptr<const sdk::URLResponse>,
                                                      std::optional<sdk::Error>) {
        if (!completion) return;
        // Missing data is what marks a failed download; the error itself is not examined. Without
        // a presenter the data cannot be turned into a picture, so the answer is also none.
        if (!data || !self->presenter) {
            sdk::DispatchQueue::main().async([completion] { completion(std::nullopt); });
            return;
        }
        self->presenter->presentBannerImage(std::move(*data), completion);
    });
}

// A tap turns into at most one presenter call. A banner without a link, or with a link that cannot
// be converted, does nothing.
void ShowcaseInteractor::selectBanner(std::size_t index) {
    if (!response || !response->banner.bannersWithLink) return;
    const auto banner = response->banner.bannerWithLink(index);
    if (!banner || !banner->link) return;
    const auto target = BannerLinkConverter::convert(*banner->link);
    if (!target || !presenter) return;
    // Checked before the root, and both ways out of this branch return, so a refused outside link
    // is not tried as a showcase path.
    if (target->externalLink) {
        // Only an https address found in the link opens outside; the link's own text never does.
        if (const auto address = BannerLinkConverter::secureWebAddress(*target->externalLink))
            return presenter->presentBannerURL(*address, *banner);
        VirazEdad::Logger::warning("A banner link to outside the showcase was refused: it holds no https address.");
        return;
    }
    if (!target->root) return;
    switch (*target->root) {
        // A search link without a text opens the search with an empty one.
        case BannerRootPath::searchCards: return presenter->presentBannerSearch(target->searchText.value_or(""), *banner);
        case BannerRootPath::zodod:
        case BannerRootPath::vivozi: {
            if (!target->category) return;
            const Context context = *target->root == BannerRootPath::vivozi ? Context::vivozi : Context::zodod;
            // With an offers list the category is shown directly and no pending link is left
            // behind.
            if (target->offersList) return presenter->presentBannerCategory(context, *target->category, target->offersList, *banner);
            // Stored before the context is presented, so the link is already there when the
            // category row looks for a pending category to open.
            links->setPending(LinkSingleton::Kind::banner, target->category, context);
            return presenter->presentBannerContext(context, *target->category, *banner);
        }
    }
}

// The bytes are already here, so there is no download. Without them the completion runs at once,
// inside this call, unlike in downloadBannerImage.
void ShowcaseInteractor::loadImage(std::optional<ImageBytes> data, ImageCompletion completion) {
    if (!data) {
        if (completion) completion(std::nullopt);
        return;
    }
    if (presenter) presenter->presentCardImage(std::move(*data), std::move(completion));
}

}  // namespace VizShowcase
