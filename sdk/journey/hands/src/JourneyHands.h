// JourneyHands.h — the table of the library of a journey's hands outside the screen: the codes it
// shows the running camera (through the code generator), the answer to the photo library's
// question, its sign-in on the system browser's page (over HTTP) and its taps on a web page's buttons. The runner loads it at the first such step, so a process walked without them
// (the keyboard) never maps the code and HTTP libraries.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace sdk {
class View;
class Window;
}

namespace sdk::journey::detail {

struct HandsBackend {
    // The camera step: "allow"/"deny" answers the system's camera question; otherwise the running
    // camera sees a frame with `text` as a QR code ("qr", the default) or a Code 128 ("code128").
    // False with `failure` saying why.
    bool (*showCamera)(const std::vector<std::string>& arguments, const std::string& text, std::string& failure);
    // The person's answer to the photo library's question about adding to it, from now on.
    void (*answerPhotos)(bool allow);
    // Signs in on the page the presented system browser shows (see BrowserSignIn.h).
    bool (*completeBrowserSignIn)(const std::shared_ptr<Window>& window, const std::string& login, const std::string& password,
                                  std::string& failure);
    // A finger on the submit button of the web view's page that reads `text`: its form is sent.
    // False with `failure` saying why (no web view, no such button in a form of the page).
    bool (*tapWebButton)(const std::shared_ptr<View>& view, const std::string& text, std::string& failure);
    // A finger on the button that reads `text` on the page the system browser shows: the last web
    // address the application opened through the system (a page of this machine); its form is sent.
    // False with `failure` saying why.
    bool (*tapSystemBrowserButton)(const std::string& text, std::string& failure);
};

// The camera step's failure while no camera runs yet (a scanner starts its camera on a queue of
// its own): the runner holds the code up until one runs, as a person does.
inline constexpr const char* noRunningCamera = "no camera is running";

inline constexpr const char* handsLibraryFile = "libsdk_journeyhands.so";
// The entry point, `const HandsBackend* sdk_journey_hands_backend()`, hands back the table.
inline constexpr const char* handsLibrarySymbol = "sdk_journey_hands_backend";

// The loaded table, or null with `why` saying what is missing (loaded once per process).
const HandsBackend* handsBackend(std::string& why);

}  // namespace sdk::journey::detail
