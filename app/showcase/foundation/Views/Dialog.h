// Dialog.h — the dialog of a showcase answer's error payload, the handler through which its
// buttons act, and the scene base classes that carry a payload from a presenter to its screen.
#pragma once

#include <functional>
#include <memory>

#include <VirazEdad/Router.h>
#include <VizDS/Components.h>
#include <sdk/ui/Navigation.h>
#include <sdk/ui/ViewController.h>

#include "Models/ErrorData.h"

namespace VizShowcase {

// What a tapped button of the payload's dialog does.
class ErrorActionProtocol {
public:
    virtual ~ErrorActionProtocol() = default;
    virtual void handle(ErrorDataAction action) = 0;
};

// The handler of the basket screens: every action closes the dialog after the pre-close step
// (an action that opens nothing closes all the same); "go_to_cart" then opens the host's cart.
class ErrorAction final : public ErrorActionProtocol {
public:
    ErrorAction(std::weak_ptr<sdk::NavigationController> navigationController, std::shared_ptr<VirazEdad::CartRouterDelegate> router,
                std::function<void()> willShowDialogAction = nullptr)
        : navigationController(std::move(navigationController)), router(std::move(router)),
          willShowDialogAction(std::move(willShowDialogAction)) {}

    void handle(ErrorDataAction action) override;

    std::weak_ptr<sdk::NavigationController> navigationController;
    std::shared_ptr<VirazEdad::CartRouterDelegate> router;
    std::function<void()> willShowDialogAction;
};

class Dialog {
public:
    // The theme every dialog of the showcase gives its buttons.
    static constexpr VizDS::AvailableTheme buttonTheme = VizDS::AvailableTheme::onPrimary;

    // Builds the dialog of the payload (title, message, its first two buttons; a payload without
    // buttons gets one untitled button) and presents it from `presenter`, animated. Without a
    // presenter nothing is shown. A tap acts through the handler; without one it closes the
    // dialog. Returns the dialog shown.
    static std::shared_ptr<VizDS::ui::VizDialogController> show(const std::shared_ptr<sdk::ViewController>& presenter,
                                                                 const ErrorData& errorData,
                                                                 std::shared_ptr<ErrorActionProtocol> errorAction);
};

class BaseViewControllerProtocol {
public:
    virtual ~BaseViewControllerProtocol() = default;
    virtual void showDialog(const ErrorData& errorData) = 0;
};

// A showcase screen that shows error payloads from its navigation controller.
class BaseViewController : public sdk::ViewController, public BaseViewControllerProtocol {
public:
    void showDialog(const ErrorData& errorData) override;
    std::shared_ptr<ErrorActionProtocol> errorAction;
};

class BasePresenterProtocol {
public:
    virtual ~BasePresenterProtocol() = default;
    virtual void presentError(const ErrorData& errorData) = 0;
};

class BasePresenter : public BasePresenterProtocol, public std::enable_shared_from_this<BasePresenter> {
public:
    // The scene's screen; nothing in the base class.
    virtual std::shared_ptr<BaseViewControllerProtocol> baseViewController() const { return nullptr; }
    // One main-queue turn later, the screen's dialog; nothing without a screen.
    void presentError(const ErrorData& errorData) override;
};

}  // namespace VizShowcase
