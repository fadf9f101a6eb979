// BasketDialogs.cpp — building the basket's dialogs and logging their events.
#include "BasketDialogs.h"

#include <VirazEdad/AnalyticsProvider.h>

#include "Foundation/Localization.h"
#include "Views/Dialog.h"

namespace VizShowcase {
namespace zv_basket_dialogs {
namespace {

using Dialog = VizDS::ui::VizDialogController;

// The send, removal and quantity errors all log their view under this one name, so the screen_view
// event alone does not tell which of them appeared.
constexpr const char* kErrorScreen = "Error Bag - Order";
constexpr const char* kExchangeScreen = "Showcase - Exchange Information";

void log(const std::string& name, sdk::PropertyDictionary parameters) {
    VirazEdad::AnalyticsProvider::shared().logEvent(name, parameters);
}

void logScreenView(const std::string& screen) { log("screen_view", {{"screen_name", sdk::PropertyValue(screen)}}); }

// Category and label are fixed, so only the content type separates clicks: "click_error" for a
// primary button, "click_close_error" for the secondary button of the send error.
void logErrorClick(const std::string& contentType) {
    log("select_content", {{"content_type", sdk::PropertyValue(contentType)},
                           {"category", sdk::PropertyValue(std::string("error bag"))},
                           {"label", sdk::PropertyValue(std::string("send order"))}});
}

// What the presenter shows goes first, then the button's own work.
std::function<void()> button(std::weak_ptr<sdk::ViewController> from, std::function<void()> work) {
    // The presenter is captured weakly because it holds the dialog it presents, and the dialog
    // holds this closure; a strong pointer would close that ring. If the presenter is gone, the
    // dismissal is skipped but the work still runs.
    return [from, work = std::move(work)] {
        if (auto presenter = from.lock(); presenter && presenter->presentedViewController()) presenter->dismiss(true);
        // The work starts as soon as dismiss returns, without waiting for a completion callback.
        // An empty function is skipped, since calling one would throw std::bad_function_call.
        if (work) work();
    };
}

// The builder must be fully configured by now, as the dialog is built first. The screen view is
// logged before the presenter is checked, so a null presenter still produces the event and the
// caller still gets the dialog.
std::shared_ptr<Dialog> show(Dialog::Builder& builder, const std::shared_ptr<sdk::ViewController>& from, const std::string& screen) {
    auto dialog = builder.build();
    logScreenView(screen);
    if (from) from->present(dialog, true);
    return dialog;
}

}  // namespace
}  // namespace zv_basket_dialogs

std::shared_ptr<VizDS::ui::VizDialogController> BasketDialogs::showSendBasketToCartError(const std::shared_ptr<sdk::ViewController>& from,
                                                                                         const std::string& title, const std::string& message,
                                                                                         Action retry) {
    namespace here = zv_basket_dialogs;
    auto builder = here::Dialog::standardStyleBuilder();
    builder.configureDivider(true).configureTitle(title).configureBody(message);
    // The lambda wraps retry, so the check inside button() sees a function that is never empty.
    // That is why retry needs its own check here. The click is logged first, ahead of any event
    // that retry itself logs.
    builder.configurePrimaryButtonTitle(localizedShowcase("sendBasketToCartErrorButton"), Dialog::buttonTheme,
                                        here::button(from, [retry] {
                                            here::logErrorClick("click_error");
                                            if (retry) retry();
                                        }));
    builder.configureSecondaryButtonTitle(localizedShowcase("sendBasketToCartErrorCloseButton"), Dialog::buttonTheme,
                                          here::button(from, [] { here::logErrorClick("click_close_error"); }));
    return here::show(builder, from, here::kErrorScreen);
}

std::shared_ptr<VizDS::ui::VizDialogController> BasketDialogs::showRemoveFromBasketError(const std::shared_ptr<sdk::ViewController>& from,
                                                                                         const std::string& title, const std::string& message) {
    namespace here = zv_basket_dialogs;
    auto builder = here::Dialog::standardStyleBuilder();
    builder.configureDivider(true).configureTitle(title).configureBody(message);
    builder.configurePrimaryButtonTitle(localizedShowcase("removeFromBasketErrorButton"), Dialog::buttonTheme,
                                        here::button(from, [] { here::logErrorClick("click_error"); }));
    return here::show(builder, from, here::kErrorScreen);
}

std::shared_ptr<VizDS::ui::VizDialogController> BasketDialogs::showUpdateAmountError(const std::shared_ptr<sdk::ViewController>& from,
                                                                                     const std::string& title, const std::string& message,
                                                                                     Action reload, Action close) {
    namespace here = zv_basket_dialogs;
    auto builder = here::Dialog::standardStyleBuilder();
    builder.configureDivider(true).configureTitle(title).configureBody(message);
    // Both actions are handed over as they are, so button()'s own check covers an empty one. No
    // click event is logged here; the actions would have to do that themselves.
    builder.configurePrimaryButtonTitle(localizedShowcase("updateAmountBasketErrorReloadButton"), Dialog::buttonTheme,
                                        here::button(from, std::move(reload)));
    builder.configureSecondaryButtonTitle(localizedShowcase("updateAmountBasketErrorCloseButton"), Dialog::buttonTheme,
                                          here::button(from, std::move(close)));
    return here::show(builder, from, here::kErrorScreen);
}

std::shared_ptr<VizDS::ui::VizDialogController> BasketDialogs::showExchangeInformation(const std::shared_ptr<sdk::ViewController>& from,
                                                                                       const std::string& title, const std::string& message,
                                                                                       Action close) {
    namespace here = zv_basket_dialogs;
    auto builder = here::Dialog::standardStyleBuilder();
    builder.configureDivider(false).configureTitle(title).configureBody(message);
    builder.configurePrimaryButtonTitle("FECHAR", Dialog::buttonTheme, here::button(from, [close] {
                                            // Here the caller's action runs before the event is
                                            // logged, the reverse of the retry button, so anything
                                            // close logs comes ahead of "close_modal".
                                            if (close) close();
                                            here::log("close_modal", {{"content_type", sdk::PropertyValue(std::string("button"))},
                                                                      {"content_name", sdk::PropertyValue(std::string("exchange information"))},
                                                                      {"clicked_button_name", sdk::PropertyValue(std::string("close modal"))},
                                                                      {"content_group", sdk::PropertyValue(std::string("showcase"))},
                                                                      {"custom_content_group", sdk::PropertyValue(std::string("showcase"))}});
                                        }));
    return here::show(builder, from, here::kExchangeScreen);
}

std::string BasketDialogs::cleanedExchangeMessage(std::string message) {
    const auto replaceAll = [&message](const std::string& from, const std::string& to) {
        // The search resumes after the inserted text, so a replacement that contained the pattern
        // could not be matched again. In "a<br/>b" the match is at 1, the text becomes "a\nb" and
        // the search goes on from 2. The pattern must not be empty, or the loop would never end.
        for (auto at = message.find(from); at != std::string::npos; at = message.find(from, at + to.size())) message.replace(at, from.size(), to);
    };
    // Matching is exact and case-sensitive, so "<br>", "<br />" and "<B>" stay in the text.
    // "<b>A</b><br/>B" becomes "<b>A</b>\nB", then "<b>A\nB", then "A\nB".
    replaceAll("<br/>", "\n");
    replaceAll("</b>", "");
    replaceAll("<b>", "");
    return message;
}

}  // namespace VizShowcase
