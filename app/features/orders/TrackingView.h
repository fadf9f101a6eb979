// TrackingView.h — the four-step delivery bar of an order: store, transport, distribution, delivered.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include <sdk/ui/Color.h>
#include <sdk/ui/ImageView.h>
#include <sdk/ui/View.h>

#include "features/orders/ZVTrackingOrder.h"

namespace Zadovov {

class TrackingView final : public sdk::View {
public:
    static constexpr double separatorWidth = 20;
    static constexpr double imageSide = 40;
    static constexpr double circleSide = 6;

    TrackingView();
    explicit TrackingView(sdk::Rect frame);

    // Nothing is drawn until `updateTracking()` runs; an absent stage leaves the drawing as it is.
    std::optional<TrackingOrderEvent> trackingOrder = TrackingOrderEvent::initial;
    void updateTracking();
    // The images of the four slots, store first.
    void setStepImages(const std::array<std::string, 4>& names);
    void setCircleColors(const std::array<sdk::Color, 3>& colors);
    // The bar's fraction of the view's width; nothing before a stage with a fraction is drawn.
    std::optional<double> barFraction() const { return barFraction_; }

    void layoutSubviews() override;

    std::shared_ptr<sdk::View> trackingBar, containerView;
    std::shared_ptr<sdk::View> storeContainerView, transportContainerView, distributionContainerView, deliveredContainerView;
    std::shared_ptr<sdk::View> firstSeparatorView, secondSeparatorView, thirdSeparatorView;
    std::shared_ptr<sdk::View> firstCircleView, secondCircleView, thirdCircleView;
    std::shared_ptr<sdk::ImageView> storeImageView, transportImageView, distributionImageView, deliveredImageView;

private:
    // Builds the subviews and their hierarchy below the two top-level views.
    void setupViews();
    // Puts the bar and the step row into this view; done on first layout or drawing, once this
    // view is owned.
    void attachViews();
    std::optional<double> barFraction_;
};

}  // namespace Zadovov
