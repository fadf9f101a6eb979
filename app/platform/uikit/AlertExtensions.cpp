// AlertExtensions.cpp — alerts, the rating schedule, keyboard toolbars and the browser opener.
#include "platform/uikit/AlertExtensions.h"

#include <cmath>

#include <sdk/foundation/Calendar.h>
#include <sdk/net/URL.h>
#include <sdk/system/URLOpener.h>
#include <sdk/ui/Window.h>

#include "platform/uikit/Localization.h"

namespace Zadovov {

// Presents alerts, sheets and the in-app browser on a given screen, and wires keyboard toolbars to
// their fields. Errors go through showError, which ends in the plain alert, while sheets are
// anchored before they are presented. The login help alert is only built and returned, so its
// caller presents it. Most functions keep no state; the rating schedule lives in the user
// defaults, and SafariOpenHelper holds on to its browser.
void showAlert(sdk::ViewController& on, const std::optional<std::string>& message) {
    auto alert = sdk::AlertController::make("", message.value_or(""));
    alert->addAction(sdk::AlertAction::make(localized("accept")));
    on.present(alert, true);
}

// Only a missing message is replaced by the generic text; an empty string is shown as it is.
void showError(sdk::ViewController& on, const std::optional<std::string>& errorMessage) {
    showAlert(on, errorMessage ? errorMessage : std::optional<std::string>(localized("error_generic")));
}

void showAlert(sdk::ViewController& on, const std::optional<std::string>& title, const std::optional<std::string>& message,
               std::vector<std::shared_ptr<sdk::AlertAction>> actions) {
    if (actions.empty()) return;
    auto sheet = sdk::AlertController::make(title.value_or(""), message.value_or(""), sdk::AlertController::Style::actionSheet);
    // The vector was taken by value, so its actions can be moved into the sheet; "cancel" is added
    // after them.
    for (auto& a : actions) sheet->addAction(std::move(a));
    sheet->addAction(sdk::AlertAction::make(localized("cancel"), sdk::AlertAction::Style::cancel));
    anchorPopover(*sheet, on.view());
    on.present(sheet, true);
}

void anchorPopover(sdk::AlertController& alert, const std::shared_ptr<sdk::View>& to) {
    const auto& popover = alert.popoverPresentationController();
    if (!popover || !to) return;
    const auto bounds = to->bounds();
    popover->sourceView = to;
    // An empty rectangle at the centre: bounds of 320 by 480 from the origin give the point (160,
    // 240).
    popover->sourceRect = sdk::Rect{bounds.midX(), bounds.midY(), 0, 0};
    popover->permittedArrowDirections = 0;
}

// The presenter is held weakly so that the alert's actions do not keep the screen alive. The hooks
// and links are copied into the actions, which may run long after this call has returned, and each
// hook may be empty.
std::shared_ptr<sdk::AlertController> loginHelpAlert(const std::optional<std::string>& forgotPasswordLink,
                                                     const std::optional<std::string>& signUpLink,
                                                     std::weak_ptr<sdk::ViewController> presenter, LoginHelpHooks hooks) {
    auto alert = sdk::AlertController::make(localized("hint_help"), "");
    auto openLink = [hooks](const std::string& link) {
        if (!sdk::URL::fromString(link)) return;  // a text that is no address opens nothing
        if (hooks.open) hooks.open(link);
    };
    alert->addAction(sdk::AlertAction::make(localized("hint_forgot_password"), sdk::AlertAction::Style::defaultStyle,
                                            [forgotPasswordLink, hooks, openLink](sdk::AlertAction&) {
                                                // Without a link this action does nothing and tracks
                                                // nothing, whereas sign-up shows an error.
                                                if (!forgotPasswordLink) return;
                                                // Tracking comes before openLink checks the address,
                                                // so a tap on a malformed link is still counted.
                                                if (hooks.trackScreen) hooks.trackScreen("forgotMyPassword");
                                                if (hooks.sendEvent) hooks.sendEvent("User", "Forgot password", "");
                                                openLink(*forgotPasswordLink);
                                            }));
    alert->addAction(sdk::AlertAction::make(localized("hint_signup"), sdk::AlertAction::Style::defaultStyle,
                                            [signUpLink, hooks, openLink, presenter](sdk::AlertAction&) {
                                                if (!signUpLink) {
                                                    // The error needs a screen to appear on; if that is
                                                    // gone by the time of the tap, nothing is shown.
                                                    auto screen = presenter.lock();
                                                    if (!screen) return;
                                                    auto error = sdk::AlertController::make(localized("error"),
                                                                                            localized("signup_error"));
                                                    error->addAction(sdk::AlertAction::make("Ok"));
                                                    screen->present(error, true);
                                                    return;
                                                }
                                                if (hooks.trackScreen) hooks.trackScreen("signup");
                                                openLink(*signUpLink);
                                            }));
    alert->addAction(sdk::AlertAction::make(localized("hint_report"), sdk::AlertAction::Style::defaultStyle,
                                            [hooks](sdk::AlertAction&) {
                                                if (hooks.reportBug) hooks.reportBug();
                                            }));
    alert->addAction(sdk::AlertAction::make(localized("cancel"), sdk::AlertAction::Style::cancel));
    return alert;
}

// The stored time is in seconds since 1970, and 0 is taken as never shown. A prompt last shown on
// 15 January at 08:00 is due again from 15 May at 08:00 in the current calendar, that moment
// included. When it is not due, the stored time stays as it was.
void presentRatingIfDue(sdk::UserDefaults& defaults, sdk::Date now, bool requestRating,
                        const std::function<void(int stage)>& present) {
    if (!requestRating) return;
    const auto last = defaults.integer(kLastUserRatingKey);
    if (last == 0) {
        if (present) present(0);
        defaults.set(sdk::PropertyValue(now.timeIntervalSince1970), kLastUserRatingKey);
        return;
    }
    auto due = sdk::Calendar::current().date(sdk::CalendarComponent::month, 4,
                                             sdk::Date{static_cast<double>(last)});
    if (!due || now < *due) return;
    // The time is stored after the question is presented, and also when `present` is empty, so the
    // next four months count from this call either way.
    if (present) present(0);
    defaults.set(sdk::PropertyValue(static_cast<long long>(std::trunc(now.timeIntervalSince1970))), kLastUserRatingKey);
}

std::shared_ptr<sdk::Toolbar> addDoneToolbar(const std::shared_ptr<sdk::SearchBar>& searchBar, const std::string& title,
                                             std::function<void()> onDone) {
    auto bar = std::make_shared<sdk::Toolbar>();
    bar->sizeToFit();
    // The search bar's text field will hold the toolbar, and the toolbar holds this action; a
    // strong pointer here would close a cycle and keep them all alive.
    std::weak_ptr<sdk::SearchBar> weak = searchBar;
    // A given onDone replaces the delegate call entirely.
    auto action = onDone ? std::move(onDone) : [weak] {
        auto search = weak.lock();
        if (!search) return;
        if (auto d = search->delegate.lock()) d->searchButtonClicked(*search);
    };
    // The flexible space takes the free width and so pushes the done button to the far end.
    bar->setItems({sdk::BarButtonItem::system(sdk::BarButtonItem::SystemItem::flexibleSpace),
                   sdk::BarButtonItem::make(title, std::move(action), sdk::BarButtonItem::Style::done)});
    searchBar->searchTextField()->inputAccessoryView = bar;
    return bar;
}

// Asks the delegate as the return key would and ignores its answer; the field does not give up the
// keyboard here, so closing it is up to the delegate.
void doneButtonTapped(sdk::TextField& field) {
    if (auto d = field.delegate.lock()) d->textFieldShouldReturn(field);
}

void cancelButtonTapped(sdk::TextField& field) { field.resignFirstResponder(); }

void dismissKeyboard(sdk::ViewController& screen) { screen.view()->endEditing(true); }

void setBackButtonTitle(sdk::ViewController& screen) {
    screen.navigationItem().backBarButtonItem = sdk::BarButtonItem::make(localized("general.back"));
}

// A given screen is used as it is; the key window's root is looked up only for a null one. With no
// key window or no root controller, nothing opens.
void openURL(const std::optional<std::string>& url, std::shared_ptr<sdk::ViewController> from) {
    if (!url) return;
    if (!from) {
        auto window = sdk::Window::keyWindow();
        if (!window || !window->rootViewController()) return;
        from = window->rootViewController();
    }
    from->present(std::make_shared<sdk::SafariViewController>(*url), true);
}

void SafariOpenHelper::open(const std::optional<std::string>& url, const std::optional<std::string>& errorMessage,
                            const std::shared_ptr<sdk::ViewController>& from) {
    if (!from) return;
    // The order matters: the address is dereferenced only after the check that it exists, and the
    // system is asked only about a text that parses.
    if (!url || !sdk::URL::fromString(*url) || !sdk::URLOpener::shared().canOpenURL(*url)) {
        showError(*from, errorMessage);
        return;
    }
    // The browser is built from the first address that passes the checks and is presented again on
    // later calls, so one helper serves one address.
    if (!safariView) safariView = std::make_shared<sdk::SafariViewController>(*url);
    from->present(safariView, true);
}

}  // namespace Zadovov
