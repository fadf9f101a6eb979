// Dialog.cpp — the framework's dialogs over the design system's standard dialog.
#include <Duridi/Dialog.h>

namespace Duridi {

std::shared_ptr<DialogController> makeDialog(std::string title, std::string body, DialogButton primary,
                                             std::optional<DialogButton> secondary,
                                             std::shared_ptr<sdk::View> customBody) {
    // The buttons' actions reach the dialog through a weak slot filled once it is built, so the
    // dialog does not keep itself alive.
    auto self = std::make_shared<std::weak_ptr<DialogController>>();
    auto bind = [self](std::function<void(DialogController&)> action) {
        return [self, action = std::move(action)] {
            auto dialog = self->lock();
            if (dialog && action) action(*dialog);
        };
    };
    auto builder = DialogController::standardStyleBuilder();
    builder.configureTitle(std::move(title)).configureBody(std::move(body));
    builder.configurePrimaryButtonTitle(std::move(primary.title), VizDS::AvailableTheme::onPrimary,
                                        bind(std::move(primary.action)));
    if (secondary) {
        builder.configureSecondaryButtonTitle(std::move(secondary->title), VizDS::AvailableTheme::onPrimary,
                                              bind(std::move(secondary->action)));
    }
    if (customBody) builder.configureCustomBody(std::move(customBody));
    auto dialog = builder.build();
    dialog->modalPresentationStyle = sdk::ModalPresentationStyle::overFullScreen;
    *self = dialog;
    return dialog;
}

}  // namespace Duridi
