// URLOpener.cpp — the platform opener, the external-link rule and the settings-page opener.
#include <Rovada/URLOpener.h>

#include <sdk/ui/Application.h>

#include <Rovada/DependencyContainer.h>

namespace Rovada {

// Decides which links may leave the app and hands links to the platform. isExternallyOpenable()
// accepts web links with a host, isValidURL() takes any scheme but wants a host of several parts,
// and the settings opener goes through the injected URL opener, asking canOpenURL() before it
// opens.
bool ApplicationURLOpener::canOpenURL(const sdk::URL& url) {
    return sdk::Application::shared().canOpenURL(url.absoluteString());
}

void ApplicationURLOpener::open(const sdk::URL& url, const Options& /*options*/,
                                std::function<void(bool)> completionHandler) {
    sdk::Application::shared().open(url.absoluteString(), std::move(completionHandler));
}

bool isExternallyOpenable(const sdk::URL& url) {
    const auto scheme = url.scheme();
    return scheme && (*scheme == "https" || *scheme == "http") && url.host() && !url.host()->empty();
}

bool isExternallyOpenable(std::string_view link) {
    auto url = sdk::URL::fromString(link);
    return url && isExternallyOpenable(*url);
}

bool isValidURL(std::string_view text) {
    if (text.empty()) return false;
    auto url = sdk::URL::fromString(text);
    if (!url || !url->scheme() || url->scheme()->empty()) return false;
    auto host = url->host();
    if (!host || host->empty()) return false;
    int pieces = 0;
    std::size_t start = 0;
    // Counts the non-empty parts between dots, of which two are needed: "a.b" counts 2 and passes,
    // "localhost" counts 1, and "a." also counts 1 because nothing follows the dot.
    while (start <= host->size()) {
        auto dot = host->find('.', start);
        if (dot == std::string::npos) dot = host->size();
        if (dot > start) ++pieces;
        start = dot + 1;
    }
    return pieces > 1;
}

sdk::Result<sdk::Unit, AppSettingsError> RovadaAppSettingsOpener::openAppSettings() {
    auto url = sdk::URL::fromString(sdk::Application::openSettingsURLString);
    if (!url) return sdk::failure(AppSettingsError::canNotRetrieveAppSettingsURL);
    auto opener = dependencies ? dependencies->urlOpener() : nullptr;
    if (!opener || !opener->canOpenURL(*url)) return sdk::failure(AppSettingsError::canNotOpenAppSettings);
    // No completion handler is passed, so success means that the opening was requested, not that
    // the page appeared.
    opener->open(*url, {}, nullptr);
    return sdk::Unit{};
}

}  // namespace Rovada
