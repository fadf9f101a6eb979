// LayoutExtensions.cpp — constraint shortcuts, constraint moves and the room above the tab bar.
#include "platform/uikit/LayoutExtensions.h"

#include <algorithm>

#include <sdk/ui/Navigation.h>

namespace Zadovov {

// Builds and removes Auto Layout constraints and works out plain rectangles for the same
// placements. Moving a view collects the constraints that tie it to its old superview, rebuilds
// them against the new one and activates the copies once the view is in place. The content helpers
// build on each other: the frame uses the content's bottom, which uses the top of a shown tab bar.
// Nothing is kept between calls, so results reflect the view tree and its layout at the time of
// the call.
void anchor(sdk::View& view, std::optional<sdk::LayoutAnchor> top, std::optional<sdk::LayoutAnchor> leading,
            std::optional<sdk::LayoutAnchor> bottom, std::optional<sdk::LayoutAnchor> trailing, double paddingTop,
            double paddingLeft, double paddingBottom, double paddingRight, double width, double height) {
    view.translatesAutoresizingMaskIntoConstraints = false;
    if (top) view.topAnchor().constraintEqualTo(*top, paddingTop)->setActive(true);
    if (leading) view.leadingAnchor().constraintEqualTo(*leading, paddingLeft)->setActive(true);
    // A constraint's constant is added to the other anchor, so the bottom and trailing paddings
    // are negated to move the edge inwards: a padding of 8 puts the view's bottom 8 above the
    // given anchor.
    if (bottom) view.bottomAnchor().constraintEqualTo(*bottom, -paddingBottom)->setActive(true);
    if (trailing) view.trailingAnchor().constraintEqualTo(*trailing, -paddingRight)->setActive(true);
    // Zero stands for no size constraint, so this function can't pin a view to zero width or
    // height.
    if (width != 0) view.widthAnchor().constraintEqualToConstant(width)->setActive(true);
    if (height != 0) view.heightAnchor().constraintEqualToConstant(height)->setActive(true);
}

void fillSuperview(sdk::View& view) {
    auto parent = view.superview();
    if (!parent) {
        // Without a superview there is nothing to attach to; the call only turns off the
        // autoresizing translation.
        anchor(view, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
        return;
    }
    anchor(view, parent->topAnchor(), parent->leadingAnchor(), parent->bottomAnchor(), parent->trailingAnchor());
}

std::optional<double> shownTabBarTop(sdk::ViewController& screen) {
    auto tabs = screen.tabBarController();
    if (!tabs) return std::nullopt;
    auto bar = tabs->tabBar();
    if (!bar || bar->isHidden()) return std::nullopt;
    // The bar's bounds are converted because its frame is relative to its own superview, not to
    // the screen's view.
    return bar->convert(bar->bounds(), screen.view()).minY();
}

// Takes the higher of the two edges, that is the smaller y. With a view 800 high, a bottom inset
// of 34 and a bar starting at 717, the safe area ends at 766 and the result is 717.
double contentBottom(sdk::ViewController& screen) {
    const auto view = screen.view();
    const double bottom = view->bounds().height() - view->safeAreaInsets().bottom;
    const auto barTop = shownTabBarTop(screen);
    return barTop ? std::min(bottom, *barTop) : bottom;
}

sdk::Rect contentFrame(sdk::ViewController& screen) {
    const auto view = screen.view();
    const double top = view->safeAreaInsets().top;
    return sdk::Rect(0, top, view->bounds().width(), std::max(0.0, contentBottom(screen) - top));
}

namespace viewPositioning {

// The bottom and trailing constraints start from the container and end at the view, so all four
// insets are passed unnegated and positive values shrink the view on each side.
void pin(sdk::View& view, sdk::View& in, bool safeArea, sdk::EdgeInsets insets) {
    view.translatesAutoresizingMaskIntoConstraints = false;
    if (safeArea) {
        auto guide = in.safeAreaLayoutGuide();
        sdk::Constraint::activate({view.topAnchor().constraintEqualTo(guide->topAnchor(), insets.top),
                                   guide->bottomAnchor().constraintEqualTo(view.bottomAnchor(), insets.bottom),
                                   view.leadingAnchor().constraintEqualTo(guide->leadingAnchor(), insets.left),
                                   guide->trailingAnchor().constraintEqualTo(view.trailingAnchor(), insets.right)});
        return;
    }
    sdk::Constraint::activate({view.topAnchor().constraintEqualTo(in.topAnchor(), insets.top),
                               in.bottomAnchor().constraintEqualTo(view.bottomAnchor(), insets.bottom),
                               view.leadingAnchor().constraintEqualTo(in.leadingAnchor(), insets.left),
                               in.trailingAnchor().constraintEqualTo(view.trailingAnchor(), insets.right)});
}

// Gives as numbers the rectangle that pin describes with constraints. For a width of 400,
// safe-area sides of 10 and insets of 16, x is 26 and the width is 400 - 26 - 16 - 10 = 348.
// Unlike contentFrame, it doesn't clamp, so large insets can give a negative size.
sdk::Rect frame(const sdk::View& in, bool safeArea, sdk::EdgeInsets insets) {
    const auto b = in.bounds();
    if (!safeArea) {
        return {insets.left, insets.top, b.width() - insets.left - insets.right, b.height() - insets.top - insets.bottom};
    }
    const auto s = in.safeAreaInsets();
    return {s.left + insets.left, s.top + insets.top, b.width() - (s.left + insets.left) - insets.right - s.right,
            b.height() - (s.top + insets.top) - insets.bottom - s.bottom};
}

}  // namespace viewPositioning

namespace {
bool names(const std::shared_ptr<sdk::Constraint>& c, const sdk::View& other) {
    auto first = c->firstItem();
    auto second = c->secondItem();
    // Items are compared by identity. The cast to the item base makes both sides the same pointer
    // type; a constraint side without an item is null and never matches.
    auto* target = static_cast<const sdk::LayoutItem*>(&other);
    return first.get() == target || second.get() == target;
}
}  // namespace

std::vector<std::shared_ptr<sdk::Constraint>> constraintsReferencing(const sdk::View& view, const sdk::View& other) {
    std::vector<std::shared_ptr<sdk::Constraint>> out;
    for (const auto& c : view.constraints()) {
        if (names(c, other)) out.push_back(c);
    }
    return out;
}

std::vector<std::shared_ptr<sdk::Constraint>> removeConstraintsReferencing(sdk::View& view, const sdk::View& other) {
    // The list is complete before anything is removed, and returning it keeps the constraints
    // alive for the caller to copy.
    auto found = constraintsReferencing(view, other);
    view.removeConstraints(found);
    return found;
}

std::vector<std::shared_ptr<sdk::Constraint>> retarget(sdk::View& view,
                                                       const std::vector<std::shared_ptr<sdk::Constraint>>& constraints,
                                                       const std::shared_ptr<sdk::View>& to) {
    std::vector<std::shared_ptr<sdk::Constraint>> out;
    auto* self = static_cast<sdk::LayoutItem*>(&view);
    auto replace = [&](const std::shared_ptr<sdk::LayoutItem>& item) -> std::weak_ptr<sdk::LayoutItem> {
        // A side without an item, such as in a fixed width, stays empty in the copy.
        if (!item) return {};
        // Only the old item and a top or bottom layout guide give way; a constraint to a view's
        // safe-area or margins guide keeps naming that guide.
        if (item.get() == self || std::dynamic_pointer_cast<sdk::LayoutSupport>(item)) {
            return std::static_pointer_cast<sdk::LayoutItem>(to);
        }
        return item;
    };
    for (const auto& c : constraints) {
        out.push_back(sdk::Constraint::make(replace(c->firstItem()), c->firstAttribute(), c->relation(),
                                            replace(c->secondItem()), c->secondAttribute(), c->multiplier(), c->constant));
    }
    return out;
}

void moveToSuperview(const std::shared_ptr<sdk::View>& view, const std::shared_ptr<sdk::View>& newSuperview) {
    std::vector<std::shared_ptr<sdk::Constraint>> copies;
    if (auto old = view->superview()) {
        // Constraints tying the view to its old superview, wherever they are held.
        auto tied = removeConstraintsReferencing(*old, *view);
        // The first search covers constraints held by the old superview, this one those held by
        // the view itself. Both must run before the view moves, while the old superview is still
        // known.
        auto own = removeConstraintsReferencing(*view, *old);
        tied.insert(tied.end(), own.begin(), own.end());
        // The old superview is the item being replaced; sides that name the moved view stay as
        // they are.
        if (!tied.empty()) copies = retarget(*old, tied, newSuperview);
    }
    newSuperview->addSubview(view);
    // Activation comes after addSubview because a constraint between two views needs them in one
    // view tree. A view that had no superview has no copies and is simply added.
    for (const auto& c : copies) c->setActive(true);
}

std::vector<std::shared_ptr<sdk::View>> subviewsMatching(const sdk::View& view,
                                                         const std::function<bool(const sdk::View&)>& matching) {
    std::vector<std::shared_ptr<sdk::View>> out;
    for (const auto& s : view.subviews()) {
        if (matching(*s)) out.push_back(s);
    }
    // A second pass, so that direct children precede deeper matches: if A, its child A1 and A's
    // sibling B all match, the order is A, B, A1. Children of a rejected view are still searched,
    // while the starting view itself is never tested.
    for (const auto& s : view.subviews()) {
        auto inner = subviewsMatching(*s, matching);
        out.insert(out.end(), inner.begin(), inner.end());
    }
    return out;
}

}  // namespace Zadovov
