// ViewExtensions.cpp — child embedding, superview anchoring and constraint clearing.
#include <ZKDevelopment/ViewExtensions.h>

namespace ZKDevelopment {

void loadChildViewController(const std::shared_ptr<sdk::ViewController>& parent,
                             const std::shared_ptr<sdk::ViewController>& child,
                             const std::shared_ptr<sdk::View>& container, sdk::EdgeInsets insets,
                             bool respectSafeArea) {
    if (!parent || !child || !container) return;
    child->willMoveToParent(parent);
    parent->addChild(child);
    child->didMoveToParent(parent);
    auto view = child->view();
    container->addSubview(view);
    view->translatesAutoresizingMaskIntoConstraints = false;
    if (respectSafeArea) {
        auto guide = container->safeAreaLayoutGuide();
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

std::vector<std::shared_ptr<sdk::Constraint>> anchorToSuperview(sdk::View& view, const std::shared_ptr<sdk::View>& other,
                                                                double paddingHorizontal, double paddingVertical) {
    if (!other) return {};
    return anchor(view, {.top = other->topAnchor(), .paddingTop = paddingVertical, .bottom = other->bottomAnchor(),
                         .paddingBottom = paddingVertical, .leading = other->leadingAnchor(),
                         .paddingLeft = paddingHorizontal, .trailing = other->trailingAnchor(),
                         .paddingRight = paddingHorizontal});
}

void clearConstraints(sdk::View& view) {
    for (const auto& s : view.subviews()) clearConstraints(*s);
    const auto held = view.constraints();
    view.removeConstraints(held);
}

}  // namespace ZKDevelopment
