// Checkout.h — the sales-options sheet of the post editor: the request for the digital-space cart
// link and the products' catalogue data, its repository, the interactor, the view model and the
// sheet with its toggle, cards, error area and bottom button.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/ViewController.h>

#include <RovadaCore/AnalyticEvent.h>
#include <RovadaCore/Brand.h>
#include <RovadaCore/HttpAdapter.h>

#include <Rovada/ContentRequest.h>
#include <Rovada/ShareTypes.h>

#include "Share/CheckoutViews.h"
#include "Share/ShareEnvironment.h"

namespace Rovada {

struct Checkout {
    std::string name, sku, price, smallImageUrl;
    bool operator==(const Checkout&) const = default;
};
struct CheckoutResponse {
    std::vector<Checkout> products;
    ShareableLink shareableLink;
    bool operator==(const CheckoutResponse&) const = default;
};
void from_json(const nlohmann::json& json, Checkout& out);
void to_json(nlohmann::json& json, const Checkout& value);
void from_json(const nlohmann::json& json, CheckoutResponse& out);
void to_json(nlohmann::json& json, const CheckoutResponse& value);

// Shop id and product codes are written as escaped GraphQL strings, so no value can end its
// literal and change the query.
class CheckoutRequest final : public ContentGraphQLRequest {
public:
    CheckoutRequest(RovadaCore::Brand brand, std::vector<ShareableProductViewModel> skus, std::string shopId)
        : brand(brand), skus(std::move(skus)), shopId(std::move(shopId)) {}
    std::string query() const override;

    RovadaCore::Brand brand;
    std::vector<ShareableProductViewModel> skus;
    std::string shopId;
};

using CheckoutResult = sdk::Result<RovadaCore::NestedDataResponse<CheckoutResponse>, RovadaCore::HttpRequestError>;

class CheckoutRepositoryProtocol {
public:
    virtual ~CheckoutRepositoryProtocol() = default;
    // The completion runs once, on the network's callback thread.
    virtual void getProductsCart(const std::vector<ShareableProductViewModel>& skus, RovadaCore::Brand brand,
                                 const std::string& shopId, std::function<void(CheckoutResult)> completion) = 0;
};

class CheckoutRepository final : public CheckoutRepositoryProtocol, public RovadaCore::Service {
public:
    explicit CheckoutRepository(std::shared_ptr<RovadaCore::HttpAdapterProtocol> httpAdapter)
        : httpAdapter_(std::move(httpAdapter)) {}
    // An empty product list in the reply is emptyResponse.
    void getProductsCart(const std::vector<ShareableProductViewModel>& skus, RovadaCore::Brand brand, const std::string& shopId,
                         std::function<void(CheckoutResult)> completion) override;

private:
    std::shared_ptr<RovadaCore::HttpAdapterProtocol> httpAdapter_;
};

class CheckoutAnalytics final : public RovadaCore::AnalyticEventConvertible {
public:
    enum class Kind { digitalSpaceSell, noProductsFound, backToEdit };
    static CheckoutAnalytics digitalSpaceSell(bool on) { return CheckoutAnalytics(Kind::digitalSpaceSell, on, {}); }
    static CheckoutAnalytics noProductsFound(std::vector<std::string> codes) {
        return CheckoutAnalytics(Kind::noProductsFound, false, std::move(codes));
    }
    static CheckoutAnalytics backToEdit() { return CheckoutAnalytics(Kind::backToEdit, false, {}); }
    RovadaCore::AnalyticEvent asAnalyticEvent() const override;

private:
    CheckoutAnalytics(Kind kind, bool on, std::vector<std::string> codes) : kind_(kind), on_(on), codes_(std::move(codes)) {}
    Kind kind_;
    bool on_;
    std::vector<std::string> codes_;
};

class CheckoutDelegate {
public:
    virtual ~CheckoutDelegate() = default;
    virtual void checkoutDidFinish(const std::vector<CheckoutProductCellViewModel>& products,
                                   const std::optional<std::string>& link) = 0;
};

// What the sheet takes from the framework.
struct CheckoutDependencies {
    std::shared_ptr<RovadaCore::AnalyticsTracker> analyticsTracker;
    std::optional<std::string> shopId;
    std::shared_ptr<ShareTextProviding> texts;
    // The cards' thumbnails; the framework's loader over the shared cache when empty.
    std::shared_ptr<ImageLoaderProtocol> imageLoader;
};

class CheckoutViewController;

// What the interactor tells the view model.
class CheckoutInteractorOutputProtocol {
public:
    virtual ~CheckoutInteractorOutputProtocol() = default;
    virtual void productsDidFetch(const std::vector<Checkout>& products) = 0;
    virtual void showError(const std::string& title, const std::string& message, bool shouldTryAgain) = 0;
    virtual void linkDidFetch(const std::optional<std::string>& link) = 0;
};

// The sheet's requests, error texts and analytics.
class CheckoutInteractor final : public std::enable_shared_from_this<CheckoutInteractor> {
public:
    CheckoutInteractor(std::shared_ptr<CheckoutRepositoryProtocol> repository, CheckoutDependencies dependencies)
        : repository_(std::move(repository)), dependencies_(std::move(dependencies)) {}

    std::weak_ptr<CheckoutInteractorOutputProtocol> output;

    void trackEvent(const RovadaCore::AnalyticEventConvertible& event);
    // The cart of these products: their catalogue data, then the cart's link; an empty list is
    // the "products not found" error at once.
    void getItens(const std::vector<ShareableProductViewModel>& products);
    std::string text(std::string_view key) const;

private:
    void handleError(const RovadaCore::HttpRequestError& error, const std::vector<ShareableProductViewModel>& products);

    std::shared_ptr<CheckoutRepositoryProtocol> repository_;
    CheckoutDependencies dependencies_;
};

class CheckoutViewModel final : public CheckoutInteractorOutputProtocol,
                                public std::enable_shared_from_this<CheckoutViewModel> {
public:
    CheckoutViewModel(std::shared_ptr<CheckoutInteractor> interactor, CheckoutDependencies dependencies)
        : interactor_(std::move(interactor)), dependencies_(std::move(dependencies)) {}
    CheckoutViewModel(std::shared_ptr<CheckoutRepositoryProtocol> repository, CheckoutDependencies dependencies)
        : CheckoutViewModel(std::make_shared<CheckoutInteractor>(std::move(repository), dependencies), dependencies) {}

    std::weak_ptr<CheckoutViewController> view;
    std::vector<std::string> skus;

    void trackEvent(const RovadaCore::AnalyticEventConvertible& event);
    // The toggle: on asks for the cart of the post's products; off forgets the link. A request
    // still running is not cancelled: its reply is shown when it comes. The toggle's state is the
    // sheet's own: the view model keeps none of it.
    void switchDidChange(bool value);
    // Distinct non-empty codes with how often each occurs, in first-seen order.
    std::vector<ShareableProductViewModel> countedProducts() const;
    std::string text(std::string_view key) const;
    const std::shared_ptr<ShareTextProviding>& texts() const { return dependencies_.texts; }
    const std::shared_ptr<CheckoutInteractor>& interactor() const { return interactor_; }

    // The interactor's answers.
    void productsDidFetch(const std::vector<Checkout>& products) override;
    void showError(const std::string& title, const std::string& message, bool shouldTryAgain) override;
    void linkDidFetch(const std::optional<std::string>& link) override { setCheckoutURL(link); }

private:
    void setCheckoutURL(std::optional<std::string> link);

    std::shared_ptr<CheckoutInteractor> interactor_;
    CheckoutDependencies dependencies_;
    std::optional<std::string> checkoutURL_;
};

class CheckoutViewController final : public sdk::ViewController,
                                     public BottomSheetHeaderViewDelegate,
                                     public sdk::CollectionViewDataSource,
                                     public sdk::CollectionViewDelegate,
                                     public sdk::CollectionViewDelegateFlowLayout {
public:
    static constexpr sdk::Size itemSize{144, 216};

    static std::shared_ptr<CheckoutViewController> make(std::vector<std::string> skus,
                                                        std::shared_ptr<CheckoutViewModel> viewModel,
                                                        std::shared_ptr<ImageLoaderProtocol> imageLoader = nullptr);

    std::weak_ptr<CheckoutDelegate> delegate;
    std::vector<CheckoutProductCellViewModel> products;
    std::optional<std::string> link;
    bool isTryAgain = false;

    // The root view, built on first use.
    const std::shared_ptr<CheckoutView>& checkoutView();
    CheckoutContentView& content() { return checkoutView()->content(); }
    const std::shared_ptr<VizDS::ui::VizButton>& continueButton() { return checkoutView()->bottomSheetView()->continueButton; }
    double contentHeight() { return content().contentHeight(); }

    void loadView() override;
    void switchValueDidChange();
    void buttonTouchUpInside();
    // The header's close button: back to the editor, with the event.
    void onBottomSheetCloseClicked() override;
    // A tap on the backdrop: back to the editor.
    void onBottomSheetActionClicked() override;

    // The view operations; the queued ones run on the next turns of the main queue, in order.
    void showMissingSKU();
    void hideMissingSKU();
    void setTryAgainButton();
    void setFinishButton();
    void showError(const std::string& title, const std::string& message);
    void changeSubtitle(const std::string& text);
    void setProductListIsVisible(bool visible);
    void updateList(std::vector<CheckoutProductCellViewModel> cards);
    void stopLoading();
    void setLink(std::optional<std::string> value);
    // These run at once, on the main thread.
    void animateTransition();
    void updateContentHeight(bool expanded);
    void startLoading();
    void hideErrorView();

    // The product list.
    int numberOfItemsInSection(sdk::CollectionView&, int section) override;
    std::shared_ptr<sdk::CollectionViewCell> cellForItemAt(sdk::CollectionView& collection, const sdk::IndexPath& path) override;
    std::optional<sdk::Size> sizeForItemAt(sdk::CollectionView&, const sdk::IndexPath&) override { return itemSize; }
    std::optional<sdk::EdgeInsets> insetForSectionAt(sdk::CollectionView&, int) override { return sdk::EdgeInsets{0, 8, 0, 8}; }

private:
    CheckoutViewController() = default;
    void setupActions();
    void queue(std::function<void(CheckoutViewController&)> work);
    void continueAction();
    std::shared_ptr<CheckoutViewModel> viewModel_;
    std::shared_ptr<ImageLoaderProtocol> imageLoader_;
    std::shared_ptr<CheckoutView> checkoutView_;
};

// Wires the sheet over the back end's request.
struct CheckoutFactory {
    static std::shared_ptr<CheckoutViewController> make(std::vector<std::string> skus, CheckoutDependencies dependencies,
                                                        std::shared_ptr<CheckoutRepositoryProtocol> repository = nullptr);
};

// "R$ 49,90": the market's currency symbol, a blank and the price with "," for ".".
std::string checkoutPrice(const std::string& price, RovadaCore::Language language);

}  // namespace Rovada
