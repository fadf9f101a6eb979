// BasketDialogs.h — the four dialogs of the basket screens: the send-to-cart error, the removal
// error, the quantity error and the exchange information, each with its buttons and events.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <VizDS/Components.h>
#include <sdk/ui/ViewController.h>

namespace VizShowcase {

class BasketDialogs {
public:
    using Action = std::function<void()>;

    // Each logs its screen view and, with a presenter, presents the dialog from it. Every button
    // first dismisses what the presenter shows (the dialog), then does its own work. Returns the
    // dialog built.
    static std::shared_ptr<VizDS::ui::VizDialogController> showSendBasketToCartError(const std::shared_ptr<sdk::ViewController>& from,
                                                                                     const std::string& title, const std::string& message,
                                                                                     Action retry);
    static std::shared_ptr<VizDS::ui::VizDialogController> showRemoveFromBasketError(const std::shared_ptr<sdk::ViewController>& from,
                                                                                     const std::string& title, const std::string& message);
    static std::shared_ptr<VizDS::ui::VizDialogController> showUpdateAmountError(const std::shared_ptr<sdk::ViewController>& from,
                                                                                 const std::string& title, const std::string& message,
                                                                                 Action reload, Action close);
    static std::shared_ptr<VizDS::ui::VizDialogController> showExchangeInformation(const std::shared_ptr<sdk::ViewController>& from,
                                                                                   const std::string& title, const std::string& message,
                                                                                   Action close);

    // The exchange text as the dialog shows it: "<br/>" a line break, "</b>" and "<b>" removed.
    static std::string cleanedExchangeMessage(std::string message);
};

}  // namespace VizShowcase
