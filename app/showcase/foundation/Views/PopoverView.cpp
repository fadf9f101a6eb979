// PopoverView.cpp — the popover's size, place, bubble and animations.
#include "Views/PopoverView.h"

#include <algorithm>
#include <cmath>

#include <sdk/ui/Constraints.h>
#include <sdk/ui/Screen.h>

namespace VizShowcase {

// Shows content in a bubble whose arrow points down at an anchor rectangle. Content enters through
// the two-argument make() or setContent(), and both run setupView(), which hides the popover, pins
// the content, measures it and then places the frame. Layout redraws the bubble from the resulting
// frame and arrowPosition, while open() and close() animate only alpha and transform. The make()
// without arguments stops before setupView(), so such a popover needs setContent() before it has a
// size or place.
std::shared_ptr<PopoverView> PopoverView::make() {
    auto popover = std::make_shared<PopoverView>();
    popover->contentView = std::make_shared<sdk::StackView>();
    popover->contentView->axis = sdk::StackView::Axis::vertical;
    popover->contentView->isLayoutMarginsRelativeArrangement = true;
    popover->contentView->layoutMargins = sdk::EdgeInsets{0, 0, 0, 0};
    return popover;
}

std::shared_ptr<PopoverView> PopoverView::make(std::shared_ptr<sdk::View> content, sdk::Rect anchor) {
    auto popover = make();
    popover->contentView->addArrangedSubview(content);
    popover->position = anchor;
    popover->arrowPosition = anchor.origin.x + anchor.size.width / 2;
    popover->setupView();
    return popover;
}

void PopoverView::setContent(std::shared_ptr<sdk::View> content, sdk::Color color, sdk::Rect anchor) {
    // The list is held by value, so taking views out of the stack does not disturb the loop.
    const auto previous = contentView->subviews();
    for (const auto& view : previous) view->removeFromSuperview();
    // setupView() adds contentView and activates its four edge constraints anew, so it is detached
    // from the popover first.
    contentView->removeFromSuperview();
    contentView->addArrangedSubview(std::move(content));
    position = anchor;
    // The arrow must be set again from the anchor for each placement, because placeAboveAnchor()
    // turns this value from the anchor's coordinates into the popover's own.
    arrowPosition = anchor.origin.x + anchor.size.width / 2;
    defaultBackgroundColor = color;
    setupView();
}

void PopoverView::setupView() {
    setBackgroundColor(sdk::Color::clear());
    layer()->shadowColor = sdk::Color::black();
    layer()->shadowOpacity = 0.2;
    layer()->shadowOffset = {0, 5};
    layer()->shadowRadius = 5;
    setAlpha(0);
    setTransform(sdk::AffineTransform::translation(0, -20));
    contentView->translatesAutoresizingMaskIntoConstraints = false;
    addSubview(contentView);
    sdk::Constraint::activate({
        contentView->topAnchor().constraintEqualTo(topAnchor()),
        contentView->leadingAnchor().constraintEqualTo(leadingAnchor()),
        contentView->trailingAnchor().constraintEqualTo(trailingAnchor()),
        contentView->bottomAnchor().constraintEqualTo(bottomAnchor()),
    });
    // Measuring comes first: placeAboveAnchor() reads the width and height that sizeToContent()
    // leaves in the frame.
    sizeToContent();
    placeAboveAnchor();
}

void PopoverView::sizeToContent() {
    layoutIfNeeded();
    const double target = sdk::Screen::main().bounds().size.width - 40;
    // The stack's arranged views one under the other (no spacing, no margins), each fitted to
    // the target width.
    sdk::Size size;
    for (const auto& view : contentView->arrangedSubviews()) {
        const auto fitted = view->systemLayoutSizeFitting({target, frame().size.height}, 750, 250);
        // The width is that of the widest view, capped at the target, and the heights add up. On a
        // screen 375 wide the target is 335, so views fitted to 200x30 and 400x50 give 335x80. An
        // empty stack gives a zero size.
        size.width = std::max(size.width, std::min(fitted.width, target));
        size.height += fitted.height;
    }
    setFrame({frame().origin, size});
    contentView->setFrame({{0, 0}, size});
}

void PopoverView::placeAboveAnchor() {
    const double width = frame().size.width;
    const double height = frame().size.height + arrowHeight;
    const double screenWidth = sdk::Screen::main().bounds().size.width;
    // Centres the popover on the arrow, then keeps it 16 from the right edge and 20 from the left,
    // the left limit winning if both apply. With a screen of 375, a width of 200 and the arrow at
    // 300, the centred x of 200 is cut to 159.
    const double x = std::max(20.0, std::min(screenWidth - 16 - width, arrowPosition - width / 2));
    // The arrow's tip ends 10 above the anchor's vertical middle, not its top edge. For an anchor
    // at y 100 with height 40 and a total height of 70, y is 40 and the tip is at 110.
    const double y = position.origin.y + position.size.height / 2 - height - 10;
    setFrame({{x, y}, {width, height}});
    // From here on the arrow is relative to the popover's left edge, as bubblePath() needs: 300 -
    // 159 = 141 in the example above, so the arrow still points at the anchor when the bubble was
    // shifted.
    arrowPosition -= x;
    setNeedsLayout();
}

sdk::BezierPath PopoverView::bubblePath() const {
    const double w = frame().size.width;
    const double h = frame().size.height;
    const double r = cornerRadius;
    const double top = arrowHeight;
    const double bottom = h - arrowHeight;
    constexpr double pi = 3.14159265358979323846;
    sdk::BezierPath path;
    path.moveTo({r, top});
    // The outline runs from the top left down the left side, along the bottom with the arrow, and
    // up the right side; close() draws the top edge. With a height of 70 the body spans y 10 to 60
    // and the arrow's tip is at 70.
    path.addArc({r, top + r}, r, -pi / 2, pi, false);
    path.addLineTo({0, bottom - r});
    path.addArc({r, bottom - r}, r, pi, pi / 2, false);
    path.addLineTo({arrowPosition - arrowWidth / 2, bottom});
    path.addLineTo({arrowPosition, h});
    path.addLineTo({arrowPosition + arrowWidth / 2, bottom});
    path.addLineTo({w - r, bottom});
    path.addArc({w - r, bottom - r}, r, pi / 2, 0, false);
    path.addLineTo({w, top + r});
    path.addArc({w - r, top + r}, r, 0, -pi / 2, false);
    path.close();
    return path;
}

void PopoverView::layoutSubviews() {
    sdk::View::layoutSubviews();
    // The path depends on the frame and arrowPosition, so each layout pass swaps in a new layer.
    // Removing the old one keeps bubbles from piling up, and index 0 keeps the new one behind the
    // content.
    if (bubble_) bubble_->removeFromSuperlayer();
    bubble_ = std::make_shared<sdk::ShapeLayer>();
    bubble_->path = bubblePath();
    bubble_->fillColor = defaultBackgroundColor;
    bubble_->setFrame({{0, 0}, frame().size});
    layer()->insertSublayer(bubble_, 0);
}

void PopoverView::open(std::function<void(bool)> completion) {
    if (isOpened) {
        // An open popover first closes, then opens again. close() clears isOpened before it calls
        // this completion, so the second open() takes the normal path instead of looping.
        std::weak_ptr<sdk::View> weak = weak_from_this();
        close([weak, completion](bool) {
            if (auto self = std::static_pointer_cast<PopoverView>(weak.lock())) self->open(completion);
        });
        return;
    }
    setAlpha(0);
    setTransform(sdk::AffineTransform::translation(0, 20));
    // The animation blocks hold the popover alive until they finish. shared_from_this() requires
    // that a shared_ptr already owns it, as make() ensures.
    auto self = std::static_pointer_cast<PopoverView>(shared_from_this());
    sdk::View::animate(
        animationDuration,
        [self] {
            self->setAlpha(1);
            self->setTransform(sdk::AffineTransform{});
        },
        [self, completion](bool finished) {
            // isOpened changes only when the animation completes, so it is still false while the
            // popover fades in.
            self->isOpened = true;
            if (completion) completion(finished);
        });
}

void PopoverView::close(std::function<void(bool)> completion) {
    auto self = std::static_pointer_cast<PopoverView>(shared_from_this());
    sdk::View::animate(
        animationDuration,
        [self] {
            self->setAlpha(0);
            self->setTransform(sdk::AffineTransform::translation(0, -20));
        },
        [self, completion](bool finished) {
            self->isOpened = false;
            if (completion) completion(finished);
        });
}

}  // namespace VizShowcase
