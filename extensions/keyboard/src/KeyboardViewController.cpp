// KeyboardViewController.cpp — the extension's principal controller.
#include "KeyboardViewController.h"

#include <sdk/ui/Screen.h>

#include "RovadaKeyboardAnalytics.h"
#include "RovadaUserDataProvider.h"

namespace RovadaKeyboardExtension {

double KeyboardViewController::keyboardHeight() {
    const auto screen = sdk::Screen::main().bounds();
    return screen.width() < screen.height() ? portraitHeight : landscapeHeight;
}

const std::shared_ptr<RovadaKeyboard::HomeContainerViewController>& KeyboardViewController::keyboardHomeChildViewController() {
    if (!home_) {
        home_ = RovadaKeyboard::RovadaKeyboardFactory::make(
            host_->textDocumentProxy(), RovadaUserDataProvider::makeShared(), RovadaKeyboardAnalytics::sharedPointer(),
            RovadaCore::UserDefaultsKeyValueStorage::standard(),
            std::static_pointer_cast<KeyboardViewController>(shared_from_this()),
            RovadaKeyboard::RovadaKeyboardEnvironment::production, RovadaCore::Brand::zodod);
        home_->view()->translatesAutoresizingMaskIntoConstraints = false;
    }
    return home_;
}

const std::shared_ptr<sdk::Constraint>& KeyboardViewController::keyboardHeightConstraint() {
    if (!keyboardHeightConstraint_) keyboardHeightConstraint_ = view()->heightAnchor().constraintEqualToConstant(keyboardHeight());
    return keyboardHeightConstraint_;
}

void KeyboardViewController::viewDidLoad() {
    sdk::ViewController::viewDidLoad();
    setupView();
}

void KeyboardViewController::buildViewHierarchy() {
    view()->addSubview(keyboardHomeChildViewController()->view());
    addChild(keyboardHomeChildViewController());
}

void KeyboardViewController::setupConstraints() {
    auto root = view();
    auto child = keyboardHomeChildViewController()->view();
    sdk::Constraint::activate({keyboardHeightConstraint(), child->topAnchor().constraintEqualTo(root->topAnchor()),
                               child->leadingAnchor().constraintEqualTo(root->leadingAnchor()),
                               child->trailingAnchor().constraintEqualTo(root->trailingAnchor()),
                               child->bottomAnchor().constraintEqualTo(root->bottomAnchor())});
}

void KeyboardViewController::setupAdditionalConfiguration() { view()->setBackgroundColor(sdk::Color::clear()); }

void KeyboardViewController::viewWillTransition(sdk::Size size, sdk::ViewControllerTransitionCoordinator& coordinator) {
    (void)size;  // the main screen's bounds decide, not the size handed in
    keyboardHeightConstraint()->constant = keyboardHeight();
    view()->setNeedsLayout();
    std::weak_ptr<KeyboardViewController> weak = std::static_pointer_cast<KeyboardViewController>(shared_from_this());
    coordinator.animateAlongsideTransition(
        [weak] {
            if (auto self = weak.lock()) self->layoutViewIfNeeded();
        },
        nullptr);
}

void KeyboardViewController::viewWillLayoutSubviews() {
    // The keyboard area: the screen's width by the height constant, at the screen's bottom.
    const auto screen = sdk::Screen::main().bounds();
    const double height = keyboardHeightConstraint()->constant;
    view()->setFrame({0, screen.height() - height, screen.width(), height});
    keyboardHomeChildViewController()->view()->setFrame({0, 0, screen.width(), height});
}

}  // namespace RovadaKeyboardExtension
