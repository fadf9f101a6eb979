// Stickers.cpp — sticker requests, services, search and paging.
#include "Stickers.h"

#include <algorithm>
#include <cctype>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/JSON.h>

namespace Rovada {
namespace {
using RovadaCore::Language;

// Turns a search term into pages of sticker products and into the messages shown when there are
// none. A search runs from ProductViewModel to ProductsInteractor, which waits out a pause, and on
// to a service that builds the query and sends it. The answer comes back on the main queue and
// climbs up through weak references, so it is dropped once its receiver is gone. The generation
// number in the interactor and the term and last-action checks in the view model keep answers of
// an old search out of a new list.
std::string brandWord() { return std::string(RovadaCore::brand::rawValue(RovadaServices::zizoBrand)); }

bool allDigits(const std::string& text) {
    // The empty text is refused first because all_of holds for an empty range, which would put a
    // "sku:" without a value into the query. The unsigned char parameter matters too: isdigit is
    // undefined for negative values, which accented letters can give as plain char.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

template <class Request>
RovadaCore::TaskHandle send(const RovadaCore::HttpAdapterProtocol& adapter, const Request& request,
                            StickerService::Completion completion) {
    using Reply = RovadaCore::NestedDataResponse<ProductResponse>;
    return adapter.request<Reply>(request, [completion = std::move(completion)](
                                               sdk::Result<Reply, RovadaCore::HttpRequestError> result) {
        // The result sits behind a shared pointer so the queued closure stays copyable while the
        // result itself is moved on. Completions run on the main queue, which is why the
        // interactor can change its state in them without a lock.
        auto shared = std::make_shared<decltype(result)>(std::move(result));
        sdk::DispatchQueue::main().async([completion, shared] { completion(std::move(*shared)); });
    });
}

const char* byLanguage(const char* pt, const char* en, const char* es) {
    switch (RovadaServices::language) {
        case Language::brazil: return pt;
        case Language::malaysia: return en;
        // Every language other than the two above gets the Spanish text.
        default: return es;
    }
}
}  // namespace

void from_json(const nlohmann::json& json, Product& out) {
    sdk::json::require(json, "imageUrl", out.imageUrl);
    sdk::json::require(json, "sku", out.sku);
}
void to_json(nlohmann::json& json, const Product& value) { json = {{"imageUrl", value.imageUrl}, {"sku", value.sku}}; }
// The list is read from the key "sticker", the field that both queries ask for.
void from_json(const nlohmann::json& json, ProductResponse& out) { sdk::json::require(json, "sticker", out.products); }

std::string ProductSkuRequest::query() const {
    std::string arguments;
    // A text with anything but digits is left out, so the query then asks for the unfiltered list.
    // For "123" and page 0 the arguments read sku:123, page:0 and then the brand.
    if (allDigits(sku)) arguments = "sku:" + sku + ",";
    return R"({"query":"query { sticker()" + arguments + " page:" + std::to_string(page) + ", brand: " + brandWord() +
           R"() { imageUrl nid sku }}"})";
}

std::string ProductTagRequest::query() const {
    std::string arguments;
    // The query is itself a string inside JSON, so the quotes around the tags carry a backslash.
    // Tags "azul" on page 2 give tags:\"azul\", page:2. With no tags the list starts with a comma,
    // which GraphQL ignores.
    if (!tags.empty()) arguments = R"(tags:\")" + ContentGateway::escapedStringLiteral(tags) + R"(\")";
    return R"({"query":"query { sticker()" + arguments + ", page:" + std::to_string(page) + ", brand: " + brandWord() +
           R"() { imageUrl nid sku }}"})";
}

RovadaCore::TaskHandle StickerSkuService::getStickers(std::int64_t page, const std::optional<std::string>& term,
                                                      Completion completion) {
    return send(*httpAdapter_, ProductSkuRequest(term.value_or(""), page), std::move(completion));
}

RovadaCore::TaskHandle StickerTagService::getStickers(std::int64_t page, const std::optional<std::string>& term,
                                                      Completion completion) {
    return send(*httpAdapter_, ProductTagRequest(term.value_or(""), page), std::move(completion));
}

RovadaCore::AnalyticEvent ProductsViewAnalytics::asAnalyticEvent() const {
    return RovadaCore::AnalyticEvent(std::nullopt, std::nullopt, "my disclosure - custom",
                                     kind_ == Kind::emptyResults ? "no results found" : "search", term_, 0, std::nullopt);
}

ProductsInteractor::~ProductsInteractor() {
    if (timer_) timer_->invalidate();
}

// Restarts the pause on every call and drops what the previous search left behind. With "1", "12"
// and "123" typed inside one pause, only the timer of "123" survives to send a request and to be
// tracked, so analytics counts searches and not keystrokes.
void ProductsInteractor::getStickers(const std::optional<std::string>& term) {
    if (timer_) timer_->invalidate();
    if (dataTask_) dataTask_->cancel();
    dataTask_.reset();
    // Timer and answer both compare their copy of this number with the current one; a mismatch
    // means a newer search has begun.
    const auto generation = ++searchGeneration_;
    // A page of the old term may still be on its way; left set, it would block the same page
    // number for the new term.
    pageInFlight_.reset();
    std::weak_ptr<ProductsInteractor> weak = weak_from_this();
    timer_ = sdk::Timer::scheduledTimer(debounceInterval, false, [weak, term, generation](sdk::Timer&) {
        auto self = weak.lock();
        if (!self || generation != self->searchGeneration_) return;
        if (auto tracker = self->dependencies_->analyticsTracker())
            tracker->track(ProductsViewAnalytics(ProductsViewAnalytics::Kind::didSearchAnyResult, term.value_or("")));
        self->dataTask_ = self->service_->getStickers(0, term, [weak, term, generation](auto result) {
            auto self = weak.lock();
            // A search that a newer one replaced (and cancelled) ends here, silently.
            if (!self || generation != self->searchGeneration_) return;
            self->dataTask_.reset();
            if (!result) {
                self->handleError(result.error());
                return;
            }
            if (auto output = self->output_.lock()) output->productsDidFetch(result.value().data.products, term);
        });
    });
}

void ProductsInteractor::getNextPage(std::int64_t page, const std::optional<std::string>& term) {
    // One request per page at a time: a second ask for the page on its way would be counted
    // twice and skip the page after it.
    if (pageInFlight_ == page) return;
    pageInFlight_ = page;
    const auto generation = searchGeneration_;
    std::weak_ptr<ProductsInteractor> weak = weak_from_this();
    // The request's handle is not kept in dataTask_, so a new search does not cancel it there; the
    // generation check below discards its answer instead.
    service_->getStickers(page, term, [weak, page, generation](auto result) {
        auto self = weak.lock();
        if (!self) return;
        // A page asked before the latest search ends here: its products are the old term's and
        // would otherwise be appended to the new term's list once that one asks for a page.
        if (generation != self->searchGeneration_) return;
        // Cleared before the error is handled, since a retry asks for the same page and would
        // otherwise be turned away by the check at the top.
        if (self->pageInFlight_ == page) self->pageInFlight_.reset();
        if (!result) {
            self->handleError(result.error());
            return;
        }
        if (auto output = self->output_.lock()) output->nextPageDidFetch(result.value().data.products, page);
    });
}

void ProductsInteractor::handleError(const RovadaCore::HttpRequestError& error) {
    auto output = output_.lock();
    if (!output) return;
    // The pointer is null when the error did not come from the adapter; such errors count as
    // general failures.
    const auto* adapter = error.adapterError();
    if (adapter && adapter->kind() == RovadaCore::HttpAdapterError::Case::noInternet) output->productsInternetError();
    else output->productsErrorToFetch();
}

std::string StickerTexts::noResultsTitle() {
    return byLanguage("Não encontramos resultados para essa busca.", "No results founded for this search",
                      "La búsqueda no encontró ningún resultado");
}
std::string StickerTexts::noResultsMessage(bool freeText) {
    if (freeText)
        return byLanguage("Verifique se o nome ou código foi digitado corretamente.",
                          "Make sure the name or code has been entered correctly.",
                          "Verifique que el nombre o el código estén ingresados \u200b\u200bcorrectamente.");
    return byLanguage("Verifique o código pesquisado.", "Please check the product ID", "Verifique el código ingresado.");
}
std::string StickerTexts::failureTitle() {
    return byLanguage("Ops, tivemos um problema!", "Oops, we had a problem!", "Ups, tuvimos un problema!");
}
std::string StickerTexts::failureMessage() {
    return byLanguage(
        "Estamos com uma instabilidade em nossos sistemas.\nPor favor, volte mais tarde ou entre em contato com nosso atendimento.",
        "We have an instability in our systems.\nPlease come back later or contact our customer service",
        "Estamos experimentando inestabilidad en nuestros sistemas.\nPor favor intente más tarde.");
}
std::string StickerTexts::offlineTitle() { return byLanguage("Sem internet :(", "No internet :(", "Sin internet :("); }
std::string StickerTexts::offlineMessage() {
    return byLanguage("Verifique sua conexão Wi-fi ou seus dados móveis.", "Check your Wi-fi connection or your mobile data.",
                      "Verifica tu conexión wifi o tus datos móviles.");
}

std::shared_ptr<ProductViewModel> ProductViewModel::make(std::shared_ptr<ProductsInteractorProtocol> interactor,
                                                         std::shared_ptr<DependencyContainer> dependencies) {
    auto model = std::make_shared<ProductViewModel>(interactor, std::move(dependencies));
    // The model can be handed over only once a shared pointer owns it, hence this step after
    // construction. The model owns the interactor, which refers back weakly, so the two form no
    // cycle.
    interactor->setOutput(model);
    return model;
}

// Hands the view the whole list gathered so far, not just the latest page.
void ProductViewModel::publish() {
    std::vector<ProductsCellViewModel> cells;
    for (const auto& p : newProducts_) cells.push_back({p.imageUrl, p.sku});
    if (auto view = view_.lock()) view->didGetSticker(cells);
}

void ProductViewModel::getNextPage() {
    if (isLastPage_) return;
    // Remembered for two later decisions: whether nextPageDidFetch accepts the answer, and which
    // request tryAgainClicked repeats.
    lastAcationWasNextPage_ = true;
    interactor_->getNextPage(actualPage_, actualTerm_);
}

// Empties the list and the view before the request goes out, so products of the old term are not
// shown under the new one. It also resets the paging, which lets getNextPage work again after an
// earlier term reached its end.
void ProductViewModel::searchTextChanged(const std::optional<std::string>& term) {
    lastAcationWasNextPage_ = false;
    newProducts_.clear();
    if (auto view = view_.lock()) {
        view->didGetSticker({});
        view->hideErrorMessage();
        view->startLoading();
    }
    actualTerm_ = term;
    actualPage_ = 0;
    isLastPage_ = false;
    interactor_->getStickers(actualTerm_);
}

void ProductViewModel::tryAgainClicked() {
    auto view = view_.lock();
    if (view) {
        view->hideTryAgainButton();
        view->hideErrorMessage();
    }
    // A failed page left the counter and the list untouched, so the same page is asked for again
    // and added to what is there. A failed search starts over, pause included.
    if (lastAcationWasNextPage_) {
        interactor_->getNextPage(actualPage_, actualTerm_);
        return;
    }
    if (view) view->startLoading();
    interactor_->getStickers(actualTerm_);
}

void ProductViewModel::productsDidFetch(const std::vector<Product>& products, const std::optional<std::string>& term) {
    // Only the answer to the current term may touch the list. The term must hold a value; an empty
    // string counts as one and stands for the unfiltered list.
    if (!term || term != actualTerm_) return;
    auto toggles = dependencies_->toggleSettings();
    const bool freeText = toggles && toggles->isEnable(RovadaCore::FeatureToggle::Flag::searchStickerText);
    auto view = view_.lock();
    if (!products.empty()) {
        // The page counter stays: the next page request asks for page 0 again, whose products are
        // all dropped as duplicates, and the counter then moves on.
        newProducts_ = products;
        publish();
    } else {
        if (view) view->showErrorMessage(StickerTexts::noResultsTitle(), StickerTexts::noResultsMessage(freeText));
        if (auto tracker = dependencies_->analyticsTracker())
            tracker->track(ProductsViewAnalytics(ProductsViewAnalytics::Kind::emptyResults, *term));
    }
    if (view) view->stopLoading();
}

void ProductViewModel::nextPageDidFetch(const std::vector<Product>& products, std::int64_t page) {
    // False once a new search has begun; the list then belongs to another term.
    if (!lastAcationWasNextPage_) return;
    if (products.empty()) {
        // An empty page marks the end: getNextPage does nothing more until the next search clears
        // this.
        isLastPage_ = true;
        return;
    }
    // Adds only products not yet listed and keeps their order: a list of A, B and a page of B, C
    // give A, B, C.
    for (const auto& product : products) {
        if (std::find(newProducts_.begin(), newProducts_.end(), product) == newProducts_.end())
            newProducts_.push_back(product);
    }
    // The counter follows the page that answered, not a count of answers: a page asked twice
    // while the first was on its way would otherwise skip the next one.
    actualPage_ = page + 1;
    publish();
}

// Common end of both failures. The retry button appears with the message, and the last call tells
// the view which kind of failure it was. Products already loaded stay in the list.
void ProductViewModel::showFailure(const std::string& title, const std::string& message, bool offline) {
    auto view = view_.lock();
    if (!view) return;
    view->stopLoading();
    view->showErrorMessage(title, message);
    view->showTryAgainButton();
    if (offline) view->handleStickerNoInternetError();
    else view->handleStickerGenericError();
}

void ProductViewModel::productsErrorToFetch() {
    showFailure(StickerTexts::failureTitle(), StickerTexts::failureMessage(), false);
}

void ProductViewModel::productsInternetError() {
    showFailure(StickerTexts::offlineTitle(), StickerTexts::offlineMessage(), true);
}

}  // namespace Rovada
