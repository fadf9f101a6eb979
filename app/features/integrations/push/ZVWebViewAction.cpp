// ZVWebViewAction.cpp — a marketing message's web address opens in the in-app browser.
#include "features/integrations/push/ZVWebViewAction.h"

#include <sdk/foundation/AsciiCase.h>

#include <sdk/net/URL.h>
#include <sdk/push/MarketingPushService.h>
#include <sdk/ui/Alerts.h>
#include <sdk/ui/ViewController.h>
#include <sdk/ui/Window.h>

namespace Zadovov {

ZVWebViewAction::ZVWebViewAction(PresenterProvider presenter) : presenter_(std::move(presenter)) {
    if (!presenter_) {
        presenter_ = [] {
            auto window = sdk::Window::keyWindow();
            return window ? window->rootViewController() : nullptr;
        };
    }
}

void ZVWebViewAction::handleAction(const std::optional<sdk::PropertyDictionary>& action) const {
    if (!action) return;
    const auto value = action->find("value");
    if (value == action->end() || !value->second.string()) return;
    const std::string& text = *value->second.string();
    // Mend: only a web address with a host is opened; the in-app browser takes no other kind (a
    // script, a file), which would stop it.
    const auto components = sdk::URLComponents::fromString(text);
    const auto scheme = components ? sdk::ascii::lowercased(components->scheme.value_or("")) : std::string();
    if (scheme != "https" && scheme != "http") return;
    const auto host = components->host();
    if (!host || host->empty()) return;
    auto presenter = presenter_();
    if (!presenter) return;
    presenter->present(std::make_shared<sdk::SafariViewController>(text), true);
}

void ZVWebViewAction::registerWithService() {
    sdk::push::MarketingPushService::shared().registerActionHandler(
        std::string(actionName), [](const std::optional<sdk::PropertyDictionary>& action) { ZVWebViewAction().handleAction(action); });
}

}  // namespace Zadovov
