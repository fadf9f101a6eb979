// LayoutPasses.h — the switch of the main queue's layout pass of the visible windows.
#pragma once

namespace sdk::layout_passes {

// With passes on, a visible window that holds a view marked for layout is laid out in one pass
// on the main queue after the work already queued, as a turn of the main queue ends before the
// screen is drawn. The running application switches them on as it starts (ApplicationMain and
// the walk's main); off by default, for tests that lay out when they ask (layoutIfNeeded), marks
// waiting until then.
void setEnabled(bool enabled);
bool enabled();

}  // namespace sdk::layout_passes
