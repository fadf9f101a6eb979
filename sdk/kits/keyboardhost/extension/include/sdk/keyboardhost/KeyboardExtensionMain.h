// KeyboardExtensionMain.h — the process entry of a custom keyboard, as the system runs it: it
// reads the host's session, shows the keyboard's input view controller in a window of its own,
// lets the session's user walk it, and leaves the result for the host.
//
// The session's actions are journey steps (see sdk/journey/Journey.h): `tap #id`, `wait "text"`,
// `describe`, `snapshot <name>`, `back`, `sleep <seconds>`..., and the host's own `rotate landscape`
// and `rotate portrait`, which turn the phone: the screen takes the other orientation's bounds and
// a controller that observes size transitions hears the new size. After each step the keyboard is laid
// out and given time to settle (the main queue drained, the work a tap started in the background
// ended, at most `settleSeconds`), as a person waits for what she did before the next tap. Each
// step's printed output (a described screen, a picture written) becomes one line of the result's
// log; pictures go to the session's "pictures" folder. A step that cannot be done ends the walk:
// its message is the last log line and the process returns 1.
#pragma once

#include <functional>
#include <memory>

namespace sdk {

class KeyboardHostContext;
class ViewController;

using InputViewControllerFactory = std::function<std::shared_ptr<ViewController>(std::shared_ptr<KeyboardHostContext>)>;

// Returns 0 when every step was done and the result written, 1 when a step failed or the result
// cannot be written, 2 without a readable session (with the reason on standard error).
int KeyboardExtensionMain(const InputViewControllerFactory& makeInputViewController);

}  // namespace sdk
