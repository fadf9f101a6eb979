// BackgroundWork.h — work that runs off the main thread (a block posted to a background queue,
// a transfer) and waiting for it to end, as a process does before it returns from main.
#pragma once

namespace sdk {

namespace RunLoop {
// Waits up to `seconds` of real time until no block runs or waits on a background queue and no
// transfer runs. A process that ends calls it before it returns from main, so that its static
// objects are not destroyed under work still running. Returns whether everything settled.
bool waitForBackgroundWork(double seconds);
}  // namespace RunLoop

namespace detail {
// Counted from the moment the work is handed over until it has run.
void backgroundWorkBegan();
void backgroundWorkEnded();
}  // namespace detail

}  // namespace sdk
