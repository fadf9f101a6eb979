// Stickers.h — the product stickers of the post editor: the two page requests (by product code
// or by free text), their reply, the services that send them, and the picker's logic: search
// with a half-second pause, paging, and the texts of its empty and failed states.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <sdk/foundation/Timer.h>

#include <RovadaCore/AnalyticEvent.h>
#include <RovadaCore/HttpAdapter.h>

#include <Rovada/ConsultantSettings.h>
#include <Rovada/ContentRequest.h>
#include <Rovada/DependencyContainer.h>
#include <Rovada/RovadaTaskPerformance.h>

namespace Rovada {

// Equality is memberwise, so two products with the same sku but different image addresses are not
// equal. Code that looks for duplicates by product code has to compare sku itself.
struct Product {
    std::string imageUrl;
    std::string sku;
    bool operator==(const Product&) const = default;
};
struct ProductResponse {
    std::vector<Product> products;  // "sticker"
    bool operator==(const ProductResponse&) const = default;
};
// nlohmann::json finds these free functions by argument-dependent lookup, so they must stay in the
// namespace of the types they convert. Product is declared in both directions, ProductResponse for
// reading alone.
void from_json(const nlohmann::json& json, Product& out);
void to_json(nlohmann::json& json, const Product& value);
void from_json(const nlohmann::json& json, ProductResponse& out);

// What the view receives in place of Product. The image field is spelled imageURL here and
// imageUrl there, and no conversion is declared, so the two strings are carried over field by
// field.
struct ProductsCellViewModel {
    std::string imageURL;
    std::string sku;
    bool operator==(const ProductsCellViewModel&) const = default;
};

// By product code: only a term made of decimal digits is sent, unquoted.
class ProductSkuRequest final : public ContentGraphQLRequest {
public:
    // Parameters and members share their names: in the initializer list the name before the
    // parenthesis is the member and the one inside is the parameter. In a constructor body, sku
    // would mean the parameter, already moved from.
    ProductSkuRequest(std::string sku, std::int64_t page) : sku(std::move(sku)), page(page) {}
    std::string sku;
    std::int64_t page;
    std::string query() const override;
};

// By free text: the term travels inside a GraphQL string.
class ProductTagRequest final : public ContentGraphQLRequest {
public:
    ProductTagRequest(std::string tags, std::int64_t page) : tags(std::move(tags)), page(page) {}
    std::string tags;
    std::int64_t page;
    std::string query() const override;
};

// Both kinds of search stand behind this one signature, so the interactor does not depend on which
// request is sent. The returned handle belongs to the caller, and the reply arrives through the
// completion, as a value or as an HttpRequestError.
class StickerService : public RovadaCore::Service {
public:
    using Completion = std::function<void(sdk::Result<RovadaCore::NestedDataResponse<ProductResponse>, RovadaCore::HttpRequestError>)>;
    // The completion runs on the main queue.
    virtual RovadaCore::TaskHandle getStickers(std::int64_t page, const std::optional<std::string>& term,
                                               Completion completion) = 0;
};

class StickerSkuService final : public StickerService {
public:
    explicit StickerSkuService(std::shared_ptr<RovadaCore::HttpAdapterProtocol> httpAdapter)
        : httpAdapter_(std::move(httpAdapter)) {}
    RovadaCore::TaskHandle getStickers(std::int64_t page, const std::optional<std::string>& term,
                                       Completion completion) override;

private:
    std::shared_ptr<RovadaCore::HttpAdapterProtocol> httpAdapter_;
};

// Takes the same arguments as the service by product code. An interactor is given one service in
// its constructor, so searching by the other kind means building it with the other service.
class StickerTagService final : public StickerService {
public:
    explicit StickerTagService(std::shared_ptr<RovadaCore::HttpAdapterProtocol> httpAdapter)
        : httpAdapter_(std::move(httpAdapter)) {}
    RovadaCore::TaskHandle getStickers(std::int64_t page, const std::optional<std::string>& term,
                                       Completion completion) override;

private:
    std::shared_ptr<RovadaCore::HttpAdapterProtocol> httpAdapter_;
};

class ProductsViewAnalytics final : public RovadaCore::AnalyticEventConvertible {
public:
    enum class Kind { emptyResults, didSearchAnyResult };
    // The term is a plain string while searches carry an optional one, so a caller with no term
    // has to settle on a string before building the event.
    ProductsViewAnalytics(Kind kind, std::string term) : kind_(kind), term_(std::move(term)) {}
    RovadaCore::AnalyticEvent asAnalyticEvent() const override;

private:
    Kind kind_;
    std::string term_;
};

// The interactor's answers. A search reply brings back its term and a paging reply its page
// number, but the two failure calls bring nothing, so the receiver must remember for itself which
// action failed.
class ProductsInteractorOutputProtocol {
public:
    virtual ~ProductsInteractorOutputProtocol() = default;
    virtual void productsDidFetch(const std::vector<Product>& products, const std::optional<std::string>& term) = 0;
    virtual void nextPageDidFetch(const std::vector<Product>& products, std::int64_t page) = 0;
    virtual void productsErrorToFetch() = 0;
    virtual void productsInternetError() = 0;
};

class ProductsInteractorProtocol {
public:
    virtual ~ProductsInteractorProtocol() = default;
    // The output is set apart from construction because the view model takes the interactor in its
    // own constructor: the interactor has to exist first and learn of its output afterwards.
    virtual void setOutput(const std::shared_ptr<ProductsInteractorOutputProtocol>& output) = 0;
    virtual void getStickers(const std::optional<std::string>& term) = 0;
    virtual void getNextPage(std::int64_t page, const std::optional<std::string>& term) = 0;
};

// Debounces searches on the main run loop, cancels a superseded search and runs one request
// per page at a time.
class ProductsInteractor final : public ProductsInteractorProtocol,
                                 public std::enable_shared_from_this<ProductsInteractor> {
public:
    // In seconds. With 0.5, letters typed at 0.0, 0.2 and 0.4 fall within one pause, which ends at
    // 0.9, half a second after the last of them.
    static constexpr double debounceInterval = 0.5;

    // The constructor is public, but the class derives from enable_shared_from_this: an instance
    // must be owned by a shared_ptr before shared_from_this() is called on it, or that call throws
    // std::bad_weak_ptr.
    ProductsInteractor(std::shared_ptr<StickerService> service, std::shared_ptr<HasAnalyticsTracker> dependencies)
        : service_(std::move(service)), dependencies_(std::move(dependencies)) {}
    ~ProductsInteractor() override;

    void setOutput(const std::shared_ptr<ProductsInteractorOutputProtocol>& output) override { output_ = output; }
    void getStickers(const std::optional<std::string>& term) override;
    void getNextPage(std::int64_t page, const std::optional<std::string>& term) override;

private:
    void handleError(const RovadaCore::HttpRequestError& error);

    // Weak because the view model owns the interactor through a shared_ptr: a strong pointer back
    // would keep both alive for good. It has to be locked and tested before use, since the view
    // model may be gone when a reply comes.
    std::weak_ptr<ProductsInteractorOutputProtocol> output_;
    std::shared_ptr<StickerService> service_;
    std::shared_ptr<sdk::Timer> timer_;
    RovadaCore::TaskHandle dataTask_;
    std::uint64_t searchGeneration_ = 0;
    // Empty and page 0 are different states, and 0 is a real value for a page count that starts
    // there, so test has_value() and not the number.
    std::optional<std::int64_t> pageInFlight_;
    std::shared_ptr<HasAnalyticsTracker> dependencies_;
};

// Message and retry button have separate show and hide calls, so a message can stand without the
// button. Whoever shows one state must also hide what the previous state left visible.
class ProductViewModelDelegate {
public:
    virtual ~ProductViewModelDelegate() = default;
    virtual void didGetSticker(const std::vector<ProductsCellViewModel>& stickers) = 0;
    virtual void startLoading() = 0;
    virtual void stopLoading() = 0;
    virtual void handleStickerNoInternetError() = 0;
    virtual void handleStickerGenericError() = 0;
    virtual void showErrorMessage(const std::string& title, const std::string& message) = 0;
    virtual void hideErrorMessage() = 0;
    virtual void showTryAgainButton() = 0;
    virtual void hideTryAgainButton() = 0;
};

struct StickerTexts {
    static std::string noResultsTitle();
    static std::string noResultsMessage(bool freeText);
    static std::string failureTitle();
    static std::string failureMessage();
    static std::string offlineTitle();
    static std::string offlineMessage();
};

// Ownership runs one way: the view model holds the interactor strongly, while the interactor holds
// it, and it holds the view, weakly. Something outside this chain must keep the view model alive
// for replies to reach the view.
class ProductViewModel final : public ProductsInteractorOutputProtocol,
                               public std::enable_shared_from_this<ProductViewModel> {
public:
    // A factory is needed because an object has no shared_ptr to itself while its constructor
    // runs, and setOutput asks for one.
    static std::shared_ptr<ProductViewModel> make(std::shared_ptr<ProductsInteractorProtocol> interactor,
                                                  std::shared_ptr<DependencyContainer> dependencies);

    void setView(const std::shared_ptr<ProductViewModelDelegate>& view) { view_ = view; }
    void getNextPage();
    void searchTextChanged(const std::optional<std::string>& term);
    void tryAgainClicked();

    void productsDidFetch(const std::vector<Product>& products, const std::optional<std::string>& term) override;
    void nextPageDidFetch(const std::vector<Product>& products, std::int64_t page) override;
    void productsErrorToFetch() override;
    void productsInternetError() override;

    // A reference to the live list, not a copy: a caller that keeps the products beyond the next
    // change of the list must copy them.
    const std::vector<Product>& newProducts() const { return newProducts_; }
    std::int64_t actualPage() const { return actualPage_; }
    const std::optional<std::string>& actualTerm() const { return actualTerm_; }
    bool isLastPage() const { return isLastPage_; }

    // Stores its two arguments and connects nothing. An instance built directly gets no replies
    // until it is passed to the interactor's setOutput.
    ProductViewModel(std::shared_ptr<ProductsInteractorProtocol> interactor,
                     std::shared_ptr<DependencyContainer> dependencies)
        : interactor_(std::move(interactor)), dependencies_(std::move(dependencies)) {}

private:
    void publish();
    void showFailure(const std::string& title, const std::string& message, bool offline);

    std::weak_ptr<ProductViewModelDelegate> view_;
    std::vector<Product> newProducts_;
    std::shared_ptr<ProductsInteractorProtocol> interactor_;
    std::int64_t actualPage_ = 0;
    // Starts as a present but empty string, so has_value() is true before the first search and
    // comparing it with nullopt gives false.
    std::optional<std::string> actualTerm_ = std::string();
    bool lastAcationWasNextPage_ = false;
    bool isLastPage_ = false;
    std::shared_ptr<DependencyContainer> dependencies_;
};

}  // namespace Rovada
