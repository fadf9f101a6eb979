// Journey.h — a walk through the application as a person takes it, written as lines of steps,
// and the runner that does each step on the key window: tap, type, wait, describe, picture, back.
//
// One step a line; blank lines and lines starting with "#" are skipped. A target is a quoted
// visible text ("Entrar"), a text it contains (~"Bienvenida") or an accessibility identifier (#login,
// or #"Filters Carousel" for one that holds blanks).
// A quoted text takes \" for a quote and \\ for a backslash; seconds are decimal ("2", "0.5").
// Only what a finger could reach is tapped or typed into: a view under a presented screen (an
// alert, a sheet), under another view drawn over it or, while the keyboard is up, under its keys
// (a touch there is a key) is not; the input being edited takes what the keys type wherever it stands.
//   tap <target>                  taps the control (button, switch, cell, tappable view); one
//                                 that shows but is disabled is waited for as `wait` does; while
//                                 a field is edited, its keys' return key by the text it reads
//                                 ("buscar", "intro") presses the field's return; a
//                                 segment's title chooses that segment of its segmented control
//   type <target> "<text>"        types into the text input (a text field, an editable text view,
//                                 a search bar; found by identifier, text or placeholder)
//                                 after what it holds, one character at a time
//   clear <target>                empties the text input as a person does: selects all, deletes
//   wait <target> [seconds]       waits until the target is on screen (default 10 s on the sdk clock)
//   wait-gone <target> [seconds]  waits until nothing with the target is on screen (same default)
//   expect <target>               the target must be on screen now
//   scroll <target>               drags the list (scroll view) that holds the target until the
//                                 target stands in the middle of it (of its part above the
//                                 keyboard's keys while they are up), as far as the list goes
//                                 (across too, for a list whose content is wider than itself)
//   scroll-end <target>           drags the scroll view (a table, a collection, a plain scroll
//                                 view, a scrolling text) a screenful at a time with a finger
//                                 until its content offset reaches its end, letting what loads
//                                 on the way (a next page) arrive: the one of that identifier,
//                                 else the nearest holding a shown view the target names (a
//                                 row's identifier, a visible text, as tap finds it). Fails when
//                                 the end cannot be reached: it is in no scroll view, does not
//                                 scroll, a drag leaves it where it was with its content
//                                 unchanged (one that shrank under it is dragged on), or content still lies
//                                 below what it shows at its end (a content size short of it)
//   spin <picker> "<row>"         spins the picker wheel (found by identifier or by a row it
//                                 shows) until the row of that title is chosen, as a finger does
//   describe                      prints the window as indented text
//   snapshot <name>               writes the window as <output>/<nn>-<name>.png (with
//                                 ZV_JOURNEY_PICTURES=off it only lays the screen out, so a
//                                 measured walk counts the application, not the drawing)
//   back                          pops the top navigation controller (or dismisses what is presented)
//   sleep <seconds>               lets time pass on the sdk clock
//   hold <target> <seconds> [snapshot <name>]
//                                 a finger held on the target that long: its long-press
//                                 recogniser (or the nearest ancestor's) begins, the time passes
//                                 on the sdk clock, then the press ends (a shutter's recording);
//                                 with snapshot, the window is pictured as that step does just
//                                 before the finger lifts
//   open "<url>" [from "<app>"]   the system hands the application a URL: an http(s) address as
//                                 a web link (a universal link), any other as an opened URL; with
//                                 "from", as sent by that application (its bundle identifier)
//   backend fail <route> <status> [times <n>|always]
//   backend delay <route> <seconds> [times <n>|always]
//   backend malformed|truncate|drop <route> [times <n>|always]
//                                 the local back end's next call(s) of the route (a path such as
//                                 /cards-service/cards or a GraphQL operation such as GetOrders)
//                                 answer that status, come that late, bring a malformed or
//                                 truncated body, or lose the connection (once unless told)
//   backend clear                 no more faults
//   backend reset                 the local back end starts again from its fixtures
//   camera allow|deny             the person's answer when the application asks for the camera
//                                 (and the microphone)
//   photos allow|deny             the person's answer when the photo library asks to add to it
//   disk full|free                the device's storage is full from then on (every file written
//                                 fails as on a full disk), or has room again
//   camera qr|code128 "<text>"    the running camera sees a frame with that code (drawn by the
//                                 code generator); fails when no camera runs
//   browser-sign-in "<login>" "<password>"
//                                 signs in on the page the presented system browser shows (a
//                                 page of this machine) and hands its redirect to the application
//   browser-tap "<text>"          in the system browser, on the page of the last web address the
//                                 application opened through the system (a page of this machine),
//                                 a finger on the button that reads the text sends its form; then
//                                 the person comes back to the application (it goes to the
//                                 background and returns to the foreground)
#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <sdk/foundation/Error.h>
#include <sdk/foundation/Result.h>

namespace sdk {
class Window;
}

namespace sdk::journey {


struct Target {
    enum class Kind { text, containedText, identifier };
    Kind kind = Kind::text;
    std::string value;
    std::string spelled() const;  // as written in the journey (quotes escaped): it reads back as itself
    bool operator==(const Target&) const = default;
};

struct Step {
    enum class Kind { tap, tapIfShown, type, clear, wait, waitGone, expect, scroll, scrollEnd, spin, describe, snapshot, back, sleep, open, backend, browserSignIn, camera, photos, disk, webTap, hold, browserTap };
    Kind kind = Kind::describe;
    Target target;
    std::string text;       // type: what is typed; spin: the row's title; snapshot, hold: the picture's name; open: the URL; browser-sign-in: the login;
                            // web-tap: the text of the page's button
    std::string secret;     // browser-sign-in: the password
    double seconds = 0;     // wait, wait-gone, tap-if: the limit (0: the runner's default); sleep, hold: how long
    std::vector<std::string> arguments;  // open: the sending application, when named; backend: its words; camera: the code's kind;
                                         // photos: allow or deny; disk: full or free
    int line = 0;           // 1-based line in the journey
    std::string source;     // the line as written
    bool operator==(const Step&) const = default;
};

// The steps of a journey, or an error naming the first line that is not a step.
Result<std::vector<Step>, Error> parse(const std::string& text);
Result<std::vector<Step>, Error> parseFile(const std::string& path);

struct RunnerOptions {
    double defaultWaitSeconds = 10;
    std::string outputFolder;          // where snapshots go (created when needed)
    double snapshotScale = 1;
    // How long a snapshot waits, in real time, for the screen to settle: the work off the main
    // thread (a picture's transfer and decoding) to end and the main queue to run what it posts.
    double settleSeconds = 5;
    std::ostream* out = nullptr;       // where describe prints (nothing when null)
    std::string backendURL;            // the local back end the backend steps talk to ("http://127.0.0.1:<port>")
    std::string backendSecret;         // the test secret its control route asks for (none: asked without)
};

struct Outcome {
    bool succeeded = true;
    int stepsDone = 0;
    std::string message;               // for a failure: the step, the line and the screen it was on
    std::vector<std::string> snapshots;  // files written
    // A fault step that nothing met (no call went to its route before a backend clear or reset,
    // or the walk's end): one line each, naming the step and its line.
    std::vector<std::string> warnings;
    // The classes of the screens the walk showed (every view controller that was on the screen
    // after a step: the window's root, the children that appeared with it, what it presented),
    // by their full C++ names.
    std::set<std::string> screens;
};

// Writes the classes of `screens` one a line into `<folder>/screens.txt` (the every-screen check
// of the journeys reads them); false when the file cannot be written.
bool writeScreens(const std::set<std::string>& screens, const std::string& folder);

class Runner {
public:
    // `window` gives the window to act on at each step (the key window by default).
    explicit Runner(RunnerOptions options, std::function<std::shared_ptr<Window>()> window = nullptr);
    Outcome run(const std::vector<Step>& steps);

private:
    bool runStep(const Step& step, Outcome& outcome, std::string& failure);
    // Drags the scroll view the step names to its content's end (see scroll-end above).
    bool scrollToEnd(const Step& step, std::string& failure);
    std::shared_ptr<Window> window() const;
    // Drains the main queue and lets `seconds` pass on the sdk clock.
    void pump(double seconds);
    // Waits, up to the settling limit, until nothing runs or waits off the main thread and the
    // main queue is idle. Returns whether the screen settled.
    bool settle();

    RunnerOptions options_;
    std::function<std::shared_ptr<Window>()> window_;
    int snapshotCount_ = 0;
    bool measuring_ = false;
    // Lays the window out before it is described or pictured.
    void layOut(Window& w);
};

// The command line's usage text, for the program named `program`.
std::string usage(const std::string& program);

// The process entry with a journey: launches the registered delegate class as the headless host
// does, waits for the launch to settle, walks the journey named by "--journey <file>" (pictures
// into "--journey-output <folder>", default "journey" under the data root), prints each described
// screen, ends the application and returns 0, or 1 with the failure on standard error. The
// backend steps talk to the local back end named by "--journey-backend <url>", with the test secret
// of the first line of "--journey-backend-secret-file <file>" (the walk's own; the application is
// never given it). Without
// "--journey" it is the plain headless host. "--help" (or "-h") prints the usage and returns 0;
// an option without its value prints it on standard error and returns 2.
int ApplicationMainWithJourney(int argc, char** argv, const std::string& delegateClassName);

}  // namespace sdk::journey
