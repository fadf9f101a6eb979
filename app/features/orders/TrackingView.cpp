// TrackingView.cpp — the four-step delivery bar of an order: store, transport, distribution, delivered.
#include "features/orders/TrackingView.h"

#include "platform/uikit/ViewExtensions.h"

namespace Zadovov {

namespace {
const sdk::Color grey = sdk::Color::hex("#939196");

std::shared_ptr<sdk::View> clearView() {
    auto view = sdk::View::make();
    view->setBackgroundColor(sdk::Color::clear());
    return view;
}

std::shared_ptr<sdk::View> circle() {
    auto view = sdk::View::make();
    view->setBackgroundColor(sdk::Color::black());
    setCornerRadius(*view, TrackingView::circleSide / 2);
    return view;
}

std::string selected(const char* name, bool lit) { return lit ? std::string(name) + "-selected" : name; }
}  // namespace

TrackingView::TrackingView() { setupViews(); }

TrackingView::TrackingView(sdk::Rect frame) : sdk::View(frame) { setupViews(); }

void TrackingView::setupViews() {
    trackingBar = sdk::View::make();
    trackingBar->setBackgroundColor(sdk::Color::hex("#B3CB37"));
    containerView = clearView();
    storeContainerView = clearView();
    transportContainerView = clearView();
    distributionContainerView = clearView();
    deliveredContainerView = clearView();
    firstSeparatorView = clearView();
    secondSeparatorView = clearView();
    thirdSeparatorView = clearView();
    firstCircleView = circle();
    secondCircleView = circle();
    thirdCircleView = circle();
    storeImageView = sdk::View::make<sdk::ImageView>();
    transportImageView = sdk::View::make<sdk::ImageView>();
    distributionImageView = sdk::View::make<sdk::ImageView>();
    deliveredImageView = sdk::View::make<sdk::ImageView>();
    storeImageView->setImageNamed("ic-store");
    transportImageView->setImageNamed("ic-transport");
    distributionImageView->setImageNamed("ic-distribution");
    deliveredImageView->setImageNamed("ic-delivery");

    for (const auto& view : {storeContainerView, firstSeparatorView, transportContainerView, secondSeparatorView,
                             distributionContainerView, thirdSeparatorView, deliveredContainerView})
        containerView->addSubview(view);
    storeContainerView->addSubview(storeImageView);
    transportContainerView->addSubview(transportImageView);
    distributionContainerView->addSubview(distributionImageView);
    deliveredContainerView->addSubview(deliveredImageView);
    firstSeparatorView->addSubview(firstCircleView);
    secondSeparatorView->addSubview(secondCircleView);
    thirdSeparatorView->addSubview(thirdCircleView);
    setNeedsLayout();
}

void TrackingView::attachViews() {
    if (trackingBar->superview()) return;
    // The bar lies beneath the step row.
    addSubview(trackingBar);
    addSubview(containerView);
}

void TrackingView::setStepImages(const std::array<std::string, 4>& names) {
    storeImageView->setImageNamed(names[0]);
    transportImageView->setImageNamed(names[1]);
    distributionImageView->setImageNamed(names[2]);
    deliveredImageView->setImageNamed(names[3]);
}

void TrackingView::setCircleColors(const std::array<sdk::Color, 3>& colors) {
    firstCircleView->setBackgroundColor(colors[0]);
    secondCircleView->setBackgroundColor(colors[1]);
    thirdCircleView->setBackgroundColor(colors[2]);
}

void TrackingView::updateTracking() {
    attachViews();
    if (!trackingOrder) return;
    // The slots light one by one: the second slot (lit at transport) carries the distribution
    // images and the third (lit at distribution) the transport images.
    int step = trackingStep(*trackingOrder);
    setStepImages({selected("ic-store", step >= 1), selected("ic-distribution", step >= 2),
                   selected("ic-transport", step >= 3), selected("ic-delivery", step >= 4)});
    // A circle passed by the bar is white, the one at its end clear, those ahead grey.
    std::array<sdk::Color, 3> colors{};
    for (int i = 0; i < 3; ++i) {
        int circleStep = i + 1;
        colors[static_cast<std::size_t>(i)] = step > circleStep    ? sdk::Color::whiteColor()
                                              : step == circleStep ? sdk::Color::clear()
                                                                   : grey;
    }
    setCircleColors(colors);
    if (auto fraction = trackingFraction(*trackingOrder)) barFraction_ = fraction;
    setNeedsLayout();
    layoutIfNeeded();
}

void TrackingView::layoutSubviews() {
    sdk::View::layoutSubviews();
    attachViews();
    const sdk::Rect b = bounds();
    const double width = b.size.width, height = b.size.height;
    trackingBar->setFrame({0, 0, barFraction_ ? width * *barFraction_ : 0, height});
    containerView->setFrame({0, 0, width, height});
    const double stepWidth = std::max(0.0, (width - 3 * separatorWidth) / 4);
    double x = 0;
    const std::array<std::shared_ptr<sdk::View>, 4> steps{storeContainerView, transportContainerView,
                                                          distributionContainerView, deliveredContainerView};
    const std::array<std::shared_ptr<sdk::View>, 3> separators{firstSeparatorView, secondSeparatorView, thirdSeparatorView};
    const std::array<std::shared_ptr<sdk::View>, 3> circles{firstCircleView, secondCircleView, thirdCircleView};
    const std::array<std::shared_ptr<sdk::ImageView>, 4> images{storeImageView, transportImageView,
                                                                distributionImageView, deliveredImageView};
    for (std::size_t i = 0; i < 4; ++i) {
        steps[i]->setFrame({x, 0, stepWidth, height});
        images[i]->setFrame({(stepWidth - imageSide) / 2, (height - imageSide) / 2, imageSide, imageSide});
        x += stepWidth;
        if (i < 3) {
            separators[i]->setFrame({x, 0, separatorWidth, height});
            circles[i]->setFrame({(separatorWidth - circleSide) / 2, (height - circleSide) / 2, circleSide, circleSide});
            x += separatorWidth;
        }
    }
    // The bar's end is rounded until the delivery fills it.
    if (trackingOrder && *trackingOrder != TrackingOrderEvent::delivered)
        roundCorners(*trackingBar, sdk::Layer::maxXMinY | sdk::Layer::maxXMaxY, height / 2);
    else
        trackingBar->layer()->setMask(nullptr);
}

}  // namespace Zadovov
