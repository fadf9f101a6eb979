// Journey.cpp — reading journeys and walking them on the headless screen.
#include <sdk/journey/Journey.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include <sys/resource.h>

#include <sdk/foundation/Clock.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/FileManager.h>
#include <sdk/foundation/Signpost.h>
#include <sdk/media/ImageCodec.h>
#include <sdk/media/ScreenRenderer.h>
#include <sdk/ui/Alerts.h>
#include <sdk/ui/Controls.h>
#include <sdk/ui/Label.h>
#include <sdk/system/Keyboard.h>
#include <sdk/ui/Application.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/TextInput.h>
#include <sdk/ui/ViewController.h>
#include <sdk/ui/Window.h>

#include "SystemSteps.h"

namespace sdk::journey {

namespace {

constexpr const char* kDomain = "sdk.journey";

Error parseError(int line, const std::string& source, const std::string& why) {
    return Error{kDomain, 1, "journey line " + std::to_string(line) + " (" + source + "): " + why, {}};
}

// Splits a line into words; a quoted word keeps its spaces and takes \" and \\ escapes.
// A "~" right before a quote marks a contained text.
bool words(const std::string& line, std::vector<std::string>& out, std::vector<bool>& quoted, std::string& why) {
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i >= line.size()) break;
        bool tilde = false;
        if (line[i] == '~' && i + 1 < line.size() && line[i + 1] == '"') {
            tilde = true;
            ++i;
        }
        if (line[i] == '"') {
            std::string word = tilde ? "~" : "";
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '\\' && i < line.size()) {
                    word += line[i++];
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    word += c;
                }
            }
            if (!closed) {
                why = "a quoted text is not closed";
                return false;
            }
            out.push_back(word);
            quoted.push_back(true);
        } else {
            std::string word;
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') word += line[i++];
            out.push_back(word);
            quoted.push_back(false);
        }
    }
    return true;
}

bool targetFrom(const std::string& word, bool quoted, Target& target) {
    if (quoted) {
        if (!word.empty() && word[0] == '~') target = Target{Target::Kind::containedText, word.substr(1)};
        else target = Target{Target::Kind::text, word};
        return !target.value.empty();
    }
    if (word.size() > 1 && word[0] == '#') {
        target = Target{Target::Kind::identifier, word.substr(1)};
        return true;
    }
    return false;
}

bool number(const std::string& word, double& out) {
    char* end = nullptr;
    double v = std::strtod(word.c_str(), &end);
    if (word.empty() || !end || *end != '\0' || !std::isfinite(v) || v < 0 || v > 3600) return false;
    out = v;
    return true;
}

std::string trimmed(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

std::shared_ptr<View> find(const std::shared_ptr<View>& root, const Target& target) {
    if (!root) return nullptr;
    switch (target.kind) {
        case Target::Kind::identifier: {
            auto v = finder::findByIdentifier(root, target.value);
            return v && !v->isHidden() ? v : nullptr;
        }
        case Target::Kind::text: return finder::findByText(root, target.value, true);
        case Target::Kind::containedText: return finder::findByText(root, target.value, false);
    }
    return nullptr;
}

// The text field a target names: by identifier or text, else the field whose placeholder it is.
std::shared_ptr<TextField> findField(const std::shared_ptr<View>& root, const Target& target) {
    if (auto v = find(root, target)) {
        if (auto f = std::dynamic_pointer_cast<TextField>(v)) return f;
    }
    if (target.kind == Target::Kind::identifier) return nullptr;
    auto all = finder::findAll(root, [&](const View& v) {
        auto* f = dynamic_cast<const TextField*>(&v);
        if (!f || f->isHidden()) return false;
        return target.kind == Target::Kind::text ? f->placeholder == target.value
                                                 : f->placeholder.find(target.value) != std::string::npos;
    });
    return all.empty() ? nullptr : std::dynamic_pointer_cast<TextField>(all.front());
}

// Whether the view and every view above it are visible.
bool onScreen(const std::shared_ptr<View>& view) {
    for (auto v = view; v; v = v->superview()) {
        if (v->isHidden() || v->alpha() <= 0.01) return false;
    }
    return true;
}

std::string safeName(const std::string& name) {
    std::string out;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        out += ok ? c : '_';
    }
    return out.empty() ? "screen" : out.substr(0, 64);
}

}  // namespace

std::string Target::spelled() const {
    switch (kind) {
        case Kind::identifier: return "#" + value;
        case Kind::text: return "\"" + value + "\"";
        case Kind::containedText: return "~\"" + value + "\"";
    }
    return value;
}

Result<std::vector<Step>, Error> parse(const std::string& text) {
    std::vector<Step> steps;
    std::istringstream in(text);
    std::string raw;
    int lineNumber = 0;
    while (std::getline(in, raw)) {
        ++lineNumber;
        std::string line = trimmed(raw);
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> w;
        std::vector<bool> q;
        std::string why;
        if (!words(line, w, q, why)) return Result<std::vector<Step>, Error>::fail(parseError(lineNumber, line, why));
        Step step;
        step.line = lineNumber;
        step.source = line;
        const std::string& verb = w[0];
        auto fail = [&](const std::string& reason) {
            return Result<std::vector<Step>, Error>::fail(parseError(lineNumber, line, reason));
        };
        if (verb == "tap" || verb == "wait" || verb == "expect") {
            step.kind = verb == "tap" ? Step::Kind::tap : verb == "wait" ? Step::Kind::wait : Step::Kind::expect;
            if (w.size() < 2 || !targetFrom(w[1], q[1], step.target)) return fail(verb + " takes a \"text\" or #identifier");
            if (step.kind == Step::Kind::wait && w.size() == 3) {
                if (!number(w[2], step.seconds)) return fail("the wait's limit is a number of seconds");
            } else if (w.size() != 2) {
                return fail("too many words");
            }
        } else if (verb == "type") {
            step.kind = Step::Kind::type;
            if (w.size() != 3 || !targetFrom(w[1], q[1], step.target) || !q[2]) {
                return fail("type takes a field and a \"text\"");
            }
            step.text = w[2];
        } else if (verb == "describe" || verb == "back") {
            step.kind = verb == "describe" ? Step::Kind::describe : Step::Kind::back;
            if (w.size() != 1) return fail("too many words");
        } else if (verb == "snapshot") {
            step.kind = Step::Kind::snapshot;
            if (w.size() != 2) return fail("snapshot takes a name");
            step.text = safeName(w[1]);
        } else if (verb == "sleep") {
            step.kind = Step::Kind::sleep;
            if (w.size() != 2 || !number(w[1], step.seconds)) return fail("sleep takes a number of seconds");
        } else {
            bool known = false;
            if (!detail::parseSystemStep(w, q, step, why, known)) {
                return fail(known ? why : "unknown step \"" + verb + "\"");
            }
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

Result<std::vector<Step>, Error> parseFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return Result<std::vector<Step>, Error>::fail(Error{kDomain, 2, "no journey file at " + path, {}});
    std::stringstream text;
    text << in.rdbuf();
    return parse(text.str());
}

Runner::Runner(RunnerOptions options, std::function<std::shared_ptr<Window>()> window)
    : options_(std::move(options)), window_(std::move(window)) {}

std::shared_ptr<Window> Runner::window() const { return window_ ? window_() : Window::keyWindow(); }

void Runner::pump(double seconds) {
    RunLoop::runMainUntilIdle();
    if (seconds <= 0) return;
    if (auto* manual = dynamic_cast<ManualClock*>(&Clock::shared())) {
        manual->advance(seconds);
    } else {
        // Real time: wake as soon as background work posts its answer, at most the step's time.
        RunLoop::waitForMainWork(std::min(seconds, 0.05));
    }
    RunLoop::runMainUntilIdle();
}

Outcome Runner::run(const std::vector<Step>& steps) {
    Outcome outcome;
    for (const auto& step : steps) {
        std::string failure;
        if (!runStep(step, outcome, failure)) {
            outcome.succeeded = false;
            auto w = window();
            outcome.message = "journey: line " + std::to_string(step.line) + " (" + step.source + ") failed: " + failure +
                              "\nthe screen was:\n" + (w ? describe(*w) : std::string("(no window)\n"));
            return outcome;
        }
        ++outcome.stepsDone;
        signpost::mark("journey: " + step.source);
        pump(0);
    }
    return outcome;
}

namespace {
void markForLayout(View& v) {
    v.setNeedsLayout();
    for (const auto& s : v.subviews()) {
        if (s) markForLayout(*s);
    }
}
}  // namespace

// MARK: Checking a picture

namespace {

struct Painted {
    const View* view;
    Rect visible;  // in the window, cut by the views above it that clip
};

void collectPainted(const View& v, Point origin, Rect clip, std::vector<Painted>& out) {
    if (v.isHidden() || v.alpha() <= 0.01) return;
    Rect f = v.frame();
    Rect r{origin.x + f.x(), origin.y + f.y(), f.width(), f.height()};
    auto cut = [](Rect a, Rect b) {
        double x0 = std::max(a.minX(), b.minX()), y0 = std::max(a.minY(), b.minY());
        double x1 = std::min(a.maxX(), b.maxX()), y1 = std::min(a.maxY(), b.maxY());
        return Rect{x0, y0, std::max(0.0, x1 - x0), std::max(0.0, y1 - y0)};
    };
    out.push_back(Painted{&v, cut(r, clip)});
    Rect childClip = v.clipsToBounds() ? cut(r, clip) : clip;
    Point childOrigin{r.x() - v.bounds().x(), r.y() - v.bounds().y()};
    for (const auto& s : v.subviews()) {
        if (s) collectPainted(*s, childOrigin, childClip, out);
    }
}

std::string shownText(const View& v) {
    if (const auto* label = dynamic_cast<const Label*>(&v)) {
        return label->textColor.alpha < 0.05 ? std::string{} : label->text();
    }
    if (const auto* button = dynamic_cast<const Button*>(&v)) return button->currentTitle();
    if (const auto* field = dynamic_cast<const TextField*>(&v)) {
        return field->text().empty() ? field->placeholder : field->text();
    }
    return {};
}

bool uniform(const Image& image, const Rect& r) {
    const double s = image.scale > 0 ? image.scale : 1;
    int x0 = std::max(0, static_cast<int>(std::ceil((r.minX() + 1) * s)));
    int y0 = std::max(0, static_cast<int>(std::ceil((r.minY() + 1) * s)));
    int x1 = std::min(image.pixelWidth, static_cast<int>(std::floor((r.maxX() - 1) * s)));
    int y1 = std::min(image.pixelHeight, static_cast<int>(std::floor((r.maxY() - 1) * s)));
    if (x1 <= x0 || y1 <= y0) return true;
    const auto* first = &image.rgba[(static_cast<std::size_t>(y0) * image.pixelWidth + x0) * 4];
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const auto* p = &image.rgba[(static_cast<std::size_t>(y) * image.pixelWidth + x) * 4];
            for (int c = 0; c < 3; ++c) {
                if (std::abs(int(p[c]) - int(first[c])) > 24) return false;
            }
        }
    }
    return true;
}

}  // namespace

std::vector<std::string> undrawnTexts(const Window& window, const Image& picture) {
    std::vector<std::string> out;
    // What a person sees: the top screen (under an alert, the screen the alert stands over).
    auto top = window.topViewController();
    // An alert box stands over part of the screen: under it, only sizes and places are checked.
    bool underAlert = top && dynamic_cast<AlertController*>(top.get());
    if (underAlert) top = top->presentingViewController();
    auto screen = top ? top->viewIfLoaded() : nullptr;
    if (!screen || !screen->isDescendant(window)) return out;
    std::vector<Painted> painted;
    collectPainted(window, Point{0, 0}, window.bounds(), painted);
    for (std::size_t i = 0; i < painted.size(); ++i) {
        const View& v = *painted[i].view;
        if (!v.isDescendant(*screen)) continue;
        std::string text = shownText(v);
        if (text.empty()) continue;
        bool shown = true;
        for (auto a = v.superview(); a; a = a->superview()) {
            if (a->isHidden() || a->alpha() <= 0.01) shown = false;
        }
        if (!shown) continue;
        const Rect frame = v.convert(v.bounds(), nullptr);
        const Rect seen = painted[i].visible;
        std::string where = "\"" + text + "\" (" + sdk::detail::typeNameOf(v) + ")";
        if (frame.isEmpty()) {
            out.push_back(where + " has no size");
            continue;
        }
        if (seen.isEmpty()) {
            // Scrolled or clipped away by a view that clips: not on the screen, rightly.
            bool clippedAway = false;
            for (auto a = v.superview(); a; a = a->superview()) clippedAway = clippedAway || a->clipsToBounds();
            if (!clippedAway) out.push_back(where + " stands outside the screen");
            continue;
        }
        if (underAlert || !uniform(picture, seen)) continue;
        // Covered by an opaque view painted after it: not meant to be seen.
        bool covered = false;
        for (std::size_t j = i + 1; j < painted.size() && !covered; ++j) {
            const View& o = *painted[j].view;
            if (o.isDescendant(v)) continue;
            auto bg = o.backgroundColor();
            Rect c = painted[j].visible;
            covered = bg && bg->alpha * o.alpha() > 0.9 && c.minX() <= seen.minX() + 1 && c.minY() <= seen.minY() + 1 &&
                      c.maxX() >= seen.maxX() - 1 && c.maxY() >= seen.maxY() - 1;
        }
        if (!covered) out.push_back(where + " is not drawn in its frame");
    }
    return out;
}

void Runner::layOut(Window& w) {
    if (!measuring_) {
        measuring_ = true;
        ScreenRenderer::installTextMeasurement();
    }
    // The screen as the next frame would show it: every view placed from its constraints and its
    // container, then what that placing changed (cells measured, bars rebuilt) placed again.
    markForLayout(w);
    w.layoutIfNeeded();
    w.layoutIfNeeded();
}

bool Runner::runStep(const Step& step, Outcome& outcome, std::string& failure) {
    auto w = window();
    auto root = std::static_pointer_cast<View>(w);
    if (w && (step.kind == Step::Kind::describe || step.kind == Step::Kind::snapshot)) layOut(*w);
    switch (step.kind) {
        case Step::Kind::tap: {
            auto v = find(root, step.target);
            if (!v || !onScreen(v)) {
                failure = "nothing with " + step.target.spelled() + " on the screen";
                return false;
            }
            if (!finder::tap(v)) {
                failure = step.target.spelled() + " is on the screen but does not respond to a tap";
                return false;
            }
            return true;
        }
        case Step::Kind::type: {
            auto f = findField(root, step.target);
            if (!f || !onScreen(f)) {
                failure = "no text field " + step.target.spelled() + " on the screen";
                return false;
            }
            f->becomeFirstResponder();
            if (!finder::type(f, step.text)) {
                failure = "the field " + step.target.spelled() + " refused some of the text";
                return false;
            }
            return true;
        }
        case Step::Kind::wait: {
            double limit = step.seconds > 0 ? step.seconds : options_.defaultWaitSeconds;
            const double start = Clock::shared().uptime();
            while (true) {
                auto current = std::static_pointer_cast<View>(window());
                auto v = find(current, step.target);
                if (v && onScreen(v)) return true;
                if (Clock::shared().uptime() - start >= limit) break;
                pump(0.01);
            }
            failure = "no screen with " + step.target.spelled() + " within " + std::to_string(limit).substr(0, 5) + " s";
            return false;
        }
        case Step::Kind::expect: {
            auto v = find(root, step.target);
            if (!v || !onScreen(v)) {
                failure = "nothing with " + step.target.spelled() + " on the screen";
                return false;
            }
            return true;
        }
        case Step::Kind::describe:
            if (options_.out) *options_.out << (w ? describe(*w) : std::string("(no window)\n")) << std::flush;
            return true;
        case Step::Kind::snapshot: {
            if (!w) {
                failure = "there is no window to picture";
                return false;
            }
            std::error_code ec;
            std::filesystem::create_directories(options_.outputFolder, ec);
            char number[16];
            std::snprintf(number, sizeof number, "%02d", ++snapshotCount_);
            std::string path = (std::filesystem::path(options_.outputFolder) / (std::string(number) + "-" + step.text + ".png")).string();
            ScreenRenderOptions render;
            render.scale = options_.snapshotScale;
            if (Keyboard::shared().isVisible()) render.keyboardFrame = Keyboard::shared().frame();
            auto picture = ScreenRenderer::render(*w, render);
            auto png = ImageCodec::pngData(picture);
            std::ofstream file(path, std::ios::binary | std::ios::trunc);
            if (png) file.write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
            file.close();
            if (!png || !file) {
                failure = "the picture could not be written to " + path;
                return false;
            }
            // Every text of the screen a person looks at is drawn where it stands.
            if (auto missing = undrawnTexts(*w, picture); !missing.empty()) {
                failure = "the picture " + path + " does not show:";
                for (const auto& m : missing) failure += "\n  " + m;
                return false;
            }
            outcome.snapshots.push_back(path);
            if (options_.out) *options_.out << "[journey] picture " << path << "\n";
            return true;
        }
        case Step::Kind::back: {
            auto top = w ? w->topViewController() : nullptr;
            if (!top) {
                failure = "there is no screen to go back from";
                return false;
            }
            if (top->presentingViewController()) {
                top->dismiss(true);
                return true;
            }
            // A tab bar's selected tab holds the navigation the person sees.
            std::shared_ptr<ViewController> shown = top;
            while (auto tabs = std::dynamic_pointer_cast<TabBarController>(shown)) {
                auto selected = tabs->selectedViewController();
                if (!selected) break;
                shown = selected;
            }
            std::shared_ptr<NavigationController> nav = std::dynamic_pointer_cast<NavigationController>(shown);
            if (!nav) nav = shown->navigationController();
            if (!nav || nav->viewControllers().size() < 2) {
                failure = "the screen has nothing to go back to";
                return false;
            }
            nav->popViewController(true);
            return true;
        }
        case Step::Kind::sleep: {
            const double start = Clock::shared().uptime();
            while (Clock::shared().uptime() - start < step.seconds) pump(std::min(0.05, step.seconds));
            return true;
        }
        default:
            return detail::runSystemStep(step, options_, failure);
    }
}

int ApplicationMainWithJourney(int argc, char** argv, const std::string& delegateClassName) {
    std::string journeyPath, outputFolder, backendURL;
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        std::string a = argv[i] ? argv[i] : "";
        if (a == "--journey" && i + 1 < argc) journeyPath = argv[++i];
        else if (a == "--journey-output" && i + 1 < argc) outputFolder = argv[++i];
        else if (a == "--journey-backend" && i + 1 < argc) backendURL = argv[++i];
        else rest.push_back(argv[i]);
    }
    if (journeyPath.empty()) return ApplicationMain(argc, argv, delegateClassName);
    auto steps = parseFile(journeyPath);
    if (!steps) {
        std::fprintf(stderr, "%s\n", steps.error().localizedDescription.c_str());
        return 1;
    }
    auto delegate = Application::makeDelegate(delegateClassName);
    if (!delegate) {
        std::fprintf(stderr, "[sdk.journey] no application delegate class named \"%s\"\n", delegateClassName.c_str());
        return 1;
    }
    if (outputFolder.empty()) outputFolder = (std::filesystem::path(FileManager::dataRoot()) / "journey").string();
    auto& app = Application::shared();
    app.setDelegate(delegate);
    // The launch runs as main-queue blocks, so the longest block counts it as well.
    DispatchQueue::main().async([&app] { app.finishLaunching(); });
    DispatchQueue::main().async([&app] { app.becomeActive(); });
    RunLoop::runMainUntilIdle();
    RunnerOptions options;
    options.outputFolder = outputFolder;
    options.out = &std::cout;
    options.backendURL = backendURL;
    Runner runner(options);
    auto outcome = runner.run(steps.value());
    app.terminate();
    RunLoop::runMainUntilIdle();
    if (!outcome.succeeded) {
        std::fprintf(stderr, "%s", outcome.message.c_str());
        return 1;
    }
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    // ZV_JOURNEY_MARKS=1 adds the walk's named moments on the steady clock, for a benchmark
    // that started this process and reads them against its own start.
    if (const char* marks = std::getenv("ZV_JOURNEY_MARKS"); marks && std::string(marks) == "1") {
        for (const auto& m : signpost::marks()) std::printf("[journey] mark %.6f %s\n", m.seconds, m.name.c_str());
    }
    std::printf("[journey] %d steps done; longest main-queue block %.1f ms; peak resident memory %.1f MB\n",
                outcome.stepsDone, RunLoop::longestMainBlockSeconds() * 1000, usage.ru_maxrss / 1024.0);
    std::fflush(stdout);
    return 0;
}

}  // namespace sdk::journey
