// ViewExtensions.cpp — child embedding, superview anchoring and constraint clearing.
#include <ZKDevelopment/ViewExtensions.h>

namespace ZKDevelopment {

// Places views inside containers, either by a computed frame or by edge constraints, and offers
// helpers that undo constraints, draw a gradient and style text. The placing functions share one
// convention: positive insets shrink the child inwards on all four sides, optionally measured from
// the safe area. The helpers keep no state between calls.
void addInto(const std::shared_ptr<sdk::View>& view, const std::shared_ptr<sdk::View>& container,
             sdk::EdgeInsets insets, ViewPositioning positioning, LayoutMode layout, bool respectSafeArea) {
    // A null view or container makes the call a no-op, so nothing is added or reordered.
    if (!view || !container) return;
    if (layout == LayoutMode::frame) {
        // Without the safe area these insets are all zero, and the same frame arithmetic then
        // measures from the container's own edges.
        const auto s = respectSafeArea ? container->safeAreaInsets() : sdk::EdgeInsets{};
        const auto b = container->bounds().size;
        // The frame is worked out once from the current bounds, so the container needs its size
        // before this call. For a 320 by 480 container with safe insets of 20 at the top and 34 at
        // the bottom, and insets of 16 all round, the origin is (16, 36), the width 320 - 16 - 16
        // = 288 and the height 480 - 36 - 16 - 34 = 394.
        view->setFrame(sdk::Rect{s.left + insets.left, s.top + insets.top,
                                 b.width - (s.left + insets.left) - insets.right - s.right,
                                 b.height - (s.top + insets.top) - insets.bottom - s.bottom});
        container->addSubview(view);
    } else {
        // The view joins the container before the constraints are activated, because Auto Layout
        // needs the two ends of a constraint to share a view hierarchy.
        container->addSubview(view);
        // Turned off so that constraints derived from the view's frame do not compete with the
        // four edges activated below.
        view->translatesAutoresizingMaskIntoConstraints = false;
        if (respectSafeArea) {
            auto g = container->safeAreaLayoutGuide();
            // For bottom and trailing the guide comes first and the view second, which lets the
            // insets stay positive: guide bottom = view bottom + 16 puts the view's edge 16 above
            // the guide's.
            sdk::Constraint::activate({view->topAnchor().constraintEqualTo(g->topAnchor(), insets.top),
                                       g->bottomAnchor().constraintEqualTo(view->bottomAnchor(), insets.bottom),
                                       view->leadingAnchor().constraintEqualTo(g->leadingAnchor(), insets.left),
                                       g->trailingAnchor().constraintEqualTo(view->trailingAnchor(), insets.right)});
        } else {
            sdk::Constraint::activate({view->topAnchor().constraintEqualTo(container->topAnchor(), insets.top),
                                       container->bottomAnchor().constraintEqualTo(view->bottomAnchor(), insets.bottom),
                                       view->leadingAnchor().constraintEqualTo(container->leadingAnchor(), insets.left),
                                       container->trailingAnchor().constraintEqualTo(view->trailingAnchor(), insets.right)});
        }
    }
    // Runs last because the view must already be a subview before it can be moved behind its
    // siblings; both layout branches have added it by now.
    if (positioning == ViewPositioning::back) container->sendSubviewToBack(view);
}

void loadChildViewController(const std::shared_ptr<sdk::ViewController>& parent,
                             const std::shared_ptr<sdk::ViewController>& child,
                             const std::shared_ptr<sdk::View>& container, sdk::EdgeInsets insets,
                             bool respectSafeArea) {
    if (!parent || !child || !container) return;
    // The parent link is set up before child->view() is asked for, so a child whose view is built
    // on that first request already has its parent at that point.
    child->willMoveToParent(parent);
    parent->addChild(child);
    child->didMoveToParent(parent);
    auto view = child->view();
    container->addSubview(view);
    view->translatesAutoresizingMaskIntoConstraints = false;
    if (respectSafeArea) {
        auto guide = container->safeAreaLayoutGuide();
        // Here the view comes first in all four constraints, so the bottom and trailing insets are
        // negated. An inset of 16 in a guide ending at 480 puts the view's bottom at 464, the same
        // place addInto gives.
        sdk::Constraint::activate({view->topAnchor().constraintEqualTo(guide->topAnchor(), insets.top),
                                   view->leadingAnchor().constraintEqualTo(guide->leadingAnchor(), insets.left),
                                   view->bottomAnchor().constraintEqualTo(guide->bottomAnchor(), -insets.bottom),
                                   view->trailingAnchor().constraintEqualTo(guide->trailingAnchor(), -insets.right)});
    } else {
        sdk::Constraint::activate({view->topAnchor().constraintEqualTo(container->topAnchor(), insets.top),
                                   view->leadingAnchor().constraintEqualTo(container->leadingAnchor(), insets.left),
                                   view->bottomAnchor().constraintEqualTo(container->bottomAnchor(), -insets.bottom),
                                   view->trailingAnchor().constraintEqualTo(container->trailingAnchor(), -insets.right)});
    }
}

// Pins the view to whichever view is passed as other; the code does not check that it is the
// superview. Each padding serves two opposite edges, so a horizontal padding of 16 applies to both
// leading and trailing. The constraints from anchor() are returned so that the caller can adjust
// them later, and a null other gives an empty list.
std::vector<std::shared_ptr<sdk::Constraint>> anchorToSuperview(sdk::View& view, const std::shared_ptr<sdk::View>& other,
                                                                double paddingHorizontal, double paddingVertical) {
    if (!other) return {};
    return anchor(view, {.top = other->topAnchor(), .paddingTop = paddingVertical, .bottom = other->bottomAnchor(),
                         .paddingBottom = paddingVertical, .leading = other->leadingAnchor(),
                         .paddingLeft = paddingHorizontal, .trailing = other->trailingAnchor(),
                         .paddingRight = paddingHorizontal});
}

// Works depth first, so the whole subtree below the view loses its constraints before the view
// itself does. Constraints held by an ancestor of the starting view are not touched, even if they
// refer to it.
void clearConstraints(sdk::View& view) {
    for (const auto& s : view.subviews()) clearConstraints(*s);
    // Takes a copy of the list, so the removal does not work from a collection that it is
    // changing.
    const auto held = view.constraints();
    view.removeConstraints(held);
}

std::optional<sdk::Image> gradientImage(sdk::Rect rect, std::vector<sdk::Color> colors,
                                        std::optional<std::vector<double>> locations) {
    auto layer = sdk::GradientLayer::make();
    layer->setFrame(rect);
    layer->colors = std::move(colors);
    // Both points lie at half height, so the colours run horizontally from the left edge to the
    // right edge.
    layer->startPoint = {0, 0.5};
    layer->endPoint = {1, 0.5};
    // The default has two stops, which suits two colours; a caller with more colours can pass a
    // location for each.
    layer->locations = locations ? std::move(*locations) : std::vector<double>{0, 1};
    return layer->renderedImage();
}

sdk::AttributedString attributedStringWith(const std::string& text, double lineHeight, double letterSpacing,
                                           sdk::TextAttributes paragraphStyle) {
    sdk::AttributedString out(text);
    // Empty text is returned without attributes, as there is no range to put them on.
    if (out.length() == 0) return out;
    // The style was taken by value, so these writes leave the caller's copy alone. They replace
    // any lineSpacing and kern the caller had set; the other attributes pass through unchanged.
    paragraphStyle.lineSpacing = lineHeight;
    paragraphStyle.kern = letterSpacing;
    out.addAttributes(paragraphStyle, sdk::Range{0, out.length()});
    return out;
}

}  // namespace ZKDevelopment
