// KeyboardExtensionMain.cpp — the keyboard process: its window, the walk of the session's steps
// and the result.
#include <sdk/keyboardhost/KeyboardExtensionMain.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>

#include <sdk/foundation/BackgroundWork.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/FileManager.h>
#include <sdk/journey/Journey.h>
#include <sdk/keyboardhost/KeyboardHost.h>
#include <sdk/keyboardhost/SizeTransition.h>
#include <sdk/system/Pasteboard.h>
#include <sdk/ui/Label.h>
#include <sdk/ui/LayoutPasses.h>
#include <sdk/ui/Screen.h>
#include <sdk/ui/ViewController.h>
#include <sdk/ui/Window.h>

namespace sdk {

namespace {

// How long a step may take to settle, and how long the process waits, once the host has its
// result, for background work to end.
constexpr double settleSeconds = 10;
constexpr double backgroundWorkSeconds = 2;

// Lays out every screen of the tree, the way the system does before a frame is drawn.
void layOut(const std::shared_ptr<ViewController>& controller) {
    if (!controller || !controller->isViewLoaded()) return;
    controller->view()->setNeedsLayout();
    controller->layoutViewIfNeeded();
    for (const auto& child : controller->children()) layOut(child);
    layOut(controller->presentedViewController());
}

// What the system shows around a keyboard: the host's text field above it, holding what was typed
// so far, and the keyboard's own backdrop behind the extension's view.
class HostSurroundings {
public:
    HostSurroundings(const std::shared_ptr<Window>& window, std::shared_ptr<TextDocumentModel> field)
        : field_(std::move(field)) {
        placeField();
        fieldBox_->setBackgroundColor(Color::whiteColor());
        fieldBox_->setBorder(1, Color::rgb255(199, 199, 204));
        fieldBox_->setCornerRadius(8);
        fieldBox_->accessibilityIdentifier = "host.textField";
        fieldText_->numberOfLines = 4;
        fieldText_->font = Font::systemFont(15);
        fieldBox_->addSubview(fieldText_);
        backdrop_->setBackgroundColor(Color::rgb255(209, 212, 219));
        backdrop_->isUserInteractionEnabled = false;
        backdrop_->accessibilityIdentifier = "host.keyboardBackdrop";
        window->insertSubview(backdrop_, 0);
        window->insertSubview(fieldBox_, 0);
    }

    // Follows the keyboard's frame and the field's text.
    void update(const std::shared_ptr<ViewController>& keyboard) {
        placeField();
        if (keyboard && keyboard->isViewLoaded()) backdrop_->setFrame(keyboard->view()->frame());
        std::string text = field_ ? field_->text() : std::string{};
        fieldText_->setText(text);
        fieldText_->textColor = Color::label();
    }

private:
    // Across the top of the screen as it stands (the phone may have turned), inside its safe area.
    void placeField() {
        const Rect screen = Screen::main().bounds();
        const auto safe = Screen::main().safeAreaInsets();
        fieldBox_->setFrame({12 + safe.left, safe.top + 12, screen.width() - 24 - safe.left - safe.right, 88});
        fieldText_->setFrame({8, 6, fieldBox_->frame().width() - 16, 76});
    }

    std::shared_ptr<TextDocumentModel> field_;
    std::shared_ptr<View> backdrop_ = std::make_shared<View>();
    std::shared_ptr<View> fieldBox_ = std::make_shared<View>();
    std::shared_ptr<Label> fieldText_ = std::make_shared<Label>();
};

// Drains the main queue until no block waits and no background work runs (real time, at most
// `seconds`).
void settle(double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (true) {
        RunLoop::runMainUntilIdle();
        if (RunLoop::pendingMainWork() == 0 && RunLoop::waitForBackgroundWork(0) && RunLoop::pendingMainWork() == 0) return;
        if (std::chrono::steady_clock::now() >= deadline) return;
        RunLoop::waitForMainWork(0.01);
    }
}

std::vector<std::vector<std::string>> pasteboardWrites() {
    std::vector<std::vector<std::string>> out;
    for (const auto& write : Pasteboard::general().writes()) {
        std::set<std::string> types;
        for (const auto& item : write.items)
            for (const auto& [type, value] : item) types.insert(type);
        out.emplace_back(types.begin(), types.end());
    }
    return out;
}

// A turn of the phone: nothing animates, so what the screens queue runs as it is made.
class ImmediateTransition final : public ViewControllerTransitionCoordinator {
public:
    bool animateAlongsideTransition(std::function<void()> animation, std::function<void()> completion) override {
        if (animation) animation();
        if (completion) completion();
        return true;
    }
};

// The phone turns: the screen takes the other orientation's bounds (its safe area turning with
// it), the window follows, and the keyboard's controller hears the size change.
void rotate(const HostStep& step, const std::shared_ptr<Window>& window, const std::shared_ptr<ViewController>& keyboard) {
    auto profile = Screen::main().profile();
    const double shortSide = std::min(profile.size.width, profile.size.height);
    const double longSide = std::max(profile.size.width, profile.size.height);
    const bool landscape = step.kind == HostStep::Kind::rotateLandscape;
    const bool wasLandscape = profile.size.width > profile.size.height;
    if (landscape != wasLandscape) {
        const auto insets = profile.safeAreaInsets;
        profile.safeAreaInsets = landscape ? EdgeInsets{0, insets.top, insets.bottom > 0 ? 21.0 : 0.0, insets.top}
                                           : EdgeInsets{insets.left, 0, insets.bottom > 0 ? 34.0 : 0.0, 0};
    }
    profile.size = landscape ? Size{longSide, shortSide} : Size{shortSide, longSide};
    Screen::main().setProfile(profile);
    ImmediateTransition coordinator;
    if (auto observer = std::dynamic_pointer_cast<SizeTransitionObserving>(keyboard))
        observer->viewWillTransition(profile.size, coordinator);
    window->setFrame(Screen::main().bounds());
}

// Walks the steps on the window; false when one could not be done (its message logged).
bool walk(KeyboardHostContext& host, const std::shared_ptr<Window>& window, const std::shared_ptr<ViewController>& keyboard,
          HostSurroundings& surroundings) {
    const auto& lines = host.session().actions;
    auto steps = journey::parse(withoutHostSteps(lines));
    if (!steps) {
        host.log(steps.error().localizedDescription);
        return false;
    }
    std::ostringstream printed;
    journey::RunnerOptions options;
    options.out = &printed;
    options.outputFolder = !host.session().pictures.empty()
                               ? host.session().pictures
                               : (std::filesystem::path(FileManager::dataRoot()) / "keyboard-journey").string();
    journey::Runner runner(options, [window] { return window; });
    // The screens the walk showed, for the every-screen check of the journeys.
    std::set<std::string> screens;
    struct WriteScreens {
        const std::set<std::string>& screens;
        const std::string& folder;
        ~WriteScreens() { journey::writeScreens(screens, folder); }
    } writeScreens{screens, options.outputFolder};
    // The host's own steps run in their places between the journey's.
    std::size_t nextLine = 0;
    const auto runHostStepsBefore = [&](std::size_t line) {
        for (; nextLine < std::min(line, lines.size()); ++nextLine) {
            auto hostStep = parseHostStep(lines[nextLine]);
            if (!hostStep) continue;
            layOut(keyboard);
            rotate(*hostStep, window, keyboard);
            settle(settleSeconds);
            layOut(keyboard);
            surroundings.update(keyboard);
        }
    };
    for (const auto& step : steps.value()) {
        runHostStepsBefore(static_cast<std::size_t>(std::max(step.line - 1, 0)));
        ++nextLine;  // the step's own line
        layOut(keyboard);
        surroundings.update(keyboard);
        auto outcome = runner.run({step});
        screens.insert(outcome.screens.begin(), outcome.screens.end());
        if (!outcome.succeeded) {
            host.log(outcome.message);
            return false;
        }
        settle(settleSeconds);
        layOut(keyboard);
        surroundings.update(keyboard);
        if (!printed.str().empty()) {
            std::string text = printed.str();
            if (!text.empty() && text.back() == '\n') text.pop_back();
            host.log(std::move(text));
            printed.str({});
        }
    }
    runHostStepsBefore(lines.size());
    return true;
}

}  // namespace

int KeyboardExtensionMain(const InputViewControllerFactory& makeInputViewController) {
    std::string error;
    auto host = KeyboardHostContext::fromEnvironment(error);
    if (!host) {
        std::fprintf(stderr, "keyboard: %s\n", error.c_str());
        return 2;
    }
    bool done = false;
    // Marked views are laid out once at the end of each turn of the main queue, as in the
    // application's process.
    layout_passes::setEnabled(true);
    {
        auto keyboard = makeInputViewController(host);
        auto window = std::make_shared<Window>();
        window->setRootViewController(keyboard);
        window->makeKeyAndVisible();
        HostSurroundings surroundings(window, host->textDocumentProxy());
        settle(settleSeconds);
        done = walk(*host, window, keyboard, surroundings);
        for (auto& types : pasteboardWrites()) host->recordPasteboardWrite(std::move(types));
    }
    const bool written = host->finish();
    // The host has its result. What the session left running in the background (a short link,
    // a user action being posted or stored) ends before the process does, so that none of it
    // runs while the process's objects are destroyed; a server that does not answer holds the
    // end back a short while only, and its transfer then ends cancelled.
    RunLoop::endBackgroundWork(backgroundWorkSeconds, backgroundWorkSeconds);
    return done && written ? 0 : 1;
}

}  // namespace sdk
