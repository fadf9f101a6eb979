// ZVVersionGate.cpp — the update alert and its once-a-day memory.
#include "platform/shell/ZVVersionGate.h"

#include <sdk/foundation/DateFormatter.h>
#include <sdk/foundation/ISO8601DateFormatter.h>
#include <sdk/foundation/UserDefaults.h>
#include <sdk/ui/Alerts.h>
#include <sdk/ui/Application.h>
#include <sdk/ui/ViewController.h>

#include "platform/shell/AppEnvironment.h"
#include "platform/shell/ZVLocalization.h"
#include "platform/shell/ZVPersistencyCoordinator.h"
#include "platform/uikit/DateHelper.h"

namespace Zadovov {

namespace {

// The current date, in the application's long date format.
void recordAnswer() {
    // Stored as text, not as a date, so the format written here must stay among those toDate() can
    // read; otherwise lastAnswerDate() finds no answer and the alert is due every time.
    sdk::UserDefaults::standard().set(sdk::PropertyValue(DateHelper::shared().zvLongDateFormatter().string(sdk::Date::now())),
                                      PreferenceKeys::minVersionSupported);
}

}  // namespace

// An absent setting gives an empty string, which the update button checks before opening anything.
std::string ZVVersionGate::storePageURL() { return infoString("APP_STORE_URL").value_or(""); }

std::optional<sdk::Date> ZVVersionGate::lastAnswerDate() {
    auto text = sdk::UserDefaults::standard().string(PreferenceKeys::minVersionSupported);
    if (!text) return std::nullopt;
    // Read with each of the application's date formats in turn.
    return toDate(*text);
}

// Showing the alert stores nothing by itself; the date is written only by the two button handlers.
std::shared_ptr<sdk::AlertController> ZVVersionGate::showMinimumVersionAlert(sdk::ViewController& presenter) {
    auto alert = sdk::AlertController::make(localizedForStoredCountry("version_support_title"),
                                            localizedForStoredCountry("version_support_message"));
    alert->addAction(sdk::AlertAction::make(localizedForStoredCountry("version_support_update"),
                                            sdk::AlertAction::Style::defaultStyle, [](sdk::AlertAction&) {
                                                auto url = storePageURL();
                                                // With no store page configured the button opens
                                                // nothing, yet the answer is still recorded.
                                                if (!url.empty()) sdk::Application::shared().open(url);
                                                recordAnswer();
                                            }));
    alert->addAction(sdk::AlertAction::make(localizedForStoredCountry("version_support_later"), sdk::AlertAction::Style::cancel,
                                            [](sdk::AlertAction&) { recordAnswer(); }));
    presenter.present(alert, true);
    return alert;
}

std::shared_ptr<sdk::AlertController> ZVVersionGate::showMinimumVersionAlertIfDue(sdk::ViewController& presenter) {
    auto last = lastAnswerDate();
    // Compared in seconds: 23 hours gives 82,800, below 24 * 3600 = 86,400, so nothing is shown,
    // while exactly 24 hours is due. A stored date in the future gives a negative interval and
    // also counts as not due.
    if (last && sdk::Date::now().timeIntervalSince(*last) < dueAfterHours * 3600) {
        // Asked again within the day: nothing is shown, and the day starts again from now.
        recordAnswer();
        // Null tells the caller that no alert was presented.
        return nullptr;
    }
    return showMinimumVersionAlert(presenter);
}

}  // namespace Zadovov
