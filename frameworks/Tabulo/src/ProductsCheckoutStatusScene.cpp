// ProductsCheckoutStatusScene.cpp — the three checkout outcome screens.
#include "ProductsCheckoutStatusScene.h"

namespace Tabulo {

namespace S = VizDS::VizSpacing;

// Builds the screen for one of three checkout outcomes and reacts to taps on it. A factory makes
// the header card and the panels of its outcome, and assemble joins them with the labels in a
// status view, makes that scrollable and gives it to a controller. Taps travel the other way: the
// button calls the view, the view calls its delegate, and the controller tracks the event and, for
// the cart button, hands over to the navigation delegate. The delegates are set only once the
// controller exists, so assemble connects them just before returning it.
std::optional<std::string> ProductsCheckoutStatusAnalyticsEvent::label() const {
    switch (value_) {
        case Case::goToCart: return "Go to Cart";
        case Case::expandProductsSent: return "Products Sent - Expand";
        case Case::hideProductsSent: return "Products Sent - Hide";
        case Case::expandProductsNotSent: return "Products Not Sent - Expand";
        case Case::hideProductsNotSent: return "Products Not Sent - Hide";
    }
    // Reached only if the value matches no enumerator; the switch has no default, so a compiler
    // can warn when a new case lacks its label.
    return std::nullopt;
}

// The status none means the product was added. Order and duplicates are kept, and an empty list
// gives an empty list.
std::vector<Product> sentProducts(const std::vector<Product>& products) {
    std::vector<Product> out;
    for (const auto& p : products) {
        if (p.status == ProductErrorStatus::none) out.push_back(p);
    }
    return out;
}

// The exact complement of sentProducts, so each product lands in one of the two lists. A status
// text the decoder does not know becomes notFound and is therefore listed here.
std::vector<Product> notSentProducts(const std::vector<Product>& products) {
    std::vector<Product> out;
    for (const auto& p : products) {
        if (p.status != ProductErrorStatus::none) out.push_back(p);
    }
    return out;
}

// Construction takes two steps because prepareView creates the button, whose action needs
// shared_from_this, and that works only once a shared_ptr owns the view. The parts must be stored
// before prepareView, which reads them. The cycle and points labels may be null; the header and
// the shipping view are placed without a check.
std::shared_ptr<ProductsCheckoutStatusView> ProductsCheckoutStatusView::make(
    std::shared_ptr<CycleLabel> cycleLabel, std::shared_ptr<PointsLabel> pointsLabel,
    std::shared_ptr<ProductsHeaderView> headerView, std::shared_ptr<ShippingStatusProductsView> shipping) {
    auto view = std::make_shared<ProductsCheckoutStatusView>();
    view->cycleLabel_ = std::move(cycleLabel);
    view->pointsLabel_ = std::move(pointsLabel);
    view->headerView_ = std::move(headerView);
    view->shipping_ = std::move(shipping);
    view->prepareView();
    return view;
}

// Makes the button on the first call and returns the same one afterwards, so the action is
// attached once.
const std::shared_ptr<VizDS::VizButtonView>& ProductsCheckoutStatusView::goToCartButton() {
    if (!goToCartButton_) {
        goToCartButton_ = buttonFactory_->createButton(Localization::goToCart(), Localization::goToCartButton());
        // The view owns the button and the button owns its action, so a strong capture would form
        // a cycle and neither would be released. The cast is needed because shared_from_this
        // yields the base view type.
        std::weak_ptr<ProductsCheckoutStatusView> weak =
            std::static_pointer_cast<ProductsCheckoutStatusView>(shared_from_this());
        goToCartButton_->addAction([weak](sdk::Control&) {
            if (auto self = weak.lock()) self->didTapButton();
        }, sdk::ControlEvent::touchUpInside);
    }
    return goToCartButton_;
}

const std::shared_ptr<RememberLabel>& ProductsCheckoutStatusView::rememberLabel() {
    if (!rememberLabel_) rememberLabel_ = std::make_shared<RememberLabel>();
    return rememberLabel_;
}

// Lays the parts out as one vertical chain: cycle label, points label, header, shipping panels,
// reminder, button. It must run once per view, since each run adds the subviews and constraints
// again.
void ProductsCheckoutStatusView::prepareView() {
    setBackgroundColor(colors_->background());
    // Adds the view before constraining it, because the constraints tie it to this parent. The
    // trailing constant is negative since it moves the edge inwards from the parent's trailing
    // edge.
    auto place = [this](const std::shared_ptr<sdk::View>& v) {
        addSubview(v);
        v->translatesAutoresizingMaskIntoConstraints = false;
        activate({v->leadingAnchor().constraintEqualTo(leadingAnchor(), spacing_->standard()),
                  v->trailingAnchor().constraintEqualTo(trailingAnchor(), -spacing_->standard())});
    };
    // The lowest optional label placed so far; null means that nothing is above yet.
    std::shared_ptr<sdk::View> above;
    if (cycleLabel_) {
        addSubview(cycleLabel_);
        cycleLabel_->translatesAutoresizingMaskIntoConstraints = false;
        // This label does not go through place: it hangs from the layout margins and has its own
        // side insets of 24.
        activate({cycleLabel_->topAnchor().constraintEqualTo(layoutMarginsGuide()->topAnchor(), 16),
                  cycleLabel_->leadingAnchor().constraintEqualTo(leadingAnchor(), 24),
                  cycleLabel_->trailingAnchor().constraintEqualTo(trailingAnchor(), -24)});
        above = cycleLabel_;
    }
    // Captures above by reference, so it sees the value current at the call. Call it before moving
    // above to the new view, or the view would be pinned to its own bottom. With only a cycle
    // label the header hangs from that label; with neither label it hangs from the view's top
    // edge.
    auto topBelow = [this, &above](const std::shared_ptr<sdk::View>& v) {
        activate({above ? v->topAnchor().constraintEqualTo(above->bottomAnchor(), spacing_->small())
                        : v->topAnchor().constraintEqualTo(topAnchor(), spacing_->small())});
    };
    if (pointsLabel_) {
        place(pointsLabel_);
        topBelow(pointsLabel_);
        above = pointsLabel_;
    }
    place(headerView_);
    topBelow(headerView_);
    place(shipping_);
    // From here on each part names its upper neighbour directly, as the header, the panels and the
    // reminder are always present.
    activate({shipping_->topAnchor().constraintEqualTo(headerView_->bottomAnchor(), spacing_->small())});
    auto remember = rememberLabel();
    place(remember);
    // The one inequality in the chain: spare height can open up between the panels and the
    // reminder, while the button keeps its fixed distance below the reminder.
    activate({remember->topAnchor().constraintGreaterThanOrEqualTo(shipping_->bottomAnchor(), spacing_->small())});
    auto button = goToCartButton();
    place(button);
    // Pinning the button's bottom closes the chain from the top edge to the bottom edge, so the
    // content can determine the view's height.
    activate({button->topAnchor().constraintEqualTo(remember->bottomAnchor(), spacing_->standard()),
              button->heightAnchor().constraintEqualToConstant(sizing_->semiX()),
              button->bottomAnchor().constraintEqualTo(bottomAnchor(), -spacing_->small())});
}

// The button exists by now, since only its own action leads here. With no delegate left the tap is
// dropped.
void ProductsCheckoutStatusView::didTapButton() {
    if (auto d = delegate.lock()) d->didTapGoToCartButton(*goToCartButton_);
}

ProductsCheckoutStatusViewController::ProductsCheckoutStatusViewController(
    std::shared_ptr<LoadingDisplayable> loadingDisplayer, std::shared_ptr<VizCommon::VizAnalyticsManagerType> analyticsManager)
    : loadingDisplayer_(std::move(loadingDisplayer)), analyticsManager_(std::move(analyticsManager)) {
    navigationItem().title = "Comentarios sobre los envíos";
    // Uses the member because the parameter has already been moved from. The screen view is
    // recorded when the controller is constructed, not when it appears, so build one controller
    // per showing.
    analyticsManager_->track(ProductsCheckoutStatusAnalyticsScreen());
}

void ProductsCheckoutStatusViewController::track(ProductsCheckoutStatusAnalyticsEvent::Case c) {
    analyticsManager_->track(ProductsCheckoutStatusAnalyticsEvent(c));
}

void ProductsCheckoutStatusViewController::didTapGoToCartButton(sdk::Button&) {
    // Recorded before the host is looked up, so the tap is tracked even when no handover follows.
    track(ProductsCheckoutStatusAnalyticsEvent::Case::goToCart);
    auto host = navigationDelegate.lock();
    // With nobody to take over, the overlay would lock this screen for good: its back button is
    // hidden, so the consultant would have no way out but to close the application.
    if (!host) return;
    // The overlay goes up before the handover, so it already covers the screen while goToCart
    // runs.
    loadingDisplayer_->showLoadingView(view());
    loadingDisplayer_->startLoading();
    host->goToCart();
}

// This handler and the three after it only record the event; they change nothing on the screen.
void ProductsCheckoutStatusViewController::didExpandProductsSent() {
    track(ProductsCheckoutStatusAnalyticsEvent::Case::expandProductsSent);
}
void ProductsCheckoutStatusViewController::didHideProductsSent() {
    track(ProductsCheckoutStatusAnalyticsEvent::Case::hideProductsSent);
}
void ProductsCheckoutStatusViewController::didExpandProductsNotSent() {
    track(ProductsCheckoutStatusAnalyticsEvent::Case::expandProductsNotSent);
}
void ProductsCheckoutStatusViewController::didHideProductsNotSent() {
    track(ProductsCheckoutStatusAnalyticsEvent::Case::hideProductsNotSent);
}

namespace {

std::shared_ptr<TextWithTagView> row(const std::string& text, std::uint64_t count, TagColor color) {
    auto tag = std::make_shared<VizDS::VizTag>(VizDS::VizTag::Style::defaultAlert, std::nullopt, "", 16, 0, 0);
    return TextWithTagView::make(text, std::to_string(count), std::make_shared<FontsCreator>(), tag,
                                 std::make_shared<Spacer>(), color);
}

// Rows appear in the order given. The message is not an argument of make, so it is set on the
// finished view.
std::shared_ptr<ProductsHeaderView> header(std::shared_ptr<sdk::View> icon,
                                           std::vector<std::shared_ptr<TextWithTagView>> rows, const std::string& message) {
    auto view = ProductsHeaderView::make(std::make_shared<VizDS::VizCard>(), std::make_shared<FontsCreator>(),
                                         std::make_shared<Colors>(), std::make_shared<Spacer>(), std::move(icon),
                                         std::move(rows));
    view->mainMessageLabel()->setText(message);
    return view;
}

// Shared by the three factories. A missing points value gives no points label, while a value of 0
// still gives one. A null panel stands for a group the outcome does not have.
std::shared_ptr<sdk::ViewController> assemble(const std::weak_ptr<NotebookNavigationDelegate>& navigationDelegate,
                                              const std::string& cycle, std::optional<std::uint64_t> points,
                                              std::shared_ptr<ProductsHeaderView> headerView,
                                              std::shared_ptr<VizDS::ExpansionPanel> shipped,
                                              std::shared_ptr<VizDS::ExpansionPanel> unshipped) {
    auto loading = std::make_shared<LoadingView>(std::make_shared<Colors>(), std::make_shared<Sizer>());
    auto controller = std::make_shared<ProductsCheckoutStatusViewController>(std::make_shared<LoadingDisplayer>(loading),
                                                                             sharedAnalyticsManager());
    auto cycleLabel = std::make_shared<CycleLabel>(cycle, std::make_shared<Colors>(), std::make_shared<FontsCreator>());
    std::shared_ptr<PointsLabel> pointsLabel;
    if (points) {
        pointsLabel = std::make_shared<PointsLabel>(std::make_shared<Colors>(), std::make_shared<FontsCreator>(),
                                                    std::make_shared<TotalAddedProductPointsPresenter>(*points));
    }
    auto shipping = ShippingStatusProductsView::make(std::move(shipped), std::move(unshipped));
    auto status = ProductsCheckoutStatusView::make(cycleLabel, pointsLabel, std::move(headerView), shipping);
    // The status view holds the controller weakly, so the controller can own the view tree without
    // a cycle. Both delegates must be set, or button taps or panel events would go unreported.
    status->delegate = controller;
    shipping->delegate = controller;
    controller->setView(ScrollableView::make(status));
    controller->navigationDelegate = navigationDelegate;
    return controller;
}

}  // namespace

// There is no unsent group here, so the second panel is null. The count in the row comes from the
// input and is not the length of the product list.
std::shared_ptr<sdk::ViewController> AllProductsAddedFactory::createViewController(
    const AllProductsAddedFactoryInput& input) const {
    auto headerView = header(IconProductsSuccessView::make(),
                             {row("Productos enviados con éxito", input.addedProductsQuantity, TagColor::success)},
                             "Vea los productos que fueron enviados al carrito.");
    return assemble(navigationDelegate, input.cycle, input.totalAddedProductsPoints, headerView,
                    ProductsViewFactory{input.products}.shippedProductsView(), nullptr);
}

// The row of unsent products comes first. Each panel gets a list the input has already filtered by
// status.
std::shared_ptr<sdk::ViewController> ProductsPartiallyAddedFactory::createViewController(
    const ProductsPartiallyAddedFactoryInput& input) const {
    auto headerView = header(IconProductsFailureView::make(),
                             {row("Productos no enviados:", input.notAddedProductsQuantity, TagColor::alert),
                              row("Productos enviados con éxito:", input.addedProductsQuantity, TagColor::success)},
                             "Algunos productos no fueron enviados al carrito. ¡Vea!");
    return assemble(navigationDelegate, input.cycle, input.totalAddedProductPoints, headerView,
                    ProductsViewFactory{input.addedProducts}.shippedProductsView(),
                    ProductsViewFactory{input.notAddedProducts}.unshippedProductsView());
}

// Nothing was added, so there are no points to show: the label is left out and the header hangs
// directly below the cycle label.
std::shared_ptr<sdk::ViewController> NoProductAddedFactory::createViewController(
    const NoProductAddedFactoryInput& input) const {
    auto headerView = header(IconWarningView::make(),
                             {row("Productos no enviados:", input.notAddedProductsQuantity, TagColor::alert)},
                             "Infelizmente niguno de los productos fue enviado al carrito.");
    return assemble(navigationDelegate, input.cycle, std::nullopt, headerView, nullptr,
                    ProductsViewFactory{input.products}.unshippedProductsView());
}

}  // namespace Tabulo
