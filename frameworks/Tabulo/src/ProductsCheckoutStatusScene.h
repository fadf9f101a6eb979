// ProductsCheckoutStatusScene.h — the screen after a checkout: all products sent, some sent or
// none sent, with the cycle, the points sent, the header card, the product panels, the reminder
// and the go-to-cart button that hands control back to the application.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <sdk/ui/ViewController.h>

#include <Tabulo/NotebookNavigationDelegate.h>
#include <VizCommon/VizAnalyticsManager.h>

#include "Product.h"
#include "Views/LoadingView.h"
#include "Views/ProductViews.h"
#include "Views/SummaryLabels.h"
#include "Views/ViewKit.h"

namespace Tabulo {

// Declares the screen shown after a checkout, from its inputs to its analytics. The caller picks
// the factory that matches the outcome and fills its input, whose constructor filters the products
// by status. The factory returns a ready controller that owns the view, while the view and the
// controller point back to their delegates weakly. Whoever receives the controller must therefore
// keep it alive, and the navigation delegate must be owned elsewhere.
inline constexpr const char* kNotebookAnalyticsCategory = "Notebook - SellOutIntegration";

struct ProductsCheckoutStatusAnalyticsScreen final : VizCommon::VizAnalyticsScreenType {
    std::string name() const override { return "Feedback de produtos"; }
};

// Category and action are the same for each event, so the label alone tells the five cases apart.
// A new case needs a label in the switch of label().
struct ProductsCheckoutStatusAnalyticsEvent final : VizCommon::VizAnalyticsEventType {
    enum class Case { goToCart, expandProductsSent, hideProductsSent, expandProductsNotSent, hideProductsNotSent };
    Case value_;
    explicit ProductsCheckoutStatusAnalyticsEvent(Case c) : value_(c) {}
    std::string category() const override { return kNotebookAnalyticsCategory; }
    std::string action() const override { return "My Clients Orders"; }
    std::optional<std::string> label() const override;
};

// Products the answer lists, kept by status in the answer's order.
std::vector<Product> sentProducts(const std::vector<Product>& products);
// Tests for any status other than none, so a status added to the enumeration later counts as not
// sent.
std::vector<Product> notSentProducts(const std::vector<Product>& products);

// Pass the full product list: the constructor keeps the sent ones. Quantity and points are stored
// as given and are not recomputed from the list.
struct AllProductsAddedFactoryInput {
    std::string cycle;
    std::uint64_t totalAddedProductsPoints = 0;
    std::uint64_t addedProductsQuantity = 0;
    std::vector<Product> products;  // sent only
    AllProductsAddedFactoryInput(std::string cycle, std::uint64_t points, std::uint64_t quantity,
                                 const std::vector<Product>& all)
        : cycle(std::move(cycle)), totalAddedProductsPoints(points), addedProductsQuantity(quantity),
          products(sentProducts(all)) {}
};

// Both lists are filtered, so the same full list may be passed twice. With the statuses none,
// unavailable, none, addedProducts gets two entries and notAddedProducts one.
struct ProductsPartiallyAddedFactoryInput {
    std::string cycle;
    std::uint64_t totalAddedProductPoints = 0;
    std::uint64_t addedProductsQuantity = 0;
    std::uint64_t notAddedProductsQuantity = 0;
    std::vector<Product> addedProducts;
    std::vector<Product> notAddedProducts;
    ProductsPartiallyAddedFactoryInput(std::string cycle, std::uint64_t points, std::uint64_t added,
                                       std::uint64_t notAdded, const std::vector<Product>& addedAll,
                                       const std::vector<Product>& notAddedAll)
        : cycle(std::move(cycle)), totalAddedProductPoints(points), addedProductsQuantity(added),
          notAddedProductsQuantity(notAdded), addedProducts(sentProducts(addedAll)),
          notAddedProducts(notSentProducts(notAddedAll)) {}
};

// Carries no points, and so the screen built from it shows no points label.
struct NoProductAddedFactoryInput {
    std::string cycle;
    std::uint64_t notAddedProductsQuantity = 0;
    std::vector<Product> products;  // not sent only
    NoProductAddedFactoryInput(std::string cycle, std::uint64_t notAdded, const std::vector<Product>& all)
        : cycle(std::move(cycle)), notAddedProductsQuantity(notAdded), products(notSentProducts(all)) {}
};

// Lets the view report the tap without knowing the controller. It is held weakly, so the
// implementer must be owned by a shared_ptr.
class ProductsCheckoutStatusViewDelegate {
public:
    virtual ~ProductsCheckoutStatusViewDelegate() = default;
    virtual void didTapGoToCartButton(sdk::Button& button) = 0;
};

// Obtain it through make. A view built with the constructor alone has no parts and no layout,
// because prepareView is private and only make calls it.
class ProductsCheckoutStatusView : public sdk::View {
public:
    static std::shared_ptr<ProductsCheckoutStatusView> make(std::shared_ptr<CycleLabel> cycleLabel,
                                                            std::shared_ptr<PointsLabel> totalAddedProductPointsLabel,
                                                            std::shared_ptr<ProductsHeaderView> headerView,
                                                            std::shared_ptr<ShippingStatusProductsView> shippingStatusProductsView);
    // Public because std::make_shared needs access to it. The empty rectangle is only a start;
    // constraints give the size later.
    ProductsCheckoutStatusView() : sdk::View(sdk::Rect{}) {}
    // Read at each tap, so it may be set after make, which is how the factories do it.
    std::weak_ptr<ProductsCheckoutStatusViewDelegate> delegate;
    const std::shared_ptr<VizDS::VizButtonView>& goToCartButton();
    // Created on first use, like the button, and the same label is returned from then on.
    const std::shared_ptr<RememberLabel>& rememberLabel();
    const std::shared_ptr<CycleLabel>& cycleLabel() const { return cycleLabel_; }
    // Null when the outcome has no points, so check it before use.
    const std::shared_ptr<PointsLabel>& totalAddedProductPointsLabel() const { return pointsLabel_; }
    const std::shared_ptr<ProductsHeaderView>& headerView() const { return headerView_; }
    const std::shared_ptr<ShippingStatusProductsView>& shippingStatusProductsView() const { return shipping_; }

private:
    void prepareView();
    void didTapButton();
    std::shared_ptr<CycleLabel> cycleLabel_;
    std::shared_ptr<PointsLabel> pointsLabel_;
    std::shared_ptr<ProductsHeaderView> headerView_;
    std::shared_ptr<ShippingStatusProductsView> shipping_;
    // These helpers have default initialisers because prepareView needs them as soon as make has
    // stored the parts.
    std::shared_ptr<const Coloring> colors_ = std::make_shared<Colors>();
    std::shared_ptr<const ButtonCreating> buttonFactory_ = std::make_shared<ButtonFactory>();
    std::shared_ptr<const Spacing> spacing_ = std::make_shared<Spacer>();
    std::shared_ptr<const Sizing> sizing_ = std::make_shared<Sizer>();
    // Null until goToCartButton() is first called, which prepareView does; use the accessor rather
    // than the field.
    std::shared_ptr<VizDS::VizButtonView> goToCartButton_;
    std::shared_ptr<RememberLabel> rememberLabel_;
};

// Receives both the button tap and the panel events, so one object does all the tracking for the
// screen after a checkout.
class ProductsCheckoutStatusViewController : public sdk::ViewController,
                                             public ProductsCheckoutStatusViewDelegate,
                                             public ShippingStatusProductsViewDelegate {
public:
    ProductsCheckoutStatusViewController(std::shared_ptr<LoadingDisplayable> loadingDisplayer,
                                         std::shared_ptr<VizCommon::VizAnalyticsManagerType> analyticsManager);
    // Set after construction and locked at each tap. If it has expired, the tap is tracked and the
    // screen stays usable.
    std::weak_ptr<NotebookNavigationDelegate> navigationDelegate;

    // Tracks the tap, then (while the application still listens) covers the screen with the
    // loading view and hands over to the cart.
    void didTapGoToCartButton(sdk::Button& button) override;
    void didExpandProductsSent() override;
    void didHideProductsSent() override;
    void didExpandProductsNotSent() override;
    void didHideProductsNotSent() override;

private:
    void track(ProductsCheckoutStatusAnalyticsEvent::Case c);
    std::shared_ptr<LoadingDisplayable> loadingDisplayer_;
    std::shared_ptr<VizCommon::VizAnalyticsManagerType> analyticsManager_;
};

// This interface and the two after it share no base, because each outcome takes its own input
// type.
class AllProductsAddedCreating {
public:
    virtual ~AllProductsAddedCreating() = default;
    virtual std::shared_ptr<sdk::ViewController> createViewController(const AllProductsAddedFactoryInput& input) const = 0;
};
class ProductsPartiallyAddedCreating {
public:
    virtual ~ProductsPartiallyAddedCreating() = default;
    virtual std::shared_ptr<sdk::ViewController> createViewController(
        const ProductsPartiallyAddedFactoryInput& input) const = 0;
};
class NoProductAddedCreating {
public:
    virtual ~NoProductAddedCreating() = default;
    virtual std::shared_ptr<sdk::ViewController> createViewController(const NoProductAddedFactoryInput& input) const = 0;
};

// Keeps the navigation delegate weakly and copies it into each controller, so neither the factory
// nor the screen prolongs its life. The factory may be used repeatedly; each call builds a new
// controller and view.
struct AllProductsAddedFactory final : AllProductsAddedCreating {
    std::weak_ptr<NotebookNavigationDelegate> navigationDelegate;
    explicit AllProductsAddedFactory(std::weak_ptr<NotebookNavigationDelegate> d) : navigationDelegate(std::move(d)) {}
    std::shared_ptr<sdk::ViewController> createViewController(const AllProductsAddedFactoryInput& input) const override;
};
// The delegate is passed on without being locked, so a screen can be built even if it has expired.
struct ProductsPartiallyAddedFactory final : ProductsPartiallyAddedCreating {
    std::weak_ptr<NotebookNavigationDelegate> navigationDelegate;
    explicit ProductsPartiallyAddedFactory(std::weak_ptr<NotebookNavigationDelegate> d) : navigationDelegate(std::move(d)) {}
    std::shared_ptr<sdk::ViewController> createViewController(
        const ProductsPartiallyAddedFactoryInput& input) const override;
};
struct NoProductAddedFactory final : NoProductAddedCreating {
    std::weak_ptr<NotebookNavigationDelegate> navigationDelegate;
    explicit NoProductAddedFactory(std::weak_ptr<NotebookNavigationDelegate> d) : navigationDelegate(std::move(d)) {}
    std::shared_ptr<sdk::ViewController> createViewController(const NoProductAddedFactoryInput& input) const override;
};

}  // namespace Tabulo
