// KeyboardTransactionalData.h — the keyboard's user-action configuration: the receiver of the
// environment, its headers, and the parameters sent with every event, read as each event is built.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <RovadaCore/TransactionalDataConfiguration.h>
#include <RovadaCore/TransactionalDataTracker.h>

namespace RovadaKeyboard {

namespace KeyboardReceiver {
// Settings (overridable with ZV_INFO_<KEY>) holding the receiver gateway of each environment;
// the receiver's tokens are the selling core's receiver token settings.
inline constexpr std::string_view productionHostSetting = "KEYBOARD_RECEIVER_HOST_PRD";
inline constexpr std::string_view developmentHostSetting = "KEYBOARD_RECEIVER_HOST_DEV";
}  // namespace KeyboardReceiver

// The configuration of the keyboard's tracker: the environment's receiver address, the
// headers "Authorization" (when a token is configured), "Content-Type" and "os", and the
// process's "sessionId"; sending is on.
RovadaCore::TransactionalDataConfiguration defaultTransactionalDataConfiguration();

// The parameters of one event at this moment: "sessionId", "shopId", "zkId", "date" (local
// wall-clock time as milliseconds), "country" ("XX" when unknown) and "timezoneOffset" (±HH:MM).
std::map<std::string, std::string> transactionalDataParameters();
// The device's offset from GMT now, as ±HH:MM.
std::string formattedTimezoneOffset();
// Now, in the device's zone, as if it were UTC, in whole milliseconds.
std::string currentDateWithOffsetInMilliseconds();

// The keyboard's tracker: every event carries the parameters of the moment it is tracked,
// through one core tracker (and its retry queue) for the keyboard's life.
class KeyboardTransactionalDataTracker final : public RovadaCore::TransactionalDataTrackerProtocol {
public:
    explicit KeyboardTransactionalDataTracker(std::shared_ptr<RovadaCore::TransactionalDataTrackerProtocol> tracker)
        : tracker_(std::move(tracker)) {}
    // Over a core tracker built from defaultTransactionalDataConfiguration().
    static std::shared_ptr<KeyboardTransactionalDataTracker> makeDefault();

    void track(const RovadaCore::TransactionalDataEventConvertible& event, std::optional<RovadaCore::Brand> brand,
               Completion completion) override;

private:
    std::shared_ptr<RovadaCore::TransactionalDataTrackerProtocol> tracker_;
};

}  // namespace RovadaKeyboard
