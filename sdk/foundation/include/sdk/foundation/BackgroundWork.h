// BackgroundWork.h — work that runs off the main thread (a block posted to a background queue,
// a transfer) and waiting for it to end, as a process does before it returns from main.
#pragma once

namespace sdk {

namespace RunLoop {
// Waits up to `seconds` of real time until no block runs or waits on a background queue and no
// transfer runs. A process that ends calls it before it returns from main, so that its static
// objects are not destroyed under work still running. Returns whether everything settled.
bool waitForBackgroundWork(double seconds);

// Ends the background work of a process that returns from main, before its static objects are
// destroyed: waits up to `seconds` for it to settle by itself, then stops what may still run
// (every stopper registered: the URL sessions cancel their transfers and take no new ones, for
// the rest of the process) and waits up to `afterStopSeconds` for what the stop set going (the
// cancelled transfers' completions) to run. Returns whether everything settled.
bool endBackgroundWork(double seconds, double afterStopSeconds);
}  // namespace RunLoop

namespace detail {
// Counted from the moment the work is handed over until it has run.
void backgroundWorkBegan();
void backgroundWorkEnded();
// How one kind of background work is stopped when the process ends (endBackgroundWork); each
// stopper is registered once and called once, on the ending thread.
void addBackgroundWorkStopper(void (*stop)());
}  // namespace detail

}  // namespace sdk
