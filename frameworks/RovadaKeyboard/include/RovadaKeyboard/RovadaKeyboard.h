// RovadaKeyboard.h — the keyboard's process-wide store of what the host handed in, its
// environment, and the host protocols the extension implements.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <sdk/ui/Controls.h>
#include <sdk/ui/View.h>

#include <RovadaCore/AnalyticEvent.h>
#include <RovadaCore/Brand.h>
#include <RovadaCore/KeyValueStorage.h>
#include <RovadaCore/Language.h>

#include <RovadaKeyboard/HomeContent.h>
#include <RovadaKeyboard/TextDocumentProxy.h>

namespace RovadaKeyboard {

enum class RovadaKeyboardEnvironment { production, development };

namespace environment {
// "prd", "dev".
std::string_view rawValue(RovadaKeyboardEnvironment environment);
// Exact, case-sensitive: "PRD" gives nothing.
std::optional<RovadaKeyboardEnvironment> fromRawValue(std::string_view text);
}  // namespace environment

// The consultant as the host knows her; read at every use.
class UserDataProvider {
public:
    virtual ~UserDataProvider() = default;
    // None or a value below 1: no consultant.
    virtual std::optional<long long> consultantCode() const = 0;
    virtual std::optional<RovadaCore::Language> country() const = 0;
};

// The keyboard controller's abilities, as the host reports them.
class KeyboardTraitCollection {
public:
    virtual ~KeyboardTraitCollection() = default;
    virtual bool hasFullAccess() const = 0;
    virtual bool needsInputModeSwitchKey() const = 0;
    virtual bool canOpenParentApp() const = 0;
    // Shows the system's keyboards list or switches keyboard (the globe key): the key that was
    // touched and what the touch did, for every event of the key.
    virtual void handleInputListFrom(const std::shared_ptr<sdk::View>& view, sdk::ControlEvent event) = 0;
    virtual void openParentApp() = 0;
    virtual void openSettingsApp() = 0;
};

// The input click of the current device.
class Device {
public:
    virtual ~Device() = default;
    virtual void playInputClick() = 0;
};

// The platform's current device.
class CurrentDevice final : public Device {
public:
    void playInputClick() override;
};

// The static store: members start empty (development, the first brand) and are written by the
// keyboard's entry; the digital-space members by the home container once its content arrived.
class RovadaKeyboard {
public:
    static std::shared_ptr<RovadaCore::AnalyticsTracker> analyticsTracker;
    static std::shared_ptr<RovadaCore::KeyValueStorage> sharedKeyValueStorage;
    static std::shared_ptr<TextDocumentProxy> textDocumentProxy;
    static std::shared_ptr<UserDataProvider> userDataProvider;
    static std::weak_ptr<KeyboardTraitCollection> keyboardTraitCollection;
    static std::optional<DigitalSpaceShop> digitalSpaceShop;
    static std::optional<DigitalSpaceConfiguration> digitalSpaceConfiguration;
    static RovadaKeyboardEnvironment environment;
    static RovadaCore::Brand brand;

    // One upper-case hyphenated UUID per process, made on first use.
    static const std::string& sessionId();
    // Empties the store (tests, and a keyboard that is started again in one process keeps the session).
    static void reset();
};

// The country whose texts the keyboard shows: the consultant's, else by the device's first
// preferred language ("en" malaysia, "es" argentina, any other brazil).
RovadaCore::Language language();

}  // namespace RovadaKeyboard
