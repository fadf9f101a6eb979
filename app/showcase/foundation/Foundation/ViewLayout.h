// ViewLayout.h — pinning a view to a remembered parent with auto layout, chained; rounded
// corners with a border; and a picture of a view.
#pragma once

#include <memory>
#include <vector>

#include <sdk/foundation/Image.h>
#include <sdk/ui/Constraints.h>
#include <sdk/ui/View.h>

namespace VizShowcase::ViewLayout {

enum class ConstraintKind {
    edges, top, bottom, leading, trailing, height, width, centerX, centerY, topToBottom, leadingToTrailing,
    leadingToTrailingOrMore, trailingToLeading, trailingToLeadingOrMore, topToBottomOrMore, bottomOrMore, bottomOrLess,
    topOrMore, left, right,
};

// Remembers `parent` for the view, makes and activates the constraints of `kind` with the
// constant added to the parent's anchor (edges: the bottom and trailing take it negated when
// positive; the top one is identified "topAnchor"); returns the view for the next call.
sdk::View& constraintsTo(sdk::View& view, const std::shared_ptr<sdk::View>& parent, ConstraintKind kind, bool useSafeArea = false,
                         double constant = 0);
// The same against the parent remembered by an earlier constraintsTo; a view without one is a
// programming error that stops the program.
sdk::View& constraint(sdk::View& view, ConstraintKind kind, bool useSafeArea = false, double constant = 0);
// The constraints the last call made (for tests and for later changes).
const std::vector<std::shared_ptr<sdk::Constraint>>& lastConstraints();

// Clipping on, then the radius, the corners, the border's width and colour, in that order.
void roundCorners(sdk::View& view, unsigned corners, double radius, double borderWidth, const sdk::Color& borderColor);

// The view drawn at its bounds' size.
sdk::Image asImage(const sdk::View& view);

}  // namespace VizShowcase::ViewLayout
