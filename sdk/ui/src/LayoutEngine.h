// LayoutEngine.h — the layout pass: the constraints of a view's region turned into frames.
#pragma once

#include <sdk/ui/Geometry.h>

namespace sdk {

class View;

namespace layout {

// A view whose frame its own code (or its container) sets: its subtree's constraints are solved
// from it, with its bounds fixed.
bool isRegionRoot(const View& view);

// Solves the constraints of the views under `root` whose frames come from constraints (down to the
// next views whose frames are set by hand) and sets their frames; stack views place their arranged
// views and scroll views take their content size from the constraints on their content.
void solveRegion(View& root);

// The size `root`'s constraints give it nearest to `target`, each side pulled at its priority.
Size fittingSize(View& root, Size target, float horizontalPriority, float verticalPriority);

}  // namespace layout
}  // namespace sdk
