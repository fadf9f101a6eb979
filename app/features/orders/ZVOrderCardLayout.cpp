// ZVOrderCardLayout.cpp — stretching an order card and what reaches its trailing side.
#include "features/orders/ZVOrderCardLayout.h"

#include <cmath>

namespace Zadovov {

namespace zv_order_card_layout {
namespace {

void followTrailingEdge(sdk::View& parent, double oldWidth, double delta) {
    for (const auto& child : parent.subviews()) {
        if (!child) continue;
        const auto f = child->frame();
        // Only what reaches the trailing margin (16 points) follows the edge.
        if (f.maxX() < oldWidth - 17) continue;
        if (f.x() <= 0.5 && f.maxX() >= oldWidth - 0.5) {
            child->setFrame(sdk::Rect(f.x(), f.y(), f.width() + delta, f.height()));
            followTrailingEdge(*child, f.width(), delta);
        } else if (f.x() <= oldWidth / 2) {
            child->setFrame(sdk::Rect(f.x(), f.y(), f.width() + delta, f.height()));
        } else {
            child->setFrame(sdk::Rect(f.x() + delta, f.y(), f.width(), f.height()));
        }
    }
}

}  // namespace
}  // namespace zv_order_card_layout

void fitOrderCardToRow(sdk::View& card, double rowWidth) {
    if (rowWidth <= 16) return;
    const auto f = card.frame();
    const double width = rowWidth - 16, delta = width - f.width();
    if (std::abs(delta) < 0.01 && std::abs(f.x() - 8) < 0.01) return;
    card.setFrame(sdk::Rect(8, f.y(), width, f.height()));
    zv_order_card_layout::followTrailingEdge(card, f.width(), delta);
}

}  // namespace Zadovov
