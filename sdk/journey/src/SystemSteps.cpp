// SystemSteps.cpp — the system handing the application a URL, as the phone does, the local
// back end told to fail, through its control route, and a code held up to the camera.
#include "SystemSteps.h"

#include "JourneyHands.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <future>
#include <map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include <sdk/net/URLSession.h>

#include <sdk/ui/Application.h>
#include <sdk/foundation/FileManager.h>
#include <sdk/foundation/JSON.h>
#include <sdk/foundation/UTF8.h>

namespace sdk::journey::detail {

namespace {

bool isWebAddress(const std::string& url) {
    auto colon = url.find(':');
    if (colon == std::string::npos) return false;
    std::string scheme;
    for (char c : url.substr(0, colon)) scheme += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return scheme == "http" || scheme == "https";
}

// A URL the system would hand over: a scheme, then something, no spaces or control characters.
bool looksLikeURL(const std::string& url) {
    // The colon needs something on both sides: ":x" fails on an empty scheme and "mailto:" on an
    // empty rest, while "tel:5" passes.
    auto colon = url.find(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 >= url.size()) return false;
    for (std::size_t i = 0; i < colon; ++i) {
        char c = url[i];
        // The first character must be a letter; digits, plus, minus and dot count only from the
        // second on, so "h2:x" passes and "2h:x" does not.
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (i > 0 && ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'));
        if (!ok) return false;
    }
    // Read as unsigned so that bytes of 0x80 and above, as in UTF-8 text, pass; as negative signed
    // values they would compare below the space and be refused.
    for (unsigned char c : url) {
        if (c <= ' ' || c == 0x7f) return false;
    }
    return true;
}

// Reads a whole number from 1 to 1000, or "always" as -1. A caller with a narrower range must
// check it again, as the status of "backend fail" does, which also turns away the -1. On failure
// out may already hold the rejected number.
bool count(const std::string& word, int& out) {
    if (word == "always") {
        out = -1;
        return true;
    }
    // At most four digits reach atoi, so it can't overflow, and signs, spaces and fractions are
    // refused first. "1000" passes; "0" and "1001" get through here but fail the range check
    // below.
    if (word.empty() || word.size() > 4 || word.find_first_not_of("0123456789") != std::string::npos) return false;
    out = std::atoi(word.c_str());
    return out >= 1 && out <= 1000;
}

// Takes a finite number from 0 to 120 and leaves out untouched on failure.
bool seconds(const std::string& word, double& out) {
    char* end = nullptr;
    double v = std::strtod(word.c_str(), &end);
    // The empty word needs its own test: strtod consumes nothing, and end then already points at
    // the terminator, as it would after a full parse. The end test refuses trailing text such as
    // "5s", and isfinite refuses "nan" and "inf", which strtod accepts.
    if (word.empty() || !end || *end != '\0' || !std::isfinite(v) || v < 0 || v > 120) return false;
    out = v;
    return true;
}

// A route: a path ("/cards-service/cards") or an operation's name ("GetOrders").
bool isRoute(const std::string& word) {
    // A route is text the control route's JSON carries: bytes that are not UTF-8 name none.
    if (word.empty() || word.size() > 256 || !sdk::utf8::isValid(word)) return false;
    // A quote is refused along with spaces and control characters; bytes above 0x7f pass, having
    // been checked as UTF-8 above.
    for (unsigned char c : word) {
        if (c <= ' ' || c == 0x7f || c == '"') return false;
    }
    return true;
}

// The control route's fault for "backend <kind> <route> [value] [times <n>]".
bool parseBackend(const std::vector<std::string>& w, const std::vector<bool>& quoted, Step& step, std::string& why) {
    // On success step.arguments holds either one word (clear or reset) or two items: the kind and
    // the fault as JSON text. runBackend relies on that shape when it reads the second item.
    const std::string usage =
        "backend takes fail <route> <status>, delay <route> <seconds>, malformed|truncate|drop <route> "
        "(each may end in times <n> or times always), clear or reset";
    // Every word after "backend" must be bare, so a quoted "clear" or a quoted route gets the
    // usage text.
    for (std::size_t i = 1; i < w.size(); ++i) {
        if (quoted[i]) {
            why = usage;
            return false;
        }
    }
    if (w.size() == 2 && (w[1] == "clear" || w[1] == "reset")) {
        step.arguments = {w[1]};
        return true;
    }
    if (w.size() < 3) {
        why = usage;
        return false;
    }
    const std::string& kind = w[1];
    // Index of the first word after the kind's own arguments: 3 when only a route is taken, 4 when
    // a status or a delay follows it. The check for times, and for leftover words, hangs on it.
    std::size_t next = 3;
    nlohmann::json fault = {{"route", w[2]}};
    // Must come before the fault is dumped at the end, as the route goes into that JSON text.
    if (!isRoute(w[2])) {
        why = "\"" + w[2] + "\" is not a route";
        return false;
    }
    if (kind == "fail") {
        int status = 0;
        if (w.size() < 4 || !count(w[3], status) || status < 100 || status > 599) {
            why = "backend fail takes a route and an HTTP status from 100 to 599";
            return false;
        }
        fault["status"] = status;
        next = 4;
    } else if (kind == "delay") {
        double s = 0;
        // seconds() allows 0, but a delay of 0 is refused here.
        if (w.size() < 4 || !seconds(w[3], s) || s <= 0) {
            why = "backend delay takes a route and a number of seconds up to 120";
            return false;
        }
        fault["delay"] = s;
        next = 4;
    } else if (kind == "malformed") {
        fault["body"] = "malformed";
    } else if (kind == "truncate") {
        fault["body"] = "truncated";
    } else if (kind == "drop") {
        fault["drop"] = true;
    } else {
        why = usage;
        return false;
    }
    // For "fail GetOrders 503 times 2" there are six words with "backend" and next is 4, so w[4]
    // is "times" and w[5] the count. With no times the size must equal next exactly, and the fault
    // carries no "times" field; "times always" sends -1.
    if (w.size() == next + 2 && w[next] == "times") {
        int times = 0;
        if (!count(w[next + 1], times)) {
            why = "times takes a count from 1 to 1000, or always";
            return false;
        }
        fault["times"] = times;
    } else if (w.size() != next) {
        why = usage;
        return false;
    }
    step.arguments = {kind, sdk::json::dump(fault)};
    return true;
}

// A status of 0 means no HTTP response came. error holds a transport failure or a timeout, not a
// refusal by the server, which shows in status and body. Callers therefore check both error and
// status.
struct ControlAnswer {
    int status = 0;
    std::string body;
    std::string error;
};

// The header that carries the local back end's test secret, which its control route asks for.
constexpr std::string_view kBackendSecretHeader = "X-Test-Secret";

// One call of the local back end's control route with the walk's secret for it, waited for (at
// most `limit` seconds).
ControlAnswer callControl(const RunnerOptions& options, const std::string& url, const std::string& method, const std::string& body,
                          double limit) {
    ControlAnswer answer;
    auto parsed = URL::fromString(url);
    if (!parsed) {
        answer.error = "\"" + url + "\" is no address";
        return answer;
    }
    URLRequest request(*parsed);
    request.httpMethod = method;
    request.timeoutInterval = limit;
    if (!options.backendSecret.empty()) request.setValue(options.backendSecret, std::string(kBackendSecretHeader));
    if (!body.empty()) {
        request.setHTTPBody(body);
        request.setValue(std::string("application/json"), "Content-Type");
    }
    // Shared with the completion handler because the handler may still run after the wait below
    // has given up and this function has returned; a promise on the stack would be gone by then.
    auto promise = std::make_shared<std::promise<ControlAnswer>>();
    auto future = promise->get_future();
    auto session = URLSession::make(URLSessionConfiguration::ephemeral());
    auto task = session->dataTask(std::move(request), [promise](std::optional<Data> data,
                                                                std::shared_ptr<const URLResponse> response,
                                                                std::optional<Error> error) {
        ControlAnswer a;
        if (auto http = std::dynamic_pointer_cast<const HTTPURLResponse>(response)) a.status = http->statusCode();
        if (data) a.body.assign(data->begin(), data->end());
        if (error) a.error = error->localizedDescription;
        promise->set_value(std::move(a));
    });
    task->resume();
    // Blocks the calling thread. The extra second lets the request's own timeout report its error
    // first; this wait is the fallback when the handler doesn't come at all.
    if (future.wait_for(std::chrono::duration<double>(limit + 1)) != std::future_status::ready) {
        task->cancel();
        session->invalidateAndCancel();
        answer.error = "no answer within " + std::to_string(static_cast<int>(limit)) + " s";
        return answer;
    }
    session->finishTasksAndInvalidate();
    return future.get();
}

// A fault a step of the walk asked for, until its faults are taken back (clear, reset, the end).
struct AskedFault {
    std::string route;
    int line = 0;
    std::string source;
};

// Kept for the whole process and shared by the steps and the final report: runBackend adds to
// asked, and warnOfUnmetFaults empties it and turns what went unmet into warnings.
struct FaultWatch {
    std::vector<AskedFault> asked;  // the latest step of each route (a later one replaces it there too)
    std::vector<std::string> warnings;
};

// Allocated once and deliberately not deleted, so the lists stay usable even while other static
// objects are being destroyed.
FaultWatch& faultWatch() {
    static auto* watch = new FaultWatch();
    return *watch;
}

// Drops all trailing slashes, so that appending "/_control/..." gives no double slash.
std::string controlBase(const RunnerOptions& options) {
    std::string base = options.backendURL;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base;
}

// Each fault asked for that the back end still holds with no call met: a step that matches
// nothing the screens call. A back end that cannot be asked leaves nothing to say.
void warnOfUnmetFaults(const RunnerOptions& options, const std::string& when) {
    // The asked list is taken and emptied before any request is made, so each recorded fault is
    // looked at once, even if the back end then fails to answer. The explicit clear is needed
    // because a moved-from vector has no promised content.
    auto& watch = faultWatch();
    if (watch.asked.empty()) return;
    const auto asked = std::move(watch.asked);
    watch.asked.clear();
    if (options.backendURL.empty()) return;
    const auto answer = callControl(options, controlBase(options) + "/_control/faults", "GET", "", 10);
    const auto listed = sdk::json::parseOrDiscarded(answer.body);
    // contains() has to come before the index: on a const JSON object, operator[] with an absent
    // key is undefined behaviour.
    if (!answer.error.empty() || answer.status != 200 || !listed.is_object() || !listed.contains("faults") ||
        !listed["faults"].is_array())
        return;
    for (const auto& step : asked) {
        for (const auto& fault : listed["faults"]) {
            // Warns only when the entry has the same route and an integer "met" of exactly 0. A
            // fault that is no longer listed, or has no usable count, is passed over in silence.
            if (!fault.is_object() || fault.value("route", std::string()) != step.route || !fault.contains("met") ||
                !fault["met"].is_number_integer() || fault["met"].get<int>() != 0)
                continue;
            watch.warnings.push_back("journey: warning: line " + std::to_string(step.line) + " (" + step.source +
                                     ") was never met: nothing the screens called went to " + step.route + " " + when);
        }
    }
}

// Expects a step built by parseBackend. Each call waits up to about 11 seconds, and only a status
// of 200 counts as accepted.
bool runBackend(const Step& step, const RunnerOptions& options, std::string& failure) {
    if (options.backendURL.empty()) {
        failure = "the walk has no local back end to tell (--journey-backend)";
        return false;
    }
    const std::string& kind = step.arguments.front();
    const std::string base = controlBase(options);
    // Has to run before the request below: a clear or reset takes the faults back, and their
    // counts could no longer be asked for afterwards.
    if (kind == "reset" || kind == "clear")
        warnOfUnmetFaults(options, "before the backend " + kind + " of line " + std::to_string(step.line));
    ControlAnswer answer;
    if (kind == "reset") answer = callControl(options, base + "/_control/reset", "POST", "", 10);
    else if (kind == "clear") answer = callControl(options, base + "/_control/faults", "DELETE", "", 10);
    else answer = callControl(options, base + "/_control/faults", "POST", step.arguments.at(1), 10);
    // The reason is the transport error if there is one, otherwise the "message" text of the JSON
    // answer. A 400 with the message "bad route" reads "the local back end did not take it (400):
    // bad route"; a status of 0 is left out.
    if (!answer.error.empty() || answer.status != 200) {
        auto message = sdk::json::parseOrDiscarded(answer.body);
        std::string why = answer.error;
        if (why.empty() && message.is_object() && message.contains("message") && message["message"].is_string()) {
            why = message["message"].get<std::string>();
        }
        failure = "the local back end did not take it" + (answer.status ? " (" + std::to_string(answer.status) + ")" : std::string()) +
                  (why.empty() ? std::string() : ": " + why);
        return false;
    }
    // Recorded only once the back end has accepted the fault, so a refused one can't cause a
    // warning later. The route is read back from the JSON because the step keeps it nowhere else.
    if (kind != "reset" && kind != "clear") {
        const auto fault = sdk::json::parseOrDiscarded(step.arguments.at(1));
        const std::string route = fault.is_object() ? fault.value("route", std::string()) : std::string();
        auto& asked = faultWatch().asked;
        // Keeps one entry per route, so a warning names the line of the latest step for it.
        std::erase_if(asked, [&](const AskedFault& f) { return f.route == route; });
        asked.push_back({route, step.line, step.source});
    }
    if (options.out) *options.out << "[journey] backend " << kind << (step.arguments.size() > 1 ? " " + step.arguments[1] : "") << "\n";
    return true;
}

}  // namespace

// A false result has two meanings, told apart by known: with known false the first word belongs to
// no system step and why is untouched; with known true the step is one of these but malformed, and
// why says how. quoted must be as long as w. step should arrive fresh, as a plain open doesn't
// clear its arguments.
bool parseSystemStep(const std::vector<std::string>& w, const std::vector<bool>& quoted, Step& step, std::string& why,
                     bool& known) {
    known = false;
    if (w.empty()) return false;
    if (w[0] == "open") {
        known = true;
        step.kind = Step::Kind::open;
        // The size is tested first in both forms, so the indexes that follow stay in range.
        const bool plain = w.size() == 2 && quoted[1];
        const bool from = w.size() == 4 && quoted[1] && !quoted[2] && w[2] == "from" && quoted[3] && !w[3].empty();
        if (!plain && !from) {
            why = "open takes a \"url\" and may name the application it comes from: from \"<bundle identifier>\"";
            return false;
        }
        if (!looksLikeURL(w[1])) {
            why = "\"" + w[1] + "\" is not a URL";
            return false;
        }
        step.text = w[1];
        // Arguments left empty mean that no source application was named, and runSystemStep picks
        // its way of opening by that.
        if (from) step.arguments = {w[3]};
        return true;
    }
    if (w[0] == "backend") {
        known = true;
        step.kind = Step::Kind::backend;
        return parseBackend(w, quoted, step, why);
    }
    if (w[0] == "photos") {
        known = true;
        step.kind = Step::Kind::photos;
        if (w.size() != 2 || quoted[1] || (w[1] != "allow" && w[1] != "deny")) {
            why = "photos takes allow or deny";
            return false;
        }
        step.arguments = {w[1]};
        return true;
    }
    if (w[0] == "disk") {
        known = true;
        step.kind = Step::Kind::disk;
        if (w.size() != 2 || quoted[1] || (w[1] != "full" && w[1] != "free")) {
            why = "disk takes full or free";
            return false;
        }
        step.arguments = {w[1]};
        return true;
    }
    if (w[0] == "camera") {
        known = true;
        step.kind = Step::Kind::camera;
        // Two shapes leave here: allow or deny with no text, or the kind of code in arguments with
        // its content in text. runSystemStep tells them apart by the first argument.
        if (w.size() == 2 && !quoted[1] && (w[1] == "allow" || w[1] == "deny")) {
            step.arguments = {w[1]};
            return true;
        }
        if (w.size() != 3 || quoted[1] || (w[1] != "qr" && w[1] != "code128") || !quoted[2] || w[2].empty()) {
            why = "camera takes allow, deny, or qr or code128 and the code's \"text\"";
            return false;
        }
        step.arguments = {w[1]};
        step.text = w[2];
        return true;
    }
    return false;
}

// Acts on a step that parseSystemStep has accepted and doesn't check its words again; front()
// needs the argument that parsing put there. On false, failure carries the reason.
bool runSystemStep(const Step& step, const RunnerOptions& options, std::string& failure) {
    switch (step.kind) {
        case Step::Kind::open: {
            auto& app = Application::shared();
            if (!app.delegate()) {
                failure = "there is no application to hand the URL to";
                return false;
            }
            // Whether the application took the URL is its own business: what follows on the
            // screen is what the journey checks.
            bool taken = false;
            // A web address with no named source arrives as a browsing activity, as a tapped link
            // does. Any other scheme, or a web address with a "from", goes to the delegate's open
            // instead, since only that path carries the source application.
            if (step.arguments.empty() && isWebAddress(step.text)) {
                taken = app.continueUserActivity(UserActivity{std::string(UserActivity::browsingWeb), step.text, nullptr});
            } else {
                std::map<std::string, std::string> openOptions;
                if (!step.arguments.empty()) openOptions["sourceApplication"] = step.arguments.front();
                auto delegate = app.delegate();
                taken = delegate->open(app, step.text, openOptions);
            }
            if (options.out) *options.out << "[journey] opened " << step.text << (taken ? "" : " (not taken)") << "\n";
            return true;
        }
        case Step::Kind::backend:
            return runBackend(step, options, failure);
        case Step::Kind::camera: {
            std::string why;
            const auto* hands = handsBackend(why);
            // Both the backend and its showCamera entry may be absent, so each is tested before
            // the call.
            if (!hands || !hands->showCamera) {
                failure = "the camera cannot be reached: " + why;
                return false;
            }
            if (!hands->showCamera(step.arguments, step.text, failure)) return false;
            // An answer to the permission question shows the camera no code, so the "sees" line is
            // left out for it.
            const bool answer = !step.arguments.empty() && (step.arguments.front() == "allow" || step.arguments.front() == "deny");
            if (!answer && options.out) *options.out << "[journey] the camera sees " << step.text << "\n";
            return true;
        }
        case Step::Kind::photos: {
            std::string why;
            const auto* hands = handsBackend(why);
            if (!hands || !hands->answerPhotos) {
                failure = "the photo library cannot be reached: " + why;
                return false;
            }
            // Parsing lets only allow or deny through, so whatever isn't "allow" is a denial.
            hands->answerPhotos(step.arguments.front() == "allow");
            return true;
        }
        case Step::Kind::disk:
            FileManager::setDiskFull(step.arguments.front() == "full");
            if (options.out) *options.out << "[journey] the disk is " << step.arguments.front() << "\n";
            return true;
        default:
            failure = "not a step from outside the screen";
            return false;
    }
}

// Meant for after the last step, while the back end can still be asked. It adds the faults unmet
// at the end to those noted at earlier clears and resets, then hands over the list and leaves it
// empty, so a second call doesn't repeat them.
std::vector<std::string> takeFaultWarnings(const RunnerOptions& options) {
    warnOfUnmetFaults(options, "by the end of the walk");
    return std::exchange(faultWatch().warnings, {});
}

}  // namespace sdk::journey::detail
