// SmallViews.cpp — the colour swatch and the chip button.
#include "SmallViews.h"

#include <string>
#include <string_view>

#include <sdk/ui/Gestures.h>

#include <VizDS/VizDS.h>

#include <Rovada/ViewExtensions.h>

namespace Rovada {

// Builds the two controls and gives them their look. A swatch must come from make: it stores the
// colour before setupView, because setupAdditionalConfiguration paints coloredView from it and
// needs a shared owner to hand out a weak pointer. A tap goes through didTap to the delegate and
// leaves isSelected alone, so whoever changes that flag calls changeVisualState afterwards.
std::shared_ptr<SelectableColorView> SelectableColorView::make(sdk::Color color) {
    auto swatch = std::make_shared<SelectableColorView>();
    for (const auto& v : {swatch->coloredView, swatch->selectionView}) {
        v->setBorder(1, sdk::Color::whiteColor());
        dropShadow(*v, sdk::Color::black(), 0.14, {0, 2}, 2);
    }
    swatch->selectionView->setBackgroundColor(sdk::Color::clear());
    swatch->color_ = color;
    swatch->setupView();
    swatch->isSelected = false;
    swatch->changeVisualState();
    return swatch;
}

void SelectableColorView::buildViewHierarchy() {
    addSubview(coloredView);
    addSubview(selectionView);
}

void SelectableColorView::setupAdditionalConfiguration() {
    coloredView->setBackgroundColor(color_);
    setBackgroundColor(sdk::Color::clear());
    // The view keeps the recognizer and the recognizer keeps this closure, so a strong pointer
    // here would form a cycle and the swatch would never be freed.
    std::weak_ptr<SelectableColorView> weak = std::static_pointer_cast<SelectableColorView>(shared_from_this());
    addGestureRecognizer(std::make_shared<sdk::TapGestureRecognizer>([weak](sdk::GestureRecognizer&) {
        if (auto s = weak.lock()) s->didTap();
    }));
}

// The ring on the swatch's edges, the disc 4 points inside them.
void SelectableColorView::setupConstraints() {
    anchor(*selectionView, topAnchor(), leadingAnchor(), bottomAnchor(), trailingAnchor());
    anchor(*coloredView, topAnchor(), leadingAnchor(), bottomAnchor(), trailingAnchor(), sdk::EdgeInsets{4, 4, 4, 4});
}

void SelectableColorView::layoutSubviews() {
    sdk::View::layoutSubviews();
    // Half the height makes a square view round, and the radius follows each new size. A 32-point
    // swatch gets a ring radius of 16; its disc, 4 points in on each side, is 24 high and gets 12.
    coloredView->setCornerRadius(coloredView->frame().size.height / 2);
    selectionView->setCornerRadius(selectionView->frame().size.height / 2);
}

void SelectableColorView::didTap() {
    // Without a living delegate or a colour the tap does nothing.
    auto d = delegate.lock();
    if (d && color_) d->didSelect(*color_);
}

std::shared_ptr<ChipButton> ChipButton::make() { return std::make_shared<ChipButton>(); }

namespace {
// A chip picture of the framework's own bundle by its name; none when the bundle lacks it.
std::optional<sdk::Image> chipImage(std::string_view name) {
    auto picture = image::resource(name, "png");
    if (picture) picture->assetName = std::string(name);
    return picture;
}
}  // namespace

// Runs from the constructor and again through setupView; it sets values and adds no subviews, so a
// repeat leaves the same look.
void ChipButton::setupAdditionalConfiguration() {
    const auto outline = chipImage("chip.background.outline");
    const auto fill = chipImage("chip.background.fill");
    const auto dark = VizDS::VizColors::highEmphasis();
    const auto light = VizDS::VizColors::onPrimary();
    titleLabel()->font = VizDS::VizFonts::font(9, 0);
    const double inset = VizDS::VizSpacing::tiny;
    contentEdgeInsets = {inset, inset, inset, inset};
    setTitleColor(dark, sdk::normal);
    setTitleColor(dark, sdk::highlighted);
    setTitleColor(light, sdk::selected);
    // A selected chip under the finger is in both states at once, so the combination gets its own
    // entry and keeps the light title while pressed.
    setTitleColor(light, sdk::selected | sdk::highlighted);
    setBackgroundImage(outline, sdk::normal);
    setBackgroundImage(outline, sdk::highlighted);
    setBackgroundImage(fill, sdk::selected);
    setBackgroundImage(fill, sdk::selected | sdk::highlighted);
}

}  // namespace Rovada
