// KeyboardViewController.h — the extension's principal controller: it answers the framework's
// trait questions from what the host handed in, opens URLs through the host, and builds the
// keyboard's root from the shared preferences.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <sdk/keyboardhost/KeyboardHost.h>

#include <RovadaKeyboard/HomeContainer.h>

namespace RovadaKeyboardExtension {

class KeyboardViewController final : public RovadaKeyboard::KeyboardTraitCollection,
                                     public RovadaKeyboard::Device,
                                     public std::enable_shared_from_this<KeyboardViewController> {
public:
    static constexpr std::string_view myDisclosureURL = "ridururazovo://zv/mod/my_disclosure";
    static constexpr std::string_view settingsURL = "app-settings:";

    explicit KeyboardViewController(std::shared_ptr<sdk::KeyboardHostContext> host) : host_(std::move(host)) {}

    // Creates the root on first use (production, first brand).
    const std::shared_ptr<RovadaKeyboard::HomeContainer>& keyboardHomeChildViewController();

    bool hasFullAccess() const override { return host_->session().hasFullAccess; }
    bool needsInputModeSwitchKey() const override { return host_->session().needsInputModeSwitchKey; }
    bool canOpenParentApp() const override { return canOpenParentApp_; }
    void setCanOpenParentApp(bool value) { canOpenParentApp_ = value; }
    void handleInputListFrom() override { host_->log("input-mode-list"); }
    void openParentApp() override { host_->openURL(std::string(myDisclosureURL)); }
    void openSettingsApp() override { host_->openURL(std::string(settingsURL)); }
    void playInputClick() override { ++inputClicks_; }
    int inputClicks() const { return inputClicks_; }

private:
    std::shared_ptr<sdk::KeyboardHostContext> host_;
    std::shared_ptr<RovadaKeyboard::HomeContainer> home_;
    bool canOpenParentApp_ = true;
    int inputClicks_ = 0;
};

// Runs the host's script of actions on the keyboard ("load", "delete", "digital-space",
// "my-disclosure", "next-keyboard", "settings"), logging what the keyboard showed.
int runKeyboardSession(sdk::KeyboardHostContext& host);

}  // namespace RovadaKeyboardExtension
