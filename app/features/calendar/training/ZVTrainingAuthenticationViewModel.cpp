// ZVTrainingAuthenticationViewModel.cpp — the training sign-on request and its answer.
#include "features/calendar/training/ZVTrainingAuthenticationViewModel.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <vector>

namespace Zadovov {

// Turns the stored user into a sign-on request and the answer into a call on the delegate.
// authenticate sends the request; a successful answer is kept in currentUrl, and
// resolveTrainingUrl then passes it through openWebPage when one is wired, checks it and opens it
// or shows the error. The callbacks hold the view model weakly, so it must be owned by a
// shared_ptr, and an answer that arrives after it is gone is dropped.
std::shared_ptr<ZVTrainingService>& ZVTrainingService::shared() {
    static std::shared_ptr<ZVTrainingService> service;
    return service;
}

ZVTrainingAuthenticationViewModel::ZVTrainingAuthenticationViewModel(std::shared_ptr<ZVTrainingService> s,
                                                                     std::optional<ZVTrainingMenuItem> item)
    : menuItem(std::move(item)), service(std::move(s)) {}

// The code goes in as the request's identifier and twice into the user data. An empty e-mail
// counts as missing, and only the first structure is looked at, so a nameless first one is not
// replaced by a later one.
ZVModelMalaysiaTrainingRequest ZVTrainingAuthenticationViewModel::makeRequest(const std::optional<ZVUser>& user) {
    const std::string code = user ? std::to_string(user->code) : std::string();
    const std::string name = user && user->name ? *user->name : std::string();
    const std::string email = user && user->mainEmail && !user->mainEmail->empty() ? *user->mainEmail : std::string("-");
    std::string structure;
    if (user && user->structures && !user->structures->empty() && user->structures->front().name)
        structure = *user->structures->front().name;
    return ZVModelMalaysiaTrainingRequest(code, ZVModelUserData(name, email, code, code, structure));
}

void ZVTrainingAuthenticationViewModel::authenticate(std::shared_ptr<ZVEventReporter> monitoringEvent) {
    if (!service || !service->trainingSSOLogin) return;
    const auto user = service->storedUser ? service->storedUser() : std::nullopt;
    ZVCallback<ZVModelMalaysiaTrainingRequest, ZVModelMalaysiaTrainingResponse> callback;
    callback.input = makeRequest(user);
    std::weak_ptr<ZVTrainingAuthenticationViewModel> weak = weak_from_this();
    callback.onSuccess = [weak](const ZVModelMalaysiaTrainingResponse& answer) {
        auto self = weak.lock();
        if (!self) return;
        // Only Url decides: an answer without it ends in the error, whatever its other fields say.
        if (answer.Url) {
            // Stored before the next call, which reads the member and takes no argument.
            self->currentUrl = answer.Url;
            self->resolveTrainingUrl();
        } else if (auto d = self->delegate.lock()) {
            d->showTrainingError();
        }
    };
    callback.onFailure = [weak](const std::optional<ZVNetworkError>&) {
        auto self = weak.lock();
        if (!self) return;
        if (auto d = self->delegate.lock()) d->showTrainingError();
    };
    service->trainingSSOLogin(std::move(monitoringEvent), std::move(callback));
}

void ZVTrainingAuthenticationViewModel::resolveTrainingUrl() {
    if (!service) return;
    std::weak_ptr<ZVTrainingAuthenticationViewModel> weak = weak_from_this();
    auto deliver = [weak](std::optional<std::string> url, std::optional<std::string>) {
        auto self = weak.lock();
        if (!self) return;
        auto d = self->delegate.lock();
        if (!d) return;
        // Only a web address goes to the in-app browser.
        if (url && zvIsWebAddress(*url)) d->openTraining(*url);
        else d->showTrainingError();
    };
    // Without the wired function the address goes on unchanged, and still has to pass the web
    // check.
    if (service->openWebPage) service->openWebPage(currentUrl, deliver);
    else deliver(currentUrl, std::nullopt);
}

bool zvIsWebAddress(const std::string& url) {
    const auto colon = url.find("://");
    if (colon == std::string::npos) return false;
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    if (scheme != "http" && scheme != "https") return false;
    const auto rest = url.substr(colon + 3);
    const auto hostEnd = rest.find_first_of("/?#");
    const auto host = rest.substr(0, hostEnd);
    if (host.empty()) return false;
    // Spaces and control characters are refused anywhere in the address, not just in the host.
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

std::string zvAddressForReport(const std::string& url) {
    const auto cut = url.find_first_of("?#");
    return cut == std::string::npos ? url : url.substr(0, cut);
}

}  // namespace Zadovov
