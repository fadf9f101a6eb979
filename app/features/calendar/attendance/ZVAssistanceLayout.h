// ZVAssistanceLayout.h — how the attendance screens place their views: rows under the top of the
// safe area, buttons over its bottom (above the tab bar), the full width less the margins.
#pragma once

#include <memory>

#include <sdk/ui/Constraints.h>
#include <sdk/ui/View.h>

namespace Zadovov::assistanceLayout {

inline constexpr double margin = 24;

// `view` spans the root's width less the margins, `top` points under the safe area's top.
inline void pinTop(const std::shared_ptr<sdk::View>& root, const std::shared_ptr<sdk::View>& view, double top, double height) {
    view->translatesAutoresizingMaskIntoConstraints = false;
    if (!view->superview()) root->addSubview(view);
    sdk::Constraint::activate({
        view->topAnchor().constraintEqualTo(root->safeAreaLayoutGuide()->topAnchor(), top),
        view->leadingAnchor().constraintEqualTo(root->leadingAnchor(), margin),
        root->trailingAnchor().constraintEqualTo(view->trailingAnchor(), margin),
        view->heightAnchor().constraintEqualToConstant(height),
    });
}

// `view` spans the root's width less the margins, `bottom` points over the safe area's bottom;
// the constraint that holds it there is handed back (a screen with a field lifts it over the keys).
inline std::shared_ptr<sdk::Constraint> pinBottom(const std::shared_ptr<sdk::View>& root, const std::shared_ptr<sdk::View>& view,
                                                  double bottom, double height) {
    view->translatesAutoresizingMaskIntoConstraints = false;
    if (!view->superview()) root->addSubview(view);
    auto above = root->safeAreaLayoutGuide()->bottomAnchor().constraintEqualTo(view->bottomAnchor(), bottom);
    sdk::Constraint::activate({
        above,
        view->leadingAnchor().constraintEqualTo(root->leadingAnchor(), margin),
        root->trailingAnchor().constraintEqualTo(view->trailingAnchor(), margin),
        view->heightAnchor().constraintEqualToConstant(height),
    });
    return above;
}

}  // namespace Zadovov::assistanceLayout
