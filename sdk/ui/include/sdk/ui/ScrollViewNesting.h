// ScrollViewNesting.h — whether a view stands inside a scroll view, which then keeps what it shows
// clear of the bars.
#pragma once

namespace sdk {

class View;

// Whether `view` stands inside a scroll view. That scroll view keeps what it shows clear of the
// bars: a scroll view there takes no part of the safe area in its content inset, and nothing
// inside adds the bars again (collection sections, margins, a web page's top).
bool isInsideScrollView(const View& view);

}  // namespace sdk
