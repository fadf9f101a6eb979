// KeyboardViewController.h — the extension's principal controller: it sizes the keyboard area,
// embeds the keyboard framework's root screen filling it, answers the framework's trait
// questions from what the host handed in, and opens URLs through the host.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <sdk/keyboardhost/InputModeList.h>
#include <sdk/keyboardhost/KeyboardHost.h>
#include <sdk/keyboardhost/SizeTransition.h>
#include <sdk/ui/Constraints.h>
#include <sdk/ui/ViewController.h>

#include <RovadaCore/CodeView.h>

#include <RovadaKeyboard/HomeContainer.h>

namespace RovadaKeyboardExtension {

class KeyboardViewController final : public sdk::ViewController,
                                     public sdk::SizeTransitionObserving,
                                     public RovadaKeyboard::KeyboardTraitCollection,
                                     public RovadaCore::CodeView {
public:
    static constexpr std::string_view myDisclosureURL = "ridururazovo://zv/mod/my_disclosure";
    static constexpr std::string_view settingsURL = "app-settings:";
    static constexpr double portraitHeight = 320;
    static constexpr double landscapeHeight = 180;

    explicit KeyboardViewController(std::shared_ptr<sdk::KeyboardHostContext> host) : host_(std::move(host)) {}

    // 320 when the main screen is narrower than tall, else 180.
    static double keyboardHeight();
    // The framework's root, made on first use (production, the first brand).
    const std::shared_ptr<RovadaKeyboard::HomeContainerViewController>& keyboardHomeChildViewController();
    const std::shared_ptr<sdk::Constraint>& keyboardHeightConstraint();

    void viewDidLoad() override;
    void viewWillLayoutSubviews() override;
    // A size transition (the phone turned): the height follows the main screen's bounds of that
    // moment, not the size handed in, and the view is laid out alongside the transition.
    void viewWillTransition(sdk::Size size, sdk::ViewControllerTransitionCoordinator& coordinator) override;
    void buildViewHierarchy() override;
    void setupConstraints() override;
    void setupAdditionalConfiguration() override;

    bool hasFullAccess() const override { return host_->session().hasFullAccess; }
    bool needsInputModeSwitchKey() const override { return host_->session().needsInputModeSwitchKey; }
    bool canOpenParentApp() const override { return canOpenParentApp_; }
    void setCanOpenParentApp(bool value) { canOpenParentApp_ = value; }
    // The system's handling of the globe key's events: its list of keyboards.
    void handleInputListFrom(const std::shared_ptr<sdk::View>& view, sdk::ControlEvent event) override {
        sdk::handleInputModeList(*host_, view, event);
    }
    void openParentApp() override { host_->openURL(std::string(myDisclosureURL)); }
    void openSettingsApp() override { host_->openURL(std::string(settingsURL)); }

private:
    std::shared_ptr<sdk::KeyboardHostContext> host_;
    std::shared_ptr<RovadaKeyboard::HomeContainerViewController> home_;
    std::shared_ptr<sdk::Constraint> keyboardHeightConstraint_;
    bool canOpenParentApp_ = true;
};

}  // namespace RovadaKeyboardExtension
