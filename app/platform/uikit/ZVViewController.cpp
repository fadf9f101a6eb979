// ZVViewController.cpp — the base screen's life-cycle steps, its prompts and the one observer of
// ended sessions.
#include "platform/uikit/ZVViewController.h"

#include <mutex>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/NotificationCenter.h>
#include <sdk/ui/Font.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Window.h>

#include "platform/uikit/Localization.h"
#include "platform/uikit/ZVSessionActions.h"

namespace Zadovov {
namespace {

std::mutex& sharedMutex() {
    static std::mutex m;
    return m;
}
std::shared_ptr<ZVSessionActions>& sessionActions() {
    static std::shared_ptr<ZVSessionActions> s;
    return s;
}
std::shared_ptr<ZVScreenTracking>& screenTracking() {
    static std::shared_ptr<ZVScreenTracking> s;
    return s;
}

}  // namespace

std::shared_ptr<ZVSessionActions> ZVSessionActions::shared() {
    std::lock_guard lock(sharedMutex());
    return sessionActions();
}
void ZVSessionActions::setShared(std::shared_ptr<ZVSessionActions> actions) {
    std::lock_guard lock(sharedMutex());
    sessionActions() = std::move(actions);
}
std::shared_ptr<ZVScreenTracking> ZVScreenTracking::shared() {
    std::lock_guard lock(sharedMutex());
    return screenTracking();
}
void ZVScreenTracking::setShared(std::shared_ptr<ZVScreenTracking> tracking) {
    std::lock_guard lock(sharedMutex());
    screenTracking() = std::move(tracking);
}

ZVViewController::ZVViewController() : filterForSector_(std::make_shared<ZVFilterForSector>()) {}

void ZVViewController::viewDidLoad() {
    sdk::ViewController::viewDidLoad();
    overrideUserInterfaceStyle = sdk::UserInterfaceStyle::light;
    view()->overrideUserInterfaceStyle = sdk::UserInterfaceStyle::light;
    setupNavigationBarFont();
}

void ZVViewController::viewWillAppear(bool animated) {
    sdk::ViewController::viewWillAppear(animated);
    auto tracking = ZVScreenTracking::shared();
    if (!tracking) return;
    if (auto tag = tagType()) {
        tracking->trackScreen(*tag);
    } else {
        tracking->pushScreen(className());
    }
}

void ZVViewController::setupNavigationBarFont() {
    auto font = sdk::Font::named(kNavigationBarFontName, kNavigationBarFontSize);
    if (!font) return;
    if (auto nav = navigationController()) nav->navigationBar()->titleTextFont = *font;
}

void ZVViewController::showTextFieldAlert(std::optional<std::string> title, std::optional<std::string> message,
                                          std::optional<std::string> placeholder,
                                          std::function<void(std::optional<std::string>)> handler) {
    auto alert = sdk::AlertController::make(title.value_or(""), message.value_or(""));
    alert->addTextField([&](sdk::TextField& field) {
        field.placeholder = placeholder.value_or("");
        field.keyboardType = sdk::KeyboardType::numberPad;
    });
    std::weak_ptr<sdk::AlertController> weakAlert = alert;
    alert->addAction(sdk::AlertAction::make(localized("accept"), sdk::AlertAction::Style::defaultStyle,
                                            [weakAlert, handler](sdk::AlertAction&) {
                                                if (!handler) return;
                                                std::optional<std::string> text;
                                                if (auto a = weakAlert.lock(); a && !a->textFields().empty()) {
                                                    text = a->textFields().front()->text();
                                                }
                                                handler(text);
                                            }));
    alert->addAction(sdk::AlertAction::make(localized("cancel"), sdk::AlertAction::Style::cancel));
    present(alert, true);
}

void ZVViewController::showOptions(std::vector<std::shared_ptr<sdk::AlertAction>> actions,
                                   std::optional<std::string> title) {
    if (actions.empty()) return;
    auto sheet = sdk::AlertController::make(title.value_or(""), "", sdk::AlertController::Style::actionSheet);
    for (auto& action : actions) sheet->addAction(std::move(action));
    sheet->addAction(sdk::AlertAction::make(localized("cancel"), sdk::AlertAction::Style::cancel));
    present(sheet, true);
}

void ZVViewController::showSessionExpiredAlert() { present(ZVSessionExpiryObserver::makeSessionExpiredAlert(), true); }

std::shared_ptr<sdk::AlertController> ZVSessionExpiryObserver::makeSessionExpiredAlert(std::function<void()> onDismissed) {
    auto alert = sdk::AlertController::make(localized("logout.error_authentication_message"), "");
    alert->isModalInPresentation = true;
    alert->addAction(sdk::AlertAction::make(localized("logout.error_authentication_action"),
                                            sdk::AlertAction::Style::defaultStyle, [onDismissed](sdk::AlertAction&) {
                                                if (auto session = ZVSessionActions::shared()) session->logout();
                                                if (onDismissed) onDismissed();
                                            }));
    return alert;
}

ZVSessionExpiryObserver::ZVSessionExpiryObserver(std::function<std::shared_ptr<sdk::ViewController>()> topScreen)
    : topScreen_(std::move(topScreen)) {
    if (!topScreen_) {
        topScreen_ = []() -> std::shared_ptr<sdk::ViewController> {
            auto window = sdk::Window::keyWindow();
            return window ? window->topViewController() : nullptr;
        };
    }
    // Delivered on the main queue whatever thread posts it; the handler holds only the flag and
    // a copy of the finder, so it is safe after the observer is gone (the token is removed then).
    auto showing = showing_;
    auto finder = topScreen_;
    auto token = sdk::NotificationCenter::defaultCenter().addObserver(
        std::string(ZVViewController::kFailedRefreshTokenNotification), nullptr, &sdk::DispatchQueue::main(),
        [showing, finder](const sdk::Notification&) {
            if (showing->value) return;
            auto screen = finder();
            if (!screen) return;
            showing->value = true;
            screen->present(makeSessionExpiredAlert([showing] { showing->value = false; }), true);
        });
    token_ = token;
}

ZVSessionExpiryObserver::~ZVSessionExpiryObserver() {
    sdk::NotificationCenter::defaultCenter().removeObserver(
        std::static_pointer_cast<sdk::NotificationCenter::Observation>(token_));
}

}  // namespace Zadovov
