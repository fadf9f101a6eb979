// Dialog.cpp — building the payload's dialog and acting on its buttons.
#include "Views/Dialog.h"

#include <sdk/foundation/DispatchQueue.h>

namespace VizShowcase {
namespace zv_dialog {
namespace {

// The dialog closes itself when no handler takes the tap: the design system's dialog has no way
// out of its own, so a button that did nothing would leave the person before it for good.
std::function<void()> buttonAction(std::weak_ptr<VizDS::ui::VizDialogController> dialog, std::shared_ptr<ErrorActionProtocol> handler,
                                   std::optional<ErrorDataAction> action) {
    return [dialog, handler, action] {
        if (handler && action) return handler->handle(*action);
        if (auto shown = dialog.lock()) shown->dismiss(true);
    };
}

}  // namespace
}  // namespace zv_dialog

void ErrorAction::handle(ErrorDataAction action) {
    // Mend: "refresh" and "go_to_capta" close the dialog too (after the pre-close step): the
    // dialog cannot close itself, and a button that did nothing would strand her behind it.
    if (willShowDialogAction) willShowDialogAction();
    auto navigation = navigationController.lock();
    if (navigation && navigation->presentedViewController()) navigation->dismiss(true);
    if (action == ErrorDataAction::goToCart && navigation && router) router->startAt(navigation, false);
}

std::shared_ptr<VizDS::ui::VizDialogController> Dialog::show(const std::shared_ptr<sdk::ViewController>& presenter,
                                                              const ErrorData& errorData, std::shared_ptr<ErrorActionProtocol> errorAction) {
    // The buttons are given their actions once the dialog exists, through a weak reference.
    auto holder = std::make_shared<std::weak_ptr<VizDS::ui::VizDialogController>>();
    auto later = [holder](std::shared_ptr<ErrorActionProtocol> handler, std::optional<ErrorDataAction> action) {
        return [holder, handler, action] { zv_dialog::buttonAction(*holder, handler, action)(); };
    };
    auto builder = VizDS::ui::VizDialogController::standardStyleBuilder();
    builder.configureTitle(errorData.title).configureBody(errorData.message);
    const auto& buttons = errorData.buttons;
    const std::optional<ErrorDataAction> first = buttons.empty() ? std::nullopt : std::optional(buttons[0].action);
    builder.configurePrimaryButtonTitle(buttons.empty() ? std::string() : buttons[0].title, buttonTheme, later(errorAction, first));
    if (buttons.size() >= 2)
        builder.configureSecondaryButtonTitle(buttons[1].title, buttonTheme, later(errorAction, buttons[1].action));
    builder.configureDismissActionHandler([] {}).configureDivider(true);
    auto dialog = builder.build();
    *holder = dialog;
    if (!presenter) return nullptr;
    presenter->present(dialog, true);
    return dialog;
}

void BaseViewController::showDialog(const ErrorData& errorData) {
    std::shared_ptr<sdk::ViewController> from = navigationController();
    Dialog::show(from, errorData, errorAction);
}

void BasePresenter::presentError(const ErrorData& errorData) {
    auto self = shared_from_this();
    sdk::DispatchQueue::main().async([self, errorData] {
        if (auto screen = self->baseViewController()) screen->showDialog(errorData);
    });
}

}  // namespace VizShowcase
