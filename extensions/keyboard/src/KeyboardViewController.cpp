// KeyboardViewController.cpp — the extension's controller and the session it runs for the host.
#include "KeyboardViewController.h"

#include <cstdlib>

#include <sdk/analytics/HitTracker.h>
#include <sdk/foundation/BackgroundWork.h>
#include <sdk/foundation/DispatchQueue.h>
#include <sdk/system/Device.h>
#include <sdk/system/Pasteboard.h>
#include <sdk/ui/Describe.h>
#include <sdk/ui/Screen.h>
#include <sdk/ui/Window.h>

#include <RovadaKeyboard/ContentHome.h>
#include <RovadaKeyboard/ContentSection.h>
#include <RovadaKeyboard/KeyboardDesign.h>

#include "RovadaKeyboardAnalytics.h"
#include "RovadaUserDataProvider.h"

namespace RovadaKeyboardExtension {

double KeyboardViewController::keyboardHeight() {
    const auto screen = sdk::Screen::main().bounds();
    return screen.width() < screen.height() ? portraitHeight : landscapeHeight;
}

const std::shared_ptr<RovadaKeyboard::HomeContainerViewController>& KeyboardViewController::keyboardHomeChildViewController() {
    if (!home_) {
        home_ = RovadaKeyboard::RovadaKeyboardFactory::make(
            host_->textDocumentProxy(), RovadaUserDataProvider::makeShared(), RovadaKeyboardAnalytics::sharedPointer(),
            RovadaCore::UserDefaultsKeyValueStorage::standard(),
            std::static_pointer_cast<KeyboardViewController>(shared_from_this()),
            RovadaKeyboard::RovadaKeyboardEnvironment::production, RovadaCore::Brand::zodod);
    }
    return home_;
}

const std::shared_ptr<sdk::Constraint>& KeyboardViewController::keyboardHeightConstraint() {
    if (!keyboardHeightConstraint_) keyboardHeightConstraint_ = view()->heightAnchor().constraintEqualToConstant(keyboardHeight());
    return keyboardHeightConstraint_;
}

void KeyboardViewController::viewDidLoad() {
    sdk::ViewController::viewDidLoad();
    setupView();
}

void KeyboardViewController::buildViewHierarchy() {
    view()->addSubview(keyboardHomeChildViewController()->view());
    addChild(keyboardHomeChildViewController());
}

void KeyboardViewController::setupConstraints() {
    auto root = view();
    auto child = keyboardHomeChildViewController()->view();
    sdk::Constraint::activate({keyboardHeightConstraint(), child->topAnchor().constraintEqualTo(root->topAnchor()),
                               child->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
                               child->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
                               child->bottomAnchor().constraintEqualTo(root->bottomAnchor())});
}

void KeyboardViewController::setupAdditionalConfiguration() { view()->setBackgroundColor(sdk::Color::clear()); }

void KeyboardViewController::viewWillTransition() {
    keyboardHeightConstraint()->constant = keyboardHeight();
    if (!isViewLoaded()) return;
    view()->setNeedsLayout();
    layoutViewIfNeeded();
}

void KeyboardViewController::viewWillLayoutSubviews() {
    // The keyboard area: the screen's width by the height constant, at the screen's bottom.
    const auto screen = sdk::Screen::main().bounds();
    const double height = keyboardHeightConstraint()->constant;
    view()->setFrame({0, screen.height() - height, screen.width(), height});
    keyboardHomeChildViewController()->view()->setFrame({0, 0, screen.width(), height});
}

// ---- The host's session

namespace {

// How long the process waits, once the host has its result, for background work to end.
constexpr double backgroundWorkSeconds = 2;

class Session {
public:
    explicit Session(sdk::KeyboardHostContext& host) : host_(host) {
        hostPointer_ = std::shared_ptr<sdk::KeyboardHostContext>(&host, [](sdk::KeyboardHostContext*) {});
        controller_ = std::make_shared<KeyboardViewController>(hostPointer_);
    }

    int run() {
        for (const auto& action : host_.session().actions) perform(action);
        sdk::RunLoop::runMainUntilIdle();
        host_.log("clicks: " + std::to_string(sdk::Device::current().inputClicks()));
        if (auto tracker = sdk::analytics::HitAnalytics::shared().defaultTracker()) {
            for (const auto& hit : tracker->hits()) {
                if (hit.type != sdk::analytics::Hit::Type::event) continue;
                std::string line = "hit: " + hit.category + " | " + hit.action + " | " + hit.label.value_or("");
                for (const auto& [index, value] : hit.customDimensions) line += " | cd" + std::to_string(index) + "=" + value;
                host_.log(line);
            }
        }
        return host_.finish() ? 0 : 1;
    }

private:
    std::shared_ptr<sdk::View> root() { return controller_->view(); }
    std::shared_ptr<sdk::View> find(const std::string& identifier) { return sdk::finder::findByIdentifier(root(), identifier); }
    const std::shared_ptr<RovadaKeyboard::HomeContainerViewController>& home() {
        return controller_->keyboardHomeChildViewController();
    }
    void layout() {
        controller_->view()->setNeedsLayout();
        controller_->layoutViewIfNeeded();
        if (auto content = home()->contentNavigationController()) {
            content->layoutViewIfNeeded();
            if (auto top = content->topViewController()) top->layoutViewIfNeeded();
        }
    }
    std::shared_ptr<sdk::ViewController> topScreen() {
        auto content = home()->contentNavigationController();
        return content ? content->topViewController() : nullptr;
    }
    bool errorShown() { return !home()->errorViewStackView()->isHidden(); }
    bool settled() { return !home()->activityIndicatorView()->isAnimating(); }

    void logHome() {
        if (errorShown()) {
            host_.log("error: " + home()->errorView()->textLabel()->text() + " [" +
                      home()->errorView()->actionButton()->currentTitle() + "]");
            return;
        }
        if (auto screen = std::dynamic_pointer_cast<RovadaKeyboard::HomeViewController>(topScreen())) {
            std::string line = "content:";
            for (const auto& section : screen->contentSections()) line += " " + section.sectionTitle;
            host_.log(line);
        }
    }

    void waitForHome() {
        layout();
        sdk::RunLoop::runMainUntil([&] { return settled() && (errorShown() || home()->contentNavigationController()); }, 30);
        layout();
    }

    // `appearsWithin`: how long a user would wait for a key that shows once a request answered.
    void tapKey(std::string_view identifier, const std::string& name, double appearsWithin = 0) {
        layout();
        auto button = [&] { return std::dynamic_pointer_cast<sdk::Button>(find(std::string(identifier))); };
        if (appearsWithin > 0) sdk::RunLoop::runMainUntil([&] { return button() != nullptr; }, appearsWithin);
        auto key = button();
        if (!key || key->isHidden() || key->alpha() == 0 || !key->isEnabled()) {
            host_.log(name + " hidden");
            return;
        }
        auto inserted = host_.textDocumentProxy()->insertedTexts().size();
        key->tap();
        sdk::RunLoop::runMainUntil([&] { return host_.textDocumentProxy()->insertedTexts().size() > inserted; }, 0.2);
    }

    void openSection(std::size_t index) {
        layout();
        auto tile = find(std::string(RovadaKeyboard::HomeViewController::tileIdentifierPrefix) + std::to_string(index));
        if (!tile || !sdk::finder::tap(tile)) {
            host_.log("no section " + std::to_string(index));
            return;
        }
        auto screen = std::dynamic_pointer_cast<RovadaKeyboard::ContentSectionViewController>(topScreen());
        if (!screen) {
            host_.log("section not shown");
            return;
        }
        layout();
        sdk::RunLoop::runMainUntil([&] { return !screen->activityIndicatorView()->isAnimating(); }, 30);
        layout();
        host_.log("section: " + screen->title() + ", " + std::to_string(screen->items().size()) + " items");
    }

    void useItem(std::size_t index) {
        layout();
        auto screen = std::dynamic_pointer_cast<RovadaKeyboard::ContentSectionViewController>(topScreen());
        auto cell = find(std::string(RovadaKeyboard::ContentSectionViewController::itemIdentifierPrefix) + std::to_string(index));
        if (!screen || !cell) {
            host_.log("no item " + std::to_string(index));
            return;
        }
        auto inserted = host_.textDocumentProxy()->insertedTexts().size();
        auto pasteboard = sdk::Pasteboard::general().changeCount();
        auto picture = std::dynamic_pointer_cast<RovadaKeyboard::ContentItemCollectionViewCell>(cell);
        sdk::finder::tap(cell);
        sdk::RunLoop::runMainUntil(
            [&] {
                if (host_.textDocumentProxy()->insertedTexts().size() > inserted) return true;
                if (sdk::Pasteboard::general().changeCount() != pasteboard) return true;
                // A picture whose download (or a magazine whose caption) ended without typing.
                return picture && !picture->activityIndicatorView()->isAnimating();
            },
            10);
        if (sdk::Pasteboard::general().changeCount() != pasteboard)
            host_.log(sdk::Pasteboard::general().data(std::string(RovadaKeyboard::PasteboardProxy::gifTypeIdentifier))
                          ? "pasteboard: gif"
                          : "pasteboard: image");
    }

    void perform(const std::string& action) {
        if (action == "load") {
            waitForHome();
            logHome();
        } else if (action.rfind("section:", 0) == 0) {
            openSection(std::strtoul(action.c_str() + 8, nullptr, 10));
        } else if (action.rfind("item:", 0) == 0) {
            useItem(std::strtoul(action.c_str() + 5, nullptr, 10));
        } else if (action == "back") {
            auto screen = std::dynamic_pointer_cast<RovadaKeyboard::ContentSectionViewController>(topScreen());
            if (screen) screen->backButtonItem()->tap();
            else host_.log("back hidden");
            sdk::RunLoop::runMainUntilIdle();
        } else if (action == "digital-space") {
            tapKey(RovadaKeyboard::HomeContainerViewController::digitalSpaceIdentifier, "digital-space", 5);
        } else if (action == "my-disclosure") {
            tapKey(RovadaKeyboard::HomeContainerViewController::myDisclosureIdentifier, "my-disclosure");
        } else if (action == "next-keyboard") {
            tapKey(RovadaKeyboard::HomeContainerViewController::globeIdentifier, "next-keyboard");
        } else if (action == "delete") {
            tapKey(RovadaKeyboard::HomeContainerViewController::deleteIdentifier, "delete");
        } else if (action == "error-button" || action == "settings") {
            layout();
            auto button = find(std::string(RovadaKeyboard::ErrorView::actionButtonIdentifier));
            if (!errorShown() || !button || !sdk::finder::tap(button)) {
                host_.log(action + " hidden");
                return;
            }
            waitForHome();
            logHome();
        } else if (action.rfind("wait:", 0) == 0) {
            // The keyboard stays up that long (real seconds) before the host ends it.
            sdk::RunLoop::runMainUntil([] { return false; }, std::strtod(action.c_str() + 5, nullptr));
        } else if (action == "describe") {
            layout();
            host_.log(sdk::describe(root()));
        } else {
            host_.log("unknown action: " + action);
        }
    }

    sdk::KeyboardHostContext& host_;
    std::shared_ptr<sdk::KeyboardHostContext> hostPointer_;
    std::shared_ptr<KeyboardViewController> controller_;
};

}  // namespace

int runKeyboardSession(sdk::KeyboardHostContext& host) {
    const int code = Session(host).run();
    // The host has its result. What the session left running in the background (a short link,
    // a user action being posted or stored) ends before the process does, so that none of it
    // runs while the process's objects are destroyed; a server that does not answer holds the
    // end back a short while only.
    sdk::RunLoop::waitForBackgroundWork(backgroundWorkSeconds);
    return code;
}

}  // namespace RovadaKeyboardExtension
