// LoadingView.cpp — layout of the three loading views and the shared show and hide steps.
#include "platform/uikit/LoadingView.h"

#include <sdk/foundation/StringFormat.h>
#include <sdk/ui/Text.h>

#include "platform/uikit/ColorExtensions.h"
#include "platform/uikit/Localization.h"

namespace Zadovov {

// Builds the three loading views and runs the steps that show and hide them. Each make() creates
// the object first and then calls a build step, which reaches the subclass's layout through the
// virtual setupActivityControl. Layout and the show and hide steps all get the indicator from the
// virtual loader(), which creates it on first use and then returns the same one, so the indicator
// on screen is the one that spins and stops.
std::shared_ptr<LoadingView> LoadingView::make() {
    auto v = std::make_shared<LoadingView>();
    v->build();
    return v;
}

void LoadingView::build() {
    setBackgroundColor(sdk::Color::whiteColor());
    setClipsToBounds(true);
    setCornerRadius(5);
    // Virtual: a subclass lays out its own content here, so whatever that layout reads must be set
    // before build() runs.
    setupActivityControl();
}

std::shared_ptr<sdk::ActivityIndicatorView> LoadingView::loader() {
    // Created once and kept. A new indicator on each call would leave the one on screen untouched
    // by startAnimating and stopAnimating.
    if (!loader_) {
        loader_ = std::make_shared<sdk::ActivityIndicatorView>(sdk::ActivityIndicatorView::Style::medium);
        loader_->color = sdk::Color::gray();
        loader_->translatesAutoresizingMaskIntoConstraints = false;
    }
    return loader_;
}

void LoadingView::setupActivityControl() {
    auto l = loader();
    addSubview(l);
    // The negative offset lifts the indicator 80 points above the centre. It is added as a subview
    // first, since the constraints need both views in one tree.
    sdk::Constraint::activate({l->centerXAnchor().constraintEqualTo(centerXAnchor()),
                               l->centerYAnchor().constraintEqualTo(centerYAnchor(), kLoaderOffsetY)});
}

sdk::Color SmallLoadingView::containerBackgroundColor() { return sdk::Color::black().withAlphaComponent(0.5); }
sdk::Color SmallLoadingView::loaderColor() { return colorFromHex("#E9AA25"); }

std::shared_ptr<SmallLoadingView> SmallLoadingView::make() {
    auto v = std::make_shared<SmallLoadingView>();
    v->buildSmall();
    return v;
}

void SmallLoadingView::buildSmall() {
    build();
    // Must follow build(), which paints the view white; the clipping and corner radius set there
    // remain.
    setBackgroundColor(sdk::Color::clear());
}

// Replaces the base indicator for every caller, including LoadingState, so the base class's medium
// one is never created for this view or its subclasses.
std::shared_ptr<sdk::ActivityIndicatorView> SmallLoadingView::loader() {
    if (!ownLoader_) {
        ownLoader_ = std::make_shared<sdk::ActivityIndicatorView>(sdk::ActivityIndicatorView::Style::large);
        ownLoader_->color = sdk::Color::whiteColor();
        ownLoader_->translatesAutoresizingMaskIntoConstraints = false;
    }
    return ownLoader_;
}

void SmallLoadingView::setupActivityControl() {
    container_ = std::make_shared<sdk::View>();
    container_->translatesAutoresizingMaskIntoConstraints = false;
    container_->setBackgroundColor(containerBackgroundColor());
    container_->setClipsToBounds(true);
    container_->setCornerRadius(containerCornerRadius);
    addSubview(container_);
    auto l = loader();
    container_->addSubview(l);
    container_->bringSubviewToFront(l);
    // Overrides the white that loader() gives on creation.
    l->color = loaderColor();
    // The indicator is centred on the box rather than on the view, so only the box carries the
    // vertical offset and the two move together.
    sdk::Constraint::activate({container_->heightAnchor().constraintEqualToConstant(containerHeight),
                               container_->widthAnchor().constraintEqualToConstant(containerWidth),
                               container_->centerXAnchor().constraintEqualTo(centerXAnchor()),
                               container_->centerYAnchor().constraintEqualTo(centerYAnchor(), kLoaderOffsetY),
                               l->centerXAnchor().constraintEqualTo(container_->centerXAnchor()),
                               l->centerYAnchor().constraintEqualTo(container_->centerYAnchor())});
}

std::shared_ptr<LoadingViewWithTips> LoadingViewWithTips::make() {
    auto v = std::make_shared<LoadingViewWithTips>();
    v->title = localized("loading-view.loading");
    v->subtitle = localized("loading-view.tip-description");
    // The title is set before this call because the layout reads it while building; setting the
    // field later doesn't change the label.
    v->buildSmall();
    return v;
}

std::shared_ptr<LoadingViewWithTips> LoadingViewWithTips::make(std::string title, std::string subtitle,
                                                               double topPosition) {
    auto v = std::make_shared<LoadingViewWithTips>();
    v->title = std::move(title);
    v->subtitle = std::move(subtitle);
    v->topPosition = topPosition;
    // Has to be set before buildSmall(), as setupTip() picks plain or styled text by it during the
    // build.
    v->isCustomView = true;
    v->buildSmall();
    return v;
}

// Replaces the boxed layout without calling it, which is why container_ stays null here. The
// indicator and both labels sit directly on the view.
void LoadingViewWithTips::setupActivityControl() {
    auto l = loader();
    addSubview(l);
    addSubview(loadingLabel);
    addSubview(tipLabel);
    l->color = loaderColor();
    loadingLabel->setText(title);
    loadingLabel->textAlignment = sdk::TextAlignment::center;
    loadingLabel->font = sdk::Font::systemFont(24, sdk::Font::Weight::medium);
    loadingLabel->textColor = colorFromHex("#333333");
    tipLabel->textAlignment = sdk::TextAlignment::center;
    // Zero lifts the line limit, so a long tip wraps within its side margins.
    tipLabel->numberOfLines = 0;
    setupTip();
    loadingLabel->translatesAutoresizingMaskIntoConstraints = false;
    tipLabel->translatesAutoresizingMaskIntoConstraints = false;
    // The column hangs from the indicator: the title starts 25 below it and the tip 13 below the
    // title. Changing topPosition, -120 by default, therefore moves all three; it counts from the
    // vertical centre, with negative values going up.
    sdk::Constraint::activate({l->centerXAnchor().constraintEqualTo(centerXAnchor()),
                               l->centerYAnchor().constraintEqualTo(centerYAnchor(), topPosition),
                               loadingLabel->topAnchor().constraintEqualTo(l->bottomAnchor(), 25),
                               tipLabel->topAnchor().constraintEqualTo(loadingLabel->bottomAnchor(), 13),
                               loadingLabel->leadingAnchor().constraintEqualTo(leadingAnchor(), 20),
                               loadingLabel->trailingAnchor().constraintEqualTo(trailingAnchor(), -20),
                               tipLabel->leadingAnchor().constraintEqualTo(leadingAnchor(), 20),
                               tipLabel->trailingAnchor().constraintEqualTo(trailingAnchor(), -20)});
    tipLabel->sizeToFit();
}

// A custom view shows its subtitle in one plain font. Otherwise the tip joins two localized texts
// in the same grey, a medium-weight lead and a regular body, which needs an attributed string.
void LoadingViewWithTips::setupTip() {
    if (isCustomView) {
        tipLabel->setText(subtitle);
        tipLabel->textAlignment = sdk::TextAlignment::center;
        tipLabel->font = sdk::Font::systemFont(14);
        return;
    }
    const auto grey = colorFromHex("#777777");
    sdk::TextAttributes lead;
    lead.font = sdk::Font::systemFont(14, sdk::Font::Weight::medium);
    lead.foregroundColor = grey;
    sdk::TextAttributes body;
    body.font = sdk::Font::systemFont(14);
    body.foregroundColor = grey;
    sdk::AttributedString text;
    text.append(sdk::AttributedString(sdk::formatString(localized("loading-view.tip"), {}), lead));
    text.append(sdk::AttributedString(localized("loading-view.tip-description"), body));
    tipLabel->setAttributedText(text);
}

void LoadingState::startLoading() {
    auto host = loadingHostView();
    auto view = loadingView();
    if (!host || !view) return;
    const auto frame = view->frame();
    // The size is copied at each start, so a host that has changed size since the last one is
    // covered again.
    view->setFrame({frame.origin, host->bounds().size});
    host->addSubview(view);
    view->loader()->startAnimating();
}

void LoadingState::stopLoading() {
    // Asks the screen for its view again, so loadingView() has to return the same object as at the
    // start; otherwise the one on show would stay up.
    auto view = loadingView();
    if (!view) return;
    view->loader()->stopAnimating();
    view->removeFromSuperview();
}

}  // namespace Zadovov
