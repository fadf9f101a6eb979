// AlertExtensions.h — the screens' simple alerts, error alerts and action sheets, the login help
// alert, the rating prompt schedule, keyboard accessory toolbars and the in-app browser opener.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sdk/foundation/Date.h>
#include <sdk/foundation/UserDefaults.h>
#include <sdk/ui/Alerts.h>
#include <sdk/ui/TextInput.h>
#include <sdk/ui/Toolbar.h>
#include <sdk/ui/ViewController.h>

namespace Zadovov {

void showAlert(sdk::ViewController& on, const std::optional<std::string>& message);
// The error's message, or the generic error text.
void showError(sdk::ViewController& on, const std::optional<std::string>& errorMessage);
// An action sheet of the actions and "cancel"; nothing for no actions.
void showAlert(sdk::ViewController& on, const std::optional<std::string>& title, const std::optional<std::string>& message,
               std::vector<std::shared_ptr<sdk::AlertAction>> actions);

// Points the sheet's pop-over at the centre of the view, with no arrow; nothing for an alert.
void anchorPopover(sdk::AlertController& alert, const std::shared_ptr<sdk::View>& to);

// What the login help alert does beyond showing itself (analytics, links, the bug report).
struct LoginHelpHooks {
    std::function<void(const std::string& tag)> trackScreen;
    std::function<void(const std::string& category, const std::string& action, const std::string& label)> sendEvent;
    std::function<void(const std::string& url)> open;
    std::function<void()> reportBug;
};
std::shared_ptr<sdk::AlertController> loginHelpAlert(const std::optional<std::string>& forgotPasswordLink,
                                                     const std::optional<std::string>& signUpLink,
                                                     std::weak_ptr<sdk::ViewController> presenter, LoginHelpHooks hooks);

inline constexpr std::string_view kLastUserRatingKey = "lastUserRating";
// Shows the first rating question (through `present`, stage 0) when the switch is on and the
// prompt was never shown or was last shown four calendar months ago or more; stores the time.
void presentRatingIfDue(sdk::UserDefaults& defaults, sdk::Date now, bool requestRating,
                        const std::function<void(int stage)>& present);

// A done toolbar over the search bar's keyboard; done tells the delegate the search was clicked.
std::shared_ptr<sdk::Toolbar> addDoneToolbar(const std::shared_ptr<sdk::SearchBar>& searchBar, const std::string& title,
                                             std::function<void()> onDone = nullptr);
void doneButtonTapped(sdk::TextField& field);
void cancelButtonTapped(sdk::TextField& field);
void dismissKeyboard(sdk::ViewController& screen);
void setBackButtonTitle(sdk::ViewController& screen);

// Opens an address in the in-app browser from the screen (else the key window's root).
void openURL(const std::optional<std::string>& url, std::shared_ptr<sdk::ViewController> from = nullptr);

// Opens the web pages the session builds: one in-app browser kept for the helper's life, or the
// error alert when there is no address or the system cannot open it. `service` is whatever the
// page needed, kept alive as long as the helper.
class SafariOpenHelper {
public:
    explicit SafariOpenHelper(std::shared_ptr<void> service = nullptr) : service(std::move(service)) {}
    std::shared_ptr<sdk::SafariViewController> safariView;
    std::shared_ptr<void> service;

    void open(const std::optional<std::string>& url, const std::optional<std::string>& errorMessage,
              const std::shared_ptr<sdk::ViewController>& from);
};

}  // namespace Zadovov
