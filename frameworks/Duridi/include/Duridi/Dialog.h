// Dialog.h — the framework's dialogs: the design system's standard dialog with a title, a body,
// a primary button, an optional secondary one and an optional view under the body, presented
// over the screen it is shown from.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <sdk/ui/View.h>

#include <VizDS/Components.h>

namespace Duridi {

using DialogController = VizDS::ui::VizDialogController;

struct DialogButton {
    std::string title;
    // Runs with the dialog still shown; it gets the dialog while the dialog exists.
    std::function<void(DialogController&)> action;
};

std::shared_ptr<DialogController> makeDialog(std::string title, std::string body, DialogButton primary,
                                             std::optional<DialogButton> secondary = std::nullopt,
                                             std::shared_ptr<sdk::View> customBody = nullptr);

}  // namespace Duridi
