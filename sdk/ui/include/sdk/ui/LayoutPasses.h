// LayoutPasses.h — the switch of the main queue's layout pass of the visible windows.
#pragma once

namespace sdk::layout_passes {

// With passes on, a visible window that holds a view marked for layout is laid out in one pass
// on the main queue after the work already queued. Off by default: screens are laid out when
// asked (layoutIfNeeded, as the walk and the pictures do), marks waiting until then.
void setEnabled(bool enabled);
bool enabled();

}  // namespace sdk::layout_passes
