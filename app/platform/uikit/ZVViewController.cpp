// ZVViewController.cpp — the base screen's life-cycle steps, its prompts and the one observer of
// ended sessions.
#include "platform/uikit/ZVViewController.h"

#include <charconv>
#include <mutex>

#include <sdk/foundation/DispatchQueue.h>
#include <sdk/foundation/NotificationCenter.h>
#include <sdk/ui/Font.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/Window.h>

#include "platform/uikit/AlertExtensions.h"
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
    // The font becomes the title's only attribute: a colour set before goes.
    if (auto nav = navigationController()) {
        nav->navigationBar()->titleTextFont = *font;
        nav->navigationBar()->titleColor.reset();
    }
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
    anchorPopover(*sheet, view());
    present(sheet, true);
}

void ZVViewController::showSessionExpiredAlert() { present(ZVSessionExpiryObserver::makeSessionExpiredAlert(), true); }

void ZVViewController::showImpersonateAlert() {
    std::weak_ptr<ZVViewController> weak = std::static_pointer_cast<ZVViewController>(shared_from_this());
    showTextFieldAlert(localized("impersonate.title"), localized("impersonate.message"),
                       localized("impersonate.placeholder"), [weak](std::optional<std::string> text) {
                           if (auto self = weak.lock()) self->impersonate(text.value_or(""));
                       });
}

void ZVViewController::impersonate(const std::string& code) {
    auto session = ZVSessionActions::shared();
    // The leader's right comes first; without it nothing is looked up and nothing is cleared.
    if (!session || !session->canImpersonate()) {
        showSimulatedAccessError();
        return;
    }
    std::int64_t value = 0;
    const auto* begin = code.data();
    const auto* end = code.data() + code.size();
    auto [ptr, ec] = std::from_chars(begin, end, value);
    if (code.empty() || ec != std::errc() || ptr != end || value <= 0) {
        showSimulatedAccessError();
        return;
    }
    std::weak_ptr<ZVViewController> weak = std::static_pointer_cast<ZVViewController>(shared_from_this());
    session->impersonate(value, [weak](bool succeeded) {
        if (succeeded) return;  // the session shows the home screen itself
        if (auto self = weak.lock()) self->showSimulatedAccessError();
    });
}

void ZVViewController::showSimulatedAccessError() {
    auto alert = sdk::AlertController::make("", localized("error_simulated_access.message"));
    alert->addAction(sdk::AlertAction::make(localized("accept")));
    present(alert, true);
}

void ZVViewController::showLogoutAlert() {
    auto confirm = sdk::AlertAction::make(localized("logout.action"), sdk::AlertAction::Style::destructive,
                                          [](sdk::AlertAction&) {
                                              if (auto session = ZVSessionActions::shared()) session->logout();
                                          });
    confirm->accessibilityIdentifier = std::string(LogoutIdentifiers::confirm);
    showOptions({confirm}, localized("logout.title"));
}

void showNetworkErrorAlert(sdk::ViewController& on, const std::optional<std::string>& message) {
    auto alert = sdk::AlertController::make("", message.value_or(localized("error_generic")));
    alert->addAction(sdk::AlertAction::make(localized("accept")));
    on.present(alert, true);
}

void presentSafari(const std::optional<std::string>& url, const std::optional<std::string>& errorMessage,
                   std::weak_ptr<sdk::ViewController> presenter, bool animated,
                   std::function<void(const std::string& url, bool animated)> handler) {
    auto screen = presenter.lock();
    if (!url) {
        if (screen) showNetworkErrorAlert(*screen, errorMessage);
        return;
    }
    if (!screen) return;
    if (handler) {
        handler(*url, animated);
        return;
    }
    screen->present(std::make_shared<sdk::SafariViewController>(*url), animated);
}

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
