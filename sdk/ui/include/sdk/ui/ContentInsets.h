// ContentInsets.h — how far a scroll view's content rests from its edges: its content inset and
// the part of the safe area its adjustment behaviour keeps the content clear of.
#pragma once

#include <sdk/ui/Geometry.h>

namespace sdk {

class ScrollView;

// The part of the safe area the content is kept clear of, by the adjustment behaviour: none
// (never); every edge (always); the edges of the axes that scroll (scrollableAxes: content
// larger than the view, or bouncing set); automatic as scrollableAxes, with the top and the
// bottom always. A scroll view inside another takes none: the outer one keeps the content clear
// of the bars.
EdgeInsets safeAreaAdjustment(const ScrollView& scroll);

// The content inset with the safe area's adjustment added: where the content rests from the edges.
EdgeInsets adjustedContentInset(const ScrollView& scroll);

}  // namespace sdk
