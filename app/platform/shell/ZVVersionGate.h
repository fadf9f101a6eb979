// ZVVersionGate.h — the versions the back end recommends and requires, and the update alert
// (at once, or at most once a day on the country-selection path).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <sdk/foundation/Date.h>

namespace sdk {
class AlertController;
class ViewController;
}  // namespace sdk

namespace Zadovov {

struct ZVVersions {
    std::optional<std::string> recommended;
    std::optional<std::string> required;
    bool operator==(const ZVVersions&) const = default;
};

class ZVVersionGate {
public:
    static constexpr double dueAfterHours = 24;
    // The application's own store page (a setting of the build, "APP_STORE_URL").
    static std::string storePageURL();

    // Presents the update alert on `presenter`; returns it.
    static std::shared_ptr<sdk::AlertController> showMinimumVersionAlert(sdk::ViewController& presenter);
    // Presents it only when the last answer is at least 24 hours old, or there is none (or it
    // cannot be read). When nothing is shown, the stored answer date moves to now: the day starts again.
    static std::shared_ptr<sdk::AlertController> showMinimumVersionAlertIfDue(sdk::ViewController& presenter);
    // The date of the last answer ("MinVersionSupported"); nothing when absent or unreadable.
    static std::optional<sdk::Date> lastAnswerDate();
};

}  // namespace Zadovov
